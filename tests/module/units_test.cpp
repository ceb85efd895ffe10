// The units area's variables through the module, as the reference host sees them:
// whole attribute sets with their texts byte for byte, unit lists and labels that
// follow the configuration, constant units, and the validity expressions with the
// variables they read, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "plat/platform.h"
#include "refhost/host.h"
#include "support/module_fixture.h"

namespace {

using plat::Variant;
using qrvtest::entries;
using qrvtest::classes;
using qrvtest::json;
using qrvtest::Names;
using refhost::Host;
using refhost::RequestRecord;

// The 49 variables of the area.
const Names kUnitsVariables = {
    "HeightUnit", "MassUnit", "DensityUnit", "AreaUnit", "PercentUnit", "VirtualVolumeUnit",
    "VirtualLevelUnitDensity", "VolumeUnit", "LevelUnitLocal", "TankContentUnitLocal", "FlowUnit", "Totalizer1Unit",
    "Totalizer2Unit", "MeasuredValue", "MeasuredValueUnitLocal", "DisplayLanguage", "DisplayContrast",
    "DisplayAlternatingValues", "DisplayBargraphFormat", "DisplayHeadlineContent", "DisplayHeadlineFormat",
    "DisplayMainlineContent", "DisplayMainlineFormat", "DisplayFootlineContent", "DisplayFootlineFormat",
    "AutomaticMainLineFormat", "MeasuredValuePercent", "DeviceType", "VirtualSilDigitsTestString", "FlowUnitScale",
    "FlowUnitText", "Totalizer1UnitScale", "Totalizer1UnitText", "Totalizer2UnitScale", "Totalizer2UnitText",
    "LevelUnitScale", "LevelUnitText", "TankContentUnitScale", "TankContentUnitText", "VolumeUnitScale",
    "VolumeUnitText", "MassUnitScale", "MassUnitText", "Pressure1UnitScale", "Pressure1UnitText",
    "VirtualVolumeUnitScale", "VirtualVolumeUnitText", "HeightUnitScale", "HeightUnitText",
};

// Multilingual text of entry 0 in the height, volume, mass, flow and totalizer tables. Each
// language is a "|code|text" pair, and the module's texts must match this byte for byte, umlauts
// and accents included.
const char* const kUserUnit = "|en|User unit|de|Benutzereinheit|fr|Unité utilisateur|it|Limiti Utente";

// Seven height entries, values 0 to 6, so the module's max_enum of 6 at the whole-set check equals
// the last value. The same list is expected for MeasuredValueUnitLocal, even though that variable
// reports a max_enum of 35.
const json kHeightEntries = entries({{0, kUserUnit}, {1, "|en|mm"}, {2, "|en|cm"}, {3, "|en|dm"}, {4, "|en|m"},
                                     {5, "|en|ft"}, {6, "|en|inch"}});
// Twelve volume entries, values 0 to 11, matching max_enum 11 for VolumeUnit and
// VirtualVolumeUnit. LevelUnitLocal also shows this list when it follows a linear volume
// measurand, but it keeps its own max_enum of 23.
const json kVolumeEntries =
    entries({{0, kUserUnit}, {1, "|en|l"}, {2, "|en|hl"}, {3, "|en|cm³"}, {4, "|en|dm³"}, {5, "|en|m³"},
             {6, "|en|m³E³"}, {7, "|en|ft³"}, {8, "|en|ft³E³"}, {9, "|en|gal"}, {10, "|en|Igal"}, {11, "|en|bbl"}});
// Seven mass entries with the user unit first. Entry 3 is "|en|t", which is the unit text
// MeasuredValue reports when MassUnit is 3 in the linearized-mass case.
const json kMassEntries = entries({{0, kUserUnit}, {1, "|en|g"}, {2, "|en|kg"}, {3, "|en|t"}, {4, "|en|oz"},
                                   {5, "|en|lb"}, {6, "|en|ton"}});
// Density has no user-unit entry: it starts directly at g/cm³ with value 0, and its five entries
// end at max_enum 4.
const json kDensityEntries = entries(
    {{0, "|en|g/cm³"}, {1, "|en|kg/m³"}, {2, "|en|kg/dm³"}, {3, "|en|US lb/in³"}, {4, "|en|US lb/ft³"}});
// A single entry with value 0, so PercentUnit reports max_enum 0 and offers nothing else to
// choose.
const json kPercentEntries = entries({{0, "|en|%"}});
// One entry with value 0 and an empty description. The local selectors report this when the
// configuration leaves them no table, for example TankContentUnitLocal in the linear case or
// MeasuredValueUnitLocal with ConfigurationType 3.
const json kEmptyEntry = entries({{0, ""}});

// Fixture for every TEST_F here and base of both parameterised suites, so each test starts from
// the locked baseline below. Tests that expect writable handling must override SilLockStatus_DIAG
// and SWLock themselves. The lock rule reads these two variables after the validity expression, as
// the read list at the end of SelectorValidityReadsOnlyWhatItReaches shows.
class Units : public qrvtest::ModuleFixture {
protected:
    // Locked by the SIL lock: the write-lock rule grants READ after two reads.
    void baseline() override {
        set("SilLockStatus_DIAG", 1);
        set("SwitchStatus_DIAG", 0);
    }
};

// ================================================================ dispatch

TEST_F(Units, EveryVariableOfTheAreaAnswersItsAttributesAndItsValidity) {
    // A level-mode, standard, LevelType 0, MeasurandLinear 0 configuration; under it HeightUnit is
    // valid, as the whole-set test below expects. Variables that are invalid here must still
    // answer every attribute.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0}});
    // Covers all 49 names, so a variable dropped from the module's dispatch fails here even if no
    // other test names it.
    for (const std::string& name : kUnitsVariables) {
        json j = attrs(name);
        EXPECT_TRUE(j.contains("label")) << name;
        EXPECT_TRUE(j.contains("classes")) << name;
        EXPECT_TRUE(j.contains("handling")) << name;
        EXPECT_TRUE(j.contains("type")) << name;
        // A separate validity-only request; its validity field is compared with the attribute
        // set's validity key for the same configuration.
        RequestRecord v = request(name, refhost::Operation::Validity);
        // Every variable but the main value's unit list sets its validity.
        if (name != "MeasuredValueUnitLocal") {
            // value("validity", false) reads a missing key as false. An attribute set without a
            // validity key therefore matches only a validity request that did not answer true.
            EXPECT_EQ(v.validity == plat::kTrue, j.value("validity", false)) << name;
        }
    }
}

// ================================================================ unit selectors

TEST_F(Units, PercentUnitOffersOnePercentEntryReadOnlyWhateverTheLock) {
    set("OperatingMode", 1);
    set("SilLockStatus_DIAG", 0);
    set("SWLock", Variant::integer(100));  // unlocked
    // Whole-set expectation with the SIL lock released and SWLock set to 100: handling stays
    // read-only, so this selector's handling does not follow the lock. There is no actions key,
    // and whole-object equality makes that absence part of the check.
    const json expected = {
        {"name", "PercentUnit"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|PERCENT UNIT|de|PROZENT EINHEIT|fr|UNITÉ POURCENT.|it|UNITA' PERCENT."},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 0}, {"entries", kPercentEntries}}},
    };
    // nlohmann::json equality compares every key, value and array order, so any extra key, missing
    // key or changed byte in a text fails this line.
    EXPECT_EQ(attrs("PercentUnit"), expected);
}

TEST_F(Units, HeightUnitWholeAttributeSet) {
    // Configuration under which the height selector is valid. The whole-set check below also fixes
    // the order of its two post_write actions.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0}});
    // json arrays compare in order, so the two post_write actions must come in exactly this
    // sequence: first the main-line format read, then the local level unit update.
    const json expected = {
        {"name", "HeightUnit"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|HEIGHT UNIT|de|EINHEIT HÖHE|fr|UNITÉ HAUTEUR|it|UNITA' ALTEZZA"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 6}, {"entries", kHeightEntries}}},
        {"actions", {{"post_write", {"read_DisplayMainlineFormat", "update_LevelUnitLocal"}}}},
    };
    EXPECT_EQ(attrs("HeightUnit"), expected);
}

TEST_F(Units, VolumeUnitOffersTwelveEntriesAndThreeActionsEvenWhileInvalid) {
    set("OperatingMode", 0);
    // With OperatingMode 0 the validity key is still present and false. The twelve entries and all
    // three post_write actions are reported anyway, so the type and actions do not depend on
    // validity.
    const json expected = {
        {"name", "VolumeUnit"},
        {"kind", "VARIABLE"},
        {"validity", false},
        {"label", "|en|UNIT VOLUME|de|EINHEIT VOLUMEN|fr|UNITÉ VOLUME|it|UNITÀ VOLUMI"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 11}, {"entries", kVolumeEntries}}},
        {"actions",
         {{"post_write", {"read_DisplayMainlineFormat", "update_TankContentUnitLocal", "update_LevelUnitLocal"}}}},
    };
    EXPECT_EQ(attrs("VolumeUnit"), expected);
}

TEST_F(Units, VirtualVolumeUnitCarriesTheVolumeTableAndLabelWithoutActions) {
    // Uses the baseline configuration only. The label and table come from the volume definitions,
    // but no actions key may appear.
    json j = attrs("VirtualVolumeUnit");
    // Compared with VolumeUnit's own label rather than a literal, so the two labels must stay
    // identical if either changes.
    EXPECT_EQ(j["label"], attrs("VolumeUnit")["label"]);
    EXPECT_EQ(j["type"]["entries"], kVolumeEntries);
    EXPECT_EQ(j["type"]["max_enum"], 11);
    EXPECT_FALSE(j.contains("actions"));
}

TEST_F(Units, MassUnitActionsAndEntries) {
    // Mass shares the volume selector's three post_write actions, in the same order.
    json j = attrs("MassUnit");
    EXPECT_EQ(j["label"], "|en|MASS UNIT|de|EINHEIT MASSE|fr|UNITÉ MASSE|it|UNITA' MASSA");
    EXPECT_EQ(j["type"]["entries"], kMassEntries);
    EXPECT_EQ(j["type"]["max_enum"], 6);
    // The expected actions object must equal the whole actions value, so a post_edit key added
    // beside post_write would fail.
    EXPECT_EQ(j["actions"],
              json({{"post_write", {"read_DisplayMainlineFormat", "update_TankContentUnitLocal", "update_LevelUnitLocal"}}}));
}

TEST_F(Units, TheTwoDensityUnitsDifferOnlyInValidityAndTheirCopyAction) {
    // Level mode with ConfigurationType 1. The checks below expect DensityUnit invalid and
    // VirtualLevelUnitDensity valid under it.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 1}});
    json density = attrs("DensityUnit");
    json virtualDensity = attrs("VirtualLevelUnitDensity");
    EXPECT_EQ(density["label"], "|en|DENSITY UNIT|de|EINHEIT DICHTE|fr|UNITÉ DENSITÉ|it|UNITA' DENSITA'");
    EXPECT_EQ(virtualDensity["label"], density["label"]);
    // The complete type object, with five density entries and max_enum 4; the virtual unit's type
    // must equal it exactly.
    EXPECT_EQ(density["type"], (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 4}, {"entries", kDensityEntries}}));
    EXPECT_EQ(virtualDensity["type"], density["type"]);
    // These are post_edit rather than post_write actions. Each of the pair names an update of the
    // other, so the two are linked in both directions.
    EXPECT_EQ(density["actions"], json({{"post_edit", {"update_VirtualLevelUnitDensity"}}}));
    EXPECT_EQ(virtualDensity["actions"], json({{"post_edit", {"update_DensityUnit"}}}));
    // An easy configuration: the level mode alone makes the virtual unit valid.
    EXPECT_EQ(density["validity"], false);
    EXPECT_EQ(virtualDensity["validity"], true);
}

