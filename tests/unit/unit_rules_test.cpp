// The unit tables in both uses, the mode and measurand conditions, the display
// format and unit rules of the main value, the lists and labels of the local unit
// selectors and the customer-unit pattern: outcome and ordered reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/unit_rules.h"
#include "rules/unit_tables.h"
#include "support/fixture_host.h"

namespace {

using plat::Variant;
using rules::Outcome;
using rules::UnitTable;
using Names = std::vector<std::string>;
using Entries = std::vector<std::pair<std::int32_t, std::string>>;

// A value to set: an integer (Integer within 16 bits, else Long) or any Variant.
struct Value {
    // Name of the host variable the case sets; UnitsHost passes it to set() after the defaults, so
    // it overrides them.
    std::string name;
    // The value to store. It is already wrapped, so cases can give strings, nulls, doubles and
    // Longs as well as plain numbers.
    Variant value;
    // Picks the narrowest Variant for a plain number. Values from -32768 to 32767 become Integer
    // and anything outside becomes Long. For example, 17 and -1 become Integer and 65537 becomes
    // Long. A case that needs a Long for a small number, such as Variant::long_(17), uses the
    // other constructor.
    Value(std::string n, long long v)
        : name(std::move(n)),
          value(v >= -32768 && v <= 32767 ? Variant::integer(static_cast<std::int16_t>(v))
                                          : Variant::long_(static_cast<std::int32_t>(v))) {}
    // Takes a ready Variant unchanged. This is how cases give strings, Variant() for unset,
    // Variant::null(), doubles, or a forced Long.
    Value(std::string n, Variant v) : name(std::move(n)), value(std::move(v)) {}
};
using Values = std::vector<Value>;

// Every variable the rules of this area can read. Each starts out at a value that
// no test of the rules compares (so an unintended read shows in the reads and
// cannot make a case pass by accident), then each case sets its own.
const char* const kInputs[] = {
    "OperatingMode",    "ConfigurationType", "LevelType",        "LevelAdjustMode", "MeasurandLinear",
    "MeasurandLinearized", "MeasurandCombined", "FlowType",       "DisplayMainlineContent", "DisplayMainlineFormat",
    "PercentUnit",      "HeightUnit",        "MassUnit",         "VolumeUnit",      "Pressure1Unit",
    "OutUnitEasy",      "MassFlowUnit",      "VolumeFlowUnit",   "NormFlowUnit",    "StandardFlowUnit",
};
// Customer text variables start as "cust:" followed by their own name. A rule that reads a text
// the case did not set then writes a string that no expected value contains.
const char* const kTexts[] = {"HeightUnitText", "MassUnitText", "VolumeUnitText", "Pressure1UnitText", "FlowUnitText"};

// Fixture host whose whole area is preset before each case, so every read and call the rule makes
// lands in the host's trace and can be compared in order.
class UnitsHost : public fx::FixtureHost {
public:
    // Setup order matters. Defaults first, then case values so they override, then the target
    // lookup, then a trace clear so only the rule's own calls remain.
    explicit UnitsHost(const Values& values = {}) {
        // 99 lies past the end of every table in kShapes (the largest, VolumeFlow, has 36 entries,
        // codes 0 to 35). A lookup on an untouched selector therefore sets no unit.
        for (const char* name : kInputs) set(name, 99);
        for (const char* name : kTexts) set(name, Variant::string(std::string("cust:") + name));
        // Case values are applied in list order after the defaults, so each named variable ends
        // with the case's value.
        for (const auto& v : values) set(v.name, v.value);
        // The target is resolved before clearTrace, so its own lookup never appears in calls() or
        // reads().
        target = var("Target");
        // Drops the setup writes from the trace. Without this, every expected call and read list
        // would start with the preset sets.
        clearTrace();
    }
    // Direct access to the fixture's stored state of Target, for checking label, handling, help,
    // class flags and unit after a rule runs.
    fx::Variable& targetState() { return state("Target"); }
    // The type object currently attached to Target. After a rule replaces the type, this reflects
    // the new one.
    fx::TypeInfo& targetType() { return state("Target").typeState(); }
    // The arguments of every call of `member` on the target variable, in order.
    Names targetCalls(std::string_view member) const {
        // Trace lines have the form Target.member(args). The prefix includes the opening
        // parenthesis so that, for example, put_Label does not match a longer member name.
        const std::string prefix = "Target." + std::string(member) + "(";
        // Collects the bare argument text in call order, so repeated writes such as a clear
        // followed by a value are both kept.
        Names out;
        // rfind with position 0 is a starts-with test. substr then drops the prefix and the
        // closing parenthesis. For example, Target.put_ConstantUnit("Fuss") yields "Fuss" with its
        // quotes.
        for (const auto& c : calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
        // An empty result means the member was never called on the target.
        return out;
    }
    // Turns the installed enum entries into (key, description) pairs in installed order. A missing
    // description shows as "<unset>", so it never compares equal to an empty one.
    Entries entries() {
        // Built fresh on each call, so it reflects whatever a rule installed last.
        Entries out;
        for (const auto& [value, entry] : targetType().enumEntries)
            out.emplace_back(value, fx::as<fx::EnumEntry>(entry).description.value_or("<unset>"));
        return out;
    }

    // Handle to the variable named Target, on which every rule under test acts.
    model::Var target;
};

// String arguments appear in the trace inside double quotes, so expected writes are wrapped the
// same way. For example, inQuotes("") gives a pair of quotes.
std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Expected entry list of a table, using each entry's own value and description. It is compared
// with UnitsHost::entries() after a list rule runs.
Entries entriesOf(const UnitTable& table) {
    Entries out;
    for (const auto& e : table.entries) out.emplace_back(e.value, std::string(e.description));
    return out;
}
// One entry with code 0 and an empty description. Some selectors list this when no table applies,
// which differs from the empty list {} that other cases expect.
const Entries kEmptyEntry = {{0, ""}};

// Joins expected read sequences in the given order, so long read lists can be built from the
// shared pieces defined below.
Names cat(std::initializer_list<Names> parts) {
    Names out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ================================================================ the unit tables

struct TableShape {
    // Display name of the table, also used as the generated test name.
    const char* name;
    // Points at the table under test. It must outlive the test, which the rules:: globals do.
    const UnitTable* table;
    // Expected entry count, which is also one more than the expected maximum enum value.
    std::size_t size;
    // Whether code 0 of the table is the user unit with the shared multi-language text.
    bool userUnit;
    // Expected description of the last entry, a quick check that the whole table is present.
    std::string lastText;
};
// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const TableShape& c, std::ostream* os) { *os << c.name; }

// The sizes, user-unit flags and last symbols as the device defines them.
const TableShape kShapes[] = {
    {"Pressure", &rules::PressureUnitTable, 21, true, "|en|kgf/cm²"},
    {"Height", &rules::HeightUnitTable, 7, true, "|en|inch"},
    {"Volume", &rules::VolumeUnitTable, 12, true, "|en|bbl"},
    {"Mass", &rules::MassUnitTable, 7, true, "|en|ton"},
    {"MassFlow", &rules::MassFlowUnitTable, 18, true, "|en|ton/d"},
    {"VolumeFlow", &rules::VolumeFlowUnitTable, 36, true, "|en|bbl/d"},
    {"NormFlow", &rules::NormFlowUnitTable, 5, true, "|en|Nm³/d"},
    {"StandardFlow", &rules::StandardFlowUnitTable, 9, true, "|en|SCFD"},
    {"TotalizerVolume", &rules::TotalizerVolumeUnitTable, 13, true, "|en|bbl"},
    {"TotalizerNorm", &rules::TotalizerNormUnitTable, 3, true, "|en|Nm³"},
    {"TotalizerStandard", &rules::TotalizerStandardUnitTable, 5, true, "|en|SCF"},
    {"Percent", &rules::PercentUnitTable, 1, false, "|en|%"},
    {"EasyOutput", &rules::EasyOutputUnitTable, 24, false, "|en|bbl"},
    {"Density", &rules::DensityUnitTable, 5, false, "|en|US lb/ft³"},
    {"Area", &rules::AreaUnitTable, 6, false, "|en|in²"},
    {"Temperature", &rules::TemperatureUnitTable, 4, false, "|en|R"},
};

// Parameterised over kShapes, so each of the sixteen tables runs the same installation checks.
class UnitTableEnumerationTest : public ::testing::TestWithParam<TableShape> {};

// Checks the table data, then installs it on a fresh target and compares the resulting enum type
// and the order of host calls.
TEST_P(UnitTableEnumerationTest, InstallsEveryEntryInCodeOrderAfterTheHead) {
    const TableShape& s = GetParam();
    // ASSERT rather than EXPECT, because the loop below indexes both lists up to s.size and would
    // run out of range on a mismatch.
    ASSERT_EQ(s.table->entries.size(), s.size);
    EXPECT_EQ(s.table->userUnit, s.userUnit);
    EXPECT_EQ(s.table->entries.back().description, s.lastText);

    UnitsHost h;
    // The two-argument form is used here, so the head's maximum comes from the table size.
    rules::UnitTableEnumeration(h.target, *s.table);

    auto& type = h.targetType();
    // An installed table becomes an enumerated type of size 1, with its maximum value equal to the
    // last code. For example, the 7-entry Height table gives a maximum of 6.
    EXPECT_EQ(type.typeCode, host::TypeCode::ENUMERATED);
    EXPECT_EQ(type.size, 1);
    EXPECT_EQ(type.maxEnumValue, static_cast<std::int32_t>(s.size) - 1);
    ASSERT_EQ(type.enumEntries.size(), s.size);
    // Keys and entry values both equal the position, so code i always names table entry i.
    for (std::size_t i = 0; i < s.size; ++i) {
        const auto& [key, entry] = type.enumEntries[i];
        const auto& e = fx::as<fx::EnumEntry>(entry);
        EXPECT_EQ(key, static_cast<std::int32_t>(i));
        EXPECT_EQ(e.value, static_cast<std::int32_t>(i));
        // Entries carry no help text, only the description from the table.
        EXPECT_EQ(e.help, "");
        EXPECT_EQ(e.description, s.table->entries[i].description);
    }
    // Code 0 is the user unit exactly in the tables that have one.
    EXPECT_EQ(fx::as<fx::EnumEntry>(type.enumEntries[0].second).description == rules::kUserUnitText, s.userUnit);
    // The head comes before the first entry, and every entry is a new object.
    const auto calls = h.calls();
    // std::find returns end() when the call is missing. If both this call and the first entry were
    // missing, EXPECT_LT would compare end() with end() and fail.
    const auto maxAt = std::find(calls.begin(), calls.end(), "Type(Target).put_MaxEnumValue(" +
                                                                 std::to_string(s.size - 1) + ")");
    // The fixture numbers new objects from 1, so DDEnumEntry#1 is the first entry created after
    // the trace was cleared.
    const auto firstEntry = std::find(calls.begin(), calls.end(), "new DDEnumEntry#1");
    EXPECT_LT(maxAt, firstEntry);
    // One new entry object per table entry, matched by prefix, so the count is 7 for Height and 36
    // for VolumeFlow.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("new DDEnumEntry", 0) == 0; }),
              static_cast<long>(s.size));
    // Installing a table depends only on the table, not on any device variable.
    EXPECT_TRUE(h.reads().empty());
}

// The name lambda turns each param.name into the test name, for example
// UnitTableEnumerationTest/Pressure.
INSTANTIATE_TEST_SUITE_P(SixteenTables, UnitTableEnumerationTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// The optional third argument sets the head's maximum independently of the table. 35 is the
// highest code of the 36-entry VolumeFlow table, while the 9 StandardFlow entries are installed
// unchanged.
TEST(UnitTableEnumeration, TakesALargerHeadWhereTheSelectorOffersSeveralTables) {
    UnitsHost h;
    rules::UnitTableEnumeration(h.target, rules::StandardFlowUnitTable, 35);
    // The maximum stays 35 even though only codes 0 to 8 exist.
    EXPECT_EQ(h.targetType().maxEnumValue, 35);
    EXPECT_EQ(h.entries(), entriesOf(rules::StandardFlowUnitTable));
}

// Multibyte characters are written as hex escapes, so the comparison holds whatever encoding the
// source file is saved in.
TEST(UnitTables, KeepSuperscriptsDegreeSignsAndBlanksByteForByte) {
    EXPECT_EQ(rules::VolumeUnitTable.entries[5].description, "|en|m\xC2\xB3");
    // The literal is split because E is a hex digit: written unsplit, the escape would absorb it
    // into one larger hex escape.
    EXPECT_EQ(rules::VolumeUnitTable.entries[6].description, "|en|m\xC2\xB3" "E\xC2\xB3");
    EXPECT_EQ(rules::AreaUnitTable.entries[0].description, "|en|mm\xC2\xB2");
    EXPECT_EQ(rules::PressureUnitTable.entries[15].description, "|en|g/cm\xC2\xB2");
    // Split for the same reason: C is a hex digit and would otherwise extend the escape before it.
    EXPECT_EQ(rules::TemperatureUnitTable.entries[0].description, "|en|\xC2\xB0" "C");
    EXPECT_EQ(rules::DensityUnitTable.entries[3].description, "|en|US lb/in\xC2\xB3");
    // The user-unit text holds several language sections, each introduced by its |xx| tag. It is
    // compared whole, byte for byte.
    EXPECT_EQ(rules::kUserUnitText, "|en|User unit|de|Benutzereinheit|fr|Unit\xC3\xA9 utilisateur|it|Limiti Utente");
    // The easy output table mixes the units of all level quantities, in its own order.
    EXPECT_EQ(rules::EasyOutputUnitTable.entries[0].description, "|en|cm");
    // Entry 20 of the easy output table is the percent symbol. The LevelEasyHeight case relies on
    // this when it sets OutUnitEasy to 20.
    EXPECT_EQ(rules::EasyOutputUnitTable.entries[20].description, "|en|%");
    EXPECT_EQ(rules::TotalizerVolumeUnitTable.entries[11].description, "|en|Mgal");
}

// ---------------------------------------------------------------- constant-unit use

struct LookupCase {
    // Case name, shown by PrintTo and used as the test name.
    const char* name;
    // The table whose entry the selector's code picks.
    const UnitTable* table;
    // Name of the variable holding the unit code. It is looked up through the host at run time.
    const char* selector;
    const char* text;  // the paired customer text variable, or "" for none
    // Values set on top of the defaults. Code 0 cases also set the text, because the default would
    // otherwise be the "cust:" string.
    Values values;
    Names writes;  // the constant unit writes, as the host receives them
    // Expected reads in order. The text variable appears only when the code is 0 in a table that
    // has a user unit.
    Names reads;
};
// Gives gtest a readable name for the case.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

// Codes 0 to size-1 set one unit. Code 0 in a user-unit table uses the paired text, converted to a
// string, with empty or unset text giving an empty unit. Negative, too large, fractional or null
// codes write nothing at all. In the three tables without a user unit, code 0 is an ordinary
// symbol.
const LookupCase kLookups[] = {
    {"UserUnitIsTheCustomerText", &rules::HeightUnitTable, "HeightUnit", "HeightUnitText",
     {{"HeightUnit", 0}, {"HeightUnitText", Variant::string("mm WS")}}, {inQuotes("mm WS")}, {"HeightUnit", "HeightUnitText"}},
    {"EmptyCustomerTextGivesAnEmptyUnit", &rules::VolumeUnitTable, "VolumeUnit", "VolumeUnitText",
     {{"VolumeUnit", 0}, {"VolumeUnitText", Variant::string("")}}, {inQuotes("")}, {"VolumeUnit", "VolumeUnitText"}},
    {"UnsetCustomerTextGivesAnEmptyUnit", &rules::MassUnitTable, "MassUnit", "MassUnitText",
     {{"MassUnit", 0}, {"MassUnitText", Variant()}}, {inQuotes("")}, {"MassUnit", "MassUnitText"}},
    {"CustomerTextIsConvertedToText", &rules::PressureUnitTable, "Pressure1Unit", "Pressure1UnitText",
     {{"Pressure1Unit", 0}, {"Pressure1UnitText", 42}}, {inQuotes("42")}, {"Pressure1Unit", "Pressure1UnitText"}},
    {"FirstSymbol", &rules::HeightUnitTable, "HeightUnit", "HeightUnitText", {{"HeightUnit", 1}}, {inQuotes("|en|mm")},
     {"HeightUnit"}},
    {"LastSymbol", &rules::HeightUnitTable, "HeightUnit", "HeightUnitText", {{"HeightUnit", 6}}, {inQuotes("|en|inch")},
     {"HeightUnit"}},
    {"VolumeSymbolWithSuperscript", &rules::VolumeUnitTable, "VolumeUnit", "VolumeUnitText", {{"VolumeUnit", 5}},
     {inQuotes("|en|m³")}, {"VolumeUnit"}},
    {"CodeLongAsLongAsAnInteger", &rules::MassFlowUnitTable, "MassFlowUnit", "FlowUnitText",
     {{"MassFlowUnit", Variant::long_(17)}}, {inQuotes("|en|ton/d")}, {"MassFlowUnit"}},
    {"OnePastTheEndSetsNothing", &rules::HeightUnitTable, "HeightUnit", "HeightUnitText", {{"HeightUnit", 7}}, {},
     {"HeightUnit"}},
    {"VolumeTwelveSetsNothing", &rules::VolumeUnitTable, "VolumeUnit", "VolumeUnitText", {{"VolumeUnit", 12}}, {},
     {"VolumeUnit"}},
    {"NegativeCodeSetsNothing", &rules::HeightUnitTable, "HeightUnit", "HeightUnitText", {{"HeightUnit", -1}}, {},
     {"HeightUnit"}},
    {"LargeCodeSetsNothing", &rules::PressureUnitTable, "Pressure1Unit", "Pressure1UnitText",
     {{"Pressure1Unit", 65537}}, {}, {"Pressure1Unit"}},
    {"FractionalCodeSetsNothing", &rules::HeightUnitTable, "HeightUnit", "HeightUnitText",
     {{"HeightUnit", Variant::dbl(2.5)}}, {}, {"HeightUnit"}},
    {"NullCodeSetsNothing", &rules::HeightUnitTable, "HeightUnit", "HeightUnitText", {{"HeightUnit", Variant::null()}},
     {}, {"HeightUnit"}},
    {"PercentCodeZeroIsASymbol", &rules::PercentUnitTable, "PercentUnit", "", {{"PercentUnit", 0}}, {inQuotes("|en|%")},
     {"PercentUnit"}},
    {"PercentOtherCodeSetsNothing", &rules::PercentUnitTable, "PercentUnit", "", {{"PercentUnit", 1}}, {},
     {"PercentUnit"}},
    {"EasyOutputCodeZeroIsASymbol", &rules::EasyOutputUnitTable, "OutUnitEasy", "", {{"OutUnitEasy", 0}},
     {inQuotes("|en|cm")}, {"OutUnitEasy"}},
    {"TemperatureCodeZeroIsASymbol", &rules::TemperatureUnitTable, "TemperatureUnit", "", {{"TemperatureUnit", 0}},
     {inQuotes("|en|°C")}, {"TemperatureUnit"}},
};

// Parameterised over kLookups.
class UnitTableConstantUnitTest : public ::testing::TestWithParam<LookupCase> {};

// Runs one constant-unit lookup and compares both the writes and the read order.
TEST_P(UnitTableConstantUnitTest, SetsTheUnitOfTheCodeOnceOrNothing) {
    const LookupCase& c = GetParam();
    UnitsHost h(c.values);
    // *c.text is false only for an empty string, which selects the overload without a text
    // variable. This overload is used for the tables whose code 0 is a symbol.
    if (*c.text)
        rules::UnitTableConstantUnit(h.kernel(), h.target, c.selector, *c.table, c.text);
    else
        rules::UnitTableConstantUnit(h.kernel(), h.target, c.selector, *c.table);
    // At most one write is expected. An empty vector means the rule left the unit alone.
    EXPECT_EQ(h.targetCalls("put_ConstantUnit"), c.writes);
    // Proves the text is read only when code 0 needs it. For example, code 1 reads just
    // HeightUnit.
    EXPECT_EQ(h.reads(), c.reads);
}

// Generated names are the case names, such as Codes/NullCodeSetsNothing.
INSTANTIATE_TEST_SUITE_P(Codes, UnitTableConstantUnitTest, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.name); });

// Shows the exact host traffic. Each variable is found through a new item reference initialised
// with its name and 0. The text variable is read through its item view before its value, and the
// single write comes last.
TEST(UnitTableConstantUnit, ReadsTheCustomerTextThroughItsItemView) {
    // Code 0 with a customer text, so both lookups occur.
    UnitsHost h({{"HeightUnit", 0}, {"HeightUnitText", Variant::string("Fuss")}});
    rules::UnitTableConstantUnit(h.kernel(), h.target, "HeightUnit", rules::HeightUnitTable, "HeightUnitText");
    const Names expected = {"new DDItemRef#1",
                            "DDItemRef#1.Init(\"HeightUnit\", 0)",
                            "Kernel.LookupVariable(DDItemRef#1)",
                            "HeightUnit.get_Value()",
                            "new DDItemRef#2",
                            "DDItemRef#2.Init(\"HeightUnitText\", 0)",
                            "Kernel.LookupVariable(DDItemRef#2)",
                            "HeightUnitText.get_AsItem()",
                            "Item(HeightUnitText).get_AsVariable()",
                            "HeightUnitText.get_Value()",
                            "Target.put_ConstantUnit(\"Fuss\")"};
    // Full equality, so any extra host call, or the same calls in another order, fails the check.
    EXPECT_EQ(h.calls(), expected);
}

// forget removes HeightUnit from the host, so the lookup fails and the call throws plat::Error
// before any unit is written.
TEST(UnitTableConstantUnit, ASelectorTheHostDoesNotKnowEndsTheRequest) {
    UnitsHost h;
    h.forget("HeightUnit");
    EXPECT_THROW(rules::UnitTableConstantUnit(h.kernel(), h.target, "HeightUnit", rules::HeightUnitTable,
                                              "HeightUnitText"),
                 plat::Error);
    // Nothing was written before the failure.
    EXPECT_TRUE(h.targetCalls("put_ConstantUnit").empty());
}

// In a user-unit table, code 0 with no text variable name throws rather than writing the user-unit
// text as a symbol.
TEST(UnitTableConstantUnit, AUserUnitWithoutItsTextVariableIsAnErrorNotASymbol) {
    // Only the code is set. No text name is passed to the rule.
    UnitsHost h({{"HeightUnit", 0}});
    EXPECT_THROW(rules::UnitTableConstantUnit(h.kernel(), h.target, "HeightUnit", rules::HeightUnitTable),
                 plat::Error);
    EXPECT_TRUE(h.targetCalls("put_ConstantUnit").empty());
    // The same call is fine for every other code.
    h.set("HeightUnit", 4);
    rules::UnitTableConstantUnit(h.kernel(), h.target, "HeightUnit", rules::HeightUnitTable);
    // Height entry 4 is the metre symbol, so exactly one write follows the earlier failure.
    EXPECT_EQ(h.targetCalls("put_ConstantUnit"), Names{inQuotes("|en|m")});
}

// ================================================================ conditions

using Condition = bool (*)(const model::Kernel&);

// Case name for PrintTo and the test name.
struct ConditionCase {
    // The condition function under test. It reads from the kernel only.
    const char* name;
    // Values set on top of the defaults. Unset inputs stay at 99, which matches no comparison.
    Condition condition;
    Values values;
    // The boolean the condition must return.
    bool expected;
    // Expected reads, in order, including repeats.
    Names reads;
};
// Prints a condition case by its name.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

// OperatingMode 2 is the flow mode and 1 the level mode. LevelStandard also needs
// ConfigurationType 0 and skips that read when the mode is not 1. Volume holds for linear 1,
// linearized 0, or combined 0 or 3; mass holds for linear 2, linearized 1, or combined 1 or 4. A
// combined level reads MeasurandCombined twice, once per compared code. Other level types hold
// after a single read.
const ConditionCase kConditions[] = {
    {"FlowModeHolds", rules::FlowModeCondition, {{"OperatingMode", 2}}, true, {"OperatingMode"}},
    {"FlowModeFailsInLevel", rules::FlowModeCondition, {{"OperatingMode", 1}}, false, {"OperatingMode"}},
    {"FlowModeFailsUnset", rules::FlowModeCondition, {{"OperatingMode", Variant()}}, false, {"OperatingMode"}},
    {"LevelModeHolds", rules::LevelModeCondition, {{"OperatingMode", 1}}, true, {"OperatingMode"}},
    {"LevelModeFailsInFlow", rules::LevelModeCondition, {{"OperatingMode", 2}}, false, {"OperatingMode"}},
    {"LevelStandardHolds", rules::LevelStandardCondition, {{"OperatingMode", 1}, {"ConfigurationType", 0}}, true,
     {"OperatingMode", "ConfigurationType"}},
    {"LevelStandardFailsInEasy", rules::LevelStandardCondition, {{"OperatingMode", 1}, {"ConfigurationType", 2}}, false,
     {"OperatingMode", "ConfigurationType"}},
    {"LevelStandardFailsInPressureWithoutReadingConfiguration", rules::LevelStandardCondition,
     {{"OperatingMode", 0}, {"ConfigurationType", 0}}, false, {"OperatingMode"}},
    {"VolumeLinear", rules::VolumeMeasurandCondition, {{"LevelType", 0}, {"MeasurandLinear", 1}}, true,
     {"LevelType", "MeasurandLinear"}},
    {"VolumeLinearHeight", rules::VolumeMeasurandCondition, {{"LevelType", 0}, {"MeasurandLinear", 0}}, false,
     {"LevelType", "MeasurandLinear"}},
    {"VolumeLinearized", rules::VolumeMeasurandCondition, {{"LevelType", 1}, {"MeasurandLinearized", 0}}, true,
     {"LevelType", "MeasurandLinearized"}},
    {"VolumeLinearizedPercent", rules::VolumeMeasurandCondition, {{"LevelType", 1}, {"MeasurandLinearized", 2}},
     false, {"LevelType", "MeasurandLinearized"}},
    {"VolumeCombinedFirst", rules::VolumeMeasurandCondition, {{"LevelType", 2}, {"MeasurandCombined", 0}}, true,
     {"LevelType", "MeasurandCombined", "MeasurandCombined"}},
    {"VolumeCombinedSecond", rules::VolumeMeasurandCondition, {{"LevelType", 2}, {"MeasurandCombined", 3}}, true,
     {"LevelType", "MeasurandCombined", "MeasurandCombined"}},
    {"VolumeCombinedMass", rules::VolumeMeasurandCondition, {{"LevelType", 2}, {"MeasurandCombined", 4}}, false,
     {"LevelType", "MeasurandCombined", "MeasurandCombined"}},
    {"VolumeOtherLevelTypeHolds", rules::VolumeMeasurandCondition, {{"LevelType", 3}}, true, {"LevelType"}},
    {"MassLinear", rules::MassMeasurandCondition, {{"LevelType", 0}, {"MeasurandLinear", 2}}, true,
     {"LevelType", "MeasurandLinear"}},
    {"MassLinearVolume", rules::MassMeasurandCondition, {{"LevelType", 0}, {"MeasurandLinear", 1}}, false,
     {"LevelType", "MeasurandLinear"}},
    {"MassLinearized", rules::MassMeasurandCondition, {{"LevelType", 1}, {"MeasurandLinearized", 1}}, true,
     {"LevelType", "MeasurandLinearized"}},
    {"MassCombinedFirst", rules::MassMeasurandCondition, {{"LevelType", 2}, {"MeasurandCombined", 1}}, true,
     {"LevelType", "MeasurandCombined", "MeasurandCombined"}},
    {"MassCombinedSecond", rules::MassMeasurandCondition, {{"LevelType", 2}, {"MeasurandCombined", 4}}, true,
     {"LevelType", "MeasurandCombined", "MeasurandCombined"}},
    {"MassCombinedPercent", rules::MassMeasurandCondition, {{"LevelType", 2}, {"MeasurandCombined", 5}}, false,
     {"LevelType", "MeasurandCombined", "MeasurandCombined"}},
    {"MassOtherLevelTypeHolds", rules::MassMeasurandCondition, {{"LevelType", -1}}, true, {"LevelType"}},
};

// Parameterised over kConditions.
class ConditionTest : public ::testing::TestWithParam<ConditionCase> {};

// Checks both the result and the exact read order.
TEST_P(ConditionTest, OutcomeAndReads) {
    const ConditionCase& c = GetParam();
    UnitsHost h(c.values);
    // The kernel is passed by const reference, so the condition can only read.
    EXPECT_EQ(c.condition(h.kernel()), c.expected);
    // Repeats count: combined cases expect MeasurandCombined twice.
    EXPECT_EQ(h.reads(), c.reads);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionTest, ::testing::ValuesIn(kConditions),
                         [](const auto& info) { return std::string(info.param.name); });

// Level types outside 0 to 2 give no outcome at all. Inside them, a failed match gives false
// rather than no outcome.
TEST(MeasurandOutcome, HasNoOutcomeOnlyForALevelTypeOutsideItsCases) {
    // 3 and 7 lie above the handled types and -2 below them.
    for (long long levelType : {3LL, 7LL, -2LL}) {
        // A new host per level type keeps the reads of each round separate.
        UnitsHost h({{"LevelType", levelType}});
        EXPECT_EQ(rules::VolumeMeasurandOutcome(h.kernel()), std::nullopt);
        EXPECT_EQ(rules::MassMeasurandOutcome(h.kernel()), std::nullopt);
        // Two reads because each of the two calls reads LevelType once, and nothing else is read.
        EXPECT_EQ(h.reads(), (Names{"LevelType", "LevelType"}));
    }
    // Linearized measurand 2 matches neither volume (0) nor mass (1), so both give an outcome of
    // false.
    UnitsHost h({{"LevelType", 1}, {"MeasurandLinearized", 2}});
    EXPECT_EQ(rules::VolumeMeasurandOutcome(h.kernel()), Outcome(false));
    EXPECT_EQ(rules::MassMeasurandOutcome(h.kernel()), Outcome(false));
}

// ---------------------------------------------------------------- validity outcomes

Outcome noOutcome(const model::Kernel& k) {
    (void)rules::FlowModeCondition(k);
    // Reads OperatingMode and then reports no outcome. This lets the next test check that reads
    // still happen while only the initial validity write remains.
    return std::nullopt;
}
// Converts the boolean condition into an outcome that always has a value.
Outcome flowMode(const model::Kernel& k) { return rules::FlowModeCondition(k); }

// A validity rule first writes true, then writes the expression's outcome if it has one. The trace
// shows true as -1 and false as 0.
TEST(ValidityOutcome, WritesTrueFirstThenTheOutcomeWhereThereIsOne) {
    struct Case {
        rules::Expression expression;
        long long mode;
        Names writes;
    };
    // Mode 2 satisfies flowMode, giving -1 twice. Mode 1 fails it, giving -1 then 0. noOutcome
    // leaves only the first -1.
    const Case cases[] = {
        {flowMode, 2, {"-1", "-1"}},
        {flowMode, 1, {"-1", "0"}},
        {noOutcome, 2, {"-1"}},
    };
    for (const auto& c : cases) {
        // A fresh host per case keeps calls().front() meaningful.
        UnitsHost h({{"OperatingMode", c.mode}});
        rules::ValidityOutcome(h.kernel(), h.target, c.expression);
        // Compares every validity write in order.
        EXPECT_EQ(h.targetCalls("put_Validity"), c.writes);
        // The validity true is written before the expression reads anything.
        const auto& calls = h.calls();
        // The first traced call is the write of true, before the expression's OperatingMode read.
        EXPECT_EQ(calls.front(), "Target.put_Validity(-1)");
        // Both expressions read OperatingMode exactly once.
        EXPECT_EQ(h.reads(), Names{"OperatingMode"});
    }
}

// ================================================================ measured values

TEST(MainlineDisplayFormat, FollowsTheMainLineDecimalsWithThreeForAnyOtherValue) {
    // Decimals 0 to 5 map to the matching ".Nf" format. Any other value, including 6, -1, a
    // fractional double or null, falls back to ".3f".
    const std::pair<Variant, std::string> cases[] = {
        {Variant::integer(0), ".0f"}, {Variant::integer(1), ".1f"}, {Variant::integer(2), ".2f"},
        {Variant::integer(3), ".3f"}, {Variant::integer(4), ".4f"}, {Variant::integer(5), ".5f"},
        {Variant::integer(6), ".3f"}, {Variant::integer(-1), ".3f"}, {Variant::dbl(4.5), ".3f"},
        {Variant::null(), ".3f"},
    };
    for (const auto& [value, format] : cases) {
        // A fresh host per value. Only DisplayMainlineFormat is set.
        UnitsHost h({{"DisplayMainlineFormat", value}});
        rules::MainlineDisplayFormat(h.kernel(), h.target);
        // fx::render adds the input value to a failure message, since the loop has no case names.
        EXPECT_EQ(h.targetType().displayFormat, format) << fx::render(value);
        // The rule sets only the display format. The edit format stays unset.
        EXPECT_FALSE(h.targetType().editFormat.has_value());
        // One read per call, whatever the value.
        EXPECT_EQ(h.reads(), Names{"DisplayMainlineFormat"});
    }
}

// The reads of the four level-standard tests of the main value's unit.
const Names kPercentTest = {"LevelType", "MeasurandLinear",   "LevelType", "MeasurandLinearized",
                            "LevelType", "MeasurandCombined", "LevelType", "MeasurandCombined"};
// In every case below, the height test reads only these two.
const Names kHeightTest = {"LevelType", "MeasurandLinear"};
// The mass and volume tests read the same eight variables as the percent test. Each reads
// LevelType before each measurand, whatever LevelType is. For example, LevelMassLinearized reads
// MeasurandLinear although LevelType is 1.
const Names kMassTest = kPercentTest;
const Names kVolumeTest = kPercentTest;
// Read prefix of every level-standard case: the content selector, then OperatingMode three times,
// then ConfigurationType. UnknownOperatingMode stops after the third OperatingMode read, and
// Pressure chooses after the second.
const Names kLevelStandard = {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode",
                              "ConfigurationType"};

// Case name for PrintTo.
struct MainValueCase {
    // Values set on top of the defaults.
    const char* name;
    // Expected constant-unit writes. Every case starts with an empty unit.
    Values values;
    Names writes;
    // Expected reads in order. Level cases build them from the shared sequences with cat.
    Names reads;
};
// Prints a main value case by its name.
void PrintTo(const MainValueCase& c, std::ostream* os) { *os << c.name; }

// Every case first clears the unit. A chosen table and a valid code then give a second write. An
// unknown flow type or an out-of-table pressure code leaves only the clear, while unknown
// configurations or modes write the empty unit a second time. ConfigurationType 1 and 2 both use
// OutUnitEasy with the easy output table, and code 20 of that table gives the percent symbol.
const MainValueCase kMainValueUnits[] = {
    {"PercentLine", {{"DisplayMainlineContent", 1}, {"PercentUnit", 0}}, {inQuotes(""), inQuotes("|en|%")},
     {"DisplayMainlineContent", "PercentUnit"}},
    {"PercentLineWithoutPercentUnit", {{"DisplayMainlineContent", 1}, {"PercentUnit", 1}}, {inQuotes("")},
     {"DisplayMainlineContent", "PercentUnit"}},
    {"NormFlowUserUnit",
     {{"OperatingMode", 2}, {"FlowType", 2}, {"NormFlowUnit", 0}, {"FlowUnitText", Variant::string("Nm3/x")}},
     {inQuotes(""), inQuotes("Nm3/x")},
     {"DisplayMainlineContent", "OperatingMode", "FlowType", "NormFlowUnit", "FlowUnitText"}},
    {"MassFlow", {{"OperatingMode", 2}, {"FlowType", 0}, {"MassFlowUnit", 4}}, {inQuotes(""), inQuotes("|en|kg/h")},
     {"DisplayMainlineContent", "OperatingMode", "FlowType", "MassFlowUnit"}},
    {"VolumeFlow", {{"OperatingMode", 2}, {"FlowType", 1}, {"VolumeFlowUnit", 35}}, {inQuotes(""), inQuotes("|en|bbl/d")},
     {"DisplayMainlineContent", "OperatingMode", "FlowType", "VolumeFlowUnit"}},
    {"StandardFlowUserUnit",
     {{"OperatingMode", 2}, {"FlowType", 3}, {"StandardFlowUnit", 0}, {"FlowUnitText", Variant::string("SCFx")}},
     {inQuotes(""), inQuotes("SCFx")},
     {"DisplayMainlineContent", "OperatingMode", "FlowType", "StandardFlowUnit", "FlowUnitText"}},
    {"UnknownFlowType", {{"OperatingMode", 2}, {"FlowType", 4}}, {inQuotes("")},
     {"DisplayMainlineContent", "OperatingMode", "FlowType"}},
    {"Pressure", {{"OperatingMode", 0}, {"Pressure1Unit", 11}}, {inQuotes(""), inQuotes("|en|psi")},
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "Pressure1Unit"}},
    {"PressureOutsideTable", {{"OperatingMode", 0}, {"Pressure1Unit", 21}}, {inQuotes("")},
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "Pressure1Unit"}},
    {"PressureUserUnit",
     {{"OperatingMode", 0}, {"Pressure1Unit", 0}, {"Pressure1UnitText", Variant::string("mmWS")}},
     {inQuotes(""), inQuotes("mmWS")},
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "Pressure1Unit", "Pressure1UnitText"}},
    {"LevelPercentCombined",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 5}, {"PercentUnit", 0}},
     {inQuotes(""), inQuotes("|en|%")}, cat({kLevelStandard, kPercentTest, {"PercentUnit"}})},
    {"LevelHeightUserUnit",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0}, {"HeightUnit", 0},
      {"HeightUnitText", Variant::string("Zoll")}},
     {inQuotes(""), inQuotes("Zoll")}, cat({kLevelStandard, kPercentTest, kHeightTest, {"HeightUnit", "HeightUnitText"}})},
    {"LevelMassLinearized",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 1}, {"MassUnit", 3}},
     {inQuotes(""), inQuotes("|en|t")}, cat({kLevelStandard, kPercentTest, kHeightTest, kMassTest, {"MassUnit"}})},
    {"LevelVolumeCombined",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 3}, {"VolumeUnit", 5}},
     {inQuotes(""), inQuotes("|en|m³")},
     cat({kLevelStandard, kPercentTest, kHeightTest, kMassTest, kVolumeTest, {"VolumeUnit"}})},
    {"LevelNoMeasurandSetsEmptyAgain",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 4}},
     {inQuotes(""), inQuotes("")}, cat({kLevelStandard, kPercentTest, kHeightTest, kMassTest, kVolumeTest})},
    {"LevelEasyHeight", {{"OperatingMode", 1}, {"ConfigurationType", 2}, {"OutUnitEasy", 20}},
     {inQuotes(""), inQuotes("|en|%")}, cat({kLevelStandard, {"ConfigurationType", "ConfigurationType", "OutUnitEasy"}})},
    {"LevelEasyPressure", {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"OutUnitEasy", 0}},
     {inQuotes(""), inQuotes("|en|cm")}, cat({kLevelStandard, {"ConfigurationType", "ConfigurationType", "OutUnitEasy"}})},
    {"UnknownConfiguration", {{"OperatingMode", 1}, {"ConfigurationType", 3}}, {inQuotes(""), inQuotes("")},
     cat({kLevelStandard, {"ConfigurationType", "ConfigurationType"}})},
    {"UnknownOperatingMode", {{"OperatingMode", 3}}, {inQuotes(""), inQuotes("")},
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode"}},
};

