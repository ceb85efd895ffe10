// The linearisation table's variables through the module, as the reference host
// sees them: whole attribute sets with their texts byte for byte, the validity
// expressions with the variables they read in order, the handling rules over
// their inputs, the unit rules of the table values, the computed limits of the
// editor's X column, and the 64 table points generated from one body per column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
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
using qrvtest::operator+;
using qrvtest::typed;
using refhost::RequestRecord;

// The variables of the area other than the 64 points.
const Names kDeviceTable = {
    "LinearisationTableMode",    "LinearizationTableSelection", "LinearizationTablePreEdit",
    "LinearizationTablePostView", "LevelTankDescription",       "LinearisationTableIndex",
    "LinearisationTableXValue",  "LinearisationTableYValue",    "LinearisationTableXYValues",
    "LinearisationTableXBuffer", "LinearisationTableYBuffer",   "ReadOnlyLinearisationTableXValue",
};
// Host-side variables of the area. The twelve device-table names, these twenty-one and the 64
// points make the 97 names the dispatch test walks: 12 + 21 + 2 × 32.
const Names kHostSide = {
    "Lin2index",          "parLocalTableModified", "StatusCallback_00",   "ProgressCallback_00",
    "LinTypeX_00",        "LinTypeY_00",           "LinTankList_00",      "TableDisplayType",
    "DifferentialUnitMap", "LinMode",              "LinTable",            "LinTankIDCharset",
    "LinTankIDLength",    "KyrDeviceChannel1",     "LevelTankDescription_LOCAL",
    "LevelUnit",          "TankContentUnit",       "MassUnitUserValue",   "VolumeUnitUserValue",
    "HeightUnitUserValue", "Pressure1UnitUserValue",
};
// Name of the X point k. The tests use k from 0 to 31, so "LEInputLevelManual_1_9" is xPoint(9).
std::string xPoint(int k) { return "LEInputLevelManual_1_" + std::to_string(k); }
// Name of the Y point k, over the same range as the X points.
std::string yPoint(int k) { return "LE_InputVolume_1_" + std::to_string(k); }

// Variables whose procedures never set the validity.
const Names kNoValidity = {"Lin2index",        "ProgressCallback_00", "LinTypeX_00",     "LinTypeY_00",
                           "LinTankList_00",   "TableDisplayType",    "DifferentialUnitMap", "LinMode",
                           "LinTable",         "LinTankIDCharset",    "LinTankIDLength", "KyrDeviceChannel1",
                           "LevelUnit",        "TankContentUnit",     "MassUnitUserValue", "VolumeUnitUserValue",
                           "HeightUnitUserValue", "Pressure1UnitUserValue"};

// Two entries, 0 and 1. The tests expect both LinearisationTableMode and its host-side copy
// LinMode to carry this list with max_enum 1.
const json kEditModes = entries({{0, "|en|Manual|de|Manuell|fr|Manuel|it|Manuale"},
                                 {1, "|en|Semiautomatic|de|Halbautomatisch|fr|Semi-automatique|it|Semiautomatica"}});

// Builds the type object of a numeric variable: its code, the name typeName gives for that code, a
// fixed integer scaling factor of 1, the two formats and arithmetic option 0. It adds no size, min
// or max, so callers add those where the module sets them.
json arithmetic(int code, const json& display, const json& edit) {
    return {{"code", code}, {"name", typeName(code)},
            {"scaling_factor", {{"type", "Integer"}, {"value", 1}}},
            {"display_format", display},
            {"edit_format", edit},
            {"arithmetic_option", 0}};
}

// The reads of a three-test validity expression. LevelType appears twice because the expressions
// read it twice before passing.
const Names kLinearised = {"OperatingMode", "ConfigurationType", "LevelType", "LevelType"};
// Four tests: the three above, then the table selection.
const Names kEditor = kLinearised + Names{"LinearizationTableSelection"};
// Two tests: the reads of an expression that passes on the operating mode and configuration alone.
const Names kStandard = {"OperatingMode", "ConfigurationType"};
// The standard rule's reads when the SIL lock diagnostics lock it.
const Names kSilLocked = {"SilLockStatus_DIAG", "SwitchStatus_DIAG"};

// Every test starts from baseline(): SilLockStatus_DIAG at 1 and SwitchStatus_DIAG at 0. The
// standard handling rule therefore denies writing after reading both, and the whole-set
// expectations show write false unless a test opens the lock.
class Linearisation : public qrvtest::ModuleFixture {
protected:
    // Locked by the SIL lock: the standard rule grants READ after two reads.
    void baseline() override {
        set("SilLockStatus_DIAG", 1);
        set("SwitchStatus_DIAG", 0);
    }

    // The standard level configuration with a level type and table selection.
    void standard(int levelType, int selection = 1, int mode = 0) {
        // OperatingMode 1 with ConfigurationType 0 is the configuration under which the validity
        // cases make the table variables valid. LevelType, selection and mode choose the path.
        // With the defaults (selection 1, mode 0), standard(2) matches the EditorManual case.
        configure({{"OperatingMode", 1},
                   {"ConfigurationType", 0},
                   {"LevelType", levelType},
                   {"LinearizationTableSelection", selection},
                   {"LinearisationTableMode", mode}});
    }
};

// ================================================================ dispatch

TEST_F(Linearisation, EveryVariableAnswersAndTheValidityRequestAgreesWithTheAttributeRequest) {
    // LevelType 2 with the editor selection and manual mode, so most device variables are valid
    // and the validity check below sees true values.
    standard(2);
    Names all = kDeviceTable + kHostSide;
    // Adds the X and Y point of each of the 32 lines.
    for (int k = 0; k < 32; ++k) all = all + Names{xPoint(k), yPoint(k)};
    // Guards the count before the loop, so a name list that has grown or shrunk fails here rather
    // than silently testing a different set.
    ASSERT_EQ(all.size(), 97u);
    for (const std::string& name : all) {
        // Every variable must give an attribute set with a type, whether or not it has a validity.
        json j = attrs(name);
        EXPECT_TRUE(j.contains("type")) << name;
        // The third argument asks for the call log that the loop below searches.
        RequestRecord v = request(name, refhost::Operation::Validity, true);
        bool setsValidity = false;
        // rfind with position 0 only matches at the start, so this is a prefix test on each logged
        // call.
        for (const auto& c : v.calls) setsValidity |= c.rfind("IDDVariable.put_Validity", 0) == 0;
        // Membership in kNoValidity decides which of the two behaviours is expected for this name.
        const bool none = std::find(kNoValidity.begin(), kNoValidity.end(), name) != kNoValidity.end();
        // A variable in kNoValidity must make no put_Validity call. Every other variable must make
        // at least one.
        EXPECT_EQ(setsValidity, !none) << name;
        // The attribute set carries a "validity" key exactly when the procedure sets it, so the
        // two requests agree on which variables have one.
        EXPECT_EQ(j.contains("validity"), !none) << name;
        if (!none) {
            // Only reached for variables with a validity. The value from the validity request is
            // compared with plat::kTrue, not taken as a bool, and must match the attribute set's
            // bool.
            EXPECT_EQ(v.validity == plat::kTrue, j["validity"].get<bool>()) << name;
        }
    }
}

// ================================================================ mode, selection and editing

TEST_F(Linearisation, PreEditWholeAttributeSet) {
    // LevelType 1, editor selection, manual mode: PreEdit is valid and the baseline SIL lock makes
    // it read-only.
    standard(1);
    // Whole-set comparison: any extra key, such as a unit or a different action list, fails the
    // test, not just a changed value.
    const json expected = {
        {"name", "LinearizationTablePreEdit"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|EDITOR TABLE|de|TABELLENEDITOR|fr|TABLE D´ÉDITION|it|EDITOR DI TABELL"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 2},
          {"entries",
           entries({{0, "|en|Continue edit|de|Weitereditieren|fr|Continuer edition|it|Continua modifica"},
                    {1, "|en|New Table|de|Neue Tabelle|fr|Nouvelle Table|it|Nuova tabella"},
                    {2, "|en|Edit measure table|de|Messtabelle edit.|fr|Ed.Table en mésure|it|Edit measure table"}})}}},
        {"actions", {{"post_edit", {"method_table_modified_lin"}}}},
    };
    // nlohmann::json compares objects by key and value, so the order of the keys in the literal
    // above does not matter.
    EXPECT_EQ(attrs("LinearizationTablePreEdit"), expected);
    // Validity (four tests), then the standard rule stopped by the SIL lock.
    EXPECT_EQ(request("LinearizationTablePreEdit").reads, kEditor + kSilLocked);
}

