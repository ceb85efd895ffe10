// The transmitter-specific status bytes that command 48 returns: 17 one-byte bit
// enumerations, status groups 1 to 6 and 15 to 25. Groups 1 to 6 and 23 to 25
// carry the device's diagnostic messages with their diagnostic codes, groups 15
// to 22 numbered texts. Every byte has an entry for each of its eight bits, each
// entry with exactly one status class.
#include <string>

#include "items/hart/hart.h"
#include "model/bit_enum.h"

namespace items::hart {

using namespace model;

namespace {

// The status class of a bit.
constexpr BitStatus kHardware = StatusClasses(StatusClass::HARDWARE);
// Used by bit 128 of group 6 and by every entry that has a text in groups 23 to 25. All other text
// entries of groups 1 to 6 use kHardware.
constexpr BitStatus kSoftware = StatusClasses(StatusClass::SOFTWARE);
// Used by every entry of groups 15 to 22 except bit 1 of group 15.
constexpr BitStatus kMisc = StatusClasses(StatusClass::MISC);
// Every entry with this class has an empty text, and every empty text has this class. These are
// bit 1 of groups 1 and 15 and bits 16 to 128 of group 25.
constexpr BitStatus kIgnoreInTemporaryMaster = StatusClasses(StatusClass::IGNORE_IN_TEMPORARY_MASTER);

// Diagnostic messages, one per diagnostic code, in the order of their first bit.
constexpr std::string_view kA113 =
    "|en|B>ROM failure in Transmitter electronic A113 "
    "|de|B>ROM Speicher ist defekt. A113 "
    "|fr|B>Erreur Mémoire ROM A113 "
    "|it|B>Guasto ROM in elettronica trasmettitore A113 "
    "|es|B>Fallo en la electrónica del transmisor ROM A113 "
    "|nl|B>ROM probleem in Transmitter elektronica A113 ";

// Each diagnostic text holds six tagged segments, en, de, fr, it, es and nl in that order. Each
// segment opens with a prefix letter and closes with the diagnostic code and a space, so every
// language shows the same code. This one is used only at group 1 bit 4, classed hardware.
constexpr std::string_view kA728 =
    "|en|B>RAM error A728 "
    "|de|B>RAM Fehler A728 "
    "|fr|B>Erreur de memoire RAM A728 "
    "|it|B>RAM error A728 "
    "|es|B>RAM error A728 "
    "|nl|B>RAM error A728 ";

// Group 1 bit 8, hardware. Its wording matches kA728 and kA736 in every language except for the
// code.
constexpr std::string_view kA729 =
    "|en|B>RAM error A729 "
    "|de|B>RAM Fehler A729 "
    "|fr|B>Erreur de memoire RAM A729 "
    "|it|B>RAM error A729 "
    "|es|B>RAM error A729 "
    "|nl|B>RAM error A729 ";

// Group 1 bit 16, hardware. A group 1 byte of 28 sets bits 16, 8 and 4, selecting kA736, kA729 and
// kA728: three texts that differ only in their codes.
constexpr std::string_view kA736 =
    "|en|B>RAM error A736 "
    "|de|B>RAM Fehler A736 "
    "|fr|B>Erreur de memoire RAM A736 "
    "|it|B>RAM error A736 "
    "|es|B>RAM error A736 "
    "|nl|B>RAM error A736 ";

// Group 1 bit 32, hardware. This is the first of the checksum texts, which run through bit 128 and
// into group 2.
constexpr std::string_view kA121 =
    "|en|B>Checksum Error in factory segment of EEPROM A121 "
    "|de|B>Checksummenfehler im Fertigungs - EEPROM A121 "
    "|fr|B>Err. ''checksum'' dans l'EEPROM : segm. Fabricant A121 "
    "|it|B>Checksum Error nel factory segment della EEPROM A121 "
    "|es|B>Error de checksum Segmento de fábrica de la EEPROM A121 "
    "|nl|B>Checksum Error in fabrieksinstelling van EEPROM A121 ";

// Group 1 bit 64, hardware.
constexpr std::string_view kA110 =
    "|en|B>Checksum error in EEPROM:configuration segment A110 "
    "|de|B>Checksummenfehler im Konfigurations - EEPROM A110 "
    "|fr|B>Err. ''checksum'' de l'EEPROM :segment configuration A110 "
    "|it|B>Checksum error in EEPROM:configuration segment A110 "
    "|es|B>Error de checksum en EEPROM: segmento configuración A110 "
    "|nl|B>Checksum error in EEPROM:configuratie segment A110 ";

// Group 1 bit 128, the top bit of the first table, hardware.
constexpr std::string_view kA132 =
    "|en|B>Checksum Error in Totalizer EEPROM A132 "
    "|de|B>Checksummenfehler im Summenzähler - EEPROM A132 "
    "|fr|B>Checksum Error dans le totalisateur EEPROM A132 "
    "|it|B>Checksum Error nel Totalizzatore EEPROM A132 "
    "|es|B >Error Checksum en el totalizador EEPROM A132 "
    "|nl|B>Checksum Error in Totaalteller EEPROM A132 ";

// Group 2 bit 1, hardware. The declarations move on to the second byte here, keeping bit order.
constexpr std::string_view kA133 =
    "|en|B>Checksum Error in History EEPROM A133 "
    "|de|B>Checksummenfehler im History - EEPROM A133 "
    "|fr|B>Checksum Error dans l'histo. EEPROM A133 "
    "|it|B>Checksum Error in History EEPROM A133 "
    "|es|B>Error checksum en el historial de la EEPROM A133 "
    "|nl|B>Checksum Error in Historie EEPROM A133 ";

// Group 2 bit 2, hardware.
constexpr std::string_view kA131 =
    "|en|B>Checksum error in EEPROM: minMAX segment A131 "
    "|de|B>Checksummenfehler im Editiergrenzen - EEPROM A131 "
    "|fr|B>Err. ''checksum'' de l'EEPROM: segment minMAX A131 "
    "|it|B>Checksum error in EEPROM: minMAX segment A131 "
    "|es|B>Error de checksum EEPROM: segmento min Max A131 "
    "|nl|B>Checksum error in EEPROM: minMAX segment A131 ";

// Group 2 bit 4, hardware.
constexpr std::string_view kA130 =
    "|en|B>EEPROM is defect A130 "
    "|de|B>EEPROM ist defekt. A130 "
    "|fr|B>EEPROM défectueuse A130 "
    "|it|B>EEPROM difettosa A130 "
    "|es|B>EEPROM defectuosa A130 "
    "|nl|B>EEPROM is defect A130 ";

// Group 2 bit 8, hardware.
constexpr std::string_view kA744 =
    "|en|B>Main electronic PCB error A744 "
    "|de|B>Hauptelektronik defekt A744 "
    "|fr|B>Erreur dans l'électronique principale A744 "
    "|it|B>Errore della scheda elettronica princip. A744 "
    "|es|B>Error en la electr. del transmisor A744 "
    "|nl|B> Elektronica fout A744 ";

// Group 2 bit 16. This is the first of six texts whose English wording is "Measurement error"; the
// others are kA738, kA737, kA705, kA703 and kA739, told apart only by code.
constexpr std::string_view kA704 =
    "|en|B>Measurement error A704 "
    "|de|B>Messumformungs - Fehler A704 "
    "|fr|B>Erreur de mesure A704 "
    "|it|B>Measurement error A704 "
    "|es|B>Measurement error A704 "
    "|nl|B>Measurement error A704 ";

// Group 2 bit 32, hardware.
constexpr std::string_view kA122 =
    "|en|B>Sensor not connected! A122 "
    "|de|B>Sensor Verbindungsfehler, Daten gestört A122 "
    "|fr|B>Pas de connection cellule ! A122 "
    "|it|B>Sensore non collegato! A122 "
    "|es|B>Sensor no conectado A122 "
    "|nl|B>Sensor niet aangesloten! A122 ";

// Referenced by both bit 64 and bit 128 of group 2. Either bit set shows this one message, and a
// change here changes both entries.
constexpr std::string_view kA743 =
    "|en|B>Electronic PCB error during initialisation A743 "
    "|de|B>Fehler bei der Initialisierung A743 "
    "|fr|B>Erreur dans l' électronique lors de initialisation A743 "
    "|it|B>Elettronica in errore durante inizializzaz. A743 "
    "|es|B>Error en la electr. durante inicaliz. A743 "
    "|nl|B> PCB elektronica fout A743 ";

// Group 3 bit 1. Every group 3 entry is hardware.
constexpr std::string_view kA748 =
    "|en|B>Memory failure in signal processor A748 "
    "|de|B>Speicherfehler im Signalprozessor A748 "
    "|fr|B>Erreur dans l'électronique A748 "
    "|it|B>Guasto memoria nel processore del segnale A748 "
    "|es|B>Fallo de memoria en el procesado d señal A748 "
    "|nl|B>Geheugen probl. In signaal processor A748 ";

// Group 3 bit 2, hardware.
constexpr std::string_view kA747 =
    "|en|B>Sensor-Software not compatible to electronics A747 "
    "|de|B>Sensor-Software und Elektronik nicht kompatibel A747 "
    "|fr|B>Software cellule non compatible avec l'électronique A747 "
    "|it|B>Sensore e software non compatibile con elettronica A747 "
    "|es|B>Software del sensor no compatible con electrónica A747 "
    "|nl|B>Sensor software fout (sensoft) A747 ";

// Group 3 bit 4, hardware.
constexpr std::string_view kA101 =
    "|en|B>Sensor electronic EEPROM error A101 "
    "|de|B>Checksummenfehler im Sensor - EEPROM A101 "
    "|fr|B>Erreur de l'élec- tronique cellule A101 "
    "|it|B>Elettronica sensore in errore A101 "
    "|es|B>Sensor electrónico error EEPROM A101 "
    "|nl|B>Sensor elektronica EEPROM FOUT A101 ";

// Group 3 bit 8, hardware.
constexpr std::string_view kA742 =
    "|en|B>Sensor connection error (upload) A742 "
    "|de|B>Initialisierungs - Fehler des Sensors A742 "
    "|fr|B>Erreur lors de l' initialisation de la cellule(upload) A742 "
    "|it|B>Connessione al sens. in errore (upload) A742 "
    "|es|B>Conexión del sensor errónea (carga) A742 "
    "|nl|B>Sensor verbindings fout (upload) A742 ";

// Group 3 bit 16. With kA737 on bit 32, a group 3 byte of 48 selects two "Measurement error"
// entries, A738 and A737.
constexpr std::string_view kA738 =
    "|en|B>Measurement error A738 "
    "|de|B>Messumformungs - Fehler A738 "
    "|fr|B>Erreur de mesure A738 "
    "|it|B>Measurement error A738 "
    "|es|B>Measurement error A738 "
    "|nl|B>Measurement error A738 ";

// Group 3 bit 32, hardware.
constexpr std::string_view kA737 =
    "|en|B>Measurement error A737 "
    "|de|B>Messumformungs - Fehler A737 "
    "|fr|B>Erreur de mesure A737 "
    "|it|B>Measurement error A737 "
    "|es|B>Measurement error A737 "
    "|nl|B>Measurement error A737 ";

// Group 3 bit 64, hardware.
constexpr std::string_view kA705 =
    "|en|B>Measurement error A705 "
    "|de|B>Messumformungs - Fehler A705 "
    "|fr|B>Erreur de mesure A705 "
    "|it|B>Measurement error A705 "
    "|es|B>Measurement error A705 "
    "|nl|B>Measurement error A705 ";

// Group 3 bit 128, hardware.
constexpr std::string_view kA703 =
    "|en|B>Measurement error A703 "
    "|de|B>Messumformungs - Fehler A703 "
    "|fr|B>Erreur de mesure A703 "
    "|it|B>Measurement error A703 "
    "|es|B>Measurement error A703 "
    "|nl|B>Measurement error A703 ";

// Group 4 bit 1, the last of the "Measurement error" texts.
constexpr std::string_view kA739 =
    "|en|B>Measurement error A739 "
    "|de|B>Messumformungs - Fehler A739 "
    "|fr|B>Erreur de mesure A739 "
    "|it|B>Measurement error A739 "
    "|es|B>Measurement error A739 "
    "|nl|B>Measurement error A739 ";

// Code letter, prefix letter and status class are set independently of one another. This E-coded
// text has the B prefix and is hardware at group 4 bit 2, while the E-coded kE731 has the C prefix
// and is software.
constexpr std::string_view kE716 =
    "|en|B>Sensor diaphragm broken E716 "
    "|de|B>Sensormembran gebrochen E716 "
    "|fr|B>Membrane cellule HS E716 "
    "|it|B>Membrana del sensore rotta E716 "
    "|es|B>Diafragma del sensor roto E716 "
    "|nl|B>Sensormembraan defect E716 ";

// Group 4 bit 4, hardware.
constexpr std::string_view kA725 =
    "|en|B>Sensor connection error cycle disturbed A725 "
    "|de|B>Sensor Verbindungsfehler, Takt gestört A725 "
    "|fr|B>Erreur de connexion avec la cellule A725 "
    "|it|B>Errore di collegam. al sensore A725 "
    "|es|B>Error de conexión del sensor A725 "
    "|nl|B>Sensor aansluiting fout A725 ";

// Group 4 bit 8 and the first text with the C prefix. It is a W-coded text classed hardware,
// because every entry of group 4 uses kHardware.
constexpr std::string_view kW746 =
    "|en|C>Sensor connection error - initialising W746 "
    "|de|C>Neuinitialisierung des Sensors W746 "
    "|fr|C>Erreur de connection cellule W746 "
    "|it|C>Errore di conness. al sensore - inizializzaz. W746 "
    "|es|C>Error de conexión del sensor (ocupado) W746 "
    "|nl|C>Sensor upload fout (busy) W746 ";

// Group 4 bit 16, hardware.
constexpr std::string_view kE740 =
    "|en|C>Calculation Overflow, bad configuration E740 "
    "|de|C>Berechnungs- Überlauf, Fehl- konfiguration E740 "
    "|fr|C>Erreur de calcul ou de configuration E740 "
    "|it|C>Calculation Overflow, bad E740 "
    "|es|C>Calculation Overflow, bad configuration E740 "
    "|nl|C>Calculation Overflow, bad configuration E740 ";

// Group 4 bit 32, hardware.
constexpr std::string_view kE727 =
    "|en|C>Sensor pressure error - overrange E727 "
    "|de|C>Druckmessumformung übersteuert E727 "
    "|fr|C>Err. de la cellule pression E727 "
    "|it|C>Errore sensore di pressione E727 "
    "|es|C>Error del sensor de presión E727 "
    "|nl|C>Sensor druk fout E727 ";

// Group 4 bit 64. With kE120 on bit 128, the group's top two bits hold the overpressure and
// low-pressure messages.
constexpr std::string_view kE115 =
    "|en|C>Sensor overpressure E115 "
    "|de|C>Sensor Überdruck E115 "
    "|fr|C>Surpression sur la cellule E115 "
    "|it|C>Sovrappr. Sensore E115 "
    "|es|C>Sobre presión en el sensor E115 "
    "|nl|C>Sensor overdruk E115 ";

// Group 4 bit 128, hardware.
constexpr std::string_view kE120 =
    "|en|C>Sensor low pressure E120 "
    "|de|C>Sensor Unterdruck E120 "
    "|fr|C>Dépression sur la cellule E120 "
    "|it|C>Sensore in depress. E120 "
    "|es|C>Por debajo presión inferior del sensor E120 "
    "|nl|C>Sensor druk E120 ";

// Group 5 bit 1. Bits 1 to 16 of group 5 hold the five temperature texts in declaration order.
constexpr std::string_view kE726 =
    "|en|C>Sensor temperature error - overrange E726 "
    "|de|C>Temperatur - messumformung übersteuert E726 "
    "|fr|C>Erreur de la sonde température E726 "
    "|it|C>Errore sensore di temperatura E726 "
    "|es|C>Error del sensor de temperatura E726 "
    "|nl|C>Sensor temperatuur fout E726 ";

// Group 5 bit 2, hardware.
constexpr std::string_view kE715 =
    "|en|C>Sensor Over- temperature E715 "
    "|de|C>Sensor Übertemperatur E715 "
    "|fr|C>Température trop élevée au niveau de la cellule E715 "
    "|it|C>Sovratemp. Del sensore E715 "
    "|es|C>Sobretemperatura del sensor E715 "
    "|nl|C>Sensor oververhit E715 ";

// Group 5 bit 4, hardware.
constexpr std::string_view kE720 =
    "|en|C>Sensor under temperature E720 "
    "|de|C>Sensor Untertemperatur E720 "
    "|fr|C>Température trop basse au niveau de la cellule E720 "
    "|it|C>Sensore sotto il limite di temp. E720 "
    "|es|C>Por debajo del lim. temp. del sensor E720 "
    "|nl|C>Sensor te koud E720 ";

// Group 5 bit 8, hardware.
constexpr std::string_view kE717 =
    "|en|C>Transmitter over temperature E717 "
    "|de|C>Elektronik Übertemperatur E717 "
    "|fr|C>Température trop élevée au niveau de l'électronique E717 "
    "|it|C>Trasmettitore in sovratemperatura E717 "
    "|es|C>Sobretemperatura del transmisor E717 "
    "|nl|C>Transmitter te warm E717 ";

// Group 5 bit 16, hardware.
constexpr std::string_view kE718 =
    "|en|C>Transmitter under temperature E718 "
    "|de|C>Elektronik Untertemperatur E718 "
    "|fr|C>Température trop basse au niveau de l'électronique E718 "
    "|it|C>Trsmettitore sotto il limite di temp. E718 "
    "|es|C>Por debajo del lím. de temp. del transm. E718 "
    "|nl|C>Transmitter te koud E718 ";

// Group 5 bit 32, classed hardware although W-coded.
constexpr std::string_view kW116 =
    "|en|C>download error repeat download W116 "
    "|de|C>Download fehlerhaft W116 "
    "|fr|C>Erreur download Répéter download W116 "
    "|it|C>Errore download ripetere download W116 "
    "|es|C>error de descarga repita descarga W116 "
    "|nl|C>download-fout Herhaal downloaden W116 ";

// Referenced by six entries: bits 64 and 128 of group 5 and bits 1, 2, 4 and 8 of group 6. A group
// 6 byte of 15 therefore selects four entries that all show this text, and editing it changes all
// six.
constexpr std::string_view kA711 =
    "|en|B>LRV or URV out of edit limits A711 "
    "|de|B>MESSANFG oder MESSENDE außerhalb Editiergrenzen A711 "
    "|fr|B>Gamme de mesure en dehors des limites cellule A711 "
    "|it|B>Campo di misura fuori dal range del sensore A711 "
    "|es|B>Presión Fuera del rango del sensor A711 "
    "|nl|B>Meetbereik buiten sensor bereik A711 ";

// Group 6 bit 16, hardware.
constexpr std::string_view kA707 =
    "|en|B>X-VAL of lin. table out of edit limits A707 "
    "|de|B>X-WERT der Lin.- tabelle außerhalb Editiergrenzen A707 "
    "|fr|B>Val. X du tab. de linéarisation hors limites A707 "
    "|it|B>X-VAL della tabell di linearizz. fuori valori ammes. A707 "
    "|es|B>Valores X de la tabla de lineali. fuera de rango A707 "
    "|nl|B>X-VAL van lin. tabel buiten sensor bereik A707 ";

// Group 6 bit 32, hardware.
constexpr std::string_view kA713 =
    "|en|B>100% POINT level out of edit limits A713 "
    "|de|B>100% PUNKT Füllstand außerhalb Editiergrenzen A713 "
    "|fr|B>100% POINT niveau en dehors des limites A713 "
    "|it|B>Punto 100% livello fuori dai limiti impostabili A713 "
    "|es|B>Valor 100% del nivel fuera de los límites A713 "
    "|nl|B>100% PUNT niveau buiten instelbereik A713 ";

// Group 6 bit 64, hardware.
constexpr std::string_view kA719 =
    "|en|B>Y-VAL of lin. table out of edit limits A719 "
    "|de|B>Y-WERT der Lin.- tabelle außerhalb Editiergrenzen A719 "
    "|fr|B>Val. Y du tab. de linéarisation hors limites A719 "
    "|it|B>Y-VAL della tabell di linearizz. fuori valori ammes. A719 "
    "|es|B>Valores Y de la tabla de lineal. fuera de rango A719 "
    "|nl|B>Y-waarde van lin. tabel buiten instelbereik A719 ";

// Group 6 bit 128, the one software entry in groups 1 to 6.
constexpr std::string_view kA721 =
    "|en|B>ZERO POSITION level out of edit limits A721 "
    "|de|B>NULLPUNKT Füllstand außerhalb Editiergrenzen A721 "
    "|fr|B>ZERO POSITION niveau en dehors des limites A721 "
    "|it|B>Livello posizione di zero fuori dai ammessi A721 "
    "|es|B>Posición cero de nivel fuera los límites sensor A721 "
    "|nl|B>ZERO POSITIE level out of instelbereik A721 ";

// Referenced by bits 1 and 2 of group 23, both software. It is B-prefixed yet classed software, so
// the prefix does not give the class.
constexpr std::string_view kA722 =
    "|en|B>EMPTY CALIB. or FULL CALIB. out of edit limits A722 "
    "|de|B>ABGLEICH LEER oder ABGL.VOLL außerhalb Editiergrenzen A722 "
    "|fr|B>Calibration basse en dehors des limites A722 "
    "|it|B>Calibr. di vuoto o di pieno fuori dai limiti ammessi A722 "
    "|es|B>Calib. Vacio o calib. Lleno fuera de rango A722 "
    "|nl|B>LEEG CALIB. level out of instelbereik A722 ";

// Group 23 bit 4, software.
constexpr std::string_view kA723 =
    "|en|B>MAX. FLOW out of edit limits A723 "
    "|de|B>MAX DURCHFLUSS außerhalb Editiergrenzen A723 "
    "|fr|B>Débit maximum en dehors des limites A723 "
    "|it|B>MAX. Portata con impostazioni fuori dai limiti A723 "
    "|es|B>Caudal máximo fuera de los límites A723 "
    "|nl|B>MAX. FLOW buiten bereik A723 ";

// Group 23 bit 8, software.
constexpr std::string_view kA741 =
    "|en|B>TANK HEIGHT out of edit limits A741 "
    "|de|B>TANKHÖHE außerhalb Editiergrenzen A741 "
    "|fr|B>HAUTEUR CUVE en dehors des limites A741 "
    "|it|B>TANK HEIGHT out of edit limits A741 "
    "|es|B>TANK HEIGHT out of edit limits A741 "
    "|nl|B>TANK HEIGHT out of edit limits A741 ";

// Group 23 bit 16. Together with kE730, kE733 and kE732, it fills bits 16 to 128 of group 23 with
// the user-limit texts.
constexpr std::string_view kE731 =
    "|en|C>URV user limits exceeded E731 "
    "|de|C>Pmax PROZESS überschritten E731 "
    "|fr|C>Err : dépassement haut en pression des limites utilis. E731 "
    "|it|C>Errore: pressione superiore  al limite impostato E731 "
    "|es|C>Error: Violación del valor sup del rango presión E731 "
    "|nl|C>Error: URV druk bereik overschreden E731 ";

// Group 23 bit 32, software.
constexpr std::string_view kE730 =
    "|en|C>LRV user limits exceeded E730 "
    "|de|C>Pmin PROZESS unterschritten E730 "
    "|fr|C>Err : dépassement bas en pression des limites utilis. E730 "
    "|it|C>Errore: pressione inferiore al limite impostato E730 "
    "|es|C>Error: Violación del valor inf del rango presión E730 "
    "|nl|C>Error: LRV druk bereik onderschreden E730 ";

// Group 23 bit 64, software.
constexpr std::string_view kE733 =
    "|en|C>URV-Temp. User limits exceeded E733 "
    "|de|C>Tmax PROZESS überschritten E733 "
    "|fr|C>Err : dépassement haut en températ.des limites utilis. E733 "
    "|it|C>Temperat. super. al limite impostato dall'utente E733 "
    "|es|C>Error: Violación sup del rango de temp. E733 "
    "|nl|C>Error: URV temp. bereik overschreden E733 ";

// Group 23 bit 128, software.
constexpr std::string_view kE732 =
    "|en|C>LRV-Temp. User limits exceeded E732 "
    "|de|C>Tmin PROZESS unterschritten E732 "
    "|fr|C>Err : dépassement bas en températ.des limites utilis. E732 "
    "|it|C>Temperat. Infer. al limite impostato dall'utente E732 "
    "|es|C>Err: Violación del valor inferior del rango de temp. E732 "
    "|nl|C>Error: LRV temp. bereik onderschreden E732 ";

// Group 24 bit 1. Every group 24 entry is software.
constexpr std::string_view kE620 =
    "|en|C>Current output out of range E620 "
    "|de|C>Stromausgang außerhalb Nennbereich E620 "
    "|fr|C>Sortie courant en dehors des valeurs nominales E620 "
    "|it|C>Uscita in corrente fuori range E620 "
    "|es|C>Corriente de salida fuera de rango E620 "
    "|nl|C>Stroomuitgang uit zijn bereik E620 ";

// Group 24 bit 2, software.
constexpr std::string_view kW701 =
    "|en|C>Measuring chain config. exceeds sensor range W701 "
    "|de|C>Abgleich außerhalb Sensornennbereich W701 "
    "|fr|C>Measuring chain config. exceeds sensor range W701 "
    "|it|C>Measuring chain config. exceeds sensor range W701 "
    "|es|C>Measuring chain config. exceeds sensor range W701 "
    "|nl|C>Measuring chain config. exceeds sensor range W701 ";

// Group 24 bit 4, software.
constexpr std::string_view kW710 =
    "|en|C>Set span too small Not allowed. W710 "
    "|de|C>Eingestellte Spanne kleiner als erlaubt W710 "
    "|fr|C>Etendue de mesure (span) trop faible. W710 "
    "|it|C>Imp. span troppo piccolo - non poss. W710 "
    "|es|C>Span demasiado pequeño. W710 "
    "|nl|C>Span is te klein Niet toegestaan. W710 ";

// Group 24 bit 8, software.
constexpr std::string_view kW106 =
    "|en|C>Downloading - please wait W106 "
    "|de|C>Download läuft - bitte warten W106 "
    "|fr|C>Download en cours- attendre W106 "
    "|it|C>download in corso-attendere W106 "
    "|es|C>Descargando por favor, espere.. W106 "
    "|nl|C>download loopt even wachten aub W106 ";

// Group 24 bit 16, software.
constexpr std::string_view kW102 =
    "|en|C>Checksum error in EEPROM: peakhold segment W102 "
    "|de|C>Checksummenfehler im Schleppzeiger - EEPROM W102 "
    "|fr|C>Err. ''checksum'' dans l'EEPROM: indicat. Suivi W102 "
    "|it|C>Checksum error in EEPROM: peakhold segment W102 "
    "|es|C>Error de checksum en EEPROM: pico - segmento en hold W102 "
    "|nl|C>Checksum error in EEPROM: peakhold segment W102 ";

// Group 24 bit 32, software.
constexpr std::string_view kW700 =
    "|en|C>Last Configuration not stored W700 "
    "|de|C>Letzte Konfiguration nicht angenommen W700 "
    "|fr|C>Dernière Configu- ration non validée W700 "
    "|it|C>Ultima configurzione non memorizzata W700 "
    "|es|C>Última configuración no almacenada W700 "
    "|nl|C>Laatste niet opgeslagen W700 ";

// Group 24 bit 64, software.
constexpr std::string_view kW702 =
    "|en|C>Recallix data not consistent W702 "
    "|de|C>Recallix Daten fehlerhaft W702 "
    "|fr|C>Données non exploitables dans ''Recallix'' W702 "
    "|it|C>DAT con dati non plausibili W702 "
    "|es|C>datos del Recallix sin consistencia W702 "
    "|nl|C>DAT data niet consistent W702 ";

// Group 24 bit 128, software.
constexpr std::string_view kW745 =
    "|en|C>Sensor data unknown W745 "
    "|de|C>Sensorinformation unbekannt W745 "
    "|fr|C>Infos. de la cellule inconnues W745 "
    "|it|C>Dati del sensore sconosciuti W745 "
    "|es|C>Error en la electr. del sensor (etiqueta) W745 "
    "|nl|C>Sensor data fout (label) W745 ";

// Group 25 bit 1, software.
constexpr std::string_view kW602 =
    "|en|C>Linearizations curve not monoton W602 "
    "|de|C>Linearisierungs - Kurve nicht monoton   W602 "
    "|fr|C>Linéarisation : courbe non monotone W602 "
    "|it|C>Linearizzazione con curva non monot. W602 "
    "|es|C>Linealizaciones curva no monótona W602 "
    "|nl|C>Linearisatie curve niet gelijkmatig W602 ";

// Group 25 bit 2, software.
constexpr std::string_view kW604 =
    "|en|C>Linearization : less than 2points or points too close W604 "
    "|de|C>Linearisierung : Zu wenig Punkte oder Punkte zu dicht W604 "
    "|fr|C>Linéarisation : moins de 2 points ou pts trop proches W604 "
    "|it|C>Tabella linearizz. Almeno 2 punti o punti troppo vicino W604 "
    "|es|C>Linealizaciones: mín. en 2 puntos o pts dem. cercanos W604 "
    "|nl|C>Linearisatie: Min. 2 punten of te nabije punten W604 ";

// Group 25 bit 4, software.
constexpr std::string_view kW706 =
    "|en|C>Configuration in Recallix and device not identical W706 "
    "|de|C>Konfigurationen Recallix und Gerät sind ungleich. W706 "
    "|fr|C>Configuration dans Recallix et Appareil non identiques W706 "
    "|it|C>Configuration in Recallix and device not identical W706 "
    "|es|C>Configuration in Recallix and device not identical W706 "
    "|nl|C>Configuration in Recallix and device not identical W706 ";

constexpr std::string_view kW613 =
    "|en|I>Simulation is active! W613 "
    "|de|I>Simulation aktiv W613 "
    "|fr|I>Simulation en cours ! W613 "
    "|it|I>La simulazione è attiva! W613 "
    "|es|I>La simulación está activada W613 "
    "|nl|I>Simulation is actief! W613 ";

// Status group 1 (xmtr_specific_status_0).
constexpr BitEntry kGroup1[] = {
    {1, "", kIgnoreInTemporaryMaster},
    {2, kA113, kHardware},
    {4, kA728, kHardware},
    {8, kA729, kHardware},
    {16, kA736, kHardware},
    {32, kA121, kHardware},
    {64, kA110, kHardware},
    {128, kA132, kHardware},
};

// Status group 2 (xmtr_specific_status_1).
constexpr BitEntry kGroup2[] = {
    {1, kA133, kHardware},
    {2, kA131, kHardware},
    {4, kA130, kHardware},
    {8, kA744, kHardware},
    {16, kA704, kHardware},
    {32, kA122, kHardware},
    {64, kA743, kHardware},
    {128, kA743, kHardware},
};

// Status group 3 (xmtr_specific_status_2).
constexpr BitEntry kGroup3[] = {
    {1, kA748, kHardware},
    {2, kA747, kHardware},
    {4, kA101, kHardware},
    {8, kA742, kHardware},
    {16, kA738, kHardware},
    {32, kA737, kHardware},
    {64, kA705, kHardware},
    {128, kA703, kHardware},
};

// Status group 4 (xmtr_specific_status_3).
constexpr BitEntry kGroup4[] = {
    {1, kA739, kHardware},
    {2, kE716, kHardware},
    {4, kA725, kHardware},
    {8, kW746, kHardware},
    {16, kE740, kHardware},
    {32, kE727, kHardware},
    {64, kE115, kHardware},
    {128, kE120, kHardware},
};

// Status group 5 (xmtr_specific_status_4).
constexpr BitEntry kGroup5[] = {
    {1, kE726, kHardware},
    {2, kE715, kHardware},
    {4, kE720, kHardware},
    {8, kE717, kHardware},
    {16, kE718, kHardware},
    {32, kW116, kHardware},
    {64, kA711, kHardware},
    {128, kA711, kHardware},
};

// Status group 6 (xmtr_specific_status_5).
constexpr BitEntry kGroup6[] = {
    {1, kA711, kHardware},
    {2, kA711, kHardware},
    {4, kA711, kHardware},
    {8, kA711, kHardware},
    {16, kA707, kHardware},
    {32, kA713, kHardware},
    {64, kA719, kHardware},
    {128, kA721, kSoftware},
};

// Status group 15 (xmtr_specific_status_6).
constexpr BitEntry kGroup15[] = {
    {1, "", kIgnoreInTemporaryMaster},
    {2, "Fld dev stat15-2|fr|Etat instr 15-2|de|Feldg. Stat.15-2|kt|fwi-rudodebaisu sute-tasu15-2", kMisc},
    {4, "Fld dev stat15-3|fr|Etat instr 15-3|de|Feldg. Stat.15-3|kt|fwi-rudodebaisu sute-tasu15-3", kMisc},
    {8, "Fld dev stat15-4|fr|Etat instr 15-4|de|Feldg. Stat.15-4|kt|fwi-rudodebaisu sute-tasu15-4", kMisc},
    {16, "Fld dev stat15-5|fr|Etat instr 15-5|de|Feldg. Stat.15-5|kt|fwi-rudodebaisu sute-tasu15-5", kMisc},
    {32, "Fld dev stat15-6|fr|Etat instr 15-6|de|Feldg. Stat.15-6|kt|fwi-rudodebaisu sute-tasu15-6", kMisc},
    {64, "Fld dev stat15-7|fr|Etat instr 15-7|de|Feldg. Stat.15-7|kt|fwi-rudodebaisu sute-tasu15-7", kMisc},
    {128, "Fld dev stat15-8|fr|Etat instr 15-8|de|Feldg. Stat.15-8|kt|fwi-rudodebaisu sute-tasu15-8", kMisc},
};

// Status group 16 (xmtr_specific_status_7).
constexpr BitEntry kGroup16[] = {
    {1, "Fld dev stat16-1|fr|Etat instr 16-1|de|Feldg. Stat.16-1|kt|fwi-rudodebaisu sute-tasu16-1", kMisc},
    {2, "Fld dev stat16-2|fr|Etat instr 16-2|de|Feldg. Stat.16-2|kt|fwi-rudodebaisu sute-tasu16-2", kMisc},
    {4, "Fld dev stat16-3|fr|Etat instr 16-3|de|Feldg. Stat.16-3|kt|fwi-rudodebaisu sute-tasu16-3", kMisc},
    {8, "Fld dev stat16-4|fr|Etat instr 16-4|de|Feldg. Stat.16-4|kt|fwi-rudodebaisu sute-tasu16-4", kMisc},
    {16, "Fld dev stat16-5|fr|Etat instr 16-5|de|Feldg. Stat.16-5|kt|fwi-rudodebaisu sute-tasu16-5", kMisc},
    {32, "Fld dev stat16-6|fr|Etat instr 16-6|de|Feldg. Stat.16-6|kt|fwi-rudodebaisu sute-tasu16-6", kMisc},
    {64, "Fld dev stat16-7|fr|Etat instr 16-7|de|Feldg. Stat.16-7|kt|fwi-rudodebaisu sute-tasu16-7", kMisc},
    {128, "Fld dev stat16-8|fr|Etat instr 16-8|de|Feldg. Stat.16-8|kt|fwi-rudodebaisu sute-tasu16-8", kMisc},
};

// Status group 17 (xmtr_specific_status_8).
constexpr BitEntry kGroup17[] = {
    {1, "Fld dev stat17-1|fr|Etat instr 17-1|de|Feldg. Stat.17-1|kt|fwi-rudodebaisu sute-tasu17-1", kMisc},
    {2, "Fld dev stat17-2|fr|Etat instr 17-2|de|Feldg. Stat.17-2|kt|fwi-rudodebaisu sute-tasu17-2", kMisc},
    {4, "Fld dev stat17-3|fr|Etat instr 17-3|de|Feldg. Stat.17-3|kt|fwi-rudodebaisu sute-tasu17-3", kMisc},
    {8, "Fld dev stat17-4|fr|Etat instr 17-4|de|Feldg. Stat.17-4|kt|fwi-rudodebaisu sute-tasu17-4", kMisc},
    {16, "Fld dev stat17-5|fr|Etat instr 17-5|de|Feldg. Stat.17-5|kt|fwi-rudodebaisu sute-tasu17-5", kMisc},
    {32, "Fld dev stat17-6|fr|Etat instr 17-6|de|Feldg. Stat.17-6|kt|fwi-rudodebaisu sute-tasu17-6", kMisc},
    {64, "Fld dev stat17-7|fr|Etat instr 17-7|de|Feldg. Stat.17-7|kt|fwi-rudodebaisu sute-tasu17-7", kMisc},
    {128, "Fld dev stat17-8|fr|Etat instr 17-8|de|Feldg. Stat.17-8|kt|fwi-rudodebaisu sute-tasu17-8", kMisc},
};

// Status group 18 (xmtr_specific_status_9).
constexpr BitEntry kGroup18[] = {
    {1, "Fld dev stat18-1|fr|Etat instr 18-1|de|Feldg. Stat.18-1|kt|fwi-rudodebaisu sute-tasu18-1", kMisc},
    {2, "Fld dev stat18-2|fr|Etat instr 18-2|de|Feldg. Stat.18-2|kt|fwi-rudodebaisu sute-tasu18-2", kMisc},
    {4, "Fld dev stat18-3|fr|Etat instr 18-3|de|Feldg. Stat.18-3|kt|fwi-rudodebaisu sute-tasu18-3", kMisc},
    {8, "Fld dev stat18-4|fr|Etat instr 18-4|de|Feldg. Stat.18-4|kt|fwi-rudodebaisu sute-tasu18-4", kMisc},
    {16, "Fld dev stat18-5|fr|Etat instr 18-5|de|Feldg. Stat.18-5|kt|fwi-rudodebaisu sute-tasu18-5", kMisc},
    {32, "Fld dev stat18-6|fr|Etat instr 18-6|de|Feldg. Stat.18-6|kt|fwi-rudodebaisu sute-tasu18-6", kMisc},
    {64, "Fld dev stat18-7|fr|Etat instr 18-7|de|Feldg. Stat.18-7|kt|fwi-rudodebaisu sute-tasu18-7", kMisc},
    {128, "Fld dev stat18-8|fr|Etat instr 18-8|de|Feldg. Stat.18-8|kt|fwi-rudodebaisu sute-tasu18-8", kMisc},
};

// Status group 19 (xmtr_specific_status_10).
constexpr BitEntry kGroup19[] = {
    {1, "Fld dev stat19-1|fr|Etat instr 19-1|de|Feldg. Stat.19-1|kt|fwi-rudodebaisu sute-tasu19-1", kMisc},
    {2, "Fld dev stat19-2|fr|Etat instr 19-2|de|Feldg. Stat.19-2|kt|fwi-rudodebaisu sute-tasu19-2", kMisc},
    {4, "Fld dev stat19-3|fr|Etat instr 19-3|de|Feldg. Stat.19-3|kt|fwi-rudodebaisu sute-tasu19-3", kMisc},
    {8, "Fld dev stat19-4|fr|Etat instr 19-4|de|Feldg. Stat.19-4|kt|fwi-rudodebaisu sute-tasu19-4", kMisc},
    {16, "Fld dev stat19-5|fr|Etat instr 19-5|de|Feldg. Stat.19-5|kt|fwi-rudodebaisu sute-tasu19-5", kMisc},
    {32, "Fld dev stat19-6|fr|Etat instr 19-6|de|Feldg. Stat.19-6|kt|fwi-rudodebaisu sute-tasu19-6", kMisc},
    {64, "Fld dev stat19-7|fr|Etat instr 19-7|de|Feldg. Stat.19-7|kt|fwi-rudodebaisu sute-tasu19-7", kMisc},
    {128, "Fld dev stat19-8|fr|Etat instr 19-8|de|Feldg. Stat.19-8|kt|fwi-rudodebaisu sute-tasu19-8", kMisc},
};

// Status group 20 (xmtr_specific_status_11).
constexpr BitEntry kGroup20[] = {
    {1, "Fld dev stat20-1|fr|Etat instr 20-1|de|Feldg. Stat.20-1|kt|fwi-rudodebaisu sute-tasu20-1", kMisc},
    {2, "Fld dev stat20-2|fr|Etat instr 20-2|de|Feldg. Stat.20-2|kt|fwi-rudodebaisu sute-tasu20-2", kMisc},
    {4, "Fld dev stat20-3|fr|Etat instr 20-3|de|Feldg. Stat.20-3|kt|fwi-rudodebaisu sute-tasu20-3", kMisc},
    {8, "Fld dev stat20-4|fr|Etat instr 20-4|de|Feldg. Stat.20-4|kt|fwi-rudodebaisu sute-tasu20-4", kMisc},
    {16, "Fld dev stat20-5|fr|Etat instr 20-5|de|Feldg. Stat.20-5|kt|fwi-rudodebaisu sute-tasu20-5", kMisc},
    {32, "Fld dev stat20-6|fr|Etat instr 20-6|de|Feldg. Stat.20-6|kt|fwi-rudodebaisu sute-tasu20-6", kMisc},
    {64, "Fld dev stat20-7|fr|Etat instr 20-7|de|Feldg. Stat.20-7|kt|fwi-rudodebaisu sute-tasu20-7", kMisc},
    {128, "Fld dev stat20-8|fr|Etat instr 20-8|de|Feldg. Stat.20-8|kt|fwi-rudodebaisu sute-tasu20-8", kMisc},
};

// Status group 21 (xmtr_specific_status_12).
constexpr BitEntry kGroup21[] = {
    {1, "Fld dev stat21-1|fr|Etat instr 21-1|de|Feldg. Stat.21-1|kt|fwi-rudodebaisu sute-tasu21-1", kMisc},
    {2, "Fld dev stat21-2|fr|Etat instr 21-2|de|Feldg. Stat.21-2|kt|fwi-rudodebaisu sute-tasu21-2", kMisc},
    {4, "Fld dev stat21-3|fr|Etat instr 21-3|de|Feldg. Stat.21-3|kt|fwi-rudodebaisu sute-tasu21-3", kMisc},
    {8, "Fld dev stat21-4|fr|Etat instr 21-4|de|Feldg. Stat.21-4|kt|fwi-rudodebaisu sute-tasu21-4", kMisc},
    {16, "Fld dev stat21-5|fr|Etat instr 21-5|de|Feldg. Stat.21-5|kt|fwi-rudodebaisu sute-tasu21-5", kMisc},
    {32, "Fld dev stat21-6|fr|Etat instr 21-6|de|Feldg. Stat.21-6|kt|fwi-rudodebaisu sute-tasu21-6", kMisc},
    {64, "Fld dev stat21-7|fr|Etat instr 21-7|de|Feldg. Stat.21-7|kt|fwi-rudodebaisu sute-tasu21-7", kMisc},
    {128, "Fld dev stat21-8|fr|Etat instr 21-8|de|Feldg. Stat.21-8|kt|fwi-rudodebaisu sute-tasu21-8", kMisc},
};

// Status group 22 (xmtr_specific_status_13).
constexpr BitEntry kGroup22[] = {
    {1, "Fld dev stat22-1|fr|Etat instr 22-1|de|Feldg. Stat.22-1|kt|fwi-rudodebaisu sute-tasu22-1", kMisc},
    {2, "Fld dev stat22-2|fr|Etat instr 22-2|de|Feldg. Stat.22-2|kt|fwi-rudodebaisu sute-tasu22-2", kMisc},
    {4, "Fld dev stat22-3|fr|Etat instr 22-3|de|Feldg. Stat.22-3|kt|fwi-rudodebaisu sute-tasu22-3", kMisc},
    {8, "Fld dev stat22-4|fr|Etat instr 22-4|de|Feldg. Stat.22-4|kt|fwi-rudodebaisu sute-tasu22-4", kMisc},
    {16, "Fld dev stat22-5|fr|Etat instr 22-5|de|Feldg. Stat.22-5|kt|fwi-rudodebaisu sute-tasu22-5", kMisc},
    {32, "Fld dev stat22-6|fr|Etat instr 22-6|de|Feldg. Stat.22-6|kt|fwi-rudodebaisu sute-tasu22-6", kMisc},
    {64, "Fld dev stat22-7|fr|Etat instr 22-7|de|Feldg. Stat.22-7|kt|fwi-rudodebaisu sute-tasu22-7", kMisc},
    {128, "Fld dev stat22-8|fr|Etat instr 22-8|de|Feldg. Stat.22-8|kt|fwi-rudodebaisu sute-tasu22-8", kMisc},
};

// Status group 23 (xmtr_specific_status_14).
constexpr BitEntry kGroup23[] = {
    {1, kA722, kSoftware},
    {2, kA722, kSoftware},
    {4, kA723, kSoftware},
    {8, kA741, kSoftware},
    {16, kE731, kSoftware},
    {32, kE730, kSoftware},
    {64, kE733, kSoftware},
    {128, kE732, kSoftware},
};

// Status group 24 (xmtr_specific_status_15).
constexpr BitEntry kGroup24[] = {
    {1, kE620, kSoftware},
    {2, kW701, kSoftware},
    {4, kW710, kSoftware},
    {8, kW106, kSoftware},
    {16, kW102, kSoftware},
    {32, kW700, kSoftware},
    {64, kW702, kSoftware},
    {128, kW745, kSoftware},
};

// Status group 25 (xmtr_specific_status_16).
constexpr BitEntry kGroup25[] = {
    {1, kW602, kSoftware},
    {2, kW604, kSoftware},
    {4, kW706, kSoftware},
    {8, kW613, kSoftware},
    {16, "", kIgnoreInTemporaryMaster},
    {32, "", kIgnoreInTemporaryMaster},
    {64, "", kIgnoreInTemporaryMaster},
    {128, "", kIgnoreInTemporaryMaster},
};

// The label of status group `group`.
std::string GroupLabel(int group) {
    // Formats the number once for all four segments. Group 15 yields an English segment of "Status
    // group 15", followed by the fr, de and kt segments.
    const std::string n = std::to_string(group);
    // Unlike the diagnostic texts, the first segment has no tag, and French comes before German.
    return "Status group " + n + "|fr|Groupe états " + n + "|de|Zustandsgruppe " + n + "|kt|sute-tasu guru-pu" + n;
}

// The help of status group `group`.
std::string GroupHelp(int group) {
    // Callers pass the status-group number, not the variable-name suffix. Suffixes 0 to 5 pass the
    // suffix plus 1 and suffixes 6 to 16 pass the suffix plus 9, so xmtr_specific_status_6 passes
    // 15.
    const std::string n = std::to_string(group);
    // The number appears once in each of the four segments, so group 15 reads "Field Device
    // Specific Status Byte 15" in English and "Octet d'état d'instrument 15" in French.
    return "Field Device Specific Status Byte " + n +
           "- Data that has Field Device status information relating to: failures / warnings / status of "
           "process's.|fr|Octet d'état d'instrument " +
           n +
           "- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des "
           "procédés.|de|Feldgerätspezifischer Zustand Byte " +
           n +
           "- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|"
           "fwi-rudodebaisu supesifwiltuku sute-tasu baito " +
           n + " - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.";
}

}  // namespace

// Fills group 1's byte in place and returns it: help and label from the group number, read
// handling, the DEVICE, DIAGNOSTIC and DYNAMIC classes, then the bit table. The number given to
// GroupHelp and GroupLabel and the table passed to TypeBitEnum must name the same group.
Var VarAttrs_xmtr_specific_status_0(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(1));
    Label(Obj, GroupLabel(1));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    // 128 is the table's largest bit value, as in each TypeBitEnum call in this file. Group 1 has
    // seven distinct hardware messages on bits 2 to 128.
    TypeBitEnum(k, Obj, 128, kGroup1);
    return Obj;
}
// Returns Obj untouched, without setting validity, as every validity function in this file does.
Var VarValidity_xmtr_specific_status_0(Kernel, Model, Var& Obj) { return Obj; }

