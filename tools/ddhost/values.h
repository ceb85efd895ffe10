#pragma once
// Values typed on ddhost's command line (--set, --device, --answer, and the
// integers of the other options).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "plat/variant.h"

namespace ddhost {

// A malformed command line: ddhost prints the message and a pointer to the help
// of `command` (the overview when none) and exits 2.
struct UsageError {
    std::string message;
    std::string command = {};
};

// A decimal digit: 0-9; a hexadecimal digit: 0-9, a-f, A-F.
bool isDigit(char c);
bool isHexDigit(char c);

// A number as ddhost reads it, spelt from `at` on in a text: 0x (0X) and
// hexadecimal digits, or a decimal: digits with an optional point and fraction
// ("5", "5.", "5.25") or a point and fraction (".25"), then an optional exponent
// [eE][+-]digits ("1.e2"). No sign and no blanks: a sign is the caller's. The value
// reader takes a whole text of this form for a number; the access-code mask looks
// for the same form inside texts, so that every spelling ddhost reads as a number
// is masked as one.
struct NumberText {
    std::size_t end = 0;                     // the end of the longest such spelling; `at` when none starts there
    bool integer = false;                    // decimal digits alone, or 0x and hexadecimal digits
    std::optional<std::uint64_t> magnitude;  // an integer's value, when it fits 64 bits
    std::optional<double> value;             // the value as a Double, when it fits one
};
NumberText readNumber(std::string_view text, std::size_t at = 0);

// Whether a 0x hexadecimal number begins at `at` (0x or 0X and a hexadecimal digit).
bool hexadecimalStarts(std::string_view text, std::size_t at);

// A whole text read as one number: [+-] and a number as readNumber reads it, with
// nothing before or after; nothing for any other text.
struct SignedNumber {
    bool negative = false;
    NumberText number;
};
std::optional<SignedNumber> readWholeNumber(std::string_view text);

// What readInteger finds in a text.
struct IntegerText {
    bool isInteger = false;              // the text has an integer's form
    std::optional<std::int64_t> value;   // its value, when it fits 64 bits
};

// The one integer reader of every option and value: [+-], then an integer as
// readNumber reads it (decimal digits, or 0x and hexadecimal digits); nothing else
// (no blanks). Inputs of any length are read by one pass over their characters.
IntegerText readInteger(std::string_view text);

// The automation value a command-line text stands for: an integer (readInteger)
// is a Long, a decimal ([+-] and a decimal as readNumber reads it: digits.digits,
// .digits, digits., each with an optional exponent, or digits with an exponent) a
// Double, "empty" Empty, "null"
// Null, a text in matching quotes that text, anything else the text itself as a
// String. A number beyond a Long or a Double raises a UsageError whose message
// begins with `option` (the option the value belongs to, as "--set SWLock").
plat::Variant parseValue(std::string_view text, std::string_view option);

// NAME=VALUE of `option` (--set or --device); raises a UsageError naming `option`
// when there is no name.
std::pair<std::string, plat::Variant> parseSet(std::string_view arg, std::string_view option);

}  // namespace ddhost
