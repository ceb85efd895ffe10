// The command-building helpers against a small fixture host: the filling order of a
// command, the five data-item forms with resolved and failed references, the
// build-time resolution of element references, and repeated builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "items/hart/command_model.h"
#include "support/command_fixture.h"

namespace {

using namespace items::hart::cmd;
using cmdfix::CommandHost;
using host::CommandOperation::WRITE;
using host::ResponseCodeType::MODE_ERROR;
using host::ResponseCodeType::SUCCESS;
using Strings = std::vector<std::string>;

// Two distinct source positions, so each expected diagnostic shows which reference it came from.
constexpr model::SourcePos kPosA{"lib/a.ddl", 12, 34};
constexpr model::SourcePos kPosB{"lib/b.ddl", 1326, 77};

// Builds an expected diagnostic line through model::ResolutionMessage, so the tests follow its
// wording instead of copying it.
std::string msg(const model::SourcePos& pos, std::string_view tail) { return model::ResolutionMessage(pos, tail); }

// The expected log fixes the whole call sequence: the transaction is added to the command only
// after both of its lists are filled, each data item is added to its list right after it is
// configured, WRITE and MODE_ERROR appear as their numeric values 1 and 4, and every response code
// gets an empty help text.
TEST(CommandModel, FillsACommandInTheHostCallOrder) {
    CommandHost h;
    auto cmdObj = h.newCommand();
    Cmd Obj(cmdObj);

    Number(Obj, 6);
    Operation(Obj, WRITE);
    Transaction(h.kernel, h.model, Obj, 0, {Variable("polling_address")},
                {Variable("response_code"), Constant(254)});
    ResponseCodes(Obj, {{0, SUCCESS, ResponseText(1)}, {7, MODE_ERROR, ResponseText(8)}});

    const Strings expected = {
        "IDDHartCommand.put_Number(6)",
        "IDDHartCommand.put_Operation(1)",
        "new DDTransaction",
        "IDDTransaction.put_Number(0)",
        "new DDDataItemList",
        "IDDTransaction.putref_Request()",
        "new DDDataItem",
        "IDDDataItem.Init(1)",
        "new DDItemRef",
        "IDDItemRef.Init(polling_address,0)",
        "IDDDataItem.Reference(polling_address,0)",
        "IDDDataItem.Mask(0)",
        "IDDTransaction.get_Request()",
        "IDDDataItemList.Add(1,0)",
        "new DDDataItemList",
        "IDDTransaction.putref_Reply()",
        // the reply is produced from its last item to its first
        "new DDDataItem",
        "IDDDataItem.Init(0)",
        "IDDDataItem.ConstantValue(Integer 254)",
        "IDDTransaction.get_Reply()",
        "IDDDataItemList.Add(1,0)",
        "new DDDataItem",
        "IDDDataItem.Init(1)",
        "new DDItemRef",
        "IDDItemRef.Init(response_code,0)",
        "IDDDataItem.Reference(response_code,0)",
        "IDDDataItem.Mask(0)",
        "IDDTransaction.get_Reply()",
        "IDDDataItemList.Add(1,0)",
        "IDDHartCommand.get_Transactions()",
        "IDDTransactionList.Add()",
        "new DDResponseCodeList",
        "IDDHartCommand.putref_ResponseCodes()",
        "new DDResponseCode",
        "IDDResponseCode.put_Value(0)",
        "IDDResponseCode.put_Type(0)",
        "IDDResponseCode.put_Description(No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|"
        "tokuteino era-ha arimasenn)",
        "IDDResponseCode.put_Help()",
        "IDDHartCommand.get_ResponseCodes()",
        "IDDResponseCodeList.Add()",
        "new DDResponseCode",
        "IDDResponseCode.put_Value(7)",
        "IDDResponseCode.put_Type(4)",
        "IDDResponseCode.put_Description(In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz "
        "aktiv|kt|kakikomikinnsi mo-do)",
        "IDDResponseCode.put_Help()",
        "IDDHartCommand.get_ResponseCodes()",
        "IDDResponseCodeList.Add()",
    };
    EXPECT_EQ(h.state->log, expected);
    // A command without member or element references makes no lookup and writes nothing.
    EXPECT_TRUE(h.state->reads.empty());
    EXPECT_TRUE(h.state->messages.empty());

    // The lists end in message order.
    ASSERT_EQ(cmdObj->transactions->entries.size(), 1u);
    // The reply was built last item first, yet reply[0] is response_code, the item listed first,
    // and reply[1] is the constant.
    const auto& reply = cmdObj->transactions->entries[0]->replyList().entries;
    ASSERT_EQ(reply.size(), 2u);
    EXPECT_EQ(reply[0]->refName(), "response_code");
    EXPECT_EQ(reply[1]->constant, plat::Variant::integer(254));
}

// A small device: dynamic_variables[1] is a collection of variables (and a menu),
// element 2 is missing; two point arrays and a parameter array selected by index
// variables.
void populate(CommandHost& h) {
    using host::ItemKind::COLLECTION;
    using host::ItemKind::MENU;
    using host::ItemKind::VARIABLE;
    // dyn holds only element 1, so dyn[2] is the missing element; xs and ys use the same indexes,
    // 10020 and 10051, so one index variable picks matching elements from both; params holds a
    // variable at 254 and a collection at 7.
    auto pv = h.collection("pv_collection", {
                                                {"DIGITAL_VALUE", h.item("pv_value", VARIABLE)},
                                                {"DIGITAL_UNITS", h.item("pv_units", VARIABLE)},
                                                {"SOME_MENU", h.item("a_menu", MENU)},
                                            });
    h.array("dyn", {{1, pv}});
    h.array("xs", {{10020, h.item("x_0", VARIABLE)}, {10051, h.item("x_31", VARIABLE)}});
    h.array("ys", {{10020, h.item("y_0", VARIABLE)}, {10051, h.item("y_31", VARIABLE)}});
    h.array("params", {{254, h.item("SilPasswordEnd", VARIABLE)}, {7, h.item("a_collection", COLLECTION)}});
    // lin_index starts at 10020, selecting x_0 and y_0; other_index is an Integer rather than a
    // Long, so an element can be chosen by either type.
    h.setVariable("lin_index", plat::Variant::long_(10020));
    h.setVariable("param_index", plat::Variant::long_(254));
    h.setVariable("other_index", plat::Variant::integer(7));
}

struct FormCase {
    const char* what;
    DataItem item;
    Strings ops;       // the calls on the new data item, in order
    Strings messages;  // diagnostics lines the build writes
};

// Lets gtest print a failing case by its description rather than by the raw bytes of the
// structure.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.what; }

class DataItemForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(DataItemForms, SetsExactlyTheFormsSettings) {
    const FormCase& c = GetParam();
    // Each case gets a fresh host, so the messages checked below come from this build alone.
    CommandHost h;
    populate(h);
    auto cmdObj = h.newCommand();
    Cmd Obj(cmdObj);

