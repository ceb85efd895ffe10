// The HART universal commands of the device: 0, 1, 2, 3, 6, 11 to 19.
// Data items stand in message order; member references reach the variables of the
// current dynamic variables through `dynamic_variables`.
#include "items/hart/commands.h"

namespace items::hart {

using namespace cmd;
using host::CommandOperation::COMMAND;
using host::CommandOperation::READ;
using host::CommandOperation::WRITE;
using host::ResponseCodeType::DATA_ENTRY_ERROR;
using host::ResponseCodeType::MISC_ERROR;
using host::ResponseCodeType::MISC_WARNING;
using host::ResponseCodeType::MODE_ERROR;
using host::ResponseCodeType::SUCCESS;
using model::source::D1;
using model::source::U;

namespace {

// The identity reply that commands 0 and 11 share; the hardware revision and the
// physical signaling code share one byte.
constexpr DataItem kUniqueIdentifierReply[] = {
    Variable("response_code"),
    Variable("device_status"),
    Constant(254),
    Variable("manufacturer_id"),
    Variable("device_type"),
    Variable("request_preambles"),
    Variable("universal_revision"),
    Variable("transmitter_revision"),
    Variable("software_revision"),
    Variable("hardware_revision", 0xF8),
    Variable("physical_signaling_code", 0x07),
    Variable("device_flags"),
    Variable("device_id"),
};

// Name of the collection that every Member reference below reaches into. The second Member
// argument picks the dynamic variable: command 3 uses 1 to 4, while commands 1, 2, 14 and 15 use
// only 1.
constexpr std::string_view kDyn = "dynamic_variables";

}  // namespace

Cmd CmdAttrs_read_unique_identifier(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    // Command number 0. Command 11 returns the same kUniqueIdentifierReply list, so any edit to
    // that array changes both replies at once.
    Number(Obj, 0);
    Operation(Obj, READ);
    // The empty request list means the request carries no data items. Every reply list in this
    // file starts with response_code and device_status, and the remaining items must stay in
    // message order.
    Transaction(Kernel, ComponentModel, Obj, 0, {}, kUniqueIdentifierReply);
    // Each row pairs a response code with its class and a ResponseText index. The index is not the
    // code itself; for example, code 16 maps to ResponseText(23). A new row therefore needs its
    // text index chosen separately rather than copied from the code.
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_read_pv(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 1);
    Operation(Obj, READ);
    // Both reply values come through Member references on dynamic variable 1, not through plain
    // Variables. DIGITAL_UNITS must stay ahead of DIGITAL_VALUE to keep the message order.
    Transaction(Kernel, ComponentModel, Obj, 0, {}, {
        Variable("response_code"),
        Variable("device_status"),
        Member(kDyn, 1, "DIGITAL_UNITS", {U, 668, 94}),
        Member(kDyn, 1, "DIGITAL_VALUE", {U, 668, 132}),
    });
    // Unlike command 0, the measurement reads (commands 1, 2 and 3) add code 8 with class
    // MISC_WARNING. A reply carrying code 8 is therefore classed as a warning, not an error.
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {8, MISC_WARNING, ResponseText(12)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_read_pv_current_and_percent_range(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 2);
    Operation(Obj, READ);
    // ANALOG_VALUE and PERCENT_RANGE are both taken from dynamic variable 1.
    Transaction(Kernel, ComponentModel, Obj, 0, {}, {
        Variable("response_code"),
        Variable("device_status"),
        Member(kDyn, 1, "ANALOG_VALUE", {U, 694, 94}),
        Member(kDyn, 1, "PERCENT_RANGE", {U, 694, 131}),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {8, MISC_WARNING, ResponseText(12)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_read_dynamic_variables_and_pv_current(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 3);
    Operation(Obj, READ);
    // The order is one ANALOG_VALUE of variable 1, then a DIGITAL_UNITS and DIGITAL_VALUE pair for
    // each of variables 1 to 4. Swapping items in a pair would map the received data to the wrong
    // member.
    Transaction(Kernel, ComponentModel, Obj, 0, {}, {
        Variable("response_code"),
        Variable("device_status"),
        Member(kDyn, 1, "ANALOG_VALUE", {D1, 1322, 37}),
        Member(kDyn, 1, "DIGITAL_UNITS", {D1, 1323, 37}),
        Member(kDyn, 1, "DIGITAL_VALUE", {D1, 1323, 75}),
        Member(kDyn, 2, "DIGITAL_UNITS", {D1, 1324, 37}),
        Member(kDyn, 2, "DIGITAL_VALUE", {D1, 1324, 75}),
        Member(kDyn, 3, "DIGITAL_UNITS", {D1, 1325, 37}),
        Member(kDyn, 3, "DIGITAL_VALUE", {D1, 1325, 75}),
        Member(kDyn, 4, "DIGITAL_UNITS", {D1, 1326, 38}),
        Member(kDyn, 4, "DIGITAL_VALUE", {D1, 1326, 77}),
    });
    // This is the same four-code set as commands 1 and 2.
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {8, MISC_WARNING, ResponseText(12)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_write_polling_address(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 6);
    // Each WRITE command lists the written variable in the request and again in the reply, so the
    // reply's copy maps back onto the same variable.
    Operation(Obj, WRITE);
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Variable("polling_address"),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("polling_address"),
    });
    // Command 6 is the only command here with code 2 (DATA_ENTRY_ERROR). Codes 5 and 7 also appear
    // for commands 17, 18 and 19, and code 7 always maps to ResponseText(8).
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

Cmd CmdAttrs_read_unique_identifier_with_tag(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 11);
    // The operation is COMMAND rather than READ, even though the reply is the identity of command
    // 0. What differs is the tag carried in the request.
    Operation(Obj, COMMAND);
    // The request holds only the tag, and the reply reuses the command 0 list unchanged.
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Variable("tag"),
    }, kUniqueIdentifierReply);
    // Adds code 5 to the command 0 set, but not code 7 as the writes do.
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_read_message(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 12);
    Operation(Obj, READ);
    // Reads into the same message variable that command 17 writes.
    Transaction(Kernel, ComponentModel, Obj, 0, {}, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("message"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_read_tag_descriptor_date(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 13);
    Operation(Obj, READ);
    // The reply order tag, descriptor, date matches the request order of command 18.
    Transaction(Kernel, ComponentModel, Obj, 0, {}, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("tag"),
        Variable("descriptor"),
        Variable("date"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_read_pv_sensor_info(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 14);
    Operation(Obj, READ);
    // Five members of dynamic variable 1. SENSOR_UNITS sits between the serial number and the
    // upper limit, so the order must be kept as listed.
    Transaction(Kernel, ComponentModel, Obj, 0, {}, {
        Variable("response_code"),
        Variable("device_status"),
        Member(kDyn, 1, "SENSOR_SERIAL_NUMBER", {U, 928, 64}),
        Member(kDyn, 1, "SENSOR_UNITS", {U, 928, 109}),
        Member(kDyn, 1, "UPPER_SENSOR_LIMIT", {U, 929, 64}),
        Member(kDyn, 1, "LOWER_SENSOR_LIMIT", {U, 929, 107}),
        Member(kDyn, 1, "MINIMUM_SPAN", {U, 930, 64}),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_read_pv_output_info(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 15);
    Operation(Obj, READ);
    // Six members of dynamic variable 1 are followed by two plain variables. The write_protect
    // read here is the variable that VarAttrs_write_protect defines as read-only.
    Transaction(Kernel, ComponentModel, Obj, 0, {}, {
        Variable("response_code"),
        Variable("device_status"),
        Member(kDyn, 1, "ALARM_CODE", {U, 997, 64}),
        Member(kDyn, 1, "TRANSFER_FUNCTION", {U, 997, 99}),
        Member(kDyn, 1, "RANGE_UNITS", {U, 998, 64}),
        Member(kDyn, 1, "UPPER_RANGE_VALUE", {U, 998, 100}),
        Member(kDyn, 1, "LOWER_RANGE_VALUE", {U, 998, 142}),
        Member(kDyn, 1, "DAMPING_VALUE", {U, 999, 64}),
        Variable("write_protect"),
        Variable("private_label_distributor"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_read_final_assembly_number(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 16);
    Operation(Obj, READ);
    // Reads the variable that command 19 writes.
    Transaction(Kernel, ComponentModel, Obj, 0, {}, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("final_assembly_number"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {6, MISC_ERROR, ResponseText(6)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_write_message(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 17);
    Operation(Obj, WRITE);
    // Request and reply both carry message, which is the variable read by command 12.
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Variable("message"),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("message"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_write_tag_descriptor_date(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 18);
    Operation(Obj, WRITE);
    // The three texts appear in the same order in the request and the reply.
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Variable("tag"),
        Variable("descriptor"),
        Variable("date"),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("tag"),
        Variable("descriptor"),
        Variable("date"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

Cmd CmdAttrs_write_final_assembly_number(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 19);
    Operation(Obj, WRITE);
    // The counterpart of command 16: it writes final_assembly_number and gets it back in the
    // reply.
    Transaction(Kernel, ComponentModel, Obj, 0, {
        Variable("final_assembly_number"),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("final_assembly_number"),
    });
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, MISC_ERROR, ResponseText(6)},
        {7, MODE_ERROR, ResponseText(8)},
        {16, MODE_ERROR, ResponseText(23)},
    });
    return Obj;
}

}  // namespace items::hart
