#include "checks.h"

#include "host/codes.h"

namespace ddhost {

namespace {

bool isIntegerKind(std::int32_t code) {
    using namespace host::TypeCode;
    return code == INTEGER || code == UNSIGNED_INTEGER || code == ENUMERATED || code == BIT_ENUMERATED ||
           code == INDEX;
}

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

std::optional<std::string> misfit(std::int32_t typeCode, const plat::Variant& value, bool emptyFits) {
    if (emptyFits && value.isEmpty()) return std::nullopt;
    if (isIntegerKind(typeCode)) {
        if (!isIntegral(value)) return std::string("an integer is needed");
        if (typeCode == host::TypeCode::UNSIGNED_INTEGER && *value.integral() < 0)
            return std::string("an integer of 0 or more is needed");
        return std::nullopt;
    }
    if (typeCode == host::TypeCode::FLOAT) {
        if (isIntegral(value) || value.type() == plat::VarType::Single || value.type() == plat::VarType::Double)
            return std::nullopt;
        return std::string("a number is needed");
    }
    return std::nullopt;
}

}  // namespace ddhost
