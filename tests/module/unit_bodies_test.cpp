// The unit conversion table and the unit, density and mode actions, run through
// the module against the reference host: the rows the host's conversion table
// receives, and for every action the exact builtin calls of each branch, the
// values it commits, the refresh countdown, aborts after its sends and host
// faults at each of its calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/method_runs.h"
#include "support/module_fixture.h"

namespace {

using plat::Variant;
using qrvtest::Names;
using qrvtest::operator+;
using refhost::Host;
using refhost::MethodRunOptions;
using refhost::MethodRunRecord;
using refhost::ScriptedReply;
using Values = std::vector<std::pair<std::string, Variant>>;
using Longs = std::vector<std::pair<std::string, std::int32_t>>;

// ---------------------------------------------------------------- call notation

using qrvtest::callText;
Names calls(const MethodRunRecord& r) { return qrvtest::callTexts(r); }

std::string iv(const std::string& v) { return "IVarValue(" + v + ")"; }
std::string in(const std::string& v) { return "IntValue(" + v + ")"; }
std::string ia(const std::string& v, int n) { return "IAssign(" + v + "," + std::to_string(n) + ")"; }
std::string ai(const std::string& v, int n) { return "AssignInt(" + v + "," + std::to_string(n) + ")"; }
std::string va(const std::string& target, const std::string& source) {
    return "VAssign(" + target + "," + source + ")";
}
std::string send(int command) { return "SendCommand(" + std::to_string(command) + ")"; }
const std::string kSave = "SaveValues()";

// The status policy of the global-behaviour methods.
const Names kGlobalPolicy = {"SetCommStatus(127,1)", "SetNoDevice(1)", "SetAllRespCode(0)", "SetDeviceStatus(255,0)"};

Variant L(std::int32_t v) { return Variant::long_(v); }
Variant S(float v) { return Variant::single(v); }

// Committed values by name, each as its typed JSON, so that a type and a value
// are both compared and a failure prints readably.
std::map<std::string, std::string> byName(const Values& values) {
    std::map<std::string, std::string> out;
    for (const auto& [name, v] : values) out[name] = refhost::typedValue(v).dump();
    return out;
}

// The sources the actions copy from carry distinct values, so that every copy
// shows where it came from; the targets start at values no copy gives.
const Values kBaseline = {
    {"isOnlineLocal", L(0)},
    {"isDownloadActive", L(0)},
    {"OperatingMode", L(1)},
    {"ConfigurationType", L(0)},
    {"LevelType", L(0)},
    {"LevelAdjustMode", L(1)},
    {"MeasurandLinear", L(0)},
    {"MeasurandLinearized", L(0)},
    {"MeasurandCombined", L(0)},
    {"DisplayMainlineContent", L(0)},
    {"HeightUnit", L(4)},
    {"VolumeUnit", L(5)},
    {"MassUnit", L(3)},
    {"PercentUnit", L(7)},
    {"OutUnitEasy", L(16)},
    {"Pressure1Unit", L(2)},
    {"FlowUnit", L(6)},
    {"Totalizer1Unit", L(5)},
    {"Totalizer2Unit", L(9)},
    {"LevelUnitLocal", L(-1)},
    {"TankContentUnitLocal", L(-1)},
    {"MeasuredValueUnitLocal", L(-1)},
    {"DensityUnit", L(1)},
    {"DensityUnitEasy", L(2)},
    {"VirtualLevelUnitDensity", L(3)},
    {"LevelAdjustDensity", S(1.25f)},
    {"LevelAdjustDensityEasy", S(1.5f)},
    {"LevelMeasurementDensity", S(0.75f)},
    {"LevelMeasurementDensityEasy", S(0.5f)},
    {"ReadOnlyLevelAdjustDensity", S(2.25f)},
    {"VirtualLevelAdjustDensity", S(1.75f)},
    {"LowLevelEasy", S(10.5f)},
    {"HighLevelEasy", S(20.5f)},
    {"MinOutCurrentEasy", S(0)},
    {"MaxOutCurrentEasy", S(0)},
    {"primary_variable_code", L(1)},
    {"secondary_variable_code", L(3)},
    {"tertiary_variable_code", L(4)},
    {"fourth_variable_code", L(2)},
    {"RESETING_LOCAL", L(0)},
    {"__QRV__INVOKEFUNCTIONID", L(0)},
    {"__QRV__DTM_is_online", L(0)},
    {"variable_array_index_1", L(0)},
    {"response_code", L(0)},
    {"device_status", L(0)},
    {"SilCreepFlowSuppressOffThreshold", L(1)},
    {"SilLowLevelPressureEasy", L(1)},
    {"SilHighLevelPressureEasy", L(1)},
};

// One run of an action: the values it starts from (over the baseline), its builtin
// calls in order and the values it commits.
struct Case {
    const char* label;
    const char* method;
    Longs values;
    Names calls;
    Values committed;
};

class UnitBodies : public qrvtest::ModuleFixture {
protected:
    void baseline() override { configure(kBaseline); }
    void setLongs(const Longs& values) {
        for (const auto& [name, v] : values) set(name, L(v));
    }
    // One run that must end without a request error.
    MethodRunRecord run(const std::string& method, const Longs& values = {}, const MethodRunOptions& options = {}) {
        setLongs(values);
        MethodRunRecord r = host().runMethod(method, options);
        EXPECT_FALSE(r.request.error) << method << ": " << r.request.error->description;
        EXPECT_TRUE(r.bodyRan) << method;
        return r;
    }
    // Each case from the baseline: the exact calls, the committed values, no abort.
    void expectCases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + " (" + c.method + ")");
            configure(kBaseline);
            MethodRunRecord r = run(c.method, c.values);
            EXPECT_EQ(calls(r), c.calls);
            EXPECT_EQ(byName(r.values), byName(c.committed));
            EXPECT_FALSE(r.aborted);
            EXPECT_TRUE(r.abortRuns.empty());
            EXPECT_TRUE(r.units.empty());
        }
    }
};

// ================================================================ unit conversion table

// Every symbol in the order the rows are added.
const std::vector<std::string> kSymbolsInOrder = {
    "°C", "°F", "K", "R",
    "bar", "mbar", "mmH2O", "mH2O", "ftH2O", "inH2O", "Pa", "hPa", "kPa", "MPa", "psi", "mmHg", "inHg", "Torr",
    "g/cm²", "kg/cm²", "lb/ft²", "atm", "gf/cm²", "kgf/cm²",
    "mm²", "cm²", "dm²", "m²", "ft²", "in²",
    "dm³/s", "dm³/min", "dm³/h", "m³/min", "m³/s", "m³/h", "m³/day", "l/s", "l/min", "l/h", "hl/s", "hl/min",
    "hl/h", "hl/day", "ft³/s", "ft³/min", "ft³/h", "ft³/day", "ACFS", "ACFM", "ACFH", "ACFD", "ozf/s", "ozf/min",
    "USgal/s", "USgal/min", "USgal/h", "USgal/day", "ImpGl/s", "ImpGl/min", "ImpGl/h", "bbl/s", "bbl/min",
    "bbl/h", "bbl/d",
    "g/s", "kg/s", "kg/min", "kg/h", "t/s", "t/min", "t/h", "t/d", "oz/s", "oz/min", "lb/s", "lb/min", "lb/h",
    "ton/s", "ton/min", "ton/h", "ton/d",
    "g", "kg", "t", "oz", "lb", "ton",
    "kg/m³", "g/cm³", "kg/dm³", "US lb/in³", "US lb/ft³",
    "mm", "cm", "dm", "m", "inch", "in", "ft",
};

