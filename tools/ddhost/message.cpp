#include "message.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "mask.h"
#include "values.h"

namespace ddhost {

namespace {

constexpr std::size_t kWhole = 60;  // a text of up to this many characters is shown whole
constexpr std::size_t kShown = 40;  // of a longer one, this many

// The code point of the well-formed UTF-8 sequence at `i` and its length, or
// nothing when the byte there starts none (a stray continuation byte, a byte that
// never occurs, a sequence cut short, an overlong form, an encoded surrogate, a
// value beyond U+10FFFF).
struct Decoded {
    char32_t codePoint;
    std::size_t length;
};
std::optional<Decoded> decode(std::string_view t, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) return Decoded{b, 1};
    std::size_t length = 0;
    char32_t cp = 0, least = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2, cp = b & 0x1F, least = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, cp = b & 0x0F, least = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, cp = b & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + length > t.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return Decoded{cp, length};
}

// The escape of a control character: \x1b in ASCII, \u0085 beyond.
std::string controlEscape(char32_t c) {
    char buf[16];
    if (c < 0x80)
        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(c));
    else
        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
    return buf;
}

// Appends the character of `text` at `i` to `out` as oneLine shows it (itself, an
// escape, or U+FFFD for a byte that is no part of well-formed UTF-8); answers the
// number of bytes of `text` it took.
std::size_t showCharacter(std::string_view text, std::size_t i, std::string& out) {
    const auto d = decode(text, i);
    if (!d) {
        out += "\xEF\xBF\xBD";  // U+FFFD
        return 1;
    }
    const char32_t c = d->codePoint;
    if (c == '\\')
        out += "\\\\";
    else if (c == '\n')
        out += "\\n";
    else if (c == '\r')
        out += "\\r";
    else if (c == '\t')
        out += "\\t";
    else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F))
        out += controlEscape(c);
    else
        out.append(text.substr(i, d->length));
    return d->length;
}

// The number of characters of `text` as typed: each well-formed character counts
// one, and so does each byte that is none.
std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) {
        auto d = decode(text, i);
        i += d ? d->length : 1;
    }
    return n;
}

// The length of the unit of `line` (a line as oneLine writes it, masked) that
// starts at `i`: the mask, an escape (\\, \n, \x1b, \u0085, with the mask that
// took its last digits: \u00<access code>), or one character.
std::size_t unitLength(std::string_view line, std::size_t i) {
    if (line.substr(i).starts_with(kAccessCodeMask)) return kAccessCodeMask.size();
    if (line[i] == '\\' && i + 1 < line.size()) {
        // The escape's hexadecimal digits, as many as are left of them: the mask
        // may have taken them.
        const std::size_t most = line[i + 1] == 'x' ? 2 : line[i + 1] == 'u' ? 4 : 0;
        std::size_t end = i + 2;
        while (end < line.size() && end < i + 2 + most && isHexDigit(line[end])) ++end;
        // An escape and the mask that took its last digits stay together.
        if (end < i + 2 + most && line.substr(end).starts_with(kAccessCodeMask)) end += kAccessCodeMask.size();
        return end - i;
    }
    const auto d = decode(line, i);
    return d ? d->length : 1;
}

// Where excerpt cuts `line`: after the most whole units whose characters number
// at most kShown; then, where the cut would split a run of decimal digits (the
// first digits of a run may be a code), back to the start of the unit in which
// the run starts.
std::size_t cutPoint(std::string_view line) {
    std::vector<std::size_t> starts;  // the start of each unit before the cut
    std::size_t end = 0, shown = 0;
    while (end < line.size()) {
        const std::size_t length = unitLength(line, end);
        const std::size_t width = characters(line.substr(end, length));
        if (shown + width > kShown) break;
        starts.push_back(end);
        shown += width;
        end += length;
    }
    if (end == 0 || end == line.size() || !isDigit(line[end - 1]) || !isDigit(line[end])) return end;
    const std::size_t run = [&] {
        std::size_t i = end;
        while (i > 0 && isDigit(line[i - 1])) --i;
        return i;
    }();
    while (!starts.empty() && starts.back() > run) starts.pop_back();
    return starts.empty() ? 0 : starts.back();
}

}  // namespace

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) i += showCharacter(text, i, out);
    return out;
}

std::string echo(std::string_view text, const AccessCodeMask& mask) { return mask.maskTyped(oneLine(text)); }

std::string echo(std::string_view text) { return echo(text, AccessCodeMask::inForce()); }

std::string excerpt(std::string_view text, const AccessCodeMask& mask) {
    const std::string line = echo(text, mask);
    if (characters(line) <= kWhole) return line;
    // The part shown is masked again: cut short, a number can become a code
    // ("0x13ABD" of "0x13ABD0").
    const std::string shown = mask.maskTyped(std::string_view(line).substr(0, cutPoint(line)));
    return shown + "... (" + std::to_string(characters(text)) + " characters)";
}

std::string excerpt(std::string_view text) { return excerpt(text, AccessCodeMask::inForce()); }

std::string maskedPath(std::string_view path) { return AccessCodeMask::inForce().maskTyped(path); }

std::string pathLine(std::string_view path) { return echo(path); }

std::string ordinal(std::size_t n) {
    const char* suffix = "th";
    if (n % 100 < 11 || n % 100 > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

}  // namespace ddhost
