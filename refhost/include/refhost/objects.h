/*
 * Declares the in-memory reference host. Each host interface has a concrete class that derives
 * from plat::Object for the interface and from HostObject for the shared request context, and
 * keeps whatever the component stores in a public Data struct that is read through data(). The
 * item classes derive from ItemBase instead, which adds the bound reference and a ComputeState,
 * and they expose both their own interface and IDDItem. ItemCollectionObj holds registered items
 * in registration order together with a per-name index. ComponentModelObj hands that collection
 * and the diagnostic log to the component, while KernelObj resolves references against a
 * collection of the same type.
 */
#pragma once
// The reference host's objects: one class per host class, each implementing its
// host interface in memory. The component reaches them only through the host
// interfaces; the embedding program and tests read their state through data(),
// which never counts as a host call.
//
// Attributes the component never set stay absent (std::nullopt), so a reader can
// tell "never set" from "set to the default". Objects handed to the host are kept
// as given; an object property set to Nothing is kept as an empty Ptr inside a
// present optional.
#include <array>
#include <deque>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/host.h"
#include "plat/platform.h"
#include "refhost/context.h"

namespace refhost {

// Number of host objects alive in the process (all classes of this header).
std::size_t liveObjects();

// Common base of every host object: the request context and live counting.
class HostObject {
public:
    // Copying is removed, so a host object cannot be duplicated by value; it is passed only by
    // pointer, and each instance stays the single object the component was handed.
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;
    // The host class name ("DDTypeInfo").
    const char* className() const noexcept { return className_; }
    // How the object appears as an argument in a trace ("DDTypeInfo",
    // "DDItemRef(SWLock, 0)", "DDVariable(SWLock)").
    virtual std::string traceName() const { return className_; }

protected:
    // Only derived classes construct a HostObject. ctx is the request context that every call()
    // forwards to. className is kept as a raw pointer and never copied, so it must outlive the
    // object; the string literals passed by the inline constructors in this header meet that rule.
    HostObject(ContextPtr ctx, const char* className);
    // Protected and virtual: outside code cannot delete an object through a HostObject pointer,
    // and the derived destructor still runs when destruction goes through the base.
    virtual ~HostObject();
    // Routes a host operation through the request context. op names the operation and args is
    // perfectly forwarded, so a temporary lambda or a reference reaches ctx_->call without an
    // extra copy. The inline data(), set() and mutableData() members in this header never go
    // through it.
    template <class F>
    void call(std::string_view op, F&& args) const {
        ctx_->call(op, std::forward<F>(args));
    }
    // Overload for operations that carry no arguments; it uses the context's single-argument form
    // instead of passing an empty callable.
    void call(std::string_view op) const { ctx_->call(op); }

