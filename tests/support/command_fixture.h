/*
 * Lets tests drive the command-building helpers against host objects that record what they are
 * asked to do. The helpers create items, lists, transactions and response codes through the class
 * registry, using factories that CommandHost adds. Each object is built around the one shared
 * State, so one log keeps the order of calls across all objects. Setters store their values in
 * public fields that tests read back. Kernel lookups resolve names against maps that CommandHost
 * fills. Any member outside the supported set raises E_NOTIMPL, so an unexpected host call fails
 * the test.
 */
#pragma once
// A small in-memory host for unit tests of the command-building helpers: the host
// classes of the command model (registered in the class registry while a
// CommandHost lives), a command object, and a Kernel that knows a few variables,
// item arrays and collections, enough to resolve member and element references.
// Every host call the component makes is written to `log` in order, as
// "Interface.operation(args)"; each data item also keeps its own calls.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "plat/platform.h"

namespace cmdfix {

using plat::Ptr;

// Every fixture object holds its own StatePtr copy, so the State lives as long as the last object
// that refers to it, even after the CommandHost is gone.
struct State {
    std::vector<std::string> log;       // every host call, in order
    std::vector<std::string> reads;     // variable names passed to LookupVariable
    std::vector<std::string> messages;  // diagnostics lines
    void call(std::string text) { log.push_back(std::move(text)); }
};
using StatePtr = std::shared_ptr<State>;

// Marked noreturn, so overrides that only call this need no return statement even when they
// declare a result type.
[[noreturn]] inline void unsupported(const char* what) {
    plat::raise(plat::hr::E_NOTIMPL, "cmdfix", std::string(what) + " is not part of the command fixture");
}

// Gives the variant's type name, a space, then its text form; log entries use this for constants
// and lookup keys.
inline std::string describe(const plat::Variant& v) { return std::string(plat::varTypeName(v.type())) + " " + v.toText(); }

// ---------------------------------------------------------------- item references
class ItemRef final : public plat::Object<host::IDDItemRef> {
public:
    // The registry factory uses this form: the name stays empty and kind stays -1 until Init is
    // called.
    explicit ItemRef(StatePtr s) : s_(std::move(s)) {}
    ItemRef(StatePtr s, std::string name, std::int32_t kind) : s_(std::move(s)), name(std::move(name)), kind(kind) {}
    // Logged, while get_Name is not, so the Kernel's name lookups add only their own entry to the
    // log.
    void Init(std::string& Name, std::int32_t& Kind) override {
        s_->call("IDDItemRef.Init(" + Name + "," + std::to_string(Kind) + ")");
        name = Name;
        kind = Kind;
    }
    std::string get_Name() override { return name; }
    std::int32_t get_Kind() override {
        s_->call("IDDItemRef.get_Kind()");
        return kind;
    }

    StatePtr s_;
    std::string name;
    // -1 marks a reference that has not been given a kind.
    std::int32_t kind = -1;
};

// ---------------------------------------------------------------- command objects
class DataItem final : public plat::Object<host::IDDDataItem> {
public:
    explicit DataItem(StatePtr s) : s_(std::move(s)) {}
    // Every setter goes through note, so the shared log and this item's ops receive the same
    // operation text in the same order.
    void put_Mask(std::int32_t Mask) override {
        note("Mask(" + std::to_string(Mask) + ")");
        mask = Mask;
    }
    void put_Index(plat::VBool Index) override {
        note("Index(" + std::to_string(Index) + ")");
        index = Index;
    }
    void put_Info(plat::VBool Info) override {
        note("Info(" + std::to_string(Info) + ")");
        info = Info;
    }
    void Init(std::int32_t Type) override {
        note("Init(" + std::to_string(Type) + ")");
        type = Type;
    }
    void put_ConstantValue(const plat::Variant& ConstantValue) override {
        note("ConstantValue(" + describe(ConstantValue) + ")");
        constant = ConstantValue;
    }
    // A null or foreign reference is logged as "Reference(nothing)". referenceSet still records
    // that the call happened, which a null `reference` alone cannot show.
    void putref_Reference(const Ptr<host::IDDItemRef>& Reference) override {
        auto* r = dynamic_cast<ItemRef*>(Reference.get());
        note(r ? "Reference(" + r->name + "," + std::to_string(r->kind) + ")" : std::string("Reference(nothing)"));
        referenceSet = true;
        reference = Reference;
    }
    // The name the item's reference carries, or "" for none.
    std::string refName() const {
        auto* r = dynamic_cast<ItemRef*>(reference.get());
        return r ? r->name : std::string();
    }

