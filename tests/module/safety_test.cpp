// The safety area's variables through the module, as the reference host sees them:
// whole attribute sets with their texts byte for byte, the validity expressions
// and handling rules with the variables they read, in order, the choices of the
// simulation mode, the diagnostic code list and the limits with their automation
// types.
//
// The tests run with access codes of their own, handed to the module through its
// deployment setting before it is loaded: no device code appears here, and the
// service code chosen does not fit 16 bits, so it must be compared at full width.
// The module resolves its codes once, and a process keeps it loaded once it has been
// used. So the codes are set only in a process that runs nothing but these tests
// (ctest runs each test in a process of its own), where they cannot reach another
// area's tests; elsewhere the tests that depend on the codes are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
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
using qrvtest::classes;
using qrvtest::typeName;
using qrvtest::json;
using qrvtest::Names;
using qrvtest::operator+;
using qrvtest::typed;
using refhost::RequestRecord;
using Values = std::vector<std::pair<std::string, std::int32_t>>;

// The access codes in force for these tests.
using qrvtest::kService;
using qrvtest::kSilStart;
using qrvtest::kUnlock1;
using qrvtest::kUnlock3;

// The 87 variables of the area.
const Names kSafetyVariables = {
    "SilLock", "SilPasswordStart", "SilPasswordEnd", "SilPasswordStart_LOCAL", "SilPasswordEnd_LOCAL",
    "SilDigitsTestAck", "SilAcknowledgeAlarmMode", "SilOperatingMode", "SilPressure1InstallOffset", "SilFlowMax",
    "SilFlowMaxPressure", "SilCreepFlowSuppressionEnable", "SilCreepFlowSuppressOffThreshold", "SilLowerRangeValue",
    "SilUpperRangeValue", "SilFlowmode", "SilPressure1Damping", "SilCurrentOutput", "SilHighLevelEasy",
    "SilHighLevelPressureEasy", "SilLowLevelEasy", "SilLowLevelPressureEasy", "SilLowerRangeValueEasy",
    "SilUpperRangeValueEasy", "SilCurrentOutputResumed", "SWLock", "SWLock_BACKUP", "SwitchStatus",
    "SwitchStatus_DIAG", "SilLockStatus", "SilLockStatus_DIAG", "SilModeAllowed", "SilModeAllowed_DIAG",
    "StatusLocking", "SwitchStatus2", "SilConfigSegCrc", "SilDigitsTestString", "ResetInputValue",
    "ResetInputValue_LOCAL", "ActualAlarmInfo_io", "LastAlarmInfo", "ActualHighestAlarm", "AllActiveAlarms",
    "ReactionOnAlarmMask", "AlarmTable", "AlarmHistoryTable", "ReactionOnAlarmNr", "ChooseErrorOrWarning",
    "AcknowledgeAlarmMode", "AcknowledgeAlarm", "ResetAlarmHistory", "AlarmSetupTime", "AlarmHoldTime",
    "SimulationMode", "SimulationValue", "CurrentSimulationValue", "AlarmSimulationValue", "DeviceNameString",
    "DeviceNameStringNivo", "DeviceNameStringVeradyn", "DeviceNameStringAbsRel", "ElectronicSerialNumber",
    "SoftwareRevision", "HardwareRevision", "MeasuredValueOverflowLimit", "SoftwareRevisionBuildNr",
    "DeviceManufacturerId", "DeviceTypeNivo", "DeviceTypeAbsRel", "ConfigurationCounter", "OperatingHours",
    "OperatingHoursValue", "DeviceRevision", "HartSerialNumber", "AssemblyNumber",
    "ProductionTemperatureCalibration0", "ProductionTemperatureCalibration1", "ProductionTemperatureCalibration2",
    "CrystalFrequencyDeviationFactor", "SecondUnit", "Custody", "RecallixAvailable", "DatHandling",
    "DatHandling_LOCAL", "DownloadOverwriteSelection", "RecallixSavingCycleTime", "DatConnectionStatus",
};

// The three confirmation groups whose validity follows the operating mode. As the mode test
// traces, the sequence group is valid in mode 0, in mode 2, and in mode 1 with ConfigurationType
// 1. The flow group is valid only in mode 2, and the easy group only in mode 1 with
// ConfigurationType 1.
const Names kSequenceConfirmations = {"SilDigitsTestAck",   "SilAcknowledgeAlarmMode", "SilOperatingMode",
                                      "SilPressure1InstallOffset", "SilLowerRangeValue", "SilUpperRangeValue",
                                      "SilPressure1Damping", "SilCurrentOutput"};
const Names kFlowConfirmations = {"SilFlowMax", "SilFlowMaxPressure", "SilCreepFlowSuppressionEnable",
                                  "SilCreepFlowSuppressOffThreshold", "SilFlowmode"};
const Names kEasyConfirmations = {"SilHighLevelEasy", "SilHighLevelPressureEasy", "SilLowLevelEasy",
                                  "SilLowLevelPressureEasy", "SilLowerRangeValueEasy", "SilUpperRangeValueEasy"};

// Completes the numeric type block with the fields every such block carries. display_format and
// edit_format keep a value the caller gave and otherwise get "%G". For example, {"display_format",
// "5u"} keeps 5u and gets edit_format "%G", scaling factor Integer 1 and arithmetic option 0.
json defaultBlockWith(json type) {
    type["scaling_factor"] = typed("Integer", 1);
    type["display_format"] = type.value("display_format", "%G");
    type["edit_format"] = type.value("edit_format", "%G");
    type["arithmetic_option"] = 0;
    return type;
}

// This list is shared by every confirmation variable; kConfirmEntries is shared by the acknowledge
// and history reset variables.
const json kValidityStateEntries =
    entries({{0, "|en|Invalid|de|Ungültig|fr|Invalide|it|Invalid"}, {1, "|en|Valid|de|Gültig|fr|Valide|it|Valid"}});
