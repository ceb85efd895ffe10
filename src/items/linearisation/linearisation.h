#pragma once
// The variables of the linearisation table: the device-side table (mode,
// selection, editing hooks, index, point values and buffers), the host's copy of
// its 32 points with the transfer index and change counter, and the variables of
// the host's table editor. Each variable has an attribute procedure
// VarAttrs_<item> and a validity procedure VarValidity_<item>; the area's table
// (table.cpp) lists them.
#include <cstddef>

#include "host/codes.h"
#include "model/variable.h"

namespace items::linearisation {

using model::Kernel;
using model::Model;
using model::Var;

namespace TypeCode = host::TypeCode;
namespace VariableClass = host::VariableClass;

#define QRV_LIN_VARIABLE(item)                        \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj); \
    Var VarValidity_##item(Kernel k, Model cm, Var& Obj);

// Table mode, selection and editing (device_table.cpp).
QRV_LIN_VARIABLE(LinearisationTableMode)
QRV_LIN_VARIABLE(LinearizationTableSelection)
QRV_LIN_VARIABLE(LinearizationTablePreEdit)
QRV_LIN_VARIABLE(LinearizationTablePostView)
QRV_LIN_VARIABLE(LevelTankDescription)

// Table index and point values (device_table.cpp).
QRV_LIN_VARIABLE(LinearisationTableIndex)
QRV_LIN_VARIABLE(LinearisationTableXValue)
QRV_LIN_VARIABLE(LinearisationTableYValue)
QRV_LIN_VARIABLE(LinearisationTableXYValues)

// Table buffers (device_table.cpp).
QRV_LIN_VARIABLE(LinearisationTableXBuffer)
QRV_LIN_VARIABLE(LinearisationTableYBuffer)
QRV_LIN_VARIABLE(ReadOnlyLinearisationTableXValue)

// The host's copy of the table (local_points.cpp): the transfer index and the
// change counter. The 64 point variables are the templates below.
QRV_LIN_VARIABLE(Lin2index)
QRV_LIN_VARIABLE(parLocalTableModified)

// The table editor's interface (editor.cpp).
QRV_LIN_VARIABLE(StatusCallback_00)
QRV_LIN_VARIABLE(ProgressCallback_00)
QRV_LIN_VARIABLE(LinTypeX_00)
QRV_LIN_VARIABLE(LinTypeY_00)
QRV_LIN_VARIABLE(LinTankList_00)
QRV_LIN_VARIABLE(TableDisplayType)
QRV_LIN_VARIABLE(DifferentialUnitMap)
QRV_LIN_VARIABLE(LinMode)
QRV_LIN_VARIABLE(LinTable)
QRV_LIN_VARIABLE(LinTankIDCharset)
QRV_LIN_VARIABLE(LinTankIDLength)
QRV_LIN_VARIABLE(KyrDeviceChannel1)
QRV_LIN_VARIABLE(LevelTankDescription_LOCAL)

// The table editor's unit variables (editor.cpp).
QRV_LIN_VARIABLE(LevelUnit)
QRV_LIN_VARIABLE(TankContentUnit)
QRV_LIN_VARIABLE(MassUnitUserValue)
QRV_LIN_VARIABLE(VolumeUnitUserValue)
QRV_LIN_VARIABLE(HeightUnitUserValue)
QRV_LIN_VARIABLE(Pressure1UnitUserValue)

#undef QRV_LIN_VARIABLE

// ---------------------------------------------------------------- local table points

// The host keeps the device's table as 32 points, each an X variable
// LEInputLevelManual_1_<k> and a Y variable LE_InputVolume_1_<k>. The points of a
// column differ only in the number in their label, so one body serves each column
// and the procedures of point k are its instantiation for k.
inline constexpr std::size_t kTablePoints = 32;

// The body of every X point, labelled "X-Value <point>".
Var XPointAttrs(Kernel k, Model cm, Var& Obj, std::size_t point);
// The body of every Y point, labelled "Y-Value <point>".
Var YPointAttrs(Kernel k, Model cm, Var& Obj, std::size_t point);
// The validity of every point: always valid.
Var PointValidity(Var& Obj);

template <std::size_t Point>
Var VarAttrs_LEInputLevelManual_1(Kernel k, Model cm, Var& Obj) {
    static_assert(Point < kTablePoints);
    return XPointAttrs(k, cm, Obj, Point);
}
template <std::size_t Point>
Var VarValidity_LEInputLevelManual_1(Kernel, Model, Var& Obj) {
    static_assert(Point < kTablePoints);
    return PointValidity(Obj);
}
template <std::size_t Point>
Var VarAttrs_LE_InputVolume_1(Kernel k, Model cm, Var& Obj) {
    static_assert(Point < kTablePoints);
    return YPointAttrs(k, cm, Obj, Point);
}
template <std::size_t Point>
Var VarValidity_LE_InputVolume_1(Kernel, Model, Var& Obj) {
    static_assert(Point < kTablePoints);
    return PointValidity(Obj);
}

}  // namespace items::linearisation
