#pragma once
// ddhost overview: the device summary, as JSON and as text.
#include <ostream>

#include <nlohmann/json.hpp>

namespace refhost {
class Host;
}

namespace ddhost {

// The summary of the module loaded and registered in `host`: identity, items per
// kind, the root menu's entries with their labels. Raises plat::Error when the
// identity cannot be read. "module" is the module's path with every number in it
// that equals an access code in force masked (maskedPath).
//   {"device": {"manufacturer", "name", "description"}, "version", "module",
//    "items": {"total", "counts": {KIND: n}},
//    "root_menu": {"name", "label"?, "error"?, "entries": [{"ref": {"name", "kind"},
//                  "label"?, "error"?}], "unresolved"}}
nlohmann::ordered_json overviewJson(refhost::Host& host);

// Writes the summary as text for a person at a terminal.
void writeOverview(std::ostream& out, const nlohmann::ordered_json& summary);

}  // namespace ddhost
