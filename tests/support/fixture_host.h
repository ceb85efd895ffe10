#pragma once
// A small in-memory host for unit tests of the shared helpers and rules.
//
// It implements the host objects an attribute procedure touches (IKernel,
// IComponentModel with a diagnostics log, IDDVariable with its class set and type,
// IDDTypeInfo, IDDEnumEntry, IDDIndexValueList, IDDItemRef, IDDItemRefList, the
// bit-enumeration objects, IDDItem views, IDDItemArray with its element list, and
// IDDMethodClassSet), records every call the code under test makes on them, in
// order, and keeps what was set so that a test can look at it.
//
// Use:
//   fx::FixtureHost host;                         // one at a time per process
//   host.set("SWLock", 80573);                    // Integer within 16 bits, else Long
//   model::Var obj = host.var("tag");             // the host's variable object
//   rules::WriteLockRule(host.kernel(), host.model(), obj);
//   host.reads();                                 // {"SilLockStatus_DIAG", ...}
//   host.calls();                                 // every host call, as text
//   host.state("tag").handling                    // what the rule set
//
// Trace. Each call is one line "<object>.<member>(<arguments>)"; creating a host
// class through the class registry is the line "new <Class>#<n>". Objects are
// named:
//   - variables by their name ("SWLock"), item arrays by theirs;
//   - the objects the host holds for them: "Type(tag)", "Class(tag)", "Item(tag)",
//     "Elements(arr)", "Element(arr)[i]"; the kernel "Kernel", the component model
//     "Model", its log "Log";
//   - objects created through the registry: "<Class>#<n>", n counting from 1 per
//     class since the fixture was made ("DDItemRef#3", "DDTypeInfo#1").
// Arguments: strings in double quotes, numbers and Booleans (-1 / 0) bare,
// objects by name or Nothing, variants as "<Type> <value>" ("Integer 1",
// "Long 80573", "String \"x\"", "Empty", "Null").
// Reads: every IDDVariable::get_Value appends the variable's name to reads().
//
// Test-side access (var, set, state, as<...>) records nothing.
//
// Faults: failAtCall(n) makes the n-th call recorded from then on raise
// plat::Error(E_FAIL); failOnCall(prefix) does the same for the first call whose
// line starts with `prefix`. The failing call is recorded, then raises.
//
// Lookups: LookupVariable answers the variable the reference names (kind
// VARIABLE) or Nothing for a name the host does not know; LookupItemArray the
// same for item arrays; LookupElement the item that the element with that index
// names (a variable or an item array known to the host) or Nothing;
// LookupCollection, LookupMember and LookupMethod answer Nothing.
//
// The fixture registers its creatable classes (DDItemRef, DDItemRefList,
// DDTypeInfo, DDEnumEntry, DDIndexValueList, DDBitEnumEntry, DDBitEnumStatus,
// DDOutputClassList, DDOutputClass, DDElementList, DDArrayElement) in
// plat::ClassRegistry when made and removes them when destroyed.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/host.h"
#include "model/procedures.h"
#include "model/variable.h"

namespace fx {

// The record every fixture object writes to.
struct Journal {
    std::vector<std::string> calls;
    std::vector<std::string> reads;
    std::map<std::string, int> created;  // per class, for names
    std::map<std::string, int> live;     // per class, objects alive
    std::size_t failAt = 0;              // 0: no fault armed
    std::size_t sinceArmed = 0;
    std::optional<std::string> failPrefix;

    // Records one call; raises when a fault is armed for it.
    void record(std::string line);
};
using JournalPtr = std::shared_ptr<Journal>;

// Common part of every fixture object: its class, its name in the trace.
class Node {
public:
    Node(JournalPtr journal, std::string cls, std::string id);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    const std::string& id() const { return id_; }
    const std::string& cls() const { return cls_; }

protected:
    void record(std::string_view member, std::string_view args = {}) const;
    JournalPtr journal_;

private:
    std::string cls_;
    std::string id_;
};

// How an argument appears in the trace.
std::string render(const plat::Variant& v);
std::string render(const std::string& s);
std::string renderObject(const plat::IUnknown* p);
template <class I>
std::string render(const plat::Ptr<I>& p) {
    return renderObject(p.get());
}

// ---------------------------------------------------------------- objects

class ItemRef final : public plat::Object<host::IDDItemRef>, public Node {
public:
    ItemRef(JournalPtr j, std::string id) : Node(std::move(j), "DDItemRef", std::move(id)) {}
    void Init(std::string& Name, std::int32_t& Kind) override;
    std::string get_Name() override;
    std::int32_t get_Kind() override;

