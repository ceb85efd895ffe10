// The device-side linearisation table, shown one point at a time: how the table is
// chosen and edited, the index of the current point with its X (level) and Y
// (tank content) values, and the read-only buffers of the active table. All of
// them are valid only in the standard level configuration, most of them only with
// a linearised level type.
#include <string_view>

#include "items/linearisation/linearisation.h"
#include "rules/linearisation_rules.h"
#include "rules/unit_rules.h"
#include "rules/values_rules.h"
#include "rules/write_lock.h"

namespace items::linearisation {

using namespace model;
using rules::EditorTableCondition;
using rules::LevelStandardCondition;
using rules::LinearisedLevelCondition;

namespace {

// ---------------------------------------------------------------- validity expressions

// The editor table in manual entry: the editable X point.
bool manualEditorTable(const Kernel& k) {
    // This is checked first, so LinearisationTableMode is consulted only once the editor table
    // applies; mode 0 is manual entry, and only then is the editable X point valid.
    if (!EditorTableCondition(k)) return false;
    return Eq("LinearisationTableMode", 0)(k);
}

// The measured table selected: the buffers of the active table.
bool measuredTable(const Kernel& k) {
    // A linearised level type is required before the selection is looked at. Selection 0 is the
    // first entry of kTableSelections, the measured-table view, so the buffers vanish while the
    // editor table (1) is chosen.
    if (!LinearisedLevelCondition(k)) return false;
    return Eq("LinearizationTableSelection", 0)(k);
}

// Semi-automatic entry: the read-only X point, whichever table is selected.
bool semiautomaticEntry(const Kernel& k) {
    // This tests no selection, unlike measuredTable, and no editor-table condition, unlike
    // manualEditorTable: mode 1 under a linearised level type is enough to make the read-only X
    // point valid.
    if (!LinearisedLevelCondition(k)) return false;
    return Eq("LinearisationTableMode", 1)(k);
}

// ---------------------------------------------------------------- enumerations

constexpr Entry kTableSelections[] = {
    {0, "|en|View meas.Table|de|Messtabellenansicht|fr|Table de Mesure|it|View meas.Table"},
    {1, "|en|Editor Table|de|Tabelleneditor|fr|Tableau Edition|it|Editor di tabella"},
};

// Codes run 0 to 2, so LinearizationTablePreEdit registers them with 2 as its largest code, and
// adding a choice means raising that bound too.
constexpr Entry kPreEditChoices[] = {
    {0, "|en|Continue edit|de|Weitereditieren|fr|Continuer edition|it|Continua modifica"},
    {1, "|en|New Table|de|Neue Tabelle|fr|Nouvelle Table|it|Nuova tabella"},
    {2, "|en|Edit measure table|de|Messtabelle edit.|fr|Ed.Table en mésure|it|Edit measure table"},
};

// These codes also run 0 to 2, and LinearizationTablePostView passes 2 as the bound.
constexpr Entry kPostViewChoices[] = {
    {0, "|en|Next Point|de|Nächster Punkt|fr|Point suivant|it|Linea successiva"},
    {1, "|en|Last Input Point|de|Vorheriger Punkt|fr|Dernière entrée|it|Ultimo val.imputato"},
    {2, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
};

// A table value: a new FLOAT type with the default block and `display`/`edit`.
void tableValueType(Var& Obj, std::string_view display, std::string_view edit) {
    // The two point values and two buffers call this with ".3f" for both formats.
    // ReadOnlyLinearisationTableXValue sets up its float by hand instead, taking its display
    // format from the mainline rule.
    TypeFloat(Obj);
    DisplayFormat(Obj, display);
    EditFormat(Obj, edit);
}

}  // namespace

// ================================================================ mode, selection and editing

// ---------------------------------------------------------------- LinearisationTableMode

Var VarAttrs_LinearisationTableMode(Kernel k, Model cm, Var& Obj) {
    // Shown only for the editor table; its enumeration comes from the shared rule that the
    // host-side LinMode also uses, so both offer the same modes.
    ValidityIf(k, Obj, Cond(EditorTableCondition));
    Label(Obj, "|en|LIN. EDIT MODE|de|TAB.EINGABEMODUS|fr|MODE TABLEAU LIN|it|INSER. TABELLA");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    rules::LinearisationEditModeEnumeration(Obj);
    return Obj;
}

// This repeats the condition of VarAttrs_LinearisationTableMode. Every validity procedure in this
// file mirrors its attribute procedure this way, so a changed condition must be changed in both.
Var VarValidity_LinearisationTableMode(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(EditorTableCondition));
    return Obj;
}

// ---------------------------------------------------------------- LinearizationTableSelection

Var VarAttrs_LinearizationTableSelection(Kernel k, Model cm, Var& Obj) {
    // Valid with any linearised level type, not only for the editor table; its value 0 is what
    // measuredTable tests before the buffers become valid.
    ValidityIf(k, Obj, Cond(LinearisedLevelCondition));
    Label(Obj, "|en|TABLE SELECTION|de|TABELLENAUSWAHL|fr|SELECT. TABLE L.|it|TABELLA DI SELEZ");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // The largest code is 1, covering the two entries of kTableSelections.
    TypeEnum(Obj, 1, 1, kTableSelections);
    return Obj;
}

Var VarValidity_LinearizationTableSelection(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(LinearisedLevelCondition));
    return Obj;
}