TEST_F(Units, AreaUnitEntriesWithSuperscripts) {
    // Six area entries with no user-unit entry and no actions.
    json j = attrs("AreaUnit");
    EXPECT_EQ(j["label"], "|en|AREA UNIT|de|EINHEIT FLÄCHE|fr|UNITÉ SURFACE|it|UNITA' AREA");
    EXPECT_EQ(j["type"]["entries"], entries({{0, "|en|mm²"}, {1, "|en|cm²"}, {2, "|en|dm²"}, {3, "|en|m²"},
                                             {4, "|en|ft²"}, {5, "|en|in²"}}));
    EXPECT_FALSE(j.contains("actions"));
}

// ---------------------------------------------------------------- selector validity

struct ValidityCase {
    // Used as the suffix of the generated test name and as the text PrintTo shows.
    const char* name;
    // Configuration values passed to configure, in this order.
    std::vector<std::pair<std::string, int>> values;
    std::vector<std::pair<std::string, bool>> expected;  // variable, valid
};
// Makes gtest print only the case name for a failing parameter instead of a byte dump of the
// struct.
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.name; }

// Each case lists only the variables it checks, so a name absent from a case is untested there. In
// FlowMode the flow and totalizer units are valid while every level selector is invalid, yet
// LevelUnitLocal, TankContentUnitLocal and MeasuredValue stay valid. LevelType 3 keeps volume,
// mass and area valid while height and density drop. MeasurandCombined 6 invalidates height,
// volume and mass together.
const ValidityCase kSelectorValidity[] = {
    {"FlowMode",
     {{"OperatingMode", 2}},
     {{"FlowUnit", true}, {"Totalizer1Unit", true}, {"Totalizer2Unit", true}, {"AreaUnit", false},
      {"DensityUnit", false}, {"HeightUnit", false}, {"MassUnit", false}, {"PercentUnit", false},
      {"VirtualLevelUnitDensity", false}, {"VirtualVolumeUnit", false}, {"VolumeUnit", false},
      {"LevelUnitLocal", true}, {"TankContentUnitLocal", true}, {"MeasuredValue", true}}},
    {"LevelEasy",
     {{"OperatingMode", 1}, {"ConfigurationType", 2}},
     {{"PercentUnit", true}, {"VirtualLevelUnitDensity", true}, {"AreaUnit", false}, {"DensityUnit", false},
      {"HeightUnit", false}, {"MassUnit", false}, {"VirtualVolumeUnit", false}, {"VolumeUnit", false},
      {"FlowUnit", false}}},
    {"LevelStandardUnknownLevelType",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 3}},
     {{"VolumeUnit", true}, {"MassUnit", true}, {"HeightUnit", false}, {"DensityUnit", false},
      {"VirtualVolumeUnit", false}, {"AreaUnit", true}}},
    {"LinearVolumeDry",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 1}, {"LevelAdjustMode", 1}},
     {{"HeightUnit", true}, {"VolumeUnit", true}, {"VirtualVolumeUnit", true}, {"DensityUnit", true},
      {"MassUnit", false}}},
    {"LinearVolumeWet",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 1}, {"LevelAdjustMode", 0}},
     {{"HeightUnit", false}, {"VirtualVolumeUnit", false}, {"VolumeUnit", true}}},
    {"LinearizedMass",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 1}},
     {{"HeightUnit", false}, {"VolumeUnit", false}, {"MassUnit", true}, {"DensityUnit", false}}},
    {"CombinedPercentOfHeightAndMassWet",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 4}, {"LevelAdjustMode", 0}},
     {{"MassUnit", true}, {"VolumeUnit", false}, {"HeightUnit", false}, {"DensityUnit", true}}},
    {"CombinedPercentOfHeightAndMassDry",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 4}, {"LevelAdjustMode", 1}},
     {{"HeightUnit", true}}},
    {"CombinedOutsideItsList",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 6}},
     {{"HeightUnit", false}, {"VolumeUnit", false}, {"MassUnit", false}}},
};

