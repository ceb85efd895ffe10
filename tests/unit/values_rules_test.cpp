// The measured values' shared rules: the linearised-level predicate, the two-code
// write-lock rule, and the constant-unit rules of the dynamic variables, the level
// values and the tank-content values: outcome, constant-unit writes and the
// variables read, in order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/access_codes.h"
#include "rules/values_rules.h"
#include "support/fixture_host.h"

namespace {

using plat::Variant;
using rules::DynamicVariableForm;
using rules::LevelUnitReadOrder;
using Names = std::vector<std::string>;

// A value to set: an integer (Integer within 16 bits, else Long) or any Variant.
struct Value {
    std::string name;
    Variant value;
    // The integer form picks the Variant type by range: 99 or -32768 becomes Integer, while 32768
    // or 40000 becomes Long through the 32-bit cast, so the cases can write plain numbers for
    // every code and lock value.
    Value(std::string n, long long v)
        : name(std::move(n)),
          value(v >= -32768 && v <= 32767 ? Variant::integer(static_cast<std::int16_t>(v))
                                          : Variant::long_(static_cast<std::int32_t>(v))) {}
    // Used for values an integer cannot carry, such as the empty customer text in the tank-content
    // cases.
    Value(std::string n, Variant v) : name(std::move(n)), value(std::move(v)) {}
};
using Values = std::vector<Value>;

// Every input the rules of this area can read starts at a value no test compares,
// so that an unintended read shows in the reads and cannot make a case pass by
// accident; each customer text holds a text that names its variable.
const char* const kInputs[] = {
    "OperatingMode", "ConfigurationType", "LevelType",   "MeasurandLinear", "MeasurandLinearized",
    "MeasurandCombined", "FlowType",      "PercentUnit", "HeightUnit",      "MassUnit",
    "VolumeUnit",    "Pressure1Unit",     "OutUnitEasy", "TemperatureUnit", "FlowUnit",
    "Totalizer1Unit", "Totalizer2Unit",   "PrimaryVariableCode", "SecondaryVariableCode", "SWLock",
    "SwitchStatus",  "SilLockStatus",
};
// These are the customer texts the user-unit branches read. The host gives each one the value
// "cust:" plus its own name, so an expected write like "cust:MassUnitText" proves which text the
// rule chose.
const char* const kTexts[] = {"HeightUnitText", "MassUnitText", "VolumeUnitText", "Pressure1UnitText",
                              "FlowUnitText", "Totalizer1UnitText", "Totalizer2UnitText"};

// A fixture host preloaded with every input of this area, whose reads and rule calls are recorded
// for the tests to compare.
class ValuesHost : public fx::FixtureHost {
public:
    // Defaults come first and each case's values after them, so a case lists only the inputs its
    // path depends on. Every other input the rule reads keeps 99 or its tagged text.
    explicit ValuesHost(const Values& values = {}) {
        for (const char* name : kInputs) set(name, 99);
        for (const char* name : kTexts) set(name, Variant::string(std::string("cust:") + name));
        for (const auto& v : values) set(v.name, v.value);
        // Looking the target up before the trace is cleared keeps that lookup out of the recorded
        // reads.
        target = var("Target");
        // Clearing last means reads() and calls() start with the rule under test, so the expected
        // read lists hold no setup steps.
        clearTrace();
    }
    // The arguments of every call of `member` on the target variable, in order.
    Names targetCalls(std::string_view member) const {
        // A recorded call has the form Target.member(arguments), so for put_Handling the prefix is
        // "Target.put_Handling(".
        const std::string prefix = "Target." + std::string(member) + "(";
        Names out;
        // rfind from position 0 acts as a starts-with test. The substring then drops the prefix
        // and the closing parenthesis, so "Target.put_Handling(1, -1)" gives "1, -1"; calls on
        // other variables or members are skipped, and the order is kept.
        for (const auto& c : calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
        return out;
    }
    // Gives every constant-unit write on the target, each argument still in its quotes.
    Names unitWrites() const { return targetCalls("put_ConstantUnit"); }

    // The variable every rule in these tests receives and writes its handling or unit to.
    model::Var target;
};

// Unit arguments appear in the trace wrapped in double quotes, so expected writes are built the
// same way.
std::string q(std::string_view s) { return "\"" + std::string(s) + "\""; }
// The writes of a unit rule: "" first, then those given.
Names writes(std::initializer_list<std::string_view> more) {
    // Each unit rule first resets the unit to the empty string. So writes({}) means the rule
    // stopped after the reset, and writes({""}) means it also wrote an empty unit, two writes in
    // all.
    Names out{q("")};
    for (auto m : more) out.push_back(q(m));
    return out;
}
// For example, repeat(PC, 3) gives three reads of PrimaryVariableCode.
Names repeat(const std::string& name, int n) { return Names(static_cast<std::size_t>(n), name); }
// Joins read lists in the given order, so shared prefixes such as the mode and configuration reads
// are written once.
Names cat(std::initializer_list<Names> parts) {
    Names out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ================================================================ LinearisedLevelCondition

struct ConditionCase {
    // The case name, used both as the test-name suffix and as its printed form.
    const char* name;
    // Inputs that differ from the 99 defaults.
    Values values;
    // Whether LinearisedLevelCondition should return true.
    bool holds;
    // The exact reads in order, repeats included.
    Names reads;
};
// Lets gtest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

// The condition holds only for OperatingMode 1, ConfigurationType 0 and LevelType 1 or 2. A failed
// mode test stops after one read and a failed configuration test after two. Once both pass,
// LevelType is read twice, once per comparison, even when the first comparison already matches, as
// in PressureLinearised.
const ConditionCase kLinearised[] = {
    {"PressureMode", {{"OperatingMode", 0}}, false, {"OperatingMode"}},
    {"FlowMode", {{"OperatingMode", 2}}, false, {"OperatingMode"}},
    {"EasyPressure", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, false, {"OperatingMode", "ConfigurationType"}},
    {"Linear", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}}, false,
     {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}},
    {"PressureLinearised", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}}, true,
     {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}},
    {"HeightLinearised", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}}, true,
     {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}},
    {"UnknownLevelType", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 3}}, false,
     {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}},
};

class LinearisedLevelConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(LinearisedLevelConditionTest, NestedTestsThenBothLevelTypeComparisons) {
    const ConditionCase& c = GetParam();
    ValuesHost h(c.values);
    // Both the result and the reads are checked, so a rule that returns the right answer from the
    // wrong inputs still fails.
    EXPECT_EQ(rules::LinearisedLevelCondition(h.kernel()), c.holds);
    EXPECT_EQ(h.reads(), c.reads);
}

// The generator names each instance after its case, so the names must stay unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Configurations, LinearisedLevelConditionTest, ::testing::ValuesIn(kLinearised),
                         [](const auto& info) { return std::string(info.param.name); });

// ================================================================ TwoCodeWriteLockRule

struct LockCase {
    const char* name;
    // The value given to SWLock. In these cases only UnlockCode1 and ServiceCode open it;
    // UnlockCode3 and 0 do not.
    long long swLock;
    // Zero leaves the switch open, while 1 and 2 both lock.
    long long switchStatus;
    // Zero leaves the SIL state open, while 1 locks.
    long long silLockStatus;
    // Whether the final read-write handling call is expected.
    bool writable;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

// The codes come from rules functions, so the cases are built here at run time; ValuesIn takes the
// returned vector.
std::vector<LockCase> lockCases() {
    return {
        {"UnlockCode1", rules::UnlockCode1(), 0, 0, true},
        {"ServiceCode", rules::ServiceCode(), 0, 0, true},
        {"UnlockCode3DoesNotOpen", rules::UnlockCode3(), 0, 0, false},
        {"NoCode", 0, 0, 0, false},
        {"SwitchOn", rules::UnlockCode1(), 1, 0, false},
        {"SwitchAnyOtherValueLocks", rules::UnlockCode1(), 2, 0, false},
        {"SilLocked", rules::ServiceCode(), 0, 1, false},
    };
}

class TwoCodeWriteLockRuleTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(TwoCodeWriteLockRuleTest, ReadsAllFourInputsThenSetsReadAndMaybeWrite) {
    const LockCase& c = GetParam();
    // The case's three inputs replace the 99 defaults, and a default of 99 in SwitchStatus would
    // lock. The _DIAG copies are set to 1, so reading them in place of the plain inputs would lock
    // every writable case.
    ValuesHost h({{"SWLock", c.swLock}, {"SwitchStatus", c.switchStatus}, {"SilLockStatus", c.silLockStatus},
                  // The device copies of the lock states must not count.
                  {"SwitchStatus_DIAG", 1}, {"SilLockStatus_DIAG", 1}});
    // Unlike the unit rules, this rule takes the model as well as the kernel.
    rules::TwoCodeWriteLockRule(h.kernel(), h.model(), h.target);
    // The reads are the same in every case, NoCode and SwitchOn included: SWLock twice, then the
    // switch and SIL states. So no test cuts the others short.
    EXPECT_EQ(h.reads(), (Names{"SWLock", "SWLock", "SwitchStatus", "SilLockStatus"}));
    // Every run sets handling to "0, 0", then "1, 0", then "1, -1". A writable state adds "0, -1"
    // as the fourth call.
    Names expected = {"0, 0", "1, 0", "1, -1"};
    if (c.writable) expected.push_back("0, -1");
    EXPECT_EQ(h.targetCalls("put_Handling"), expected);
}

INSTANTIATE_TEST_SUITE_P(LockStates, TwoCodeWriteLockRuleTest, ::testing::ValuesIn(lockCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The access function reports the same decision as a value rather than through put_Handling calls.
TEST(TwoCodeWriteLockRule, IgnoresTheOperatingModeAndTheSilSequence) {
    // The inputs added here are OperatingMode 7 and the SIL sequence with its start code. The
    // result must stay ReadWrite, and none of them may be read.
    ValuesHost h({{"SWLock", rules::UnlockCode1()}, {"SwitchStatus", 0}, {"SilLockStatus", 0}, {"OperatingMode", 7},
                  {"SilModeAllowed_DIAG", 1}, {"SilPasswordStart", rules::SilStartCode()}, {"SilLock", 0},
                  {"PollingAddress", 0}});
    EXPECT_EQ(rules::TwoCodeWriteLockAccess(h.kernel()), model::Access::ReadWrite);
    // The four reads match the rule test exactly, so none of the extra inputs is read.
    EXPECT_EQ(h.reads(), (Names{"SWLock", "SWLock", "SwitchStatus", "SilLockStatus"}));
}

// ================================================================ DynamicVariableUnitRule

struct DynamicCase {
    const char* name;
    // The Primary form reads PrimaryVariableCode and checks no mode. The Guarded form reads
    // SecondaryVariableCode and checks OperatingMode for mode-bound quantities.
    DynamicVariableForm form;
    Values values;
    // The expected unit writes, the reset first.
    Names writes;
    Names reads;  // empty: not checked
};
void PrintTo(const DynamicCase& c, std::ostream* os) { *os << c.name; }

// Short aliases keep the case table readable.
constexpr auto P = DynamicVariableForm::Primary;
constexpr auto G = DynamicVariableForm::Guarded;
// The code variable names; the test passes PC for the primary form and SC for the guarded form.
const std::string PC = "PrimaryVariableCode";
const std::string SC = "SecondaryVariableCode";

// The reads the primary form makes before it reaches the step of `code`.
Names primaryChain(int code) {
    // Code 5 gives 6 reads and code 8 gives 9, while codes 0 to 2 share 3 reads.
    static const int kReadsUpTo[] = {3, 3, 3, 5, 5, 6, 7, 8, 9, 10};
    // Negative codes and codes above 9 take the full count of 10 reads.
    return repeat(PC, code >= 0 && code <= 9 ? kReadsUpTo[code] : 10);
}

// The cases are built once in a function-local static, so the reference handed to ValuesIn stays
// valid for the whole run.
const std::vector<DynamicCase>& dynamicCases() {
    // The guarded form reads its code then OperatingMode, and writes " " when the mode does not
    // fit; the primary form ignores the mode. An unknown code gives " " from the primary form but
    // only the reset from the guarded form. A unit outside its table gives only the reset, and
    // user units write the matching customer text.
    static const std::vector<DynamicCase> cases = {
        // Flow: the primary form guards nothing, the guarded form needs the flow mode.
        {"PrimaryFlowOutsideFlowMode", P,
         {{PC, 5}, {"OperatingMode", 0}, {"FlowType", 0}, {"FlowUnit", 2}},
         writes({"|en|kg/s"}),
         cat({primaryChain(5), {"FlowType", "FlowUnit"}})},
        {"GuardedFlowOutsideFlowMode", G, {{SC, 5}, {"OperatingMode", 0}, {"FlowType", 0}, {"FlowUnit", 2}},
         writes({" "}), {SC, "OperatingMode"}},
        {"GuardedFlowInFlowMode", G, {{SC, 5}, {"OperatingMode", 2}, {"FlowType", 0}, {"FlowUnit", 2}},
         writes({"|en|kg/s"}), {SC, "OperatingMode", "FlowType", "FlowUnit"}},
        // Codes outside 0 to 9.
        {"PrimaryUnknownCode", P, {{PC, 10}}, writes({" "}), primaryChain(10)},
        {"GuardedUnknownCode", G, {{SC, 10}}, writes({}), {SC}},
        // Flow types and the flow units the dynamic variables spell their own way.
        {"FlowTypeOutsideItsList", P, {{PC, 5}, {"FlowType", 4}, {"FlowUnit", 2}}, writes({}),
         cat({primaryChain(5), {"FlowType"}})},
        {"OwnSpellingBblPerMinute", P, {{PC, 5}, {"FlowType", 1}, {"FlowUnit", 33}}, writes({"|en|bbl/m"}), {}},
        {"OwnSpellingUsGallons", P, {{PC, 5}, {"FlowType", 1}, {"FlowUnit", 25}}, writes({"|en|US gal/s"}), {}},
        {"OwnSpellingImperialGallons", P, {{PC, 5}, {"FlowType", 1}, {"FlowUnit", 31}}, writes({"|en|Imp.Gal/h"}),
         {}},
        {"SharedSpellingBblPerSecond", P, {{PC, 5}, {"FlowType", 1}, {"FlowUnit", 32}}, writes({"|en|bbl/s"}), {}},
        {"OwnSpellingPounds", P, {{PC, 5}, {"FlowType", 0}, {"FlowUnit", 11}}, writes({"|en|Ib/s"}), {}},
        {"NormFlow", P, {{PC, 5}, {"FlowType", 2}, {"FlowUnit", 3}}, writes({"|en|Nm³/h"}), {}},
        {"FlowUserUnit", P, {{PC, 5}, {"FlowType", 3}, {"FlowUnit", 0}}, writes({"cust:FlowUnitText"}),
         cat({primaryChain(5), {"FlowType", "FlowUnit", "FlowUnitText"}})},
        // Totalizers.
        {"TotalizerUnknownFlowTypeTakesMass", P, {{PC, 6}, {"FlowType", 4}, {"Totalizer1Unit", 2}},
         writes({"|en|kg"}), cat({primaryChain(6), {"FlowType", "Totalizer1Unit"}})},
        {"Totalizer2StandardUserUnitIsFixed", P, {{PC, 7}, {"FlowType", 3}, {"Totalizer2Unit", 0}},
         writes({"|en|User unit"}), cat({primaryChain(7), {"FlowType", "Totalizer2Unit"}})},
        {"Totalizer1StandardUserUnitIsTheText", P, {{PC, 6}, {"FlowType", 3}, {"Totalizer1Unit", 0}},
         writes({"cust:Totalizer1UnitText"}), {}},
        {"Totalizer2VolumeUserUnitIsTheText", P, {{PC, 7}, {"FlowType", 1}, {"Totalizer2Unit", 0}},
         writes({"cust:Totalizer2UnitText"}), {}},
        {"Totalizer2StandardSymbol", P, {{PC, 7}, {"FlowType", 3}, {"Totalizer2Unit", 4}}, writes({"|en|SCF"}), {}},
        {"Totalizer1VolumeMegaGallons", P, {{PC, 6}, {"FlowType", 1}, {"Totalizer1Unit", 11}}, writes({"|en|Mgal"}),
         {}},
        {"GuardedTotalizerInFlowMode", G, {{SC, 6}, {"OperatingMode", 2}, {"FlowType", 0}, {"Totalizer1Unit", 2}},
         writes({"|en|kg"}), {SC, "OperatingMode", "FlowType", "Totalizer1Unit"}},
        {"GuardedTotalizerOutsideFlowMode", G, {{SC, 7}, {"OperatingMode", 1}}, writes({" "}), {SC, "OperatingMode"}},
        // The level before linearisation.
        {"LevelInEasyConfiguration", P, {{PC, 8}, {"ConfigurationType", 1}}, writes({""}),
         cat({primaryChain(8), {"ConfigurationType", "ConfigurationType", "ConfigurationType"}})},
        {"LevelInUnknownConfiguration", P, {{PC, 8}, {"ConfigurationType", 3}}, writes({" "}),
         cat({primaryChain(8), {"ConfigurationType", "ConfigurationType", "ConfigurationType"}})},
        {"LevelUnknownLevelType", P, {{PC, 8}, {"ConfigurationType", 0}, {"LevelType", 3}}, writes({}),
         cat({primaryChain(8), {"ConfigurationType", "LevelType"}})},
        {"LevelPressureLinearisedIsAPressure", P,
         {{PC, 8}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 2}, {"Pressure1Unit", 1}},
         writes({"|en|mbar"}),
         cat({primaryChain(8), {"ConfigurationType", "LevelType", "MeasurandLinearized", "Pressure1Unit"}})},
        {"LevelLinearisedMeasurandOutsideItsList", P,
         {{PC, 8}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 3}}, writes({" "}), {}},
        {"LevelPercentIsLiteral", P,
         {{PC, 8}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 3}, {"PercentUnit", 1}},
         writes({"|en|%"}), cat({primaryChain(8), {"ConfigurationType", "LevelType", "MeasurandLinear"}})},
        {"LevelLinearMeasurandOutsideItsList", P,
         {{PC, 8}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 9}}, writes({" "}), {}},
        {"LevelLinearMass", P,
         {{PC, 8}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 2}, {"MassUnit", 0}},
         writes({"cust:MassUnitText"}), {}},
        {"LevelCombinedHeight", P,
         {{PC, 8}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 1}, {"HeightUnit", 6}},
         writes({"|en|inch"}), {}},
        {"LevelCombinedPercent", P, {{PC, 8}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 5}},
         writes({"|en|%"}), {}},
        {"GuardedLevelInLevelMode", G,
         {{SC, 8}, {"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0},
          {"HeightUnit", 4}},
         writes({"|en|m"}), {SC, "OperatingMode", "ConfigurationType", "LevelType", "MeasurandLinear", "HeightUnit"}},
        {"GuardedLevelInFlowMode", G, {{SC, 8}, {"OperatingMode", 2}}, writes({" "}), {SC, "OperatingMode"}},
        // The tank content: no configuration test.
        {"TankContentLinearLevel", P, {{PC, 9}, {"LevelType", 0}}, writes({" "}), cat({primaryChain(9), {"LevelType"}})},
        {"TankContentLinearisedPercent", P, {{PC, 9}, {"LevelType", 1}, {"MeasurandLinearized", 2}}, writes({"|en|%"}),
         {}},
        {"TankContentCombinedVolumeAnyConfiguration", P,
         {{PC, 9}, {"ConfigurationType", 7}, {"LevelType", 2}, {"MeasurandCombined", 3}, {"VolumeUnit", 5}},
         writes({"|en|m³"}), cat({primaryChain(9), {"LevelType", "MeasurandCombined", "VolumeUnit"}})},
        {"TankContentCombinedOutsideItsList", P, {{PC, 9}, {"LevelType", 2}, {"MeasurandCombined", 6}}, writes({" "}),
         {}},
        {"GuardedTankContentOutsideLevelMode", G, {{SC, 9}, {"OperatingMode", 0}}, writes({" "}),
         {SC, "OperatingMode"}},
        // Pressure and temperature.
        {"PressureUserUnit", P, {{PC, 0}, {"Pressure1Unit", 0}}, writes({"cust:Pressure1UnitText"}),
         cat({primaryChain(0), {"Pressure1Unit", "Pressure1UnitText"}})},
        {"PressureOutsideTheTable", P, {{PC, 2}, {"Pressure1Unit", 21}}, writes({}), {}},
        {"Temperature", P, {{PC, 3}, {"TemperatureUnit", 0}}, writes({"|en|°C"}),
         cat({primaryChain(3), {"TemperatureUnit"}})},
        {"GuardedTemperatureNeedsNoMode", G, {{SC, 4}, {"TemperatureUnit", 3}}, writes({"|en|R"}),
         {SC, "TemperatureUnit"}},
    };
    return cases;
}

