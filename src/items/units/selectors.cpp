// The unit selectors of the level measurement: height, mass, volume, density, area
// and percent, and the virtual volume and density units. Each offers one unit table
// whole and is valid only in the configurations that use its unit.
#include "items/units/units.h"

namespace items::units {

using namespace model;
using rules::LevelModeCondition;
using rules::LevelStandardCondition;
using rules::Outcome;
using rules::ValidityOutcome;

namespace {

// ---------------------------------------------------------------- validity expressions

// Level standard, then the height test: by LevelType (read once) 0: MeasurandLinear
// == 0 or LevelAdjustMode == 1 (both read); 2: MeasurandCombined 0 to 2 valid, 3 to
// 5 valid in the dry adjustment only, any other value invalid; any other level
// type invalid.
Outcome heightUnitValidity(const Kernel& k) {
    // Every selector here except PercentUnit and VirtualLevelUnitDensity starts with the
    // level-standard test, and failing it makes the unit invalid whatever the level type.
    if (!LevelStandardCondition(k)) return false;
    switch (Select(k, "LevelType")) {
        // For example, LevelType 0 with MeasurandLinear 3 and LevelAdjustMode 0 gives false; the
        // same values with LevelAdjustMode 1 give true.
        case 0: return Or(Eq("MeasurandLinear", 0), Eq("LevelAdjustMode", 1))(k);
        case 2:
            switch (Select(k, "MeasurandCombined")) {
                case 0:
                case 1:
                // MeasurandCombined 0, 1 and 2 make the height unit valid in either adjustment
                // mode.
                case 2: return true;
                case 3:
                case 4:
                case 5: return Eq("LevelAdjustMode", 1)(k);
                default: return false;
            }
        // LevelType 1, for instance, lands here.
        default: return false;
    }
}

Outcome massUnitValidity(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    // Past the level standard, the rule's outcome for the mass measurand is returned unchanged;
    // the volume test below has the same shape.
    return rules::MassMeasurandOutcome(k);
}

Outcome volumeUnitValidity(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    return rules::VolumeMeasurandOutcome(k);
}

Outcome densityUnitValidity(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    // For example, LevelType 1 makes the density unit invalid even when the level standard holds.
    return Or(Eq("LevelType", 0), Eq("LevelType", 2))(k);
}

// The area unit needs nothing beyond the level standard.
Outcome areaUnitValidity(const Kernel& k) { return LevelStandardCondition(k); }

// Used by PercentUnit and VirtualLevelUnitDensity, which need the level mode but not the level
// standard.
Outcome levelModeValidity(const Kernel& k) { return LevelModeCondition(k); }

// Level standard, then LevelType == 0, then MeasurandLinear == 1 or == 2 (both
// read), then the dry adjustment.
Outcome virtualVolumeUnitValidity(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    // Each test returns at its first failure, so LevelType 2 gives false without reading
    // MeasurandLinear; LevelType 0 with MeasurandLinear 1 and LevelAdjustMode 0 fails only at the
    // last step.
    if (!Eq("LevelType", 0)(k)) return false;
    if (!Or(Eq("MeasurandLinear", 1), Eq("MeasurandLinear", 2))(k)) return false;
    return Eq("LevelAdjustMode", 1)(k);
}

}  // namespace

// ---------------------------------------------------------------- HeightUnit

Var VarAttrs_HeightUnit(Kernel k, Model cm, Var& Obj) {
    // The attribute and validity procedures call the same heightUnitValidity, so a change to the
    // test reaches both.
    ValidityOutcome(k, Obj, heightUnitValidity);
    Label(Obj, rules::kHeightUnitLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The whole height table is offered, with no filtering by configuration.
    rules::UnitTableEnumeration(Obj, rules::HeightUnitTable);
    // After a write the host is asked to update LevelUnitLocal and to run
    // read_DisplayMainlineFormat.
    PostWriteActions(Obj, {"update_LevelUnitLocal", "read_DisplayMainlineFormat"});
    return Obj;
}

Var VarValidity_HeightUnit(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, heightUnitValidity);
    return Obj;
}

// ---------------------------------------------------------------- MassUnit

Var VarAttrs_MassUnit(Kernel k, Model cm, Var& Obj) {
    ValidityOutcome(k, Obj, massUnitValidity);
    Label(Obj, rules::kMassUnitLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::UnitTableEnumeration(Obj, rules::MassUnitTable);
    // Beyond what the height unit requests, mass and volume writes also update
    // TankContentUnitLocal.
    PostWriteActions(Obj, {"update_LevelUnitLocal", "update_TankContentUnitLocal", "read_DisplayMainlineFormat"});
    return Obj;
}

Var VarValidity_MassUnit(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, massUnitValidity);
    return Obj;
}

// ---------------------------------------------------------------- VolumeUnit

Var VarAttrs_VolumeUnit(Kernel k, Model cm, Var& Obj) {
    ValidityOutcome(k, Obj, volumeUnitValidity);
    Label(Obj, rules::kVolumeUnitLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::UnitTableEnumeration(Obj, rules::VolumeUnitTable);
    PostWriteActions(Obj, {"update_LevelUnitLocal", "update_TankContentUnitLocal", "read_DisplayMainlineFormat"});
    return Obj;
}

Var VarValidity_VolumeUnit(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, volumeUnitValidity);
    return Obj;
}

// ---------------------------------------------------------------- DensityUnit

constexpr std::string_view kDensityUnitLabel = "|en|DENSITY UNIT|de|EINHEIT DICHTE|fr|UNITÉ DENSITÉ|it|UNITA' DENSITA'";

Var VarAttrs_DensityUnit(Kernel k, Model cm, Var& Obj) {
    ValidityOutcome(k, Obj, densityUnitValidity);
    // DensityUnit and VirtualLevelUnitDensity share this label constant, so both show the same
    // text.
    Label(Obj, kDensityUnitLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::UnitTableEnumeration(Obj, rules::DensityUnitTable);
    // DensityUnit names update_VirtualLevelUnitDensity and VirtualLevelUnitDensity names
    // update_DensityUnit, so an edit of either triggers an update of the other; these are edit
    // actions, where the other selectors here use write actions.
    PostEditActions(Obj, {"update_VirtualLevelUnitDensity"});
    return Obj;
}

Var VarValidity_DensityUnit(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, densityUnitValidity);
    return Obj;
}

// ---------------------------------------------------------------- AreaUnit

Var VarAttrs_AreaUnit(Kernel k, Model cm, Var& Obj) {
    ValidityOutcome(k, Obj, areaUnitValidity);
    Label(Obj, "|en|AREA UNIT|de|EINHEIT FLÄCHE|fr|UNITÉ SURFACE|it|UNITA' AREA");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::UnitTableEnumeration(Obj, rules::AreaUnitTable);
    return Obj;
}

Var VarValidity_AreaUnit(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, areaUnitValidity);
    return Obj;
}

