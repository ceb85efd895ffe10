// The measured values through the module, as the reference host sees them: the
// dynamic variables and their units, the two sets of dynamic-variable codes with
// their lists and handling, the measurand selectors, the linear pressure limits
// and the level and tank-content values: whole attribute sets byte for byte, the
// validity expressions with the variables they read, in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "plat/platform.h"
#include "refhost/host.h"
#include "support/module_fixture.h"

namespace {

using plat::Variant;
using qrvtest::entries;
using qrvtest::floatType;
using qrvtest::handling;
using qrvtest::classes;
using qrvtest::json;
using qrvtest::Names;
using qrvtest::with;
using refhost::RequestRecord;
using Config = qrvtest::Settings;

// The 26 variables of the area.
const Names kValuesVariables = {
    "PrimaryVariable", "SecondaryVariable", "TertiaryVariable", "QuaternaryVariable", "primary_variable_code",
    "secondary_variable_code", "tertiary_variable_code", "fourth_variable_code", "PrimaryVariableCode",
    "SecondaryVariableCode", "TertiaryVariableCode", "QuaternaryVariableCode", "Measurand", "MeasurandLinear",
    "MeasurandLinearized", "MeasurandCombined", "LinearPressureMin", "LinearPressureMax",
    "MeasuredLevelAfterSimulation", "LinearLevelMax", "LinearLevelMin", "LevelSimulationValue",
    "MeasuredTankContentAfterSimulation", "TankContentMin", "TankContentSimulationValue", "TankContentMax",
};

// The access codes in force (built in; the environment override is cleared).
constexpr int kUnlockCode1 = 100;
// These constants, together with kUnlockCode1, are the values the lock cases write into SWLock.
// The table below expects unlock code 1 and the service code to open both code rules, and unlock
// code 3 to open only the assignment-code rule.
constexpr int kUnlockCode3 = 56094;
constexpr int kServiceCode = 80573;


// The expected entries of both the device's own codes and the HART assignment codes. There are ten
// values, 0 to 9. Tests compare this table byte for byte, so any change to a label's spelling,
// accent or spacing fails every whole-set test that uses it.
const json kDeviceVariableCodes = entries({
    {0, "|en|PRESSURE|de|DRUCK GEMESSEN|fr|PRESSION MESURÉE|it|PRESSIONE"},
    {1, "|en|CORRECTED PRESS.|de|DRUCK N. LAGEKOR|fr|PRESS.APRÈS CORR|it|PRESS.CORRETTA"},
    {2, "|en|SENSOR PRESSURE|de|SENSOR DRUCK|fr|PRESSION CELLULE|it|PRESS. AL SENS."},
    {3, "|en|SENSOR TEMP.|de|TEMP. SENSOR|fr|TEMP. CELLULE|it|SENS. DI TEMP."},
    {4, "|en|PCB TEMPERATURE|de|TEMP ELEKTRONIK|fr|TEMP.ÉLECTRONIQ.|it|TEMP. ELETTRON."},
    {5, "|en|SUPPRESSED FLOW|de|DURCHFLUSS|fr|DÉBIT|it|PORTATA"},
    {6, "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISEUR 1|it|TOTALIZZATORE 1"},
    {7, "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISEUR 2|it|TOTALIZZATORE 2"},
    {8, "|en|LEVEL BEFORE LIN|de|FÜLLSTAND V.LIN.|fr|NIVEAU ACTUEL|it|MISURA LIVELLO"},
    {9, "|en|TANK CONTENT|de|TANKINHALT|fr|VOLUME CUVE|it|CONTENUTO SERB."},
});

// Expected for MeasurandLinear, with max_enum 3. Measurand also falls back to this table: with
// LevelType 7 the test expects these four entries, while Measurand's max_enum stays 5.
const json kLinearMeasurands = entries({
    {0, "|en|Height|de|Füllhöhe|fr|Niveau|it|Altezza"},
    {1, "|en|Volume|de|Volumen|fr|Volume|it|Volume"},
    {2, "|en|Mass|de|Masse|fr|Masse|it|Mass"},
    {3, "|en|% (Height)|de|% (Füllhöhe)|fr|% (Niveau)|it|% (altezza)"},
});
// Expected for MeasurandLinearized, with max_enum 2. Measurand also offers this table when
// LevelType is 1.
const json kLinearizedMeasurands = entries({
    {0, "|en|Pressure and Volume|de|Druck und Volumen|fr|Pression et Volume|it|Pressione e volume"},
    {1, "|en|Pressure and Mass|de|Druck und Masse|fr|Pression et Masse|it|Pressione e massa"},
    {2, "|en|Pressure and %|de|Druck und %|fr|Pression et %|it|Pressione e %"},
});
// Expected for MeasurandCombined, and for Measurand when LevelType is 2. Both report max_enum 5
// with this table.
const json kCombinedMeasurands = entries({
    {0, "|en|Height and Volume|de|Höhe und Volumen|fr|Niveau et Volume|it|Altezza e volume"},
    {1, "|en|Height and Mass|de|Höhe und Masse|fr|Niveau et Masse|it|Altezza e masse"},
    {2, "|en|Height and %|de|Höhe und %|fr|Niveau et %|it|Altezza e  %"},
    {3, "|en|% Height and Volume|de|% Höhe und Volumen|fr|% Niveau et Volume|it|% Altezza e volume"},
    {4, "|en|% Height and Mass|de|% Höhe und Masse|fr|% Niveau et Masse|it|% Altezza e massa"},
    {5, "|en|% Height and %|de|% Höhe und %|fr|% Niveau et %|it|% Altezza e %"},
});

// Built with handling(read, write). The one lock state that grants neither flag is written out
// literally in kLockCases rather than named here.
const json kReadOnly = handling(true, false);
const json kReadWrite = handling(true, true);

// Every test starts from the state baseline sets, which uses only the two _DIAG inputs. Tests that
// expect writable values either call unlock or configure SWLock and the non-_DIAG lock inputs
// themselves.
class Values : public qrvtest::ModuleFixture {
protected:
    // Locked by the SIL lock: the write-lock rule grants READ after two reads.
    void baseline() override {
        set("SilLockStatus_DIAG", 1);
        set("SwitchStatus_DIAG", 0);
    }

