// Item arrays and collections served by the module to the reference host: their
// full contents, the host-call sequence that builds them, the dynamic variables
// following the code variables, and element and member lookups through the
// host's kernel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <tuple>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "refhost/host.h"

#ifndef QRV_MODULE_PATH
#define QRV_MODULE_PATH ""  // the build defines the module's full path
#endif

namespace {

using plat::Variant;
using refhost::Host;

// A multi-language text as the device description joins it: English, then the
// French, German and romanised Japanese sections.
std::string ml(const std::string& en, const std::string& fr, const std::string& de, const std::string& kt) {
    // Plain concatenation with fixed separators: for example, ml("Temp", "Temp", "Temperatur",
    // "onndo") gives "Temp|fr|Temp|de|Temperatur|kt|onndo". The expected texts below are built
    // this way so that they match the module's joined strings character for character.
    return en + "|fr|" + fr + "|de|" + de + "|kt|" + kt;
}

// One element or member as the host holds it after a request. A reference that
// was never set reads as kind -1 and an empty name.
struct Entry {
    // For elements this is the decimal index, or "<unset>" when the host holds no index. For
    // members it is the name, or "<unset>" when the host holds no name.
    std::string key;  // the element's index, or the member's name
    // The name of the referenced item. It stays empty when the host holds no reference, or when
    // refInfo yields nothing for the reference it holds.
    std::string item;
    // Stays at -1 under the same conditions as an empty item. An expectation for an element
    // without a reference therefore uses -1, as dynamicVariables does.
    std::int32_t kind = -1;
    // Holds "<unset>" when the host never received a description. An empty string means the module
    // set an empty one.
    std::string description;
    std::string help;
    // The defaulted equality compares all five fields. Comparing vectors of Entry therefore also
    // checks the order of elements and members.
    friend bool operator==(const Entry&, const Entry&) = default;
};
// This lets gtest print an Entry in failure messages and in the "<< e" context of the expectations
// below.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << "{" << e.key << ", " << e.item << ", " << e.kind << ", \"" << e.description << "\", \"" << e.help
              << "\"}";
}

// The defaults describe a variable element whose description and help were explicitly set to
// empty. That differs from an element whose description and help were never set, which entryOf
// reports as "<unset>".
Entry element(std::int32_t index, std::string item, std::int32_t kind = host::ItemKind::VARIABLE,
              std::string description = "", std::string help = "") {
    // The key is the decimal text of the index. For example, element(92, "FlowMax") has the key
    // "92", which is how elements() keys the host's entries.
    return {std::to_string(index), std::move(item), kind, std::move(description), std::move(help)};
}
// Same as element, except the key is the member's name as given.
Entry member(std::string name, std::string item, std::int32_t kind = host::ItemKind::VARIABLE,
             std::string description = "", std::string help = "") {
    return {std::move(name), std::move(item), kind, std::move(description), std::move(help)};
}

// One member row for the ten device collections. An empty item is filled in per collection from
// DeviceCollectionRow. An empty description stays empty in the expectation.
struct DeviceMemberRow {
    const char* name;
    const char* item;
    std::string description;
};
// The field element is both the collection's code, which is its index in transmitter_variables,
// and the index into the label table of the collection test. The three item fields replace the
// empty items of DIGITAL_VALUE, UPPER_RANGE_VALUE and LOWER_RANGE_VALUE.
struct DeviceCollectionRow {
    int element;
    const char* collection;
    const char* digitalValue;
    const char* upperRangeValue;
    const char* lowerRangeValue;
};
// Here kind is a raw number compared directly with Entry::kind, which the test fills from refInfo.
// Rows that share a collection give that collection's members in row order.
struct CollectionRow {
    const char* collection;
    const char* member;
    const char* item;
    std::int32_t kind;
};
// Rows for RecallixVariables. All fields, including the help texts with their leading spaces, are
// compared verbatim.
struct MemberRow {
    const char* name;
    const char* item;
    std::int32_t kind;
    const char* description;
    const char* help;
};

// The fifteen members of a device variable collection: name, item (empty where
// the collection decides), description in English / fr / de / kt.
const DeviceMemberRow kDeviceMembers[] = {
    {"DIGITAL_UNITS", "dummy_unit", ml("Unit", "Unité phys", "Phys.Einheit", "tanni")},
    {"DIGITAL_VALUE", "", ""},
    {"ANALOG_VALUE", "dummy_float", ml("AO", "AO", "Analogausgang", ".b.AO.e.")},
    {"PERCENT_RANGE", "MeasuredValuePercent", ml("% rnge", "% éch", "% Meßspanne", "% rennzi")},
    {"SENSOR_UNITS", "dummy_unit", ml("Snsr unit", "Unité capt", "Sensoreinheit", "sennsa-rimiltuto")},
    {"UPPER_SENSOR_LIMIT", "Pressure1UpperCalWritten", ml("USL", "MaxG", "Ob.Meßb.grenze", ".b.USL.e.")},
    {"LOWER_SENSOR_LIMIT", "Pressure1LowerCalWritten", ml("LSL", "MinG", "Unt.Meßb.grenze", ".b.LSL.e.")},
    {"MINIMUM_SPAN", "MinSpan_MINIMUM_SPAN", ml("Min span", "EMR mini", "Min.Meßspanne", "saisyou supann")},
    {"SENSOR_SERIAL_NUMBER", "SensorSerialNumber_SENSOR_SERIAL_NUMBER", ml("Snsr s/n", "N° série capt", "Sensor Seriennr.", "sennsa- .b.S/N.e.")},
    {"ALARM_CODE", "AlarmBehaviourValue", ml("AO Alrm typ", "Type al SA", "An.ausg.Alarmtyp", ".b.AO .e.ara-mutaipu")},
    {"TRANSFER_FUNCTION", "output_transfer_function", ml("Xfer fnctn", "Fonct tr", "Uebertr.funkt.", "dennsou taipu")},
    {"RANGE_UNITS", "dummy_unit", ml("Rnge unit", "Unité échelle", "Einheit", "rennzi tanni")},
    {"UPPER_RANGE_VALUE", "", ml("URV", "VHE", "Meßende", ".b.URV.e.")},
    {"LOWER_RANGE_VALUE", "", ml("LRV", "VBE", "Meßanfang", ".b.LRV.e.")},
    {"DAMPING_VALUE", "ActivePressure1Damping", ml("Damp", "Amort", "Dämpfung", "dannpinngu")},
};
// Help of the DIGITAL_UNITS member, expected unchanged in all ten device collections.
const std::string kHelpDigitalUnits = ml(
    "Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.",
    "Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de gamme.",
    "Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.",
    "fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.");
// Help of the DIGITAL_VALUE member, expected in all ten device collections.
const std::string kHelpDigitalValue = ml(
    "Field Device Variable Value- Digital value that changes magnitude with respect to time with no user intervention.",
    "Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans l'intervention de l'utilisateur.",
    "Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise verändert.",
    "fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.");
// Help of the ANALOG_VALUE member. It is expected only for collections with a nonzero element. The
// collection at element 0 expects an empty help instead.
const std::string kHelpAnalogValue = ml(
    "Analog Output Value- Value that tracks the Digital Value representation, under normal operating modes.",
    "Valeur de sortie analogique- Valeur qui suit la représentation numérique dans les modes de fonctionnement normaux.",
    "Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen Betriebsbedingungen.",
    ".b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu.");
