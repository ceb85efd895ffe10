// The 87 methods' attributes and validity through the module, as the reference
// host sees them: every method's label, help text and class flag byte for byte
// with the exact host calls that set them, the eleven validity expressions over
// their inputs with the variables they read, in order, and the validity request
// of the other 76 methods, which answers what the method object holds.
//
// The tests run with access codes of their own, handed to the module through its
// deployment setting before it is loaded: no device code appears here, and the
// service code chosen does not fit 16 bits, so it must be compared at full width.
// The module resolves its codes once, and a process keeps it loaded once it has been
// used. So the codes are set only in a process that runs nothing but these tests
// (ctest runs each test in a process of its own); elsewhere the tests that depend
// on the codes are skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/host.h"
#include "plat/platform.h"
#include "refhost/host.h"
#include "support/module_fixture.h"

namespace {

using json = nlohmann::ordered_json;
using qrvtest::Names;
using qrvtest::operator+;
using refhost::RequestRecord;
using Values = std::vector<std::pair<std::string, std::int32_t>>;
using Text = std::optional<std::string>;

// The access codes in force for these tests.
using qrvtest::kService;
using qrvtest::kSilStart;
using qrvtest::kUnlock1;
using qrvtest::kUnlock3;

// ---------------------------------------------------------------- expected attributes

const Text kNone = std::nullopt;
constexpr int kNoClass = -1;

// The help and label texts below are compared byte for byte, through quoted() and the item JSON.
// Some start with an "|en|" tag and others with untagged text, and each "|xx|" marker starts
// another language section.
const std::string kH1 =
    "|en|Clear the Configuration Changed Flag of the device. It has to be cleared "
    "manually.|de|Zurücksetzen des Konfigurationsmerkers (Configuration Changed Flag). Es muss vom "
    "Anwender manuell zurückgesetzt werden.";
// Begins with untagged text followed by "|fr|" and "|de|" sections; it is the help text of
// leave_fixed_current_mode.
const std::string kH2 =
    "Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a "
    "constant value, and returns the output to a mode where the output the tracks the input."
    "|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode "
    "courant constant pour la ramener dans un mode où elle suit les variations du signal d'entrée."
    "|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest "
    "eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem "
    "Eingangswert folgt.";
// The only help text with a "|kt|" section. loop_test carries it, and
// AMethodWithoutClassFlagSetsOnlyItsTexts checks its exact put_Help argument.
const std::string kH3 =
    "Loop test- Allows the User to manually manipulate the Analog Output to a selected constant "
    "output value."
    "|fr|Test de boucle- Permet à l'utilisateur de donner manuellement à la sortie analogique une "
    "valeur constante."
    "|de|Meßkreistest- ermöglicht es, den Analogausgang auf einen gewünschten festen Wert "
    "einzustellen."
    "|kt|ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide koteisyuturyokusimasu";
// Label of __QRV__ResetCCFMethod, the only row that pairs a tagged label with a help text and a
// class flag (9).
const std::string kL1 =
    "|en|Clear Configuration Changed Flag"
    "|de|Löschen des Konfigurationsmerkers";
const std::string kL2 =
    "Leaving fixed crnt mode"
    "|fr|Stie mde courant cst"
    "|de|Ende Fest-Stromausgang"
    "|kt|kotei dennryuumo-dowo owarimasu";
// Label of loop_test, used both in the table and in the call list of
// AMethodWithoutClassFlagSetsOnlyItsTexts.
const std::string kL3 =
    "Loop test"
    "|fr|Test boucle"
    "|de|Meßkreistest"
    "|kt|ru-putesuto";
// Four-language labels (en, de, fr, it) of the conditional methods whose validity the expression
// tests cover.
const std::string kL4 = "|en|GET LRV|de|MESSANFG NEHMEN|fr|VALIDE.DÉBUT ÉCH|it|CONFERM.INIZ.MIS";
const std::string kL5 = "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ÉCH.|it|IMPOST. FINE MIS";
const std::string kL6 = "|en|Recallix CONTROL|de|Recallix FUNKT.|fr|GESTION Recallix|it|CONTROL.Recallix";
const std::string kL7 = "|en|TABLE EDITOR|de|TABELLENEDITOR|fr|ÉDITEUR TABLE|it|EDITOR DI TABELL";
const std::string kL8 = "|en|POS.ZERO ADJUST|de|LAGEKORREKTUR|fr|CORRECT.POSITION|it|IMP.ZERO POSIZ.";
const std::string kL9 = "|en|LOW SENSOR TRIM|de|LOW SENSOR TRIM|fr|ÉTALONN.CELL.0%|it|AGGIU. 0% CELLA";
const std::string kL10 = "|en|HIGH SENSOR TRIM|de|HIGH SENSOR TRIM|fr|ÉTALON.CELL.100%|it|AGGIU.100% CELLA";
const std::string kL11 = "|en|SAFETY CONFIRM.|de|SICH.BESTÄTIGUNG|fr|CONFIRM.SURETE|it|CONFERMA SICUR.";
// Label of return_to_normal; like kL13 it has no help text, so only put_Label is expected for that
// method.
const std::string kL12 =
    "Aborting return to normal"
    "|fr|Abandon retour norm"
    "|de|Abbruch Rückk. zu normal"
    "|kt|no-marumo-doni modosimasu";
const std::string kL13 =
    "Set loop to manual"
    "|fr|Mettre bcle en man"
    "|de|Kreis a.Hand nehm."
    "|kt|ru-puwo manyuarunisimasu";
// Label of write_ResetInputValue, which carries this label but neither a help text nor a validity
// expression.
const std::string kL14 = "|en|ENTER RESET CODE|de|RÜCKSETZEN|fr|CODE RESET|it|CODICE RESET";

// One row of kMethods. A label or help of nullopt means the matching put_Label or put_Help call
// must not appear and the item JSON must not contain that key.
struct Expected {
    // The item name used for host().item, request() and itemJson().
    std::string name;
    Text label;
    Text help;
    int classFlag;      // kNoClass: no flag set
    // Only conditional rows may start their attribute request with put_Validity calls and variable
    // reads. For all others the attribute test demands no reads and no "validity" key.
    bool conditional;   // the method has a validity expression
};

// Every method, in registration order.
const std::vector<Expected> kMethods = {
    {"__QRV__ResetCCFMethod", kL1, kH1, 9, false},
    {"loop_test", kL3, kH3, kNoClass, false},
    {"return_to_normal", kL12, kNone, kNoClass, false},
    {"leave_fixed_current_mode", kL2, kH2, kNoClass, false},
    {"warning_message", kL13, kNone, kNoClass, false},
    {"SetTotalizerUnitsOffline", kNone, kNone, kNoClass, false},
    {"update_SilLockStatus_DIAG", "update_SilLockStatus_DIAG", kNone, kNoClass, false},
    {"update_SwitchStatus_DIAG", "update_SwitchStatus_DIAG", kNone, kNoClass, false},
    {"update_SilModeAllowed_DIAG", "update_SwitchStatus_DIAG", kNone, kNoClass, false},
    {"method_refresh_MaxOutCurrentEasy", "method_refresh_MaxOutCurrentEasy", kNone, kNoClass, false},
    {"method_refresh_MinOutCurrentEasy", "method_refresh_MinOutCurrentEasy", kNone, kNoClass, false},
    {"update_MeasuredValueUnitLocal", "update_UNIT", kNone, 1, false},
    {"update_LevelUnitLocal", "update_LevelUnitLocal", kNone, 1, false},
    {"update_TankContentUnitLocal", "update_TankContentUnitLocal", kNone, 1, false},
    {"update_LevelMeasurementDensity", "update_LevelMeasurementDensity", kNone, kNoClass, false},
    {"post_edit_LevelAdjustDensity", "post_edit_LevelAdjustDensity", kNone, kNoClass, false},
    {"post_edit_LevelMeasurementDensityEasy", "post_edit_LevelMeasurementDensityEasy", kNone, kNoClass, false},
    {"post_edit_LevelAdjustDensityEasy", "post_edit_LevelMeasurementDensityEasy", kNone, kNoClass, false},
    {"update_VirtualLevelUnitDensity", "update_VirtualLevelUnitDensity", kNone, kNoClass, false},
    {"update_DensityUnit", "update_DensityUnit", kNone, kNoClass, false},
    {"method_SilModeAllowed", kL11, kNone, kNoClass, true},
    {"method_AcceptPressureLowerRangeValue", kL4, kNone, kNoClass, true},
    {"method_AcceptPressureUpperRangeValue", kL5, kNone, kNoClass, true},
    {"method_Pressure1AcceptZeroInstallOffset", kL8, kNone, kNoClass, true},
    {"method_Pressure1LowerCalWritten", kL9, kNone, kNoClass, true},
    {"method_Pressure1UpperCalWritten", kL10, kNone, kNoClass, true},
    {"read_OutUnitEasy", "read_OutUnitEasy", kNone, 1, false},
    {"read_DisplayMainlineFormat", "read_DisplayMainlineFormat", kNone, 1, false},
    {"write_AutomaticMainlineFormat", "write_AutomaticMainlineFormat", kNone, 1, false},
    {"write_FlowType", "write_FlowType", kNone, 1, true},
    {"read_FlowUnit", "read_FlowUnit", kNone, 1, false},
    {"read_Totalizer1Unit", "read_Totalizer1Unit", kNone, 1, false},
    {"read_Totalizer2Unit", "read_Totalizer2Unit", kNone, 1, false},
    {"read_command50", "read_command50", kNone, 1, false},
    {"read_LevelUnit", "read_LevelUnit", kNone, 1, false},
    {"read_TankContentUnit", "read_TankContentUnit", kNone, 1, false},
    {"read_SimulationMode", "read_SimulationMode", kNone, 1, false},
    {"read_LinearisationTableIndex", "read_LinearisationTableIndex", kNone, 1, false},
    {"read_LinearisationTableYValue", "read_LinearisationTableYValue", kNone, 1, false},
    {"read_LinearisationTableXValue", "read_LinearisationTableXValue", kNone, 1, false},
    {"read_LinearisationTableYBuffer", "read_LinearisationTableYBuffer", kNone, 1, false},
    {"read_LinearisationTableXBuffer", "read_LinearisationTableXBuffer", kNone, 1, false},
    {"read_ChooseErrorOrWarning", "read_ChooseErrorOrWarning", kNone, 1, false},
    {"read_SwitchStatus", "read_SwitchStatus", kNone, 1, false},
    {"read_SwitchStatus2", "read_SwitchStatus2", kNone, 1, false},
    {"read_SilLockStatus", "read_SilLockStatus", kNone, 1, false},
    {"read_ActivePressure1Damping", "read_ActivePressure1Damping", kNone, 1, false},
    {"read_DatHandling", "read_DatHandling", kNone, 1, false},
    {"post_write_DatHandling", "post_write_DatHandling", kNone, 1, false},
    {"read_RecallixAvailable", "read_RecallixAvailable", kNone, 1, false},
    {"read_ValidateLinearisationTable", "read_ValidateLinearisationTable", kNone, 1, false},
    {"method_DatHandling", kL6, kNone, kNoClass, true},
    {"write_ResetInputValue", kL14, kNone, kNoClass, false},
    {"method_LinearizationTablePostEdit", kL7, kNone, kNoClass, true},
    {"post_edit_OperatingMode", kNone, kNone, kNoClass, false},
    {"post_read_device_type", kNone, kNone, kNoClass, false},
    {"post_edit_LevelType", kNone, kNone, kNoClass, false},
    {"__QRV__init_download", kNone, kNone, kNoClass, false},
    {"__QRV__pre_download", kNone, kNone, kNoClass, false},
    {"__QRV__post_download", kNone, kNone, kNoClass, false},
    {"write_SilPasswordStart", "write_SilPasswordStart", kNone, 1, false},
    {"write_SilPasswordEnd", "write_SilPasswordEnd", kNone, 1, false},
    {"read_SilLock", "read_SilLock", kNone, 1, false},
    {"read_SilPasswordStart", "read_SilPasswordStart", kNone, 1, false},
    {"post_write_SilLock", kNone, kNone, kNoClass, false},
    {"post_write_CreepFlowSuppressionEnable", kNone, kNone, kNoClass, false},
    {"post_write_LevelAdjustModeEasy", kNone, kNone, kNoClass, false},
    {"sync_SilLock_local", "sync_SilLock_local", kNone, kNoClass, false},
    {"sync_SilLock", "sync_SilLock", kNone, kNoClass, false},
    {"abort___QRV__post_download", kNone, kNone, kNoClass, false},
    {"abort___QRV__pre_upload", kNone, kNone, kNoClass, false},
    {"__QRV__pre_upload", kNone, kNone, kNoClass, true},
    {"__QRV__post_upload", kNone, kNone, kNoClass, true},
    {"m_CopyDeviceToLocal_LevelTankDescription", "CopyDeviceToLocal_LevelTankDescription", kNone, kNoClass, false},
    {"m_CopyLocalToDevice_LevelTankDescription", "CopyLocalToDevice_LevelTankDescription", kNone, kNoClass, false},
    {"method_table_modified_lin", "method_table_modified_lin", kNone, kNoClass, false},
    {"method_table_modified", "method_table_modified", kNone, kNoClass, false},
    {"abort_ReadTableFromDevice_00", "abort_ReadTableFromDevice_StdLin", kNone, kNoClass, false},
    {"ReadTableFromDevice_00", "ReadTableFromDevice_00", kNone, kNoClass, false},
    {"abort_WriteTableToDevice_00", "WriteTableToDevice_00", kNone, kNoClass, false},
    {"WriteTableToDevice_00", "WriteTableToDevice_00", kNone, kNoClass, false},
    {"post_read_RecallixAvailable", "refresh for DatHandling", kNone, kNoClass, false},
    {"GlobalBehavior_InvokeRefreshAfterReset", kNone, kNone, kNoClass, false},
    {"GlobalBehavior_Reseting", kNone, kNone, kNoClass, false},
    {"GlobalBehavior_Static_Refresh", kNone, kNone, kNoClass, false},
    {"set__QRV__DTM_is_online", kNone, kNone, kNoClass, false},
    {"__QRV__init_unit_table", "not important", kNone, 2, false},
};

// ---------------------------------------------------------------- fixture

// The inputs of the validity expressions, all set explicitly before each test: the
// device locked by no code, pressure mode, no SIL sequence, no data memory.
const Values kBaseline = {
    {"SWLock", 0},           {"PrintActivate", 0},       {"SwitchStatus_DIAG", 0},
    {"SilLockStatus", 0},    {"OperatingMode", 0},       {"ConfigurationType", 0},
    {"SilPasswordStart", 0}, {"SilLock", 0},             {"SilModeAllowed", 0},
    {"PollingAddress", 0},   {"RecallixAvailable", 0},   {"LevelType", 0},
    {"LinearizationTableSelection", 0},                  {"QRVsingleStorage___DTMvisibility", 0},
};

// One scenario for check(). The label goes into the failure trace, and valid and reads are
// compared with both the validity request and the attribute request.
struct ValidityCase {
    const char* label;
    Values values;   // over the baseline
    bool valid;
    // The variables read, in order and with repeats. Repeats count: a locked device yields
    // {"SWLock", "SWLock"}, not a single read.
    Names reads;
};

// Fixture for all method tests. It builds on ModuleFixture, which supplies host(), configure(),
// request() and validity().
class Methods : public qrvtest::ModuleFixture {
protected:
    std::vector<std::string> testCodeSuites() const override { return {"Methods"}; }
    // Every test starts from the all-zero kBaseline, so a value set by one test never reaches the
    // next.
    void baseline() override { configure(kBaseline); }

