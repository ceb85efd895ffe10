#pragma once
// The host's item arrays and collections with their element and member lists.
#include <cstdint>
#include <string>

#include "host/core.h"
#include "plat/unknown.h"

namespace host {

// One element of an item array (host class DDArrayElement).
struct IDDArrayElement : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A711F");
    // The element's index (read to collect an INDEX type's valid values).
    virtual std::int16_t get_Index() = 0;
    // Sets the element's index.
    virtual void put_Index(std::int16_t Index) = 0;
    // Sets the item the element refers to.
    virtual void putref_Reference(const plat::Ptr<IDDItemRef>& Reference) = 0;
    // Sets the element's multi-language description.
    virtual void put_Description(const std::string& Description) = 0;
    // Sets the element's help text.
    virtual void put_Help(const std::string& Help) = 0;
};

// The elements of an item array, in the order appended (host class DDElementList).
struct IDDElementList : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7120");
    // Inserts Element before 1-based position Before (0 appends); After is always
    // 0. The component always passes (0, 0): append.
    virtual void Add(plat::Ptr<IDDArrayElement>& Element, std::int32_t& Before, std::int32_t& After) = 0;
    // Number of elements; an INDEX type walks the list with it.
    virtual std::int32_t Count() = 0;
    // Element at 0-based position Index (0 to Count() - 1), in list order.
    virtual plat::Ptr<IDDArrayElement> Item(std::int32_t Index) = 0;
};

// One item array (host class DDItemArray).
struct IDDItemArray : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7121");
    // Sets the array's help text.
    virtual void put_Help(const std::string& Help) = 0;
    // The element list set last; read before every append and by INDEX types.
    virtual plat::Ptr<IDDElementList> get_Elements() = 0;
    // Replaces the element list.
    virtual void putref_Elements(const plat::Ptr<IDDElementList>& Elements) = 0;
    // Binds the object to its item reference at registration.
    virtual void putref_Id(plat::Ptr<IDDItemRef>& Ref) = 0;
    // The generic item view (registration; its AsItemArray view for lookups).
    virtual plat::Ptr<IDDItem> get_AsItem() = 0;
};

// One member of a collection (host class DDMember).
struct IDDMember : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7122");
    // Sets the member name by which the member is found.
    virtual void put_Name(const std::string& Name) = 0;
    // Sets the item the member refers to.
    virtual void putref_Reference(const plat::Ptr<IDDItemRef>& Reference) = 0;
    // Sets the member's multi-language description.
    virtual void put_Description(const std::string& Description) = 0;
    // Sets the member's help text.
    virtual void put_Help(const std::string& Help) = 0;
};

// The members of a collection, in the order appended (host class DDMemberList).
struct IDDMemberList : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7123");
    // Appends one member.
    virtual void Add(plat::Ptr<IDDMember>& Member) = 0;
};

// One collection (host class DDMemberCollection).
struct IDDMemberCollection : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7124");
    // Sets the collection's label.
    virtual void put_Label(const std::string& Label) = 0;
    // The member list set last; read before every append.
    virtual plat::Ptr<IDDMemberList> get_Members() = 0;
    // Replaces the member list.
    virtual void putref_Members(const plat::Ptr<IDDMemberList>& Members) = 0;
    // Binds the object to its item reference at registration.
    virtual void putref_Id(plat::Ptr<IDDItemRef>& Ref) = 0;
    // The generic item view (registration; its AsCollection view for lookups).
    virtual plat::Ptr<IDDItem> get_AsItem() = 0;
};

}  // namespace host
