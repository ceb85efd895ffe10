// The variable attribute helpers: value comparison and conditions, flag clearing,
// the attribute groups with their exact host-call sequences, limits and their
// automation types, enumerations, borrowed texts, index types, action lists and
// bit enumerations; and that a failing host call ends the work with the error.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/bit_enum.h"
#include "model/condition.h"
#include "model/variable.h"
#include "support/fixture_host.h"

namespace {

using plat::Variant;
using Calls = std::vector<std::string>;
namespace TypeCode = host::TypeCode;
namespace ItemKind = host::ItemKind;

// Takes the left list by value, appends the right one and returns the copy, so traces can be
// chained as readCalls(...) + Calls{...}; the chain joins left to right, which keeps the expected
// calls in the order they are written.
Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The four calls of one variable read through reference number `ref`.
Calls readCalls(int ref, const std::string& var) {
    // The number is the fixture's running count of item references created, and that count is not
    // reset by clearTrace: the first read in a test uses DDItemRef#1, the second DDItemRef#2, and
    // so on.
    const std::string r = "DDItemRef#" + std::to_string(ref);
    // The read is expected as four calls: create the reference, Init it with the name and kind 0,
    // look it up through the kernel, then get_Value on the variable. Unlike the unit and
    // borrowed-entry traces below, no get_AsItem or get_AsVariable step sits between the lookup
    // and the value.
    return {"new " + r, r + ".Init(\"" + var + "\", 0)", "Kernel.LookupVariable(" + r + ")", var + ".get_Value()"};
}

// The calls on the type object that the variable `var` answers, one setting.
Calls onType(const std::string& var, const std::string& type, const std::string& call) {
    // Each type setting is expected to fetch the type object again with get_Type rather than reuse
    // an earlier one. For example, onType("u", "Type(u)", "put_Size(2)") gives {"u.get_Type()",
    // "Type(u).put_Size(2)"}.
    return {var + ".get_Type()", type + "." + call};
}

// gtest builds a new fixture for each TEST_F, so every test starts with a fresh FixtureHost whose
// numbering begins at #1. The exact traces below rely on that.
class ModelTest : public ::testing::Test {
protected:
    fx::FixtureHost host;
    // The kernel is passed to every helper that reads or looks something up. Helpers that only
    // write to the variable take just the variable.
    const model::Kernel& k() { return host.kernel(); }
    // The model is passed to the helpers that clear or set handling and class flags.
    const model::Model& cm() { return host.model(); }
};

// ---------------------------------------------------------------- value comparison

struct CompareCase {
    // Label streamed with a failing expectation so the failing case can be identified.
    const char* what;
    Variant value;
    model::CmpOp op;
    // The right-hand side is always a double, even where it is compared with whole-number
    // variants.
    double constant;
    bool expected;
};

// Value-parameterised suite: each CompareCase below runs once through ComparesNumerically.
class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, ComparesNumerically) {
    const auto& c = GetParam();
    // Compare returns a plain bool, and the case label is attached so a failure names the row.
    EXPECT_EQ(model::Compare(c.value, c.op, c.constant), c.expected) << c.what;
}

using model::CmpOp;
// Rules pinned here: an Empty variant counts as 0, while Null makes every operator false, Ne
// included. Whole numbers compare at full width, so 80573 as a Long equals 80573, but 15037 (80573
// − 65536, what is left in 16 bits) does not. Boolean true compares as -1. Numeric text is parsed,
// blanks around it included, and "-1" is not above 0.
INSTANTIATE_TEST_SUITE_P(
    Values, CompareTest,
    ::testing::Values(
        CompareCase{"Empty counts as 0", Variant(), CmpOp::Eq, 0, true},
        CompareCase{"Empty is not 1", Variant(), CmpOp::Ne, 1, true},
        CompareCase{"Empty is not above 0", Variant(), CmpOp::Gt, 0, false},
        CompareCase{"Null never equals", Variant::null(), CmpOp::Eq, 0, false},
        CompareCase{"Null never differs either", Variant::null(), CmpOp::Ne, 0, false},
        CompareCase{"Null is not above", Variant::null(), CmpOp::Gt, -1, false},
        CompareCase{"Null is not below", Variant::null(), CmpOp::Lt, 1, false},
        CompareCase{"Integer equal", Variant::integer(1), CmpOp::Eq, 1, true},
        CompareCase{"Integer not equal", Variant::integer(2), CmpOp::Eq, 1, false},
        CompareCase{"Long service code at full width", Variant::long_(80573), CmpOp::Eq, 80573, true},
        CompareCase{"the service code cut to 16 bits does not match", Variant::integer(15037), CmpOp::Eq, 80573,
                    false},
        CompareCase{"Byte above 0", Variant::byte(255), CmpOp::Gt, 0, true},
        CompareCase{"Boolean true is -1", Variant::boolean(true), CmpOp::Eq, -1, true},
        CompareCase{"Double fraction above 0", Variant::dbl(0.5), CmpOp::Gt, 0, true},
        CompareCase{"Double fraction is not 0", Variant::dbl(0.5), CmpOp::Eq, 0, false},
        CompareCase{"Double against a fractional constant", Variant::dbl(0.2), CmpOp::Lt, 0.25, true},
        CompareCase{"Single", Variant::single(2.0f), CmpOp::Eq, 2, true},
        CompareCase{"Double at the bound: Ge", Variant::dbl(2.0), CmpOp::Ge, 2, true},
        CompareCase{"Double at the bound: Le", Variant::dbl(2.0), CmpOp::Le, 2, true},
        CompareCase{"numeric text", Variant::string("12"), CmpOp::Eq, 12, true},
        CompareCase{"numeric text with blanks", Variant::string(" 3 "), CmpOp::Lt, 4, true},
        CompareCase{"numeric text of the service code", Variant::string("80573"), CmpOp::Eq, 80573, true},
        CompareCase{"negative numeric text", Variant::string("-1"), CmpOp::Gt, 0, false}));

// Values that are not numbers raise TYPE_MISMATCH instead of answering false. This covers plain
// text, empty text (unlike the Empty variant, which counts as 0), "nan", "inf" and an object
// variant.
TEST(CompareErrors, ValuesThatAreNoNumbersRaiseATypeMismatch) {
    const std::vector<std::pair<const char*, Variant>> cases = {
        {"text", Variant::string("abc")},
        {"empty text", Variant::string("")},
        {"text of a non-finite number", Variant::string("nan")},
        {"text of infinity", Variant::string("inf")},
        {"an object", Variant::object(plat::Ptr<plat::IUnknown>())},
    };
    // Each bad value is tried with three operators, so the mismatch does not depend on which
    // comparison is asked for.
    for (const auto& [what, value] : cases) {
        for (CmpOp op : {CmpOp::Eq, CmpOp::Ne, CmpOp::Gt}) {
            try {
                model::Compare(value, op, 1);
                // ADD_FAILURE rather than FAIL keeps the loops running, so one value that does not
                // raise still lets the remaining values and operators be checked.
                ADD_FAILURE() << what << ": no error";
            } catch (const plat::Error& e) {
                EXPECT_EQ(e.code(), plat::hr::TYPE_MISMATCH) << what;
            }
        }
    }
}

// ---------------------------------------------------------------- reads and conditions

