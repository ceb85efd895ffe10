// The server's resources as a host sees them: loaded through the module's exported
// resource table.
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "plat/platform.h"
#include "qrv/server_ids.h"

#ifndef QRV_MODULE_PATH
// The empty fallback keeps this file compiling when the build gives no path. SetUpTestSuite then
// loads nothing, and every test fails in SetUp. The macro must expand to a string literal, because
// SetUp splices it between adjacent literals.
#define QRV_MODULE_PATH ""  // the build defines the module's full path
#endif

namespace {

// These host interface identifiers must follow implements= in the coclass lines. They are compared
// through toString, so only their text form has to match the type library.
constexpr plat::Guid kHostIID_IKernelInformation = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7001");
constexpr plat::Guid kHostIID_IDDDataModel = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7002");

// One loaded module is shared by every test of this fixture and of the fixtures derived from it.
// SetUpTestSuite loads it before the first test, and TearDownTestSuite releases it after the last.
class ServerResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // With no path, module_ stays null. The fatal assertion in SetUp then stops each test
        // before its body runs, so no test dereferences it.
        if (std::strlen(QRV_MODULE_PATH) == 0) return;
        module_ = std::make_unique<plat::Module>(QRV_MODULE_PATH);
    }
    static void TearDownTestSuite() { module_.reset(); }

    void SetUp() override { ASSERT_NE(module_, nullptr) << "module not loaded (QRV_MODULE_PATH: \"" QRV_MODULE_PATH "\")"; }

    // Dereferences module_, so it may only be called once SetUp has passed.
    static const plat::ResourceTable& table() { return module_->resources(); }

    // The entry of (type, id), checked to exist and to carry `language`.
    static const plat::ResourceEntry& entry(const char* type, int id, int language) {
        // A missing entry throws instead of asserting, because a fatal gtest assertion can only
        // return from a void function. gtest reports the exception as a failure of the running
        // test.
        const plat::ResourceEntry* e = plat::findResource(table(), type, id);
        if (!e) throw std::runtime_error(std::string("no resource ") + type + " " + std::to_string(id));
        // A wrong language is only a non-fatal expectation. The entry is still returned, so the
        // caller's own checks still run and report.
        EXPECT_EQ(e->language, language) << type << " " << id;
        return *e;
    }
    // Returns a view over the entry's bytes, not a copy. It stays valid only while the module
    // stays loaded.
    static std::span<const std::uint8_t> bytes(const plat::ResourceEntry& e) { return {e.data, e.size}; }

    static std::unique_ptr<plat::Module> module_;
};
std::unique_ptr<plat::Module> ServerResources::module_;

// ---------------------------------------------------------------- table
TEST_F(ServerResources, TableHoldsEachResourceOnceAndStaysTheSame) {
    // This is the minimum content. Every pair listed must be present, while further entries in the
    // table are allowed.
    const std::pair<const char*, int> expected[] = {
        {"ICON", 100}, {"ICON", 101}, {"STRING", 1000}, {"VERSION", 1}, {"TYPELIB", 1},
        {"_IID_DDDATAMODEL", 1}, {"_IID_KERNELINFORMATION", 1},
    };
    const plat::ResourceTable& t = table();
    std::set<std::pair<std::string, int>> seen;
    for (std::size_t i = 0; i < t.count; ++i) {
        // The null checks come first: constructing the std::string key from a null type pointer
        // would be undefined.
        ASSERT_NE(t.entries[i].type, nullptr);
        ASSERT_NE(t.entries[i].data, nullptr);
        // emplace returns false in .second for a (type, id) pair already in the set, so each
        // repeat is reported as a duplicate.
        EXPECT_TRUE(seen.emplace(t.entries[i].type, t.entries[i].id).second)
            << "duplicate " << t.entries[i].type << " " << t.entries[i].id;
    }
    for (auto& [type, id] : expected) EXPECT_TRUE(seen.count({type, id})) << "missing " << type << " " << id;

    // A second request answers the very same data, unchanged.
    const plat::ResourceTable& again = module_->resources();
    // The data pointers are compared, not the bytes. A second request must hand out the very same
    // memory; a fresh copy with equal content would fail.
    ASSERT_EQ(again.count, t.count);
    for (std::size_t i = 0; i < t.count; ++i) {
        EXPECT_EQ(again.entries[i].data, t.entries[i].data);
        EXPECT_EQ(again.entries[i].size, t.entries[i].size);
    }
}

// ---------------------------------------------------------------- icons
struct IconCase {
    int id;
    int size;
    bool hasTransparency;
};
// gtest prints test parameters through this overload, so a failure reads "icon 101 (48x48)"
// instead of a raw byte dump.
void PrintTo(const IconCase& c, std::ostream* os) { *os << "icon " << c.id << " (" << c.size << "x" << c.size << ")"; }

class ServerIcons : public ServerResources, public ::testing::WithParamInterface<IconCase> {};

