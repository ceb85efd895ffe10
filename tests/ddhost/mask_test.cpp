// ddhost never prints an access code in force: the mask on its own (each
// code-carrying variable, each code, each form of a value; other values stay
// visible), and the program run over every method in states that reach the
// unlock, lock-check, SIL-code and restore paths, with the built-in codes and with
// an override.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "mask.h"
#include "reading_rule.h"
#include "message.h"
#include "rules/access_codes.h"
#include "text.h"
#include "values.h"

#ifndef QRV_DDHOST_PATH
#define QRV_DDHOST_PATH ""  // the build defines the program's full path
#endif
#ifndef QRV_SOURCE_DIR
#define QRV_SOURCE_DIR ""  // the build defines the project's folder
#endif

extern char** environ;

namespace {

using json = nlohmann::ordered_json;
using ddhost::AccessCodeMask;
using ddhost::kAccessCodeMask;
using ddhost_test::RuleOfReadings;

const std::string kMask(kAccessCodeMask);

// An override the tests choose: four codes whose decimal texts occur nowhere else
// in ddhost's output.
constexpr const char* kOverride = "731904,48213,615027,29471";

rules::AccessCodes overrideCodes() { return *rules::ParseAccessCodes(kOverride); }

std::vector<std::int32_t> list(const rules::AccessCodes& c) {
    return {c.unlockCode1, c.serviceCode, c.unlockCode3, c.silStartCode};
}

const std::vector<std::string> kCodeVariables = {
    "SWLock",         "SWLock_BACKUP",        "SilPasswordStart",    "SilPasswordStart_LOCAL",
    "SilPasswordEnd", "SilPasswordEnd_LOCAL", "is_SilPasswordStart", "ResetInputValue",
    "ResetInputValue_LOCAL"};

// "0x13ABD": a code in hexadecimal.
std::string hexOf(std::int32_t code) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(code));
    return hex;
}

json typed(const char* type, json value) { return {{"type", type}, {"value", std::move(value)}}; }

// The forms a code takes in a run's record: as a builtin's argument or result
// (plain) and as a committed value (typed).
struct Form {
    const char* what;
    json plain;
    json typedValue;
};
std::vector<Form> formsOf(std::int32_t code) {
    return {
        {"Long", code, typed("Long", code)},
        {"Double", static_cast<double>(code), typed("Double", static_cast<double>(code))},
        {"String", std::to_string(code), typed("String", std::to_string(code))},
        {"hexadecimal text", hexOf(code), typed("String", hexOf(code))},
        {"text with exponent", std::to_string(code) + "0.e-1", typed("String", std::to_string(code) + "0.e-1")},
    };
}

// A run record in which `variable` is assigned, read and committed with `value`.
json runWith(const std::string& variable, const Form& value) {
    return {{"name", "m"},
            {"record", "method-run"},
            {"calls",
             {{{"builtin", "IAssign"}, {"args", {variable, value.plain}}, {"result", true}},
              {{"builtin", "IVarValue"}, {"args", {variable}}, {"result", value.plain}},
              {{"builtin", "GetDevVarValue"}, {"args", {"Code?", 0, variable}}, {"result", 0}}}},
            {"values", {{variable, value.typedValue}}},
            {"trace",
             {{"calls", {"IMethodContext.IAssign(\"" + variable + "\", " + value.plain.dump() + ")"}},
              {"messages", json::array()}}}};
}

// ================================================================ the mask

TEST(Mask, EveryFormOfEveryCodeInForceIsMaskedInEveryCodeVariable) {
    for (const rules::AccessCodes& codes : {rules::BuiltInAccessCodes(), overrideCodes()}) {
        const AccessCodeMask mask(codes);
        for (const std::string& variable : kCodeVariables)
            for (std::int32_t code : list(codes))
                for (const Form& form : formsOf(code)) {
                    SCOPED_TRACE(variable + " = " + form.what + " code");
                    json run = runWith(variable, form);
                    mask.maskRun(run);
                    EXPECT_EQ(run["calls"][0]["args"], json({variable, kMask}));
                    EXPECT_EQ(run["calls"][1]["result"], kMask);
                    EXPECT_EQ(run["values"][variable], typed(form.typedValue["type"].get<std::string>().c_str(), kMask))
                        << "the type stays";
                    // A text keeps its quotes in the trace line; the digits go.
                    const std::string inLine = form.plain.is_string() ? "\"" + kMask + "\"" : kMask;
                    EXPECT_EQ(run["trace"]["calls"][0], "IMethodContext.IAssign(\"" + variable + "\", " + inLine + ")");
                    EXPECT_EQ(run["calls"][2]["args"], json({"Code?", 0, variable})) << "no value, nothing masked";
                    EXPECT_EQ(run["calls"][0]["result"], true);
                }
    }
}

TEST(Mask, OtherValuesAndOtherVariablesStayVisible) {
    const rules::AccessCodes codes = rules::BuiltInAccessCodes();
    const AccessCodeMask mask(codes);
    const std::int32_t service = codes.serviceCode;
    // Values of the code variables that are no code in force: cleared, a device's
    // own lock code, codes of another deployment, near misses, text around a code.
    std::vector<Form> others = {
        {"zero", 0, typed("Long", 0)},
        {"another deployment's code", overrideCodes().serviceCode, typed("Long", overrideCodes().serviceCode)},
        {"one more", service + 1, typed("Long", service + 1)},
        {"a fraction that holds no run of its digits", service + 0.25 - 1, typed("Double", service + 0.25 - 1)},
        {"digits around it", std::to_string(service) + "1", typed("String", std::to_string(service) + "1")},
        {"a hexadecimal number that holds it", hexOf(service) + "0", typed("String", hexOf(service) + "0")},
        {"empty", nullptr, typed("Empty", nullptr)},
    };
    for (const std::string& variable : kCodeVariables)
        for (const Form& form : others) {
            SCOPED_TRACE(variable + " = " + form.what);
            const json before = runWith(variable, form);
            json run = before;
            mask.maskRun(run);
            EXPECT_EQ(run, before);
        }
    // A code in force as the value of a variable that carries no code is the
    // device's business (a unit factor, a limit) and stays.
    for (std::int32_t code : list(codes)) {
        const json before = runWith("OperatingMode", formsOf(code)[0]);
        json run = before;
        mask.maskRun(run);
        EXPECT_EQ(run, before) << code;
    }
}