    std::optional<std::string> name;
    std::optional<std::int32_t> kind;
};

class ItemRefList final : public plat::Object<host::IDDItemRefList>, public Node {
public:
    ItemRefList(JournalPtr j, std::string id) : Node(std::move(j), "DDItemRefList", std::move(id)) {}
    void Add(const plat::Ptr<host::IDDItemRef>& Ref, std::int32_t& Before, std::int32_t& After) override;
    std::int32_t Count() override;
    plat::Ptr<host::IDDItemRef> Item(std::int32_t Index) override;

    std::vector<plat::Ptr<host::IDDItemRef>> entries;
    // "name:kind" of each entry, in list order.
    std::vector<std::string> describe() const;
};

// A class set of a variable or of a method.
class FlagSet final : public plat::Object<host::IDDVariableClassSet, host::IDDMethodClassSet>, public Node {
public:
    FlagSet(JournalPtr j, std::string id) : Node(std::move(j), "ClassSet", std::move(id)) {}
    void put_Flag(std::int32_t& Index, plat::VBool Value) override;

    std::map<std::int32_t, plat::VBool> flags;  // as last set
};

class EnumEntry final : public plat::Object<host::IDDEnumEntry>, public Node {
public:
    EnumEntry(JournalPtr j, std::string id) : Node(std::move(j), "DDEnumEntry", std::move(id)) {}
    void put_Value(std::int32_t Value) override;
    std::string get_Description() override;
    void put_Description(const std::string& Description) override;
    void put_Help(const std::string& Help) override;

    std::optional<std::int32_t> value;
    std::optional<std::string> description;
    std::optional<std::string> help;
};

class IndexValueList final : public plat::Object<host::IDDIndexValueList>, public Node {
public:
    IndexValueList(JournalPtr j, std::string id) : Node(std::move(j), "DDIndexValueList", std::move(id)) {}
    void Add(const plat::Variant& Value) override;

    std::vector<plat::Variant> values;
};

class OutputClass final : public plat::Object<host::IDDOutputClass>, public Node {
public:
    OutputClass(JournalPtr j, std::string id) : Node(std::move(j), "DDOutputClass", std::move(id)) {}
    void put_Flag(std::int32_t& Index, plat::VBool Value) override;
    void put_Kind(std::int32_t Kind) override;

    std::map<std::int32_t, plat::VBool> flags;
    std::optional<std::int32_t> kind;
};

class OutputClassList final : public plat::Object<host::IDDOutputClassList>, public Node {
public:
    OutputClassList(JournalPtr j, std::string id) : Node(std::move(j), "DDOutputClassList", std::move(id)) {}
    void Add(const plat::Ptr<host::IDDOutputClass>& OutputClass) override;

    std::vector<plat::Ptr<host::IDDOutputClass>> classes;
};

class BitEnumStatus final : public plat::Object<host::IDDBitEnumStatus>, public Node {
public:
    BitEnumStatus(JournalPtr j, std::string id) : Node(std::move(j), "DDBitEnumStatus", std::move(id)) {}
    plat::Ptr<host::IDDOutputClassList> get_OutputClasses() override;
    void putref_OutputClasses(const plat::Ptr<host::IDDOutputClassList>& OutputClasses) override;
    void put_StatusClass(std::int32_t& Index, plat::VBool Value) override;

    plat::Ptr<host::IDDOutputClassList> outputClasses;
    // Status classes in the order set, with the value set.
    std::vector<std::pair<std::int32_t, plat::VBool>> statusClasses;
};

class BitEnumEntry final : public plat::Object<host::IDDBitEnumEntry>, public Node {
public:
    BitEnumEntry(JournalPtr j, std::string id) : Node(std::move(j), "DDBitEnumEntry", std::move(id)) {}
    void put_Value(std::int32_t Value) override;
    void put_Description(const std::string& Description) override;
    void put_Help(const std::string& Help) override;
    void putref_FunctionalClass(const plat::Ptr<host::IDDVariableClassSet>& FunctionalClass) override;
    plat::Ptr<host::IDDBitEnumStatus> get_Status() override;
    void putref_Status(const plat::Ptr<host::IDDBitEnumStatus>& Status) override;
    void putref_Actions(const plat::Ptr<host::IDDItemRef>& Actions) override;

