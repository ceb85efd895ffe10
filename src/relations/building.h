#pragma once
// How a relation procedure fills its host object. Every request replaces each list
// of the relation with a new, empty one and appends the declared entries in
// declaration order, each as a new item reference of kind VARIABLE; the list is
// read from the relation again before every Add. A name listed twice is added
// twice; nothing is merged, removed or kept between requests.
//
// The fixed relations are data: one row per relation. Each row is served by its
// own procedure, an instance of RefreshRelationRow / UnitRelationRow over the row's
// index, and the row's name and procedure enter the dispatch table together.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "host/host.h"
#include "model/condition.h"
#include "model/procedures.h"

namespace relations {

using model::Kernel;
using model::Model;
using Rel = plat::Ptr<host::IDDRefreshRelation>;
using UnitRel = plat::Ptr<host::IDDUnitRelation>;
using Names = std::span<const std::string_view>;

// ---------------------------------------------------------------- lists in place
// A variable name as a template argument, so that a short list stands in its row.
template <std::size_t N>
struct VarName {
    char text[N]{};
    constexpr VarName(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};
// A constant list of variable names written where it is used:
// Vars<"LowLevel", "HighLevel"> is the array {"LowLevel", "HighLevel"}.
template <VarName... Ns>
inline constexpr std::string_view Vars[] = {Ns.view()...};

// ---------------------------------------------------------------- refresh relations
struct RefreshRow {
    std::string_view name;
    Names refresh;  // read again, in list order
    Names trigger;  // whose change sets the refresh off, in list order
};

// RefreshItems <- a new, empty DDRefList.
void NewRefreshList(Rel& Obj);
// RefreshItems (read), then Add(ref).
void AddRefreshItem(Rel& Obj, plat::Ptr<host::IDDItemRef>& ref);
// Each name in turn: a new reference (Init(name, VARIABLE)), RefreshItems (read), Add.
void AddRefreshItems(Rel& Obj, Names names);
// TriggerItems <- a new, empty DDRefList; then each name as AddRefreshItems does,
// through TriggerItems.
void SetTriggerItems(Rel& Obj, Names names);
// The whole pattern: the refresh list replaced and filled, then the trigger list.
Rel BuildRefreshRelation(Rel& Obj, const RefreshRow& row);

// ---------------------------------------------------------------- unit relations
// Where a unit relation's unit variable comes from: a fixed variable, or one of two
// chosen by comparing the unit-code variable's current value (read once) with 0.
struct UnitSource {
    std::string_view fixed;         // the unit variable; empty when chosen
    std::string_view codeVariable;  // the variable read for the choice
    model::CmpOp op = model::CmpOp::Eq;
    std::string_view whenHolds;
    std::string_view otherwise;
};
constexpr UnitSource FixedUnit(std::string_view variable) { return {variable, {}, model::CmpOp::Eq, {}, {}}; }
constexpr UnitSource ChosenUnit(std::string_view codeVariable, model::CmpOp op, std::string_view whenHolds,
                                std::string_view otherwise) {
    return {{}, codeVariable, op, whenHolds, otherwise};
}

struct UnitRow {
    std::string_view name;
    UnitSource unit;
    Names dependents;  // in list order
};

// The unit variable's name for this request: the fixed one, or the choice made on
// a fresh read of the unit-code variable (Empty counts as 0; Null never holds).
std::string_view UnitVariableOf(const Kernel& k, const UnitSource& unit);
// The unit variable chosen first (before Obj changes), then UnitVariable <- a new
// reference, then DependentVariables <- a new, empty DDRefList and each dependent
// added in turn (DependentVariables read before every Add).
UnitRel BuildUnitRelation(const Kernel& k, UnitRel& Obj, const UnitRow& row);

// ---------------------------------------------------------------- procedures per row
template <const auto& Rows, std::size_t I>
Rel RefreshRelationRow(Kernel, Model, Rel& Obj) {
    return BuildRefreshRelation(Obj, Rows[I]);
}
template <const auto& Rows, std::size_t I>
UnitRel UnitRelationRow(Kernel Kernel, Model, UnitRel& Obj) {
    return BuildUnitRelation(Kernel, Obj, Rows[I]);
}

namespace detail {
template <const auto& Rows, std::size_t... I>
constexpr auto refreshEntries(std::index_sequence<I...>) {
    return std::array<model::RefreshEntry, sizeof...(I)>{{{Rows[I].name, &RefreshRelationRow<Rows, I>}...}};
}
template <const auto& Rows, std::size_t... I>
constexpr auto unitEntries(std::index_sequence<I...>) {
    return std::array<model::UnitEntry, sizeof...(I)>{{{Rows[I].name, &UnitRelationRow<Rows, I>}...}};
}
}  // namespace detail

// The dispatch entries of a row table, in row order: each row's name with its own
// procedure.
template <const auto& Rows>
constexpr auto RefreshEntries() {
    return detail::refreshEntries<Rows>(std::make_index_sequence<std::size(Rows)>{});
}
template <const auto& Rows>
constexpr auto UnitEntries() {
    return detail::unitEntries<Rows>(std::make_index_sequence<std::size(Rows)>{});
}

}  // namespace relations
