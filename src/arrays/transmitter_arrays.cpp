// The device's HART variables: the ten device variables by their codes, and the
// four dynamic variables, each following the current value of its code variable.
#include "arrays/procedures.h"
#include "model/resolve.h"

namespace arrays {
namespace {

// Field device variables: the ten device variables at their codes 0 to 9.
constexpr std::string_view kHelp_transmitter_variables =
    "Field Device Variable- Digital measurement that changes with respect to time without user intervention."
    "|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de l'utilisateur."
    "|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert ändern kann."
    "|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.";

// The element index is the device variable code, and each name with kind COLLECTION makes its
// element refer to the collection of that name in kCollections. Index and position agree, so code
// 4 is both index 4 and the fifth entry.
constexpr Element kTransmitterVariables[] = {
    {0, "var_collection_Pressure1AfterDamping", host::ItemKind::COLLECTION},
    {1, "var_collection_Pressure1AfterCalibration", host::ItemKind::COLLECTION},
    {2, "var_collection_Pressure1AfterSensor", host::ItemKind::COLLECTION},
    {3, "var_collection_MeasuredTemperature1", host::ItemKind::COLLECTION},
    {4, "var_collection_MeasuredTemperature3", host::ItemKind::COLLECTION},
    {5, "var_collection_FlowAfterSupression", host::ItemKind::COLLECTION},
    {6, "var_collection_Totalizer1Float", host::ItemKind::COLLECTION},
    {7, "var_collection_Totalizer2Float", host::ItemKind::COLLECTION},
    {8, "var_collection_MeasuredLevelAfterSimulation", host::ItemKind::COLLECTION},
    {9, "var_collection_MeasuredTankContentAfterSimulation", host::ItemKind::COLLECTION},
};

// One dynamic variable: its index, the code variable whose current value selects
// its element of transmitter_variables, and where the reference stands.
struct DynamicElement {
    // The element's index within dynamic_variables, from 1 for the primary to 4 for the fourth.
    std::int16_t index;
    // The name of the variable whose current value picks the transmitter_variables element; it is
    // read at each resolution.
    std::string_view codeVariable;
    // Passed unchanged to ResolveElementReference; nothing else in this file reads it.
    model::SourcePos pos;
    // A short label held as one string: an untagged first section, then sections each introduced
    // by a language tag such as |fr|. A tag may be missing, as in the fourth variable's label.
    std::string_view description;
    // Help text in the same sectioned form; the tertiary entry has no |kt| section.
    std::string_view help;
};

// Worked case: if primary_variable_code currently holds 3, element 1 refers to
// transmitter_variables element 3, var_collection_MeasuredTemperature1. If it later holds 0, the
// next build refers to var_collection_Pressure1AfterDamping.
constexpr DynamicElement kDynamicVariables[] = {
    {1, "primary_variable_code", {model::source::D1, 2111, 37},
     "PV|fr|VP|de|PV|kt|.b.PV.e.",
     "Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number 1, under normal operating modes."
     "|fr|Variable primaire- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie analogique numéro 1 (si elle existe)."
     "|de|Hauptvariable- digitaler Meßwert der den analogen Ausgang Nr.1 steuert (falls vorhanden), bei normaler Betriebsart."
     "|kt|itizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.1.e.no dezitaruhyouzidesu."},
    {2, "secondary_variable_code", {model::source::D1, 2112, 35},
     "SV|fr|SV|de|SV|kt|.b.SV.e.",
     "Secondary Variable- Digital representation that tracks the Analog Output(if it exists) Number 2, under normal operating modes."
     "|fr|Variable secondaire- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie analogique numéro 2 (si elle existe)."
     "|de|Zweite Variable- digitaler Meßwert der den analogen Ausgang Nr.2 steuert (falls vorhanden), bei normaler Betriebsart."
     "|kt|nizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.2.e.no dezitaruhyouzidesu."},
    {3, "tertiary_variable_code", {model::source::D1, 2113, 36},
     "TV|fr|TV|de|TV|kt|.b.TV.e.",
     "Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device dynamic variable has been mapped into the Tertiary Variable dynamic variable."
     "|fr|Index tertiaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique d'instrument correspond la variable dynamique tertiaire."
     "|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes eingetragen wurde als dritte dynamische Variable."},
    {4, "fourth_variable_code", {model::source::D1, 2117, 38},
     "4V|fr|Var 4|kt|4.b.V.e.",
     "4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, under normal operating modes."
     "|fr|Variable quatrième- Représentation numérique qui, dans les modes de fonctionnement normaux, suit la sortie analogique numéro 4 (si elle existe)."
     "|de|Vierte Variable- digitaler Meßwert der den Ausgang Nr.4 steuert (falls vorhanden), bei normaler Betriebsart."
     "|kt|yozi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.4.e.no dezitaruhyouzidesu."},
};

// The element of transmitter_variables at the code variable's current value,
// resolved afresh for every element; an element that cannot be resolved is
// reported and appended without a reference.
void AddDynamicElement(const Kernel& k, const Model& cm, Arr& Obj, const DynamicElement& e) {
    // The element takes the dynamic index, not the code, so dynamic_variables keeps indices 1 to 4
    // whatever the codes are.
    auto element = NewElement(e.index);
    auto ref = model::ResolveElementReference(k, cm, "transmitter_variables", e.codeVariable, e.pos);
    // A null reference leaves the element without one. The element is still finished and appended,
    // so the array keeps all four positions.
    if (ref) element->putref_Reference(ref);
    // Description and help are attached whether or not a reference was found.
    FinishElement(Obj, element, e.description, e.help);
}

}  // namespace

// Help is set before the element list. Kernel and model are unused because the ten elements never
// change.
Arr ArrayAttrs_transmitter_variables(Kernel, Model, Arr& Obj) {
    ArrayHelp(Obj, kHelp_transmitter_variables);
    NewElementList(Obj);
    AddElements(Obj, kTransmitterVariables);
    return Obj;
}

// Unlike transmitter_variables, this needs the kernel and model, since every build resolves the
// four references anew from the current code values. Elements are added in table order, 1 to 4.
Arr ArrayAttrs_dynamic_variables(Kernel Kernel, Model ComponentModel, Arr& Obj) {
    NewElementList(Obj);
    for (const DynamicElement& e : kDynamicVariables) AddDynamicElement(Kernel, ComponentModel, Obj, e);
    return Obj;
}

}  // namespace arrays
