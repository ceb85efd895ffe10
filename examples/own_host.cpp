// A host of one's own, reduced to the steps every host takes: load the module,
// read the device's identity, register the host classes the component creates,
// hand the data model an object to fill, release everything and let the module go.
// It fills one menu ("device_data", whose entries name variables directly); a full
// host registers every item first (InitVariables ... InitArrays) and implements all
// host classes and the objects it hands over (IComponentModel, IKernel).
//
//   own_host PATH      PATH: the module file, QRVPressLevel.so
#include <iostream>
#include <string>
#include <vector>

#include "host/component.h"
#include "plat/platform.h"
#include "qrv/server_ids.h"

namespace {

// ---- the host's objects: here only the four classes a menu computation creates
// or is handed. Each derives from plat::Object, which counts references.
struct ItemRef final : plat::Object<host::IDDItemRef> {
    std::string name;
    std::int32_t kind = -1;
    void Init(std::string& Name, std::int32_t& Kind) override {
        name = Name;
        kind = Kind;
    }
    std::string get_Name() override { return name; }
    std::int32_t get_Kind() override { return kind; }
};

struct MenuItem final : plat::Object<host::IDDMenuItem> {
    plat::Ptr<host::IDDItemRef> reference;
    bool qualifiers[2] = {};
    void putref_Reference(const plat::Ptr<host::IDDItemRef>& Reference) override { reference = Reference; }
    void put_Qualifier(std::int32_t& Index, plat::VBool Value) override {
        if (Index < 0 || Index > 1) plat::raise(plat::hr::E_INVALIDARG, "own_host", "no such qualifier");
        qualifiers[Index] = Value != 0;
    }
};

struct MenuItemList final : plat::Object<host::IDDMenuItemList> {
    std::vector<plat::Ptr<host::IDDMenuItem>> entries;
    void Add(plat::Ptr<host::IDDMenuItem>& Item, std::int32_t& Before, std::int32_t& After) override {
        if (Before != 0 || After != 0) plat::raise(plat::hr::E_INVALIDARG, "own_host", "only appends here");
        entries.push_back(Item);
    }
};

// The menu object the host hands to ComputeMenuAttrs.
struct Menu final : plat::Object<host::IDDMenu> {
    std::string label;
    plat::Ptr<host::IDDMenuItemList> items;
    plat::Ptr<host::IDDMenuItemList> get_Items() override { return items; }
    void putref_Items(const plat::Ptr<host::IDDMenuItemList>& Items) override { items = Items; }
    void put_Label(const std::string& Label) override { label = Label; }
    void putref_Id(plat::Ptr<host::IDDItemRef>&) override {}
    plat::Ptr<host::IDDItem> get_AsItem() override {
        plat::raise(plat::hr::E_NOTIMPL, "own_host", "registration is not part of this example");
    }
};

// Registers a factory for one host class in the process's class registry: the
// component creates the class's objects through it (host::create<I>(CLSID_...)).
template <class C>
void registerClass(std::string_view name) {
    for (const host::HostClass& c : host::kHostClasses)
        if (c.name == name)
            plat::ClassRegistry::instance().add(c.clsid, std::string(name), [] {
                return plat::Ptr<plat::IUnknown>(plat::makeObject<C>());
            });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: own_host PATH-OF-QRVPressLevel.so\n";
        return 2;
    }
    try {
        plat::Module module(argv[1]);  // dlopen and the four entry points

        {
            // The device's identity, through the module's class factory.
            auto info = plat::createFromModule<host::IKernelInformation>(module, qrv::CLSID_KernelInformation);
            std::cout << info->get_ManufacturerName() << " " << info->get_DeviceName() << "\n";

            registerClass<ItemRef>("DDItemRef");
            registerClass<MenuItemList>("DDMenuItemList");
            registerClass<MenuItem>("DDMenuItem");

            auto model = plat::createFromModule<host::IDDDataModel>(module, qrv::CLSID_DDDataModel);
            plat::Ptr<Menu> menu = plat::makeObject<Menu>();
            plat::Ptr<host::IDDMenu> obj(menu.get());
            std::string name = "device_data";
            // Kernel and component model are not needed by this menu; a full host
            // passes its own objects.
            model->ComputeMenuAttrs(nullptr, nullptr, name, obj);

            std::cout << name << ": " << menu->label << "\n";
            for (const auto& entry : static_cast<MenuItemList*>(menu->items.get())->entries) {
                const auto& ref = static_cast<MenuItem*>(entry.get())->reference;
                std::cout << "  " << (ref ? ref->get_Name() : std::string("(nothing)")) << "\n";
            }
            // Every reference to the module's objects is released at the end of this block.
        }
        for (const host::HostClass& c : host::kHostClasses) plat::ClassRegistry::instance().remove(c.clsid);
        std::cout << "the module may unload: " << (module.canUnloadNow() ? "yes" : "no") << "\n";
        return 0;
    } catch (const plat::Error& e) {  // a failed call: code, source, description
        std::cerr << "own_host: " << e.description() << " (" << plat::hresultText(e.code()) << ", " << e.source()
                  << ")\n";
        return 1;
    }
}
