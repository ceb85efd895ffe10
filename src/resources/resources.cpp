// The resource table of the server and the reader of its type-library text.
#include "resources/resources.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "qrv/server_ids.h"

namespace resources {
namespace {

// The host's interfaces, defined by its type library "QRVHartComps.dll".
constexpr plat::Guid kIID_IKernelInformation = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7001");
// The host's interface that DDDataModel implements, written after implements= in the type-library
// text; it is distinct from qrv::IID__DDDataModel, the server's own default interface.
constexpr plat::Guid kIID_IDDDataModel = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7002");

// Stored as a STRING resource without its terminating null (sizeof minus one).
constexpr char kMakerString[] = "VELTRANE";

// Builds the version resource from four-part numeric versions, operating-system and file-type
// codes, and a string table.
std::vector<std::uint8_t> versionBlock() {
    plat::VersionBlock v;
    std::uint16_t fileVersion[4] = {1, 4, 188, 39};
    std::uint16_t productVersion[4] = {1, 4, 0, 188};
    std::copy(fileVersion, fileVersion + 4, v.fileVersion);
    std::copy(productVersion, productVersion + 4, v.productVersion);
    v.fileOs = 4;    // 32-bit Windows
    v.fileType = 2;  // dynamic-link library
    v.fileFlags = 0;
    // The language and code page together key the string table that holds the entries below.
    v.language = 0x0409;
    v.codePage = 0x04B0;  // Unicode
    v.strings = {
        {"CompanyName", "Veltrane"},
        {"ProductName", "Nivomar S / ZRN 52 / V02.10.xx"},
        {"FileVersion", "1.04.0188"},
        {"ProductVersion", "1.4.188.39"},
        {"InternalName", "QRVPressLevel"},
        {"OriginalFilename", "QRVPressLevel.dll"},
        {"OLESelfRegister", ""},  // present and empty: the module registers itself
    };
    return v.serialize();
}

// The type library, written from the server's identifiers so that the two can
// never disagree.
std::string typeLibText() {
    // Starts with a space and ends the line; its four attributes are exactly those parseTypeLib
    // accepts for an interface.
    const std::string dualDefault = " hidden dual nonextensible oleautomation\n";
    std::string t;
    t += "# Type library of the QRVPressLevel server\n";
    // Five tokens, as parseTypeLib demands; toString must give the 38-character braced form that
    // guidAt checks, or typeLibInfo rejects this text.
    t += "library QRVPressLevel " + qrv::LIBID_QRVPressLevel.toString() + " 1.0 lcid=0\n";
    t += "importlib QRVHartComps.dll\n";
    t += "importlib stdole2.tlb\n";
    // Interfaces are declared before the classes, so default=_KernelInformation and
    // default=_DDDataModel resolve without an identifier of their own.
    t += "interface _KernelInformation " + qrv::IID__KernelInformation.toString() + dualDefault;
    t += "interface _DDDataModel " + qrv::IID__DDDataModel.toString() + dualDefault;
    // The host interface is followed by its identifier, so the parser records it as an imported
    // interface; each such name and identifier may be claimed only once.
    t += "coclass KernelInformation " + qrv::CLSID_KernelInformation.toString() +
         " creatable default=_KernelInformation implements=IKernelInformation " + kIID_IKernelInformation.toString() + "\n";
    t += "coclass DDDataModel " + qrv::CLSID_DDDataModel.toString() +
         " creatable default=_DDDataModel implements=IDDDataModel " + kIID_IDDDataModel.toString() + "\n";
    return t;
}

// Length-prefixed interface identifier: u32 LE 16, then the identifier's bytes.
std::vector<std::uint8_t> iidBlob(const plat::Guid& iid) {
    std::vector<std::uint8_t> b = {16, 0, 0, 0};
    auto bytes = iid.bytes();
    b.insert(b.end(), bytes.begin(), bytes.end());
    return b;
}

// Owns the data behind the table entries; built once, never changed.
struct Resources {
    // Members are built in declaration order before the constructor body runs, so each buffer
    // exists before entries points into it; none changes afterwards.
    std::vector<std::uint8_t> manufacturerIcon = manufacturerIconFile();
    std::vector<std::uint8_t> deviceIcon = deviceIconFile();
    std::vector<std::uint8_t> version = versionBlock();
    std::string typeLib = typeLibText();
    std::vector<std::uint8_t> iidDataModel = iidBlob(qrv::IID__DDDataModel);
    std::vector<std::uint8_t> iidKernelInformation = iidBlob(qrv::IID__KernelInformation);
    std::vector<plat::ResourceEntry> entries;
    // Points into entries; the constructor sets it once entries holds its final contents.
    plat::ResourceTable table{};