TEST_P(ServerIcons, LoadAsPictureWithSizeDepthAndMask) {
    const IconCase c = GetParam();
    // Icon entries must carry language 1033, like the version and string entries.
    auto picture = plat::loadIconPicture(bytes(entry("ICON", c.id, 1033)));
    EXPECT_EQ(picture->Type(), plat::IPicture::kTypeIcon);
    EXPECT_EQ(picture->Width(), c.size);
    EXPECT_EQ(picture->Height(), c.size);
    // At 24 bits per pixel, Pixels holds three bytes per pixel and Transparency one flag per
    // pixel. For the 48 by 48 icon that is 2304 pixels, 6912 pixel bytes and 2304 flags.
    EXPECT_EQ(picture->BitsPerPixel(), 24);

    const auto pixels = picture->Pixels();
    const auto clear = picture->Transparency();
    // The factors are widened to size_t before multiplying, so the product is computed in that
    // type.
    const std::size_t n = static_cast<std::size_t>(c.size) * static_cast<std::size_t>(c.size);
    ASSERT_EQ(pixels.size(), n * 3);
    ASSERT_EQ(clear.size(), n);

    std::size_t transparent = 0;
    std::set<std::uint32_t> colours;  // of the visible pixels
    for (std::size_t i = 0; i < n; ++i) {
        if (clear[i]) {
            ++transparent;
        } else {
            // Packs a pixel's three bytes into one key, first byte highest: bytes 0x12, 0x34 and
            // 0x56 give 0x123456. Only pixels not marked clear are counted.
            colours.insert(static_cast<std::uint32_t>(pixels[3 * i] << 16 | pixels[3 * i + 1] << 8 | pixels[3 * i + 2]));
        }
    }
    // A transparent icon must have some clear pixels but not only clear ones. The opaque icon must
    // have none.
    if (c.hasTransparency) {
        EXPECT_GT(transparent, 0u) << "icon " << c.id << " should have a transparent ground";
        EXPECT_LT(transparent, n) << "icon " << c.id << " shows nothing";
    } else {
        EXPECT_EQ(transparent, 0u) << "icon " << c.id << " should be fully opaque";
    }
    // A drawing, not a blank: visible pixels in more than one colour.
    EXPECT_GE(colours.size(), 2u) << "icon " << c.id;
}

// Icon 100 is 32 by 32 and fully opaque; icon 101 is 48 by 48 with a clear ground. The generator
// names the cases Icon100 and Icon101.
INSTANTIATE_TEST_SUITE_P(Icons, ServerIcons,
                         ::testing::Values(IconCase{100, 32, false}, IconCase{101, 48, true}),
                         [](const auto& info) { return "Icon" + std::to_string(info.param.id); });

// ---------------------------------------------------------------- interface identifiers
TEST_F(ServerResources, InterfaceIdentifierBlobsHoldLengthAndIdentifier) {
    const std::pair<const char*, plat::Guid> cases[] = {
        {"_IID_DDDATAMODEL", qrv::IID__DDDataModel},
        {"_IID_KERNELINFORMATION", qrv::IID__KernelInformation},
    };
    for (auto& [type, iid] : cases) {
        SCOPED_TRACE(type);
        // These blobs carry language 0, unlike the 1033 of the icon, version and string entries.
        const auto& e = entry(type, 1, 0);
        // The checked layout is a four-byte length, read little-endian as 16, then the sixteen
        // identifier bytes: 4 + 16 = 20 in all.
        ASSERT_EQ(e.size, 20u);
        EXPECT_EQ(e.data[0], 16);
        EXPECT_EQ(e.data[1], 0);
        EXPECT_EQ(e.data[2], 0);
        EXPECT_EQ(e.data[3], 0);
        const auto expected = iid.bytes();
        // The identifier bytes must follow the length directly, in the order Guid::bytes returns
        // them.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), e.data + 4));
    }
}

// ---------------------------------------------------------------- version block and string
TEST_F(ServerResources, VersionBlockCarriesTheServerIdentity) {
    const auto block = plat::VersionBlock::parse(bytes(entry("VERSION", 1, 1033)));
    // Copying the four 16-bit parts into vectors lets one EXPECT_EQ compare all four and print
    // both sides on failure.
    const std::vector<std::uint16_t> fileVersion(block.fileVersion, block.fileVersion + 4);
    const std::vector<std::uint16_t> productVersion(block.productVersion, block.productVersion + 4);
    EXPECT_EQ(fileVersion, (std::vector<std::uint16_t>{1, 4, 188, 39}));
    EXPECT_EQ(productVersion, (std::vector<std::uint16_t>{1, 4, 0, 188}));
    EXPECT_EQ(block.fileOs, 4u);
    EXPECT_EQ(block.fileType, 2u);
    EXPECT_EQ(block.fileFlags, 0u);
    // 0x0409 is 1033 in hexadecimal, the same language number the resource entries carry.
    EXPECT_EQ(block.language, 0x0409);
    EXPECT_EQ(block.codePage, 0x04B0);

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CompanyName", "Veltrane"},
        {"ProductName", "Nivomar S / ZRN 52 / V02.10.xx"},
        {"FileVersion", "1.04.0188"},
        {"ProductVersion", "1.4.188.39"},
        {"InternalName", "QRVPressLevel"},
        {"OriginalFilename", "QRVPressLevel.dll"},
        {"OLESelfRegister", ""},
    };
    // The strings are compared as an ordered vector. Their order, and the absence of any further
    // string, are both part of the check.
    EXPECT_EQ(block.strings, expected);
    // Present though empty: it is what marks the module as self-registering.
    ASSERT_NE(block.find("OLESelfRegister"), nullptr);
    EXPECT_TRUE(block.find("OLESelfRegister")->empty());
}

