#include "rules/flow_rules.h"

#include <cstdint>
#include <span>

namespace rules {

namespace {

// Formats by unit code, one list per flow type; position i is unit code i of the
// unit list the totalizer units offer for that flow type (code 0: the user unit).
constexpr std::string_view kMassFormats[] = {".3f", ".0f", ".3f", ".6f", ".2f", ".3f", ".6f"};
constexpr std::string_view kVolumeFormats[] = {".3f", ".0f", ".2f", ".0f", ".0f", ".3f", ".6f",
                                               ".2f", ".5f", ".1f", ".1f", ".4f", ".3f"};
constexpr std::string_view kNormFormats[] = {".3f", ".0f", ".3f"};
constexpr std::string_view kStandardFormats[] = {".3f", ".0f", ".3f", ".0f", ".2f"};

std::string_view byUnit(const Kernel& k, std::string_view unitVariable, std::span<const std::string_view> formats) {
    const std::int64_t code = model::Select(k, unitVariable);
    if (code >= 0 && code < static_cast<std::int64_t>(formats.size())) return formats[static_cast<std::size_t>(code)];
    return "%G";
}

}  // namespace

std::string_view TotalizerDisplayFormat(const Kernel& k, std::string_view unitVariable) {
    switch (model::Select(k, "FlowType")) {
        case 0: return byUnit(k, unitVariable, kMassFormats);
        case 1: return byUnit(k, unitVariable, kVolumeFormats);
        case 2: return byUnit(k, unitVariable, kNormFormats);
        case 3: return byUnit(k, unitVariable, kStandardFormats);
        default: return ".7f";
    }
}

}  // namespace rules
