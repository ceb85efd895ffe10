// The 30 HART command definitions through the module, as the reference host sees
// them after ComputeCmdAttrs: totals, the shape of every command, the data-item
// forms, and the references that follow the dynamic-variable assignment and the
// index variables at the moment of the build.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/codes.h"
#include "refhost/host.h"

#ifndef QRV_MODULE_PATH
// Fallback so the file still compiles when the build defines no module path; SetUp hands this
// value straight to loadModule.
#define QRV_MODULE_PATH ""
#endif

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Shared tail of every expected diagnostic. Each test puts the reported file, line and column in
// front of it exactly as the host writes them, spacing included, for example
// "device/zrn52.ddl:1326, 77: " followed by this text.
constexpr const char* kNothing = "reference evaluates to Nothing";

// Every test gets a fresh Host. The module is loaded and registered, and the dynamic-variable
// codes and index variables hold known values before any build runs.
class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        host.loadModule(QRV_MODULE_PATH);
        auto reg = host.registerAll();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // against a module that failed to register.
        ASSERT_TRUE(reg.ok()) << reg.error->description;
        // A complete dynamic-variable assignment: pressure, temperature, flow, level.
        setInt("primary_variable_code", 0);
        // Setting a code alone does not change the command references. Tests that change a code
        // call host.compute("dynamic_variables") before building again.
        setInt("secondary_variable_code", 3);
        setInt("tertiary_variable_code", 5);
        setInt("fourth_variable_code", 8);
        // These three index variables match the first case of
        // IndexedParametersFollowTheIndexVariablesAtEachBuild, so that case describes the default
        // state.
        setInt("variable_array_index_1", 254);
        setInt("variable_array_index_dynamic", 86);
        setInt("Lin2index", 10020);
    }

    // Every value a test sets passes through here as a long Variant.
    void setInt(const std::string& name, int v) { host.setValue(name, plat::Variant::long_(v)); }

    // One ComputeCmdAttrs request; the command's JSON with its trace.
    json build(const std::string& name) {
        // The second argument asks for the trace, which adds the "messages" and "reads" arrays
        // that later tests inspect. EXPECT rather than ASSERT lets the JSON come back even when it
        // holds an error.
        json j = host.describe(name, true);
        EXPECT_FALSE(j.contains("error")) << name << ": " << j.dump();
        return j;
    }

    // The names the items of a list refer to ("" for an item without reference,
    // "#<value>" for a constant).
    static Strings names(const json& list) {
        // The output has one entry per item, in order, so its indices line up with the item list.
        // A constant is rendered with dump(), so the integer 254 becomes "#254". An item whose ref
        // is null or absent gives "".
        Strings out;
        for (const auto& item : list) {
            if (item.contains("constant"))
                out.push_back("#" + item["constant"]["value"].dump());
            else if (item.contains("ref") && item["ref"].is_object())
                out.push_back(item["ref"]["name"].get<std::string>());
            else
                out.push_back("");
        }
        return out;
    }

    // Host is a member, so SetUp constructs and configures a new one for each test.
    refhost::Host host;
};

// ---------------------------------------------------------------- totals and shape

