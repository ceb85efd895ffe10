// Role collections for host tools: the data-memory tool's variables
// (RecallixVariables) and the device data the host frame shows (DTMData). Every
// member names a variable; the member names are the roles the tools look up.
#include "arrays/procedures.h"

namespace arrays {
namespace {

// Set as the label of RecallixVariables only; DTMData gets none.
constexpr std::string_view kLabel_RecallixVariables = "Recallix specific variables";

// Each entry gives the role, the variable it names, the item kind and two texts. The kind is
// VARIABLE throughout, and several members share their second text.
constexpr Member kMembers_RecallixVariables[] = {
    {"DD_DatStatus", "RecallixAvailable", host::ItemKind::VARIABLE, "Recallix available", "Recallix available"},
    {"DD_DeviceState", "ActualHighestAlarm", host::ItemKind::VARIABLE, "device state", "device state"},
    {"DD_Tag", "tag", host::ItemKind::VARIABLE, "device tag", "device tag"},
    {"DD_OrderCode", "DeviceOrderCode", host::ItemKind::VARIABLE, "order code", "order code"},
    {"DD_DeviceAddress", "PollingAddress", host::ItemKind::VARIABLE, "polling address", "polling address"},
    {"DD_DeviceSerialNumber", "DeviceSerialNumber", host::ItemKind::VARIABLE, "serialnumber", "serialnumber"},
    {"DD_EventIDs", "RecallixEventIDs", host::ItemKind::VARIABLE, "Recallix Events", "Recallix Events"},
    {"DD_ResetIDs", "RecallixResetIDs", host::ItemKind::VARIABLE, "Recallix Resets", " Recallix Resets"},
    {"DD_DownloadIDs", "RecallixDownloadIDs", host::ItemKind::VARIABLE, "Recallix Downloads", " Recallix Downloads"},
    {"DD_KyrDeviceType", "KyrDeviceType", host::ItemKind::VARIABLE, "Kyr Device Type", "Kyr compatibility"},
    {"DD_KyrDeviceVersion", "KyrDeviceVersion", host::ItemKind::VARIABLE, "Kyr Device Version", "Kyr compatibility"},
    {"DD_KyrDeviceNameLong", "KyrDeviceNameLong", host::ItemKind::VARIABLE, "Kyr Device Long Name", "Kyr compatibility"},
    {"DD_KyrDeviceNameShort", "KyrDeviceNameShort", host::ItemKind::VARIABLE, "Kyr Device Short Name", "Kyr compatibility"},
};

// Only role and variable are given; the kind and texts take Member's defaults.
constexpr Member kMembers_DTMData[] = {
    {"TAG", "tag"},
    {"ADDRESSNr", "polling_address"},
};

}  // namespace

// The label is set before the member list is made. Kernel and model are unused, so the members are
// the same on every call.
Coll CollectionAttrs_RecallixVariables(Kernel, Model, Coll& Obj) {
    CollectionLabel(Obj, kLabel_RecallixVariables);
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_RecallixVariables);
    return Obj;
}

// Takes the same steps as RecallixVariables, without a label.
Coll CollectionAttrs_DTMData(Kernel, Model, Coll& Obj) {
    NewMemberList(Obj);
    AddMembers(Obj, kMembers_DTMData);
    return Obj;
}

}  // namespace arrays
