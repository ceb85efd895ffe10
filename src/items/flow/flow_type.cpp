// The flow type and the four flow unit selectors. Only the selector of the current
// flow type is valid, and all five only in flow mode.
#include "items/flow/flow.h"
#include "rules/unit_tables.h"

namespace items::flow {

using namespace model;

namespace {

constexpr Entry kFlowTypeEntries[] = {
    {0, "|en|Mass|de|Masse|fr|Masse|it|Mass"},
    {1, "|en|Volume operat. cond|de|Volumen Betriebsbed|fr|Volume cond. util.|it|Volume operat. cond"},
    {2, "|en|Vol. norm cond.|de|Vol.Normbedingungen|fr|Vol. cond. norm.|it|Vol. cond. Normales"},
    {3, "|en|Vol. std. cond.|de|Vol.Std.Bedingungen|fr|Vol. cond. std.|it|Vol. cond. estd."},
};

// A flow unit selector: valid for its own flow type, the whole unit table offered.
Var flowUnitSelector(const Kernel& k, const Model& cm, Var& Obj, int flowType, std::string_view label,
                     const rules::UnitTable& table) {
    FlowTypeValidity(k, Obj, flowType);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::UnitTableEnumeration(Obj, table);
    return Obj;
}

}  // namespace

// ---------------------------------------------------------------- FlowType

Var VarAttrs_FlowType(Kernel k, Model cm, Var& Obj) {
    FlowModeValidity(k, Obj);
    Label(Obj, "|en|FLOW-MEAS. TYPE|de|DURCHFLUSSTYP|fr|TYPE DE DÉBIT|it|TIPO PORTATA");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 3, kFlowTypeEntries);
    // Added to the front: the list reads read_FlowUnit, read_Totalizer1Unit,
    // read_Totalizer2Unit, read_DisplayMainlineFormat.
    PostWriteActions(Obj, {"read_DisplayMainlineFormat", "read_Totalizer2Unit", "read_Totalizer1Unit", "read_FlowUnit"});
    PostEditActions(Obj, {"SetTotalizerUnitsOffline"});
    return Obj;
}

Var VarValidity_FlowType(Kernel k, Model, Var& Obj) {
    FlowModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- flow unit selectors

Var VarAttrs_MassFlowUnit(Kernel k, Model cm, Var& Obj) {
    return flowUnitSelector(k, cm, Obj, 0, rules::kMassFlowUnitLabel, rules::MassFlowUnitTable);
}
Var VarValidity_MassFlowUnit(Kernel k, Model, Var& Obj) {
    FlowTypeValidity(k, Obj, 0);
    return Obj;
}

Var VarAttrs_VolumeFlowUnit(Kernel k, Model cm, Var& Obj) {
    return flowUnitSelector(k, cm, Obj, 1, rules::kVolumeFlowUnitLabel, rules::VolumeFlowUnitTable);
}
Var VarValidity_VolumeFlowUnit(Kernel k, Model, Var& Obj) {
    FlowTypeValidity(k, Obj, 1);
    return Obj;
}

Var VarAttrs_NormFlowUnit(Kernel k, Model cm, Var& Obj) {
    return flowUnitSelector(k, cm, Obj, 2, rules::kNormFlowUnitLabel, rules::NormFlowUnitTable);
}
Var VarValidity_NormFlowUnit(Kernel k, Model, Var& Obj) {
    FlowTypeValidity(k, Obj, 2);
    return Obj;
}

Var VarAttrs_StandardFlowUnit(Kernel k, Model cm, Var& Obj) {
    return flowUnitSelector(k, cm, Obj, 3, rules::kStandardFlowUnitLabel, rules::StandardFlowUnitTable);
}
Var VarValidity_StandardFlowUnit(Kernel k, Model, Var& Obj) {
    FlowTypeValidity(k, Obj, 3);
    return Obj;
}

}  // namespace items::flow
