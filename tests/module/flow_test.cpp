// The flow area's variables through the module, as the reference host sees them:
// whole attribute sets with their texts byte for byte, the validity expressions
// with the variables they read, in order, the handling rules over their inputs,
// limits with their automation types and the totalizer display formats.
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
using qrvtest::typeName;
using qrvtest::json;
using qrvtest::Names;
using qrvtest::typed;
using refhost::RequestRecord;

// The device's built-in access codes (no override is set in these tests).
constexpr std::int32_t kUnlockCode1 = 100;
// The only code in these tests that makes CreepFlowSuppressionHysteresis writable; it also makes
// the hysteresis valid without PrintActivate.
constexpr std::int32_t kServiceCode = 80573;
// Unlocks the standard write rule, so FlowType and the like become writable, but leaves the
// hysteresis invalid and read only.
constexpr std::int32_t kUnlockCode3 = 56094;
// Written to SilPasswordStart in the SIL sequence case. Together with SilModeAllowed_DIAG 1 and
// SilLock 0, it turns write off and stretches the rule's reads to SilPasswordStart, SilLock and
// PollingAddress.
constexpr std::int32_t kSilStartCode = 9307;

// The 41 variables of the area.
const Names kFlowVariables = {
    "FlowType", "MassFlowUnit", "VolumeFlowUnit", "NormFlowUnit", "StandardFlowUnit", "FlowMax", "FlowMaxPressure",
    "AcceptFlowMaxPressure", "LastFlowMax", "CreepFlowSuppressionEnable", "CreepFlowSuppressionOffThreshold",
    "CreepFlowSuppressionHysteresis", "FlowAfterSuppression", "FlowAfterSuppression_DIGITAL_VALUE", "FlowAfterRoot",
    "FlowSimulationValue", "AcceptFlowLowerRangeValue", "AcceptFlowUpperRangeValue", "Totalizer1Mode",
    "Totalizer2Mode", "Totalizer1Reset", "Totalizer1MassUnit", "Totalizer2MassUnit", "Totalizer1VolumeUnit",
    "Totalizer2VolumeUnit", "Totalizer1NormVolumeUnit", "Totalizer2NormVolumeUnit", "Totalizer1StandardVolumeUnit",
    "Totalizer2StandardVolumeUnit", "Totalizer1Float", "Totalizer2Float", "Totalizer1Float_DIGITAL_VALUE",
    "Totalizer2Float_DIGITAL_VALUE", "Totalizer1Value", "Totalizer2Value", "Totalizer1StringValue",
    "Totalizer2StringValue", "Totalizer1StringOverflow", "Totalizer2StringOverflow", "Totalizer1StringMain",
    "Totalizer2StringMain",
};

// Variables that are read only in every state.
const Names kReadOnly = {
    "LastFlowMax", "FlowAfterSuppression", "FlowAfterSuppression_DIGITAL_VALUE", "FlowAfterRoot", "Totalizer1Float",
    "Totalizer2Float", "Totalizer1Float_DIGITAL_VALUE", "Totalizer2Float_DIGITAL_VALUE", "Totalizer1Value",
    "Totalizer2Value", "Totalizer1StringValue", "Totalizer2StringValue", "Totalizer1StringOverflow",
    "Totalizer2StringOverflow", "Totalizer1StringMain", "Totalizer2StringMain",
};

// Entry 0 of every unit selector table, mass, volume, norm and standard, for flow and totalizer
// alike; the tables differ only from entry 1 on.
const char* const kUserUnit = "|en|User unit|de|Benutzereinheit|fr|Unité utilisateur|it|Limiti Utente";