// Parameterised over kMainValueUnits.
class MainValueUnitRuleTest : public ::testing::TestWithParam<MainValueCase> {};

// Runs the main value unit rule once and compares its writes and reads.
TEST_P(MainValueUnitRuleTest, UnitWritesAndReads) {
    const MainValueCase& c = GetParam();
    UnitsHost h(c.values);
    rules::MainValueUnitRule(h.kernel(), h.target);
    // Includes the leading clear, so writes always has at least one element.
    EXPECT_EQ(h.targetCalls("put_ConstantUnit"), c.writes);
    // The read list shows which branch was taken and in which order its conditions were tested.
    EXPECT_EQ(h.reads(), c.reads);
}

// Names such as Configurations/LevelEasyHeight.
INSTANTIATE_TEST_SUITE_P(Configurations, MainValueUnitRuleTest, ::testing::ValuesIn(kMainValueUnits),
                         [](const auto& info) { return std::string(info.param.name); });

// Case name for PrintTo.
struct ListCase {
    const char* name;
    // Values set on top of the defaults.
    Values values;
    // Expected installed entries after the list rule. {} means no entry was added.
    Entries entries;
    // Expected reads in order.
    Names reads;
};
// Prints a list case by its name.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

// Equal to entriesOf(PercentUnitTable), since that table has a single entry.
const Entries kPercentEntry = {{0, "|en|%"}};

