// Upload and download hooks, and the transfer of the linearisation table.
//
// The hooks run before and after the host's transfers of the whole configuration:
// the upload hooks read the table and the parameters it depends on; the download
// hooks check the write protection, lift the software lock with the service code
// for the download and give the device its own lock code back afterwards, and write
// the table with the device switched to manual table mode. The table transfer
// methods read and write the table for the host's table editor. All of them report
// their state in StatusCallback_00 and the points transferred in
// ProgressCallback_00.
#include <cstdint>
#include <initializer_list>

#include "methods/bodies/bodies.h"
#include "methods/bodies/steps.h"
#include "rules/access_codes.h"

namespace methods {
namespace {

// ---------------------------------------------------------------- variables
constexpr const char* kState = "StatusCallback_00";
constexpr const char* kProgress = "ProgressCallback_00";
constexpr const char* kPointIndex = "Lin2index";
constexpr const char* kTableMode = "LinearisationTableMode";
constexpr const char* kSavedTableMode = "LinMode";
constexpr const char* kAbortReason = "__QRV__abort_process";
constexpr const char* kDownloadActive = "isDownloadActive";
constexpr const char* kVisibility = "QRVsingleStorage___DTMvisibility";
constexpr const char* kEditCounter = "parLocalTableModified";

// The points of the table: Lin2index of point k is kFirstPoint - 1 + k.
constexpr std::int32_t kFirstPoint = 10020;
constexpr std::int32_t kLastPoint = 10051;
// The transaction of commands 174 and 175 that carries the point at Lin2index.
constexpr std::int32_t kPointTransaction = 10;

// State codes of StatusCallback_00.
enum State : std::int32_t {
    Idle = 0,
    DownloadCanceled = 6,
    EntryReadTable = 7,
    ExitReadTable = 8,
    EntryWriteTable = 9,
    ExitWriteTable = 10,
    EntryPreUpload = 11,
    ExitPreUpload = 12,
    EntryPostUpload = 13,
    ExitPostUpload = 14,
    EntryPreDownload = 15,
    ExitPreDownload = 16,
    EntryPostDownload = 17,
    ExitPostDownload = 18,
    PreActivate = 19,
    PostActivate = 20,
    Invalid = 21,
};

// Reason codes of __QRV__abort_process.
constexpr std::int32_t kWriteProtected = 1;
constexpr std::int32_t kSilLocked = 2;
constexpr std::int32_t kTableNotWritten = 7;

// The device parameter indexes (through variable_array_val_1).
enum Parameter : std::int32_t {
    Pressure1Unit = 81,
    Pressure1UnitText = 82,
    Pressure1UnitScale = 83,
    MassUnitScale = 104,
    VolumeUnit = 118,
    LinearisationTableMode = 138,
    OperatingMode = 142,
    SWLock = 156,
    SwitchStatus = 159,
    MassUnitText = 166,
    LevelTankDescription = 168,
    VolumeUnitScale = 179,
    VolumeUnitText = 180,
    LevelType = 184,
    HeightUnit = 204,
    MassUnit = 211,
    HeightUnitScale = 214,
    HeightUnitText = 216,
    ValidateLinearisationTable = 223,
    MeasurandLinearized = 230,
    MeasurandCombined = 231,
    SilLockStatus = 255,
};
// Transactions of command 174: 1 the parameter at the index, 2 the SIL lock state
// into SilLockStatus_DIAGNOSTIC. Command 175 takes transaction 1 for the lock code.
constexpr std::int32_t kParameterTransaction = 1;
constexpr std::int32_t kSilLockTransaction = 2;

// ---------------------------------------------------------------- conditions
// Conditions read every operand afresh, in reading order, and both sides of every
// And and Or: the operands are read into a braced list, which C++ evaluates from
// left to right, and only then combined.
bool allOf(std::initializer_list<bool> terms) {
    bool all = true;
    for (bool t : terms) all = all && t;
    return all;
}
bool anyOf(std::initializer_list<bool> terms) {
    bool any = false;
    for (bool t : terms) any = any || t;
    return any;
}
// One operand: IVarValue(name) = value.
bool is(Run& r, const char* name, std::int32_t value) { return r.IVarValue(name) == value; }
bool level(Run& r) { return is(r, "OperatingMode", 1); }
bool levelType(Run& r, std::int32_t type) { return is(r, "LevelType", type); }
bool linear(Run& r, std::int32_t measurand) { return is(r, "MeasurandLinear", measurand); }
bool linearized(Run& r, std::int32_t measurand) { return is(r, "MeasurandLinearized", measurand); }
bool combined(Run& r, std::int32_t measurand) { return is(r, "MeasurandCombined", measurand); }
bool dry(Run& r) { return is(r, "LevelAdjustMode", 1); }
// Level mode with a linearised level type (pressure or height linearised).
bool linearisedLevel(Run& r) {
    return anyOf({allOf({level(r), levelType(r, 1)}), allOf({level(r), levelType(r, 2)})});
}

// The conditions under which a table read reads a unit. Each is an Or of four
// alternatives. The test whether the unit read is the user unit repeats the
// condition with `unit` = 0 in front of every alternative, every value read
// again; without `unit` the condition stands alone.
bool unitTest(Run& r, const char* unit) { return unit == nullptr || is(r, unit, 0); }

// M: the table's values are a mass.
bool massCondition(Run& r, const char* unit = nullptr) {
    return anyOf({
        allOf({unitTest(r, unit), level(r), levelType(r, 0), linear(r, 2)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 1), linearized(r, 1)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 2), combined(r, 1)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 2), combined(r, 4)}),
    });
}
// V: the table's values are a volume.
bool volumeCondition(Run& r, const char* unit = nullptr) {
    return anyOf({
        allOf({unitTest(r, unit), level(r), levelType(r, 0), linear(r, 1)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 1), linearized(r, 0)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 2), combined(r, 0)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 2), combined(r, 3)}),
    });
}
// H1: a height in a height unit of its own.
bool heightCondition(Run& r, const char* unit = nullptr) {
    return anyOf({
        allOf({unitTest(r, unit), level(r), levelType(r, 0), linear(r, 0)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 0), linear(r, 3), dry(r)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 2), combined(r, 0)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 2), combined(r, 1)}),
    });
}
// H2: a height in % or with a dry adjustment.
bool percentHeightCondition(Run& r, const char* unit = nullptr) {
    return anyOf({
        allOf({unitTest(r, unit), level(r), levelType(r, 2), combined(r, 2)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 2), combined(r, 3), dry(r)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 2), combined(r, 4), dry(r)}),
        allOf({unitTest(r, unit), level(r), levelType(r, 2), combined(r, 5), dry(r)}),
    });
}