TEST_F(Commands, AllThirtyCommandsCarryTheirTransactionsItemsAndCodes) {
    const auto commands = host.commandList();
    // The fatal check stops the loop early if the module does not expose exactly 30 commands,
    // since every total below depends on that set.
    ASSERT_EQ(commands.size(), 30u);

    // Counters are summed over all 30 commands and checked only after the loop.
    std::size_t transactions = 0, items = 0, codes = 0, constants = 0, indexVariables = 0, unresolved = 0;
    std::set<int> numbers;
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        json j = build(c.name);
        ASSERT_TRUE(j.contains("number"));
        // Collected in a set so the final size check catches two commands that share a number.
        numbers.insert(j["number"].get<int>());
        EXPECT_TRUE(j["messages"].empty()) << j["messages"].dump();

        // Starting at -1 lets transaction number 0 pass the strictly-ascending check.
        int previous = -1;
        for (const auto& t : j["transactions"]) {
            ++transactions;
            EXPECT_GT(t["number"].get<int>(), previous) << "transactions in ascending order";
            previous = t["number"].get<int>();
            ASSERT_TRUE(t.contains("request"));
            ASSERT_TRUE(t.contains("reply"));
            Strings reply = names(t["reply"]);
            // Every reply begins with response_code and device_status, so a reply needs at least
            // two items before indices 0 and 1 are read.
            ASSERT_GE(reply.size(), 2u);
            EXPECT_EQ(reply[0], "response_code");
            EXPECT_EQ(reply[1], "device_status");
            // Iterating through pointers lets one loop body handle both the request and the reply
            // list.
            for (const auto* list : {&t["request"], &t["reply"]}) {
                for (const auto& item : *list) {
                    ++items;
                    // A constant is recognised by its whole type object, code and name together.
                    // It must be an Integer with neither ref nor mask, and it is skipped before
                    // the reference checks.
                    if (item["type"] == json{{"code", host::DataItemType::Constant}, {"name", "Constant"}}) {
                        ++constants;
                        EXPECT_EQ(item["constant"]["type"], "Integer");
                        EXPECT_FALSE(item.contains("ref"));
                        EXPECT_FALSE(item.contains("mask"));
                        continue;
                    }
                    // Every item that is not a constant must be a Reference and must carry a mask.
                    EXPECT_EQ(item["type"], (json{{"code", host::DataItemType::Reference}, {"name", "Reference"}}));
                    ASSERT_TRUE(item.contains("mask"));
                    // Items that carry "info" are index-variable items. They must also have index
                    // true and mask 0.
                    if (item.contains("info")) {
                        ++indexVariables;
                        EXPECT_EQ(item["info"], true);
                        EXPECT_EQ(item["index"], true);
                        EXPECT_EQ(item["mask"], 0);
                    }
                    // With the SetUp assignment, no reference item is left without a resolved ref.
                    // Later tests set codes and indices that leave refs null.
                    if (!item["ref"].is_object()) ++unresolved;
                }
            }
        }

        // Reset so response code 0 passes the strictly-ascending check.
        previous = -1;
        for (const auto& rc : j["response_codes"]) {
            ++codes;
            EXPECT_GT(rc["value"].get<int>(), previous) << "codes in ascending order";
            previous = rc["value"].get<int>();
            EXPECT_EQ(rc["help"], "");
        }
        // The first code of every command must be 0, SUCCESS, with this exact multi-language
        // description string.
        ASSERT_FALSE(j["response_codes"].empty());
        EXPECT_EQ(j["response_codes"][0]["value"], 0);
        EXPECT_EQ(j["response_codes"][0]["type"], (json{{"code", host::ResponseCodeType::SUCCESS}, {"name", "SUCCESS"}}));
        EXPECT_EQ(j["response_codes"][0]["description"],
                  "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn");
    }
    // Totals cross-check the shape table. 28 single-transaction commands plus 5 for command 174
    // and 4 for command 175 give 37 transactions. Summing the table's request and reply counts
    // gives 218 items. Summing its code lists gives 155 codes.
    EXPECT_EQ(numbers.size(), 30u);
    EXPECT_EQ(transactions, 37u);
    EXPECT_EQ(items, 218u);
    EXPECT_EQ(codes, 155u);
    EXPECT_EQ(constants, 8u);
    EXPECT_EQ(indexVariables, 6u);
    EXPECT_EQ(unresolved, 0u);
}

// Each command's number, operation, transaction numbers, list lengths and codes.
struct Shape {
    // Fields are compared one by one against the built JSON, in the order the host returns
    // transactions and codes.
    const char* name;
    int number;
    int operation;
    // Each inner vector is {transaction number, request item count, reply item count}. For
    // example, {4, 2, 6} is transaction 4 with 2 request items and 6 reply items.
    std::vector<std::vector<int>> transactions;  // {number, request items, reply items}
    std::vector<int> codes;
};