// How many of each unit make one base unit, from the units' definitions (SI
// prefixes, inch = 0.0254 m, ft = 0.3048 m, lb = 0.45359237 kg, standard gravity,
// US and imperial gallons, oil barrel, long ton): an expectation independent of
// the rows, met by every factor to within 1e-4 relative.
std::map<std::string, double> definedFactors() {
    const double in = 0.0254, ft = 0.3048, lb = 0.45359237, oz = lb / 16, longTon = 2240 * lb;
    const double ft3 = ft * ft * ft, usGal = 231 * in * in * in, impGal = 4.54609e-3, bbl = 42 * usGal;
    const double usFlOz = usGal / 128;
    const double mmH2O = 9.80665, inHg = 3386.389, mmHg = 133.322387, psi = lb * 9.80665 / (in * in);
    const double day = 86400, h = 3600, min = 60;
    std::map<std::string, double> f = {
        {"°C", 1}, {"°F", 1.8}, {"K", 1}, {"R", 1.8},
        {"bar", 1e-5}, {"mbar", 1e-2}, {"mmH2O", 1 / mmH2O}, {"mH2O", 1e-3 / mmH2O},
        {"ftH2O", 1 / (mmH2O * 304.8)}, {"inH2O", 1 / (mmH2O * 25.4)}, {"Pa", 1}, {"hPa", 1e-2}, {"kPa", 1e-3},
        {"MPa", 1e-6}, {"psi", 1 / psi}, {"mmHg", 1 / mmHg}, {"inHg", 1 / inHg}, {"Torr", 1 / mmHg},
        {"g/cm²", 1 / 98.0665}, {"kg/cm²", 1 / 98066.5}, {"lb/ft²", ft * ft / (lb * 9.80665)},
        {"atm", 1 / 101325.0}, {"gf/cm²", 1 / 98.0665}, {"kgf/cm²", 1 / 98066.5},
        {"mm²", 1e6}, {"cm²", 1e4}, {"dm²", 1e2}, {"m²", 1}, {"ft²", 1 / (ft * ft)}, {"in²", 1 / (in * in)},
        {"m³/s", 1}, {"m³/min", min}, {"m³/h", h}, {"m³/day", day},
        {"g", 1e3}, {"kg", 1}, {"t", 1e-3}, {"oz", 1 / oz}, {"lb", 1 / lb}, {"ton", 1 / longTon},
        {"kg/m³", 1}, {"g/cm³", 1e-3}, {"kg/dm³", 1e-3}, {"US lb/in³", in * in * in / lb}, {"US lb/ft³", ft3 / lb},
        {"mm", 1e3}, {"cm", 1e2}, {"dm", 10}, {"m", 1}, {"inch", 1 / in}, {"in", 1 / in}, {"ft", 1 / ft},
    };
    // Flows: the amount per second, minute, hour and day (both ways the rows write
    // the day), and the actual cubic feet.
    const std::pair<const char*, double> amounts[] = {
        {"dm³", 1e3},         {"l", 1e3},           {"hl", 10},    {"ft³", 1 / ft3},   {"ozf", 1 / usFlOz},
        {"USgal", 1 / usGal}, {"ImpGl", 1 / impGal}, {"bbl", 1 / bbl}, {"g", 1e3},       {"kg", 1},
        {"t", 1e-3},          {"oz", 1 / oz},       {"lb", 1 / lb},  {"ton", 1 / longTon},
    };
    for (const auto& [unit, n] : amounts) {
        const std::string u = unit;
        f[u + "/s"] = n, f[u + "/min"] = n * min, f[u + "/h"] = n * h, f[u + "/day"] = n * day, f[u + "/d"] = n * day;
    }
    f["ACFS"] = 1 / ft3, f["ACFM"] = min / ft3, f["ACFH"] = h / ft3, f["ACFD"] = day / ft3;
    return f;
}

TEST_F(UnitBodies, TheUnitTableAddsItsHundredRowsInOrderAndNothingElse) {
    MethodRunRecord r = run("__QRV__init_unit_table");
    ASSERT_EQ(r.units.size(), 100u);
    ASSERT_EQ(r.calls.size(), 100u) << "no policy, no read, no commit: one AddUnit per row";
    EXPECT_FALSE(r.aborted);
    EXPECT_TRUE(r.values.empty());

    // Codes 0 to 99, ascending, except that 64 is the 35th row, right after 33.
    std::vector<std::int32_t> order;
    for (std::int32_t c = 0; c <= 33; ++c) order.push_back(c);
    order.push_back(64);
    for (std::int32_t c = 34; c <= 63; ++c) order.push_back(c);
    for (std::int32_t c = 65; c <= 99; ++c) order.push_back(c);
    std::vector<std::int32_t> codes;
    std::vector<std::string> texts;
    for (const auto& row : r.units) {
        codes.push_back(row.code);
        texts.push_back(row.text);
        EXPECT_EQ(row.extra, "") << row.code;
    }
    EXPECT_EQ(codes, order);
    EXPECT_EQ(r.units[34].code, 64);
    EXPECT_EQ(r.units[34].text, "|en|m³/s");
    std::vector<std::string> expectedTexts;
    for (const auto& s : kSymbolsInOrder) expectedTexts.push_back("|en|" + s);
    EXPECT_EQ(texts, expectedTexts);

    // Each call is AddUnit with (Long code, Double factor, Double offset, text, ""),
    // the row the host recorded.
    nlohmann::ordered_json j = refhost::methodRunJson(r);
    ASSERT_EQ(j["calls"].size(), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
        const auto& c = j["calls"][i];
        const auto& row = r.units[i];
        ASSERT_EQ(c["builtin"], "AddUnit");
        ASSERT_EQ(c["args"].size(), 5u);
        EXPECT_TRUE(c["args"][0].is_number_integer()) << i;
        EXPECT_TRUE(c["args"][1].is_number_float()) << i;
        EXPECT_TRUE(c["args"][2].is_number_float()) << i;
        EXPECT_TRUE(c["args"][3].is_string()) << i;
        EXPECT_TRUE(c["args"][4].is_string()) << i;
        EXPECT_EQ(c["args"][0], row.code);
        EXPECT_EQ(c["args"][1], row.factor);
        EXPECT_EQ(c["args"][2], row.offset);
        EXPECT_EQ(c["args"][3], row.text);
        EXPECT_EQ(j["units"][i]["code"], row.code);
    }
}

