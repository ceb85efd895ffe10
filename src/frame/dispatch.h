#pragma once
// The dispatchers: each finds an item of its kind by exact name and runs the item's
// own procedure. A name that matches no item runs nothing and leaves Obj as it was.
#include <span>
#include <string>

#include "model/procedures.h"

namespace frame {

using model::Kernel;
using model::Model;
using plat::Ptr;

Ptr<host::IDDVariable> DispatchVarAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                        Ptr<host::IDDVariable>& Obj);
plat::VBool DispatchVarValidity(Kernel Kernel, Model ComponentModel, std::string& Name, Ptr<host::IDDVariable>& Obj);
Ptr<host::IDDHartCommand> DispatchCmdAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                           Ptr<host::IDDHartCommand>& Obj);
Ptr<host::IDDMenu> DispatchMenuAttrs(Kernel Kernel, Model ComponentModel, std::string& Name, Ptr<host::IDDMenu>& Obj);
Ptr<host::IDDMethod> DispatchMethodAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                         Ptr<host::IDDMethod>& Obj);
plat::VBool DispatchMethodValidity(Kernel Kernel, Model ComponentModel, std::string& Name, Ptr<host::IDDMethod>& Obj);
void DispatchMethodBody(Kernel Kernel, Model ComponentModel, std::string& Name, Ptr<host::IDDMethod>& Obj,
                        plat::VBool& InAbort);
Ptr<host::IDDRefreshRelation> DispatchRefreshSpecifier(Kernel Kernel, Model ComponentModel, std::string& Name,
                                                       Ptr<host::IDDRefreshRelation>& Obj);
Ptr<host::IDDUnitRelation> DispatchUnitSpecifier(Kernel Kernel, Model ComponentModel, std::string& Name,
                                                 Ptr<host::IDDUnitRelation>& Obj);
Ptr<host::IDDItemArray> DispatchArrayAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                           Ptr<host::IDDItemArray>& Obj);
Ptr<host::IDDMemberCollection> DispatchCollectionAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                                       Ptr<host::IDDMemberCollection>& Obj);
// The device description has neither edit displays nor write-as-one relations.
Ptr<plat::IUnknown> DispatchEditDisplayAttrs(Kernel Kernel, Model ComponentModel, std::string& Name,
                                             Ptr<plat::IUnknown>& Obj);
Ptr<plat::IUnknown> DispatchWriteAsOneSpecifier(Kernel Kernel, Model ComponentModel, std::string& Name,
                                                Ptr<plat::IUnknown>& Obj);

// The names each dispatcher serves (for the registration cross-check in tests).
struct DispatchedName {
    std::string_view name;
    int kind;
};
std::vector<DispatchedName> dispatchedNames();

}  // namespace frame
