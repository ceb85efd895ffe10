// The level setup through the module, as the reference host sees it: the
// configuration selectors, densities, adjustment points, tank geometry, range
// values, output characteristics, accept variables and quick-setup variables:
// whole attribute sets byte for byte, limits with their automation types, the
// handling rules over their inputs, and the validity expressions with the
// variables they read, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "plat/platform.h"
#include "refhost/host.h"
#include "support/module_fixture.h"

namespace {

using plat::Variant;
using qrvtest::entries;
using qrvtest::floatType;
using qrvtest::handling;
using qrvtest::classes;
using qrvtest::json;
using qrvtest::Names;
using qrvtest::with;
using qrvtest::typed;
using refhost::RequestRecord;
using Config = qrvtest::Settings;

// The 43 variables of the area.
const Names kLevelVariables = {
    "ConfigurationType", "LevelType", "LevelMode", "LevelAdjustMode", "AccelerationOfGravity",
    "LevelAdjustDensity", "ReadOnlyLevelAdjustDensity", "LevelMeasurementDensity", "VirtualLevelAdjustDensity",
    "LevelAdjustDensityEasy", "LevelMeasurementDensityEasy", "DensityUnitEasy", "LowLevelPressure",
    "HighLevelPressure", "LowLevel", "HighLevel", "LevelOffset", "Level100PercentValue", "LevelTankVolume",
    "LevelTankHeight", "LevelCrossSectionalArea", "LevelLowerRangeValue", "LevelUpperRangeValue",
    "LevelCurrentOutputCharacteristics", "TankContentLowerRangeValue", "TankContentUpperRangeValue",
    "TankContentCurrentCharacteristics", "AcceptLevelLowerRangeValue", "AcceptLevelUpperRangeValue",
    "AcceptTankContentLowerRangeValue", "AcceptTankContentUpperRangeValue", "LevelAdjustModeEasy", "HeightUnitEasy",
    "OutUnitEasy", "MeasuredActualLevelEasy", "LowLevelEasy", "HighLevelEasy", "LowLevelPressureEasy",
    "HighLevelPressureEasy", "LevelOffsetEasy", "Level100PercentValueEasy", "MinOutCurrentEasy", "MaxOutCurrentEasy",
};

// The access codes in force (built in; the environment override is cleared).
constexpr int kUnlockCode1 = 100;
// The cases below expect this code to open LevelType, LevelMode and LevelAdjustMode while
// ConfigurationType and the easy pressure points stay read only; the ConfigurationType rule stops
// after its two SWLock reads when it is set.
constexpr int kUnlockCode3 = 56094;
// This is the only code that makes AccelerationOfGravity writable; unlock code 1 leaves it read
// only. It also opens the easy pressure points, but in flow mode it makes no variable of the area
// valid.
constexpr int kServiceCode = 80573;
// Written to is_SilPasswordStart, or to SilPasswordStart for the easy pressure rule, this code
// starts the SIL sequence that the handling rules then follow through SilLock, SilLockStatus and
// SilModeAllowed.
constexpr int kSilStartCode = 9307;

// The type arrives as a copy, so the shared floatType result a caller passes is never changed; min
// and max are set as JSON keys and overwrite any the type already had. The limit values keep the
// type tag typed() gave them, so an Integer limit is not turned into a Double.
json withLimits(json type, json min, json max) {
    type["min"] = std::move(min);
    type["max"] = std::move(max);
    return type;
}

// These are the three handling sets every expectation compares against. kNoFlag is what the
// standard rule gives when the operating mode is one it does not know; see the unlock code 3 test.
const json kReadOnly = handling(true, false);
const json kReadWrite = handling(true, true);
const json kNoFlag = handling(false, false);

// LevelAdjustMode and LevelAdjustModeEasy share this list, and both expect max_enum 1, the highest
// value in it.
const json kWetDry = entries({{0, "|en|Wet|de|Nass|fr|Mouillé|it|Bagnata"}, {1, "|en|Dry|de|Trocken|fr|Sec|it|Secco"}});
// Both current characteristics variables expect this list with max_enum 3, and they differ only in
// validity.
const json kCharacteristics = entries({
    {0, "|en|Linear|de|Linear|fr|Linéaire|it|Lineare"},
    {1, "|en|Bi-linear|de|Bi-linear|fr|Bi-linéaire|it|Bi-lineare"},
    {2, "|en|Linear inverse|de|Linear invers|fr|Linéaire inversé|it|Lineare Inversa"},
    {3, "|en|Bi-linear invers|de|Bi-linear invers|fr|Bi-linéare inversé|it|Bi-linear inversa"},
});
// All four accept variables expect this Abort or Confirm pair. The tank content lower one is byte
// for byte the same as the level lower one once its name is changed.
const json kConfirm = entries({{0, "|en|Abort|de|Abbrechen|fr|Interrompre|it|Interrompi"},
                               {1, "|en|Confirm|de|Uebernehmen|fr|Confirmer|it|Confirma"}});
// LevelAdjustDensity and its read-only twin ReadOnlyLevelAdjustDensity both carry this label.
const std::string kAdjustDensityLabel = "|en|ADJUST DENSITY|de|DICHTE ABGLEICH|fr|DENSITÉ CALIBRAT|it|AGGIUST.DENSITA'";
// LevelMeasurementDensity carries this label instead of the adjust label.
const std::string kProcessDensityLabel = "|en|PROCESS DENSITY|de|DICHTE PROZESS|fr|DENSITÉ PROCESS|it|DENSITA' DI PRO.";

// Each test starts from the baseline below, where the SIL lock holds. A test that expects any
// variable to be writable must call unlock() or configure the locks itself before it asks for
// attributes.
class Level : public qrvtest::ModuleFixture {
protected:
    // Locked by the SIL lock: the write-lock rule grants READ after two reads.
    void baseline() override {
        set("SilLockStatus_DIAG", 1);
        set("SwitchStatus_DIAG", 0);
    }

    // Every lock open for every rule of the area.
    void unlock() {
        // This clears both SIL lock copies, the switch and the SIL start code, and writes unlock
        // code 1 to SWLock. A test that needs another code configures SWLock again after this
        // call. Unlock code 1 alone still leaves AccelerationOfGravity read only.
        configure({{"SilLockStatus_DIAG", 0}, {"SwitchStatus_DIAG", 0}, {"SilLockStatus", 0}, {"SWLock", kUnlockCode1},
                   {"is_SilPasswordStart", 0}});
    }
};

// This builds the standard level configuration: operating mode 1 with ConfigurationType 0,
// followed by the caller's settings in their given order. It is used both by the fixtures and by
// the case tables.
Config levelStandard(Config more) {
    Config c = {{"OperatingMode", 1}, {"ConfigurationType", 0}};
    c.insert(c.end(), more.begin(), more.end());
    return c;
}

// ================================================================ dispatch

TEST_F(Level, EveryVariableOfTheAreaAnswersItsAttributesAndItsValidity) {
    // This configuration is linear, dry, with measurand 1, the one named LinearDryVolume in the
    // sense of the validity table. Under it, each of the 43 variables must answer a full attribute
    // set, and the validity inside that set must match what a separate validity request reports.
    configure(levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 1}, {"MeasurandLinear", 1}}));
    // Name is printed on every failure, so a failing variable is identified even though all of
    // them share this one test.
    for (const std::string& name : kLevelVariables) {
        json j = attrs(name);
        EXPECT_TRUE(j.contains("label")) << name;
        EXPECT_TRUE(j.contains("classes")) << name;
        EXPECT_TRUE(j.contains("handling")) << name;
        EXPECT_TRUE(j.contains("type")) << name;
        // The assertion stops this test before j["validity"] is read as a bool if the key is
        // missing.
        ASSERT_TRUE(j.contains("validity")) << name;
        // The validity request returns a pair; only its first part, the result, is compared here.
        // The recorded reads in the second part are checked by LevelValidityReads.
        EXPECT_EQ(validity(name).first, j["validity"].get<bool>()) << name;
    }
}

