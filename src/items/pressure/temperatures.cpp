// The measured temperatures, the sensor's pressure and temperature limits, the
// allowed range of the electronics temperature and the range and precision values
// of the measurement. All are read-only values of the device, always valid; they
// read no other variable.
#include "items/pressure/pressure.h"

namespace items::pressure {

using namespace model;

namespace {

// A read-only value of the device with one format for display and edit.
void readOnlyValue(const Kernel& k, const Model& cm, Var& Obj, std::string_view label,
                   std::initializer_list<std::int32_t> classes, std::string_view format) {
    // Every variable built here has its validity fixed to true. The VarValidity functions in this
    // file also set true, so the two always agree.
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, classes);
    // Read-only handling; none of these variables has a write lock rule.
    HandlingRead(k, cm, Obj);
    // Every value is a float and uses the same format string for display and edit, so an edited
    // value keeps the precision it was shown with.
    TypeFloat(Obj);
    DisplayFormat(Obj, format);
    EditFormat(Obj, format);
}

// A measured temperature.
void measuredTemperature(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    // Measured temperatures are the only variables here with the DYNAMIC class, and they always
    // show one decimal, for example 23.46 appears as 23.5.
    readOnlyValue(k, cm, Obj, label, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC}, ".1f");
}

// A limit, range or precision value.
void limitValue(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::string_view format) {
    // Limits and ranges have DeviceSpecific as their only class. The caller picks the format:
    // '.1f' for temperatures and '.7f' for pressures.
    readOnlyValue(k, cm, Obj, label, {VariableClass::DeviceSpecific}, format);
}

// Shared by MeasuredTemperature1 and MeasuredTemperature1_DIGITAL_VALUE, so both show the same
// label.
constexpr std::string_view kSensorTemperatureLabel = "|en|SENSOR TEMP.|de|TEMP. SENSOR|fr|TEMP. CELLULE|it|SENS. DI TEMP.";

}  // namespace

// ---------------------------------------------------------------- MeasuredTemperature1

Var VarAttrs_MeasuredTemperature1(Kernel k, Model cm, Var& Obj) {
    // Same attributes as MeasuredTemperature1_DIGITAL_VALUE; the two differ only in their entry
    // names.
    measuredTemperature(k, cm, Obj, kSensorTemperatureLabel);
    return Obj;
}

