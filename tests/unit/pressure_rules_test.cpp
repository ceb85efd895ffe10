// The rules of the pressure area: the service write-lock rule, the quick-setup and
// differential-sensor conditions, the confirm enumeration and the process-connection
// lists, each with its outcome and the exact, ordered reads or host calls.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/condition.h"
#include "rules/access_codes.h"
#include "rules/pressure_rules.h"
#include "rules/write_lock.h"
#include "support/fixture_host.h"

namespace {

using plat::Variant;
using Names = std::vector<std::string>;
using model::Access;

// Takes a by value and appends b, so kLocks + kCode builds an ordered trace without changing
// either constant.
Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Keeps the calls made on one object, in order. The dot after the name means "tag." does not match
// calls on an object whose name merely starts with tag.
Names callsOn(const fx::FixtureHost& host, const std::string& object) {
    Names out;
    for (const auto& c : host.calls())
        if (c.rfind(object + ".", 0) == 0) out.push_back(c);
    return out;
}

// Googletest allows only letters, digits and underscores in parameter names, so every other
// character becomes an underscore, and the index keeps names unique. For example, "hardware switch
// on" at index 1 becomes hardware_switch_on_1.
std::string testName(const std::string& what, std::size_t index) {
    std::string name;
    for (char ch : what) name += (std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_');
    return name + "_" + std::to_string(index);
}

// ================================================================ ServiceWriteLockRule

struct LockInputs {
    // Defaults are no lock input, no code in SWLock and pressure mode. There is no SIL sequence,
    // since SilLock is 1 and no start code is entered.
    long long silLockStatus = 0;
    long long switchStatus = 0;
    long long swLock = 0;
    long long operatingMode = 0;
    long long configurationType = 0;
    long long silModeAllowed = 0;
    long long silPasswordStart = 0;
    long long silLock = 1;
    long long pollingAddress = 0;
};

// Sets all nine inputs every time, so a host reused across combinations keeps nothing from the
// previous one.
void apply(fx::FixtureHost& host, const LockInputs& in) {
    host.set("SilLockStatus_DIAG", in.silLockStatus);
    host.set("SwitchStatus_DIAG", in.switchStatus);
    host.set("SWLock", in.swLock);
    host.set("OperatingMode", in.operatingMode);
    host.set("ConfigurationType", in.configurationType);
    host.set("SilModeAllowed_DIAG", in.silModeAllowed);
    host.set("SilPasswordStart", in.silPasswordStart);
    host.set("SilLock", in.silLock);
    host.set("PollingAddress", in.pollingAddress);
}

const Names kLocks{"SilLockStatus_DIAG", "SwitchStatus_DIAG"};
const Names kCode{"SWLock"};
const Names kMode{"OperatingMode"};
const Names kMode1{"OperatingMode", "ConfigurationType"};
// The SIL _DIAG inputs, in the order the rule reads them. Cases take the leading ones, as far as
// the rule gets.
const Names kSil{"SilModeAllowed_DIAG", "SilPasswordStart", "SilLock", "PollingAddress"};

struct RuleCase {
    std::string what;
    LockInputs in;
    Names reads;
    Access outcome;
};

// The table traced: a lock input stops the rule after two reads with Read. Otherwise SWLock is
// read once, and only the service code goes on. Mode 1 reads ConfigurationType, and only
// configuration 1 reaches the SIL reads; mode 3 grants nothing. The SIL reads stop at the first
// input that rules out a running sequence, giving ReadWrite, and only all four set give Read.
std::vector<RuleCase> serviceRuleCases() {
    const long long service = rules::ServiceCode();
    // Takes the inputs by value and returns them changed, so unlocked and running keep the values
    // they were defined with.
    auto with = [](LockInputs in, auto change) {
        change(in);
        return in;
    };
    const LockInputs unlocked = with({}, [&](LockInputs& i) { i.swLock = service; });
    // The service code plus a SIL sequence waiting on polling address 0.
    const LockInputs running = with(unlocked, [](LockInputs& i) {
        i.silModeAllowed = 1;
        i.silPasswordStart = rules::SilStartCode();
        i.silLock = 0;
    });
    return {
        {"SIL lock status 1 SWLock not read", with(unlocked, [](LockInputs& i) { i.silLockStatus = 1; }), kLocks,
         Access::Read},
        {"hardware switch on", with(unlocked, [](LockInputs& i) { i.switchStatus = 1; }), kLocks, Access::Read},
        {"no code", {}, kLocks + kCode, Access::Read},
        {"unlock code 1 does not unlock", with({}, [](LockInputs& i) { i.swLock = rules::UnlockCode1(); }),
         kLocks + kCode, Access::Read},
        {"unlock code 3 does not unlock", with({}, [](LockInputs& i) { i.swLock = rules::UnlockCode3(); }),
         kLocks + kCode, Access::Read},
        {"the service code cut to 16 bits is no code",
         with({}, [&](LockInputs& i) { i.swLock = static_cast<std::uint16_t>(service); }), kLocks + kCode,
         Access::Read},
        {"service code mode 0 SIL not allowed", unlocked, kLocks + kCode + kMode + Names{kSil[0]},
         Access::ReadWrite},
        {"service code mode 2 SIL not allowed", with(unlocked, [](LockInputs& i) { i.operatingMode = 2; }),
         kLocks + kCode + kMode + Names{kSil[0]}, Access::ReadWrite},
        {"mode 1 configuration 0 no SIL read", with(running, [](LockInputs& i) { i.operatingMode = 1; }),
         kLocks + kCode + kMode1, Access::ReadWrite},
        {"mode 1 configuration 2 no SIL read",
         with(running, [](LockInputs& i) { i.operatingMode = 1; i.configurationType = 2; }),
         kLocks + kCode + kMode1, Access::ReadWrite},
        {"mode 1 configuration 1 SIL running",
         with(running, [](LockInputs& i) { i.operatingMode = 1; i.configurationType = 1; }),
         kLocks + kCode + kMode1 + kSil, Access::Read},
        {"unknown mode sets no flag", with(unlocked, [](LockInputs& i) { i.operatingMode = 3; }),
         kLocks + kCode + kMode, Access::None},
        {"start code missing", with(running, [](LockInputs& i) { i.silPasswordStart = 0; }),
         kLocks + kCode + kMode + Names{kSil[0], kSil[1]}, Access::ReadWrite},
        {"SIL lock command 1", with(running, [](LockInputs& i) { i.silLock = 1; }),
         kLocks + kCode + kMode + Names{kSil[0], kSil[1], kSil[2]}, Access::ReadWrite},
        {"polling address 1", with(running, [](LockInputs& i) { i.pollingAddress = 1; }),
         kLocks + kCode + kMode + kSil, Access::ReadWrite},
        {"SIL sequence running", running, kLocks + kCode + kMode + kSil, Access::Read},
        {"SIL sequence running in mode 2", with(running, [](LockInputs& i) { i.operatingMode = 2; }),
         kLocks + kCode + kMode + kSil, Access::Read},
    };
}

// The calls nest: None leaves only the two clears, Read adds the READ grant after them, and
// ReadWrite adds READ and then WRITE.
Names handlingCalls(Access a) {
    Names out{"tag.put_Handling(0, 0)", "tag.put_Handling(1, 0)"};
    if (a == Access::Read) out.push_back("tag.put_Handling(1, -1)");
    if (a == Access::ReadWrite) out = out + Names{"tag.put_Handling(1, -1)", "tag.put_Handling(0, -1)"};
    return out;
}

class ServiceWriteLockRuleTest : public ::testing::TestWithParam<RuleCase> {};

// Runs the rule, which sets the flags, and then the access function, which must reach the same
// outcome from the same reads.
TEST_P(ServiceWriteLockRuleTest, ReadsInOrderAndSetsTheOutcome) {
    const auto& c = GetParam();
    fx::FixtureHost host;
    apply(host, c.in);
    auto obj = host.var("tag");
    host.state("tag").handling = {{0, -1}, {1, -1}};  // stale flags from an earlier request
    rules::ServiceWriteLockRule(host.kernel(), host.model(), obj);
    EXPECT_EQ(host.reads(), c.reads);
    // The clears come first, so both stale -1 flags are reset even where the outcome grants
    // nothing.
    EXPECT_EQ(callsOn(host, "tag"), handlingCalls(c.outcome));
    // No DDItemRef object is still alive after the rule.
    EXPECT_EQ(host.live("DDItemRef"), 0);

    // Clears the trace so the second read list belongs to the access function alone.
    host.clearTrace();
    EXPECT_EQ(rules::ServiceWriteLockAccess(host.kernel()), c.outcome);
    EXPECT_EQ(host.reads(), c.reads);
}

INSTANTIATE_TEST_SUITE_P(DecisionTable, ServiceWriteLockRuleTest, ::testing::ValuesIn(serviceRuleCases()),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             return testName(info.param.what, info.index);
                         });

// Over every combination of the inputs: with the service code the rule decides
// exactly as the standard rule and reads the same variables except that SWLock is
// read once instead of three times; with any other content of SWLock it gives
// READ alone after three reads.
TEST(ServiceWriteLockRuleFormula, IsTheStandardRuleWithTheServiceCodeAlone) {
    // One host serves all 3072 combinations, since apply resets every input each round.
    fx::FixtureHost host;
    const long long swLocks[] = {0, rules::UnlockCode1(), rules::ServiceCode(), rules::UnlockCode3()};
    int compared = 0;
    for (int sls : {0, 1})
        for (int sw : {0, 1})
            for (long long lock : swLocks)
                for (int mode : {0, 1, 2, 3})
                    for (int config : {0, 1, 2})
                        for (int sma : {0, 1})
                            for (long long start : {0LL, static_cast<long long>(rules::SilStartCode())})
                                for (int silLock : {0, 1})
                                    for (int pa : {0, 1}) {
                                        // The aggregate follows the field order of LockInputs:
                                        // sls, sw, lock, mode, config, sma, start, silLock, pa.
                                        apply(host, {sls, sw, lock, mode, config, sma, start, silLock, pa});
                                        host.clearTrace();
                                        const Access service = rules::ServiceWriteLockAccess(host.kernel());
                                        const Names serviceReads = host.reads();
                                        host.clearTrace();
                                        const Access standard = rules::WriteLockAccess(host.kernel());
                                        Names standardReads = host.reads();

                                        // Either lock input stops both rules after the two lock
                                        // reads, before any SWLock read.
                                        const bool locked = sls == 1 || sw == 1;
                                        // Unlocked but without the service code, the service rule
                                        // refuses writing after reading SWLock once, whatever the
                                        // standard rule grants, for example with unlock code 1.
                                        if (!locked && lock != rules::ServiceCode()) {
                                            ASSERT_EQ(service, Access::Read);
                                            ASSERT_EQ(serviceReads, kLocks + kCode);
                                            continue;
                                        }
                                        ASSERT_EQ(service, standard)
                                            << sls << sw << lock << mode << config << sma << start << silLock << pa;
                                        // The standard rule's two further SWLock reads.
                                        if (!locked)
                                            standardReads.erase(standardReads.begin() + 2, standardReads.begin() + 4);
                                        ASSERT_EQ(serviceReads, standardReads);
                                        ++compared;
                                    }
    // Shows the loop reached the comparison at least once rather than skipping every combination.
    EXPECT_GT(compared, 0);
}

TEST(ServiceWriteLockRuleFailure, AMissingInputEndsTheRuleWithBothFlagsCleared) {
    fx::FixtureHost host;
    apply(host, LockInputs{});
    // The service code lets the rule reach the operating mode, which forget then makes unreadable.
    host.set("SWLock", static_cast<long long>(rules::ServiceCode()));
    host.forget("OperatingMode");
    auto obj = host.var("tag");
    host.state("tag").handling = {{0, -1}, {1, -1}};
    EXPECT_THROW(rules::ServiceWriteLockRule(host.kernel(), host.model(), obj), plat::Error);
    // Both flags end at 0, so they were cleared before the failing read and nothing was granted
    // after it.
    EXPECT_EQ(host.state("tag").handling, (std::map<std::int32_t, plat::VBool>{{0, 0}, {1, 0}}));
}

// ================================================================ EasyConfigurationCondition

struct EasyCase {
    Variant mode;
    Variant config;
    rules::EasyConfiguration state;
    Names reads;
};

// Only mode 1 goes on. ConfigurationType is then read twice whatever its value, and only 1 or 2
// count as easy. An empty mode is not level mode, Long 1 and Double 2.0 compare as numbers, and a
// null configuration is not easy.
TEST(EasyConfigurationCondition, ReadsTheModeThenTheConfigurationTwice) {
    const Names both{"OperatingMode", "ConfigurationType", "ConfigurationType"};
    using E = rules::EasyConfiguration;
    const std::vector<EasyCase> cases = {
        {Variant::integer(0), Variant::integer(1), E::NotLevelMode, {"OperatingMode"}},
        {Variant::integer(2), Variant::integer(2), E::NotLevelMode, {"OperatingMode"}},
        {Variant(), Variant::integer(1), E::NotLevelMode, {"OperatingMode"}},
        {Variant::integer(1), Variant::integer(1), E::Easy, both},
        {Variant::integer(1), Variant::integer(2), E::Easy, both},
        {Variant::long_(1), Variant::dbl(2.0), E::Easy, both},
        {Variant::integer(1), Variant::integer(0), E::NotEasy, both},
        {Variant::integer(1), Variant::integer(3), E::NotEasy, both},
        {Variant::integer(1), Variant::null(), E::NotEasy, both},
    };
    // One host is reused; both inputs are set anew and the trace cleared for each case.
    fx::FixtureHost host;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        host.set("OperatingMode", c.mode);
        host.set("ConfigurationType", c.config);
        host.clearTrace();
        EXPECT_EQ(rules::EasyConfigurationState(host.kernel()), c.state) << "case " << i;
        EXPECT_EQ(host.reads(), c.reads) << "case " << i;
        host.clearTrace();
        // The condition is true exactly for Easy, and it reads the same variables as the state
        // function.
        EXPECT_EQ(rules::EasyConfigurationCondition(host.kernel()), c.state == E::Easy) << "case " << i;
        EXPECT_EQ(host.reads(), c.reads) << "case " << i;
        EXPECT_EQ(host.live("DDItemRef"), 0);
    }
}

