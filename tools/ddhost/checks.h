#pragma once
// Whether a value typed on the command line fits a variable's registered type.
#include <cstdint>
#include <optional>
#include <string>

#include "plat/variant.h"

namespace ddhost {

// The type a TypeCode stands for, as messages name it ("Enumerated", "Float").
std::string typeName(std::int32_t typeCode);

// What a variable of `typeCode` and `size` bytes (when its type sets one) needs
// when `value` does not fit it ("an integer is needed"), or nothing when it fits.
// Integer kinds (integer, unsigned, enumerated, bit-enumerated, index) need an
// integral value within their size: an integer of n bytes from -2^(8n-1) to
// 2^(8n-1)-1, the other kinds from 0 to 2^(8n)-1; without a size an unsigned
// integer needs one of 0 or more and the others any. A float needs a number that a
// 4-byte float holds (one that only rounds to it fits); text kinds, dates and codes
// that name no type take anything. An Empty value fits when `emptyFits` (an unset
// value, as --set empty gives).
std::optional<std::string> misfit(std::int32_t typeCode, std::optional<std::int16_t> size, const plat::Variant& value,
                                  bool emptyFits);

}  // namespace ddhost
