#pragma once
// The tests that decide which entries a menu lists. Each comparison reads its
// variable afresh; the two operands of Or and And are both read, left first; a
// test written as nested tests reads an inner variable only when the outer tests
// hold. Service access is rules::ServiceAccessCondition.
#include "menus/building.h"

namespace menus {

// The all-parameters test: the host's visibility selection
// QRVsingleStorage___DTMvisibility holds 1 ("All parameters"); 0 and every other
// value fail it.
bool AllParameters(const Kernel& k);
// AllParameters Or Pressure1Unit = 0 (the user unit).
bool AllParametersOrUserPressureUnit(const Kernel& k);

// OperatingMode = 1 (level), = 2 (flow).
bool LevelMeasurement(const Kernel& k);
bool FlowMeasurement(const Kernel& k);
// ConfigurationType = 2 Or ConfigurationType = 1: one of the easy level configurations.
bool EasyLevelConfiguration(const Kernel& k);
// OperatingMode = 1 And LevelAdjustModeEasy = 1.
bool DryEasyLevelAdjustment(const Kernel& k);

// Settings: OperatingMode = 1, then ConfigurationType = 0, then
// LevelType = 1 Or LevelType = 2.
bool LinearisedStandardLevel(const Kernel& k);
// OperatingMode = 1, then ConfigurationType = 0, then LevelType = 0 Or LevelType = 2,
// then LevelAdjustMode = 0.
bool WetStandardLevelAdjustment(const Kernel& k);
// OperatingMode = 1, then ConfigurationType = 0, then
// (LevelType = 0 And LevelAdjustMode = 1) Or (LevelType = 2 And LevelAdjustMode = 1).
bool DryStandardLevelAdjustment(const Kernel& k);
// OperatingMode = 1, then ConfigurationType = 1, then LevelAdjustMode = 0.
bool WetEasyPressureAdjustment(const Kernel& k);
// OperatingMode = 1, then ConfigurationType = 2, then LevelAdjustModeEasy = 0.
bool WetEasyHeightAdjustment(const Kernel& k);

// Upload list:
// (OperatingMode = 1 And LevelAdjustMode = 0 And LevelType = 1) Or
// (OperatingMode = 1 And LevelAdjustMode = 0 And LevelType = 2).
bool WetLinearisedLevelAdjustment(const Kernel& k);
// OperatingMode = 1 And LevelType = 0.
bool LinearLevel(const Kernel& k);
// OperatingMode = 2 And FlowUnit = 0.
bool FlowWithUserUnit(const Kernel& k);
// (OperatingMode = 1 And LevelType = 0) Or (OperatingMode = 1 And LevelType = 2).
bool LinearOrHeightLinearisedLevel(const Kernel& k);
// primary_variable_code = Code Or secondary_variable_code = Code Or
// tertiary_variable_code = Code Or fourth_variable_code = Code.
bool AnyDynamicVariableCodeIs(const Kernel& k, int code);
template <int Code>
bool DynamicVariableCodeIs(const Kernel& k) {
    return AnyDynamicVariableCodeIs(k, Code);
}

// Safety locking:
// The started test: SilPasswordStart = the SIL start code And SilLock = 0 And
// SilLockStatus = 0 And SilModeAllowed = 1 And PollingAddress = 0 And
// Pressure1Unit <> 0 (all six read, in this order).
bool SilSequenceStarted(const Kernel& k);
// OperatingMode = 0, then Pressure1InputInversion <> 1, then the started test.
bool PressureSilConfirmation(const Kernel& k);
// OperatingMode = 1, then Pressure1InputInversion <> 1, then
// ConfigurationType = 1 And the started test.
bool LevelSilConfirmation(const Kernel& k);
// The start password may be entered: PollingAddress = 0 And SilModeAllowed = 1, then
// Pressure1InputInversion <> 1, then
// (SilLockStatus = 0 And SilLock_local = 0) Or (SilLockStatus = 1 And SilLock_local = 1),
// then SWLock = unlock code 1 Or SWLock = the service code, then
// SilPasswordStart <> the SIL start code And is_SilPasswordStart <> the SIL start code.
bool SilStartPasswordAllowed(const Kernel& k);
// OperatingMode = 0, then Pressure1Unit <> 0.
bool PressureStartPassword(const Kernel& k);
// OperatingMode = 2, then Pressure1Unit <> 0 And FlowUnit <> 0.
bool FlowStartPassword(const Kernel& k);
// FlowType = 0 / 3 / 2 / 1, then its flow unit (MassFlowUnit, StandardFlowUnit,
// NormFlowUnit, VolumeFlowUnit) <> 0.
bool MassFlowStartPassword(const Kernel& k);
bool StandardFlowStartPassword(const Kernel& k);
bool NormFlowStartPassword(const Kernel& k);
bool VolumeFlowStartPassword(const Kernel& k);
// OperatingMode = 1, then ConfigurationType = 1, then
// VirtualLevelAdjustDensity = LevelMeasurementDensityEasy (two values compared).
bool LevelStartPassword(const Kernel& k);
// Pressure1Unit > 0 And PollingAddress = 0.
bool SilLockLocalOffered(const Kernel& k);
// The locking sequence holds the dynamic-variable codes:
// (OperatingMode = 0 Or OperatingMode = 2) And SilLock = 0 And
// SilPasswordStart = the SIL start code (all four read, in this order).
bool SilSequenceHoldsVariableCodes(const Kernel& k);

// Operation: DatHandling_LOCAL > 0.
bool DataMemoryHandlingActive(const Kernel& k);

// Two variables' present values compared as values (the left one read first): a Null
// on either side makes it fail; Empty counts as 0; text that is no number raises a
// type mismatch, as every comparison does.
bool SameValue(const Kernel& k, std::string_view left, std::string_view right);

}  // namespace menus
