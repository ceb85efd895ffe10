// The selectors of the level configuration (configuration type, level type,
// output assignment and adjustment mode) and the acceleration of gravity, a
// service value.
#include "items/level/level.h"
#include "rules/pressure_rules.h"

namespace items::level {

using namespace model;
using rules::LevelModeCondition;
using rules::LevelStandardCondition;

namespace {

constexpr Entry kConfigurationTypes[] = {
    {0, "|en|Level Standard|de|Füllstand Standard|fr|Niveau Standard|it|Livello Standard"},
    {1, "|en|Level Easy Pressure|de|Füllstd. Easy Druck|fr|Niv.simple pression|it|Livello Press. Easy"},
    {2, "|en|Level Easy Height|de|Füllstd. Easy Höhe|fr|Niv. simple hauteur|it|Livello Alto Easy"},
};

// The codes 0 (linear) and 2 (height-linearised) are the values tested by levelAdjustModeValidity
// and by the density validities. Code 2 alone opens the output assignment.
constexpr Entry kLevelTypes[] = {
    {0, "|en|Linear|de|Linear|fr|Linéaire|it|Linear"},
    {1, "|en|Pressure Linearized|de|Druck mit Kennlinie|fr|Pression Linearisé|it|Pressure Linearized"},
    {2, "|en|Height Linearized|de|Höhe mit Kennlinie|fr|Niveau Linearisé|it|Height Linearized"},
};

// Offered only while LevelType is 2, as levelModeValidity decides.
constexpr Entry kLevelModes[] = {
    {0, "|en|Height|de|Füllhöhe|fr|Niveau|it|Altezza"},
    {1, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio"},
};

// ---------------------------------------------------------------- validity expressions

bool configurationTypeValidity(const Kernel& k) { return LevelModeCondition(k); }

// The same LevelStandardCondition gate also opens the output assignment, the adjustment mode and
// most densities, so hiding the standard configuration hides them all.
bool levelTypeValidity(const Kernel& k) { return LevelStandardCondition(k); }

// The output assignment matters only for the level linearised from height.
bool levelModeValidity(const Kernel& k) {
    // Outside the standard configuration this returns early and never reads LevelType.
    if (!LevelStandardCondition(k)) return false;
    // Eq builds a condition that is then applied to the kernel. For example, LevelType 1 (pressure
    // linearised) gives false, so the output assignment is hidden.
    return Eq("LevelType", 2)(k);
}

// The adjustment mode matters for the linear and the height-linearised level.
bool levelAdjustModeValidity(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    // LevelType 0 or 2 gives true and 1 gives false. adjustDensityValidity in densities.cpp tests
    // the same pair, so the dry adjustment density can only appear where this selector is shown.
    return Or(Eq("LevelType", 0), Eq("LevelType", 2))(k);
}

// Both conditions must hold, so without service access the value is hidden even when the level
// mode applies.
bool accelerationOfGravityValidity(const Kernel& k) {
    if (!LevelModeCondition(k)) return false;
    return rules::ServiceAccessCondition(k);
}

}  // namespace

// ---------------------------------------------------------------- ConfigurationType

Var VarAttrs_ConfigurationType(Kernel k, Model cm, Var& Obj) {
    // The attribute procedure opens with the same validity expression as
    // VarValidity_ConfigurationType. The two must be changed together, or visibility would differ
    // between the two paths.
    ValidityIf(k, Obj, Cond(configurationTypeValidity));
    Label(Obj, "|en|LEVEL SELECTION|de|FÜLLSTANDSWAHL|fr|SELECTION NIVEAU|it|SELEZ. LIVELLO");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    // Unlike the other selectors here, ConfigurationType takes its own write-lock rule rather than
    // rules::WriteLockRule.
    rules::ConfigurationTypeWriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 2, kConfigurationTypes);
    // These named actions are attached to run after a write. They include the density-unit updates
    // that LevelType's list leaves out.
    PostWriteActions(Obj, {"update_DensityUnit", "update_VirtualLevelUnitDensity", "update_TankContentUnitLocal",
                           "update_LevelUnitLocal", "read_DisplayMainlineFormat", "read_command50"});
    return Obj;
}

Var VarValidity_ConfigurationType(Kernel k, Model, Var& Obj) {
    // This repeats the expression of VarAttrs_ConfigurationType.
    ValidityIf(k, Obj, Cond(configurationTypeValidity));
    return Obj;
}

// ---------------------------------------------------------------- LevelType

Var VarAttrs_LevelType(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelTypeValidity));
    Label(Obj, "|en|LEVEL MODE|de|FÜLLSTANDSTYP|fr|TYPE DE NIVEAU|it|MODO LIVELLO");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 2, kLevelTypes);
    // These are the same actions as ConfigurationType's, without update_DensityUnit and
    // update_VirtualLevelUnitDensity.
    PostWriteActions(Obj, {"update_TankContentUnitLocal", "update_LevelUnitLocal", "read_DisplayMainlineFormat",
                           "read_command50"});
    return Obj;
}

Var VarValidity_LevelType(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelTypeValidity));
    return Obj;
}

// ---------------------------------------------------------------- LevelMode

Var VarAttrs_LevelMode(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelModeValidity));
    Label(Obj, "|en|ASSIGN CURRENT|de|ZUORDNUNG STROM|fr|AFFECT.SORTIE mA|it|ASSEGNA CORRENTE");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // Unlike the other selectors here, no post-write actions are attached.
    TypeEnum(Obj, 1, 1, kLevelModes);
    return Obj;
}

Var VarValidity_LevelMode(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelModeValidity));
    return Obj;
}

// ---------------------------------------------------------------- LevelAdjustMode

Var VarAttrs_LevelAdjustMode(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelAdjustModeValidity));
    Label(Obj, "|en|CALIBRATION MODE|de|ABGLEICHMODUS|fr|MODE ÉTALONNAGE|it|MODAL. TARATURA");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // This uses the same wet/dry table as LevelAdjustModeEasy. The density validities read the
    // value back: 1 opens the editable adjustment density and 0 the read-only one.
    TypeEnum(Obj, 1, rules::kWetDryMaxEnum, rules::WetDryTable);
    // Writing it triggers a refresh action; the adjustment-density validities in densities.cpp
    // depend on this value.
    PostWriteActions(Obj, {"GlobalBehavior_InvokeRefreshAfterReset"});
    return Obj;
}

Var VarValidity_LevelAdjustMode(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelAdjustModeValidity));
    return Obj;
}

// ---------------------------------------------------------------- AccelerationOfGravity

Var VarAttrs_AccelerationOfGravity(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(accelerationOfGravityValidity));
    Label(Obj, "|en|ACC. OF GRAVITY|de|GRAVITATION|fr|GRAVITATION|it|ACC. DI GRAVITA'");
    // Two classes, device-specific and service, matching the service-access part of its validity.
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::SERVICE});
    // The service write-lock rule pairs with the service validity instead of the general write
    // lock.
    rules::ServiceWriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    // Seven decimals for both display and editing.
    DisplayFormat(Obj, ".7f");
    EditFormat(Obj, ".7f");
    // Entries are bounded between 9.5 and 10, each bound passed through lim.
    MinValue(Obj, lim(9.5));
    MaxValue(Obj, lim(10));
    return Obj;
}

Var VarValidity_AccelerationOfGravity(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(accelerationOfGravityValidity));
    return Obj;
}

}  // namespace items::level
