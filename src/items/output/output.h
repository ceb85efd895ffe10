#pragma once
// The variables of the operating mode, the range values and span, the current
// output characteristic, the linearisation table controls, the current output
// and alarm current, the current trim and the HART communication settings. Each
// variable has an attribute procedure VarAttrs_<item> and a validity procedure
// VarValidity_<item>; the area's table (table.cpp) lists them.
#include "host/codes.h"
#include "model/variable.h"
#include "rules/output_rules.h"
#include "rules/write_lock.h"

namespace items::output {

using model::Kernel;
using model::Model;
using model::Var;

namespace TypeCode = host::TypeCode;
namespace VariableClass = host::VariableClass;

#define QRV_OUTPUT_VARIABLE(item)                      \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj); \
    Var VarValidity_##item(Kernel k, Model cm, Var& Obj);

// Operating mode (operating_mode.cpp).
QRV_OUTPUT_VARIABLE(OperatingMode)
QRV_OUTPUT_VARIABLE(FlowMode)
QRV_OUTPUT_VARIABLE(ConfigurationChangeBits)

// Range values and span (range_values.cpp).
QRV_OUTPUT_VARIABLE(PressureLowerRangeValue)
QRV_OUTPUT_VARIABLE(PressureUpperRangeValue)
QRV_OUTPUT_VARIABLE(LowerRangeValue)
QRV_OUTPUT_VARIABLE(UpperRangeValue)
QRV_OUTPUT_VARIABLE(FlowLowerRangeValue)
QRV_OUTPUT_VARIABLE(FlowUpperRangeValue)
QRV_OUTPUT_VARIABLE(AcceptPressureLowerRangeValue)
QRV_OUTPUT_VARIABLE(AcceptPressureUpperRangeValue)
QRV_OUTPUT_VARIABLE(MinSpan)
QRV_OUTPUT_VARIABLE(MinSpan_MINIMUM_SPAN)
QRV_OUTPUT_VARIABLE(ActualPressureSpan)
QRV_OUTPUT_VARIABLE(MaxTurnDown)

// Output characteristic, input inversion and the table controls (characteristics.cpp).
QRV_OUTPUT_VARIABLE(CurrentOutputCharacteristics)
QRV_OUTPUT_VARIABLE(PressureCurrentOutputCharacteristics)
QRV_OUTPUT_VARIABLE(FlowCurrentOutputCharacteristics)
QRV_OUTPUT_VARIABLE(Pressure1InputInversion)
QRV_OUTPUT_VARIABLE(ValidateLinearisationTable)
QRV_OUTPUT_VARIABLE(LinearizationTablePostEdit)

// Current output and alarm current (current_output.cpp).
QRV_OUTPUT_VARIABLE(MaxAlarmCurrent)
QRV_OUTPUT_VARIABLE(AlarmBehaviourValue)
QRV_OUTPUT_VARIABLE(FourMaCurrentLimit)
QRV_OUTPUT_VARIABLE(CurrentValue)
QRV_OUTPUT_VARIABLE(CurrentUnit)
QRV_OUTPUT_VARIABLE(Pressure1LimitExcessAlarmCurrent)
QRV_OUTPUT_VARIABLE(CurrentPercentValue)
QRV_OUTPUT_VARIABLE(LoopCurrentMode)
QRV_OUTPUT_VARIABLE(CurrentNormalisedValue)

// Current trim and production calibration (current_trim.cpp).
QRV_OUTPUT_VARIABLE(LowCalWrittenCurrent)
QRV_OUTPUT_VARIABLE(HighCalWrittenCurrent)
QRV_OUTPUT_VARIABLE(LowCalOffsetCurrent)
QRV_OUTPUT_VARIABLE(HighCalOffsetCurrent)
QRV_OUTPUT_VARIABLE(ProductionCurrentCalibration0)
QRV_OUTPUT_VARIABLE(ProductionCurrentCalibration1)
QRV_OUTPUT_VARIABLE(ProductionCurrentCalibration2)
QRV_OUTPUT_VARIABLE(ProductionCurrentCalibration3)
QRV_OUTPUT_VARIABLE(ProductionCurrentCalibration4)
QRV_OUTPUT_VARIABLE(ProductionCurrentCalibration5)
QRV_OUTPUT_VARIABLE(ProductionCurrentCalibration6)

// HART communication settings (hart_settings.cpp).
QRV_OUTPUT_VARIABLE(NrOfPreambles)
QRV_OUTPUT_VARIABLE(HARTDate)
QRV_OUTPUT_VARIABLE(HARTTag)
QRV_OUTPUT_VARIABLE(LongTag)
QRV_OUTPUT_VARIABLE(BurstMode)
QRV_OUTPUT_VARIABLE(BurstCommand)
QRV_OUTPUT_VARIABLE(PollingAddress)
QRV_OUTPUT_VARIABLE(HARTMessage)
QRV_OUTPUT_VARIABLE(HARTDescriptor)
QRV_OUTPUT_VARIABLE(SpoofHartVersion)
QRV_OUTPUT_VARIABLE(BurstMapping)
QRV_OUTPUT_VARIABLE(HartMapping)
QRV_OUTPUT_VARIABLE(MinPreammast)
QRV_OUTPUT_VARIABLE(MinPreamslave)

#undef QRV_OUTPUT_VARIABLE

// A validity procedure of an always-valid variable: Validity <- true, nothing read.
#define QRV_OUTPUT_ALWAYS_VALID(item)                 \
    Var VarValidity_##item(Kernel, Model, Var& Obj) { \
        model::Validity(Obj, true);                   \
        return Obj;                                   \
    }

}  // namespace items::output