TEST_F(UnitBodies, UnitTableRowsCarryTheirExactFactorsAndOffsets) {
    MethodRunRecord r = run("__QRV__init_unit_table");
    std::map<std::int32_t, refhost::UnitRow> rows;
    for (const auto& row : r.units) rows[row.code] = row;
    ASSERT_EQ(rows.size(), 100u) << "every code once";
    struct Row {
        std::int32_t code;
        const char* text;
        double factor, offset;
    };
    const Row spread[] = {
        {0, "|en|°C", 1, 0},                 {1, "|en|°F", 1.8, 17.7778},
        {2, "|en|K", 1, 273.15},             {3, "|en|R", 1.8, 273.15},
        {4, "|en|bar", 0.00001, 0},          {7, "|en|mH2O", 0.000101973, 0},
        {8, "|en|ftH2O", 0.00033456, 0},     {10, "|en|Pa", 1, 0},
        {13, "|en|MPa", 0.000001, 0},        {14, "|en|psi", 0.000145033, 0},
        {15, "|en|mmHg", 0.0075006, 0},      {18, "|en|g/cm²", 0.0101973, 0},
        {19, "|en|kg/cm²", 0.0000101973, 0}, {21, "|en|atm", 0.00000986927, 0},
        {22, "|en|gf/cm²", 0.0101972, 0},    {23, "|en|kgf/cm²", 0.0000101972, 0},
        {24, "|en|mm²", 1000000, 0},         {28, "|en|ft²", 10.7639, 0},
        {29, "|en|in²", 1550, 0},            {32, "|en|dm³/h", 3600000, 0},
        {33, "|en|m³/min", 60, 0},           {64, "|en|m³/s", 1, 0},
        {34, "|en|m³/h", 3600, 0},           {46, "|en|ft³/day", 3051190, 0},
        {50, "|en|ACFD", 3051190, 0},        {52, "|en|ozf/min", 2028840, 0},
        {56, "|en|USgal/day", 22824500, 0},  {58, "|en|ImpGl/min", 13198.2, 0},
        {63, "|en|bbl/d", 543440, 0},        {65, "|en|g/s", 1000, 0},
        {74, "|en|oz/min", 2116.44, 0},      {78, "|en|ton/s", 0.000984206, 0},
        {81, "|en|ton/d", 85.0354, 0},       {83, "|en|kg", 1, 0},
        {87, "|en|ton", 0.000984206, 0},     {88, "|en|kg/m³", 1, 0},
        {91, "|en|US lb/in³", 0.0000361273, 0}, {92, "|en|US lb/ft³", 0.062428, 0},
        {96, "|en|m", 1, 0},                 {97, "|en|inch", 39.3701, 0},
        {98, "|en|in", 39.3701, 0},          {99, "|en|ft", 3.28084, 0},
    };
    for (const Row& e : spread) {
        const refhost::UnitRow& got = rows[e.code];
        EXPECT_EQ(got.text, e.text) << e.code;
        EXPECT_EQ(got.factor, e.factor) << e.code;
        EXPECT_EQ(got.offset, e.offset) << e.code;
    }

    // The base unit of each quantity is the row with factor 1 and offset 0; only
    // three temperature rows carry an offset.
    std::vector<std::int32_t> bases, offsets;
    for (const auto& row : r.units) {
        if (row.factor == 1 && row.offset == 0) bases.push_back(row.code);
        if (row.offset != 0) offsets.push_back(row.code);
    }
    EXPECT_EQ(bases, (std::vector<std::int32_t>{0, 10, 27, 64, 66, 83, 88, 96}));
    EXPECT_EQ(offsets, (std::vector<std::int32_t>{1, 2, 3}));

    // Every factor agrees with the unit's definition.
    const auto defined = definedFactors();
    for (const auto& row : r.units) {
        const std::string symbol = row.text.substr(4);
        auto it = defined.find(symbol);
        ASSERT_NE(it, defined.end()) << symbol;
        EXPECT_NEAR(row.factor / it->second, 1.0, 1e-4) << symbol << " " << row.factor;
    }

    // Rows that share a factor, and rows that differ only in their last digit.
    EXPECT_EQ(rows[15].factor, rows[17].factor);  // mmHg, Torr
    for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(rows[43 + i].factor, rows[47 + i].factor);  // ft³/x, ACFx
    EXPECT_EQ(rows[97].factor, rows[98].factor);  // inch, in
    EXPECT_NE(rows[18].factor, rows[22].factor);  // g/cm², gf/cm²
    EXPECT_NE(rows[19].factor, rows[23].factor);  // kg/cm², kgf/cm²

    // Conversions from the base unit: (value + offset) x factor.
    auto convert = [&](std::int32_t code, double v) { return (v + rows[code].offset) * rows[code].factor; };
    EXPECT_NEAR(convert(1, 20), 68.00004, 1e-9);
    EXPECT_NEAR(convert(2, 20), 293.15, 1e-9);
    EXPECT_NEAR(convert(3, 20), 527.67, 1e-9);
    EXPECT_NEAR(convert(4, 100000), 1, 1e-12);
    EXPECT_NEAR(convert(34, 1), 3600, 1e-12);
}

TEST_F(UnitBodies, RunningTheUnitTableAgainAddsTheSameRowsAgain) {
    MethodRunRecord first = run("__QRV__init_unit_table");
    MethodRunRecord second = run("__QRV__init_unit_table");
    EXPECT_EQ(calls(second), calls(first));
    ASSERT_EQ(second.units.size(), 100u);
}

// ================================================================ actions

// Reads of the dry-adjusted level test and of the quick-setup test.
const Names kDryReads = {in("LevelType"), in("LevelAdjustMode"), in("LevelType"), in("LevelAdjustMode")};
const Names kEasyReads = {in("ConfigurationType"), in("ConfigurationType")};

std::vector<Case> flagAndOfflineCases() {
    return {
        {"DTM online flag", "set__QRV__DTM_is_online", {},
         {ia("__QRV__DTM_is_online", 1), kSave}, {{"__QRV__DTM_is_online", L(1)}}},
        {"refresh after a reset", "GlobalBehavior_InvokeRefreshAfterReset", {},
         {ia("RESETING_LOCAL", 1), kSave}, {{"RESETING_LOCAL", L(1)}}},
        {"device type read: online", "post_read_device_type", {},
         {ia("isOnlineLocal", 1), kSave}, {{"isOnlineLocal", L(1)}}},
        {"min output offline", "method_refresh_MinOutCurrentEasy", {},
         {in("isOnlineLocal"), va("MinOutCurrentEasy", "LowLevelEasy"), kSave}, {{"MinOutCurrentEasy", S(10.5f)}}},
        {"min output online", "method_refresh_MinOutCurrentEasy", {{"isOnlineLocal", 1}},
         {in("isOnlineLocal")}, {}},
        {"max output offline", "method_refresh_MaxOutCurrentEasy", {},
         {in("isOnlineLocal"), va("MaxOutCurrentEasy", "HighLevelEasy"), kSave}, {{"MaxOutCurrentEasy", S(20.5f)}}},
        {"max output online", "method_refresh_MaxOutCurrentEasy", {{"isOnlineLocal", 1}},
         {in("isOnlineLocal")}, {}},
        {"totalizer units offline", "SetTotalizerUnitsOffline", {},
         {iv("isOnlineLocal"), ia("FlowUnit", 2), ia("Totalizer1Unit", 2), ia("Totalizer2Unit", 2), kSave},
         {{"FlowUnit", L(2)}, {"Totalizer1Unit", L(2)}, {"Totalizer2Unit", L(2)}}},
        {"totalizer units online", "SetTotalizerUnitsOffline", {{"isOnlineLocal", 1}}, {iv("isOnlineLocal")}, {}},
    };
}