const json kConfirmEntries = entries(
    {{0, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"}, {1, "|en|Confirm|de|Uebernehmen|fr|Confirmer|it|Confirma"}});

// The label carried by every _DIAG copy, whatever the label of its base variable.
const std::string kLockStateLabel = "|en|SAFETY LOCKSTATE|de|SICH.VERR.STATUS|fr|ETAT VER.SURETE|it|STATO BLOCCO SEC";

// The reads of the standard write-lock rule as far as the lock inputs reach.
const Names kLockReads = {"SilLockStatus_DIAG", "SwitchStatus_DIAG"};

class Safety : public qrvtest::ModuleFixture {
protected:
    std::vector<std::string> testCodeSuites() const override { return {"Safety"}; }
    // Locked by the SIL lock: the write-lock rule grants READ after two reads.
    void baseline() override {
        // These four values are re-applied by hand after each case of the table-driven validity
        // and handling tests. A change here must be made there too, or later cases start from a
        // different state.
        configure({{"SilLockStatus_DIAG", 1}, {"SwitchStatus_DIAG", 0}, {"SWLock", 0}, {"PrintActivate", 0}});
    }

    // The READ and WRITE flags after an attribute request, and its reads.
    struct Handling {
        bool read;
        bool write;
        Names reads;
    };
    // Makes two host requests. The reads come from the first request's record and the READ and
    // WRITE flags from the second request's attributes, so both must see the same configuration.
    Handling handling(const std::string& name) {
        RequestRecord r = request(name);
        json j = attrs(name);
        return {j["handling"]["read"].get<bool>(), j["handling"]["write"].get<bool>(), r.reads};
    }

    // Whether the module answers with this test's access codes: the service code
    // opens the service validity, and nothing else does.
    bool testCodesInForce() {
        // PrintActivate must be 0 here. With PrintActivate 1 the service validity is true even
        // under an unlock code, as a validity case shows, and the probe would then pass whatever
        // codes are in force. SWLock goes back to 0 afterwards, so the probe leaves the baseline
        // lock.
        configure({{"SWLock", kService}, {"PrintActivate", 0}});
        const bool service = validity("RecallixSavingCycleTime").first;
        configure({{"SWLock", 0}});
        return service;
    }
};

// Skips the test instead of failing it. It expands to an if statement that ends in GTEST_SKIP,
// which returns from the test body. So it must be used as a complete statement with a trailing
// semicolon, before anything the codes affect.
#define QRV_REQUIRE_TEST_CODES()                                                                              \
    if (!testCodesInForce())                                                                                  \
    GTEST_SKIP() << "the module of this process resolved its access codes before this test set its own; run " \
                    "this test in a process of its own (ctest does)"

// ================================================================ every variable

TEST_F(Safety, TheTestAccessCodesAreInForce) {
    QRV_REQUIRE_TEST_CODES();
    // Only the service code, at full width, opens the service validity.
    set("SWLock", kService);
    // With the full-width service code the service validity opens. The same number cut to its low
    // 16 bits must not open it, and neither must an unlock code.
    EXPECT_TRUE(validity("RecallixSavingCycleTime").first);
    set("SWLock", static_cast<std::int16_t>(kService & 0xFFFF));
    EXPECT_FALSE(validity("RecallixSavingCycleTime").first);
    set("SWLock", kUnlock1);
    EXPECT_FALSE(validity("RecallixSavingCycleTime").first);
}

TEST_F(Safety, EveryVariableAnswersAndItsValidityProcedureAgreesWithItsAttributes) {
    // The five configurations cover operating modes 0 to 3, simulation modes 5 and 6, both
    // configuration types and the service lock. Each variable is then checked under each
    // configuration.
    const std::vector<Values> configurations = {
        {{"OperatingMode", 0}},
        {{"OperatingMode", 2}, {"SimulationMode", 5}, {"AcknowledgeAlarmMode", 1}, {"RecallixAvailable", 1}},
        {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"SensorMeasurementType", 1}, {"SimulationMode", 6}},
        {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"SensorMeasurementType", 2}, {"SWLock", kService}},
        {{"OperatingMode", 3}},
    };
    for (const auto& configuration : configurations) {
        configure(configuration);
        for (const std::string& name : kSafetyVariables) {
            json j = attrs(name);
            ASSERT_TRUE(j.contains("validity")) << name;
            EXPECT_TRUE(j.contains("label")) << name;
            EXPECT_TRUE(j.contains("classes")) << name;
            EXPECT_TRUE(j.contains("handling")) << name;
            EXPECT_TRUE(j.contains("type")) << name;
            // The separate validity procedure and the validity flag inside the attribute set must
            // give the same answer for every variable under every configuration.
            EXPECT_EQ(validity(name).first, j["validity"].get<bool>()) << name;
        }
    }
}

// ================================================================ whole attribute sets

TEST_F(Safety, SilLockMakesItsHostCallsInTheAttributeOrder) {
    configure({{"SwitchStatus_DIAG", 0}, {"SilModeAllowed", 1}});
    RequestRecord r = request("SilLock", refhost::Operation::Attributes, true);
    EXPECT_EQ(r.reads, (Names{"SWLock", "PrintActivate", "SwitchStatus_DIAG", "SilModeAllowed"}));
    // Validity first (true, then the condition), the label, class, handling, type,
    // then the post-write list before the post-read list.
    auto at = [&](const std::string& call) {
        // Gives the index of the first matching call, or the call count when there is none. A
        // missing left-hand call therefore fails its EXPECT_LT, while a missing right-hand call
        // lets it pass.
        return std::find(r.calls.begin(), r.calls.end(), call) - r.calls.begin();
    };
    ASSERT_FALSE(r.calls.empty());
    EXPECT_EQ(r.calls.front(), "IDDVariable.put_Validity(-1)");
    EXPECT_LT(at("IDDVariable.put_Validity(-1)"), at("IKernel.LookupVariable(SWLock)"));
    // Exactly two true validity calls are expected: the one that opens the request and the result
    // of the condition, which is true in this configuration.
    EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), "IDDVariable.put_Validity(-1)"), 2);
    EXPECT_LT(at("IKernel.LookupVariable(PrintActivate)"),
              at("IDDVariable.put_Label(\"|en|SAFETY LOCK|de|SICH.VERRIEGEL.|fr|VERROU SURETE|it|BLOCCO SICUR.\")"));
    EXPECT_LT(at("IDDVariableClassSet.put_Flag(2, -1)"), at("IDDVariable.put_Handling(0, 0)"));
    EXPECT_LT(at("IDDVariable.put_Handling(1, -1)"), at("IDDVariable.put_Handling(0, -1)"));
    EXPECT_LT(at("IDDVariable.put_Handling(0, -1)"), at("IDDTypeInfo.put_TypeCode(4)"));
    EXPECT_LT(at("IDDTypeInfo.put_MaxEnumValue(1)"), at("IDDTypeInfo.putref_EnumEntry(0, DDEnumEntry)"));
    EXPECT_LT(at("IDDVariable.putref_PostWriteActions(DDItemRefList)"),
              at("IDDVariable.putref_PostReadActions(DDItemRefList)"));
    // The post-read list is the last call of the request; nothing is recorded after it.
    EXPECT_EQ(r.calls.back(), "IDDVariable.putref_PostReadActions(DDItemRefList)");

    const json expected = {
        {"name", "SilLock"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|SAFETY LOCK|de|SICH.VERRIEGEL.|fr|VERROU SURETE|it|BLOCCO SICUR."},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 1},
          {"entries", entries({{0, "|en|Lock|de|Verriegeln|fr|Verrouiller|it|Bloccato"},
                               {1, "|en|Unlock|de|Entriegeln|fr|Deverrouiller|it|Sbloccato"}})}}},
        {"actions", {{"post_write", {"post_write_SilLock"}}, {"post_read", {"sync_SilLock_local"}}}},
    };
    // The whole JSON object is compared, so an extra key such as a unit, or a missing actions
    // entry, fails as surely as a wrong value.
    EXPECT_EQ(attrs("SilLock"), expected);
}

TEST_F(Safety, SilPasswordEndLocalWholeAttributeSet) {
    const json expected = {
        {"name", "SilPasswordEnd_LOCAL"},
        {"kind", "VARIABLE"},
        {"validity", false},
        {"label", "|en|CONF. PASSWORD|de|BEST. PASSWORT|fr|CONF. CODE ACCES|it|CONF. PASSWORD"},
        {"classes", classes({12})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type", defaultBlockWith({{"code", 3}, {"name", "UNSIGNED_INTEGER"},
                                   {"size", 2},
                                   {"display_format", "5u"},
                                   {"min", typed("Integer", 0)},
                                   {"max", typed("Integer", 9999)}})},
        // Added in the order read_SilLock, read_SilLockStatus, write_SilPasswordEnd,
        // each in front of the list.
        {"actions", {{"post_edit", {"write_SilPasswordEnd", "read_SilLockStatus", "read_SilLock"}}}},
    };
    set("SilLock", 1);
    // SilLock 1 is set just before. As a validity case shows, the confirmation condition is false
    // when SilLock is 1, which is why validity is false here.
    EXPECT_EQ(attrs("SilPasswordEnd_LOCAL"), expected);
}

// With StatusLocking 0, the entry is valid but read-only, as the handling cases give: write needs
// a status such as 7 or 14.
TEST_F(Safety, SilPasswordStartLocalIsAlwaysValidWithItsOwnAction) {
    set("StatusLocking", 0);
    json j = attrs("SilPasswordStart_LOCAL");
    EXPECT_EQ(j["validity"], true);
    EXPECT_EQ(j["label"], "|en|SAFETY PASSWORD|de|SICHERH.PASSWORT|fr|CODE ACC. SURETE|it|ACCESSO SICUR.");
    EXPECT_EQ(j["classes"], classes({12}));
    // The entry uses the device variable's type block unchanged, limits included.
    EXPECT_EQ(j["type"], attrs("SilPasswordStart")["type"]);
    EXPECT_EQ(j["actions"], json({{"post_edit", {"write_SilPasswordStart"}}}));
    // Only the _LOCAL entries carry edit actions; the device start and end codes carry none.
    EXPECT_FALSE(attrs("SilPasswordStart").contains("actions"));
    EXPECT_FALSE(attrs("SilPasswordEnd").contains("actions"));
}