    std::optional<std::int32_t> value;
    std::optional<std::string> description;
    std::optional<std::string> help;
    bool functionalClassSet = false;
    plat::Ptr<host::IDDVariableClassSet> functionalClass;
    bool statusSet = false;
    plat::Ptr<host::IDDBitEnumStatus> status;
    bool actionsSet = false;
    plat::Ptr<host::IDDItemRef> actions;
};

class TypeInfo final : public plat::Object<host::IDDTypeInfo>, public Node {
public:
    TypeInfo(JournalPtr j, std::string id) : Node(std::move(j), "DDTypeInfo", std::move(id)) {}
    void put_TypeCode(std::int32_t& TypeCode) override;
    void put_Size(std::int16_t& Size) override;
    void put_ArithmeticOption(std::int16_t& ArithmeticOption) override;
    void put_MinValue(std::int32_t& Index, plat::Variant& Value) override;
    void put_MaxValue(std::int32_t& Index, plat::Variant& Value) override;
    void put_ScalingFactor(plat::Variant& ScalingFactor) override;
    void put_DisplayFormat(std::string& DisplayFormat) override;
    void put_EditFormat(std::string& EditFormat) override;
    void put_MaxEnumValue(std::int32_t& MaxEnumValue) override;
    void put_MaxBitEnumValue(std::int32_t MaxBitEnumValue) override;
    plat::Ptr<host::IDDEnumEntry> get_EnumEntry(std::int32_t Value) override;
    void putref_EnumEntry(std::int32_t Value, plat::Ptr<host::IDDEnumEntry>& Entry) override;
    void putref_BitEnumEntry(std::int32_t Value, const plat::Ptr<host::IDDBitEnumEntry>& Entry) override;
    plat::Ptr<host::IDDItemArray> get_IndexedItemArray() override;
    void putref_IndexedItemArray(plat::Ptr<host::IDDItemArray>& ItemArray) override;
    plat::Ptr<host::IDDIndexValueList> get_IndexValues() override;
    void putref_IndexValues(plat::Ptr<host::IDDIndexValueList>& IndexValues) override;

    std::optional<std::int32_t> typeCode;
    std::optional<std::int16_t> size;
    std::optional<std::int16_t> arithmeticOption;
    std::map<std::int32_t, plat::Variant> minValues;
    std::map<std::int32_t, plat::Variant> maxValues;
    std::optional<plat::Variant> scalingFactor;
    std::optional<std::string> displayFormat;
    std::optional<std::string> editFormat;
    std::optional<std::int32_t> maxEnumValue;
    std::optional<std::int32_t> maxBitEnumValue;
    // Entries in insertion order; storing under a value already present replaces
    // that entry in place.
    std::vector<std::pair<std::int32_t, plat::Ptr<host::IDDEnumEntry>>> enumEntries;
    std::vector<std::pair<std::int32_t, plat::Ptr<host::IDDBitEnumEntry>>> bitEnumEntries;
    plat::Ptr<host::IDDItemArray> indexedItemArray;
    plat::Ptr<host::IDDIndexValueList> indexValues;

