// The menus served by the module to the reference host: labels byte for byte,
// every menu's item list with its kinds and qualifiers, the tests that decide the
// conditional entries (with the variables they read, in order), the resolution of
// the dynamic-variable members of the root menus and its messages, the connection
// menu's collection members, and the menus the host frame names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/host.h"
#include "plat/platform.h"
#include "refhost/host.h"
#include "support/module_fixture.h"

namespace {

using json = nlohmann::ordered_json;
using plat::Variant;
using refhost::Host;
using Names = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::int32_t>>;

// The SWLock values the cases set. With the service code, varService_Menu lists Sub_pardSystem1,
// Sub_pardSystem2 and Sub_pardSensorTrim. With unlock code 1 or 3 it lists only Sub_pardSystem2.
// varSilMode_Menu offers SilPasswordStart_LOCAL with the service code or unlock code 1, but not
// with unlock code 3.
constexpr std::int32_t kUnlockCode1 = 100;
constexpr std::int32_t kServiceCode = 80573;
constexpr std::int32_t kUnlockCode3 = 56094;
// A SilPasswordStart equal to this value puts varSilMode_Menu into its running list
// (PressureStarted, LevelEasyPressureStarted). The HART data codes turn read-only only with this
// value; the row using 9306 leaves them free.
constexpr std::int32_t kSilStartCode = 9307;

// The visibility selection variable that every "+" entry depends on. The value 1 means "All
// parameters" and adds the "+" entries. The values 0 and 2 both give the short lists
// (OperatingMenuOtherVisibility, the commissioning upload list).
const char* const kVisibility = "QRVsingleStorage___DTMvisibility";

// A menu's entries in one line: "@" marks a menu, "#" a method, "~" an entry
// without item; "*" after the name DISPLAY_VALUE, "!" READ_ONLY.
std::string compact(const json& menu) {
    std::string out;
    // A reply without an item array yields a marker that no expected line contains, so the
    // comparison fails and shows it.
    if (!menu.contains("items") || !menu["items"].is_array()) return "<no item list>";
    // Entries are joined by single spaces in reply order, so an expected line must match entry
    // order exactly, not just the set of entries.
    for (const auto& e : menu["items"]) {
        if (!out.empty()) out += ' ';
        const json& ref = e["ref"];
        // A null ref is an entry whose member reference resolved to nothing. It keeps its
        // qualifiers, giving "~*!" in root_menu when a dynamic variable has no element.
        if (ref.is_null()) {
            out += '~';
        } else {
            // Variables take no prefix. Any kind other than MENU, METHOD or VARIABLE is written as
            // its JSON text in angle brackets before the name, so an unexpected kind shows up in
            // the failure message.
            const json& kind = ref["kind"];
            if (kind == "MENU") out += '@';
            else if (kind == "METHOD") out += '#';
            else if (kind != "VARIABLE") out += "<" + kind.dump() + ">";
            out += ref["name"].get<std::string>();
        }
        // Qualifiers are appended in reply order, so DISPLAY_VALUE followed by READ_ONLY gives
        // "*!". The reverse order would give "!*" and fail against the tables. Each qualifier must
        // match both its code and its name.
        for (const auto& q : e["qualifiers"]) {
            if (q == json{{"code", host::MenuItemQualifier::DISPLAY_VALUE}, {"name", "DISPLAY_VALUE"}}) out += '*';
            else if (q == json{{"code", host::MenuItemQualifier::READ_ONLY}, {"name", "READ_ONLY"}}) out += '!';
            else out += "<" + q.dump() + ">";
        }
    }
    return out;
}

// The expected line for a visibility selection: tokens with a leading "+" stand
// only while "All parameters" is selected.
std::string expectedFor(const std::string& line, bool allParameters) {
    // Splitting on whitespace means extra spaces in a table line do not matter. For example, "@A
    // +@B C" gives "@A C" when allParameters is false and "@A @B C" when it is true.
    std::istringstream in(line);
    std::string token;
    std::string out;
    while (in >> token) {
        // Only a leading "+" marks a conditional entry. Flags such as "!" and "*" stay on the
        // token and are compared as written.
        if (token[0] == '+') {
            if (!allParameters) continue;
            token.erase(0, 1);
        }
        if (!out.empty()) out += ' ';
        out += token;
    }
    return out;
}

// Builds 32 tokens, prefix0 to prefix31, each followed by flags. For example,
// points("LE_InputVolume_1_") ends in "LE_InputVolume_1_31", the last token AllParametersList
// expects.
std::string points(const std::string& prefix, const std::string& flags = "") {
    std::string out;
    for (int i = 0; i < 32; ++i) out += (i ? " " : "") + prefix + std::to_string(i) + flags;
    return out;
}

// Counts whole-token matches only. A token that carries a flag, such as "MassUnit!", or a longer
// name such as "MassUnitText", is not counted for "MassUnit".
std::size_t countTokens(const std::string& line, const std::string& token) {
    std::istringstream in(line);
    std::string t;
    std::size_t n = 0;
    while (in >> t) n += t == token;
    return n;
}
// Counts every '!' in the line. compact writes one per READ_ONLY qualifier, so this is the number
// of read-only entries in the list.
std::size_t countReadOnly(const std::string& line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), '!'));
}
// When the line has no space, rfind gives npos and npos + 1 wraps to 0, so the whole line is
// returned.
std::string lastToken(const std::string& line) { return line.substr(line.rfind(' ') + 1); }
// Whether the entries of `part` stand in `whole` in the same order.
bool isSubsequence(const std::string& part, const std::string& whole) {
    // Both streams are read forward only. Each wanted token must therefore come after the previous
    // match, and tokens are compared with their flags. For example, "a c" is found in "a b c", but
    // "c a" is not.
    std::istringstream p(part);
    std::istringstream w(whole);
    std::string want;
    std::string have;
    while (p >> want) {
        bool found = false;
        while (!found && w >> have) found = have == want;
        if (!found) return false;
    }
    return true;
}

// The shared fixture for every test here. It sets values on the reference host, computes a menu,
// and reads back the recorded reply: items, label, calls, reads and messages.
class Menus : public qrvtest::ModuleFixture {
protected:
    // The four dynamic variables: pressure, temperature 1, flow, totalizer 1.
    void baseline() override { setCodes(0, 3, 5, 6); }

    // Every value in these tests is stored as a long variant, including the visibility selection
    // and the lock codes.
    void set(const std::string& name, std::int32_t value) { host().setValue(name, Variant::long_(value)); }
    void set(const Values& values) {
        for (const auto& [name, value] : values) set(name, value);
    }
    // Each root-menu case relies on this. The four codes choose which digital values root_menu and
    // offline_root_menu show, and a code with no element (99) leaves a "~" entry.
    void setCodes(std::int32_t pv, std::int32_t sv, std::int32_t tv, std::int32_t qv) {
        set("primary_variable_code", pv);
        set("secondary_variable_code", sv);
        set("tertiary_variable_code", tv);
        set("fourth_variable_code", qv);
        // The array follows the codes when it is computed.
        auto rec = host().compute("dynamic_variables");
        ASSERT_TRUE(rec.ok());
    }
    // EXPECT rather than ASSERT lets the test go on with the error reply. Its checks then fail on
    // the missing fields and report each one.
    json describe(const std::string& menu) {
        json j = host().describe(menu, true);
        EXPECT_FALSE(j.contains("error")) << menu << ": " << j["error"].dump();
        return j;
    }
    // The compact one-line form of a menu's current list. Each call makes a new request, so it
    // reflects the values set just before.
    std::string entries(const std::string& menu) { return compact(describe(menu)); }
    // The variables the request read, in order, repeats included. Several tests compare this list
    // exactly to pin the order in which conditions are evaluated.
    Names reads(const json& j) { return j["reads"].get<Names>(); }
    // The diagnostic messages the request sent to the host. They are empty for every menu whose
    // members all resolve.
    Names messages(const json& j) { return j["messages"].get<Names>(); }
};

// ---------------------------------------------------------------- registration and labels