TEST_F(Commands, EachCommandHasItsNumberOperationTransactionsAndCodes) {
    using namespace host::CommandOperation;
    const std::vector<Shape> shapes = {
        {"read_unique_identifier", 0, READ, {{0, 0, 13}}, {0, 6, 16}},
        {"read_pv", 1, READ, {{0, 0, 4}}, {0, 6, 8, 16}},
        {"read_pv_current_and_percent_range", 2, READ, {{0, 0, 4}}, {0, 6, 8, 16}},
        {"read_dynamic_variables_and_pv_current", 3, READ, {{0, 0, 11}}, {0, 6, 8, 16}},
        {"write_polling_address", 6, WRITE, {{0, 1, 3}}, {0, 2, 5, 6, 7, 16}},
        {"read_unique_identifier_with_tag", 11, COMMAND, {{0, 1, 13}}, {0, 5, 6, 16}},
        {"read_message", 12, READ, {{0, 0, 3}}, {0, 6, 16}},
        {"read_tag_descriptor_date", 13, READ, {{0, 0, 5}}, {0, 6, 16}},
        {"read_pv_sensor_info", 14, READ, {{0, 0, 7}}, {0, 6, 16}},
        {"read_pv_output_info", 15, READ, {{0, 0, 10}}, {0, 6, 16}},
        {"read_final_assembly_number", 16, READ, {{0, 0, 3}}, {0, 6, 16}},
        {"write_message", 17, WRITE, {{0, 1, 3}}, {0, 5, 6, 7, 16}},
        {"write_tag_descriptor_date", 18, WRITE, {{0, 3, 5}}, {0, 5, 6, 7, 16}},
        {"write_final_assembly_number", 19, WRITE, {{0, 1, 3}}, {0, 5, 6, 7, 16}},
        {"write_pv_damping_value", 34, WRITE, {{0, 1, 3}}, {0, 3, 4, 5, 6, 7, 8, 16}},
        {"set_pv_upper_range_value", 36, COMMAND, {{0, 0, 2}}, {0, 6, 7, 9, 10, 14, 16}},
        {"set_pv_lower_range_value", 37, COMMAND, {{0, 0, 2}}, {0, 6, 7, 9, 10, 14, 16}},
        {"reset_configuration_change_flag", 38, COMMAND, {{0, 0, 2}}, {0, 6, 7, 16}},
        {"enter_exit_fixed_pv_current_mode", 40, COMMAND, {{0, 1, 3}}, {0, 3, 4, 5, 6, 7, 11, 16}},
        {"perform_master_reset", 42, COMMAND, {{0, 0, 2}}, {0, 6, 16}},
        {"set_pv_zero", 43, COMMAND, {{0, 0, 2}}, {0, 6, 7, 9, 10, 16}},
        {"write_pv_units", 44, WRITE, {{0, 1, 3}}, {0, 2, 5, 6, 7, 16}},
        {"read_additional_transmitter_status", 48, READ, {{0, 0, 19}}, {0, 6, 8, 16}},
        {"read_transmitter_variable_assignments", 50, READ, {{0, 0, 6}}, {0, 6, 16}},
        {"write_transmitter_variable_assignments", 51, WRITE, {{0, 4, 6}}, {0, 2, 5, 6, 7, 16}},
        {"write_number_of_response_preambles", 59, WRITE, {{0, 1, 3}}, {0, 3, 4, 5, 6, 7, 16}},
        {"write_burst_command_number", 108, WRITE, {{0, 1, 3}}, {0, 2, 5, 6, 7, 16}},
        {"burst_mode_control", 109, WRITE, {{0, 1, 3}}, {0, 2, 5, 6, 7, 16}},
        {"read_index_parameter_1", 174, READ, {{1, 1, 3}, {2, 1, 3}, {4, 2, 6}, {5, 1, 3}, {10, 1, 4}}, {0, 2, 5}},
        {"write_index_parameter_1", 175, WRITE, {{1, 2, 3}, {2, 3, 3}, {4, 6, 6}, {10, 3, 4}},
         {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 29}},
    };
    // Guards the table itself, so a dropped row cannot silently leave a command unchecked.
    ASSERT_EQ(shapes.size(), 30u);
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.name);
        json j = build(s.name);
        EXPECT_EQ(j["number"], s.number);
        EXPECT_EQ(j["operation"]["code"], s.operation);
        // The expected operation name is derived from the code. Any value other than WRITE or READ
        // is expected to be named COMMAND.
        EXPECT_EQ(j["operation"]["name"], s.operation == WRITE ? "WRITE" : s.operation == READ ? "READ" : "COMMAND");
        std::vector<std::vector<int>> transactions;
        for (const auto& t : j["transactions"])
            transactions.push_back({t["number"].get<int>(), static_cast<int>(t["request"].size()),
                                    static_cast<int>(t["reply"].size())});
        // Vector equality checks the count, order and sizes of the transactions in one comparison.
        EXPECT_EQ(transactions, s.transactions);
        std::vector<int> codes;
        for (const auto& rc : j["response_codes"]) codes.push_back(rc["value"].get<int>());
        EXPECT_EQ(codes, s.codes);
    }
}