    // Protected, so derived classes can reach the context directly as well as through call(); each
    // derived constructor moves its ContextPtr in.
    ContextPtr ctx_;

private:
    // Not owned and never copied; the constructor's lifetime rule applies.
    const char* className_;
};

// The host object behind an interface pointer, or nullptr for Nothing and for
// objects of other origin.
HostObject* hostObjectOf(plat::IUnknown* p);
// Recovers the concrete host class behind an interface pointer with dynamic_cast. An empty Ptr
// gives nullptr without a cast, and an object of another class also gives nullptr, so callers must
// check the result. Example: implOf<TypeInfoObj>(p) gives the object when p holds a TypeInfoObj,
// and nullptr when p holds an EnumEntryObj.
template <class T, class I>
T* implOf(const plat::Ptr<I>& p) {
    return p ? dynamic_cast<T*>(p.get()) : nullptr;
}

// A fixed number of Boolean flags, each remembering whether it was ever written.
template <std::size_t N>
struct FlagSet {
    // Value-initialised, so every flag starts as nullopt, meaning never written, which differs
    // from an explicit false.
    std::array<std::optional<bool>, N> flags{};
    // True as soon as any flag was written, even when every written value is false; a FlagSet<2>
    // whose only write is flags[1] = false is touched, yet setFlags() returns an empty list.
    bool touched() const {
        for (auto& f : flags)
            if (f) return true;
        return false;
    }
    // Indexes of the flags that are true, ascending.
    std::vector<std::int32_t> setFlags() const {
        std::vector<std::int32_t> r;
        // value_or(false) counts never-written flags as false, so only flags explicitly written
        // true are listed; for N = 4 holding {true, nullopt, false, true} the result is {0, 3}.
        for (std::size_t i = 0; i < N; ++i)
            if (flags[i].value_or(false)) r.push_back(static_cast<std::int32_t>(i));
        return r;
    }
};

// ================================================================ core objects

class ItemRefObj final : public plat::Object<host::IDDItemRef>, public HostObject {
public:
    // A default Data has initialised false, name "" and kind 0; initialised is what separates such
    // a reference from one that was given an empty name and kind 0.
    struct Data {
        bool initialised = false;
        std::string name;
        std::int32_t kind = 0;
    };
    explicit ItemRefObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDItemRef") {}
    // Name and Kind are taken by non-const reference to match the host interface's signature,
    // which an override must repeat exactly.
    void Init(std::string& Name, std::int32_t& Kind) override;
    std::string get_Name() override;
    std::int32_t get_Kind() override;
    std::string traceName() const override;
    const Data& data() const { return d_; }
    // The host's own initialisation (not a host call).
    void set(std::string name, std::int32_t kind) {
        // Replaces all of Data in one assignment, so name, kind and initialised change together; a
        // second call overwrites both values.
        d_ = Data{true, std::move(name), kind};
    }

private:
    Data d_;
};

// Name and kind of a reference (uninitialised and foreign references included).
struct RefInfo {
    std::string name;
    std::int32_t kind = 0;
    // The defaulted equality compares name, then kind, so two distinct reference objects with
    // equal name and kind compare equal.
    friend bool operator==(const RefInfo&, const RefInfo&) = default;
};
std::optional<RefInfo> refInfo(const plat::Ptr<host::IDDItemRef>& ref);

class ItemRefListObj final : public plat::Object<host::IDDItemRefList>, public HostObject {
public:
    // The list as the component built it, with one interface pointer per entry.
    struct Data {
        std::vector<plat::Ptr<host::IDDItemRef>> entries;
    };
    explicit ItemRefListObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDItemRefList") {}
    void Add(const plat::Ptr<host::IDDItemRef>& Ref, std::int32_t& Before, std::int32_t& After) override;
    std::int32_t Count() override;
    plat::Ptr<host::IDDItemRef> Item(std::int32_t Index) override;
    const Data& data() const { return d_; }
    // Writable access for the embedding program that bypasses the host interface, so nothing
    // changed here passes through call().
    Data& mutableData() { return d_; }

private:
    Data d_;
};

// Keeps each message as one string in lines; mutableData() lets the embedding program read or
// clear the log without a host call.
class DiagnosticLogObj final : public plat::Object<host::IDiagnosticLog>, public HostObject {
public:
    struct Data {
        std::vector<std::string> lines;
    };
    explicit DiagnosticLogObj(ContextPtr ctx) : HostObject(std::move(ctx), "DiagnosticLog") {}
    void AddMessage(std::string& Text) override;
    const Data& data() const { return d_; }
    Data& mutableData() { return d_; }

private:
    Data d_;
};

// ================================================================ items

// What the host knows of its own computation of an item.
// The binding, the generic view and the IDDItem operations that every item class
// has; objects.cpp defines them once for all eight classes.
#define REFHOST_ITEM_COMMON_DECLS                                              \
    void putref_Id(plat::Ptr<host::IDDItemRef>& Ref) override;                 \
    plat::Ptr<host::IDDItem> get_AsItem() override;                            \
    plat::Ptr<host::IDDItemRef> get_Id() override;                             \
    plat::Ptr<host::IDDVariable> get_AsVariable() override;                    \
    plat::Ptr<host::IDDMethod> get_AsMethod() override;                        \
    plat::Ptr<host::IDDItemArray> get_AsItemArray() override;                  \
    plat::Ptr<host::IDDMemberCollection> get_AsCollection() override;

// Values of ItemBase::state. Only the names are declared here, so the transitions between them
// belong to the code that runs computations.
enum class ComputeState { Never, Computing, Computed, Failed };

// Base of the eight item classes: the binding, the generic view and the host's
// computation state. Each item class implements its own interface and IDDItem.
class ItemBase : public HostObject {
public:
    // The ItemKind of the class.
    virtual std::int32_t itemKind() const = 0;
    // The generic view (no added reference).
    virtual host::IDDItem* itemView() = 0;
    // Returns a reference to the stored Ptr itself, valid only while the item lives; before
    // binding it holds an empty Ptr, which matches boundName() giving "".
    const plat::Ptr<host::IDDItemRef>& boundRef() const { return id_; }
    // The name the item is bound under ("" before binding).
    std::string boundName() const;
    std::string traceName() const override;
    // A public field that no member declared here changes, so the embedding program sets and reads
    // it directly; it starts at Never for every item.
    ComputeState state = ComputeState::Never;

protected:
    using HostObject::HostObject;
    void bind(plat::Ptr<host::IDDItemRef>& ref);
    // The binding reference read by boundRef(); it is protected, so only item classes and bind()
    // change it.
    plat::Ptr<host::IDDItemRef> id_;
};

// ---------------------------------------------------------------- variables

class VariableClassSetObj final : public plat::Object<host::IDDVariableClassSet>, public HostObject {
public:
    // One optional flag per host::VariableClass index, so the array length follows
    // host::VariableClass::kFlagCount; put_Flag takes the index by reference to match the
    // interface.
    struct Data {
        FlagSet<host::VariableClass::kFlagCount> flags;
    };
    explicit VariableClassSetObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDVariableClassSet") {}
    void put_Flag(std::int32_t& Index, plat::VBool Value) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// Besides its put_ methods it offers get_Description, so the component can read a description back
// from an entry it filled.
class EnumEntryObj final : public plat::Object<host::IDDEnumEntry>, public HostObject {
public:
    struct Data {
        std::optional<std::int32_t> value;
        std::optional<std::string> description, help;
    };
    explicit EnumEntryObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDEnumEntry") {}
    void put_Value(std::int32_t Value) override;
    std::string get_Description() override;
    void put_Description(const std::string& Description) override;
    void put_Help(const std::string& Help) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// Values are Variants, so one list can mix numbers and text exactly as the component passes them.
class IndexValueListObj final : public plat::Object<host::IDDIndexValueList>, public HostObject {
public:
    struct Data {
        std::vector<plat::Variant> values;
    };
    explicit IndexValueListObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDIndexValueList") {}
    void Add(const plat::Variant& Value) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// kind and the two OutputFlag flags are independent, so a reader can see which of the three the
// component ever set.
class OutputClassObj final : public plat::Object<host::IDDOutputClass>, public HostObject {
public:
    struct Data {
        std::optional<std::int32_t> kind;
        FlagSet<2> flags;  // OutputFlag
    };
    explicit OutputClassObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDOutputClass") {}
    void put_Flag(std::int32_t& Index, plat::VBool Value) override;
    void put_Kind(std::int32_t Kind) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

class OutputClassListObj final : public plat::Object<host::IDDOutputClassList>, public HostObject {
public:
    struct Data {
        std::vector<plat::Ptr<host::IDDOutputClass>> entries;
    };
    explicit OutputClassListObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDOutputClassList") {}
    void Add(const plat::Ptr<host::IDDOutputClass>& OutputClass) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// outputClasses has three observable states: nullopt, a present empty Ptr, or a list. A plain Ptr,
// which is all get_OutputClasses returns, could not tell the first two apart.
class BitEnumStatusObj final : public plat::Object<host::IDDBitEnumStatus>, public HostObject {
public:
    struct Data {
        std::optional<plat::Ptr<host::IDDOutputClassList>> outputClasses;
        // Sixteen status classes, so only indexes 0 to 15 have a slot in the array.
        FlagSet<16> statusClasses;  // StatusClass
    };
    explicit BitEnumStatusObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDBitEnumStatus") {}
    plat::Ptr<host::IDDOutputClassList> get_OutputClasses() override;
    void putref_OutputClasses(const plat::Ptr<host::IDDOutputClassList>& OutputClasses) override;
    void put_StatusClass(std::int32_t& Index, plat::VBool Value) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// Collects an entry's value, texts, functional class, status and actions; the three object
// properties use the optional form, so Nothing and never-set differ.
class BitEnumEntryObj final : public plat::Object<host::IDDBitEnumEntry>, public HostObject {
public:
    struct Data {
        std::optional<std::int32_t> value;
        std::optional<std::string> description, help;
        std::optional<plat::Ptr<host::IDDVariableClassSet>> functionalClass;
        std::optional<plat::Ptr<host::IDDBitEnumStatus>> status;
        std::optional<plat::Ptr<host::IDDItemRef>> actions;
    };
    explicit BitEnumEntryObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDBitEnumEntry") {}
    void put_Value(std::int32_t Value) override;
    void put_Description(const std::string& Description) override;
    void put_Help(const std::string& Help) override;
    void putref_FunctionalClass(const plat::Ptr<host::IDDVariableClassSet>& FunctionalClass) override;
    plat::Ptr<host::IDDBitEnumStatus> get_Status() override;
    void putref_Status(const plat::Ptr<host::IDDBitEnumStatus>& Status) override;
    void putref_Actions(const plat::Ptr<host::IDDItemRef>& Actions) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// Scalars are set through put_ methods only, while the enum entry, the indexed item array and the
// index values each have both a getter and a putref.
class TypeInfoObj final : public plat::Object<host::IDDTypeInfo>, public HostObject {
public:
    struct Data {
        std::optional<std::int32_t> typeCode;
        std::optional<std::int16_t> size;
        std::optional<std::int16_t> arithmeticOption;
        // Vectors of pairs keep the order in which each limit index was first set, which an
        // ordered or hashed map would lose.
        std::vector<std::pair<std::int32_t, plat::Variant>> minValues, maxValues;  // by limit index, in first-set order
        std::optional<plat::Variant> scalingFactor;
        std::optional<std::string> displayFormat, editFormat;
        std::optional<std::int32_t> maxEnumValue, maxBitEnumValue;
        // Entries in insertion order; an entry stored again under the same value
        // replaces the earlier one in place.
        std::vector<std::pair<std::int32_t, plat::Ptr<host::IDDEnumEntry>>> enumEntries;
        // Uses the same pair layout as enumEntries. Under the rule above, storing enum values 5, 3
        // and then 5 again leaves two entries in the order 5, 3, with the second object for 5 in
        // the first slot.
        std::vector<std::pair<std::int32_t, plat::Ptr<host::IDDBitEnumEntry>>> bitEnumEntries;
        std::optional<plat::Ptr<host::IDDItemArray>> indexedItemArray;
        std::optional<plat::Ptr<host::IDDIndexValueList>> indexValues;
    };
    explicit TypeInfoObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDTypeInfo") {}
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
    const Data& data() const { return d_; }

private:
    Data d_;
};

// Exposes two interfaces from one object, IDDVariable for its own properties and IDDItem for the
// generic view, and takes its binding and compute state from ItemBase.
class VariableObj final : public plat::Object<host::IDDVariable, host::IDDItem>, public ItemBase {
public:
    struct Data {
        std::optional<plat::VBool> validity;
        std::optional<std::string> label, help, constantUnit;
        // Held as the concrete VariableClassSetObj rather than an optional interface pointer, so
        // the embedding program reads its flags without a cast.
        plat::Ptr<VariableClassSetObj> classSet;
        FlagSet<2> handling;  // HandlingFlag
        // A plain Ptr, not optional: per giveFreshType() the host supplies its own empty type
        // object before each computation, so no never-set state is tracked for it.
        plat::Ptr<host::IDDTypeInfo> type;
        // The four action lists are each optional, so a list that was never assigned and a list
        // assigned Nothing stay distinct.
        std::optional<plat::Ptr<host::IDDItemRefList>> preEdit, postEdit, postRead, postWrite;
    };
    // Defined out of line, unlike the constructors of most classes here.
    explicit VariableObj(ContextPtr ctx);
    // IDDVariable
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
    plat::Variant get_Value() override;
    REFHOST_ITEM_COMMON_DECLS