TEST_F(ModelTest, AVariableReadIsANewReferenceInitLookupAndValue) {
    // The fixture variable holds 80573, a number too large for 16 bits; the next line expects it
    // to come back as a Long variant.
    host.set("SWLock", 80573);
    const Variant v = model::ReadValue(k(), "SWLock");
    EXPECT_TRUE(v == Variant::long_(80573));
    // Exactly the four calls of one read and nothing else: no caching and no extra host calls.
    EXPECT_EQ(host.calls(), readCalls(1, "SWLock"));
    // live counts fixture objects of a kind still alive. Zero means the reference created for the
    // lookup was released before ReadValue returned.
    EXPECT_EQ(host.live("DDItemRef"), 0) << "the reference is released";
}

TEST_F(ModelTest, EveryComparisonReadsAfresh) {
    host.set("A", 1);
    // The condition is built once and evaluated twice. Each evaluation creates its own reference
    // (#1, then #2) and reads again, so the second evaluation sees the value changed in between.
    auto cond = model::Eq("A", 1);
    EXPECT_TRUE(cond(k()));
    host.set("A", 2);
    EXPECT_FALSE(cond(k()));
    EXPECT_EQ(host.calls(), readCalls(1, "A") + readCalls(2, "A"));
}

// An unknown name raises OBJECT_NOT_SET from the lookup.
TEST_F(ModelTest, ReadingAnUnknownVariableRaises) {
    try {
        model::ReadValue(k(), "NoSuchVariable");
        FAIL() << "no error";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.code(), plat::hr::OBJECT_NOT_SET);
    }
    // reads() records the name of each value read. It stays empty because the lookup fails before
    // any get_Value.
    EXPECT_EQ(host.reads(), Calls{});
}

TEST_F(ModelTest, ComparisonOperatorsOnReadValues) {
    host.set("V", 5);
    EXPECT_TRUE(model::Eq("V", 5)(k()));
    EXPECT_TRUE(model::Ne("V", 4)(k()));
    EXPECT_TRUE(model::Gt("V", 4)(k()));
    EXPECT_FALSE(model::Gt("V", 5)(k()));
    EXPECT_TRUE(model::Lt("V", 6)(k()));
    EXPECT_FALSE(model::Lt("V", 5)(k()));
    // Six comparisons give six reads of V, because nothing is cached between them. Gt(5) and Lt(5)
    // are false at the bound.
    EXPECT_EQ(host.reads(), Calls(6, "V"));
}

// Or and And never short-circuit: every operand is read even when the first one decides, always in
// argument order.
TEST_F(ModelTest, OrAndAndEvaluateBothOperandsLeftFirst) {
    host.set("A", 1);
    host.set("B", 0);
    host.set("C", 0);
    struct Case {
        const char* what;
        model::Cond cond;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"Or decided by its left operand", model::Or(model::Eq("A", 1), model::Eq("B", 1)), true},
        {"Or false", model::Or(model::Eq("B", 1), model::Eq("C", 1)), false},
        {"And decided by its left operand", model::And(model::Eq("B", 1), model::Eq("A", 1)), false},
        {"And true", model::And(model::Eq("A", 1), model::Eq("B", 0)), true},
    };
    for (const auto& c : cases) {
        // Cleared before each case so reads() holds only that case's evaluation.
        host.clearTrace();
        EXPECT_EQ(c.cond(k()), c.expected) << c.what;
        // Two reads for every two-operand case, including "Or decided by its left operand", where
        // A == 1 alone would settle it.
        EXPECT_EQ(host.reads().size(), 2u) << c.what;
    }
    host.clearTrace();
    // Three-operand Or reads C, B, A in that order. Only the last operand is true, and all three
    // are still read.
    EXPECT_TRUE(model::Or(model::Eq("C", 1), model::Eq("B", 1), model::Eq("A", 1))(k()));
    EXPECT_EQ(host.reads(), (Calls{"C", "B", "A"}));
    host.clearTrace();
    // And with a false first operand (B is 0) still reads C and A afterwards.
    EXPECT_FALSE(model::And(model::Eq("B", 1), model::Eq("C", 0), model::Eq("A", 1))(k()));
    EXPECT_EQ(host.reads(), (Calls{"B", "C", "A"}));
    host.clearTrace();
    // Not wraps one condition, so it makes exactly one read.
    EXPECT_TRUE(model::Not(model::Eq("B", 1))(k()));
    EXPECT_EQ(host.reads(), Calls{"B"});
}

// Select reads the variable once and returns a whole number. Empty gives 0, 1.0 gives 1 and
// numeric text "2" gives 2. A fraction such as 1.5, or Null, gives kNoCase, while non-numeric text
// raises.
TEST_F(ModelTest, ASelectionReadsOnceAndAnswersTheWholeNumber) {
    struct Case {
        const char* what;
        Variant value;
        std::int64_t expected;
    };
    const std::vector<Case> cases = {
        {"Empty selects 0", Variant(), 0},
        {"Integer", Variant::integer(2), 2},
        {"Long", Variant::long_(70000), 70000},
        {"whole Double", Variant::dbl(1.0), 1},
        {"negative", Variant::integer(-1), -1},
        {"numeric text", Variant::string("2"), 2},
        {"fraction matches no case", Variant::dbl(1.5), model::kNoCase},
        {"Null matches no case", Variant::null(), model::kNoCase},
    };
    for (const auto& c : cases) {
        host.set("OperatingMode", c.value);
        host.clearTrace();
        EXPECT_EQ(model::Select(k(), "OperatingMode"), c.expected) << c.what;
        // The reference number is the case's position plus one, because the fixture's counter runs
        // on across clearTrace: the first case uses DDItemRef#1 and the eighth uses DDItemRef#8.
        EXPECT_EQ(host.calls(), readCalls(static_cast<int>(&c - cases.data()) + 1, "OperatingMode")) << c.what;
    }
    // "Level" is text that is not a number, so Select raises TYPE_MISMATCH instead of answering
    // kNoCase.
    host.set("OperatingMode", Variant::string("Level"));
    try {
        model::Select(k(), "OperatingMode");
        FAIL() << "no error";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.code(), plat::hr::TYPE_MISMATCH);
    }
}

// ---------------------------------------------------------------- flags

TEST_F(ModelTest, ClearHandlingSetsWriteThenReadFalse) {
    auto obj = host.var("x");
    // Both handling entries start true (-1), so the test proves they are written, not just left
    // unchanged.
    host.state("x").handling = {{0, -1}, {1, -1}};
    model::ClearHandling(k(), cm(), obj);
    // Index 0 is written before index 1, each with 0 (false). The HandlingGroups test below shows
    // index 1 is the READ flag and 0 the WRITE flag.
    EXPECT_EQ(host.calls(), (Calls{"x.put_Handling(0, 0)", "x.put_Handling(1, 0)"}));
    EXPECT_EQ(host.state("x").handling, (std::map<std::int32_t, plat::VBool>{{0, 0}, {1, 0}}));
}

