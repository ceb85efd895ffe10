#pragma once
// The validity predicates of the methods: whether the device accepts writes now,
// and the editor-table test in the form the table editor method applies it.
//
// Every test reads its variable afresh through Kernel; a nested test reads only
// when the tests before it held; both operands of an or/and are read.
#include "model/variable.h"

namespace rules {

using model::Kernel;

// The device accepts writes and no SIL locking sequence is running. In order:
// BasicUnlockCondition (SWLock unlock code 1 or the service code, both read; then
// SwitchStatus_DIAG == 0; then SilLockStatus == 0), each failing test giving false;
// then SilSequenceCondition, whose failing gives true; then the five tests of a
// running SIL sequence, each read only while the ones before held: SilPasswordStart
// == the SIL start code, SilLock == 0, SilLockStatus == 0, SilModeAllowed == 1,
// PollingAddress == 0. The first of these that fails gives true; all five holding
// give false.
bool DeviceWritableCondition(const Kernel& k);

// The editor table is being worked on, as the table editor method tests it:
// OperatingMode == 1, then ConfigurationType == 0, then
// (LevelType == 1 And LinearizationTableSelection == 1) Or
// (LevelType == 2 And LinearizationTableSelection == 1), all four read.
bool EditorTableMethodCondition(const Kernel& k);

}  // namespace rules
