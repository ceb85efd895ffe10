// The HART communication settings of the device: preambles, tag and texts, burst
// mode and mappings, the HART version and the polling address. All fourteen are
// always valid; the polling address has a handling rule of its own, since it is
// part of the SIL confirmation test.
#include "items/output/output.h"
#include "rules/unit_tables.h"

namespace items::output {

using namespace model;

namespace {

// The head every setting shares: always valid, its label, DeviceSpecific alone.
void head(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    // Every variable in this file starts here. The caller adds the handling right after (the write
    // lock, the polling address lock or a plain read) and then the type.
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
}

// An unsigned byte shown with three digits, with its limits.
void byteType(Var& Obj, int min, int max) {
    // The limits go through lim(), so each caller picks its own range within what a byte holds.
    // The ranges are 2..20 for the preamble number, 1..3 for the burst option, 0..15 for the
    // polling address, 5..6 for the HART version, and 0..255 for the two minimum preamble counts.
    TypeUnsigned(Obj, 1);
    // The format "3u" leaves room for three digits, enough for the largest byte value, 255.
    DisplayFormat(Obj, "3u");
    MinValue(Obj, lim(min));
    MaxValue(Obj, lim(max));
}

// This is writable under the ordinary write lock. PollingAddress builds the same shape by hand
// because it needs a different lock rule.
Var byteSetting(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, int min, int max) {
    head(k, cm, Obj, label);
    rules::WriteLockRule(k, cm, Obj);
    byteType(Obj, min, max);
    return Obj;
}

// The caller supplies typeCode and size. PACKED_ASCII is used with 8 for the date and tag, 32 for
// the message and 16 for the descriptor. ASCII is used with 32 for the long tag and 4 for each
// mapping.
Var textSetting(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::int32_t typeCode,
                std::int16_t size) {
    head(k, cm, Obj, label);
    rules::WriteLockRule(k, cm, Obj);
    TypeText(Obj, typeCode, size);
    return Obj;
}

// These are read through HandlingRead with no write lock rule and the full range 0 to 255, so
// MinPreammast and MinPreamslave are shown but take no lock.
Var preambleCount(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    head(k, cm, Obj, label);
    HandlingRead(k, cm, Obj);
    byteType(Obj, 0, 255);
    return Obj;
}

}  // namespace

Var VarAttrs_NrOfPreambles(Kernel k, Model cm, Var& Obj) {
    // The bounds 2 to 20 apply only to this writable preamble number. The two minimum preamble
    // counts at the end of the file use 0 to 255.
    return byteSetting(k, cm, Obj, "|en|PREAMBLE NUMBER|de|ANZAHL PRÄAMBEL|fr|NBRE PREAMBULES|it|NUM. PREAMBOLI", 2, 20);
}
QRV_OUTPUT_ALWAYS_VALID(NrOfPreambles)

Var VarAttrs_HARTDate(Kernel k, Model cm, Var& Obj) {
    return textSetting(k, cm, Obj, "|en|HART DATE|de|DATUM HART|fr|DATE HART|it|PROT. HART", TypeCode::PACKED_ASCII, 8);
}
QRV_OUTPUT_ALWAYS_VALID(HARTDate)

Var VarAttrs_HARTTag(Kernel k, Model cm, Var& Obj) {
    return textSetting(k, cm, Obj, "|en|CUST. TAG NUMBER|de|MESSSTELLE|fr|N° REPÈRE|it|DEFINIZ. MISURA",
                       TypeCode::PACKED_ASCII, 8);
}
QRV_OUTPUT_ALWAYS_VALID(HARTTag)

Var VarAttrs_LongTag(Kernel k, Model cm, Var& Obj) {
    return textSetting(k, cm, Obj, "|en|LONG TAG NUMBER|de|MESSSTELLE LANG|fr|N° REPÈRE ÉTENDU|it|DEFINIZ. MISURA",
                       TypeCode::ASCII, 32);
}
QRV_OUTPUT_ALWAYS_VALID(LongTag)

Var VarAttrs_BurstMode(Kernel k, Model cm, Var& Obj) {
    // BurstMode is built from head() directly because it is an enumeration, neither a byte nor a
    // text. It uses rules::OffOnTable with bound 1.
    head(k, cm, Obj, "|en|BURST MODE|de|BURST MODE|fr|MODE BURST|it|MODALITA BURST");
    rules::WriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 1, rules::OffOnTable);
    return Obj;
}
QRV_OUTPUT_ALWAYS_VALID(BurstMode)