    // The item sits between two plain items: a failed reference must not stop the build.
    Transaction(h.kernel, h.model, Obj, 0, {Variable("before"), c.item, Variable("after")}, {});

    ASSERT_EQ(cmdObj->transactions->entries.size(), 1u);
    const auto& request = cmdObj->transactions->entries[0]->requestList().entries;
    ASSERT_EQ(request.size(), 3u);
    EXPECT_EQ(request[0]->refName(), "before");
    EXPECT_EQ(request[2]->refName(), "after");
    EXPECT_EQ(request[1]->ops, c.ops);
    EXPECT_EQ(h.state->messages, c.messages);
}

// A failed reference still yields a data item, with Reference(nothing) and Mask(0), plus
// diagnostics; a member of a missing element reports twice at the same position. A reference that
// resolves records the target's own name and kind, e.g. params[7] gives a_collection with kind 9,
// while a member that resolves to a menu is refused with MustBeVariable.
INSTANTIATE_TEST_SUITE_P(
    CommandModel, DataItemForms,
    ::testing::Values(
        FormCase{"constant", Constant(254), {"Init(0)", "ConstantValue(Integer 254)"}, {}},
        FormCase{"constant zero", Constant(0), {"Init(0)", "ConstantValue(Integer 0)"}, {}},
        FormCase{"variable", Variable("device_status"), {"Init(1)", "Reference(device_status,0)", "Mask(0)"}, {}},
        FormCase{"masked variable",
                 Variable("hardware_revision", 0xF8),
                 {"Init(1)", "Reference(hardware_revision,0)", "Mask(248)"},
                 {}},
        FormCase{"index variable",
                 IndexVariable("lin_index"),
                 {"Init(1)", "Reference(lin_index,0)", "Mask(0)", "Info(-1)", "Index(-1)"},
                 {}},
        FormCase{"member", Member("dyn", 1, "DIGITAL_UNITS", kPosA), {"Init(1)", "Reference(pv_units,0)", "Mask(0)"}, {}},
        FormCase{"member of a missing element",
                 Member("dyn", 2, "DIGITAL_VALUE", kPosA),
                 {"Init(1)", "Reference(nothing)", "Mask(0)"},
                 {msg(kPosA, model::tail::Nothing), msg(kPosA, model::tail::Nothing)}},
        FormCase{"missing member",
                 Member("dyn", 1, "RANGE_UNITS", kPosB),
                 {"Init(1)", "Reference(nothing)", "Mask(0)"},
                 {msg(kPosB, model::tail::Nothing)}},
        FormCase{"member that is no variable",
                 Member("dyn", 1, "SOME_MENU", kPosB),
                 {"Init(1)", "Reference(nothing)", "Mask(0)"},
                 {msg(kPosB, model::tail::MustBeVariable)}},
        FormCase{"element", Element("xs", "lin_index", kPosA), {"Init(1)", "Reference(x_0,0)", "Mask(0)"}, {}},
        FormCase{"element by a Long index",
                 Element("params", "param_index", kPosA),
                 {"Init(1)", "Reference(SilPasswordEnd,0)", "Mask(0)"},
                 {}},
        FormCase{"element of any kind",
                 Element("params", "other_index", kPosA),
                 {"Init(1)", "Reference(a_collection,9)", "Mask(0)"},
                 {}},
        FormCase{"element the index selects nothing of",
                 Element("dyn", "lin_index", kPosB),
                 {"Init(1)", "Reference(nothing)", "Mask(0)"},
                 {msg(kPosB, model::tail::Nothing)}}),
    [](const auto& info) {
        // Parameterized test names may hold only letters, digits and underscores, so every other
        // character becomes '_', e.g. element by a Long index becomes element_by_a_Long_index; the
        // unsigned char cast keeps std::isalnum defined for bytes above 127.
        std::string name;
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(CommandModel, ElementReferencesFollowTheIndexVariableAtEachBuild) {
    CommandHost h;
    populate(h);
    auto cmdObj = h.newCommand();
    Cmd Obj(cmdObj);
    // Each call appends another transaction numbered 10 to the same command; the request's
    // IndexVariable makes no read of its own.
    auto build = [&] {
        Transaction(h.kernel, h.model, Obj, 10, {IndexVariable("lin_index")},
                    {Variable("response_code"), Element("xs", "lin_index", kPosA), Element("ys", "lin_index", kPosB)});
    };

    build();
    // Each element reference reads the index variable itself.
    EXPECT_EQ(h.state->reads, (Strings{"lin_index", "lin_index"}));

    // 10051 selects x_31 and y_31; Integer 3 matches no index in xs or ys, so both element
    // references fail.
    h.setVariable("lin_index", plat::Variant::long_(10051));
    build();
    h.setVariable("lin_index", plat::Variant::integer(3));
    build();

    const auto& t = cmdObj->transactions->entries;
    ASSERT_EQ(t.size(), 3u);
    auto names = [](const cmdfix::Transaction& tr) {
        Strings out;
        for (const auto& item : tr.replyList().entries) out.push_back(item->refName());
        return out;
    };
    EXPECT_EQ(names(*t[0]), (Strings{"response_code", "x_0", "y_0"}));
    EXPECT_EQ(names(*t[1]), (Strings{"response_code", "x_31", "y_31"}));
    // Failed references leave empty names in the list, and the transaction is still added with its
    // number.
    EXPECT_EQ(names(*t[2]), (Strings{"response_code", "", ""}));
    EXPECT_EQ(*t[2]->number, 10);
    // The items are produced from the last to the first, so the Y item reports first.
    EXPECT_EQ(h.state->messages, (Strings{msg(kPosB, model::tail::Nothing), msg(kPosA, model::tail::Nothing)}));
}

// Transactions accumulate across builds, 1 and 2 twice over, while ResponseCodes installs a new
// list each time, so the command ends with two codes, not four.
TEST(CommandModel, RepeatedBuildsAppendTransactionsButReplaceTheResponseCodes) {
    CommandHost h;
    auto cmdObj = h.newCommand();
    Cmd Obj(cmdObj);
    auto build = [&] {
        Transaction(h.kernel, h.model, Obj, 1, {}, {Variable("response_code")});
        Transaction(h.kernel, h.model, Obj, 2, {}, {Variable("response_code")});
        ResponseCodes(Obj, {{0, SUCCESS, ResponseText(1)}, {16, MODE_ERROR, ResponseText(23)}});
    };

    build();
    // Kept to compare against the list the second build installs.
    auto firstCodes = cmdObj->responseCodes;
    build();

    std::vector<int> numbers;
    for (const auto& t : cmdObj->transactions->entries) numbers.push_back(*t->number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_FALSE(cmdObj->responseCodes == firstCodes);
    ASSERT_EQ(cmdObj->codes().entries.size(), 2u);
    EXPECT_EQ(*cmdObj->codes().entries[1]->value, 16);
    // Help is set to an empty text, not left unset, matching the put_Help() call in the first
    // test's log.
    EXPECT_EQ(*cmdObj->codes().entries[1]->help, "");
    // Every transaction has request and reply lists of its own.
    EXPECT_FALSE(cmdObj->transactions->entries[0]->request == cmdObj->transactions->entries[2]->request);
}

// With no array of that name the host's error propagates out of Transaction; no diagnostic is
// written for it, unlike an element reference that merely selects nothing.
TEST(CommandModel, AnUnknownItemArrayEndsTheBuildWithTheHostsError) {
    CommandHost h;
    h.setVariable("lin_index", plat::Variant::long_(10020));
    auto cmdObj = h.newCommand();
    Cmd Obj(cmdObj);

    Number(Obj, 174);
    EXPECT_THROW(Transaction(h.kernel, h.model, Obj, 10, {IndexVariable("lin_index")},
                             {Variable("response_code"), Element("no_such_array", "lin_index", kPosA)}),
                 plat::Error);
    // What was set before the failure stays; the unfinished transaction was never added.
    EXPECT_EQ(*cmdObj->number, 174);
    EXPECT_TRUE(cmdObj->transactions->entries.empty());
    EXPECT_TRUE(h.state->messages.empty());
}

TEST(CommandModel, ResponseTextsAreDictionaryTextsOrPlainEnglish) {
    // Texts are numbered from 1 and stored from index 0; these eight numbers hold English alone.
    const std::vector<int> englishOnly = {7, 9, 14, 16, 18, 19, 21, 24};
    for (int n = 1; n <= 24; ++n) {
        std::string_view text = kResponseTexts[static_cast<std::size_t>(n - 1)];
        SCOPED_TRACE("text " + std::to_string(n));
        ASSERT_FALSE(text.empty());
        bool plain = std::find(englishOnly.begin(), englishOnly.end(), n) != englishOnly.end();
        if (plain) {
            EXPECT_EQ(text.find('|'), std::string_view::npos);
            continue;
        }
        // English untagged, then French, German and Japanese, each once, in that order.
        auto fr = text.find("|fr|"), de = text.find("|de|"), kt = text.find("|kt|");
        // find answers npos, the largest size_t, when a tag is absent, so the ordering checks
        // alone could pass with a tag missing; the npos checks on fr and kt cover that, and a
        // missing de fails de < kt.
        ASSERT_NE(fr, std::string_view::npos);
        EXPECT_LT(fr, de);
        EXPECT_LT(de, kt);
        EXPECT_NE(kt, std::string_view::npos);
        // Three tags of two bars each make six, so a count of six allows no stray separator.
        EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 6);
    }
    // The English-only texts 9 and 21 read like the English part of 10 and 22.
    EXPECT_TRUE(kResponseTexts[9].starts_with(std::string(kResponseTexts[8]) + "|fr|"));
    EXPECT_TRUE(kResponseTexts[21].starts_with(std::string(kResponseTexts[20]) + "|fr|"));
}

}  // namespace
