// The 32 points of the linearisation table under edit, reachable by point number
// (XValue_00_00, YValue_00_00) and by their device parameter index 10020 + k
// (the _com arrays, which the indexed-parameter commands use).
#include <array>
#include <cstddef>

#include "arrays/procedures.h"

namespace arrays {
namespace {

// Both name tables and all four element arrays have this length. A table with more names fails to
// compile, but one with fewer compiles with default names in the missing points, so adding a point
// means extending both tables.
constexpr std::size_t kPoints = 32;
// The first device parameter index of the points.
constexpr std::int16_t kFirstPointParameter = 10020;

// The X and Y variable of each point k, in point order.
constexpr std::array<std::string_view, kPoints> kXPoints = {
    "LEInputLevelManual_1_0",
    "LEInputLevelManual_1_1",
    "LEInputLevelManual_1_2",
    "LEInputLevelManual_1_3",
    "LEInputLevelManual_1_4",
    "LEInputLevelManual_1_5",
    "LEInputLevelManual_1_6",
    "LEInputLevelManual_1_7",
    "LEInputLevelManual_1_8",
    "LEInputLevelManual_1_9",
    "LEInputLevelManual_1_10",
    "LEInputLevelManual_1_11",
    "LEInputLevelManual_1_12",
    "LEInputLevelManual_1_13",
    "LEInputLevelManual_1_14",
    "LEInputLevelManual_1_15",
    "LEInputLevelManual_1_16",
    "LEInputLevelManual_1_17",
    "LEInputLevelManual_1_18",
    "LEInputLevelManual_1_19",
    "LEInputLevelManual_1_20",
    "LEInputLevelManual_1_21",
    "LEInputLevelManual_1_22",
    "LEInputLevelManual_1_23",
    "LEInputLevelManual_1_24",
    "LEInputLevelManual_1_25",
    "LEInputLevelManual_1_26",
    "LEInputLevelManual_1_27",
    "LEInputLevelManual_1_28",
    "LEInputLevelManual_1_29",
    "LEInputLevelManual_1_30",
    "LEInputLevelManual_1_31",
};
constexpr std::array<std::string_view, kPoints> kYPoints = {
    "LE_InputVolume_1_0",
    "LE_InputVolume_1_1",
    "LE_InputVolume_1_2",
    "LE_InputVolume_1_3",
    "LE_InputVolume_1_4",
    "LE_InputVolume_1_5",
    "LE_InputVolume_1_6",
    "LE_InputVolume_1_7",
    "LE_InputVolume_1_8",
    "LE_InputVolume_1_9",
    "LE_InputVolume_1_10",
    "LE_InputVolume_1_11",
    "LE_InputVolume_1_12",
    "LE_InputVolume_1_13",
    "LE_InputVolume_1_14",
    "LE_InputVolume_1_15",
    "LE_InputVolume_1_16",
    "LE_InputVolume_1_17",
    "LE_InputVolume_1_18",
    "LE_InputVolume_1_19",
    "LE_InputVolume_1_20",
    "LE_InputVolume_1_21",
    "LE_InputVolume_1_22",
    "LE_InputVolume_1_23",
    "LE_InputVolume_1_24",
    "LE_InputVolume_1_25",
    "LE_InputVolume_1_26",
    "LE_InputVolume_1_27",
    "LE_InputVolume_1_28",
    "LE_InputVolume_1_29",
    "LE_InputVolume_1_30",
    "LE_InputVolume_1_31",
};

// Point k at index first + k, ascending; each names its variable, without texts.
constexpr std::array<Element, kPoints> PointElements(const std::array<std::string_view, kPoints>& points,
                                                     std::int16_t first) {
    // Value-initialised so the loop can fill it during constant evaluation; every slot is
    // overwritten below.
    std::array<Element, kPoints> elements{};
    // The index is first + k. With first 10020, point 5 gets 10025 and the last point gets 10051,
    // which still fits std::int16_t.
    for (std::size_t k = 0; k < kPoints; ++k)
        elements[k] = Element{static_cast<std::int16_t>(first + k), points[k]};
    return elements;
}

// With first 0 the element index equals the point number, so element 7 names
// LEInputLevelManual_1_7.
constexpr auto kXValue = PointElements(kXPoints, 0);
// The _com arrays name the same variables as their plain counterparts; only the indices differ, by
// kFirstPointParameter.
constexpr auto kXValueCom = PointElements(kXPoints, kFirstPointParameter);
constexpr auto kYValue = PointElements(kYPoints, 0);
constexpr auto kYValueCom = PointElements(kYPoints, kFirstPointParameter);

}  // namespace

// Kernel and model are not consulted. The elements are fixed at compile time, so every call adds
// the same 32 elements after NewElementList.
Arr ArrayAttrs_XValue_00_00(Kernel, Model, Arr& Obj) {
    NewElementList(Obj);
    AddElements(Obj, kXValue);
    return Obj;
}

// Differs from ArrayAttrs_XValue_00_00 only in the element array it adds.
Arr ArrayAttrs_XValue_00_00_com(Kernel, Model, Arr& Obj) {
    NewElementList(Obj);
    AddElements(Obj, kXValueCom);
    return Obj;
}

// Builds the Y counterpart from kYPoints, so X and Y element k describe the same point.
Arr ArrayAttrs_YValue_00_00(Kernel, Model, Arr& Obj) {
    NewElementList(Obj);
    AddElements(Obj, kYValue);
    return Obj;
}

// The X and Y _com arrays use the same indices, so one parameter index names a point's X in one
// array and its Y in the other.
Arr ArrayAttrs_YValue_00_00_com(Kernel, Model, Arr& Obj) {
    NewElementList(Obj);
    AddElements(Obj, kYValueCom);
    return Obj;
}

}  // namespace arrays
