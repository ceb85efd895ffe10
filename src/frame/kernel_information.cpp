// KernelInformation: the device's and the server's identity. Every answer is a
// constant except the server's directory and the two icons, loaded afresh from the
// module's resources on every read.
#include "frame/kernel_information.h"

#include <array>

#include "frame/automation.h"
#include "frame/server.h"
#include "host/component.h"
#include "qrv/server_ids.h"
#include "resources/resources.h"

namespace frame {
namespace {

// Resource ids that loadIcon looks up under type ICON in this module's resource table.
constexpr int kManufacturerIconId = 100;
constexpr int kDeviceIconId = 101;
// The device has no external help file.
constexpr std::string_view kHelpFileName = "";

// Device menus behind the host's standard menu commands 1 to 12.
constexpr std::array<std::string_view, 12> kStdMenuEntries = {
    "upload_variables", "menu_Print_Offline", "menu_Print_Online", "menuObserveTrend",
    "menuObserveTrend", "__QRV__status_display", "", "",
    "", "", "menu_Simulation", "__QRV__connection_menu",
};

// The dispatch interface this object answers as, identified by qrv::IID__KernelInformation and
// built on plat::IDispatch.
struct I_KernelInformation : plat::IDispatch {
    using Base = plat::IDispatch;
    static constexpr plat::Guid IID = qrv::IID__KernelInformation;
};

// Names for GetIDOfName. Invoke's case numbers follow this order from 1, ManufacturerIcon, to 12,
// GetLocalVersion, so a name moved here must move there too.
constexpr std::array<std::string_view, 12> kOperations = {
    "ManufacturerIcon", "ManufacturerName", "DeviceIcon", "DeviceName", "DeviceDescription", "ExternalHelpFile",
    "StdMenuEntry", "ExtMenuEntry", "GetExtMenuDescription", "ServerPath", "ServerName", "GetLocalVersion",
};

// Reads the icon from the module's own resources on each call; a missing id raises E_FAIL naming
// the id instead of returning null.
plat::Ptr<plat::IPicture> loadIcon(int id) {
    const auto* res = plat::findResource(resources::table(), "ICON", id);
    if (!res) plat::raise(plat::hr::E_FAIL, "QRVPressLevel", "Icon resource " + std::to_string(id) + " is missing");
    return plat::loadIconPicture({res->data, res->size});
}

class KernelInformation final : public plat::Object<I_KernelInformation, host::IKernelInformation> {
public:
    plat::Ptr<plat::IPicture> get_ManufacturerIcon() override { return loadIcon(kManufacturerIconId); }
    std::string get_ManufacturerName() override { return "Veltrane"; }
    plat::Ptr<plat::IPicture> get_DeviceIcon() override { return loadIcon(kDeviceIconId); }
    std::string get_DeviceName() override { return "Nivomar S / ZRN 52 / V02.10.xx"; }
    std::string get_DeviceDescription() override { return "Level (Hydrostatic)"; }
    // While kHelpFileName is empty the answer is empty; otherwise the name is joined to this
    // module's directory.
    std::string get_ExternalHelpFile() override {
        if (kHelpFileName.empty()) return "";
        return moduleDirectory() + "/" + std::string(kHelpFileName);
    }
    // Maps host menu ids 1 to 12 onto kStdMenuEntries at index id - 1. For example, 11 gives
    // "menu_Simulation", and 4 and 5 both give "menuObserveTrend". Ids 7 to 10 give an empty name,
    // as does any id outside 1 to 12, such as 0 or 13.
    std::string get_StdMenuEntry(std::int32_t MenuId) override {
        for (std::int32_t id = 1; id <= static_cast<std::int32_t>(kStdMenuEntries.size()); ++id)
            if (MenuId == id) return std::string(kStdMenuEntries[static_cast<std::size_t>(id - 1)]);
        return "";
    }
    // No extension menus: every menu id answers 0, and the description call leaves its outputs as
    // they came.
    std::int32_t get_ExtMenuEntry(std::int32_t) override { return 0; }
    void GetExtMenuDescription(std::int32_t, std::int32_t&, std::string&, std::string&) override {}
    std::string get_ServerPath() override { return moduleDirectory(); }
    std::string get_ServerName() override { return "QRVPressLevel.dll"; }
    std::string get_GetLocalVersion() override { return " 1.4.188.39"; }

    std::int32_t GetIDOfName(const std::string& name) override { return dispIdOf(kOperations, 1, name); }

    // Each case first passes to expectArgs the number of arguments that member takes, then
    // converts the answer: pictures go through objectResult, and text and numbers become Variants.
    plat::Variant Invoke(std::int32_t id, std::uint16_t, std::vector<plat::Variant>& args) override {
        using V = plat::Variant;
        switch (id) {
            case 1: expectArgs(args, 0); return objectResult(get_ManufacturerIcon());
            case 2: expectArgs(args, 0); return V::string(get_ManufacturerName());
            case 3: expectArgs(args, 0); return objectResult(get_DeviceIcon());
            case 4: expectArgs(args, 0); return V::string(get_DeviceName());
            case 5: expectArgs(args, 0); return V::string(get_DeviceDescription());
            case 6: expectArgs(args, 0); return V::string(get_ExternalHelpFile());
            case 7: expectArgs(args, 1); return V::string(get_StdMenuEntry(longArg(args[0])));
            case 8: expectArgs(args, 1); return V::long_(get_ExtMenuEntry(longArg(args[0])));
            case 9: {
                // The in-out arguments come back exactly as the caller passed them.
                expectArgs(args, 4);
                // The menu id is still converted, though its value is unused, and the call yields
                // an empty Variant.
                longArg(args[0]);
                return V();
            }
            case 10: expectArgs(args, 0); return V::string(get_ServerPath());
            case 11: expectArgs(args, 0); return V::string(get_ServerName());
            case 12: expectArgs(args, 0); return V::string(get_GetLocalVersion());
        }
        // Reached only by an id outside 1 to 12.
        memberNotFound();
    }

private:
    // Counts this object among the server's live instances, so DllCanUnloadNow answers S_FALSE
    // while it exists.
    InstanceGuard alive_;
};

}  // namespace

plat::Ptr<plat::IUnknown> newKernelInformation() {
    // Creates the object through its dispatch interface and hands it out as IUnknown.
    return plat::makeObject<KernelInformation, I_KernelInformation>().query<plat::IUnknown>();
}

}  // namespace frame
