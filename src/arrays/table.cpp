/*
 * Maps each item array and collection name to the procedure that fills it, using two constant
 * tables that itemArrays and collections hand out as spans. Each entry's name is the procedure's
 * name without its ArrayAttrs_ or CollectionAttrs_ prefix. The tables hold nine arrays and
 * twenty-two collections, one for each procedure declared in procedures.h.
 */
#include "arrays/procedures.h"
#include "items/tables.h"

namespace items {
namespace {

// Declaration order, which is also the order of registration.
constexpr model::ArrayEntry kItemArrays[] = {
    {"ParamLookupByIndices", &arrays::ArrayAttrs_ParamLookupByIndices},
    {"transmitter_variables", &arrays::ArrayAttrs_transmitter_variables},
    {"dynamic_variables", &arrays::ArrayAttrs_dynamic_variables},
    {"variable_array_val_1", &arrays::ArrayAttrs_variable_array_val_1},
    {"variable_array_val_dynamic", &arrays::ArrayAttrs_variable_array_val_dynamic},
    {"XValue_00_00", &arrays::ArrayAttrs_XValue_00_00},
    {"XValue_00_00_com", &arrays::ArrayAttrs_XValue_00_00_com},
    {"YValue_00_00", &arrays::ArrayAttrs_YValue_00_00},
    {"YValue_00_00_com", &arrays::ArrayAttrs_YValue_00_00_com},
};

// Collection names here must match the strings that arrays refer to; transmitter_variables points
// at the ten var_collection_ entries by these names.
constexpr model::CollectionEntry kCollections[] = {
    {"RecallixVariables", &arrays::CollectionAttrs_RecallixVariables},
    {"var_collection_Pressure1AfterDamping", &arrays::CollectionAttrs_var_collection_Pressure1AfterDamping},
    {"var_collection_Pressure1AfterCalibration", &arrays::CollectionAttrs_var_collection_Pressure1AfterCalibration},
    {"var_collection_Pressure1AfterSensor", &arrays::CollectionAttrs_var_collection_Pressure1AfterSensor},
    {"var_collection_MeasuredTemperature1", &arrays::CollectionAttrs_var_collection_MeasuredTemperature1},
    {"var_collection_MeasuredTemperature3", &arrays::CollectionAttrs_var_collection_MeasuredTemperature3},
    {"var_collection_FlowAfterSupression", &arrays::CollectionAttrs_var_collection_FlowAfterSupression},
    {"var_collection_Totalizer1Float", &arrays::CollectionAttrs_var_collection_Totalizer1Float},
    {"var_collection_Totalizer2Float", &arrays::CollectionAttrs_var_collection_Totalizer2Float},
    {"var_collection_MeasuredLevelAfterSimulation", &arrays::CollectionAttrs_var_collection_MeasuredLevelAfterSimulation},
    {"var_collection_MeasuredTankContentAfterSimulation", &arrays::CollectionAttrs_var_collection_MeasuredTankContentAfterSimulation},
    {"DTMData", &arrays::CollectionAttrs_DTMData},
    {"LinearisationMenus", &arrays::CollectionAttrs_LinearisationMenus},
    {"LinearisationMethods", &arrays::CollectionAttrs_LinearisationMethods},
    {"LinearisationTables", &arrays::CollectionAttrs_LinearisationTables},
    {"LinearisationVariables", &arrays::CollectionAttrs_LinearisationVariables},
    {"LinearisationArray_00", &arrays::CollectionAttrs_LinearisationArray_00},
    {"LinearisationMethods_00", &arrays::CollectionAttrs_LinearisationMethods_00},
    {"LinearisationVariables_00", &arrays::CollectionAttrs_LinearisationVariables_00},
    {"LinMenu_00", &arrays::CollectionAttrs_LinMenu_00},
    {"LinearisationMethods_00_00", &arrays::CollectionAttrs_LinearisationMethods_00_00},
    {"LinearisationVariables_00_00", &arrays::CollectionAttrs_LinearisationVariables_00_00},
};

}  // namespace

// The spans view namespace-scope constexpr arrays, so they stay valid for the whole program and
// need no copy. Their sizes follow the initialisers: nine and twenty-two.
std::span<const model::ArrayEntry> itemArrays() { return kItemArrays; }
// Callers get entries in table order, with RecallixVariables first.
std::span<const model::CollectionEntry> collections() { return kCollections; }

}  // namespace items