TEST_F(Linearisation, SelectionPostViewAndModeTypes) {
    // LevelType 2 with the editor selection; the type checks below do not depend on the
    // configuration, only the validity does.
    standard(2);
    json selection = attrs("LinearizationTableSelection");
    EXPECT_EQ(selection["label"], "|en|TABLE SELECTION|de|TABELLENAUSWAHL|fr|SELECT. TABLE L.|it|TABELLA DI SELEZ");
    EXPECT_EQ(selection["type"],
              (json{{"code", 4}, {"name", "ENUMERATED"},
                    {"size", 1},
                    {"max_enum", 1},
                    {"entries",
                     entries({{0, "|en|View meas.Table|de|Messtabellenansicht|fr|Table de Mesure|it|View meas.Table"},
                              {1, "|en|Editor Table|de|Tabelleneditor|fr|Tableau Edition|it|Editor di tabella"}})}}));
    // Unlike PreEdit and the tank description, the selection installs no edit or read actions.
    EXPECT_FALSE(selection.contains("actions"));

    // PostView is checked field by field rather than as a whole set.
    json postView = attrs("LinearizationTablePostView");
    EXPECT_EQ(postView["label"], "|en|MEASURING TABLE|de|MESSTABELLE|fr|TABLE DE MESURE|it|TABELLA DI MISUR");
    // Three entries, 0 to 2, so the largest value is 2.
    EXPECT_EQ(postView["type"]["max_enum"], 2);
    EXPECT_EQ(postView["type"]["entries"],
              entries({{0, "|en|Next Point|de|Nächster Punkt|fr|Point suivant|it|Linea successiva"},
                       {1, "|en|Last Input Point|de|Vorheriger Punkt|fr|Dernière entrée|it|Ultimo val.imputato"},
                       {2, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"}}));

    // The edit mode's enumeration is the shared two-entry list.
    json mode = attrs("LinearisationTableMode");
    EXPECT_EQ(mode["label"], "|en|LIN. EDIT MODE|de|TAB.EINGABEMODUS|fr|MODE TABLEAU LIN|it|INSER. TABELLA");
    // The mode belongs to class 2 alone.
    EXPECT_EQ(mode["classes"], classes({2}));
    EXPECT_EQ(mode["type"], (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 1}, {"entries", kEditModes}}));
    // The host-side copy of the mode offers the same enumeration.
    EXPECT_EQ(attrs("LinMode")["type"], mode["type"]);
}

TEST_F(Linearisation, TankDescriptionCopiesToTheHostAfterReadAndEdit) {
    // Selection 0 is the measured table. In the MeasuredTable validity case, LevelTankDescription
    // stays valid there.
    standard(1, 0);
    // Two post-edit actions run in this order: the copy to the host first, then the modification
    // method.
    const json expected = {
        {"name", "LevelTankDescription"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|TANK DESCRIPTION|de|TANKBESCHREIBUNG|fr|DESCRIPTION CUVE|it|DESCR. SERBATOIO"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type", {{"code", 8}, {"name", "PACKED_ASCII"}, {"size", 32}}},
        {"actions",
         {{"post_edit", {"m_CopyDeviceToLocal_LevelTankDescription", "method_table_modified"}},
          {"post_read", {"m_CopyDeviceToLocal_LevelTankDescription"}}}},
    };
    // The post-read list holds only the copy; the modification method is added on edit alone.
    EXPECT_EQ(attrs("LevelTankDescription"), expected);
    // The post-read list is installed before the post-edit list.
    RequestRecord r = request("LevelTankDescription", refhost::Operation::Attributes, true);
    std::size_t postRead = r.calls.size(), postEdit = r.calls.size();
    for (std::size_t i = 0; i < r.calls.size(); ++i) {
        if (r.calls[i].rfind("IDDVariable.putref_PostReadActions", 0) == 0) postRead = i;
        if (r.calls[i].rfind("IDDVariable.putref_PostEditActions", 0) == 0) postEdit = i;
    }
    // Post-read must come first.
    EXPECT_LT(postRead, postEdit);
    // Proves the post-edit list was installed at all, which the sentinel would otherwise hide.
    EXPECT_LT(postEdit, r.calls.size());
}

// ================================================================ validity expressions

// One configuration and, for each device-side variable, its validity.
struct ValidityCase {
    // Case name shown by PrintTo in test output.
    const char* name;
    // The values configure() receives, in order.
    std::vector<std::pair<std::string, int>> values;
    // Expected validity of each device-table variable; the cases built from allDeviceTable name
    // all twelve.
    std::map<std::string, bool> expected;
};
// gtest prints parameters with this overload, so a failing case is reported by its name instead of
// its bytes.
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.name; }

// Starts a case from all twelve device-table variables having the same validity.
std::map<std::string, bool> allDeviceTable(bool valid) {
    std::map<std::string, bool> out;
    for (const auto& n : kDeviceTable) out[n] = valid;
    return out;
}
// Takes the base by value and overwrites only the named entries, so the shared starting map is
// left unchanged.
std::map<std::string, bool> with(std::map<std::string, bool> base, const std::map<std::string, bool>& changes) {
    // A name not already in base is added; every name used here is one of the twelve.
    for (const auto& [n, v] : changes) base[n] = v;
    return base;
}

// Outside OperatingMode 1 with ConfigurationType 0, nothing is valid. LevelType 0 leaves only the
// two-test variables, PostView and XYValues. The measured table (selection 0, mode 0) adds the
// three-test variables and the buffers. The editor table makes everything valid except the buffers
// and one X value: ReadOnlyLinearisationTableXValue in manual mode and LinearisationTableXValue in
// semiautomatic mode. Selection 2 behaves like the measured table without the buffers.
const ValidityCase kValidityCases[] = {
    {"PressureMode", {{"OperatingMode", 0}}, allDeviceTable(false)},
    {"FlowMode", {{"OperatingMode", 2}, {"ConfigurationType", 0}, {"LevelType", 1}}, allDeviceTable(false)},
    {"EasyPressure",
     {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"LevelType", 1}, {"LinearizationTableSelection", 1}},
     allDeviceTable(false)},
    {"EasyHeight", {{"OperatingMode", 1}, {"ConfigurationType", 2}, {"LevelType", 2}}, allDeviceTable(false)},
    {"LinearLevel",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"LinearizationTableSelection", 1},
      {"LinearisationTableMode", 1}},
     with(allDeviceTable(false), {{"LinearizationTablePostView", true}, {"LinearisationTableXYValues", true}})},
    {"MeasuredTable",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"LinearizationTableSelection", 0},
      {"LinearisationTableMode", 0}},
     with(allDeviceTable(false), {{"LinearizationTableSelection", true}, {"LevelTankDescription", true},
                                  {"LinearizationTablePostView", true}, {"LinearisationTableIndex", true},
                                  {"LinearisationTableXYValues", true}, {"LinearisationTableXBuffer", true},
                                  {"LinearisationTableYBuffer", true}})},
    {"EditorManual",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"LinearizationTableSelection", 1},
      {"LinearisationTableMode", 0}},
     with(allDeviceTable(true), {{"LinearisationTableXBuffer", false}, {"LinearisationTableYBuffer", false},
                                 {"ReadOnlyLinearisationTableXValue", false}})},
    {"EditorSemiautomatic",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"LinearizationTableSelection", 1},
      {"LinearisationTableMode", 1}},
     with(allDeviceTable(true), {{"LinearisationTableXValue", false}, {"LinearisationTableXBuffer", false},
                                 {"LinearisationTableYBuffer", false}})},
    {"SemiautomaticOnMeasuredTable",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"LinearizationTableSelection", 0},
      {"LinearisationTableMode", 1}},
     with(allDeviceTable(true), {{"LinearisationTableMode", false}, {"LinearizationTablePreEdit", false},
                                 {"LinearisationTableXValue", false}, {"LinearisationTableYValue", false}})},
    {"SelectionOutsideItsList",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"LinearizationTableSelection", 2},
      {"LinearisationTableMode", 2}},
     with(allDeviceTable(false), {{"LinearizationTableSelection", true}, {"LevelTankDescription", true},
                                  {"LinearizationTablePostView", true}, {"LinearisationTableIndex", true},
                                  {"LinearisationTableXYValues", true}})},
};

// Keeps the fixture's baseline and adds the case parameter.
class LinearisationValidity : public Linearisation, public ::testing::WithParamInterface<ValidityCase> {};

