// Relations served by the module to the reference host: the lists of every refresh
// relation and unit relation, the host-call sequences that build them, the unit
// variable that follows its unit code, failures part-way through a request, and the
// dynamic-variable relation whose last entries are resolved through
// dynamic_variables with their diagnostics.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ostream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "refhost/host.h"

#ifndef QRV_MODULE_PATH
// The fallback is empty so that a build without the module path still compiles; the RelationsTest
// SetUp then stops every test of that class with a fatal assertion before any module is loaded.
#define QRV_MODULE_PATH ""  // the build defines the module's full path
#endif

namespace {

using json = nlohmann::ordered_json;
using plat::Ptr;
using plat::Variant;
using refhost::Host;
using Names = std::vector<std::string>;

// ---------------------------------------------------------------- expected contents

struct RefreshCase {
    // Relation name used to request the item and to read its JSON. It also becomes the
    // parameterized test-name suffix, so it may hold only letters, digits and underscores, and
    // must be unique in the table.
    std::string name;
    // Expected names of refresh_items, compared as a whole vector: order and repeats both count.
    // VolumeUnit_refresh lists TankContentMax twice and Pressure1Unit_refresh lists
    // LinearPressureMax twice, and both repeats are expected.
    Names refresh;
    // Expected names of trigger_items, compared the same way as refresh.
    Names trigger;
};
// googletest calls this overload to print a parameter in failure output, so a failing case shows
// the relation name instead of a dump of three string vectors.
void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

// Every refresh relation with fixed lists (all but PSTQ_refresh), lists in order.
const RefreshCase kRefreshCases[] = {
    {"PRESSURE1SENSORHIGHLIMIT_REFRESH",
      {"Level100PercentValue"},
      {"Pressure1SensorHighLimit"}},
    {"Pressure1AcceptZeroInstallOffset_REFRESH",
      {"Pressure1AcceptInstallOffset", "Pressure1InstallOffset"},
      {"Pressure1AcceptZeroInstallOffset"}},
    {"Pressure1AcceptInstallOffset_REFRESH",
      {"Pressure1InstallOffset"},
      {"Pressure1AcceptInstallOffset"}},
    {"Pressure1InstallOffset_REFRESH",
      {"Pressure1AcceptInstallOffset"},
      {"Pressure1InstallOffset"}},
    {"AcceptLevelLowerRangeValue_REFRESH",
      {"LevelLowerRangeValue"},
      {"AcceptLevelLowerRangeValue"}},
    {"AcceptLevelUpperRangeValue_REFRESH",
      {"LevelUpperRangeValue"},
      {"AcceptLevelUpperRangeValue"}},
    {"AcceptTankContentLowerRangeValue_REFRESH",
      {"TankContentLowerRangeValue"},
      {"AcceptTankContentLowerRangeValue"}},
    {"AcceptTankContentUpperRangeValue_REFRESH",
      {"TankContentUpperRangeValue"},
      {"AcceptTankContentUpperRangeValue"}},
    {"AcceptPressureLowerRangeValue_REFRESH",
      {"PressureLowerRangeValue"},
      {"AcceptPressureLowerRangeValue"}},
    {"AcceptPressureUpperRangeValue_REFRESH",
      {"PressureUpperRangeValue"},
      {"AcceptPressureUpperRangeValue"}},
    {"LEVELADJUSTDENSITYEASY_REFRESH",
      {"LevelMeasurementDensityEasy"},
      {"LevelAdjustDensityEasy"}},
    {"LEVELADJUSTDENSITY_REFRESH",
      {"Level100PercentValue", "LevelMeasurementDensity", "VirtualLevelAdjustDensity"},
      {"LevelAdjustDensity"}},
    {"HIGHLEVELPRESSURE_REFRESH",
      {"LowLevel"},
      {"HighLevelPressure"}},
    {"HIGHLEVELEASY_REFRESH",
      {"VirtualLevelAdjustDensity", "LevelMeasurementDensityEasy"},
      {"HighLevelEasy"}},
    {"HIGHLEVEL_REFRESH",
      {"VirtualLevelAdjustDensity", "LevelMeasurementDensity", "ReadOnlyLevelAdjustDensity"},
      {"HighLevel"}},
    {"LOWLEVEL_REFRESH",
      {"VirtualLevelAdjustDensity", "LevelMeasurementDensity", "ReadOnlyLevelAdjustDensity"},
      {"LowLevel"}},
    {"LINEARLEVELMAX_REFRESH",
      {"LinearLevelMin"},
      {"LinearLevelMax"}},
    {"LEVELADJUSTMODE_REFRESH",
      {"HighLevelPressure", "LowLevelPressure"},
      {"LevelAdjustMode"}},
    {"LINEARLEVELMIN_REFRESH",
      {"LinearLevelMax"},
      {"LinearLevelMin"}},
    {"LEVELMODE_REFRESH",
      {"LowerRangeValue", "UpperRangeValue", "TankContentLowerRangeValue", "TankContentUpperRangeValue"},
      {"LevelMode"}},
    {"TANKCONTENTLOWERRANGEVALUE_REFRESH",
      {"TankContentMin", "TankContentMax"},
      {"TankContentLowerRangeValue"}},
    {"TANKCONTENTUPPERRANGEVALUE_REFRESH",
      {"TankContentMin", "TankContentMax"},
      {"TankContentUpperRangeValue"}},
    {"LEVELADJUSTMODEEASY_REFRESH",
      {"LowLevelPressureEasy", "HighLevelPressureEasy", "LowLevelEasy", "HighLevelEasy"},
      {"LevelAdjustModeEasy"}},
    {"Easylevel_REFRESH",
      {"MinOutCurrentEasy", "MaxOutCurrentEasy"},
      {"LowLevelEasy", "HighLevelEasy"}},
    {"DRY_WET4_refresh",
      {"MinOutCurrentEasy", "MaxOutCurrentEasy"},
      {"LevelAdjustModeEasy"}},
    {"WET5_1_refresh",
      {"LowLevelPressure", "HighLevelPressure"},
      {"LevelAdjustMode", "LowLevel", "HighLevel"}},
    {"WET5_2_refresh",
      {"LowLevel", "HighLevel", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredLevelAfterSimulation",
       "MeasuredValue"},
      {"VolumeUnit"}},
    {"DRY6_refresh",
      {"LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredLevelAfterSimulation", "MeasuredValue"},
      {"VirtualVolumeUnit"}},
    {"DRY7_refresh",
      {"LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredLevelAfterSimulation", "MeasuredValue", "LowLevel",
       "HighLevel"},
      {"MassUnit"}},
    {"WET8_1_refresh",
      {"Pressure1AfterDamping", "Pressure1AcceptInstallOffset", "Pressure1InstallOffset", "LowLevelPressure",
       "HighLevelPressure", "Pressure1AfterDamping_DIGITAL_VALUE", "Pressure1AfterCalibration",
       "Pressure1SensorLowLimit", "Pressure1SensorHighLimit", "MinSpan", "Pressure1AfterSensor",
       "Pressure1MaxResetable", "Pressure1MinResetable", "Pressure1SimulationValue"},
      {"Pressure1Unit"}},
    {"WET9_2_refresh",
      {"LowLevel", "HighLevel", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredLevelAfterSimulation"},
      {"HeightUnit"}},
    {"height_percent11_refresh",
      {"LowLevel", "HighLevel", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredLevelAfterSimulation",
       "MeasuredValue"},
      {"MeasurandLinear"}},
    {"VirtualLevelAdjustDensity_refresh",
      {"LevelMeasurementDensityEasy", "LevelMeasurementDensity", "LevelAdjustDensityEasy", "LevelAdjustDensity",
       "ReadOnlyLevelAdjustDensity"},
      {"VirtualLevelAdjustDensity"}},
    {"LevelMeasurementDensityEasy_refresh",
      {"VirtualLevelAdjustDensity", "LevelMeasurementDensity", "LevelAdjustDensityEasy"},
      {"LevelMeasurementDensityEasy"}},
    {"LevelMeasurementDensity_refresh",
      {"VirtualLevelAdjustDensity", "LevelMeasurementDensityEasy"},
      {"LevelMeasurementDensity"}},
    {"VirtualLevelUnitDensity_refresh",
      {"VirtualLevelUnitDensity"},
      {"DensityUnit", "DensityUnitEasy", "ConfigurationType"}},
    {"DensityUnit_refresh",
      {"DensityUnit"},
      {"VirtualLevelUnitDensity", "ConfigurationType"}},
    {"DensityUnit2_refresh",
      {"VirtualLevelUnitDensity", "VirtualLevelAdjustDensity", "LevelMeasurementDensity"},
      {"DensityUnit"}},
    {"LINEARISATIONTABLEINDEX_REFRESH",
      {"LinearisationTableXValue", "LinearisationTableYValue"},
      {"LinearisationTableIndex"}},
    {"LINEARISATIONTABLEMODE_REFRESH",
      {"LinearisationTableXValue", "ReadOnlyLinearisationTableXValue"},
      {"LinearisationTableMode"}},
    {"LEVELTYPE_REFRESH",
      {"HighLevel", "HighLevelPressure", "Level100PercentValue", "LevelAdjustMode", "LevelTankDescription",
       "LinearisationTableIndex", "LinearisationTableMode", "LinearisationTableXBuffer", "LinearisationTableXValue",
       "LinearisationTableYBuffer", "LinearisationTableYValue", "LinearLevelMax", "LinearLevelMin",
       "LinearPressureMax", "LinearPressureMin", "LowLevel", "LowLevelPressure", "MeasurandCombined",
       "MeasurandLinear", "MeasurandLinearized", "MeasuredLevelAfterSimulation",
       "MeasuredTankContentAfterSimulation", "ReadOnlyLinearisationTableXValue", "TankContentMax", "TankContentMin",
       "ValidateLinearisationTable", "LevelAdjustModeEasy"},
      {"LevelType"}},
    {"MEASURANDLINEAR_REFRESH",
      {"DensityUnit", "HeightUnit", "HighLevel", "HighLevelPressure", "LevelAdjustDensity",
       "LevelMeasurementDensity", "LevelTankDescription", "LinearisationTableIndex", "LinearisationTableMode",
       "LinearisationTableXBuffer", "LinearisationTableYBuffer", "LinearisationTableYValue",
       "LinearizationTablePreEdit", "LinearLevelMax", "LinearLevelMin", "LinearPressureMax", "LinearPressureMin",
       "LowLevel", "LowLevelPressure", "MassUnit", "MeasuredLevelAfterSimulation",
       "MeasuredTankContentAfterSimulation", "PercentUnit", "ReadOnlyLevelAdjustDensity", "TankContentMax",
       "TankContentMin", "ValidateLinearisationTable", "VolumeUnit", "LevelAdjustModeEasy"},
      {"MeasurandLinear"}},
    {"MEASURANDLINEARIZED_REFRESH",
      {"DensityUnit", "HeightUnit", "HighLevel", "HighLevelPressure", "Level100PercentValue", "LevelAdjustDensity",
       "LevelMeasurementDensity", "LevelOffset", "LevelTankDescription", "LinearisationTableIndex",
       "LinearisationTableMode", "LinearisationTableXBuffer", "LinearisationTableYBuffer",
       "LinearisationTableYValue", "LinearizationTablePreEdit", "LinearLevelMax", "LinearLevelMin",
       "LinearPressureMax", "LinearPressureMin", "LowLevel", "LowLevelPressure", "MassUnit",
       "MeasuredLevelAfterSimulation", "MeasuredTankContentAfterSimulation", "PercentUnit",
       "ReadOnlyLevelAdjustDensity", "TankContentMax", "TankContentMin", "ValidateLinearisationTable", "VolumeUnit",
       "LevelAdjustModeEasy"},
      {"MeasurandLinearized"}},
    {"MEASURANDCOMBINED_REFRESH",
      {"DensityUnit", "HeightUnit", "HighLevel", "HighLevelPressure", "Level100PercentValue", "LevelAdjustDensity",
       "LevelMeasurementDensity", "LevelOffset", "LevelTankDescription", "LinearisationTableIndex",
       "LinearisationTableMode", "LinearisationTableXBuffer", "LinearisationTableYBuffer",
       "LinearisationTableYValue", "LinearizationTablePreEdit", "LinearLevelMax", "LinearLevelMin",
       "LinearPressureMax", "LinearPressureMin", "LowLevel", "LowLevelPressure", "MassUnit",
       "MeasuredLevelAfterSimulation", "MeasuredTankContentAfterSimulation", "PercentUnit",
       "ReadOnlyLevelAdjustDensity", "TankContentMax", "TankContentMin", "ValidateLinearisationTable", "VolumeUnit",
       "LevelAdjustModeEasy"},
      {"MeasurandCombined"}},
    {"LINEARIZATIONTABLESELECTION_REFRESH",
      {"LinearisationTableXBuffer", "LinearisationTableXValue", "LinearisationTableYBuffer",
       "LinearisationTableYValue", "ReadOnlyLinearisationTableXValue"},
      {"LinearizationTableSelection"}},
    {"XYValues_refresh",
      {"LinearisationTableXValue", "LinearisationTableYValue", "ReadOnlyLinearisationTableXValue"},
      {"MassFlowUnit", "VolumeFlowUnit", "Totalizer1VolumeUnit", "Totalizer2VolumeUnit", "StandardFlowUnit",
       "NormFlowUnit", "Totalizer1MassUnit", "Totalizer2MassUnit", "Totalizer1StandardVolumeUnit",
       "Totalizer2StandardVolumeUnit", "Totalizer1NormVolumeUnit", "Totalizer2NormVolumeUnit", "VolumeUnit",
       "DensityUnit", "HeightUnit", "MassUnit", "Pressure1Unit", "TemperatureUnit", "DensityUnitEasy",
       "HeightUnitEasy", "OutUnitEasy", "FlowUnit", "Totalizer1Unit", "Totalizer2Unit", "LevelUnit",
       "TankContentUnit"}},
    {"LinearizationTablePostEdit_refresh",
      {"LinearisationTableXValue", "LinearisationTableYValue", "ReadOnlyLinearisationTableXValue",
       "LinearisationTableIndex"},
      {"LinearizationTablePostEdit"}},
    {"VOLUMEUNITTEXT_REFRESH",
      {"VolumeUnit"},
      {"VolumeUnitText"}},
    {"MASSUNITTEXT_REFRESH",
      {"MassUnit"},
      {"MassUnitText"}},
    {"HEIGHTUNITTEXT_REFRESH",
      {"HeightUnit"},
      {"HeightUnitText"}},
    {"PRESSURE1UNITTEXT_REFRESH",
      {"Pressure1Unit"},
      {"Pressure1UnitText"}},
    {"LEVELUNITTEXT_REFRESH",
      {"HeightUnit", "MassUnit", "VolumeUnit"},
      {"LevelUnitText"}},
    {"TANKCONTENTUNITTEXT_REFRESH",
      {"MassUnit", "VolumeUnit"},
      {"TankContentUnitText"}},
    {"VolumeUnit_refresh",
      {"MeasuredLevelAfterSimulation", "MeasuredTankContentAfterSimulation", "LowLevel", "HighLevel",
       "LinearisationTableXBuffer", "LinearLevelMax", "LinearisationTableYBuffer", "TankContentMin",
       "LinearLevelMin", "TankContentMax", "TankContentMax", "LevelSimulationValue", "LevelLowerRangeValue",
       "LevelUpperRangeValue", "TankContentLowerRangeValue", "TankContentUpperRangeValue", "MeasuredValue"},
      {"VolumeUnit"}},
    {"HeightUnit_refresh",
      {"MeasuredLevelAfterSimulation", "LowLevel", "HighLevel", "LinearisationTableXBuffer", "LinearLevelMax",
       "LinearLevelMin", "LevelSimulationValue", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredValue"},
      {"HeightUnit"}},
    {"MassUnit_refresh",
      {"MeasuredLevelAfterSimulation", "MeasuredTankContentAfterSimulation", "LowLevel", "HighLevel",
       "LinearisationTableXBuffer", "LinearLevelMax", "LinearisationTableYBuffer", "TankContentMin",
       "LinearLevelMin", "TankContentMax", "LevelSimulationValue", "LevelLowerRangeValue", "LevelUpperRangeValue",
       "TankContentLowerRangeValue", "TankContentUpperRangeValue", "MeasuredValue"},
      {"MassUnit"}},
    {"Pressure1Unit_refresh",
      {"MeasuredLevelAfterSimulation", "LowLevel", "HighLevel", "LinearisationTableXBuffer", "LinearLevelMax",
       "LinearLevelMin", "LevelSimulationValue", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredValue",
       "FlowMaxPressure", "LowLevelPressure", "HighLevelPressure", "LinearPressureMin", "LinearPressureMax",
       "LinearPressureMax", "Pressure1LowerCalWritten", "Pressure1LowerCalMeasured", "Pressure1UpperCalWritten",
       "Pressure1UpperCalMeasured", "Pressure1InstallOffset", "Pressure1AcceptInstallOffset",
       "Pressure1UserLowLimit", "Pressure1UserHighLimit", "Pressure1SimulationValue", "Pressure1AfterCalibration",
       "Pressure1AfterSensor", "Pressure1AfterDamping", "Pressure1AfterDamping_DIGITAL_VALUE",
       "PressureLowerRangeValue", "PressureUpperRangeValue", "MinSpan", "ProcessConnectionPressureHighLimit",
       "SensorMinAbsoluteLimit", "SensorMaxAbsoluteLimit", "Pressure1MinResetable", "Pressure1MaxResetable",
       "Pressure1SensorLowLimit", "Pressure1SensorHighLimit", "HighLevelPressureEasy", "LowLevelPressureEasy",
       "UpperRangeValue", "LowerRangeValue"},
      {"Pressure1Unit"}},
    {"OutUnitEasy_refresh",
      {"MeasuredLevelAfterSimulation", "LowLevel", "HighLevel", "LinearisationTableXBuffer", "LinearLevelMax",
       "LinearLevelMin", "LevelSimulationValue", "LevelLowerRangeValue", "LevelUpperRangeValue", "MeasuredValue"},
      {"OutUnitEasy"}},
    {"FlowType_to_TotUnits",
      {"FlowUnit", "Totalizer1Unit", "Totalizer2Unit", "DisplayMainlineFormat"},
      {"FlowType"}},
    {"FLOWMAX_REFRESH",
      {"UpperRangeValue", "LowerRangeValue", "FlowLowerRangeValue", "FlowUpperRangeValue"},
      {"FlowMax"}},
    {"CREEPFLOWSUPPRESSIONENABLE_REFRESH",
      {"CreepFlowSuppressionOffThreshold"},
      {"CreepFlowSuppressionEnable"}},
    {"FLOWUNITTEXT_REFRESH",
      {"MassFlowUnit", "NormFlowUnit", "StandardFlowUnit", "VolumeFlowUnit"},
      {"FlowUnitText"}},
    {"MASSFLOWUNIT_REFRESH",
      {"SilLock"},
      {"MassFlowUnit"}},
    {"VOLUMEFLOWUNIT_REFRESH",
      {"SilLock"},
      {"VolumeFlowUnit"}},
    {"STANDARDFLOWUNIT_REFRESH",
      {"SilLock"},
      {"StandardFlowUnit"}},
    {"NORMFLOWUNIT_REFRESH",
      {"SilLock"},
      {"NormFlowUnit"}},
    {"FLOWMAXPRESSURE_REFRESH",
      {"LowerRangeValue", "UpperRangeValue", "FlowLowerRangeValue", "FlowUpperRangeValue"},
      {"FlowMaxPressure"}},
    {"FLOWTYPE_REFRESH",
      {"FlowAfterSuppression", "FlowMax", "FlowMaxPressure", "FlowSimulationValue", "Totalizer1StringValue",
       "Totalizer2StringValue", "MassFlowUnit", "NormFlowUnit", "StandardFlowUnit", "Totalizer1MassUnit",
       "Totalizer1NormVolumeUnit", "Totalizer1StandardVolumeUnit", "Totalizer1VolumeUnit", "Totalizer2MassUnit",
       "Totalizer2NormVolumeUnit", "Totalizer2StandardVolumeUnit", "Totalizer2VolumeUnit", "VolumeFlowUnit",
       "SilLock"},
      {"FlowType"}},
    {"FLOWMODE_REFRESH",
      {"LowerRangeValue", "UpperRangeValue", "FlowLowerRangeValue", "FlowUpperRangeValue"},
      {"FlowMode"}},
    {"AcceptFlowLowerRangeValue_REFRESH",
      {"FlowLowerRangeValue"},
      {"AcceptFlowLowerRangeValue"}},
    {"AcceptFlowUpperRangeValue_REFRESH",
      {"FlowUpperRangeValue"},
      {"AcceptFlowUpperRangeValue"}},
    {"MassFlowUnit_refresh2",
      {"MeasuredValue"},
      {"MassFlowUnit"}},
    {"VolumeFlowUnit_refresh2",
      {"MeasuredValue"},
      {"VolumeFlowUnit"}},
    {"StandardFlowUnit_refresh2",
      {"MeasuredValue"},
      {"StandardFlowUnit"}},
    {"NormFlowUnit_refresh2",
      {"MeasuredValue"},
      {"NormFlowUnit"}},
    {"TOTALIZER1UNITTEXT_REFRESH",
      {"Totalizer1MassUnit", "Totalizer1NormVolumeUnit", "Totalizer1StandardVolumeUnit", "Totalizer1VolumeUnit"},
      {"Totalizer1UnitText"}},
    {"TOTALIZER2UNITTEXT_REFRESH",
      {"Totalizer2MassUnit", "Totalizer2NormVolumeUnit", "Totalizer2StandardVolumeUnit", "Totalizer2VolumeUnit"},
      {"Totalizer2UnitText"}},
    {"TOTALIZER1STRINGVALUE_REFRESH",
      {"Totalizer1MassUnit", "Totalizer1NormVolumeUnit", "Totalizer1StandardVolumeUnit", "Totalizer1VolumeUnit"},
      {"Totalizer1StringValue"}},
    {"TOTALIZER1STRINGOVERFLOW_REFRESH",
      {"Totalizer1MassUnit", "Totalizer1NormVolumeUnit", "Totalizer1StandardVolumeUnit", "Totalizer1VolumeUnit"},
      {"Totalizer1StringOverflow"}},
    {"TOTALIZER2STRINGVALUE_REFRESH",
      {"Totalizer2MassUnit", "Totalizer2NormVolumeUnit", "Totalizer2StandardVolumeUnit", "Totalizer2VolumeUnit"},
      {"Totalizer2StringValue"}},
    {"SILLOCK_REFRESH",
      {"SilPasswordStart"},
      {"SilLock"}},
    {"SILPASSWORDSTART_REFRESH",
      {"SilDigitsTestAck", "SilAcknowledgeAlarmMode", "SilPressure1InstallOffset", "SilOperatingMode", "SilFlowMax",
       "SilFlowMaxPressure", "SilCreepFlowSuppressionEnable", "SilCreepFlowSuppressOffThreshold", "SilFlowmode",
       "SilLowerRangeValue", "SilUpperRangeValue", "SilPressure1Damping", "SilPasswordEnd"},
      {"SilPasswordStart"}},
    {"SILDIGITSTESTACK_REFRESH",
      {"SilPasswordEnd"},
      {"SilDigitsTestAck"}},
    {"SILACKNOWLEDGEALARMMODE_REFRESH",
      {"SilPasswordEnd"},
      {"SilAcknowledgeAlarmMode"}},
    {"SILOPERATINGMODE_REFRESH",
      {"SilPasswordEnd"},
      {"SilOperatingMode"}},
    {"SILPRESSURE1INSTALLOFFSET_REFRESH",
      {"SilPasswordEnd"},
      {"SilPressure1InstallOffset"}},
    {"SILFLOWMAX_REFRESH",
      {"SilPasswordEnd"},
      {"SilFlowMax"}},
    {"SILFLOWMAXPRESSURE_REFRESH",
      {"SilPasswordEnd"},
      {"SilFlowMaxPressure"}},
    {"SILCREEPFLOWSUPPRESSIONENABLE_REFRESH",
      {"SilPasswordEnd"},
      {"SilCreepFlowSuppressionEnable"}},
    {"SILCREEPFLOWSUPPRESSOFFTHRESHOLD_REFRESH",
      {"SilPasswordEnd"},
      {"SilCreepFlowSuppressOffThreshold"}},
    {"SILLOWERRANGEVALUE_REFRESH",
      {"SilPasswordEnd"},
      {"SilLowerRangeValue"}},
    {"SILUPPERRANGEVALUE_REFRESH",
      {"SilPasswordEnd"},
      {"SilUpperRangeValue"}},
    {"SILFLOWMODE_REFRESH",
      {"SilPasswordEnd"},
      {"SilFlowmode"}},
    {"SILPRESSURE1DAMPING_REFRESH",
      {"SilPasswordEnd"},
      {"SilPressure1Damping"}},
    {"SILPASSWORDEND_REFRESH",
      {"SilDigitsTestAck", "SilAcknowledgeAlarmMode", "SilPressure1InstallOffset", "SilOperatingMode", "SilFlowMax",
       "SilFlowMaxPressure", "SilCreepFlowSuppressionEnable", "SilCreepFlowSuppressOffThreshold", "SilFlowmode",
       "SilLowerRangeValue", "SilUpperRangeValue", "SilPressure1Damping"},
      {"SilPasswordEnd"}},
    {"SILLOCKSTATUS_REFRESH",
      {"SilDigitsTestAck", "SilAcknowledgeAlarmMode", "SilPressure1InstallOffset", "SilOperatingMode", "SilFlowMax",
       "SilFlowMaxPressure", "SilCreepFlowSuppressionEnable", "SilCreepFlowSuppressOffThreshold", "SilFlowmode",
       "SilLowerRangeValue", "SilUpperRangeValue", "SilPressure1Damping"},
      {"SilLockStatus"}},
    {"SILCURRENTOUTPUT_REFRESH",
      {"SilPasswordEnd"},
      {"SilCurrentOutput"}},
    {"SilPasswordEnd12_refresh",
      {"CurrentOutputCharacteristics", "AlarmBehaviourValue", "Pressure1LimitExcessAlarmCurrent",
       "FourMaCurrentLimit", "AlarmSetupTime", "AlarmHoldTime"},
      {"SilPasswordEnd_LOCAL"}},
    {"OPERATINGMODE_REFRESH",
      {"CreepFlowSuppressionEnable", "CreepFlowSuppressionHysteresis", "CreepFlowSuppressionOffThreshold",
       "FlowAfterSuppression", "FlowMax", "HighLevel", "HighLevelPressure", "LevelAdjustMode",
       "LinearisationTableIndex", "LinearisationTableMode", "LinearisationTableXValue", "LinearisationTableYValue",
       "LinearLevelMax", "LinearLevelMin", "LinearPressureMax", "LinearPressureMin", "LowLevel", "LowLevelPressure",
       "MeasuredLevelAfterSimulation", "MeasuredTankContentAfterSimulation", "ReadOnlyLinearisationTableXValue",
       "TankContentMax", "TankContentMin", "Totalizer1MassUnit", "Totalizer1Mode", "Totalizer1NormVolumeUnit",
       "Totalizer1Reset", "Totalizer1StandardVolumeUnit", "Totalizer1StringValue", "Totalizer1UnitScale",
       "Totalizer1UnitText", "Totalizer1VolumeUnit", "Totalizer2MassUnit", "Totalizer2Mode",
       "Totalizer2NormVolumeUnit", "Totalizer2StandardVolumeUnit", "Totalizer2StringValue", "Totalizer2UnitText",
       "Totalizer2VolumeUnit", "ValidateLinearisationTable", "LevelMode", "LevelUpperRangeValue",
       "PressureLowerRangeValue", "Totalizer1StringMain", "LevelLowerRangeValue", "LinearizationTablePostView",
       "SilLockStatus", "SilCurrentOutputResumed", "SilCurrentOutput", "Measurand", "TankContentUnit",
       "TankContentCurrentCharacteristics", "LinearizationTablePostEdit", "SilLock", "VirtualLevelAdjustDensity",
       "AccelerationOfGravity", "ConfigurationType", "PressureUpperRangeValue", "Totalizer2StringMain", "FlowMode",
       "VirtualVolumeUnit", "VirtualLevelUnitDensity", "PressureCurrentOutputCharacteristics",
       "FlowCurrentOutputCharacteristics", "LevelCurrentOutputCharacteristics", "FlowUnit",
       "DisplayMainlineContent", "LevelAdjustModeEasy"},
      {"OperatingMode"}},
    {"SENSORMEASUREMENTTYPE_REFRESH",
      {"OperatingMode"},
      {"SensorMeasurementType"}},
    {"CONFIGURATIONTYPE_REFRESH",
      {"SilLock", "HighLevelEasy", "LevelAdjustModeEasy", "LowLevelEasy", "HighLevelPressureEasy",
       "LowLevelPressureEasy", "HeightUnitEasy", "LevelOffsetEasy", "Level100PercentValueEasy", "OutUnitEasy",
       "MinOutCurrentEasy", "MaxOutCurrentEasy", "LevelAdjustDensityEasy", "DensityUnitEasy",
       "SilHighLevelPressureEasy", "SilLowLevelPressureEasy", "SilHighLevelEasy", "SilLowLevelEasy",
       "SilLowerRangeValueEasy", "SilUpperRangeValueEasy", "MeasuredActualLevelEasy", "LevelMeasurementDensityEasy"},
      {"ConfigurationType"}},
    {"MODE_UNIT_REFRESH",
      {"MassFlowUnit", "VolumeFlowUnit", "Totalizer1VolumeUnit", "Totalizer2VolumeUnit", "StandardFlowUnit",
       "NormFlowUnit", "Totalizer1MassUnit", "Totalizer2MassUnit", "Totalizer1StandardVolumeUnit",
       "Totalizer2StandardVolumeUnit", "Totalizer1NormVolumeUnit", "Totalizer2NormVolumeUnit", "VolumeUnit",
       "DensityUnit", "HeightUnit", "MassUnit", "Pressure1Unit", "TemperatureUnit", "DensityUnitEasy",
       "HeightUnitEasy", "OutUnitEasy", "FlowUnit", "Totalizer1Unit", "Totalizer2Unit", "LevelUnit",
       "TankContentUnit", "VirtualLevelUnitDensity", "VirtualVolumeUnit", "AreaUnit"},
      {"OperatingMode", "ConfigurationType", "LevelType", "MeasurandLinear", "LevelAdjustMode", "FlowType"}},
    {"UnitsToMeasuredValue",
      {"DisplayMainlineContent", "OperatingMode", "FlowType", "ConfigurationType", "LevelType", "MeasurandLinear",
       "MeasurandLinearized", "MeasurandCombined"},
      {"MassUnit", "MassFlowUnit", "VolumeFlowUnit", "StandardFlowUnit", "NormFlowUnit", "DensityUnit",
       "HeightUnit", "Pressure1Unit", "TemperatureUnit", "PercentUnit", "DensityUnitEasy", "FlowUnit"}},
    {"SIMULATIONMODE_REFRESH",
      {"AlarmSimulationValue", "FlowSimulationValue", "LevelSimulationValue", "TankContentSimulationValue",
       "Pressure1SimulationValue", "CurrentSimulationValue", "LowCalWrittenCurrent", "HighCalWrittenCurrent"},
      {"SimulationMode"}},
    {"TankContentSimulationValue_refesh",
      {"TankContentSimulationValue"},
      {"MeasurandCombined"}},
    {"SIM10_refresh",
      {"LevelSimulationValue"},
      {"MeasurandLinear", "HeightUnit", "VolumeUnit", "MassUnit"}},
    {"refresh_SimulationMode",
      {"SimulationMode"},
      {"OperatingMode", "ConfigurationType", "LevelType", "MeasurandLinear", "MeasurandLinearized",
       "MeasurandCombined"}},
    {"DISPLAYMAINLINECONTENT_REFRESH",
      {"MeasuredValue"},
      {"DisplayMainlineContent"}},
    {"DISPLAYMAINLINEFORMAT_REFRESH",
      {"AutomaticMainLineFormat", "Pressure1AfterSensor", "FlowAfterSuppression",
       "ReadOnlyLinearisationTableXValue", "MeasuredTankContentAfterSimulation", "MeasuredLevelAfterSimulation",
       "MeasuredValue"},
      {"DisplayMainlineFormat"}},
    {"AUTOMATICMAINLINEFORMAT_REFRESH",
      {"FlowAfterSuppression", "Pressure1AfterSensor", "ReadOnlyLinearisationTableXValue",
       "MeasuredTankContentAfterSimulation", "MeasuredLevelAfterSimulation", "MeasuredValue", "PrimaryVariable",
       "SecondaryVariable", "TertiaryVariable", "QuaternaryVariable"},
      {"AutomaticMainLineFormat"}},
    {"HIGHCALOFFSETCURRENT_REFRESH",
      {"HighCalWrittenCurrent"},
      {"HighCalOffsetCurrent"}},
    {"ACKNOWLEDGEALARMMODE_REFRESH",
      {"AcknowledgeAlarm"},
      {"AcknowledgeAlarmMode"}},
    {"ReactionOnAlarmNr_REFRESH",
      {"ChooseErrorOrWarning"},
      {"ReactionOnAlarmNr"}},
    {"ACCELERATIONOFGRAVITY_REFRESH",
      {"Level100PercentValue", "LevelOffset"},
      {"AccelerationOfGravity"}},
    {"RESET_REFRESH",
      {"AcceptPressureLowerRangeValue", "AcceptPressureUpperRangeValue", "AcknowledgeAlarm", "AcknowledgeAlarmMode",
       "ActivePressure1Damping", "AlarmHoldTime", "AlarmSetupTime", "AlarmSimulationValue", "ChooseErrorOrWarning",
       "CreepFlowSuppressionEnable", "CreepFlowSuppressionOffThreshold", "DatHandling", "DensityUnit", "FlowMax",
       "FlowMaxPressure", "FlowSimulationValue", "FlowType", "FlowUnitScale", "FlowUnitText", "HeightUnit",
       "HeightUnitScale", "HeightUnitText", "HighLevel", "Level100PercentValue", "LevelAdjustDensity",
       "LevelAdjustMode", "LevelMeasurementDensity", "LevelOffset", "LevelSimulationValue", "LevelTankDescription",
       "LevelTankHeight", "LevelTankVolume", "LevelType", "LevelUnit", "LevelUnitScale", "LevelUnitText",
       "LinearisationTableMode", "LinearisationTableXValue", "LinearisationTableYValue",
       "LinearizationTablePreEdit", "LinearizationTableSelection", "LinearLevelMax", "LinearLevelMin",
       "LinearPressureMax", "LinearPressureMin", "LowLevel", "MassFlowUnit", "MassUnit", "MassUnitScale",
       "MassUnitText", "MeasurandCombined", "MeasurandLinear", "MeasurandLinearized", "NormFlowUnit",
       "OperatingMode", "Pressure1AcceptInstallOffset", "Pressure1AcceptZeroInstallOffset",
       "Pressure1InstallOffset", "Pressure1LowerCalWritten", "Pressure1SimulationValue", "Pressure1Unit",
       "Pressure1UnitScale", "Pressure1UnitText", "Pressure1UpperCalWritten", "Pressure1UserHighLimit",
       "Pressure1UserLowLimit", "ProcessConnectionMaterialNegative", "ProcessConnectionMaterialPositive",
       "ProcessConnectionModel", "ProcessConnectionPressureHighLimit", "ProcessFlangeGasketMaterial",
       "ResetAlarmHistory", "ResetInputValue", "ResetTransmitterObservation", "SimulationMode", "SimulationValue",
       "StandardFlowUnit", "SWLock", "TankContentMax", "TankContentMin", "TankContentSimulationValue",
       "TankContentUnitScale", "TankContentUnitText", "Temperature1UserHighLimit", "Temperature1UserLowLimit",
       "TemperatureUnit", "Totalizer1MassUnit", "Totalizer1Mode", "Totalizer1NormVolumeUnit", "Totalizer1Reset",
       "Totalizer1StandardVolumeUnit", "Totalizer1Unit", "Totalizer1UnitScale", "Totalizer1UnitText",
       "Totalizer1VolumeUnit", "Totalizer2MassUnit", "Totalizer2Mode", "Totalizer2NormVolumeUnit",
       "Totalizer2StandardVolumeUnit", "Totalizer2Unit", "Totalizer2UnitScale", "Totalizer2UnitText",
       "Totalizer2VolumeUnit", "ValidateLinearisationTable", "VolumeFlowUnit", "VolumeUnit", "VolumeUnitScale",
       "VolumeUnitText", "DeviceOrderCode", "ProcessConnectionMountingThread", "ProcessConnectionThread",
       "ProcessConnectionDrainVentPosition", "ProcessConnectionDrainVentMaterial", "ProcessConnectionNutsMaterial",
       "ProcessConnectionBoltsMaterial", "ProcessConnectionRemoteseal2Type", "BurstCommand", "BurstMode",
       "PollingAddress", "Temperature1PeakHoldIncrementOffset", "LowCalWrittenCurrent", "MaxAlarmCurrent",
       "PeakHoldIncrementFaktor", "AlarmBehaviourValue", "RecallixSavingCycleTime", "HighCalOffsetCurrent",
       "LowCalOffsetCurrent", "HARTDate", "LongTag", "HARTDescriptor", "HARTMessage", "HARTTag",
       "Pressure1InputInversion", "MaxTurnDown", "NrOfPreambles", "DeviceSerialNumber",
       "Pressure1LimitExcessAlarmCurrent", "FourMaCurrentLimit", "ProcessRemoteseal1DiaphragmMaterial",
       "ProcessRemoteseal2DiaphragmMaterial", "ProcessRemoteSealFillFluid", "CurrentOutputCharacteristics",
       "ProcessConnectionRemoteseal1Type", "NumberOfSensorChanges", "ProcessConnectionNrOffRemoteSeals"},
      {"ResetInputValue"}},
    {"RECALLIXAVAILABLE_REFRESH",
      {"DatHandling", "DownloadOverwriteSelection"},
      {"RecallixAvailable"}},
};

// One expected unit relation. It gives the relation name, the unit variable it names when no unit
// code is set, and its dependent variables in the order the host list must hold them.
struct UnitCase {
    std::string name;
    // For the five relations in kUnitCodeOf this is the text variable chosen when the code reads
    // as 0. For the other seven it is the only unit variable the relation ever names.
    std::string unitVariable;  // with every unit code unset (Empty)
    Names dependents;
};
// Same purpose as the RefreshCase overload: unit-relation cases print only their relation name.
void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

// The order here is checked against the order in which relationList reports the unit relations, so
// entries must follow that order. ChosenUnitVariableFollowsTheUnitCode also looks up expected
// dependents here by relation name.
const UnitCase kUnitCases[] = {
    {"DENSITY_UNIT", "DensityUnit",
      {"LevelAdjustDensity", "ReadOnlyLevelAdjustDensity"}},
    {"DENSITY_UNIT_EASY", "DensityUnitEasy",
      {"LevelAdjustDensityEasy"}},
    {"VIRTUAL_LEVEL_UNIT_DENSITY", "VirtualLevelUnitDensity",
      {"VirtualLevelAdjustDensity", "LevelMeasurementDensity", "LevelMeasurementDensityEasy"}},
    {"FLOW_UNIT", "FlowUnitText",
      {"FlowMax", "FlowAfterSuppression", "FlowAfterSuppression_DIGITAL_VALUE", "FlowSimulationValue",
       "FlowLowerRangeValue", "FlowUpperRangeValue"}},
    {"HEIGHT_UNIT", "HeightUnitText",
      {"Level100PercentValue", "LevelOffset", "LevelTankHeight"}},
    {"HEIGHT_UNIT_EASY", "HeightUnitEasy",
      {"Level100PercentValueEasy", "LevelOffsetEasy", "MeasuredActualLevelEasy"}},
    {"OUT_UNIT_EASY", "OutUnitEasy",
      {"HighLevelEasy", "LowLevelEasy", "MaxOutCurrentEasy", "MinOutCurrentEasy"}},
    {"PRESSURE_1_UNIT", "Pressure1UnitText",
      {"FlowMaxPressure", "LowLevelPressure", "HighLevelPressure", "LinearPressureMin", "LinearPressureMax",
       "Pressure1LowerCalWritten", "Pressure1LowerCalMeasured", "Pressure1UpperCalWritten",
       "Pressure1UpperCalMeasured", "Pressure1InstallOffset", "Pressure1AcceptInstallOffset",
       "Pressure1UserLowLimit", "Pressure1UserHighLimit", "Pressure1SimulationValue", "Pressure1AfterCalibration",
       "Pressure1AfterSensor", "Pressure1AfterDamping", "Pressure1AfterDamping_DIAG",
       "Pressure1AfterDamping_DIGITAL_VALUE", "PressureLowerRangeValue", "PressureUpperRangeValue", "MinSpan",
       "ProcessConnectionPressureHighLimit", "SensorMinAbsoluteLimit", "SensorMaxAbsoluteLimit",
       "Pressure1MinResetable", "Pressure1MaxResetable", "Pressure1SensorLowLimit", "Pressure1SensorHighLimit",
       "HighLevelPressureEasy", "LowLevelPressureEasy", "UpperRangeValue", "LowerRangeValue"}},
    {"TEMPERATURE_UNIT", "TemperatureUnit",
      {"Temperature1UserLowLimit", "Temperature1UserHighLimit", "MeasuredTemperature1",
       "MeasuredTemperature1_DIGITAL_VALUE", "MeasuredTemperature3", "Temperature3LowLimit",
       "Temperature3HighLimit", "Temperature1MinResetable", "Temperature1MaxResetable", "Temperature3Min",
       "Temperature3Max", "Temperature1SensorLowLimit", "Temperature1SensorHighLimit"}},
    {"TOTALIZER_1_UNIT", "Totalizer1UnitText",
      {"Totalizer1StringValue", "Totalizer1StringOverflow", "Totalizer1StringMain", "Totalizer1Float_DIGITAL_VALUE",
       "Totalizer1Float"}},
    {"TOTALIZER_2_UNIT", "Totalizer2UnitText",
      {"Totalizer2StringValue", "Totalizer2StringOverflow", "Totalizer2StringMain", "Totalizer2Float_DIGITAL_VALUE",
       "Totalizer2Float"}},
    {"VIRTUAL_VOLUME_UNIT", "VirtualVolumeUnit",
      {"LevelTankVolume"}},
};

// The unit-code variable that five unit relations read to choose their unit variable.
const std::map<std::string, std::string> kUnitCodeOf = {
    {"FLOW_UNIT", "FlowUnit"},           {"HEIGHT_UNIT", "HeightUnit"},
    {"PRESSURE_1_UNIT", "Pressure1Unit"}, {"TOTALIZER_1_UNIT", "Totalizer1Unit"},
    {"TOTALIZER_2_UNIT", "Totalizer2Unit"},
};

// ---------------------------------------------------------------- helpers

// The names of a list of references as the host holds them; every entry must be a
// variable reference.
Names variableNames(const json& refs) {
    // Collected in the order of the JSON array, so callers can compare against an ordered
    // expectation that keeps duplicates.
    Names out;
    // An empty array yields an empty vector, which fails any comparison against a non-empty
    // expected list.
    for (const auto& r : refs) {
        // A non-fatal check: a wrong kind is reported but the name is still collected. A missing
        // "kind" key makes at() throw, which googletest reports as a failure of the running test.
        EXPECT_EQ(r.at("kind"), "VARIABLE") << r.dump();
        // get<std::string> throws if the name is not a JSON string, which also ends the test with
        // an error.
        out.push_back(r.at("name").get<std::string>());
    }
    return out;
}

// The entry objects of a relation list the host holds (kept alive by the caller,
// so that a later object cannot take the address of one of them).
std::vector<Ptr<host::IDDItemRef>> entriesOf(const std::optional<Ptr<host::IDDRefList>>& list) {
    // A relation whose list was never set gives an empty vector, so a following size assertion
    // fails cleanly instead of dereferencing an empty optional.
    if (!list) return {};
    // Returning by value copies the vector of Ptrs out of the host's list data. The caller's copy
    // therefore still holds the old entries after a later request replaces the list.
    return refhost::implOf<refhost::RefListObj>(*list)->data().entries;
}

// The calls that add one entry named `name` to the list read through `getter`.
void addCalls(Names& calls, const std::string& getter, const std::string& list, const std::string& name) {
    // Appends the four trace lines the host records for one Add. For example, with getter
    // "IDDRefreshRelation.get_RefreshItems", list "IDDRefList" and name "LowLevel", the lines are:
    // "new DDItemRef", "IDDItemRef.Init(\"LowLevel\", 0)",
    // "IDDRefreshRelation.get_RefreshItems()", "IDDRefList.Add(DDItemRef(LowLevel, 0))".
    calls.push_back("new DDItemRef");
    // The name appears quoted inside Init but unquoted inside the Add line, matching the two
    // formats the host writes.
    calls.push_back("IDDItemRef.Init(\"" + name + "\", 0)");
    // The getter line sits between Init and Add because the module reads the list back from the
    // relation for each entry, not once per list.
    calls.push_back(getter + "()");
    calls.push_back(list + ".Add(DDItemRef(" + name + ", 0))");
}

// Each test gets a fresh Host with the module loaded and all items registered. No state carries
// over between tests, only between requests within one test.
class RelationsTest : public ::testing::Test {
protected:
    // Order matters: the module must be loaded before a subclass can wrap its data model, and that
    // wrapping must happen before registerAll.
    void SetUp() override {
        // A fatal failure inside SetUp keeps googletest from running the test body. Nothing runs
        // against a host with no module.
        ASSERT_STRNE(QRV_MODULE_PATH, "") << "the build defines QRV_MODULE_PATH";
        h.loadModule(QRV_MODULE_PATH);
        // Hook for subclasses. PstqOddCollections replaces the data model here, which only has
        // effect before registration.
        beforeRegistration();
        auto reg = h.registerAll();
        // The streamed description is evaluated only when the assertion fails, so reg.error is
        // dereferenced only when registration did report an error.
        ASSERT_TRUE(reg.ok()) << reg.error->description;
    }
    // The default leaves the module's own data model in place.
    virtual void beforeRegistration() {}

    // trace asks the host to record every host call in the returned record. Only the call-sequence
    // tests pass true and inspect r.calls.
    refhost::RequestRecord request(const std::string& name, bool trace = false) {
        refhost::RequestOptions options;
        options.trace = trace;
        // Runs the named item's procedure through the host. The record carries reads, messages,
        // calls and any error.
        auto r = h.compute(name, options);
        // A non-fatal check, so the record is still returned and the test can go on to inspect it.
        // r.error is tested before it is dereferenced.
        EXPECT_TRUE(r.ok()) << name << ": " << (r.error ? r.error->description : "");
        return r;
    }
    // A request that must fail, with the N-th host call failing when failAt is given.
    void failingRequest(const std::string& name, std::optional<std::size_t> failAt = std::nullopt) {
        // With failAt unset, no host call is made to fail. The request must then fail on its own,
        // as with the string unit code in FailedUnitChoiceLeavesTheRelationUnchanged.
        refhost::RequestOptions options;
        options.failAt = failAt;
        auto r = h.compute(name, options);
        // Only the failure is checked here; each test then checks what the relation kept.
        EXPECT_FALSE(r.ok()) << name << " did not fail";
    }
    // Reads the host-side refresh relation object. Tests copy the Ptrs they need out of this data,
    // because later requests replace them.
    const refhost::RefreshRelationObj::Data& refreshData(const std::string& name) {
        return h.itemAs<refhost::RefreshRelationObj>(name)->data();
    }
    // Unit-relation counterpart of refreshData, giving the unit variable and dependent-list Ptrs.
    const refhost::UnitRelationObj::Data& unitData(const std::string& name) {
        return h.itemAs<refhost::UnitRelationObj>(name)->data();
    }

    // Constructed with the test object, before SetUp loads the module into it.
    Host h;
};

// ---------------------------------------------------------------- registration and dispatch

TEST_F(RelationsTest, EveryRegisteredRelationIsServedByItsOwnProcedure) {
    // Every relation the module registered, refresh and unit alike, in the order the host reports
    // them.
    const auto relations = h.relationList();
    // 129 = 117 refresh relations (116 fixed ones in kRefreshCases plus PSTQ_refresh) + 12 unit
    // relations. The assertion is fatal so the loops below never run over an unexpected list.
    ASSERT_EQ(relations.size(), 129u);

    // Sets drop repeats. If both sizes below match while the total is 129, every relation is one
    // of the two kinds and no name occurs twice.
    std::set<std::string> refreshNames, unitNames;
    // Kept as a vector as well, because unit relations are compared in order and a set would lose
    // that.
    Names unitOrder;
    for (const auto& r : relations) {
        if (r.kind == host::ItemKind::REFRESH) refreshNames.insert(r.name);
        if (r.kind == host::ItemKind::UNIT) {
            unitNames.insert(r.name);
            unitOrder.push_back(r.name);
        }
    }
    // 117 + 12 = 129, the size asserted above. A duplicate name or an item of a third kind would
    // make one set smaller.
    EXPECT_EQ(refreshNames.size(), 117u);
    EXPECT_EQ(unitNames.size(), 12u);

    // The expected tables name every relation once: the fixed refresh relations
    // and PSTQ_refresh, and the unit relations in declaration order.
    std::set<std::string> expectedRefresh = {"PSTQ_refresh"};
    // insert().second is false when the name is already present, so a relation listed twice in
    // kRefreshCases is reported by name.
    for (const auto& c : kRefreshCases) EXPECT_TRUE(expectedRefresh.insert(c.name).second) << c.name;
    // Set equality ignores order. This catches both a relation missing from the table and one the
    // module does not register.
    EXPECT_EQ(refreshNames, expectedRefresh);
    Names expectedUnits;
    for (const auto& c : kUnitCases) expectedUnits.push_back(c.name);
    // Vector equality: the unit relations must appear in kUnitCases order.
    EXPECT_EQ(unitOrder, expectedUnits);

    // A relation that reached its procedure holds its lists; none of them is empty.
    for (const auto& r : relations) {
        // Each relation is requested once so that its procedure has set its lists before the JSON
        // is read.
        request(r.name);
        const json j = h.itemJson(r.name);
        if (r.kind == host::ItemKind::REFRESH) {
            // value() falls back to an empty array when the key is absent, so a relation that set
            // nothing fails here instead of throwing.
            EXPECT_FALSE(j.value("refresh_items", json::array()).empty()) << r.name;
            EXPECT_FALSE(j.value("trigger_items", json::array()).empty()) << r.name;
        } else {
            // Only presence is checked here. The variable each unit relation names is checked by
            // UnitLists.
            EXPECT_TRUE(j.contains("unit_variable")) << r.name;
            EXPECT_FALSE(j.value("dependents", json::array()).empty()) << r.name;
        }
    }
}

// ---------------------------------------------------------------- refresh relations

class RefreshLists : public RelationsTest, public ::testing::WithParamInterface<RefreshCase> {};

// Each relation's two lists, in declaration order, duplicates kept; built without
// reading a value or sending a message; a second request replaces the lists rather
// than extending them.
TEST_P(RefreshLists, HoldTheDeclaredVariablesInOrder) {
    // One RefreshCase from kRefreshCases, one test instance each.
    const RefreshCase& c = GetParam();
    // Two rounds in one host. The second round proves a repeat request yields the same lists, not
    // lists with every entry added twice.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("request " + std::to_string(round));
        auto r = request(c.name);
        // Building a refresh relation must not read any variable value through the host.
        EXPECT_TRUE(r.reads.empty());
        // No diagnostics are expected for fixed lists; only PSTQ_refresh reports messages.
        EXPECT_TRUE(r.messages.empty());
        const json j = h.itemJson(c.name);
        EXPECT_EQ(j.at("kind"), "REFRESH");
        // variableNames also fails the test if any entry is not a VARIABLE reference.
        EXPECT_EQ(variableNames(j.at("refresh_items")), c.refresh);
        EXPECT_EQ(variableNames(j.at("trigger_items")), c.trigger);
    }
}

// The lambda makes the relation name the test-name suffix, for example
// AllFixed/RefreshLists.HoldTheDeclaredVariablesInOrder/WET5_1_refresh.
INSTANTIATE_TEST_SUITE_P(AllFixed, RefreshLists, ::testing::ValuesIn(kRefreshCases),
                         [](const auto& info) { return info.param.name; });

// The whole host-call sequence: the refresh list replaced and filled, each entry a
// new reference and the list read again before every Add, then the trigger list.
TEST_F(RelationsTest, RefreshRelationCallSequence) {
    // Tracing is on so the host records each call. WET5_1_refresh has 2 refresh entries and 3
    // triggers.
    auto r = request("WET5_1_refresh", true);
    // The new list is attached to the relation before any entry is added; the Adds then go through
    // the attached list.
    Names expected = {"new DDRefList", "IDDRefreshRelation.putref_RefreshItems(DDRefList)"};
    for (const char* n : {"LowLevelPressure", "HighLevelPressure"})
        addCalls(expected, "IDDRefreshRelation.get_RefreshItems", "IDDRefList", n);
    // The trigger list is created only after the last refresh entry was added.
    expected.push_back("new DDRefList");
    expected.push_back("IDDRefreshRelation.putref_TriggerItems(DDRefList)");
    for (const char* n : {"LevelAdjustMode", "LowLevel", "HighLevel"})
        addCalls(expected, "IDDRefreshRelation.get_TriggerItems", "IDDRefList", n);
    // Expected length 2 + 2×4 + 2 + 3×4 = 24 calls, and both order and count must match.
    EXPECT_EQ(r.calls, expected);
}

// Every request hands over new list objects and a new reference for every entry,
// also for a variable listed twice.
TEST_F(RelationsTest, EveryRequestMakesNewListsAndReferences) {
    // VolumeUnit_refresh is used because its refresh list holds TankContentMax twice.
    request("VolumeUnit_refresh");
    // The first list objects are held in the test so they stay alive. A new list therefore cannot
    // reuse their address and compare equal by accident.
    const Ptr<host::IDDRefList> firstList = *refreshData("VolumeUnit_refresh").refreshItems;
    const Ptr<host::IDDRefList> firstTriggers = *refreshData("VolumeUnit_refresh").triggerItems;
    // The first request's entry references are held alive for the same reason.
    const auto first = entriesOf(refreshData("VolumeUnit_refresh").refreshItems);
    // Seventeen entries, with the repeated TankContentMax at indexes 9 and 10 (entries 10 and 11).
    ASSERT_EQ(first.size(), 17u);
    // The repeat is two distinct reference objects, not one reference added twice.
    EXPECT_NE(first[9], first[10]) << "TankContentMax twice, as two references";

    request("VolumeUnit_refresh");
    // The second request must put a new list object in place, not clear and refill the old one.
    EXPECT_NE(*refreshData("VolumeUnit_refresh").refreshItems, firstList);
    EXPECT_NE(*refreshData("VolumeUnit_refresh").triggerItems, firstTriggers);
    const auto second = entriesOf(refreshData("VolumeUnit_refresh").refreshItems);
    ASSERT_EQ(second.size(), 17u);
    // Compared position by position. The message counts entries from 1 to match the table.
    for (std::size_t i = 0; i < second.size(); ++i) EXPECT_NE(second[i], first[i]) << "entry " << i + 1;
}

// A failure part-way through leaves what was already set: the new, complete refresh
// list next to the trigger list of the earlier request.
TEST_F(RelationsTest, FailureBeforeTheTriggerListKeepsTheEarlierTriggerList) {
    // A complete first request, giving old lists to compare against.
    request("WET5_1_refresh");
    // Held in the test so these objects stay alive and cannot share an address with objects made
    // later.
    const Ptr<host::IDDRefList> oldRefresh = *refreshData("WET5_1_refresh").refreshItems;
    const Ptr<host::IDDRefList> oldTriggers = *refreshData("WET5_1_refresh").triggerItems;

    // Calls 1-2 replace the refresh list, 3-10 add its two entries, 11 creates the
    // new trigger list.
    failingRequest("WET5_1_refresh", 11);
    // All ten earlier calls succeeded, so the new refresh list is already attached when the
    // request stops.
    EXPECT_NE(*refreshData("WET5_1_refresh").refreshItems, oldRefresh);
    // putref_TriggerItems was never reached, so the relation still holds the first request's
    // trigger list object.
    EXPECT_EQ(*refreshData("WET5_1_refresh").triggerItems, oldTriggers);
    const json j = h.itemJson("WET5_1_refresh");
    // The new refresh list is complete: both of its entries were added before call 11.
    EXPECT_EQ(variableNames(j.at("refresh_items")), (Names{"LowLevelPressure", "HighLevelPressure"}));
    // The same names the first request set, now read from the surviving old trigger list.
    EXPECT_EQ(variableNames(j.at("trigger_items")), (Names{"LevelAdjustMode", "LowLevel", "HighLevel"}));
}

// ---------------------------------------------------------------- unit relations

class UnitLists : public RelationsTest, public ::testing::WithParamInterface<UnitCase> {};

// With every unit code unset (Empty counts as 0) the five chosen relations name
// their customer unit text; only they read a value, their own unit code, once.
TEST_P(UnitLists, HoldTheUnitVariableAndTheDependents) {
    // One UnitCase per instance, run on a host where no unit code was ever set.
    const UnitCase& c = GetParam();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("request " + std::to_string(round));
        // The host has no value for any unit code, so the five chosen relations read Empty, which
        // counts as 0.
        auto r = request(c.name);
        auto code = kUnitCodeOf.find(c.name);
        // For example, HEIGHT_UNIT must read exactly {"HeightUnit"} once, while DENSITY_UNIT,
        // which is not in kUnitCodeOf, must read nothing.
        EXPECT_EQ(r.reads, code == kUnitCodeOf.end() ? Names{} : Names{code->second});
        EXPECT_TRUE(r.messages.empty());
        const json j = h.itemJson(c.name);
        EXPECT_EQ(j.at("kind"), "UNIT");
        // The unit variable must be one VARIABLE reference named as in the table.
        EXPECT_EQ(j.at("unit_variable"), (json{{"name", c.unitVariable}, {"kind", "VARIABLE"}}));
        EXPECT_EQ(variableNames(j.at("dependents")), c.dependents);
    }
}

// Test names take the relation name as suffix, for example
// All/UnitLists.HoldTheUnitVariableAndTheDependents/FLOW_UNIT.
INSTANTIATE_TEST_SUITE_P(All, UnitLists, ::testing::ValuesIn(kUnitCases),
                         [](const auto& info) { return info.param.name; });

// The unit variable follows the unit code's current value, request by request, in
// one host; the dependents stay the same.
TEST_F(RelationsTest, ChosenUnitVariableFollowsTheUnitCode) {
    // One step in a single host: the relation, the value to give its unit code, and the unit
    // variable expected afterwards.
    struct Case {
        const char* relation;
        std::optional<Variant> code;  // nullopt: Empty
        const char* unitVariable;
    };
    // Rows run in order in one host, so each row also shows the previous value does not linger.
    // HEIGHT_UNIT goes 0, 4, Empty, null and must name HeightUnitText, HeightUnit, HeightUnitText,
    // HeightUnit. For the four non-pressure codes only 0 or Empty selects the text variable, and
    // null selects the code variable. For pressure, 0.5 still counts as nonzero.
    const Case cases[] = {
        {"HEIGHT_UNIT", Variant::long_(0), "HeightUnitText"},
        {"HEIGHT_UNIT", Variant::long_(4), "HeightUnit"},
        {"HEIGHT_UNIT", std::nullopt, "HeightUnitText"},
        {"HEIGHT_UNIT", Variant::null(), "HeightUnit"},
        {"FLOW_UNIT", Variant::integer(0), "FlowUnitText"},
        {"FLOW_UNIT", Variant::integer(3), "FlowUnit"},
        {"FLOW_UNIT", Variant::null(), "FlowUnit"},
        {"TOTALIZER_1_UNIT", Variant::long_(0), "Totalizer1UnitText"},
        {"TOTALIZER_1_UNIT", Variant::long_(12), "Totalizer1Unit"},
        {"TOTALIZER_1_UNIT", Variant::null(), "Totalizer1Unit"},
        {"TOTALIZER_2_UNIT", Variant::long_(0), "Totalizer2UnitText"},
        {"TOTALIZER_2_UNIT", Variant::long_(12), "Totalizer2Unit"},
        {"TOTALIZER_2_UNIT", Variant::null(), "Totalizer2Unit"},
        // The pressure test is "<> 0": a null code does not hold it either.
        {"PRESSURE_1_UNIT", Variant::long_(0), "Pressure1UnitText"},
        {"PRESSURE_1_UNIT", Variant::long_(1), "Pressure1Unit"},
        {"PRESSURE_1_UNIT", Variant::dbl(0.5), "Pressure1Unit"},
        {"PRESSURE_1_UNIT", std::nullopt, "Pressure1UnitText"},
        {"PRESSURE_1_UNIT", Variant::null(), "Pressure1UnitText"},
    };
    // The cases cover all five relations that read a unit code and the integer, long, double, null
    // and Empty kinds of value.
    for (const Case& c : cases) {
        // at() throws for a relation not in kUnitCodeOf; every row names one of the five that are.
        const std::string code = kUnitCodeOf.at(c.relation);
        // The trace labels every failure with the relation, its code variable and the value set,
        // or Empty.
        SCOPED_TRACE(std::string(c.relation) + " with " + code + " = " +
                     (c.code ? refhost::typedValue(*c.code).dump() : "Empty"));
        // nullopt clears the variable so the host holds no value; any other row stores the given
        // Variant.
        if (c.code)
            h.setValue(code, *c.code);
        else
            h.clearValue(code);
        auto r = request(c.relation);
        // Each request reads the code variable exactly once, whatever value it holds.
        EXPECT_EQ(r.reads, Names{code});
        const json j = h.itemJson(c.relation);
        EXPECT_EQ(j.at("unit_variable").at("name"), c.unitVariable);
        // The matching UnitCase is dereferenced without a check, because every row names a
        // relation listed in kUnitCases.
        const auto expected = std::find_if(std::begin(kUnitCases), std::end(kUnitCases),
                                           [&](const UnitCase& u) { return u.name == c.relation; });
        // The dependents do not depend on the code and must equal the table entry in every row.
        EXPECT_EQ(variableNames(j.at("dependents")), expected->dependents);
    }
}

// The unit code is read before anything is set, the unit variable is set once and
// before the dependent list.
TEST_F(RelationsTest, UnitRelationCallSequence) {
    // A nonzero code, so the relation names HeightUnit itself. That is why the second Init below
    // names HeightUnit.
    h.setValue("HeightUnit", Variant::long_(4));
    // Tracing is on to compare the full call sequence.
    auto r = request("HEIGHT_UNIT", true);
    // A reference to the code variable is made and looked up and its value read. Only then is a
    // second reference made for the chosen unit variable and attached, followed by the dependent
    // list. Total length is 9 + 3×4 = 21 calls.
    Names expected = {"new DDItemRef",
                      "IDDItemRef.Init(\"HeightUnit\", 0)",
                      "IKernel.LookupVariable(HeightUnit)",
                      "IDDVariable.get_Value()",
                      "new DDItemRef",
                      "IDDItemRef.Init(\"HeightUnit\", 0)",
                      "IDDUnitRelation.putref_UnitVariable(DDItemRef(HeightUnit, 0))",
                      "new DDRefList",
                      "IDDUnitRelation.putref_DependentVariables(DDRefList)"};
    for (const char* n : {"Level100PercentValue", "LevelOffset", "LevelTankHeight"})
        addCalls(expected, "IDDUnitRelation.get_DependentVariables", "IDDRefList", n);
    // Exact match: the value is read before putref_UnitVariable, and putref_UnitVariable comes
    // once and before putref_DependentVariables.
    EXPECT_EQ(r.calls, expected);

    // A fixed unit variable reads nothing.
    r = request("TEMPERATURE_UNIT", true);
    // Guards the index below. A fixed unit relation needs only "new DDItemRef" and Init before
    // putref_UnitVariable.
    ASSERT_GE(r.calls.size(), 3u);
    // As the third call, putref comes right after the reference is made, with no lookup or value
    // read between them.
    EXPECT_EQ(r.calls[2], "IDDUnitRelation.putref_UnitVariable(DDItemRef(TemperatureUnit, 0))");
}

// When the unit code cannot be looked up or compared, the request fails and the
// relation keeps what the earlier request set.
TEST_F(RelationsTest, FailedUnitChoiceLeavesTheRelationUnchanged) {
    // A code of 0 makes the first request name FlowUnitText.
    h.setValue("FlowUnit", Variant::long_(0));
    request("FLOW_UNIT");
    // Copies of the Ptrs set by the successful request; later checks compare object identity
    // against them.
    const Ptr<host::IDDItemRef> unitVariable = *unitData("FLOW_UNIT").unitVariable;
    const Ptr<host::IDDRefList> dependents = *unitData("FLOW_UNIT").dependents;

    // Call 3 is the lookup of FlowUnit, following "new DDItemRef" and Init. The request fails
    // before anything is attached.
    failingRequest("FLOW_UNIT", 3);  // IKernel.LookupVariable(FlowUnit)
    // Same objects, not equal copies: the failed request left both fields untouched.
    EXPECT_EQ(*unitData("FLOW_UNIT").unitVariable, unitVariable);
    EXPECT_EQ(*unitData("FLOW_UNIT").dependents, dependents);

    // The request below runs without an injected failure and must fail on its own when comparing
    // the code.
    h.setValue("FlowUnit", Variant::string("kg/h"));  // not a number: a type mismatch
    failingRequest("FLOW_UNIT");
    EXPECT_EQ(*unitData("FLOW_UNIT").unitVariable, unitVariable);
    EXPECT_EQ(*unitData("FLOW_UNIT").dependents, dependents);
    // The visible JSON also still names the text variable chosen by the successful request.
    EXPECT_EQ(h.itemJson("FLOW_UNIT").at("unit_variable").at("name"), "FlowUnitText");
}

// ---------------------------------------------------------------- PSTQ_refresh

const Names kDynamicVariables = {"PrimaryVariable", "SecondaryVariable", "TertiaryVariable", "QuaternaryVariable"};
// Expected trigger_items of PSTQ_refresh in every case, in this order and complete even when no
// element resolves.
const Names kVariableCodes = {"PrimaryVariableCode", "SecondaryVariableCode", "TertiaryVariableCode",
                              "QuaternaryVariableCode"};
// The HART code variables whose values select the elements of dynamic_variables.
const char* const kCodeVariables[] = {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
                                      "fourth_variable_code"};
// The DIGITAL_VALUE member of the device variable with each code 0 to 9.
const char* const kDigitalValue[] = {
    "Pressure1AfterDamping_DIGITAL_VALUE", "Pressure1AfterCalibration", "Pressure1AfterSensor",
    "MeasuredTemperature1_DIGITAL_VALUE", "MeasuredTemperature3", "FlowAfterSuppression_DIGITAL_VALUE",
    "Totalizer1Float_DIGITAL_VALUE", "Totalizer2Float_DIGITAL_VALUE", "MeasuredLevelAfterSimulation",
    "MeasuredTankContentAfterSimulation",
};
// setCodes clears the code variable for this value instead of storing it.
constexpr int kUnset = -1;  // the code variable holds no value: no element is selected
// A code with no entry in kDigitalValue. The cases expect the element it selects to be reported
// and left out of the refresh list.
constexpr int kNoSuchCode = 99;

// Message tail expected when an entry's reference leads to no item.
const std::string kNothing = "reference evaluates to Nothing";
// Message tail expected when a reference leads to an item that is not a variable, as with the menu
// in PstqOddCollections.
const std::string kNotVariable = "reference must evaluate to variables";
// The position part of each entry's messages.
const std::string kAt[] = {":5577, 28: ", ":5578, 28: ", ":5579, 28: ", ":5580, 29: "};

// Adds code setup to RelationsTest for PSTQ_refresh. The codes must be set, and dynamic_variables
// recomputed, before PSTQ_refresh is requested.
class PstqTest : public RelationsTest {
protected:
    // Sets the four code variables and rebuilds dynamic_variables from them.
    void setCodes(const std::array<int, 4>& codes) {
        // The index i pairs each code value with kCodeVariables[i], from primary to fourth.
        for (std::size_t i = 0; i < 4; ++i) {
            // kUnset removes any earlier value; any other code is stored as a long Variant,
            // including kNoSuchCode.
            if (codes[i] == kUnset)
                h.clearValue(kCodeVariables[i]);
            else
                h.setValue(kCodeVariables[i], Variant::long_(codes[i]));
        }
        // Requested after the codes changed so the array reflects them. The request must succeed
        // even when codes are unset or unknown. Its messages are kept for the source-file
        // comparison in PstqCases.
        dynamicVariablesMessages = request("dynamic_variables").messages;
    }
    // The source-file part of a diagnostics line.
    static std::string sourceFileOf(const std::string& message) { return message.substr(0, message.find(':')); }

