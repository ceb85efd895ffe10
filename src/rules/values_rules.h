#pragma once
// The measured values' shared definitions: the device-variable code list and the
// measurand lists, the linearised-level predicate, the write-lock rule of the
// device's own dynamic-variable codes, and the constant-unit rules of the dynamic
// variables, of the level values and of the tank-content values.
//
// Every test reads its variable afresh through Kernel; a selection reads its
// variable once; both operands of an or and of an and are read; a nested test
// reads only when reached.
#include <cstdint>
#include <string_view>

#include "model/variable.h"

namespace rules {

using model::Kernel;
using model::Model;
using model::Var;

// ---------------------------------------------------------------- code tables

// The device variables that the four dynamic variables can be mapped onto
// (values 0 to 9): pressures 0 to 2, temperatures 3 and 4, flow 5, totalizers 6
// and 7, level 8, tank content 9.
inline constexpr model::Entry DeviceVariableCodeTable[] = {
    {0, "|en|PRESSURE|de|DRUCK GEMESSEN|fr|PRESSION MESURÉE|it|PRESSIONE"},
    {1, "|en|CORRECTED PRESS.|de|DRUCK N. LAGEKOR|fr|PRESS.APRÈS CORR|it|PRESS.CORRETTA"},
    {2, "|en|SENSOR PRESSURE|de|SENSOR DRUCK|fr|PRESSION CELLULE|it|PRESS. AL SENS."},
    {3, "|en|SENSOR TEMP.|de|TEMP. SENSOR|fr|TEMP. CELLULE|it|SENS. DI TEMP."},
    {4, "|en|PCB TEMPERATURE|de|TEMP ELEKTRONIK|fr|TEMP.ÉLECTRONIQ.|it|TEMP. ELETTRON."},
    {5, "|en|SUPPRESSED FLOW|de|DURCHFLUSS|fr|DÉBIT|it|PORTATA"},
    {6, "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISEUR 1|it|TOTALIZZATORE 1"},
    {7, "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISEUR 2|it|TOTALIZZATORE 2"},
    {8, "|en|LEVEL BEFORE LIN|de|FÜLLSTAND V.LIN.|fr|NIVEAU ACTUEL|it|MISURA LIVELLO"},
    {9, "|en|TANK CONTENT|de|TANKINHALT|fr|VOLUME CUVE|it|CONTENUTO SERB."},
};

// The measurand of a linear level (LevelType 0).
inline constexpr model::Entry MeasurandLinearTable[] = {
    {0, "|en|Height|de|Füllhöhe|fr|Niveau|it|Altezza"},
    {1, "|en|Volume|de|Volumen|fr|Volume|it|Volume"},
    {2, "|en|Mass|de|Masse|fr|Masse|it|Mass"},
    {3, "|en|% (Height)|de|% (Füllhöhe)|fr|% (Niveau)|it|% (altezza)"},
};

// The measurand of a level linearised from pressure (LevelType 1).
inline constexpr model::Entry MeasurandLinearizedTable[] = {
    {0, "|en|Pressure and Volume|de|Druck und Volumen|fr|Pression et Volume|it|Pressione e volume"},
    {1, "|en|Pressure and Mass|de|Druck und Masse|fr|Pression et Masse|it|Pressione e massa"},
    {2, "|en|Pressure and %|de|Druck und %|fr|Pression et %|it|Pressione e %"},
};

// The measurands of a level linearised from height (LevelType 2): the level as a
// height (0 to 2) or a percentage of the height (3 to 5), with the tank content.
inline constexpr model::Entry MeasurandCombinedTable[] = {
    {0, "|en|Height and Volume|de|Höhe und Volumen|fr|Niveau et Volume|it|Altezza e volume"},
    {1, "|en|Height and Mass|de|Höhe und Masse|fr|Niveau et Masse|it|Altezza e masse"},
    {2, "|en|Height and %|de|Höhe und %|fr|Niveau et %|it|Altezza e  %"},
    {3, "|en|% Height and Volume|de|% Höhe und Volumen|fr|% Niveau et Volume|it|% Altezza e volume"},
    {4, "|en|% Height and Mass|de|% Höhe und Masse|fr|% Niveau et Masse|it|% Altezza e massa"},
    {5, "|en|% Height and %|de|% Höhe und %|fr|% Niveau et %|it|% Altezza e %"},
};

// ---------------------------------------------------------------- conditions

// The standard level configuration with a linearised level type: OperatingMode
// == 1, then ConfigurationType == 0, then LevelType == 1 or == 2 (both read).
bool LinearisedLevelCondition(const Kernel& k);

// ---------------------------------------------------------------- handling

// The handling of the device's own secondary to fourth dynamic-variable codes:
// (SWLock == unlock code 1 or SWLock == the service code) and SwitchStatus == 0 and
// SilLockStatus == 0, all four read on every request; READ and WRITE when it
// holds, READ only otherwise. Unlock code 3 does not open it.
model::Access TwoCodeWriteLockAccess(const Kernel& k);
void TwoCodeWriteLockRule(const Kernel& k, const Model& cm, Var& Obj);

// ---------------------------------------------------------------- constant units

// The two forms of the dynamic variables' unit rule: the primary variable tests
// its code in a chain that reads the code for every comparison and guards nothing;
// the other three select on their code once and give the flow, totalizer, level
// and tank-content units only in the operating mode those quantities belong to.
enum class DynamicVariableForm { Primary, Guarded };

// The constant-unit group of a dynamic variable: the unit "" first, then the unit
// of the device variable that `codeVariable` currently names (pressure,
// temperature, flow, a totalizer, the level before linearisation or the tank
// content), " " where a step names no quantity, nothing further where a selector
// value is no code of its table.
void DynamicVariableUnitRule(const Kernel& k, Var& Obj, std::string_view codeVariable, DynamicVariableForm form);

// The order in which a user of the level unit rule reads its inputs. All three
// give the same unit for the same values.
enum class LevelUnitReadOrder {
    // OperatingMode, ConfigurationType, LevelType (0), LevelType (2), then the pair
    // ConfigurationType and LevelType for the pressure unit.
    Standard,
    // After OperatingMode and ConfigurationType, the pair ConfigurationType and
    // LevelType again before each of the three level-type choices.
    ConfigurationEachStep,
    // As Standard, but the pressure-unit test reads LevelType alone.
    LevelTypeOnlyForPressure,
};

// The constant-unit group of a level value: the unit "" first; "" once more
// outside the level mode; the easy output unit (OutUnitEasy) in the quick setups
// and for a level type outside 0 to 2; otherwise by level type and measurand the
// height, volume, mass, percent or (pressure-linearised level) pressure unit.
void LevelUnitRule(const Kernel& k, Var& Obj, LevelUnitReadOrder order = LevelUnitReadOrder::Standard);

// The constant-unit group of a tank-content value: the unit "" first; in the
// standard level configuration with a linearised level type, the volume, mass or
// percent unit that the tank-content measurand names; "" once more on every other
// path.
void TankContentUnitRule(const Kernel& k, Var& Obj);

}  // namespace rules