// Combines the locked baseline with a ValidityCase parameter; SetUp runs baseline before each
// case's configure.
class SelectorValidity : public Units, public ::testing::WithParamInterface<ValidityCase> {};

TEST_P(SelectorValidity, AttributeAndValidityRequestsAgree) {
    // GetParam returns the case instantiated for this run.
    const ValidityCase& c = GetParam();
    configure(c.values);
    for (const auto& [name, valid] : c.expected) {
        // validity() yields a pair of the outcome and the names read. Only the outcome is checked
        // here; the reads are checked elsewhere.
        EXPECT_EQ(validity(name).first, valid) << name;
        // The attribute request must reach the same outcome as the validity request for the same
        // configuration.
        EXPECT_EQ(attrs(name)["validity"], valid) << name;
    }
}

// The lambda turns each case name into the test-name suffix. gtest requires these suffixes to be
// unique and made only of letters, digits and underscores, which every name in the table is.
INSTANTIATE_TEST_SUITE_P(Configurations, SelectorValidity, ::testing::ValuesIn(kSelectorValidity),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Units, SelectorValidityReadsOnlyWhatItReaches) {
    // Combined level type with MeasurandCombined 3, chosen to make the volume expression read the
    // measurand twice.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 3}});
    // Each read is recorded separately, so a variable compared twice appears twice:
    // MeasurandCombined shows up at both comparisons the expression reaches with value 3.
    EXPECT_EQ(validity("VolumeUnit").second,
              (Names{"OperatingMode", "ConfigurationType", "LevelType", "MeasurandCombined", "MeasurandCombined"}));
    set("OperatingMode", 2);
    // With OperatingMode 2 the expression stops after its first read, so nothing below the mode
    // test is read.
    EXPECT_EQ(validity("HeightUnit").second, Names{"OperatingMode"});
    // The linear-height configuration. Here the height test reaches LevelAdjustMode after
    // MeasurandLinear.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0}});
    // Both operands of the height test are read.
    EXPECT_EQ(validity("HeightUnit").second,
              (Names{"OperatingMode", "ConfigurationType", "LevelType", "MeasurandLinear", "LevelAdjustMode"}));
    // The density expression reads LevelType twice and never reads a measurand.
    EXPECT_EQ(validity("DensityUnit").second,
              (Names{"OperatingMode", "ConfigurationType", "LevelType", "LevelType"}));
    // The attribute request makes the same reads first, then those of the lock rule.
    RequestRecord r = request("HeightUnit");
    // The first five names equal the validity-only reads above; the SIL and switch lock reads
    // follow.
    EXPECT_EQ(r.reads, (Names{"OperatingMode", "ConfigurationType", "LevelType", "MeasurandLinear", "LevelAdjustMode",
                              "SilLockStatus_DIAG", "SwitchStatus_DIAG"}));
}

// ================================================================ local selectors

TEST_F(Units, LevelUnitLocalFollowsTheLevelMeasurand) {
    // Linear volume measurand: the local level selector takes the volume label and the twelve
    // volume entries, but reports classes 12 and max_enum 23.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 1}});
    json level = attrs("LevelUnitLocal");
    EXPECT_EQ(level["label"], "|en|UNIT VOLUME|de|EINHEIT VOLUMEN|fr|UNITÉ VOLUME|it|UNITÀ VOLUMI");
    // Classes 12 here, unlike the 2 of the plain unit selectors.
    EXPECT_EQ(level["classes"], classes({12}));
    EXPECT_EQ(level["validity"], true);
    // max_enum 23 is expected while only twelve entries are listed, so max_enum here does not
    // follow the list length.
    EXPECT_EQ(level["type"], (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 23}, {"entries", kVolumeEntries}}));
    // In the linear case the tank selector has an empty label and only the empty entry, while
    // keeping max_enum 11.
    json tank = attrs("TankContentUnitLocal");
    EXPECT_EQ(tank["label"], "");
    EXPECT_EQ(tank["type"], (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 11}, {"entries", kEmptyEntry}}));

    // Only LevelType and MeasurandCombined are passed here; the percent and mass results below
    // depend on the level mode being in force.
    configure({{"LevelType", 2}, {"MeasurandCombined", 4}});
    level = attrs("LevelUnitLocal");
    tank = attrs("TankContentUnitLocal");
    // Combined type with MeasurandCombined 4: the level selector switches to the percent label and
    // single percent entry, and the tank selector to the mass label and table.
    EXPECT_EQ(level["label"], "|en|PERCENT UNIT|de|PROZENT EINHEIT|fr|UNITÉ POURCENT.|it|UNITA' PERCENT.");
    EXPECT_EQ(level["type"]["entries"], kPercentEntries);
    EXPECT_EQ(tank["label"], "|en|MASS UNIT|de|EINHEIT MASSE|fr|UNITÉ MASSE|it|UNITA' MASSA");
    EXPECT_EQ(tank["type"]["entries"], kMassEntries);

    set("ConfigurationType", 1);
    // With ConfigurationType 1 the label becomes the output-unit text and the list grows to 24
    // entries.
    level = attrs("LevelUnitLocal");
    EXPECT_EQ(level["label"], "|en|OUTPUT UNIT|de|AUSGABEEINHEIT|fr|UNITE DE SORTIE|it|UNITÀ D'USCITA");
    // ASSERT stops the test on a shorter list, because operator[] on a non-const json array would
    // otherwise grow it with nulls instead of failing.
    ASSERT_EQ(level["type"]["entries"].size(), 24u);
    // Entry 6 carries the same description as volume entry 6, and each entry has value,
    // description and an empty help.
    EXPECT_EQ(level["type"]["entries"][6], (json{{"value", 6}, {"description", "|en|ft³E³"}, {"help", ""}}));
    // The tank selector falls back to the single empty entry in this configuration.
    EXPECT_EQ(attrs("TankContentUnitLocal")["type"]["entries"], kEmptyEntry);
}

