// Resolution of references through item arrays (array[n].MEMBER and
// array[index variable]) and the message that reports a failed step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/resolve.h"
#include "support/resolve_fixture.h"

namespace {

using model::MemberKinds;
using model::ResolutionMessage;
using model::ResolveElementReference;
using model::ResolveMemberReference;
using model::SourcePos;
using plat::Variant;
using resolvefx::Host;
using Lines = std::vector<std::string>;
namespace kind = host::ItemKind;

// ---------------------------------------------------------------- the message form

struct MessageCase {
    SourcePos pos;
    std::string_view tail;
    std::string expected;
};

class MessageFormTest : public ::testing::TestWithParam<MessageCase> {};

// Line numbers are right-aligned in a field of four and columns in a field of three, so {C2, 7, 5}
// gives "   7,  5". Values wider than the field are written whole with no padding, as with 19514
// and 1234.
TEST_P(MessageFormTest, RightAlignsLineInFourAndColumnInThree) {
    const auto& c = GetParam();
    EXPECT_EQ(ResolutionMessage(c.pos, c.tail), c.expected);
}

// The menu-entry tail ends in a blank after "methods", and the expected text keeps that blank.
INSTANTIATE_TEST_SUITE_P(
    LinesAndColumns, MessageFormTest,
    ::testing::Values(
        MessageCase{{model::source::D1, 2111, 37}, model::tail::Nothing,
                    "device/zrn52.ddl:2111, 37: reference evaluates to Nothing"},
        MessageCase{{model::source::U, 668, 94}, model::tail::Nothing,
                    "standard/universal.ddl: 668, 94: reference evaluates to Nothing"},
        MessageCase{{model::source::C, 68, 79}, model::tail::MustBeVariable,
                    "standard/common_practice.ddl:  68, 79: reference must evaluate to variable"},
        MessageCase{{model::source::D2, 19514, 28}, model::tail::MustBeVariables,
                    "device/zrn52_lin.ddl:19514, 28: reference must evaluate to variables"},
        MessageCase{{model::source::C2, 7, 5}, model::tail::MustBeVariableCapital,
                    "standard/common_practice_methods.ddl:   7,  5: reference must evaluate to Variable"},
        MessageCase{{model::source::D1, 1326, 123}, model::tail::MustBeCollections,
                    "device/zrn52.ddl:1326,123: reference must evaluate to collections"},
        MessageCase{{model::source::D1, 12, 1234}, model::tail::MustBeMenuEntry,
                    "device/zrn52.ddl:  12,1234: reference must evaluate to variables, menus, edit displays, or "
                    "methods "}));

// Each ReportResolution call reads DiagnosticLog again before its AddMessage, so two calls trace
// the log twice. The text each call adds is the same string ResolutionMessage builds.
TEST(ReportResolution, ReadsTheLogAfreshAndWritesOneWholeLinePerMessage) {
    Host h;
    model::ReportResolution(h.model, {model::source::D2, 99, 7}, model::tail::Nothing);
    model::ReportResolution(h.model, {model::source::D2, 100, 8}, model::tail::MustBeVariables);
    EXPECT_EQ(h.trace, (Lines{"DiagnosticLog", "AddMessage device/zrn52_lin.ddl:  99,  7: reference evaluates to Nothing",
                              "DiagnosticLog",
                              "AddMessage device/zrn52_lin.ddl: 100,  8: reference must evaluate to variables"}));
}

// ---------------------------------------------------------------- member references

// dynamic_variables with element 1 = a collection holding DIGITAL_VALUE (a
// variable), HOT (a menu), RUN (a method), SHOW (an edit display) and SUB (a
// collection); element 2 = a variable (not a collection).
class MemberReferenceTest : public ::testing::Test {
protected:
    // Elements 3 and 4 are never set, which lets tests ask for indexes that select nothing.
    void SetUp() override {
        auto array = h.array("dynamic_variables");
        auto pv = h.collection("var_collection_Pressure1AfterDamping");
        Host::setElement(array, 1, pv);
        Host::setElement(array, 2, h.variable("plain_variable"));
        value = h.variable("Pressure1AfterDamping_DIGITAL_VALUE");
        memberItems = {{"DIGITAL_VALUE", value},
                       {"HOT", h.add("hot_key", kind::MENU)},
                       {"RUN", h.add("loop_test", kind::METHOD)},
                       {"SHOW", h.add("trend_display", kind::EDIT_DISPLAY)},
                       {"SUB", h.collection("DTMData")}};
        for (const auto& [member, item] : memberItems) Host::setMember(pv, member, item);
        // Clearing the trace after setup leaves only the calls made by the resolution under test.
        h.trace.clear();
    }
    // The default kinds accept only a variable member. The kind cases below show a menu or a
    // collection failing with the MustBeVariable tail.
    plat::Ptr<host::IDDItemRef> resolve(std::int16_t index, const char* member,
                                        const MemberKinds& kinds = model::kVariableMember) {
        // Every call uses the same fixed position, so each failure line begins
        // "standard/universal.ddl:1234, 56:".
        return ResolveMemberReference(h.kernel, h.model, "dynamic_variables", index, member, pos, kinds);
    }

