/*
 * Gathers the relation tables into the lists that items dispatches on: the refresh relations are
 * copied once, on first call, into a static vector (level area, then operation area, then
 * PSTQ_refresh), so the returned span stays valid.
 */
#include <vector>

#include "items/tables.h"
#include "relations/relations.h"

namespace items {

std::span<const model::RefreshEntry> refreshRelations() {
    static const std::vector<model::RefreshEntry> table = [] {
        std::vector<model::RefreshEntry> t;
        for (auto area : {relations::levelRefreshRelations(), relations::operationRefreshRelations()})
            t.insert(t.end(), area.begin(), area.end());
        t.push_back({"PSTQ_refresh", &relations::RefreshRelation_PSTQ_refresh});
        return t;
    }();
    return table;
}

std::span<const model::UnitEntry> unitRelations() { return relations::unitRelationTable(); }

}  // namespace items