// In mode 2 the sequence and flow confirmations are valid and the easy ones are not. That is why
// validity is left out here and only the other attributes are compared.
TEST_F(Safety, EveryConfirmationHasTheSameAttributesButItsValidity) {
    set("OperatingMode", 2);
    const json expectedType = {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 1}, {"entries", kValidityStateEntries}};
    // operator+ joins the three Names lists, so all nineteen confirmations are checked against one
    // attribute set.
    for (const std::string& name : kSequenceConfirmations + kFlowConfirmations + kEasyConfirmations) {
        json j = attrs(name);
        EXPECT_EQ(j["label"], "|en|CONFIRM|de|BESTÄTIGEN|fr|VALIDATION|it|CONFERMARE") << name;
        EXPECT_EQ(j["classes"], classes({2})) << name;
        EXPECT_EQ(j["handling"], json({{"read", true}, {"write", true}})) << name;
        EXPECT_EQ(j["type"], expectedType) << name;
        EXPECT_FALSE(j.contains("actions")) << name;
        EXPECT_FALSE(j.contains("unit")) << name;
    }
    // A read-only enumeration with max_enum 0 and a single entry. It is valid in mode 2 because it
    // follows the sequence group.
    const json resumed = {
        {"name", "SilCurrentOutputResumed"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|CURRENT OUTPUT|de|AUSGANGSSTROM|fr|SORTIE COURANT|it|USCITA CORRENTE"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 0}, {"entries", entries({{0, "|en|LinMaxNorm22/3.8/0s"}})}}},
    };
    EXPECT_EQ(attrs("SilCurrentOutputResumed"), resumed);
}

// Fourteen entries, 0 to 13, so max_enum 13. The variable is read-only, and its only action
// updates the switch _DIAG copy after a read.
TEST_F(Safety, StatusLockingWholeAttributeSet) {
    const json expected = {
        {"name", "StatusLocking"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|STATUS LOCKING|de|VERR.STATUS|fr|STATUS LOCKING|it|STATUS LOCKING"},
        {"classes", classes({2, 9})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 13},
          {"entries", entries({{0, "|en|HW Locked"},
                               {1, "|en|Reserved 1"},
                               {2, "|en|SW Locked|de|SW Verriegelt"},
                               {3, "|en|Unlocked|de|Entriegelt|fr|Deverrouillé|it|Sbloccato"},
                               {4, "|en|Service Unlocked"},
                               {5, "|en|Production Unlocked"},
                               {6, "|en|Reserved 2"},
                               {7, "|en|SIL Locked|de|SIL Verriegelt"},
                               {8, "|en|Reserved 3"},
                               {9, "|en|Reserved 4"},
                               {10, "|en|Reserved 5"},
                               {11, "|en|Reserved 6"},
                               {12, "|en|Upload Active"},
                               {13, "|en|Download Active"}})}}},
        {"actions", {{"post_read", {"update_SwitchStatus_DIAG"}}}},
    };
    EXPECT_EQ(attrs("StatusLocking"), expected);
}

// Each row pairs a base lock input with its _DIAG copy. The copy keeps the base's enumeration, but
// always carries the lock-state label and class 2 only. It is read-only and has no actions.
// SilModeAllowed's own label is the empty string.
TEST_F(Safety, LockInputsAndTheirSecondCopies) {
    const json offOn = entries({{0, "|en|Off|de|Aus|fr|Arrêt|it|Off"}, {1, "|en|On|de|An|fr|Marche|it|On"}});
    const json lockStatus = entries({{0, "|en|Unlocked|de|Entriegelt|fr|Deverrouillé|it|Sbloccato"},
                                     {1, "|en|Locked|de|Verriegelt|fr|Verrouillé|it|Bloccato"}});
    const json noYes = entries({{0, "|en|No|de|Nein|fr|Non|it|No"}, {1, "|en|Yes|de|Ja|fr|Oui|it|Si"}});
    struct Row {
        std::string base, copy, baseLabel;
        json entries;
        std::string action;
    };
    const std::vector<Row> rows = {
        {"SwitchStatus", "SwitchStatus_DIAG", "|en|DIP STATUS|de|SCHREIBSCHUTZ HW|fr|PROTECT.ÉCRITURE|it|PROTEZ.DI SCRITT",
         offOn, "update_SwitchStatus_DIAG"},
        {"SilLockStatus", "SilLockStatus_DIAG", kLockStateLabel, lockStatus, "update_SilLockStatus_DIAG"},
        {"SilModeAllowed", "SilModeAllowed_DIAG", "", noYes, "update_SilModeAllowed_DIAG"},
    };
    for (const auto& row : rows) {
        json base = attrs(row.base);
        json copy = attrs(row.copy);
        const json type = {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 1}, {"entries", row.entries}};
        EXPECT_EQ(base["label"], row.baseLabel) << row.base;
        EXPECT_EQ(base["classes"], classes({2, 9})) << row.base;
        EXPECT_EQ(base["type"], type) << row.base;
        EXPECT_EQ(base["actions"], json({{"post_read", {row.action}}})) << row.base;
        EXPECT_EQ(copy["label"], kLockStateLabel) << row.copy;
        EXPECT_EQ(copy["classes"], classes({2})) << row.copy;
        EXPECT_EQ(copy["type"], type) << row.copy;
        EXPECT_EQ(copy["handling"], json({{"read", true}, {"write", false}})) << row.copy;
        EXPECT_FALSE(copy.contains("actions")) << row.copy;
    }
    // The loop variable is a std::string copy, so the comparison with "SWLock" below compares
    // text, not pointers.
    for (const std::string name : {"SWLock", "SWLock_BACKUP"}) {
        json j = attrs(name);
        EXPECT_EQ(j["label"], "|en|INSERT PIN No|de|FREIGABECODE|fr|ENTRÉE CODE DÉBL|it|INSERIMENTO PIN");
        // The entry variable has class 2 and its backup class 12. Both have a type with no min or
        // max, as the limits test also checks.
        EXPECT_EQ(j["classes"], classes({name == "SWLock" ? 2 : 12}));
        EXPECT_EQ(j["type"], defaultBlockWith({{"code", 3}, {"name", "UNSIGNED_INTEGER"}, {"size", 2}, {"display_format", "5u"}}));
        EXPECT_EQ(j["actions"], json({{"pre_edit", {"read_SwitchStatus", "read_SilLockStatus"}}}));
    }
    EXPECT_EQ(attrs("SilDigitsTestString")["type"], json({{"code", 7}, {"name", "ASCII"}, {"size", 16}}));
}

// StatusLocking 4 gives write permission. The handling cases show 3 and 5 also do, while 2 and 14
// do not.
TEST_F(Safety, ResetInputValueLocalWholeAttributeSet) {
    set("StatusLocking", 4);
    const json expected = {
        {"name", "ResetInputValue_LOCAL"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|ENTER RESET CODE|de|RÜCKSETZEN|fr|CODE RESET|it|CODICE RESET"},
        {"classes", classes({12})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type", defaultBlockWith({{"code", 3}, {"name", "UNSIGNED_INTEGER"}, {"size", 2}, {"display_format", "5u"}})},
        {"actions", {{"post_edit", {"write_ResetInputValue"}}}},
    };
    EXPECT_EQ(attrs("ResetInputValue_LOCAL"), expected);
    json device = attrs("ResetInputValue");
    // The device form differs from the _LOCAL entry in class and in its edit action.
    EXPECT_EQ(device["classes"], classes({2}));
    EXPECT_EQ(device["actions"], json({{"post_edit", {"GlobalBehavior_InvokeRefreshAfterReset"}}}));
}

TEST_F(Safety, AlarmTimesWholeAttributeSet) {
    QRV_REQUIRE_TEST_CODES();
    // With the SIL lock open and the third unlock code, mode 1 and ConfigurationType 0, the
    // write-lock rule grants write. The AssemblyNumber handling case shows the same.
    configure({{"SilLockStatus_DIAG", 0}, {"SWLock", kUnlock3}, {"OperatingMode", 1}, {"ConfigurationType", 0}});
    const json expected = {
        {"name", "AlarmSetupTime"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|ALARM DELAY|de|ALARMVERZÖGERUNG|fr|DÉFAUT DIFFÉRÉ|it|ALLARME RITARD."},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", true}}},
        {"unit", "s"},
        {"type", defaultBlockWith({{"code", 0}, {"name", "FLOAT"},
                                   {"display_format", ".0f"},
                                   {"edit_format", ".0f"},
                                   {"min", typed("Integer", 0)},
                                   {"max", typed("Integer", 100)}})},
    };
    EXPECT_EQ(attrs("AlarmSetupTime"), expected);
    json hold = attrs("AlarmHoldTime");
    EXPECT_EQ(hold["label"], "|en|ALARM DISPL.TIME|de|ALARMHALTEZEIT|fr|TPS INFLU.ALARME|it|TEMPO RIT. ALL.");
    // Limits keep the automation type they were written with. The setup time has an Integer
    // maximum of 100, the hold time a Double maximum of 999.9.
    EXPECT_EQ(hold["type"]["max"], typed("Double", 999.9));
    EXPECT_EQ(hold["unit"], "s");
}

