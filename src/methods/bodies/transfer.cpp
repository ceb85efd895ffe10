#include "methods/bodies/bodies.h"

namespace methods {

std::span<const BodyEntry> transferBodies() { return {}; }

}  // namespace methods
