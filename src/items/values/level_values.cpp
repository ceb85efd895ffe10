// The level values (before linearisation, its span and its simulation value) and
// the tank-content values (measured, span and simulation value), each with the
// unit that its rule chooses from the configuration.
#include "items/values/values.h"
#include "rules/pressure_rules.h"

namespace items::values {

using namespace model;
using rules::LevelStandardCondition;
using rules::LevelUnitReadOrder;
using rules::LinearisedLevelCondition;

namespace {

// ---------------------------------------------------------------- validity expressions

// The measured level: in the two quick setups, and in the standard configuration
// with the level type linear or height linearised.
bool measuredLevelValidity(const Kernel& k) {
    switch (rules::EasyConfigurationState(k)) {
        case rules::EasyConfiguration::NotLevelMode: return false;
        case rules::EasyConfiguration::Easy: return true;
        case rules::EasyConfiguration::NotEasy: break;
    }
    if (!Eq("ConfigurationType", 0)(k)) return false;
    return Or(Eq("LevelType", 0), Eq("LevelType", 2))(k);
}

// The level simulation value: where the measured level is valid, while the
// level is being simulated (SimulationMode 3).
bool levelSimulationValidity(const Kernel& k) {
    if (!measuredLevelValidity(k)) return false;
    return Eq("SimulationMode", 3)(k);
}

// The level span: the standard configuration with the level linearised from
// height.
bool linearLevelValidity(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    return Eq("LevelType", 2)(k);
}

bool tankContentValidity(const Kernel& k) { return LinearisedLevelCondition(k); }

// The tank-content simulation value: while the tank content is being simulated
// (SimulationMode 4).
bool tankContentSimulationValidity(const Kernel& k) {
    if (!LinearisedLevelCondition(k)) return false;
    return Eq("SimulationMode", 4)(k);
}

// ---------------------------------------------------------------- shared groups

// A writable level or tank-content value after its validity group: label, class,
// the write-lock rule, FLOAT with `format` for display and edit.
void writableValue(Kernel k, Model cm, Var& Obj, std::string_view label, std::initializer_list<std::int32_t> classes,
                   std::string_view format) {
    Label(Obj, label);
    Classes(k, cm, Obj, classes);
    rules::WriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, format);
    EditFormat(Obj, format);
}

}  // namespace

// ---------------------------------------------------------------- MeasuredLevelAfterSimulation

Var VarAttrs_MeasuredLevelAfterSimulation(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(measuredLevelValidity));
    Label(Obj, "|en|LEVEL BEFORE LIN|de|FÜLLSTAND V.LIN.|fr|NIVEAU ACTUEL|it|MISURA LIVELLO");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    rules::MainlineDisplayFormat(k, Obj);
    EditFormat(Obj, ".7f");
    rules::LevelUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_MeasuredLevelAfterSimulation(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(measuredLevelValidity));
    return Obj;
}

// ---------------------------------------------------------------- LinearLevelMax, LinearLevelMin

Var VarAttrs_LinearLevelMax(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(linearLevelValidity));
    writableValue(k, cm, Obj, "|en|LEVEL MAX|de|FÜLLHÖHE MAX.|fr|NIVEAU MAX.|it|LIVELLO MAX",
                  {VariableClass::DYNAMIC, VariableClass::ProcessValue}, ".4f");
    rules::LevelUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_LinearLevelMax(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(linearLevelValidity));
    return Obj;
}

Var VarAttrs_LinearLevelMin(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(linearLevelValidity));
    writableValue(k, cm, Obj, "|en|LEVEL MIN|de|FÜLLHÖHE MIN.|fr|NIVEAU MIN.|it|LIVELLO MIN.",
                  {VariableClass::DYNAMIC, VariableClass::ProcessValue}, ".4f");
    rules::LevelUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_LinearLevelMin(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(linearLevelValidity));
    return Obj;
}

// ---------------------------------------------------------------- LevelSimulationValue

Var VarAttrs_LevelSimulationValue(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelSimulationValidity));
    writableValue(k, cm, Obj, "|en|SIM. LEVEL|de|SIM. FÜLL.V.LIN.|fr|SIMULAT. NIVEAU|it|SIMULAZ. LIVELLO",
                  {VariableClass::ProcessValue}, ".3f");
    rules::LevelUnitRule(k, Obj, LevelUnitReadOrder::ConfigurationEachStep);
    return Obj;
}

Var VarValidity_LevelSimulationValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelSimulationValidity));
    return Obj;
}

// ---------------------------------------------------------------- MeasuredTankContentAfterSimulation

Var VarAttrs_MeasuredTankContentAfterSimulation(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentValidity));
    Label(Obj, "|en|TANK CONTENT|de|TANKINHALT|fr|CONTENU CUVE|it|CONTENUTO SERB.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    rules::MainlineDisplayFormat(k, Obj);
    EditFormat(Obj, ".3f");
    rules::TankContentUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_MeasuredTankContentAfterSimulation(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentValidity));
    return Obj;
}

// ---------------------------------------------------------------- TankContentMin, TankContentMax

Var VarAttrs_TankContentMin(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentValidity));
    writableValue(k, cm, Obj, "|en|TANK CONTENT MIN|de|TANKINHALT MIN.|fr|CONTENU MINIMUM|it|CONT. MIN.SERBAT",
                  {VariableClass::ProcessValue}, ".4f");
    rules::TankContentUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_TankContentMin(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentValidity));
    return Obj;
}

Var VarAttrs_TankContentMax(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentValidity));
    writableValue(k, cm, Obj, "|en|TANK CONTENT MAX|de|TANKINHALT MAX.|fr|CONTENU MAXIMUM|it|CONT.SERB.MAX",
                  {VariableClass::ProcessValue}, ".4f");
    rules::TankContentUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_TankContentMax(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentValidity));
    return Obj;
}

// ---------------------------------------------------------------- TankContentSimulationValue

Var VarAttrs_TankContentSimulationValue(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentSimulationValidity));
    writableValue(k, cm, Obj, "|en|SIM. TANK CONT.|de|SIM. TANKINHALT|fr|SIMULAT. CONTENU|it|SIMULAZ. CONTEN.",
                  {VariableClass::ProcessValue}, ".3f");
    rules::TankContentUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_TankContentSimulationValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentSimulationValidity));
    return Obj;
}

}  // namespace items::values