    StatePtr s_;
    std::vector<std::string> ops;  // this item's own calls, in order
    // An empty optional means the matching setter was never called, which is not the same as a
    // call with zero or false.
    std::optional<std::int32_t> type, mask;
    std::optional<plat::VBool> info, index;
    std::optional<plat::Variant> constant;
    bool referenceSet = false;
    Ptr<host::IDDItemRef> reference;

private:
    // The shared log gets the interface prefix, while ops keeps the bare operation so tests can
    // compare per-item sequences.
    void note(std::string op) {
        s_->call("IDDDataItem." + op);
        ops.push_back(std::move(op));
    }
};

class DataItemList final : public plat::Object<host::IDDDataItemList> {
public:
    explicit DataItemList(StatePtr s) : s_(std::move(s)) {}
    // Before is a 1-based position. Zero, a negative value or a value past the end appends; After
    // is only logged. For example, with 3 entries, Before=2 inserts at index 1 so the item becomes
    // second, and Before=4 appends. The call is logged before a foreign item raises, so the log
    // still shows the attempt.
    void Add(const Ptr<host::IDDDataItem>& Item, std::int32_t& Before, std::int32_t& After) override {
        s_->call("IDDDataItemList.Add(" + std::to_string(Before) + "," + std::to_string(After) + ")");
        auto* item = dynamic_cast<DataItem*>(Item.get());
        if (!item) unsupported("a foreign data item");
        Ptr<DataItem> p(item);
        // The cast to size_t happens only after Before is known to be positive, so a negative
        // value cannot wrap to a huge size.
        if (Before <= 0 || static_cast<std::size_t>(Before) > entries.size())
            entries.push_back(p);
        else
            entries.insert(entries.begin() + (Before - 1), p);
    }

    StatePtr s_;
    std::vector<Ptr<DataItem>> entries;
};

class Transaction final : public plat::Object<host::IDDTransaction> {
public:
    // Request and reply start null and stay null until the component assigns them with putref.
    explicit Transaction(StatePtr s) : s_(std::move(s)) {}
    void put_Number(std::int16_t Number) override {
        s_->call("IDDTransaction.put_Number(" + std::to_string(Number) + ")");
        number = Number;
    }
    Ptr<host::IDDDataItemList> get_Request() override {
        s_->call("IDDTransaction.get_Request()");
        return request;
    }
    void putref_Request(const Ptr<host::IDDDataItemList>& Request) override {
        s_->call("IDDTransaction.putref_Request()");
        request = Request;
    }
    Ptr<host::IDDDataItemList> get_Reply() override {
        s_->call("IDDTransaction.get_Reply()");
        return reply;
    }
    void putref_Reply(const Ptr<host::IDDDataItemList>& Reply) override {
        s_->call("IDDTransaction.putref_Reply()");
        reply = Reply;
    }
    // Raises if the list was never assigned, or if it is not one of this fixture's lists.
    DataItemList& requestList() const { return list(request); }
    DataItemList& replyList() const { return list(reply); }

    StatePtr s_;
    std::optional<std::int16_t> number;
    Ptr<host::IDDDataItemList> request, reply;

private:
    static DataItemList& list(const Ptr<host::IDDDataItemList>& l) {
        auto* p = dynamic_cast<DataItemList*>(l.get());
        if (!p) unsupported("a missing data-item list");
        return *p;
    }
};

class TransactionList final : public plat::Object<host::IDDTransactionList> {
public:
    explicit TransactionList(StatePtr s) : s_(std::move(s)) {}
    // Only fixture transactions are accepted; others raise after the call is logged. Entries keep
    // the order of Add.
    void Add(const Ptr<host::IDDTransaction>& T) override {
        s_->call("IDDTransactionList.Add()");
        auto* t = dynamic_cast<Transaction*>(T.get());
        if (!t) unsupported("a foreign transaction");
        entries.push_back(Ptr<Transaction>(t));
    }

