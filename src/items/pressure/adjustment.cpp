// Sensor trim points, position adjustment, the user's alarm limits, the process
// connection's pressure limit and the pressure simulation value. None of the
// numeric values sets a unit: the pressure and temperature unit relations give it.
#include "items/pressure/pressure.h"

namespace items::pressure {

using namespace model;

namespace {

// A floating-point value with one format for display and edit.
void floatType(Var& Obj, std::string_view format) {
    // The type is set before the formats, and both formats take the same string, so callers choose
    // the digits in one place.
    TypeFloat(Obj);
    DisplayFormat(Obj, format);
    // With '.7f' a value is shown and typed with seven decimals, for example 1.2500000; with '.1f'
    // it has one, for example 25.0.
    EditFormat(Obj, format);
}

// ---------------------------------------------------------------- sensor trim

// The trim points exist for service only: the service code in SWLock or the
// print activation.
void serviceValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::ServiceAccessCondition)); }

// The reference pressure written at a trim point: writable under the write lock.
void trimWritten(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    // The matching VarValidity_ procedures apply this same condition, so the attribute path and
    // the validity path agree; change them together.
    serviceValidity(k, Obj);
    Label(Obj, label);
    // ProcessValue is the only class here, whereas the measured points get DeviceSpecific and
    // DYNAMIC.
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    // Handling comes from the write-lock rule, so the written reference changes only as that rule
    // allows; the measured counterpart is read only instead.
    rules::WriteLockRule(k, cm, Obj);
    floatType(Obj, ".7f");
}

// What the sensor measured at a trim point: read only.
void trimMeasured(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    serviceValidity(k, Obj);
    Label(Obj, label);
    // This point has two classes against one for the written point, and with HandlingRead below a
    // measured trim value has no write path.
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // It uses the same '.7f' as trimWritten, so the written and measured values of one trim point
    // show with equal digits.
    floatType(Obj, ".7f");
}

// ---------------------------------------------------------------- writable values

// A writable value under the write lock, after its validity group.
void writableValue(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::int32_t deviceClass,
                   std::string_view format) {
    // Sets no validity of its own: every caller sets validity first, with either Validity(Obj,
    // true) or a ValidityIf condition, and only then calls this.
    Label(Obj, label);
    // There is a single class, chosen by the caller: ProcessValue for the pressure and temperature
    // values here, DeviceSpecific for the process connection's limit.
    Classes(k, cm, Obj, {deviceClass});
    rules::WriteLockRule(k, cm, Obj);
    floatType(Obj, format);
}

}  // namespace

// ---------------------------------------------------------------- Pressure1LowerCalWritten

Var VarAttrs_Pressure1LowerCalWritten(Kernel k, Model cm, Var& Obj) {
    trimWritten(k, cm, Obj, "|en|LOW SENSOR TRIM|de|LOW SENSOR TRIM|fr|ÉTALONN.CELL.0%|it|AGGIU. 0% CELLA");
    return Obj;
}