    // Test-side: adds an entry without recording (a code-table carrier's entries).
    void addEntry(std::int32_t value, std::string description);
};

class Variable;
class ItemArray;

// The generic view of a variable or an item array.
class Item final : public plat::Object<host::IDDItem>, public Node {
public:
    Item(JournalPtr j, std::string id, plat::Ptr<host::IDDVariable> variable, plat::Ptr<host::IDDItemArray> array,
         plat::Ptr<host::IDDItemRef> ref)
        : Node(std::move(j), "Item", std::move(id)),
          variable_(std::move(variable)),
          array_(std::move(array)),
          ref_(std::move(ref)) {}
    plat::Ptr<host::IDDItemRef> get_Id() override;
    plat::Ptr<host::IDDVariable> get_AsVariable() override;
    plat::Ptr<host::IDDMethod> get_AsMethod() override;
    plat::Ptr<host::IDDItemArray> get_AsItemArray() override;
    plat::Ptr<host::IDDMemberCollection> get_AsCollection() override;

private:
    plat::Ptr<host::IDDVariable> variable_;
    plat::Ptr<host::IDDItemArray> array_;
    plat::Ptr<host::IDDItemRef> ref_;
};

class Variable final : public plat::Object<host::IDDVariable>, public Node {
public:
    Variable(JournalPtr j, std::string name);
    plat::Ptr<host::IDDVariableClassSet> get_Class() override;
    void put_ConstantUnit(const std::string& ConstantUnit) override;
    void put_Help(const std::string& Help) override;
    void put_Label(const std::string& Label) override;
    void putref_PreEditActions(const plat::Ptr<host::IDDItemRefList>& Actions) override;
    void putref_PostEditActions(const plat::Ptr<host::IDDItemRefList>& Actions) override;
    void putref_PostReadActions(const plat::Ptr<host::IDDItemRefList>& Actions) override;
    void putref_PostWriteActions(const plat::Ptr<host::IDDItemRefList>& Actions) override;
    plat::Ptr<host::IDDTypeInfo> get_Type() override;
    void putref_Type(const plat::Ptr<host::IDDTypeInfo>& Type) override;
    plat::VBool get_Validity() override;
    void put_Validity(plat::VBool Validity) override;
    void put_Handling(std::int32_t& Index, plat::VBool Value) override;
    void putref_Id(plat::Ptr<host::IDDItemRef>& Ref) override;
    plat::Ptr<host::IDDItem> get_AsItem() override;
    plat::Variant get_Value() override;

    std::string name;
    plat::Variant value;  // Empty until set
    std::optional<std::string> label;
    std::optional<std::string> help;
    std::optional<std::string> constantUnit;
    std::optional<plat::VBool> validity;
    std::map<std::int32_t, plat::VBool> handling;  // as last set
    plat::Ptr<host::IDDItemRefList> preEditActions, postEditActions, postReadActions, postWriteActions;
    plat::Ptr<host::IDDTypeInfo> type;  // the host's own until the component installs one
    plat::Ptr<host::IDDVariableClassSet> classSet;
    plat::Ptr<host::IDDItemRef> ref;

    TypeInfo& typeState() const;
    FlagSet& classState() const;
};

class ArrayElement final : public plat::Object<host::IDDArrayElement>, public Node {
public:
    ArrayElement(JournalPtr j, std::string id) : Node(std::move(j), "DDArrayElement", std::move(id)) {}
    std::int16_t get_Index() override;
    void put_Index(std::int16_t Index) override;
    void putref_Reference(const plat::Ptr<host::IDDItemRef>& Reference) override;
    void put_Description(const std::string& Description) override;
    void put_Help(const std::string& Help) override;

    std::int16_t index = 0;
    plat::Ptr<host::IDDItemRef> reference;
    std::optional<std::string> description;
    std::optional<std::string> help;
};

class ElementList final : public plat::Object<host::IDDElementList>, public Node {
public:
    ElementList(JournalPtr j, std::string id) : Node(std::move(j), "DDElementList", std::move(id)) {}
    void Add(plat::Ptr<host::IDDArrayElement>& Element, std::int32_t& Before, std::int32_t& After) override;
    std::int32_t Count() override;
    plat::Ptr<host::IDDArrayElement> Item(std::int32_t Index) override;

    std::vector<plat::Ptr<host::IDDArrayElement>> elements;
};

class ItemArray final : public plat::Object<host::IDDItemArray>, public Node {
public:
    ItemArray(JournalPtr j, std::string name);
    void put_Help(const std::string& Help) override;
    plat::Ptr<host::IDDElementList> get_Elements() override;
    void putref_Elements(const plat::Ptr<host::IDDElementList>& Elements) override;
    void putref_Id(plat::Ptr<host::IDDItemRef>& Ref) override;
    plat::Ptr<host::IDDItem> get_AsItem() override;

    std::string name;
    std::optional<std::string> help;
    plat::Ptr<host::IDDElementList> elements;
    plat::Ptr<host::IDDItemRef> ref;
};

class DiagnosticLog final : public plat::Object<host::IDiagnosticLog>, public Node {
public:
    explicit DiagnosticLog(JournalPtr j) : Node(std::move(j), "Log", "Log") {}
    void AddMessage(std::string& Text) override;

