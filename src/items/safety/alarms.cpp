// The alarm and diagnostic variables: the present, last and highest diagnostic
// code over the diagnostic code list, the device's alarm tables and masks, the
// reaction per code, alarm acknowledgement, the alarm history reset and the alarm
// timing.
#include "items/safety/safety.h"
#include "rules/pressure_rules.h"
#include "rules/safety_rules.h"
#include "rules/unit_tables.h"
#include "rules/write_lock.h"

namespace items::safety {

using namespace model;

namespace {

// The three code variables share everything but their label and action list.
void diagnosticCodeAttrs(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    // Every code variable is valid at all times, read-only, and flagged DYNAMIC as well as
    // DeviceSpecific. Only the label passed in differs between the three callers.
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // The byte size, the highest value and the entries of the enumeration all come from the rules
    // layer, so the three code variables always list the same codes. A change to the diagnostic
    // code list belongs there, not here.
    TypeEnum(Obj, rules::kDiagnosticCodeSize, rules::kDiagnosticCodeMax, rules::DiagnosticCodeTable);
}

// The two alarm tables: read-only texts of 16 characters.
void alarmTableAttrs(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    // Both tables are read-only DYNAMIC values. Unlike the code variables, they carry plain text
    // rather than an enumeration.
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeText(Obj, TypeCode::ASCII, 16);
}

// The two alarm times, in whole seconds from 0 up to `max`.
void alarmTimeAttrs(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, const Limit& max) {
    // Unlike the code and table helpers, this one leaves out DYNAMIC and grants write access
    // through the write-lock rule, so both times can be written while the lock rule allows it.
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeFloat(Obj);
    // The same ".0f" format for display and entry shows the time and takes it without decimals.
    // The lower limit is fixed at 0, and the upper limit comes from the caller: 100 for the delay
    // and 999.9 for the display time.
    DisplayFormat(Obj, ".0f");
    EditFormat(Obj, ".0f");
    MinValue(Obj, lim(0));
    MaxValue(Obj, max);
    ConstantUnit(Obj, "s");
}

// Acknowledgement is switched on.
bool acknowledgeOn(const Kernel& k) { return Eq("AcknowledgeAlarmMode", 1)(k); }

// Every always-valid validity procedure in this file uses this helper. It sets the flag on the
// caller's variable and returns that variable by value, as the Var return type of the procedures
// requires.
Var alwaysValid(Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace

// ---------------------------------------------------------------- diagnostic codes

Var VarAttrs_ActualAlarmInfo_io(Kernel k, Model cm, Var& Obj) {
    // Only the label tells the present code apart from the other two, since type, classes and
    // read-only handling come from the shared helper.
    diagnosticCodeAttrs(k, cm, Obj, "|en|ALARM STATUS|de|DIAGNOSE CODE|fr|DÉFAUT ACTUEL|it|ALLARME ATTUALE");
    return Obj;
}
Var VarValidity_ActualAlarmInfo_io(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_LastAlarmInfo(Kernel k, Model cm, Var& Obj) {
    diagnosticCodeAttrs(k, cm, Obj, "|en|LAST DIAG. CODE|de|LETZTE DIAG.CODE|fr|DERNIER DÉFAUT|it|ULTIMO COD.ALL.");
    return Obj;
}
Var VarValidity_LastAlarmInfo(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_ActualHighestAlarm(Kernel k, Model cm, Var& Obj) {
    diagnosticCodeAttrs(k, cm, Obj, "|en|ACTUAL ERROR|de|AKTUELLER FEHLER|fr|CODE DIAGNOSTIC|it|ERRORE ATTUALE");
    // Of the three code variables, only the highest alarm adds a post-read action.
    // GlobalBehavior_Reseting runs after each read of this value.
    PostReadActions(Obj, {"GlobalBehavior_Reseting"});
    return Obj;
}
Var VarValidity_ActualHighestAlarm(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

// ---------------------------------------------------------------- device alarm values

Var VarAttrs_AllActiveAlarms(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|ALL MESSAGES|de|ALLE MELDUNGEN|fr|TOUS LES MESSAGE|it|TUTTI I MESSAGGI");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // The value is two bytes unsigned, with limits 0 to 65535, which is the whole two-byte range.
    // "5u" leaves room for the five digits of 65535.
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(65535));
    return Obj;
}
Var VarValidity_AllActiveAlarms(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_ReactionOnAlarmMask(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|ALARM MASK|de|MELDUNGS MASKE|fr|ALARM MASK|it|ALARM MASK");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // This has the same two-byte type and format as AllActiveAlarms, but no MinValue or MaxValue
    // is set here.
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
    return Obj;
}
Var VarValidity_ReactionOnAlarmMask(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_AlarmTable(Kernel k, Model cm, Var& Obj) {
    alarmTableAttrs(k, cm, Obj, "|en|STATUS HISTORY|de|ZUSTANDSHISTORIE|fr|HISTORIQUE CODE|it|CODICE STORICO");
    return Obj;
}
Var VarValidity_AlarmTable(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_AlarmHistoryTable(Kernel k, Model cm, Var& Obj) {
    alarmTableAttrs(k, cm, Obj, "|en|ALARM HISTORY|de|ALARM HISTORY|fr|HISTORIQ.ALARME|it|ALLARME STORICO");
    return Obj;
}
Var VarValidity_AlarmHistoryTable(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

// ---------------------------------------------------------------- reaction per code

// The code number whose reaction is shown; writable whatever the lock state.
Var VarAttrs_ReactionOnAlarmNr(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|ERROR No.|de|MELDUNGSNR.|fr|DÉFAUT N° :|it|N. ALLARME");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    // Handling is plain read-write rather than the write-lock rule, which is how the number stays
    // editable in any lock state.
    HandlingReadWrite(k, cm, Obj);
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
    // After each write of a code number, the action read_ChooseErrorOrWarning runs, before the
    // reaction for that number is edited.
    PostWriteActions(Obj, {"read_ChooseErrorOrWarning"});
    return Obj;
}
Var VarValidity_ReactionOnAlarmNr(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_ChooseErrorOrWarning(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|SELECT ALARMTYPE|de|AUSWAHL ALARME|fr|CHOIX TYP.DÉFAUT|it|SEL.TIPO ALLARME");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    // The reaction follows the write-lock rule, unlike the code number that selects it.
    rules::WriteLockRule(k, cm, Obj);
    // This is one byte with highest value 1, where 0 is Alarm and 1 is Warning. Throughout this
    // area the second TypeEnum argument is the top value of the table, e.g. 2 for three entries
    // numbered 0 to 2.
    TypeEnum(Obj, 1, 1,
             {{0, "|en|Alarm|de|Alarm|fr|Alarme|it|Allarme"},
              {1, "|en|Warning|de|Warnung|fr|Avertissement|it|Warning"}});
    return Obj;
}
Var VarValidity_ChooseErrorOrWarning(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

// ---------------------------------------------------------------- acknowledgement

Var VarAttrs_AcknowledgeAlarmMode(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|ACK. ALARM MODE|de|MODUS ALARMQUIT.|fr|ACQUI.MODE ALARM|it|MODO RIC. ALLARM");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // This value is what acknowledgeOn compares with 1, so setting it to 1 makes AcknowledgeAlarm
    // valid.
    TypeEnum(Obj, 1, 1, rules::OffOnTable);
    return Obj;
}
Var VarValidity_AcknowledgeAlarmMode(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_AcknowledgeAlarm(Kernel k, Model cm, Var& Obj) {
    // The variable is valid only while AcknowledgeAlarmMode equals 1. The validity procedure below
    // repeats the same condition, and both must change together, or the attribute and validity
    // passes would disagree.
    ValidityIf(k, Obj, Cond(acknowledgeOn));
    Label(Obj, "|en|ACK. ALARM|de|ALARM QUITTIEREN|fr|ACQUITEM. ALARME|it|RICONOSC.ALLARME");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The value type and its entries come from the shared confirmation enumeration in the rules
    // layer, the same one ResetAlarmHistory uses.
    rules::ConfirmTableEnumeration(Obj);
    return Obj;
}
Var VarValidity_AcknowledgeAlarm(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(acknowledgeOn));
    return Obj;
}

Var VarAttrs_ResetAlarmHistory(Kernel k, Model cm, Var& Obj) {
    // Unlike AcknowledgeAlarm, this reset is valid whatever AcknowledgeAlarmMode holds. It shares
    // the confirmation enumeration and the write-lock rule.
    Validity(Obj, true);
    Label(Obj, "|en|RESET ALL ALARMS|de|RESET MELDUNGEN|fr|RESET DÉFAUTS|it|RESET ALLARME");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::ConfirmTableEnumeration(Obj);
    return Obj;
}
Var VarValidity_ResetAlarmHistory(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

// ---------------------------------------------------------------- alarm timing

Var VarAttrs_AlarmSetupTime(Kernel k, Model cm, Var& Obj) {
    // The delay runs from 0 to 100 s.
    alarmTimeAttrs(k, cm, Obj, "|en|ALARM DELAY|de|ALARMVERZÖGERUNG|fr|DÉFAUT DIFFÉRÉ|it|ALLARME RITARD.", lim(100));
    return Obj;
}
Var VarValidity_AlarmSetupTime(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

Var VarAttrs_AlarmHoldTime(Kernel k, Model cm, Var& Obj) {
    // The display time runs from 0 to 999.9 s. It is the only limit in this file that is not a
    // whole number.
    alarmTimeAttrs(k, cm, Obj, "|en|ALARM DISPL.TIME|de|ALARMHALTEZEIT|fr|TPS INFLU.ALARME|it|TEMPO RIT. ALL.",
                   lim(999.9));
    return Obj;
}
Var VarValidity_AlarmHoldTime(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

}  // namespace items::safety