TEST_F(ModelTest, ClearingClassSetsEveryFlagFalseInAscendingOrder) {
    auto obj = host.var("x");
    // get_Class returns the variable's class set. The clearTrace that follows removes this call
    // from the expected trace.
    auto set = obj->get_Class();
    // Flag 7 is set true first so the test can show that clearing overwrites it.
    host.state("x").classState().flags[7] = -1;
    host.clearTrace();
    model::ClearVariableClass(k(), cm(), set);
    Calls expected;
    // Thirteen flag writes, 0 through 12 in ascending order, each with 0.
    for (int i = 0; i < 13; ++i) expected.push_back("Class(x).put_Flag(" + std::to_string(i) + ", 0)");
    EXPECT_EQ(host.calls(), expected);
    EXPECT_EQ(host.state("x").classState().flags.at(7), 0);

    auto methodSet = host.methodClassSet("m");
    // The method class set has 11 flags, 0 through 10. No clearTrace happens before it, so the
    // trace grows to 13 + 11 calls.
    model::ClearMethodClass(k(), cm(), methodSet);
    // as<T> gives the fixture's concrete object, so the stored flag values can be inspected
    // directly.
    auto& flags = fx::as<fx::FlagSet>(methodSet).flags;
    ASSERT_EQ(flags.size(), 11u);
    EXPECT_EQ(flags.rbegin()->first, 10);
    EXPECT_EQ(host.calls().size(), 13u + 11u);
    EXPECT_EQ(host.calls().back(), "MethodClass(m).put_Flag(10, 0)");
}

TEST_F(ModelTest, ClassesClearThenSetEachFlagOnTheSetReadAnew) {
    auto obj = host.var("response_code");
    host.state("response_code").classState().flags[8] = -1;  // left from an earlier request
    // Classes first clears all 13 flags on one fetched class set. For each requested class, in the
    // order given, it then fetches the set anew and writes one flag true.
    model::Classes(k(), cm(), obj, {host::VariableClass::LOCAL, host::VariableClass::DIAGNOSTIC});
    Calls expected{"response_code.get_Class()"};
    for (int i = 0; i < 13; ++i) expected.push_back("Class(response_code).put_Flag(" + std::to_string(i) + ", 0)");
    // In this trace LOCAL appears as flag 12 and DIAGNOSTIC as flag 10, written in the order the
    // classes were passed.
    expected = expected + Calls{"response_code.get_Class()", "Class(response_code).put_Flag(12, -1)",
                                "response_code.get_Class()", "Class(response_code).put_Flag(10, -1)"};
    EXPECT_EQ(host.calls(), expected);
    const auto& flags = host.state("response_code").classState().flags;
    // Only the requested flags end true. Flag 8, true before the call, ends false because of the
    // clearing step.
    for (const auto& [flag, value] : flags) EXPECT_EQ(value, (flag == 12 || flag == 10) ? -1 : 0) << flag;
}

TEST_F(ModelTest, HandlingGroupsClearFirstAndSetReadBeforeWrite) {
    struct Case {
        const char* what;
        // Each case wraps one helper behind a common signature so the shared clearing prefix can
        // be checked once for all three.
        std::function<void(model::Var&)> apply;
        Calls after;
    };
    // Every group first clears both entries (0, then 1) and only then sets. READ sets index 1,
    // WRITE sets index 0, and READ and WRITE sets 1 before 0.
    const std::vector<Case> cases = {
        {"READ", [&](model::Var& o) { model::HandlingRead(k(), cm(), o); }, {"x.put_Handling(1, -1)"}},
        {"WRITE", [&](model::Var& o) { model::HandlingWrite(k(), cm(), o); }, {"x.put_Handling(0, -1)"}},
        {"READ and WRITE",
         [&](model::Var& o) { model::HandlingReadWrite(k(), cm(), o); },
         {"x.put_Handling(1, -1)", "x.put_Handling(0, -1)"}},
    };
    auto obj = host.var("x");
    for (const auto& c : cases) {
        host.clearTrace();
        c.apply(obj);
        EXPECT_EQ(host.calls(), Calls({"x.put_Handling(0, 0)", "x.put_Handling(1, 0)"}) + c.after) << c.what;
    }
    host.clearTrace();
    // Access::None makes no host call at all, not even the clearing writes the other groups begin
    // with.
    model::SetAccess(obj, model::Access::None);
    EXPECT_EQ(host.calls(), Calls{});
}

// ---------------------------------------------------------------- texts and validity

TEST_F(ModelTest, LabelHelpAndConstantValidity) {
    auto obj = host.var("tag");
    model::Help(obj, "Tag help");
    // The label text with its embedded language markers is passed to the host unchanged, as one
    // string.
    model::Label(obj, "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE|it|DEFINIZ. MISURA");
    model::Validity(obj, false);
    // Each text or validity helper is exactly one host call. false is written as 0.
    EXPECT_EQ(host.calls(), (Calls{"tag.put_Help(\"Tag help\")",
                                   "tag.put_Label(\"|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE|it|DEFINIZ. MISURA\")",
                                   "tag.put_Validity(0)"}));
}

TEST_F(ModelTest, AConditionalValiditySetsTrueThenTheValue) {
    auto obj = host.var("x");
    host.set("OperatingMode", 1);
    // ValidityIf writes true first, then evaluates the condition, then writes its result. Here
    // OperatingMode is 1, not 2, so the final write is 0 and the variable ends invalid.
    model::ValidityIf(k(), obj, model::Eq("OperatingMode", 2));
    // The true write comes before the read. SettingsMadeBeforeAFailureStay relies on this: a
    // failing read leaves validity true.
    EXPECT_EQ(host.calls(), Calls{"x.put_Validity(-1)"} + readCalls(1, "OperatingMode") + Calls{"x.put_Validity(0)"});
    EXPECT_EQ(host.state("x").validity, plat::kFalse);
}

// ---------------------------------------------------------------- limits and types

struct LimitCase {
    const char* what;
    // The Limit under test; its value field carries the variant the helper chose.
    model::Limit limit;
    Variant expected;
};

class LimitTest : public ::testing::TestWithParam<LimitCase> {};

// The type is compared on its own, so a limit with the right number but a different automation
// type still fails.
TEST_P(LimitTest, KeepsTheAutomationTypeOfItsMagnitude) {
    const auto& c = GetParam();
    EXPECT_EQ(c.limit.value.type(), c.expected.type()) << c.what;
    EXPECT_TRUE(c.limit.value == c.expected) << c.what << ": " << c.limit.value.toText();
}

// lim picks the type from the magnitude: up to 32767 gives Integer, up to 2147483647 gives Long,
// beyond that or any fraction gives Double. -32768 becomes a Long because its magnitude 32768
// exceeds 32767. 3000000000 exceeds 2147483647 and becomes a Double. A double argument such as 1e9
// stays Double even though it would fit a Long.
INSTANTIATE_TEST_SUITE_P(
    Limits, LimitTest,
    ::testing::Values(LimitCase{"small whole number", model::lim(15), Variant::integer(15)},
                      LimitCase{"zero", model::lim(0), Variant::integer(0)},
                      LimitCase{"largest Integer", model::lim(32767), Variant::integer(32767)},
                      LimitCase{"negative Integer", model::lim(-15000), Variant::integer(-15000)},
                      LimitCase{"beyond 16 bits", model::lim(32768), Variant::long_(32768)},
                      LimitCase{"-32768 keeps its magnitude's type", model::lim(-32768), Variant::long_(-32768)},
                      LimitCase{"negative Long", model::lim(-100000), Variant::long_(-100000)},
                      LimitCase{"largest Long", model::lim(2147483647LL), Variant::long_(2147483647)},
                      LimitCase{"beyond 32 bits", model::lim(3000000000LL), Variant::dbl(3000000000.0)},
                      LimitCase{"fraction", model::lim(0.5), Variant::dbl(0.5)},
                      LimitCase{"negative fraction", model::lim(-0.2), Variant::dbl(-0.2)},
                      LimitCase{"named Double", model::Limit::dbl(1e6), Variant::dbl(1e6)},
                      LimitCase{"named Double written as a double", model::lim(1e9), Variant::dbl(1e9)}));

