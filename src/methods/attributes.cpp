// The attribute procedures of the methods: label, help text and class flag, and,
// for the eleven methods with a validity expression, that validity first. Most
// methods carry their own item name as label; 32 methods set class flag 1, one
// flag 2 and one flag 9; sixteen methods set nothing.
#include "methods/procedures.h"
#include "methods/validity.h"

namespace methods {

namespace {

// ---------------------------------------------------------------- texts
constexpr std::string_view kLabel___QRV__ResetCCFMethod =
    "|en|Clear Configuration Changed Flag"
    "|de|Löschen des Konfigurationsmerkers";
// The adjacent literals join at compile time with nothing added between them. The trailing space
// after "cleared" is therefore the only thing that separates it from "manually". Each language
// segment opens with its own bar-delimited tag, and Help receives the joined view.
constexpr std::string_view kHelp___QRV__ResetCCFMethod =
    "|en|Clear the Configuration Changed Flag of the device. It has to be cleared "
    "manually.|de|Zurücksetzen des Konfigurationsmerkers (Configuration Changed Flag). Es muss vom "
    "Anwender manuell zurückgesetzt werden.";
// Unlike the bar-led labels above, this one opens with untagged text ahead of its first tag, as do
// the other loop texts down to kLabel_warning_message. Both shapes are handed to Label and Help
// unchanged.
constexpr std::string_view kLabel_loop_test =
    "Loop test"
    "|fr|Test boucle"
    "|de|Meßkreistest"
    "|kt|ru-putesuto";
// The line breaks inside a segment are only splits of the literal. Each language's help text is
// one continuous run that ends at the next bar-delimited tag.
constexpr std::string_view kHelp_loop_test =
    "Loop test- Allows the User to manually manipulate the Analog Output to a selected constant "
    "output value."
    "|fr|Test de boucle- Permet à l'utilisateur de donner manuellement à la sortie analogique une "
    "valeur constante."
    "|de|Meßkreistest- ermöglicht es, den Analogausgang auf einen gewünschten festen Wert "
    "einzustellen."
    "|kt|ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide koteisyuturyokusimasu";
// No help text goes with this label. MethodAttrs_return_to_normal sets the label alone, and so
// does MethodAttrs_warning_message for kLabel_warning_message.
constexpr std::string_view kLabel_return_to_normal =
    "Aborting return to normal"
    "|fr|Abandon retour norm"
    "|de|Abbruch Rückk. zu normal"
    "|kt|no-marumo-doni modosimasu";
constexpr std::string_view kLabel_leave_fixed_current_mode =
    "Leaving fixed crnt mode"
    "|fr|Stie mde courant cst"
    "|de|Ende Fest-Stromausgang"
    "|kt|kotei dennryuumo-dowo owarimasu";
constexpr std::string_view kHelp_leave_fixed_current_mode =
    "Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a "
    "constant value, and returns the output to a mode where the output the tracks the input."
    "|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode "
    "courant constant pour la ramener dans un mode où elle suit les variations du signal d'entrée."
    "|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest "
    "eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem "
    "Eingangswert folgt.";
constexpr std::string_view kLabel_warning_message =
    "Set loop to manual"
    "|fr|Mettre bcle en man"
    "|de|Kreis a.Hand nehm."
    "|kt|ru-puwo manyuarunisimasu";
// From here on the labels are four-language, single-line literals that each start with a tag.
// Every text constant in this block is passed by exactly one procedure below, so a change to one
// reaches one method only.
constexpr std::string_view kLabel_method_SilModeAllowed =
    "|en|SAFETY CONFIRM.|de|SICH.BESTÄTIGUNG|fr|CONFIRM.SURETE|it|CONFERMA SICUR.";
constexpr std::string_view kLabel_method_AcceptPressureLowerRangeValue =
    "|en|GET LRV|de|MESSANFG NEHMEN|fr|VALIDE.DÉBUT ÉCH|it|CONFERM.INIZ.MIS";
constexpr std::string_view kLabel_method_AcceptPressureUpperRangeValue =
    "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ÉCH.|it|IMPOST. FINE MIS";
constexpr std::string_view kLabel_method_Pressure1AcceptZeroInstallOffset =
    "|en|POS.ZERO ADJUST|de|LAGEKORREKTUR|fr|CORRECT.POSITION|it|IMP.ZERO POSIZ.";
constexpr std::string_view kLabel_method_Pressure1LowerCalWritten =
    "|en|LOW SENSOR TRIM|de|LOW SENSOR TRIM|fr|ÉTALONN.CELL.0%|it|AGGIU. 0% CELLA";
constexpr std::string_view kLabel_method_Pressure1UpperCalWritten =
    "|en|HIGH SENSOR TRIM|de|HIGH SENSOR TRIM|fr|ÉTALON.CELL.100%|it|AGGIU.100% CELLA";
constexpr std::string_view kLabel_method_DatHandling =
    "|en|Recallix CONTROL|de|Recallix FUNKT.|fr|GESTION Recallix|it|CONTROL.Recallix";
constexpr std::string_view kLabel_write_ResetInputValue =
    "|en|ENTER RESET CODE|de|RÜCKSETZEN|fr|CODE RESET|it|CODICE RESET";
constexpr std::string_view kLabel_method_LinearizationTablePostEdit =
    "|en|TABLE EDITOR|de|TABELLENEDITOR|fr|ÉDITEUR TABLE|it|EDITOR DI TABELL";

}  // namespace

// ---------------------------------------------------------------- procedures

Method MethodAttrs___QRV__ResetCCFMethod(Kernel k, Model cm, Method& Obj) {
    // The label is set before the help text, and the class flag comes last. ClassFlag is the only
    // attribute call here that needs the kernel and model handles. That is why those parameters
    // are named in this signature and left unnamed where no flag is set.
    Label(Obj, kLabel___QRV__ResetCCFMethod);
    Help(Obj, kHelp___QRV__ResetCCFMethod);
    // Class flag 9 is set by this procedure alone. Every other flagged procedure here uses 1,
    // except MethodAttrs___QRV__init_unit_table, which uses 2.
    ClassFlag(k, cm, Obj, 9);
    // Obj was changed in place through the reference, and the return value is built from Obj only
    // after all three calls. It therefore reflects the label, help and flag.
    return Obj;
}

// Label and help only, with no class flag, so Kernel and Model are accepted to fit the common
// signature but are not used.
Method MethodAttrs_loop_test(Kernel, Model, Method& Obj) {
    Label(Obj, kLabel_loop_test);
    Help(Obj, kHelp_loop_test);
    return Obj;
}

Method MethodAttrs_return_to_normal(Kernel, Model, Method& Obj) {
    Label(Obj, kLabel_return_to_normal);
    return Obj;
}

Method MethodAttrs_leave_fixed_current_mode(Kernel, Model, Method& Obj) {
    Label(Obj, kLabel_leave_fixed_current_mode);
    Help(Obj, kHelp_leave_fixed_current_mode);
    return Obj;
}

Method MethodAttrs_warning_message(Kernel, Model, Method& Obj) {
    Label(Obj, kLabel_warning_message);
    return Obj;
}

// Returns Obj exactly as it was passed: no label, help, validity test or flag is set.
Method MethodAttrs_SetTotalizerUnitsOffline(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs_update_SilLockStatus_DIAG(Kernel, Model, Method& Obj) {
    // From here the labels are plain string literals without language tags, rather than the
    // multi-language constants above. Most repeat the procedure's item name.
    Label(Obj, "update_SilLockStatus_DIAG");
    return Obj;
}

Method MethodAttrs_update_SwitchStatus_DIAG(Kernel, Model, Method& Obj) {
    Label(Obj, "update_SwitchStatus_DIAG");
    return Obj;
}

Method MethodAttrs_update_SilModeAllowed_DIAG(Kernel, Model, Method& Obj) {
    Label(Obj, "update_SwitchStatus_DIAG");
    return Obj;
}

Method MethodAttrs_method_refresh_MaxOutCurrentEasy(Kernel, Model, Method& Obj) {
    Label(Obj, "method_refresh_MaxOutCurrentEasy");
    return Obj;
}

Method MethodAttrs_method_refresh_MinOutCurrentEasy(Kernel, Model, Method& Obj) {
    Label(Obj, "method_refresh_MinOutCurrentEasy");
    return Obj;
}

// The label is "update_UNIT" instead of the procedure's item name, so anything that matches on
// label text sees that string here.
Method MethodAttrs_update_MeasuredValueUnitLocal(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "update_UNIT");
    // Flag 1 is the value this procedure shares with the read, write, SIL-password and other
    // unit-update procedures that set a flag.
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_update_LevelUnitLocal(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "update_LevelUnitLocal");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_update_TankContentUnitLocal(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "update_TankContentUnitLocal");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_update_LevelMeasurementDensity(Kernel, Model, Method& Obj) {
    // The density procedures set a label only; none attaches a validity test or a class flag.
    Label(Obj, "update_LevelMeasurementDensity");
    return Obj;
}

Method MethodAttrs_post_edit_LevelAdjustDensity(Kernel, Model, Method& Obj) {
    Label(Obj, "post_edit_LevelAdjustDensity");
    return Obj;
}

Method MethodAttrs_post_edit_LevelMeasurementDensityEasy(Kernel, Model, Method& Obj) {
    Label(Obj, "post_edit_LevelMeasurementDensityEasy");
    return Obj;
}

Method MethodAttrs_post_edit_LevelAdjustDensityEasy(Kernel, Model, Method& Obj) {
    Label(Obj, "post_edit_LevelMeasurementDensityEasy");
    return Obj;
}

Method MethodAttrs_update_VirtualLevelUnitDensity(Kernel, Model, Method& Obj) {
    Label(Obj, "update_VirtualLevelUnitDensity");
    return Obj;
}

Method MethodAttrs_update_DensityUnit(Kernel, Model, Method& Obj) {
    Label(Obj, "update_DensityUnit");
    return Obj;
}

Method MethodAttrs_method_SilModeAllowed(Kernel k, Model, Method& Obj) {
    // ValidityIf takes only the kernel, so Model stays unnamed here. The validity test is attached
    // before the label, the same order every procedure with a validity test keeps.
    ValidityIf(k, Obj, SilModeAllowedValid);
    Label(Obj, kLabel_method_SilModeAllowed);
    return Obj;
}

Method MethodAttrs_method_AcceptPressureLowerRangeValue(Kernel k, Model, Method& Obj) {
    // The lower and upper range-value procedures both use PressureModeWritable, so a change to
    // that predicate affects both methods.
    ValidityIf(k, Obj, PressureModeWritable);
    Label(Obj, kLabel_method_AcceptPressureLowerRangeValue);
    return Obj;
}

Method MethodAttrs_method_AcceptPressureUpperRangeValue(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, PressureModeWritable);
    Label(Obj, kLabel_method_AcceptPressureUpperRangeValue);
    return Obj;
}

Method MethodAttrs_method_Pressure1AcceptZeroInstallOffset(Kernel k, Model, Method& Obj) {
    // DeviceWritable also guards MethodAttrs_write_FlowType further down. These two procedures
    // share their availability rule.
    ValidityIf(k, Obj, DeviceWritable);
    Label(Obj, kLabel_method_Pressure1AcceptZeroInstallOffset);
    return Obj;
}

Method MethodAttrs_method_Pressure1LowerCalWritten(Kernel k, Model, Method& Obj) {
    // The low and high sensor-trim procedures share ServiceWritable, so a change to that predicate
    // affects both.
    ValidityIf(k, Obj, ServiceWritable);
    Label(Obj, kLabel_method_Pressure1LowerCalWritten);
    return Obj;
}

Method MethodAttrs_method_Pressure1UpperCalWritten(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, ServiceWritable);
    Label(Obj, kLabel_method_Pressure1UpperCalWritten);
    return Obj;
}

