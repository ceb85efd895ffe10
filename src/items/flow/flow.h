#pragma once
// The variables of flow measurement: flow type and flow unit selectors, maximum
// flow and creep-flow suppression, the flow readings and flow range accept, and
// the two totalizers (modes, reset, units per flow type, readings). Each variable
// has an attribute procedure VarAttrs_<item> and a validity procedure
// VarValidity_<item>; the area's table (table.cpp) lists them.
//
// Every flow variable is valid only in the flow operating mode (OperatingMode 2).
#include "host/codes.h"
#include "model/variable.h"
#include "rules/unit_rules.h"
#include "rules/write_lock.h"

namespace items::flow {

using model::Kernel;
using model::Model;
using model::Var;

namespace TypeCode = host::TypeCode;
namespace VariableClass = host::VariableClass;

// Validity groups shared by the area's procedures.
// Validity <- true, then FlowModeCondition.
void FlowModeValidity(const Kernel& k, Var& Obj);
// Validity <- true, then FlowModeCondition and, only in flow mode, FlowType ==
// `flowType`.
void FlowTypeValidity(const Kernel& k, Var& Obj, int flowType);
// Validity <- true, then FlowModeCondition and, only in flow mode, `variable` ==
// `value`.
void FlowModeAndValidity(const Kernel& k, Var& Obj, std::string_view variable, int value);

#define QRV_FLOW_VARIABLE(item)                        \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj); \
    Var VarValidity_##item(Kernel k, Model cm, Var& Obj);

// Flow type and flow units (flow_type.cpp).
QRV_FLOW_VARIABLE(FlowType)
QRV_FLOW_VARIABLE(MassFlowUnit)
QRV_FLOW_VARIABLE(VolumeFlowUnit)
QRV_FLOW_VARIABLE(NormFlowUnit)
QRV_FLOW_VARIABLE(StandardFlowUnit)

// Maximum flow and creep-flow suppression (flow_scale.cpp).
QRV_FLOW_VARIABLE(FlowMax)
QRV_FLOW_VARIABLE(FlowMaxPressure)
QRV_FLOW_VARIABLE(AcceptFlowMaxPressure)
QRV_FLOW_VARIABLE(LastFlowMax)
QRV_FLOW_VARIABLE(CreepFlowSuppressionEnable)
QRV_FLOW_VARIABLE(CreepFlowSuppressionOffThreshold)
QRV_FLOW_VARIABLE(CreepFlowSuppressionHysteresis)

// Flow readings and flow range accept (flow_values.cpp).
QRV_FLOW_VARIABLE(FlowAfterSuppression)
QRV_FLOW_VARIABLE(FlowAfterSuppression_DIGITAL_VALUE)
QRV_FLOW_VARIABLE(FlowAfterRoot)
QRV_FLOW_VARIABLE(FlowSimulationValue)
QRV_FLOW_VARIABLE(AcceptFlowLowerRangeValue)
QRV_FLOW_VARIABLE(AcceptFlowUpperRangeValue)

// Totalizer modes and reset (totalizer_modes.cpp).
QRV_FLOW_VARIABLE(Totalizer1Mode)
QRV_FLOW_VARIABLE(Totalizer2Mode)
QRV_FLOW_VARIABLE(Totalizer1Reset)

// Totalizer units per flow type (totalizer_units.cpp).
QRV_FLOW_VARIABLE(Totalizer1MassUnit)
QRV_FLOW_VARIABLE(Totalizer2MassUnit)
QRV_FLOW_VARIABLE(Totalizer1VolumeUnit)
QRV_FLOW_VARIABLE(Totalizer2VolumeUnit)
QRV_FLOW_VARIABLE(Totalizer1NormVolumeUnit)
QRV_FLOW_VARIABLE(Totalizer2NormVolumeUnit)
QRV_FLOW_VARIABLE(Totalizer1StandardVolumeUnit)
QRV_FLOW_VARIABLE(Totalizer2StandardVolumeUnit)

// Totalizer readings (totalizer_values.cpp).
QRV_FLOW_VARIABLE(Totalizer1Float)
QRV_FLOW_VARIABLE(Totalizer2Float)
QRV_FLOW_VARIABLE(Totalizer1Float_DIGITAL_VALUE)
QRV_FLOW_VARIABLE(Totalizer2Float_DIGITAL_VALUE)
QRV_FLOW_VARIABLE(Totalizer1Value)
QRV_FLOW_VARIABLE(Totalizer2Value)
QRV_FLOW_VARIABLE(Totalizer1StringValue)
QRV_FLOW_VARIABLE(Totalizer2StringValue)
QRV_FLOW_VARIABLE(Totalizer1StringOverflow)
QRV_FLOW_VARIABLE(Totalizer2StringOverflow)
QRV_FLOW_VARIABLE(Totalizer1StringMain)
QRV_FLOW_VARIABLE(Totalizer2StringMain)

#undef QRV_FLOW_VARIABLE

}  // namespace items::flow
