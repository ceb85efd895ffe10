#pragma once
// The level setup's shared definitions: the narrow unlock predicate, the two
// quick-setup predicates, the output-characteristic and wet/dry code tables, the
// write-lock rules of the configuration selector and of the quick-setup pressure
// points, and the density limits.
//
// Every test reads its variable afresh through Kernel; a nested test reads only
// when the tests before it held; both operands of an or are read.
#include "model/variable.h"

namespace rules {

using model::Kernel;
using model::Model;
using model::Var;

// ---------------------------------------------------------------- code tables

// The characteristics of the current output (largest value 3).
inline constexpr model::Entry CurrentCharacteristicTable[] = {
    {0, "|en|Linear|de|Linear|fr|Linéaire|it|Lineare"},
    {1, "|en|Bi-linear|de|Bi-linear|fr|Bi-linéaire|it|Bi-lineare"},
    {2, "|en|Linear inverse|de|Linear invers|fr|Linéaire inversé|it|Lineare Inversa"},
    {3, "|en|Bi-linear invers|de|Bi-linear invers|fr|Bi-linéare inversé|it|Bi-linear inversa"},
};
inline constexpr std::int32_t kCurrentCharacteristicMaxEnum = 3;

// The adjustment modes of the level measurement (largest value 1).
inline constexpr model::Entry WetDryTable[] = {
    {0, "|en|Wet|de|Nass|fr|Mouillé|it|Bagnata"},
    {1, "|en|Dry|de|Trocken|fr|Sec|it|Secco"},
};
inline constexpr std::int32_t kWetDryMaxEnum = 1;

// ---------------------------------------------------------------- predicates

// The device is open for writing in the narrow sense: SWLock holds unlock code 1
// or the service code (both comparisons read), then SwitchStatus_DIAG == 0, then
// SilLockStatus == 0. Unlock code 3 does not satisfy it.
bool BasicUnlockCondition(const Kernel& k);
// OperatingMode == 1, then ConfigurationType == 1 (Level Easy Pressure).
bool EasyPressureCondition(const Kernel& k);
// OperatingMode == 1, then ConfigurationType == 2 (Level Easy Height).
bool EasyHeightCondition(const Kernel& k);

// ---------------------------------------------------------------- handling

// The handling of ConfigurationType: READ only unless BasicUnlockCondition holds;
// then READ only exactly while a SIL confirmation is pending (is_SilPasswordStart
// holds the SIL start code, SilLock == 0, SilLockStatus == 0 once more and
// SilModeAllowed == 1, each read only when the test before it held), else READ and
// WRITE. It does not depend on OperatingMode.
model::Access ConfigurationTypeWriteLockAccess(const Kernel& k);
void ConfigurationTypeWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

// The handling of the quick-setup pressure points: READ and WRITE exactly when
// BasicUnlockCondition holds and then LevelAdjustModeEasy == 1 (dry), else READ.
model::Access EasyPressureWriteLockAccess(const Kernel& k);
void EasyPressureWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

// ---------------------------------------------------------------- limits

// The limits of the editable densities, only in the level mode: 15 g/cm³ in the
// unit that VirtualLevelUnitDensity selects (Integer 15, 15000, 15; Double 0.542,
// 936.419; Integer 15000 for any other code) as the maximum, then its negative as
// the minimum, the unit read afresh for each. Outside the level mode no limit.
void DensityLimitRule(const Kernel& k, Var& Obj);

}  // namespace rules