    // The write lock open for every rule: no lock state, unlock code 1, the
    // standard level configuration (no SIL step).
    void unlock() {
        // Clears both _DIAG inputs and puts unlock code 1 into SWLock. After this, the level span
        // and simulation values report kReadWrite. Variables marked "read only whatever the lock
        // state" still report kReadOnly.
        configure({{"SilLockStatus_DIAG", 0}, {"SwitchStatus_DIAG", 0}, {"SWLock", kUnlockCode1}});
    }

    // Keeps only the numeric value of each entry, in the order the module lists them. The list
    // tests can then check which codes are offered and their order without repeating the labels.
    std::vector<int> entryValues(const std::string& name) {
        std::vector<int> out;
        const json j = attrs(name);
        // Order is kept on purpose: the flow-mode case expects 6 and 7 before 5.
        for (const auto& e : j["type"]["entries"]) out.push_back(e["value"].get<int>());
        return out;
    }
};

// Returns OperatingMode 1 and ConfigurationType 0 followed by the extra settings in their given
// order. For example, levelStandard({{"LevelType", 1}}) gives {OperatingMode 1, ConfigurationType
// 0, LevelType 1}.
Config levelStandard(Config more) {
    Config c = {{"OperatingMode", 1}, {"ConfigurationType", 0}};
    c.insert(c.end(), more.begin(), more.end());
    return c;
}

// ================================================================ dispatch

TEST_F(Values, EveryVariableOfTheAreaAnswersItsAttributesAndItsValidity) {
    // LevelType 1 with MeasurandLinearized 0 is one concrete configuration under which all 26
    // variables are asked for their attributes.
    configure(levelStandard({{"LevelType", 1}, {"MeasurandLinearized", 0}}));
    for (const std::string& name : kValuesVariables) {
        json j = attrs(name);
        EXPECT_TRUE(j.contains("label")) << name;
        EXPECT_TRUE(j.contains("classes")) << name;
        EXPECT_TRUE(j.contains("handling")) << name;
        EXPECT_TRUE(j.contains("type")) << name;
        // Only compared when the attribute set carries a validity key. The HART assignment codes
        // never carry one, as HartAssignmentCodesLeaveTheValidityTheHostHolds shows.
        if (j.contains("validity")) {
            // validity returns a pair: the verdict, then the names read while deciding it. Here
            // only the verdict must match the attribute set.
            EXPECT_EQ(validity(name).first, j["validity"].get<bool>()) << name;
        }
    }
}

// ================================================================ dynamic variables

TEST_F(Values, PrimaryVariableWholeAttributeSet) {
    // PrimaryVariableCode 8 is the "LEVEL BEFORE LIN" entry. With LevelType 0, MeasurandLinear 1
    // and VolumeUnit 5, the test expects the unit m³.
    configure(levelStandard({{"PrimaryVariableCode", 8}, {"LevelType", 0}, {"MeasurandLinear", 1}, {"VolumeUnit", 5}}));
    const json expected = {
        {"name", "PrimaryVariable"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|PRIMARY VALUE|de|1.PROZESSWERT|fr|1.VALEUR PROCESS|it|1. VALORE MISURA"},
        {"classes", classes({1, 9})},
        {"handling", kReadOnly},
        {"unit", "|en|m³"},
        {"type", floatType(".7f", ".7f")},
    };
    // Whole-set equality also asserts that no other keys are present, such as actions.
    EXPECT_EQ(attrs("PrimaryVariable"), expected);
    // The primary value is valid and reads nothing to decide it, hence the empty name list.
    EXPECT_EQ(validity("PrimaryVariable"), (std::pair<bool, Names>{true, {}}));
}

TEST_F(Values, DynamicVariablesTakeTheUnitOfTheirOwnCode) {
    // Both the primary form and the guarded form are expected as kReadOnly even with the lock
    // open.
    unlock();  // read only whatever the lock state
    // OperatingMode 0 is outside the flow mode. The flow, temperature and pressure units are set
    // so each dynamic variable's code picks a distinct, recognisable unit.
    configure({{"OperatingMode", 0}, {"FlowType", 0}, {"FlowUnit", 2}, {"TemperatureUnit", 1}, {"Pressure1Unit", 11}});
    // Codes 5, 5, 3 and 12. Code 12 lies beyond the ten entries of the code table, which is why
    // QuaternaryVariable expects an empty unit.
    configure({{"PrimaryVariableCode", 5}, {"SecondaryVariableCode", 5}, {"TertiaryVariableCode", 3},
               {"QuaternaryVariableCode", 12}});
    // A single blank and an empty string are different expected results: the guarded form yields "
    // " when its quantity is out of mode, while an unknown code yields "".
    const std::pair<const char*, const char*> expected[] = {
        {"PrimaryVariable", "|en|kg/s"},   // the primary form guards nothing
        {"SecondaryVariable", " "},        // flow outside the flow mode
        {"TertiaryVariable", "|en|°F"},
        {"QuaternaryVariable", ""},        // no device variable of that code
    };
    for (const auto& [name, unit] : expected) {
        json j = attrs(name);
        EXPECT_EQ(j["unit"], unit) << name;
        EXPECT_EQ(j["handling"], kReadOnly) << name;
        EXPECT_EQ(j["type"], floatType(".7f", ".7f")) << name;
        EXPECT_EQ(j["classes"], classes({1, 9})) << name;
    }
    EXPECT_EQ(attrs("SecondaryVariable")["label"],
              "|en|SECONDARY VALUE|de|2.PROZESSWERT|fr|2.VALEUR PROCESS|it|2.VALORE MISURA");
    EXPECT_EQ(attrs("TertiaryVariable")["label"], "|en|THIRD VALUE|de|3.PROZESSWERT|fr|3.VALEUR PROCESS|it|3.VALORE MISURA");
    EXPECT_EQ(attrs("QuaternaryVariable")["label"], "|en|4TH VALUE|de|4.PROZESSWERT|fr|4.VALEUR PROCESS|it|4.VALORE MISURA");
    // In the flow mode the guarded form gives the flow unit.
    set("OperatingMode", 2);
    EXPECT_EQ(attrs("SecondaryVariable")["unit"], "|en|kg/s");
}

TEST_F(Values, DynamicVariableReadsItsCodeThenOnlyTheInputsOfTheQuantity) {
    configure({{"OperatingMode", 2}, {"FlowType", 1}, {"FlowUnit", 33}, {"SecondaryVariableCode", 5},
               {"PrimaryVariableCode", 5}});
    RequestRecord r = request("SecondaryVariable");
    // The guarded form reads its code first, then OperatingMode, and only then the flow inputs. It
    // reads no temperature or pressure units, because code 5 selects flow.
    EXPECT_EQ(r.reads, (Names{"SecondaryVariableCode", "OperatingMode", "FlowType", "FlowUnit"}));
    // itemJson reads back the attributes the host holds after the request just made.
    EXPECT_EQ(host().itemJson("SecondaryVariable")["unit"], "|en|bbl/m");
    r = request("PrimaryVariable");
    // The primary form never reads OperatingMode. It reads its code six times before the two flow
    // inputs, and the test pins that exact count and order.
    EXPECT_EQ(r.reads, (Names{"PrimaryVariableCode", "PrimaryVariableCode", "PrimaryVariableCode",
                              "PrimaryVariableCode", "PrimaryVariableCode", "PrimaryVariableCode", "FlowType",
                              "FlowUnit"}));
}

// ================================================================ dynamic variable codes

TEST_F(Values, PrimaryVariableCodeOfTheHartAssignmentWholeAttributeSet) {
    // Even with the lock open, primary_variable_code stays kReadOnly. Its set has no validity key,
    // and classes({8}) differs from the {2} of the device's own codes.
    unlock();
    const json expected = {
        {"name", "primary_variable_code"},
        {"kind", "VARIABLE"},
        {"label", "|en|PRIMARY VALUE IS|de|1.PROZESSW. IST|fr|PRIMARY VALUE IS|it|PRIMARY VALUE IS"},
        {"classes", classes({8})},
        {"handling", kReadOnly},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 9}, {"entries", kDeviceVariableCodes}}},
    };
    EXPECT_EQ(attrs("primary_variable_code"), expected);
}

