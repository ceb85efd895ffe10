// ddhost, the command-line host: the values its command line takes, its JSON and
// text output of host texts that hold any bytes, and the program itself run as a
// user runs it, with inputs of any length.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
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
#include <vector>

#include <nlohmann/json.hpp>

#include "checks.h"
#include "host/codes.h"
#include "message.h"
#include "options.h"
#include "plat/variant.h"
#include "rules/access_codes.h"
#include "text.h"
#include "values.h"

#ifndef QRV_DDHOST_PATH
// An empty path makes the Program fixture's SetUp fail every test that starts the program, instead
// of letting posix_spawn try to start a program with no name.
#define QRV_DDHOST_PATH ""  // the build defines the program's full path
#endif
#ifndef QRV_PROJECT_VERSION
// The version tests compare ddhost's own version with this text, and check that the module's file
// version begins with it followed by a dot.
#define QRV_PROJECT_VERSION ""  // the build defines the project's version
#endif

// ddhostRun passes this environment unchanged to the spawned ddhost, so any access-code override
// in force in the test process at that moment reaches the program too.
extern char** environ;

namespace {

using json = nlohmann::ordered_json;
using plat::Variant;
using plat::VarType;

// ================================================================ command-line values

struct ValueCase {
    // The command-line text as typed; it may be empty and may hold signs, spaces, quotes or
    // letters.
    const char* text;
    // The Variant that parseValue must give for the text; a mismatch reports the type parseValue
    // gave, so a wrong type is as visible as a wrong value.
    Variant expected;
};

// Integers that fit 32 bits become Long, decimal or exponent forms become Double, the words empty
// and null become Empty and Null, and quoted text becomes String. Any text with no such form stays
// a String exactly as typed, spaces and signs included.
TEST(ParseValue, EachFormGivesItsAutomationType) {
    // The smallest Long is written -2147483647 - 1 because the literal 2147483648 is no int, and
    // negating it would not give the Long value. "007" reads as decimal 7, and 0x reads as
    // hexadecimal only when at least one hex digit follows.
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
        {"0x10", Variant::long_(16)},
        {"-0X1f", Variant::long_(-31)},
        {"+0x7FFFFFFF", Variant::long_(2147483647)},
        {"0x", Variant::string("0x")},
        {"0x1g", Variant::string("0x1g")},
        {"0x-1", Variant::string("0x-1")},
        {"0x1.5", Variant::string("0x1.5")},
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
    // Every case is checked and failures do not stop the loop, so a single run of the test reports
    // each text that went wrong.
    for (const ValueCase& c : cases) {
        // The second argument only labels error messages. None of these texts may throw, and a
        // throw would end the test.
        const Variant v = ddhost::parseValue(c.text, "--set x");
        EXPECT_TRUE(v == c.expected) << '"' << c.text << "\" gave " << plat::varTypeName(v.type());
    }
}

// Each text has a number's form but a value that overflows the 32-bit Long or the double.
// parseValue must throw UsageError for it, and must neither fall back to a String nor clamp the
// value, whatever the length of the text.
TEST(ParseValue, NumbersBeyondALongOrADoubleAreUsageErrorsAtAnyLength) {
    // 40000 digits overflow every integer and double type, so the long forms check that overflow
    // is found without the reader running out of room.
    const std::string digits(40000, '7');
    // 0x80000000 is one past the largest positive Long, "1e" followed by 40000 digits is an
    // exponent beyond any double, and a fraction after 40000 digits still leaves the integer part
    // too large.
    const std::vector<std::string> cases = {
        "2147483648", "-2147483649", "99999999999999999999", digits, "-" + digits, "1e400", "-1e400",
        digits + ".5", "1e" + digits, "0x80000000", "-0x80000001", "0x" + std::string(40000, 'f'),
    };
    for (const std::string& text : cases) {
        try {
            ddhost::parseValue(text, "--device Pressure1Damping");
            // Reached only when parseValue returned a value; excerpt keeps this failure message
            // short even for the 40000-character inputs.
            ADD_FAILURE() << ddhost::excerpt(text) << " was taken";
        } catch (const ddhost::UsageError& e) {
            // The message names the option the value belongs to.
            EXPECT_EQ(e.message.rfind("--device Pressure1Damping: the ", 0), 0u) << e.message;
            EXPECT_NE(e.message.find("does not fit"), std::string::npos) << e.message;
            // The message quotes a long input in part and says its length.
            EXPECT_LT(e.message.size(), 140u) << e.message;
        }
    }
    // excerpt cuts a long text and appends its full length in characters; the Excerpt tests below
    // give its exact form.
    const std::string longInput = ddhost::excerpt(digits);
    EXPECT_NE(longInput.find("40000 characters"), std::string::npos) << longInput;
}

// A long input is refused only when its value overflows. A long fraction, leading zeros, or long
// text that is no number are all still taken.
TEST(ParseValue, LongInputsThatAreValuesAreRead) {
    const std::string digits(40000, '3');
    // A decimal of 40,000 fraction digits is the Double nearest to it.
    const Variant fraction = ddhost::parseValue("0." + digits, "--set x");
    ASSERT_EQ(fraction.type(), VarType::Double);
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so any correctly
    // rounded reading of the long fraction passes.
    EXPECT_DOUBLE_EQ(fraction.asDouble(), 1.0 / 3.0);
    // Leading zeros do not make a number large.
    EXPECT_TRUE(ddhost::parseValue(std::string(40000, '0') + "42", "--set x") == Variant::long_(42));
    // Long text that is no number is a String, unchanged.
    const std::string text = digits + "x";
    // The trailing x makes the whole text no number, so the 40000 digits are kept as a String and
    // cannot overflow.
    EXPECT_TRUE(ddhost::parseValue(text, "--set x") == Variant::string(text));
}

// parseSet splits the text into a name and a value, and the value part is read the way parseValue
// reads it: "-1" becomes Long -1, while "a=b" stays text.
TEST(ParseSet, SplitsAtTheFirstEqualsSign) {
    const auto [name, value] = ddhost::parseSet("PrintActivate=-1", "--set");
    EXPECT_EQ(name, "PrintActivate");
    EXPECT_TRUE(value == Variant::long_(-1));
    // The split happens only at the first '=', so a value may hold '=' itself.
    const auto [textName, text] = ddhost::parseSet("HARTTag=a=b", "--set");
    EXPECT_EQ(textName, "HARTTag");
    EXPECT_TRUE(text == Variant::string("a=b"));
    // Each message names the option it is about.
    for (const char* option : {"--set", "--device"})
        for (const char* bad : {"=1", "SWLock", "SWLock_BACKUP:7"}) {
            try {
                ddhost::parseSet(bad, option);
                ADD_FAILURE() << bad << " was taken";
            } catch (const ddhost::UsageError& e) {
                // An empty name, no '=' at all, and another separator each give the same message.
                // It quotes the bad text and names whichever option was passed in.
                EXPECT_EQ(e.message, std::string(option) + " takes NAME=VALUE, not \"" + bad + "\"");
            }
        }
}

// Every option and value reads an integer the same way: decimal or 0x
// hexadecimal, with a sign where the range allows one.
TEST(ReadInteger, OneReaderForEveryOptionAndValue) {
    // A case with no value is text that readInteger refuses. The loop then checks that parseValue
    // and parseReplyAnswer refuse the same text as an integer, so one reader decides integers
    // everywhere.
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;  // nothing: no integer
    };
    // The cases cover a sign before 0x, leading zeros read as decimal (032 is 32), and the two
    // int64 limits that readInteger still returns.
    const Case cases[] = {
        {"32", 32},       {"0x20", 32},   {"0X20", 32},    {"+0x20", 32}, {"032", 32},  {"-0x20", -32},
        {"0", 0},         {"0x0", 0},     {"0x", {}},      {"x20", {}},   {"0x2g", {}}, {"2 ", {}},
        {"", {}},         {"-", {}},      {"0x+1", {}},    {"1.0", {}},   {"1e2", {}},
        {"-9223372036854775808", INT64_MIN}, {"0x7fffffffffffffff", INT64_MAX},
    };
    for (const Case& c : cases) {
        // IntegerText keeps two things apart: value, the number if it fits an int64, and
        // isInteger, whether the text has an integer's form at all.
        const ddhost::IntegerText read = ddhost::readInteger(c.text);
        EXPECT_EQ(read.value, c.value) << '"' << c.text << '"';
        if (!c.value) {
            // Text that is no integer may still be a Double or a String for --set, but it is never
            // a Long.
            EXPECT_NE(ddhost::parseValue(c.text, "--set x").type(), VarType::Long) << '"' << c.text << '"';
            // A reply's fields take only integers, so every refused form is a usage error there.
            EXPECT_THROW(ddhost::parseReplyAnswer(c.text), ddhost::UsageError) << '"' << c.text << '"';
            continue;
        }
        // Values beyond 32 bits are integers to readInteger but overflow the Long that a --set
        // makes, so parseValue must throw for them.
        if (*c.value < INT32_MIN || *c.value > INT32_MAX) {
            EXPECT_THROW(ddhost::parseValue(c.text, "--set x"), ddhost::UsageError) << c.text;
        } else {
            const Variant v = ddhost::parseValue(c.text, "--set x");
            // Otherwise the --set value is that integer as a Long; for example "0x20" gives Long
            // 32.
            EXPECT_TRUE(v == Variant::long_(static_cast<std::int32_t>(*c.value)))
                << '"' << c.text << "\" as --set gave " << plat::varTypeName(v.type());
        }
        // A response code is one byte, so only values from 0 to 255 are also tried as --reply
        // answers.
        if (*c.value >= 0 && *c.value <= 255) {
            EXPECT_EQ(ddhost::parseReplyAnswer(c.text).responseCode, *c.value) << c.text;
        }
    }
    // Beyond 64 bits: an integer's form, no value.
    const ddhost::IntegerText huge = ddhost::readInteger("0x10000000000000000");
    EXPECT_TRUE(huge.isInteger);
    EXPECT_FALSE(huge.value);
}

// ================================================================ values against variable types

TEST(Misfit, EachTypeKindTakesItsForms) {
    using namespace host::TypeCode;
    // One String, one Long and one Double, reused across the cases.
    const Variant text = Variant::string("abc"), whole = Variant::long_(3), decimal = Variant::dbl(2.5);
    struct Case {
        // A type code from host::TypeCode. 99 stands for a code the table has no name for.
        std::int32_t code;
        Variant value;
        // Passed as misfit's last argument. The two INDEX cases show that an Empty value needs an
        // integer when this is false, and fits when it is true.
        bool emptyFits;
        const char* need;  // nullptr: fits
    };
    // Unsigned types refuse negative Longs and Integers. Enumerated, bit-enumerated and index
    // types want an integer by form, so Double 2.0 fails. Float takes any number but not a quoted
    // one. Text, date and unknown types take anything.
    const Case cases[] = {
        {INTEGER, whole, false, nullptr},
        {INTEGER, Variant::integer(3), false, nullptr},
        {UNSIGNED_INTEGER, Variant::long_(80573), false, nullptr},
        {UNSIGNED_INTEGER, Variant::long_(0), false, nullptr},
        {UNSIGNED_INTEGER, Variant::long_(-1), false, "an integer of 0 or more is needed"},
        {UNSIGNED_INTEGER, Variant::integer(-32768), false, "an integer of 0 or more is needed"},
        {INTEGER, Variant::long_(-1), false, nullptr},
        {ENUMERATED, text, false, "an integer is needed"},
        {ENUMERATED, decimal, false, "an integer is needed"},
        {ENUMERATED, Variant::dbl(2.0), false, "an integer is needed"},  // by form: a decimal
        {BIT_ENUMERATED, Variant::null(), false, "an integer is needed"},
        {INDEX, Variant(), false, "an integer is needed"},
        {INDEX, Variant(), true, nullptr},  // --set empty: the value is unset
        {FLOAT, decimal, false, nullptr},
        {FLOAT, whole, false, nullptr},
        {FLOAT, Variant::single(0.5f), false, nullptr},
        {FLOAT, text, false, "a number is needed"},
        {FLOAT, Variant(), false, "a number is needed"},
        {FLOAT, Variant::string("1.5"), false, "a number is needed"},  // a quoted number is text
        {ASCII, whole, false, nullptr},
        {PACKED_ASCII, text, false, nullptr},
        {DATE, text, false, nullptr},
        {99, text, false, nullptr},
    };
    for (const Case& c : cases) {
        // std::nullopt is the second argument, and every expected message here names only the kind
        // of value needed, never a range.
        const auto need = ddhost::misfit(c.code, std::nullopt, c.value, c.emptyFits);
        // A label for failure messages: the variable type's name, an arrow, and the name of the
        // value's type.
        const std::string what = ddhost::typeName(c.code) + " <- " + plat::varTypeName(c.value.type());
        if (c.need) {
            ASSERT_TRUE(need.has_value()) << what;
            EXPECT_EQ(*need, c.need) << what;
        } else {
            // value_or("") prints the message misfit gave, if it gave one where none was expected.
            EXPECT_FALSE(need.has_value()) << what << ": " << need.value_or("");
        }
    }
    EXPECT_EQ(ddhost::typeName(ENUMERATED), "Enumerated");
    // A known code has a name, and an unknown code is named by its number.
    EXPECT_EQ(ddhost::typeName(99), "type code 99");
}

