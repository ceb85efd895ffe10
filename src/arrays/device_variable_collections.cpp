// The ten device variable collections: each describes one device variable in the
// terms of the HART standard. They are the elements 0 to 9 of
// transmitter_variables, and the commands, refresh relations, menus and methods
// reach their members by these names through dynamic_variables.
#include <array>

#include "arrays/procedures.h"

namespace arrays {
namespace {

// Labels go to CollectionLabel unchanged. The pressure label is shared by three collections,
// temperature by two and mass flow by three.
constexpr std::string_view kLabel_Pressure = "Pres|fr|Pression|de|Druck|kt|aturyoku";
constexpr std::string_view kLabel_Temperature = "Temp|fr|Temp|de|Temperatur|kt|onndo";
constexpr std::string_view kLabel_MassFlow = "Mass flo|fr|Débit masse|de|Massefluß|kt|situryou ryuuryou";
// Each of these two labels is used by a single collection, MeasuredLevelAfterSimulation and
// MeasuredTankContentAfterSimulation respectively.
constexpr std::string_view kLabel_Level = "|en|LEVEL_Collection";
constexpr std::string_view kLabel_TankContent = "|en|TANKCONTENT_Collection";

// All ten collections share these help texts through DeviceVariableMembers. The adjacent literals
// join at compile time into one text, with nothing inserted between the pieces.
constexpr std::string_view kHelp_DIGITAL_UNITS =
    "Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit."
    "|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de gamme."
    "|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
    "|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.";

constexpr std::string_view kHelp_DIGITAL_VALUE =
    "Field Device Variable Value- Digital value that changes magnitude with respect to time with no user intervention."
    "|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans l'intervention de l'utilisateur."
    "|de|Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise verändert."
    "|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.";

// Nine collections pass this help as analogValueHelp. Pressure1AfterDamping passes an empty
// string, so its ANALOG_VALUE member gets empty help.
constexpr std::string_view kHelp_ANALOG_VALUE =
    "Analog Output Value- Value that tracks the Digital Value representation, under normal operating modes."
    "|fr|Valeur de sortie analogique- Valeur qui suit la représentation numérique dans les modes de fonctionnement normaux."
    "|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen Betriebsbedingungen."
    "|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu.";

constexpr std::string_view kHelp_PERCENT_RANGE =
    "Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in percent."
    "|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est toujours exprimée en pourcentage."
    "|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent."
    "|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha tuneni pa-senntodesu.";

// What tells the ten collections apart (besides the label).
struct DeviceVariable {
    // This is the item behind DIGITAL_VALUE. Apart from the two range items and the ANALOG_VALUE
    // help, it is the only input that differs between collections.
    std::string_view digitalValue;
    // The item for UPPER_RANGE_VALUE. The pressure and temperature collections use the pressure
    // range items, and the flow and totalizer collections use the flow ones.
    std::string_view upperRangeValue;
    // The item for LOWER_RANGE_VALUE, grouped the same way as the upper one.
    std::string_view lowerRangeValue;
    // Goes straight into the help of ANALOG_VALUE. An empty view gives an empty help.
    std::string_view analogValueHelp;
};

// The fifteen members, the same in all ten collections and in this order.
constexpr std::array<Member, 15> DeviceVariableMembers(const DeviceVariable& v) {
    // Every member here is a variable reference, the same as Member's default kind. Writing it out
    // keeps each row's four fields in order.
    constexpr std::int32_t VARIABLE = host::ItemKind::VARIABLE;
    return {{
        {"DIGITAL_UNITS", "dummy_unit", VARIABLE, "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni", kHelp_DIGITAL_UNITS},
        {"DIGITAL_VALUE", v.digitalValue, VARIABLE, "", kHelp_DIGITAL_VALUE},
        {"ANALOG_VALUE", "dummy_float", VARIABLE, "AO|fr|AO|de|Analogausgang|kt|.b.AO.e.", v.analogValueHelp},
        {"PERCENT_RANGE", "MeasuredValuePercent", VARIABLE, "% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi", kHelp_PERCENT_RANGE},
        {"SENSOR_UNITS", "dummy_unit", VARIABLE, "Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto", ""},
        {"UPPER_SENSOR_LIMIT", "Pressure1UpperCalWritten", VARIABLE, "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.", ""},
        {"LOWER_SENSOR_LIMIT", "Pressure1LowerCalWritten", VARIABLE, "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.", ""},
        {"MINIMUM_SPAN", "MinSpan_MINIMUM_SPAN", VARIABLE, "Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann", ""},
        {"SENSOR_SERIAL_NUMBER", "SensorSerialNumber_SENSOR_SERIAL_NUMBER", VARIABLE, "Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.", ""},
        {"ALARM_CODE", "AlarmBehaviourValue", VARIABLE, "AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu", ""},
        {"TRANSFER_FUNCTION", "output_transfer_function", VARIABLE, "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu", ""},
        {"RANGE_UNITS", "dummy_unit", VARIABLE, "Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni", ""},
        {"UPPER_RANGE_VALUE", v.upperRangeValue, VARIABLE, "URV|fr|VHE|de|Meßende|kt|.b.URV.e.", ""},
        {"LOWER_RANGE_VALUE", v.lowerRangeValue, VARIABLE, "LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e.", ""},
        {"DAMPING_VALUE", "ActivePressure1Damping", VARIABLE, "Damp|fr|Amort|de|Dämpfung|kt|dannpinngu", ""},
    }};
}

// Each array is built at compile time from views of string literals, so the views stay valid for
// the whole run. For example, element 1 of this array is {"DIGITAL_VALUE",
// "Pressure1AfterDamping_DIGITAL_VALUE", VARIABLE, "", kHelp_DIGITAL_VALUE}.
constexpr auto kMembers_Pressure1AfterDamping = DeviceVariableMembers(
    {"Pressure1AfterDamping_DIGITAL_VALUE", "PressureUpperRangeValue", "PressureLowerRangeValue", ""});
constexpr auto kMembers_Pressure1AfterCalibration = DeviceVariableMembers(
    {"Pressure1AfterCalibration", "PressureUpperRangeValue", "PressureLowerRangeValue", kHelp_ANALOG_VALUE});
constexpr auto kMembers_Pressure1AfterSensor = DeviceVariableMembers(
    {"Pressure1AfterSensor", "PressureUpperRangeValue", "PressureLowerRangeValue", kHelp_ANALOG_VALUE});
// Both temperature collections take the pressure range items as their range values.
constexpr auto kMembers_MeasuredTemperature1 = DeviceVariableMembers(
    {"MeasuredTemperature1_DIGITAL_VALUE", "PressureUpperRangeValue", "PressureLowerRangeValue", kHelp_ANALOG_VALUE});
constexpr auto kMembers_MeasuredTemperature3 = DeviceVariableMembers(
    {"MeasuredTemperature3", "PressureUpperRangeValue", "PressureLowerRangeValue", kHelp_ANALOG_VALUE});
// This array and the two totalizer arrays use the flow range items.
constexpr auto kMembers_FlowAfterSupression = DeviceVariableMembers(
    {"FlowAfterSuppression_DIGITAL_VALUE", "FlowUpperRangeValue", "FlowLowerRangeValue", kHelp_ANALOG_VALUE});
constexpr auto kMembers_Totalizer1Float = DeviceVariableMembers(
    {"Totalizer1Float_DIGITAL_VALUE", "FlowUpperRangeValue", "FlowLowerRangeValue", kHelp_ANALOG_VALUE});
constexpr auto kMembers_Totalizer2Float = DeviceVariableMembers(
    {"Totalizer2Float_DIGITAL_VALUE", "FlowUpperRangeValue", "FlowLowerRangeValue", kHelp_ANALOG_VALUE});
// Level and tank content each have their own pair of range items.
constexpr auto kMembers_MeasuredLevelAfterSimulation = DeviceVariableMembers(
    {"MeasuredLevelAfterSimulation", "LevelUpperRangeValue", "LevelLowerRangeValue", kHelp_ANALOG_VALUE});
constexpr auto kMembers_MeasuredTankContentAfterSimulation = DeviceVariableMembers(
    {"MeasuredTankContentAfterSimulation", "TankContentUpperRangeValue", "TankContentLowerRangeValue", kHelp_ANALOG_VALUE});

}  // namespace

// Sets the label first, then replaces the member list, then appends the 15 members in order.
// Kernel and Model are not used. The same Obj is returned. A repeated call starts from a new,
// empty list, so members from earlier calls are not kept.
Coll CollectionAttrs_var_collection_Pressure1AfterDamping(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_Pressure);
    // Must come before AddMembers, because AddMembers reads Members from Obj for every member it
    // appends.
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_Pressure1AfterDamping);
    return Obj;
}

