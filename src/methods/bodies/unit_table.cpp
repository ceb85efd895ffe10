#include "methods/bodies/bodies.h"

namespace methods {

std::span<const BodyEntry> unitTableBodies() { return {}; }

}  // namespace methods
