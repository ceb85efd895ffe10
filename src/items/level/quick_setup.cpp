// The quick setup (Level Easy Pressure and Level Easy Height): its adjustment
// mode, height and output units, the measured level, the empty and full points,
// the empty and full pressures and heights, and the output range values.
#include "items/level/level.h"
#include "rules/pressure_rules.h"
#include "rules/unit_tables.h"

namespace items::level {

using namespace model;
using rules::EasyHeightCondition;
using rules::EasyPressureCondition;

namespace {

// The height units of Level Easy Height: those of the height table without its
// user unit, each code one lower.
constexpr Entry kHeightUnitsEasy[] = {
    {0, "|en|mm"}, {1, "|en|cm"}, {2, "|en|dm"}, {3, "|en|m"}, {4, "|en|ft"}, {5, "|en|inch"},
};

// ---------------------------------------------------------------- validity expressions

bool easyValidity(const Kernel& k) { return rules::EasyConfigurationCondition(k); }
// This gates only the empty and full pressures.
bool easyPressureValidity(const Kernel& k) { return EasyPressureCondition(k); }
// This gates HeightUnitEasy, and through easyHeightDryValidity the empty and full heights.
bool easyHeightValidity(const Kernel& k) { return EasyHeightCondition(k); }

// The empty and full heights exist only for a dry adjustment of Level Easy Height.
bool easyHeightDryValidity(const Kernel& k) {
    if (!EasyHeightCondition(k)) return false;
    // LevelAdjustModeEasy 1 (dry) gives true. With 0 (wet), LevelOffsetEasy and
    // Level100PercentValueEasy are hidden.
    return Eq("LevelAdjustModeEasy", 1)(k);
}

// ---------------------------------------------------------------- shared groups

enum class Handling { WriteLock, EasyPressure };

// A numeric quick-setup value after its validity group: FLOAT with four decimals.
void easyValue(Kernel k, Model cm, Var& Obj, std::string_view label, std::initializer_list<std::int32_t> classes,
               Handling handling) {
    // Callers apply ValidityIf first; this helper never sets validity itself.
    Label(Obj, label);
    Classes(k, cm, Obj, classes);
    // Only the two pressure variables pass Handling::EasyPressure and get the easy-pressure write
    // lock; every other caller gets the general write lock.
    if (handling == Handling::EasyPressure)
        rules::EasyPressureWriteLockRule(k, cm, Obj);
    else
        rules::WriteLockRule(k, cm, Obj);
    // Four decimals for both display and editing, as with the range values in ranges.cpp.
    TypeFloat(Obj);
    DisplayFormat(Obj, ".4f");
    EditFormat(Obj, ".4f");
}

}  // namespace

// ---------------------------------------------------------------- LevelAdjustModeEasy

Var VarAttrs_LevelAdjustModeEasy(Kernel k, Model cm, Var& Obj) {
    // EasyConfigurationCondition covers both quick setups, so this selector serves Easy Pressure
    // and Easy Height alike.
    ValidityIf(k, Obj, Cond(easyValidity));
    Label(Obj, "|en|CALIBRATION MODE|de|ABGLEICHMODUS|fr|MODE ÉTALONNAGE|it|MODAL. TARATURA");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // It uses the same wet/dry table as LevelAdjustMode, so the codes mean the same in both
    // configurations.
    TypeEnum(Obj, 1, rules::kWetDryMaxEnum, rules::WetDryTable);
    // After the shared refresh it runs its own post-write action. Its value also drives
    // easyHeightDryValidity.
    PostWriteActions(Obj, {"GlobalBehavior_InvokeRefreshAfterReset", "post_write_LevelAdjustModeEasy"});
    return Obj;
}

Var VarValidity_LevelAdjustModeEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    return Obj;
}

// ---------------------------------------------------------------- HeightUnitEasy

Var VarAttrs_HeightUnitEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyHeightValidity));
    Label(Obj, rules::kHeightUnitLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The choices are the six local height units, codes 0 to 5.
    TypeEnum(Obj, 1, 5, kHeightUnitsEasy);
    return Obj;
}

Var VarValidity_HeightUnitEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyHeightValidity));
    return Obj;
}

// ---------------------------------------------------------------- OutUnitEasy

Var VarAttrs_OutUnitEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    Label(Obj, rules::kOutputUnitLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The choices come from EasyOutputUnitTable through UnitTableEnumeration.
    rules::UnitTableEnumeration(Obj, rules::EasyOutputUnitTable);
    // These two actions are also in ConfigurationType's post-write list.
    PostWriteActions(Obj, {"update_LevelUnitLocal", "read_DisplayMainlineFormat"});
    return Obj;
}

Var VarValidity_OutUnitEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    return Obj;
}

// ---------------------------------------------------------------- MeasuredActualLevelEasy