// Commands 0 and 11 are compared item by item, including the constant and the masks.
TEST_F(Commands, IdentityRepliesCarryTheConstantAndTheTwoMaskedItems) {
    json c0 = build("read_unique_identifier");
    json c11 = build("read_unique_identifier_with_tag");
    const auto& reply = c0["transactions"][0]["reply"];
    EXPECT_EQ(names(reply), (Strings{"response_code", "device_status", "#254", "manufacturer_id", "device_type",
                                     "request_preambles", "universal_revision", "transmitter_revision",
                                     "software_revision", "hardware_revision", "physical_signaling_code",
                                     "device_flags", "device_id"}));
    std::vector<int> masks;
    for (const auto& item : reply)
        if (item.contains("mask")) masks.push_back(item["mask"].get<int>());
    // There are 12 masks for 13 items because the constant "#254" has none. Only hardware_revision
    // and physical_signaling_code have non-zero masks, the complementary 0xF8 and 0x07.
    EXPECT_EQ(masks, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0x07, 0, 0}));
    EXPECT_TRUE(c0["transactions"][0]["request"].empty());

    // Command 11 answers the same reply; it differs in operation, request and code 5.
    EXPECT_EQ(c11["transactions"][0]["reply"], reply);
    EXPECT_EQ(names(c11["transactions"][0]["request"]), Strings{"tag"});
}

TEST_F(Commands, ResponseCodeTypesAndTextsFollowTheCommand) {
    // Returns a copy of the code with the given value. If the value is missing, it records a
    // failure and returns null JSON, so the comparisons that follow fail instead of stopping the
    // test.
    auto code = [&](const json& j, int value) {
        for (const auto& rc : j["response_codes"])
            if (rc["value"] == value) return rc;
        ADD_FAILURE() << "no code " << value;
        return json();
    };
    using namespace host::ResponseCodeType;
    json c36 = build("set_pv_upper_range_value");
    json c37 = build("set_pv_lower_range_value");
    json c175 = build("write_index_parameter_1");
    json c34 = build("write_pv_damping_value");

    // The same code value has a different type and text in each command. In command 36, code 14 is
    // a DATA_ENTRY_WARNING, but in command 175 it is a DATA_ENTRY_ERROR.
    EXPECT_EQ(code(c36, 14)["description"],
              "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai");
    EXPECT_EQ(code(c36, 14)["type"], (json{{"code", DATA_ENTRY_WARNING}, {"name", "DATA_ENTRY_WARNING"}}));
    EXPECT_EQ(code(c37, 14)["description"],
              "New lower range value pushed upper range value over upper sensor limit|fr|La nouv valeur basse éch "
              "repousse la valeur haute éch au-delà du maxi de gamme|de|Neuer Meßanfang hat Meßende über die obere "
              "Meßbereichsgrenze geschoben|kt|atarasii .b.Lower .e.rennzino atainiyori .b.Upper .e.rennzino ataiga "
              "sennsa-rimiltutowo koemasita");
    // 36 and 37 differ only in the number and in the text of code 14.
    for (std::size_t i = 0; i < c36["response_codes"].size(); ++i)
        if (c36["response_codes"][i]["value"] != 14) {
            EXPECT_EQ(c36["response_codes"][i], c37["response_codes"][i]);
        }

    // Compared as a whole object, so the empty help and the single-language description are
    // checked too.
    EXPECT_EQ(code(c175, 6), (json{{"value", 6}, {"type", {{"code", DATA_ENTRY_ERROR}, {"name", "DATA_ENTRY_ERROR"}}},
                                   {"description", "Tansmitter spec command error"}, {"help", ""}}));
    // Code 8 is a MISC_WARNING here but a DATA_ENTRY_WARNING in command 34, with different text.
    EXPECT_EQ(code(c175, 8)["type"], (json{{"code", MISC_WARNING}, {"name", "MISC_WARNING"}}));
    EXPECT_EQ(code(c175, 8)["description"], "Set to nearest possible value");
    EXPECT_EQ(code(c175, 14)["type"]["code"], DATA_ENTRY_ERROR);
    EXPECT_EQ(code(c175, 14)["description"], "Span too small");
    // Codes 9 and 12 of command 175 must carry the same description.
    EXPECT_EQ(code(c175, 9)["description"], code(c175, 12)["description"]);
    EXPECT_EQ(code(c175, 29)["description"], "Invalid span");
    EXPECT_EQ(code(c34, 8)["type"]["code"], DATA_ENTRY_WARNING);
    EXPECT_EQ(code(c34, 8)["description"],
              "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert "
              "gesetzt|kt|tikai ataini seltutosimasu");
    EXPECT_EQ(code(c34, 6)["description"],
              "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-"
              "rudodebaisu era-");
}

