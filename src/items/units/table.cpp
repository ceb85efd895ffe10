/*
 * Builds the units area's registration table, which pairs each variable name with its attribute
 * and validity procedures and hands the list out as a read-only span. QRV_UNITS_ENTRY turns the
 * name into a string and pastes it onto VarAttrs_ and VarValidity_, so an entry compiles only when
 * both procedures are declared in units.h. The entries keep the order written here, which does not
 * follow the grouping by source file.
 */
#include "items/tables.h"
#include "items/units/units.h"

namespace items {

namespace {

// For example, QRV_UNITS_ENTRY(FlowUnit) expands to {"FlowUnit", &units::VarAttrs_FlowUnit,
// &units::VarValidity_FlowUnit}; the macro is undefined right after the array so no other code can
// use it.
#define QRV_UNITS_ENTRY(item) {#item, &units::VarAttrs_##item, &units::VarValidity_##item}

// The variables of the units area, in the order of their registration.
constexpr model::VariableEntry kUnitsVariables[] = {
    QRV_UNITS_ENTRY(Totalizer1UnitScale),
    QRV_UNITS_ENTRY(Totalizer2UnitScale),
    QRV_UNITS_ENTRY(VolumeUnitScale),
    QRV_UNITS_ENTRY(VolumeUnitText),
    QRV_UNITS_ENTRY(FlowUnitScale),
    QRV_UNITS_ENTRY(FlowUnitText),
    QRV_UNITS_ENTRY(Totalizer1UnitText),
    QRV_UNITS_ENTRY(Totalizer2UnitText),
    QRV_UNITS_ENTRY(MassUnitScale),
    QRV_UNITS_ENTRY(VolumeUnit),
    QRV_UNITS_ENTRY(DensityUnit),
    QRV_UNITS_ENTRY(MassUnitText),
    QRV_UNITS_ENTRY(HeightUnit),
    QRV_UNITS_ENTRY(MassUnit),
    QRV_UNITS_ENTRY(HeightUnitScale),
    QRV_UNITS_ENTRY(HeightUnitText),
    QRV_UNITS_ENTRY(Pressure1UnitText),
    QRV_UNITS_ENTRY(Pressure1UnitScale),
    QRV_UNITS_ENTRY(DisplayLanguage),
    QRV_UNITS_ENTRY(DisplayContrast),
    QRV_UNITS_ENTRY(DisplayAlternatingValues),
    QRV_UNITS_ENTRY(DisplayMainlineContent),
    QRV_UNITS_ENTRY(DisplayMainlineFormat),
    QRV_UNITS_ENTRY(AutomaticMainLineFormat),
    QRV_UNITS_ENTRY(PercentUnit),
    QRV_UNITS_ENTRY(MeasuredValuePercent),
    QRV_UNITS_ENTRY(FlowUnit),
    QRV_UNITS_ENTRY(MeasuredValue),
    QRV_UNITS_ENTRY(Totalizer1Unit),
    QRV_UNITS_ENTRY(Totalizer2Unit),
    QRV_UNITS_ENTRY(LevelUnitLocal),
    QRV_UNITS_ENTRY(TankContentUnitLocal),
    QRV_UNITS_ENTRY(LevelUnitScale),
    QRV_UNITS_ENTRY(TankContentUnitScale),
    QRV_UNITS_ENTRY(LevelUnitText),
    QRV_UNITS_ENTRY(TankContentUnitText),
    QRV_UNITS_ENTRY(DeviceType),
    QRV_UNITS_ENTRY(VirtualSilDigitsTestString),
    QRV_UNITS_ENTRY(VirtualLevelUnitDensity),
    QRV_UNITS_ENTRY(VirtualVolumeUnit),
    QRV_UNITS_ENTRY(VirtualVolumeUnitText),
    QRV_UNITS_ENTRY(VirtualVolumeUnitScale),
    QRV_UNITS_ENTRY(AreaUnit),
    QRV_UNITS_ENTRY(DisplayBargraphFormat),
    QRV_UNITS_ENTRY(DisplayHeadlineContent),
    QRV_UNITS_ENTRY(DisplayHeadlineFormat),
    QRV_UNITS_ENTRY(DisplayFootlineContent),
    QRV_UNITS_ENTRY(DisplayFootlineFormat),
    QRV_UNITS_ENTRY(MeasuredValueUnitLocal),
};

#undef QRV_UNITS_ENTRY

}  // namespace

// The span views the array, which has static storage duration, so it stays valid for the whole run
// and holds 49 entries, one per macro line.
std::span<const model::VariableEntry> unitsVariables() { return kUnitsVariables; }

}  // namespace items