    // Messages from the last setCodes call; empty until setCodes has run.
    Names dynamicVariablesMessages;
};

// One PSTQ_refresh scenario, with the codes to set, the resolved members expected and the exact
// messages expected.
struct PstqCase {
    // Test-name suffix for the instance.
    const char* label;
    // One value per code variable in primary-to-fourth order, either kUnset or a code.
    std::array<int, 4> codes;
    Names members;                                  // refresh entries 5 on
    std::vector<std::pair<int, std::string>> messages;  // entry (1-4), tail
};

// For example, SecondMissing sets codes {0, 99, 6, 3}. The refresh list gets the DIGITAL_VALUE
// members for codes 0, 6 and 3, and entry 2 is reported twice with kNothing. NoneResolve gives
// eight messages, two per entry. SameMemberTwice shows a repeated member is kept each time.
const PstqCase kPstqCases[] = {
    {"AllResolve", {0, 5, 6, 3}, {kDigitalValue[0], kDigitalValue[5], kDigitalValue[6], kDigitalValue[3]}, {}},
    {"SecondMissing", {0, kNoSuchCode, 6, 3}, {kDigitalValue[0], kDigitalValue[6], kDigitalValue[3]},
     {{2, kNothing}, {2, kNothing}}},
    {"FourthMissing", {1, 2, 4, kNoSuchCode}, {kDigitalValue[1], kDigitalValue[2], kDigitalValue[4]},
     {{4, kNothing}, {4, kNothing}}},
    {"NoneResolve", {kUnset, kUnset, kUnset, kUnset}, {},
     {{1, kNothing}, {1, kNothing}, {2, kNothing}, {2, kNothing}, {3, kNothing}, {3, kNothing}, {4, kNothing},
      {4, kNothing}}},
    {"SameMemberTwice", {8, 8, 9, 8}, {kDigitalValue[8], kDigitalValue[8], kDigitalValue[9], kDigitalValue[8]}, {}},
};

// Parameterized over kPstqCases, with the PstqTest helpers.
class PstqCases : public PstqTest, public ::testing::WithParamInterface<PstqCase> {};

// The four named variables, then the members the elements lead to now, each
// unresolvable entry reported at its own position and left out; the trigger list
// is always complete. A second request gives the same lists and messages again.
TEST_P(PstqCases, ResolvesTheDigitalValuesOfTheDynamicVariables) {
    // The case for this instance.
    const PstqCase& c = GetParam();
    // Codes and dynamic_variables are set once; both rounds below then see the same array.
    setCodes(c.codes);
    // The four named variables always come first, followed by the members resolved from the array
    // in entry order.
    Names refresh = kDynamicVariables;
    refresh.insert(refresh.end(), c.members.begin(), c.members.end());

    // Filled from the first message seen, so the check covers the position and tail without fixing
    // a file name. It stays empty in cases with no messages.
    std::string file;
    // Two rounds show the lists are rebuilt and messages are reported again on every request, not
    // only the first.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("request " + std::to_string(round));
        auto r = request("PSTQ_refresh");
        // Resolving the array reaches items through lookups, not value reads, so no read is
        // recorded.
        EXPECT_TRUE(r.reads.empty());
        const json j = h.itemJson("PSTQ_refresh");
        EXPECT_EQ(variableNames(j.at("refresh_items")), refresh);
        EXPECT_EQ(variableNames(j.at("trigger_items")), kVariableCodes);

        // Fatal, so the loop below never indexes past either vector.
        ASSERT_EQ(r.messages.size(), c.messages.size());
        for (std::size_t i = 0; i < r.messages.size(); ++i) {
            // entry counts from 1 and picks the position string kAt[entry - 1].
            const auto& [entry, tail] = c.messages[i];
            if (file.empty()) file = sourceFileOf(r.messages[i]);
            // For example, {2, kNothing} must equal file + kAt[1] + kNothing. Every message must
            // come from the same file as the first one.
            EXPECT_EQ(r.messages[i], file + kAt[entry - 1] + tail);
        }
    }
    // The relation's references stand in a source file of their own, not in the one
    // that dynamic_variables reports from.
    if (!c.messages.empty()) {
        EXPECT_FALSE(dynamicVariablesMessages.empty());
        // Each of the array's messages must name a different source file than the relation's
        // messages.
        for (const auto& m : dynamicVariablesMessages) EXPECT_NE(sourceFileOf(m), file) << m;
    }
}

