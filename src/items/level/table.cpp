#include "items/tables.h"

namespace items {

std::span<const model::VariableEntry> levelVariables() { return {}; }

}  // namespace items
