/*
 * Gathers all 43 level-setup variables declared in level.h into one constant table, in
 * registration order. Each entry pairs the variable's name with its attribute and validity
 * procedures. levelVariables() hands the table out as a read-only span.
 */
#include "items/level/level.h"
#include "items/tables.h"

namespace items {

namespace {

// #item turns the item into the entry's name string, so the name always matches the VarAttrs_ and
// VarValidity_ suffixes. An entry for an item that has no such definitions fails at link time,
// because the entry takes the functions' addresses.
#define QRV_LEVEL_ENTRY(item) {#item, &level::VarAttrs_##item, &level::VarValidity_##item}

// The variables of the level setup, in the order of their registration.
constexpr model::VariableEntry kLevelVariables[] = {
    QRV_LEVEL_ENTRY(LowLevelPressure),
    QRV_LEVEL_ENTRY(LowLevel),
    QRV_LEVEL_ENTRY(HighLevel),
    QRV_LEVEL_ENTRY(LevelAdjustDensity),
    QRV_LEVEL_ENTRY(HighLevelPressure),
    QRV_LEVEL_ENTRY(ReadOnlyLevelAdjustDensity),
    QRV_LEVEL_ENTRY(LevelMeasurementDensity),
    QRV_LEVEL_ENTRY(Level100PercentValue),
    QRV_LEVEL_ENTRY(LevelOffset),
    QRV_LEVEL_ENTRY(LevelAdjustMode),
    QRV_LEVEL_ENTRY(LevelType),
    QRV_LEVEL_ENTRY(AccelerationOfGravity),
    QRV_LEVEL_ENTRY(LevelLowerRangeValue),
    QRV_LEVEL_ENTRY(LevelCurrentOutputCharacteristics),
    QRV_LEVEL_ENTRY(LevelUpperRangeValue),
    QRV_LEVEL_ENTRY(LevelMode),
    QRV_LEVEL_ENTRY(TankContentLowerRangeValue),
    QRV_LEVEL_ENTRY(TankContentUpperRangeValue),
    QRV_LEVEL_ENTRY(TankContentCurrentCharacteristics),
    QRV_LEVEL_ENTRY(LevelTankVolume),
    QRV_LEVEL_ENTRY(LevelTankHeight),
    QRV_LEVEL_ENTRY(DensityUnitEasy),
    QRV_LEVEL_ENTRY(HeightUnitEasy),
    QRV_LEVEL_ENTRY(HighLevelEasy),
    QRV_LEVEL_ENTRY(HighLevelPressureEasy),
    QRV_LEVEL_ENTRY(Level100PercentValueEasy),
    QRV_LEVEL_ENTRY(LevelAdjustDensityEasy),
    QRV_LEVEL_ENTRY(LevelAdjustModeEasy),
    QRV_LEVEL_ENTRY(LevelOffsetEasy),
    QRV_LEVEL_ENTRY(LowLevelEasy),
    QRV_LEVEL_ENTRY(LowLevelPressureEasy),
    QRV_LEVEL_ENTRY(MaxOutCurrentEasy),
    QRV_LEVEL_ENTRY(MinOutCurrentEasy),
    QRV_LEVEL_ENTRY(OutUnitEasy),
    QRV_LEVEL_ENTRY(ConfigurationType),
    QRV_LEVEL_ENTRY(MeasuredActualLevelEasy),
    QRV_LEVEL_ENTRY(LevelMeasurementDensityEasy),
    QRV_LEVEL_ENTRY(VirtualLevelAdjustDensity),
    QRV_LEVEL_ENTRY(LevelCrossSectionalArea),
    QRV_LEVEL_ENTRY(AcceptLevelLowerRangeValue),
    QRV_LEVEL_ENTRY(AcceptLevelUpperRangeValue),
    QRV_LEVEL_ENTRY(AcceptTankContentLowerRangeValue),
    QRV_LEVEL_ENTRY(AcceptTankContentUpperRangeValue),
};

#undef QRV_LEVEL_ENTRY

}  // namespace

// The span views the static array, so it stays valid for the whole program and keeps the order of
// the entries above.
std::span<const model::VariableEntry> levelVariables() { return kLevelVariables; }

}  // namespace items
