#include "mask.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <streambuf>

#include "values.h"

namespace ddhost {

using json = nlohmann::ordered_json;

namespace {

// The variables that carry an access code: each is compared with a code, has a
// code written or copied into it by a method, or is the entry field a code is
// typed into and copied from.
constexpr std::string_view kCodeVariables[] = {
    // The lock register: the write-lock rules, the unlock conditions and the lock
    // checks of the wizards and of write_ResetInputValue compare it with the unlock
    // codes; __QRV__pre_download writes the service code into it, and
    // __QRV__post_download copies the backup back into it.
    "SWLock",
    // Its backup: __QRV__pre_download copies SWLock into it and compares it with the
    // service code.
    "SWLock_BACKUP",
    // The SIL start code: the SIL conditions and rules compare it with the start
    // code; write_SilPasswordStart copies the entry field into it.
    "SilPasswordStart",
    // The start code's entry field, copied into SilPasswordStart and is_SilPasswordStart.
    "SilPasswordStart_LOCAL",
    // The SIL confirmation code and its entry field, which write_SilPasswordEnd
    // copies into it.
    "SilPasswordEnd",
    "SilPasswordEnd_LOCAL",
    // write_SilPasswordStart keeps the entered start code here; the SIL conditions
    // compare it with the start code.
    "is_SilPasswordStart",
    // The reset-code entry field and the device variable write_ResetInputValue copies
    // it into: an operator types a numeric code there, and the method reads it
    // beside its tests of SWLock against the service code and unlock code 3.
    "ResetInputValue",
    "ResetInputValue_LOCAL",
};

bool isIdentifierStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isIdentifierChar(char c) { return isIdentifierStart(c) || isDigit(c); }

// Whether `line` names a code-carrying variable (as a whole identifier).
bool mentionsCodeVariable(std::string_view line) {
    for (std::string_view name : kCodeVariables) {
        for (std::size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            if ((at == 0 || !isIdentifierChar(line[at - 1])) && (end == line.size() || !isIdentifierChar(line[end])))
                return true;
        }
    }
    return false;
}

// Whether `v` is one of `codes`.
bool isOneOf(const std::vector<std::int32_t>& codes, double v) {
    return std::ranges::any_of(codes, [v](std::int32_t c) { return v == static_cast<double>(c); });
}

// The spans of a text that read as an access code in force, and the text with
// each of them shown as the mask. A span is masked when any of these readings
// takes it for a code:
// - every run of decimal digits, as long as it goes;
// - the number the value reader reads (readNumber) from every place where a reader
//   may start one: the first digit of every run of decimal digits (also of one
//   inside a hexadecimal number or after an escape's letter: "0x1e2" holds
//   "1e2"), and a point before a digit;
// - every 0x (0X) with the hexadecimal digits after it, wherever it starts, also
//   inside a run of digits ("00x13ABD");
// - where such a 0x starts inside a run of digits, the digits before it as a
//   number of their own ("1000x1" holds 100).
// Spans that overlap or touch become one mask. A point that ends a number
// ("80573." at the end of a sentence) stays after the mask: it adds nothing to
// the number. What the masks leave is read again as it then shows, until no
// reading takes more for a code: cut short by a mask, a number can become one
// (0x13ABD of "0x13ABD0x13ABD" once the second 0x13ABD is masked).
class Readings {
public:
    Readings(std::string_view text, const std::vector<std::int32_t>& codes)
        : text_(text), shown_(text), masked_(text.size(), false), codes_(codes) {}

    // Characters that no reading takes (the names of a trace line).
    void exclude(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) shown_[i] = kNoNumber;
    }

    // Reads from every place in [from, to), then on.
    void readFrom(std::size_t from, std::size_t to) {
        std::vector<std::size_t> starts(to - from);
        std::iota(starts.begin(), starts.end(), from);
        readAt(starts);
    }

