// The identification of the measuring cell and of the device, and the service data
// that only the service code unlocks.
#include "items/pressure/pressure.h"

namespace items::pressure {

using namespace model;

namespace {

// Diaphragm material codes 0 to 8, each with a label of '|lang|text' pairs for English, German,
// French and Italian. Code 6 has an English text only. VarAttrs_SensorDiaphragmMaterial passes 8
// as the largest value, which is the last code listed here.
constexpr model::Entry kSensorDiaphragmMaterialEntries[] = {
    {0, "|en|Unknown|de|Unbekannt|fr|Non défini|it|Sconosciuto"},
    {1, "|en|316L SST AuRh|de|316LSST AuRh|fr|316L AuRh|it|316LSST AuRh"},
    {2, "|en|316L|de|316L rostfrei|fr|316L|it|316L St. St."},
    {3, "|en|AlloyC22/C276|de|AlloyC22/C276|fr|AlloyC22/C276|it|AlloyC22/C276"},
    {4, "|en|Monel|de|Monel|fr|Monel|it|Monel"},
    {5, "|en|Tantalum|de|Tantalum|fr|Tantalum|it|Tantalio"},
    {6, "|en|316SST PTFE"},
    {7, "|en|Special|de|Spezial|fr|Spécial|it|Speciale"},
    {8, "|en|Ceramic|de|Keramik|fr|Céramique|it|Ceramica"},
};

// Fill fluid codes 0 to 7. Here 0 is Special and 7 is Unknown, while the other tables here use 0
// for Unknown, so the same code does not mean the same across tables. VarAttrs_SensorFillFluid
// passes 7 as the largest value.
constexpr model::Entry kSensorFillFluidEntries[] = {
    {0, "|en|Special|de|Spezial|fr|Spécial|it|Speciale"},
    {1, "|en|Without|de|Ohne|fr|Sans|it|Senza"},
    {2, "|en|Silicon oil|de|Silikonöl|fr|Huile silicone|it|Olio Siliconico"},
    {3, "|en|Vegetable oil|de|Pflanzenöl|fr|Huile végétale|it|Olio vegetale"},
    {4, "|en|High temp. Oil|de|Hochtemperaturöl|fr|Huile haute temp.|it|OLIO ALTA TEMP."},
    {5, "|en|Inert oil|de|Inertes Öl|fr|Huile inerte|it|Olio inerte"},
    {6, "|en|Mineral oil|de|Mineralöl|fr|Huile minérale|it|Olio vegetale"},
    {7, "|en|Unknown|de|Unbekannt|fr|Non défini|it|Sconosciuto"},
};

// Measurement type codes 0 to 4. VarAttrs_SensorMeasurementType passes 4 as the largest value.
constexpr model::Entry kSensorMeasurementTypeEntries[] = {
    {0, "|en|Unknown|de|Unbekannt|fr|Non défini|it|Sconosciuto"},
    {1, "|en|Differential|de|Differentiell|fr|Différentiel|it|Differenziale"},
    {2, "|en|Gauge|de|Relativ|fr|Relative|it|Relativa"},
    {3, "|en|Absolut|de|Absolut|fr|Absolu|it|Assoluta"},
    {4, "|en|multi|de|multi|fr|multi|it|multi"},
};

// Sensor technology codes 0 to 3. VarAttrs_SensorTechnology passes 3 as the largest value.
constexpr model::Entry kSensorTechnologyEntries[] = {
    {0, "|en|Unknown|de|Unbekannt|fr|Non défini|it|Sconosciuto"},
    {1, "|en|Capacitive|de|Kapazitiv|fr|Capacitive|it|Capacitiva"},
    {2, "|en|Resistive|de|Resistiv|fr|Résistive|it|Resistivo"},
    {3, "|en|Resistive VERADYN|de|Resistiv VERADYN|fr|VERADYN résistive|it|VERADYN Anticond."},
};

// Label, class flags and READ alone: the head of every read-only variable here.
void readOnly(const Kernel& k, const Model& cm, Var& Obj, std::string_view label,
              std::initializer_list<std::int32_t> classes) {
    Label(Obj, label);
    Classes(k, cm, Obj, classes);
    // Read-only handling, so no write lock rule is applied to these variables, unlike those built
    // through serviceText.
    HandlingRead(k, cm, Obj);
}

// An enumeration of the sensor: read only, its list in value order.
void sensorEnumeration(const Kernel& k, const Model& cm, Var& Obj, std::string_view label,
                       std::int32_t largest, std::span<const Entry> entries) {
    // Every sensor enumeration is valid without condition and has DeviceSpecific as its only
    // class.
    Validity(Obj, true);
    readOnly(k, cm, Obj, label, {VariableClass::DeviceSpecific});
    // The 1 and the caller's largest value go straight to TypeEnum along with the whole entry
    // table. Each caller passes the last code of its table as largest, for example 4 for the
    // measurement types.
    TypeEnum(Obj, 1, largest, entries);
}

// The sensor's serial number.
void sensorSerialNumber(const Kernel& k, const Model& cm, Var& Obj) {
    Validity(Obj, true);
    readOnly(k, cm, Obj, "|en|SENSOR SER. No.|de|SERIENNR SENSOR|fr|N° SÉRIE CELLULE|it|N. SERIE SENS.", {VariableClass::DeviceSpecific});
    // Packed ASCII text of size 16. Both serial-number variables are built here, so their
    // attributes cannot drift apart.
    TypeText(Obj, TypeCode::PACKED_ASCII, 16);
}

// A text of the device's identification that the service may rewrite.
void serviceText(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::int16_t size) {
    Validity(Obj, true);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::SERVICE});
    // In place of HandlingRead, the handling comes from rules::ServiceWriteLockRule, and the
    // SERVICE class sits beside DeviceSpecific. Validity itself stays unconditional.
    rules::ServiceWriteLockRule(k, cm, Obj);
    // The caller sets the size: 16 for the device serial number and 32 for the order code.
    TypeText(Obj, TypeCode::PACKED_ASCII, size);
}

