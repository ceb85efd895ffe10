// The current output characteristic of each measuring task, the inversion of the
// pressure input, and the two device variables that activate and edit the
// linearisation table.
#include "items/output/output.h"
#include "rules/level_rules.h"
#include "rules/linearisation_rules.h"
#include "rules/pressure_rules.h"
#include "rules/safety_rules.h"
#include "rules/unit_rules.h"

namespace items::output {

using namespace model;

namespace {

// Shared by the pressure and the flow characteristic.
constexpr std::string_view kLabel_CurrCharact =
    "|en|CURR. CHARACT.|de|KENNLINIE STROM|fr|CARACT.SORTIE Ma|it|CARATT. CORRENTE";

// The steps the table editor sends to the device.
constexpr Entry kTableEditorSteps[] = {
    {0, "|en|Next Point|de|Nächster Punkt|fr|Point suivant|it|Linea successiva"},
    {1, "|en|Last Input Point|de|Vorheriger Punkt|fr|Dernière entrée|it|Ultimo val.imputato"},
    {2, "|en|Accept input table|de|Tabelle übernehmen|fr|Valider entrée|it|Accetta tabell.dati"},
    {3, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
    {4, "|en|Insert Point|de|Punkt einfügen|fr|Insérer Point|it|Insert Point"},
    {5, "|en|Delete Point|de|Punkt löschen|fr|Supprimer Point|it|Delete Point"},
};

// Each of these four helpers passes one rules condition to ValidityIf. An attribute procedure and
// its VarValidity_ twin call the same helper, so changing a condition here changes both at once.
void pressureModeValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::PressureModeCondition)); }
void flowModeValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::FlowModeCondition)); }
void serviceAccessValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::ServiceAccessCondition)); }
void editorTableValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::EditorTableCondition)); }

// A current output characteristic after its validity group.
Var characteristic(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The bound comes from rules::kCurrentCharacteristicMaxEnum and the entries from
    // rules::CurrentCharacteristicTable. All three characteristic variables therefore share one
    // table and one bound, and a change in the rules reaches every measuring task.
    TypeEnum(Obj, 1, rules::kCurrentCharacteristicMaxEnum, rules::CurrentCharacteristicTable);
    return Obj;
}

}  // namespace

// ---------------------------------------------------------------- characteristics

Var VarAttrs_CurrentOutputCharacteristics(Kernel k, Model cm, Var& Obj) {
    // Unlike the pressure and flow variants, this characteristic is valid in every mode. Validity
    // is fixed here, and its validity procedure comes from the always-valid macro below.
    Validity(Obj, true);
    // The label differs from kLabel_CurrCharact in its English and French sections, so it is
    // written out here instead of using the shared constant.
    return characteristic(k, cm, Obj,
                          "|en|CURRENT CHARACT.|de|KENNLINIE STROM|fr|CARACT.SORTIE mA|it|CARATT. CORRENTE");
}
QRV_OUTPUT_ALWAYS_VALID(CurrentOutputCharacteristics)

Var VarAttrs_PressureCurrentOutputCharacteristics(Kernel k, Model cm, Var& Obj) {
    // Both procedures call pressureModeValidity, so the variable is valid exactly when
    // rules::PressureModeCondition holds, whichever of the two the host calls.
    pressureModeValidity(k, Obj);
    return characteristic(k, cm, Obj, kLabel_CurrCharact);
}
// Model is left unnamed because the validity check reads only through the kernel.
Var VarValidity_PressureCurrentOutputCharacteristics(Kernel k, Model, Var& Obj) {
    pressureModeValidity(k, Obj);
    return Obj;
}

// This has the same shape and shared label as the pressure variant, but it is gated by
// rules::FlowModeCondition instead.
Var VarAttrs_FlowCurrentOutputCharacteristics(Kernel k, Model cm, Var& Obj) {
    flowModeValidity(k, Obj);
    return characteristic(k, cm, Obj, kLabel_CurrCharact);
}
Var VarValidity_FlowCurrentOutputCharacteristics(Kernel k, Model, Var& Obj) {
    flowModeValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- input inversion

Var VarAttrs_Pressure1InputInversion(Kernel k, Model cm, Var& Obj) {
    // This is a service variable. Its validity follows rules::ServiceAccessCondition, its classes
    // include SERVICE, and it takes the service write lock instead of the ordinary one.
    serviceAccessValidity(k, Obj);
    Label(Obj, "|en|INP.PRESS INVERS|de|DRUCK INVERT.|fr|INVERS. PRESSION|it|INVERS.PRESSIONE");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::SERVICE});
    rules::ServiceWriteLockRule(k, cm, Obj);
    // It uses the same bound 1 and rules::NoYesTable as ValidateLinearisationTable.
    TypeEnum(Obj, 1, 1, rules::NoYesTable);
    return Obj;
}
Var VarValidity_Pressure1InputInversion(Kernel k, Model, Var& Obj) {
    serviceAccessValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- linearisation table controls

Var VarAttrs_ValidateLinearisationTable(Kernel k, Model cm, Var& Obj) {
    // Both table controls use rules::EditorTableCondition, so activation and editing become valid
    // or invalid together.
    editorTableValidity(k, Obj);
    Label(Obj, "|en|TABLE ACTIVATE|de|TAB. AKTIVIEREN|fr|ACTIVER TABLE|it|ATTIVA TABELLA");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    rules::WriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 1, rules::NoYesTable);
    // The pre-edit action is named by a string, so it must match the action's name exactly. The
    // compiler cannot catch a misspelling.
    PreEditActions(Obj, {"read_ValidateLinearisationTable"});
    return Obj;
}
Var VarValidity_ValidateLinearisationTable(Kernel k, Model, Var& Obj) {
    editorTableValidity(k, Obj);
    return Obj;
}

Var VarAttrs_LinearizationTablePostEdit(Kernel k, Model cm, Var& Obj) {
    editorTableValidity(k, Obj);
    Label(Obj, "|en|TABLE EDITOR|de|TABELLENEDITOR|fr|ÉDITEUR TABLE|it|EDITOR DI TABELL");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    // The editor steps are always accepted: no write lock.
    HandlingReadWrite(k, cm, Obj);
    // The bound 5 matches the highest code of kTableEditorSteps (codes 0 to 5). Adding a step
    // means raising this bound as well.
    TypeEnum(Obj, 1, 5, kTableEditorSteps);
    return Obj;
}
Var VarValidity_LinearizationTablePostEdit(Kernel k, Model, Var& Obj) {
    editorTableValidity(k, Obj);
    return Obj;
}

}  // namespace items::output