TEST_P(LinearisationValidity, EachDeviceVariableFollowsItsExpression) {
    // The current ValidityCase.
    const ValidityCase& c = GetParam();
    // Applies only the case's values on top of the baseline.
    configure(c.values);
    for (const auto& [name, valid] : c.expected) {
        // validity() returns a pair whose first member is the result. The validity request and the
        // attribute set must agree for each name.
        EXPECT_EQ(validity(name).first, valid) << name;
        EXPECT_EQ(attrs(name)["validity"], valid) << name;
    }
}

// One test instance per case, named through PrintTo.
INSTANTIATE_TEST_SUITE_P(Cases, LinearisationValidity, ::testing::ValuesIn(kValidityCases));

// The reads of each distinct expression, on the path that reaches every test and
// on paths that stop early.
struct ReadsCase {
    // Case name for output.
    const char* name;
    // Configuration applied before the request.
    std::vector<std::pair<std::string, int>> values;
    // The device-side variable whose expression is traced.
    std::string variable;
    // The expression's result under that configuration.
    bool valid;
    // The variables read, in order, including repeats.
    Names reads;
};
// Prints the case by name in gtest output.
void PrintTo(const ReadsCase& c, std::ostream* os) { *os << c.name; }

// The same configuration as the EditorManual validity case and standard(2, 1, 0): editor table,
// manual mode.
const std::vector<std::pair<std::string, int>> kEditorManual = {{"OperatingMode", 1},
                                                                {"ConfigurationType", 0},
                                                                {"LevelType", 2},
                                                                {"LinearizationTableSelection", 1},
                                                                {"LinearisationTableMode", 0}};
// Measured table (selection 0) in semiautomatic mode with LevelType 1.
const std::vector<std::pair<std::string, int>> kMeasuredSemi = {{"OperatingMode", 1},
                                                                {"ConfigurationType", 0},
                                                                {"LevelType", 1},
                                                                {"LinearizationTableSelection", 0},
                                                                {"LinearisationTableMode", 1}};

// Worked example: XValueAllFive reads the four editor tests, then the mode. On kMeasuredSemi the
// selection is 0, so the fourth test fails and the mode is never read. ReadOnly X tests the mode
// instead of the selection: true with mode 1 and false with mode 0. The last three cases stop
// after one, two and four reads as each earlier test fails.
const ReadsCase kReadsCases[] = {
    {"XValueAllFive", kEditorManual, "LinearisationTableXValue", true, kEditor + Names{"LinearisationTableMode"}},
    {"XValueStopsAtSelection", kMeasuredSemi, "LinearisationTableXValue", false, kEditor},
    {"YValueAllFour", kEditorManual, "LinearisationTableYValue", true, kEditor},
    {"ModeAllFour", kEditorManual, "LinearisationTableMode", true, kEditor},
    {"PreEditStopsAtSelection", kMeasuredSemi, "LinearizationTablePreEdit", false, kEditor},
    {"IndexThreeTests", kEditorManual, "LinearisationTableIndex", true, kLinearised},
    {"SelectionThreeTests", kMeasuredSemi, "LinearizationTableSelection", true, kLinearised},
    {"TankDescriptionThreeTests", kMeasuredSemi, "LevelTankDescription", true, kLinearised},
    {"PostViewTwoTests", kEditorManual, "LinearizationTablePostView", true, kStandard},
    {"XYValuesTwoTests", kMeasuredSemi, "LinearisationTableXYValues", true, kStandard},
    {"XBufferFourTests", kMeasuredSemi, "LinearisationTableXBuffer", true,
     kLinearised + Names{"LinearizationTableSelection"}},
    {"YBufferFailsOnEditorTable", kEditorManual, "LinearisationTableYBuffer", false,
     kLinearised + Names{"LinearizationTableSelection"}},
    {"ReadOnlyXTestsModeNotSelection", kMeasuredSemi, "ReadOnlyLinearisationTableXValue", true,
     kLinearised + Names{"LinearisationTableMode"}},
    {"ReadOnlyXManual", kEditorManual, "ReadOnlyLinearisationTableXValue", false,
     kLinearised + Names{"LinearisationTableMode"}},
    {"PressureModeReadsOnlyTheMode", {{"OperatingMode", 0}}, "LinearisationTableXValue", false, {"OperatingMode"}},
    {"EasyStopsAfterTheConfiguration", {{"OperatingMode", 1}, {"ConfigurationType", 2}}, "LinearisationTableYBuffer",
     false, kStandard},
    {"LinearStopsAfterBothLevelTypeReads",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}},
     "LinearisationTableMode",
     false,
     kLinearised},
};

// Keeps the fixture's baseline and adds the reads case.
class LinearisationReads : public Linearisation, public ::testing::WithParamInterface<ReadsCase> {};

// Checks the exact read list of the validity request, then that the attribute request begins with
// it.
TEST_P(LinearisationReads, TheValidityRequestReadsEachTestedVariableWhenReached) {
    const ReadsCase& c = GetParam();
    configure(c.values);
    // The structured binding unpacks the result and the read list from validity().
    auto [valid, reads] = validity(c.variable);
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(reads, c.reads);
    // The attribute request evaluates the same expression first.
    RequestRecord r = request(c.variable);
    // Asserted, not expected, so the slice below never runs past the end of a shorter list.
    ASSERT_GE(r.reads.size(), c.reads.size());
    // Only the first c.reads.size() reads are compared. What the attribute request reads
    // afterwards for handling or units is not checked here.
    EXPECT_EQ(Names(r.reads.begin(), r.reads.begin() + static_cast<std::ptrdiff_t>(c.reads.size())), c.reads);
}

// One test instance per reads case.
INSTANTIATE_TEST_SUITE_P(Cases, LinearisationReads, ::testing::ValuesIn(kReadsCases));

// ================================================================ index and point values

