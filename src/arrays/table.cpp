#include "items/tables.h"

namespace items {
std::span<const model::ArrayEntry> itemArrays() { return {}; }
std::span<const model::CollectionEntry> collections() { return {}; }
}  // namespace items