Coll CollectionAttrs_var_collection_Pressure1AfterCalibration(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_Pressure);
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_Pressure1AfterCalibration);
    return Obj;
}

// Same steps and same label as the two pressure collections above. Only the DIGITAL_VALUE item and
// the ANALOG_VALUE help differ from Pressure1AfterDamping.
Coll CollectionAttrs_var_collection_Pressure1AfterSensor(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_Pressure);
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_Pressure1AfterSensor);
    return Obj;
}

// Uses the temperature label and the pressure range items.
Coll CollectionAttrs_var_collection_MeasuredTemperature1(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_Temperature);
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_MeasuredTemperature1);
    return Obj;
}

Coll CollectionAttrs_var_collection_MeasuredTemperature3(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_Temperature);
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_MeasuredTemperature3);
    return Obj;
}

// Uses the mass-flow label, which is also used by both totalizer collections below.
Coll CollectionAttrs_var_collection_FlowAfterSupression(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_MassFlow);
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_FlowAfterSupression);
    return Obj;
}

Coll CollectionAttrs_var_collection_Totalizer1Float(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_MassFlow);
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_Totalizer1Float);
    return Obj;
}

Coll CollectionAttrs_var_collection_Totalizer2Float(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_MassFlow);
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_Totalizer2Float);
    return Obj;
}

// Uses its own label and the level range items.
Coll CollectionAttrs_var_collection_MeasuredLevelAfterSimulation(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_Level);
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_MeasuredLevelAfterSimulation);
    return Obj;
}

// Uses its own label and the tank-content range items. Otherwise the steps match the other nine
// collections.
Coll CollectionAttrs_var_collection_MeasuredTankContentAfterSimulation(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_TankContent);
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_MeasuredTankContentAfterSimulation);
    return Obj;
}

}  // namespace arrays