TEST_F(ModelTest, FloatInstallsANewTypeThenTheDefaultBlockThenItsFormatsAndLimits) {
    auto obj = host.var("FlowMax");
    // The host's original type object is kept so the test can check later that TypeFloat never
    // writes to it.
    auto hostsType = host.state("FlowMax").type;
    // TypeFloat creates DDTypeInfo#1 and installs it with putref_Type. It then writes the default
    // block: type code 0, scaling factor Integer 1, "%G" display and edit formats, and arithmetic
    // option 0.
    model::TypeFloat(obj);
    // Written after the default block, so this format replaces the "%G" just set.
    model::DisplayFormat(obj, ".6f");
    model::EditFormat(obj, ".6f");
    // Limits are written at index 0 and keep the variant type lim chose: Long for -100000, Double
    // for 0.5.
    model::MinValue(obj, model::lim(-100000));
    model::MaxValue(obj, model::lim(0.5));
    const std::string t = "DDTypeInfo#1";
    EXPECT_EQ(host.calls(),
              Calls({"new " + t, "FlowMax.putref_Type(" + t + ")"}) + onType("FlowMax", t, "put_TypeCode(0)") +
                  onType("FlowMax", t, "put_ScalingFactor(Integer 1)") +
                  onType("FlowMax", t, "put_DisplayFormat(\"%G\")") + onType("FlowMax", t, "put_EditFormat(\"%G\")") +
                  onType("FlowMax", t, "put_ArithmeticOption(0)") + onType("FlowMax", t, "put_DisplayFormat(\".6f\")") +
                  onType("FlowMax", t, "put_EditFormat(\".6f\")") +
                  onType("FlowMax", t, "put_MinValue(0, Long -100000)") +
                  onType("FlowMax", t, "put_MaxValue(0, Double 0.5)"));
    auto& type = host.state("FlowMax").typeState();
    // No put_Size appears in the float sequence, so the size stays unset.
    EXPECT_FALSE(type.size) << "a FLOAT never gets a size";
    EXPECT_EQ(type.displayFormat, ".6f");
    EXPECT_EQ(type.minValues.at(0).type(), plat::VarType::Long);
    // typeCode is still unset on the old object, which shows every setting went to the newly
    // installed one.
    EXPECT_FALSE(fx::as<fx::TypeInfo>(hostsType).typeCode) << "the host's own type object is left alone";
}

TEST_F(ModelTest, EachFloatComputationInstallsAFreshTypeObject) {
    auto obj = host.var("FlowMax");
    model::TypeFloat(obj);
    auto first = host.state("FlowMax").type;
    // A second TypeFloat creates and installs another object instead of reusing the first, so the
    // variable now holds DDTypeInfo#2.
    model::TypeFloat(obj);
    auto second = host.state("FlowMax").type;
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(fx::as<fx::TypeInfo>(second).id(), "DDTypeInfo#2");
}

TEST_F(ModelTest, IntegerInstallsANewTypeWithSizeBeforeTheDefaultBlock) {
    auto obj = host.var("i");
    // TypeInteger also creates a new type object, writes code 2, and writes the size before the
    // same default block as the float.
    model::TypeInteger(obj, 2);
    const std::string t = "DDTypeInfo#1";
    EXPECT_EQ(host.calls(), Calls({"new " + t, "i.putref_Type(" + t + ")"}) + onType("i", t, "put_TypeCode(2)") +
                                onType("i", t, "put_Size(2)") + onType("i", t, "put_ScalingFactor(Integer 1)") +
                                onType("i", t, "put_DisplayFormat(\"%G\")") + onType("i", t, "put_EditFormat(\"%G\")") +
                                onType("i", t, "put_ArithmeticOption(0)"));
}

TEST_F(ModelTest, UnsignedAndTextTypesUseTheHostsTypeObject) {
    auto u = host.var("u");
    // TypeUnsigned creates no type object; it writes code 3, the size and the default block to the
    // type the host already gave the variable.
    model::TypeUnsigned(u, 2);
    const std::string t = "Type(u)";
    EXPECT_EQ(host.calls(), onType("u", t, "put_TypeCode(3)") + onType("u", t, "put_Size(2)") +
                                onType("u", t, "put_ScalingFactor(Integer 1)") +
                                onType("u", t, "put_DisplayFormat(\"%G\")") + onType("u", t, "put_EditFormat(\"%G\")") +
                                onType("u", t, "put_ArithmeticOption(0)"));
    // Only one type object is alive, the host's own, which shows none was created.
    EXPECT_EQ(host.live("DDTypeInfo"), 1) << "no new type object";

    host.clearTrace();
    auto tag = host.var("tag");
    // TypeText writes only a type code and a size, with no default block, again on the host's type
    // object.
    model::TypeText(tag, TypeCode::PACKED_ASCII, 8);
    EXPECT_EQ(host.calls(), onType("tag", "Type(tag)", "put_TypeCode(8)") + onType("tag", "Type(tag)", "put_Size(8)"));
}

TEST_F(ModelTest, AnEnumerationSetsItsHeadThenEachEntryOnTheTypeObject) {
    auto obj = host.var("response_code");
    // Arguments are size 1 and max value 0, then the entries. Each entry is built as a new
    // DDEnumEntry with value, description and an empty help, and is attached to the type under its
    // value only after that.
    model::TypeEnum(obj, 1, 0, {{0, "Success|fr|Succès|de|Erfolg|kt|seikou"}});
    const std::string t = "Type(response_code)";
    EXPECT_EQ(host.calls(), onType("response_code", t, "put_TypeCode(4)") + onType("response_code", t, "put_Size(1)") +
                                onType("response_code", t, "put_MaxEnumValue(0)") +
                                Calls({"new DDEnumEntry#1", "DDEnumEntry#1.put_Value(0)",
                                       "DDEnumEntry#1.put_Description(\"Success|fr|Succès|de|Erfolg|kt|seikou\")",
                                       "DDEnumEntry#1.put_Help(\"\")"}) +
                                onType("response_code", t, "putref_EnumEntry(0, DDEnumEntry#1)"));
}

