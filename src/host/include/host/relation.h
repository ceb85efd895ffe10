#pragma once
// The host's relation objects: refresh relations, unit relations and their lists.
#include <cstdint>

#include "host/core.h"
#include "plat/unknown.h"

namespace host {

// An ordered list of item references of a relation.
struct IDDRefList : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A711C");
    // Appends one entry.
    virtual void Add(plat::Ptr<IDDItemRef>& Ref) = 0;
};

// A refresh relation (host class DDRefreshRelation).
struct IDDRefreshRelation : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A711D");
    // The list of variables to read again, set last; read before every Add.
    virtual plat::Ptr<IDDRefList> get_RefreshItems() = 0;
    // Replaces the list of variables to read again.
    virtual void putref_RefreshItems(const plat::Ptr<IDDRefList>& RefreshItems) = 0;
    // The list of variables whose change triggers the refresh, set last.
    virtual plat::Ptr<IDDRefList> get_TriggerItems() = 0;
    // Replaces the trigger list.
    virtual void putref_TriggerItems(const plat::Ptr<IDDRefList>& TriggerItems) = 0;
    // Binds the object to its item reference at registration.
    virtual void putref_Id(plat::Ptr<IDDItemRef>& Ref) = 0;
    // The generic item view (registration).
    virtual plat::Ptr<IDDItem> get_AsItem() = 0;
};

// A unit relation (host class DDUnitRelation).
struct IDDUnitRelation : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A711E");
    // The list of variables that take the unit, set last; read before every Add.
    virtual plat::Ptr<IDDRefList> get_DependentVariables() = 0;
    // Replaces the list of variables that take the unit.
    virtual void putref_DependentVariables(const plat::Ptr<IDDRefList>& DependentVariables) = 0;
    // Replaces the variable whose value is the group's unit.
    virtual void putref_UnitVariable(const plat::Ptr<IDDItemRef>& UnitVariable) = 0;
    // Binds the object to its item reference at registration.
    virtual void putref_Id(plat::Ptr<IDDItemRef>& Ref) = 0;
    // The generic item view (registration).
    virtual plat::Ptr<IDDItem> get_AsItem() = 0;
};

}  // namespace host
