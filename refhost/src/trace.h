#pragma once
// Rendering of host-call arguments for the trace: strings quoted, numbers plain,
// Variants as "<Type> <value>", objects by their host class name, Nothing for an
// empty object.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "plat/unknown.h"
#include "plat/variant.h"

namespace refhost::trace {

// A text rendered without quotes (names in lookups).
struct Raw {
    std::string_view text;
};

std::string quoted(std::string_view s);
std::string variant(const plat::Variant& v);
std::string object(plat::IUnknown* p);

inline std::string arg(Raw r) { return std::string(r.text); }
inline std::string arg(const std::string& s) { return trace::quoted(s); }
inline std::string arg(const char* s) { return trace::quoted(s); }
inline std::string arg(const plat::Variant& v) { return variant(v); }
template <class T>
    requires std::is_integral_v<T>
std::string arg(T v) {
    return std::to_string(v);
}
std::string arg(double v);
inline std::string arg(float v) { return arg(static_cast<double>(v)); }
template <class I>
std::string arg(const plat::Ptr<I>& p) {
    return object(p.get());
}

template <class... A>
std::string args(const A&... a) {
    std::string out;
    bool first = true;
    ((out += first ? "" : ", ", first = false, out += arg(a)), ...);
    return out;
}

}  // namespace refhost::trace
