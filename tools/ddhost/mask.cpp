#include "mask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <system_error>

#include "values.h"

namespace ddhost {

using json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kCodeVariables[] = {
    "SWLock",           "SWLock_BACKUP",  "SilPasswordStart",    "SilPasswordStart_LOCAL",
    "SilPasswordEnd",   "SilPasswordEnd_LOCAL",
    // write_SilPasswordStart keeps the entered start code here before it goes on.
    "is_SilPasswordStart",
};

bool isIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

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

// The end of the number that starts at `i` (a digit, or a point before a digit):
// digits, an optional fraction, an optional exponent.
std::size_t numberEnd(std::string_view t, std::size_t i) {
    while (i < t.size() && isDigit(t[i])) ++i;
    if (i + 1 < t.size() && t[i] == '.' && isDigit(t[i + 1])) {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        if (j < t.size() && isDigit(t[j])) {
            while (j < t.size() && isDigit(t[j])) ++j;
            i = j;
        }
    }
    return i;
}

// The end of the 0x hexadecimal number that starts at `i`, or `i` when none does.
std::size_t hexEnd(std::string_view t, std::size_t i) {
    if (i + 2 >= t.size() || t[i] != '0' || (t[i + 1] != 'x' && t[i + 1] != 'X') || !isHexDigit(t[i + 2])) return i;
    std::size_t j = i + 2;
    while (j < t.size() && isHexDigit(t[j])) ++j;
    return j;
}

// The number a whole text spells (blanks around it allowed), if any.
std::optional<double> numberOf(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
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

std::string AccessCodeMask::maskLine(std::string_view line) const {
    if (!mentionsCodeVariable(line)) return std::string(line);
    std::string out;
    std::size_t i = 0;
    while (i < line.size()) {
        // A number begins with a digit that no identifier character or point precedes.
        const bool starts = isDigit(line[i]) && (i == 0 || (!isIdentifierChar(line[i - 1]) && line[i - 1] != '.'));
        if (!starts) {
            out += line[i++];
            continue;
        }
        const std::size_t end = numberEnd(line, i);
        const std::string_view token = line.substr(i, end - i);
        const bool whole = end == line.size() || !isIdentifierChar(line[end]);
        // A minus sign in front (not a hyphen inside a word) makes the number negative.
        const bool negative = i > 0 && line[i - 1] == '-' && (i < 2 || !isIdentifierChar(line[i - 2]));
        auto n = numberOf(token);
        if (n && negative) n = -*n;
        if (whole && n && isCodeNumber(*n))
            out += kAccessCodeMask;
        else
            out += token;
        i = end;
    }
    return out;
}

std::string AccessCodeMask::maskTyped(std::string_view text) const {
    // An integer token (decimal digits, or 0x and hexadecimal digits) that is a code.
    auto isCodeValue = [this](std::string_view token) {
        const std::optional<std::int64_t> v = readInteger(token).value;
        return v && *v >= 0 && *v <= 0xFFFFFFFF && isCodeNumber(static_cast<double>(*v));
    };
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // A number begins with a digit, or with its point (".1e3").
        const bool starts = isDigit(text[i]) || (text[i] == '.' && i + 1 < text.size() && isDigit(text[i + 1]));
        if (!starts) {
            out += text[i++];
            continue;
        }
        // The whole number first (hexadecimal, or decimal with fraction and exponent).
        const std::size_t hex = hexEnd(text, i);
        const std::size_t end = hex > i ? hex : numberEnd(text, i);
        const std::string_view token = text.substr(i, end - i);
        const bool code = hex > i ? isCodeValue(token)
                                  : [&] { auto n = numberOf(token); return n && isCodeNumber(*n); }();
        if (code) {
            out += kAccessCodeMask;
            i = end;
            continue;
        }
        // Then each run of decimal digits in it.
        for (std::size_t j = i; j < end;) {
            if (!isDigit(text[j])) {
                out += text[j++];
                continue;
            }
            std::size_t k = j;
            while (k < end && isDigit(text[k])) ++k;
            const std::string_view run = text.substr(j, k - j);
            if (isCodeValue(run))
                out += kAccessCodeMask;
            else
                out += run;
            j = k;
        }
        i = end;
    }
    return out;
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
        if (item.contains("value")) maskIfCode(item["value"]);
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
            if (onCodeVariable || locals) {
                if (args.is_array())
                    for (json& a : args) maskIfCode(a);
                if (call.contains("result")) maskIfCode(call["result"]);
            }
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
            if (carriesAccessCode(name)) maskIfCode(value);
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
