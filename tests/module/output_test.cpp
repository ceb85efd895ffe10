// The variables of the operating mode, range values, output characteristics,
// table controls, current output, current trim and HART settings through the
// module, as the reference host sees them: whole attribute sets with their texts
// byte for byte, every validity expression with the variables it reads, in
// order, the handling rules over their inputs, and limits with their automation
// types.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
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
using qrvtest::typeName;
using qrvtest::json;
using qrvtest::Names;
using qrvtest::typed;
using refhost::RequestRecord;
using Values = std::vector<std::pair<std::string, std::int32_t>>;

// The device's built-in access codes (no override is set in these tests).
constexpr std::int32_t kUnlockCode1 = 100;
// With SWLock set to this code, MaxTurnDown and Pressure1InputInversion become valid, and the
// offset trims, MaxTurnDown and the inversion become writable. The first access code gives
// neither.
constexpr std::int32_t kServiceCode = 80573;
// Unlock code 3 opens FlowMode, ConfigurationChangeBits and HARTTag, which are under the standard
// rule. It keeps OperatingMode, the offset trims, the written trims and PollingAddress read-only.
constexpr std::int32_t kUnlockCode3 = 56094;
// Written to SilPasswordStart together with SilLock 0, this code makes the handling rules treat a
// SIL sequence as running or pending. The baseline writes 0 here with SilLock 1, so no sequence
// counts.
constexpr std::int32_t kSilStartCode = 9307;

// The 55 variables of the area.
const Names kOutputVariables = {
    "OperatingMode", "FlowMode", "ConfigurationChangeBits", "PressureLowerRangeValue", "PressureUpperRangeValue",
    "LowerRangeValue", "UpperRangeValue", "FlowLowerRangeValue", "FlowUpperRangeValue",
    "AcceptPressureLowerRangeValue", "AcceptPressureUpperRangeValue", "MinSpan", "MinSpan_MINIMUM_SPAN",
    "ActualPressureSpan", "MaxTurnDown", "CurrentOutputCharacteristics", "PressureCurrentOutputCharacteristics",
    "FlowCurrentOutputCharacteristics", "Pressure1InputInversion", "ValidateLinearisationTable",
    "LinearizationTablePostEdit", "MaxAlarmCurrent", "AlarmBehaviourValue", "FourMaCurrentLimit", "CurrentValue",
    "CurrentUnit", "Pressure1LimitExcessAlarmCurrent", "CurrentPercentValue", "LoopCurrentMode",
    "CurrentNormalisedValue", "LowCalWrittenCurrent", "HighCalWrittenCurrent", "LowCalOffsetCurrent",
    "HighCalOffsetCurrent", "ProductionCurrentCalibration0", "ProductionCurrentCalibration1",
    "ProductionCurrentCalibration2", "ProductionCurrentCalibration3", "ProductionCurrentCalibration4",
    "ProductionCurrentCalibration5", "ProductionCurrentCalibration6", "NrOfPreambles", "HARTDate", "HARTTag",
    "LongTag", "BurstMode", "BurstCommand", "PollingAddress", "HARTMessage", "HARTDescriptor", "SpoofHartVersion",
    "BurstMapping", "HartMapping", "MinPreammast", "MinPreamslave",
};

// Always valid, validity read nothing.
const Names kAlwaysValid = {
    "OperatingMode", "ConfigurationChangeBits", "MinSpan", "MinSpan_MINIMUM_SPAN", "ActualPressureSpan",
    "CurrentOutputCharacteristics", "MaxAlarmCurrent", "AlarmBehaviourValue", "FourMaCurrentLimit", "CurrentValue",
    "CurrentUnit", "Pressure1LimitExcessAlarmCurrent", "CurrentPercentValue", "LoopCurrentMode",
    "CurrentNormalisedValue", "LowCalWrittenCurrent", "HighCalWrittenCurrent", "LowCalOffsetCurrent",
    "HighCalOffsetCurrent", "ProductionCurrentCalibration0", "ProductionCurrentCalibration1",
    "ProductionCurrentCalibration2", "ProductionCurrentCalibration3", "ProductionCurrentCalibration4",
    "ProductionCurrentCalibration5", "ProductionCurrentCalibration6", "NrOfPreambles", "HARTDate", "HARTTag",
    "LongTag", "BurstMode", "BurstCommand", "PollingAddress", "HARTMessage", "HARTDescriptor", "SpoofHartVersion",
    "BurstMapping", "HartMapping", "MinPreammast", "MinPreamslave",
};

// READ only in every state.
const Names kReadOnly = {
    "MinSpan", "MinSpan_MINIMUM_SPAN", "ActualPressureSpan", "CurrentValue", "CurrentUnit", "CurrentPercentValue",
    "CurrentNormalisedValue", "ProductionCurrentCalibration0", "ProductionCurrentCalibration3",
    "ProductionCurrentCalibration6", "MinPreammast", "MinPreamslave",
};

// Under the standard write-lock rule.
const Names kStandardRule = {
    "FlowMode", "ConfigurationChangeBits", "PressureLowerRangeValue", "FlowUpperRangeValue",
    "AcceptPressureUpperRangeValue", "CurrentOutputCharacteristics", "ValidateLinearisationTable", "MaxAlarmCurrent",
    "AlarmBehaviourValue", "FourMaCurrentLimit", "Pressure1LimitExcessAlarmCurrent", "LoopCurrentMode",
    "NrOfPreambles", "HARTDate", "HARTTag", "LongTag", "BurstMode", "BurstCommand", "HARTMessage", "HARTDescriptor",
    "SpoofHartVersion", "BurstMapping", "HartMapping",
};