// Group 2's byte. All of its entries are hardware, and one text sits on two bits.
Var VarAttrs_xmtr_specific_status_1(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(2));
    Label(Obj, GroupLabel(2));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    // A byte of 192 sets bits 128 and 64, and both show kA743.
    TypeBitEnum(k, Obj, 128, kGroup2);
    return Obj;
}
Var VarValidity_xmtr_specific_status_1(Kernel, Model, Var& Obj) { return Obj; }

// Group 3's byte, with eight distinct hardware texts.
Var VarAttrs_xmtr_specific_status_2(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(3));
    Label(Obj, GroupLabel(3));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup3);
    return Obj;
}
Var VarValidity_xmtr_specific_status_2(Kernel, Model, Var& Obj) { return Obj; }

// Group 4's byte. A, E and W codes are mixed here, all classed hardware.
Var VarAttrs_xmtr_specific_status_3(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(4));
    Label(Obj, GroupLabel(4));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    // A byte of 192 selects kE115 and kE120 together.
    TypeBitEnum(k, Obj, 128, kGroup4);
    return Obj;
}
Var VarValidity_xmtr_specific_status_3(Kernel, Model, Var& Obj) { return Obj; }

// Group 5's byte: bits 1 to 16 hold the temperature messages, bit 32 the download message, and
// bits 64 and 128 both kA711.
Var VarAttrs_xmtr_specific_status_4(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(5));
    Label(Obj, GroupLabel(5));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup5);
    return Obj;
}
Var VarValidity_xmtr_specific_status_4(Kernel, Model, Var& Obj) { return Obj; }