TEST_F(Values, DevicesOwnCodesWholeAttributeSetWithTwoBlanksInTheGermanLabel) {
    // Sets SWLock and the non-_DIAG SwitchStatus and SilLockStatus, which are the inputs the
    // two-code rule reads. The baseline's _DIAG lock does not affect that rule.
    configure({{"SWLock", kUnlockCode1}, {"SwitchStatus", 0}, {"SilLockStatus", 0}});
    const json expected = {
        {"name", "SecondaryVariableCode"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|SECONDARY VAL.IS|de|2.PROZESSW.  IST|fr|2.VALEUR PROCESS|it|VAL. SECONDARIO"},
        {"classes", classes({2})},
        {"handling", kReadWrite},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 9}, {"entries", kDeviceVariableCodes}}},
    };
    EXPECT_EQ(attrs("SecondaryVariableCode"), expected);
    json primary = attrs("PrimaryVariableCode");
    EXPECT_EQ(primary["label"], "|en|PRIMARY VALUE IS|de|1.PROZESSW.  IST|fr|1.VALEUR PROCESS|it|VALORE PRIMARIO");
    // The device's primary code is read-only even though the lock is open for the other device
    // codes.
    EXPECT_EQ(primary["handling"], kReadOnly);
    EXPECT_EQ(attrs("TertiaryVariableCode")["label"],
              "|en|THIRD VALUE IS|de|3.PROZESSW.  IST|fr|3.VALEUR PROCESS|it|TERZO VALORE");
    EXPECT_EQ(attrs("QuaternaryVariableCode")["label"],
              "|en|4TH VALUE IS|de|4.PROZESSW.  IST|fr|4.VALEUR PROCESS|it|QUARTO VALORE");
}

struct LockCase {
    const char* name;
    Config values;
    // Handling expected for SecondaryVariableCode, TertiaryVariableCode and
    // QuaternaryVariableCode.
    json deviceCode;      // SecondaryVariableCode (two-code rule)
    // Handling expected for secondary_variable_code and fourth_variable_code.
    json assignmentCode;  // secondary_variable_code (standard rule)
};
// Lets gtest print a failing parameter by its case name instead of dumping its bytes.
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

// Each row sets every lock input it depends on, including SilLockStatus_DIAG, because baseline
// leaves that input at 1. In DiagLockedOnly the _DIAG lock closes only the assignment codes,
// showing the two rules read disjoint inputs. OperatingMode 3 leaves the assignment codes with
// neither read nor write while the device codes remain writable.
const LockCase kLockCases[] = {
    {"UnlockCode1",
     {{"SWLock", kUnlockCode1}, {"SwitchStatus", 0}, {"SilLockStatus", 0}, {"SilLockStatus_DIAG", 0},
      {"OperatingMode", 1}, {"ConfigurationType", 0}},
     kReadWrite, kReadWrite},
    {"ServiceCode",
     {{"SWLock", kServiceCode}, {"SwitchStatus", 0}, {"SilLockStatus", 0}, {"SilLockStatus_DIAG", 0},
      {"OperatingMode", 1}, {"ConfigurationType", 0}},
     kReadWrite, kReadWrite},
    {"UnlockCode3OpensOnlyTheStandardRule",
     {{"SWLock", kUnlockCode3}, {"SwitchStatus", 0}, {"SilLockStatus", 0}, {"SilLockStatus_DIAG", 0},
      {"OperatingMode", 1}, {"ConfigurationType", 0}},
     kReadOnly, kReadWrite},
    {"SwitchTwoLocksTheTwoCodeRule",
     {{"SWLock", kUnlockCode1}, {"SwitchStatus", 2}, {"SilLockStatus", 0}, {"SilLockStatus_DIAG", 0},
      {"OperatingMode", 1}, {"ConfigurationType", 0}},
     kReadOnly, kReadWrite},
    {"UnknownModeLeavesTheStandardRuleWithoutFlags",
     {{"SWLock", kUnlockCode1}, {"SwitchStatus", 0}, {"SilLockStatus", 0}, {"SilLockStatus_DIAG", 0},
      {"OperatingMode", 3}},
     kReadWrite, json({{"read", false}, {"write", false}})},
    {"DiagLockedOnly",
     {{"SWLock", kUnlockCode1}, {"SwitchStatus", 0}, {"SilLockStatus", 0}, {"SilLockStatus_DIAG", 1}},
     kReadWrite, kReadOnly},
};

// Reuses the Values fixture, so every lock case starts from baseline before configure applies its
// values.
class CodeHandling : public Values, public ::testing::WithParamInterface<LockCase> {};