    // Sets the validity that the method object holds, as the host would.
    void hold(const std::string& name, plat::VBool validity) {
        // Fetches the method's object straight from the host and queries its IDDMethod interface.
        // The validity can then be changed without going through the module.
        auto m = plat::Ptr<plat::IUnknown>(static_cast<plat::IUnknown*>(host().item(name)->itemView()))
                     .query<host::IDDMethod>();
        // Writes the held validity directly. TheOtherMethodsAnswerTheValidityTheObjectHolds uses
        // this to see whether the module reads it back.
        m->put_Validity(validity);
    }

    // Runs every case on each method: the validity request answers the outcome
    // after exactly these reads, and the attribute request sets the same outcome
    // with the same reads.
    void check(const Names& names, const std::vector<ValidityCase>& cases) {
        for (const std::string& name : names) {
            for (const ValidityCase& c : cases) {
                // Names both the method and the case, so a failure in the nested loop shows which
                // pair broke.
                SCOPED_TRACE(name + ": " + c.label);
                // Resetting to kBaseline first means a case never inherits values from the
                // previous case. Overlaying c.values afterwards lets a case's later entries win,
                // e.g. SwitchOn lists SwitchStatus_DIAG as 0 (from kOpen) and then 1.
                configure(kBaseline);
                configure(c.values);
                // The validity request yields the outcome and the ordered list of variables it
                // read.
                auto [valid, reads] = validity(name);
                EXPECT_EQ(valid, c.valid);
                EXPECT_EQ(reads, c.reads);
                // A plain attribute request. The same expression must run inside it, so its reads
                // match the validity request's reads exactly.
                RequestRecord r = request(name);
                EXPECT_EQ(r.reads, c.reads);
                // The attribute request must leave the same outcome stored on the item as the
                // validity request answered.
                EXPECT_EQ(host().itemJson(name)["validity"], c.valid);
            }
        }
    }

