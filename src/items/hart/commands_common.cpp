// The HART common-practice commands of the device: 34, 36 to 38, 40, 42 to 44,
// 48, 50, 51, 59, 108 and 109. Data items stand in message order; the member
// references reach the variables of the current primary variable through
// `dynamic_variables`, request and reply items each resolved on their own.
#include "items/hart/commands.h"

namespace items::hart {

using namespace cmd;
using host::CommandOperation::COMMAND;
using host::CommandOperation::READ;
using host::CommandOperation::WRITE;
using host::ResponseCodeType::DATA_ENTRY_ERROR;
using host::ResponseCodeType::DATA_ENTRY_WARNING;
using host::ResponseCodeType::MISC_ERROR;
using host::ResponseCodeType::MISC_WARNING;
using host::ResponseCodeType::MODE_ERROR;
using host::ResponseCodeType::PROCESS_ERROR;
using host::ResponseCodeType::SUCCESS;
using model::source::C;

namespace {

// The item array that every Member reference in this file goes through. Each reference here
// selects element 1 of it and then names the member, as in Member(kDyn, 1, "DAMPING_VALUE", ...).
constexpr std::string_view kDyn = "dynamic_variables";

// The reply of the commands that carry no data of their own.
constexpr DataItem kStatusOnlyReply[] = {
    Variable("response_code"),
    Variable("device_status"),
};

}  // namespace

// Command 34 writes one member and reads it back. The request and the reply name the same
// DAMPING_VALUE reference at two source positions, so the resolver is called twice, and a failed
// lookup is reported at each position.
Cmd CmdAttrs_write_pv_damping_value(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 34);
    Operation(Obj, WRITE);
    // Transaction 0 is the only transaction. AddDataItems builds the reply from its last item:
    // DAMPING_VALUE is inserted first and response_code last, each at the front, leaving the list
    // as response_code, device_status, DAMPING_VALUE.
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Member(kDyn, 1, "DAMPING_VALUE", {C, 130, 48}),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Member(kDyn, 1, "DAMPING_VALUE", {C, 135, 78}),
    });
    // This replaces any response-code list the object held, so these eight codes are its whole
    // set. Code 8 takes text 10, the multi-language data-entry warning, not the English-only text
    // 9.
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {3, DATA_ENTRY_ERROR, ResponseText(3)},
        {4, DATA_ENTRY_ERROR, ResponseText(4)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {8, DATA_ENTRY_WARNING, ResponseText(10)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    // The same object comes back, now carrying the number, the operation, one more transaction and
    // the new response-code list.
    return Obj;
}

// Command 36 differs from 37 only in the text of its code 14 warning: text 22, about the span,
// here, against text 20 there.
Cmd CmdAttrs_set_pv_upper_range_value(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 36);
    Operation(Obj, COMMAND);
    // The empty braces still make Transaction attach a new, empty request list. kStatusOnlyReply
    // converts to DataItems as a span over the static array, so each procedure that names it reads
    // the same two items in place.
    Transaction(Kernel, ComponentModel, Obj, 0, {}, kStatusOnlyReply);
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {9, PROCESS_ERROR, ResponseText(13)},
        {10, PROCESS_ERROR, ResponseText(15)},
        {14, DATA_ENTRY_WARNING, ResponseText(22)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// These are the same codes as command 36; only the code 14 warning uses text 20, about the new
// lower range value pushing the upper range value over the sensor limit.
Cmd CmdAttrs_set_pv_lower_range_value(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 37);
    Operation(Obj, COMMAND);
    Transaction(Kernel, ComponentModel, Obj, 0, {}, kStatusOnlyReply);
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {9, PROCESS_ERROR, ResponseText(13)},
        {10, PROCESS_ERROR, ResponseText(15)},
        {14, DATA_ENTRY_WARNING, ResponseText(20)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// Command 38 has no process or data-entry codes: only success, device error, write protection
// (text 8) and restricted access (text 23).
Cmd CmdAttrs_reset_configuration_change_flag(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 38);
    Operation(Obj, COMMAND);
    Transaction(Kernel, ComponentModel, Obj, 0, {}, kStatusOnlyReply);
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// Command 40 is a COMMAND operation that still carries data: ANALOG_VALUE of element 1 goes out in
// the request and comes back in the reply, each resolved on its own. Code 11, multidrop mode (text
// 17), appears only here in this file.
Cmd CmdAttrs_enter_exit_fixed_pv_current_mode(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 40);
    Operation(Obj, COMMAND);
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Member(kDyn, 1, "ANALOG_VALUE", {C, 331, 48}),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Member(kDyn, 1, "ANALOG_VALUE", {C, 335, 78}),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {3, DATA_ENTRY_ERROR, ResponseText(3)},
        {4, DATA_ENTRY_ERROR, ResponseText(4)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {11, MODE_ERROR, ResponseText(17)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// Command 42 has the shortest list in this file: success, device error and restricted access.
Cmd CmdAttrs_perform_master_reset(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 42);
    Operation(Obj, COMMAND);
    Transaction(Kernel, ComponentModel, Obj, 0, {}, kStatusOnlyReply);
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// Command 43 keeps the process codes 9 and 10 of commands 36 and 37, but has no code 14.
Cmd CmdAttrs_set_pv_zero(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 43);
    Operation(Obj, COMMAND);
    Transaction(Kernel, ComponentModel, Obj, 0, {}, kStatusOnlyReply);
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {9, PROCESS_ERROR, ResponseText(13)},
        {10, PROCESS_ERROR, ResponseText(15)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// Command 44 answers a bad unit with code 2, invalid selection (text 2), instead of the too high
// and too low codes 3 and 4 that command 34 uses.
Cmd CmdAttrs_write_pv_units(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 44);
    Operation(Obj, WRITE);
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Member(kDyn, 1, "DIGITAL_UNITS", {C, 440, 48}),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Member(kDyn, 1, "DIGITAL_UNITS", {C, 445, 78}),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {2, DATA_ENTRY_ERROR, ResponseText(2)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// Command 48 reads seventeen status variables, xmtr_specific_status_0 to _16, each with mask 0.
// The reply gets nineteen items, built from xmtr_specific_status_16 back to response_code.
Cmd CmdAttrs_read_additional_transmitter_status(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 48);
    Operation(Obj, READ);
    Transaction(Kernel, ComponentModel, Obj, 0, {}, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("xmtr_specific_status_0"),
        Variable("xmtr_specific_status_1"),
        Variable("xmtr_specific_status_2"),
        Variable("xmtr_specific_status_3"),
        Variable("xmtr_specific_status_4"),
        Variable("xmtr_specific_status_5"),
        Variable("xmtr_specific_status_6"),
        Variable("xmtr_specific_status_7"),
        Variable("xmtr_specific_status_8"),
        Variable("xmtr_specific_status_9"),
        Variable("xmtr_specific_status_10"),
        Variable("xmtr_specific_status_11"),
        Variable("xmtr_specific_status_12"),
        Variable("xmtr_specific_status_13"),
        Variable("xmtr_specific_status_14"),
        Variable("xmtr_specific_status_15"),
        Variable("xmtr_specific_status_16"),
    });
    // Code 8 here is a MISC_WARNING with text 11, update in progress, unlike the data-entry
    // warning that command 34 gives for the same value.
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {8, MISC_WARNING, ResponseText(11)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// Command 50 reads the four assignment codes. Command 51 below writes the same four variables in
// the same order and echoes them in its reply.
Cmd CmdAttrs_read_transmitter_variable_assignments(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 50);
    Operation(Obj, READ);
    Transaction(Kernel, ComponentModel, Obj, 0, {}, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("primary_variable_code"),
        Variable("secondary_variable_code"),
        Variable("tertiary_variable_code"),
        Variable("fourth_variable_code"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// The request holds the four codes alone. The reply puts them after response_code and
// device_status, so the two lists differ only by that two-item head.
Cmd CmdAttrs_write_transmitter_variable_assignments(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 51);
    Operation(Obj, WRITE);
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Variable("primary_variable_code"),
        Variable("secondary_variable_code"),
        Variable("tertiary_variable_code"),
        Variable("fourth_variable_code"),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("primary_variable_code"),
        Variable("secondary_variable_code"),
        Variable("tertiary_variable_code"),
        Variable("fourth_variable_code"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {2, DATA_ENTRY_ERROR, ResponseText(2)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// Commands 59, 108 and 109 share one shape: one variable in the request, echoed after the status
// pair in the reply. Here codes 3 and 4 report a value out of range.
Cmd CmdAttrs_write_number_of_response_preambles(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 59);
    Operation(Obj, WRITE);
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Variable("response_preambles"),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("response_preambles"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {3, DATA_ENTRY_ERROR, ResponseText(3)},
        {4, DATA_ENTRY_ERROR, ResponseText(4)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// The code list is identical to those of commands 44, 51 and 109: invalid selection rather than
// out-of-range codes.
Cmd CmdAttrs_write_burst_command_number(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 108);
    Operation(Obj, WRITE);
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Variable("burst_command_number"),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("burst_command_number"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {2, DATA_ENTRY_ERROR, ResponseText(2)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

// The request holds the single burst_mode_select variable, echoed in the reply, with the same code
// list as command 108.
Cmd CmdAttrs_burst_mode_control(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 109);
    Operation(Obj, WRITE);
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Variable("burst_mode_select"),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("burst_mode_select"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {2, DATA_ENTRY_ERROR, ResponseText(2)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

}  // namespace items::hart