// The list depends only on which table applies. Unlike the unit rule, the percent and pressure
// cases never read the unit code itself. An unknown flow type, measurand or level type leaves the
// list empty, while an unknown configuration or mode installs the single empty entry.
const ListCase kMainValueLists[] = {
    {"PercentLineWithoutReadingPercentUnit", {{"DisplayMainlineContent", 1}, {"PercentUnit", 1}}, kPercentEntry,
     {"DisplayMainlineContent"}},
    {"NormFlow", {{"OperatingMode", 2}, {"FlowType", 2}}, entriesOf(rules::NormFlowUnitTable),
     {"DisplayMainlineContent", "OperatingMode", "FlowType"}},
    {"UnknownFlowTypeLeavesTheListEmpty", {{"OperatingMode", 2}, {"FlowType", 4}}, {},
     {"DisplayMainlineContent", "OperatingMode", "FlowType"}},
    {"Pressure", {{"OperatingMode", 0}, {"Pressure1Unit", 21}}, entriesOf(rules::PressureUnitTable),
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode"}},
    {"LevelLinearPercent",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 3}}, kPercentEntry,
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode", "ConfigurationType",
      "ConfigurationType", "ConfigurationType", "ConfigurationType", "LevelType", "MeasurandLinear"}},
    {"LevelLinearizedMass",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 1}},
     entriesOf(rules::MassUnitTable),
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode", "ConfigurationType",
      "ConfigurationType", "ConfigurationType", "ConfigurationType", "LevelType", "MeasurandLinearized"}},
    {"LevelCombinedVolume",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 3}},
     entriesOf(rules::VolumeUnitTable),
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode", "ConfigurationType",
      "ConfigurationType", "ConfigurationType", "ConfigurationType", "LevelType", "MeasurandCombined"}},
    {"LevelLinearHeight", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0}},
     entriesOf(rules::HeightUnitTable),
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode", "ConfigurationType",
      "ConfigurationType", "ConfigurationType", "ConfigurationType", "LevelType", "MeasurandLinear"}},
    {"LevelUnknownMeasurandLeavesTheListEmpty",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 4}}, {},
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode", "ConfigurationType",
      "ConfigurationType", "ConfigurationType", "ConfigurationType", "LevelType", "MeasurandLinear"}},
    {"LevelUnknownLevelTypeLeavesTheListEmpty", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 3}},
     {},
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode", "ConfigurationType",
      "ConfigurationType", "ConfigurationType", "ConfigurationType", "LevelType"}},
    {"LevelEasy", {{"OperatingMode", 1}, {"ConfigurationType", 2}}, entriesOf(rules::EasyOutputUnitTable),
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode", "ConfigurationType",
      "ConfigurationType", "ConfigurationType", "ConfigurationType", "ConfigurationType", "ConfigurationType"}},
    {"UnknownConfigurationGivesTheEmptyEntry", {{"OperatingMode", 1}, {"ConfigurationType", 3}}, kEmptyEntry,
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode", "ConfigurationType",
      "ConfigurationType", "ConfigurationType"}},
    {"UnknownOperatingModeGivesTheEmptyEntry", {{"OperatingMode", 3}}, kEmptyEntry,
     {"DisplayMainlineContent", "OperatingMode", "OperatingMode", "OperatingMode"}},
};