// Help of the PERCENT_RANGE member, expected in all ten device collections.
const std::string kHelpPercentRange = ml(
    "Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in percent.",
    "Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est toujours exprimée en pourcentage.",
    "Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent.",
    "%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha tuneni pa-senntodesu.");
// The rows run in code order 0 to 9. Codes 0 to 4 share the pressure range values, codes 5 to 7
// share the flow range values, and the last two have their own range values.
const DeviceCollectionRow kDeviceCollections[] = {
    {0, "var_collection_Pressure1AfterDamping", "Pressure1AfterDamping_DIGITAL_VALUE", "PressureUpperRangeValue", "PressureLowerRangeValue"},
    {1, "var_collection_Pressure1AfterCalibration", "Pressure1AfterCalibration", "PressureUpperRangeValue", "PressureLowerRangeValue"},
    {2, "var_collection_Pressure1AfterSensor", "Pressure1AfterSensor", "PressureUpperRangeValue", "PressureLowerRangeValue"},
    {3, "var_collection_MeasuredTemperature1", "MeasuredTemperature1_DIGITAL_VALUE", "PressureUpperRangeValue", "PressureLowerRangeValue"},
    {4, "var_collection_MeasuredTemperature3", "MeasuredTemperature3", "PressureUpperRangeValue", "PressureLowerRangeValue"},
    {5, "var_collection_FlowAfterSupression", "FlowAfterSuppression_DIGITAL_VALUE", "FlowUpperRangeValue", "FlowLowerRangeValue"},
    {6, "var_collection_Totalizer1Float", "Totalizer1Float_DIGITAL_VALUE", "FlowUpperRangeValue", "FlowLowerRangeValue"},
    {7, "var_collection_Totalizer2Float", "Totalizer2Float_DIGITAL_VALUE", "FlowUpperRangeValue", "FlowLowerRangeValue"},
    {8, "var_collection_MeasuredLevelAfterSimulation", "MeasuredLevelAfterSimulation", "LevelUpperRangeValue", "LevelLowerRangeValue"},
    {9, "var_collection_MeasuredTankContentAfterSimulation", "MeasuredTankContentAfterSimulation", "TankContentUpperRangeValue", "TankContentLowerRangeValue"},
};
// The test groups these rows by collection in a std::map, so each collection's expected members
// keep the row order here.
const CollectionRow kLinearisationRows[] = {
    {"LinearisationMenus", "DDLin_00", "LinMenu_00", 9},
    {"LinearisationMethods", "DDLin_00", "LinearisationMethods_00", 9},
    {"LinearisationTables", "DDLin_00", "LinearisationArray_00", 9},
    {"LinearisationVariables", "DDLin_00", "LinearisationVariables_00", 9},
    {"LinearisationArray_00", "DDLin_XValArr_00", "XValue_00_00", 8},
    {"LinearisationArray_00", "DDLin_YValArr_00", "YValue_00_00", 8},
    {"LinearisationMethods_00", "DDLin_00", "LinearisationMethods_00_00", 9},
    {"LinearisationVariables_00", "DDLin_00", "LinearisationVariables_00_00", 9},
    {"LinMenu_00", "DDLin_00", "LinMenu_00_00", 2},
    {"LinearisationMethods_00_00", "DDLin_WriteTable", "WriteTableToDevice_00", 4},
    {"LinearisationMethods_00_00", "DDLin_ReadTable", "ReadTableFromDevice_00", 4},
};
// These are the 38 members of LinearisationVariables_00_00, in the order the host must hold them.
// DDLin_StatusCB and DDLin_Availability both refer to StatusCallback_00, so items need not be
// unique within a collection. Only member names must be unique.
const std::pair<const char*, const char*> kLinVariables[] = {
    {"DD_MassUnitUserValue", "MassUnitUserValue"},
    {"DD_MassUnitScale", "MassUnitScale"},
    {"DD_MassUnitText", "MassUnitText"},
    {"DD_MassUnit", "MassUnit"},
    {"DD_VolumeUnitUserValue", "VolumeUnitUserValue"},
    {"DD_VolumeUnitScale", "VolumeUnitScale"},
    {"DD_VolumeUnitText", "VolumeUnitText"},
    {"DD_VolumeUnit", "VolumeUnit"},
    {"DD_DistanceUnitUserValue", "HeightUnitUserValue"},
    {"DD_DistanceUnitScale", "HeightUnitScale"},
    {"DD_DistanceUnitText", "HeightUnitText"},
    {"DD_DistanceUnit", "HeightUnit"},
    {"DD_PressureUnitUserValue", "Pressure1UnitUserValue"},
    {"DD_PressureUnitScale", "Pressure1UnitScale"},
    {"DD_PressureUnitText", "Pressure1UnitText"},
    {"DD_PressureUnit", "Pressure1Unit"},
    {"DD_CombinedMeasurand", "MeasurandCombined"},
    {"DD_LinearizedMeasurand", "MeasurandLinearized"},
    {"DD_PressureLevelType", "LevelType"},
    {"DDLin_TankID", "LevelTankDescription_LOCAL"},
    {"DDLin_StatusCB", "StatusCallback_00"},
    {"DDLin_Availability", "StatusCallback_00"},
    {"DDLin_ProgressCB", "ProgressCallback_00"},
    {"DDLin_TypeX", "LinTypeX_00"},
    {"DDLin_TypeY", "LinTypeY_00"},
    {"DDLin_TankList", "LinTankList_00"},
    {"DDLin_TriggerModified", "parLocalTableModified"},
    {"DD_KyrDeviceType", "KyrDeviceType"},
    {"DD_KyrDeviceVersion", "KyrDeviceVersion"},
    {"DD_KyrDeviceNameShort", "KyrDeviceNameShort"},
    {"DD_KyrDeviceNameLong", "KyrDeviceNameLong"},
    {"DD_KyrDeviceTableID", "LinTable"},
    {"DD_KyrDeviceChannelID", "KyrDeviceChannel1"},
    {"DD_DeviceState", "ActualHighestAlarm"},
    {"DD_Tag", "tag"},
    {"DD_OrderCode", "DeviceOrderCode"},
    {"DD_DeviceAddress", "polling_address"},
    {"DD_DeviceSerialNumber", "DeviceSerialNumber"},
};
// These are the 13 members of RecallixVariables in member order. Every row carries kind 0.
const MemberRow kRecallix[] = {
    {"DD_DatStatus", "RecallixAvailable", 0, "Recallix available", "Recallix available"},
    {"DD_DeviceState", "ActualHighestAlarm", 0, "device state", "device state"},
    {"DD_Tag", "tag", 0, "device tag", "device tag"},
    {"DD_OrderCode", "DeviceOrderCode", 0, "order code", "order code"},
    {"DD_DeviceAddress", "PollingAddress", 0, "polling address", "polling address"},
    {"DD_DeviceSerialNumber", "DeviceSerialNumber", 0, "serialnumber", "serialnumber"},
    {"DD_EventIDs", "RecallixEventIDs", 0, "Recallix Events", "Recallix Events"},
    {"DD_ResetIDs", "RecallixResetIDs", 0, "Recallix Resets", " Recallix Resets"},
    {"DD_DownloadIDs", "RecallixDownloadIDs", 0, "Recallix Downloads", " Recallix Downloads"},
    {"DD_KyrDeviceType", "KyrDeviceType", 0, "Kyr Device Type", "Kyr compatibility"},
    {"DD_KyrDeviceVersion", "KyrDeviceVersion", 0, "Kyr Device Version", "Kyr compatibility"},
    {"DD_KyrDeviceNameLong", "KyrDeviceNameLong", 0, "Kyr Device Long Name", "Kyr compatibility"},
    {"DD_KyrDeviceNameShort", "KyrDeviceNameShort", 0, "Kyr Device Short Name", "Kyr compatibility"},
};

