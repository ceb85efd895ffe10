/*
 * Fills the attributes of a host variable object: texts, validity, handling and class flags, the
 * type with its formats, limits and enumeration or index entries, units and action lists. Each
 * setter reads the variable's type object afresh through typeOf. The Type* functions that install
 * a new type must therefore run before formats, limits and entries, or those land on the replaced
 * type. Helpers copy indexes and codes into locals for the host calls, and NewRef builds the item
 * references used for lookups and action lists.
 */
#include "model/variable.h"

#include <cstdlib>
#include <limits>
#include <string>

namespace model {

namespace {

// The host takes indexes, codes and formats by reference: each call gets its own
// local copy.
void setHandling(Var& Obj, std::int32_t flag, bool value) {
    std::int32_t index = flag;
    Obj->put_Handling(index, plat::toVBool(value));
}

plat::Ptr<host::IDDTypeInfo> typeOf(Var& Obj) { return Obj->get_Type(); }

void setTypeCode(Var& Obj, std::int32_t code) {
    std::int32_t c = code;
    typeOf(Obj)->put_TypeCode(c);
}

void setSize(Var& Obj, std::int16_t size) {
    std::int16_t s = size;
    typeOf(Obj)->put_Size(s);
}

// A new type object, installed before any other type setting.
void installNewType(Var& Obj) {
    // Replaces the type object, so settings made on the previous one no longer apply to the
    // variable.
    auto type = host::create<host::IDDTypeInfo>(host::CLSID_DDTypeInfo);
    Obj->putref_Type(type);
}

// The arithmetic default block: scaling Integer 1, "%G" for both formats,
// arithmetic option 0; a variable's own formats overwrite the "%G" afterwards.
void arithmeticDefaults(Var& Obj) {
    // Must follow the type code and come before the variable's own formats, or the "%G" would
    // overwrite them.
    plat::Variant scaling = plat::Variant::integer(1);
    typeOf(Obj)->put_ScalingFactor(scaling);
    std::string display = "%G";
    typeOf(Obj)->put_DisplayFormat(display);
    std::string edit = "%G";
    typeOf(Obj)->put_EditFormat(edit);
    std::int16_t option = 0;
    typeOf(Obj)->put_ArithmeticOption(option);
}

// Each entry is a new host object stored on the type under its value; help is written as given,
// even when empty.
void addEntry(Var& Obj, const Entry& e) {
    auto entry = host::create<host::IDDEnumEntry>(host::CLSID_DDEnumEntry);
    entry->put_Value(e.value);
    entry->put_Description(std::string(e.description));
    entry->put_Help(std::string(e.help));
    typeOf(Obj)->putref_EnumEntry(e.value, entry);
}

// Each method name becomes a new METHOD reference in a new list; an empty initializer list gives
// an empty list.
plat::Ptr<host::IDDItemRefList> actionList(std::initializer_list<std::string_view> methods) {
    auto list = host::create<host::IDDItemRefList>(host::CLSID_DDItemRefList);
    for (std::string_view m : methods) {
        auto ref = NewRef(m, host::ItemKind::METHOD);
        std::int32_t before = 1;  // every entry goes to the front
        std::int32_t after = 0;
        list->Add(ref, before, after);
    }
    return list;
}

}  // namespace

// ---------------------------------------------------------------- flags

void ClearHandling(const Kernel&, const Model&, Var& Obj) {
    // Clears WRITE, then READ; the Handling* functions call it first so that only the flags they
    // set remain.
    setHandling(Obj, host::HandlingFlag::WRITE, false);
    setHandling(Obj, host::HandlingFlag::READ, false);
}

void ClearVariableClass(const Kernel&, const Model&, plat::Ptr<host::IDDVariableClassSet>& set) {
    // Writes false to each of the kFlagCount flags, whether or not it was set.
    for (std::int32_t flag = 0; flag < host::VariableClass::kFlagCount; ++flag) {
        std::int32_t index = flag;
        set->put_Flag(index, plat::kFalse);
    }
}

void ClearMethodClass(const Kernel&, const Model&, plat::Ptr<host::IDDMethodClassSet>& set) {
    for (std::int32_t flag = 0; flag < host::MethodClass::kFlagCount; ++flag) {
        std::int32_t index = flag;
        set->put_Flag(index, plat::kFalse);
    }
}

// ---------------------------------------------------------------- texts and validity

void Label(Var& Obj, std::string_view text) { Obj->put_Label(std::string(text)); }

void Help(Var& Obj, std::string_view text) { Obj->put_Help(std::string(text)); }

void Validity(Var& Obj, bool value) { Obj->put_Validity(plat::toVBool(value)); }

void ValidityIf(const Kernel& k, Var& Obj, const Cond& cond) {
    // Validity reads true while the condition reads other variables; if the condition raises, it
    // stays true.
    Obj->put_Validity(plat::kTrue);
    const bool valid = cond(k);
    Obj->put_Validity(plat::toVBool(valid));
}

// ---------------------------------------------------------------- class and handling

void Classes(const Kernel& k, const Model& cm, Var& Obj, std::initializer_list<std::int32_t> flags) {
    Classes(k, cm, Obj, std::span<const std::int32_t>(flags.begin(), flags.size()));
}

void Classes(const Kernel& k, const Model& cm, Var& Obj, std::span<const std::int32_t> flags) {
    // The set is cleared through the reference read here, while each flag is then set through the
    // class read afresh.
    auto set = Obj->get_Class();
    ClearVariableClass(k, cm, set);
    for (std::int32_t flag : flags) {
        std::int32_t index = flag;
        Obj->get_Class()->put_Flag(index, plat::kTrue);
    }
}

void HandlingRead(const Kernel& k, const Model& cm, Var& Obj) {
    ClearHandling(k, cm, Obj);
    SetAccess(Obj, Access::Read);
}

// Sets WRITE directly, since SetAccess offers only read or read-write.
void HandlingWrite(const Kernel& k, const Model& cm, Var& Obj) {
    ClearHandling(k, cm, Obj);
    setHandling(Obj, host::HandlingFlag::WRITE, true);
}

void HandlingReadWrite(const Kernel& k, const Model& cm, Var& Obj) {
    ClearHandling(k, cm, Obj);
    SetAccess(Obj, Access::ReadWrite);
}

// Only sets flags to true and never clears them, so ClearHandling must come first for exact
// handling. None changes nothing.
void SetAccess(Var& Obj, Access access) {
    switch (access) {
        case Access::None: break;
        case Access::Read: setHandling(Obj, host::HandlingFlag::READ, true); break;
        case Access::ReadWrite:
            setHandling(Obj, host::HandlingFlag::READ, true);
            setHandling(Obj, host::HandlingFlag::WRITE, true);
            break;
    }
}

// ---------------------------------------------------------------- limits

Limit Limit::of(long long v) {
    // The type follows the magnitude; the sign does not change it.
    const unsigned long long magnitude =
        v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // For example 300 is an Integer, 40000 a Long and 3000000000 a Double; -32768 has magnitude
    // 32768 and so becomes a Long. The unsigned negation gives the magnitude of the smallest long
    // long without overflow.
    if (magnitude <= static_cast<unsigned long long>(std::numeric_limits<std::int16_t>::max()))
        return Limit{plat::Variant::integer(static_cast<std::int16_t>(v))};
    if (magnitude <= static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max()))
        return Limit{plat::Variant::long_(static_cast<std::int32_t>(v))};
    // A whole number too large for a Long is a Double.
    return Limit{plat::Variant::dbl(static_cast<double>(v))};
}

