#pragma once
// How a variable procedure fills the host's variable object: one call per attribute
// group, each performing exactly the host-call sequence that the attribute model
// prescribes. Item procedures read as a list of these calls.
//
// Reads of other variables go through conditions (model/condition.h); nothing is
// cached, every test reads afresh.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "model/condition.h"
#include "model/procedures.h"

namespace model {

using Var = plat::Ptr<host::IDDVariable>;

// ---------------------------------------------------------------- flags (frame routines)
// Sets WRITE and then READ false.
void ClearHandling(const Kernel& k, const Model& cm, Var& Obj);
// Sets the 13 variable class flags false, in ascending order.
void ClearVariableClass(const Kernel& k, const Model& cm, plat::Ptr<host::IDDVariableClassSet>& set);
// Sets the 11 method class flags false, in ascending order.
void ClearMethodClass(const Kernel& k, const Model& cm, plat::Ptr<host::IDDMethodClassSet>& set);

// ---------------------------------------------------------------- texts and validity
void Label(Var& Obj, std::string_view text);
void Help(Var& Obj, std::string_view text);
// Validity <- value (a constant validity).
void Validity(Var& Obj, bool value);
// Validity <- true, then Validity <- cond (a conditional validity).
void ValidityIf(const Kernel& k, Var& Obj, const Cond& cond);

// ---------------------------------------------------------------- class and handling
// Class (get) and ClearVariableClass; then for each flag, in the order given,
// Class (get) anew and Flag(flag) <- true.
void Classes(const Kernel& k, const Model& cm, Var& Obj, std::initializer_list<std::int32_t> flags);
void Classes(const Kernel& k, const Model& cm, Var& Obj, std::span<const std::int32_t> flags);
// ClearHandling, then the flags named.
void HandlingRead(const Kernel& k, const Model& cm, Var& Obj);
void HandlingWrite(const Kernel& k, const Model& cm, Var& Obj);
void HandlingReadWrite(const Kernel& k, const Model& cm, Var& Obj);
// The outcomes a handling rule ends in (after ClearHandling).
enum class Access { None, Read, ReadWrite };
void SetAccess(Var& Obj, Access access);

// ---------------------------------------------------------------- limits
// A limit keeps the automation type the attribute model gives it: a whole number
// within 16 bits is an Integer, beyond that a Long, anything else a Double; a
// negative limit keeps the type of its magnitude.
struct Limit {
    plat::Variant value;
    static Limit of(long long v);       // Integer or Long by magnitude
    static Limit of(double v);          // Double
    static Limit dbl(double v);         // a Double even when whole (1e6, 1e9)
};
inline Limit lim(long long v) { return Limit::of(v); }
inline Limit lim(int v) { return Limit::of(static_cast<long long>(v)); }
inline Limit lim(double v) { return Limit::of(v); }

// ---------------------------------------------------------------- types
// FLOAT: new type object installed, TypeCode 0, the arithmetic default block.
void TypeFloat(Var& Obj);
// INTEGER: new type object, TypeCode 2, Size, the default block.
void TypeInteger(Var& Obj, std::int16_t size);
// UNSIGNED_INTEGER: TypeCode 3, Size, the default block, on the host's type object.
void TypeUnsigned(Var& Obj, std::int16_t size);
// ASCII, PACKED_ASCII, DATE: TypeCode and Size only.
void TypeText(Var& Obj, std::int32_t typeCode, std::int16_t size);
// Formats and limits, each on the type object read afresh (Type get).
void DisplayFormat(Var& Obj, std::string_view format);
void EditFormat(Var& Obj, std::string_view format);
void MinValue(Var& Obj, const Limit& limit);
void MaxValue(Var& Obj, const Limit& limit);

// One enumeration entry as the device description gives it.
struct Entry {
    std::int32_t value;
    std::string_view description;
    std::string_view help = "";
};
// ENUMERATED: TypeCode 4, Size, MaxEnumValue, then each entry in the order given.
void TypeEnum(Var& Obj, std::int16_t size, std::int32_t maxEnum, std::span<const Entry> entries);
void TypeEnum(Var& Obj, std::int16_t size, std::int32_t maxEnum, std::initializer_list<Entry> entries);
// The enumeration head alone (TypeCode 4, Size, MaxEnumValue), for entries that
// depend on conditions and are added afterwards.
void EnumHead(Var& Obj, std::int16_t size, std::int32_t maxEnum);
// Adds entries to the enumeration (new DDEnumEntry each: Value, Description, Help,
// then EnumEntry(v) <- entry on the type object).
void AddEntries(Var& Obj, std::span<const Entry> entries);
void AddEntries(Var& Obj, std::initializer_list<Entry> entries);
// The description of the entry `value` of the code-table variable `carrier`, read
// now: a variable read up to the variable object (new reference, Init,
// LookupVariable), then AsItem, AsVariable, Type (get), EnumEntry(value) (get) and
// Description (get). Looked up afresh on every call; a missing carrier or entry
// raises the platform error.
std::string BorrowedText(const Kernel& k, std::int32_t value, std::string_view carrier);
// An entry whose description is borrowed from the entry `value` of the code-table
// variable `carrier`, read at the time of the computation: a new DDEnumEntry,
// Value, the borrowed text as Description, Help "", EnumEntry(value) <- entry.
void AddBorrowedEntry(const Kernel& k, Var& Obj, std::int32_t value, std::string_view carrier);
// INDEX: TypeCode 6, Size, the indexed item array and its element indexes.
void TypeIndex(const Kernel& k, Var& Obj, std::int16_t size, std::string_view itemArray);

// ---------------------------------------------------------------- unit and actions
void ConstantUnit(Var& Obj, std::string_view text);
// A unit taken from another variable's current value, handed over as a string.
void ConstantUnitFrom(const Kernel& k, Var& Obj, std::string_view variable);
// Action lists: a new DDItemRefList; each method added with (ref, 1, 0).
void PreEditActions(Var& Obj, std::initializer_list<std::string_view> methods);
void PostEditActions(Var& Obj, std::initializer_list<std::string_view> methods);
void PostReadActions(Var& Obj, std::initializer_list<std::string_view> methods);
void PostWriteActions(Var& Obj, std::initializer_list<std::string_view> methods);

// A new item reference: Init(name, kind).
plat::Ptr<host::IDDItemRef> NewRef(std::string_view name, std::int32_t kind);

}  // namespace model
