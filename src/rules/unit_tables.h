#pragma once
// The device's unit tables and the two ways a table serves.
//
// A unit code is the position of a unit in its table, counted from 0; it is a code
// of this device, not a HART unit code. In eleven tables code 0 is the user unit:
// a selector offers it under the user-unit text, and a value governed by the
// selector shows, for code 0, the current text of the customer-unit text variable
// paired with that selector.
//
// - Enumeration use: a unit selector installs a table as the entries of its
//   ENUMERATED type (UnitTableEnumeration, or AddUnitTableEntries after a head).
// - Constant-unit use: a unit rule reads a selector's current code once and sets
//   the unit of that code as the constant unit of a value (UnitTableConstantUnit).
//
// The shared enumerations of the local display settings (OffOnTable and the main
// line formats) are kept here as well.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/variable.h"

namespace rules {

using model::Kernel;
using model::Var;

// The description of code 0 in every table with a user unit.
inline constexpr std::string_view kUserUnitText =
    "|en|User unit|de|Benutzereinheit|fr|Unité utilisateur|it|Limiti Utente";

struct UnitTable {
    // The entries in code order; entry i has the value i.
    std::span<const model::Entry> entries;
    // Code 0 is the user unit.
    bool userUnit;

    std::int32_t largestCode() const { return static_cast<std::int32_t>(entries.size()) - 1; }
};

// Tables with the user unit at code 0.
extern const UnitTable PressureUnitTable;           // 21 entries
extern const UnitTable HeightUnitTable;             // 7
extern const UnitTable VolumeUnitTable;             // 12
extern const UnitTable MassUnitTable;               // 7
extern const UnitTable MassFlowUnitTable;           // 18
extern const UnitTable VolumeFlowUnitTable;         // 36
extern const UnitTable NormFlowUnitTable;           // 5
extern const UnitTable StandardFlowUnitTable;       // 9
extern const UnitTable TotalizerVolumeUnitTable;    // 13
extern const UnitTable TotalizerNormUnitTable;      // 3
extern const UnitTable TotalizerStandardUnitTable;  // 5
// Tables whose code 0 is an ordinary unit.
extern const UnitTable PercentUnitTable;     // 1
extern const UnitTable EasyOutputUnitTable;  // 24
extern const UnitTable DensityUnitTable;     // 5
extern const UnitTable AreaUnitTable;        // 6
extern const UnitTable TemperatureUnitTable; // 4

// Enumeration use: TypeCode ENUMERATED, Size 1, MaxEnumValue (the table's largest
// code unless `maxEnum` is given), then every entry in code order, each a new entry
// object with its help "".
void UnitTableEnumeration(Var& Obj, const UnitTable& table);
void UnitTableEnumeration(Var& Obj, const UnitTable& table, std::int32_t maxEnum);
// The entries alone, for a selector whose list rule chooses the table after the
// enumeration head has been set.
void AddUnitTableEntries(Var& Obj, const UnitTable& table);

// Constant-unit use. The applying rule has set the constant unit to "" before.
// Reads `selector` once; a code of the table sets the constant unit once: code 0 of
// a table with the user unit to the current value of `customerText` as text (read
// through the text variable's item view), every other code to the entry's
// description. A value that is no code of the table sets nothing, so the unit
// stays "". `customerText` is not read for a table without a user unit.
void UnitTableConstantUnit(const Kernel& k, Var& Obj, std::string_view selector, const UnitTable& table,
                           std::string_view customerText);
void UnitTableConstantUnit(const Kernel& k, Var& Obj, std::string_view selector, const UnitTable& table);

// ---------------------------------------------------------------- display enumerations

// Off and On, the enumeration of DisplayAlternatingValues and of six switch
// variables of other areas.
extern const std::span<const model::Entry> OffOnTable;
// The main-line formats: code k stands for k decimal places (0 to 5).
extern const std::span<const model::Entry> MainlineFormatTable;
// The same six formats as codes 1 to 6, after the automatic entry at code 0
// (header and info line formats).
extern const std::span<const model::Entry> MainlineFormatTableAutoFirst;
// The same six formats as codes 0 to 5, followed by the automatic entry at code 6
// (the automatic main-line format).
extern const std::span<const model::Entry> MainlineFormatTableAutoLast;

}  // namespace rules
