// How the current output represents the level or the tank content: the range
// values, the output characteristics, and the accept variables that take a range
// value from the present measurement.
#include "items/level/level.h"
#include "rules/pressure_rules.h"

namespace items::level {

using namespace model;
using rules::LevelModeCondition;
using rules::LevelStandardCondition;
using rules::LinearisedLevelCondition;

namespace {

// Shared by the level and tank-content characteristics.
constexpr std::string_view kCharacteristicLabel =
    "|en|CURR. CHARACT.|de|KENNLINIE STROM|fr|CARACT.SORTIE Ma|it|CARATT. CORRENTE";

// ---------------------------------------------------------------- validity expressions

// The level range: the standard configuration with the linear level.
bool levelRangeValidity(const Kernel& k) {
    // Example: LevelType 2 fails here, so the level range is hidden while LinearisedLevelCondition
    // decides the tank-content range.
    if (!LevelStandardCondition(k)) return false;
    return Eq("LevelType", 0)(k);
}
bool tankContentRangeValidity(const Kernel& k) { return LinearisedLevelCondition(k); }
// This levelModeValidity lives in this file's unnamed namespace and is distinct from
// configuration.cpp's function of the same name, which tests LevelType 2.
bool levelModeValidity(const Kernel& k) { return LevelModeCondition(k); }
bool levelStandardValidity(const Kernel& k) { return LevelStandardCondition(k); }

// ---------------------------------------------------------------- shared groups

// A range value after its validity group: FLOAT with four decimals.
void rangeValue(Kernel k, Model cm, Var& Obj, std::string_view label) {
    Label(Obj, label);
    // Range values are classed as process values. Their units are added afterwards by each
    // caller's unit rule.
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    rules::WriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".4f");
    EditFormat(Obj, ".4f");
}

void characteristic(Kernel k, Model cm, Var& Obj) {
    Label(Obj, kCharacteristicLabel);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The choices come from CurrentCharacteristicTable; no post-write actions are attached.
    TypeEnum(Obj, 1, rules::kCurrentCharacteristicMaxEnum, rules::CurrentCharacteristicTable);
}

// An accept variable: valid in the standard configuration, confirm or abort.
void acceptVariable(Kernel k, Model cm, Var& Obj, std::string_view label) {
    // The helper sets the validity itself, so the VarAttrs_Accept procedures call no ValidityIf.
    // Each VarValidity_Accept procedure must repeat levelStandardValidity by hand.
    ValidityIf(k, Obj, Cond(levelStandardValidity));
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The choices come from the confirm table through ConfirmTableEnumeration.
    rules::ConfirmTableEnumeration(Obj);
}

}  // namespace

// ---------------------------------------------------------------- level range

Var VarAttrs_LevelLowerRangeValue(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelRangeValidity));
    rangeValue(k, cm, Obj, "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|VAL.MIN.LIVELLO");
    // The level unit rule is applied after the shared group; the tank-content values use
    // TankContentUnitRule instead.
    rules::LevelUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_LevelLowerRangeValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelRangeValidity));
    return Obj;
}

Var VarAttrs_LevelUpperRangeValue(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelRangeValidity));
    rangeValue(k, cm, Obj, "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|VAL.MAX.LIVELLO");
    rules::LevelUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_LevelUpperRangeValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelRangeValidity));
    return Obj;
}

Var VarAttrs_LevelCurrentOutputCharacteristics(Kernel k, Model cm, Var& Obj) {
    // Gated by LevelModeCondition, which is wider than the linear-only level range.
    ValidityIf(k, Obj, Cond(levelModeValidity));
    characteristic(k, cm, Obj);
    return Obj;
}

Var VarValidity_LevelCurrentOutputCharacteristics(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelModeValidity));
    return Obj;
}

// ---------------------------------------------------------------- tank-content range

Var VarAttrs_TankContentLowerRangeValue(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentRangeValidity));
    // Same English label as the level range, but with its own Italian text.
    rangeValue(k, cm, Obj, "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|VAL.INIZIO SCALA");
    rules::TankContentUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_TankContentLowerRangeValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentRangeValidity));
    return Obj;
}

Var VarAttrs_TankContentUpperRangeValue(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentRangeValidity));
    rangeValue(k, cm, Obj, "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|VAL.FONDO SCALA");
    rules::TankContentUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_TankContentUpperRangeValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(tankContentRangeValidity));
    return Obj;
}

Var VarAttrs_TankContentCurrentCharacteristics(Kernel k, Model cm, Var& Obj) {
    // This uses the standard validity rather than tankContentRangeValidity, the gate of the
    // tank-content range values.
    ValidityIf(k, Obj, Cond(levelStandardValidity));
    characteristic(k, cm, Obj);
    return Obj;
}

Var VarValidity_TankContentCurrentCharacteristics(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelStandardValidity));
    return Obj;
}

// ---------------------------------------------------------------- accept variables

Var VarAttrs_AcceptLevelLowerRangeValue(Kernel k, Model cm, Var& Obj) {
    // Every accept variable goes through acceptVariable with the same validity. The tank-content
    // accept variables reuse these level labels.
    acceptVariable(k, cm, Obj, "|en|GET LRV|de|MESSANFG NEHMEN|fr|VALIDE.DÉBUT ÉCH|it|CONFERM.INIZ.MIS");
    return Obj;
}

Var VarValidity_AcceptLevelLowerRangeValue(Kernel k, Model, Var& Obj) {
    // Must match the validity applied inside acceptVariable.
    ValidityIf(k, Obj, Cond(levelStandardValidity));
    return Obj;
}

Var VarAttrs_AcceptLevelUpperRangeValue(Kernel k, Model cm, Var& Obj) {
    acceptVariable(k, cm, Obj, "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ECH.|it|IMPOST. FINE MIS");
    return Obj;
}

Var VarValidity_AcceptLevelUpperRangeValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelStandardValidity));
    return Obj;
}

Var VarAttrs_AcceptTankContentLowerRangeValue(Kernel k, Model cm, Var& Obj) {
    acceptVariable(k, cm, Obj, "|en|GET LRV|de|MESSANFG NEHMEN|fr|VALIDE.DÉBUT ÉCH|it|CONFERM.INIZ.MIS");
    return Obj;
}

Var VarValidity_AcceptTankContentLowerRangeValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelStandardValidity));
    return Obj;
}

Var VarAttrs_AcceptTankContentUpperRangeValue(Kernel k, Model cm, Var& Obj) {
    acceptVariable(k, cm, Obj, "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ÉCH.|it|IMPOST. FINE MIS");
    return Obj;
}

Var VarValidity_AcceptTankContentUpperRangeValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(levelStandardValidity));
    return Obj;
}

}  // namespace items::level
