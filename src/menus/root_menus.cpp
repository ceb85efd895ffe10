// The entry menus: the online and offline root menus with the process values of
// the four dynamic variables, the hot key, the device data, the operating and
// quick-setup menus, the measuring mode and the diagnosis entry menus.
#include "menus/procedures.h"
#include "menus/shared_runs.h"

namespace menus {
namespace {

// kDyn names the collection whose elements 1 to 4 supply the process values of both root menus and
// the hot key.
constexpr std::string_view kDyn = "dynamic_variables";

constexpr std::string_view kLabel_root_menu = "Online|fr|Exploitation|de|Online|kt|onnrainn";
// After the three menus, element 1 of kDyn contributes two members, DIGITAL_VALUE and
// ANALOG_VALUE. Elements 2 to 4 contribute one DIGITAL_VALUE each. All five carry DV | RO, and
// their numeric arguments are passed on as they stand.
constexpr Step kItems_root_menu[] = {
    M("QuickSetup_Menu"),
    M("Operating_Menu"),
    M("device_data"),
    ElementMember(kDyn, 1, "DIGITAL_VALUE", 19471, 28, DV | RO),
    ElementMember(kDyn, 1, "ANALOG_VALUE", 19472, 28, DV | RO),
    ElementMember(kDyn, 2, "DIGITAL_VALUE", 19473, 28, DV | RO),
    ElementMember(kDyn, 3, "DIGITAL_VALUE", 19474, 28, DV | RO),
    ElementMember(kDyn, 4, "DIGITAL_VALUE", 19475, 29, DV | RO),
};

constexpr std::string_view kLabel_offline_root_menu = "|en|Offline";
// Same shape as the online root menu, but it names the _OFFLINE quick-setup and operating menus
// and shares device_data. Its element entries differ from the online ones only in their first
// numeric argument.
constexpr Step kItems_offline_root_menu[] = {
    M("QuickSetup_Menu_OFFLINE"),
    M("Operating_Menu_OFFLINE"),
    M("device_data"),
    ElementMember(kDyn, 1, "DIGITAL_VALUE", 19494, 28, DV | RO),
    ElementMember(kDyn, 1, "ANALOG_VALUE", 19495, 28, DV | RO),
    ElementMember(kDyn, 2, "DIGITAL_VALUE", 19496, 28, DV | RO),
    ElementMember(kDyn, 3, "DIGITAL_VALUE", 19497, 28, DV | RO),
    ElementMember(kDyn, 4, "DIGITAL_VALUE", 19498, 29, DV | RO),
};

constexpr std::string_view kLabel_hot_key = "Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-";
// A single member, PERCENT_RANGE of element 1. Unlike the root menu entries, it is given no flags
// argument.
constexpr Step kItems_hot_key[] = {ElementMember(kDyn, 1, "PERCENT_RANGE", 19514, 28)};

constexpr std::string_view kLabel_device_data = "DEVICE DATA|049GERAETE DATEN";
constexpr Step kItems_device_data[] = {V("tag"), V("descriptor"), V("message"), V("date")};

constexpr std::string_view kLabel_Operating_Menu =
    "|en|OPERATING MENU|de|BEDIENMENÜ|fr|MENU DEVELOPPE|it|MENU OPERATIVO";
// The SIL mode page, the process-info page and the diagnostics-with-service pair each sit in their
// own run, so each can be wrapped in an AllParameters If. The settings, display, output,
// transmitter info and operation pages stay unconditional.
constexpr Step kSilModePage[] = {M("varSilMode_Menu")};
constexpr Step kProcessInfoPage[] = {M("varProcessInfo_Menu")};
constexpr Step kDiagnosticsAndServicePages[] = {M("varDiagnostics_Menu"), M("varService_Menu")};
constexpr Step kItems_Operating_Menu[] = {
    M("varSettings_Menu"),
    If(AllParameters, run(kSilModePage)),
    M("varDisplay_Menu"),
    M("varOutput_Menu"),
    M("varTransmitterInfo_Menu"),
    If(AllParameters, run(kProcessInfoPage)),
    M("varOperation_Menu"),
    If(AllParameters, run(kDiagnosticsAndServicePages)),
};

constexpr Step kSilModePageOffline[] = {M("varSilMode_Menu_OFFLINE")};
constexpr Step kProcessInfoPageOffline[] = {M("varProcessInfo_Menu_OFFLINE")};
constexpr Step kDiagnosticsAndServicePagesOffline[] = {M("varDiagnostics_Menu_OFFLINE"),
                                                       M("varService_Menu_OFFLINE")};
// Mirrors kItems_Operating_Menu entry for entry: each menu name is replaced by its _OFFLINE
// counterpart, and the same conditions stand in the same places.
constexpr Step kItems_Operating_Menu_OFFLINE[] = {
    M("varSettings_Menu_OFFLINE"),
    If(AllParameters, run(kSilModePageOffline)),
    M("varDisplay_Menu_OFFLINE"),
    M("varOutput_Menu_OFFLINE"),
    M("varTransmitterInfo_Menu_OFFLINE"),
    If(AllParameters, run(kProcessInfoPageOffline)),
    M("varOperation_Menu_OFFLINE"),
    If(AllParameters, run(kDiagnosticsAndServicePagesOffline)),
};

constexpr std::string_view kLabel_QuickSetup_Menu = "|en|QUICK SETUP|de|QUICK SETUP|fr|QUICK SETUP|it|QUICK SETUP";
// Ten entries online. The offline list below drops the first two and replaces LowLevel and
// HighLevel with the single step kLevelPointsByConfiguration, placed directly rather than through
// run.
constexpr Step kItems_QuickSetup_Menu[] = {
    V("Pressure1AfterDamping"),   V("Pressure1AcceptZeroInstallOffset"),
    V("Pressure1AcceptInstallOffset"), V("PressureLowerRangeValue"),
    V("PressureUpperRangeValue"), V("LowLevel"),
    V("HighLevel"),               V("FlowMax"),
    V("FlowMaxPressure"),         V("ActivePressure1Damping"),
};
// Offline, without the measured pressure and the zero adjustment; the level points
// are read-only in the standard level configuration.
constexpr Step kItems_QuickSetup_Menu_OFFLINE[] = {
    V("Pressure1AcceptInstallOffset"),
    V("PressureLowerRangeValue"),
    V("PressureUpperRangeValue"),
    kLevelPointsByConfiguration,
    V("FlowMax"),
    V("FlowMaxPressure"),
    V("ActivePressure1Damping"),
};

// Both NE107 procedures use this one label.
constexpr std::string_view kLabel_NE107_Diagnosis_DTM_MENU = "|en|Nivomar S / ZRN52";
constexpr Step kItems_NE107_Diagnosis_DTM_MENU[] = {
    V("ActualAlarmInfo_io"),
    M("MeasuringMode_Menu"),
    M("QuickSetup_Menu"),
    M("Operating_Menu"),
};
// Offline, the entry menu has no ActualAlarmInfo_io and names the _OFFLINE measuring mode,
// quick-setup and operating menus.
constexpr Step kItems_NE107_Diagnosis_DTM_MENU_OFFLINE[] = {
    M("MeasuringMode_Menu_OFFLINE"),
    M("QuickSetup_Menu_OFFLINE"),
    M("Operating_Menu_OFFLINE"),
};

constexpr std::string_view kLabel_DTM_DIAGNOSIS_MENU = "|en|Instrument health status|de|Gerätestatus";
// A single entry with no condition.
constexpr Step kItems_DTM_DIAGNOSIS_MENU[] = {V("ActualHighestAlarm")};

// The measuring mode menus; the two labels differ in their Italian section only.
constexpr std::string_view kLabel_MeasuringMode_Menu =
    "|en|MEASURING MODE|de|BETRIEBSART|fr|TYPE DE MESURE|it|MODO OPERATIVO";
constexpr std::string_view kLabel_varOperatingMode =
    "|en|MEASURING MODE|de|BETRIEBSART|fr|TYPE DE MESURE|it|MODO MISURA";
// All four measuring mode procedures build from this one list. The online and offline menus
// therefore show the same two entries and differ only in the label they take.
constexpr Step kMeasuringModeItems[] = {V("OperatingMode"), V("ConfigurationType")};

}  // namespace

// As in the other menu files, each procedure passes its label and items to BuildMenu with the
// kernel, the model and Obj, and returns BuildMenu's result.
Menu MenuAttrs_root_menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_root_menu, kItems_root_menu);
}
Menu MenuAttrs_offline_root_menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_offline_root_menu, kItems_offline_root_menu);
}
Menu MenuAttrs_hot_key(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_hot_key, kItems_hot_key);
}
Menu MenuAttrs_device_data(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_device_data, kItems_device_data);
}
Menu MenuAttrs_Operating_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Operating_Menu, kItems_Operating_Menu);
}
Menu MenuAttrs_Operating_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Operating_Menu, kItems_Operating_Menu_OFFLINE);
}
Menu MenuAttrs_QuickSetup_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_QuickSetup_Menu, kItems_QuickSetup_Menu);
}
Menu MenuAttrs_QuickSetup_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_QuickSetup_Menu, kItems_QuickSetup_Menu_OFFLINE);
}
Menu MenuAttrs_NE107_Diagnosis_DTM_MENU(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_NE107_Diagnosis_DTM_MENU, kItems_NE107_Diagnosis_DTM_MENU);
}
Menu MenuAttrs_NE107_Diagnosis_DTM_MENU_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_NE107_Diagnosis_DTM_MENU, kItems_NE107_Diagnosis_DTM_MENU_OFFLINE);
}
Menu MenuAttrs_DTM_DIAGNOSIS_MENU(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_DTM_DIAGNOSIS_MENU, kItems_DTM_DIAGNOSIS_MENU);
}
// MeasuringMode_Menu and its offline variant share both label and items, as do varOperatingMode
// and its offline variant further down.
Menu MenuAttrs_MeasuringMode_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_MeasuringMode_Menu, kMeasuringModeItems);
}
Menu MenuAttrs_MeasuringMode_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_MeasuringMode_Menu, kMeasuringModeItems);
}
Menu MenuAttrs_varOperatingMode(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varOperatingMode, kMeasuringModeItems);
}
Menu MenuAttrs_varOperatingMode_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varOperatingMode, kMeasuringModeItems);
}

}  // namespace menus