// Fixture for every test in this area. OutputHandling::check calls baseline() before each case,
// and each case's values are then laid over it. This lets several cases run in one test without
// the values of an earlier case carrying over.
class Output : public qrvtest::ModuleFixture {
protected:
    // Pressure mode, unlocked with unlock code 1, no lock input, no SIL sequence,
    // no simulation, no service access.
    void baseline() override {
        // The list sets both the _DIAG and the plain copies of the SIL and switch variables,
        // because the rules read different copies. OperatingMode's rule reads SilModeAllowed_DIAG,
        // while PollingAddress reads SilModeAllowed and SilLockStatus. PollingAddress 0 matters
        // too: a running SIL sequence blocks OperatingMode only at address 0.
        configure({{"OperatingMode", 0}, {"ConfigurationType", 0}, {"SilLockStatus_DIAG", 0},
                   {"SwitchStatus_DIAG", 0}, {"SilLockStatus", 0}, {"SWLock", kUnlockCode1},
                   {"SilModeAllowed_DIAG", 0}, {"SilModeAllowed", 0}, {"SilPasswordStart", 0}, {"SilLock", 1},
                   {"PollingAddress", 0}, {"PrintActivate", 0}, {"SimulationMode", 0}, {"FlowMode", 0}});
    }
};

// ================================================================ dispatch

TEST_F(Output, EveryVariableAnswersBothOperationsAlike) {
    // Mode 3 is included as a mode that no branch matches. Every attribute set must still build
    // there, and its validity key must still agree with the validity operation.
    for (int mode : {0, 1, 2, 3}) {
        set("OperatingMode", mode);
        for (const std::string& name : kOutputVariables) {
            // SCOPED_TRACE puts the variable and mode into any failure message, because one loop
            // covers 55 variables in four modes, which is 220 checks.
            SCOPED_TRACE(name + " in mode " + std::to_string(mode));
            json j = attrs(name);
            EXPECT_TRUE(j.contains("label"));
            // Each variable must carry at least one class in every mode. An empty classes array
            // fails here even when the key exists.
            EXPECT_EQ(j["classes"].empty(), false);
            EXPECT_TRUE(j.contains("handling"));
            EXPECT_TRUE(j.contains("type"));
            // The validity operation and the attribute set must agree. If the set has no validity
            // key, the default false is used, so a variable that is valid but has no key fails.
            EXPECT_EQ(validity(name).first, j.value("validity", false));
        }
    }
}

TEST_F(Output, AlwaysValidVariablesReadNothingForTheirValidity) {
    // Mode 3 matches none of the mode branches. A variable in kAlwaysValid whose validity secretly
    // read OperatingMode would still show that read here.
    configure({{"OperatingMode", 3}});
    for (const std::string& name : kAlwaysValid) {
        SCOPED_TRACE(name);
        // validity returns the outcome and the ordered list of variables read while it was
        // evaluated. An empty list proves that the expression is constant.
        auto [valid, reads] = validity(name);
        EXPECT_TRUE(valid);
        EXPECT_TRUE(reads.empty());
    }
}

// ================================================================ whole attribute sets

TEST_F(Output, OperatingModeWholeAttributeSet) {
    // The whole attribute set is compared with ==, so an extra key, a missing key or any one
    // changed byte in a label fails the test.
    const json expected = {
        {"name", "OperatingMode"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|MEASURING MODE|de|BETRIEBSART|fr|TYPE DE MESURE|it|MODO OPERATIVO"},
        {"classes", classes({2})},
        {"handling", handling(true, true)},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 1},
          {"entries", entries({{0, "|en|Pressure|de|Druck|fr|Pression|it|Pressione"},
                               {1, "|en|Level|de|Füllstand|fr|Niveau|it|Livello"}})}}},
        // Each method is added to the front, so the list reads backwards.
        {"actions",
         {{"post_write", {"read_command50", "read_SimulationMode", "read_DisplayMainlineFormat",
                          "update_TankContentUnitLocal", "update_LevelUnitLocal",
                          "GlobalBehavior_InvokeRefreshAfterReset"}}}},
    };
    // The first check covers the whole set.
    EXPECT_EQ(attrs("OperatingMode"), expected);
    // On failure, this repeated check prints only the ordered post_write list, which is easier to
    // read than the whole set.
    EXPECT_EQ(attrs("OperatingMode")["actions"], expected["actions"]);
}

TEST_F(Output, FlowModeAndConfigurationChangeBits) {
    set("OperatingMode", 2);
    const json flowMode = {
        {"name", "FlowMode"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|LINEAR/SQROOT|de|LINEAR/RADIZ.|fr|LINEAIRE/RACINE|it|LINEARE/RADICE"},
        {"classes", classes({2})},
        {"handling", handling(true, true)},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 1},
          {"entries",
           entries({{0, "|en|Differential pres.|de|Differenzdruck|fr|Pression diff.|it|Pressione diff."},
                    {1, "|en|Flow (square root)|de|Durchfluß (radiz.)|fr|Débit (racine)|it|Portata (radice)"}})}}},
    };
    EXPECT_EQ(attrs("FlowMode"), flowMode);
    const json bits = {
        {"name", "ConfigurationChangeBits"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|CONFIG. BITS|de|KONFIG. BITS|fr|CONFIG. BITS|it|CONFIG. BITS"},
        {"classes", classes({2, 9})},
        {"handling", handling(true, true)},
        {"type",
         {{"code", 3}, {"name", "UNSIGNED_INTEGER"},
          {"size", 1},
          {"scaling_factor", typed("Integer", 1)},
          {"display_format", "3u"},
          {"edit_format", "%G"},
          {"arithmetic_option", 0},
          {"min", typed("Integer", 0)},
          {"max", typed("Integer", 255)}}},
    };
    // ConfigurationChangeBits is a one-byte unsigned value bounded to 0..255, with classes 2 and
    // 9. Its validity does not depend on the mode.
    EXPECT_EQ(attrs("ConfigurationChangeBits"), bits);
}