// Repeats only the validity part of the attribute procedure above; the Model argument is not used.
Var VarValidity_Pressure1LowerCalWritten(Kernel k, Model, Var& Obj) {
    serviceValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1UpperCalWritten

Var VarAttrs_Pressure1UpperCalWritten(Kernel k, Model cm, Var& Obj) {
    trimWritten(k, cm, Obj, "|en|HIGH SENSOR TRIM|de|HIGH SENSOR TRIM|fr|ÉTALON.CELL.100%|it|AGGIU.100% CELLA");
    return Obj;
}

Var VarValidity_Pressure1UpperCalWritten(Kernel k, Model, Var& Obj) {
    serviceValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1LowerCalMeasured

Var VarAttrs_Pressure1LowerCalMeasured(Kernel k, Model cm, Var& Obj) {
    trimMeasured(k, cm, Obj, "|en|LO TRIM MEASURED|de|LO TRIM MESSWERT|fr|MESURE CAL.BASSE|it|AGGIU. VALORE 0%");
    return Obj;
}

// Uses the same service condition as the written points; all four trim variables get it through
// serviceValidity.
Var VarValidity_Pressure1LowerCalMeasured(Kernel k, Model, Var& Obj) {
    serviceValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1UpperCalMeasured

Var VarAttrs_Pressure1UpperCalMeasured(Kernel k, Model cm, Var& Obj) {
    trimMeasured(k, cm, Obj, "|en|HI TRIM MEASURED|de|HI TRIM MESSWERT|fr|MESURE CAL.HAUTE|it|AGGI.VALORE 100%");
    return Obj;
}

Var VarValidity_Pressure1UpperCalMeasured(Kernel k, Model, Var& Obj) {
    serviceValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1InstallOffset

Var VarAttrs_Pressure1InstallOffset(Kernel k, Model cm, Var& Obj) {
    // Always valid; writableValue adds no validity on top of this.
    Validity(Obj, true);
    // A process value with seven decimals like the trim points, but valid without service access.
    writableValue(k, cm, Obj, "|en|CALIB. OFFSET|de|LAGEOFFSET|fr|OFFSET POSITION|it|POSICIÓN OFFSET", VariableClass::ProcessValue, ".7f");
    return Obj;
}

Var VarValidity_Pressure1InstallOffset(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1AcceptInstallOffset

Var VarAttrs_Pressure1AcceptInstallOffset(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    writableValue(k, cm, Obj, "|en|POS. INPUT VALUE|de|LAGESOLLWERT|fr|VALEUR POSIT. 0|it|VALORE PER POSIZ", VariableClass::ProcessValue, ".7f");
    return Obj;
}

Var VarValidity_Pressure1AcceptInstallOffset(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1AcceptZeroInstallOffset

Var VarAttrs_Pressure1AcceptZeroInstallOffset(Kernel k, Model cm, Var& Obj) {
    // Not built with writableValue: this variable takes its type from the confirm-table
    // enumeration instead of floatType, so it has no display or edit format.
    Validity(Obj, true);
    Label(Obj, "|en|POS.ZERO ADJUST|de|LAGEKORREKTUR|fr|CORRECT.POSITION|it|IMP.ZERO POSIZ.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // Runs after the write-lock rule, in the same place the other writable variables call
    // floatType, and sets the enumeration type instead.
    rules::ConfirmTableEnumeration(Obj);
    return Obj;
}

Var VarValidity_Pressure1AcceptZeroInstallOffset(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1UserLowLimit

Var VarAttrs_Pressure1UserLowLimit(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    // Pressure limits keep '.7f', the same precision as the trim values.
    writableValue(k, cm, Obj, "|en|PminALARM WINDOW|de|Pmin PROZESS|fr|PRESSION mini|it|PROCESSO Pmin", VariableClass::ProcessValue, ".7f");
    return Obj;
}

Var VarValidity_Pressure1UserLowLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1UserHighLimit

Var VarAttrs_Pressure1UserHighLimit(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    writableValue(k, cm, Obj, "|en|PmaxALARM WINDOW|de|Pmax PROZESS|fr|PRESSION maxi|it|PROCESSO Pmax", VariableClass::ProcessValue, ".7f");
    return Obj;
}

Var VarValidity_Pressure1UserHighLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature1UserLowLimit

Var VarAttrs_Temperature1UserLowLimit(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    // Temperature limits use '.1f', so a limit of 85 shows as 85.0.
    writableValue(k, cm, Obj, "|en|TminALARM WINDOW|de|Tmin PROZESS|fr|TEMPERATURE mini|it|PROCESSO Tmin", VariableClass::ProcessValue, ".1f");
    return Obj;
}

Var VarValidity_Temperature1UserLowLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature1UserHighLimit

Var VarAttrs_Temperature1UserHighLimit(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    writableValue(k, cm, Obj, "|en|TmaxALARM WINDOW|de|Tmax PROZESS|fr|TEMPERATURE maxi|it|PROCESSO Tmax", VariableClass::ProcessValue, ".1f");
    return Obj;
}

Var VarValidity_Temperature1UserHighLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ProcessConnectionPressureHighLimit

Var VarAttrs_ProcessConnectionPressureHighLimit(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    // This one is DeviceSpecific rather than ProcessValue and uses '.6f', one decimal fewer than
    // the pressure user limits.
    writableValue(k, cm, Obj, "|en|Pmax PROC. CONN.|de|Pmax ANSCHLUSS|fr|Pmax RACCORD|it|Pmax ATTACCO", VariableClass::DeviceSpecific, ".6f");
    return Obj;
}

Var VarValidity_ProcessConnectionPressureHighLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1SimulationValue

Var VarAttrs_Pressure1SimulationValue(Kernel k, Model cm, Var& Obj) {
    // Valid while the device simulates a pressure.
    ValidityIf(k, Obj, Eq("SimulationMode", 1));
    // Runs after the condition, so validity stays with the condition: with SimulationMode 1 the
    // value is valid, with 0 or 2 it is not.
    writableValue(k, cm, Obj, "|en|SIM. PRESSURE|de|SIM. DRUCKWERT|fr|SIMUL. PRESSION|it|VAL. SIMUL. MIS.", VariableClass::ProcessValue, ".7f");
    return Obj;
}

// Must match the condition in the attribute procedure; only SimulationMode equal to 1 makes the
// value valid.
Var VarValidity_Pressure1SimulationValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Eq("SimulationMode", 1));
    return Obj;
}

}  // namespace items::pressure
