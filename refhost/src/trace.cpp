/*
 * Turns host-call arguments into trace text. quoted escapes a string inside double quotes,
 * arg(double) writes a number with std::to_chars, and variant puts the Variant's type name before
 * its value. object names a host object by its traceName. variant calls back into arg and object,
 * so a number or object held in a Variant is written the same way as one passed directly.
 */
#include "trace.h"

#include <charconv>
#include <cstdio>

#include "refhost/objects.h"

namespace refhost::trace {

std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    // The double cast through unsigned char keeps a negative plain char from
                    // turning into a huge value. Six characters plus the terminator fit in buf.
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string arg(double v) {
    char buf[64];
    // With no format argument, to_chars gives the shortest text that reads back to the same
    // double, for example 0.1 gives "0.1". That text is well under 64 characters.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "?";
    return std::string(buf, end);
}

std::string variant(const plat::Variant& v) {
    std::string type = plat::varTypeName(v.type());
    // Single widens to double before it is written. Every type not listed goes through integral(),
    // and an empty result is written as 0.
    switch (v.type()) {
        case plat::VarType::Empty:
        case plat::VarType::Null: return type;
        case plat::VarType::Boolean: return type + (v.asBoolean() ? " True" : " False");
        case plat::VarType::Single:
        case plat::VarType::Double: return type + " " + arg(v.asDouble());
        case plat::VarType::String: return type + " " + quoted(v.asString());
        case plat::VarType::Object: return type + " " + object(v.asObject().get());
        default: return type + " " + std::to_string(v.integral().value_or(0));
    }
}

// A null pointer gives Nothing. A pointer that hostObjectOf recognises gives its traceName.
// Anything else gives "Object".
std::string object(plat::IUnknown* p) {
    if (!p) return "Nothing";
    if (HostObject* h = hostObjectOf(p)) return h->traceName();
    return "Object";
}

}  // namespace refhost::trace