// The two entries shared by the accept variables: 0 aborts and 1 confirms. AcceptFlowMaxPressure,
// AcceptFlowLowerRangeValue and AcceptFlowUpperRangeValue are checked against it.
const json kConfirmEntries =
    entries({{0, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"}, {1, "|en|Confirm|de|Uebernehmen|fr|Confirmer|it|Confirma"}});

// The read sequences of the handling rules as they run in flow mode with the
// device unlocked and no SIL mode allowed.
const Names kWriteLockReadsUnlocked = {"SilLockStatus_DIAG", "SwitchStatus_DIAG", "SWLock", "SWLock", "SWLock",
                                       "OperatingMode",      "SilModeAllowed_DIAG"};

// Each test starts from baseline(); set() and configure() then change single values on the
// reference host before attrs(), validity() or request() reads them back.
class Flow : public qrvtest::ModuleFixture {
protected:
    // Flow mode, unlocked with unlock code 1, no lock input, no SIL sequence.
    void baseline() override {
        // OperatingMode 2 is the flow mode here: the dispatch test expects every variable invalid
        // in modes 0 and 1. SWLock holds unlock code 1, which opens the standard rule but not the
        // hysteresis.
        configure({{"OperatingMode", 2}, {"SilLockStatus_DIAG", 0}, {"SwitchStatus_DIAG", 0}, {"SWLock", kUnlockCode1},
                   {"SilModeAllowed_DIAG", 0}, {"SilPasswordStart", 0}, {"SilLock", 1}, {"PollingAddress", 0},
                   {"PrintActivate", 0}});
    }
};

// ================================================================ dispatch

TEST_F(Flow, EveryVariableAnswersBothOperationsAlikeInAndOutOfFlowMode) {
    // Modes 0 and 1 must make every variable invalid; mode 2 gives each variable its own
    // expression's outcome.
    for (int mode : {0, 1, 2}) {
        set("OperatingMode", mode);
        // These values make the mass, creep-threshold and flow-simulation expressions true in mode
        // 2, while others such as the volume units stay false. The check below compares the two
        // operations, so both outcomes are exercised.
        configure({{"FlowType", 0}, {"CreepFlowSuppressionEnable", 1}, {"SimulationMode", 2}});
        for (const std::string& name : kFlowVariables) {
            SCOPED_TRACE(name + " in mode " + std::to_string(mode));
            // attrs() returns the whole attribute set of one variable as JSON, built by the
            // attribute operation.
            json j = attrs(name);
            // Every attribute is set whatever the validity.
            EXPECT_TRUE(j.contains("label"));
            // Every variable belongs to at least one class, even while invalid.
            EXPECT_EQ(j["classes"].empty(), false);
            EXPECT_TRUE(j.contains("handling"));
            EXPECT_TRUE(j.contains("type"));
            // The validity operation and the attribute set must agree. value() falls back to
            // false, so a missing key only passes where the expression is false.
            EXPECT_EQ(validity(name).first, j.value("validity", false));
            // Outside flow mode the fallback is true, so a missing validity key fails instead of
            // passing unnoticed.
            if (mode != 2) {
                EXPECT_FALSE(j.value("validity", true));
            }
        }
    }
}

// ================================================================ whole attribute sets

TEST_F(Flow, FlowTypeWholeAttributeSet) {
    // Every attribute is compared byte for byte, including the texts in four languages and the two
    // action lists run after an edit and after a write.
    const json expected = {
        {"name", "FlowType"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|FLOW-MEAS. TYPE|de|DURCHFLUSSTYP|fr|TYPE DE DÉBIT|it|TIPO PORTATA"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 3},
          {"entries",
           entries({{0, "|en|Mass|de|Masse|fr|Masse|it|Mass"},
                    {1, "|en|Volume operat. cond|de|Volumen Betriebsbed|fr|Volume cond. util.|it|Volume operat. cond"},
                    {2, "|en|Vol. norm cond.|de|Vol.Normbedingungen|fr|Vol. cond. norm.|it|Vol. cond. Normales"},
                    {3, "|en|Vol. std. cond.|de|Vol.Std.Bedingungen|fr|Vol. cond. std.|it|Vol. cond. estd."}})}}},
        {"actions",
         {{"post_edit", {"SetTotalizerUnitsOffline"}},
          {"post_write", {"read_FlowUnit", "read_Totalizer1Unit", "read_Totalizer2Unit", "read_DisplayMainlineFormat"}}}},
    };
    // The comparison covers the whole set, so any extra key, such as a unit or limits, makes it
    // fail.
    EXPECT_EQ(attrs("FlowType"), expected);
    // A second request builds fresh lists: still four entries, not eight.
    EXPECT_EQ(attrs("FlowType")["actions"], expected["actions"]);
}

// The hysteresis is valid only with the service code or PrintActivate, so the service code is set
// to see validity and write both true.
TEST_F(Flow, CreepFlowSuppressionHysteresisWholeAttributeSetWithTheServiceCode) {
    set("SWLock", kServiceCode);
    const json expected = {
        {"name", "CreepFlowSuppressionHysteresis"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|CREEP FLOW HYST.|de|SCHLEICHM. HYST.|fr|HYST. SUPP.DEBIT|it|IST.BASSA PORT."},
        {"classes", classes({2, 11})},
        {"handling", {{"read", true}, {"write", true}}},
        {"unit", "%"},
        {"type",
         {{"code", 0}, {"name", "FLOAT"},
          {"scaling_factor", typed("Integer", 1)},
          {"display_format", ".2f"},
          {"edit_format", ".2f"},
          {"arithmetic_option", 0},
          {"min", typed("Integer", 0)},
          {"max", typed("Integer", 50)}}},
    };
    // Limits come as typed Integer values 0 and 50, with the unit "%" beside them, the same as the
    // off threshold.
    EXPECT_EQ(attrs("CreepFlowSuppressionHysteresis"), expected);
}

// DisplayMainlineFormat 2 gives the display format ".2f", while the edit format stays ".7f"
// whatever the main line format is.
TEST_F(Flow, FlowAfterSuppressionWholeAttributeSetAndItsTwin) {
    set("DisplayMainlineFormat", 2);
    const json expected = {
        {"name", "FlowAfterSuppression"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|SUPPRESSED FLOW|de|DURCHFLUSS|fr|DÉBIT|it|PORTATA"},
        {"classes", classes({2, 9})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type",
         {{"code", 0}, {"name", "FLOAT"},
          {"scaling_factor", typed("Integer", 1)},
          {"display_format", ".2f"},
          {"edit_format", ".7f"},
          {"arithmetic_option", 0}}},
    };
    // Read only: handling write is false, as it is in every state (see the read-only test).
    EXPECT_EQ(attrs("FlowAfterSuppression"), expected);
    // The _DIGITAL_VALUE twin must match in everything but its name.
    json twin = attrs("FlowAfterSuppression_DIGITAL_VALUE");
    // Only the name is overwritten, so a difference in any other key still fails the comparison.
    twin["name"] = "FlowAfterSuppression";
    EXPECT_EQ(twin, expected);
}

// The three entries select how the totalizer behaves on negative flow; max_enum is the highest
// value, 2.
TEST_F(Flow, Totalizer1ModeWholeAttributeSet) {
    const json expected = {
        {"name", "Totalizer1Mode"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|NEG. FLOW TOT. 1|de|MODUS SUMMENZ. 1|fr|MODE TOTALIS.1|it|MOD.TOTALIZZ 1"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 2},
          {"entries", entries({{0, "|en|Inc. on neg. flow|de|Neg.flow: aufw.|fr|Déb.nég.: inc|it|Port.neg.: anum."},
                               {1, "|en|Dec. on neg. flow|de|Neg.flow: abw.|fr|Déb.nég.: déc|it|Port.neg.: dec."},
                               {2, "|en|Stop on neg. flow|de|Neg.flow: stop|fr|Déb.nég.: stop|it|Port.neg.: stop"}})}}},
    };
    // Totalizer 1 is checked whole; its twin and the reset variable are checked by type only.
    EXPECT_EQ(attrs("Totalizer1Mode"), expected);
    // Totalizer2Mode differs only in its label, so only the type is compared.
    EXPECT_EQ(attrs("Totalizer2Mode")["type"], expected["type"]);
    // The reset selector has two entries, 0 aborts and 1 resets, so max_enum is 1.
    EXPECT_EQ(attrs("Totalizer1Reset")["type"],
              (json{{"code", 4}, {"name", "ENUMERATED"},
                    {"size", 1},
                    {"max_enum", 1},
                    {"entries", entries({{0, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
                                         {1, "|en|Reset|de|Rücksetzen|fr|Remise à zéro|it|Reset"}})}}));
}

// FlowType 3 is the standard-condition flow type, which makes this selector valid; validity true
// is part of the expected set.
TEST_F(Flow, Totalizer1StandardVolumeUnitWholeAttributeSet) {
    set("FlowType", 3);
    const json expected = {
        {"name", "Totalizer1StandardVolumeUnit"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|TOTALIZER 1 UNIT|de|EINH.SUMMENZ. 1|fr|UNITÉ TOTALIS.1|it|UNITÀ TOTALIZZ 1"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 4},
          {"entries", entries({{0, kUserUnit}, {1, "|en|Sdm³"}, {2, "|en|Sm³"}, {3, "|en|SCI"}, {4, "|en|SCF"}})}}},
    };
    EXPECT_EQ(attrs("Totalizer1StandardVolumeUnit"), expected);
}

// Each selector is checked by shape instead of whole: its highest value, its entry count, its
// first entry and its last entry.
TEST_F(Flow, UnitSelectorsOfferTheirWholeTables) {
    // One row per selector: its name, its max_enum and the text of its last entry.
    struct Shape {
        const char* name;
        int maxEnum;
        const char* last;
    };
    // For example, MassFlowUnit has max_enum 17, so it must list 18 entries, with 0 the user unit
    // and 17 "|en|ton/d".
    const Shape shapes[] = {
        {"MassFlowUnit", 17, "|en|ton/d"},         {"VolumeFlowUnit", 35, "|en|bbl/d"},
        {"NormFlowUnit", 4, "|en|Nm³/d"},          {"StandardFlowUnit", 8, "|en|SCFD"},
        {"Totalizer1MassUnit", 6, "|en|ton"},      {"Totalizer2MassUnit", 6, "|en|ton"},
        {"Totalizer1VolumeUnit", 12, "|en|bbl"},   {"Totalizer2VolumeUnit", 12, "|en|bbl"},
        {"Totalizer1NormVolumeUnit", 2, "|en|Nm³"}, {"Totalizer2NormVolumeUnit", 2, "|en|Nm³"},
        {"Totalizer2StandardVolumeUnit", 4, "|en|SCF"},
    };
    // Totalizer1StandardVolumeUnit is left out here because its whole set is compared above.
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        // The type object holds max_enum and the entry list with value and description fields.
        json type = attrs(s.name)["type"];
        EXPECT_EQ(type["max_enum"], s.maxEnum);
        // An ASSERT, because back() below must not run on an empty or short list: the entry count
        // is max_enum + 1 when the values run without gaps from 0.
        ASSERT_EQ(type["entries"].size(), static_cast<std::size_t>(s.maxEnum + 1));
        // The user unit always comes first, at value 0.
        EXPECT_EQ(type["entries"][0]["description"], kUserUnit);
        // The last entry's text is compared in its English-only form, as the table gives it.
        EXPECT_EQ(type["entries"].back()["description"], s.last);
    }
    // Labels for the second totalizer differ from the first only in their digit.
    EXPECT_EQ(attrs("Totalizer2VolumeUnit")["label"],
              "|en|TOTALIZER 2 UNIT|de|EINH.SUMMENZ. 2|fr|UNITÉ TOTALIS.2|it|UNITÀ TOTALIZZ 2");
    // The norm flow selector's label is checked apart from the shape table.
    EXPECT_EQ(attrs("NormFlowUnit")["label"], "|en|NORM FLOW UNIT|de|NORM.DURCHFL.EIN|fr|UNITÉ DÉB.NORM.|it|UN. PORT. NORM.");
}

// The scale and accept variables take no limits and no unit of their own.
TEST_F(Flow, ScaleAndAcceptVariables) {
    // FlowMax is in class 1, unlike most of the area's variables, which are in class 2.
    json flowMax = attrs("FlowMax");
    EXPECT_EQ(flowMax["label"], "|en|MAX. FLOW|de|MAX. DURCHFLUSS|fr|DÉBIT MAX|it|MAX. PORTATA");
    EXPECT_EQ(flowMax["classes"], classes({1}));
    // Display and edit format are both ".6f"; the pressure variant below edits with ".4f".
    EXPECT_EQ(flowMax["type"]["display_format"], ".6f");
    EXPECT_EQ(flowMax["type"]["edit_format"], ".6f");
    // No limits and no unit: the unit relation gives the unit.
    EXPECT_FALSE(flowMax["type"].contains("min"));
    // The unit key is left out entirely, not set to an empty text.
    EXPECT_FALSE(flowMax.contains("unit"));
    // FlowMaxPressure also has no unit of its own.
    json pressure = attrs("FlowMaxPressure");
    EXPECT_EQ(pressure["type"]["edit_format"], ".4f");
    EXPECT_FALSE(pressure.contains("unit"));

    json accept = attrs("AcceptFlowMaxPressure");
    // The accept variables are two-entry enumerations with size 1 and max_enum 1.
    EXPECT_EQ(accept["type"], (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 1}, {"entries", kConfirmEntries}}));
    EXPECT_EQ(attrs("AcceptFlowUpperRangeValue")["label"],
              "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ECH.|it|IMPOST. FINE MIS");
    EXPECT_EQ(attrs("AcceptFlowLowerRangeValue")["type"]["entries"], kConfirmEntries);

    // The off threshold has the same range and unit as the hysteresis, 0 to 50 %, without its
    // access rule.
    json threshold = attrs("CreepFlowSuppressionOffThreshold");
    EXPECT_EQ(threshold["unit"], "%");
    EXPECT_EQ(threshold["type"]["min"], typed("Integer", 0));
    EXPECT_EQ(threshold["type"]["max"], typed("Integer", 50));

    // Enable is a 0 = Off, 1 = On enumeration whose only action runs after a write.
    json enable = attrs("CreepFlowSuppressionEnable");
    EXPECT_EQ(enable["type"]["entries"],
              entries({{0, "|en|Off|de|Aus|fr|Arrêt|it|Off"}, {1, "|en|On|de|An|fr|Marche|it|On"}}));
    // Unlike FlowType, there is no post_edit list, so the actions object has a single key.
    EXPECT_EQ(enable["actions"], json({{"post_write", {"post_write_CreepFlowSuppressionEnable"}}}));

    // LastFlowMax shows two decimals, and FlowAfterRoot shows four.
    json last = attrs("LastFlowMax");
    EXPECT_EQ(last["label"], "|en|LAST FLOW MAX|de|LETZ.DURCHFL.MAX|fr|DÉBIT MAX|it|MAX. PORTATA");
    EXPECT_EQ(last["type"]["display_format"], ".2f");
    EXPECT_EQ(attrs("FlowAfterRoot")["type"]["display_format"], ".4f");
    // The simulation value shares class 1 with FlowMax.
    EXPECT_EQ(attrs("FlowSimulationValue")["classes"], classes({1}));
}

