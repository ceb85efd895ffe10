// The linearisation table's shared definitions: the editor-table condition, the
// edit-mode enumeration and the column write-lock rule, each with its outcome and
// its exact, ordered reads.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/access_codes.h"
#include "rules/linearisation_rules.h"
#include "support/fixture_host.h"

namespace {

using model::Access;
using plat::Variant;
using Names = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, Variant>>;

// Builds a 16-bit Integer variant; the cast wraps any value outside the int16 range.
Variant integer(int v) { return Variant::integer(static_cast<std::int16_t>(v)); }

// Returns the full text of every call on the named object, in call order, matched by the object
// name followed by a dot at the start of the call.
Names callsOn(const fx::FixtureHost& host, const std::string& object) {
    Names out;
    for (const auto& c : host.calls())
        if (c.rfind(object + ".", 0) == 0) out.push_back(c);
    return out;
}

// ================================================================ EditorTableCondition

struct EditorCase {
    // One editor-table case: its name, the values laid over the presets, the expected outcome and
    // the exact ordered reads.
    std::string name;
    Values values;
    bool expected;
    Names reads;
};

// Lets GoogleTest print the case by its name.
std::ostream& operator<<(std::ostream& os, const EditorCase& c) { return os << c.name; }

// LevelType is read twice before the selection, so a case that reaches the selection makes five
// reads.
const Names kAllFour = {"OperatingMode", "ConfigurationType", "LevelType", "LevelType", "LinearizationTableSelection"};

// Inputs of the level mode (1) with configuration type 0, plus the given level type and table
// selection.
Values standard(int levelType, int selection) {
    return {{"OperatingMode", integer(1)},
            {"ConfigurationType", integer(0)},
            {"LevelType", integer(levelType)},
            {"LinearizationTableSelection", integer(selection)}};
}

class EditorTable : public ::testing::TestWithParam<EditorCase> {};

TEST_P(EditorTable, HoldsOnlyForTheEditorTableOfALinearisedStandardLevelReadingOnlyWhatItReaches) {
    const EditorCase& c = GetParam();
    fx::FixtureHost host;
    // Every input starts at a value no test compares, so a read the case does not
    // expect shows up instead of passing by accident.
    for (const char* name : {"OperatingMode", "ConfigurationType", "LevelType", "LinearizationTableSelection"})
        host.set(name, 77);
    // The case values are set after the presets, so they overwrite them.
    for (const auto& [name, value] : c.values) host.set(name, value);
    host.clearTrace();

    EXPECT_EQ(rules::EditorTableCondition(host.kernel()), c.expected);
    EXPECT_EQ(host.reads(), c.reads);
}

// The condition holds only for operating mode 1, configuration 0, level type 1 or 2 and selection
// 1; a level type of 0 or 3 ends the reads after the second LevelType read, and an empty selection
// variant gives false.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorTable,
    ::testing::Values(
        EditorCase{"PressureMode", {{"OperatingMode", integer(0)}}, false, {"OperatingMode"}},
        EditorCase{"FlowMode", {{"OperatingMode", integer(2)}}, false, {"OperatingMode"}},
        EditorCase{"EasyPressure",
                   {{"OperatingMode", integer(1)}, {"ConfigurationType", integer(1)}},
                   false,
                   {"OperatingMode", "ConfigurationType"}},
        EditorCase{"LinearLevel", standard(0, 1), false, {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}},
        EditorCase{"LevelTypeOutOfRange", standard(3, 1), false,
                   {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}},
        EditorCase{"PressureLinearisedEditor", standard(1, 1), true, kAllFour},
        EditorCase{"HeightLinearisedEditor", standard(2, 1), true, kAllFour},
        EditorCase{"MeasuredTable", standard(1, 0), false, kAllFour},
        EditorCase{"SelectionOutOfRange", standard(2, 2), false, kAllFour},
        EditorCase{"SelectionUnset",
                   {{"OperatingMode", integer(1)}, {"ConfigurationType", integer(0)}, {"LevelType", integer(2)},
                    {"LinearizationTableSelection", Variant()}},
                   false, kAllFour}),
    [](const auto& info) { return info.param.name; });

// ================================================================ LinearisationEditModeTable

TEST(LinearisationEditMode, FillsTheHeldTypeWithItsTwoModesInOrder) {
    fx::FixtureHost host;
    // The variable is created before the trace is cleared, so only the enumeration's own calls
    // remain.
    model::Var obj = host.var("LinMode");
    host.clearTrace();

    rules::LinearisationEditModeEnumeration(obj);

    // No new type object: the enumeration is set on the one the host holds.
    for (const auto& c : host.calls()) EXPECT_EQ(c.find("new DDTypeInfo"), std::string::npos) << c;
    // Exactly five calls on the type in this order: code, size and highest enum value, then the
    // two entries by index.
    EXPECT_EQ(callsOn(host, "Type(LinMode)"),
              (Names{"Type(LinMode).put_TypeCode(4)", "Type(LinMode).put_Size(1)", "Type(LinMode).put_MaxEnumValue(1)",
                     "Type(LinMode).putref_EnumEntry(0, DDEnumEntry#1)",
                     "Type(LinMode).putref_EnumEntry(1, DDEnumEntry#2)"}));
    // Each stored entry pairs its index with the entry object, which fx::as turns back into an
    // EnumEntry.
    const auto& entries = host.state("LinMode").typeState().enumEntries;
    ASSERT_EQ(entries.size(), 2u);
    const auto& manual = fx::as<fx::EnumEntry>(entries[0].second);
    const auto& semi = fx::as<fx::EnumEntry>(entries[1].second);
    EXPECT_EQ(manual.value, 0);
    EXPECT_EQ(manual.description, "|en|Manual|de|Manuell|fr|Manuel|it|Manuale");
    EXPECT_EQ(manual.help, "");
    EXPECT_EQ(semi.value, 1);
    EXPECT_EQ(semi.description, "|en|Semiautomatic|de|Halbautomatisch|fr|Semi-automatique|it|Semiautomatica");
    EXPECT_EQ(semi.help, "");
    // Filling the enumeration reads no variable.
    EXPECT_TRUE(host.reads().empty());
}

