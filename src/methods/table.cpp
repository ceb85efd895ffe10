#include "items/tables.h"

namespace items {
std::span<const model::MethodEntry> methods() { return {}; }
}  // namespace items
