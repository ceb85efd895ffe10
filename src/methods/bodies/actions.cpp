// The unit, density and mode actions: short bodies that keep the host's copies of
// the configuration consistent after a variable was edited, written or read.
//
// Every test reads its variable anew; a selection (switch) reads its variable
// once; both operands of an or and of an and are read, the left one first; a
// nested test reads its variable only when the tests before it held.
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "methods/bodies/bodies.h"
#include "methods/bodies/steps.h"

namespace methods {
namespace {

// ---------------------------------------------------------------- shared steps

// Tests whose every operand is read: the elements of a braced list are evaluated
// in order, so each test is made, left first, before the results are combined.
bool Or(std::initializer_list<bool> tests) {
    for (bool t : tests)
        if (t) return true;
    return false;
}
bool And(std::initializer_list<bool> tests) {
    for (bool t : tests)
        if (!t) return false;
    return true;
}

// The host-side counter that the global-behaviour methods count down, and the
// host's function request: -2 asks the host to run its refresh function.
constexpr const char* kResetCountdown = "RESETING_LOCAL";
constexpr const char* kInvokeFunction = "__QRV__INVOKEFUNCTIONID";
constexpr std::int32_t kRefreshRequest = -2;
// The value GlobalBehavior_Static_Refresh starts an idle countdown with.
constexpr std::int32_t kStaticRefreshStart = 25;

// The device-variable codes (DeviceVariableCodeTable) the dynamic-variable
// actions assign and test.
enum DeviceVariableCode : std::int32_t {
    kPressure = 0,
    kCorrectedPressure = 1,
    kSuppressedFlow = 5,
    kTotalizer1 = 6,
    kTotalizer2 = 7,
    kLevelBeforeLin = 8,
    kTankContent = 9,
};
// The four dynamic-variable codes, in the order the actions visit them.
constexpr const char* kDynamicVariableCodes[] = {
    "primary_variable_code",
    "secondary_variable_code",
    "tertiary_variable_code",
    "fourth_variable_code",
};

// The level adjusted dry: (LevelType 0 and LevelAdjustMode 1) or (LevelType 2 and
// LevelAdjustMode 1), all four read.
bool DryAdjustedLevel(Run& r) {
    return Or({And({r.IntValue("LevelType") == 0, r.IntValue("LevelAdjustMode") == 1}),
               And({r.IntValue("LevelType") == 2, r.IntValue("LevelAdjustMode") == 1})});
}

// ConfigurationType 2 or ConfigurationType 1 (both read): a quick-setup
// configuration.
bool EasyConfiguration(Run& r) {
    return Or({r.IntValue("ConfigurationType") == 2, r.IntValue("ConfigurationType") == 1});
}

// The unit codes a level or tank content has, chosen by its measurand (read once);
// a measurand the device does not list gives 0.
std::int32_t LinearLevelUnit(Run& r) {
    switch (r.IntValue("MeasurandLinear")) {
        case 0: return r.IntValue("HeightUnit");
        case 1: return r.IntValue("VolumeUnit");
        case 2: return r.IntValue("MassUnit");
        case 3: return r.IntValue("PercentUnit");
        default: return 0;
    }
}
std::int32_t LinearizedContentUnit(Run& r) {
    switch (r.IntValue("MeasurandLinearized")) {
        case 0: return r.IntValue("VolumeUnit");
        case 1: return r.IntValue("MassUnit");
        case 2: return r.IntValue("PercentUnit");
        default: return 0;
    }
}
std::int32_t CombinedContentUnit(Run& r) {
    switch (r.IntValue("MeasurandCombined")) {
        case 0:
        case 3: return r.IntValue("VolumeUnit");
        case 1:
        case 4: return r.IntValue("MassUnit");
        case 2:
        case 5: return r.IntValue("PercentUnit");
        default: return 0;
    }
}
std::int32_t CombinedLevelUnit(Run& r) {
    switch (r.IntValue("MeasurandCombined")) {
        case 0:
        case 1:
        case 2: return r.IntValue("HeightUnit");
        case 3:
        case 4:
        case 5: return r.IntValue("PercentUnit");
        default: return 0;
    }
}

// A := B and a commit.
void CopyAndCommit(Run& r, const char* target, const char* source) {
    r.VAssign(target, source);
    r.SaveValues();
}

// Clears one SIL confirmation in the device: the parameter index, the
// confirmation := 0, then the write of that parameter.
void ClearSilConfirmation(Run& r, std::int32_t index, const char* confirmation) {
    r.IAssign(kParameterIndex, index);
    r.IAssign(confirmation, 0);
    r.SendCommand(kWriteParameter);
}

}  // namespace

// ---------------------------------------------------------------- flag setters

QRV_BODY(set__QRV__DTM_is_online) {
    r.start();
    r.IAssign("__QRV__DTM_is_online", 1);
    r.SaveValues();
}

QRV_BODY(GlobalBehavior_InvokeRefreshAfterReset) {
    r.start();
    r.IAssign(kResetCountdown, 1);
    r.SaveValues();
}

QRV_BODY(post_read_device_type) {
    r.start();
    r.IAssign("isOnlineLocal", 1);
    r.SaveValues();
}

// ---------------------------------------------------------------- offline copies

QRV_BODY(method_refresh_MinOutCurrentEasy) {
    r.start();
    if (r.IntValue("isOnlineLocal") == 0)
        CopyAndCommit(r, "MinOutCurrentEasy", "LowLevelEasy");
}

QRV_BODY(method_refresh_MaxOutCurrentEasy) {
    r.start();
    if (r.IntValue("isOnlineLocal") == 0)
        CopyAndCommit(r, "MaxOutCurrentEasy", "HighLevelEasy");
}

QRV_BODY(SetTotalizerUnitsOffline) {
    r.start();
    if (r.IVarValue("isOnlineLocal") == 0) {
        r.IAssign("FlowUnit", 2);
        r.IAssign("Totalizer1Unit", 2);
        r.IAssign("Totalizer2Unit", 2);
        r.SaveValues();
    }
}

// ---------------------------------------------------------------- densities

QRV_BODY(post_edit_LevelAdjustDensity) {
    r.start();
    if (r.IntValue("OperatingMode") == 1)
        if (r.IntValue("ConfigurationType") == 0)
            if (DryAdjustedLevel(r))
                CopyAndCommit(r, "VirtualLevelAdjustDensity", "LevelAdjustDensity");
}

QRV_BODY(post_edit_LevelAdjustDensityEasy) {
    r.start();
    if (r.IntValue("OperatingMode") == 1)
        if (r.IntValue("ConfigurationType") == 2)
            CopyAndCommit(r, "VirtualLevelAdjustDensity", "LevelAdjustDensityEasy");
}

QRV_BODY(post_edit_LevelMeasurementDensityEasy) {
    r.start();
    if (r.IntValue("isOnlineLocal") == 0)
        if (r.IntValue("OperatingMode") == 1)
            if (EasyConfiguration(r))
                CopyAndCommit(r, "VirtualLevelAdjustDensity", "LevelMeasurementDensityEasy");
}

// VirtualLevelAdjustDensity into the densities of the configuration in use: five
// independent steps, each with its own copy and commit.
QRV_BODY(update_LevelMeasurementDensity) {
    r.start();
    if (r.IntValue("isOnlineLocal") != 0) return;
    if (r.IntValue("OperatingMode") != 1) return;
    if (r.IntValue("ConfigurationType") == 0)
        CopyAndCommit(r, "LevelMeasurementDensity", "VirtualLevelAdjustDensity");
    if (r.IntValue("ConfigurationType") == 0)
        if (DryAdjustedLevel(r))
            CopyAndCommit(r, "LevelAdjustDensity", "VirtualLevelAdjustDensity");
    if (EasyConfiguration(r))
        CopyAndCommit(r, "LevelMeasurementDensityEasy", "VirtualLevelAdjustDensity");
    if (r.IntValue("ConfigurationType") == 2)
        CopyAndCommit(r, "LevelAdjustDensityEasy", "VirtualLevelAdjustDensity");
    if (r.IntValue("LevelType") == 2) {
        if (r.IntValue("LevelAdjustMode") == 0)
            if (Or({r.IntValue("MeasurandCombined") == 0, r.IntValue("MeasurandCombined") == 1,
                    r.IntValue("MeasurandCombined") == 2}))
                CopyAndCommit(r, "ReadOnlyLevelAdjustDensity", "VirtualLevelAdjustDensity");
    } else if (And({r.IntValue("LevelType") == 0, r.IntValue("LevelAdjustMode") == 0})) {
        if (r.IntValue("MeasurandLinear") == 0)
            CopyAndCommit(r, "ReadOnlyLevelAdjustDensity", "VirtualLevelAdjustDensity");
    }
}

// ---------------------------------------------------------------- density units

// VirtualLevelUnitDensity into the density unit of the configuration in use; runs
// online as well.
QRV_BODY(update_DensityUnit) {
    r.start();
    if (!NoDownload(r)) return;
    if (r.IntValue("OperatingMode") == 1)
        if (r.IntValue("ConfigurationType") == 0)
            if (Or({r.IntValue("LevelType") == 0, r.IntValue("LevelType") == 2}))
                CopyAndCommit(r, "DensityUnit", "VirtualLevelUnitDensity");
    if (r.IntValue("OperatingMode") == 1)
        if (r.IntValue("ConfigurationType") == 2)
            CopyAndCommit(r, "DensityUnitEasy", "VirtualLevelUnitDensity");
}

// The density unit of the configuration in use back into VirtualLevelUnitDensity:
// offline only, and from DensityUnit only for a level adjusted dry.
QRV_BODY(update_VirtualLevelUnitDensity) {
    r.start();
    if (r.IVarValue("isOnlineLocal") != 0) return;
    if (!NoDownload(r)) return;
    if (r.IntValue("OperatingMode") == 1)
        if (r.IntValue("ConfigurationType") == 0)
            if (DryAdjustedLevel(r))
                CopyAndCommit(r, "VirtualLevelUnitDensity", "DensityUnit");
    if (r.IntValue("OperatingMode") == 1)
        if (r.IntValue("ConfigurationType") == 2)
            CopyAndCommit(r, "VirtualLevelUnitDensity", "DensityUnitEasy");
}

// ---------------------------------------------------------------- local unit variables

QRV_BODY(update_LevelUnitLocal) {
    r.start();
    if (!NoDownload(r)) return;
    if (r.IntValue("OperatingMode") != 1) return;
    std::int32_t unit = 0;
    if (r.IntValue("ConfigurationType") != 0) {
        unit = r.IntValue("OutUnitEasy");
    } else {
        switch (r.IntValue("LevelType")) {
            case 0: unit = LinearLevelUnit(r); break;
            case 2: unit = CombinedLevelUnit(r); break;
            default: unit = 0; break;
        }
    }
    r.AssignInt("LevelUnitLocal", unit);
    r.SaveValues();
}

// No operating-mode test: a level type without tank content gives 0 in every mode.
QRV_BODY(update_TankContentUnitLocal) {
    r.start();
    if (!NoDownload(r)) return;
    std::int32_t unit = 0;
    switch (r.IntValue("LevelType")) {
        case 1: unit = LinearizedContentUnit(r); break;
        case 2: unit = CombinedContentUnit(r); break;
        default: unit = 0; break;
    }
    r.AssignInt("TankContentUnitLocal", unit);
    r.SaveValues();
}

// The unit of the main measured value. A configuration type the device does not
// list assigns nothing; the commit follows in every case.
QRV_BODY(update_MeasuredValueUnitLocal) {
    r.start();
    std::optional<std::int32_t> unit;
    if (r.IntValue("DisplayMainlineContent") == 1) {
        unit = r.IntValue("PercentUnit");
    } else if (r.IntValue("OperatingMode") == 0) {
        unit = r.IntValue("Pressure1Unit");
    } else if (r.IntValue("OperatingMode") == 1) {
        switch (r.IntValue("ConfigurationType")) {
            case 0:
                switch (r.IntValue("LevelType")) {
                    case 0: unit = LinearLevelUnit(r); break;
                    case 1: unit = LinearizedContentUnit(r); break;
                    case 2: unit = CombinedContentUnit(r); break;
                    default: unit = 0; break;
                }
                break;
            case 1:
            case 2: unit = r.IntValue("OutUnitEasy"); break;
            default: break;
        }
    } else {
        unit = r.IntValue("FlowUnit");
    }
    if (unit) r.AssignInt("MeasuredValueUnitLocal", *unit);
    r.SaveValues();
}

// ---------------------------------------------------------------- SIL confirmations

QRV_BODY(post_write_CreepFlowSuppressionEnable) {
    r.start();
    if (NoDownload(r)) ClearSilConfirmation(r, 249, "SilCreepFlowSuppressOffThreshold");
}

// An abort of the first write leaves the second confirmation as it is.
QRV_BODY(post_write_LevelAdjustModeEasy) {
    r.start();
    if (NoDownload(r)) {
        ClearSilConfirmation(r, 284, "SilLowLevelPressureEasy");
        ClearSilConfirmation(r, 282, "SilHighLevelPressureEasy");
    }
}

// ---------------------------------------------------------------- dynamic-variable codes

// Offline: the primary code follows the operating mode, then every code that the
// mode no longer offers falls back to the corrected pressure.
QRV_BODY(post_edit_OperatingMode) {
    r.start();
    if (r.IVarValue("isOnlineLocal") != 0) return;
    switch (r.IVarValue("OperatingMode")) {
        case 0: r.IAssign("primary_variable_code", kPressure); break;
        case 2: r.IAssign("primary_variable_code", kSuppressedFlow); break;
        case 1:
            switch (r.IVarValue("LevelType")) {
                case 1: r.IAssign("primary_variable_code", kTankContent); break;
                case 0:
                case 2: r.IAssign("primary_variable_code", kLevelBeforeLin); break;
                default: break;
            }
            break;
        default: break;
    }
    for (const char* code : kDynamicVariableCodes) {
        switch (r.IVarValue(code)) {
            case kSuppressedFlow:
            case kTotalizer1:
            case kTotalizer2:
                if (r.IVarValue("OperatingMode") != 2) r.IAssign(code, kCorrectedPressure);
                break;
            case kLevelBeforeLin:
                if (!Or({And({r.IVarValue("OperatingMode") == 1, r.IVarValue("LevelType") == 0}),
                         And({r.IVarValue("OperatingMode") == 1, r.IVarValue("LevelType") == 2})}))
                    r.IAssign(code, kCorrectedPressure);
                break;
            case kTankContent:
                if (!Or({And({r.IVarValue("OperatingMode") == 1, r.IVarValue("LevelType") == 1}),
                         And({r.IVarValue("OperatingMode") == 1, r.IVarValue("LevelType") == 2})}))
                    r.IAssign(code, kCorrectedPressure);
                break;
            default: break;
        }
    }
    r.SaveValues();
}

// Offline: a code of the level before linearisation and one of the tank content
// swap when the level type changes between linear and pressure-linearised.
QRV_BODY(post_edit_LevelType) {
    r.start();
    if (r.IVarValue("isOnlineLocal") != 0) return;
    for (const char* code : kDynamicVariableCodes) {
        switch (r.IVarValue("LevelType")) {
            case 1:
                if (r.IVarValue(code) == kLevelBeforeLin) r.IAssign(code, kTankContent);
                break;
            case 0:
                if (r.IVarValue(code) == kTankContent) r.IAssign(code, kLevelBeforeLin);
                break;
            default: break;
        }
    }
    r.SaveValues();
}

// ---------------------------------------------------------------- refresh countdown

// One command 0 per run while the countdown runs; at its end the host is asked
// for a refresh and the countdown is idle again.
QRV_BODY(GlobalBehavior_Reseting) {
    r.start();
    CommAbortPolicy(r);
    if (!(r.IVarValue(kResetCountdown) > 0)) return;
    r.SendCommand(0);
    const std::int32_t n = r.IVarValue(kResetCountdown) - 1;
    if (n > 0) {
        r.IAssign(kResetCountdown, n);
    } else {
        r.IAssign(kInvokeFunction, kRefreshRequest);
        r.IAssign(kResetCountdown, 0);
    }
    r.SaveValues();
}

// Starts an idle countdown at 25 and counts it down by one per run; from 1 on it
// asks the host for a refresh on every run and leaves the counter at 1.
QRV_BODY(GlobalBehavior_Static_Refresh) {
    r.start();
    CommAbortPolicy(r);
    const std::int32_t x = r.IVarValue(kResetCountdown);
    if (!(x > 0)) {
        r.IAssign(kResetCountdown, kStaticRefreshStart);
        r.SaveValues();
        return;
    }
    const std::int32_t n = x - 1;
    if (n > 0)
        r.IAssign(kResetCountdown, n);
    else
        r.IAssign(kInvokeFunction, kRefreshRequest);
    r.SaveValues();
}

namespace {
constexpr BodyEntry kBodies[] = {
    QRV_BODY_ENTRY(set__QRV__DTM_is_online),
    QRV_BODY_ENTRY(GlobalBehavior_InvokeRefreshAfterReset),
    QRV_BODY_ENTRY(post_read_device_type),
    QRV_BODY_ENTRY(method_refresh_MinOutCurrentEasy),
    QRV_BODY_ENTRY(method_refresh_MaxOutCurrentEasy),
    QRV_BODY_ENTRY(SetTotalizerUnitsOffline),
    QRV_BODY_ENTRY(post_edit_LevelAdjustDensity),
    QRV_BODY_ENTRY(post_edit_LevelAdjustDensityEasy),
    QRV_BODY_ENTRY(post_edit_LevelMeasurementDensityEasy),
    QRV_BODY_ENTRY(update_LevelMeasurementDensity),
    QRV_BODY_ENTRY(update_DensityUnit),
    QRV_BODY_ENTRY(update_VirtualLevelUnitDensity),
    QRV_BODY_ENTRY(update_LevelUnitLocal),
    QRV_BODY_ENTRY(update_TankContentUnitLocal),
    QRV_BODY_ENTRY(update_MeasuredValueUnitLocal),
    QRV_BODY_ENTRY(post_write_CreepFlowSuppressionEnable),
    QRV_BODY_ENTRY(post_write_LevelAdjustModeEasy),
    QRV_BODY_ENTRY(post_edit_OperatingMode),
    QRV_BODY_ENTRY(post_edit_LevelType),
    QRV_BODY_ENTRY(GlobalBehavior_Reseting),
    QRV_BODY_ENTRY(GlobalBehavior_Static_Refresh),
};
}  // namespace

std::span<const BodyEntry> actionBodies() { return kBodies; }

}  // namespace methods
