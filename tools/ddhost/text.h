#pragma once
// ddhost's answers as text: JSON for programs, plain text for people.
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace ddhost {

// `value` as JSON text. Strings are the host's and may hold any bytes: a byte
// sequence that is no UTF-8 is written as U+FFFD instead of failing the output.
std::string dump(const nlohmann::ordered_json& value, int indent = -1);

// Writes `value` as indented "key: value" lines. Typed values read "Integer 15",
// item references "SWLock (VARIABLE)", code objects "4 (ENUMERATED)", short lists
// of plain values one line, lists of objects as "-" entries, an empty list or
// table "(none)". Everything shown comes from the JSON: the text says nothing
// that the JSON does not.
void renderText(std::ostream& out, const nlohmann::ordered_json& value, int indent = 0);

// Writes one described item: a "name (KIND)" heading and its attributes.
void renderItem(std::ostream& out, const nlohmann::ordered_json& item);

}  // namespace ddhost
