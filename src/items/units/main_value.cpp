// The main value of the local display and the host-side list of the units it can
// take in the present configuration.
#include "items/units/units.h"

namespace items::units {

using namespace model;

// ---------------------------------------------------------------- MeasuredValue

Var VarAttrs_MeasuredValue(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|MEASURED VALUE|de|MESSWERT|fr|VALEUR MESURÉE|it|VALORE DI MISURA");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    rules::MainlineDisplayFormat(k, Obj);
    EditFormat(Obj, ".7f");
    rules::MainValueUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_MeasuredValue(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- MeasuredValueUnitLocal

// The validity is never set: the variable keeps the one its host object holds.
Var VarAttrs_MeasuredValueUnitLocal(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "|en|UNIT");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    HandlingRead(k, cm, Obj);
    EnumHead(Obj, 1, 35);
    rules::MainValueUnitListRule(k, Obj);
    return Obj;
}

Var VarValidity_MeasuredValueUnitLocal(Kernel, Model, Var& Obj) { return Obj; }

}  // namespace items::units
