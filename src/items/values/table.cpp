#include "items/tables.h"

namespace items {

std::span<const model::VariableEntry> valuesVariables() { return {}; }

}  // namespace items