    std::int32_t itemKind() const override { return host::ItemKind::VARIABLE; }
    // Resolves to the IDDItem base that plat::Object<host::IDDVariable, host::IDDItem> supplies;
    // each item class returns this the same way.
    host::IDDItem* itemView() override { return this; }
    const Data& data() const { return d_; }
    // The host's own choice before each computation: a new, empty type object.
    void giveFreshType();

private:
    Data d_;
};

// ---------------------------------------------------------------- commands

class DataItemObj final : public plat::Object<host::IDDDataItem>, public HostObject {
public:
    // type comes from Init, while the other fields come from put_ and putref_ calls, so a reader
    // can tell a data item that was never initialised.
    struct Data {
        std::optional<std::int32_t> type;  // DataItemType, from Init
        std::optional<plat::Variant> constant;
        std::optional<plat::Ptr<host::IDDItemRef>> reference;
        std::optional<std::int32_t> mask;
        std::optional<plat::VBool> info, index;
    };
    explicit DataItemObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDDataItem") {}
    void put_Mask(std::int32_t Mask) override;
    void put_Index(plat::VBool Index) override;
    void put_Info(plat::VBool Info) override;
    void Init(std::int32_t Type) override;
    void put_ConstantValue(const plat::Variant& ConstantValue) override;
    void putref_Reference(const plat::Ptr<host::IDDItemRef>& Reference) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// Add takes Before and After by non-const reference to match the interface, as the item-reference
// and element lists do.
class DataItemListObj final : public plat::Object<host::IDDDataItemList>, public HostObject {
public:
    struct Data {
        std::vector<plat::Ptr<host::IDDDataItem>> entries;
    };
    explicit DataItemListObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDDataItemList") {}
    void Add(const plat::Ptr<host::IDDDataItem>& Item, std::int32_t& Before, std::int32_t& After) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// The request and reply lists each have a getter and a putref, and both are kept in optional form.
class TransactionObj final : public plat::Object<host::IDDTransaction>, public HostObject {
public:
    struct Data {
        std::optional<std::int16_t> number;
        std::optional<plat::Ptr<host::IDDDataItemList>> request, reply;
    };
    explicit TransactionObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDTransaction") {}
    // number is a 16-bit value, stored as given.
    void put_Number(std::int16_t Number) override;
    plat::Ptr<host::IDDDataItemList> get_Request() override;
    void putref_Request(const plat::Ptr<host::IDDDataItemList>& Request) override;
    plat::Ptr<host::IDDDataItemList> get_Reply() override;
    void putref_Reply(const plat::Ptr<host::IDDDataItemList>& Reply) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

class TransactionListObj final : public plat::Object<host::IDDTransactionList>, public HostObject {
public:
    struct Data {
        std::vector<plat::Ptr<host::IDDTransaction>> entries;
    };
    explicit TransactionListObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDTransactionList") {}
    void Add(const plat::Ptr<host::IDDTransaction>& Transaction) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// value is 16-bit and type 32-bit; every field is optional and is filled by its own put_ method.
class ResponseCodeObj final : public plat::Object<host::IDDResponseCode>, public HostObject {
public:
    struct Data {
        std::optional<std::int16_t> value;
        std::optional<std::string> description, help;
        std::optional<std::int32_t> type;
    };
    explicit ResponseCodeObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDResponseCode") {}
    void put_Value(std::int16_t Value) override;
    void put_Description(const std::string& Description) override;
    void put_Help(const std::string& Help) override;
    void put_Type(std::int32_t Type) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

class ResponseCodeListObj final : public plat::Object<host::IDDResponseCodeList>, public HostObject {
public:
    struct Data {
        std::vector<plat::Ptr<host::IDDResponseCode>> entries;
    };
    explicit ResponseCodeListObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDResponseCodeList") {}
    void Add(const plat::Ptr<host::IDDResponseCode>& ResponseCode) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// Same two-interface shape as VariableObj; its transaction list is the host's own, while the
// response code list comes from the component.
class HartCommandObj final : public plat::Object<host::IDDHartCommand, host::IDDItem>, public ItemBase {
public:
    struct Data {
        std::optional<std::int16_t> number;
        std::optional<std::int32_t> operation;
        // Concrete and not optional: the command holds its own list, resetTransactions() replaces
        // it, and there is no putref_Transactions to set it from outside.
        plat::Ptr<TransactionListObj> transactions;  // the command's own list
        std::optional<plat::Ptr<host::IDDResponseCodeList>> responseCodes;
    };
    explicit HartCommandObj(ContextPtr ctx);
    // IDDHartCommand
    void put_Number(std::int16_t Number) override;
    plat::Ptr<host::IDDTransactionList> get_Transactions() override;
    plat::Ptr<host::IDDResponseCodeList> get_ResponseCodes() override;
    void putref_ResponseCodes(const plat::Ptr<host::IDDResponseCodeList>& ResponseCodes) override;
    void put_Operation(std::int32_t Operation) override;
    REFHOST_ITEM_COMMON_DECLS

