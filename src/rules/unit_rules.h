#pragma once
// The mode and measurand conditions, the display-format rule of the measured
// values, the rules that choose a displayed unit, the unit lists and labels of the
// configuration-dependent selectors, and the attribute pattern of the customer-unit
// variables.
//
// Every test reads its variable afresh through Kernel; a selection reads its
// variable once; both operands of an or are read; a nested test reads only when
// reached.
#include <optional>
#include <string_view>

#include "model/variable.h"
#include "rules/unit_tables.h"

namespace rules {

using model::Kernel;
using model::Model;
using model::Var;

// ---------------------------------------------------------------- validity outcomes

// The outcome of a validity expression: valid, invalid, or none where the
// expression ends in a selection whose cases did not match; the validity set true
// before then stands and nothing more is written.
using Outcome = std::optional<bool>;
using Expression = Outcome (*)(const Kernel&);
// The validity group of a conditional validity: Validity <- true, then the
// expression, then Validity <- its outcome where it has one.
void ValidityOutcome(const Kernel& k, Var& Obj, Expression expression);

// ---------------------------------------------------------------- conditions

// OperatingMode == 2 (the flow mode, which OperatingMode's own list does not offer).
bool FlowModeCondition(const Kernel& k);
// OperatingMode == 1.
bool LevelModeCondition(const Kernel& k);
// OperatingMode == 1, then ConfigurationType == 0 (read only when the first holds).
bool LevelStandardCondition(const Kernel& k);
// The level measurement yields a volume. LevelType is read once: 0 MeasurandLinear
// == 1; 1 MeasurandLinearized == 0; 2 MeasurandCombined == 0 or == 3 (both read);
// any other level type holds without a further read.
bool VolumeMeasurandCondition(const Kernel& k);
// The same cases, with no outcome for a level type outside 0 to 2.
Outcome VolumeMeasurandOutcome(const Kernel& k);
// The level measurement yields a mass: MeasurandLinear == 2; MeasurandLinearized
// == 1; MeasurandCombined == 1 or == 4; any other level type holds.
bool MassMeasurandCondition(const Kernel& k);
Outcome MassMeasurandOutcome(const Kernel& k);

// ---------------------------------------------------------------- measured values

// The display format of the measured values that follow the local display's main
// line: DisplayMainlineFormat read once, 0 to 5 give ".0f" to ".5f", any other
// value ".3f". Applied after the arithmetic default block; each user then sets its
// own edit format.
void MainlineDisplayFormat(const Kernel& k, Var& Obj);

// The constant unit of the main value: "" first, then the unit of the quantity
// that the display and the configuration select (percent, flow by flow type,
// pressure, level measurand, easy output unit), through the constant-unit use of
// the unit tables; "" once more where no quantity applies.
void MainValueUnitRule(const Kernel& k, Var& Obj);
// The units the main value can take in the present configuration, as entries of
// the enumeration whose head (largest value 35) is set.
void MainValueUnitListRule(const Kernel& k, Var& Obj);

// ---------------------------------------------------------------- local selectors

// Labels of the unit selectors, shared by the fixed labels and the label rules.
inline constexpr std::string_view kHeightUnitLabel = "|en|HEIGHT UNIT|de|EINHEIT HÖHE|fr|UNITÉ HAUTEUR|it|UNITA' ALTEZZA";
inline constexpr std::string_view kVolumeUnitLabel = "|en|UNIT VOLUME|de|EINHEIT VOLUMEN|fr|UNITÉ VOLUME|it|UNITÀ VOLUMI";
inline constexpr std::string_view kMassUnitLabel = "|en|MASS UNIT|de|EINHEIT MASSE|fr|UNITÉ MASSE|it|UNITA' MASSA";
inline constexpr std::string_view kPercentUnitLabel =
    "|en|PERCENT UNIT|de|PROZENT EINHEIT|fr|UNITÉ POURCENT.|it|UNITA' PERCENT.";
inline constexpr std::string_view kOutputUnitLabel = "|en|OUTPUT UNIT|de|AUSGABEEINHEIT|fr|UNITE DE SORTIE|it|UNITÀ D'USCITA";
inline constexpr std::string_view kMassFlowUnitLabel =
    "|en|MASS FLOW UNIT|de|EINH. MASSEFLUSS|fr|UNITÉ DÉB.MASSE|it|UNITA' DI MASSA";
inline constexpr std::string_view kVolumeFlowUnitLabel = "|en|UNIT FLOW|de|EINH. DURCHFLUSS|fr|UNITÉ DÉBIT|it|UNITÀ PORTATA";
inline constexpr std::string_view kNormFlowUnitLabel =
    "|en|NORM FLOW UNIT|de|NORM.DURCHFL.EIN|fr|UNITÉ DÉB.NORM.|it|UN. PORT. NORM.";
inline constexpr std::string_view kStandardFlowUnitLabel =
    "|en|STD. FLOW UNIT|de|STD.DURCHFL.EINH|fr|UNITÉ DÉB. STD.|it|UNITA' PORT.STD.";

// Label rules: the label "" first, then the label of the quantity that the
// configuration gives the selector, or "" where it gives none.
void LevelUnitLabelRule(const Kernel& k, Var& Obj);        // LevelUnitLocal
void TankContentUnitLabelRule(const Kernel& k, Var& Obj);  // TankContentUnitLocal
void FlowUnitLabelRule(const Kernel& k, Var& Obj);         // FlowUnit

// List rules: the entries of the selector, added after its enumeration head.
void LevelUnitListRule(const Kernel& k, Var& Obj);        // LevelUnitLocal, largest value 23
void TankContentUnitListRule(const Kernel& k, Var& Obj);  // TankContentUnitLocal, largest value 11
void FlowUnitListRule(const Kernel& k, Var& Obj);         // FlowUnit, largest value 35
void TotalizerUnitListRule(const Kernel& k, Var& Obj);    // Totalizer1Unit, Totalizer2Unit, largest value 12

// ---------------------------------------------------------------- customer units

// The two variables of a customer-unit pair: the factor and the text.
enum class UserUnitVariable { Factor, Text };
// The attribute set every customer-unit variable shares after its validity group:
// the label; class DeviceSpecific alone; WriteLockRule; then the type. A factor
// installs a new FLOAT type with the default block, `format` as display and edit
// format, minimum 1e-6 and maximum 1e6 (Doubles); a text is PACKED_ASCII of 8
// characters on the type object the variable holds.
void UserUnitPattern(const Kernel& k, const Model& cm, Var& Obj, UserUnitVariable variable, std::string_view label,
                     std::string_view format = ".6f");

}  // namespace rules
