// The 4-20 mA current output: the present output current with its unit, and the
// alarm and limit settings of the output. All nine are always valid.
#include "items/output/output.h"
#include "rules/unit_tables.h"

namespace items::output {

using namespace model;

namespace {

// The codes 0 to 2 here match the maxEnum 2 that AlarmBehaviourValue passes to setting(). The
// table and the bound must be changed together.
constexpr Entry kAlarmBehaviourEntries[] = {
    {0, "|en|Min. Alarm(-10%)|de|Min. Alarm(-10%)|fr|Min. Alarm(-10%)|it|Min. Alarm(-10%)"},
    {1, "|en|Max. Alarm (110%)|de|Max. Alarm (110%)|fr|Max. Alarm (110%)|it|Max. Alarm (110%)"},
    {2, "|en|Hold meas. Value|de|Messwert halten|fr|Fixer val. Mésurée|it|Valore Mis. Hold"},
};
// With codes 0 and 1, FourMaCurrentLimit passes 1 as its bound. These entries carry an English
// section only.
constexpr Entry kFourMaCurrentLimitEntries[] = {
    {0, "|en|3.8 mA"},
    {1, "|en|4.0 mA"},
};
// This table has a single entry, code 0, which matches the bound 0 in CurrentUnit.
constexpr Entry kCurrentUnitEntries[] = {
    {0, "|en|mA"},
};
// Codes 0 and 1 match the bound 1 passed by Pressure1LimitExcessAlarmCurrent.
constexpr Entry kLimitExcessAlarmCurrentEntries[] = {
    {0, "|en|NAMUR"},
    {1, "|en|normal|de|normal|fr|normal|it|normal"},
};

// An output setting: an enumeration under the write lock.
Var setting(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::int32_t maxEnum,
            std::span<const Entry> entries) {
    // Every setting here is valid in all modes, so validity is fixed to true instead of being read
    // from a condition. The QRV_OUTPUT_ALWAYS_VALID procedures set the same value, so attribute
    // and validity calls agree.
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // maxEnum must equal the highest code in entries. Callers pass 2 for the three alarm
    // behaviours and 1 for the two-entry tables.
    TypeEnum(Obj, 1, maxEnum, entries);
    return Obj;
}

// A present output value: read only, dynamic, in a fixed unit.
Var outputValue(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::string_view format,
                std::string_view unit) {
    // There is no write lock rule, only HandlingRead, so these present values are shown but not
    // written.
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    // One format string serves both display and edit. CurrentValue shows three decimals (".3f"),
    // while the percent and normalised values show two (".2f").
    DisplayFormat(Obj, format);
    EditFormat(Obj, format);
    // The unit is a constant string, not a unit variable. CurrentPercentValue passes "%" and the
    // other two callers pass "mA".
    ConstantUnit(Obj, unit);
    return Obj;
}

}  // namespace

// This is written out in full instead of going through setting(), because it is a float with
// limits, not an enumeration.
Var VarAttrs_MaxAlarmCurrent(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|SET MAX. ALARM|de|MAX. ALARMSTROM|fr|VALIDER mA MAXI|it|IMP. ALLARME MAX");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".3f");
    EditFormat(Obj, ".3f");
    // Entries are limited to 21 through 23 mA, with both ends passed through lim().
    MinValue(Obj, lim(21));
    MaxValue(Obj, lim(23));
    ConstantUnit(Obj, "mA");
    return Obj;
}
QRV_OUTPUT_ALWAYS_VALID(MaxAlarmCurrent)

Var VarAttrs_AlarmBehaviourValue(Kernel k, Model cm, Var& Obj) {
    return setting(k, cm, Obj, "|en|OUTPUT FAIL MODE|de|STROM BEI ALARM|fr|SORTIE SI ALARME|it|ALLARME CORRENTE", 2,
                   kAlarmBehaviourEntries);
}
QRV_OUTPUT_ALWAYS_VALID(AlarmBehaviourValue)

Var VarAttrs_FourMaCurrentLimit(Kernel k, Model cm, Var& Obj) {
    return setting(k, cm, Obj, "|en|SET MIN. CURRENT|de|MIN STROM SETZEN|fr|VALIDER mA MINI|it|IMP.CORRENTE MIN", 1,
                   kFourMaCurrentLimitEntries);
}
QRV_OUTPUT_ALWAYS_VALID(FourMaCurrentLimit)

Var VarAttrs_CurrentValue(Kernel k, Model cm, Var& Obj) {
    return outputValue(k, cm, Obj, "|en|OUTPUT CURRENT|de|AUSGANGSSTROM|fr|SORTIE COURANT|it|VALORE CORRENTE", ".3f",
                       "mA");
}
QRV_OUTPUT_ALWAYS_VALID(CurrentValue)

Var VarAttrs_CurrentUnit(Kernel k, Model cm, Var& Obj) {
    // Like outputValue it is only read, but it is a one-entry enumeration and lacks the DYNAMIC
    // class.
    Validity(Obj, true);
    Label(Obj, "|en|CURRENT UNIT|de|STROM EINHEIT|fr|CURRENT UNIT|it|CURRENT UNIT");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    TypeEnum(Obj, 1, 0, kCurrentUnitEntries);
    return Obj;
}
QRV_OUTPUT_ALWAYS_VALID(CurrentUnit)

Var VarAttrs_Pressure1LimitExcessAlarmCurrent(Kernel k, Model cm, Var& Obj) {
    return setting(k, cm, Obj, "|en|ALT.CURR.OUTPUT|de|AL. STROMVERH.|fr|COMP. mA SI ALAR|it|COMPORT.ALL.COR.", 1,
                   kLimitExcessAlarmCurrentEntries);
}
QRV_OUTPUT_ALWAYS_VALID(Pressure1LimitExcessAlarmCurrent)

Var VarAttrs_CurrentPercentValue(Kernel k, Model cm, Var& Obj) {
    return outputValue(k, cm, Obj, "|en|CURRENT IN %|de|STROM IN %|fr|COURANT EN %|it|CORRENTE IN %", ".2f", "%");
}
QRV_OUTPUT_ALWAYS_VALID(CurrentPercentValue)

Var VarAttrs_LoopCurrentMode(Kernel k, Model cm, Var& Obj) {
    // This uses the shared rules::OffOnTable with bound 1, under the same write lock as the other
    // settings.
    return setting(k, cm, Obj, "|en|CURRENT MODE|de|MODUS STROM|fr|CURRENT MODE|it|CURRENT MODE", 1, rules::OffOnTable);
}
QRV_OUTPUT_ALWAYS_VALID(LoopCurrentMode)

Var VarAttrs_CurrentNormalisedValue(Kernel k, Model cm, Var& Obj) {
    // Unlike the percent value, the normalised value keeps the unit mA, shown and edited with two
    // decimals.
    return outputValue(k, cm, Obj, "|en|CURRENT NORM VAL|de|STROM NORM WERT|fr|CURRENT NORM VAL|it|CURRENT NORM VAL",
                       ".2f", "mA");
}
QRV_OUTPUT_ALWAYS_VALID(CurrentNormalisedValue)

}  // namespace items::output