TEST_F(Output, RangeValuesAndSpan) {
    set("OperatingMode", 2);
    set("FlowMode", 1);
    const json flowUrv = {
        {"name", "FlowUpperRangeValue"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|IMPOST. FINE M."},
        {"classes", classes({1})},
        {"handling", handling(true, true)},
        {"type", floatType(".4f")},
    };
    EXPECT_EQ(attrs("FlowUpperRangeValue"), flowUrv);
    // The three lower range values differ in their French or Italian section.
    struct Range {
        const char* name;
        const char* label;
        const char* format;
    };
    const Range ranges[] = {
        {"PressureLowerRangeValue", "|en|SET LRV|de|MESSANFG SETZEN|fr|ENTRER DÉBUT ÉCH|it|IMPOST. INIZ. M.", ".6f"},
        {"PressureUpperRangeValue", "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|IMPOST. FINE M.", ".6f"},
        {"LowerRangeValue", "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|VAL.INIZIO SCALA", ".7f"},
        {"UpperRangeValue", "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|VAL.FONDO SCALA", ".7f"},
        {"FlowLowerRangeValue", "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|IMPOST. INIZ. M.", ".4f"},
    };
    // The three display formats depend on the family. Pressure values use .6f, the linear pair
    // uses .7f and the flow pair uses .4f. Each entry checks its own format.
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.name);
        json j = attrs(r.name);
        EXPECT_EQ(j["label"], r.label);
        EXPECT_EQ(j["classes"], classes({1}));
        EXPECT_EQ(j["type"], floatType(r.format));
        // Unlike the current values, the range values carry no unit key. A unit added to them
        // would fail here.
        EXPECT_FALSE(j.contains("unit"));
    }
    EXPECT_EQ(attrs("AcceptPressureUpperRangeValue")["label"],
              "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ÉCH.|it|IMPOST. FINE MIS");
    // The accept variables are two-entry enumerations in which 0 aborts and 1 confirms.
    EXPECT_EQ(attrs("AcceptPressureLowerRangeValue")["type"],
              (json{{"code", 4}, {"name", "ENUMERATED"},
                    {"size", 1},
                    {"max_enum", 1},
                    {"entries", entries({{0, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
                                         {1, "|en|Confirm|de|Uebernehmen|fr|Confirmer|it|Confirma"}})}}));

    const json minSpan = {
        {"name", "MinSpan"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|MINIMUM SPAN|de|MINIMALE SPANNE|fr|ÉTENDUE MINIMUM|it|SPAN MINIMO"},
        {"classes", classes({2})},
        {"handling", handling(true, false)},
        {"type", floatType(".7f")},
    };
    EXPECT_EQ(attrs("MinSpan"), minSpan);
    // MinSpan_MINIMUM_SPAN has an attribute set identical to MinSpan's except for its name.
    // Overwriting the name lets the whole set be compared at once.
    json twin = attrs("MinSpan_MINIMUM_SPAN");
    twin["name"] = "MinSpan";
    EXPECT_EQ(twin, minSpan);

    set("SWLock", kServiceCode);
    const json turnDown = {
        {"name", "MaxTurnDown"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|MAX. TURNDOWN|de|MAX. TURNDOWN|fr|RANGEABILITE MAX|it|MAX. TURNDOWN"},
        {"classes", classes({2, 11})},
        {"handling", handling(true, true)},
        {"type",
         {{"code", 0}, {"name", "FLOAT"},
          {"scaling_factor", typed("Integer", 1)},
          {"display_format", ".1f"},
          {"edit_format", ".1f"},
          {"arithmetic_option", 0},
          {"min", typed("Integer", 1)},
          {"max", typed("Integer", 600)}}},
    };
    EXPECT_EQ(attrs("MaxTurnDown"), turnDown);
}

TEST_F(Output, ActualSpanFollowsTheMainLineFormat) {
    // Each pair maps a DisplayMainlineFormat value to the expected display format. For example, 0
    // gives .0f and 4 gives .4f, but 6 gives .3f, so the format is not simply the value.
    const std::pair<int, const char*> cases[] = {{0, ".0f"}, {4, ".4f"}, {6, ".3f"}};
    for (const auto& [decimals, format] : cases) {
        set("DisplayMainlineFormat", decimals);
        // request records every variable read while the item is built. Exactly one read, of
        // DisplayMainlineFormat, is expected.
        RequestRecord r = request("ActualPressureSpan");
        EXPECT_EQ(r.reads, Names{"DisplayMainlineFormat"});
        // itemJson returns the attribute set the host built for the request just made, so it
        // reflects the format value set in this iteration.
        json j = host().itemJson("ActualPressureSpan");
        EXPECT_EQ(j["label"], "|en|ACTUAL SPAN|de|AKTUELLE SPANNE|fr|ACTUAL SPAN|it|ACTUAL SPAN");
        EXPECT_EQ(j["classes"], classes({2, 9}));
        EXPECT_EQ(j["type"]["display_format"], format);
        // Only the display format follows the setting. The edit format stays .7f for every case.
        EXPECT_EQ(j["type"]["edit_format"], ".7f");
    }
}

TEST_F(Output, CharacteristicsInversionAndTableControls) {
    const json characteristic = entries({{0, "|en|Linear|de|Linear|fr|Linéaire|it|Lineare"},
                                         {1, "|en|Bi-linear|de|Bi-linear|fr|Bi-linéaire|it|Bi-lineare"},
                                         {2, "|en|Linear inverse|de|Linear invers|fr|Linéaire inversé|it|Lineare Inversa"},
                                         {3, "|en|Bi-linear invers|de|Bi-linear invers|fr|Bi-linéare inversé|it|Bi-linear inversa"}});
    const json expected = {
        {"name", "PressureCurrentOutputCharacteristics"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|CURR. CHARACT.|de|KENNLINIE STROM|fr|CARACT.SORTIE Ma|it|CARATT. CORRENTE"},
        {"classes", classes({2})},
        {"handling", handling(true, true)},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 3}, {"entries", characteristic}}},
    };
    // PressureCurrentOutputCharacteristics is valid in the baseline pressure mode. The flow
    // variant shares its label but is valid only in mode 2.
    EXPECT_EQ(attrs("PressureCurrentOutputCharacteristics"), expected);
    EXPECT_EQ(attrs("FlowCurrentOutputCharacteristics")["label"], expected["label"]);
    // CurrentOutputCharacteristics has the same type with four entries but a different label. The
    // English text is written out, and the French text ends in mA rather than Ma.
    EXPECT_EQ(attrs("CurrentOutputCharacteristics")["label"],
              "|en|CURRENT CHARACT.|de|KENNLINIE STROM|fr|CARACT.SORTIE mA|it|CARATT. CORRENTE");
    EXPECT_EQ(attrs("CurrentOutputCharacteristics")["type"], expected["type"]);

    const json noYes = entries({{0, "|en|No|de|Nein|fr|Non|it|No"}, {1, "|en|Yes|de|Ja|fr|Oui|it|Si"}});
    json inversion = attrs("Pressure1InputInversion");
    EXPECT_EQ(inversion["label"], "|en|INP.PRESS INVERS|de|DRUCK INVERT.|fr|INVERS. PRESSION|it|INVERS.PRESSIONE");
    // The inversion carries class 11 like MaxTurnDown. The two also share the service-code
    // handling rule tested further down.
    EXPECT_EQ(inversion["classes"], classes({2, 11}));
    EXPECT_EQ(inversion["type"], (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 1}, {"entries", noYes}}));

    // Level mode with standard configuration, LevelType 2 and table selection 1 makes the editor
    // variables valid. SWLock 0 shows that LinearizationTablePostEdit stays writable even with no
    // access code.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"LinearizationTableSelection", 1},
               {"SWLock", 0}});
    const json postEdit = {
        {"name", "LinearizationTablePostEdit"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|TABLE EDITOR|de|TABELLENEDITOR|fr|ÉDITEUR TABLE|it|EDITOR DI TABELL"},
        {"classes", classes({2, 9})},
        // No lock rule: the editor steps are always accepted.
        {"handling", handling(true, true)},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 5},
          {"entries", entries({{0, "|en|Next Point|de|Nächster Punkt|fr|Point suivant|it|Linea successiva"},
                               {1, "|en|Last Input Point|de|Vorheriger Punkt|fr|Dernière entrée|it|Ultimo val.imputato"},
                               {2, "|en|Accept input table|de|Tabelle übernehmen|fr|Valider entrée|it|Accetta tabell.dati"},
                               {3, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
                               {4, "|en|Insert Point|de|Punkt einfügen|fr|Insérer Point|it|Insert Point"},
                               {5, "|en|Delete Point|de|Punkt löschen|fr|Supprimer Point|it|Delete Point"}})}}},
    };
    RequestRecord r = request("LinearizationTablePostEdit");
    // The record lists every read in order. LevelType appears twice here, and the same five reads
    // make up kEditor in the validity cases below.
    EXPECT_EQ(r.reads, (Names{"OperatingMode", "ConfigurationType", "LevelType", "LevelType", "LinearizationTableSelection"}));
    EXPECT_EQ(attrs("LinearizationTablePostEdit"), postEdit);
    const json validate = {
        {"name", "ValidateLinearisationTable"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|TABLE ACTIVATE|de|TAB. AKTIVIEREN|fr|ACTIVER TABLE|it|ATTIVA TABELLA"},
        {"classes", classes({2, 9})},
        {"handling", handling(true, false)},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 1}, {"entries", noYes}}},
        {"actions", {{"pre_edit", {"read_ValidateLinearisationTable"}}}},
    };
    // ValidateLinearisationTable is read-only but still carries a pre_edit action that reads the
    // variable again.
    EXPECT_EQ(attrs("ValidateLinearisationTable"), validate);
}