    std::int32_t itemKind() const override { return host::ItemKind::COMMAND; }
    host::IDDItem* itemView() override { return this; }
    const Data& data() const { return d_; }
    // The host's own choice before each computation: an empty transaction list.
    void resetTransactions();

private:
    Data d_;
};

// ---------------------------------------------------------------- methods

class MethodClassSetObj final : public plat::Object<host::IDDMethodClassSet>, public HostObject {
public:
    // One optional flag per host::MethodClass index, sized by host::MethodClass::kFlagCount.
    struct Data {
        FlagSet<host::MethodClass::kFlagCount> flags;
    };
    explicit MethodClassSetObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDMethodClassSet") {}
    void put_Flag(std::int32_t& Index, plat::VBool Value) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

class MethodObj final : public plat::Object<host::IDDMethod, host::IDDItem>, public ItemBase {
public:
    struct Data {
        std::optional<std::string> label, help;
        // Concrete like the variable's class set, so its flags can be read from data() without a
        // cast.
        plat::Ptr<MethodClassSetObj> classSet;
        std::optional<plat::VBool> validity;
    };
    explicit MethodObj(ContextPtr ctx);
    // IDDMethod
    void put_Label(const std::string& Label) override;
    void put_Help(const std::string& Help) override;
    plat::Ptr<host::IDDMethodClassSet> get_Class() override;
    void put_Validity(plat::VBool Validity) override;
    plat::VBool get_Validity() override;
    REFHOST_ITEM_COMMON_DECLS

