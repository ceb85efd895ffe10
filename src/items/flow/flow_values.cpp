// The flow readings, the simulated flow and the two choices that take the
// present flow over as lower or upper range value.
#include "items/flow/flow.h"
#include "rules/pressure_rules.h"

namespace items::flow {

using namespace model;

namespace {

constexpr std::string_view kLabel_FlowAfterSuppression = "|en|SUPPRESSED FLOW|de|DURCHFLUSS|fr|DÉBIT|it|PORTATA";

// The simulated flow counts only while flow simulation (SimulationMode 2) is selected.
void simulationValidity(const Kernel& k, Var& Obj) { FlowModeAndValidity(k, Obj, "SimulationMode", 2); }

// The main flow reading and its digital-value twin answer alike.
Var flowAfterSuppression(const Kernel& k, const Model& cm, Var& Obj) {
    FlowModeValidity(k, Obj);
    Label(Obj, kLabel_FlowAfterSuppression);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    rules::MainlineDisplayFormat(k, Obj);
    EditFormat(Obj, ".7f");
    return Obj;
}

// A choice between Abort and Confirm, writable under the write lock.
Var acceptVariable(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    FlowModeValidity(k, Obj);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::ConfirmTableEnumeration(Obj);
    return Obj;
}

}  // namespace

// ---------------------------------------------------------------- FlowAfterSuppression

Var VarAttrs_FlowAfterSuppression(Kernel k, Model cm, Var& Obj) { return flowAfterSuppression(k, cm, Obj); }
Var VarValidity_FlowAfterSuppression(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

Var VarAttrs_FlowAfterSuppression_DIGITAL_VALUE(Kernel k, Model cm, Var& Obj) {
    return flowAfterSuppression(k, cm, Obj);
}
Var VarValidity_FlowAfterSuppression_DIGITAL_VALUE(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- FlowAfterRoot

Var VarAttrs_FlowAfterRoot(Kernel k, Model cm, Var& Obj) {
    FlowModeValidity(k, Obj);
    Label(Obj, "|en|MASSFLOW CALC.|de|BERECH.MASSFLUSS|fr|MASSFLOW CALC.|it|MASSFLOW CALC.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".4f");
    EditFormat(Obj, ".4f");
    return Obj;
}
Var VarValidity_FlowAfterRoot(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- FlowSimulationValue

Var VarAttrs_FlowSimulationValue(Kernel k, Model cm, Var& Obj) {
    simulationValidity(k, Obj);
    Label(Obj, "|en|SIM.FLOW VALUE|de|SIM.DURCHFL.WERT|fr|SIM.VALEUR DEBIT|it|SIM. VAL. PORTAT");
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    rules::WriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".4f");
    EditFormat(Obj, ".4f");
    return Obj;
}
Var VarValidity_FlowSimulationValue(Kernel k, Model, Var& Obj) {
    simulationValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- accept variables

Var VarAttrs_AcceptFlowLowerRangeValue(Kernel k, Model cm, Var& Obj) {
    return acceptVariable(k, cm, Obj, "|en|GET LRV|de|MESSANFG NEHMEN|fr|VALIDE.DÉBUT ÉCH|it|CONFERM.INIZ.MIS");
}
Var VarValidity_AcceptFlowLowerRangeValue(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

Var VarAttrs_AcceptFlowUpperRangeValue(Kernel k, Model cm, Var& Obj) {
    // The French section is written without accent on "ECH.".
    return acceptVariable(k, cm, Obj, "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ECH.|it|IMPOST. FINE MIS");
}
Var VarValidity_AcceptFlowUpperRangeValue(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

}  // namespace items::flow