TEST(ReplyAnswer, CodesStatusBytesAndNoDevice) {
    // The answer's three integer fields and the no-device flag as parseReplyAnswer returns them.
    struct Case {
        const char* text;
        std::int32_t code, device, comm;
        bool noDevice;
    };
    // Statuses left out are 0, fields may be hexadecimal, and no-device sets only the flag,
    // leaving all three numbers at 0.
    const Case cases[] = {
        {"0", 0, 0, 0, false},        {"5", 5, 0, 0, false},         {"5,64", 5, 64, 0, false},
        {"0,0,2", 0, 0, 2, false},    {"0x20,0x80,0x7F", 32, 128, 127, false},
        {"255,255,255", 255, 255, 255, false}, {"no-device", 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        const refhost::ScriptedReply r = ddhost::parseReplyAnswer(c.text);
        EXPECT_EQ(r.responseCode, c.code) << c.text;
        EXPECT_EQ(r.deviceStatus, c.device) << c.text;
        EXPECT_EQ(r.commStatus, c.comm) << c.text;
        EXPECT_EQ(r.noDevice, c.noDevice) << c.text;
    }
    // Refused: empty fields, a fourth field, any field above 255, a communication status that sets
    // bit 7 with no lower bit, misspellings of no-device, decimals and plain text.
    for (const char* bad :
         {"", "256", "-1", "1,", ",1", "1,2,3,4", "1,2,256", "0,0,128", "0,0,0x80", "no_device", "nodevice", "1.5", "x"})
        EXPECT_THROW(ddhost::parseReplyAnswer(bad), ddhost::UsageError) << '"' << bad << '"';
}

// ================================================================ output of host texts

// Byte sequences that are no UTF-8: a stray continuation byte, a byte that never
// occurs, a sequence cut short, an overlong form, an encoded surrogate.
const std::vector<std::string> kInvalidUtf8 = {"\x80", "\xff", "\xc3", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80"};
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Whether `text` is well-formed UTF-8 (nlohmann's strict writer checks it).
bool isUtf8(const std::string& text) {
    // Any type_error from dump counts as text that is no UTF-8. The dumped text itself is thrown
    // away.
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
    // get throws for a value that is no JSON string, so callers pass string fields only.
    const std::string s = text.get<std::string>();
    // At least one replacement must stand between head and tail. If the bad bytes vanished instead
    // of being replaced, the middle would be empty and the check fails.
    if (s.size() < head.size() + tail.size() + kReplacement.size()) return false;
    // Taking the tail at s.size() - tail.size() cannot underflow, because the size check above
    // made s at least as long as head and tail together.
    if (s.compare(0, head.size(), head) != 0 || s.compare(s.size() - tail.size(), tail.size(), tail) != 0) return false;
    const std::string middle = s.substr(head.size(), s.size() - head.size() - tail.size());
    // The middle is walked three bytes at a time, the length of U+FFFD in UTF-8. Any other byte,
    // or a shorter remainder, fails the comparison.
    for (std::size_t i = 0; i < middle.size(); i += kReplacement.size())
        if (middle.compare(i, kReplacement.size(), kReplacement) != 0) return false;
    return middle.size() % kReplacement.size() == 0;
}

// Each bad sequence goes inside a label and alone as a unit. Both the JSON dump and the text
// rendering must show it as U+FFFD and still write the fields after it.
TEST(Output, AnItemTextThatIsNoUtf8IsReplacedAndTheOutputGoesOn) {
    for (const std::string& bad : kInvalidUtf8) {
        const json item = {{"name", "Pressure1UnitText"},
                           {"kind", "VARIABLE"},
                           {"label", "a" + bad + "b"},
                           {"unit", bad},
                           {"type", {{"code", 8}, {"name", "PACKED_ASCII"}, {"size", 8}}},
                           {"after", "the rest"}};
        std::string dumped;
        // ddhost::dump must not throw where plain json::dump does; isUtf8 relies on plain dump
        // throwing for these same bytes.
        ASSERT_NO_THROW(dumped = ddhost::dump(item, 2));
        // Parsing the output back shows it is valid JSON, which nlohmann's parser accepts only
        // with valid UTF-8 strings.
        const json back = json::parse(dumped);
        EXPECT_TRUE(isReplaced(back["label"], "a", "b")) << back["label"];
        // A unit made only of bad bytes becomes only replacements, with an empty head and tail.
        EXPECT_TRUE(isReplaced(back["unit"], "", "")) << back["unit"];
        EXPECT_EQ(back["after"], "the rest");

        std::ostringstream text;
        // renderItem writes the same item as indented text.
        ASSERT_NO_THROW(ddhost::renderItem(text, item));
        const std::string out = text.str();
        EXPECT_TRUE(isUtf8(out));
        // Text output quotes strings. The check stops after the first replacement because the
        // number of replacements is not fixed.
        EXPECT_NE(out.find("label: \"a" + kReplacement), std::string::npos) << out;
        EXPECT_NE(out.find("after: \"the rest\""), std::string::npos) << out;
    }
}

// At indent level 1 each level adds two spaces. Empty arrays and objects print "(none)", and a
// nested object gets a heading line with its fields one level deeper.
TEST(Output, AnEmptyListOrTableReadsNone) {
    const json run = {{"aborted", false}, {"abort_runs", json::array()}, {"values", json::object()},
                      {"messages", json::array()}, {"nested", {{"inner", json::object()}}}};
    std::ostringstream text;
    ddhost::renderText(text, run, 1);
    EXPECT_EQ(text.str(),
              "  aborted: false\n"
              "  abort_runs: (none)\n"
              "  values: (none)\n"
              "  messages: (none)\n"
              "  nested:\n"
              "    inner: (none)\n");
}

// Valid multi-byte text, including a four-byte character, must come out byte for byte as plain
// json::dump writes it, so replacement never touches good text.
TEST(Output, WellFormedTextIsWrittenUnchanged) {
    const std::string text = "|de|Füllstand m³ \xF0\x9F\x92\xA7";
    EXPECT_EQ(ddhost::dump(json(text)), json(text).dump());
    EXPECT_EQ(json::parse(ddhost::dump(json(text))).get<std::string>(), text);
}

// ================================================================ what messages repeat

TEST(Excerpt, OneLineBoundedAndNoByteThatIsNoUtf8) {
    // typed is the input; shown is what excerpt must return.
    struct Case {
        std::string typed, shown;
    };
    // A cut excerpt keeps at most 40 shown characters before "... (N characters)".
    const std::string forty(40, 'x');
    const std::vector<Case> cases = {
        {"plain NAME_1", "plain NAME_1"},
        {"a\nb", "a\\nb"},
        {"a\r\tb", "a\\r\\tb"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"\xc2\x9b" "2J", "\\u009b2J"},  // a C1 control character, as UTF-8
        {"F\xc3\xbcllstand m\xc2\xb3", "F\xc3\xbcllstand m\xc2\xb3"},
        {"a\xff" "b", "a" + kReplacement + "b"},
        {"\xc3", kReplacement},
        {"\xed\xa0\x80", kReplacement + kReplacement + kReplacement},
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(61, 'x'), forty + "... (61 characters)"},
        {std::string(100000, 'x'), forty + "... (100000 characters)"},
        // The cut counts and keeps whole characters and escapes.
        {std::string(39, 'n') + "\xc3\xbc" + std::string(30, 'y'), std::string(39, 'n') + "\xc3\xbc... (70 characters)"},
        {std::string(39, 'n') + "\n" + std::string(30, 'y'), std::string(39, 'n') + "... (70 characters)"},
        {std::string(100, '\n'), "\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n... (100 characters)"},
    };
    for (const Case& c : cases) {
        const std::string shown = ddhost::excerpt(c.typed);
        // The failure message shows at most 80 bytes of the input, passed through oneLine, so a
        // failure report stays on one line too.
        EXPECT_EQ(shown, c.shown) << ddhost::oneLine(c.typed.substr(0, 80));
        // Cut or not, every result has no newline and is valid UTF-8.
        EXPECT_EQ(shown.find('\n'), std::string::npos);
        EXPECT_TRUE(isUtf8(shown)) << shown;
    }
}

// Puts `codes` in force as the access-code override while it lives (nothing: the
// built-in codes), and then what was in force before.
class CodesInForce {
public:
    // getenv's result is copied into before_ right away, because the setenv in put may invalidate
    // the pointer that getenv returned.
    explicit CodesInForce(const char* codes) {
        if (const char* before = std::getenv(rules::kAccessCodesVariable)) before_ = before;
        put(codes);
    }
    // Restores the earlier value, or removes the variable if there was none. Nested objects undo
    // correctly only when destroyed in reverse order, which block scope gives.
    ~CodesInForce() { put(before_ ? before_->c_str() : nullptr); }
    // No copies, so two objects never restore the same saved value.
    CodesInForce(const CodesInForce&) = delete;
    CodesInForce& operator=(const CodesInForce&) = delete;

private:
    // nullptr unsets the variable, which puts the built-in codes in force. The overwrite flag 1
    // replaces any value already set.
    static void put(const char* codes) {
        if (codes)
            ::setenv(rules::kAccessCodesVariable, codes, 1);
        else
            ::unsetenv(rules::kAccessCodesVariable);
    }
    // Empty when the variable was unset at construction.
    std::optional<std::string> before_;
};

// excerpt must mask any access code in force that shows in the part it keeps: one formed only
// where the cut falls, one read as a decimal, exponent or 0x number, and one formed by an escape
// followed by typed digits.
TEST(Excerpt, NoCutShowsACodeInForce) {
    // The mask counts toward the 40 shown characters as its 13 characters.
    const std::string mask = "<access code>";
    // n(c, k) is k copies of c; the padding places a number right at the 40-character cut.
    auto n = [](char c, std::size_t count) { return std::string(count, c); };
    struct Case {
        std::string typed, shown;
    };
    {
        // The built-in codes: 100, 80573, 56094, 9307.
        const CodesInForce builtIn(nullptr);
        // Each cut falls inside or just after a number. The expected text shows whether the part
        // kept is masked, or whether the cut moves back to the start of the digit run. In the last
        // case "SWLock=", the 13-character mask, a space and 19 s's make 7 + 13 + 1 + 19 = 40.
        const std::vector<Case> cases = {
            // A cut inside a run of digits goes back to the run's start: 80573 of 805731.
            {n('a', 35) + "805731" + n('b', 30), n('a', 35) + "... (71 characters)"},
            // 930.7e1 of 930.7e10 is 9307.
            {n('w', 33) + "930.7e10" + n('z', 29), n('w', 33) + "930.7e... (70 characters)"},
            // 0x13ABD of 0x13ABD0 is 80573: the part shown is masked again.
            {n('x', 33) + "0x13ABD0" + n('y', 30), n('x', 33) + mask + "... (71 characters)"},
            // A repeated hexadecimal text: the cut leaves 0x13ABD of the fifth 0x13ABD0.
            {[] {
                 // Thirteen copies of the eight-character text give the 104 characters the
                 // expected text states.
                 std::string t;
                 for (int i = 0; i < 13; ++i) t += "0x13ABD0";
                 return t;
             }(),
             "0x13ABD00x13ABD00x13ABD00x13ABD0" + mask + "... (104 characters)"},
            // A number that begins with its point (.1e3 is 100).
            {n('v', 20) + ".1e3" + n('u', 50), n('v', 20) + mask + n('u', 7) + "... (74 characters)"},
            // A run that ends at the cut, and runs of no code, stay.
            {n('q', 35) + "80574" + n('r', 30), n('q', 35) + "80574... (70 characters)"},
            {n('p', 31) + "7 0x13ABE0" + n('o', 30), n('p', 31) + "7 0x13ABE... (71 characters)"},
            // A run longer than the part shown leaves nothing of it.
            {n('7', 100), "... (100 characters)"},
            // A code whole in the part shown.
            {"SWLock=80573 " + n('s', 60), "SWLock=" + mask + " " + n('s', 19) + "... (73 characters)"},
        };
        // A failing case prints the typed text in full.
        for (const Case& c : cases) EXPECT_EQ(ddhost::excerpt(c.typed), c.shown) << c.typed;
    }
    {
        // The escapes a message adds are read as they are shown: with 85 a code,
        // U+0085 shows as \u and the mask; with other codes as \u0085.
        const CodesInForce override("85,48213,615027,29471");
        EXPECT_EQ(ddhost::excerpt("\xc2\x85" + n('t', 60)), "\\u" + mask + n('t', 25) + "... (61 characters)");
        // The code is masked both in the escape and as typed digits.
        EXPECT_EQ(ddhost::excerpt("\xc2\x85 85"), "\\u" + mask + " " + mask);
        // 86 is no code in force here, so the escape and the digits show unchanged.
        EXPECT_EQ(ddhost::excerpt("\xc2\x86 86"), "\\u0086 86");
    }
    {
        // An escape that runs into the digits typed after it: \x05 and 6094 must not
        // show 56094; \x02 and 222 not 2222.
        const CodesInForce builtIn(nullptr);
        // The byte 0x05 escapes as \x05, and its last digit joined with the typed digits forms a
        // built-in code, so everything after \x is masked.
        EXPECT_EQ(ddhost::excerpt("\x05" "6094"), "\\x" + mask);
        EXPECT_EQ(ddhost::excerpt("\x05" "6094" + n('t', 60)), "\\x" + mask + n('t', 25) + "... (65 characters)");
        // With the last digit changed, no code forms and the escape stays as typed.
        EXPECT_EQ(ddhost::excerpt("\x05" "6095"), "\\x056095");
        // A space between the escape and the digits breaks the run, so nothing is masked.
        EXPECT_EQ(ddhost::excerpt("\x05 6094"), "\\x05 6094");
        // This override nests inside builtIn in the same block and is destroyed first, so
        // builtIn's destructor restores what was in force before the block.
        const CodesInForce override("1111,2222,3333,4444");
        EXPECT_EQ(ddhost::excerpt("\x02" "222"), "\\x" + mask);
        // echo, which shows paths, masks in the same way inside a longer text.
        EXPECT_EQ(ddhost::echo("/opt/\x02" "222/m.so"), "/opt/\\x" + mask + "/m.so");
    }
}

// ================================================================ the program

struct Outcome {
    int exitCode = -1;  // -1 when a signal ended the program
    // The number of the signal that ended the program, or 0 when it exited.
    int signal = 0;
    // Standard output, read only when it went to a file.
    std::string out;
    // Standard error, always caught in a file; if the spawn failed it holds the test's own message
    // instead.
    std::string err;
};

// Reads in binary so that bytes which are no UTF-8 reach the checks unchanged. A file that cannot
// be opened gives an empty string.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where the program's standard output goes.
enum class Stdout {
    File,        // a file the test reads
    DevFull,     // /dev/full: every write fails with ENOSPC
    ClosedPipe,  // a pipe whose reader is gone, with SIGPIPE ignored: writes fail with EPIPE
};

// Runs ddhost with `args`, its output (unless `to` says otherwise) and errors caught
// in files.
Outcome ddhostRun(const std::vector<std::string>& args, Stdout to = Stdout::File) {
    // One folder per test process, named by its pid, so test processes running side by side never
    // share out and err files. Each run reuses the folder and then removes it.
    const auto dir = std::filesystem::temp_directory_path() / ("qrv_ddhost_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string outPath = (dir / "out").string(), errPath = (dir / "err").string();

    // File actions set up the child's descriptors 1 and 2 before the program starts.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    // O_TRUNC empties any output left from an earlier run in the same folder.
    if (to == Stdout::File)
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Every write to /dev/full fails with ENOSPC, which the failed-write test expects ddhost to
    // report.
    if (to == Stdout::DevFull) posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    // The read end is closed before the spawn, so the child's writes to standard output find no
    // reader.
    if (to == Stdout::ClosedPipe) {
        if (::pipe(pipeEnds) != 0) return Outcome{-1, 0, "", "cannot make a pipe"};
        ::close(pipeEnds[0]);
        // The write end becomes the child's descriptor 1, then its original descriptor is closed
        // in the child, so only descriptor 1 holds the pipe.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    }
    // Standard error goes to a file whatever `to` says.
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // argv[0] is the program's full path, followed by the test's arguments.
    std::vector<std::string> all = {QRV_DDHOST_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // posix_spawn takes an array of char pointers, so pointers into the strings of `all` are used;
    // `all` must outlive the spawn.
    for (std::string& a : all) argv.push_back(a.data());
    // The argument array must end with a null pointer.
    argv.push_back(nullptr);

    Outcome o;
    pid_t pid = 0;
    // An ignored signal stays ignored in the program started.
    auto* const sigpipe = std::signal(SIGPIPE, to == Stdout::ClosedPipe ? SIG_IGN : SIG_DFL);
    // SIGPIPE is set only around the spawn and restored right after, so the test process itself
    // keeps its earlier handling.
    const int spawned = posix_spawn(&pid, QRV_DDHOST_PATH, &actions, nullptr, argv.data(), environ);
    std::signal(SIGPIPE, sigpipe);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end is closed, so the child is the only writer left on the
    // pipe.
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    // When the spawn fails, exitCode stays -1 and signal 0, and err names the path, so the checks
    // that follow report why.
    if (spawned != 0) {
        o.err = "cannot start " + std::string(QRV_DDHOST_PATH);
        return o;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WEXITSTATUS is read only after a normal exit; otherwise exitCode keeps -1.
    if (WIFEXITED(status)) o.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) o.signal = WTERMSIG(status);
    // With /dev/full or the closed pipe there is nothing to read, so out stays empty.
    if (to == Stdout::File) o.out = readFile(outPath);
    o.err = readFile(errPath);
    std::filesystem::remove_all(dir);
    return o;
}

class Program : public ::testing::Test {
protected:
    // Every Program test starts the built program, so an empty path fails each one here with this
    // reason.
    void SetUp() override { ASSERT_STRNE(QRV_DDHOST_PATH, "") << "the build must define QRV_DDHOST_PATH"; }
};

// Each command passes a 40000-digit number through --set or --answer, in both the separate and the
// '=' forms. ddhost must end with status 2 and a usage message, not a crash.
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
        // args[2] is the option, or the first 12 characters of it, which is enough to tell the
        // cases apart without printing 40000 digits.
        EXPECT_EQ(o.signal, 0) << args[0] << " " << args[2].substr(0, 12) << ": ended by signal " << o.signal;
        // 2 is the usage-error status that the help lists.
        EXPECT_EQ(o.exitCode, 2) << o.err.substr(0, 300);
        EXPECT_NE(o.err.find("does not fit"), std::string::npos) << o.err.substr(0, 300);
        // The pointer line names the help of the command that was run, args[0].
        EXPECT_NE(o.err.find("\nTry 'ddhost help " + args[0] + "'.\n"), std::string::npos) << o.err.substr(0, 300);
    }
}

// A 40000-digit fraction is a Double, and 40000 digits followed by a letter are a String. describe
// takes either --set and returns SWLock's item.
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
    // The registry's JSON counts items by kind. Their sum is the number of items that describe
    // lists when it is given no names.
    const Outcome o = ddhostRun({"registry", "--json"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    const json registry = json::parse(o.out);
    std::size_t n = 0;
    // Each entry of counts is a kind name and its count.
    for (const auto& [kind, count] : registry["counts"].items()) n += count.get<std::size_t>();
    return n;
}

// Bad bytes in a unit text must neither drop any item from describe's output nor break its JSON.
// In both outputs they must appear as U+FFFD.
TEST_F(Program, AValueThatIsNoUtf8LosesNoItemOfTheDump) {
    const std::size_t items = registeredItems();
    // A floor of 900 shows that the module was loaded, rather than a registry that reports
    // nothing.
    ASSERT_GT(items, 900u);
    for (const std::string& bad : {std::string("\xff"), std::string("mm\xc3")}) {
        // Pressure1Unit 0 makes the pressure values take Pressure1UnitText as their unit.
        const std::vector<std::string> sets = {"--set", "Pressure1Unit=0", "--set", "Pressure1UnitText=" + bad};

        std::vector<std::string> args = {"describe", "--json"};
        args.insert(args.end(), sets.begin(), sets.end());
        const Outcome j = ddhostRun(args);
        ASSERT_EQ(j.exitCode, 0) << j.err;
        const json all = json::parse(j.out);  // throws on bytes that are no UTF-8
        EXPECT_EQ(all.size(), items);
        // The customer unit text reaches the pressure values as their unit, replaced.
        std::size_t replacedUnits = 0;
        // Counts the items whose unit carries a replacement character.
        for (const auto& item : all)
            if (item.contains("unit") && item["unit"].get<std::string>().find(kReplacement) != std::string::npos)
                ++replacedUnits;
        EXPECT_GT(replacedUnits, 0u) << "no unit carries the replaced text";

        // The same --set options without --json give the text output.
        args = {"describe"};
        args.insert(args.end(), sets.begin(), sets.end());
        const Outcome t = ddhostRun(args);
        ASSERT_EQ(t.exitCode, 0) << t.err;
        EXPECT_TRUE(isUtf8(t.out));
        std::size_t headings = 0, units = 0;
        std::istringstream lines(t.out);
        for (std::string line; std::getline(lines, line);) {
            // Item headings start in column 0 and their fields are indented, so unindented lines
            // count the items.
            if (!line.empty() && line[0] != ' ') ++headings;
            if (line.rfind("  unit: \"", 0) == 0 && line.find(kReplacement) != std::string::npos) ++units;
        }
        EXPECT_EQ(headings, items);
        // The text shows the replaced unit on as many items as the JSON does.
        EXPECT_EQ(units, replacedUnits);
    }
}

// ================================================================ the command line as users meet it

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each newline, so text that ends in a newline gives no empty last line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// `args` joined for messages.
std::string shown(const std::vector<std::string>& args) {
    std::string out;
    // Each argument is cut to 60 characters, so the 40000-character arguments do not flood failure
    // messages.
    for (const auto& a : args) out += (out.empty() ? "" : " ") + a.substr(0, 60);
    return out;
}

// The JSON record of `ddhost run ... --json`, which must succeed.
json runJson(std::vector<std::string> args, Outcome* outcome = nullptr) {
    // run goes first and --json last, so callers give only the method and its options.
    args.insert(args.begin(), "run");
    args.push_back("--json");
    const Outcome o = ddhostRun(args);
    // A caller that passes an Outcome also gets standard error to check.
    if (outcome) *outcome = o;
    EXPECT_EQ(o.exitCode, 0) << shown(args) << "\n" << o.err;
    // On failure an empty object is returned instead of parsing output that may be no JSON; the
    // EXPECT above has already failed the test.
    if (o.exitCode != 0) return json::object();
    return json::parse(o.out);
}

// Each usage error must give status 2, nothing on standard output, and exactly two lines on
// standard error. The first is the message after "ddhost: "; the second points at the help of the
// command named, or at --help when no command is known.
TEST_F(Program, UsageErrorsAreOneLineAndAPointerToTheHelp) {
    struct Case {
        // The arguments after the program's path.
        std::vector<std::string> args;
        std::string message;  // the first line, after "ddhost: "
        std::string pointer;  // the help the second line points at
    };
    // The cases go from unknown commands and options, through option values, item names and
    // --reply forms, to answers that do not fit what they answer. The later groups check that
    // echoed input is escaped, cut and masked the way excerpt does it.
    const std::vector<Case> cases = {
        {{}, "no command given", "--help"},
        {{"bogus"}, "unknown command bogus", "--help"},
        {{"help", "bogus"}, "no command bogus to help with", "--help"},
        {{"run"}, "run needs a method name", "help run"},
        {{"run", "loop_test", "--bogus"}, "unknown option --bogus", "help run"},
        {{"describe", "--answer", "1"}, "describe takes no --answer option", "help describe"},
        {{"info", "--trace"}, "info takes no --trace option", "help info"},
        {{"registry", "SWLock"}, "registry takes no item names", "help registry"},
        // --version, as the commands without names, takes nothing beside --json and
        // --module.
        {{"--version", "extra"}, "--version takes no command or names", "--help"},
        {{"--version", "overview"}, "--version takes no command or names", "--help"},
        {{"describe", "tag", "--version"}, "--version takes no command or names", "--help"},
        {{"--version", "--json", "--", "x"}, "--version takes no command or names", "--help"},
        {{"--version", "--trace"}, "--version takes no --trace option", "--help"},
        {{"--version", "--set", "SWLock=1"}, "--version takes no --set option", "--help"},
        {{"run", "loop_test", "--json=yes"}, "--json takes no value", "help run"},
        {{"run", "loop_test", "--abort-at", "0"}, "--abort-at takes an integer from 1 to 1000000000, not \"0\"",
         "help run"},
        {{"describe", "NoSuchItem"}, "unknown item NoSuchItem", "help describe"},
        {{"run", "SWLock"}, "SWLock is no method", "help run"},
        {{"run", "loop_test", "--set", "NoSuchVariable=1"}, "--set: unknown variable NoSuchVariable", "help run"},
        // --device: names as --set; checked before anything is set.
        {{"run", "loop_test", "--device", "NoSuchVariable=1"}, "--device: unknown variable NoSuchVariable",
         "help run"},
        {{"run", "loop_test", "--device", "loop_test=1"}, "--device: loop_test is no variable", "help run"},
        {{"run", "loop_test", "--device", "=1"}, "--device takes NAME=VALUE, not \"=1\"", "help run"},
        {{"run", "loop_test", "--device", "SWLock_BACKUP:7"}, "--device takes NAME=VALUE, not \"SWLock_BACKUP:7\"",
         "help run"},
        // Numbers out of range name the option they belong to.
        {{"describe", "SWLock", "--set", "SWLock=1e400"}, "--set SWLock: the number 1e400 does not fit a Double",
         "help describe"},
        {{"run", "loop_test", "--device", "Pressure1Damping=-1e999"},
         "--device Pressure1Damping: the number -1e999 does not fit a Double", "help run"},
        {{"run", "loop_test", "--answer", "1", "--answer", "0x100000000"},
         "the 2nd --answer: the integer 0x100000000 does not fit a Long", "help run"},
        {{"run", "__QRV__pre_upload", "--reply", "70000=0"}, "--reply CMD takes an integer from 0 to 65535, not \"70000\"",
         "help run"},
        // --reply: a command the device defines, by number or by name.
        {{"run", "__QRV__pre_upload", "--reply", "999=0"}, "--reply: the device defines no command 999", "help run"},
        {{"run", "__QRV__pre_upload", "--reply", "read_index_parameter_9=0"},
         "--reply: read_index_parameter_9 is no command of the device", "help run"},
        {{"run", "__QRV__pre_upload", "--reply", "SWLock=0"}, "--reply: SWLock is no command of the device",
         "help run"},
        {{"run", "__QRV__pre_upload", "--reply", "174=256"}, "--reply CODE takes an integer from 0 to 255, not \"256\"",
         "help run"},
        // A communication status of bit 7 alone names no error: the policies, which
        // test the error bits, would see success where the device did nothing.
        {{"run", "__QRV__post_download", "--reply", "175=0,0,128"},
         "--reply: the communication status 128 (0x80) sets bit 7 without an error bit (0x01 to 0x7F): it names no "
         "communication error",
         "help run"},
        {{"run", "__QRV__pre_download", "--reply", "174=0,0,0x80"},
         "--reply: the communication status 128 (0x80) sets bit 7 without an error bit (0x01 to 0x7F): it names no "
         "communication error",
         "help run"},
        {{"run", "__QRV__pre_upload", "--reply", "174=0,0,0,0"},
         "--reply takes CODE[,DEVSTATUS[,COMMSTATUS]] or no-device, not \"0,0,0,0\"", "help run"},
        {{"run", "__QRV__pre_upload", "--reply", "174"},
         "--reply takes CMD=CODE[,DEVSTATUS[,COMMSTATUS]] or CMD=no-device, not \"174\"", "help run"},
        // A near miss of no-device is pointed at the spelling taken.
        {{"run", "__QRV__pre_upload", "--reply", "174=no_device"},
         "--reply takes CODE[,DEVSTATUS[,COMMSTATUS]] or no-device, not \"no_device\" (did you mean no-device?)",
         "help run"},
        {{"run", "__QRV__pre_upload", "--reply", "40=No Device"},
         "--reply takes CODE[,DEVSTATUS[,COMMSTATUS]] or no-device, not \"No Device\" (did you mean no-device?)",
         "help run"},
        {{"run", "__QRV__pre_upload", "--reply=40=NODEVICE"},
         "--reply takes CODE[,DEVSTATUS[,COMMSTATUS]] or no-device, not \"NODEVICE\" (did you mean no-device?)",
         "help run"},
        // Dialog answers that do not fit what they answer, by position (an answer
        // may be an access code).
        {{"run", "loop_test", "--set", "primary_variable_code=0", "--answer", "2", "--answer", "abc", "--answer", "3"},
         "the 2nd --answer does not fit dummy_float (Float): a number is needed", "help run"},
        {{"run", "loop_test", "--set", "primary_variable_code=0", "--answer", "2", "--answer", "empty"},
         "the 2nd --answer does not fit dummy_float (Float): a number is needed", "help run"},
        // A number beyond what the Float holds (a 4-byte float); one that only rounds
        // is taken (Program.AnAnswerThatOnlyRoundsIsTaken).
        {{"run", "loop_test", "--set", "primary_variable_code=0", "--answer", "2", "--answer", "1e39", "--answer", "3"},
         "the 2nd --answer does not fit dummy_float (Float): a number within a float's range is needed", "help run"},
        {{"run", "loop_test", "--set", "primary_variable_code=0", "--answer", "2", "--answer", "-3.5e38"},
         "the 2nd --answer does not fit dummy_float (Float): a number within a float's range is needed", "help run"},
        {{"run", "loop_test", "--answer", "4"},
         "the 1st --answer does not fit the 4 options of SelectFromList: an index from 0 to 3 is needed", "help run"},
        {{"run", "loop_test", "--answer", "0.5"},
         "the 1st --answer does not fit the 4 options of SelectFromList: an index from 0 to 3 is needed", "help run"},
        // Empty chooses no option: a list is answered with one, or cancelled by
        // leaving it no answer (Program.AListWithNoAnswerLeftIsCancelled).
        {{"run", "loop_test", "--answer", "empty"},
         "the 1st --answer does not fit the 4 options of SelectFromList: an index from 0 to 3 is needed", "help run"},
        // What a message repeats stays on one line, bounded, and in UTF-8.
        {{"describe", "a\nb"}, "unknown item a\\nb", "help describe"},
        {{"describe", "tag\r\x1b[2J"}, "unknown item tag\\r\\x1b[2J", "help describe"},
        {{"run", "loop\xff" "test"}, "unknown item loop\xEF\xBF\xBDtest", "help run"},
        {{"describe", std::string(100000, 'x')}, "unknown item " + std::string(40, 'x') + "... (100000 characters)",
         "help describe"},
        {{"run", "loop_test", "--set", std::string(100000, 'v') + "=1"},
         "--set: unknown variable " + std::string(40, 'v') + "... (100000 characters)", "help run"},
        {{"run", "loop_test", "--action-of", "SWLock\n"}, "--action-of: SWLock\\n is no variable", "help run"},
        {{"run", "loop_test", "--bogus\tx"}, "unknown option --bogus\\tx", "help run"},
        // ... and shows no access code in force: not where it cuts (80573 of 805731),
        // nor as a number that begins with its point (.1e3 is 100).
        {{"run", std::string(35, 'a') + "805731" + std::string(30, 'b')},
         "unknown item " + std::string(35, 'a') + "... (71 characters)", "help run"},
        {{"run", "loop_test", "--reply", ".1e3=0"}, "--reply: <access code> is no command of the device", "help run"},
        // ... nor where one reading of a number is a code and another is not (100 of
        // 100x1, 0x13ABD after an escape's last 0), nor in what ddhost spells anew
        // of what was typed.
        {{"describe", "100x1"}, "unknown item <access code>x1", "help describe"},
        {{"describe", "\x10" "x13ABD"}, "unknown item \\x1<access code>", "help describe"},
        {{"describe", "\x01" "00x1"}, "unknown item \\x<access code>x1", "help describe"},
        {{"run", "loop_test", "--abort-at", "\xc2\x90" "xdb1e"},
         "--abort-at takes an integer from 1 to 1000000000, not \"\\u009<access code>\"", "help run"},
        // The help is text only: --json with it, in any of its forms, is refused.
        {{"help", "--json"}, "help takes no --json option: the help is text only", "--help"},
        {{"help", "run", "--json"}, "help takes no --json option: the help is text only", "help run"},
        {{"--help", "--json"}, "help takes no --json option: the help is text only", "--help"},
        {{"--json", "-h"}, "help takes no --json option: the help is text only", "--help"},
        {{"run", "--help", "--json"}, "help takes no --json option: the help is text only", "help run"},
        {{"--version", "info", "--json", "--help"}, "help takes no --json option: the help is text only",
         "help info"},
    };
    for (const Case& c : cases) {
        const Outcome o = ddhostRun(c.args);
        EXPECT_EQ(o.exitCode, 2) << shown(c.args) << "\n" << o.err;
        EXPECT_EQ(o.out, "") << shown(c.args);
        const auto lines = linesOf(o.err);
        ASSERT_EQ(lines.size(), 2u) << shown(c.args) << "\n" << o.err;
        EXPECT_EQ(lines[0], "ddhost: " + c.message) << shown(c.args);
        EXPECT_EQ(lines[1], "Try 'ddhost " + c.pointer + "'.") << shown(c.args);
    }
}

// --help and help print the same overview. A command's help must come the same way from "help CMD"
// and "CMD --help", begin with its usage line, differ from the overview, and list its options.
TEST_F(Program, HelpOverviewPerCommandAndVersion) {
    const Outcome overview = ddhostRun({"--help"});
    EXPECT_EQ(overview.exitCode, 0);
    EXPECT_EQ(overview.err, "");
    for (const char* part : {"info ", "registry ", "describe ", "run ", "help ", "--module PATH", "--version",
                             "Exit status:", "  0  done", "  1  ", "  2  usage error"})
        EXPECT_NE(overview.out.find(part), std::string::npos) << part;
    EXPECT_EQ(ddhostRun({"help"}).out, overview.out);

    // Parts that each command's help must mention.
    const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
        {"info", {"--json"}},
        {"registry", {"--json"}},
        {"describe", {"--set NAME=VALUE", "--trace", "Examples:"}},
        {"run", {"--device VAR=VALUE", "--reply CMD=ANSWER", "no-device", "COMMSTATUS", "--trace", "--answer VALUE",
                 "--abort-at K", "--in-abort", "--action-of VAR", "Examples:"}},
    };
    for (const auto& [command, parts] : commands) {
        const Outcome viaHelp = ddhostRun({"help", command});
        const Outcome viaOption = ddhostRun({command, "--help"});
        EXPECT_EQ(viaHelp.exitCode, 0) << command;
        EXPECT_EQ(viaOption.exitCode, 0) << command;
        EXPECT_EQ(viaHelp.out, viaOption.out) << command;
        // rfind at 0 checks that the help begins with the usage line.
        EXPECT_EQ(viaHelp.out.rfind("usage: ddhost [--module PATH] " + command, 0), 0u) << viaHelp.out;
        EXPECT_NE(viaHelp.out, overview.out) << command;
        for (const std::string& part : parts)
            EXPECT_NE(viaHelp.out.find(part), std::string::npos) << command << ": " << part;
    }
    // Options of other commands are no reason to refuse help.
    EXPECT_EQ(ddhostRun({"run", "loop_test", "--answer", "1", "--help"}).out, ddhostRun({"help", "run"}).out);

    const Outcome version = ddhostRun({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    const auto lines = linesOf(version.out);
    // Two lines: ddhost's version, then the module's path and file version.
    ASSERT_EQ(lines.size(), 2u) << version.out;
    EXPECT_EQ(lines[0], std::string("ddhost ") + QRV_PROJECT_VERSION);
    // The adjacent string literals join with QRV_PROJECT_VERSION, so the module's file version
    // must begin with the project's version and a dot.
    EXPECT_NE(lines[1].find("QRVPressLevel.so " QRV_PROJECT_VERSION "."), std::string::npos) << lines[1];

    // The same as JSON; "module" is null when the module cannot be loaded.
    const Outcome asJson = ddhostRun({"--version", "--json"});
    EXPECT_EQ(asJson.exitCode, 0) << asJson.err;
    EXPECT_EQ(asJson.err, "");
    ASSERT_TRUE(json::accept(asJson.out)) << asJson.out;
    const json v = json::parse(asJson.out);
    // Exactly the two keys ddhost and module.
    ASSERT_EQ(v.size(), 2u) << v;
    EXPECT_EQ(v["ddhost"], QRV_PROJECT_VERSION);
    ASSERT_TRUE(v["module"].is_object()) << v;
    ASSERT_EQ(v["module"].size(), 2u) << v;
    const std::string path = v["module"]["path"].get<std::string>();
    const std::string fileVersion = v["module"]["file_version"].get<std::string>();
    EXPECT_EQ(fileVersion.rfind(QRV_PROJECT_VERSION ".", 0), 0u) << fileVersion;
    EXPECT_TRUE(path.ends_with("/QRVPressLevel.so")) << path;
    // The text's second line carries the same path and file version as the JSON.
    EXPECT_EQ(lines[1], "module " + path + " " + fileVersion);

    // A module that cannot be loaded is no error for --version: the status stays 0 and module is
    // null.
    const Outcome noModule = ddhostRun({"--version", "--json", "--module", "/nonexistent/QRVPressLevel.so"});
    EXPECT_EQ(noModule.exitCode, 0) << noModule.err;
    EXPECT_EQ(json::parse(noModule.out), json({{"ddhost", QRV_PROJECT_VERSION}, {"module", nullptr}}));
    // The text says what became of the module: ddhost's version is answered all
    // the same.
    const Outcome noModuleText = ddhostRun({"--version", "--module", "/nonexistent/QRVPressLevel.so"});
    EXPECT_EQ(noModuleText.exitCode, 0) << noModuleText.err;
    // The second line gives the loader's own reason after the path.
    EXPECT_EQ(noModuleText.out, std::string("ddhost ") + QRV_PROJECT_VERSION +
                                    "\nmodule /nonexistent/QRVPressLevel.so: cannot be loaded: cannot open shared "
                                    "object file: No such file or directory\n");
}

// A missing file, a file that is no shared object, and a path holding a newline must each give
// status 1, no output, and one error line that names the path once and gives a reason.
TEST_F(Program, AModuleThatCannotLoadIsNamedOnceAndFailsTheRun) {
    const auto dir = std::filesystem::temp_directory_path() / ("qrv_ddhost_module_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string missing = (dir / "missing.so").string();
    const std::string notAModule = (dir / "text.so").string();
    // A text file with a .so name fails to load as a module.
    std::ofstream(notAModule) << "no shared object\n";
    // The newline in the file name checks that the named path is escaped onto one line.
    const std::string twoLines = (dir / "two\nlines.so").string();
    for (const std::string& path : {missing, notAModule, twoLines}) {
        // The path as messages show what was typed: on one line, without access codes.
        const std::string named = ddhost::echo(path);
        EXPECT_EQ(named.find('\n'), std::string::npos) << named;
        // The module option is tried before the command in its separate form and after the method
        // in its '=' form.
        for (const std::vector<std::string>& args : {std::vector<std::string>{"--module", path, "info"},
                                                     std::vector<std::string>{"run", "loop_test", "--module=" + path}}) {
            const Outcome o = ddhostRun(args);
            EXPECT_EQ(o.exitCode, 1) << shown(args);
            EXPECT_EQ(o.out, "");
            const auto lines = linesOf(o.err);
            ASSERT_EQ(lines.size(), 1u) << o.err;
            EXPECT_EQ(lines[0].rfind("ddhost: cannot load the module " + named + ": ", 0), 0u) << lines[0];
            // A second search starts after the first match; a reason that repeated the path would
            // be found there.
            const std::size_t first = lines[0].find(named);
            EXPECT_EQ(lines[0].find(named, first + 1), std::string::npos) << "the path is named twice: " << lines[0];
            // Something must follow the colon: the reason the load failed.
            EXPECT_GT(lines[0].size(), ("ddhost: cannot load the module " + named + ": ").size()) << "no reason given";
        }
    }
    std::filesystem::remove_all(dir);
}

TEST_F(Program, TheModulePathShowsNoCodeWhereverItIsNamed) {
    // The module in folders whose names hold the built-in codes in four forms. It
    // finds libqrvplatform.so through its run path, in the build folder.
    const rules::AccessCodes codes = rules::BuiltInAccessCodes();
    // 16 bytes hold "0x", up to eight hexadecimal digits and the terminator.
    char hex[16];
    // snprintf writes unlockCode3 as uppercase hexadecimal with a 0x prefix, the fourth form.
    std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(codes.unlockCode3));
    // Three codes appear as decimal digits, one between letters, one alone and one with ".0" as a
    // decimal, and the fourth as the hexadecimal text.
    const std::vector<std::string> folders = {"m" + std::to_string(codes.unlockCode1) + "x",
                                              std::to_string(codes.serviceCode), hex,
                                              std::to_string(codes.silStartCode) + ".0"};
    const auto root = std::filesystem::temp_directory_path() / ("qrv_ddhost_codes_" + std::to_string(::getpid()));
    std::filesystem::path dir = root;
    // operator/= appends each name as a further folder level.
    for (const std::string& f : folders) dir /= f;
    std::filesystem::create_directories(dir);
    const std::string module = (dir / "QRVPressLevel.so").string();
    // The module is copied from the folder of the built program into the folders named after the
    // codes.
    std::filesystem::copy_file(std::filesystem::path(QRV_DDHOST_PATH).parent_path() / "QRVPressLevel.so", module,
                               std::filesystem::copy_options::overwrite_existing);
    // What stands in the output for the folders.
    const std::string mask = "<access code>";
    // Each folder shows as the mask, with the m and x around the first one kept.
    const std::string maskedDir = "/m" + mask + "x/" + mask + "/" + mask + "/" + mask;
    const std::string maskedModule = maskedDir + "/QRVPressLevel.so";

    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> parts;  // what the output holds (text), or where the JSON has the path
    };
    // Text cases list substrings the output must hold; JSON cases list JSON pointers to fields
    // that hold a path.
    const std::vector<Case> cases = {
        {{"--version"}, {maskedModule + " " QRV_PROJECT_VERSION "."}},
        {{"--version", "--json"}, {"/module/path"}},
        {{"overview"}, {maskedModule + "\n"}},
        {{"overview", "--json"}, {"/module"}},
        {{"info"}, {maskedModule + "\"\n", maskedDir + "\"\n"}},
        {{"info", "--json"}, {"/module", "/ServerPath"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--module", module};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = ddhostRun(args);
        // SCOPED_TRACE adds the case's arguments to every failure in this loop body.
        SCOPED_TRACE(shown(c.args));
        EXPECT_EQ(o.exitCode, 0) << o.err;
        EXPECT_EQ(o.err, "");
        for (const std::int32_t code : {codes.unlockCode1, codes.serviceCode, codes.unlockCode3, codes.silStartCode}) {
            // The regex finds the code only as a whole number, not as digits inside a longer
            // number.
            const std::regex number("(^|[^0-9])" + std::to_string(code) + "($|[^0-9])");
            EXPECT_FALSE(std::regex_search(o.out, number)) << code << " in\n" << o.out.substr(0, 1500);
        }
        // The hexadecimal form is searched as plain text, in the uppercase that snprintf wrote.
        EXPECT_EQ(o.out.find(hex), std::string::npos) << o.out.substr(0, 1500);
        // The last argument tells text cases from JSON cases.
        if (c.args.back() != "--json") {
            for (const std::string& part : c.parts)
                EXPECT_NE(o.out.find(part), std::string::npos) << part << " not in\n" << o.out.substr(0, 1500);
            continue;
        }
        ASSERT_TRUE(json::accept(o.out)) << o.out.substr(0, 300);
        const json j = json::parse(o.out);
        for (const std::string& pointer : c.parts) {
            // at() with a json_pointer throws if the field is missing, which fails the test.
            const std::string path = j.at(json::json_pointer(pointer)).get<std::string>();
            // ServerPath holds the folder; the other pointers hold the module file.
            EXPECT_TRUE(path.ends_with(pointer == "/ServerPath" ? maskedDir : maskedModule)) << pointer << ": " << path;
        }
    }
    std::filesystem::remove_all(root);
}

TEST_F(Program, AnEscapeInTheModulePathRunsIntoNoCode) {
    // A folder named by a control character and the last digits of unlock code 3
    // (56094): the text output's escape of the character and the digits after it
    // must not show the code. The JSON output carries the character itself.
    const rules::AccessCodes codes = rules::BuiltInAccessCodes();
    // The code's decimal digits must appear nowhere in any output.
    const std::string u3 = std::to_string(codes.unlockCode3);
    // The escape of the byte 0x05 ends in this 5, so the escape and the folder's digits together
    // would spell the code.
    ASSERT_EQ(u3.front(), '5');
    const std::string folder = "\x05" + u3.substr(1);
    const auto root = std::filesystem::temp_directory_path() / ("qrv_ddhost_escape_" + std::to_string(::getpid()));
    const std::filesystem::path dir = root / folder;
    std::filesystem::create_directories(dir);
    const std::string module = (dir / "QRVPressLevel.so").string();
    std::filesystem::copy_file(std::filesystem::path(QRV_DDHOST_PATH).parent_path() / "QRVPressLevel.so", module,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string mask = "<access code>";
    struct Case {
        std::vector<std::string> args;
        std::string shown;  // how the text output shows the folder
    };
    const std::vector<Case> cases = {
        {{"--version"}, "/\\x" + mask + "/QRVPressLevel.so"},
        {{"overview"}, "/\\x" + mask + "/QRVPressLevel.so"},
        {{"info"}, "/\\u" + mask + "/QRVPressLevel.so"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.args));
        std::vector<std::string> args = {"--module", module};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = ddhostRun(args);
        EXPECT_EQ(o.exitCode, 0) << o.err;
        EXPECT_NE(o.out.find(c.shown), std::string::npos) << o.out.substr(0, 1500);
        EXPECT_EQ(o.out.find(u3), std::string::npos) << o.out.substr(0, 1500);
    }
    const Outcome asJson = ddhostRun({"--module", module, "--version", "--json"});
    ASSERT_TRUE(json::accept(asJson.out)) << asJson.out;
    // JSON escapes the control byte its own way and parses back to the raw byte, so the parsed
    // path holds the folder name unchanged.
    EXPECT_TRUE(json::parse(asJson.out)["module"]["path"].get<std::string>().ends_with("/" + folder + "/QRVPressLevel.so"))
        << asJson.out;
    // A module that cannot be loaded from such a folder is named the same way.
    const Outcome missing = ddhostRun({"--module", (dir / "missing.so").string(), "overview"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("/\\x" + mask + "/missing.so"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.err.find(u3), std::string::npos) << missing.err;
    std::filesystem::remove_all(root);
}

// For each --set that the variable's type cannot take, describe and run still succeed. They print
// exactly one warning naming the variable, its type and what is needed, but never the value.
TEST_F(Program, SetValuesThatDoNotFitTheTypeAreWarnedAboutWithoutTheirValue) {
    // SWLock has 2 bytes and is unsigned, so it takes 0 to 65535.
    const std::string kSWLockRange = "an integer from 0 to 65535 is needed (2 bytes)";
    struct Case {
        std::string set;
        std::string warning;  // "" when none
    };
    // Cases with an empty warning are values that fit. 0xFFFF is 65535, the top of SWLock's range.
    // 1e-60 only rounds to 0 as a float, and empty leaves the variable unset.
    const std::vector<Case> cases = {
        {"SWLock=0x", "ddhost: warning: --set gives SWLock (Unsigned integer) a String value; an integer is needed"},
        {"SWLock=-1", "ddhost: warning: --set gives SWLock (Unsigned integer) a Long value; " + kSWLockRange},
        {"SWLock=-0x10", "ddhost: warning: --set gives SWLock (Unsigned integer) a Long value; " + kSWLockRange},
        // A value outside the variable's size: SWLock has 2 bytes, Pressure1Unit and
        // PollingAddress 1; a Float holds what a 4-byte float holds.
        {"SWLock=80573", "ddhost: warning: --set gives SWLock (Unsigned integer) a Long value; " + kSWLockRange},
        {"SWLock=0x10000", "ddhost: warning: --set gives SWLock (Unsigned integer) a Long value; " + kSWLockRange},
        {"Pressure1Unit=300", "ddhost: warning: --set gives Pressure1Unit (Enumerated) a Long value; "
                              "an integer from 0 to 255 is needed (1 byte)"},
        {"Pressure1Unit=-1", "ddhost: warning: --set gives Pressure1Unit (Enumerated) a Long value; "
                             "an integer from 0 to 255 is needed (1 byte)"},
        {"PollingAddress=256", "ddhost: warning: --set gives PollingAddress (Unsigned integer) a Long value; "
                               "an integer from 0 to 255 is needed (1 byte)"},
        {"Pressure1Damping=-1e39", "ddhost: warning: --set gives Pressure1Damping (Float) a Double value; "
                                   "a number within a float's range is needed"},
        {"SWLock=s3cr3t", "ddhost: warning: --set gives SWLock (Unsigned integer) a String value; an integer is needed"},
        {"SWLock=805.73", "ddhost: warning: --set gives SWLock (Unsigned integer) a Double value; an integer is needed"},
        {"Pressure1Damping=hello", "ddhost: warning: --set gives Pressure1Damping (Float) a String value; a number is needed"},
        {"Pressure1Damping=null", "ddhost: warning: --set gives Pressure1Damping (Float) a Null value; a number is needed"},
        {"SWLock=4242", ""},
        {"SWLock=0xFFFF", ""},
        {"Pressure1Unit=255", ""},
        {"Pressure1Damping=3.4e38", ""},
        {"Pressure1Damping=1e-60", ""},  // it rounds to 0 as a float
        {"SWLock=0x10", ""},
        {"Pressure1Damping=-2", ""},
        {"SWLock=empty", ""},
        {"Pressure1Damping=2", ""},
        {"Pressure1Damping=0.5", ""},
        {"HARTTag=12345", ""},
    };
    for (const Case& c : cases) {
        // The value is the text after the first '=', and standard error must not contain it.
        const std::string value = c.set.substr(c.set.find('=') + 1);
        const std::string name = c.set.substr(0, c.set.find('='));
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"describe", name, "--json", "--set", c.set},
              std::vector<std::string>{"run", "__QRV__init_unit_table", "--json", "--set", c.set}}) {
            const Outcome o = ddhostRun(args);
            EXPECT_EQ(o.exitCode, 0) << shown(args) << "\n" << o.err;
            EXPECT_TRUE(json::accept(o.out)) << shown(args);
            std::vector<std::string> warnings;
            for (const auto& line : linesOf(o.err))
                if (line.rfind("ddhost: warning:", 0) == 0) warnings.push_back(line);
            if (c.warning.empty()) {
                EXPECT_TRUE(warnings.empty()) << shown(args) << "\n" << o.err;
            } else {
                ASSERT_EQ(warnings.size(), 1u) << shown(args) << "\n" << o.err;
                EXPECT_EQ(warnings[0], c.warning) << shown(args);
                // A --set value may be an access code, so the warning names the variable and the
                // types only.
                EXPECT_EQ(o.err.find(value), std::string::npos) << "the warning shows the value: " << o.err;
            }
        }
    }
    // The value is set all the same: the lock restore of a "Commissioning" download
    // copies it to SWLock.
    const json r = runJson({"__QRV__post_download", "--set", "QRVsingleStorage___DTMvisibility=0", "--set",
                            "SWLock_BACKUP=0x1g"});
    // A warned value is still set: the post-download run copies SWLock_BACKUP to SWLock, which
    // ends as the String "0x1g".
    EXPECT_EQ(r["values"]["SWLock"], json({{"type", "String"}, {"value", "0x1g"}})) << r["values"];
}

TEST_F(Program, HexadecimalIntegersAreIntegersInEveryOptionAndValue) {
    // __QRV__pre_download copies SWLock into SWLock_BACKUP.
    json r = runJson({"__QRV__pre_download", "--set", "SWLock=0x1092"});
    // 0x1092 is 4242, and the copy keeps it as a Long.
    EXPECT_EQ(r["values"]["SWLock_BACKUP"], json({{"type", "Long"}, {"value", 4242}})) << r["values"];
    // Whole run records are compared, so the hexadecimal and decimal forms must give identical
    // JSON.
    EXPECT_EQ(runJson({"__QRV__pre_upload", "--abort-at", "0x2"}), runJson({"__QRV__pre_upload", "--abort-at", "2"}));
    // 0xAE is command 174, and 0x5 and 0x40 are 5 and 64.
    EXPECT_EQ(runJson({"__QRV__pre_upload", "--reply", "0xAE=0x5,0x40"}),
              runJson({"__QRV__pre_upload", "--reply", "174=5,64"}));
}

TEST_F(Program, RepliesGiveTheStatusPolicySomethingToActOn) {
    // __QRV__pre_upload reads through command 174 (read_index_parameter_1) with
    // SetCommStatus(0x7F, Abort) and SetNoDevice(Abort); __QRV__init_download sets
    // no policy for either.
    std::vector<std::string> sevenGood;
    // Seven scripted replies of code 0 to command 174 come first, so the failing reply answers a
    // later read.
    for (int i = 0; i < 7; ++i) sevenGood.insert(sevenGood.end(), {"--reply", "174=0"});
    // with appends tail to a copy of head, to build argument lists inline.
    auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    struct Case {
        std::string what;
        std::vector<std::string> args;
        bool aborted;
        json reply;  // the scripted reply: the first answer to 174 (when aborted: the last answer of the run)
    };
    // no-device aborts only where a SetNoDevice policy is set. A communication status with an
    // error bit inside 0x7F aborts. A response code with a device status aborts nothing without a
    // response-code policy. With no replies scripted, only the aborted flag is checked.
    const std::vector<Case> cases = {
        {"no device, SetNoDevice Abort", {"__QRV__pre_upload", "--reply", "174=no-device"}, true,
         {{"no_device", true}}},
        {"the same by the command's name", {"__QRV__pre_upload", "--reply", "read_index_parameter_1=no-device"}, true,
         {{"no_device", true}}},
        {"no device, no policy", {"__QRV__init_download", "--reply", "174=no-device"}, false,
         {{"no_device", true}}},
        {"the same by a hexadecimal number", {"__QRV__pre_upload", "--reply", "0xAE=no-device"}, true,
         {{"no_device", true}}},
        {"a comm-status bit inside the mask 0x7F",
         with(with({"__QRV__pre_upload"}, sevenGood), {"--reply", "174=0,0,2"}), true,
         {{"response_code", {{"code", 0}, {"name", "No specific error"}}}, {"comm_status", 2}, {"device_status", 0}}},
        {"bit 7 with an error bit inside the mask 0x7F",
         with(with({"__QRV__pre_upload"}, sevenGood), {"--reply", "174=0,0,0x81"}), true,
         {{"response_code", {{"code", 0}, {"name", "No specific error"}}}, {"comm_status", 129}, {"device_status", 0}}},
        {"a response code with a device status, no response-code policy",
         {"__QRV__pre_upload", "--reply", "174=5,64"}, false,
         {{"response_code", {{"code", 5}, {"name", "Too few data bytes received"}}}, {"comm_status", 0}, {"device_status", 64}}},
        {"no answers scripted", {"__QRV__pre_upload"}, false, nullptr},
    };
    for (const Case& c : cases) {
        const json r = runJson(c.args);
        ASSERT_TRUE(r.contains("aborted")) << c.what;
        EXPECT_EQ(r["aborted"], c.aborted) << c.what;
        if (c.aborted) {
            // The abort method runs after the abort and sets StatusCallback_00 to 21, as the trace
            // test also shows.
            EXPECT_EQ(r["abort_runs"], json::array({"abort___QRV__pre_upload"})) << c.what;
            EXPECT_EQ(r["values"]["StatusCallback_00"]["value"], 21) << c.what;
        }
        json first, last;
        // first and last are the first and the last calls that carry a reply.
        for (const auto& call : r["calls"])
            if (call.contains("reply")) {
                if (first.is_null()) first = call;
                last = call;
            }
        if (c.reply.is_null()) continue;
        // An aborting reply ends the run, so it is the last reply; otherwise the first reply to
        // 174 is checked.
        const json& checked = c.aborted ? last : first;
        ASSERT_FALSE(checked.is_null()) << c.what;
        EXPECT_EQ(checked["builtin"].get<std::string>().rfind("SendCommand", 0), 0u) << c.what << checked;
        EXPECT_EQ(checked["args"][0], 174) << c.what;
        EXPECT_EQ(checked["reply"], c.reply) << c.what;
        if (c.aborted) {
            // The aborting call returns -1 and is marked aborts; a call that does not abort has no
            // aborts field.
            EXPECT_EQ(checked["result"], -1) << c.what;
            EXPECT_EQ(checked["aborts"], true) << c.what;
        } else {
            EXPECT_FALSE(checked.contains("aborts")) << c.what;
        }
    }
}

TEST_F(Program, DeviceValuesAreOnlyTheTransmittersUntilTheBodyReadsThem) {
    // __QRV__init_download reads SwitchStatus from the device; on 1 it sets the
    // reason __QRV__abort_process to 1.
    const json plain = runJson({"__QRV__init_download"});
    // A plain run changes neither the reason nor SwitchStatus.
    EXPECT_FALSE(plain["values"].contains("__QRV__abort_process")) << plain["values"];
    EXPECT_FALSE(plain["values"].contains("SwitchStatus")) << plain["values"];

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"__QRV__init_download", "--device", "SwitchStatus=1"},
          std::vector<std::string>{"__QRV__init_download", "--set", "SwitchStatus=0", "--device=SwitchStatus=1"}}) {
        const json r = runJson(args);
        // --device sets the transmitter's value, and the body's read brings it into the host, even
        // where --set first gave the host 0.
        EXPECT_EQ(r["values"]["__QRV__abort_process"], json({{"type", "Long"}, {"value", 1}})) << shown(args);
        EXPECT_EQ(r["values"]["SwitchStatus"], json({{"type", "Long"}, {"value", 1}})) << shown(args);
    }
    // A --set alone is the host's copy: the read from the device gives it back.
    const json hostOnly = runJson({"__QRV__init_download", "--set", "SwitchStatus=1"});
    // The host's own 1 still triggers the reason, and the read returns the same value, so
    // SwitchStatus counts as unchanged.
    EXPECT_EQ(hostOnly["values"]["__QRV__abort_process"]["value"], 1) << hostOnly["values"];
    EXPECT_FALSE(hostOnly["values"].contains("SwitchStatus")) << "read back unchanged";

    // The transmitter takes its other values from the host's after --set,
    // whatever the order on the command line.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"__QRV__init_download", "--device", "SilLockStatus_DIAGNOSTIC=1", "--set",
                                   "SwitchStatus=1"},
          std::vector<std::string>{"__QRV__init_download", "--set", "SwitchStatus=1", "--device",
                                   "SilLockStatus_DIAGNOSTIC=1"}}) {
        // In both orders the reason becomes 2, so the transmitter takes the host's values after
        // every --set, not in command-line order.
        const json r = runJson(args);
        EXPECT_EQ(r["values"]["__QRV__abort_process"]["value"], 2) << shown(args) << r["values"];
        EXPECT_FALSE(r["values"].contains("SwitchStatus")) << shown(args);
    }

    // A form that does not fit is warned about, and the transmitter holds it (the
    // body then fails on it).
    const Outcome o = ddhostRun({"run", "__QRV__init_download", "--device", "SwitchStatus=on"});
    // The misfit is warned about first; the body then fails on the String and the run ends with
    // status 1.
    EXPECT_EQ(linesOf(o.err).front(),
              "ddhost: warning: --device gives SwitchStatus (Enumerated) a String value; an integer is needed");
    EXPECT_EQ(o.exitCode, 1) << o.err;
}