// The further operand is read whenever the configuration was read, even where the result is
// already false. It is not read when the mode has already ruled out level mode.
TEST(EasyConfigurationCondition, AFurtherOperandIsReadAfterTheConfigurationWhateverItGives) {
    struct Case {
        int mode;
        int config;
        int adjust;
        bool expected;
        Names reads;
    };
    const Names all{"OperatingMode", "ConfigurationType", "ConfigurationType", "LevelAdjustModeEasy"};
    const std::vector<Case> cases = {
        {0, 1, 0, false, {"OperatingMode"}},
        {2, 2, 0, false, {"OperatingMode"}},
        {1, 1, 0, true, all},
        {1, 2, 0, true, all},
        {1, 2, 1, false, all},
        {1, 0, 0, false, all},  // the further operand is read although the or failed
    };
    fx::FixtureHost host;
    for (const auto& c : cases) {
        host.set("OperatingMode", c.mode);
        host.set("ConfigurationType", c.config);
        host.set("LevelAdjustModeEasy", c.adjust);
        host.clearTrace();
        // Eq("LevelAdjustModeEasy", 0) holds only when that input is 0, so adjust 1 makes the
        // whole condition false.
        EXPECT_EQ(rules::EasyConfigurationConditionAnd(host.kernel(), model::Eq("LevelAdjustModeEasy", 0)),
                  c.expected)
            << c.mode << c.config << c.adjust;
        EXPECT_EQ(host.reads(), c.reads) << c.mode << c.config << c.adjust;
    }
}

