#pragma once
// The host framework's code sets as the component passes them. Each set is a
// namespace of typed constants (the host's interfaces take these codes as Long or
// Integer arguments) with a `name` lookup for readable output; `name` answers ""
// for a code that the set does not name.
#include <cstdint>
#include <string_view>

namespace host {

// The kind of item an item reference names.
namespace ItemKind {
inline constexpr std::int32_t VARIABLE = 0;
inline constexpr std::int32_t COMMAND = 1;
inline constexpr std::int32_t MENU = 2;
inline constexpr std::int32_t EDIT_DISPLAY = 3;
inline constexpr std::int32_t METHOD = 4;
inline constexpr std::int32_t REFRESH = 5;
inline constexpr std::int32_t UNIT = 6;
inline constexpr std::int32_t WRITE_AS_ONE = 7;
inline constexpr std::int32_t ITEM_ARRAY = 8;
inline constexpr std::int32_t COLLECTION = 9;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case VARIABLE: return "VARIABLE";
        case COMMAND: return "COMMAND";
        case MENU: return "MENU";
        case EDIT_DISPLAY: return "EDIT_DISPLAY";
        case METHOD: return "METHOD";
        case REFRESH: return "REFRESH";
        case UNIT: return "UNIT";
        case WRITE_AS_ONE: return "WRITE_AS_ONE";
        case ITEM_ARRAY: return "ITEM_ARRAY";
        case COLLECTION: return "COLLECTION";
        default: return "";
    }
}
}  // namespace ItemKind

// The type of a variable, as set with IDDTypeInfo::put_TypeCode. Codes 1, 9 and 10
// exist in the host but the component never uses them.
namespace TypeCode {
inline constexpr std::int32_t FLOAT = 0;
inline constexpr std::int32_t INTEGER = 2;
inline constexpr std::int32_t UNSIGNED_INTEGER = 3;
inline constexpr std::int32_t ENUMERATED = 4;
inline constexpr std::int32_t BIT_ENUMERATED = 5;
inline constexpr std::int32_t INDEX = 6;
inline constexpr std::int32_t ASCII = 7;
inline constexpr std::int32_t PACKED_ASCII = 8;
inline constexpr std::int32_t DATE = 11;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case FLOAT: return "FLOAT";
        case INTEGER: return "INTEGER";
        case UNSIGNED_INTEGER: return "UNSIGNED_INTEGER";
        case ENUMERATED: return "ENUMERATED";
        case BIT_ENUMERATED: return "BIT_ENUMERATED";
        case INDEX: return "INDEX";
        case ASCII: return "ASCII";
        case PACKED_ASCII: return "PACKED_ASCII";
        case DATE: return "DATE";
        default: return "";
    }
}
}  // namespace TypeCode

// Index of a variable's class flag (IDDVariableClassSet::put_Flag). Flags 0 and 3
// to 6 have no name here: they are cleared with the others but never set.
namespace VariableClass {
inline constexpr std::int32_t ProcessValue = 1;
inline constexpr std::int32_t DeviceSpecific = 2;
inline constexpr std::int32_t HART = 7;
inline constexpr std::int32_t DEVICE = 8;
inline constexpr std::int32_t DYNAMIC = 9;
inline constexpr std::int32_t DIAGNOSTIC = 10;
inline constexpr std::int32_t SERVICE = 11;
inline constexpr std::int32_t LOCAL = 12;
// Number of class flags of a variable: indexes 0 to 12.
inline constexpr std::int32_t kFlagCount = 13;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case ProcessValue: return "ProcessValue";
        case DeviceSpecific: return "DeviceSpecific";
        case HART: return "HART";
        case DEVICE: return "DEVICE";
        case DYNAMIC: return "DYNAMIC";
        case DIAGNOSTIC: return "DIAGNOSTIC";
        case SERVICE: return "SERVICE";
        case LOCAL: return "LOCAL";
        default: return "";
    }
}
}  // namespace VariableClass

// Index of a variable's handling flag (IDDVariable::put_Handling).
namespace HandlingFlag {
inline constexpr std::int32_t WRITE = 0;
inline constexpr std::int32_t READ = 1;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case WRITE: return "WRITE";
        case READ: return "READ";
        default: return "";
    }
}
}  // namespace HandlingFlag

// Index of a method's class flag (IDDMethodClassSet::put_Flag). The flags carry
// no names: their meanings are the host's; the component sets 1, 2 and 9.
namespace MethodClass {
// Number of class flags of a method: indexes 0 to 10.
inline constexpr std::int32_t kFlagCount = 11;
}  // namespace MethodClass