// Each reading is a read-only text of class 2 and 9 with a fixed size; no formats or limits
// appear.
TEST_F(Flow, TotalizerTextReadings) {
    // code is the type code and size its byte size, e.g. 7 with 8 for Totalizer1Value and 7 with 6
    // for the main-line strings.
    struct Text {
        const char* name;
        int code;
        int size;
        const char* label;
    };
    // The StringValue and StringOverflow rows use code 8, the rest code 7.
    const Text texts[] = {
        {"Totalizer1Value", 7, 8, "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISEUR 1|it|TOTALIZZATORE 1"},
        {"Totalizer2Value", 7, 8, "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISEUR 2|it|TOTALIZZATORE 2"},
        {"Totalizer1StringValue", 8, 8, "|en|TOTALISER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZ. 1"},
        {"Totalizer2StringValue", 8, 8, "|en|TOTALISER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZ. 2"},
        {"Totalizer1StringOverflow", 8, 8, "|en|TOTAL.1 OVERFLOW|de|SUMMENZ.1 ÜBERL.|fr|TOT.1 DÉPASSEMT|it|OVERFLOW TOT. 1"},
        {"Totalizer2StringOverflow", 8, 8, "|en|TOTAL.2 OVERFLOW|de|SUMMENZ.2 ÜBERL.|fr|TOT. 2 DÉPASSEMT|it|OVERFLOW TOT. 2"},
        {"Totalizer1StringMain", 7, 6, "|en|TOTALIZER1|de|SUMMENZ.1|fr|TOTALISATEUR 1|it|TOTALIZER1"},
        {"Totalizer2StringMain", 7, 6, "|en|TOTALIZER 2|de|SUMMENZ.2|fr|TOTALISATEUR 2|it|TOTALIZER 2"},
    };
    // Baseline flow mode makes every reading valid, so validity true is expected for all eight.
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        // typeName() gives the type name that belongs to the code, so the name is not written out
        // per row.
        const json expected = {
            {"name", t.name},
            {"kind", "VARIABLE"},
            {"validity", true},
            {"label", t.label},
            {"classes", classes({2, 9})},
            {"handling", {{"read", true}, {"write", false}}},
            {"type", {{"code", t.code}, {"name", typeName(t.code)}, {"size", t.size}}},
        };
        // A whole-set comparison: any extra attribute fails.
        EXPECT_EQ(attrs(t.name), expected);
    }
}

