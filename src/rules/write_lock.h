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

// The variant for the SIL lock variables.
model::Access SilLockWriteLockAccess(const Kernel& k);
void SilLockWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

// Service access.
bool ServiceAccessCondition(const Kernel& k);
// The validity of the SIL lock variables.
bool SilLockValidity(const Kernel& k);

}  // namespace rules