TEST(Mask, NumbersOfACodeVariableLoseTheDigitsOfACodeAsATextDoes) {
    const rules::AccessCodes codes = rules::BuiltInAccessCodes();
    const AccessCodeMask mask(codes);
    const std::int32_t service = codes.serviceCode;
    struct Case {
        const char* what;
        json value;
        json shown;  // the value in the record; the type stays
    };
    const std::vector<Case> cases = {
        {"negative", -service, "-" + kMask},
        {"a fraction after it", service + 0.5, kMask + ".5"},
        {"a negative fraction", -(service + 0.5), "-" + kMask + ".5"},
        {"a Double that equals it", static_cast<double>(service), kMask},
        {"a larger number that holds its digits", service * 10 + 1, service * 10 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const char* type = c.value.is_number_integer() ? "Long" : "Double";
        json run = runWith("SWLock_BACKUP", {c.what, c.value, typed(type, c.value)});
        mask.maskRun(run);
        EXPECT_EQ(run["calls"][0]["args"], json({"SWLock_BACKUP", c.shown}));
        EXPECT_EQ(run["calls"][1]["result"], c.shown);
        EXPECT_EQ(run["values"]["SWLock_BACKUP"], typed(type, c.shown));
        json item = {{"name", "SWLock"}, {"kind", "VARIABLE"}, {"value", typed(type, c.value)}};
        mask.maskItem(item);
        EXPECT_EQ(item["value"], typed(type, c.shown));
        const std::string line = mask.maskLine("IDDVariable(SWLock).get_Value() = " + std::string(type) + " " + c.value.dump());
        const std::string shownText = c.shown.is_string() ? c.shown.get<std::string>() : c.shown.dump();
        EXPECT_EQ(line, "IDDVariable(SWLock).get_Value() = " + std::string(type) + " " + shownText);
    }
    // The text output shows a masked number with its type and without quotes.
    json run = runWith("SWLock", {"negative", -service, typed("Long", -service)});
    mask.maskRun(run);
    std::ostringstream text;
    ddhost::renderText(text, run);
    EXPECT_NE(text.str().find("SWLock: Long -" + kMask + "\n"), std::string::npos) << text.str();
}

TEST(Mask, TheTextOutputShowsNoCodeThatAnEscapeRunsInto) {
    // A text with a control character before digits: its escape (\u0005) and the
    // digits (6094) must not show a code (56094). The JSON output carries the
    // character itself, which the JSON writer escapes.
    const rules::AccessCodes codes = rules::BuiltInAccessCodes();
    const std::string u3 = std::to_string(codes.unlockCode3);
    const std::string tail = u3.substr(1);  // the digits after the first
    ASSERT_EQ(u3.substr(0, 1), "5");
    const json value = typed("String", "\x05" + tail);
    std::ostringstream text;
    ddhost::renderText(text, json{{"HARTMessage", value}, {"other", typed("String", "\x05 " + tail)}});
    EXPECT_EQ(text.str(), "HARTMessage: String \"\\u" + kMask + "\"\nother: String \"\\u0005 " + tail + "\"\n");
    // A trace line, which writes texts with JSON's escapes, of any variable.
    const AccessCodeMask mask(codes);
    EXPECT_EQ(mask.maskLine("IDDVariable(HARTMessage).get_Value() = String \"\\u0005" + tail + "\""),
              "IDDVariable(HARTMessage).get_Value() = String \"\\u" + kMask + "\"");
    EXPECT_EQ(mask.maskLine("IDDVariable(HARTMessage).put_Value(\"a\\\\u0005" + tail + "\")"),
              "IDDVariable(HARTMessage).put_Value(\"a\\\\u0005" + tail + "\")")
        << "an escaped backslash is no escape";
}

TEST(Mask, TextValuesOfACodeVariableLoseEveryCodeInside) {
    const rules::AccessCodes codes = rules::BuiltInAccessCodes();
    const AccessCodeMask mask(codes);
    const std::string s = std::to_string(codes.serviceCode);
    struct Case {
        std::string value, shown;
    };
    const std::vector<Case> cases = {
        {s + "x", kMask + "x"},
        {"PIN " + hexOf(codes.serviceCode) + "!", "PIN " + kMask + "!"},
        {" " + s + " ", " " + kMask + " "},
        {"1.e2", kMask},
        {"0" + hexOf(codes.unlockCode3), "0" + kMask},
        {"code " + s + ".", "code " + kMask + "."},
        {s + "1", s + "1"},
    };
    for (const std::string& variable : kCodeVariables)
        for (const Case& c : cases) {
            SCOPED_TRACE(variable + " = \"" + c.value + "\"");
            json run = runWith(variable, {"text", c.value, typed("String", c.value)});
            mask.maskRun(run);
            EXPECT_EQ(run["calls"][1]["result"], c.shown);
            EXPECT_EQ(run["values"][variable], typed("String", c.shown));
            json item = {{"name", variable}, {"kind", "VARIABLE"}, {"value", typed("String", c.value)}};
            mask.maskItem(item);
            EXPECT_EQ(item["value"], typed("String", c.shown));
        }
    // The same text in a variable that carries no code stays.
    const json before = runWith("HARTMessage", {"text", s + "x", typed("String", s + "x")});
    json run = before;
    mask.maskRun(run);
    EXPECT_EQ(run, before);
    // Text output: the masked text keeps its quotes.
    run = runWith("SWLock_BACKUP", {"text", "PIN " + hexOf(codes.serviceCode), typed("String", "PIN " + hexOf(codes.serviceCode))});
    mask.maskRun(run);
    std::ostringstream text;
    ddhost::renderText(text, run);
    EXPECT_NE(text.str().find("SWLock_BACKUP: String \"PIN " + kMask + "\"\n"), std::string::npos) << text.str();
}

TEST(Mask, LocalsEqualToACodeAreMaskedWhateverTheirName) {
    const rules::AccessCodes codes = overrideCodes();
    const AccessCodeMask mask(codes);
    json run = {{"calls",
                 {{{"builtin", "SetLocalVariables"},
                   {"args", {codes.silStartCode, 5, std::to_string(codes.unlockCode3)}},
                   {"result", nullptr},
                   {"locals",
                    {{"iCode", codes.silStartCode},
                     {"iCmd", 5},
                     {"cEntered", std::to_string(codes.unlockCode3)},
                     {"fCode", static_cast<double>(codes.serviceCode)},
                     {"var_id", {codes.unlockCode1, 7}}}}}}}};
    mask.maskRun(run);
    const json& call = run["calls"][0];
    EXPECT_EQ(call["args"], json({kMask, 5, kMask}));
    EXPECT_EQ(call["locals"], (json{{"iCode", kMask},
                                    {"iCmd", 5},
                                    {"cEntered", kMask},
                                    {"fCode", kMask},
                                    {"var_id", {kMask, 7}}}));
}

TEST(Mask, IGetValOfACodeVariableIsMasked) {
    const rules::AccessCodes codes = rules::BuiltInAccessCodes();
    const AccessCodeMask mask(codes);
    const json before = {{"calls", {{{"builtin", "IGetVal"}, {"args", json::array()}, {"result", codes.serviceCode}}}}};
    json run = before;
    mask.maskRun(run, std::string("SWLock"));
    EXPECT_EQ(run["calls"][0]["result"], kMask);
    run = before;
    mask.maskRun(run, std::string("OperatingMode"));
    EXPECT_EQ(run, before) << "the action of another variable shows its value";
}

TEST(Mask, LinesThatNameACodeVariableHaveTheirCodesMasked) {
    const rules::AccessCodes codes = overrideCodes();
    const AccessCodeMask mask(codes);
    const std::string s = std::to_string(codes.serviceCode);
    const std::string u1 = std::to_string(codes.unlockCode1);
    struct Case {
        std::string line, expected;
    };
    const std::vector<Case> cases = {
        {"IMethodContext.IAssign(\"SWLock\", " + s + ")", "IMethodContext.IAssign(\"SWLock\", " + kMask + ")"},
        {"IDDVariable(SilPasswordEnd).get_Value() = Double " + s + ".0", "IDDVariable(SilPasswordEnd).get_Value() = Double " + kMask},
        {"SWLock_BACKUP: String \"" + u1 + "\"", "SWLock_BACKUP: String \"" + kMask + "\""},
        {"SWLock " + u1 + "e0", "SWLock " + kMask},
        // Numbers that merely contain the digits, and the digits of names.
        {"SWLock 1" + s + " " + s + "7 x" + s + " LinTypeX_" + s, "SWLock 1" + s + " " + s + "7 x" + s + " LinTypeX_" + s},
        // Digits that a name does not hold, and quoted texts as typed text.
        {"SWLock " + s + "_a -" + s + " " + s + ".5", "SWLock " + kMask + "_a -" + kMask + " " + kMask + ".5"},
        {"SWLock_BACKUP(\"x" + s + "\", \"a\\\"" + s + "\")", "SWLock_BACKUP(\"x" + kMask + "\", \"a\\\"" + kMask + "\")"},
        {"SWLock \"" + s, "SWLock \"" + kMask},
        // Lines without a code variable.
        {"IMethodContext.IAssign(\"OperatingMode\", " + s + ")", "IMethodContext.IAssign(\"OperatingMode\", " + s + ")"},
        {"XSWLock " + s, "XSWLock " + s},
        {"IKernel.LookupVariable(SWLock)", "IKernel.LookupVariable(SWLock)"},
    };
    for (const Case& c : cases) EXPECT_EQ(mask.maskLine(c.line), c.expected) << c.line;

    // A described item: its trace and its value.
    json item = {{"name", "SWLock"},
                 {"kind", "VARIABLE"},
                 {"value", typed("Long", codes.serviceCode)},
                 {"calls", {"IKernel.LookupVariable(SWLock)", "IDDVariable(SWLock).get_Value() = Long " + s}},
                 {"messages", {"SWLock holds " + s}}};
    mask.maskItem(item);
    EXPECT_EQ(item["value"], typed("Long", kMask));
    EXPECT_EQ(item["calls"][1], "IDDVariable(SWLock).get_Value() = Long " + kMask);
    EXPECT_EQ(item["messages"][0], "SWLock holds " + kMask);
}

TEST(Mask, WhatTheUserTypedLosesEveryNumberThatIsACode) {
    const rules::AccessCodes codes = overrideCodes();
    const AccessCodeMask mask(codes);
    const std::string s = std::to_string(codes.serviceCode);
    const std::string hex = hexOf(codes.serviceCode);
    struct Case {
        std::string typed, expected;
    };
    const std::vector<Case> cases = {
        {s, kMask},
        {"=" + s, "=" + kMask},
        {"SWLock=" + s, "SWLock=" + kMask},
        {s + "xyz", kMask + "xyz"},
        {"x" + s, "x" + kMask},
        {"-" + s, "-" + kMask},
        {"0" + s, kMask},
        {s + ".0", kMask},
        {s + "e0", kMask},
        {s + ".5", kMask + ".5"},
        {hex, kMask},
        {"174=1," + s + ",0", "174=1," + kMask + ",0"},
        // A number may begin with its point.
        {"." + s + "e5", kMask},
        {".0" + s + "e6", kMask},
        {"x." + s + "e5", "x" + kMask},
        {"-." + s + "e5", "-" + kMask},
        {"CMD=." + s + "e5,0", "CMD=" + kMask + ",0"},
        // A number may end with its point, also before its exponent; a point at
        // the end stays after the mask.
        {s + "0.e-1", kMask},
        {"x" + s + "0.E-1y", "x" + kMask + "y"},
        {s + ".", kMask + "."},
        // A hexadecimal number that digits or another number run into.
        {"0" + hex, "0" + kMask},
        {"7" + hex + "z", "7" + kMask + "z"},
        {hex + "0" + hex, hex + "0" + kMask},
        {hex + ".5", kMask + ".5"},
        // Other numbers stay, also those that hold the digits.
        {"1" + s, "1" + s},
        {s + "1", s + "1"},
        {"0x" + s, "0x" + kMask},  // hexadecimal, another number: its digits are the code's all the same
        {"SWLock=4242", "SWLock=4242"},
        {"x.5", "x.5"},
        {"." + s, "." + kMask},  // 0.48213, no code; its digits are the code's all the same
        {"..5", "..5"},
        {".", "."},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(mask.maskTyped(c.typed), c.expected) << c.typed;
    for (std::int32_t code : list(codes)) EXPECT_EQ(mask.maskTyped(std::to_string(code)), kMask) << code;

    // The built-in unlock code 1, 100, in each way of writing it.
    const AccessCodeMask builtIn(rules::BuiltInAccessCodes());
    for (const Case& c : std::vector<Case>{{"1e2", kMask},
                                           {"1.e2", kMask},
                                           {"1.E+2", kMask},
                                           {"0x64", kMask},
                                           {"805730.e-1", kMask},
                                           {"100.", kMask + "."},
                                           {".1e3", kMask},
                                           {".100e3", kMask},
                                           {".1e3=0", kMask + "=0"},
                                           {"x.1e3", "x" + kMask},
                                           {".1e2", "." + kMask},  // 1e2 read from its first digit
                                           {"x.5", "x.5"}})
        EXPECT_EQ(builtIn.maskTyped(c.typed), c.expected) << c.typed;
}

// ================================================================ every short text

// Whether `shown`, a line as oneLine writes it, ends inside an escape (\\, \n,
// \x1b, \u0085).
bool splitsEscape(std::string_view shown) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != '\\') continue;
        if (i + 1 == shown.size()) return true;
        const std::size_t length = shown[i + 1] == 'x' ? 4 : shown[i + 1] == 'u' ? 6 : 2;
        if (i + length > shown.size()) return true;
        i += length - 1;
    }
    return false;
}