// ---------------------------------------------------------------- LinearizationTablePreEdit

Var VarAttrs_LinearizationTablePreEdit(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(EditorTableCondition));
    Label(Obj, "|en|EDITOR TABLE|de|TABELLENEDITOR|fr|TABLE D´ÉDITION|it|EDITOR DI TABELL");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 2, kPreEditChoices);
    // The post-edit action here is method_table_modified_lin, not the method_table_modified that
    // the X and Y values and the tank description call.
    PostEditActions(Obj, {"method_table_modified_lin"});
    return Obj;
}

Var VarValidity_LinearizationTablePreEdit(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(EditorTableCondition));
    return Obj;
}

// ---------------------------------------------------------------- LinearizationTablePostView

Var VarAttrs_LinearizationTablePostView(Kernel k, Model cm, Var& Obj) {
    // Only this variable and LinearisationTableXYValues rest on LevelStandardCondition alone, with
    // no check of the level type or the table mode.
    ValidityIf(k, Obj, Cond(LevelStandardCondition));
    Label(Obj, "|en|MEASURING TABLE|de|MESSTABELLE|fr|TABLE DE MESURE|it|TABELLA DI MISUR");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 2, kPostViewChoices);
    return Obj;
}

Var VarValidity_LinearizationTablePostView(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(LevelStandardCondition));
    return Obj;
}

// ---------------------------------------------------------------- LevelTankDescription

Var VarAttrs_LevelTankDescription(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(LinearisedLevelCondition));
    Label(Obj, "|en|TANK DESCRIPTION|de|TANKBESCHREIBUNG|fr|DESCRIPTION CUVE|it|DESCR. SERBATOIO");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // This is the same text type and length as LevelTankDescription_LOCAL, and the copy methods
    // move the text between the two.
    TypeText(Obj, TypeCode::PACKED_ASCII, 32);
    PostReadActions(Obj, {"m_CopyDeviceToLocal_LevelTankDescription"});
    // After an edit, the table-modified method runs first and then the copy to the host; reading
    // runs the copy alone. The host copy's own post-edit action copies the text back the other
    // way.
    PostEditActions(Obj, {"method_table_modified", "m_CopyDeviceToLocal_LevelTankDescription"});
    return Obj;
}

Var VarValidity_LevelTankDescription(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(LinearisedLevelCondition));
    return Obj;
}

// ================================================================ index and point values

// ---------------------------------------------------------------- LinearisationTableIndex

// Stays writable under the write lock: stepping through the points changes no setting.
Var VarAttrs_LinearisationTableIndex(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(LinearisedLevelCondition));
    Label(Obj, "|en|LINE-NUMB:|de|ZEILEN-NR:|fr|N°LIGNE:|it|NR RIGA :");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    // One unsigned byte with display "3u" is ample for the limits set below.
    TypeUnsigned(Obj, 1);
    DisplayFormat(Obj, "3u");
    // Points are numbered 1 to 32 here, as many as the host copy's kTablePoints, whose point
    // variables count from 0.
    MinValue(Obj, lim(1));
    MaxValue(Obj, lim(32));
    return Obj;
}

Var VarValidity_LinearisationTableIndex(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(LinearisedLevelCondition));
    return Obj;
}

// ---------------------------------------------------------------- LinearisationTableXValue

Var VarAttrs_LinearisationTableXValue(Kernel k, Model cm, Var& Obj) {
    // Valid only in manual entry with the editor table; in semi-automatic entry,
    // ReadOnlyLinearisationTableXValue shows the X point instead.
    ValidityIf(k, Obj, Cond(manualEditorTable));
    Label(Obj, "|en|X-VAL:|de|X-WERT:|fr|VAL.X:|it|VAL.X:");
    // Both point values are class ProcessValue, while the buffers and the other table variables
    // are DeviceSpecific.
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    rules::WriteLockRule(k, cm, Obj);
    tableValueType(Obj, ".3f", ".3f");
    // The X point passes LevelTypeOnlyForPressure as its read order, while the X buffer and the
    // read-only X point take the rule's default.
    rules::LevelUnitRule(k, Obj, rules::LevelUnitReadOrder::LevelTypeOnlyForPressure);
    PreEditActions(Obj, {"read_LinearisationTableXValue"});
    PostEditActions(Obj, {"method_table_modified"});
    return Obj;
}

