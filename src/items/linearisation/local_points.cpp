// The host's copy of the device's linearisation table: 32 X and 32 Y points, the
// parameter index through which the table transfer addresses one point, and the
// counter the editing methods step after every change. None of them reads another
// variable; their attributes are constants.
#include <string>

#include "items/linearisation/linearisation.h"

namespace items::linearisation {

using namespace model;

namespace {

std::string pointLabel(std::string_view column, std::size_t point) {
    return std::string(column) + " " + std::to_string(point);
}

}  // namespace

// ---------------------------------------------------------------- X and Y points

Var XPointAttrs(Kernel k, Model cm, Var& Obj, std::size_t point) {
    Validity(Obj, true);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    Label(Obj, pointLabel("X-Value", point));
    TypeFloat(Obj);
    DisplayFormat(Obj, "8.3f");
    EditFormat(Obj, "8.3f");
    MaxValue(Obj, lim(100000));
    MinValue(Obj, lim(-100000));
    return Obj;
}

Var YPointAttrs(Kernel k, Model cm, Var& Obj, std::size_t point) {
    Validity(Obj, true);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    Label(Obj, pointLabel("Y-Value", point));
    TypeFloat(Obj);
    MaxValue(Obj, lim(999999));
    MinValue(Obj, lim(-999999));
    return Obj;
}

Var PointValidity(Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Lin2index

// The parameter index of the point being transferred: 10020 + k for point k.
Var VarAttrs_Lin2index(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "VARIABLE_ARRAY_INDEX");
    TypeInteger(Obj, 2);
    MinValue(Obj, lim(10020));
    MaxValue(Obj, lim(10051));
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}

// Its validity is the host's default.
Var VarValidity_Lin2index(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- parLocalTableModified

Var VarAttrs_parLocalTableModified(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "Trigger table modified");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    HandlingReadWrite(k, cm, Obj);
    TypeInteger(Obj, 2);
    return Obj;
}

Var VarValidity_parLocalTableModified(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace items::linearisation
