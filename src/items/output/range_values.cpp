// The range values of the three measuring tasks, the two pressure accept choices
// and the span variables. Exactly one pair of range values is valid at a time:
// the pressure pair in pressure mode, the linear pair in flow mode with the
// linear characteristic (FlowMode 0), the flow pair with the square-root one (1).
#include "items/output/output.h"
#include "rules/pressure_rules.h"
#include "rules/unit_rules.h"

namespace items::output {

using namespace model;

namespace {

// ---------------------------------------------------------------- labels
constexpr std::string_view kLabel_PressureLowerRangeValue =
    "|en|SET LRV|de|MESSANFG SETZEN|fr|ENTRER DÉBUT ÉCH|it|IMPOST. INIZ. M.";
// Shared by PressureUpperRangeValue and FlowUpperRangeValue.
constexpr std::string_view kLabel_SetUrv = "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|IMPOST. FINE M.";
// The linear pair's labels share their English and German sections with the pressure labels and
// differ in French and Italian. kLabel_FlowLowerRangeValue takes its French section from the
// linear label and its Italian section from the pressure label.
constexpr std::string_view kLabel_LowerRangeValue = "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|VAL.INIZIO SCALA";
constexpr std::string_view kLabel_UpperRangeValue = "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|VAL.FONDO SCALA";
constexpr std::string_view kLabel_FlowLowerRangeValue =
    "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|IMPOST. INIZ. M.";
// This label is used by both MinSpan and MinSpan_MINIMUM_SPAN through minSpan().
constexpr std::string_view kLabel_MinSpan = "|en|MINIMUM SPAN|de|MINIMALE SPANNE|fr|ÉTENDUE MINIMUM|it|SPAN MINIMO";

// ---------------------------------------------------------------- validity groups

void pressureModeValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::PressureModeCondition)); }

// Flow mode, then FlowMode == `flowMode` (read only in flow mode).
void flowPairValidity(const Kernel& k, Var& Obj, int flowMode) {
    // The condition is a lambda that captures flowMode by value, so each range pair gets its own
    // test with its own code. The attribute and validity procedures of a pair pass the same code.
    ValidityIf(k, Obj, Cond([flowMode](const Kernel& kernel) {
                   // Flow mode is tested first, and FlowMode is read only when it holds. For
                   // example, in pressure mode all four flow-side values are invalid. In flow mode
                   // with FlowMode 1, the linear pair (0) is invalid and the flow pair (1) is
                   // valid.
                   if (!rules::FlowModeCondition(kernel)) return false;
                   return Eq("FlowMode", flowMode)(kernel);
               }));
}

// This is the same helper as in characteristics.cpp; here it serves only MaxTurnDown.
void serviceAccessValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::ServiceAccessCondition)); }

// ---------------------------------------------------------------- shapes

// A range value: a process value under the write lock, one format for display
// and edit, no limits.
void rangeValue(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::string_view format) {
    // Validity is not set here; each caller sets it first. This helper returns nothing, so every
    // caller returns Obj itself.
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    rules::WriteLockRule(k, cm, Obj);
    // No MinValue or MaxValue is set, so no limits are imposed. The format differs by task: ".6f"
    // for the pressure pair, ".7f" for the linear pair and ".4f" for the flow pair.
    TypeFloat(Obj);
    DisplayFormat(Obj, format);
    EditFormat(Obj, format);
}

// A choice that takes the present pressure over as a range value.
Var acceptVariable(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    // An accept choice is valid only in pressure mode, like the pressure pair. Its whole type
    // comes from rules::ConfirmTableEnumeration instead of a TypeEnum call here.
    pressureModeValidity(k, Obj);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::ConfirmTableEnumeration(Obj);
    return Obj;
}

// The minimum span and its collection twin answer alike.
Var minSpan(const Kernel& k, const Model& cm, Var& Obj) {
    // Unlike the range values, the minimum span is always valid and only read, with seven decimals
    // for display and edit.
    Validity(Obj, true);
    Label(Obj, kLabel_MinSpan);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".7f");
    EditFormat(Obj, ".7f");
    return Obj;
}

}  // namespace

// ---------------------------------------------------------------- pressure pair

Var VarAttrs_PressureLowerRangeValue(Kernel k, Model cm, Var& Obj) {
    // Validity is set before the shape. The validity procedure below repeats the same call, so
    // both procedures agree in every mode.
    pressureModeValidity(k, Obj);
    rangeValue(k, cm, Obj, kLabel_PressureLowerRangeValue, ".6f");
    return Obj;
}
Var VarValidity_PressureLowerRangeValue(Kernel k, Model, Var& Obj) {
    pressureModeValidity(k, Obj);
    return Obj;
}