// ================================================================ DifferentialSensorCondition

TEST(DifferentialSensorCondition, HoldsForTheDifferentialCodeAloneWithOneRead) {
    // Only a value numerically equal to 1 holds, in any numeric type. Long 65537 is 0x10001, whose
    // low 16 bits are 1, so its false result shows the value is not cut to 16 bits. 1.5 shows the
    // value is not rounded, and empty and null do not hold.
    const std::vector<std::pair<Variant, bool>> cases = {
        {Variant::integer(1), true},  {Variant::long_(1), true},     {Variant::dbl(1.0), true},
        {Variant::integer(0), false}, {Variant::integer(2), false},  {Variant::integer(3), false},
        {Variant::integer(4), false}, {Variant::integer(5), false},  {Variant::long_(65537), false},
        {Variant(), false},           {Variant::null(), false},      {Variant::dbl(1.5), false},
    };
    fx::FixtureHost host;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        host.set("SensorMeasurementType", cases[i].first);
        host.clearTrace();
        EXPECT_EQ(rules::DifferentialSensorCondition(host.kernel()), cases[i].second) << "case " << i;
        // Exactly one read, whatever the value.
        EXPECT_EQ(host.reads(), Names{"SensorMeasurementType"}) << "case " << i;
    }
}

// ================================================================ ConfirmTable

