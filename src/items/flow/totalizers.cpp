// The two totalizers: their behaviour on negative flow, the reset of totalizer 1,
// one unit selector per totalizer and flow type, and the readings. Totalizer 1
// and totalizer 2 are twins that differ in label and in the unit they read.
#include "items/flow/flow.h"
#include "rules/flow_rules.h"
#include "rules/unit_tables.h"

namespace items::flow {

using namespace model;

namespace {

// ---------------------------------------------------------------- labels
constexpr std::string_view kLabel_Totalizer1 = "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISEUR 1|it|TOTALIZZATORE 1";
// Shared by the float, digital and Value readings of totalizer 2; its string value, overflow and
// main readings carry their own labels.
constexpr std::string_view kLabel_Totalizer2 = "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISEUR 2|it|TOTALIZZATORE 2";
// One unit label per totalizer, shared by all four of its unit selectors. Each selector tests a
// different FlowType value, so at most one of the four is valid at a time and only one "TOTALIZER
// 1 UNIT" shows.
constexpr std::string_view kLabel_Totalizer1Unit =
    "|en|TOTALIZER 1 UNIT|de|EINH.SUMMENZ. 1|fr|UNITÉ TOTALIS.1|it|UNITÀ TOTALIZZ 1";
constexpr std::string_view kLabel_Totalizer2Unit =
    "|en|TOTALIZER 2 UNIT|de|EINH.SUMMENZ. 2|fr|UNITÉ TOTALIS.2|it|UNITÀ TOTALIZZ 2";

// The reset choice of totalizer 1.
constexpr Entry kResetEntries[] = {
    {0, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
    {1, "|en|Reset|de|Rücksetzen|fr|Remise à zéro|it|Reset"},
};

// ---------------------------------------------------------------- shapes

// A totalizer setting: an enumeration under the write lock.
Var totalizerSetting(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::int32_t maxEnum,
                     std::span<const Entry> entries) {
    // The setting counts in flow mode alone. Its VarValidity_ procedure, built by
    // QRV_FLOW_MODE_VALIDITY, tests the same condition.
    FlowModeValidity(k, Obj);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // Callers pass maxEnum: 2 for the two negative-flow mode settings that share
    // NegativeFlowModeTable, and 1 for the reset, whose entries are 0 and 1.
    TypeEnum(Obj, 1, maxEnum, entries);
    return Obj;
}

// A totalizer unit selector: valid for its own flow type, the whole unit table offered.
Var totalizerUnit(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, int flowType,
                  const rules::UnitTable& table) {
    // Valid only in flow mode with FlowType equal to flowType. For example, with FlowType 2 only
    // the two NormVolumeUnit selectors apply, while the mass, volume and standard selectors are
    // invalid.
    FlowTypeValidity(k, Obj, flowType);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific});
    rules::WriteLockRule(k, cm, Obj);
    // Each caller pairs a flow type with its table: MassUnitTable for 0, TotalizerVolumeUnitTable
    // for 1, TotalizerNormUnitTable for 2 and TotalizerStandardUnitTable for 3.
    rules::UnitTableEnumeration(Obj, table);
    return Obj;
}

// The head shared by every reading: flow mode, read only, a dynamic device value.
void readingHead(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    // Sets only the validity, label, classes and read handling. Each reading shape calls this
    // first and then adds its own type and formats.
    FlowModeValidity(k, Obj);
    Label(Obj, label);
    Classes(k, cm, Obj, {VariableClass::DeviceSpecific, VariableClass::DYNAMIC});
    // Readings get read handling and no WriteLockRule, unlike the settings and the unit selectors
    // above.
    HandlingRead(k, cm, Obj);
}

// The floating-point reading, in the format that fits the flow type and the
// totalizer's unit; the edit format evaluates the rule a second time.
Var floatReading(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::string_view unitVariable) {
    readingHead(k, cm, Obj, label);
    TypeFloat(Obj);
    // The unit variable is passed by name, "Totalizer1Unit" or "Totalizer2Unit". Display and edit
    // format come from two separate calls with the same arguments, so they agree as long as the
    // rule sees the same state both times.
    DisplayFormat(Obj, rules::TotalizerDisplayFormat(k, unitVariable));
    EditFormat(Obj, rules::TotalizerDisplayFormat(k, unitVariable));
    return Obj;
}

// The digital-value twin of the floating-point reading: always seven decimals.
Var digitalReading(const Kernel& k, const Model& cm, Var& Obj, std::string_view label) {
    readingHead(k, cm, Obj, label);
    TypeFloat(Obj);
    // No unit variable is read here, so a change of the totalizer unit or the flow type leaves
    // this format unchanged.
    DisplayFormat(Obj, ".7f");
    EditFormat(Obj, ".7f");
    return Obj;
}

// A reading as text.
Var textReading(const Kernel& k, const Model& cm, Var& Obj, std::string_view label, std::int32_t typeCode,
                std::int16_t size) {
    readingHead(k, cm, Obj, label);
    // typeCode and size pass through unchanged: ASCII with 8 for the Value readings, PACKED_ASCII
    // with 8 for the StringValue and StringOverflow readings, and ASCII with 6 for the StringMain
    // readings.
    TypeText(Obj, typeCode, size);
    return Obj;
}

}  // namespace

