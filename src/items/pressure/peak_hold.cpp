// The peak-hold memory: the lowest and highest measured pressure and temperatures,
// the counters of excursions beyond the limits, the trend of the measured value,
// the reset selector and the two service settings that hold the peak-hold steps.
#include "items/pressure/pressure.h"

namespace items::pressure {

using namespace model;

namespace {

// The reset selector's codes: 0 resets nothing, 9 resets everything, and 1 to 8 each pick one peak
// value or one excursion counter of pressure or temperature.
constexpr model::Entry kResetEntries[] = {
    {0, "|en|None|de|Keine|fr|Sans|it|Nessun"},
    {1, "|en|Max. Pressure|de|Maximaler Druck|fr|Pression Max.|it|Max. Pressione"},
    {2, "|en|Min. Pressure|de|Minimaler Druck|fr|Pression Min.|it|Min. Press."},
    {3, "|en|Pmax history|de|Pmax Anzahl|fr|Pmax historique|it|Storia Pmax"},
    {4, "|en|Pmin history|de|Pmin Anzahl|fr|Pmin historique|it|Storia Pmin"},
    {5, "|en|Max. Temp.|de|Maximale Temp.|fr|Temp. Max.|it|Max. Temp"},
    {6, "|en|Min. Temp.|de|Minimale Temp.|fr|Temp. Min.|it|Min. Temp."},
    {7, "|en|Tmax history|de|Tmax Anzahl|fr|Tmax historique|it|Storia Tmax"},
    {8, "|en|Tmin history|de|Tmin Anzahl|fr|Tmin historique|it|Storia Tmin"},
    {9, "|en|Reset All|de|Alle|fr|Remise à zéro total|it|Reset totale"},
};

// The three codes of Tendency: 0 constant, 1 decreasing, 2 increasing.
constexpr model::Entry kTendencyEntries[] = {
    {0, "|en|Constant|de|Konstant|fr|Constant|it|Costante"},
    {1, "|en|Decreasing|de|Fallend|fr|Décroissant|it|Decresce"},
    {2, "|en|Increasing|de|Steigend|fr|Croissant|it|Aumenta"},
};

// A peak value held by the device: read only, shown with `format`; its unit comes
// from the pressure or temperature unit relation.
void peakValue(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::string_view format) {
    // Always valid, so the VarValidity_ procedures of every peak value also just set true.
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    // Read-only handling together with the DYNAMIC class, the same pair that Tendency and the
    // counters use.
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, format);
    // Callers pass '.7f' for pressures and '.1f' for temperatures, so a pressure peak shows as
    // 2.5000000 and a temperature peak as 23.4.
    EditFormat(Obj, format);
}

// A counter of excursions: read only, a two-byte unsigned number shown with five
// digits; the edit format stays the default.
void counter(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    // Always valid like the peak values; the counters share class and read-only handling with them
    // and differ only in type and format.
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // Two bytes hold 0 to 65535, and 65535 has five digits, so the width in '5u' fits any count.
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
}

// The service access that makes the step settings valid.
void serviceValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::ServiceAccessCondition)); }

// A peak-hold step: a service setting that only the service code unlocks.
void peakHoldStep(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::string_view format,
                  double minimum, int maximum, std::string_view unit) {
    // Validity is set first from the service condition, which the two step VarValidity_ procedures
    // also apply.
    serviceValidity(k, Obj);
    Label(Obj, label);
    // SERVICE joins DeviceSpecific here, whereas the peak values and counters carry DYNAMIC.
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::SERVICE});
    // Writing goes through the service write-lock rule, not the plain write-lock rule that the
    // reset selector uses.
    rules::ServiceWriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, format);
    EditFormat(Obj, format);
    // lim wraps each bound. The minimum is a double so it can be fractional, for example 0.001,
    // while the maximum is an int, for example 1 or 10.
    MinValue(Obj, lim(minimum));
    MaxValue(Obj, lim(maximum));
    // Fixes the unit to the argument: FS for the pressure step, K for the temperature step.
    ConstantUnit(Obj, unit);
}

}  // namespace

// ---------------------------------------------------------------- ResetTransmitterObservation

