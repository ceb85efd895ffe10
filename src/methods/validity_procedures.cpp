// The validity procedures of the methods. Eleven methods compute their validity
// from other variables' current values, exactly as their attribute procedures do;
// the other 76 leave the validity that the method object holds.
#include "methods/procedures.h"
#include "methods/validity.h"

namespace methods {

// Hands back the same Obj it received. Kernel and Model are unnamed and never read, so the caller
// gets the method object with the validity it already carries.
Method MethodValidity___QRV__ResetCCFMethod(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_loop_test(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_return_to_normal(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_leave_fixed_current_mode(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_warning_message(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_SetTotalizerUnitsOffline(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_update_SilLockStatus_DIAG(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_update_SwitchStatus_DIAG(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_update_SilModeAllowed_DIAG(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_method_refresh_MaxOutCurrentEasy(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_method_refresh_MinOutCurrentEasy(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_update_MeasuredValueUnitLocal(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_update_LevelUnitLocal(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_update_TankContentUnitLocal(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_update_LevelMeasurementDensity(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_post_edit_LevelAdjustDensity(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_post_edit_LevelMeasurementDensityEasy(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_post_edit_LevelAdjustDensityEasy(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_update_VirtualLevelUnitDensity(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_update_DensityUnit(Kernel, Model, Method& Obj) { return Obj; }
// SilModeAllowedValid reads OperatingMode first, and the ConfigurationType tests only when it
// equals 1. For example, mode 1 with configuration 0 makes the test true, while mode 0 makes it
// false whatever ConfigurationType holds. Kernel, Obj and the test go to ValidityIf, and Obj is
// returned after it.
Method MethodValidity_method_SilModeAllowed(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, SilModeAllowedValid);
    return Obj;
}
// PressureModeWritable means PressureModeCondition and, only if that holds,
// DeviceWritableCondition.
Method MethodValidity_method_AcceptPressureLowerRangeValue(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, PressureModeWritable);
    return Obj;
}
// Same test as the lower range value method above, so both range methods change together when
// pressure mode or write access changes.
Method MethodValidity_method_AcceptPressureUpperRangeValue(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, PressureModeWritable);
    return Obj;
}
// DeviceWritable has no mode or access condition in front of DeviceWritableCondition.
Method MethodValidity_method_Pressure1AcceptZeroInstallOffset(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, DeviceWritable);
    return Obj;
}
// ServiceWritable reads ServiceAccessCondition first. When service access fails,
// DeviceWritableCondition is not read.
Method MethodValidity_method_Pressure1LowerCalWritten(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, ServiceWritable);
    return Obj;
}
// Shares ServiceWritable with the lower calibration method, so both calibration methods are
// governed by the same pair of conditions.
Method MethodValidity_method_Pressure1UpperCalWritten(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, ServiceWritable);
    return Obj;
}
// The read methods from here on keep the method object's own validity and read no variables.
Method MethodValidity_read_OutUnitEasy(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_DisplayMainlineFormat(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_write_AutomaticMainlineFormat(Kernel, Model, Method& Obj) { return Obj; }
// Among the write_ methods in this file, this is the only one with a computed validity, and it
// uses DeviceWritable alone.
Method MethodValidity_write_FlowType(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, DeviceWritable);
    return Obj;
}
Method MethodValidity_read_FlowUnit(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_Totalizer1Unit(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_Totalizer2Unit(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_command50(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_LevelUnit(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_TankContentUnit(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_SimulationMode(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_LinearisationTableIndex(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_LinearisationTableYValue(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_LinearisationTableXValue(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_LinearisationTableYBuffer(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_LinearisationTableXBuffer(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_ChooseErrorOrWarning(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_SwitchStatus(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_SwitchStatus2(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_SilLockStatus(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_ActivePressure1Damping(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_DatHandling(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_post_write_DatHandling(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_RecallixAvailable(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_ValidateLinearisationTable(Kernel, Model, Method& Obj) { return Obj; }
// DataMemoryWritable reads DataMemoryCondition before DeviceWritableCondition. The read_ and
// post_write_ DatHandling methods keep their stored validity.
Method MethodValidity_method_DatHandling(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, DataMemoryWritable);
    return Obj;
}
Method MethodValidity_write_ResetInputValue(Kernel, Model, Method& Obj) { return Obj; }
// EditorTableWritable reads the editor-table method condition, then DeviceWritableCondition only
// when that condition holds.
Method MethodValidity_method_LinearizationTablePostEdit(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, EditorTableWritable);
    return Obj;
}
// Post-edit, post-read and download hooks leave Obj as given.
Method MethodValidity_post_edit_OperatingMode(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_post_read_device_type(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_post_edit_LevelType(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity___QRV__init_download(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity___QRV__pre_download(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity___QRV__post_download(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_write_SilPasswordStart(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_write_SilPasswordEnd(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_SilLock(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_read_SilPasswordStart(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_post_write_SilLock(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_post_write_CreepFlowSuppressionEnable(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_post_write_LevelAdjustModeEasy(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_sync_SilLock_local(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_sync_SilLock(Kernel, Model, Method& Obj) { return Obj; }
// The abort methods of the download and upload hooks also keep their stored validity.
Method MethodValidity_abort___QRV__post_download(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_abort___QRV__pre_upload(Kernel, Model, Method& Obj) { return Obj; }
// Both upload hooks take DtmVisibilityValid: QRVsingleStorage___DTMvisibility must equal 1, and
// any other value makes the test false. The abort method of pre_upload above keeps its stored
// validity.
Method MethodValidity___QRV__pre_upload(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, DtmVisibilityValid);
    return Obj;
}
Method MethodValidity___QRV__post_upload(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, DtmVisibilityValid);
    return Obj;
}
// The copy, table-read, table-write, global-behavior and initialisation methods through to the end
// of the list return Obj unchanged.
Method MethodValidity_m_CopyDeviceToLocal_LevelTankDescription(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_m_CopyLocalToDevice_LevelTankDescription(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_method_table_modified_lin(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_method_table_modified(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_abort_ReadTableFromDevice_00(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_ReadTableFromDevice_00(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_abort_WriteTableToDevice_00(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_WriteTableToDevice_00(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_post_read_RecallixAvailable(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_GlobalBehavior_InvokeRefreshAfterReset(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_GlobalBehavior_Reseting(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_GlobalBehavior_Static_Refresh(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity_set__QRV__DTM_is_online(Kernel, Model, Method& Obj) { return Obj; }
Method MethodValidity___QRV__init_unit_table(Kernel, Model, Method& Obj) { return Obj; }

}  // namespace methods