// --trace adds calls, reads and messages. The calls start with the method's context and include
// the abort method's context with that method's calls after it, and every builtin call of the
// record appears in the same order.
TEST_F(Program, TraceListsTheHostCallsOfTheRunAndItsAbortMethods) {
    Outcome o;
    const json r = runJson({"__QRV__pre_upload", "--reply", "174=no-device", "--trace"}, &o);
    ASSERT_TRUE(r.contains("trace")) << o.out.substr(0, 500);
    const json& t = r["trace"];
    ASSERT_EQ(t.size(), 3u);
    // ordered_json keeps insertion order, so the first three keys are compared by position.
    EXPECT_EQ(std::vector<std::string>({"calls", "reads", "messages"}),
              (std::vector<std::string>{t.begin().key(), std::next(t.begin()).key(), std::next(t.begin(), 2).key()}));
    const auto calls = t["calls"].get<std::vector<std::string>>();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "IComponentModel.GetMethodContext(DDMethod(__QRV__pre_upload), \"__QRV__pre_upload\")");
    const auto abortContext =
        std::find(calls.begin(), calls.end(),
                  "IComponentModel.GetMethodContext(DDMethod(__QRV__pre_upload), \"abort___QRV__pre_upload\")");
    ASSERT_NE(abortContext, calls.end()) << "the abort method's context is not in the trace";
    // The abort method's own calls follow, in place.
    EXPECT_NE(std::find(abortContext, calls.end(), "IMethodContext.LAssign(\"StatusCallback_00\", 21)"), calls.end());
    // The send of command 174 comes before the abort method's context.
    EXPECT_NE(std::find(calls.begin(), abortContext, "IMethodContext.SendCommand(174)"), abortContext);
    // Every builtin call of the record is a host call of the trace, in the same order.
    std::size_t at = 0;
    for (const auto& call : r["calls"]) {
        const std::string builtin = call["builtin"];
        // IKernel builtins appear by their full name followed by '('; the others follow a dot, as
        // a method of an interface, such as ".SendCommand(".
        const std::string prefix = builtin.rfind("IKernel.", 0) == 0 ? builtin + "(" : "." + builtin + "(";
        while (at < calls.size() && calls[at].find(prefix) == std::string::npos) ++at;
        // at only moves forward, so each builtin must be found after the one matched before it.
        ASSERT_LT(at, calls.size()) << builtin << " is missing from the trace, or out of order";
        ++at;
    }

    // Without --trace there is none; the text output shows it too.
    EXPECT_FALSE(runJson({"__QRV__pre_upload", "--reply", "174=no-device"}).contains("trace"));
    const Outcome text = ddhostRun({"run", "__QRV__pre_upload", "--reply", "174=no-device", "--trace"});
    EXPECT_EQ(text.exitCode, 0);
    // In text the trace is a field of the run at two spaces, with calls one level deeper.
    EXPECT_NE(text.out.find("\n  trace:\n    calls:\n"), std::string::npos) << text.out.substr(0, 300);
    // Trace calls are strings, so their inner quotes show escaped inside the quoted line.
    EXPECT_NE(text.out.find("abort___QRV__pre_upload\\\")\"\n"), std::string::npos);
}