TEST_F(Output, CurrentOutputVariables) {
    const json maxAlarm = {
        {"name", "MaxAlarmCurrent"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|SET MAX. ALARM|de|MAX. ALARMSTROM|fr|VALIDER mA MAXI|it|IMP. ALLARME MAX"},
        {"classes", classes({2})},
        {"handling", handling(true, true)},
        {"unit", "mA"},
        {"type",
         {{"code", 0}, {"name", "FLOAT"},
          {"scaling_factor", typed("Integer", 1)},
          {"display_format", ".3f"},
          {"edit_format", ".3f"},
          {"arithmetic_option", 0},
          {"min", typed("Integer", 21)},
          {"max", typed("Integer", 23)}}},
    };
    // MaxAlarmCurrent is the only current-output setting here with a unit and an editable range,
    // bounded to 21..23 mA.
    EXPECT_EQ(attrs("MaxAlarmCurrent"), maxAlarm);
    EXPECT_EQ(attrs("AlarmBehaviourValue")["type"]["entries"],
              entries({{0, "|en|Min. Alarm(-10%)|de|Min. Alarm(-10%)|fr|Min. Alarm(-10%)|it|Min. Alarm(-10%)"},
                       {1, "|en|Max. Alarm (110%)|de|Max. Alarm (110%)|fr|Max. Alarm (110%)|it|Max. Alarm (110%)"},
                       {2, "|en|Hold meas. Value|de|Messwert halten|fr|Fixer val. Mésurée|it|Valore Mis. Hold"}}));
    // These entries have only an English section. The expected text must match that exactly; a
    // German section added later would fail.
    EXPECT_EQ(attrs("FourMaCurrentLimit")["type"]["entries"], entries({{0, "|en|3.8 mA"}, {1, "|en|4.0 mA"}}));
    EXPECT_EQ(attrs("Pressure1LimitExcessAlarmCurrent")["type"]["entries"],
              entries({{0, "|en|NAMUR"}, {1, "|en|normal|de|normal|fr|normal|it|normal"}}));
    EXPECT_EQ(attrs("LoopCurrentMode")["type"]["entries"],
              entries({{0, "|en|Off|de|Aus|fr|Arrêt|it|Off"}, {1, "|en|On|de|An|fr|Marche|it|On"}}));
    const json currentUnit = {
        {"name", "CurrentUnit"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|CURRENT UNIT|de|STROM EINHEIT|fr|CURRENT UNIT|it|CURRENT UNIT"},
        {"classes", classes({2})},
        {"handling", handling(true, false)},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 0}, {"entries", entries({{0, "|en|mA"}})}}},
    };
    // CurrentUnit is a read-only enumeration whose max_enum of 0 allows only the single mA entry.
    EXPECT_EQ(attrs("CurrentUnit"), currentUnit);
    struct Value {
        const char* name;
        const char* format;
        const char* unit;
    };
    // The three live current values share classes 2 and 9 but differ in format and unit. The
    // percent value is the one that carries % instead of mA.
    for (const Value& v : {Value{"CurrentValue", ".3f", "mA"}, Value{"CurrentPercentValue", ".2f", "%"},
                           Value{"CurrentNormalisedValue", ".2f", "mA"}}) {
        SCOPED_TRACE(v.name);
        json j = attrs(v.name);
        EXPECT_EQ(j["classes"], classes({2, 9}));
        EXPECT_EQ(j["type"], floatType(v.format));
        EXPECT_EQ(j["unit"], v.unit);
    }
}