// ================================================================ configuration selectors

TEST_F(Level, ConfigurationTypeWholeAttributeSet) {
    // Unlocking clears the baseline SIL lock so that handling comes out as read-write. The
    // operating mode is then set to the level mode.
    unlock();
    set("OperatingMode", 1);
    // The whole attribute set is compared, including the post_write actions in their order. This
    // is the only selector whose actions also update the virtual density unit and the density
    // unit.
    const json expected = {
        {"name", "ConfigurationType"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|LEVEL SELECTION|de|FÜLLSTANDSWAHL|fr|SELECTION NIVEAU|it|SELEZ. LIVELLO"},
        {"classes", classes({2})},
        {"handling", kReadWrite},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 2},
          {"entries",
           entries({{0, "|en|Level Standard|de|Füllstand Standard|fr|Niveau Standard|it|Livello Standard"},
                    {1, "|en|Level Easy Pressure|de|Füllstd. Easy Druck|fr|Niv.simple pression|it|Livello Press. Easy"},
                    {2, "|en|Level Easy Height|de|Füllstd. Easy Höhe|fr|Niv. simple hauteur|it|Livello Alto Easy"}})}}},
        {"actions",
         {{"post_write",
           {"read_command50", "read_DisplayMainlineFormat", "update_LevelUnitLocal", "update_TankContentUnitLocal",
            "update_VirtualLevelUnitDensity", "update_DensityUnit"}}}},
    };
    // The comparison is exact, so any extra key, any reordered action or any changed label byte
    // fails it.
    EXPECT_EQ(attrs("ConfigurationType"), expected);
}

// The area is not unlocked here, so the baseline SIL lock makes LevelMode read only in its
// expected set.
TEST_F(Level, LevelTypeModeAndAdjustModeAttributeSets) {
    // LevelType 2 is the height-linearized entry. It is the only level type under which the
    // validity table expects LevelMode to be valid, which is why the whole LevelMode set below
    // expects validity true.
    configure(levelStandard({{"LevelType", 2}}));
    json type = attrs("LevelType");
    EXPECT_EQ(type["label"], "|en|LEVEL MODE|de|FÜLLSTANDSTYP|fr|TYPE DE NIVEAU|it|MODO LIVELLO");
    // The Italian sections of entries 1 and 2 repeat the English text, and the comparison pins
    // them as they are.
    EXPECT_EQ(type["type"],
              (json{{"code", 4}, {"name", "ENUMERATED"},
                    {"size", 1},
                    {"max_enum", 2},
                    {"entries", entries({{0, "|en|Linear|de|Linear|fr|Linéaire|it|Linear"},
                                         {1, "|en|Pressure Linearized|de|Druck mit Kennlinie|fr|Pression Linearisé|it|"
                                             "Pressure Linearized"},
                                         {2, "|en|Height Linearized|de|Höhe mit Kennlinie|fr|Niveau Linearisé|it|"
                                             "Height Linearized"}})}}));
    // LevelType's post_write list is ConfigurationType's list without the two density unit
    // updates, in the same order.
    EXPECT_EQ(type["actions"], json({{"post_write", {"read_command50", "read_DisplayMainlineFormat",
                                                     "update_LevelUnitLocal", "update_TankContentUnitLocal"}}}));
    // LevelMode expects no actions key at all, unlike the two selectors around it.
    json mode = attrs("LevelMode");
    EXPECT_EQ(mode, (json{{"name", "LevelMode"},
                          {"kind", "VARIABLE"},
                          {"validity", true},
                          {"label", "|en|ASSIGN CURRENT|de|ZUORDNUNG STROM|fr|AFFECT.SORTIE mA|it|ASSEGNA CORRENTE"},
                          {"classes", classes({2})},
                          {"handling", kReadOnly},
                          {"type",
                           {{"code", 4}, {"name", "ENUMERATED"},
                            {"size", 1},
                            {"max_enum", 1},
                            {"entries", entries({{0, "|en|Height|de|Füllhöhe|fr|Niveau|it|Altezza"},
                                                 {1, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|"
                                                     "Contenuto serbatoio"}})}}}}));
    // LevelAdjustMode's only post_write action is the global refresh. Its easy twin further down
    // expects its own action first and then this same refresh.
    json adjust = attrs("LevelAdjustMode");
    EXPECT_EQ(adjust["label"], "|en|CALIBRATION MODE|de|ABGLEICHMODUS|fr|MODE ÉTALONNAGE|it|MODAL. TARATURA");
    // The type repeats the shared wet/dry list with max_enum 1.
    EXPECT_EQ(adjust["type"], (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 1}, {"entries", kWetDry}}));
    EXPECT_EQ(adjust["actions"], json({{"post_write", {"GlobalBehavior_InvokeRefreshAfterReset"}}}));
}