// Answers and replies the run never consumed are reported as notes. Answers are named by position,
// replies by the text typed, and the first replies to a command are the ones used.
TEST_F(Program, UnusedAnswersAndRepliesAreReported) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> notes;
    };
    const std::vector<Case> cases = {
        {{"__QRV__init_unit_table", "--answer", "80573", "--answer", "1"},
         {"ddhost: note: 2 of 2 --answer values left unused (the 1st, 2nd)"}},
        {{"loop_test", "--answer", "3", "--answer", "0", "--answer", "56094"},
         {"ddhost: note: 2 of 3 --answer values left unused (the 2nd, 3rd)"}},
        {{"__QRV__init_unit_table", "--reply", "174=5", "--reply", "48=0,1"},
         {"ddhost: note: --reply 174=5 left unused", "ddhost: note: --reply 48=0,1 left unused"}},
        // Of the answers to one command, the first ones are used.
        {{"__QRV__init_download", "--reply", "174=no-device", "--reply", "174=1", "--reply", "174=2",
          "--reply", "read_index_parameter_1=3"},
         {"ddhost: note: --reply 174=2 left unused", "ddhost: note: --reply read_index_parameter_1=3 left unused"}},
        {{"__QRV__init_download", "--reply", "174=0", "--reply", "174=0"}, {}},
        {{"loop_test", "--answer", "3"}, {}},
    };
    for (const Case& c : cases) {
        Outcome o;
        runJson(c.args, &o);
        std::vector<std::string> notes;
        // Notes about a method that is not valid in the state are left out; another test covers
        // those.
        for (const auto& line : linesOf(o.err))
            if (line.rfind("ddhost: note:", 0) == 0 && line.find("is not valid") == std::string::npos)
                notes.push_back(line);
        EXPECT_EQ(notes, c.notes) << shown(c.args);
        // Answers may be access codes: the note names positions only.
        EXPECT_EQ(o.err.find("80573"), std::string::npos);
        // Neither code given as an answer may appear anywhere in standard error.
        EXPECT_EQ(o.err.find("56094"), std::string::npos);
    }
}

