#pragma once
// Public identity of the QRVPressLevel server: what a host needs to create its
// classes. These identifiers are fixed and never change between builds.
#include "plat/guid.h"

namespace qrv {

inline constexpr const char* kLibraryName = "QRVPressLevel";
inline constexpr plat::Guid LIBID_QRVPressLevel = plat::Guid::parse("6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4100");
inline constexpr plat::Guid CLSID_KernelInformation = plat::Guid::parse("6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4101");
inline constexpr plat::Guid CLSID_DDDataModel = plat::Guid::parse("6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4102");
// The classes' default interfaces (hidden, dual, no operations of their own).
inline constexpr plat::Guid IID__KernelInformation = plat::Guid::parse("6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4111");
inline constexpr plat::Guid IID__DDDataModel = plat::Guid::parse("6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4112");

}  // namespace qrv
