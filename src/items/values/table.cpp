/*
 * Gathers the attribute and validity procedures of the measured-value variables declared in
 * values.h into one constant table and hands it out as a span. The local macro turns an item name
 * into its entry: the name as text, then VarAttrs_ and VarValidity_ of that name. Each listed name
 * therefore needs both procedures declared, and the entries keep the listed order, which is the
 * order of registration.
 */
#include "items/tables.h"
#include "items/values/values.h"

namespace items {

namespace {

// Stringizing the same token that builds the two procedure names keeps each entry's name equal to
// its procedures' suffix; the macro is undefined right after the table.
#define QRV_VALUES_ENTRY(item) {#item, &values::VarAttrs_##item, &values::VarValidity_##item}

// The variables of the measured values, in the order of their registration.
constexpr model::VariableEntry kValuesVariables[] = {
    QRV_VALUES_ENTRY(primary_variable_code),
    QRV_VALUES_ENTRY(secondary_variable_code),
    QRV_VALUES_ENTRY(tertiary_variable_code),
    QRV_VALUES_ENTRY(fourth_variable_code),
    QRV_VALUES_ENTRY(MeasuredLevelAfterSimulation),
    QRV_VALUES_ENTRY(MeasuredTankContentAfterSimulation),
    QRV_VALUES_ENTRY(LinearLevelMax),
    QRV_VALUES_ENTRY(LinearPressureMin),
    QRV_VALUES_ENTRY(LinearPressureMax),
    QRV_VALUES_ENTRY(TankContentMin),
    QRV_VALUES_ENTRY(LinearLevelMin),
    QRV_VALUES_ENTRY(TankContentSimulationValue),
    QRV_VALUES_ENTRY(TankContentMax),
    QRV_VALUES_ENTRY(LevelSimulationValue),
    QRV_VALUES_ENTRY(MeasurandLinear),
    QRV_VALUES_ENTRY(MeasurandLinearized),
    QRV_VALUES_ENTRY(MeasurandCombined),
    QRV_VALUES_ENTRY(Measurand),
    QRV_VALUES_ENTRY(PrimaryVariableCode),
    QRV_VALUES_ENTRY(SecondaryVariableCode),
    QRV_VALUES_ENTRY(TertiaryVariableCode),
    QRV_VALUES_ENTRY(QuaternaryVariableCode),
    QRV_VALUES_ENTRY(PrimaryVariable),
    QRV_VALUES_ENTRY(SecondaryVariable),
    QRV_VALUES_ENTRY(TertiaryVariable),
    QRV_VALUES_ENTRY(QuaternaryVariable),
};

#undef QRV_VALUES_ENTRY

}  // namespace

// The span views a namespace-scope constant array, so it stays valid for the whole run; callers
// get the 26 entries in listed order.
std::span<const model::VariableEntry> valuesVariables() { return kValuesVariables; }

}  // namespace items