// The label is converted to std::string because the name generator must return one.
INSTANTIATE_TEST_SUITE_P(Codes, PstqCases, ::testing::ValuesIn(kPstqCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A resolved entry is the member's registered reference itself, not a copy.
TEST_F(PstqTest, ResolvedEntriesAreTheMembersOwnReferences) {
    // Codes 0, 5, 6 and 3 all resolve, giving eight entries.
    setCodes({0, 5, 6, 3});
    request("PSTQ_refresh");
    // Held in the test so the entries stay alive for the identity comparison.
    const auto entries = entriesOf(refreshData("PSTQ_refresh").refreshItems);
    // 4 named variables + 4 resolved members.
    ASSERT_EQ(entries.size(), 8u);
    // Same codes as setCodes above, used to index kDigitalValue.
    const int codes[] = {0, 5, 6, 3};
    // Entries 5 to 8 must be the very reference object the host bound to each member variable,
    // compared by identity.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(entries[4 + i], h.item(kDigitalValue[codes[i]])->boundRef()) << "entry " << 5 + i;
}

// The order of the host calls for one resolved entry, between the named entries and
// the trigger list.
TEST_F(PstqTest, ResolutionCallSequence) {
    // Only the primary code resolves. The other three entries each produce two messages, six in
    // all.
    setCodes({0, kNoSuchCode, kNoSuchCode, kNoSuchCode});
    // Traced so the resolution calls can be compared.
    auto r = request("PSTQ_refresh", true);
    // The four named entries first: 2 + 4×4 = 18 calls.
    Names expected = {"new DDRefList", "IDDRefreshRelation.putref_RefreshItems(DDRefList)"};
    for (const auto& n : kDynamicVariables)
        addCalls(expected, "IDDRefreshRelation.get_RefreshItems", "IDDRefList", n);
    // Resolving entry 1 takes 12 calls. The array is looked up by name and its element for code 0
    // is taken. The DIGITAL_VALUE member is then looked up in that element's collection and its
    // kind checked, before the reference is added to the list read back from the relation.
    const Names resolved = {
        "new DDItemRef",
        "IDDItemRef.Init(\"dynamic_variables\", 8)",
        "IKernel.LookupItemArray(dynamic_variables)",
        "IDDItemArray.get_AsItem()",
        "IDDItem.get_AsItemArray()",
        "IKernel.LookupElement(dynamic_variables, Integer 1)",
        "IDDItem.get_AsCollection()",
        "IKernel.LookupMember(var_collection_Pressure1AfterDamping, String \"DIGITAL_VALUE\")",
        "IDDItem.get_Id()",
        "IDDItemRef.get_Kind()",
        "IDDRefreshRelation.get_RefreshItems()",
        "IDDRefList.Add(DDItemRef(Pressure1AfterDamping_DIGITAL_VALUE, 0))",
    };
    expected.insert(expected.end(), resolved.begin(), resolved.end());
    // Guards the prefix comparison; only the first 18 + 12 = 30 calls are compared.
    ASSERT_GE(r.calls.size(), expected.size());
    // The cast avoids a signed/unsigned mix when offsetting the iterator. The calls for the three
    // unresolved entries, which follow, are not checked.
    EXPECT_EQ(Names(r.calls.begin(), r.calls.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);

    // The trigger list comes last, after the three missing elements were reported.
    Names triggers = {"new DDRefList", "IDDRefreshRelation.putref_TriggerItems(DDRefList)"};
    for (const auto& n : kVariableCodes) addCalls(triggers, "IDDRefreshRelation.get_TriggerItems", "IDDRefList", n);
    ASSERT_GE(r.calls.size(), triggers.size());
    // Suffix comparison: nothing may follow the last trigger Add.
    EXPECT_EQ(Names(r.calls.end() - static_cast<std::ptrdiff_t>(triggers.size()), r.calls.end()), triggers);
    // Three unresolved entries × two messages each.
    EXPECT_EQ(r.messages.size(), 6u);
}

// ---------------------------------------------------------------- PSTQ_refresh, odd collections

// Serves the module's data model, except for the collections given here, whose
// members it sets itself (name, item, kind): a host whose device variables lead to
// an item without a DIGITAL_VALUE member, or to one that is not a variable.
class CollectionOverride final : public plat::Object<host::IDDDataModel> {
public:
    // One member to put in an overridden collection: its member name, the item its reference
    // names, and the kind passed to the reference's Init.
    struct Member {
        std::string name, item;
        // The overrides pass host::ItemKind values here, such as MENU or VARIABLE.
        std::int32_t kind;
    };
    // Takes the data model being wrapped and a map from collection name to the full member list
    // that replaces that collection's members.
    CollectionOverride(Ptr<host::IDDDataModel> inner, std::map<std::string, std::vector<Member>> overrides)
        : inner_(std::move(inner)), overrides_(std::move(overrides)) {}

    // Wrapped by forwarding: every member other than ComputeCollectionAttrs hands its arguments
    // straight to inner_ and returns its result.
    std::int32_t GetIDOfName(const std::string& name) override { return inner_->GetIDOfName(name); }
    // args is passed on by reference, so anything the inner model writes into it reaches the
    // caller.
    Variant Invoke(std::int32_t id, std::uint16_t flags, std::vector<Variant>& args) override {
        return inner_->Invoke(id, flags, args);
    }
    Ptr<plat::IKeyedCollection> GetCompilerAttrs() override { return inner_->GetCompilerAttrs(); }
    void InitVariables(host::ModelPtr m, host::RefListPtr c, host::RefListPtr r) override { inner_->InitVariables(m, c, r); }
    void InitCommands(host::ModelPtr m, host::RefListPtr c, host::RefListPtr r) override { inner_->InitCommands(m, c, r); }
    // Collections are still registered by the module; only their computed members change.
    void InitCollections(host::ModelPtr m, host::RefListPtr c, host::RefListPtr r) override {
        inner_->InitCollections(m, c, r);
    }
    void InitMenus(host::ModelPtr m, host::RefListPtr c, host::RefListPtr r) override { inner_->InitMenus(m, c, r); }
    void InitEditDisplays(host::ModelPtr m, host::RefListPtr c, host::RefListPtr r) override {
        inner_->InitEditDisplays(m, c, r);
    }
    void InitMethods(host::ModelPtr m, host::RefListPtr c, host::RefListPtr r) override { inner_->InitMethods(m, c, r); }
    void InitRelations(host::ModelPtr m, host::RefListPtr c, host::RefListPtr r) override {
        inner_->InitRelations(m, c, r);
    }
    void InitArrays(host::ModelPtr m, host::RefListPtr c, host::RefListPtr r) override { inner_->InitArrays(m, c, r); }
    Ptr<host::IDDItemArray> ComputeArrayAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                              Ptr<host::IDDItemArray>& o) override {
        return inner_->ComputeArrayAttrs(k, m, n, o);
    }
    Ptr<host::IDDHartCommand> ComputeCmdAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                              Ptr<host::IDDHartCommand>& o) override {
        return inner_->ComputeCmdAttrs(k, m, n, o);
    }
    Ptr<host::IDDMemberCollection> ComputeCollectionAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                                          Ptr<host::IDDMemberCollection>& o) override {
        // n is the collection's name, matched exactly against the override keys.
        auto it = overrides_.find(n);
        // Collections without an override are computed by the module as usual.
        if (it == overrides_.end()) return inner_->ComputeCollectionAttrs(k, m, n, o);
        // A new, empty member list replaces whatever o held, so the collection ends up with only
        // the members listed here.
        o->putref_Members(host::create<host::IDDMemberList>(host::CLSID_DDMemberList));
        for (const Member& e : it->second) {
            auto member = host::create<host::IDDMember>(host::CLSID_DDMember);
            // The member name is what a lookup such as LookupMember(..., "DIGITAL_VALUE") is
            // matched against.
            member->put_Name(e.name);
            auto ref = host::create<host::IDDItemRef>(host::CLSID_DDItemRef);
            std::string item = e.item;
            std::int32_t kind = e.kind;
            // The reference names the given item with the given kind, which can point a member at
            // something that is not a variable.
            ref->Init(item, kind);
            member->putref_Reference(ref);
            // The list is read back from o for each Add, so members go into the list attached just
            // above.
            o->get_Members()->Add(member);
        }
        // Returns the same collection object it was given, now holding only the override members.
        return o;
    }
    Ptr<plat::IUnknown> ComputeEditDisplayAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                                Ptr<plat::IUnknown>& o) override {
        return inner_->ComputeEditDisplayAttrs(k, m, n, o);
    }
    Ptr<host::IDDMenu> ComputeMenuAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                        Ptr<host::IDDMenu>& o) override {
        return inner_->ComputeMenuAttrs(k, m, n, o);
    }
    Ptr<host::IDDMethod> ComputeMethodAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                            Ptr<host::IDDMethod>& o) override {
        return inner_->ComputeMethodAttrs(k, m, n, o);
    }
    Ptr<host::IDDRefreshRelation> ComputeRefreshSpecifier(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                                          Ptr<host::IDDRefreshRelation>& o) override {
        return inner_->ComputeRefreshSpecifier(k, m, n, o);
    }
    Ptr<host::IDDUnitRelation> ComputeUnitSpecifier(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                                    Ptr<host::IDDUnitRelation>& o) override {
        return inner_->ComputeUnitSpecifier(k, m, n, o);
    }
    Ptr<host::IDDVariable> ComputeVarAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                           Ptr<host::IDDVariable>& o) override {
        return inner_->ComputeVarAttrs(k, m, n, o);
    }
    Ptr<plat::IUnknown> ComputeWriteAsOneSpecifier(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                                   Ptr<plat::IUnknown>& o) override {
        return inner_->ComputeWriteAsOneSpecifier(k, m, n, o);
    }
    void ExecuteMethodBody(host::KernelPtr k, host::ModelPtr m, std::string& n, Ptr<host::IDDMethod>& o,
                           plat::VBool& inAbort) override {
        inner_->ExecuteMethodBody(k, m, n, o, inAbort);
    }
    plat::VBool ComputeMethodValidity(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                      Ptr<host::IDDMethod>& o) override {
        return inner_->ComputeMethodValidity(k, m, n, o);
    }
    Ptr<host::IDDVariable> ComputeVarType(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                          Ptr<host::IDDVariable>& o) override {
        return inner_->ComputeVarType(k, m, n, o);
    }
    plat::VBool ComputeVarValidity(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                   Ptr<host::IDDVariable>& o) override {
        return inner_->ComputeVarValidity(k, m, n, o);
    }

