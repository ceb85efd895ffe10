#include "methods/bodies/bodies.h"

namespace methods {

std::span<const BodyEntry> wizardBodies() { return {}; }

}  // namespace methods
