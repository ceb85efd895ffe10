// The methods' validity predicates: DeviceWritableCondition and the table editor's
// form of the editor-table test, each with its outcome and its exact, ordered reads.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/access_codes.h"
#include "rules/method_rules.h"
#include "support/fixture_host.h"

namespace {

using plat::Variant;
using Names = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, Variant>>;

// Builds a 16-bit Integer variant; the cast wraps any value outside the int16 range.
Variant integer(int v) { return Variant::integer(static_cast<std::int16_t>(v)); }
// Integer for a value in the int16 range, Long otherwise, so 40000 becomes a Long.
Variant code(std::int32_t v) {
    return v >= -32768 && v <= 32767 ? integer(v) : Variant::long_(v);
}
// Joins two read lists; the left operand is taken by value and extended.
Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Joins two value lists; since expectCase sets them in order, a later entry overrides, as
// open(UnlockCode1) plus SwitchStatus_DIAG 1 gives a closed switch.
Values operator+(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One predicate case: its name, the values laid over the presets, the expected outcome and the
// exact ordered reads.
struct Case {
    std::string name;
    Values values;
    bool expected;
    Names reads;
};
// Lets GoogleTest print the case by its name.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// Runs `test` with every input first at a value no test compares, so that a read
// the case does not expect shows up instead of passing by accident.
template <class Test>
void expectCase(const Case& c, const std::vector<const char*>& inputs, Test test) {
    fx::FixtureHost host;
    for (const char* name : inputs) host.set(name, 77);
    for (const auto& [name, value] : c.values) host.set(name, value);
    host.clearTrace();
    EXPECT_EQ(test(host.kernel()), c.expected);
    EXPECT_EQ(host.reads(), c.reads);
}

// ================================================================ DeviceWritableCondition

const std::vector<const char*> kWritableInputs = {
    "SWLock",         "SwitchStatus_DIAG", "SilLockStatus", "OperatingMode", "ConfigurationType",
    "SilPasswordStart", "SilLock",         "SilModeAllowed", "PollingAddress"};

// The reads of the unlock check when it gets as far as the SIL lock status.
const Names kUnlock = {"SWLock", "SWLock", "SwitchStatus_DIAG", "SilLockStatus"};
// OperatingMode is read twice in modes 0 and 2, and three times in mode 1 and in the unknown modes
// 3 and 77.
const Names kOM2 = {"OperatingMode", "OperatingMode"};
const Names kOM3 = {"OperatingMode", "OperatingMode", "OperatingMode"};
// The full SIL sequence check; SilLockStatus is read a second time after the unlock check.
const Names kSequence = {"SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed", "PollingAddress"};

// Opens the unlock check with the given code, the switch off and the SIL lock status 0.
Values open(std::int32_t swLock) {
    return {{"SWLock", code(swLock)}, {"SwitchStatus_DIAG", integer(0)}, {"SilLockStatus", integer(0)}};
}
// Values under which the SIL sequence counts as running: start code, SilLock 0, SilModeAllowed 1
// and PollingAddress 0.
Values running() {
    return {{"SilPasswordStart", code(rules::SilStartCode())},
            {"SilLock", integer(0)},
            {"SilModeAllowed", integer(1)},
            {"PollingAddress", integer(0)}};
}
Values mode(int operatingMode) { return {{"OperatingMode", integer(operatingMode)}}; }
// Level mode (1) with the given configuration type.
Values level(int configurationType) {
    return {{"OperatingMode", integer(1)}, {"ConfigurationType", integer(configurationType)}};
}

class DeviceWritable : public ::testing::TestWithParam<Case> {};

TEST_P(DeviceWritable, HoldsWhenUnlockedAndNoSilSequenceRunsReadingOnlyWhatItReaches) {
    expectCase(GetParam(), kWritableInputs, rules::DeviceWritableCondition);
}

// False when locked or when a running sequence is found in modes 0 and 2 or in level configuration
// 1; configurations 0 and 2 and unknown modes skip the sequence, and a null start code, SilLock 1,
// SilModeAllowed 0 or a nonzero polling address each make it true.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceWritable,
    ::testing::Values(
        Case{"NoCode", {{"SWLock", integer(0)}}, false, {"SWLock", "SWLock"}},
        Case{"UnsetCode", {{"SWLock", Variant()}}, false, {"SWLock", "SWLock"}},
        Case{"UnlockCode3", open(rules::UnlockCode3()), false, {"SWLock", "SWLock"}},
        Case{"SwitchOn", open(rules::UnlockCode1()) + Values{{"SwitchStatus_DIAG", integer(1)}}, false,
             {"SWLock", "SWLock", "SwitchStatus_DIAG"}},
        Case{"SilLocked", open(rules::UnlockCode1()) + Values{{"SilLockStatus", integer(1)}}, false, kUnlock},
        Case{"UnknownMode", open(rules::UnlockCode1()) + mode(77), true, kUnlock + kOM3},
        Case{"ServiceCodeUnknownMode", open(rules::ServiceCode()) + mode(3), true, kUnlock + kOM3},
        Case{"LevelStandard", open(rules::UnlockCode1()) + running() + level(0), true,
             kUnlock + kOM3 + Names{"ConfigurationType"}},
        Case{"LevelEasyHeight", open(rules::UnlockCode1()) + running() + level(2), true,
             kUnlock + kOM3 + Names{"ConfigurationType"}},
        Case{"LevelEasyPressureRunning", open(rules::UnlockCode1()) + running() + level(1), false,
             kUnlock + kOM3 + Names{"ConfigurationType"} + kSequence},
        Case{"PressureRunning", open(rules::UnlockCode1()) + running() + mode(0), false, kUnlock + kOM2 + kSequence},
        Case{"FlowRunning", open(rules::ServiceCode()) + running() + mode(2), false, kUnlock + kOM2 + kSequence},
        Case{"PressureNoStartCode", open(rules::UnlockCode1()) + mode(0), true,
             kUnlock + kOM2 + Names{"SilPasswordStart"}},
        Case{"PressureStartCodeNull",
             open(rules::UnlockCode1()) + running() + mode(0) + Values{{"SilPasswordStart", Variant::null()}}, true,
             kUnlock + kOM2 + Names{"SilPasswordStart"}},
        Case{"PressureSilLockSet", open(rules::UnlockCode1()) + running() + mode(0) + Values{{"SilLock", integer(1)}},
             true, kUnlock + kOM2 + Names{"SilPasswordStart", "SilLock"}},
        Case{"PressureSilModeNotAllowed",
             open(rules::UnlockCode1()) + running() + mode(0) + Values{{"SilModeAllowed", integer(0)}}, true,
             kUnlock + kOM2 + Names{"SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed"}},
        Case{"PressurePolled", open(rules::UnlockCode1()) + running() + mode(0) + Values{{"PollingAddress", integer(1)}},
             true, kUnlock + kOM2 + kSequence}),
    [](const auto& info) { return info.param.name; });

// ================================================================ EditorTableMethodCondition

const std::vector<const char*> kEditorInputs = {"OperatingMode", "ConfigurationType", "LevelType",
                                                "LinearizationTableSelection"};
// Both the level type and the selection are read twice as pairs, even when the first pair already
// holds, as in the LevelType1 case.
const Names kAllFour = {"OperatingMode", "ConfigurationType", "LevelType", "LinearizationTableSelection",
                        "LevelType", "LinearizationTableSelection"};

// Level mode with configuration type 0, plus the given level type and table selection.
Values standard(int levelType, int selection) {
    return level(0) + Values{{"LevelType", integer(levelType)}, {"LinearizationTableSelection", integer(selection)}};
}

class EditorTableMethod : public ::testing::TestWithParam<Case> {};

TEST_P(EditorTableMethod, TestsEachLevelTypeWithTheSelectionReadingBothPairs) {
    expectCase(GetParam(), kEditorInputs, rules::EditorTableMethodCondition);
}

// True only for level type 1 or 2 with selection 1; once configuration type 0 is reached, all six
// reads happen whatever the outcome.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorTableMethod,
    ::testing::Values(Case{"PressureMode", mode(0), false, {"OperatingMode"}},
                      Case{"EasyPressure", level(1), false, {"OperatingMode", "ConfigurationType"}},
                      Case{"LevelType1", standard(1, 1), true, kAllFour},
                      Case{"LevelType2", standard(2, 1), true, kAllFour},
                      Case{"LinearLevel", standard(0, 1), false, kAllFour},
                      Case{"MeasuredTable", standard(1, 0), false, kAllFour},
                      Case{"SelectionUnset",
                           level(0) + Values{{"LevelType", integer(2)}, {"LinearizationTableSelection", Variant()}},
                           false, kAllFour}),
    [](const auto& info) { return info.param.name; });

}  // namespace