TEST_F(Units, LevelUnitLocalReadsTheConfigurationOnceForTheLabelAndOnceForTheEntries) {
    // MeasurandLinear 3 under linear level. Only the order and count of reads matter here, not the
    // result.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 3}});
    // A full attribute request: the label is computed from the four configuration reads, the lock
    // rule then reads its two variables, and the entries read the configuration again.
    RequestRecord r = request("LevelUnitLocal");
    const Names configuration = {"OperatingMode", "ConfigurationType", "LevelType", "MeasurandLinear"};
    Names expected = configuration;
    // The two lock reads sit between the label's reads and the entries' reads, so they cannot be
    // appended at the end.
    expected.insert(expected.end(), {"SilLockStatus_DIAG", "SwitchStatus_DIAG"});
    expected.insert(expected.end(), configuration.begin(), configuration.end());
    EXPECT_EQ(r.reads, expected);
}

TEST_F(Units, FlowUnitLabelAndListFollowTheFlowType) {
    // FlowType 3 in flow mode: the label becomes the standard-flow text and the list changes to
    // standard units.
    configure({{"OperatingMode", 2}, {"FlowType", 3}});
    json j = attrs("FlowUnit");
    EXPECT_EQ(j["validity"], true);
    EXPECT_EQ(j["label"], "|en|STD. FLOW UNIT|de|STD.DURCHFL.EINH|fr|UNITÉ DÉB. STD.|it|UNITA' PORT.STD.");
    // max_enum 35 while the list below holds nine entries, values 0 to 8.
    EXPECT_EQ(j["type"]["max_enum"], 35);
    EXPECT_EQ(j["type"]["entries"],
              entries({{0, kUserUnit}, {1, "|en|Sm³/s"}, {2, "|en|Sm³/min"}, {3, "|en|Sm³/h"}, {4, "|en|Sm³/d"},
                       {5, "|en|SCFS"}, {6, "|en|SCFM"}, {7, "|en|SCFH"}, {8, "|en|SCFD"}}));
    // Only the main-line format read follows a write; there are no local unit updates, unlike the
    // level selectors.
    EXPECT_EQ(j["actions"], json({{"post_write", {"read_DisplayMainlineFormat"}}}));

    // OperatingMode 0 makes the flow unit invalid with an empty label, but FlowType 7 still
    // selects an 18-entry list.
    configure({{"OperatingMode", 0}, {"FlowType", 7}});
    j = attrs("FlowUnit");
    EXPECT_EQ(j["validity"], false);
    EXPECT_EQ(j["label"], "");
    // ASSERT guards the [17] index below against growing the array.
    ASSERT_EQ(j["type"]["entries"].size(), 18u);
    EXPECT_EQ(j["type"]["entries"][17]["description"], "|en|ton/d");
}

TEST_F(Units, TotalizerUnitsListTheTotalizerTableOfTheFlowType) {
    // FlowType 2 selects the table both totalizers share.
    configure({{"OperatingMode", 2}, {"FlowType", 2}});
    json t1 = attrs("Totalizer1Unit");
    json t2 = attrs("Totalizer2Unit");
    EXPECT_EQ(t1["label"], "|en|TOTAL.1 ENG.UNIT|de|EINH.SUMMENZ. 1|fr|UNITÉ TOTALIS.1|it|UNITA TOTALIZ.1");
    EXPECT_EQ(t2["label"], "|en|TOTAL.2 ENG.UNIT|de|EINH.SUMMENZ. 2|fr|UNITÉ TOTALIS2|it|UNITA TOTALIZ.2");
    // Both totalizers must equal this same type: max_enum 12 with three entries.
    const json norm = {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 12},
                       {"entries", entries({{0, kUserUnit}, {1, "|en|Ndm³"}, {2, "|en|Nm³"}})}};
    EXPECT_EQ(t1["type"], norm);
    EXPECT_EQ(t2["type"], norm);
    // Totalizer units carry no actions key, unlike FlowUnit.
    EXPECT_FALSE(t1.contains("actions"));
    set("FlowType", 1);
    // Changing FlowType to 1 alone switches the table, so the list must reach at least index 11.
    EXPECT_EQ(attrs("Totalizer2Unit")["type"]["entries"][11]["description"], "|en|Mgal");
}

// ================================================================ main value

TEST_F(Units, MeasuredValueWholeAttributeSetInFlowMode) {
    // Flow mode with main-line content 0 and format 4. The format drives the display format
    // checked below: 4 gives ".4f", matching entry 4 "x.xxxx" of the main-line format list.
    configure({{"DisplayMainlineContent", 0}, {"DisplayMainlineFormat", 4}, {"OperatingMode", 2}, {"FlowType", 2},
               {"NormFlowUnit", 0}});
    set("FlowUnitText", Variant::string("kNm³/h"));
    // The unit key carries the FlowUnitText string exactly as set, with no "|en|" prefix. The
    // classes here are 2 and 9.
    const json expected = {
        {"name", "MeasuredValue"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|MEASURED VALUE|de|MESSWERT|fr|VALEUR MESURÉE|it|VALORE DI MISURA"},
        {"classes", classes({2, 9})},
        {"handling", {{"read", true}, {"write", false}}},
        {"unit", "kNm³/h"},
        {"type",
         {{"code", 0}, {"name", "FLOAT"},
          {"scaling_factor", {{"type", "Integer"}, {"value", 1}}},
          {"display_format", ".4f"},
          {"edit_format", ".7f"},
          {"arithmetic_option", 0}}},
    };
    EXPECT_EQ(attrs("MeasuredValue"), expected);
}

TEST_F(Units, MeasuredValueUnitFollowsTheConfiguration) {
    // Each case gives a configuration, the expected unit text and the expected display format.
    struct Case {
        std::vector<std::pair<std::string, int>> values;
        std::string unit;
        std::string displayFormat;
    };
    // Traced examples: content 1 with PercentUnit 0 and format 6 gives "|en|%" and ".3f".
    // Pressure1Unit 15 gives "|en|g/cm²". MassUnit 3 in the linearized-mass case gives "|en|t",
    // entry 3 of the mass table. PercentUnit 1, Pressure1Unit 21 and OperatingMode 3 each give an
    // empty unit.
    const Case cases[] = {
        {{{"DisplayMainlineContent", 1}, {"PercentUnit", 0}, {"DisplayMainlineFormat", 6}}, "|en|%", ".3f"},
        {{{"DisplayMainlineContent", 1}, {"PercentUnit", 1}, {"DisplayMainlineFormat", 0}}, "", ".0f"},
        {{{"DisplayMainlineContent", 0}, {"OperatingMode", 0}, {"Pressure1Unit", 15}}, "|en|g/cm²", ".0f"},
        {{{"OperatingMode", 0}, {"Pressure1Unit", 21}}, "", ".0f"},
        {{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 1},
          {"MassUnit", 3}},
         "|en|t", ".0f"},
        {{{"OperatingMode", 1}, {"ConfigurationType", 2}, {"OutUnitEasy", 20}}, "|en|%", ".0f"},
        {{{"OperatingMode", 3}}, "", ".0f"},
    };
    for (const auto& c : cases) {
        configure(c.values);
        json j = attrs("MeasuredValue");
        // dump() puts the whole attribute set in the failure message, so a mismatch shows which
        // configuration produced it.
        EXPECT_EQ(j["unit"], c.unit) << j.dump();
        EXPECT_EQ(j["type"]["display_format"], c.displayFormat) << j.dump();
        // The edit format is ".7f" in every case, independent of the main-line format.
        EXPECT_EQ(j["type"]["edit_format"], ".7f");
    }
}