TEST_F(Linearisation, XValueWholeAttributeSetWithThePressureUnit) {
    // LevelType 1 puts the X value on the pressure unit. The expected "|en|bar" below is what
    // Pressure1Unit 2 gives.
    standard(1);
    set("Pressure1Unit", 2);
    // Write is false because the baseline SIL lock blocks the standard rule.
    const json expected = {
        {"name", "LinearisationTableXValue"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|X-VAL:|de|X-WERT:|fr|VAL.X:|it|VAL.X:"},
        {"classes", classes({1})},
        {"handling", {{"read", true}, {"write", false}}},
        {"unit", "|en|bar"},
        {"type", arithmetic(0, ".3f", ".3f")},
        {"actions", {{"pre_edit", {"read_LinearisationTableXValue"}}, {"post_edit", {"method_table_modified"}}}},
    };
    // Whole-set match, with the X value in class 1 and its pre-edit and post-edit actions.
    EXPECT_EQ(attrs("LinearisationTableXValue"), expected);
}

// Same configuration as the X-value test, but the Y value's unit comes from the tank content.
TEST_F(Linearisation, YValueWholeAttributeSetWithTheTankContentUnit) {
    standard(1);
    // MeasurandLinearized 0 makes the Y unit follow VolumeUnit, and VolumeUnit 5 is expected to
    // give "|en|m³".
    configure({{"MeasurandLinearized", 0}, {"VolumeUnit", 5}});
    const json expected = {
        {"name", "LinearisationTableYValue"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|Y-VAL:|de|Y-WERT:|fr|VAL.Y:|it|VAL.Y:"},
        {"classes", classes({1})},
        {"handling", {{"read", true}, {"write", false}}},
        {"unit", "|en|m³"},
        {"type", arithmetic(0, ".3f", ".3f")},
        {"actions", {{"pre_edit", {"read_LinearisationTableYValue"}}, {"post_edit", {"method_table_modified"}}}},
    };
    // Apart from label, unit and action names, the Y value's set mirrors the X value's.
    EXPECT_EQ(attrs("LinearisationTableYValue"), expected);
}

// The index and the XY text are checked as whole sets under LevelType 2 and the editor selection.
TEST_F(Linearisation, IndexOffersOneToThirtyTwoAsIntegersAndXYValuesIsAnEightCharacterText) {
    // Editor selection and manual mode, under which both variables are valid.
    standard(2);
    // The index stays writable under the baseline SIL lock, as the handling test also requires for
    // every lock case.
    const json index = {
        {"name", "LinearisationTableIndex"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|LINE-NUMB:|de|ZEILEN-NR:|fr|N°LIGNE:|it|NR RIGA :"},
        {"classes", classes({2})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type",
         {{"code", 3}, {"name", "UNSIGNED_INTEGER"},
          {"size", 1},
          {"scaling_factor", {{"type", "Integer"}, {"value", 1}}},
          {"display_format", "3u"},
          {"edit_format", "%G"},
          {"arithmetic_option", 0},
          {"min", typed("Integer", 1)},
          {"max", typed("Integer", 32)}}},
    };
    // Limits 1 and 32 as Integer, one per table line, with display format "3u".
    EXPECT_EQ(attrs("LinearisationTableIndex"), index);

    // XYValues is read-only text of size 8 in classes 2 and 9, with no actions.
    const json xy = {
        {"name", "LinearisationTableXYValues"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|-|de|-|fr|-|it|-"},
        {"classes", classes({2, 9})},
        {"handling", {{"read", true}, {"write", false}}},
        {"type", {{"code", 7}, {"name", "ASCII"}, {"size", 8}}},
    };
    // Whole-set match; a unit or handling change fails it.
    EXPECT_EQ(attrs("LinearisationTableXYValues"), xy);
}

// ================================================================ handling

struct LockCase {
    // Case name for output.
    const char* name;
    // Lock inputs set on top of the baseline, as Variants so a long code can be given.
    std::vector<std::pair<std::string, Variant>> values;
    // Write permission the standard rule is expected to grant for these inputs.
    bool standardWrite;  // what WriteLockRule grants
};
// Prints the lock case by name.
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

// Narrows to int16_t. 80573 and 56094 exceed its range of 32767, so the cases pass those as
// Variant::long_ instead.
Variant integer(int v) { return Variant::integer(static_cast<std::int16_t>(v)); }

// Write is granted only with both diagnostics at 0 and SWLock at 100 or the long service value.
// SilLockStatus_DIAG 1, SwitchStatus_DIAG 1 or SWLock 0 each deny it.
const LockCase kLockCases[] = {
    {"SilLockDiagnostics", {{"SilLockStatus_DIAG", integer(1)}, {"SWLock", integer(100)}}, false},
    {"HardwareSwitch",
     {{"SilLockStatus_DIAG", integer(0)}, {"SwitchStatus_DIAG", integer(1)}, {"SWLock", integer(100)}},
     false},
    {"NoUnlockCode", {{"SilLockStatus_DIAG", integer(0)}, {"SWLock", integer(0)}}, false},
    {"Unlocked", {{"SilLockStatus_DIAG", integer(0)}, {"SWLock", integer(100)}}, true},
    {"ServiceCode", {{"SilLockStatus_DIAG", integer(0)}, {"SWLock", Variant::long_(80573)}}, true},
};

// Keeps the fixture's baseline and adds the lock case.
class LinearisationHandling : public Linearisation, public ::testing::WithParamInterface<LockCase> {};

// One configuration, the editor manual one, so every listed variable is valid while handling is
// checked.
TEST_P(LinearisationHandling, IndexAlwaysWritableBuffersNeverPointValuesByTheWriteLock) {
    // LevelType 2, editor table, manual mode.
    standard(2, 1, 0);
    // The case's values override the baseline's SIL inputs wherever they name them.
    for (const auto& [name, v] : GetParam().values) set(name, v);
    // The write permission the standard rule grants for this case.
    const bool write = GetParam().standardWrite;
    // Three variables are always writable: the index and the two host-side locals. The buffers and
    // the read-only X value never are. Every other variable follows the standard rule.
    const std::map<std::string, bool> expectedWrite = {
        {"LinearisationTableIndex", true},
        {"LinearisationTableXValue", write},
        {"LinearisationTableYValue", write},
        {"LinearisationTableXYValues", write},
        {"LinearisationTableMode", write},
        {"LinearizationTableSelection", write},
        {"LinearizationTablePreEdit", write},
        {"LinearizationTablePostView", write},
        {"LevelTankDescription", write},
        {"LinearisationTableXBuffer", false},
        {"LinearisationTableYBuffer", false},
        {"ReadOnlyLinearisationTableXValue", false},
        {"LevelTankDescription_LOCAL", true},
        {"parLocalTableModified", true},
    };
    // Each variable is checked against its own fixed or rule-dependent write flag.
    for (const auto& [name, w] : expectedWrite) {
        // Read is expected true in every case; only write varies.
        EXPECT_EQ(attrs(name)["handling"], (json{{"read", true}, {"write", w}})) << name;
    }
}

// One test instance per lock case.
INSTANTIATE_TEST_SUITE_P(Cases, LinearisationHandling, ::testing::ValuesIn(kLockCases));

// The column definitions follow their own rule: unlock code 1 or the service code,
// and SilLockStatus (not its diagnostic copy) open.
struct AxisCase {
    // Case name for output.
    const char* name;
    // SWLock as a Variant, since two of the codes need a long.
    Variant swLock;
    // Value given to SilLockStatus, which this rule reads instead of the diagnostic copy.
    int silLockStatus;
    // Expected write permission of both column definitions.
    bool write;
};
// Prints the axis case by name.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

// Write is granted for SWLock 100 or 80573 with SilLockStatus 0. It is denied for 56094 or 0, or
// when SilLockStatus is 1.
const AxisCase kAxisCases[] = {
    {"UnlockCode1", integer(100), 0, true},
    {"ServiceCode", Variant::long_(80573), 0, true},
    {"UnlockCode3", Variant::long_(56094), 0, false},
    {"NoCode", integer(0), 0, false},
    {"SilLocked", integer(100), 1, false},
};

// Keeps the fixture's baseline and adds the axis case.
class LinearisationAxisLock : public Linearisation, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(LinearisationAxisLock, ColumnDefinitionsReadTheCodeTwiceAndTheSilLockOnce) {
    // The current axis case.
    const AxisCase& c = GetParam();
    set("SWLock", c.swLock);
    set("SilLockStatus", c.silLockStatus);
    // The standard rule's inputs would lock; this rule does not look at them.
    set("SilLockStatus_DIAG", 1);
    set("SwitchStatus_DIAG", 1);
    // Whatever the code, the Y column reads SWLock twice and SilLockStatus once, and nothing else.
    RequestRecord y = request("LinTypeY_00");
    // Neither diagnostic variable appears, though both are set to lock.
    EXPECT_EQ(y.reads, (Names{"SWLock", "SWLock", "SilLockStatus"}));
    // Write follows the case alone.
    EXPECT_EQ(attrs("LinTypeY_00")["handling"], (json{{"read", true}, {"write", c.write}}));
    set("LevelType", 0);
    // The X column reads its limit sources too (see the limits test) but must reach the same
    // handling.
    EXPECT_EQ(attrs("LinTypeX_00")["handling"], (json{{"read", true}, {"write", c.write}}));
}

// One test instance per axis case.
INSTANTIATE_TEST_SUITE_P(Cases, LinearisationAxisLock, ::testing::ValuesIn(kAxisCases));

// ================================================================ units of the table values

struct UnitCase {
    // Case name for output.
    const char* name;
    // Configuration applied before the attribute requests.
    std::vector<std::pair<std::string, int>> values;
    // Expected unit text of each listed variable; an empty text means the unit attribute is empty.
    // Variables not listed are not checked in that case.
    std::map<std::string, std::string> units;
};
// Prints the unit case by name.
void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

// Worked traces: LevelType 1 takes X from Pressure1Unit and Y from VolumeUnit when
// MeasurandLinearized is 0. With MeasurandLinearized 3 the Y unit is empty. LevelType 2 takes X
// from the combined measurand's unit, percent for MeasurandCombined 3. HeightUnit 7 leaves X
// empty. LevelType 5 gives X "%" and empty Y units. The easy configuration takes X from
// OutUnitEasy.
const UnitCase kUnitCases[] = {
    {"PressureMode",
     {{"OperatingMode", 0}},
     {{"LinearisationTableXValue", ""}, {"LinearisationTableYValue", ""}, {"LinearisationTableXBuffer", ""},
      {"LinearisationTableYBuffer", ""}, {"ReadOnlyLinearisationTableXValue", ""}}},
    {"PressureLinearisedVolume",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"Pressure1Unit", 1},
      {"MeasurandLinearized", 0}, {"VolumeUnit", 1}},
     {{"LinearisationTableXValue", "|en|mbar"}, {"LinearisationTableXBuffer", "|en|mbar"},
      {"ReadOnlyLinearisationTableXValue", "|en|mbar"}, {"LinearisationTableYValue", "|en|l"},
      {"LinearisationTableYBuffer", "|en|l"}}},
    {"PressureLinearisedMeasurandOutsideItsList",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"Pressure1Unit", 20},
      {"MeasurandLinearized", 3}},
     {{"LinearisationTableXValue", "|en|kgf/cm²"}, {"LinearisationTableYBuffer", ""}}},
    {"HeightLinearisedPercent",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 3}, {"PercentUnit", 0},
      {"VolumeUnit", 4}},
     {{"LinearisationTableXValue", "|en|%"}, {"LinearisationTableXBuffer", "|en|%"},
      {"LinearisationTableYValue", "|en|dm³"}}},
    {"HeightUnitOutsideItsTable",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 0}, {"HeightUnit", 7},
      {"MassUnit", 2}},
     {{"LinearisationTableXValue", ""}, {"ReadOnlyLinearisationTableXValue", ""}}},
    {"LevelTypeOutsideItsList",
     {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 5}, {"OutUnitEasy", 20}},
     {{"LinearisationTableXValue", "|en|%"}, {"LinearisationTableXBuffer", "|en|%"},
      {"LinearisationTableYValue", ""}, {"LinearisationTableYBuffer", ""}}},
    {"EasyConfiguration",
     {{"OperatingMode", 1}, {"ConfigurationType", 2}, {"OutUnitEasy", 15}},
     {{"LinearisationTableXValue", "|en|m"}, {"ReadOnlyLinearisationTableXValue", "|en|m"},
      {"LinearisationTableYBuffer", ""}}},
};

