#pragma once
// The shapes of the item procedures and of the tables through which each area
// hands its items to the frame's dispatch.
#include <span>
#include <string>
#include <string_view>

#include "host/host.h"

namespace model {

using Kernel = plat::Ptr<host::IKernel>;
using Model = plat::Ptr<host::IComponentModel>;

// An attribute (or validity) procedure: fills the host object `Obj` and answers it.
// `Obj` is the caller's own reference; no procedure makes it refer to another object.
template <class T>
using Proc = plat::Ptr<T> (*)(Kernel Kernel, Model ComponentModel, plat::Ptr<T>& Obj);

using VarProc = Proc<host::IDDVariable>;
using MethodProc = Proc<host::IDDMethod>;
using MethodBodyProc = void (*)(Kernel Kernel, Model ComponentModel, std::string& Name,
                                plat::Ptr<host::IDDMethod>& Obj, plat::VBool& InAbort);

struct VariableEntry {
    std::string_view name;
    VarProc attrs;
    VarProc validity;
};

struct MethodEntry {
    std::string_view name;
    MethodProc attrs;
    MethodProc validity;
    MethodBodyProc body;
};

template <class T>
struct ItemEntry {
    std::string_view name;
    Proc<T> attrs;
};

using CommandEntry = ItemEntry<host::IDDHartCommand>;
using MenuEntry = ItemEntry<host::IDDMenu>;
using RefreshEntry = ItemEntry<host::IDDRefreshRelation>;
using UnitEntry = ItemEntry<host::IDDUnitRelation>;
using ArrayEntry = ItemEntry<host::IDDItemArray>;
using CollectionEntry = ItemEntry<host::IDDMemberCollection>;

// Runs a method's body by name: the way a running body starts its abort methods.
// Provided by the frame's method-body dispatch.
void DispatchMethodBody(Kernel Kernel, Model ComponentModel, std::string& Name, plat::Ptr<host::IDDMethod>& Obj,
                        plat::VBool& InAbort);

}  // namespace model