// With the service code and PrintActivate cleared, the variable is valid but still read only,
// because the baseline SIL lock is in force.
TEST_F(Level, AccelerationOfGravityKeepsTheTypesOfItsLimits) {
    // ConfigurationType is not set here; the validity of this variable depends only on the
    // operating mode and the two access inputs, as the reads case for it shows.
    configure({{"OperatingMode", 1}, {"SWLock", kServiceCode}, {"PrintActivate", 0}});
    const json expected = {
        {"name", "AccelerationOfGravity"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|ACC. OF GRAVITY|de|GRAVITATION|fr|GRAVITATION|it|ACC. DI GRAVITA'"},
        {"classes", classes({2, 11})},
        {"handling", kReadOnly},  // the SIL lock
        {"type", withLimits(floatType(".7f"), typed("Double", 9.5), typed("Integer", 10))},
    };
    // This is the whole set, and it has no actions key.
    EXPECT_EQ(attrs("AccelerationOfGravity"), expected);
    // Only the service code unlocks it; unlock code 1 does not.
    configure({{"SilLockStatus_DIAG", 0}, {"ConfigurationType", 0}});
    // Clearing only the diagnostic SIL copy is enough to make it read-write while the service code
    // is in SWLock.
    EXPECT_EQ(attrs("AccelerationOfGravity")["handling"], kReadWrite);
    set("SWLock", kUnlockCode1);
    // With unlock code 1 and PrintActivate 0, it becomes both read only and invalid.
    json j = attrs("AccelerationOfGravity");
    // Read only here because SWLock now holds unlock code 1 and not the service code.
    EXPECT_EQ(j["handling"], kReadOnly);
    // Invalid here because SWLock holds unlock code 1 and PrintActivate is 0.
    EXPECT_EQ(j["validity"], false);
    set("PrintActivate", 1);
    // PrintActivate 1 makes it valid again without the service code, so either access input alone
    // is enough for validity.
    EXPECT_EQ(attrs("AccelerationOfGravity")["validity"], true);
}

// ---------------------------------------------------------------- ConfigurationType's own rule

struct HandlingCase {
    // This is used as the test name, both through PrintTo and through the name generator of the
    // instantiation, so it must be unique and a valid identifier.
    const char* name;
    // These values are applied after unlock() and the level mode, so they only have to state what
    // differs from the open state.
    Config values;
    // This is the handling the ConfigurationType item must report for these values.
    json handling;
    Names reads;  // the handling rule's reads (after the validity's one read)
};
// GoogleTest uses this overload to print a parameter in failure messages, so a failing case shows
// its name instead of raw bytes.
void PrintTo(const HandlingCase& c, std::ostream* os) { *os << c.name; }

// These are the reads the ConfigurationType rule makes when every lock passes: SWLock twice, then
// the switch, then the SIL lock status. A case that fails one check expects this list cut off
// right after that check's read.
const Names kUnlockReads = {"SWLock", "SWLock", "SwitchStatus_DIAG", "SilLockStatus"};
// This appends a case's later reads to a copy of the full unlock prefix; the shared prefix itself
// is not changed.
Names unlockThen(Names more) {
    Names out = kUnlockReads;
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

// The cases trace the rule. Unlock code 3 stops it after the two SWLock reads, the switch stops it
// after SwitchStatus_DIAG, and the SIL lock after SilLockStatus. With no SIL start it ends at
// is_SilPasswordStart as read-write. With the start code, SilLock 0 and SIL mode allowed, it reads
// four more inputs and returns read only; if SIL mode is not allowed, the same reads give
// read-write. Operating mode 3 does not stop it.
const HandlingCase kConfigurationTypeHandling[] = {
    {"UnlockCode3DoesNotOpen", {{"SWLock", kUnlockCode3}}, kReadOnly, {"SWLock", "SWLock"}},
    {"SwitchOn", {{"SwitchStatus_DIAG", 1}}, kReadOnly, {"SWLock", "SWLock", "SwitchStatus_DIAG"}},
    {"SilLocked", {{"SilLockStatus", 1}}, kReadOnly, kUnlockReads},
    {"NoSilStart", {}, kReadWrite, unlockThen({"is_SilPasswordStart"})},
    {"SilConfirmationPending",
     {{"is_SilPasswordStart", kSilStartCode}, {"SilLock", 0}, {"SilModeAllowed", 1}},
     kReadOnly, unlockThen({"is_SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed"})},
    {"SilModeNotAllowed", {{"is_SilPasswordStart", kSilStartCode}, {"SilLock", 0}, {"SilModeAllowed", 0}}, kReadWrite,
     unlockThen({"is_SilPasswordStart", "SilLock", "SilLockStatus", "SilModeAllowed"})},
    {"UnknownOperatingModeStillWritable", {{"OperatingMode", 3}}, kReadWrite, unlockThen({"is_SilPasswordStart"})},
};

// The test inherits the Level baseline and unlock(), so every case starts with the SIL lock set
// and is then opened.
class ConfigurationTypeHandling : public Level, public ::testing::WithParamInterface<HandlingCase> {};

// Unlike the other variables, ConfigurationType stays read-write under an operating mode the
// standard rule does not know, which the last case checks.
TEST_P(ConfigurationTypeHandling, FollowsItsOwnRuleNotTheStandardOne) {
    const HandlingCase& c = GetParam();
    // The order matters: unlock and the level mode come first, so the case values can override
    // them, as operating mode 3 does.
    unlock();
    set("OperatingMode", 1);
    configure(c.values);
    // The request records every input read while the item is built, in order. Its JSON is then
    // taken from the host and not from attrs(), so this one request is the only one recorded.
    RequestRecord r = request("ConfigurationType");
    // The item is dumped to text and parsed again, so the comparison is made on the JSON the host
    // would actually emit.
    EXPECT_EQ(json::parse(host().itemJson("ConfigurationType").dump())["handling"], c.handling);
    // The validity expression of ConfigurationType reads only OperatingMode, which comes before
    // the handling rule's reads.
    Names expected = {"OperatingMode"};
    expected.insert(expected.end(), c.reads.begin(), c.reads.end());
    EXPECT_EQ(r.reads, expected);
}

// Each instance is named after the case's name field, so the case names must stay unique.
INSTANTIATE_TEST_SUITE_P(LockStates, ConfigurationTypeHandling, ::testing::ValuesIn(kConfigurationTypeHandling),
                         [](const auto& info) { return std::string(info.param.name); });

// The same code that leaves ConfigurationType read only opens the three level selectors under the
// standard rule.
TEST_F(Level, UnlockCode3OpensTheLevelSelectorsButNotTheConfiguration) {
    unlock();
    // LevelType 2 keeps LevelMode valid, so its handling is still computed.
    configure(levelStandard({{"SWLock", kUnlockCode3}, {"LevelType", 2}}));
    // Read only because unlock code 3 stops the ConfigurationType rule after its two SWLock reads.
    EXPECT_EQ(attrs("ConfigurationType")["handling"], kReadOnly);
    // The loop body is the single EXPECT_EQ line, which carries the name for failure messages.
    for (const char* name : {"LevelType", "LevelMode", "LevelAdjustMode"})
        EXPECT_EQ(attrs(name)["handling"], kReadWrite) << name;
    // An operating mode the standard rule does not know leaves those without flags.
    set("OperatingMode", 5);
    // Operating mode 5 is outside the level mode. LowLevel and LevelTankHeight are included to
    // show that this no-flag result reaches beyond the selectors to the adjustment points and the
    // tank geometry.
    for (const char* name : {"LevelType", "LevelMode", "LevelAdjustMode", "LowLevel", "LevelTankHeight"})
        EXPECT_EQ(attrs(name)["handling"], kNoFlag) << name;
}

// ================================================================ densities

TEST_F(Level, LevelAdjustDensityWholeAttributeSet) {
    // The variable is open, dry and in the standard linear configuration, so the density being
    // adjusted is valid and writable.
    unlock();
    // With density unit selector 3, the expected limits are the Doubles -0.542 and 0.542. The next
    // test shows that selector 7 gives the Integer limits -15000 and 15000, so the limits and
    // their type follow the selected unit.
    configure(levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 1}, {"VirtualLevelUnitDensity", 3}}));
    const json expected = {
        {"name", "LevelAdjustDensity"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", kAdjustDensityLabel},
        {"classes", classes({2})},
        {"handling", kReadWrite},
        {"type", withLimits(floatType(".3f"), typed("Double", -0.542), typed("Double", 0.542))},
        {"actions", {{"post_edit", {"post_edit_LevelAdjustDensity"}}}},
    };
    // This set expects exactly one post_edit action and no unit key.
    EXPECT_EQ(attrs("LevelAdjustDensity"), expected);
}

// In easy height configuration several of these densities are invalid. The test still expects each
// of them to carry the unit's limits, so the limits do not depend on validity.
TEST_F(Level, EditableDensitiesCarryTheLimitsOfTheVirtualUnitOnlyInTheLevelMode) {
    configure({{"OperatingMode", 1}, {"ConfigurationType", 2}, {"VirtualLevelUnitDensity", 7}});
    // A null action means the expected set has no actions key at all, as for
    // LevelMeasurementDensity. A non-null action is the single post_edit entry expected.
    const std::pair<const char*, const char*> densities[] = {
        {"LevelAdjustDensity", "post_edit_LevelAdjustDensity"},
        {"LevelMeasurementDensity", nullptr},
        {"VirtualLevelAdjustDensity", "update_LevelMeasurementDensity"},
        {"LevelAdjustDensityEasy", "post_edit_LevelAdjustDensityEasy"},
        {"LevelMeasurementDensityEasy", "post_edit_LevelMeasurementDensityEasy"},
    };
    for (const auto& [name, action] : densities) {
        json j = attrs(name);
        EXPECT_EQ(j["type"], withLimits(floatType(".3f"), typed("Integer", -15000), typed("Integer", 15000))) << name;
        // The two branches keep a variable that must have no actions from passing with an empty
        // list.
        if (action)
            EXPECT_EQ(j["actions"], json({{"post_edit", {action}}})) << name;
        else
            EXPECT_FALSE(j.contains("actions")) << name;
    }
    // The read-only twin has no limits and is read only whatever the lock.
    unlock();
    json ro = attrs("ReadOnlyLevelAdjustDensity");
    // No min or max key: the type is the bare float type.
    EXPECT_EQ(ro["type"], floatType(".3f"));
    EXPECT_EQ(ro["handling"], kReadOnly);
    EXPECT_EQ(ro["label"], kAdjustDensityLabel);
    // Outside the level mode no limits, and the unit is not read.
    set("OperatingMode", 0);
    // The request is recorded so that the test can check the unit selector was never read outside
    // the level mode, as well as that no limits were set.
    RequestRecord r = request("VirtualLevelAdjustDensity");
    EXPECT_EQ(json::parse(host().itemJson("VirtualLevelAdjustDensity").dump())["type"], floatType(".3f"));
    // A count of zero proves the limits are not built from a unit read and then dropped; the unit
    // is never consulted at all.
    EXPECT_EQ(std::count(r.reads.begin(), r.reads.end(), "VirtualLevelUnitDensity"), 0);
    // This label is checked with operating mode 0, outside the level mode.
    EXPECT_EQ(attrs("LevelMeasurementDensity")["label"], kProcessDensityLabel);
}