TEST_F(ServerResources, StringTableHoldsTheMakerInCapitals) {
    const auto& e = entry("STRING", 1000, 1033);
    // The string is built from the entry's exact size. A terminating byte stored in the resource
    // would lengthen the string and fail the comparison.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(e.data), e.size), "VELTRANE");
}

// ---------------------------------------------------------------- type library
class ServerTypeLib : public ServerResources {
protected:
    // The declaration lines (no blanks, no comments) of the type-library text.
    static std::vector<std::string> declarations() {
        const auto& e = entry("TYPELIB", 1, 0);
        // The resource is parsed afresh on every call, and lineStartingWith calls this once per
        // lookup.
        std::istringstream in(std::string(reinterpret_cast<const char*>(e.data), e.size));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // Drops the carriage return of a CRLF line end, so the exact string comparisons hold
            // whichever line ends the text uses.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // The first search guards the second. On a blank or whitespace-only line it returns
            // npos, and indexing with npos would read out of range.
            if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
            lines.push_back(line);
        }
        return lines;
    }
    // Returns the first declaration that begins with prefix, or an empty string when none does;
    // callers test the result with empty().
    static std::string lineStartingWith(const std::string& prefix) {
        for (auto& l : declarations())
            if (l.rfind(prefix, 0) == 0) return l;
        return {};
    }
};

TEST_F(ServerTypeLib, DeclaresTheLibraryFirstWithItsIdentifierAndVersion) {
    const auto lines = declarations();
    ASSERT_FALSE(lines.empty());
    // The library declaration must be the very first declaration line and match this text exactly.
    EXPECT_EQ(lines.front(), "library QRVPressLevel " + qrv::LIBID_QRVPressLevel.toString() + " 1.0 lcid=0");
    // Only the presence of the import line is checked, not its position or any text after the
    // prefix.
    EXPECT_FALSE(lineStartingWith("importlib QRVHartComps.dll").empty());
}

TEST_F(ServerTypeLib, DeclaresBothClassesWithDefaultThenHostInterface) {
    struct ClassCase {
        std::string name;
        plat::Guid clsid;
        std::string defaultInterface;
        std::string hostInterface;
        plat::Guid hostIid;
    };
    const ClassCase cases[] = {
        {"KernelInformation", qrv::CLSID_KernelInformation, "_KernelInformation", "IKernelInformation",
         kHostIID_IKernelInformation},
        {"DDDataModel", qrv::CLSID_DDDataModel, "_DDDataModel", "IDDDataModel", kHostIID_IDDDataModel},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The trailing space in the prefix keeps a class name from matching a longer name that
        // begins with it.
        const std::string line = lineStartingWith("coclass " + c.name + " ");
        ASSERT_FALSE(line.empty()) << "no coclass line";
        // The line must begin with the name, then the class identifier in toString form, then a
        // space.
        EXPECT_EQ(line.rfind("coclass " + c.name + " " + c.clsid.toString() + " ", 0), 0u) << line;
        EXPECT_NE(line.find(" creatable"), std::string::npos) << line;
        const auto def = line.find(" default=" + c.defaultInterface);
        const auto host = line.find(" implements=" + c.hostInterface + " " + c.hostIid.toString());
        ASSERT_NE(def, std::string::npos) << line;
        ASSERT_NE(host, std::string::npos) << line;
        // Both attributes lie in the same line, so comparing their positions checks that the
        // default interface is written before the host interface.
        EXPECT_LT(def, host) << "the default interface comes first: " << line;
    }
}

TEST_F(ServerTypeLib, DeclaresTheDefaultInterfacesAsHiddenDual) {
    const std::pair<std::string, plat::Guid> cases[] = {
        {"_KernelInformation", qrv::IID__KernelInformation},
        {"_DDDataModel", qrv::IID__DDDataModel},
    };
    for (auto& [name, iid] : cases) {
        SCOPED_TRACE(name);
        const std::string line = lineStartingWith("interface " + name + " ");
        ASSERT_FALSE(line.empty());
        // The interface identifier must follow the name directly at the start of the line.
        EXPECT_EQ(line.rfind("interface " + name + " " + iid.toString(), 0), 0u) << line;
        // Each attribute is searched anywhere in the line with a leading space, so their order is
        // free but a match inside a longer word is avoided.
        for (const char* attribute : {" hidden", " dual", " nonextensible", " oleautomation"})
            EXPECT_NE(line.find(attribute), std::string::npos) << attribute << " in " << line;
    }
}

}  // namespace
