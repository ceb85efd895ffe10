#pragma once
// Values typed on ddhost's command line (--set, --answer).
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

// The automation value a command-line text stands for: an integer ([+-]digits) is a
// Long, a decimal ([+-]digits.digits, .digits, digits., each with an optional
// exponent, or digits with an exponent) a Double, "empty" Empty, "null" Null, a text
// in matching quotes that text, anything else the text itself as a String. A number
// beyond a Long or a Double raises a UsageError. Inputs of any length are read by
// one pass over their characters.
plat::Variant parseValue(std::string_view text);

// NAME=VALUE of --set; raises a UsageError when there is no name.
std::pair<std::string, plat::Variant> parseSet(std::string_view arg);

// `text` as it appears in a message: long texts are cut, with their length said.
std::string excerpt(std::string_view text);

}  // namespace ddhost
