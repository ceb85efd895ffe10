/*
 * Declares, through the X-macro QRV_METHODS, a pair of procedures for every listed method: one
 * fills its attributes and one sets its validity. Both take the kernel, the component model and
 * the method object. Any other X applied to QRV_METHODS visits the same names in the same order. A
 * registration or dispatch table built from it therefore stays aligned with these declarations,
 * and adding or moving a name changes that order everywhere it is expanded.
 */
#pragma once
// The attribute and validity procedures of the 87 methods, one of each per method,
// and the list of the methods in declaration order.
#include "methods/building.h"

// Every method, in declaration order (the order of registration and dispatch).
#define QRV_METHODS(X) \
    X(__QRV__ResetCCFMethod) \
    X(loop_test) \
    X(return_to_normal) \
    X(leave_fixed_current_mode) \
    X(warning_message) \
    X(SetTotalizerUnitsOffline) \
    X(update_SilLockStatus_DIAG) \
    X(update_SwitchStatus_DIAG) \
    X(update_SilModeAllowed_DIAG) \
    X(method_refresh_MaxOutCurrentEasy) \
    X(method_refresh_MinOutCurrentEasy) \
    X(update_MeasuredValueUnitLocal) \
    X(update_LevelUnitLocal) \
    X(update_TankContentUnitLocal) \
    X(update_LevelMeasurementDensity) \
    X(post_edit_LevelAdjustDensity) \
    X(post_edit_LevelMeasurementDensityEasy) \
    X(post_edit_LevelAdjustDensityEasy) \
    X(update_VirtualLevelUnitDensity) \
    X(update_DensityUnit) \
    X(method_SilModeAllowed) \
    X(method_AcceptPressureLowerRangeValue) \
    X(method_AcceptPressureUpperRangeValue) \
    X(method_Pressure1AcceptZeroInstallOffset) \
    X(method_Pressure1LowerCalWritten) \
    X(method_Pressure1UpperCalWritten) \
    X(read_OutUnitEasy) \
    X(read_DisplayMainlineFormat) \
    X(write_AutomaticMainlineFormat) \
    X(write_FlowType) \
    X(read_FlowUnit) \
    X(read_Totalizer1Unit) \
    X(read_Totalizer2Unit) \
    X(read_command50) \
    X(read_LevelUnit) \
    X(read_TankContentUnit) \
    X(read_SimulationMode) \
    X(read_LinearisationTableIndex) \
    X(read_LinearisationTableYValue) \
    X(read_LinearisationTableXValue) \
    X(read_LinearisationTableYBuffer) \
    X(read_LinearisationTableXBuffer) \
    X(read_ChooseErrorOrWarning) \
    X(read_SwitchStatus) \
    X(read_SwitchStatus2) \
    X(read_SilLockStatus) \
    X(read_ActivePressure1Damping) \
    X(read_DatHandling) \
    X(post_write_DatHandling) \
    X(read_RecallixAvailable) \
    X(read_ValidateLinearisationTable) \
    X(method_DatHandling) \
    X(write_ResetInputValue) \
    X(method_LinearizationTablePostEdit) \
    X(post_edit_OperatingMode) \
    X(post_read_device_type) \
    X(post_edit_LevelType) \
    X(__QRV__init_download) \
    X(__QRV__pre_download) \
    X(__QRV__post_download) \
    X(write_SilPasswordStart) \
    X(write_SilPasswordEnd) \
    X(read_SilLock) \
    X(read_SilPasswordStart) \
    X(post_write_SilLock) \
    X(post_write_CreepFlowSuppressionEnable) \
    X(post_write_LevelAdjustModeEasy) \
    X(sync_SilLock_local) \
    X(sync_SilLock) \
    X(abort___QRV__post_download) \
    X(abort___QRV__pre_upload) \
    X(__QRV__pre_upload) \
    X(__QRV__post_upload) \
    X(m_CopyDeviceToLocal_LevelTankDescription) \
    X(m_CopyLocalToDevice_LevelTankDescription) \
    X(method_table_modified_lin) \
    X(method_table_modified) \
    X(abort_ReadTableFromDevice_00) \
    X(ReadTableFromDevice_00) \
    X(abort_WriteTableToDevice_00) \
    X(WriteTableToDevice_00) \
    X(post_read_RecallixAvailable) \
    X(GlobalBehavior_InvokeRefreshAfterReset) \
    X(GlobalBehavior_Reseting) \
    X(GlobalBehavior_Static_Refresh) \
    X(set__QRV__DTM_is_online) \
    X(__QRV__init_unit_table)

namespace methods {

// Pastes each name after MethodAttrs_ and MethodValidity_, so every entry must be a plain
// identifier; a name listed twice only redeclares the same pair. Both procedures return a Method
// and take the object by reference, while Kernel and Model are passed by value. The first
// parameter's name hides the type Kernel for the rest of that parameter list.
#define QRV_METHOD_DECLARE(item)                                             \
    Method MethodAttrs_##item(Kernel Kernel, Model ComponentModel, Method& Obj); \
    Method MethodValidity_##item(Kernel Kernel, Model ComponentModel, Method& Obj);
// Expands to two declarations per listed name; the macro is undefined right after, which frees the
// name for use elsewhere.
QRV_METHODS(QRV_METHOD_DECLARE)
#undef QRV_METHOD_DECLARE

}  // namespace methods
