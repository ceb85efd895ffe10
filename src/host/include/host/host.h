/*
 * Collects every host interface header and checks at compile time that the component's identifier
 * table is consistent. kAllIdentifiers lists the 40 interface IIDs followed by the host class
 * CLSIDs. The first static_assert rejects any two equal entries. The second ties the table's
 * length to kHostClasses, so a host class added there but not listed here stops the build.
 */
#pragma once
// Every host interface, code set and host class identifier the component uses.
#include <cstddef>

#include "host/array.h"
#include "host/classes.h"
#include "host/codes.h"
#include "host/command.h"
#include "host/core.h"
#include "host/menu.h"
#include "host/method.h"
#include "host/relation.h"
#include "host/variable.h"

namespace host::detail {

// All interface and class identifiers; a host tells objects apart by them, so no
// two may be equal.
inline constexpr plat::Guid kAllIdentifiers[] = {
    IDDItemRef::IID,         IDDItemRefList::IID,      IDDItem::IID,            IDDItemCollection::IID,
    IDiagnosticLog::IID,     IComponentModel::IID,     IKernel::IID,            IDDVariableClassSet::IID,
    IDDEnumEntry::IID,       IDDIndexValueList::IID,   IDDTypeInfo::IID,        IDDVariable::IID,
    IDDBitEnumEntry::IID,    IDDBitEnumStatus::IID,    IDDOutputClassList::IID, IDDOutputClass::IID,
    IDDHartCommand::IID,     IDDTransactionList::IID,  IDDTransaction::IID,     IDDDataItemList::IID,
    IDDDataItem::IID,        IDDResponseCodeList::IID, IDDResponseCode::IID,    IDDMethodClassSet::IID,
    IDDMethod::IID,          IDDLocalCharArray::IID,   IMethodContext::IID,     IUnitConversionTable::IID,
    IDDRefList::IID,         IDDRefreshRelation::IID,  IDDUnitRelation::IID,    IDDArrayElement::IID,
    IDDElementList::IID,     IDDItemArray::IID,        IDDMember::IID,          IDDMemberList::IID,
    IDDMemberCollection::IID, IDDMenuItem::IID,        IDDMenuItemList::IID,    IDDMenu::IID,
    CLSID_DDItemRef,         CLSID_DDItemRefList,      CLSID_DDVariable,        CLSID_DDTypeInfo,
    CLSID_DDEnumEntry,       CLSID_DDIndexValueList,   CLSID_DDBitEnumEntry,    CLSID_DDBitEnumStatus,
    CLSID_DDOutputClassList, CLSID_DDOutputClass,      CLSID_DDHartCommand,     CLSID_DDTransaction,
    CLSID_DDDataItemList,    CLSID_DDDataItem,         CLSID_DDResponseCodeList, CLSID_DDResponseCode,
    CLSID_DDMethod,          CLSID_DDLocalCharArray,   CLSID_DDRefreshRelation, CLSID_DDUnitRelation,
    CLSID_DDRefList,         CLSID_DDItemArray,        CLSID_DDElementList,     CLSID_DDArrayElement,
    CLSID_DDMemberCollection, CLSID_DDMemberList,      CLSID_DDMember,          CLSID_DDMenu,
    CLSID_DDMenuItemList,    CLSID_DDMenuItem,
};

constexpr bool allDistinct() {
    // The length comes from the array itself. With the 70 entries listed, the loops below make 70
    // * 69 / 2 = 2415 comparisons, all at compile time.
    constexpr std::size_t n = sizeof(kAllIdentifiers) / sizeof(kAllIdentifiers[0]);
    // Starting j at i + 1 compares each unordered pair exactly once and never compares an entry
    // with itself.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (kAllIdentifiers[i] == kAllIdentifiers[j]) return false;
    // This is reached only when no pair matched; a table of zero or one entries also answers true.
    return true;
}
// Evaluated during compilation, so plat::Guid's operator== must be usable in a constant
// expression.
static_assert(allDistinct(), "two host interface or class identifiers are equal");
// The 40 is the number of IID entries, counted by hand. Adding or removing an interface in the
// table means changing this number too.
static_assert(sizeof(kAllIdentifiers) / sizeof(kAllIdentifiers[0]) ==
                  40 + sizeof(kHostClasses) / sizeof(kHostClasses[0]),
              "every interface and every host class is listed once");

}  // namespace host::detail