// Easy height configuration without unlock: the unit list is valid but read only because of the
// baseline SIL lock.
TEST_F(Level, DensityUnitEasyOffersTheDensityUnits) {
    configure({{"OperatingMode", 1}, {"ConfigurationType", 2}});
    // max_enum 4 matches the five entries 0 to 4. The only action updates the same virtual density
    // unit that sets the density limits above.
    const json expected = {
        {"name", "DensityUnitEasy"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|DENSITY UNIT|de|EINHEIT DICHTE|fr|UNITÉ DENSITÉ|it|UNITA' DENSITA'"},
        {"classes", classes({2})},
        {"handling", kReadOnly},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 4},
          {"entries", entries({{0, "|en|g/cm³"}, {1, "|en|kg/m³"}, {2, "|en|kg/dm³"}, {3, "|en|US lb/in³"},
                               {4, "|en|US lb/ft³"}})}}},
        {"actions", {{"post_edit", {"update_VirtualLevelUnitDensity"}}}},
    };
    EXPECT_EQ(attrs("DensityUnitEasy"), expected);
}

// ================================================================ adjustment points and tank geometry

TEST_F(Level, LowLevelWholeAttributeSetWithTheLevelUnit) {
    // Unlock gives read-write. Wet adjustment with measurand 2 and mass unit 3 makes the level
    // points carry the mass unit text "|en|t".
    unlock();
    configure(levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 0}, {"MeasurandLinear", 2}, {"MassUnit", 3}}));
    const json expected = {
        {"name", "LowLevel"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|EMPTY CALIB.|de|ABGLEICH LEER|fr|ÉTALONNAGE VIDE|it|CALIB.DI VUOTO"},
        {"classes", classes({1})},
        {"handling", kReadWrite},
        {"unit", "|en|t"},
        {"type", floatType(".4f")},
    };
    // The whole set includes the unit key, which the pressure points checked next must not have.
    EXPECT_EQ(attrs("LowLevel"), expected);
    json high = attrs("HighLevel");
    EXPECT_EQ(high["label"], "|en|FULL CALIB.|de|ABGLEICH VOLL|fr|ÉTALONNAGE PLEIN|it|CALIB.DI PIENO");
    EXPECT_EQ(high["unit"], "|en|t");
    // The pressures and the dry points set no unit of their own.
    for (const char* name : {"LowLevelPressure", "HighLevelPressure", "LevelOffset", "Level100PercentValue"}) {
        json j = attrs(name);
        EXPECT_FALSE(j.contains("unit")) << name;
        EXPECT_EQ(j["type"], floatType(".4f")) << name;
        EXPECT_EQ(j["classes"], classes({1})) << name;
    }
    // Under this wet, unlocked configuration, the low pressure point is read only while
    // LevelOffset is read-write.
    EXPECT_EQ(attrs("LowLevelPressure")["handling"], kReadOnly);
    EXPECT_EQ(attrs("HighLevelPressure")["label"],
              "|en|FULL PRESSURE|de|DRUCK VOLL|fr|PRESS.CUVE PLEIN|it|MASSIMA PRESS.");
    EXPECT_EQ(attrs("LevelOffset")["handling"], kReadWrite);
    EXPECT_EQ(attrs("Level100PercentValue")["label"], "|en|100% POINT|de|100% PUNKT|fr|NIVEAU 100%|it|LIVELLO 100%");
    // Outside the level mode the unit is empty.
    set("OperatingMode", 0);
    // Outside the level mode the unit key is still present, but it holds an empty string rather
    // than being left out.
    EXPECT_EQ(attrs("LowLevel")["unit"], "");
}

// This is linear, dry and with measurand 2, the configuration under which the validity table
// expects the tank volume and tank height to be valid.
TEST_F(Level, TankGeometryAttributeSets) {
    configure(levelStandard({{"LevelType", 0}, {"MeasurandLinear", 2}, {"LevelAdjustMode", 1}}));
    // Not unlocked yet, so the tank volume is read only. Its limits are the Doubles 1e-6 and 1e9.
    const json volume = {
        {"name", "LevelTankVolume"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|TANK VOLUME|de|TANK VOLUMEN|fr|VOLUME CUVE|it|VOLUME SERBATOIO"},
        {"classes", classes({2})},
        {"handling", kReadOnly},
        {"type", withLimits(floatType(".7f"), typed("Double", 1e-6), typed("Double", 1e9))},
    };
    // The volume expects no unit key, although the level points carry one.
    EXPECT_EQ(attrs("LevelTankVolume"), volume);
    json height = attrs("LevelTankHeight");
    EXPECT_EQ(height["label"], "|en|TANK HEIGHT|de|TANKHÖHE|fr|HAUTEUR CUVE|it|ALTEZZA LIV SERB");
    // The height uses class 1 and the plain float format, unlike the volume's class 2 and .7f
    // format.
    EXPECT_EQ(height["classes"], classes({1}));
    EXPECT_EQ(height["type"], floatType(".4f"));
    EXPECT_EQ(height["validity"], true);
    // Unlocking all locks still leaves the cross-sectional area read only in the expected set.
    unlock();
    json area = attrs("LevelCrossSectionalArea");
    EXPECT_EQ(area, (json{{"name", "LevelCrossSectionalArea"},
                          {"kind", "VARIABLE"},
                          {"validity", true},
                          {"label", "|en|TANK SECTION|de|QUERSCHNITT TANK|fr|SECTION CUVE|it|SEZIONE SERBATOI"},
                          {"classes", classes({2})},
                          {"handling", kReadOnly},
                          {"type", floatType(".4f")}}));
}

// ================================================================ range values, characteristics, accept variables

TEST_F(Level, RangeValuesCarryTheUnitOfTheirQuantity) {
    // LevelType 1 is pressure linearized. There the level range is invalid but still carries the
    // pressure unit "|en|bar", while the tank content range takes the mass unit "|en|kg" and is
    // valid.
    configure(levelStandard({{"LevelType", 1}, {"MeasurandLinearized", 1}, {"MassUnit", 2}, {"Pressure1Unit", 2}}));
    json lower = attrs("LevelLowerRangeValue");
    // The whole set, checked while the variable is invalid, shows that the unit and the rest of
    // the set are built whatever the validity is.
    EXPECT_EQ(lower, (json{{"name", "LevelLowerRangeValue"},
                           {"kind", "VARIABLE"},
                           {"validity", false},
                           {"label", "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|VAL.MIN.LIVELLO"},
                           {"classes", classes({1})},
                           {"handling", kReadOnly},
                           {"unit", "|en|bar"},
                           {"type", floatType(".4f")}}));
    EXPECT_EQ(attrs("LevelUpperRangeValue")["label"],
              "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|VAL.MAX.LIVELLO");
    json tankLower = attrs("TankContentLowerRangeValue");
    // The tank range labels match the level range labels except in their Italian section.
    EXPECT_EQ(tankLower["label"], "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|VAL.INIZIO SCALA");
    EXPECT_EQ(tankLower["unit"], "|en|kg");
    EXPECT_EQ(tankLower["validity"], true);
    json tankUpper = attrs("TankContentUpperRangeValue");
    EXPECT_EQ(tankUpper["label"], "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|VAL.FONDO SCALA");
    EXPECT_EQ(tankUpper["type"], floatType(".4f"));
    // Easy configuration: the level unit follows the output unit, the tank content has none.
    configure({{"ConfigurationType", 1}, {"OutUnitEasy", 12}});
    EXPECT_EQ(attrs("LevelUpperRangeValue")["unit"], "|en|l");
    EXPECT_EQ(attrs("TankContentUpperRangeValue")["unit"], "");
}

// In easy height configuration the level characteristics are valid and the tank ones are not.
TEST_F(Level, OutputCharacteristicsDifferOnlyInValidity) {
    configure({{"OperatingMode", 1}, {"ConfigurationType", 2}});
    json level = attrs("LevelCurrentOutputCharacteristics");
    EXPECT_EQ(level, (json{{"name", "LevelCurrentOutputCharacteristics"},
                           {"kind", "VARIABLE"},
                           {"validity", true},
                           {"label", "|en|CURR. CHARACT.|de|KENNLINIE STROM|fr|CARACT.SORTIE Ma|it|CARATT. CORRENTE"},
                           {"classes", classes({2})},
                           {"handling", kReadOnly},
                           {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 3}, {"entries", kCharacteristics}}}}));
    // Only the validity and the name are overwritten before the comparison, so every other key,
    // including the shared entries, must match byte for byte.
    json tank = attrs("TankContentCurrentCharacteristics");
    EXPECT_EQ(tank["validity"], false);
    tank["validity"] = true;
    tank["name"] = level["name"];
    EXPECT_EQ(tank, level);
}

