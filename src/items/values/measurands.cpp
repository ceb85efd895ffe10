// The measurand selectors of the three level types, the selector that offers the
// list of the present level type, and the hydrostatic pressure span of the
// pressure-linearised level.
#include "items/values/values.h"

namespace items::values {

using namespace model;
using rules::LevelStandardCondition;

namespace {

// ---------------------------------------------------------------- validity expressions

bool measurandValidity(const Kernel& k) { return LevelStandardCondition(k); }

// The level standard configuration with the level type the selector belongs to.
bool levelTypeValidity(const Kernel& k, int levelType) {
    // The standard condition returns early, so LevelType is read only when it holds. For example,
    // with the standard condition true and LevelType 1, only linearizedValidity passes.
    if (!LevelStandardCondition(k)) return false;
    return Eq("LevelType", levelType)(k);
}
// The selectors each take one of these: MeasurandLinear uses 0, MeasurandLinearized uses 1,
// MeasurandCombined uses 2; the pressure spans also use 1.
bool linearValidity(const Kernel& k) { return levelTypeValidity(k, 0); }
bool linearizedValidity(const Kernel& k) { return levelTypeValidity(k, 1); }
bool combinedValidity(const Kernel& k) { return levelTypeValidity(k, 2); }

// ---------------------------------------------------------------- shared groups

// Label, class, handling and the whole measurand table of a selector.
void measurandSelector(Kernel k, Model cm, Var& Obj, std::string_view label, std::int32_t maxEnum,
                       std::span<const Entry> table) {
    // Unlike linearPressure, this sets no validity, so each caller applies its own before calling.
    // The upper bound passed to TypeEnum comes from the caller: 3, 2 and 5 for the linear,
    // linearized and combined tables.
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, maxEnum, table);
}

// The pressure span: four decimals, the unit from the pressure unit relation.
void linearPressure(Kernel k, Model cm, Var& Obj, std::string_view label) {
    // Validity is set here, first, so both pressure spans get the same linearized validity that
    // their VarValidity procedures apply. Display and edit share four decimals.
    ValidityIf(k, Obj, Cond(linearizedValidity));
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    rules::WriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".4f");
    EditFormat(Obj, ".4f");
}

}  // namespace

// ---------------------------------------------------------------- Measurand

Var VarAttrs_Measurand(Kernel k, Model cm, Var& Obj) {
    // Measurand is valid in the whole level standard configuration rather than for one level type,
    // so its list depends on the LevelType present.
    ValidityIf(k, Obj, Cond(measurandValidity));
    Label(Obj, "|en|MEASURAND|de|MESSGRÖSSE|fr|VALEUR MESURÉE|it|GRANDEZZA DI MIS");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The head's range 1 to 5 is fixed for every level type; only the entries added below change.
    EnumHead(Obj, 1, 5);
    // LevelType is read once. For example, 2 adds MeasurandCombinedTable, and 0 or any value
    // outside 1 and 2 falls to the default and adds the linear table.
    switch (Select(k, "LevelType")) {
        case 1: AddEntries(Obj, rules::MeasurandLinearizedTable); break;
        case 2: AddEntries(Obj, rules::MeasurandCombinedTable); break;
        default: AddEntries(Obj, rules::MeasurandLinearTable); break;  // 0 and any other level type
    }
    return Obj;
}

// Each VarValidity procedure repeats the expression its VarAttrs procedure passes to ValidityIf,
// so a change to one validity must be made in both.
Var VarValidity_Measurand(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(measurandValidity));
    return Obj;
}

// ---------------------------------------------------------------- MeasurandLinear

Var VarAttrs_MeasurandLinear(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(linearValidity));
    measurandSelector(k, cm, Obj, "|en|LIN. MEASURAND|de|MESSGR. LINEAR|fr|VALEUR LINÉAIRE|it|GRAND. MIS. LIN.", 3,
                      rules::MeasurandLinearTable);
    // The linear selector names two post-write actions; unlike the linearized and combined
    // selectors it does not name update_TankContentUnitLocal.
    PostWriteActions(Obj, {"update_LevelUnitLocal", "read_DisplayMainlineFormat"});
    return Obj;
}

Var VarValidity_MeasurandLinear(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(linearValidity));
    return Obj;
}

// ---------------------------------------------------------------- MeasurandLinearized

Var VarAttrs_MeasurandLinearized(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(linearizedValidity));
    measurandSelector(k, cm, Obj, "|en|LIN. MEASURAND|de|MESSGR.LINEARIS.|fr|VALEUR LINEARISE|it|GRAND. LINEAR.TA", 2,
                      rules::MeasurandLinearizedTable);
    // Here update_TankContentUnitLocal stands between the level-unit update and the display-format
    // read.
    PostWriteActions(Obj, {"update_LevelUnitLocal", "update_TankContentUnitLocal", "read_DisplayMainlineFormat"});
    return Obj;
}

Var VarValidity_MeasurandLinearized(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(linearizedValidity));
    return Obj;
}

// ---------------------------------------------------------------- MeasurandCombined

Var VarAttrs_MeasurandCombined(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(combinedValidity));
    measurandSelector(k, cm, Obj, "|en|COMB.MEASURAND|de|MESSGR.KOMB.|fr|VALEUR COMBINEE|it|GRAND. COMBINATA", 5,
                      rules::MeasurandCombinedTable);
    PostWriteActions(Obj, {"update_LevelUnitLocal", "update_TankContentUnitLocal", "read_DisplayMainlineFormat"});
    return Obj;
}

Var VarValidity_MeasurandCombined(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(combinedValidity));
    return Obj;
}

// ---------------------------------------------------------------- LinearPressureMin, LinearPressureMax

Var VarAttrs_LinearPressureMin(Kernel k, Model cm, Var& Obj) {
    // Minimum and maximum differ only in their label; everything else comes from linearPressure.
    linearPressure(k, cm, Obj, "|en|HYDR. PRESS MIN.|de|HYDR. DRUCK MIN.|fr|PRESS.HYDRO.MIN.|it|PRESS.IDROST.MIN");
    return Obj;
}

Var VarValidity_LinearPressureMin(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(linearizedValidity));
    return Obj;
}

Var VarAttrs_LinearPressureMax(Kernel k, Model cm, Var& Obj) {
    linearPressure(k, cm, Obj, "|en|HYDR. PRESS MAX.|de|HYDR. DRUCK MAX.|fr|PRESS.HYDRO.MAX.|it|PRESS.IDROST.MAX");
    return Obj;
}

Var VarValidity_LinearPressureMax(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(linearizedValidity));
    return Obj;
}

}  // namespace items::values
