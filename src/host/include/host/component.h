/*
 * Declares the two dual automation interfaces the component implements for the host.
 * IKernelInformation reports device and manufacturer identity, icons, help and menu entries.
 * Through IDDDataModel the host builds and evaluates the device model. Its Init methods register
 * items into the component model, each taking the host's CommandList and RelationList. Its Compute
 * and Execute methods each take the host's IKernel lookup service, the model, an item name and the
 * object being worked on, and evaluate that one item.
 */
#pragma once
// The two interfaces that the component's classes implement for the host:
// the device identity and the data model. Both are dual automation interfaces.
#include <cstdint>
#include <string>

#include "host/host.h"
#include "plat/platform.h"

namespace host {

// Every member is a getter except GetExtMenuDescription, which answers its three values through
// reference arguments instead of a return value.
struct IKernelInformation : plat::IDispatch {
    using Base = plat::IDispatch;
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7001");
    virtual plat::Ptr<plat::IPicture> get_ManufacturerIcon() = 0;
    virtual std::string get_ManufacturerName() = 0;
    virtual plat::Ptr<plat::IPicture> get_DeviceIcon() = 0;
    virtual std::string get_DeviceName() = 0;
    virtual std::string get_DeviceDescription() = 0;
    virtual std::string get_ExternalHelpFile() = 0;
    virtual std::string get_StdMenuEntry(std::int32_t MenuId) = 0;
    virtual std::int32_t get_ExtMenuEntry(std::int32_t Index) = 0;
    // Takes an Index like get_ExtMenuEntry and fills ApplicationID, Name and Description.
    virtual void GetExtMenuDescription(std::int32_t Index, std::int32_t& ApplicationID, std::string& Name,
                                       std::string& Description) = 0;
    virtual std::string get_ServerPath() = 0;
    virtual std::string get_ServerName() = 0;
    virtual std::string get_GetLocalVersion() = 0;
};

using KernelPtr = plat::Ptr<IKernel>;
using ModelPtr = plat::Ptr<IComponentModel>;
using RefListPtr = plat::Ptr<IDDItemRefList>;

// Base names the parent interface, plat::IDispatch, as IKernelInformation also does.
struct IDDDataModel : plat::IDispatch {
    using Base = plat::IDispatch;
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7002");
    virtual plat::Ptr<plat::IKeyedCollection> GetCompilerAttrs() = 0;
    // All eight Init methods share one signature: the model to register items into plus the host's
    // CommandList and RelationList reference lists.
    virtual void InitVariables(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList) = 0;
    virtual void InitCommands(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList) = 0;
    virtual void InitCollections(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList) = 0;
    virtual void InitMenus(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList) = 0;
    virtual void InitEditDisplays(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList) = 0;
    virtual void InitMethods(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList) = 0;
    virtual void InitRelations(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList) = 0;
    virtual void InitArrays(ModelPtr ComponentModel, RefListPtr CommandList, RefListPtr RelationList) = 0;
    // Each ComputeXAttrs takes Name and Obj by non-const reference and answers an object typed
    // like Obj, the item whose attributes it fills.
    virtual plat::Ptr<IDDItemArray> ComputeArrayAttrs(KernelPtr Kernel, ModelPtr ComponentModel, std::string& Name,
                                                      plat::Ptr<IDDItemArray>& Obj) = 0;
    virtual plat::Ptr<IDDHartCommand> ComputeCmdAttrs(KernelPtr Kernel, ModelPtr ComponentModel, std::string& Name,
                                                      plat::Ptr<IDDHartCommand>& Obj) = 0;
    virtual plat::Ptr<IDDMemberCollection> ComputeCollectionAttrs(KernelPtr Kernel, ModelPtr ComponentModel,
                                                                  std::string& Name,
                                                                  plat::Ptr<IDDMemberCollection>& Obj) = 0;
    // Edit displays and write-as-one specifiers have no item interface declared here, so both the
    // object and the answer are plain IUnknown.
    virtual plat::Ptr<plat::IUnknown> ComputeEditDisplayAttrs(KernelPtr Kernel, ModelPtr ComponentModel,
                                                              std::string& Name, plat::Ptr<plat::IUnknown>& Obj) = 0;
    virtual plat::Ptr<IDDMenu> ComputeMenuAttrs(KernelPtr Kernel, ModelPtr ComponentModel, std::string& Name,
                                                plat::Ptr<IDDMenu>& Obj) = 0;
    virtual plat::Ptr<IDDMethod> ComputeMethodAttrs(KernelPtr Kernel, ModelPtr ComponentModel, std::string& Name,
                                                    plat::Ptr<IDDMethod>& Obj) = 0;
    virtual plat::Ptr<IDDRefreshRelation> ComputeRefreshSpecifier(KernelPtr Kernel, ModelPtr ComponentModel,
                                                                  std::string& Name,
                                                                  plat::Ptr<IDDRefreshRelation>& Obj) = 0;
    virtual plat::Ptr<IDDUnitRelation> ComputeUnitSpecifier(KernelPtr Kernel, ModelPtr ComponentModel,
                                                            std::string& Name, plat::Ptr<IDDUnitRelation>& Obj) = 0;
    virtual plat::Ptr<IDDVariable> ComputeVarAttrs(KernelPtr Kernel, ModelPtr ComponentModel, std::string& Name,
                                                   plat::Ptr<IDDVariable>& Obj) = 0;
    virtual plat::Ptr<plat::IUnknown> ComputeWriteAsOneSpecifier(KernelPtr Kernel, ModelPtr ComponentModel,
                                                                 std::string& Name, plat::Ptr<plat::IUnknown>& Obj) = 0;
    // Answers nothing: whether the run ended in an abort comes back through InAbort.
    // IComponentModel::GetMethodContext takes the same Obj and Name to find this run's context.
    virtual void ExecuteMethodBody(KernelPtr Kernel, ModelPtr ComponentModel, std::string& Name,
                                   plat::Ptr<IDDMethod>& Obj, plat::VBool& InAbort) = 0;
    // Answers the method's validity as a VBool rather than filling Obj.
    virtual plat::VBool ComputeMethodValidity(KernelPtr Kernel, ModelPtr ComponentModel, std::string& Name,
                                              plat::Ptr<IDDMethod>& Obj) = 0;
    // Answers the variable with its type filled in, typed like ComputeVarAttrs' answer.
    virtual plat::Ptr<IDDVariable> ComputeVarType(KernelPtr Kernel, ModelPtr ComponentModel, std::string& Name,
                                                  plat::Ptr<IDDVariable>& Obj) = 0;
    // Answers the variable's validity as a VBool, like ComputeMethodValidity does for methods.
    virtual plat::VBool ComputeVarValidity(KernelPtr Kernel, ModelPtr ComponentModel, std::string& Name,
                                           plat::Ptr<IDDVariable>& Obj) = 0;
};

}  // namespace host