TEST_F(ModelTest, EntriesKeepTheirOrderHelpAndAMaxEnumValueBeyondTheLargestEntry) {
    // Entry help is optional; the entries without it are expected to get "".
    static constexpr model::Entry kEntries[] = {{2, "two"}, {0, "zero", "help of zero"}, {9, "nine"}};
    auto obj = host.var("e");
    // Size 2, max 32. The max is written as given even though it exceeds the largest entry value,
    // 9.
    model::TypeEnum(obj, 2, 32, kEntries);
    auto& type = host.state("e").typeState();
    EXPECT_EQ(type.maxEnumValue, 32);
    ASSERT_EQ(type.enumEntries.size(), 3u);
    std::vector<std::int32_t> order;
    // Each stored entry must carry the same value as the key it was attached under.
    for (const auto& [v, e] : type.enumEntries) {
        auto& entry = fx::as<fx::EnumEntry>(e);
        EXPECT_EQ(entry.value, v);
        order.push_back(v);
    }
    // Entries stay in the order passed (2, 0, 9), not sorted by value.
    EXPECT_EQ(order, (std::vector<std::int32_t>{2, 0, 9}));
    EXPECT_EQ(fx::as<fx::EnumEntry>(type.enumEntries[1].second).help, "help of zero");
    EXPECT_EQ(fx::as<fx::EnumEntry>(type.enumEntries[2].second).help, "");

    // Entries that depend on a condition come after the head, added on their own.
    host.clearTrace();
    auto cond = host.var("c");
    // EnumHead writes only code, size and max: three get_Type/put pairs, six calls.
    model::EnumHead(cond, 1, 5);
    model::AddEntries(cond, {{5, "five"}});
    // Six head calls, four to build the entry, and two to attach it (get_Type, putref_EnumEntry).
    EXPECT_EQ(host.calls().size(), 6u + 4u + 2u);
    // Index 5 is the last head call, so the max is written before any entry is added.
    EXPECT_EQ(host.calls()[5], "Type(c).put_MaxEnumValue(5)");
}

TEST_F(ModelTest, ABorrowedEntryReadsTheCarriersEntryRightAfterItsValue) {
    // The carrier variable gets an enumeration entry under value 2 whose text is to be borrowed.
    host.addEnumEntry("flag_assignment", 2, "Burst mode|de|Burst");
    auto obj = host.var("x");
    // The entry is created and given its value first. The carrier is then looked up with kind 0,
    // its type's entry for the same value is fetched and its description copied. Help is written
    // empty, and only then is the entry attached to x's type.
    model::AddBorrowedEntry(k(), obj, 2, "flag_assignment");
    EXPECT_EQ(host.calls(), (Calls{
                                "new DDEnumEntry#1",
                                "DDEnumEntry#1.put_Value(2)",
                                "new DDItemRef#1",
                                "DDItemRef#1.Init(\"flag_assignment\", 0)",
                                "Kernel.LookupVariable(DDItemRef#1)",
                                "flag_assignment.get_AsItem()",
                                "Item(flag_assignment).get_AsVariable()",
                                "flag_assignment.get_Type()",
                                "Type(flag_assignment).get_EnumEntry(2)",
                                "Type(flag_assignment).entry2.get_Description()",
                                "DDEnumEntry#1.put_Description(\"Burst mode|de|Burst\")",
                                "DDEnumEntry#1.put_Help(\"\")",
                                "x.get_Type()",
                                "Type(x).putref_EnumEntry(2, DDEnumEntry#1)",
                            }));
}

TEST_F(ModelTest, EveryBorrowedEntryLooksTheCarrierUpAfresh) {
    host.addEnumEntry("carrier", 1, "one");
    host.addEnumEntry("carrier", 2, "two");
    auto obj = host.var("x");
    model::AddBorrowedEntry(k(), obj, 1, "carrier");
    // The carrier's entry under 2 is given new text between the two calls; the second borrowed
    // entry must pick it up.
    host.addEnumEntry("carrier", 2, "two, changed meanwhile");
    model::AddBorrowedEntry(k(), obj, 2, "carrier");
    int lookups = 0;
    // rfind with position 0 is a starts-with test. Two lookups mean no carrier reference was kept
    // from the first call.
    for (const auto& c : host.calls()) lookups += c.rfind("Kernel.LookupVariable", 0) == 0;
    EXPECT_EQ(lookups, 2);
    auto& type = host.state("x").typeState();
    ASSERT_EQ(type.enumEntries.size(), 2u);
    EXPECT_EQ(fx::as<fx::EnumEntry>(type.enumEntries[1].second).description, "two, changed meanwhile");
}

TEST_F(ModelTest, ABorrowedEntryThatCannotBeFoundRaises) {
    auto obj = host.var("x");
    host.addEnumEntry("carrier", 1, "one");
    // No carrier entry under 4, and no carrier named no_carrier: both raise.
    EXPECT_THROW(model::AddBorrowedEntry(k(), obj, 4, "carrier"), plat::Error) << "no entry under 4";
    EXPECT_THROW(model::AddBorrowedEntry(k(), obj, 1, "no_carrier"), plat::Error) << "unknown carrier";
    // Attaching is the last step of a borrowed entry, so a failed lookup leaves x's type without
    // any entry.
    EXPECT_TRUE(host.state("x").typeState().enumEntries.empty());
}

TEST_F(ModelTest, AnIndexTypeNamesTheArrayAndListsItsElementIndexes) {
    // The array's elements carry the indexes 0, 1 and 3, which differ from their positions 0, 1
    // and 2.
    host.addItemArray("dynamic_variables", {0, 1, 3});
    auto obj = host.var("idx");
    // The trace writes code 6 and size 1, then looks the array up with kind 8 and attaches it to
    // the type. It then attaches a new empty index value list, reads the array back through the
    // type, counts its elements and adds each element's index to the list.
    model::TypeIndex(k(), obj, 1, "dynamic_variables");
    const std::string t = "Type(idx)";
    Calls expected = onType("idx", t, "put_TypeCode(6)") + onType("idx", t, "put_Size(1)") +
                     Calls{"new DDItemRef#1", "DDItemRef#1.Init(\"dynamic_variables\", 8)",
                           "Kernel.LookupItemArray(DDItemRef#1)", "dynamic_variables.get_AsItem()",
                           "Item(dynamic_variables).get_AsItemArray()"} +
                     onType("idx", t, "putref_IndexedItemArray(dynamic_variables)") +
                     Calls{"new DDIndexValueList#1"} + onType("idx", t, "putref_IndexValues(DDIndexValueList#1)") +
                     onType("idx", t, "get_IndexedItemArray()") +
                     Calls{"dynamic_variables.get_Elements()", "Elements(dynamic_variables).Count()"};
    // i is the element's position, used in the Item and element names; index is the value expected
    // to be added to the list.
    int i = 0;
    for (int index : {0, 1, 3}) {
        const std::string n = std::to_string(i++);
        expected = expected + Calls{"Elements(dynamic_variables).Item(" + n + ")",
                                    "Element(dynamic_variables)[" + n + "].get_Index()"} +
                   onType("idx", t, "get_IndexValues()") +
                   Calls{"DDIndexValueList#1.Add(Integer " + std::to_string(index) + ")"};
    }
    EXPECT_EQ(host.calls(), expected);
    auto& values = fx::as<fx::IndexValueList>(host.state("idx").typeState().indexValues).values;
    ASSERT_EQ(values.size(), 3u);
    // The third value is 3, the element's index, not its position 2.
    EXPECT_TRUE(values[2] == Variant::integer(3));
}

