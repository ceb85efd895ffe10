// The measured pressure at each stage of its processing, the damping time and the
// pressure and temperature unit selectors.
#include "items/pressure/pressure.h"
#include "rules/unit_rules.h"
#include "rules/unit_tables.h"

namespace items::pressure {

using namespace model;

namespace {

// ---------------------------------------------------------------- measured pressures

// Read-only measured values: they take the display format of the local display's
// main line and show seven decimals when edited. Their unit comes from the
// pressure unit relation, so they set none.
void measuredPressure(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    // Validity is not set here. Each caller sets it first, either fixed to true or through
    // pressureDiagValidity.
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    // The display format is taken from rules::MainlineDisplayFormat using the kernel, not from a
    // fixed string.
    rules::MainlineDisplayFormat(k, Obj);
    // Editing always uses seven decimals whatever the display shows, so a value such as 1.2345678
    // keeps every digit when edited.
    EditFormat(Obj, ".7f");
}

// Shared by Pressure1AfterDamping and its _DIGITAL_VALUE and _DIAG variants.
constexpr std::string_view kPressureLabel = "|en|PRESSURE|de|DRUCK GEMESSEN|fr|PRESSION MESURÉE|it|PRESSIONE";

// The second variable of the measured pressure is meant for the quick-setup
// configurations with the wet adjustment.
void pressureDiagValidity(const Kernel& k, Var& Obj) {
    // The lambda is run with the kernel it is given when the condition is checked. The variable is
    // valid only when rules::EasyConfigurationConditionAnd returns true, given
    // Eq("LevelAdjustModeEasy", 0).
    ValidityIf(k, Obj, Cond([](const Kernel& kk) {
                   return rules::EasyConfigurationConditionAnd(kk, Eq("LevelAdjustModeEasy", 0));
               }));
}

// ---------------------------------------------------------------- damping

constexpr std::string_view kDampingLabel = "|en|DAMPING VALUE|de|WERT DÄMPFUNG|fr|TEMPS INTEGRAT.|it|VALORE DAMPING";

// The damping time in seconds, 0 to 999.
void damping(const Kernel& k, const Model& cm, Var& Obj, std::int32_t deviceClass) {
    // Always valid. The caller's class, DEVICE or DeviceSpecific, is paired with DYNAMIC.
    Validity(Obj, true);
    Label(Obj, kDampingLabel);
    Classes(k, cm, Obj, {deviceClass, VariableClass::DYNAMIC});
    // Writable, subject to rules::WriteLockRule.
    rules::WriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".1f");
    EditFormat(Obj, ".1f");
    // A range of 0 to 999 shown with one decimal, for example 12.34 shows as 12.3. The unit is
    // fixed to seconds, independent of the unit selectors.
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(999));
    ConstantUnit(Obj, "s");
}

}  // namespace

// ---------------------------------------------------------------- Pressure1AfterSensor

Var VarAttrs_Pressure1AfterSensor(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    measuredPressure(k, cm, Obj, "|en|SENSOR PRESSURE|de|SENSOR DRUCK|fr|PRESSION CELLULE|it|PRESS. AL SENS.");
    return Obj;
}

Var VarValidity_Pressure1AfterSensor(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1AfterCalibration

Var VarAttrs_Pressure1AfterCalibration(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    measuredPressure(k, cm, Obj, "|en|CORRECTED PRESS.|de|DRUCK N. LAGEKOR|fr|PRESS.APRES CORR|it|PRESS.CORRETTA");
    return Obj;
}

Var VarValidity_Pressure1AfterCalibration(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1AfterDamping

Var VarAttrs_Pressure1AfterDamping(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    measuredPressure(k, cm, Obj, kPressureLabel);
    return Obj;
}

Var VarValidity_Pressure1AfterDamping(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1AfterDamping_DIGITAL_VALUE

Var VarAttrs_Pressure1AfterDamping_DIGITAL_VALUE(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    measuredPressure(k, cm, Obj, kPressureLabel);
    return Obj;
}

Var VarValidity_Pressure1AfterDamping_DIGITAL_VALUE(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1AfterDamping_DIAG

Var VarAttrs_Pressure1AfterDamping_DIAG(Kernel k, Model cm, Var& Obj) {
    // Validity is set with the same condition as VarValidity_Pressure1AfterDamping_DIAG, so the
    // attribute and validity functions agree.
    pressureDiagValidity(k, Obj);
    measuredPressure(k, cm, Obj, kPressureLabel);
    return Obj;
}

Var VarValidity_Pressure1AfterDamping_DIAG(Kernel k, Model, Var& Obj) {
    pressureDiagValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1FinalValue

Var VarAttrs_Pressure1FinalValue(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    measuredPressure(k, cm, Obj, "|en|PRESSURE B. CALC|de|DRUCK V. BERECH|fr|PRESS. AV. CALC.|it|PRESSURE B. CALC");
    return Obj;
}

Var VarValidity_Pressure1FinalValue(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ActivePressure1Damping

Var VarAttrs_ActivePressure1Damping(Kernel k, Model cm, Var& Obj) {
    // The DEVICE class is the only difference from Pressure1Damping, which uses DeviceSpecific.
    damping(k, cm, Obj, VariableClass::DEVICE);
    // The user edits the damping the device holds now.
    PreEditActions(Obj, {"read_ActivePressure1Damping"});
    return Obj;
}

Var VarValidity_ActivePressure1Damping(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1Damping

Var VarAttrs_Pressure1Damping(Kernel k, Model cm, Var& Obj) {
    damping(k, cm, Obj, VariableClass::DeviceSpecific);
    return Obj;
}

Var VarValidity_Pressure1Damping(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1Unit

Var VarAttrs_Pressure1Unit(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|PRESS. ENG. UNIT|de|EINHEIT DRUCK|fr|UNITÉ PRESSION|it|UNITÀ PRESSIONE");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    // Writable under rules::WriteLockRule; its choices come from rules::PressureUnitTable.
    rules::WriteLockRule(k, cm, Obj);
    rules::UnitTableEnumeration(Obj, rules::PressureUnitTable);
    // The main line's format depends on the unit: read it back after a change.
    PostWriteActions(Obj, {"read_DisplayMainlineFormat"});
    return Obj;
}

Var VarValidity_Pressure1Unit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- TemperatureUnit

Var VarAttrs_TemperatureUnit(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|TEMP. ENG. UNIT|de|TEMP. EINHEIT|fr|UNITÉ TEMPÉRATUR|it|UNITÀ TEMPERAT.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The choices come from rules::TemperatureUnitTable. Unlike Pressure1Unit, no action follows a
    // write.
    rules::UnitTableEnumeration(Obj, rules::TemperatureUnitTable);
    return Obj;
}

Var VarValidity_TemperatureUnit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace items::pressure
