// The customer-unit pairs: for each quantity whose unit code 0 stands for the
// user's own unit, a factor and a text that the user edits and the device keeps.
// Both variables of a pair share one attribute pattern and are valid only while
// the configuration uses the quantity and its unit code is 0; the validity
// expression is the pair's own.
#include "items/units/units.h"

namespace items::units {

using namespace model;
using rules::LevelModeCondition;
using rules::LevelStandardCondition;
using rules::Outcome;
using rules::UserUnitPattern;
using rules::UserUnitVariable;
using rules::ValidityOutcome;

namespace {

// The volume and the virtual volume pair carry the same labels.
constexpr std::string_view kVolumeFactorLabel = "|en|CUST.UNIT FACT.V|de|FAKT.BEN.EINH. V|fr|FACT.UNITÉ VOL|it|FATT.UNITÀ LIB.V";
constexpr std::string_view kVolumeTextLabel = "|en|CUSTOMER UNIT V|de|BEN. EINHEIT V|fr|UNITÉ UTILISAT.V|it|UNITÀ LIBERA V";

bool eq(const Kernel& k, std::string_view var, int value) { return Eq(var, value)(k); }
bool eitherOf(const Kernel& k, std::string_view var, int a, int b) { return Or(Eq(var, a), Eq(var, b))(k); }

// ---------------------------------------------------------------- validity expressions
// Each test reads its variable afresh and only when every test before it on its
// path has held; "&&" keeps that order.

Outcome flowPair(const Kernel& k) { return rules::FlowModeCondition(k) && eq(k, "FlowUnit", 0); }
Outcome totalizer1Pair(const Kernel& k) { return rules::FlowModeCondition(k) && eq(k, "Totalizer1Unit", 0); }
Outcome totalizer2Pair(const Kernel& k) { return rules::FlowModeCondition(k) && eq(k, "Totalizer2Unit", 0); }
Outcome levelPair(const Kernel& k) { return LevelStandardCondition(k) && eq(k, "LevelUnit", 0); }
Outcome tankContentPair(const Kernel& k) { return LevelStandardCondition(k) && eq(k, "TankContentUnit", 0); }
Outcome pressure1Pair(const Kernel& k) { return eq(k, "Pressure1Unit", 0); }

// The volume measurand cases, each followed by the unit test; a level type outside
// 0 to 2 leaves the validity as it is, without a test of the unit.
Outcome volumeScale(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    switch (Select(k, "LevelType")) {
        case 0: return eq(k, "MeasurandLinear", 1) && eq(k, "VolumeUnit", 0);
        case 1: return eq(k, "MeasurandLinearized", 0) && eq(k, "VolumeUnit", 0);
        case 2: return eitherOf(k, "MeasurandCombined", 0, 3) && eq(k, "VolumeUnit", 0);
        default: return std::nullopt;
    }
}

// As the factor, but the linear case tests the unit first.
Outcome volumeText(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    switch (Select(k, "LevelType")) {
        case 0: return eq(k, "VolumeUnit", 0) && eq(k, "MeasurandLinear", 1);
        case 1: return eq(k, "MeasurandLinearized", 0) && eq(k, "VolumeUnit", 0);
        case 2: return eitherOf(k, "MeasurandCombined", 0, 3) && eq(k, "VolumeUnit", 0);
        default: return std::nullopt;
    }
}

// The mass measurand cases, each followed by the unit test.
Outcome massText(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    switch (Select(k, "LevelType")) {
        case 0: return eq(k, "MeasurandLinear", 2) && eq(k, "MassUnit", 0);
        case 1: return eq(k, "MeasurandLinearized", 1) && eq(k, "MassUnit", 0);
        case 2: return eitherOf(k, "MeasurandCombined", 1, 4) && eq(k, "MassUnit", 0);
        default: return std::nullopt;
    }
}

// The mass factor is valid in every level configuration, not only the standard
// one, and its linear case tests the unit first.
Outcome massScale(const Kernel& k) {
    if (!LevelModeCondition(k)) return false;
    switch (Select(k, "LevelType")) {
        case 0: return eq(k, "MassUnit", 0) && eq(k, "MeasurandLinear", 2);
        case 1: return eq(k, "MeasurandLinearized", 1) && eq(k, "MassUnit", 0);
        case 2: return eitherOf(k, "MeasurandCombined", 1, 4) && eq(k, "MassUnit", 0);
        default: return std::nullopt;
    }
}

Outcome virtualVolumePair(const Kernel& k) {
    return LevelStandardCondition(k) && eq(k, "LevelType", 0) && eitherOf(k, "MeasurandLinear", 1, 2) &&
           eq(k, "LevelAdjustMode", 1) && eq(k, "VirtualVolumeUnit", 0);
}

// The height pair: a height measurand uses the height unit directly; a percent of
// height only in the dry adjustment. A combined measurand outside its list leaves
// the validity as it is.
Outcome heightPair(const Kernel& k) {
    if (!LevelStandardCondition(k)) return false;
    switch (Select(k, "LevelType")) {
        case 0:
            switch (Select(k, "MeasurandLinear")) {
                case 0: return eq(k, "HeightUnit", 0);
                case 3: return eq(k, "LevelAdjustMode", 1) && eq(k, "HeightUnit", 0);
                default: return false;
            }
        case 2:
            switch (Select(k, "MeasurandCombined")) {
                case 0:
                case 1:
                case 2: return eq(k, "HeightUnit", 0);
                case 3:
                case 4:
                case 5: return eq(k, "LevelAdjustMode", 1) && eq(k, "HeightUnit", 0);
                default: return std::nullopt;
            }
        default: return false;
    }
}

}  // namespace

// One customer-unit variable: its validity expression, its label and, for a factor,
// its display and edit format.
#define QRV_CUSTOMER_UNIT(item, expression, kind, ...)                   \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj) {                  \
        ValidityOutcome(k, Obj, expression);                             \
        UserUnitPattern(k, cm, Obj, UserUnitVariable::kind, __VA_ARGS__); \
        return Obj;                                                      \
    }                                                                    \
    Var VarValidity_##item(Kernel k, Model, Var& Obj) {                  \
        ValidityOutcome(k, Obj, expression);                             \
        return Obj;                                                      \
    }

