#include <algorithm>
#include <array>

#include "items/tables.h"
#include "methods/bodies/bodies.h"
#include "methods/procedures.h"

namespace items {
namespace {

// Declaration order, which is also the order of registration.
#define QRV_METHOD_ENTRY(item) model::MethodEntry{#item, &methods::MethodAttrs_##item, &methods::MethodValidity_##item, nullptr},
constexpr model::MethodEntry kMethods[] = {QRV_METHODS(QRV_METHOD_ENTRY)};
#undef QRV_METHOD_ENTRY
static_assert(std::size(kMethods) == 87);

// The method table with each method's body joined in from the group tables.
std::array<model::MethodEntry, std::size(kMethods)> withBodies() {
    std::array<model::MethodEntry, std::size(kMethods)> table{};
    std::copy(std::begin(kMethods), std::end(kMethods), table.begin());
    for (auto group : methods::kBodyGroups) {
        for (const methods::BodyEntry& b : group()) {
            auto it = std::find_if(table.begin(), table.end(), [&](const auto& m) { return m.name == b.name; });
            if (it != table.end()) it->body = b.body;
        }
    }
    return table;
}

}  // namespace

std::span<const model::MethodEntry> methods() {
    static const auto table = withBodies();
    return table;
}

}  // namespace items