// ---------------------------------------------------------------- step groups
// Read index n: IAssign(variable_array_index_1, n); commit; SendCommand(174).
void ReadIndex(Run& r, std::int32_t index) {
    r.IAssign(kParameterIndex, index);
    r.SaveValues();
    r.SendCommand(kReadParameter);
}

// Write index n: IAssign(variable_array_index_1, n); commit; SendCommand(175).
void WriteIndex(Run& r, std::int32_t index) {
    r.IAssign(kParameterIndex, index);
    r.SaveValues();
    r.SendCommand(kWriteParameter);
}

// The 32 points, read (174) or written (175) one by one, each committed with the
// number of points transferred so far.
void TransferPoints(Run& r, std::int32_t command) {
    for (std::int32_t i = kFirstPoint; i <= kLastPoint; ++i) {
        r.IAssign(kPointIndex, i);
        r.SendCommandTrans(command, kPointTransaction);
        r.LAssign(kProgress, i - (kFirstPoint - 1));
        r.SaveValues();
    }
}

// The state of an aborted transfer: invalid, no transfer running.
void TransferInvalid(Run& r) {
    r.LAssign(kState, Invalid);
    r.LAssign(kProgress, 0);
    r.SaveValues();
}

// The policy of the download hooks; `responseCodes` is the action on a nonzero
// response code.
void DownloadPolicy(Run& r, std::int32_t responseCodes) {
    r.SetCommStatus(0x7F, Abort);
    r.SetNoDevice(Abort);
    r.SetDeviceStatus(0xFF, Ignore);
    r.SetAllRespCode(responseCodes);
}

