// The settings branch: the settings page, the position adjustment, the basic setup
// (pressure, flow and level setup side by side, with the few entries that depend
// on the operating mode) and the extended setup, each online and offline.
#include "menus/procedures.h"
#include "menus/shared_runs.h"

namespace menus {
namespace {

// Shared by the online and offline settings pages.
constexpr std::string_view kLabel_varSettings_Menu =
    "|en|SETTINGS|de|ABGLEICH|fr|CONFIGURATION|it|IMPOSTAZIONI";
constexpr Step kLinearisationPage[] = {M("Sub_pardLinearisation")};
// Position adjustment, basic setup and extended setup are always listed. The linearisation page
// comes last and only under LinearisedStandardLevel. The offline table repeats this order with the
// _OFFLINE sub-pages, so the two tables should be edited together.
constexpr Step kItems_varSettings_Menu[] = {
    M("Sub_pardPositionAdjustment"),
    M("Sub_pardBasicSetup"),
    M("Sub_pardExtendedSetup"),
    If(LinearisedStandardLevel, run(kLinearisationPage)),
};
constexpr Step kLinearisationPageOffline[] = {M("Sub_pardLinearisation_OFFLINE")};
constexpr Step kItems_varSettings_Menu_OFFLINE[] = {
    M("Sub_pardPositionAdjustment_OFFLINE"),
    M("Sub_pardBasicSetup_OFFLINE"),
    M("Sub_pardExtendedSetup_OFFLINE"),
    If(LinearisedStandardLevel, run(kLinearisationPageOffline)),
};

// One label for both position-adjustment tables.
constexpr std::string_view kLabel_Sub_pardPositionAdjustment =
    "|en|POSITION ADJUST.|de|LAGEABGLEICH|fr|CORRECT. POSITION|it|AGGIUSTAM.POSIZIONE";
// Online lists the damped pressure, both accept entries and the install offset, none of them
// flagged.
constexpr Step kItems_Sub_pardPositionAdjustment[] = {
    V("Pressure1AfterDamping"),
    V("Pressure1AcceptZeroInstallOffset"),
    V("Pressure1AcceptInstallOffset"),
    V("Pressure1InstallOffset"),
};
// Offline leaves out Pressure1AcceptZeroInstallOffset and flags the damped pressure RO. It keeps
// Pressure1AcceptInstallOffset and the install offset as online.
constexpr Step kItems_Sub_pardPositionAdjustment_OFFLINE[] = {
    V("Pressure1AfterDamping", RO),
    V("Pressure1AcceptInstallOffset"),
    V("Pressure1InstallOffset"),
};

// ---------------------------------------------------------------- basic setup
constexpr std::string_view kLabel_Sub_pardBasicSetup =
    "|en|BASIC SETUP|de|GRUNDABGLEICH|fr|CONFIG. DE BASE|it|TARATURA DI BASE";

// Pressure user-unit text and scale. Both basic setup tables list them right after Pressure1Unit
// and only under AllParameters.
constexpr Step kPressureUserUnit[] = {V("Pressure1UnitText"), V("Pressure1UnitScale")};
// A single-entry run, so that MeasurandLinearized can sit behind AllParameters between
// MeasurandLinear and MeasurandCombined in both tables.
constexpr Step kMeasurandLinearized[] = {V("MeasurandLinearized")};
// Nine unit and linear-limit entries shared by the online and offline basic setup, each time
// placed after the plain unit entries under AllParameters.
constexpr Step kUserUnitsAndLinearLimits[] = {
    V("HeightUnitScale"),   V("VolumeUnitText"),    V("VolumeUnitScale"),
    V("MassUnitText"),      V("MassUnitScale"),     V("LinearPressureMin"),
    V("LinearPressureMax"), V("LinearLevelMin"),    V("LinearLevelMax"),
};
// Each of these single-entry runs lets one condition add one measured value. The damped pressure
// comes under WetStandardLevelAdjustment, its _DIAG variant under WetEasyPressureAdjustment, and
// the measured actual easy level under WetEasyHeightAdjustment.
constexpr Step kMeasuredPressure[] = {V("Pressure1AfterDamping")};
// DensityUnit, added under DryStandardLevelAdjustment in both basic setup tables.
constexpr Step kDensityUnit[] = {V("DensityUnit")};
constexpr Step kMeasuredPressureDiag[] = {V("Pressure1AfterDamping_DIAG")};
constexpr Step kMeasuredActualLevelEasy[] = {V("MeasuredActualLevelEasy")};

// Online pairs ReadOnlyLevelAdjustDensity with LevelOffset. Offline splits them:
// kReadOnlyAdjustDensity keeps the density, and LevelOffset heads kEasyConfigurationOffline.
// Either way, both are listed only under AllParameters.
constexpr Step kAdjustDensityAndOffset[] = {V("ReadOnlyLevelAdjustDensity"), V("LevelOffset")};
// Output unit and adjust mode come first, then the measured value that the wet easy conditions
// select. After that come the two easy level pressures with the easy offset between them, and last
// the two output currents.
constexpr Step kEasyConfiguration[] = {
    V("OutUnitEasy"),
    V("LevelAdjustModeEasy"),
    If(WetEasyPressureAdjustment, run(kMeasuredPressureDiag)),
    If(WetEasyHeightAdjustment, run(kMeasuredActualLevelEasy)),
    V("LowLevelPressureEasy"),
    V("LevelOffsetEasy"),
    V("HighLevelPressureEasy"),
    V("MinOutCurrentEasy"),
    V("MaxOutCurrentEasy"),
};

// Pressure, flow and level entries follow each other in one list and are shown whatever the
// measuring mode. Only the AllParameters runs and the wet and dry adjustment conditions change
// what appears. The pressure-range accept entries and the measured values appear here but not in
// the offline table.
constexpr Step kItems_Sub_pardBasicSetup[] = {
    V("Pressure1Unit"),
    If(AllParameters, run(kPressureUserUnit)),
    V("PressureLowerRangeValue"),
    V("PressureUpperRangeValue"),
    V("AcceptPressureLowerRangeValue"),
    V("AcceptPressureUpperRangeValue"),
    V("FlowType"),
    V("FlowUnit"),
    V("FlowUnitText"),
    V("FlowUnitScale"),
    V("FlowMax"),
    V("FlowMaxPressure"),
    V("LevelType"),
    V("MeasurandLinear"),
    If(AllParameters, run(kMeasurandLinearized)),
    V("MeasurandCombined"),
    V("HeightUnit"),
    V("HeightUnitText"),
    V("VolumeUnit"),
    V("MassUnit"),
    If(AllParameters, run(kUserUnitsAndLinearLimits)),
    V("LevelAdjustMode"),
    If(WetStandardLevelAdjustment, run(kMeasuredPressure)),
    V("LowLevel"),
    V("LowLevelPressure"),
    V("HighLevel"),
    V("HighLevelPressure"),
    If(AllParameters, run(kAdjustDensityAndOffset)),
    If(DryStandardLevelAdjustment, run(kDensityUnit)),
    V("VirtualVolumeUnit"),
    V("VirtualVolumeUnitText"),
    V("VirtualVolumeUnitScale"),
    V("LevelAdjustDensity"),
    V("LevelTankVolume"),
    V("LevelTankHeight"),
    V("Level100PercentValue"),
    V("LevelLowerRangeValue"),
    V("LevelUpperRangeValue"),
    V("HeightUnitEasy"),
    V("DensityUnitEasy"),
    V("LevelAdjustDensityEasy"),
    V("LowLevelEasy"),
    V("HighLevelEasy"),
    V("Level100PercentValueEasy"),
    V("ActivePressure1Damping"),
    If(AllParameters, run(kEasyConfiguration)),
};

// Offline: no acceptance items and no measured values; the level points are
// always listed, read-only where the configuration does not let them be edited.
constexpr Step kReadOnlyAdjustDensity[] = {V("ReadOnlyLevelAdjustDensity")};
// Offline counterpart of kEasyConfiguration without the measured values. It gains LevelOffset at
// its head in place of kAdjustDensityAndOffset.
constexpr Step kEasyConfigurationOffline[] = {
    V("LevelOffset"),          V("OutUnitEasy"),       V("LevelAdjustModeEasy"),
    V("LowLevelPressureEasy"), V("LevelOffsetEasy"),   V("HighLevelPressureEasy"),
    V("MinOutCurrentEasy"),    V("MaxOutCurrentEasy"),
};

// Offline takes the level points from kLevelPointsByConfiguration and kEasyLevelPointsByAdjustment
// in shared_runs.h rather than plain entries. For a level measurement in the standard
// configuration, LowLevel and HighLevel come out flagged RO. Under EasyLevelConfiguration, or
// outside LevelMeasurement, they are unflagged. The easy points are unflagged only when
// DryEasyLevelAdjustment holds. The order of the units and level entries also differs from the
// online table.
constexpr Step kItems_Sub_pardBasicSetup_OFFLINE[] = {
    V("Pressure1Unit"),
    If(AllParameters, run(kPressureUserUnit)),
    V("PressureLowerRangeValue"),
    V("PressureUpperRangeValue"),
    V("FlowType"),
    V("FlowUnit"),
    V("FlowUnitText"),
    V("FlowUnitScale"),
    V("FlowMax"),
    V("FlowMaxPressure"),
    V("LevelType"),
    V("MeasurandLinear"),
    If(AllParameters, run(kMeasurandLinearized)),
    V("MeasurandCombined"),
    V("HeightUnit"),
    V("VolumeUnit"),
    V("MassUnit"),
    V("HeightUnitText"),
    If(AllParameters, run(kUserUnitsAndLinearLimits)),
    V("VirtualVolumeUnit"),
    V("VirtualVolumeUnitText"),
    V("VirtualVolumeUnitScale"),
    V("LevelAdjustMode"),
    V("LowLevelPressure"),
    V("HighLevelPressure"),
    kLevelPointsByConfiguration,
    If(AllParameters, run(kReadOnlyAdjustDensity)),
    If(DryStandardLevelAdjustment, run(kDensityUnit)),
    V("DensityUnitEasy"),
    V("LevelAdjustDensity"),
    V("LevelAdjustDensityEasy"),
    V("LevelTankVolume"),
    V("LevelTankHeight"),
    V("Level100PercentValue"),
    V("Level100PercentValueEasy"),
    kEasyLevelPointsByAdjustment,
    V("HeightUnitEasy"),
    If(AllParameters, run(kEasyConfigurationOffline)),
    V("LevelLowerRangeValue"),
    V("LevelUpperRangeValue"),
    V("ActivePressure1Damping"),
};

// ---------------------------------------------------------------- extended setup
constexpr std::string_view kLabel_Sub_pardExtendedSetup =
    "|en|EXTENDED SETUP|de|ERWEIT. ABGLEICH|fr|CONFIGUR.ETENDUE|it|IMPOSTAZIONI ESTESE";
// The creep-flow off threshold, used under AllParameters by both extended setup tables.
constexpr Step kCreepFlowThreshold[] = {V("CreepFlowSuppressionOffThreshold")};
// Online densities and tank range. The offline run below is the same minus
// LevelMeasurementDensityEasy.
constexpr Step kDensitiesAndTankRange[] = {
    V("LevelMeasurementDensity"),
    V("LevelMeasurementDensityEasy"),
    V("TankContentLowerRangeValue"),
    V("TankContentUpperRangeValue"),
};
constexpr Step kDensitiesAndTankRangeOffline[] = {
    V("LevelMeasurementDensity"),
    V("TankContentLowerRangeValue"),
    V("TankContentUpperRangeValue"),
};
// The online and offline extended setup match entry for entry except for their final AllParameters
// run.
constexpr Step kItems_Sub_pardExtendedSetup[] = {
    V("TemperatureUnit"),
    V("CreepFlowSuppressionEnable"),
    If(AllParameters, run(kCreepFlowThreshold)),
    V("FlowLowerRangeValue"),
    V("FlowUpperRangeValue"),
    V("LowerRangeValue"),
    V("UpperRangeValue"),
    V("VirtualLevelUnitDensity"),
    V("VirtualLevelAdjustDensity"),
    If(AllParameters, run(kDensitiesAndTankRange)),
};
constexpr Step kItems_Sub_pardExtendedSetup_OFFLINE[] = {
    V("TemperatureUnit"),
    V("CreepFlowSuppressionEnable"),
    If(AllParameters, run(kCreepFlowThreshold)),
    V("FlowLowerRangeValue"),
    V("FlowUpperRangeValue"),
    V("LowerRangeValue"),
    V("UpperRangeValue"),
    V("VirtualLevelUnitDensity"),
    V("VirtualLevelAdjustDensity"),
    If(AllParameters, run(kDensitiesAndTankRangeOffline)),
};

}  // namespace

// Each builder passes one shared label and either the online or the offline item table to
// BuildMenu.
Menu MenuAttrs_varSettings_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varSettings_Menu, kItems_varSettings_Menu);
}
Menu MenuAttrs_varSettings_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varSettings_Menu, kItems_varSettings_Menu_OFFLINE);
}
Menu MenuAttrs_Sub_pardPositionAdjustment(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardPositionAdjustment, kItems_Sub_pardPositionAdjustment);
}
Menu MenuAttrs_Sub_pardPositionAdjustment_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardPositionAdjustment, kItems_Sub_pardPositionAdjustment_OFFLINE);
}
Menu MenuAttrs_Sub_pardBasicSetup(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardBasicSetup, kItems_Sub_pardBasicSetup);
}
Menu MenuAttrs_Sub_pardBasicSetup_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardBasicSetup, kItems_Sub_pardBasicSetup_OFFLINE);
}
Menu MenuAttrs_Sub_pardExtendedSetup(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardExtendedSetup, kItems_Sub_pardExtendedSetup);
}
Menu MenuAttrs_Sub_pardExtendedSetup_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardExtendedSetup, kItems_Sub_pardExtendedSetup_OFFLINE);
}

}  // namespace menus
