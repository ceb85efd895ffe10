#pragma once
// Bit-enumerated variables: the status bytes whose bits the host names and
// classifies. The type is the one the host already holds for the variable (no new
// type object): TypeCode BIT_ENUMERATED, Size 1, MaxBitEnumValue, then one entry
// per defined bit, in ascending bit order.
//
// Every entry is a new DDBitEnumEntry built in this order: Value, Description,
// Help "", Actions <- Nothing, FunctionalClass <- Nothing, Status (a new
// DDBitEnumStatus whose OutputClasses is a new DDOutputClassList, or Nothing),
// the output classes (each a new DDOutputClass: Kind, Flag(Manual), Flag(Bad),
// then added to the status's list), the status classes (each set true), and
// finally BitEnumEntry(value) <- entry on the variable's type. The status and
// its list are always reached through the entry (Status get, OutputClasses get),
// never through a reference kept aside.
//
// Tables of entries are data:
//
//   constexpr model::BitEntry kBits[] = {
//       {1, "Primary out of limits",
//        model::OutputClasses(model::OutputClass{OutputKind::DynamicVariable, false, true})},
//       {16, "More status available", model::StatusClasses(StatusClass::MORE)},
//       {64, "Configuration changed", model::StatusClasses(StatusClass::MISC, StatusClass::IGNORE_IN_TEMPORARY_MASTER)},
//   };
//   model::TypeBitEnum(k, Obj, 128, kBits);
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "model/variable.h"

namespace model {

// One output class of a bit's status: the output the bit concerns (an
// host::OutputKind code) and its two flags, both always written.
struct OutputClass {
    std::int32_t kind;
    bool manual;
    bool bad;
};

// A bit's status: Nothing, or a new status object with either status classes or
// output classes (or neither), each in the order listed.
struct BitStatus {
    static constexpr std::size_t kMaxStatusClasses = 4;
    static constexpr std::size_t kMaxOutputClasses = 4;

    bool present = true;
    std::array<std::int32_t, kMaxStatusClasses> statusClassCodes{};
    std::size_t statusClassCount = 0;
    std::array<OutputClass, kMaxOutputClasses> outputClassSpecs{};
    std::size_t outputClassCount = 0;

    constexpr std::span<const std::int32_t> statusClasses() const {
        return std::span<const std::int32_t>(statusClassCodes.data(), statusClassCount);
    }
    constexpr std::span<const OutputClass> outputClasses() const {
        return std::span<const OutputClass>(outputClassSpecs.data(), outputClassCount);
    }
};

// The entry's status is the null object.
inline constexpr BitStatus NoStatus{false};
// A new status with an empty output-class list and no class set.
inline constexpr BitStatus EmptyStatus{};

// A new status with these status classes (host::StatusClass codes), set true in
// the order given.
template <class... Codes>
constexpr BitStatus StatusClasses(Codes... codes) {
    static_assert(sizeof...(Codes) <= BitStatus::kMaxStatusClasses, "too many status classes");
    BitStatus s;
    ((s.statusClassCodes[s.statusClassCount++] = static_cast<std::int32_t>(codes)), ...);
    return s;
}

// A new status with these output classes, added in the order given.
template <class... Outputs>
    requires(std::same_as<Outputs, OutputClass> && ...)
constexpr BitStatus OutputClasses(Outputs... outputs) {
    static_assert(sizeof...(Outputs) <= BitStatus::kMaxOutputClasses, "too many output classes");
    BitStatus s;
    ((s.outputClassSpecs[s.outputClassCount++] = outputs), ...);
    return s;
}

// One bit of a bit enumeration. `description` is handed over as it stands,
// unless `borrowFrom` names a code-table variable: then the description is the
// one of that variable's enumeration entry with the same value, read through
// the host while the entry is built (right after Value).
struct BitEntry {
    std::int32_t value;
    std::string_view description;
    BitStatus status = EmptyStatus;
    std::string_view borrowFrom = {};
};

// An entry whose text is borrowed from the entry `value` of `carrier`.
constexpr BitEntry Borrowed(std::int32_t value, std::string_view carrier, BitStatus status = NoStatus) {
    return BitEntry{value, {}, status, carrier};
}

// TypeCode BIT_ENUMERATED, Size 1, MaxBitEnumValue, each on the type object read
// afresh.
void BitEnumHead(Var& Obj, std::int32_t maxBitEnum);
// One entry, built as described at the top of this file. `k` serves borrowed texts.
void AddBitEntry(const Kernel& k, Var& Obj, const BitEntry& entry);
void AddBitEntries(const Kernel& k, Var& Obj, std::span<const BitEntry> entries);
// The head, then every entry in the order given.
void TypeBitEnum(const Kernel& k, Var& Obj, std::int32_t maxBitEnum, std::span<const BitEntry> entries);
void TypeBitEnum(const Kernel& k, Var& Obj, std::int32_t maxBitEnum, std::initializer_list<BitEntry> entries);

// A whole bit-enumerated variable as data: the fixed order of its groups is
// texts, handling, class, type and entries; a group the variable does not have
// is left out.
enum class BitTexts {
    LabelThenHelp,
    HelpThenLabel,
    HelpOnly,
};
struct BitEnumVariable {
    BitTexts texts;
    std::string_view label;  // unused with HelpOnly
    std::string_view help;
    bool readHandling;       // ClearHandling, then READ; false: no handling group
    std::span<const std::int32_t> classes;  // host::VariableClass flags, in order
    std::int32_t maxBitEnum;
    std::span<const BitEntry> entries;
};
// Carries out the whole attribute group sequence of `v` on Obj. No validity.
void BitEnumVariableAttrs(const Kernel& k, const Model& cm, Var& Obj, const BitEnumVariable& v);

}  // namespace model
