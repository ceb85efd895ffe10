// The display, output and operation pages and the totalizer setup, each online and
// offline.
#include "menus/procedures.h"
#include "menus/shared_runs.h"

namespace menus {
namespace {

constexpr std::string_view kLabel_varDisplay_Menu = "|en|DISPLAY|de|ANZEIGE|fr|AFFICHAGE|it|DISPLAY";
// The two conditional entries sit in their own runs, kMainLineFormat and kContrastAndTest. This
// keeps DisplayLanguage, which lies between them, outside the AllParameters condition while the
// entries around it depend on it.
constexpr Step kMainLineFormat[] = {V("AutomaticMainLineFormat"), V("DisplayAlternatingValues")};
constexpr Step kContrastAndTest[] = {V("DisplayContrast"), V("VirtualSilDigitsTestString")};
constexpr Step kItems_varDisplay_Menu[] = {
    V("DisplayMainlineContent"),
    If(AllParameters, run(kMainLineFormat)),
    V("DisplayLanguage"),
    If(AllParameters, run(kContrastAndTest)),
};

constexpr std::string_view kLabel_varOutput_Menu = "|en|OUTPUT|de|AUSGANG|fr|SORTIE|it|USCITA";
// CurrentValue opens the output page and LevelMode closes it, each under its own AllParameters If.
// The five entries between them carry no condition.
constexpr Step kCurrentValue[] = {V("CurrentValue")};
constexpr Step kLevelMode[] = {V("LevelMode")};
constexpr Step kItems_varOutput_Menu[] = {
    If(AllParameters, run(kCurrentValue)),
    V("CurrentOutputCharacteristics"),
    V("AlarmBehaviourValue"),
    V("Pressure1LimitExcessAlarmCurrent"),
    V("MaxAlarmCurrent"),
    V("FourMaCurrentLimit"),
    V("FlowMode"),
    If(AllParameters, run(kLevelMode)),
};

constexpr std::string_view kLabel_varOperation_Menu = "|en|OPERATION|de|BETRIEB|fr|SERVICE|it|OPERAZIONE";
constexpr Step kOperatingHours[] = {V("OperatingHoursValue")};
constexpr Step kDatHandlingReadOnly[] = {V("DatHandling", RO)};
// The two DatHandling runs differ only in RO. The three-argument If in kDataMemory chooses between
// them on DataMemoryHandlingActive, and that If is itself nested inside the AllParameters If of
// the operation page.
constexpr Step kDatHandling[] = {V("DatHandling")};
constexpr Step kDataMemory[] = {
    V("RecallixAvailable"),
    If(DataMemoryHandlingActive, run(kDatHandlingReadOnly), run(kDatHandling)),
};
constexpr Step kItems_varOperation_Menu[] = {
    V("ResetInputValue"),
    If(AllParameters, run(kOperatingHours)),
    V("SWLock"),
    V("DownloadOverwriteSelection"),
    If(AllParameters, run(kDataMemory)),
};
// Offline there is no ResetInputValue. DownloadOverwriteSelection moves into this run with RO, and
// DatHandling always carries RO, with no choice on DataMemoryHandlingActive.
constexpr Step kDataMemoryOffline[] = {
    V("RecallixAvailable"),
    V("DownloadOverwriteSelection", RO),
    V("DatHandling", RO),
};
constexpr Step kItems_varOperation_Menu_OFFLINE[] = {
    If(AllParameters, run(kOperatingHours)),
    V("SWLock"),
    If(AllParameters, run(kDataMemoryOffline)),
};

constexpr std::string_view kLabel_Sub_pardTotalizerSetup =
    "|en|TOTALISER SETUP|de|SUMMENZ. ABGLEICH|fr|TOTALISATEUR|it|TOTALIZZATORE";
constexpr Step kTotalizerSetup[] = {
    V("Totalizer1Unit"), V("Totalizer1UnitText"), V("Totalizer1UnitScale"),
    V("Totalizer1Mode"), V("Totalizer1Reset"),    V("Totalizer2Unit"),
    V("Totalizer2UnitText"), V("Totalizer2UnitScale"), V("Totalizer2Mode"),
};
// Differs from kTotalizerSetup only in the RO flag on Totalizer1Reset. Neither list has a reset
// entry for the second totalizer.
constexpr Step kTotalizerSetupOffline[] = {
    V("Totalizer1Unit"), V("Totalizer1UnitText"),  V("Totalizer1UnitScale"),
    V("Totalizer1Mode"), V("Totalizer1Reset", RO), V("Totalizer2Unit"),
    V("Totalizer2UnitText"), V("Totalizer2UnitScale"), V("Totalizer2Mode"),
};
constexpr Step kItems_Sub_pardTotalizerSetup[] = {If(AllParameters, run(kTotalizerSetup))};
constexpr Step kItems_Sub_pardTotalizerSetup_OFFLINE[] = {If(AllParameters, run(kTotalizerSetupOffline))};

}  // namespace

// The display and output pages have one item array each, so their offline procedures build the
// same menus as the online ones.
Menu MenuAttrs_varDisplay_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varDisplay_Menu, kItems_varDisplay_Menu);
}
Menu MenuAttrs_varDisplay_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varDisplay_Menu, kItems_varDisplay_Menu);
}
Menu MenuAttrs_varOutput_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varOutput_Menu, kItems_varOutput_Menu);
}
Menu MenuAttrs_varOutput_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varOutput_Menu, kItems_varOutput_Menu);
}
Menu MenuAttrs_varOperation_Menu(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_varOperation_Menu, kItems_varOperation_Menu);
}
Menu MenuAttrs_varOperation_Menu_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    // In this file, only the operation page and the totalizer setup pass a separate offline array.
    return BuildMenu(k, cm, Obj, kLabel_varOperation_Menu, kItems_varOperation_Menu_OFFLINE);
}
Menu MenuAttrs_Sub_pardTotalizerSetup(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardTotalizerSetup, kItems_Sub_pardTotalizerSetup);
}
Menu MenuAttrs_Sub_pardTotalizerSetup_OFFLINE(Kernel k, Model cm, Menu& Obj) {
    return BuildMenu(k, cm, Obj, kLabel_Sub_pardTotalizerSetup, kItems_Sub_pardTotalizerSetup_OFFLINE);
}

}  // namespace menus
