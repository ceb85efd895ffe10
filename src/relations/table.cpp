#include "items/tables.h"

namespace items {
std::span<const model::RefreshEntry> refreshRelations() { return {}; }
std::span<const model::UnitEntry> unitRelations() { return {}; }
}  // namespace items
