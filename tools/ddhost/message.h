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
// bounds): on one line (oneLine), and every span of that line that a reading takes
// for an access code in force shown as the mask (AccessCodeMask::maskTyped): the
// mask reads the text as it is shown, escapes included, so that an escape's
// digits and the digits after it ("\x05" and "6094") spell no code either. `mask`
// holds the codes; without it, the codes in force.
std::string echo(std::string_view text, const AccessCodeMask& mask);
std::string echo(std::string_view text);

// `text` the user typed, as a message repeats it: echo, and a text of more than
// 60 characters cut to its first 40 with the mark "... (N characters)", N being
// the length of what was typed. A cut never splits a character, an escape or the
// mask, nor a run of decimal digits (it stops before the run, or before the
// escape the run starts in), and the part shown is masked again, so that no
// number the cut leaves (0x13ABD of 0x13ABD0) shows a code.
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