// The code sets of the exhaustive test: the built-in codes, and small ones that
// short texts spell in many ways and where one reading of a text is a code and
// another is not (1000x1 holds 1000, 100, 0x1 and 1; 0xa0x1 holds 160 and 1).
const std::vector<std::pair<const char*, rules::AccessCodes>> kScanCodeSets = {
    {"built-in", rules::BuiltInAccessCodes()},
    {"1,10,11,100", {1, 10, 11, 100}},
    {"1,2,3,4", {1, 2, 3, 4}},
    {"16,1600,160,256", {16, 1600, 160, 256}},
};

// The readings as the rule gives them, on texts whose answer is plain.
TEST(MaskRule, TheRuleOfReadingsMasksWhatEachReadingTakes) {
    const RuleOfReadings builtIn(list(rules::BuiltInAccessCodes()));
    struct Case {
        std::string text, shown;
    };
    for (const Case& c : std::vector<Case>{{"100x1", kMask + "x1"},
                                           {"1000x1", kMask + "0x1"},
                                           {"0x1e2", "0x" + kMask},
                                           {"00x13ABD", "0" + kMask},
                                           {"0x13ABD0x13ABD", kMask},
                                           {"100.", kMask + "."},
                                           {"-100.5", "-" + kMask + ".5"},
                                           {"101 80574 4242 0x13ABE 805730", "101 80574 4242 0x13ABE 805730"}})
        EXPECT_EQ(builtIn.shown(c.text), c.shown) << c.text;
}

