// The standard HART status bytes: the field-device status that every command's
// reply carries, the communication-error summary and the field-device flags. Each
// is a one-byte bit enumeration whose entries name and classify the bits.
#include "items/hart/hart.h"
#include "model/bit_enum.h"

namespace items::hart {

using namespace model;

namespace {

// ---------------------------------------------------------------- device_status
constexpr std::string_view kDeviceStatusLabel = "Device status|de|Gerätestatus";
// Help for device_status, split into segments by language tag. The leading untagged run is the
// English text, followed by the fr, de and kt segments in that order.
constexpr std::string_view kDeviceStatusHelp =
    "Field Device Status- Data indicating that the Field Device has detected condition(s) in the "
    "Field Device relating to: its hardware / the validity of a variable / its operating status "
    "/ an internal process."
    "|fr|Etat d'instrument- Données indiquant que l'instrument a détecté, à son niveau, une ou "
    "plusieurs conditions relatives à son module électronique / à la validité d'une variable / à "
    "son état de fonctionnement / à un processus interne."
    "|de|Status Feldgerät- Daten die anzeigen, daß das Feldgerät Zustandsveränderungen "
    "festgestellt hat in Verbindung mit: seinen Bauteilen /die Zulässigkeit von Variablen "
    "/seiner Arbeitsweise /ein interner Prozeß."
    "|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / "
    "opere-thinngu sute-tasu / naibusyorinitaisite kennsyutusareta konndhisyonnwo hyouzisimasu.";
// Text of bit 1. Its entry classes the dynamic-variable output bad, exactly as bit 2's does, so
// the two bits differ only in this text.
constexpr std::string_view kDeviceStatusBit1 =
    "Process applied to the primary variable is outside the operating limits of the field device"
    "|fr|Variable primaire hors limites"
    "|de|Prozeß der Hauptvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts"
    "|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu";
// Bit 2 text. It shares kDynamicVariableBad with bit 1.
constexpr std::string_view kDeviceStatusBit2 =
    "Process applied to the non-primary variable is outside the operating limits of the field "
    "device"
    "|fr|Variable non primaire hors lim."
    "|de|Prozeß der Nebenvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts"
    "|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu";
// Bit 4 text, paired with kAnalogOutputBad. That is the only entry that puts the analog output in
// the bad case rather than the manual one.
constexpr std::string_view kDeviceStatusBit4 =
    "Analog output 1 and its digital representation are outside the operating range limits, and "
    "not responding to input"
    "|fr|Var prim & sortie analog 1 sat"
    "|de|Analogausgang 1 und der digitale Wert sind außerhalb Meßbereich, keine Reaktion auf "
    "Eingangswert"
    "|kt|anarogusyuturyoku1to dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, "
    "nyuuryokuni outousimasenn";
// Bit 8 text, paired with kAnalogOutputManual. It and bit 4 are the only device-status entries
// whose output kind is AnalogOutput.
constexpr std::string_view kDeviceStatusBit8 =
    "Analog output 1 and its digital representation are in fixed mode, and not responsive to "
    "input changes"
    "|fr|Var prim & sortie analog 1 const"
    "|de|Analogausgang 1 und der digitale Wert sind auf Festwert, keine Uebereinstimmung mit "
    "Eingangswert"
    "|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga "
    "hennkasitemo outousimasenn";
// Bit 16 text. Its entry and that of bit 128 are the two that carry StatusClass::MORE.
constexpr std::string_view kDeviceStatusBit16 =
    "Field device has more status available"
    "|fr|Il y a d'autres infos d'état"
    "|de|Feldgerät hat mehr Statusinformationen"
    "|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu";
// Bit 32 text. Its entry is classed MISC alone, unlike bit 64, which adds
// IGNORE_IN_TEMPORARY_MASTER.
constexpr std::string_view kDeviceStatusBit32 =
    "A reset or self test of the field device has occurred, or power has been removed and "
    "reapplied"
    "|fr|Démarrage initial"
    "|de|Feldgerät Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war unterbrochen"
    "|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo irenaositekudasai";
// Bit 64 text. Its entry is the only device-status entry with two status classes, MISC and
// IGNORE_IN_TEMPORARY_MASTER.
constexpr std::string_view kDeviceStatusBit64 =
    "A modification has been made to the configuration of the field device"
    "|fr|La configuration a changé"
    "|de|Feldgerät Konfiguration wurde verändert";
// Bit 128 text, classed MORE like bit 16. No device-status bit uses HARDWARE; among these tables
// only the comm errors carry it.
constexpr std::string_view kDeviceStatusBit128 =
    "Field device has malfunctioned due to a hardware error or failure"
    "|fr|Mauvais fonctionnement instr."
    "|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall"
    "|kt|fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame seizyounidousasimasenn";

// ---------------------------------------------------------------- comm_status
constexpr std::string_view kCommStatusHelp =
    "Communications Error Summary- The Field Device has detected the following error condition "
    "while attempting to receive the Host request. Therefore the Command was not accepted, and "
    "the Host request caused no change to occur in the Field Device."
    "|fr|Compte rendu d'erreur de communication- L'instrument a détecté l'erreur suivante en "
    "tentant de recevoir la requête de l'hôte. La commande n'a donc pas été prise en compte et "
    "la requête de l'hôte n'a eu aucun effet sur l'instrument."
    "|de|Summe Kommunikationsfehler- Das Feldgerät hat die folgenden Fehlerzustände festgestellt "
    "während des Versuchs die Anforderungen vom Abfragemedium zu empfangen. Deshalb wurden die "
    "Befehle nicht durchgeführt und die Daten im Feldgerät blieben unverändert."
    "|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga tuginoyouna "
    "zyoutainotoki era-ninarimasu. komanndowo uketorenaitoki, hosutono youkyuunitasi "
    "fwi-rudodebaisuga hennkoudekinairibaaai.";
// Texts for the five defined comm-status bits. All five entries share kCommError, so these texts
// are the only thing that tells them apart.
constexpr std::string_view kCommStatusBit2 = "Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-";
constexpr std::string_view kCommStatusBit8 = "Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler";
constexpr std::string_view kCommStatusBit16 = "Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-";
constexpr std::string_view kCommStatusBit32 = "Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-";
// Bit 64 text, the highest comm-status entry. This matches the 64 passed to TypeBitEnum for
// comm_status.
constexpr std::string_view kCommStatusBit64 =
    "Vertical parity error"
    "|fr|Erreur parité verticale"
    "|de|Vertikalparitätsfehl";

// ---------------------------------------------------------------- device_flags
constexpr std::string_view kDeviceFlagsLabel = "Dev flags|fr|Fanions instrument|de|Gerätekennzeichen|kt|debaisu sirusi";
// Used as help only. device_flags gets its bit texts through Borrowed from the flag-assignment
// carrier, so no per-bit strings are defined for it here.
constexpr std::string_view kDeviceFlagsHelp =
    "Field Device Flags- Describes special features of the Field Device that affect the Data "
    "Link Layer."
    "|fr|Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la couche "
    "liaison de données."
    "|de|Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, die die "
    "Datenübertrag.schicht betrifft.";

// ---------------------------------------------------------------- bit tables

// The output a bit concerns and how: out of limits marks it bad, fixed mode
// marks it manual.
constexpr OutputClass kDynamicVariableBad{OutputKind::DynamicVariable, false, true};
// Same flag pattern as kDynamicVariableBad; only the output kind differs.
constexpr OutputClass kAnalogOutputBad{OutputKind::AnalogOutput, false, true};
// Its two flags are swapped relative to the two Bad constants. Only the bit 8 entry uses it.
constexpr OutputClass kAnalogOutputManual{OutputKind::AnalogOutput, true, false};

// One entry per bit, in ascending bit order, each carrying either output classes or status classes
// but not both. A reply byte of 80 has bits 64 and 16 set, so it selects the bit-64 entry (MISC
// with IGNORE_IN_TEMPORARY_MASTER) and the bit-16 entry (MORE).
constexpr BitEntry kDeviceStatusBits[] = {
    {1, kDeviceStatusBit1, OutputClasses(kDynamicVariableBad)},
    {2, kDeviceStatusBit2, OutputClasses(kDynamicVariableBad)},
    {4, kDeviceStatusBit4, OutputClasses(kAnalogOutputBad)},
    {8, kDeviceStatusBit8, OutputClasses(kAnalogOutputManual)},
    {16, kDeviceStatusBit16, StatusClasses(StatusClass::MORE)},
    {32, kDeviceStatusBit32, StatusClasses(StatusClass::MISC)},
    {64, kDeviceStatusBit64, StatusClasses(StatusClass::MISC, StatusClass::IGNORE_IN_TEMPORARY_MASTER)},
    {128, kDeviceStatusBit128, StatusClasses(StatusClass::MORE)},
};

// Bits 1 and 4 are not defined.
constexpr BitStatus kCommError = StatusClasses(StatusClass::HARDWARE, StatusClass::CORRECTABLE);
// Five entries sharing one BitStatus. There is no entry for 128 either, so 64 is the highest
// defined bit. A byte of 18 sets bits 16 and 2, and both are reported with HARDWARE and
// CORRECTABLE.
constexpr BitEntry kCommStatusBits[] = {
    {2, kCommStatusBit2, kCommError},
    {8, kCommStatusBit8, kCommError},
    {16, kCommStatusBit16, kCommError},
    {32, kCommStatusBit32, kCommError},
    {64, kCommStatusBit64, kCommError},
};

// The flag texts are those of the HART flag-assignment table, read from its
// carrier; the flags carry no status.
constexpr BitEntry kDeviceFlagsBits[] = {
    Borrowed(1, carriers::flag_assignment),
    Borrowed(2, carriers::flag_assignment),
    Borrowed(4, carriers::flag_assignment),
};

}  // namespace

// Fills device_status in place through the reference and returns it: label, help, read handling,
// the HART, DYNAMIC and DIAGNOSTIC classes, then the bit enumeration.
Var VarAttrs_device_status(Kernel k, Model cm, Var& Obj) {
    Label(Obj, kDeviceStatusLabel);
    Help(Obj, kDeviceStatusHelp);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::HART, VariableClass::DYNAMIC, VariableClass::DIAGNOSTIC});
    // 128 is the largest bit value in kDeviceStatusBits. Each TypeBitEnum call in these files
    // passes its table's largest bit.
    TypeBitEnum(k, Obj, 128, kDeviceStatusBits);
    return Obj;
}
// Returns Obj without setting validity, unlike the SIL variables, which call Validity(Obj, true).
Var VarValidity_device_status(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_comm_status(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kCommStatusHelp);
    Classes(k, cm, Obj, {VariableClass::HART, VariableClass::DYNAMIC, VariableClass::DIAGNOSTIC});
    // 64 is the highest bit in kCommStatusBits.
    TypeBitEnum(k, Obj, 64, kCommStatusBits);
    return Obj;
}
Var VarValidity_comm_status(Kernel, Model, Var& Obj) { return Obj; }

// Fills device_flags. Of the three bytes here, it alone takes only the HART class, without DYNAMIC
// or DIAGNOSTIC.
Var VarAttrs_device_flags(Kernel k, Model cm, Var& Obj) {
    Help(Obj, kDeviceFlagsHelp);
    Label(Obj, kDeviceFlagsLabel);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::HART});
    // 4 is the highest Borrowed bit; the three entries cover bits 1, 2 and 4 only.
    TypeBitEnum(k, Obj, 4, kDeviceFlagsBits);
    return Obj;
}
Var VarValidity_device_flags(Kernel, Model, Var& Obj) { return Obj; }

}  // namespace items::hart
