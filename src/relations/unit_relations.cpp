// The unit relations: which variable supplies the engineering unit of a group of
// variables. Five groups take their unit from the customer unit text while the
// unit code holds the user-unit entry (code 0), and from the unit code otherwise;
// the choice follows the code's current value on every request.
#include "relations/relations.h"

namespace relations {
namespace {

using model::CmpOp;

// Variables that take the flow unit; long lists sit in named arrays, and short ones are written
// inline with Vars.
constexpr std::string_view kDependents_FLOW_UNIT[] = {
    "FlowMax", "FlowAfterSuppression", "FlowAfterSuppression_DIGITAL_VALUE", "FlowSimulationValue",
    "FlowLowerRangeValue", "FlowUpperRangeValue",
};

// Thirty-three variables, from range and calibration values to sensor limits, all shown in the
// unit that PRESSURE_1_UNIT picks.
constexpr std::string_view kDependents_PRESSURE_1_UNIT[] = {
    "FlowMaxPressure", "LowLevelPressure", "HighLevelPressure", "LinearPressureMin", "LinearPressureMax",
    "Pressure1LowerCalWritten", "Pressure1LowerCalMeasured", "Pressure1UpperCalWritten",
    "Pressure1UpperCalMeasured", "Pressure1InstallOffset", "Pressure1AcceptInstallOffset",
    "Pressure1UserLowLimit", "Pressure1UserHighLimit", "Pressure1SimulationValue", "Pressure1AfterCalibration",
    "Pressure1AfterSensor", "Pressure1AfterDamping", "Pressure1AfterDamping_DIAG",
    "Pressure1AfterDamping_DIGITAL_VALUE", "PressureLowerRangeValue", "PressureUpperRangeValue", "MinSpan",
    "ProcessConnectionPressureHighLimit", "SensorMinAbsoluteLimit", "SensorMaxAbsoluteLimit",
    "Pressure1MinResetable", "Pressure1MaxResetable", "Pressure1SensorLowLimit", "Pressure1SensorHighLimit",
    "HighLevelPressureEasy", "LowLevelPressureEasy", "UpperRangeValue", "LowerRangeValue",
};

// Thirteen temperature variables; TEMPERATURE_UNIT always reads TemperatureUnit and has no
// customer-text case.
constexpr std::string_view kDependents_TEMPERATURE_UNIT[] = {
    "Temperature1UserLowLimit", "Temperature1UserHighLimit", "MeasuredTemperature1",
    "MeasuredTemperature1_DIGITAL_VALUE", "MeasuredTemperature3", "Temperature3LowLimit",
    "Temperature3HighLimit", "Temperature1MinResetable", "Temperature1MaxResetable", "Temperature3Min",
    "Temperature3Max", "Temperature1SensorLowLimit", "Temperature1SensorHighLimit",
};

// Twelve rows, one per relation: the relation name, where its unit comes from, and the variables
// it covers. The seven FixedUnit rows always read one variable. The five ChosenUnit rows compare
// the named unit code and pick one of two sources. PRESSURE_1_UNIT compares with Ne and names the
// unit code before the text, the reverse of the Eq rows, so it picks the same way they do.
constexpr UnitRow kUnitRows[] = {
    {"DENSITY_UNIT", FixedUnit("DensityUnit"), Vars<"LevelAdjustDensity", "ReadOnlyLevelAdjustDensity">},
    {"DENSITY_UNIT_EASY", FixedUnit("DensityUnitEasy"), Vars<"LevelAdjustDensityEasy">},
    {"VIRTUAL_LEVEL_UNIT_DENSITY",
     FixedUnit("VirtualLevelUnitDensity"),
     Vars<"VirtualLevelAdjustDensity", "LevelMeasurementDensity", "LevelMeasurementDensityEasy">},
    {"FLOW_UNIT", ChosenUnit("FlowUnit", CmpOp::Eq, "FlowUnitText", "FlowUnit"), kDependents_FLOW_UNIT},
    {"HEIGHT_UNIT",
     ChosenUnit("HeightUnit", CmpOp::Eq, "HeightUnitText", "HeightUnit"),
     Vars<"Level100PercentValue", "LevelOffset", "LevelTankHeight">},
    {"HEIGHT_UNIT_EASY",
     FixedUnit("HeightUnitEasy"),
     Vars<"Level100PercentValueEasy", "LevelOffsetEasy", "MeasuredActualLevelEasy">},
    {"OUT_UNIT_EASY",
     FixedUnit("OutUnitEasy"),
     Vars<"HighLevelEasy", "LowLevelEasy", "MaxOutCurrentEasy", "MinOutCurrentEasy">},
    {"PRESSURE_1_UNIT",
     ChosenUnit("Pressure1Unit", CmpOp::Ne, "Pressure1Unit", "Pressure1UnitText"),
     kDependents_PRESSURE_1_UNIT},
    {"TEMPERATURE_UNIT", FixedUnit("TemperatureUnit"), kDependents_TEMPERATURE_UNIT},
    {"TOTALIZER_1_UNIT",
     ChosenUnit("Totalizer1Unit", CmpOp::Eq, "Totalizer1UnitText", "Totalizer1Unit"),
     Vars<"Totalizer1StringValue", "Totalizer1StringOverflow", "Totalizer1StringMain",
          "Totalizer1Float_DIGITAL_VALUE", "Totalizer1Float">},
    {"TOTALIZER_2_UNIT",
     ChosenUnit("Totalizer2Unit", CmpOp::Eq, "Totalizer2UnitText", "Totalizer2Unit"),
     Vars<"Totalizer2StringValue", "Totalizer2StringOverflow", "Totalizer2StringMain",
          "Totalizer2Float_DIGITAL_VALUE", "Totalizer2Float">},
    {"VIRTUAL_VOLUME_UNIT", FixedUnit("VirtualVolumeUnit"), Vars<"LevelTankVolume">},
};

// Built at compile time from kUnitRows; as a namespace-scope constant it has static storage, so
// the span returned below stays valid for the program's whole run.
constexpr auto kEntries = UnitEntries<kUnitRows>();

}  // namespace

// Read-only view; items::unitRelations passes it on as is.
std::span<const model::UnitEntry> unitRelationTable() { return kEntries; }

}  // namespace relations
