#include "methods/bodies/bodies.h"

namespace methods {

std::span<const BodyEntry> resetBodies() { return {}; }

}  // namespace methods