    std::int32_t itemKind() const override { return host::ItemKind::METHOD; }
    host::IDDItem* itemView() override { return this; }
    const Data& data() const { return d_; }

private:
    Data d_;
};

// ---------------------------------------------------------------- relations

class RefListObj final : public plat::Object<host::IDDRefList>, public HostObject {
public:
    struct Data {
        std::vector<plat::Ptr<host::IDDItemRef>> entries;
    };
    explicit RefListObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDRefList") {}
    // Add takes the Ptr by non-const reference, as the interface declares; unlike the
    // item-reference list, it has no Before and After arguments.
    void Add(plat::Ptr<host::IDDItemRef>& Ref) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// Both reference lists use the optional form, and each has a getter and a putref.
class RefreshRelationObj final : public plat::Object<host::IDDRefreshRelation, host::IDDItem>, public ItemBase {
public:
    struct Data {
        std::optional<plat::Ptr<host::IDDRefList>> refreshItems, triggerItems;
    };
    explicit RefreshRelationObj(ContextPtr ctx) : ItemBase(std::move(ctx), "DDRefreshRelation") {}
    plat::Ptr<host::IDDRefList> get_RefreshItems() override;
    void putref_RefreshItems(const plat::Ptr<host::IDDRefList>& RefreshItems) override;
    plat::Ptr<host::IDDRefList> get_TriggerItems() override;
    void putref_TriggerItems(const plat::Ptr<host::IDDRefList>& TriggerItems) override;
    REFHOST_ITEM_COMMON_DECLS