std::vector<Case> densityCases() {
    const Names head = {in("isOnlineLocal"), in("OperatingMode")};
    const Values copyLMD = {{"LevelMeasurementDensity", S(1.75f)}};
    return {
        // ---- post_edit_LevelAdjustDensity
        {"adjust density, linear dry", "post_edit_LevelAdjustDensity", {},
         Names{in("OperatingMode"), in("ConfigurationType")} + kDryReads +
             Names{va("VirtualLevelAdjustDensity", "LevelAdjustDensity"), kSave},
         {{"VirtualLevelAdjustDensity", S(1.25f)}}},
        {"adjust density, height linearised dry", "post_edit_LevelAdjustDensity", {{"LevelType", 2}},
         Names{in("OperatingMode"), in("ConfigurationType")} + kDryReads +
             Names{va("VirtualLevelAdjustDensity", "LevelAdjustDensity"), kSave},
         {{"VirtualLevelAdjustDensity", S(1.25f)}}},
        {"adjust density, wet", "post_edit_LevelAdjustDensity", {{"LevelAdjustMode", 0}},
         Names{in("OperatingMode"), in("ConfigurationType")} + kDryReads, {}},
        {"adjust density, pressure linearised", "post_edit_LevelAdjustDensity", {{"LevelType", 1}},
         Names{in("OperatingMode"), in("ConfigurationType")} + kDryReads, {}},
        {"adjust density, quick setup", "post_edit_LevelAdjustDensity", {{"ConfigurationType", 2}},
         {in("OperatingMode"), in("ConfigurationType")}, {}},
        {"adjust density, pressure mode", "post_edit_LevelAdjustDensity", {{"OperatingMode", 0}},
         {in("OperatingMode")}, {}},
        // ---- post_edit_LevelAdjustDensityEasy
        {"easy adjust density, easy height", "post_edit_LevelAdjustDensityEasy", {{"ConfigurationType", 2}},
         {in("OperatingMode"), in("ConfigurationType"), va("VirtualLevelAdjustDensity", "LevelAdjustDensityEasy"),
          kSave},
         {{"VirtualLevelAdjustDensity", S(1.5f)}}},
        {"easy adjust density, easy pressure", "post_edit_LevelAdjustDensityEasy", {{"ConfigurationType", 1}},
         {in("OperatingMode"), in("ConfigurationType")}, {}},
        {"easy adjust density, flow mode", "post_edit_LevelAdjustDensityEasy", {{"OperatingMode", 2}},
         {in("OperatingMode")}, {}},
        // ---- post_edit_LevelMeasurementDensityEasy
        {"easy measurement density, easy height", "post_edit_LevelMeasurementDensityEasy", {{"ConfigurationType", 2}},
         head + kEasyReads + Names{va("VirtualLevelAdjustDensity", "LevelMeasurementDensityEasy"), kSave},
         {{"VirtualLevelAdjustDensity", S(0.5f)}}},
        {"easy measurement density, easy pressure", "post_edit_LevelMeasurementDensityEasy", {{"ConfigurationType", 1}},
         head + kEasyReads + Names{va("VirtualLevelAdjustDensity", "LevelMeasurementDensityEasy"), kSave},
         {{"VirtualLevelAdjustDensity", S(0.5f)}}},
        {"easy measurement density, standard", "post_edit_LevelMeasurementDensityEasy", {}, head + kEasyReads, {}},
        {"easy measurement density, online", "post_edit_LevelMeasurementDensityEasy",
         {{"isOnlineLocal", 1}, {"ConfigurationType", 2}}, {in("isOnlineLocal")}, {}},
        {"easy measurement density, pressure mode", "post_edit_LevelMeasurementDensityEasy",
         {{"OperatingMode", 0}, {"ConfigurationType", 2}}, head, {}},
        // ---- update_LevelMeasurementDensity: five steps
        {"densities, standard linear dry", "update_LevelMeasurementDensity", {},
         head + Names{in("ConfigurationType"), va("LevelMeasurementDensity", "VirtualLevelAdjustDensity"), kSave,
                      in("ConfigurationType")} +
             kDryReads + Names{va("LevelAdjustDensity", "VirtualLevelAdjustDensity"), kSave} + kEasyReads +
             Names{in("ConfigurationType"), in("LevelType"), in("LevelType"), in("LevelAdjustMode")},
         {{"LevelMeasurementDensity", S(1.75f)}, {"LevelAdjustDensity", S(1.75f)}}},
        {"densities, standard linear wet height", "update_LevelMeasurementDensity", {{"LevelAdjustMode", 0}},
         head + Names{in("ConfigurationType"), va("LevelMeasurementDensity", "VirtualLevelAdjustDensity"), kSave,
                      in("ConfigurationType")} +
             kDryReads + kEasyReads +
             Names{in("ConfigurationType"), in("LevelType"), in("LevelType"), in("LevelAdjustMode"),
                   in("MeasurandLinear"), va("ReadOnlyLevelAdjustDensity", "VirtualLevelAdjustDensity"), kSave},
         {{"LevelMeasurementDensity", S(1.75f)}, {"ReadOnlyLevelAdjustDensity", S(1.75f)}}},
        {"densities, standard linear wet volume", "update_LevelMeasurementDensity",
         {{"LevelAdjustMode", 0}, {"MeasurandLinear", 1}},
         head + Names{in("ConfigurationType"), va("LevelMeasurementDensity", "VirtualLevelAdjustDensity"), kSave,
                      in("ConfigurationType")} +
             kDryReads + kEasyReads +
             Names{in("ConfigurationType"), in("LevelType"), in("LevelType"), in("LevelAdjustMode"),
                   in("MeasurandLinear")},
         copyLMD},
        {"densities, standard height linearised wet", "update_LevelMeasurementDensity",
         {{"LevelType", 2}, {"LevelAdjustMode", 0}, {"MeasurandCombined", 2}},
         head + Names{in("ConfigurationType"), va("LevelMeasurementDensity", "VirtualLevelAdjustDensity"), kSave,
                      in("ConfigurationType")} +
             kDryReads + kEasyReads +
             Names{in("ConfigurationType"), in("LevelType"), in("LevelAdjustMode"), in("MeasurandCombined"),
                   in("MeasurandCombined"), in("MeasurandCombined"),
                   va("ReadOnlyLevelAdjustDensity", "VirtualLevelAdjustDensity"), kSave},
         {{"LevelMeasurementDensity", S(1.75f)}, {"ReadOnlyLevelAdjustDensity", S(1.75f)}}},
        {"densities, standard height linearised wet in %", "update_LevelMeasurementDensity",
         {{"LevelType", 2}, {"LevelAdjustMode", 0}, {"MeasurandCombined", 3}},
         head + Names{in("ConfigurationType"), va("LevelMeasurementDensity", "VirtualLevelAdjustDensity"), kSave,
                      in("ConfigurationType")} +
             kDryReads + kEasyReads +
             Names{in("ConfigurationType"), in("LevelType"), in("LevelAdjustMode"), in("MeasurandCombined"),
                   in("MeasurandCombined"), in("MeasurandCombined")},
         copyLMD},
        {"densities, standard height linearised dry", "update_LevelMeasurementDensity", {{"LevelType", 2}},
         head + Names{in("ConfigurationType"), va("LevelMeasurementDensity", "VirtualLevelAdjustDensity"), kSave,
                      in("ConfigurationType")} +
             kDryReads + Names{va("LevelAdjustDensity", "VirtualLevelAdjustDensity"), kSave} + kEasyReads +
             Names{in("ConfigurationType"), in("LevelType"), in("LevelAdjustMode")},
         {{"LevelMeasurementDensity", S(1.75f)}, {"LevelAdjustDensity", S(1.75f)}}},
        {"densities, easy pressure", "update_LevelMeasurementDensity", {{"ConfigurationType", 1}, {"LevelType", 1}},
         head + Names{in("ConfigurationType"), in("ConfigurationType")} + kEasyReads +
             Names{va("LevelMeasurementDensityEasy", "VirtualLevelAdjustDensity"), kSave, in("ConfigurationType"),
                   in("LevelType"), in("LevelType"), in("LevelAdjustMode")},
         {{"LevelMeasurementDensityEasy", S(1.75f)}}},
        {"densities, easy height", "update_LevelMeasurementDensity", {{"ConfigurationType", 2}, {"LevelType", 1}},
         head + Names{in("ConfigurationType"), in("ConfigurationType")} + kEasyReads +
             Names{va("LevelMeasurementDensityEasy", "VirtualLevelAdjustDensity"), kSave, in("ConfigurationType"),
                   va("LevelAdjustDensityEasy", "VirtualLevelAdjustDensity"), kSave, in("LevelType"),
                   in("LevelType"), in("LevelAdjustMode")},
         {{"LevelMeasurementDensityEasy", S(1.75f)}, {"LevelAdjustDensityEasy", S(1.75f)}}},
        {"densities, online", "update_LevelMeasurementDensity", {{"isOnlineLocal", 1}}, {in("isOnlineLocal")}, {}},
        {"densities, pressure mode", "update_LevelMeasurementDensity", {{"OperatingMode", 0}}, head, {}},
    };
}

