/*
 * Shifts Byte, Integer and Long variants as unsigned bit patterns of their width (8, 16 or 32
 * bits), so a sign bit moves like any other bit, and tests doubles for a full exponent. RShift and
 * LShift handle only the one count that is not passed on unchanged, then hand over to right and
 * left. Those two call each other to turn a negative count into a shift in the opposite direction.
 */
#include "model/binary_shift.h"

#include <bit>
#include <cstring>

namespace model {

// The eleven exponent bits sit at bits 52 to 62 of the IEEE 754 pattern; all of them set means
// infinity (zero mantissa) or NaN.
plat::VBool IsNaNOrInfinite(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    constexpr std::uint64_t kExponent = 0x7FFull << 52;
    return plat::toVBool((bits & kExponent) == kExponent);
}

namespace BinaryShift {
namespace {

// A shift count whose negation does not fit a Long shifts every bit out.
constexpr std::int64_t kBeyondAnyWidth = 64;

// [[noreturn]] lets the switch defaults below end their functions without a return.
[[noreturn]] void wrongType(const char* source) {
    plat::raise(plat::hr::E_INVALIDARG, source, "wrong data type");
}

// Declared ahead because right and left call each other for negative counts.
plat::Variant right(const plat::Variant& v, std::int64_t s);
plat::Variant left(const plat::Variant& v, std::int64_t s);

plat::Variant right(const plat::Variant& v, std::int64_t s) {
    if (s < 0) return left(v, -s);
    if (s == 0) return v;
    switch (v.type()) {
        case plat::VarType::Byte:
            return plat::Variant::byte(s < 8 ? static_cast<std::uint8_t>((v.asByte() >> s) & 0xFF) : 0);
        case plat::VarType::Integer: {
            if (s >= 16) return plat::Variant::integer(0);
            const std::int32_t x = v.asInteger();
            if (x >= 0) return plat::Variant::integer(static_cast<std::int16_t>(x >> s));
            // Clears the sign bit, shifts the remaining 15 bits and puts the old sign bit back at
            // bit 15 - s. For -2 (0xFFFE) shifted by 1: 0x7FFE >> 1 = 0x3FFF, | 0x4000 = 0x7FFF,
            // that is 32767.
            const std::uint32_t r = ((static_cast<std::uint32_t>(x) & 0x7FFFu) >> s) | (1u << (15 - s));
            return plat::Variant::integer(static_cast<std::int16_t>(static_cast<std::uint16_t>(r)));
        }
        case plat::VarType::Long: {
            if (s >= 32) return plat::Variant::long_(0);
            const std::int64_t x = v.asLong();
            if (x >= 0) return plat::Variant::long_(static_cast<std::int32_t>(x >> s));
            const std::uint32_t r = ((static_cast<std::uint32_t>(x) & 0x7FFFFFFFu) >> s) | (1u << (31 - s));
            return plat::Variant::long_(static_cast<std::int32_t>(r));
        }
        default: wrongType("BinaryShift.RShift");
    }
}

plat::Variant left(const plat::Variant& v, std::int64_t s) {
    if (s < 0) return right(v, -s);
    if (s == 0) return v;
    switch (v.type()) {
        case plat::VarType::Byte:
            return plat::Variant::byte(s < 8 ? static_cast<std::uint8_t>((v.asByte() << s) & 0xFF) : 0);
        case plat::VarType::Integer: {
            if (s >= 16) return plat::Variant::integer(0);
            const std::uint32_t x = static_cast<std::uint16_t>(v.asInteger());
            // m is the one bit that lands on bit 15: bits below it shift up, bit m becomes the
            // sign bit and bits above it drop out. For example 0x4000 shifted by 1 gives 0x8000,
            // that is -32768.
            const std::uint32_t m = 1u << (15 - s);
            const std::uint32_t r = ((x & (m - 1)) << s) | ((x & m) ? 0x8000u : 0u);
            return plat::Variant::integer(static_cast<std::int16_t>(static_cast<std::uint16_t>(r)));
        }
        case plat::VarType::Long: {
            if (s >= 32) return plat::Variant::long_(0);
            const std::uint64_t x = static_cast<std::uint32_t>(v.asLong());
            const std::uint64_t m = 1ull << (31 - s);
            const std::uint64_t r = ((x & (m - 1)) << s) | ((x & m) ? 0x80000000ull : 0ull);
            return plat::Variant::long_(static_cast<std::int32_t>(static_cast<std::uint32_t>(r)));
        }
        default: wrongType("BinaryShift.LShift");
    }
}

}  // namespace

// A count of 64 in the opposite direction gives 0 for each of the three types and still raises for
// any other type.
plat::Variant RShift(const plat::Variant& value, std::int32_t shift) {
    // The smallest Long has no positive counterpart: it shifts every bit out.
    if (shift == INT32_MIN) return left(value, kBeyondAnyWidth);
    return right(value, shift);
}

plat::Variant LShift(const plat::Variant& value, std::int32_t shift) {
    if (shift == INT32_MIN) return right(value, kBeyondAnyWidth);
    return left(value, shift);
}

}  // namespace BinaryShift
}  // namespace model
