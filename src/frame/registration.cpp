/*
 * Registers the device's items with the host's component model, one kind per Register function,
 * reading names from the item lists. Every item goes through registerItem, which creates the host
 * object and its reference, binds them, and adds the generic view to the model's items. Only
 * commands and relations also enter a host list: commands go to the CommandList and relations to
 * the RelationList. Every other function ignores both lists it receives.
 */
#include "frame/registration.h"

#include "frame/item_lists.h"

namespace frame {
namespace {

// Registers one item: new host item object, new item reference, Init, the host list
// (commands and relations only), binding, generic view, and Add to the model's items
// (read anew). Each step is one host call; no answer is tested in between.
template <class I>
void registerItem(const ModelPtr& cm, const plat::Guid& itemClass, std::string name, std::int32_t kind,
                  const RefListPtr* hostList) {
    plat::Ptr<I> item = host::create<I>(itemClass);
    plat::Ptr<host::IDDItemRef> ref = host::create<host::IDDItemRef>(host::CLSID_DDItemRef);
    // The reference gets its name and kind before it is handed on, so the host list and the item
    // both receive an initialized reference.
    ref->Init(name, kind);
    if (hostList) {
        // Before and after go in as 0 and are not read afterwards.
        std::int32_t before = 0, after = 0;
        (*hostList)->Add(ref, before, after);
    }
    item->putref_Id(ref);
    plat::Ptr<host::IDDItem> view = item->get_AsItem();
    // The items collection is fetched anew for each item, not cached.
    cm->get_Items()->Add(view);
}

template <class I>
void registerAll(const ModelPtr& cm, std::span<const std::string_view> names, const plat::Guid& itemClass,
                 std::int32_t kind, const RefListPtr* hostList = nullptr) {
    for (std::string_view name : names) registerItem<I>(cm, itemClass, std::string(name), kind, hostList);
}

}  // namespace

void RegisterVariable(const ModelPtr& ComponentModel, std::string Name) {
    registerItem<host::IDDVariable>(ComponentModel, host::CLSID_DDVariable, std::move(Name), host::ItemKind::VARIABLE, nullptr);
}

// Both lists are ignored; each variable goes through RegisterVariable one name at a time.
void RegisterVariables(ModelPtr ComponentModel, RefListPtr, RefListPtr) {
    for (std::string_view name : variableNames()) RegisterVariable(ComponentModel, std::string(name));
}

void RegisterCommands(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr) {
    registerAll<host::IDDHartCommand>(ComponentModel, commandNames(), host::CLSID_DDHartCommand, host::ItemKind::COMMAND,
                                      &CommandList);
}

void RegisterMenus(ModelPtr ComponentModel, RefListPtr, RefListPtr) {
    registerAll<host::IDDMenu>(ComponentModel, menuNames(), host::CLSID_DDMenu, host::ItemKind::MENU);
}

// The device description has no edit displays.
void RegisterEditDisplays(ModelPtr, RefListPtr, RefListPtr) {}

void RegisterMethods(ModelPtr ComponentModel, RefListPtr, RefListPtr) {
    registerAll<host::IDDMethod>(ComponentModel, methodNames(), host::CLSID_DDMethod, host::ItemKind::METHOD);
}

void RegisterRelations(ModelPtr ComponentModel, RefListPtr, RefListPtr RelationList) {
    for (const RegisteredItem& r : relationItems()) {
        // One pass in list order keeps both relation kinds interleaved as listed. Kind UNIT
        // becomes a unit relation; any other kind becomes a refresh relation.
        if (r.kind == host::ItemKind::UNIT)
            registerItem<host::IDDUnitRelation>(ComponentModel, host::CLSID_DDUnitRelation, std::string(r.name),
                                                host::ItemKind::UNIT, &RelationList);
        else
            registerItem<host::IDDRefreshRelation>(ComponentModel, host::CLSID_DDRefreshRelation,
                                                   std::string(r.name), host::ItemKind::REFRESH, &RelationList);
    }
}

void RegisterArrays(ModelPtr ComponentModel, RefListPtr, RefListPtr) {
    registerAll<host::IDDItemArray>(ComponentModel, itemArrayNames(), host::CLSID_DDItemArray, host::ItemKind::ITEM_ARRAY);
}

void RegisterCollections(ModelPtr ComponentModel, RefListPtr, RefListPtr) {
    registerAll<host::IDDMemberCollection>(ComponentModel, collectionNames(), host::CLSID_DDMemberCollection,
                                           host::ItemKind::COLLECTION);
}

}  // namespace frame