TEST_F(Units, MeasuredValueUnitLocalListsTheUnitsAndNeverSetsItsValidity) {
    configure({{"DisplayMainlineContent", 0}, {"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0},
               {"MeasurandLinear", 0}});
    // There is no validity key at all. max_enum is 35 while the height table's seven entries are
    // listed.
    const json expected = {
        {"name", "MeasuredValueUnitLocal"},
        {"kind", "VARIABLE"},
        {"label", "|en|UNIT"},
        {"classes", classes({12})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 35}, {"entries", kHeightEntries}}},
    };
    EXPECT_EQ(attrs("MeasuredValueUnitLocal"), expected);
    RequestRecord v = request("MeasuredValueUnitLocal", refhost::Operation::Validity);
    // The validity request reads nothing, because this variable's validity is never evaluated or
    // set.
    EXPECT_TRUE(v.reads.empty());

    configure({{"OperatingMode", 1}, {"ConfigurationType", 3}});
    // ConfigurationType 3 leaves only the empty entry.
    EXPECT_EQ(attrs("MeasuredValueUnitLocal")["type"]["entries"], kEmptyEntry);
    configure({{"OperatingMode", 2}, {"FlowType", 4}});
    // With FlowType 4 in flow mode the entries key is missing altogether, not empty.
    EXPECT_FALSE(attrs("MeasuredValueUnitLocal")["type"].contains("entries"));
}

// ================================================================ display settings

TEST_F(Units, DisplaySettingsAreWritableWhileLockedExceptTheReadOnlyOnes) {
    // Under the locked baseline these ten are still read-write, valid, and read nothing for
    // validity, so their handling does not depend on the lock rule.
    for (const char* name : {"DisplayLanguage", "DisplayContrast", "DisplayAlternatingValues", "DisplayBargraphFormat",
                             "DisplayHeadlineContent", "DisplayHeadlineFormat", "DisplayMainlineContent",
                             "DisplayFootlineContent", "DisplayFootlineFormat", "AutomaticMainLineFormat"}) {
        json j = attrs(name);
        EXPECT_EQ(j["handling"], (json{{"read", true}, {"write", true}})) << name;
        EXPECT_EQ(j["validity"], true) << name;
        // The pair {true, {}} requires both a true outcome and an empty read list.
        EXPECT_EQ(validity(name), (std::pair<bool, Names>{true, {}})) << name;
    }
    // These four stay read-only whatever the lock.
    for (const char* name : {"DisplayMainlineFormat", "MeasuredValuePercent", "DeviceType", "VirtualSilDigitsTestString"})
        EXPECT_EQ(attrs(name)["handling"], (json{{"read", true}, {"write", false}})) << name;
}

TEST_F(Units, DisplayContrastKeepsItsEditFormatAndIntegerLimits) {
    // An unsigned 1-byte value with integer limits 4 to 13. The display format is "3u" while the
    // edit format is "%G".
    const json expected = {
        {"name", "DisplayContrast"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|DISPLAY CONTRAST|de|KONTRAST ANZEIGE|fr|CONTRASTE AFFICH|it|CONTRAS. DISPLAY"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type",
         {{"code", 3}, {"name", "UNSIGNED_INTEGER"},
          {"size", 1},
          {"scaling_factor", {{"type", "Integer"}, {"value", 1}}},
          {"display_format", "3u"},
          {"edit_format", "%G"},
          {"arithmetic_option", 0},
          {"min", {{"type", "Integer"}, {"value", 4}}},
          {"max", {{"type", "Integer"}, {"value", 13}}}}},
    };
    EXPECT_EQ(attrs("DisplayContrast"), expected);
}

TEST_F(Units, DisplayLanguageOffersRussianFromBuildSeven) {
    set("SoftwareRevisionBuildNr", 6);
    // Build 6 lists eight languages with Nederlands at index 5.
    json j = attrs("DisplayLanguage");
    EXPECT_EQ(j["label"], "|en|LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA");
    EXPECT_EQ(j["type"], (json{{"code", 4}, {"name", "ENUMERATED"},
                               {"size", 1},
                               {"max_enum", 7},
                               {"entries", entries({{0, "|en|English"},
                                                    {1, "|en|Deutsch"},
                                                    {2, "|en|Français"},
                                                    {3, "|en|Italiano"},
                                                    {4, "|en|Español"},
                                                    {5, "|en|Nederlands"},
                                                    {6, "|en|Japanese(JPN)"},
                                                    {7, "|en|Chinese(CHS)"}})}}));
    set("SoftwareRevisionBuildNr", 7);
    // From build 7 the entry at index 5 becomes Russian.
    EXPECT_EQ(attrs("DisplayLanguage")["type"]["entries"][5]["description"], "|en|Russian");
}

TEST_F(Units, DisplayMainlineContentOffersTheQuantitiesOfTheConfiguration) {
    struct Case {
        std::vector<std::pair<std::string, int>> values;
        std::vector<int> codes;
    };
    // Expected entry values in the order the module lists them. In flow mode 10 comes before 9, so
    // the comparison checks order as well as membership.
    const Case cases[] = {
        {{{"OperatingMode", 0}}, {0, 1, 2, 6, 7, 8}},
        {{{"OperatingMode", 2}}, {0, 1, 2, 3, 6, 7, 8, 10, 9}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}}, {0, 1, 2, 4, 6, 7, 8}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}}, {0, 1, 2, 5, 6, 7, 8}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}}, {0, 1, 2, 4, 5, 6, 7, 8}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 3}}, {0, 1, 2, 6, 7, 8}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 2}}, {0, 1, 2, 4, 6, 7, 8}},
        {{{"OperatingMode", 1}, {"ConfigurationType", 3}}, {0, 1, 2, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        configure(c.values);
        json j = attrs("DisplayMainlineContent");
        // max_enum stays 26 whatever subset of entries is offered.
        EXPECT_EQ(j["type"]["max_enum"], 26);
        std::vector<int> codes;
        // Collects each entry's value field in list order for the comparison below.
        for (const auto& e : j["type"]["entries"]) codes.push_back(e["value"].get<int>());
        // The message dumps the case's configuration values.
        EXPECT_EQ(codes, c.codes) << json(c.values).dump();
    }
    configure({{"OperatingMode", 2}});
    json j = attrs("DisplayMainlineContent");
    // In flow mode index 7 holds code 10, since the list is 0,1,2,3,6,7,8,10,9; its description is
    // Totaliser 2.
    EXPECT_EQ(j["type"]["entries"][7]["description"],
              "|en|Totaliser 2|de|Summenzähler 2|fr|Totalisateur 2|it|Totalizzatore 2");
    EXPECT_EQ(j["type"]["entries"][0]["description"],
              "|en|Measured value(PV)|de|Hauptmesswert(PV)|fr|Valeur Mesurée(PV)|it|Valore misura (PV)");
    // In the pressure mode the request reads the operating mode five times and nothing else.
    set("OperatingMode", 0);
    // Names(5, ...) uses the vector count constructor to make five equal names.
    EXPECT_EQ(request("DisplayMainlineContent").reads, Names(5, "OperatingMode"));
}