Var VarValidity_LinearisationTableXValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(manualEditorTable));
    return Obj;
}

// ---------------------------------------------------------------- LinearisationTableYValue

Var VarAttrs_LinearisationTableYValue(Kernel k, Model cm, Var& Obj) {
    // Unlike the X point, the Y point needs no manual mode, so it stays editable under the editor
    // table in semi-automatic entry as well.
    ValidityIf(k, Obj, Cond(EditorTableCondition));
    Label(Obj, "|en|Y-VAL:|de|Y-WERT:|fr|VAL.Y:|it|VAL.Y:");
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    rules::WriteLockRule(k, cm, Obj);
    tableValueType(Obj, ".3f", ".3f");
    // Y values take the tank content unit, and X values take the level unit.
    rules::TankContentUnitRule(k, Obj);
    PreEditActions(Obj, {"read_LinearisationTableYValue"});
    PostEditActions(Obj, {"method_table_modified"});
    return Obj;
}

Var VarValidity_LinearisationTableYValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(EditorTableCondition));
    return Obj;
}

// ---------------------------------------------------------------- LinearisationTableXYValues

Var VarAttrs_LinearisationTableXYValues(Kernel k, Model cm, Var& Obj) {
    // This holds eight ASCII characters, is marked DYNAMIC, and has a label that is "-" in every
    // language.
    ValidityIf(k, Obj, Cond(LevelStandardCondition));
    Label(Obj, "|en|-|de|-|fr|-|it|-");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    rules::WriteLockRule(k, cm, Obj);
    TypeText(Obj, TypeCode::ASCII, 8);
    return Obj;
}

Var VarValidity_LinearisationTableXYValues(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(LevelStandardCondition));
    return Obj;
}

// ================================================================ buffers

// ---------------------------------------------------------------- LinearisationTableXBuffer

Var VarAttrs_LinearisationTableXBuffer(Kernel k, Model cm, Var& Obj) {
    // The buffers exist only while a linearised level type and the measured table (selection 0)
    // are set. They are read-only, so no write lock rule is applied.
    ValidityIf(k, Obj, Cond(measuredTable));
    Label(Obj, "|en|ACTIV LIN.TAB.X|de|AKTIVE LIN.TAB.X|fr|TABLE L.ACT.X|it|ACTIV LIN.TAB.X");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    tableValueType(Obj, ".3f", ".3f");
    // Uses the default read order of the level unit rule, unlike the editable X point.
    rules::LevelUnitRule(k, Obj);
    PreEditActions(Obj, {"read_LinearisationTableXBuffer"});
    return Obj;
}

Var VarValidity_LinearisationTableXBuffer(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(measuredTable));
    return Obj;
}

// ---------------------------------------------------------------- LinearisationTableYBuffer

Var VarAttrs_LinearisationTableYBuffer(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(measuredTable));
    Label(Obj, "|en|ACTIV LIN.TAB.Y|de|AKTIVE LIN.TAB.Y|fr|TABLE L. ACT.Y|it|ACTIV LIN.TAB.Y");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    tableValueType(Obj, ".3f", ".3f");
    rules::TankContentUnitRule(k, Obj);
    PreEditActions(Obj, {"read_LinearisationTableYBuffer"});
    return Obj;
}

Var VarValidity_LinearisationTableYBuffer(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(measuredTable));
    return Obj;
}

// ---------------------------------------------------------------- ReadOnlyLinearisationTableXValue

Var VarAttrs_ReadOnlyLinearisationTableXValue(Kernel k, Model cm, Var& Obj) {
    // Valid in semi-automatic entry whichever table is selected, so it can appear beside the
    // buffers when the selection is 0.
    ValidityIf(k, Obj, Cond(semiautomaticEntry));
    Label(Obj, "|en|X-VAL:|de|X-WERT:|fr|VAL. X:|it|VALORE LIVELLO");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    // The display format comes from the mainline rule, while editing uses seven decimals rather
    // than the three of the other table values.
    rules::MainlineDisplayFormat(k, Obj);
    EditFormat(Obj, ".7f");
    rules::LevelUnitRule(k, Obj);
    return Obj;
}

Var VarValidity_ReadOnlyLinearisationTableXValue(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(semiautomaticEntry));
    return Obj;
}

}  // namespace items::linearisation
