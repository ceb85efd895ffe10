#pragma once
// The device's access codes: the software unlock codes and the SIL start code
// that every rule, condition and method compares with. One settings unit holds
// them. A deployment may replace the built-in values with the environment
// variable ZRN52_ACCESS_CODES="u1,service,u3,silstart", read once, at first use;
// a malformed value is rejected with a message on stderr (which never repeats the
// value) and the built-in values stay in force.
//
// The codes are never logged or printed. They are compared at full width: the
// service code does not fit 16 bits, and it matches a value only when the host
// holds exactly that number.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace rules {

struct AccessCodes {
    std::int32_t unlockCode1;
    std::int32_t serviceCode;  // unlock code 2
    std::int32_t unlockCode3;
    std::int32_t silStartCode;

    friend bool operator==(const AccessCodes&, const AccessCodes&) = default;
};

// The name of the environment variable that overrides the built-in codes.
inline constexpr const char* kAccessCodesVariable = "ZRN52_ACCESS_CODES";

// The codes in force for this process (built in, or the deployment's override).
const AccessCodes& Codes();
inline std::int32_t UnlockCode1() { return Codes().unlockCode1; }
inline std::int32_t ServiceCode() { return Codes().serviceCode; }
inline std::int32_t UnlockCode3() { return Codes().unlockCode3; }
inline std::int32_t SilStartCode() { return Codes().silStartCode; }

// The built-in codes.
AccessCodes BuiltInAccessCodes();

// Parses "u1,service,u3,silstart": exactly four fields, each one to nine decimal
// digits (blanks around a field allowed), none of them 0 (0 is what an unset or
// cleared lock register holds, so it must never unlock anything). Answers nothing
// for any other text.
std::optional<AccessCodes> ParseAccessCodes(std::string_view text);

// The codes for an override text (nullptr: none given): the parsed override, or,
// when it is malformed, the built-in codes after one message on `err`.
AccessCodes ResolveAccessCodes(const char* overrideText, std::ostream& err);

}  // namespace rules
