/*
 * Decides, from the configuration read through Kernel, which unit, label, unit list, validity and
 * display format the measured-value and unit-selector variables get. The unit, label and validity
 * rules first write a neutral value (validity true, unit or label "") and overwrite it only on the
 * path the configuration selects, so an unmatched case keeps that first value. Chained tests each
 * read their variable again, while a switch on Select reads once, so the order of the tests
 * decides which variables are read. Units and entries come from the unit tables, through
 * UnitTableConstantUnit for a single unit and AddUnitTableEntries for a selector's list.
 */
#include "rules/unit_rules.h"

#include "rules/write_lock.h"

namespace rules {

namespace {

using model::Cond;
using model::Eq;
using model::Or;
using model::Select;

// One comparison for equality, read now.
bool eq(const Kernel& k, std::string_view var, int value) { return Eq(var, value)(k); }
// Two comparisons of one variable, both read (left first), either holding.
bool eitherOf(const Kernel& k, std::string_view var, int a, int b) { return Or(Eq(var, a), Eq(var, b))(k); }

// The one entry a selector offers when the configuration gives it no unit.
constexpr model::Entry kEmptyEntry[] = {{0, ""}};
// Adds the single code-0 entry with an empty text, so a selector whose configuration names no unit
// table still gets one entry after its enumeration head.
void addEmptyEntry(Var& Obj) { model::AddEntries(Obj, kEmptyEntry); }

// The measurand cases shared by the volume and the mass condition: LevelType read
// once, then the measurand of that level type compared with its values.
struct MeasurandValues {
    int linear;                 // MeasurandLinear, level type 0
    int linearized;             // MeasurandLinearized, level type 1
    int combinedA, combinedB;   // MeasurandCombined, level type 2 (both read)
};
// These numbers match the volume test in MainValueUnitRule (MeasurandLinear 1, MeasurandLinearized
// 0, MeasurandCombined 0 or 3), so the condition and the chosen unit agree on when a level yields
// a volume.
constexpr MeasurandValues kVolumeMeasurand{1, 0, 0, 3};
// Likewise match the mass test in MainValueUnitRule: MeasurandLinear 2, MeasurandLinearized 1,
// MeasurandCombined 1 or 4.
constexpr MeasurandValues kMassMeasurand{2, 1, 1, 4};

// LevelType is selected once and decides which single measurand is read; LevelType 2 with
// MeasurandCombined 3 gives true for volume (3 is combinedB) and false for mass, which compares
// with 1 and 4. A level type outside 0 to 2 reads nothing more and yields no outcome, which each
// caller turns into its own default.
Outcome measurandOutcome(const Kernel& k, const MeasurandValues& v) {
    switch (Select(k, "LevelType")) {
        case 0: return eq(k, "MeasurandLinear", v.linear);
        case 1: return eq(k, "MeasurandLinearized", v.linearized);
        case 2: return eitherOf(k, "MeasurandCombined", v.combinedA, v.combinedB);
        default: return std::nullopt;
    }
}

}  // namespace

// ---------------------------------------------------------------- validity outcomes

void ValidityOutcome(const Kernel& k, Var& Obj, Expression expression) {
    // Written before the expression runs so that an expression with no outcome, such as a
    // measurand outcome for LevelType 7, leaves the variable valid.
    model::Validity(Obj, true);
    // Where the expression yields a value it replaces the true, e.g. false for LevelType 0 with
    // MeasurandLinear 2 under VolumeMeasurandOutcome.
    if (const Outcome outcome = expression(k)) model::Validity(Obj, *outcome);
}

// ---------------------------------------------------------------- conditions

bool FlowModeCondition(const Kernel& k) { return eq(k, "OperatingMode", 2); }

bool LevelModeCondition(const Kernel& k) { return eq(k, "OperatingMode", 1); }

bool LevelStandardCondition(const Kernel& k) {
    // The early return keeps ConfigurationType unread outside level mode; only mode 1 with
    // configuration 0 gives true.
    if (!eq(k, "OperatingMode", 1)) return false;
    return eq(k, "ConfigurationType", 0);
}

Outcome VolumeMeasurandOutcome(const Kernel& k) { return measurandOutcome(k, kVolumeMeasurand); }
// A level type outside 0 to 2 yields no outcome, which value_or turns into true, so the condition
// holds without reading a measurand.
bool VolumeMeasurandCondition(const Kernel& k) { return VolumeMeasurandOutcome(k).value_or(true); }

Outcome MassMeasurandOutcome(const Kernel& k) { return measurandOutcome(k, kMassMeasurand); }
bool MassMeasurandCondition(const Kernel& k) { return MassMeasurandOutcome(k).value_or(true); }

// ---------------------------------------------------------------- measured values

void MainlineDisplayFormat(const Kernel& k, Var& Obj) {
    // Index i holds the format with i decimals.
    static constexpr std::string_view kFormats[] = {".0f", ".1f", ".2f", ".3f", ".4f", ".5f"};
    // Read once, so the range test and the index use the same value; 2 gives ".2f", while -1 or 6
    // fail the test and fall back to ".3f", which also keeps the index inside the six formats.
    const std::int64_t decimals = Select(k, "DisplayMainlineFormat");
    if (decimals >= 0 && decimals <= 5)
        model::DisplayFormat(Obj, kFormats[decimals]);
    else
        model::DisplayFormat(Obj, ".3f");
}

void MainValueUnitRule(const Kernel& k, Var& Obj) {
    // Every branch that finds no matching case, such as a FlowType outside 0 to 3, returns with
    // this "" in place.
    model::ConstantUnit(Obj, "");
    // The percent display wins over the operating mode: with DisplayMainlineContent 1,
    // OperatingMode is not read at all.
    if (eq(k, "DisplayMainlineContent", 1)) {
        UnitTableConstantUnit(k, Obj, "PercentUnit", PercentUnitTable);
        return;
    }
    // OperatingMode is compared separately with 2, 0 and 1, so it may be read up to three times; a
    // mode matching none reaches the final clear.
    if (eq(k, "OperatingMode", 2)) {
        switch (Select(k, "FlowType")) {
            // Each flow table has the customer unit at code 0, so FlowUnitText supplies the unit
            // whenever the chosen flow-unit selector is 0.
            case 0: UnitTableConstantUnit(k, Obj, "MassFlowUnit", MassFlowUnitTable, "FlowUnitText"); break;
            case 1: UnitTableConstantUnit(k, Obj, "VolumeFlowUnit", VolumeFlowUnitTable, "FlowUnitText"); break;
            case 2: UnitTableConstantUnit(k, Obj, "NormFlowUnit", NormFlowUnitTable, "FlowUnitText"); break;
            case 3: UnitTableConstantUnit(k, Obj, "StandardFlowUnit", StandardFlowUnitTable, "FlowUnitText"); break;
            default: break;
        }
        return;
    }
    if (eq(k, "OperatingMode", 0)) {
        // Pressure code 0 is the customer unit, taken from Pressure1UnitText.
        UnitTableConstantUnit(k, Obj, "Pressure1Unit", PressureUnitTable, "Pressure1UnitText");
        return;
    }
    if (eq(k, "OperatingMode", 1)) {
        if (eq(k, "ConfigurationType", 0)) {
            // Each test is an or of and-pairs whose comparisons are all read.
            const Cond percent = Or(model::And(Eq("LevelType", 0), Eq("MeasurandLinear", 3)),
                                    model::And(Eq("LevelType", 1), Eq("MeasurandLinearized", 2)),
                                    model::And(Eq("LevelType", 2), Eq("MeasurandCombined", 2)),
                                    model::And(Eq("LevelType", 2), Eq("MeasurandCombined", 5)));
            // Height is offered only for LevelType 0 with MeasurandLinear 0; no linearized or
            // combined measurand maps to it here.
            const Cond height = model::And(Eq("LevelType", 0), Eq("MeasurandLinear", 0));
            const Cond mass = Or(model::And(Eq("LevelType", 0), Eq("MeasurandLinear", 2)),
                                 model::And(Eq("LevelType", 1), Eq("MeasurandLinearized", 1)),
                                 model::And(Eq("LevelType", 2), Eq("MeasurandCombined", 1)),
                                 model::And(Eq("LevelType", 2), Eq("MeasurandCombined", 4)));
            const Cond volume = Or(model::And(Eq("LevelType", 0), Eq("MeasurandLinear", 1)),
                                   model::And(Eq("LevelType", 1), Eq("MeasurandLinearized", 0)),
                                   model::And(Eq("LevelType", 2), Eq("MeasurandCombined", 0)),
                                   model::And(Eq("LevelType", 2), Eq("MeasurandCombined", 3)));
            // The four tests are disjoint for any one LevelType, so their order decides only how
            // much is read: for LevelType 1 with MeasurandLinearized 0, the percent, height and
            // mass tests each read all their comparisons and fail before volume holds.
            if (percent(k))
                UnitTableConstantUnit(k, Obj, "PercentUnit", PercentUnitTable);
            else if (height(k))
                UnitTableConstantUnit(k, Obj, "HeightUnit", HeightUnitTable, "HeightUnitText");
            else if (mass(k))
                UnitTableConstantUnit(k, Obj, "MassUnit", MassUnitTable, "MassUnitText");
            else if (volume(k))
                UnitTableConstantUnit(k, Obj, "VolumeUnit", VolumeUnitTable, "VolumeUnitText");
            else
                model::ConstantUnit(Obj, "");
        } else if (eitherOf(k, "ConfigurationType", 1, 2)) {
            // The easy output table has no customer unit at code 0, so the call needs no customer
            // text; code 20 yields %.
            UnitTableConstantUnit(k, Obj, "OutUnitEasy", EasyOutputUnitTable);
        } else {
            model::ConstantUnit(Obj, "");
        }
        return;
    }
    model::ConstantUnit(Obj, "");
}

// Follows the decision path of MainValueUnitRule but switches on each measurand, so each is read
// once; a switch case matching nothing adds no entry, while an unhandled mode or configuration
// adds the single empty entry.
void MainValueUnitListRule(const Kernel& k, Var& Obj) {
    if (eq(k, "DisplayMainlineContent", 1)) {
        AddUnitTableEntries(Obj, PercentUnitTable);
        return;
    }
    if (eq(k, "OperatingMode", 2)) {
        switch (Select(k, "FlowType")) {
            case 0: AddUnitTableEntries(Obj, MassFlowUnitTable); break;
            case 1: AddUnitTableEntries(Obj, VolumeFlowUnitTable); break;
            case 2: AddUnitTableEntries(Obj, NormFlowUnitTable); break;
            case 3: AddUnitTableEntries(Obj, StandardFlowUnitTable); break;
            default: break;
        }
        return;
    }
    if (eq(k, "OperatingMode", 0)) {
        AddUnitTableEntries(Obj, PressureUnitTable);
        return;
    }
    if (eq(k, "OperatingMode", 1)) {
        // All three comparisons are read; a configuration type outside 0 to 2 gets only the empty
        // entry.
        const Cond known = Or(Eq("ConfigurationType", 0), Eq("ConfigurationType", 1), Eq("ConfigurationType", 2));
        if (!known(k)) {
            addEmptyEntry(Obj);
            return;
        }
        // ConfigurationType is read again here, after the filter above.
        if (eq(k, "ConfigurationType", 0)) {
            switch (Select(k, "LevelType")) {
                case 0:
                    // MeasurandLinear 0 is the only case in this list that offers height units.
                    switch (Select(k, "MeasurandLinear")) {
                        case 3: AddUnitTableEntries(Obj, PercentUnitTable); break;
                        case 0: AddUnitTableEntries(Obj, HeightUnitTable); break;
                        case 2: AddUnitTableEntries(Obj, MassUnitTable); break;
                        case 1: AddUnitTableEntries(Obj, VolumeUnitTable); break;
                        default: break;
                    }
                    break;
                case 1:
                    switch (Select(k, "MeasurandLinearized")) {
                        case 2: AddUnitTableEntries(Obj, PercentUnitTable); break;
                        case 1: AddUnitTableEntries(Obj, MassUnitTable); break;
                        case 0: AddUnitTableEntries(Obj, VolumeUnitTable); break;
                        default: break;
                    }
                    break;
                case 2:
                    // For the combined measurand, 2 and 5 give percent, 1 and 4 mass, and 0 and 3
                    // volume, the same grouping as the tests of MainValueUnitRule.
                    switch (Select(k, "MeasurandCombined")) {
                        case 2:
                        case 5: AddUnitTableEntries(Obj, PercentUnitTable); break;
                        case 1:
                        case 4: AddUnitTableEntries(Obj, MassUnitTable); break;
                        case 0:
                        case 3: AddUnitTableEntries(Obj, VolumeUnitTable); break;
                        default: break;
                    }
                    break;
                default: break;
            }
        } else if (eitherOf(k, "ConfigurationType", 1, 2)) {
            AddUnitTableEntries(Obj, EasyOutputUnitTable);
        } else {
            addEmptyEntry(Obj);
        }
        return;
    }
    addEmptyEntry(Obj);
}

// ---------------------------------------------------------------- local selectors

void LevelUnitLabelRule(const Kernel& k, Var& Obj) {
    // Written before any read, so every exit without a matching case shows no label.
    model::Label(Obj, "");
    if (!eq(k, "OperatingMode", 1)) {
        model::Label(Obj, "");
        return;
    }
    if (!eq(k, "ConfigurationType", 0)) {
        // Only configurations 1 and 2 get the output-unit label, any other the empty one;
        // ConfigurationType is read twice more here.
        model::Label(Obj, eitherOf(k, "ConfigurationType", 1, 2) ? kOutputUnitLabel : "");
        return;
    }
    // Only LevelType 0 and 2 carry labels here; LevelType 1 falls to the default and shows no
    // label, whereas TankContentUnitLabelRule handles 1 and 2 but not 0.
    switch (Select(k, "LevelType")) {
        case 0:
            switch (Select(k, "MeasurandLinear")) {
                case 0: model::Label(Obj, kHeightUnitLabel); break;
                case 1: model::Label(Obj, kVolumeUnitLabel); break;
                case 2: model::Label(Obj, kMassUnitLabel); break;
                case 3: model::Label(Obj, kPercentUnitLabel); break;
                default: model::Label(Obj, ""); break;
            }
            break;
        case 2:
            // Combined measurands split in halves: 0 to 2 take the height label and 3 to 5 the
            // percent label, the same split LevelUnitListRule uses for its entries.
            switch (Select(k, "MeasurandCombined")) {
                case 0:
                case 1:
                case 2: model::Label(Obj, kHeightUnitLabel); break;
                case 3:
                case 4:
                case 5: model::Label(Obj, kPercentUnitLabel); break;
                default: model::Label(Obj, ""); break;
            }
            break;
        default: model::Label(Obj, ""); break;
    }
}

void TankContentUnitLabelRule(const Kernel& k, Var& Obj) {
    model::Label(Obj, "");
    // Outside level mode with configuration 0 the tank-content selector has no label.
    if (!LevelStandardCondition(k)) {
        model::Label(Obj, "");
        return;
    }
    // LevelType 0 gets no label here; only the linearized and combined measurands are mapped.
    switch (Select(k, "LevelType")) {
        case 1:
            switch (Select(k, "MeasurandLinearized")) {
                case 0: model::Label(Obj, kVolumeUnitLabel); break;
                case 1: model::Label(Obj, kMassUnitLabel); break;
                case 2: model::Label(Obj, kPercentUnitLabel); break;
                default: break;  // the label stays ""
            }
            break;
        case 2:
            switch (Select(k, "MeasurandCombined")) {
                case 0:
                case 3: model::Label(Obj, kVolumeUnitLabel); break;
                case 1:
                case 4: model::Label(Obj, kMassUnitLabel); break;
                case 2:
                case 5: model::Label(Obj, kPercentUnitLabel); break;
                default: break;  // the label stays ""
            }
            break;
        default: model::Label(Obj, ""); break;
    }
}

void FlowUnitLabelRule(const Kernel& k, Var& Obj) {
    // There is no OperatingMode test: the label depends on FlowType alone, and a FlowType outside
    // 0 to 3 leaves "" after four reads.
    model::Label(Obj, "");
    // A chain of separate tests: FlowType is read again for each.
    if (eq(k, "FlowType", 0))
        model::Label(Obj, kMassFlowUnitLabel);
    else if (eq(k, "FlowType", 1))
        model::Label(Obj, kVolumeFlowUnitLabel);
    else if (eq(k, "FlowType", 2))
        model::Label(Obj, kNormFlowUnitLabel);
    else if (eq(k, "FlowType", 3))
        model::Label(Obj, kStandardFlowUnitLabel);
    else
        model::Label(Obj, "");
}

// Every path adds at least one entry, a table or the single empty entry, and the case split
// matches LevelUnitLabelRule, so the list and the label name the same quantity.
void LevelUnitListRule(const Kernel& k, Var& Obj) {
    if (!eq(k, "OperatingMode", 1)) {
        addEmptyEntry(Obj);
        return;
    }
    if (!eq(k, "ConfigurationType", 0)) {
        if (eitherOf(k, "ConfigurationType", 1, 2))
            AddUnitTableEntries(Obj, EasyOutputUnitTable);
        else
            addEmptyEntry(Obj);
        return;
    }
    switch (Select(k, "LevelType")) {
        case 0:
            switch (Select(k, "MeasurandLinear")) {
                case 0: AddUnitTableEntries(Obj, HeightUnitTable); break;
                case 3: AddUnitTableEntries(Obj, PercentUnitTable); break;
                case 1: AddUnitTableEntries(Obj, VolumeUnitTable); break;
                case 2: AddUnitTableEntries(Obj, MassUnitTable); break;
                default: addEmptyEntry(Obj); break;
            }
            break;
        case 2:
            switch (Select(k, "MeasurandCombined")) {
                case 0:
                case 1:
                case 2: AddUnitTableEntries(Obj, HeightUnitTable); break;
                case 3:
                case 4:
                case 5: AddUnitTableEntries(Obj, PercentUnitTable); break;
                default: addEmptyEntry(Obj); break;
            }
            break;
        default: addEmptyEntry(Obj); break;
    }
}

// Shares the case split of TankContentUnitLabelRule and every path adds at least one entry;
// LevelType 2 with MeasurandCombined 4 adds the mass units.
void TankContentUnitListRule(const Kernel& k, Var& Obj) {
    if (!LevelStandardCondition(k)) {
        addEmptyEntry(Obj);
        return;
    }
    switch (Select(k, "LevelType")) {
        case 1:
            switch (Select(k, "MeasurandLinearized")) {
                case 0: AddUnitTableEntries(Obj, VolumeUnitTable); break;
                case 1: AddUnitTableEntries(Obj, MassUnitTable); break;
                case 2: AddUnitTableEntries(Obj, PercentUnitTable); break;
                default: addEmptyEntry(Obj); break;
            }
            break;
        case 2:
            switch (Select(k, "MeasurandCombined")) {
                case 0:
                case 3: AddUnitTableEntries(Obj, VolumeUnitTable); break;
                case 1:
                case 4: AddUnitTableEntries(Obj, MassUnitTable); break;
                case 2:
                case 5: AddUnitTableEntries(Obj, PercentUnitTable); break;
                default: addEmptyEntry(Obj); break;
            }
            break;
        default: addEmptyEntry(Obj); break;
    }
}

// FlowType is read once; where FlowUnitLabelRule leaves an unknown flow type unlabelled, this list
// still offers the mass-flow units.
void FlowUnitListRule(const Kernel& k, Var& Obj) {
    switch (Select(k, "FlowType")) {
        case 1: AddUnitTableEntries(Obj, VolumeFlowUnitTable); break;
        case 2: AddUnitTableEntries(Obj, NormFlowUnitTable); break;
        case 3: AddUnitTableEntries(Obj, StandardFlowUnitTable); break;
        default: AddUnitTableEntries(Obj, MassFlowUnitTable); break;  // 0 and any other flow type
    }
}

// Flow types 1 to 3 use the totalizer tables; flow type 0 and any other value take the plain mass
// units, not a flow table.
void TotalizerUnitListRule(const Kernel& k, Var& Obj) {
    switch (Select(k, "FlowType")) {
        case 1: AddUnitTableEntries(Obj, TotalizerVolumeUnitTable); break;
        case 2: AddUnitTableEntries(Obj, TotalizerNormUnitTable); break;
        case 3: AddUnitTableEntries(Obj, TotalizerStandardUnitTable); break;
        default: AddUnitTableEntries(Obj, MassUnitTable); break;  // 0 and any other flow type
    }
}

// ---------------------------------------------------------------- customer units

void UserUnitPattern(const Kernel& k, const Model& cm, Var& Obj, UserUnitVariable variable, std::string_view label,
                     std::string_view format) {
    // Label, class and write lock come before the type and are the same for both variables of a
    // pair.
    model::Label(Obj, label);
    model::Classes(k, cm, Obj, {host::VariableClass::DeviceSpecific});
    WriteLockRule(k, cm, Obj);
    // A text variable stops after its type: it gets no formats or limits.
    if (variable == UserUnitVariable::Text) {
        model::TypeText(Obj, host::TypeCode::PACKED_ASCII, 8);
        return;
    }
    // The FLOAT type is installed before the formats and limits so that they are set on the new
    // type.
    model::TypeFloat(Obj);
    model::DisplayFormat(Obj, format);
    model::EditFormat(Obj, format);
    // The factor must lie between 1e-6 and 1e6, so zero and negative factors are outside the
    // range.
    model::MinValue(Obj, model::Limit::dbl(1e-6));
    model::MaxValue(Obj, model::Limit::dbl(1e6));
}

}  // namespace rules