Var VarAttrs_PressureUpperRangeValue(Kernel k, Model cm, Var& Obj) {
    pressureModeValidity(k, Obj);
    rangeValue(k, cm, Obj, kLabel_SetUrv, ".6f");
    return Obj;
}
Var VarValidity_PressureUpperRangeValue(Kernel k, Model, Var& Obj) {
    pressureModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- linear pair (flow mode, FlowMode 0)

Var VarAttrs_LowerRangeValue(Kernel k, Model cm, Var& Obj) {
    // The linear pair is valid in flow mode with FlowMode 0 and uses seven decimals.
    flowPairValidity(k, Obj, 0);
    rangeValue(k, cm, Obj, kLabel_LowerRangeValue, ".7f");
    return Obj;
}
Var VarValidity_LowerRangeValue(Kernel k, Model, Var& Obj) {
    flowPairValidity(k, Obj, 0);
    return Obj;
}

Var VarAttrs_UpperRangeValue(Kernel k, Model cm, Var& Obj) {
    flowPairValidity(k, Obj, 0);
    rangeValue(k, cm, Obj, kLabel_UpperRangeValue, ".7f");
    return Obj;
}
Var VarValidity_UpperRangeValue(Kernel k, Model, Var& Obj) {
    flowPairValidity(k, Obj, 0);
    return Obj;
}

// ---------------------------------------------------------------- flow pair (flow mode, FlowMode 1)

Var VarAttrs_FlowLowerRangeValue(Kernel k, Model cm, Var& Obj) {
    // The flow pair is valid in flow mode with FlowMode 1 and uses four decimals.
    flowPairValidity(k, Obj, 1);
    rangeValue(k, cm, Obj, kLabel_FlowLowerRangeValue, ".4f");
    return Obj;
}
Var VarValidity_FlowLowerRangeValue(Kernel k, Model, Var& Obj) {
    flowPairValidity(k, Obj, 1);
    return Obj;
}

// This shares kLabel_SetUrv with the pressure upper value but not its format, ".4f" here against
// ".6f".
Var VarAttrs_FlowUpperRangeValue(Kernel k, Model cm, Var& Obj) {
    flowPairValidity(k, Obj, 1);
    rangeValue(k, cm, Obj, kLabel_SetUrv, ".4f");
    return Obj;
}
Var VarValidity_FlowUpperRangeValue(Kernel k, Model, Var& Obj) {
    flowPairValidity(k, Obj, 1);
    return Obj;
}

// ---------------------------------------------------------------- accept choices

Var VarAttrs_AcceptPressureLowerRangeValue(Kernel k, Model cm, Var& Obj) {
    return acceptVariable(k, cm, Obj, "|en|GET LRV|de|MESSANFG NEHMEN|fr|VALIDE.DÉBUT ÉCH|it|CONFERM.INIZ.MIS");
}
// The accept choices have validity procedures of their own instead of the always-valid macro,
// because they follow pressure mode.
Var VarValidity_AcceptPressureLowerRangeValue(Kernel k, Model, Var& Obj) {
    pressureModeValidity(k, Obj);
    return Obj;
}

Var VarAttrs_AcceptPressureUpperRangeValue(Kernel k, Model cm, Var& Obj) {
    return acceptVariable(k, cm, Obj, "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ÉCH.|it|IMPOST. FINE MIS");
}
Var VarValidity_AcceptPressureUpperRangeValue(Kernel k, Model, Var& Obj) {
    pressureModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- span

Var VarAttrs_MinSpan(Kernel k, Model cm, Var& Obj) { return minSpan(k, cm, Obj); }
QRV_OUTPUT_ALWAYS_VALID(MinSpan)

Var VarAttrs_MinSpan_MINIMUM_SPAN(Kernel k, Model cm, Var& Obj) { return minSpan(k, cm, Obj); }
QRV_OUTPUT_ALWAYS_VALID(MinSpan_MINIMUM_SPAN)

Var VarAttrs_ActualPressureSpan(Kernel k, Model cm, Var& Obj) {
    // The actual span is always valid and read only, classed as DYNAMIC alongside DeviceSpecific.
    Validity(Obj, true);
    Label(Obj, "|en|ACTUAL SPAN|de|AKTUELLE SPANNE|fr|ACTUAL SPAN|it|ACTUAL SPAN");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    // The display format is chosen by rules::MainlineDisplayFormat through the kernel, while the
    // edit format stays fixed at ".7f", so shown and edited precision can differ.
    rules::MainlineDisplayFormat(k, Obj);
    EditFormat(Obj, ".7f");
    return Obj;
}
QRV_OUTPUT_ALWAYS_VALID(ActualPressureSpan)

Var VarAttrs_MaxTurnDown(Kernel k, Model cm, Var& Obj) {
    // This is a service setting like Pressure1InputInversion, with the service access condition,
    // the SERVICE class and the service write lock.
    serviceAccessValidity(k, Obj);
    Label(Obj, "|en|MAX. TURNDOWN|de|MAX. TURNDOWN|fr|RANGEABILITE MAX|it|MAX. TURNDOWN");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::SERVICE});
    rules::ServiceWriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".1f");
    EditFormat(Obj, ".1f");
    // Entries are limited to 1 through 600, shown and edited with one decimal.
    MinValue(Obj, lim(1));
    MaxValue(Obj, lim(600));
    return Obj;
}
Var VarValidity_MaxTurnDown(Kernel k, Model, Var& Obj) {
    serviceAccessValidity(k, Obj);
    return Obj;
}

}  // namespace items::output