// The mask against the rule of readings over every short text of the number
// syntax, with each code set. Every text of up to four characters takes every path
// a text takes: typed (maskTyped, and a typed value of a code variable), as a
// message shows it (echo), as an output shows a value with escapes (maskEscapes),
// as a trace line of a code variable shows it quoted and bare (maskLine), as a
// number value (maskValue), and cut short (excerpt); every text of five characters
// is read as typed. One more character would take fifteen times as long, too long
// for the sanitizer build.
class MaskScan : public ::testing::TestWithParam<std::size_t> {};

TEST_P(MaskScan, EveryShortTextIsMaskedAsTheReadingsGive) {
    const auto& [name, codes] = kScanCodeSets[GetParam()];
    SCOPED_TRACE(name);
    const AccessCodeMask mask(codes);
    const RuleOfReadings rule(list(codes));
    // The number syntax, a letter that is no hexadecimal digit, a backslash and
    // control characters (one whose escape ends in 0 before an x).
    const std::string alphabet = std::string("012.xXeE+-ag\\") + '\x01' + '\x10';
    constexpr std::size_t kEveryPath = 4, kLongest = 5;

    // A scan that never returns fails the test, naming the text it was given,
    // instead of hanging it: the text at hand is kept as its letters' positions in
    // the alphabet (a digit each, base 16) with a leading 1.
    std::atomic<std::uint64_t> current{1};
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        for (int tenths = 0; tenths < 1200 && !finished; ++tenths)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (finished) return;
        std::string text;
        for (std::uint64_t code = current; code > 1; code /= 16) text.insert(text.begin(), alphabet[code % 16]);
        std::fprintf(stderr, "the mask has not returned for 120 s on \"%s\"\n", ddhost::oneLine(text).c_str());
        std::_Exit(1);
    });

    std::size_t masked = 0, failures = 0;
    auto expect = [&](const char* path, const std::string& given, const std::string& got, const std::string& want) {
        if (got == want || ++failures > 20) return;
        ADD_FAILURE() << path << " of \"" << ddhost::oneLine(given) << "\" shows \"" << ddhost::oneLine(got)
                      << "\", the readings give \"" << ddhost::oneLine(want) << "\"";
    };
    // Cut after 40 characters, within the text or the escape of its first character.
    const std::string pad(38, 'g'), tail(23, 'g');
    json value = typed("String", "");  // a typed value of a code variable
    std::string t;
    std::vector<std::size_t> at;  // the letter of the alphabet at each position of t
    for (std::size_t length = 1; length <= kLongest; ++length) {
        at.assign(length, 0);
        while (true) {
            t.assign(length, ' ');
            std::uint64_t code = 1;
            for (std::size_t k = 0; k < length; ++k) t[k] = alphabet[at[k]], code = code * 16 + at[k];
            current = code;
            const std::string asTyped = mask.maskTyped(t);
            expect("maskTyped", t, asTyped, rule.shown(t));
            if (asTyped != t) ++masked;
            if (length <= kEveryPath) {
                value["value"] = t;
                mask.maskValue(value);
                expect("maskValue", t, value["value"].get<std::string>(), asTyped);
                // As a message shows it, and the escapes of an output alone.
                const std::string line = ddhost::oneLine(t);
                expect("echo", t, ddhost::echo(t, mask), rule.shown(line));
                expect("maskEscapes", line, mask.maskEscapes(line), rule.shown(line, true));
                // A number value that the text spells, as the outputs write it.
                if (const auto n = ddhost::readWholeNumber(t); n && n->number.value) {
                    json number = n->negative ? -*n->number.value : *n->number.value;
                    const std::string written = number.dump();
                    mask.maskValue(number);
                    expect("maskValue", written, number.is_string() ? number.get<std::string>() : written,
                           rule.shown(written));
                }
                // A trace line of a code variable, with the text quoted and bare.
                const std::string trace = "SWLock_BACKUP(\"" + t + "\") = " + t;
                expect("maskLine", trace, mask.maskLine(trace),
                       rule.shown(trace, false, RuleOfReadings::namesOf(trace)));
                // Cut short within the text: what is shown holds no code, and no
                // escape is split.
                const std::string cut = ddhost::excerpt(pad + t + tail, mask);
                const std::string shown = cut.substr(0, cut.find("... ("));
                expect("excerpt", pad + t + tail, shown, rule.shown(shown));
                if (splitsEscape(shown) && ++failures <= 20)
                    ADD_FAILURE() << "excerpt of \"" << ddhost::oneLine(t) << "\" splits an escape: " << cut;
            }
            // The next text of this length.
            std::size_t k = length;
            while (k > 0 && ++at[k - 1] == alphabet.size()) at[--k] = 0;
            if (k == 0) break;
        }
    }
    finished = true;
    watchdog.join();
    // The fewest with 16,1600,160,256, which these texts spell in hexadecimal only.
    EXPECT_GT(masked, 100u) << "codes occur in the texts";
}