std::vector<Case> densityUnitCases() {
    const Names toDevice = {iv("isDownloadActive"), in("OperatingMode"), in("ConfigurationType"), in("LevelType"),
                            in("LevelType")};
    const Names toVirtual = Names{iv("isOnlineLocal"), iv("isDownloadActive"), in("OperatingMode"),
                                  in("ConfigurationType")} + kDryReads;
    const Names easyTail = {in("OperatingMode"), in("ConfigurationType")};
    return {
        // ---- update_DensityUnit
        {"density unit, standard linear", "update_DensityUnit", {{"LevelAdjustMode", 0}},
         toDevice + Names{va("DensityUnit", "VirtualLevelUnitDensity"), kSave} + easyTail, {{"DensityUnit", L(3)}}},
        {"density unit, height linearised, online", "update_DensityUnit", {{"LevelType", 2}, {"isOnlineLocal", 1}},
         toDevice + Names{va("DensityUnit", "VirtualLevelUnitDensity"), kSave} + easyTail, {{"DensityUnit", L(3)}}},
        {"density unit, pressure linearised", "update_DensityUnit", {{"LevelType", 1}}, toDevice + easyTail, {}},
        {"density unit, easy height", "update_DensityUnit", {{"ConfigurationType", 2}},
         Names{iv("isDownloadActive"), in("OperatingMode"), in("ConfigurationType")} + easyTail +
             Names{va("DensityUnitEasy", "VirtualLevelUnitDensity"), kSave},
         {{"DensityUnitEasy", L(3)}}},
        {"density unit, easy pressure", "update_DensityUnit", {{"ConfigurationType", 1}},
         Names{iv("isDownloadActive"), in("OperatingMode"), in("ConfigurationType")} + easyTail, {}},
        {"density unit, pressure mode", "update_DensityUnit", {{"OperatingMode", 0}},
         {iv("isDownloadActive"), in("OperatingMode"), in("OperatingMode")}, {}},
        {"density unit, download", "update_DensityUnit", {{"isDownloadActive", 1}}, {iv("isDownloadActive")}, {}},
        // ---- update_VirtualLevelUnitDensity
        {"virtual density unit, linear dry", "update_VirtualLevelUnitDensity", {},
         toVirtual + Names{va("VirtualLevelUnitDensity", "DensityUnit"), kSave} + easyTail,
         {{"VirtualLevelUnitDensity", L(1)}}},
        {"virtual density unit, linear wet", "update_VirtualLevelUnitDensity", {{"LevelAdjustMode", 0}},
         toVirtual + easyTail, {}},
        {"virtual density unit, easy height", "update_VirtualLevelUnitDensity", {{"ConfigurationType", 2}},
         Names{iv("isOnlineLocal"), iv("isDownloadActive"), in("OperatingMode"), in("ConfigurationType")} +
             easyTail + Names{va("VirtualLevelUnitDensity", "DensityUnitEasy"), kSave},
         {{"VirtualLevelUnitDensity", L(2)}}},
        {"virtual density unit, flow mode", "update_VirtualLevelUnitDensity", {{"OperatingMode", 2}},
         {iv("isOnlineLocal"), iv("isDownloadActive"), in("OperatingMode"), in("OperatingMode")}, {}},
        {"virtual density unit, online", "update_VirtualLevelUnitDensity", {{"isOnlineLocal", 1}},
         {iv("isOnlineLocal")}, {}},
        {"virtual density unit, download", "update_VirtualLevelUnitDensity", {{"isDownloadActive", 1}},
         {iv("isOnlineLocal"), iv("isDownloadActive")}, {}},
    };
}

std::vector<Case> localUnitCases() {
    const Names level = {iv("isDownloadActive"), in("OperatingMode"), in("ConfigurationType"), in("LevelType")};
    const Names tank = {iv("isDownloadActive"), in("LevelType")};
    const Names measured = {in("DisplayMainlineContent"), in("OperatingMode"), in("OperatingMode"),
                            in("ConfigurationType"), in("LevelType")};
    auto assign = [](const char* target, int unit) { return Names{ai(target, unit), kSave}; };
    return {
        // ---- update_LevelUnitLocal
        {"level unit, linear height", "update_LevelUnitLocal", {},
         level + Names{in("MeasurandLinear"), in("HeightUnit")} + assign("LevelUnitLocal", 4),
         {{"LevelUnitLocal", L(4)}}},
        {"level unit, linear volume", "update_LevelUnitLocal", {{"MeasurandLinear", 1}},
         level + Names{in("MeasurandLinear"), in("VolumeUnit")} + assign("LevelUnitLocal", 5),
         {{"LevelUnitLocal", L(5)}}},
        {"level unit, linear mass", "update_LevelUnitLocal", {{"MeasurandLinear", 2}},
         level + Names{in("MeasurandLinear"), in("MassUnit")} + assign("LevelUnitLocal", 3),
         {{"LevelUnitLocal", L(3)}}},
        {"level unit, linear %", "update_LevelUnitLocal", {{"MeasurandLinear", 3}},
         level + Names{in("MeasurandLinear"), in("PercentUnit")} + assign("LevelUnitLocal", 7),
         {{"LevelUnitLocal", L(7)}}},
        {"level unit, unlisted linear measurand", "update_LevelUnitLocal", {{"MeasurandLinear", 4}},
         level + Names{in("MeasurandLinear")} + assign("LevelUnitLocal", 0), {{"LevelUnitLocal", L(0)}}},
        {"level unit, height and mass", "update_LevelUnitLocal", {{"LevelType", 2}, {"MeasurandCombined", 1}},
         level + Names{in("MeasurandCombined"), in("HeightUnit")} + assign("LevelUnitLocal", 4),
         {{"LevelUnitLocal", L(4)}}},
        {"level unit, % height and mass", "update_LevelUnitLocal", {{"LevelType", 2}, {"MeasurandCombined", 4}},
         level + Names{in("MeasurandCombined"), in("PercentUnit")} + assign("LevelUnitLocal", 7),
         {{"LevelUnitLocal", L(7)}}},
        {"level unit, unlisted combined measurand", "update_LevelUnitLocal",
         {{"LevelType", 2}, {"MeasurandCombined", 6}},
         level + Names{in("MeasurandCombined")} + assign("LevelUnitLocal", 0), {{"LevelUnitLocal", L(0)}}},
        {"level unit, pressure linearised", "update_LevelUnitLocal", {{"LevelType", 1}},
         level + assign("LevelUnitLocal", 0), {{"LevelUnitLocal", L(0)}}},
        {"level unit, easy height", "update_LevelUnitLocal", {{"ConfigurationType", 2}},
         Names{iv("isDownloadActive"), in("OperatingMode"), in("ConfigurationType"), in("OutUnitEasy")} +
             assign("LevelUnitLocal", 16),
         {{"LevelUnitLocal", L(16)}}},
        {"level unit, easy pressure", "update_LevelUnitLocal", {{"ConfigurationType", 1}},
         Names{iv("isDownloadActive"), in("OperatingMode"), in("ConfigurationType"), in("OutUnitEasy")} +
             assign("LevelUnitLocal", 16),
         {{"LevelUnitLocal", L(16)}}},
        {"level unit, pressure mode", "update_LevelUnitLocal", {{"OperatingMode", 0}},
         {iv("isDownloadActive"), in("OperatingMode")}, {}},
        {"level unit, download", "update_LevelUnitLocal", {{"isDownloadActive", 1}}, {iv("isDownloadActive")}, {}},
        // ---- update_TankContentUnitLocal
        {"tank unit, pressure and volume", "update_TankContentUnitLocal", {{"LevelType", 1}},
         tank + Names{in("MeasurandLinearized"), in("VolumeUnit")} + assign("TankContentUnitLocal", 5),
         {{"TankContentUnitLocal", L(5)}}},
        {"tank unit, pressure and mass", "update_TankContentUnitLocal", {{"LevelType", 1}, {"MeasurandLinearized", 1}},
         tank + Names{in("MeasurandLinearized"), in("MassUnit")} + assign("TankContentUnitLocal", 3),
         {{"TankContentUnitLocal", L(3)}}},
        {"tank unit, pressure and %", "update_TankContentUnitLocal", {{"LevelType", 1}, {"MeasurandLinearized", 2}},
         tank + Names{in("MeasurandLinearized"), in("PercentUnit")} + assign("TankContentUnitLocal", 7),
         {{"TankContentUnitLocal", L(7)}}},
        {"tank unit, unlisted linearised measurand", "update_TankContentUnitLocal",
         {{"LevelType", 1}, {"MeasurandLinearized", 3}},
         tank + Names{in("MeasurandLinearized")} + assign("TankContentUnitLocal", 0),
         {{"TankContentUnitLocal", L(0)}}},
        {"tank unit, % height and volume", "update_TankContentUnitLocal", {{"LevelType", 2}, {"MeasurandCombined", 3}},
         tank + Names{in("MeasurandCombined"), in("VolumeUnit")} + assign("TankContentUnitLocal", 5),
         {{"TankContentUnitLocal", L(5)}}},
        {"tank unit, height and mass", "update_TankContentUnitLocal", {{"LevelType", 2}, {"MeasurandCombined", 1}},
         tank + Names{in("MeasurandCombined"), in("MassUnit")} + assign("TankContentUnitLocal", 3),
         {{"TankContentUnitLocal", L(3)}}},
        {"tank unit, % height and %", "update_TankContentUnitLocal", {{"LevelType", 2}, {"MeasurandCombined", 5}},
         tank + Names{in("MeasurandCombined"), in("PercentUnit")} + assign("TankContentUnitLocal", 7),
         {{"TankContentUnitLocal", L(7)}}},
        {"tank unit, unlisted combined measurand", "update_TankContentUnitLocal",
         {{"LevelType", 2}, {"MeasurandCombined", 7}},
         tank + Names{in("MeasurandCombined")} + assign("TankContentUnitLocal", 0),
         {{"TankContentUnitLocal", L(0)}}},
        {"tank unit, linear level in pressure mode", "update_TankContentUnitLocal", {{"OperatingMode", 0}},
         tank + assign("TankContentUnitLocal", 0), {{"TankContentUnitLocal", L(0)}}},
        {"tank unit, download", "update_TankContentUnitLocal", {{"isDownloadActive", 1}, {"LevelType", 1}},
         {iv("isDownloadActive")}, {}},
        // ---- update_MeasuredValueUnitLocal
        {"measured unit, main line in %", "update_MeasuredValueUnitLocal",
         {{"DisplayMainlineContent", 1}, {"OperatingMode", 2}},
         Names{in("DisplayMainlineContent"), in("PercentUnit")} + assign("MeasuredValueUnitLocal", 7),
         {{"MeasuredValueUnitLocal", L(7)}}},
        {"measured unit, pressure mode", "update_MeasuredValueUnitLocal", {{"OperatingMode", 0}},
         Names{in("DisplayMainlineContent"), in("OperatingMode"), in("Pressure1Unit")} +
             assign("MeasuredValueUnitLocal", 2),
         {{"MeasuredValueUnitLocal", L(2)}}},
        {"measured unit, linear volume", "update_MeasuredValueUnitLocal", {{"MeasurandLinear", 1}},
         measured + Names{in("MeasurandLinear"), in("VolumeUnit")} + assign("MeasuredValueUnitLocal", 5),
         {{"MeasuredValueUnitLocal", L(5)}}},
        {"measured unit, unlisted linear measurand", "update_MeasuredValueUnitLocal", {{"MeasurandLinear", 9}},
         measured + Names{in("MeasurandLinear")} + assign("MeasuredValueUnitLocal", 0),
         {{"MeasuredValueUnitLocal", L(0)}}},
        {"measured unit, pressure and mass", "update_MeasuredValueUnitLocal",
         {{"LevelType", 1}, {"MeasurandLinearized", 1}},
         measured + Names{in("MeasurandLinearized"), in("MassUnit")} + assign("MeasuredValueUnitLocal", 3),
         {{"MeasuredValueUnitLocal", L(3)}}},
        {"measured unit, % height and %", "update_MeasuredValueUnitLocal", {{"LevelType", 2}, {"MeasurandCombined", 5}},
         measured + Names{in("MeasurandCombined"), in("PercentUnit")} + assign("MeasuredValueUnitLocal", 7),
         {{"MeasuredValueUnitLocal", L(7)}}},
        {"measured unit, unlisted level type", "update_MeasuredValueUnitLocal", {{"LevelType", 3}},
         measured + assign("MeasuredValueUnitLocal", 0), {{"MeasuredValueUnitLocal", L(0)}}},
        {"measured unit, easy pressure", "update_MeasuredValueUnitLocal", {{"ConfigurationType", 1}},
         Names{in("DisplayMainlineContent"), in("OperatingMode"), in("OperatingMode"), in("ConfigurationType"),
               in("OutUnitEasy")} +
             assign("MeasuredValueUnitLocal", 16),
         {{"MeasuredValueUnitLocal", L(16)}}},
        {"measured unit, unlisted configuration: commit only", "update_MeasuredValueUnitLocal",
         {{"ConfigurationType", 5}},
         {in("DisplayMainlineContent"), in("OperatingMode"), in("OperatingMode"), in("ConfigurationType"), kSave},
         {}},
        {"measured unit, flow mode", "update_MeasuredValueUnitLocal", {{"OperatingMode", 2}},
         Names{in("DisplayMainlineContent"), in("OperatingMode"), in("OperatingMode"), in("FlowUnit")} +
             assign("MeasuredValueUnitLocal", 6),
         {{"MeasuredValueUnitLocal", L(6)}}},
        {"measured unit, unlisted mode", "update_MeasuredValueUnitLocal", {{"OperatingMode", 3}},
         Names{in("DisplayMainlineContent"), in("OperatingMode"), in("OperatingMode"), in("FlowUnit")} +
             assign("MeasuredValueUnitLocal", 6),
         {{"MeasuredValueUnitLocal", L(6)}}},
    };
}