    std::int32_t itemKind() const override { return host::ItemKind::REFRESH; }
    host::IDDItem* itemView() override { return this; }
    const Data& data() const { return d_; }

private:
    Data d_;
};

class UnitRelationObj final : public plat::Object<host::IDDUnitRelation, host::IDDItem>, public ItemBase {
public:
    struct Data {
        std::optional<plat::Ptr<host::IDDRefList>> dependents;
        std::optional<plat::Ptr<host::IDDItemRef>> unitVariable;
    };
    explicit UnitRelationObj(ContextPtr ctx) : ItemBase(std::move(ctx), "DDUnitRelation") {}
    plat::Ptr<host::IDDRefList> get_DependentVariables() override;
    void putref_DependentVariables(const plat::Ptr<host::IDDRefList>& DependentVariables) override;
    // The unit variable can be stored, but this class declares no getter for it, so only data()
    // shows it.
    void putref_UnitVariable(const plat::Ptr<host::IDDItemRef>& UnitVariable) override;
    REFHOST_ITEM_COMMON_DECLS

    std::int32_t itemKind() const override { return host::ItemKind::UNIT; }
    host::IDDItem* itemView() override { return this; }
    const Data& data() const { return d_; }

private:
    Data d_;
};

// ---------------------------------------------------------------- item arrays

class ArrayElementObj final : public plat::Object<host::IDDArrayElement>, public HostObject {
public:
    struct Data {
        // Held as int16; an element index Variant passed to KernelObj::LookupElement is compared
        // against values of this type.
        std::optional<std::int16_t> index;
        std::optional<plat::Ptr<host::IDDItemRef>> reference;
        std::optional<std::string> description, help;
    };
    explicit ArrayElementObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDArrayElement") {}
    std::int16_t get_Index() override;
    void put_Index(std::int16_t Index) override;
    void putref_Reference(const plat::Ptr<host::IDDItemRef>& Reference) override;
    void put_Description(const std::string& Description) override;
    void put_Help(const std::string& Help) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

class ElementListObj final : public plat::Object<host::IDDElementList>, public HostObject {
public:
    struct Data {
        std::vector<plat::Ptr<host::IDDArrayElement>> entries;
    };
    explicit ElementListObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDElementList") {}
    // Add, Count and Item give positional access; Item takes an int32 index into the entries
    // vector.
    void Add(plat::Ptr<host::IDDArrayElement>& Element, std::int32_t& Before, std::int32_t& After) override;
    std::int32_t Count() override;
    plat::Ptr<host::IDDArrayElement> Item(std::int32_t Index) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// An item that holds only help text and an optional element list, besides the binding from
// ItemBase.
class ItemArrayObj final : public plat::Object<host::IDDItemArray, host::IDDItem>, public ItemBase {
public:
    struct Data {
        std::optional<std::string> help;
        std::optional<plat::Ptr<host::IDDElementList>> elements;
    };
    explicit ItemArrayObj(ContextPtr ctx) : ItemBase(std::move(ctx), "DDItemArray") {}
    void put_Help(const std::string& Help) override;
    plat::Ptr<host::IDDElementList> get_Elements() override;
    void putref_Elements(const plat::Ptr<host::IDDElementList>& Elements) override;
    REFHOST_ITEM_COMMON_DECLS

