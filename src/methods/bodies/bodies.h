#pragma once
// The method bodies, one table per method group. The method table joins them to
// the methods by item name.
#include <span>

#include "methods/run.h"

namespace methods {

// Upload and download hooks, linearisation table transfer.
std::span<const BodyEntry> transferBodies();
// Table editor, data memory and calibration wizards.
std::span<const BodyEntry> wizardBodies();
// Device-access actions.
std::span<const BodyEntry> deviceAccessBodies();
// SIL methods.
std::span<const BodyEntry> silBodies();
// HART standard methods.
std::span<const BodyEntry> standardBodies();
// Reset-code methods.
std::span<const BodyEntry> resetBodies();
// The unit conversion table.
std::span<const BodyEntry> unitTableBodies();
// Unit, density and mode actions.
std::span<const BodyEntry> actionBodies();

// Every group table, in the order above.
inline std::span<const BodyEntry> (*const kBodyGroups[])() = {
    &transferBodies, &wizardBodies, &deviceAccessBodies, &silBodies,
    &standardBodies, &resetBodies,  &unitTableBodies,    &actionBodies,
};

}  // namespace methods