// Parameterised over kMainValueLists.
class MainValueUnitListRuleTest : public ::testing::TestWithParam<ListCase> {};

// Installs the enum head first, then lets the rule add entries under it.
TEST_P(MainValueUnitListRuleTest, EntriesAndReads) {
    const ListCase& c = GetParam();
    UnitsHost h(c.values);
    model::EnumHead(h.target, 1, 35);
    rules::MainValueUnitListRule(h.kernel(), h.target);
    // Entries come from the chosen table in table order.
    EXPECT_EQ(h.entries(), c.entries);
    // The maximum set by the head survives the rule.
    EXPECT_EQ(h.targetType().maxEnumValue, 35);
    // Shows how many times the list rule reads each selector.
    EXPECT_EQ(h.reads(), c.reads);
}

// Names such as Configurations/LevelEasy.
INSTANTIATE_TEST_SUITE_P(Configurations, MainValueUnitListRuleTest, ::testing::ValuesIn(kMainValueLists),
                         [](const auto& info) { return std::string(info.param.name); });

// ================================================================ local selectors

using Rule = void (*)(const model::Kernel&, model::Var&);

struct SelectorCase {
    // Case name for PrintTo.
    const char* name;
    // Values set on top of the defaults.
    Values values;
    std::string label;      // the label the rule leaves
    // Number of label writes, counting the initial clear. It is 1 when the rule never writes the
    // label again.
    std::size_t labelWrites;
    // Entries the list rule installs.
    Entries entries;
    // Reads of the label rule.
    Names labelReads;
    // Reads of the list rule. These are counted separately because the trace is cleared between
    // the two rules.
    Names listReads;
};
// Prints a selector case by its name.
void PrintTo(const SelectorCase& c, std::ostream* os) { *os << c.name; }

