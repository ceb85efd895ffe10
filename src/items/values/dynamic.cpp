// The four dynamic variables, whose unit follows the device variable each is
// mapped onto, and the two sets of dynamic-variable codes: the HART assignment,
// whose writable codes offer only what the configuration makes meaningful, and the
// device's own parameters, which always offer all ten codes.
#include <span>

#include "items/values/values.h"

namespace items::values {

using namespace model;
using rules::DeviceVariableCodeTable;
using rules::DynamicVariableForm;

namespace {

// ---------------------------------------------------------------- dynamic variables

// The attribute set the four dynamic variables share: always valid, read only,
// FLOAT with seven decimals, the unit by the code that `codeVariable` holds.
void dynamicVariable(Kernel k, Model cm, Var& Obj, std::string_view label, std::string_view codeVariable,
                     DynamicVariableForm form) {
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DYNAMIC, VariableClass::ProcessValue});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".7f");
    EditFormat(Obj, ".7f");
    rules::DynamicVariableUnitRule(k, Obj, codeVariable, form);
}

// ---------------------------------------------------------------- code lists

// The codes by group, as slices of the code table.
std::span<const Entry> codes(std::size_t first, std::size_t count) {
    return std::span<const Entry>(DeviceVariableCodeTable).subspan(first, count);
}

// The HART assignment's secondary to fourth codes: the pressures and
// temperatures always, the flow and totalizers in the flow mode, the level where
// the configuration measures one before linearisation and the tank content where
// the level is linearised. `ownTankContentTest` is the fourth code's form of the
// last test, which reads ConfigurationType again beside each LevelType test.
void assignmentCodes(Kernel k, Var& Obj, bool ownTankContentTest) {
    EnumHead(Obj, 1, 32);
    AddEntries(Obj, codes(0, 5));
    if (rules::FlowModeCondition(k)) {
        AddEntries(Obj, codes(6, 2));
        AddEntries(Obj, codes(5, 1));
    }
    if (Eq("OperatingMode", 1)(k) && Eq("ConfigurationType", 0)(k) && Or(Eq("LevelType", 0), Eq("LevelType", 2))(k))
        AddEntries(Obj, codes(8, 1));
    if (Eq("OperatingMode", 1)(k) && Or(Eq("ConfigurationType", 1), Eq("ConfigurationType", 2))(k))
        AddEntries(Obj, codes(8, 1));
    bool tankContent = false;
    if (ownTankContentTest) {
        tankContent = Eq("OperatingMode", 1)(k) && Eq("ConfigurationType", 0)(k) &&
                      Or(And(Eq("ConfigurationType", 0), Eq("LevelType", 1)),
                         And(Eq("ConfigurationType", 0), Eq("LevelType", 2)))(k);
    } else {
        tankContent = rules::LinearisedLevelCondition(k);
    }
    if (tankContent) AddEntries(Obj, codes(9, 1));
}

void assignmentCode(Kernel k, Model cm, Var& Obj, std::string_view label, bool ownTankContentTest) {
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    rules::WriteLockRule(k, cm, Obj);
    assignmentCodes(k, Obj, ownTankContentTest);
}

// The device's own secondary to fourth codes: all ten, under the two-code rule.
void deviceCode(Kernel k, Model cm, Var& Obj, std::string_view label) {
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::TwoCodeWriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 9, DeviceVariableCodeTable);
}

}  // namespace

// ---------------------------------------------------------------- PrimaryVariable .. QuaternaryVariable

Var VarAttrs_PrimaryVariable(Kernel k, Model cm, Var& Obj) {
    dynamicVariable(k, cm, Obj, "|en|PRIMARY VALUE|de|1.PROZESSWERT|fr|1.VALEUR PROCESS|it|1. VALORE MISURA",
                    "PrimaryVariableCode", DynamicVariableForm::Primary);
    return Obj;
}

