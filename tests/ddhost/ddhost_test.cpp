// ddhost, the command-line host: the values its command line takes, its JSON and
// text output of host texts that hold any bytes, and the program itself run as a
// user runs it, with inputs of any length.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "plat/variant.h"
#include "text.h"
#include "values.h"

#ifndef QRV_DDHOST_PATH
#define QRV_DDHOST_PATH ""  // the build defines the program's full path
#endif

extern char** environ;

namespace {

using json = nlohmann::ordered_json;
using plat::Variant;
using plat::VarType;

// ================================================================ command-line values

struct ValueCase {
    const char* text;
    Variant expected;
};

TEST(ParseValue, EachFormGivesItsAutomationType) {
    const ValueCase cases[] = {
        {"0", Variant::long_(0)},
        {"-1", Variant::long_(-1)},
        {"+7", Variant::long_(7)},
        {"80573", Variant::long_(80573)},
        {"2147483647", Variant::long_(2147483647)},
        {"-2147483648", Variant::long_(-2147483647 - 1)},
        {"007", Variant::long_(7)},
        {"0.5", Variant::dbl(0.5)},
        {"-0.5", Variant::dbl(-0.5)},
        {".25", Variant::dbl(0.25)},
        {"5.", Variant::dbl(5.0)},
        {"1e3", Variant::dbl(1000.0)},
        {"+2.5E-1", Variant::dbl(0.25)},
        {"3e+2", Variant::dbl(300.0)},
        {"2147483648.0", Variant::dbl(2147483648.0)},
        {"empty", Variant()},
        {"null", Variant::null()},
        {"\"12\"", Variant::string("12")},
        {"'null'", Variant::string("null")},
        // Everything else is text, as typed.
        {"abc", Variant::string("abc")},
        {"", Variant::string("")},
        {"nan", Variant::string("nan")},
        {"inf", Variant::string("inf")},
        {"-Infinity", Variant::string("-Infinity")},
        {"0x10", Variant::string("0x10")},
        {" 1", Variant::string(" 1")},
        {"1 ", Variant::string("1 ")},
        {"+", Variant::string("+")},
        {"-", Variant::string("-")},
        {".", Variant::string(".")},
        {"-.", Variant::string("-.")},
        {"1e", Variant::string("1e")},
        {"1e+", Variant::string("1e+")},
        {"e5", Variant::string("e5")},
        {"1.2.3", Variant::string("1.2.3")},
        {"--1", Variant::string("--1")},
        {"+-1", Variant::string("+-1")},
        {"1,5", Variant::string("1,5")},
        {"\"", Variant::string("\"")},
    };
    for (const ValueCase& c : cases) {
        const Variant v = ddhost::parseValue(c.text);
        EXPECT_TRUE(v == c.expected) << '"' << c.text << "\" gave " << plat::varTypeName(v.type());
    }
}

TEST(ParseValue, NumbersBeyondALongOrADoubleAreUsageErrorsAtAnyLength) {
    const std::string digits(40000, '7');
    const std::vector<std::string> cases = {
        "2147483648", "-2147483649", "99999999999999999999", digits, "-" + digits, "1e400", "-1e400",
        digits + ".5", "1e" + digits,
    };
    for (const std::string& text : cases) {
        try {
            ddhost::parseValue(text);
            ADD_FAILURE() << ddhost::excerpt(text) << " was taken";
        } catch (const ddhost::UsageError& e) {
            EXPECT_NE(e.message.find("does not fit"), std::string::npos) << e.message;
            // The message quotes a long input in part and says its length.
            EXPECT_LT(e.message.size(), 120u) << e.message;
        }
    }
    const std::string longInput = ddhost::excerpt(digits);
    EXPECT_NE(longInput.find("40000 characters"), std::string::npos) << longInput;
}

TEST(ParseValue, LongInputsThatAreValuesAreRead) {
    const std::string digits(40000, '3');
    // A decimal of 40,000 fraction digits is the Double nearest to it.
    const Variant fraction = ddhost::parseValue("0." + digits);
    ASSERT_EQ(fraction.type(), VarType::Double);
    EXPECT_DOUBLE_EQ(fraction.asDouble(), 1.0 / 3.0);
    // Leading zeros do not make a number large.
    EXPECT_TRUE(ddhost::parseValue(std::string(40000, '0') + "42") == Variant::long_(42));
    // Long text that is no number is a String, unchanged.
    const std::string text = digits + "x";
    EXPECT_TRUE(ddhost::parseValue(text) == Variant::string(text));
}

TEST(ParseSet, SplitsAtTheFirstEqualsSign) {
    const auto [name, value] = ddhost::parseSet("PrintActivate=-1");
    EXPECT_EQ(name, "PrintActivate");
    EXPECT_TRUE(value == Variant::long_(-1));
    const auto [textName, text] = ddhost::parseSet("HARTTag=a=b");
    EXPECT_EQ(textName, "HARTTag");
    EXPECT_TRUE(text == Variant::string("a=b"));
    EXPECT_THROW(ddhost::parseSet("=1"), ddhost::UsageError);
    EXPECT_THROW(ddhost::parseSet("SWLock"), ddhost::UsageError);
}

// ================================================================ output of host texts

// Byte sequences that are no UTF-8: a stray continuation byte, a byte that never
// occurs, a sequence cut short, an overlong form, an encoded surrogate.
const std::vector<std::string> kInvalidUtf8 = {"\x80", "\xff", "\xc3", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80"};
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Whether `text` is well-formed UTF-8 (nlohmann's strict writer checks it).
bool isUtf8(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// Whether `text` is `head`, one or more U+FFFD (one per byte that is no UTF-8, or
// per sequence cut short), then `tail`.
bool isReplaced(const json& text, const std::string& head, const std::string& tail) {
    const std::string s = text.get<std::string>();
    if (s.size() < head.size() + tail.size() + kReplacement.size()) return false;
    if (s.compare(0, head.size(), head) != 0 || s.compare(s.size() - tail.size(), tail.size(), tail) != 0) return false;
    const std::string middle = s.substr(head.size(), s.size() - head.size() - tail.size());
    for (std::size_t i = 0; i < middle.size(); i += kReplacement.size())
        if (middle.compare(i, kReplacement.size(), kReplacement) != 0) return false;
    return middle.size() % kReplacement.size() == 0;
}

TEST(Output, AnItemTextThatIsNoUtf8IsReplacedAndTheOutputGoesOn) {
    for (const std::string& bad : kInvalidUtf8) {
        const json item = {{"name", "Pressure1UnitText"},
                           {"kind", "VARIABLE"},
                           {"label", "a" + bad + "b"},
                           {"unit", bad},
                           {"type", {{"code", 8}, {"name", "PACKED_ASCII"}, {"size", 8}}},
                           {"after", "the rest"}};
        std::string dumped;
        ASSERT_NO_THROW(dumped = ddhost::dump(item, 2));
        const json back = json::parse(dumped);
        EXPECT_TRUE(isReplaced(back["label"], "a", "b")) << back["label"];
        EXPECT_TRUE(isReplaced(back["unit"], "", "")) << back["unit"];
        EXPECT_EQ(back["after"], "the rest");

        std::ostringstream text;
        ASSERT_NO_THROW(ddhost::renderItem(text, item));
        const std::string out = text.str();
        EXPECT_TRUE(isUtf8(out));
        EXPECT_NE(out.find("label: \"a" + kReplacement), std::string::npos) << out;
        EXPECT_NE(out.find("after: \"the rest\""), std::string::npos) << out;
    }
}

TEST(Output, WellFormedTextIsWrittenUnchanged) {
    const std::string text = "|de|Füllstand m³ \xF0\x9F\x92\xA7";
    EXPECT_EQ(ddhost::dump(json(text)), json(text).dump());
    EXPECT_EQ(json::parse(ddhost::dump(json(text))).get<std::string>(), text);
}

// ================================================================ the program

struct Outcome {
    int exitCode = -1;  // -1 when a signal ended the program
    int signal = 0;
    std::string out;
    std::string err;
};

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs ddhost with `args`, its output and errors caught in files.
Outcome ddhostRun(const std::vector<std::string>& args) {
    const auto dir = std::filesystem::temp_directory_path() / ("qrv_ddhost_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string outPath = (dir / "out").string(), errPath = (dir / "err").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all = {QRV_DDHOST_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    Outcome o;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, QRV_DDHOST_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        o.err = "cannot start " + std::string(QRV_DDHOST_PATH);
        return o;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) o.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) o.signal = WTERMSIG(status);
    o.out = readFile(outPath);
    o.err = readFile(errPath);
    std::filesystem::remove_all(dir);
    return o;
}

class Program : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_STRNE(QRV_DDHOST_PATH, "") << "the build must define QRV_DDHOST_PATH"; }
};

TEST_F(Program, ALongNumberIsAUsageErrorInSetAndAnswer) {
    const std::string digits(40000, '9');
    const std::vector<std::vector<std::string>> commands = {
        {"describe", "SWLock", "--set", "SWLock=" + digits},
        {"describe", "SWLock", "--set=SWLock=-" + digits},
        {"run", "__QRV__init_unit_table", "--answer", digits},
        {"run", "__QRV__init_unit_table", "--answer=" + digits + ".0"},
    };
    for (const auto& args : commands) {
        const Outcome o = ddhostRun(args);
        EXPECT_EQ(o.signal, 0) << args[0] << " " << args[2].substr(0, 12) << ": ended by signal " << o.signal;
        EXPECT_EQ(o.exitCode, 2) << o.err.substr(0, 300);
        EXPECT_NE(o.err.find("does not fit"), std::string::npos) << o.err.substr(0, 300);
        EXPECT_NE(o.err.find("usage:"), std::string::npos) << o.err.substr(0, 300);
    }
}

TEST_F(Program, ALongValueThatIsANumberOrTextIsTaken) {
    for (const std::string& value : {"0." + std::string(40000, '5'), std::string(40000, '5') + "x"}) {
        const Outcome o = ddhostRun({"describe", "SWLock", "--json", "--set", "SWLock=" + value});
        EXPECT_EQ(o.signal, 0);
        ASSERT_EQ(o.exitCode, 0) << o.err.substr(0, 300);
        const json items = json::parse(o.out);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]["name"], "SWLock");
    }
}