// ---------------------------------------------------------------- the fixture

class ArraysTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each test starts with a freshly loaded and
    // registered module and no values set. A failing ASSERT here skips the test body.
    void SetUp() override {
        // ASSERT_STRNE compares C strings, so the empty fallback path stops the test before
        // loadModule is reached.
        ASSERT_STRNE(QRV_MODULE_PATH, "") << "the build defines QRV_MODULE_PATH";
        h.loadModule(QRV_MODULE_PATH);
        auto reg = h.registerAll();
        // gtest streams the message only when the assertion fails. As a result, reg.error is
        // dereferenced only when registration did not succeed.
        ASSERT_TRUE(reg.ok()) << reg.error->description;
    }

    // The request runs through the host's compute. With trace set, the returned record lists the
    // host calls made, which the sequence tests compare.
    refhost::RequestRecord request(const std::string& name, bool trace = false) {
        refhost::RequestOptions options;
        options.trace = trace;
        auto r = h.compute(name, options);
        // EXPECT rather than ASSERT lets the test continue and report the contents as well. The
        // error is dereferenced only when it is present.
        EXPECT_TRUE(r.ok()) << name << ": " << (r.error ? r.error->description : "");
        return r;
    }

    // Converts the host's optional fields into an Entry. A missing reference, or one refInfo
    // cannot describe, leaves item "" and kind -1.
    static Entry entryOf(std::string key, const std::optional<plat::Ptr<host::IDDItemRef>>& ref,
                         const std::optional<std::string>& description, const std::optional<std::string>& help) {
        Entry e;
        e.key = std::move(key);
        if (ref) {
            if (auto info = refhost::refInfo(*ref)) {
                e.item = info->name;
                e.kind = info->kind;
            }
        }
        // "<unset>" separates a text that was never set from one that was set to empty, so the
        // expectations can tell the two cases apart.
        e.description = description.value_or("<unset>");
        e.help = help.value_or("<unset>");
        return e;
    }

    // The array's element list as the host holds it now.
    std::vector<Entry> elements(const std::string& name) const {
        std::vector<Entry> out;
        auto* array = h.itemAs<refhost::ItemArrayObj>(name);
        // The result is empty both for an unknown name and for an array with no list attached,
        // which is the case before its first request.
        if (!array || !array->data().elements) return out;
        auto* list = refhost::implOf<refhost::ElementListObj>(*array->data().elements);
        if (!list) return out;
        for (const auto& p : list->data().entries) {
            // implOf is dereferenced without a check, so each list entry is expected to be an
            // array element object.
            const auto& d = refhost::implOf<refhost::ArrayElementObj>(p)->data();
            // An element with no index gets the key "<unset>" rather than a number.
            out.push_back(entryOf(d.index ? std::to_string(*d.index) : "<unset>", d.reference, d.description, d.help));
        }
        return out;
    }
    // Returns the attached list object itself. The repeat-request test compares this pointer to
    // see whether a second request attached a new list.
    const refhost::ElementListObj* elementList(const std::string& name) const {
        // The array pointer is not checked, so the name must be a registered item array.
        auto* array = h.itemAs<refhost::ItemArrayObj>(name);
        return array->data().elements ? refhost::implOf<refhost::ElementListObj>(*array->data().elements) : nullptr;
    }

    // The collection's member list as the host holds it now.
    std::vector<Entry> members(const std::string& name) const {
        std::vector<Entry> out;
        auto* coll = h.itemAs<refhost::MemberCollectionObj>(name);
        if (!coll || !coll->data().members) return out;
        auto* list = refhost::implOf<refhost::MemberListObj>(*coll->data().members);
        if (!list) return out;
        for (const auto& p : list->data().entries) {
            const auto& d = refhost::implOf<refhost::MemberObj>(p)->data();
            out.push_back(entryOf(d.name.value_or("<unset>"), d.reference, d.description, d.help));
        }
        return out;
    }
    std::optional<std::string> label(const std::string& collection) const {
        // No null check here either. The result is nullopt when the module never set a label, as
        // the trace test for DTMData shows.
        return h.itemAs<refhost::MemberCollectionObj>(collection)->data().label;
    }

    // Element lookup through the kernel, as commands and menus make it: the name of
    // the item the element refers to, or "<Nothing>".
    plat::Ptr<host::IDDItem> findElement(const std::string& array, Variant index) {
        auto ref = host::create<host::IDDItemRef>(host::CLSID_DDItemRef);
        std::string name = array;
        std::int32_t kind = host::ItemKind::ITEM_ARRAY;
        ref->Init(name, kind);
        // None of the steps in this chain is checked. The array must be registered, or the call
        // dereferences a null result.
        auto view = h.kernel()->LookupItemArray(ref)->get_AsItem()->get_AsItemArray();
        return h.kernel()->LookupElement(view, index);
    }
    static std::string nameOf(const plat::Ptr<host::IDDItem>& item) {
        // A null item maps to "<Nothing>", the value the lookup tests expect for indexes the array
        // does not hold.
        return item ? item->get_Id()->get_Name() : "<Nothing>";
    }
    std::string lookupElement(const std::string& array, Variant index) { return nameOf(findElement(array, index)); }
    // array[index].MEMBER through the kernel.
    std::string lookupMember(const std::string& array, std::int16_t index, const std::string& memberName) {
        // The index travels as an Integer Variant, the same form the trace shows the module
        // passing to LookupElement.
        auto e = findElement(array, Variant::integer(index));
        // A different text from "<Nothing>" separates a missing element from an element that
        // exists but lacks the member.
        if (!e) return "<no element item>";
        Variant m = Variant::string(memberName);
        // The element's item is used as a collection. The member is then looked up by a String
        // Variant holding its name.
        return nameOf(h.kernel()->LookupMember(e->get_AsCollection(), m));
    }

    // These are the four variables dynamic_variables reads, in the order it reads them. A default
    // Variant() leaves a code Empty.
    void setCodes(Variant pv, Variant sv, Variant tv, Variant qv) {
        h.setValue("primary_variable_code", std::move(pv));
        h.setValue("secondary_variable_code", std::move(sv));
        h.setValue("tertiary_variable_code", std::move(tv));
        h.setValue("fourth_variable_code", std::move(qv));
    }

    // The Host owns the loaded module and every host object created during the test. It is
    // destroyed with the fixture.
    Host h;
};

// The operation of each traced host call, without its arguments.
std::vector<std::string> operations(const std::vector<std::string>& calls) {
    // Everything before the first '(' is kept. A call without arguments, such as "new
    // DDElementList", has no '(' and stays whole, because find returns npos. For example,
    // "IDDArrayElement.put_Index(0)" becomes "IDDArrayElement.put_Index".
    std::vector<std::string> ops;
    for (const auto& c : calls) ops.push_back(c.substr(0, c.find('(')));
    return ops;
}

// Keys are returned in list order, which is the host's order and not the numeric order.
std::vector<std::string> keys(const std::vector<Entry>& entries) {
    std::vector<std::string> k;
    for (const auto& e : entries) k.push_back(e.key);
    return k;
}

// ---------------------------------------------------------------- all 31 items

