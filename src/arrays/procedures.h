/*
 * Declares the procedures that fill item arrays and collections. Each takes the kernel, the
 * component model and the item to fill by reference, and returns the filled item. table.cpp pairs
 * each procedure with its item name in this same order, so a procedure declared here is registered
 * only once it also has an entry there. Procedures that build fixed content leave kernel and model
 * unused, while dynamic_variables uses both to resolve its references.
 */
#pragma once
// The item procedures of the item arrays and collections, in declaration order.
#include "arrays/building.h"

namespace arrays {

// Item arrays.
Arr ArrayAttrs_ParamLookupByIndices(Kernel Kernel, Model ComponentModel, Arr& Obj);
// Its elements, at codes 0 to 9, refer to the ten var_collection_ collections declared below, and
// dynamic_variables refers back into it.
Arr ArrayAttrs_transmitter_variables(Kernel Kernel, Model ComponentModel, Arr& Obj);
Arr ArrayAttrs_dynamic_variables(Kernel Kernel, Model ComponentModel, Arr& Obj);
Arr ArrayAttrs_variable_array_val_1(Kernel Kernel, Model ComponentModel, Arr& Obj);
Arr ArrayAttrs_variable_array_val_dynamic(Kernel Kernel, Model ComponentModel, Arr& Obj);
// The plain and _com variants of each axis name the same 32 variables; the _com indices start at
// 10020.
Arr ArrayAttrs_XValue_00_00(Kernel Kernel, Model ComponentModel, Arr& Obj);
Arr ArrayAttrs_XValue_00_00_com(Kernel Kernel, Model ComponentModel, Arr& Obj);
Arr ArrayAttrs_YValue_00_00(Kernel Kernel, Model ComponentModel, Arr& Obj);
Arr ArrayAttrs_YValue_00_00_com(Kernel Kernel, Model ComponentModel, Arr& Obj);

// Collections.
Coll CollectionAttrs_RecallixVariables(Kernel Kernel, Model ComponentModel, Coll& Obj);
// These ten collections appear in code order, matching transmitter_variables elements 0 to 9.
Coll CollectionAttrs_var_collection_Pressure1AfterDamping(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_var_collection_Pressure1AfterCalibration(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_var_collection_Pressure1AfterSensor(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_var_collection_MeasuredTemperature1(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_var_collection_MeasuredTemperature3(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_var_collection_FlowAfterSupression(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_var_collection_Totalizer1Float(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_var_collection_Totalizer2Float(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_var_collection_MeasuredLevelAfterSimulation(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_var_collection_MeasuredTankContentAfterSimulation(Kernel Kernel, Model ComponentModel, Coll& Obj);
// Has two members only: the tag and the polling address.
Coll CollectionAttrs_DTMData(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_LinearisationMenus(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_LinearisationMethods(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_LinearisationTables(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_LinearisationVariables(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_LinearisationArray_00(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_LinearisationMethods_00(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_LinearisationVariables_00(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_LinMenu_00(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_LinearisationMethods_00_00(Kernel Kernel, Model ComponentModel, Coll& Obj);
Coll CollectionAttrs_LinearisationVariables_00_00(Kernel Kernel, Model ComponentModel, Coll& Obj);

}  // namespace arrays