Var VarAttrs_ResetTransmitterObservation(Kernel k, Model cm, Var& Obj) {
    // Always valid and writable under the write lock, unlike the read-only values it chooses
    // between.
    Validity(Obj, true);
    Label(Obj, "|en|RESET PEAKHOLD|de|RESET SCHLEPPZEI|fr|RESET ENREGIST.|it|RESET PARAMETRI");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The choices come from kResetEntries; a new reset choice needs an entry there with its own
    // code.
    TypeEnum(Obj, 1, 9, kResetEntries);
    return Obj;
}

// Repeats the true validity of the attribute procedure; the Kernel and Model arguments are unused.
Var VarValidity_ResetTransmitterObservation(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1MinResetable

Var VarAttrs_Pressure1MinResetable(Kernel k, Model cm, Var& Obj) {
    // Pressure peaks use seven decimals.
    peakValue(k, cm, Obj, "|en|MIN. MEAS.PRESS.|de|MINIMALER DRUCK|fr|PRESSION  MINI|it|PRESS.  MINIMA", ".7f");
    return Obj;
}

Var VarValidity_Pressure1MinResetable(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Pressure1MaxResetable

Var VarAttrs_Pressure1MaxResetable(Kernel k, Model cm, Var& Obj) {
    peakValue(k, cm, Obj, "|en|MAX. MEAS.PRESS.|de|MAXIMALER DRUCK|fr|PRESSION  MAX|it|PRESS. MASSIMA", ".7f");
    return Obj;
}

Var VarValidity_Pressure1MaxResetable(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ResetableUnderPressure1Counter

Var VarAttrs_ResetableUnderPressure1Counter(Kernel k, Model cm, Var& Obj) {
    // There is one counter for below and one for above; both go through counter(), so they share
    // type, width and handling.
    counter(k, cm, Obj, "|en|COUNTER:P < Pmin|de|ZÄHLER  P < Pmin|fr|NOMBRE P < Pmin|it|NUMERO P < Pmin");
    return Obj;
}

Var VarValidity_ResetableUnderPressure1Counter(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ResetableOverPressure1Counter

Var VarAttrs_ResetableOverPressure1Counter(Kernel k, Model cm, Var& Obj) {
    counter(k, cm, Obj, "|en|COUNTER:P > Pmax|de|ZÄHLER P > Pmax|fr|NOMBRE P > Pmax|it|NUMERO P > Pmax");
    return Obj;
}

Var VarValidity_ResetableOverPressure1Counter(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature1MinResetable

Var VarAttrs_Temperature1MinResetable(Kernel k, Model cm, Var& Obj) {
    // Temperature peaks use one decimal, the same '.1f' as the temperature user limits.
    peakValue(k, cm, Obj, "|en|MIN. MEAS.TEMP.|de|MINIMALE TEMP.|fr|TEMP. MINI|it|TEMP. MINIMA", ".1f");
    return Obj;
}

Var VarValidity_Temperature1MinResetable(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature1MaxResetable

Var VarAttrs_Temperature1MaxResetable(Kernel k, Model cm, Var& Obj) {
    peakValue(k, cm, Obj, "|en|MAX. MEAS.TEMP.|de|MAXIMALE TEMP.|fr|TEMP. MAX|it|TEMP. MASSIMA", ".1f");
    return Obj;
}

Var VarValidity_Temperature1MaxResetable(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ResetableUnderTemperature1Counter

Var VarAttrs_ResetableUnderTemperature1Counter(Kernel k, Model cm, Var& Obj) {
    counter(k, cm, Obj, "|en|COUNTER:T < Tmin|de|ZÄHLER T < Tmin|fr|NOMBRE T < Tmin|it|NUMERO T < Tmin");
    return Obj;
}

Var VarValidity_ResetableUnderTemperature1Counter(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- ResetableOverTemperature1Counter

Var VarAttrs_ResetableOverTemperature1Counter(Kernel k, Model cm, Var& Obj) {
    counter(k, cm, Obj, "|en|COUNTER:T > Tmax|de|ZÄHLER T > Tmax|fr|NOMBRE T > Tmax|it|NUMERO T > Tmax");
    return Obj;
}

Var VarValidity_ResetableOverTemperature1Counter(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature3Min

Var VarAttrs_Temperature3Min(Kernel k, Model cm, Var& Obj) {
    // The PCB temperature peaks share peakValue and '.1f' with the process temperature peaks; only
    // the labels differ.
    peakValue(k, cm, Obj, "|en|PCB MIN. TEMP.|de|MIN. EL. TEMP|fr|Tmin ÉLECTRONIQ|it|MIN TEMP. ELET.", ".1f");
    return Obj;
}

Var VarValidity_Temperature3Min(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Temperature3Max

Var VarAttrs_Temperature3Max(Kernel k, Model cm, Var& Obj) {
    peakValue(k, cm, Obj, "|en|PCB MAX. TEMP.|de|MAX  EL. TEMP|fr|Tmax ÉLECTRONIQ|it|EL. MAX TEMP", ".1f");
    return Obj;
}

Var VarValidity_Temperature3Max(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- UnderTemperature3Counter

Var VarAttrs_UnderTemperature3Counter(Kernel k, Model cm, Var& Obj) {
    // The PCB counters take the same two-byte type and '5u' width as the process counters.
    counter(k, cm, Obj, "|en|PCB COUNT:T<Tmin|de|ZÄHL. EL. T<Tmin|fr|NBRE T<Tmin ÉL|it|NUM. T<Tmin EL");
    return Obj;
}

Var VarValidity_UnderTemperature3Counter(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- OverTemperature3Counter

Var VarAttrs_OverTemperature3Counter(Kernel k, Model cm, Var& Obj) {
    counter(k, cm, Obj, "|en|PCB COUNT:T>Tmax|de|ZÄHL. EL. T>Tmax|fr|NBRE T>Tmax ÉL|it|NUM. T>Tmax EL");
    return Obj;
}

Var VarValidity_OverTemperature3Counter(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- Tendency

Var VarAttrs_Tendency(Kernel k, Model cm, Var& Obj) {
    // Built by hand rather than with peakValue because it is an enumeration, not a float; its
    // class and read-only handling match the peak values.
    Validity(Obj, true);
    Label(Obj, "|en|MEAS. VAL. TREND|de|TENDENZ MESSWERT|fr|TENDANCE MESURE|it|TEND.VAL. DI MIS");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeEnum(Obj, 1, 2, kTendencyEntries);
    return Obj;
}

Var VarValidity_Tendency(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- PeakHoldIncrementFaktor

Var VarAttrs_PeakHoldIncrementFaktor(Kernel k, Model cm, Var& Obj) {
    // The pressure step runs from 0.001 to 1 FS and is shown with '.3f', so the smallest step
    // reads 0.001 and the largest 1.000.
    peakHoldStep(k, cm, Obj, "|en|P PEAKHOLD.STEP|de|P SCHLPZ.SCHRITT|fr|RESOL. ENREG. P.|it|CONT.PICCHI P.", ".3f", 0.001, 1, "FS");
    return Obj;
}

// Uses the same service condition as the attribute procedure; without service access the step is
// not valid.
Var VarValidity_PeakHoldIncrementFaktor(Kernel k, Model, Var& Obj) {
    serviceValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- Temperature1PeakHoldIncrementOffset

Var VarAttrs_Temperature1PeakHoldIncrementOffset(Kernel k, Model cm, Var& Obj) {
    // The temperature step runs from 0.1 to 10 K with '.1f', so the smallest step reads 0.1 and
    // the largest 10.0.
    peakHoldStep(k, cm, Obj, "|en|T PEAKHOLD.STEP|de|T SCHLPZ.SCHRITT|fr|RESOL. ENREG. T.|it|CONT.PICCHI T.", ".1f", 0.1, 10, "K");
    return Obj;
}

// Kept in step with the service condition set in the attribute procedure above.
Var VarValidity_Temperature1PeakHoldIncrementOffset(Kernel k, Model, Var& Obj) {
    serviceValidity(k, Obj);
    return Obj;
}

}  // namespace items::pressure
