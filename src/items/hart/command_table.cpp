#include "items/tables.h"

namespace items {

std::span<const model::CommandEntry> hartCommands() { return {}; }

}  // namespace items
