// The service page with its sub-pages (service parameters, current-output trim,
// sensor trim), two of which open only with service access, and the reset menu.
#include "menus/procedures.h"
#include "menus/shared_runs.h"
#include "rules/write_lock.h"

namespace menus {
namespace {

// The online and offline service pages share this label; only their item tables differ.
constexpr std::string_view kLabel_varService_Menu = "|en|SERVICE|de|SERVICE|fr|SERVICE|it|SERVICE";
// Single-entry runs, so that an If can carry one sub-page on its own; System 2 needs none because
// the service tables name it directly.
constexpr Step kSystem1Page[] = {M("Sub_pardSystem1")};
constexpr Step kSensorTrimPage[] = {M("Sub_pardSensorTrim")};
// System 1 and sensor trim both depend on rules::ServiceAccessCondition, while System 2 between
// them is listed without a condition. The offline table below keeps the same order and conditions
// but names the _OFFLINE sub-pages, so a change here usually belongs there too.
constexpr Step kItems_varService_Menu[] = {
    If(rules::ServiceAccessCondition, run(kSystem1Page)),
    M("Sub_pardSystem2"),
    If(rules::ServiceAccessCondition, run(kSensorTrimPage)),
};
constexpr Step kSystem1PageOffline[] = {M("Sub_pardSystem1_OFFLINE")};
constexpr Step kSensorTrimPageOffline[] = {M("Sub_pardSensorTrim_OFFLINE")};
constexpr Step kItems_varService_Menu_OFFLINE[] = {
    If(rules::ServiceAccessCondition, run(kSystem1PageOffline)),
    M("Sub_pardSystem2_OFFLINE"),
    If(rules::ServiceAccessCondition, run(kSensorTrimPageOffline)),
};

constexpr std::string_view kLabel_Sub_pardSystem1 = "|en|SYSTEM 1|de|SYSTEM 1|fr|SYSTEM 1|it|SYSTEM 1";
// Eight service parameters, none of them flagged. kSystem1Offline repeats the same eight in the
// same order.
constexpr Step kSystem1[] = {
    V("MaxTurnDown"),
    V("CreepFlowSuppressionHysteresis"),
    V("PeakHoldIncrementFaktor"),
    V("Temperature1PeakHoldIncrementOffset"),
    V("RecallixSavingCycleTime"),
    V("AccelerationOfGravity"),
    V("NumberOfSensorChanges"),
    V("Pressure1InputInversion"),
};
// Offline twin of kSystem1 with every entry flagged RO.
constexpr Step kSystem1Offline[] = {
    V("MaxTurnDown", RO),
    V("CreepFlowSuppressionHysteresis", RO),
    V("PeakHoldIncrementFaktor", RO),
    V("Temperature1PeakHoldIncrementOffset", RO),
    V("RecallixSavingCycleTime", RO),
    V("AccelerationOfGravity", RO),
    V("NumberOfSensorChanges", RO),
    V("Pressure1InputInversion", RO),
};
// Both System 1 tables wrap their whole run in If(AllParameters, ...). Outside that condition the
// page lists no entries at all.
constexpr Step kItems_Sub_pardSystem1[] = {If(AllParameters, run(kSystem1))};
constexpr Step kItems_Sub_pardSystem1_OFFLINE[] = {If(AllParameters, run(kSystem1Offline))};

constexpr std::string_view kLabel_Sub_pardSystem2 = "|en|SYSTEM 2|de|SYSTEM 2|fr|SYSTEM 2|it|SYSTEM 2";
// The low and high written currents and offset currents. kSystem2Offline repeats them in the same
// order, each flagged RO.
constexpr Step kSystem2[] = {
    V("LowCalWrittenCurrent"),
    V("HighCalWrittenCurrent"),
    V("LowCalOffsetCurrent"),
    V("HighCalOffsetCurrent"),
};
constexpr Step kSystem2Offline[] = {
    V("LowCalWrittenCurrent", RO),
    V("HighCalWrittenCurrent", RO),
    V("LowCalOffsetCurrent", RO),
    V("HighCalOffsetCurrent", RO),
};
// The service page lists System 2 without a condition, yet its entries are still wrapped in
// If(AllParameters, ...).
constexpr Step kItems_Sub_pardSystem2[] = {If(AllParameters, run(kSystem2))};
constexpr Step kItems_Sub_pardSystem2_OFFLINE[] = {If(AllParameters, run(kSystem2Offline))};

constexpr std::string_view kLabel_Sub_pardSensorTrim =
    "|en|SENSOR TRIM|de|SENSOR TRIMM|fr|ETALONNAGE CELLULE|it|REGOL. SENSORE";
// Online, only the two measured trim pressures depend on AllParameters. The damped pressure and
// both written calibration points follow without a condition.
constexpr Step kMeasuredTrimPressures[] = {V("Pressure1LowerCalMeasured"), V("Pressure1UpperCalMeasured")};
constexpr Step kItems_Sub_pardSensorTrim[] = {
    If(AllParameters, run(kMeasuredTrimPressures)),
    V("Pressure1AfterDamping"),
    V("Pressure1LowerCalWritten"),
    V("Pressure1UpperCalWritten"),
};
// Offline keeps the two measured pressures and the damped pressure, all under AllParameters, and
// leaves out the two written calibration points that the online page lists.
constexpr Step kSensorTrimOffline[] = {
    V("Pressure1LowerCalMeasured"),
    V("Pressure1UpperCalMeasured"),
    V("Pressure1AfterDamping"),
};
constexpr Step kItems_Sub_pardSensorTrim_OFFLINE[] = {If(AllParameters, run(kSensorTrimOffline))};

// Unlike the other labels in this file, this one is a single text without |en|...|de|... sections.
constexpr std::string_view kLabel_menu_Reset = "Reset";
// Three reset entries, listed without any condition.
constexpr Step kItems_menu_Reset[] = {V("ResetInputValue"), V("ResetAlarmHistory"), V("ResetTransmitterObservation")};

}  // namespace

// Each builder passes the kernel, model and menu object it received to BuildMenu, together with
// one label and one item table. The online and offline builders of a page share the label and
// differ only in the table.
Menu MenuAttrs_varService_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varService_Menu, kItems_varService_Menu);
}
Menu MenuAttrs_varService_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varService_Menu, kItems_varService_Menu_OFFLINE);
}
Menu MenuAttrs_Sub_pardSystem1(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardSystem1, kItems_Sub_pardSystem1);
}
Menu MenuAttrs_Sub_pardSystem1_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardSystem1, kItems_Sub_pardSystem1_OFFLINE);
}
Menu MenuAttrs_Sub_pardSystem2(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardSystem2, kItems_Sub_pardSystem2);
}
Menu MenuAttrs_Sub_pardSystem2_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardSystem2, kItems_Sub_pardSystem2_OFFLINE);
}
Menu MenuAttrs_Sub_pardSensorTrim(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardSensorTrim, kItems_Sub_pardSensorTrim);
}
Menu MenuAttrs_Sub_pardSensorTrim_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardSensorTrim, kItems_Sub_pardSensorTrim_OFFLINE);
}
Menu MenuAttrs_menu_Reset(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_menu_Reset, kItems_menu_Reset);
}

}  // namespace menus