TEST_F(Safety, CurrentSimulationValueWholeAttributeSet) {
    set("SimulationMode", 5);
    const json expected = {
        {"name", "CurrentSimulationValue"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|SIM. CURRENT|de|SIM. STROMWERT|fr|SIMUL. COURANT|it|VAL. DI SIM CORR"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", false}}},
        {"unit", "mA"},
        {"type", defaultBlockWith({{"code", 0}, {"name", "FLOAT"},
                                   {"display_format", ".3f"},
                                   {"edit_format", ".3f"},
                                   {"min", typed("Double", 3.6)},
                                   {"max", typed("Integer", 24)}})},
    };
    EXPECT_EQ(attrs("CurrentSimulationValue"), expected);
    json value = attrs("SimulationValue");
    EXPECT_EQ(value["classes"], classes({1}));
    // The raw simulation value has class 1, no unit and no limits, only its seven-decimal formats.
    EXPECT_EQ(value["type"], defaultBlockWith({{"code", 0}, {"name", "FLOAT"}, {"display_format", ".7f"}, {"edit_format", ".7f"}}));
    EXPECT_FALSE(value.contains("unit"));
}

TEST_F(Safety, ServiceDataAttributeSets) {
    // Size 3 with a Long maximum of 0xFFFFFF, 16777215, the largest three-byte value. Display
    // falls back to "%G" while editing uses "8u".
    const json hartSerial = {
        {"name", "HartSerialNumber"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|HART SERIAL NO.|de|HART SERIEN NR.|fr|HART SERIAL NO.|it|HART SERIAL NO."},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type", defaultBlockWith({{"code", 3}, {"name", "UNSIGNED_INTEGER"}, {"size", 3}, {"edit_format", "8u"}, {"max", typed("Long", 0xFFFFFF)}})},
    };
    EXPECT_EQ(attrs("HartSerialNumber"), hartSerial);

    struct Text {
        std::string name;
        int code, size;
    };
    // Text variables carry only code, name and size, with no format or limits. typeName supplies
    // the name for codes 7 and 8.
    for (const Text& t : std::vector<Text>{{"DeviceNameString", 8, 16},
                                           {"DeviceNameStringVeradyn", 8, 16},
                                           {"ElectronicSerialNumber", 8, 16},
                                           {"SoftwareRevision", 8, 8},
                                           {"HardwareRevision", 8, 8},
                                           {"MeasuredValueOverflowLimit", 7, 8}})
        EXPECT_EQ(attrs(t.name)["type"], json({{"code", t.code}, {"name", typeName(t.code)}, {"size", t.size}})) << t.name;

    EXPECT_EQ(attrs("OperatingHours")["type"], defaultBlockWith({{"code", 3}, {"name", "UNSIGNED_INTEGER"}, {"size", 4}, {"display_format", "10u"}}));
    EXPECT_EQ(attrs("OperatingHoursValue")["classes"], classes({2, 9}));
    EXPECT_EQ(attrs("ConfigurationCounter")["classes"], classes({2, 9}));
    EXPECT_EQ(attrs("DeviceManufacturerId")["classes"], classes({2}));
    EXPECT_EQ(attrs("ProductionTemperatureCalibration1")["label"], "|en|-|de|KALI. TEMPERATUR|fr|-|it|-");
    EXPECT_EQ(attrs("CrystalFrequencyDeviationFactor")["type"],
              defaultBlockWith({{"code", 0}, {"name", "FLOAT"}, {"display_format", ".6f"}, {"edit_format", ".6f"}}));
    EXPECT_EQ(attrs("SecondUnit")["type"],
              json({{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 0}, {"entries", entries({{0, "|en|s"}})}}));
    EXPECT_EQ(attrs("Custody")["type"]["entries"],
              entries({{0, "|en|Active|de|Aktiv|fr|Actif|it|Attvivo"}, {1, "|en|Inactive|de|Inaktiv|fr|Inactif|it|Inativo"}}));
}

