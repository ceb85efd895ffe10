#pragma once
// The rest of our stand-in for the in-process server conventions: dispatch
// interface, class registry, class factories and module loading, module resources,
// the registration store, picture objects and the keyed collection.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plat/guid.h"
#include "plat/unknown.h"
#include "plat/variant.h"

namespace plat {

// ---------------------------------------------------------------- late binding
// Invoke kinds, combinable as in automation.
namespace dispatch {
inline constexpr std::uint16_t Method = 1;
inline constexpr std::uint16_t PropertyGet = 2;
inline constexpr std::uint16_t PropertyPut = 4;
inline constexpr std::uint16_t PropertyPutRef = 8;
}  // namespace dispatch

// The automation dispatch interface. Arguments are passed in declaration order;
// by-reference parameters are updated in place in `args`.
struct IDispatch : IUnknown {
    static constexpr Guid IID = Guid::parse("00020400-0000-0000-C000-000000000046");
    // Raises DISP_E_UNKNOWNNAME for a name the interface does not have.
    virtual std::int32_t GetIDOfName(const std::string& name) = 0;
    virtual Variant Invoke(std::int32_t dispId, std::uint16_t flags, std::vector<Variant>& args) = 0;
};

// ---------------------------------------------------------------- class factories
struct IClassFactory : IUnknown {
    static constexpr Guid IID = Guid::parse("00000001-0000-0000-C000-000000000046");
    // A new instance, queried for `iid` (raises E_NOINTERFACE when it lacks it).
    virtual Ptr<IUnknown> CreateInstance(const Guid& iid) = 0;
    virtual void LockServer(bool lock) = 0;
};

// The process-wide class registry: hosts register their creatable classes here, and
// modules create them by class identifier.
class ClassRegistry {
public:
    using Factory = std::function<Ptr<IUnknown>()>;
    static ClassRegistry& instance();

    void add(const Guid& clsid, std::string name, Factory factory);
    void remove(const Guid& clsid);
    bool contains(const Guid& clsid) const;
    // Raises REGDB_E_CLASSNOTREG for a class nobody registered.
    Ptr<IUnknown> create(const Guid& clsid) const;
    template <class I>
    Ptr<I> create(const Guid& clsid) const {
        return create(clsid).template query<I>();
    }

private:
    struct Entry {
        std::string name;
        Factory factory;
    };
    // Keyed by the identifier itself: every object a component creates goes through
    // here, so a lookup makes no text of the identifier.
    std::unordered_map<Guid, Entry> classes_;
};

template <class I>
Ptr<I> createInstance(const Guid& clsid) {
    return ClassRegistry::instance().create<I>(clsid);
}

// ---------------------------------------------------------------- resources
// A module carries its resources as a table that it exports under
// `PlatModuleResources`; this is our stand-in for a resource section.
struct ResourceEntry {
    const char* type;  // "ICON", "TYPELIB", "STRING", "VERSION", "_IID_DDDATAMODEL", ...
    int id;
    int language;  // 0 neutral, 1033 US English
    const std::uint8_t* data;
    std::size_t size;
};
struct ResourceTable {
    const ResourceEntry* entries;
    std::size_t count;
};
using ResourceTableFn = const ResourceTable* (*)();

const ResourceEntry* findResource(const ResourceTable& table, std::string_view type, int id);

// A version block: fixed part and the string table of one language.
struct VersionBlock {
    std::uint16_t fileVersion[4]{};
    std::uint16_t productVersion[4]{};
    std::uint32_t fileOs = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileFlags = 0;
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
    std::vector<std::pair<std::string, std::string>> strings;  // in block order