// Runs the label rule and then the list rule on one host. Each rule's reads are checked on their
// own.
void checkSelector(const SelectorCase& c, Rule labelRule, Rule listRule) {
    UnitsHost h(c.values);
    labelRule(h.kernel(), h.target);
    const Names labels = h.targetCalls("put_Label");
    // ASSERT protects the front() and back() calls that follow.
    ASSERT_FALSE(labels.empty());
    // The label is always cleared before any other label write, so a stale label never survives.
    EXPECT_EQ(labels.front(), inQuotes("")) << "the label is cleared first";
    EXPECT_EQ(labels.back(), inQuotes(c.label));
    // Tells a rule that clears and then writes "" (count 2) from one that only clears (count 1).
    EXPECT_EQ(labels.size(), c.labelWrites);
    EXPECT_EQ(h.reads(), c.labelReads);

    // Only the trace is cleared. Target keeps the label the first rule left.
    h.clearTrace();
    // The list rule runs on the same host with the same inputs.
    listRule(h.kernel(), h.target);
    EXPECT_EQ(h.entries(), c.entries);
    EXPECT_EQ(h.reads(), c.listReads);
}

// Reads that select level mode with the standard configuration. OperatingMode 1 is needed before
// ConfigurationType is read.
const Names kStandardReads = {"OperatingMode", "ConfigurationType"};

