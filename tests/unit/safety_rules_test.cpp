// The rules and tables of the safety area: the SIL confirmation condition with the
// exact, ordered reads of each path, the handling rules of the SIL start-code entry
// and of the reset-code entries over every locking state, the data-memory
// condition, and the shape of the diagnostic code list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "rules/access_codes.h"
#include "rules/safety_rules.h"
#include "support/fixture_host.h"

namespace {

using model::Access;
using Names = std::vector<std::string>;
using Values = std::map<std::string, long long>;

// Takes the left operand by value, so the shared name lists stay unchanged when expected read
// sequences are built from them.
Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Returns a copy of base in which each name in changes is added or overwritten.
Values with(Values base, const Values& changes) {
    for (const auto& [name, v] : changes) base[name] = v;
    return base;
}

// Replaces every character that is not a letter or digit with '_' so the text is a valid gtest
// parameter name. The appended index keeps two cases that map to the same text distinct. The cast
// to unsigned char keeps isalnum defined for non-ASCII bytes.
std::string testName(const std::string& what, std::size_t index) {
    std::string name;
    for (char ch : what) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name + "_" + std::to_string(index);
}

// ================================================================ SilConfirmationCondition

const Names kHead = {"SilLock", "SilLockStatus", "SilPasswordStart"};
// Read in this order after the head, and the chain stops at the first one that is not 1.
const Names kCommon = {"SilOperatingMode",        "SilDigitsTestAck",          "SilCurrentOutput",
                       "SilAcknowledgeAlarmMode", "SilPressure1InstallOffset", "SilPressure1Damping"};
const Names kFlowFour = {"SilFlowMax", "SilFlowMaxPressure", "SilCreepFlowSuppressionEnable", "SilFlowmode"};
// FlowMode appears twice: it is read before and again after the two range confirmations.
const Names kFlowRange = {"FlowMode", "SilLowerRangeValue", "SilUpperRangeValue", "FlowMode"};
// CreepFlowSuppressionEnable is likewise read on both sides of its threshold confirmation.
const Names kCreep = {"CreepFlowSuppressionEnable", "SilCreepFlowSuppressOffThreshold", "CreepFlowSuppressionEnable"};
const Names kLevel = {"ConfigurationType", "SilLowLevelPressureEasy", "SilHighLevelPressureEasy", "SilLowLevelEasy",
                      "SilHighLevelEasy",  "SilLowerRangeValueEasy",  "SilUpperRangeValueEasy"};
// Read once after the common confirmations: 0 selects the pressure path, 1 the level path and 2
// the flow path.
const Names kMode = {"OperatingMode"};

// Every confirmation 1, the sequence started, pressure mode.
Values ready() {
    // ConfigurationType 1 is the one value the level path accepts; 0 and 2 fail after it is read.
    Values v = {{"SilLock", 0}, {"SilLockStatus", 0}, {"SilPasswordStart", rules::SilStartCode()},
                {"OperatingMode", 0}, {"FlowMode", 0}, {"CreepFlowSuppressionEnable", 0}, {"ConfigurationType", 1}};
    // Sets every confirmation in these lists to 1, leaving out ConfigurationType, which is not a
    // confirmation.
    for (const auto* list : {&kCommon, &kFlowFour, &kLevel})
        for (const auto& n : *list)
            if (n != "ConfigurationType") v[n] = 1;
    // These confirmations sit outside the lists above and are set separately.
    for (const auto& n : {"SilLowerRangeValue", "SilUpperRangeValue", "SilCreepFlowSuppressOffThreshold"}) v[n] = 1;
    return v;
}

struct ConfirmationCase {
    std::string what;
    Values values;
    bool valid;
    // The exact host reads expected, in order. A stop at a failing input shows up as a shorter
    // list.
    Names reads;
};

std::vector<ConfirmationCase> confirmationCases() {
    // The flow and level bases differ from ready() only in OperatingMode.
    const Values flow = with(ready(), {{"OperatingMode", 2}});
    const Values level = with(ready(), {{"OperatingMode", 1}});
    // The reads shared by every case that gets as far as the mode check.
    const Names start = kHead + kCommon + kMode;
    // SilLock 1 stops after one read, and a missing SilCurrentOutput stops after the head and
    // three common reads. A start code off by one fails right after the head, so the match must be
    // exact. Mode 3 fails with no read past OperatingMode.
    return {
        {"pressure mode, every confirmation", ready(), true, start + Names{"SilLowerRangeValue", "SilUpperRangeValue"}},
        {"pressure mode, upper range not confirmed", with(ready(), {{"SilUpperRangeValue", 0}}), false,
         start + Names{"SilLowerRangeValue", "SilUpperRangeValue"}},
        {"pressure mode, lower range not confirmed: upper not read", with(ready(), {{"SilLowerRangeValue", 0}}), false,
         start + Names{"SilLowerRangeValue"}},
        {"SIL lock command 1: nothing further read", with(ready(), {{"SilLock", 1}}), false, {"SilLock"}},
        {"device SIL-locked", with(ready(), {{"SilLockStatus", 1}}), false, {"SilLock", "SilLockStatus"}},
        {"start code not entered", with(ready(), {{"SilPasswordStart", 0}}), false, kHead},
        {"start code plus one", with(ready(), {{"SilPasswordStart", rules::SilStartCode() + 1}}), false, kHead},
        {"a common confirmation missing ends the chain", with(ready(), {{"SilCurrentOutput", 0}}), false,
         kHead + Names{"SilOperatingMode", "SilDigitsTestAck", "SilCurrentOutput"}},
        {"last common confirmation missing", with(ready(), {{"SilPressure1Damping", 0}}), false, kHead + kCommon},
        {"flow mode, FlowMode 0 and creep suppression off: ranges and threshold do not matter",
         with(flow, {{"SilLowerRangeValue", 0}, {"SilUpperRangeValue", 0}, {"SilCreepFlowSuppressOffThreshold", 0}}),
         true, start + kFlowFour + kFlowRange + kCreep},
        {"flow mode, FlowMode 1 needs both ranges", with(flow, {{"FlowMode", 1}, {"SilUpperRangeValue", 0}}), false,
         start + kFlowFour + kFlowRange},
        {"flow mode, FlowMode 1 with both ranges", with(flow, {{"FlowMode", 1}}), true,
         start + kFlowFour + kFlowRange + kCreep},
        {"flow mode, suppression on needs the threshold",
         with(flow, {{"CreepFlowSuppressionEnable", 1}, {"SilCreepFlowSuppressOffThreshold", 0}}), false,
         start + kFlowFour + kFlowRange + kCreep},
        {"flow mode, suppression on with the threshold", with(flow, {{"CreepFlowSuppressionEnable", 1}}), true,
         start + kFlowFour + kFlowRange + kCreep},
        {"flow mode, a flow confirmation missing", with(flow, {{"SilFlowMaxPressure", 0}}), false,
         start + Names{"SilFlowMax", "SilFlowMaxPressure"}},
        {"flow mode, SilFlowmode missing", with(flow, {{"SilFlowmode", 0}}), false, start + kFlowFour},
        {"level mode, Level Easy Pressure", level, true, start + kLevel},
        {"level mode, configuration 0", with(level, {{"ConfigurationType", 0}}), false,
         start + Names{"ConfigurationType"}},
        {"level mode, configuration 2", with(level, {{"ConfigurationType", 2}}), false,
         start + Names{"ConfigurationType"}},
        {"level mode, upper range not confirmed", with(level, {{"SilUpperRangeValueEasy", 0}}), false, start + kLevel},
        {"unknown operating mode", with(ready(), {{"OperatingMode", 3}}), false, start},
    };
}

void PrintTo(const ConfirmationCase& c, std::ostream* os) { *os << c.what; }

class SilConfirmation : public ::testing::TestWithParam<ConfirmationCase> {};

// Each case gets a fresh host. No DDItemRef may be left alive once the condition has been
// evaluated.
TEST_P(SilConfirmation, OutcomeAndOrderedReads) {
    const auto& c = GetParam();
    fx::FixtureHost host;
    for (const auto& [name, v] : c.values) host.set(name, v);
    EXPECT_EQ(rules::SilConfirmationCondition(host.kernel()), c.valid);
    EXPECT_EQ(host.reads(), c.reads);
    EXPECT_EQ(host.live("DDItemRef"), 0);
}

// Names each instance from its description by way of testName.
INSTANTIATE_TEST_SUITE_P(Paths, SilConfirmation, ::testing::ValuesIn(confirmationCases()),
                         [](const auto& info) { return testName(info.param.what, info.index); });

// Forgetting SilCurrentOutput makes its read throw plat::Error, which escapes the condition
// instead of yielding false.
TEST(SilConfirmationFailure, AnUnknownInputEndsTheEvaluationWithTheHostsError) {
    fx::FixtureHost host;
    for (const auto& [name, v] : ready()) host.set(name, v);
    host.forget("SilCurrentOutput");
    EXPECT_THROW(rules::SilConfirmationCondition(host.kernel()), plat::Error);
}

// ================================================================ handling rules

// The calls a handling group makes on the variable: both flags cleared, then the
// outcome's flags, READ before WRITE.
Names handlingCalls(const std::string& var, Access a) {
    // Both flags are cleared first. None adds nothing more, Read sets flag 1 with -1, and
    // ReadWrite also sets flag 0.
    Names out{var + ".put_Handling(0, 0)", var + ".put_Handling(1, 0)"};
    if (a != Access::None) out.push_back(var + ".put_Handling(1, -1)");
    if (a == Access::ReadWrite) out.push_back(var + ".put_Handling(0, -1)");
    return out;
}
// rfind with position 0 is a starts-with test, keeping only the calls made on the named object.
Names callsOn(const fx::FixtureHost& host, const std::string& object) {
    Names out;
    for (const auto& c : host.calls())
        if (c.rfind(object + ".", 0) == 0) out.push_back(c);
    return out;
}

// Only state 0 makes the entry read-only; states 1 to 14 allow write. Each run reads StatusLocking
// exactly once.
TEST(SilStartLocalWriteLockRule, OnlyTheHardwareLockStateMakesTheEntryReadOnly) {
    for (long long state = 0; state <= 14; ++state) {
        fx::FixtureHost host;
        host.set("StatusLocking", state);
        auto obj = host.var("SilPasswordStart_LOCAL");
        rules::SilStartLocalWriteLockRule(host.kernel(), host.model(), obj);
        const Access expected = state == 0 ? Access::Read : Access::ReadWrite;
        EXPECT_EQ(callsOn(host, "SilPasswordStart_LOCAL"), handlingCalls("SilPasswordStart_LOCAL", expected))
            << "StatusLocking " << state;
        EXPECT_EQ(host.reads(), Names{"StatusLocking"});
    }
}

// An empty locking value gives the same Read access as state 0.
TEST(SilStartLocalWriteLockRule, AnUnsetLockingStateCountsAsTheHardwareLock) {
    fx::FixtureHost host;
    host.set("StatusLocking", plat::Variant());
    EXPECT_EQ(rules::SilStartLocalWriteLockAccess(host.kernel()), Access::Read);
}

// StatusLocking is read three times in every state, whatever the outcome.
TEST(ResetCodeWriteLockRule, WritableExactlyInTheThreeUnlockedStatesWithThreeReadsAlways) {
    const std::set<long long> unlocked = {3, 4, 5};
    for (long long state = 0; state <= 14; ++state) {
        fx::FixtureHost host;
        host.set("StatusLocking", state);
        auto obj = host.var("ResetInputValue");
        rules::ResetCodeWriteLockRule(host.kernel(), host.model(), obj);
        const Access expected = unlocked.count(state) ? Access::ReadWrite : Access::Read;
        EXPECT_EQ(callsOn(host, "ResetInputValue"), handlingCalls("ResetInputValue", expected))
            << "StatusLocking " << state;
        EXPECT_EQ(host.reads(), (Names{"StatusLocking", "StatusLocking", "StatusLocking"})) << "StatusLocking " << state;
    }
}

// StatusLocking is never set here, so the rule throws after its two clearing calls and no flag is
// set.
TEST(ResetCodeWriteLockRule, AFailedReadLeavesBothFlagsCleared) {
    fx::FixtureHost host;
    auto obj = host.var("ResetInputValue");
    // StatusLocking is not known to the host: the first read fails after the clear.
    EXPECT_THROW(rules::ResetCodeWriteLockRule(host.kernel(), host.model(), obj), plat::Error);
    EXPECT_EQ(callsOn(host, "ResetInputValue"), handlingCalls("ResetInputValue", Access::None));
}

// ================================================================ DataMemoryCondition

TEST(DataMemoryCondition, HoldsOnlyWhileTheMemoryIsReportedPresent) {
    // Only the value 1 holds, whether it comes as Integer or Long. Long 65537 has the same low 16
    // bits as 1, yet still fails, so the whole value takes part in the comparison.
    const std::vector<std::pair<plat::Variant, bool>> cases = {
        {plat::Variant::integer(1), true}, {plat::Variant::long_(1), true},   {plat::Variant::integer(0), false},
        {plat::Variant::integer(2), false}, {plat::Variant(), false},          {plat::Variant::null(), false},
        {plat::Variant::long_(65537), false},
    };
    for (const auto& [value, expected] : cases) {
        fx::FixtureHost host;
        host.set("RecallixAvailable", value);
        EXPECT_EQ(rules::DataMemoryCondition(host.kernel()), expected) << fx::render(value);
        // Exactly one read per evaluation.
        EXPECT_EQ(host.reads(), Names{"RecallixAvailable"});
    }
}

// ================================================================ DiagnosticCodeTable

TEST(DiagnosticCodeTable, HoldsTheSeventyTwoCodesInAscendingOrderUpToTheLargestValue) {
    std::vector<std::int32_t> codes;
    for (const auto& e : rules::DiagnosticCodeTable) codes.push_back(e.value);
    ASSERT_EQ(codes.size(), 72u);
    // Strictly ascending, so no code appears twice.
    for (std::size_t i = 1; i < codes.size(); ++i) EXPECT_LT(codes[i - 1], codes[i]) << "after " << codes[i - 1];
    EXPECT_EQ(codes.front(), 0);
    EXPECT_EQ(codes.back(), rules::kDiagnosticCodeMax);

    // Counts the codes between lo and hi, both ends included.
    auto inRange = [&](int lo, int hi) {
        return std::count_if(codes.begin(), codes.end(), [&](int c) { return c >= lo && c <= hi; });
    };
    // 1 (code 0) + 16 + 4 + 50 + 1 (code 801) = 72, so no code lies outside these ranges. Codes
    // 700–748 give 49 and 749 is absent, so the 50th code in 700–750 is 750.
    EXPECT_EQ(inRange(101, 135), 16);
    EXPECT_EQ(inRange(602, 620), 4);
    EXPECT_EQ(inRange(700, 750), 50);
    for (int c = 700; c <= 748; ++c) EXPECT_EQ(inRange(c, c), 1) << c;
    EXPECT_EQ(inRange(749, 749), 0);
    EXPECT_EQ(inRange(801, 801), 1);
}

// Every numbered code: four sections en, de, fr, it in this order, nothing around
// them, each the message, a blank, the same letter and three-digit code, a blank.
TEST(DiagnosticCodeTable, EveryNumberedTextCarriesItsLetterAndCodeInAllFourSections) {
    // Each section is "|xx|", a message free of '|', a blank, a letter and three digits, and a
    // blank. Within each section the groups are the message, the letter and the digits, so section
    // k's letter is group 2+3k and its code is group 3+3k. regex_match must cover the whole text.
    const std::regex shape(R"(\|en\|([^|]+) ([AWE])(\d{3}) \|de\|([^|]+) ([AWE])(\d{3}) \|fr\|([^|]+) ([AWE])(\d{3}) )"
                           R"(\|it\|([^|]+) ([AWE])(\d{3}) )");
    std::map<char, int> letters;
    for (const auto& e : rules::DiagnosticCodeTable) {
        // Entry 0 is skipped because its text carries no letter or code.
        if (e.value == 0) continue;
        const std::string text(e.description);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, shape)) << e.value << ": " << text;
        for (int section = 0; section < 4; ++section) {
            // Every section must repeat the first section's letter, and its digits must equal the
            // entry's value.
            EXPECT_EQ(m[2 + 3 * section].str(), m[2].str()) << e.value;
            EXPECT_EQ(std::stoi(m[3 + 3 * section].str()), e.value) << e.value;
        }
        EXPECT_TRUE(e.help.empty());
        ++letters[m[2].str()[0]];
    }
    // 39 + 17 + 15 = 71, one for each entry other than 0.
    EXPECT_EQ(letters['A'], 39);
    EXPECT_EQ(letters['W'], 17);
    EXPECT_EQ(letters['E'], 15);
}

