#pragma once
// The server's resources: icons, maker string, version block, type-library
// description and the identifiers of the classes' default interfaces. The module
// exports the table under `PlatModuleResources`; KernelInformation loads its icons
// from it and self-registration reads the type library from it.
//
// Entries (type, id, language):
//   "ICON"                   100 1033  maker icon: icon file, one 32x32 24-bit image, fully opaque
//   "ICON"                   101 1033  device icon: icon file, one 48x48 24-bit image with a
//                                      transparency mask
//   "STRING"                1000 1033  "VELTRANE" (UTF-8, no terminator)
//   "VERSION"                  1 1033  plat::VersionBlock, serialized
//   "TYPELIB"                  1    0  the type library as text (format below)
//   "_IID_DDDATAMODEL"         1    0  u32 LE 16, then the 16 bytes of IID__DDDataModel
//   "_IID_KERNELINFORMATION"   1    0  u32 LE 16, then the 16 bytes of IID__KernelInformation
//
// Type-library text: UTF-8, one declaration per line, tokens separated by blanks.
// Empty lines and lines starting with '#' are ignored. Identifiers are written in
// braces, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". Names are [A-Za-z_][A-Za-z0-9_]*.
//
//   library NAME {LIBID} MAJOR.MINOR lcid=N
//       exactly once, before every other declaration
//   importlib FILE
//       a type library this one refers to (by file name)
//   interface NAME {IID} ATTRIBUTE...
//       an interface the library declares; attributes from
//       hidden, dual, nonextensible, oleautomation
//   coclass NAME {CLSID} [creatable] default=IFACE implements=IFACE...
//       a class; `default=` exactly once, `implements=` any number of times, in
//       that order of meaning: default interface first, then the others as listed.
//       IFACE is either NAME of an interface declared above, or NAME {IID} for an
//       interface that an imported library defines (the identifier is written here
//       because the imported library itself is not read).
//
// Example:
//   library QRVPressLevel {6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4100} 1.0 lcid=0
//   importlib QRVHartComps.dll
//   interface _KernelInformation {6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4111} hidden dual nonextensible oleautomation
//   coclass KernelInformation {6A1C2F40-5D3E-4B7A-9C21-7E5B0D3A4101} creatable default=_KernelInformation implements=IKernelInformation {3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7001}
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plat/platform.h"

namespace resources {

inline constexpr int kManufacturerIconId = 100;
inline constexpr int kDeviceIconId = 101;
inline constexpr int kMakerStringId = 1000;
inline constexpr int kVersionId = 1;
inline constexpr int kTypeLibId = 1;
inline constexpr int kLanguageUsEnglish = 1033;
inline constexpr int kLanguageNeutral = 0;

// The module's resource table. Built on first use; entries and their data stay
// valid and unchanged for the life of the process.
const plat::ResourceTable& table();

// The type library as self-registration needs it.
struct TypeLibInfo {
    std::string name;
    plat::Guid libid;
    int major = 0, minor = 0;
    struct CoClass {
        std::string name;
        plat::Guid clsid;
        std::vector<std::pair<std::string, plat::Guid>> interfaces;  // default first
    };
    std::vector<CoClass> coclasses;
    // Every interface the library declares or references: the declared ones in
    // declaration order, then the imported ones the classes implement, in order of
    // first mention; each once.
    std::vector<std::pair<std::string, plat::Guid>> interfaces;
    // How many of `interfaces` (from the front) the library declares itself; the
    // rest belong to imported libraries and are registered by their owners.
    std::size_t declaredInterfaces = 0;
};

// The type library read from the "TYPELIB" resource (parsed once).
const TypeLibInfo& typeLibInfo();
// Reads a type-library text in the format above; raises plat::Error (E_INVALIDARG)
// naming the line for malformed text.
TypeLibInfo parseTypeLib(std::string_view text);

// The two icon files, drawn in code; each call draws afresh.
std::vector<std::uint8_t> manufacturerIconFile();  // 32x32, fully opaque
std::vector<std::uint8_t> deviceIconFile();        // 48x48, with transparency

}  // namespace resources
