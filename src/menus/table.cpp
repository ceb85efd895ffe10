#include "items/tables.h"

namespace items {
std::span<const model::MenuEntry> menus() { return {}; }
}  // namespace items
