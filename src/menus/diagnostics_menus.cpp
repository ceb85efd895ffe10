// The process-information and diagnostics pages with their sub-pages (process
// values, peak-hold memory, simulation, messages, user limits), the diagnosis menu
// and the simulation menu of the host frame.
#include "menus/procedures.h"
#include "menus/shared_runs.h"

namespace menus {
namespace {

// The label packs one section per language, each opened by a |code| marker. Both process-info
// procedures use this one label and differ only in the item array they pass.
constexpr std::string_view kLabel_varProcessInfo_Menu =
    "|en|PROCESS INFO|de|PROZESSINFO|fr|INFO PROCESS|it|INFO PROCESSO";
// The online array names Sub_pardProcessValues and Sub_pardPeakHold. The offline array below names
// their _OFFLINE counterparts in the same order, so each variant stays within its own set of menu
// names.
constexpr Step kItems_varProcessInfo_Menu[] = {M("Sub_pardProcessValues"), M("Sub_pardPeakHold")};
constexpr Step kItems_varProcessInfo_Menu_OFFLINE[] = {M("Sub_pardProcessValues_OFFLINE"),
                                                       M("Sub_pardPeakHold_OFFLINE")};

constexpr std::string_view kLabel_Sub_pardProcessValues =
    "|en|PROCESS VALUES|de|PROZESSWERTE|fr|VALEURS PROCESS|it|VAL. PROCESSO";
// Both the online and the offline process-values procedures build from
// kItems_Sub_pardProcessValues. An entry added here therefore shows up in both variants with the
// same flags.
constexpr Step kProcessValues[] = {
    V("MeasuredValue"),
    V("Pressure1AfterDamping"),
    V("Pressure1AfterCalibration"),
    V("Pressure1AfterSensor"),
    V("MeasuredTemperature1"),
    V("Tendency"),
    V("MeasuredLevelAfterSimulation"),
    V("MeasuredTankContentAfterSimulation"),
    V("FlowAfterSuppression"),
    V("Totalizer1StringValue"),
    V("Totalizer1StringOverflow"),
    V("Totalizer2StringValue"),
    V("Totalizer2StringOverflow"),
};
// The whole list sits behind a single If on AllParameters, so the page has no entry outside that
// condition.
constexpr Step kItems_Sub_pardProcessValues[] = {If(AllParameters, run(kProcessValues))};

constexpr std::string_view kLabel_Sub_pardPeakHold =
    "|en|PEAK HOLD INDIC.|de|SCHLEPPZEIGER|fr|INDICATEUR DE SUIVI|it|INDICATORE PICCO";
// kPeakHoldOffline repeats these thirteen entries in the same order and differs only in the RO
// flag on ResetTransmitterObservation. An entry added here must also be added there, or the two
// variants drift apart.
constexpr Step kPeakHold[] = {
    V("ResetableOverPressure1Counter"),
    V("ResetableUnderPressure1Counter"),
    V("Pressure1MaxResetable"),
    V("Pressure1MinResetable"),
    V("ResetableOverTemperature1Counter"),
    V("ResetableUnderTemperature1Counter"),
    V("Temperature1MaxResetable"),
    V("Temperature1MinResetable"),
    V("OverTemperature3Counter"),
    V("UnderTemperature3Counter"),
    V("Temperature3Max"),
    V("Temperature3Min"),
    V("ResetTransmitterObservation"),
};
constexpr Step kPeakHoldOffline[] = {
    V("ResetableOverPressure1Counter"),
    V("ResetableUnderPressure1Counter"),
    V("Pressure1MaxResetable"),
    V("Pressure1MinResetable"),
    V("ResetableOverTemperature1Counter"),
    V("ResetableUnderTemperature1Counter"),
    V("Temperature1MaxResetable"),
    V("Temperature1MinResetable"),
    V("OverTemperature3Counter"),
    V("UnderTemperature3Counter"),
    V("Temperature3Max"),
    V("Temperature3Min"),
    V("ResetTransmitterObservation", RO),
};
// Each variant wraps its own run in the same AllParameters condition. The two peak-hold procedures
// at the end of the file each pick one of these arrays.
constexpr Step kItems_Sub_pardPeakHold[] = {If(AllParameters, run(kPeakHold))};
constexpr Step kItems_Sub_pardPeakHold_OFFLINE[] = {If(AllParameters, run(kPeakHoldOffline))};

constexpr std::string_view kLabel_varDiagnostics_Menu =
    "|en|DIAGNOSTICS|de|DIAGNOSE|fr|DIAGNOSTIQUE|it|DIAGNOSTICA";
// The online array names the simulation, messages and user-limits sub-pages. The offline array
// lists their _OFFLINE names in the same order.
constexpr Step kItems_varDiagnostics_Menu[] = {M("Sub_pardSimulation"), M("Sub_pardMessages"),
                                               M("Sub_pardUserLimits")};
constexpr Step kItems_varDiagnostics_Menu_OFFLINE[] = {
    M("Sub_pardSimulation_OFFLINE"),
    M("Sub_pardMessages_OFFLINE"),
    M("Sub_pardUserLimits_OFFLINE"),
};

constexpr std::string_view kLabel_Sub_pardSimulation = "|en|SIMULATION|de|SIMULATION|fr|SIMULATION|it|SIMULAZIONE";
// All seven simulation entries carry RO here. This run serves only the offline simulation page;
// the online page and the simulation menu both use the shared kSimulationValues.
constexpr Step kSimulationValuesReadOnly[] = {
    V("SimulationMode", RO),       V("Pressure1SimulationValue", RO),   V("FlowSimulationValue", RO),
    V("LevelSimulationValue", RO), V("TankContentSimulationValue", RO), V("CurrentSimulationValue", RO),
    V("AlarmSimulationValue", RO),
};
// Unlike the offline array on the next line, this one takes its run from kSimulationValues rather
// than from a list defined in this file.
constexpr Step kItems_Sub_pardSimulation[] = {If(AllParameters, run(kSimulationValues))};
constexpr Step kItems_Sub_pardSimulation_OFFLINE[] = {If(AllParameters, run(kSimulationValuesReadOnly))};

constexpr std::string_view kLabel_Sub_pardMessages = "|en|MESSAGES|de|MELDUNGEN|fr|ALARMES|it|MESSAGGI";
// Of these nine entries, the offline list keeps the first three without a flag. It gives RO to the
// last six, from AcknowledgeAlarm to AlarmHoldTime.
constexpr Step kMessages[] = {
    V("ActualAlarmInfo_io"), V("LastAlarmInfo"),        V("AcknowledgeAlarmMode"),
    V("AcknowledgeAlarm"),   V("ResetAlarmHistory"),    V("ReactionOnAlarmNr"),
    V("ChooseErrorOrWarning"), V("AlarmSetupTime"),     V("AlarmHoldTime"),
};
constexpr Step kMessagesOffline[] = {
    V("ActualAlarmInfo_io"),
    V("LastAlarmInfo"),
    V("AcknowledgeAlarmMode"),
    V("AcknowledgeAlarm", RO),
    V("ResetAlarmHistory", RO),
    V("ReactionOnAlarmNr", RO),
    V("ChooseErrorOrWarning", RO),
    V("AlarmSetupTime", RO),
    V("AlarmHoldTime", RO),
};
constexpr Step kItems_Sub_pardMessages[] = {If(AllParameters, run(kMessages))};
constexpr Step kItems_Sub_pardMessages_OFFLINE[] = {If(AllParameters, run(kMessagesOffline))};

constexpr std::string_view kLabel_Sub_pardUserLimits =
    "|en|USER LIMITS|de|BENUTZER GRENZEN|fr|LIMITES UTILISAT.|it|LIMITI UTENTE";
// The user-limits list has no offline copy: both procedures of this page build from
// kItems_Sub_pardUserLimits.
constexpr Step kUserLimits[] = {
    V("Pressure1UserLowLimit"),
    V("Pressure1UserHighLimit"),
    V("Temperature1UserLowLimit"),
    V("Temperature1UserHighLimit"),
};
constexpr Step kItems_Sub_pardUserLimits[] = {If(AllParameters, run(kUserLimits))};

constexpr std::string_view kLabel_menu_Diagnosis = "Diagnosis";
// A method comes first, then device_status and the seventeen transmitter status entries numbered 0
// to 16. No condition guards any of them.
constexpr Step kItems_menu_Diagnosis[] = {
    Method("__QRV__ResetCCFMethod"),
    V("device_status"),
    V("xmtr_specific_status_0"),
    V("xmtr_specific_status_1"),
    V("xmtr_specific_status_2"),
    V("xmtr_specific_status_3"),
    V("xmtr_specific_status_4"),
    V("xmtr_specific_status_5"),
    V("xmtr_specific_status_6"),
    V("xmtr_specific_status_7"),
    V("xmtr_specific_status_8"),
    V("xmtr_specific_status_9"),
    V("xmtr_specific_status_10"),
    V("xmtr_specific_status_11"),
    V("xmtr_specific_status_12"),
    V("xmtr_specific_status_13"),
    V("xmtr_specific_status_14"),
    V("xmtr_specific_status_15"),
    V("xmtr_specific_status_16"),
};

// The simulation menu has no item array of its own. Its procedure passes kSimulationValues
// straight to BuildMenu, without the AllParameters If that wraps the same run on the simulation
// page.
constexpr std::string_view kLabel_menu_Simulation = "Simulation";

}  // namespace

// Each procedure passes its label and item array to BuildMenu together with the kernel, the model
// and the registered Obj, and returns what BuildMenu returns. None keeps state of its own.
Menu MenuAttrs_varProcessInfo_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varProcessInfo_Menu, kItems_varProcessInfo_Menu);
}
Menu MenuAttrs_varProcessInfo_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varProcessInfo_Menu, kItems_varProcessInfo_Menu_OFFLINE);
}
Menu MenuAttrs_Sub_pardProcessValues(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardProcessValues, kItems_Sub_pardProcessValues);
}
Menu MenuAttrs_Sub_pardProcessValues_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    // The offline process-values procedure passes the online item array, so both variants build
    // the same entries.
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardProcessValues, kItems_Sub_pardProcessValues);
}
Menu MenuAttrs_Sub_pardPeakHold(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardPeakHold, kItems_Sub_pardPeakHold);
}
Menu MenuAttrs_Sub_pardPeakHold_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardPeakHold, kItems_Sub_pardPeakHold_OFFLINE);
}
Menu MenuAttrs_varDiagnostics_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varDiagnostics_Menu, kItems_varDiagnostics_Menu);
}
Menu MenuAttrs_varDiagnostics_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varDiagnostics_Menu, kItems_varDiagnostics_Menu_OFFLINE);
}
Menu MenuAttrs_Sub_pardSimulation(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardSimulation, kItems_Sub_pardSimulation);
}
Menu MenuAttrs_Sub_pardSimulation_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardSimulation, kItems_Sub_pardSimulation_OFFLINE);
}
Menu MenuAttrs_Sub_pardMessages(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardMessages, kItems_Sub_pardMessages);
}
Menu MenuAttrs_Sub_pardMessages_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardMessages, kItems_Sub_pardMessages_OFFLINE);
}
Menu MenuAttrs_Sub_pardUserLimits(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardUserLimits, kItems_Sub_pardUserLimits);
}
Menu MenuAttrs_Sub_pardUserLimits_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    // Same label and item array as the online user-limits procedure.
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardUserLimits, kItems_Sub_pardUserLimits);
}
Menu MenuAttrs_menu_Diagnosis(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_menu_Diagnosis, kItems_menu_Diagnosis);
}
Menu MenuAttrs_menu_Simulation(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_menu_Simulation, kSimulationValues);
}

}  // namespace menus
