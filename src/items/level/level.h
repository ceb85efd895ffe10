#pragma once
// The variables of the level setup: the configuration selectors, the densities,
// the adjustment points, the tank geometry, the level and tank-content range
// values with their output characteristics and accept variables, and the
// quick-setup variables. Each variable has an attribute procedure VarAttrs_<item>
// and a validity procedure VarValidity_<item>; the area's table (table.cpp) lists
// them.
#include "host/codes.h"
#include "model/variable.h"
#include "rules/level_rules.h"
#include "rules/unit_rules.h"
#include "rules/values_rules.h"
#include "rules/write_lock.h"

namespace items::level {

using model::Kernel;
using model::Model;
using model::Var;

namespace TypeCode = host::TypeCode;
namespace VariableClass = host::VariableClass;

#define QRV_LEVEL_VARIABLE(item)                      \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj); \
    Var VarValidity_##item(Kernel k, Model cm, Var& Obj);

// Configuration selectors (configuration.cpp).
QRV_LEVEL_VARIABLE(ConfigurationType)
QRV_LEVEL_VARIABLE(LevelType)
QRV_LEVEL_VARIABLE(LevelMode)
QRV_LEVEL_VARIABLE(LevelAdjustMode)
QRV_LEVEL_VARIABLE(AccelerationOfGravity)

// Densities (densities.cpp).
QRV_LEVEL_VARIABLE(LevelAdjustDensity)
QRV_LEVEL_VARIABLE(ReadOnlyLevelAdjustDensity)
QRV_LEVEL_VARIABLE(LevelMeasurementDensity)
QRV_LEVEL_VARIABLE(VirtualLevelAdjustDensity)
QRV_LEVEL_VARIABLE(LevelAdjustDensityEasy)
QRV_LEVEL_VARIABLE(LevelMeasurementDensityEasy)
QRV_LEVEL_VARIABLE(DensityUnitEasy)

// Adjustment points and tank geometry (adjustment.cpp).
QRV_LEVEL_VARIABLE(LowLevelPressure)
QRV_LEVEL_VARIABLE(HighLevelPressure)
QRV_LEVEL_VARIABLE(LowLevel)
QRV_LEVEL_VARIABLE(HighLevel)
QRV_LEVEL_VARIABLE(LevelOffset)
QRV_LEVEL_VARIABLE(Level100PercentValue)
QRV_LEVEL_VARIABLE(LevelTankVolume)
QRV_LEVEL_VARIABLE(LevelTankHeight)
QRV_LEVEL_VARIABLE(LevelCrossSectionalArea)

// Range values, output characteristics and accept variables (ranges.cpp).
QRV_LEVEL_VARIABLE(LevelLowerRangeValue)
QRV_LEVEL_VARIABLE(LevelUpperRangeValue)
QRV_LEVEL_VARIABLE(LevelCurrentOutputCharacteristics)
QRV_LEVEL_VARIABLE(TankContentLowerRangeValue)
QRV_LEVEL_VARIABLE(TankContentUpperRangeValue)
QRV_LEVEL_VARIABLE(TankContentCurrentCharacteristics)
QRV_LEVEL_VARIABLE(AcceptLevelLowerRangeValue)
QRV_LEVEL_VARIABLE(AcceptLevelUpperRangeValue)
QRV_LEVEL_VARIABLE(AcceptTankContentLowerRangeValue)
QRV_LEVEL_VARIABLE(AcceptTankContentUpperRangeValue)

// Quick setup (quick_setup.cpp).
QRV_LEVEL_VARIABLE(LevelAdjustModeEasy)
QRV_LEVEL_VARIABLE(HeightUnitEasy)
QRV_LEVEL_VARIABLE(OutUnitEasy)
QRV_LEVEL_VARIABLE(MeasuredActualLevelEasy)
QRV_LEVEL_VARIABLE(LowLevelEasy)
QRV_LEVEL_VARIABLE(HighLevelEasy)
QRV_LEVEL_VARIABLE(LowLevelPressureEasy)
QRV_LEVEL_VARIABLE(HighLevelPressureEasy)
QRV_LEVEL_VARIABLE(LevelOffsetEasy)
QRV_LEVEL_VARIABLE(Level100PercentValueEasy)
QRV_LEVEL_VARIABLE(MinOutCurrentEasy)
QRV_LEVEL_VARIABLE(MaxOutCurrentEasy)

#undef QRV_LEVEL_VARIABLE

}  // namespace items::level
