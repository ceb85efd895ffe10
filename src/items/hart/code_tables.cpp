// The HART code tables: six class LOCAL carriers whose only content is the
// enumeration of one HART common table, and the two device variables whose entry
// texts are read from two of them. Other variables borrow the carriers' texts
// through the host at the time of their own computation; nothing is copied.
#include "items/hart/hart.h"

namespace items::hart {

using namespace model;

namespace {

// The closing entries of four HART code tables.
constexpr Entry CommonTableTail[] = {
    {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"},
    {251, "None|fr|Néant|de|Kein|kt|nasi"},
    {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"},
    {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru"},
};

// HART write-protect codes.
constexpr Entry kWriteProtectCodes[] = {
    {0,
         "No|fr|Non|de|Nein|kt|.b.No.e.",
         "Not Write Protected"
         "|fr|Non protégé en écriture"
         "|de|Nicht schreibgesch."
         "|kt|kakikomikinnsini naltuteimasenn"},
    {1,
         "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.",
         "Write Protected"
         "|fr|Protégé en écriture"
         "|de|Schreibgeschützt"
         "|kt|kakikomikinnsi desu"},
};

// HART field-device flag assignments: the values are the flag bits.
constexpr Entry kFlagAssignments[] = {
    {1,
         "Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu",
         "Multi Sensor Field Device"
         "|fr|Instrument multicapteur"
         "|de|Mehrfachsensor Feldgerät"
         "|kt|marutisennsa- fwi-rudodebaisu"},
    {2,
         "Command #39, EEPROM cntrl, required"
         "|fr|Cde 39, EEPROM req"
         "|de|Befehl #39, EEPROM Steuerung benöt."
         "|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"},
    {4,
         "Protocol bridge dev"
         "|fr|Conv protocole"
         "|de|Ger.z.Protokollums."
         "|kt|purotokoru buriltuzi debaisu"},
};

// HART physical signalling codes.
constexpr Entry kPhysicalSignalingCodes[] = {
    {0,
         "Bell 202 current"
         "|fr|Courant Bell 202"
         "|de|Bell 202 Strom"
         "|kt|.b.Bell 202 .e.dennryuu"},
    {1,
         "Bell 202 voltage"
         "|fr|Tension Bell 202"
         "|de|Bell 202 Spannung"
         "|kt|.b.Bell 202 .e.dennatu"},
    {2, "RS-485|fr|RS 485|kt|.b.RS-485.e."},
};

// HART transfer function codes.
constexpr Entry kTransferFunctionCodes[] = {
    {0, "Linear|fr|Linéaire|de|Linear|kt|rinia", "Linear|fr|Linéaire|kt|rinia"},
    {1,
         "Sq root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to",
         "Square root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to"},
    {2,
         "Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi",
         "Square Root to the Third Power"
         "|fr|Racine carrée à la puissance 3"
         "|de|Radiziert zur dritten Potenz"
         "|kt|sukuwhea ru-to 3zi kinnzi"},
    {3,
         "Sq root to 5th powr|de|Rad:5. Potenz|kt|sukuwhearu-to 5zi kinnzi",
         "Square Root to the Fifth Power"
         "|fr|Racine carrée à la puissance 5"
         "|de|Radiziert zur fünften Potenz"
         "|kt|sukuwhea ru-to 5zi kinnzi"},
    {4,
         "Spcl curve|fr|Courbe spéc|de|Sonderkurve|kt|supesyaru ka-bu",
         "Special curve|fr|Courbe spéciale|de|Sonderkurve|kt|supesyaru ka-bu"},
    {5, "Square|fr|Carré|de|Quadrat", "Square"},
    {231,
         "Sq root+ spcl curve"
         "|fr|Rac carrée + cs"
         "|de|Radiz.+ Sonderkurve"
         "|kt|sukuwhea ru-to + supesyaru ka-bu",
         "Square Root Plus Special Curve"
         "|fr|Racine carrée plus courbe spéciale"
         "|de|Radiziert plus Sonderkurve"
         "|kt|sukuwhea ru-to purasu supesyaru ka-bu"},
    {232,
         "Sq R to 3rd P+SCurv"
         "|fr|R carrée p 3 + cs"
         "|de|Rad:3.Pot.+Sonderk."
         "|kt|3zi kinnzi + supesyaru ka-bu",
         "Square Root to the Third Power Plus Special Curve"
         "|fr|Racine carrée à la puissance 3 plus courbe spéciale"
         "|de|Radiziert zur dritten Potenz plus Sonderkurve"
         "|kt|sukuwhea ru-to 3zi kinnzi purasu supesyaru ka-bu"},
    {233,
         "Sq R to 5th P+SC"
         "|fr|R carrée p 5 + cs"
         "|de|Rad:5.Pot.+Sondk"
         "|kt|5zi kinnzi + supesyaru ka-bu",
         "Square Root to the Fifth Power Plus Special Curve"
         "|fr|Racine carrée à la puissance 5 plus courbe spéciale"
         "|de|Radiziert zur fünften Potenz plus Sonderkurve"
         "|kt|sukuwhea ru-to 5zi kinnzi purasu supesyaru ka-bu"},
};

// HART burst mode control codes.
constexpr Entry kBurstModeControlCodes[] = {
    {0, "Off|fr|Arrêt|de|Aus|kt|.b.Off.e."},
    {1, "On|fr|Marche|de|Ein|kt|.b.On.e."},
};

// Manufacturer identification codes 1 to 74 and 100.
constexpr Entry kCompanyIdentificationCodes[] = {
    {1, "Manufacturer 1|kt|.b.Manufacturer 1.e."},
    {2, "Manufacturer 2|kt|.b.Manufacturer 2.e."},
    {3, "Manufacturer 3|kt|.b.Manufacturer 3.e."},
    {4, "Manufacturer 4|kt|.b.Manufacturer 4.e."},
    {5, "Manufacturer 5|kt|.b.Manufacturer 5.e."},
    {6, "Manufacturer 6|kt|.b.Manufacturer 6.e."},
    {7, "Manufacturer 7|kt|.b.Manufacturer 7.e."},
    {8, "Manufacturer 8|kt|.b.Manufacturer 8.e."},
    {9, "Manufacturer 9|kt|.b.Manufacturer 9.e."},
    {10, "Manufacturer 10|kt|.b.Manufacturer 10.e."},
    {11, "Manufacturer 11|kt|.b.Manufacturer 11.e."},
    {12, "Manufacturer 12|kt|.b.Manufacturer 12.e."},
    {13, "Manufacturer 13|kt|.b.Manufacturer 13.e."},
    {14, "Manufacturer 14|kt|.b.Manufacturer 14.e."},
    {15, "Manufacturer 15|kt|.b.Manufacturer 15.e."},
    {16, "Manufacturer 16|kt|.b.Manufacturer 16.e."},
    {17, "Veltrane|kt|.b.Veltrane.e."},
    {18, "Manufacturer 18|kt|.b.Manufacturer 18.e."},
    {19, "Manufacturer 19|kt|.b.Manufacturer 19.e."},
    {20, "Manufacturer 20|kt|.b.Manufacturer 20.e."},
    {21, "Manufacturer 21|kt|.b.Manufacturer 21.e."},
    {22, "Manufacturer 22|kt|.b.Manufacturer 22.e."},
    {23, "Manufacturer 23|kt|.b.Manufacturer 23.e."},
    {24, "Manufacturer 24|kt|.b.Manufacturer 24.e."},
    {25, "Manufacturer 25|kt|.b.Manufacturer 25.e."},
    {26, "Manufacturer 26|kt|.b.Manufacturer 26.e."},
    {27, "Manufacturer 27|kt|.b.Manufacturer 27.e."},
    {28, "Manufacturer 28|kt|.b.Manufacturer 28.e."},
    {29, "Manufacturer 29|kt|.b.Manufacturer 29.e."},
    {30, "Manufacturer 30|kt|.b.Manufacturer 30.e."},
    {31, "Manufacturer 31|kt|.b.Manufacturer 31.e."},
    {32, "Manufacturer 32|kt|.b.Manufacturer 32.e."},
    {33, "Manufacturer 33|kt|.b.Manufacturer 33.e."},
    {34, "Manufacturer 34|kt|.b.Manufacturer 34.e."},
    {35, "Manufacturer 35|kt|.b.Manufacturer 35.e."},
    {36, "Manufacturer 36|kt|.b.Manufacturer 36.e."},
    {37, "Manufacturer 37|kt|.b.Manufacturer 37.e."},
    {38, "Manufacturer 38|kt|.b.Manufacturer 38.e."},
    {39, "Manufacturer 39|kt|.b.Manufacturer 39.e."},
    {40, "Manufacturer 40|kt|.b.Manufacturer 40.e."},
    {41, "Manufacturer 41|kt|.b.Manufacturer 41.e."},
    {42, "Manufacturer 42|kt|.b.Manufacturer 42.e."},
    {43, "Manufacturer 43|kt|.b.Manufacturer 43.e."},
    {44, "Manufacturer 44|kt|.b.Manufacturer 44.e."},
    {45, "Manufacturer 45|kt|.b.Manufacturer 45.e."},
    {46, "Manufacturer 46|kt|.b.Manufacturer 46.e."},
    {47, "Manufacturer 47|kt|.b.Manufacturer 47.e."},
    {48, "Manufacturer 48|kt|.b.Manufacturer 48.e."},
    {49, "Manufacturer 49|kt|.b.Manufacturer 49.e."},
    {50, "Manufacturer 50|kt|.b.Manufacturer 50.e."},
    {51, "Manufacturer 51|kt|.b.Manufacturer 51.e."},
    {52, "Manufacturer 52|kt|.b.Manufacturer 52.e."},
    {53, "Manufacturer 53|kt|.b.Manufacturer 53.e."},
    {54, "Manufacturer 54|kt|.b.Manufacturer 54.e."},
    {55, "Manufacturer 55|kt|.b.Manufacturer 55.e."},
    {56, "Manufacturer 56|kt|.b.Manufacturer 56.e."},
    {57, "Manufacturer 57|kt|.b.Manufacturer 57.e."},
    {58, "Manufacturer 58|kt|.b.Manufacturer 58.e."},
    {59, "Manufacturer 59|kt|.b.Manufacturer 59.e."},
    {60, "Manufacturer 60|kt|.b.Manufacturer 60.e."},
    {61, "Manufacturer 61|kt|.b.Manufacturer 61.e."},
    {62, "Manufacturer 62|kt|.b.Manufacturer 62.e."},
    {63, "Manufacturer 63|kt|.b.Manufacturer 63.e."},
    {64, "Manufacturer 64|kt|.b.Manufacturer 64.e."},
    {65, "Manufacturer 65|kt|.b.Manufacturer 65.e."},
    {66, "Manufacturer 66|kt|.b.Manufacturer 66.e."},
    {67, "Manufacturer 67|kt|.b.Manufacturer 67.e."},
    {68, "Manufacturer 68|kt|.b.Manufacturer 68.e."},
    {69, "Manufacturer 69|kt|.b.Manufacturer 69.e."},
    {70, "Manufacturer 70|kt|.b.Manufacturer 70.e."},
    {71, "Manufacturer 71|kt|.b.Manufacturer 71.e."},
    {72, "Manufacturer 72|kt|.b.Manufacturer 72.e."},
    {73, "Manufacturer 73|kt|.b.Manufacturer 73.e."},
    {74, "Manufacturer 74|kt|.b.Manufacturer 74.e."},
    {100, "Manufacturer 100|kt|.b.Manufacturer 100.e."},
};

// Label and help of the physical_signaling_code device variable. Its entry texts are not stored
// with it but borrowed from the physical_signaling_codes carrier.
constexpr std::string_view kLabel_physical_signaling_code = "Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do";
constexpr std::string_view kHelp_physical_signaling_code =
    "Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer "
    "that has been implemented in the hardware that is responsible for the HART Communication "
    "port."
    "|fr|Code de signalisation physique- Le code de signalisation physique décrit le type de "
    "couche physique mis en oeuvre pour le port de communication HART."
    "|de|Code physikal.Signal- dieser Code beschreibt den Typ der im Gerät vorgesehenen phys. "
    "Uebertragungsschicht f. HART Kommunikations- Anschluß."
    "|kt|fwizikaru sigunaruko-do - fwizikaru sigunaru ko-doha .b.HART .e.komyunike-syonn po-tono "
    "ha-dowheani taisite ataerareteiru fwizikaru reiya-no taipuwo hyouzisiteimasu.";
// Label of output_transfer_function. Its entries combine one borrowed entry with the three own
// entries declared below it.
constexpr std::string_view kLabel_output_transfer_function = "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu";

// The entries of output_transfer_function after its borrowed entry 0, in the order added.
constexpr Entry kOutputTransferFunctionOwnEntries[] = {
    {1, "Square root    |049radiziend  "},
    {241, "Level linear   |049Fuellst. linear"},
    {240, "Level hor. cyl.|049Fuellst. zyl. l."},
};

}  // namespace

// ---------------------------------------------------------------- carriers

Var VarAttrs_company_identification_code(Kernel k, Model cm, Var& Obj) {
    // Every carrier that ends with CommonTableTail opens with EnumHead(1, 253). 253 is the highest
    // value in the tail, so the range reaches the tail's last entry.
    EnumHead(Obj, 1, 253);
    // The own entries go in first and the tail after them. Here that gives the manufacturer codes
    // 1 to 74 and 100, then 250 to 253.
    AddEntries(Obj, kCompanyIdentificationCodes);
    AddEntries(Obj, CommonTableTail);
    // LOCAL is the carrier's only class; it has no label, help or handling.
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
// Carriers set no condition in their validity procedures; each returns the object as it came.
Var VarValidity_company_identification_code(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_write_protect_code(Kernel k, Model cm, Var& Obj) {
    // Same head as the other tail carriers. The entries are 0, 1 and 250 to 253, so values 2 to
    // 249 have no text.
    EnumHead(Obj, 1, 253);
    AddEntries(Obj, kWriteProtectCodes);
    AddEntries(Obj, CommonTableTail);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_write_protect_code(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_flag_assignment(Kernel k, Model cm, Var& Obj) {
    // No tail here: TypeEnum with the three flag bits 1, 2 and 4, where the maximum 4 is the
    // largest bit.
    TypeEnum(Obj, 1, 4, kFlagAssignments);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_flag_assignment(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_physical_signaling_codes(Kernel k, Model cm, Var& Obj) {
    // Entries 0 to 2 with maximum 2 and no tail. The device variable physical_signaling_code
    // borrows all three of them.
    TypeEnum(Obj, 1, 2, kPhysicalSignalingCodes);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_physical_signaling_codes(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_transfer_function_code(Kernel k, Model cm, Var& Obj) {
    EnumHead(Obj, 1, 253);
    // Adds codes 0 to 5 and 231 to 233, followed by the tail's 250 to 253.
    // output_transfer_function borrows only entry 0 of this table.
    AddEntries(Obj, kTransferFunctionCodes);
    AddEntries(Obj, CommonTableTail);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_transfer_function_code(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_burst_mode_control_code(Kernel k, Model cm, Var& Obj) {
    // Burst mode codes 0 and 1, then the tail.
    EnumHead(Obj, 1, 253);
    AddEntries(Obj, kBurstModeControlCodes);
    AddEntries(Obj, CommonTableTail);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    return Obj;
}
Var VarValidity_burst_mode_control_code(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- device variables

Var VarAttrs_physical_signaling_code(Kernel k, Model cm, Var& Obj) {
    // Help and label belong to the device variable; only the entry texts come from the carrier.
    Help(Obj, kHelp_physical_signaling_code);
    Label(Obj, kLabel_physical_signaling_code);
    HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    // EnumHead(1, 2) matches the carrier's TypeEnum(1, 2), so the borrowed values 0 to 2 fall
    // within the same range.
    EnumHead(Obj, 1, 2);
    // Each AddBorrowedEntry call names one value, and the three calls cover every entry of the
    // carrier. A value added to the carrier appears here only if it also gets its own call.
    AddBorrowedEntry(k, Obj, 0, carriers::physical_signaling_codes);
    AddBorrowedEntry(k, Obj, 1, carriers::physical_signaling_codes);
    AddBorrowedEntry(k, Obj, 2, carriers::physical_signaling_codes);
    return Obj;
}
// Like the carriers, this device variable sets no validity condition.
Var VarValidity_physical_signaling_code(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_output_transfer_function(Kernel k, Model cm, Var& Obj) {
    Classes(k, cm, Obj, {VariableClass::DEVICE});
    Label(Obj, kLabel_output_transfer_function);
    // The maximum 241 comes from the own entry Level linear, which the array holds before 240.
    EnumHead(Obj, 1, 241);
    // Only value 0 is borrowed from transfer_function_code. Value 1 comes from the own table with
    // a different text, and the carrier's values 2 to 5, 231 to 233 and the tail do not appear
    // here.
    AddBorrowedEntry(k, Obj, 0, carriers::transfer_function_code);
    // Adds the own entries in array order: 1, 241, 240.
    AddEntries(Obj, kOutputTransferFunctionOwnEntries);
    // Read handling comes after the entries here, while physical_signaling_code sets it before its
    // enumeration.
    HandlingRead(k, cm, Obj);
    return Obj;
}
// Neither device variable in this file sets a validity condition.
Var VarValidity_output_transfer_function(Kernel, Model, Var& Obj) { return Obj; }

}  // namespace items::hart
