/*
 * Declares the attribute procedures that the dispatch table in command_table.cpp points to, one
 * per HART command, grouped as universal, common-practice and indexed commands. Each takes the
 * kernel and component model by value and the host command object by reference. Each builds the
 * command through the command_model.h helpers, which resolve member and element references against
 * that kernel and model, and answers the object it was given.
 */
#pragma once
// The attribute procedures of the 30 HART commands, one per command, named by the
// command's item name. Each fills the host's command object (number, operation,
// transactions with their data items, response codes) and answers it.
#include "items/hart/command_model.h"

namespace items::hart {

using cmd::Cmd;
using model::Kernel;
using model::Model;

// Universal commands.
Cmd CmdAttrs_read_unique_identifier(Kernel Kernel, Model ComponentModel, Cmd& Obj);
// All procedures share one signature, which is what lets the table store each of them as a
// model::CommandEntry procedure address.
Cmd CmdAttrs_read_pv(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_read_pv_current_and_percent_range(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_read_dynamic_variables_and_pv_current(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_write_polling_address(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_read_unique_identifier_with_tag(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_read_message(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_read_tag_descriptor_date(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_read_pv_sensor_info(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_read_pv_output_info(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_read_final_assembly_number(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_write_message(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_write_tag_descriptor_date(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_write_final_assembly_number(Kernel Kernel, Model ComponentModel, Cmd& Obj);

// Common-practice commands.
Cmd CmdAttrs_write_pv_damping_value(Kernel Kernel, Model ComponentModel, Cmd& Obj);
// The definitions of this group, together with commands 48 to 109, are in commands_common.cpp.
// Each call adds one more transaction to the object and replaces its response-code list.
Cmd CmdAttrs_set_pv_upper_range_value(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_set_pv_lower_range_value(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_reset_configuration_change_flag(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_enter_exit_fixed_pv_current_mode(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_perform_master_reset(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_set_pv_zero(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_write_pv_units(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_read_additional_transmitter_status(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_read_transmitter_variable_assignments(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_write_transmitter_variable_assignments(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_write_number_of_response_preambles(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_write_burst_command_number(Kernel Kernel, Model ComponentModel, Cmd& Obj);
Cmd CmdAttrs_burst_mode_control(Kernel Kernel, Model ComponentModel, Cmd& Obj);

// Indexed device-parameter commands.
Cmd CmdAttrs_read_index_parameter_1(Kernel Kernel, Model ComponentModel, Cmd& Obj);
// Both indexed procedures are defined in commands_indexed.cpp. Unlike the other commands, each
// builds several numbered transactions on one command object.
Cmd CmdAttrs_write_index_parameter_1(Kernel Kernel, Model ComponentModel, Cmd& Obj);

}  // namespace items::hart
