#include "items/tables.h"
#include "methods/procedures.h"

namespace items {
namespace {

// Declaration order, which is also the order of registration. The bodies are not
// built yet: the body dispatch skips a method without one.
#define QRV_METHOD_ENTRY(item) {#item, &methods::MethodAttrs_##item, &methods::MethodValidity_##item, nullptr},
constexpr model::MethodEntry kMethods[] = {QRV_METHODS(QRV_METHOD_ENTRY)};
#undef QRV_METHOD_ENTRY
static_assert(std::size(kMethods) == 87);

}  // namespace

std::span<const model::MethodEntry> methods() { return kMethods; }

}  // namespace items