    Host h;
    plat::Ptr<resolvefx::Item> value;
    // Keyed by member name so the kind test can reach the item behind each member and count the
    // Kind reads made on it.
    std::map<std::string, plat::Ptr<resolvefx::Item>> memberItems;  // by member name
    SourcePos pos{model::source::U, 1234, 56};
    const std::string nothing = "standard/universal.ddl:1234, 56: reference evaluates to Nothing";
};

// The lookups run in order: the array by name, then the element with the index passed as an
// Integer, then the member with its name as a String. The result is the pointer registered for the
// member's item.
TEST_F(MemberReferenceTest, AnswersTheVeryIdOfTheMemberItemAfterThreeLookups) {
    auto ref = resolve(1, "DIGITAL_VALUE");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.get(), value->get_Id().get()) << "the registered reference itself, not a copy";
    EXPECT_EQ(h.trace, (Lines{"LookupItemArray dynamic_variables 8", "LookupElement Integer 1",
                              "LookupMember String DIGITAL_VALUE"}));
    EXPECT_TRUE(h.log->lines.empty());
}

// With no element at index 4 the Nothing line is written twice, each time after a fresh
// DiagnosticLog read. No LookupMember call is made.
TEST_F(MemberReferenceTest, MissingElementWritesTheSameLineTwiceAndSkipsTheMemberLookup) {
    EXPECT_FALSE(resolve(4, "DIGITAL_VALUE"));
    EXPECT_EQ(h.trace, (Lines{"LookupItemArray dynamic_variables 8", "LookupElement Integer 4", "DiagnosticLog",
                              "AddMessage " + nothing, "DiagnosticLog", "AddMessage " + nothing}));
}

// A missing member on an existing collection writes exactly one line.
TEST_F(MemberReferenceTest, MissingMemberWritesOneLine) {
    EXPECT_FALSE(resolve(1, "NO_SUCH_MEMBER"));
    EXPECT_EQ(h.log->lines, Lines{nothing});
}

// Element 2 is a variable, so the member lookup finds nothing. The failure is reported as Nothing
// rather than as a kind mismatch.
TEST_F(MemberReferenceTest, ElementThatIsNoCollectionFindsNoMemberAndWritesOneLine) {
    EXPECT_FALSE(resolve(2, "DIGITAL_VALUE"));
    EXPECT_EQ(h.log->lines, Lines{nothing});
}

// One row of the kind table: which member to resolve, the kinds accepted, and the expected
// outcome.
struct KindCase {
    const char* member;
    MemberKinds kinds;
    bool resolves;
    // Left empty in the cases that resolve.
    std::string_view tail;  // written when it does not resolve
    // The count is checked on success too, so it pins down how often Kind is read, not just the
    // outcome.
    int kindReads;          // reads of Kind on the member's reference
};
// Gives each parameter a readable name in gtest output in place of a byte dump.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.member << ", " << c.kindReads << " Kind read(s)"; }