// ---------------------------------------------------------------- PercentUnit

Var VarAttrs_PercentUnit(Kernel k, Model cm, Var& Obj) {
    ValidityOutcome(k, Obj, levelModeValidity);
    Label(Obj, rules::kPercentUnitLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    // Read-only handling, and the only selector here without the write-lock rule.
    HandlingRead(k, cm, Obj);
    rules::UnitTableEnumeration(Obj, rules::PercentUnitTable);
    return Obj;
}

Var VarValidity_PercentUnit(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, levelModeValidity);
    return Obj;
}

// ---------------------------------------------------------------- VirtualVolumeUnit

Var VarAttrs_VirtualVolumeUnit(Kernel k, Model cm, Var& Obj) {
    ValidityOutcome(k, Obj, virtualVolumeUnitValidity);
    // Reuses the volume unit's label and table but has its own validity and no post-write actions.
    Label(Obj, rules::kVolumeUnitLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::UnitTableEnumeration(Obj, rules::VolumeUnitTable);
    return Obj;
}

Var VarValidity_VirtualVolumeUnit(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, virtualVolumeUnitValidity);
    return Obj;
}

// ---------------------------------------------------------------- VirtualLevelUnitDensity

Var VarAttrs_VirtualLevelUnitDensity(Kernel k, Model cm, Var& Obj) {
    ValidityOutcome(k, Obj, levelModeValidity);
    Label(Obj, kDensityUnitLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::UnitTableEnumeration(Obj, rules::DensityUnitTable);
    PostEditActions(Obj, {"update_DensityUnit"});
    return Obj;
}

Var VarValidity_VirtualLevelUnitDensity(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, levelModeValidity);
    return Obj;
}

}  // namespace items::units
