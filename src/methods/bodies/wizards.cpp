// The operator wizards: the device's table editor, the data-memory (Recallix)
// control with its variable actions, and the pressure calibration and range
// wizards. The three wizard kinds open only on an unlocked device (WizardLockCheck).
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "methods/bodies/bodies.h"
#include "methods/bodies/command_status.h"
#include "methods/bodies/steps.h"
#include "rules/access_codes.h"

namespace methods {
namespace {

// ---------------------------------------------------------------- texts
// The lock messages of WizardLockCheck.
const std::string kLockHardware = join({
    "|en|HW Lock state is ON. Check Dip switch!",
    "|de|Hardwareverriegelung ist eingeschaltet. DIP Schalter prüfen!",
    "|fr|Appareil verrouillé. Vérifier la position du commutateur !",
    "|it|Blocco HW attivata. Verificare switch!",
});
const std::string kLockSoftware = join({
    "|en|Software Lock active!",
    "|de|Software-Verriegelung aktiv!",
    "|fr|Verrouillage de securité actif!",
    "|it|Software Lock active!",
    "|es|Software Lock active!",
    "|nl|Software Lock active!",
});
const std::string kLockSafety = join({
    "|en|Safety Lock active!",
    "|de|Sicherheits-Verriegelung aktiv!",
    "|fr|Verrouillage de securité actif!",
    "|it|Safety Lock active!",
    "|es|Safety Lock active!",
    "|nl|Safety Lock active!",
});
const std::string kLockDevice = join({
    "|en|Device lock active!",
    "|de|Geräte Verriegelung aktiv!",
    "|fr|Device lock active",
    "|it|Device lock active!",
    "|es|Device lock active!",
    "|nl|Device lock active!",
});

// The notice after a refused write; %{iCmd} shows the command number.
constexpr const char* kUnexpectedErrorCommand = "Unexpected Error Command %{iCmd}";

// Table editor.
constexpr const char* kTableEditorTitle = "|en|TABLE EDITOR|de|TABELLENEDITOR|fr|ÉDITEUR TABLE|it|EDITOR DI TABELL";
const std::string kTableEditorOptions = join({
    "|en|Next Point;Last Input Point;Accept input table;Abort;Insert Point;Delete Point",
    "|de|Nächster Punkt;Vorheriger Punkt;Tabelle übernehmen;Abbrechen;Punkt einfügen;Punkt löschen",
    "|fr|Point suivant;Dernière entrée;Valider entrée;Interrompre;Insérer Point;Supprimer Point",
    "|it|Linea successiva;Ultimo val.imputato;Accetta tabell.dati;Interrompi;Insert Point;Delete Point",
});

// Data-memory control.
constexpr const char* kRecallixTitle = "|en|Recallix CONTROL|de|Recallix FUNKT.|fr|GESTION Recallix|it|CONTROL.Recallix";
const std::string kRecallixOptions = join({
    "|en|Abort;Recallix->Device;Device->Recallix",
    "|de|Abbrechen;Recallix->Gerät;Gerät->Recallix",
    "|fr|Interrompre;Recallix->App.;App.->Recallix",
    "|it|Interrompi;Recallix->STRUM.;STRUM.->Recallix",
});
const std::string kRecallixDownloading = join({
    "|en|C>Downloading - please wait W106 ",
    "|de|C>Download läuft - bitte warten W106 ",
    "|fr|C>Download en cours- attendre W106 ",
    "|it|C>download in corso-attendere W106 ",
    "|es|C>Descargando por favor, espere.. W106 ",
    "|nl|C>download loopt even wachten aub W106 ",
});

// Calibration and range wizards.
const std::string kPressOkWhenStable = join({
    "Press OK when pressure is stable",
    "|fr|Appuyer sur OK quand la pression est stable.",
    "|de|OK drücken wenn Druck stabil beaufschlagt.",
    "|kt|aturyokuga annteisitara .b.OK.e.wo ositekudasai",
});
const std::string kAcceptOptions = join({
    "|en|Read new value;Abort;Confirm",
    "|de|Wert neu einlesen;Abbrechen;Uebernehmen",
    "|fr|Read new value;Interrompre;Confirmer",
    "|it|Read new value;Interrompi;Confirma",
});
const std::string kGetLowerRangeTitle = join({
    "|en|GET LRV", "\r\n", ">%{0} %{1}",
    "|de|MESSANFG NEHMEN", "\r\n", ">%{0} %{1}",
    "|fr|VALIDE.DÉBUT ÉCH", "\r\n", ">%{0} %{1}",
    "|it|CONFERM.INIZ.MIS", "\r\n", ">%{0} %{1}",
});
const std::string kGetUpperRangeTitle = join({
    "|en|GET URV", "\r\n", ">%{0} %{1}",
    "|de|MESSENDE NEHMEN", "\r\n", ">%{0} %{1}",
    "|fr|VALIDER FIN ÉCH.", "\r\n", ">%{0} %{1}",
    "|it|IMPOST. FINE MIS", "\r\n", ">%{0} %{1}",
});
const std::string kZeroAdjustTitle = join({
    "|en|POS.ZERO ADJUST", "\r\n", ">%{0} %{1}",
    "|de|LAGEKORREKTUR", "\r\n", ">%{0} %{1}",
    "|fr|CORRECT.POSITION", "\r\n", ">%{0} %{1}",
    "|it|IMP.ZERO POSIZ.", "\r\n", ">%{0} %{1}",
});
const std::string kHighSensorTrim = join({
    "|en|HIGH SENSOR TRIM", "\r\n", "PRESSURE >%{0} %{1}",
    "|de|HIGH SENSOR TRIM", "\r\n", "DRUCK GEMESSEN >%{0} %{1}",
    "|fr|ÉTALON.CELL.100%", "\r\n", "PRESSION MESURÉE >%{0} %{1}",
    "|it|AGGIU.100% CELLA", "\r\n", "PRESSIONE >%{0} %{1}",
});
// The Italian section breaks the line once more before the value.
const std::string kLowSensorTrim = join({
    "|en|LOW SENSOR TRIM", "\r\n", "PRESSURE >%{0} %{1}",
    "|de|LOW SENSOR TRIM", "\r\n", "DRUCK GEMESSEN >%{0} %{1}",
    "|fr|ÉTALONN.CELL.0%", "\r\n", "PRESSION MESURÉE >%{0} %{1}",
    "|it|AGGIU. 0% CELLA", "\r\n", "PRESSIONE", "\r\n", " >%{0} %{1}",
});

// ---------------------------------------------------------------- shared steps
// The wizard's lock check. Four tests, tried in order, the first that holds
// decides; each reads its six operands with IntValue in the order written (both
// halves of its Or, every operand of each half). The first test (unlock code 1 or
// the service code, switch off, SIL lock unlocked) lets the wizard run; any other
// outcome shows one lock message (after the MethodLocals hand-over) and ends the
// body.
struct LockTest {
    bool codeFirst;            // the half reads SWLock first, else SwitchStatus first
    std::int32_t switchStatus;  // SwitchStatus must equal this
    bool codeHeld;              // SWLock must (true) or must not (false) hold the code
    std::int32_t silLock;       // SilLockStatus must equal this
};

// One half of a lock test against `code`, its three operands all read.
bool lockHalf(Run& r, const LockTest& t, std::int32_t code) {
    std::int32_t swLock = 0, switchStatus = 0;
    if (t.codeFirst) {
        swLock = r.IntValue("SWLock");
        switchStatus = r.IntValue("SwitchStatus");
    } else {
        switchStatus = r.IntValue("SwitchStatus");
        swLock = r.IntValue("SWLock");
    }
    const std::int32_t silLock = r.IntValue("SilLockStatus");
    return switchStatus == t.switchStatus && (swLock == code) == t.codeHeld && silLock == t.silLock;
}

// Both halves are read before they are combined: unlock code 1, then the service code.
bool lockTestHolds(Run& r, const LockTest& t) {
    const bool first = lockHalf(r, t, rules::UnlockCode1());
    const bool second = lockHalf(r, t, rules::ServiceCode());
    return first || second;
}

void WizardLockCheck(Run& r) {
    if (lockTestHolds(r, {.codeFirst = true, .switchStatus = 0, .codeHeld = true, .silLock = 0})) return;
    const std::string* message = &kLockDevice;
    if (lockTestHolds(r, {.codeFirst = false, .switchStatus = 1, .codeHeld = true, .silLock = 0}))
        message = &kLockHardware;
    else if (lockTestHolds(r, {.codeFirst = false, .switchStatus = 0, .codeHeld = false, .silLock = 0}))
        message = &kLockSoftware;
    else if (lockTestHolds(r, {.codeFirst = false, .switchStatus = 0, .codeHeld = true, .silLock = 1}))
        message = &kLockSafety;
    r.Acknowledge(*message);
    r.end();
}

// Exchange of one device parameter with a status array: IAssign(variable_array_index_1,
// n); Send(command, status); then the response check: a nonzero response code
// (status byte 0) is shown with DisplayResponseStatus. True when the code was 0.
bool SendParameter(Run& r, const CharArray& status, std::int32_t command, std::int32_t index) {
    r.IAssign(kParameterIndex, index);
    r.Send(command, status);
    const std::int32_t responseCode = ResponseCode(status);
    if (responseCode == 0) return true;
    r.DisplayResponseStatus(command, responseCode);
    return false;
}

// Write of parameter n by the table editor and the data-memory control: a refused
// write shows its response code, then for 2 seconds the notice naming command 175
// (through the local iCmd), and ends the body.
void WriteParameterOrStop(Run& r, const CharArray& status, std::int32_t& iCmd, std::int32_t index) {
    if (SendParameter(r, status, kWriteParameter, index)) return;
    iCmd = kWriteParameter;
    r.Delay(2, kUnexpectedErrorCommand);
    r.end();
}

// ---------------------------------------------------------------- table editor
constexpr const char* kTableCursor = "LinearisationTableIndex";
constexpr std::int32_t kTableCursorParameter = 89;
constexpr std::int32_t kTableEditCommandParameter = 224;
constexpr std::int32_t kFirstTablePoint = 1;
constexpr std::int32_t kLastTablePoint = 32;

QRV_BODY(method_LinearizationTablePostEdit) {
    auto& iSelect = r.Long("iSelect");
    auto& iIndex = r.Long("iIndex");
    auto& iCmd = r.Long("iCmd");
    auto cStatus = r.Chars("cStatus", 3);
    r.start();
    r.SetAllRespCode(Ignore);
    WizardLockCheck(r);
    iSelect = r.SelectFromList(kTableEditorTitle, kNoIds, kTableEditorOptions);
    iIndex = 0;
    ReadParameter(r, kTableCursorParameter);
    r.AssignInt(kTableCursor, r.IntValue(kTableCursor));
    switch (iSelect) {
        case 0:  // Next Point
            if (r.IntValue(kTableCursor) != kLastTablePoint) {
                iIndex = r.IntValue(kTableCursor) + 1;
                r.AssignInt(kTableCursor, iIndex);
                WriteParameterOrStop(r, cStatus, iCmd, kTableCursorParameter);
            }
            break;
        case 1:  // Last Input Point
            if (r.IntValue(kTableCursor) != kFirstTablePoint) {
                iIndex = r.IntValue(kTableCursor) - 1;
                r.AssignInt(kTableCursor, iIndex);
                WriteParameterOrStop(r, cStatus, iCmd, kTableCursorParameter);
            }
            break;
        case 2:  // Accept input table
        case 3:  // Abort
        case 4:  // Insert Point
        case 5:  // Delete Point
            r.AssignInt("LinearizationTablePostEdit", iSelect);
            WriteParameterOrStop(r, cStatus, iCmd, kTableEditCommandParameter);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- data memory
constexpr std::int32_t kDatHandlingParameter = 238;
constexpr std::int32_t kRecallixAvailableParameter = 237;
constexpr std::int32_t kMemoryToDevice = 1;
constexpr std::int32_t kDeviceToMemory = 2;

// A read of parameter n followed by the assignment of the value just read to the
// variable itself.
void ReadBack(Run& r, std::int32_t index, const std::string& variable) {
    ReadParameter(r, index);
    r.AssignInt(variable, r.IntValue(variable));
}

QRV_BODY(method_DatHandling) {
    auto cStatus = r.Chars("cStatus", 3);
    auto& iCmd = r.Long("iCmd");
    auto& iSelect = r.Long("iSelect");
    r.start();
    r.SetAllRespCode(Ignore);
    WizardLockCheck(r);
    iSelect = r.SelectFromList(kRecallixTitle, kNoIds, kRecallixOptions);
    if (iSelect != kMemoryToDevice && iSelect != kDeviceToMemory) r.end();
    r.AssignInt("DatHandling", iSelect);
    WriteParameterOrStop(r, cStatus, iCmd, kDatHandlingParameter);
    r.Delay(8, kRecallixDownloading);
    if (iSelect == kMemoryToDevice) {
        ReadBack(r, 142, "OperatingMode");
        r.SendCommand(50);
        ReadBack(r, 15, "DisplayMainlineFormat");
        ReadBack(r, 255, "SilLockStatus");
        ReadBack(r, 156, "SWLock");
        ReadBack(r, 159, "SwitchStatus");
    }
}

QRV_BODY(read_DatHandling) {
    r.start();
    DeviceAccessPolicy(r);
    if (OnlineNoDownload(r)) ReadParameter(r, kDatHandlingParameter);
}

QRV_BODY(read_RecallixAvailable) {
    r.start();
    DeviceAccessPolicy(r);
    if (OnlineNoDownload(r)) ReadParameter(r, kRecallixAvailableParameter);
}

QRV_BODY(post_write_DatHandling) {
    r.start();
    r.VAssign("DatHandling_LOCAL", "DatHandling");
    r.SaveValues();
}

QRV_BODY(post_read_RecallixAvailable) {
    r.start();
    if (r.IVarValue("DatHandling_LOCAL") > 0) {
        ReadParameter(r, kDatHandlingParameter);
        r.SaveValues();
        if (r.IVarValue("DatHandling") == 0) {
            r.IAssign("DatHandling_LOCAL", 0);
            r.IAssign("__QRV__INVOKEFUNCTIONID", -2);
            r.SaveValues();
        }
    }
}

// ---------------------------------------------------------------- calibration wizards
constexpr std::int32_t kPressureParameter = 86;  // Pressure1AfterDamping, shown by the prompts

// The prompt Ids: element 0 shows the damped pressure, element 1 its unit.
void PressureIds(Run& r, std::span<std::int32_t> lvarid) {
    lvarid[0] = r.VarId("Pressure1AfterDamping");
    lvarid[1] = r.VarId("Pressure1Unit");
}

// The first prompt of every calibration wizard: "press OK when the pressure is stable".
void StablePressurePrompt(Run& r, const CharArray& cDisp_string1) {
    r.LanguageText(cDisp_string1, kPressOkWhenStable);
    r.Acknowledge(cDisp_string1);
}

// The accept wizards: the prompt loop shows the pressure until the operator leaves
// it; on Confirm the accept variable becomes 1, is written to the device as
// parameter `written`, and the parameters `readBack` are read back.
struct AcceptWizard {
    const std::string& title;
    const char* acceptVariable;
    std::int32_t written;
    std::initializer_list<std::int32_t> readBack;
};

void RunAcceptWizard(Run& r, const AcceptWizard& w) {
    auto& iSelect = r.Long("iSelect", 0);
    auto& iConfirm = r.Long("iConfirm", 2);
    r.Long("iAbort", 1);
    auto& iReadValue = r.Long("iReadValue", 0);
    auto lvarid = r.Longs("lvarid", 3);
    auto cStatus = r.Chars("cStatus", 3);
    auto cDisp_string1 = r.Chars("cDisp_string1", 60);
    r.Long("iSlen1", 60);
    r.start();
    r.SetAllRespCode(Ignore);
    WizardLockCheck(r);
    StablePressurePrompt(r, cDisp_string1);
    // The operator leaves the loop (any choice but Read new value, or cancel).
    do {
        PressureIds(r, lvarid);
        iSelect = r.SelectFromList(w.title, lvarid, kAcceptOptions);
        SendParameter(r, cStatus, kReadParameter, kPressureParameter);
    } while (iSelect == iReadValue);
    if (iSelect == iConfirm) {
        iConfirm = 1;
        r.AssignInt(w.acceptVariable, iConfirm);
        SendParameter(r, cStatus, kWriteParameter, w.written);
        for (std::int32_t index : w.readBack) SendParameter(r, cStatus, kReadParameter, index);
    }
}

// The sensor-trim wizards: the operator enters the reference pressure of the trim
// point (starting from its current value), which is written to the device as
// parameter `written`.
struct TrimWizard {
    const std::string& text;
    const char* trimVariable;
    std::int32_t written;
};

void RunTrimWizard(Run& r, const TrimWizard& w) {
    auto& fval = r.Single("fval");
    auto& iResult = r.Long("iResult");
    auto lvarid = r.Longs("lvarid", 3);
    auto cStatus = r.Chars("cStatus", 3);
    auto cDisp_string1 = r.Chars("cDisp_string1", 60);
    r.Long("iSlen1", 60);
    r.start();
    r.SetAllRespCode(Ignore);
    WizardLockCheck(r);
    StablePressurePrompt(r, cDisp_string1);
    PressureIds(r, lvarid);
    fval = static_cast<float>(r.FloatValue(w.trimVariable));
    SendParameter(r, cStatus, kReadParameter, kPressureParameter);
    iResult = r.GetLocalVarValue(w.text, lvarid, fval);
    if (iResult == 0) {
        r.AssignFloat(w.trimVariable, fval);
        SendParameter(r, cStatus, kWriteParameter, w.written);
    }
}

QRV_BODY(method_AcceptPressureLowerRangeValue) {
    RunAcceptWizard(r, {kGetLowerRangeTitle, "AcceptPressureLowerRangeValue", 1020, {1022, 1023}});
}

QRV_BODY(method_AcceptPressureUpperRangeValue) {
    RunAcceptWizard(r, {kGetUpperRangeTitle, "AcceptPressureUpperRangeValue", 1021, {1022, 1023}});
}

QRV_BODY(method_Pressure1AcceptZeroInstallOffset) {
    RunAcceptWizard(r, {kZeroAdjustTitle, "Pressure1AcceptZeroInstallOffset", 148, {76}});
}

QRV_BODY(method_Pressure1UpperCalWritten) {
    RunTrimWizard(r, {kHighSensorTrim, "Pressure1UpperCalWritten", 74});
}

QRV_BODY(method_Pressure1LowerCalWritten) {
    RunTrimWizard(r, {kLowSensorTrim, "Pressure1LowerCalWritten", 72});
}

constexpr BodyEntry kWizardBodies[] = {
    QRV_BODY_ENTRY(method_LinearizationTablePostEdit),
    QRV_BODY_ENTRY(method_DatHandling),
    QRV_BODY_ENTRY(read_DatHandling),
    QRV_BODY_ENTRY(read_RecallixAvailable),
    QRV_BODY_ENTRY(post_write_DatHandling),
    QRV_BODY_ENTRY(post_read_RecallixAvailable),
    QRV_BODY_ENTRY(method_AcceptPressureLowerRangeValue),
    QRV_BODY_ENTRY(method_AcceptPressureUpperRangeValue),
    QRV_BODY_ENTRY(method_Pressure1AcceptZeroInstallOffset),
    QRV_BODY_ENTRY(method_Pressure1UpperCalWritten),
    QRV_BODY_ENTRY(method_Pressure1LowerCalWritten),
};

}  // namespace

std::span<const BodyEntry> wizardBodies() { return kWizardBodies; }

}  // namespace methods