// The number of registered items, as ddhost reports them.
std::size_t registeredItems() {
    const Outcome o = ddhostRun({"registry", "--json"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    const json registry = json::parse(o.out);
    std::size_t n = 0;
    for (const auto& [kind, count] : registry["counts"].items()) n += count.get<std::size_t>();
    return n;
}

TEST_F(Program, AValueThatIsNoUtf8LosesNoItemOfTheDump) {
    const std::size_t items = registeredItems();
    ASSERT_GT(items, 900u);
    for (const std::string& bad : {std::string("\xff"), std::string("mm\xc3")}) {
        const std::vector<std::string> sets = {"--set", "Pressure1Unit=0", "--set", "Pressure1UnitText=" + bad};

        std::vector<std::string> args = {"describe", "--json"};
        args.insert(args.end(), sets.begin(), sets.end());
        const Outcome j = ddhostRun(args);
        ASSERT_EQ(j.exitCode, 0) << j.err;
        const json all = json::parse(j.out);  // throws on bytes that are no UTF-8
        EXPECT_EQ(all.size(), items);
        // The customer unit text reaches the pressure values as their unit, replaced.
        std::size_t replacedUnits = 0;
        for (const auto& item : all)
            if (item.contains("unit") && item["unit"].get<std::string>().find(kReplacement) != std::string::npos)
                ++replacedUnits;
        EXPECT_GT(replacedUnits, 0u) << "no unit carries the replaced text";

        args = {"describe"};
        args.insert(args.end(), sets.begin(), sets.end());
        const Outcome t = ddhostRun(args);
        ASSERT_EQ(t.exitCode, 0) << t.err;
        EXPECT_TRUE(isUtf8(t.out));
        std::size_t headings = 0, units = 0;
        std::istringstream lines(t.out);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line[0] != ' ') ++headings;
            if (line.rfind("  unit: \"", 0) == 0 && line.find(kReplacement) != std::string::npos) ++units;
        }
        EXPECT_EQ(headings, items);
        EXPECT_EQ(units, replacedUnits);
    }
}

}  // namespace