private:
    // The module's own data model, taken from the host before this wrapper replaced it.
    Ptr<host::IDDDataModel> inner_;
    // Collection name to replacement members, given at construction and not changed afterwards.
    std::map<std::string, std::vector<CollectionOverride::Member>> overrides_;
};

// Installs CollectionOverride before registration, so every test here runs with the two altered
// collections.
class PstqOddCollections : public PstqTest {
protected:
    // Device variable 3 leads to a DIGITAL_VALUE that is a menu; device variable 4
    // to a collection without DIGITAL_VALUE.
    void beforeRegistration() override {
        // The MeasuredTemperature1 collection keeps a DIGITAL_VALUE member that names a menu. The
        // MeasuredTemperature3 collection holds only a DIGITAL_UNITS member.
        std::map<std::string, std::vector<CollectionOverride::Member>> overrides = {
            {"var_collection_MeasuredTemperature1", {{"DIGITAL_VALUE", "root_menu", host::ItemKind::MENU}}},
            {"var_collection_MeasuredTemperature3", {{"DIGITAL_UNITS", "dummy_unit", host::ItemKind::VARIABLE}}},
        };
        // Wraps the module's data model and installs the wrapper in the host before SetUp calls
        // registerAll.
        h.setDataModel(plat::makeObject<CollectionOverride, host::IDDDataModel>(h.dataModel(), std::move(overrides)));
    }
};