Var VarValidity_PrimaryVariable(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_SecondaryVariable(Kernel k, Model cm, Var& Obj) {
    dynamicVariable(k, cm, Obj, "|en|SECONDARY VALUE|de|2.PROZESSWERT|fr|2.VALEUR PROCESS|it|2.VALORE MISURA",
                    "SecondaryVariableCode", DynamicVariableForm::Guarded);
    return Obj;
}

Var VarValidity_SecondaryVariable(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_TertiaryVariable(Kernel k, Model cm, Var& Obj) {
    dynamicVariable(k, cm, Obj, "|en|THIRD VALUE|de|3.PROZESSWERT|fr|3.VALEUR PROCESS|it|3.VALORE MISURA",
                    "TertiaryVariableCode", DynamicVariableForm::Guarded);
    return Obj;
}

Var VarValidity_TertiaryVariable(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_QuaternaryVariable(Kernel k, Model cm, Var& Obj) {
    dynamicVariable(k, cm, Obj, "|en|4TH VALUE|de|4.PROZESSWERT|fr|4.VALEUR PROCESS|it|4.VALORE MISURA",
                    "QuaternaryVariableCode", DynamicVariableForm::Guarded);
    return Obj;
}

Var VarValidity_QuaternaryVariable(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- HART assignment codes
// None of the four sets a validity: the host object keeps the one it holds.

Var VarAttrs_primary_variable_code(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "|en|PRIMARY VALUE IS|de|1.PROZESSW. IST|fr|PRIMARY VALUE IS|it|PRIMARY VALUE IS");
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    HandlingRead(k, cm, Obj);
    TypeEnum(Obj, 1, 9, DeviceVariableCodeTable);
    return Obj;
}

Var VarValidity_primary_variable_code(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_secondary_variable_code(Kernel k, Model cm, Var& Obj) {
    assignmentCode(k, cm, Obj, "|en|SECONDARY VAL.IS|de|2.PROZESSW. IST|fr|SECONDARY VAL.IS|it|SECONDARY VAL.IS",
                   false);
    return Obj;
}

Var VarValidity_secondary_variable_code(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_tertiary_variable_code(Kernel k, Model cm, Var& Obj) {
    assignmentCode(k, cm, Obj, "|en|THIRD VALUE IS|de|3.PROZESSW. IST|fr|THIRD VALUE IS|it|THIRD VALUE IS", false);
    return Obj;
}

Var VarValidity_tertiary_variable_code(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_fourth_variable_code(Kernel k, Model cm, Var& Obj) {
    assignmentCode(k, cm, Obj, "|en|4TH VALUE IS|de|4.PROZESSW. IST|fr|4TH VALUE IS|it|4TH VALUE IS", true);
    return Obj;
}

Var VarValidity_fourth_variable_code(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- device codes

Var VarAttrs_PrimaryVariableCode(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|PRIMARY VALUE IS|de|1.PROZESSW.  IST|fr|1.VALEUR PROCESS|it|VALORE PRIMARIO");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    TypeEnum(Obj, 1, 9, DeviceVariableCodeTable);
    return Obj;
}

Var VarValidity_PrimaryVariableCode(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_SecondaryVariableCode(Kernel k, Model cm, Var& Obj) {
    deviceCode(k, cm, Obj, "|en|SECONDARY VAL.IS|de|2.PROZESSW.  IST|fr|2.VALEUR PROCESS|it|VAL. SECONDARIO");
    return Obj;
}

Var VarValidity_SecondaryVariableCode(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_TertiaryVariableCode(Kernel k, Model cm, Var& Obj) {
    deviceCode(k, cm, Obj, "|en|THIRD VALUE IS|de|3.PROZESSW.  IST|fr|3.VALEUR PROCESS|it|TERZO VALORE");
    return Obj;
}

Var VarValidity_TertiaryVariableCode(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_QuaternaryVariableCode(Kernel k, Model cm, Var& Obj) {
    deviceCode(k, cm, Obj, "|en|4TH VALUE IS|de|4.PROZESSW.  IST|fr|4.VALEUR PROCESS|it|QUARTO VALORE");
    return Obj;
}

Var VarValidity_QuaternaryVariableCode(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace items::values