TEST(ConfirmTable, InstallsHeadAndTwoEntriesOnTheHeldTypeInThisOrder) {
    // No variable is read, and the type is fetched anew with get_Type() before each change to it.
    fx::FixtureHost host;
    auto obj = host.var("Accept");
    rules::ConfirmTableEnumeration(obj);
    // The head (type code 4, size 1, largest value 1) comes before any entry. Each entry gets its
    // value, description and empty help before it is put into the type with its value as key.
    const Names expected = {
        "Accept.get_Type()",
        "Type(Accept).put_TypeCode(4)",
        "Accept.get_Type()",
        "Type(Accept).put_Size(1)",
        "Accept.get_Type()",
        "Type(Accept).put_MaxEnumValue(1)",
        "new DDEnumEntry#1",
        "DDEnumEntry#1.put_Value(0)",
        "DDEnumEntry#1.put_Description(\"|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi\")",
        "DDEnumEntry#1.put_Help(\"\")",
        "Accept.get_Type()",
        "Type(Accept).putref_EnumEntry(0, DDEnumEntry#1)",
        "new DDEnumEntry#2",
        "DDEnumEntry#2.put_Value(1)",
        "DDEnumEntry#2.put_Description(\"|en|Confirm|de|Uebernehmen|fr|Confirmer|it|Confirma\")",
        "DDEnumEntry#2.put_Help(\"\")",
        "Accept.get_Type()",
        "Type(Accept).putref_EnumEntry(1, DDEnumEntry#2)",
    };
    EXPECT_EQ(host.calls(), expected);
    EXPECT_TRUE(host.reads().empty());
    EXPECT_EQ(host.state("Accept").typeState().enumEntries.size(), 2u);
}

