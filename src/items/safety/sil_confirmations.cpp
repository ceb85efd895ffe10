// The SIL confirmation variables: one device variable per safety setting that the
// operator confirms during the SIL locking sequence, each 0 (Invalid) or 1
// (Valid), and the read-only text of the current-output setting that one of them
// confirms. The confirmations form three groups that differ only in the predicate
// that makes them valid; within a group every variable is filled by one routine.
#include "items/safety/safety.h"
#include "rules/level_rules.h"
#include "rules/safety_rules.h"
#include "rules/unit_rules.h"
#include "rules/write_lock.h"

namespace items::safety {

using namespace model;

namespace {

using Predicate = bool (*)(const Kernel&);

void confirmationValidity(const Kernel& k, Var& Obj, Predicate valid) { ValidityIf(k, Obj, Cond(valid)); }

// The attribute set every confirmation shares; READ and WRITE whatever the lock
// state.
void confirmationAttrs(const Kernel& k, const Model& cm, Var& Obj, Predicate valid) {
    confirmationValidity(k, Obj, valid);
    Label(Obj, "|en|CONFIRM|de|BESTÄTIGEN|fr|VALIDATION|it|CONFERMARE");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    TypeEnum(Obj, 1, 1, rules::ValidityStateTable);
}

// The three groups.
Var sequenceAttrs(Kernel& k, Model& cm, Var& Obj) {
    confirmationAttrs(k, cm, Obj, rules::SilSequenceCondition);
    return Obj;
}
Var sequenceValidity(Kernel& k, Var& Obj) {
    confirmationValidity(k, Obj, rules::SilSequenceCondition);
    return Obj;
}
Var flowAttrs(Kernel& k, Model& cm, Var& Obj) {
    confirmationAttrs(k, cm, Obj, rules::FlowModeCondition);
    return Obj;
}
Var flowValidity(Kernel& k, Var& Obj) {
    confirmationValidity(k, Obj, rules::FlowModeCondition);
    return Obj;
}
Var easyAttrs(Kernel& k, Model& cm, Var& Obj) {
    confirmationAttrs(k, cm, Obj, rules::EasyPressureCondition);
    return Obj;
}
Var easyValidity(Kernel& k, Var& Obj) {
    confirmationValidity(k, Obj, rules::EasyPressureCondition);
    return Obj;
}

}  // namespace

#define QRV_SIL_CONFIRMATION(item, group)                                                   \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj) { return group##Attrs(k, cm, Obj); } \
    Var VarValidity_##item(Kernel k, Model, Var& Obj) { return group##Validity(k, Obj); }

// Valid wherever the SIL sequence applies.
QRV_SIL_CONFIRMATION(SilDigitsTestAck, sequence)
QRV_SIL_CONFIRMATION(SilAcknowledgeAlarmMode, sequence)
QRV_SIL_CONFIRMATION(SilOperatingMode, sequence)
QRV_SIL_CONFIRMATION(SilPressure1InstallOffset, sequence)
QRV_SIL_CONFIRMATION(SilLowerRangeValue, sequence)
QRV_SIL_CONFIRMATION(SilUpperRangeValue, sequence)
QRV_SIL_CONFIRMATION(SilPressure1Damping, sequence)
QRV_SIL_CONFIRMATION(SilCurrentOutput, sequence)

// Valid in the flow mode.
QRV_SIL_CONFIRMATION(SilFlowMax, flow)
QRV_SIL_CONFIRMATION(SilFlowMaxPressure, flow)
QRV_SIL_CONFIRMATION(SilCreepFlowSuppressionEnable, flow)
QRV_SIL_CONFIRMATION(SilCreepFlowSuppressOffThreshold, flow)
QRV_SIL_CONFIRMATION(SilFlowmode, flow)

// Valid in the quick-setup level configuration Level Easy Pressure.
QRV_SIL_CONFIRMATION(SilHighLevelEasy, easy)
QRV_SIL_CONFIRMATION(SilHighLevelPressureEasy, easy)
QRV_SIL_CONFIRMATION(SilLowLevelEasy, easy)
QRV_SIL_CONFIRMATION(SilLowLevelPressureEasy, easy)
QRV_SIL_CONFIRMATION(SilLowerRangeValueEasy, easy)
QRV_SIL_CONFIRMATION(SilUpperRangeValueEasy, easy)

#undef QRV_SIL_CONFIRMATION

// ---------------------------------------------------------------- SilCurrentOutputResumed

// The current-output setting as one fixed text, never writable.
Var VarAttrs_SilCurrentOutputResumed(Kernel k, Model cm, Var& Obj) {
    rules::SilSequenceValidityGroup(k, Obj);
    Label(Obj, "|en|CURRENT OUTPUT|de|AUSGANGSSTROM|fr|SORTIE COURANT|it|USCITA CORRENTE");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    TypeEnum(Obj, 1, 0, {{0, "|en|LinMaxNorm22/3.8/0s"}});
    return Obj;
}
Var VarValidity_SilCurrentOutputResumed(Kernel k, Model, Var& Obj) {
    rules::SilSequenceValidityGroup(k, Obj);
    return Obj;
}

}  // namespace items::safety
