#include "menus/building.h"

#include <string>

#include "model/variable.h"

namespace menus {
namespace {

// collection.member: a new reference naming the collection, its lookup, the
// collection view, the member's item and that item's own reference. Nothing is
// tested: a collection or member the host does not have fails the request at the
// next call on it.
plat::Ptr<host::IDDItemRef> collectionMemberRef(const Kernel& k, std::string_view collection,
                                                std::string_view member) {
    auto ref = model::NewRef(collection, host::ItemKind::COLLECTION);
    plat::Ptr<host::IDDMemberCollection> found = k->LookupCollection(ref);
    plat::Ptr<host::IDDItem> item = found->get_AsItem();
    plat::Ptr<host::IDDMemberCollection> view = item->get_AsCollection();
    plat::Variant name = plat::Variant::string(std::string(member));
    plat::Ptr<host::IDDItem> memberItem = k->LookupMember(view, name);
    return memberItem->get_Id();
}

void setFlag(plat::Ptr<host::IDDMenuItem>& entry, std::int32_t qualifier) {
    std::int32_t index = qualifier;
    entry->put_Qualifier(index, plat::kTrue);
}

void addEntry(const Kernel& k, const Model& cm, Menu& Obj, const Step& step) {
    auto entry = host::create<host::IDDMenuItem>(host::CLSID_DDMenuItem);
    plat::Ptr<host::IDDItemRef> ref;
    switch (step.what) {
        case StepKind::Item: ref = model::NewRef(step.name, step.kind); break;
        case StepKind::ElementMember:
            // A failed resolution is reported and leaves the entry without item;
            // the entry is still added, so the list keeps its length and order.
            ref = model::ResolveMemberReference(k, cm, step.name, step.index, step.member,
                                                {kMenuSource, step.line, step.column}, kMenuEntryMember);
            break;
        case StepKind::CollectionMember: ref = collectionMemberRef(k, step.name, step.member); break;
        case StepKind::If: return;  // not an entry
    }
    entry->putref_Reference(ref);
    if (step.flags & DV) setFlag(entry, host::MenuItemQualifier::DISPLAY_VALUE);
    if (step.flags & RO) setFlag(entry, host::MenuItemQualifier::READ_ONLY);
    std::int32_t before = 0;
    std::int32_t after = 0;
    Obj->get_Items()->Add(entry, before, after);
}

void addSteps(const Kernel& k, const Model& cm, Menu& Obj, Run steps) {
    for (std::size_t i = 0; i < steps.size; ++i) {
        const Step& step = steps.steps[i];
        if (step.what == StepKind::If)
            addSteps(k, cm, Obj, step.test(k) ? step.then : step.otherwise);
        else
            addEntry(k, cm, Obj, step);
    }
}

}  // namespace

Menu BuildMenu(const Kernel& k, const Model& cm, Menu& Obj, std::string_view label, Run steps) {
    Obj->put_Label(std::string(label));
    return BuildUnlabelledMenu(k, cm, Obj, steps);
}

Menu BuildUnlabelledMenu(const Kernel& k, const Model& cm, Menu& Obj, Run steps) {
    auto list = host::create<host::IDDMenuItemList>(host::CLSID_DDMenuItemList);
    Obj->putref_Items(list);
    addSteps(k, cm, Obj, steps);
    return Obj;
}

}  // namespace menus
