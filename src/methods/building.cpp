/*
 * Forwards each attribute call to the host method object, copying the string_view texts into
 * std::string; ClassFlag and ValidityIf each make two writes, clearing or defaulting first and
 * then storing the final value.
 */
#include "methods/building.h"

#include <string>

#include "model/variable.h"

namespace methods {

void Label(Method& Obj, std::string_view text) { Obj->put_Label(std::string(text)); }

void Help(Method& Obj, std::string_view text) { Obj->put_Help(std::string(text)); }

void ClassFlag(const Kernel& k, const Model& cm, Method& Obj, std::int32_t flag) {
    auto set = Obj->get_Class();
    model::ClearMethodClass(k, cm, set);
    std::int32_t index = flag;  // the host takes the index by reference
    Obj->get_Class()->put_Flag(index, plat::kTrue);
}

// Validity already reads true while the test runs; the second put replaces it with the outcome.
void ValidityIf(const Kernel& k, Method& Obj, Test test) {
    Obj->put_Validity(plat::kTrue);
    const bool valid = test(k);
    Obj->put_Validity(plat::toVBool(valid));
}

}  // namespace methods