// The level unit follows the linear or combined measurand. A linearized level, an unknown
// measurand or an unknown configuration clears the label, writes "" again and lists the single
// empty entry. ConfigurationType 1 uses the output label with the easy table. Pressure mode stops
// after one read.
const SelectorCase kLevelUnitLocal[] = {
    {"LinearVolume", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 1}},
     std::string(rules::kVolumeUnitLabel), 2, entriesOf(rules::VolumeUnitTable),
     cat({kStandardReads, {"LevelType", "MeasurandLinear"}}), cat({kStandardReads, {"LevelType", "MeasurandLinear"}})},
    {"LinearHeight", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0}},
     std::string(rules::kHeightUnitLabel), 2, entriesOf(rules::HeightUnitTable),
     cat({kStandardReads, {"LevelType", "MeasurandLinear"}}), cat({kStandardReads, {"LevelType", "MeasurandLinear"}})},
    {"LinearMass", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 2}},
     std::string(rules::kMassUnitLabel), 2, entriesOf(rules::MassUnitTable),
     cat({kStandardReads, {"LevelType", "MeasurandLinear"}}), cat({kStandardReads, {"LevelType", "MeasurandLinear"}})},
    {"LinearPercent", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 3}},
     std::string(rules::kPercentUnitLabel), 2, kPercentEntry, cat({kStandardReads, {"LevelType", "MeasurandLinear"}}),
     cat({kStandardReads, {"LevelType", "MeasurandLinear"}})},
    {"LinearUnknownMeasurand",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 4}}, "", 2, kEmptyEntry,
     cat({kStandardReads, {"LevelType", "MeasurandLinear"}}), cat({kStandardReads, {"LevelType", "MeasurandLinear"}})},
    {"LinearizedHasNoLevelUnit", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}}, "", 2,
     kEmptyEntry, cat({kStandardReads, {"LevelType"}}), cat({kStandardReads, {"LevelType"}})},
    {"CombinedHeight", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 1}},
     std::string(rules::kHeightUnitLabel), 2, entriesOf(rules::HeightUnitTable),
     cat({kStandardReads, {"LevelType", "MeasurandCombined"}}),
     cat({kStandardReads, {"LevelType", "MeasurandCombined"}})},
    {"CombinedPercent", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 4}},
     std::string(rules::kPercentUnitLabel), 2, kPercentEntry, cat({kStandardReads, {"LevelType", "MeasurandCombined"}}),
     cat({kStandardReads, {"LevelType", "MeasurandCombined"}})},
    {"CombinedUnknown", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 6}},
     "", 2, kEmptyEntry, cat({kStandardReads, {"LevelType", "MeasurandCombined"}}),
     cat({kStandardReads, {"LevelType", "MeasurandCombined"}})},
    {"EasyPressure", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, std::string(rules::kOutputUnitLabel), 2,
     entriesOf(rules::EasyOutputUnitTable), cat({kStandardReads, {"ConfigurationType", "ConfigurationType"}}),
     cat({kStandardReads, {"ConfigurationType", "ConfigurationType"}})},
    {"UnknownConfiguration", {{"OperatingMode", 1}, {"ConfigurationType", 5}}, "", 2, kEmptyEntry,
     cat({kStandardReads, {"ConfigurationType", "ConfigurationType"}}),
     cat({kStandardReads, {"ConfigurationType", "ConfigurationType"}})},
    {"PressureMode", {{"OperatingMode", 0}}, "", 2, kEmptyEntry, {"OperatingMode"}, {"OperatingMode"}},
};

