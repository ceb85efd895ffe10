// The four exported entry points of the in-process server: class factories,
// unload check and self-registration.
#include "frame/server.h"

#include <functional>

#include "frame/data_model.h"
#include "frame/kernel_information.h"
#include "plat/platform.h"
#include "qrv/server_ids.h"
#include "resources/resources.h"

#define QRV_EXPORT extern "C" __attribute__((visibility("default")))

namespace frame {
namespace {

// Counts live objects holding an InstanceGuard and outstanding LockServer locks; the module is
// idle only when both are zero.
std::atomic<long> gInstances{0};
std::atomic<long> gLocks{0};

using Creator = std::function<plat::Ptr<plat::IUnknown>()>;

// One factory per class; each request creates a new instance.
class ClassFactory final : public plat::Object<plat::IClassFactory> {
public:
    explicit ClassFactory(Creator create) : create_(std::move(create)) {}
    // Each call builds a new object through create_ and asks it for iid, raising rather than
    // returning null when that interface is missing. The pointer from QueryInterface is adopted,
    // and the local obj drops its own hold on leaving.
    plat::Ptr<plat::IUnknown> CreateInstance(const plat::Guid& iid) override {
        plat::Ptr<plat::IUnknown> obj = create_();
        void* p = obj->QueryInterface(iid);
        if (!p) plat::raiseNoInterface(iid);
        return plat::Ptr<plat::IUnknown>::adopt(static_cast<plat::IUnknown*>(p));
    }
    // True counts one lock; false releases one.
    void LockServer(bool lock) override { lock ? ServerLock::lock() : ServerLock::unlock(); }

private:
    InstanceGuard alive_;  // a live factory keeps the code it runs loaded
    Creator create_;
};

// Its address lets modulePath find the file this code was loaded from.
int anchor;  // an address inside this module

// ---------------------------------------------------------------- self-registration
constexpr const char* kAutomationMarshaler = "{00020424-0000-0000-C000-000000000046}";

// Joins major and minor with a dot: major 1 and minor 2 give "1.2".
std::string version(const resources::TypeLibInfo& lib) {
    return std::to_string(lib.major) + "." + std::to_string(lib.minor);
}

void registerServer(plat::RegistrationStore& store) {
    const auto& lib = resources::typeLibInfo();
    const std::string libid = lib.libid.toString();
    const std::string path = modulePath();
    const std::string ver = version(lib);
    // For each class, the CLSID key names the class, points InprocServer32 at this module with
    // apartment threading, and links the ProgID, type library and version. The ProgID key, library
    // name dot class name, points back to the CLSID.
    for (const auto& cls : lib.coclasses) {
        const std::string key = "CLSID\\" + cls.clsid.toString();
        const std::string progId = lib.name + "." + cls.name;
        store.set(key, "", cls.name);
        store.set(key + "\\InprocServer32", "", path);
        store.set(key + "\\InprocServer32", "ThreadingModel", "Apartment");
        store.set(key + "\\ProgID", "", progId);
        store.set(key + "\\TypeLib", "", libid);
        store.set(key + "\\Version", "", ver);
        store.set(progId, "", cls.name);
        store.set(progId + "\\CLSID", "", cls.clsid.toString());
    }
    const std::string libKey = "TypeLib\\" + libid + "\\" + ver;
    store.set(libKey, "", lib.name);
    store.set(libKey + "\\0\\linux", "", path);
    store.set(libKey + "\\FLAGS", "", "0");
    store.set(libKey + "\\HELPDIR", "", moduleDirectory());
    // Only the first declaredInterfaces entries of lib.interfaces are registered, each marshalled
    // through kAutomationMarshaler and linked to the library and its version.
    for (std::size_t i = 0; i < lib.declaredInterfaces; ++i) {
        const auto& [name, iid] = lib.interfaces[i];
        const std::string key = "Interface\\" + iid.toString();
        store.set(key, "", name);
        store.set(key + "\\ProxyStubClsid32", "", kAutomationMarshaler);
        store.set(key + "\\TypeLib", "", libid);
        store.set(key + "\\TypeLib", "Version", ver);
    }
}

void unregisterServer(plat::RegistrationStore& store) {
    const auto& lib = resources::typeLibInfo();
    for (const auto& cls : lib.coclasses) {
        store.removeTree("CLSID\\" + cls.clsid.toString());
        store.removeTree(lib.name + "." + cls.name);
    }
    // Removes the library key with every version under it.
    store.removeTree("TypeLib\\" + lib.libid.toString());
    for (std::size_t i = 0; i < lib.declaredInterfaces; ++i)
        store.removeTree("Interface\\" + lib.interfaces[i].second.toString());
}

// Returns E_UNEXPECTED when there is no store path, and SELFREG_E_CLASS for any exception from
// opening, changing or saving. The store is saved only after change returns.
plat::HResult withStore(void (*change)(plat::RegistrationStore&)) noexcept {
    try {
        auto path = plat::registrationStorePath();
        if (!path) return plat::hr::E_UNEXPECTED;
        plat::RegistrationStore store(*path);
        change(store);
        store.save();
        return plat::hr::S_OK;
    } catch (...) {
        return plat::hr::SELFREG_E_CLASS;
    }
}

}  // namespace

void ServerLock::addInstance() noexcept { ++gInstances; }
void ServerLock::removeInstance() noexcept { --gInstances; }
void ServerLock::lock() noexcept { ++gLocks; }
void ServerLock::unlock() noexcept {
    // An unlock with no lock held is ignored, so the count never goes below zero.
    if (gLocks > 0) --gLocks;
}
bool ServerLock::idle() noexcept { return gInstances == 0 && gLocks == 0; }

std::string modulePath() { return plat::modulePathOf(&anchor); }
std::string moduleDirectory() { return plat::directoryOf(modulePath()); }

}  // namespace frame

