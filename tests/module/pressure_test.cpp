// The pressure area's variables through the module, as the reference host sees
// them: whole attribute sets with their texts byte for byte, the order of the
// attribute groups, the validity expressions with the variables they read in
// order, the handling rules over the lock inputs, limits with their automation
// types, and the copies that answer exactly as their base variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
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
using qrvtest::operator+;
using qrvtest::typed;
using refhost::RequestRecord;

// The 86 variables of the area.
const Names kPressureVariables = {
    "Pressure1AfterSensor", "Pressure1AfterCalibration", "Pressure1AfterDamping",
    "Pressure1AfterDamping_DIGITAL_VALUE", "Pressure1AfterDamping_DIAG", "Pressure1FinalValue",
    "ActivePressure1Damping", "Pressure1Damping", "Pressure1Unit", "TemperatureUnit", "Pressure1LowerCalWritten",
    "Pressure1UpperCalWritten", "Pressure1LowerCalMeasured", "Pressure1UpperCalMeasured", "Pressure1InstallOffset",
    "Pressure1AcceptInstallOffset", "Pressure1AcceptZeroInstallOffset", "Pressure1UserLowLimit",
    "Pressure1UserHighLimit", "Temperature1UserLowLimit", "Temperature1UserHighLimit",
    "ProcessConnectionPressureHighLimit", "Pressure1SimulationValue", "ResetTransmitterObservation",
    "Pressure1MinResetable", "Pressure1MaxResetable", "ResetableUnderPressure1Counter",
    "ResetableOverPressure1Counter", "Temperature1MinResetable", "Temperature1MaxResetable",
    "ResetableUnderTemperature1Counter", "ResetableOverTemperature1Counter", "Temperature3Min", "Temperature3Max",
    "UnderTemperature3Counter", "OverTemperature3Counter", "Tendency", "PeakHoldIncrementFaktor",
    "Temperature1PeakHoldIncrementOffset", "MeasuredTemperature1", "MeasuredTemperature1_DIGITAL_VALUE",
    "MeasuredTemperature3", "MeasuredTemperature2", "Temperature3LowLimit", "Temperature3HighLimit",
    "SensorMinAbsoluteLimit", "SensorMaxAbsoluteLimit", "Pressure1SensorLowLimit", "Pressure1SensorHighLimit",
    "Temperature1SensorLowLimit", "Temperature1SensorHighLimit", "Pressure1AbsoluteRange",
    "TemperatureAbsoluteRange", "Temperature3AbsoluteRange", "Temperature2SensorLowLimit", "Temperature1Precision",
    "Temperature2SensorHighLimit", "Temperature3Precision", "DeviceTypeVeradyn", "SensorDiaphragmMaterial",
    "SensorFillFluid", "SensorHardwareRevision", "NumberOfSensorChanges", "SensorSerialNumber",
    "SensorSerialNumber_SENSOR_SERIAL_NUMBER", "SensorMeasurementType", "DeviceSerialNumber", "DeviceOrderCode",
    "SensorTechnology", "PelliardPspSignalQuality", "ProcessFlangeGasketMaterial", "ProcessConnectionModel",
    "ProcessConnectionMaterialPositive", "ProcessConnectionMaterialNegative", "ProcessConnectionBoltsMaterial",
    "ProcessConnectionNutsMaterial", "ProcessConnectionDrainVentMaterial", "ProcessConnectionDrainVentPosition",
    "ProcessConnectionThread", "ProcessConnectionMountingThread", "ProcessConnectionNrOffRemoteSeals",
    "ProcessConnectionRemoteseal1Type", "ProcessConnectionRemoteseal2Type", "ProcessRemoteseal1DiaphragmMaterial",
    "ProcessRemoteseal2DiaphragmMaterial", "ProcessRemoteSealFillFluid",
};

// Variables by validity expression.
const Names kServiceValid = {"Pressure1LowerCalWritten", "Pressure1UpperCalWritten", "Pressure1LowerCalMeasured",
                             "Pressure1UpperCalMeasured", "PeakHoldIncrementFaktor",
                             "Temperature1PeakHoldIncrementOffset", "NumberOfSensorChanges"};
// Variables whose validity reads SensorMeasurementType alone and is true only when it holds 1, as
// the negative-side validity test traces case by case.
const Names kDifferentialValid = {"ProcessConnectionMaterialNegative", "ProcessConnectionRemoteseal2Type",
                                  "ProcessRemoteseal2DiaphragmMaterial"};
// Every variable whose validity procedure reads an input. The first test requires all other
// variables to be valid and to read nothing. The qrvtest operator+ is used throughout this file as
// ordered concatenation, which the read-sequence comparisons depend on. The two named lists share
// no name.
const Names kConditional = kServiceValid + kDifferentialValid + Names{"Pressure1AfterDamping_DIAG", "Pressure1SimulationValue"};

// Variables by handling rule.
const Names kServiceLocked = {"PeakHoldIncrementFaktor", "Temperature1PeakHoldIncrementOffset",
                              "NumberOfSensorChanges", "DeviceSerialNumber", "DeviceOrderCode"};
// Variables that follow WriteLockRule. The handling test checks kServiceLocked first, so a name in
// both lists would get the service rule, but no name is in both. Any variable in neither list must
// be read-only in every lock state.
const Names kWriteLocked = {
    "ActivePressure1Damping", "Pressure1Damping", "Pressure1Unit", "TemperatureUnit", "Pressure1LowerCalWritten",
    "Pressure1UpperCalWritten", "Pressure1InstallOffset", "Pressure1AcceptInstallOffset",
    "Pressure1AcceptZeroInstallOffset", "Pressure1UserLowLimit", "Pressure1UserHighLimit",
    "Temperature1UserLowLimit", "Temperature1UserHighLimit", "ProcessConnectionPressureHighLimit",
    "Pressure1SimulationValue", "ResetTransmitterObservation", "ProcessFlangeGasketMaterial",
    "ProcessConnectionModel", "ProcessConnectionMaterialPositive", "ProcessConnectionMaterialNegative",
    "ProcessConnectionBoltsMaterial", "ProcessConnectionNutsMaterial", "ProcessConnectionDrainVentMaterial",
    "ProcessConnectionDrainVentPosition", "ProcessConnectionThread", "ProcessConnectionMountingThread",
    "ProcessConnectionNrOffRemoteSeals", "ProcessConnectionRemoteseal1Type", "ProcessConnectionRemoteseal2Type",
    "ProcessRemoteseal1DiaphragmMaterial", "ProcessRemoteseal2DiaphragmMaterial", "ProcessRemoteSealFillFluid"};