struct LabelRow {
    const char* menu;
    // A null label means the request must not call put_Label; the test then expects the new item
    // list as its first call.
    const char* label;  // nullptr: the menu sets no label
};
// One row per registered menu (81). The labels are compared byte for byte, including language
// markers and non-ASCII letters. upload_variables is the one row that kLists does not repeat.
const LabelRow kLabels[] = {
    {"root_menu", "Online|fr|Exploitation|de|Online|kt|onnrainn"},
    {"offline_root_menu", "|en|Offline"},
    {"hot_key", "Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-"},
    {"varOperatingMode", "|en|MEASURING MODE|de|BETRIEBSART|fr|TYPE DE MESURE|it|MODO MISURA"},
    {"varOperatingMode_OFFLINE", "|en|MEASURING MODE|de|BETRIEBSART|fr|TYPE DE MESURE|it|MODO MISURA"},
    {"MeasuringMode_Menu", "|en|MEASURING MODE|de|BETRIEBSART|fr|TYPE DE MESURE|it|MODO OPERATIVO"},
    {"MeasuringMode_Menu_OFFLINE", "|en|MEASURING MODE|de|BETRIEBSART|fr|TYPE DE MESURE|it|MODO OPERATIVO"},
    {"QuickSetup_Menu", "|en|QUICK SETUP|de|QUICK SETUP|fr|QUICK SETUP|it|QUICK SETUP"},
    {"QuickSetup_Menu_OFFLINE", "|en|QUICK SETUP|de|QUICK SETUP|fr|QUICK SETUP|it|QUICK SETUP"},
    {"Operating_Menu", "|en|OPERATING MENU|de|BEDIENMENÜ|fr|MENU DEVELOPPE|it|MENU OPERATIVO"},
    {"Operating_Menu_OFFLINE", "|en|OPERATING MENU|de|BEDIENMENÜ|fr|MENU DEVELOPPE|it|MENU OPERATIVO"},
    {"device_data", "DEVICE DATA|049GERAETE DATEN"},
    {"NE107_Diagnosis_DTM_MENU", "|en|Nivomar S / ZRN52"},
    {"NE107_Diagnosis_DTM_MENU_OFFLINE", "|en|Nivomar S / ZRN52"},
    {"DTM_DIAGNOSIS_MENU", "|en|Instrument health status|de|Gerätestatus"},
    {"varSettings_Menu", "|en|SETTINGS|de|ABGLEICH|fr|CONFIGURATION|it|IMPOSTAZIONI"},
    {"varSettings_Menu_OFFLINE", "|en|SETTINGS|de|ABGLEICH|fr|CONFIGURATION|it|IMPOSTAZIONI"},
    {"Sub_pardPositionAdjustment", "|en|POSITION ADJUST.|de|LAGEABGLEICH|fr|CORRECT. POSITION|it|AGGIUSTAM.POSIZIONE"},
    {"Sub_pardPositionAdjustment_OFFLINE",
     "|en|POSITION ADJUST.|de|LAGEABGLEICH|fr|CORRECT. POSITION|it|AGGIUSTAM.POSIZIONE"},
    {"Sub_pardBasicSetup", "|en|BASIC SETUP|de|GRUNDABGLEICH|fr|CONFIG. DE BASE|it|TARATURA DI BASE"},
    {"Sub_pardBasicSetup_OFFLINE", "|en|BASIC SETUP|de|GRUNDABGLEICH|fr|CONFIG. DE BASE|it|TARATURA DI BASE"},
    {"Sub_pardExtendedSetup", "|en|EXTENDED SETUP|de|ERWEIT. ABGLEICH|fr|CONFIGUR.ETENDUE|it|IMPOSTAZIONI ESTESE"},
    {"Sub_pardExtendedSetup_OFFLINE",
     "|en|EXTENDED SETUP|de|ERWEIT. ABGLEICH|fr|CONFIGUR.ETENDUE|it|IMPOSTAZIONI ESTESE"},
    {"Sub_pardLinearisation", "|en|LINEARIZATION|de|LINEARISIERUNG|fr|LINEARISATION|it|LINEARIZZAZIONE"},
    {"Sub_pardLinearisation_OFFLINE", "|en|LINEARIZATION|de|LINEARISIERUNG|fr|LINEARISATION|it|LINEARIZZAZIONE"},
    {"LinMenu_00_00", "LinMenu_00"},
    {"Sub_pardTotalizerSetup", "|en|TOTALISER SETUP|de|SUMMENZ. ABGLEICH|fr|TOTALISATEUR|it|TOTALIZZATORE"},
    {"Sub_pardTotalizerSetup_OFFLINE", "|en|TOTALISER SETUP|de|SUMMENZ. ABGLEICH|fr|TOTALISATEUR|it|TOTALIZZATORE"},
    {"varSilMode_Menu", "|en|SAFETY CONFIRM.|de|SICH.BESTÄTIGUNG|fr|CONFIRM.SURETE|it|CONFERMA SICUR."},
    {"varSilMode_Menu_OFFLINE", "|en|SAFETY CONFIRM.|de|SICH.BESTÄTIGUNG|fr|CONFIRM.SURETE|it|CONFERMA SICUR."},
    {"menu_Lock", "|en|UN-/LOCKING|de|ENT/VERRIEGELUNG|fr|VER/DEVEROUIL.|it|BLOCCO/SBLOCCO"},
    {"varDisplay_Menu", "|en|DISPLAY|de|ANZEIGE|fr|AFFICHAGE|it|DISPLAY"},
    {"varDisplay_Menu_OFFLINE", "|en|DISPLAY|de|ANZEIGE|fr|AFFICHAGE|it|DISPLAY"},
    {"varOutput_Menu", "|en|OUTPUT|de|AUSGANG|fr|SORTIE|it|USCITA"},
    {"varOutput_Menu_OFFLINE", "|en|OUTPUT|de|AUSGANG|fr|SORTIE|it|USCITA"},
    {"varOperation_Menu", "|en|OPERATION|de|BETRIEB|fr|SERVICE|it|OPERAZIONE"},
    {"varOperation_Menu_OFFLINE", "|en|OPERATION|de|BETRIEB|fr|SERVICE|it|OPERAZIONE"},
    {"varTransmitterInfo_Menu", "|en|TRANSMITTER INFO|de|TRANSMITTERINFO|fr|INFO TRANSMETTEUR|it|INFO TRASMETT."},
    {"varTransmitterInfo_Menu_OFFLINE",
     "|en|TRANSMITTER INFO|de|TRANSMITTERINFO|fr|INFO TRANSMETTEUR|it|INFO TRASMETT."},
    {"Sub_pardHartData", "|en|HART DATA|de|HART PARAMETER|fr|PARAMETRES HART|it|DATI HART"},
    {"Sub_pardHartData_OFFLINE", "|en|HART DATA|de|HART PARAMETER|fr|PARAMETRES HART|it|DATI HART"},
    {"Sub_pardTransmitterData", "|en|TRANSMITTER DATA|de|TRANSMITTERDATEN|fr|DONNÉES TRANSMET.|it|DATI TRASMETTITORE"},
    {"Sub_pardTransmitterData_OFFLINE",
     "|en|TRANSMITTER DATA|de|TRANSMITTERDATEN|fr|DONNÉES TRANSMET.|it|DATI TRASMETTITORE"},
    {"Sub_pardProcessConnection",
     "|en|PROCESS CONNECTION|de|PROZESSANSCHLUSS|fr|RACCORDEM.PROCESS|it|CONNESS. PROCESSO"},
    {"Sub_pardProcessConnection_OFFLINE",
     "|en|PROCESS CONNECTION|de|PROZESSANSCHLUSS|fr|RACCORDEM.PROCESS|it|CONNESS. PROCESSO"},
    {"Sub_pardSensorData", "|en|SENSOR DATA|de|SENSORDATEN|fr|DONNEES CELLULE|it|DATI SENSORE"},
    {"Sub_pardSensorData_OFFLINE", "|en|SENSOR DATA|de|SENSORDATEN|fr|DONNEES CELLULE|it|DATI SENSORE"},
    {"varProcessInfo_Menu", "|en|PROCESS INFO|de|PROZESSINFO|fr|INFO PROCESS|it|INFO PROCESSO"},
    {"varProcessInfo_Menu_OFFLINE", "|en|PROCESS INFO|de|PROZESSINFO|fr|INFO PROCESS|it|INFO PROCESSO"},
    {"Sub_pardProcessValues", "|en|PROCESS VALUES|de|PROZESSWERTE|fr|VALEURS PROCESS|it|VAL. PROCESSO"},
    {"Sub_pardProcessValues_OFFLINE", "|en|PROCESS VALUES|de|PROZESSWERTE|fr|VALEURS PROCESS|it|VAL. PROCESSO"},
    {"Sub_pardPeakHold", "|en|PEAK HOLD INDIC.|de|SCHLEPPZEIGER|fr|INDICATEUR DE SUIVI|it|INDICATORE PICCO"},
    {"Sub_pardPeakHold_OFFLINE", "|en|PEAK HOLD INDIC.|de|SCHLEPPZEIGER|fr|INDICATEUR DE SUIVI|it|INDICATORE PICCO"},
    {"varDiagnostics_Menu", "|en|DIAGNOSTICS|de|DIAGNOSE|fr|DIAGNOSTIQUE|it|DIAGNOSTICA"},
    {"varDiagnostics_Menu_OFFLINE", "|en|DIAGNOSTICS|de|DIAGNOSE|fr|DIAGNOSTIQUE|it|DIAGNOSTICA"},
    {"Sub_pardSimulation", "|en|SIMULATION|de|SIMULATION|fr|SIMULATION|it|SIMULAZIONE"},
    {"Sub_pardSimulation_OFFLINE", "|en|SIMULATION|de|SIMULATION|fr|SIMULATION|it|SIMULAZIONE"},
    {"Sub_pardMessages", "|en|MESSAGES|de|MELDUNGEN|fr|ALARMES|it|MESSAGGI"},
    {"Sub_pardMessages_OFFLINE", "|en|MESSAGES|de|MELDUNGEN|fr|ALARMES|it|MESSAGGI"},
    {"Sub_pardUserLimits", "|en|USER LIMITS|de|BENUTZER GRENZEN|fr|LIMITES UTILISAT.|it|LIMITI UTENTE"},
    {"Sub_pardUserLimits_OFFLINE", "|en|USER LIMITS|de|BENUTZER GRENZEN|fr|LIMITES UTILISAT.|it|LIMITI UTENTE"},
    {"menu_Diagnosis", "Diagnosis"},
    {"menu_Simulation", "Simulation"},
    {"varService_Menu", "|en|SERVICE|de|SERVICE|fr|SERVICE|it|SERVICE"},
    {"varService_Menu_OFFLINE", "|en|SERVICE|de|SERVICE|fr|SERVICE|it|SERVICE"},
    {"Sub_pardSystem1", "|en|SYSTEM 1|de|SYSTEM 1|fr|SYSTEM 1|it|SYSTEM 1"},
    {"Sub_pardSystem1_OFFLINE", "|en|SYSTEM 1|de|SYSTEM 1|fr|SYSTEM 1|it|SYSTEM 1"},
    {"Sub_pardSystem2", "|en|SYSTEM 2|de|SYSTEM 2|fr|SYSTEM 2|it|SYSTEM 2"},
    {"Sub_pardSystem2_OFFLINE", "|en|SYSTEM 2|de|SYSTEM 2|fr|SYSTEM 2|it|SYSTEM 2"},
    {"Sub_pardSensorTrim", "|en|SENSOR TRIM|de|SENSOR TRIMM|fr|ETALONNAGE CELLULE|it|REGOL. SENSORE"},
    {"Sub_pardSensorTrim_OFFLINE", "|en|SENSOR TRIM|de|SENSOR TRIMM|fr|ETALONNAGE CELLULE|it|REGOL. SENSORE"},
    {"menu_Reset", "Reset"},
    {"upload_variables", "|en|Upload variables"},
    {"menu_Print_Online", nullptr},
    {"menu_Print_Offline", nullptr},
    {"menu_topPrintMenu", "Main data|de|Hauptdaten"},
    {"Print_menu", "PRINT"},
    {"menu_Header", "Header"},
    {"__QRV__connection_menu", "Communication|de|Kommunikation"},
    {"menuObserveTrend", "Observe"},
    {"menu_selectDTMvisibility", "Mode selection|de|Moduswahl"},
};

TEST_F(Menus, EveryMenuIsRegisteredAndAnswersItsLabelByteForByte) {
    // Both counts are checked as 81, and each row must be a MENU item. Adding or removing a menu
    // in the module therefore needs a matching row here.
    ASSERT_EQ(std::size(kLabels), 81u);
    std::size_t registeredMenus = 0;
    // Counts only MENU items among everything the host registered. Variables, methods and
    // collections do not add to the total.
    for (const auto& item : host().items()) registeredMenus += item.kind == host::ItemKind::MENU;
    EXPECT_EQ(registeredMenus, 81u);
    for (const auto& row : kLabels) {
        SCOPED_TRACE(row.menu);
        EXPECT_EQ(host().kindOf(row.menu), host::ItemKind::MENU);
        json j = describe(row.menu);
        // Even a menu that sets no label replaces its item list on every request, so an items
        // array is always present.
        ASSERT_TRUE(j["items"].is_array()) << "every request sets a new item list";
        if (row.label) {
            EXPECT_EQ(j.value("label", std::string("<none>")), row.label);
            // The label is the request's first operation, the new list its second.
            ASSERT_GE(j["calls"].size(), 3u);
            // rfind with position 0 tests for a prefix, so any label argument passes here; the
            // label itself is compared above.
            EXPECT_EQ(j["calls"][0].get<std::string>().rfind("IDDMenu.put_Label(", 0), 0u);
            EXPECT_EQ(j["calls"][1], "new DDMenuItemList");
            EXPECT_EQ(j["calls"][2], "IDDMenu.putref_Items(DDMenuItemList)");
        } else {
            // Without a label the request opens by creating the list, with no put_Label before it.
            EXPECT_FALSE(j.contains("label"));
            EXPECT_EQ(j["calls"][0], "new DDMenuItemList");
        }
    }
}

TEST_F(Menus, StandardMenuEntriesNameRegisteredMenus) {
    // The kernel information object maps the host's standard menu entry numbers to menu names.
    // Entries 4 and 5 both map to menuObserveTrend.
    auto info = host().createKernelInformation();
    const std::pair<int, const char*> named[] = {
        {1, "upload_variables"}, {2, "menu_Print_Offline"}, {3, "menu_Print_Online"},
        {4, "menuObserveTrend"}, {5, "menuObserveTrend"},   {11, "menu_Simulation"},
        {12, "__QRV__connection_menu"},
    };
    for (auto [id, name] : named) {
        SCOPED_TRACE(id);
        // ASSERT stops at the first wrong mapping, so later entries are not checked against a
        // shifted table.
        ASSERT_EQ(info->get_StdMenuEntry(id), name);
        EXPECT_EQ(host().kindOf(name), host::ItemKind::MENU);
        json j = describe(name);
        // Each named standard menu must also build a non-empty list, not just exist as a name.
        EXPECT_FALSE(j["items"].empty());
    }
    // Entry 6 names a menu the description does not have.
    EXPECT_EQ(info->get_StdMenuEntry(6), "__QRV__status_display");
    // kindOf returns no value for a name the module did not register. Entry 6 is the only standard
    // entry tested that behaves this way.
    EXPECT_FALSE(host().kindOf("__QRV__status_display").has_value());
}

// ---------------------------------------------------------------- item lists

struct ListRow {
    const char* menu;
    // Entries in compact form. A token starting with "+" appears only while the visibility
    // selection is 1; expectedFor removes or keeps it.
    std::string entries;  // "+name": only with the visibility selection 1
};

