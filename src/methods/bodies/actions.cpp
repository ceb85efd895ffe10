#include "methods/bodies/bodies.h"

namespace methods {

std::span<const BodyEntry> actionBodies() { return {}; }

}  // namespace methods
