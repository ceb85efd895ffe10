// The SIL methods: they carry the SIL locking sequence to and from the device
// (the start and end codes, the lock command, the confirmations) and tell the
// operator when the configuration does not allow SIL locking. Device parameters
// are read and written by index through commands 174 and 175; the end code goes
// by command 175 transaction 2, which carries it without an index.
#include <cstdint>
#include <span>

#include "methods/bodies/bodies.h"
#include "methods/bodies/steps.h"
#include "rules/access_codes.h"

namespace methods {
namespace {

// The prompt of method_SilModeAllowed, handed over whole.
constexpr const char* kSilModeNotAllowed =
    "|en|Config.invalid for Safety Lock Reset 2931 needed !"
    "|de|Konf.ungültig für Sich.Verriegel. Reset 2931 notwendig !"
    "|fr|Config.invalide pour verrou de sureté Reset 2931 nécessaire !"
    "|it|Config. Blocco Sicur. non val. Serve reset 2931 !";

// Transaction 1 of commands 174 and 175 (by index); transaction 2 of command 175
// carries the end code.
constexpr std::int32_t kByIndex = 1;
constexpr std::int32_t kEndCodeTransaction = 2;

constexpr std::int32_t kSilLockIndex = 239;
constexpr std::int32_t kSilPasswordStartIndex = 240;

// SilLock and SilLock_local: 0 Lock, 1 Unlock. SilLockStatus: 0 Unlocked, 1 Locked.
constexpr std::int32_t kLock = 0;
constexpr std::int32_t kUnlock = 1;
constexpr std::int32_t kUnlocked = 0;
constexpr std::int32_t kLocked = 1;

// Operating modes: 0 Pressure, 1 Level, 2 flow.
constexpr std::int32_t kPressureMode = 0;
constexpr std::int32_t kLevelMode = 1;
constexpr std::int32_t kFlowMode = 2;
// ConfigurationType 1: Level Easy Pressure.
constexpr std::int32_t kLevelEasyPressure = 1;

// A confirmation variable and the device parameter index that holds it.
struct Confirmation {
    const char* variable;
    std::int32_t index;
};

constexpr Confirmation kThresholdConfirmation{"SilCreepFlowSuppressOffThreshold", 249};
constexpr Confirmation kLowerRangeConfirmation{"SilLowerRangeValue", 250};
constexpr Confirmation kUpperRangeConfirmation{"SilUpperRangeValue", 251};

// The confirmations that a Lock command clears, by group, in clearing order.
constexpr Confirmation kCommonConfirmations[] = {
    {"SilDigitsTestAck", 242},          {"SilCurrentOutput", 260}, {"SilAcknowledgeAlarmMode", 243},
    {"SilPressure1InstallOffset", 245}, {"SilOperatingMode", 244},
};
constexpr Confirmation kPressureModeConfirmations[] = {kLowerRangeConfirmation, kUpperRangeConfirmation};
constexpr Confirmation kLevelModeConfirmations[] = {
    {"SilLowLevelEasy", 283},
    {"SilHighLevelEasy", 281},
    {"SilLowerRangeValueEasy", 286},
    {"SilUpperRangeValueEasy", 287},
};
constexpr Confirmation kEasyPressureConfirmations[] = {
    {"SilLowLevelPressureEasy", 284},
    {"SilHighLevelPressureEasy", 282},
};
constexpr Confirmation kDampingConfirmations[] = {{"SilPressure1Damping", 253}};

// Sets a confirmation to Valid on the device: the index first, then the value.
void ConfirmValid(Run& r, const Confirmation& c) {
    r.IAssign(kParameterIndex, c.index);
    r.IAssign(c.variable, 1);
    r.SendCommand(kWriteParameter);
}

// Clears confirmations to Invalid on the device, in order: the value first, then
// the write of its index. Nothing is committed.
void ClearConfirmations(Run& r, std::span<const Confirmation> list) {
    for (const Confirmation& c : list) {
        r.AssignInt(c.variable, 0);
        WriteParameter(r, c.index);
    }
}

// Reads parameter `index` from the device by command 174 transaction 1.
void ReadParameterByIndex(Run& r, std::int32_t index) {
    r.IAssign(kParameterIndex, index);
    r.SendCommandTrans(kReadParameter, kByIndex);
}

// Commits the values set so far and writes parameter `index` to the device by
// command 175 transaction 1.
void CommitAndWrite(Run& r, std::int32_t index) {
    r.IAssign(kParameterIndex, index);
    r.SaveValues();
    r.SendCommandTrans(kWriteParameter, kByIndex);
}

// Carries the lock command `command` to the device (parameter 239).
void WriteLockCommand(Run& r, std::int32_t command) {
    r.IAssign("SilLock", command);
    CommitAndWrite(r, kSilLockIndex);
}

// ---------------------------------------------------------------- the bodies
QRV_BODY(write_SilPasswordStart) {
    r.start();
    DeviceAccessPolicy(r);
    // In level mode with Level Easy Pressure no start code reaches the device while
    // the two densities differ.
    if (r.IVarValue("OperatingMode") == kLevelMode) {
        if (r.IVarValue("ConfigurationType") == kLevelEasyPressure) {
            const double adjust = r.FVarValue("VirtualLevelAdjustDensity");
            const double measurement = r.FVarValue("LevelMeasurementDensityEasy");
            if (measurement != adjust) r.IAssign("SilPasswordStart_LOCAL", 0);
        }
    }
    r.AssignInt("is_SilPasswordStart", r.IntValue("SilPasswordStart_LOCAL"));
    r.IAssign(kParameterIndex, kSilPasswordStartIndex);
    r.VAssign("SilPasswordStart", "SilPasswordStart_LOCAL");
    r.SaveValues();
    r.SendCommandTrans(kWriteParameter, kByIndex);
    r.LAssign("SilPasswordStart_LOCAL", 0);
    r.SaveValues();
}

QRV_BODY(write_SilPasswordEnd) {
    r.start();
    DeviceAccessPolicy(r);
    // In flow mode the confirmations that the end condition does not require are
    // set to Valid first.
    if (r.IVarValue("OperatingMode") == kFlowMode) {
        if (r.IVarValue("CreepFlowSuppressionEnable") != 1) ConfirmValid(r, kThresholdConfirmation);
        if (r.IVarValue("FlowMode") != 1) {
            ConfirmValid(r, kLowerRangeConfirmation);
            ConfirmValid(r, kUpperRangeConfirmation);
        }
    }
    r.VAssign("SilPasswordEnd", "SilPasswordEnd_LOCAL");
    r.SendCommandTrans(kWriteParameter, kEndCodeTransaction);
    r.LAssign("SilPasswordEnd_LOCAL", 0);
    r.SaveValues();
}

QRV_BODY(post_write_SilLock) {
    r.start();
    if (r.LVarValue("SilLockStatus") == kUnlocked) {
        r.IAssign(kParameterIndex, kSilPasswordStartIndex);
        r.IAssign("SilPasswordStart", 0);
        r.SaveValues();
        r.SendCommand(kWriteParameter);
    }
    if (r.LVarValue("SilLock") == kLock) {
        ClearConfirmations(r, kCommonConfirmations);
        if (r.LVarValue("OperatingMode") == kPressureMode) {
            ClearConfirmations(r, kPressureModeConfirmations);
        } else if (r.LVarValue("OperatingMode") == kLevelMode) {
            ClearConfirmations(r, kLevelModeConfirmations);
            if (r.LVarValue("ConfigurationType") == kLevelEasyPressure)
                ClearConfirmations(r, kEasyPressureConfirmations);
        }
        ClearConfirmations(r, kDampingConfirmations);
    }
}

QRV_BODY(sync_SilLock_local) {
    r.start();
    r.VAssign("SilLock_local", "SilLock");
    r.SaveValues();
}

QRV_BODY(sync_SilLock) {
    r.start();
    DeviceAccessPolicy(r);
    const std::int32_t status = r.IVarValue("SilLockStatus");
    const std::int32_t command = r.IVarValue("SilLock_local");
    if (status == kLocked && command == kUnlock) {
        r.IAssign("is_SilPasswordStart", 0);
        r.SaveValues();
    }
    // Unlock chosen while the device is unlocked and holds no start code: nothing
    // to do. Every operand of a condition is read.
    const bool noStartCode = r.IVarValue("SilPasswordStart") != rules::SilStartCode();
    if (status == kUnlocked && command != kLock && noStartCode) r.end();
    // Lock chosen while unlocked; the second operand, with the start code read
    // afresh, repeats the test above.
    const bool noStartCodeNow = r.IVarValue("SilPasswordStart") != rules::SilStartCode();
    if ((status == kUnlocked && command == kLock) || (status == kUnlocked && command != kLock && noStartCodeNow)) {
        ReadParameterByIndex(r, kSilPasswordStartIndex);
        r.IAssign("is_SilPasswordStart", 0);
        r.LAssign("SilPasswordStart_LOCAL", 0);
        r.SaveValues();
        WriteLockCommand(r, command);
        if (r.LVarValue("SilPasswordStart") != 0) {
            r.LAssign("SilPasswordStart", 0);
            CommitAndWrite(r, kSilPasswordStartIndex);
        }
    } else if (status == kLocked && command != kLock) {
        WriteLockCommand(r, command);
    }
}

QRV_BODY(read_SilPasswordStart) {
    r.start();
    r.AssignInt("is_SilPasswordStart", 0);
    r.SaveValues();
    DeviceAccessPolicy(r);
    ReadParameter(r, kSilPasswordStartIndex);
}

QRV_BODY(method_SilModeAllowed) {
    r.start();
    r.Acknowledge(kSilModeNotAllowed, kNoIds);
}

constexpr BodyEntry kBodies[] = {
    QRV_BODY_ENTRY(write_SilPasswordStart), QRV_BODY_ENTRY(write_SilPasswordEnd),
    QRV_BODY_ENTRY(post_write_SilLock),     QRV_BODY_ENTRY(sync_SilLock_local),
    QRV_BODY_ENTRY(sync_SilLock),           QRV_BODY_ENTRY(read_SilPasswordStart),
    QRV_BODY_ENTRY(method_SilModeAllowed),
};

}  // namespace

std::span<const BodyEntry> silBodies() { return kBodies; }

}  // namespace methods
