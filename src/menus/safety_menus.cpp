// The safety locking pages: the safety confirmation page, which follows the SIL
// locking sequence step by step (start password, then the safety parameters in
// pairs of device value and confirmation, then the lock and the confirmation
// password), its offline twin, and the unlocking menu.
#include "menus/procedures.h"
#include "menus/shared_runs.h"

namespace menus {
namespace {

constexpr std::string_view kLabel_menu_Lock = "|en|UN-/LOCKING|de|ENT/VERRIEGELUNG|fr|VER/DEVEROUIL.|it|BLOCCO/SBLOCCO";
constexpr Step kItems_menu_Lock[] = {V("SWLock")};

constexpr std::string_view kLabel_varSilMode_Menu =
    "|en|SAFETY CONFIRM.|de|SICH.BESTÄTIGUNG|fr|CONFIRM.SURETE|it|CONFERMA SICUR.";

constexpr Step kSilLockState[] = {V("SilLockStatus"), V("SilLock", RO)};
constexpr Step kItems_varSilMode_Menu_OFFLINE[] = {If(AllParameters, run(kSilLockState))};

// Pairs of a device value (read-only) and its confirmation variable.
constexpr Step kPressureConfirmation[] = {
    V("SilDigitsTestString", RO),     V("SilDigitsTestAck"),
    V("SilCurrentOutputResumed", RO), V("SilCurrentOutput"),
    V("AcknowledgeAlarmMode", RO),    V("SilAcknowledgeAlarmMode"),
    V("Pressure1InstallOffset", RO),  V("SilPressure1InstallOffset"),
    V("OperatingMode", RO),           V("SilOperatingMode"),
    V("PressureLowerRangeValue", RO), V("SilLowerRangeValue"),
    V("PressureUpperRangeValue", RO), V("SilUpperRangeValue"),
    V("ActivePressure1Damping", RO),  V("SilPressure1Damping"),
};
constexpr Step kLevelConfirmation[] = {
    V("SilDigitsTestString", RO),     V("SilDigitsTestAck"),
    V("SilCurrentOutputResumed", RO), V("SilCurrentOutput"),
    V("AcknowledgeAlarmMode", RO),    V("SilAcknowledgeAlarmMode"),
    V("Pressure1InstallOffset", RO),  V("SilPressure1InstallOffset"),
    V("OperatingMode", RO),           V("SilOperatingMode"),
    V("LowLevelPressureEasy", RO),    V("SilLowLevelPressureEasy"),
    V("LowLevelEasy", RO),            V("SilLowLevelEasy"),
    V("HighLevelPressureEasy", RO),   V("SilHighLevelPressureEasy"),
    V("HighLevelEasy", RO),           V("SilHighLevelEasy"),
    V("MinOutCurrentEasy", RO),       V("SilLowerRangeValueEasy"),
    V("MaxOutCurrentEasy", RO),       V("SilUpperRangeValueEasy"),
    V("ActivePressure1Damping", RO),  V("SilPressure1Damping"),
};

// The start password entry, once the measuring setup allows it: a pressure unit
// in pressure mode, the flow unit of the flow type in flow mode, equal densities
// in the easy level configuration by pressure. At most one of the tests holds.
constexpr Step kStartPassword[] = {V("SilPasswordStart_LOCAL")};
constexpr Step kFlowStartPassword[] = {
    If(MassFlowStartPassword, run(kStartPassword)),
    If(StandardFlowStartPassword, run(kStartPassword)),
    If(NormFlowStartPassword, run(kStartPassword)),
    If(VolumeFlowStartPassword, run(kStartPassword)),
};
constexpr Step kStartPasswordByMode[] = {
    If(PressureStartPassword, run(kStartPassword)),
    If(FlowStartPassword, run(kFlowStartPassword)),
    If(LevelStartPassword, run(kStartPassword)),
};

constexpr Step kSilLockLocal[] = {V("SilLock_local")};

constexpr Step kItems_varSilMode_Menu[] = {
    V("SilLockStatus"),
    If(PressureSilConfirmation, run(kPressureConfirmation)),
    If(LevelSilConfirmation, run(kLevelConfirmation)),
    If(SilStartPasswordAllowed, run(kStartPasswordByMode)),
    If(SilLockLocalOffered, run(kSilLockLocal)),
    V("SilPasswordEnd_LOCAL"),
};

}  // namespace

Menu MenuAttrs_menu_Lock(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_menu_Lock, kItems_menu_Lock);
}
Menu MenuAttrs_varSilMode_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varSilMode_Menu, kItems_varSilMode_Menu);
}
Menu MenuAttrs_varSilMode_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varSilMode_Menu, kItems_varSilMode_Menu_OFFLINE);
}

}  // namespace menus