// Keeps the fixture's baseline and adds the unit case.
class LinearisationUnits : public Linearisation, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(LinearisationUnits, TableValuesTakeTheLevelOrTankContentUnit) {
    // Applies the case's configuration on top of the baseline.
    configure(GetParam().values);
    // attrs is requested per name, so each unit is computed under the same configuration.
    for (const auto& [name, unit] : GetParam().units) EXPECT_EQ(attrs(name)["unit"], unit) << name;
}

// One test instance per unit case.
INSTANTIATE_TEST_SUITE_P(Cases, LinearisationUnits, ::testing::ValuesIn(kUnitCases));

// With Pressure1Unit 0, the unit is the text held in Pressure1UnitText.
TEST_F(Linearisation, CustomerPressureUnitIsTheCurrentText) {
    standard(1);
    set("Pressure1Unit", 0);
    set("Pressure1UnitText", Variant::string("kN/m²"));
    // Taken as the current text itself, without the "|en|" prefix the listed units carry.
    EXPECT_EQ(attrs("LinearisationTableXValue")["unit"], "kN/m²");
    // The X buffer follows the same pressure unit.
    EXPECT_EQ(attrs("LinearisationTableXBuffer")["unit"], "kN/m²");
}

// Traces the unit rule's read order for the editable X point and for the X buffer.
TEST_F(Linearisation, TheEditableXPointReadsOnlyLevelTypeForThePressureUnit) {
    // Editor table, manual mode, so the X value's five-test validity passes.
    standard(1, 1, 0);
    set("Pressure1Unit", 2);
    // The five validity reads of the X value, as in XValueAllFive.
    const Names validityReads = kEditor + Names{"LinearisationTableMode"};
    // Standard rule (SIL-locked), then the unit rule: its last step reads LevelType alone.
    const Names xReads = validityReads + kSilLocked +
                         Names{"OperatingMode", "ConfigurationType", "LevelType", "LevelType", "LevelType",
                               "Pressure1Unit"};
    // Validity reads, then the two SIL reads of the standard rule, then the unit rule. LevelType
    // is read three times in a row before Pressure1Unit.
    EXPECT_EQ(request("LinearisationTableXValue").reads, xReads);
    // The buffer applies the rule in its standard order: ConfigurationType and LevelType again.
    standard(1, 0, 0);
    // Validity reads the four editor tests. The unit rule then reads ConfigurationType and
    // LevelType a second time before Pressure1Unit.
    const Names bufferReads = kEditor + Names{"OperatingMode", "ConfigurationType", "LevelType", "LevelType",
                                              "ConfigurationType", "LevelType", "Pressure1Unit"};
    // The buffer's list must match exactly, so no handling reads may appear.
    EXPECT_EQ(request("LinearisationTableXBuffer").reads, bufferReads);
}

// ================================================================ buffers

