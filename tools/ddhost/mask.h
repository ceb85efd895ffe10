#pragma once
// ddhost never prints an access code in force. The device's access codes (unlock
// code 1, service code, unlock code 3, SIL start code: built in, or the
// deployment's override) reach a run's record and a request's trace wherever a
// method writes or reads a variable that carries a code. Before anything is
// written, ddhost replaces every such value that equals a code in force with a
// fixed mask; other values of those variables (a device's own lock code, a wrong
// code typed in, 0) stay visible. Text and JSON are both rendered from the masked
// JSON.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "rules/access_codes.h"

namespace ddhost {

// What ddhost shows in place of an access code in force.
inline constexpr std::string_view kAccessCodeMask = "<access code>";

// Whether `variable` carries an access code: every variable that a rule or method
// compares with a code, that a method writes or copies a code into, or that is the
// entry field a code is typed into: the lock register SWLock and its backup
// SWLock_BACKUP, the SIL start and confirmation codes SilPasswordStart and
// SilPasswordEnd with their entry fields (_LOCAL), is_SilPasswordStart (the
// entered start code a method keeps), and the reset-code entry field
// ResetInputValue_LOCAL with the device variable ResetInputValue it is copied into.
bool carriesAccessCode(std::string_view variable);

class AccessCodeMask {
public:
    explicit AccessCodeMask(const rules::AccessCodes& codes);

    // The codes in force for this process, read through the component's settings
    // unit (the same override variable and built-in values). A malformed override
    // is reported by the module itself, so it is not reported here a second time.
    // An empty override never gets here: ddhost removes it from its environment
    // at start (main.cpp), taking it as unset.
    static AccessCodeMask inForce();

    // Whether `value` is one of the codes: a number equal to it (Integer, Long,
    // Single, Double: 80573 or 80573.0), a text that spells it as the value reader
    // reads numbers ("80573", "0x13ABD", "8057.3e1"), or a typed value
    // {"type","value"} holding one of those.
    bool isCode(const nlohmann::ordered_json& value) const;

    // A line of a trace or of diagnostics. When it names a variable that carries a
    // code: every reading of it as maskTyped reads a text, but for the names in it
    // (a letter or _ that no letter, digit or _ comes right before, with the
    // letters, digits and _ after it: LinTypeX_00, Pressure1Unit, x80573), which
    // keep their digits, and with each quoted text read as a whole, as typed text.
    // Any other line as maskEscapes shows it.
    std::string maskLine(std::string_view line) const;

    // `text` as the user typed it or as a message shows it: every span that a
    // reading takes for a code in force, shown as the mask. The readings: every run
    // of decimal digits; the number the value reader reads (readNumber: decimal
    // with its fraction and exponent, also one that begins or ends with its point,
    // or 0x hexadecimal) from every place where a reader may start one (the first
    // digit of every run of digits, also inside a hexadecimal number, and a point
    // before a digit); every 0x with its hexadecimal digits, wherever it starts,
    // also inside a run of digits; and the digits of a run before such a 0x as a
    // number of their own. Spans that overlap or touch become one mask; a point
    // that ends a number stays after it ("80573." is "<access code>."); what the
    // masks leave is read again until nothing more is a code. So "80573xyz",
    // "x80573", "-80573", "0x13ABD", "00x13ABD", ".80573e5", "805730.e-1" and
    // "100x1" all lose the code, while 805730, 80574 and 0x13ABE stay.
    std::string maskTyped(std::string_view text) const;

    // `shown`, a text as an output writes it with backslash escapes (\x05,
    // \u0005, \\): every reading that starts in the digits of an escape masked as
    // maskTyped masks it, and what the masks then leave read again ("\x05" and
    // "6094" typed one after the other must not show as "\x056094" when 56094 is a
    // code; nor "\x10" and "x13ABD" as "\x10x13ABD"). Other readings are left as
    // they are: the escapes did not make them.
    std::string maskEscapes(std::string_view shown) const;

    // A value of a code-carrying variable: a number as the outputs write it and a
    // text, each as maskTyped masks it (80573 and 80573.0 become the mask, -80573
    // "-<access code>", 80573.5 "<access code>.5"); a typed value keeps its type.
    void maskValue(nlohmann::ordered_json& value) const;

    // A described item (refhost's describe JSON): the value of a code-carrying
    // variable (maskValue), and its trace ("calls", "messages").
    void maskItem(nlohmann::ordered_json& item) const;

    // A method run's record (refhost's method-run JSON, with the run's "trace" when
    // there is one): the arguments and results of builtin calls on code-carrying
    // variables (maskValue; IGetVal's result when `actionVariable` is one), every
    // local of the MethodLocals hand-overs (maskValue), the committed values
    // of code-carrying variables (maskValue), and the lines of messages, trace and
    // error (maskLine).
    void maskRun(nlohmann::ordered_json& run, const std::optional<std::string>& actionVariable = std::nullopt) const;

private:
    bool isCodeNumber(double v) const;
    void maskLines(nlohmann::ordered_json& lines) const;

    std::vector<std::int32_t> codes_;
};

}  // namespace ddhost
