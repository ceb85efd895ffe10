#include "message.h"

#include <cstdint>
#include <cstdio>
#include <optional>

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

// Where excerpt cuts `masked` (what was typed, masked, before it is made one
// line): after the most whole units, each the mask or one character, whose one-line
// form is at most kShown characters; then back to the start of a run of decimal
// digits the cut would split, since a run's first digits may be a code.
std::size_t cutPoint(std::string_view masked) {
    std::size_t end = 0, shown = 0;
    std::string piece;
    while (end < masked.size()) {
        std::size_t length = kAccessCodeMask.size(), width = kAccessCodeMask.size();
        if (!masked.substr(end).starts_with(kAccessCodeMask)) {
            piece.clear();
            length = showCharacter(masked, end, piece);
            width = characters(piece);
        }
        if (shown + width > kShown) break;
        shown += width;
        end += length;
    }
    if (end < masked.size() && isDigit(masked[end]))
        while (end > 0 && isDigit(masked[end - 1])) --end;
    return end;
}

}  // namespace

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) i += showCharacter(text, i, out);
    return out;
}

std::string echo(std::string_view text, const AccessCodeMask& mask) {
    return mask.maskEscapes(oneLine(mask.maskTyped(text)));
}

std::string echo(std::string_view text) { return echo(text, AccessCodeMask::inForce()); }

std::string excerpt(std::string_view text, const AccessCodeMask& mask) {
    const std::string masked = mask.maskTyped(text);
    const std::string line = mask.maskEscapes(oneLine(masked));
    if (characters(line) <= kWhole) return line;
    // The part shown is masked again: cut short, a number can become a code
    // ("0x13ABD" of "0x13ABD0"). The mask works on the text as typed, so that the
    // escapes oneLine adds are taken for numbers only where their digits run into
    // what follows them (maskEscapes).
    const std::string shown = mask.maskTyped(std::string_view(masked).substr(0, cutPoint(masked)));
    return mask.maskEscapes(oneLine(shown)) + "... (" + std::to_string(characters(text)) + " characters)";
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