// Every menu in the fixture's state (all values unset but the four dynamic-variable
// codes 0, 3, 5, 6: pressure measurement, nothing locked, no service access).
const ListRow kLists[] = {
    {"root_menu",
     "@QuickSetup_Menu @Operating_Menu @device_data Pressure1AfterDamping_DIGITAL_VALUE*! dummy_float*! "
     "MeasuredTemperature1_DIGITAL_VALUE*! FlowAfterSuppression_DIGITAL_VALUE*! Totalizer1Float_DIGITAL_VALUE*!"},
    {"offline_root_menu",
     "@QuickSetup_Menu_OFFLINE @Operating_Menu_OFFLINE @device_data Pressure1AfterDamping_DIGITAL_VALUE*! "
     "dummy_float*! MeasuredTemperature1_DIGITAL_VALUE*! FlowAfterSuppression_DIGITAL_VALUE*! "
     "Totalizer1Float_DIGITAL_VALUE*!"},
    {"hot_key", "MeasuredValuePercent"},
    {"varOperatingMode", "OperatingMode ConfigurationType"},
    {"varOperatingMode_OFFLINE", "OperatingMode ConfigurationType"},
    {"MeasuringMode_Menu", "OperatingMode ConfigurationType"},
    {"MeasuringMode_Menu_OFFLINE", "OperatingMode ConfigurationType"},
    {"QuickSetup_Menu",
     "Pressure1AfterDamping Pressure1AcceptZeroInstallOffset Pressure1AcceptInstallOffset PressureLowerRangeValue "
     "PressureUpperRangeValue LowLevel HighLevel FlowMax FlowMaxPressure ActivePressure1Damping"},
    {"QuickSetup_Menu_OFFLINE",
     "Pressure1AcceptInstallOffset PressureLowerRangeValue PressureUpperRangeValue LowLevel HighLevel FlowMax "
     "FlowMaxPressure ActivePressure1Damping"},
    {"Operating_Menu",
     "@varSettings_Menu +@varSilMode_Menu @varDisplay_Menu @varOutput_Menu @varTransmitterInfo_Menu "
     "+@varProcessInfo_Menu @varOperation_Menu +@varDiagnostics_Menu +@varService_Menu"},
    {"Operating_Menu_OFFLINE",
     "@varSettings_Menu_OFFLINE +@varSilMode_Menu_OFFLINE @varDisplay_Menu_OFFLINE @varOutput_Menu_OFFLINE "
     "@varTransmitterInfo_Menu_OFFLINE +@varProcessInfo_Menu_OFFLINE @varOperation_Menu_OFFLINE "
     "+@varDiagnostics_Menu_OFFLINE +@varService_Menu_OFFLINE"},
    {"device_data", "tag descriptor message date"},
    {"NE107_Diagnosis_DTM_MENU", "ActualAlarmInfo_io @MeasuringMode_Menu @QuickSetup_Menu @Operating_Menu"},
    {"NE107_Diagnosis_DTM_MENU_OFFLINE", "@MeasuringMode_Menu_OFFLINE @QuickSetup_Menu_OFFLINE @Operating_Menu_OFFLINE"},
    {"DTM_DIAGNOSIS_MENU", "ActualHighestAlarm"},
    {"varSettings_Menu", "@Sub_pardPositionAdjustment @Sub_pardBasicSetup @Sub_pardExtendedSetup"},
    {"varSettings_Menu_OFFLINE",
     "@Sub_pardPositionAdjustment_OFFLINE @Sub_pardBasicSetup_OFFLINE @Sub_pardExtendedSetup_OFFLINE"},
    {"Sub_pardPositionAdjustment",
     "Pressure1AfterDamping Pressure1AcceptZeroInstallOffset Pressure1AcceptInstallOffset Pressure1InstallOffset"},
    {"Sub_pardPositionAdjustment_OFFLINE", "Pressure1AfterDamping! Pressure1AcceptInstallOffset Pressure1InstallOffset"},
    {"Sub_pardBasicSetup",
     "Pressure1Unit +Pressure1UnitText +Pressure1UnitScale PressureLowerRangeValue PressureUpperRangeValue "
     "AcceptPressureLowerRangeValue AcceptPressureUpperRangeValue FlowType FlowUnit FlowUnitText FlowUnitScale "
     "FlowMax FlowMaxPressure LevelType MeasurandLinear +MeasurandLinearized MeasurandCombined HeightUnit "
     "HeightUnitText VolumeUnit MassUnit +HeightUnitScale +VolumeUnitText +VolumeUnitScale +MassUnitText "
     "+MassUnitScale +LinearPressureMin +LinearPressureMax +LinearLevelMin +LinearLevelMax LevelAdjustMode LowLevel "
     "LowLevelPressure HighLevel HighLevelPressure +ReadOnlyLevelAdjustDensity +LevelOffset VirtualVolumeUnit "
     "VirtualVolumeUnitText VirtualVolumeUnitScale LevelAdjustDensity LevelTankVolume LevelTankHeight "
     "Level100PercentValue LevelLowerRangeValue LevelUpperRangeValue HeightUnitEasy DensityUnitEasy "
     "LevelAdjustDensityEasy LowLevelEasy HighLevelEasy Level100PercentValueEasy ActivePressure1Damping "
     "+OutUnitEasy +LevelAdjustModeEasy +LowLevelPressureEasy +LevelOffsetEasy +HighLevelPressureEasy "
     "+MinOutCurrentEasy +MaxOutCurrentEasy"},
    {"Sub_pardBasicSetup_OFFLINE",
     "Pressure1Unit +Pressure1UnitText +Pressure1UnitScale PressureLowerRangeValue PressureUpperRangeValue FlowType "
     "FlowUnit FlowUnitText FlowUnitScale FlowMax FlowMaxPressure LevelType MeasurandLinear +MeasurandLinearized "
     "MeasurandCombined HeightUnit VolumeUnit MassUnit HeightUnitText +HeightUnitScale +VolumeUnitText "
     "+VolumeUnitScale +MassUnitText +MassUnitScale +LinearPressureMin +LinearPressureMax +LinearLevelMin "
     "+LinearLevelMax VirtualVolumeUnit VirtualVolumeUnitText VirtualVolumeUnitScale LevelAdjustMode "
     "LowLevelPressure HighLevelPressure LowLevel HighLevel +ReadOnlyLevelAdjustDensity DensityUnitEasy "
     "LevelAdjustDensity LevelAdjustDensityEasy LevelTankVolume LevelTankHeight Level100PercentValue "
     "Level100PercentValueEasy LowLevelEasy! HighLevelEasy! HeightUnitEasy +LevelOffset +OutUnitEasy "
     "+LevelAdjustModeEasy +LowLevelPressureEasy +LevelOffsetEasy +HighLevelPressureEasy +MinOutCurrentEasy "
     "+MaxOutCurrentEasy LevelLowerRangeValue LevelUpperRangeValue ActivePressure1Damping"},
    {"Sub_pardExtendedSetup",
     "TemperatureUnit CreepFlowSuppressionEnable +CreepFlowSuppressionOffThreshold FlowLowerRangeValue "
     "FlowUpperRangeValue LowerRangeValue UpperRangeValue VirtualLevelUnitDensity VirtualLevelAdjustDensity "
     "+LevelMeasurementDensity +LevelMeasurementDensityEasy +TankContentLowerRangeValue "
     "+TankContentUpperRangeValue"},
    {"Sub_pardExtendedSetup_OFFLINE",
     "TemperatureUnit CreepFlowSuppressionEnable +CreepFlowSuppressionOffThreshold FlowLowerRangeValue "
     "FlowUpperRangeValue LowerRangeValue UpperRangeValue VirtualLevelUnitDensity VirtualLevelAdjustDensity "
     "+LevelMeasurementDensity +TankContentLowerRangeValue +TankContentUpperRangeValue"},
    {"Sub_pardLinearisation",
     "TankContentMin TankContentMax LinearizationTableSelection LinearisationTableMode LinearizationTablePreEdit "
     "LinearisationTableIndex LinearisationTableXValue ReadOnlyLinearisationTableXValue LinearisationTableYValue "
     "LinearisationTableXBuffer LinearisationTableYBuffer LevelTankDescription ValidateLinearisationTable"},
    {"Sub_pardLinearisation_OFFLINE",
     "TankContentMin TankContentMax LinearizationTableSelection! LinearisationTableMode! LinearizationTablePreEdit! "
     "LinearisationTableIndex! LinearisationTableXValue! ReadOnlyLinearisationTableXValue "
     "LinearisationTableYValue! LinearisationTableXBuffer! LinearisationTableYBuffer! LevelTankDescription "
     "ValidateLinearisationTable!"},
    {"LinMenu_00_00",
     "MassUnit VolumeUnit LevelTankDescription_LOCAL #ReadTableFromDevice_00 #WriteTableToDevice_00 "
     "StatusCallback_00 ProgressCallback_00 TankContentUnit " +
         points("LEInputLevelManual_1_") + " " + points("LE_InputVolume_1_")},
    {"Sub_pardTotalizerSetup",
     "+Totalizer1Unit +Totalizer1UnitText +Totalizer1UnitScale +Totalizer1Mode +Totalizer1Reset +Totalizer2Unit "
     "+Totalizer2UnitText +Totalizer2UnitScale +Totalizer2Mode"},
    {"Sub_pardTotalizerSetup_OFFLINE",
     "+Totalizer1Unit +Totalizer1UnitText +Totalizer1UnitScale +Totalizer1Mode +Totalizer1Reset! +Totalizer2Unit "
     "+Totalizer2UnitText +Totalizer2UnitScale +Totalizer2Mode"},
    {"varSilMode_Menu", "SilLockStatus SilPasswordEnd_LOCAL"},
    {"varSilMode_Menu_OFFLINE", "+SilLockStatus +SilLock!"},
    {"menu_Lock", "SWLock"},
    {"varDisplay_Menu",
     "DisplayMainlineContent +AutomaticMainLineFormat +DisplayAlternatingValues DisplayLanguage +DisplayContrast "
     "+VirtualSilDigitsTestString"},
    {"varDisplay_Menu_OFFLINE",
     "DisplayMainlineContent +AutomaticMainLineFormat +DisplayAlternatingValues DisplayLanguage +DisplayContrast "
     "+VirtualSilDigitsTestString"},
    {"varOutput_Menu",
     "+CurrentValue CurrentOutputCharacteristics AlarmBehaviourValue Pressure1LimitExcessAlarmCurrent "
     "MaxAlarmCurrent FourMaCurrentLimit FlowMode +LevelMode"},
    {"varOutput_Menu_OFFLINE",
     "+CurrentValue CurrentOutputCharacteristics AlarmBehaviourValue Pressure1LimitExcessAlarmCurrent "
     "MaxAlarmCurrent FourMaCurrentLimit FlowMode +LevelMode"},
    {"varOperation_Menu",
     "ResetInputValue +OperatingHoursValue SWLock DownloadOverwriteSelection +RecallixAvailable +DatHandling"},
    {"varOperation_Menu_OFFLINE",
     "+OperatingHoursValue SWLock +RecallixAvailable +DownloadOverwriteSelection! +DatHandling!"},
    {"varTransmitterInfo_Menu",
     "+@Sub_pardHartData @Sub_pardTransmitterData +@Sub_pardProcessConnection @Sub_pardSensorData"},
    {"varTransmitterInfo_Menu_OFFLINE",
     "+@Sub_pardHartData_OFFLINE @Sub_pardTransmitterData_OFFLINE +@Sub_pardProcessConnection_OFFLINE "
     "@Sub_pardSensorData_OFFLINE"},
    {"Sub_pardHartData",
     "tag* descriptor* DeviceManufacturerId +PollingAddress +DeviceType +DeviceRevision +DeviceNameString "
     "+BurstMode +BurstCommand +NrOfPreambles +message +date +PrimaryVariableCode +PrimaryVariable "
     "+SecondaryVariableCode +SecondaryVariable +TertiaryVariableCode +TertiaryVariable +QuaternaryVariableCode "
     "+QuaternaryVariable"},
    {"Sub_pardHartData_OFFLINE",
     "tag* descriptor* DeviceManufacturerId +PollingAddress +DeviceType +DeviceRevision +DeviceNameString "
     "+BurstMode! +BurstCommand! +NrOfPreambles! +message +date +PrimaryVariableCode +PrimaryVariable "
     "+SecondaryVariableCode +SecondaryVariable +TertiaryVariableCode +TertiaryVariable +QuaternaryVariableCode "
     "+QuaternaryVariable"},
    {"Sub_pardTransmitterData",
     "DeviceSerialNumber +ElectronicSerialNumber tag LongTag descriptor DeviceOrderCode +HardwareRevision "
     "+SoftwareRevision +ConfigurationCounter +MeasuredTemperature3 +Temperature3LowLimit +Temperature3HighLimit "
     "SwitchStatus"},
    {"Sub_pardTransmitterData_OFFLINE",
     "DeviceSerialNumber! +ElectronicSerialNumber tag LongTag descriptor DeviceOrderCode! +HardwareRevision "
     "+SoftwareRevision +ConfigurationCounter +MeasuredTemperature3 +Temperature3LowLimit +Temperature3HighLimit "
     "SwitchStatus"},
    {"Sub_pardProcessConnection",
     "+ProcessConnectionPressureHighLimit +ProcessConnectionModel +ProcessConnectionMaterialPositive "
     "+ProcessConnectionMaterialNegative +ProcessFlangeGasketMaterial +ProcessConnectionBoltsMaterial "
     "+ProcessConnectionNutsMaterial +ProcessConnectionDrainVentMaterial +ProcessConnectionDrainVentPosition "
     "+ProcessConnectionThread +ProcessConnectionMountingThread +ProcessConnectionRemoteseal1Type "
     "+ProcessConnectionRemoteseal2Type +ProcessRemoteseal1DiaphragmMaterial +ProcessRemoteseal2DiaphragmMaterial "
     "+ProcessConnectionNrOffRemoteSeals +ProcessRemoteSealFillFluid"},
    {"Sub_pardProcessConnection_OFFLINE",
     "+ProcessConnectionPressureHighLimit +ProcessConnectionModel +ProcessConnectionMaterialPositive "
     "+ProcessConnectionMaterialNegative +ProcessFlangeGasketMaterial +ProcessConnectionBoltsMaterial "
     "+ProcessConnectionNutsMaterial +ProcessConnectionDrainVentMaterial +ProcessConnectionDrainVentPosition "
     "+ProcessConnectionThread +ProcessConnectionMountingThread +ProcessConnectionRemoteseal1Type "
     "+ProcessConnectionRemoteseal2Type +ProcessRemoteseal1DiaphragmMaterial +ProcessRemoteseal2DiaphragmMaterial "
     "+ProcessConnectionNrOffRemoteSeals +ProcessRemoteSealFillFluid"},
    {"Sub_pardSensorData",
     "Pressure1SensorLowLimit Pressure1SensorHighLimit MinSpan +SensorSerialNumber +SensorMeasurementType "
     "+SensorDiaphragmMaterial +SensorFillFluid +Temperature1SensorLowLimit +Temperature1SensorHighLimit "
     "+SensorHardwareRevision"},
    {"Sub_pardSensorData_OFFLINE",
     "Pressure1SensorLowLimit Pressure1SensorHighLimit MinSpan +SensorSerialNumber +SensorMeasurementType "
     "+SensorDiaphragmMaterial +SensorFillFluid +Temperature1SensorLowLimit +Temperature1SensorHighLimit "
     "+SensorHardwareRevision"},
    {"varProcessInfo_Menu", "@Sub_pardProcessValues @Sub_pardPeakHold"},
    {"varProcessInfo_Menu_OFFLINE", "@Sub_pardProcessValues_OFFLINE @Sub_pardPeakHold_OFFLINE"},
    {"Sub_pardProcessValues",
     "+MeasuredValue +Pressure1AfterDamping +Pressure1AfterCalibration +Pressure1AfterSensor +MeasuredTemperature1 "
     "+Tendency +MeasuredLevelAfterSimulation +MeasuredTankContentAfterSimulation +FlowAfterSuppression "
     "+Totalizer1StringValue +Totalizer1StringOverflow +Totalizer2StringValue +Totalizer2StringOverflow"},
    {"Sub_pardProcessValues_OFFLINE",
     "+MeasuredValue +Pressure1AfterDamping +Pressure1AfterCalibration +Pressure1AfterSensor +MeasuredTemperature1 "
     "+Tendency +MeasuredLevelAfterSimulation +MeasuredTankContentAfterSimulation +FlowAfterSuppression "
     "+Totalizer1StringValue +Totalizer1StringOverflow +Totalizer2StringValue +Totalizer2StringOverflow"},
    {"Sub_pardPeakHold",
     "+ResetableOverPressure1Counter +ResetableUnderPressure1Counter +Pressure1MaxResetable +Pressure1MinResetable "
     "+ResetableOverTemperature1Counter +ResetableUnderTemperature1Counter +Temperature1MaxResetable "
     "+Temperature1MinResetable +OverTemperature3Counter +UnderTemperature3Counter +Temperature3Max "
     "+Temperature3Min +ResetTransmitterObservation"},
    {"Sub_pardPeakHold_OFFLINE",
     "+ResetableOverPressure1Counter +ResetableUnderPressure1Counter +Pressure1MaxResetable +Pressure1MinResetable "
     "+ResetableOverTemperature1Counter +ResetableUnderTemperature1Counter +Temperature1MaxResetable "
     "+Temperature1MinResetable +OverTemperature3Counter +UnderTemperature3Counter +Temperature3Max "
     "+Temperature3Min +ResetTransmitterObservation!"},
    {"varDiagnostics_Menu", "@Sub_pardSimulation @Sub_pardMessages @Sub_pardUserLimits"},
    {"varDiagnostics_Menu_OFFLINE", "@Sub_pardSimulation_OFFLINE @Sub_pardMessages_OFFLINE @Sub_pardUserLimits_OFFLINE"},
    {"Sub_pardSimulation",
     "+SimulationMode +Pressure1SimulationValue +FlowSimulationValue +LevelSimulationValue "
     "+TankContentSimulationValue +CurrentSimulationValue +AlarmSimulationValue"},
    {"Sub_pardSimulation_OFFLINE",
     "+SimulationMode! +Pressure1SimulationValue! +FlowSimulationValue! +LevelSimulationValue! "
     "+TankContentSimulationValue! +CurrentSimulationValue! +AlarmSimulationValue!"},
    {"Sub_pardMessages",
     "+ActualAlarmInfo_io +LastAlarmInfo +AcknowledgeAlarmMode +AcknowledgeAlarm +ResetAlarmHistory "
     "+ReactionOnAlarmNr +ChooseErrorOrWarning +AlarmSetupTime +AlarmHoldTime"},
    {"Sub_pardMessages_OFFLINE",
     "+ActualAlarmInfo_io +LastAlarmInfo +AcknowledgeAlarmMode +AcknowledgeAlarm! +ResetAlarmHistory! "
     "+ReactionOnAlarmNr! +ChooseErrorOrWarning! +AlarmSetupTime! +AlarmHoldTime!"},
    {"Sub_pardUserLimits",
     "+Pressure1UserLowLimit +Pressure1UserHighLimit +Temperature1UserLowLimit +Temperature1UserHighLimit"},
    {"Sub_pardUserLimits_OFFLINE",
     "+Pressure1UserLowLimit +Pressure1UserHighLimit +Temperature1UserLowLimit +Temperature1UserHighLimit"},
    {"menu_Diagnosis",
     "#__QRV__ResetCCFMethod device_status xmtr_specific_status_0 xmtr_specific_status_1 xmtr_specific_status_2 "
     "xmtr_specific_status_3 xmtr_specific_status_4 xmtr_specific_status_5 xmtr_specific_status_6 "
     "xmtr_specific_status_7 xmtr_specific_status_8 xmtr_specific_status_9 xmtr_specific_status_10 "
     "xmtr_specific_status_11 xmtr_specific_status_12 xmtr_specific_status_13 xmtr_specific_status_14 "
     "xmtr_specific_status_15 xmtr_specific_status_16"},
    {"menu_Simulation",
     "SimulationMode Pressure1SimulationValue FlowSimulationValue LevelSimulationValue TankContentSimulationValue "
     "CurrentSimulationValue AlarmSimulationValue"},
    {"varService_Menu", "@Sub_pardSystem2"},
    {"varService_Menu_OFFLINE", "@Sub_pardSystem2_OFFLINE"},
    {"Sub_pardSystem1",
     "+MaxTurnDown +CreepFlowSuppressionHysteresis +PeakHoldIncrementFaktor +Temperature1PeakHoldIncrementOffset "
     "+RecallixSavingCycleTime +AccelerationOfGravity +NumberOfSensorChanges +Pressure1InputInversion"},
    {"Sub_pardSystem1_OFFLINE",
     "+MaxTurnDown! +CreepFlowSuppressionHysteresis! +PeakHoldIncrementFaktor! "
     "+Temperature1PeakHoldIncrementOffset! +RecallixSavingCycleTime! +AccelerationOfGravity! "
     "+NumberOfSensorChanges! +Pressure1InputInversion!"},
    {"Sub_pardSystem2", "+LowCalWrittenCurrent +HighCalWrittenCurrent +LowCalOffsetCurrent +HighCalOffsetCurrent"},
    {"Sub_pardSystem2_OFFLINE",
     "+LowCalWrittenCurrent! +HighCalWrittenCurrent! +LowCalOffsetCurrent! +HighCalOffsetCurrent!"},
    {"Sub_pardSensorTrim",
     "+Pressure1LowerCalMeasured +Pressure1UpperCalMeasured Pressure1AfterDamping Pressure1LowerCalWritten "
     "Pressure1UpperCalWritten"},
    {"Sub_pardSensorTrim_OFFLINE", "+Pressure1LowerCalMeasured +Pressure1UpperCalMeasured +Pressure1AfterDamping"},
    {"menu_Reset", "ResetInputValue ResetAlarmHistory ResetTransmitterObservation"},
    {"menu_Print_Online", "@menu_topPrintMenu @Operating_Menu @Sub_pardHartData @QuickSetup_Menu"},
    {"menu_Print_Offline",
     "@menu_topPrintMenu @Operating_Menu_OFFLINE @Sub_pardHartData_OFFLINE @QuickSetup_Menu_OFFLINE"},
    {"menu_topPrintMenu", "tag LongTag descriptor DeviceSerialNumber DeviceOrderCode"},
    {"Print_menu", "PrintActivate"},
    {"menu_Header",
     "device_type SoftwareRevision tag Pressure1AfterDamping CurrentValue ActualHighestAlarm write_protect "
     "SoftwareRevisionBuildNr MetaDeviceType StatusLocking"},
    {"__QRV__connection_menu",
     "tag polling_address! __QRV__DynAvailTime __QRV__StaticAvailTime __QRV__RefreshOnConnect"},
    {"menuObserveTrend",
     "MeasuredValue Pressure1AfterDamping Pressure1AfterCalibration Pressure1AfterSensor MeasuredTemperature1 "
     "MeasuredTemperature3 MeasuredLevelAfterSimulation MeasuredTankContentAfterSimulation CurrentValue"},
    {"menu_selectDTMvisibility", "QRVsingleStorage___DTMvisibility"},
};

