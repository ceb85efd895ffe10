#pragma once
// Steps around a command's status that the HART standard methods and the reset
// methods share: the status bytes that Send fills, their common status policy, the
// "last error" notice, and the bound on the loops that wait for the device.
#include <cstdint>
#include <string_view>

#include "methods/run.h"

namespace methods {

// The notice shown before a method gives up after an error of the device.
inline constexpr std::string_view kLastErrorText =
    "Aborting method due to last error|fr|Abandon dû à la dernière erreur|de|Abbruch Vorgang wg. letzt. "
    "Fehler|kt|era-niyori tyuusisimasita";

// A loop that repeats a command until the device answers as wanted gives up after
// this many passes, so that a device that never does cannot hang the host.
inline constexpr int kMaxDevicePasses = 20;

// One byte of a status array that Send filled (one IDDLocalCharArray.Item call).
std::int32_t ResponseCode(const CharArray& status);
std::int32_t CommStatus(const CharArray& status);
std::int32_t DeviceStatus(const CharArray& status);

// Every response code and every status bit ignored, in this order: SetAllRespCode,
// SetXmtrAllRespCode, SetDeviceStatus (0xFF), SetXmtrDeviceStatus (0xFF).
void IgnoreResponsesPolicy(Run& r);

// The last-error notice: buffer := GetLanguageText(kLastErrorText); Delay(seconds,
// buffer, no Ids).
void LastErrorNotice(Run& r, const CharArray& buffer, std::int32_t seconds);

}  // namespace methods
