// The data memory (Recallix): whether it is present, the transfer command and its
// host-side twin, the kind of download, the saving cycle and the connection status.
#include "items/safety/safety.h"
#include "rules/pressure_rules.h"
#include "rules/safety_rules.h"
#include "rules/write_lock.h"

namespace items::safety {

using namespace model;

namespace {

// DatHandling and its LOCAL twin share this label, so the device value and the host-side field
// show the same text.
constexpr std::string_view kControlLabel =
    "|en|Recallix CONTROL|de|Recallix FUNKT.|fr|GESTION Recallix|it|CONTROL.Recallix";

// There are three download kinds, valued 0 to 2. DownloadOverwriteSelection passes 2 as the
// highest enumeration value, so adding a kind means raising that number too.
constexpr Entry kDownloadKinds[] = {
    {0, "|en|Configuration copy|de|Konfig. kopieren|fr|Copie configuration|it|Configuration copy"},
    {1, "|en|Device replacement|de|Gerätetausch|fr|Remplace appareil|it|Device replacement"},
    {2, "|en|Electronics replace|de|Elektroniktausch|fr|Remplace électroni.|it|Electronics replace"},
};

// The variable is valid only when rules::DataMemoryCondition holds. Each data-memory attribute and
// validity procedure calls this helper, so both passes agree.
void dataMemoryValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::DataMemoryCondition)); }
// This helper is gated by the service access condition instead, and only the saving cycle uses it.
void serviceValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::ServiceAccessCondition)); }

}  // namespace

// This variable is always valid and read-only, even when DataMemoryCondition hides the other
// data-memory variables. read_RecallixAvailable runs before an edit and
// post_read_RecallixAvailable after each read.
Var VarAttrs_RecallixAvailable(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|Recallix AVAIL.|de|Recallix VORHND.|fr|DISPO. Recallix|it|Disp.Recallix");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeEnum(Obj, 1, 1, rules::NoYesTable);
    PreEditActions(Obj, {"read_RecallixAvailable"});
    PostReadActions(Obj, {"post_read_RecallixAvailable"});
    return Obj;
}
Var VarValidity_RecallixAvailable(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_DatHandling(Kernel k, Model cm, Var& Obj) {
    dataMemoryValidity(k, Obj);
    Label(Obj, kControlLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // Write access goes through the write-lock rule. read_DatHandling runs before an edit and
    // post_write_DatHandling after a write. The type matches the LOCAL twin: one byte, highest
    // value 2.
    TypeEnum(Obj, 1, 2, rules::DataMemoryTransferTable);
    PreEditActions(Obj, {"read_DatHandling"});
    PostWriteActions(Obj, {"post_write_DatHandling"});
    return Obj;
}
Var VarValidity_DatHandling(Kernel k, Model, Var& Obj) {
    dataMemoryValidity(k, Obj);
    return Obj;
}

Var VarAttrs_DatHandling_LOCAL(Kernel k, Model cm, Var& Obj) {
    dataMemoryValidity(k, Obj);
    Label(Obj, kControlLabel);
    // The LOCAL class, plain read-write handling and the absence of actions set this twin apart
    // from the device command. Label, validity and enumeration are the same.
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    HandlingReadWrite(k, cm, Obj);
    TypeEnum(Obj, 1, 2, rules::DataMemoryTransferTable);
    return Obj;
}
Var VarValidity_DatHandling_LOCAL(Kernel k, Model, Var& Obj) {
    dataMemoryValidity(k, Obj);
    return Obj;
}

Var VarAttrs_DownloadOverwriteSelection(Kernel k, Model cm, Var& Obj) {
    dataMemoryValidity(k, Obj);
    Label(Obj, "|en|DOWNLOAD SELECT.|de|DOWNLOAD FUNCT.|fr|SELECT. DOWNLOAD|it|DOWNLOAD SELEZ.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 2, kDownloadKinds);
    return Obj;
}
Var VarValidity_DownloadOverwriteSelection(Kernel k, Model, Var& Obj) {
    dataMemoryValidity(k, Obj);
    return Obj;
}

// A service parameter, in units of 20 s.
Var VarAttrs_RecallixSavingCycleTime(Kernel k, Model cm, Var& Obj) {
    serviceValidity(k, Obj);
    Label(Obj, "|en|RCLX.SAVING CYCL|de|RCLX.SPEICH.ZYKL|fr|CYCLE ENR. RCLX|it|CICLO RCLX.SALV.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::SERVICE});
    // The variable is valid only with service access and is written under the service write-lock
    // rule.
    rules::ServiceWriteLockRule(k, cm, Obj);
    TypeUnsigned(Obj, 1);
    DisplayFormat(Obj, "3u");
    // This is one byte limited to 3..65 in units of 20 s. The shortest cycle is 3 × 20 = 60 s and
    // the longest is 65 × 20 = 1300 s.
    MinValue(Obj, lim(3));
    MaxValue(Obj, lim(65));
    ConstantUnit(Obj, "*20s");
    return Obj;
}
Var VarValidity_RecallixSavingCycleTime(Kernel k, Model, Var& Obj) {
    serviceValidity(k, Obj);
    return Obj;
}

// This is a read-only one-byte value, 0 or 1. Unlike RecallixAvailable, it is not flagged DYNAMIC
// and is shown as a number rather than a No/Yes enumeration.
Var VarAttrs_DatConnectionStatus(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|DAT STATUS|de|DAT STATUS|fr|DAT STATUS|it|DAT STATUS");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    TypeUnsigned(Obj, 1);
    DisplayFormat(Obj, "3u");
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(1));
    return Obj;
}
Var VarValidity_DatConnectionStatus(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace items::safety