    // Reads from each place of `starts` and masks what is a code; then reads again
    // what the new masks made, until nothing more is a code. Each round reads the
    // text as the round before left it and masks all it found at once.
    void readAt(const std::vector<std::size_t>& starts) {
        std::vector<Span> found;
        for (std::size_t p : starts) collect(p, found);
        std::erase_if(found, [](const Span& s) { return !s.code; });
        std::vector<std::size_t> next;
        std::vector<Span> before, now;
        while (!found.empty()) {
            mark(found, true);
            // A reading changes only next to a new mask: one that ran into it from
            // the left now ends there, and a run of digits may now start after it.
            next.clear();
            for (const Span& s : found) {
                if (s.begin > 0 && !masked_[s.begin - 1]) startsOfNumbersCutAt(s.begin, next);
                if (s.end < shown_.size() && !masked_[s.end]) next.push_back(s.end);
            }
            std::ranges::sort(next);
            next.erase(std::unique(next.begin(), next.end()), next.end());
            // Of the readings from those places, those the text did not show before.
            before.clear();
            mark(found, false);
            for (std::size_t p : next) collect(p, before);
            mark(found, true);
            now.clear();
            for (std::size_t p : next) collect(p, now);
            const auto place = [](const Span& s) { return std::pair(s.begin, s.end); };
            std::ranges::sort(before, {}, place);
            found.clear();
            for (const Span& s : now)
                if (s.code && !std::ranges::binary_search(before, place(s), {}, place)) found.push_back(s);
        }
    }

    // The text, each masked span as the mask.
    std::string text() const {
        std::string out;
        out.reserve(text_.size());
        for (std::size_t i = 0; i < text_.size();) {
            const bool masked = masked_[i];
            const std::size_t from = i;
            while (i < text_.size() && masked_[i] == masked) ++i;
            if (masked)
                out += kAccessCodeMask;
            else
                out.append(text_.substr(from, i - from));
        }
        return out;
    }

private:
    struct Span {
        std::size_t begin, end;
        bool code;
    };
    // What a masked or excluded character reads as: no part of a number.
    static constexpr char kNoNumber = ' ';

    bool digitAt(std::size_t i) const { return i < shown_.size() && isDigit(shown_[i]); }
    std::size_t digitsFrom(std::size_t i) const {
        while (digitAt(i)) ++i;
        return i;
    }
    std::size_t digitsBefore(std::size_t i) const {
        while (i > 0 && isDigit(shown_[i - 1])) --i;
        return i;
    }
    // Whether the decimal digits [from, to) spell a code.
    bool digitsAreCode(std::size_t from, std::size_t to) const {
        while (from < to && shown_[from] == '0') ++from;
        if (to - from > 10) return false;  // beyond every 32-bit code
        std::int64_t v = 0;
        for (std::size_t i = from; i < to; ++i) v = v * 10 + (shown_[i] - '0');
        return isOneOf(codes_, static_cast<double>(v));
    }

    // Masks the spans of `found` (or takes the masks back).
    void mark(const std::vector<Span>& found, bool masked) {
        for (const Span& s : found)
            for (std::size_t i = s.begin; i < s.end; ++i) {
                masked_[i] = masked;
                shown_[i] = masked ? kNoNumber : text_[i];
            }
    }

    // Each reading that starts at `p`, added to `found`.
    void collect(std::size_t p, std::vector<Span>& found) const {
        if (p >= shown_.size()) return;
        const bool runStart = digitAt(p) && (p == 0 || !digitAt(p - 1));
        const bool pointStart = shown_[p] == '.' && digitAt(p + 1);
        const bool hexStart = hexadecimalStarts(shown_, p);
        if (runStart) {
            const std::size_t end = digitsFrom(p);
            found.push_back({p, end, digitsAreCode(p, end)});
            if (end - 1 > p && hexadecimalStarts(shown_, end - 1)) found.push_back({p, end - 1, digitsAreCode(p, end - 1)});
        }
        if (runStart || pointStart || hexStart) {
            const NumberText n = readNumber(shown_, p);
            if (n.end > p)
                found.push_back({p, shown_[n.end - 1] == '.' ? n.end - 1 : n.end, n.value && isOneOf(codes_, *n.value)});
        }
    }

    // The places where the numbers start that a new mask at `a` cut short: each
    // reading that ran on into `a` now ends there, or before the exponent mark (and
    // its sign) or the x that is left of it.
    void startsOfNumbersCutAt(std::size_t a, std::vector<std::size_t>& out) const {
        for (std::size_t back = 0; back <= 2 && back < a; ++back) decimalStartsEndingAt(a - back, out);
        std::size_t h = a;
        while (h > 0 && isHexDigit(shown_[h - 1])) --h;
        if (h >= 2 && (shown_[h - 1] == 'x' || shown_[h - 1] == 'X') && shown_[h - 2] == '0') out.push_back(h - 2);
    }

