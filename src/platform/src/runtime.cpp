// Class registry, module loading, resources, registration store.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include "plat/platform.h"

namespace plat {

// ---------------------------------------------------------------- class registry
ClassRegistry& ClassRegistry::instance() {
    // A function-local static, built on the first call and initialised only once even when first
    // calls run concurrently.
    static ClassRegistry registry;
    return registry;
}

// Registering a clsid again replaces its name and factory.
void ClassRegistry::add(const Guid& clsid, std::string name, Factory factory) {
    classes_[clsid] = Entry{std::move(name), std::move(factory)};
}

void ClassRegistry::remove(const Guid& clsid) { classes_.erase(clsid); }

bool ClassRegistry::contains(const Guid& clsid) const { return classes_.count(clsid) != 0; }

// Raises REGDB_E_CLASSNOTREG for an unknown clsid and E_FAIL when the factory returns null, so
// callers only ever receive a non-null object.
Ptr<IUnknown> ClassRegistry::create(const Guid& clsid) const {
    auto it = classes_.find(clsid);
    if (it == classes_.end()) raise(hr::REGDB_E_CLASSNOTREG, "plat.ClassRegistry", "Class not registered: " + clsid.toString());
    Ptr<IUnknown> obj = it->second.factory();
    if (!obj) raise(hr::E_FAIL, "plat.ClassRegistry", "Class " + it->second.name + " created no object");
    return obj;
}

// ---------------------------------------------------------------- resources
const ResourceEntry* findResource(const ResourceTable& table, std::string_view type, int id) {
    // A linear scan over table.count entries, where the first entry with matching type text and id
    // wins.
    for (std::size_t i = 0; i < table.count; ++i)
        if (table.entries[i].type == type && table.entries[i].id == id) return &table.entries[i];
    return nullptr;
}

// ---------------------------------------------------------------- registration store
namespace {
// Backslash, tab, newline and carriage return are escaped so each record fits on one line and tabs
// only separate fields. A tab becomes a backslash followed by t.
std::string escape(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '\\') r += "\\\\";
        else if (c == '\t') r += "\\t";
        else if (c == '\n') r += "\\n";
        else if (c == '\r') r += "\\r";
        else r += c;
    }
    return r;
}
// A backslash followed by t, n or r gives that control character, and followed by anything else
// gives that character, so two backslashes give one. A lone trailing backslash is kept as is.
std::string unescape(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            r += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            r += s[i];
        }
    }
    return r;
}
// A function-local static, empty until setRegistrationStorePath stores a path.
std::optional<std::string>& storePathSlot() {
    static std::optional<std::string> path;
    return path;
}
}  // namespace