    std::int32_t itemKind() const override { return host::ItemKind::ITEM_ARRAY; }
    host::IDDItem* itemView() override { return this; }
    const Data& data() const { return d_; }

private:
    Data d_;
};

// ---------------------------------------------------------------- collections

class MemberObj final : public plat::Object<host::IDDMember>, public HostObject {
public:
    struct Data {
        // The member name is stored as text, while KernelObj::LookupMember receives the name it
        // looks for as a Variant.
        std::optional<std::string> name;
        std::optional<plat::Ptr<host::IDDItemRef>> reference;
        std::optional<std::string> description, help;
    };
    explicit MemberObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDMember") {}
    void put_Name(const std::string& Name) override;
    void putref_Reference(const plat::Ptr<host::IDDItemRef>& Reference) override;
    void put_Description(const std::string& Description) override;
    void put_Help(const std::string& Help) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// Add takes the member by non-const reference and has no position arguments.
class MemberListObj final : public plat::Object<host::IDDMemberList>, public HostObject {
public:
    struct Data {
        std::vector<plat::Ptr<host::IDDMember>> entries;
    };
    explicit MemberListObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDMemberList") {}
    void Add(plat::Ptr<host::IDDMember>& Member) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

class MemberCollectionObj final : public plat::Object<host::IDDMemberCollection, host::IDDItem>, public ItemBase {
public:
    struct Data {
        std::optional<std::string> label;
        std::optional<plat::Ptr<host::IDDMemberList>> members;
    };
    explicit MemberCollectionObj(ContextPtr ctx) : ItemBase(std::move(ctx), "DDMemberCollection") {}
    void put_Label(const std::string& Label) override;
    plat::Ptr<host::IDDMemberList> get_Members() override;
    void putref_Members(const plat::Ptr<host::IDDMemberList>& Members) override;
    REFHOST_ITEM_COMMON_DECLS

    std::int32_t itemKind() const override { return host::ItemKind::COLLECTION; }
    host::IDDItem* itemView() override { return this; }
    const Data& data() const { return d_; }

private:
    Data d_;
};

// ---------------------------------------------------------------- menus

class MenuItemObj final : public plat::Object<host::IDDMenuItem>, public HostObject {
public:
    struct Data {
        std::optional<plat::Ptr<host::IDDItemRef>> reference;
        // Two MenuItemQualifier flags, so indexes 0 and 1 are the only slots.
        FlagSet<2> qualifiers;  // MenuItemQualifier
    };
    explicit MenuItemObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDMenuItem") {}
    void putref_Reference(const plat::Ptr<host::IDDItemRef>& Reference) override;
    void put_Qualifier(std::int32_t& Index, plat::VBool Value) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

// Unlike the member list, Add here takes Before and After by non-const reference.
class MenuItemListObj final : public plat::Object<host::IDDMenuItemList>, public HostObject {
public:
    struct Data {
        std::vector<plat::Ptr<host::IDDMenuItem>> entries;
    };
    explicit MenuItemListObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDMenuItemList") {}
    void Add(plat::Ptr<host::IDDMenuItem>& Item, std::int32_t& Before, std::int32_t& After) override;
    const Data& data() const { return d_; }

private:
    Data d_;
};

class MenuObj final : public plat::Object<host::IDDMenu, host::IDDItem>, public ItemBase {
public:
    struct Data {
        std::optional<std::string> label;
        std::optional<plat::Ptr<host::IDDMenuItemList>> items;
    };
    explicit MenuObj(ContextPtr ctx) : ItemBase(std::move(ctx), "DDMenu") {}
    plat::Ptr<host::IDDMenuItemList> get_Items() override;
    void putref_Items(const plat::Ptr<host::IDDMenuItemList>& Items) override;
    void put_Label(const std::string& Label) override;
    REFHOST_ITEM_COMMON_DECLS