TEST_F(Menus, EveryMenuListsItsEntriesWithKindsAndQualifiersForBothVisibilitySelections) {
    // Every menu but the upload list, which has tests of its own below.
    ASSERT_EQ(std::size(kLists), 80u);
    // The same table serves both selections. Visibility 0 drops every "+" token, and 1 keeps them
    // with the "+" removed.
    for (int visibility : {0, 1}) {
        set(kVisibility, visibility);
        for (const auto& row : kLists) {
            // The trace names the menu and the visibility together, so a failure in one pass is
            // told apart from the other.
            SCOPED_TRACE(std::string(row.menu) + " with visibility " + std::to_string(visibility));
            json j = describe(row.menu);
            EXPECT_EQ(compact(j), expectedFor(row.entries, visibility == 1));
            // No menu in the fixture's state has a member that fails to resolve, so none sends a
            // message.
            EXPECT_TRUE(messages(j).empty());
        }
    }
}

TEST_F(Menus, TwoRequestsInARowEachBuildAFreshList) {
    set(kVisibility, 1);
    // The first request, with all parameters, adds varService_Menu exactly once.
    EXPECT_EQ(countTokens(entries("Operating_Menu"), "@varService_Menu"), 1u);
    set(kVisibility, 0);
    const std::string second = entries("Operating_Menu");
    // The second request, with visibility 0, must show only the five fixed entries. A list carried
    // over from the first request would still contain the "+" menus.
    EXPECT_EQ(second, "@varSettings_Menu @varDisplay_Menu @varOutput_Menu @varTransmitterInfo_Menu @varOperation_Menu");
    // LinMenu_00_00 lists 70 fixed entries. Asking twice must give equal lines, and MassUnit once,
    // so nothing is appended to an earlier list.
    EXPECT_EQ(entries("LinMenu_00_00"), entries("LinMenu_00_00"));
    EXPECT_EQ(countTokens(entries("LinMenu_00_00"), "MassUnit"), 1u);
}

