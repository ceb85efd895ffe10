#pragma once
// ddhost overview: the device summary in text.
#include <ostream>

namespace refhost {
class Host;
}

namespace ddhost {

// Writes the summary of the module loaded and registered in `host` to `out`:
// identity, items per kind, the root menu's entries with their labels. Raises
// plat::Error when the identity cannot be read. Answers the exit status.
int overview(refhost::Host& host, std::ostream& out);

}  // namespace ddhost
