/*
 * Reads numbers spelt on the command line and turns command-line texts into automation values.
 * Scanning helpers find where a hexadecimal or decimal spelling ends; readNumber applies them from
 * a position and converts the digits with std::from_chars; readWholeNumber adds an optional sign
 * and requires the spelling to cover the whole text. readInteger and parseValue build on
 * readWholeNumber, and parseSet splits NAME=VALUE before handing the value to parseValue.
 */
#include "values.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "message.h"

namespace ddhost {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool hexadecimalStarts(std::string_view t, std::size_t i) {
    // The i + 2 bound requires a digit after the prefix, so "0x" alone is not hexadecimal:
    // readNumber then takes only its "0" as a decimal.
    return i + 2 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X') && isHexDigit(t[i + 2]);
}

namespace {

// The position after the run of digits that starts at `i`.
std::size_t skipDigits(std::string_view t, std::size_t i) {
    while (i < t.size() && isDigit(t[i])) ++i;
    return i;
}

// The end of the 0x hexadecimal spelling that starts at `i`, or `i` when none does.
std::size_t hexadecimalEnd(std::string_view t, std::size_t i) {
    if (!hexadecimalStarts(t, i)) return i;
    std::size_t j = i + 2;
    while (j < t.size() && isHexDigit(t[j])) ++j;
    return j;
}

// The end of the decimal spelling that starts at `i` (at least one digit in its
// whole part and fraction together), or `i` when none does.
std::size_t decimalEnd(std::string_view t, std::size_t i) {
    std::size_t end = skipDigits(t, i);
    std::size_t digits = end - i;
    if (end < t.size() && t[end] == '.') {
        const std::size_t fractionEnd = skipDigits(t, end + 1);
        // A point with no digits on either side is not consumed, so "." ends the spelling before
        // it, while "5." and ".25" take the point.
        if (digits + (fractionEnd - end - 1) > 0) {
            digits += fractionEnd - end - 1;
            end = fractionEnd;
        }
    }
    if (digits == 0) return i;
    if (end < t.size() && (t[end] == 'e' || t[end] == 'E')) {
        std::size_t j = end + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        // The exponent is taken only when digits follow it: in "1e" or "1e+" the end stays after
        // "1".
        if (const std::size_t exponentEnd = skipDigits(t, j); exponentEnd > j) end = exponentEnd;
    }
    return end;
}

std::optional<std::uint64_t> integerValue(std::string_view digits, int base) {
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;  // beyond 64 bits
    return v;
}

}  // namespace

NumberText readNumber(std::string_view text, std::size_t at) {
    NumberText n;
    n.end = at;
    if (const std::size_t hex = hexadecimalEnd(text, at); hex > at) {
        n.end = hex;
        n.integer = true;
        // The prefix is cut off before conversion: "0x1F" passes "1F" and gives a magnitude of 31.
        n.magnitude = integerValue(text.substr(at + 2, hex - at - 2), 16);
        if (n.magnitude) n.value = static_cast<double>(*n.magnitude);
        return n;
    }
    n.end = decimalEnd(text, at);
    if (n.end == at) return n;
    const std::string_view spelling = text.substr(at, n.end - at);
    // Only bare digits count as an integer here; "5." or "5e2" stay non-integers but still get a
    // Double value (500 for "5e2").
    n.integer = skipDigits(spelling, 0) == spelling.size();
    if (n.integer) n.magnitude = integerValue(spelling, 10);
    double d = 0;
    auto [end, ec] = std::from_chars(spelling.data(), spelling.data() + spelling.size(), d, std::chars_format::general);
    // The value stays empty when from_chars fails, as for an exponent beyond a Double's range.
    if (ec == std::errc() && end == spelling.data() + spelling.size()) n.value = d;
    return n;
}

std::optional<SignedNumber> readWholeNumber(std::string_view text) {
    SignedNumber r;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        r.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    r.number = readNumber(text);
    // An empty text, a lone sign, or anything left after the number gives nothing.
    if (text.empty() || r.number.end != text.size()) return std::nullopt;
    return r;
}

IntegerText readInteger(std::string_view text) {
    IntegerText r;
    const std::optional<SignedNumber> n = readWholeNumber(text);
    if (!n || !n->number.integer) return r;
    r.isInteger = true;
    // An integer beyond 64 bits keeps isInteger true with no value.
    if (!n->number.magnitude) return r;
    constexpr std::uint64_t kMax = static_cast<std::uint64_t>(INT64_MAX);
    const std::uint64_t magnitude = *n->number.magnitude;
    if (!n->negative && magnitude <= kMax) r.value = static_cast<std::int64_t>(magnitude);
    // A negative magnitude may reach 2^63, so "-9223372036854775808" yields INT64_MIN through the
    // unsigned subtraction.
    if (n->negative && magnitude <= kMax + 1) r.value = static_cast<std::int64_t>(0 - magnitude);
    return r;
}

plat::Variant parseValue(std::string_view text, std::string_view option) {
    if (text == "empty") return plat::Variant();
    if (text == "null") return plat::Variant::null();
    // The size check keeps a lone quote from counting as both ends; mismatched quotes fall through
    // and stay part of the text.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return plat::Variant::string(std::string(text.substr(1, text.size() - 2)));

    const std::optional<SignedNumber> n = readWholeNumber(text);
    // A text that is not wholly a number, such as "12ab", becomes a String as typed.
    if (!n) return plat::Variant::string(std::string(text));
    const std::string what(option);
    if (n->number.integer) {
        // The integer is reread for its signed 64-bit value, then must fit 32 bits: "0x80000000"
        // (2147483648) is rejected.
        const std::optional<std::int64_t> v = readInteger(text).value;
        if (!v || *v < INT32_MIN || *v > INT32_MAX)
            throw UsageError{what + ": the integer " + excerpt(text) + " does not fit a Long"};
        return plat::Variant::long_(static_cast<std::int32_t>(*v));
    }
    if (!n->number.value) throw UsageError{what + ": the number " + excerpt(text) + " does not fit a Double"};
    // The sign is applied here because readNumber reads only unsigned spellings.
    return plat::Variant::dbl(n->negative ? -*n->number.value : *n->number.value);
}

std::pair<std::string, plat::Variant> parseSet(std::string_view arg, std::string_view option) {
    const std::size_t eq = arg.find('=');
    // Only the first '=' splits, so the value may itself contain '='; "=5" is rejected for its
    // empty name.
    if (eq == std::string_view::npos || eq == 0)
        throw UsageError{std::string(option) + " takes NAME=VALUE, not \"" + excerpt(arg) + "\""};
    const std::string name(arg.substr(0, eq));
    // The option label carries the name, so errors begin as "--set SWLock".
    return {name, parseValue(arg.substr(eq + 1), std::string(option) + " " + excerpt(name))};
}

}  // namespace ddhost