// ================================================================ validity expressions

struct ValidityCase {
    // Case name, printed by PrintTo and used as the generated test name.
    const char* what;
    // The variable whose validity expression is evaluated.
    const char* name;
    // Host values set over the baseline before the evaluation.
    std::vector<std::pair<std::string, std::int32_t>> values;
    // Expected outcome of the expression.
    bool valid;
    // Variables the expression reads, in order. A false mode check stops it after OperatingMode.
    Names reads;
};
// Makes failure messages show the case name instead of raw bytes of the struct.
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.what; }

// Parameterised form of the Flow fixture, with one instance per ValidityCase.
class FlowValidity : public Flow, public ::testing::WithParamInterface<ValidityCase> {};

// The validity operation alone, then the attribute request, must both reach the same outcome
// through the same leading reads.
TEST_P(FlowValidity, BothOperationsGiveTheOutcomeAfterTheReadsItReaches) {
    const ValidityCase& c = GetParam();
    // Applied over baseline, so an empty list means flow mode, unlocked.
    configure(c.values);
    // validity() returns the outcome and the reads the expression made, in order.
    auto [valid, reads] = validity(c.name);
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(reads, c.reads);
    // The attribute request evaluates the same expression first.
    RequestRecord r = request(c.name);
    // An ASSERT, so the prefix slice below cannot run past the end of the record.
    ASSERT_GE(r.reads.size(), c.reads.size());
    // Only the leading reads are compared, because the request goes on to read for handling and
    // formats afterwards.
    EXPECT_EQ(Names(r.reads.begin(), r.reads.begin() + static_cast<long>(c.reads.size())), c.reads);
    // The fallback is the opposite of the expected value, so a missing validity key always fails.
    EXPECT_EQ(host().itemJson(c.name).value("validity", !c.valid), c.valid);
}

