#pragma once
// A small in-memory host for the reference-resolution helpers: item arrays whose
// elements name items, collections whose members name items, variables with a
// current value, a diagnostics log, and a trace of the lookups the component makes
// (in order), so that a test sees each step and what was passed to it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "plat/platform.h"

namespace resolvefx {

using plat::Ptr;

[[noreturn]] inline void notServed(const char* what) { plat::raise(plat::hr::E_NOTIMPL, "resolvefx", what); }

// Live fixture objects, to check that the component keeps no reference.
inline int& liveObjects() {
    static int n = 0;
    return n;
}
struct Live {
    Live() { ++liveObjects(); }
    Live(const Live&) = delete;
    ~Live() { --liveObjects(); }
};

class Ref final : public plat::Object<host::IDDItemRef>, Live {
public:
    Ref() = default;
    Ref(std::string name, std::int32_t kind) : name_(std::move(name)), kind_(kind), inits_(1) {}
    void Init(std::string& Name, std::int32_t& Kind) override {
        name_ = Name;
        kind_ = Kind;
        ++inits_;
    }
    std::string get_Name() override { return name_; }
    std::int32_t get_Kind() override {
        ++kindReads_;
        return kind_;
    }
    int inits() const { return inits_; }
    // How often Kind was read on this reference.
    int kindReads() const { return kindReads_; }

private:
    std::string name_;
    std::int32_t kind_ = -1;
    int inits_ = 0;
    int kindReads_ = 0;
};

// One registered item. It offers every view; the views that do not fit its kind
// answer Nothing (an element that is not a collection has no collection view).
class Item final : public plat::Object<host::IDDItem, host::IDDItemArray, host::IDDMemberCollection,
                                       host::IDDVariable>,
                   Live {
public:
    Item(std::string name, std::int32_t kind) : id_(plat::makeObject<Ref>(name, kind)), kind_(kind) {}

    std::int32_t kind() const { return kind_; }
    // The reference the item is registered under, as the fixture sees it.
    const Ref& id() const { return *id_; }
    std::map<std::int16_t, Ptr<host::IDDItem>> elements;  // an array's elements by index
    std::map<std::string, Ptr<host::IDDItem>> members;    // a collection's members by name
    plat::Variant value;                                  // a variable's current value

    // IDDItem
    Ptr<host::IDDItemRef> get_Id() override { return Ptr<host::IDDItemRef>(id_); }
    Ptr<host::IDDVariable> get_AsVariable() override { return view<host::IDDVariable>(host::ItemKind::VARIABLE); }
    Ptr<host::IDDMethod> get_AsMethod() override { return {}; }
    Ptr<host::IDDItemArray> get_AsItemArray() override { return view<host::IDDItemArray>(host::ItemKind::ITEM_ARRAY); }
    Ptr<host::IDDMemberCollection> get_AsCollection() override {
        return view<host::IDDMemberCollection>(host::ItemKind::COLLECTION);
    }
    // Shared by the array, collection and variable views.
    Ptr<host::IDDItem> get_AsItem() override { return Ptr<host::IDDItem>(static_cast<host::IDDItem*>(this)); }
    void putref_Id(Ptr<host::IDDItemRef>&) override { notServed("putref_Id"); }
    void put_Help(const std::string&) override { notServed("put_Help"); }
    void put_Label(const std::string&) override { notServed("put_Label"); }
    // IDDItemArray
    Ptr<host::IDDElementList> get_Elements() override { notServed("get_Elements"); }
    void putref_Elements(const Ptr<host::IDDElementList>&) override { notServed("putref_Elements"); }
    // IDDMemberCollection
    Ptr<host::IDDMemberList> get_Members() override { notServed("get_Members"); }
    void putref_Members(const Ptr<host::IDDMemberList>&) override { notServed("putref_Members"); }
    // IDDVariable
    plat::Variant get_Value() override { return value; }
    Ptr<host::IDDVariableClassSet> get_Class() override { notServed("get_Class"); }
    void put_ConstantUnit(const std::string&) override { notServed("put_ConstantUnit"); }
    void putref_PreEditActions(const Ptr<host::IDDItemRefList>&) override { notServed("actions"); }
    void putref_PostEditActions(const Ptr<host::IDDItemRefList>&) override { notServed("actions"); }
    void putref_PostReadActions(const Ptr<host::IDDItemRefList>&) override { notServed("actions"); }
    void putref_PostWriteActions(const Ptr<host::IDDItemRefList>&) override { notServed("actions"); }
    Ptr<host::IDDTypeInfo> get_Type() override { notServed("get_Type"); }
    void putref_Type(const Ptr<host::IDDTypeInfo>&) override { notServed("putref_Type"); }
    plat::VBool get_Validity() override { notServed("get_Validity"); }
    void put_Validity(plat::VBool) override { notServed("put_Validity"); }
    void put_Handling(std::int32_t&, plat::VBool) override { notServed("put_Handling"); }

private:
    template <class I>
    Ptr<I> view(std::int32_t kind) {
        if (kind_ != kind) return {};
        return Ptr<I>(static_cast<I*>(this));
    }
    Ptr<Ref> id_;
    std::int32_t kind_;
};

// The trace the host keeps: one line per host call, in order.
using Trace = std::vector<std::string>;

class Log final : public plat::Object<host::IDiagnosticLog>, Live {
public:
    explicit Log(Trace& trace) : trace_(trace) {}
    void AddMessage(std::string& Text) override {
        trace_.push_back("AddMessage " + Text);
        lines.push_back(Text);
    }
    std::vector<std::string> lines;

private:
    Trace& trace_;
};

class ComponentModel final : public plat::Object<host::IComponentModel>, Live {
public:
    ComponentModel(Trace& trace, Ptr<Log> log) : trace_(trace), log_(std::move(log)) {}
    Ptr<host::IDDItemCollection> get_Items() override { notServed("get_Items"); }
    Ptr<host::IDiagnosticLog> get_DiagnosticLog() override {
        trace_.push_back("DiagnosticLog");
        return log_;
    }
    Ptr<host::IMethodContext> GetMethodContext(Ptr<host::IDDMethod>&, std::string&) override {
        notServed("GetMethodContext");
    }

private:
    Trace& trace_;
    Ptr<Log> log_;
};

// How a Variant appears in the trace: its automation type and its text.
inline std::string describe(const plat::Variant& v) {
    std::string text = plat::varTypeName(v.type());
    if (v.type() == plat::VarType::String || v.isNumeric()) text += " " + v.toText();
    return text;
}

class Kernel final : public plat::Object<host::IKernel>, Live {
public:
    Kernel(Trace& trace, std::map<std::string, Ptr<Item>>& items) : trace_(trace), items_(items) {}