// ================================================================ process-connection lists

// The entries a type object holds, as (key, value, description, help).
struct Installed {
    std::int32_t key;
    std::int32_t value;
    std::string description;
    std::string help;
    // Defaulted equality lets whole lists of installed entries be compared at once.
    friend bool operator==(const Installed&, const Installed&) = default;
};

// Unset fields become -1 or "?", so an entry missing its value, description or help fails the
// comparison instead of matching by default.
std::vector<Installed> installed(fx::FixtureHost& host, const std::string& var) {
    std::vector<Installed> out;
    for (const auto& [key, entry] : host.state(var).typeState().enumEntries) {
        const auto& e = fx::as<fx::EnumEntry>(entry);
        out.push_back({key, e.value.value_or(-1), e.description.value_or("?"), e.help.value_or("?")});
    }
    return out;
}

// The texts of values 0 to 2, common to every list with the prefix.
const std::vector<std::string> kPrefixTexts = {
    "|en|Not used|de|Nicht benutzt|fr|Non utililisé|it|Non usato",
    "|en|Unknown|de|Unbekannt|fr|Non défini|it|Sconosciuto",
    "|en|Special|de|Spezial|fr|Spécial|it|Speciale",
};

struct SharedList {
    std::string name;
    const rules::ProcessConnectionList* list;
    // The highest value in the list, so the type holds largest + 1 entries.
    std::int32_t largest;
    std::string last;  // the text of the largest value
};