TEST_P(CodeHandling, TheTwoSetsOfCodesFollowTheirOwnRules) {
    const LockCase& c = GetParam();
    configure(c.values);
    // The three device codes share one rule, so each must match deviceCode.
    EXPECT_EQ(attrs("SecondaryVariableCode")["handling"], c.deviceCode);
    EXPECT_EQ(attrs("TertiaryVariableCode")["handling"], c.deviceCode);
    EXPECT_EQ(attrs("QuaternaryVariableCode")["handling"], c.deviceCode);
    EXPECT_EQ(attrs("secondary_variable_code")["handling"], c.assignmentCode);
    EXPECT_EQ(attrs("fourth_variable_code")["handling"], c.assignmentCode);
    // Both primary forms stay kReadOnly in every lock state, including the fully open ones.
    EXPECT_EQ(attrs("PrimaryVariableCode")["handling"], kReadOnly);
    EXPECT_EQ(attrs("primary_variable_code")["handling"], kReadOnly);
}

// Test names come from the case names, which must stay letters, digits and underscores for gtest
// to accept them.
INSTANTIATE_TEST_SUITE_P(LockStates, CodeHandling, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Values, TwoCodeRuleReadsTheFourInputsOnEveryRequest) {
    // This is a locked state: SWLock 0 and both non-_DIAG lock inputs set.
    configure({{"SWLock", 0}, {"SwitchStatus", 1}, {"SilLockStatus", 1}});
    // Even locked, the rule reads SWLock twice, then SwitchStatus, then SilLockStatus. A short-cut
    // after the first failed test would shorten this list and fail the test.
    EXPECT_EQ(request("QuaternaryVariableCode").reads, (Names{"SWLock", "SWLock", "SwitchStatus", "SilLockStatus"}));
}

struct CodeListCase {
    const char* name;
    Config values;
    // The entry values expected from each assignment code, in the order offered.
    std::vector<int> codes;
};
void PrintTo(const CodeListCase& c, std::ostream* os) { *os << c.name; }

// Codes 0 to 4 are offered in every case. Flow mode adds 6 and 7, then 5. LevelType 0 adds 8,
// LevelType 1 adds 9, LevelType 2 adds 8 and 9. ConfigurationType 1 and 2 add 8 whatever their
// LevelType. Unknown modes, level types and configurations fall back to the base five.
const CodeListCase kCodeLists[] = {
    {"PressureMode", {{"OperatingMode", 0}}, {0, 1, 2, 3, 4}},
    {"FlowModeTotalizersBeforeFlow", {{"OperatingMode", 2}}, {0, 1, 2, 3, 4, 6, 7, 5}},
    {"UnknownMode", {{"OperatingMode", 3}}, {0, 1, 2, 3, 4}},
    {"Linear", levelStandard({{"LevelType", 0}}), {0, 1, 2, 3, 4, 8}},
    {"PressureLinearised", levelStandard({{"LevelType", 1}}), {0, 1, 2, 3, 4, 9}},
    {"HeightLinearised", levelStandard({{"LevelType", 2}}), {0, 1, 2, 3, 4, 8, 9}},
    {"UnknownLevelType", levelStandard({{"LevelType", 5}}), {0, 1, 2, 3, 4}},
    {"EasyPressure", {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"LevelType", 1}}, {0, 1, 2, 3, 4, 8}},
    {"EasyHeight", {{"OperatingMode", 1}, {"ConfigurationType", 2}, {"LevelType", 7}}, {0, 1, 2, 3, 4, 8}},
    {"UnknownConfiguration", {{"OperatingMode", 1}, {"ConfigurationType", 3}}, {0, 1, 2, 3, 4}},
};

// Parameterised over kCodeLists on the Values fixture.
class AssignmentCodeLists : public Values, public ::testing::WithParamInterface<CodeListCase> {};