    StatePtr s_;
    std::vector<Ptr<Transaction>> entries;
};

class ResponseCode final : public plat::Object<host::IDDResponseCode> {
public:
    explicit ResponseCode(StatePtr s) : s_(std::move(s)) {}
    // Each property is stored separately, so a test can see which ones the component set and which
    // it left empty.
    void put_Value(std::int16_t Value) override {
        s_->call("IDDResponseCode.put_Value(" + std::to_string(Value) + ")");
        value = Value;
    }
    void put_Description(const std::string& Description) override {
        s_->call("IDDResponseCode.put_Description(" + Description + ")");
        description = Description;
    }
    void put_Help(const std::string& Help) override {
        s_->call("IDDResponseCode.put_Help(" + Help + ")");
        help = Help;
    }
    void put_Type(std::int32_t Type) override {
        s_->call("IDDResponseCode.put_Type(" + std::to_string(Type) + ")");
        type = Type;
    }

    StatePtr s_;
    std::optional<std::int16_t> value;
    std::optional<std::int32_t> type;
    std::optional<std::string> description, help;
};

class ResponseCodeList final : public plat::Object<host::IDDResponseCodeList> {
public:
    explicit ResponseCodeList(StatePtr s) : s_(std::move(s)) {}
    // Keeps codes in Add order, and accepts only codes this fixture created.
    void Add(const Ptr<host::IDDResponseCode>& Code) override {
        s_->call("IDDResponseCodeList.Add()");
        auto* c = dynamic_cast<ResponseCode*>(Code.get());
        if (!c) unsupported("a foreign response code");
        entries.push_back(Ptr<ResponseCode>(c));
    }

    StatePtr s_;
    std::vector<Ptr<ResponseCode>> entries;
};

class HartCommand final : public plat::Object<host::IDDHartCommand> {
public:
    // The transaction list is created here, so get_Transactions works without a putref. Response
    // codes stay null until putref_ResponseCodes assigns a list.
    explicit HartCommand(StatePtr s)
        : s_(s), transactions(plat::makeObject<TransactionList>(s)) {}
    void put_Number(std::int16_t Number) override {
        s_->call("IDDHartCommand.put_Number(" + std::to_string(Number) + ")");
        number = Number;
    }
    Ptr<host::IDDTransactionList> get_Transactions() override {
        s_->call("IDDHartCommand.get_Transactions()");
        return transactions;
    }
    Ptr<host::IDDResponseCodeList> get_ResponseCodes() override {
        s_->call("IDDHartCommand.get_ResponseCodes()");
        return responseCodes;
    }
    void putref_ResponseCodes(const Ptr<host::IDDResponseCodeList>& ResponseCodes) override {
        s_->call("IDDHartCommand.putref_ResponseCodes()");
        responseCodes = ResponseCodes;
    }
    void putref_Id(Ptr<host::IDDItemRef>&) override { unsupported("IDDHartCommand.putref_Id"); }
    void put_Operation(std::int32_t Operation) override {
        s_->call("IDDHartCommand.put_Operation(" + std::to_string(Operation) + ")");
        operation = Operation;
    }
    Ptr<host::IDDItem> get_AsItem() override { unsupported("IDDHartCommand.get_AsItem"); }

    // Raises if no response-code list was assigned, or if the list is not a fixture
    // ResponseCodeList.
    ResponseCodeList& codes() const {
        auto* p = dynamic_cast<ResponseCodeList*>(responseCodes.get());
        if (!p) unsupported("a missing response-code list");
        return *p;
    }

    StatePtr s_;
    std::optional<std::int16_t> number;
    std::optional<std::int32_t> operation;
    Ptr<TransactionList> transactions;
    Ptr<host::IDDResponseCodeList> responseCodes;
};

// ---------------------------------------------------------------- items the Kernel knows
class Item;

// A typed view that CommandHost::array attaches to an Item; get_AsItem leads back to that Item.
class ItemArray final : public plat::Object<host::IDDItemArray> {
public:
    explicit ItemArray(Item* owner) : owner_(owner) {}
    void put_Help(const std::string&) override { unsupported("IDDItemArray.put_Help"); }
    Ptr<host::IDDElementList> get_Elements() override { unsupported("IDDItemArray.get_Elements"); }
    void putref_Elements(const Ptr<host::IDDElementList>&) override { unsupported("IDDItemArray.putref_Elements"); }
    void putref_Id(Ptr<host::IDDItemRef>&) override { unsupported("IDDItemArray.putref_Id"); }
    Ptr<host::IDDItem> get_AsItem() override;

