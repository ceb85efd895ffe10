/*
 * Reads single bytes of a status array that Send filled, sets the ignore-everything status policy,
 * and shows the last-error notice for the standard and reset methods.
 */
#include "methods/bodies/command_status.h"

#include <string>

namespace methods {

std::int32_t ResponseCode(const CharArray& status) { return status->Item(host::StatusByte::ResponseCode); }
std::int32_t CommStatus(const CharArray& status) { return status->Item(host::StatusByte::CommStatus); }
std::int32_t DeviceStatus(const CharArray& status) { return status->Item(host::StatusByte::DeviceStatus); }

void IgnoreResponsesPolicy(Run& r) {
    r.SetAllRespCode(Ignore);
    r.SetXmtrAllRespCode(Ignore);
    r.SetDeviceStatus(0xFF, Ignore);
    r.SetXmtrDeviceStatus(0xFF, Ignore);
}

void LastErrorNotice(Run& r, const CharArray& buffer, std::int32_t seconds) {
    r.LanguageText(buffer, kLastErrorText);
    // The caller's buffer is overwritten with the notice text before Delay shows it.
    r.Delay(seconds, buffer, kNoIds);
}

}  // namespace methods
