#pragma once
// The variables of the measured values: the four dynamic variables and their
// codes, the measurand selectors, the linear pressure limits, and the level and
// tank-content values. Each variable has an attribute procedure VarAttrs_<item>
// and a validity procedure VarValidity_<item>; the area's table (table.cpp) lists
// them.
#include "host/codes.h"
#include "model/variable.h"
#include "rules/unit_rules.h"
#include "rules/values_rules.h"
#include "rules/write_lock.h"

namespace items::values {

using model::Kernel;
using model::Model;
using model::Var;

namespace TypeCode = host::TypeCode;
namespace VariableClass = host::VariableClass;

#define QRV_VALUES_VARIABLE(item)                     \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj); \
    Var VarValidity_##item(Kernel k, Model cm, Var& Obj);

// Dynamic variables and their codes (dynamic.cpp).
QRV_VALUES_VARIABLE(PrimaryVariable)
QRV_VALUES_VARIABLE(SecondaryVariable)
QRV_VALUES_VARIABLE(TertiaryVariable)
QRV_VALUES_VARIABLE(QuaternaryVariable)
QRV_VALUES_VARIABLE(primary_variable_code)
QRV_VALUES_VARIABLE(secondary_variable_code)
QRV_VALUES_VARIABLE(tertiary_variable_code)
QRV_VALUES_VARIABLE(fourth_variable_code)
QRV_VALUES_VARIABLE(PrimaryVariableCode)
QRV_VALUES_VARIABLE(SecondaryVariableCode)
QRV_VALUES_VARIABLE(TertiaryVariableCode)
QRV_VALUES_VARIABLE(QuaternaryVariableCode)

// Measurand selectors and the linear pressure limits (measurands.cpp).
QRV_VALUES_VARIABLE(Measurand)
QRV_VALUES_VARIABLE(MeasurandLinear)
QRV_VALUES_VARIABLE(MeasurandLinearized)
QRV_VALUES_VARIABLE(MeasurandCombined)
QRV_VALUES_VARIABLE(LinearPressureMin)
QRV_VALUES_VARIABLE(LinearPressureMax)

// Level and tank-content values (level_values.cpp).
QRV_VALUES_VARIABLE(MeasuredLevelAfterSimulation)
QRV_VALUES_VARIABLE(LinearLevelMax)
QRV_VALUES_VARIABLE(LinearLevelMin)
QRV_VALUES_VARIABLE(LevelSimulationValue)
QRV_VALUES_VARIABLE(MeasuredTankContentAfterSimulation)
QRV_VALUES_VARIABLE(TankContentMin)
QRV_VALUES_VARIABLE(TankContentSimulationValue)
QRV_VALUES_VARIABLE(TankContentMax)

#undef QRV_VALUES_VARIABLE

}  // namespace items::values
