#pragma once
// The shared definitions of the linearisation table: the condition under which the
// editor table is being worked on, the enumeration of the table's edit modes, and
// the handling rule of the host table editor's two column definitions.
//
// Every test reads its variable afresh through Kernel; a nested test reads only
// when the tests before it held; both operands of an or/and are read.
#include <cstdint>
#include <span>

#include "model/variable.h"

namespace rules {

using model::Kernel;
using model::Model;
using model::Var;

// The editor table is selected in a linearised standard level configuration:
// OperatingMode == 1, then ConfigurationType == 0, then LevelType == 1 or
// LevelType == 2 (both read), then LinearizationTableSelection == 1.
bool EditorTableCondition(const Kernel& k);

// The edit modes of the linearisation table: 0 manual, 1 semi-automatic.
extern const std::span<const model::Entry> LinearisationEditModeTable;
// The enumeration of a variable that offers the edit modes: TypeCode ENUMERATED,
// Size 1, MaxEnumValue 1, then both entries (on the type object the host holds).
void LinearisationEditModeEnumeration(Var& Obj);

// The handling of the table editor's column definitions: SWLock is compared with
// unlock code 1 and with the service code (read for each), then SilLockStatus
// with 0 (unlocked); all three reads are made every time. READ and WRITE while
// either code is entered and the SIL lock is open, else READ only.
model::Access LinAxisWriteLockAccess(const Kernel& k);
// The whole handling group: ClearHandling, then the flags LinAxisWriteLockAccess gives.
void LinAxisWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

}  // namespace rules
