// The calibration of the current output: the two trim values (writable only while
// the current output is simulated), the two offset trims (service settings) and
// the seven production calibration currents (read only). All eleven are always
// valid and carry the unit "mA".
#include "items/output/output.h"
#include "rules/pressure_rules.h"

namespace items::output {

using namespace model;

namespace {

constexpr std::string_view kLabel_ProductionCalibration = "|en|-|de|KALI. STROM|fr|-|it|-";

// The head every variable here shares, up to the type.
void head(Var& Obj, std::string_view label) {
    Validity(Obj, true);
    Label(Obj, label);
}

// The type and the unit: FLOAT, one format for display and edit, "mA".
void currentType(Var& Obj, std::string_view format) {
    TypeFloat(Obj);
    DisplayFormat(Obj, format);
    EditFormat(Obj, format);
}

Var trimValue(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    head(Obj, label);
    Classes(k, cm, Obj, {VariableClass::ProcessValue});
    rules::CurrentTrimWriteLockRule(k, cm, Obj);
    currentType(Obj, ".3f");
    ConstantUnit(Obj, "mA");
    return Obj;
}

Var offsetTrim(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, const Limit& min,
               const Limit& max) {
    head(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    rules::ServiceWriteLockRule(k, cm, Obj);
    currentType(Obj, ".3f");
    MinValue(Obj, min);
    MaxValue(Obj, max);
    ConstantUnit(Obj, "mA");
    return Obj;
}

Var productionCalibration(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    head(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    HandlingRead(k, cm, Obj);
    currentType(Obj, ".1f");
    ConstantUnit(Obj, "mA");
    return Obj;
}

}  // namespace

// ---------------------------------------------------------------- trim values

Var VarAttrs_LowCalWrittenCurrent(Kernel k, Model cm, Var& Obj) {
    // Two blanks before "4mA" in the English section.
    return trimValue(k, cm, Obj, "|en|CURR. TRIM  4mA|de|STROM TRIMM 4mA|fr|AJUSTEMENT 4mA|it|AGGIU.CORR. 4mA");
}
QRV_OUTPUT_ALWAYS_VALID(LowCalWrittenCurrent)

Var VarAttrs_HighCalWrittenCurrent(Kernel k, Model cm, Var& Obj) {
    return trimValue(k, cm, Obj, "|en|CURR. TRIM  20mA|de|STROM TRIMM 20mA|fr|AJUSTEMENT 20mA|it|AGGIU.CORR. 20mA");
}
QRV_OUTPUT_ALWAYS_VALID(HighCalWrittenCurrent)

// ---------------------------------------------------------------- offset trims

Var VarAttrs_LowCalOffsetCurrent(Kernel k, Model cm, Var& Obj) {
    // ±0.2 mA, as Doubles.
    return offsetTrim(k, cm, Obj, "|en|OFFSET 4mA TRIM|de|OFFSET 4mA TRIM|fr|OFFSET 4mA P.|it|AGGIU.OFFSET 4mA",
                      lim(-0.2), lim(0.2));
}
QRV_OUTPUT_ALWAYS_VALID(LowCalOffsetCurrent)

Var VarAttrs_HighCalOffsetCurrent(Kernel k, Model cm, Var& Obj) {
    // ±1 mA, as Integers.
    return offsetTrim(k, cm, Obj, "|en|OFFSET 20mA TRIM|de|OFFSET 20mA TRIM|fr|OFFSET 20mA P.|it|AGGI.OFFSET 20mA",
                      lim(-1), lim(1));
}
QRV_OUTPUT_ALWAYS_VALID(HighCalOffsetCurrent)

// ---------------------------------------------------------------- production calibration

Var VarAttrs_ProductionCurrentCalibration0(Kernel k, Model cm, Var& Obj) {
    return productionCalibration(k, cm, Obj, "|en|-|de|STROM KAL.|fr|-|it|-");
}
QRV_OUTPUT_ALWAYS_VALID(ProductionCurrentCalibration0)

#define QRV_PRODUCTION_CALIBRATION(n)                                                        \
    Var VarAttrs_ProductionCurrentCalibration##n(Kernel k, Model cm, Var& Obj) {              \
        return productionCalibration(k, cm, Obj, kLabel_ProductionCalibration);               \
    }                                                                                         \
    QRV_OUTPUT_ALWAYS_VALID(ProductionCurrentCalibration##n)

QRV_PRODUCTION_CALIBRATION(1)
QRV_PRODUCTION_CALIBRATION(2)
QRV_PRODUCTION_CALIBRATION(3)
QRV_PRODUCTION_CALIBRATION(4)
QRV_PRODUCTION_CALIBRATION(5)
QRV_PRODUCTION_CALIBRATION(6)

#undef QRV_PRODUCTION_CALIBRATION

}  // namespace items::output