TEST_F(Linearisation, BuffersWholeAttributeSets) {
    // LevelType 2 on the measured table, where both buffers are valid.
    standard(2, 0);
    // MeasurandCombined 1 with HeightUnit 4 gives the X unit "|en|m", and MassUnit 3 gives the Y
    // unit "|en|t".
    configure({{"MeasurandCombined", 1}, {"HeightUnit", 4}, {"MassUnit", 3}});
    // Both buffers are read-only, in classes 2 and 9, with only a pre-edit read action.
    const json x = {
        {"name", "LinearisationTableXBuffer"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|ACTIV LIN.TAB.X|de|AKTIVE LIN.TAB.X|fr|TABLE L.ACT.X|it|ACTIV LIN.TAB.X"},
        {"classes", classes({2, 9})},
        {"handling", {{"read", true}, {"write", false}}},
        {"unit", "|en|m"},
        {"type", arithmetic(0, ".3f", ".3f")},
        {"actions", {{"pre_edit", {"read_LinearisationTableXBuffer"}}}},
    };
    // Whole-set match of the X buffer.
    EXPECT_EQ(attrs("LinearisationTableXBuffer"), x);
    // The Y buffer's set is the X buffer's with four keys replaced. Validity, classes, handling
    // and type are therefore expected to be identical.
    json y = x;
    y["name"] = "LinearisationTableYBuffer";
    y["label"] = "|en|ACTIV LIN.TAB.Y|de|AKTIVE LIN.TAB.Y|fr|TABLE L. ACT.Y|it|ACTIV LIN.TAB.Y";
    y["unit"] = "|en|t";
    y["actions"] = {{"pre_edit", {"read_LinearisationTableYBuffer"}}};
    // Whole-set match of the Y buffer.
    EXPECT_EQ(attrs("LinearisationTableYBuffer"), y);
}

TEST_F(Linearisation, ReadOnlyXValueTakesTheMainLineFormat) {
    // LevelType 2, editor table, semiautomatic mode, where the read-only X value is valid.
    standard(2, 1, 1);
    // MeasurandCombined 0 with HeightUnit 1 is expected to give "|en|mm".
    configure({{"MeasurandCombined", 0}, {"HeightUnit", 1}, {"DisplayMainlineFormat", 6}});
    // With DisplayMainlineFormat 6, the display format is ".3f" and the edit format is ".7f".
    const json expected = {
        {"name", "ReadOnlyLinearisationTableXValue"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|X-VAL:|de|X-WERT:|fr|VAL. X:|it|VALORE LIVELLO"},
        {"classes", classes({2, 9})},
        {"handling", {{"read", true}, {"write", false}}},
        {"unit", "|en|mm"},
        {"type", arithmetic(0, ".3f", ".7f")},
    };
    // Whole-set match, with no actions.
    EXPECT_EQ(attrs("ReadOnlyLinearisationTableXValue"), expected);
    set("DisplayMainlineFormat", 0);
    // DisplayMainlineFormat 0 gives display format ".0f".
    EXPECT_EQ(attrs("ReadOnlyLinearisationTableXValue")["type"]["display_format"], ".0f");
    set("DisplayMainlineFormat", 5);
    // DisplayMainlineFormat 5 gives display format ".5f".
    EXPECT_EQ(attrs("ReadOnlyLinearisationTableXValue")["type"]["display_format"], ".5f");
}

// ================================================================ local table points

TEST_F(Linearisation, EachPointIsLabelledWithItsOwnNumberAndReadsNothing) {
    // The points are checked without any configuration, under the baseline alone.
    for (int k = 0; k < 32; ++k) {
        // X points: class 12, formats "8.3f", Long limits of ±100000, and no handling key.
        const json x = {
            {"name", xPoint(k)},
            {"kind", "VARIABLE"},
            {"validity", true},
            {"label", "X-Value " + std::to_string(k)},
            {"classes", classes({12})},
            {"type",
             {{"code", 0}, {"name", "FLOAT"},
              {"scaling_factor", {{"type", "Integer"}, {"value", 1}}},
              {"display_format", "8.3f"},
              {"edit_format", "8.3f"},
              {"arithmetic_option", 0},
              {"min", typed("Long", -100000)},
              {"max", typed("Long", 100000)}}},
        };
        // The label carries the point's own number k.
        EXPECT_EQ(attrs(xPoint(k)), x);
        // Y points use "%G" formats and wider Long limits of ±999999, added after construction.
        json y = {
            {"name", yPoint(k)},
            {"kind", "VARIABLE"},
            {"validity", true},
            {"label", "Y-Value " + std::to_string(k)},
            {"classes", classes({12})},
            {"type", arithmetic(0, "%G", "%G")},
        };
        // Adding the keys later is fine: json object equality does not depend on insertion order.
        y["type"]["min"] = typed("Long", -999999);
        y["type"]["max"] = typed("Long", 999999);
        // Whole-set match of the Y point.
        EXPECT_EQ(attrs(yPoint(k)), y);
        // The point's attribute request reads no variable, so it depends on no device state.
        EXPECT_TRUE(request(xPoint(k)).reads.empty());
        EXPECT_TRUE(request(yPoint(k)).reads.empty());
    }
}

// Checks the order of calls in one point's attribute request, using point 9.
TEST_F(Linearisation, PointOrderOfCallsLabelAfterClassMaximumBeforeMinimum) {
    RequestRecord r = request("LEInputLevelManual_1_9", refhost::Operation::Attributes, true);
    // Returns the index of the first call with the given prefix, or the log's size when none
    // matches.
    auto at = [&](const std::string& prefix) {
        for (std::size_t i = 0; i < r.calls.size(); ++i)
            if (r.calls[i].rfind(prefix, 0) == 0) return i;
        return r.calls.size();
    };
    // The validity is set first, as true (-1).
    EXPECT_EQ(r.calls.front(), "IDDVariable.put_Validity(-1)");
    // The class flag comes before the label.
    EXPECT_LT(at("IDDVariableClassSet.put_Flag(12, -1)"), at("IDDVariable.put_Label(\"X-Value 9\")"));
    // The maximum is set before the minimum.
    EXPECT_LT(at("IDDTypeInfo.put_MaxValue"), at("IDDTypeInfo.put_MinValue"));
    EXPECT_LT(at("IDDTypeInfo.put_MinValue"), r.calls.size());
}

// Lin2index is checked as a whole set and by the order of its calls.
TEST_F(Linearisation, TransferIndexAndChangeCounter) {
    // There is no validity or handling key. The limits 10020 to 10051 span 32 values, one per
    // table line.
    const json index = {
        {"name", "Lin2index"},
        {"kind", "VARIABLE"},
        {"label", "VARIABLE_ARRAY_INDEX"},
        {"classes", classes({12})},
        {"type",
         {{"code", 2}, {"name", "INTEGER"},
          {"size", 2},
          {"scaling_factor", {{"type", "Integer"}, {"value", 1}}},
          {"display_format", "%G"},
          {"edit_format", "%G"},
          {"arithmetic_option", 0},
          {"min", typed("Integer", 10020)},
          {"max", typed("Integer", 10051)}}},
    };
    // Whole-set match of the transfer index.
    EXPECT_EQ(attrs("Lin2index"), index);
    // Label and type come before the class flags; the minimum before the maximum.
    RequestRecord r = request("Lin2index", refhost::Operation::Attributes, true);
    // The first logged call sets the label.
    EXPECT_EQ(r.calls.front(), "IDDVariable.put_Label(\"VARIABLE_ARRAY_INDEX\")");
    // The last logged call sets class flag 12.
    EXPECT_EQ(r.calls.back(), "IDDVariableClassSet.put_Flag(12, -1)");

    // The change counter is writable despite the baseline SIL lock, and has no limits.
    const json counter = {
        {"name", "parLocalTableModified"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "Trigger table modified"},
        {"classes", classes({12})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type",
         {{"code", 2}, {"name", "INTEGER"},
          {"size", 2},
          {"scaling_factor", {{"type", "Integer"}, {"value", 1}}},
          {"display_format", "%G"},
          {"edit_format", "%G"},
          {"arithmetic_option", 0}}},
    };
    // Whole-set match of the change counter.
    EXPECT_EQ(attrs("parLocalTableModified"), counter);
}

// ================================================================ table editor

struct StatusCase {
    // Case name for output.
    const char* name;
    // Configuration applied before the request.
    std::vector<std::pair<std::string, int>> values;
    // Expected validity of StatusCallback_00.
    bool valid;
    // Expected reads, identical for the validity and attribute requests.
    Names reads;
};
// Prints the status case by name.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

// Valid only when OperatingMode is 1, the visibility variable is 1 and LevelType is 1 or 2. The
// view is read even when the mode has failed. LevelType is read twice only after both pass, and a
// view of 0 stops after two reads.
const StatusCase kStatusCases[] = {
    {"HeightLinearised",
     {{"OperatingMode", 1}, {"QRVsingleStorage___DTMvisibility", 1}, {"LevelType", 2}},
     true,
     {"OperatingMode", "QRVsingleStorage___DTMvisibility", "LevelType", "LevelType"}},
    {"PressureLinearised",
     {{"OperatingMode", 1}, {"QRVsingleStorage___DTMvisibility", 1}, {"LevelType", 1}},
     true,
     {"OperatingMode", "QRVsingleStorage___DTMvisibility", "LevelType", "LevelType"}},
    {"Linear",
     {{"OperatingMode", 1}, {"QRVsingleStorage___DTMvisibility", 1}, {"LevelType", 0}},
     false,
     {"OperatingMode", "QRVsingleStorage___DTMvisibility", "LevelType", "LevelType"}},
    {"PressureModeStillReadsTheView",
     {{"OperatingMode", 0}, {"QRVsingleStorage___DTMvisibility", 1}, {"LevelType", 2}},
     false,
     {"OperatingMode", "QRVsingleStorage___DTMvisibility"}},
    {"CommissioningView",
     {{"OperatingMode", 1}, {"QRVsingleStorage___DTMvisibility", 0}, {"LevelType", 2}},
     false,
     {"OperatingMode", "QRVsingleStorage___DTMvisibility"}},
};

// Keeps the fixture's baseline and adds the status case.
class LinearisationStatusCallback : public Linearisation, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(LinearisationStatusCallback, ValidInLevelModeWithAllParametersShownAndALinearisedLevel) {
    const StatusCase& c = GetParam();
    // Applies the case's configuration on top of the baseline.
    configure(c.values);
    // Unpacks the result and the read list from validity().
    auto [valid, reads] = validity("StatusCallback_00");
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(reads, c.reads);
    // The attribute request's reads must equal the validity reads exactly, so it reads nothing for
    // handling.
    RequestRecord r = request("StatusCallback_00");
    EXPECT_EQ(r.reads, c.reads);
    // The attribute set's validity matches the expression's result.
    EXPECT_EQ(attrs("StatusCallback_00")["validity"], c.valid);
}

// One test instance per status case.
INSTANTIATE_TEST_SUITE_P(Cases, LinearisationStatusCallback, ::testing::ValuesIn(kStatusCases));

TEST_F(Linearisation, StatusCallbackOffersTheTwentyTwoTransferStates) {
    // Values 0 to 21, listed in order.
    const char* const states[] = {"IDLE",
                                  "UPLOAD_STARTED",
                                  "UPLOAD_ENDED",
                                  "UPLOAD_CANCELED",
                                  "DOWNLOAD_STARTED",
                                  "DOWNLOAD_ENDED",
                                  "DOWNLOAD_CANCELED",
                                  "ENTRY_READ_TABLE",
                                  "EXIT_READ_TABLE",
                                  "ENTRY_WRITE_TABLE",
                                  "EXIT_WRITE_TABLE",
                                  "ENTRY_PRE_UPLOAD",
                                  "EXIT_PRE_UPLOAD",
                                  "ENTRY_POST_UPLOAD",
                                  "EXIT_POST_UPLOAD",
                                  "ENTRY_PRE_DOWNLOAD",
                                  "EXIT_PRE_DOWNLOAD",
                                  "ENTRY_POST_DOWNLOAD",
                                  "EXIT_POST_DOWNLOAD",
                                  "PRE_ACTIVATE",
                                  "POST_ACTIVATE",
                                  "INVALID"};
    // Pairs each value with its state name for entries().
    std::vector<std::pair<int, std::string>> list;
    for (int v = 0; v < 22; ++v) list.emplace_back(v, states[v]);
    // OperatingMode 0 makes the callback invalid, which the expected set records as validity
    // false.
    configure({{"OperatingMode", 0}});
    // max_enum 21 is the last of the 22 values; the set has no handling key.
    const json expected = {
        {"name", "StatusCallback_00"},
        {"kind", "VARIABLE"},
        {"validity", false},
        {"label", "Status Callback"},
        {"classes", classes({12})},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 21}, {"entries", entries(list)}}},
    };
    // Whole-set match of the status callback.
    EXPECT_EQ(attrs("StatusCallback_00"), expected);
}

