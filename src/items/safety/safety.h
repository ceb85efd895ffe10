#pragma once
// The variables of the safety area: the SIL locking sequence and its confirmations,
// the lock status and lock inputs, the reset codes, the alarm and diagnostic codes,
// simulation, the service and identification data and the data memory. Each
// variable has an attribute procedure VarAttrs_<item> and a validity procedure
// VarValidity_<item>; the area's table (table.cpp) lists them.
#include "host/codes.h"
#include "model/variable.h"

namespace items::safety {

using model::Kernel;
using model::Model;
using model::Var;

namespace TypeCode = host::TypeCode;
namespace VariableClass = host::VariableClass;

#define QRV_SAFETY_VARIABLE(item)                      \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj); \
    Var VarValidity_##item(Kernel k, Model cm, Var& Obj);

// SIL locking sequence (sil_sequence.cpp).
QRV_SAFETY_VARIABLE(SilLock)
QRV_SAFETY_VARIABLE(SilPasswordStart)
QRV_SAFETY_VARIABLE(SilPasswordEnd)
QRV_SAFETY_VARIABLE(SilPasswordStart_LOCAL)
QRV_SAFETY_VARIABLE(SilPasswordEnd_LOCAL)

// SIL confirmations (sil_confirmations.cpp).
QRV_SAFETY_VARIABLE(SilDigitsTestAck)
QRV_SAFETY_VARIABLE(SilAcknowledgeAlarmMode)
QRV_SAFETY_VARIABLE(SilOperatingMode)
QRV_SAFETY_VARIABLE(SilPressure1InstallOffset)
QRV_SAFETY_VARIABLE(SilFlowMax)
QRV_SAFETY_VARIABLE(SilFlowMaxPressure)
QRV_SAFETY_VARIABLE(SilCreepFlowSuppressionEnable)
QRV_SAFETY_VARIABLE(SilCreepFlowSuppressOffThreshold)
QRV_SAFETY_VARIABLE(SilLowerRangeValue)
QRV_SAFETY_VARIABLE(SilUpperRangeValue)
QRV_SAFETY_VARIABLE(SilFlowmode)
QRV_SAFETY_VARIABLE(SilPressure1Damping)
QRV_SAFETY_VARIABLE(SilCurrentOutput)
QRV_SAFETY_VARIABLE(SilHighLevelEasy)
QRV_SAFETY_VARIABLE(SilHighLevelPressureEasy)
QRV_SAFETY_VARIABLE(SilLowLevelEasy)
QRV_SAFETY_VARIABLE(SilLowLevelPressureEasy)
QRV_SAFETY_VARIABLE(SilLowerRangeValueEasy)
QRV_SAFETY_VARIABLE(SilUpperRangeValueEasy)
QRV_SAFETY_VARIABLE(SilCurrentOutputResumed)

// Lock status and lock inputs (lock_status.cpp).
QRV_SAFETY_VARIABLE(SWLock)
QRV_SAFETY_VARIABLE(SWLock_BACKUP)
QRV_SAFETY_VARIABLE(SwitchStatus)
QRV_SAFETY_VARIABLE(SwitchStatus_DIAG)
QRV_SAFETY_VARIABLE(SilLockStatus)
QRV_SAFETY_VARIABLE(SilLockStatus_DIAG)
QRV_SAFETY_VARIABLE(SilModeAllowed)
QRV_SAFETY_VARIABLE(SilModeAllowed_DIAG)
QRV_SAFETY_VARIABLE(StatusLocking)
QRV_SAFETY_VARIABLE(SwitchStatus2)
QRV_SAFETY_VARIABLE(SilConfigSegCrc)
QRV_SAFETY_VARIABLE(SilDigitsTestString)

// Reset codes (reset_codes.cpp).
QRV_SAFETY_VARIABLE(ResetInputValue)
QRV_SAFETY_VARIABLE(ResetInputValue_LOCAL)

// Alarm and diagnostic codes (alarms.cpp).
QRV_SAFETY_VARIABLE(ActualAlarmInfo_io)
QRV_SAFETY_VARIABLE(LastAlarmInfo)
QRV_SAFETY_VARIABLE(ActualHighestAlarm)
QRV_SAFETY_VARIABLE(AllActiveAlarms)
QRV_SAFETY_VARIABLE(ReactionOnAlarmMask)
QRV_SAFETY_VARIABLE(AlarmTable)
QRV_SAFETY_VARIABLE(AlarmHistoryTable)
QRV_SAFETY_VARIABLE(ReactionOnAlarmNr)
QRV_SAFETY_VARIABLE(ChooseErrorOrWarning)
QRV_SAFETY_VARIABLE(AcknowledgeAlarmMode)
QRV_SAFETY_VARIABLE(AcknowledgeAlarm)
QRV_SAFETY_VARIABLE(ResetAlarmHistory)
QRV_SAFETY_VARIABLE(AlarmSetupTime)
QRV_SAFETY_VARIABLE(AlarmHoldTime)

// Simulation (simulation.cpp).
QRV_SAFETY_VARIABLE(SimulationMode)
QRV_SAFETY_VARIABLE(SimulationValue)
QRV_SAFETY_VARIABLE(CurrentSimulationValue)
QRV_SAFETY_VARIABLE(AlarmSimulationValue)

// Service and identification data (service_data.cpp).
QRV_SAFETY_VARIABLE(DeviceNameString)
QRV_SAFETY_VARIABLE(DeviceNameStringNivo)
QRV_SAFETY_VARIABLE(DeviceNameStringVeradyn)
QRV_SAFETY_VARIABLE(DeviceNameStringAbsRel)
QRV_SAFETY_VARIABLE(ElectronicSerialNumber)
QRV_SAFETY_VARIABLE(SoftwareRevision)
QRV_SAFETY_VARIABLE(HardwareRevision)
QRV_SAFETY_VARIABLE(MeasuredValueOverflowLimit)
QRV_SAFETY_VARIABLE(SoftwareRevisionBuildNr)
QRV_SAFETY_VARIABLE(DeviceManufacturerId)
QRV_SAFETY_VARIABLE(DeviceTypeNivo)
QRV_SAFETY_VARIABLE(DeviceTypeAbsRel)
QRV_SAFETY_VARIABLE(ConfigurationCounter)
QRV_SAFETY_VARIABLE(OperatingHours)
QRV_SAFETY_VARIABLE(OperatingHoursValue)
QRV_SAFETY_VARIABLE(DeviceRevision)
QRV_SAFETY_VARIABLE(HartSerialNumber)
QRV_SAFETY_VARIABLE(AssemblyNumber)
QRV_SAFETY_VARIABLE(ProductionTemperatureCalibration0)
QRV_SAFETY_VARIABLE(ProductionTemperatureCalibration1)
QRV_SAFETY_VARIABLE(ProductionTemperatureCalibration2)
QRV_SAFETY_VARIABLE(CrystalFrequencyDeviationFactor)
QRV_SAFETY_VARIABLE(SecondUnit)
QRV_SAFETY_VARIABLE(Custody)

// Data memory (data_memory.cpp).
QRV_SAFETY_VARIABLE(RecallixAvailable)
QRV_SAFETY_VARIABLE(DatHandling)
QRV_SAFETY_VARIABLE(DatHandling_LOCAL)
QRV_SAFETY_VARIABLE(DownloadOverwriteSelection)
QRV_SAFETY_VARIABLE(RecallixSavingCycleTime)
QRV_SAFETY_VARIABLE(DatConnectionStatus)

#undef QRV_SAFETY_VARIABLE

}  // namespace items::safety
