/*
 * Holds the diagnostic code table and decides, from device variables read through a Kernel,
 * whether a SIL confirmation is complete and what access two locking-driven variables get.
 * DiagnosticCodeTable pairs 72 codes, rising from 0, with texts that carry one section per
 * language tag. SilConfirmationCondition checks the lock state, the start code and six common
 * confirmations in a fixed order, then hands off by OperatingMode to one of three mode helpers.
 * Every stage returns false at the first failing test, so later tests are not evaluated. Each of
 * the two handling rules clears the variable's handling and then sets flags derived from
 * StatusLocking alone.
 */
#include "rules/safety_rules.h"

#include "rules/access_codes.h"

namespace rules {

using model::And;
using model::Eq;
using model::Ne;
using model::Or;
using Access = model::Access;

// ---------------------------------------------------------------- diagnostic codes

const model::Entry DiagnosticCodeTable[72] = {
    {0, "|en| NO ERROR |de| KEINE ALARME |fr| AUCUN DÉFAUT |it| NO ERRORE "},
    {101, "|en|Sensor electronic EEPROM error A101 |de|Checksummenfehler im Sensor - EEPROM A101 |fr|Erreur de l'élec- tronique cellule A101 |it|Elettronica sensore in errore A101 "},
    {102, "|en|Checksum error in EEPROM: peakhold segment W102 |de|Checksummenfehler im EEPROM: Schleppzeiger-Segment W102 |fr|Erreur checksum EEPROM : segment mémoire de crête W102 |it|Errore checksum EEPROM: segmento memoria picchi W102 "},
    {106, "|en|Downloading - please wait W106 |de|Download läuft - bitte warten W106 |fr|Téléchargement en cours - patienter W106 |it|Download in corso - attendere W106 "},
    {110, "|en|Checksum error in EEPROM:configuration segment A110 |de|Checksummenfehler im EEPROM: Konfigurations-Segment A110 |fr|Erreur checksum EEPROM : segment configuration A110 |it|Errore checksum EEPROM: segmento configurazione A110 "},
    {113, "|en|ROM failure in Transmitter electronic A113 |de|ROM-Fehler in der Messumformer-Elektronik A113 |fr|Défaut ROM dans l'électronique du transmetteur A113 |it|Guasto ROM nell'elettronica del trasmettitore A113 "},
    {115, "|en|Sensor overpressure E115 |de|Sensor Überdruck E115 |fr|Surpression cellule E115 |it|Sovrapressione sensore E115 "},
    {116, "|en|download error repeat download W116 |de|Download-Fehler Download wiederholen W116 |fr|Erreur de téléchargement répéter le téléchargement W116 |it|Errore di download ripetere il download W116 "},
    {120, "|en|Sensor low pressure E120 |de|Sensor Unterdruck E120 |fr|Dépression cellule E120 |it|Sottopressione sensore E120 "},
    {121, "|en|Checksum Error in factory segment of EEPROM A121 |de|Checksummenfehler im Werks-Segment des EEPROM A121 |fr|Erreur checksum dans le segment usine de l'EEPROM A121 |it|Errore checksum nel segmento di fabbrica della EEPROM A121 "},
    {122, "|en|Sensor not connected! A122 |de|Sensor nicht angeschlossen! A122 |fr|Cellule non connectée ! A122 |it|Sensore non collegato! A122 "},
    {130, "|en|EEPROM is defect A130 |de|EEPROM defekt A130 |fr|EEPROM défectueuse A130 |it|EEPROM difettosa A130 "},
    {131, "|en|Checksum error in EEPROM: minMAX segment A131 |de|Checksummenfehler im EEPROM: minMAX-Segment A131 |fr|Erreur checksum EEPROM : segment minMAX A131 |it|Errore checksum EEPROM: segmento minMAX A131 "},
    {132, "|en|Checksum Error in Totalizer EEPROM A132 |de|Checksummenfehler im Summenzähler-EEPROM A132 |fr|Erreur checksum dans l'EEPROM totalisateur A132 |it|Errore checksum nella EEPROM totalizzatore A132 "},
    {133, "|en|Checksum Error in History EEPROM A133 |de|Checksummenfehler im Historie-EEPROM A133 |fr|Erreur checksum dans l'EEPROM historique A133 |it|Errore checksum nella EEPROM storico A133 "},
    {134, "|en|EEPROM lifetime WARNING W134 |de|EEPROM Lebensdauer WARNUNG W134 |fr|AVERTISSEMENT durée de vie EEPROM W134 |it|AVVISO durata di vita EEPROM W134 "},
    {135, "|en|Checksum error in EEPROM : FF segment A135 |de|Checksummenfehler im EEPROM : FF-Segment A135 |fr|Erreur checksum EEPROM : segment FF A135 |it|Errore checksum EEPROM : segmento FF A135 "},
    {602, "|en|Linearizations curve not monoton W602 |de|Linearisierungs - Kurve nicht monoton   W602 |fr|Linéarisation : courbe non monotone W602 |it|Linearizzazione con curva non monot. W602 "},
    {604, "|en|Linearization : less than 2points or points too close W604 |de|Linearisierung : weniger als 2 Punkte oder Punkte zu eng W604 |fr|Linéarisation : moins de 2 points ou points trop proches W604 |it|Linearizzazione : meno di 2 punti o punti troppo vicini W604 "},
    {613, "|en|Simulation is active! W613 |de|Simulation aktiv W613 |fr|Simulation en cours ! W613 |it|La simulazione è attiva! W613 "},
    {620, "|en|Current output out of range E620 |de|Stromausgang außerhalb des Bereichs E620 |fr|Sortie courant hors gamme E620 |it|Uscita in corrente fuori campo E620 "},
    {700, "|en|Last Configuration not stored W700 |de|Letzte Konfiguration nicht gespeichert W700 |fr|Dernière configuration non sauvegardée W700 |it|Ultima configurazione non memorizzata W700 "},
    {701, "|en|Measuring chain config. exceeds sensor range W701 |de|Konfig. der Messkette überschreitet Sensorbereich W701 |fr|Config. chaîne de mesure dépasse gamme cellule W701 |it|Config. catena di misura supera campo sensore W701 "},
    {702, "|en|Recallix data not consistent W702 |de|Recallix Daten fehlerhaft W702 |fr|Données non exploitables dans ''Recallix'' W702 |it|DAT con dati non plausibili W702 "},
    {703, "|en|Measurement error A703 |de|Messfehler A703 |fr|Erreur de mesure A703 |it|Errore di misura A703 "},
    {704, "|en|Measurement error A704 |de|Messfehler A704 |fr|Erreur de mesure A704 |it|Errore di misura A704 "},
    {705, "|en|Measurement error A705 |de|Messfehler A705 |fr|Erreur de mesure A705 |it|Errore di misura A705 "},
    {706, "|en|Configuration in Recallix and device not identical W706 |de|Konfiguration in Recallix und Gerät nicht identisch W706 |fr|Configuration dans Recallix et appareil non identiques W706 |it|Configurazione in Recallix e strumento non identiche W706 "},
    {707, "|en|X-VAL of lin. table out of edit limits A707 |de|X-WERT der Lin.-Tabelle außerhalb der Eingabegrenzen A707 |fr|VAL. X du tab. de lin. hors limites de saisie A707 |it|VAL. X della tab. lin. fuori limiti di impostazione A707 "},
    {708, "|en|HYDR. PRESS MIN. or MAX. out of edit limits A708 |de|HYDR. DRUCK MIN. oder MAX. außerhalb der Eingabegrenzen A708 |fr|PRESS. HYDR. MIN. ou MAX. hors limites de saisie A708 |it|PRESS. IDR. MIN. o MAX. fuori limiti di impostazione A708 "},
    {709, "|en|EMPTY PRESSURE or FULL PRESSURE out of limits A709 |de|DRUCK LEER oder DRUCK VOLL außerhalb der Grenzen A709 |fr|PRESSION VIDE ou PRESSION PLEIN hors limites A709 |it|PRESSIONE VUOTO o PRESSIONE PIENO fuori limiti A709 "},
    {710, "|en|Set span too small Not allowed. W710 |de|Eingestellte Spanne zu klein Nicht zulässig. W710 |fr|Échelle réglée trop petite Non autorisé. W710 |it|Campo impostato troppo piccolo Non consentito. W710 "},
    {711, "|en|LRV or URV out of edit limits A711 |de|MA oder ME außerhalb der Eingabegrenzen A711 |fr|DÉBUT ou FIN D'ÉCHELLE hors limites de saisie A711 |it|INIZIO o FINE SCALA fuori limiti di impostazione A711 "},
    {712, "|en|MAX PRESS. FLOW out of edit limits A712 |de|MAX. DRUCK DURCHFLUSS außerhalb der Eingabegrenzen A712 |fr|PRESS. DÉBIT MAX hors limites de saisie A712 |it|PRESS. MAX. PORTATA fuori limiti di impostazione A712 "},
    {713, "|en|100% POINT level out of edit limits A713 |de|100%-PUNKT Füllstand außerhalb der Eingabegrenzen A713 |fr|POINT 100% niveau hors limites de saisie A713 |it|PUNTO 100% livello fuori limiti di impostazione A713 "},
    {714, "|en|Incorrect OP.MODE for SENSOR MEAS.TYPE A714 |de|Falsche BETRIEBSART für SENSOR MESSART A714 |fr|MODE DE MESURE incorrect pour TYPE DE CELLULE A714 |it|MODO OPERATIVO errato per TIPO MISURA SENSORE A714 "},
    {715, "|en|Sensor Over- temperature E715 |de|Sensor Über- temperatur E715 |fr|Surtempérature cellule E715 |it|Sovratemperatura sensore E715 "},
    {716, "|en|Sensor diaphragm broken E716 |de|Sensormembran gebrochen E716 |fr|Membrane de la cellule rompue E716 |it|Membrana del sensore rotta E716 "},
    {717, "|en|Transmitter over temperature E717 |de|Messumformer Übertemperatur E717 |fr|Surtempérature transmetteur E717 |it|Sovratemperatura trasmettitore E717 "},
    {718, "|en|Transmitter under temperature E718 |de|Messumformer Untertemperatur E718 |fr|Sous-température transmetteur E718 |it|Sottotemperatura trasmettitore E718 "},
    {719, "|en|Y-VAL of lin. table out of edit limits A719 |de|Y-WERT der Lin.-Tabelle außerhalb der Eingabegrenzen A719 |fr|VAL. Y du tab. de lin. hors limites de saisie A719 |it|VAL. Y della tab. lin. fuori limiti di impostazione A719 "},
    {720, "|en|Sensor under temperature E720 |de|Sensor Untertemperatur E720 |fr|Sous-température cellule E720 |it|Sottotemperatura sensore E720 "},
    {721, "|en|ZERO POSITION level out of edit limits A721 |de|LAGEKORREKTUR Füllstand außerhalb der Eingabegrenzen A721 |fr|CORRECTION DE POSITION niveau hors limites de saisie A721 |it|CORREZIONE POSIZIONE livello fuori limiti di impostazione A721 "},
    {722, "|en|EMPTY CALIB. or FULL CALIB. out of edit limits A722 |de|ABGLEICH LEER oder ABGLEICH VOLL außerhalb der Eingabegrenzen A722 |fr|ÉTALON. VIDE ou ÉTALON. PLEIN hors limites de saisie A722 |it|TARATURA VUOTO o TARATURA PIENO fuori limiti di impostazione A722 "},
    {723, "|en|MAX. FLOW out of edit limits A723 |de|MAX. DURCHFLUSS außerhalb der Eingabegrenzen A723 |fr|DÉBIT MAX hors limites de saisie A723 |it|MAX. PORTATA fuori limiti di impostazione A723 "},
    {724, "|en|CALIB. OFFSET out of edit limits A724 |de|ABGLEICH OFFSET außerhalb der Eingabegrenzen A724 |fr|OFFSET D'ÉTALONNAGE hors limites de saisie A724 |it|OFFSET DI TARATURA fuori limiti di impostazione A724 "},
    {725, "|en|Sensor connection error cycle disturbed A725 |de|Sensor-Verbindungsfehler Zyklus gestört A725 |fr|Erreur de connexion cellule cycle perturbé A725 |it|Errore di collegamento sensore ciclo disturbato A725 "},
    {726, "|en|Sensor temperature error - overrange E726 |de|Sensor-Temperaturfehler - Bereichsüberschreitung E726 |fr|Erreur température cellule - dépassement de gamme E726 |it|Errore temperatura sensore - fuori campo E726 "},
    {727, "|en|Sensor pressure error - overrange E727 |de|Sensor-Druckfehler - Bereichsüberschreitung E727 |fr|Erreur pression cellule - dépassement de gamme E727 |it|Errore pressione sensore - fuori campo E727 "},
    {728, "|en|RAM error A728 |de|RAM-Fehler A728 |fr|Erreur RAM A728 |it|Errore RAM A728 "},
    {729, "|en|RAM error A729 |de|RAM-Fehler A729 |fr|Erreur RAM A729 |it|Errore RAM A729 "},
    {730, "|en|LRV user limits exceeded E730 |de|MA Benutzergrenzen überschritten E730 |fr|Limites utilisateur DÉBUT D'ÉCHELLE dépassées E730 |it|Limiti utente INIZIO SCALA superati E730 "},
    {731, "|en|URV user limits exceeded E731 |de|ME Benutzergrenzen überschritten E731 |fr|Limites utilisateur FIN D'ÉCHELLE dépassées E731 |it|Limiti utente FINE SCALA superati E731 "},
    {732, "|en|LRV-Temp. User limits exceeded E732 |de|MA-Temp. Benutzergrenzen überschritten E732 |fr|Temp. DÉBUT D'ÉCHELLE limites utilisateur dépassées E732 |it|Temp. INIZIO SCALA limiti utente superati E732 "},
    {733, "|en|URV-Temp. User limits exceeded E733 |de|ME-Temp. Benutzergrenzen überschritten E733 |fr|Temp. FIN D'ÉCHELLE limites utilisateur dépassées E733 |it|Temp. FINE SCALA limiti utente superati E733 "},
    {734, "|en|Pmin or Pmax ALARM WINDOW out of edit limits W734 |de|Pmin oder Pmax ALARMFENSTER außerhalb der Eingabegrenzen W734 |fr|FENÊTRE D'ALARME Pmin ou Pmax hors limites de saisie W734 |it|FINESTRA ALLARME Pmin o Pmax fuori limiti di impostazione W734 "},
    {735, "|en|Tmin or Tmax ALARM WINDOW out of edit limits W735 |de|Tmin oder Tmax ALARMFENSTER außerhalb der Eingabegrenzen W735 |fr|FENÊTRE D'ALARME Tmin ou Tmax hors limites de saisie W735 |it|FINESTRA ALLARME Tmin o Tmax fuori limiti di impostazione W735 "},
    {736, "|en|RAM error A736 |de|RAM-Fehler A736 |fr|Erreur RAM A736 |it|Errore RAM A736 "},
    {737, "|en|Measurement error A737 |de|Messfehler A737 |fr|Erreur de mesure A737 |it|Errore di misura A737 "},
    {738, "|en|Measurement error A738 |de|Messfehler A738 |fr|Erreur de mesure A738 |it|Errore di misura A738 "},
    {739, "|en|Measurement error A739 |de|Messfehler A739 |fr|Erreur de mesure A739 |it|Errore di misura A739 "},
    {740, "|en|Calculation Overflow, bad configuration E740 |de|Rechenüberlauf, fehlerhafte Konfiguration E740 |fr|Dépassement de calcul, mauvaise configuration E740 |it|Overflow di calcolo, configurazione errata E740 "},
    {741, "|en|TANK HEIGHT out of edit limits A741 |de|TANKHÖHE außerhalb der Eingabegrenzen A741 |fr|HAUTEUR CUVE hors limites de saisie A741 |it|ALTEZZA SERBATOIO fuori limiti di impostazione A741 "},
    {742, "|en|Sensor connection error (upload) A742 |de|Sensor-Verbindungsfehler (Upload) A742 |fr|Erreur de connexion cellule (upload) A742 |it|Errore di collegamento sensore (upload) A742 "},
    {743, "|en|Electronic PCB error during initialisation A743 |de|Elektronik-Fehler während der Initialisierung A743 |fr|Erreur électronique pendant l'initialisation A743 |it|Errore elettronica durante l'inizializzazione A743 "},
    {744, "|en|Main electronic PCB error A744 |de|Fehler Hauptelektronik A744 |fr|Erreur électronique principale A744 |it|Errore elettronica principale A744 "},
    {745, "|en|Sensor data unknown W745 |de|Sensordaten unbekannt W745 |fr|Données cellule inconnues W745 |it|Dati sensore sconosciuti W745 "},
    {746, "|en|Sensor connection error - initialising W746 |de|Sensor-Verbindungsfehler - Initialisierung W746 |fr|Erreur de connexion cellule - initialisation W746 |it|Errore di collegamento sensore - inizializzazione W746 "},
    {747, "|en|Sensor-Software not compatible to electronics A747 |de|Sensor-Software nicht kompatibel zur Elektronik A747 |fr|Logiciel cellule non compatible avec l'électronique A747 |it|Software sensore non compatibile con l'elettronica A747 "},
    {748, "|en|Memory failure in signal processor A748 |de|Speicherfehler im Signalprozessor A748 |fr|Défaut mémoire dans le processeur de signal A748 |it|Guasto memoria nel processore di segnale A748 "},
    {750, "|en|Configuration not allowed A750 |de|Konfiguration nicht zulässig A750 |fr|Configuration non autorisée A750 |it|Configurazione non consentita A750 "},
    {801, "|en|DAT not connected W801 |de|Kein DAT angeschlossen W801 |fr|DAT non connecté W801 |it|DAT non collegati W801 "},
};

// ---------------------------------------------------------------- conditions

bool DataMemoryCondition(const Kernel& k) { return Eq("RecallixAvailable", 1)(k); }

namespace {

// Flow mode: the four flow confirmations, then the range confirmations where
// FlowMode is 1, then the threshold confirmation where creep-flow suppression is on.
bool flowConfirmations(const Kernel& k) {
    // The four flow confirmations come first, each able to end the test alone. Their order changes
    // only which tests get evaluated, not the result. Example: if SilFlowMax reads 0, false comes
    // back before SilFlowMaxPressure or any range variable is tested.
    if (!Eq("SilFlowMax", 1)(k)) return false;
    if (!Eq("SilFlowMaxPressure", 1)(k)) return false;
    if (!Eq("SilCreepFlowSuppressionEnable", 1)(k)) return false;
    // SilFlowmode is a variable separate from FlowMode, which the range test below reads.
    if (!Eq("SilFlowmode", 1)(k)) return false;
    // FlowMode 1 requires both range confirmations, and any other FlowMode passes without them.
    // Example: FlowMode 0 gives true whatever SilLowerRangeValue holds, while FlowMode 1 with
    // SilLowerRangeValue 1 and SilUpperRangeValue 0 gives false.
    const bool range =
        Or(And(Eq("FlowMode", 1), Eq("SilLowerRangeValue", 1), Eq("SilUpperRangeValue", 1)), Ne("FlowMode", 1))(k);
    // A failed range test stops here, so the creep-flow test is not evaluated.
    if (!range) return false;
    // Same shape as the range test. With CreepFlowSuppressionEnable 1 the off-threshold
    // confirmation must be 1; with any other value the result is true. Example: enable 0 and
    // threshold 0 give true, while enable 1 and threshold 0 give false.
    return Or(And(Eq("CreepFlowSuppressionEnable", 1), Eq("SilCreepFlowSuppressOffThreshold", 1)),
              Ne("CreepFlowSuppressionEnable", 1))(k);
}

// Pressure mode: both range confirmations.
bool pressureConfirmations(const Kernel& k) {
    // Pressure mode needs only the two range confirmations and puts no condition on FlowMode.
    // Example: lower 0 gives false without testing upper.
    if (!Eq("SilLowerRangeValue", 1)(k)) return false;
    // Once the lower confirmation holds, the upper one alone decides the result: upper 1 gives
    // true and any other value gives false.
    return Eq("SilUpperRangeValue", 1)(k);
}

// Level mode: only the quick-setup configuration 1, then its six confirmations.
bool levelConfirmations(const Kernel& k) {
    // ConfigurationType must be exactly 1 here, so quick-setup type 2, which
    // EasyConfigurationState counts as Easy, never passes this helper. The names are tested in
    // list order, and the loop stops at the first one that is not 1.
    for (const char* name : {"ConfigurationType", "SilLowLevelPressureEasy", "SilHighLevelPressureEasy",
                             "SilLowLevelEasy", "SilHighLevelEasy", "SilLowerRangeValueEasy"})
        if (!Eq(name, 1)(k)) return false;
    // The sixth confirmation is tested after the loop and decides the result once the others hold.
    return Eq("SilUpperRangeValueEasy", 1)(k);
}

}  // namespace

// True only when the SIL lock and its status are both 0, the start password matches, the six
// common confirmations hold and the confirmations of the current operating mode hold.
bool SilConfirmationCondition(const Kernel& k) {
    // The lock and its status must both read 0. Any other value of either ends the test with
    // false.
    if (!Eq("SilLock", 0)(k)) return false;
    if (!Eq("SilLockStatus", 0)(k)) return false;
    // SilPasswordStart must equal the value SilStartCode returns at the time of the call. Any
    // other value gives false before the confirmations are tested.
    if (!Eq("SilPasswordStart", SilStartCode())(k)) return false;
    // The six confirmations every operating mode needs.
    for (const char* name : {"SilOperatingMode", "SilDigitsTestAck", "SilCurrentOutput", "SilAcknowledgeAlarmMode",
                             "SilPressure1InstallOffset", "SilPressure1Damping"})
        if (!Eq(name, 1)(k)) return false;
    // Each mode returns its helper's result directly, and each helper tests only the variables of
    // its own mode.
    switch (model::Select(k, "OperatingMode")) {
        // Flow mode, with the four flow confirmations, the FlowMode-dependent range test and the
        // creep-flow test.
        case 2: return flowConfirmations(k);
        // Pressure mode, which needs only the lower and upper range confirmations.
        case 0: return pressureConfirmations(k);
        // Level mode, which succeeds only in configuration 1 with the six confirmations that
        // configuration needs.
        case 1: return levelConfirmations(k);
        // Any other operating mode cannot be confirmed, even when every earlier test held.
        default: return false;
    }
}

// ---------------------------------------------------------------- handling rules

Access SilStartLocalWriteLockAccess(const Kernel& k) {
    // Only StatusLocking 0 makes the variable read only. Every other value, such as 1 or 3, gives
    // ReadWrite.
    return Eq("StatusLocking", 0)(k) ? Access::Read : Access::ReadWrite;
}

// The flags are recomputed from k on every call.
void SilStartLocalWriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    // ClearHandling runs first, so the access set on the next line is the last one applied to Obj.
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, SilStartLocalWriteLockAccess(k));
}

// Narrower than SilStartLocalWriteLockAccess: only 3, 4 or 5 unlock. Example: StatusLocking 1
// gives ReadWrite there but Read here; 0 gives Read in both; 4 gives ReadWrite in both.
Access ResetCodeWriteLockAccess(const Kernel& k) {
    // Three comparisons of the same variable joined by Or, so any one match unlocks.
    const bool unlocked = Or(Eq("StatusLocking", 3), Eq("StatusLocking", 4), Eq("StatusLocking", 5))(k);
    // Every value outside 3 to 5, including 0 and any value above 5, leaves the variable read
    // only.
    return unlocked ? Access::ReadWrite : Access::Read;
}

// Same order as the other rule: clear the handling, then set the flags from
// ResetCodeWriteLockAccess.
void ResetCodeWriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    model::ClearHandling(k, cm, Obj);
    // The access is taken from k on each call, so a change of StatusLocking shows at the next run
    // of the rule.
    model::SetAccess(Obj, ResetCodeWriteLockAccess(k));
}

}  // namespace rules