TEST_F(Safety, RecallixSavingCycleTimeWholeAttributeSet) {
    QRV_REQUIRE_TEST_CODES();
    // Mode 3 lies outside the modes the service rule serves, so even the service code leaves both
    // flags unset, as the comment in the expected set says.
    configure({{"SilLockStatus_DIAG", 0}, {"SWLock", kService}, {"OperatingMode", 3}});
    const json expected = {
        {"name", "RecallixSavingCycleTime"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|RCLX.SAVING CYCL|de|RCLX.SPEICH.ZYKL|fr|CYCLE ENR. RCLX|it|CICLO RCLX.SALV."},
        {"classes", classes({2, 11})},
        // A mode outside 0 to 2: the service rule sets neither flag.
        {"handling", {{"read", false}, {"write", false}}},
        {"unit", "*20s"},
        {"type", defaultBlockWith({{"code", 3}, {"name", "UNSIGNED_INTEGER"},
                                   {"size", 1},
                                   {"display_format", "3u"},
                                   {"min", typed("Integer", 3)},
                                   {"max", typed("Integer", 65)}})},
    };
    EXPECT_EQ(attrs("RecallixSavingCycleTime"), expected);
}

TEST_F(Safety, DataMemoryEnumerationsAndActions) {
    set("RecallixAvailable", 1);
    const json transfer =
        entries({{0, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
                 {1, "|en|Recallix->Device|de|Recallix->Gerät|fr|Recallix->App.|it|Recallix->STRUM."},
                 {2, "|en|Device->Recallix|de|Gerät->Recallix|fr|App.->Recallix|it|STRUM.->Recallix"}});
    for (const std::string name : {"DatHandling", "DatHandling_LOCAL"}) {
        json j = attrs(name);
        EXPECT_EQ(j["label"], "|en|Recallix CONTROL|de|Recallix FUNKT.|fr|GESTION Recallix|it|CONTROL.Recallix");
        // Both transfer variables share the same three-entry enumeration. Only the device form
        // carries actions, and the _LOCAL form has class 12.
        EXPECT_EQ(j["type"], json({{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 2}, {"entries", transfer}})) << name;
    }
    EXPECT_EQ(attrs("DatHandling")["actions"],
              json({{"pre_edit", {"read_DatHandling"}}, {"post_write", {"post_write_DatHandling"}}}));
    EXPECT_FALSE(attrs("DatHandling_LOCAL").contains("actions"));
    EXPECT_EQ(attrs("DatHandling_LOCAL")["classes"], classes({12}));
    json available = attrs("RecallixAvailable");
    EXPECT_EQ(available["classes"], classes({2, 9}));
    EXPECT_EQ(available["actions"],
              json({{"pre_edit", {"read_RecallixAvailable"}}, {"post_read", {"post_read_RecallixAvailable"}}}));
    EXPECT_EQ(attrs("DownloadOverwriteSelection")["type"]["entries"],
              entries({{0, "|en|Configuration copy|de|Konfig. kopieren|fr|Copie configuration|it|Configuration copy"},
                       {1, "|en|Device replacement|de|Gerätetausch|fr|Remplace appareil|it|Device replacement"},
                       {2, "|en|Electronics replace|de|Elektroniktausch|fr|Remplace électroni.|it|Electronics replace"}}));
}

// ================================================================ diagnostic codes

TEST_F(Safety, TheThreeCodeVariablesCarryTheSameDiagnosticCodeList) {
    json actual = attrs("ActualAlarmInfo_io");
    const json& type = actual["type"];
    EXPECT_EQ(type["code"], 4);
    EXPECT_EQ(type["size"], 2);
    // The list is sparse: 72 entries with values up to 801. So max_enum is the highest value, not
    // the count, and values such as 103 and 749 are gaps.
    EXPECT_EQ(type["max_enum"], 801);
    ASSERT_EQ(type["entries"].size(), 72u);
    std::set<int> values;
    for (const auto& e : type["entries"]) {
        values.insert(e["value"].get<int>());
        // Every entry's help text must be the empty string.
        EXPECT_EQ(e["help"], "");
    }
    EXPECT_FALSE(values.count(103));
    EXPECT_FALSE(values.count(749));
    EXPECT_TRUE(values.count(748));
    EXPECT_EQ(type["entries"][0]["description"], "|en| NO ERROR |de| KEINE ALARME |fr| AUCUN DÉFAUT |it| NO ERRORE ");
    EXPECT_EQ(type["entries"][1]["description"],
              "|en|Sensor electronic EEPROM error A101 |de|Checksummenfehler im Sensor - EEPROM A101 |fr|Erreur de "
              "l'élec- tronique cellule A101 |it|Elettronica sensore in errore A101 ");
    EXPECT_EQ(type["entries"][71]["description"],
              "|en|DAT not connected W801 |de|Kein DAT angeschlossen W801 |fr|DAT non connecté W801 |it|DAT non "
              "collegati W801 ");
    EXPECT_EQ(actual["classes"], classes({2, 9}));
    EXPECT_FALSE(actual.contains("actions"));

    json last = attrs("LastAlarmInfo");
    json highest = attrs("ActualHighestAlarm");
    // The other two code variables must carry an identical type, entry order included. They differ
    // only in label and actions.
    EXPECT_EQ(last["type"], type);
    EXPECT_EQ(highest["type"], type);
    EXPECT_EQ(last["label"], "|en|LAST DIAG. CODE|de|LETZTE DIAG.CODE|fr|DERNIER DÉFAUT|it|ULTIMO COD.ALL.");
    EXPECT_EQ(highest["label"], "|en|ACTUAL ERROR|de|AKTUELLER FEHLER|fr|CODE DIAGNOSTIC|it|ERRORE ATTUALE");
    EXPECT_FALSE(last.contains("actions"));
    EXPECT_EQ(highest["actions"], json({{"post_read", {"GlobalBehavior_Reseting"}}}));
}

TEST_F(Safety, AlarmReactionAndAcknowledgement) {
    json nr = attrs("ReactionOnAlarmNr");
    // The alarm number is an unsigned integer without limits. Writing it triggers a read of
    // ChooseErrorOrWarning.
    EXPECT_EQ(nr["type"], defaultBlockWith({{"code", 3}, {"name", "UNSIGNED_INTEGER"}, {"size", 2}, {"display_format", "5u"}}));
    EXPECT_EQ(nr["actions"], json({{"post_write", {"read_ChooseErrorOrWarning"}}}));
    EXPECT_EQ(attrs("ChooseErrorOrWarning")["type"],
              json({{"code", 4}, {"name", "ENUMERATED"},
                    {"size", 1},
                    {"max_enum", 1},
                    {"entries", entries({{0, "|en|Alarm|de|Alarm|fr|Alarme|it|Allarme"},
                                         {1, "|en|Warning|de|Warnung|fr|Avertissement|it|Warning"}})}}));
    EXPECT_EQ(attrs("AcknowledgeAlarm")["type"]["entries"], kConfirmEntries);
    EXPECT_EQ(attrs("ResetAlarmHistory")["type"]["entries"], kConfirmEntries);
    EXPECT_EQ(attrs("AcknowledgeAlarmMode")["type"]["entries"],
              entries({{0, "|en|Off|de|Aus|fr|Arrêt|it|Off"}, {1, "|en|On|de|An|fr|Marche|it|On"}}));
    EXPECT_EQ(attrs("AlarmTable")["type"], json({{"code", 7}, {"name", "ASCII"}, {"size", 16}}));
    EXPECT_EQ(attrs("AlarmHistoryTable")["classes"], classes({2, 9}));
}

// ================================================================ limits

TEST_F(Safety, LimitsKeepTheirAutomationTypes) {
    // A null limit means the key must be absent. value("min", json()) yields null for a missing
    // key, so such a row also fails if any limit appears.
    struct Row {
        std::string name;
        json min, max;  // null: no limit
    };
    const std::vector<Row> rows = {
        {"SilPasswordStart", typed("Integer", 0), typed("Integer", 9999)},
        {"SilPasswordEnd_LOCAL", typed("Integer", 0), typed("Integer", 9999)},
        {"SwitchStatus2", typed("Integer", 0), typed("Integer", 1)},
        {"SilConfigSegCrc", typed("Integer", 0), typed("Long", 65535)},
        {"AllActiveAlarms", typed("Integer", 0), typed("Long", 65535)},
        {"AlarmHoldTime", typed("Integer", 0), typed("Double", 999.9)},
        {"CurrentSimulationValue", typed("Double", 3.6), typed("Integer", 24)},
        {"AlarmSimulationValue", typed("Integer", 0), typed("Integer", 999)},
        {"DeviceRevision", typed("Integer", 0), typed("Integer", 255)},
        {"AssemblyNumber", nullptr, typed("Long", 16777215)},
        {"DatConnectionStatus", typed("Integer", 0), typed("Integer", 1)},
        {"ReactionOnAlarmMask", nullptr, nullptr},
        {"ReactionOnAlarmNr", nullptr, nullptr},
        {"SWLock", nullptr, nullptr},
        {"ResetInputValue", nullptr, nullptr},
        {"SimulationValue", nullptr, nullptr},
        {"DeviceTypeNivo", nullptr, nullptr},
    };
    for (const auto& row : rows) {
        json type = attrs(row.name)["type"];
        EXPECT_EQ(type.value("min", json()), row.min) << row.name;
        EXPECT_EQ(type.value("max", json()), row.max) << row.name;
    }
    // DeviceRevision displays with "3u", while AssemblyNumber keeps the "%G" default for display
    // and edits with "8u".
    EXPECT_EQ(attrs("DeviceRevision")["type"]["display_format"], "3u");
    EXPECT_EQ(attrs("AssemblyNumber")["type"]["display_format"], "%G");
    EXPECT_EQ(attrs("AssemblyNumber")["type"]["edit_format"], "8u");
}

// ================================================================ validity expressions

struct ValidityCase {
    std::string variable;
    Values values;
    bool valid;
    // The reads the validity procedure makes, in order and with repeats. A condition that ends
    // early lists only what it read up to that point.
    Names reads;
};

// In modes 0 and 2 the sequence condition reads OperatingMode twice and decides. In mode 1 it
// reads it three times and then ConfigurationType. In mode 3 it stops after three reads of
// OperatingMode.
const Names kSeq01 = {"OperatingMode", "OperatingMode"};
const Names kSeqLevel = {"OperatingMode", "OperatingMode", "OperatingMode", "ConfigurationType"};

std::vector<ValidityCase> validityCases() {
    // The SIL confirmation chain in pressure mode, every confirmation given.
    Values ready = {{"SilLock", 0}, {"SilLockStatus", 0}, {"SilPasswordStart", kSilStart}, {"OperatingMode", 0}};
    for (const auto& n : {"SilOperatingMode", "SilDigitsTestAck", "SilCurrentOutput", "SilAcknowledgeAlarmMode",
                          "SilPressure1InstallOffset", "SilPressure1Damping", "SilLowerRangeValue", "SilUpperRangeValue"})
        ready.emplace_back(n, 1);
    // The expected read order of the full condition, which differs from the order in ready.
    // OperatingMode is read between the damping confirmation and the range values.
    const Names chain = {"SilLock", "SilLockStatus", "SilPasswordStart", "SilOperatingMode", "SilDigitsTestAck",
                         "SilCurrentOutput", "SilAcknowledgeAlarmMode", "SilPressure1InstallOffset",
                         "SilPressure1Damping", "OperatingMode", "SilLowerRangeValue", "SilUpperRangeValue"};
    // The cases expect the appended value to be the one in force, overriding the earlier pair of
    // the same name in ready.
    auto plus = [](Values v, const Values& more) {
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    // A failing input ends the reads. SilLock 1 stops after one read, and a wrong start code stops
    // after three. A missing upper range confirmation still reads the whole chain, because it is
    // the last input.
    return {
        // SilLock: service access and inversion.
        {"SilLock", {{"SWLock", 0}, {"PrintActivate", 0}}, true, {"SWLock", "PrintActivate"}},
        {"SilLock", {{"SWLock", kService}, {"PrintActivate", 0}, {"Pressure1InputInversion", 1}}, false,
         {"SWLock", "PrintActivate", "Pressure1InputInversion"}},
        {"SilLock", {{"SWLock", kService}, {"PrintActivate", 0}, {"Pressure1InputInversion", 0}}, true,
         {"SWLock", "PrintActivate", "Pressure1InputInversion"}},
        {"SilLock", {{"SWLock", kUnlock1}, {"PrintActivate", 2}, {"Pressure1InputInversion", 1}}, false,
         {"SWLock", "PrintActivate", "Pressure1InputInversion"}},
        {"SilLock", {{"SWLock", kUnlock1}, {"PrintActivate", 0}, {"Pressure1InputInversion", 1}}, true,
         {"SWLock", "PrintActivate"}},
        // SilSequenceCondition.
        {"SilPasswordStart", {{"OperatingMode", 0}}, true, kSeq01},
        {"SilPasswordEnd", {{"OperatingMode", 2}}, true, kSeq01},
        {"SilDigitsTestAck", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, true, kSeqLevel},
        {"SilUpperRangeValue", {{"OperatingMode", 1}, {"ConfigurationType", 2}}, false, kSeqLevel},
        {"SilCurrentOutputResumed", {{"OperatingMode", 3}}, false, {"OperatingMode", "OperatingMode", "OperatingMode"}},
        // FlowModeCondition.
        {"SilFlowMax", {{"OperatingMode", 2}}, true, {"OperatingMode"}},
        {"SilFlowmode", {{"OperatingMode", 1}}, false, {"OperatingMode"}},
        // EasyPressureCondition.
        {"SilHighLevelEasy", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, true,
         {"OperatingMode", "ConfigurationType"}},
        {"SilUpperRangeValueEasy", {{"OperatingMode", 1}, {"ConfigurationType", 0}}, false,
         {"OperatingMode", "ConfigurationType"}},
        {"SilLowLevelEasy", {{"OperatingMode", 2}, {"ConfigurationType", 1}}, false, {"OperatingMode"}},
        // SilConfirmationCondition.
        {"SilPasswordEnd_LOCAL", ready, true, chain},
        {"SilPasswordEnd_LOCAL", plus(ready, {{"SilUpperRangeValue", 0}}), false, chain},
        {"SilPasswordEnd_LOCAL", plus(ready, {{"SilLock", 1}}), false, {"SilLock"}},
        {"SilPasswordEnd_LOCAL", plus(ready, {{"SilPasswordStart", kUnlock1}}), false,
         {"SilLock", "SilLockStatus", "SilPasswordStart"}},
        {"SilPasswordStart_LOCAL", {{"StatusLocking", 0}}, true, {}},
        // Acknowledgement.
        {"AcknowledgeAlarm", {{"AcknowledgeAlarmMode", 1}}, true, {"AcknowledgeAlarmMode"}},
        {"AcknowledgeAlarm", {{"AcknowledgeAlarmMode", 0}}, false, {"AcknowledgeAlarmMode"}},
        {"AcknowledgeAlarm", {{"AcknowledgeAlarmMode", 2}}, false, {"AcknowledgeAlarmMode"}},
        {"AcknowledgeAlarmMode", {{"AcknowledgeAlarmMode", 0}}, true, {}},
        // Simulation values.
        {"CurrentSimulationValue", {{"SimulationMode", 5}}, true, {"SimulationMode"}},
        {"CurrentSimulationValue", {{"SimulationMode", 6}}, false, {"SimulationMode"}},
        {"AlarmSimulationValue", {{"SimulationMode", 6}}, true, {"SimulationMode"}},
        {"AlarmSimulationValue", {{"SimulationMode", 5}}, false, {"SimulationMode"}},
        {"SimulationValue", {{"SimulationMode", 0}}, true, {}},
        // Device types by sensor measurement type.
        {"DeviceTypeNivo", {{"SensorMeasurementType", 1}}, true, {"SensorMeasurementType"}},
        {"DeviceTypeNivo", {{"SensorMeasurementType", 2}}, false, {"SensorMeasurementType"}},
        {"DeviceTypeAbsRel", {{"SensorMeasurementType", 2}}, true, {"SensorMeasurementType"}},
        {"DeviceTypeAbsRel", {{"SensorMeasurementType", 3}}, false, {"SensorMeasurementType"}},
        {"DeviceTypeAbsRel", {{"SensorMeasurementType", 1}}, false, {"SensorMeasurementType"}},
        // Data memory.
        {"DatHandling", {{"RecallixAvailable", 1}}, true, {"RecallixAvailable"}},
        {"DatHandling_LOCAL", {{"RecallixAvailable", 0}}, false, {"RecallixAvailable"}},
        {"DownloadOverwriteSelection", {{"RecallixAvailable", 2}}, false, {"RecallixAvailable"}},
        {"RecallixAvailable", {{"RecallixAvailable", 0}}, true, {}},
        {"RecallixSavingCycleTime", {{"SWLock", kService}, {"PrintActivate", 0}}, true, {"SWLock", "PrintActivate"}},
        {"RecallixSavingCycleTime", {{"SWLock", kUnlock1}, {"PrintActivate", 1}}, true, {"SWLock", "PrintActivate"}},
        {"RecallixSavingCycleTime", {{"SWLock", kUnlock1}, {"PrintActivate", 0}}, false, {"SWLock", "PrintActivate"}},
        {"DatConnectionStatus", {{"RecallixAvailable", 0}}, true, {}},
    };
}

// Each case is checked three ways: the validity procedure's result and reads, the prefix of the
// attribute request's reads, and the attribute set's validity flag.
TEST_F(Safety, ValidityExpressionsReadTheirInputsInOrderAndAgreeWithTheAttributes) {
    QRV_REQUIRE_TEST_CODES();
    for (const auto& c : validityCases()) {
        configure(c.values);
        const auto [valid, reads] = validity(c.variable);
        EXPECT_EQ(valid, c.valid) << c.variable << " " << testing::PrintToString(c.values);
        EXPECT_EQ(reads, c.reads) << c.variable << " " << testing::PrintToString(c.values);
        // The attribute request starts with the same reads and ends with the same validity.
        RequestRecord r = request(c.variable);
        // The attribute request may read more after the validity, but its first reads must be
        // exactly those of the validity procedure.
        ASSERT_GE(r.reads.size(), c.reads.size()) << c.variable;
        EXPECT_EQ(Names(r.reads.begin(), r.reads.begin() + static_cast<std::ptrdiff_t>(c.reads.size())), c.reads)
            << c.variable;
        EXPECT_EQ(attrs(c.variable)["validity"], c.valid) << c.variable;
        // Undo the values so that the next case starts from the baseline.
        for (const auto& [name, v] : c.values) host().clearValue(name);
        // Clearing the case's values and re-applying the baseline four keeps a value from one case
        // from leaking into the next.
        configure({{"SilLockStatus_DIAG", 1}, {"SwitchStatus_DIAG", 0}, {"SWLock", 0}, {"PrintActivate", 0}});
    }
}

TEST_F(Safety, TheConfirmationGroupsFollowTheOperatingMode) {
    struct Row {
        Values values;
        bool sequence, flow, easy;
    };
    const std::vector<Row> rows = {
        {{{"OperatingMode", 0}}, true, false, false},
        {{{"OperatingMode", 2}, {"ConfigurationType", 1}}, true, true, false},
        {{{"OperatingMode", 1}, {"ConfigurationType", 1}}, true, false, true},
        {{{"OperatingMode", 1}, {"ConfigurationType", 0}}, false, false, false},
        {{{"OperatingMode", 1}, {"ConfigurationType", 2}}, false, false, false},
        {{{"OperatingMode", 3}, {"ConfigurationType", 1}}, false, false, false},
    };
    for (const auto& row : rows) {
        configure(row.values);
        const std::string where = testing::PrintToString(row.values);
        // The resumed current output and the two device codes follow the sequence group's
        // validity.
        for (const auto& n : kSequenceConfirmations + Names{"SilCurrentOutputResumed", "SilPasswordStart",
                                                            "SilPasswordEnd"})
            EXPECT_EQ(validity(n).first, row.sequence) << n << " " << where;
        for (const auto& n : kFlowConfirmations) EXPECT_EQ(validity(n).first, row.flow) << n << " " << where;
        for (const auto& n : kEasyConfirmations) EXPECT_EQ(validity(n).first, row.easy) << n << " " << where;
    }
}

TEST_F(Safety, TheEndCodeEntryInFlowModeNeedsRangesOnlyForFlowModeOneAndTheThresholdOnlyWithSuppression) {
    QRV_REQUIRE_TEST_CODES();
    // Flow mode 0 with creep suppression off: all confirmations set except both range values and
    // the threshold, which are 0. The end code is valid this way.
    Values flow = {{"SilLock", 0}, {"SilLockStatus", 0}, {"SilPasswordStart", kSilStart}, {"OperatingMode", 2},
                   {"FlowMode", 0}, {"CreepFlowSuppressionEnable", 0}, {"SilLowerRangeValue", 0},
                   {"SilUpperRangeValue", 0}, {"SilCreepFlowSuppressOffThreshold", 0}};
    for (const auto& n : {"SilOperatingMode", "SilDigitsTestAck", "SilCurrentOutput", "SilAcknowledgeAlarmMode",
                          "SilPressure1InstallOffset", "SilPressure1Damping", "SilFlowMax", "SilFlowMaxPressure",
                          "SilCreepFlowSuppressionEnable", "SilFlowmode"})
        flow.emplace_back(n, 1);
    configure(flow);
    EXPECT_TRUE(validity("SilPasswordEnd_LOCAL").first);
    set("FlowMode", 1);
    // FlowMode 1 adds the two range confirmations to the condition. With both still 0 the end code
    // becomes invalid until both are set to 1.
    EXPECT_FALSE(validity("SilPasswordEnd_LOCAL").first);
    configure({{"SilLowerRangeValue", 1}, {"SilUpperRangeValue", 1}});
    EXPECT_TRUE(validity("SilPasswordEnd_LOCAL").first);
    set("CreepFlowSuppressionEnable", 1);
    // Turning suppression on adds the threshold confirmation, so validity returns only once it is
    // 1.
    EXPECT_FALSE(validity("SilPasswordEnd_LOCAL").first);
    set("SilCreepFlowSuppressOffThreshold", 1);
    EXPECT_TRUE(validity("SilPasswordEnd_LOCAL").first);
    // The start code at full width: the same number cut to 16 bits is no start code.
    set("SilPasswordStart", kSilStart + 65536);
    // kSilStart + 65536 has the same low 16 bits as kSilStart. A comparison cut to 16 bits would
    // still accept it; the full-width one must not.
    EXPECT_FALSE(validity("SilPasswordEnd_LOCAL").first);
}

// ================================================================ handling rules

struct HandlingCase {
    std::string variable;
    Values values;
    bool read, write;
    Names reads;  // of the whole attribute request
};

std::vector<HandlingCase> handlingCases() {
    // Every lock open: the SIL lock status and the switch are 0, the first unlock code is entered,
    // and the mode is 1 with ConfigurationType 0.
    const Values unlocked = {{"SilLockStatus_DIAG", 0}, {"SwitchStatus_DIAG", 0}, {"SWLock", kUnlock1},
                             {"OperatingMode", 1},      {"ConfigurationType", 0}};
    auto plus = [](Values v, const Values& more) {
        v.insert(v.end(), more.begin(), more.end());
        return v;
    };
    // The unlocked path reads the two lock inputs, SWLock three times, then the mode and the
    // configuration type.
    const Names unlockedReads = {"SilLockStatus_DIAG", "SwitchStatus_DIAG", "SWLock", "SWLock", "SWLock",
                                 "OperatingMode", "ConfigurationType"};
    const Names silLockValidity = {"SWLock", "PrintActivate"};
    return {
        // SilLock, device form.
        {"SilLock", {{"SwitchStatus_DIAG", 1}, {"SilModeAllowed", 1}}, true, false,
         silLockValidity + Names{"SwitchStatus_DIAG"}},
        {"SilLock", {{"SwitchStatus_DIAG", 0}, {"SilModeAllowed", 0}}, true, false,
         silLockValidity + Names{"SwitchStatus_DIAG", "SilModeAllowed"}},
        {"SilLock", {{"SwitchStatus_DIAG", 0}, {"SilModeAllowed", 1}, {"SwitchStatus", 1}}, true, true,
         silLockValidity + Names{"SwitchStatus_DIAG", "SilModeAllowed"}},
        // The SIL start-code entry.
        {"SilPasswordStart_LOCAL", {{"StatusLocking", 0}}, true, false, {"StatusLocking"}},
        {"SilPasswordStart_LOCAL", {{"StatusLocking", 7}}, true, true, {"StatusLocking"}},
        {"SilPasswordStart_LOCAL", {{"StatusLocking", 14}}, true, true, {"StatusLocking"}},
        // The reset-code entries.
        {"ResetInputValue", {{"StatusLocking", 3}}, true, true, {"StatusLocking", "StatusLocking", "StatusLocking"}},
        {"ResetInputValue_LOCAL", {{"StatusLocking", 5}}, true, true,
         {"StatusLocking", "StatusLocking", "StatusLocking"}},
        {"ResetInputValue", {{"StatusLocking", 2}}, true, false, {"StatusLocking", "StatusLocking", "StatusLocking"}},
        {"ResetInputValue_LOCAL", {{"StatusLocking", 14}}, true, false,
         {"StatusLocking", "StatusLocking", "StatusLocking"}},
        // Unconditional handling: no read, whatever the locks.
        {"SilFlowMax", {{"OperatingMode", 0}, {"SwitchStatus_DIAG", 1}}, true, true, {"OperatingMode"}},
        {"ReactionOnAlarmNr", {}, true, true, {}},
        {"DatHandling_LOCAL", {{"RecallixAvailable", 1}}, true, true, {"RecallixAvailable"}},
        {"SWLock", {}, true, true, {}},
        {"SilPasswordStart", {{"OperatingMode", 2}}, true, true, {"OperatingMode", "OperatingMode"}},
        // The write-lock rule.
        {"ChooseErrorOrWarning", {}, true, false, kLockReads},
        {"Custody", unlocked, true, true, unlockedReads},
        {"AssemblyNumber", plus(unlocked, {{"SWLock", kUnlock3}}), true, true, unlockedReads},
        {"AlarmSetupTime", plus(unlocked, {{"SWLock", kUnlock1 + 1}}), true, false, kLockReads + Names{"SWLock", "SWLock", "SWLock"}},
        {"SimulationValue", plus(unlocked, {{"OperatingMode", 3}}), false, false,
         kLockReads + Names{"SWLock", "SWLock", "SWLock", "OperatingMode"}},
        {"AcknowledgeAlarm", plus(unlocked, {{"OperatingMode", 3}, {"AcknowledgeAlarmMode", 1}}), false, false,
         Names{"AcknowledgeAlarmMode"} + kLockReads + Names{"SWLock", "SWLock", "SWLock", "OperatingMode"}},
        // The service write-lock rule: only the service code, read once.
        {"RecallixSavingCycleTime", plus(unlocked, {{"SWLock", kUnlock1}}), true, false,
         {"SWLock", "PrintActivate", "SilLockStatus_DIAG", "SwitchStatus_DIAG", "SWLock"}},
        {"RecallixSavingCycleTime", plus(unlocked, {{"SWLock", kService}}), true, true,
         {"SWLock", "PrintActivate", "SilLockStatus_DIAG", "SwitchStatus_DIAG", "SWLock", "OperatingMode",
          "ConfigurationType"}},
    };
}

// Each case starts from the baseline: the loop clears the case's values and re-applies the four
// baseline values afterwards.
TEST_F(Safety, HandlingRulesSetTheirFlagsAfterReadingTheirInputsInOrder) {
    QRV_REQUIRE_TEST_CODES();
    for (const auto& c : handlingCases()) {
        configure(c.values);
        const Handling h = handling(c.variable);
        const std::string where = c.variable + " " + testing::PrintToString(c.values);
        EXPECT_EQ(h.read, c.read) << where;
        EXPECT_EQ(h.write, c.write) << where;
        EXPECT_EQ(h.reads, c.reads) << where;
        for (const auto& [name, v] : c.values) host().clearValue(name);
        configure({{"SilLockStatus_DIAG", 1}, {"SwitchStatus_DIAG", 0}, {"SWLock", 0}, {"PrintActivate", 0}});
    }
}

// Which variables can be written at all: with every lock open, and with every lock
// closed.
TEST_F(Safety, WritableVariablesWithEveryLockOpenAndWithEveryLockClosed) {
    QRV_REQUIRE_TEST_CODES();
    // Variables writable under any lock state: the code entries, the confirmations, the alarm
    // number and the local transfer entry.
    const std::set<std::string> alwaysWritable = [] {
        std::set<std::string> s = {"SilPasswordStart", "SilPasswordEnd", "SilPasswordEnd_LOCAL", "SWLock",
                                   "SWLock_BACKUP", "ReactionOnAlarmNr", "DatHandling_LOCAL"};
        for (const auto* list : {&kSequenceConfirmations, &kFlowConfirmations, &kEasyConfirmations})
            s.insert(list->begin(), list->end());
        return s;
    }();
    // Opening every lock adds exactly these eighteen variables. Any other variable must stay
    // read-only even then.
    std::set<std::string> openWritable = alwaysWritable;
    for (const std::string n :
         {"SilLock", "SilPasswordStart_LOCAL", "ResetInputValue", "ResetInputValue_LOCAL", "ChooseErrorOrWarning",
          "AcknowledgeAlarmMode", "AcknowledgeAlarm", "ResetAlarmHistory", "AlarmSetupTime", "AlarmHoldTime",
          "SimulationMode", "SimulationValue", "CurrentSimulationValue", "AlarmSimulationValue", "AssemblyNumber",
          "Custody", "DatHandling", "DownloadOverwriteSelection"})
        openWritable.insert(n);

    // Every lock open: SIL lock status 0, switch 0, first unlock code, mode 0, SilModeAllowed 1
    // and StatusLocking 3. Read must hold for all 87 variables.
    configure({{"SilLockStatus_DIAG", 0}, {"SwitchStatus_DIAG", 0}, {"SWLock", kUnlock1}, {"OperatingMode", 0},
               {"SilModeAllowed", 1}, {"SilModeAllowed_DIAG", 0}, {"StatusLocking", 3}});
    for (const auto& n : kSafetyVariables) {
        json h = attrs(n)["handling"];
        EXPECT_EQ(h["read"], true) << n;
        EXPECT_EQ(h["write"].get<bool>(), openWritable.count(n) == 1) << "open: " << n;
    }

    // Every lock closed: both lock inputs at 1, no code and StatusLocking 0. Only the
    // always-writable set may keep write.
    configure({{"SilLockStatus_DIAG", 1}, {"SwitchStatus_DIAG", 1}, {"SWLock", 0}, {"StatusLocking", 0}});
    for (const auto& n : kSafetyVariables) {
        json h = attrs(n)["handling"];
        EXPECT_EQ(h["read"], true) << n;
        EXPECT_EQ(h["write"].get<bool>(), alwaysWritable.count(n) == 1) << "closed: " << n;
    }
}

// ================================================================ simulation mode

TEST_F(Safety, SimulationModeOffersTheChoicesOfThePresentConfiguration) {
    struct Row {
        Values values;
        std::vector<int> offered;
    };
    // Entries 0, 1, 5 and 6 are offered in every row, entry 2 only in mode 2. Entries 3 and 4
    // appear only in mode 1, depending on the configuration and level type, so level type 2 with
    // ConfigurationType 0 offers both.
    const std::vector<Row> rows = {
        {{{"OperatingMode", 0}}, {0, 1, 5, 6}},
        {{{"OperatingMode", 3}}, {0, 1, 5, 6}},
        {{{"OperatingMode", 2}}, {0, 1, 2, 5, 6}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 1}, {"LevelType", 1}}, {0, 1, 3, 5, 6}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 2}, {"LevelType", 2}}, {0, 1, 3, 5, 6}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}}, {0, 1, 3, 5, 6}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}}, {0, 1, 4, 5, 6}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}}, {0, 1, 3, 4, 5, 6}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 3}}, {0, 1, 5, 6}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 3}, {"LevelType", 2}}, {0, 1, 5, 6}},
    };
    const std::map<int, std::string> texts = {
        {0, "|en|None|de|Keine|fr|Sans|it|Nessun"},
        {1, "|en|Pressure|de|Druck|fr|Pression|it|Pressione"},
        {2, "|en|Flow|de|Durchfluss|fr|Débit|it|Portata"},
        {3, "|en|Level|de|Füllstand|fr|Niveau|it|Livello"},
        {4, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio"},
        {5, "|en|Current|de|Strom|fr|Courant|it|Corrente"},
        {6, "|en|Alarm/Warning|de|Alarm/Warnung|fr|Alarme/Avertiss.|it|Alarme/Warning"},
    };
    for (const auto& row : rows) {
        configure(row.values);
        json type = attrs("SimulationMode")["type"];
        std::vector<std::pair<int, std::string>> expected;
        for (int v : row.offered) expected.emplace_back(v, texts.at(v));
        EXPECT_EQ(type["entries"], entries(expected)) << testing::PrintToString(row.values);
        // max_enum stays 18 whichever entries are offered, so it does not follow the highest entry
        // present.
        EXPECT_EQ(type["max_enum"], 18);
        EXPECT_EQ(type["code"], 4);
        EXPECT_EQ(type["size"], 1);
    }
}