std::vector<Case> dynamicCodeCases() {
    const char* P = "primary_variable_code";
    const char* S2 = "secondary_variable_code";
    const char* T = "tertiary_variable_code";
    const char* F = "fourth_variable_code";
    auto codes = [&](int p, int s, int t, int f) { return Longs{{P, p}, {S2, s}, {T, t}, {F, f}}; };
    auto with = [](Longs a, const Longs& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Names modeAndType = {iv("OperatingMode"), iv("LevelType"), iv("OperatingMode"), iv("LevelType")};
    return {
        // ---- post_edit_OperatingMode
        {"operating mode pressure", "post_edit_OperatingMode", with({{"OperatingMode", 0}}, codes(8, 9, 6, 3)),
         Names{iv("isOnlineLocal"), iv("OperatingMode"), ia(P, 0), iv(P), iv(S2)} + modeAndType +
             Names{ia(S2, 1), iv(T), iv("OperatingMode"), ia(T, 1), iv(F), kSave},
         {{P, L(0)}, {S2, L(1)}, {T, L(1)}}},
        {"operating mode flow", "post_edit_OperatingMode", with({{"OperatingMode", 2}}, codes(0, 8, 6, 7)),
         Names{iv("isOnlineLocal"), iv("OperatingMode"), ia(P, 5), iv(P), iv("OperatingMode"), iv(S2)} +
             modeAndType + Names{ia(S2, 1), iv(T), iv("OperatingMode"), iv(F), iv("OperatingMode"), kSave},
         {{P, L(5)}, {S2, L(1)}}},
        {"operating mode level, pressure linearised", "post_edit_OperatingMode",
         with({{"LevelType", 1}}, codes(0, 9, 8, 5)),
         Names{iv("isOnlineLocal"), iv("OperatingMode"), iv("LevelType"), ia(P, 9), iv(P)} + modeAndType +
             Names{iv(S2)} + modeAndType + Names{iv(T)} + modeAndType +
             Names{ia(T, 1), iv(F), iv("OperatingMode"), ia(F, 1), kSave},
         {{P, L(9)}, {T, L(1)}, {F, L(1)}}},
        {"operating mode level, linear", "post_edit_OperatingMode", codes(0, 9, 7, 4),
         Names{iv("isOnlineLocal"), iv("OperatingMode"), iv("LevelType"), ia(P, 8), iv(P)} + modeAndType +
             Names{iv(S2)} + modeAndType + Names{ia(S2, 1), iv(T), iv("OperatingMode"), ia(T, 1), iv(F), kSave},
         {{P, L(8)}, {S2, L(1)}, {T, L(1)}}},
        {"operating mode level, height linearised", "post_edit_OperatingMode",
         with({{"LevelType", 2}}, codes(0, 9, 8, 2)),
         Names{iv("isOnlineLocal"), iv("OperatingMode"), iv("LevelType"), ia(P, 8), iv(P)} + modeAndType +
             Names{iv(S2)} + modeAndType + Names{iv(T)} + modeAndType + Names{iv(F), kSave},
         {{P, L(8)}}},
        {"operating mode level, unlisted level type", "post_edit_OperatingMode",
         with({{"LevelType", 5}}, codes(1, 3, 4, 2)),
         {iv("isOnlineLocal"), iv("OperatingMode"), iv("LevelType"), iv(P), iv(S2), iv(T), iv(F), kSave}, {}},
        {"operating mode unlisted", "post_edit_OperatingMode", with({{"OperatingMode", 4}}, codes(5, 3, 4, 2)),
         {iv("isOnlineLocal"), iv("OperatingMode"), iv(P), iv("OperatingMode"), ia(P, 1), iv(S2), iv(T), iv(F),
          kSave},
         {{P, L(1)}}},
        {"operating mode online", "post_edit_OperatingMode",
         with({{"isOnlineLocal", 1}, {"OperatingMode", 0}}, codes(8, 9, 6, 3)),
         {iv("isOnlineLocal")}, {}},
        // ---- post_edit_LevelType
        {"level type pressure linearised", "post_edit_LevelType", with({{"LevelType", 1}}, codes(8, 9, 8, 0)),
         {iv("isOnlineLocal"), iv("LevelType"), iv(P), ia(P, 9), iv("LevelType"), iv(S2), iv("LevelType"), iv(T),
          ia(T, 9), iv("LevelType"), iv(F), kSave},
         {{P, L(9)}, {T, L(9)}}},
        {"level type linear", "post_edit_LevelType", with({{"LevelType", 0}}, codes(9, 8, 1, 9)),
         {iv("isOnlineLocal"), iv("LevelType"), iv(P), ia(P, 8), iv("LevelType"), iv(S2), iv("LevelType"), iv(T),
          iv("LevelType"), iv(F), ia(F, 8), kSave},
         {{P, L(8)}, {F, L(8)}}},
        {"level type height linearised: no change", "post_edit_LevelType", with({{"LevelType", 2}}, codes(8, 9, 8, 9)),
         {iv("isOnlineLocal"), iv("LevelType"), iv("LevelType"), iv("LevelType"), iv("LevelType"), kSave}, {}},
        {"level type online", "post_edit_LevelType", with({{"isOnlineLocal", 1}, {"LevelType", 1}}, codes(8, 9, 8, 0)),
         {iv("isOnlineLocal")}, {}},
    };
}

std::vector<Case> countdownCases() {
    return {
        {"reseting idle", "GlobalBehavior_Reseting", {{"RESETING_LOCAL", 0}},
         kGlobalPolicy + Names{iv("RESETING_LOCAL")}, {}},
        {"reseting below idle", "GlobalBehavior_Reseting", {{"RESETING_LOCAL", -3}},
         kGlobalPolicy + Names{iv("RESETING_LOCAL")}, {}},
        {"reseting last count: refresh request", "GlobalBehavior_Reseting", {{"RESETING_LOCAL", 1}},
         kGlobalPolicy + Names{iv("RESETING_LOCAL"), send(0), iv("RESETING_LOCAL"), ia("__QRV__INVOKEFUNCTIONID", -2),
                               ia("RESETING_LOCAL", 0), kSave},
         {{"RESETING_LOCAL", L(0)}, {"__QRV__INVOKEFUNCTIONID", L(-2)}}},
        {"reseting counts down", "GlobalBehavior_Reseting", {{"RESETING_LOCAL", 3}},
         kGlobalPolicy + Names{iv("RESETING_LOCAL"), send(0), iv("RESETING_LOCAL"), ia("RESETING_LOCAL", 2), kSave},
         {{"RESETING_LOCAL", L(2)}}},
        {"static refresh idle: starts at 25", "GlobalBehavior_Static_Refresh", {{"RESETING_LOCAL", 0}},
         kGlobalPolicy + Names{iv("RESETING_LOCAL"), ia("RESETING_LOCAL", 25), kSave}, {{"RESETING_LOCAL", L(25)}}},
        {"static refresh below idle", "GlobalBehavior_Static_Refresh", {{"RESETING_LOCAL", -3}},
         kGlobalPolicy + Names{iv("RESETING_LOCAL"), ia("RESETING_LOCAL", 25), kSave}, {{"RESETING_LOCAL", L(25)}}},
        {"static refresh 25", "GlobalBehavior_Static_Refresh", {{"RESETING_LOCAL", 25}},
         kGlobalPolicy + Names{iv("RESETING_LOCAL"), ia("RESETING_LOCAL", 24), kSave}, {{"RESETING_LOCAL", L(24)}}},
        {"static refresh 2", "GlobalBehavior_Static_Refresh", {{"RESETING_LOCAL", 2}},
         kGlobalPolicy + Names{iv("RESETING_LOCAL"), ia("RESETING_LOCAL", 1), kSave}, {{"RESETING_LOCAL", L(1)}}},
        {"static refresh 1: refresh request, counter stays", "GlobalBehavior_Static_Refresh", {{"RESETING_LOCAL", 1}},
         kGlobalPolicy + Names{iv("RESETING_LOCAL"), ia("__QRV__INVOKEFUNCTIONID", -2), kSave},
         {{"__QRV__INVOKEFUNCTIONID", L(-2)}}},
    };
}

std::vector<Case> silConfirmationCases() {
    return {
        {"creep flow: clears its confirmation", "post_write_CreepFlowSuppressionEnable", {},
         {iv("isDownloadActive"), ia("variable_array_index_1", 249), ia("SilCreepFlowSuppressOffThreshold", 0),
          send(175)},
         {{"SilCreepFlowSuppressOffThreshold", L(0)}}},
        {"creep flow during a download", "post_write_CreepFlowSuppressionEnable", {{"isDownloadActive", 1}},
         {iv("isDownloadActive")}, {}},
        {"easy adjust mode: clears both confirmations", "post_write_LevelAdjustModeEasy", {},
         {iv("isDownloadActive"), ia("variable_array_index_1", 284), ia("SilLowLevelPressureEasy", 0), send(175),
          ia("variable_array_index_1", 282), ia("SilHighLevelPressureEasy", 0), send(175)},
         {{"SilLowLevelPressureEasy", L(0)}, {"SilHighLevelPressureEasy", L(0)}}},
        {"easy adjust mode during a download", "post_write_LevelAdjustModeEasy", {{"isDownloadActive", 1}},
         {iv("isDownloadActive")}, {}},
    };
}

TEST_F(UnitBodies, FlagSettersAndOfflineCopies) { expectCases(flagAndOfflineCases()); }
TEST_F(UnitBodies, DensityCopies) { expectCases(densityCases()); }
TEST_F(UnitBodies, DensityUnitCopies) { expectCases(densityUnitCases()); }
TEST_F(UnitBodies, LocalUnitVariables) { expectCases(localUnitCases()); }
TEST_F(UnitBodies, DynamicVariableCodes) { expectCases(dynamicCodeCases()); }
TEST_F(UnitBodies, RefreshCountdown) { expectCases(countdownCases()); }
TEST_F(UnitBodies, SilConfirmationsCleared) { expectCases(silConfirmationCases()); }

// ---------------------------------------------------------------- aborts after the sends

// A run of a sending action with an abort scripted, a transmitter answer scripted
// or InAbort set: its calls, whether its context was aborted, the values it
// committed and the confirmations the device then holds.
struct AbortCase {
    const char* label;
    const char* method;
    Longs values;
    MethodRunOptions options;
    Names calls;
    bool aborted;
    Values committed;
    Values device;
};

MethodRunOptions abortAt(std::size_t k, plat::VBool inAbort = plat::kFalse) {
    MethodRunOptions o;
    o.abortAt = k;
    o.inAbort = inAbort;
    return o;
}
MethodRunOptions reply(std::int32_t command, ScriptedReply answer) {
    MethodRunOptions o;
    o.replies = {{command, answer}};
    return o;
}

TEST_F(UnitBodies, SendingActionsEndThroughTheAbortProtocolAfterAnAbortedSend) {
    const Names creep = {iv("isDownloadActive"), ia("variable_array_index_1", 249),
                         ia("SilCreepFlowSuppressOffThreshold", 0), send(175)};
    const Names lowEasy = {iv("isDownloadActive"), ia("variable_array_index_1", 284), ia("SilLowLevelPressureEasy", 0),
                           send(175)};
    const Names highEasy = {ia("variable_array_index_1", 282), ia("SilHighLevelPressureEasy", 0), send(175)};
    const Names countdown = kGlobalPolicy + Names{iv("RESETING_LOCAL"), send(0)};
    const std::vector<AbortCase> cases = {
        {"creep flow, its write aborted", "post_write_CreepFlowSuppressionEnable", {}, abortAt(1), creep, true, {},
         {{"SilCreepFlowSuppressOffThreshold", L(1)}}},
        {"easy adjust mode, first write aborted: the second confirmation stays", "post_write_LevelAdjustModeEasy", {},
         abortAt(1), lowEasy, true, {}, {{"SilLowLevelPressureEasy", L(1)}, {"SilHighLevelPressureEasy", L(1)}}},
        {"easy adjust mode, second write aborted", "post_write_LevelAdjustModeEasy", {}, abortAt(2),
         lowEasy + highEasy, true, {{"SilLowLevelPressureEasy", L(0)}},
         {{"SilLowLevelPressureEasy", L(0)}, {"SilHighLevelPressureEasy", L(1)}}},
        {"easy adjust mode run as an abort method goes on", "post_write_LevelAdjustModeEasy", {},
         abortAt(1, plat::kTrue), lowEasy + highEasy, true, {{"SilHighLevelPressureEasy", L(0)}},
         {{"SilLowLevelPressureEasy", L(1)}, {"SilHighLevelPressureEasy", L(0)}}},
        {"countdown, command 0 aborted: the counter stays", "GlobalBehavior_Reseting", {{"RESETING_LOCAL", 3}},
         abortAt(1), countdown, true, {}, {}},
        {"countdown, no device: aborted by its policy", "GlobalBehavior_Reseting", {{"RESETING_LOCAL", 1}},
         reply(0, {.noDevice = true}), countdown, true, {}, {}},
        {"countdown, communication error: aborted by its policy", "GlobalBehavior_Reseting", {{"RESETING_LOCAL", 1}},
         reply(0, {.commStatus = 0x10}), countdown, true, {}, {}},
        {"countdown, response code and device status ignored", "GlobalBehavior_Reseting", {{"RESETING_LOCAL", 2}},
         reply(0, {.responseCode = 5, .deviceStatus = 0x10}),
         countdown + Names{iv("RESETING_LOCAL"), ia("RESETING_LOCAL", 1), kSave}, false,
         {{"RESETING_LOCAL", L(1)}, {"response_code", L(5)}, {"device_status", L(16)}}, {}},
        {"countdown run as an abort method goes on", "GlobalBehavior_Reseting", {{"RESETING_LOCAL", 1}},
         abortAt(1, plat::kTrue),
         countdown + Names{iv("RESETING_LOCAL"), ia("__QRV__INVOKEFUNCTIONID", -2), ia("RESETING_LOCAL", 0), kSave},
         true, {{"RESETING_LOCAL", L(0)}, {"__QRV__INVOKEFUNCTIONID", L(-2)}}, {}},
    };
    for (const AbortCase& c : cases) {
        SCOPED_TRACE(c.label);
        configure(kBaseline);
        for (const char* confirmation :
             {"SilCreepFlowSuppressOffThreshold", "SilLowLevelPressureEasy", "SilHighLevelPressureEasy"})
            host().setDeviceValue(confirmation, L(1));
        MethodRunRecord r = run(c.method, c.values, c.options);
        EXPECT_EQ(calls(r), c.calls) << "no abort method is listed: no IKernel.LookupMethod";
        EXPECT_EQ(r.aborted, c.aborted);
        EXPECT_TRUE(r.abortRuns.empty());
        EXPECT_EQ(byName(r.values), byName(c.committed));
        for (const auto& [name, v] : c.device)
            EXPECT_EQ(refhost::typedValue(host().deviceValue(name)), refhost::typedValue(v)) << name;
        if (c.aborted && c.options.inAbort == plat::kFalse) {
            ASSERT_FALSE(r.calls.empty());
            EXPECT_TRUE(r.calls.back().aborts) << "the run ends at the send that aborted";
        }
    }
}

// ---------------------------------------------------------------- the countdown over several runs

TEST_F(UnitBodies, CountdownOverSeveralRuns) {
    // A reset sets the counter to 1; the next read of the highest alarm sends
    // command 0, asks for the refresh and leaves the counter idle.
    run("GlobalBehavior_InvokeRefreshAfterReset");
    EXPECT_EQ(host().value("RESETING_LOCAL"), L(1));
    MethodRunRecord r = run("GlobalBehavior_Reseting");
    EXPECT_EQ(host().value("RESETING_LOCAL"), L(0));
    EXPECT_EQ(host().value("__QRV__INVOKEFUNCTIONID"), L(-2));
    r = run("GlobalBehavior_Reseting", {{"__QRV__INVOKEFUNCTIONID", 0}});
    EXPECT_EQ(calls(r), kGlobalPolicy + Names{iv("RESETING_LOCAL")}) << "idle: nothing sent";

    // The static refresh starts an idle counter at 25 and counts it down; from 1 on
    // every run asks for the refresh again and the counter stays 1.
    std::vector<std::int32_t> counter;
    std::vector<bool> refreshRequested;
    for (int i = 0; i < 28; ++i) {
        set("__QRV__INVOKEFUNCTIONID", L(0));
        run("GlobalBehavior_Static_Refresh");
        counter.push_back(static_cast<std::int32_t>(*host().value("RESETING_LOCAL").integral()));
        refreshRequested.push_back(host().value("__QRV__INVOKEFUNCTIONID") == L(-2));
    }
    std::vector<std::int32_t> expectedCounter = {25};
    for (int n = 24; n >= 1; --n) expectedCounter.push_back(n);
    expectedCounter.insert(expectedCounter.end(), {1, 1, 1});
    EXPECT_EQ(counter, expectedCounter);
    std::vector<bool> expectedRequests(25, false);
    expectedRequests.insert(expectedRequests.end(), {true, true, true});
    EXPECT_EQ(refreshRequested, expectedRequests);
}

// ---------------------------------------------------------------- host faults

// A host error at any call of a body's main path ends the run with that error,
// and the run leaves no host object behind.
TEST_F(UnitBodies, AHostFaultAtEveryCallEndsTheRunAndLeaksNothing) {
    const std::vector<std::pair<const char*, Longs>> mainPaths = {
        {"__QRV__init_unit_table", {}},
        {"set__QRV__DTM_is_online", {}},
        {"GlobalBehavior_InvokeRefreshAfterReset", {}},
        {"post_read_device_type", {}},
        {"method_refresh_MinOutCurrentEasy", {}},
        {"method_refresh_MaxOutCurrentEasy", {}},
        {"SetTotalizerUnitsOffline", {}},
        {"post_edit_LevelAdjustDensity", {}},
        {"post_edit_LevelAdjustDensityEasy", {{"ConfigurationType", 2}}},
        {"post_edit_LevelMeasurementDensityEasy", {{"ConfigurationType", 2}}},
        {"update_LevelMeasurementDensity", {{"LevelAdjustMode", 0}}},
        {"update_DensityUnit", {}},
        {"update_VirtualLevelUnitDensity", {}},
        {"update_LevelUnitLocal", {}},
        {"update_TankContentUnitLocal", {{"LevelType", 2}}},
        {"update_MeasuredValueUnitLocal", {{"LevelType", 1}}},
        {"post_write_CreepFlowSuppressionEnable", {}},
        {"post_write_LevelAdjustModeEasy", {}},
        {"post_edit_OperatingMode", {{"secondary_variable_code", 9}, {"tertiary_variable_code", 6}}},
        {"post_edit_LevelType", {{"LevelType", 1}, {"primary_variable_code", 8}}},
        {"GlobalBehavior_Reseting", {{"RESETING_LOCAL", 1}}},
        {"GlobalBehavior_Static_Refresh", {{"RESETING_LOCAL", 2}}},
    };
    for (const auto& [method, values] : mainPaths) {
        SCOPED_TRACE(method);
        configure(kBaseline);
        // A first run computes the commands the body sends, which the host keeps.
        MethodRunRecord reference = run(method, values);
        const std::size_t total = reference.request.callCount;
        ASSERT_GT(total, reference.calls.size()) << "the context is obtained before the first builtin";
        const std::size_t live = Host::liveObjects();
        for (std::size_t n = 1; n <= total; ++n) {
            configure(kBaseline);
            setLongs(values);
            MethodRunOptions o;
            o.request.failAt = n;
            MethodRunRecord r = host().runMethod(method, o);
            ASSERT_TRUE(r.request.error) << "fault at call " << n;
            EXPECT_EQ(r.request.error->code, plat::hr::E_FAIL);
            EXPECT_NE(r.request.error->description.find("Injected fault at host call " + std::to_string(n) + ":"),
                      std::string::npos)
                << r.request.error->description;
            EXPECT_EQ(r.request.callCount, n) << "no host call after the fault";
            EXPECT_EQ(Host::liveObjects(), live) << "fault at call " << n;
        }
    }
}

}  // namespace
