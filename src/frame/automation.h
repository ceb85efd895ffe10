#pragma once
// Late binding support shared by the server's two classes: a name table in
// interface order and argument conversion for Invoke.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plat/platform.h"

namespace frame {

// Dispatch id of `name` in `names` (case-insensitive, as automation names are);
// the id is firstId plus the position in interface order.
std::int32_t dispIdOf(std::span<const std::string_view> names, std::int32_t firstId, const std::string& name);

// Argument access for Invoke; each raises DISP_E_BADPARAMCOUNT or DISP_E_TYPEMISMATCH.
void expectArgs(const std::vector<plat::Variant>& args, std::size_t n);
std::int32_t longArg(const plat::Variant& v);
std::string textArg(const plat::Variant& v);
plat::VBool boolArg(const plat::Variant& v);
template <class I>
plat::Ptr<I> objectArg(const plat::Variant& v) {
    if (v.type() != plat::VarType::Object)
        plat::raise(plat::hr::DISP_E_TYPEMISMATCH, "QRVPressLevel", "Type mismatch: an object was expected");
    const auto& o = v.asObject();
    return o ? o.template query<I>() : plat::Ptr<I>();
}
template <class I>
plat::Variant objectResult(const plat::Ptr<I>& p) {
    return p ? plat::Variant::object(p.template query<plat::IUnknown>()) : plat::Variant::object(plat::Ptr<plat::IUnknown>());
}
[[noreturn]] void memberNotFound();

}  // namespace frame
