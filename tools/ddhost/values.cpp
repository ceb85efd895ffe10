#include "values.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace ddhost {

namespace {

enum class NumberForm { None, Integer, Decimal };

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The position after the run of digits that starts at `i`.
std::size_t skipDigits(std::string_view t, std::size_t i) {
    while (i < t.size() && isDigit(t[i])) ++i;
    return i;
}

// Which number `t` spells, by one scan over its characters: [+-], digits, an
// optional point with digits (at least one digit in all), an optional exponent
// [eE][+-]digits. Nothing else: no blanks, no "nan" or "inf", no hexadecimal.
NumberForm numberForm(std::string_view t) {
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
    if (digits == 0) return NumberForm::None;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        decimal = true;
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t exponentEnd = skipDigits(t, i);
        if (exponentEnd == i) return NumberForm::None;
        i = exponentEnd;
    }
    if (i != t.size()) return NumberForm::None;
    return decimal ? NumberForm::Decimal : NumberForm::Integer;
}

}  // namespace

std::string excerpt(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown + 20) return std::string(text);
    return std::string(text.substr(0, kShown)) + "... (" + std::to_string(text.size()) + " characters)";
}

plat::Variant parseValue(std::string_view text) {
    if (text == "empty") return plat::Variant();
    if (text == "null") return plat::Variant::null();
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return plat::Variant::string(std::string(text.substr(1, text.size() - 2)));

    const NumberForm form = numberForm(text);
    if (form == NumberForm::None) return plat::Variant::string(std::string(text));
    // from_chars takes no plus sign; the scan above allowed one at the front only.
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    if (form == NumberForm::Integer) {
        std::int32_t v = 0;
        auto [end, ec] = std::from_chars(first, last, v);
        if (ec != std::errc() || end != last) throw UsageError{"the integer " + excerpt(text) + " does not fit a Long"};
        return plat::Variant::long_(v);
    }
    double d = 0;
    auto [end, ec] = std::from_chars(first, last, d, std::chars_format::general);
    if (ec != std::errc() || end != last) throw UsageError{"the number " + excerpt(text) + " does not fit a Double"};
    return plat::Variant::dbl(d);
}

std::pair<std::string, plat::Variant> parseSet(std::string_view arg) {
    const std::size_t eq = arg.find('=');
    if (eq == std::string_view::npos || eq == 0)
        throw UsageError{"--set takes NAME=VALUE, not \"" + excerpt(arg) + "\""};
    return {std::string(arg.substr(0, eq)), parseValue(arg.substr(eq + 1))};
}

}  // namespace ddhost