class SharedLists : public ::testing::TestWithParam<SharedList> {};

TEST_P(SharedLists, InstallPrefixThenOwnEntriesWithConsecutiveValues) {
    const auto& c = GetParam();
    fx::FixtureHost host;
    auto obj = host.var("v");
    rules::ProcessConnectionEnumeration(obj, *c.list);
    auto& type = host.state("v").typeState();
    EXPECT_EQ(type.typeCode, 4);
    EXPECT_EQ(type.size, 1);
    EXPECT_EQ(type.maxEnumValue, c.largest);
    EXPECT_EQ(c.list->largestValue(), c.largest);
    const auto entries = installed(host, "v");
    // Values run without gaps from 0 to largest, each stored under the same number as key.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(c.largest) + 1);
    for (std::int32_t v = 0; v <= c.largest; ++v) {
        EXPECT_EQ(entries[v].key, v);
        EXPECT_EQ(entries[v].value, v);
        EXPECT_EQ(entries[v].help, "");
        // The first three are the shared prefix.
        if (v < 3) {
            EXPECT_EQ(entries[v].description, kPrefixTexts[v]) << c.name;
        }
    }
    EXPECT_EQ(entries.back().description, c.last);
    // The head is set before the first entry.
    const auto& calls = host.calls();
    // If the head call is missing, find returns end and the order check fails.
    const auto head = std::find(calls.begin(), calls.end(), "Type(v).put_MaxEnumValue(" + std::to_string(c.largest) + ")");
    const auto firstEntry = std::find(calls.begin(), calls.end(), "new DDEnumEntry#1");
    // The head call must come before the first entry is created.
    EXPECT_LT(head, firstEntry);
    EXPECT_TRUE(host.reads().empty());
}

// RemoteSealTypeTable ends at 73, so it installs 74 entries.
INSTANTIATE_TEST_SUITE_P(
    Tables, SharedLists,
    ::testing::Values(
        SharedList{"ProcessMaterialTable", &rules::ProcessMaterialTable, 15, "|en|PVDF"},
        SharedList{"DiaphragmMaterialTable", &rules::DiaphragmMaterialTable, 8,
                   "|en|316L PTFE-Foil|de|316L PTFE-Foile|fr|316L PTFE-Foil|it|316L Riv. PTFE"},
        SharedList{"FastenerMaterialTable", &rules::FastenerMaterialTable, 4,
                   "|en|A2 70 St. St.|de|A2 70 rostfrei|fr|A2 70 St. St.|it|A2 70 St. St."},
        SharedList{"RemoteSealTypeTable", &rules::RemoteSealTypeTable, 73, "|en|DIN11851DN80PN25"}),
    [](const ::testing::TestParamInfo<SharedList>& info) { return info.param.name; });

// A list with false as its first field has no prefix, so its own entries are installed from value
// 0.
TEST(ProcessConnectionLists, AListWithoutThePrefixStartsAtZeroWithItsOwnEntries) {
    constexpr model::Entry own[] = {{0, "zero"}, {1, "one"}};
    const rules::ProcessConnectionList list{false, own};
    EXPECT_EQ(list.largestValue(), 1);
    fx::FixtureHost host;
    auto obj = host.var("v");
    rules::ProcessConnectionEnumeration(obj, list);
    EXPECT_EQ(installed(host, "v"), (std::vector<Installed>{{0, 0, "zero", ""}, {1, 1, "one", ""}}));
    EXPECT_EQ(host.state("v").typeState().maxEnumValue, 1);
}

