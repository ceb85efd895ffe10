// The upload list of the host frame: the variables (and the two table transfer
// methods) that the frame uploads for the device. Which entries it holds follows
// the visibility selection, the measuring mode and the dynamic-variable codes.
#include "menus/procedures.h"
#include "menus/shared_runs.h"

namespace menus {
namespace {

// Carries only an English section, unlike the other menu labels.
constexpr std::string_view kLabel_upload_variables = "|en|Upload variables";

// Same name and content as the run in settings_menus.cpp. Each lives in its own file's unnamed
// namespace, so the two definitions do not clash and either can change without the other.
constexpr Step kPressureUserUnit[] = {V("Pressure1UnitText"), V("Pressure1UnitScale")};

// Identity, alarm, service and process-connection entries under AllParameters. The eight System 1
// service parameters, the polling address, the preambles and the alarm setup entries are flagged
// RO here. ProcessConnectionMaterialNegative is not in this run; it appears later in
// kAllObservationAndCalibration.
constexpr Step kAllIdentityAndService[] = {
    V("OperatingHours"),
    V("RecallixAvailable"),
    V("PollingAddress", RO),
    V("DeviceType"),
    V("DeviceRevision"),
    V("NrOfPreambles", RO),
    V("manufacturer_id"),
    V("SensorMeasurementType"),
    V("ActualHighestAlarm"),
    V("LastAlarmInfo"),
    V("AcknowledgeAlarmMode", RO),
    V("MaxTurnDown", RO),
    V("CreepFlowSuppressionHysteresis", RO),
    V("PeakHoldIncrementFaktor", RO),
    V("Temperature1PeakHoldIncrementOffset", RO),
    V("RecallixSavingCycleTime", RO),
    V("AccelerationOfGravity", RO),
    V("NumberOfSensorChanges", RO),
    V("Pressure1InputInversion", RO),
    V("ResetAlarmHistory", RO),
    V("ReactionOnAlarmNr", RO),
    V("ChooseErrorOrWarning", RO),
    V("AlarmSetupTime", RO),
    V("AlarmHoldTime", RO),
    V("ProcessConnectionPressureHighLimit"),
    V("ProcessConnectionModel"),
    V("ProcessConnectionMaterialPositive"),
    V("ProcessFlangeGasketMaterial"),
    V("ProcessConnectionBoltsMaterial"),
    V("ProcessConnectionNutsMaterial"),
    V("ProcessConnectionDrainVentMaterial"),
    V("ProcessConnectionDrainVentPosition"),
    V("ProcessConnectionThread"),
    V("ProcessConnectionMountingThread"),
    V("ProcessConnectionRemoteseal1Type"),
    V("ProcessConnectionRemoteseal2Type"),
    V("ProcessRemoteseal1DiaphragmMaterial"),
    V("ProcessRemoteseal2DiaphragmMaterial"),
    V("ProcessConnectionNrOffRemoteSeals"),
    V("ProcessRemoteSealFillFluid"),
    V("SensorSerialNumber"),
    V("ElectronicSerialNumber"),
};

// Revisions and configuration counter, placed after the order code under AllParameters.
constexpr Step kAllRevisions[] = {V("HardwareRevision"), V("SoftwareRevision"), V("ConfigurationCounter")};

// The lower-case primary_variable_code followed by the easy level pressures, offset and output
// currents. These are the same five easy values that the basic setup lists under AllParameters.
constexpr Step kAllEasyConfiguration[] = {
    V("primary_variable_code"), V("LowLevelPressureEasy"), V("LevelOffsetEasy"),
    V("HighLevelPressureEasy"), V("MinOutCurrentEasy"),    V("MaxOutCurrentEasy"),
};

// Display format entries, listed after DisplayMainlineContent.
constexpr Step kAllDisplayFormat[] = {V("AutomaticMainLineFormat"), V("DisplayAlternatingValues")};
// Display contrast, the digit test string and the current value, placed after DisplayLanguage.
constexpr Step kAllDisplayAndCurrent[] = {V("DisplayContrast"), V("SilDigitsTestString"), V("CurrentValue")};
// Totalizer units, in the order totalizer 2 then totalizer 1.
constexpr Step kAllTotalizerUnits[] = {V("Totalizer2Unit"), V("Totalizer1Unit")};

// Every dynamic-variable entry here is flagged RO, both the lower-case codes and the code and
// variable pairs from secondary to quaternary. So are DisplayMainlineFormat, PrimaryVariableCode
// and PrimaryVariable. PercentUnit, SilModeAllowed and the totalizer text, scale and mode entries
// are not flagged.
constexpr Step kAllTotalizersAndDynamicVariables[] = {
    V("DisplayMainlineFormat", RO),
    V("PercentUnit"),
    V("SilModeAllowed"),
    V("Totalizer1UnitText"),
    V("Totalizer1UnitScale"),
    V("Totalizer1Mode"),
    V("Totalizer2UnitText"),
    V("Totalizer2UnitScale"),
    V("Totalizer2Mode"),
    V("PrimaryVariableCode", RO),
    V("PrimaryVariable", RO),
    V("secondary_variable_code", RO),
    V("SecondaryVariableCode", RO),
    V("SecondaryVariable", RO),
    V("tertiary_variable_code", RO),
    V("TertiaryVariableCode", RO),
    V("TertiaryVariable", RO),
    V("fourth_variable_code", RO),
    V("QuaternaryVariableCode", RO),
    V("QuaternaryVariable", RO),
};

// A single-entry run, so MeasurandLinearized can sit behind AllParameters between MassUnit and the
// level points.
constexpr Step kAllMeasurandLinearized[] = {V("MeasurandLinearized")};
// Flow unit, maximum and maximum pressure, added here only under FlowMeasurement, whereas the
// basic setup lists them without a condition.
constexpr Step kFlowSetup[] = {V("FlowUnit"), V("FlowMax"), V("FlowMaxPressure")};
// SilLock is flagged RO here, as on the offline safety page, and LevelMode follows it under the
// same condition.
constexpr Step kAllSilLockAndLevelMode[] = {V("SilLock", RO), V("LevelMode")};

// Twelve unit and linear-limit entries. These are the nine of kUserUnitsAndLinearLimits in the
// settings file in a different order, plus the three virtual volume unit entries.
constexpr Step kAllUnitsAndLinearLimits[] = {
    V("VolumeUnitText"),   V("MassUnitText"),          V("HeightUnitScale"),        V("VolumeUnitScale"),
    V("VirtualVolumeUnit"), V("VirtualVolumeUnitText"), V("VirtualVolumeUnitScale"), V("MassUnitScale"),
    V("LinearPressureMin"), V("LinearPressureMax"),     V("LinearLevelMin"),         V("LinearLevelMax"),
};

// Low and high level pressures, added only under WetLinearisedLevelAdjustment.
constexpr Step kLevelPointPressures[] = {V("LowLevelPressure"), V("HighLevelPressure")};
// The same pair that the online basic setup lists under AllParameters.
constexpr Step kAllLevelAdjustDensity[] = {V("ReadOnlyLevelAdjustDensity"), V("LevelOffset")};
// Level range values, added only under LinearLevel.
constexpr Step kLevelRangeValues[] = {V("LevelLowerRangeValue"), V("LevelUpperRangeValue")};
// Flow unit text and scale, added only under FlowWithUserUnit.
constexpr Step kFlowUserUnit[] = {V("FlowUnitText"), V("FlowUnitScale")};
constexpr Step kAllCreepFlowThreshold[] = {V("CreepFlowSuppressionOffThreshold")};
// Added under LinearOrHeightLinearisedLevel, while the extended setup lists it without a
// condition.
constexpr Step kVirtualLevelAdjustDensity[] = {V("VirtualLevelAdjustDensity")};
// Matches the offline extended setup run, without LevelMeasurementDensityEasy.
constexpr Step kAllDensityAndTankRange[] = {
    V("LevelMeasurementDensity"),
    V("TankContentLowerRangeValue"),
    V("TankContentUpperRangeValue"),
};

// Measured values, counters, simulation, user limits and calibration under AllParameters. The
// simulation entries, ResetTransmitterObservation and the four calibration currents are flagged
// RO. The measured lower and upper calibration pressures are not flagged.
constexpr Step kAllObservationAndCalibration[] = {
    V("MeasuredTemperature3"),
    V("Temperature3LowLimit"),
    V("Temperature3HighLimit"),
    V("ProcessConnectionPressureHighLimit"),
    V("ProcessConnectionMaterialNegative"),
    V("SensorMinAbsoluteLimit"),
    V("SensorMaxAbsoluteLimit"),
    V("SensorDiaphragmMaterial"),
    V("SensorFillFluid"),
    V("Temperature1SensorLowLimit"),
    V("Temperature1SensorHighLimit"),
    V("SensorHardwareRevision"),
    V("Pressure1AfterDamping"),
    V("Pressure1AfterCalibration"),
    V("Pressure1AfterSensor"),
    V("MeasuredTemperature1"),
    V("Tendency"),
    V("MeasuredLevelAfterSimulation"),
    V("MeasuredTankContentAfterSimulation"),
    V("FlowAfterSuppression"),
    V("Totalizer1StringValue"),
    V("Totalizer1Float"),
    V("Totalizer1StringOverflow"),
    V("Totalizer2StringValue"),
    V("Totalizer2Float"),
    V("Totalizer2StringOverflow"),
    V("ResetableOverPressure1Counter"),
    V("ResetableUnderPressure1Counter"),
    V("Pressure1MaxResetable"),
    V("Pressure1MinResetable"),
    V("ResetableOverTemperature1Counter"),
    V("ResetableUnderTemperature1Counter"),
    V("Temperature1MaxResetable"),
    V("Temperature1MinResetable"),
    V("OverTemperature3Counter"),
    V("UnderTemperature3Counter"),
    V("Temperature3Max"),
    V("Temperature3Min"),
    V("ResetTransmitterObservation", RO),
    V("SimulationMode", RO),
    V("Pressure1SimulationValue", RO),
    V("FlowSimulationValue", RO),
    V("LevelSimulationValue", RO),
    V("TankContentSimulationValue", RO),
    V("CurrentSimulationValue", RO),
    V("AlarmSimulationValue", RO),
    V("AcknowledgeAlarm"),
    V("Pressure1UserLowLimit"),
    V("Pressure1UserHighLimit"),
    V("Temperature1UserLowLimit"),
    V("Temperature1UserHighLimit"),
    V("LowCalWrittenCurrent", RO),
    V("HighCalWrittenCurrent", RO),
    V("LowCalOffsetCurrent", RO),
    V("HighCalOffsetCurrent", RO),
    V("Pressure1LowerCalMeasured"),
    V("Pressure1UpperCalMeasured"),
};

// The digital value of each device variable that one of the four dynamic
// variables is assigned to.
constexpr Step kPressureDigitalValue[] = {V("Pressure1AfterDamping_DIGITAL_VALUE", RO)};
// Paired below with DynamicVariableCodeIs<3>. Like the other digital-value runs, it holds one
// entry flagged RO.
constexpr Step kTemperatureDigitalValue[] = {V("MeasuredTemperature1_DIGITAL_VALUE", RO)};
// Paired below with DynamicVariableCodeIs<6>.
constexpr Step kTotalizer1DigitalValue[] = {V("Totalizer1Float_DIGITAL_VALUE", RO)};
// Paired below with DynamicVariableCodeIs<7>.
constexpr Step kTotalizer2DigitalValue[] = {V("Totalizer2Float_DIGITAL_VALUE", RO)};
// Paired below with DynamicVariableCodeIs<5>. It is checked last, after the two totalizer runs.
constexpr Step kFlowDigitalValue[] = {V("FlowAfterSuppression_DIGITAL_VALUE", RO)};

// The level points come from kLevelPointsByConfiguration and kEasyLevelPointsByAdjustment in
// shared_runs.h, so their RO flags follow the same configuration tests as the offline basic setup.
// Most linearisation-table entries are flagged RO, but ReadOnlyLinearisationTableXValue and
// LevelTankDescription are not. The digital values are tested in the order 0, 3, 6, 7, 5. The
// shared table-editor run closes the list under AllParameters.
constexpr Step kItems_upload_variables[] = {
    V("SWLock", RO),
    V("SilLockStatus", RO),
    V("SwitchStatus"),
    V("OperatingMode"),
    V("ConfigurationType"),
    V("Pressure1Unit"),
    If(AllParametersOrUserPressureUnit, run(kPressureUserUnit)),
    If(AllParameters, run(kAllIdentityAndService)),
    V("DeviceSerialNumber", RO),
    V("LongTag"),
    V("DeviceOrderCode", RO),
    If(AllParameters, run(kAllRevisions)),
    V("tag"),
    V("descriptor"),
    V("message"),
    V("date"),
    V("OutUnitEasy"),
    V("HeightUnitEasy"),
    kEasyLevelPointsByAdjustment,
    V("DensityUnitEasy"),
    V("LevelAdjustModeEasy"),
    V("LevelAdjustDensityEasy"),
    V("Level100PercentValueEasy"),
    V("ActivePressure1Damping"),
    If(AllParameters, run(kAllEasyConfiguration)),
    V("DisplayMainlineContent"),
    If(AllParameters, run(kAllDisplayFormat)),
    V("DisplayLanguage"),
    If(AllParameters, run(kAllDisplayAndCurrent)),
    V("CurrentOutputCharacteristics"),
    V("AlarmBehaviourValue"),
    V("Pressure1LimitExcessAlarmCurrent"),
    V("MaxAlarmCurrent"),
    V("FourMaCurrentLimit"),
    V("FlowType"),
    V("LevelType"),
    V("LevelAdjustMode"),
    V("TemperatureUnit"),
    V("DensityUnit"),
    V("VirtualLevelUnitDensity"),
    If(AllParameters, run(kAllTotalizerUnits)),
    V("MeasurandCombined"),
    If(AllParameters, run(kAllTotalizersAndDynamicVariables)),
    V("Pressure1AcceptInstallOffset"),
    V("FlowMode"),
    V("PressureLowerRangeValue"),
    V("PressureUpperRangeValue"),
    V("MeasurandLinear"),
    V("HeightUnit"),
    V("VolumeUnit"),
    V("MassUnit"),
    If(AllParameters, run(kAllMeasurandLinearized)),
    kLevelPointsByConfiguration,
    If(FlowMeasurement, run(kFlowSetup)),
    If(AllParameters, run(kAllSilLockAndLevelMode)),
    V("Pressure1InstallOffset"),
    V("HeightUnitText"),
    If(AllParameters, run(kAllUnitsAndLinearLimits)),
    If(WetLinearisedLevelAdjustment, run(kLevelPointPressures)),
    V("LevelAdjustDensity"),
    V("LevelTankVolume"),
    V("LevelTankHeight"),
    V("Level100PercentValue"),
    If(AllParameters, run(kAllLevelAdjustDensity)),
    If(LinearLevel, run(kLevelRangeValues)),
    If(FlowWithUserUnit, run(kFlowUserUnit)),
    V("CreepFlowSuppressionEnable"),
    If(AllParameters, run(kAllCreepFlowThreshold)),
    V("FlowLowerRangeValue"),
    V("FlowUpperRangeValue"),
    If(LinearOrHeightLinearisedLevel, run(kVirtualLevelAdjustDensity)),
    If(AllParameters, run(kAllDensityAndTankRange)),
    V("TankContentMin"),
    V("TankContentMax"),
    V("LinearizationTableSelection", RO),
    V("LinearisationTableMode", RO),
    V("LinearizationTablePreEdit", RO),
    V("LinearisationTableIndex", RO),
    V("LinearisationTableXValue", RO),
    V("ReadOnlyLinearisationTableXValue"),
    V("LinearisationTableYValue", RO),
    V("LinearisationTableXBuffer", RO),
    V("LinearisationTableYBuffer", RO),
    V("LevelTankDescription"),
    V("ValidateLinearisationTable", RO),
    If(AllParameters, run(kAllObservationAndCalibration)),
    V("Pressure1SensorLowLimit"),
    V("Pressure1SensorHighLimit"),
    V("MinSpan"),
    If(DynamicVariableCodeIs<0>, run(kPressureDigitalValue)),
    If(DynamicVariableCodeIs<3>, run(kTemperatureDigitalValue)),
    If(DynamicVariableCodeIs<6>, run(kTotalizer1DigitalValue)),
    If(DynamicVariableCodeIs<7>, run(kTotalizer2DigitalValue)),
    If(DynamicVariableCodeIs<5>, run(kFlowDigitalValue)),
    If(AllParameters, run(kTableEditorItems)),
};

}  // namespace

// The only builder in this file. It passes the English-only label and the upload table to
// BuildMenu.
Menu MenuAttrs_upload_variables(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_upload_variables, kItems_upload_variables);
}

}  // namespace menus
