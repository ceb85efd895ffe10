// The adjustment points of the standard level configuration (the wet empty and
// full points with their pressures, the dry zero position and 100 % point) and
// the tank geometry (height, volume, cross-section).
#include "items/level/level.h"

namespace items::level {

using namespace model;
using rules::LevelStandardCondition;

namespace {

// ---------------------------------------------------------------- validity expressions

// Standard configuration, linear or height-linearised level, then the adjustment
// mode given.
bool adjustmentPoint(const Kernel& k, int adjustMode) {
    // Each check returns false as soon as it fails, so later conditions are evaluated only once
    // earlier ones hold; the standard condition gates every validity expression in this file.
    if (!LevelStandardCondition(k)) return false;
    // Eq and Or build predicates, which are then applied to the kernel by calling them with k.
    if (!Or(Eq("LevelType", 0), Eq("LevelType", 2))(k)) return false;
    return Eq("LevelAdjustMode", adjustMode)(k);
}
// The wet and dry variants differ only in the required LevelAdjustMode (0 against 1), so for any
// one kernel at most one of the two groups is valid.
bool wetPointValidity(const Kernel& k) { return adjustmentPoint(k, 0); }
bool dryZeroValidity(const Kernel& k) { return adjustmentPoint(k, 1); }

// The 100 % point: a dry adjustment of a level measured as a percentage of the
// height.
bool percentPointValidity(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    // Only LevelType 0 and 2 can pass, the same filter adjustmentPoint uses; both cases also
    // require mode 1, so wherever this holds, dryZeroValidity holds too.
    switch (Select(k, "LevelType")) {
        case 0:
            if (!Eq("LevelAdjustMode", 1)(k)) return false;
            return Eq("MeasurandLinear", 3)(k);
        case 2:
            // This case checks the measurand before the mode, while case 0 checks them the other
            // way round; both conditions must hold either way, so the order only changes which
            // check is skipped.
            if (!Or(Eq("MeasurandCombined", 3), Eq("MeasurandCombined", 4), Eq("MeasurandCombined", 5))(k))
                return false;
            return Eq("LevelAdjustMode", 1)(k);
        default: return false;
    }
}

// The tank dimensions: a dry adjustment of a linear level measured as a volume or
// a mass.
bool tankDimensionValidity(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    if (!Eq("LevelType", 0)(k)) return false;
    // Because LevelType 0 and mode 1 are both required, any kernel that passes here also passes
    // dryZeroValidity.
    if (!Or(Eq("MeasurandLinear", 1), Eq("MeasurandLinear", 2))(k)) return false;
    return Eq("LevelAdjustMode", 1)(k);
}

// This depends on the standard condition alone, so the cross-section can stay valid when tank
// volume and height are not.
bool crossSectionValidity(const Kernel& k) { return LevelStandardCondition(k); }

// ---------------------------------------------------------------- shared groups

enum class Handling { ReadOnly, WriteLock };

// Label, one class flag, handling, FLOAT with `format` for display and edit.
void numericValue(Kernel k, Model cm, Var& Obj, std::string_view label, std::int32_t cls, Handling handling,
                  std::string_view format) {
    // Callers set validity before calling this helper, which then applies label, class, access,
    // type and the two formats in a fixed order.
    Label(Obj, label);
    Classes(k, cm, Obj, {cls});
    // ReadOnly applies HandlingRead unconditionally, while WriteLock defers to the shared
    // write-lock rule to decide when the value may be written.
    if (handling == Handling::ReadOnly)
        HandlingRead(k, cm, Obj);
    else
        rules::WriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    // Display and edit share one format, so entry precision matches what is shown; for example,
    // ".4f" gives four decimals in both.
    DisplayFormat(Obj, format);
    EditFormat(Obj, format);
}

}  // namespace

// ---------------------------------------------------------------- wet points

Var VarAttrs_LowLevelPressure(Kernel k, Model cm, Var& Obj) {
    // Each VarAttrs_ function repeats the condition used by its VarValidity_ twin, so both paths
    // agree; a change to one condition must be made in both.
    ValidityIf(k, Obj, Cond(wetPointValidity));
    // Both pressures use ReadOnly handling, so neither can be written through this item.
    numericValue(k, cm, Obj, "|en|EMPTY PRESSURE|de|DRUCK LEER|fr|PRESS. CUVE VIDE|it|MIN.VAL.PRESS.",
                 VariableClass::ProcessValue, Handling::ReadOnly, ".4f");
    return Obj;
}

Var VarValidity_LowLevelPressure(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(wetPointValidity));
    return Obj;
}

