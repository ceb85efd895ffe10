#include "methods/bodies/bodies.h"

namespace methods {

std::span<const BodyEntry> deviceAccessBodies() { return {}; }

}  // namespace methods