// Group 6's byte. Bits 1 to 64 are hardware and bit 128 is software, so a byte of 129 mixes both
// classes.
Var VarAttrs_xmtr_specific_status_5(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(6));
    Label(Obj, GroupLabel(6));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup6);
    return Obj;
}
Var VarValidity_xmtr_specific_status_5(Kernel, Model, Var& Obj) { return Obj; }

// Suffix 6 starts the second run at status group 15, so the number passed jumps from 6 to 15 here.
Var VarAttrs_xmtr_specific_status_6(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(15));
    Label(Obj, GroupLabel(15));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    // Group 15's bit 1 has no text. Bits 2 to 128 carry numbered texts 15-2 to 15-8, where the
    // number after the dash is the bit's position counting from 1; for example, bit 32 is position
    // 6.
    TypeBitEnum(k, Obj, 128, kGroup15);
    return Obj;
}
Var VarValidity_xmtr_specific_status_6(Kernel, Model, Var& Obj) { return Obj; }

// Group 16's byte. Unlike group 15, it has a numbered text on every bit, from 16-1 for bit 1 to
// 16-8 for bit 128, all MISC.
Var VarAttrs_xmtr_specific_status_7(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(16));
    Label(Obj, GroupLabel(16));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup16);
    return Obj;
}
Var VarValidity_xmtr_specific_status_7(Kernel, Model, Var& Obj) { return Obj; }