TEST_F(Units, MainLineFormatsWithTheAutomaticEntryFirstOrLast) {
    // Six formats, values 0 to 5, with no automatic entry.
    const json formats = entries({{0, "|en|x"}, {1, "|en|x.x"}, {2, "|en|x.xx"}, {3, "|en|x.xxx"}, {4, "|en|x.xxxx"},
                                  {5, "|en|x.xxxxx"}});
    const char* const automatic = "|en|Auto|de|Auto|fr|Auto|it|Auto";
    json mainline = attrs("DisplayMainlineFormat");
    EXPECT_EQ(mainline["type"], (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 5}, {"entries", formats}}));
    // Classes 2 and 9, the same as MeasuredValue.
    EXPECT_EQ(mainline["classes"], classes({2, 9}));

    json header = attrs("DisplayHeadlineFormat");
    // The head-line format adds Auto as entry 0, so the plain formats shift up by one: "x" sits at
    // index 1 and "x.xxxxx" at index 6.
    EXPECT_EQ(header["type"]["max_enum"], 6);
    EXPECT_EQ(header["type"]["entries"][0]["description"], automatic);
    EXPECT_EQ(header["type"]["entries"][1]["description"], "|en|x");
    EXPECT_EQ(header["type"]["entries"][6]["description"], "|en|x.xxxxx");
    // The foot-line format must have exactly the head-line type.
    EXPECT_EQ(attrs("DisplayFootlineFormat")["type"], header["type"]);

    json automaticFormat = attrs("AutomaticMainLineFormat");
    EXPECT_EQ(automaticFormat["label"], "|en|MAIN DATA FORMAT|de|FORMAT HAUPTZEIL|fr|FORMAT LIGN.PRIN|it|FORMA RIGA PRINC");
    // Here Auto comes last at index 6, after the six plain formats.
    EXPECT_EQ(automaticFormat["type"]["entries"][0]["description"], "|en|x");
    EXPECT_EQ(automaticFormat["type"]["entries"][6]["description"], automatic);
    // A write to the automatic format triggers the main-line format read.
    EXPECT_EQ(automaticFormat["actions"], json({{"post_write", {"read_DisplayMainlineFormat"}}}));
}

TEST_F(Units, DisplayEnumerationsAndReadOnlyValues) {
    EXPECT_EQ(attrs("DisplayAlternatingValues")["type"]["entries"],
              entries({{0, "|en|Off|de|Aus|fr|Arrêt|it|Off"}, {1, "|en|On|de|An|fr|Marche|it|On"}}));
    EXPECT_EQ(attrs("DisplayBargraphFormat")["type"]["entries"][1]["description"],
              "|en|Symetric|de|Symmetrisch|fr|Symetrique|it|Simmetrico");
    EXPECT_EQ(attrs("DisplayHeadlineContent")["label"],
              "|en|HEADER CONTENT|de|INHALT KOPFZEILE|fr|CONTENU EN-TETE|it|CON INTESTAZIONE");
    EXPECT_EQ(attrs("DisplayFootlineContent")["type"]["entries"][0]["description"],
              "|en|Bargraph|de|Bargraph|fr|Bargraphe|it|Bargraph");

    json percent = attrs("MeasuredValuePercent");
    EXPECT_EQ(percent["label"], "|en|MEASURED VALUE %|de|MESSWERT %|fr|VALEUR MESURÉE %|it|VAL. MISURATO %");
    EXPECT_EQ(percent["unit"], "%");
    EXPECT_EQ(percent["type"]["display_format"], ".2f");
    EXPECT_EQ(percent["type"]["edit_format"], ".2f");
    // MeasuredValuePercent has no size key in its type, unlike the enumerations.
    EXPECT_FALSE(percent["type"].contains("size"));

    json deviceType = attrs("DeviceType");
    EXPECT_EQ(deviceType["label"], "|en|DEVICE ID|de|GERÄTE ID|fr|TYPE APPAREIL|it|ID APPARECCHIO");
    EXPECT_EQ(deviceType["type"]["code"], 3);
    // Unsigned 2-byte device id shown as "5u".
    EXPECT_EQ(deviceType["type"]["size"], 2);
    EXPECT_EQ(deviceType["type"]["display_format"], "5u");

    json digits = attrs("VirtualSilDigitsTestString");
    EXPECT_EQ(digits["label"], "|en|DIGITS SET|de|ZEICHENFOLGE|fr|SERIE NUMERIQUE|it|IMP. DIGITS");
    // A 16-byte ASCII string type with no format keys.
    EXPECT_EQ(digits["type"], (json{{"code", 7}, {"name", "ASCII"}, {"size", 16}}));
}

// ================================================================ customer units

TEST_F(Units, HeightUnitScaleWholeAttributeSet) {
    // HeightUnit 0 is the user-unit entry, which makes the height factor valid under the
    // linear-height configuration.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0},
               {"HeightUnit", 0}});
    // A float factor with display and edit formats ".6f" and double limits 1e-6 to 1e6.
    const json expected = {
        {"name", "HeightUnitScale"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|CUST.UNIT FACT.H|de|FAKT.BEN.EINH. H|fr|FACT.UNITÉ UT.H|it|FATT.UNITA LIB.H"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type",
         {{"code", 0}, {"name", "FLOAT"},
          {"scaling_factor", {{"type", "Integer"}, {"value", 1}}},
          {"display_format", ".6f"},
          {"edit_format", ".6f"},
          {"arithmetic_option", 0},
          {"min", {{"type", "Double"}, {"value", 1e-6}}},
          {"max", {{"type", "Double"}, {"value", 1e6}}}}},
    };
    EXPECT_EQ(attrs("HeightUnitScale"), expected);
}

