// The collections through which the host's linearisation table editor finds its
// variables, menu, transfer methods and point arrays. The member names are the
// roles the editor looks up; every member has no description and no help.
#include <iterator>

#include "arrays/procedures.h"

namespace arrays {
namespace {

using namespace host::ItemKind;

// Each top-level collection has a single member, DDLin_00, that refers to a collection with the
// _00 suffix. The kind is COLLECTION, so NewRef is given a collection reference rather than the
// default variable kind.
constexpr Member kMembers_LinearisationMenus[] = {
    {"DDLin_00", "LinMenu_00", COLLECTION},
};
constexpr Member kMembers_LinearisationMethods[] = {
    {"DDLin_00", "LinearisationMethods_00", COLLECTION},
};
constexpr Member kMembers_LinearisationTables[] = {
    {"DDLin_00", "LinearisationArray_00", COLLECTION},
};
constexpr Member kMembers_LinearisationVariables[] = {
    {"DDLin_00", "LinearisationVariables_00", COLLECTION},
};
// The X and Y value arrays get separate roles and are passed to NewRef with the ITEM_ARRAY kind.
constexpr Member kMembers_LinearisationArray_00[] = {
    {"DDLin_XValArr_00", "XValue_00_00", ITEM_ARRAY},
    {"DDLin_YValArr_00", "YValue_00_00", ITEM_ARRAY},
};
constexpr Member kMembers_LinearisationMethods_00[] = {
    {"DDLin_00", "LinearisationMethods_00_00", COLLECTION},
};
constexpr Member kMembers_LinearisationVariables_00[] = {
    {"DDLin_00", "LinearisationVariables_00_00", COLLECTION},
};
// The only member in this file with the MENU kind.
constexpr Member kMembers_LinMenu_00[] = {
    {"DDLin_00", "LinMenu_00_00", MENU},
};
// The write method is added before the read method, and the member list keeps that order.
constexpr Member kMembers_LinearisationMethods_00_00[] = {
    {"DDLin_WriteTable", "WriteTableToDevice_00", METHOD},
    {"DDLin_ReadTable", "ReadTableFromDevice_00", METHOD},
};

// The editor's variables.
constexpr Member kMembers_LinearisationVariables_00_00[] = {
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
// Stops compilation if an entry is added or removed without updating the count. Two roles,
// DDLin_StatusCB and DDLin_Availability, refer to StatusCallback_00. AddMembers does no checking,
// so each role gets its own member and its own new reference. All 38 entries omit the kind, so
// they take Member's default VARIABLE.
static_assert(std::size(kMembers_LinearisationVariables_00_00) == 38);

}  // namespace

// These procedures set no label. They only replace the member list and append the members. Kernel
// and Model are not used, and Obj is returned unchanged in identity.
Coll CollectionAttrs_LinearisationMenus(Kernel, Model, Coll& Obj) {
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_LinearisationMenus);
    return Obj;
}

Coll CollectionAttrs_LinearisationMethods(Kernel, Model, Coll& Obj) {
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_LinearisationMethods);
    return Obj;
}

Coll CollectionAttrs_LinearisationTables(Kernel, Model, Coll& Obj) {
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_LinearisationTables);
    return Obj;
}

Coll CollectionAttrs_LinearisationVariables(Kernel, Model, Coll& Obj) {
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_LinearisationVariables);
    return Obj;
}

// Appends the X array member before the Y array member.
Coll CollectionAttrs_LinearisationArray_00(Kernel, Model, Coll& Obj) {
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_LinearisationArray_00);
    return Obj;
}

Coll CollectionAttrs_LinearisationMethods_00(Kernel, Model, Coll& Obj) {
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_LinearisationMethods_00);
    return Obj;
}

Coll CollectionAttrs_LinearisationVariables_00(Kernel, Model, Coll& Obj) {
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_LinearisationVariables_00);
    return Obj;
}

Coll CollectionAttrs_LinMenu_00(Kernel, Model, Coll& Obj) {
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_LinMenu_00);
    return Obj;
}

// Appends the write-to-device method first and then the read-from-device method.
Coll CollectionAttrs_LinearisationMethods_00_00(Kernel, Model, Coll& Obj) {
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_LinearisationMethods_00_00);
    return Obj;
}

// The only collection in this file that gets a label. The label is set before the list is
// replaced, as in the device variable collections.
Coll CollectionAttrs_LinearisationVariables_00_00(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, "Lin-Variables");
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_LinearisationVariables_00_00);
    return Obj;
}

}  // namespace arrays
