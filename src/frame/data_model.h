#pragma once
#include "plat/unknown.h"

namespace frame {
// A new DDDataModel instance (registration, attribute computation, method runs).
plat::Ptr<plat::IUnknown> newDataModel();
}