// ================================================================ LinAxisWriteLockRule

struct AxisCase {
    // The values set on SWLock and SilLockStatus, which may be an empty variant, and the access
    // the rule must grant.
    std::string name;
    Variant swLock;
    Variant silLockStatus;
    Access expected;
};

std::ostream& operator<<(std::ostream& os, const AxisCase& c) { return os << c.name; }

// Gives Integer for a value in the int16 range and Long otherwise, so 40000 becomes a Long and 300
// an Integer.
Variant code(std::int32_t v) {
    return v >= -32768 && v <= 32767 ? integer(v) : Variant::long_(v);
}

std::vector<AxisCase> axisCases() {
    // ReadWrite only for UnlockCode1 or the service code with SilLockStatus 0 or unset; any other
    // code, or SilLockStatus 1, leaves read-only.
    return {
        {"UnlockCode1Open", code(rules::UnlockCode1()), integer(0), Access::ReadWrite},
        {"ServiceCodeOpen", code(rules::ServiceCode()), integer(0), Access::ReadWrite},
        // Unlock code 3 opens the standard rule, not this one.
        {"UnlockCode3", code(rules::UnlockCode3()), integer(0), Access::Read},
        // The service code cut to 16 bits is another number.
        {"ServiceCodeTruncated", integer(static_cast<std::int16_t>(rules::ServiceCode())), integer(0), Access::Read},
        {"NoCode", integer(0), integer(0), Access::Read},
        {"SwLockUnset", Variant(), integer(0), Access::Read},
        {"UnlockCode1SilLocked", code(rules::UnlockCode1()), integer(1), Access::Read},
        {"ServiceCodeSilLocked", code(rules::ServiceCode()), integer(1), Access::Read},
        {"SilStatusUnsetCountsAsUnlocked", code(rules::UnlockCode1()), Variant(), Access::ReadWrite},
    };
}

class LinAxisRule : public ::testing::TestWithParam<AxisCase> {};

TEST_P(LinAxisRule, GrantsWriteForUnlockCode1OrTheServiceCodeWithTheSilLockOpen) {
    const AxisCase& c = GetParam();
    fx::FixtureHost host;
    host.set("SWLock", c.swLock);
    host.set("SilLockStatus", c.silLockStatus);
    // Inputs of the standard rule that this one ignores: set so that they would
    // lock it, and they must not be read.
    host.set("SilLockStatus_DIAG", 1);
    host.set("SwitchStatus_DIAG", 1);
    model::Var obj = host.var("LinTypeX_00");
    host.clearTrace();

    rules::LinAxisWriteLockRule(host.kernel(), host.model(), obj);

    // All three reads every time, in this order.
    EXPECT_EQ(host.reads(), (Names{"SWLock", "SWLock", "SilLockStatus"}));
    // Both flags cleared, READ set, and WRITE set last only when the case expects ReadWrite.
    Names handling{"LinTypeX_00.put_Handling(0, 0)", "LinTypeX_00.put_Handling(1, 0)",
                   "LinTypeX_00.put_Handling(1, -1)"};
    if (c.expected == Access::ReadWrite) handling.push_back("LinTypeX_00.put_Handling(0, -1)");
    Names made;
    // Only the handling calls are compared; other calls on the object are ignored.
    for (const auto& call : callsOn(host, "LinTypeX_00"))
        if (call.find("put_Handling") != std::string::npos) made.push_back(call);
    EXPECT_EQ(made, handling);

    // The trace is cleared again so the access function runs on a clean trace, and it must agree
    // with the handling the rule set.
    host.clearTrace();
    EXPECT_EQ(rules::LinAxisWriteLockAccess(host.kernel()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinAxisRule, ::testing::ValuesIn(axisCases()),
                         [](const auto& info) { return info.param.name; });

TEST(LinAxisRuleFailure, AFailingReadEndsTheRuleAfterTheFlagsWereCleared) {
    fx::FixtureHost host;
    host.set("SWLock", code(rules::UnlockCode1()));
    model::Var obj = host.var("LinTypeY_00");
    // With SilLockStatus removed from the host, the rule's third read fails.
    host.forget("SilLockStatus");
    host.clearTrace();

    EXPECT_THROW(rules::LinAxisWriteLockRule(host.kernel(), host.model(), obj), plat::Error);
    // Both flags were cleared and none was granted.
    EXPECT_EQ(host.state("LinTypeY_00").handling.at(host::HandlingFlag::READ), plat::kFalse);
    EXPECT_EQ(host.state("LinTypeY_00").handling.at(host::HandlingFlag::WRITE), plat::kFalse);
}

}  // namespace