// Group 17's byte, passing suffix 8 plus 9. Its texts run from 17-1 to 17-8, all MISC.
Var VarAttrs_xmtr_specific_status_8(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(17));
    Label(Obj, GroupLabel(17));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup17);
    return Obj;
}
Var VarValidity_xmtr_specific_status_8(Kernel, Model, Var& Obj) { return Obj; }

// Group 18's byte, from suffix 9. A byte of 5 sets bits 1 and 4, selecting texts 18-1 and 18-3.
Var VarAttrs_xmtr_specific_status_9(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(18));
    Label(Obj, GroupLabel(18));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup18);
    return Obj;
}
Var VarValidity_xmtr_specific_status_9(Kernel, Model, Var& Obj) { return Obj; }

// Group 19's byte, from suffix 10, with the same layout as groups 16 to 22.
Var VarAttrs_xmtr_specific_status_10(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(19));
    Label(Obj, GroupLabel(19));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup19);
    return Obj;
}
Var VarValidity_xmtr_specific_status_10(Kernel, Model, Var& Obj) { return Obj; }

// Group 20's byte, from suffix 11, with texts 20-1 to 20-8.
Var VarAttrs_xmtr_specific_status_11(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(20));
    Label(Obj, GroupLabel(20));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup20);
    return Obj;
}
Var VarValidity_xmtr_specific_status_11(Kernel, Model, Var& Obj) { return Obj; }

