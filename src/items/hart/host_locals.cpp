// The host-tool and framework variables: class LOCAL variables through which the
// host frame, its tools and the device's methods exchange identity, state and
// settings by item name. None of them reads another variable.
#include <string>

#include "items/hart/hart.h"
#include "rules/sil_tables.h"

namespace items::hart {

using namespace model;

namespace {

// Event identifiers recorded by the data memory (there are no events 0 to 3).
constexpr Entry kRecallixEventIDs[] = {
    {4,
         "|en|CONFIGURATION CHANGED FF"
         "|de|KONFIGURATIONS - ÄNDERUNG FF"
         "|fr|MODIFICATION DE LA CONFIGURATION FF"
         "|it|CONFIGURAZIONE MODIFICATA FF"},
    {5,
         "|en|RESET PERFORMED   "
         "|de|RESET DURCHGEFÜHRT   "
         "|fr|RESET EFFECTUE :   "
         "|it|ESEGUITO RESET    "},
    {6,
         "|en|ALARM SET   "
         "|de|ALARM KOMMEND   "
         "|fr|DISPARITION DÉFAUT  "
         "|it|APPARIZIONE ALLARME    "},
    {7,
         "|en|ALARM CLEARED   "
         "|de|ALARM GEHEND   "
         "|fr|APPARITION DÉFAUT  "
         "|it|SPARIZIONE ALLARME    "},
    {8,
         "|en|PEAKHOLD RESET   "
         "|de|SCHLEPPZEIGER ZURÜCKGESETZT  "
         "|fr|EFFACEMENT ENREGISTREUR  "
         "|it|CONT.PICCHI RESET    "},
    {9,
         "|en|OVERPRESSURE COUNTER  "
         "|de|ÜBERDRUCK ZÄHLER  "
         "|fr|COMPTEUR DE SURPRESSION CELLULE  "
         "|it|CONTATORE SOVRAPRESSIONI   "},
    {10,
         "|en|UNDERPRESSURE COUNTER  "
         "|de|UNTERDRUCK ZÄHLER  "
         "|fr|COMPTEUR DE DEPRESSION CELLULE  "
         "|it|CONTATORE DEPRESSIONI   "},
    {11,
         "|en|OVERTEMPERATURE COUNTER  "
         "|de|ÜBERTEMPERATUR ZÄHLER  "
         "|fr|COMPTEUR DE DEPASSEMENT T° HAUTE CELLULE"
         "|it|CONTATORE SOVRATEMPERATURE   "},
    {12,
         "|en|UNDERTEMPERATURE COUNTER  "
         "|de|UNTERTEMPERATUR ZÄHLER  "
         "|fr|COMPTEUR DE DEPASSEMENT T° BASSE CELLULE"
         "|it|CONTATORE SOTTOTEMPERATURE   "},
    {13,
         "|en|Pmax WINDOW EXCEEDED  "
         "|de|Pmax PROZESS ÜBERSCHRITTEN  "
         "|fr|DEPASSEMENT LIMITE UTILISATEUR PRESSION HAUTE "
         "|it|Pmax WINDOW SUPERATA   "},
    {14,
         "|en|Pmin WINDOW EXCEEDED  "
         "|de|Pmin PROZESS UNTERSCHRITTEN  "
         "|fr|DEPASSEMENT LIMITE UTILISATEUR PRESSION BASSE "
         "|it|Pmin WINDOW SUPERATA   "},
    {15,
         "|en|Tmax WINDOW EXCEEDED  "
         "|de|Tmax PROZESS ÜBERSCHRITTEN  "
         "|fr|DEPASSEMENT LIMITE UTILISATEUR TEMPERATURE HAUTE"
         "|it|Tmax WINDOW SUPERATA   "},
    {16,
         "|en|Tmin WINDOW EXCEEDED  "
         "|de|Tmin PROZESS UNTERSCHRITTEN  "
         "|fr|DEPASSEMENT LIMITE UTILISATEUR TEMPERATURE BASSE"
         "|it|Tmin WINDOW SUPERATA   "},
    {17,
         "|en|CONFIGURATION CHANGED  "
         "|de|KONFIGURATIONS - ÄNDERUNG  "
         "|fr|MODIFICATION DE LA CONFIGURATION  "
         "|it|CONFIGURAZIONE MODIFICATA   "},
    {18,
         "|en|DOWNLOAD COMPLETED   "
         "|de|DOWNLOAD BEENDET  "
         "|fr|DOWNLOAD EFFECTUÉ   "
         "|it|DOWNLOWAD TERMINATO    "},
    {19,
         "|en|DOWNLOAD Recallix COMPLETED  "
         "|de|DOWNLOAD Recallix BEENDET  "
         "|fr|DOWNLOAD Recallix EFFECTUE  "
         "|it|DOWNLOAD Recallix TERMINATO   "},
    {20,
         "|en|UPLOAD Recallix COMPLETED  "
         "|de|UPLOAD Recallix BEENDET  "
         "|fr|SAUVEGARDE CONFIGURATION DANS L'Recallix "
         "|it|UPLOAD Recallix TERMINATO   "},
    {21,
         "|en|ELECTRONICS CHANGED   "
         "|de|ELEKTRONIKTAUSCH   "
         "|fr|NOUVELLE ELECTRONIQUE DETECTÉE "
         "|it|ELETTRONICA SOST.    "},
    {22,
         "|en|SENSOR CHANGED   "
         "|de|SENSORTAUSCH   "
         "|fr|NOUVELLE CELLULE DETECTÉE "
         "|it|SOSTITUITO SENSORE    "},
    {23,
         "|en|HARDWARE WRITE LOCK CHANGED  "
         "|de|SCHREIBSCHUTZ SCHALTER  "
         "|fr|INTERRUPTEUR VERROUILLAGE APPAREIL MODIFIÉ "
         "|it|BLOCCO SCRITTURA HARDWARE MODIFICATO   "},
    {24,
         "|en|DAMPING SWITCH CHANGED  "
         "|de|DÄMPFUNGS SCHALTER  "
         "|fr|INTERRUPTEUR TEMPS D'INTEGRATION MODIFIÉ "
         "|it|DAMPING SWITCH MODIFICATO   "},
    {25,
         "|en|DEVICE POWER UP   "
         "|de|GERÄT EINGESCHALTET  "
         "|fr|MISE SOUS TENSION APPAREIL  "
         "|it|ACCENSIONE STRUMENTO    "},
};

// Reset identifiers recorded by the data memory.
constexpr Entry kRecallixResetIDs[] = {
    {0,
         "|en|RECALLIX RESET   "
         "|de|RECALLIXRESET   "
         "|fr|RESET RECALLIX   "
         "|it|RESET RECALLIX    "},
    {1,
         "|en|DISPLAY RESET   "
         "|de|ANZEIGERESET   "
         "|fr|RESET AFFICHAGE   "
         "|it|RESET DISPLAY    "},
    {2,
         "|en|TRANSMITTER REBOOT   "
         "|de|POWER UP RESET   "
         "|fr|RESET DEMARRAGE   "
         "|it|RIAVVIO STRUMENTO    "},
    {3,
         "|en|SENSOR CALIBRATION RESET  "
         "|de|SENSORKALIBRATION RESET  "
         "|fr|RESET CALIBRATION CELLULE  "
         "|it|RESET CALIBRAZIONE SENSORE   "},
    {4,
         "|en|USER RESET   "
         "|de|ANWENDER RESET   "
         "|fr|RESET UTILSATEUR   "
         "|it|RESET UTENTE    "},
    {5, "|en|TOTAL RESET   |de|TOTAL RESET   |fr|RESET TOTAL   |it|RESET TOTALE    "},
    {6,
         "|en|SERVICE RESET   "
         "|de|SERVICE RESET   "
         "|fr|RESET SERVICE   "
         "|it|RESET DI SERVICE    "},
    {7,
         "|en|LEVEL DEFAULT RESET   "
         "|de|FÜLLSTAND DEFAULT RESET  "
         "|fr|RESET MESURE DE NIVEAU PAR DEFAUT  "
         "|it|RESET DI DEFAULT LIVELLO   "},
    {8,
         "|en|PRODUCTION RESET   "
         "|de|FERTIGUNGSRESET   "
         "|fr|RESET USINE   "
         "|it|RESET DI PRODUZIONE    "},
    {9,
         "|en|TOTALIZER RESET   "
         "|de|SUMMENZÄHLERRESET   "
         "|fr|RESET TOTALISATEUR   "
         "|it|RESET TOTALIZZATORE    "},
};

// Download identifiers recorded by the data memory.
constexpr Entry kRecallixDownloadIDs[] = {
    {0,
         "|en|DEVICE REPLACEMENT "
         "|de|GERÄTETAUSCH "
         "|fr|REMPLACE APPAREIL "
         "|it|DEVICE REPLACEMENT "
         "|es|REEMPLAZE EL DISPOSI "
         "|nl|INSTRUM. VERVANGING "},
    {1,
         "|en|ELECTRONICS REPLACE "
         "|de|ELEKTRONIKTAUSCH "
         "|fr|REMPLACE ÉLECTRONI. "
         "|it|ELECTRONICS REPLACE "
         "|es|REEMPLAZE LA ELECTRÓ "
         "|nl|ELEKTR. VERVANGING "},
    {2,
         "|en|CONFIGURATION COPY "
         "|de|KONFIG. KOPIEREN "
         "|fr|COPIE CONFIGURATION "
         "|it|CONFIGURATION COPY "
         "|es|COPIA DE LA CONFIGUR "
         "|nl|CONFIGURATIE KOPIE. "},
};

// Why a download was stopped.
constexpr Entry kAbortProcessReasons[] = {
    {0, "Continue"},
    {1,
         "Download aborted, device is in write protect mode."
         "|de|Download abgebrochen: Schreibschutz aktiv"},
    {2,
         "Download aborted, device is in write protect (SIL) mode."
         "|de|Download abgebrochen: Schreibschutz aktiv (SIL mode)"},
    {3,
         "Download aborted, invalid span between LRV and URV (Level)."
         "|de|Download abgebrochen: ungültige Messspanne zwischen Messanfang und Messende "
         "(Füllstand)"},
    {4,
         "Download aborted, invalid span between LRV and URV (Pressure)."
         "|de|Download abgebrochen: ungültige Messspanne zwischen Messanfang und Messende (Druck)"},
    {5,
         "Download aborted, invalid span between LRV and URV (Flow)."
         "|de|Download abgebrochen: ungültige Messspanne zwischen Messanfang und Messende "
         "(Durchfluss)"},
    {6,
         "Download aborted, invalid span between LRV and URV (Tank Content)."
         "|de|Download abgebrochen: ungültige Messspanne zwischen Messanfang und Messende "
         "(Tankinhalt)"},
    {7,
         "Download aborted, linearisation table has not been written properly."
         "|de|Download abgebrochen: Linearisierungstabelle wurde nicht korrekt geschrieben."},
    {8,
         "Download aborted, invalid selection (calibration mode not allowed)."
         "|de|Download abgebrochen: ungültige Wahl (Kalibrationsmode)"},
};

// Refresh intervals of the dynamic parameters, in seconds.
constexpr Entry kDynAvailTimes[] = {
    {0, "No Refresh|de|keine Aktualisierung"},
    {5, "after 5 sec|de|nach 5 Sek."},
    {10, "after 10 sec|de|nach 10 Sek."},
    {20, "after 20 sec|de|nach 20 Sek."},
    {30, "after 30 sec|de|nach 30 Sek."},
    {60, "after 60 sec|de|nach 60 Sek."},
};

// Refresh intervals of the static parameters, in seconds.
constexpr Entry kStaticAvailTimes[] = {
    {0, "No Refresh|de|keine Aktualisierung"},
    {120, "after 2 min|de|nach 2 Min."},
    {300, "after 5 min|de|nach 5 Min."},
    {600, "after 10 min|de|nach 10 Min."},
    {1200, "after 20 min|de|nach 20 Min."},
    {1800, "after 30 min|de|nach 30 Min."},
    {3600, "after 60 min|de|nach 60 Min."},
};

// The help of __QRV__RefreshOnConnect: five lines joined by CR LF.
constexpr std::string_view kHelp_RefreshOnConnect =
    "Sets the behavior for the connect."
    "\r\n"
    "If refresh is switched off, data that was loaded from the device in a previous session "
    "is not loaded from the device again. Update of the data is then dependend only from the "
    "refresh intervalls."
    "\r\n"
    "If refresh is switched on, all data will be loaded from the device."
    "|de|Legt das Verhalten während eines Verbindungsaufbaus fest."
    "\r\n"
    "Wird die Aktualisierung ausgeschaltet, werden die zuletzt gelesenen Daten weiter "
    "verwendet. Die Aktualiserung der Daten ist dann abhängig von der Einstellung der "
    "Aktualisierungsintervalle."
    "\r\n"
    "Wird die Aktualisierung eingeschaltet, werden alle benötigten Daten direkt vom Gerät "
    "neu geladen.";

// One entry keyed 0 with a single text that has no language segments. VarAttrs_MetaDeviceType
// passes key 0, so this enumeration can only ever show that one text.
constexpr Entry kMetaDeviceTypes[] = {
    {0, "Nivomar S / ZRN 52 / V02.1y.zz"},
};

// Two states keyed 0 and 1. VarAttrs___QRV__DTM_is_online passes key 1, which is the "Online"
// entry.
constexpr Entry kDtmOnlineStates[] = {
    {0, "Offline"},
    {1, "Online"},
};

// Added with "unknown" first.
constexpr Entry kInterfaceVersions[] = {
    {252, "unknown"},
    {0, "Frame IDL"},
    {1, "FDT 1.2"},
};

// Added with "Refresh Data Set" first.
constexpr Entry kRefreshOnConnectChoices[] = {
    {1, "Refresh Data Set|de|Datensatz Aktualisieren"},
    {0, "No Refresh|de|keine Aktualisierung "},
};

// Two modes for QRVsingleStorage___DTMvisibility. Its attribute function passes key 1, "All
// parameters", not the "Commissioning" entry listed first.
constexpr Entry kDtmVisibilities[] = {
    {0, "Commissioning|de|Inbetriebnahme"},
    {1, "All parameters|de|Alle Parameter"},
};

// A single key, 251, whose text has only an "|en|" segment. The other tables either give a German
// segment or carry no language markers at all. VarAttrs_dummy_unit passes this only key.
constexpr Entry kDummyUnits[] = {
    {251, "|en|None"},
};

// The device-type key of the maker's configuration tool: "M", the manufacturer
// code, "D", the device type code, both in decimal.
std::string DeviceTypeKey() {
    // Builds a fresh string on each call by concatenation. std::to_string writes plain decimal
    // with no padding or leading zeros, so the key's length follows the codes. For example, codes
    // 17 and 38 would give "M17D38".
    return "M" + std::to_string(kManufacturerCode) + "D" + std::to_string(kDeviceTypeCode);
}

}  // namespace

// ---------------------------------------------------------------- identity

Var VarAttrs_KyrDeviceType(Kernel k, Model cm, Var& Obj) {
    // The key goes into the label, not into a value. Reading the item's label is therefore the way
    // to get the key. The three Kyr functions below follow the same shape with fixed label texts.
    Label(Obj, DeviceTypeKey());
    // All four Kyr variables are LOCAL ASCII text items declared with 16. They differ only in the
    // label set first. None of them sets handling or validity.
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeText(Obj, TypeCode::ASCII, 16);
    return Obj;
}
// This validity function and those that return Obj untouched change nothing. Any validity the item
// has comes from its attribute function or from the object as passed in. VarAttrs_KyrDeviceType
// never calls Validity, so nothing here decides it.
Var VarValidity_KyrDeviceType(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_KyrDeviceNameLong(Kernel k, Model cm, Var& Obj) {
    // A fixed long name, the same text as the start of the kMetaDeviceTypes entry. Changing one
    // does not change the other.
    Label(Obj, "Nivomar S");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeText(Obj, TypeCode::ASCII, 16);
    return Obj;
}
Var VarValidity_KyrDeviceNameLong(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_KyrDeviceNameShort(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "ZRN52");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeText(Obj, TypeCode::ASCII, 16);
    return Obj;
}
Var VarValidity_KyrDeviceNameShort(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_KyrDeviceVersion(Kernel k, Model cm, Var& Obj) {
    // The version is a fixed label text. Nothing in this file reads it from the device.
    Label(Obj, "80.55");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeText(Obj, TypeCode::ASCII, 16);
    return Obj;
}
Var VarValidity_KyrDeviceVersion(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_MetaDeviceType(Kernel k, Model cm, Var& Obj) {
    // The label carries five language segments. The one enumeration text it selects has none, so
    // only the caption is translated.
    Label(Obj, "|en|Device Type|de|Gerätetyp|fr|Type d'instrument|it|Tipo di dispositivo|es|Tipo de instrumento");
    TypeEnum(Obj, 1, 0, kMetaDeviceTypes);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // HandlingRead appears only here and on dummy_float. The flag and switch variables below call
    // HandlingReadWrite instead. The remaining items in this file set no handling at all.
    HandlingRead(k, cm, Obj);
    return Obj;
}
Var VarValidity_MetaDeviceType(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- data-memory ID lists

Var VarAttrs_RecallixEventIDs(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "EventIDs");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // The key passed, 25, is the last one in kRecallixEventIDs, whose keys run 4 to 25. An event
    // code of 0 to 3 or above 25 has no text in this table.
    TypeEnum(Obj, 2, 25, kRecallixEventIDs);
    return Obj;
}
// Like every Recallix ID list here, validity is never set. The plain label "EventIDs" has no
// language segments, so it reads the same in every language.
Var VarValidity_RecallixEventIDs(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_RecallixResetIDs(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "ResetIDs");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // Keys run 0 to 9 with no gaps. The call passes 9, the last key, and uses the same leading 2
    // as the event and download lists.
    TypeEnum(Obj, 2, 9, kRecallixResetIDs);
    return Obj;
}
Var VarValidity_RecallixResetIDs(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_RecallixDownloadIDs(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "DownloadIDs");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // Passes 2, the last of keys 0 to 2. This table carries six language segments, adding "es" and
    // "nl", where the event and reset tables carry four.
    TypeEnum(Obj, 2, 2, kRecallixDownloadIDs);
    return Obj;
}
Var VarValidity_RecallixDownloadIDs(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- framework variables

Var VarAttrs___QRV__abort_process(Kernel k, Model cm, Var& Obj) {
    // Key 0 of kAbortProcessReasons means "Continue", and keys 1 to 8 each name a reason the
    // download stopped. The call passes 8, the last reason. Its texts start without an "|en|"
    // marker and add only a German segment.
    Label(Obj, "abort");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeEnum(Obj, 1, 8, kAbortProcessReasons);
    return Obj;
}
Var VarValidity___QRV__abort_process(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs___QRV__DTM_is_online(Kernel k, Model cm, Var& Obj) {
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // This is the only variable in the file with no Label call. Hosts see it only by item name.
    // The 1 passed is the "Online" key of kDtmOnlineStates.
    TypeEnum(Obj, 1, 1, kDtmOnlineStates);
    return Obj;
}
Var VarValidity___QRV__DTM_is_online(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs___QRV__InterfaceVersion(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "Interface Version");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // Passes 252, the key of the "unknown" entry. Frame IDL and FDT 1.2 keep keys 0 and 1 even
    // though they are listed after it.
    TypeEnum(Obj, 1, 252, kInterfaceVersions);
    return Obj;
}
Var VarValidity___QRV__InterfaceVersion(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs___QRV__DynAvailTime(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "Dynamic Parameter Refresh|de|Aktualisierung dynamischer Parameter");
    Help(Obj,
         "timer interval for refresh of dynamic parameters"
         "|de|Zeitintervall für die Aktualisierung dynamischer Parameter");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // Keys are intervals in seconds, with 0 meaning no refresh. The 60 passed is the longest
    // dynamic interval, "after 60 sec".
    TypeEnum(Obj, 1, 60, kDynAvailTimes);
    return Obj;
}
Var VarValidity___QRV__DynAvailTime(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs___QRV__StaticAvailTime(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "Static Parameter Refresh|de|Aktualisierung statischer Parameter");
    Help(Obj,
         "timer interval for refresh of static parameters"
         "|de|Zeitintervall für die Aktualisierung statischer Parameter");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // Keys are seconds, so 3600 is the "after 60 min" entry, the largest. The call passes 2 where
    // the dynamic counterpart passes 1. The largest key here is 3600, against 60 in
    // kDynAvailTimes.
    TypeEnum(Obj, 2, 3600, kStaticAvailTimes);
    return Obj;
}
Var VarValidity___QRV__StaticAvailTime(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs___QRV__RefreshOnConnect(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "Refresh on Connect|de|Aktualisierung beim Verbindungsaufbau");
    // Of the three variables here that set help, only this one takes it from a named constant.
    // That text splits its lines with CR LF and carries an English and a German part.
    Help(Obj, kHelp_RefreshOnConnect);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // Key 1 means refresh on and 0 means off. The call passes 1, "Refresh Data Set", the entry
    // listed first.
    TypeEnum(Obj, 1, 1, kRefreshOnConnectChoices);
    return Obj;
}
Var VarValidity___QRV__RefreshOnConnect(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs___QRV__INVOKEFUNCTIONID(Kernel k, Model cm, Var& Obj) {
    // Validity is set true both here and in the validity function. A later validity evaluation
    // therefore leaves this item valid, as it also does for isOnlineFirst and RESETING_LOCAL.
    Validity(Obj, true);
    // The label repeats the item's own name, so a host that shows labels displays the raw
    // identifier.
    Label(Obj, "__QRV__INVOKEFUNCTIONID");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    // A one-sized integer that the host and methods can both read and write. The number's meaning
    // lives with whoever writes and reads it, not here.
    TypeInteger(Obj, 1);
    HandlingReadWrite(k, cm, Obj);
    return Obj;
}
Var VarValidity___QRV__INVOKEFUNCTIONID(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- state flags

Var VarAttrs_isOnlineLocal(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "isOnlineLocal");
    // The yes/no table comes from rules rather than this file, shared by all three state flags
    // here. Each flag passes 1 and is read-write, so methods and the host can set it.
    TypeEnum(Obj, 1, 1, rules::PlainNoYesTable);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    HandlingReadWrite(k, cm, Obj);
    return Obj;
}
Var VarValidity_isOnlineLocal(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_isDownloadActive(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "isDownloadActive");
    // Same shape as isOnlineLocal. Only the label and item name differ, so the download and upload
    // flags can be told apart only by name.
    TypeEnum(Obj, 1, 1, rules::PlainNoYesTable);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    HandlingReadWrite(k, cm, Obj);
    return Obj;
}
Var VarValidity_isDownloadActive(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_isUploadActive(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "isUploadActive");
    TypeEnum(Obj, 1, 1, rules::PlainNoYesTable);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    HandlingReadWrite(k, cm, Obj);
    return Obj;
}
Var VarValidity_isUploadActive(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_isOnlineFirst(Kernel k, Model cm, Var& Obj) {
    // Kept valid like INVOKEFUNCTIONID, but no handling is declared. Unlike RESETING_LOCAL it does
    // not get HandlingReadWrite.
    Validity(Obj, true);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    Label(Obj, "Is first online");
    TypeInteger(Obj, 1);
    return Obj;
}
Var VarValidity_isOnlineFirst(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_RESETING_LOCAL(Kernel k, Model cm, Var& Obj) {
    // Same pattern as INVOKEFUNCTIONID: valid in both functions, integer of 1, read-write, with
    // the label equal to the item name.
    Validity(Obj, true);
    Label(Obj, "RESETING_LOCAL");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeInteger(Obj, 1);
    HandlingReadWrite(k, cm, Obj);
    return Obj;
}
Var VarValidity_RESETING_LOCAL(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- print and visibility switches

Var VarAttrs_PrintActivate(Kernel k, Model cm, Var& Obj) {
    // Read-write integer of 1. Its validity is never set, unlike the integers that force it true.
    Label(Obj, "PrintActivate");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    HandlingReadWrite(k, cm, Obj);
    TypeInteger(Obj, 1);
    return Obj;
}
Var VarValidity_PrintActivate(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_QRVsingleStorage___DTMvisibility(Kernel k, Model cm, Var& Obj) {
    // The label is the short "Mode|de|Modus", while the item name carries the visibility wording.
    Label(Obj, "Mode|de|Modus");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeEnum(Obj, 1, 1, kDtmVisibilities);
    return Obj;
}
Var VarValidity_QRVsingleStorage___DTMvisibility(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_parDisplayHidden(Kernel k, Model cm, Var& Obj) {
    // This is the only variable in the file marked invalid. Validity is set false here and again
    // in VarValidity_parDisplayHidden, so re-evaluation keeps it invalid. Its label is the text
    // "LOCAL".
    Validity(Obj, false);
    Label(Obj, "LOCAL");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeInteger(Obj, 1);
    HandlingReadWrite(k, cm, Obj);
    return Obj;
}
Var VarValidity_parDisplayHidden(Kernel, Model, Var& Obj) {
    Validity(Obj, false);
    return Obj;
}

// ---------------------------------------------------------------- placeholders

Var VarAttrs_dummy_float(Kernel k, Model cm, Var& Obj) {
    // The label is empty and the handling is read only. The item is kept valid here and in its
    // validity function. TypeFloat takes no size argument, unlike TypeInteger and TypeText.
    Validity(Obj, true);
    Label(Obj, "");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    return Obj;
}
Var VarValidity_dummy_float(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

Var VarAttrs_dummy_unit(Kernel k, Model cm, Var& Obj) {
    // Passes 251, the single key in kDummyUnits. The enumeration has exactly one possible value,
    // and its label, like its one text, is English only.
    Label(Obj, "|en|Dummy unit");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeEnum(Obj, 1, 251, kDummyUnits);
    return Obj;
}
Var VarValidity_dummy_unit(Kernel, Model, Var& Obj) { return Obj; }

}  // namespace items::hart