// A double stays a Double even when whole: of(5.0) gives a Double 5, while of(5LL) gives an
// Integer 5.
Limit Limit::of(double v) { return Limit{plat::Variant::dbl(v)}; }

Limit Limit::dbl(double v) { return Limit{plat::Variant::dbl(v)}; }

// ---------------------------------------------------------------- types

void TypeFloat(Var& Obj) {
    // The new type gets no size setting, only the code, then the arithmetic defaults.
    installNewType(Obj);
    setTypeCode(Obj, host::TypeCode::FLOAT);
    arithmeticDefaults(Obj);
}

void TypeInteger(Var& Obj, std::int16_t size) {
    installNewType(Obj);
    setTypeCode(Obj, host::TypeCode::INTEGER);
    setSize(Obj, size);
    arithmeticDefaults(Obj);
}

// No new type is installed: code, size and defaults go on the type object the variable already
// holds.
void TypeUnsigned(Var& Obj, std::int16_t size) {
    setTypeCode(Obj, host::TypeCode::UNSIGNED_INTEGER);
    setSize(Obj, size);
    arithmeticDefaults(Obj);
}

// Writes only code and size, on the existing type; no scaling or formats are written.
void TypeText(Var& Obj, std::int32_t typeCode, std::int16_t size) {
    setTypeCode(Obj, typeCode);
    setSize(Obj, size);
}

// Call after the Type* function, which writes "%G" for both formats.
void DisplayFormat(Var& Obj, std::string_view format) {
    std::string f(format);
    typeOf(Obj)->put_DisplayFormat(f);
}

void EditFormat(Var& Obj, std::string_view format) {
    std::string f(format);
    typeOf(Obj)->put_EditFormat(f);
}

void MinValue(Var& Obj, const Limit& limit) {
    // Index 0 writes the first minimum only.
    std::int32_t index = 0;
    plat::Variant value = limit.value;
    typeOf(Obj)->put_MinValue(index, value);
}

void MaxValue(Var& Obj, const Limit& limit) {
    std::int32_t index = 0;
    plat::Variant value = limit.value;
    typeOf(Obj)->put_MaxValue(index, value);
}