TEST_F(ModelTest, AnIndexTypeOverAnEmptyArrayHandsOverAnEmptyList) {
    host.addItemArray("empty", {});
    auto obj = host.var("idx");
    model::TypeIndex(k(), obj, 2, "empty");
    auto& type = host.state("idx").typeState();
    // The index list is created and attached even when there is nothing to put in it.
    ASSERT_TRUE(type.indexValues);
    EXPECT_TRUE(fx::as<fx::IndexValueList>(type.indexValues).values.empty());
    // Count is the last call: with no elements there are no Item or Add calls.
    EXPECT_EQ(host.calls().back(), "Elements(empty).Count()");
}

TEST_F(ModelTest, AnIndexTypeOverAnUnknownArrayRaises) {
    auto obj = host.var("idx");
    // An unknown array name raises during the lookup.
    EXPECT_THROW(model::TypeIndex(k(), obj, 1, "no_array"), plat::Error);
}

// ---------------------------------------------------------------- units and actions

TEST_F(ModelTest, ConstantUnitsFixedOrTakenFromAVariable) {
    auto obj = host.var("x");
    // A fixed unit is one write of the text as given.
    model::ConstantUnit(obj, "m³");
    host.set("UserUnitText", Variant::string("hl"));
    // ConstantUnitFrom looks the variable up, goes through get_AsItem and get_AsVariable, reads
    // its value, and writes that text as the unit.
    model::ConstantUnitFrom(k(), obj, "UserUnitText");
    EXPECT_EQ(host.calls(), (Calls{"x.put_ConstantUnit(\"m³\")", "new DDItemRef#1",
                                   "DDItemRef#1.Init(\"UserUnitText\", 0)", "Kernel.LookupVariable(DDItemRef#1)",
                                   "UserUnitText.get_AsItem()", "Item(UserUnitText).get_AsVariable()",
                                   "UserUnitText.get_Value()", "x.put_ConstantUnit(\"hl\")"}));
}

struct ActionCase {
    // The name of the host call expected to hand the list over.
    const char* member;
    // The helper under test.
    void (*apply)(model::Var&, std::initializer_list<std::string_view>);
    // The fixture Variable member where that list ends up, reached through .* below.
    plat::Ptr<host::IDDItemRefList> fx::Variable::*list;
};

TEST_F(ModelTest, ActionListsAreNewListsOfMethodReferencesAddedAtTheFront) {
    const ActionCase cases[] = {
        {"putref_PreEditActions", &model::PreEditActions, &fx::Variable::preEditActions},
        {"putref_PostEditActions", &model::PostEditActions, &fx::Variable::postEditActions},
        {"putref_PostReadActions", &model::PostReadActions, &fx::Variable::postReadActions},
        {"putref_PostWriteActions", &model::PostWriteActions, &fx::Variable::postWriteActions},
    };
    auto obj = host.var("x");
    // These counters follow the fixture's numbering, which runs across clearTrace. The first case
    // uses list #1 with references #1 and #2, the second uses list #2 with #3 and #4, and so on.
    int list = 0;
    int ref = 0;
    for (const auto& c : cases) {
        host.clearTrace();
        c.apply(obj, {"first_method", "second_method"});
        const std::string l = "DDItemRefList#" + std::to_string(++list);
        const std::string r1 = "DDItemRef#" + std::to_string(++ref);
        const std::string r2 = "DDItemRef#" + std::to_string(++ref);
        // Each helper creates a new list, then creates and Inits each method reference with kind 4
        // and adds it with (1, 0). It hands the list over only after all references are added.
        EXPECT_EQ(host.calls(),
                  (Calls{"new " + l, "new " + r1, r1 + ".Init(\"first_method\", 4)", l + ".Add(" + r1 + ", 1, 0)",
                         "new " + r2, r2 + ".Init(\"second_method\", 4)", l + ".Add(" + r2 + ", 1, 0)",
                         "x." + std::string(c.member) + "(" + l + ")"}))
            << c.member;
        auto& stored = fx::as<fx::ItemRefList>(host.state("x").*c.list);
        // The stored list holds the references in reverse of the order passed, second_method
        // before first_method.
        EXPECT_EQ(stored.describe(), (Calls{"second_method:4", "first_method:4"})) << c.member;
    }
}

TEST_F(ModelTest, TwoComputationsHandOverTwoDifferentLists) {
    auto obj = host.var("x");
    model::PostEditActions(obj, {"sync_SilLock"});
    auto first = host.state("x").postEditActions;
    model::PostEditActions(obj, {"sync_SilLock"});
    auto second = host.state("x").postEditActions;
    // Each call creates its own list object, even when the method names are the same.
    EXPECT_NE(first.get(), second.get());
    // The two lists differ as objects but describe the same references.
    EXPECT_EQ(fx::as<fx::ItemRefList>(first).describe(), fx::as<fx::ItemRefList>(second).describe());
}

TEST_F(ModelTest, NewRefCreatesAndInitialisesAReference) {
    // NewRef only creates and Inits; in the trace COMMAND appears as kind 1. No lookup is made.
    auto ref = model::NewRef("read_pv", ItemKind::COMMAND);
    EXPECT_EQ(host.calls(), (Calls{"new DDItemRef#1", "DDItemRef#1.Init(\"read_pv\", 1)"}));
    EXPECT_EQ(fx::as<fx::ItemRef>(ref).name, "read_pv");
}

// ---------------------------------------------------------------- bit enumerations

namespace OutputKind = host::OutputKind;
namespace StatusClass = host::StatusClass;

// Tables of bit entries are compile-time data.
constexpr model::BitEntry kBits[] = {
    {8, "fixed", model::OutputClasses(model::OutputClass{OutputKind::AnalogOutput, true, false})},
    {64, "changed", model::StatusClasses(StatusClass::MISC, StatusClass::IGNORE_IN_TEMPORARY_MASTER)},
    {128, "", model::NoStatus},
};

TEST_F(ModelTest, BitEnumerationHeadOnTheHostsTypeObject) {
    auto obj = host.var("s");
    // Writes code 5, then size 1 (which is not an argument), then the largest bit value, all on
    // the host's type object.
    model::BitEnumHead(obj, 128);
    const std::string t = "Type(s)";
    EXPECT_EQ(host.calls(), onType("s", t, "put_TypeCode(5)") + onType("s", t, "put_Size(1)") +
                                onType("s", t, "put_MaxBitEnumValue(128)"));
}

