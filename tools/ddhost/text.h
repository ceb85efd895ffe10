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
// item references "SWLock (VARIABLE)", short lists of plain values one line,
// lists of objects as "-" entries; codes of known sets carry their names. `ctx`
// is the key that encloses `value` (the item kind at an item's top level).
void renderText(std::ostream& out, const nlohmann::ordered_json& value, int indent = 0,
                const std::string& ctx = "");

// Writes one described item: a "name (KIND)" heading and its attributes.
void renderItem(std::ostream& out, const nlohmann::ordered_json& item);

}  // namespace ddhost