TEST_F(Safety, SimulationModeEvaluatesEveryEntryConditionReadingAnew) {
    configure({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}});
    RequestRecord r = request("SimulationMode");
    // After the lock reads, the four entry conditions each begin with an OperatingMode read and
    // read their inputs anew, even ones the previous condition has just read.
    const Names expected = kLockReads + Names{"OperatingMode"} +
                           Names{"OperatingMode", "ConfigurationType", "ConfigurationType"} +
                           Names{"OperatingMode", "ConfigurationType", "LevelType", "LevelType"} +
                           Names{"OperatingMode", "ConfigurationType", "LevelType", "LevelType"};
    EXPECT_EQ(r.reads, expected);
    configure({{"OperatingMode", 0}});
    r = request("SimulationMode");
    // In mode 0 every one of the four conditions stops after its OperatingMode read.
    EXPECT_EQ(r.reads, (kLockReads + Names{"OperatingMode", "OperatingMode", "OperatingMode", "OperatingMode"}));
}

// ================================================================ failures

TEST_F(Safety, AFailedHostCallEndsTheRequestAndReachesTheHost) {
    set("AcknowledgeAlarmMode", 1);
    refhost::RequestOptions o;
    // The request must stop at the failing call: exactly three host calls are counted, none after
    // it, and the record reports failure.
    o.failAt = 3;
    RequestRecord r = host().compute("AcknowledgeAlarm", o);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.callCount, 3u);
}

}  // namespace
