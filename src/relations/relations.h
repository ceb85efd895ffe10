#pragma once
// The relations of the device description: the refresh relations by area, the
// dynamic-variable refresh relation and the unit relations, gathered into the
// dispatch tables by table.cpp.
#include <span>

#include "relations/building.h"

namespace relations {

// Refresh relations of pressure, level, tank, densities, linearisation and level units.
std::span<const model::RefreshEntry> levelRefreshRelations();
// Refresh relations of flow, totalizers, safety locking, operation, simulation,
// display, alarms, device data and reset.
std::span<const model::RefreshEntry> operationRefreshRelations();
// The twelve unit relations.
std::span<const model::UnitEntry> unitRelationTable();

// PSTQ_refresh: the four dynamic variables and the DIGITAL_VALUE members that the
// elements of dynamic_variables lead to now, read again when a variable code changes.
Rel RefreshRelation_PSTQ_refresh(Kernel Kernel, Model ComponentModel, Rel& Obj);

}  // namespace relations
