/*
 * Builds, at compile time, the area's single variable table and hands it out as a span. Each entry
 * pairs a variable's name with its attribute and validity procedures. The device-side entries and
 * the host-side editor entries are listed by name. The 64 point entries pair each name from
 * kXPointNames and kYPointNames with the point templates of linearisation.h, instantiated for the
 * same index. The table's order is device side, X points, Y points, then editor, and that is the
 * order of registration.
 */
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "items/linearisation/linearisation.h"
#include "items/tables.h"

namespace items {

namespace {

using namespace items::linearisation;

// The names of the host's table points; entry k is point k.
constexpr std::string_view kXPointNames[kTablePoints] = {
    "LEInputLevelManual_1_0", "LEInputLevelManual_1_1", "LEInputLevelManual_1_2", "LEInputLevelManual_1_3",
    "LEInputLevelManual_1_4", "LEInputLevelManual_1_5", "LEInputLevelManual_1_6", "LEInputLevelManual_1_7",
    "LEInputLevelManual_1_8", "LEInputLevelManual_1_9", "LEInputLevelManual_1_10", "LEInputLevelManual_1_11",
    "LEInputLevelManual_1_12", "LEInputLevelManual_1_13", "LEInputLevelManual_1_14", "LEInputLevelManual_1_15",
    "LEInputLevelManual_1_16", "LEInputLevelManual_1_17", "LEInputLevelManual_1_18", "LEInputLevelManual_1_19",
    "LEInputLevelManual_1_20", "LEInputLevelManual_1_21", "LEInputLevelManual_1_22", "LEInputLevelManual_1_23",
    "LEInputLevelManual_1_24", "LEInputLevelManual_1_25", "LEInputLevelManual_1_26", "LEInputLevelManual_1_27",
    "LEInputLevelManual_1_28", "LEInputLevelManual_1_29", "LEInputLevelManual_1_30", "LEInputLevelManual_1_31",
};
// Entry k must name Y point k, as kXPointNames does for X, because buildTable pairs each name with
// the procedures of the same index.
constexpr std::string_view kYPointNames[kTablePoints] = {
    "LE_InputVolume_1_0", "LE_InputVolume_1_1", "LE_InputVolume_1_2", "LE_InputVolume_1_3",
    "LE_InputVolume_1_4", "LE_InputVolume_1_5", "LE_InputVolume_1_6", "LE_InputVolume_1_7",
    "LE_InputVolume_1_8", "LE_InputVolume_1_9", "LE_InputVolume_1_10", "LE_InputVolume_1_11",
    "LE_InputVolume_1_12", "LE_InputVolume_1_13", "LE_InputVolume_1_14", "LE_InputVolume_1_15",
    "LE_InputVolume_1_16", "LE_InputVolume_1_17", "LE_InputVolume_1_18", "LE_InputVolume_1_19",
    "LE_InputVolume_1_20", "LE_InputVolume_1_21", "LE_InputVolume_1_22", "LE_InputVolume_1_23",
    "LE_InputVolume_1_24", "LE_InputVolume_1_25", "LE_InputVolume_1_26", "LE_InputVolume_1_27",
    "LE_InputVolume_1_28", "LE_InputVolume_1_29", "LE_InputVolume_1_30", "LE_InputVolume_1_31",
};

// #item makes the entry's name the exact spelling of the variable, and an item that lacks either
// procedure fails to compile.
#define QRV_LIN_ENTRY(item) model::VariableEntry{#item, &VarAttrs_##item, &VarValidity_##item}

// The device-side table, in the order of its registration.
constexpr model::VariableEntry kDeviceTable[] = {
    QRV_LIN_ENTRY(LinearisationTableIndex),
    QRV_LIN_ENTRY(LinearisationTableXValue),
    QRV_LIN_ENTRY(LinearisationTableYValue),
    QRV_LIN_ENTRY(LinearisationTableXBuffer),
    QRV_LIN_ENTRY(LinearisationTableYBuffer),
    QRV_LIN_ENTRY(LinearisationTableMode),
    QRV_LIN_ENTRY(ReadOnlyLinearisationTableXValue),
    QRV_LIN_ENTRY(LevelTankDescription),
    QRV_LIN_ENTRY(LinearizationTablePostView),
    QRV_LIN_ENTRY(LinearizationTableSelection),
    QRV_LIN_ENTRY(LinearizationTablePreEdit),
    QRV_LIN_ENTRY(LinearisationTableXYValues),
};

// The host-side variables that follow the 64 points, in the order of their registration.
constexpr model::VariableEntry kEditorVariables[] = {
    QRV_LIN_ENTRY(Lin2index),
    QRV_LIN_ENTRY(LevelUnit),
    QRV_LIN_ENTRY(TankContentUnit),
    QRV_LIN_ENTRY(MassUnitUserValue),
    QRV_LIN_ENTRY(VolumeUnitUserValue),
    QRV_LIN_ENTRY(HeightUnitUserValue),
    QRV_LIN_ENTRY(Pressure1UnitUserValue),
    QRV_LIN_ENTRY(parLocalTableModified),
    QRV_LIN_ENTRY(StatusCallback_00),
    QRV_LIN_ENTRY(ProgressCallback_00),
    QRV_LIN_ENTRY(LinTypeX_00),
    QRV_LIN_ENTRY(LinTypeY_00),
    QRV_LIN_ENTRY(LinTankList_00),
    QRV_LIN_ENTRY(TableDisplayType),
    QRV_LIN_ENTRY(DifferentialUnitMap),
    QRV_LIN_ENTRY(LinMode),
    QRV_LIN_ENTRY(LinTable),
    QRV_LIN_ENTRY(LinTankIDCharset),
    QRV_LIN_ENTRY(LinTankIDLength),
    QRV_LIN_ENTRY(KyrDeviceChannel1),
    QRV_LIN_ENTRY(LevelTankDescription_LOCAL),
};

#undef QRV_LIN_ENTRY

// The count is 12 device-side entries plus 64 points plus 21 host-side variables, which gives 97,
// the number the static check below holds to.
constexpr std::size_t kVariableCount = std::size(kDeviceTable) + 2 * kTablePoints + std::size(kEditorVariables);

// The whole table: the device-side table, the X points 0 to 31, the Y points 0 to
// 31, then the editor's variables. Point k's entry names point k's procedures.
template <std::size_t... Point>
constexpr std::array<model::VariableEntry, kVariableCount> buildTable(std::index_sequence<Point...>) {
    // The array is value-initialised, then filled in one pass; n counts the slots used and stands
    // at 12 after the device-side entries.
    std::array<model::VariableEntry, kVariableCount> table{};
    std::size_t n = 0;
    for (const auto& e : kDeviceTable) table[n++] = e;
    ((table[n++] = model::VariableEntry{kXPointNames[Point], &VarAttrs_LEInputLevelManual_1<Point>,
                                         &VarValidity_LEInputLevelManual_1<Point>}),
     ...);
    ((table[n++] = model::VariableEntry{kYPointNames[Point], &VarAttrs_LE_InputVolume_1<Point>,
                                         &VarValidity_LE_InputVolume_1<Point>}),
     ...);
    // The comma folds run from point 0 upward, with X points in slots 12 to 43 and Y points in 44
    // to 75, so the editor variables fill 76 to 96 and n ends at 97.
    for (const auto& e : kEditorVariables) table[n++] = e;
    return table;
}

// Points 0 to 31 instantiate each point template once, and the templates' static_assert rejects
// any index from 32 up.
constexpr auto kLinearisationVariables = buildTable(std::make_index_sequence<kTablePoints>{});
// The build fails if an entry is added or removed without this count being updated to match.
static_assert(kLinearisationVariables.size() == 97);

}  // namespace

// The span views the constant array, which lives for the whole program, so callers may keep it.
std::span<const model::VariableEntry> linearisationVariables() { return kLinearisationVariables; }

}  // namespace items
