#pragma once
// Plain-text rendering of ddhost's JSON answers for people.
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace ddhost {

// Writes `value` as indented "key: value" lines. Typed values read "Integer 15",
// item references "SWLock (VARIABLE)", short lists of plain values one line,
// lists of objects as "-" entries; codes of known sets carry their names. `ctx`
// is the key that encloses `value` (the item kind at an item's top level).
void renderText(std::ostream& out, const nlohmann::ordered_json& value, int indent = 0,
                const std::string& ctx = "");

// Writes one described item: a "name (KIND)" heading and its attributes.
void renderItem(std::ostream& out, const nlohmann::ordered_json& item);

}  // namespace ddhost
