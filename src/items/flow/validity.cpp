// The validity groups of the flow variables.
#include "items/flow/flow.h"

namespace items::flow {

void FlowModeValidity(const Kernel& k, Var& Obj) { model::ValidityIf(k, Obj, model::Cond(rules::FlowModeCondition)); }

void FlowTypeValidity(const Kernel& k, Var& Obj, int flowType) { FlowModeAndValidity(k, Obj, "FlowType", flowType); }

void FlowModeAndValidity(const Kernel& k, Var& Obj, std::string_view variable, int value) {
    // The second test is nested: it reads its variable only in flow mode.
    model::ValidityIf(k, Obj, model::Cond([variable, value](const Kernel& kernel) {
                          if (!rules::FlowModeCondition(kernel)) return false;
                          return model::Eq(variable, value)(kernel);
                      }));
}

}  // namespace items::flow