    // The places where a decimal number that ends at `e` may start: digits with a
    // point and fraction, then an exponent.
    void decimalStartsEndingAt(std::size_t e, std::vector<std::size_t>& out) const {
        mantissaStartsEndingAt(e, out);
        const std::size_t d = digitsBefore(e);
        if (d == e) return;
        std::size_t m = d;  // the digits as an exponent's
        if (m > 0 && (shown_[m - 1] == '+' || shown_[m - 1] == '-')) --m;
        if (m > 0 && (shown_[m - 1] == 'e' || shown_[m - 1] == 'E')) mantissaStartsEndingAt(m - 1, out);
    }

    // The places where digits with a point and fraction ("5.25", ".25", "5.", "5")
    // that end at `e` start.
    void mantissaStartsEndingAt(std::size_t e, std::vector<std::size_t>& out) const {
        if (e > 0 && shown_[e - 1] == '.') {
            if (const std::size_t d = digitsBefore(e - 1); d < e - 1) out.push_back(d);
            return;
        }
        const std::size_t d = digitsBefore(e);
        if (d == e) return;
        out.push_back(d);
        if (d > 0 && shown_[d - 1] == '.') {
            out.push_back(d - 1);
            if (const std::size_t w = digitsBefore(d - 1); w < d - 1) out.push_back(w);
        }
    }

    std::string_view text_;
    std::string shown_;  // the text as the readings see it: masked and excluded characters are kNoNumber
    std::vector<bool> masked_;
    const std::vector<std::int32_t>& codes_;
};

// The number a whole text spells ([+-] and blanks around it allowed), if any.
std::optional<double> numberOf(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    const std::optional<SignedNumber> n = readWholeNumber(t);
    if (!n || !n->number.value) return std::nullopt;
    return n->negative ? -*n->number.value : *n->number.value;
}

bool isTyped(const json& v) { return v.is_object() && v.contains("type") && v.contains("value"); }

// An output stream that writes nowhere.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

}  // namespace

bool carriesAccessCode(std::string_view variable) {
    return std::ranges::find(kCodeVariables, variable) != std::ranges::end(kCodeVariables);
}

AccessCodeMask::AccessCodeMask(const rules::AccessCodes& codes)
    : codes_{codes.unlockCode1, codes.serviceCode, codes.unlockCode3, codes.silStartCode} {}

AccessCodeMask AccessCodeMask::inForce() {
    NullBuffer nothing;
    std::ostream silent(&nothing);
    return AccessCodeMask(rules::ResolveAccessCodes(std::getenv(rules::kAccessCodesVariable), silent));
}

bool AccessCodeMask::isCodeNumber(double v) const { return isOneOf(codes_, v); }

bool AccessCodeMask::isCode(const json& v) const {
    if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float()) return isCodeNumber(v.get<double>());
    if (v.is_string()) {
        auto n = numberOf(v.get_ref<const std::string&>());
        return n && isCodeNumber(*n);
    }
    if (isTyped(v)) return isCode(v["value"]);
    return false;
}

std::string AccessCodeMask::maskLine(std::string_view line) const {
    if (!mentionsCodeVariable(line)) return maskEscapes(line);
    Readings readings(line, codes_);
    // Names keep their digits (LinTypeX_00, Pressure1Unit, x80573): a letter or _
    // that no letter, digit or _ comes right before, and the letters, digits and _
    // after it. A quoted text (a String value, with JSON escapes) is read as a
    // whole, as typed text is: its words are no names.
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '"') {
            std::size_t end = i + 1;
            while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
            i = std::min(end, line.size()) + 1;
            continue;
        }
        if (isIdentifierStart(line[i]) && (i == 0 || !isIdentifierChar(line[i - 1]))) {
            const std::size_t start = i;
            while (i < line.size() && isIdentifierChar(line[i])) ++i;
            readings.exclude(start, i);
            continue;
        }
        ++i;
    }
    readings.readFrom(0, line.size());
    return readings.text();
}

