#include "text.h"

#include <cstdio>
#include <string>

#include "mask.h"

namespace ddhost {

using json = nlohmann::ordered_json;

std::string dump(const json& value, int indent) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

namespace {

bool isTypedValue(const json& v) {
    return v.is_object() && v.size() == 2 && v.contains("type") && v.contains("value") && v["type"].is_string();
}
// An item reference: {"name", "kind"} with the kind's name.
bool isRef(const json& v) {
    return v.is_object() && v.size() == 2 && v.contains("name") && v.contains("kind") && v["kind"].is_string();
}
// Whether `v` carries a code of a host code set: "code" with "name" (a text or null).
bool hasCode(const json& v) {
    return v.is_object() && v.contains("code") && v["code"].is_number_integer() && v.contains("name") &&
           (v["name"].is_string() || v["name"].is_null());
}
// A code object and nothing else: {"code": 4, "name": "ENUMERATED"}.
bool isCode(const json& v) { return hasCode(v) && v.size() == 2; }

// "4 (ENUMERATED)", or "4" for a code without a name.
std::string codeText(const json& v) {
    std::string s = dump(v["code"]);
    return v["name"].is_string() ? s + " (" + v["name"].get<std::string>() + ")" : s;
}

// A text as the text output shows it: quoted, so that blanks at the ends stay
// visible, with JSON's escapes, none of which runs into the digits after it to
// spell an access code in force.
std::string quoted(const json& v) {
    std::string shown = dump(v);
    if (shown.find('\\') != std::string::npos) shown = AccessCodeMask::inForce().maskEscapes(shown);
    return shown;
}

std::string scalar(const json& v) {
    if (v.is_null()) return "Nothing";
    if (v.is_string() && v.get_ref<const std::string&>() == kAccessCodeMask) return std::string(kAccessCodeMask);
    if (v.is_string()) return quoted(v);
    if (isTypedValue(v)) {
        const json& x = v["value"];
        // A masked number ("-<access code>") keeps its type and shows unquoted.
        if (x.is_string() && v["type"] != "String" &&
            x.get_ref<const std::string&>().find(kAccessCodeMask) != std::string::npos)
            return v["type"].get<std::string>() + " " + x.get<std::string>();
        return v["type"].get<std::string>() + (x.is_null() ? "" : " " + scalar(x));
    }
    if (isRef(v)) return v["name"].get<std::string>() + " (" + v["kind"].get<std::string>() + ")";
    if (isCode(v)) return codeText(v);
    return dump(v);
}

bool isScalar(const json& v) { return !v.is_structured() || isTypedValue(v) || isRef(v) || isCode(v); }

bool allScalars(const json& arr) {
    for (const auto& e : arr)
        if (!isScalar(e)) return false;
    return true;
}

// A short list of plain values fits on one line.
bool oneLine(const json& arr) {
    std::size_t width = 0;
    for (const auto& e : arr) width += scalar(e).size() + 2;
    return width <= 100;
}

// A value under `key`: a nonzero bit mask shows its bits in hexadecimal as well.
std::string annotated(const std::string& key, const json& v) {
    std::string s = scalar(v);
    if (key == "mask" && v.is_number_integer() && v.get<std::int64_t>() != 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(v.get<std::int64_t>()));
        return s + " (" + hex + ")";
    }
    return s;
}

void pad(std::ostream& out, int indent) { out << std::string(static_cast<std::size_t>(indent) * 2, ' '); }

}  // namespace

void renderText(std::ostream& out, const json& value, int indent) {
    if (value.is_object() && !isScalar(value)) {
        // An object that carries a code beside other attributes (a variable's type)
        // shows the code's name on the code's line.
        const bool codeInside = hasCode(value);
        for (const auto& [key, v] : value.items()) {
            if (codeInside && key == "name") continue;
            pad(out, indent);
            out << key << ":";
            if (codeInside && key == "code") {
                out << " " << codeText(value) << "\n";
            } else if (isScalar(v)) {
                out << " " << annotated(key, v) << "\n";
            } else if (v.is_structured() && v.empty()) {
                // An empty list or table (a run's values when it changed none).
                out << " (none)\n";
            } else if (v.is_array() && allScalars(v) && oneLine(v)) {
                std::string line;
                for (const auto& e : v) line += (line.empty() ? "" : ", ") + annotated(key, e);
                out << " " << line << "\n";
            } else {
                out << "\n";
                renderText(out, v, indent + 1);
            }
        }
    } else if (value.is_array()) {
        for (const auto& e : value) {
            pad(out, indent);
            if (isScalar(e)) {
                out << "- " << scalar(e) << "\n";
            } else if (e.is_object() && allScalars(e)) {
                std::string line;
                for (const auto& [k, v] : e.items()) line += (line.empty() ? "" : ", ") + k + ": " + annotated(k, v);
                out << "- " << line << "\n";
            } else {
                out << "-\n";
                renderText(out, e, indent + 1);
            }
        }
    } else {
        pad(out, indent);
        out << scalar(value) << "\n";
    }
}

void renderItem(std::ostream& out, const json& item) {
    json rest = item;
    std::string name = item.value("name", "");
    std::string kind;
    if (item.contains("kind")) kind = item["kind"].is_string() ? item["kind"].get<std::string>() : dump(item["kind"]);
    rest.erase("name");
    rest.erase("kind");
    out << name << " (" << kind << ")\n";
    renderText(out, rest, 1);
}

}  // namespace ddhost