TEST(ProcessConnectionLists, SharedTextsStayCopiesUnderTheirOwnValues) {
    const auto text = [](const rules::ProcessConnectionList& l, std::int32_t v) {
        // Lists with the prefix keep their own entries from value 3 on, so value v sits at index v
        // - 3.
        return std::string(l.entries[static_cast<std::size_t>(v - 3)].description);
    };
    // The same text appears in different lists, each under its own value: process material 11
    // reads as diaphragm material 3.
    EXPECT_EQ(text(rules::ProcessMaterialTable, 3), text(rules::FastenerMaterialTable, 3));
    EXPECT_EQ(text(rules::ProcessMaterialTable, 11), text(rules::DiaphragmMaterialTable, 3));
    EXPECT_EQ(text(rules::ProcessMaterialTable, 11), "|en|316L|de|316L rostfrei|fr|316L|it|316L St. St.");
}

// The remote-seal 2 form exchanges the texts of 50 and 53, 54 and 55, 56 and 58;
// every other value keeps its text.
TEST(RemoteSealTypeTable, TheSecondFormExchangesThreePairsAndNothingElse) {
    fx::FixtureHost host;
    auto one = host.var("seal1");
    auto two = host.var("seal2");
    rules::RemoteSealTypeEnumeration(one, rules::RemoteSealForm::Seal1);
    rules::RemoteSealTypeEnumeration(two, rules::RemoteSealForm::Seal2);
    const auto a = installed(host, "seal1");
    const auto b = installed(host, "seal2");
    ASSERT_EQ(a.size(), 74u);
    ASSERT_EQ(b.size(), 74u);
    EXPECT_EQ(host.state("seal1").typeState().maxEnumValue, 73);
    EXPECT_EQ(host.state("seal2").typeState().maxEnumValue, 73);

    const std::map<int, int> swapped = {{50, 53}, {53, 50}, {54, 55}, {55, 54}, {56, 58}, {58, 56}};
    int same = 0;
    for (int v = 0; v < 74; ++v) {
        EXPECT_EQ(a[v].value, v);
        EXPECT_EQ(b[v].value, v);
        EXPECT_EQ(b[v].help, "");
        const auto it = swapped.find(v);
        if (it == swapped.end()) {
            EXPECT_EQ(b[v].description, a[v].description) << v;
            ++same;
        } else {
            // Each swapped value shows its partner's first-form text, and the two texts of a pair
            // differ, so a swap cannot go unnoticed.
            EXPECT_EQ(b[v].description, a[it->second].description) << v;
            EXPECT_NE(b[v].description, a[v].description) << v;
        }
    }
    // 74 values less the six that are exchanged.
    EXPECT_EQ(same, 68);
    EXPECT_EQ(a[50].description, "|en|Separ 1/2MNPT PN40|de|Trenn 1/2MNPT PN40|fr|Separ 1/2MNPT PN40|it|Separ 1/2MNPT PN40");
    EXPECT_EQ(b[50].description, "|en|Separ 1/2FNPT PN40|de|Trenn 1/2FNPT PN40|fr|Separ 1/2FNPT PN40|it|Separ 1/2FNPT PN40");
    EXPECT_EQ(b[54].description, "|en|1'' NPT Off line");
    EXPECT_EQ(b[58].description, "|en|Cell DN50 PN16-400|de|Zelle DN50 PN16-400|fr|Cell DN50 PN16-400|it|Cella DN50 PN16-400");
    EXPECT_EQ(a[57].description, "|en|Cell DN80 PN16-400|de|Zelle DN80 PN16-400|fr|Cell DN80 PN16-400|it|Cella DN80 PN16-400");
    EXPECT_EQ(a[51].description, b[51].description);
}

// The first form takes each value's own text. For the second form, applying the mapping twice
// gives the value back, so it only exchanges pairs or leaves a value in place.
TEST(RemoteSealTypeTable, TextSourceIsAnExchangeOfPairs) {
    for (std::int32_t v = 0; v < 74; ++v) {
        EXPECT_EQ(rules::RemoteSealTextSource(rules::RemoteSealForm::Seal1, v), v);
        const std::int32_t s = rules::RemoteSealTextSource(rules::RemoteSealForm::Seal2, v);
        EXPECT_EQ(rules::RemoteSealTextSource(rules::RemoteSealForm::Seal2, s), v) << v;
    }
}

}  // namespace