// ---------------------------------------------------------------- tests and their reads

struct Case {
    // The case name. It also names the generated test, so it must be a valid, unique identifier.
    const char* name;
    const char* menu;
    // Values set before the request, in order. Anything not listed keeps the fixture's state
    // (unset except the four codes).
    Values values;
    // The exact compact line, with no "+" markers. The visibility, if it matters, is set in
    // values.
    std::string entries;
    Names reads;  // the variables the request reads, in order
};
// Lets gtest print a case by its name instead of as raw bytes when a parameterised test fails.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

class MenuCases : public Menus, public ::testing::WithParamInterface<Case> {};

// One parameterised test checks both what the menu lists and which variables its conditions read,
// in order, for each Case.
TEST_P(MenuCases, ListAndReads) {
    const Case& c = GetParam();
    set(c.values);
    json j = describe(c.menu);
    EXPECT_EQ(compact(j), c.entries);
    EXPECT_EQ(reads(j), c.reads);
}

// The fixed head and tail of QuickSetup_Menu_OFFLINE. The cases differ only in the LowLevel and
// HighLevel entries between them.
const std::string kQuickOffHead = "Pressure1AcceptInstallOffset PressureLowerRangeValue PressureUpperRangeValue ";
const std::string kQuickOffTail = " FlowMax FlowMaxPressure ActivePressure1Damping";
// Operating_Menu reads the visibility selection three times for its four "+" entries, whatever the
// selection's value.
const Names kA3 = {kVisibility, kVisibility, kVisibility};
// varService_Menu reads SWLock and PrintActivate twice each, in this order, for every lock code
// and PrintActivate value tested.
const Names kSvcReads = {"SWLock", "PrintActivate", "SWLock", "PrintActivate"};
const std::string kSettingsHead = "@Sub_pardPositionAdjustment @Sub_pardBasicSetup @Sub_pardExtendedSetup";
const std::string kOperatingFive =
    "@varSettings_Menu @varDisplay_Menu @varOutput_Menu @varTransmitterInfo_Menu @varOperation_Menu";

// The name generator takes each Case's name, so a failing case is reported as, for example,
// RootAndServiceTests/MenuCases.ListAndReads/ServiceCode.
INSTANTIATE_TEST_SUITE_P(
    RootAndServiceTests, MenuCases,
    ::testing::Values(
        Case{"OperatingMenuOtherVisibility", "Operating_Menu", {{kVisibility, 2}}, kOperatingFive, kA3},
        Case{"QuickSetupOfflinePressure", "QuickSetup_Menu_OFFLINE", {{"OperatingMode", 0}},
             kQuickOffHead + "LowLevel HighLevel" + kQuickOffTail, {"OperatingMode"}},
        Case{"QuickSetupOfflineStandardLevel", "QuickSetup_Menu_OFFLINE", {{"OperatingMode", 1}, {"ConfigurationType", 0}},
             kQuickOffHead + "LowLevel! HighLevel!" + kQuickOffTail,
             {"OperatingMode", "ConfigurationType", "ConfigurationType"}},
        Case{"QuickSetupOfflineEasyPressure", "QuickSetup_Menu_OFFLINE", {{"OperatingMode", 1}, {"ConfigurationType", 1}},
             kQuickOffHead + "LowLevel HighLevel" + kQuickOffTail,
             {"OperatingMode", "ConfigurationType", "ConfigurationType"}},
        Case{"QuickSetupOfflineEasyHeight", "QuickSetup_Menu_OFFLINE", {{"OperatingMode", 1}, {"ConfigurationType", 2}},
             kQuickOffHead + "LowLevel HighLevel" + kQuickOffTail,
             {"OperatingMode", "ConfigurationType", "ConfigurationType"}},
        Case{"ServiceCode", "varService_Menu", {{"SWLock", kServiceCode}, {"PrintActivate", 0}},
             "@Sub_pardSystem1 @Sub_pardSystem2 @Sub_pardSensorTrim", kSvcReads},
        Case{"UnlockCode1IsNoServiceAccess", "varService_Menu", {{"SWLock", kUnlockCode1}}, "@Sub_pardSystem2", kSvcReads},
        Case{"UnlockCode3IsNoServiceAccess", "varService_Menu", {{"SWLock", kUnlockCode3}}, "@Sub_pardSystem2", kSvcReads},
        Case{"PrintActivate", "varService_Menu", {{"SWLock", 0}, {"PrintActivate", 1}},
             "@Sub_pardSystem1 @Sub_pardSystem2 @Sub_pardSensorTrim", kSvcReads},
        Case{"NegativePrintActivate", "varService_Menu", {{"PrintActivate", -1}}, "@Sub_pardSystem2", kSvcReads},
        Case{"ServiceOffline", "varService_Menu_OFFLINE", {{"SWLock", kServiceCode}},
             "@Sub_pardSystem1_OFFLINE @Sub_pardSystem2_OFFLINE @Sub_pardSensorTrim_OFFLINE", kSvcReads},
        Case{"SensorTrimWithoutAllParameters", "Sub_pardSensorTrim", {{kVisibility, 0}},
             "Pressure1AfterDamping Pressure1LowerCalWritten Pressure1UpperCalWritten", {kVisibility}},
        Case{"ResetMenuReadsNothing", "menu_Reset", {}, "ResetInputValue ResetAlarmHistory ResetTransmitterObservation",
             {}},
        Case{"SimulationMenuReadsNothing", "menu_Simulation", {{kVisibility, 1}},
             "SimulationMode Pressure1SimulationValue FlowSimulationValue LevelSimulationValue "
             "TankContentSimulationValue CurrentSimulationValue AlarmSimulationValue",
             {}},
        Case{"SubPageReadsVisibilityOnce", "Sub_pardProcessValues", {{kVisibility, 0}}, "", {kVisibility}},
        Case{"ExtendedSetupReadsVisibilityTwice", "Sub_pardExtendedSetup", {{kVisibility, 0}},
             "TemperatureUnit CreepFlowSuppressionEnable FlowLowerRangeValue FlowUpperRangeValue LowerRangeValue "
             "UpperRangeValue VirtualLevelUnitDensity VirtualLevelAdjustDensity",
             {kVisibility, kVisibility}}),
    [](const auto& info) { return std::string(info.param.name); });

// Settings cases. Linearisation appears only for a standard level configuration with LevelType 1
// or 2. The easy configuration (ConfigurationType 2) stops after reading ConfigurationType,
// without reading LevelType.
INSTANTIATE_TEST_SUITE_P(
    SettingsTests, MenuCases,
    ::testing::Values(
        Case{"SettingsPressure", "varSettings_Menu", {{"OperatingMode", 0}}, kSettingsHead, {"OperatingMode"}},
        Case{"SettingsLinearLevel", "varSettings_Menu", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}},
             kSettingsHead, {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}},
        Case{"SettingsPressureLinearised", "varSettings_Menu",
             {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}}, kSettingsHead + " @Sub_pardLinearisation",
             {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}},
        Case{"SettingsOfflineHeightLinearised", "varSettings_Menu_OFFLINE",
             {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}},
             "@Sub_pardPositionAdjustment_OFFLINE @Sub_pardBasicSetup_OFFLINE @Sub_pardExtendedSetup_OFFLINE "
             "@Sub_pardLinearisation_OFFLINE",
             {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}},
        Case{"SettingsEasyConfiguration", "varSettings_Menu",
             {{"OperatingMode", 1}, {"ConfigurationType", 2}, {"LevelType", 1}}, kSettingsHead,
             {"OperatingMode", "ConfigurationType"}},
        Case{"MenuLockReadsNothing", "menu_Lock", {{kVisibility, 1}}, "SWLock", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Entries of a list that match `names`, in list order.
std::string only(const std::string& line, const Names& names) {
    // Tokens are compared without their trailing '!' and '*', but kept with them in the result.
    // For example, only("A B! C*", {"B", "C"}) gives "B! C*".
    std::istringstream in(line);
    std::string t;
    std::string out;
    while (in >> t) {
        std::string bare = t;
        while (!bare.empty() && (bare.back() == '!' || bare.back() == '*')) bare.pop_back();
        if (std::find(names.begin(), names.end(), bare) != names.end()) out += (out.empty() ? "" : " ") + t;
    }
    return out;
}

// One basic setup case. The expected lines list only the kWatched entries, in list order, with
// their flags.
struct BasicSetupCase {
    const char* name;
    Values values;
    std::string online;   // the entries among kWatched, online
    std::string offline;  // and offline
};
std::ostream& operator<<(std::ostream& os, const BasicSetupCase& c) { return os << c.name; }
// The conditional and flag-changing entries of Sub_pardBasicSetup. DensityUnit,
// Pressure1AfterDamping, Pressure1AfterDamping_DIAG and MeasuredActualLevelEasy appear only under
// the conditions the cases set.
const Names kWatched = {"LevelAdjustMode",          "Pressure1AfterDamping",   "DensityUnit",
                        "LowLevel",                 "HighLevel",               "LowLevelEasy",
                        "HighLevelEasy",            "LevelAdjustModeEasy",     "Pressure1AfterDamping_DIAG",
                        "MeasuredActualLevelEasy",  "LowLevelPressureEasy"};

class BasicSetup : public Menus, public ::testing::WithParamInterface<BasicSetupCase> {};

// Online and offline lists are checked with the same values. Offline differs in read-only flags,
// such as LowLevel! once OperatingMode is 1 with ConfigurationType 0.
TEST_P(BasicSetup, ConditionalEntriesAndFlags) {
    const auto& c = GetParam();
    set(c.values);
    EXPECT_EQ(only(entries("Sub_pardBasicSetup"), kWatched), c.online);
    EXPECT_EQ(only(entries("Sub_pardBasicSetup_OFFLINE"), kWatched), c.offline);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BasicSetup,
    ::testing::Values(
        BasicSetupCase{"PressureMode",
                       {{"OperatingMode", 0}},
                       "LevelAdjustMode LowLevel HighLevel LowLevelEasy HighLevelEasy",
                       "LevelAdjustMode LowLevel HighLevel LowLevelEasy! HighLevelEasy!"},
        BasicSetupCase{"StandardLinearWet",
                       {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"LevelAdjustMode", 0}},
                       "LevelAdjustMode Pressure1AfterDamping LowLevel HighLevel LowLevelEasy HighLevelEasy",
                       "LevelAdjustMode LowLevel! HighLevel! LowLevelEasy! HighLevelEasy!"},
        BasicSetupCase{"StandardHeightLinearisedDry",
                       {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"LevelAdjustMode", 1}},
                       "LevelAdjustMode LowLevel HighLevel DensityUnit LowLevelEasy HighLevelEasy",
                       "LevelAdjustMode LowLevel! HighLevel! DensityUnit LowLevelEasy! HighLevelEasy!"},
        BasicSetupCase{"StandardPressureLinearised",
                       {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"LevelAdjustMode", 1}},
                       "LevelAdjustMode LowLevel HighLevel LowLevelEasy HighLevelEasy",
                       "LevelAdjustMode LowLevel! HighLevel! LowLevelEasy! HighLevelEasy!"},
        BasicSetupCase{"EasyDry",
                       {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"LevelAdjustModeEasy", 1}},
                       "LevelAdjustMode LowLevel HighLevel LowLevelEasy HighLevelEasy",
                       "LevelAdjustMode LowLevel HighLevel LowLevelEasy HighLevelEasy"},
        BasicSetupCase{"EasyPressureWetAllParameters",
                       {{kVisibility, 1}, {"OperatingMode", 1}, {"ConfigurationType", 1}, {"LevelAdjustMode", 0}},
                       "LevelAdjustMode LowLevel HighLevel LowLevelEasy HighLevelEasy LevelAdjustModeEasy "
                       "Pressure1AfterDamping_DIAG LowLevelPressureEasy",
                       "LevelAdjustMode LowLevel HighLevel LowLevelEasy! HighLevelEasy! LevelAdjustModeEasy "
                       "LowLevelPressureEasy"},
        BasicSetupCase{"EasyHeightWetAllParameters",
                       {{kVisibility, 1}, {"OperatingMode", 1}, {"ConfigurationType", 2}, {"LevelAdjustModeEasy", 0}},
                       "LevelAdjustMode LowLevel HighLevel LowLevelEasy HighLevelEasy LevelAdjustModeEasy "
                       "MeasuredActualLevelEasy LowLevelPressureEasy",
                       "LevelAdjustMode LowLevel HighLevel LowLevelEasy! HighLevelEasy! LevelAdjustModeEasy "
                       "LowLevelPressureEasy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menus, BasicSetupReadsItsNestedTestsOnlyWhenReached) {
    set({{"OperatingMode", 0}, {kVisibility, 0}});
    // In pressure mode (OperatingMode 0) each level condition stops after reading OperatingMode.
    // Only seven reads are made, four of them of the visibility selection.
    EXPECT_EQ(reads(describe("Sub_pardBasicSetup")),
              (Names{kVisibility, kVisibility, kVisibility, "OperatingMode", kVisibility, "OperatingMode",
                     kVisibility}));
    set({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"LevelAdjustMode", 1}});
    // With a standard level configuration, each condition goes on to read ConfigurationType,
    // LevelType and LevelAdjustMode. The reads grow to sixteen, some variables read more than once
    // per condition.
    EXPECT_EQ(reads(describe("Sub_pardBasicSetup")),
              (Names{kVisibility, kVisibility, kVisibility, "OperatingMode", "ConfigurationType", "LevelType",
                     "LevelType", "LevelAdjustMode", kVisibility, "OperatingMode", "ConfigurationType", "LevelType",
                     "LevelAdjustMode", "LevelType", "LevelAdjustMode", kVisibility}));
}