    std::int32_t itemKind() const override { return host::ItemKind::MENU; }
    host::IDDItem* itemView() override { return this; }
    const Data& data() const { return d_; }

private:
    Data d_;
};

// ================================================================ model and kernel

// One registered item, in registration order.
struct RegisteredItem {
    // A name registered twice has two entries; the finds return the later one.
    std::string name;
    std::int32_t kind = 0;
    plat::Ptr<host::IDDItem> item;
    // A raw pointer, valid only while the object behind item lives; it gives ItemBase access
    // (state, boundName) without casting item.
    ItemBase* impl = nullptr;  // the host object behind `item`
};

class ItemCollectionObj final : public plat::Object<host::IDDItemCollection>, public HostObject {
public:
    struct Data {
        // A deque keeps references to existing elements valid when items are appended at either
        // end, so RegisteredItem pointers from find() stay usable after later registrations, where
        // a vector could reallocate and leave them dangling.
        std::deque<RegisteredItem> items;  // registration order; entries never move
    };
    explicit ItemCollectionObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDItemCollection") {}
    void Add(const plat::Ptr<host::IDDItem>& Item) override;
    plat::Ptr<host::IDDItem> Lookup(const plat::Ptr<host::IDDItemRef>& Ref) override;
    const Data& data() const { return d_; }
    // The item registered last under (name, kind), without counting a call.
    const RegisteredItem* find(const std::string& name, std::int32_t kind) const;
    // The item registered last under name, of any kind.
    const RegisteredItem* find(const std::string& name) const;

private:
    Data d_;
    // Registering A at position 0, B at 1 and A again at 2 leaves latest_["A"] = 2. One position
    // per name cannot answer a (name, kind) query on its own when the latest entry under that name
    // has another kind.
    std::unordered_map<std::string, std::size_t> latest_;  // name -> position registered last
};

class ComponentModelObj final : public plat::Object<host::IComponentModel>, public HostObject {
public:
    // Keeps the item collection and the log it is given as concrete types, so the host reaches
    // their data() without a cast, while the component is given only the interfaces.
    ComponentModelObj(ContextPtr ctx, plat::Ptr<ItemCollectionObj> items, plat::Ptr<DiagnosticLogObj> log);
    plat::Ptr<host::IDDItemCollection> get_Items() override;
    plat::Ptr<host::IDiagnosticLog> get_DiagnosticLog() override;
    // A new method context (refhost/method.h) for the run in progress.
    plat::Ptr<host::IMethodContext> GetMethodContext(plat::Ptr<host::IDDMethod>& Obj, std::string& Name) override;

private:
    plat::Ptr<ItemCollectionObj> items_;
    plat::Ptr<DiagnosticLogObj> log_;
};

class KernelObj final : public plat::Object<host::IKernel>, public HostObject {
public:
    // Holds an ItemCollectionObj of the same type the model holds, so both can be given one
    // collection and see the same registrations.
    KernelObj(ContextPtr ctx, plat::Ptr<ItemCollectionObj> items);
    plat::Ptr<host::IDDVariable> LookupVariable(plat::Ptr<host::IDDItemRef>& Ref) override;
    plat::Ptr<host::IDDItemArray> LookupItemArray(plat::Ptr<host::IDDItemRef>& Ref) override;
    plat::Ptr<host::IDDMemberCollection> LookupCollection(plat::Ptr<host::IDDItemRef>& Ref) override;
    // The index arrives as a Variant. By indexMatches, a Double 3.0 selects element 3, a Double
    // 3.5 equals no integer and selects none, and the text "3" selects none.
    plat::Ptr<host::IDDItem> LookupElement(const plat::Ptr<host::IDDItemArray>& ItemArray,
                                           plat::Variant& Index) override;
    plat::Ptr<host::IDDItem> LookupMember(const plat::Ptr<host::IDDMemberCollection>& Collection,
                                          plat::Variant& MemberName) override;
    plat::Ptr<host::IDDMethod> LookupMethod(plat::Ptr<host::IDDItemRef>& Ref) override;

private:
    // One search shared by the typed Lookup methods: each passes the kind it expects and an
    // operation name.
    const RegisteredItem* lookup(const plat::Ptr<host::IDDItemRef>& ref, std::int32_t kind, const char* op);
    // Takes the optional form used by the reference fields of ArrayElementObj and MemberObj data,
    // so never-set and Nothing references both reach it unchanged.
    plat::Ptr<host::IDDItem> resolve(const std::optional<plat::Ptr<host::IDDItemRef>>& ref) const;
    plat::Ptr<ItemCollectionObj> items_;
};

// Whether an element index Variant selects element index `index`: integral kinds,
// Single and Double compare numerically; Empty, Null, text and objects select none.
bool indexMatches(const plat::Variant& v, std::int16_t index);

// Creates a host object of the class named (as in host::kHostClasses), not counted
// as a host call. Raises E_INVALIDARG for an unknown name.
plat::Ptr<plat::IUnknown> createHostObject(const ContextPtr& ctx, std::string_view className);

}  // namespace refhost
