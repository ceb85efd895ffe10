// Maximum flow and its pressure, and creep-flow suppression (the low-flow
// cut-off): the flow scale of the device in flow mode.
#include "items/flow/flow.h"
#include "rules/pressure_rules.h"

namespace items::flow {

using namespace model;

namespace {

// The off threshold counts only while creep-flow suppression is on.
void offThresholdValidity(const Kernel& k, Var& Obj) { FlowModeAndValidity(k, Obj, "CreepFlowSuppressionEnable", 1); }

// The hysteresis is a service setting: in flow mode, valid with service access.
void hysteresisValidity(const Kernel& k, Var& Obj) {
    // FlowModeCondition is tested first, so outside flow mode the condition is false and
    // ServiceAccessCondition is never consulted.
    ValidityIf(k, Obj, Cond([](const Kernel& kernel) {
                   if (!rules::FlowModeCondition(kernel)) return false;
                   return rules::ServiceAccessCondition(kernel);
               }));
}

// A FLOAT with one format for display and edit.
void floatWithFormat(Var& Obj, std::string_view format) {
    // The one format string goes unchanged to both the display and the edit format.
    TypeFloat(Obj);
    DisplayFormat(Obj, format);
    EditFormat(Obj, format);
}

}  // namespace

// ---------------------------------------------------------------- FlowMax

Var VarAttrs_FlowMax(Kernel k, Model cm, Var& Obj) {
    // The attribute procedure applies the same validity group as VarValidity_FlowMax, so both
    // requests leave the same validity on Obj.
    FlowModeValidity(k, Obj);
    Label(Obj, "|en|MAX. FLOW|de|MAX. DURCHFLUSS|fr|DÉBIT MAX|it|MAX. PORTATA");
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    rules::WriteLockRule(k, cm, Obj);
    floatWithFormat(Obj, ".6f");
    return Obj;
}
Var VarValidity_FlowMax(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- FlowMaxPressure

Var VarAttrs_FlowMaxPressure(Kernel k, Model cm, Var& Obj) {
    FlowModeValidity(k, Obj);
    Label(Obj, "|en|MAX PRESS. FLOW|de|MAX.DRUCK FLUSS|fr|PRESS.MAX DÉBIT|it|MAX PRESS PORT.");
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    rules::WriteLockRule(k, cm, Obj);
    // It has the same shape as FlowMax, but shows and edits with ".4f" instead of ".6f".
    floatWithFormat(Obj, ".4f");
    return Obj;
}
Var VarValidity_FlowMaxPressure(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- AcceptFlowMaxPressure

Var VarAttrs_AcceptFlowMaxPressure(Kernel k, Model cm, Var& Obj) {
    FlowModeValidity(k, Obj);
    Label(Obj, "|en|FLOW MAX. PRESS.|de|DURCHFL.MAXDRUCK|fr|FLOW MAX. PRESS.|it|FLOW MAX. PRESS.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // Unlike the other variables here, this one gets the confirm-table enumeration rather than a
    // FLOAT type with formats.
    rules::ConfirmTableEnumeration(Obj);
    return Obj;
}
Var VarValidity_AcceptFlowMaxPressure(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- LastFlowMax

Var VarAttrs_LastFlowMax(Kernel k, Model cm, Var& Obj) {
    FlowModeValidity(k, Obj);
    Label(Obj, "|en|LAST FLOW MAX|de|LETZ.DURCHFL.MAX|fr|DÉBIT MAX|it|MAX. PORTATA");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    // It takes HandlingRead in place of the write-lock rule that the other variables in this file
    // apply.
    HandlingRead(k, cm, Obj);
    floatWithFormat(Obj, ".2f");
    return Obj;
}
Var VarValidity_LastFlowMax(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- CreepFlowSuppressionEnable

Var VarAttrs_CreepFlowSuppressionEnable(Kernel k, Model cm, Var& Obj) {
    FlowModeValidity(k, Obj);
    Label(Obj, "|en|LOW FLOW CUT-OFF|de|SCHLEICHM. MODUS|fr|SUPP.DÉBIT FUITE|it|ATTIVA CUT-OFF");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The enumeration entries come from rules::OffOnTable. offThresholdValidity reads this
    // variable's value and compares it with 1.
    TypeEnum(Obj, 1, 1, rules::OffOnTable);
    PostWriteActions(Obj, {"post_write_CreepFlowSuppressionEnable"});
    return Obj;
}
Var VarValidity_CreepFlowSuppressionEnable(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- CreepFlowSuppressionOffThreshold

Var VarAttrs_CreepFlowSuppressionOffThreshold(Kernel k, Model cm, Var& Obj) {
    // The variable is valid only in flow mode with CreepFlowSuppressionEnable equal to 1.
    // VarValidity_CreepFlowSuppressionOffThreshold calls the same helper, so both answers agree.
    offThresholdValidity(k, Obj);
    Label(Obj, "|en|SET.L.FL.CUT-OFF|de|SCHLEICHM.SETZEN|fr|VAL.DÉBIT FUITE|it|VALORE CUT-OFF");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    floatWithFormat(Obj, ".2f");
    // The limits 0 and 50 match the constant unit "%" set below. The hysteresis uses the same
    // range.
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(50));
    ConstantUnit(Obj, "%");
    return Obj;
}
Var VarValidity_CreepFlowSuppressionOffThreshold(Kernel k, Model, Var& Obj) {
    offThresholdValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- CreepFlowSuppressionHysteresis

Var VarAttrs_CreepFlowSuppressionHysteresis(Kernel k, Model cm, Var& Obj) {
    hysteresisValidity(k, Obj);
    Label(Obj, "|en|CREEP FLOW HYST.|de|SCHLEICHM. HYST.|fr|HYST. SUPP.DEBIT|it|IST.BASSA PORT.");
    // The SERVICE class, the service write-lock rule and the service-access validity go together
    // for this setting.
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::SERVICE});
    rules::ServiceWriteLockRule(k, cm, Obj);
    floatWithFormat(Obj, ".2f");
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(50));
    ConstantUnit(Obj, "%");
    return Obj;
}
Var VarValidity_CreepFlowSuppressionHysteresis(Kernel k, Model, Var& Obj) {
    // This calls the same helper as the attribute procedure, so validity again needs both flow
    // mode and service access.
    hysteresisValidity(k, Obj);
    return Obj;
}

}  // namespace items::flow