class DynamicVariableUnitRuleTest : public ::testing::TestWithParam<DynamicCase> {};

TEST_P(DynamicVariableUnitRuleTest, WritesTheUnitOfTheMappedDeviceVariable) {
    const DynamicCase& c = GetParam();
    ValuesHost h(c.values);
    // The code variable follows the form, PC for Primary and SC for Guarded, matching the names
    // used in the case values.
    rules::DynamicVariableUnitRule(h.kernel(), h.target, c.form == P ? PC : SC, c.form);
    EXPECT_EQ(h.unitWrites(), c.writes);
    // Cases with an empty read list check only the writes, as in the spelling-only cases.
    if (!c.reads.empty()) {
        EXPECT_EQ(h.reads(), c.reads);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, DynamicVariableUnitRuleTest, ::testing::ValuesIn(dynamicCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DynamicVariableUnitRule, GuardedFormMatchesThePrimaryFormInTheQuantitysMode) {
    // For codes 0 to 9 the guarded form gives the primary form's unit when the
    // operating mode is the one its guard asks for.
    for (int code = 0; code <= 9; ++code) {
        // Codes 5 to 7 (flow and the two totalizers) need flow mode 2. The other codes get level
        // mode 1, which the guarded level codes 8 and 9 need.
        const int mode = code >= 5 && code <= 7 ? 2 : 1;
        // One state serves every code: ConfigurationType 0 with LevelType 2 leads the level codes
        // to MeasurandCombined, and FlowType 1 picks one flow-unit family for codes 5 to 7.
        const Values state = {{"OperatingMode", mode}, {"ConfigurationType", 0}, {"LevelType", 2},
                              {"MeasurandCombined", 0}, {"FlowType", 1}, {"FlowUnit", 29}, {"Totalizer1Unit", 3},
                              {"Totalizer2Unit", 10}, {"Pressure1Unit", 9}, {"TemperatureUnit", 1},
                              {"HeightUnit", 2}, {"VolumeUnit", 8}};
        // One fixture host at a time.
        auto unitOf = [&state, code](const std::string& codeVariable, DynamicVariableForm form) {
            // A new host per call starts from the same state, so the two forms cannot see each
            // other's writes or trace.
            ValuesHost h(state);
            // Only the code variable of the form under test gets the loop's code; the other code
            // variable stays at 99.
            h.set(codeVariable, code);
            rules::DynamicVariableUnitRule(h.kernel(), h.target, codeVariable, form);
            return h.unitWrites();
        };
        const Names primary = unitOf(PC, P);
        // Streaming the code shows which code failed.
        EXPECT_EQ(unitOf(SC, G), primary) << "code " << code;
        // A second write after the reset shows the primary form produced a unit, so the equality
        // above cannot pass with both forms writing only the reset.
        EXPECT_EQ(primary.size(), 2u) << "code " << code;
    }
}

// ================================================================ LevelUnitRule

struct LevelUnitCase {
    // The case name.
    const char* name;
    // Inputs that differ from the 99 defaults.
    Values values;
    // The unit writes every read order must produce.
    Names writes;
};
void PrintTo(const LevelUnitCase& c, std::ostream* os) { *os << c.name; }

// Prepends OperatingMode 1 and ConfigurationType 0, the pair under which LinearisedLevelCondition
// goes on to test the level type; the case supplies the rest.
Values standard(Values more) {
    Values v = {{"OperatingMode", 1}, {"ConfigurationType", 0}};
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

// There are no read lists here because the three read orders read differently; readOrderCases
// checks those. Pressure mode writes "". An unknown configuration such as 7 and an unknown level
// type both fall back to the easy output unit. An unknown measurand is taken as height, and a unit
// outside its table leaves only the reset.
const std::vector<LevelUnitCase>& levelUnitCases() {
    static const std::vector<LevelUnitCase> cases = {
        {"PressureMode", {{"OperatingMode", 0}, {"OutUnitEasy", 0}}, writes({""})},
        {"EasyPressure", {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"OutUnitEasy", 20}}, writes({"|en|%"})},
        {"UnknownConfiguration", {{"OperatingMode", 1}, {"ConfigurationType", 7}, {"OutUnitEasy", 0}},
         writes({"|en|cm"})},
        {"EasyOutputOutsideItsTable", {{"OperatingMode", 1}, {"ConfigurationType", 2}, {"OutUnitEasy", 24}},
         writes({})},
        {"LinearHeightUserUnit", standard({{"LevelType", 0}, {"MeasurandLinear", 0}, {"HeightUnit", 0}}),
         writes({"cust:HeightUnitText"})},
        {"LinearUnknownMeasurandIsHeight", standard({{"LevelType", 0}, {"MeasurandLinear", 9}, {"HeightUnit", 4}}),
         writes({"|en|m"})},
        {"LinearVolumeUserUnit", standard({{"LevelType", 0}, {"MeasurandLinear", 1}, {"VolumeUnit", 0}}),
         writes({"cust:VolumeUnitText"})},
        {"LinearMass", standard({{"LevelType", 0}, {"MeasurandLinear", 2}, {"MassUnit", 2}}), writes({"|en|kg"})},
        {"LinearPercent", standard({{"LevelType", 0}, {"MeasurandLinear", 3}, {"PercentUnit", 0}}), writes({"|en|%"})},
        {"LinearPercentOtherCode", standard({{"LevelType", 0}, {"MeasurandLinear", 3}, {"PercentUnit", 1}}),
         writes({})},
        {"CombinedHeightAndMassIsHeight", standard({{"LevelType", 2}, {"MeasurandCombined", 1}, {"MassUnit", 2},
                                                    {"HeightUnit", 4}}),
         writes({"|en|m"})},
        {"CombinedPercentOfHeight", standard({{"LevelType", 2}, {"MeasurandCombined", 4}, {"PercentUnit", 0}}),
         writes({"|en|%"})},
        {"CombinedPercentOfHeightAndVolume",
         standard({{"LevelType", 2}, {"MeasurandCombined", 3}, {"PercentUnit", 0}, {"HeightUnit", 1}}),
         writes({"|en|%"})},
        {"CombinedPercentOfHeightAndPercent",
         standard({{"LevelType", 2}, {"MeasurandCombined", 5}, {"PercentUnit", 0}, {"HeightUnit", 1}}),
         writes({"|en|%"})},
        {"CombinedHeightAndPercentIsHeight",
         standard({{"LevelType", 2}, {"MeasurandCombined", 2}, {"PercentUnit", 0}, {"HeightUnit", 2}}),
         writes({"|en|cm"})},
        {"CombinedHeightOutsideItsTable", standard({{"LevelType", 2}, {"MeasurandCombined", 0}, {"HeightUnit", 7}}),
         writes({})},
        {"CombinedUnknownMeasurandIsHeight", standard({{"LevelType", 2}, {"MeasurandCombined", 6}, {"HeightUnit", 1}}),
         writes({"|en|mm"})},
        {"PressureLinearised", standard({{"LevelType", 1}, {"Pressure1Unit", 2}}), writes({"|en|bar"})},
        {"PressureLinearisedUserUnit", standard({{"LevelType", 1}, {"Pressure1Unit", 0}}),
         writes({"cust:Pressure1UnitText"})},
        {"UnknownLevelTypeIsEasyOutput", standard({{"LevelType", 5}, {"OutUnitEasy", 23}}), writes({"|en|bbl"})},
    };
    return cases;
}

class LevelUnitRuleTest : public ::testing::TestWithParam<LevelUnitCase> {};

TEST_P(LevelUnitRuleTest, EveryReadOrderGivesTheSameUnit) {
    const LevelUnitCase& c = GetParam();
    // All three read orders must produce the same unit writes.
    for (auto order : {LevelUnitReadOrder::Standard, LevelUnitReadOrder::ConfigurationEachStep,
                       LevelUnitReadOrder::LevelTypeOnlyForPressure}) {
        // A fresh host per order, because the previous run leaves its writes in the trace.
        ValuesHost h(c.values);
        rules::LevelUnitRule(h.kernel(), h.target, order);
        // On failure the order is printed as its integer.
        EXPECT_EQ(h.unitWrites(), c.writes) << "read order " << static_cast<int>(order);
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, LevelUnitRuleTest, ::testing::ValuesIn(levelUnitCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadOrderCase {
    const char* name;
    // The read order passed to LevelUnitRule.
    LevelUnitReadOrder order;
    Values values;
    // The exact reads in order.
    Names reads;
};
void PrintTo(const ReadOrderCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ReadOrderCase>& readOrderCases() {
    static const Names om = {"OperatingMode"};
    static const Names omCt = {"OperatingMode", "ConfigurationType"};
    // The pair ConfigurationType then LevelType, which ConfigurationEachStep reads at each step.
    static const Names pair = {"ConfigurationType", "LevelType"};
    // Each order reaches the same branch by a different read sequence. On the pressure-linearised
    // path Standard reads LevelType twice and then the pair once, 7 reads with Pressure1Unit.
    // ConfigurationEachStep reads the pair three times, 9 reads. LevelTypeOnlyForPressure reads
    // LevelType three times and never rereads ConfigurationType, 6 reads.
    static const std::vector<ReadOrderCase> cases = {
        {"OutsideLevelModeReadsTheModeOnly", LevelUnitReadOrder::Standard, {{"OperatingMode", 2}}, om},
        {"EasyReadsNoLevelType", LevelUnitReadOrder::ConfigurationEachStep,
         {{"OperatingMode", 1}, {"ConfigurationType", 1}}, cat({omCt, {"OutUnitEasy"}})},
        {"StandardLinear", LevelUnitReadOrder::Standard, standard({{"LevelType", 0}, {"MeasurandLinear", 1}}),
         cat({omCt, {"LevelType", "MeasurandLinear", "VolumeUnit"}})},
        {"StandardCombined", LevelUnitReadOrder::Standard, standard({{"LevelType", 2}, {"MeasurandCombined", 3}}),
         cat({omCt, {"LevelType", "LevelType", "MeasurandCombined", "PercentUnit"}})},
        {"StandardLongestPath", LevelUnitReadOrder::Standard, standard({{"LevelType", 1}, {"Pressure1Unit", 5}}),
         cat({omCt, {"LevelType", "LevelType"}, pair, {"Pressure1Unit"}})},
        {"StandardUnknownLevelType", LevelUnitReadOrder::Standard, standard({{"LevelType", 4}}),
         cat({omCt, {"LevelType", "LevelType"}, pair, {"OutUnitEasy"}})},
        {"EachStepLinear", LevelUnitReadOrder::ConfigurationEachStep,
         standard({{"LevelType", 0}, {"MeasurandLinear", 0}}), cat({omCt, pair, {"MeasurandLinear", "HeightUnit"}})},
        {"EachStepLongestPath", LevelUnitReadOrder::ConfigurationEachStep,
         standard({{"LevelType", 1}, {"Pressure1Unit", 5}}), cat({omCt, pair, pair, pair, {"Pressure1Unit"}})},
        {"EachStepUnknownLevelType", LevelUnitReadOrder::ConfigurationEachStep, standard({{"LevelType", 4}}),
         cat({omCt, pair, pair, pair, {"OutUnitEasy"}})},
        {"LevelTypeOnlyLongestPath", LevelUnitReadOrder::LevelTypeOnlyForPressure,
         standard({{"LevelType", 1}, {"Pressure1Unit", 5}}),
         cat({omCt, {"LevelType", "LevelType", "LevelType", "Pressure1Unit"}})},
    };
    return cases;
}

class LevelUnitReadOrderTest : public ::testing::TestWithParam<ReadOrderCase> {};

TEST_P(LevelUnitReadOrderTest, ReadsOnlyWhatEachTestReaches) {
    const ReadOrderCase& c = GetParam();
    ValuesHost h(c.values);
    rules::LevelUnitRule(h.kernel(), h.target, c.order);
    // Only the reads are checked; LevelUnitRuleTest covers the units.
    EXPECT_EQ(h.reads(), c.reads);
}

INSTANTIATE_TEST_SUITE_P(Orders, LevelUnitReadOrderTest, ::testing::ValuesIn(readOrderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelUnitRule, AFailedSelectorLookupEndsTheRuleWithTheEmptyUnit) {
    ValuesHost h(standard({{"LevelType", 0}, {"MeasurandLinear", 0}}));
    // Removing HeightUnit makes the lookup on the linear height path fail.
    h.forget("HeightUnit");
    // The two-argument call uses the default read order, and the failure leaves the rule as
    // plat::Error.
    EXPECT_THROW(rules::LevelUnitRule(h.kernel(), h.target), plat::Error);
    // The reset write comes before the failing lookup, so the target's unit is left as the empty
    // string.
    EXPECT_EQ(h.state("Target").constantUnit, "");
}

// ================================================================ TankContentUnitRule

struct TankCase {
    // The case name.
    const char* name;
    // Inputs that differ from the 99 defaults.
    Values values;
    // The expected unit writes, the reset first.
    Names writes;
    // The exact reads in order; an empty list skips the check.
    Names reads;
};
void PrintTo(const TankCase& c, std::ostream* os) { *os << c.name; }

const std::vector<TankCase>& tankCases() {
    static const Names omCt = {"OperatingMode", "ConfigurationType"};
    // Configurations without tank content (pressure mode, easy configuration, linear level, a
    // measurand outside its list) write "" after the reset. A known measurand whose unit code is
    // outside its table, such as VolumeUnit 12 or MassUnit 7, stops after the reset. LevelType is
    // read once on the linearised path and twice on the linear and combined paths, and an empty
    // customer text is written as it is.
    static const std::vector<TankCase> cases = {
        {"PressureMode", {{"OperatingMode", 0}}, writes({""}), {"OperatingMode"}},
        {"EasyConfiguration", {{"OperatingMode", 1}, {"ConfigurationType", 2}}, writes({""}), omCt},
        {"LinearLevelHasNoTankContent", standard({{"LevelType", 0}}), writes({""}),
         cat({omCt, {"LevelType", "LevelType"}})},
        {"LinearisedVolume", standard({{"LevelType", 1}, {"MeasurandLinearized", 0}, {"VolumeUnit", 5}}),
         writes({"|en|m³"}), cat({omCt, {"LevelType", "MeasurandLinearized", "VolumeUnit"}})},
        {"LinearisedMassUserUnit", standard({{"LevelType", 1}, {"MeasurandLinearized", 1}, {"MassUnit", 0}}),
         writes({"cust:MassUnitText"}), cat({omCt, {"LevelType", "MeasurandLinearized", "MassUnit", "MassUnitText"}})},
        {"LinearisedPercent", standard({{"LevelType", 1}, {"MeasurandLinearized", 2}, {"PercentUnit", 0}}),
         writes({"|en|%"}), {}},
        {"LinearisedMeasurandOutsideItsList", standard({{"LevelType", 1}, {"MeasurandLinearized", 3}}), writes({""}),
         cat({omCt, {"LevelType", "MeasurandLinearized"}})},
        {"CombinedMass", standard({{"LevelType", 2}, {"MeasurandCombined", 4}, {"MassUnit", 2}}), writes({"|en|kg"}),
         cat({omCt, {"LevelType", "LevelType", "MeasurandCombined", "MassUnit"}})},
        {"CombinedVolumeEmptyCustomerText",
         standard({{"LevelType", 2}, {"MeasurandCombined", 3}, {"VolumeUnit", 0}, {"VolumeUnitText", Variant::string("")}}),
         writes({""}), cat({omCt, {"LevelType", "LevelType", "MeasurandCombined", "VolumeUnit", "VolumeUnitText"}})},
        {"CombinedPercent", standard({{"LevelType", 2}, {"MeasurandCombined", 5}, {"PercentUnit", 0}}),
         writes({"|en|%"}), {}},
        {"CombinedPercentOtherCode", standard({{"LevelType", 2}, {"MeasurandCombined", 2}, {"PercentUnit", 1}}),
         writes({}), {}},
        {"CombinedMeasurandOutsideItsList", standard({{"LevelType", 2}, {"MeasurandCombined", 6}}), writes({""}), {}},
        {"VolumeOutsideItsTable", standard({{"LevelType", 1}, {"MeasurandLinearized", 0}, {"VolumeUnit", 12}}),
         writes({}), {}},
        {"MassOutsideItsTable", standard({{"LevelType", 2}, {"MeasurandCombined", 1}, {"MassUnit", 7}}), writes({}),
         {}},
    };
    return cases;
}

class TankContentUnitRuleTest : public ::testing::TestWithParam<TankCase> {};

TEST_P(TankContentUnitRuleTest, WritesTheTankContentUnitOfTheConfiguration) {
    const TankCase& c = GetParam();
    ValuesHost h(c.values);
    // Unlike LevelUnitRule, this rule takes no read order.
    rules::TankContentUnitRule(h.kernel(), h.target);
    EXPECT_EQ(h.unitWrites(), c.writes);
    // Cases with an empty read list check only the writes.
    if (!c.reads.empty()) {
        EXPECT_EQ(h.reads(), c.reads);
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, TankContentUnitRuleTest, ::testing::ValuesIn(tankCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
