// The host's table editor: the state and progress of a table transfer, the
// definitions of the X and Y columns, the tank shapes, the identification of
// table, channel and tank, the editor's settings, and the unit variables the
// editor shows next to the table. All of them are host-side (class LOCAL).
#include <algorithm>
#include <string_view>

#include "items/linearisation/linearisation.h"
#include "rules/linearisation_rules.h"
#include "rules/unit_rules.h"

namespace items::linearisation {

using namespace model;

namespace {

// ---------------------------------------------------------------- enumerations

// The transfer states the upload, download and table transfer methods report.
constexpr Entry kTransferStates[] = {
    {0, "IDLE"},
    {1, "UPLOAD_STARTED"},
    {2, "UPLOAD_ENDED"},
    {3, "UPLOAD_CANCELED"},
    {4, "DOWNLOAD_STARTED"},
    {5, "DOWNLOAD_ENDED"},
    {6, "DOWNLOAD_CANCELED"},
    {7, "ENTRY_READ_TABLE"},
    {8, "EXIT_READ_TABLE"},
    {9, "ENTRY_WRITE_TABLE"},
    {10, "EXIT_WRITE_TABLE"},
    {11, "ENTRY_PRE_UPLOAD"},
    {12, "EXIT_PRE_UPLOAD"},
    {13, "ENTRY_POST_UPLOAD"},
    {14, "EXIT_POST_UPLOAD"},
    {15, "ENTRY_PRE_DOWNLOAD"},
    {16, "EXIT_PRE_DOWNLOAD"},
    {17, "ENTRY_POST_DOWNLOAD"},
    {18, "EXIT_POST_DOWNLOAD"},
    {19, "PRE_ACTIVATE"},
    {20, "POST_ACTIVATE"},
    {21, "INVALID"},
};

// The tank shapes the editor offers (codes below 5 are not used).
constexpr Entry kTankShapes[] = {
    {5, "HydrostaticCircularModules"},
    {6, "HydrostaticCylinder"},
    {7, "HydrostaticCylinder90"},
    {8, "HydrostaticRectangularModules"},
    {9, "HydrostaticSphere"},
};

constexpr Entry kTableDisplayTypes[] = {
    {0, "Undefined"},
    {1, "Standard"},
    {2, "DipTable"},
};

// The larger code first, as the editor expects them.
constexpr Entry kDifferentialUnits[] = {
    {45, "mm"},
    {44, "in"},
};

constexpr Entry kTables[] = {
    {0, "LinTable"},
    {1, "|en|level|de|Füllstand|es|nivel|it|livello|nl|niveau|fr|Niveau"},
};

constexpr Entry kTankIDCharsets[] = {
    {0, "CHAR_HART"},
    {1, "CHAR_ISO_8859_1"},
    {2, "CHAR_UNPACKEDASCII"},
};

constexpr std::string_view kTankDescriptionLabel =
    "|en|TANK DESCRIPTION|de|TANKBESCHREIBUNG|fr|DESCRIPTION CUVE|it|DESCR. SERBATOIO";

// ---------------------------------------------------------------- StatusCallback_00 validity

// Level mode and the view of all parameters (both read), then a linearised level
// type (LevelType read for each comparison).
bool statusCallbackValidity(const Kernel& k) {
    if (!And(Cond(rules::LevelModeCondition), Eq("QRVsingleStorage___DTMvisibility", 1))(k)) return false;
    return Or(Eq("LevelType", 1), Eq("LevelType", 2))(k);
}

// ---------------------------------------------------------------- LinTypeX_00 limits

// The pair of variables whose span bounds the X column, by the level type.
struct AxisPair {
    std::string_view max;
    std::string_view min;
};

AxisPair xAxisSources(const Kernel& k) {
    switch (Select(k, "LevelType")) {
        case 1: return {"LinearPressureMax", "LinearPressureMin"};
        case 2: return {"LinearLevelMax", "LinearLevelMin"};
        default: return {"Pressure1SensorHighLimit", "Pressure1SensorLowLimit"};
    }
}

// A source value read as a number, by the rule every comparison uses: text that is
// no finite number fails the request instead of giving limits of NaN or infinity.
double number(const Kernel& k, std::string_view var) { return NumberOf(ReadValue(k, var)); }

// The distance between the pair's two values, each operand read when it is used:
// Max and Min for the test, then both again, Max first, for the difference. The
// values read for the difference come with it.
struct Span {
    double width;
    double max;
    double min;
};

Span axisSpan(const Kernel& k, const AxisPair& pair) {
    if (number(k, pair.max) > number(k, pair.min)) {
        const double max = number(k, pair.max);
        const double min = number(k, pair.min);
        return {max - min, max, min};
    }
    const double max = number(k, pair.max);
    const double min = number(k, pair.min);
    return {-max + min, max, min};
}

// The X column reaches a tenth of the span above the larger end of the pair and
// below the smaller, whichever of Max and Min holds which, so that the maximum
// never lies below the minimum. Each limit reads its own end last (Max for the
// maximum, Min for the minimum) and weighs it against the other end as read for
// the span.
void xAxisLimits(const Kernel& k, Var& Obj) {
    const AxisPair upper = xAxisSources(k);
    const Span upperSpan = axisSpan(k, upper);
    const double larger = std::max(number(k, upper.max), upperSpan.min);
    MaxValue(Obj, Limit::dbl(larger + upperSpan.width * 0.1));

    const AxisPair lower = xAxisSources(k);
    const Span lowerSpan = axisSpan(k, lower);
    const double smaller = std::min(number(k, lower.min), lowerSpan.max);
    MinValue(Obj, Limit::dbl(smaller - lowerSpan.width * 0.1));
}

// ---------------------------------------------------------------- shared bodies

// A host-side enumeration without label: class LOCAL, then the enumeration.
Var localEnumeration(const Kernel& k, const Model& cm, Var& Obj, std::int32_t maxEnum, std::span<const Entry> entries) {
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeEnum(Obj, 1, maxEnum, entries);
    return Obj;
}

// A host-side one-byte integer labelled with `label`.
Var localInteger(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeInteger(Obj, 1);
    return Obj;
}

}  // namespace

// ---------------------------------------------------------------- StatusCallback_00

Var VarAttrs_StatusCallback_00(Kernel k, Model cm, Var& Obj) {
    ValidityIf(k, Obj, Cond(statusCallbackValidity));
    Label(Obj, "Status Callback");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeEnum(Obj, 1, 21, kTransferStates);
    return Obj;
}

Var VarValidity_StatusCallback_00(Kernel k, Model, Var& Obj) {
    ValidityIf(k, Obj, Cond(statusCallbackValidity));
    return Obj;
}

// ---------------------------------------------------------------- ProgressCallback_00

Var VarAttrs_ProgressCallback_00(Kernel k, Model cm, Var& Obj) { return localInteger(k, cm, Obj, "Progress Callback"); }

Var VarValidity_ProgressCallback_00(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- LinTypeX_00, LinTypeY_00

Var VarAttrs_LinTypeX_00(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "X-Value");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeFloat(Obj);
    DisplayFormat(Obj, "5.3f");
    EditFormat(Obj, "5.3f");
    xAxisLimits(k, Obj);
    rules::LinAxisWriteLockRule(k, cm, Obj);
    return Obj;
}

Var VarValidity_LinTypeX_00(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_LinTypeY_00(Kernel k, Model cm, Var& Obj) {
    Label(Obj, "Y-Value");
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeFloat(Obj);
    DisplayFormat(Obj, "5.3f");
    EditFormat(Obj, "5.3f");
    MaxValue(Obj, lim(99999.9));
    MinValue(Obj, lim(-99999.9));
    rules::LinAxisWriteLockRule(k, cm, Obj);
    return Obj;
}

Var VarValidity_LinTypeY_00(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- editor settings

Var VarAttrs_LinTankList_00(Kernel k, Model cm, Var& Obj) { return localEnumeration(k, cm, Obj, 9, kTankShapes); }
Var VarValidity_LinTankList_00(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_TableDisplayType(Kernel k, Model cm, Var& Obj) {
    return localEnumeration(k, cm, Obj, 2, kTableDisplayTypes);
}
Var VarValidity_TableDisplayType(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_DifferentialUnitMap(Kernel k, Model cm, Var& Obj) {
    return localEnumeration(k, cm, Obj, 45, kDifferentialUnits);
}
Var VarValidity_DifferentialUnitMap(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_LinMode(Kernel k, Model cm, Var& Obj) {
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    rules::LinearisationEditModeEnumeration(Obj);
    return Obj;
}
Var VarValidity_LinMode(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_LinTable(Kernel k, Model cm, Var& Obj) { return localEnumeration(k, cm, Obj, 1, kTables); }
Var VarValidity_LinTable(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_LinTankIDCharset(Kernel k, Model cm, Var& Obj) {
    return localEnumeration(k, cm, Obj, 2, kTankIDCharsets);
}
Var VarValidity_LinTankIDCharset(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_LinTankIDLength(Kernel k, Model cm, Var& Obj) {
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    TypeUnsigned(Obj, 1);
    return Obj;
}
Var VarValidity_LinTankIDLength(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_KyrDeviceChannel1(Kernel k, Model cm, Var& Obj) {
    return localInteger(k, cm, Obj,
                        "Linearization Table|de|Linearisierungstabelle|it|Tabella di linearizzazione"
                        "|fr|Table de linéarisation|es|Tabla de linearización");
}
Var VarValidity_KyrDeviceChannel1(Kernel, Model, Var& Obj) { return Obj; }

// ---------------------------------------------------------------- LevelTankDescription_LOCAL

Var VarAttrs_LevelTankDescription_LOCAL(Kernel k, Model cm, Var& Obj) {
    Validity(Obj, true);
    Label(Obj, kTankDescriptionLabel);
    Classes(k, cm, Obj, {VariableClass::LOCAL});
    HandlingReadWrite(k, cm, Obj);
    TypeText(Obj, TypeCode::PACKED_ASCII, 32);
    PostEditActions(Obj, {"m_CopyLocalToDevice_LevelTankDescription"});
    return Obj;
}

Var VarValidity_LevelTankDescription_LOCAL(Kernel, Model, Var& Obj) {
    Validity(Obj, true);
    return Obj;
}

// ---------------------------------------------------------------- unit variables of the editor

// Unit codes and user values the editor shows as plain numbers, each labelled
// with its own name.
Var VarAttrs_LevelUnit(Kernel k, Model cm, Var& Obj) { return localInteger(k, cm, Obj, "LevelUnit"); }
Var VarValidity_LevelUnit(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_TankContentUnit(Kernel k, Model cm, Var& Obj) { return localInteger(k, cm, Obj, "TankContentUnit"); }
Var VarValidity_TankContentUnit(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_MassUnitUserValue(Kernel k, Model cm, Var& Obj) { return localInteger(k, cm, Obj, "MassUnitUserValue"); }
Var VarValidity_MassUnitUserValue(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_VolumeUnitUserValue(Kernel k, Model cm, Var& Obj) {
    return localInteger(k, cm, Obj, "VolumeUnitUserValue");
}
Var VarValidity_VolumeUnitUserValue(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_HeightUnitUserValue(Kernel k, Model cm, Var& Obj) {
    return localInteger(k, cm, Obj, "HeightUnitUserValue");
}
Var VarValidity_HeightUnitUserValue(Kernel, Model, Var& Obj) { return Obj; }

Var VarAttrs_Pressure1UnitUserValue(Kernel k, Model cm, Var& Obj) {
    return localInteger(k, cm, Obj, "Pressure1UnitUserValue");
}
Var VarValidity_Pressure1UnitUserValue(Kernel, Model, Var& Obj) { return Obj; }

}  // namespace items::linearisation