// The policy of the table read and write; `responseCodes` as above.
void TablePolicy(Run& r, std::int32_t responseCodes) {
    r.SetCommStatus(0x7F, Abort);
    r.SetCommStatus(0xFF, Abort);
    r.SetNoDevice(Abort);
    r.SetAllRespCode(responseCodes);
    r.SetDeviceStatus(0xFF, Ignore);
}

// The device's table mode saved in LinMode, then the device switched to manual
// table mode (0) and the mode read back into LinearisationTableMode.
void ForceManualTableMode(Run& r) {
    ReadParameter(r, LinearisationTableMode);
    r.VAssign(kSavedTableMode, kTableMode);
    r.SaveValues();
    r.IAssign(kTableMode, 0);
    r.LAssign(kParameterIndex, LinearisationTableMode);
    r.SaveValues();
    r.SendCommand(kWriteParameter);
    r.SendCommand(kReadParameter);
}

// The device's own lock code, kept in SWLock_BACKUP, written back.
void RestoreLockCode(Run& r) {
    r.VAssign("SWLock", "SWLock_BACKUP");
    WriteIndex(r, SWLock);
}

// The height unit, and its factor and text when it is the user unit (0), under
// either height test read again with the unit test in front.
void ReadHeightUnit(Run& r) {
    ReadIndex(r, HeightUnit);
    if (heightCondition(r, "HeightUnit")) {
        ReadIndex(r, HeightUnitScale);
        ReadIndex(r, HeightUnitText);
    }
    if (percentHeightCondition(r, "HeightUnit")) {
        ReadIndex(r, HeightUnitScale);
        ReadIndex(r, HeightUnitText);
    }
}

// One more edit of the table in the host's edit counter. The counter is a 32-bit
// Long and wraps around after its largest value.
void CountTableEdit(Run& r) {
    const auto count = static_cast<std::uint32_t>(r.LVarValue(kEditCounter));
    r.LAssign(kEditCounter, static_cast<std::int32_t>(count + 1u));
    r.SaveValues();
}

// ---------------------------------------------------------------- upload hooks
QRV_BODY(__QRV__pre_upload) {
    r.start();
    r.IAssign(kPointIndex, kFirstPoint);
    CommAbortPolicy(r);
    r.LAssign(kState, Idle);
    r.SaveValues();
    r.LAssign(kState, EntryPreUpload);
    r.SaveValues();
    r.AddAbortMethod("abort___QRV__pre_upload");
    for (std::int32_t index : {OperatingMode, LevelType, LevelTankDescription, MeasurandCombined, MeasurandLinearized})
        ReadIndex(r, index);
    TransferPoints(r, kReadParameter);
    r.LAssign(kState, ExitPreUpload);
    r.SaveValues();
}

QRV_BODY(__QRV__post_upload) {
    r.start();
    CommAbortPolicy(r);
    r.LAssign(kState, EntryPostUpload);
    r.LAssign(kProgress, 0);
    r.SaveValues();
    r.LAssign(kState, ExitPostUpload);
    r.SaveValues();
}

QRV_BODY(abort___QRV__pre_upload) {
    r.start();
    TransferInvalid(r);
}