TEST_F(ArraysTest, EveryArrayAndCollectionServesItsDeclaredNumberOfEntries) {
    // Expected element counts per array. Each array is requested before its elements are read.
    const std::pair<const char*, std::size_t> arrays[] = {
        {"ParamLookupByIndices", 1}, {"transmitter_variables", 10}, {"dynamic_variables", 4},
        {"variable_array_val_1", 374}, {"variable_array_val_dynamic", 4}, {"XValue_00_00", 32},
        {"XValue_00_00_com", 32}, {"YValue_00_00", 32}, {"YValue_00_00_com", 32},
    };
    // Collections in declaration order, with their member count and whether they
    // have a label.
    const std::tuple<const char*, std::size_t, bool> collections[] = {
        {"RecallixVariables", 13, true},
        {"var_collection_Pressure1AfterDamping", 15, true},
        {"var_collection_Pressure1AfterCalibration", 15, true},
        {"var_collection_Pressure1AfterSensor", 15, true},
        {"var_collection_MeasuredTemperature1", 15, true},
        {"var_collection_MeasuredTemperature3", 15, true},
        {"var_collection_FlowAfterSupression", 15, true},
        {"var_collection_Totalizer1Float", 15, true},
        {"var_collection_Totalizer2Float", 15, true},
        {"var_collection_MeasuredLevelAfterSimulation", 15, true},
        {"var_collection_MeasuredTankContentAfterSimulation", 15, true},
        {"DTMData", 2, false},
        {"LinearisationMenus", 1, false},
        {"LinearisationMethods", 1, false},
        {"LinearisationTables", 1, false},
        {"LinearisationVariables", 1, false},
        {"LinearisationArray_00", 2, false},
        {"LinearisationMethods_00", 1, false},
        {"LinearisationVariables_00", 1, false},
        {"LinMenu_00", 1, false},
        {"LinearisationMethods_00_00", 2, false},
        {"LinearisationVariables_00_00", 38, true},
    };
    // Codes 0 to 3 give all four dynamic_variables elements a reference to a device collection.
    // Each element then names a registered item for the kind check below.
    setCodes(Variant::integer(0), Variant::integer(1), Variant::integer(2), Variant::integer(3));
    for (auto [name, count] : arrays) {
        request(name);
        auto es = elements(name);
        EXPECT_EQ(es.size(), count) << name;
        // This checks that the array-level help is present for transmitter_variables and absent
        // for every other array here.
        EXPECT_EQ(h.itemAs<refhost::ItemArrayObj>(name)->data().help.has_value(),
                  std::string(name) == "transmitter_variables")
            << name << ": only transmitter_variables has an array help";
        // Every element names a registered item of its kind, and indexes are unique.
        std::set<std::string> seen;
        for (const auto& e : es) {
            // insert returns false for a key already in the set, which flags an index that occurs
            // twice.
            EXPECT_TRUE(seen.insert(e.key).second) << name << " index " << e.key << " twice";
            // kindOf returns the registered kind of the named item. Wrapping e.kind in an optional
            // makes an unknown item name fail the comparison.
            EXPECT_EQ(h.kindOf(e.item), std::optional<std::int32_t>(e.kind)) << name << "[" << e.key << "] " << e.item;
        }
    }
    // Collections follow the same checks as arrays, with label presence in place of the array
    // help.
    for (auto [name, count, labelled] : collections) {
        request(name);
        auto ms = members(name);
        EXPECT_EQ(ms.size(), count) << name;
        // has_value on the optional label tells a collection that never received a label from one
        // that did.
        EXPECT_EQ(label(name).has_value(), labelled) << name;
        std::set<std::string> seen;
        for (const auto& m : ms) {
            EXPECT_TRUE(seen.insert(m.key).second) << name << " member " << m.key << " twice";
            EXPECT_EQ(h.kindOf(m.item), std::optional<std::int32_t>(m.kind)) << name << "." << m.key << " " << m.item;
        }
    }
}

// ---------------------------------------------------------------- parameter index

TEST_F(ArraysTest, ParameterIndexHoldsItsIndexesInDeclarationOrder) {
    request("variable_array_val_1");
    auto es = elements("variable_array_val_1");
    // The 374 elements are the numbers derived below: 282 in the 0 to 294 range, 65 in the 1000
    // range, and 6, 9, 3 and 9 in the four 10000 ranges.
    ASSERT_EQ(es.size(), 374u);
    // The first entries are 92 and 93 and the last is 176. This shows the list keeps declaration
    // order rather than starting at index 0.
    EXPECT_EQ(es.front(), element(92, "FlowMax"));
    EXPECT_EQ(es[1], element(93, "CreepFlowSuppressionHysteresis"));
    EXPECT_EQ(es.back(), element(176, "PelliardPspSignalQuality"));

    // 0 to 294 but 1 to 8, 213, 258, 280, 288 and 293; 1000 to 1064; 10002 to 10007,
    // 10009 to 10017, 10052 to 10054 and 10058 to 10066.
    std::set<int> expected;
    // The range 0 to 294 holds 295 values. Removing 1 to 8 and the five single values leaves 282.
    for (int i = 0; i <= 294; ++i)
        if ((i < 1 || i > 8) && i != 213 && i != 258 && i != 280 && i != 288 && i != 293) expected.insert(i);
    for (int i = 1000; i <= 1064; ++i) expected.insert(i);
    // The first pair fixes the element type std::pair<int, int>, and the other braced pairs
    // convert to it.
    for (auto [from, to] : {std::pair{10002, 10007}, {10009, 10017}, {10052, 10054}, {10058, 10066}})
        for (int i = from; i <= to; ++i) expected.insert(i);
    std::set<int> got;
    for (const auto& e : es) {
        got.insert(std::stoi(e.key));
        EXPECT_EQ(e.kind, host::ItemKind::VARIABLE) << e;
        EXPECT_EQ(e.description, "") << e;
        EXPECT_EQ(e.help, "") << e;
    }
    // Since the list has 374 entries and the set of keys also has 374 values, no index occurs
    // twice.
    EXPECT_EQ(got, expected);
    auto k = keys(es);
    // The comparison goes through stoi because string order would put "10" before "9". A false
    // result proves the list is not in numeric order.
    EXPECT_FALSE(std::is_sorted(k.begin(), k.end(), [](auto& a, auto& b) { return std::stoi(a) < std::stoi(b); }));

    // A sample: the parameters the unit and display items rely on, the four with a
    // second variable, the SIL password end and the HART mapping.
    const std::pair<int, const char*> sample[] = {
        {0, "DisplayLanguage"}, {9, "DisplayContrast"}, {10, "DisplayAlternatingValues"},
        {11, "DisplayBargraphFormat"}, {12, "DisplayHeadlineContent"}, {13, "DisplayHeadlineFormat"},
        {14, "DisplayMainlineContent"}, {15, "DisplayMainlineFormat"}, {16, "DisplayFootlineContent"},
        {17, "DisplayFootlineFormat"}, {82, "Pressure1UnitText"}, {83, "Pressure1UnitScale"},
        {95, "Totalizer1UnitScale"}, {96, "Totalizer2UnitScale"}, {104, "MassUnitScale"}, {118, "VolumeUnit"},
        {126, "DensityUnit"}, {139, "PercentUnit"}, {147, "AreaUnit"}, {166, "MassUnitText"},
        {179, "VolumeUnitScale"}, {180, "VolumeUnitText"}, {181, "FlowUnitScale"}, {182, "FlowUnitText"},
        {185, "Totalizer1UnitText"}, {186, "Totalizer2UnitText"}, {204, "HeightUnit"}, {211, "MassUnit"},
        {214, "HeightUnitScale"}, {216, "HeightUnitText"}, {217, "AutomaticMainLineFormat"},
        {236, "MeasuredValuePercent"}, {10014, "LevelUnitScale"}, {10015, "TankContentUnitScale"},
        {10016, "LevelUnitText"}, {10017, "TankContentUnitText"}, {10052, "DeviceType"},
        {10062, "VirtualSilDigitsTestString"}, {10063, "VirtualLevelUnitDensity"}, {10064, "VirtualVolumeUnit"},
        {10065, "VirtualVolumeUnitText"}, {10066, "VirtualVolumeUnitScale"},
        {86, "Pressure1AfterDamping"}, {159, "SwitchStatus"}, {255, "SilLockStatus"}, {261, "SilModeAllowed"},
        {254, "SilPasswordEnd"}, {1025, "HartMapping"},
    };
    for (auto [index, variable] : sample) {
        // Entries are matched by key text, so the index must be written exactly as std::to_string
        // writes it.
        auto it = std::find_if(es.begin(), es.end(), [&](const Entry& e) { return e.key == std::to_string(index); });
        ASSERT_NE(it, es.end()) << index;
        EXPECT_EQ(it->item, variable) << index;
    }
}

