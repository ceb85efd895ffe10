// The local display settings: language, contrast, the contents and formats of the
// header, main and info lines, the bar graph, the main value in percent, and two
// read-only device identifications. They are always valid and, except for the
// read-only ones, writable whatever the lock state: no write-lock rule applies.
#include "items/units/units.h"

namespace items::units {

using namespace model;

namespace {

// Two branches of the main-line content add value 4 with this one text, so their entries stay
// identical.
constexpr std::string_view kLevelContent = "|en|Level|de|Füllstand|fr|Niveau|it|Livello";

// A table local to this file; the header and info-line contents likewise keep their own tables
// rather than a shared rule table.
constexpr Entry kBargraphFormats[] = {
    {0, "|en|Standard|de|Standard|fr|Standard|it|Standard"},
    {1, "|en|Symetric|de|Symmetrisch|fr|Symetrique|it|Simmetrico"},
};

// None is 1 here as in the info-line table, so 0 selects the content and 1 hides it.
constexpr Entry kHeadlineContents[] = {
    {0, "|en|Description|de|Beschreibung|fr|Description|it|Descrizione"},
    {1, "|en|None|de|Keine|fr|Sans|it|Nessun"},
};

constexpr Entry kFootlineContents[] = {
    {0, "|en|Bargraph|de|Bargraph|fr|Bargraphe|it|Bargraph"},
    {1, "|en|None|de|Keine|fr|Sans|it|Nessun"},
};

}  // namespace

// ---------------------------------------------------------------- DisplayLanguage

Var VarAttrs_DisplayLanguage(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    // The largest value, 7, matches the last entry added below, unlike the main-line content.
    EnumHead(Obj, 1, 7);
    // Device software after build 6 offers Russian where earlier builds offer Dutch.
    const bool laterBuild = Gt("SoftwareRevisionBuildNr", 6)(k);
    // The stored value 5 is the same on every build; only its text changes. Each name carries an
    // English text alone, used for every language.
    AddEntries(Obj, {
                        {0, "|en|English"},
                        {1, "|en|Deutsch"},
                        {2, "|en|Français"},
                        {3, "|en|Italiano"},
                        {4, "|en|Español"},
                        {5, laterBuild ? "|en|Russian" : "|en|Nederlands"},
                        {6, "|en|Japanese(JPN)"},
                        {7, "|en|Chinese(CHS)"},
                    });
    return Obj;
}

// ---------------------------------------------------------------- DisplayContrast

Var VarAttrs_DisplayContrast(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|DISPLAY CONTRAST|de|KONTRAST ANZEIGE|fr|CONTRASTE AFFICH|it|CONTRAS. DISPLAY");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    TypeUnsigned(Obj, 1);
    DisplayFormat(Obj, "3u");
    // One byte with the contrast limited to 4 through 13; 3 or 14 lies outside the range.
    MinValue(Obj, lim(4));
    MaxValue(Obj, lim(13));
    return Obj;
}

// ---------------------------------------------------------------- DisplayAlternatingValues

Var VarAttrs_DisplayAlternatingValues(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|ALTERNATE DATA|de|ANZ ALTERNIEREND|fr|AFFICH. ALTERNE|it|DISPLAY ALTERN.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    // Uses the shared OffOnTable with one-byte storage and largest value 1.
    TypeEnum(Obj, 1, 1, rules::OffOnTable);
    return Obj;
}

// ---------------------------------------------------------------- DisplayBargraphFormat

Var VarAttrs_DisplayBargraphFormat(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|BARGRAPH FORMAT|de|FORMAT BARGRAPH|fr|FORMAT BARGRAPH|it|FORMATO BARGRAPH");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    // Largest value 1 matches the two formats, 0 and 1, in the local table.
    TypeEnum(Obj, 1, 1, kBargraphFormats);
    return Obj;
}

// ---------------------------------------------------------------- DisplayHeadlineContent

Var VarAttrs_DisplayHeadlineContent(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|HEADER CONTENT|de|INHALT KOPFZEILE|fr|CONTENU EN-TETE|it|CON INTESTAZIONE");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    TypeEnum(Obj, 1, 1, kHeadlineContents);
    return Obj;
}

// ---------------------------------------------------------------- DisplayHeadlineFormat

Var VarAttrs_DisplayHeadlineFormat(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|HEADER FORMAT|de|FORMAT KOPFZEILE|fr|FORMAT EN-TETE|it|FORMATO INTESTAZ");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    // The header and info-line formats share the table with the automatic choice first; the
    // automatic main-line format uses the one with it last.
    TypeEnum(Obj, 1, 6, rules::MainlineFormatTableAutoFirst);
    return Obj;
}

// ---------------------------------------------------------------- DisplayMainlineContent

// The quantities the main line can show; flow, level, tank content and the
// totalizers only in the configurations that measure them. The largest value, 26,
// exceeds the largest entry on purpose.
Var VarAttrs_DisplayMainlineContent(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|MAIN LINE CONT.|de|INHALT HAUPTZEIL|fr|CONT. LIGNE PRIN|it|CONT. RIGA PRINC");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    // The head is fixed at 26 while the entries below depend on the configuration.
    EnumHead(Obj, 1, 26);
    AddEntries(Obj, {
                        {0, "|en|Measured value(PV)|de|Hauptmesswert(PV)|fr|Valeur Mesurée(PV)|it|Valore misura (PV)"},
                        {1, "|en|Measured Value(%)|de|Hauptmesswert(%)|fr|Valeur Mesurée(%)|it|Valore Mesura(%)"},
                        {2, "|en|Pressure|de|Druck|fr|Pression|it|Pressione"},
                    });
    // OperatingMode is read anew by each test below; no result is kept between them.
    if (Eq("OperatingMode", 2)(k)) AddEntries(Obj, {{3, "|en|Flow|de|Durchfluss|fr|Débit|it|Portata"}});
    // Level in an easy configuration.
    if (Eq("OperatingMode", 1)(k)) {
        // This branch needs ConfigurationType 1 or 2 and the standard branch below needs 0, so
        // value 4 is added at most once.
        if (Or(Eq("ConfigurationType", 1), Eq("ConfigurationType", 2))(k)) AddEntries(Obj, {{4, kLevelContent}});
    }
    // Level in the standard configuration with a level type that measures height.
    if (Eq("OperatingMode", 1)(k)) {
        if (Eq("ConfigurationType", 0)(k)) {
            if (Or(Eq("LevelType", 0), Eq("LevelType", 2))(k)) AddEntries(Obj, {{4, kLevelContent}});
        }
    }
    // Tank content in the standard configuration with a linearised level type.
    if (Eq("OperatingMode", 1)(k)) {
        if (Eq("ConfigurationType", 0)(k)) {
            // LevelType 2 passes both the level and the tank-content test, giving values 4 and 5.
            if (Or(Eq("LevelType", 1), Eq("LevelType", 2))(k))
                AddEntries(Obj, {{5, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio"}});
        }
    }
    // Current, temperature and error number are offered in every configuration.
    AddEntries(Obj, {
                        {6, "|en|Current|de|Strom|fr|Courant|it|Corrente"},
                        {7, "|en|Temperature|de|Temperatur|fr|Température|it|Temperatura"},
                        {8, "|en|Error Number|de|Fehlernummer|fr|Numéro erreur|it|Numero error"},
                    });
    if (Eq("OperatingMode", 2)(k)) {
        // Totaliser 2 is added before Totaliser 1; for example OperatingMode 2 adds values 0, 1,
        // 2, 3, 6, 7, 8, 10, 9 in that order.
        AddEntries(Obj, {
                            {10, "|en|Totaliser 2|de|Summenzähler 2|fr|Totalisateur 2|it|Totalizzatore 2"},
                            {9, "|en|Totaliser 1|de|Summenzähler 1|fr|Totalisateur 1|it|Totalizzatore 1"},
                        });
    }
    return Obj;
}

// ---------------------------------------------------------------- DisplayMainlineFormat

Var VarAttrs_DisplayMainlineFormat(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|MAIN LINE FORMAT|de|FORMAT HAUPTZEIL|fr|FMAT LIGNE PRINC|it|FORM. RIGA PRINC");
    // Read-only and classed DYNAMIC; the host learns its value by reading it, including after each
    // write of AutomaticMainLineFormat.
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    // Largest value 5, one below the 6 of the other format variables.
    TypeEnum(Obj, 1, 5, rules::MainlineFormatTable);
    return Obj;
}

// ---------------------------------------------------------------- DisplayFootlineContent

Var VarAttrs_DisplayFootlineContent(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|INFO LINE CONT.|de|INHALT INFOZEILE|fr|CONTENU LIG. INF|it|CONT. RIGA INF.");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    // Same 0/1 layout as the header content, with Bargraph in place of Description.
    TypeEnum(Obj, 1, 1, kFootlineContents);
    return Obj;
}

// ---------------------------------------------------------------- DisplayFootlineFormat

Var VarAttrs_DisplayFootlineFormat(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|INFO LINE FORMAT|de|FORMAT INFOZEILE|fr|FMAT LIGNE INFO|it|FORMATO RIGA INF");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    TypeEnum(Obj, 1, 6, rules::MainlineFormatTableAutoFirst);
    return Obj;
}

// ---------------------------------------------------------------- AutomaticMainLineFormat

// After a write the host reads the resulting main-line format back from the device.
Var VarAttrs_AutomaticMainLineFormat(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|MAIN DATA FORMAT|de|FORMAT HAUPTZEIL|fr|FORMAT LIGN.PRIN|it|FORMA RIGA PRINC");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingReadWrite(k, cm, Obj);
    // Uses the format table with the automatic choice last, the reverse of the header and
    // info-line formats.
    TypeEnum(Obj, 1, 6, rules::MainlineFormatTableAutoLast);
    // Reading DisplayMainlineFormat after the write keeps that read-only variable from showing the
    // value from before the write.
    PostWriteActions(Obj, {"read_DisplayMainlineFormat"});
    return Obj;
}

// ---------------------------------------------------------------- MeasuredValuePercent

Var VarAttrs_MeasuredValuePercent(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|MEASURED VALUE %|de|MESSWERT %|fr|VALEUR MESURÉE %|it|VAL. MISURATO %");
    // Read-only and DYNAMIC, shown with two decimals and the fixed unit %, so 45.678 appears as
    // 45.68.
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    HandlingRead(k, cm, Obj);
    TypeFloat(Obj);
    DisplayFormat(Obj, ".2f");
    EditFormat(Obj, ".2f");
    ConstantUnit(Obj, "%");
    return Obj;
}

// ---------------------------------------------------------------- DeviceType

Var VarAttrs_DeviceType(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|DEVICE ID|de|GERÄTE ID|fr|TYPE APPAREIL|it|ID APPARECCHIO");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    // Two bytes with no limits set, so any value from 0 to 65535 can be shown, five digits wide.
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
    return Obj;
}

// ---------------------------------------------------------------- VirtualSilDigitsTestString

Var VarAttrs_VirtualSilDigitsTestString(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|DIGITS SET|de|ZEICHENFOLGE|fr|SERIE NUMERIQUE|it|IMP. DIGITS");
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    // Read-only ASCII text of 16 characters.
    TypeText(Obj, TypeCode::ASCII, 16);
    return Obj;
}

// ---------------------------------------------------------------- validity (all always valid)

#define QRV_ALWAYS_VALID(item)                         \
    Var VarValidity_##item(Kernel, Model, Var& Obj) { \
        Validity(Obj, true);                           \
        return Obj;                                    \
    }

// Each VarValidity generated here sets the same fixed true as its VarAttrs above, so the two
// routines never disagree; an item that needs a condition must leave this list and get its own
// routine.
QRV_ALWAYS_VALID(DisplayLanguage)
QRV_ALWAYS_VALID(DisplayContrast)
QRV_ALWAYS_VALID(DisplayAlternatingValues)
QRV_ALWAYS_VALID(DisplayBargraphFormat)
QRV_ALWAYS_VALID(DisplayHeadlineContent)
QRV_ALWAYS_VALID(DisplayHeadlineFormat)
QRV_ALWAYS_VALID(DisplayMainlineContent)
QRV_ALWAYS_VALID(DisplayMainlineFormat)
QRV_ALWAYS_VALID(DisplayFootlineContent)
QRV_ALWAYS_VALID(DisplayFootlineFormat)
QRV_ALWAYS_VALID(AutomaticMainLineFormat)
QRV_ALWAYS_VALID(MeasuredValuePercent)
QRV_ALWAYS_VALID(DeviceType)
QRV_ALWAYS_VALID(VirtualSilDigitsTestString)

#undef QRV_ALWAYS_VALID

}  // namespace items::units