// ---------------------------------------------------------------- download hooks
// The write-protection check before a download: the reason code is left for the
// host, the download is never refused here.
QRV_BODY(__QRV__init_download) {
    r.start();
    r.SetDeviceStatus(0xFF, Ignore);
    r.SetXmtrAllRespCode(Ignore);
    ReadParameter(r, SwitchStatus);
    if (r.LVarValue("SwitchStatus") > 0) {
        r.IAssign(kAbortReason, kWriteProtected);
        r.SaveValues();
    }
    r.IAssign(kParameterIndex, SilLockStatus);
    r.SendCommandTrans(kReadParameter, kSilLockTransaction);
    if (r.LVarValue("SilLockStatus_DIAGNOSTIC") != 0) {
        r.IAssign(kAbortReason, kSilLocked);
        r.SaveValues();
    }
    r.IAssign(kDownloadActive, 1);
    r.SaveValues();
}

// Whether the backup of an earlier unlock must be kept. A device that answers the
// service code was unlocked by a pre-download that no post-download followed (a
// retried download): its own code is then the one already in SWLock_BACKUP, which
// copying the service code over it would lose for good. Any backup is such a code,
// 0 included: 0 locks the device like every code that is not an unlock code, and
// an empty backup reads 0 as well. Only a backup that holds the service code
// itself is overwritten. The backup is read only when the device answered the
// service code.
bool KeepsLockBackup(Run& r) {
    if (r.LVarValue("SWLock") != rules::ServiceCode()) return false;
    return r.LVarValue("SWLock_BACKUP") != rules::ServiceCode();
}

// The unlock before a download: the device's lock code is kept in SWLock_BACKUP
// and the service code written to the device. The backup is taken only from a
// lock read that the device answered with success: a refused, failed or missing
// answer leaves the host's own copy of SWLock in place, which may be the unlock
// code of the data set being downloaded, so the run aborts before the backup is
// touched and before the device is unlocked. In "All parameters" mode the
// response codes abort for the lock read alone; in "Commissioning" mode the
// whole hook runs under the policy of the download's end.
QRV_BODY(__QRV__pre_download) {
    r.start();
    const bool allParameters = r.IVarValue(kVisibility) == 1;
    if (allParameters) {
        DownloadPolicy(r, Ignore);
        r.LAssign(kState, Idle);
        r.LAssign(kProgress, 0);
        r.SaveValues();
        r.IAssign(kState, EntryPreDownload);
        r.IAssign(kPointIndex, kFirstPoint);
        r.SaveValues();
    } else {
        DownloadPolicy(r, Abort);
    }
    r.IAssign(kParameterIndex, SWLock);
    if (allParameters) r.SetAllRespCode(Abort);
    r.SendCommand(kReadParameter);
    if (allParameters) r.SetAllRespCode(Ignore);
    if (!KeepsLockBackup(r)) r.VAssign("SWLock_BACKUP", "SWLock");
    r.IAssign("SWLock", rules::ServiceCode());
    r.IAssign(kParameterIndex, SWLock);
    r.SaveValues();
    r.SendCommandTrans(kWriteParameter, kParameterTransaction);
    if (r.IVarValue(kVisibility) == 1) {
        r.LAssign(kParameterIndex, Pressure1Unit);
        r.SaveValues();
        r.SendCommand(kWriteParameter);
        r.LAssign(kState, ExitPreDownload);
        r.SaveValues();
    }
}

