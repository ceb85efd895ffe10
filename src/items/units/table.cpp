#include "items/tables.h"

namespace items {

std::span<const model::VariableEntry> unitsVariables() { return {}; }

}  // namespace items