// Inherits the member fixture, so every case resolves against the same collection built in SetUp.
class MemberKindTest : public MemberReferenceTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MemberKindTest, AcceptsOnlyTheKindsOfTheReferringItem) {
    const auto& c = GetParam();
    auto ref = resolve(1, c.member, c.kinds);
    if (c.resolves) {
        EXPECT_TRUE(ref);
        EXPECT_TRUE(h.log->lines.empty());
    } else {
        EXPECT_FALSE(ref);
        EXPECT_EQ(h.log->lines, Lines{std::string("standard/universal.ddl:1234, 56: ") + std::string(c.tail)});
    }
    // Kind reads are counted on the member item's own reference.
    EXPECT_EQ(memberItems.at(c.member)->id().kindReads(), c.kindReads);
}

// The accepted kinds form a bit mask, one kindBit per kind, joined with OR.
constexpr std::uint32_t kMenuEntryKinds = model::kindBit(kind::VARIABLE) | model::kindBit(kind::MENU) |
                                          model::kindBit(kind::EDIT_DISPLAY) | model::kindBit(kind::METHOD);
// Kind read once for each of the four accepted kinds, all compared.
constexpr MemberKinds kMenuEntry{kMenuEntryKinds, model::tail::MustBeMenuEntry, model::KindReads::PerComparison};
// The same kinds tested with a single read.
constexpr MemberKinds kMenuEntryReadOnce{kMenuEntryKinds, model::tail::MustBeMenuEntry};
// Accepts only variables, like the default, but reports with the plural tail.
constexpr MemberKinds kRelation{model::kindBit(kind::VARIABLE), model::tail::MustBeVariables};

// With PerComparison, Kind is read once for each of the four accepted kinds even when the first
// comparison matches, so DIGITAL_VALUE also counts 4. The single-read mask gives the same outcomes
// with 1 read. SUB, a collection, fails under every mask.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MemberKindTest,
    ::testing::Values(KindCase{"DIGITAL_VALUE", model::kVariableMember, true, {}, 1},
                      KindCase{"HOT", model::kVariableMember, false, model::tail::MustBeVariable, 1},
                      KindCase{"SUB", model::kVariableMember, false, model::tail::MustBeVariable, 1},
                      KindCase{"RUN", kRelation, false, model::tail::MustBeVariables, 1},
                      KindCase{"DIGITAL_VALUE", kMenuEntry, true, {}, 4}, KindCase{"HOT", kMenuEntry, true, {}, 4},
                      KindCase{"RUN", kMenuEntry, true, {}, 4}, KindCase{"SHOW", kMenuEntry, true, {}, 4},
                      KindCase{"SHOW", kRelation, false, model::tail::MustBeVariables, 1},
                      KindCase{"SUB", kMenuEntry, false, model::tail::MustBeMenuEntry, 4},
                      KindCase{"RUN", kMenuEntryReadOnce, true, {}, 1},
                      KindCase{"SUB", kMenuEntryReadOnce, false, model::tail::MustBeMenuEntry, 1}));

// Two resolutions trace six calls, three each. The fourth entry is the array lookup again, so
// nothing found by the first call is reused.
TEST_F(MemberReferenceTest, EveryResolutionStartsFromTheLookupsAgain) {
    resolve(1, "DIGITAL_VALUE");
    resolve(1, "DIGITAL_VALUE");
    EXPECT_EQ(h.trace.size(), 6u);
    EXPECT_EQ(h.trace[3], "LookupItemArray dynamic_variables 8");
}

// An unknown array name throws plat::Error out of the call, and nothing is written to the log.
TEST_F(MemberReferenceTest, UnknownArrayFailsTheRequestWithoutAMessage) {
    EXPECT_THROW(ResolveMemberReference(h.kernel, h.model, "no_such_array", 1, "DIGITAL_VALUE", pos),
                 plat::Error);
    EXPECT_TRUE(h.log->lines.empty());
}