Method MethodAttrs_read_OutUnitEasy(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_OutUnitEasy");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_DisplayMainlineFormat(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_DisplayMainlineFormat");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_write_AutomaticMainlineFormat(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "write_AutomaticMainlineFormat");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_write_FlowType(Kernel k, Model cm, Method& Obj) {
    // This is the only procedure that combines a validity test with a class flag. The order is
    // ValidityIf, then Label, then ClassFlag with flag 1, and all of kernel, model and method are
    // used.
    ValidityIf(k, Obj, DeviceWritable);
    Label(Obj, "write_FlowType");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_FlowUnit(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_FlowUnit");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_Totalizer1Unit(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_Totalizer1Unit");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_Totalizer2Unit(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_Totalizer2Unit");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_command50(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_command50");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_LevelUnit(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_LevelUnit");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_TankContentUnit(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_TankContentUnit");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_SimulationMode(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_SimulationMode");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

// The linearisation-table read procedures from here to MethodAttrs_read_LinearisationTableXBuffer
// share one shape. They differ only in their label text, each set with flag 1.
Method MethodAttrs_read_LinearisationTableIndex(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_LinearisationTableIndex");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_LinearisationTableYValue(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_LinearisationTableYValue");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_LinearisationTableXValue(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_LinearisationTableXValue");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_LinearisationTableYBuffer(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_LinearisationTableYBuffer");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_LinearisationTableXBuffer(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_LinearisationTableXBuffer");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_ChooseErrorOrWarning(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_ChooseErrorOrWarning");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_SwitchStatus(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_SwitchStatus");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_SwitchStatus2(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_SwitchStatus2");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_SilLockStatus(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_SilLockStatus");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_ActivePressure1Damping(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_ActivePressure1Damping");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

// The read and post-write procedures here set flag 1. MethodAttrs_method_DatHandling below instead
// sets a validity test and a tagged label with no flag.
Method MethodAttrs_read_DatHandling(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_DatHandling");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_post_write_DatHandling(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "post_write_DatHandling");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_RecallixAvailable(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_RecallixAvailable");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_ValidateLinearisationTable(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_ValidateLinearisationTable");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_method_DatHandling(Kernel k, Model, Method& Obj) {
    // DataMemoryWritable is used by this procedure only. Its label is a four-language constant
    // rather than an item name.
    ValidityIf(k, Obj, DataMemoryWritable);
    Label(Obj, kLabel_method_DatHandling);
    return Obj;
}

Method MethodAttrs_write_ResetInputValue(Kernel, Model, Method& Obj) {
    // This procedure sets the tagged label only, with no validity test and no flag, so both
    // handles stay unnamed.
    Label(Obj, kLabel_write_ResetInputValue);
    return Obj;
}

Method MethodAttrs_method_LinearizationTablePostEdit(Kernel k, Model, Method& Obj) {
    // EditorTableWritable is used by this procedure only.
    ValidityIf(k, Obj, EditorTableWritable);
    Label(Obj, kLabel_method_LinearizationTablePostEdit);
    return Obj;
}

// This and the next five procedures set nothing and return Obj unchanged. The method keeps
// whatever attributes it already had.
Method MethodAttrs_post_edit_OperatingMode(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs_post_read_device_type(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs_post_edit_LevelType(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs___QRV__init_download(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs___QRV__pre_download(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs___QRV__post_download(Kernel, Model, Method& Obj) { return Obj; }

// The SIL password and lock procedures here set flag 1 with item-name labels. The post-write and
// sync SIL procedures below set no flag.
Method MethodAttrs_write_SilPasswordStart(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "write_SilPasswordStart");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_write_SilPasswordEnd(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "write_SilPasswordEnd");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_SilLock(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_SilLock");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

Method MethodAttrs_read_SilPasswordStart(Kernel k, Model cm, Method& Obj) {
    Label(Obj, "read_SilPasswordStart");
    ClassFlag(k, cm, Obj, 1);
    return Obj;
}

// These three post-write procedures are empty and return Obj as passed.
Method MethodAttrs_post_write_SilLock(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs_post_write_CreepFlowSuppressionEnable(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs_post_write_LevelAdjustModeEasy(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs_sync_SilLock_local(Kernel, Model, Method& Obj) {
    // The sync procedures set a label only, with no validity test and no flag.
    Label(Obj, "sync_SilLock_local");
    return Obj;
}

Method MethodAttrs_sync_SilLock(Kernel, Model, Method& Obj) {
    Label(Obj, "sync_SilLock");
    return Obj;
}

// Both abort procedures here set nothing. This includes the pre-upload abort, even though
// MethodAttrs___QRV__pre_upload itself has a validity test.
Method MethodAttrs_abort___QRV__post_download(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs_abort___QRV__pre_upload(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs___QRV__pre_upload(Kernel k, Model, Method& Obj) {
    // This sets a validity test only, with no label, so Obj keeps whatever label it already
    // carried. MethodAttrs___QRV__post_upload below does the same with the same DtmVisibilityValid
    // predicate.
    ValidityIf(k, Obj, DtmVisibilityValid);
    return Obj;
}

Method MethodAttrs___QRV__post_upload(Kernel k, Model, Method& Obj) {
    ValidityIf(k, Obj, DtmVisibilityValid);
    return Obj;
}

Method MethodAttrs_m_CopyDeviceToLocal_LevelTankDescription(Kernel, Model, Method& Obj) {
    // The label leaves out the m_ prefix that the procedure name carries. The same holds for the
    // local-to-device copy below.
    Label(Obj, "CopyDeviceToLocal_LevelTankDescription");
    return Obj;
}

Method MethodAttrs_m_CopyLocalToDevice_LevelTankDescription(Kernel, Model, Method& Obj) {
    Label(Obj, "CopyLocalToDevice_LevelTankDescription");
    return Obj;
}

Method MethodAttrs_method_table_modified_lin(Kernel, Model, Method& Obj) {
    // Both table-modified procedures set only their item names as labels.
    Label(Obj, "method_table_modified_lin");
    return Obj;
}

Method MethodAttrs_method_table_modified(Kernel, Model, Method& Obj) {
    Label(Obj, "method_table_modified");
    return Obj;
}

Method MethodAttrs_abort_ReadTableFromDevice_00(Kernel, Model, Method& Obj) {
    Label(Obj, "abort_ReadTableFromDevice_StdLin");
    return Obj;
}

Method MethodAttrs_ReadTableFromDevice_00(Kernel, Model, Method& Obj) {
    // The table read and write procedures set label text only, with no validity test and no flag.
    Label(Obj, "ReadTableFromDevice_00");
    return Obj;
}

Method MethodAttrs_abort_WriteTableToDevice_00(Kernel, Model, Method& Obj) {
    Label(Obj, "WriteTableToDevice_00");
    return Obj;
}

Method MethodAttrs_WriteTableToDevice_00(Kernel, Model, Method& Obj) {
    Label(Obj, "WriteTableToDevice_00");
    return Obj;
}

Method MethodAttrs_post_read_RecallixAvailable(Kernel, Model, Method& Obj) {
    // The label is descriptive text rather than an item name.
    Label(Obj, "refresh for DatHandling");
    return Obj;
}

// These four global-behaviour and online-flag procedures set nothing and return Obj as passed.
Method MethodAttrs_GlobalBehavior_InvokeRefreshAfterReset(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs_GlobalBehavior_Reseting(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs_GlobalBehavior_Static_Refresh(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs_set__QRV__DTM_is_online(Kernel, Model, Method& Obj) { return Obj; }

Method MethodAttrs___QRV__init_unit_table(Kernel k, Model cm, Method& Obj) {
    // The label text is "not important", and the class flag is 2. No other procedure in this file
    // uses flag 2.
    Label(Obj, "not important");
    ClassFlag(k, cm, Obj, 2);
    return Obj;
}

}  // namespace methods
