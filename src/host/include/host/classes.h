/*
 * Names, as compile-time constants, the class identifiers of the objects the component asks the
 * host to create. It also lists each one with its class name in kHostClasses, so a host can
 * register one factory per entry. The component calls create<I> with one of these identifiers, and
 * create forwards to the platform's createInstance. The identifier must therefore match what the
 * host registered, and the created object must offer I. Because the constants are inline
 * constexpr, every translation unit shares one definition.
 */
#pragma once
// Class identifiers of the host classes that the component creates. A host
// registers a factory for each of them in the platform's class registry; the
// component creates them with create<I>(CLSID_...).
#include <string_view>

#include "plat/guid.h"
#include "plat/platform.h"
#include "plat/unknown.h"

namespace host {

// Core objects.
inline constexpr plat::Guid CLSID_DDItemRef = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8100");
// Each identifier must differ from every other one here; if two classes shared one, create would
// reach the same registered factory for both.
inline constexpr plat::Guid CLSID_DDItemRefList = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8101");

// Variables, types and entries.
inline constexpr plat::Guid CLSID_DDVariable = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8102");
// Objects of this class take a TypeCode through IDDTypeInfo::put_TypeCode.
inline constexpr plat::Guid CLSID_DDTypeInfo = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8103");
inline constexpr plat::Guid CLSID_DDEnumEntry = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8104");
inline constexpr plat::Guid CLSID_DDIndexValueList = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8105");
inline constexpr plat::Guid CLSID_DDBitEnumEntry = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8106");
// Objects of this class take a StatusClass index through IDDBitEnumStatus::put_StatusClass.
inline constexpr plat::Guid CLSID_DDBitEnumStatus = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8107");
inline constexpr plat::Guid CLSID_DDOutputClassList = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8108");
// Objects of this class take an OutputKind through put_Kind and OutputFlag indexes through
// put_Flag.
inline constexpr plat::Guid CLSID_DDOutputClass = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8109");

// Commands.
inline constexpr plat::Guid CLSID_DDHartCommand = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A810A");
// A transaction carries a request list and a reply list, each a separately created DDDataItemList
// set with putref_Request and putref_Reply.
inline constexpr plat::Guid CLSID_DDTransaction = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A810B");
inline constexpr plat::Guid CLSID_DDDataItemList = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A810C");
// IDDDataItem::Init with a DataItemType must be the first call on every new object of this class.
inline constexpr plat::Guid CLSID_DDDataItem = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A810D");
inline constexpr plat::Guid CLSID_DDResponseCodeList = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A810E");
// Each response code object is appended to a DDResponseCodeList through its Add.
inline constexpr plat::Guid CLSID_DDResponseCode = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A810F");

// Methods.
inline constexpr plat::Guid CLSID_DDMethod = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8110");
inline constexpr plat::Guid CLSID_DDLocalCharArray = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8111");

// Relations.
inline constexpr plat::Guid CLSID_DDRefreshRelation = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8112");
inline constexpr plat::Guid CLSID_DDUnitRelation = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8113");
inline constexpr plat::Guid CLSID_DDRefList = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8114");

// Item arrays and collections.
inline constexpr plat::Guid CLSID_DDItemArray = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8115");
inline constexpr plat::Guid CLSID_DDElementList = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8116");
inline constexpr plat::Guid CLSID_DDArrayElement = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8117");
inline constexpr plat::Guid CLSID_DDMemberCollection = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8118");
inline constexpr plat::Guid CLSID_DDMemberList = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A8119");
inline constexpr plat::Guid CLSID_DDMember = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A811A");

// Menus.
inline constexpr plat::Guid CLSID_DDMenu = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A811B");
inline constexpr plat::Guid CLSID_DDMenuItemList = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A811C");
// Objects of this class take MenuItemQualifier flags through put_Qualifier.
inline constexpr plat::Guid CLSID_DDMenuItem = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A811D");

// Every host class above with its class name, for a host that registers them.
struct HostClass {
    // Equals the constant's name without its CLSID_ prefix, e.g. "DDMenu" for CLSID_DDMenu.
    std::string_view name;
    plat::Guid clsid;
};
// Holds one entry for each CLSID_ constant above, 30 in all, in declaration order. A new host
// class needs both a constant and an entry here before a host that registers from this table will
// offer it.
inline constexpr HostClass kHostClasses[] = {
    {"DDItemRef", CLSID_DDItemRef},
    {"DDItemRefList", CLSID_DDItemRefList},
    {"DDVariable", CLSID_DDVariable},
    {"DDTypeInfo", CLSID_DDTypeInfo},
    {"DDEnumEntry", CLSID_DDEnumEntry},
    {"DDIndexValueList", CLSID_DDIndexValueList},
    {"DDBitEnumEntry", CLSID_DDBitEnumEntry},
    {"DDBitEnumStatus", CLSID_DDBitEnumStatus},
    {"DDOutputClassList", CLSID_DDOutputClassList},
    {"DDOutputClass", CLSID_DDOutputClass},
    {"DDHartCommand", CLSID_DDHartCommand},
    {"DDTransaction", CLSID_DDTransaction},
    {"DDDataItemList", CLSID_DDDataItemList},
    {"DDDataItem", CLSID_DDDataItem},
    {"DDResponseCodeList", CLSID_DDResponseCodeList},
    {"DDResponseCode", CLSID_DDResponseCode},
    {"DDMethod", CLSID_DDMethod},
    {"DDLocalCharArray", CLSID_DDLocalCharArray},
    {"DDRefreshRelation", CLSID_DDRefreshRelation},
    {"DDUnitRelation", CLSID_DDUnitRelation},
    {"DDRefList", CLSID_DDRefList},
    {"DDItemArray", CLSID_DDItemArray},
    {"DDElementList", CLSID_DDElementList},
    {"DDArrayElement", CLSID_DDArrayElement},
    {"DDMemberCollection", CLSID_DDMemberCollection},
    {"DDMemberList", CLSID_DDMemberList},
    {"DDMember", CLSID_DDMember},
    {"DDMenu", CLSID_DDMenu},
    {"DDMenuItemList", CLSID_DDMenuItemList},
    {"DDMenuItem", CLSID_DDMenuItem},
};

// Creates a new object of the host class clsid and answers its interface I;
// raises the platform error when no host registered the class or the object lacks I.
template <class I>
plat::Ptr<I> create(const plat::Guid& clsid) {
    return plat::createInstance<I>(clsid);
}

}  // namespace host