// One suite per code set, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(BuiltInCodes, MaskScan, ::testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Codes1_10_11_100, MaskScan, ::testing::Values(1));
INSTANTIATE_TEST_SUITE_P(Codes1_2_3_4, MaskScan, ::testing::Values(2));
INSTANTIATE_TEST_SUITE_P(Codes16_1600_160_256, MaskScan, ::testing::Values(3));

// Longer texts, drawn at random: masks that follow one another across a text.
TEST(MaskRule, LongerTextsAreMaskedAsTheReadingsGive) {
    const std::string alphabet = std::string("0123456789.xXeEaAbBcCdDfF+-g ") + '\x01';
    std::uint64_t state = 88172645463325252ull;  // xorshift: the same texts in every run
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (const auto& [name, codes] : kScanCodeSets) {
        SCOPED_TRACE(name);
        const AccessCodeMask mask(codes);
        const RuleOfReadings rule(list(codes));
        std::size_t failures = 0;
        for (int i = 0; i < 20000 && failures < 10; ++i) {
            std::string t(6 + next() % 40, ' ');
            for (char& c : t) c = alphabet[next() % alphabet.size()];
            const std::string got = mask.maskTyped(t), want = rule.shown(t);
            if (got != want) {
                ++failures;
                ADD_FAILURE() << "\"" << ddhost::oneLine(t) << "\": \"" << ddhost::oneLine(got) << "\", the readings give \""
                              << ddhost::oneLine(want) << "\"";
            }
        }
    }
}

TEST(Mask, TheTextOutputComesFromTheMaskedRecord) {
    const rules::AccessCodes codes = rules::BuiltInAccessCodes();
    json run = runWith("SWLock", formsOf(codes.serviceCode)[0]);
    AccessCodeMask(codes).maskRun(run);
    std::ostringstream text;
    ddhost::renderText(text, run);
    EXPECT_EQ(text.str().find(std::to_string(codes.serviceCode)), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("args: \"SWLock\", " + kMask + "\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("SWLock: Long " + kMask + "\n"), std::string::npos) << text.str();
}

// ================================================================ the documents

// The README and the integrators' document show the mask with codes of their own
// (ZRN52_ACCESS_CODES): no line of them spells a built-in code in any way the mask
// knows.
TEST(Documents, NameNoBuiltInCode) {
    ASSERT_STRNE(QRV_SOURCE_DIR, "") << "the build must define QRV_SOURCE_DIR";
    const AccessCodeMask builtIn(rules::BuiltInAccessCodes());
    for (const char* document : {"README.md", "docs/host-integration.md"}) {
        std::ifstream in(std::filesystem::path(QRV_SOURCE_DIR) / document);
        ASSERT_TRUE(in) << document;
        std::size_t number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (builtIn.maskTyped(line) != line)
                ADD_FAILURE() << document << ":" << number << " spells a built-in code: " << builtIn.maskTyped(line);
        }
        EXPECT_GT(number, 100u) << document << " was read";
    }
}

// ================================================================ the program

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The environment of a child: this process's, without an access-code override,
// with `override` when given.
std::vector<std::string> childEnvironment(const std::optional<std::string>& override) {
    std::vector<std::string> env;
    const std::string key = std::string(rules::kAccessCodesVariable) + "=";
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, key.c_str(), key.size()) != 0) env.emplace_back(*e);
    if (override) env.push_back(key + *override);
    return env;
}

