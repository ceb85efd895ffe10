#include "rules/level_rules.h"

#include <iterator>

#include "rules/access_codes.h"

namespace rules {

namespace {

using model::Access;
using model::Eq;
using model::Or;

bool eq(const Kernel& k, std::string_view var, int value) { return Eq(var, value)(k); }

// The density limit for each code of the density units: 15 g/cm³ expressed in
// that unit, rounded to three decimals. Whole limits are handed over as whole
// numbers, the others as Doubles.
struct DensityLimit {
    bool whole;
    double value;
};
constexpr DensityLimit kDensityLimits[] = {
    {true, 15},          // 0 g/cm³
    {true, 15000},       // 1 kg/m³
    {true, 15},          // 2 kg/dm³
    {false, 0.542},      // 3 US lb/in³
    {false, 936.419},    // 4 US lb/ft³
};
constexpr DensityLimit kOtherDensityLimit = {true, 15000};

// The limit for the unit code `unit`, with `sign` +1 for the maximum, -1 for the
// minimum.
model::Limit densityLimit(std::int64_t unit, int sign) {
    const DensityLimit& l = unit >= 0 && unit < static_cast<std::int64_t>(std::size(kDensityLimits))
                                ? kDensityLimits[static_cast<std::size_t>(unit)]
                                : kOtherDensityLimit;
    if (l.whole) return model::lim(static_cast<long long>(sign * l.value));
    return model::lim(sign * l.value);
}

}  // namespace

// ---------------------------------------------------------------- predicates

bool BasicUnlockCondition(const Kernel& k) {
    if (!Or(Eq("SWLock", UnlockCode1()), Eq("SWLock", ServiceCode()))(k)) return false;
    if (!eq(k, "SwitchStatus_DIAG", 0)) return false;
    return eq(k, "SilLockStatus", 0);
}

bool EasyPressureCondition(const Kernel& k) {
    if (!eq(k, "OperatingMode", 1)) return false;
    return eq(k, "ConfigurationType", 1);
}

bool EasyHeightCondition(const Kernel& k) {
    if (!eq(k, "OperatingMode", 1)) return false;
    return eq(k, "ConfigurationType", 2);
}

// ---------------------------------------------------------------- handling

Access ConfigurationTypeWriteLockAccess(const Kernel& k) {
    if (!BasicUnlockCondition(k)) return Access::Read;
    // A pending SIL confirmation keeps the configuration read only.
    if (!Eq("is_SilPasswordStart", SilStartCode())(k)) return Access::ReadWrite;
    if (!eq(k, "SilLock", 0)) return Access::ReadWrite;
    if (!eq(k, "SilLockStatus", 0)) return Access::ReadWrite;
    return eq(k, "SilModeAllowed", 1) ? Access::Read : Access::ReadWrite;
}

void ConfigurationTypeWriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, ConfigurationTypeWriteLockAccess(k));
}

Access EasyPressureWriteLockAccess(const Kernel& k) {
    if (!BasicUnlockCondition(k)) return Access::Read;
    return eq(k, "LevelAdjustModeEasy", 1) ? Access::ReadWrite : Access::Read;
}

void EasyPressureWriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, EasyPressureWriteLockAccess(k));
}

// ---------------------------------------------------------------- limits

void DensityLimitRule(const Kernel& k, Var& Obj) {
    if (!eq(k, "OperatingMode", 1)) return;
    model::MaxValue(Obj, densityLimit(model::Select(k, "VirtualLevelUnitDensity"), +1));
    model::MinValue(Obj, densityLimit(model::Select(k, "VirtualLevelUnitDensity"), -1));
}

}  // namespace rules