// Group 21's byte, from suffix 12.
Var VarAttrs_xmtr_specific_status_12(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(21));
    Label(Obj, GroupLabel(21));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup21);
    return Obj;
}
Var VarValidity_xmtr_specific_status_12(Kernel, Model, Var& Obj) { return Obj; }

// Group 22's byte, from suffix 13, the last of the numbered-text groups.
Var VarAttrs_xmtr_specific_status_13(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(22));
    Label(Obj, GroupLabel(22));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup22);
    return Obj;
}
Var VarValidity_xmtr_specific_status_13(Kernel, Model, Var& Obj) { return Obj; }

// Group 23's byte. From here through group 25, every entry that has a text is classed software.
Var VarAttrs_xmtr_specific_status_14(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(23));
    Label(Obj, GroupLabel(23));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    // A byte of 3 sets bits 1 and 2, and both show kA722.
    TypeBitEnum(k, Obj, 128, kGroup23);
    return Obj;
}
Var VarValidity_xmtr_specific_status_14(Kernel, Model, Var& Obj) { return Obj; }

// Group 24's byte, with eight distinct software texts from E620 on bit 1 to W745 on bit 128.
Var VarAttrs_xmtr_specific_status_15(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(24));
    Label(Obj, GroupLabel(24));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    TypeBitEnum(k, Obj, 128, kGroup24);
    return Obj;
}
Var VarValidity_xmtr_specific_status_15(Kernel, Model, Var& Obj) { return Obj; }

// Group 25's byte, the last one. Only bits 1 to 8 have texts.
Var VarAttrs_xmtr_specific_status_16(Kernel k, Model cm, Var& Obj) {
    Help(Obj, GroupHelp(25));
    Label(Obj, GroupLabel(25));
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE, VariableClass::DIAGNOSTIC, VariableClass::DYNAMIC});
    // A byte of 255 selects all eight entries: the four software texts on bits 1 to 8 and the four
    // empty ones on bits 16 to 128.
    TypeBitEnum(k, Obj, 128, kGroup25);
    return Obj;
}
// Like the other validity functions here, it sets nothing.
Var VarValidity_xmtr_specific_status_16(Kernel, Model, Var& Obj) { return Obj; }
}  // namespace items::hart