TEST_F(ModelTest, ABitEntryWithAnOutputClassIsBuiltInTheFixedOrder) {
    auto obj = host.var("s");
    // Entry 0 of kBits: value 8 with one output class.
    model::AddBitEntry(k(), obj, kBits[0]);
    // The order is: value, description, empty help, and null Actions and FunctionalClass. Next
    // come a new status object and a new output-class list attached through the entry's status.
    // Then each output class is built and added to the list, fetched again through the status, and
    // the entry is attached to the type last.
    EXPECT_EQ(host.calls(), (Calls{
                                "new DDBitEnumEntry#1",
                                "DDBitEnumEntry#1.put_Value(8)",
                                "DDBitEnumEntry#1.put_Description(\"fixed\")",
                                "DDBitEnumEntry#1.put_Help(\"\")",
                                "DDBitEnumEntry#1.putref_Actions(Nothing)",
                                "DDBitEnumEntry#1.putref_FunctionalClass(Nothing)",
                                "new DDBitEnumStatus#1",
                                "DDBitEnumEntry#1.putref_Status(DDBitEnumStatus#1)",
                                "new DDOutputClassList#1",
                                "DDBitEnumEntry#1.get_Status()",
                                "DDBitEnumStatus#1.putref_OutputClasses(DDOutputClassList#1)",
                                "new DDOutputClass#1",
                                "DDOutputClass#1.put_Kind(2)",
                                "DDOutputClass#1.put_Flag(0, -1)",
                                "DDOutputClass#1.put_Flag(1, 0)",
                                "DDBitEnumEntry#1.get_Status()",
                                "DDBitEnumStatus#1.get_OutputClasses()",
                                "DDOutputClassList#1.Add(DDOutputClass#1)",
                                "s.get_Type()",
                                "Type(s).putref_BitEnumEntry(8, DDBitEnumEntry#1)",
                            }));
}

TEST_F(ModelTest, ABitEntryWithStatusClassesSetsThemInOrderThroughTheEntry) {
    auto obj = host.var("s");
    // Entry 1 of kBits: value 64 with two status classes and no output class.
    model::AddBitEntry(k(), obj, kBits[1]);
    const Calls& calls = host.calls();
    ASSERT_GE(calls.size(), 8u);
    // The last six calls: for each status class, in the order given, the status is fetched through
    // the entry and the class written true. Then the entry is attached. MISC appears as 5 and
    // IGNORE_IN_TEMPORARY_MASTER as 15.
    EXPECT_EQ(Calls(calls.end() - 6, calls.end()),
              (Calls{"DDBitEnumEntry#1.get_Status()", "DDBitEnumStatus#1.put_StatusClass(5, -1)",
                     "DDBitEnumEntry#1.get_Status()", "DDBitEnumStatus#1.put_StatusClass(15, -1)", "s.get_Type()",
                     "Type(s).putref_BitEnumEntry(64, DDBitEnumEntry#1)"}));
    auto& entry = fx::as<fx::BitEnumEntry>(host.state("s").typeState().bitEnumEntries.at(0).second);
    auto& status = fx::as<fx::BitEnumStatus>(entry.status);
    // A status with no output classes still receives an empty output-class list.
    ASSERT_TRUE(status.outputClasses) << "every status gets its own, empty, output-class list";
    EXPECT_TRUE(fx::as<fx::OutputClassList>(status.outputClasses).classes.empty());
}

TEST_F(ModelTest, ABitEntryWithoutStatusGetsTheNullObject) {
    auto obj = host.var("s");
    // Entry 2 of kBits has NoStatus and an empty description.
    model::AddBitEntry(k(), obj, kBits[2]);
    // No status object is created at all.
    EXPECT_EQ(host.live("DDBitEnumStatus"), 0);
    // The null status is still written explicitly, third from last, just before the get_Type and
    // putref_BitEnumEntry that attach the entry.
    EXPECT_EQ(host.calls()[host.calls().size() - 3], "DDBitEnumEntry#1.putref_Status(Nothing)");
    auto& entry = fx::as<fx::BitEnumEntry>(host.state("s").typeState().bitEnumEntries.at(0).second);
    // statusSet records that the status was written, as distinct from never being set.
    EXPECT_TRUE(entry.statusSet);
    EXPECT_FALSE(entry.status);
    EXPECT_EQ(entry.description, "");
}

TEST_F(ModelTest, ABorrowedBitTextIsReadBetweenValueAndDescription) {
    host.addEnumEntry("flag_assignment", 1, "Multi-sensor field device");
    host.addEnumEntry("flag_assignment", 2, "EEPROM control");
    auto obj = host.var("device_flags");
    // Size 4, then two borrowed bits reading their texts from flag_assignment entries 1 and 2.
    model::TypeBitEnum(k(), obj, 4, {model::Borrowed(1, "flag_assignment"), model::Borrowed(2, "flag_assignment")});
    const Calls& calls = host.calls();
    // The first six calls are the head (three get_Type/put pairs). Each borrowed bit then takes 17
    // calls.
    const Calls firstEntry(calls.begin() + 6, calls.begin() + 6 + 17);
    EXPECT_EQ(firstEntry, (Calls{
                              "new DDBitEnumEntry#1",
                              "DDBitEnumEntry#1.put_Value(1)",
                              "new DDItemRef#1",
                              "DDItemRef#1.Init(\"flag_assignment\", 0)",
                              "Kernel.LookupVariable(DDItemRef#1)",
                              "flag_assignment.get_AsItem()",
                              "Item(flag_assignment).get_AsVariable()",
                              "flag_assignment.get_Type()",
                              "Type(flag_assignment).get_EnumEntry(1)",
                              "Type(flag_assignment).entry1.get_Description()",
                              "DDBitEnumEntry#1.put_Description(\"Multi-sensor field device\")",
                              "DDBitEnumEntry#1.put_Help(\"\")",
                              "DDBitEnumEntry#1.putref_Actions(Nothing)",
                              "DDBitEnumEntry#1.putref_FunctionalClass(Nothing)",
                              "DDBitEnumEntry#1.putref_Status(Nothing)",
                              "device_flags.get_Type()",
                              "Type(device_flags).putref_BitEnumEntry(1, DDBitEnumEntry#1)",
                          }));
    // 6 + 17 + 17: the second bit repeats the whole carrier lookup instead of reusing the first.
    EXPECT_EQ(calls.size(), 6u + 17u + 17u) << "the second bit makes its own lookup";
    auto& type = host.state("device_flags").typeState();
    EXPECT_EQ(fx::as<fx::BitEnumEntry>(type.bitEnumEntries.at(1).second).description, "EEPROM control");
}

TEST_F(ModelTest, ABorrowedBitTextWithoutCarrierEntryFailsAtThatBitKeepingTheLowerOnes) {
    host.addEnumEntry("flag_assignment", 1, "one");
    auto obj = host.var("device_flags");
    // Bits 1, 2 and 4 are borrowed, but the carrier has only an entry under 1, so the call raises
    // at bit 2.
    EXPECT_THROW(model::TypeBitEnum(k(), obj, 4,
                                    {model::Borrowed(1, "flag_assignment"), model::Borrowed(2, "flag_assignment"),
                                     model::Borrowed(4, "flag_assignment")}),
                 plat::Error);
    auto& type = host.state("device_flags").typeState();
    // Bits are attached one by one as each finishes, so bit 1 stays attached and nothing from the
    // failing bit or later ones appears.
    ASSERT_EQ(type.bitEnumEntries.size(), 1u);
    EXPECT_EQ(type.bitEnumEntries[0].first, 1);
}