// Every procedure of this file whose validity is the flow mode alone.
#define QRV_FLOW_MODE_VALIDITY(item)                      \
    Var VarValidity_##item(Kernel k, Model, Var& Obj) {   \
        FlowModeValidity(k, Obj);                         \
        return Obj;                                       \
    }
// A unit selector's validity: flow mode and its own flow type.
#define QRV_FLOW_TYPE_VALIDITY(item, flowType)            \
    Var VarValidity_##item(Kernel k, Model, Var& Obj) {   \
        FlowTypeValidity(k, Obj, flowType);               \
        return Obj;                                       \
    }

// ---------------------------------------------------------------- modes and reset

Var VarAttrs_Totalizer1Mode(Kernel k, Model cm, Var& Obj) {
    // Both mode settings use NegativeFlowModeTable with maximum 2 and differ only in their label.
    return totalizerSetting(k, cm, Obj, "|en|NEG. FLOW TOT. 1|de|MODUS SUMMENZ. 1|fr|MODE TOTALIS.1|it|MOD.TOTALIZZ 1",
                            2, rules::NegativeFlowModeTable);
}
// Expands to VarValidity_Totalizer1Mode, which tests flow mode alone, the same test that
// totalizerSetting applies to the attributes.
QRV_FLOW_MODE_VALIDITY(Totalizer1Mode)

Var VarAttrs_Totalizer2Mode(Kernel k, Model cm, Var& Obj) {
    return totalizerSetting(k, cm, Obj, "|en|NEG. FLOW TOT. 2|de|MODUS SUMMENZ. 2|fr|MODE TOTALIS.2|it|MOD.TOTALIZZ 2",
                            2, rules::NegativeFlowModeTable);
}
QRV_FLOW_MODE_VALIDITY(Totalizer2Mode)

Var VarAttrs_Totalizer1Reset(Kernel k, Model cm, Var& Obj) {
    // Only totalizer 1 has a reset setting. It uses the two-entry Abort/Reset table of this file,
    // so the maximum is 1.
    return totalizerSetting(k, cm, Obj,
                            "|en|RESET TOTALISER1|de|RESET SUMMENZ. 1|fr|RESET TOTALIS.1|it|RESET TOTALIZZ 1", 1,
                            kResetEntries);
}
QRV_FLOW_MODE_VALIDITY(Totalizer1Reset)

// ---------------------------------------------------------------- unit selectors

Var VarAttrs_Totalizer1MassUnit(Kernel k, Model cm, Var& Obj) {
    return totalizerUnit(k, cm, Obj, kLabel_Totalizer1Unit, 0, rules::MassUnitTable);
}
// The flow type given to the validity macro has to equal the one in the attributes call just
// above, 0 here. Both are written out by hand, so changing only one would let the validity
// procedure and the attributes disagree.
QRV_FLOW_TYPE_VALIDITY(Totalizer1MassUnit, 0)

Var VarAttrs_Totalizer2MassUnit(Kernel k, Model cm, Var& Obj) {
    return totalizerUnit(k, cm, Obj, kLabel_Totalizer2Unit, 0, rules::MassUnitTable);
}
QRV_FLOW_TYPE_VALIDITY(Totalizer2MassUnit, 0)

Var VarAttrs_Totalizer1VolumeUnit(Kernel k, Model cm, Var& Obj) {
    return totalizerUnit(k, cm, Obj, kLabel_Totalizer1Unit, 1, rules::TotalizerVolumeUnitTable);
}
// Flow type 1: the volume selectors of both totalizers share TotalizerVolumeUnitTable.
QRV_FLOW_TYPE_VALIDITY(Totalizer1VolumeUnit, 1)

Var VarAttrs_Totalizer2VolumeUnit(Kernel k, Model cm, Var& Obj) {
    return totalizerUnit(k, cm, Obj, kLabel_Totalizer2Unit, 1, rules::TotalizerVolumeUnitTable);
}
QRV_FLOW_TYPE_VALIDITY(Totalizer2VolumeUnit, 1)

Var VarAttrs_Totalizer1NormVolumeUnit(Kernel k, Model cm, Var& Obj) {
    return totalizerUnit(k, cm, Obj, kLabel_Totalizer1Unit, 2, rules::TotalizerNormUnitTable);
}
QRV_FLOW_TYPE_VALIDITY(Totalizer1NormVolumeUnit, 2)

Var VarAttrs_Totalizer2NormVolumeUnit(Kernel k, Model cm, Var& Obj) {
    return totalizerUnit(k, cm, Obj, kLabel_Totalizer2Unit, 2, rules::TotalizerNormUnitTable);
}
QRV_FLOW_TYPE_VALIDITY(Totalizer2NormVolumeUnit, 2)

Var VarAttrs_Totalizer1StandardVolumeUnit(Kernel k, Model cm, Var& Obj) {
    return totalizerUnit(k, cm, Obj, kLabel_Totalizer1Unit, 3, rules::TotalizerStandardUnitTable);
}
QRV_FLOW_TYPE_VALIDITY(Totalizer1StandardVolumeUnit, 3)