// The table write and the lock restore after a download. A download must never
// leave the device unlocked: the abort method that writes the lock code back is
// registered before the first command of either visibility branch, so an abort
// anywhere in the hook restores the device's lock code.
QRV_BODY(__QRV__post_download) {
    r.start();
    if (r.IVarValue(kVisibility) == 1) {
        r.IAssign(kPointIndex, kFirstPoint);
        r.SaveValues();
        DownloadPolicy(r, Abort);
        r.IAssign(kPointIndex, kFirstPoint);
        r.SaveValues();
        r.LAssign(kProgress, 0);
        r.SaveValues();
        r.LAssign(kState, EntryPostDownload);
        r.SaveValues();
        r.AddAbortMethod("abort___QRV__post_download");
        ForceManualTableMode(r);
        if (r.IVarValue(kTableMode) == 0) {
            TransferPoints(r, kWriteParameter);
            r.LAssign(kProgress, 0);
            r.SaveValues();
            r.LAssign(kState, PreActivate);
            if (linearisedLevel(r)) {
                r.IAssign("ValidateLinearisationTable", 1);
                WriteIndex(r, ValidateLinearisationTable);
            }
            r.LAssign(kState, PostActivate);
            r.LAssign(kState, ExitPostDownload);
            r.SaveValues();
            r.LAssign(kProgress, 0);
            r.SaveValues();
        } else {
            r.LAssign(kState, DownloadCanceled);
            r.SaveValues();
        }
        r.VAssign(kTableMode, kSavedTableMode);
        WriteIndex(r, LinearisationTableMode);
    } else {
        // The lock restore is the only command of this branch; under the same
        // policy as the full download a refused or unanswered restore aborts, so
        // the abort method retries it and the host learns of the failure instead
        // of a device left unlocked behind a normal end.
        DownloadPolicy(r, Abort);
        r.AddAbortMethod("abort___QRV__post_download");
    }
    RestoreLockCode(r);
    if (r.IVarValue(kVisibility) == 1) {
        r.IAssign(kDownloadActive, 0);
        r.SaveValues();
    }
    r.IAssign("__QRV__INVOKEFUNCTIONID", -2);
    r.SaveValues();
}

QRV_BODY(abort___QRV__post_download) {
    r.start();
    TransferInvalid(r);
    RestoreLockCode(r);
    r.LAssign(kAbortReason, kTableNotWritten);
    r.SaveValues();
}

// ---------------------------------------------------------------- table transfer
// Reads the table with the level parameters and units that give it its meaning;
// nothing is read while a download runs.
QRV_BODY(ReadTableFromDevice_00) {
    r.start();
    TablePolicy(r, Ignore);
    r.LAssign(kState, Idle);
    r.SaveValues();
    r.LAssign(kState, EntryReadTable);
    r.IAssign(kPointIndex, kFirstPoint);
    r.SaveValues();
    if (r.IVarValue(kDownloadActive) != 1) {
        r.AddAbortMethod("abort_ReadTableFromDevice_00");
        if (linearisedLevel(r)) ReadIndex(r, LevelTankDescription);
        if (allOf({level(r), levelType(r, 2)})) ReadIndex(r, MeasurandCombined);
        if (allOf({level(r), levelType(r, 1)})) ReadIndex(r, MeasurandLinearized);
        if (level(r)) ReadIndex(r, LevelType);
        if (massCondition(r)) {
            ReadIndex(r, MassUnit);
            if (massCondition(r, "MassUnit")) {
                ReadIndex(r, MassUnitScale);
                ReadIndex(r, MassUnitText);
            }
        }
        if (volumeCondition(r)) {
            ReadIndex(r, VolumeUnit);
            if (volumeCondition(r, "VolumeUnit")) {
                ReadIndex(r, VolumeUnitScale);
                ReadIndex(r, VolumeUnitText);
            }
        }
        if (heightCondition(r)) ReadHeightUnit(r);
        if (percentHeightCondition(r)) ReadHeightUnit(r);
        ReadIndex(r, Pressure1Unit);
        if (is(r, "Pressure1Unit", 0)) {
            ReadIndex(r, Pressure1UnitScale);
            ReadIndex(r, Pressure1UnitText);
        }
        TransferPoints(r, kReadParameter);
    }
    r.LAssign(kState, ExitReadTable);
    r.LAssign(kProgress, 0);
    r.SaveValues();
}

