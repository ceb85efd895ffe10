#include "relations/building.h"

#include "model/variable.h"

namespace relations {
namespace {

// A new, empty relation list, taken through its list interface.
plat::Ptr<host::IDDRefList> NewRefList() { return host::create<host::IDDRefList>(host::CLSID_DDRefList); }

// Each name in turn: a new VARIABLE reference, then the list as the relation holds
// it now (read afresh by `list`), then Add.
template <class Obj, class ListOf>
void AddVariables(Obj& obj, Names names, ListOf list) {
    for (std::string_view name : names) {
        auto ref = model::NewRef(name, host::ItemKind::VARIABLE);
        list(obj)->Add(ref);
    }
}

}  // namespace

void NewRefreshList(Rel& Obj) { Obj->putref_RefreshItems(NewRefList()); }

void AddRefreshItem(Rel& Obj, plat::Ptr<host::IDDItemRef>& ref) { Obj->get_RefreshItems()->Add(ref); }

void AddRefreshItems(Rel& Obj, Names names) {
    AddVariables(Obj, names, [](Rel& r) { return r->get_RefreshItems(); });
}

void SetTriggerItems(Rel& Obj, Names names) {
    Obj->putref_TriggerItems(NewRefList());
    AddVariables(Obj, names, [](Rel& r) { return r->get_TriggerItems(); });
}

Rel BuildRefreshRelation(Rel& Obj, const RefreshRow& row) {
    NewRefreshList(Obj);
    AddRefreshItems(Obj, row.refresh);
    SetTriggerItems(Obj, row.trigger);
    return Obj;
}

std::string_view UnitVariableOf(const Kernel& k, const UnitSource& unit) {
    if (unit.codeVariable.empty()) return unit.fixed;
    const bool holds = model::Compare(model::ReadValue(k, unit.codeVariable), unit.op, 0);
    return holds ? unit.whenHolds : unit.otherwise;
}

UnitRel BuildUnitRelation(const Kernel& k, UnitRel& Obj, const UnitRow& row) {
    const std::string_view unitVariable = UnitVariableOf(k, row.unit);
    Obj->putref_UnitVariable(model::NewRef(unitVariable, host::ItemKind::VARIABLE));
    Obj->putref_DependentVariables(NewRefList());
    AddVariables(Obj, row.dependents, [](UnitRel& u) { return u->get_DependentVariables(); });
    return Obj;
}

}  // namespace relations