    // Keyed by the integer index that Kernel::LookupElement converts the caller's variant into.
    std::map<std::int64_t, Ptr<host::IDDItem>> elements;  // by index

private:
    // A plain pointer back to the owning Item, which holds this view through its `array` field;
    // the view must not be used after the Item is gone.
    Item* owner_;  // the item owns this view
};

// Holds no State, so member lookups through it leave no entries of their own; only
// Kernel::LookupMember logs.
class Collection final : public plat::Object<host::IDDMemberCollection> {
public:
    void put_Label(const std::string&) override { unsupported("IDDMemberCollection.put_Label"); }
    Ptr<host::IDDMemberList> get_Members() override { unsupported("IDDMemberCollection.get_Members"); }
    void putref_Members(const Ptr<host::IDDMemberList>&) override { unsupported("IDDMemberCollection.putref_Members"); }
    void putref_Id(Ptr<host::IDDItemRef>&) override { unsupported("IDDMemberCollection.putref_Id"); }
    Ptr<host::IDDItem> get_AsItem() override { unsupported("IDDMemberCollection.get_AsItem"); }

    std::map<std::string, Ptr<host::IDDItem>> members;  // by member name
};

// Only get_Value is supported; every other member raises.
class Variable final : public plat::Object<host::IDDVariable> {
public:
    explicit Variable(StatePtr s, std::string name) : s_(std::move(s)), name_(std::move(name)) {}
    Ptr<host::IDDVariableClassSet> get_Class() override { unsupported("IDDVariable.get_Class"); }
    void put_ConstantUnit(const std::string&) override { unsupported("IDDVariable.put_ConstantUnit"); }
    void put_Help(const std::string&) override { unsupported("IDDVariable.put_Help"); }
    void put_Label(const std::string&) override { unsupported("IDDVariable.put_Label"); }
    void putref_PreEditActions(const Ptr<host::IDDItemRefList>&) override { unsupported("actions"); }
    void putref_PostEditActions(const Ptr<host::IDDItemRefList>&) override { unsupported("actions"); }
    void putref_PostReadActions(const Ptr<host::IDDItemRefList>&) override { unsupported("actions"); }
    void putref_PostWriteActions(const Ptr<host::IDDItemRefList>&) override { unsupported("actions"); }
    Ptr<host::IDDTypeInfo> get_Type() override { unsupported("IDDVariable.get_Type"); }
    void putref_Type(const Ptr<host::IDDTypeInfo>&) override { unsupported("IDDVariable.putref_Type"); }
    plat::VBool get_Validity() override { unsupported("IDDVariable.get_Validity"); }
    void put_Validity(plat::VBool) override { unsupported("IDDVariable.put_Validity"); }
    void put_Handling(std::int32_t&, plat::VBool) override { unsupported("IDDVariable.put_Handling"); }
    void putref_Id(Ptr<host::IDDItemRef>&) override { unsupported("IDDVariable.putref_Id"); }
    Ptr<host::IDDItem> get_AsItem() override { unsupported("IDDVariable.get_AsItem"); }
    // The log entry carries the variable's name, so tests can tell which variable was read.
    plat::Variant get_Value() override {
        s_->call("IDDVariable.get_Value(" + name_ + ")");
        return value;
    }

    // Set by CommandHost::setVariable; a fresh Variable holds a default-constructed Variant.
    plat::Variant value;

private:
    StatePtr s_;
    std::string name_;
};

// A registered item: its reference and, for arrays and collections, the typed view.
class Item final : public plat::Object<host::IDDItem> {
public:
    // The item's identity is an ItemRef built with the given name and kind, so get_Id and name()
    // report the same name.
    Item(StatePtr s, std::string name, std::int32_t kind)
        : s_(s), id_(plat::makeObject<ItemRef>(s, std::move(name), kind)) {}
    Ptr<host::IDDItemRef> get_Id() override {
        s_->call("IDDItem.get_Id(" + id_->name + ")");
        return id_;
    }
    Ptr<host::IDDVariable> get_AsVariable() override { unsupported("IDDItem.get_AsVariable"); }
    Ptr<host::IDDMethod> get_AsMethod() override { unsupported("IDDItem.get_AsMethod"); }
    // Returns null for any item that no CommandHost::array call has given an array view.
    Ptr<host::IDDItemArray> get_AsItemArray() override {
        s_->call("IDDItem.get_AsItemArray(" + id_->name + ")");
        return array;
    }
    // Null unless CommandHost::collection set a Collection on this item.
    Ptr<host::IDDMemberCollection> get_AsCollection() override {
        s_->call("IDDItem.get_AsCollection(" + id_->name + ")");
        return collection;
    }
    const std::string& name() const { return id_->name; }