    Ptr<host::IDDVariable> LookupVariable(Ptr<host::IDDItemRef>& Ref) override {
        Item* item = lookup("LookupVariable", Ref, host::ItemKind::VARIABLE);
        return item ? item->get_AsVariable() : Ptr<host::IDDVariable>();
    }
    Ptr<host::IDDItemArray> LookupItemArray(Ptr<host::IDDItemRef>& Ref) override {
        Item* item = lookup("LookupItemArray", Ref, host::ItemKind::ITEM_ARRAY);
        return item ? item->get_AsItemArray() : Ptr<host::IDDItemArray>();
    }
    Ptr<host::IDDMemberCollection> LookupCollection(Ptr<host::IDDItemRef>& Ref) override {
        Item* item = lookup("LookupCollection", Ref, host::ItemKind::COLLECTION);
        return item ? item->get_AsCollection() : Ptr<host::IDDMemberCollection>();
    }
    // The element whose index equals the value numerically; Empty, Null, text and
    // fractions select none.
    Ptr<host::IDDItem> LookupElement(const Ptr<host::IDDItemArray>& ItemArray, plat::Variant& Index) override {
        trace_.push_back("LookupElement " + describe(Index));
        auto* array = dynamic_cast<Item*>(ItemArray.operator->());
        auto n = Index.numeric();
        if (!array || Index.isEmpty() || !n) return {};
        for (auto& [index, element] : array->elements)
            if (static_cast<double>(index) == *n) return element;
        return {};
    }
    Ptr<host::IDDItem> LookupMember(const Ptr<host::IDDMemberCollection>& Collection,
                                    plat::Variant& MemberName) override {
        trace_.push_back("LookupMember " + describe(MemberName));
        if (!Collection) return {};
        auto* collection = dynamic_cast<Item*>(Collection.get());
        auto it = collection->members.find(MemberName.asString());
        return it == collection->members.end() ? Ptr<host::IDDItem>() : it->second;
    }
    Ptr<host::IDDMethod> LookupMethod(Ptr<host::IDDItemRef>&) override { notServed("LookupMethod"); }

private:
    Item* lookup(const char* op, Ptr<host::IDDItemRef>& ref, std::int32_t kind) {
        std::string name = ref->get_Name();
        std::int32_t refKind = ref->get_Kind();
        trace_.push_back(std::string(op) + " " + name + " " + std::to_string(refKind));
        auto it = items_.find(name);
        if (it == items_.end() || it->second->kind() != kind || refKind != kind) return nullptr;
        return it->second.get();
    }
    Trace& trace_;
    std::map<std::string, Ptr<Item>>& items_;
};

// The host: its items, a kernel and a component model over them, and the trace.
// It registers the item-reference class for the component while it lives (unless
// another host in the process already did).
class Host {
public:
    Host() {
        auto& registry = plat::ClassRegistry::instance();
        if (!registry.contains(host::CLSID_DDItemRef)) {
            registry.add(host::CLSID_DDItemRef, "DDItemRef",
                         [] { return plat::makeObject<Ref, plat::IUnknown>(); });
            ownsRefClass_ = true;
        }
        log = plat::makeObject<Log>(trace);
        kernel = plat::makeObject<Kernel, host::IKernel>(trace, items);
        model = plat::makeObject<ComponentModel, host::IComponentModel>(trace, Ptr<Log>(log));
    }
    ~Host() {
        if (ownsRefClass_) plat::ClassRegistry::instance().remove(host::CLSID_DDItemRef);
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Ptr<Item> add(const std::string& name, std::int32_t kind) {
        auto item = plat::makeObject<Item>(name, kind);
        items[name] = item;
        return item;
    }
    Ptr<Item> array(const std::string& name) { return add(name, host::ItemKind::ITEM_ARRAY); }
    Ptr<Item> collection(const std::string& name) { return add(name, host::ItemKind::COLLECTION); }
    Ptr<Item> variable(const std::string& name, plat::Variant value = {}) {
        auto item = add(name, host::ItemKind::VARIABLE);
        item->value = std::move(value);
        return item;
    }
    static void setElement(const Ptr<Item>& array, std::int16_t index, const Ptr<Item>& item) {
        array->elements[index] = Ptr<host::IDDItem>(static_cast<host::IDDItem*>(item.get()));
    }
    static void setMember(const Ptr<Item>& collection, const std::string& name, const Ptr<Item>& item) {
        collection->members[name] = Ptr<host::IDDItem>(static_cast<host::IDDItem*>(item.get()));
    }

    Trace trace;
    std::map<std::string, Ptr<Item>> items;
    Ptr<Log> log;
    Ptr<host::IKernel> kernel;
    Ptr<host::IComponentModel> model;

private:
    bool ownsRefClass_ = false;
};

}  // namespace resolvefx
