#pragma once
// The write-lock rule and its SIL-lock variant, and the predicates they share.
// Each `...Rule` is a variable's whole handling group: ClearHandling, then the
// rule's reads, then the flags of its outcome.
#include "model/variable.h"

namespace rules {

using model::Kernel;
using model::Model;
using model::Var;

// The standard rule: WRITE only while the device is locked neither by the SIL lock,
// the hardware switch nor the software lock code, and no SIL confirmation sequence
// is running; neither flag in an unknown operating mode.
model::Access WriteLockAccess(const Kernel& k);
void WriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

// The SIL locking sequence applies to the present configuration (validity form:
// OperatingMode = 0 Or OperatingMode = 2, else OperatingMode = 1 and ConfigurationType = 1).
bool SilSequenceCondition(const Kernel& k);
// A SIL confirmation sequence is running (four nested tests).
bool SilSequenceActiveCondition(const Kernel& k);

// The validity group built on SilSequenceCondition: Validity <- true, then the
// condition's value (two or three reads of OperatingMode, then ConfigurationType).
void SilSequenceValidityGroup(const Kernel& k, Var& Obj);

// The variant for the SIL lock variables: READ and WRITE while the lock switch is
// off (0) and SIL mode is allowed (1), else READ only. It has two forms:
//   Local  (SilLock_local): SwitchStatus = 0 And SilModeAllowed = 1, both read;
//   Device (SilLock):       SwitchStatus_DIAG, and SilModeAllowed only when the
//                           switch reads 0.
enum class SilLockForm { Local, Device };
model::Access SilLockWriteLockAccess(const Kernel& k, SilLockForm form);
void SilLockWriteLockRule(const Kernel& k, const Model& cm, Var& Obj, SilLockForm form);

// Service access: SWLock = the service code Or PrintActivate > 0 (both read,
// SWLock first).
bool ServiceAccessCondition(const Kernel& k);
// The validity of the SIL lock variables: false only while service access is
// granted and Pressure1InputInversion is 1 (read only with service access).
bool SilLockValidity(const Kernel& k);
// The validity group of SilLock_local and SilLock: Validity <- true, then
// SilLockValidity.
void SilLockValidityGroup(const Kernel& k, Var& Obj);

}  // namespace rules