TEST_F(Output, CurrentTrimVariables) {
    set("SWLock", kServiceCode);
    const json lowOffset = {
        {"name", "LowCalOffsetCurrent"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|OFFSET 4mA TRIM|de|OFFSET 4mA TRIM|fr|OFFSET 4mA P.|it|AGGIU.OFFSET 4mA"},
        {"classes", classes({2, 9})},
        {"handling", handling(true, true)},
        {"unit", "mA"},
        {"type",
         {{"code", 0}, {"name", "FLOAT"},
          {"scaling_factor", typed("Integer", 1)},
          {"display_format", ".3f"},
          {"edit_format", ".3f"},
          {"arithmetic_option", 0},
          {"min", typed("Double", -0.2)},
          {"max", typed("Double", 0.2)}}},
    };
    EXPECT_EQ(attrs("LowCalOffsetCurrent"), lowOffset);
    json highOffset = attrs("HighCalOffsetCurrent");
    EXPECT_EQ(highOffset["label"], "|en|OFFSET 20mA TRIM|de|OFFSET 20mA TRIM|fr|OFFSET 20mA P.|it|AGGI.OFFSET 20mA");
    // typed records the value's type as well as its number. The high offset's limits are the
    // Integer values -1..1, while the low offset's are the Double values -0.2..0.2, and the two
    // kinds are not interchangeable.
    EXPECT_EQ(highOffset["type"]["min"], typed("Integer", -1));
    EXPECT_EQ(highOffset["type"]["max"], typed("Integer", 1));

    json low = attrs("LowCalWrittenCurrent");
    EXPECT_EQ(low["label"], "|en|CURR. TRIM  4mA|de|STROM TRIMM 4mA|fr|AJUSTEMENT 4mA|it|AGGIU.CORR. 4mA");
    // The written trims carry only class 1 and a plain float type with no limits. Their handling
    // depends on the simulation state, which is tested below.
    EXPECT_EQ(low["classes"], classes({1}));
    EXPECT_EQ(low["type"], floatType(".3f"));
    EXPECT_EQ(low["unit"], "mA");
    EXPECT_EQ(attrs("HighCalWrittenCurrent")["label"],
              "|en|CURR. TRIM  20mA|de|STROM TRIMM 20mA|fr|AJUSTEMENT 20mA|it|AGGIU.CORR. 20mA");

    // All seven calibration values share one expected set except the label. Index 0 has the German
    // text STROM KAL., and indices 1 to 6 have KALI. STROM.
    for (int n = 0; n <= 6; ++n) {
        const std::string name = "ProductionCurrentCalibration" + std::to_string(n);
        SCOPED_TRACE(name);
        const json expected = {
            {"name", name},
            {"kind", "VARIABLE"},
            {"validity", true},
            {"label", n == 0 ? "|en|-|de|STROM KAL.|fr|-|it|-" : "|en|-|de|KALI. STROM|fr|-|it|-"},
            {"classes", classes({2})},
            {"handling", handling(true, false)},
            {"unit", "mA"},
            {"type", floatType(".1f")},
        };
        EXPECT_EQ(attrs(name), expected);
    }
}

TEST_F(Output, HartSettings) {
    const json pollingAddress = {
        {"name", "PollingAddress"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|BUS ADDRESS|de|BUSADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS"},
        {"classes", classes({2})},
        {"handling", handling(true, true)},
        {"type",
         {{"code", 3}, {"name", "UNSIGNED_INTEGER"},
          {"size", 1},
          {"scaling_factor", typed("Integer", 1)},
          {"display_format", "3u"},
          {"edit_format", "%G"},
          {"arithmetic_option", 0},
          {"min", typed("Integer", 0)},
          {"max", typed("Integer", 15)}}},
    };
    EXPECT_EQ(attrs("PollingAddress"), pollingAddress);
    struct Byte {
        const char* name;
        int min, max;
    };
    // Each byte-sized variable is checked for its unsigned type code, its formats and its limits.
    // For example, NrOfPreambles must be bounded to 2..20 and SpoofHartVersion to 5..6.
    for (const Byte& b : {Byte{"NrOfPreambles", 2, 20}, Byte{"BurstCommand", 1, 3}, Byte{"SpoofHartVersion", 5, 6},
                          Byte{"MinPreammast", 0, 255}, Byte{"MinPreamslave", 0, 255}}) {
        SCOPED_TRACE(b.name);
        json type = attrs(b.name)["type"];
        EXPECT_EQ(type["code"], 3);
        EXPECT_EQ(type["display_format"], "3u");
        EXPECT_EQ(type["edit_format"], "%G");
        EXPECT_EQ(type["min"], typed("Integer", b.min));
        EXPECT_EQ(type["max"], typed("Integer", b.max));
    }
    struct Text {
        const char* name;
        int code, size;
        const char* label;
    };
    // Codes 8 and 7 are two string type codes, and typeName gives the name expected for each. The
    // size column is the text length each variable declares.
    const Text texts[] = {
        {"HARTDate", 8, 8, "|en|HART DATE|de|DATUM HART|fr|DATE HART|it|PROT. HART"},
        {"HARTTag", 8, 8, "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE|it|DEFINIZ. MISURA"},
        {"LongTag", 7, 32, "|en|LONG TAG NUMBER|de|MESSSTELLE LANG|fr|N° REPÈRE ÉTENDU|it|DEFINIZ. MISURA"},
        {"HARTMessage", 8, 32, "|en|HART MESSAGE|de|NACHRICHT HART|fr|MESSAGE HART|it|TRASM. DATI HART"},
        {"HARTDescriptor", 8, 16, "|en|ADDITIONAL INFO.|de|BESCHREIBUNG|fr|DÉSIGNATION REP.|it|DESCR PUNTI DI M"},
        {"BurstMapping", 7, 4, "|en|BURST MAPPING|de|SIGNALABFOLGE|fr|BURST MAPPING|it|BURST MAPPING"},
        {"HartMapping", 7, 4, "|en|PRIMARY VALUE IS|de|1.PROZESSW. IST|fr|PRIMARY VALUE IS|it|PRIMARY VALUE IS"},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        const json expected = {
            {"name", t.name},         {"kind", "VARIABLE"},          {"validity", true},
            {"label", t.label},       {"classes", classes({2})},     {"handling", handling(true, true)},
            {"type", {{"code", t.code}, {"name", typeName(t.code)}, {"size", t.size}}},
        };
        EXPECT_EQ(attrs(t.name), expected);
    }
    EXPECT_EQ(attrs("BurstMode")["type"],
              (json{{"code", 4}, {"name", "ENUMERATED"},
                    {"size", 1},
                    {"max_enum", 1},
                    {"entries", entries({{0, "|en|Off|de|Aus|fr|Arrêt|it|Off"}, {1, "|en|On|de|An|fr|Marche|it|On"}})}}));
}

// ================================================================ validity expressions

struct ValidityCase {
    // Names the case in test output, both through PrintTo and the instantiation's name generator.
    const char* what;
    const char* name;
    Values values;
    bool valid;
    // The exact ordered reads of the validity operation. Evaluation stops at the first read that
    // decides the outcome, so a shorter list means an earlier stop.
    Names reads;
};
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.what; }

class OutputValidity : public Output, public ::testing::WithParamInterface<ValidityCase> {};

TEST_P(OutputValidity, BothOperationsGiveTheOutcomeAfterTheReadsItReaches) {
    const ValidityCase& c = GetParam();
    // configure lays the case values over the fixture's baseline, so an empty value list tests the
    // baseline pressure-mode state.
    configure(c.values);
    auto [valid, reads] = validity(c.name);
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(reads, c.reads);
    RequestRecord r = request(c.name);
    // A request evaluates more than validity, so its reads may be longer. Only its leading reads
    // must match the validity reads, and ASSERT stops the test before the slice could run past the
    // end.
    ASSERT_GE(r.reads.size(), c.reads.size());
    EXPECT_EQ(Names(r.reads.begin(), r.reads.begin() + static_cast<long>(c.reads.size())), c.reads);
    // The default is the opposite of the expected outcome, so a missing validity key always fails.
    EXPECT_EQ(host().itemJson(c.name).value("validity", !c.valid), c.valid);
}

// These are the full reads for the editor variables when every test passes. Level mode comes
// first, then configuration type, LevelType twice, then the table selection.
const Names kEditor{"OperatingMode", "ConfigurationType", "LevelType", "LevelType", "LinearizationTableSelection"};
// Level mode, standard configuration, LevelType 1 and table selection 1 make both editor variables
// valid.
const Values kEditorTable{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1},
                          {"LinearizationTableSelection", 1}};
