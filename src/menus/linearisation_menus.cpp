// The linearisation page of the settings menus, online and offline, and the menu
// of the host's table editor.
#include "menus/procedures.h"
#include "menus/shared_runs.h"

namespace menus {
namespace {

constexpr std::string_view kLabel_Sub_pardLinearisation =
    "|en|LINEARIZATION|de|LINEARISIERUNG|fr|LINEARISATION|it|LINEARIZZAZIONE";
constexpr Step kItems_Sub_pardLinearisation[] = {
    V("TankContentMin"),
    V("TankContentMax"),
    V("LinearizationTableSelection"),
    V("LinearisationTableMode"),
    V("LinearizationTablePreEdit"),
    V("LinearisationTableIndex"),
    V("LinearisationTableXValue"),
    V("ReadOnlyLinearisationTableXValue"),
    V("LinearisationTableYValue"),
    V("LinearisationTableXBuffer"),
    V("LinearisationTableYBuffer"),
    V("LevelTankDescription"),
    V("ValidateLinearisationTable"),
};
// Offline, the table itself cannot be edited; the tank content range, the
// read-only X value and the tank description keep no flag.
constexpr Step kItems_Sub_pardLinearisation_OFFLINE[] = {
    V("TankContentMin"),
    V("TankContentMax"),
    V("LinearizationTableSelection", RO),
    V("LinearisationTableMode", RO),
    V("LinearizationTablePreEdit", RO),
    V("LinearisationTableIndex", RO),
    V("LinearisationTableXValue", RO),
    V("ReadOnlyLinearisationTableXValue"),
    V("LinearisationTableYValue", RO),
    V("LinearisationTableXBuffer", RO),
    V("LinearisationTableYBuffer", RO),
    V("LevelTankDescription"),
    V("ValidateLinearisationTable", RO),
};

// The editor's menu is labelled with the name of the collection that leads to it.
constexpr std::string_view kLabel_LinMenu_00_00 = "LinMenu_00";

}  // namespace

Menu MenuAttrs_Sub_pardLinearisation(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardLinearisation, kItems_Sub_pardLinearisation);
}
Menu MenuAttrs_Sub_pardLinearisation_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardLinearisation, kItems_Sub_pardLinearisation_OFFLINE);
}
Menu MenuAttrs_LinMenu_00_00(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_LinMenu_00_00, kTableEditorItems);
}

}  // namespace menus