// The first build's result is discarded. The second must not add to it, so the counts still match
// the shape table: 4 transactions and 16 codes.
TEST_F(Commands, DescribedTwiceShowsItsTransactionsOnce) {
    build("write_index_parameter_1");
    json j = build("write_index_parameter_1");
    EXPECT_EQ(j["transactions"].size(), 4u);
    EXPECT_EQ(j["response_codes"].size(), 16u);
}

// ---------------------------------------------------------------- member references

TEST_F(Commands, MemberReferencesFollowTheDynamicVariableAssignment) {
    // With the primary code 0 from SetUp, item 3 of the read_pv reply names the pressure value.
    json j = build("read_pv");
    EXPECT_EQ(names(j["transactions"][0]["reply"]),
              (Strings{"response_code", "device_status", "dummy_unit", "Pressure1AfterDamping_DIGITAL_VALUE"}));

    // Flow as primary variable: the array follows at its next computation, the
    // command at its next build.
    setInt("primary_variable_code", 5);
    // The array must be computed again before the next build can see the new primary code.
    ASSERT_TRUE(host.compute("dynamic_variables").ok());
    j = build("read_pv");
    EXPECT_EQ(names(j["transactions"][0]["reply"])[3], "FlowAfterSuppression_DIGITAL_VALUE");

    // Items 4, 6, 8 and 10 name the four dynamic variables. Primary and tertiary are both 5 now,
    // so the same flow value appears at items 4 and 8.
    j = build("read_dynamic_variables_and_pv_current");
    const Strings reply = names(j["transactions"][0]["reply"]);
    ASSERT_EQ(reply.size(), 11u);
    EXPECT_EQ(reply[4], "FlowAfterSuppression_DIGITAL_VALUE");
    EXPECT_EQ(reply[6], "MeasuredTemperature1_DIGITAL_VALUE");
    EXPECT_EQ(reply[8], "FlowAfterSuppression_DIGITAL_VALUE");
    EXPECT_EQ(reply[10], "MeasuredLevelAfterSimulation");
}

