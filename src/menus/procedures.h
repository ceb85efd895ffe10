/*
 * Declares one menu procedure for each entry of the QRV_MENUS list, so that every prototype comes
 * from that single list. QRV_MENUS is an X-macro: it applies whatever macro is passed as X to each
 * menu name in turn, and QRV_DECLARE_MENU is the one applied here. Each name in the list needs a
 * matching MenuAttrs_ definition in namespace menus. Adding a menu therefore means adding both its
 * list entry and its procedure.
 */
#pragma once
// The menu procedures, one per menu, in declaration order. Each fills the
// registered menu object Obj anew from its menu's data and answers it.
#include "menus/building.h"

// Every menu, in declaration order (the order of registration and dispatch).
#define QRV_MENUS(X) \
    X(root_menu) \
    X(offline_root_menu) \
    X(hot_key) \
    X(varOperatingMode) \
    X(QuickSetup_Menu) \
    X(Operating_Menu) \
    X(varSettings_Menu) \
    X(Sub_pardPositionAdjustment) \
    X(Sub_pardBasicSetup) \
    X(Sub_pardExtendedSetup) \
    X(Sub_pardLinearisation) \
    X(Sub_pardTotalizerSetup) \
    X(varSilMode_Menu) \
    X(varDisplay_Menu) \
    X(varOutput_Menu) \
    X(varTransmitterInfo_Menu) \
    X(Sub_pardHartData) \
    X(Sub_pardTransmitterData) \
    X(Sub_pardProcessConnection) \
    X(Sub_pardSensorData) \
    X(varProcessInfo_Menu) \
    X(Sub_pardProcessValues) \
    X(Sub_pardPeakHold) \
    X(varOperation_Menu) \
    X(varDiagnostics_Menu) \
    X(Sub_pardSimulation) \
    X(Sub_pardMessages) \
    X(Sub_pardUserLimits) \
    X(varService_Menu) \
    X(Sub_pardSystem1) \
    X(Sub_pardSystem2) \
    X(Sub_pardSensorTrim) \
    X(varOperatingMode_OFFLINE) \
    X(QuickSetup_Menu_OFFLINE) \
    X(Operating_Menu_OFFLINE) \
    X(varSettings_Menu_OFFLINE) \
    X(Sub_pardPositionAdjustment_OFFLINE) \
    X(Sub_pardBasicSetup_OFFLINE) \
    X(Sub_pardExtendedSetup_OFFLINE) \
    X(Sub_pardLinearisation_OFFLINE) \
    X(Sub_pardTotalizerSetup_OFFLINE) \
    X(varSilMode_Menu_OFFLINE) \
    X(varDisplay_Menu_OFFLINE) \
    X(varOutput_Menu_OFFLINE) \
    X(varTransmitterInfo_Menu_OFFLINE) \
    X(Sub_pardHartData_OFFLINE) \
    X(Sub_pardTransmitterData_OFFLINE) \
    X(Sub_pardProcessConnection_OFFLINE) \
    X(Sub_pardSensorData_OFFLINE) \
    X(varProcessInfo_Menu_OFFLINE) \
    X(Sub_pardProcessValues_OFFLINE) \
    X(Sub_pardPeakHold_OFFLINE) \
    X(varOperation_Menu_OFFLINE) \
    X(varDiagnostics_Menu_OFFLINE) \
    X(Sub_pardSimulation_OFFLINE) \
    X(Sub_pardMessages_OFFLINE) \
    X(Sub_pardUserLimits_OFFLINE) \
    X(varService_Menu_OFFLINE) \
    X(Sub_pardSystem1_OFFLINE) \
    X(Sub_pardSystem2_OFFLINE) \
    X(Sub_pardSensorTrim_OFFLINE) \
    X(upload_variables) \
    X(menu_Reset) \
    X(menu_Lock) \
    X(menu_Simulation) \
    X(menuObserveTrend) \
    X(device_data) \
    X(__QRV__connection_menu) \
    X(menu_Diagnosis) \
    X(menu_Header) \
    X(menu_Print_Online) \
    X(menu_Print_Offline) \
    X(menu_topPrintMenu) \
    X(menu_selectDTMvisibility) \
    X(LinMenu_00_00) \
    X(Print_menu) \
    X(DTM_DIAGNOSIS_MENU) \
    X(MeasuringMode_Menu) \
    X(MeasuringMode_Menu_OFFLINE) \
    X(NE107_Diagnosis_DTM_MENU) \
    X(NE107_Diagnosis_DTM_MENU_OFFLINE)

namespace menus {

// Token pasting turns each entry into a prototype: X(hot_key) becomes Menu
// MenuAttrs_hot_key(Kernel Kernel, Model ComponentModel, Menu& Obj);. The parameter names here
// differ from the k and cm used in the definitions, which C++ allows because only the types must
// agree.
#define QRV_DECLARE_MENU(item) Menu MenuAttrs_##item(Kernel Kernel, Model ComponentModel, Menu& Obj);
// The macro is undefined right after this expansion, so the name QRV_DECLARE_MENU stays free for
// other X macros passed to QRV_MENUS.
QRV_MENUS(QRV_DECLARE_MENU)
#undef QRV_DECLARE_MENU

}  // namespace menus