TEST_F(Units, HeightUnitTextWholeAttributeSet) {
    set("OperatingMode", 0);
    // With OperatingMode 0 the text is invalid but keeps read-only handling and its 8-byte packed
    // ASCII type.
    const json expected = {
        {"name", "HeightUnitText"},
        {"kind", "VARIABLE"},
        {"validity", false},
        {"label", "|en|CUSTOMER UNIT H|de|BEN. EINHEIT H|fr|UNITÉ UTILISAT.H|it|UNITÀ LIBERA H"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type", {{"code", 8}, {"name", "PACKED_ASCII"}, {"size", 8}}},
    };
    EXPECT_EQ(attrs("HeightUnitText"), expected);
}

TEST_F(Units, CustomerUnitLabelsAndFactorFormats) {
    // VolumeUnitScale and VirtualVolumeUnitScale are expected to carry the same label.
    const std::pair<const char*, const char*> labels[] = {
        {"FlowUnitScale", "|en|CUST.UNIT FACT.F|de|FAKT.BEN.EINH.F|fr|FACT.UNITÉ UT.F|it|FATT.UNITÀ LIB.F"},
        {"FlowUnitText", "|en|CUSTOMER UNIT F|de|BEN. EINHEIT F|fr|UNITÉ UTILISAT.F|it|UNITÀ LIBERA F"},
        {"Totalizer1UnitScale", "|en|FACT.U.U.TOTAL.1|de|FAKT.BEN.EINH.S1|fr|FACT.TOTALISAT1|it|FATT. TOTALIZZ.1"},
        {"Totalizer2UnitText", "|en|TOT. 2 UNIT TEXT|de|BEN.EINH.SUM. 2|fr|TOT2 UNIT.U.TEXT|it|TOT2 TESTO UNITA"},
        {"LevelUnitText", "|en|LEVEL UNIT TXT|de|BEN.EINH.V. LIN.|fr|UNITÉ NIVEAU SPÉ|it|TESTO UNITA LIV."},
        {"TankContentUnitScale", "|en|FACTOR TANK CONT|de|FAKT.EINH.T.INH.|fr|FACT. CONTENU|it|FATT. CONT. SERB"},
        {"VolumeUnitScale", "|en|CUST.UNIT FACT.V|de|FAKT.BEN.EINH. V|fr|FACT.UNITÉ VOL|it|FATT.UNITÀ LIB.V"},
        {"VirtualVolumeUnitScale", "|en|CUST.UNIT FACT.V|de|FAKT.BEN.EINH. V|fr|FACT.UNITÉ VOL|it|FATT.UNITÀ LIB.V"},
        {"VirtualVolumeUnitText", "|en|CUSTOMER UNIT V|de|BEN. EINHEIT V|fr|UNITÉ UTILISAT.V|it|UNITÀ LIBERA V"},
        {"MassUnitText", "|en|CUSTOMER UNIT M|de|BEN. EINHEIT M|fr|UNITÉ UTILISAT.M|it|UNITÀ LIBERA M"},
        {"Pressure1UnitScale", "|en|CUST.UNIT FACT.P|de|FAKT.BEN.EINH. P|fr|FACT. UNITÉ UT.P|it|FATT.UNITÀ LIB.P"},
    };
    // The name is streamed into the failure message to show which variable failed.
    for (const auto& [name, label] : labels) EXPECT_EQ(attrs(name)["label"], label) << name;

    // The tank content factor uses ".4f" for both formats, unlike the ".6f" of the other factors
    // checked.
    EXPECT_EQ(attrs("TankContentUnitScale")["type"]["display_format"], ".4f");
    EXPECT_EQ(attrs("TankContentUnitScale")["type"]["edit_format"], ".4f");
    EXPECT_EQ(attrs("Pressure1UnitScale")["type"]["edit_format"], ".6f");
    EXPECT_EQ(attrs("MassUnitText")["type"], (json{{"code", 8}, {"name", "PACKED_ASCII"}, {"size", 8}}));
}

struct PairCase {
    // Case name used for the test-name suffix and by PrintTo.
    const char* name;
    // The customer-unit variable under test.
    const char* variable;
    std::vector<std::pair<std::string, int>> values;
    // Expected validity outcome.
    bool valid;
    // Names the validity procedure must read, in order and with repeats.
    Names reads;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

// Common prefix of reads for cases that pass the mode and configuration tests.
const Names kStd = {"OperatingMode", "ConfigurationType"};
// Returns a copy of head with tail appended; for example, with(kStd, {"LevelUnit"}) gives
// OperatingMode, ConfigurationType, LevelUnit.
Names with(const Names& head, std::initializer_list<const char*> tail) {
    Names out = head;
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// The read lists show where each expression stops. Flow factors read only OperatingMode outside
// flow mode. Pressure pairs read only Pressure1Unit in any mode. TankContentPairEasy stops after
// ConfigurationType. MassScaleInEasy reads MassUnit before MeasurandLinear. With LevelType 3,
// volume and mass stop at LevelType and stay valid, while the virtual volume stops there and is
// invalid. A table unit such as HeightUnit 4 makes the height factor invalid after the unit is
// read.
const PairCase kPairs[] = {
    {"FlowInLevelMode", "FlowUnitScale", {{"OperatingMode", 1}, {"FlowUnit", 0}}, false, {"OperatingMode"}},
    {"FlowUserUnit", "FlowUnitText", {{"OperatingMode", 2}, {"FlowUnit", 0}}, true, {"OperatingMode", "FlowUnit"}},
    {"FlowOtherUnit", "FlowUnitScale", {{"OperatingMode", 2}, {"FlowUnit", 3}}, false, {"OperatingMode", "FlowUnit"}},
    {"Totalizer2UserUnit", "Totalizer2UnitText", {{"OperatingMode", 2}, {"Totalizer2Unit", 0}}, true,
     {"OperatingMode", "Totalizer2Unit"}},
    {"PressureInEveryMode", "Pressure1UnitScale", {{"OperatingMode", 2}, {"Pressure1Unit", 0}}, true,
     {"Pressure1Unit"}},
    {"PressureOtherUnit", "Pressure1UnitText", {{"OperatingMode", 0}, {"Pressure1Unit", 1}}, false, {"Pressure1Unit"}},
    {"LevelPair", "LevelUnitText", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelUnit", 0}}, true,
     with(kStd, {"LevelUnit"})},
    {"TankContentPairEasy", "TankContentUnitScale", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, false, kStd},
    // Mass: the factor needs the level mode only, the text the standard configuration.
    {"MassScaleInEasy", "MassUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"LevelType", 0}, {"MeasurandLinear", 2}, {"MassUnit", 0}}, true,
     {"OperatingMode", "LevelType", "MassUnit", "MeasurandLinear"}},
    {"MassTextInEasy", "MassUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"LevelType", 0}, {"MeasurandLinear", 2}, {"MassUnit", 0}}, false,
     kStd},
    {"MassTextLinear", "MassUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 2}, {"MassUnit", 0}}, true,
     with(kStd, {"LevelType", "MeasurandLinear", "MassUnit"})},
    {"MassTextCombined", "MassUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 4}, {"MassUnit", 0}},
     true, with(kStd, {"LevelType", "MeasurandCombined", "MeasurandCombined", "MassUnit"})},
    // Volume: the text tests the unit before the measurand in the linear case.
    {"VolumeScaleLinearOtherUnit", "VolumeUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 1}, {"VolumeUnit", 2}},
     false, with(kStd, {"LevelType", "MeasurandLinear", "VolumeUnit"})},
    {"VolumeTextLinearOtherUnit", "VolumeUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 1}, {"VolumeUnit", 2}},
     false, with(kStd, {"LevelType", "VolumeUnit"})},
    {"VolumeScaleLinearMass", "VolumeUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 2}, {"VolumeUnit", 0}},
     false, with(kStd, {"LevelType", "MeasurandLinear"})},
    {"VolumeTextLinearMass", "VolumeUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 2}, {"VolumeUnit", 0}},
     false, with(kStd, {"LevelType", "VolumeUnit", "MeasurandLinear"})},
    {"VolumeLinearized", "VolumeUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 0}, {"VolumeUnit", 0}},
     true, with(kStd, {"LevelType", "MeasurandLinearized", "VolumeUnit"})},
    {"VolumeUnknownLevelTypeStaysValid", "VolumeUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 3}, {"VolumeUnit", 4}}, true,
     with(kStd, {"LevelType"})},
    {"MassUnknownLevelTypeStaysValid", "MassUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 3}, {"MassUnit", 4}}, true,
     {"OperatingMode", "LevelType"}},
    // Virtual volume: the dry adjustment is tested before the unit.
    {"VirtualVolumeWet", "VirtualVolumeUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 1},
      {"LevelAdjustMode", 0}, {"VirtualVolumeUnit", 0}},
     false, with(kStd, {"LevelType", "MeasurandLinear", "MeasurandLinear", "LevelAdjustMode"})},
    {"VirtualVolumeDryUserUnit", "VirtualVolumeUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 2},
      {"LevelAdjustMode", 1}, {"VirtualVolumeUnit", 0}},
     true,
     with(kStd, {"LevelType", "MeasurandLinear", "MeasurandLinear", "LevelAdjustMode", "VirtualVolumeUnit"})},
    {"VirtualVolumeUnknownLevelType", "VirtualVolumeUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 3}}, false, with(kStd, {"LevelType"})},
    // Height: the largest tree.
    {"HeightLinearHeightUserUnit", "HeightUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0}, {"HeightUnit", 0}},
     true, with(kStd, {"LevelType", "MeasurandLinear", "HeightUnit"})},
    {"HeightLinearTableUnit", "HeightUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0}, {"HeightUnit", 4}},
     false, with(kStd, {"LevelType", "MeasurandLinear", "HeightUnit"})},
    {"HeightLinearPercentWet", "HeightUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 3},
      {"LevelAdjustMode", 0}, {"HeightUnit", 0}},
     false, with(kStd, {"LevelType", "MeasurandLinear", "LevelAdjustMode"})},
    {"HeightLinearPercentDry", "HeightUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 3},
      {"LevelAdjustMode", 1}, {"HeightUnit", 0}},
     true, with(kStd, {"LevelType", "MeasurandLinear", "LevelAdjustMode", "HeightUnit"})},
    {"HeightLinearVolume", "HeightUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 1}, {"HeightUnit", 0}},
     false, with(kStd, {"LevelType", "MeasurandLinear"})},
    {"HeightLinearized", "HeightUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"HeightUnit", 0}}, false,
     with(kStd, {"LevelType"})},
    {"HeightCombinedHeight", "HeightUnitScale",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 1}, {"HeightUnit", 0}},
     true, with(kStd, {"LevelType", "MeasurandCombined", "HeightUnit"})},
    {"HeightCombinedPercentWet", "HeightUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 4},
      {"LevelAdjustMode", 0}, {"HeightUnit", 0}},
     false, with(kStd, {"LevelType", "MeasurandCombined", "LevelAdjustMode"})},
    {"HeightCombinedOutsideItsListStaysValid", "HeightUnitText",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 6}, {"HeightUnit", 3}},
     true, with(kStd, {"LevelType", "MeasurandCombined"})},
    {"HeightEasy", "HeightUnitText", {{"OperatingMode", 1}, {"ConfigurationType", 2}, {"HeightUnit", 0}}, false, kStd},
};