Var VarAttrs_Totalizer2StandardVolumeUnit(Kernel k, Model cm, Var& Obj) {
    return totalizerUnit(k, cm, Obj, kLabel_Totalizer2Unit, 3, rules::TotalizerStandardUnitTable);
}
QRV_FLOW_TYPE_VALIDITY(Totalizer2StandardVolumeUnit, 3)

// ---------------------------------------------------------------- readings

Var VarAttrs_Totalizer1Float(Kernel k, Model cm, Var& Obj) {
    // The twins differ only in label and in the unit variable named here.
    return floatReading(k, cm, Obj, kLabel_Totalizer1, "Totalizer1Unit");
}
QRV_FLOW_MODE_VALIDITY(Totalizer1Float)

Var VarAttrs_Totalizer2Float(Kernel k, Model cm, Var& Obj) {
    return floatReading(k, cm, Obj, kLabel_Totalizer2, "Totalizer2Unit");
}
QRV_FLOW_MODE_VALIDITY(Totalizer2Float)

Var VarAttrs_Totalizer1Float_DIGITAL_VALUE(Kernel k, Model cm, Var& Obj) {
    // Same label as the float reading; only the fixed format tells the two apart.
    return digitalReading(k, cm, Obj, kLabel_Totalizer1);
}
QRV_FLOW_MODE_VALIDITY(Totalizer1Float_DIGITAL_VALUE)

Var VarAttrs_Totalizer2Float_DIGITAL_VALUE(Kernel k, Model cm, Var& Obj) {
    return digitalReading(k, cm, Obj, kLabel_Totalizer2);
}
QRV_FLOW_MODE_VALIDITY(Totalizer2Float_DIGITAL_VALUE)

Var VarAttrs_Totalizer1Value(Kernel k, Model cm, Var& Obj) {
    // The Value reading holds 8 ASCII characters under the shared totalizer label.
    return textReading(k, cm, Obj, kLabel_Totalizer1, TypeCode::ASCII, 8);
}
QRV_FLOW_MODE_VALIDITY(Totalizer1Value)

Var VarAttrs_Totalizer2Value(Kernel k, Model cm, Var& Obj) {
    return textReading(k, cm, Obj, kLabel_Totalizer2, TypeCode::ASCII, 8);
}
QRV_FLOW_MODE_VALIDITY(Totalizer2Value)

Var VarAttrs_Totalizer1StringValue(Kernel k, Model cm, Var& Obj) {
    return textReading(k, cm, Obj, "|en|TOTALISER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZ. 1",
                       TypeCode::PACKED_ASCII, 8);
}
QRV_FLOW_MODE_VALIDITY(Totalizer1StringValue)

Var VarAttrs_Totalizer2StringValue(Kernel k, Model cm, Var& Obj) {
    return textReading(k, cm, Obj, "|en|TOTALISER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZ. 2",
                       TypeCode::PACKED_ASCII, 8);
}
QRV_FLOW_MODE_VALIDITY(Totalizer2StringValue)

Var VarAttrs_Totalizer1StringOverflow(Kernel k, Model cm, Var& Obj) {
    return textReading(k, cm, Obj, "|en|TOTAL.1 OVERFLOW|de|SUMMENZ.1 ÜBERL.|fr|TOT.1 DÉPASSEMT|it|OVERFLOW TOT. 1",
                       TypeCode::PACKED_ASCII, 8);
}
QRV_FLOW_MODE_VALIDITY(Totalizer1StringOverflow)

Var VarAttrs_Totalizer2StringOverflow(Kernel k, Model cm, Var& Obj) {
    return textReading(k, cm, Obj, "|en|TOTAL.2 OVERFLOW|de|SUMMENZ.2 ÜBERL.|fr|TOT. 2 DÉPASSEMT|it|OVERFLOW TOT. 2",
                       TypeCode::PACKED_ASCII, 8);
}
QRV_FLOW_MODE_VALIDITY(Totalizer2StringOverflow)

Var VarAttrs_Totalizer1StringMain(Kernel k, Model cm, Var& Obj) {
    // StringMain is the only text reading with size 6.
    return textReading(k, cm, Obj, "|en|TOTALIZER1|de|SUMMENZ.1|fr|TOTALISATEUR 1|it|TOTALIZER1", TypeCode::ASCII, 6);
}
QRV_FLOW_MODE_VALIDITY(Totalizer1StringMain)

Var VarAttrs_Totalizer2StringMain(Kernel k, Model cm, Var& Obj) {
    return textReading(k, cm, Obj, "|en|TOTALIZER 2|de|SUMMENZ.2|fr|TOTALISATEUR 2|it|TOTALIZER 2", TypeCode::ASCII,
                       6);
}
QRV_FLOW_MODE_VALIDITY(Totalizer2StringMain)

#undef QRV_FLOW_MODE_VALIDITY
#undef QRV_FLOW_TYPE_VALIDITY

}  // namespace items::flow
