/*
 * Lists the flow area's variables for registration: one macro turns each item name into an entry
 * holding the name as text and its VarAttrs_ and VarValidity_ procedures from items::flow.
 * flowVariables hands the constant array out unchanged, with its 41 entries in the order written
 * here.
 */
#include "items/tables.h"
#include "items/flow/flow.h"

namespace items {

namespace {

// Stringizing and token pasting come from one argument, so the name text and both procedures
// always match. For example, QRV_FLOW_ENTRY(FlowType) gives {"FlowType", &flow::VarAttrs_FlowType,
// &flow::VarValidity_FlowType}. An item missing either procedure stops the build.
#define QRV_FLOW_ENTRY(item) {#item, &flow::VarAttrs_##item, &flow::VarValidity_##item}

// The variables of the flow area, in the order of their registration.
constexpr model::VariableEntry kFlowVariables[] = {
    QRV_FLOW_ENTRY(FlowMax),
    QRV_FLOW_ENTRY(CreepFlowSuppressionHysteresis),
    QRV_FLOW_ENTRY(CreepFlowSuppressionOffThreshold),
    QRV_FLOW_ENTRY(Totalizer1Reset),
    QRV_FLOW_ENTRY(FlowAfterSuppression),
    QRV_FLOW_ENTRY(FlowAfterSuppression_DIGITAL_VALUE),
    QRV_FLOW_ENTRY(MassFlowUnit),
    QRV_FLOW_ENTRY(CreepFlowSuppressionEnable),
    QRV_FLOW_ENTRY(VolumeFlowUnit),
    QRV_FLOW_ENTRY(Totalizer1VolumeUnit),
    QRV_FLOW_ENTRY(Totalizer2VolumeUnit),
    QRV_FLOW_ENTRY(Totalizer1Mode),
    QRV_FLOW_ENTRY(Totalizer2Mode),
    QRV_FLOW_ENTRY(StandardFlowUnit),
    QRV_FLOW_ENTRY(FlowMaxPressure),
    QRV_FLOW_ENTRY(FlowSimulationValue),
    QRV_FLOW_ENTRY(NormFlowUnit),
    QRV_FLOW_ENTRY(FlowType),
    QRV_FLOW_ENTRY(Totalizer1StringValue),
    QRV_FLOW_ENTRY(Totalizer1StringOverflow),
    QRV_FLOW_ENTRY(Totalizer1StringMain),
    QRV_FLOW_ENTRY(Totalizer2StringValue),
    QRV_FLOW_ENTRY(Totalizer2StringOverflow),
    QRV_FLOW_ENTRY(Totalizer2StringMain),
    QRV_FLOW_ENTRY(Totalizer1MassUnit),
    QRV_FLOW_ENTRY(Totalizer2MassUnit),
    QRV_FLOW_ENTRY(Totalizer1StandardVolumeUnit),
    QRV_FLOW_ENTRY(Totalizer2StandardVolumeUnit),
    QRV_FLOW_ENTRY(Totalizer1NormVolumeUnit),
    QRV_FLOW_ENTRY(Totalizer2NormVolumeUnit),
    QRV_FLOW_ENTRY(Totalizer1Value),
    QRV_FLOW_ENTRY(Totalizer2Value),
    QRV_FLOW_ENTRY(FlowAfterRoot),
    QRV_FLOW_ENTRY(AcceptFlowMaxPressure),
    QRV_FLOW_ENTRY(LastFlowMax),
    QRV_FLOW_ENTRY(Totalizer1Float),
    QRV_FLOW_ENTRY(Totalizer1Float_DIGITAL_VALUE),
    QRV_FLOW_ENTRY(Totalizer2Float),
    QRV_FLOW_ENTRY(Totalizer2Float_DIGITAL_VALUE),
    QRV_FLOW_ENTRY(AcceptFlowLowerRangeValue),
    QRV_FLOW_ENTRY(AcceptFlowUpperRangeValue),
};

#undef QRV_FLOW_ENTRY

}  // namespace

// The span views the static constexpr array, so it stays valid for the whole program run and
// copies nothing.
std::span<const model::VariableEntry> flowVariables() { return kFlowVariables; }

}  // namespace items
