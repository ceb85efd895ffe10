#pragma once
// How a method's attribute and validity procedures fill the host's method object:
// one call per attribute, each performing exactly the host calls of that attribute.
// A procedure sets, in this order, the validity (where the method has an
// expression), the label, the help text and the class flag; what it does not set
// stays as the method object holds it.
#include <cstdint>
#include <string_view>

#include "model/procedures.h"

namespace methods {

using model::Kernel;
using model::Model;
using Method = plat::Ptr<host::IDDMethod>;

// A validity expression on other variables' current values, read through Kernel.
using Test = bool (*)(const Kernel& k);

// Label <- text.
void Label(Method& Obj, std::string_view text);
// Help <- text.
void Help(Method& Obj, std::string_view text);
// Class (get) and ClearMethodClass (flags 0 to 10 false); then Class (get) anew
// and Flag(flag) <- true.
void ClassFlag(const Kernel& k, const Model& cm, Method& Obj, std::int32_t flag);
// Validity <- true, then Validity <- the outcome of `test`.
void ValidityIf(const Kernel& k, Method& Obj, Test test);

}  // namespace methods
