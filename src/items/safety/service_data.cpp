// Service and identification data: device names and type codes, revisions, serial
// and assembly numbers, counters, production calibration points, the custody
// transfer switch and the unit of seconds. All are read only but the custody switch
// and the assembly number, which follow the write-lock rule.
#include "items/safety/safety.h"
#include "rules/pressure_rules.h"
#include "rules/write_lock.h"

namespace items::safety {

using namespace model;

namespace {

// All four device name strings share this label, and they are built identically.
constexpr std::string_view kDeviceNameLabel = "|en|DEVICE NAME STR.|de|GERÄTE NAME STR.|fr|NOM APPAREIL|it|NOME STRINGA STR";
constexpr std::string_view kDeviceTypeLabel = "|en|DEVICE TYPE|de|GERÄTE ID|fr|TYPE APPAREIL|it|ID APPARECCHIO";
// OperatingHours and OperatingHoursValue share this label.
constexpr std::string_view kOperatingHoursLabel =
    "|en|OPERATING HOURS|de|BETRIEBSSTUNDEN|fr|HEURES FONCTION.|it|ORE DI FUNZION.";
// The three production temperature calibration points share this label.
constexpr std::string_view kTemperatureCalibrationLabel = "|en|-|de|KALI. TEMPERATUR|fr|-|it|-";

// These class lists are passed to Classes as spans. kDeviceSpecific is the default in the helpers,
// and kDynamic adds DYNAMIC for the configuration counter and the operating hours.
constexpr std::int32_t kDeviceSpecific[] = {VariableClass::DeviceSpecific};
constexpr std::int32_t kDynamic[] = {VariableClass::DeviceSpecific, VariableClass::DYNAMIC};

// The head every variable here shares: validity, label, classes, READ only.
void readOnlyHead(const Kernel& k, const Model& cm, Var& Obj, std::string_view label,
                  std::span<const std::int32_t> classes = kDeviceSpecific) {
    // Every variable built through this helper is always valid and read-only. AssemblyNumber and
    // Custody are writable, so they set their head by hand instead.
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, classes);
    HandlingRead(k, cm, Obj);
}

// The variable is always DeviceSpecific, and the caller picks coding and length: PACKED_ASCII 16
// for the names and the electronic serial number, PACKED_ASCII 8 for the revisions, and plain
// ASCII 8 for the overflow limit.
void textValue(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::int32_t typeCode,
               std::int16_t size) {
    readOnlyHead(k, cm, Obj, label);
    TypeText(Obj, typeCode, size);
}

// This builds an unsigned value of `size` bytes with the given display format and sets no limits.
// Callers that need limits add MinValue and MaxValue afterwards, as DeviceRevision does.
void counterValue(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::int16_t size,
                  std::string_view format, std::span<const std::int32_t> classes = kDeviceSpecific) {
    readOnlyHead(k, cm, Obj, label, classes);
    TypeUnsigned(Obj, size);
    DisplayFormat(Obj, format);
}

// One format serves both display and edit: ".1f" for the calibration points and ".6f" for the
// crystal factor.
void floatValue(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::string_view format) {
    readOnlyHead(k, cm, Obj, label);
    TypeFloat(Obj);
    DisplayFormat(Obj, format);
    EditFormat(Obj, format);
}

// A 24-bit number: maximum 0xFFFFFF, then the edit format (the display format
// stays the default).
void serialNumberType(Var& Obj) {
    // Three bytes give at most 0xFFFFFF = 16777215, which has eight digits, hence "8u". No
    // MinValue is set.
    TypeUnsigned(Obj, 3);
    MaxValue(Obj, lim(0xFFFFFF));
    EditFormat(Obj, "8u");
}

// The gauge sensor.
bool gaugeSensor(const Kernel& k) { return Eq("SensorMeasurementType", 2)(k); }

// The device type code shown for one sensor measurement type only.
void deviceTypeAttrs(const Kernel& k, const Model& cm, Var& Obj, bool (*valid)(const Kernel&)) {
    // Validity follows the predicate passed in, and the matching validity procedure must pass the
    // same one. DeviceTypeNivo uses DifferentialSensorCondition, and DeviceTypeAbsRel uses
    // gaugeSensor, which is true when SensorMeasurementType equals 2.
    ValidityIf(k, Obj, Cond(valid));
    Label(Obj, kDeviceTypeLabel);
    Classes(k, cm, Obj, kDeviceSpecific);
    HandlingRead(k, cm, Obj);
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
}

// Every procedure that QRV_ALWAYS_VALID expands to returns through this helper.
Var alwaysValid(Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace

// The macro expands to VarValidity_<item> for an always-valid item and ignores the kernel and
// model arguments. It is undefined at the end of the file, so it stays local here.
#define QRV_ALWAYS_VALID(item) \
    Var VarValidity_##item(Kernel, Model, Var& Obj) { return alwaysValid(Obj); }

// ---------------------------------------------------------------- texts

Var VarAttrs_DeviceNameString(Kernel k, Model cm, Var& Obj) {
    // The four name strings differ only in procedure name, sharing label, packed coding and the
    // 16-character length.
    textValue(k, cm, Obj, kDeviceNameLabel, TypeCode::PACKED_ASCII, 16);
    return Obj;
}
QRV_ALWAYS_VALID(DeviceNameString)

Var VarAttrs_DeviceNameStringNivo(Kernel k, Model cm, Var& Obj) {
    textValue(k, cm, Obj, kDeviceNameLabel, TypeCode::PACKED_ASCII, 16);
    return Obj;
}
QRV_ALWAYS_VALID(DeviceNameStringNivo)

Var VarAttrs_DeviceNameStringVeradyn(Kernel k, Model cm, Var& Obj) {
    textValue(k, cm, Obj, kDeviceNameLabel, TypeCode::PACKED_ASCII, 16);
    return Obj;
}
QRV_ALWAYS_VALID(DeviceNameStringVeradyn)

Var VarAttrs_DeviceNameStringAbsRel(Kernel k, Model cm, Var& Obj) {
    textValue(k, cm, Obj, kDeviceNameLabel, TypeCode::PACKED_ASCII, 16);
    return Obj;
}
QRV_ALWAYS_VALID(DeviceNameStringAbsRel)

Var VarAttrs_ElectronicSerialNumber(Kernel k, Model cm, Var& Obj) {
    textValue(k, cm, Obj, "|en|ELECTR.SERIAL No|de|SERIENNR ELEKTR.|fr|N°SÉRIE ÉLECTRON|it|N. SERIE. ELETT.",
              TypeCode::PACKED_ASCII, 16);
    return Obj;
}
QRV_ALWAYS_VALID(ElectronicSerialNumber)

Var VarAttrs_SoftwareRevision(Kernel k, Model cm, Var& Obj) {
    textValue(k, cm, Obj, "|en|SOFTWARE VERSION|de|SOFTWARE VERSION|fr|VERSION SOFTWARE|it|VERS. SOFTWARE",
              TypeCode::PACKED_ASCII, 8);
    return Obj;
}
QRV_ALWAYS_VALID(SoftwareRevision)

Var VarAttrs_HardwareRevision(Kernel k, Model cm, Var& Obj) {
    textValue(k, cm, Obj, "|en|HARDWARE REV.|de|HARDWARE REV.|fr|VERSION HARDWARE|it|REV. HARDWARE",
              TypeCode::PACKED_ASCII, 8);
    return Obj;
}
QRV_ALWAYS_VALID(HardwareRevision)

Var VarAttrs_MeasuredValueOverflowLimit(Kernel k, Model cm, Var& Obj) {
    // This is plain ASCII rather than packed, 8 characters, with a dash as the label in every
    // language.
    textValue(k, cm, Obj, "|en|-|de|-|fr|-|it|-", TypeCode::ASCII, 8);
    return Obj;
}
QRV_ALWAYS_VALID(MeasuredValueOverflowLimit)

// ---------------------------------------------------------------- numbers

Var VarAttrs_SoftwareRevisionBuildNr(Kernel k, Model cm, Var& Obj) {
    // This is a two-byte counter shown with "5u", the five digits of 65535.
    counterValue(k, cm, Obj, "|en|SW BUILD NR.|de|SW BUILD NR.|fr|SW BUILD NR.|it|SW BUILD NR.", 2, "5u");
    return Obj;
}
QRV_ALWAYS_VALID(SoftwareRevisionBuildNr)

Var VarAttrs_DeviceManufacturerId(Kernel k, Model cm, Var& Obj) {
    counterValue(k, cm, Obj, "|en|MANUFACTOR ID|de|HERSTELLERNR.|fr|NR. FABRICANT|it|NUM.DI FABBR.", 2, "5u");
    return Obj;
}
QRV_ALWAYS_VALID(DeviceManufacturerId)

Var VarAttrs_DeviceTypeNivo(Kernel k, Model cm, Var& Obj) {
    // DeviceTypeNivo is shown only when DifferentialSensorCondition holds.
    deviceTypeAttrs(k, cm, Obj, rules::DifferentialSensorCondition);
    return Obj;
}
Var VarValidity_DeviceTypeNivo(Kernel k, Model, Var& Obj) {
    // This must use the same condition that VarAttrs_DeviceTypeNivo passed to deviceTypeAttrs.
    ValidityIf(k, Obj, Cond(rules::DifferentialSensorCondition));
    return Obj;
}

Var VarAttrs_DeviceTypeAbsRel(Kernel k, Model cm, Var& Obj) {
    deviceTypeAttrs(k, cm, Obj, gaugeSensor);
    return Obj;
}
Var VarValidity_DeviceTypeAbsRel(Kernel k, Model, Var& Obj) {
    // This must match the gaugeSensor predicate that VarAttrs_DeviceTypeAbsRel uses.
    ValidityIf(k, Obj, Cond(gaugeSensor));
    return Obj;
}

Var VarAttrs_ConfigurationCounter(Kernel k, Model cm, Var& Obj) {
    // This counter is flagged DYNAMIC through kDynamic, unlike the other two-byte numbers here.
    counterValue(k, cm, Obj, "|en|CONFIG RECORDER|de|KONFIG ZÄHLER|fr|CONFIG. COMPTEUR|it|NUMERI DI CONFIG", 2, "5u",
                 kDynamic);
    return Obj;
}
QRV_ALWAYS_VALID(ConfigurationCounter)

Var VarAttrs_OperatingHours(Kernel k, Model cm, Var& Obj) {
    // This is four bytes, and "10u" fits the ten digits of 4294967295, the largest four-byte
    // value.
    counterValue(k, cm, Obj, kOperatingHoursLabel, 4, "10u", kDynamic);
    return Obj;
}
QRV_ALWAYS_VALID(OperatingHours)

Var VarAttrs_OperatingHoursValue(Kernel k, Model cm, Var& Obj) {
    // This is built exactly like OperatingHours, with the same label, size, format and classes.
    counterValue(k, cm, Obj, kOperatingHoursLabel, 4, "10u", kDynamic);
    return Obj;
}
QRV_ALWAYS_VALID(OperatingHoursValue)

Var VarAttrs_DeviceRevision(Kernel k, Model cm, Var& Obj) {
    counterValue(k, cm, Obj, "|en|DEVICE REVISION|de|DEVICE REVISION|fr|REVIS. APPAREIL|it|REV. DISPOSITIVO", 1, "3u");
    // DeviceRevision is the one counter with explicit limits, 0..255, the full range of its single
    // byte.
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(255));
    return Obj;
}
QRV_ALWAYS_VALID(DeviceRevision)

Var VarAttrs_HartSerialNumber(Kernel k, Model cm, Var& Obj) {
    // This is a read-only 24-bit number.
    readOnlyHead(k, cm, Obj, "|en|HART SERIAL NO.|de|HART SERIEN NR.|fr|HART SERIAL NO.|it|HART SERIAL NO.");
    serialNumberType(Obj);
    return Obj;
}
QRV_ALWAYS_VALID(HartSerialNumber)

Var VarAttrs_AssemblyNumber(Kernel k, Model cm, Var& Obj) {
    // This has the same 24-bit type as HartSerialNumber but is written under the write-lock rule,
    // so it cannot go through readOnlyHead, which fixes read-only handling.
    Validity(Obj, true);
    Label(Obj, "|en|ASSEMBLEY NUMBER|de|AUFBAU NUMMER|fr|ASSEMBLEY NUMBER|it|ASSEMBLEY NUMBER");
    Classes(k, cm, Obj, kDeviceSpecific);
    rules::WriteLockRule(k, cm, Obj);
    serialNumberType(Obj);
    return Obj;
}
QRV_ALWAYS_VALID(AssemblyNumber)

// ---------------------------------------------------------------- production calibration

Var VarAttrs_ProductionTemperatureCalibration0(Kernel k, Model cm, Var& Obj) {
    // The three calibration points are identical read-only floats with one decimal.
    floatValue(k, cm, Obj, kTemperatureCalibrationLabel, ".1f");
    return Obj;
}
QRV_ALWAYS_VALID(ProductionTemperatureCalibration0)

Var VarAttrs_ProductionTemperatureCalibration1(Kernel k, Model cm, Var& Obj) {
    floatValue(k, cm, Obj, kTemperatureCalibrationLabel, ".1f");
    return Obj;
}
QRV_ALWAYS_VALID(ProductionTemperatureCalibration1)

Var VarAttrs_ProductionTemperatureCalibration2(Kernel k, Model cm, Var& Obj) {
    floatValue(k, cm, Obj, kTemperatureCalibrationLabel, ".1f");
    return Obj;
}
QRV_ALWAYS_VALID(ProductionTemperatureCalibration2)

Var VarAttrs_CrystalFrequencyDeviationFactor(Kernel k, Model cm, Var& Obj) {
    // The crystal factor is shown and edited with six decimals.
    floatValue(k, cm, Obj, "|en|CrystalFrequency|de|CrystalFrequency|fr|CrystalFrequency|it|CrystalFrequency",
               ".6f");
    return Obj;
}
QRV_ALWAYS_VALID(CrystalFrequencyDeviationFactor)

// ---------------------------------------------------------------- enumerations

Var VarAttrs_SecondUnit(Kernel k, Model cm, Var& Obj) {
    readOnlyHead(k, cm, Obj, "|en|SECOND UNIT|de|SEKUNDEN EINHEIT|fr|SECOND UNIT|it|SECOND UNIT");
    // This is a one-entry enumeration whose only value is 0, so the highest value passed is 0.
    TypeEnum(Obj, 1, 0, {{0, "|en|s"}});
    return Obj;
}
QRV_ALWAYS_VALID(SecondUnit)

Var VarAttrs_Custody(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, "|en|CUSTODY TRANSFER|de|EICHFÄHIGKEIT|fr|ETALONNAGE|it|TARATURA");
    Classes(k, cm, Obj, kDeviceSpecific);
    // This is written under the write-lock rule. Value 0 means Active and 1 means Inactive.
    rules::WriteLockRule(k, cm, Obj);
    TypeEnum(Obj, 1, 1,
             {{0, "|en|Active|de|Aktiv|fr|Actif|it|Attvivo"}, {1, "|en|Inactive|de|Inaktiv|fr|Inactif|it|Inativo"}});
    return Obj;
}
QRV_ALWAYS_VALID(Custody)

#undef QRV_ALWAYS_VALID

}  // namespace items::safety