// The locked fixture combined with a PairCase parameter.
class CustomerUnitValidity : public Units, public ::testing::WithParamInterface<PairCase> {};

TEST_P(CustomerUnitValidity, OutcomeAndReadsOfBothProcedures) {
    const PairCase& c = GetParam();
    configure(c.values);
    // Structured binding over the pair returned by validity().
    auto [valid, reads] = validity(c.variable);
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(reads, c.reads);
    // The attribute request evaluates the same expression first, then goes on.
    RequestRecord r = request(c.variable);
    // ASSERT prevents forming a prefix longer than the recorded reads.
    ASSERT_GE(r.reads.size(), c.reads.size());
    // Only the first N attribute reads must equal the validity reads; the lock reads come after.
    // The cast gives the iterator offset a signed type.
    EXPECT_EQ(Names(r.reads.begin(), r.reads.begin() + static_cast<long>(c.reads.size())), c.reads);
    // The attribute set must agree with the validity-only outcome.
    EXPECT_EQ(attrs(c.variable)["validity"], c.valid);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CustomerUnitValidity, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Units, ALeftTrueValidityIsWrittenOnceAndAFailedOneTwice) {
    // MeasurandCombined 6 under the combined level type, where the height expression ends valid.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 6}});
    // A direct host computation that records every call as a string in r.calls, so validity writes
    // can be counted.
    RequestRecord r = host().compute("HeightUnitScale", refhost::RequestOptions{true, std::nullopt},
                                     refhost::Operation::Validity);
    // A passing expression records put_Validity(-1) once and never put_Validity(0).
    EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), "IDDVariable.put_Validity(-1)"), 1);
    EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), "IDDVariable.put_Validity(0)"), 0);
    set("MeasurandCombined", 4);
    set("LevelAdjustMode", 0);
    // MeasurandCombined 4 with a wet adjustment makes the expression fail.
    r = host().compute("HeightUnitScale", refhost::RequestOptions{true, std::nullopt}, refhost::Operation::Validity);
    EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), "IDDVariable.put_Validity(-1)"), 1);
    // The failing case still records -1 once and adds one 0, so validity is written twice.
    EXPECT_EQ(std::count(r.calls.begin(), r.calls.end(), "IDDVariable.put_Validity(0)"), 1);
}

TEST_F(Units, AnUnknownOperatingModeWithTheLockOpenLeavesTheCustomerUnitReadableNeitherWay) {
    set("SilLockStatus_DIAG", 0);
    set("SWLock", Variant::integer(100));
    set("OperatingMode", 5);
    // OperatingMode 5 with the lock released: the text is invalid and neither readable nor
    // writable, yet the type and label are still reported.
    json j = attrs("HeightUnitText");
    EXPECT_EQ(j["validity"], false);
    EXPECT_EQ(j["handling"], (json{{"read", false}, {"write", false}}));
    EXPECT_EQ(j["type"], (json{{"code", 8}, {"name", "PACKED_ASCII"}, {"size", 8}}));
    EXPECT_TRUE(j.contains("label"));
}

TEST(UnitsReferences, ComponentKeepsNoHostObjectAfterItsRequests) {
    // QRV_MODULE_PATH must be non-empty before loading is attempted.
    ASSERT_STRNE(QRV_MODULE_PATH, "");
    {
        // A bare Host outside the fixture, so its whole lifetime ends at the closing brace.
        Host h;
        h.loadModule(QRV_MODULE_PATH);
        // registerAll must succeed before any compute.
        ASSERT_TRUE(h.registerAll().ok());
        // Configuration values are set as 16-bit integers.
        for (const auto& [name, value] : std::vector<std::pair<std::string, int>>{
                 {"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 0},
                 {"HeightUnit", 0}, {"DisplayMainlineContent", 0}})
            h.setValue(name, Variant::integer(static_cast<std::int16_t>(value)));
        // Runs both an attribute request and a validity request for every variable in the area.
        for (const std::string& name : kUnitsVariables) {
            EXPECT_TRUE(h.compute(name).ok()) << name;
            EXPECT_TRUE(h.compute(name, {}, refhost::Operation::Validity).ok()) << name;
        }
    }
    // Checked after the block, once h and its objects have been destroyed; a nonzero count means
    // objects handed out during the requests are still alive.
    EXPECT_EQ(Host::liveObjects(), 0u);
}

}  // namespace
