/*
 * Supplies hartVariables as an empty span of variable entries.
 */
#include "items/tables.h"

namespace items {

std::span<const model::VariableEntry> hartVariables() { return {}; }

}  // namespace items
