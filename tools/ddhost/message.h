#pragma once
// What ddhost's messages on stderr repeat: every message is one line, bounded in
// length, and shows no access code in force.
#include <cstddef>
#include <string>
#include <string_view>

#include "mask.h"

namespace ddhost {

// `text` on one line, as a terminal shows it safely: a backslash as \\, the
// control characters as escapes (\n, \r, \t, \x1b, and \u0085 for those beyond
// ASCII), and each byte that is no part of well-formed UTF-8 as U+FFFD. Nothing
// else changes and nothing is cut.
std::string oneLine(std::string_view text);

// `text` the user typed, as a message repeats it in whole (a path, which the system
// bounds): every number in it that equals an access code in force as the mask
// (AccessCodeMask::maskTyped), on one line (oneLine), where no escape runs into the
// digits after it to spell a code (AccessCodeMask::maskEscapes). `mask` holds the
// codes; without it, the codes in force.
std::string echo(std::string_view text, const AccessCodeMask& mask);
std::string echo(std::string_view text);

// `text` the user typed, as a message repeats it: echo, and a text of more than
// 60 characters cut to its first 40 with the mark "... (N characters)", N being
// the length of what was typed. A cut never splits a character, an escape, the
// mask or a run of decimal digits (it stops before the run), and the part shown
// is masked again, so that no number the cut leaves (0x13ABD of 0x13ABD0) shows a
// code: such a number shows as the mask.
std::string excerpt(std::string_view text, const AccessCodeMask& mask);
std::string excerpt(std::string_view text);

// A file path in ddhost's output (the module's, the folder the module reports as
// its own): whoever chose it may have put a number in it that equals an access
// code in force. maskedPath is the path with every such number as the mask
// (AccessCodeMask::maskTyped), for JSON, which escapes the rest; pathLine is the
// same on one line, for text (echo).
std::string maskedPath(std::string_view path);
std::string pathLine(std::string_view path);

// "1st", "2nd", ... for messages about the n-th option of a kind (1-based).
std::string ordinal(std::size_t n);

}  // namespace ddhost