// ---------------------------------------------------------------- safety locking

const Values kPressureBeforeStart = {
    {"OperatingMode", 0},      {"Pressure1InputInversion", 0}, {"PollingAddress", 0}, {"SilModeAllowed", 1},
    {"SilLockStatus", 0},      {"SilLock_local", 0},           {"SWLock", kServiceCode}, {"Pressure1Unit", 1},
    {"SilPasswordStart", 0},   {"is_SilPasswordStart", 0},     {"SilLock", 0},
};
// Takes base by value and returns the changed copy. A name already in base keeps its place with
// the new value, and a new name is appended. For example, with(kPressureBeforeStart, {{"FlowUnit",
// 3}}) appends FlowUnit after SilLock.
Values with(Values base, const Values& changes) {
    for (const auto& [name, value] : changes) {
        auto it = std::find_if(base.begin(), base.end(), [&](const auto& p) { return p.first == name; });
        if (it != base.end()) it->second = value;
        else base.emplace_back(name, value);
    }
    return base;
}
// The running list for a pressure device. Each device value is shown read-only, followed by its
// SIL copy, which stays writable.
const std::string kRunP =
    "SilDigitsTestString! SilDigitsTestAck SilCurrentOutputResumed! SilCurrentOutput AcknowledgeAlarmMode! "
    "SilAcknowledgeAlarmMode Pressure1InstallOffset! SilPressure1InstallOffset OperatingMode! SilOperatingMode "
    "PressureLowerRangeValue! SilLowerRangeValue PressureUpperRangeValue! SilUpperRangeValue "
    "ActivePressure1Damping! SilPressure1Damping";
// The running list for a level device in easy pressure configuration. It shows the easy low/high
// pairs and current limits in place of the range values.
const std::string kRunL =
    "SilDigitsTestString! SilDigitsTestAck SilCurrentOutputResumed! SilCurrentOutput AcknowledgeAlarmMode! "
    "SilAcknowledgeAlarmMode Pressure1InstallOffset! SilPressure1InstallOffset OperatingMode! SilOperatingMode "
    "LowLevelPressureEasy! SilLowLevelPressureEasy LowLevelEasy! SilLowLevelEasy HighLevelPressureEasy! "
    "SilHighLevelPressureEasy HighLevelEasy! SilHighLevelEasy MinOutCurrentEasy! SilLowerRangeValueEasy "
    "MaxOutCurrentEasy! SilUpperRangeValueEasy ActivePressure1Damping! SilPressure1Damping";
// The two lists differ only by SilPasswordStart_LOCAL, the entry that starts the sequence.
const std::string kWithStart = "SilLockStatus SilPasswordStart_LOCAL SilLock_local SilPasswordEnd_LOCAL";
const std::string kWithoutStart = "SilLockStatus SilLock_local SilPasswordEnd_LOCAL";

struct SilCase {
    const char* name;
    Values values;
    std::string entries;
};
std::ostream& operator<<(std::ostream& os, const SilCase& c) { return os << c.name; }
class SilMode : public Menus, public ::testing::WithParamInterface<SilCase> {};

// Each case sets its values and compares the whole varSilMode_Menu list: one of the start lists or
// a running list.
TEST_P(SilMode, SequenceStep) {
    set(GetParam().values);
    EXPECT_EQ(entries("varSilMode_Menu"), GetParam().entries);
}

// Starting is offered with the service code or unlock code 1, and not with unlock code 3. It is
// also not offered when the device already holds the start code, when SilLockStatus and
// SilLock_local differ, for a flow device without a flow unit matching its type, for a level
// configuration other than easy pressure with equal densities, or for an inverted input.
INSTANTIATE_TEST_SUITE_P(
    Cases, SilMode,
    ::testing::Values(
        SilCase{"PressureServiceCode", kPressureBeforeStart, kWithStart},
        SilCase{"PressureUnlockCode1", with(kPressureBeforeStart, {{"SWLock", kUnlockCode1}}), kWithStart},
        SilCase{"OtherLockCode", with(kPressureBeforeStart, {{"SWLock", kUnlockCode3}}), kWithoutStart},
        SilCase{"DeviceStartCodeHeld", with(kPressureBeforeStart, {{"is_SilPasswordStart", kSilStartCode}}),
                kWithoutStart},
        SilCase{"LockStatusDiffers", with(kPressureBeforeStart, {{"SilLockStatus", 1}}), kWithoutStart},
        SilCase{"BothLocked", with(kPressureBeforeStart, {{"SilLockStatus", 1}, {"SilLock_local", 1}}), kWithStart},
        SilCase{"FlowVolumeWithoutUnit",
                with(kPressureBeforeStart, {{"OperatingMode", 2}, {"FlowUnit", 3}, {"FlowType", 1}, {"VolumeFlowUnit", 0}}),
                kWithoutStart},
        SilCase{"FlowVolumeWithUnit",
                with(kPressureBeforeStart, {{"OperatingMode", 2}, {"FlowUnit", 3}, {"FlowType", 1}, {"VolumeFlowUnit", 2}}),
                kWithStart},
        SilCase{"FlowMassWithUnit",
                with(kPressureBeforeStart, {{"OperatingMode", 2}, {"FlowUnit", 3}, {"FlowType", 0}, {"MassFlowUnit", 2}}),
                kWithStart},
        SilCase{"FlowStandardWithUnit",
                with(kPressureBeforeStart,
                     {{"OperatingMode", 2}, {"FlowUnit", 3}, {"FlowType", 3}, {"StandardFlowUnit", 2}}),
                kWithStart},
        SilCase{"FlowNormWithoutUnit",
                with(kPressureBeforeStart, {{"OperatingMode", 2}, {"FlowUnit", 3}, {"FlowType", 2}, {"NormFlowUnit", 0}}),
                kWithoutStart},
        SilCase{"FlowUserFlowUnit",
                with(kPressureBeforeStart, {{"OperatingMode", 2}, {"FlowUnit", 0}, {"FlowType", 1}, {"VolumeFlowUnit", 2}}),
                kWithoutStart},
        SilCase{"LevelEasyPressureEqualDensities",
                with(kPressureBeforeStart, {{"OperatingMode", 1},
                                            {"ConfigurationType", 1},
                                            {"VirtualLevelAdjustDensity", 1000},
                                            {"LevelMeasurementDensityEasy", 1000}}),
                kWithStart},
        SilCase{"LevelEasyPressureDifferentDensities",
                with(kPressureBeforeStart, {{"OperatingMode", 1},
                                            {"ConfigurationType", 1},
                                            {"VirtualLevelAdjustDensity", 1000},
                                            {"LevelMeasurementDensityEasy", 998}}),
                kWithoutStart},
        SilCase{"LevelEasyHeight",
                with(kPressureBeforeStart, {{"OperatingMode", 1}, {"ConfigurationType", 2}}), kWithoutStart},
        SilCase{"PressureStarted",
                with(kPressureBeforeStart, {{"SilPasswordStart", kSilStartCode}, {"SWLock", 0}}),
                "SilLockStatus " + kRunP + " SilLock_local SilPasswordEnd_LOCAL"},
        SilCase{"LevelEasyPressureStarted",
                with(kPressureBeforeStart, {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"SilPasswordStart", kSilStartCode}}),
                "SilLockStatus " + kRunL + " SilLock_local SilPasswordEnd_LOCAL"},
        SilCase{"LevelStandardStarted",
                with(kPressureBeforeStart, {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"SilPasswordStart", kSilStartCode}}),
                kWithoutStart},
        SilCase{"FlowStarted",
                with(kPressureBeforeStart, {{"OperatingMode", 2}, {"FlowUnit", 3}, {"SilPasswordStart", kSilStartCode}}),
                kWithoutStart},
        SilCase{"InputInverted", with(kPressureBeforeStart, {{"Pressure1InputInversion", 1}}), kWithoutStart},
        SilCase{"UserPressureUnit", with(kPressureBeforeStart, {{"Pressure1Unit", 0}}),
                "SilLockStatus SilPasswordEnd_LOCAL"},
        SilCase{"OtherPollingAddress", with(kPressureBeforeStart, {{"PollingAddress", 3}}),
                "SilLockStatus SilPasswordEnd_LOCAL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menus, SilStartedTestReadsAllSixAfterTheConfigurationType) {
    set(with(kPressureBeforeStart, {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"PollingAddress", 5}}));
    // The reads of the SIL menu for a level easy pressure device on polling address 5, in order.
    const Names r = reads(describe("varSilMode_Menu"));
    const Names started = {"SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed", "PollingAddress",
                           "Pressure1Unit"};
    // OperatingMode is read twice before the input inversion and the configuration type, and the
    // six started-sequence variables are read after them.
    Names expected = {"OperatingMode", "OperatingMode", "Pressure1InputInversion", "ConfigurationType"};
    expected.insert(expected.end(), started.begin(), started.end());
    // Line 4 fails on the polling address (both of its first operands read), line 5 reads both.
    expected.insert(expected.end(), {"PollingAddress", "SilModeAllowed", "Pressure1Unit", "PollingAddress"});
    EXPECT_EQ(r, expected);
}

// ---------------------------------------------------------------- operation, HART data

TEST_F(Menus, DataMemoryHandlingIsReadOnlyWhileActiveAndReadOnlyWithAllParameters) {
    set(kVisibility, 0);
    // With visibility 0 the three "+" entries drop out, and DatHandling_LOCAL is never read.
    json j = describe("varOperation_Menu");
    EXPECT_EQ(compact(j), "ResetInputValue SWLock DownloadOverwriteSelection");
    EXPECT_EQ(reads(j), (Names{kVisibility, kVisibility}));
    set(kVisibility, 1);
    set("DatHandling_LOCAL", 0);
    // With all parameters and DatHandling_LOCAL 0, DatHandling is listed without the read-only
    // flag.
    EXPECT_EQ(only(entries("varOperation_Menu"), {"DatHandling"}), "DatHandling");
    set("DatHandling_LOCAL", 1);
    j = describe("varOperation_Menu");
    // DatHandling_LOCAL 1 makes DatHandling read-only online. The other all-parameter entries keep
    // their flags.
    EXPECT_EQ(compact(j),
              "ResetInputValue OperatingHoursValue SWLock DownloadOverwriteSelection RecallixAvailable DatHandling!");
    // DatHandling_LOCAL is read only after both visibility reads, and only online.
    EXPECT_EQ(reads(j), (Names{kVisibility, kVisibility, "DatHandling_LOCAL"}));
    j = describe("varOperation_Menu_OFFLINE");
    // Offline, DownloadOverwriteSelection and DatHandling are always read-only, and
    // DatHandling_LOCAL is not read.
    EXPECT_EQ(compact(j), "OperatingHoursValue SWLock RecallixAvailable DownloadOverwriteSelection! DatHandling!");
    EXPECT_EQ(reads(j), (Names{kVisibility, kVisibility}));
}