TEST_F(ArraysTest, SecondVariablesAndTheIndexOfTheIndexKeepTheirOrder) {
    request("variable_array_val_dynamic");
    // The four second variables keep declaration order 86, 255, 159, 261, not numeric order.
    EXPECT_EQ(elements("variable_array_val_dynamic"),
              (std::vector<Entry>{element(86, "Pressure1AfterDamping_DIAG"), element(255, "SilLockStatus_DIAG"),
                                  element(159, "SwitchStatus_DIAG"), element(261, "SilModeAllowed_DIAG")}));
    request("ParamLookupByIndices");
    // The single element refers to an array, so its kind is ITEM_ARRAY, not the VARIABLE default.
    EXPECT_EQ(elements("ParamLookupByIndices"),
              (std::vector<Entry>{element(0, "variable_array_val_1", host::ItemKind::ITEM_ARRAY)}));
}

TEST_F(ArraysTest, PointArraysNameTheSamePointsByNumberAndByParameterIndex) {
    // Each point array pairs with a "_com" array that holds the same 32 variables.
    const std::pair<const char*, const char*> arrays[] = {{"XValue_00_00", "LEInputLevelManual_1_"},
                                                          {"YValue_00_00", "LE_InputVolume_1_"}};
    for (auto [array, prefix] : arrays) {
        const std::string com = std::string(array) + "_com";
        request(array);
        request(com);
        std::vector<Entry> byPoint, byParameter;
        for (int k = 0; k < 32; ++k) {
            byPoint.push_back(element(k, prefix + std::to_string(k)));
            // The same variable sits at point number k in one array and at parameter index 10020 +
            // k in the other. For example, k = 5 maps LEInputLevelManual_1_5 to 5 and to 10025.
            byParameter.push_back(element(10020 + k, prefix + std::to_string(k)));
        }
        EXPECT_EQ(elements(array), byPoint);
        EXPECT_EQ(elements(com), byParameter);
    }
}

TEST_F(ArraysTest, RepeatedRequestsReplaceTheListInsteadOfAddingToIt) {
    request("variable_array_val_1");
    // The pointer is captured before the second request so that it can be compared afterwards.
    const auto* first = elementList("variable_array_val_1");
    auto before = elements("variable_array_val_1");
    request("variable_array_val_1");
    // A different list pointer shows the second request attached a new list. Equal contents show
    // the new list holds the same elements once, not twice.
    EXPECT_NE(elementList("variable_array_val_1"), first);
    EXPECT_EQ(elements("variable_array_val_1"), before);

    request("DTMData");
    request("DTMData");
    // Two requests still give two members. The collection also never gains a label on repetition.
    EXPECT_EQ(members("DTMData"), (std::vector<Entry>{member("TAG", "tag"), member("ADDRESSNr", "polling_address")}));
    EXPECT_FALSE(label("DTMData").has_value());
}

// ---------------------------------------------------------------- host-call sequences

TEST_F(ArraysTest, ArrayIsBuiltHelpFirstThenNewListThenEachElementInOrder) {
    // Trace is on so that r.calls records each host call in order.
    auto r = request("transmitter_variables", true);
    // The array help is set first, and the empty list is created and attached before any element
    // exists. Each element then adds nine calls, so the full expectation is 3 + 10 × 9 = 93
    // operations.
    std::vector<std::string> expected = {"IDDItemArray.put_Help", "new DDElementList", "IDDItemArray.putref_Elements"};
    for (int i = 0; i < 10; ++i)
        expected.insert(expected.end(), {"new DDArrayElement", "IDDArrayElement.put_Index", "new DDItemRef",
                                         "IDDItemRef.Init", "IDDArrayElement.putref_Reference",
                                         "IDDArrayElement.put_Description", "IDDArrayElement.put_Help",
                                         "IDDItemArray.get_Elements", "IDDElementList.Add"});
    EXPECT_EQ(operations(r.calls), expected);
    ASSERT_GE(r.calls.size(), 12u);
    // Calls 0 to 2 are the header, call 3 creates the first element, and call 4 sets its index.
    EXPECT_EQ(r.calls[4], "IDDArrayElement.put_Index(0)");
    // Call 6 initialises the first element's reference to code 0's collection, with kind 9.
    EXPECT_EQ(r.calls[6], "IDDItemRef.Init(\"var_collection_Pressure1AfterDamping\", 9)");
    // Call 11 is 3 + 8, the first element's IDDElementList.Add. Its last seven characters are
    // checked.
    EXPECT_EQ(r.calls[11].substr(r.calls[11].size() - 7), ", 0, 0)") << "elements are appended";
    // Building transmitter_variables reads no variable, unlike dynamic_variables.
    EXPECT_TRUE(r.reads.empty());
}

TEST_F(ArraysTest, CollectionIsBuiltLabelFirstThenNewListThenEachMemberInOrder) {
    auto r = request("RecallixVariables", true);
    // The label comes first, then the member list is created and attached. Each of the 13 members
    // adds nine calls, for 3 + 13 × 9 = 120 operations.
    std::vector<std::string> expected = {"IDDMemberCollection.put_Label", "new DDMemberList",
                                         "IDDMemberCollection.putref_Members"};
    for (int i = 0; i < 13; ++i)
        expected.insert(expected.end(), {"new DDMember", "IDDMember.put_Name", "new DDItemRef", "IDDItemRef.Init",
                                         "IDDMember.putref_Reference", "IDDMember.put_Description",
                                         "IDDMember.put_Help", "IDDMemberCollection.get_Members",
                                         "IDDMemberList.Add"});
    EXPECT_EQ(operations(r.calls), expected);

    // A collection without a label sets none.
    auto dtm = request("DTMData", true);
    // With no label the trace starts directly with the new list, and no put_Label call appears.
    EXPECT_EQ(operations(dtm.calls).front(), "new DDMemberList");
}

// ---------------------------------------------------------------- transmitter and dynamic variables

