// The level setup's shared rules: the narrow unlock predicate, the quick-setup
// predicates, the write-lock rules of the configuration selector and of the
// quick-setup pressure points, and the density limits: outcome, flags and limits
// as the host receives them, and the variables read, in order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/access_codes.h"
#include "rules/level_rules.h"
#include "support/fixture_host.h"

namespace {

using plat::Variant;
using Names = std::vector<std::string>;

// One integer input for LevelHost to set under the given variable name.
struct Value {
    std::string name;
    long long value;
};
using Values = std::vector<Value>;

// Every input the rules read starts at a value no test compares; each case sets
// its own.
const char* const kInputs[] = {"SWLock",  "SwitchStatus_DIAG", "SilLockStatus",  "SilLockStatus_DIAG",
                               "OperatingMode", "ConfigurationType", "is_SilPasswordStart", "SilLock",
                               "SilModeAllowed", "LevelAdjustModeEasy", "VirtualLevelUnitDensity"};

// Fixture host for the level rules: it presets every input, lays the case's values over them,
// creates the Target variable and clears the trace, so reads() and calls() show only what the rule
// under test does.
class LevelHost : public fx::FixtureHost {
public:
    explicit LevelHost(const Values& values = {}) {
        // The presets come first so that a case value for the same name overwrites them.
        for (const char* name : kInputs) set(name, 99);
        for (const auto& v : values) set(v.name, v.value);
        // Target is created before the trace is cleared, so its creation does not appear among the
        // rule's calls.
        target = var("Target");
        clearTrace();
    }
    // Returns the argument text of each call to the named member of Target, in call order;
    // "Target.put_Handling(1, -1)" gives "1, -1" by cutting off the prefix and the closing
    // parenthesis.
    Names targetCalls(std::string_view member) const {
        const std::string prefix = "Target." + std::string(member) + "(";
        Names out;
        for (const auto& c : calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
        return out;
    }
    // The type object's calls, in order ("put_MaxValue(0, Integer 15)", ...).
    Names typeCalls() const {
        // Keeps everything after this prefix, so a call on Target's type object is returned as
        // "put_MaxValue(0, Integer 15)".
        const std::string prefix = "Type(Target).";
        Names out;
        for (const auto& c : calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
        return out;
    }

    // The variable handed to the write-lock and density rules, whose handling and type calls the
    // tests inspect.
    model::Var target;
};

// The handling calls of a rule: both flags cleared, then READ, then WRITE where
// granted.
Names handling(bool writable) {
    // Each string is the flag, then the value: flags 0 and 1 are cleared with 0, flag 1 is set
    // with -1, and flag 0 is set with -1 only when write is granted.
    Names out = {"0, 0", "1, 0", "1, -1"};
    if (writable) out.push_back("0, -1");
    return out;
}

// ================================================================ BasicUnlockCondition

struct UnlockCase {
    const char* name;
    Values values;
    bool holds;
    Names reads;
};
// Names the case in GoogleTest output by its case name.
void PrintTo(const UnlockCase& c, std::ostream* os) { *os << c.name; }

// Reads of a rule that stops after the code check; SWLock is read twice in every case shown,
// whether or not the code matches.
const Names kCodeReads = {"SWLock", "SWLock"};
// Reads of a rule that gets past the code and the switch, ending with the device's SIL lock
// status.
const Names kAllUnlockReads = {"SWLock", "SWLock", "SwitchStatus_DIAG", "SilLockStatus"};

// The reads end where the outcome is decided: after the two SWLock reads for a code that does not
// open, and after SwitchStatus_DIAG when the switch is on.
std::vector<UnlockCase> unlockCases() {
    return {
        {"UnlockCode1", {{"SWLock", rules::UnlockCode1()}, {"SwitchStatus_DIAG", 0}, {"SilLockStatus", 0}}, true,
         kAllUnlockReads},
        {"ServiceCode", {{"SWLock", rules::ServiceCode()}, {"SwitchStatus_DIAG", 0}, {"SilLockStatus", 0}}, true,
         kAllUnlockReads},
        {"UnlockCode3DoesNotOpen", {{"SWLock", rules::UnlockCode3()}, {"SwitchStatus_DIAG", 0}, {"SilLockStatus", 0}},
         false, kCodeReads},
        {"SwitchOn", {{"SWLock", rules::UnlockCode1()}, {"SwitchStatus_DIAG", 1}, {"SilLockStatus", 0}}, false,
         {"SWLock", "SWLock", "SwitchStatus_DIAG"}},
        {"SilLocked", {{"SWLock", rules::UnlockCode1()}, {"SwitchStatus_DIAG", 0}, {"SilLockStatus", 1}}, false,
         kAllUnlockReads},
        // The SIL lock status read is the device variable, not its _DIAG copy.
        {"OnlyTheDiagCopyLocked",
         {{"SWLock", rules::UnlockCode1()}, {"SwitchStatus_DIAG", 0}, {"SilLockStatus", 0}, {"SilLockStatus_DIAG", 1}},
         true, kAllUnlockReads},
    };
}

class BasicUnlockConditionTest : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(BasicUnlockConditionTest, CodesThenSwitchThenSilLock) {
    const UnlockCase& c = GetParam();
    // The host starts from the case's values with an empty trace.
    LevelHost h(c.values);
    EXPECT_EQ(rules::BasicUnlockCondition(h.kernel()), c.holds);
    EXPECT_EQ(h.reads(), c.reads);
}

// The name lambda makes each case's name the test's suffix, so the name must be a valid GoogleTest
// identifier.
INSTANTIATE_TEST_SUITE_P(LockStates, BasicUnlockConditionTest, ::testing::ValuesIn(unlockCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ================================================================ quick-setup predicates

struct EasyCase {
    // The operating mode and configuration type set on the host; pressure and height are the
    // expected outcomes of the two predicates.
    int operatingMode;
    int configurationType;
    bool pressure;
    bool height;
    // Whether ConfigurationType is read after OperatingMode.
    bool readsConfiguration;
};

TEST(EasyPredicates, ReadTheConfigurationOnlyInTheLevelMode) {
    // Only operating mode 1 reads the configuration; within it, the pressure predicate holds only
    // for type 1 and the height predicate only for type 2, while types 0 and 3 give neither.
    const EasyCase cases[] = {
        {0, 1, false, false, false}, {2, 2, false, false, false}, {5, 1, false, false, false},
        {1, 0, false, false, true},  {1, 1, true, false, true},   {1, 2, false, true, true},
        {1, 3, false, false, true},
    };
    for (const auto& c : cases) {
        const Names expectedReads =
            c.readsConfiguration ? Names{"OperatingMode", "ConfigurationType"} : Names{"OperatingMode"};
        {
            LevelHost h({{"OperatingMode", c.operatingMode}, {"ConfigurationType", c.configurationType}});
            EXPECT_EQ(rules::EasyPressureCondition(h.kernel()), c.pressure) << c.operatingMode << "/" << c.configurationType;
            EXPECT_EQ(h.reads(), expectedReads);
        }
        {
            LevelHost h({{"OperatingMode", c.operatingMode}, {"ConfigurationType", c.configurationType}});
            EXPECT_EQ(rules::EasyHeightCondition(h.kernel()), c.height) << c.operatingMode << "/" << c.configurationType;
            EXPECT_EQ(h.reads(), expectedReads);
        }
    }
}

// ================================================================ ConfigurationTypeWriteLockRule

struct HandlingCase {
    // One write-lock case: the host values, whether WRITE must be granted, and the exact ordered
    // reads.
    const char* name;
    Values values;
    bool writable;
    Names reads;
};
// Names the case in GoogleTest output by its case name.
void PrintTo(const HandlingCase& c, std::ostream* os) { *os << c.name; }

// Values that open the unlock predicate with UnlockCode1, followed by the extra values; because
// LevelHost sets them in order, a later entry for the same name wins.
Values open(Values more) {
    Values v = {{"SWLock", rules::UnlockCode1()}, {"SwitchStatus_DIAG", 0}, {"SilLockStatus", 0}};
    v.insert(v.end(), more.begin(), more.end());
    return v;
}
// The full unlock reads, followed by the reads particular to one rule.
Names afterUnlock(Names more) {
    Names out = kAllUnlockReads;
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

std::vector<HandlingCase> configurationTypeCases() {
    // The value of is_SilPasswordStart that counts as the start of a SIL sequence.
    const long long sil = rules::SilStartCode();
    // Locked cases stop after the code reads; with the start code set, SilLock 1 still grants
    // write, while SilLock 0 rereads SilLockStatus and then SilModeAllowed, where 1 withholds
    // write and 0 grants it.
    return {
        {"Locked", {{"SWLock", 0}}, false, kCodeReads},
        {"UnlockCode3", {{"SWLock", rules::UnlockCode3()}, {"SwitchStatus_DIAG", 0}, {"SilLockStatus", 0}}, false,
         kCodeReads},
        {"NoSilStart", open({{"is_SilPasswordStart", 0}}), true, afterUnlock({"is_SilPasswordStart"})},
        {"SilStartButUnlockCommand", open({{"is_SilPasswordStart", sil}, {"SilLock", 1}}), true,
         afterUnlock({"is_SilPasswordStart", "SilLock"})},
        {"SilConfirmationPending",
         open({{"is_SilPasswordStart", sil}, {"SilLock", 0}, {"SilModeAllowed", 1}}), false,
         afterUnlock({"is_SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed"})},
        {"SilModeNotAllowed", open({{"is_SilPasswordStart", sil}, {"SilLock", 0}, {"SilModeAllowed", 0}}), true,
         afterUnlock({"is_SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed"})},
        // Independent of the operating mode: READ is always set.
        {"UnknownOperatingMode", open({{"OperatingMode", 7}, {"is_SilPasswordStart", 0}}), true,
         afterUnlock({"is_SilPasswordStart"})},
    };
}

class ConfigurationTypeWriteLockRuleTest : public ::testing::TestWithParam<HandlingCase> {};

TEST_P(ConfigurationTypeWriteLockRuleTest, ReadsInOrderAndSetsTheOutcome) {
    const HandlingCase& c = GetParam();
    LevelHost h(c.values);
    rules::ConfigurationTypeWriteLockRule(h.kernel(), h.model(), h.target);
    // The handling calls on Target show both the clearing of the flags and the outcome.
    EXPECT_EQ(h.targetCalls("put_Handling"), handling(c.writable));
    EXPECT_EQ(h.reads(), c.reads);
}

INSTANTIATE_TEST_SUITE_P(LockStates, ConfigurationTypeWriteLockRuleTest,
                         ::testing::ValuesIn(configurationTypeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ================================================================ EasyPressureWriteLockRule

std::vector<HandlingCase> easyPressureCases() {
    // Write is granted only when the unlock predicate holds and LevelAdjustModeEasy is 1; a wrong
    // code or a closed switch ends the reads before LevelAdjustModeEasy.
    return {
        {"LockedReadsNoFurther", {{"SWLock", rules::UnlockCode3()}, {"LevelAdjustModeEasy", 1}}, false, kCodeReads},
        {"SwitchOn", {{"SWLock", rules::ServiceCode()}, {"SwitchStatus_DIAG", 1}, {"LevelAdjustModeEasy", 1}}, false,
         {"SWLock", "SWLock", "SwitchStatus_DIAG"}},
        {"OpenWetAdjustment", open({{"LevelAdjustModeEasy", 0}}), false, afterUnlock({"LevelAdjustModeEasy"})},
        {"OpenDryAdjustment", open({{"LevelAdjustModeEasy", 1}}), true, afterUnlock({"LevelAdjustModeEasy"})},
        // The _DIAG lock copy and the operating mode play no part.
        {"OpenDryWithDiagLockAndUnknownMode",
         open({{"LevelAdjustModeEasy", 1}, {"SilLockStatus_DIAG", 1}, {"OperatingMode", 9}}), true,
         afterUnlock({"LevelAdjustModeEasy"})},
    };
}

class EasyPressureWriteLockRuleTest : public ::testing::TestWithParam<HandlingCase> {};

TEST_P(EasyPressureWriteLockRuleTest, ReadsInOrderAndSetsTheOutcome) {
    const HandlingCase& c = GetParam();
    LevelHost h(c.values);
    rules::EasyPressureWriteLockRule(h.kernel(), h.model(), h.target);
    EXPECT_EQ(h.targetCalls("put_Handling"), handling(c.writable));
    EXPECT_EQ(h.reads(), c.reads);
}

INSTANTIATE_TEST_SUITE_P(LockStates, EasyPressureWriteLockRuleTest, ::testing::ValuesIn(easyPressureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ================================================================ DensityLimitRule

struct DensityCase {
    // The density unit code and the expected limits in the host's printed form, the variant kind
    // first and then the number.
    long long unit;
    std::string max;
    std::string min;
};

TEST(DensityLimitRule, FifteenGramsPerCubicCentimetreInTheSelectedUnitMaximumFirst) {
    // Codes 0 and 2 give Integer 15; codes 1, 7 and -1 give Integer 15000; codes 3 and 4 give
    // Double values; each minimum is the negated maximum.
    const DensityCase cases[] = {
        {0, "Integer 15", "Integer -15"},         {1, "Integer 15000", "Integer -15000"},
        {2, "Integer 15", "Integer -15"},         {3, "Double 0.542", "Double -0.542"},
        {4, "Double 936.419", "Double -936.419"}, {7, "Integer 15000", "Integer -15000"},
        {-1, "Integer 15000", "Integer -15000"},
    };
    for (const auto& c : cases) {
        LevelHost h({{"OperatingMode", 1}, {"VirtualLevelUnitDensity", c.unit}});
        rules::DensityLimitRule(h.kernel(), h.target);
        // Exactly two type calls, the maximum before the minimum, both with first argument 0.
        EXPECT_EQ(h.typeCalls(), (Names{"put_MaxValue(0, " + c.max + ")", "put_MinValue(0, " + c.min + ")"}))
            << "unit " << c.unit;
        // OperatingMode is read once, then the density unit twice.
        EXPECT_EQ(h.reads(), (Names{"OperatingMode", "VirtualLevelUnitDensity", "VirtualLevelUnitDensity"}));
    }
}

TEST(DensityLimitRule, SetsNoLimitOutsideTheLevelMode) {
    // Only operating mode 1 sets limits; in the others the rule reads OperatingMode and makes no
    // call on the type.
    for (long long mode : {0, 2, 3}) {
        LevelHost h({{"OperatingMode", mode}, {"VirtualLevelUnitDensity", 3}});
        rules::DensityLimitRule(h.kernel(), h.target);
        EXPECT_TRUE(h.typeCalls().empty()) << "mode " << mode;
        EXPECT_EQ(h.reads(), Names{"OperatingMode"});
    }
}

}  // namespace
