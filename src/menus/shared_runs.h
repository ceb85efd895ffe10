#pragma once
// Runs of menu entries that several menus list alike.
#include "menus/conditions.h"

namespace menus {

// The low and high level points, without and with READ_ONLY.
inline constexpr Step kLevelPoints[] = {V("LowLevel"), V("HighLevel")};
inline constexpr Step kLevelPointsReadOnly[] = {V("LowLevel", RO), V("HighLevel", RO)};
inline constexpr Step kLevelPointsInLevelMode[] = {
    If(EasyLevelConfiguration, run(kLevelPoints), run(kLevelPointsReadOnly)),
};
// Read-only only in the standard level configuration of a level measurement.
inline constexpr Step kLevelPointsByConfiguration =
    If(LevelMeasurement, run(kLevelPointsInLevelMode), run(kLevelPoints));

// The low and high level points of the easy configurations: editable only for a
// dry adjustment in level measurement.
inline constexpr Step kEasyLevelPoints[] = {V("LowLevelEasy"), V("HighLevelEasy")};
inline constexpr Step kEasyLevelPointsReadOnly[] = {V("LowLevelEasy", RO), V("HighLevelEasy", RO)};
inline constexpr Step kEasyLevelPointsByAdjustment =
    If(DryEasyLevelAdjustment, run(kEasyLevelPoints), run(kEasyLevelPointsReadOnly));

// The seven simulation variables.
inline constexpr Step kSimulationValues[] = {
    V("SimulationMode"),       V("Pressure1SimulationValue"),   V("FlowSimulationValue"),
    V("LevelSimulationValue"), V("TankContentSimulationValue"), V("CurrentSimulationValue"),
    V("AlarmSimulationValue"),
};

// What the host's table editor works with: units, the editor's copy of the tank
// description, the two table transfer methods, the editor's status and progress,
// the tank content unit, then the 32 X points and the 32 Y points of its table.
inline constexpr Step kTableEditorItems[] = {
    V("MassUnit"),
    V("VolumeUnit"),
    V("LevelTankDescription_LOCAL"),
    Method("ReadTableFromDevice_00"),
    Method("WriteTableToDevice_00"),
    V("StatusCallback_00"),
    V("ProgressCallback_00"),
    V("TankContentUnit"),
    V("LEInputLevelManual_1_0"),
    V("LEInputLevelManual_1_1"),
    V("LEInputLevelManual_1_2"),
    V("LEInputLevelManual_1_3"),
    V("LEInputLevelManual_1_4"),
    V("LEInputLevelManual_1_5"),
    V("LEInputLevelManual_1_6"),
    V("LEInputLevelManual_1_7"),
    V("LEInputLevelManual_1_8"),
    V("LEInputLevelManual_1_9"),
    V("LEInputLevelManual_1_10"),
    V("LEInputLevelManual_1_11"),
    V("LEInputLevelManual_1_12"),
    V("LEInputLevelManual_1_13"),
    V("LEInputLevelManual_1_14"),
    V("LEInputLevelManual_1_15"),
    V("LEInputLevelManual_1_16"),
    V("LEInputLevelManual_1_17"),
    V("LEInputLevelManual_1_18"),
    V("LEInputLevelManual_1_19"),
    V("LEInputLevelManual_1_20"),
    V("LEInputLevelManual_1_21"),
    V("LEInputLevelManual_1_22"),
    V("LEInputLevelManual_1_23"),
    V("LEInputLevelManual_1_24"),
    V("LEInputLevelManual_1_25"),
    V("LEInputLevelManual_1_26"),
    V("LEInputLevelManual_1_27"),
    V("LEInputLevelManual_1_28"),
    V("LEInputLevelManual_1_29"),
    V("LEInputLevelManual_1_30"),
    V("LEInputLevelManual_1_31"),
    V("LE_InputVolume_1_0"),
    V("LE_InputVolume_1_1"),
    V("LE_InputVolume_1_2"),
    V("LE_InputVolume_1_3"),
    V("LE_InputVolume_1_4"),
    V("LE_InputVolume_1_5"),
    V("LE_InputVolume_1_6"),
    V("LE_InputVolume_1_7"),
    V("LE_InputVolume_1_8"),
    V("LE_InputVolume_1_9"),
    V("LE_InputVolume_1_10"),
    V("LE_InputVolume_1_11"),
    V("LE_InputVolume_1_12"),
    V("LE_InputVolume_1_13"),
    V("LE_InputVolume_1_14"),
    V("LE_InputVolume_1_15"),
    V("LE_InputVolume_1_16"),
    V("LE_InputVolume_1_17"),
    V("LE_InputVolume_1_18"),
    V("LE_InputVolume_1_19"),
    V("LE_InputVolume_1_20"),
    V("LE_InputVolume_1_21"),
    V("LE_InputVolume_1_22"),
    V("LE_InputVolume_1_23"),
    V("LE_InputVolume_1_24"),
    V("LE_InputVolume_1_25"),
    V("LE_InputVolume_1_26"),
    V("LE_InputVolume_1_27"),
    V("LE_InputVolume_1_28"),
    V("LE_InputVolume_1_29"),
    V("LE_InputVolume_1_30"),
    V("LE_InputVolume_1_31"),
};

}  // namespace menus
