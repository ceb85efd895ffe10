/*
 * Provides pressureVariables, which returns an empty span of variable entries.
 */
#include "items/tables.h"

namespace items {

std::span<const model::VariableEntry> pressureVariables() { return {}; }

}  // namespace items
