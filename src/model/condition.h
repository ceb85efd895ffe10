#pragma once
// Conditions on other variables' current values. Every comparison reads its
// variable afresh (new reference, Init, LookupVariable, Value); Or and And always
// evaluate both operands, the left one first. Nested tests and selections are
// written as plain if/else and switch over the values these functions answer, so
// that a variable is read only when its test is reached.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "model/procedures.h"

namespace model {

// The variable object that `name` refers to (new reference, Init(name, VARIABLE),
// LookupVariable, queried for IDDVariable). An unknown name raises the platform
// error on first use.
plat::Ptr<host::IDDVariable> LookupVar(const Kernel& k, std::string_view name);
// A variable read: its current value.
plat::Variant ReadValue(const Kernel& k, std::string_view name);

// The number a variable's value stands for, wherever the component reads a value as
// a number: comparisons, selections, and limits or spans computed from values. Empty
// is 0, numbers and Booleans are themselves, text counts when it reads as a finite
// number; Null, objects and any other text ("abc", "nan", "inf") raise a type
// mismatch, which fails the request.
double NumberOf(const plat::Variant& value);

// Value comparison, defined once for the component: numeric comparison of the value
// read; Empty counts as 0; a Null value makes every comparison false; a value that
// cannot be compared numerically raises a type mismatch.
enum class CmpOp { Eq, Ne, Gt, Lt, Ge, Le };
bool Compare(const plat::Variant& value, CmpOp op, double constant);

// A condition: evaluated lazily, reading on each evaluation.
class Cond {
public:
    using Fn = std::function<bool(const Kernel&)>;
    explicit Cond(Fn fn) : fn_(std::move(fn)) {}
    bool operator()(const Kernel& k) const { return fn_(k); }

private:
    Fn fn_;
};

// One comparison of a variable with a constant.
Cond Eq(std::string_view var, double constant);
Cond Ne(std::string_view var, double constant);
Cond Gt(std::string_view var, double constant);
Cond Lt(std::string_view var, double constant);
// Both operands are evaluated, left first.
Cond Or(Cond a, Cond b);
Cond And(Cond a, Cond b);
template <class... More>
Cond Or(Cond a, Cond b, Cond c, More... more) {
    return Or(Or(std::move(a), std::move(b)), std::move(c), std::move(more)...);
}
template <class... More>
Cond And(Cond a, Cond b, Cond c, More... more) {
    return And(And(std::move(a), std::move(b)), std::move(c), std::move(more)...);
}
Cond Not(Cond a);

// Reads `var` once and answers its value as a whole number for a selection (switch);
// Empty is 0; Null and non-integral values answer a value no case matches; a value
// that is no number (text, object) raises the type mismatch a comparison raises.
std::int64_t Select(const Kernel& k, std::string_view var);
inline constexpr std::int64_t kNoCase = INT64_MIN;

}  // namespace model