Var VarValidity_MeasuredTemperature1(Kernel, Model, Var& Obj) {
    // Always valid, matching the validity that readOnlyValue sets.
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- MeasuredTemperature1_DIGITAL_VALUE

Var VarAttrs_MeasuredTemperature1_DIGITAL_VALUE(Kernel k, Model cm, Var& Obj) {
    measuredTemperature(k, cm, Obj, kSensorTemperatureLabel);
    return Obj;
}

Var VarValidity_MeasuredTemperature1_DIGITAL_VALUE(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- MeasuredTemperature3

Var VarAttrs_MeasuredTemperature3(Kernel k, Model cm, Var& Obj) {
    // Its label names the electronics' board temperature; the low and high limits with the same 3
    // in their names carry electronics labels too.
    measuredTemperature(k, cm, Obj, "|en|PCB TEMPERATURE|de|TEMP. ELEKTRONIK|fr|TEMP.ÉLECTRONIQ.|it|TEMP. ELETTRON.");
    return Obj;
}

Var VarValidity_MeasuredTemperature3(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- MeasuredTemperature2

Var VarAttrs_MeasuredTemperature2(Kernel k, Model cm, Var& Obj) {
    // Same one-decimal format and classes as the other measured temperatures; only its label
    // differs.
    measuredTemperature(k, cm, Obj, "|en|MEAS. TEMP2|de|MESSWERT TEMP.2|fr|MEAS. TEMP2|it|MEAS. TEMP2");
    return Obj;
}

Var VarValidity_MeasuredTemperature2(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature3LowLimit

Var VarAttrs_Temperature3LowLimit(Kernel k, Model cm, Var& Obj) {
    // One decimal, the same as the measured temperatures, so this limit shows at the precision of
    // the value it bounds.
    limitValue(k, cm, Obj, "|en|Allowed Min.TEMP|de|Tmin ELEKTRONIK|fr|Tmin ÉLECTRONIQ.|it|Tmin ELETTRON.", ".1f");
    return Obj;
}

Var VarValidity_Temperature3LowLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature3HighLimit

Var VarAttrs_Temperature3HighLimit(Kernel k, Model cm, Var& Obj) {
    // Paired with Temperature3LowLimit and built the same way, with one decimal.
    limitValue(k, cm, Obj, "|en|Allowed Max.TEMP|de|Tmax ELEKTRONIK|fr|Tmax ÉLECTRONIQ.|it|Tmax ELETTRON.", ".1f");
    return Obj;
}

Var VarValidity_Temperature3HighLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- SensorMinAbsoluteLimit

Var VarAttrs_SensorMinAbsoluteLimit(Kernel k, Model cm, Var& Obj) {
    // Seven decimals, as for every pressure limit: a value of 0.0012345 stays 0.0012345, whereas
    // '.1f' would show 0.0.
    limitValue(k, cm, Obj, "|en|Pmin SENS.DAMAGE|de|Pmin SENSOR, abs|fr|Pmin abs CELLULE|it|SENSORE Pmin", ".7f");
    return Obj;
}

Var VarValidity_SensorMinAbsoluteLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- SensorMaxAbsoluteLimit

Var VarAttrs_SensorMaxAbsoluteLimit(Kernel k, Model cm, Var& Obj) {
    // Same seven-decimal format as SensorMinAbsoluteLimit, so the two bounds show at equal
    // precision.
    limitValue(k, cm, Obj, "|en|Pmax SENS.DAMAGE|de|Pmax SENSOR, abs|fr|Pmax abs CELLULE|it|SENSORE Pmax", ".7f");
    return Obj;
}

Var VarValidity_SensorMaxAbsoluteLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1SensorLowLimit

Var VarAttrs_Pressure1SensorLowLimit(Kernel k, Model cm, Var& Obj) {
    // The sensor's lower pressure limit, shown with '.7f' like the damage limits.
    limitValue(k, cm, Obj, "|en|PRESS.SENS LOLIM|de|LRL SENSOR|fr|LIMITE INF.CELLU|it|LIM.INF.SENS.P.", ".7f");
    return Obj;
}

Var VarValidity_Pressure1SensorLowLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1SensorHighLimit

Var VarAttrs_Pressure1SensorHighLimit(Kernel k, Model cm, Var& Obj) {
    // The upper counterpart of Pressure1SensorLowLimit, also with seven decimals.
    limitValue(k, cm, Obj, "|en|PRESS.SENS HILIM|de|URL SENSOR|fr|LIMITE SUP.CELLU|it|LIM.SUP.SENS.P.", ".7f");
    return Obj;
}

Var VarValidity_Pressure1SensorHighLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature1SensorLowLimit

Var VarAttrs_Temperature1SensorLowLimit(Kernel k, Model cm, Var& Obj) {
    // A temperature limit, so one decimal.
    limitValue(k, cm, Obj, "|en|Tmin SENSOR|de|Tmin SENSOR|fr|Tmin CELLULE|it|SENSORE Tmin", ".1f");
    return Obj;
}

Var VarValidity_Temperature1SensorLowLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature1SensorHighLimit

Var VarAttrs_Temperature1SensorHighLimit(Kernel k, Model cm, Var& Obj) {
    // Paired with Temperature1SensorLowLimit and built the same way.
    limitValue(k, cm, Obj, "|en|Tmax SENSOR|de|Tmax SENSOR|fr|Tmax CELLULE|it|SENSORE Tmax", ".1f");
    return Obj;
}

Var VarValidity_Temperature1SensorHighLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1AbsoluteRange

Var VarAttrs_Pressure1AbsoluteRange(Kernel k, Model cm, Var& Obj) {
    // A pressure range, so it uses '.7f' like the pressure limits.
    limitValue(k, cm, Obj, "|en|PRESSURE ABS RNG|de|DRUCK Ab BEREICH|fr|PRESSION ABS RNG|it|PRESSURE ABS RNG", ".7f");
    return Obj;
}

Var VarValidity_Pressure1AbsoluteRange(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- TemperatureAbsoluteRange

Var VarAttrs_TemperatureAbsoluteRange(Kernel k, Model cm, Var& Obj) {
    // A temperature range, so it uses one decimal.
    limitValue(k, cm, Obj, "|en|TEMP Abs RANGE|de|TEMP Abs BEREICH|fr|TEMP Abs RANGE|it|TEMP Abs RANGE", ".1f");
    return Obj;
}

Var VarValidity_TemperatureAbsoluteRange(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature3AbsoluteRange

Var VarAttrs_Temperature3AbsoluteRange(Kernel k, Model cm, Var& Obj) {
    // Its German label matches that of a label elsewhere in this file only in part; only the text
    // differs from TemperatureAbsoluteRange.
    limitValue(k, cm, Obj, "|en|TEMP 3 AB. RANGE|de|TEMP Abs.BEREICH|fr|TEMP 3 AB. RANGE|it|TEMP 3 AB. RANGE", ".1f");
    return Obj;
}

Var VarValidity_Temperature3AbsoluteRange(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature2SensorLowLimit

Var VarAttrs_Temperature2SensorLowLimit(Kernel k, Model cm, Var& Obj) {
    // Only the German label has text; every other language shows '-'.
    // VarAttrs_Temperature2SensorHighLimit uses the same label string.
    limitValue(k, cm, Obj, "|en|-|de|TEMP 2 SENSOR|fr|-|it|-", ".1f");
    return Obj;
}

Var VarValidity_Temperature2SensorLowLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature1Precision

Var VarAttrs_Temperature1Precision(Kernel k, Model cm, Var& Obj) {
    // The label is '-' in every language, so no language shows a name for this value.
    limitValue(k, cm, Obj, "|en|-|de|-|fr|-|it|-", ".1f");
    return Obj;
}

Var VarValidity_Temperature1Precision(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature2SensorHighLimit

Var VarAttrs_Temperature2SensorHighLimit(Kernel k, Model cm, Var& Obj) {
    // Same label as Temperature2SensorLowLimit, so the two cannot be told apart by label alone.
    limitValue(k, cm, Obj, "|en|-|de|TEMP 2 SENSOR|fr|-|it|-", ".1f");
    return Obj;
}

Var VarValidity_Temperature2SensorHighLimit(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature3Precision

Var VarAttrs_Temperature3Precision(Kernel k, Model cm, Var& Obj) {
    // Only the German label has text; the other languages show '-'.
    limitValue(k, cm, Obj, "|en|-|de|TRANS.ELEK.TEMP.|fr|-|it|-", ".1f");
    return Obj;
}

Var VarValidity_Temperature3Precision(Kernel, Model, Var& Obj) {
    // Always valid, like every variable in this file.
    Validity(Obj, true);
    return Obj;
}

}  // namespace items::pressure
