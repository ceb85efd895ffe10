// The densities of the level measurement: the adjustment density (editable for a
// dry adjustment, shown read only for a wet one), the process density, the
// configuration-independent adjustment density, the quick-setup densities and the
// quick-setup density unit. The editable densities carry the density limits.
#include "items/level/level.h"
#include "rules/unit_tables.h"

namespace items::level {

using namespace model;
using rules::EasyHeightCondition;
using rules::LevelModeCondition;
using rules::LevelStandardCondition;

namespace {

// Shared by LevelAdjustDensity, ReadOnlyLevelAdjustDensity, VirtualLevelAdjustDensity and
// LevelAdjustDensityEasy.
constexpr std::string_view kAdjustDensityLabel =
    "|en|ADJUST DENSITY|de|DICHTE ABGLEICH|fr|DENSITÉ CALIBRAT|it|AGGIUST.DENSITA'";
constexpr std::string_view kProcessDensityLabel =
    "|en|PROCESS DENSITY|de|DICHTE PROZESS|fr|DENSITÉ PROCESS|it|DENSITA' DI PRO.";
constexpr std::string_view kDensityUnitLabel =
    "|en|DENSITY UNIT|de|EINHEIT DICHTE|fr|UNITÉ DENSITÉ|it|UNITA' DENSITA'";

// ---------------------------------------------------------------- validity expressions

// Standard configuration, linear or height-linearised level, dry adjustment.
bool adjustDensityValidity(const Kernel& k) {
    // Each step returns false at the first failing test.
    if (!LevelStandardCondition(k)) return false;
    if (!Or(Eq("LevelType", 0), Eq("LevelType", 2))(k)) return false;
    // Example: LevelType 2 with LevelAdjustMode 1 gives true. With mode 0 this is false, and
    // readOnlyAdjustDensityValidity may apply instead.
    return Eq("LevelAdjustMode", 1)(k);
}

// Standard configuration, wet adjustment of a level measured as a height: for the
// height-linearised level a height measurand, for the linear level the height.
bool readOnlyAdjustDensityValidity(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    // Select reads the current LevelType code. Any code other than 0 or 2, such as 1, reaches the
    // default branch and gives false.
    switch (Select(k, "LevelType")) {
        case 2:
            // Only MeasurandCombined codes 0, 1 and 2 pass; any other code hides the read-only
            // density.
            if (!Or(Eq("MeasurandCombined", 0), Eq("MeasurandCombined", 1), Eq("MeasurandCombined", 2))(k))
                return false;
            // Both branches require LevelAdjustMode 0, while adjustDensityValidity requires 1, so
            // the editable and read-only adjustment densities are never valid at the same time.
            return Eq("LevelAdjustMode", 0)(k);
        case 0:
            // For the linear level the mode is tested first, then MeasurandLinear must be 0.
            if (!Eq("LevelAdjustMode", 0)(k)) return false;
            return Eq("MeasurandLinear", 0)(k);
        default: return false;
    }
}

// The process density is shown across the whole standard configuration, whatever the level type.
bool measurementDensityValidity(const Kernel& k) { return LevelStandardCondition(k); }

bool virtualAdjustDensityValidity(const Kernel& k) { return LevelModeCondition(k); }

// This also gates DensityUnitEasy.
bool easyHeightValidity(const Kernel& k) { return EasyHeightCondition(k); }

// Either quick setup, tested for Level Easy Height first.
bool measurementDensityEasyValidity(const Kernel& k) {
    if (!LevelModeCondition(k)) return false;
    // Or tests ConfigurationType 2, then 1; either one is enough.
    return Or(Eq("ConfigurationType", 2), Eq("ConfigurationType", 1))(k);
}

// ---------------------------------------------------------------- shared group

// Label, class, handling, FLOAT with three decimals and, for an editable density,
// the density limits.
void density(Kernel k, Model cm, Var& Obj, std::string_view label, bool editable) {
    // Callers run ValidityIf before this helper, so the validity group comes first.
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    // An editable density gets the write-lock rule. A read-only one gets HandlingRead instead and
    // no limits.
    if (editable)
        rules::WriteLockRule(k, cm, Obj);
    else
        HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".3f");
    EditFormat(Obj, ".3f");
    // The density limits come last, after the type and formats are set, and only for editable
    // densities.
    if (editable) rules::DensityLimitRule(k, Obj);
}

}  // namespace

