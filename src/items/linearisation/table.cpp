#include "items/tables.h"

namespace items {

std::span<const model::VariableEntry> linearisationVariables() { return {}; }

}  // namespace items