TEST_P(AssignmentCodeLists, OfferOnlyTheCodesTheConfigurationMakesMeaningful) {
    const CodeListCase& c = GetParam();
    configure(c.values);
    // primary_variable_code is left out because its entries are the full ten-entry table.
    for (const char* name : {"secondary_variable_code", "tertiary_variable_code", "fourth_variable_code"}) {
        EXPECT_EQ(entryValues(name), c.codes) << name;
        // max_enum stays 32 whatever the list length, from five entries up to eight.
        EXPECT_EQ(attrs(name)["type"]["max_enum"], 32) << name;
    }
    // The device's own codes always offer all ten.
    EXPECT_EQ(entryValues("SecondaryVariableCode"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

INSTANTIATE_TEST_SUITE_P(Configurations, AssignmentCodeLists, ::testing::ValuesIn(kCodeLists),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Values, AssignmentCodeListsReadTheConfigurationForEachTest) {
    // LevelType 2 reaches the deepest branch, offering both 8 and 9, so the trace covers every
    // test in the lists.
    configure(levelStandard({{"LevelType", 2}}));
    const Names lock = {"SilLockStatus_DIAG", "SwitchStatus_DIAG"};
    const Names common = {"OperatingMode",                                            // flow
                          "OperatingMode", "ConfigurationType", "LevelType", "LevelType",  // level before lin.
                          "OperatingMode", "ConfigurationType", "ConfigurationType"};      // quick setups
    // The expected trace begins with the two _DIAG lock reads, then the shared prefix, then each
    // code's own tail. Exact equality pins both count and order.
    Names secondary = lock;
    secondary.insert(secondary.end(), common.begin(), common.end());
    // The secondary code's tail has four reads.
    secondary.insert(secondary.end(), {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"});
    EXPECT_EQ(request("secondary_variable_code").reads, secondary);
    Names fourth = lock;
    fourth.insert(fourth.end(), common.begin(), common.end());
    // The fourth code's tail has six reads, with ConfigurationType read more often than in the
    // secondary tail.
    fourth.insert(fourth.end(), {"OperatingMode", "ConfigurationType", "ConfigurationType", "LevelType",
                                 "ConfigurationType", "LevelType"});
    EXPECT_EQ(request("fourth_variable_code").reads, fourth);
    // The fr and it texts repeat the English label, and the German one has a single blank before
    // IST.
    EXPECT_EQ(attrs("fourth_variable_code")["label"],
              "|en|4TH VALUE IS|de|4.PROZESSW. IST|fr|4TH VALUE IS|it|4TH VALUE IS");
}

TEST_F(Values, HartAssignmentCodesLeaveTheValidityTheHostHolds) {
    for (const char* name : {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                             "fourth_variable_code"}) {
        // A validity request on any of the four HART assignment codes must make no reads.
        RequestRecord r = request(name, refhost::Operation::Validity);
        EXPECT_TRUE(r.reads.empty()) << name;
        // No validity key in the attributes either, so the host keeps whatever validity it already
        // holds.
        EXPECT_FALSE(attrs(name).contains("validity")) << name;
    }
}

// ================================================================ measurand selectors

TEST_F(Values, MeasurandWholeAttributeSetOffersTheListOfTheLevelType) {
    // LevelType 1 makes Measurand offer the linearised list. Its handling is kReadOnly because the
    // baseline lock is in force.
    configure(levelStandard({{"LevelType", 1}}));
    const json expected = {
        {"name", "Measurand"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|MEASURAND|de|MESSGRÖSSE|fr|VALEUR MESURÉE|it|GRANDEZZA DI MIS"},
        {"classes", classes({2})},
        {"handling", kReadOnly},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 5}, {"entries", kLinearizedMeasurands}}},
    };
    EXPECT_EQ(attrs("Measurand"), expected);
    set("LevelType", 2);
    EXPECT_EQ(attrs("Measurand")["type"]["entries"], kCombinedMeasurands);
    set("LevelType", 7);
    json j = attrs("Measurand");
    EXPECT_EQ(j["type"]["entries"], kLinearMeasurands);
    // Even with the four-entry fallback list, max_enum stays 5.
    EXPECT_EQ(j["type"]["max_enum"], 5);
    // LevelType 7 leaves Measurand valid. Compare UnknownLevelType in kValidity, where Measurand
    // is also true.
    EXPECT_EQ(j["validity"], true);
}

TEST_F(Values, MeasurandCombinedWholeAttributeSet) {
    // LevelType 2 is the configuration in which MeasurandCombined is valid.
    configure(levelStandard({{"LevelType", 2}}));
    const json expected = {
        {"name", "MeasurandCombined"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|COMB.MEASURAND|de|MESSGR.KOMB.|fr|VALEUR COMBINEE|it|GRAND. COMBINATA"},
        {"classes", classes({2})},
        {"handling", kReadOnly},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 5}, {"entries", kCombinedMeasurands}}},
        {"actions",
         {{"post_write", {"read_DisplayMainlineFormat", "update_TankContentUnitLocal", "update_LevelUnitLocal"}}}},
    };
    EXPECT_EQ(attrs("MeasurandCombined"), expected);
    // A fresh list on every request, not an extended one.
    EXPECT_EQ(attrs("MeasurandCombined")["actions"], expected["actions"]);
}

TEST_F(Values, MeasurandSelectorsOfferTheirWholeTableWhateverTheLevelType) {
    set("OperatingMode", 0);
    json linear = attrs("MeasurandLinear");
    EXPECT_EQ(linear["label"], "|en|LIN. MEASURAND|de|MESSGR. LINEAR|fr|VALEUR LINÉAIRE|it|GRAND. MIS. LIN.");
    EXPECT_EQ(linear["type"], (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 3}, {"entries", kLinearMeasurands}}));
    // MeasurandLinear has two post-write actions and no update_TankContentUnitLocal.
    // MeasurandLinearized has all three.
    EXPECT_EQ(linear["actions"], json({{"post_write", {"read_DisplayMainlineFormat", "update_LevelUnitLocal"}}}));
    json linearized = attrs("MeasurandLinearized");
    EXPECT_EQ(linearized["label"], "|en|LIN. MEASURAND|de|MESSGR.LINEARIS.|fr|VALEUR LINEARISE|it|GRAND. LINEAR.TA");
    EXPECT_EQ(linearized["type"],
              (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 2}, {"entries", kLinearizedMeasurands}}));
    EXPECT_EQ(linearized["actions"],
              json({{"post_write", {"read_DisplayMainlineFormat", "update_TankContentUnitLocal", "update_LevelUnitLocal"}}}));
}