// The cases cover each selector at its own flow type, an unknown flow type of 4, and the short cut
// where a false mode check skips every further read.
const ValidityCase kValidityCases[] = {
    {"FlowTypeInFlowMode", "FlowType", {}, true, {"OperatingMode"}},
    {"FlowTypeInLevelMode", "FlowType", {{"OperatingMode", 1}}, false, {"OperatingMode"}},
    {"FlowTypeInPressureMode", "FlowType", {{"OperatingMode", 0}}, false, {"OperatingMode"}},
    {"MassFlowUnitAtMass", "MassFlowUnit", {{"FlowType", 0}}, true, {"OperatingMode", "FlowType"}},
    {"MassFlowUnitAtVolume", "MassFlowUnit", {{"FlowType", 1}}, false, {"OperatingMode", "FlowType"}},
    {"VolumeFlowUnitAtVolume", "VolumeFlowUnit", {{"FlowType", 1}}, true, {"OperatingMode", "FlowType"}},
    {"NormFlowUnitAtNorm", "NormFlowUnit", {{"FlowType", 2}}, true, {"OperatingMode", "FlowType"}},
    {"StandardFlowUnitAtStandard", "StandardFlowUnit", {{"FlowType", 3}}, true, {"OperatingMode", "FlowType"}},
    {"StandardFlowUnitAtUnknownType", "StandardFlowUnit", {{"FlowType", 4}}, false, {"OperatingMode", "FlowType"}},
    {"SelectorOutsideFlowModeDoesNotReadFlowType", "VolumeFlowUnit", {{"OperatingMode", 1}, {"FlowType", 1}}, false,
     {"OperatingMode"}},
    {"Totalizer1MassUnitAtMass", "Totalizer1MassUnit", {{"FlowType", 0}}, true, {"OperatingMode", "FlowType"}},
    {"Totalizer2VolumeUnitAtVolume", "Totalizer2VolumeUnit", {{"FlowType", 1}}, true, {"OperatingMode", "FlowType"}},
    {"Totalizer2VolumeUnitAtMass", "Totalizer2VolumeUnit", {{"FlowType", 0}}, false, {"OperatingMode", "FlowType"}},
    {"Totalizer1NormVolumeUnitAtNorm", "Totalizer1NormVolumeUnit", {{"FlowType", 2}}, true,
     {"OperatingMode", "FlowType"}},
    {"Totalizer2StandardVolumeUnitAtStandard", "Totalizer2StandardVolumeUnit", {{"FlowType", 3}}, true,
     {"OperatingMode", "FlowType"}},
    {"TotalizerUnitOutsideFlowMode", "Totalizer1MassUnit", {{"OperatingMode", 0}, {"FlowType", 0}}, false,
     {"OperatingMode"}},
    {"OffThresholdWithSuppressionOn", "CreepFlowSuppressionOffThreshold", {{"CreepFlowSuppressionEnable", 1}}, true,
     {"OperatingMode", "CreepFlowSuppressionEnable"}},
    {"OffThresholdWithSuppressionOff", "CreepFlowSuppressionOffThreshold", {{"CreepFlowSuppressionEnable", 0}}, false,
     {"OperatingMode", "CreepFlowSuppressionEnable"}},
    {"OffThresholdWithUnknownEnable", "CreepFlowSuppressionOffThreshold", {{"CreepFlowSuppressionEnable", 2}}, false,
     {"OperatingMode", "CreepFlowSuppressionEnable"}},
    {"OffThresholdOutsideFlowMode", "CreepFlowSuppressionOffThreshold",
     {{"OperatingMode", 1}, {"CreepFlowSuppressionEnable", 1}}, false, {"OperatingMode"}},
    {"HysteresisWithServiceCode", "CreepFlowSuppressionHysteresis", {{"SWLock", kServiceCode}}, true,
     {"OperatingMode", "SWLock", "PrintActivate"}},
    {"HysteresisWithPrintActivate", "CreepFlowSuppressionHysteresis", {{"PrintActivate", 1}}, true,
     {"OperatingMode", "SWLock", "PrintActivate"}},
    {"HysteresisWithUnlockCode3", "CreepFlowSuppressionHysteresis", {{"SWLock", kUnlockCode3}}, false,
     {"OperatingMode", "SWLock", "PrintActivate"}},
    {"HysteresisOutsideFlowMode", "CreepFlowSuppressionHysteresis", {{"OperatingMode", 0}, {"SWLock", kServiceCode}},
     false, {"OperatingMode"}},
    {"FlowSimulationSelected", "FlowSimulationValue", {{"SimulationMode", 2}}, true,
     {"OperatingMode", "SimulationMode"}},
    {"PressureSimulationSelected", "FlowSimulationValue", {{"SimulationMode", 1}}, false,
     {"OperatingMode", "SimulationMode"}},
    {"SimulationOutsideFlowMode", "FlowSimulationValue", {{"OperatingMode", 1}, {"SimulationMode", 2}}, false,
     {"OperatingMode"}},
    {"TotalizerReadingInFlowMode", "Totalizer2StringMain", {}, true, {"OperatingMode"}},
    {"TotalizerReadingInLevelMode", "Totalizer1Float", {{"OperatingMode", 1}}, false, {"OperatingMode"}},
};
// Test names come from the what field, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Expressions, FlowValidity, ::testing::ValuesIn(kValidityCases),
                         [](const auto& info) { return std::string(info.param.what); });