// A member of another kind is reported with the relation's own tail, a missing
// member once; both entries are left out and the others keep their order.
TEST_F(PstqOddCollections, MembersThatAreNoVariablesAreReportedAndLeftOut) {
    // Entry 1 leads to the menu member, entry 3 to the collection without DIGITAL_VALUE, and
    // entries 2 and 4 resolve normally.
    setCodes({3, 0, 4, 5});
    auto r = request("PSTQ_refresh");
    // The two reported entries are absent; the resolved members for codes 0 and 5 keep entry
    // order.
    Names refresh = kDynamicVariables;
    refresh.push_back(kDigitalValue[0]);
    refresh.push_back(kDigitalValue[5]);
    EXPECT_EQ(variableNames(h.itemJson("PSTQ_refresh").at("refresh_items")), refresh);
    // Trigger list stays complete even though two entries were left out.
    EXPECT_EQ(variableNames(h.itemJson("PSTQ_refresh").at("trigger_items")), kVariableCodes);
    // One message per bad entry here, unlike an unknown code in PstqCases, which gives two.
    ASSERT_EQ(r.messages.size(), 2u);
    const std::string file = sourceFileOf(r.messages[0]);
    // Entry 1's member exists but is a menu, so it gets kNotVariable at entry 1's position.
    EXPECT_EQ(r.messages[0], file + kAt[0] + kNotVariable);
    // Entry 3's collection has no DIGITAL_VALUE, so it gets kNothing at entry 3's position.
    EXPECT_EQ(r.messages[1], file + kAt[2] + kNothing);
}

// ---------------------------------------------------------------- references

// After every relation was served, the component holds no host object.
TEST(RelationsReferences, NoHostObjectOutlivesItsHost) {
    {
        // A host of its own in an inner block, so it is destroyed before the count below is taken.
        Host h;
        h.loadModule(QRV_MODULE_PATH);
        // Fatal, so no relation is computed on a host whose registration failed.
        ASSERT_TRUE(h.registerAll().ok());
        // compute is called directly, without tracing or injected failures, for every registered
        // relation, and each must succeed.
        for (const auto& r : h.relationList()) EXPECT_TRUE(h.compute(r.name).ok()) << r.name;
    }
    // liveObjects is read on the class, after h's scope has ended. Any host object the module
    // still held at that point would make it nonzero.
    EXPECT_EQ(Host::liveObjects(), 0u);
}

}  // namespace