// Index of a bit-enumeration status class (IDDBitEnumStatus::put_StatusClass).
namespace StatusClass {
inline constexpr std::int32_t HARDWARE = 0;
inline constexpr std::int32_t SOFTWARE = 1;
inline constexpr std::int32_t MISC = 5;
inline constexpr std::int32_t CORRECTABLE = 9;
inline constexpr std::int32_t MORE = 13;
inline constexpr std::int32_t IGNORE_IN_TEMPORARY_MASTER = 15;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case HARDWARE: return "HARDWARE";
        case SOFTWARE: return "SOFTWARE";
        case MISC: return "MISC";
        case CORRECTABLE: return "CORRECTABLE";
        case MORE: return "MORE";
        case IGNORE_IN_TEMPORARY_MASTER: return "IGNORE_IN_TEMPORARY_MASTER";
        default: return "";
    }
}
}  // namespace StatusClass

// The output that a status bit concerns (IDDOutputClass::put_Kind).
namespace OutputKind {
inline constexpr std::int32_t DynamicVariable = 0;
inline constexpr std::int32_t AnalogOutput = 2;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case DynamicVariable: return "DynamicVariable";
        case AnalogOutput: return "AnalogOutput";
        default: return "";
    }
}
}  // namespace OutputKind

// Index of an output-class flag (IDDOutputClass::put_Flag).
namespace OutputFlag {
inline constexpr std::int32_t Manual = 0;
inline constexpr std::int32_t Bad = 1;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case Manual: return "Manual";
        case Bad: return "Bad";
        default: return "";
    }
}
}  // namespace OutputFlag

// What a HART command does (IDDHartCommand::put_Operation).
namespace CommandOperation {
inline constexpr std::int32_t READ = 0;
inline constexpr std::int32_t WRITE = 1;
inline constexpr std::int32_t COMMAND = 2;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case READ: return "READ";
        case WRITE: return "WRITE";
        case COMMAND: return "COMMAND";
        default: return "";
    }
}
}  // namespace CommandOperation

// The class of a command's response code (IDDResponseCode::put_Type).
namespace ResponseCodeType {
inline constexpr std::int32_t SUCCESS = 0;
inline constexpr std::int32_t DATA_ENTRY_WARNING = 1;
inline constexpr std::int32_t MISC_WARNING = 2;
inline constexpr std::int32_t DATA_ENTRY_ERROR = 3;
inline constexpr std::int32_t MODE_ERROR = 4;
inline constexpr std::int32_t PROCESS_ERROR = 5;
inline constexpr std::int32_t MISC_ERROR = 6;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case SUCCESS: return "SUCCESS";
        case DATA_ENTRY_WARNING: return "DATA_ENTRY_WARNING";
        case MISC_WARNING: return "MISC_WARNING";
        case DATA_ENTRY_ERROR: return "DATA_ENTRY_ERROR";
        case MODE_ERROR: return "MODE_ERROR";
        case PROCESS_ERROR: return "PROCESS_ERROR";
        case MISC_ERROR: return "MISC_ERROR";
        default: return "";
    }
}
}  // namespace ResponseCodeType

// The form of a command data item (IDDDataItem::Init).
namespace DataItemType {
inline constexpr std::int32_t Constant = 0;
inline constexpr std::int32_t Reference = 1;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case Constant: return "Constant";
        case Reference: return "Reference";
        default: return "";
    }
}
}  // namespace DataItemType

// Index of a menu entry's qualifier flag (IDDMenuItem::put_Qualifier).
namespace MenuItemQualifier {
inline constexpr std::int32_t DISPLAY_VALUE = 0;
inline constexpr std::int32_t READ_ONLY = 1;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case DISPLAY_VALUE: return "DISPLAY_VALUE";
        case READ_ONLY: return "READ_ONLY";
        default: return "";
    }
}
}  // namespace MenuItemQualifier

// What the method context does when a later builtin's answer matches a status
// policy (IMethodContext::SetCommStatus and the other five policy setters).
namespace StatusAction {
inline constexpr std::int32_t Ignore = 0;
inline constexpr std::int32_t Abort = 1;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case Ignore: return "Ignore";
        case Abort: return "Abort";
        default: return "";
    }
}
}  // namespace StatusAction

// Byte positions in the 3-character status array that IMethodContext::Send fills.
namespace StatusByte {
inline constexpr std::int32_t ResponseCode = 0;
inline constexpr std::int32_t CommStatus = 1;
inline constexpr std::int32_t DeviceStatus = 2;
// Size of the status array.
inline constexpr std::int32_t kLength = 3;

constexpr std::string_view name(std::int32_t code) {
    switch (code) {
        case ResponseCode: return "ResponseCode";
        case CommStatus: return "CommStatus";
        case DeviceStatus: return "DeviceStatus";
        default: return "";
    }
}
}  // namespace StatusByte

}  // namespace host