// Runs ddhost once per argument list, a few at a time, each with its output and
// errors caught in files.
std::vector<Outcome> ddhostRunAll(const std::vector<std::vector<std::string>>& runs,
                                  const std::vector<std::string>& environment) {
    const auto dir = std::filesystem::temp_directory_path() / ("qrv_ddhost_mask_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::string> envText = environment;
    std::vector<char*> envp;
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<Outcome> outcomes(runs.size());
    constexpr std::size_t kParallel = 4;
    std::vector<std::pair<pid_t, std::size_t>> running;
    auto reap = [&] {
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        for (auto it = running.begin(); it != running.end(); ++it) {
            if (it->first != pid) continue;
            Outcome& o = outcomes[it->second];
            o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            const std::string base = (dir / std::to_string(it->second)).string();
            o.out = readFile(base + ".out");
            o.err = readFile(base + ".err");
            running.erase(it);
            return;
        }
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        while (running.size() >= kParallel) reap();
        const std::string base = (dir / std::to_string(i)).string();
        const std::string outPath = base + ".out", errPath = base + ".err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> all = {QRV_DDHOST_PATH};
        all.insert(all.end(), runs[i].begin(), runs[i].end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, QRV_DDHOST_PATH, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            outcomes[i].err = "cannot start " + std::string(QRV_DDHOST_PATH);
            continue;
        }
        running.emplace_back(pid, i);
    }
    while (!running.empty()) reap();
    std::filesystem::remove_all(dir);
    return outcomes;
}

std::vector<std::string> registeredMethods() {
    const auto outcome = ddhostRunAll({{"registry", "--json"}}, childEnvironment(std::nullopt)).front();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    return json::parse(outcome.out)["items"]["METHOD"].get<std::vector<std::string>>();
}

// States of the device that lead the methods through their access paths: the
// wizards' lock check passed with unlock code 1; the service code in the lock
// register and its backup (the reset, upload and download paths) with the SIL
// codes held (SIL start, end and lock synchronisation), codes typed as reset
// codes; unlock code 3 as a
// Double with a hardware-locked switch and a SIL-locked device in level mode,
// the backup holding unlock code 1 as text (the restore after a download).
std::vector<std::vector<std::string>> statesFor(const rules::AccessCodes& c) {
    auto n = [](std::int32_t v) { return std::to_string(v); };
    return {
        {},
        {"SWLock=" + n(c.unlockCode1), "SwitchStatus=0", "SilLockStatus=0", "RecallixAvailable=1",
         "ResetInputValue_LOCAL=" + n(c.serviceCode)},
        {"SWLock=" + n(c.serviceCode), "SWLock_BACKUP=" + n(c.serviceCode), "SilPasswordStart=" + n(c.silStartCode),
         "SilPasswordStart_LOCAL=" + n(c.silStartCode), "SilPasswordEnd=" + n(c.silStartCode),
         "SilPasswordEnd_LOCAL=" + n(c.silStartCode), "is_SilPasswordStart=" + n(c.silStartCode), "SilLockStatus=0",
         "SilLock_local=1", "SilLock=1", "ResetInputValue_LOCAL=" + n(c.unlockCode3),
         "ResetInputValue=" + n(c.unlockCode1)},
        {"SWLock=" + n(c.unlockCode3) + ".0", "SWLock_BACKUP=\"" + n(c.unlockCode1) + "\"", "SwitchStatus=1",
         "SilLockStatus=1", "SilPasswordStart=" + n(c.silStartCode) + ".0", "SilLock_local=0", "OperatingMode=1",
         "isOnlineLocal=1", "QRVsingleStorage___DTMvisibility=1"},
    };
}

// Where the record still shows a code in force as a value of a code-carrying
// variable, described for a failure message ("" when nowhere).
std::string codeValuesIn(const json& run, const AccessCodeMask& codes) {
    std::string found;
    for (const json& call : run["calls"]) {
        bool onCodeVariable = call.contains("locals");
        for (const json& a : call["args"])
            if (a.is_string() && ddhost::carriesAccessCode(a.get<std::string>())) onCodeVariable = true;
        if (!onCodeVariable) continue;
        for (const json& a : call["args"])
            if (codes.isCode(a)) found += " " + call["builtin"].get<std::string>() + " argument;";
        if (codes.isCode(call["result"])) found += " " + call["builtin"].get<std::string>() + " result;";
        if (call.contains("locals"))
            for (const auto& [key, value] : call["locals"].items())
                if (codes.isCode(value)) found += " local " + key + ";";
    }
    for (const auto& [name, value] : run["values"].items())
        if (ddhost::carriesAccessCode(name) && codes.isCode(value)) found += " committed " + name + ";";
    return found;
}

// Where the decimal text of `code` first stands as a number in `text`: the line,
// cut to the stretch around it.
std::optional<std::string> lineWithNumber(const std::string& text, std::int32_t code) {
    const std::regex number("(^|[^0-9A-Za-z_.])" + std::to_string(code) + "($|[^0-9])");
    std::istringstream lines(text);
    std::smatch m;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, m, number)) {
            const auto at = static_cast<std::size_t>(m.position(0));
            return line.substr(at < 120 ? 0 : at - 120, 240);
        }
    return std::nullopt;
}

// The record without the unit rows (their factors are no values of the code
// variables, and 100 is a conversion factor as well as a built-in code).
json withoutUnitRows(json run) {
    run.erase("units");
    json calls = json::array();
    for (json& c : run["calls"])
        if (c["builtin"] != "AddUnit") calls.push_back(std::move(c));
    run["calls"] = std::move(calls);
    if (run.contains("trace")) {
        json lines = json::array();
        for (json& line : run["trace"]["calls"])
            if (line.get<std::string>().find("AddUnit(") == std::string::npos) lines.push_back(std::move(line));
        run["trace"]["calls"] = std::move(lines);
    }
    return run;
}

class MaskedProgram : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_STRNE(QRV_DDHOST_PATH, "") << "the build must define QRV_DDHOST_PATH"; }

    // Runs every method in every state (JSON, and text when `text`) with `codes`
    // in force and checks each output.
    void runEveryMethod(const rules::AccessCodes& codes, const std::optional<std::string>& override, bool text) {
        const std::vector<std::string> methods = registeredMethods();
        ASSERT_GT(methods.size(), 80u);
        const AccessCodeMask mask(codes);
        std::vector<std::vector<std::string>> runs;
        for (const auto& state : statesFor(codes))
            for (const std::string& m : methods)
                for (bool asJson : {true, false}) {
                    if (!asJson && !text) continue;
                    std::vector<std::string> args = {"run", m};
                    for (const std::string& s : state) args.insert(args.end(), {"--set", s});
                    args.push_back("--trace");
                    if (asJson) args.push_back("--json");
                    runs.push_back(std::move(args));
                }
        const std::vector<Outcome> outcomes = ddhostRunAll(runs, childEnvironment(override));
        std::size_t masked = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Outcome& o = outcomes[i];
            std::string what;
            for (const std::string& a : runs[i]) what += " " + a;
            SCOPED_TRACE("ddhost" + what);
            ASSERT_TRUE(o.exitCode == 0 || o.exitCode == 1) << o.err;
            const bool asJson = runs[i].back() == "--json";
            std::string scanned = o.out;
            if (asJson) {
                json run;
                ASSERT_NO_THROW(run = json::parse(o.out)) << o.out.substr(0, 300);
                EXPECT_EQ(codeValuesIn(run, mask), "");
                if (!override) scanned = withoutUnitRows(run).dump();
            }
            for (std::size_t at = o.out.find(kMask); at != std::string::npos; at = o.out.find(kMask, at + 1)) ++masked;
            for (std::int32_t code : list(codes)) {
                if (auto line = lineWithNumber(scanned, code)) ADD_FAILURE() << "stdout shows a code: " << *line;
                if (auto line = lineWithNumber(o.err, code)) ADD_FAILURE() << "stderr shows a code: " << *line;
            }
        }
        // The states reach the access paths: codes were there to mask.
        EXPECT_GT(masked, 50u);
    }
};

TEST_F(MaskedProgram, NoRunShowsABuiltInCode) { runEveryMethod(rules::BuiltInAccessCodes(), std::nullopt, false); }

TEST_F(MaskedProgram, NoRunShowsAnOverriddenCodeInJsonOrText) { runEveryMethod(overrideCodes(), kOverride, true); }

