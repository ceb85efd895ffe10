// DDDataModel: hands every host request to one registration list or dispatcher and
// answers what that answers. It keeps nothing between calls.
#include "frame/data_model.h"

#include <array>

#include "frame/automation.h"
#include "frame/dispatch.h"
#include "frame/registration.h"
#include "frame/server.h"
#include "host/component.h"
#include "qrv/server_ids.h"

namespace frame {
namespace {

using plat::Ptr;
using host::KernelPtr;

// The object's late-bound interface: IDispatch under the IID from qrv/server_ids.h, which
// newDataModel makes primary.
struct I_DDDataModel : plat::IDispatch {
    using Base = plat::IDispatch;
    static constexpr plat::Guid IID = qrv::IID__DDDataModel;
};

// Each name's position is its dispatch id, from 0: GetCompilerAttrs is 0, the eight Init
// operations are 1 to 8, and the rest are 9 to 22. Invoke's ranges, the order of kInits and its
// switch cases all rely on this order, so reordering or inserting a name means changing Invoke
// too.
constexpr std::array<std::string_view, 23> kOperations = {
    "GetCompilerAttrs",     "InitVariables",          "InitCommands",          "InitCollections",
    "InitMenus",            "InitEditDisplays",       "InitMethods",           "InitRelations",
    "InitArrays",           "ComputeArrayAttrs",      "ComputeCmdAttrs",       "ComputeCollectionAttrs",
    "ComputeEditDisplayAttrs", "ComputeMenuAttrs",    "ComputeMethodAttrs",    "ComputeRefreshSpecifier",
    "ComputeUnitSpecifier", "ComputeVarAttrs",        "ComputeWriteAsOneSpecifier", "ExecuteMethodBody",
    "ComputeMethodValidity", "ComputeVarType",        "ComputeVarValidity",
};

// One object answers the host both through early-bound host::IDDDataModel calls and through
// Invoke, which converts arguments and calls the same overrides.
class DataModel final : public plat::Object<I_DDDataModel, host::IDDDataModel> {
public:
    // Gives the host a new keyed collection from plat::newKeyedCollection, with no entries added.
    Ptr<plat::IKeyedCollection> GetCompilerAttrs() override { return plat::newKeyedCollection(); }

    // Each Init operation hands the model and both reference lists to the matching Register
    // function and returns nothing of its own.
    void InitVariables(ModelPtr cm, RefListPtr cl, RefListPtr rl) override { RegisterVariables(cm, cl, rl); }
    void InitCommands(ModelPtr cm, RefListPtr cl, RefListPtr rl) override { RegisterCommands(cm, cl, rl); }
    void InitCollections(ModelPtr cm, RefListPtr cl, RefListPtr rl) override { RegisterCollections(cm, cl, rl); }
    void InitMenus(ModelPtr cm, RefListPtr cl, RefListPtr rl) override { RegisterMenus(cm, cl, rl); }
    void InitEditDisplays(ModelPtr cm, RefListPtr cl, RefListPtr rl) override { RegisterEditDisplays(cm, cl, rl); }
    void InitMethods(ModelPtr cm, RefListPtr cl, RefListPtr rl) override { RegisterMethods(cm, cl, rl); }
    void InitRelations(ModelPtr cm, RefListPtr cl, RefListPtr rl) override { RegisterRelations(cm, cl, rl); }
    void InitArrays(ModelPtr cm, RefListPtr cl, RefListPtr rl) override { RegisterArrays(cm, cl, rl); }

