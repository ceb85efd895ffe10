#pragma once
// The pressure-mode predicate and the handling rules of the operating mode, the
// current trim and the polling address.
//
// Every test reads its variable afresh through Kernel; a nested test reads only
// when the tests before it held; both operands of an or are read. Each `...Rule`
// is a variable's whole handling group: ClearHandling, then the flags of the
// outcome (READ before WRITE).
#include "model/variable.h"

namespace rules {

using model::Kernel;
using model::Model;
using model::Var;

// OperatingMode == 0, the pressure mode (one read).
bool PressureModeCondition(const Kernel& k);

// The handling of OperatingMode. SilLockStatus_DIAG == 1 or SwitchStatus_DIAG == 1
// (both read) gives READ; SWLock neither unlock code 1 nor the service code (read
// for each; unlock code 3 does not open it) gives READ; a running SIL confirmation
// sequence (SilSequenceActiveCondition) gives READ; otherwise READ and WRITE. It
// never reads OperatingMode or ConfigurationType.
model::Access OperatingModeWriteLockAccess(const Kernel& k);
void OperatingModeWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

// The handling of the two current trim values. SWLock unlock code 1 or the
// service code (read for each), then SwitchStatus_DIAG == 0, then SimulationMode
// == 5 (the current simulation), then SilLockStatus == 0: READ and WRITE when all
// hold, READ at the first that fails. It always grants READ.
model::Access CurrentTrimWriteLockAccess(const Kernel& k);
void CurrentTrimWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

// The handling of PollingAddress. BasicUnlockCondition failing gives READ. Then
// OperatingMode (read once): 0 or 2 lead to the SIL test; 1 leads to it when
// ConfigurationType == 1 and gives READ and WRITE otherwise; any other mode gives
// neither flag. SIL test, nested: SilPasswordStart == the SIL start code,
// SilLock == 0, SilLockStatus == 0 (read again), SilModeAllowed == 1; all holding
// gives READ, the first failing READ and WRITE.
model::Access PollingAddressWriteLockAccess(const Kernel& k);
void PollingAddressWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

}  // namespace rules