// The live-object count is the same before and after both a successful resolution and one that
// fails at element 3.
TEST_F(MemberReferenceTest, KeepsNoHostObjectAfterwards) {
    int before = resolvefx::liveObjects();
    resolve(1, "DIGITAL_VALUE");
    resolve(3, "DIGITAL_VALUE");
    EXPECT_EQ(resolvefx::liveObjects(), before);
}

// ---------------------------------------------------------------- element references

// variable_array_val_1 with elements 86 (a variable) and 10020 (a collection: the
// kind is not tested), selected by variable_array_index_1.
class ElementReferenceTest : public ::testing::Test {
protected:
    // The index variable starts at Integer 86, which selects the variable element.
    void SetUp() override {
        auto array = h.array("variable_array_val_1");
        pressure = h.variable("Pressure1AfterDamping");
        Host::setElement(array, 86, pressure);
        other = h.collection("var_collection_Pressure1AfterDamping");
        Host::setElement(array, 10020, other);
        index = h.variable("variable_array_index_1", Variant::integer(86));
        h.trace.clear();
    }
    plat::Ptr<host::IDDItemRef> resolve() {
        return ResolveElementReference(h.kernel, h.model, "variable_array_val_1", "variable_array_index_1", pos);
    }

    Host h;
    plat::Ptr<resolvefx::Item> pressure, other, index;
    SourcePos pos{model::source::D2, 19514, 28};
};

// The array is looked up first, then the index variable by name, and its value is used for the
// element lookup.
TEST_F(ElementReferenceTest, LooksUpArrayThenIndexVariableThenElement) {
    auto ref = resolve();
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.get(), pressure->get_Id().get());
    EXPECT_EQ(h.trace, (Lines{"LookupItemArray variable_array_val_1 8", "LookupVariable variable_array_index_1 0",
                              "LookupElement Integer 86"}));
}

// A Long 10020 reaches LookupElement still as a Long and returns the collection, with no kind
// check made.
TEST_F(ElementReferenceTest, PassesTheIndexValueUnconvertedAndTestsNoKind) {
    index->value = Variant::long_(10020);
    auto ref = resolve();
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref.get(), other->get_Id().get());
    EXPECT_EQ(h.trace.back(), "LookupElement Long 10020");

    // An empty value is passed on as it stands. It is the third entry from the end because the
    // failure adds DiagnosticLog and AddMessage after it.
    index->value = Variant();
    EXPECT_FALSE(resolve());
    EXPECT_EQ(h.trace[h.trace.size() - 3], "LookupElement Empty");
}

// Unlike a missing element in a member reference, this failure writes its Nothing line only once.
TEST_F(ElementReferenceTest, ValueSelectingNoElementWritesOneLine) {
    index->value = Variant::integer(5);
    EXPECT_FALSE(resolve());
    EXPECT_EQ(h.log->lines, Lines{"device/zrn52_lin.ddl:19514, 28: reference evaluates to Nothing"});
}

// The second resolution sees the changed value, because the variable is looked up again on each
// call, giving two LookupVariable entries.
TEST_F(ElementReferenceTest, ReadsTheIndexVariableAgainForEveryResolution) {
    EXPECT_EQ(resolve().get(), pressure->get_Id().get());
    index->value = Variant::integer(10020);
    EXPECT_EQ(resolve().get(), other->get_Id().get());
    EXPECT_EQ(std::count(h.trace.begin(), h.trace.end(), "LookupVariable variable_array_index_1 0"), 2);
}

// An unknown index variable throws plat::Error, and nothing is written to the log.
TEST_F(ElementReferenceTest, UnknownIndexVariableFailsTheRequest) {
    EXPECT_THROW(ResolveElementReference(h.kernel, h.model, "variable_array_val_1", "no_such_variable", pos),
                 plat::Error);
    EXPECT_TRUE(h.log->lines.empty());
}

}  // namespace
