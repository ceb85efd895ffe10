#include "methods/bodies/bodies.h"

namespace methods {

std::span<const BodyEntry> silBodies() { return {}; }

}  // namespace methods
