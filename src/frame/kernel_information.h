#pragma once
#include "plat/unknown.h"

namespace frame {
// A new KernelInformation instance (the device and component identity).
plat::Ptr<plat::IUnknown> newKernelInformation();
}
