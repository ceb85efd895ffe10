/*
 * Supplies the safety area's variable table, which holds no entries.
 */
#include "items/tables.h"

namespace items {

std::span<const model::VariableEntry> safetyVariables() { return {}; }

}  // namespace items