TEST_F(Menus, HartDataCodesAreReadOnlyWhileTheLockingSequenceHoldsThem) {
    const Names codes = {"PrimaryVariableCode", "SecondaryVariableCode", "TertiaryVariableCode",
                         "QuaternaryVariableCode"};
    // The sequence variables the HART data menus read after the visibility selection, in this
    // order, in every row.
    const Names seq = {"OperatingMode", "OperatingMode", "SilLock", "SilPasswordStart"};
    struct Row {
        Values values;
        std::string codes;
    };
    // While the sequence holds the codes, only PrimaryVariableCode stays writable and the other
    // three codes become read-only.
    const std::string locked = "PrimaryVariableCode SecondaryVariableCode! TertiaryVariableCode! QuaternaryVariableCode!";
    const std::string free = "PrimaryVariableCode SecondaryVariableCode TertiaryVariableCode QuaternaryVariableCode";
    // Codes lock only for OperatingMode 0 or 2, with SilLock 0 and the start code. Level mode (1),
    // SilLock 1 or any other SilPasswordStart leaves them free.
    const Row rows[] = {
        {{{"OperatingMode", 0}, {"SilLock", 0}, {"SilPasswordStart", kSilStartCode}}, locked},
        {{{"OperatingMode", 2}, {"SilLock", 0}, {"SilPasswordStart", kSilStartCode}}, locked},
        {{{"OperatingMode", 1}, {"SilLock", 0}, {"SilPasswordStart", kSilStartCode}}, free},
        {{{"OperatingMode", 0}, {"SilLock", 1}, {"SilPasswordStart", kSilStartCode}}, free},
        {{{"OperatingMode", 0}, {"SilLock", 0}, {"SilPasswordStart", 9306}}, free},
    };
    set(kVisibility, 1);
    for (const auto& row : rows) {
        set(row.values);
        for (const char* menu : {"Sub_pardHartData", "Sub_pardHartData_OFFLINE"}) {
            SCOPED_TRACE(menu);
            json j = describe(menu);
            EXPECT_EQ(only(compact(j), codes), row.codes);
            // Locking changes only qualifiers: all 20 entries stay in every row.
            EXPECT_EQ(j["items"].size(), 20u);
            Names expectedReads = {kVisibility};
            expectedReads.insert(expectedReads.end(), seq.begin(), seq.end());
            // The same five reads in every row, locked or free, online and offline.
            EXPECT_EQ(reads(j), expectedReads);
        }
    }
    // Without all parameters the sequence variables are not read.
    set(kVisibility, 0);
    // With visibility 0 the menus read only the visibility selection and skip all four sequence
    // variables.
    EXPECT_EQ(reads(describe("Sub_pardHartData")), Names{kVisibility});
}

// ---------------------------------------------------------------- upload list

const std::string kUploadCommissioning =
    "SWLock! SilLockStatus! SwitchStatus OperatingMode ConfigurationType Pressure1Unit DeviceSerialNumber! LongTag "
    "DeviceOrderCode! tag descriptor message date OutUnitEasy HeightUnitEasy LowLevelEasy! HighLevelEasy! "
    "DensityUnitEasy LevelAdjustModeEasy LevelAdjustDensityEasy Level100PercentValueEasy ActivePressure1Damping "
    "DisplayMainlineContent DisplayLanguage CurrentOutputCharacteristics AlarmBehaviourValue "
    "Pressure1LimitExcessAlarmCurrent MaxAlarmCurrent FourMaCurrentLimit FlowType LevelType LevelAdjustMode "
    "TemperatureUnit DensityUnit VirtualLevelUnitDensity MeasurandCombined Pressure1AcceptInstallOffset FlowMode "
    "PressureLowerRangeValue PressureUpperRangeValue MeasurandLinear HeightUnit VolumeUnit MassUnit LowLevel "
    "HighLevel Pressure1InstallOffset HeightUnitText LevelAdjustDensity LevelTankVolume LevelTankHeight "
    "Level100PercentValue CreepFlowSuppressionEnable FlowLowerRangeValue FlowUpperRangeValue TankContentMin "
    "TankContentMax LinearizationTableSelection! LinearisationTableMode! LinearizationTablePreEdit! "
    "LinearisationTableIndex! LinearisationTableXValue! ReadOnlyLinearisationTableXValue LinearisationTableYValue! "
    "LinearisationTableXBuffer! LinearisationTableYBuffer! LevelTankDescription ValidateLinearisationTable! "
    "Pressure1SensorLowLimit Pressure1SensorHighLimit MinSpan";

class Upload : public Menus {
protected:
    // Runs the Menus set-up first, then replaces its dynamic-variable codes and sets a pressure
    // device with Pressure1Unit 2.
    void SetUp() override {
        Menus::SetUp();
        // No code of the five whose digital values the list names.
        setCodes(1, 2, 4, 8);
        set({{"OperatingMode", 0}, {"Pressure1Unit", 2}});
    }
};

TEST_F(Upload, CommissioningListAndOtherVisibilityValues) {
    // Visibility 0 and 2 must give the same commissioning list. Only 1 switches to the
    // all-parameters list.
    for (int visibility : {0, 2}) {
        set(kVisibility, visibility);
        json j = describe("upload_variables");
        EXPECT_EQ(compact(j), kUploadCommissioning);
        // 71 entries, 15 of them read-only, and 55 reads, 16 of them of the visibility selection.
        EXPECT_EQ(j["items"].size(), 71u);
        EXPECT_EQ(countReadOnly(compact(j)), 15u);
        const Names r = reads(j);
        EXPECT_EQ(r.size(), 55u);
        EXPECT_EQ(std::count(r.begin(), r.end(), kVisibility), 16);
    }
}

TEST_F(Upload, AllParametersList) {
    set(kVisibility, 1);
    json j = describe("upload_variables");
    const std::string line = compact(j);
    // With all parameters the list grows to 301 entries, 56 of them read-only, and it ends with
    // the last LinMenu volume point.
    EXPECT_EQ(j["items"].size(), 301u);
    EXPECT_EQ(countReadOnly(line), 56u);
    EXPECT_EQ(lastToken(line), "LE_InputVolume_1_31");
    // These three names appear twice in the list. countTokens counts only bare tokens, so each of
    // these occurs twice with no flag.
    for (const char* twice : {"ProcessConnectionPressureHighLimit", "VolumeUnit", "MassUnit"})
        EXPECT_EQ(countTokens(line, twice), 2u) << twice;
    EXPECT_EQ(countTokens(line, "#ReadTableFromDevice_00"), 1u);
    EXPECT_EQ(countTokens(line, "#WriteTableToDevice_00"), 1u);
    // Every entry of the commissioning list keeps its place and flag.
    EXPECT_TRUE(isSubsequence(kUploadCommissioning, line));
    EXPECT_NE(line.find("Pressure1Unit Pressure1UnitText Pressure1UnitScale OperatingHours RecallixAvailable "
                        "PollingAddress! DeviceType"),
              std::string::npos);
    EXPECT_NE(line.find("ValidateLinearisationTable! MeasuredTemperature3 Temperature3LowLimit"), std::string::npos);
    EXPECT_NE(line.find("MinSpan MassUnit VolumeUnit LevelTankDescription_LOCAL #ReadTableFromDevice_00 "
                        "#WriteTableToDevice_00 StatusCallback_00 ProgressCallback_00 TankContentUnit "
                        "LEInputLevelManual_1_0 "),
              std::string::npos);
}

TEST_F(Upload, LongestList) {
    set({{kVisibility, 1}, {"OperatingMode", 2}, {"FlowUnit", 0}});
    // OperatingMode 2 with FlowUnit 0 and these four codes add entries, giving 310 in all. The
    // number of reads stays at 55.
    setCodes(0, 3, 6, 7);
    json j = describe("upload_variables");
    EXPECT_EQ(j["items"].size(), 310u);
    EXPECT_EQ(reads(j).size(), 55u);
}

TEST_F(Upload, ConditionalEntries) {
    set(kVisibility, 0);
    set("Pressure1Unit", 0);
    // Pressure1Unit 0 adds the unit text and scale directly after it.
    EXPECT_NE(entries("upload_variables").find("Pressure1Unit Pressure1UnitText Pressure1UnitScale DeviceSerialNumber!"),
              std::string::npos);
    set("Pressure1Unit", 2);

    set({{"OperatingMode", 1}, {"LevelAdjustModeEasy", 1}, {"ConfigurationType", 0}});
    json j = describe("upload_variables");
    std::string line = compact(j);
    // A level device with ConfigurationType 0 and LevelAdjustModeEasy 1 makes LowLevel and
    // HighLevel read-only while the easy values stay writable. The request then reads two more
    // variables (57).
    EXPECT_EQ(only(line, {"LowLevelEasy", "HighLevelEasy", "LowLevel", "HighLevel"}),
              "LowLevelEasy HighLevelEasy LowLevel! HighLevel!");
    EXPECT_EQ(reads(j).size(), 57u);
    set("ConfigurationType", 2);
    // ConfigurationType 2 makes LowLevel and HighLevel writable again.
    EXPECT_EQ(only(entries("upload_variables"), {"LowLevel", "HighLevel"}), "LowLevel HighLevel");

    set({{"OperatingMode", 2}, {"FlowUnit", 3}});
    line = entries("upload_variables");
    // Flow mode with FlowUnit 3 adds FlowUnit, FlowMax and FlowMaxPressure after HighLevel. It
    // omits the unit text and scale, and leaves LowLevelEasy read-only.
    EXPECT_NE(line.find("LowLevel HighLevel FlowUnit FlowMax FlowMaxPressure Pressure1InstallOffset"), std::string::npos);
    EXPECT_EQ(only(line, {"FlowUnitText", "FlowUnitScale", "LowLevelEasy"}), "LowLevelEasy!");
    set("FlowUnit", 0);
    // FlowUnit 0 adds FlowUnitText and FlowUnitScale, after Level100PercentValue.
    EXPECT_NE(entries("upload_variables").find("Level100PercentValue FlowUnitText FlowUnitScale CreepFlowSuppressionEnable"),
              std::string::npos);

    set({{"OperatingMode", 1}, {"LevelAdjustMode", 0}, {"LevelType", 2}});
    line = entries("upload_variables");
    // Level mode with LevelAdjustMode 0 and LevelType 2 adds the level pressures and
    // VirtualLevelAdjustDensity, but not the level range values.
    EXPECT_NE(line.find("HeightUnitText LowLevelPressure HighLevelPressure LevelAdjustDensity"), std::string::npos);
    EXPECT_NE(line.find("FlowUpperRangeValue VirtualLevelAdjustDensity TankContentMin"), std::string::npos);
    EXPECT_EQ(countTokens(line, "LevelLowerRangeValue"), 0u);
    set("LevelType", 0);
    line = entries("upload_variables");
    // LevelType 0 swaps these: the level pressures go and the level range values come in after
    // Level100PercentValue.
    EXPECT_EQ(countTokens(line, "LowLevelPressure"), 0u);
    EXPECT_NE(line.find("Level100PercentValue LevelLowerRangeValue LevelUpperRangeValue CreepFlowSuppressionEnable"),
              std::string::npos);
}

