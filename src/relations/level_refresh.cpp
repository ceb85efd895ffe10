// The refresh relations of pressure, level, tank, densities, linearisation and the
// level units: which variables the host reads again when others change. Each row
// is one relation, served by its own procedure (building.h).
#include "relations/relations.h"

namespace relations {
namespace {

// Refresh items of the WET5_2_refresh row, set off by VolumeUnit. They are the same six names in
// the same order as kRefresh_height_percent11_refresh, and the same set as kRefresh_DRY7_refresh
// in another order. The arrays are separate, so editing one leaves the others as they are. Order
// matters because the names go into RefreshItems in this order, one new VARIABLE reference each.
constexpr std::string_view kRefresh_WET5_2_refresh[] = {
    "LowLevel", "HighLevel", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredLevelAfterSimulation",
    "MeasuredValue",
};

// Refresh items of DRY7_refresh, set off by MassUnit. These are the six names of
// kRefresh_WET5_2_refresh with the two range values, the simulated level and MeasuredValue moved
// to the front and LowLevel, HighLevel moved to the end. DRY6_refresh lists the first four of this
// order inline, and WET9_2_refresh the first five of the WET5_2 order. The series therefore differ
// in membership as well as in order.
constexpr std::string_view kRefresh_DRY7_refresh[] = {
    "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredLevelAfterSimulation", "MeasuredValue",
    "LowLevel", "HighLevel",
};

// Fourteen refresh items of WET8_1_refresh, set off by Pressure1Unit.
// Pressure1AfterDamping_DIGITAL_VALUE is an ordinary name here: AddRefreshItems makes a new
// VARIABLE reference with that text, unlike the DIGITAL_VALUE entries of the dynamic-variable
// relation, which are resolved as members. Each of the fourteen also stands in
// kRefresh_Pressure1Unit_refresh, the other relation Pressure1Unit sets off.
constexpr std::string_view kRefresh_WET8_1_refresh[] = {
    "Pressure1AfterDamping", "Pressure1AcceptInstallOffset", "Pressure1InstallOffset", "LowLevelPressure",
    "HighLevelPressure", "Pressure1AfterDamping_DIGITAL_VALUE", "Pressure1AfterCalibration",
    "Pressure1SensorLowLimit", "Pressure1SensorHighLimit", "MinSpan", "Pressure1AfterSensor",
    "Pressure1MaxResetable", "Pressure1MinResetable", "Pressure1SimulationValue",
};

// Refresh items of height_percent11_refresh, set off by MeasurandLinear. MeasurandLinear also sets
// off MEASURANDLINEAR_REFRESH, whose 29 names include only LowLevel, HighLevel and
// MeasuredLevelAfterSimulation of these six. The two relations therefore read different variables.
constexpr std::string_view kRefresh_height_percent11_refresh[] = {
    "LowLevel", "HighLevel", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredLevelAfterSimulation",
    "MeasuredValue",
};

// The 27 refresh items of LEVELTYPE_REFRESH, set off by LevelType. They are in alphabetical order,
// ignoring case, except LevelAdjustModeEasy, which is appended last. MeasurandLinear,
// MeasurandLinearized and MeasurandCombined stand here only as refresh items, though each is the
// trigger of its own row further down. The building code builds one relation per request and never
// passes from one relation to another.
constexpr std::string_view kRefresh_LEVELTYPE_REFRESH[] = {
    "HighLevel", "HighLevelPressure", "Level100PercentValue", "LevelAdjustMode", "LevelTankDescription",
    "LinearisationTableIndex", "LinearisationTableMode", "LinearisationTableXBuffer",
    "LinearisationTableXValue", "LinearisationTableYBuffer", "LinearisationTableYValue", "LinearLevelMax",
    "LinearLevelMin", "LinearPressureMax", "LinearPressureMin", "LowLevel", "LowLevelPressure",
    "MeasurandCombined", "MeasurandLinear", "MeasurandLinearized", "MeasuredLevelAfterSimulation",
    "MeasuredTankContentAfterSimulation", "ReadOnlyLinearisationTableXValue", "TankContentMax",
    "TankContentMin", "ValidateLinearisationTable", "LevelAdjustModeEasy",
};

// The 29 refresh items of MEASURANDLINEAR_REFRESH, alphabetical except LevelAdjustModeEasy at the
// end. kRefresh_MEASURANDLINEARIZED_REFRESH is this list with two names inserted:
// Level100PercentValue after HighLevelPressure and LevelOffset after LevelMeasurementDensity,
// making 31.
constexpr std::string_view kRefresh_MEASURANDLINEAR_REFRESH[] = {
    "DensityUnit", "HeightUnit", "HighLevel", "HighLevelPressure", "LevelAdjustDensity",
    "LevelMeasurementDensity", "LevelTankDescription", "LinearisationTableIndex", "LinearisationTableMode",
    "LinearisationTableXBuffer", "LinearisationTableYBuffer", "LinearisationTableYValue",
    "LinearizationTablePreEdit", "LinearLevelMax", "LinearLevelMin", "LinearPressureMax", "LinearPressureMin",
    "LowLevel", "LowLevelPressure", "MassUnit", "MeasuredLevelAfterSimulation",
    "MeasuredTankContentAfterSimulation", "PercentUnit", "ReadOnlyLevelAdjustDensity", "TankContentMax",
    "TankContentMin", "ValidateLinearisationTable", "VolumeUnit", "LevelAdjustModeEasy",
};

// The 31 refresh items of MEASURANDLINEARIZED_REFRESH. They match
// kRefresh_MEASURANDCOMBINED_REFRESH name for name and in the same order. Because two arrays are
// kept, adding a name to one relation does not add it to the other.
constexpr std::string_view kRefresh_MEASURANDLINEARIZED_REFRESH[] = {
    "DensityUnit", "HeightUnit", "HighLevel", "HighLevelPressure", "Level100PercentValue",
    "LevelAdjustDensity", "LevelMeasurementDensity", "LevelOffset", "LevelTankDescription",
    "LinearisationTableIndex", "LinearisationTableMode", "LinearisationTableXBuffer",
    "LinearisationTableYBuffer", "LinearisationTableYValue", "LinearizationTablePreEdit", "LinearLevelMax",
    "LinearLevelMin", "LinearPressureMax", "LinearPressureMin", "LowLevel", "LowLevelPressure", "MassUnit",
    "MeasuredLevelAfterSimulation", "MeasuredTankContentAfterSimulation", "PercentUnit",
    "ReadOnlyLevelAdjustDensity", "TankContentMax", "TankContentMin", "ValidateLinearisationTable",
    "VolumeUnit", "LevelAdjustModeEasy",
};

// Refresh items of MEASURANDCOMBINED_REFRESH, set off by MeasurandCombined. MeasurandCombined is
// also the trigger of TankContentSimulationValue_refesh in the operation table, a separate
// relation with a single refresh item.
constexpr std::string_view kRefresh_MEASURANDCOMBINED_REFRESH[] = {
    "DensityUnit", "HeightUnit", "HighLevel", "HighLevelPressure", "Level100PercentValue",
    "LevelAdjustDensity", "LevelMeasurementDensity", "LevelOffset", "LevelTankDescription",
    "LinearisationTableIndex", "LinearisationTableMode", "LinearisationTableXBuffer",
    "LinearisationTableYBuffer", "LinearisationTableYValue", "LinearizationTablePreEdit", "LinearLevelMax",
    "LinearLevelMin", "LinearPressureMax", "LinearPressureMin", "LowLevel", "LowLevelPressure", "MassUnit",
    "MeasuredLevelAfterSimulation", "MeasuredTankContentAfterSimulation", "PercentUnit",
    "ReadOnlyLevelAdjustDensity", "TankContentMax", "TankContentMin", "ValidateLinearisationTable",
    "VolumeUnit", "LevelAdjustModeEasy",
};

// A trigger list, not a refresh list: XYValues_refresh re-reads its three linearisation-table
// values when any of these 26 unit variables changes. The 26 names, in this order, are the first
// 26 of kRefresh_MODE_UNIT_REFRESH in the operation table, which then adds three more. The arrays
// are separate and do not follow each other.
constexpr std::string_view kTrigger_XYValues_refresh[] = {
    "MassFlowUnit", "VolumeFlowUnit", "Totalizer1VolumeUnit", "Totalizer2VolumeUnit", "StandardFlowUnit",
    "NormFlowUnit", "Totalizer1MassUnit", "Totalizer2MassUnit", "Totalizer1StandardVolumeUnit",
    "Totalizer2StandardVolumeUnit", "Totalizer1NormVolumeUnit", "Totalizer2NormVolumeUnit", "VolumeUnit",
    "DensityUnit", "HeightUnit", "MassUnit", "Pressure1Unit", "TemperatureUnit", "DensityUnitEasy",
    "HeightUnitEasy", "OutUnitEasy", "FlowUnit", "Totalizer1Unit", "Totalizer2Unit", "LevelUnit",
    "TankContentUnit",
};

// TankContentMax stands twice (positions 10 and 11).
constexpr std::string_view kRefresh_VolumeUnit_refresh[] = {
    "MeasuredLevelAfterSimulation", "MeasuredTankContentAfterSimulation", "LowLevel", "HighLevel",
    "LinearisationTableXBuffer", "LinearLevelMax", "LinearisationTableYBuffer", "TankContentMin",
    "LinearLevelMin", "TankContentMax", "TankContentMax", "LevelSimulationValue", "LevelLowerRangeValue",
    "LevelUpperRangeValue", "TankContentLowerRangeValue", "TankContentUpperRangeValue", "MeasuredValue",
};

// Ten refresh items of HeightUnit_refresh. kRefresh_OutUnitEasy_refresh holds the same ten in the
// same order, and kRefresh_Pressure1Unit_refresh begins with them. HeightUnit is also the trigger
// of WET9_2_refresh, whose five names are all among these ten.
constexpr std::string_view kRefresh_HeightUnit_refresh[] = {
    "MeasuredLevelAfterSimulation", "LowLevel", "HighLevel", "LinearisationTableXBuffer", "LinearLevelMax",
    "LinearLevelMin", "LevelSimulationValue", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredValue",
};

// Sixteen refresh items of MassUnit_refresh. They match kRefresh_VolumeUnit_refresh name for name,
// except that TankContentMax stands once. A MassUnit request thus adds 16 references to
// RefreshItems, while a VolumeUnit request adds 17, two of them for TankContentMax.
constexpr std::string_view kRefresh_MassUnit_refresh[] = {
    "MeasuredLevelAfterSimulation", "MeasuredTankContentAfterSimulation", "LowLevel", "HighLevel",
    "LinearisationTableXBuffer", "LinearLevelMax", "LinearisationTableYBuffer", "TankContentMin",
    "LinearLevelMin", "TankContentMax", "LevelSimulationValue", "LevelLowerRangeValue", "LevelUpperRangeValue",
    "TankContentLowerRangeValue", "TankContentUpperRangeValue", "MeasuredValue",
};

// LinearPressureMax stands twice (positions 15 and 16).
constexpr std::string_view kRefresh_Pressure1Unit_refresh[] = {
    "MeasuredLevelAfterSimulation", "LowLevel", "HighLevel", "LinearisationTableXBuffer", "LinearLevelMax",
    "LinearLevelMin", "LevelSimulationValue", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredValue",
    "FlowMaxPressure", "LowLevelPressure", "HighLevelPressure", "LinearPressureMin", "LinearPressureMax",
    "LinearPressureMax", "Pressure1LowerCalWritten", "Pressure1LowerCalMeasured", "Pressure1UpperCalWritten",
    "Pressure1UpperCalMeasured", "Pressure1InstallOffset", "Pressure1AcceptInstallOffset",
    "Pressure1UserLowLimit", "Pressure1UserHighLimit", "Pressure1SimulationValue", "Pressure1AfterCalibration",
    "Pressure1AfterSensor", "Pressure1AfterDamping", "Pressure1AfterDamping_DIGITAL_VALUE",
    "PressureLowerRangeValue", "PressureUpperRangeValue", "MinSpan", "ProcessConnectionPressureHighLimit",
    "SensorMinAbsoluteLimit", "SensorMaxAbsoluteLimit", "Pressure1MinResetable", "Pressure1MaxResetable",
    "Pressure1SensorLowLimit", "Pressure1SensorHighLimit", "HighLevelPressureEasy", "LowLevelPressureEasy",
    "UpperRangeValue", "LowerRangeValue",
};

// Refresh items of OutUnitEasy_refresh: the same ten names in the same order as
// kRefresh_HeightUnit_refresh, but kept as their own array, so editing one leaves the other
// unchanged.
constexpr std::string_view kRefresh_OutUnitEasy_refresh[] = {
    "MeasuredLevelAfterSimulation", "LowLevel", "HighLevel", "LinearisationTableXBuffer", "LinearLevelMax",
    "LinearLevelMin", "LevelSimulationValue", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredValue",
};

// One RefreshRow per relation, giving its name, its refresh names, then its trigger names.
// Vars<...> writes a short list in place, and a kRefresh_ or kTrigger_ array holds a long one;
// both become a Names span over constant storage. One relation may have several triggers: a change
// to LevelAdjustMode, LowLevel or HighLevel sets off the same two-item WET5_1_refresh. One trigger
// may serve several relations, as VolumeUnit does for WET5_2_refresh and VolumeUnit_refresh. A
// row's position fixes its index and so its procedure.
constexpr RefreshRow kLevelRows[] = {
    // Pressure, install offset and accepted range values.
    {"PRESSURE1SENSORHIGHLIMIT_REFRESH", Vars<"Level100PercentValue">, Vars<"Pressure1SensorHighLimit">},
    {"Pressure1AcceptZeroInstallOffset_REFRESH",
     Vars<"Pressure1AcceptInstallOffset", "Pressure1InstallOffset">,
     Vars<"Pressure1AcceptZeroInstallOffset">},
    {"Pressure1AcceptInstallOffset_REFRESH",
     Vars<"Pressure1InstallOffset">,
     Vars<"Pressure1AcceptInstallOffset">},
    {"Pressure1InstallOffset_REFRESH", Vars<"Pressure1AcceptInstallOffset">, Vars<"Pressure1InstallOffset">},
    {"AcceptLevelLowerRangeValue_REFRESH", Vars<"LevelLowerRangeValue">, Vars<"AcceptLevelLowerRangeValue">},
    {"AcceptLevelUpperRangeValue_REFRESH", Vars<"LevelUpperRangeValue">, Vars<"AcceptLevelUpperRangeValue">},
    {"AcceptTankContentLowerRangeValue_REFRESH",
     Vars<"TankContentLowerRangeValue">,
     Vars<"AcceptTankContentLowerRangeValue">},
    {"AcceptTankContentUpperRangeValue_REFRESH",
     Vars<"TankContentUpperRangeValue">,
     Vars<"AcceptTankContentUpperRangeValue">},
    {"AcceptPressureLowerRangeValue_REFRESH",
     Vars<"PressureLowerRangeValue">,
     Vars<"AcceptPressureLowerRangeValue">},
    {"AcceptPressureUpperRangeValue_REFRESH",
     Vars<"PressureUpperRangeValue">,
     Vars<"AcceptPressureUpperRangeValue">},
    // Level adjustment, level mode and tank-content range.
    {"LEVELADJUSTDENSITYEASY_REFRESH", Vars<"LevelMeasurementDensityEasy">, Vars<"LevelAdjustDensityEasy">},
    {"LEVELADJUSTDENSITY_REFRESH",
     Vars<"Level100PercentValue", "LevelMeasurementDensity", "VirtualLevelAdjustDensity">,
     Vars<"LevelAdjustDensity">},
    {"HIGHLEVELPRESSURE_REFRESH", Vars<"LowLevel">, Vars<"HighLevelPressure">},
    {"HIGHLEVELEASY_REFRESH",
     Vars<"VirtualLevelAdjustDensity", "LevelMeasurementDensityEasy">,
     Vars<"HighLevelEasy">},
    {"HIGHLEVEL_REFRESH",
     Vars<"VirtualLevelAdjustDensity", "LevelMeasurementDensity", "ReadOnlyLevelAdjustDensity">,
     Vars<"HighLevel">},
    {"LOWLEVEL_REFRESH",
     Vars<"VirtualLevelAdjustDensity", "LevelMeasurementDensity", "ReadOnlyLevelAdjustDensity">,
     Vars<"LowLevel">},
    {"LINEARLEVELMAX_REFRESH", Vars<"LinearLevelMin">, Vars<"LinearLevelMax">},
    {"LEVELADJUSTMODE_REFRESH", Vars<"HighLevelPressure", "LowLevelPressure">, Vars<"LevelAdjustMode">},
    {"LINEARLEVELMIN_REFRESH", Vars<"LinearLevelMax">, Vars<"LinearLevelMin">},
    {"LEVELMODE_REFRESH",
     Vars<"LowerRangeValue", "UpperRangeValue", "TankContentLowerRangeValue", "TankContentUpperRangeValue">,
     Vars<"LevelMode">},
    {"TANKCONTENTLOWERRANGEVALUE_REFRESH",
     Vars<"TankContentMin", "TankContentMax">,
     Vars<"TankContentLowerRangeValue">},
    {"TANKCONTENTUPPERRANGEVALUE_REFRESH",
     Vars<"TankContentMin", "TankContentMax">,
     Vars<"TankContentUpperRangeValue">},
    {"LEVELADJUSTMODEEASY_REFRESH",
     Vars<"LowLevelPressureEasy", "HighLevelPressureEasy", "LowLevelEasy", "HighLevelEasy">,
     Vars<"LevelAdjustModeEasy">},
    // Quick setup and the numbered level series.
    {"Easylevel_REFRESH",
     Vars<"MinOutCurrentEasy", "MaxOutCurrentEasy">,
     Vars<"LowLevelEasy", "HighLevelEasy">},
    {"DRY_WET4_refresh", Vars<"MinOutCurrentEasy", "MaxOutCurrentEasy">, Vars<"LevelAdjustModeEasy">},
    {"WET5_1_refresh",
     Vars<"LowLevelPressure", "HighLevelPressure">,
     Vars<"LevelAdjustMode", "LowLevel", "HighLevel">},
    {"WET5_2_refresh", kRefresh_WET5_2_refresh, Vars<"VolumeUnit">},
    {"DRY6_refresh",
     Vars<"LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredLevelAfterSimulation", "MeasuredValue">,
     Vars<"VirtualVolumeUnit">},
    {"DRY7_refresh", kRefresh_DRY7_refresh, Vars<"MassUnit">},
    {"WET8_1_refresh", kRefresh_WET8_1_refresh, Vars<"Pressure1Unit">},
    {"WET9_2_refresh",
     Vars<"LowLevel", "HighLevel", "LevelLowerRangeValue", "LevelUpperRangeValue",
          "MeasuredLevelAfterSimulation">,
     Vars<"HeightUnit">},
    {"height_percent11_refresh", kRefresh_height_percent11_refresh, Vars<"MeasurandLinear">},
    // Densities.
    {"VirtualLevelAdjustDensity_refresh",
     Vars<"LevelMeasurementDensityEasy", "LevelMeasurementDensity", "LevelAdjustDensityEasy",
          "LevelAdjustDensity", "ReadOnlyLevelAdjustDensity">,
     Vars<"VirtualLevelAdjustDensity">},
    {"LevelMeasurementDensityEasy_refresh",
     Vars<"VirtualLevelAdjustDensity", "LevelMeasurementDensity", "LevelAdjustDensityEasy">,
     Vars<"LevelMeasurementDensityEasy">},
    {"LevelMeasurementDensity_refresh",
     Vars<"VirtualLevelAdjustDensity", "LevelMeasurementDensityEasy">,
     Vars<"LevelMeasurementDensity">},
    {"VirtualLevelUnitDensity_refresh",
     Vars<"VirtualLevelUnitDensity">,
     Vars<"DensityUnit", "DensityUnitEasy", "ConfigurationType">},
    {"DensityUnit_refresh", Vars<"DensityUnit">, Vars<"VirtualLevelUnitDensity", "ConfigurationType">},
    {"DensityUnit2_refresh",
     Vars<"VirtualLevelUnitDensity", "VirtualLevelAdjustDensity", "LevelMeasurementDensity">,
     Vars<"DensityUnit">},
    // Level type, measurand and linearisation.
    {"LINEARISATIONTABLEINDEX_REFRESH",
     Vars<"LinearisationTableXValue", "LinearisationTableYValue">,
     Vars<"LinearisationTableIndex">},
    {"LINEARISATIONTABLEMODE_REFRESH",
     Vars<"LinearisationTableXValue", "ReadOnlyLinearisationTableXValue">,
     Vars<"LinearisationTableMode">},
    {"LEVELTYPE_REFRESH", kRefresh_LEVELTYPE_REFRESH, Vars<"LevelType">},
    {"MEASURANDLINEAR_REFRESH", kRefresh_MEASURANDLINEAR_REFRESH, Vars<"MeasurandLinear">},
    {"MEASURANDLINEARIZED_REFRESH", kRefresh_MEASURANDLINEARIZED_REFRESH, Vars<"MeasurandLinearized">},
    {"MEASURANDCOMBINED_REFRESH", kRefresh_MEASURANDCOMBINED_REFRESH, Vars<"MeasurandCombined">},
    {"LINEARIZATIONTABLESELECTION_REFRESH",
     Vars<"LinearisationTableXBuffer", "LinearisationTableXValue", "LinearisationTableYBuffer",
          "LinearisationTableYValue", "ReadOnlyLinearisationTableXValue">,
     Vars<"LinearizationTableSelection">},
    {"XYValues_refresh",
     Vars<"LinearisationTableXValue", "LinearisationTableYValue", "ReadOnlyLinearisationTableXValue">,
     kTrigger_XYValues_refresh},
    {"LinearizationTablePostEdit_refresh",
     Vars<"LinearisationTableXValue", "LinearisationTableYValue", "ReadOnlyLinearisationTableXValue",
          "LinearisationTableIndex">,
     Vars<"LinearizationTablePostEdit">},
    // Unit texts and units.
    {"VOLUMEUNITTEXT_REFRESH", Vars<"VolumeUnit">, Vars<"VolumeUnitText">},
    {"MASSUNITTEXT_REFRESH", Vars<"MassUnit">, Vars<"MassUnitText">},
    {"HEIGHTUNITTEXT_REFRESH", Vars<"HeightUnit">, Vars<"HeightUnitText">},
    {"PRESSURE1UNITTEXT_REFRESH", Vars<"Pressure1Unit">, Vars<"Pressure1UnitText">},
    {"LEVELUNITTEXT_REFRESH", Vars<"HeightUnit", "MassUnit", "VolumeUnit">, Vars<"LevelUnitText">},
    {"TANKCONTENTUNITTEXT_REFRESH", Vars<"MassUnit", "VolumeUnit">, Vars<"TankContentUnitText">},
    {"VolumeUnit_refresh", kRefresh_VolumeUnit_refresh, Vars<"VolumeUnit">},
    {"HeightUnit_refresh", kRefresh_HeightUnit_refresh, Vars<"HeightUnit">},
    {"MassUnit_refresh", kRefresh_MassUnit_refresh, Vars<"MassUnit">},
    {"Pressure1Unit_refresh", kRefresh_Pressure1Unit_refresh, Vars<"Pressure1Unit">},
    {"OutUnitEasy_refresh", kRefresh_OutUnitEasy_refresh, Vars<"OutUnitEasy">},
};

constexpr auto kEntries = RefreshEntries<kLevelRows>();

}  // namespace

// A view of kEntries, which has static storage duration, so the span stays valid for the life of
// the program and gives read-only access to the entries. It covers only the level table; the
// operation relations come from operationRefreshRelations.
std::span<const model::RefreshEntry> levelRefreshRelations() { return kEntries; }

}  // namespace relations