// The extra values are appended rather than replaced, so a key can appear twice. The cases rely on
// configure applying the later pair last.
Values with(Values base, const Values& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// Several cases show where evaluation stops. FlowUpperRangeValue in pressure mode is decided by
// OperatingMode alone and never reads FlowMode. EditorTableEasyConfiguration stops after
// ConfigurationType. EditorTableLinearLevel stops after the second LevelType read, before the
// selection is reached.
const ValidityCase kValidityCases[] = {
    {"FlowModeInFlowMode", "FlowMode", {{"OperatingMode", 2}}, true, {"OperatingMode"}},
    {"FlowModeInLevelMode", "FlowMode", {{"OperatingMode", 1}}, false, {"OperatingMode"}},
    {"PressurePairInPressureMode", "PressureLowerRangeValue", {}, true, {"OperatingMode"}},
    {"PressurePairInFlowMode", "PressureUpperRangeValue", {{"OperatingMode", 2}}, false, {"OperatingMode"}},
    {"AcceptInPressureMode", "AcceptPressureLowerRangeValue", {}, true, {"OperatingMode"}},
    {"AcceptInLevelMode", "AcceptPressureUpperRangeValue", {{"OperatingMode", 1}}, false, {"OperatingMode"}},
    {"PressureCharacteristicInPressureMode", "PressureCurrentOutputCharacteristics", {}, true, {"OperatingMode"}},
    {"FlowCharacteristicInFlowMode", "FlowCurrentOutputCharacteristics", {{"OperatingMode", 2}}, true,
     {"OperatingMode"}},
    {"FlowCharacteristicInPressureMode", "FlowCurrentOutputCharacteristics", {}, false, {"OperatingMode"}},
    {"LinearPairInLinearFlow", "LowerRangeValue", {{"OperatingMode", 2}, {"FlowMode", 0}}, true,
     {"OperatingMode", "FlowMode"}},
    {"LinearPairInSquareRootFlow", "UpperRangeValue", {{"OperatingMode", 2}, {"FlowMode", 1}}, false,
     {"OperatingMode", "FlowMode"}},
    {"FlowPairInSquareRootFlow", "FlowLowerRangeValue", {{"OperatingMode", 2}, {"FlowMode", 1}}, true,
     {"OperatingMode", "FlowMode"}},
    {"FlowPairAtUnknownFlowMode", "FlowUpperRangeValue", {{"OperatingMode", 2}, {"FlowMode", 2}}, false,
     {"OperatingMode", "FlowMode"}},
    {"FlowPairInPressureModeDoesNotReadFlowMode", "FlowUpperRangeValue", {{"FlowMode", 1}}, false,
     {"OperatingMode"}},
    {"TurnDownWithServiceCode", "MaxTurnDown", {{"SWLock", kServiceCode}}, true, {"SWLock", "PrintActivate"}},
    {"TurnDownWithPrintActivate", "MaxTurnDown", {{"PrintActivate", 1}}, true, {"SWLock", "PrintActivate"}},
    {"TurnDownWithUnlockCode1", "MaxTurnDown", {}, false, {"SWLock", "PrintActivate"}},
    {"InversionWithServiceCode", "Pressure1InputInversion", {{"SWLock", kServiceCode}}, true,
     {"SWLock", "PrintActivate"}},
    {"InversionWithoutServiceAccess", "Pressure1InputInversion", {{"SWLock", kUnlockCode3}}, false,
     {"SWLock", "PrintActivate"}},
    {"EditorTableLinearisedFromPressure", "ValidateLinearisationTable", kEditorTable, true, kEditor},
    {"EditorTableLinearisedFromHeight", "LinearizationTablePostEdit", with(kEditorTable, {{"LevelType", 2}}), true,
     kEditor},
    {"EditorTableNotSelected", "ValidateLinearisationTable", with(kEditorTable, {{"LinearizationTableSelection", 0}}),
     false, kEditor},
    {"EditorTableLinearLevel", "LinearizationTablePostEdit", with(kEditorTable, {{"LevelType", 0}}), false,
     {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}},
    {"EditorTableEasyConfiguration", "ValidateLinearisationTable", with(kEditorTable, {{"ConfigurationType", 1}}),
     false, {"OperatingMode", "ConfigurationType"}},
    {"EditorTableFlowMode", "LinearizationTablePostEdit", with(kEditorTable, {{"OperatingMode", 2}}), false,
     {"OperatingMode"}},
};
// The generator turns each case's what string into the parameter name, so each one must be a
// unique valid identifier.
INSTANTIATE_TEST_SUITE_P(Expressions, OutputValidity, ::testing::ValuesIn(kValidityCases),
                         [](const auto& info) { return std::string(info.param.what); });

// ================================================================ handling rules

struct HandlingCase {
    const char* what;
    Values values;
    bool read, write;
    // These are the trailing reads, because the handling rule is evaluated after the other parts
    // of the request.
    Names reads;  // the rule's reads, the last ones of the request
};

class OutputHandling : public Output {
protected:
    // Several checks run within one test. baseline() resets every variable first, so each case
    // sees only its own values over the common state.
    void check(const char* name, const HandlingCase& c) {
        SCOPED_TRACE(std::string(name) + ": " + c.what);
        baseline();
        configure(c.values);
        RequestRecord r = request(name);
        json j = host().itemJson(name);
        EXPECT_EQ(j["handling"], handling(c.read, c.write));
        ASSERT_GE(r.reads.size(), c.reads.size());
        // Only the suffix of the request's reads is compared. The ASSERT guarantees the suffix
        // start cannot fall before the beginning of the list.
        EXPECT_EQ(Names(r.reads.end() - static_cast<long>(c.reads.size()), r.reads.end()), c.reads);
    }
};

// The two lock variables the rules read first. When either is set, the rule stops after them with
// read only.
const Names kLocks{"SilLockStatus_DIAG", "SwitchStatus_DIAG"};

TEST_F(OutputHandling, OperatingModeOpensToUnlockCode1AndTheServiceCodeOnly) {
    // When a SIL sequence is running, the rule reads its three SIL variables and then
    // PollingAddress. Address 0 blocks writing, but the case at address 5 stays writable.
    const Names silDiag{"SilModeAllowed_DIAG", "SilPasswordStart", "SilLock", "PollingAddress"};
    const Values silRunning{{"SilModeAllowed_DIAG", 1}, {"SilPasswordStart", kSilStartCode}, {"SilLock", 0}};
    // Unlock code 3 reads SWLock twice and denies writing. Unlock code 1 and the service code both
    // open OperatingMode, even in the unknown mode 3, and end by reading SilModeAllowed_DIAG.
    const HandlingCase cases[] = {
        {"SIL locked", {{"SilLockStatus_DIAG", 1}}, true, false, kLocks},
        {"unlock code 3", {{"SWLock", kUnlockCode3}}, true, false, {"SilLockStatus_DIAG", "SwitchStatus_DIAG", "SWLock", "SWLock"}},
        {"unlock code 1", {}, true, true, {"SWLock", "SWLock", "SilModeAllowed_DIAG"}},
        {"service code in an unknown mode", {{"SWLock", kServiceCode}, {"OperatingMode", 3}}, true, true,
         {"SWLock", "SWLock", "SilModeAllowed_DIAG"}},
        {"SIL sequence running", silRunning, true, false, silDiag},
        {"SIL sequence on another address", with(silRunning, {{"PollingAddress", 5}}), true, true, silDiag},
    };
    for (const HandlingCase& c : cases) check("OperatingMode", c);
    // With unlock code 3 the standard rule opens the other settings.
    for (const char* name : {"FlowMode", "ConfigurationChangeBits"}) {
        // The reads end with OperatingMode and SilModeAllowed_DIAG, so the standard rule checks
        // the mode before the SIL state.
        check(name, {"unlock code 3", {{"SWLock", kUnlockCode3}}, true, true, {"OperatingMode", "SilModeAllowed_DIAG"}});
    }
}

TEST_F(OutputHandling, TheCurrentTrimOpensOnlyDuringTheCurrentSimulation) {
    // This is the full read sequence when every test passes: both SWLock reads, the switch,
    // SimulationMode and finally the plain SilLockStatus.
    const Names all{"SWLock", "SWLock", "SwitchStatus_DIAG", "SimulationMode", "SilLockStatus"};
    // The cases use SimulationMode 5 as the current simulation. Without it, even the service code
    // is denied after SimulationMode is read. With it, the unknown mode 3 still writes, and only
    // SilLockStatus 1 blocks.
    const HandlingCase cases[] = {
        {"no code reads SWLock alone", {{"SWLock", 0}}, true, false, {"SWLock", "SWLock"}},
        {"unlock code 3", {{"SWLock", kUnlockCode3}, {"SimulationMode", 5}}, true, false, {"SWLock", "SWLock"}},
        {"switch on", {{"SwitchStatus_DIAG", 1}, {"SimulationMode", 5}}, true, false,
         {"SWLock", "SWLock", "SwitchStatus_DIAG"}},
        {"no simulation", {{"SWLock", kServiceCode}}, true, false, {"SWLock", "SWLock", "SwitchStatus_DIAG", "SimulationMode"}},
        {"current simulation", {{"SimulationMode", 5}}, true, true, all},
        {"current simulation, SIL locked", {{"SimulationMode", 5}, {"SilLockStatus", 1}}, true, false, all},
        {"current simulation, unknown mode", {{"SimulationMode", 5}, {"OperatingMode", 3}}, true, true, all},
    };
    for (const char* name : {"LowCalWrittenCurrent", "HighCalWrittenCurrent"})
        for (const HandlingCase& c : cases) check(name, c);
}

TEST_F(OutputHandling, TheOffsetTrimsOpenOnlyToTheServiceCode) {
    // The first two cases fail on the codes: unlock code 1 and unlock code 3 are denied after
    // SWLock is read. With the service code the rule goes on to OperatingMode. In mode 3 it then
    // denies even reading.
    const HandlingCase cases[] = {
        {"unlock code 1", {}, true, false, {"SilLockStatus_DIAG", "SwitchStatus_DIAG", "SWLock"}},
        {"unlock code 3", {{"SWLock", kUnlockCode3}}, true, false, {"SilLockStatus_DIAG", "SwitchStatus_DIAG", "SWLock"}},
        {"service code", {{"SWLock", kServiceCode}}, true, true, {"SWLock", "OperatingMode", "SilModeAllowed_DIAG"}},
        {"service code, unknown mode", {{"SWLock", kServiceCode}, {"OperatingMode", 3}}, false, false,
         {"SWLock", "OperatingMode"}},
    };
    // The two offset trims, MaxTurnDown and the inversion share one rule, so every case runs
    // against all four.
    for (const char* name : {"LowCalOffsetCurrent", "HighCalOffsetCurrent", "MaxTurnDown", "Pressure1InputInversion"})
        for (const HandlingCase& c : cases) check(name, c);
}

TEST_F(OutputHandling, ThePollingAddressHasItsOwnSilTest) {
    const Values silPending{{"SilPasswordStart", kSilStartCode}, {"SilLock", 0}, {"SilModeAllowed", 1}};
    const Names silPlain{"SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed"};
    // In level mode the address is writable whatever the SIL state, after reading OperatingMode
    // and ConfigurationType. In pressure mode a pending sequence blocks writing only while the
    // plain SilModeAllowed is 1.
    const HandlingCase cases[] = {
        {"unlock code 3", {{"SWLock", kUnlockCode3}}, true, false, {"SWLock", "SWLock"}},
        {"switch on", {{"SwitchStatus_DIAG", 1}}, true, false, {"SWLock", "SWLock", "SwitchStatus_DIAG"}},
        {"unknown mode", {{"OperatingMode", 3}}, false, false, {"SilLockStatus", "OperatingMode"}},
        {"level standard", with(silPending, {{"OperatingMode", 1}}), true, true, {"OperatingMode", "ConfigurationType"}},
        {"level easy height", with(silPending, {{"OperatingMode", 1}, {"ConfigurationType", 2}}), true, true,
         {"OperatingMode", "ConfigurationType"}},
        {"pressure mode, SIL pending", silPending, true, false, silPlain},
        {"pressure mode, SIL mode not allowed", with(silPending, {{"SilModeAllowed", 0}}), true, true, silPlain},
        {"_DIAG copies do not count", {{"SilModeAllowed_DIAG", 1}}, true, true, {"OperatingMode", "SilPasswordStart"}},
    };
    for (const HandlingCase& c : cases) check("PollingAddress", c);
    // Unlock code 3 opens the settings under the standard rule but not the address.
    check("HARTTag", {"unlock code 3", {{"SWLock", kUnlockCode3}}, true, true, {"OperatingMode", "SilModeAllowed_DIAG"}});
}

TEST_F(OutputHandling, StandardRuleSettingsLoseBothFlagsInAnUnknownModeWhileReadOnlyOnesKeepRead) {
    // In mode 3 the standard rule removes both flags, but the read-only variables keep read
    // access.
    configure({{"OperatingMode", 3}});
    for (const std::string& name : kStandardRule) {
        SCOPED_TRACE(name);
        EXPECT_EQ(attrs(name)["handling"], handling(false, false));
    }
    for (const std::string& name : kReadOnly) {
        SCOPED_TRACE(name);
        EXPECT_EQ(attrs(name)["handling"], handling(true, false));
    }
    // In flow mode with the switch on, the standard rule keeps read access and denies writing.
    configure({{"OperatingMode", 2}, {"SwitchStatus_DIAG", 1}});
    for (const std::string& name : kStandardRule) {
        SCOPED_TRACE(name);
        EXPECT_EQ(attrs(name)["handling"], handling(true, false));
    }
    // The editor steps stay writable whatever the lock.
    EXPECT_EQ(attrs("LinearizationTablePostEdit")["handling"], handling(true, true));
}

}  // namespace