TEST_F(ModelTest, AWholeBitEnumeratedVariableFollowsTheFixedGroupOrder) {
    // In the trace checked below, DYNAMIC is written last, as flag 9.
    static constexpr std::int32_t kClasses[] = {host::VariableClass::HART, host::VariableClass::DYNAMIC};
    struct Case {
        const char* what;
        model::BitTexts texts;
        bool handling;
        Calls head;
    };
    // Each head is the texts in the chosen order, then the handling clear and read (when handling
    // is on), then the first get_Class of the class group. HelpOnly writes no label, and handling
    // false leaves out every handling call.
    const std::vector<Case> cases = {
        {"label first", model::BitTexts::LabelThenHelp, true,
         {"s.put_Label(\"L\")", "s.put_Help(\"H\")", "s.put_Handling(0, 0)", "s.put_Handling(1, 0)",
          "s.put_Handling(1, -1)", "s.get_Class()"}},
        {"help first", model::BitTexts::HelpThenLabel, true,
         {"s.put_Help(\"H\")", "s.put_Label(\"L\")", "s.put_Handling(0, 0)", "s.put_Handling(1, 0)",
          "s.put_Handling(1, -1)", "s.get_Class()"}},
        {"help only, no handling", model::BitTexts::HelpOnly, false, {"s.put_Help(\"H\")", "s.get_Class()"}},
    };
    auto obj = host.var("s");
    for (const auto& c : cases) {
        host.clearTrace();
        // Fields in order: text order, label, help, handling, classes, largest bit value 64, and
        // the single bit entry with value 64.
        const model::BitEnumVariable v{c.texts, "L", "H", c.handling, kClasses, 64, std::span(kBits).subspan(1, 1)};
        model::BitEnumVariableAttrs(k(), cm(), obj, v);
        const Calls& calls = host.calls();
        ASSERT_GT(calls.size(), c.head.size()) << c.what;
        EXPECT_EQ(Calls(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(c.head.size())), c.head) << c.what;
        // Classes: 13 clears, then each flag on the set read anew; then the type.
        const auto typeStart = calls.begin() + static_cast<std::ptrdiff_t>(c.head.size()) + 13 + 4;
        EXPECT_EQ(*(typeStart - 1), "Class(s).put_Flag(9, -1)") << c.what;
        EXPECT_EQ(*(typeStart + 1), "Type(s).put_TypeCode(5)") << c.what;
        // The head pairs are code (+0, +1), size (+2, +3) and max (+4, +5), so +5 is the max
        // write.
        EXPECT_EQ(*(typeStart + 5), "Type(s).put_MaxBitEnumValue(64)") << c.what;
        // The bit entry is attached last. Its number is the case position plus one because the
        // fixture's entry counter runs on across cases.
        EXPECT_EQ(calls.back(), "Type(s).putref_BitEnumEntry(64, DDBitEnumEntry#" +
                                    std::to_string(&c - cases.data() + 1) + ")")
            << c.what;
    }
}

// ---------------------------------------------------------------- failures

// Runs `work` once to count its host calls, then once per call with a fault
// injected there: each run must end with that very call's error, making no
// further host call.
void expectEveryFaultPropagates(const std::function<void(fx::FixtureHost&)>& setup,
                                const std::function<void(fx::FixtureHost&)>& work) {
    // Number of host calls the work makes with no injected failure; the failing runs step through
    // 1..total.
    std::size_t total = 0;
    {
        // Each run has its own host, so object numbering and stored state match between the
        // counting run and the failing runs.
        fx::FixtureHost host;
        setup(host);
        // Calls made by setup are cleared so that both the count and the injected failure position
        // refer only to calls made by the work.
        host.clearTrace();
        work(host);
        total = host.calls().size();
    }
    // Without this, work that makes no host call would leave the loop empty and pass without
    // checking anything.
    ASSERT_GT(total, 0u);
    for (std::size_t n = 1; n <= total; ++n) {
        fx::FixtureHost host;
        setup(host);
        host.clearTrace();
        // The nth call after clearTrace fails with E_FAIL.
        host.failAtCall(n);
        try {
            work(host);
            // ADD_FAILURE instead of FAIL lets the remaining failure positions still be tried.
            ADD_FAILURE() << "no error with a fault at call " << n;
        } catch (const plat::Error& e) {
            EXPECT_EQ(e.code(), plat::hr::E_FAIL) << "call " << n;
            // The failing call itself is recorded, so a trace of exactly n calls shows the work
            // stopped right at it and made no further call.
            EXPECT_EQ(host.calls().size(), n) << "work went on after the failing call " << n;
        }
    }
}

TEST(HostFaults, AFailingHostCallEndsTheTypeGroupsWithItsError) {
    // Nothing to set up: the work creates its own variable and covers the float type, a format, a
    // Long limit and an action list.
    expectEveryFaultPropagates([](fx::FixtureHost&) {},
                               [](fx::FixtureHost& h) {
                                   auto obj = h.var("FlowMax");
                                   model::TypeFloat(obj);
                                   model::DisplayFormat(obj, ".6f");
                                   model::MaxValue(obj, model::lim(100000));
                                   model::PostEditActions(obj, {"m"});
                               });
}

TEST(HostFaults, AFailingHostCallEndsConditionsEntriesIndexesAndBitEntries) {
    expectEveryFaultPropagates(
        [](fx::FixtureHost& h) {
            h.set("A", 1);
            h.addEnumEntry("carrier", 1, "one");
            h.addItemArray("arr", {1, 2});
        },
        [](fx::FixtureHost& h) {
            auto obj = h.var("x");
            // Both Or operands are read, so each read's calls are positions where a failure is
            // injected.
            model::ValidityIf(h.kernel(), obj, model::Or(model::Eq("A", 1), model::Eq("A", 2)));
            model::Classes(h.kernel(), h.model(), obj, {host::VariableClass::DEVICE});
            model::HandlingReadWrite(h.kernel(), h.model(), obj);
            model::TypeEnum(obj, 1, 1, {{0, "zero"}});
            model::AddBorrowedEntry(h.kernel(), obj, 1, "carrier");
            auto idx = h.var("idx");
            model::TypeIndex(h.kernel(), idx, 1, "arr");
            auto s = h.var("s");
            // Only the first kBits entry, so the output-class path is among the calls that fail in
            // turn.
            model::TypeBitEnum(h.kernel(), s, 8, std::span(kBits).first(1));
        });
}

TEST_F(ModelTest, SettingsMadeBeforeAFailureStay) {
    auto obj = host.var("x");
    // Every kernel variable lookup fails from here on, while direct writes to the variable still
    // succeed.
    host.failOnCall("Kernel.LookupVariable");
    model::Label(obj, "kept");
    // ValidityIf raises at its read, after writing true.
    EXPECT_THROW(model::ValidityIf(k(), obj, model::Eq("A", 1)), plat::Error);
    EXPECT_EQ(host.state("x").label, "kept");
    // Nothing is rolled back on failure: both the earlier label and the true validity remain.
    EXPECT_EQ(host.state("x").validity, plat::kTrue) << "validity true was set before the read failed";
}

TEST_F(ModelTest, NoReferenceOutlivesAHelperCall) {
    host.set("A", 1);
    host.addEnumEntry("carrier", 1, "one");
    host.addItemArray("arr", {1});
    auto obj = host.var("x");
    model::ValidityIf(k(), obj, model::Eq("A", 1));
    model::AddBorrowedEntry(k(), obj, 1, "carrier");
    model::TypeIndex(k(), obj, 1, "arr");
    // Each helper releases the item references it created before returning.
    EXPECT_EQ(host.live("DDItemRef"), 0);
    // The Item wrappers obtained through get_AsItem are released as well.
    EXPECT_EQ(host.live("Item"), 0);
}

}  // namespace
