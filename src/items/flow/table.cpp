#include "items/tables.h"

namespace items {

std::span<const model::VariableEntry> flowVariables() { return {}; }

}  // namespace items