Var VarAttrs_BurstCommand(Kernel k, Model cm, Var& Obj) {
    return byteSetting(k, cm, Obj, "|en|BURST OPTION|de|BURST OPTION|fr|OPTION BURST|it|OPZIONE BURST", 1, 3);
}
QRV_OUTPUT_ALWAYS_VALID(BurstCommand)

Var VarAttrs_PollingAddress(Kernel k, Model cm, Var& Obj) {
    // This does not use byteSetting, because it takes rules::PollingAddressWriteLockRule in place
    // of the ordinary write lock. Its range stops at 15.
    head(k, cm, Obj, "|en|BUS ADDRESS|de|BUSADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS");
    rules::PollingAddressWriteLockRule(k, cm, Obj);
    byteType(Obj, 0, 15);
    return Obj;
}
QRV_OUTPUT_ALWAYS_VALID(PollingAddress)

Var VarAttrs_HARTMessage(Kernel k, Model cm, Var& Obj) {
    return textSetting(k, cm, Obj, "|en|HART MESSAGE|de|NACHRICHT HART|fr|MESSAGE HART|it|TRASM. DATI HART",
                       TypeCode::PACKED_ASCII, 32);
}
QRV_OUTPUT_ALWAYS_VALID(HARTMessage)

Var VarAttrs_HARTDescriptor(Kernel k, Model cm, Var& Obj) {
    return textSetting(k, cm, Obj, "|en|ADDITIONAL INFO.|de|BESCHREIBUNG|fr|DÉSIGNATION REP.|it|DESCR PUNTI DI M",
                       TypeCode::PACKED_ASCII, 16);
}
QRV_OUTPUT_ALWAYS_VALID(HARTDescriptor)

Var VarAttrs_SpoofHartVersion(Kernel k, Model cm, Var& Obj) {
    // Only the values 5 and 6 pass the limits.
    return byteSetting(k, cm, Obj, "|en|HART VERSION|de|HART VERSION|fr|HART VERSION|it|HART VERSION", 5, 6);
}
QRV_OUTPUT_ALWAYS_VALID(SpoofHartVersion)

Var VarAttrs_BurstMapping(Kernel k, Model cm, Var& Obj) {
    return textSetting(k, cm, Obj, "|en|BURST MAPPING|de|SIGNALABFOLGE|fr|BURST MAPPING|it|BURST MAPPING",
                       TypeCode::ASCII, 4);
}
QRV_OUTPUT_ALWAYS_VALID(BurstMapping)

Var VarAttrs_HartMapping(Kernel k, Model cm, Var& Obj) {
    return textSetting(k, cm, Obj, "|en|PRIMARY VALUE IS|de|1.PROZESSW. IST|fr|PRIMARY VALUE IS|it|PRIMARY VALUE IS",
                       TypeCode::ASCII, 4);
}
QRV_OUTPUT_ALWAYS_VALID(HartMapping)

Var VarAttrs_MinPreammast(Kernel k, Model cm, Var& Obj) {
    return preambleCount(k, cm, Obj, "|en|MIN PREAMMAST|de|MIN PREAMMAST|fr|MIN PREAMMAST|it|MIN PREAMMAST");
}
QRV_OUTPUT_ALWAYS_VALID(MinPreammast)

Var VarAttrs_MinPreamslave(Kernel k, Model cm, Var& Obj) {
    return preambleCount(k, cm, Obj, "|en|MIN PREAMSLAVE|de|MIN PREAMSLAVE|fr|MIN PREAMSLAVE|it|MIN PREAMSLAVE");
}
QRV_OUTPUT_ALWAYS_VALID(MinPreamslave)

}  // namespace items::output
