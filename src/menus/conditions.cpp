/*
 * Implements the menu tests as plain functions over Kernel that read variables by name and compare
 * them with fixed values. Single comparisons and Or/And chains are built from model condition
 * objects and applied to k at once. Where a test must stop early, its parts are joined with C++ &&
 * so later variables are read only when earlier parts hold. SameValue compares two variables with
 * each other, and the SIL tests take their codes from the rules access-code functions.
 */
#include "menus/conditions.h"

#include "model/condition.h"
#include "rules/access_codes.h"

namespace menus {

using model::And;
using model::Eq;
using model::Gt;
using model::Ne;
using model::Or;

// Nested tests are written with && so that an inner test reads its variables only
// when the outer ones hold; And and Or of the device description always evaluate
// both operands.

bool AllParameters(const Kernel& k) { return Eq("QRVsingleStorage___DTMvisibility", 1)(k); }

// For example, visibility 0 with Pressure1Unit 0 passes through the right operand; both are read
// in any case.
bool AllParametersOrUserPressureUnit(const Kernel& k) {
    return Or(Eq("QRVsingleStorage___DTMvisibility", 1), Eq("Pressure1Unit", 0))(k);
}

bool LevelMeasurement(const Kernel& k) { return Eq("OperatingMode", 1)(k); }
bool FlowMeasurement(const Kernel& k) { return Eq("OperatingMode", 2)(k); }

bool EasyLevelConfiguration(const Kernel& k) {
    return Or(Eq("ConfigurationType", 2), Eq("ConfigurationType", 1))(k);
}

bool DryEasyLevelAdjustment(const Kernel& k) {
    return And(Eq("OperatingMode", 1), Eq("LevelAdjustModeEasy", 1))(k);
}

// When OperatingMode is not 1 the chain stops after one read. For example, OperatingMode 1,
// ConfigurationType 0 and LevelType 2 passes.
bool LinearisedStandardLevel(const Kernel& k) {
    return Eq("OperatingMode", 1)(k) && Eq("ConfigurationType", 0)(k) &&
           Or(Eq("LevelType", 1), Eq("LevelType", 2))(k);
}

bool WetStandardLevelAdjustment(const Kernel& k) {
    return Eq("OperatingMode", 1)(k) && Eq("ConfigurationType", 0)(k) &&
           Or(Eq("LevelType", 0), Eq("LevelType", 2))(k) && Eq("LevelAdjustMode", 0)(k);
}

bool DryStandardLevelAdjustment(const Kernel& k) {
    // Both Or branches require LevelAdjustMode 1, so LevelType 0 or 2 passes exactly when that
    // mode is 1, and LevelType 1 always fails.
    return Eq("OperatingMode", 1)(k) && Eq("ConfigurationType", 0)(k) &&
           Or(And(Eq("LevelType", 0), Eq("LevelAdjustMode", 1)), And(Eq("LevelType", 2), Eq("LevelAdjustMode", 1)))(k);
}

bool WetEasyPressureAdjustment(const Kernel& k) {
    return Eq("OperatingMode", 1)(k) && Eq("ConfigurationType", 1)(k) && Eq("LevelAdjustMode", 0)(k);
}

bool WetEasyHeightAdjustment(const Kernel& k) {
    return Eq("OperatingMode", 1)(k) && Eq("ConfigurationType", 2)(k) && Eq("LevelAdjustModeEasy", 0)(k);
}

bool WetLinearisedLevelAdjustment(const Kernel& k) {
    // One Or of two And chains, with no early stop: OperatingMode and LevelAdjustMode are each
    // read twice.
    return Or(And(Eq("OperatingMode", 1), Eq("LevelAdjustMode", 0), Eq("LevelType", 1)),
              And(Eq("OperatingMode", 1), Eq("LevelAdjustMode", 0), Eq("LevelType", 2)))(k);
}

bool LinearLevel(const Kernel& k) { return And(Eq("OperatingMode", 1), Eq("LevelType", 0))(k); }

bool FlowWithUserUnit(const Kernel& k) { return And(Eq("OperatingMode", 2), Eq("FlowUnit", 0))(k); }

bool LinearOrHeightLinearisedLevel(const Kernel& k) {
    return Or(And(Eq("OperatingMode", 1), Eq("LevelType", 0)), And(Eq("OperatingMode", 1), Eq("LevelType", 2)))(k);
}

bool AnyDynamicVariableCodeIs(const Kernel& k, int code) {
    // All four code variables are read even after a match; a code held only by
    // fourth_variable_code still passes.
    return Or(Eq("primary_variable_code", code), Eq("secondary_variable_code", code),
              Eq("tertiary_variable_code", code), Eq("fourth_variable_code", code))(k);
}

bool SilSequenceStarted(const Kernel& k) {
    // One And, so all six variables are read even when SilPasswordStart does not hold the start
    // code.
    return And(Eq("SilPasswordStart", rules::SilStartCode()), Eq("SilLock", 0), Eq("SilLockStatus", 0),
               Eq("SilModeAllowed", 1), Eq("PollingAddress", 0), Ne("Pressure1Unit", 0))(k);
}

bool PressureSilConfirmation(const Kernel& k) {
    // SilSequenceStarted comes last, so its six reads happen only in pressure mode without input
    // inversion.
    return Eq("OperatingMode", 0)(k) && Ne("Pressure1InputInversion", 1)(k) && SilSequenceStarted(k);
}

bool LevelSilConfirmation(const Kernel& k) {
    if (!(Eq("OperatingMode", 1)(k) && Ne("Pressure1InputInversion", 1)(k))) return false;
    // One combined test: ConfigurationType first, then all six of the started test.
    const bool easyPressure = Eq("ConfigurationType", 1)(k);
    const bool started = SilSequenceStarted(k);
    return easyPressure && started;
}

bool SilStartPasswordAllowed(const Kernel& k) {
    // Each group reads all its variables, and a failing group stops the rest. For example, SWLock
    // holding neither code ends the test before the two password variables are read.
    return And(Eq("PollingAddress", 0), Eq("SilModeAllowed", 1))(k) && Ne("Pressure1InputInversion", 1)(k) &&
           Or(And(Eq("SilLockStatus", 0), Eq("SilLock_local", 0)), And(Eq("SilLockStatus", 1), Eq("SilLock_local", 1)))(k) &&
           Or(Eq("SWLock", rules::UnlockCode1()), Eq("SWLock", rules::ServiceCode()))(k) &&
           And(Ne("SilPasswordStart", rules::SilStartCode()), Ne("is_SilPasswordStart", rules::SilStartCode()))(k);
}

bool PressureStartPassword(const Kernel& k) { return Eq("OperatingMode", 0)(k) && Ne("Pressure1Unit", 0)(k); }

bool FlowStartPassword(const Kernel& k) {
    return Eq("OperatingMode", 2)(k) && And(Ne("Pressure1Unit", 0), Ne("FlowUnit", 0))(k);
}

// Each flow test reads its unit variable only when FlowType matches.
bool MassFlowStartPassword(const Kernel& k) { return Eq("FlowType", 0)(k) && Ne("MassFlowUnit", 0)(k); }
bool StandardFlowStartPassword(const Kernel& k) { return Eq("FlowType", 3)(k) && Ne("StandardFlowUnit", 0)(k); }
bool NormFlowStartPassword(const Kernel& k) { return Eq("FlowType", 2)(k) && Ne("NormFlowUnit", 0)(k); }
bool VolumeFlowStartPassword(const Kernel& k) { return Eq("FlowType", 1)(k) && Ne("VolumeFlowUnit", 0)(k); }

bool LevelStartPassword(const Kernel& k) {
    // SameValue runs only after both guards pass, so the densities are read only in the easy
    // pressure configuration.
    return Eq("OperatingMode", 1)(k) && Eq("ConfigurationType", 1)(k) &&
           SameValue(k, "VirtualLevelAdjustDensity", "LevelMeasurementDensityEasy");
}

bool SilLockLocalOffered(const Kernel& k) { return And(Gt("Pressure1Unit", 0), Eq("PollingAddress", 0))(k); }

bool SilSequenceHoldsVariableCodes(const Kernel& k) {
    return And(Or(Eq("OperatingMode", 0), Eq("OperatingMode", 2)), Eq("SilLock", 0),
               Eq("SilPasswordStart", rules::SilStartCode()))(k);
}

// Any positive DatHandling_LOCAL passes; 0 and negative values fail.
bool DataMemoryHandlingActive(const Kernel& k) { return Gt("DatHandling_LOCAL", 0)(k); }

bool SameValue(const Kernel& k, std::string_view left, std::string_view right) {
    const plat::Variant a = model::ReadValue(k, left);
    const plat::Variant b = model::ReadValue(k, right);
    if (b.isNull()) return false;
    // Only the right value is checked for Null and turned into a double; the left Variant goes to
    // Compare unchanged.
    const double other = model::NumberOf(b);
    return model::Compare(a, model::CmpOp::Eq, other);
}

}  // namespace menus
