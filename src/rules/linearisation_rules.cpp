/*
 * Builds the editor-table condition from LinearisedLevelCondition and the table selection. It
 * exposes the two edit modes through a span over a file-local array, and derives the column
 * handling from SWLock and SilLockStatus.
 */
#include "rules/linearisation_rules.h"

#include "rules/access_codes.h"
#include "rules/values_rules.h"

namespace rules {

using model::And;
using model::Eq;
using model::Or;
using Access = model::Access;

namespace {

constexpr model::Entry kLinearisationEditModes[] = {
    {0, "|en|Manual|de|Manuell|fr|Manuel|it|Manuale"},
    {1, "|en|Semiautomatic|de|Halbautomatisch|fr|Semi-automatique|it|Semiautomatica"},
};

}  // namespace

bool EditorTableCondition(const Kernel& k) {
    // LinearizationTableSelection is read only when the linearised level test held.
    if (!LinearisedLevelCondition(k)) return false;
    return Eq("LinearizationTableSelection", 1)(k);
}

// The span views the static array, so it stays valid for the whole process.
const std::span<const model::Entry> LinearisationEditModeTable = kLinearisationEditModes;

void LinearisationEditModeEnumeration(Var& Obj) { model::TypeEnum(Obj, 1, 1, LinearisationEditModeTable); }

Access LinAxisWriteLockAccess(const Kernel& k) {
    const bool open = And(Or(Eq("SWLock", UnlockCode1()), Eq("SWLock", ServiceCode())), Eq("SilLockStatus", 0))(k);
    return open ? Access::ReadWrite : Access::Read;
}

void LinAxisWriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, LinAxisWriteLockAccess(k));
}

}  // namespace rules