// Where the decimal text of `code` stands in `text` apart from other digits: the
// line, or nothing.
std::optional<std::string> lineWithDigits(const std::string& text, std::int32_t code) {
    const std::regex digits("(^|[^0-9])" + std::to_string(code) + "($|[^0-9])");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, digits)) return line;
    return std::nullopt;
}

TEST_F(MaskedProgram, MessagesThatRepeatWhatWasTypedShowNoCode) {
    // Each message, with the code typed as CODE and the mask where the code was.
    struct Case {
        std::vector<std::string> args;
        std::string message;
        bool (*applies)(std::int32_t code);  // a code this case is a usage error for
    };
    auto always = [](std::int32_t) { return true; };
    auto beyondAByte = [](std::int32_t code) { return code > 255; };
    auto aCommandNumber = [](std::int32_t code) { return code <= 65535; };
    auto noCommandNumber = [](std::int32_t code) { return code > 65535; };
    const std::vector<Case> cases = {
        {{"run", "loop_test", "--answer", "CODE"},
         "the 1st --answer does not fit the 4 options of SelectFromList: an index from 0 to 3 is needed", always},
        {{"run", "loop_test", "--reply", "175=CODE"}, "--reply CODE takes an integer from 0 to 255, not \"MASK\"",
         beyondAByte},
        {{"run", "loop_test", "--reply", "175=1,CODE"},
         "--reply DEVSTATUS takes an integer from 0 to 255, not \"MASK\"", beyondAByte},
        {{"run", "loop_test", "--reply", "CODE=1"}, "--reply: the device defines no command MASK", aCommandNumber},
        {{"run", "loop_test", "--reply", "CODE=1"}, "--reply CMD takes an integer from 0 to 65535, not \"MASK\"",
         noCommandNumber},
        {{"run", "loop_test", "--set", "=CODE"}, "--set takes NAME=VALUE, not \"=MASK\"", always},
        {{"run", "loop_test", "--device", "SWLock_BACKUP:CODE"},
         "--device takes NAME=VALUE, not \"SWLock_BACKUP:MASK\"", always},
        {{"run", "loop_test", "--abort-at", "CODExyz"},
         "--abort-at takes an integer from 1 to 1000000000, not \"MASKxyz\"", always},
        {{"describe", "SWLock=CODE"}, "unknown item SWLock=MASK", always},
        // Spellings the value reader takes for the same number.
        {{"describe", "CODE0.e-1"}, "unknown item MASK", always},
        {{"describe", "CODE.e0"}, "unknown item MASK", always},
        {{"run", "loop_test", "--reply", "0CODE.=1"}, "--reply: MASK. is no command of the device", always},
        {{"describe", "SWLock", "--set", "SWLock=CODEe400"}, "--set SWLock: the number MASKe400 does not fit a Double",
         always},
    };
    auto filled = [](std::string text, const std::string& placeholder, const std::string& value) {
        for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
            text.replace(at, placeholder.size(), value), at += value.size();
        return text;
    };
    for (const auto& [codes, override] :
         {std::pair{rules::BuiltInAccessCodes(), std::optional<std::string>()},
          std::pair{overrideCodes(), std::optional<std::string>(kOverride)}}) {
        std::vector<std::vector<std::string>> runs;
        std::vector<std::string> expected;
        for (std::int32_t code : list(codes))
            for (const Case& c : cases) {
                if (!c.applies(code)) continue;
                std::vector<std::string> args;
                for (const std::string& a : c.args) args.push_back(filled(a, "CODE", std::to_string(code)));
                runs.push_back(std::move(args));
                expected.push_back("ddhost: " + filled(c.message, "MASK", kMask));
            }
        const std::vector<Outcome> outcomes = ddhostRunAll(runs, childEnvironment(override));
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Outcome& o = outcomes[i];
            std::string what;
            for (const std::string& a : runs[i]) what += " " + a;
            SCOPED_TRACE("ddhost" + what);
            EXPECT_EQ(o.exitCode, 2);
            EXPECT_EQ(o.err.substr(0, o.err.find('\n')), expected[i]);
            for (std::int32_t code : list(codes))
                if (auto line = lineWithDigits(o.err, code)) ADD_FAILURE() << "stderr shows a code: " << *line;
        }
    }
}