// ================================================================ handling

TEST_F(Flow, WritableVariablesFollowTheWriteLockRuleWithFlowModeAsModeZero) {
    // One write-lock state, with the handling expected in it.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::int32_t>> values;
        bool read, write;
        // The rule's reads form the tail of the request record, because validity reads come first.
        Names reads;  // of the rule, after the validity reads
    };
    // The rule stops as soon as it decides. The hardware switch ends it after two reads, no code
    // after five, and a running SIL sequence only after ten.
    const Case cases[] = {
        {"unlock code 3", {{"SWLock", kUnlockCode3}}, true, true, kWriteLockReadsUnlocked},
        {"hardware switch", {{"SwitchStatus_DIAG", 1}}, true, false, {"SilLockStatus_DIAG", "SwitchStatus_DIAG"}},
        {"no code", {{"SWLock", 0}}, true, false, {"SilLockStatus_DIAG", "SwitchStatus_DIAG", "SWLock", "SWLock", "SWLock"}},
        {"SIL sequence running",
         {{"SilModeAllowed_DIAG", 1}, {"SilPasswordStart", kSilStartCode}, {"SilLock", 0}, {"PollingAddress", 0}},
         true,
         false,
         {"SilLockStatus_DIAG", "SwitchStatus_DIAG", "SWLock", "SWLock", "SWLock", "OperatingMode",
          "SilModeAllowed_DIAG", "SilPasswordStart", "SilLock", "PollingAddress"}},
    };
    // One variable from each writable group: flow type, scale, reset, unit selector, accept and
    // enable. All follow the same rule.
    for (const char* name : {"FlowType", "FlowMax", "Totalizer1Reset", "Totalizer2StandardVolumeUnit",
                             "AcceptFlowLowerRangeValue", "CreepFlowSuppressionEnable"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            // Cases would otherwise pile their values on each other, e.g. the hardware switch
            // would stay set for the SIL case.
            baseline();
            configure(c.values);
            // request() is needed for the read record; itemJson() then gives the attribute set the
            // same request built.
            RequestRecord r = request(name);
            json j = host().itemJson(name);
            EXPECT_EQ(j["handling"], (json{{"read", c.read}, {"write", c.write}}));
            ASSERT_GE(r.reads.size(), c.reads.size());
            // Compares the last reads. For the hardware switch that is SilLockStatus_DIAG,
            // SwitchStatus_DIAG, nothing after.
            EXPECT_EQ(Names(r.reads.end() - static_cast<long>(c.reads.size()), r.reads.end()), c.reads);
        }
    }
}

