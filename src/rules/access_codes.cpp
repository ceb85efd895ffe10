/*
 * Works out the four access codes in force for the process. Codes() reads the override variable
 * once through a function-local static. ResolveAccessCodes falls back to the built-in set when the
 * variable is absent or ParseAccessCodes rejects it, and only a rejection writes a message.
 * ParseAccessCodes splits on commas and gives each field to parseCode.
 */
#include "rules/access_codes.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

namespace rules {

AccessCodes BuiltInAccessCodes() {
    return AccessCodes{
        .unlockCode1 = 100,
        .serviceCode = 80573,
        .unlockCode3 = 56094,
        .silStartCode = 9307,
    };
}

namespace {

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<std::int32_t> parseCode(std::string_view field) {
    field = trimBlanks(field);
    // Nine digits at most keeps any accepted value below the int32 maximum, so from_chars cannot
    // overflow here.
    if (field.empty() || field.size() > 9) return std::nullopt;
    for (char c : field)
        if (c < '0' || c > '9') return std::nullopt;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Rejects zero in any spelling: "000" passes the digit check but parses to 0.
    if (ec != std::errc() || end != field.data() + field.size() || value == 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<AccessCodes> ParseAccessCodes(std::string_view text) {
    std::int32_t codes[4] = {};
    std::size_t count = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        // Checked before parsing, so "1,2,3,4,5" or a trailing comma as in "1,2,3,4," fails when a
        // fifth field appears.
        if (count == 4) return std::nullopt;  // a fifth field
        auto code = parseCode(text.substr(0, comma));
        if (!code) return std::nullopt;
        codes[count++] = *code;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // Fewer fields end here: "1,2,3" stops at the last field with count 3. Empty text already
    // failed in parseCode.
    if (count != 4) return std::nullopt;
    return AccessCodes{codes[0], codes[1], codes[2], codes[3]};
}

AccessCodes ResolveAccessCodes(const char* overrideText, std::ostream& err) {
    if (overrideText == nullptr) return BuiltInAccessCodes();
    if (auto parsed = ParseAccessCodes(overrideText)) return *parsed;
    // The message names the setting but never repeats its value.
    err << "QRVPressLevel: the value of " << kAccessCodesVariable
        << " is malformed (expected four comma-separated positive decimal numbers of at most nine digits:"
           " unlock code 1, service code, unlock code 3, SIL start code); the built-in access codes stay in force\n";
    return BuiltInAccessCodes();
}

const AccessCodes& Codes() {
    // The static is initialised once, so a later change to the variable is never seen.
    static const AccessCodes codes = ResolveAccessCodes(std::getenv(kAccessCodesVariable), std::cerr);
    return codes;
}

}  // namespace rules
