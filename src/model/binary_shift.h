#pragma once
// General routines the component carries beside the item procedures: a test for
// non-finite doubles and bit shifts over the automation integer types.
#include <cstdint>

#include "plat/variant.h"

namespace model {

// True (-1) when all eleven exponent bits of `value` are set (NaN or +/- infinity).
plat::VBool IsNaNOrInfinite(double value);

namespace BinaryShift {
// Shifts a Byte, Integer or Long right by `shift` bits without sign extension: a
// negative value moves its sign bit right like any other bit. The quotient is
// truncated. A negative shift shifts left; a shift of 0 answers a copy of any value;
// other value types raise E_INVALIDARG "wrong data type".
plat::Variant RShift(const plat::Variant& value, std::int32_t shift);
// Shifts left, dropping the bits shifted out of the type's width; a bit may move
// into the sign bit like any other.
plat::Variant LShift(const plat::Variant& value, std::int32_t shift);
}  // namespace BinaryShift

}  // namespace model