Var VarAttrs_MeasuredActualLevelEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    // The label carries a fifth language, |es|. Its French, Italian and Spanish texts are the
    // English words.
    Label(Obj, "|en|MEASURED LEVEL|de|GEMES. FÜLLSTAND|fr|MEASURED LEVEL|it|MEASURED LEVEL|es|MEASURED LEVEL");
    // Dynamic and read-only through HandlingRead, with seven decimals. That is why it does not use
    // easyValue, which always sets a write lock and four decimals.
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".7f");
    EditFormat(Obj, ".7f");
    return Obj;
}

Var VarValidity_MeasuredActualLevelEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    return Obj;
}

// ---------------------------------------------------------------- empty and full points

Var VarAttrs_LowLevelEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    easyValue(k, cm, Obj, "|en|EMPTY CALIB.|de|ABGLEICH LEER|fr|ÉTALONNAGE VIDE|it|CALIB.DI VUOTO",
              {VariableClass::ProcessValue}, Handling::WriteLock);
    // Editing the empty calibration refreshes MinOutCurrentEasy.
    PostEditActions(Obj, {"method_refresh_MinOutCurrentEasy"});
    return Obj;
}

Var VarValidity_LowLevelEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    return Obj;
}

Var VarAttrs_HighLevelEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    easyValue(k, cm, Obj, "|en|FULL CALIB.|de|ABGLEICH VOLL|fr|ÉTALONNAGE PLEIN|it|CALIB.DI PIENO",
              {VariableClass::ProcessValue}, Handling::WriteLock);
    // Editing the full calibration refreshes MaxOutCurrentEasy.
    PostEditActions(Obj, {"method_refresh_MaxOutCurrentEasy"});
    return Obj;
}

Var VarValidity_HighLevelEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    return Obj;
}

// ---------------------------------------------------------------- empty and full pressures

Var VarAttrs_LowLevelPressureEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyPressureValidity));
    // This is one of only two callers that pass Handling::EasyPressure. It is also classed
    // dynamic.
    easyValue(k, cm, Obj, "|en|EMPTY PRESSURE|de|DRUCK LEER|fr|PRESS. CUVE VIDE|it|MIN.VAL.PRESS.",
              {VariableClass::DYNAMIC, VariableClass::ProcessValue}, Handling::EasyPressure);
    return Obj;
}

Var VarValidity_LowLevelPressureEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyPressureValidity));
    return Obj;
}

Var VarAttrs_HighLevelPressureEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyPressureValidity));
    easyValue(k, cm, Obj, "|en|FULL PRESSURE|de|DRUCK VOLL|fr|PRESS.CUVE PLEIN|it|MASSIMA PRESS.",
              {VariableClass::DYNAMIC, VariableClass::ProcessValue}, Handling::EasyPressure);
    return Obj;
}

Var VarValidity_HighLevelPressureEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyPressureValidity));
    return Obj;
}

// ---------------------------------------------------------------- empty and full heights

Var VarAttrs_LevelOffsetEasy(Kernel k, Model cm, Var& Obj) {
    // The empty height exists only for a dry adjustment of Level Easy Height.
    ValidityIf(k, Obj, Cond(easyHeightDryValidity));
    easyValue(k, cm, Obj, "|en|EMPTY HEIGHT|de|HÖHE LEER|fr|HAUTEUR VIDE|it|LIV. TUTTO VUOTO",
              {VariableClass::DYNAMIC, VariableClass::ProcessValue}, Handling::WriteLock);
    return Obj;
}

Var VarValidity_LevelOffsetEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyHeightDryValidity));
    return Obj;
}

Var VarAttrs_Level100PercentValueEasy(Kernel k, Model cm, Var& Obj) {
    // The same dry-only validity as the empty height, so both heights appear and disappear
    // together.
    ValidityIf(k, Obj, Cond(easyHeightDryValidity));
    easyValue(k, cm, Obj, "|en|FULL HEIGHT|de|HÖHE VOLL|fr|HAUTEUR PLEINE|it|LIV. TUTTO PIENO",
              {VariableClass::DYNAMIC, VariableClass::ProcessValue}, Handling::WriteLock);
    return Obj;
}

Var VarValidity_Level100PercentValueEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyHeightDryValidity));
    return Obj;
}

// ---------------------------------------------------------------- output range

Var VarAttrs_MinOutCurrentEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    // Same label as LevelLowerRangeValue in ranges.cpp.
    easyValue(k, cm, Obj, "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|VAL.MIN.LIVELLO",
              {VariableClass::ProcessValue}, Handling::WriteLock);
    return Obj;
}

Var VarValidity_MinOutCurrentEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    return Obj;
}

Var VarAttrs_MaxOutCurrentEasy(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    // Same label as LevelUpperRangeValue in ranges.cpp.
    easyValue(k, cm, Obj, "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|VAL.MAX.LIVELLO",
              {VariableClass::ProcessValue}, Handling::WriteLock);
    return Obj;
}

Var VarValidity_MaxOutCurrentEasy(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(easyValidity));
    return Obj;
}

}  // namespace items::level