std::string AccessCodeMask::maskTyped(std::string_view text) const {
    // Every reading holds a digit.
    if (std::ranges::none_of(text, isDigit)) return std::string(text);
    Readings readings(text, codes_);
    readings.readFrom(0, text.size());
    return readings.text();
}

std::string AccessCodeMask::maskEscapes(std::string_view shown) const {
    Readings readings(shown, codes_);
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i + 1 < shown.size();) {
        if (shown[i] != '\\') {
            ++i;
            continue;
        }
        const char kind = shown[i + 1];
        i += 2;
        if (kind != 'x' && kind != 'u') continue;  // \\, \n, \" and the like: no digits
        // The escape's hexadecimal digits (two after \x, four after \u).
        const std::size_t end = std::min(shown.size(), i + (kind == 'x' ? 2 : 4));
        for (; i < end && isHexDigit(shown[i]); ++i) starts.push_back(i);
    }
    readings.readAt(starts);
    return readings.text();
}

void AccessCodeMask::maskValue(json& value) const {
    if (isTyped(value)) {
        maskValue(value["value"]);
    } else if (value.is_string()) {
        value = maskTyped(value.get_ref<const std::string&>());
    } else if (value.is_number()) {
        // A number as the outputs write it: a code in force becomes the mask, and so
        // do the digits of one inside it (-80573, 80573.5), as in a text.
        const std::string shown = value.dump();
        std::string m = maskTyped(shown);
        if (m != shown) value = std::move(m);
    }
}

void AccessCodeMask::maskLines(json& lines) const {
    if (lines.is_string()) {
        lines = maskLine(lines.get_ref<const std::string&>());
        return;
    }
    if (!lines.is_array()) return;
    for (auto& line : lines)
        if (line.is_string()) line = maskLine(line.get_ref<const std::string&>());
}

void AccessCodeMask::maskItem(json& item) const {
    if (!item.is_object()) return;
    if (item.contains("name") && item["name"].is_string() && carriesAccessCode(item["name"].get<std::string>()))
        if (item.contains("value")) maskValue(item["value"]);
    if (item.contains("calls")) maskLines(item["calls"]);
    if (item.contains("messages")) maskLines(item["messages"]);
    if (item.contains("error") && item["error"].is_object() && item["error"].contains("description"))
        maskLines(item["error"]["description"]);
}

void AccessCodeMask::maskRun(json& run, const std::optional<std::string>& actionVariable) const {
    if (!run.is_object()) return;
    if (run.contains("calls") && run["calls"].is_array()) {
        for (json& call : run["calls"]) {
            if (!call.is_object()) continue;
            json noArgs = json::array();
            json& args = call.contains("args") ? call["args"] : noArgs;
            bool onCodeVariable = call.value("builtin", "") == "IGetVal" && actionVariable &&
                                  carriesAccessCode(*actionVariable);
            if (args.is_array())
                for (const json& a : args)
                    if (a.is_string() && carriesAccessCode(a.get<std::string>())) onCodeVariable = true;
            // A MethodLocals hand-over carries copies of the code variables under
            // the locals' own names: every local is masked as a value of a
            // code-carrying variable is.
            const bool locals = call.contains("locals");
            if ((onCodeVariable || locals) && args.is_array())
                for (json& a : args) maskValue(a);
            if ((onCodeVariable || locals) && call.contains("result")) maskValue(call["result"]);
            if (locals && call["locals"].is_object())
                for (auto& [key, value] : call["locals"].items()) {
                    if (value.is_array())
                        for (json& element : value) maskValue(element);
                    else
                        maskValue(value);
                }
            if (call.contains("shown")) maskLines(call["shown"]);
        }
    }
    if (run.contains("values") && run["values"].is_object())
        for (auto& [name, value] : run["values"].items())
            if (carriesAccessCode(name)) maskValue(value);
    if (run.contains("messages")) maskLines(run["messages"]);
    if (run.contains("trace") && run["trace"].is_object()) {
        json& trace = run["trace"];
        for (const char* key : {"calls", "messages"})
            if (trace.contains(key)) maskLines(trace[key]);
    }
    if (run.contains("error") && run["error"].is_object() && run["error"].contains("description"))
        maskLines(run["error"]["description"]);
}

}  // namespace ddhost