Var VarAttrs_HighLevelPressure(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(wetPointValidity));
    numericValue(k, cm, Obj, "|en|FULL PRESSURE|de|DRUCK VOLL|fr|PRESS.CUVE PLEIN|it|MASSIMA PRESS.",
                 VariableClass::ProcessValue, Handling::ReadOnly, ".4f");
    return Obj;
}

Var VarValidity_HighLevelPressure(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(wetPointValidity));
    return Obj;
}

Var VarAttrs_LowLevel(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(wetPointValidity));
    // Unlike the pressures, the two calibration points are writable under the write-lock rule.
    numericValue(k, cm, Obj, "|en|EMPTY CALIB.|de|ABGLEICH LEER|fr|ÉTALONNAGE VIDE|it|CALIB.DI VUOTO",
                 VariableClass::ProcessValue, Handling::WriteLock, ".4f");
    // Only the low and high calibration points get the level unit rule; it runs after the shared
    // attributes have been set.
    rules::LevelUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_LowLevel(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(wetPointValidity));
    return Obj;
}

Var VarAttrs_HighLevel(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(wetPointValidity));
    numericValue(k, cm, Obj, "|en|FULL CALIB.|de|ABGLEICH VOLL|fr|ÉTALONNAGE PLEIN|it|CALIB.DI PIENO",
                 VariableClass::ProcessValue, Handling::WriteLock, ".4f");
    rules::LevelUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_HighLevel(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(wetPointValidity));
    return Obj;
}

// ---------------------------------------------------------------- dry points

Var VarAttrs_LevelOffset(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(dryZeroValidity));
    numericValue(k, cm, Obj, "|en|ZERO POSITION|de|NULLPUNKTVERSATZ|fr|POSITION ZÉRO|it|POSIZ. DI ZERO",
                 VariableClass::ProcessValue, Handling::WriteLock, ".4f");
    return Obj;
}

Var VarValidity_LevelOffset(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(dryZeroValidity));
    return Obj;
}

Var VarAttrs_Level100PercentValue(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(percentPointValidity));
    numericValue(k, cm, Obj, "|en|100% POINT|de|100% PUNKT|fr|NIVEAU 100%|it|LIVELLO 100%",
                 VariableClass::ProcessValue, Handling::WriteLock, ".4f");
    return Obj;
}

Var VarValidity_Level100PercentValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(percentPointValidity));
    return Obj;
}

// ---------------------------------------------------------------- tank geometry

Var VarAttrs_LevelTankVolume(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankDimensionValidity));
    // Tank volume uses seven decimals and the DeviceSpecific class, so the smallest allowed value,
    // 1e-6, still displays as 0.0000010.
    numericValue(k, cm, Obj, "|en|TANK VOLUME|de|TANK VOLUMEN|fr|VOLUME CUVE|it|VOLUME SERBATOIO",
                 VariableClass::DeviceSpecific, Handling::WriteLock, ".7f");
    // These limits bound the volume to the range from 1e-6 to 1e9, so zero or a negative volume
    // falls outside it.
    MinValue(Obj, Limit::dbl(1e-6));
    MaxValue(Obj, Limit::dbl(1e9));
    return Obj;
}

Var VarValidity_LevelTankVolume(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankDimensionValidity));
    return Obj;
}

Var VarAttrs_LevelTankHeight(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankDimensionValidity));
    // Tank height shares the volume's validity but keeps the ProcessValue class, four decimals,
    // and no min or max limits.
    numericValue(k, cm, Obj, "|en|TANK HEIGHT|de|TANKHÖHE|fr|HAUTEUR CUVE|it|ALTEZZA LIV SERB",
                 VariableClass::ProcessValue, Handling::WriteLock, ".4f");
    return Obj;
}

Var VarValidity_LevelTankHeight(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankDimensionValidity));
    return Obj;
}

Var VarAttrs_LevelCrossSectionalArea(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(crossSectionValidity));
    // The cross-section is ReadOnly and DeviceSpecific, and its validity is broader than that of
    // the volume and height.
    numericValue(k, cm, Obj, "|en|TANK SECTION|de|QUERSCHNITT TANK|fr|SECTION CUVE|it|SEZIONE SERBATOI",
                 VariableClass::DeviceSpecific, Handling::ReadOnly, ".4f");
    return Obj;
}

Var VarValidity_LevelCrossSectionalArea(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(crossSectionValidity));
    return Obj;
}

}  // namespace items::level
