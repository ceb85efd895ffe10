// The reset-code variables: the device's reset input and the host-side entry
// field whose post-edit action checks a code and writes it to the device. Both can
// be written only while the device is in one of its unlocked locking states.
#include "items/safety/safety.h"
#include "rules/safety_rules.h"

namespace items::safety {

using namespace model;

namespace {

void resetCodeAttrs(const Kernel& k, const Model& cm, Var& Obj, std::int32_t variableClass) {
    Validity(Obj, true);
    Label(Obj, "|en|ENTER RESET CODE|de|RÜCKSETZEN|fr|CODE RESET|it|CODICE RESET");
    Classes(k, cm, Obj, {variableClass});
    rules::ResetCodeWriteLockRule(k, cm, Obj);
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
}

}  // namespace

Var VarAttrs_ResetInputValue(Kernel k, Model cm, Var& Obj) {
    resetCodeAttrs(k, cm, Obj, VariableClass::DeviceSpecific);
    PostEditActions(Obj, {"GlobalBehavior_InvokeRefreshAfterReset"});
    return Obj;
}
Var VarValidity_ResetInputValue(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_ResetInputValue_LOCAL(Kernel k, Model cm, Var& Obj) {
    resetCodeAttrs(k, cm, Obj, VariableClass::LOCAL);
    PostEditActions(Obj, {"write_ResetInputValue"});
    return Obj;
}
Var VarValidity_ResetInputValue_LOCAL(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace items::safety
