#include "text.h"

#include <cstdio>
#include <string>

#include "host/codes.h"

namespace ddhost {

using json = nlohmann::ordered_json;

std::string dump(const json& value, int indent) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

namespace {

bool isTypedValue(const json& v) {
    return v.is_object() && v.size() == 2 && v.contains("type") && v.contains("value") && v["type"].is_string();
}
bool isRef(const json& v) {
    return v.is_object() && v.size() == 2 && v.contains("name") && v.contains("kind") && v["kind"].is_number_integer();
}

std::string scalar(const json& v) {
    if (v.is_null()) return "Nothing";
    if (v.is_string()) return dump(v);  // quoted, so blanks at the ends stay visible
    if (isTypedValue(v)) {
        const json& x = v["value"];
        return v["type"].get<std::string>() + (x.is_null() ? "" : " " + dump(x));
    }
    if (isRef(v)) {
        std::string_view kind = host::ItemKind::name(v["kind"].get<std::int32_t>());
        return v["name"].get<std::string>() + " (" + (kind.empty() ? dump(v["kind"]) : std::string(kind)) + ")";
    }
    return dump(v);
}

bool isScalar(const json& v) { return !v.is_structured() || isTypedValue(v) || isRef(v); }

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

// The name of code `code` where key `key` in context `ctx` (the enclosing key, or
// the item kind at the top) holds a code of a known set.
std::string_view codeName(const std::string& ctx, const std::string& key, std::int32_t code) {
    if (key == "code" && ctx == "type") return host::TypeCode::name(code);
    if (key == "operation") return host::CommandOperation::name(code);
    if (key == "classes" && ctx == "VARIABLE") return host::VariableClass::name(code);
    if (key == "classes" && ctx == "status") return host::StatusClass::name(code);
    if (key == "kind" && ctx == "output_classes") return host::OutputKind::name(code);
    if (key == "flags" && ctx == "output_classes") return host::OutputFlag::name(code);
    if (key == "type" && ctx == "response_codes") return host::ResponseCodeType::name(code);
    if (key == "type" && (ctx == "request" || ctx == "reply")) return host::DataItemType::name(code);
    return {};
}

std::string annotated(const std::string& ctx, const std::string& key, const json& v) {
    std::string s = scalar(v);
    if (!v.is_number_integer()) return s;
    auto code = v.get<std::int32_t>();
    if (key == "mask" && code != 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(code));
        return s + " (" + hex + ")";
    }
    std::string_view name = codeName(ctx, key, code);
    return name.empty() ? s : s + " (" + std::string(name) + ")";
}

void pad(std::ostream& out, int indent) { out << std::string(static_cast<std::size_t>(indent) * 2, ' '); }

}  // namespace

void renderText(std::ostream& out, const json& value, int indent, const std::string& ctx) {
    if (value.is_object() && !isScalar(value)) {
        for (const auto& [key, v] : value.items()) {
            pad(out, indent);
            out << key << ":";
            if (isScalar(v)) {
                out << " " << annotated(ctx, key, v) << "\n";
            } else if (v.is_array() && v.empty()) {
                out << " (none)\n";
            } else if (v.is_array() && allScalars(v) && oneLine(v)) {
                std::string line;
                for (const auto& e : v) line += (line.empty() ? "" : ", ") + annotated(ctx, key, e);
                out << " " << line << "\n";
            } else {
                out << "\n";
                renderText(out, v, indent + 1, key);
            }
        }
    } else if (value.is_array()) {
        for (const auto& e : value) {
            pad(out, indent);
            if (isScalar(e)) {
                out << "- " << scalar(e) << "\n";
            } else if (e.is_object() && allScalars(e)) {
                std::string line;
                for (const auto& [k, v] : e.items()) line += (line.empty() ? "" : ", ") + k + ": " + annotated(ctx, k, v);
                out << "- " << line << "\n";
            } else {
                out << "-\n";
                renderText(out, e, indent + 1, ctx);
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
    if (item.contains("kind")) {
        const json& k = item["kind"];
        kind = k.is_number_integer() ? std::string(host::ItemKind::name(k.get<std::int32_t>())) : k.get<std::string>();
    }
    rest.erase("name");
    rest.erase("kind");
    out << name << " (" << kind << ")\n";
    renderText(out, rest, 1, kind);
}

}  // namespace ddhost
