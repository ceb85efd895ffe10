// The refresh relations of flow and the flow units, the totalizers, safety locking,
// operating mode and configuration, simulation, the display's main line, alarms and
// the current output, device data, gravity and reset. Each row is one relation,
// served by its own procedure (building.h).
#include "relations/relations.h"

namespace relations {
namespace {

// Nineteen refresh items of FLOWTYPE_REFRESH. FlowType is the trigger of two more relations:
// FlowType_to_TotUnits, with four refresh items, and MODE_UNIT_REFRESH, where it is one of six
// triggers. Each of the three is built from its own lists. SilLock stands last here; it is also
// the sole refresh item of the four rows MASSFLOWUNIT_REFRESH to NORMFLOWUNIT_REFRESH.
constexpr std::string_view kRefresh_FLOWTYPE_REFRESH[] = {
    "FlowAfterSuppression", "FlowMax", "FlowMaxPressure", "FlowSimulationValue", "Totalizer1StringValue",
    "Totalizer2StringValue", "MassFlowUnit", "NormFlowUnit", "StandardFlowUnit", "Totalizer1MassUnit",
    "Totalizer1NormVolumeUnit", "Totalizer1StandardVolumeUnit", "Totalizer1VolumeUnit", "Totalizer2MassUnit",
    "Totalizer2NormVolumeUnit", "Totalizer2StandardVolumeUnit", "Totalizer2VolumeUnit", "VolumeFlowUnit",
    "SilLock",
};

// The twelve variables of the SIL confirmation sequence, then SilPasswordEnd. The
// first twelve are also the refresh items of SILPASSWORDEND_REFRESH and
// SILLOCKSTATUS_REFRESH.
constexpr std::string_view kRefresh_SILPASSWORDSTART_REFRESH[] = {
    "SilDigitsTestAck", "SilAcknowledgeAlarmMode", "SilPressure1InstallOffset", "SilOperatingMode",
    "SilFlowMax", "SilFlowMaxPressure", "SilCreepFlowSuppressionEnable", "SilCreepFlowSuppressOffThreshold",
    "SilFlowmode", "SilLowerRangeValue", "SilUpperRangeValue", "SilPressure1Damping", "SilPasswordEnd",
};

// Refresh items of SilPasswordEnd12_refresh. That row's trigger is SilPasswordEnd_LOCAL, a
// different name from SilPasswordEnd, which the twelve Sil rows and SILCURRENTOUTPUT_REFRESH
// refresh; nothing here treats the two names as one. All six names also stand in
// kRefresh_RESET_REFRESH, at positions 142, 124, 137, 138, 7 and 6 in this list's order.
constexpr std::string_view kRefresh_SilPasswordEnd12_refresh[] = {
    "CurrentOutputCharacteristics", "AlarmBehaviourValue", "Pressure1LimitExcessAlarmCurrent",
    "FourMaCurrentLimit", "AlarmSetupTime", "AlarmHoldTime",
};

// The refresh items of OPERATINGMODE_REFRESH, numbered in tens.
constexpr std::string_view kRefresh_OPERATINGMODE_REFRESH[] = {
    // 1 to 10
    "CreepFlowSuppressionEnable", "CreepFlowSuppressionHysteresis", "CreepFlowSuppressionOffThreshold",
    "FlowAfterSuppression", "FlowMax", "HighLevel", "HighLevelPressure", "LevelAdjustMode",
    "LinearisationTableIndex", "LinearisationTableMode",
    // 11 to 20
    "LinearisationTableXValue", "LinearisationTableYValue", "LinearLevelMax", "LinearLevelMin",
    "LinearPressureMax", "LinearPressureMin", "LowLevel", "LowLevelPressure", "MeasuredLevelAfterSimulation",
    "MeasuredTankContentAfterSimulation",
    // 21 to 30
    "ReadOnlyLinearisationTableXValue", "TankContentMax", "TankContentMin", "Totalizer1MassUnit",
    "Totalizer1Mode", "Totalizer1NormVolumeUnit", "Totalizer1Reset", "Totalizer1StandardVolumeUnit",
    "Totalizer1StringValue", "Totalizer1UnitScale",
    // 31 to 40
    "Totalizer1UnitText", "Totalizer1VolumeUnit", "Totalizer2MassUnit", "Totalizer2Mode",
    "Totalizer2NormVolumeUnit", "Totalizer2StandardVolumeUnit", "Totalizer2StringValue", "Totalizer2UnitText",
    "Totalizer2VolumeUnit", "ValidateLinearisationTable",
    // 41 to 50
    "LevelMode", "LevelUpperRangeValue", "PressureLowerRangeValue", "Totalizer1StringMain",
    "LevelLowerRangeValue", "LinearizationTablePostView", "SilLockStatus", "SilCurrentOutputResumed",
    "SilCurrentOutput", "Measurand",
    // 51 to 60
    "TankContentUnit", "TankContentCurrentCharacteristics", "LinearizationTablePostEdit", "SilLock",
    "VirtualLevelAdjustDensity", "AccelerationOfGravity", "ConfigurationType", "PressureUpperRangeValue",
    "Totalizer2StringMain", "FlowMode",
    // 61 to 68
    "VirtualVolumeUnit", "VirtualLevelUnitDensity", "PressureCurrentOutputCharacteristics",
    "FlowCurrentOutputCharacteristics", "LevelCurrentOutputCharacteristics", "FlowUnit",
    "DisplayMainlineContent", "LevelAdjustModeEasy",
};

// The 22 refresh items of CONFIGURATIONTYPE_REFRESH: SilLock first, then 21 variables whose names
// end in Easy. ConfigurationType also stands among the triggers of MODE_UNIT_REFRESH and
// refresh_SimulationMode, and among the refresh items of UnitsToMeasuredValue and
// OPERATINGMODE_REFRESH (position 57). Each of these is a separate relation.
constexpr std::string_view kRefresh_CONFIGURATIONTYPE_REFRESH[] = {
    "SilLock", "HighLevelEasy", "LevelAdjustModeEasy", "LowLevelEasy", "HighLevelPressureEasy",
    "LowLevelPressureEasy", "HeightUnitEasy", "LevelOffsetEasy", "Level100PercentValueEasy", "OutUnitEasy",
    "MinOutCurrentEasy", "MaxOutCurrentEasy", "LevelAdjustDensityEasy", "DensityUnitEasy",
    "SilHighLevelPressureEasy", "SilLowLevelPressureEasy", "SilHighLevelEasy", "SilLowLevelEasy",
    "SilLowerRangeValueEasy", "SilUpperRangeValueEasy", "MeasuredActualLevelEasy",
    "LevelMeasurementDensityEasy",
};

// The 29 refresh items of MODE_UNIT_REFRESH, all re-read when any one of the six names in
// kTrigger_MODE_UNIT_REFRESH changes. The first 26 match the trigger list of XYValues_refresh in
// the level table name for name. The last three, VirtualLevelUnitDensity, VirtualVolumeUnit and
// AreaUnit, are added only here. Adding a unit to this list does not add it to that one.
constexpr std::string_view kRefresh_MODE_UNIT_REFRESH[] = {
    "MassFlowUnit", "VolumeFlowUnit", "Totalizer1VolumeUnit", "Totalizer2VolumeUnit", "StandardFlowUnit",
    "NormFlowUnit", "Totalizer1MassUnit", "Totalizer2MassUnit", "Totalizer1StandardVolumeUnit",
    "Totalizer2StandardVolumeUnit", "Totalizer1NormVolumeUnit", "Totalizer2NormVolumeUnit", "VolumeUnit",
    "DensityUnit", "HeightUnit", "MassUnit", "Pressure1Unit", "TemperatureUnit", "DensityUnitEasy",
    "HeightUnitEasy", "OutUnitEasy", "FlowUnit", "Totalizer1Unit", "Totalizer2Unit", "LevelUnit",
    "TankContentUnit", "VirtualLevelUnitDensity", "VirtualVolumeUnit", "AreaUnit",
};

// The six triggers of MODE_UNIT_REFRESH. The first four are also the first four of
// kTrigger_refresh_SimulationMode. LevelAdjustMode and FlowType set off MODE_UNIT_REFRESH but not
// refresh_SimulationMode, while MeasurandLinearized and MeasurandCombined do the reverse.
constexpr std::string_view kTrigger_MODE_UNIT_REFRESH[] = {
    "OperatingMode", "ConfigurationType", "LevelType", "MeasurandLinear", "LevelAdjustMode", "FlowType",
};

// Refresh items of UnitsToMeasuredValue. Five of them, OperatingMode, FlowType, ConfigurationType,
// LevelType and MeasurandLinear, are triggers of MODE_UNIT_REFRESH, whose refresh items in turn
// include most of this row's triggers. The rows only declare this overlap; the building code
// builds one relation per request and follows none into another.
constexpr std::string_view kRefresh_UnitsToMeasuredValue[] = {
    "DisplayMainlineContent", "OperatingMode", "FlowType", "ConfigurationType", "LevelType", "MeasurandLinear",
    "MeasurandLinearized", "MeasurandCombined",
};

// The twelve triggers of UnitsToMeasuredValue. All but PercentUnit are refresh items of
// MODE_UNIT_REFRESH. PercentUnit is refreshed only by the three MEASURAND*_REFRESH lists of the
// level table.
constexpr std::string_view kTrigger_UnitsToMeasuredValue[] = {
    "MassUnit", "MassFlowUnit", "VolumeFlowUnit", "StandardFlowUnit", "NormFlowUnit", "DensityUnit",
    "HeightUnit", "Pressure1Unit", "TemperatureUnit", "PercentUnit", "DensityUnitEasy", "FlowUnit",
};

// Eight refresh items of SIMULATIONMODE_REFRESH, set off by SimulationMode. SimulationMode is
// itself the single refresh item of refresh_SimulationMode and stands at 75 in
// kRefresh_RESET_REFRESH. TankContentSimulationValue and LevelSimulationValue are also refreshed
// by TankContentSimulationValue_refesh and SIM10_refresh, each on its own triggers.
constexpr std::string_view kRefresh_SIMULATIONMODE_REFRESH[] = {
    "AlarmSimulationValue", "FlowSimulationValue", "LevelSimulationValue", "TankContentSimulationValue",
    "Pressure1SimulationValue", "CurrentSimulationValue", "LowCalWrittenCurrent", "HighCalWrittenCurrent",
};

// Triggers of refresh_SimulationMode. Any one of the six sets off the same single-item relation; a
// change to MeasurandLinear, for example, re-reads SimulationMode only. No entry of
// kRefresh_SIMULATIONMODE_REFRESH is read by that relation.
constexpr std::string_view kTrigger_refresh_SimulationMode[] = {
    "OperatingMode", "ConfigurationType", "LevelType", "MeasurandLinear", "MeasurandLinearized",
    "MeasurandCombined",
};

// Seven refresh items of DISPLAYMAINLINEFORMAT_REFRESH. The first, AutomaticMainLineFormat, is the
// trigger of AUTOMATICMAINLINEFORMAT_REFRESH. The other six are the first six names of that row's
// list with the first two swapped, so Pressure1AfterSensor comes before FlowAfterSuppression here.
constexpr std::string_view kRefresh_DISPLAYMAINLINEFORMAT_REFRESH[] = {
    "AutomaticMainLineFormat", "Pressure1AfterSensor", "FlowAfterSuppression",
    "ReadOnlyLinearisationTableXValue", "MeasuredTankContentAfterSimulation", "MeasuredLevelAfterSimulation",
    "MeasuredValue",
};

// Ten refresh items of AUTOMATICMAINLINEFORMAT_REFRESH. The last four are the names of the dynamic
// variables, added as plain VARIABLE references made from the name. The DIGITAL_VALUE members that
// the dynamic-variable relation resolves are not part of this list.
constexpr std::string_view kRefresh_AUTOMATICMAINLINEFORMAT_REFRESH[] = {
    "FlowAfterSuppression", "Pressure1AfterSensor", "ReadOnlyLinearisationTableXValue",
    "MeasuredTankContentAfterSimulation", "MeasuredLevelAfterSimulation", "MeasuredValue", "PrimaryVariable",
    "SecondaryVariable", "TertiaryVariable", "QuaternaryVariable",
};

// The refresh items of RESET_REFRESH, numbered in tens; ResetInputValue, the
// trigger, stands at 73.
constexpr std::string_view kRefresh_RESET_REFRESH[] = {
    // 1 to 10
    "AcceptPressureLowerRangeValue", "AcceptPressureUpperRangeValue", "AcknowledgeAlarm",
    "AcknowledgeAlarmMode", "ActivePressure1Damping", "AlarmHoldTime", "AlarmSetupTime",
    "AlarmSimulationValue", "ChooseErrorOrWarning", "CreepFlowSuppressionEnable",
    // 11 to 20
    "CreepFlowSuppressionOffThreshold", "DatHandling", "DensityUnit", "FlowMax", "FlowMaxPressure",
    "FlowSimulationValue", "FlowType", "FlowUnitScale", "FlowUnitText", "HeightUnit",
    // 21 to 30
    "HeightUnitScale", "HeightUnitText", "HighLevel", "Level100PercentValue", "LevelAdjustDensity",
    "LevelAdjustMode", "LevelMeasurementDensity", "LevelOffset", "LevelSimulationValue",
    "LevelTankDescription",
    // 31 to 40
    "LevelTankHeight", "LevelTankVolume", "LevelType", "LevelUnit", "LevelUnitScale", "LevelUnitText",
    "LinearisationTableMode", "LinearisationTableXValue", "LinearisationTableYValue",
    "LinearizationTablePreEdit",
    // 41 to 50
    "LinearizationTableSelection", "LinearLevelMax", "LinearLevelMin", "LinearPressureMax",
    "LinearPressureMin", "LowLevel", "MassFlowUnit", "MassUnit", "MassUnitScale", "MassUnitText",
    // 51 to 60
    "MeasurandCombined", "MeasurandLinear", "MeasurandLinearized", "NormFlowUnit", "OperatingMode",
    "Pressure1AcceptInstallOffset", "Pressure1AcceptZeroInstallOffset", "Pressure1InstallOffset",
    "Pressure1LowerCalWritten", "Pressure1SimulationValue",
    // 61 to 70
    "Pressure1Unit", "Pressure1UnitScale", "Pressure1UnitText", "Pressure1UpperCalWritten",
    "Pressure1UserHighLimit", "Pressure1UserLowLimit", "ProcessConnectionMaterialNegative",
    "ProcessConnectionMaterialPositive", "ProcessConnectionModel", "ProcessConnectionPressureHighLimit",
    // 71 to 80
    "ProcessFlangeGasketMaterial", "ResetAlarmHistory", "ResetInputValue", "ResetTransmitterObservation",
    "SimulationMode", "SimulationValue", "StandardFlowUnit", "SWLock", "TankContentMax", "TankContentMin",
    // 81 to 90
    "TankContentSimulationValue", "TankContentUnitScale", "TankContentUnitText", "Temperature1UserHighLimit",
    "Temperature1UserLowLimit", "TemperatureUnit", "Totalizer1MassUnit", "Totalizer1Mode",
    "Totalizer1NormVolumeUnit", "Totalizer1Reset",
    // 91 to 100
    "Totalizer1StandardVolumeUnit", "Totalizer1Unit", "Totalizer1UnitScale", "Totalizer1UnitText",
    "Totalizer1VolumeUnit", "Totalizer2MassUnit", "Totalizer2Mode", "Totalizer2NormVolumeUnit",
    "Totalizer2StandardVolumeUnit", "Totalizer2Unit",
    // 101 to 110
    "Totalizer2UnitScale", "Totalizer2UnitText", "Totalizer2VolumeUnit", "ValidateLinearisationTable",
    "VolumeFlowUnit", "VolumeUnit", "VolumeUnitScale", "VolumeUnitText", "DeviceOrderCode",
    "ProcessConnectionMountingThread",
    // 111 to 120
    "ProcessConnectionThread", "ProcessConnectionDrainVentPosition", "ProcessConnectionDrainVentMaterial",
    "ProcessConnectionNutsMaterial", "ProcessConnectionBoltsMaterial", "ProcessConnectionRemoteseal2Type",
    "BurstCommand", "BurstMode", "PollingAddress", "Temperature1PeakHoldIncrementOffset",
    // 121 to 130
    "LowCalWrittenCurrent", "MaxAlarmCurrent", "PeakHoldIncrementFaktor", "AlarmBehaviourValue",
    "RecallixSavingCycleTime", "HighCalOffsetCurrent", "LowCalOffsetCurrent", "HARTDate", "LongTag",
    "HARTDescriptor",
    // 131 to 140
    "HARTMessage", "HARTTag", "Pressure1InputInversion", "MaxTurnDown", "NrOfPreambles", "DeviceSerialNumber",
    "Pressure1LimitExcessAlarmCurrent", "FourMaCurrentLimit", "ProcessRemoteseal1DiaphragmMaterial",
    "ProcessRemoteseal2DiaphragmMaterial",
    // 141 to 145
    "ProcessRemoteSealFillFluid", "CurrentOutputCharacteristics", "ProcessConnectionRemoteseal1Type",
    "NumberOfSensorChanges", "ProcessConnectionNrOffRemoteSeals",
};

// The 58 RefreshRow entries, grouped by the comments inside.
// Names(kRefresh_SILPASSWORDSTART_REFRESH).first(12) is a span over the first 12 of that array's
// 13 names, which leaves out SilPasswordEnd, the 13th. Adding or reordering names before it
// therefore changes what both rows using it refresh. Each of the twelve Sil rows from
// SILDIGITSTESTACK_REFRESH to SILPRESSURE1DAMPING_REFRESH refreshes SilPasswordEnd on its own
// trigger. A trigger may serve two rows, as MassFlowUnit does for MASSFLOWUNIT_REFRESH and
// MassFlowUnit_refresh2, and these stay two relations.
constexpr RefreshRow kOperationRows[] = {
    // Flow and flow units.
    {"FlowType_to_TotUnits",
     Vars<"FlowUnit", "Totalizer1Unit", "Totalizer2Unit", "DisplayMainlineFormat">,
     Vars<"FlowType">},
    {"FLOWMAX_REFRESH",
     Vars<"UpperRangeValue", "LowerRangeValue", "FlowLowerRangeValue", "FlowUpperRangeValue">,
     Vars<"FlowMax">},
    {"CREEPFLOWSUPPRESSIONENABLE_REFRESH",
     Vars<"CreepFlowSuppressionOffThreshold">,
     Vars<"CreepFlowSuppressionEnable">},
    {"FLOWUNITTEXT_REFRESH",
     Vars<"MassFlowUnit", "NormFlowUnit", "StandardFlowUnit", "VolumeFlowUnit">,
     Vars<"FlowUnitText">},
    {"MASSFLOWUNIT_REFRESH", Vars<"SilLock">, Vars<"MassFlowUnit">},
    {"VOLUMEFLOWUNIT_REFRESH", Vars<"SilLock">, Vars<"VolumeFlowUnit">},
    {"STANDARDFLOWUNIT_REFRESH", Vars<"SilLock">, Vars<"StandardFlowUnit">},
    {"NORMFLOWUNIT_REFRESH", Vars<"SilLock">, Vars<"NormFlowUnit">},
    {"FLOWMAXPRESSURE_REFRESH",
     Vars<"LowerRangeValue", "UpperRangeValue", "FlowLowerRangeValue", "FlowUpperRangeValue">,
     Vars<"FlowMaxPressure">},
    {"FLOWTYPE_REFRESH", kRefresh_FLOWTYPE_REFRESH, Vars<"FlowType">},
    {"FLOWMODE_REFRESH",
     Vars<"LowerRangeValue", "UpperRangeValue", "FlowLowerRangeValue", "FlowUpperRangeValue">,
     Vars<"FlowMode">},
    {"AcceptFlowLowerRangeValue_REFRESH", Vars<"FlowLowerRangeValue">, Vars<"AcceptFlowLowerRangeValue">},
    {"AcceptFlowUpperRangeValue_REFRESH", Vars<"FlowUpperRangeValue">, Vars<"AcceptFlowUpperRangeValue">},
    {"MassFlowUnit_refresh2", Vars<"MeasuredValue">, Vars<"MassFlowUnit">},
    {"VolumeFlowUnit_refresh2", Vars<"MeasuredValue">, Vars<"VolumeFlowUnit">},
    {"StandardFlowUnit_refresh2", Vars<"MeasuredValue">, Vars<"StandardFlowUnit">},
    {"NormFlowUnit_refresh2", Vars<"MeasuredValue">, Vars<"NormFlowUnit">},
    // Totalizers.
    {"TOTALIZER1UNITTEXT_REFRESH",
     Vars<"Totalizer1MassUnit", "Totalizer1NormVolumeUnit", "Totalizer1StandardVolumeUnit",
          "Totalizer1VolumeUnit">,
     Vars<"Totalizer1UnitText">},
    {"TOTALIZER2UNITTEXT_REFRESH",
     Vars<"Totalizer2MassUnit", "Totalizer2NormVolumeUnit", "Totalizer2StandardVolumeUnit",
          "Totalizer2VolumeUnit">,
     Vars<"Totalizer2UnitText">},
    {"TOTALIZER1STRINGVALUE_REFRESH",
     Vars<"Totalizer1MassUnit", "Totalizer1NormVolumeUnit", "Totalizer1StandardVolumeUnit",
          "Totalizer1VolumeUnit">,
     Vars<"Totalizer1StringValue">},
    {"TOTALIZER1STRINGOVERFLOW_REFRESH",
     Vars<"Totalizer1MassUnit", "Totalizer1NormVolumeUnit", "Totalizer1StandardVolumeUnit",
          "Totalizer1VolumeUnit">,
     Vars<"Totalizer1StringOverflow">},
    {"TOTALIZER2STRINGVALUE_REFRESH",
     Vars<"Totalizer2MassUnit", "Totalizer2NormVolumeUnit", "Totalizer2StandardVolumeUnit",
          "Totalizer2VolumeUnit">,
     Vars<"Totalizer2StringValue">},
    // Safety locking.
    {"SILLOCK_REFRESH", Vars<"SilPasswordStart">, Vars<"SilLock">},
    {"SILPASSWORDSTART_REFRESH", kRefresh_SILPASSWORDSTART_REFRESH, Vars<"SilPasswordStart">},
    {"SILDIGITSTESTACK_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilDigitsTestAck">},
    {"SILACKNOWLEDGEALARMMODE_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilAcknowledgeAlarmMode">},
    {"SILOPERATINGMODE_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilOperatingMode">},
    {"SILPRESSURE1INSTALLOFFSET_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilPressure1InstallOffset">},
    {"SILFLOWMAX_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilFlowMax">},
    {"SILFLOWMAXPRESSURE_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilFlowMaxPressure">},
    {"SILCREEPFLOWSUPPRESSIONENABLE_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilCreepFlowSuppressionEnable">},
    {"SILCREEPFLOWSUPPRESSOFFTHRESHOLD_REFRESH",
     Vars<"SilPasswordEnd">,
     Vars<"SilCreepFlowSuppressOffThreshold">},
    {"SILLOWERRANGEVALUE_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilLowerRangeValue">},
    {"SILUPPERRANGEVALUE_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilUpperRangeValue">},
    {"SILFLOWMODE_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilFlowmode">},
    {"SILPRESSURE1DAMPING_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilPressure1Damping">},
    {"SILPASSWORDEND_REFRESH", Names(kRefresh_SILPASSWORDSTART_REFRESH).first(12), Vars<"SilPasswordEnd">},
    {"SILLOCKSTATUS_REFRESH", Names(kRefresh_SILPASSWORDSTART_REFRESH).first(12), Vars<"SilLockStatus">},
    {"SILCURRENTOUTPUT_REFRESH", Vars<"SilPasswordEnd">, Vars<"SilCurrentOutput">},
    {"SilPasswordEnd12_refresh", kRefresh_SilPasswordEnd12_refresh, Vars<"SilPasswordEnd_LOCAL">},
    // Operating mode, configuration and units.
    {"OPERATINGMODE_REFRESH", kRefresh_OPERATINGMODE_REFRESH, Vars<"OperatingMode">},
    {"SENSORMEASUREMENTTYPE_REFRESH", Vars<"OperatingMode">, Vars<"SensorMeasurementType">},
    {"CONFIGURATIONTYPE_REFRESH", kRefresh_CONFIGURATIONTYPE_REFRESH, Vars<"ConfigurationType">},
    {"MODE_UNIT_REFRESH", kRefresh_MODE_UNIT_REFRESH, kTrigger_MODE_UNIT_REFRESH},
    {"UnitsToMeasuredValue", kRefresh_UnitsToMeasuredValue, kTrigger_UnitsToMeasuredValue},
    // Simulation.
    {"SIMULATIONMODE_REFRESH", kRefresh_SIMULATIONMODE_REFRESH, Vars<"SimulationMode">},
    {"TankContentSimulationValue_refesh", Vars<"TankContentSimulationValue">, Vars<"MeasurandCombined">},
    {"SIM10_refresh",
     Vars<"LevelSimulationValue">,
     Vars<"MeasurandLinear", "HeightUnit", "VolumeUnit", "MassUnit">},
    {"refresh_SimulationMode", Vars<"SimulationMode">, kTrigger_refresh_SimulationMode},
    // Display main line.
    {"DISPLAYMAINLINECONTENT_REFRESH", Vars<"MeasuredValue">, Vars<"DisplayMainlineContent">},
    {"DISPLAYMAINLINEFORMAT_REFRESH", kRefresh_DISPLAYMAINLINEFORMAT_REFRESH, Vars<"DisplayMainlineFormat">},
    {"AUTOMATICMAINLINEFORMAT_REFRESH",
     kRefresh_AUTOMATICMAINLINEFORMAT_REFRESH,
     Vars<"AutomaticMainLineFormat">},
    // Alarm and current output.
    {"HIGHCALOFFSETCURRENT_REFRESH", Vars<"HighCalWrittenCurrent">, Vars<"HighCalOffsetCurrent">},
    {"ACKNOWLEDGEALARMMODE_REFRESH", Vars<"AcknowledgeAlarm">, Vars<"AcknowledgeAlarmMode">},
    {"ReactionOnAlarmNr_REFRESH", Vars<"ChooseErrorOrWarning">, Vars<"ReactionOnAlarmNr">},
    // Device data, gravity and reset.
    {"ACCELERATIONOFGRAVITY_REFRESH",
     Vars<"Level100PercentValue", "LevelOffset">,
     Vars<"AccelerationOfGravity">},
    {"RESET_REFRESH", kRefresh_RESET_REFRESH, Vars<"ResetInputValue">},
    {"RECALLIXAVAILABLE_REFRESH", Vars<"DatHandling", "DownloadOverwriteSelection">, Vars<"RecallixAvailable">},
};

constexpr auto kEntries = RefreshEntries<kOperationRows>();

}  // namespace

// A read-only view of this file's entries, valid for the life of the program because kEntries has
// static storage duration. Each entry's name is the row's name string exactly as written,
// TankContentSimulationValue_refesh included.
std::span<const model::RefreshEntry> operationRefreshRelations() { return kEntries; }

}  // namespace relations