// One configuration of the X column's limit sources and the limits it must produce.
struct LimitCase {
    // Case name for output.
    const char* name;
    // Values set before the request, as Variants, so doubles can be given.
    std::vector<std::pair<std::string, Variant>> values;
    // Expected lower limit.
    double min;
    // Expected upper limit.
    double max;
    // The source variables in the order they are read: first the maximum's source, then the
    // minimum's.
    Names pair;  // Max, Min
};
// Prints the limit case by name.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

// Worked examples: the limits extend a tenth of the span beyond each end. Level 10 and 0 give a
// span of 10, so -1 and 11. Pressure 20 and -10 give 30, so -13 and 23. LevelType 3 falls back to
// the sensor limits, as LevelType 0 does. Sensor 0.7 and 0.1 give 0.6, so 0.04 and 0.76. Equal
// ends give a span of 0, so both limits equal that end.
const LimitCase kLimitCases[] = {
    {"HeightLinearised",
     {{"LevelType", integer(2)}, {"LinearLevelMax", integer(10)}, {"LinearLevelMin", integer(0)}},
     -1,
     11,
     {"LinearLevelMax", "LinearLevelMin"}},
    {"PressureLinearised",
     {{"LevelType", integer(1)}, {"LinearPressureMax", integer(20)}, {"LinearPressureMin", integer(-10)}},
     -13,
     23,
     {"LinearPressureMax", "LinearPressureMin"}},
    {"LinearUsesTheSensorLimits",
     {{"LevelType", integer(0)}, {"Pressure1SensorHighLimit", Variant::dbl(4.0)},
      {"Pressure1SensorLowLimit", Variant::dbl(-1.0)}},
     -1.5,
     4.5,
     {"Pressure1SensorHighLimit", "Pressure1SensorLowLimit"}},
    {"LevelTypeOutsideItsList",
     {{"LevelType", integer(3)}, {"Pressure1SensorHighLimit", Variant::dbl(2.0)},
      {"Pressure1SensorLowLimit", Variant::dbl(0.0)}},
     -0.2,
     2.2,
     {"Pressure1SensorHighLimit", "Pressure1SensorLowLimit"}},
    {"EqualEnds",
     {{"LevelType", integer(2)}, {"LinearLevelMax", Variant::dbl(5.5)}, {"LinearLevelMin", Variant::dbl(5.5)}},
     5.5,
     5.5,
     {"LinearLevelMax", "LinearLevelMin"}},
    {"EqualNegativePressureEnds",
     {{"LevelType", integer(1)}, {"LinearPressureMax", integer(-3)}, {"LinearPressureMin", integer(-3)}},
     -3,
     -3,
     {"LinearPressureMax", "LinearPressureMin"}},
    {"EqualSensorLimits",
     {{"LevelType", integer(0)}, {"Pressure1SensorHighLimit", Variant::dbl(0.25)},
      {"Pressure1SensorLowLimit", Variant::dbl(0.25)}},
     0.25,
     0.25,
     {"Pressure1SensorHighLimit", "Pressure1SensorLowLimit"}},
    // Bounds the wrong way round: the limits come from the larger and the smaller
    // end, so the maximum stays at or above the minimum.
    {"MinAboveMax",
     {{"LevelType", integer(2)}, {"LinearLevelMax", integer(0)}, {"LinearLevelMin", integer(10)}},
     -1,
     11,
     {"LinearLevelMax", "LinearLevelMin"}},
    {"PressureMinAboveMax",
     {{"LevelType", integer(1)}, {"LinearPressureMax", integer(-10)}, {"LinearPressureMin", integer(20)}},
     -13,
     23,
     {"LinearPressureMax", "LinearPressureMin"}},
    {"SensorLowAboveHigh",
     {{"LevelType", integer(0)}, {"Pressure1SensorHighLimit", Variant::dbl(0.1)},
      {"Pressure1SensorLowLimit", Variant::dbl(0.7)}},
     0.04,
     0.76,
     {"Pressure1SensorHighLimit", "Pressure1SensorLowLimit"}},
};

// Keeps the fixture's baseline and adds the limit case.
class LinearisationXLimits : public Linearisation, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LinearisationXLimits, ATenthOfTheSpanBeyondEachEndReadingEveryOperandWhenUsed) {
    const LimitCase& c = GetParam();
    // Sets only the LevelType and the two sources this case uses.
    for (const auto& [name, v] : c.values) set(name, v);
    set("SWLock", 100);
    set("SilLockStatus", 0);
    // The write lock is opened above; the limits are computed as part of the attribute set.
    json j = attrs("LinTypeX_00");
    // Both limits are typed Double, even when the sources are integers.
    EXPECT_EQ(j["type"]["min"]["type"], "Double");
    EXPECT_EQ(j["type"]["max"]["type"], "Double");
    // EXPECT_DOUBLE_EQ allows a few units in the last place, which values such as 0.04 or -0.2
    // need.
    EXPECT_DOUBLE_EQ(j["type"]["min"]["value"].get<double>(), c.min);
    EXPECT_DOUBLE_EQ(j["type"]["max"]["value"].get<double>(), c.max);

    // The maximum's source.
    const std::string& mx = c.pair[0];
    // The minimum's source.
    const std::string& mn = c.pair[1];
    // Twelve reads for the limits: LevelType, then five source reads; LevelType again, then six
    // more, the last two both the minimum's source. After them come the three reads of the
    // column-definition handling rule.
    const Names expected = Names{"LevelType", mx, mn, mx, mn, mx, "LevelType", mx, mn, mx, mn, mn} +
                           Names{"SWLock", "SWLock", "SilLockStatus"};
    // The read list must match exactly, in every case.
    EXPECT_EQ(request("LinTypeX_00").reads, expected);
}

// One test instance per limit case.
INSTANTIATE_TEST_SUITE_P(Cases, LinearisationXLimits, ::testing::ValuesIn(kLimitCases));

// SWLock 100 and SilLockStatus 0 make both columns writable. LevelType 2 with level ends 10 and 0
// gives X limits of -1 and 11.
TEST_F(Linearisation, ColumnDefinitionsWholeAttributeSets) {
    set("SWLock", 100);
    set("SilLockStatus", 0);
    set("LevelType", 2);
    set("LinearLevelMax", 10);
    set("LinearLevelMin", 0);
    // The X column uses "5.3f" formats.
    json typeX = arithmetic(0, "5.3f", "5.3f");
    typeX["min"] = typed("Double", -1);
    typeX["max"] = typed("Double", 11);
    // No validity key: the column definitions do not set one.
    const json x = {
        {"name", "LinTypeX_00"},
        {"kind", "VARIABLE"},
        {"label", "X-Value"},
        {"classes", classes({12})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type", typeX},
    };
    // Whole-set match of the X column.
    EXPECT_EQ(attrs("LinTypeX_00"), x);

    // The Y column's limits are constants, whatever the device's state.
    set("LevelType", 1);
    // The Y column's limits stay at ±99999.9 under LevelType 1 as well.
    json typeY = arithmetic(0, "5.3f", "5.3f");
    typeY["min"] = typed("Double", -99999.9);
    typeY["max"] = typed("Double", 99999.9);
    // Same shape as the X column, with its own label.
    const json y = {
        {"name", "LinTypeY_00"},
        {"kind", "VARIABLE"},
        {"label", "Y-Value"},
        {"classes", classes({12})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type", typeY},
    };
    // Whole-set match of the Y column.
    EXPECT_EQ(attrs("LinTypeY_00"), y);

    // The handling comes after the limits.
    RequestRecord r = request("LinTypeX_00", refhost::Operation::Attributes, true);
    // minAt keeps the last minimum call. handlingAt keeps the first handling call, and 0 means
    // none was found.
    std::size_t minAt = 0, handlingAt = 0;
    for (std::size_t i = 0; i < r.calls.size(); ++i) {
        if (r.calls[i].rfind("IDDTypeInfo.put_MinValue", 0) == 0) minAt = i;
        if (handlingAt == 0 && r.calls[i].rfind("IDDVariable.put_Handling", 0) == 0) handlingAt = i;
    }
    // The handling is installed after the last minimum.
    EXPECT_LT(minAt, handlingAt);
}

// These host-side enumerations and the length have no label, validity or handling.
TEST_F(Linearisation, EditorEnumerationsWithoutLabel) {
    // LinTankList_00 lists values 5 to 9 with max_enum 9. DifferentialUnitMap has only 45 and 44,
    // with max_enum 45.
    const std::map<std::string, json> expected = {
        {"LinTankList_00",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 9},
          {"entries", entries({{5, "HydrostaticCircularModules"},
                               {6, "HydrostaticCylinder"},
                               {7, "HydrostaticCylinder90"},
                               {8, "HydrostaticRectangularModules"},
                               {9, "HydrostaticSphere"}})}}},
        {"TableDisplayType",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 2},
          {"entries", entries({{0, "Undefined"}, {1, "Standard"}, {2, "DipTable"}})}}},
        {"DifferentialUnitMap",
         {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 45}, {"entries", entries({{45, "mm"}, {44, "in"}})}}},
        {"LinMode", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 1}, {"entries", kEditModes}}},
        {"LinTable",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 1},
          {"entries",
           entries({{0, "LinTable"}, {1, "|en|level|de|Füllstand|es|nivel|it|livello|nl|niveau|fr|Niveau"}})}}},
        {"LinTankIDCharset",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 2},
          {"entries", entries({{0, "CHAR_HART"}, {1, "CHAR_ISO_8859_1"}, {2, "CHAR_UNPACKEDASCII"}})}}},
        {"LinTankIDLength", arithmetic(3, "%G", "%G")},
    };
    // Builds each variable's whole expected set from its type.
    for (const auto& [name, type] : expected) {
        json t = type;
        // The length is the one numeric type here; arithmetic() sets no size, so size 1 is added.
        if (name == "LinTankIDLength") t["size"] = 1;
        // Only name, kind, classes and type.
        const json want = {{"name", name}, {"kind", "VARIABLE"}, {"classes", classes({12})}, {"type", t}};
        // Whole-set match per variable.
        EXPECT_EQ(attrs(name), want) << name;
        // None of these reads any variable.
        EXPECT_TRUE(request(name).reads.empty()) << name;
    }
    // The unsigned length is set on the type object the host holds.
    RequestRecord r = request("LinTankIDLength", refhost::Operation::Attributes, true);
    // No logged call creates a type object; the length's type is set on the one the host already
    // holds.
    for (const auto& c : r.calls) EXPECT_EQ(c.find("new DDTypeInfo"), std::string::npos) << c;
}

