// Simulation: the simulation mode, whose choices follow the measuring
// configuration, and the general, current and alarm simulation values.
#include "items/safety/safety.h"
#include "rules/unit_rules.h"
#include "rules/write_lock.h"

namespace items::safety {

using namespace model;

namespace {

// One constant serves both level branches below, so they add an identical entry with value 3.
constexpr Entry kLevelEntry = {3, "|en|Level|de|Füllstand|fr|Niveau|it|Livello"};

// Level mode in the standard configuration (ConfigurationType read only in level
// mode), with one of two level types (both read).
bool levelStandardWithType(const Kernel& k, int type1, int type2) {
    // The standard-condition test comes first, so LevelType is read only when it holds.
    if (!rules::LevelStandardCondition(k)) return false;
    return Or(Eq("LevelType", type1), Eq("LevelType", type2))(k);
}

// The choices of the present configuration. Every condition is evaluated, each
// reading its variables anew; the two conditions of the level entry exclude each
// other.
void simulationModeEntries(const Kernel& k, Var& Obj) {
    // Entries are appended in this order; for example OperatingMode 2, with the level tests false,
    // gives values 0, 1, 2, 5, 6.
    AddEntries(Obj, {{0, "|en|None|de|Keine|fr|Sans|it|Nessun"}, {1, "|en|Pressure|de|Druck|fr|Pression|it|Pressione"}});
    if (Eq("OperatingMode", 2)(k)) AddEntries(Obj, {{2, "|en|Flow|de|Durchfluss|fr|Débit|it|Portata"}});
    if (Eq("OperatingMode", 1)(k) && Or(Eq("ConfigurationType", 1), Eq("ConfigurationType", 2))(k))
        AddEntries(Obj, {kLevelEntry});
    if (levelStandardWithType(k, 0, 2)) AddEntries(Obj, {kLevelEntry});
    // LevelType 2 passes both this test and the one above, so it offers Level and Tank content;
    // type 0 gives only Level, type 1 only Tank content.
    if (levelStandardWithType(k, 1, 2))
        AddEntries(Obj, {{4, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio"}});
    AddEntries(Obj, {{5, "|en|Current|de|Strom|fr|Courant|it|Corrente"},
                     {6, "|en|Alarm/Warning|de|Alarm/Warnung|fr|Alarme/Avertiss.|it|Alarme/Warning"}});
}

// Values 5 and 6 are the Current and Alarm/Warning choices of the mode, so each simulation value
// below is valid only while its mode is selected.
bool currentSimulated(const Kernel& k) { return Eq("SimulationMode", 5)(k); }
bool alarmSimulated(const Kernel& k) { return Eq("SimulationMode", 6)(k); }

}  // namespace

Var VarAttrs_SimulationMode(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|SIMULATION MODE|de|SIMULATION|fr|MODE SIMULATION|it|MODO SIMULAZIONE");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    EnumHead(Obj, 1, 18);
    // The choices are computed when the attributes are built, from the configuration read at that
    // moment.
    simulationModeEntries(k, Obj);
    return Obj;
}
Var VarValidity_SimulationMode(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_SimulationValue(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|SIMULATED VALUE|de|WERT SIMULATION|fr|VALEUR SIMULAT.|it|VALOR DI SIMUL.");
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    rules::WriteLockRule(k, cm, Obj);
    // A float shown and edited with seven decimals; unlike the two values below, it has no range
    // and no unit.
    TypeFloat(Obj);
    DisplayFormat(Obj, ".7f");
    EditFormat(Obj, ".7f");
    return Obj;
}
Var VarValidity_SimulationValue(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_CurrentSimulationValue(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(currentSimulated));
    Label(Obj, "|en|SIM. CURRENT|de|SIM. STROMWERT|fr|SIMUL. COURANT|it|VAL. DI SIM CORR");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".3f");
    EditFormat(Obj, ".3f");
    // The current is limited to 3.6 through 24 mA, so 2.0 or 25 lies outside the range.
    MinValue(Obj, lim(3.6));
    MaxValue(Obj, lim(24));
    ConstantUnit(Obj, "mA");
    return Obj;
}
Var VarValidity_CurrentSimulationValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(currentSimulated));
    return Obj;
}

Var VarAttrs_AlarmSimulationValue(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(alarmSimulated));
    Label(Obj, "|en|SIM. ERROR NO.|de|SIM. FEHLERNR.|fr|SIMUL. ERREUR|it|VAL. SIM. ERR.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
    MinValue(Obj, lim(0));
    // Two bytes could hold 65535, but error numbers stop at 999.
    MaxValue(Obj, lim(999));
    return Obj;
}
Var VarValidity_AlarmSimulationValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(alarmSimulated));
    return Obj;
}

}  // namespace items::safety