TEST_F(Commands, AMissingFourthVariableLeavesItsItemsWithoutReference) {
    // Code 42 selects no element, so only the fourth variable's items lose their reference.
    setInt("fourth_variable_code", 42);
    ASSERT_TRUE(host.compute("dynamic_variables").ok());
    json j = build("read_dynamic_variables_and_pv_current");

    const auto& reply = j["transactions"][0]["reply"];
    ASSERT_EQ(reply.size(), 11u);
    for (int i : {9, 10}) {
        // An unresolved item keeps its Reference form but has a null ref and mask 0.
        EXPECT_TRUE(reply[i]["ref"].is_null()) << reply[i].dump();
        EXPECT_EQ(reply[i]["mask"], 0);
    }
    // Item 8 keeps its reference, so the failure touches only items 9 and 10.
    EXPECT_EQ(names(reply)[8], "FlowAfterSuppression_DIGITAL_VALUE");
    // Items are produced from the last to the first; a failed element step reports twice.
    const std::string at77 = std::string("device/zrn52.ddl:1326, 77: ") + kNothing;
    const std::string at38 = std::string("device/zrn52.ddl:1326, 38: ") + kNothing;
    // Each failed item reports twice from the same column. Item 10 (column 77) comes before item 9
    // (column 38).
    EXPECT_EQ(j["messages"], (json{at77, at77, at38, at38}));
}

TEST_F(Commands, CommonPracticeMemberReferencesResolveRequestAndReplyApart) {
    // Primary code 77 selects no element, so the primary-variable items of command 34 lose their
    // references.
    setInt("primary_variable_code", 77);
    ASSERT_TRUE(host.compute("dynamic_variables").ok());
    json j = build("write_pv_damping_value");
    const std::string req = std::string("standard/common_practice.ddl: 130, 48: ") + kNothing;
    const std::string rep = std::string("standard/common_practice.ddl: 135, 78: ") + kNothing;
    // The request is built before the reply.
    EXPECT_EQ(j["messages"], (json{req, req, rep, rep}));
    // Unresolved items stay in their lists and show as "" through names().
    EXPECT_EQ(names(j["transactions"][0]["request"]), Strings{""});
    EXPECT_EQ(names(j["transactions"][0]["reply"]), (Strings{"response_code", "device_status", ""}));
}

// ---------------------------------------------------------------- element references

TEST_F(Commands, IndexedParametersFollowTheIndexVariablesAtEachBuild) {
    // Each case holds three index-variable values and the expected replies of transactions 1, 5
    // and 10, which are t[0], t[3] and t[4].
    struct Case {
        int index1, indexDynamic, lin;
        Strings t1Reply, t5Reply, t10Reply;
    };
    const std::vector<Case> cases = {
        {254, 86, 10020,
         {"response_code", "device_status", "SilPasswordEnd"},
         {"response_code", "device_status", "Pressure1AfterDamping_DIAG"},
         {"response_code", "device_status", "LEInputLevelManual_1_0", "LE_InputVolume_1_0"}},
        {1025, 261, 10051,
         {"response_code", "device_status", "HartMapping"},
         {"response_code", "device_status", "SilModeAllowed_DIAG"},
         {"response_code", "device_status", "LEInputLevelManual_1_31", "LE_InputVolume_1_31"}},
        {0, 159, 10035,
         {"response_code", "device_status", "DisplayLanguage"},
         {"response_code", "device_status", "SwitchStatus_DIAG"},
         {"response_code", "device_status", "LEInputLevelManual_1_15", "LE_InputVolume_1_15"}},
    };
    // The host is not reset between cases, and nothing is computed. The changed index variables
    // must show up purely because they are read at each build.
    for (const auto& c : cases) {
        // Cases are told apart in failure output by variable_array_index_1.
        SCOPED_TRACE(c.index1);
        setInt("variable_array_index_1", c.index1);
        setInt("variable_array_index_dynamic", c.indexDynamic);
        setInt("Lin2index", c.lin);
        json j = build("read_index_parameter_1");
        const auto& t = j["transactions"];
        ASSERT_EQ(t.size(), 5u);
        EXPECT_EQ(names(t[0]["reply"]), c.t1Reply);
        // Transaction 2's reply is the same in every case, so it does not depend on these index
        // variables.
        EXPECT_EQ(names(t[1]["reply"]), (Strings{"response_code", "device_status", "SilLockStatus_DIAGNOSTIC"}));
        EXPECT_EQ(names(t[3]["reply"]), c.t5Reply);
        EXPECT_EQ(names(t[4]["reply"]), c.t10Reply);
        // Every index in the table selects an element, so no diagnostics are expected.
        EXPECT_TRUE(j["messages"].empty());
    }
}

