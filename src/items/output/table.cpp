/*
 * Builds the output area's registration table and returns it as a read-only span. Each
 * model::VariableEntry pairs a variable's name as a string with the addresses of its attribute
 * procedure and its validity procedure in namespace output. The array is constexpr with internal
 * linkage, so it sits in static storage for the whole program. The span refers to it directly and
 * needs no setup before the first call.
 */
#include "items/tables.h"
#include "items/output/output.h"

namespace items {

namespace {

// The # operator turns the item into its name string, and ## pastes the item onto VarAttrs_ and
// VarValidity_. Each item listed therefore needs both procedures declared in namespace output, or
// the table does not compile. The macro is undefined right after the table so it stays local to
// it.
#define QRV_OUTPUT_ENTRY(item) {#item, &output::VarAttrs_##item, &output::VarValidity_##item}

// The variables of the output area, in the order of their registration.
constexpr model::VariableEntry kOutputVariables[] = {
    QRV_OUTPUT_ENTRY(MaxAlarmCurrent),
    QRV_OUTPUT_ENTRY(AlarmBehaviourValue),
    QRV_OUTPUT_ENTRY(FourMaCurrentLimit),
    QRV_OUTPUT_ENTRY(CurrentValue),
    QRV_OUTPUT_ENTRY(FlowMode),
    QRV_OUTPUT_ENTRY(CurrentUnit),
    QRV_OUTPUT_ENTRY(LowCalWrittenCurrent),
    QRV_OUTPUT_ENTRY(HighCalWrittenCurrent),
    QRV_OUTPUT_ENTRY(NrOfPreambles),
    QRV_OUTPUT_ENTRY(HARTDate),
    QRV_OUTPUT_ENTRY(HARTTag),
    QRV_OUTPUT_ENTRY(LongTag),
    QRV_OUTPUT_ENTRY(BurstMode),
    QRV_OUTPUT_ENTRY(BurstCommand),
    QRV_OUTPUT_ENTRY(PressureLowerRangeValue),
    QRV_OUTPUT_ENTRY(PressureUpperRangeValue),
    QRV_OUTPUT_ENTRY(PressureCurrentOutputCharacteristics),
    QRV_OUTPUT_ENTRY(PollingAddress),
    QRV_OUTPUT_ENTRY(HARTMessage),
    QRV_OUTPUT_ENTRY(HARTDescriptor),
    QRV_OUTPUT_ENTRY(MinSpan),
    QRV_OUTPUT_ENTRY(MinSpan_MINIMUM_SPAN),
    QRV_OUTPUT_ENTRY(Pressure1LimitExcessAlarmCurrent),
    QRV_OUTPUT_ENTRY(FlowCurrentOutputCharacteristics),
    QRV_OUTPUT_ENTRY(LowCalOffsetCurrent),
    QRV_OUTPUT_ENTRY(HighCalOffsetCurrent),
    QRV_OUTPUT_ENTRY(CurrentPercentValue),
    QRV_OUTPUT_ENTRY(FlowLowerRangeValue),
    QRV_OUTPUT_ENTRY(FlowUpperRangeValue),
    QRV_OUTPUT_ENTRY(AcceptPressureLowerRangeValue),
    QRV_OUTPUT_ENTRY(AcceptPressureUpperRangeValue),
    QRV_OUTPUT_ENTRY(MaxTurnDown),
    QRV_OUTPUT_ENTRY(OperatingMode),
    QRV_OUTPUT_ENTRY(ValidateLinearisationTable),
    QRV_OUTPUT_ENTRY(LinearizationTablePostEdit),
    QRV_OUTPUT_ENTRY(Pressure1InputInversion),
    QRV_OUTPUT_ENTRY(LowerRangeValue),
    QRV_OUTPUT_ENTRY(UpperRangeValue),
    QRV_OUTPUT_ENTRY(CurrentOutputCharacteristics),
    QRV_OUTPUT_ENTRY(ConfigurationChangeBits),
    QRV_OUTPUT_ENTRY(LoopCurrentMode),
    QRV_OUTPUT_ENTRY(SpoofHartVersion),
    QRV_OUTPUT_ENTRY(BurstMapping),
    QRV_OUTPUT_ENTRY(HartMapping),
    QRV_OUTPUT_ENTRY(MinPreammast),
    QRV_OUTPUT_ENTRY(MinPreamslave),
    QRV_OUTPUT_ENTRY(ProductionCurrentCalibration0),
    QRV_OUTPUT_ENTRY(ProductionCurrentCalibration1),
    QRV_OUTPUT_ENTRY(ProductionCurrentCalibration2),
    QRV_OUTPUT_ENTRY(ProductionCurrentCalibration3),
    QRV_OUTPUT_ENTRY(ProductionCurrentCalibration4),
    QRV_OUTPUT_ENTRY(ProductionCurrentCalibration5),
    QRV_OUTPUT_ENTRY(ProductionCurrentCalibration6),
    QRV_OUTPUT_ENTRY(CurrentNormalisedValue),
    QRV_OUTPUT_ENTRY(ActualPressureSpan),
};

#undef QRV_OUTPUT_ENTRY

}  // namespace

// The array converts to a span whose size comes from the array type, so adding or removing an
// entry needs no change here. Every call returns a view of the same static array.
std::span<const model::VariableEntry> outputVariables() { return kOutputVariables; }

}  // namespace items
