#pragma once
// A variable's attribute set and the objects hanging from it: class flags, the
// type with its enumeration, bit-enumeration and index-value entries, and the
// status objects of a bit-enumeration entry.
#include <cstdint>
#include <string>

#include "host/core.h"
#include "plat/unknown.h"
#include "plat/variant.h"

namespace host {

struct IDDItemArray;
struct IDDBitEnumStatus;

// The set of class flags that IDDVariable::get_Class answers (never created by
// the component).
struct IDDVariableClassSet : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7107");
    // Sets the class flag Index (a VariableClass) to Value.
    virtual void put_Flag(std::int32_t& Index, plat::VBool Value) = 0;
};

// One entry of an enumeration.
struct IDDEnumEntry : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7108");
    // Sets the entry's value.
    virtual void put_Value(std::int32_t Value) = 0;
    // The entry's text, read when another variable borrows it.
    virtual std::string get_Description() = 0;
    // Sets the entry's multi-language text.
    virtual void put_Description(const std::string& Description) = 0;
    // Sets the entry's help text.
    virtual void put_Help(const std::string& Help) = 0;
};

// The valid values of an INDEX type.
struct IDDIndexValueList : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7109");
    // Appends one valid value (an element index of the indexed item array).
    virtual void Add(const plat::Variant& Value) = 0;
};

// One entry of a bit enumeration: a bit, its text and its status.
struct IDDBitEnumEntry : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A710C");
    // Sets the bit's value (1, 2, 4 ... 128).
    virtual void put_Value(std::int32_t Value) = 0;
    // Sets the bit's multi-language text.
    virtual void put_Description(const std::string& Description) = 0;
    // Sets the bit's help text.
    virtual void put_Help(const std::string& Help) = 0;
    // Sets the bit's functional class (always an empty object here).
    virtual void putref_FunctionalClass(const plat::Ptr<IDDVariableClassSet>& FunctionalClass) = 0;
    // The status set last, read to reach it for every class added.
    virtual plat::Ptr<IDDBitEnumStatus> get_Status() = 0;
    // Sets the bit's status, or an empty object for none.
    virtual void putref_Status(const plat::Ptr<IDDBitEnumStatus>& Status) = 0;
    // Sets the method to run for the bit (always an empty object here).
    virtual void putref_Actions(const plat::Ptr<IDDItemRef>& Actions) = 0;
};

// One output class of a bit's status: which output the bit concerns and how.
struct IDDOutputClass : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A710F");
    // Sets the flag Index (an OutputFlag) to Value.
    virtual void put_Flag(std::int32_t& Index, plat::VBool Value) = 0;
    // Sets the output concerned (an OutputKind).
    virtual void put_Kind(std::int32_t Kind) = 0;
};

// The output classes of a bit's status, in the order added.
struct IDDOutputClassList : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A710E");
    // Appends one output class.
    virtual void Add(const plat::Ptr<IDDOutputClass>& OutputClass) = 0;
};

// The status of a bit: its status classes and output classes.
struct IDDBitEnumStatus : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A710D");
    // The output-class list set last, read to append each output class.
    virtual plat::Ptr<IDDOutputClassList> get_OutputClasses() = 0;
    // Sets the output-class list.
    virtual void putref_OutputClasses(const plat::Ptr<IDDOutputClassList>& OutputClasses) = 0;
    // Sets the status class Index (a StatusClass) to Value.
    virtual void put_StatusClass(std::int32_t& Index, plat::VBool Value) = 0;
};

