#pragma once
// The item tables of every area. Each area lists the items it has built; the
// frame builds its dispatch index from these tables once.
#include <span>

#include "model/procedures.h"

namespace items {

// Variables, one table per area.
std::span<const model::VariableEntry> hartVariables();
std::span<const model::VariableEntry> unitsVariables();
std::span<const model::VariableEntry> valuesVariables();
std::span<const model::VariableEntry> pressureVariables();
std::span<const model::VariableEntry> levelVariables();
std::span<const model::VariableEntry> linearisationVariables();
std::span<const model::VariableEntry> flowVariables();
std::span<const model::VariableEntry> outputVariables();
std::span<const model::VariableEntry> safetyVariables();

// HART commands.
std::span<const model::CommandEntry> hartCommands();

// The other item kinds.
std::span<const model::MethodEntry> methods();
std::span<const model::RefreshEntry> refreshRelations();
std::span<const model::UnitEntry> unitRelations();
std::span<const model::ArrayEntry> itemArrays();
std::span<const model::CollectionEntry> collections();
std::span<const model::MenuEntry> menus();

}  // namespace items