    std::vector<std::uint8_t> serialize() const;
    static VersionBlock parse(std::span<const std::uint8_t> bytes);  // raises E_INVALIDARG
    const std::string* find(std::string_view key) const;
};

// ---------------------------------------------------------------- pictures
struct IPicture : IUnknown {
    static constexpr Guid IID = Guid::parse("7BF80980-BF32-101A-8BBB-00AA00300CAB");
    static constexpr std::int16_t kTypeIcon = 3;
    virtual std::int16_t Type() = 0;
    virtual std::int32_t Width() = 0;
    virtual std::int32_t Height() = 0;
    virtual std::int32_t BitsPerPixel() = 0;
    // Rows top to bottom, 3 bytes (R, G, B) per pixel.
    virtual std::vector<std::uint8_t> Pixels() = 0;
    // One flag per pixel, rows top to bottom: true where the pixel is transparent.
    virtual std::vector<bool> Transparency() = 0;
};

// Loads a picture of the icon kind from icon-file bytes (one 24-bit image with its
// AND mask). Raises E_INVALIDARG for bytes that are no such icon.
Ptr<IPicture> loadIconPicture(std::span<const std::uint8_t> iconFile);

// ---------------------------------------------------------------- keyed collection
// An automation collection: entries addressed by 1-based position or by text key.
struct IKeyedCollection : IUnknown {
    static constexpr Guid IID = Guid::parse("A4C46780-499F-101B-BB78-00AA00383CBB");
    virtual void Add(const Variant& item, const std::optional<std::string>& key) = 0;
    virtual std::int32_t Count() = 0;
    virtual Variant Item(const Variant& indexOrKey) = 0;  // raises E_INVALIDARG when absent
    // The key of the element at 1-based position `index`; empty when it has none.
    virtual std::optional<std::string> Key(std::int32_t index) = 0;  // raises E_INVALIDARG when absent
    virtual void Remove(const Variant& indexOrKey) = 0;
};
Ptr<IKeyedCollection> newKeyedCollection();

// ---------------------------------------------------------------- registration store
// The store that self-registration writes to: a plain text file of
// key / value-name / value triples whose path the host chooses.
class RegistrationStore {
public:
    // Opens (or starts) the store at `path`. The path must be absolute, must not
    // name a directory, and its directory must exist; otherwise raises E_INVALIDARG.
    explicit RegistrationStore(std::string path);

    void set(const std::string& key, const std::string& name, const std::string& value);
    std::optional<std::string> get(const std::string& key, const std::string& name) const;
    bool hasKey(const std::string& key) const;
    // Removes a key, its values and every key below it ("key\\...").
    void removeTree(const std::string& key);
    std::vector<std::string> keys() const;
    // Writes the store back atomically: a temporary file made exclusively beside the
    // store (never through a symbolic link) is written, given the store's
    // permissions, synced and renamed over the store. On any failure it raises
    // E_FAIL, the store stays as it was and the temporary file is gone.
    void save() const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::map<std::string, std::map<std::string, std::string>> keys_;
};

// The store that the next DllRegisterServer / DllUnregisterServer call uses; set by
// the host beforehand. Empty when none was chosen.
void setRegistrationStorePath(std::string path);
std::optional<std::string> registrationStorePath();

// ---------------------------------------------------------------- modules
// Full path of the loaded module file that contains `address`.
std::string modulePathOf(const void* address);
// The directory part of a path, without the trailing separator.
std::string directoryOf(const std::string& path);

// A loaded in-process server module, reached only through its exported entry points.
class Module {
public:
    // dlopen; raises E_FAIL with the loader's message when the module cannot load or
    // lacks the entry points.
    explicit Module(const std::string& path);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    Ptr<IClassFactory> classFactory(const Guid& clsid) const;  // raises the module's result
    HResult getClassObject(const Guid& clsid, const Guid& iid, void** out) const;
    bool canUnloadNow() const;
    HResult registerServer() const;
    HResult unregisterServer() const;
    const ResourceTable& resources() const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    void* handle_ = nullptr;
    HResult (*getClassObject_)(const Guid*, const Guid*, void**) = nullptr;
    HResult (*canUnloadNow_)() = nullptr;
    HResult (*registerServer_)() = nullptr;
    HResult (*unregisterServer_)() = nullptr;
    ResourceTableFn resources_ = nullptr;
};

// Creates an instance through a module's factory and queries it.
template <class I>
Ptr<I> createFromModule(const Module& m, const Guid& clsid) {
    return m.classFactory(clsid)->CreateInstance(I::IID).template query<I>();
}

}  // namespace plat
