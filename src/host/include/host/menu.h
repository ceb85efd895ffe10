#pragma once
// The host's menu objects: a menu, its item list and its entries.
#include <cstdint>
#include <string>

#include "host/core.h"
#include "plat/unknown.h"
#include "plat/variant.h"

namespace host {

// One menu entry (host class DDMenuItem).
struct IDDMenuItem : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7125");
    // Sets the item the entry shows, or an empty object after a failed resolution.
    virtual void putref_Reference(const plat::Ptr<IDDItemRef>& Reference) = 0;
    // Sets the qualifier flag Index (a MenuItemQualifier) to Value.
    virtual void put_Qualifier(std::int32_t& Index, plat::VBool Value) = 0;
};

// The entries of a menu, in the order appended (host class DDMenuItemList).
struct IDDMenuItemList : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7126");
    // Inserts Item before 1-based position Before (0 appends); After is always 0.
    // The component always passes (0, 0): append.
    virtual void Add(plat::Ptr<IDDMenuItem>& Item, std::int32_t& Before, std::int32_t& After) = 0;
};

// One menu (host class DDMenu).
struct IDDMenu : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7127");
    // The item list set last; read before every append.
    virtual plat::Ptr<IDDMenuItemList> get_Items() = 0;
    // Replaces the item list.
    virtual void putref_Items(const plat::Ptr<IDDMenuItemList>& Items) = 0;
    // Sets the menu's label.
    virtual void put_Label(const std::string& Label) = 0;
    // Binds the object to its item reference at registration.
    virtual void putref_Id(plat::Ptr<IDDItemRef>& Ref) = 0;
    // The generic item view (registration).
    virtual plat::Ptr<IDDItem> get_AsItem() = 0;
};

}  // namespace host
