// Menus that serve the host frame: the two print menus and the main data page
// both print, the print switch, the header, the connection settings, the trend
// values and the visibility selection. None has a condition.
#include "menus/procedures.h"

namespace menus {
namespace {

constexpr Step kItems_menu_Print_Online[] = {
    M("menu_topPrintMenu"),
    M("Operating_Menu"),
    M("Sub_pardHartData"),
    M("QuickSetup_Menu"),
};
constexpr Step kItems_menu_Print_Offline[] = {
    M("menu_topPrintMenu"),
    M("Operating_Menu_OFFLINE"),
    M("Sub_pardHartData_OFFLINE"),
    M("QuickSetup_Menu_OFFLINE"),
};

constexpr std::string_view kLabel_menu_topPrintMenu = "Main data|de|Hauptdaten";
constexpr Step kItems_menu_topPrintMenu[] = {
    V("tag"), V("LongTag"), V("descriptor"), V("DeviceSerialNumber"), V("DeviceOrderCode"),
};

constexpr std::string_view kLabel_Print_menu = "PRINT";
constexpr Step kItems_Print_menu[] = {V("PrintActivate")};

constexpr std::string_view kLabel_menu_Header = "Header";
constexpr Step kItems_menu_Header[] = {
    V("device_type"),     V("SoftwareRevision"), V("tag"),
    V("Pressure1AfterDamping"), V("CurrentValue"), V("ActualHighestAlarm"),
    V("write_protect"),   V("SoftwareRevisionBuildNr"), V("MetaDeviceType"),
    V("StatusLocking"),
};

// The tag and the polling address are the members TAG and ADDRESSNr of DTMData.
constexpr std::string_view kLabel___QRV__connection_menu = "Communication|de|Kommunikation";
constexpr Step kItems___QRV__connection_menu[] = {
    CollectionMember("DTMData", "TAG"),
    CollectionMember("DTMData", "ADDRESSNr", RO),
    V("__QRV__DynAvailTime"),
    V("__QRV__StaticAvailTime"),
    V("__QRV__RefreshOnConnect"),
};

constexpr std::string_view kLabel_menuObserveTrend = "Observe";
constexpr Step kItems_menuObserveTrend[] = {
    V("MeasuredValue"),
    V("Pressure1AfterDamping"),
    V("Pressure1AfterCalibration"),
    V("Pressure1AfterSensor"),
    V("MeasuredTemperature1"),
    V("MeasuredTemperature3"),
    V("MeasuredLevelAfterSimulation"),
    V("MeasuredTankContentAfterSimulation"),
    V("CurrentValue"),
};

constexpr std::string_view kLabel_menu_selectDTMvisibility = "Mode selection|de|Moduswahl";
constexpr Step kItems_menu_selectDTMvisibility[] = {V("QRVsingleStorage___DTMvisibility")};

}  // namespace

// The print menus set no label: the host keeps whatever label it holds for them.
Menu MenuAttrs_menu_Print_Online(Kernel k, Model cm, Menu& Obj) {
    return BuildUnlabelledMenu(k, cm, Obj, run(kItems_menu_Print_Online));
}
Menu MenuAttrs_menu_Print_Offline(Kernel k, Model cm, Menu& Obj) {
    return BuildUnlabelledMenu(k, cm, Obj, run(kItems_menu_Print_Offline));
}
Menu MenuAttrs_menu_topPrintMenu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_menu_topPrintMenu, kItems_menu_topPrintMenu);
}
Menu MenuAttrs_Print_menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Print_menu, kItems_Print_menu);
}
Menu MenuAttrs_menu_Header(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_menu_Header, kItems_menu_Header);
}
Menu MenuAttrs___QRV__connection_menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel___QRV__connection_menu, kItems___QRV__connection_menu);
}
Menu MenuAttrs_menuObserveTrend(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_menuObserveTrend, kItems_menuObserveTrend);
}
Menu MenuAttrs_menu_selectDTMvisibility(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_menu_selectDTMvisibility, kItems_menu_selectDTMvisibility);
}

}  // namespace menus
