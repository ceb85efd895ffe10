#pragma once
// The host's core objects: item references and reference lists, the generic item
// and the item collection, the diagnostics sink, the component model and the
// run-time lookup service. The component creates only item references and
// reference lists (classes.h); every other object here is handed to it by the host.
//
// Conventions of all host interfaces: get_X reads property X, put_X sets a value
// property, putref_X sets an object property; an indexed property takes its index
// first. Arguments the host takes by reference are non-const references. A lookup
// that finds nothing answers an empty Ptr.
#include <cstdint>
#include <string>

#include "plat/unknown.h"
#include "plat/variant.h"

namespace host {

struct IDDItem;
struct IDDVariable;
struct IDDMethod;
struct IDDItemArray;
struct IDDMemberCollection;
struct IMethodContext;

// Names one item by item name and ItemKind.
struct IDDItemRef : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7100");
    // Sets the item name and ItemKind; the first call on every new reference.
    virtual void Init(std::string& Name, std::int32_t& Kind) = 0;
    // The item name, read back to name an abort method or a resolved item.
    virtual std::string get_Name() = 0;
    // The ItemKind, read to test what a resolved reference names.
    virtual std::int32_t get_Kind() = 0;
};

// An ordered list of item references: action lists, the host's CommandList and
// RelationList, and the method context's abort list.
struct IDDItemRefList : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7101");
    // Inserts Ref as the first entry when Before is 1, appends it when Before is 0;
    // After is always 0.
    virtual void Add(const plat::Ptr<IDDItemRef>& Ref, std::int32_t& Before, std::int32_t& After) = 0;
    // Number of entries; the abort protocol walks the abort list with it.
    virtual std::int32_t Count() = 0;
    // Entry at 0-based position Index (0 to Count() - 1), in list order.
    virtual plat::Ptr<IDDItemRef> Item(std::int32_t Index) = 0;
};

// The generic view of one registered item, with a typed view per item kind.
struct IDDItem : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7102");
    // The very reference the item was registered under.
    virtual plat::Ptr<IDDItemRef> get_Id() = 0;
    // The item as a variable (borrowed entry texts and unit texts).
    virtual plat::Ptr<IDDVariable> get_AsVariable() = 0;
    // The item as a method (asked by the abort protocol).
    virtual plat::Ptr<IDDMethod> get_AsMethod() = 0;
    // The item as an item array: the view that IKernel::LookupElement takes.
    virtual plat::Ptr<IDDItemArray> get_AsItemArray() = 0;
    // The item as a collection: the view that IKernel::LookupMember takes.
    virtual plat::Ptr<IDDMemberCollection> get_AsCollection() = 0;
};

// The component model's collection of registered items.
struct IDDItemCollection : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7103");
    // Registers an item, given as its generic view after its reference was bound.
    virtual void Add(const plat::Ptr<IDDItem>& Item) = 0;
    // The item registered under Ref (the abort protocol looks abort methods up).
    virtual plat::Ptr<IDDItem> Lookup(const plat::Ptr<IDDItemRef>& Ref) = 0;
};

// The host's diagnostics sink.
struct IDiagnosticLog : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7104");
    // Appends one text line (a reference-resolution message).
    virtual void AddMessage(std::string& Text) = 0;
};

// The host's model of the device instance, handed to every registration,
// attribute and method call.
struct IComponentModel : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7105");
    // The collection of registered items; read anew at every use.
    virtual plat::Ptr<IDDItemCollection> get_Items() = 0;
    // The diagnostics sink; read anew for every message.
    virtual plat::Ptr<IDiagnosticLog> get_DiagnosticLog() = 0;
    // The context of the method run that ExecuteMethodBody started with Obj and
    // Name; the same object also offers IUnitConversionTable.
    virtual plat::Ptr<IMethodContext> GetMethodContext(plat::Ptr<IDDMethod>& Obj, std::string& Name) = 0;
};

// The host's run-time lookup service, handed to every attribute and method call.
struct IKernel : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7106");
    // The registered variable Ref names, holding its current value.
    virtual plat::Ptr<IDDVariable> LookupVariable(plat::Ptr<IDDItemRef>& Ref) = 0;
    // The registered item array Ref names.
    virtual plat::Ptr<IDDItemArray> LookupItemArray(plat::Ptr<IDDItemRef>& Ref) = 0;
    // The registered collection Ref names.
    virtual plat::Ptr<IDDMemberCollection> LookupCollection(plat::Ptr<IDDItemRef>& Ref) = 0;
    // The item that the element with index Index of the array refers to (ItemArray
    // is the array's IDDItem::get_AsItemArray view; Index an Integer or a
    // variable's value, unconverted); empty when there is no such element.
    virtual plat::Ptr<IDDItem> LookupElement(const plat::Ptr<IDDItemArray>& ItemArray, plat::Variant& Index) = 0;
    // The item that the member named MemberName (a String) of the collection refers
    // to (Collection is the IDDItem::get_AsCollection view); empty when absent.
    virtual plat::Ptr<IDDItem> LookupMember(const plat::Ptr<IDDMemberCollection>& Collection,
                                            plat::Variant& MemberName) = 0;
    // The registered method Ref names (called after the abort runs; result unused).
    virtual plat::Ptr<IDDMethod> LookupMethod(plat::Ptr<IDDItemRef>& Ref) = 0;
};

}  // namespace host
