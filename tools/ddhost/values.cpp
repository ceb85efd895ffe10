#include "values.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "message.h"

namespace ddhost {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

namespace {

// The position after the run of digits that starts at `i`.
std::size_t skipDigits(std::string_view t, std::size_t i) {
    while (i < t.size() && isDigit(t[i])) ++i;
    return i;
}

// Whether `t` spells a decimal, by one scan over its characters: [+-], digits, a
// point with digits (at least one digit in all), an optional exponent
// [eE][+-]digits; or digits with an exponent. Nothing else: no blanks, no "nan"
// or "inf".
bool isDecimal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t wholeEnd = skipDigits(t, i);
    std::size_t digits = wholeEnd - i;
    i = wholeEnd;
    bool decimal = false;
    if (i < t.size() && t[i] == '.') {
        decimal = true;
        const std::size_t fractionEnd = skipDigits(t, i + 1);
        digits += fractionEnd - (i + 1);
        i = fractionEnd;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        decimal = true;
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t exponentEnd = skipDigits(t, i);
        if (exponentEnd == i) return false;
        i = exponentEnd;
    }
    return decimal && i == t.size();
}

}  // namespace

IntegerText readInteger(std::string_view text) {
    IntegerText r;
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return r;
    for (char c : text)
        if (base == 16 ? !isHexDigit(c) : !isDigit(c)) return r;
    r.isInteger = true;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (ec != std::errc() || end != text.data() + text.size()) return r;  // beyond 64 bits
    constexpr std::uint64_t kMax = static_cast<std::uint64_t>(INT64_MAX);
    if (!negative && magnitude <= kMax) r.value = static_cast<std::int64_t>(magnitude);
    if (negative && magnitude <= kMax + 1) r.value = static_cast<std::int64_t>(0 - magnitude);
    return r;
}

plat::Variant parseValue(std::string_view text, std::string_view option) {
    if (text == "empty") return plat::Variant();
    if (text == "null") return plat::Variant::null();
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return plat::Variant::string(std::string(text.substr(1, text.size() - 2)));

    const std::string what(option);
    if (const IntegerText n = readInteger(text); n.isInteger) {
        if (!n.value || *n.value < INT32_MIN || *n.value > INT32_MAX)
            throw UsageError{what + ": the integer " + excerpt(text) + " does not fit a Long"};
        return plat::Variant::long_(static_cast<std::int32_t>(*n.value));
    }
    if (!isDecimal(text)) return plat::Variant::string(std::string(text));
    // from_chars takes no plus sign; the scan above allowed one at the front only.
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    double d = 0;
    auto [end, ec] = std::from_chars(first, last, d, std::chars_format::general);
    if (ec != std::errc() || end != last) throw UsageError{what + ": the number " + excerpt(text) + " does not fit a Double"};
    return plat::Variant::dbl(d);
}

std::pair<std::string, plat::Variant> parseSet(std::string_view arg, std::string_view option) {
    const std::size_t eq = arg.find('=');
    if (eq == std::string_view::npos || eq == 0)
        throw UsageError{std::string(option) + " takes NAME=VALUE, not \"" + excerpt(arg) + "\""};
    const std::string name(arg.substr(0, eq));
    return {name, parseValue(arg.substr(eq + 1), std::string(option) + " " + excerpt(name))};
}

}  // namespace ddhost
