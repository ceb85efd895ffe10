// The device-access actions: small bodies that keep one device parameter in step
// between the host and the device. Each one obtains its context, sets the
// ignore-all status policy, tests its guard and, when the guard holds, makes its
// transfers in order (a read by command 174 or a write by command 175 of one
// parameter index, or command 50). The three update bodies set no policy: they
// refresh a _DIAG copy through command 174 transaction 5 when the value of the
// variable whose action runs differs from it.
#include <cstdint>
#include <initializer_list>

#include "methods/bodies/bodies.h"
#include "methods/bodies/steps.h"

namespace methods {
namespace {

// ---------------------------------------------------------------- guards
using Guard = bool (*)(Run&);

// No download running and level mode; both tests are read.
bool NoDownloadLevelMode(Run& r) {
    const bool noDownload = NoDownload(r);
    const bool levelMode = r.IntValue("OperatingMode") == 1;
    return noDownload && levelMode;
}

// The tank-content unit guard: level mode with no download; then configuration
// type 0; then level type 1 or 2 (both read).
bool TankUnitGuard(Run& r) {
    if (!NoDownloadLevelMode(r)) return false;
    if (r.IntValue("ConfigurationType") != 0) return false;
    const bool type1 = r.IntValue("LevelType") == 1;
    const bool type2 = r.IntValue("LevelType") == 2;
    return type1 || type2;
}

// The easy-unit guard: level mode with no download; then configuration type 1
// or 2 (both read).
bool EasyUnitGuard(Run& r) {
    if (!NoDownloadLevelMode(r)) return false;
    const bool type1 = r.IntValue("ConfigurationType") == 1;
    const bool type2 = r.IntValue("ConfigurationType") == 2;
    return type1 || type2;
}

// ---------------------------------------------------------------- transfers
// One transfer: a step and its parameter index (or command number).
struct Transfer {
    void (*step)(Run&, std::int32_t);
    std::int32_t number;
};

void SendOnly(Run& r, std::int32_t command) { r.SendCommand(command); }

constexpr Transfer Read(std::int32_t index) { return {&ReadParameter, index}; }
constexpr Transfer Write(std::int32_t index) { return {&WriteParameter, index}; }
constexpr Transfer Command(std::int32_t command) { return {&SendOnly, command}; }

// The template of every device-access action but the update bodies.
void DeviceAccess(Run& r, Guard guard, std::initializer_list<Transfer> transfers) {
    r.start();
    DeviceAccessPolicy(r);
    if (!guard(r)) return;  // nothing sent
    for (const Transfer& t : transfers) t.step(r, t.number);
}

// The update template: the change guard on `diagVariable`, then the _DIAG read of
// parameter `index` (command 174 transaction 5, which reads into the variable
// that variable_array_val_dynamic names at that index).
constexpr const char* kDynamicIndex = "variable_array_index_dynamic";
constexpr std::int32_t kDiagReadTransaction = 5;

void DiagUpdate(Run& r, const char* diagVariable, std::int32_t index) {
    auto& iValue = r.Long("iValue");
    auto& iDiagValue = r.Long("iDiagValue");
    r.start();
    iValue = r.IGetVal();
    iDiagValue = r.IVarValue(diagVariable);
    if (iValue == iDiagValue) return;  // nothing sent
    r.IAssign(kDynamicIndex, index);
    r.SendCommandTrans(kReadParameter, kDiagReadTransaction);
}

// ---------------------------------------------------------------- the members
// online guard
QRV_BODY(read_ActivePressure1Damping) { DeviceAccess(r, OnlineNoDownload, {Read(71)}); }
QRV_BODY(read_SilLockStatus) { DeviceAccess(r, OnlineNoDownload, {Read(255)}); }
QRV_BODY(read_SwitchStatus) { DeviceAccess(r, OnlineNoDownload, {Read(159)}); }
QRV_BODY(read_LinearisationTableXValue) { DeviceAccess(r, OnlineNoDownload, {Read(90)}); }
QRV_BODY(read_LinearisationTableYBuffer) { DeviceAccess(r, OnlineNoDownload, {Read(121)}); }
QRV_BODY(read_ValidateLinearisationTable) { DeviceAccess(r, OnlineNoDownload, {Read(223)}); }
// download guard
QRV_BODY(read_LinearisationTableYValue) { DeviceAccess(r, NoDownload, {Read(91)}); }
QRV_BODY(read_LinearisationTableXBuffer) { DeviceAccess(r, NoDownload, {Read(119)}); }
QRV_BODY(read_LinearisationTableIndex) { DeviceAccess(r, NoDownload, {Read(89)}); }
QRV_BODY(read_DisplayMainlineFormat) { DeviceAccess(r, NoDownload, {Read(15)}); }
QRV_BODY(read_FlowUnit) { DeviceAccess(r, NoDownload, {Read(10002)}); }
QRV_BODY(read_Totalizer1Unit) { DeviceAccess(r, NoDownload, {Read(10005)}); }
QRV_BODY(read_Totalizer2Unit) { DeviceAccess(r, NoDownload, {Read(10006)}); }
QRV_BODY(read_LevelUnit) { DeviceAccess(r, NoDownload, {Read(10012)}); }
QRV_BODY(read_ChooseErrorOrWarning) { DeviceAccess(r, NoDownload, {Read(171)}); }
QRV_BODY(read_SimulationMode) { DeviceAccess(r, NoDownload, {Read(150)}); }
QRV_BODY(read_SilLock) { DeviceAccess(r, NoDownload, {Read(239)}); }
QRV_BODY(read_SwitchStatus2) { DeviceAccess(r, NoDownload, {Read(1041)}); }
QRV_BODY(read_command50) { DeviceAccess(r, NoDownload, {Command(50)}); }
QRV_BODY(write_AutomaticMainlineFormat) { DeviceAccess(r, NoDownload, {Write(217)}); }
QRV_BODY(write_FlowType) { DeviceAccess(r, NoDownload, {Write(194)}); }
// change guard, _DIAG read
QRV_BODY(update_SwitchStatus_DIAG) { DiagUpdate(r, "SwitchStatus_DIAG", 159); }
QRV_BODY(update_SilLockStatus_DIAG) { DiagUpdate(r, "SilLockStatus_DIAG", 255); }
QRV_BODY(update_SilModeAllowed_DIAG) { DiagUpdate(r, "SilModeAllowed_DIAG", 261); }
// unit guards
QRV_BODY(read_TankContentUnit) { DeviceAccess(r, TankUnitGuard, {Read(10013)}); }
QRV_BODY(read_OutUnitEasy) { DeviceAccess(r, EasyUnitGuard, {Write(10012), Read(279)}); }

constexpr BodyEntry kBodies[] = {
    QRV_BODY_ENTRY(read_ActivePressure1Damping),
    QRV_BODY_ENTRY(read_SilLockStatus),
    QRV_BODY_ENTRY(read_SwitchStatus),
    QRV_BODY_ENTRY(read_LinearisationTableXValue),
    QRV_BODY_ENTRY(read_LinearisationTableYBuffer),
    QRV_BODY_ENTRY(read_ValidateLinearisationTable),
    QRV_BODY_ENTRY(read_LinearisationTableYValue),
    QRV_BODY_ENTRY(read_LinearisationTableXBuffer),
    QRV_BODY_ENTRY(read_LinearisationTableIndex),
    QRV_BODY_ENTRY(read_DisplayMainlineFormat),
    QRV_BODY_ENTRY(read_FlowUnit),
    QRV_BODY_ENTRY(read_Totalizer1Unit),
    QRV_BODY_ENTRY(read_Totalizer2Unit),
    QRV_BODY_ENTRY(read_LevelUnit),
    QRV_BODY_ENTRY(read_ChooseErrorOrWarning),
    QRV_BODY_ENTRY(read_SimulationMode),
    QRV_BODY_ENTRY(read_SilLock),
    QRV_BODY_ENTRY(read_SwitchStatus2),
    QRV_BODY_ENTRY(read_command50),
    QRV_BODY_ENTRY(write_AutomaticMainlineFormat),
    QRV_BODY_ENTRY(write_FlowType),
    QRV_BODY_ENTRY(update_SwitchStatus_DIAG),
    QRV_BODY_ENTRY(update_SilLockStatus_DIAG),
    QRV_BODY_ENTRY(update_SilModeAllowed_DIAG),
    QRV_BODY_ENTRY(read_TankContentUnit),
    QRV_BODY_ENTRY(read_OutUnitEasy),
};

}  // namespace

std::span<const BodyEntry> deviceAccessBodies() { return kBodies; }

}  // namespace methods