// Validity and write of the hysteresis differ: PrintActivate makes it valid but not writable, and
// only the service code gives both.
TEST_F(Flow, TheHysteresisOpensOnlyToTheServiceCode) {
    // The lock code, the print flag and the expected validity and write.
    struct Case {
        std::int32_t swLock;
        int printActivate;
        bool valid, write;
    };
    const Case cases[] = {
        {kUnlockCode1, 0, false, false},
        {kUnlockCode3, 0, false, false},
        {kUnlockCode1, 1, true, false},
        {kServiceCode, 0, true, true},
    };
    // configure() sets both values each time, so no case inherits the previous one's code or flag.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.swLock << "/" << c.printActivate);
        configure({{"SWLock", c.swLock}, {"PrintActivate", c.printActivate}});
        // attrs() is enough here because only the outcome matters, not the reads.
        json j = attrs("CreepFlowSuppressionHysteresis");
        EXPECT_EQ(j["validity"], c.valid);
        // Read stays true in every case; only write changes.
        EXPECT_EQ(j["handling"], (json{{"read", true}, {"write", c.write}}));
        // FlowMax, under the standard rule, is writable with every code.
        EXPECT_EQ(attrs("FlowMax")["handling"], (json{{"read", true}, {"write", true}}));
    }
}

// Modes 0, 2 and 3 with no code or the service code; neither the mode nor the code may ever open a
// reading for writing.
TEST_F(Flow, ReadingsAreReadOnlyInEveryLockStateAndMode) {
    for (int mode : {0, 2, 3}) {
        for (std::int32_t code : {0, kServiceCode}) {
            // Both values are set together for each pair, so later pairs don't inherit the
            // previous ones.
            configure({{"OperatingMode", mode}, {"SWLock", code}});
            for (const std::string& name : kReadOnly) {
                SCOPED_TRACE(name);
                // Handling is checked without regard to validity, which is false outside mode 2.
                EXPECT_EQ(attrs(name)["handling"], (json{{"read", true}, {"write", false}}));
            }
        }
    }
}

// ================================================================ totalizer formats

