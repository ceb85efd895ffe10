#pragma once
// The validity expressions of the methods. Each reads its variables afresh through
// Kernel; a test that follows a failed one is not read, both operands of an or/and
// are read.
#include "methods/building.h"

namespace methods {

// DeviceWritableCondition alone.
bool DeviceWritable(const Kernel& k);
// PressureModeCondition, then DeviceWritableCondition.
bool PressureModeWritable(const Kernel& k);
// DataMemoryCondition, then DeviceWritableCondition.
bool DataMemoryWritable(const Kernel& k);
// ServiceAccessCondition, then DeviceWritableCondition.
bool ServiceWritable(const Kernel& k);
// The editor-table test of the table editor, then DeviceWritableCondition.
bool EditorTableWritable(const Kernel& k);
// OperatingMode == 1, then ConfigurationType == 0 Or ConfigurationType == 2 (both read).
bool SilModeAllowedValid(const Kernel& k);
// QRVsingleStorage___DTMvisibility == 1: the hooks run only with all parameters visible.
bool DtmVisibilityValid(const Kernel& k);

}  // namespace methods