QRV_CUSTOMER_UNIT(FlowUnitScale, flowPair, Factor, "|en|CUST.UNIT FACT.F|de|FAKT.BEN.EINH.F|fr|FACT.UNITÉ UT.F|it|FATT.UNITÀ LIB.F")
QRV_CUSTOMER_UNIT(FlowUnitText, flowPair, Text, "|en|CUSTOMER UNIT F|de|BEN. EINHEIT F|fr|UNITÉ UTILISAT.F|it|UNITÀ LIBERA F")

QRV_CUSTOMER_UNIT(Totalizer1UnitScale, totalizer1Pair, Factor,
                  "|en|FACT.U.U.TOTAL.1|de|FAKT.BEN.EINH.S1|fr|FACT.TOTALISAT1|it|FATT. TOTALIZZ.1")
QRV_CUSTOMER_UNIT(Totalizer1UnitText, totalizer1Pair, Text,
                  "|en|TOT. 1 USER UNIT|de|BEN.EINH.SUM. 1|fr|TOT1 UNIT.U.TEXT|it|TOT1 TESTO UNITA")

QRV_CUSTOMER_UNIT(Totalizer2UnitScale, totalizer2Pair, Factor,
                  "|en|FACT.U.U.TOTAL.2|de|FAKT.BEN.EINH.S2|fr|FACT.TOTALISAT2|it|FATT.TOTALIZZ. 2")
QRV_CUSTOMER_UNIT(Totalizer2UnitText, totalizer2Pair, Text,
                  "|en|TOT. 2 UNIT TEXT|de|BEN.EINH.SUM. 2|fr|TOT2 UNIT.U.TEXT|it|TOT2 TESTO UNITA")

QRV_CUSTOMER_UNIT(LevelUnitScale, levelPair, Factor,
                  "|en|CUST.UNIT FACT.L|de|FAKT.EINH.V.LIN.|fr|FACT.UNITÉ NIV.|it|FATT.UNITÀ LIB.L")
QRV_CUSTOMER_UNIT(LevelUnitText, levelPair, Text,
                  "|en|LEVEL UNIT TXT|de|BEN.EINH.V. LIN.|fr|UNITÉ NIVEAU SPÉ|it|TESTO UNITA LIV.")

// The tank-content factor shows four decimals, every other factor six.
QRV_CUSTOMER_UNIT(TankContentUnitScale, tankContentPair, Factor,
                  "|en|FACTOR TANK CONT|de|FAKT.EINH.T.INH.|fr|FACT. CONTENU|it|FATT. CONT. SERB", ".4f")
QRV_CUSTOMER_UNIT(TankContentUnitText, tankContentPair, Text,
                  "|en|CUST. UNIT CONT.|de|BEN.EINH.T.INH.|fr|TEXT.UNIT.UTILIS|it|CONTENUTO SERBAT")

QRV_CUSTOMER_UNIT(VolumeUnitScale, volumeScale, Factor,
                  kVolumeFactorLabel)
QRV_CUSTOMER_UNIT(VolumeUnitText, volumeText, Text,
                  kVolumeTextLabel)

QRV_CUSTOMER_UNIT(MassUnitScale, massScale, Factor,
                  "|en|CUST.UNIT FACT.M|de|FAKT.BEN.EINH. M|fr|FACT.UNITÉ MAS|it|FATT.UNITÀ LIB.M")
QRV_CUSTOMER_UNIT(MassUnitText, massText, Text,
                  "|en|CUSTOMER UNIT M|de|BEN. EINHEIT M|fr|UNITÉ UTILISAT.M|it|UNITÀ LIBERA M")

QRV_CUSTOMER_UNIT(Pressure1UnitScale, pressure1Pair, Factor,
                  "|en|CUST.UNIT FACT.P|de|FAKT.BEN.EINH. P|fr|FACT. UNITÉ UT.P|it|FATT.UNITÀ LIB.P")
QRV_CUSTOMER_UNIT(Pressure1UnitText, pressure1Pair, Text,
                  "|en|CUSTOMER UNIT P|de|BEN. EINHEIT P|fr|UNITÉ UTILISAT.P|it|UNITÀ LIBERA P")

QRV_CUSTOMER_UNIT(VirtualVolumeUnitScale, virtualVolumePair, Factor,
                  kVolumeFactorLabel)
QRV_CUSTOMER_UNIT(VirtualVolumeUnitText, virtualVolumePair, Text,
                  kVolumeTextLabel)

QRV_CUSTOMER_UNIT(HeightUnitScale, heightPair, Factor,
                  "|en|CUST.UNIT FACT.H|de|FAKT.BEN.EINH. H|fr|FACT.UNITÉ UT.H|it|FATT.UNITA LIB.H")
QRV_CUSTOMER_UNIT(HeightUnitText, heightPair, Text,
                  "|en|CUSTOMER UNIT H|de|BEN. EINHEIT H|fr|UNITÉ UTILISAT.H|it|UNITÀ LIBERA H")

#undef QRV_CUSTOMER_UNIT

}  // namespace items::units