    std::vector<std::string> messages;
};

// What the kernel looks items up in.
struct World {
    std::map<std::string, plat::Ptr<Variable>, std::less<>> variables;
    std::map<std::string, plat::Ptr<ItemArray>, std::less<>> arrays;
};

class Kernel final : public plat::Object<host::IKernel>, public Node {
public:
    Kernel(JournalPtr j, std::shared_ptr<World> world) : Node(std::move(j), "Kernel", "Kernel"), world_(std::move(world)) {}
    plat::Ptr<host::IDDVariable> LookupVariable(plat::Ptr<host::IDDItemRef>& Ref) override;
    plat::Ptr<host::IDDItemArray> LookupItemArray(plat::Ptr<host::IDDItemRef>& Ref) override;
    plat::Ptr<host::IDDMemberCollection> LookupCollection(plat::Ptr<host::IDDItemRef>& Ref) override;
    plat::Ptr<host::IDDItem> LookupElement(const plat::Ptr<host::IDDItemArray>& ItemArray, plat::Variant& Index) override;
    plat::Ptr<host::IDDItem> LookupMember(const plat::Ptr<host::IDDMemberCollection>& Collection,
                                          plat::Variant& MemberName) override;
    plat::Ptr<host::IDDMethod> LookupMethod(plat::Ptr<host::IDDItemRef>& Ref) override;

private:
    std::shared_ptr<World> world_;
};

class ComponentModel final : public plat::Object<host::IComponentModel>, public Node {
public:
    ComponentModel(JournalPtr j, plat::Ptr<host::IDiagnosticLog> log)
        : Node(std::move(j), "Model", "Model"), log_(std::move(log)) {}
    // This fixture has no item collection: answers Nothing.
    plat::Ptr<host::IDDItemCollection> get_Items() override;
    plat::Ptr<host::IDiagnosticLog> get_DiagnosticLog() override;
    // No method runs here: answers Nothing.
    plat::Ptr<host::IMethodContext> GetMethodContext(plat::Ptr<host::IDDMethod>& Obj, std::string& Name) override;

private:
    plat::Ptr<host::IDiagnosticLog> log_;
};

// The concrete fixture object behind an interface pointer, for assertions.
// Raises std::logic_error for an empty pointer or an object of another kind.
template <class C, class I>
C& as(const plat::Ptr<I>& p) {
    C* c = p ? dynamic_cast<C*>(p.get()) : nullptr;
    if (!c) throw std::logic_error("fx::as: not a fixture object of the kind asked for");
    return *c;
}

// ---------------------------------------------------------------- the host

class FixtureHost {
public:
    FixtureHost();
    ~FixtureHost();
    FixtureHost(const FixtureHost&) = delete;
    FixtureHost& operator=(const FixtureHost&) = delete;

    const model::Kernel& kernel() const { return kernel_; }
    const model::Model& model() const { return model_; }

    // The host's variable object for `name`, made with its own type object and
    // class set on first mention.
    model::Var var(std::string_view name);
    Variable& state(std::string_view name);
    // Sets the current value; an integer is an Integer within 16 bits, else a Long.
    void set(std::string_view name, plat::Variant value);
    void set(std::string_view name, long long value);
    // The host no longer knows the variable: lookups answer Nothing.
    void forget(std::string_view name);
    // An entry on the variable's current type object (a code-table carrier).
    void addEnumEntry(std::string_view variable, std::int32_t value, std::string description);

    // A method's class set as the host would hold it ("MethodClass(name)"), for
    // the method-class clearing routine.
    plat::Ptr<host::IDDMethodClassSet> methodClassSet(std::string_view method);

    // An item array whose elements have these indexes, in this order.
    ItemArray& addItemArray(std::string_view name, const std::vector<std::int16_t>& indexes);
    // Makes the element with `index` of `array` name the item (name, kind).
    void setElementReference(std::string_view array, std::int16_t index, std::string_view name, std::int32_t kind);

    const std::vector<std::string>& calls() const { return journal_->calls; }
    const std::vector<std::string>& reads() const { return journal_->reads; }
    const std::vector<std::string>& messages() const;
    void clearTrace();
    void failAtCall(std::size_t n);
    void failOnCall(std::string prefix);
    // Objects of a class alive now ("DDItemRef", "DDTypeInfo", "Item", ...).
    int live(std::string_view cls) const;

private:
    JournalPtr journal_;
    std::shared_ptr<World> world_;
    plat::Ptr<DiagnosticLog> log_;
    model::Kernel kernel_;
    model::Model model_;
    std::vector<plat::Guid> registered_;
};

}  // namespace fx