const char* const kTransmitterCollections[] = {
    "var_collection_Pressure1AfterDamping",          "var_collection_Pressure1AfterCalibration",
    "var_collection_Pressure1AfterSensor",           "var_collection_MeasuredTemperature1",
    "var_collection_MeasuredTemperature3",           "var_collection_FlowAfterSupression",
    "var_collection_Totalizer1Float",                "var_collection_Totalizer2Float",
    "var_collection_MeasuredLevelAfterSimulation",   "var_collection_MeasuredTankContentAfterSimulation",
};

TEST_F(ArraysTest, TransmitterVariablesNamesTheTenDeviceVariableCollectionsByCode) {
    // The request is needed before help and elements can be read, because both are set only while
    // it runs.
    request("transmitter_variables");
    EXPECT_EQ(h.itemAs<refhost::ItemArrayObj>("transmitter_variables")->data().help,
              ml("Field Device Variable- Digital measurement that changes with respect to time without user "
                 "intervention.",
                 "Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de "
                 "l'utilisateur.",
                 "Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern "
                 "kann.",
                 "fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
                 "eikyousaremasenn."));
    std::vector<Entry> expected;
    // Code n refers to the nth entry of kTransmitterCollections, with kind COLLECTION and no texts
    // of its own.
    for (int code = 0; code < 10; ++code)
        expected.push_back(element(code, kTransmitterCollections[code], host::ItemKind::COLLECTION));
    EXPECT_EQ(elements("transmitter_variables"), expected);
}

// The four dynamic variables' descriptions and helps.
const std::pair<std::string, std::string> kDynamicTexts[] = {
    {"PV|fr|VP|de|PV|kt|.b.PV.e.",
     "Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number 1, under normal "
     "operating modes.|fr|Variable primaire- Représentation numérique qui, dans les modes de fonctionnement "
     "normaux, suit la sortie analogique numéro 1 (si elle existe).|de|Hauptvariable- digitaler Meßwert der den "
     "analogen Ausgang Nr.1 steuert (falls vorhanden), bei normaler Betriebsart.|kt|itizi hennsuu - no-maru "
     "opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.1.e.no dezitaruhyouzidesu."},
    {"SV|fr|SV|de|SV|kt|.b.SV.e.",
     "Secondary Variable- Digital representation that tracks the Analog Output(if it exists) Number 2, under "
     "normal operating modes.|fr|Variable secondaire- Représentation numérique qui, dans les modes de "
     "fonctionnement normaux, suit la sortie analogique numéro 2 (si elle existe).|de|Zweite Variable- digitaler "
     "Meßwert der den analogen Ausgang Nr.2 steuert (falls vorhanden), bei normaler Betriebsart.|kt|nizi hennsuu "
     "- no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.2.e.no dezitaruhyouzidesu."},
    {"TV|fr|TV|de|TV|kt|.b.TV.e.",
     "Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic "
     "variable has been mapped into the Tertiary Variable dynamic variable.|fr|Index tertiaire de groupe de "
     "variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable "
     "dynamique tertiaire.|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt "
     "welche dynamische Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable."},
    {"4V|fr|Var 4|kt|4.b.V.e.",
     "4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, under normal operating "
     "modes.|fr|Variable quatrième- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la "
     "sortie analogique numéro 4 (si elle existe).|de|Vierte Variable- digitaler Meßwert der den Ausgang Nr.4 "
     "steuert (falls vorhanden), bei normaler Betriebsart.|kt|yozi hennsuu - no-maru opere-thinngu mo-dodeno "
     "anarogusyuturyoku(sonnzaisurubaai).b.No.4.e.no dezitaruhyouzidesu."},
};

// dynamic_variables as expected when element n refers to the collection of
// device variable code codes[n - 1] (-1: no reference).
std::vector<Entry> dynamicVariables(const std::array<int, 4>& codes) {
    // The expected list for four codes. A negative code stands for an element the module keeps
    // with index, description and help, but with no reference. For example, {2, 4, -1, 6} leaves
    // element 3 unreferenced.
    std::vector<Entry> out;
    for (int n = 1; n <= 4; ++n) {
        int code = codes[n - 1];
        // The texts depend only on the element number n, never on the code. Unresolved elements
        // therefore keep them too.
        const auto& [description, help] = kDynamicTexts[n - 1];
        if (code < 0)
            out.push_back(element(n, "", -1, description, help));
        else
            out.push_back(element(n, kTransmitterCollections[code], host::ItemKind::COLLECTION, description, help));
    }
    return out;
}

TEST_F(ArraysTest, DynamicVariablesFollowTheCodeVariables) {
    // Codes 5, 0, 9 and 3 make elements 1 to 4 refer to FlowAfterSupression,
    // Pressure1AfterDamping, MeasuredTankContentAfterSimulation and MeasuredTemperature1.
    setCodes(Variant::integer(5), Variant::integer(0), Variant::integer(9), Variant::integer(3));
    auto r = request("dynamic_variables");
    EXPECT_EQ(elements("dynamic_variables"), dynamicVariables({5, 0, 9, 3}));
    EXPECT_TRUE(r.messages.empty());
    // The module reads the four code variables once each, in element order.
    EXPECT_EQ(r.reads, (std::vector<std::string>{"primary_variable_code", "secondary_variable_code",
                                                 "tertiary_variable_code", "fourth_variable_code"}));

    // A later change shows at the next request.
    setCodes(Variant::integer(0), Variant::integer(0), Variant::integer(0), Variant::integer(0));
    // Each request reads the codes again. The list therefore reflects the values set just before
    // it, not those from the earlier request.
    request("dynamic_variables");
    EXPECT_EQ(elements("dynamic_variables"), dynamicVariables({0, 0, 0, 0}));
    setCodes(Variant::integer(8), Variant::integer(7), Variant::integer(6), Variant::integer(1));
    request("dynamic_variables");
    EXPECT_EQ(elements("dynamic_variables"), dynamicVariables({8, 7, 6, 1}));
    // No request here left an unresolved element, so the host's diagnostic log stays empty.
    EXPECT_TRUE(h.diagnostics().empty());
}

TEST_F(ArraysTest, DynamicVariableWithoutElementIsReportedOnceAndKeptWithoutReference) {
    // Code 10 is past the last element, 9, of transmitter_variables. The third element therefore
    // gets no reference, while the others resolve.
    setCodes(Variant::integer(2), Variant::integer(4), Variant::integer(10), Variant::integer(6));
    auto r = request("dynamic_variables");
    EXPECT_EQ(elements("dynamic_variables"), dynamicVariables({2, 4, -1, 6}));
    // The unresolved element produces exactly one message. It names a position in the device
    // description.
    EXPECT_EQ(r.messages, std::vector<std::string>{"device/zrn52.ddl:2113, 36: reference evaluates to Nothing"});
    // The host-wide diagnostics equal this request's messages, so the message was written once and
    // by this request only.
    EXPECT_EQ(h.diagnostics(), r.messages) << "no other request wrote a line";
}

TEST_F(ArraysTest, FourMissingDynamicVariablesWriteFourLinesInElementOrder) {
    // Unset codes are Empty and select no element; so do codes beyond 9.
    h.setValue("secondary_variable_code", Variant::integer(250));
    auto r = request("dynamic_variables");
    EXPECT_EQ(elements("dynamic_variables"), dynamicVariables({-1, -1, -1, -1}));
    // There is one message per unresolved element, in element order 1 to 4. Each names its own
    // position in the device description.
    EXPECT_EQ(r.messages, (std::vector<std::string>{
                              "device/zrn52.ddl:2111, 37: reference evaluates to Nothing",
                              "device/zrn52.ddl:2112, 35: reference evaluates to Nothing",
                              "device/zrn52.ddl:2113, 36: reference evaluates to Nothing",
                              "device/zrn52.ddl:2117, 38: reference evaluates to Nothing",
                          }));
}

