/*
 * Configures a host variable as a bit enumeration. BitEnumHead writes the type settings, then
 * AddBitEntry builds one host entry per BitEntry, either with its own text or borrowing it from
 * another variable, and optionally attaches a status with output and status classes.
 * BitEnumVariableAttrs runs the whole sequence from one BitEnumVariable record: texts, handling,
 * classes, then the type.
 */
#include "model/bit_enum.h"

#include <string>

namespace model {

namespace {

// Needs the entry's status and its output-class list to be installed already, since the new class
// is added through them.
void addOutputClass(plat::Ptr<host::IDDBitEnumEntry>& entry, const OutputClass& wanted) {
    auto oc = host::create<host::IDDOutputClass>(host::CLSID_DDOutputClass);
    oc->put_Kind(wanted.kind);
    std::int32_t manual = host::OutputFlag::Manual;
    oc->put_Flag(manual, plat::toVBool(wanted.manual));
    std::int32_t bad = host::OutputFlag::Bad;
    oc->put_Flag(bad, plat::toVBool(wanted.bad));
    entry->get_Status()->get_OutputClasses()->Add(oc);
}

}  // namespace

void BitEnumHead(Var& Obj, std::int32_t maxBitEnum) {
    std::int32_t code = host::TypeCode::BIT_ENUMERATED;
    Obj->get_Type()->put_TypeCode(code);
    std::int16_t size = 1;
    Obj->get_Type()->put_Size(size);
    Obj->get_Type()->put_MaxBitEnumValue(maxBitEnum);
}

void AddBitEntry(const Kernel& k, Var& Obj, const BitEntry& e) {
    auto entry = host::create<host::IDDBitEnumEntry>(host::CLSID_DDBitEnumEntry);
    entry->put_Value(e.value);
    // An empty borrowFrom means the entry's own text; otherwise the text is the one of the entry
    // with the same value in the named variable's enumeration.
    if (e.borrowFrom.empty())
        entry->put_Description(std::string(e.description));
    else
        entry->put_Description(BorrowedText(k, e.value, e.borrowFrom));
    entry->put_Help(std::string());
    entry->putref_Actions(nullptr);
    entry->putref_FunctionalClass(nullptr);

    if (!e.status.present) {
        // NoStatus clears the status, so no classes are written for this entry.
        entry->putref_Status(nullptr);
    } else {
        auto status = host::create<host::IDDBitEnumStatus>(host::CLSID_DDBitEnumStatus);
        entry->putref_Status(status);
        status = nullptr;  // from here on the status is reached through the entry
        auto list = host::create<host::IDDOutputClassList>(host::CLSID_DDOutputClassList);
        entry->get_Status()->putref_OutputClasses(list);
        list = nullptr;
        // Output classes are added before any status class is set.
        for (const OutputClass& oc : e.status.outputClasses()) addOutputClass(entry, oc);
        for (std::int32_t code : e.status.statusClasses()) {
            std::int32_t index = code;
            entry->get_Status()->put_StatusClass(index, plat::kTrue);
        }
    }

    // The entry is stored on the type under its own bit value.
    Obj->get_Type()->putref_BitEnumEntry(e.value, entry);
}

void AddBitEntries(const Kernel& k, Var& Obj, std::span<const BitEntry> entries) {
    for (const BitEntry& e : entries) AddBitEntry(k, Obj, e);
}

void TypeBitEnum(const Kernel& k, Var& Obj, std::int32_t maxBitEnum, std::span<const BitEntry> entries) {
    BitEnumHead(Obj, maxBitEnum);
    AddBitEntries(k, Obj, entries);
}

// The list lives until this call ends, so the span over it stays valid for the whole build.
void TypeBitEnum(const Kernel& k, Var& Obj, std::int32_t maxBitEnum, std::initializer_list<BitEntry> entries) {
    TypeBitEnum(k, Obj, maxBitEnum, std::span<const BitEntry>(entries.begin(), entries.size()));
}

void BitEnumVariableAttrs(const Kernel& k, const Model& cm, Var& Obj, const BitEnumVariable& v) {
    // HelpOnly writes no label; a value outside the three cases writes no text at all.
    switch (v.texts) {
        case BitTexts::LabelThenHelp:
            Label(Obj, v.label);
            Help(Obj, v.help);
            break;
        case BitTexts::HelpThenLabel:
            Help(Obj, v.help);
            Label(Obj, v.label);
            break;
        case BitTexts::HelpOnly: Help(Obj, v.help); break;
    }
    if (v.readHandling) HandlingRead(k, cm, Obj);
    Classes(k, cm, Obj, v.classes);
    TypeBitEnum(k, Obj, v.maxBitEnum, v.entries);
}

}  // namespace model
