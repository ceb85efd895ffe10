/*
 * Routes each host request for one item, given by name, to that item's procedures in the item
 * tables. Each item kind has one Index, built on its first use and kept for the program's life. A
 * dispatcher copies the name, finds the entry, and lets run call the entry's procedure and store
 * its answer back into Obj. The two validity dispatchers run the validity procedure and then read
 * the verdict from Obj itself. dispatchedNames walks the same indexes to list every name with its
 * kind.
 */
#include "frame/dispatch.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "items/tables.h"

namespace frame {
namespace {

// An immutable exact-match index over the item tables of one kind, built once.
// Names compare byte for byte: case counts and nothing is trimmed.
template <class Entry>
class Index {
public:
    // Keys are views of the entries' own names, so the tables must outlive the index. When a name
    // appears twice, emplace keeps the first: find returns the entry from the earlier table, or
    // the earlier row within one table.
    explicit Index(std::initializer_list<std::span<const Entry>> tables) : tables_(tables) {
        for (auto table : tables_)
            for (const Entry& e : table) map_.emplace(e.name, &e);
    }
    const Entry* find(const std::string& name) const {
        // Looks up through a view of the caller's string without keeping it; an absent name yields
        // nullptr.
        auto it = map_.find(std::string_view(name));
        return it == map_.end() ? nullptr : it->second;
    }
    // Every table entry, duplicates included (for the registration cross-check).
    template <class F>
    void each(F f) const {
        for (auto table : tables_)
            for (const Entry& e : table) f(e.name);
    }

private:
    // Kept only so each can list every row, including duplicates that the map dropped.
    std::vector<std::span<const Entry>> tables_;
    std::unordered_map<std::string_view, const Entry*> map_;
};

const Index<model::VariableEntry>& variables() {
    // A function-local static, built on the first call; C++ makes that initialization safe against
    // concurrent first calls. The nine variable tables share this one index, so a name present in
    // two tables resolves to the one listed earlier here.
    static const Index<model::VariableEntry> index{
        items::hartVariables(),          items::unitsVariables(), items::valuesVariables(),
        items::pressureVariables(),      items::levelVariables(), items::linearisationVariables(),
        items::flowVariables(),          items::outputVariables(), items::safetyVariables(),
    };
    return index;
}
// Each distinct Table argument gets its own static index, so commands and menus never share a map.
template <class Entry, auto Table>
const Index<Entry>& indexOf() {
    static const Index<Entry> index{Table()};
    return index;
}
const auto& commands() { return indexOf<model::CommandEntry, &items::hartCommands>(); }
const auto& menus() { return indexOf<model::MenuEntry, &items::menus>(); }
const auto& methods() { return indexOf<model::MethodEntry, &items::methods>(); }
const auto& refreshRelations() { return indexOf<model::RefreshEntry, &items::refreshRelations>(); }
const auto& unitRelations() { return indexOf<model::UnitEntry, &items::unitRelations>(); }
const auto& itemArrays() { return indexOf<model::ArrayEntry, &items::itemArrays>(); }
const auto& collections() { return indexOf<model::CollectionEntry, &items::collections>(); }

// Runs `proc` on Obj when `entry` was found and stores its answer into Obj; the
// Kernel and ComponentModel arguments carry their own references for the call.
template <class T>
Ptr<T> run(model::Proc<T> proc, const Kernel& k, const Model& cm, Ptr<T>& Obj) {
    // A null procedure leaves Obj untouched. Otherwise Obj is replaced by whatever the procedure
    // returns, even a null pointer, and the same value goes back to the caller.
    if (proc) {
        Ptr<T> result = proc(k, cm, Obj);
        Obj = std::move(result);
    }
    return Obj;
}

template <class Entry, class T>
Ptr<T> attrs(const Index<Entry>& index, const Kernel& k, const Model& cm, const std::string& Name, Ptr<T>& Obj) {
    const std::string name = Name;  // the dispatcher compares its own copy
    // An unknown name falls through and hands back Obj as passed.
    if (const Entry* e = index.find(name)) return run(e->attrs, k, cm, Obj);
    return Obj;
}

}  // namespace

Ptr<host::IDDVariable> DispatchVarAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                        Ptr<host::IDDVariable>& Obj) {
    return attrs(variables(), Kernel, ComponentModel, Name, Obj);
}