TEST_F(Program, AMethodNotValidInTheStateRunsWithANote) {
    // Setting QRVsingleStorage___DTMvisibility to 1 makes the method valid, and the note
    // disappears.
    const std::string note =
        "ddhost: note: __QRV__post_upload is not valid in this state (a host would not offer it); it runs all the same";
    Outcome o;
    const json invalid = runJson({"__QRV__post_upload"}, &o);
    EXPECT_EQ(linesOf(o.err), std::vector<std::string>{note});
    // The method runs anyway: its body makes calls.
    EXPECT_FALSE(invalid["calls"].empty()) << "the body did not run";

    const json valid = runJson({"__QRV__post_upload", "--set", "QRVsingleStorage___DTMvisibility=1"}, &o);
    EXPECT_EQ(o.err, "");
    EXPECT_FALSE(valid["calls"].empty());
}

TEST_F(Program, ValuesListOnlyWhatTheRunChanged) {
    // __QRV__pre_download copies SWLock into SWLock_BACKUP: unset, the copy is
    // Empty and leaves SWLock_BACKUP as it was.
    const json unset = runJson({"__QRV__pre_download"});
    // An unset SWLock gives an Empty copy, so SWLock_BACKUP is unchanged and not listed.
    EXPECT_FALSE(unset["values"].contains("SWLock_BACKUP")) << unset["values"];
    // SWLock itself is reported as a Long with its value masked.
    EXPECT_EQ(unset["values"]["SWLock"], json({{"type", "Long"}, {"value", "<access code>"}}));

    const json set = runJson({"__QRV__pre_download", "--set", "SWLock=5"});
    EXPECT_EQ(set["values"]["SWLock_BACKUP"], json({{"type", "Long"}, {"value", 5}})) << set["values"];
    // Equal in value but not in type is a change.
    const json retyped = runJson({"__QRV__pre_download", "--set", "SWLock=5", "--set", "SWLock_BACKUP=5.0"});
    // A Double 5.0 replaced by a Long 5 is listed.
    EXPECT_EQ(retyped["values"]["SWLock_BACKUP"], json({{"type", "Long"}, {"value", 5}})) << retyped["values"];
    // The same type and value: not listed.
    const json same = runJson({"__QRV__pre_download", "--set", "SWLock=5", "--set", "SWLock_BACKUP=5"});
    EXPECT_FALSE(same["values"].contains("SWLock_BACKUP")) << same["values"];

    // A run that changes nothing says so in its text, as it does of the other empty fields.
    const json none = runJson({"return_to_normal"});
    // return_to_normal changes no value.
    ASSERT_TRUE(none["values"].empty()) << none["values"];
    const Outcome text = ddhostRun({"run", "return_to_normal"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const auto lines = linesOf(text.out);
    // In text, empty values and abort_runs read "(none)", as renderText writes them.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  values: (none)"), lines.end()) << text.out;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  abort_runs: (none)"), lines.end()) << text.out;

    // A value that differs only in the sign of zero is a change too; the same bits
    // again are none.
    const json signed0 = runJson({"__QRV__pre_download", "--set", "SWLock=-0.0", "--set", "SWLock_BACKUP=0.0"});
    // -0.0 equals 0.0 as doubles, so only a comparison of bits finds this change; signbit shows
    // the -0.0 survived the JSON.
    ASSERT_TRUE(signed0["values"].contains("SWLock_BACKUP")) << signed0["values"];
    EXPECT_EQ(signed0["values"]["SWLock_BACKUP"]["type"], "Double");
    EXPECT_TRUE(std::signbit(signed0["values"]["SWLock_BACKUP"]["value"].get<double>()));
    const json same0 = runJson({"__QRV__pre_download", "--set", "SWLock=-0.0", "--set", "SWLock_BACKUP=-0.0"});
    EXPECT_FALSE(same0["values"].contains("SWLock_BACKUP")) << same0["values"];
}

TEST_F(Program, ALockReadAnsweredWithACommunicationErrorLeavesTheHostsCopy) {
    // The lock read (command 174) of a full download's pre-download aborts on a
    // communication error as on a refusal; the device's code must not reach the
    // host's SWLock either way: the run does not change it.
    const std::vector<std::string> download = {"__QRV__pre_download", "--set", "QRVsingleStorage___DTMvisibility=1",
                                               "--set", "SWLock=100", "--set", "SWLock_BACKUP=4711",
                                               "--device", "SWLock=4242"};
    // A communication error bit, a device status with a communication error, and response code 2
    // each abort the download.
    for (const char* reply : {"174=0,0,1", "174=0,0x40,0x10", "174=2"}) {
        std::vector<std::string> args = download;
        args.insert(args.end(), {"--reply", reply});
        const json r = runJson(args);
        EXPECT_EQ(r["aborted"], true) << shown(args);
        // The device's 4242 does not reach the host's SWLock, and SWLock_BACKUP stays as it was
        // set.
        EXPECT_FALSE(r["values"].contains("SWLock")) << shown(args) << r["values"];
        EXPECT_FALSE(r["values"].contains("SWLock_BACKUP")) << shown(args) << r["values"];
        // response_code changes, so values is not empty merely because nothing was recorded.
        EXPECT_TRUE(r["values"].contains("response_code")) << shown(args) << r["values"];
    }
}

TEST_F(Program, AValueSetAgainWithOtherBitsIsKept) {
    // Pressure1UnitText is the unit of the primary value while Pressure1Unit is 0
    // or unset; the unit shows the value as text, where 0.0 and -0.0 differ.
    auto unit = [](const std::vector<std::string>& values) {
        // unit returns PrimaryVariable's unit as JSON text after the given --set values of
        // Pressure1UnitText, applied in order.
        std::vector<std::string> args = {"describe", "PrimaryVariable", "--json"};
        for (const std::string& v : values) args.insert(args.end(), {"--set", "Pressure1UnitText=" + v});
        const Outcome o = ddhostRun(args);
        EXPECT_EQ(o.exitCode, 0) << shown(args) << "\n" << o.err;
        // On failure a one-item array holding an empty object keeps at(0) working, and unit gives
        // "null".
        const json items = o.exitCode == 0 ? json::parse(o.out) : json::array({json::object()});
        return items.at(0).value("unit", json()).dump();
    };
    // A later --set with the same value in other bits replaces the earlier one: 0.0 then -0.0
    // gives "-0", and -0.0 then 0.0 gives "0".
    EXPECT_EQ(unit({"-0.0"}), "\"-0\"");
    EXPECT_EQ(unit({"0.0", "-0.0"}), "\"-0\"");
    EXPECT_EQ(unit({"-0.0", "0.0"}), "\"0\"");
}

TEST_F(Program, RepliesChangeNothingButTheTransmittersAnswers) {
    // loop_test writes the loop current to the variable that primary_variable_code
    // chooses (dynamic_variables[1].ANALOG_VALUE), and sends it with command 40.
    const std::vector<std::string> loopTest = {"loop_test", "--set", "primary_variable_code=0", "--answer", "0",
                                               "--answer", "3"};
    // The plain run, with answers 0 and 3, writes a Single 0.0 to dummy_float.
    json plain = runJson(loopTest);
    ASSERT_EQ(plain["values"]["dummy_float"], json({{"type", "Single"}, {"value", 0.0}})) << plain["values"];
    // Answers the transmitter gives anyway (code 0), to the test's command or to one
    // it never sends, by number or by name: the same run.
    for (const std::vector<std::string>& replies :
         {std::vector<std::string>{"--reply", "40=0"}, std::vector<std::string>{"--reply", "174=0"},
          std::vector<std::string>{"--reply", "read_index_parameter_1=0", "--reply", "40=0", "--reply", "40=0"}}) {
        // Each set of replies gives code 0, which the transmitter gives anyway, so the record must
        // equal the plain run's.
        std::vector<std::string> args = loopTest;
        args.insert(args.end(), replies.begin(), replies.end());
        EXPECT_EQ(runJson(args), plain) << shown(args);
    }

    // The abort method alone, refused twice: its 0 mA still goes to the variable.
    json leave = runJson({"leave_fixed_current_mode", "--in-abort", "--set", "primary_variable_code=0",
                                "--reply", "40=6", "--reply", "40=6"});
    // The abort method runs alone with --in-abort. Its two refusals with code 6 are followed by
    // the transmitter's own code 0, as the codes collected below show.
    ASSERT_FALSE(leave["calls"].empty());
    // The first call writes 0.0 to dummy_float, before any reply.
    EXPECT_EQ(leave["calls"][0]["builtin"], "AssignFloat");
    EXPECT_EQ(leave["calls"][0]["args"], json::array({"dummy_float", 0.0}));
    EXPECT_EQ(leave["calls"][0]["result"], true);
    EXPECT_EQ(leave["values"]["dummy_float"], json({{"type", "Single"}, {"value", 0.0}})) << leave["values"];
    std::vector<json> codes;
    for (const auto& call : leave["calls"])
        if (call.contains("reply")) codes.push_back(call["reply"]["response_code"]["code"]);
    EXPECT_EQ(codes, (std::vector<json>{6, 6, 0}));
}

TEST_F(Program, AFailedWriteToStandardOutputIsExitOneWithOneLine) {
    // strerror gives the same text for ENOSPC that ddhost's message uses on this system.
    const std::string line = "ddhost: cannot write to standard output: " + std::string(std::strerror(ENOSPC));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"describe", "--json"}, std::vector<std::string>{"describe", "SWLock"},
          std::vector<std::string>{"info"}, std::vector<std::string>{"registry", "--json"},
          std::vector<std::string>{"overview"}, std::vector<std::string>{"overview", "--json"},
          std::vector<std::string>{"run", "__QRV__ResetCCFMethod"}, std::vector<std::string>{"--help"},
          std::vector<std::string>{"help", "run"}, std::vector<std::string>{"--version"},
          std::vector<std::string>{"--version", "--json"}}) {
        // Every command, the help and the version must end with status 1 and that single line.
        const Outcome o = ddhostRun(args, Stdout::DevFull);
        EXPECT_EQ(o.exitCode, 1) << shown(args) << "\n" << o.err;
        EXPECT_EQ(linesOf(o.err), std::vector<std::string>{line}) << shown(args);
    }
    // A reader that went away: a failure, without a word, as filters do.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"describe", "--json"}, std::vector<std::string>{"--help"}}) {
        // With SIGPIPE ignored, writes to the closed pipe fail with EPIPE; ddhost must exit with
        // 1, not be ended by a signal, and say nothing.
        const Outcome o = ddhostRun(args, Stdout::ClosedPipe);
        EXPECT_EQ(o.signal, 0) << shown(args);
        EXPECT_EQ(o.exitCode, 1) << shown(args);
        EXPECT_EQ(o.err, "") << shown(args);
    }
}