// LevelType 7 is not one of the three listed types, yet the accept variables stay valid. The reads
// table shows their validity reads no further than OperatingMode and ConfigurationType.
TEST_F(Level, AcceptVariablesOfferConfirmOrAbort) {
    configure(levelStandard({{"LevelType", 7}}));
    const json expected = {
        {"name", "AcceptLevelLowerRangeValue"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|GET LRV|de|MESSANFG NEHMEN|fr|VALIDE.DÉBUT ÉCH|it|CONFERM.INIZ.MIS"},
        {"classes", classes({2})},
        {"handling", kReadOnly},
        {"type", {{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 1}, {"entries", kConfirm}}},
    };
    // The whole set: read only because of the baseline lock, and no actions key.
    EXPECT_EQ(attrs("AcceptLevelLowerRangeValue"), expected);
    json tankLower = attrs("AcceptTankContentLowerRangeValue");
    // Renaming is the only change needed before comparing, so the lower tank content accept
    // variable shares the label as well as the type.
    tankLower["name"] = "AcceptLevelLowerRangeValue";
    EXPECT_EQ(tankLower, expected);
    // The two upper ones differ in one accent of the French section.
    EXPECT_EQ(attrs("AcceptLevelUpperRangeValue")["label"],
              "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ECH.|it|IMPOST. FINE MIS");
    // The tank content label is the one with É.
    EXPECT_EQ(attrs("AcceptTankContentUpperRangeValue")["label"],
              "|en|GET URV|de|MESSENDE NEHMEN|fr|VALIDER FIN ÉCH.|it|IMPOST. FINE MIS");
}

// ================================================================ quick setup

TEST_F(Level, QuickSetupSelectorsAttributeSets) {
    // Easy height configuration without unlock.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 2}});
    json adjust = attrs("LevelAdjustModeEasy");
    EXPECT_EQ(adjust["label"], "|en|CALIBRATION MODE|de|ABGLEICHMODUS|fr|MODE ÉTALONNAGE|it|MODAL. TARATURA");
    EXPECT_EQ(adjust["type"], (json{{"code", 4}, {"name", "ENUMERATED"}, {"size", 1}, {"max_enum", 1}, {"entries", kWetDry}}));
    // Its own post_write action comes before the same global refresh that LevelAdjustMode runs.
    EXPECT_EQ(adjust["actions"],
              json({{"post_write", {"post_write_LevelAdjustModeEasy", "GlobalBehavior_InvokeRefreshAfterReset"}}}));
    // max_enum 5 matches the six entries 0 to 5, and the set has no actions.
    const json heightUnit = {
        {"name", "HeightUnitEasy"},
        {"kind", "VARIABLE"},
        {"validity", true},
        {"label", "|en|HEIGHT UNIT|de|EINHEIT HÖHE|fr|UNITÉ HAUTEUR|it|UNITA' ALTEZZA"},
        {"classes", classes({2})},
        {"handling", kReadOnly},
        {"type",
         {{"code", 4}, {"name", "ENUMERATED"},
          {"size", 1},
          {"max_enum", 5},
          {"entries", entries({{0, "|en|mm"}, {1, "|en|cm"}, {2, "|en|dm"}, {3, "|en|m"}, {4, "|en|ft"},
                               {5, "|en|inch"}})}}},
    };
    EXPECT_EQ(attrs("HeightUnitEasy"), heightUnit);
    json out = attrs("OutUnitEasy");
    EXPECT_EQ(out["label"], "|en|OUTPUT UNIT|de|AUSGABEEINHEIT|fr|UNITE DE SORTIE|it|UNITÀ D'USCITA");
    // Only the bounds of the unit list are pinned: max_enum 23, a size of 24, and the first and
    // last entries with their empty help text.
    EXPECT_EQ(out["type"]["max_enum"], 23);
    // ASSERT stops the test before entry 23 is indexed on a shorter list.
    ASSERT_EQ(out["type"]["entries"].size(), 24u);
    EXPECT_EQ(out["type"]["entries"][0], (json{{"value", 0}, {"description", "|en|cm"}, {"help", ""}}));
    EXPECT_EQ(out["type"]["entries"][23], (json{{"value", 23}, {"description", "|en|bbl"}, {"help", ""}}));
    // There are two post_write actions and no TankContent update, unlike the selectors in the
    // standard configuration.
    EXPECT_EQ(out["actions"], json({{"post_write", {"read_DisplayMainlineFormat", "update_LevelUnitLocal"}}}));
    // This runs after unlock, yet the measured level is still expected to be read only.
    unlock();
    // Its label carries an extra Spanish section that no other label here has.
    EXPECT_EQ(attrs("MeasuredActualLevelEasy"),
              (json{{"name", "MeasuredActualLevelEasy"},
                    {"kind", "VARIABLE"},
                    {"validity", true},
                    {"label", "|en|MEASURED LEVEL|de|GEMES. FÜLLSTAND|fr|MEASURED LEVEL|it|MEASURED LEVEL|es|"
                              "MEASURED LEVEL"},
                    {"classes", classes({2, 9})},
                    {"handling", kReadOnly},
                    {"type", floatType(".7f")}}));
}

// Unlocked and in easy height with dry adjustment, so the dry height points are valid and the low
// point is writable.
TEST_F(Level, QuickSetupValuesAttributeSets) {
    unlock();
    configure({{"OperatingMode", 1}, {"ConfigurationType", 2}, {"LevelAdjustModeEasy", 1}});
    // Editing the low point refreshes the minimum output current, and the next check expects the
    // high point to refresh the maximum.
    EXPECT_EQ(attrs("LowLevelEasy"),
              (json{{"name", "LowLevelEasy"},
                    {"kind", "VARIABLE"},
                    {"validity", true},
                    {"label", "|en|EMPTY CALIB.|de|ABGLEICH LEER|fr|ÉTALONNAGE VIDE|it|CALIB.DI VUOTO"},
                    {"classes", classes({1})},
                    {"handling", kReadWrite},
                    {"type", floatType(".4f")},
                    {"actions", {{"post_edit", {"method_refresh_MinOutCurrentEasy"}}}}}));
    EXPECT_EQ(attrs("HighLevelEasy")["actions"], json({{"post_edit", {"method_refresh_MaxOutCurrentEasy"}}}));
    // The last two labels are the same as the level range labels of the standard configuration.
    const std::pair<const char*, const char*> labels[] = {
        {"LowLevelPressureEasy", "|en|EMPTY PRESSURE|de|DRUCK LEER|fr|PRESS. CUVE VIDE|it|MIN.VAL.PRESS."},
        {"HighLevelPressureEasy", "|en|FULL PRESSURE|de|DRUCK VOLL|fr|PRESS.CUVE PLEIN|it|MASSIMA PRESS."},
        {"LevelOffsetEasy", "|en|EMPTY HEIGHT|de|HÖHE LEER|fr|HAUTEUR VIDE|it|LIV. TUTTO VUOTO"},
        {"Level100PercentValueEasy", "|en|FULL HEIGHT|de|HÖHE VOLL|fr|HAUTEUR PLEINE|it|LIV. TUTTO PIENO"},
        {"MinOutCurrentEasy", "|en|SET LRV|de|MESSANFG SETZEN|fr|AJUST. DÉBUT ÉCH|it|VAL.MIN.LIVELLO"},
        {"MaxOutCurrentEasy", "|en|SET URV|de|MESSENDE SETZEN|fr|AJUSTEM. FIN ÉCH|it|VAL.MAX.LIVELLO"},
    };
    // Each of these is checked for the shared float format and for having neither actions nor a
    // unit key.
    for (const auto& [name, label] : labels) {
        json j = attrs(name);
        EXPECT_EQ(j["label"], label) << name;
        EXPECT_EQ(j["type"], floatType(".4f")) << name;
        EXPECT_FALSE(j.contains("actions")) << name;
        EXPECT_FALSE(j.contains("unit")) << name;
    }
    // LevelOffsetEasy adds class 9 to class 1, while MinOutCurrentEasy keeps class 1 alone.
    EXPECT_EQ(attrs("LevelOffsetEasy")["classes"], classes({1, 9}));
    EXPECT_EQ(attrs("MinOutCurrentEasy")["classes"], classes({1}));
}

struct EasyPressureCase {
    // This is the instance name, and it must be unique.
    const char* name;
    // These values are applied after unlock() and the easy pressure configuration.
    Config values;
    // This handling is expected of both easy pressure points.
    json handling;
};
// This lets GoogleTest print a case by its name.
void PrintTo(const EasyPressureCase& c, std::ostream* os) { *os << c.name; }

// The cases show the rule: open and dry gives read-write, and wet, unlock code 3 or SilLockStatus
// 1 give read only. The service code opens like unlock code 1. Locking only the diagnostic SIL
// copy does not close the points. An unknown operating mode together with a SIL start sequence
// still gives read-write.
const EasyPressureCase kEasyPressureHandling[] = {
    {"OpenDry", {{"LevelAdjustModeEasy", 1}}, kReadWrite},
    {"OpenWet", {{"LevelAdjustModeEasy", 0}}, kReadOnly},
    {"UnlockCode3", {{"SWLock", kUnlockCode3}, {"LevelAdjustModeEasy", 1}}, kReadOnly},
    {"ServiceCode", {{"SWLock", kServiceCode}, {"LevelAdjustModeEasy", 1}}, kReadWrite},
    {"SilLockStatus", {{"SilLockStatus", 1}, {"LevelAdjustModeEasy", 1}}, kReadOnly},
    {"OnlyTheDiagCopyLocked", {{"SilLockStatus_DIAG", 1}, {"LevelAdjustModeEasy", 1}}, kReadWrite},
    {"UnknownModeAndSilSequence",
     {{"OperatingMode", 7}, {"SilModeAllowed_DIAG", 1}, {"SilPasswordStart", kSilStartCode}, {"SilLock", 0},
      {"PollingAddress", 0}, {"LevelAdjustModeEasy", 1}},
     kReadWrite},
};

// Shares the Level fixture, so the baseline SIL lock holds until unlock() is called in the test.
class EasyPressureHandling : public Level, public ::testing::WithParamInterface<EasyPressureCase> {};

// Both pressure points must report the same handling under each case.
TEST_P(EasyPressureHandling, PressurePointsAreWritableOnlyOpenAndDry) {
    const EasyPressureCase& c = GetParam();
    unlock();
    // Easy pressure configuration is set before the case values, so a case can still override the
    // operating mode.
    configure({{"OperatingMode", 1}, {"ConfigurationType", 1}});
    configure(c.values);
    EXPECT_EQ(attrs("LowLevelPressureEasy")["handling"], c.handling);
    EXPECT_EQ(attrs("HighLevelPressureEasy")["handling"], c.handling);
}

INSTANTIATE_TEST_SUITE_P(LockStates, EasyPressureHandling, ::testing::ValuesIn(kEasyPressureHandling),
                         [](const auto& info) { return std::string(info.param.name); });

// With SWLock 0, neither a listed code nor unlock code 1, the rule stops after its two SWLock
// reads. It reaches neither the switch, the SIL inputs nor LevelAdjustModeEasy.
TEST_F(Level, EasyPressureRuleReadsNoFurtherThanTheLockCode) {
    configure({{"OperatingMode", 1}, {"ConfigurationType", 1}, {"SWLock", 0}});
    // The first two reads come from the validity expression, and the last two are the handling
    // rule's.
    EXPECT_EQ(request("LowLevelPressureEasy").reads,
              (Names{"OperatingMode", "ConfigurationType", "SWLock", "SWLock"}));
}

// ================================================================ validity

struct ValidityCase {
    // This is the instance name.
    const char* name;
    // These values are applied on top of the baseline. Cases outside the standard configuration
    // list every input they need themselves.
    Config values;
    std::vector<std::string> valid;  // every other variable of the area is invalid
};
// This prints a case by its name in failure messages.
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.name; }