TEST_F(ArraysTest, EachDynamicVariableRepeatsEveryLookupBetweenItsIndexAndItsTexts) {
    // Element 1 resolves, element 2 does not (its code is unset).
    setCodes(Variant::integer(7), Variant(), Variant::integer(1), Variant::integer(2));
    auto r = request("dynamic_variables", true);
    // These are the twelve calls every element makes between setting its index and its texts. Each
    // element resolves transmitter_variables, reads its code variable, and looks up the element
    // again, rather than reusing the lookups of earlier elements.
    const std::vector<std::string> lookups = {
        "new DDArrayElement", "IDDArrayElement.put_Index", "new DDItemRef", "IDDItemRef.Init",
        "IKernel.LookupItemArray", "IDDItemArray.get_AsItem", "new DDItemRef", "IDDItemRef.Init",
        "IKernel.LookupVariable", "IDDVariable.get_Value", "IDDItem.get_AsItemArray", "IKernel.LookupElement"};
    const std::vector<std::string> append = {"IDDArrayElement.put_Description", "IDDArrayElement.put_Help",
                                             "IDDItemArray.get_Elements", "IDDElementList.Add"};
    // dynamic_variables has no array help, so the trace starts with the new list.
    std::vector<std::string> expected = {"new DDElementList", "IDDItemArray.putref_Elements"};
    for (int n = 1; n <= 4; ++n) {
        expected.insert(expected.end(), lookups.begin(), lookups.end());
        // A lookup that finds nothing fetches the diagnostic log and adds the message in place of
        // setting a reference. The texts and the Add still follow.
        if (n == 2)
            expected.insert(expected.end(), {"IComponentModel.get_DiagnosticLog", "IDiagnosticLog.AddMessage"});
        else
            expected.insert(expected.end(), {"IDDItem.get_Id", "IDDArrayElement.putref_Reference"});
        expected.insert(expected.end(), append.begin(), append.end());
    }
    EXPECT_EQ(operations(r.calls), expected);
    // Index 5 is 2 header calls plus 3 into element 1's lookups, which is the Init that names
    // transmitter_variables with kind 8.
    EXPECT_EQ(r.calls[5], "IDDItemRef.Init(\"transmitter_variables\", 8)");
    EXPECT_EQ(r.calls[9], "IDDItemRef.Init(\"primary_variable_code\", 0)");
    // Call 13 passes the code's value unchanged as the index, here Integer 7.
    EXPECT_EQ(r.calls[13], "IKernel.LookupElement(transmitter_variables, Integer 7)");
    EXPECT_EQ(r.messages, std::vector<std::string>{"device/zrn52.ddl:2112, 35: reference evaluates to Nothing"});
}

TEST_F(ArraysTest, DynamicVariablesLeadThroughTheirCollectionsToTheDeviceVariables) {
    // Codes 0, 5 and 3 resolve. Code 12 is past 9, so element 4 carries no reference.
    setCodes(Variant::integer(0), Variant::integer(5), Variant::integer(3), Variant::integer(12));
    request("dynamic_variables");
    // Member lookups need each collection's member list, which exists only once that collection
    // has been requested.
    for (int code = 0; code < 10; ++code) request(kTransmitterCollections[code]);
    // Element 1 has code 0, which selects the Pressure1AfterDamping collection and that
    // collection's DIGITAL_VALUE item.
    EXPECT_EQ(lookupMember("dynamic_variables", 1, "DIGITAL_VALUE"), "Pressure1AfterDamping_DIGITAL_VALUE");
    EXPECT_EQ(lookupMember("dynamic_variables", 2, "DIGITAL_VALUE"), "FlowAfterSuppression_DIGITAL_VALUE");
    // Code 3 selects MeasuredTemperature1, whose range members use the pressure range values.
    EXPECT_EQ(lookupMember("dynamic_variables", 3, "UPPER_RANGE_VALUE"), "PressureUpperRangeValue");
    // Element 4 carries no reference, so the host finds no item for it; there is no element 5.
    EXPECT_EQ(lookupMember("dynamic_variables", 4, "DIGITAL_VALUE"), "<no element item>");
    // Index 5 is beyond the array's last index, 4, so findElement returns null, the same as for
    // element 4.
    EXPECT_EQ(lookupMember("dynamic_variables", 5, "DIGITAL_VALUE"), "<no element item>");
}

// ---------------------------------------------------------------- lookups by index

TEST_F(ArraysTest, ElementLookupsByIndexFindTheDeclaredItems) {
    // Lookups see only lists that requests have built, so every array used below is requested
    // first.
    for (const char* name : {"variable_array_val_1", "variable_array_val_dynamic", "XValue_00_00",
                             "XValue_00_00_com", "YValue_00_00", "YValue_00_00_com", "transmitter_variables"})
        request(name);
    for (int k = 0; k < 32; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_EQ(lookupElement("XValue_00_00_com", Variant::integer(10020 + k)), "LEInputLevelManual_1_" + n);
        EXPECT_EQ(lookupElement("YValue_00_00_com", Variant::integer(10020 + k)), "LE_InputVolume_1_" + n);
        EXPECT_EQ(lookupElement("XValue_00_00", Variant::integer(k)), "LEInputLevelManual_1_" + n);
        EXPECT_EQ(lookupElement("YValue_00_00", Variant::integer(k)), "LE_InputVolume_1_" + n);
        // variable_array_val_1 holds no index between 10020 and 10051. These indexes exist only in
        // the "_com" arrays.
        EXPECT_EQ(lookupElement("variable_array_val_1", Variant::integer(10020 + k)), "<Nothing>");
    }
    EXPECT_EQ(lookupElement("XValue_00_00_com", Variant::integer(0)), "<Nothing>");
    // The "_com" arrays end at 10051 = 10020 + 31, so 10052 finds nothing there even though
    // variable_array_val_1 holds it.
    EXPECT_EQ(lookupElement("YValue_00_00_com", Variant::integer(10052)), "<Nothing>");
    EXPECT_EQ(lookupElement("XValue_00_00", Variant::integer(10020)), "<Nothing>");
    // Point numbers run from 0 to 31, so 32 is one past the end.
    EXPECT_EQ(lookupElement("XValue_00_00", Variant::integer(32)), "<Nothing>");
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(lookupElement("variable_array_val_1", Variant::integer(i)), "<Nothing>");
    EXPECT_EQ(lookupElement("variable_array_val_1", Variant::integer(0)), "DisplayLanguage");
    EXPECT_EQ(lookupElement("variable_array_val_1", Variant::integer(10066)), "VirtualVolumeUnitScale");
    EXPECT_EQ(lookupElement("variable_array_val_1", Variant::integer(86)), "Pressure1AfterDamping");
    // The same index 86 names a different variable in each array, so lookups depend on which array
    // is used.
    EXPECT_EQ(lookupElement("variable_array_val_dynamic", Variant::integer(86)), "Pressure1AfterDamping_DIAG");
    EXPECT_EQ(lookupElement("variable_array_val_dynamic", Variant::integer(255)), "SilLockStatus_DIAG");
    EXPECT_EQ(lookupElement("transmitter_variables", Variant::integer(9)),
              "var_collection_MeasuredTankContentAfterSimulation");
}

// ---------------------------------------------------------------- collections