// Parameterised over kLevelUnitLocal.
class LevelUnitLocalRulesTest : public ::testing::TestWithParam<SelectorCase> {};
// Pairs the level label rule with its list rule.
TEST_P(LevelUnitLocalRulesTest, LabelEntriesAndReads) {
    checkSelector(GetParam(), rules::LevelUnitLabelRule, rules::LevelUnitListRule);
}
// Names such as Configurations/LinearHeight.
INSTANTIATE_TEST_SUITE_P(Configurations, LevelUnitLocalRulesTest, ::testing::ValuesIn(kLevelUnitLocal),
                         [](const auto& info) { return std::string(info.param.name); });

// The tank content unit follows only the linearized or combined measurand. A linear level stops
// after reading LevelType. Easy configuration and flow mode give the empty entry after the
// selecting reads alone.
const SelectorCase kTankContentUnitLocal[] = {
    {"LinearHasNoTankContentUnit",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 1}}, "", 2, kEmptyEntry,
     cat({kStandardReads, {"LevelType"}}), cat({kStandardReads, {"LevelType"}})},
    {"LinearizedVolume", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 0}},
     std::string(rules::kVolumeUnitLabel), 2, entriesOf(rules::VolumeUnitTable),
     cat({kStandardReads, {"LevelType", "MeasurandLinearized"}}),
     cat({kStandardReads, {"LevelType", "MeasurandLinearized"}})},
    {"LinearizedPercent",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 2}},
     std::string(rules::kPercentUnitLabel), 2, kPercentEntry, cat({kStandardReads, {"LevelType", "MeasurandLinearized"}}),
     cat({kStandardReads, {"LevelType", "MeasurandLinearized"}})},
    // An unknown measurand leaves the label as cleared, without writing it again.
    {"LinearizedUnknownMeasurand",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 3}}, "", 1,
     kEmptyEntry, cat({kStandardReads, {"LevelType", "MeasurandLinearized"}}),
     cat({kStandardReads, {"LevelType", "MeasurandLinearized"}})},
    {"CombinedMass", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 4}},
     std::string(rules::kMassUnitLabel), 2, entriesOf(rules::MassUnitTable),
     cat({kStandardReads, {"LevelType", "MeasurandCombined"}}),
     cat({kStandardReads, {"LevelType", "MeasurandCombined"}})},
    {"CombinedVolume", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 3}},
     std::string(rules::kVolumeUnitLabel), 2, entriesOf(rules::VolumeUnitTable),
     cat({kStandardReads, {"LevelType", "MeasurandCombined"}}),
     cat({kStandardReads, {"LevelType", "MeasurandCombined"}})},
    {"CombinedPercent", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 5}},
     std::string(rules::kPercentUnitLabel), 2, kPercentEntry, cat({kStandardReads, {"LevelType", "MeasurandCombined"}}),
     cat({kStandardReads, {"LevelType", "MeasurandCombined"}})},
    {"CombinedUnknown", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 6}},
     "", 1, kEmptyEntry, cat({kStandardReads, {"LevelType", "MeasurandCombined"}}),
     cat({kStandardReads, {"LevelType", "MeasurandCombined"}})},
    {"EasyConfiguration", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, "", 2, kEmptyEntry, kStandardReads,
     kStandardReads},
    {"FlowMode", {{"OperatingMode", 2}}, "", 2, kEmptyEntry, {"OperatingMode"}, {"OperatingMode"}},
};

// Parameterised over kTankContentUnitLocal.
class TankContentUnitLocalRulesTest : public ::testing::TestWithParam<SelectorCase> {};
// Pairs the tank content label rule with its list rule.
TEST_P(TankContentUnitLocalRulesTest, LabelEntriesAndReads) {
    checkSelector(GetParam(), rules::TankContentUnitLabelRule, rules::TankContentUnitListRule);
}
// Names such as Configurations/CombinedMass.
INSTANTIATE_TEST_SUITE_P(Configurations, TankContentUnitLocalRulesTest, ::testing::ValuesIn(kTankContentUnitLocal),
                         [](const auto& info) { return std::string(info.param.name); });

// The label rule reads FlowType once per compared type until one matches: 0 for mass, 1 for
// volume, 2 for norm and 3 for standard. That is why the reads grow from one to four. The list
// rule reads it once, and an unknown type still lists the mass flow table.
const SelectorCase kFlowUnit[] = {
    {"Mass", {{"FlowType", 0}}, std::string(rules::kMassFlowUnitLabel), 2, entriesOf(rules::MassFlowUnitTable),
     {"FlowType"}, {"FlowType"}},
    {"Volume", {{"FlowType", 1}}, std::string(rules::kVolumeFlowUnitLabel), 2, entriesOf(rules::VolumeFlowUnitTable),
     {"FlowType", "FlowType"}, {"FlowType"}},
    {"Norm", {{"FlowType", 2}}, std::string(rules::kNormFlowUnitLabel), 2, entriesOf(rules::NormFlowUnitTable),
     {"FlowType", "FlowType", "FlowType"}, {"FlowType"}},
    {"Standard", {{"FlowType", 3}}, std::string(rules::kStandardFlowUnitLabel), 2,
     entriesOf(rules::StandardFlowUnitTable), {"FlowType", "FlowType", "FlowType", "FlowType"}, {"FlowType"}},
    {"UnknownFlowTypeListsMassFlow", {{"FlowType", 7}}, "", 2, entriesOf(rules::MassFlowUnitTable),
     {"FlowType", "FlowType", "FlowType", "FlowType"}, {"FlowType"}},
};

// Parameterised over kFlowUnit.
class FlowUnitRulesTest : public ::testing::TestWithParam<SelectorCase> {};
// Pairs the flow label rule with its list rule.
TEST_P(FlowUnitRulesTest, LabelEntriesAndReads) {
    checkSelector(GetParam(), rules::FlowUnitLabelRule, rules::FlowUnitListRule);
}
// Names such as FlowTypes/Norm.
INSTANTIATE_TEST_SUITE_P(FlowTypes, FlowUnitRulesTest, ::testing::ValuesIn(kFlowUnit),
                         [](const auto& info) { return std::string(info.param.name); });