// Each case lists exactly the valid variables, and every other variable must be invalid. Operating
// mode 0 and flow mode leave none valid, even with the service code. An unknown ConfigurationType
// leaves only three valid. The standard cases vary LevelType, wet or dry adjustment and the
// measurand, so each one shows which points and geometry that choice makes valid.
const ValidityCase kValidity[] = {
    {"PressureMode", {{"OperatingMode", 0}}, {}},
    {"FlowModeWithServiceCode", {{"OperatingMode", 2}, {"SWLock", kServiceCode}}, {}},
    {"EasyPressureWet",
     {{"OperatingMode", 1}, {"ConfigurationType", 1}, {"LevelAdjustModeEasy", 0}},
     {"ConfigurationType", "VirtualLevelAdjustDensity", "LevelMeasurementDensityEasy",
      "LevelCurrentOutputCharacteristics", "LevelAdjustModeEasy", "OutUnitEasy", "MeasuredActualLevelEasy",
      "LowLevelEasy", "HighLevelEasy", "LowLevelPressureEasy", "HighLevelPressureEasy", "MinOutCurrentEasy",
      "MaxOutCurrentEasy"}},
    {"EasyHeightDryWithServiceAccess",
     {{"OperatingMode", 1}, {"ConfigurationType", 2}, {"LevelAdjustModeEasy", 1}, {"PrintActivate", 1}},
     {"ConfigurationType", "AccelerationOfGravity", "VirtualLevelAdjustDensity", "LevelAdjustDensityEasy",
      "LevelMeasurementDensityEasy", "DensityUnitEasy", "LevelCurrentOutputCharacteristics", "LevelAdjustModeEasy",
      "HeightUnitEasy", "OutUnitEasy", "MeasuredActualLevelEasy", "LowLevelEasy", "HighLevelEasy", "LevelOffsetEasy",
      "Level100PercentValueEasy", "MinOutCurrentEasy", "MaxOutCurrentEasy"}},
    {"EasyHeightWet",
     {{"OperatingMode", 1}, {"ConfigurationType", 2}, {"LevelAdjustModeEasy", 0}},
     {"ConfigurationType", "VirtualLevelAdjustDensity", "LevelAdjustDensityEasy", "LevelMeasurementDensityEasy",
      "DensityUnitEasy", "LevelCurrentOutputCharacteristics", "LevelAdjustModeEasy", "HeightUnitEasy", "OutUnitEasy",
      "MeasuredActualLevelEasy", "LowLevelEasy", "HighLevelEasy", "MinOutCurrentEasy", "MaxOutCurrentEasy"}},
    {"UnknownConfiguration",
     {{"OperatingMode", 1}, {"ConfigurationType", 3}},
     {"ConfigurationType", "VirtualLevelAdjustDensity", "LevelCurrentOutputCharacteristics"}},
    {"LinearWetHeight",
     levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 0}, {"MeasurandLinear", 0}}),
     {"ConfigurationType", "LevelType", "LevelAdjustMode", "ReadOnlyLevelAdjustDensity", "LevelMeasurementDensity",
      "VirtualLevelAdjustDensity", "LowLevelPressure", "HighLevelPressure", "LowLevel", "HighLevel",
      "LevelCrossSectionalArea", "LevelLowerRangeValue", "LevelUpperRangeValue", "LevelCurrentOutputCharacteristics",
      "TankContentCurrentCharacteristics", "AcceptLevelLowerRangeValue", "AcceptLevelUpperRangeValue",
      "AcceptTankContentLowerRangeValue", "AcceptTankContentUpperRangeValue"}},
    {"LinearWetVolume",
     levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 0}, {"MeasurandLinear", 1}}),
     {"ConfigurationType", "LevelType", "LevelAdjustMode", "LevelMeasurementDensity", "VirtualLevelAdjustDensity",
      "LowLevelPressure", "HighLevelPressure", "LowLevel", "HighLevel", "LevelCrossSectionalArea",
      "LevelLowerRangeValue", "LevelUpperRangeValue", "LevelCurrentOutputCharacteristics",
      "TankContentCurrentCharacteristics", "AcceptLevelLowerRangeValue", "AcceptLevelUpperRangeValue",
      "AcceptTankContentLowerRangeValue", "AcceptTankContentUpperRangeValue"}},
    {"LinearDryMass",
     levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 1}, {"MeasurandLinear", 2}}),
     {"ConfigurationType", "LevelType", "LevelAdjustMode", "LevelAdjustDensity", "LevelMeasurementDensity",
      "VirtualLevelAdjustDensity", "LevelOffset", "LevelTankVolume", "LevelTankHeight", "LevelCrossSectionalArea",
      "LevelLowerRangeValue", "LevelUpperRangeValue", "LevelCurrentOutputCharacteristics",
      "TankContentCurrentCharacteristics", "AcceptLevelLowerRangeValue", "AcceptLevelUpperRangeValue",
      "AcceptTankContentLowerRangeValue", "AcceptTankContentUpperRangeValue"}},
    {"LinearDryPercent",
     levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 1}, {"MeasurandLinear", 3}}),
     {"ConfigurationType", "LevelType", "LevelAdjustMode", "LevelAdjustDensity", "LevelMeasurementDensity",
      "VirtualLevelAdjustDensity", "LevelOffset", "Level100PercentValue", "LevelCrossSectionalArea",
      "LevelLowerRangeValue", "LevelUpperRangeValue", "LevelCurrentOutputCharacteristics",
      "TankContentCurrentCharacteristics", "AcceptLevelLowerRangeValue", "AcceptLevelUpperRangeValue",
      "AcceptTankContentLowerRangeValue", "AcceptTankContentUpperRangeValue"}},
    {"PressureLinearised",
     levelStandard({{"LevelType", 1}, {"LevelAdjustMode", 0}, {"MeasurandLinear", 0}}),
     {"ConfigurationType", "LevelType", "LevelMeasurementDensity", "VirtualLevelAdjustDensity",
      "LevelCrossSectionalArea", "LevelCurrentOutputCharacteristics", "TankContentLowerRangeValue",
      "TankContentUpperRangeValue", "TankContentCurrentCharacteristics", "AcceptLevelLowerRangeValue",
      "AcceptLevelUpperRangeValue", "AcceptTankContentLowerRangeValue", "AcceptTankContentUpperRangeValue"}},
    {"HeightLinearisedWetHeight",
     levelStandard({{"LevelType", 2}, {"LevelAdjustMode", 0}, {"MeasurandCombined", 2}}),
     {"ConfigurationType", "LevelType", "LevelMode", "LevelAdjustMode", "ReadOnlyLevelAdjustDensity",
      "LevelMeasurementDensity", "VirtualLevelAdjustDensity", "LowLevelPressure", "HighLevelPressure", "LowLevel",
      "HighLevel", "LevelCrossSectionalArea", "LevelCurrentOutputCharacteristics", "TankContentLowerRangeValue",
      "TankContentUpperRangeValue", "TankContentCurrentCharacteristics", "AcceptLevelLowerRangeValue",
      "AcceptLevelUpperRangeValue", "AcceptTankContentLowerRangeValue", "AcceptTankContentUpperRangeValue"}},
    {"HeightLinearisedDryPercentOfHeight",
     levelStandard({{"LevelType", 2}, {"LevelAdjustMode", 1}, {"MeasurandCombined", 4}}),
     {"ConfigurationType", "LevelType", "LevelMode", "LevelAdjustMode", "LevelAdjustDensity",
      "LevelMeasurementDensity", "VirtualLevelAdjustDensity", "LevelOffset", "Level100PercentValue",
      "LevelCrossSectionalArea", "LevelCurrentOutputCharacteristics", "TankContentLowerRangeValue",
      "TankContentUpperRangeValue", "TankContentCurrentCharacteristics", "AcceptLevelLowerRangeValue",
      "AcceptLevelUpperRangeValue", "AcceptTankContentLowerRangeValue", "AcceptTankContentUpperRangeValue"}},
    {"UnknownAdjustMode",
     levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 2}, {"MeasurandLinear", 0}}),
     {"ConfigurationType", "LevelType", "LevelAdjustMode", "LevelMeasurementDensity", "VirtualLevelAdjustDensity",
      "LevelCrossSectionalArea", "LevelLowerRangeValue", "LevelUpperRangeValue", "LevelCurrentOutputCharacteristics",
      "TankContentCurrentCharacteristics", "AcceptLevelLowerRangeValue", "AcceptLevelUpperRangeValue",
      "AcceptTankContentLowerRangeValue", "AcceptTankContentUpperRangeValue"}},
};

