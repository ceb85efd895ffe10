// The device-specific commands that reach the device parameters by number: 174
// reads, 175 writes. Each send uses one transaction:
//   1  any parameter of `variable_array_val_1`, selected by `variable_array_index_1`;
//   2  the SIL lock status (read) or the SIL end password (write, fixed index 254);
//   4  the four device-variable assignment codes (fixed index 1025);
//   5  a second (_DIAG) variable of `variable_array_val_dynamic` (read only);
//   10 one point of the linearisation table, selected by `Lin2index`.
// The element references follow the index variables' values at the moment of the
// build; every element reference reads its index variable afresh.
#include "items/hart/commands.h"

namespace items::hart {

using namespace cmd;
using host::CommandOperation::READ;
using host::CommandOperation::WRITE;
using host::ResponseCodeType::DATA_ENTRY_ERROR;
using host::ResponseCodeType::MISC_ERROR;
using host::ResponseCodeType::MISC_WARNING;
using host::ResponseCodeType::MODE_ERROR;
using host::ResponseCodeType::SUCCESS;
using model::source::D2;

namespace {

// This array and the index variable below travel together. The request sends the index variable
// itself (IndexVariable: mask 0, INFO and INDEX set), and the reply item is the array element that
// the index's value selects.
constexpr std::string_view kParams = "variable_array_val_1";
constexpr std::string_view kParamIndex = "variable_array_index_1";
// The second array and its index serve transaction 5 of the read command only, sent in the same
// index-then-element way.
constexpr std::string_view kDiagParams = "variable_array_val_dynamic";
constexpr std::string_view kDiagIndex = "variable_array_index_dynamic";
// Both linearisation arrays share the one index Lin2index, so an X item and the Y item after it
// land on the same table point as long as Lin2index keeps one value through the build.
constexpr std::string_view kLinX = "XValue_00_00_com";
constexpr std::string_view kLinY = "YValue_00_00_com";
constexpr std::string_view kLinIndex = "Lin2index";

}  // namespace

Cmd CmdAttrs_read_index_parameter_1(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 174);
    Operation(Obj, READ);
    // Transactions are appended in the order written, 1, 2, 4, 5, 10, after any the object already
    // holds, since nothing here clears the list.
    Transaction(Kernel, ComponentModel, Obj, 1, {
        IndexVariable(kParamIndex),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Element(kParams, kParamIndex, {D2, 521, 34}),
    });
    Transaction(Kernel, ComponentModel, Obj, 2, {
        IndexVariable(kParamIndex),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("SilLockStatus_DIAGNOSTIC"),
    });
    // Transaction 4 sends two Integer constants, 4 and 1, instead of an index variable. They are
    // inserted 1 first, then 4 at the front, ending in the order written.
    Transaction(Kernel, ComponentModel, Obj, 4, {
        Constant(4),
        Constant(1),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("PrimaryVariableCode"),
        Variable("SecondaryVariableCode"),
        Variable("TertiaryVariableCode"),
        Variable("QuaternaryVariableCode"),
    });
    Transaction(Kernel, ComponentModel, Obj, 5, {
        IndexVariable(kDiagIndex),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Element(kDiagParams, kDiagIndex, {D2, 566, 40}),
    });
    // The reply carries two Element items from different arrays under one index, X before Y, each
    // resolved by its own call.
    Transaction(Kernel, ComponentModel, Obj, 10, {
        IndexVariable(kLinIndex),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Element(kLinX, kLinIndex, {D2, 582, 30}),
        Element(kLinY, kLinIndex, {D2, 582, 59}),
    });
    // The read accepts only three codes, while the write below lists sixteen.
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {2, DATA_ENTRY_ERROR, ResponseText(2)},
        {5, MISC_ERROR, ResponseText(5)},
    });
    return Obj;
}

Cmd CmdAttrs_write_index_parameter_1(Kernel Kernel, Model ComponentModel, Cmd& Obj) {
    Number(Obj, 175);
    Operation(Obj, WRITE);
    // The request sends the index first and the value after it; the reply echoes the value only.
    // The two Element items here are resolved by two resolver calls at two source positions.
    Transaction(Kernel, ComponentModel, Obj, 1, {
        IndexVariable(kParamIndex),
        Element(kParams, kParamIndex, {D2, 604, 34}),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Element(kParams, kParamIndex, {D2, 610, 34}),
    });
    // Transaction 2 sends the constants 0 and 254 ahead of SilPasswordEnd, then reads that
    // variable back.
    Transaction(Kernel, ComponentModel, Obj, 2, {
        Constant(0),
        Constant(254),
        Variable("SilPasswordEnd"),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("SilPasswordEnd"),
    });
    Transaction(Kernel, ComponentModel, Obj, 4, {
        Constant(4),
        Constant(1),
        Variable("PrimaryVariableCode"),
        Variable("SecondaryVariableCode"),
        Variable("TertiaryVariableCode"),
        Variable("QuaternaryVariableCode"),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Variable("PrimaryVariableCode"),
        Variable("SecondaryVariableCode"),
        Variable("TertiaryVariableCode"),
        Variable("QuaternaryVariableCode"),
    });
    // Both lists place X before Y under Lin2index. The request prefixes the index variable, while
    // the reply gives the status pair first.
    Transaction(Kernel, ComponentModel, Obj, 10, {
        IndexVariable(kLinIndex),
        Element(kLinX, kLinIndex, {D2, 656, 30}),
        Element(kLinY, kLinIndex, {D2, 656, 59}),
    }, {
        Variable("response_code"),
        Variable("device_status"),
        Element(kLinX, kLinIndex, {D2, 662, 30}),
        Element(kLinY, kLinIndex, {D2, 662, 59}),
    });
    // Codes 9 and 12 share text 14. Code 6 here is a DATA_ENTRY_ERROR with the English-only text
    // 7, where the common commands use code 6 as a MISC_ERROR with text 6.
    ResponseCodes(Obj, {
        {0, SUCCESS, ResponseText(1)},
        {2, DATA_ENTRY_ERROR, ResponseText(2)},
        {3, DATA_ENTRY_ERROR, ResponseText(3)},
        {4, DATA_ENTRY_ERROR, ResponseText(4)},
        {5, MISC_ERROR, ResponseText(5)},
        {6, DATA_ENTRY_ERROR, ResponseText(7)},
        {7, MODE_ERROR, ResponseText(8)},
        {8, MISC_WARNING, ResponseText(9)},
        {9, DATA_ENTRY_ERROR, ResponseText(14)},
        {10, DATA_ENTRY_ERROR, ResponseText(16)},
        {11, DATA_ENTRY_ERROR, ResponseText(18)},
        {12, DATA_ENTRY_ERROR, ResponseText(14)},
        {13, DATA_ENTRY_ERROR, ResponseText(19)},
        {14, DATA_ENTRY_ERROR, ResponseText(21)},
        {16, MODE_ERROR, ResponseText(23)},
        {29, DATA_ENTRY_ERROR, ResponseText(24)},
    });
    return Obj;
}

}  // namespace items::hart