TEST_F(Flow, TotalizerFloatFormatFollowsFlowTypeAndItsOwnUnitReadTwice) {
    // Flow type 1 with totalizer units 9 and 8 give ".1f" for totalizer 1 and ".5f" for totalizer
    // 2.
    configure({{"FlowType", 1}, {"Totalizer1Unit", 9}, {"Totalizer2Unit", 8}});
    RequestRecord r = request("Totalizer1Float");
    // After the validity read, the pair FlowType, Totalizer1Unit is read twice. Each totalizer
    // reads only its own unit.
    EXPECT_EQ(r.reads, (Names{"OperatingMode", "FlowType", "Totalizer1Unit", "FlowType", "Totalizer1Unit"}));
    json t1 = host().itemJson("Totalizer1Float");
    EXPECT_EQ(t1["label"], "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISEUR 1|it|TOTALIZZATORE 1");
    EXPECT_EQ(t1["classes"], classes({2, 9}));
    // Display and edit format are both taken from flow type and unit.
    EXPECT_EQ(t1["type"], (json{{"code", 0}, {"name", "FLOAT"},
                                {"scaling_factor", typed("Integer", 1)},
                                {"display_format", ".1f"},
                                {"edit_format", ".1f"},
                                {"arithmetic_option", 0}}));
    RequestRecord r2 = request("Totalizer2Float");
    // Totalizer 2 reads Totalizer2Unit, never Totalizer1Unit.
    EXPECT_EQ(r2.reads, (Names{"OperatingMode", "FlowType", "Totalizer2Unit", "FlowType", "Totalizer2Unit"}));
    EXPECT_EQ(host().itemJson("Totalizer2Float")["type"]["display_format"], ".5f");

    struct Case {
        int flowType, unit;
        const char* format;
    };
    // Flow type and unit pick the format: 0/7, 2/3 and 3/5 give "%G", 3/4 gives ".2f", and 0/3
    // gives ".6f".
    for (const Case& c : {Case{0, 7, "%G"}, Case{2, 3, "%G"}, Case{3, 5, "%G"}, Case{3, 4, ".2f"}, Case{0, 3, ".6f"}}) {
        SCOPED_TRACE(testing::Message() << c.flowType << "/" << c.unit);
        // Only totalizer 1's unit changes; FlowType is set again in each case.
        configure({{"FlowType", c.flowType}, {"Totalizer1Unit", c.unit}});
        json type = attrs("Totalizer1Float")["type"];
        EXPECT_EQ(type["display_format"], c.format);
        EXPECT_EQ(type["edit_format"], c.format);
    }
}

// The format expression runs even when validity is false, as here in mode 1.
TEST_F(Flow, AnUnknownFlowTypeGivesSevenDecimalsWithoutReadingTheUnitEvenOutsideFlowMode) {
    configure({{"OperatingMode", 1}, {"FlowType", 4}, {"Totalizer1Unit", 9}});
    RequestRecord r = request("Totalizer1Float");
    // With flow type 4 the unit is never read, only FlowType twice after the mode.
    EXPECT_EQ(r.reads, (Names{"OperatingMode", "FlowType", "FlowType"}));
    json j = host().itemJson("Totalizer1Float");
    EXPECT_EQ(j["validity"], false);
    // Seven decimals for an unknown flow type; unit 9 has no effect.
    EXPECT_EQ(j["type"]["display_format"], ".7f");
    EXPECT_EQ(j["type"]["edit_format"], ".7f");
}

// The twins have a fixed format and read nothing beyond the validity read, whatever flow type and
// unit hold.
TEST_F(Flow, DigitalValueTwinsAlwaysCarrySevenDecimals) {
    configure({{"FlowType", 1}, {"Totalizer1Unit", 9}, {"Totalizer2Unit", 9}});
    for (const char* name : {"Totalizer1Float_DIGITAL_VALUE", "Totalizer2Float_DIGITAL_VALUE"}) {
        SCOPED_TRACE(name);
        RequestRecord r = request(name);
        // Only OperatingMode is read, unlike the float readings above.
        EXPECT_EQ(r.reads, Names{"OperatingMode"});
        json j = host().itemJson(name);
        EXPECT_EQ(j["type"]["display_format"], ".7f");
        EXPECT_EQ(j["type"]["edit_format"], ".7f");
    }
    // Twin and reading share the same label.
    EXPECT_EQ(attrs("Totalizer2Float_DIGITAL_VALUE")["label"], attrs("Totalizer2Float")["label"]);
}

// DisplayMainlineFormat sets only the display decimals of FlowAfterSuppression; editing stays at
// seven, and FlowAfterRoot stays at four.
TEST_F(Flow, MainFlowReadingFollowsTheMainLineFormat) {
    // 0 and 5 give ".0f" and ".5f". 6 and -1, one above and one below that span, both give ".3f".
    const std::pair<int, const char*> cases[] = {{0, ".0f"}, {5, ".5f"}, {6, ".3f"}, {-1, ".3f"}};
    for (const auto& [decimals, format] : cases) {
        SCOPED_TRACE(decimals);
        set("DisplayMainlineFormat", decimals);
        // After the mode, DisplayMainlineFormat is the only variable read.
        RequestRecord r = request("FlowAfterSuppression");
        EXPECT_EQ(r.reads, (Names{"OperatingMode", "DisplayMainlineFormat"}));
        json type = host().itemJson("FlowAfterSuppression")["type"];
        EXPECT_EQ(type["display_format"], format);
        EXPECT_EQ(type["edit_format"], ".7f");
        // FlowAfterRoot does not follow the main-line format.
        EXPECT_EQ(attrs("FlowAfterRoot")["type"]["display_format"], ".4f");
    }
}

// The request must still answer when OperatingMode holds no value at all.
TEST_F(Flow, AnUnsetOperatingModeIsNoFlowMode) {
    // With the value cleared, the mode reads as 0, which is not flow mode, so FlowMax comes out
    // invalid.
    host().clearValue("OperatingMode");
    // An unset value is Empty and counts as 0: the request still answers.
    EXPECT_EQ(attrs("FlowMax")["validity"], false);
}

}  // namespace