    // Name and Obj are passed by reference so the dispatcher may replace them; Invoke copies both
    // back into the caller's arguments afterwards.
    Ptr<host::IDDItemArray> ComputeArrayAttrs(KernelPtr k, ModelPtr cm, std::string& Name,
                                              Ptr<host::IDDItemArray>& Obj) override {
        return DispatchArrayAttrs(k, cm, Name, Obj);
    }
    Ptr<host::IDDHartCommand> ComputeCmdAttrs(KernelPtr k, ModelPtr cm, std::string& Name,
                                              Ptr<host::IDDHartCommand>& Obj) override {
        return DispatchCmdAttrs(k, cm, Name, Obj);
    }
    Ptr<host::IDDMemberCollection> ComputeCollectionAttrs(KernelPtr k, ModelPtr cm, std::string& Name,
                                                          Ptr<host::IDDMemberCollection>& Obj) override {
        return DispatchCollectionAttrs(k, cm, Name, Obj);
    }
    Ptr<plat::IUnknown> ComputeEditDisplayAttrs(KernelPtr k, ModelPtr cm, std::string& Name,
                                                Ptr<plat::IUnknown>& Obj) override {
        return DispatchEditDisplayAttrs(k, cm, Name, Obj);
    }
    Ptr<host::IDDMenu> ComputeMenuAttrs(KernelPtr k, ModelPtr cm, std::string& Name, Ptr<host::IDDMenu>& Obj) override {
        return DispatchMenuAttrs(k, cm, Name, Obj);
    }
    Ptr<host::IDDMethod> ComputeMethodAttrs(KernelPtr k, ModelPtr cm, std::string& Name,
                                            Ptr<host::IDDMethod>& Obj) override {
        return DispatchMethodAttrs(k, cm, Name, Obj);
    }
    Ptr<host::IDDRefreshRelation> ComputeRefreshSpecifier(KernelPtr k, ModelPtr cm, std::string& Name,
                                                          Ptr<host::IDDRefreshRelation>& Obj) override {
        return DispatchRefreshSpecifier(k, cm, Name, Obj);
    }
    Ptr<host::IDDUnitRelation> ComputeUnitSpecifier(KernelPtr k, ModelPtr cm, std::string& Name,
                                                    Ptr<host::IDDUnitRelation>& Obj) override {
        return DispatchUnitSpecifier(k, cm, Name, Obj);
    }
    Ptr<host::IDDVariable> ComputeVarAttrs(KernelPtr k, ModelPtr cm, std::string& Name,
                                           Ptr<host::IDDVariable>& Obj) override {
        return DispatchVarAttrs(k, cm, Name, Obj);
    }
    Ptr<plat::IUnknown> ComputeWriteAsOneSpecifier(KernelPtr k, ModelPtr cm, std::string& Name,
                                                   Ptr<plat::IUnknown>& Obj) override {
        return DispatchWriteAsOneSpecifier(k, cm, Name, Obj);
    }
    // InAbort is passed by reference as well and is returned to late-bound callers along with Name
    // and Obj.
    void ExecuteMethodBody(KernelPtr k, ModelPtr cm, std::string& Name, Ptr<host::IDDMethod>& Obj,
                           plat::VBool& InAbort) override {
        DispatchMethodBody(k, cm, Name, Obj, InAbort);
    }
    plat::VBool ComputeMethodValidity(KernelPtr k, ModelPtr cm, std::string& Name,
                                      Ptr<host::IDDMethod>& Obj) override {
        return DispatchMethodValidity(k, cm, Name, Obj);
    }
    // A variable's type is computed together with all its other attributes.
    Ptr<host::IDDVariable> ComputeVarType(KernelPtr k, ModelPtr cm, std::string& Name,
                                          Ptr<host::IDDVariable>& Obj) override {
        return ComputeVarAttrs(k, cm, Name, Obj);
    }
    plat::VBool ComputeVarValidity(KernelPtr k, ModelPtr cm, std::string& Name, Ptr<host::IDDVariable>& Obj) override {
        return DispatchVarValidity(k, cm, Name, Obj);
    }

    // Looks the name up in kOperations, ignoring case, with ids starting at 0; an unknown name
    // raises DISP_E_UNKNOWNNAME.
    std::int32_t GetIDOfName(const std::string& name) override { return dispIdOf(kOperations, 0, name); }

