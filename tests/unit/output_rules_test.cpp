// The pressure-mode predicate and the handling rules of the operating mode, the
// current trim and the polling address: outcome, the flags as the host receives
// them, and the exact, ordered reads of every path.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/access_codes.h"
#include "rules/output_rules.h"
#include "support/fixture_host.h"

namespace {

using model::Access;
using Names = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, long long>>;

// Joins name lists in order into one expected trace. For example, cat({kLocks, kTwoCodes}) gives
// SilLockStatus_DIAG, SwitchStatus_DIAG, SWLock, SWLock.
Names cat(std::initializer_list<Names> parts) {
    Names out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The calls a handling group makes on the variable: both flags cleared (WRITE,
// then READ), then READ, then WRITE, as far as the outcome grants.
Names handlingCalls(Access a) {
    Names out{"Target.put_Handling(0, 0)", "Target.put_Handling(1, 0)"};
    // Read and ReadWrite both add the READ grant, so the expected calls nest: None gives two
    // calls, Read gives three, and ReadWrite gives four with the WRITE grant last.
    if (a != Access::None) out.push_back("Target.put_Handling(1, -1)");
    if (a == Access::ReadWrite) out.push_back("Target.put_Handling(0, -1)");
    return out;
}

// A device open for writing in every respect the three rules look at: no lock
// input set, unlock code 1 entered, current simulation on, no SIL sequence
// started, pressure mode. Each case changes what it tests.
class RulesHost : public fx::FixtureHost {
public:
    // The defaults are set first and the case's values after them, so a case names only the inputs
    // it changes.
    explicit RulesHost(const Values& values) {
        set("SilLockStatus_DIAG", 0);
        set("SwitchStatus_DIAG", 0);
        set("SilLockStatus", 0);
        set("SWLock", rules::UnlockCode1());
        set("SimulationMode", 5);
        set("OperatingMode", 0);
        set("ConfigurationType", 0);
        set("SilModeAllowed_DIAG", 0);
        set("SilModeAllowed", 0);
        set("SilPasswordStart", 0);
        set("SilLock", 1);
        set("PollingAddress", 0);
        for (const auto& [name, value] : values) set(name, value);
        // Fetched before clearTrace, so whatever looking up the variable records stays out of the
        // trace the case checks.
        target = var("Target");
        // From here on the trace holds only what the rule under test does.
        clearTrace();
    }
    // Keeps only the put_Handling calls on Target, in call order. rfind at position 0 is a prefix
    // test, so every other call the host records is ignored.
    Names handling() const {
        Names out;
        for (const auto& c : calls())
            if (c.rfind("Target.put_Handling(", 0) == 0) out.push_back(c);
        return out;
    }
    model::Var target;
};

// One row of a decision table. what is also the test instance's name, so it must hold only
// letters, digits and underscores. reads is the exact, ordered list of variables the rule must
// read.
struct RuleCase {
    const char* what;
    Values values;
    Access access;
    Names reads;
};
// Lets googletest print a failing case by its name instead of its raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

using Rule = void (*)(const model::Kernel&, const model::Model&, model::Var&);

// Each case gets a fresh host, so nothing read or set by an earlier case leaks in. Both
// comparisons are of whole ordered lists, so an extra, missing or reordered read fails.
void checkRule(Rule rule, const RuleCase& c) {
    RulesHost h(c.values);
    rule(h.kernel(), h.model(), h.target);
    EXPECT_EQ(h.handling(), handlingCalls(c.access));
    EXPECT_EQ(h.reads(), c.reads);
}

const Names kLocks{"SilLockStatus_DIAG", "SwitchStatus_DIAG"};
// The rules in this file read SWLock twice in a row before going on.
const Names kTwoCodes{"SWLock", "SWLock"};
// The _DIAG SIL inputs, in the order the operating-mode rule reads them.
const Names kSilDiag{"SilModeAllowed_DIAG", "SilPasswordStart", "SilLock", "PollingAddress"};

// ================================================================ OperatingModeWriteLockRule

class OperatingModeWriteLockRuleTest : public ::testing::TestWithParam<RuleCase> {};
TEST_P(OperatingModeWriteLockRuleTest, GrantsAndReadsAsTheDeviceRequires) {
    checkRule(rules::OperatingModeWriteLockRule, GetParam());
}

// Traced through these rows: either lock input set ends the rule after two reads with Read.
// Otherwise SWLock is read twice, and only unlock code 1 or the service code goes on to
// SilModeAllowed_DIAG. At 0 that grants ReadWrite. At 1 the rule reads the start code, SilLock and
// PollingAddress, and only a running sequence on polling address 0 takes WRITE away, so address 5
// keeps ReadWrite.
const RuleCase kOperatingModeCases[] = {
    {"SilLockLocked", {{"SilLockStatus_DIAG", 1}}, Access::Read, kLocks},
    {"SwitchOn", {{"SwitchStatus_DIAG", 1}}, Access::Read, kLocks},
    {"NoCode", {{"SWLock", 0}}, Access::Read, cat({kLocks, kTwoCodes})},
    {"UnlockCode3DoesNotOpen", {{"SWLock", rules::UnlockCode3()}}, Access::Read, cat({kLocks, kTwoCodes})},
    {"UnlockCode1", {}, Access::ReadWrite, cat({kLocks, kTwoCodes, {"SilModeAllowed_DIAG"}})},
    {"ServiceCode", {{"SWLock", rules::ServiceCode()}}, Access::ReadWrite,
     cat({kLocks, kTwoCodes, {"SilModeAllowed_DIAG"}})},
    {"SilSequenceRunning",
     {{"SilModeAllowed_DIAG", 1}, {"SilPasswordStart", rules::SilStartCode()}, {"SilLock", 0}},
     Access::Read, cat({kLocks, kTwoCodes, kSilDiag})},
    {"SilSequenceOnOtherAddress",
     {{"SilModeAllowed_DIAG", 1}, {"SilPasswordStart", rules::SilStartCode()}, {"SilLock", 0}, {"PollingAddress", 5}},
     Access::ReadWrite, cat({kLocks, kTwoCodes, kSilDiag})},
    {"SilStartCodeNotEntered", {{"SilModeAllowed_DIAG", 1}}, Access::ReadWrite,
     cat({kLocks, kTwoCodes, {"SilModeAllowed_DIAG", "SilPasswordStart"}})},
    // The rule never looks at the operating mode, not even an unknown one.
    {"UnknownOperatingModeChangesNothing", {{"OperatingMode", 3}}, Access::ReadWrite,
     cat({kLocks, kTwoCodes, {"SilModeAllowed_DIAG"}})},
    {"LevelEasyPressureChangesNothing", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, Access::ReadWrite,
     cat({kLocks, kTwoCodes, {"SilModeAllowed_DIAG"}})},
};
// The case's what becomes the instance name googletest shows.
INSTANTIATE_TEST_SUITE_P(Cases, OperatingModeWriteLockRuleTest, ::testing::ValuesIn(kOperatingModeCases),
                         [](const auto& info) { return std::string(info.param.what); });

// ================================================================ CurrentTrimWriteLockRule

class CurrentTrimWriteLockRuleTest : public ::testing::TestWithParam<RuleCase> {};
TEST_P(CurrentTrimWriteLockRuleTest, GrantsAndReadsAsTheDeviceRequires) {
    checkRule(rules::CurrentTrimWriteLockRule, GetParam());
}

// This rule reads SWLock first and stops there without a code. It then reads SwitchStatus_DIAG,
// then SimulationMode, where only 5 counts as current simulation and 2 does not. Last comes the
// plain SilLockStatus, not its _DIAG copy.
const RuleCase kCurrentTrimCases[] = {
    {"NoCodeReadsOnlySWLockTwice", {{"SWLock", 0}}, Access::Read, kTwoCodes},
    {"UnlockCode3DoesNotOpen", {{"SWLock", rules::UnlockCode3()}}, Access::Read, kTwoCodes},
    {"SwitchOn", {{"SwitchStatus_DIAG", 1}}, Access::Read, cat({kTwoCodes, {"SwitchStatus_DIAG"}})},
    {"NoCurrentSimulation", {{"SimulationMode", 0}}, Access::Read,
     cat({kTwoCodes, {"SwitchStatus_DIAG", "SimulationMode"}})},
    {"FlowSimulationIsNotCurrentSimulation", {{"SimulationMode", 2}}, Access::Read,
     cat({kTwoCodes, {"SwitchStatus_DIAG", "SimulationMode"}})},
    {"SilLocked", {{"SilLockStatus", 1}}, Access::Read,
     cat({kTwoCodes, {"SwitchStatus_DIAG", "SimulationMode", "SilLockStatus"}})},
    {"UnlockCode1AndCurrentSimulation", {}, Access::ReadWrite,
     cat({kTwoCodes, {"SwitchStatus_DIAG", "SimulationMode", "SilLockStatus"}})},
    {"ServiceCodeAndCurrentSimulation", {{"SWLock", rules::ServiceCode()}}, Access::ReadWrite,
     cat({kTwoCodes, {"SwitchStatus_DIAG", "SimulationMode", "SilLockStatus"}})},
    // Neither the operating mode nor the _DIAG lock status nor a SIL sequence counts.
    {"UnknownOperatingModeAndSilInputsChangeNothing",
     {{"OperatingMode", 3}, {"SilLockStatus_DIAG", 1}, {"SilModeAllowed_DIAG", 1},
      {"SilPasswordStart", rules::SilStartCode()}, {"SilLock", 0}},
     Access::ReadWrite, cat({kTwoCodes, {"SwitchStatus_DIAG", "SimulationMode", "SilLockStatus"}})},
};
INSTANTIATE_TEST_SUITE_P(Cases, CurrentTrimWriteLockRuleTest, ::testing::ValuesIn(kCurrentTrimCases),
                         [](const auto& info) { return std::string(info.param.what); });

// ================================================================ PollingAddressWriteLockRule

class PollingAddressWriteLockRuleTest : public ::testing::TestWithParam<RuleCase> {};
TEST_P(PollingAddressWriteLockRuleTest, GrantsAndReadsAsTheDeviceRequires) {
    checkRule(rules::PollingAddressWriteLockRule, GetParam());
}

// The four reads that every polling-address case past the code and switch checks begins with.
const Names kUnlock{"SWLock", "SWLock", "SwitchStatus_DIAG", "SilLockStatus"};
// Inputs of a pending SIL sequence under their plain names, not the _DIAG copies.
const Values kSilPending{{"SilPasswordStart", rules::SilStartCode()}, {"SilLock", 0}, {"SilModeAllowed", 1}};
// In this rule the SIL reads include SilLockStatus a second time, after SilLock.
const Names kSilPlain{"SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed"};

// Takes base by value and appends more after it, so RulesHost sets the added values later.
// with(kSilPending, {{"SilModeAllowed", 0}}) therefore ends with SilModeAllowed at 0.
Values with(Values base, const Values& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// Operating mode 3 is the only row that grants neither flag. Mode 1 also reads ConfigurationType
// and goes on to the SIL test only for configuration 1; modes 0 and 2 go to it directly. Read
// results only when the start code is entered, SilLock is 0 and SilModeAllowed is 1.
const RuleCase kPollingAddressCases[] = {
    {"NoCode", {{"SWLock", 0}}, Access::Read, kTwoCodes},
    {"UnlockCode3DoesNotOpen", {{"SWLock", rules::UnlockCode3()}}, Access::Read, kTwoCodes},
    {"SwitchOn", {{"SwitchStatus_DIAG", 1}}, Access::Read, cat({kTwoCodes, {"SwitchStatus_DIAG"}})},
    {"SilLocked", {{"SilLockStatus", 1}}, Access::Read, kUnlock},
    {"UnknownOperatingModeGivesNeitherFlag", {{"OperatingMode", 3}}, Access::None,
     cat({kUnlock, {"OperatingMode"}})},
    {"LevelStandardSkipsTheSilTest", with(kSilPending, {{"OperatingMode", 1}, {"ConfigurationType", 0}}),
     Access::ReadWrite, cat({kUnlock, {"OperatingMode", "ConfigurationType"}})},
    {"LevelEasyHeightSkipsTheSilTest", with(kSilPending, {{"OperatingMode", 1}, {"ConfigurationType", 2}}),
     Access::ReadWrite, cat({kUnlock, {"OperatingMode", "ConfigurationType"}})},
    {"LevelEasyPressureWithSilPending", with(kSilPending, {{"OperatingMode", 1}, {"ConfigurationType", 1}}),
     Access::Read, cat({kUnlock, {"OperatingMode", "ConfigurationType"}, kSilPlain})},
    {"PressureModeWithSilPending", kSilPending, Access::Read, cat({kUnlock, {"OperatingMode"}, kSilPlain})},
    {"FlowModeWithSilPending", with(kSilPending, {{"OperatingMode", 2}}), Access::Read,
     cat({kUnlock, {"OperatingMode"}, kSilPlain})},
    {"SilModeNotAllowed", with(kSilPending, {{"SilModeAllowed", 0}}), Access::ReadWrite,
     cat({kUnlock, {"OperatingMode"}, kSilPlain})},
    {"SilLockCommandUnlock", with(kSilPending, {{"SilLock", 1}}), Access::ReadWrite,
     cat({kUnlock, {"OperatingMode", "SilPasswordStart", "SilLock"}})},
    {"NoSilStartCode", {{"SWLock", rules::ServiceCode()}}, Access::ReadWrite,
     cat({kUnlock, {"OperatingMode", "SilPasswordStart"}})},
    // The _DIAG copies and the polling address itself play no part here.
    {"DiagCopiesAndAddressIgnored",
     with(kSilPending, {{"SilModeAllowed", 0}, {"SilModeAllowed_DIAG", 1}, {"PollingAddress", 7}}), Access::ReadWrite,
     cat({kUnlock, {"OperatingMode"}, kSilPlain})},
};
INSTANTIATE_TEST_SUITE_P(Cases, PollingAddressWriteLockRuleTest, ::testing::ValuesIn(kPollingAddressCases),
                         [](const auto& info) { return std::string(info.param.what); });

// ================================================================ PressureModeCondition

TEST(PressureModeCondition, HoldsInThePressureModeAloneWithOneRead) {
    // Each pair is an operating mode and whether the predicate must hold. Only 0 holds; -1 shows
    // that a negative value is not taken as pressure mode.
    const std::pair<long long, bool> cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {-1, false}};
    for (const auto& [mode, expected] : cases) {
        // Tags any failure with the mode being tried.
        SCOPED_TRACE(mode);
        // A fresh host per mode, so the single expected read belongs to this call alone.
        RulesHost h({{"OperatingMode", mode}});
        EXPECT_EQ(rules::PressureModeCondition(h.kernel()), expected);
        EXPECT_EQ(h.reads(), Names{"OperatingMode"});
    }
}

// ================================================================ failures

TEST(OutputRules, AnInputTheHostCannotSupplyEndsTheRuleWithTheHostsError) {
    // SimulationMode is removed. With the defaults, the rule gets past SWLock and
    // SwitchStatus_DIAG and then fails at the first input the host cannot supply.
    RulesHost h({});
    h.forget("SimulationMode");
    // The host's error reaches the caller as plat::Error rather than being turned into an outcome.
    EXPECT_THROW(rules::CurrentTrimWriteLockRule(h.kernel(), h.model(), h.target), plat::Error);
    // The flags were cleared before the failing read, and nothing was granted.
    EXPECT_EQ(h.handling(), handlingCalls(Access::None));
}

}  // namespace
