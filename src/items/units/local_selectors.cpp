// The unit selectors whose unit list follows the configuration: the host-side
// level and tank-content units, the flow unit and the two totalizer units. Their
// entries (and, for three of them, their labels) are chosen afresh on every request.
#include "items/units/units.h"

namespace items::units {

using namespace model;
using rules::Outcome;
using rules::ValidityOutcome;

namespace {

// Wraps the shared flow-mode rule as a function of the kernel alone, the form ValidityOutcome is
// passed, so the flow unit and both totalizer units test one condition in their attribute and
// validity procedures.
Outcome flowModeValidity(const Kernel& k) { return rules::FlowModeCondition(k); }

}  // namespace

// ---------------------------------------------------------------- LevelUnitLocal

Var VarAttrs_LevelUnitLocal(Kernel k, Model cm, Var& Obj) {
    // Always valid, unlike the flow-dependent selectors below; VarValidity_LevelUnitLocal sets the
    // same value, so the two procedures agree.
    Validity(Obj, true);
    rules::LevelUnitLabelRule(k, Obj);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    rules::WriteLockRule(k, cm, Obj);
    // The enumeration head is set before the list rule, which then supplies the entries for the
    // present configuration.
    EnumHead(Obj, 1, 23);
    rules::LevelUnitListRule(k, Obj);
    return Obj;
}

// Uses neither kernel nor model, since the answer does not depend on the configuration.
Var VarValidity_LevelUnitLocal(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- TankContentUnitLocal

Var VarAttrs_TankContentUnitLocal(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    rules::TankContentUnitLabelRule(k, Obj);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    rules::WriteLockRule(k, cm, Obj);
    EnumHead(Obj, 1, 11);
    rules::TankContentUnitListRule(k, Obj);
    return Obj;
}

Var VarValidity_TankContentUnitLocal(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- FlowUnit

Var VarAttrs_FlowUnit(Kernel k, Model cm, Var& Obj) {
    // Valid only where the flow-mode rule holds; VarValidity_FlowUnit runs the same test, so both
    // procedures give one answer.
    ValidityOutcome(k, Obj, flowModeValidity);
    rules::FlowUnitLabelRule(k, Obj);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    EnumHead(Obj, 1, 35);
    rules::FlowUnitListRule(k, Obj);
    // After a write the host is asked to run read_DisplayMainlineFormat.
    PostWriteActions(Obj, {"read_DisplayMainlineFormat"});
    return Obj;
}

Var VarValidity_FlowUnit(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, flowModeValidity);
    return Obj;
}

// ---------------------------------------------------------------- Totalizer1Unit, Totalizer2Unit

Var VarAttrs_Totalizer1Unit(Kernel k, Model cm, Var& Obj) {
    ValidityOutcome(k, Obj, flowModeValidity);
    // A fixed label, where the flow unit's label comes from a rule.
    Label(Obj, "|en|TOTAL.1 ENG.UNIT|de|EINH.SUMMENZ. 1|fr|UNITÉ TOTALIS.1|it|UNITA TOTALIZ.1");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // Both totalizer units use the same enumeration head and the same list rule; neither sets a
    // post-write action.
    EnumHead(Obj, 1, 12);
    rules::TotalizerUnitListRule(k, Obj);
    return Obj;
}

Var VarValidity_Totalizer1Unit(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, flowModeValidity);
    return Obj;
}

Var VarAttrs_Totalizer2Unit(Kernel k, Model cm, Var& Obj) {
    ValidityOutcome(k, Obj, flowModeValidity);
    // The French section reads "TOTALIS2", without the point of totalizer 1.
    Label(Obj, "|en|TOTAL.2 ENG.UNIT|de|EINH.SUMMENZ. 2|fr|UNITÉ TOTALIS2|it|UNITA TOTALIZ.2");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    EnumHead(Obj, 1, 12);
    rules::TotalizerUnitListRule(k, Obj);
    return Obj;
}

Var VarValidity_Totalizer2Unit(Kernel k, Model, Var& Obj) {
    ValidityOutcome(k, Obj, flowModeValidity);
    return Obj;
}

}  // namespace items::units
