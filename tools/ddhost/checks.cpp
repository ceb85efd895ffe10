/*
 * Checks whether a command-line value fits a variable's registered type code and byte size, and
 * names type codes for messages. `misfit` sorts codes into three groups: integer kinds, float, and
 * everything else, which accepts any value. Integer kinds need an integral variant within the
 * range the size allows. Floats reject non-numbers and finite doubles beyond a float's range. The
 * anonymous-namespace helpers do the code and variant classification.
 */
#include "checks.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "host/codes.h"

namespace ddhost {

namespace {

bool isIntegerKind(std::int32_t code) {
    using namespace host::TypeCode;
    return code == INTEGER || code == UNSIGNED_INTEGER || code == ENUMERATED || code == BIT_ENUMERATED ||
           code == INDEX;
}

// Only Byte, Integer and Long variants count as integral; Single and Double do not.
bool isIntegral(const plat::Variant& v) {
    switch (v.type()) {
        case plat::VarType::Byte:
        case plat::VarType::Integer:
        case plat::VarType::Long: return true;
        default: return false;
    }
}

}  // namespace

std::string typeName(std::int32_t typeCode) {
    using namespace host::TypeCode;
    switch (typeCode) {
        case FLOAT: return "Float";
        case INTEGER: return "Integer";
        case UNSIGNED_INTEGER: return "Unsigned integer";
        case ENUMERATED: return "Enumerated";
        case BIT_ENUMERATED: return "Bit-enumerated";
        case INDEX: return "Index";
        case ASCII: return "ASCII";
        case PACKED_ASCII: return "Packed ASCII";
        case DATE: return "Date";
        default: return "type code " + std::to_string(typeCode);
    }
}

std::optional<std::string> misfit(std::int32_t typeCode, std::optional<std::int16_t> size, const plat::Variant& value,
                                  bool emptyFits) {
    // With `emptyFits`, an Empty value passes before any type is looked at.
    if (emptyFits && value.isEmpty()) return std::nullopt;
    if (isIntegerKind(typeCode)) {
        if (!isIntegral(value)) return std::string("an integer is needed");
        const std::int64_t v = *value.integral();
        // Only INTEGER is signed; enumerated, bit-enumerated and index are bounded from 0 when
        // sized, though unsized they accept negatives.
        const bool isSigned = typeCode == host::TypeCode::INTEGER;
        if (!size || *size <= 0) {
            if (typeCode == host::TypeCode::UNSIGNED_INTEGER && v < 0)
                return std::string("an integer of 0 or more is needed");
            return std::nullopt;
        }
        // Widths of 8 or more are never shifted, since `1 << 64` would overflow; only the sign is
        // checked.
        if (*size >= 8) {  // as wide as any integer a value holds
            if (!isSigned && v < 0) return std::string("an integer of 0 or more is needed");
            return std::nullopt;
        }
        const int bits = 8 * *size;
        // For size 2: bits 16, so a signed range of -32768 to 32767 and an unsigned one of 0 to
        // 65535.
        const std::int64_t lo = isSigned ? -(std::int64_t{1} << (bits - 1)) : 0;
        const std::int64_t hi = isSigned ? (std::int64_t{1} << (bits - 1)) - 1 : (std::int64_t{1} << bits) - 1;
        if (v < lo || v > hi)
            return "an integer from " + std::to_string(lo) + " to " + std::to_string(hi) + " is needed (" +
                   std::to_string(*size) + (*size == 1 ? " byte)" : " bytes)");
        return std::nullopt;
    }
    if (typeCode == host::TypeCode::FLOAT) {
        if (isIntegral(value) || value.type() == plat::VarType::Single) return std::nullopt;
        if (value.type() != plat::VarType::Double) return std::string("a number is needed");
        // A value that only rounds to a float fits; one beyond its range does not.
        const double d = value.asDouble();
        // Infinities and NaN skip this range check and fit.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
            return std::string("a number within a float's range is needed");
        return std::nullopt;
    }
    // Text, date and unknown codes take any value.
    return std::nullopt;
}

}  // namespace ddhost
