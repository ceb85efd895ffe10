#pragma once
// The variables of the pressure area: the measured pressures and temperatures,
// damping, the pressure and temperature unit selectors, sensor trim, position
// adjustment, user limits and pressure simulation, the peak-hold memory, the
// sensor limits, the sensor identification and service data and the process
// connection. Each variable has an attribute procedure VarAttrs_<item> and a
// validity procedure VarValidity_<item>; the area's table (table.cpp) lists them.
#include "host/codes.h"
#include "model/variable.h"
#include "rules/pressure_rules.h"
#include "rules/write_lock.h"

namespace items::pressure {

using model::Kernel;
using model::Model;
using model::Var;

namespace TypeCode = host::TypeCode;
namespace VariableClass = host::VariableClass;

#define QRV_PRESSURE_VARIABLE(item)                   \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj); \
    Var VarValidity_##item(Kernel k, Model cm, Var& Obj);

// Pressure values (values.cpp).
QRV_PRESSURE_VARIABLE(Pressure1AfterSensor)
QRV_PRESSURE_VARIABLE(Pressure1AfterCalibration)
QRV_PRESSURE_VARIABLE(Pressure1AfterDamping)
QRV_PRESSURE_VARIABLE(Pressure1AfterDamping_DIGITAL_VALUE)
QRV_PRESSURE_VARIABLE(Pressure1AfterDamping_DIAG)
QRV_PRESSURE_VARIABLE(Pressure1FinalValue)

// Damping and the unit selectors (values.cpp).
QRV_PRESSURE_VARIABLE(ActivePressure1Damping)
QRV_PRESSURE_VARIABLE(Pressure1Damping)
QRV_PRESSURE_VARIABLE(Pressure1Unit)
QRV_PRESSURE_VARIABLE(TemperatureUnit)

// Sensor trim, position adjustment, user limits and simulation (adjustment.cpp).
QRV_PRESSURE_VARIABLE(Pressure1LowerCalWritten)
QRV_PRESSURE_VARIABLE(Pressure1UpperCalWritten)
QRV_PRESSURE_VARIABLE(Pressure1LowerCalMeasured)
QRV_PRESSURE_VARIABLE(Pressure1UpperCalMeasured)
QRV_PRESSURE_VARIABLE(Pressure1InstallOffset)
QRV_PRESSURE_VARIABLE(Pressure1AcceptInstallOffset)
QRV_PRESSURE_VARIABLE(Pressure1AcceptZeroInstallOffset)
QRV_PRESSURE_VARIABLE(Pressure1UserLowLimit)
QRV_PRESSURE_VARIABLE(Pressure1UserHighLimit)
QRV_PRESSURE_VARIABLE(Temperature1UserLowLimit)
QRV_PRESSURE_VARIABLE(Temperature1UserHighLimit)
QRV_PRESSURE_VARIABLE(ProcessConnectionPressureHighLimit)
QRV_PRESSURE_VARIABLE(Pressure1SimulationValue)

// Peak-hold memory (peak_hold.cpp).
QRV_PRESSURE_VARIABLE(ResetTransmitterObservation)
QRV_PRESSURE_VARIABLE(Pressure1MinResetable)
QRV_PRESSURE_VARIABLE(Pressure1MaxResetable)
QRV_PRESSURE_VARIABLE(ResetableUnderPressure1Counter)
QRV_PRESSURE_VARIABLE(ResetableOverPressure1Counter)
QRV_PRESSURE_VARIABLE(Temperature1MinResetable)
QRV_PRESSURE_VARIABLE(Temperature1MaxResetable)
QRV_PRESSURE_VARIABLE(ResetableUnderTemperature1Counter)
QRV_PRESSURE_VARIABLE(ResetableOverTemperature1Counter)
QRV_PRESSURE_VARIABLE(Temperature3Min)
QRV_PRESSURE_VARIABLE(Temperature3Max)
QRV_PRESSURE_VARIABLE(UnderTemperature3Counter)
QRV_PRESSURE_VARIABLE(OverTemperature3Counter)
QRV_PRESSURE_VARIABLE(Tendency)
QRV_PRESSURE_VARIABLE(PeakHoldIncrementFaktor)
QRV_PRESSURE_VARIABLE(Temperature1PeakHoldIncrementOffset)

// Temperatures and sensor limits (temperatures.cpp).
QRV_PRESSURE_VARIABLE(MeasuredTemperature1)
QRV_PRESSURE_VARIABLE(MeasuredTemperature1_DIGITAL_VALUE)
QRV_PRESSURE_VARIABLE(MeasuredTemperature3)
QRV_PRESSURE_VARIABLE(MeasuredTemperature2)
QRV_PRESSURE_VARIABLE(Temperature3LowLimit)
QRV_PRESSURE_VARIABLE(Temperature3HighLimit)
QRV_PRESSURE_VARIABLE(SensorMinAbsoluteLimit)
QRV_PRESSURE_VARIABLE(SensorMaxAbsoluteLimit)
QRV_PRESSURE_VARIABLE(Pressure1SensorLowLimit)
QRV_PRESSURE_VARIABLE(Pressure1SensorHighLimit)
QRV_PRESSURE_VARIABLE(Temperature1SensorLowLimit)
QRV_PRESSURE_VARIABLE(Temperature1SensorHighLimit)
QRV_PRESSURE_VARIABLE(Pressure1AbsoluteRange)
QRV_PRESSURE_VARIABLE(TemperatureAbsoluteRange)
QRV_PRESSURE_VARIABLE(Temperature3AbsoluteRange)
QRV_PRESSURE_VARIABLE(Temperature2SensorLowLimit)
QRV_PRESSURE_VARIABLE(Temperature1Precision)
QRV_PRESSURE_VARIABLE(Temperature2SensorHighLimit)
QRV_PRESSURE_VARIABLE(Temperature3Precision)

// Sensor identification and service data (sensor.cpp).
QRV_PRESSURE_VARIABLE(DeviceTypeVeradyn)
QRV_PRESSURE_VARIABLE(SensorDiaphragmMaterial)
QRV_PRESSURE_VARIABLE(SensorFillFluid)
QRV_PRESSURE_VARIABLE(SensorHardwareRevision)
QRV_PRESSURE_VARIABLE(NumberOfSensorChanges)
QRV_PRESSURE_VARIABLE(SensorSerialNumber)
QRV_PRESSURE_VARIABLE(SensorSerialNumber_SENSOR_SERIAL_NUMBER)
QRV_PRESSURE_VARIABLE(SensorMeasurementType)
QRV_PRESSURE_VARIABLE(DeviceSerialNumber)
QRV_PRESSURE_VARIABLE(DeviceOrderCode)
QRV_PRESSURE_VARIABLE(SensorTechnology)
QRV_PRESSURE_VARIABLE(PelliardPspSignalQuality)

// Process connection (process_connection.cpp).
QRV_PRESSURE_VARIABLE(ProcessFlangeGasketMaterial)
QRV_PRESSURE_VARIABLE(ProcessConnectionModel)
QRV_PRESSURE_VARIABLE(ProcessConnectionMaterialPositive)
QRV_PRESSURE_VARIABLE(ProcessConnectionMaterialNegative)
QRV_PRESSURE_VARIABLE(ProcessConnectionBoltsMaterial)
QRV_PRESSURE_VARIABLE(ProcessConnectionNutsMaterial)
QRV_PRESSURE_VARIABLE(ProcessConnectionDrainVentMaterial)
QRV_PRESSURE_VARIABLE(ProcessConnectionDrainVentPosition)
QRV_PRESSURE_VARIABLE(ProcessConnectionThread)
QRV_PRESSURE_VARIABLE(ProcessConnectionMountingThread)
QRV_PRESSURE_VARIABLE(ProcessConnectionNrOffRemoteSeals)
QRV_PRESSURE_VARIABLE(ProcessConnectionRemoteseal1Type)
QRV_PRESSURE_VARIABLE(ProcessConnectionRemoteseal2Type)
QRV_PRESSURE_VARIABLE(ProcessRemoteseal1DiaphragmMaterial)
QRV_PRESSURE_VARIABLE(ProcessRemoteseal2DiaphragmMaterial)
QRV_PRESSURE_VARIABLE(ProcessRemoteSealFillFluid)

#undef QRV_PRESSURE_VARIABLE

}  // namespace items::pressure
