#include "model/condition.h"

#include <cmath>
#include <string>

#include "model/variable.h"

namespace model {

plat::Ptr<host::IDDVariable> LookupVar(const Kernel& k, std::string_view name) {
    auto ref = NewRef(name, host::ItemKind::VARIABLE);
    // A name the host does not know answers Nothing; the first call on it raises.
    return k->LookupVariable(ref);
}

plat::Variant ReadValue(const Kernel& k, std::string_view name) {
    return LookupVar(k, name)->get_Value();
}

double NumberOf(const plat::Variant& value) {
    // The automation conversion is the rule: it takes text only when it reads as a
    // finite number.
    return value.toDouble();
}

bool Compare(const plat::Variant& value, CmpOp op, double constant) {
    if (value.isNull()) return false;
    const double v = NumberOf(value);
    switch (op) {
        case CmpOp::Eq: return v == constant;
        case CmpOp::Ne: return v != constant;
        case CmpOp::Gt: return v > constant;
        case CmpOp::Lt: return v < constant;
        case CmpOp::Ge: return v >= constant;
        case CmpOp::Le: return v <= constant;
    }
    return false;
}

namespace {

Cond comparison(std::string_view var, CmpOp op, double constant) {
    return Cond([name = std::string(var), op, constant](const Kernel& k) {
        return Compare(ReadValue(k, name), op, constant);
    });
}

}  // namespace

Cond Eq(std::string_view var, double constant) { return comparison(var, CmpOp::Eq, constant); }
Cond Ne(std::string_view var, double constant) { return comparison(var, CmpOp::Ne, constant); }
Cond Gt(std::string_view var, double constant) { return comparison(var, CmpOp::Gt, constant); }
Cond Lt(std::string_view var, double constant) { return comparison(var, CmpOp::Lt, constant); }

Cond Or(Cond a, Cond b) {
    return Cond([a = std::move(a), b = std::move(b)](const Kernel& k) {
        const bool left = a(k);
        const bool right = b(k);  // always evaluated, after the left operand
        return left || right;
    });
}

Cond And(Cond a, Cond b) {
    return Cond([a = std::move(a), b = std::move(b)](const Kernel& k) {
        const bool left = a(k);
        const bool right = b(k);  // always evaluated, after the left operand
        return left && right;
    });
}

Cond Not(Cond a) {
    return Cond([a = std::move(a)](const Kernel& k) { return !a(k); });
}

std::int64_t Select(const Kernel& k, std::string_view var) {
    const plat::Variant value = ReadValue(k, var);
    if (value.isNull()) return kNoCase;
    // A selection compares the value with each case as a comparison would, so
    // the same values raise the same type mismatch.
    const double v = NumberOf(value);
    if (!std::isfinite(v) || v != std::trunc(v)) return kNoCase;
    // Whole numbers outside the 64-bit range match no case either.
    if (v < -9.2e18 || v > 9.2e18) return kNoCase;
    const auto whole = static_cast<std::int64_t>(v);
    return whole == kNoCase ? kNoCase : whole;
}

}  // namespace model
