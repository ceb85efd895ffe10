#pragma once
// The access-code mask's rule, written from its readings without the mask's own
// code, for the tests to hold the mask to: the text is read, what reads as a code
// is replaced by the mask, and what that shows is read again, until no new reading
// is a code. The readings of a text:
// - every run of decimal digits, as long as it goes;
// - the number a reader reads from the first digit of every run of digits and from
//   every point before a digit: 0x and hexadecimal digits, or digits with a point,
//   a fraction and an exponent ([eE][+-]digits); a point that ends it stays outside
//   the mask;
// - every 0x (0X) with its hexadecimal digits, wherever it starts;
// - where such a 0x starts inside a run of digits, the digits of the run before it.
// Overlapping or touching spans and masks become one mask. Characters that no
// reading takes (the names of a trace line) stay as they are.
//
// It reads by brute force: every round reads the whole text again and compares
// what it reads with the round before.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ddhost_test {

class RuleOfReadings {
public:
    explicit RuleOfReadings(std::vector<std::int32_t> codes);

    // What the mask shows of `text`. With `fromEscapes`, the first round takes only
    // the readings that start in the digits of an escape (\xHH, \uHHHH), and every
    // later one what the masks made new; `excluded` marks the characters no reading
    // takes.
    std::string shown(std::string_view text, bool fromEscapes = false, const std::vector<bool>& excluded = {}) const;

    // The characters of a trace line that are names: outside quoted texts, a letter
    // or _ that no letter, digit or _ comes right before, with the letters, digits
    // and _ that follow it.
    static std::vector<bool> namesOf(std::string_view line);

private:
    bool isCode(double v) const;

    std::vector<std::int32_t> codes_;
};

}  // namespace ddhost_test
