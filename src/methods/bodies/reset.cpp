// The reset methods: the reset code entered in ResetInputValue_LOCAL, written to
// the device when it is one the device accepts in its current lock state, and the
// reset of the configuration-changed flag.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "methods/bodies/bodies.h"
#include "methods/bodies/command_status.h"
#include "methods/bodies/steps.h"
#include "rules/access_codes.h"

namespace methods {
namespace {

// ---------------------------------------------------------------- texts
constexpr std::string_view kWrongResetCode =
    "|en|Wrong Reset Code !"
    "|de|Reset Code ist ungültig !"
    "|fr|Code Reset non accessible !"
    "|it|Errato codice reset!"
    "|es|Código de reset incorrecto"
    "|nl|Foute reset code!";
constexpr std::string_view kResetInProgress =
    "|en|Reset in progress !\r\n\r\n - please wait -"
    "|de|Reset wird durchgeführt !\r\n\r\n - Bitte warten -"
    "|fr|La remise à zéro est activée !\r\n\r\n - Attendez s'il vous plaît -"
    "|it|Reset in progress !\r\n\r\n - please wait -"
    "|es|Reajuste en marcha !\r\n\r\n - por favor espera -"
    "|nl|Het terugstellen in uitvoering vooruitgang !\r\n\r\n - gelieve te wachten -";

// ---------------------------------------------------------------- reset codes
// Accepted in every lock state.
constexpr std::int32_t kAlwaysAccepted[] = {62, 333, 8051, 2027, 2931};
// Accepted when the device's data memory is present.
constexpr std::int32_t kDataMemoryReset = 8888;
// Accepted under the service code.
constexpr std::int32_t kServiceResetA = 634;
constexpr std::int32_t kServiceResetB = 780;
// Accepted under unlock code 3.
constexpr std::int32_t kUnlockCode3Reset = 4251;

// The device parameter that takes the reset code (ResetInputValue).
constexpr std::int32_t kResetParameter = 157;
// Bit of the device status: the device was reset, ran a self test or was powered up again.
constexpr std::int32_t kDeviceResetBit = 0x20;

// HART commands.
constexpr std::int32_t kReadUniqueIdentifier = 0;
constexpr std::int32_t kReadPv = 1;
constexpr std::int32_t kReadAdditionalStatus = 48;
constexpr std::int32_t kReadVariableAssignments = 50;
constexpr std::int32_t kResetConfigurationChanged = 38;

// Whether the entered code is one the device accepts now. The tests run in this
// order up to the first that holds; each reads the lock variables it names
// whatever the code is.
bool ResetAllowed(Run& r, std::int32_t code) {
    if (std::ranges::find(kAlwaysAccepted, code) != std::ranges::end(kAlwaysAccepted)) return true;

    const bool dataMemory = r.IntValue("RecallixAvailable") == 1;
    if (code == kDataMemoryReset && dataMemory) return true;

    const bool serviceA = r.IntValue("SWLock") == rules::ServiceCode();
    const bool serviceB = r.IntValue("SWLock") == rules::ServiceCode();
    if ((code == kServiceResetA && serviceA) || (code == kServiceResetB && serviceB)) return true;

    const bool unlock3 = r.IntValue("SWLock") == rules::UnlockCode3();
    return code == kUnlockCode3Reset && unlock3;
}

// An error answer of `command`: the response text, the last-error notice for
// `seconds`, then the method aborts.
void AbortOnErrorResponse(Run& r, std::int32_t command, const CharArray& status, const CharArray& buffer,
                          std::int32_t seconds) {
    r.DisplayResponseStatus(command, ResponseCode(status));
    LastErrorNotice(r, buffer, seconds);
    r.ProcessAbort();
}

// Sends `command` again while `waiting` holds for its answer. A device that keeps
// waiting for kMaxDevicePasses passes gets the last-error notice and the method
// aborts and ends.
template <class Waiting>
void PollDevice(Run& r, std::int32_t command, const CharArray& status, const CharArray& buffer, Waiting waiting) {
    for (int pass = 1;; ++pass) {
        r.Send(command, status);
        if (!waiting()) return;
        if (pass == kMaxDevicePasses) {
            LastErrorNotice(r, buffer, 2);
            r.ProcessAbort();
            r.end();
        }
    }
}

// Reads parameter `index` back into `variable` and assigns the variable its own
// current value again.
void ReadBack(Run& r, std::int32_t index, const std::string& variable) {
    ReadParameter(r, index);
    r.AssignInt(variable, r.IntValue(variable));
}

}  // namespace

QRV_BODY(write_ResetInputValue) {
    auto cDisp_string1 = r.Chars("cDisp_string1", 60);
    auto cStatus = r.Chars("cStatus", host::StatusByte::kLength);
    [[maybe_unused]] auto& iSlen1 = r.Long("iSlen1");
    auto& iResetAllowed = r.Long("iResetAllowed");
    auto& ResetInputValue = r.Long("ResetInputValue");
    r.start();

    r.SetDeviceStatus(0xFF, Ignore);
    r.SetNoDevice(Ignore);
    r.SetAllRespCode(Ignore);
    r.SetCommStatus(0x7F, Ignore);

    // Check: a refused code only gives a message and stays in the entry field.
    ResetInputValue = r.IntValue("ResetInputValue_LOCAL");
    iResetAllowed = ResetAllowed(r, ResetInputValue) ? 1 : 0;
    if (iResetAllowed != 1) {
        r.Acknowledge(kWrongResetCode, kNoIds);
        r.end();
    }

    // Reset: write the code, wait, then poll until the device has restarted and
    // answers without a communication error.
    r.VAssign("ResetInputValue", "ResetInputValue_LOCAL");
    r.IAssign(kParameterIndex, kResetParameter);
    r.Send(kWriteParameter, cStatus);
    if (ResponseCode(cStatus) != 0) AbortOnErrorResponse(r, kWriteParameter, cStatus, cDisp_string1, 5);
    r.Delay(20, kResetInProgress, kNoIds);
    PollDevice(r, kReadUniqueIdentifier, cStatus, cDisp_string1,
               [&] { return (DeviceStatus(cStatus) & kDeviceResetBit) != 0; });
    PollDevice(r, kReadPv, cStatus, cDisp_string1, [&] { return CommStatus(cStatus) != 0; });

    // Refresh: clear the entry field, then read back what a reset may have changed.
    r.IAssign("ResetInputValue_LOCAL", 0);
    r.SaveValues();
    r.Send(kReadAdditionalStatus, cStatus);
    if (ResponseCode(cStatus) != 0) AbortOnErrorResponse(r, kReadAdditionalStatus, cStatus, cDisp_string1, 2);
    ReadBack(r, 142, "OperatingMode");
    r.SendCommand(kReadVariableAssignments);
    ReadBack(r, 15, "DisplayMainlineFormat");
    ReadBack(r, 255, "SilLockStatus");
    ReadBack(r, 156, "SWLock");
    ReadBack(r, 159, "SwitchStatus");
}

QRV_BODY(__QRV__ResetCCFMethod) {
    auto status = r.Chars("status", host::StatusByte::kLength);
    r.start();
    IgnoreResponsesPolicy(r);
    r.Send(kResetConfigurationChanged, status);
    if (ResponseCode(status) != 0) r.DisplayResponseStatus(kResetConfigurationChanged, ResponseCode(status));
}

namespace {
constexpr BodyEntry kResetBodies[] = {
    QRV_BODY_ENTRY(write_ResetInputValue),
    QRV_BODY_ENTRY(__QRV__ResetCCFMethod),
};
}  // namespace

std::span<const BodyEntry> resetBodies() { return kResetBodies; }

}  // namespace methods