    // Whether the module answers with this test's access codes: the service code,
    // at full width, grants the service access of the sensor trim methods.
    bool testCodesInForce() {
        // SWLock at kService with OperatingMode 3 is the ServiceCode case of
        // ServiceAccessThenDeviceWritableValidity, which is valid only when the module uses this
        // test's codes. Under any other codes the service gate fails, and so does the probe.
        configure({{"SWLock", kService}, {"OperatingMode", 3}});
        const bool service = validity("method_Pressure1LowerCalWritten").first;
        // Restores the baseline so the probe's inputs do not leak into the test that called it.
        configure(kBaseline);
        return service;
    }

};

// Must be the first statement of a test body, because GTEST_SKIP returns from that body. The if
// has no braces, so the macro is written as one statement ending in the caller's semicolon.
#define QRV_REQUIRE_TEST_CODES()                                                                              \
    if (!testCodesInForce())                                                                                  \
    GTEST_SKIP() << "the module of this process resolved its access codes before this test set its own; run " \
                    "this test in a process of its own (ctest does)"

// Encodes the text as a JSON string literal, with quotes and escapes, which is the form the
// recorded calls use for string arguments. For example, read_FlowUnit becomes "\"read_FlowUnit\"".
// The default dump keeps non-ASCII characters such as "ü" as UTF-8 rather than escaping them.
std::string quoted(const std::string& text) { return json(text).dump(); }

// The host calls that set a label, a help text and a class flag, in this order.
Names attributeCalls(const Expected& m) {
    // Built in the order label, help, class. The tests compare this list exactly, so the order
    // matters.
    Names calls;
    if (m.label) calls.push_back("IDDMethod.put_Label(" + quoted(*m.label) + ")");
    if (m.help) calls.push_back("IDDMethod.put_Help(" + quoted(*m.help) + ")");
    // A class flag adds 14 calls: get_Class, put_Flag(f, 0) for each f from 0 to 10, get_Class
    // again, and finally put_Flag(flag, -1), where -1 is the recorded true. With read_FlowUnit's
    // label, that makes the 15 calls listed in AClassFlagIsSetAfterClearingAllElevenFlags.
    if (m.classFlag != kNoClass) {
        calls.push_back("IDDMethod.get_Class()");
        for (int f = 0; f <= 10; ++f) calls.push_back("IDDMethodClassSet.put_Flag(" + std::to_string(f) + ", 0)");
        calls.push_back("IDDMethod.get_Class()");
        calls.push_back("IDDMethodClassSet.put_Flag(" + std::to_string(m.classFlag) + ", -1)");
    }
    return calls;
}

// ================================================================ attributes

TEST_F(Methods, EveryMethodCarriesItsLabelHelpAndClassFlag) {
    // Guards the table size, so a row that is dropped or duplicated by mistake fails here and does
    // not silently skip a method.
    ASSERT_EQ(kMethods.size(), 87u);
    for (const Expected& m : kMethods) {
        SCOPED_TRACE(m.name);
        RequestRecord r = request(m.name, refhost::Operation::Attributes, true);
        json expected = {{"name", m.name}, {"kind", "METHOD"}};
        if (m.label) expected["label"] = *m.label;
        if (m.help) expected["help"] = *m.help;
        // Method class flags have no names in the host's code sets.
        if (m.classFlag != kNoClass) expected["classes"] = json::array({{{"code", m.classFlag}, {"name", nullptr}}});
        json got = host().itemJson(m.name);
        // The validity of a conditional method depends on its inputs (tested below);
        // the other methods never set one.
        EXPECT_EQ(got.contains("validity"), m.conditional);
        // Removed before the comparison because a conditional method's stored outcome depends on
        // the baseline inputs. Its presence was already checked above.
        got.erase("validity");
        EXPECT_EQ(got, expected);

        // The attributes are set by exactly these calls, after the validity (if any).
        Names tail = r.calls;
        if (m.conditional) {
            ASSERT_FALSE(r.calls.empty());
            // A conditional method first sets True (-1), then evaluates, then sets the outcome.
            EXPECT_EQ(r.calls.front(), "IDDMethod.put_Validity(-1)");
            std::size_t last = 0;
            for (std::size_t i = 0; i < r.calls.size(); ++i)
                if (r.calls[i].rfind("IDDMethod.put_Validity(", 0) == 0) last = i;
            // last stays 0 if put_Validity appears only once, i.e. the outcome was never stored
            // after the initial True, and the test stops here.
            ASSERT_GT(last, 0u) << "the outcome is set after True";
            // Keeps only the calls after the last put_Validity, which must equal
            // attributeCalls(m).
            tail.assign(r.calls.begin() + static_cast<std::ptrdiff_t>(last) + 1, r.calls.end());
        } else {
            // A method without an expression must set its attributes without reading any variable.
            EXPECT_TRUE(r.reads.empty());
        }
        EXPECT_EQ(tail, attributeCalls(m));
    }
}

TEST_F(Methods, TheElevenMethodsWithAValidityExpressionAreTheConditionalOnes) {
    // Collects the names flagged conditional in kMethods. Comparing them as a set with the eleven
    // listed here ties the table's flags to the expression tests below.
    std::set<std::string> conditional;
    for (const Expected& m : kMethods)
        if (m.conditional) conditional.insert(m.name);
    EXPECT_EQ(conditional, (std::set<std::string>{
                               "method_SilModeAllowed", "method_AcceptPressureLowerRangeValue",
                               "method_AcceptPressureUpperRangeValue", "method_Pressure1AcceptZeroInstallOffset",
                               "method_Pressure1LowerCalWritten", "method_Pressure1UpperCalWritten", "write_FlowType",
                               "method_DatHandling", "method_LinearizationTablePostEdit", "__QRV__pre_upload",
                               "__QRV__post_upload"}));
}

TEST_F(Methods, AClassFlagIsSetAfterClearingAllElevenFlags) {
    // read_FlowUnit has a label and class flag 1 but no help text, so the expected list is the
    // label call followed by the 14 class calls.
    RequestRecord r = request("read_FlowUnit", refhost::Operation::Attributes, true);
    EXPECT_EQ(r.calls, (Names{
                           "IDDMethod.put_Label(\"read_FlowUnit\")",
                           "IDDMethod.get_Class()",
                           "IDDMethodClassSet.put_Flag(0, 0)",
                           "IDDMethodClassSet.put_Flag(1, 0)",
                           "IDDMethodClassSet.put_Flag(2, 0)",
                           "IDDMethodClassSet.put_Flag(3, 0)",
                           "IDDMethodClassSet.put_Flag(4, 0)",
                           "IDDMethodClassSet.put_Flag(5, 0)",
                           "IDDMethodClassSet.put_Flag(6, 0)",
                           "IDDMethodClassSet.put_Flag(7, 0)",
                           "IDDMethodClassSet.put_Flag(8, 0)",
                           "IDDMethodClassSet.put_Flag(9, 0)",
                           "IDDMethodClassSet.put_Flag(10, 0)",
                           "IDDMethod.get_Class()",
                           "IDDMethodClassSet.put_Flag(1, -1)",
                       }));
    // Setting the class flag reads no variables.
    EXPECT_TRUE(r.reads.empty());
}

TEST_F(Methods, AMethodWithoutClassFlagSetsOnlyItsTexts) {
    // loop_test has a label and a help text but no class, so exactly two calls are expected.
    RequestRecord r = request("loop_test", refhost::Operation::Attributes, true);
    EXPECT_EQ(r.calls, (Names{"IDDMethod.put_Label(" + quoted(kL3) + ")", "IDDMethod.put_Help(" + quoted(kH3) + ")"}));
    // A method with nothing to set leaves its object untouched.
    r = request("post_edit_OperatingMode", refhost::Operation::Attributes, true);
    EXPECT_TRUE(r.calls.empty());
    // With nothing set, the item JSON holds only its name and kind.
    EXPECT_EQ(host().itemJson("post_edit_OperatingMode"), (json{{"name", "post_edit_OperatingMode"}, {"kind", "METHOD"}}));
}

TEST_F(Methods, RepeatedRequestsSetTheSameFlagAgain) {
    // Nothing is kept: the second request clears and sets exactly as the first.
    RequestRecord first = request("__QRV__ResetCCFMethod", refhost::Operation::Attributes, true);
    RequestRecord second = request("__QRV__ResetCCFMethod", refhost::Operation::Attributes, true);
    // Equal call lists show that the second request again clears all eleven flags and sets flag 9,
    // rather than skipping work already done.
    EXPECT_EQ(first.calls, second.calls);
    // After two requests only flag 9 is set, once, still with a null name.
    EXPECT_EQ(host().itemJson("__QRV__ResetCCFMethod")["classes"], json::array({{{"code", 9}, {"name", nullptr}}}));
}

// ================================================================ validity without expression

TEST_F(Methods, TheOtherMethodsAnswerTheValidityTheObjectHolds) {
    // Counts the non-conditional methods so the total can be checked against 87 minus 11.
    int others = 0;
    for (const Expected& m : kMethods) {
        if (m.conditional) continue;
        ++others;
        SCOPED_TRACE(m.name);
        // Going False, True, False shows the answer follows the held value each time rather than a
        // first value kept. Ending on False sets up the check after the attribute request.
        for (plat::VBool held : {plat::kFalse, plat::kTrue, plat::kFalse}) {
            hold(m.name, held);
            RequestRecord r = request(m.name, refhost::Operation::Validity, true);
            ASSERT_TRUE(r.validity.has_value());
            EXPECT_EQ(*r.validity, held);
            EXPECT_TRUE(r.reads.empty());
            // The answer comes from a single get_Validity on the object, with no put_Validity and
            // no reads.
            EXPECT_EQ(r.calls, Names{"IDDMethod.get_Validity()"});
        }
        // An attribute request leaves the held validity as it is.
        request(m.name);
        // value() falls back to true when the key is missing, so both a missing key and an
        // overwritten True fail. Only the held False passes.
        EXPECT_EQ(host().itemJson(m.name).value("validity", true), false);
    }
    // 76 = 87 methods minus the 11 conditional ones.
    EXPECT_EQ(others, 76);
}

TEST_F(Methods, AnAttributeRequestOfAConditionalMethodSetsTheValidityTheValidityRequestAnswers) {
    // write_FlowType in a locked device: the attribute request stores False, and a
    // conditional method's validity request computes afresh rather than echoing it.
    request("write_FlowType");
    EXPECT_EQ(host().itemJson("write_FlowType")["validity"], false);
    // Holds False, then sets OperatingMode 1 with ConfigurationType 2 (the LevelEasyHeight case),
    // which the expression makes True. A True answer therefore shows the request evaluates instead
    // of echoing the held False.
    hold("method_SilModeAllowed", plat::kFalse);
    configure({{"OperatingMode", 1}, {"ConfigurationType", 2}});
    EXPECT_TRUE(validity("method_SilModeAllowed").first);
}

// ================================================================ validity expressions

// Reads of the lock state (BasicUnlockCondition) and of the SIL sequence.
const Names kUnlockReads = {"SWLock", "SWLock", "SwitchStatus_DIAG", "SilLockStatus"};
// Read in this order while the device-writable check evaluates the SIL sequence; a case that stops
// early reads only a prefix.
const Names kSequenceReads = {"SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed", "PollingAddress"};
// Unlock code 1 with the switch off and SIL unlocked: the state in which all four unlock reads
// pass.
const Values kOpen = {{"SWLock", kUnlock1}, {"SwitchStatus_DIAG", 0}, {"SilLockStatus", 0}};
// The values that the PressureSequenceRunning case shows block writing. Changing any one of
// SilLock, SilModeAllowed or PollingAddress makes the result True (see the DeviceWritableValidity
// cases).
const Values kSequenceRunning = {{"SilPasswordStart", kSilStart}, {"SilLock", 0}, {"SilModeAllowed", 1},
                                 {"PollingAddress", 0}};
// Appends b after a. The cases rely on configure() applying later entries over earlier ones.
Values operator+(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Operating modes 0 and 2 read OperatingMode twice and then check the sequence. Modes 1 and 3 read
// it three times: mode 3 then stops as writable, and mode 1 then reads ConfigurationType.
const Names kOM2 = {"OperatingMode", "OperatingMode"};
const Names kOM3 = {"OperatingMode", "OperatingMode", "OperatingMode"};

// Traced cases: with SWLock 0 the check reads SWLock twice and fails. kService & 0xFFFF also
// fails, because the code is compared at full width. A set switch stops after SwitchStatus_DIAG.
// In mode 2 with no start code, only SilPasswordStart is read and the result is True.
TEST_F(Methods, DeviceWritableValidity) {
    QRV_REQUIRE_TEST_CODES();
    const Values running = kOpen + kSequenceRunning;
    // These two methods share the same device-writable expression, so one case list serves both.
    check({"write_FlowType", "method_Pressure1AcceptZeroInstallOffset"},
          {
              {"NoCode", {{"SWLock", 0}, {"OperatingMode", 3}}, false, {"SWLock", "SWLock"}},
              {"UnlockCode3DoesNotOpen", {{"SWLock", kUnlock3}, {"OperatingMode", 3}}, false, {"SWLock", "SWLock"}},
              {"ServiceCodeCutTo16Bits", {{"SWLock", kService & 0xFFFF}, {"OperatingMode", 3}}, false,
               {"SWLock", "SWLock"}},
              {"SwitchOn", kOpen + Values{{"SwitchStatus_DIAG", 1}}, false,
               {"SWLock", "SWLock", "SwitchStatus_DIAG"}},
              {"SilLocked", kOpen + Values{{"SilLockStatus", 1}}, false, kUnlockReads},
              {"UnknownModeHasNoSequence", kOpen + Values{{"OperatingMode", 3}}, true, kUnlockReads + kOM3},
              {"ServiceCodeOpens", {{"SWLock", kService}, {"OperatingMode", 3}}, true, kUnlockReads + kOM3},
              {"LevelStandardIgnoresTheSequence", running + Values{{"OperatingMode", 1}, {"ConfigurationType", 0}},
               true, kUnlockReads + kOM3 + Names{"ConfigurationType"}},
              {"PressureSequenceRunning", running, false, kUnlockReads + kOM2 + kSequenceReads},
              {"PollingAddressOutsideTheSequence", running + Values{{"PollingAddress", 1}}, true,
               kUnlockReads + kOM2 + kSequenceReads},
              {"FlowWithoutStartCode", kOpen + Values{{"OperatingMode", 2}}, true,
               kUnlockReads + kOM2 + Names{"SilPasswordStart"}},
              {"FlowSequenceRunning", running + Values{{"OperatingMode", 2}}, false,
               kUnlockReads + kOM2 + kSequenceReads},
              {"EasyPressureSequenceRunning", running + Values{{"OperatingMode", 1}, {"ConfigurationType", 1}},
               false, kUnlockReads + kOM3 + Names{"ConfigurationType"} + kSequenceReads},
              {"SilLockCommandSet", running + Values{{"SilLock", 1}}, true,
               kUnlockReads + kOM2 + Names{"SilPasswordStart", "SilLock"}},
              {"SilModeNotAllowed", running + Values{{"SilModeAllowed", 0}}, true,
               kUnlockReads + kOM2 + Names{"SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed"}},
          });
}

TEST_F(Methods, PressureModeThenDeviceWritableValidity) {
    // These cases compare reads against the test's own access codes, so they are skipped when
    // other codes are in force.
    QRV_REQUIRE_TEST_CODES();
    // OperatingMode is read once first. Any mode other than 0 stops there with False, and mode 0
    // goes on into the full device-writable reads, which read OperatingMode again.
    const Names om = {"OperatingMode"};
    check({"method_AcceptPressureLowerRangeValue", "method_AcceptPressureUpperRangeValue"},
          {
              {"LevelMode", kOpen + Values{{"OperatingMode", 1}}, false, om},
              {"FlowMode", kOpen + Values{{"OperatingMode", 2}}, false, om},
              {"PressureModeOpen", kOpen, true, om + kUnlockReads + kOM2 + Names{"SilPasswordStart"}},
              {"PressureModeLocked", {{"SWLock", 0}}, false, om + Names{"SWLock", "SWLock"}},
              {"PressureModeSequenceRunning", kOpen + kSequenceRunning, false,
               om + kUnlockReads + kOM2 + kSequenceReads},
          });
}

TEST_F(Methods, DataMemoryThenDeviceWritableValidity) {
    QRV_REQUIRE_TEST_CODES();
    // RecallixAvailable is read first. At 0 the method is invalid after that single read. At 1 the
    // device-writable check follows, e.g. with mode 3 it ends after kOM3.
    const Names ra = {"RecallixAvailable"};
    check({"method_DatHandling"},
          {
              {"NoDataMemory", kOpen + Values{{"OperatingMode", 3}}, false, ra},
              {"DataMemoryOpen", kOpen + Values{{"RecallixAvailable", 1}, {"OperatingMode", 3}}, true,
               ra + kUnlockReads + kOM3},
              {"DataMemorySwitchOn", kOpen + Values{{"RecallixAvailable", 1}, {"SwitchStatus_DIAG", 1}}, false,
               ra + Names{"SWLock", "SWLock", "SwitchStatus_DIAG"}},
              {"DataMemorySequenceRunning", kOpen + kSequenceRunning + Values{{"RecallixAvailable", 1}}, false,
               ra + kUnlockReads + kOM2 + kSequenceReads},
          });
}

TEST_F(Methods, ServiceAccessThenDeviceWritableValidity) {
    QRV_REQUIRE_TEST_CODES();
    // The service gate reads SWLock and PrintActivate. Unlock code 1 alone or PrintActivate -1
    // fails it. kService alone, or PrintActivate 1, passes it into the device-writable check.
    const Names service = {"SWLock", "PrintActivate"};
    check({"method_Pressure1LowerCalWritten", "method_Pressure1UpperCalWritten"},
          {
              {"UnlockedWithoutServiceAccess", kOpen + Values{{"OperatingMode", 3}}, false, service},
              {"NegativePrintActivate", kOpen + Values{{"PrintActivate", -1}, {"OperatingMode", 3}}, false, service},
              {"ServiceCode", {{"SWLock", kService}, {"OperatingMode", 3}}, true, service + kUnlockReads + kOM3},
              {"PrintActivateWithUnlockCode1", kOpen + Values{{"PrintActivate", 1}, {"OperatingMode", 3}}, true,
               service + kUnlockReads + kOM3},
              {"PrintActivateWithUnlockCode3", {{"SWLock", kUnlock3}, {"PrintActivate", 1}}, false,
               service + Names{"SWLock", "SWLock"}},
              {"ServiceCodeSequenceRunning", kSequenceRunning + Values{{"SWLock", kService}}, false,
               service + kUnlockReads + kOM2 + kSequenceReads},
          });
}

TEST_F(Methods, EditorTableThenDeviceWritableValidity) {
    QRV_REQUIRE_TEST_CODES();
    // Reads OperatingMode and ConfigurationType, then LevelType and LinearizationTableSelection
    // twice. Level types 1 and 2 with table selection 1 pass, while type 3 or table 0 fail after
    // all six reads.
    const Names editor = {"OperatingMode", "ConfigurationType", "LevelType", "LinearizationTableSelection",
                          "LevelType", "LinearizationTableSelection"};
    // OperatingMode 1 with ConfigurationType 0, the only configuration that reaches the table
    // check. In this configuration the device-writable part skips the sequence reads.
    const Values levelStandard = {{"OperatingMode", 1}, {"ConfigurationType", 0}};
    // The device-writable reads for this configuration: the unlock reads, three OperatingMode
    // reads and ConfigurationType, with no sequence reads.
    const Names writable = kUnlockReads + kOM3 + Names{"ConfigurationType"};
    check({"method_LinearizationTablePostEdit"},
          {
              {"PressureMode", kOpen, false, {"OperatingMode"}},
              {"EasyPressure", kOpen + Values{{"OperatingMode", 1}, {"ConfigurationType", 1}}, false,
               {"OperatingMode", "ConfigurationType"}},
              {"LevelType1Table", kOpen + levelStandard + Values{{"LevelType", 1}, {"LinearizationTableSelection", 1}},
               true, editor + writable},
              {"LevelType2Table", kOpen + levelStandard + Values{{"LevelType", 2}, {"LinearizationTableSelection", 1}},
               true, editor + writable},
              {"LevelType3", kOpen + levelStandard + Values{{"LevelType", 3}, {"LinearizationTableSelection", 1}},
               false, editor},
              {"OtherTable", kOpen + levelStandard + Values{{"LevelType", 1}, {"LinearizationTableSelection", 0}},
               false, editor},
              {"Locked", levelStandard + Values{{"LevelType", 2}, {"LinearizationTableSelection", 1}}, false,
               editor + Names{"SWLock", "SWLock"}},
              // The SIL sequence does not apply to the standard level configuration.
              {"SequenceValuesIgnored",
               kOpen + kSequenceRunning + levelStandard + Values{{"LevelType", 1}, {"LinearizationTableSelection", 1}},
               true, editor + writable},
          });
}

TEST_F(Methods, SilModeAllowedValidity) {
    // No access codes are involved, so this test runs without QRV_REQUIRE_TEST_CODES. In mode 1,
    // ConfigurationType is read twice: values 0 and 2 give True, and 1 gives False.
    const Names reads = {"OperatingMode", "ConfigurationType", "ConfigurationType"};
    check({"method_SilModeAllowed"},
          {
              {"PressureMode", {{"OperatingMode", 0}}, false, {"OperatingMode"}},
              {"FlowMode", {{"OperatingMode", 2}}, false, {"OperatingMode"}},
              {"LevelStandard", {{"OperatingMode", 1}, {"ConfigurationType", 0}}, true, reads},
              {"LevelEasyPressure", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, false, reads},
              {"LevelEasyHeight", {{"OperatingMode", 1}, {"ConfigurationType", 2}}, true, reads},
          });
}

TEST_F(Methods, UploadHooksValidity) {
    // Both upload hooks read only this variable. Only the value 1 makes them valid; 0 and 2 do
    // not.
    const Names reads = {"QRVsingleStorage___DTMvisibility"};
    check({"__QRV__pre_upload", "__QRV__post_upload"},
          {
              {"AllParameters", {{"QRVsingleStorage___DTMvisibility", 1}}, true, reads},
              {"Commissioning", {{"QRVsingleStorage___DTMvisibility", 0}}, false, reads},
              {"OtherValue", {{"QRVsingleStorage___DTMvisibility", 2}}, false, reads},
          });
}

TEST_F(Methods, AValidityRequestSetsTrueThenTheOutcome) {
    // The LevelEasyPressure case, which evaluates to False.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 1}});
    RequestRecord r = request("method_SilModeAllowed", refhost::Operation::Validity, true);
    ASSERT_FALSE(r.calls.empty());
    EXPECT_EQ(r.calls.front(), "IDDMethod.put_Validity(-1)");
    // The last two calls store the outcome as 0 and then read it back with get_Validity. That
    // read-back value is the answer checked below.
    const Names tail(r.calls.end() - 2, r.calls.end());
    EXPECT_EQ(tail, (Names{"IDDMethod.put_Validity(0)", "IDDMethod.get_Validity()"}));
    ASSERT_TRUE(r.validity.has_value());
    EXPECT_EQ(*r.validity, plat::kFalse);
}

}  // namespace
