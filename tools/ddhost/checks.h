#pragma once
// Whether a value typed on the command line fits a variable's registered type.
#include <cstdint>
#include <optional>
#include <string>

#include "plat/variant.h"

namespace ddhost {

// The type a TypeCode stands for, as messages name it ("Enumerated", "Float").
std::string typeName(std::int32_t typeCode);

// What a variable of `typeCode` needs when `value` does not fit it ("an integer is
// needed"), or nothing when it fits. Integer kinds (integer, unsigned, enumerated,
// bit-enumerated, index) need an integral value (an unsigned one, 0 or more), a
// float a number; text kinds, dates and codes that name no type take anything. An
// Empty value fits when `emptyFits` (an unset value, as --set empty gives).
std::optional<std::string> misfit(std::int32_t typeCode, const plat::Variant& value, bool emptyFits);

}  // namespace ddhost
