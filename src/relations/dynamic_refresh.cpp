// The refresh relation of the four dynamic variables. Its last four refresh entries
// are the DIGITAL_VALUE members of the items that the elements 1 to 4 of
// dynamic_variables lead to at the time of the request, so they follow the current
// variable codes; an entry that cannot be resolved is reported to the diagnostics
// sink and left out.
#include <cstdint>

#include "model/resolve.h"
#include "relations/relations.h"

namespace relations {
namespace {

constexpr std::string_view kDynamicVariables[] = {
    "PrimaryVariable", "SecondaryVariable", "TertiaryVariable", "QuaternaryVariable",
};

constexpr std::string_view kVariableCodes[] = {
    "PrimaryVariableCode", "SecondaryVariableCode", "TertiaryVariableCode", "QuaternaryVariableCode",
};

// dynamic_variables[element].DIGITAL_VALUE and where the reference stands.
struct DigitalValueEntry {
    std::int16_t element;
    model::SourcePos pos;
};
constexpr DigitalValueEntry kDigitalValues[] = {
    {1, {model::source::D2, 5577, 28}},
    {2, {model::source::D2, 5578, 28}},
    {3, {model::source::D2, 5579, 28}},
    {4, {model::source::D2, 5580, 29}},
};

// A refresh entry must be a variable.
constexpr model::MemberKinds kVariablesOnly{model::kindBit(host::ItemKind::VARIABLE), model::tail::MustBeVariables};

}  // namespace

Rel RefreshRelation_PSTQ_refresh(Kernel Kernel, Model ComponentModel, Rel& Obj) {
    NewRefreshList(Obj);
    AddRefreshItems(Obj, kDynamicVariables);
    for (const DigitalValueEntry& e : kDigitalValues) {
        // The member's own reference is the entry; no new reference is made for it.
        auto ref = model::ResolveMemberReference(Kernel, ComponentModel, "dynamic_variables", e.element,
                                                 "DIGITAL_VALUE", e.pos, kVariablesOnly);
        if (ref) AddRefreshItem(Obj, ref);
    }
    SetTriggerItems(Obj, kVariableCodes);
    return Obj;
}

}  // namespace relations
