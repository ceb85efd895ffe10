#include "mask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// Whether a number as ddhost reads it starts at `i`: a digit, or a point before a digit.
bool numberStarts(std::string_view t, std::size_t i) {
    return isDigit(t[i]) || (t[i] == '.' && i + 1 < t.size() && isDigit(t[i + 1]));
}

// The number that starts at `i` as the mask takes it: the value reader's number,
// but one that runs into the start of a 0x hexadecimal number ends there, so that
// no digit before it ("00x13ABD", "0x1A00x13ABD") hides the hexadecimal number
// that a reader sees. A point that the hexadecimal number follows at once (".0x1")
// starts no number: the answer then ends at `i`, and the caller moves on by the
// point.
NumberText maskedNumber(std::string_view t, std::size_t i) {
    NumberText n = readNumber(t, i);
    for (std::size_t k = i + 1; k < n.end; ++k)
        if (hexadecimalStarts(t, k)) return readNumber(t.substr(0, k), i);
    return n;
}

// The number a whole text spells ([+-] and blanks around it allowed), if any.
std::optional<double> numberOf(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    const std::optional<SignedNumber> n = readWholeNumber(t);
    if (!n || !n->number.value) return std::nullopt;
    return n->negative ? -*n->number.value : *n->number.value;
}

// The mask in place of the spelling of a code. A point that ends the spelling
// ("80573." at the end of a sentence) stays after the mask: it adds nothing to the
// number.
std::string masked(std::string_view spelling) {
    return std::string(kAccessCodeMask) + (spelling.ends_with('.') ? "." : "");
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

bool AccessCodeMask::isCodeNumber(double v) const {
    if (!std::isfinite(v)) return false;
    return std::ranges::any_of(codes_, [v](std::int32_t c) { return v == static_cast<double>(c); });
}

bool AccessCodeMask::isCode(const json& v) const {
    if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float()) return isCodeNumber(v.get<double>());
    if (v.is_string()) {
        auto n = numberOf(v.get_ref<const std::string&>());
        return n && isCodeNumber(*n);
    }
    if (isTyped(v)) return isCode(v["value"]);
    return false;
}

// A typed value keeps its type, so that a run can still be followed: only the
// number gives way to the mask.
void AccessCodeMask::maskIfCode(json& value) const {
    if (!isCode(value)) return;
    if (isTyped(value))
        value["value"] = std::string(kAccessCodeMask);
    else
        value = std::string(kAccessCodeMask);
}

std::size_t AccessCodeMask::maskNumber(std::string_view t, std::size_t i, std::string& out) const {
    if (!numberStarts(t, i)) return i;
    const NumberText n = maskedNumber(t, i);
    if (n.end == i) return i;
    const std::string_view token = t.substr(i, n.end - i);
    // The whole number first (hexadecimal, or decimal with fraction and exponent).
    if (n.value && isCodeNumber(*n.value)) {
        out += masked(token);
        return n.end;
    }
    // Then each run of decimal digits in it. A masked run parts the number, and each
    // part is masked in its turn, so that no part spells a code the whole did not
    // ("0xa" of 0xa1 once its 1 is masked).
    std::size_t part = i;
    bool parted = false;
    for (std::size_t j = i; j < n.end;) {
        if (!isDigit(t[j])) {
            ++j;
            continue;
        }
        std::size_t k = j;
        while (k < n.end && isDigit(t[k])) ++k;
        const NumberText r = readNumber(t.substr(j, k - j));
        if (r.value && isCodeNumber(*r.value)) {
            out += maskTyped(t.substr(part, j - part));
            out += kAccessCodeMask;
            part = k;
            parted = true;
        }
        j = k;
    }
    out += parted ? maskTyped(t.substr(part, n.end - part)) : std::string(token);
    return n.end;
}

std::size_t AccessCodeMask::maskStep(std::string_view t, std::size_t i, std::string& out) const {
    const std::size_t next = maskNumber(t, i, out);
    if (next > i) return next;
    out += t[i];
    return i + 1;
}

std::string AccessCodeMask::maskLine(std::string_view line) const {
    if (!mentionsCodeVariable(line)) return maskEscapes(line);
    std::string out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '"') {
            // A quoted text (a String value, with JSON escapes): as typed text, so
            // that a code inside it, or one an escape's digits run into, is masked.
            std::size_t end = i + 1;
            while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
            end = std::min(end, line.size());
            out += '"';
            out += maskTyped(line.substr(i + 1, end - i - 1));
            if (end < line.size()) out += '"';
            i = end + 1;
            continue;
        }
        if (isIdentifierStart(c)) {
            // A name, with the digits that belong to it (LinTypeX_00, Pressure1Unit).
            const std::size_t start = i;
            while (i < line.size() && isIdentifierChar(line[i])) ++i;
            out += line.substr(start, i - start);
            continue;
        }
        i = maskStep(line, i, out);
    }
    return out;
}

std::string AccessCodeMask::maskTyped(std::string_view text) const {
    std::string out;
    for (std::size_t i = 0; i < text.size();) i = maskStep(text, i, out);
    return out;
}

std::string AccessCodeMask::maskEscapes(std::string_view shown) const {
    std::string out;
    std::size_t i = 0;
    while (i < shown.size()) {
        if (shown[i] != '\\' || i + 1 == shown.size()) {
            out += shown[i++];
            continue;
        }
        const char kind = shown[i + 1];
        out += shown.substr(i, 2);
        i += 2;
        if (kind != 'x' && kind != 'u') continue;  // \\, \n, \" and the like: no digits
        // The number that begins in the escape's digits, with what runs on after it.
        const std::size_t next = maskNumber(shown, i, out);
        if (next > i) i = next;
    }
    return out;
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
            // the locals' own names: every local that equals a code is masked.
            const bool locals = call.contains("locals");
            if (onCodeVariable) {
                if (args.is_array())
                    for (json& a : args) maskValue(a);
            } else if (locals && args.is_array()) {
                for (json& a : args) maskIfCode(a);
            }
            if ((onCodeVariable || locals) && call.contains("result")) maskValue(call["result"]);
            if (locals && call["locals"].is_object())
                for (auto& [key, value] : call["locals"].items()) {
                    if (value.is_array())
                        for (json& element : value) maskIfCode(element);
                    else
                        maskIfCode(value);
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