    Ptr<ItemArray> array;
    Ptr<Collection> collection;

private:
    StatePtr s_;
    Ptr<ItemRef> id_;
};

// Defined here because the conversion needs Item to be a complete type.
inline Ptr<host::IDDItem> ItemArray::get_AsItem() { return Ptr<host::IDDItem>(owner_); }

// ---------------------------------------------------------------- Kernel and model
class Kernel final : public plat::Object<host::IKernel> {
public:
    explicit Kernel(StatePtr s) : s_(std::move(s)) {}
    // Unknown names return a null pointer rather than raising; the name also goes into `reads`, so
    // tests can check which variables were looked up.
    Ptr<host::IDDVariable> LookupVariable(Ptr<host::IDDItemRef>& Ref) override {
        std::string name = Ref->get_Name();
        s_->call("IKernel.LookupVariable(" + name + ")");
        s_->reads.push_back(name);
        auto it = variables.find(name);
        return it == variables.end() ? Ptr<host::IDDVariable>() : Ptr<host::IDDVariable>(it->second);
    }
    // Only names registered by CommandHost::array are found; the result is that item's array view.
    Ptr<host::IDDItemArray> LookupItemArray(Ptr<host::IDDItemRef>& Ref) override {
        std::string name = Ref->get_Name();
        s_->call("IKernel.LookupItemArray(" + name + ")");
        auto it = items.find(name);
        return it == items.end() ? Ptr<host::IDDItemArray>() : Ptr<host::IDDItemArray>(it->second->array);
    }
    Ptr<host::IDDMemberCollection> LookupCollection(Ptr<host::IDDItemRef>&) override {
        unsupported("IKernel.LookupCollection");
    }
    // A null or foreign array raises. An index variant with no integral value returns null, as
    // does a missing index. For example, Index 3 looks up elements[3].
    Ptr<host::IDDItem> LookupElement(const Ptr<host::IDDItemArray>& ItemArray, plat::Variant& Index) override {
        s_->call("IKernel.LookupElement(" + describe(Index) + ")");
        auto* array = dynamic_cast<cmdfix::ItemArray*>(ItemArray.get());
        if (!array) unsupported("an element lookup without an array");
        auto n = Index.integral();
        if (!n) return {};
        auto it = array->elements.find(*n);
        return it == array->elements.end() ? Ptr<host::IDDItem>() : it->second;
    }
    // Unlike LookupElement, a foreign or null collection returns null instead of raising. Members
    // are matched by the variant's string form.
    Ptr<host::IDDItem> LookupMember(const Ptr<host::IDDMemberCollection>& C, plat::Variant& MemberName) override {
        s_->call("IKernel.LookupMember(" + describe(MemberName) + ")");
        auto* collection = dynamic_cast<Collection*>(C.get());
        if (!collection) return {};
        auto it = collection->members.find(MemberName.asString());
        return it == collection->members.end() ? Ptr<host::IDDItem>() : it->second;
    }
    Ptr<host::IDDMethod> LookupMethod(Ptr<host::IDDItemRef>&) override { unsupported("IKernel.LookupMethod"); }