// FlowType 1 to 3 selects the matching totalizer table. 0 and any other value, such as 4 or -1,
// select the plain mass table.
TEST(TotalizerUnitListRule, OffersTheTotalizerTableOfTheFlowTypeAndMassOtherwise) {
    // Each flow type is paired with the table expected to be installed.
    const std::pair<long long, const UnitTable*> cases[] = {
        {0, &rules::MassUnitTable},          {1, &rules::TotalizerVolumeUnitTable},
        {2, &rules::TotalizerNormUnitTable}, {3, &rules::TotalizerStandardUnitTable},
        {4, &rules::MassUnitTable},          {-1, &rules::MassUnitTable},
    };
    for (const auto& [flowType, table] : cases) {
        // A fresh host per flow type.
        UnitsHost h({{"FlowType", flowType}});
        rules::TotalizerUnitListRule(h.kernel(), h.target);
        // The streamed text names the flow type when a check fails.
        EXPECT_EQ(h.entries(), entriesOf(*table)) << "FlowType " << flowType;
        // Exactly one FlowType read, whichever table is chosen.
        EXPECT_EQ(h.reads(), Names{"FlowType"});
    }
}

// ================================================================ customer units

// Unlocked by the SIL lock: the write-lock rule reads two values and grants READ.
const Values kSilLocked = {{"SilLockStatus_DIAG", 1}, {"SwitchStatus_DIAG", 0}};

// Position of an exact trace line, or calls.size() if it is absent. This lets ordering checks use
// plain index comparisons.
std::size_t indexOf(const Names& calls, const std::string& line) {
    return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), line) - calls.begin());
}

// The factor variant sets the label, then the device-specific class flag, then handling, and only
// then creates and fills a new float type.
TEST(UserUnitPattern, FactorInstallsAFloatTypeWithDoubleLimitsAfterLabelClassAndHandling) {
    UnitsHost h(kSilLocked);
    // Passes the model as well as the kernel, since a new type object is created here.
    rules::UserUnitPattern(h.kernel(), h.model(), h.target, rules::UserUnitVariable::Factor, "|en|F");
    // The whole trace, including the lock reads and every type write.
    const Names& calls = h.calls();

    const std::size_t label = indexOf(calls, "Target.put_Label(\"|en|F\")");
    const std::size_t flag = indexOf(calls, "Class(Target).put_Flag(2, -1)");
    const std::size_t handling = indexOf(calls, "Target.put_Handling(1, -1)");
    const std::size_t newType = indexOf(calls, "new DDTypeInfo#1");
    // A missing type would give calls.size() for newType and make the comparisons below
    // meaningless, so the test stops here.
    ASSERT_LT(newType, calls.size());
    // Absent lines also give calls.size(), so a missing label, flag or handling write fails one of
    // these comparisons.
    EXPECT_LT(label, flag);
    EXPECT_LT(flag, handling);
    EXPECT_LT(handling, newType);

    // The slice starting at the new type holds every type-related call that follows.
    const Names typeCalls(calls.begin() + static_cast<long>(newType), calls.end());
    // Each put is preceded by get_Type on the target. The "%G" formats are written first and then
    // replaced by ".6f". The limits 1E-06 and 1000000 are written as Doubles at index 0.
    const Names expectedType = {
        "new DDTypeInfo#1",
        "Target.putref_Type(DDTypeInfo#1)",
        "Target.get_Type()",
        "DDTypeInfo#1.put_TypeCode(0)",
        "Target.get_Type()",
        "DDTypeInfo#1.put_ScalingFactor(Integer 1)",
        "Target.get_Type()",
        "DDTypeInfo#1.put_DisplayFormat(\"%G\")",
        "Target.get_Type()",
        "DDTypeInfo#1.put_EditFormat(\"%G\")",
        "Target.get_Type()",
        "DDTypeInfo#1.put_ArithmeticOption(0)",
        "Target.get_Type()",
        "DDTypeInfo#1.put_DisplayFormat(\".6f\")",
        "Target.get_Type()",
        "DDTypeInfo#1.put_EditFormat(\".6f\")",
        "Target.get_Type()",
        "DDTypeInfo#1.put_MinValue(0, Double 1E-06)",
        "Target.get_Type()",
        "DDTypeInfo#1.put_MaxValue(0, Double 1000000)",
    };
    // Exact match, so any reordering or extra type write fails.
    EXPECT_EQ(typeCalls, expectedType);

    // Final state after the repeated format writes: the later ".6f" is what remains.
    const auto& type = h.targetType();
    // The limits must be stored as Double, not as a converted integer or float variant.
    EXPECT_EQ(type.minValues.at(0).type(), plat::VarType::Double);
    // Exact equality is used because the value is written from the same literal.
    EXPECT_EQ(type.minValues.at(0).asDouble(), 1e-6);
    EXPECT_EQ(type.maxValues.at(0).type(), plat::VarType::Double);
    EXPECT_EQ(type.maxValues.at(0).asDouble(), 1e6);
    // The float type leaves size unset, unlike the enumerated and packed ASCII types.
    EXPECT_FALSE(type.size.has_value());
    // DeviceSpecific alone.
    for (const auto& [flagIndex, value] : h.targetState().classState().flags)
        EXPECT_EQ(value, flagIndex == host::VariableClass::DeviceSpecific ? plat::kTrue : plat::kFalse) << flagIndex;
    // The pattern writes neither help text nor a constant unit.
    EXPECT_FALSE(h.targetState().help.has_value());
    EXPECT_FALSE(h.targetState().constantUnit.has_value());
    // The only reads are the two lock values the write-lock rule consults.
    EXPECT_EQ(h.reads(), (Names{"SilLockStatus_DIAG", "SwitchStatus_DIAG"}));
}

// A given format replaces the default ".6f" for both display and edit.
TEST(UserUnitPattern, FactorTakesItsOwnFormatForBoth) {
    UnitsHost h(kSilLocked);
    // The extra last argument is the format.
    rules::UserUnitPattern(h.kernel(), h.model(), h.target, rules::UserUnitVariable::Factor, "|en|T", ".4f");
    EXPECT_EQ(h.targetType().displayFormat, ".4f");
    // The edit format follows the same argument as the display format.
    EXPECT_EQ(h.targetType().editFormat, ".4f");
}

// The text variant changes the type already attached to the target into packed ASCII of size 8. It
// sets no formats, limits or scaling.
TEST(UserUnitPattern, TextSetsPackedAsciiOfEightOnTheHostsTypeAndNothingElse) {
    UnitsHost h(kSilLocked);
    // The shared pointer to the host's current type, kept so the object identity can be compared
    // afterwards.
    const auto hostType = h.targetState().type;
    rules::UserUnitPattern(h.kernel(), h.model(), h.target, rules::UserUnitVariable::Text, "|en|T");
    // Comparing raw pointers shows that the same object was changed and not replaced.
    EXPECT_EQ(h.targetState().type.get(), hostType.get()) << "no new type object";
    const auto& type = h.targetType();
    // Only the type code and size are set on the existing object.
    EXPECT_EQ(type.typeCode, host::TypeCode::PACKED_ASCII);
    EXPECT_EQ(type.size, 8);
    EXPECT_FALSE(type.displayFormat.has_value());
    EXPECT_FALSE(type.editFormat.has_value());
    EXPECT_TRUE(type.minValues.empty());
    EXPECT_TRUE(type.maxValues.empty());
    EXPECT_FALSE(type.scalingFactor.has_value());
    // The label is written unchanged, with its language tag.
    EXPECT_EQ(h.targetState().label, "|en|T");
    // With kSilLocked the handling allows reading and not writing, unlike the factor variant,
    // which writes handling (1, -1) itself.
    EXPECT_EQ(h.targetState().handling.at(host::HandlingFlag::READ), plat::kTrue);
    EXPECT_EQ(h.targetState().handling.at(host::HandlingFlag::WRITE), plat::kFalse);
}

}  // namespace