// The path must be absolute and free of NUL bytes, since c_str would cut it at the first NUL. An
// existing file must be a regular file and is loaded. A missing file leaves the store empty, as
// long as its directory exists so a later save can create the file.
RegistrationStore::RegistrationStore(std::string path) : path_(std::move(path)) {
    if (path_.empty() || path_.front() != '/' || path_.find('\0') != std::string::npos)
        raise(hr::E_INVALIDARG, "plat.RegistrationStore", "The store path must be an absolute file path");
    struct stat st{};
    if (::stat(path_.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            raise(hr::E_INVALIDARG, "plat.RegistrationStore", "The store path names no regular file");
    } else {
        std::string dir = directoryOf(path_);
        struct stat ds{};
        if (::stat(dir.empty() ? "/" : dir.c_str(), &ds) != 0 || !S_ISDIR(ds.st_mode))
            raise(hr::E_INVALIDARG, "plat.RegistrationStore", "The store's directory does not exist");
        return;
    }
    std::ifstream in(path_);
    std::string line;
    while (std::getline(in, line)) {
        // Skips blank lines and comment lines, including the header that save writes.
        if (line.empty() || line[0] == '#') continue;
        std::size_t t1 = line.find('\t');
        // A line without a tab is a key that holds no values.
        if (t1 == std::string::npos) {
            keys_[unescape(line)];
            continue;
        }
        // The first two tabs separate key, value name and value, and escaped fields hold no raw
        // tabs. A line K, tab, N, tab, V sets keys_["K"]["N"] to "V", and a later line with the
        // same key and name overwrites it.
        std::size_t t2 = line.find('\t', t1 + 1);
        if (t2 == std::string::npos)
            raise(hr::E_INVALIDARG, "plat.RegistrationStore", "Malformed line in the registration store");
        keys_[unescape(line.substr(0, t1))][unescape(line.substr(t1 + 1, t2 - t1 - 1))] = unescape(line.substr(t2 + 1));
    }
}

// Creates the key when it is missing. Changes stay in memory until save.
void RegistrationStore::set(const std::string& key, const std::string& name, const std::string& value) {
    keys_[key][name] = value;
}

// Returns nullopt when either the key or the value name is missing.
std::optional<std::string> RegistrationStore::get(const std::string& key, const std::string& name) const {
    auto k = keys_.find(key);
    if (k == keys_.end()) return std::nullopt;
    auto v = k->second.find(name);
    if (v == k->second.end()) return std::nullopt;
    return v->second;
}

bool RegistrationStore::hasKey(const std::string& key) const { return keys_.count(key) != 0; }

// Removes the key and every key below it. For "A" the prefix is A followed by a backslash, so "A"
// and the keys under it go but "AB" stays.
void RegistrationStore::removeTree(const std::string& key) {
    const std::string prefix = key + "\\";
    for (auto it = keys_.begin(); it != keys_.end();) {
        if (it->first == key || it->first.compare(0, prefix.size(), prefix) == 0)
            it = keys_.erase(it);
        else
            ++it;
    }
}

// Returns the keys in the iteration order of keys_, including keys without values.
std::vector<std::string> RegistrationStore::keys() const {
    std::vector<std::string> r;
    for (auto& [k, v] : keys_) r.push_back(k);
    return r;
}

namespace {

// Raises E_FAIL with the system's reason for the failure that just happened.
[[noreturn]] void saveFailed(const char* what) {
    // errno is copied before the message is built, because the string operations could change it.
    const int reason = errno;
    raise(hr::E_FAIL, "plat.RegistrationStore", std::string("Cannot ") + what + ": " + std::strerror(reason));
}

// A temporary file beside the store, made exclusively (O_EXCL: never an existing
// file, never through a symbolic link) under a name nobody can guess. It is removed
// when it goes out of scope, unless it was renamed over the store.
class TemporaryFile {
public:
    // Tries up to 100 fresh random names. Only EEXIST retries, and any other open error ends the
    // loop and raises with that errno. ".tmp" plus 16 hex digits is 20 characters, which fits the
    // 24-byte buffer.
    TemporaryFile(const std::string& store, mode_t mode) {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            char suffix[24];
            std::snprintf(suffix, sizeof suffix, ".tmp%08x%08x", random(), random());
            std::string name = store + suffix;
            fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                path_ = std::move(name);
                return;
            }
            if (errno != EEXIST) break;
        }
        saveFailed("create a temporary file beside the registration store");
    }
    // Runs on every exit path, so a save that raises before renameOver leaves the store untouched
    // and removes the partial file.
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Loops over partial writes and retries on EINTR. A return of 0 counts as failure so the loop
    // cannot spin.
    void write(const std::string& data) {
        for (std::size_t done = 0; done < data.size();) {
            const ssize_t n = ::write(fd_, data.data() + done, data.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) saveFailed("write the registration store");
            done += static_cast<std::size_t>(n);
        }
    }
    void chmod(mode_t mode) {
        if (::fchmod(fd_, mode) != 0) saveFailed("set the registration store's permissions");
    }
    // Flushes the data to the disk and closes the file.
    void sync() {
        if (::fsync(fd_) != 0) saveFailed("write the registration store");
        // fd_ is cleared before close so the destructor does not close the descriptor a second
        // time, even when close fails and raises.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) saveFailed("write the registration store");
    }
    // rename replaces the store in one step, so readers see either the old file or the complete
    // new one.
    void renameOver(const std::string& store) {
        if (::rename(path_.c_str(), store.c_str()) != 0) saveFailed("replace the registration store");
        path_.clear();  // it is the store now
    }

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace

// Writes the format the constructor reads: the header comment, a bare escaped key for each key
// without values, and one key, name, value line for each value.
void RegistrationStore::save() const {
    std::string data = "# registration store: key<TAB>value name<TAB>value\n";
    for (auto& [k, values] : keys_) {
        if (values.empty()) data += escape(k) + '\n';
        for (auto& [n, v] : values) data += escape(k) + '\t' + escape(n) + '\t' + escape(v) + '\n';
    }

    // The store keeps its permissions: its replacement is the owner's alone until
    // it is complete, then gets the store's mode. A new store gets the mode of any
    // new file (the umask applies).
    struct stat st{};
    // stat runs before the temporary file exists, to learn whether the store is there and what its
    // mode is.
    const bool exists = ::stat(path_.c_str(), &st) == 0;
    // The order matters: write, copy the mode, fsync and close, then rename. This way the rename
    // only exposes complete, flushed data that already has its final permissions.
    TemporaryFile tmp(path_, exists ? 0600 : 0666);
    tmp.write(data);
    // st_mode & 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type
    // bits.
    if (exists) tmp.chmod(st.st_mode & 07777);
    tmp.sync();
    tmp.renameOver(path_);

    // Make the rename itself durable. The store is already replaced; a directory
    // that cannot be synced leaves nothing to undo.
    const std::string dir = directoryOf(path_);
    // Failures to open or sync the directory are ignored.
    const int dirFd = ::open(dir.empty() ? "/" : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// The path is kept in process-wide state that registrationStorePath reads back.
void setRegistrationStorePath(std::string path) { storePathSlot() = std::move(path); }
std::optional<std::string> registrationStorePath() { return storePathSlot(); }

// ---------------------------------------------------------------- modules
std::string modulePathOf(const void* address) {
    // dladdr maps the address to the shared object that contains it. realpath resolves links, and
    // if it fails the name dladdr reported is returned unchanged.
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || !info.dli_fname)
        raise(hr::E_FAIL, "plat.Module", "The module of this address is unknown");
    char resolved[PATH_MAX];
    if (::realpath(info.dli_fname, resolved)) return resolved;
    return info.dli_fname;
}

// "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives "".
std::string directoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

Module::Module(const std::string& path) : path_(path) {
    // RTLD_NOW resolves all of the module's symbols at load, so a missing dependency fails here.
    // RTLD_LOCAL keeps the module's symbols from resolving later loads.
    handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* e = ::dlerror();
        raise(hr::E_FAIL, "plat.Module", std::string("Cannot load module: ") + (e ? e : path));
    }
    // A missing entry point closes the handle before raising, because the destructor does not run
    // for a constructor that throws. All five entry points are required.
    auto sym = [&](const char* name) {
        void* p = ::dlsym(handle_, name);
        if (!p) {
            ::dlclose(handle_);
            handle_ = nullptr;
            raise(hr::E_FAIL, "plat.Module", std::string("Module lacks the entry point ") + name);
        }
        return p;
    };
    getClassObject_ = reinterpret_cast<HResult (*)(const Guid*, const Guid*, void**)>(sym("DllGetClassObject"));
    canUnloadNow_ = reinterpret_cast<HResult (*)()>(sym("DllCanUnloadNow"));
    registerServer_ = reinterpret_cast<HResult (*)()>(sym("DllRegisterServer"));
    unregisterServer_ = reinterpret_cast<HResult (*)()>(sym("DllUnregisterServer"));
    resources_ = reinterpret_cast<ResourceTableFn>(sym("PlatModuleResources"));
}

Module::~Module() {
    // The module stays mapped while it says it cannot unload (objects still alive).
    if (handle_ && canUnloadNow()) ::dlclose(handle_);
}

HResult Module::getClassObject(const Guid& clsid, const Guid& iid, void** out) const {
    return getClassObject_(&clsid, &iid, out);
}

// A failure code is passed on, and success with a null pointer raises E_POINTER. The result is
// wrapped with Ptr::adopt.
Ptr<IClassFactory> Module::classFactory(const Guid& clsid) const {
    void* p = nullptr;
    HResult r = getClassObject_(&clsid, &IClassFactory::IID, &p);
    if (r != hr::S_OK || !p) raise(r == hr::S_OK ? hr::E_POINTER : r, "plat.Module", "No class factory for " + clsid.toString());
    return Ptr<IClassFactory>::adopt(static_cast<IClassFactory*>(p));
}

// Only S_OK means the module can unload. Any other code, S_FALSE included, counts as no.
bool Module::canUnloadNow() const { return canUnloadNow_() == hr::S_OK; }
HResult Module::registerServer() const { return registerServer_(); }
HResult Module::unregisterServer() const { return unregisterServer_(); }
// A null table from the module raises E_FAIL.
const ResourceTable& Module::resources() const {
    const ResourceTable* t = resources_();
    if (!t) raise(hr::E_FAIL, "plat.Module", "Module has no resource table");
    return *t;
}

}  // namespace plat