TEST_F(Values, LinearPressureMinWholeAttributeSet) {
    // LevelType 1 makes the linear pressure limits valid, as in PressureLinearisedTankSimulated.
    configure(levelStandard({{"LevelType", 1}}));
    const json expected = {
        {"name", "LinearPressureMin"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|HYDR. PRESS MIN.|de|HYDR. DRUCK MIN.|fr|PRESS.HYDRO.MIN.|it|PRESS.IDROST.MIN"},
        {"classes", classes({1})},
        {"handling", kReadOnly},
        {"type", floatType(".4f", ".4f")},
    };
    // The expected set has no unit key, so whole-set equality also asserts the pressure limits
    // carry no unit.
    EXPECT_EQ(attrs("LinearPressureMin"), expected);
    EXPECT_EQ(attrs("LinearPressureMax")["label"],
              "|en|HYDR. PRESS MAX.|de|HYDR. DRUCK MAX.|fr|PRESS.HYDRO.MAX.|it|PRESS.IDROST.MAX");
}

// ================================================================ level and tank-content values

TEST_F(Values, MeasuredLevelAfterSimulationWholeAttributeSet) {
    // The level value is expected as kReadOnly even with the lock open.
    unlock();  // read only whatever the lock state
    // HeightUnit 4 is expected to render as m. DisplayMainlineFormat 2 gives display .2f, while
    // the other format stays .7f.
    configure(levelStandard(
        {{"LevelType", 2}, {"MeasurandCombined", 0}, {"HeightUnit", 4}, {"DisplayMainlineFormat", 2}}));
    const json expected = {
        {"name", "MeasuredLevelAfterSimulation"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|LEVEL BEFORE LIN|de|FÜLLSTAND V.LIN.|fr|NIVEAU ACTUEL|it|MISURA LIVELLO"},
        {"classes", classes({2, 9})},
        {"handling", kReadOnly},
        {"unit", "|en|m"},
        {"type", floatType(".2f", ".7f")},
    };
    EXPECT_EQ(attrs("MeasuredLevelAfterSimulation"), expected);
    set("DisplayMainlineFormat", 9);
    // Only the display format follows DisplayMainlineFormat: 9 gives .3f.
    EXPECT_EQ(attrs("MeasuredLevelAfterSimulation")["type"]["display_format"], ".3f");
}

TEST_F(Values, LevelSpanAndSimulationValueAttributeSets) {
    unlock();
    // MeasurandCombined 4 ("% Height and Mass") with PercentUnit 0 gives the unit %.
    // SimulationMode 3 selects level simulation, which makes LevelSimulationValue valid.
    configure(levelStandard({{"LevelType", 2}, {"MeasurandCombined", 4}, {"PercentUnit", 0}, {"SimulationMode", 3}}));
    json max = attrs("LinearLevelMax");
    EXPECT_EQ(max, (json{{"name", "LinearLevelMax"},
                         {"kind", "VARIABLE"},
                         {"validity", true},
                         {"label", "|en|LEVEL MAX|de|FÜLLHÖHE MAX.|fr|NIVEAU MAX.|it|LIVELLO MAX"},
                         {"classes", classes({1, 9})},
                         {"handling", kReadWrite},
                         {"unit", "|en|%"},
                         {"type", floatType(".4f", ".4f")}}));
    EXPECT_EQ(attrs("LinearLevelMin")["label"], "|en|LEVEL MIN|de|FÜLLHÖHE MIN.|fr|NIVEAU MIN.|it|LIVELLO MIN.");
    json sim = attrs("LevelSimulationValue");
    EXPECT_EQ(sim, (json{{"name", "LevelSimulationValue"},
                         {"kind", "VARIABLE"},
                         {"validity", true},
                         {"label", "|en|SIM. LEVEL|de|SIM. FÜLL.V.LIN.|fr|SIMULAT. NIVEAU|it|SIMULAZ. LIVELLO"},
                         {"classes", classes({1})},
                         {"handling", kReadWrite},
                         {"unit", "|en|%"},
                         {"type", floatType(".3f", ".3f")}}));
}

TEST_F(Values, TankContentValuesAttributeSets) {
    // LevelType 1 with MeasurandLinearized 0 ("Pressure and Volume") and VolumeUnit 5 gives m³.
    // SimulationMode 4 selects tank-content simulation.
    configure(levelStandard({{"LevelType", 1}, {"MeasurandLinearized", 0}, {"VolumeUnit", 5},
                             {"DisplayMainlineFormat", 2}, {"SimulationMode", 4}}));
    // No unlock call here, so even the limits come back kReadOnly under the baseline lock.
    EXPECT_EQ(attrs("MeasuredTankContentAfterSimulation"),
              (json{{"name", "MeasuredTankContentAfterSimulation"},
                    {"kind", "VARIABLE"},
                    {"validity", true},
                    {"label", "|en|TANK CONTENT|de|TANKINHALT|fr|CONTENU CUVE|it|CONTENUTO SERB."},
                    {"classes", classes({2, 9})},
                    {"handling", kReadOnly},
                    {"unit", "|en|m³"},
                    {"type", floatType(".2f", ".3f")}}));
    EXPECT_EQ(attrs("TankContentMin"),
              (json{{"name", "TankContentMin"},
                    {"kind", "VARIABLE"},
                    {"validity", true},
                    {"label", "|en|TANK CONTENT MIN|de|TANKINHALT MIN.|fr|CONTENU MINIMUM|it|CONT. MIN.SERBAT"},
                    {"classes", classes({1})},
                    {"handling", kReadOnly},
                    {"unit", "|en|m³"},
                    {"type", floatType(".4f", ".4f")}}));
    EXPECT_EQ(attrs("TankContentMax")["label"],
              "|en|TANK CONTENT MAX|de|TANKINHALT MAX.|fr|CONTENU MAXIMUM|it|CONT.SERB.MAX");
    json sim = attrs("TankContentSimulationValue");
    EXPECT_EQ(sim["label"], "|en|SIM. TANK CONT.|de|SIM. TANKINHALT|fr|SIMULAT. CONTENU|it|SIMULAZ. CONTEN.");
    EXPECT_EQ(sim["type"], floatType(".3f", ".3f"));
    // The simulation value is valid only because SimulationMode is 4. With 3 it is false, as in
    // HeightLinearisedLevelSimulated.
    EXPECT_EQ(sim["validity"], true);
    // The customer volume text is the unit exactly as it stands, also when empty.
    configure({{"VolumeUnit", 0}});
    set("VolumeUnitText", Variant::string(""));
    EXPECT_EQ(attrs("TankContentMax")["unit"], "");
    set("VolumeUnitText", Variant::string("Fass"));
    EXPECT_EQ(attrs("TankContentMax")["unit"], "Fass");
}

// The class flags set true, in the order the request sets them.
Names classFlagsSet(const RequestRecord& r) {
    Names out;
    // rfind at position 0 is a starts-with test. Only calls that also contain ", -1)" are kept,
    // and they stay in trace order.
    for (const auto& c : r.calls)
        if (c.rfind("IDDVariableClassSet.put_Flag(", 0) == 0 && c.find(", -1)") != std::string::npos) out.push_back(c);
    return out;
}

TEST_F(Values, ClassFlagsAreSetInTheOrderOfEachVariable) {
    // The classes helper in attribute sets does not show the order flags were set, so this test
    // inspects the traced calls. The span and primary values set class 9 before class 1. The level
    // and tank values set class 2 before class 9.
    const std::pair<const char*, Names> cases[] = {
        {"LinearLevelMax", {"IDDVariableClassSet.put_Flag(9, -1)", "IDDVariableClassSet.put_Flag(1, -1)"}},
        {"MeasuredLevelAfterSimulation",
         {"IDDVariableClassSet.put_Flag(2, -1)", "IDDVariableClassSet.put_Flag(9, -1)"}},
        {"PrimaryVariable", {"IDDVariableClassSet.put_Flag(9, -1)", "IDDVariableClassSet.put_Flag(1, -1)"}},
        {"MeasuredTankContentAfterSimulation",
         {"IDDVariableClassSet.put_Flag(2, -1)", "IDDVariableClassSet.put_Flag(9, -1)"}},
    };
    for (const auto& [name, flags] : cases) {
        // Tracing must be on for r.calls to contain the put_Flag calls.
        RequestRecord r = host().compute(name, {.trace = true});
        // ASSERT ends the whole test on the first failed request, so later cases in the loop are
        // not run.
        ASSERT_TRUE(r.ok()) << name;
        EXPECT_EQ(classFlagsSet(r), flags) << name;
    }
}

// ---------------------------------------------------------------- validity expressions

struct ValidityCase {
    const char* name;
    Config values;
    // Pairs of variable and expected verdict, checked in list order.
    std::vector<std::pair<std::string, bool>> expected;
};
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.name; }

// Variables whose validity is fixed in each case below; every case lists all of
// them.
const ValidityCase kValidity[] = {
    {"PressureMode",
     {{"OperatingMode", 0}, {"SimulationMode", 3}},
     {{"Measurand", false}, {"MeasurandLinear", false}, {"MeasurandLinearized", false},
      {"MeasurandCombined", false}, {"LinearPressureMin", false}, {"MeasuredLevelAfterSimulation", false},
      {"LinearLevelMax", false}, {"LevelSimulationValue", false}, {"MeasuredTankContentAfterSimulation", false},
      {"TankContentMin", false}, {"TankContentSimulationValue", false}}},
    {"EasyPressureLevelSimulated",
     {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"SimulationMode", 3}},
     {{"Measurand", false}, {"MeasurandLinear", false}, {"MeasurandLinearized", false},
      {"MeasurandCombined", false}, {"LinearPressureMin", false}, {"MeasuredLevelAfterSimulation", true},
      {"LinearLevelMax", false}, {"LevelSimulationValue", true}, {"MeasuredTankContentAfterSimulation", false},
      {"TankContentMin", false}, {"TankContentSimulationValue", false}}},
    {"EasyHeightTankContentSimulated",
     {{"OperatingMode", 1}, {"ConfigurationType", 2}, {"SimulationMode", 4}},
     {{"Measurand", false}, {"MeasurandLinear", false}, {"MeasurandLinearized", false},
      {"MeasurandCombined", false}, {"LinearPressureMin", false}, {"MeasuredLevelAfterSimulation", true},
      {"LinearLevelMax", false}, {"LevelSimulationValue", false}, {"MeasuredTankContentAfterSimulation", false},
      {"TankContentMin", false}, {"TankContentSimulationValue", false}}},
    {"UnknownConfiguration",
     {{"OperatingMode", 1}, {"ConfigurationType", 7}, {"SimulationMode", 3}},
     {{"Measurand", false}, {"MeasurandLinear", false}, {"MeasurandLinearized", false},
      {"MeasurandCombined", false}, {"LinearPressureMin", false}, {"MeasuredLevelAfterSimulation", false},
      {"LinearLevelMax", false}, {"LevelSimulationValue", false}, {"MeasuredTankContentAfterSimulation", false},
      {"TankContentMin", false}, {"TankContentSimulationValue", false}}},
    {"Linear",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"SimulationMode", 3}},
     {{"Measurand", true}, {"MeasurandLinear", true}, {"MeasurandLinearized", false},
      {"MeasurandCombined", false}, {"LinearPressureMin", false}, {"MeasuredLevelAfterSimulation", true},
      {"LinearLevelMax", false}, {"LevelSimulationValue", true}, {"MeasuredTankContentAfterSimulation", false},
      {"TankContentMin", false}, {"TankContentSimulationValue", false}}},
    {"PressureLinearisedTankSimulated",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"SimulationMode", 4}},
     {{"Measurand", true}, {"MeasurandLinear", false}, {"MeasurandLinearized", true},
      {"MeasurandCombined", false}, {"LinearPressureMin", true}, {"MeasuredLevelAfterSimulation", false},
      {"LinearLevelMax", false}, {"LevelSimulationValue", false}, {"MeasuredTankContentAfterSimulation", true},
      {"TankContentMin", true}, {"TankContentSimulationValue", true}}},
    {"HeightLinearisedLevelSimulated",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"SimulationMode", 3}},
     {{"Measurand", true}, {"MeasurandLinear", false}, {"MeasurandLinearized", false},
      {"MeasurandCombined", true}, {"LinearPressureMin", false}, {"MeasuredLevelAfterSimulation", true},
      {"LinearLevelMax", true}, {"LevelSimulationValue", true}, {"MeasuredTankContentAfterSimulation", true},
      {"TankContentMin", true}, {"TankContentSimulationValue", false}}},
    {"UnknownLevelType",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 7}, {"SimulationMode", 3}},
     {{"Measurand", true}, {"MeasurandLinear", false}, {"MeasurandLinearized", false},
      {"MeasurandCombined", false}, {"LinearPressureMin", false}, {"MeasuredLevelAfterSimulation", false},
      {"LinearLevelMax", false}, {"LevelSimulationValue", false}, {"MeasuredTankContentAfterSimulation", false},
      {"TankContentMin", false}, {"TankContentSimulationValue", false}}},
};

