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
    // code: every number in it as maskTyped masks one, but for the digits of a name
    // (LinTypeX_00, Pressure1Unit, x80573), and every quoted text in it as a whole as
    // maskTyped masks it. Any other line as maskEscapes shows it.
    std::string maskLine(std::string_view line) const;

    // `text` the user typed, as a message repeats it: every number in it that
    // equals a code, in every spelling the value reader takes for a number
    // (readNumber: decimal with its fraction and exponent, also one that begins or
    // ends with its point, or 0x hexadecimal), and every run of decimal digits that
    // does, replaced by the mask, wherever it stands ("80573xyz", "x80573",
    // "-80573", "0x13ABD", "00x13ABD", ".80573e5", "805730.e-1" all lose the code).
    // A number that runs into a 0x hexadecimal number ends where that one begins,
    // and a point right before one (".0x13ABD") stays a point.
    std::string maskTyped(std::string_view text) const;

    // `shown`, a text as an output writes it with backslash escapes (\x05, \u0005,
    // \\): every number that begins in the digits of an escape, and runs on into
    // what follows the escape, masked as maskTyped masks it ("\x05" and "6094"
    // typed one after the other must not show as "\x056094" when 56094 is a code).
    // Digits elsewhere are left as they are: the escape did not make them.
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
    // local of the MethodLocals hand-overs that equals a code, the committed values
    // of code-carrying variables (maskValue), and the lines of messages, trace and
    // error (maskLine).
    void maskRun(nlohmann::ordered_json& run, const std::optional<std::string>& actionVariable = std::nullopt) const;

private:
    bool isCodeNumber(double v) const;
    // Appends the number that starts at `i` (if one does) to `out` as maskTyped
    // shows it; answers the position after it, or `i` when none starts there.
    std::size_t maskNumber(std::string_view text, std::size_t i, std::string& out) const;
    // One step of a scan: the number that starts at `i` as maskNumber appends it,
    // or else the character at `i`; answers the position after it, always past `i`,
    // so that every scan reaches the end of its text.
    std::size_t maskStep(std::string_view text, std::size_t i, std::string& out) const;
    void maskIfCode(nlohmann::ordered_json& value) const;
    void maskLines(nlohmann::ordered_json& lines) const;

    std::vector<std::int32_t> codes_;
};

}  // namespace ddhost