// The variable is valid only while rules::ServiceAccessCondition holds. The attribute and validity
// functions of NumberOfSensorChanges both call this, so the two always agree.
void serviceValidity(const Kernel& k, Var& Obj) { ValidityIf(k, Obj, Cond(rules::ServiceAccessCondition)); }

}  // namespace

// ---------------------------------------------------------------- DeviceTypeVeradyn

Var VarAttrs_DeviceTypeVeradyn(Kernel k, Model cm, Var& Obj) {
    // Validity is set here and also in VarValidity_DeviceTypeVeradyn, so both report the variable
    // as valid.
    Validity(Obj, true);
    readOnly(k, cm, Obj, "|en|DEVICE TYPE|de|GERÄTE ID|fr|TYPE APPAREIL|it|ID APPARECCHIO", {VariableClass::DeviceSpecific});
    // A two-byte unsigned value. The '5u' display format leaves room for five digits, enough for
    // 65535, the largest two-byte value.
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
    return Obj;
}

Var VarValidity_DeviceTypeVeradyn(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- SensorDiaphragmMaterial

Var VarAttrs_SensorDiaphragmMaterial(Kernel k, Model cm, Var& Obj) {
    // The largest code, 8, matches the last entry of kSensorDiaphragmMaterialEntries.
    sensorEnumeration(k, cm, Obj, "|en|MAT. MEMBRANE|de|MAT. MEMBRAN|fr|MATÉRIAU MEMBRA.|it|MEMBRANA", 8, kSensorDiaphragmMaterialEntries);
    return Obj;
}

Var VarValidity_SensorDiaphragmMaterial(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- SensorFillFluid

Var VarAttrs_SensorFillFluid(Kernel k, Model cm, Var& Obj) {
    // The largest code, 7, matches the last entry of kSensorFillFluidEntries.
    sensorEnumeration(k, cm, Obj, "|en|FILLING FLUID|de|FÜLLÖL|fr|HUILE REMPLISSA.|it|OLIO RIEMPIMENTO", 7, kSensorFillFluidEntries);
    return Obj;
}

Var VarValidity_SensorFillFluid(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- SensorHardwareRevision

Var VarAttrs_SensorHardwareRevision(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    readOnly(k, cm, Obj, "|en|SENS H/WARE REV|de|SENSOR HW REV.|fr|REVIS.HW.CELLULE|it|REV. HW SENSORE", {VariableClass::DeviceSpecific});
    // A one-byte unsigned value. The 0 to 255 limits set below cover its whole range, and '3u'
    // fits 255.
    TypeUnsigned(Obj, 1);
    DisplayFormat(Obj, "3u");
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(255));
    return Obj;
}

Var VarValidity_SensorHardwareRevision(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- NumberOfSensorChanges

Var VarAttrs_NumberOfSensorChanges(Kernel k, Model cm, Var& Obj) {
    // Unlike every other variable in this file, its validity depends on
    // rules::ServiceAccessCondition instead of being fixed to true.
    serviceValidity(k, Obj);
    Label(Obj, "|en|SENSOR CHANGES|de|SENSORWECHSEL|fr|NBR. CHG. CELL.|it|CAMBIO SENSORE");
    // Adds DYNAMIC to the classes serviceText uses. Like serviceText, it takes its handling from
    // rules::ServiceWriteLockRule rather than HandlingRead.
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::SERVICE, VariableClass::DYNAMIC});
    rules::ServiceWriteLockRule(k, cm, Obj);
    // A two-byte unsigned count, shown with up to five digits.
    TypeUnsigned(Obj, 2);
    DisplayFormat(Obj, "5u");
    return Obj;
}

Var VarValidity_NumberOfSensorChanges(Kernel k, Model, Var& Obj) {
    // Must match the validity set in VarAttrs_NumberOfSensorChanges; both go through
    // serviceValidity.
    serviceValidity(k, Obj);
    return Obj;
}

// ---------------------------------------------------------------- SensorSerialNumber

Var VarAttrs_SensorSerialNumber(Kernel k, Model cm, Var& Obj) {
    // Same attributes as SensorSerialNumber_SENSOR_SERIAL_NUMBER. A change to sensorSerialNumber
    // affects both.
    sensorSerialNumber(k, cm, Obj);
    return Obj;
}

Var VarValidity_SensorSerialNumber(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- SensorSerialNumber_SENSOR_SERIAL_NUMBER

Var VarAttrs_SensorSerialNumber_SENSOR_SERIAL_NUMBER(Kernel k, Model cm, Var& Obj) {
    // Shares sensorSerialNumber with SensorSerialNumber, so both variables have the same label,
    // classes and type.
    sensorSerialNumber(k, cm, Obj);
    return Obj;
}

Var VarValidity_SensorSerialNumber_SENSOR_SERIAL_NUMBER(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- SensorMeasurementType

Var VarAttrs_SensorMeasurementType(Kernel k, Model cm, Var& Obj) {
    sensorEnumeration(k, cm, Obj, "|en|SENSOR MEAS.TYPE|de|SENSORMESSTYP|fr|TYPE DE MESURE|it|TIPO SENSORE", 4, kSensorMeasurementTypeEntries);
    return Obj;
}

Var VarValidity_SensorMeasurementType(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- DeviceSerialNumber

Var VarAttrs_DeviceSerialNumber(Kernel k, Model cm, Var& Obj) {
    // Text of size 16 that the service may rewrite, always valid; only writing is gated.
    serviceText(k, cm, Obj, "|en|DEVICE SERIAL No|de|SERIENNR TRANSM.|fr|N°SÉRIE TRANSMET|it|N. SERIE TRASM.", 16);
    return Obj;
}

Var VarValidity_DeviceSerialNumber(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- DeviceOrderCode

Var VarAttrs_DeviceOrderCode(Kernel k, Model cm, Var& Obj) {
    // Size 32, twice that of the device serial number, for the longer order code text.
    serviceText(k, cm, Obj, "|en|DEVICE DESIGN.|de|GERÄTEBEZEICHNG|fr|DÉSIGN. APPAREIL|it|DENOM. APPARECC.", 32);
    return Obj;
}

Var VarValidity_DeviceOrderCode(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- SensorTechnology

Var VarAttrs_SensorTechnology(Kernel k, Model cm, Var& Obj) {
    // The largest code, 3, matches the last entry of kSensorTechnologyEntries.
    sensorEnumeration(k, cm, Obj, "|en|SENSOR TECHN.|de|SENSOR TECHN.|fr|TECHNO.CAPTEUR|it|TECNOLOGIA SENS.", 3, kSensorTechnologyEntries);
    return Obj;
}

Var VarValidity_SensorTechnology(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- PelliardPspSignalQuality

Var VarAttrs_PelliardPspSignalQuality(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    // The label is '-' in every language. Its classes add DYNAMIC to DeviceSpecific, unlike the
    // other read-only variables of this file.
    readOnly(k, cm, Obj, "|en|-|de|-|fr|-|it|-", {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    TypeUnsigned(Obj, 1);
    DisplayFormat(Obj, "3u");
    // Limited to 0 to 100 within the one-byte type; '3u' is wide enough for 100.
    MinValue(Obj, lim(0));
    MaxValue(Obj, lim(100));
    return Obj;
}

Var VarValidity_PelliardPspSignalQuality(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

}  // namespace items::pressure