// Writes the table to the device in manual table mode and activates it. A
// write-protected device is left alone with the reason code for the host.
QRV_BODY(WriteTableToDevice_00) {
    r.start();
    r.IAssign(kPointIndex, kFirstPoint);
    TablePolicy(r, Abort);
    r.LAssign(kState, Idle);
    r.SaveValues();
    r.LAssign(kState, EntryWriteTable);
    r.LAssign(kProgress, 0);
    r.SaveValues();
    r.IAssign(kParameterIndex, SwitchStatus);
    r.SaveValues();
    r.SendCommandTrans(kReadParameter, kParameterTransaction);
    r.IAssign(kParameterIndex, SilLockStatus);
    r.SaveValues();
    r.SendCommandTrans(kReadParameter, kSilLockTransaction);
    if (anyOf({r.LVarValue("SwitchStatus") != 0, r.LVarValue("SilLockStatus_DIAGNOSTIC") != 0})) {
        r.LAssign(kState, DownloadCanceled);
        r.IAssign(kAbortReason, r.LVarValue("SwitchStatus") != 0 ? kWriteProtected : kSilLocked);
        r.SaveValues();
        r.end();
    }
    ReadParameter(r, SWLock);
    r.AddAbortMethod("abort_WriteTableToDevice_00");
    ForceManualTableMode(r);
    if (r.IVarValue(kTableMode) == 0) {
        WriteIndex(r, LevelTankDescription);
        TransferPoints(r, kWriteParameter);
        r.LAssign(kState, PreActivate);
        r.IAssign("ValidateLinearisationTable", 1);
        WriteIndex(r, ValidateLinearisationTable);
        r.LAssign(kState, PostActivate);
        r.SaveValues();
        r.LAssign(kState, ExitWriteTable);
        r.SaveValues();
        r.LAssign(kProgress, 0);
        r.SaveValues();
    } else {
        r.LAssign(kState, DownloadCanceled);
        r.SaveValues();
    }
}

QRV_BODY(abort_ReadTableFromDevice_00) {
    r.start();
    TransferInvalid(r);
}

QRV_BODY(abort_WriteTableToDevice_00) {
    r.start();
    TransferInvalid(r);
}

// ---------------------------------------------------------------- table edits, tank description
QRV_BODY(method_table_modified) {
    r.start();
    CountTableEdit(r);
}

// Counts the edit only when a new table is being made.
QRV_BODY(method_table_modified_lin) {
    r.start();
    if (r.IVarValue("LinearizationTablePreEdit") == 1) CountTableEdit(r);
}

QRV_BODY(m_CopyDeviceToLocal_LevelTankDescription) {
    r.start();
    r.VAssign("LevelTankDescription_LOCAL", "LevelTankDescription");
    r.SaveValues();
}

QRV_BODY(m_CopyLocalToDevice_LevelTankDescription) {
    r.start();
    r.VAssign("LevelTankDescription", "LevelTankDescription_LOCAL");
    r.SaveValues();
}

constexpr BodyEntry kBodies[] = {
    QRV_BODY_ENTRY(__QRV__pre_upload),
    QRV_BODY_ENTRY(__QRV__post_upload),
    QRV_BODY_ENTRY(abort___QRV__pre_upload),
    QRV_BODY_ENTRY(__QRV__init_download),
    QRV_BODY_ENTRY(__QRV__pre_download),
    QRV_BODY_ENTRY(__QRV__post_download),
    QRV_BODY_ENTRY(abort___QRV__post_download),
    QRV_BODY_ENTRY(ReadTableFromDevice_00),
    QRV_BODY_ENTRY(WriteTableToDevice_00),
    QRV_BODY_ENTRY(abort_ReadTableFromDevice_00),
    QRV_BODY_ENTRY(abort_WriteTableToDevice_00),
    QRV_BODY_ENTRY(method_table_modified),
    QRV_BODY_ENTRY(method_table_modified_lin),
    QRV_BODY_ENTRY(m_CopyDeviceToLocal_LevelTankDescription),
    QRV_BODY_ENTRY(m_CopyLocalToDevice_LevelTankDescription),
};

}  // namespace

std::span<const BodyEntry> transferBodies() { return kBodies; }

}  // namespace methods