TEST(DiagnosticCodeTable, TextsAsTheDeviceShowsThem) {
    std::map<std::int32_t, std::string_view> byCode;
    for (const auto& e : rules::DiagnosticCodeTable) byCode[e.value] = e.description;
    // Entry 0 has a blank after each marker and no code, which is why the shape test skips it.
    EXPECT_EQ(byCode[0], "|en| NO ERROR |de| KEINE ALARME |fr| AUCUN DÉFAUT |it| NO ERRORE ");
    EXPECT_EQ(byCode[602],
              "|en|Linearizations curve not monoton W602 |de|Linearisierungs - Kurve nicht monoton   W602 "
              "|fr|Linéarisation : courbe non monotone W602 |it|Linearizzazione con curva non monot. W602 ");
    // The French text contains doubled single quotes, and the 602 German text has extra blanks
    // before its code. Both still fit the shape, because the message group accepts any characters
    // except '|'.
    EXPECT_EQ(byCode[702],
              "|en|Recallix data not consistent W702 |de|Recallix Daten fehlerhaft W702 |fr|Données non "
              "exploitables dans ''Recallix'' W702 |it|DAT con dati non plausibili W702 ");
    EXPECT_TRUE(byCode[115].starts_with("|en|Sensor overpressure E115 |de|")) << byCode[115];
    EXPECT_TRUE(byCode[750].starts_with("|en|Configuration not allowed A750 |de|")) << byCode[750];
}

}  // namespace