TEST_F(ArraysTest, DeviceVariableCollectionsCarryTheFifteenHartMembers) {
    const std::string pressure = ml("Pres", "Pression", "Druck", "aturyoku");
    const std::string temperature = ml("Temp", "Temp", "Temperatur", "onndo");
    const std::string massFlow = ml("Mass flo", "Débit masse", "Massefluß", "situryou ryuuryou");
    // The labels follow element order 0 to 9. The last two use a different joined form from the ml
    // texts.
    const std::string labels[] = {pressure,    pressure, pressure, temperature,           temperature,
                                  massFlow,    massFlow, massFlow, "|en|LEVEL_Collection", "|en|TANKCONTENT_Collection"};
    for (const auto& c : kDeviceCollections) {
        request(c.collection);
        EXPECT_EQ(label(c.collection), labels[c.element]) << c.collection;
        std::vector<Entry> expected;
        for (const auto& row : kDeviceMembers) {
            std::string name = row.name;
            std::string item = row.item;
            // Only these three members take their items from the collection row. The other twelve
            // items are the same for all ten collections.
            if (name == "DIGITAL_VALUE") item = c.digitalValue;
            if (name == "UPPER_RANGE_VALUE") item = c.upperRangeValue;
            if (name == "LOWER_RANGE_VALUE") item = c.lowerRangeValue;
            std::string help;
            if (name == "DIGITAL_UNITS") help = kHelpDigitalUnits;
            if (name == "DIGITAL_VALUE") help = kHelpDigitalValue;
            // The element 0 collection expects an empty ANALOG_VALUE help. Members without a help
            // text expect an empty help, not "<unset>", so the module sets empty help texts.
            if (name == "ANALOG_VALUE" && c.element != 0) help = kHelpAnalogValue;
            if (name == "PERCENT_RANGE") help = kHelpPercentRange;
            // Every member is expected as a VARIABLE, including the twelve shared ones.
            expected.push_back(member(name, item, host::ItemKind::VARIABLE, row.description, help));
        }
        EXPECT_EQ(members(c.collection), expected) << c.collection;
    }
}

TEST_F(ArraysTest, TransmitterElementsLeadToTheirCollectionsDigitalValue) {
    // Both the array and each collection must be requested before lookupMember can reach the
    // DIGITAL_VALUE item.
    request("transmitter_variables");
    for (const auto& c : kDeviceCollections) {
        request(c.collection);
        // The element number doubles as the array index, narrowed to the int16 that lookupMember
        // takes.
        EXPECT_EQ(lookupMember("transmitter_variables", static_cast<std::int16_t>(c.element), "DIGITAL_VALUE"),
                  c.digitalValue);
    }
}

TEST_F(ArraysTest, LinearisationEditorCollectionsNameTheirRoles) {
    // The std::map visits collections in name order. Each vector keeps row order, because
    // push_back appends in table order.
    std::map<std::string, std::vector<Entry>> expected;
    for (const auto& row : kLinearisationRows)
        expected[row.collection].push_back(member(row.member, row.item, row.kind));
    for (const auto& [name, rows] : expected) {
        request(name);
        EXPECT_EQ(members(name), rows) << name;
        // None of these collections has a label. LinearisationVariables_00_00 is checked
        // separately below because it has one.
        EXPECT_FALSE(label(name).has_value()) << name;
    }
    std::vector<Entry> variables;
    for (auto [role, variable] : kLinVariables) variables.push_back(member(role, variable));
    request("LinearisationVariables_00_00");
    EXPECT_EQ(members("LinearisationVariables_00_00"), variables);
    // The optional label compares equal to the string only when it is present and holds exactly
    // that text.
    EXPECT_EQ(label("LinearisationVariables_00_00"), "Lin-Variables");
}

TEST_F(ArraysTest, RoleCollectionsForHostTools) {
    std::vector<Entry> recallix;
    // The expected list is built straight from the table, so the order and texts of kRecallix must
    // match the module's members.
    for (const auto& row : kRecallix) recallix.push_back(member(row.name, row.item, row.kind, row.description, row.help));
    request("RecallixVariables");
    EXPECT_EQ(members("RecallixVariables"), recallix);
    EXPECT_EQ(label("RecallixVariables"), "Recallix specific variables");
    request("DTMData");
    EXPECT_EQ(members("DTMData"), (std::vector<Entry>{member("TAG", "tag"), member("ADDRESSNr", "polling_address")}));
}

// ---------------------------------------------------------------- describe and references

TEST_F(ArraysTest, DescribeShowsElementsMembersAndTheRequestsMessages) {
    // Codes 1, 2 and 3 resolve. Code 99 is past 9, so the fourth element is kept without a
    // reference and yields one message.
    setCodes(Variant::integer(1), Variant::integer(2), Variant::integer(3), Variant::integer(99));
    auto j = h.describe("dynamic_variables", true);
    EXPECT_EQ(j["name"], "dynamic_variables");
    EXPECT_EQ(j["kind"], "ITEM_ARRAY");
    ASSERT_EQ(j["elements"].size(), 4u);
    // Element 0 of the JSON list is the element with index 1. Its code 1 selects
    // Pressure1AfterCalibration.
    EXPECT_EQ(j["elements"][0]["index"], 1);
    EXPECT_EQ(j["elements"][0]["ref"]["name"], "var_collection_Pressure1AfterCalibration");
    EXPECT_EQ(j["elements"][0]["ref"]["kind"], "COLLECTION");
    EXPECT_EQ(j["elements"][0]["description"], kDynamicTexts[0].first);
    // The fourth element carries the code 99, which found no element.
    const nlohmann::json& missing = j["elements"][3];
    // The key must be present with a null value. A missing key would not pass this check.
    EXPECT_TRUE(missing.contains("ref") && missing["ref"].is_null())
        << "an element without reference shows \"ref\": null";
    // The messages list holds only the fourth element's line, because the other three resolved.
    EXPECT_EQ(j["messages"], nlohmann::json::array({"device/zrn52.ddl:2117, 38: reference evaluates to Nothing"}));

    auto c = h.describe("DTMData");
    EXPECT_EQ(c["kind"], "COLLECTION");
    ASSERT_EQ(c["members"].size(), 2u);
    EXPECT_EQ(c["members"][1]["name"], "ADDRESSNr");
    EXPECT_EQ(c["members"][1]["ref"]["name"], "polling_address");
    EXPECT_EQ(c["members"][1]["ref"]["kind"], "VARIABLE");
}

// This test uses no fixture, so the Host can be destroyed at the end of the inner block before
// live objects are counted.
TEST(ArraysReferences, ComponentKeepsNoHostObjectAfterItsRequests) {
    ASSERT_STRNE(QRV_MODULE_PATH, "");
    {
        Host h;
        h.loadModule(QRV_MODULE_PATH);
        ASSERT_TRUE(h.registerAll().ok());
        // Only the first code is set. The other three elements therefore also go through the path
        // that writes diagnostics.
        h.setValue("primary_variable_code", Variant::integer(4));
        for (const char* name : {"dynamic_variables", "variable_array_val_1", "transmitter_variables",
                                 "var_collection_Totalizer1Float", "LinearisationVariables_00_00"})
            EXPECT_TRUE(h.compute(name).ok()) << name;
    }
    // liveObjects counts host objects still alive after the Host is gone. Zero means the module
    // held on to no object from any of the five requests.
    EXPECT_EQ(Host::liveObjects(), 0u);
}

}  // namespace
