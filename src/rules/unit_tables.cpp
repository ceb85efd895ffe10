/*
 * Holds the unit tables and display enumerations the rules draw on, and the helpers that turn a
 * unit table into an enumeration type, a list of entries or a single constant unit. Each unit
 * table pairs its entries with a flag telling whether code 0 is the customer unit, and every
 * table's codes run from 0 without gaps, so a code can index the entries directly. The public
 * objects are constinit, so they are initialized before any dynamic initialization in other files
 * and can be read from it.
 */
#include "rules/unit_tables.h"

#include <string>

#include "plat/error.h"

namespace rules {

namespace {

using model::Entry;

// Code 0 of each table whose flag is true carries this text; UnitTableConstantUnit does not show
// it and reads the customer text variable instead.
constexpr std::string_view U = kUserUnitText;

// 21 entries, codes 0 to 20, with the customer unit at 0.
constexpr Entry kPressureUnits[] = {
    {0, U},           {1, "|en|mbar"},     {2, "|en|bar"},      {3, "|en|mmH2O"},   {4, "|en|mH2O"},
    {5, "|en|ftH2O"}, {6, "|en|inH2O"},    {7, "|en|Pa"},       {8, "|en|hPa"},     {9, "|en|kPa"},
    {10, "|en|MPa"},  {11, "|en|psi"},     {12, "|en|mmHg"},    {13, "|en|inHg"},   {14, "|en|Torr"},
    {15, "|en|g/cm²"}, {16, "|en|kg/cm²"}, {17, "|en|lb/ft²"}, {18, "|en|atm"},    {19, "|en|gf/cm²"},
    {20, "|en|kgf/cm²"},
};

constexpr Entry kHeightUnits[] = {
    {0, U}, {1, "|en|mm"}, {2, "|en|cm"}, {3, "|en|dm"}, {4, "|en|m"}, {5, "|en|ft"}, {6, "|en|inch"},
};

// Codes 0 to 11; 11 is the largest value given for the TankContentUnitLocal list head.
constexpr Entry kVolumeUnits[] = {
    {0, U},          {1, "|en|l"},     {2, "|en|hl"},    {3, "|en|cm³"},     {4, "|en|dm³"},
    {5, "|en|m³"},   {6, "|en|m³E³"},  {7, "|en|ft³"},   {8, "|en|ft³E³"},   {9, "|en|gal"},
    {10, "|en|Igal"}, {11, "|en|bbl"},
};

constexpr Entry kMassUnits[] = {
    {0, U}, {1, "|en|g"}, {2, "|en|kg"}, {3, "|en|t"}, {4, "|en|oz"}, {5, "|en|lb"}, {6, "|en|ton"},
};

constexpr Entry kPercentUnits[] = {
    {0, "|en|%"},
};

// No customer unit: code 0 is cm, and the 24 codes 0 to 23 give the largest value 23 of
// LevelUnitLocal's head.
constexpr Entry kEasyOutputUnits[] = {
    {0, "|en|cm"},     {1, "|en|cm³"},  {2, "|en|dm"},    {3, "|en|dm³"},   {4, "|en|ft"},
    {5, "|en|ft³"},    {6, "|en|ft³E³"}, {7, "|en|g"},    {8, "|en|hl"},    {9, "|en|Igal"},
    {10, "|en|inch"},  {11, "|en|kg"},  {12, "|en|l"},    {13, "|en|lb"},   {14, "|en|ton"},
    {15, "|en|m"},     {16, "|en|m³"},  {17, "|en|m³E³"}, {18, "|en|mm"},   {19, "|en|oz"},
    {20, "|en|%"},     {21, "|en|t"},   {22, "|en|gal"},  {23, "|en|bbl"},
};

constexpr Entry kMassFlowUnits[] = {
    {0, U},             {1, "|en|g/s"},      {2, "|en|kg/s"},     {3, "|en|kg/min"},  {4, "|en|kg/h"},
    {5, "|en|t/s"},     {6, "|en|t/min"},    {7, "|en|t/h"},      {8, "|en|t/d"},     {9, "|en|oz/s"},
    {10, "|en|oz/min"}, {11, "|en|lb/s"},    {12, "|en|lb/min"},  {13, "|en|lb/h"},   {14, "|en|ton/s"},
    {15, "|en|ton/min"}, {16, "|en|ton/h"},  {17, "|en|ton/d"},
};

// 36 entries; the largest code 35 is the largest value given for FlowUnit and the main value.
constexpr Entry kVolumeFlowUnits[] = {
    {0, U},                {1, "|en|dm³/s"},      {2, "|en|dm³/min"},    {3, "|en|dm³/h"},
    {4, "|en|m³/s"},       {5, "|en|m³/min"},     {6, "|en|m³/h"},       {7, "|en|m³/day"},
    {8, "|en|l/s"},        {9, "|en|l/min"},      {10, "|en|l/h"},       {11, "|en|hl/s"},
    {12, "|en|hl/min"},    {13, "|en|hl/h"},      {14, "|en|hl/day"},    {15, "|en|ft³/s"},
    {16, "|en|ft³/min"},   {17, "|en|ft³/h"},     {18, "|en|ft³/day"},   {19, "|en|ACFS"},
    {20, "|en|ACFM"},      {21, "|en|ACFH"},      {22, "|en|ACFD"},      {23, "|en|ozf/s"},
    {24, "|en|ozf/min"},   {25, "|en|USgal/s"},   {26, "|en|USgal/min"}, {27, "|en|USgal/h"},
    {28, "|en|USgal/day"}, {29, "|en|ImpGl/s"},   {30, "|en|ImpGl/min"}, {31, "|en|ImpGl/h"},
    {32, "|en|bbl/s"},     {33, "|en|bbl/min"},   {34, "|en|bbl/h"},     {35, "|en|bbl/d"},
};

constexpr Entry kNormFlowUnits[] = {
    {0, U}, {1, "|en|Nm³/s"}, {2, "|en|Nm³/min"}, {3, "|en|Nm³/h"}, {4, "|en|Nm³/d"},
};

constexpr Entry kStandardFlowUnits[] = {
    {0, U},          {1, "|en|Sm³/s"}, {2, "|en|Sm³/min"}, {3, "|en|Sm³/h"}, {4, "|en|Sm³/d"},
    {5, "|en|SCFS"}, {6, "|en|SCFM"},  {7, "|en|SCFH"},    {8, "|en|SCFD"},
};

// Differs from kVolumeUnits by Mgal at 11, which moves bbl to 12, the largest value of the
// totalizer unit heads.
constexpr Entry kTotalizerVolumeUnits[] = {
    {0, U},           {1, "|en|l"},    {2, "|en|hl"},   {3, "|en|cm³"},    {4, "|en|dm³"},
    {5, "|en|m³"},    {6, "|en|m³E³"}, {7, "|en|ft³"},  {8, "|en|ft³E³"},  {9, "|en|gal"},
    {10, "|en|Igal"}, {11, "|en|Mgal"}, {12, "|en|bbl"},
};

constexpr Entry kTotalizerNormUnits[] = {
    {0, U}, {1, "|en|Ndm³"}, {2, "|en|Nm³"},
};

constexpr Entry kTotalizerStandardUnits[] = {
    {0, U}, {1, "|en|Sdm³"}, {2, "|en|Sm³"}, {3, "|en|SCI"}, {4, "|en|SCF"},
};

constexpr Entry kDensityUnits[] = {
    {0, "|en|g/cm³"}, {1, "|en|kg/m³"}, {2, "|en|kg/dm³"}, {3, "|en|US lb/in³"}, {4, "|en|US lb/ft³"},
};

constexpr Entry kAreaUnits[] = {
    {0, "|en|mm²"}, {1, "|en|cm²"}, {2, "|en|dm²"}, {3, "|en|m²"}, {4, "|en|ft²"}, {5, "|en|in²"},
};

constexpr Entry kTemperatureUnits[] = {
    {0, "|en|°C"}, {1, "|en|°F"}, {2, "|en|K"}, {3, "|en|R"},
};

// ---------------------------------------------------------------- display enumerations

constexpr Entry kOffOn[] = {
    {0, "|en|Off|de|Aus|fr|Arrêt|it|Off"},
    {1, "|en|On|de|An|fr|Marche|it|On"},
};

constexpr std::string_view kFormat0 = "|en|x";
constexpr std::string_view kFormat1 = "|en|x.x";
constexpr std::string_view kFormat2 = "|en|x.xx";
constexpr std::string_view kFormat3 = "|en|x.xxx";
constexpr std::string_view kFormat4 = "|en|x.xxxx";
constexpr std::string_view kFormat5 = "|en|x.xxxxx";
constexpr std::string_view kFormatAuto = "|en|Auto|de|Auto|fr|Auto|it|Auto";

// Codes 0 to 5 show 0 to 5 decimals.
constexpr Entry kMainlineFormats[] = {
    {0, kFormat0}, {1, kFormat1}, {2, kFormat2}, {3, kFormat3}, {4, kFormat4}, {5, kFormat5},
};

// Auto takes code 0 and moves each fixed format up by one: code 1 is x, code 6 is x.xxxxx.
constexpr Entry kMainlineFormatsAutoFirst[] = {
    {0, kFormatAuto}, {1, kFormat0}, {2, kFormat1}, {3, kFormat2},
    {4, kFormat3},    {5, kFormat4}, {6, kFormat5},
};

// The fixed formats keep codes 0 to 5 as in kMainlineFormats, with Auto appended as 6.
constexpr Entry kMainlineFormatsAutoLast[] = {
    {0, kFormat0}, {1, kFormat1}, {2, kFormat2}, {3, kFormat3},
    {4, kFormat4}, {5, kFormat5}, {6, kFormatAuto},
};

}  // namespace

constinit const UnitTable PressureUnitTable = {kPressureUnits, true};
constinit const UnitTable HeightUnitTable = {kHeightUnits, true};
constinit const UnitTable VolumeUnitTable = {kVolumeUnits, true};
constinit const UnitTable MassUnitTable = {kMassUnits, true};
constinit const UnitTable MassFlowUnitTable = {kMassFlowUnits, true};
constinit const UnitTable VolumeFlowUnitTable = {kVolumeFlowUnits, true};
constinit const UnitTable NormFlowUnitTable = {kNormFlowUnits, true};
constinit const UnitTable StandardFlowUnitTable = {kStandardFlowUnits, true};
constinit const UnitTable TotalizerVolumeUnitTable = {kTotalizerVolumeUnits, true};
constinit const UnitTable TotalizerNormUnitTable = {kTotalizerNormUnits, true};
constinit const UnitTable TotalizerStandardUnitTable = {kTotalizerStandardUnits, true};
// This table and those below start with a real unit at code 0, so their flag is false and code 0
// is shown like any other code.
constinit const UnitTable PercentUnitTable = {kPercentUnits, false};
constinit const UnitTable EasyOutputUnitTable = {kEasyOutputUnits, false};
constinit const UnitTable DensityUnitTable = {kDensityUnits, false};
constinit const UnitTable AreaUnitTable = {kAreaUnits, false};
constinit const UnitTable TemperatureUnitTable = {kTemperatureUnits, false};

// Spans over the arrays above, which have static storage, so the spans stay valid for the whole
// program.
constinit const std::span<const model::Entry> OffOnTable = kOffOn;
constinit const std::span<const model::Entry> MainlineFormatTable = kMainlineFormats;
constinit const std::span<const model::Entry> MainlineFormatTableAutoFirst = kMainlineFormatsAutoFirst;
constinit const std::span<const model::Entry> MainlineFormatTableAutoLast = kMainlineFormatsAutoLast;

// ---------------------------------------------------------------- the two uses

void UnitTableEnumeration(Var& Obj, const UnitTable& table) {
    // The head's largest value is taken from the table itself.
    UnitTableEnumeration(Obj, table, table.largestCode());
}

void UnitTableEnumeration(Var& Obj, const UnitTable& table, std::int32_t maxEnum) {
    // Size 1 and the given largest value, with the table's entries as the enumeration.
    model::TypeEnum(Obj, 1, maxEnum, table.entries);
}

// Adds entries only; the enumeration head is set before this call.
void AddUnitTableEntries(Var& Obj, const UnitTable& table) { model::AddEntries(Obj, table.entries); }

void UnitTableConstantUnit(const Kernel& k, Var& Obj, std::string_view selector, const UnitTable& table,
                           std::string_view customerText) {
    // Read once, so the range test and the lookup see the same code.
    const std::int64_t code = model::Select(k, selector);
    // A code outside the table leaves whatever unit the caller set before; the rules in
    // unit_rules.cpp set "" first.
    if (code < 0 || code > table.largestCode()) return;  // no unit of the table: the unit stays ""
    // For a table with a customer unit, code 0 takes its unit from the customerText variable, e.g.
    // VolumeFlowUnit 0 from FlowUnitText; PercentUnitTable code 0 skips this and yields %.
    if (code == 0 && table.userUnit) {
        // The four-argument form on a table with a customer unit reaches this report when its
        // selector is 0; the message names the selector.
        if (customerText.empty())
            plat::raise(plat::hr::E_INVALIDARG, "rules.UnitTableConstantUnit",
                        "the selector " + std::string(selector) + " has no customer unit text");
        model::ConstantUnitFrom(k, Obj, customerText);
        return;
    }
    // The code indexes the entries directly, relying on codes running 0, 1, 2 in order;
    // VolumeFlowUnit 6 gives m³/h.
    model::ConstantUnit(Obj, table.entries[static_cast<std::size_t>(code)].description);
}

void UnitTableConstantUnit(const Kernel& k, Var& Obj, std::string_view selector, const UnitTable& table) {
    // Passes no customer text; MainValueUnitRule uses this form only with PercentUnitTable and
    // EasyOutputUnitTable, whose code 0 is an ordinary unit.
    UnitTableConstantUnit(k, Obj, selector, table, {});
}

}  // namespace rules