// Parameterised over kValidity. SimulationMode 3 marks level simulation and 4 tank-content
// simulation. For example, LevelType 1 with mode 4 makes the tank values and LinearPressureMin
// valid, while every level value is invalid.
class ValueValidity : public Values, public ::testing::WithParamInterface<ValidityCase> {};

TEST_P(ValueValidity, AttributeAndValidityRequestsAgree) {
    const ValidityCase& c = GetParam();
    configure(c.values);
    for (const auto& [name, valid] : c.expected) {
        // The validity request and the attribute request must give the same verdict for each
        // listed variable.
        EXPECT_EQ(validity(name).first, valid) << name;
        json j = attrs(name);
        // The attribute set must carry the same verdict.
        EXPECT_EQ(j["validity"], valid) << name;
        // An invalid variable still receives its whole attribute set.
        EXPECT_TRUE(j.contains("label") && j.contains("classes") && j.contains("type")) << name;
    }
    // The twins agree.
    EXPECT_EQ(validity("LinearPressureMax").first, validity("LinearPressureMin").first);
    EXPECT_EQ(validity("LinearLevelMin").first, validity("LinearLevelMax").first);
    EXPECT_EQ(validity("TankContentMax").first, validity("TankContentMin").first);
}

// Test names come from the case names.
INSTANTIATE_TEST_SUITE_P(Configurations, ValueValidity, ::testing::ValuesIn(kValidity),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadsCase {
    const char* name;
    std::string variable;
    Config values;
    // The exact reads a validity request must make, in order.
    Names reads;
};
void PrintTo(const ReadsCase& c, std::ostream* os) { *os << c.name; }

// The two reads every standard and easy-setup case starts with.
const Names kOmCt = {"OperatingMode", "ConfigurationType"};

// Each expectation stops where the expression's outcome is decided. OperatingMode 2 or 0 ends
// after one read. Measurand alone never reads LevelType. LevelSimulationValue reads SimulationMode
// only where the level is valid: in easy setup 1, but not with LevelType 1, whose list ends at the
// level reads.
const ReadsCase kReads[] = {
    {"MeasurandOutsideLevelMode", "MeasurandLinear", {{"OperatingMode", 2}}, {"OperatingMode"}},
    {"MeasurandInEasySetup", "MeasurandCombined", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, kOmCt},
    {"MeasurandStandard", "MeasurandLinearized", levelStandard({{"LevelType", 1}}), with(kOmCt, {"LevelType"})},
    {"MeasurandAlone", "Measurand", levelStandard({{"LevelType", 1}}), kOmCt},
    {"LinearPressure", "LinearPressureMax", levelStandard({{"LevelType", 0}}), with(kOmCt, {"LevelType"})},
    {"MeasuredLevelEasy", "MeasuredLevelAfterSimulation", {{"OperatingMode", 1}, {"ConfigurationType", 2}},
     {"OperatingMode", "ConfigurationType", "ConfigurationType"}},
    {"MeasuredLevelUnknownConfiguration", "MeasuredLevelAfterSimulation",
     {{"OperatingMode", 1}, {"ConfigurationType", 7}},
     {"OperatingMode", "ConfigurationType", "ConfigurationType", "ConfigurationType"}},
    {"MeasuredLevelStandard", "MeasuredLevelAfterSimulation", levelStandard({{"LevelType", 1}}),
     {"OperatingMode", "ConfigurationType", "ConfigurationType", "ConfigurationType", "LevelType", "LevelType"}},
    {"LevelSimulationReadsTheModeOnlyWhereTheLevelIsValid", "LevelSimulationValue",
     levelStandard({{"LevelType", 1}, {"SimulationMode", 3}}),
     {"OperatingMode", "ConfigurationType", "ConfigurationType", "ConfigurationType", "LevelType", "LevelType"}},
    {"LevelSimulationEasy", "LevelSimulationValue", {{"OperatingMode", 1}, {"ConfigurationType", 1}},
     {"OperatingMode", "ConfigurationType", "ConfigurationType", "SimulationMode"}},
    {"LevelSpanInEasySetup", "LinearLevelMax", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, kOmCt},
    {"TankContent", "TankContentMin", levelStandard({{"LevelType", 0}}), with(kOmCt, {"LevelType", "LevelType"})},
    {"TankSimulation", "TankContentSimulationValue", levelStandard({{"LevelType", 2}}),
     with(kOmCt, {"LevelType", "LevelType", "SimulationMode"})},
    {"TankSimulationOutsideLevel", "TankContentSimulationValue", {{"OperatingMode", 0}}, {"OperatingMode"}},
};

// Parameterised over kReads.
class ValueValidityReads : public Values, public ::testing::WithParamInterface<ReadsCase> {};

TEST_P(ValueValidityReads, ReadOnlyWhatEachTestReaches) {
    const ReadsCase& c = GetParam();
    configure(c.values);
    // .second is the list of names read while deciding validity.
    EXPECT_EQ(validity(c.variable).second, c.reads);
    // The attribute request makes the same reads first.
    RequestRecord r = request(c.variable);
    // Guards the slice below, so the iterator offset never passes the end of r.reads.
    ASSERT_GE(r.reads.size(), c.reads.size());
    // Only the leading reads are compared. The attribute request goes on to read lock and unit
    // inputs after the validity test.
    EXPECT_EQ(Names(r.reads.begin(), r.reads.begin() + static_cast<long>(c.reads.size())), c.reads);
}

INSTANTIATE_TEST_SUITE_P(Expressions, ValueValidityReads, ::testing::ValuesIn(kReads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Values, LevelValuesShareTheLevelUnitButTheSimulationValueReadsItsOwnWay) {
    // LevelType 1 makes every level value invalid, yet each still reports a unit. Pressure1Unit 2
    // is expected to render as bar.
    configure(levelStandard({{"LevelType", 1}, {"Pressure1Unit", 2}}));
    for (const char* name : {"MeasuredLevelAfterSimulation", "LinearLevelMin", "LinearLevelMax", "LevelSimulationValue"}) {
        json j = attrs(name);
        EXPECT_EQ(j["unit"], "|en|bar") << name;
        EXPECT_EQ(j["validity"], false) << name;
    }
    // LinearLevelMin: validity, lock rule, then the rule's reads.
    EXPECT_EQ(request("LinearLevelMin").reads,
              (Names{"OperatingMode", "ConfigurationType", "LevelType", "SilLockStatus_DIAG", "SwitchStatus_DIAG",
                     "OperatingMode", "ConfigurationType", "LevelType", "LevelType", "ConfigurationType", "LevelType",
                     "Pressure1Unit"}));
    // The simulation value's leading reads differ from those of the other level values, so only
    // its last nine reads are compared.
    Names sim = request("LevelSimulationValue").reads;
    const Names unitReads = {"OperatingMode", "ConfigurationType", "ConfigurationType", "LevelType",
                             "ConfigurationType", "LevelType", "ConfigurationType", "LevelType", "Pressure1Unit"};
    ASSERT_GE(sim.size(), unitReads.size());
    // The offset from end() picks exactly the unitReads.size() last names. The ASSERT above keeps
    // it in range.
    EXPECT_EQ(Names(sim.end() - static_cast<long>(unitReads.size()), sim.end()), unitReads);
}

TEST_F(Values, TankContentUnitIsEmptyOutsideALinearisedLevel) {
    // ConfigurationType 1 is an easy setup. The tank-content units stay empty there even though
    // VolumeUnit and MassUnit are set.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 1}, {"VolumeUnit", 5}, {"MassUnit", 2}});
    for (const char* name : {"MeasuredTankContentAfterSimulation", "TankContentMin", "TankContentSimulationValue",
                             "TankContentMax"})
        EXPECT_EQ(attrs(name)["unit"], "") << name;
    // Standard height-linearised level with MeasurandCombined 4 ("% Height and Mass"). The tank
    // unit now follows MassUnit, and the test expects 2 to render as kg.
    configure(levelStandard({{"LevelType", 2}, {"MeasurandCombined", 4}}));
    EXPECT_EQ(attrs("TankContentSimulationValue")["unit"], "|en|kg");
}

}  // namespace