// Returns E_POINTER for a null out; otherwise it clears *out first, so every later failure leaves
// it null. Only the kernel information and data model classes get a factory, which is queried for
// iid and released again when that query fails. A plat::Error returns its own code; any other
// exception gives E_OUTOFMEMORY.
QRV_EXPORT plat::HResult DllGetClassObject(const plat::Guid* clsid, const plat::Guid* iid, void** out) noexcept {
    if (!out) return plat::hr::E_POINTER;
    *out = nullptr;
    if (!clsid || !iid) return plat::hr::E_INVALIDARG;
    try {
        frame::Creator create;
        if (*clsid == qrv::CLSID_KernelInformation)
            create = [] { return frame::newKernelInformation(); };
        else if (*clsid == qrv::CLSID_DDDataModel)
            create = [] { return frame::newDataModel(); };
        else
            return plat::hr::CLASS_E_CLASSNOTAVAILABLE;
        auto factory = plat::makeObject<frame::ClassFactory, plat::IClassFactory>(std::move(create));
        *out = factory->QueryInterface(*iid);
        return *out ? plat::hr::S_OK : plat::hr::E_NOINTERFACE;
    } catch (const plat::Error& e) {
        return e.code();
    } catch (...) {
        return plat::hr::E_OUTOFMEMORY;
    }
}

QRV_EXPORT plat::HResult DllCanUnloadNow() noexcept { return frame::ServerLock::idle() ? plat::hr::S_OK : plat::hr::S_FALSE; }

QRV_EXPORT plat::HResult DllRegisterServer() noexcept { return frame::withStore(&frame::registerServer); }

QRV_EXPORT plat::HResult DllUnregisterServer() noexcept { return frame::withStore(&frame::unregisterServer); }

// Exposes the same resource table that loadIcon reads.
QRV_EXPORT const plat::ResourceTable* PlatModuleResources() noexcept { return &resources::table(); }
