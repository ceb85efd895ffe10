#include "methods/bodies/bodies.h"

namespace methods {

std::span<const BodyEntry> standardBodies() { return {}; }

}  // namespace methods