// A variable's type.
struct IDDTypeInfo : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A710A");
    // Sets the type (a TypeCode).
    virtual void put_TypeCode(std::int32_t& TypeCode) = 0;
    // Sets the size in bytes (numbers, enumerations, indexes) or characters (texts).
    virtual void put_Size(std::int16_t& Size) = 0;
    // Sets the arithmetic option (always 0).
    virtual void put_ArithmeticOption(std::int16_t& ArithmeticOption) = 0;
    // Sets limit Index (always 0) of the lower limits; Value keeps its automation type.
    virtual void put_MinValue(std::int32_t& Index, plat::Variant& Value) = 0;
    // Sets limit Index (always 0) of the upper limits; Value keeps its automation type.
    virtual void put_MaxValue(std::int32_t& Index, plat::Variant& Value) = 0;
    // Sets the scaling factor (Integer 1).
    virtual void put_ScalingFactor(plat::Variant& ScalingFactor) = 0;
    // Sets the display format.
    virtual void put_DisplayFormat(std::string& DisplayFormat) = 0;
    // Sets the edit format.
    virtual void put_EditFormat(std::string& EditFormat) = 0;
    // Sets the largest enumeration value.
    virtual void put_MaxEnumValue(std::int32_t& MaxEnumValue) = 0;
    // Sets the largest bit value that has a bit-enumeration entry.
    virtual void put_MaxBitEnumValue(std::int32_t MaxBitEnumValue) = 0;
    // The enumeration entry stored under Value, empty when there is none
    // (read for borrowed entry texts).
    virtual plat::Ptr<IDDEnumEntry> get_EnumEntry(std::int32_t Value) = 0;
    // Stores Entry under Value.
    virtual void putref_EnumEntry(std::int32_t Value, plat::Ptr<IDDEnumEntry>& Entry) = 0;
    // Stores a bit-enumeration entry under its bit value.
    virtual void putref_BitEnumEntry(std::int32_t Value, const plat::Ptr<IDDBitEnumEntry>& Entry) = 0;
    // The item array an INDEX type indexes, read to enumerate its elements.
    virtual plat::Ptr<IDDItemArray> get_IndexedItemArray() = 0;
    // Sets the indexed item array (its IDDItem::get_AsItemArray view).
    virtual void putref_IndexedItemArray(plat::Ptr<IDDItemArray>& ItemArray) = 0;
    // The index-value list set last, read to append each valid value.
    virtual plat::Ptr<IDDIndexValueList> get_IndexValues() = 0;
    // Sets the index-value list.
    virtual void putref_IndexValues(plat::Ptr<IDDIndexValueList>& IndexValues) = 0;
};

// One variable's attribute set (host class DDVariable).
struct IDDVariable : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A710B");
    // The variable's live set of class flags.
    virtual plat::Ptr<IDDVariableClassSet> get_Class() = 0;
    // Sets the constant unit text.
    virtual void put_ConstantUnit(const std::string& ConstantUnit) = 0;
    // Sets the help text.
    virtual void put_Help(const std::string& Help) = 0;
    // Sets the label text.
    virtual void put_Label(const std::string& Label) = 0;
    // Sets the pre-edit action list.
    virtual void putref_PreEditActions(const plat::Ptr<IDDItemRefList>& Actions) = 0;
    // Sets the post-edit action list.
    virtual void putref_PostEditActions(const plat::Ptr<IDDItemRefList>& Actions) = 0;
    // Sets the post-read action list.
    virtual void putref_PostReadActions(const plat::Ptr<IDDItemRefList>& Actions) = 0;
    // Sets the post-write action list.
    virtual void putref_PostWriteActions(const plat::Ptr<IDDItemRefList>& Actions) = 0;
    // The type object the host holds for the variable.
    virtual plat::Ptr<IDDTypeInfo> get_Type() = 0;
    // Installs a new type object (FLOAT and INTEGER variables).
    virtual void putref_Type(const plat::Ptr<IDDTypeInfo>& Type) = 0;
    // The validity the variable holds (answered by the validity request).
    virtual plat::VBool get_Validity() = 0;
    // Sets the validity.
    virtual void put_Validity(plat::VBool Validity) = 0;
    // Sets the handling flag Index (a HandlingFlag) to Value.
    virtual void put_Handling(std::int32_t& Index, plat::VBool Value) = 0;
    // Binds the object to its item reference at registration.
    virtual void putref_Id(plat::Ptr<IDDItemRef>& Ref) = 0;
    // The generic item view (registration, borrowed texts, values read as text).
    virtual plat::Ptr<IDDItem> get_AsItem() = 0;
    // The current value, read by every condition.
    virtual plat::Variant get_Value() = 0;
};

}  // namespace host