// Where one reading of what was typed is a code and another is not, where an
// escape's last digit starts a hexadecimal code, in the locals of a method, in a
// library's message and in what ddhost spells anew: no code shows, in text or JSON.
TEST_F(MaskedProgram, EveryReadingOfWhatWasTypedIsMasked) {
    const std::string builtInCodes = "100,80573,56094,9307";
    const auto root = std::filesystem::temp_directory_path() / ("qrv_ddhost_readings_" + std::to_string(::getpid()));
    const std::filesystem::path dir = root / "100x1";
    std::filesystem::create_directories(dir);
    const std::string module = (dir / "QRVPressLevel.so").string();
    std::filesystem::copy_file(std::filesystem::path(QRV_DDHOST_PATH).parent_path() / "QRVPressLevel.so", module,
                               std::filesystem::copy_options::overwrite_existing);
    struct Case {
        std::vector<std::string> args;
        std::string codes;                   // ZRN52_ACCESS_CODES
        std::string shown;                   // what the output (stdout and stderr) shows
        std::vector<std::string> forbidden;  // what it must not show
    };
    const std::vector<Case> cases = {
        {{"describe", "100x1"}, builtInCodes, "unknown item <access code>x1", {"100"}},
        {{"run", "__QRV__post_download", "--set", "SWLock_BACKUP=100x1"}, builtInCodes,
         "SWLock: String \"<access code>x1\"", {"100x1"}},
        {{"run", "__QRV__post_download", "--set", "SWLock_BACKUP=100x1", "--json"}, builtInCodes,
         "\"value\": \"<access code>x1\"", {"100x1"}},
        {{"--module", module, "info", "--json"}, builtInCodes, "/<access code>x1/QRVPressLevel.so", {"100x1"}},
        {{"--module", module, "overview"}, builtInCodes, "/<access code>x1/QRVPressLevel.so", {"100x1"}},
        {{"--module", module, "--version"}, builtInCodes, "/<access code>x1/QRVPressLevel.so", {"100x1"}},
        {{"--module", module, "--version", "--json"}, builtInCodes, "/<access code>x1/QRVPressLevel.so", {"100x1"}},
        {{"describe", "\x01" "00x1"}, builtInCodes, "unknown item \\x<access code>x1", {"0100"}},
        {{"describe", "0xa0x1"}, "160,80573,56094,9307", "unknown item <access code>x1", {"0xa0"}},
        {{"describe", "\x10" "x13ABD"}, builtInCodes, "unknown item \\x1<access code>", {"13ABD"}},
        {{"describe", "\xc2\x80" "x13abd"}, builtInCodes, "unknown item \\u008<access code>", {"13abd"}},
        {{"run", "loop_test", "--abort-at", "\xc2\x90" "xdb1e"}, builtInCodes, "not \"\\u009<access code>\"",
         {"db1e"}},
        {{"run", "write_ResetInputValue", "--set", "ResetInputValue_LOCAL=-80573"}, builtInCodes,
         "ResetInputValue: \"-<access code>\"", {"80573"}},
        {{"run", "write_ResetInputValue", "--set", "ResetInputValue_LOCAL=-80573", "--json"}, builtInCodes,
         "\"-<access code>\"", {"80573"}},
        {{"run", "loop_test", "--reply", "175=0,0,0x80"}, "128,80573,56094,9307",
         "the communication status <access code> (<access code>) sets bit 7", {"128", "0x80"}},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const std::string& a : c.args) what += " " + ddhost::oneLine(a);
        SCOPED_TRACE("ddhost" + what + " with " + c.codes);
        const Outcome o = ddhostRunAll({c.args}, childEnvironment(c.codes)).front();
        const std::string all = o.out + o.err;
        EXPECT_NE(all.find(c.shown), std::string::npos) << all.substr(0, 2000);
        for (const std::string& f : c.forbidden) EXPECT_EQ(all.find(f), std::string::npos) << f << " in " << all;
    }
    std::filesystem::remove_all(root);

    // A library's message that quotes an argument: the module path that cannot be
    // made absolute in a working folder that was deleted.
    const auto gone = std::filesystem::temp_directory_path() / ("qrv_ddhost_gone_" + std::to_string(::getpid()));
    const auto err = gone.string() + ".err";
    std::filesystem::create_directories(gone);
    const std::string command = "cd '" + gone.string() + "' && rmdir '" + gone.string() + "' && exec '" +
                                QRV_DDHOST_PATH + "' --module 80573/QRVPressLevel.so --version 2>'" + err + "' >/dev/null";
    const int status = std::system(command.c_str());
    const std::string message = readFile(err);
    std::filesystem::remove(err);
    EXPECT_NE(status, 0) << message;
    EXPECT_NE(message.find("[<access code>/QRVPressLevel.so]"), std::string::npos) << message;
    EXPECT_EQ(message.find("80573"), std::string::npos) << message;
}

TEST_F(MaskedProgram, DescribeOfTheCodeVariablesShowsNoCode) {
    for (const auto& [codes, override] :
         {std::pair{rules::BuiltInAccessCodes(), std::optional<std::string>()},
          std::pair{overrideCodes(), std::optional<std::string>(kOverride)}}) {
        std::vector<std::vector<std::string>> runs;
        for (std::int32_t code : list(codes))
            for (bool asJson : {true, false}) {
                std::vector<std::string> args = {"describe"};
                args.insert(args.end(), kCodeVariables.begin(), kCodeVariables.end());
                for (const std::string& v : kCodeVariables) args.insert(args.end(), {"--set", v + "=" + std::to_string(code)});
                args.push_back("--trace");
                if (asJson) args.push_back("--json");
                runs.push_back(std::move(args));
            }
        const std::vector<Outcome> outcomes = ddhostRunAll(runs, childEnvironment(override));
        for (const Outcome& o : outcomes) {
            ASSERT_EQ(o.exitCode, 0) << o.err;
            EXPECT_NE(o.out.find("SilPasswordEnd_LOCAL"), std::string::npos);
            for (std::int32_t code : list(codes)) {
                if (auto line = lineWithNumber(o.out, code)) ADD_FAILURE() << "stdout shows a code: " << *line;
                if (auto line = lineWithNumber(o.err, code)) ADD_FAILURE() << "stderr shows a code: " << *line;
            }
        }
    }
}

TEST_F(MaskedProgram, AnEmptyOverrideIsTakenAsUnset) {
    // An empty ZRN52_ACCESS_CODES is no override: ddhost takes it as unset, so the
    // built-in codes are in force, in the module and in ddhost's mask alike, and
    // nothing is reported. The module's own report of a malformed override stays for
    // every other value.
    const rules::AccessCodes builtIn = rules::BuiltInAccessCodes();
    const std::vector<std::vector<std::string>> runs = {
        {"describe", "tag", "--set", "SWLock=" + std::to_string(builtIn.unlockCode1)},
        {"describe", "tag", "--set", "SWLock=1111"},
        {"run", "__QRV__pre_download", "--set", "SWLock=4242", "--json"},
    };
    const std::vector<Outcome> outcomes = ddhostRunAll(runs, childEnvironment(std::string()));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i][0] + " " + runs[i][1] + " " + runs[i][3]);
        ASSERT_EQ(outcomes[i].exitCode, 0) << outcomes[i].err;
        EXPECT_EQ(outcomes[i].err, "");
        for (std::int32_t code : list(builtIn))
            if (auto line = lineWithNumber(outcomes[i].out, code)) ADD_FAILURE() << "stdout shows a code: " << *line;
    }
    EXPECT_NE(outcomes[0].out.find("write: true"), std::string::npos) << outcomes[0].out;
    EXPECT_NE(outcomes[1].out.find("write: false"), std::string::npos) << outcomes[1].out;
    // The pre-download writes the built-in service code, which the mask knows.
    const json run = json::parse(outcomes[2].out);
    EXPECT_EQ(run["values"]["SWLock"], typed("Long", kMask)) << run["values"];
    EXPECT_EQ(run["values"]["SWLock_BACKUP"], typed("Long", 4242)) << run["values"];

    for (const std::string& malformed : {std::string(" "), std::string("1111,2222")}) {
        const Outcome o = ddhostRunAll({runs[0]}, childEnvironment(malformed)).front();
        EXPECT_EQ(o.exitCode, 0) << o.err;
        EXPECT_NE(o.out.find("write: true"), std::string::npos) << o.out;
        const std::string report = std::string("the value of ") + rules::kAccessCodesVariable + " is malformed";
        EXPECT_NE(o.err.find(report), std::string::npos) << '"' << malformed << "\": " << o.err;
    }
}

}  // namespace
