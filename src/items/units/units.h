#pragma once
// The variables of the units area: the unit selectors with their unit tables, the
// configuration-dependent local selectors, the main value and its unit list, the
// local display settings and the customer-unit pairs. Each variable has an
// attribute procedure VarAttrs_<item> and a validity procedure VarValidity_<item>;
// the area's table (table.cpp) lists them.
#include "host/codes.h"
#include "model/variable.h"
#include "rules/unit_rules.h"
#include "rules/unit_tables.h"
#include "rules/write_lock.h"

namespace items::units {

using model::Kernel;
using model::Model;
using model::Var;

namespace TypeCode = host::TypeCode;
namespace VariableClass = host::VariableClass;

#define QRV_UNITS_VARIABLE(item)                      \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj); \
    Var VarValidity_##item(Kernel k, Model cm, Var& Obj);

// Unit selectors (selectors.cpp).
QRV_UNITS_VARIABLE(HeightUnit)
QRV_UNITS_VARIABLE(MassUnit)
QRV_UNITS_VARIABLE(DensityUnit)
QRV_UNITS_VARIABLE(AreaUnit)
QRV_UNITS_VARIABLE(PercentUnit)
QRV_UNITS_VARIABLE(VirtualVolumeUnit)
QRV_UNITS_VARIABLE(VirtualLevelUnitDensity)
QRV_UNITS_VARIABLE(VolumeUnit)

// Selectors whose list follows the configuration (local_selectors.cpp).
QRV_UNITS_VARIABLE(LevelUnitLocal)
QRV_UNITS_VARIABLE(TankContentUnitLocal)
QRV_UNITS_VARIABLE(FlowUnit)
QRV_UNITS_VARIABLE(Totalizer1Unit)
QRV_UNITS_VARIABLE(Totalizer2Unit)

// The main value and its unit list (main_value.cpp).
QRV_UNITS_VARIABLE(MeasuredValue)
QRV_UNITS_VARIABLE(MeasuredValueUnitLocal)

// Local display settings (display.cpp).
QRV_UNITS_VARIABLE(DisplayLanguage)
QRV_UNITS_VARIABLE(DisplayContrast)
QRV_UNITS_VARIABLE(DisplayAlternatingValues)
QRV_UNITS_VARIABLE(DisplayBargraphFormat)
QRV_UNITS_VARIABLE(DisplayHeadlineContent)
QRV_UNITS_VARIABLE(DisplayHeadlineFormat)
QRV_UNITS_VARIABLE(DisplayMainlineContent)
QRV_UNITS_VARIABLE(DisplayMainlineFormat)
QRV_UNITS_VARIABLE(DisplayFootlineContent)
QRV_UNITS_VARIABLE(DisplayFootlineFormat)
QRV_UNITS_VARIABLE(AutomaticMainLineFormat)
QRV_UNITS_VARIABLE(MeasuredValuePercent)
QRV_UNITS_VARIABLE(DeviceType)
QRV_UNITS_VARIABLE(VirtualSilDigitsTestString)

// Customer-unit pairs (customer_units.cpp).
QRV_UNITS_VARIABLE(FlowUnitScale)
QRV_UNITS_VARIABLE(FlowUnitText)
QRV_UNITS_VARIABLE(Totalizer1UnitScale)
QRV_UNITS_VARIABLE(Totalizer1UnitText)
QRV_UNITS_VARIABLE(Totalizer2UnitScale)
QRV_UNITS_VARIABLE(Totalizer2UnitText)
QRV_UNITS_VARIABLE(LevelUnitScale)
QRV_UNITS_VARIABLE(LevelUnitText)
QRV_UNITS_VARIABLE(TankContentUnitScale)
QRV_UNITS_VARIABLE(TankContentUnitText)
QRV_UNITS_VARIABLE(VolumeUnitScale)
QRV_UNITS_VARIABLE(VolumeUnitText)
QRV_UNITS_VARIABLE(MassUnitScale)
QRV_UNITS_VARIABLE(MassUnitText)
QRV_UNITS_VARIABLE(Pressure1UnitScale)
QRV_UNITS_VARIABLE(Pressure1UnitText)
QRV_UNITS_VARIABLE(VirtualVolumeUnitScale)
QRV_UNITS_VARIABLE(VirtualVolumeUnitText)
QRV_UNITS_VARIABLE(HeightUnitScale)
QRV_UNITS_VARIABLE(HeightUnitText)

#undef QRV_UNITS_VARIABLE

}  // namespace items::units
