#include "message.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "mask.h"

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

// The length in bytes of the unit of a oneLine text that starts at `i`: an escape,
// the mask, or one character.
std::size_t unitLength(std::string_view line, std::size_t i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
        if (line[i + 1] == 'x') return 4;
        if (line[i + 1] == 'u') return 6;
        return 2;
    }
    if (line.substr(i).starts_with(kAccessCodeMask)) return kAccessCodeMask.size();
    auto d = decode(line, i);
    return d ? d->length : 1;
}

}  // namespace

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto d = decode(text, i);
        if (!d) {
            out += "\xEF\xBF\xBD";  // U+FFFD
            ++i;
            continue;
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
        i += d->length;
    }
    return out;
}

std::string echo(std::string_view text) { return oneLine(AccessCodeMask::inForce().maskTyped(text)); }

std::string excerpt(std::string_view text) {
    const std::string line = echo(text);
    if (characters(line) <= kWhole) return line;
    std::size_t end = 0, shown = 0;
    while (end < line.size()) {
        const std::size_t length = unitLength(line, end);
        const std::size_t width = characters(std::string_view(line).substr(end, length));
        if (shown + width > kShown) break;
        shown += width;
        end += length;
    }
    return line.substr(0, end) + "... (" + std::to_string(characters(text)) + " characters)";
}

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