TEST_F(Commands, WriteIndexParameterResolvesEachElementItemOnItsOwn) {
    // 1025 selects HartMapping in transaction 1 and 10021 selects the _1_1 pair in transaction 10.
    setInt("variable_array_index_1", 1025);
    setInt("Lin2index", 10021);
    json j = build("write_index_parameter_1");
    const auto& t = j["transactions"];
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(names(t[0]["request"]), (Strings{"variable_array_index_1", "HartMapping"}));
    EXPECT_EQ(names(t[0]["reply"]), (Strings{"response_code", "device_status", "HartMapping"}));
    // Transaction 2's request gives constants 0 and 254 in place of the index variable. It names
    // SilPasswordEnd even though variable_array_index_1 is 1025 and transaction 1 names
    // HartMapping.
    EXPECT_EQ(names(t[1]["request"]), (Strings{"#0", "#254", "SilPasswordEnd"}));
    EXPECT_EQ(names(t[2]["request"]), (Strings{"#4", "#1", "PrimaryVariableCode", "SecondaryVariableCode",
                                               "TertiaryVariableCode", "QuaternaryVariableCode"}));
    EXPECT_EQ(names(t[3]["request"]), (Strings{"Lin2index", "LEInputLevelManual_1_1", "LE_InputVolume_1_1"}));
    EXPECT_EQ(names(t[3]["reply"]),
              (Strings{"response_code", "device_status", "LEInputLevelManual_1_1", "LE_InputVolume_1_1"}));

    // Every element reference reads its index variable afresh: two for transaction
    // 1, four for transaction 10.
    std::map<std::string, int> reads;
    // Counted from the build trace. Transaction 1 has one element item in its request and one in
    // its reply, giving 2 reads. Transaction 10 has two in each, giving 4 reads. A size of 2 shows
    // that no other variable was read.
    for (const auto& r : j["reads"]) ++reads[r.get<std::string>()];
    EXPECT_EQ(reads["variable_array_index_1"], 2);
    EXPECT_EQ(reads["Lin2index"], 4);
    EXPECT_EQ(reads.size(), 2u);
}

TEST_F(Commands, AnIndexThatSelectsNothingWritesOneMessagePerItem) {
    // None of these three values selects an element, so every element item of both commands fails
    // to resolve.
    setInt("variable_array_index_1", 9999);
    setInt("variable_array_index_dynamic", 87);
    setInt("Lin2index", 10052);
    const std::string d2 = "device/zrn52_lin.ddl:";

    json r = build("read_index_parameter_1");
    // Unlike the member-reference failures above, each unresolved element item here reports
    // exactly once, giving four messages for command 174.
    EXPECT_EQ(r["messages"], (json{d2 + " 521, 34: " + kNothing, d2 + " 566, 40: " + kNothing,
                                   d2 + " 582, 59: " + kNothing, d2 + " 582, 30: " + kNothing}));
    EXPECT_EQ(r["transactions"].size(), 5u);
    // The transactions remain, with the unresolved items of transaction 10 carrying a null ref.
    EXPECT_TRUE(r["transactions"][4]["reply"][2]["ref"].is_null());
    EXPECT_TRUE(r["transactions"][4]["reply"][3]["ref"].is_null());
    // Response codes are unaffected by the failed references.
    EXPECT_EQ(r["response_codes"].size(), 3u);

    json w = build("write_index_parameter_1");
    // Command 175 gives six messages: one each for the element items of transaction 1's request
    // and reply, and two each for transaction 10's request and reply.
    EXPECT_EQ(w["messages"],
              (json{d2 + " 604, 34: " + kNothing, d2 + " 610, 34: " + kNothing, d2 + " 656, 59: " + kNothing,
                    d2 + " 656, 30: " + kNothing, d2 + " 662, 59: " + kNothing, d2 + " 662, 30: " + kNothing}));
    // The index variable itself still resolves. Only the two items it indexes come back empty.
    EXPECT_EQ(names(w["transactions"][3]["request"]), (Strings{"Lin2index", "", ""}));
    EXPECT_EQ(w["response_codes"].size(), 16u);
}

}  // namespace