TEST_F(Upload, DigitalValuesOfTheAssignedDeviceVariablesInLineOrder) {
    set(kVisibility, 0);
    const Names digital = {"Pressure1AfterDamping_DIGITAL_VALUE", "MeasuredTemperature1_DIGITAL_VALUE",
                           "Totalizer1Float_DIGITAL_VALUE", "Totalizer2Float_DIGITAL_VALUE",
                           "FlowAfterSuppression_DIGITAL_VALUE"};
    // All four codes naming the same device variable give its digital value once, read-only.
    setCodes(0, 0, 0, 0);
    EXPECT_EQ(only(entries("upload_variables"), digital), "Pressure1AfterDamping_DIGITAL_VALUE!");
    setCodes(6, 5, 3, 0);
    // The digital values keep the upload list's own order, not the order of the codes. Codes 6, 5,
    // 3, 0 still give pressure, temperature, totaliser 1, then flow.
    EXPECT_EQ(only(entries("upload_variables"), digital),
              "Pressure1AfterDamping_DIGITAL_VALUE! MeasuredTemperature1_DIGITAL_VALUE! "
              "Totalizer1Float_DIGITAL_VALUE! FlowAfterSuppression_DIGITAL_VALUE!");
}

// ---------------------------------------------------------------- resolution of members

TEST_F(Menus, RootMenuWithAllMembersResolvedSendsNoMessage) {
    json j = describe("root_menu");
    // The three submenus plus five digital-value entries. Resolving the members reads no device
    // variable.
    EXPECT_EQ(j["items"].size(), 8u);
    EXPECT_TRUE(messages(j).empty());
    EXPECT_TRUE(reads(j).empty());
}

TEST_F(Menus, MissingElementIsReportedTwiceAndKeepsItsEntry) {
    // No device variable 9: the second dynamic variable has no element to lead to.
    setCodes(0, 99, 5, 6);
    json j = describe("root_menu");
    EXPECT_EQ(compact(j),
              "@QuickSetup_Menu @Operating_Menu @device_data Pressure1AfterDamping_DIGITAL_VALUE*! dummy_float*! ~*! "
              "FlowAfterSuppression_DIGITAL_VALUE*! Totalizer1Float_DIGITAL_VALUE*!");
    // Each failing reference sends the same message twice.
    EXPECT_EQ(messages(j), (Names{"device/zrn52.ddl:19473, 28: reference evaluates to Nothing",
                                  "device/zrn52.ddl:19473, 28: reference evaluates to Nothing"}));

    setCodes(99, 3, 5, 6);
    // An unresolved primary variable makes two entries of offline_root_menu fail, two messages
    // each, while all 8 entries stay.
    j = describe("offline_root_menu");
    EXPECT_EQ(j["items"].size(), 8u);
    EXPECT_EQ(messages(j), (Names{"device/zrn52.ddl:19494, 28: reference evaluates to Nothing",
                                  "device/zrn52.ddl:19494, 28: reference evaluates to Nothing",
                                  "device/zrn52.ddl:19495, 28: reference evaluates to Nothing",
                                  "device/zrn52.ddl:19495, 28: reference evaluates to Nothing"}));
    j = describe("hot_key");
    // hot_key's only member resolves through the primary variable as well, so it becomes a lone
    // "~" with two messages.
    EXPECT_EQ(compact(j), "~");
    EXPECT_EQ(messages(j).size(), 2u);
    EXPECT_EQ(messages(j)[0], "device/zrn52.ddl:19514, 28: reference evaluates to Nothing");

    setCodes(0, 3, 5, 99);
    j = describe("root_menu");
    EXPECT_EQ(messages(j), (Names{"device/zrn52.ddl:19475, 29: reference evaluates to Nothing",
                                  "device/zrn52.ddl:19475, 29: reference evaluates to Nothing"}));
}

// Replaces the members of a computed collection with one member `name` naming `item`.
void replaceMembers(Host& host, const std::string& collection, const std::string& name, const std::string& item,
                    std::int32_t kind) {
    // Computes the collection first so that the host holds its object. itemAs then returns it; a
    // null pointer ends the helper through the ASSERT.
    ASSERT_TRUE(host.compute(collection).ok());
    auto* coll = host.itemAs<refhost::MemberCollectionObj>(collection);
    ASSERT_NE(coll, nullptr);
    // Builds a new member list holding one member: `name` referring to `item` of `kind`.
    // putref_Members then replaces every member the collection had.
    auto list = host::create<host::IDDMemberList>(host::CLSID_DDMemberList);
    auto member = host::create<host::IDDMember>(host::CLSID_DDMember);
    member->put_Name(name);
    auto ref = host::create<host::IDDItemRef>(host::CLSID_DDItemRef);
    std::string n = item;
    std::int32_t k = kind;
    ref->Init(n, k);
    member->putref_Reference(ref);
    list->Add(member);
    coll->putref_Members(list);
}

TEST_F(Menus, MemberOfAnotherKindOrMissingIsReportedOnce) {
    // Makes the pressure collection's PERCENT_RANGE refer to a collection, a kind no menu entry
    // accepts.
    replaceMembers(host(), "var_collection_Pressure1AfterDamping", "PERCENT_RANGE", "DTMData",
                   host::ItemKind::COLLECTION);
    json j = describe("hot_key");
    EXPECT_EQ(compact(j), "~");
    // Exactly one message, naming the reference at hot_key's entry, and the entry is left as "~".
    EXPECT_EQ(messages(j),
              Names{"device/zrn52.ddl:19514, 28: reference must evaluate to variables, menus, edit displays, or methods "});
    // The collection has no member DIGITAL_VALUE any more.
    j = describe("root_menu");
    // Replacing the members also removed DIGITAL_VALUE, so the root menu's pressure entries no
    // longer resolve. Each of these sends only one message.
    EXPECT_EQ(messages(j), (Names{"device/zrn52.ddl:19471, 28: reference evaluates to Nothing",
                                  "device/zrn52.ddl:19472, 28: reference evaluates to Nothing"}));
    EXPECT_EQ(j["items"][3]["ref"], nullptr);
    // The unresolved entry keeps DISPLAY_VALUE (code 0) and READ_ONLY (code 1) in that order, with
    // a null reference.
    EXPECT_EQ(j["items"][3]["qualifiers"], (json{{{"code", 0}, {"name", "DISPLAY_VALUE"}}, {{"code", 1}, {"name", "READ_ONLY"}}}));
}

TEST_F(Menus, MemberNamingAMenuOrMethodIsAccepted) {
    replaceMembers(host(), "var_collection_Pressure1AfterDamping", "PERCENT_RANGE", "device_data",
                   host::ItemKind::MENU);
    // A member naming a menu becomes a menu entry of hot_key.
    EXPECT_EQ(entries("hot_key"), "@device_data");
    replaceMembers(host(), "var_collection_Pressure1AfterDamping", "PERCENT_RANGE", "loop_test",
                   host::ItemKind::METHOD);
    // A member naming a method becomes a method entry.
    EXPECT_EQ(entries("hot_key"), "#loop_test");
}

// For every member reference a request resolves: the calls after the member's
// IDDItem.Id up to the entry's Reference being set.
std::vector<Names> callsAfterEachMemberId(const json& request) {
    std::vector<Names> out;
    bool open = false;
    for (const auto& c : request["calls"]) {
        const std::string call = c.get<std::string>();
        // The close test runs before the recording, so the putref_Reference call itself is left
        // out. The get_Id call opens a group only after the recording, so it is left out as well.
        // For example, Id, Kind, Kind, putref gives one group holding the two Kind calls.
        if (call.rfind("IDDMenuItem.putref_Reference", 0) == 0) open = false;
        if (open) out.back().push_back(call);
        if (call == "IDDItem.get_Id()") {
            out.emplace_back();
            open = true;
        }
    }
    return out;
}

TEST_F(Menus, MemberKindIsReadOnceForEachOfTheFourAcceptedKinds) {
    // Every accepted member reads its kind four times before its reference is set. root_menu and
    // offline_root_menu resolve five members each, and hot_key one.
    const Names fourKindReads(4, "IDDItemRef.get_Kind()");
    const std::pair<const char*, std::size_t> menus[] = {{"root_menu", 5}, {"offline_root_menu", 5}, {"hot_key", 1}};
    for (const auto& [menu, members] : menus)
        EXPECT_EQ(callsAfterEachMemberId(describe(menu)), std::vector<Names>(members, fourKindReads)) << menu;

    // No element for the second dynamic variable: that entry has no member to test.
    setCodes(0, 99, 5, 6);
    // With code 99, one member group is missing from each root menu, leaving four.
    EXPECT_EQ(callsAfterEachMemberId(describe("root_menu")), std::vector<Names>(4, fourKindReads));
    EXPECT_EQ(callsAfterEachMemberId(describe("offline_root_menu")), std::vector<Names>(4, fourKindReads));

    // A member of a kind no menu entry takes is rejected after all four comparisons.
    setCodes(0, 3, 5, 6);
    replaceMembers(host(), "var_collection_Pressure1AfterDamping", "PERCENT_RANGE", "DTMData",
                   host::ItemKind::COLLECTION);
    json j = describe("hot_key");
    EXPECT_EQ(compact(j), "~");
    Names rejected = fourKindReads;
    // A rejected member reads its kind four times, then gets the diagnostic log and adds one
    // message. No putref_Reference follows, so the group holds all six calls.
    rejected.push_back("IComponentModel.get_DiagnosticLog()");
    rejected.push_back("IDiagnosticLog.AddMessage(\"device/zrn52.ddl:19514, 28: reference must evaluate to variables, "
                       "menus, edit displays, or methods \")");
    EXPECT_EQ(callsAfterEachMemberId(j), std::vector<Names>{rejected});
}

TEST_F(Menus, ConnectionMenuLooksTheCollectionUpOncePerMember) {
    // Only calls starting with "IKernel." are collected. Each member is looked up as a fresh
    // collection lookup followed by a member lookup, TAG then ADDRESSNr.
    json j = describe("__QRV__connection_menu");
    Names lookups;
    for (const auto& c : j["calls"]) {
        std::string call = c.get<std::string>();
        if (call.rfind("IKernel.", 0) == 0) lookups.push_back(call);
    }
    EXPECT_EQ(lookups, (Names{"IKernel.LookupCollection(DTMData)", "IKernel.LookupMember(DTMData, String \"TAG\")",
                              "IKernel.LookupCollection(DTMData)",
                              "IKernel.LookupMember(DTMData, String \"ADDRESSNr\")"}));
    // A member the host does not have fails the request.
    replaceMembers(host(), "DTMData", "TAG", "tag", host::ItemKind::VARIABLE);
    // With DTMData reduced to TAG alone, the lookup of ADDRESSNr has nothing to find, and the
    // whole request fails.
    auto rec = host().compute("__QRV__connection_menu");
    EXPECT_FALSE(rec.ok());
}

// ---------------------------------------------------------------- failures and references

TEST_F(Menus, NoReferenceIsKeptAfterTheRequests) {
    // Computing every menu once with a failing reference included, then releasing the host, must
    // leave no host object alive.
    setCodes(0, 99, 5, 6);
    for (const auto& row : kLabels) EXPECT_TRUE(host().compute(row.menu).ok()) << row.menu;
    releaseHost();
    EXPECT_EQ(Host::liveObjects(), 0u);
}

TEST_F(Menus, AFailingHostCallEndsTheRequestKeepingWhatWasAdded) {
    set(kVisibility, 1);
    // Operating_Menu: label (1), new list (2), Items (3), the first entry (4 to 9), then
    // the first lookup of the visibility selection: new DDItemRef (10), Init (11),
    // LookupVariable (12).
    refhost::RequestOptions options;
    // The twelfth host call fails, which is the LookupVariable of the first visibility check. The
    // entry already added and the label remain.
    options.failAt = 12;
    auto rec = host().compute("Operating_Menu", options);
    ASSERT_FALSE(rec.ok());
    json j = host().itemJson("Operating_Menu");
    EXPECT_EQ(compact(j), "@varSettings_Menu");
    EXPECT_TRUE(j.contains("label"));
    // Every injected failure in a request with resolutions reaches the host.
    const std::size_t calls = host().compute("root_menu").callCount;
    ASSERT_GT(calls, 40u);
    for (std::size_t n = 1; n <= calls; ++n) {
        options.failAt = n;
        EXPECT_FALSE(host().compute("root_menu", options).ok()) << n;
    }
    // Failures are injected per request only. A later request without options must succeed again.
    EXPECT_TRUE(host().compute("root_menu").ok());
}

}  // namespace