// ---------------------------------------------------------------- LevelAdjustDensity

Var VarAttrs_LevelAdjustDensity(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(adjustDensityValidity));
    density(k, cm, Obj, kAdjustDensityLabel, true);
    // After an edit, the post_edit_LevelAdjustDensity action is triggered.
    PostEditActions(Obj, {"post_edit_LevelAdjustDensity"});
    return Obj;
}

Var VarValidity_LevelAdjustDensity(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(adjustDensityValidity));
    return Obj;
}

// ---------------------------------------------------------------- ReadOnlyLevelAdjustDensity

Var VarAttrs_ReadOnlyLevelAdjustDensity(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(readOnlyAdjustDensityValidity));
    // It has the same label as LevelAdjustDensity; their validities exclude each other, so at most
    // one of them is shown.
    density(k, cm, Obj, kAdjustDensityLabel, false);
    return Obj;
}

Var VarValidity_ReadOnlyLevelAdjustDensity(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(readOnlyAdjustDensityValidity));
    return Obj;
}

// ---------------------------------------------------------------- LevelMeasurementDensity

Var VarAttrs_LevelMeasurementDensity(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(measurementDensityValidity));
    density(k, cm, Obj, kProcessDensityLabel, true);
    return Obj;
}

Var VarValidity_LevelMeasurementDensity(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(measurementDensityValidity));
    return Obj;
}

// ---------------------------------------------------------------- VirtualLevelAdjustDensity

Var VarAttrs_VirtualLevelAdjustDensity(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(virtualAdjustDensityValidity));
    density(k, cm, Obj, kAdjustDensityLabel, true);
    // Editing this density triggers an update of LevelMeasurementDensity.
    PostEditActions(Obj, {"update_LevelMeasurementDensity"});
    return Obj;
}

Var VarValidity_VirtualLevelAdjustDensity(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(virtualAdjustDensityValidity));
    return Obj;
}

// ---------------------------------------------------------------- LevelAdjustDensityEasy

Var VarAttrs_LevelAdjustDensityEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyHeightValidity));
    density(k, cm, Obj, kAdjustDensityLabel, true);
    PostEditActions(Obj, {"post_edit_LevelAdjustDensityEasy"});
    return Obj;
}

Var VarValidity_LevelAdjustDensityEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyHeightValidity));
    return Obj;
}

// ---------------------------------------------------------------- LevelMeasurementDensityEasy

Var VarAttrs_LevelMeasurementDensityEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(measurementDensityEasyValidity));
    density(k, cm, Obj, kProcessDensityLabel, true);
    PostEditActions(Obj, {"post_edit_LevelMeasurementDensityEasy"});
    return Obj;
}

Var VarValidity_LevelMeasurementDensityEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(measurementDensityEasyValidity));
    return Obj;
}

// ---------------------------------------------------------------- DensityUnitEasy

Var VarAttrs_DensityUnitEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyHeightValidity));
    Label(Obj, kDensityUnitLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The choices come from DensityUnitTable through UnitTableEnumeration rather than a local
    // TypeEnum table.
    rules::UnitTableEnumeration(Obj, rules::DensityUnitTable);
    // The same update action also runs after ConfigurationType is written; here it is attached
    // after an edit.
    PostEditActions(Obj, {"update_VirtualLevelUnitDensity"});
    return Obj;
}

Var VarValidity_DensityUnitEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyHeightValidity));
    return Obj;
}

}  // namespace items::level
