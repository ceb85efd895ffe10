/*
 * Shared step groups: status policies set on a Run, single-parameter reads and writes through the
 * parameter index variable, and guards that test host flags before device access.
 */
#include "methods/bodies/steps.h"

namespace methods {

void DeviceAccessPolicy(Run& r) {
    r.SetAllRespCode(Ignore);
    r.SetDeviceStatus(0xFF, Ignore);
    r.SetXmtrAllRespCode(Ignore);
    r.SetXmtrDeviceStatus(0xFF, Ignore);
}

void CommAbortPolicy(Run& r) {
    r.SetCommStatus(0x7F, Abort);
    r.SetNoDevice(Abort);
    r.SetAllRespCode(Ignore);
    r.SetDeviceStatus(0xFF, Ignore);
}

void ReadParameter(Run& r, std::int32_t index) {
    // Unlike ReadIndex in the transfer hooks, no SaveValues commits the index before the command
    // is sent.
    r.IAssign(kParameterIndex, index);
    r.SendCommand(kReadParameter);
}

void WriteParameter(Run& r, std::int32_t index) {
    r.IAssign(kParameterIndex, index);
    r.SendCommand(kWriteParameter);
}

bool NoDownload(Run& r) { return r.IVarValue("isDownloadActive") == 0; }

bool OnlineNoDownload(Run& r) { return r.IVarValue("isOnlineLocal") > 0 && NoDownload(r); }

}  // namespace methods
