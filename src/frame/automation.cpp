/*
 * Implements the name lookup and argument checks used by late binding. Every failure goes through
 * plat::raise with a dispatch error code and the same source name.
 */
#include "frame/automation.h"

#include <cctype>

namespace frame {

std::int32_t dispIdOf(std::span<const std::string_view> names, std::int32_t firstId, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& n = names[i];
        // A length mismatch rules a name out before any character is compared.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(n[k])) == std::tolower(static_cast<unsigned char>(name[k]));
        // Example: with firstId 0, "initvariables" matches the second entry and yields 1.
        if (same) return firstId + static_cast<std::int32_t>(i);
    }
    plat::raise(plat::hr::DISP_E_UNKNOWNNAME, "QRVPressLevel", "Unknown name: " + name);
}

void expectArgs(const std::vector<plat::Variant>& args, std::size_t n) {
    if (args.size() != n) plat::raise(plat::hr::DISP_E_BADPARAMCOUNT, "QRVPressLevel", "Invalid number of parameters");
}

std::int32_t longArg(const plat::Variant& v) {
    auto i = v.integral();
    // An integral value outside the 32-bit range raises a type mismatch instead of being
    // truncated.
    if (!i || *i < INT32_MIN || *i > INT32_MAX)
        plat::raise(plat::hr::DISP_E_TYPEMISMATCH, "QRVPressLevel", "Type mismatch: a Long was expected");
    return static_cast<std::int32_t>(*i);
}

std::string textArg(const plat::Variant& v) {
    if (v.type() != plat::VarType::String)
        plat::raise(plat::hr::DISP_E_TYPEMISMATCH, "QRVPressLevel", "Type mismatch: a String was expected");
    return v.asString();
}

plat::VBool boolArg(const plat::Variant& v) {
    auto i = v.integral();
    if (!i) plat::raise(plat::hr::DISP_E_TYPEMISMATCH, "QRVPressLevel", "Type mismatch: a Boolean was expected");
    // Any nonzero integral counts as true.
    return plat::toVBool(*i != 0);
}

void memberNotFound() { plat::raise(plat::hr::DISP_E_MEMBERNOTFOUND, "QRVPressLevel", "Member not found"); }

}  // namespace frame