// Linear search over a name list; the lists here hold at most 86 names, so a scan is enough. It
// serves the validity and handling tests, which decide each variable's expected answer by the list
// it belongs to.
bool contains(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A FLOAT type with the default block, the variable's own formats and limits at
// index 0.
json floatType(const std::string& display, const std::string& edit, json min, json max) {
    // Builds the default FLOAT type through the two-argument helper, then adds or replaces its
    // "min" and "max" entries. The limits arrive as json already tagged with their automation type
    // through typed(), so Integer 0 and Double 0.001 stay distinct when compared.
    json t = floatType(display, edit);
    t["min"] = std::move(min);
    t["max"] = std::move(max);
    return t;
}

// Handling values the attribute sets are compared with: kRead is readable and not writable, and
// kReadWrite is both. kNeither is what both lock rules give in an unknown operating mode.
const json kRead = handling(true, false);
const json kReadWrite = handling(true, true);
const json kNeither = handling(false, false);

// The labels are compared byte for byte with the host's text. Each holds |xx|-tagged language
// segments, and the accented letters have to match the bytes the host returns.
const char* const kPressureLabel = "|en|PRESSURE|de|DRUCK GEMESSEN|fr|PRESSION MESURÉE|it|PRESSIONE";
const char* const kDampingLabel = "|en|DAMPING VALUE|de|WERT DÄMPFUNG|fr|TEMPS INTEGRAT.|it|VALORE DAMPING";

// The lock inputs of a state the rules decide on.
using qrvtest::Inputs;
// An access code at the width it arrives in.
Variant code(std::int32_t c) { return qrvtest::intValue(c); }
// The built-in codes, as the component's access-code settings define them.
constexpr std::int32_t kUnlockCode1 = 100;
// The service code is wider than 16 bits. This is why code() passes codes as std::int32_t: the
// validity test shows that 80573 - 65536 = 15037 does not count as the service code.
constexpr std::int32_t kServiceCode = 80573;
// Unlock code 3, like unlock code 1, opens WriteLockRule but not ServiceWriteLockRule, as the
// handling test's states show.
constexpr std::int32_t kUnlockCode3 = 56094;

// One state for a validity expression. "what" labels failure messages, "inputs" is configured
// before the check, "valid" is the expected answer, and "reads" is the exact ordered list of
// variables the procedure must read, repeats included.
struct ValidityCase {
    std::string what;
    Inputs inputs;
    bool valid;
    Names reads;
};

// Fixture for the area. It supplies the baseline lock state and two helpers: one runs validity
// tables, the other extracts the setter calls of an attribute request.
class Pressure : public qrvtest::ModuleFixture {
protected:
    // Baseline inputs. The SIL and switch diagnostics are clear, SWLock holds unlock code 1, and
    // OperatingMode is 0. Under this state the WriteLockRule variables are read-write and the
    // ServiceWriteLockRule variables are read-only. Several tests rely on this without restating
    // it.
    void baseline() override {
        // Unlocked with unlock code 1 in the pressure mode, no SIL sequence.
        configure({{"SilLockStatus_DIAG", Variant::integer(0)},
                   {"SwitchStatus_DIAG", Variant::integer(0)},
                   {"SWLock", code(kUnlockCode1)},
                   {"OperatingMode", Variant::integer(0)},
                   {"SilModeAllowed_DIAG", Variant::integer(0)}});
    }

    // Each conditional validity over its inputs: the answer of the validity
    // operation and its reads, and the same validity from the attribute request.
    void checkValidity(const Names& variables, const std::vector<ValidityCase>& cases) {
        // Each case sets every input its expression reads, so cases do not depend on one another's
        // order. All variables in the group share one expression, and each is checked against the
        // same case.
        for (const auto& c : cases) {
            configure(c.inputs);
            for (const std::string& name : variables) {
                // validity() returns the answer and the ordered names read while computing it. The
                // same answer must then appear as the "validity" key of a full attribute request.
                auto [valid, reads] = validity(name);
                EXPECT_EQ(valid, c.valid) << name << ": " << c.what;
                EXPECT_EQ(reads, c.reads) << name << ": " << c.what;
                EXPECT_EQ(attrs(name)["validity"], c.valid) << name << ": " << c.what;
            }
        }
    }
    // The calls of an attribute request that set something, in order: validity,
    // label, class flags set true, handling, type, unit and action lists.
    Names settingCalls(const std::string& name) {
        // Keeps only the host calls that store something, in the order they were made. Getter
        // calls and other traffic from the request are dropped.
        Names out;
        for (const std::string& c : request(name, refhost::Operation::Attributes, true).calls) {
            // rfind(prefix, 0) == 0 is a starts-with test: the search may only match at position
            // 0.
            const bool setter = c.rfind("IDDVariable.put", 0) == 0 || c.rfind("IDDTypeInfo.put", 0) == 0 ||
                                c.rfind("IDDVariable.putref_Type", 0) == 0 ||
                                c.rfind("IDDVariable.putref_P", 0) == 0;
            // Only class-flag calls that set a flag to -1 (true) are kept. A flag cleared to 0
            // would not appear in the result.
            const bool classSet = c.rfind("IDDVariableClassSet.put_Flag(", 0) == 0 && c.ends_with(", -1)");
            if (setter || classSet) out.push_back(c);
        }
        return out;
    }
};

// ================================================================ every variable

TEST_F(Pressure, EveryVariableIsRegisteredAndAnswersItsAttributesAndValidity) {
    // The list's length is pinned so that a name added or dropped by mistake fails here, not in
    // the later per-variable checks.
    ASSERT_EQ(kPressureVariables.size(), 86u);
    for (const std::string& name : kPressureVariables) {
        // ASSERT stops at the first name the host does not report with kind 0, before any
        // attribute request is made for it.
        ASSERT_EQ(host().kindOf(name), 0) << name;
        json j = attrs(name);
        // These five keys are present for every variable, valid or not. "help" is never set at
        // variable level.
        for (const char* key : {"validity", "label", "classes", "handling", "type"}) EXPECT_TRUE(j.contains(key)) << name << " " << key;
        EXPECT_FALSE(j.contains("help")) << name;
        auto [valid, reads] = validity(name);
        // The dedicated validity operation and the full attribute request must give the same
        // answer for every variable.
        EXPECT_EQ(valid, j["validity"].get<bool>()) << name;
        // An always-valid variable's validity procedure reads nothing.
        if (!contains(kConditional, name)) {
            // Outside kConditional, a variable must be valid and its validity procedure must read
            // no input at all.
            EXPECT_TRUE(reads.empty()) << name;
            EXPECT_TRUE(valid) << name;
        }
    }
}

// ================================================================ whole attribute sets

TEST_F(Pressure, MeasuredPressureWholeAttributeSet) {
    set("DisplayMainlineFormat", 4);
    // The whole set is compared as one json object, so any extra key such as "unit" or "actions"
    // would fail too. DisplayMainlineFormat 4 gives display ".4f", while the edit format stays
    // ".7f".
    const json expected = {
        {"name", "Pressure1AfterDamping"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", kPressureLabel},
        {"classes", classes({2, 9})},
        {"handling", kRead},
        {"type", floatType(".4f", ".7f")},
    };
    EXPECT_EQ(attrs("Pressure1AfterDamping"), expected);
    // The exact setter order for a FLOAT variable: validity, label, each flag set true, three
    // handling calls, and the type object. The default block follows with type code 0, scaling
    // Integer 1, "%G" formats and arithmetic option 0. Only then are the variable's own formats
    // written, so the formats are stored twice and the later values are the ones the json shows.
    EXPECT_EQ(settingCalls("Pressure1AfterDamping"),
              (Names{"IDDVariable.put_Validity(-1)", "IDDVariable.put_Label(\"" + std::string(kPressureLabel) + "\")",
                     "IDDVariableClassSet.put_Flag(2, -1)", "IDDVariableClassSet.put_Flag(9, -1)",
                     "IDDVariable.put_Handling(0, 0)", "IDDVariable.put_Handling(1, 0)",
                     "IDDVariable.put_Handling(1, -1)", "IDDVariable.putref_Type(DDTypeInfo)",
                     "IDDTypeInfo.put_TypeCode(0)", "IDDTypeInfo.put_ScalingFactor(Integer 1)",
                     "IDDTypeInfo.put_DisplayFormat(\"%G\")", "IDDTypeInfo.put_EditFormat(\"%G\")",
                     "IDDTypeInfo.put_ArithmeticOption(0)", "IDDTypeInfo.put_DisplayFormat(\".4f\")",
                     "IDDTypeInfo.put_EditFormat(\".7f\")"}));
}

// Every measured pressure and its copies take their display format from DisplayMainlineFormat.
// Their edit format and handling stay fixed.
TEST_F(Pressure, MeasuredPressuresFollowTheMainLineFormat) {
    const Names measured = {"Pressure1AfterSensor", "Pressure1AfterCalibration", "Pressure1AfterDamping",
                            "Pressure1AfterDamping_DIGITAL_VALUE", "Pressure1AfterDamping_DIAG", "Pressure1FinalValue"};
    // The values 0 to 5 give ".0f" to ".5f". The values 6, 7 and -1 fall back to ".3f", so
    // anything outside 0..5 is shown with three decimals.
    const std::vector<std::pair<Variant, std::string>> cases = {
        {Variant::integer(0), ".0f"}, {Variant::integer(1), ".1f"}, {Variant::integer(2), ".2f"},
        {Variant::integer(3), ".3f"}, {Variant::integer(4), ".4f"}, {Variant::integer(5), ".5f"},
        {Variant::integer(6), ".3f"}, {Variant::integer(7), ".3f"}, {Variant::integer(-1), ".3f"},
    };
    for (const auto& [format, display] : cases) {
        set("DisplayMainlineFormat", format);
        for (const std::string& name : measured) {
            json j = attrs(name);
            EXPECT_EQ(j["type"]["display_format"], display) << name;
            // The edit format does not follow the main-line format: it stays ".7f" for every value
            // in the table.
            EXPECT_EQ(j["type"]["edit_format"], ".7f") << name;
            EXPECT_EQ(j["handling"], kRead) << name;
        }
    }
}

// The damping set is the only one here with integer limits (Integer 0 to Integer 999), the
// constant unit "s" and a pre-edit action list.
TEST_F(Pressure, DampingWholeAttributeSetWithIntegerLimitsAndThePreEditAction) {
    const json expected = {
        {"name", "ActivePressure1Damping"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", kDampingLabel},
        {"classes", classes({8, 9})},
        {"handling", kReadWrite},
        {"unit", "s"},
        {"type",
         floatType(".1f", ".1f", typed("Integer", 0), typed("Integer", 999))},
        {"actions", {{"pre_edit", {"read_ActivePressure1Damping"}}}},
    };
    EXPECT_EQ(attrs("ActivePressure1Damping"), expected);

    // Pressure1Damping must equal the active damping set in everything but its name, its flags {2,
    // 9} and the missing action list. Deriving it from the first expected object keeps the two in
    // step.
    json second = expected;
    second["name"] = "Pressure1Damping";
    second["classes"] = classes({2, 9});
    second.erase("actions");
    EXPECT_EQ(attrs("Pressure1Damping"), second);

    // The unit is set after the type and the action list last.
    Names calls = settingCalls("ActivePressure1Damping");
    // The guard comes before indexing from the end, because the last two setting calls are read
    // directly.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "IDDVariable.put_ConstantUnit(\"s\")");
    EXPECT_EQ(calls.back(), "IDDVariable.putref_PreEditActions(DDItemRefList)");
}

// The customer text "bar(a)" is set and the unit is 0, yet entry 0 must still carry the fixed
// user-unit text. The enumeration table does not take Pressure1UnitText.
TEST_F(Pressure, PressureUnitOffersItsTableAndEntryZeroIsNeverTheCustomerText) {
    set("Pressure1UnitText", Variant::string("bar(a)"));
    set("Pressure1Unit", 0);
    json j = attrs("Pressure1Unit");
    EXPECT_EQ(j["label"], "|en|PRESS. ENG. UNIT|de|EINHEIT DRUCK|fr|UNITÉ PRESSION|it|UNITÀ PRESSIONE");
    EXPECT_EQ(j["classes"], classes({2}));
    EXPECT_EQ(j["handling"], kReadWrite);
    EXPECT_EQ(j["type"]["code"], 4);
    EXPECT_EQ(j["type"]["size"], 1);
    EXPECT_EQ(j["type"]["max_enum"], 20);
    // 21 entries for max_enum 20: values run 0..20, matching their index, each with an empty help
    // text.
    ASSERT_EQ(j["type"]["entries"].size(), 21u);
    EXPECT_EQ(j["type"]["entries"][0]["description"],
              "|en|User unit|de|Benutzereinheit|fr|Unité utilisateur|it|Limiti Utente");
    for (std::size_t v = 0; v < 21; ++v) {
        EXPECT_EQ(j["type"]["entries"][v]["value"], v);
        EXPECT_EQ(j["type"]["entries"][v]["help"], "");
    }
    // The pressure unit has a post-write action that reads DisplayMainlineFormat. It has no
    // engineering unit of its own.
    EXPECT_EQ(j["actions"], json({{"post_write", {"read_DisplayMainlineFormat"}}}));
    EXPECT_FALSE(j.contains("unit"));

    // The temperature unit has 4 entries (max_enum 3) and, unlike the pressure unit, no action
    // list.
    json t = attrs("TemperatureUnit");
    EXPECT_EQ(t["label"], "|en|TEMP. ENG. UNIT|de|TEMP. EINHEIT|fr|UNITÉ TEMPÉRATUR|it|UNITÀ TEMPERAT.");
    EXPECT_EQ(t["type"]["max_enum"], 3);
    ASSERT_EQ(t["type"]["entries"].size(), 4u);
    EXPECT_FALSE(t.contains("actions"));
}

// PrintActivate 1 makes the service-valid trim points valid without the service code. Under the
// baseline's unlock code 1, the written point is read-write and the measured point read-only.
TEST_F(Pressure, SensorTrimPointWholeAttributeSet) {
    set("PrintActivate", 1);
    const json written = {
        {"name", "Pressure1LowerCalWritten"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|LOW SENSOR TRIM|de|LOW SENSOR TRIM|fr|ÉTALONN.CELL.0%|it|AGGIU. 0% CELLA"},
        {"classes", classes({1})},
        {"handling", kReadWrite},
        {"type", floatType(".7f", ".7f")},
    };
    EXPECT_EQ(attrs("Pressure1LowerCalWritten"), written);
    const json measured = {
        {"name", "Pressure1UpperCalMeasured"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|HI TRIM MEASURED|de|HI TRIM MESSWERT|fr|MESURE CAL.HAUTE|it|AGGI.VALORE 100%"},
        {"classes", classes({2, 9})},
        {"handling", kRead},
        {"type", floatType(".7f", ".7f")},
    };
    EXPECT_EQ(attrs("Pressure1UpperCalMeasured"), measured);
}

// The zero adjustment is an enumerated Abort/Confirm pair. Its type object has no scaling or
// format keys.
TEST_F(Pressure, ZeroAdjustmentInstallsTheConfirmTableOnTheHeldType) {
    const json expected = {
        {"name", "Pressure1AcceptZeroInstallOffset"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|POS.ZERO ADJUST|de|LAGEKORREKTUR|fr|CORRECT.POSITION|it|IMP.ZERO POSIZ."},
        {"classes", classes({2})},
        {"handling", kReadWrite},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 1},
          {"entries", entries({{0, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
                               {1, "|en|Confirm|de|Uebernehmen|fr|Confirmer|it|Confirma"}})}}},
    };
    EXPECT_EQ(attrs("Pressure1AcceptZeroInstallOffset"), expected);
    const Names calls = settingCalls("Pressure1AcceptZeroInstallOffset");
    // No putref_Type call is made: the table is written into the type the variable already holds,
    // not into a new type object.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "IDDVariable.putref_Type(DDTypeInfo)"), 0);
}

// SimulationMode 1 makes Pressure1SimulationValue valid, so every entry in the table is expected
// to be valid. Each entry gives the single class flag and the display and edit format, which are
// the same.
TEST_F(Pressure, UserLimitsAndSimulationValueFormats) {
    set("SimulationMode", 1);
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"Pressure1UserLowLimit", 1, ".7f"},   {"Pressure1UserHighLimit", 1, ".7f"},
        {"Temperature1UserLowLimit", 1, ".1f"}, {"Temperature1UserHighLimit", 1, ".1f"},
        {"ProcessConnectionPressureHighLimit", 2, ".6f"}, {"Pressure1SimulationValue", 1, ".7f"},
        {"Pressure1InstallOffset", 1, ".7f"},  {"Pressure1AcceptInstallOffset", 1, ".7f"},
    };
    // All of these are read-write under the baseline's unlock code 1, and none has a unit or an
    // action list.
    for (const auto& [name, cls, format] : cases) {
        json j = attrs(name);
        EXPECT_EQ(j["validity"], true) << name;
        EXPECT_EQ(j["classes"], classes({cls})) << name;
        EXPECT_EQ(j["handling"], kReadWrite) << name;
        EXPECT_EQ(j["type"], floatType(format, format)) << name;
        EXPECT_FALSE(j.contains("unit")) << name;
        EXPECT_FALSE(j.contains("actions")) << name;
    }
    EXPECT_EQ(attrs("ProcessConnectionPressureHighLimit")["label"],
              "|en|Pmax PROC. CONN.|de|Pmax ANSCHLUSS|fr|Pmax RACCORD|it|Pmax ATTACCO");
}

// The service code makes the peak-hold step both valid (service validity) and read-write
// (ServiceWriteLockRule). Its limits mix types: the minimum is Double 0.001 and the maximum
// Integer 1.
TEST_F(Pressure, PeakHoldStepWholeAttributeSetAndGroupOrder) {
    configure({{"SWLock", code(kServiceCode)}});
    const json expected = {
        {"name", "PeakHoldIncrementFaktor"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|P PEAKHOLD.STEP|de|P SCHLPZ.SCHRITT|fr|RESOL. ENREG. P.|it|CONT.PICCHI P."},
        {"classes", classes({2, 11})},
        {"handling", kReadWrite},
        {"unit", "FS"},
        {"type", floatType(".3f", ".3f", typed("Double", 0.001), typed("Integer", 1))},
    };
    EXPECT_EQ(attrs("PeakHoldIncrementFaktor"), expected);

    json t = attrs("Temperature1PeakHoldIncrementOffset");
    EXPECT_EQ(t["unit"], "K");
    EXPECT_EQ(t["type"], floatType(".1f", ".1f", typed("Double", 0.1), typed("Integer", 10)));

    // The last five setter calls pin the order at the end of the request: formats, then minimum
    // and maximum at index 0, then the constant unit "K" after the type.
    const Names calls = settingCalls("Temperature1PeakHoldIncrementOffset");
    // The tail is taken as a copy of the last five calls, so the comparison checks only the end of
    // the sequence.
    const Names tail(calls.end() - 5, calls.end());
    EXPECT_EQ(tail, (Names{"IDDTypeInfo.put_DisplayFormat(\".1f\")", "IDDTypeInfo.put_EditFormat(\".1f\")",
                           "IDDTypeInfo.put_MinValue(0, Double 0.1)", "IDDTypeInfo.put_MaxValue(0, Integer 10)",
                           "IDDVariable.put_ConstantUnit(\"K\")"}));
}

// Reset selector, stored extremes, counters and tendency. Only the reset selector is writable
// under the baseline; the others are read-only.
TEST_F(Pressure, PeakHoldValuesCountersAndSelectors) {
    json reset = attrs("ResetTransmitterObservation");
    EXPECT_EQ(reset["label"], "|en|RESET PEAKHOLD|de|RESET SCHLEPPZEI|fr|RESET ENREGIST.|it|RESET PARAMETRI");
    EXPECT_EQ(reset["handling"], kReadWrite);
    // Ten entries, 0..9. The last one resets everything.
    EXPECT_EQ(reset["type"]["max_enum"], 9);
    ASSERT_EQ(reset["type"]["entries"].size(), 10u);
    EXPECT_EQ(reset["type"]["entries"][9]["description"], "|en|Reset All|de|Alle|fr|Remise à zéro total|it|Reset totale");

    json min = attrs("Pressure1MinResetable");
    EXPECT_EQ(min["label"], "|en|MIN. MEAS.PRESS.|de|MINIMALER DRUCK|fr|PRESSION  MINI|it|PRESS.  MINIMA");
    EXPECT_EQ(min["classes"], classes({2, 9}));
    EXPECT_EQ(min["handling"], kRead);
    EXPECT_EQ(min["type"], floatType(".7f", ".7f"));
    EXPECT_EQ(attrs("Temperature3Max")["type"], floatType(".1f", ".1f"));
    EXPECT_EQ(attrs("Temperature3Max")["label"], "|en|PCB MAX. TEMP.|de|MAX  EL. TEMP|fr|Tmax ÉLECTRONIQ|it|EL. MAX TEMP");

    // The six counters share one two-byte unsigned type with display format "5u" and no limits.
    const json counterType = {{"code", 3}, {"name", "UNSIGNED_INTEGER"}, {"size", 2}, {"scaling_factor", typed("Integer", 1)},
                              {"display_format", "5u"}, {"edit_format", "%G"}, {"arithmetic_option", 0}};
    for (const char* name : {"ResetableUnderPressure1Counter", "ResetableOverPressure1Counter",
                             "ResetableUnderTemperature1Counter", "ResetableOverTemperature1Counter",
                             "UnderTemperature3Counter", "OverTemperature3Counter"}) {
        json j = attrs(name);
        EXPECT_EQ(j["type"], counterType) << name;
        EXPECT_EQ(j["classes"], classes({2, 9})) << name;
        EXPECT_EQ(j["handling"], kRead) << name;
    }
    EXPECT_EQ(attrs("ResetableUnderPressure1Counter")["label"],
              "|en|COUNTER:P < Pmin|de|ZÄHLER  P < Pmin|fr|NOMBRE P < Pmin|it|NUMERO P < Pmin");

    // The tendency is a three-entry table: 0 constant, 1 decreasing, 2 increasing.
    json tendency = attrs("Tendency");
    EXPECT_EQ(tendency["handling"], kRead);
    EXPECT_EQ(tendency["type"], (json{{"code", 4}, {"name", "ENUMERATED"},
                                      {"size", 1},
                                      {"max_enum", 2},
                                      {"entries", entries({{0, "|en|Constant|de|Konstant|fr|Constant|it|Costante"},
                                                           {1, "|en|Decreasing|de|Fallend|fr|Décroissant|it|Decresce"},
                                                           {2, "|en|Increasing|de|Steigend|fr|Croissant|it|Aumenta"}})}}));
}

// These variables have no validity input and no write rule, so their whole attribute set must not
// depend on the lock state or the operating mode.
TEST_F(Pressure, TemperaturesAndSensorLimitsAnswerTheSameInEveryState) {
    const std::vector<std::pair<std::string, std::string>> formats = {
        {"MeasuredTemperature1", ".1f"},   {"MeasuredTemperature3", ".1f"},   {"MeasuredTemperature2", ".1f"},
        {"Temperature3LowLimit", ".1f"},   {"SensorMinAbsoluteLimit", ".7f"}, {"Pressure1SensorHighLimit", ".7f"},
        {"Temperature1SensorLowLimit", ".1f"}, {"Pressure1AbsoluteRange", ".7f"}, {"Temperature3Precision", ".1f"},
    };
    // The sets are first recorded under the baseline, keyed by name, and later compared whole
    // against the sets in another state.
    std::map<std::string, json> first;
    for (const auto& [name, format] : formats) {
        first[name] = attrs(name);
        EXPECT_EQ(first[name]["type"], floatType(format, format)) << name;
        EXPECT_EQ(first[name]["handling"], kRead) << name;
    }
    EXPECT_EQ(first["MeasuredTemperature1"]["classes"], classes({2, 9}));
    EXPECT_EQ(first["SensorMinAbsoluteLimit"]["classes"], classes({2}));
    // Only the German segment of this label has text; the other languages hold "-".
    EXPECT_EQ(first["Temperature3Precision"]["label"], "|en|-|de|TRANS.ELEK.TEMP.|fr|-|it|-");
    // Locked, in an unknown mode, the service code: nothing changes and nothing is read.
    configure({{"SilLockStatus_DIAG", Variant::integer(1)}, {"OperatingMode", Variant::integer(5)},
               {"SWLock", code(kServiceCode)}});
    // With the SIL lock set, operating mode 5 and the service code, each set must be unchanged and
    // the request must read no variable at all.
    for (const auto& [name, format] : formats) {
        EXPECT_EQ(attrs(name), first[name]) << name;
        EXPECT_TRUE(request(name).reads.empty()) << name;
    }
}

// Enumerations and fixed-size types that describe the sensor and the device, all read-only.
TEST_F(Pressure, SensorIdentificationAttributes) {
    json fill = attrs("SensorFillFluid");
    EXPECT_EQ(fill["label"], "|en|FILLING FLUID|de|FÜLLÖL|fr|HUILE REMPLISSA.|it|OLIO RIEMPIMENTO");
    EXPECT_EQ(fill["handling"], kRead);
    EXPECT_EQ(fill["type"]["max_enum"], 7);
    ASSERT_EQ(fill["type"]["entries"].size(), 8u);
    EXPECT_EQ(fill["type"]["entries"][0]["description"], "|en|Special|de|Spezial|fr|Spécial|it|Speciale");
    EXPECT_EQ(fill["type"]["entries"][7]["description"], "|en|Unknown|de|Unbekannt|fr|Non défini|it|Sconosciuto");

    json diaphragm = attrs("SensorDiaphragmMaterial");
    EXPECT_EQ(diaphragm["type"]["max_enum"], 8);
    // This entry carries an English segment only.
    EXPECT_EQ(diaphragm["type"]["entries"][6]["description"], "|en|316SST PTFE");

    json type = attrs("SensorMeasurementType");
    EXPECT_EQ(type["type"]["max_enum"], 4);
    EXPECT_EQ(type["type"]["entries"][1]["description"],
              "|en|Differential|de|Differentiell|fr|Différentiel|it|Differenziale");
    EXPECT_EQ(attrs("SensorTechnology")["type"]["max_enum"], 3);

    json revision = attrs("SensorHardwareRevision");
    // The hardware revision is a one-byte unsigned value with Integer limits 0..255 and display
    // format "3u".
    EXPECT_EQ(revision["type"], (json{{"code", 3}, {"name", "UNSIGNED_INTEGER"}, {"size", 1}, {"scaling_factor", typed("Integer", 1)},
                                      {"display_format", "3u"}, {"edit_format", "%G"}, {"arithmetic_option", 0},
                                      {"min", typed("Integer", 0)}, {"max", typed("Integer", 255)}}));
    json quality = attrs("PelliardPspSignalQuality");
    EXPECT_EQ(quality["classes"], classes({2, 9}));
    EXPECT_EQ(quality["type"]["max"], typed("Integer", 100));

    json serial = attrs("SensorSerialNumber");
    EXPECT_EQ(serial["label"], "|en|SENSOR SER. No.|de|SERIENNR SENSOR|fr|N° SÉRIE CELLULE|it|N. SERIE SENS.");
    // The serial numbers and the order code are PACKED_ASCII with only code, name and size. The
    // sensor serial number takes 16 and the order code 32.
    EXPECT_EQ(serial["type"], (json{{"code", 8}, {"name", "PACKED_ASCII"}, {"size", 16}}));
    EXPECT_EQ(attrs("DeviceOrderCode")["type"], (json{{"code", 8}, {"name", "PACKED_ASCII"}, {"size", 32}}));
    EXPECT_EQ(attrs("DeviceSerialNumber")["classes"], classes({2, 11}));
}

// The service code makes this counter valid and writable. Its class flags are set in the order 2,
// 11, 9, not ascending, and the test pins that order from the call log.
TEST_F(Pressure, NumberOfSensorChangesSetsItsClassFlagsInItsOwnOrder) {
    configure({{"SWLock", code(kServiceCode)}});
    const Names calls = settingCalls("NumberOfSensorChanges");
    Names flags;
    // Only class-flag calls are kept, in the order they appear among the setter calls.
    for (const auto& c : calls)
        if (c.rfind("IDDVariableClassSet", 0) == 0) flags.push_back(c);
    EXPECT_EQ(flags, (Names{"IDDVariableClassSet.put_Flag(2, -1)", "IDDVariableClassSet.put_Flag(11, -1)",
                            "IDDVariableClassSet.put_Flag(9, -1)"}));
    json j = attrs("NumberOfSensorChanges");
    EXPECT_EQ(j["handling"], kReadWrite);
    EXPECT_EQ(j["type"]["display_format"], "5u");
    EXPECT_EQ(j["label"], "|en|SENSOR CHANGES|de|SENSORWECHSEL|fr|NBR. CHG. CELL.|it|CAMBIO SENSORE");
}

// SensorMeasurementType 1 (differential) makes the negative-side variables valid, so every entry
// in the table is expected to be valid.
TEST_F(Pressure, ProcessConnectionVariables) {
    set("SensorMeasurementType", 1);
    // The largest value of each enumeration. The entry count must be one more than this, since
    // values start at 0.
    const std::vector<std::pair<std::string, int>> largest = {
        {"ProcessFlangeGasketMaterial", 16},        {"ProcessConnectionModel", 7},
        {"ProcessConnectionMaterialPositive", 15},  {"ProcessConnectionMaterialNegative", 15},
        {"ProcessConnectionBoltsMaterial", 4},      {"ProcessConnectionNutsMaterial", 4},
        {"ProcessConnectionDrainVentMaterial", 5},  {"ProcessConnectionDrainVentPosition", 4},
        {"ProcessConnectionThread", 9},             {"ProcessConnectionMountingThread", 5},
        {"ProcessConnectionNrOffRemoteSeals", 2},   {"ProcessConnectionRemoteseal1Type", 73},
        {"ProcessConnectionRemoteseal2Type", 73},   {"ProcessRemoteseal1DiaphragmMaterial", 8},
        {"ProcessRemoteseal2DiaphragmMaterial", 8}, {"ProcessRemoteSealFillFluid", 7},
    };
    std::map<std::string, json> types;
    for (const auto& [name, max] : largest) {
        json j = attrs(name);
        EXPECT_EQ(j["validity"], true) << name;
        EXPECT_EQ(j["classes"], classes({2})) << name;
        EXPECT_EQ(j["handling"], kReadWrite) << name;
        EXPECT_EQ(j["type"]["code"], 4) << name;
        EXPECT_EQ(j["type"]["size"], 1) << name;
        EXPECT_EQ(j["type"]["max_enum"], max) << name;
        ASSERT_EQ(j["type"]["entries"].size(), static_cast<std::size_t>(max) + 1) << name;
        // Entry 0 reads "Not used" in every table except the seal count, whose 0 means "None".
        const auto& first = j["type"]["entries"][0]["description"];
        if (name == "ProcessConnectionNrOffRemoteSeals")
            EXPECT_EQ(first, "|en|None|de|Keine|fr|Sans|it|Nessun");
        else
            EXPECT_EQ(first, "|en|Not used|de|Nicht benutzt|fr|Non utililisé|it|Non usato") << name;
        EXPECT_FALSE(j.contains("actions")) << name;
        types[name] = j["type"];
    }
    // Paired variables must carry identical tables.
    EXPECT_EQ(types["ProcessConnectionBoltsMaterial"], types["ProcessConnectionNutsMaterial"]);
    EXPECT_EQ(types["ProcessConnectionMaterialPositive"], types["ProcessConnectionMaterialNegative"]);
    EXPECT_EQ(types["ProcessRemoteseal1DiaphragmMaterial"], types["ProcessRemoteseal2DiaphragmMaterial"]);
    EXPECT_EQ(types["ProcessConnectionDrainVentMaterial"]["entries"][5]["description"],
              "|en|Alloy C|de|Alloy C|fr|Alloy C|it|Alloy C");
    // The two remote-seal type tables are not compared whole: at entry 53 the first reads FNPT and
    // the second MNPT. Entry 55 of the second carries an English segment only.
    EXPECT_EQ(types["ProcessConnectionRemoteseal1Type"]["entries"][53]["description"],
              "|en|Separ 1/2FNPT PN40|de|Trenn 1/2FNPT PN40|fr|Separ 1/2FNPT PN40|it|Separ 1/2FNPT PN40");
    EXPECT_EQ(types["ProcessConnectionRemoteseal2Type"]["entries"][53]["description"],
              "|en|Separ 1/2MNPT PN40|de|Trenn 1/2MNPT PN40|fr|Separ 1/2MNPT PN40|it|Separ 1/2MNPT PN40");
    EXPECT_EQ(types["ProcessConnectionRemoteseal2Type"]["entries"][55]["description"], "|en|1/2'' NPT Off line");
    EXPECT_EQ(attrs("ProcessRemoteSealFillFluid")["label"], "|en|FILL FLUID|de|FÜLLFL.DRUCKMITT|fr|HUILE REMPLIS.|it|LIQUIDO RIEMP.");
}

// ================================================================ copies

TEST_F(Pressure, CopiesAnswerExactlyAsTheirBaseVariables) {
    // Each copy must answer exactly as its base variable, in name order base first.
    const std::vector<std::pair<std::string, std::string>> copies = {
        {"Pressure1AfterDamping", "Pressure1AfterDamping_DIGITAL_VALUE"},
        {"MeasuredTemperature1", "MeasuredTemperature1_DIGITAL_VALUE"},
        {"SensorSerialNumber", "SensorSerialNumber_SENSOR_SERIAL_NUMBER"},
    };
    // Three states pair mode 0..2 with main-line format 1..3, so a copy that ignored either input
    // would differ from its base. The casts to std::int16_t set the width Variant::integer is fed.
    for (int mode : {0, 1, 2}) {
        configure({{"OperatingMode", Variant::integer(static_cast<std::int16_t>(mode))},
                   {"DisplayMainlineFormat", Variant::integer(static_cast<std::int16_t>(mode + 1))}});
        for (const auto& [base, copy] : copies) {
            json a = attrs(base);
            json b = attrs(copy);
            // Only the name may differ, so the copy's name is overwritten before the whole sets
            // are compared.
            b["name"] = base;
            EXPECT_EQ(a, b) << copy;
            // The copy must also make the same host calls in the same order, not merely end with
            // the same values.
            EXPECT_EQ(request(base, refhost::Operation::Attributes, true).calls,
                      request(copy, refhost::Operation::Attributes, true).calls)
                << copy;
        }
    }
}

// ================================================================ validity expressions

TEST_F(Pressure, PressureDiagnosticIsValidInTheQuickSetupWithTheWetAdjustment) {
    // The full read sequence: ConfigurationType is read twice, and both reads count.
    const Names all = {"OperatingMode", "ConfigurationType", "ConfigurationType", "LevelAdjustModeEasy"};
    // Builds the three inputs of the expression at 16-bit width.
    auto in = [](int mode, int config, int adjust) {
        return Inputs{{"OperatingMode", Variant::integer(static_cast<std::int16_t>(mode))},
                      {"ConfigurationType", Variant::integer(static_cast<std::int16_t>(config))},
                      {"LevelAdjustModeEasy", Variant::integer(static_cast<std::int16_t>(adjust))}};
    };
    // Only OperatingMode 1 reads further. Any other mode reads OperatingMode alone and is invalid.
    // In mode 1 all four reads happen. The variable is valid only when ConfigurationType is 1 or 2
    // and LevelAdjustModeEasy is 0. For example, in(1, 2, 0) is valid, in(1, 2, 1) is not, and
    // in(1, 0, 0) reads everything and is still invalid.
    const std::vector<ValidityCase> cases = {
        {"pressure mode", in(0, 1, 0), false, {"OperatingMode"}},
        {"flow mode", in(2, 2, 0), false, {"OperatingMode"}},
        {"easy pressure, wet", in(1, 1, 0), true, all},
        {"easy height, wet", in(1, 2, 0), true, all},
        {"easy height, dry", in(1, 2, 1), false, all},
        {"standard configuration reads the adjustment all the same", in(1, 0, 0), false, all},
    };
    checkValidity({"Pressure1AfterDamping_DIAG"}, cases);
    // The attribute request reads the validity inputs first, then the format.
    configure(in(1, 2, 0));
    // The attribute request reads the validity inputs first and DisplayMainlineFormat after them,
    // for the display format.
    EXPECT_EQ(request("Pressure1AfterDamping_DIAG").reads, all + Names{"DisplayMainlineFormat"});
    // The first two setting calls of this variable are both put_Validity(-1), and the test pins
    // both.
    EXPECT_EQ(settingCalls("Pressure1AfterDamping_DIAG")[0], "IDDVariable.put_Validity(-1)");
    EXPECT_EQ(settingCalls("Pressure1AfterDamping_DIAG")[1], "IDDVariable.put_Validity(-1)");
}

// Valid when SWLock holds the full 32-bit service code or PrintActivate is positive. Both inputs
// are always read, even when the first one already decides the answer.
TEST_F(Pressure, ServiceDataAreValidWithTheServiceCodeOrThePrintActivation) {
    const Names both = {"SWLock", "PrintActivate"};
    auto in = [](Variant lock, Variant print) { return Inputs{{"SWLock", lock}, {"PrintActivate", print}}; };
    // A negative PrintActivate (-1) does not count. 15037 is 80573 cut to 16 bits and is rejected,
    // so the comparison uses the code's full width.
    const std::vector<ValidityCase> cases = {
        {"neither", in(Variant::integer(0), Variant::integer(0)), false, both},
        {"unlock code 1", in(code(kUnlockCode1), Variant::integer(0)), false, both},
        {"negative print activation", in(code(kUnlockCode3), Variant::integer(-1)), false, both},
        {"the service code cut to 16 bits", in(Variant::integer(15037), Variant::integer(0)), false, both},
        {"service code", in(code(kServiceCode), Variant::integer(0)), true, both},
        {"print activation", in(code(kUnlockCode1), Variant::integer(1)), true, both},
        {"both", in(code(kServiceCode), Variant::integer(2)), true, both},
    };
    checkValidity(kServiceValid, cases);
    // Invalid, the attributes are set all the same.
    configure(in(Variant::integer(0), Variant::integer(0)));
    // Even when invalid, each service-valid variable still has its full set of label, flags,
    // handling and type.
    for (const std::string& name : kServiceValid) {
        json j = attrs(name);
        EXPECT_TRUE(j.contains("label") && j.contains("classes") && j.contains("handling") && j.contains("type")) << name;
    }
    // These two fall under ServiceWriteLockRule but not under the service validity: they stay
    // valid without the service code.
    for (const char* name : {"DeviceSerialNumber", "DeviceOrderCode"}) EXPECT_TRUE(validity(name).first) << name;
}

TEST_F(Pressure, NegativeSideIsValidOnADifferentialSensorAlone) {
    auto in = [](Variant v) { return Inputs{{"SensorMeasurementType", v}}; };
    const Names one = {"SensorMeasurementType"};
    // Only 1 is valid. 0, 2 to 4, a value outside the table (9) and an unset Variant are all
    // invalid, and each of them reads SensorMeasurementType once.
    const std::vector<ValidityCase> cases = {
        {"differential", in(Variant::integer(1)), true, one},   {"unknown", in(Variant::integer(0)), false, one},
        {"gauge", in(Variant::integer(2)), false, one},         {"absolute", in(Variant::integer(3)), false, one},
        {"multi", in(Variant::integer(4)), false, one},         {"outside the list", in(Variant::integer(9)), false, one},
        {"unset", in(Variant()), false, one},
    };
    checkValidity(kDifferentialValid, cases);
    // Invalid, the whole enumeration is installed all the same.
    set("SensorMeasurementType", 2);
    EXPECT_EQ(attrs("ProcessConnectionRemoteseal2Type")["type"]["entries"].size(), 74u);
    // The positive side has no validity input and stays valid for any sensor type.
    EXPECT_EQ(attrs("ProcessConnectionMaterialPositive")["validity"], true);
}

TEST_F(Pressure, SimulationValueIsValidInThePressureSimulationAlone) {
    const Names one = {"SimulationMode"};
    // Only SimulationMode 1 is valid. The other modes tried, 0, 2, 3 and 6, are all invalid.
    const std::vector<ValidityCase> cases = {
        {"pressure simulation", {{"SimulationMode", Variant::integer(1)}}, true, one},
        {"none", {{"SimulationMode", Variant::integer(0)}}, false, one},
        {"flow", {{"SimulationMode", Variant::integer(2)}}, false, one},
        {"level", {{"SimulationMode", Variant::integer(3)}}, false, one},
        {"alarm", {{"SimulationMode", Variant::integer(6)}}, false, one},
    };
    checkValidity({"Pressure1SimulationValue"}, cases);
    // SimulationMode is read before any other attribute is set.
    set("SimulationMode", 3);
    // With level simulation (3) the variable is invalid. Its first read is still SimulationMode,
    // and its FLOAT type is still set in full.
    RequestRecord r = request("Pressure1SimulationValue");
    ASSERT_FALSE(r.reads.empty());
    EXPECT_EQ(r.reads[0], "SimulationMode");
    EXPECT_EQ(attrs("Pressure1SimulationValue")["type"], floatType(".7f", ".7f"));
}

// ================================================================ handling rules

struct LockState {
    // Names the state in failure messages.
    std::string what;
    Inputs inputs;
    // The handling expected from each rule in this state. Variables under neither rule are always
    // kRead.
    json writeLock;    // what WriteLockRule gives
    json serviceLock;  // what ServiceWriteLockRule gives
};

TEST_F(Pressure, EachVariableFollowsItsHandlingRuleInEveryLockState) {
    // The SIL lock and the switch override even the service code. No code makes everything
    // read-only, and unlock codes 1 and 3 open only WriteLockRule. Operating mode 3 makes both
    // rules return neither read nor write. A running SIL sequence makes everything read-only,
    // unless the level standard configuration is active (mode 1, configuration 0), where the
    // sequence is ignored.
    const std::vector<LockState> states = {
        {"SIL locked", {{"SilLockStatus_DIAG", Variant::integer(1)}, {"SWLock", code(kServiceCode)}}, kRead, kRead},
        {"switch on", {{"SwitchStatus_DIAG", Variant::integer(1)}, {"SWLock", code(kServiceCode)}}, kRead, kRead},
        {"no code", {{"SWLock", Variant::integer(0)}}, kRead, kRead},
        {"unlock code 1", {{"SWLock", code(kUnlockCode1)}}, kReadWrite, kRead},
        {"unlock code 3", {{"SWLock", code(kUnlockCode3)}}, kReadWrite, kRead},
        {"service code", {{"SWLock", code(kServiceCode)}}, kReadWrite, kReadWrite},
        {"service code, unknown mode",
         {{"SWLock", code(kServiceCode)}, {"OperatingMode", Variant::integer(3)}},
         kNeither,
         kNeither},
        {"service code, SIL sequence running",
         {{"SWLock", code(kServiceCode)},
          {"SilModeAllowed_DIAG", Variant::integer(1)},
          {"SilPasswordStart", Variant::integer(9307)},
          {"SilLock", Variant::integer(0)},
          {"PollingAddress", Variant::integer(0)}},
         kRead,
         kRead},
        {"service code, level standard ignores the SIL sequence",
         {{"SWLock", code(kServiceCode)},
          {"OperatingMode", Variant::integer(1)},
          {"ConfigurationType", Variant::integer(0)},
          {"SilModeAllowed_DIAG", Variant::integer(1)},
          {"SilPasswordStart", Variant::integer(9307)},
          {"SilLock", Variant::integer(0)},
          {"PollingAddress", Variant::integer(0)}},
         kReadWrite,
         kReadWrite},
    };
    // Every lock input is reset to this base before each state's own inputs are applied, so no
    // state inherits an input from the one before. SilLock is 1 here, while the SIL-sequence
    // states set it to 0.
    const Inputs base = {{"SilLockStatus_DIAG", Variant::integer(0)}, {"SwitchStatus_DIAG", Variant::integer(0)},
                         {"OperatingMode", Variant::integer(0)},      {"ConfigurationType", Variant::integer(0)},
                         {"SilModeAllowed_DIAG", Variant::integer(0)}, {"SilPasswordStart", Variant::integer(0)},
                         {"SilLock", Variant::integer(1)},            {"PollingAddress", Variant::integer(0)}};
    for (const auto& s : states) {
        configure(base);
        configure(s.inputs);
        for (const std::string& name : kPressureVariables) {
            // The service list is checked first, then the write list. Every other variable must
            // answer kRead in every state.
            const json expected = contains(kServiceLocked, name) ? s.serviceLock
                                  : contains(kWriteLocked, name) ? s.writeLock
                                                                 : kRead;
            EXPECT_EQ(attrs(name)["handling"], expected) << name << ": " << s.what;
        }
    }
}

// Full read sequences of the attribute request with the service code. Validity reads come first,
// then the SIL and switch diagnostics, then SWLock, then OperatingMode and SilModeAllowed_DIAG.
TEST_F(Pressure, ServiceRuleReadsSWLockOnceAndTheStandardRuleThreeTimes) {
    configure({{"SWLock", code(kServiceCode)}, {"PrintActivate", Variant::integer(0)}});
    const Names lockReads = {"SilLockStatus_DIAG", "SwitchStatus_DIAG"};
    const Names tail = {"OperatingMode", "SilModeAllowed_DIAG"};
    const Names once = {"SWLock"};
    const Names thrice = {"SWLock", "SWLock", "SWLock"};
    const Names access = {"SWLock", "PrintActivate"};
    const Names sensor = {"SensorMeasurementType"};
    // ServiceWriteLockRule reads SWLock once. DeviceOrderCode has no validity input, so it reads 2
    // + 1 + 2 = 5 names.
    EXPECT_EQ(request("DeviceOrderCode").reads, lockReads + once + tail);
    // This counter's service validity reads SWLock and PrintActivate before the rule reads SWLock
    // again.
    EXPECT_EQ(request("NumberOfSensorChanges").reads, access + lockReads + once + tail);
    // WriteLockRule reads SWLock three times: 2 + 3 + 2 = 7 names, none of them from validity.
    EXPECT_EQ(request("Pressure1InstallOffset").reads, lockReads + thrice + tail);
    // The differential validity read comes first, followed by the same seven-name sequence as
    // WriteLockRule.
    EXPECT_EQ(request("ProcessConnectionMaterialNegative").reads, sensor + lockReads + thrice + tail);
}

// ================================================================ action lists

TEST_F(Pressure, ActionListsAreBuiltAnewWithOneEntryOnEveryRequest) {
    // Only these two variables carry an action list, each under its own list name.
    for (const auto& [name, list] : std::vector<std::pair<std::string, std::string>>{
             {"ActivePressure1Damping", "pre_edit"}, {"Pressure1Unit", "post_write"}}) {
        // Two requests in a row must both give a one-entry list. A list kept between requests and
        // appended to would give two entries on the second request.
        json first = attrs(name);
        json second = attrs(name);
        EXPECT_EQ(first["actions"][list].size(), 1u) << name;
        EXPECT_EQ(second["actions"], first["actions"]) << name;
        const Names calls = settingCalls(name);
        // Exactly one action-list reference is stored per request.
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& c) { return c.rfind("IDDVariable.putref_P", 0) == 0; }),
                  1)
            << name;
    }
    // Every other variable in the area answers without an "actions" key.
    for (const std::string& name : kPressureVariables) {
        if (name == "ActivePressure1Damping" || name == "Pressure1Unit") continue;
        EXPECT_FALSE(attrs(name).contains("actions")) << name;
    }
}

// ================================================================ failures

TEST_F(Pressure, AFailingHostCallEndsTheRequestAndKeepsWhatWasSet) {
    set("PrintActivate", 1);
    // PrintActivate 1 keeps the trim point valid, so the whole call sequence runs. Its call count
    // sets how many failure points are tried.
    RequestRecord whole = request("Pressure1LowerCalWritten", refhost::Operation::Attributes, true);
    ASSERT_TRUE(whole.ok());
    // Each host call from the first to the last is made to fail in turn. The request must report
    // failure, and exactly n calls must have been made: none after the failing one.
    for (std::size_t n = 1; n <= whole.callCount; ++n) {
        RequestRecord r = host().compute("Pressure1LowerCalWritten", {.failAt = n});
        EXPECT_FALSE(r.ok()) << "call " << n;
        EXPECT_EQ(r.callCount, n) << "call " << n;
    }
    // After all the injected failures, a normal request for the same variable succeeds again.
    EXPECT_TRUE(request("Pressure1LowerCalWritten").ok());
}

}  // namespace
