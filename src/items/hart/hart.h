#pragma once
// The HART variables: identity, user texts and communication settings, the SIL
// lock variables, the status bytes, the HART code tables and the host-tool
// variables. Each variable has an attribute procedure VarAttrs_<item> and a
// validity procedure VarValidity_<item>; the area's table (table.cpp) lists them.
#include <cstdint>
#include <string_view>

#include "host/codes.h"
#include "model/variable.h"

namespace items::hart {

using model::Kernel;
using model::Model;
using model::Var;

namespace TypeCode = host::TypeCode;
namespace VariableClass = host::VariableClass;
namespace StatusClass = host::StatusClass;
namespace OutputKind = host::OutputKind;

// The maker's HART manufacturer identification code and this device's HART
// device type code.
inline constexpr std::int32_t kManufacturerCode = 17;
inline constexpr std::int32_t kDeviceTypeCode = 52;

// The names of the code-table variables whose entry texts other variables borrow.
namespace carriers {
inline constexpr std::string_view company_identification_code = "company_identification_code";
inline constexpr std::string_view write_protect_code = "write_protect_code";
inline constexpr std::string_view flag_assignment = "flag_assignment";
inline constexpr std::string_view physical_signaling_codes = "physical_signaling_codes";
inline constexpr std::string_view transfer_function_code = "transfer_function_code";
inline constexpr std::string_view burst_mode_control_code = "burst_mode_control_code";
}  // namespace carriers

#define QRV_HART_VARIABLE(item)                     \
    Var VarAttrs_##item(Kernel k, Model cm, Var& Obj); \
    Var VarValidity_##item(Kernel k, Model cm, Var& Obj);

// Universal and common-practice variables.
QRV_HART_VARIABLE(tag)
QRV_HART_VARIABLE(message)
QRV_HART_VARIABLE(descriptor)
QRV_HART_VARIABLE(date)
QRV_HART_VARIABLE(final_assembly_number)
QRV_HART_VARIABLE(device_id)
QRV_HART_VARIABLE(manufacturer_id)
QRV_HART_VARIABLE(device_type)
QRV_HART_VARIABLE(universal_revision)
QRV_HART_VARIABLE(software_revision)
QRV_HART_VARIABLE(hardware_revision)
QRV_HART_VARIABLE(transmitter_revision)
QRV_HART_VARIABLE(request_preambles)
QRV_HART_VARIABLE(response_preambles)
QRV_HART_VARIABLE(polling_address)
QRV_HART_VARIABLE(private_label_distributor)
QRV_HART_VARIABLE(response_code)
QRV_HART_VARIABLE(write_protect)
QRV_HART_VARIABLE(transmitter_variable_code_1)
QRV_HART_VARIABLE(transmitter_variable_code_2)
QRV_HART_VARIABLE(transmitter_variable_code_3)
QRV_HART_VARIABLE(transmitter_variable_code_4)
QRV_HART_VARIABLE(burst_mode_select)
QRV_HART_VARIABLE(burst_command_number)
QRV_HART_VARIABLE(variable_array_index_1)
QRV_HART_VARIABLE(variable_array_index_dynamic)

// SIL lock variables.
QRV_HART_VARIABLE(SilLock_local)
QRV_HART_VARIABLE(SilLockStatus_DIAGNOSTIC)
QRV_HART_VARIABLE(is_SilPasswordStart)

// Standard status bytes.
QRV_HART_VARIABLE(device_status)
QRV_HART_VARIABLE(comm_status)
QRV_HART_VARIABLE(device_flags)

// Transmitter-specific status bytes of command 48.
QRV_HART_VARIABLE(xmtr_specific_status_0)
QRV_HART_VARIABLE(xmtr_specific_status_1)
QRV_HART_VARIABLE(xmtr_specific_status_2)
QRV_HART_VARIABLE(xmtr_specific_status_3)
QRV_HART_VARIABLE(xmtr_specific_status_4)
QRV_HART_VARIABLE(xmtr_specific_status_5)
QRV_HART_VARIABLE(xmtr_specific_status_6)
QRV_HART_VARIABLE(xmtr_specific_status_7)
QRV_HART_VARIABLE(xmtr_specific_status_8)
QRV_HART_VARIABLE(xmtr_specific_status_9)
QRV_HART_VARIABLE(xmtr_specific_status_10)
QRV_HART_VARIABLE(xmtr_specific_status_11)
QRV_HART_VARIABLE(xmtr_specific_status_12)
QRV_HART_VARIABLE(xmtr_specific_status_13)
QRV_HART_VARIABLE(xmtr_specific_status_14)
QRV_HART_VARIABLE(xmtr_specific_status_15)
QRV_HART_VARIABLE(xmtr_specific_status_16)

// HART code tables and the two device variables built on them.
QRV_HART_VARIABLE(company_identification_code)
QRV_HART_VARIABLE(write_protect_code)
QRV_HART_VARIABLE(flag_assignment)
QRV_HART_VARIABLE(physical_signaling_codes)
QRV_HART_VARIABLE(transfer_function_code)
QRV_HART_VARIABLE(burst_mode_control_code)
QRV_HART_VARIABLE(physical_signaling_code)
QRV_HART_VARIABLE(output_transfer_function)

// Host-tool and framework variables.
QRV_HART_VARIABLE(KyrDeviceType)
QRV_HART_VARIABLE(KyrDeviceNameLong)
QRV_HART_VARIABLE(KyrDeviceNameShort)
QRV_HART_VARIABLE(KyrDeviceVersion)
QRV_HART_VARIABLE(MetaDeviceType)
QRV_HART_VARIABLE(RecallixEventIDs)
QRV_HART_VARIABLE(RecallixResetIDs)
QRV_HART_VARIABLE(RecallixDownloadIDs)
QRV_HART_VARIABLE(__QRV__abort_process)
QRV_HART_VARIABLE(__QRV__DTM_is_online)
QRV_HART_VARIABLE(__QRV__InterfaceVersion)
QRV_HART_VARIABLE(__QRV__DynAvailTime)
QRV_HART_VARIABLE(__QRV__StaticAvailTime)
QRV_HART_VARIABLE(__QRV__RefreshOnConnect)
QRV_HART_VARIABLE(__QRV__INVOKEFUNCTIONID)
QRV_HART_VARIABLE(isOnlineLocal)
QRV_HART_VARIABLE(isDownloadActive)
QRV_HART_VARIABLE(RESETING_LOCAL)
QRV_HART_VARIABLE(isUploadActive)
QRV_HART_VARIABLE(isOnlineFirst)
QRV_HART_VARIABLE(PrintActivate)
QRV_HART_VARIABLE(QRVsingleStorage___DTMvisibility)
QRV_HART_VARIABLE(parDisplayHidden)
QRV_HART_VARIABLE(dummy_float)
QRV_HART_VARIABLE(dummy_unit)

#undef QRV_HART_VARIABLE

}  // namespace items::hart