// Validity cases run with the Level baseline, so locks affect only handling and not these results.
class LevelValidity : public Level, public ::testing::WithParamInterface<ValidityCase> {};

// Both the validity request and the validity inside the attribute set are checked for all 43
// variables, so a variable missing from a case's list is caught as wrongly valid.
TEST_P(LevelValidity, AttributeAndValidityRequestsAgreeForEveryVariable) {
    const ValidityCase& c = GetParam();
    configure(c.values);
    for (const std::string& name : kLevelVariables) {
        // This is a linear search of the short valid list. A name that is not in kLevelVariables
        // would never be checked.
        const bool valid = std::find(c.valid.begin(), c.valid.end(), name) != c.valid.end();
        EXPECT_EQ(validity(name).first, valid) << name;
        EXPECT_EQ(attrs(name)["validity"], valid) << name;
    }
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Configurations, LevelValidity, ::testing::ValuesIn(kValidity),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadsCase {
    // This is the instance name.
    const char* name;
    // This is the variable whose validity expression is traced.
    std::string variable;
    // These are the input values applied before the trace.
    Config values;
    // These are the reads the validity expression must make, in order, including repeats.
    Names reads;
};
void PrintTo(const ReadsCase& c, std::ostream* os) { *os << c.name; }

// Most traces start by reading these two inputs. An operating mode outside the level mode stops
// the expression after OperatingMode alone.
const Names kOmCt = {"OperatingMode", "ConfigurationType"};

// The cases pin the short-circuit order. A repeated name means the expression tests the same input
// twice, as with ConfigurationType 1 in the easy density case, which is tested for height first
// and then for pressure. A trace ends at the first test that decides the result; for example,
// MeasurandCombined 3 ends before LevelAdjustMode is read. The expected lists are built from kOmCt
// with the extra reads given.
const ReadsCase kReads[] = {
    {"ConfigurationType", "ConfigurationType", {{"OperatingMode", 1}}, {"OperatingMode"}},
    {"LevelModeNotStandard", "LevelMode", {{"OperatingMode", 1}, {"ConfigurationType", 2}}, kOmCt},
    {"LevelMode", "LevelMode", levelStandard({{"LevelType", 2}}), with(kOmCt, {"LevelType"})},
    {"LevelAdjustMode", "LevelAdjustMode", levelStandard({{"LevelType", 0}}), with(kOmCt, {"LevelType", "LevelType"})},
    {"AccelerationReadsBothAccessInputs", "AccelerationOfGravity", {{"OperatingMode", 1}, {"SWLock", kServiceCode}},
     {"OperatingMode", "SWLock", "PrintActivate"}},
    {"AccelerationOutsideLevel", "AccelerationOfGravity", {{"OperatingMode", 0}}, {"OperatingMode"}},
    {"AdjustDensity", "LevelAdjustDensity", levelStandard({{"LevelType", 2}, {"LevelAdjustMode", 1}}),
     with(kOmCt, {"LevelType", "LevelType", "LevelAdjustMode"})},
    {"ReadOnlyDensityCombined", "ReadOnlyLevelAdjustDensity",
     levelStandard({{"LevelType", 2}, {"MeasurandCombined", 1}, {"LevelAdjustMode", 0}}),
     with(kOmCt, {"LevelType", "MeasurandCombined", "MeasurandCombined", "MeasurandCombined", "LevelAdjustMode"})},
    {"ReadOnlyDensityCombinedPercent", "ReadOnlyLevelAdjustDensity",
     levelStandard({{"LevelType", 2}, {"MeasurandCombined", 3}}),
     with(kOmCt, {"LevelType", "MeasurandCombined", "MeasurandCombined", "MeasurandCombined"})},
    {"ReadOnlyDensityLinear", "ReadOnlyLevelAdjustDensity",
     levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 0}, {"MeasurandLinear", 0}}),
     with(kOmCt, {"LevelType", "LevelAdjustMode", "MeasurandLinear"})},
    {"ReadOnlyDensityLinearDry", "ReadOnlyLevelAdjustDensity",
     levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 1}}), with(kOmCt, {"LevelType", "LevelAdjustMode"})},
    {"ReadOnlyDensityPressureLinearised", "ReadOnlyLevelAdjustDensity", levelStandard({{"LevelType", 1}}),
     with(kOmCt, {"LevelType"})},
    {"ProcessDensityEasyTestsHeightFirst", "LevelMeasurementDensityEasy",
     {{"OperatingMode", 1}, {"ConfigurationType", 1}}, {"OperatingMode", "ConfigurationType", "ConfigurationType"}},
    {"EasyHeightDensity", "LevelAdjustDensityEasy", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, kOmCt},
    {"WetPoint", "LowLevelPressure", levelStandard({{"LevelType", 2}, {"LevelAdjustMode", 0}}),
     with(kOmCt, {"LevelType", "LevelType", "LevelAdjustMode"})},
    {"WetPointPressureLinearised", "HighLevel", levelStandard({{"LevelType", 1}}),
     with(kOmCt, {"LevelType", "LevelType"})},
    {"PercentPointLinear", "Level100PercentValue",
     levelStandard({{"LevelType", 0}, {"LevelAdjustMode", 1}, {"MeasurandLinear", 3}}),
     with(kOmCt, {"LevelType", "LevelAdjustMode", "MeasurandLinear"})},
    {"PercentPointCombined", "Level100PercentValue",
     levelStandard({{"LevelType", 2}, {"MeasurandCombined", 5}, {"LevelAdjustMode", 1}}),
     with(kOmCt, {"LevelType", "MeasurandCombined", "MeasurandCombined", "MeasurandCombined", "LevelAdjustMode"})},
    {"TankDimension", "LevelTankVolume",
     levelStandard({{"LevelType", 0}, {"MeasurandLinear", 1}, {"LevelAdjustMode", 1}}),
     with(kOmCt, {"LevelType", "MeasurandLinear", "MeasurandLinear", "LevelAdjustMode"})},
    {"TankDimensionNotLinear", "LevelTankHeight", levelStandard({{"LevelType", 2}}), with(kOmCt, {"LevelType"})},
    {"LevelRange", "LevelLowerRangeValue", levelStandard({{"LevelType", 0}}), with(kOmCt, {"LevelType"})},
    {"LevelRangeEasy", "LevelUpperRangeValue", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, kOmCt},
    {"TankRange", "TankContentUpperRangeValue", levelStandard({{"LevelType", 1}}),
     with(kOmCt, {"LevelType", "LevelType"})},
    {"TankRangeOutsideLevel", "TankContentLowerRangeValue", {{"OperatingMode", 0}}, {"OperatingMode"}},
    {"AcceptVariable", "AcceptTankContentUpperRangeValue", levelStandard({{"LevelType", 5}}), kOmCt},
    {"EasyConfiguration", "OutUnitEasy", {{"OperatingMode", 1}, {"ConfigurationType", 0}},
     {"OperatingMode", "ConfigurationType", "ConfigurationType"}},
    {"EasyHeightDryPoint", "LevelOffsetEasy", {{"OperatingMode", 1}, {"ConfigurationType", 2}},
     with(kOmCt, {"LevelAdjustModeEasy"})},
    {"EasyHeightDryPointInEasyPressure", "Level100PercentValueEasy",
     {{"OperatingMode", 1}, {"ConfigurationType", 1}}, kOmCt},
    {"EasyPressurePoint", "HighLevelPressureEasy", {{"OperatingMode", 2}}, {"OperatingMode"}},
};

// Each case runs on the Level baseline.
class LevelValidityReads : public Level, public ::testing::WithParamInterface<ReadsCase> {};

// The second part of the validity pair is the recorded list of reads. The attribute request must
// begin with the same list; after it come the handling rule's reads.
TEST_P(LevelValidityReads, ReadOnlyWhatEachTestReaches) {
    const ReadsCase& c = GetParam();
    configure(c.values);
    EXPECT_EQ(validity(c.variable).second, c.reads);
    // The attribute request makes the same reads first.
    RequestRecord r = request(c.variable);
    // The assertion keeps the prefix slice below within the recorded list.
    ASSERT_GE(r.reads.size(), c.reads.size());
    // The size is cast to a signed type for the iterator offset; it compares only the first
    // c.reads.size() reads.
    EXPECT_EQ(Names(r.reads.begin(), r.reads.begin() + static_cast<long>(c.reads.size())), c.reads);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Expressions, LevelValidityReads, ::testing::ValuesIn(kReads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
