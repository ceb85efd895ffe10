/*
 * Implements the rules declared in values_rules.h: the linearised-level condition, the write-lock
 * access of the secondary to fourth dynamic-variable codes, and the constant-unit rules of the
 * dynamic variables, the level values and the tank-content values. Each public unit rule first
 * sets the constant unit to "" and then reads selectors through the Kernel. It then goes down into
 * the anonymous helpers, which end in UnitTableConstantUnit with a selector name, a unit table
 * and, for tables with a user unit, the paired customer-text variable. That "" step must come
 * first, because a selector value that is no code of its table sets nothing and the unit has to
 * stay "".
 */
#include "rules/values_rules.h"

#include "rules/access_codes.h"
#include "rules/unit_rules.h"
#include "rules/unit_tables.h"

namespace rules {

namespace {

using model::And;
using model::Entry;
using model::Eq;
using model::Or;
using model::Select;

// Builds the Eq condition and evaluates it at once, so each call is one fresh read of `var`.
bool eq(const Kernel& k, std::string_view var, int value) { return Eq(var, value)(k); }

// A short name for the user-unit text, so that the table rows below stay compact.
constexpr std::string_view U = kUserUnitText;

// ---------------------------------------------------------------- the dynamic variables' own tables

// The dynamic variables spell some flow units their own way; every other entry is
// that of the shared table.
constexpr Entry kDynamicMassFlowUnits[] = {
    {0, U},             {1, "|en|g/s"},      {2, "|en|kg/s"},     {3, "|en|kg/min"},  {4, "|en|kg/h"},
    {5, "|en|t/s"},     {6, "|en|t/min"},    {7, "|en|t/h"},      {8, "|en|t/d"},     {9, "|en|oz/s"},
    {10, "|en|oz/min"}, {11, "|en|Ib/s"},    {12, "|en|Ib/min"},  {13, "|en|Ib/h"},   {14, "|en|ton/s"},
    {15, "|en|ton/min"}, {16, "|en|ton/h"},  {17, "|en|ton/d"},
};

// 36 entries, codes 0 to 35, the same count as the shared VolumeFlowUnitTable; only the spellings
// differ.
constexpr Entry kDynamicVolumeFlowUnits[] = {
    {0, U},                 {1, "|en|dm³/s"},       {2, "|en|dm³/min"},      {3, "|en|dm³/h"},
    {4, "|en|m³/s"},        {5, "|en|m³/min"},      {6, "|en|m³/h"},         {7, "|en|m³/day"},
    {8, "|en|l/s"},         {9, "|en|l/min"},       {10, "|en|l/h"},         {11, "|en|hl/s"},
    {12, "|en|hl/min"},     {13, "|en|hl/h"},       {14, "|en|hl/day"},      {15, "|en|ft³/s"},
    {16, "|en|ft³/min"},    {17, "|en|ft³/h"},      {18, "|en|ft³/day"},     {19, "|en|ACFS"},
    {20, "|en|ACFM"},       {21, "|en|ACFH"},       {22, "|en|ACFD"},        {23, "|en|ozf/s"},
    {24, "|en|ozf/min"},    {25, "|en|US gal/s"},   {26, "|en|US gal/min"},  {27, "|en|US gal/h"},
    {28, "|en|US gal/day"}, {29, "|en|Imp.Gal/s"},  {30, "|en|Imp.Gal/min"}, {31, "|en|Imp.Gal/h"},
    {32, "|en|bbl/s"},      {33, "|en|bbl/m"},      {34, "|en|bbl/h"},       {35, "|en|bbl/d"},
};

// Totalizer 2 in standard volume shows a fixed text for its user unit instead of
// the customer unit text: code 0 is an ordinary entry here.
constexpr Entry kTotalizer2StandardUnits[] = {
    {0, "|en|User unit"}, {1, "|en|Sdm³"}, {2, "|en|Sm³"}, {3, "|en|SCI"}, {4, "|en|SCF"},
};

// The user-unit flag set here makes FlowUnit 0 show the current text of FlowUnitText instead of
// the description at code 0.
constexpr UnitTable kDynamicMassFlowUnitTable = {kDynamicMassFlowUnits, true};
constexpr UnitTable kDynamicVolumeFlowUnitTable = {kDynamicVolumeFlowUnits, true};
// Without the user-unit flag, code 0 shows its own description "|en|User unit", and no
// customer-text variable is read.
constexpr UnitTable kTotalizer2StandardUnitTable = {kTotalizer2StandardUnits, false};

// ---------------------------------------------------------------- unit choices

// Each reads its selector once and looks the code up; a value that is no code of
// the table leaves the unit as it was.
void heightUnit(const Kernel& k, Var& Obj) {
    // HeightUnitTable holds 7 entries, so HeightUnit 0 to 6 sets a unit and HeightUnit 7 sets
    // nothing.
    UnitTableConstantUnit(k, Obj, "HeightUnit", HeightUnitTable, "HeightUnitText");
}
void volumeUnit(const Kernel& k, Var& Obj) {
    UnitTableConstantUnit(k, Obj, "VolumeUnit", VolumeUnitTable, "VolumeUnitText");
}
void massUnit(const Kernel& k, Var& Obj) { UnitTableConstantUnit(k, Obj, "MassUnit", MassUnitTable, "MassUnitText"); }
// PercentUnitTable has one ordinary entry, so only PercentUnit 0 sets a unit, and no customer text
// exists for it.
void percentUnit(const Kernel& k, Var& Obj) { UnitTableConstantUnit(k, Obj, "PercentUnit", PercentUnitTable); }
void pressureUnit(const Kernel& k, Var& Obj) {
    UnitTableConstantUnit(k, Obj, "Pressure1Unit", PressureUnitTable, "Pressure1UnitText");
}
// The quick setups' unit: 24 ordinary entries with no user unit, so OutUnitEasy 0 is a real unit.
void easyOutputUnit(const Kernel& k, Var& Obj) { UnitTableConstantUnit(k, Obj, "OutUnitEasy", EasyOutputUnitTable); }

// The dynamic variables' fall-back where a step names no quantity.
void blankUnit(Var& Obj) { model::ConstantUnit(Obj, " "); }
// The dynamic variables' literal percent unit (PercentUnit is not read).
void literalPercent(Var& Obj) { model::ConstantUnit(Obj, "|en|%"); }

// ---------------------------------------------------------------- dynamic variable steps

void dynamicPressure(const Kernel& k, Var& Obj) { pressureUnit(k, Obj); }

// Four ordinary entries; a TemperatureUnit of 4 or more leaves the unit "".
void dynamicTemperature(const Kernel& k, Var& Obj) {
    UnitTableConstantUnit(k, Obj, "TemperatureUnit", TemperatureUnitTable);
}

void dynamicFlow(const Kernel& k, Var& Obj) {
    // FlowType decides which table interprets FlowUnit. For example, FlowUnit 20 is ACFM under
    // FlowType 1, but under FlowType 2 the norm table has only 5 entries, so nothing is set.
    switch (Select(k, "FlowType")) {
        case 0: UnitTableConstantUnit(k, Obj, "FlowUnit", kDynamicMassFlowUnitTable, "FlowUnitText"); break;
        case 1: UnitTableConstantUnit(k, Obj, "FlowUnit", kDynamicVolumeFlowUnitTable, "FlowUnitText"); break;
        case 2: UnitTableConstantUnit(k, Obj, "FlowUnit", NormFlowUnitTable, "FlowUnitText"); break;
        case 3: UnitTableConstantUnit(k, Obj, "FlowUnit", StandardFlowUnitTable, "FlowUnitText"); break;
        default: break;  // the unit stays ""
    }
}

void dynamicTotalizer(const Kernel& k, Var& Obj, int totalizer) {
    // Any value other than 1 selects the Totalizer2 names, not only 2.
    const std::string_view selector = totalizer == 1 ? "Totalizer1Unit" : "Totalizer2Unit";
    const std::string_view text = totalizer == 1 ? "Totalizer1UnitText" : "Totalizer2UnitText";
    switch (Select(k, "FlowType")) {
        case 1: UnitTableConstantUnit(k, Obj, selector, TotalizerVolumeUnitTable, text); break;
        case 2: UnitTableConstantUnit(k, Obj, selector, TotalizerNormUnitTable, text); break;
        case 3:
            // Only totalizer 2 in standard volume uses the local table, and that table reads no
            // customer text.
            if (totalizer == 1)
                UnitTableConstantUnit(k, Obj, selector, TotalizerStandardUnitTable, text);
            else
                UnitTableConstantUnit(k, Obj, selector, kTotalizer2StandardUnitTable);
            break;
        // FlowType 0 (mass) and every flow type outside 0 to 3 fall here and use the 7-entry mass
        // table.
        default: UnitTableConstantUnit(k, Obj, selector, MassUnitTable, text); break;  // 0 and any other flow type
    }
}

void dynamicLevel(const Kernel& k, Var& Obj) {
    // Only the standard configuration looks at the level type. ConfigurationType 1 or 2 sets ""
    // again, and any other value gives " ".
    if (eq(k, "ConfigurationType", 0)) {
        switch (Select(k, "LevelType")) {
            case 0:
                switch (Select(k, "MeasurandLinear")) {
                    case 0: heightUnit(k, Obj); break;
                    case 1: volumeUnit(k, Obj); break;
                    case 2: massUnit(k, Obj); break;
                    // The dynamic variables show a literal percent here; unlike the level rule,
                    // they do not consult PercentUnit.
                    case 3: literalPercent(Obj); break;
                    default: blankUnit(Obj); break;
                }
                break;
            case 1:
                switch (Select(k, "MeasurandLinearized")) {
                    case 0:
                    case 1:
                    case 2: pressureUnit(k, Obj); break;
                    default: blankUnit(Obj); break;
                }
                break;
            case 2:
                switch (Select(k, "MeasurandCombined")) {
                    case 0:
                    case 1:
                    case 2: heightUnit(k, Obj); break;
                    case 3:
                    case 4:
                    case 5: literalPercent(Obj); break;
                    default: blankUnit(Obj); break;
                }
                break;
            // The caller set "" beforehand, so a level type outside 0 to 2 shows an empty unit.
            default: break;  // the unit stays ""
        }
    } else if (Or(Eq("ConfigurationType", 1), Eq("ConfigurationType", 2))(k)) {
        model::ConstantUnit(Obj, "");
    } else {
        blankUnit(Obj);
    }
}

// Unlike TankContentUnitRule, this rule reads neither OperatingMode nor ConfigurationType, and
// LevelType 0 gives " " rather than "".
void dynamicTankContent(const Kernel& k, Var& Obj) {
    switch (Select(k, "LevelType")) {
        case 1:
            switch (Select(k, "MeasurandLinearized")) {
                case 0: volumeUnit(k, Obj); break;
                case 1: massUnit(k, Obj); break;
                case 2: literalPercent(Obj); break;
                default: blankUnit(Obj); break;
            }
            break;
        case 2:
            switch (Select(k, "MeasurandCombined")) {
                case 0:
                // The combined measurands 3 to 5 repeat 0 to 2 with the level as a percentage, so
                // the tank-content unit depends only on code modulo 3.
                case 3: volumeUnit(k, Obj); break;
                case 1:
                case 4: massUnit(k, Obj); break;
                case 2:
                case 5: literalPercent(Obj); break;
                default: blankUnit(Obj); break;
            }
            break;
        default: blankUnit(Obj); break;
    }
}

// ---------------------------------------------------------------- level unit choices

// The level-type choices of the level unit rule.
void linearLevelUnit(const Kernel& k, Var& Obj) {
    // An out-of-range measurand falls back to the height unit here, whereas dynamicLevel gives " "
    // for the same value.
    switch (Select(k, "MeasurandLinear")) {
        case 1: volumeUnit(k, Obj); break;
        case 2: massUnit(k, Obj); break;
        case 3: percentUnit(k, Obj); break;
        default: heightUnit(k, Obj); break;  // 0 and any other measurand
    }
}

void combinedLevelUnit(const Kernel& k, Var& Obj) {
    // Codes 3 to 5 give the level as a percentage of the height and use the PercentUnit selector;
    // all other codes use the height unit.
    switch (Select(k, "MeasurandCombined")) {
        case 3:
        case 4:
        case 5: percentUnit(k, Obj); break;
        default: heightUnit(k, Obj); break;  // 0 to 2 and any other measurand
    }
}

}  // namespace

// ---------------------------------------------------------------- conditions

bool LinearisedLevelCondition(const Kernel& k) {
    // LevelType is read only after the standard-level test holds; both LevelType comparisons are
    // then evaluated.
    if (!LevelStandardCondition(k)) return false;
    return Or(Eq("LevelType", 1), Eq("LevelType", 2))(k);
}

// ---------------------------------------------------------------- handling

model::Access TwoCodeWriteLockAccess(const Kernel& k) {
    // SWLock is read once for each code it is compared with. For example, SWLock at the service
    // code with SwitchStatus 1 yields Read.
    const bool open = And(Or(Eq("SWLock", UnlockCode1()), Eq("SWLock", ServiceCode())), Eq("SwitchStatus", 0),
                          Eq("SilLockStatus", 0))(k);
    return open ? model::Access::ReadWrite : model::Access::Read;
}

void TwoCodeWriteLockRule(const Kernel& k, const Model& cm, Var& Obj) {
    // Clearing comes before setting the access, so that only the flag computed here remains.
    model::ClearHandling(k, cm, Obj);
    model::SetAccess(Obj, TwoCodeWriteLockAccess(k));
}

// ---------------------------------------------------------------- constant units

void DynamicVariableUnitRule(const Kernel& k, Var& Obj, std::string_view codeVariable, DynamicVariableForm form) {
    // This is the empty default that stays in place when no step below sets a unit.
    model::ConstantUnit(Obj, "");
    if (form == DynamicVariableForm::Primary) {
        // A chain of tests: the code is read again for every comparison.
        if (Or(Eq(codeVariable, 0), Eq(codeVariable, 1), Eq(codeVariable, 2))(k))
            dynamicPressure(k, Obj);
        else if (Or(Eq(codeVariable, 3), Eq(codeVariable, 4))(k))
            dynamicTemperature(k, Obj);
        else if (eq(k, codeVariable, 5))
            dynamicFlow(k, Obj);
        else if (eq(k, codeVariable, 6))
            dynamicTotalizer(k, Obj, 1);
        else if (eq(k, codeVariable, 7))
            dynamicTotalizer(k, Obj, 2);
        else if (eq(k, codeVariable, 8))
            dynamicLevel(k, Obj);
        else if (eq(k, codeVariable, 9))
            dynamicTankContent(k, Obj);
        else
            blankUnit(Obj);
        // Without this return, the primary variable would also run the guarded switch and could
        // set its unit a second time.
        return;
    }
    // Guarded form: the code is read once; flow and totalizers only in the flow
    // mode, level and tank content only in the level mode.
    switch (Select(k, codeVariable)) {
        case 0:
        case 1:
        case 2: dynamicPressure(k, Obj); break;
        case 3:
        case 4: dynamicTemperature(k, Obj); break;
        case 5:
            // OperatingMode 2 is the flow mode; a flow code in any other mode gives " ". For
            // example, code 5 with OperatingMode 1 gives " ".
            if (eq(k, "OperatingMode", 2)) dynamicFlow(k, Obj);
            else blankUnit(Obj);
            break;
        case 6:
            if (eq(k, "OperatingMode", 2)) dynamicTotalizer(k, Obj, 1);
            else blankUnit(Obj);
            break;
        case 7:
            if (eq(k, "OperatingMode", 2)) dynamicTotalizer(k, Obj, 2);
            else blankUnit(Obj);
            break;
        case 8:
            if (eq(k, "OperatingMode", 1)) dynamicLevel(k, Obj);
            else blankUnit(Obj);
            break;
        case 9:
            if (eq(k, "OperatingMode", 1)) dynamicTankContent(k, Obj);
            else blankUnit(Obj);
            break;
        // A code outside 0 to 9 keeps "" here, whereas the primary chain gives " " for it.
        default: break;  // the unit stays ""
    }
}

void LevelUnitRule(const Kernel& k, Var& Obj, LevelUnitReadOrder order) {
    model::ConstantUnit(Obj, "");
    if (!eq(k, "OperatingMode", 1)) {
        // This sets "" a second time, and outside the level mode no further variable is read.
        model::ConstantUnit(Obj, "");
        return;
    }
    if (!eq(k, "ConfigurationType", 0)) {
        // Every configuration other than the standard one takes its unit from OutUnitEasy.
        easyOutputUnit(k, Obj);
        return;
    }
    if (order == LevelUnitReadOrder::ConfigurationEachStep) {
        // Each level-type choice tests the configuration again beside the level type.
        auto standardWith = [&k](int levelType) {
            // ConfigurationType is re-read on every call even though it already read 0 above, so
            // the outcome matches the other orders.
            return And(Eq("ConfigurationType", 0), Eq("LevelType", levelType))(k);
        };
        // The level types are tested in the order 0, 2, 1, which matches the Standard order.
        if (standardWith(0))
            linearLevelUnit(k, Obj);
        else if (standardWith(2))
            combinedLevelUnit(k, Obj);
        else if (standardWith(1))
            pressureUnit(k, Obj);
        else
            easyOutputUnit(k, Obj);
        return;
    }
    if (eq(k, "LevelType", 0)) {
        linearLevelUnit(k, Obj);
        return;
    }
    if (eq(k, "LevelType", 2)) {
        combinedLevelUnit(k, Obj);
        return;
    }
    // Both branches agree, because ConfigurationType already read 0 above; they differ only in
    // which variables are read.
    const bool pressureLinearised = order == LevelUnitReadOrder::LevelTypeOnlyForPressure
                                        ? eq(k, "LevelType", 1)
                                        : And(Eq("ConfigurationType", 0), Eq("LevelType", 1))(k);
    // A LevelType outside 0 to 2 falls to the easy output unit.
    if (pressureLinearised)
        pressureUnit(k, Obj);
    else
        easyOutputUnit(k, Obj);
}

void TankContentUnitRule(const Kernel& k, Var& Obj) {
    model::ConstantUnit(Obj, "");
    // The || short-circuits, so ConfigurationType is read only when the device is in the level
    // mode.
    if (!eq(k, "OperatingMode", 1) || !eq(k, "ConfigurationType", 0)) {
        model::ConstantUnit(Obj, "");
        return;
    }
    if (eq(k, "LevelType", 1)) {
        switch (Select(k, "MeasurandLinearized")) {
            case 0: volumeUnit(k, Obj); break;
            case 1: massUnit(k, Obj); break;
            case 2: percentUnit(k, Obj); break;
            // A measurand outside 0 to 2 sets "" once more.
            default: model::ConstantUnit(Obj, ""); break;
        }
        return;
    }
    if (eq(k, "LevelType", 2)) {
        switch (Select(k, "MeasurandCombined")) {
            case 0:
            case 3: volumeUnit(k, Obj); break;
            case 1:
            case 4: massUnit(k, Obj); break;
            case 2:
            case 5: percentUnit(k, Obj); break;
            default: model::ConstantUnit(Obj, ""); break;
        }
        return;
    }
    // LevelType 0 (linear level, which has no tank content) and any level type outside 0 to 2 end
    // with "".
    model::ConstantUnit(Obj, "");
}

}  // namespace rules