TEST_F(Linearisation, EditorIntegersAndTheHostSideTankDescription) {
    // Builds the expected set of a host-side integer: code 2, "%G" formats, size 1, class 12, and
    // no validity or handling.
    auto integerVariable = [](const std::string& name, const std::string& label) {
        json type = arithmetic(2, "%G", "%G");
        type["size"] = 1;
        return json{{"name", name}, {"kind", "VARIABLE"}, {"label", label}, {"classes", classes({12})}, {"type", type}};
    };
    // The progress callback has its own label.
    EXPECT_EQ(attrs("ProgressCallback_00"), integerVariable("ProgressCallback_00", "Progress Callback"));
    // A multi-language label whose first language has no "|en|" prefix.
    EXPECT_EQ(attrs("KyrDeviceChannel1"),
              integerVariable("KyrDeviceChannel1",
                              "Linearization Table|de|Linearisierungstabelle|it|Tabella di linearizzazione|fr|Table "
                              "de linéarisation|es|Tabla de linearización"));
    // The six unit variables are labelled with their own names.
    for (const char* name : {"LevelUnit", "TankContentUnit", "MassUnitUserValue", "VolumeUnitUserValue",
                             "HeightUnitUserValue", "Pressure1UnitUserValue"}) {
        // Each unit variable's label is its own name.
        EXPECT_EQ(attrs(name), integerVariable(name, name)) << name;
        // Their validity is the host's: the validity request sets nothing.
        RequestRecord v = request(name, refhost::Operation::Validity, true);
        // Checks every call for the prefix "IDDVariable.put_", so no variable attribute is set at
        // all in the validity request.
        for (const auto& c : v.calls) EXPECT_EQ(c.rfind("IDDVariable.put_", 0), std::string::npos) << name << ": " << c;
    }

    // The host-side tank description is writable, in class 12, and copies back to the device on
    // edit.
    const json local = {
        {"name", "LevelTankDescription_LOCAL"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|TANK DESCRIPTION|de|TANKBESCHREIBUNG|fr|DESCRIPTION CUVE|it|DESCR. SERBATOIO"},
        {"classes", classes({12})},
        {"handling", {{"read", true}, {"write", true}}},
        {"type", {{"code", 8}, {"name", "PACKED_ASCII"}, {"size", 32}}},
        {"actions", {{"post_edit", {"m_CopyLocalToDevice_LevelTankDescription"}}}},
    };
    set("SilLockStatus_DIAG", 1);
    set("SwitchStatus_DIAG", 1);
    // Checked with both diagnostics locked, so its write permission does not come from the
    // standard rule.
    EXPECT_EQ(attrs("LevelTankDescription_LOCAL"), local);
    // It reads nothing, not even the lock inputs.
    EXPECT_TRUE(request("LevelTankDescription_LOCAL").reads.empty());
}

// A source that does not read as a number must fail the whole request.
TEST_F(Linearisation, AFailingReadEndsTheRequestAsAFailure) {
    // LevelType 1, so the X column reads LinearPressureMax.
    standard(1);
    set("LinearPressureMax", Variant::string("not a number"));
    // Calls the host directly, since attrs would expect a result.
    RequestRecord r = host().compute("LinTypeX_00");
    // Only failure is asserted here; the error code is checked in the next test.
    EXPECT_FALSE(r.ok());
}

// The X column reads its sources as numbers by the rule every comparison uses: text
// counts only when it reads as a finite number. Anything else fails the request with
// a type mismatch instead of handing the host limits of NaN or infinity.
TEST_F(Linearisation, SourceTextThatIsNoFiniteNumberFailsTheLimitsWithATypeMismatch) {
    // One non-numeric text for one limit source under one LevelType.
    struct Case {
        // Chooses which pair of sources the X column reads.
        int levelType;
        // The source that receives the text.
        const char* variable;
        // The text that must not be accepted as a finite number.
        const char* text;
    };
    // Covers NaN and infinity spellings, surrounding spaces, an exponent too large for a double,
    // and plain letters, spread over all three source pairs.
    const Case cases[] = {
        {0, "Pressure1SensorHighLimit", "nan"},  {0, "Pressure1SensorLowLimit", "inf"},
        {1, "LinearPressureMin", "-inf"},        {1, "LinearPressureMax", "infinity"},
        {1, "LinearPressureMax", " NaN "},       {2, "LinearLevelMax", "1e999"},
        {2, "LinearLevelMin", "-nan"},           {2, "LinearLevelMin", "abc"},
    };
    // All six possible sources, reset on each pass.
    const Names sources = {"Pressure1SensorHighLimit", "Pressure1SensorLowLimit", "LinearPressureMax",
                           "LinearPressureMin",        "LinearLevelMax",          "LinearLevelMin"};
    // Each case starts again from numeric sources.
    for (const Case& c : cases) {
        // Labels each failure with the variable and the text.
        const std::string what = std::string(c.variable) + "=\"" + c.text + "\"";
        set("LevelType", c.levelType);
        for (const std::string& s : sources) set(s, 1);
        set(c.variable, Variant::string(c.text));
        // Direct host call, so the failure is observed rather than an attribute set.
        RequestRecord r = host().compute("LinTypeX_00");
        // A request that succeeded is reported as a failure.
        if (r.ok()) {
            ADD_FAILURE() << what << " gave limits";
            // Skips the error checks, since r.error is only read on failure.
            continue;
        }
        // The failure must be a type mismatch; the host's description is printed when it is not.
        EXPECT_EQ(r.error->code, plat::hr::TYPE_MISMATCH) << what << ": " << r.error->description;
    }

    // Text that reads as a finite number is that number.
    set("LevelType", 2);
    set("LinearLevelMax", Variant::string(" 10 "));
    set("LinearLevelMin", Variant::string("-1e1"));
    // " 10 " reads as 10 and "-1e1" as -10. The span of 20 gives a tenth of 2, so 12 and -12.
    json j = attrs("LinTypeX_00");
    // Upper limit: 10 + 2.
    EXPECT_DOUBLE_EQ(j["type"]["max"]["value"].get<double>(), 12);
    // Lower limit: -10 - 2.
    EXPECT_DOUBLE_EQ(j["type"]["min"]["value"].get<double>(), -12);
}

}  // namespace