    std::map<std::string, Ptr<Variable>> variables;
    std::map<std::string, Ptr<Item>> items;  // arrays (and collections) by name

private:
    StatePtr s_;
};

class DiagnosticLog final : public plat::Object<host::IDiagnosticLog> {
public:
    explicit DiagnosticLog(StatePtr s) : s_(std::move(s)) {}
    // Each line goes to the shared log and to State::messages, so tests can check diagnostics on
    // their own.
    void AddMessage(std::string& Text) override {
        s_->call("IDiagnosticLog.AddMessage(" + Text + ")");
        s_->messages.push_back(Text);
    }

private:
    StatePtr s_;
};

class ComponentModel final : public plat::Object<host::IComponentModel> {
public:
    explicit ComponentModel(StatePtr s) : s_(std::move(s)) {}
    Ptr<host::IDDItemCollection> get_Items() override { unsupported("IComponentModel.get_Items"); }
    // Each call returns a new DiagnosticLog. They all write into the same State, so messages
    // gather in one list whichever log object is used.
    Ptr<host::IDiagnosticLog> get_DiagnosticLog() override {
        s_->call("IComponentModel.get_DiagnosticLog()");
        return plat::makeObject<DiagnosticLog, host::IDiagnosticLog>(s_);
    }
    Ptr<host::IMethodContext> GetMethodContext(Ptr<host::IDDMethod>&, std::string&) override {
        unsupported("IComponentModel.GetMethodContext");
    }

private:
    StatePtr s_;
};

// ---------------------------------------------------------------- the host
// Registers the host classes the command helpers create for as long as it lives.
class CommandHost {
public:
    // Members start in declaration order, so `state` exists before the Kernel and the model that
    // receive it. `kernel` is the interface view of the same object that `kernelObj` exposes for
    // setup.
    CommandHost()
        : state(std::make_shared<State>()),
          kernelObj(plat::makeObject<cmdfix::Kernel>(state)),
          kernel(kernelObj),
          model(plat::makeObject<cmdfix::ComponentModel, host::IComponentModel>(state)) {
        // Only these six classes come from the registry; tests create HartCommand objects directly
        // through newCommand.
        reg<ItemRef>(host::CLSID_DDItemRef, "DDItemRef");
        reg<DataItem>(host::CLSID_DDDataItem, "DDDataItem");
        reg<DataItemList>(host::CLSID_DDDataItemList, "DDDataItemList");
        reg<Transaction>(host::CLSID_DDTransaction, "DDTransaction");
        reg<ResponseCode>(host::CLSID_DDResponseCode, "DDResponseCode");
        reg<ResponseCodeList>(host::CLSID_DDResponseCodeList, "DDResponseCodeList");
    }
    // Removes each class id this host added, so the factories, and the State they captured, stay
    // only as long as the host.
    ~CommandHost() {
        for (const auto& clsid : registered_) plat::ClassRegistry::instance().remove(clsid);
    }
    // A copy would remove the same registrations a second time when it is destroyed.
    CommandHost(const CommandHost&) = delete;
    CommandHost& operator=(const CommandHost&) = delete;

    // A new command object.
    Ptr<HartCommand> newCommand() { return plat::makeObject<HartCommand>(state); }

    // A variable with a current value.
    void setVariable(const std::string& name, plat::Variant value) {
        // An existing Variable is reused, so a pointer the component already holds sees the new
        // value; only the first call creates one.
        auto& v = kernelObj->variables[name];
        if (!v) v = plat::makeObject<Variable>(state, name);
        v->value = std::move(value);
    }
    // A plain item of `kind`, to be placed in arrays and collections.
    Ptr<Item> item(const std::string& name, std::int32_t kind) { return plat::makeObject<Item>(state, name, kind); }
    // An item array the Kernel finds by name, with its elements.
    Ptr<Item> array(const std::string& name, std::map<std::int64_t, Ptr<Item>> elements) {
        // The element map is copied into the view, and the array is registered with the Kernel by
        // name; a later array with the same name replaces the earlier entry.
        auto a = item(name, host::ItemKind::ITEM_ARRAY);
        a->array = plat::makeObject<ItemArray>(a.get());
        for (auto& [index, element] : elements) a->array->elements[index] = element;
        kernelObj->items[name] = a;
        return a;
    }
    // A collection item with its members.
    Ptr<Item> collection(const std::string& name, std::map<std::string, Ptr<Item>> members) {
        // Not registered with the Kernel, so it can be reached only as an element or member of
        // another item and resolved through get_AsCollection.
        auto c = item(name, host::ItemKind::COLLECTION);
        c->collection = plat::makeObject<Collection>();
        for (auto& [member, target] : members) c->collection->members[member] = target;
        return c;
    }

    StatePtr state;
    Ptr<cmdfix::Kernel> kernelObj;
    Ptr<host::IKernel> kernel;
    Ptr<host::IComponentModel> model;

private:
    template <class C>
    void reg(const plat::Guid& clsid, std::string name) {
        // The factory captures the State and the name by value, so it stays usable without the
        // host. It logs "new <name>" before it builds the object.
        StatePtr s = state;
        plat::ClassRegistry::instance().add(clsid, name, [s, name] {
            s->call("new " + name);
            return plat::makeObject<C, plat::IUnknown>(s);
        });
        registered_.push_back(clsid);
    }
    // The class ids added by this host, which the destructor removes.
    std::vector<plat::Guid> registered_;
};

}  // namespace cmdfix