    // Late binding: every operation, with objects passed as Object values and the
    // by-reference arguments (Name, Obj, InAbort) written back into `args`.
    plat::Variant Invoke(std::int32_t id, std::uint16_t, std::vector<plat::Variant>& a) override {
        using V = plat::Variant;
        // The 16-bit argument is not consulted, so each id is dispatched the same way however it
        // is invoked. Id 0 takes no arguments and returns the keyed collection as an Object value.
        if (id == 0) {
            expectArgs(a, 0);
            return objectResult(GetCompilerAttrs());
        }
        // Ids 1 to 8 take the model and two reference lists as objects. kInits[id - 1] selects the
        // operation, so id 3 calls InitCollections, and nothing is written back.
        if (id >= 1 && id <= 8) {
            expectArgs(a, 3);
            auto cm = objectArg<host::IComponentModel>(a[0]);
            auto cl = objectArg<host::IDDItemRefList>(a[1]);
            auto rl = objectArg<host::IDDItemRefList>(a[2]);
            using Init = void (DataModel::*)(ModelPtr, RefListPtr, RefListPtr);
            // Must list the Init operations in kOperations order, from id 1 to id 8.
            static constexpr Init kInits[] = {&DataModel::InitVariables, &DataModel::InitCommands,
                                              &DataModel::InitCollections, &DataModel::InitMenus,
                                              &DataModel::InitEditDisplays, &DataModel::InitMethods,
                                              &DataModel::InitRelations, &DataModel::InitArrays};
            (this->*kInits[id - 1])(cm, cl, rl);
            return V();
        }
        // Only negative ids and ids above 22 can still fail here, since ids 0 to 8 have already
        // returned.
        if (id < 9 || id > 22) memberNotFound();
        // ExecuteMethodBody, id 19, takes InAbort as a fifth argument; every other remaining id
        // takes kernel, model, name and object.
        expectArgs(a, id == 19 ? 5 : 4);
        // A null Object value becomes a null pointer, while a value of any other type raises a
        // type mismatch before any operation runs.
        auto k = objectArg<host::IKernel>(a[0]);
        auto cm = objectArg<host::IComponentModel>(a[1]);
        // The name must be a String value; any other type raises a type mismatch.
        std::string name = textArg(a[2]);
        switch (id) {
            case 9: return call<host::IDDItemArray>(&DataModel::ComputeArrayAttrs, k, cm, name, a);
            case 10: return call<host::IDDHartCommand>(&DataModel::ComputeCmdAttrs, k, cm, name, a);
            case 11: return call<host::IDDMemberCollection>(&DataModel::ComputeCollectionAttrs, k, cm, name, a);
            case 12: return call<plat::IUnknown>(&DataModel::ComputeEditDisplayAttrs, k, cm, name, a);
            case 13: return call<host::IDDMenu>(&DataModel::ComputeMenuAttrs, k, cm, name, a);
            case 14: return call<host::IDDMethod>(&DataModel::ComputeMethodAttrs, k, cm, name, a);
            case 15: return call<host::IDDRefreshRelation>(&DataModel::ComputeRefreshSpecifier, k, cm, name, a);
            case 16: return call<host::IDDUnitRelation>(&DataModel::ComputeUnitSpecifier, k, cm, name, a);
            case 17: return call<host::IDDVariable>(&DataModel::ComputeVarAttrs, k, cm, name, a);
            case 18: return call<plat::IUnknown>(&DataModel::ComputeWriteAsOneSpecifier, k, cm, name, a);
            // After the body runs, the possibly changed name, the method object and InAbort as a
            // Boolean are written back; the result itself is empty.
            case 19: {
                auto obj = objectArg<host::IDDMethod>(a[3]);
                plat::VBool inAbort = boolArg(a[4]);
                ExecuteMethodBody(k, cm, name, obj, inAbort);
                a[2] = V::string(name);
                a[3] = objectResult(obj);
                a[4] = V::boolean(inAbort != 0);
                return V();
            }
            case 20: return validity<host::IDDMethod>(&DataModel::ComputeMethodValidity, k, cm, name, a);
            case 21: return call<host::IDDVariable>(&DataModel::ComputeVarType, k, cm, name, a);
            case 22: return validity<host::IDDVariable>(&DataModel::ComputeVarValidity, k, cm, name, a);
        }
        // Every id from 9 to 22 has a case, so this runs only if the switch and the range check
        // disagree.
        memberNotFound();
    }

private:
    // The shared path of the attribute operations: converts a[3] to T, calls op, writes name and
    // object back into a[2] and a[3], and returns op's result, with a null result as a null Object
    // value.
    template <class T, class F>
    plat::Variant call(F op, KernelPtr& k, ModelPtr& cm, std::string& name, std::vector<plat::Variant>& a) {
        auto obj = objectArg<T>(a[3]);
        auto result = (this->*op)(k, cm, name, obj);
        a[2] = plat::Variant::string(name);
        a[3] = objectResult(obj);
        return objectResult(result);
    }
    // Works like call, but op answers a VBool, which comes back as a Boolean value that is true
    // for any nonzero.
    template <class T, class F>
    plat::Variant validity(F op, KernelPtr& k, ModelPtr& cm, std::string& name, std::vector<plat::Variant>& a) {
        auto obj = objectArg<T>(a[3]);
        plat::VBool v = (this->*op)(k, cm, name, obj);
        a[2] = plat::Variant::string(name);
        a[3] = objectResult(obj);
        return plat::Variant::boolean(v != 0);
    }

    InstanceGuard alive_;
};

}  // namespace

// Creates the object with I_DDDataModel as its primary interface and returns its IUnknown.
plat::Ptr<plat::IUnknown> newDataModel() {
    return plat::makeObject<DataModel, I_DDDataModel>().query<plat::IUnknown>();
}

}  // namespace frame
