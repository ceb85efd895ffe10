#include "items/tables.h"

namespace items {

std::span<const model::VariableEntry> outputVariables() { return {}; }

}  // namespace items
