// Bit shifts over the automation integer types and the non-finite test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/binary_shift.h"

namespace {

using model::BinaryShift::LShift;
using model::BinaryShift::RShift;
using plat::Variant;

// One row of the table: left picks LShift or RShift, and expected fixes both the value and the
// automation type of the answer.
struct ShiftCase {
    const char* what;
    Variant value;
    std::int32_t shift;
    bool left;
    Variant expected;
};

class ShiftTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftTest, AnswersTheExpectedValueAndType) {
    const auto& c = GetParam();
    Variant got = c.left ? LShift(c.value, c.shift) : RShift(c.value, c.shift);
    // The type is checked apart from the value, so an answer that keeps its value but changes type
    // still fails.
    EXPECT_EQ(got.type(), c.expected.type()) << c.what;
    EXPECT_TRUE(got == c.expected) << c.what << ": got " << got.toText();
}

// Shifts work within the type's own width, 16 bits for Integer, 32 for Long, 8 for Byte: 0x4000 <<
// 1 gives the pattern 0x8000, read back as Integer -32768, and a right shift fills with zeros, so
// -1 >> 1 gives 0x7FFF rather than -1. A count of at least the width answers 0, a negative count
// shifts the other way, and a count of 0 returns the value unchanged, even for a String or Double
// that a nonzero count rejects.
INSTANTIATE_TEST_SUITE_P(
    Shifts, ShiftTest,
    ::testing::Values(
        ShiftCase{"Integer 1 << 15 is the sign bit", Variant::integer(1), 15, true, Variant::integer(-32768)},
        ShiftCase{"Integer 0x4000 << 1", Variant::integer(0x4000), 1, true, Variant::integer(-32768)},
        ShiftCase{"Integer 3 << 1", Variant::integer(3), 1, true, Variant::integer(6)},
        ShiftCase{"Integer -1 << 1 drops the top bit", Variant::integer(-1), 1, true, Variant::integer(-2)},
        ShiftCase{"Byte 0xFF << 4", Variant::byte(0xFF), 4, true, Variant::byte(0xF0)},
        ShiftCase{"Long 1 << 31", Variant::long_(1), 31, true, Variant::long_(INT32_MIN)},
        ShiftCase{"Integer << 16", Variant::integer(123), 16, true, Variant::integer(0)},
        ShiftCase{"Long << 32", Variant::long_(123), 32, true, Variant::long_(0)},
        ShiftCase{"Byte << 8", Variant::byte(1), 8, true, Variant::byte(0)},
        ShiftCase{"Integer -32768 >> 15 moves the sign bit", Variant::integer(-32768), 15, false,
                  Variant::integer(1)},
        ShiftCase{"Integer -1 >> 1 fills with zero", Variant::integer(-1), 1, false, Variant::integer(0x7FFF)},
        ShiftCase{"Integer -2 >> 1", Variant::integer(-2), 1, false, Variant::integer(0x7FFF)},
        ShiftCase{"Integer 7 >> 1 truncates", Variant::integer(7), 1, false, Variant::integer(3)},
        ShiftCase{"Long -1 >> 1", Variant::long_(-1), 1, false, Variant::long_(0x7FFFFFFF)},
        ShiftCase{"Long -3 >> 1 truncates", Variant::long_(-3), 1, false, Variant::long_(0x7FFFFFFE)},
        ShiftCase{"Byte 0xF0 >> 4", Variant::byte(0xF0), 4, false, Variant::byte(0x0F)},
        ShiftCase{"Integer >> 16", Variant::integer(-5), 16, false, Variant::integer(0)},
        ShiftCase{"Long >> 32", Variant::long_(-5), 40, false, Variant::long_(0)},
        ShiftCase{"Byte >> 8", Variant::byte(0xFF), 8, false, Variant::byte(0)},
        ShiftCase{"negative right shift shifts left", Variant::integer(3), -2, false, Variant::integer(12)},
        ShiftCase{"negative left shift shifts right", Variant::integer(12), -2, true, Variant::integer(3)},
        ShiftCase{"shift 0 copies a text", Variant::string("abc"), 0, false, Variant::string("abc")},
        ShiftCase{"shift 0 copies a Double", Variant::dbl(2.5), 0, true, Variant::dbl(2.5)},
        ShiftCase{"smallest Long shift empties a Long", Variant::long_(-1), INT32_MIN, false, Variant::long_(0)}));

// The values include -32768, whose only set bit is the sign bit, so the sign bit is moved in both
// directions.
TEST(BinaryShift, NegativeShiftEqualsTheOppositeShift) {
    for (int v : {1, 5, -7, 0x1234, -32768}) {
        auto x = Variant::integer(static_cast<std::int16_t>(v));
        EXPECT_TRUE(RShift(x, -3) == LShift(x, 3)) << v;
        EXPECT_TRUE(LShift(x, -3) == RShift(x, 3)) << v;
    }
}

// A String, Double, Boolean or Empty value with a nonzero count raises plat::Error, and the
// error's source names the function that was called, RShift or LShift.
TEST(BinaryShift, OtherTypesRaiseWrongDataType) {
    try {
        RShift(Variant::string("abc"), 1);
        FAIL() << "no error";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.code(), plat::hr::E_INVALIDARG);
        EXPECT_EQ(e.source(), "BinaryShift.RShift");
        EXPECT_EQ(e.description(), "wrong data type");
    }
    try {
        LShift(Variant::dbl(1.0), 2);
        FAIL() << "no error";
    } catch (const plat::Error& e) {
        EXPECT_EQ(e.source(), "BinaryShift.LShift");
    }
    EXPECT_THROW(RShift(Variant::boolean(true), 1), plat::Error);
    EXPECT_THROW(LShift(Variant(), 1), plat::Error);
}

// Finite values, from negative zero and the smallest denormal up to the largest double, answer
// kFalse; both infinities and a quiet NaN answer kTrue, as does the last value, built from raw
// bits with std::bit_cast.
TEST(IsNaNOrInfinite, LooksOnlyAtTheExponent) {
    EXPECT_EQ(model::IsNaNOrInfinite(1.0), plat::kFalse);
    EXPECT_EQ(model::IsNaNOrInfinite(std::numeric_limits<double>::max()), plat::kFalse);
    EXPECT_EQ(model::IsNaNOrInfinite(-0.0), plat::kFalse);
    EXPECT_EQ(model::IsNaNOrInfinite(std::numeric_limits<double>::denorm_min()), plat::kFalse);
    EXPECT_EQ(model::IsNaNOrInfinite(std::numeric_limits<double>::infinity()), plat::kTrue);
    EXPECT_EQ(model::IsNaNOrInfinite(-std::numeric_limits<double>::infinity()), plat::kTrue);
    EXPECT_EQ(model::IsNaNOrInfinite(std::numeric_limits<double>::quiet_NaN()), plat::kTrue);
    EXPECT_EQ(model::IsNaNOrInfinite(std::bit_cast<double>(0xFFF0000000000001ull)), plat::kTrue);
}

}  // namespace