// The help's line about --json, in one line ("" when there is none).
std::string jsonLineOf(const std::string& help) {
    // The option's line starts after a newline with two spaces; without such a line the help lists
    // no --json.
    const std::size_t at = help.find("\n  --json ");
    if (at == std::string::npos) return "";
    // The line runs from after that newline to the next one.
    std::string line = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
    // Its continuation lines, indented further than the options.
    for (std::size_t next = help.find('\n', at + 1); next != std::string::npos && help.compare(next + 1, 6, "      ") == 0;
         next = help.find('\n', next + 1)) {
        // A line that starts with six spaces continues the one before it; its leading spaces are
        // dropped and it is joined on with one space.
        std::string more = help.substr(next + 1, help.find('\n', next + 1) - next - 1);
        line += " " + more.substr(more.find_first_not_of(' '));
    }
    return line;
}

TEST_F(Program, JsonWhereverTheHelpListsIt) {
    // The help says where --json answers: every command and --version, but not the help.
    const std::string overviewLine = jsonLineOf(ddhostRun({"--help"}).out);
    // The overview's --json line names --version and says the help is text only.
    EXPECT_NE(overviewLine.find("--version"), std::string::npos) << overviewLine;
    EXPECT_NE(overviewLine.find("the help is text only"), std::string::npos) << overviewLine;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"overview"}, std::vector<std::string>{"info"}, std::vector<std::string>{"registry"},
          std::vector<std::string>{"describe", "SWLock"}, std::vector<std::string>{"run", "__QRV__ResetCCFMethod"}}) {
        // Each command's help must say in its --json line that the help is text only, and the
        // command with --json must give valid JSON.
        const std::string line = jsonLineOf(ddhostRun({"help", args[0]}).out);
        EXPECT_NE(line.find("the help is text only"), std::string::npos) << args[0] << ": " << line;
        std::vector<std::string> withJson = args;
        withJson.push_back("--json");
        const Outcome o = ddhostRun(withJson);
        EXPECT_EQ(o.exitCode, 0) << shown(withJson) << "\n" << o.err;
        EXPECT_TRUE(json::accept(o.out)) << shown(withJson) << "\n" << o.out.substr(0, 300);
    }
}