    Resources() {
        auto bytes = [](const auto& data) { return reinterpret_cast<const std::uint8_t*>(data.data()); };
        // Sizes exclude any terminating null, so readers must go by the size. The icons, maker
        // string and version are US English, and the rest are language-neutral.
        entries = {
            {"ICON", kManufacturerIconId, kLanguageUsEnglish, manufacturerIcon.data(), manufacturerIcon.size()},
            {"ICON", kDeviceIconId, kLanguageUsEnglish, deviceIcon.data(), deviceIcon.size()},
            {"STRING", kMakerStringId, kLanguageUsEnglish, reinterpret_cast<const std::uint8_t*>(kMakerString),
             sizeof kMakerString - 1},
            {"VERSION", kVersionId, kLanguageUsEnglish, version.data(), version.size()},
            {"TYPELIB", kTypeLibId, kLanguageNeutral, bytes(typeLib), typeLib.size()},
            {"_IID_DDDATAMODEL", 1, kLanguageNeutral, iidDataModel.data(), iidDataModel.size()},
            {"_IID_KERNELINFORMATION", 1, kLanguageNeutral, iidKernelInformation.data(), iidKernelInformation.size()},
        };
        // Set only after entries is assigned, because that assignment may move its buffer and
        // leave an earlier pointer dangling.
        table = {entries.data(), entries.size()};
    }
    // A copy would hold entries and a table pointing into the original's buffers, so copying is
    // forbidden.
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
};

// ---------------------------------------------------------------- type-library text
[[noreturn]] void malformed(int line, const std::string& why) {
    plat::raise(plat::hr::E_INVALIDARG, "QRVPressLevel.TypeLib", "Type library line " + std::to_string(line) + ": " + why);
}

// ASCII letter or underscore first, then letters, digits or underscores: "_DDDataModel" passes,
// while "2x" and the empty string fail.
bool isName(std::string_view s) {
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (s.empty() || !alpha(s.front())) return false;
    return std::all_of(s.begin(), s.end(), [&](char c) { return alpha(c) || digit(c); });
}

// Checks shape only (38 characters from brace to brace); Guid::parse in guidAt checks the content.
// It also tells whether a coclass token is followed by an identifier.
bool isGuidToken(std::string_view s) { return s.size() == 38 && s.front() == '{' && s.back() == '}'; }

plat::Guid guidAt(int line, std::string_view s) {
    if (!isGuidToken(s)) malformed(line, "expected an identifier in braces, found \"" + std::string(s) + "\"");
    // Guid::parse signals bad content by throwing a const char*, which becomes an error with the
    // line number here.
    try {
        return plat::Guid::parse(s);
    } catch (const char*) {
        malformed(line, "malformed identifier \"" + std::string(s) + "\"");
    }
}

int numberAt(int line, std::string_view s) {
    int v = 0;
    // Rejects empty text, trailing characters, overflow and negatives: "10" gives 10, "1x" fails
    // the end check, and "-1" parses but fails the sign test.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < 0)
        malformed(line, "expected a number, found \"" + std::string(s) + "\"");
    return v;
}

std::string nameAt(int line, std::string_view s) {
    if (!isName(s)) malformed(line, "expected a name, found \"" + std::string(s) + "\"");
    return std::string(s);
}

// Splits on spaces and tabs only; a run of them counts as one, and an all-blank line gives no
// tokens.
std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (true) {
        i = line.find_first_not_of(" \t", i);
        if (i == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t", i);
        if (end == std::string_view::npos) end = line.size();
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

// Built on first call; the function-local static lives until the program ends, so the reference
// and each pointer in the table stay valid.
const plat::ResourceTable& table() {
    static const Resources resources;
    return resources.table;
}

// Reads the text line by line. The library declaration comes first and only once, and interfaces
// and classes follow in any order. Each interface a class names must be declared earlier or given
// with an identifier.
TypeLibInfo parseTypeLib(std::string_view text) {
    TypeLibInfo info;
    bool haveLibrary = false;
    // Interfaces met only inside coclass lines with an identifier; they are kept apart so they
    // follow the declared ones in the result.
    std::vector<std::pair<std::string, plat::Guid>> imported;
    std::set<std::string> names;        // every interface and class name
    std::set<std::string> identifiers;  // every identifier (library, classes, interfaces)

    // Searches the declared interfaces, then the imported ones; null means the name is unknown.
    auto findInterface = [&](std::string_view name) -> const std::pair<std::string, plat::Guid>* {
        for (auto& i : info.interfaces)
            if (i.first == name) return &i;
        for (auto& i : imported)
            if (i.first == name) return &i;
        return nullptr;
    };
    // Names are unique across interfaces and classes, and identifiers across library, interfaces
    // and classes; a clash on either is an error.
    auto claim = [&](int line, const std::string& name, const plat::Guid& id) {
        if (!names.insert(name).second) malformed(line, "\"" + name + "\" is declared twice");
        if (!identifiers.insert(id.toString()).second) malformed(line, "identifier " + id.toString() + " is used twice");
    };

    int lineNo = 0;
    std::size_t pos = 0;
    // The loop stops once pos passes the end, so a last line without a newline is still read and a
    // trailing newline adds no empty line.
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        auto tok = tokens(line);
        // Skips blank lines and those whose first token starts with #; a # later in a line is an
        // ordinary token.
        if (tok.empty() || tok[0].front() == '#') continue;
        std::string_view keyword = tok[0];
        // Even importlib may not come before the library line.
        if (!haveLibrary && keyword != "library") malformed(lineNo, "the library declaration must come first");

        if (keyword == "library") {
            if (haveLibrary) malformed(lineNo, "a second library declaration");
            if (tok.size() != 5 || !startsWith(tok[4], "lcid="))
                malformed(lineNo, "expected: library NAME {LIBID} MAJOR.MINOR lcid=N");
            info.name = nameAt(lineNo, tok[1]);
            info.libid = guidAt(lineNo, tok[2]);
            // The version splits at the first dot: "1.0" gives 1 and 0, "1" fails, and "1.2.3"
            // fails because "2.3" is not a number.
            std::size_t dot = tok[3].find('.');
            if (dot == std::string_view::npos) malformed(lineNo, "expected a version MAJOR.MINOR");
            info.major = numberAt(lineNo, tok[3].substr(0, dot));
            info.minor = numberAt(lineNo, tok[3].substr(dot + 1));
            numberAt(lineNo, tok[4].substr(5));
            // Registered without claim, so no class or interface may reuse the library's
            // identifier.
            identifiers.insert(info.libid.toString());
            haveLibrary = true;
        } else if (keyword == "importlib") {
            if (tok.size() != 2) malformed(lineNo, "expected: importlib FILE");
        } else if (keyword == "interface") {
            if (tok.size() < 3) malformed(lineNo, "expected: interface NAME {IID} ATTRIBUTE...");
            std::string name = nameAt(lineNo, tok[1]);
            plat::Guid iid = guidAt(lineNo, tok[2]);
            static const std::set<std::string_view> kAttributes = {"hidden", "dual", "nonextensible", "oleautomation"};
            for (std::size_t i = 3; i < tok.size(); ++i)
                if (!kAttributes.count(tok[i])) malformed(lineNo, "unknown interface attribute \"" + std::string(tok[i]) + "\"");
            claim(lineNo, name, iid);
            info.interfaces.emplace_back(std::move(name), iid);
        } else if (keyword == "coclass") {
            if (tok.size() < 3) malformed(lineNo, "expected: coclass NAME {CLSID} [creatable] default=IFACE implements=IFACE...");
            TypeLibInfo::CoClass cls{nameAt(lineNo, tok[1]), guidAt(lineNo, tok[2]), {}};
            claim(lineNo, cls.name, cls.clsid);
            bool haveDefault = false;
            // In the tokens after the class identifier, creatable is skipped wherever it stands,
            // the first other token must be default=, and each later one must be implements=.
            for (std::size_t i = 3; i < tok.size(); ++i) {
                std::string_view t = tok[i];
                if (t == "creatable") continue;
                bool isDefault = startsWith(t, "default=");
                if (!isDefault && !startsWith(t, "implements="))
                    malformed(lineNo, "unexpected \"" + std::string(t) + "\" in a class declaration");
                if (isDefault && haveDefault) malformed(lineNo, "a second default interface");
                if (!isDefault && !haveDefault) malformed(lineNo, "the default interface must be named first");
                std::string name = nameAt(lineNo, t.substr(t.find('=') + 1));
                const auto* known = findInterface(name);
                // A braced token that follows is this interface's identifier and is consumed: the
                // first mention adds the interface to imported, and any later mention must repeat
                // the same identifier.
                if (i + 1 < tok.size() && isGuidToken(tok[i + 1])) {
                    // An interface of an imported library, with its identifier.
                    plat::Guid iid = guidAt(lineNo, tok[++i]);
                    if (known && known->second != iid)
                        malformed(lineNo, "interface " + name + " named with a different identifier before");
                    if (!known) {
                        claim(lineNo, name, iid);
                        imported.emplace_back(name, iid);
                        known = &imported.back();
                    }
                } else if (!known) {
                    malformed(lineNo, "interface " + name + " is neither declared nor given an identifier");
                }
                // An interface may appear only once in a class, counting the default.
                for (auto& have : cls.interfaces)
                    if (have.first == name) malformed(lineNo, "interface " + name + " listed twice");
                cls.interfaces.push_back(*known);
                haveDefault = true;
            }
            // Catches a class line with nothing but creatable after its identifier.
            if (!haveDefault) malformed(lineNo, "class " + cls.name + " has no default interface");
            info.coclasses.push_back(std::move(cls));
        } else {
            malformed(lineNo, "unknown declaration \"" + std::string(keyword) + "\"");
        }
    }
    if (!haveLibrary)
        plat::raise(plat::hr::E_INVALIDARG, "QRVPressLevel.TypeLib", "Type library text has no library declaration");
    // The first declaredInterfaces entries come from interface lines; the rest are the imported
    // ones, in the order they were first met.
    info.declaredInterfaces = info.interfaces.size();
    info.interfaces.insert(info.interfaces.end(), imported.begin(), imported.end());
    return info;
}

const TypeLibInfo& typeLibInfo() {
    // Finds the TYPELIB resource in the module's own table and parses it once; a missing resource
    // raises E_FAIL.
    static const TypeLibInfo info = [] {
        const plat::ResourceEntry* e = plat::findResource(table(), "TYPELIB", kTypeLibId);
        if (!e) plat::raise(plat::hr::E_FAIL, "QRVPressLevel.TypeLib", "The module has no type library");
        // The resource holds no terminating null, so the view takes its length from the entry.
        return parseTypeLib(std::string_view(reinterpret_cast<const char*>(e->data), e->size));
    }();
    return info;
}

}  // namespace resources