// Works on the existing type object; the entries follow through AddEntries.
void EnumHead(Var& Obj, std::int16_t size, std::int32_t maxEnum) {
    setTypeCode(Obj, host::TypeCode::ENUMERATED);
    setSize(Obj, size);
    std::int32_t m = maxEnum;
    typeOf(Obj)->put_MaxEnumValue(m);
}

void AddEntries(Var& Obj, std::span<const Entry> entries) {
    for (const Entry& e : entries) addEntry(Obj, e);
}

void AddEntries(Var& Obj, std::initializer_list<Entry> entries) {
    AddEntries(Obj, std::span<const Entry>(entries.begin(), entries.size()));
}

void TypeEnum(Var& Obj, std::int16_t size, std::int32_t maxEnum, std::span<const Entry> entries) {
    EnumHead(Obj, size, maxEnum);
    AddEntries(Obj, entries);
}

void TypeEnum(Var& Obj, std::int16_t size, std::int32_t maxEnum, std::initializer_list<Entry> entries) {
    TypeEnum(Obj, size, maxEnum, std::span<const Entry>(entries.begin(), entries.size()));
}

// Reads the carrier's description for `value` through its item view; a carrier name the host does
// not know raises on the first call.
std::string BorrowedText(const Kernel& k, std::int32_t value, std::string_view carrier) {
    auto carrierVar = LookupVar(k, carrier);
    auto item = carrierVar->get_AsItem();
    auto asVariable = item->get_AsVariable();
    auto type = asVariable->get_Type();
    auto entry = type->get_EnumEntry(value);
    return entry->get_Description();
}

// Like addEntry, but the description is borrowed and the help is empty.
void AddBorrowedEntry(const Kernel& k, Var& Obj, std::int32_t value, std::string_view carrier) {
    auto entry = host::create<host::IDDEnumEntry>(host::CLSID_DDEnumEntry);
    entry->put_Value(value);
    entry->put_Description(BorrowedText(k, value, carrier));
    entry->put_Help(std::string());
    typeOf(Obj)->putref_EnumEntry(value, entry);
}

// Sets code and size, names the item array, installs a new empty index-value list, then fills it
// with each element's index.
void TypeIndex(const Kernel& k, Var& Obj, std::int16_t size, std::string_view itemArray) {
    setTypeCode(Obj, host::TypeCode::INDEX);
    setSize(Obj, size);

    auto ref = NewRef(itemArray, host::ItemKind::ITEM_ARRAY);
    auto array = k->LookupItemArray(ref);
    auto view = array->get_AsItem()->get_AsItemArray();
    typeOf(Obj)->putref_IndexedItemArray(view);

    auto values = host::create<host::IDDIndexValueList>(host::CLSID_DDIndexValueList);
    typeOf(Obj)->putref_IndexValues(values);

    // The valid values are the indexes of the elements of the array the type now
    // names, in the host's order.
    auto elements = typeOf(Obj)->get_IndexedItemArray()->get_Elements();
    // The count is read once; a three-element array with indexes 1, 2 and 5 gives the values 1, 2
    // and 5 as Integers, in the host's order.
    const std::int32_t count = elements->Count();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int16_t index = elements->Item(i)->get_Index();
        typeOf(Obj)->get_IndexValues()->Add(plat::Variant::integer(index));
    }
}

// ---------------------------------------------------------------- unit and actions

void ConstantUnit(Var& Obj, std::string_view text) { Obj->put_ConstantUnit(std::string(text)); }

void ConstantUnitFrom(const Kernel& k, Var& Obj, std::string_view variable) {
    auto source = LookupVar(k, variable);
    // The value is read once, here, and stored as text, so the unit holds the text of that moment.
    const plat::Variant value = source->get_AsItem()->get_AsVariable()->get_Value();
    Obj->put_ConstantUnit(value.toText());
}

void PreEditActions(Var& Obj, std::initializer_list<std::string_view> methods) {
    // Each call installs a new list built by actionList in place of the one the variable held.
    Obj->putref_PreEditActions(actionList(methods));
}

void PostEditActions(Var& Obj, std::initializer_list<std::string_view> methods) {
    Obj->putref_PostEditActions(actionList(methods));
}

void PostReadActions(Var& Obj, std::initializer_list<std::string_view> methods) {
    Obj->putref_PostReadActions(actionList(methods));
}

void PostWriteActions(Var& Obj, std::initializer_list<std::string_view> methods) {
    Obj->putref_PostWriteActions(actionList(methods));
}

// The returned reference is new and initialised with name and kind; callers pass it straight to
// host lookups or lists.
plat::Ptr<host::IDDItemRef> NewRef(std::string_view name, std::int32_t kind) {
    auto ref = host::create<host::IDDItemRef>(host::CLSID_DDItemRef);
    std::string n(name);
    std::int32_t kd = kind;
    ref->Init(n, kd);
    return ref;
}

}  // namespace model
