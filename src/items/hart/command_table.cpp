// The HART commands' entries in the command dispatch, in declaration order.
#include "items/hart/commands.h"
#include "items/tables.h"

namespace items {

namespace {

using namespace hart;

// Each entry pairs a command's item name with the address of its attribute procedure, and the name
// is always the procedure's name without the CmdAttrs_ prefix. Entries follow the groups of
// commands.h: universal commands first, then common-practice commands, then the two indexed
// commands.
constexpr model::CommandEntry kCommands[] = {
    {"read_unique_identifier", &CmdAttrs_read_unique_identifier},
    {"read_pv", &CmdAttrs_read_pv},
    {"read_pv_current_and_percent_range", &CmdAttrs_read_pv_current_and_percent_range},
    {"read_dynamic_variables_and_pv_current", &CmdAttrs_read_dynamic_variables_and_pv_current},
    {"write_polling_address", &CmdAttrs_write_polling_address},
    {"read_unique_identifier_with_tag", &CmdAttrs_read_unique_identifier_with_tag},
    {"read_message", &CmdAttrs_read_message},
    {"read_tag_descriptor_date", &CmdAttrs_read_tag_descriptor_date},
    {"read_pv_sensor_info", &CmdAttrs_read_pv_sensor_info},
    {"read_pv_output_info", &CmdAttrs_read_pv_output_info},
    {"read_final_assembly_number", &CmdAttrs_read_final_assembly_number},
    {"write_message", &CmdAttrs_write_message},
    {"write_tag_descriptor_date", &CmdAttrs_write_tag_descriptor_date},
    {"write_final_assembly_number", &CmdAttrs_write_final_assembly_number},
    {"write_pv_damping_value", &CmdAttrs_write_pv_damping_value},
    {"set_pv_upper_range_value", &CmdAttrs_set_pv_upper_range_value},
    {"set_pv_lower_range_value", &CmdAttrs_set_pv_lower_range_value},
    {"reset_configuration_change_flag", &CmdAttrs_reset_configuration_change_flag},
    {"enter_exit_fixed_pv_current_mode", &CmdAttrs_enter_exit_fixed_pv_current_mode},
    {"perform_master_reset", &CmdAttrs_perform_master_reset},
    {"set_pv_zero", &CmdAttrs_set_pv_zero},
    {"write_pv_units", &CmdAttrs_write_pv_units},
    {"read_additional_transmitter_status", &CmdAttrs_read_additional_transmitter_status},
    {"read_transmitter_variable_assignments", &CmdAttrs_read_transmitter_variable_assignments},
    {"write_transmitter_variable_assignments", &CmdAttrs_write_transmitter_variable_assignments},
    {"write_number_of_response_preambles", &CmdAttrs_write_number_of_response_preambles},
    {"write_burst_command_number", &CmdAttrs_write_burst_command_number},
    {"burst_mode_control", &CmdAttrs_burst_mode_control},
    {"read_index_parameter_1", &CmdAttrs_read_index_parameter_1},
    {"write_index_parameter_1", &CmdAttrs_write_index_parameter_1},
};
// The count catches a dropped or duplicated line at compile time. Adding a command means a
// declaration in commands.h, its procedure, an entry here and raising this number, or the build
// stops.
static_assert(std::size(kCommands) == 30);

}  // namespace

// The span views the static array in place, so callers see all 30 entries for the life of the
// program without copying them.
std::span<const model::CommandEntry> hartCommands() { return kCommands; }

}  // namespace items