// overview --json must count the same items as the registry, and each field it gives must appear
// in the text in the layout built below.
TEST_F(Program, TheOverviewJsonSaysWhatItsTextSays) {
    const Outcome j = ddhostRun({"overview", "--json"});
    ASSERT_EQ(j.exitCode, 0) << j.err;
    json summary = json::parse(j.out);
    json registry = json::parse(ddhostRun({"registry", "--json"}).out);
    EXPECT_EQ(summary["items"]["counts"], registry["counts"]);
    std::size_t total = 0;
    for (const auto& [kind, n] : registry["counts"].items()) total += n.get<std::size_t>();
    EXPECT_EQ(summary["items"]["total"], total);

    const std::string text = ddhostRun({"overview"}).out;
    json& device = summary["device"];
    // Lines the text must hold, built from the JSON fields.
    std::vector<std::string> lines = {
        "Device:  " + device["manufacturer"].get<std::string>() + " " + device["name"].get<std::string>() + " (" +
            device["description"].get<std::string>() + ")",
        "Version: " + summary["version"].get<std::string>(),
        "Items (" + std::to_string(total) + "):",
        "Root menu (root_menu, \"" + summary["root_menu"]["label"].get<std::string>() + "\"):",
    };
    const json& entries = summary["root_menu"]["entries"];
    ASSERT_TRUE(entries.is_array() && !entries.empty()) << summary;
    for (const json& e : entries) {
        EXPECT_EQ(e["ref"].size(), 2u) << e;
        std::string line = "  " + e["ref"]["name"].get<std::string>();
        // The kind in brackets starts at column 26, or one space after a longer name. For example,
        // a 10-character name with its two-space indent is 12 long and gets 14 spaces.
        line += std::string(line.size() < 26 ? 26 - line.size() : 1, ' ') + "[" + e["ref"]["kind"].get<std::string>() + "]";
        lines.push_back(line);
    }
    for (const std::string& line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    for (const json& e : entries) {
        if (e.contains("label")) {
            // A label, where one is given, ends a line of the text.
            EXPECT_NE(text.find(e["label"].get<std::string>() + "\n"), std::string::npos) << e;
        }
    }
}

TEST_F(Program, AnAnswerThatOnlyRoundsIsTaken) {
    // A Float holds it, rounded: 1e-60 becomes 0, 3.4e38 stays within its range.
    for (const char* answer : {"1e-60", "3.4e38", "-3.4e38"}) {
        const json run = runJson({"loop_test", "--set", "primary_variable_code=0", "--answer", "2", "--answer", answer,
                                  "--answer", "3"});
        EXPECT_EQ(run["aborted"], true) << answer;  // ended by End
        bool fixed = false;  // the operator is told of the fixed current
        // The message about the fixed current shows the rounded answer was used.
        for (const json& call : run["calls"])
            if (call.contains("shown") && call["shown"].is_string() &&
                call["shown"].get<std::string>().starts_with("Fld dev output is fixed at "))
                fixed = true;
        EXPECT_TRUE(fixed) << answer << ": " << run["calls"];
    }
}

TEST_F(Program, AListWithNoAnswerLeftIsCancelled) {
    // The operator who picks nothing: the selection answers -1, the run is aborted
    // there and its abort method runs; the run itself is done.
    const json run = runJson({"loop_test", "--set", "primary_variable_code=0"});
    // Without answers, there is exactly one selection; it returns -1 and aborts, and
    // return_to_normal runs as the abort method.
    std::vector<json> selections;
    for (const json& call : run["calls"])
        if (call["builtin"] == "SelectFromList") selections.push_back(call);
    ASSERT_EQ(selections.size(), 1u) << run["calls"];
    EXPECT_EQ(selections[0]["result"], -1);
    EXPECT_EQ(selections[0]["aborts"], true);
    EXPECT_EQ(run["aborted"], true);
    EXPECT_EQ(run["abort_runs"], json::array({"return_to_normal"}));
}

TEST_F(Program, ExitStatusOfRuns) {
    // An aborted run is done; a run whose request fails is not.
    const Outcome aborted = ddhostRun({"run", "__QRV__pre_upload", "--abort-at", "1", "--json"});
    // An aborted run still gives status 0.
    EXPECT_EQ(aborted.exitCode, 0) << aborted.err;
    EXPECT_EQ(json::parse(aborted.out)["aborted"], true);
    // Here the second answer reaches the body and the run fails there, with status 1 and a message
    // naming the method.
    const Outcome failed = ddhostRun({"run", "loop_test", "--answer", "2", "--answer", "4"});
    EXPECT_EQ(failed.exitCode, 1) << failed.err;
    EXPECT_NE(failed.err.find("ddhost: the run of loop_test failed: "), std::string::npos) << failed.err;
}

}  // namespace