plat::VBool DispatchVarValidity(Kernel Kernel, Model ComponentModel, std::string& Name, Ptr<host::IDDVariable>& Obj) {
    const std::string name = Name;
    // Obj is read after the procedure ran, so the verdict is the object as the procedure left it;
    // with no matching entry it is Obj's prior validity.
    if (const auto* e = variables().find(name)) run(e->validity, Kernel, ComponentModel, Obj);
    return Obj->get_Validity();
}

Ptr<host::IDDHartCommand> DispatchCmdAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                           Ptr<host::IDDHartCommand>& Obj) {
    return attrs(commands(), Kernel, ComponentModel, Name, Obj);
}

Ptr<host::IDDMenu> DispatchMenuAttrs(Kernel Kernel, Model ComponentModel, std::string& Name, Ptr<host::IDDMenu>& Obj) {
    return attrs(menus(), Kernel, ComponentModel, Name, Obj);
}

Ptr<host::IDDMethod> DispatchMethodAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                         Ptr<host::IDDMethod>& Obj) {
    return attrs(methods(), Kernel, ComponentModel, Name, Obj);
}

plat::VBool DispatchMethodValidity(Kernel Kernel, Model ComponentModel, std::string& Name, Ptr<host::IDDMethod>& Obj) {
    const std::string name = Name;
    if (const auto* e = methods().find(name)) run(e->validity, Kernel, ComponentModel, Obj);
    return Obj->get_Validity();
}

void DispatchMethodBody(Kernel Kernel, Model ComponentModel, std::string& Name, Ptr<host::IDDMethod>& Obj,
                        plat::VBool& InAbort) {
    const std::string name = Name;
    // Calls the body directly rather than through run, so Obj is not reassigned here; the body
    // gets the caller's Name and InAbort.
    if (const auto* e = methods().find(name)) e->body(Kernel, ComponentModel, Name, Obj, InAbort);
}

Ptr<host::IDDRefreshRelation> DispatchRefreshSpecifier(Kernel Kernel, Model ComponentModel, std::string& Name,
                                                       Ptr<host::IDDRefreshRelation>& Obj) {
    return attrs(refreshRelations(), Kernel, ComponentModel, Name, Obj);
}

Ptr<host::IDDUnitRelation> DispatchUnitSpecifier(Kernel Kernel, Model ComponentModel, std::string& Name,
                                                 Ptr<host::IDDUnitRelation>& Obj) {
    return attrs(unitRelations(), Kernel, ComponentModel, Name, Obj);
}

Ptr<host::IDDItemArray> DispatchArrayAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                           Ptr<host::IDDItemArray>& Obj) {
    return attrs(itemArrays(), Kernel, ComponentModel, Name, Obj);
}

Ptr<host::IDDMemberCollection> DispatchCollectionAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                                       Ptr<host::IDDMemberCollection>& Obj) {
    return attrs(collections(), Kernel, ComponentModel, Name, Obj);
}

// Both this and DispatchWriteAsOneSpecifier return Obj unchanged without any lookup.
Ptr<plat::IUnknown> DispatchEditDisplayAttrs(Kernel, Model, std::string&, Ptr<plat::IUnknown>& Obj) { return Obj; }

Ptr<plat::IUnknown> DispatchWriteAsOneSpecifier(Kernel, Model, std::string&, Ptr<plat::IUnknown>& Obj) { return Obj; }

std::vector<DispatchedName> dispatchedNames() {
    std::vector<DispatchedName> out;
    // Appends every row of one index with the given kind, in table order; a name listed twice
    // appears twice.
    auto add = [&](const auto& index, int kind) { index.each([&](std::string_view n) { out.push_back({n, kind}); }); };
    add(variables(), host::ItemKind::VARIABLE);
    add(commands(), host::ItemKind::COMMAND);
    add(menus(), host::ItemKind::MENU);
    add(methods(), host::ItemKind::METHOD);
    add(refreshRelations(), host::ItemKind::REFRESH);
    add(unitRelations(), host::ItemKind::UNIT);
    add(itemArrays(), host::ItemKind::ITEM_ARRAY);
    add(collections(), host::ItemKind::COLLECTION);
    return out;
}

}  // namespace frame

namespace model {
void DispatchMethodBody(Kernel Kernel, Model ComponentModel, std::string& Name, plat::Ptr<host::IDDMethod>& Obj,
                        plat::VBool& InAbort) {
    // Forwards the model-namespace entry point to the frame dispatcher, moving the by-value Kernel
    // and Model into it.
    frame::DispatchMethodBody(std::move(Kernel), std::move(ComponentModel), Name, Obj, InAbort);
}
}  // namespace model
