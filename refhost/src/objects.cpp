// The reference host's objects. Every interface operation first reports itself to
// the request context (counting, trace, fault injection), then does its work on
// the object's own data.
#include "refhost/objects.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>

#include "refhost/method.h"
#include "trace.h"

namespace refhost {

using plat::Ptr;
using plat::Variant;
using plat::VBool;
using trace::args;
using trace::Raw;
namespace hr = plat::hr;

// ---------------------------------------------------------------- context
void Context::creation(std::string_view className) {
    // Creations are reported only while a request is current; with no request, nothing is counted,
    // traced or failed.
    Request* r = current();
    if (!r) return;
    // Creations advance the same counter that the fault message calls the host call number, so n
    // is this event's 1-based position in the request. With failAt set to 3, the third counted
    // event is the one that fails.
    std::size_t n = ++r->count;
    bool fail = r->failAt && *r->failAt == n;
    // When the request neither traces nor fails here, the return comes before the "new …" text is
    // built, so untraced requests do not pay for string concatenation.
    if (!r->trace && !fail) return;
    // For className "DDVariable", the recorded text is "new DDVariable".
    land(*r, n, "new " + std::string(className), fail);
}

// The text is appended to the trace before the fault is raised, so a traced request shows the call
// that failed as its last entry. Swapping the two steps would drop that entry, because fault does
// not return.
void Context::land(Request& r, std::size_t n, std::string text, bool fail) {
    if (r.trace) r.calls.push_back(text);
    if (fail) fault(n, text);
}

void Context::fault(std::size_t n, const std::string& text) {
    // For n = 3 and the text "new DDMenu", the message reads "Injected fault at host call 3: new
    // DDMenu", raised as E_FAIL from source "refhost".
    plat::raise(hr::E_FAIL, "refhost", "Injected fault at host call " + std::to_string(n) + ": " + text);
}

// ---------------------------------------------------------------- base
namespace {
// Counts HostObjects that have been constructed and not yet destroyed. It is atomic because
// constructors and destructors may run on different threads.
std::atomic<std::size_t> gLive{0};

// Raises E_INVALIDARG for values out of range or of the wrong kind. The source is "refhost." plus
// where, e.g. "refhost.DDItemRefList".
[[noreturn]] void invalid(const char* where, const std::string& what) {
    plat::raise(hr::E_INVALIDARG, std::string("refhost.") + where, what);
}
// Raises E_POINTER when an object argument is Nothing, so callers can tell a missing object from a
// bad value.
[[noreturn]] void nothing(const char* where, const std::string& what) {
    plat::raise(hr::E_POINTER, std::string("refhost.") + where, what);
}

// The index must lie in 0..N-1. With N = 8, index 8 or -1 raises "Flag index 8 is outside 0..7"
// and leaves the set unchanged.
template <std::size_t N>
void setFlag(FlagSet<N>& set, std::int32_t index, VBool value, const char* where) {
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        invalid(where, "Flag index " + std::to_string(index) + " is outside 0.." + std::to_string(N - 1));
    // Any nonzero VBool is stored as true, not only the platform's canonical true value.
    set.flags[static_cast<std::size_t>(index)] = value != 0;
}

// Inserts before the 1-based position `before` (0 appends); `after` must be 0.
template <class T>
void insertAt(std::vector<T>& list, T entry, std::int32_t before, std::int32_t after, const char* where) {
    // The Nothing check runs first, so a null entry is reported as E_POINTER even when Before or
    // After are also invalid.
    if (!entry) nothing(where, "Add needs an object, not Nothing");
    if (after != 0) invalid(where, "After must be 0 (it is " + std::to_string(after) + ")");
    // Before may equal size+1. With 2 entries, Before 3 inserts at index 2, which is the end, just
    // like Before 0. Before 1 inserts at the front, and Before 4 raises.
    if (before < 0 || static_cast<std::size_t>(before) > list.size() + 1)
        invalid(where, "Before " + std::to_string(before) + " is outside 0.." + std::to_string(list.size() + 1));
    // The position is 1-based, so (before - 1) is the vector index. 0 is reserved to mean append.
    if (before == 0)
        list.push_back(std::move(entry));
    else
        list.insert(list.begin() + (before - 1), std::move(entry));
}

// Appends with no position arguments. It rejects Nothing the same way insertAt does, and
// duplicates are kept.
template <class T>
void append(std::vector<T>& list, T entry, const char* where) {
    if (!entry) nothing(where, "Add needs an object, not Nothing");
    list.push_back(std::move(entry));
}

template <class I, class Obj>
Ptr<I> self(Obj* o) {
    return Ptr<I>(static_cast<I*>(o));
}
}  // namespace

// Returns how many HostObjects are alive at this moment. The value can change right after reading
// if other threads create or release objects.
std::size_t liveObjects() { return gLive.load(); }

// The constructor counts the object as live; the destructor below undoes the count, so each
// HostObject contributes exactly one while it exists.
HostObject::HostObject(ContextPtr ctx, const char* className) : ctx_(std::move(ctx)), className_(className) {
    ++gLive;
}
HostObject::~HostObject() { --gLive; }

// A null pointer gives null, and so does any object whose class does not derive from HostObject,
// because dynamic_cast fails.
HostObject* hostObjectOf(plat::IUnknown* p) { return p ? dynamic_cast<HostObject*>(p) : nullptr; }

// ---------------------------------------------------------------- item references
void ItemRefObj::Init(std::string& Name, std::int32_t& Kind) {
    // The arguments are handed over as a lambda, so they are built only when call invokes it. The
    // call is reported before the fields change, so an injected fault leaves the reference
    // uninitialised.
    call("IDDItemRef.Init", [&] { return args(Name, Kind); });
    // The initialised flag lets traceName tell a reference never set from one initialised with an
    // empty name.
    d_.initialised = true;
    d_.name = Name;
    d_.kind = Kind;
}
std::string ItemRefObj::get_Name() {
    call("IDDItemRef.get_Name");
    return d_.name;
}
std::int32_t ItemRefObj::get_Kind() {
    call("IDDItemRef.get_Kind");
    return d_.kind;
}
std::string ItemRefObj::traceName() const {
    // Before Init, the trace shows "DDItemRef()". After Init("Flow", 2), it shows "DDItemRef(Flow,
    // 2)".
    if (!d_.initialised) return "DDItemRef()";
    return "DDItemRef(" + d_.name + ", " + std::to_string(d_.kind) + ")";
}

// Null gives nullopt. This host's own references are read straight from their data without call(),
// so reading them is never counted, traced or failed.
std::optional<RefInfo> refInfo(const Ptr<host::IDDItemRef>& ref) {
    if (!ref) return std::nullopt;
    // The dynamic_cast succeeds only for ItemRefObj. Any other implementation falls through to its
    // interface getters.
    if (auto* r = dynamic_cast<ItemRefObj*>(ref.get())) return RefInfo{r->data().name, r->data().kind};
    // A reference of other origin: asked through its interface (not a host call).
    return RefInfo{ref->get_Name(), ref->get_Kind()};
}

void ItemRefListObj::Add(const Ptr<host::IDDItemRef>& Ref, std::int32_t& Before, std::int32_t& After) {
    call("IDDItemRefList.Add", [&] { return args(Ref, Before, After); });
    // Before is 1-based and 0 appends. After must be 0, and a Nothing reference raises E_POINTER.
    insertAt(d_.entries, Ref, Before, After, "DDItemRefList");
}
// The size is narrowed to int32. The count excludes nothing: every added entry is counted,
// duplicates included.
std::int32_t ItemRefListObj::Count() {
    call("IDDItemRefList.Count");
    return static_cast<std::int32_t>(d_.entries.size());
}
Ptr<host::IDDItemRef> ItemRefListObj::Item(std::int32_t Index) {
    call("IDDItemRefList.Item", [&] { return args(Index); });
    // Item is 0-based, unlike Add's 1-based Before. With 3 entries, Item accepts 0..2, and Item 3
    // raises "Item 3 is outside the list of 3".
    if (Index < 0 || static_cast<std::size_t>(Index) >= d_.entries.size())
        invalid("DDItemRefList", "Item " + std::to_string(Index) + " is outside the list of " +
                                     std::to_string(d_.entries.size()));
    return d_.entries[static_cast<std::size_t>(Index)];
}

void DiagnosticLogObj::AddMessage(std::string& Text) {
    call("IDiagnosticLog.AddMessage", [&] { return args(Text); });
    // Each message is kept in the log in arrival order, duplicates included.
    d_.lines.push_back(Text);
    // The same text is also copied onto the current request, if there is one, so a request sees
    // only the messages logged while it was current.
    if (Request* r = ctx_->current()) r->messages.push_back(Text);
}

// ---------------------------------------------------------------- item base
std::string ItemBase::boundName() const {
    // Gives an empty string when no reference is bound. An empty string is therefore also what a
    // reference with an empty name yields.
    auto info = refInfo(id_);
    return info ? info->name : std::string();
}
std::string ItemBase::traceName() const {
    auto info = refInfo(id_);
    // An unbound item traces as its bare class name, e.g. "DDMethod". A bound one traces as
    // "DDMethod(Reset)".
    if (!info) return className();
    return std::string(className()) + "(" + info->name + ")";
}
// Binding replaces any earlier reference and does not check its kind. The kind is checked only
// when the item is added to an ItemCollectionObj.
void ItemBase::bind(Ptr<host::IDDItemRef>& ref) { id_ = ref; }

// The IDDItem operations and the binding are the same for all eight item classes.
#define REFHOST_ITEM_COMMON(Cls, Iface)                                                                 \
    void Cls::putref_Id(Ptr<host::IDDItemRef>& Ref) {                                                   \
        call(#Iface ".putref_Id", [&] { return args(Ref); });                                           \
        bind(Ref);                                                                                      \
    }                                                                                                   \
    Ptr<host::IDDItem> Cls::get_AsItem() {                                                              \
        call(#Iface ".get_AsItem");                                                                     \
        return self<host::IDDItem>(this);                                                               \
    }                                                                                                   \
    Ptr<host::IDDItemRef> Cls::get_Id() {                                                               \
        call("IDDItem.get_Id");                                                                         \
        return id_;                                                                                     \
    }                                                                                                   \
    Ptr<host::IDDVariable> Cls::get_AsVariable() {                                                      \
        call("IDDItem.get_AsVariable");                                                                 \
        return view<host::IDDVariable>(this);                                                           \
    }                                                                                                   \
    Ptr<host::IDDMethod> Cls::get_AsMethod() {                                                          \
        call("IDDItem.get_AsMethod");                                                                   \
        return view<host::IDDMethod>(this);                                                             \
    }                                                                                                   \
    Ptr<host::IDDItemArray> Cls::get_AsItemArray() {                                                    \
        call("IDDItem.get_AsItemArray");                                                                \
        return view<host::IDDItemArray>(this);                                                          \
    }                                                                                                   \
    Ptr<host::IDDMemberCollection> Cls::get_AsCollection() {                                            \
        call("IDDItem.get_AsCollection");                                                               \
        return view<host::IDDMemberCollection>(this);                                                   \
    }

namespace {
// The typed view of an item: the item itself when it is of that kind, else Nothing.
template <class I, class Obj>
Ptr<I> view(Obj* o) {
    // The choice is made at compile time from the class hierarchy. For a class deriving from
    // IDDVariable, get_AsVariable yields the object itself, while get_AsMethod and the other views
    // yield Nothing. view is declared here, after the macro's definition but before its first
    // expansion, which is where the name must resolve.
    if constexpr (std::is_base_of_v<I, Obj>)
        return self<I>(o);
    else
        return {};
}
}  // namespace

// ---------------------------------------------------------------- variables
void VariableClassSetObj::put_Flag(std::int32_t& Index, VBool Value) {
    call("IDDVariableClassSet.put_Flag", [&] { return args(Index, Value); });
    // The flag set has a fixed size, and setFlag rejects indexes outside it.
    setFlag(d_.flags, Index, Value, "DDVariableClassSet");
}

void EnumEntryObj::put_Value(std::int32_t Value) {
    call("IDDEnumEntry.put_Value", [&] { return args(Value); });
    d_.value = Value;
}
std::string EnumEntryObj::get_Description() {
    call("IDDEnumEntry.get_Description");
    // An unset description reads as "", the same as one explicitly set to "".
    return d_.description.value_or("");
}
void EnumEntryObj::put_Description(const std::string& Description) {
    call("IDDEnumEntry.put_Description", [&] { return args(Description); });
    d_.description = Description;
}
void EnumEntryObj::put_Help(const std::string& Help) {
    call("IDDEnumEntry.put_Help", [&] { return args(Help); });
    d_.help = Help;
}

void IndexValueListObj::Add(const Variant& Value) {
    call("IDDIndexValueList.Add", [&] { return args(Value); });
    // Values are appended in call order. Duplicates are kept, and there is no removal.
    d_.values.push_back(Value);
}

void OutputClassObj::put_Flag(std::int32_t& Index, VBool Value) {
    call("IDDOutputClass.put_Flag", [&] { return args(Index, Value); });
    setFlag(d_.flags, Index, Value, "DDOutputClass");
}
void OutputClassObj::put_Kind(std::int32_t Kind) {
    call("IDDOutputClass.put_Kind", [&] { return args(Kind); });
    d_.kind = Kind;
}

void OutputClassListObj::Add(const Ptr<host::IDDOutputClass>& OutputClass) {
    call("IDDOutputClassList.Add", [&] { return args(OutputClass); });
    // Rejects Nothing, keeps duplicates, and always appends.
    append(d_.entries, OutputClass, "DDOutputClassList");
}

Ptr<host::IDDOutputClassList> BitEnumStatusObj::get_OutputClasses() {
    call("IDDBitEnumStatus.get_OutputClasses");
    // Gives Nothing both when the list was never set and when it was set to Nothing, since the
    // optional then holds a null pointer.
    return d_.outputClasses.value_or(nullptr);
}
void BitEnumStatusObj::putref_OutputClasses(const Ptr<host::IDDOutputClassList>& OutputClasses) {
    call("IDDBitEnumStatus.putref_OutputClasses", [&] { return args(OutputClasses); });
    // Accepts Nothing without raising. A later get then also returns Nothing.
    d_.outputClasses = OutputClasses;
}
void BitEnumStatusObj::put_StatusClass(std::int32_t& Index, VBool Value) {
    call("IDDBitEnumStatus.put_StatusClass", [&] { return args(Index, Value); });
    // Status classes are a fixed-size flag set indexed from 0.
    setFlag(d_.statusClasses, Index, Value, "DDBitEnumStatus");
}

void BitEnumEntryObj::put_Value(std::int32_t Value) {
    call("IDDBitEnumEntry.put_Value", [&] { return args(Value); });
    d_.value = Value;
}
void BitEnumEntryObj::put_Description(const std::string& Description) {
    call("IDDBitEnumEntry.put_Description", [&] { return args(Description); });
    d_.description = Description;
}
void BitEnumEntryObj::put_Help(const std::string& Help) {
    call("IDDBitEnumEntry.put_Help", [&] { return args(Help); });
    d_.help = Help;
}
void BitEnumEntryObj::putref_FunctionalClass(const Ptr<host::IDDVariableClassSet>& FunctionalClass) {
    call("IDDBitEnumEntry.putref_FunctionalClass", [&] { return args(FunctionalClass); });
    // Stored as given, with no null check, unlike putref_EnumEntry on DDTypeInfo.
    d_.functionalClass = FunctionalClass;
}
Ptr<host::IDDBitEnumStatus> BitEnumEntryObj::get_Status() {
    call("IDDBitEnumEntry.get_Status");
    return d_.status.value_or(nullptr);
}
void BitEnumEntryObj::putref_Status(const Ptr<host::IDDBitEnumStatus>& Status) {
    call("IDDBitEnumEntry.putref_Status", [&] { return args(Status); });
    d_.status = Status;
}
void BitEnumEntryObj::putref_Actions(const Ptr<host::IDDItemRef>& Actions) {
    call("IDDBitEnumEntry.putref_Actions", [&] { return args(Actions); });
    d_.actions = Actions;
}

namespace {
// Stores `value` under `key`: in place when the key is there, else at the end.
template <class K, class V>
void storeKeyed(std::vector<std::pair<K, V>>& list, K key, V value) {
    // The search is linear. The first entry with an equal key is overwritten in place, so
    // insertion order is kept. For example, keys 0, 1, then 0 again leave [(0, third value), (1,
    // second value)].
    for (auto& [k, v] : list)
        if (k == key) {
            v = std::move(value);
            return;
        }
    list.emplace_back(key, std::move(value));
}
}  // namespace

void TypeInfoObj::put_TypeCode(std::int32_t& TypeCode) {
    call("IDDTypeInfo.put_TypeCode", [&] { return args(TypeCode); });
    // The type code is stored as an uninterpreted integer; no range check is made.
    d_.typeCode = TypeCode;
}
void TypeInfoObj::put_Size(std::int16_t& Size) {
    call("IDDTypeInfo.put_Size", [&] { return args(Size); });
    d_.size = Size;
}
void TypeInfoObj::put_ArithmeticOption(std::int16_t& ArithmeticOption) {
    call("IDDTypeInfo.put_ArithmeticOption", [&] { return args(ArithmeticOption); });
    d_.arithmeticOption = ArithmeticOption;
}
void TypeInfoObj::put_MinValue(std::int32_t& Index, Variant& Value) {
    call("IDDTypeInfo.put_MinValue", [&] { return args(Index, Value); });
    // Min values are kept per index. Setting the same index again replaces the value rather than
    // adding a second entry.
    storeKeyed(d_.minValues, Index, Value);
}
void TypeInfoObj::put_MaxValue(std::int32_t& Index, Variant& Value) {
    call("IDDTypeInfo.put_MaxValue", [&] { return args(Index, Value); });
    // Max values are kept per index, in their own list separate from the min values. Nothing here
    // checks that a max is at least its min.
    storeKeyed(d_.maxValues, Index, Value);
}
void TypeInfoObj::put_ScalingFactor(Variant& ScalingFactor) {
    call("IDDTypeInfo.put_ScalingFactor", [&] { return args(ScalingFactor); });
    d_.scalingFactor = ScalingFactor;
}
void TypeInfoObj::put_DisplayFormat(std::string& DisplayFormat) {
    call("IDDTypeInfo.put_DisplayFormat", [&] { return args(DisplayFormat); });
    d_.displayFormat = DisplayFormat;
}
void TypeInfoObj::put_EditFormat(std::string& EditFormat) {
    call("IDDTypeInfo.put_EditFormat", [&] { return args(EditFormat); });
    d_.editFormat = EditFormat;
}
void TypeInfoObj::put_MaxEnumValue(std::int32_t& MaxEnumValue) {
    call("IDDTypeInfo.put_MaxEnumValue", [&] { return args(MaxEnumValue); });
    d_.maxEnumValue = MaxEnumValue;
}
void TypeInfoObj::put_MaxBitEnumValue(std::int32_t MaxBitEnumValue) {
    call("IDDTypeInfo.put_MaxBitEnumValue", [&] { return args(MaxBitEnumValue); });
    d_.maxBitEnumValue = MaxBitEnumValue;
}
Ptr<host::IDDEnumEntry> TypeInfoObj::get_EnumEntry(std::int32_t Value) {
    call("IDDTypeInfo.get_EnumEntry", [&] { return args(Value); });
    // Looks up by the stored key. An unknown value returns Nothing rather than raising.
    for (auto& [k, e] : d_.enumEntries)
        if (k == Value) return e;
    return {};
}
void TypeInfoObj::putref_EnumEntry(std::int32_t Value, Ptr<host::IDDEnumEntry>& Entry) {
    call("IDDTypeInfo.putref_EnumEntry", [&] { return args(Value, Entry); });
    // The call is reported before the Nothing check, so a rejected call still counts toward fault
    // injection and appears in the trace.
    if (!Entry) nothing("DDTypeInfo", "EnumEntry needs an entry, not Nothing");
    // A repeated Value replaces the earlier entry.
    storeKeyed(d_.enumEntries, Value, Entry);
}
void TypeInfoObj::putref_BitEnumEntry(std::int32_t Value, const Ptr<host::IDDBitEnumEntry>& Entry) {
    call("IDDTypeInfo.putref_BitEnumEntry", [&] { return args(Value, Entry); });
    if (!Entry) nothing("DDTypeInfo", "BitEnumEntry needs an entry, not Nothing");
    storeKeyed(d_.bitEnumEntries, Value, Entry);
}
Ptr<host::IDDItemArray> TypeInfoObj::get_IndexedItemArray() {
    call("IDDTypeInfo.get_IndexedItemArray");
    // Nothing when unset or when set to Nothing.
    return d_.indexedItemArray.value_or(nullptr);
}
void TypeInfoObj::putref_IndexedItemArray(Ptr<host::IDDItemArray>& ItemArray) {
    call("IDDTypeInfo.putref_IndexedItemArray", [&] { return args(ItemArray); });
    // Accepts Nothing without raising. A later get then returns Nothing.
    d_.indexedItemArray = ItemArray;
}
Ptr<host::IDDIndexValueList> TypeInfoObj::get_IndexValues() {
    call("IDDTypeInfo.get_IndexValues");
    return d_.indexValues.value_or(nullptr);
}
void TypeInfoObj::putref_IndexValues(Ptr<host::IDDIndexValueList>& IndexValues) {
    call("IDDTypeInfo.putref_IndexValues", [&] { return args(IndexValues); });
    d_.indexValues = IndexValues;
}

// ctx has already been moved into the base class, so the members below must use ctx_. Every new
// variable starts with its own class set and an empty type, so get_Class and get_Type return an
// object until something replaces them.
VariableObj::VariableObj(ContextPtr ctx) : ItemBase(std::move(ctx), "DDVariable") {
    d_.classSet = plat::makeObject<VariableClassSetObj>(ctx_);
    d_.type = plat::makeObject<TypeInfoObj, host::IDDTypeInfo>(ctx_);
}
// Replaces the type with a new empty TypeInfo. Anyone who fetched the old one through get_Type
// keeps the old object, and it stops being the variable's type.
void VariableObj::giveFreshType() { d_.type = plat::makeObject<TypeInfoObj, host::IDDTypeInfo>(ctx_); }

Ptr<host::IDDVariableClassSet> VariableObj::get_Class() {
    call("IDDVariable.get_Class");
    return d_.classSet;
}
void VariableObj::put_ConstantUnit(const std::string& ConstantUnit) {
    call("IDDVariable.put_ConstantUnit", [&] { return args(ConstantUnit); });
    d_.constantUnit = ConstantUnit;
}
void VariableObj::put_Help(const std::string& Help) {
    call("IDDVariable.put_Help", [&] { return args(Help); });
    d_.help = Help;
}
void VariableObj::put_Label(const std::string& Label) {
    call("IDDVariable.put_Label", [&] { return args(Label); });
    d_.label = Label;
}
void VariableObj::putref_PreEditActions(const Ptr<host::IDDItemRefList>& Actions) {
    call("IDDVariable.putref_PreEditActions", [&] { return args(Actions); });
    // Each action list is a separate optional. Setting one leaves the other three unchanged.
    d_.preEdit = Actions;
}
void VariableObj::putref_PostEditActions(const Ptr<host::IDDItemRefList>& Actions) {
    call("IDDVariable.putref_PostEditActions", [&] { return args(Actions); });
    d_.postEdit = Actions;
}
void VariableObj::putref_PostReadActions(const Ptr<host::IDDItemRefList>& Actions) {
    call("IDDVariable.putref_PostReadActions", [&] { return args(Actions); });
    d_.postRead = Actions;
}
void VariableObj::putref_PostWriteActions(const Ptr<host::IDDItemRefList>& Actions) {
    call("IDDVariable.putref_PostWriteActions", [&] { return args(Actions); });
    d_.postWrite = Actions;
}
Ptr<host::IDDTypeInfo> VariableObj::get_Type() {
    call("IDDVariable.get_Type");
    // Another computation may borrow this variable's entries before the host has
    // ever computed it: compute it first.
    if (ctx_->engine) ctx_->engine->computeOnFirstUse(*this);
    return d_.type;
}
void VariableObj::putref_Type(const Ptr<host::IDDTypeInfo>& Type) {
    call("IDDVariable.putref_Type", [&] { return args(Type); });
    // Replaces the type outright, with no null check. A later get_Type may then return Nothing.
    d_.type = Type;
}
VBool VariableObj::get_Validity() {
    call("IDDVariable.get_Validity");
    // A variable whose validity was never set counts as valid.
    return d_.validity.value_or(plat::kTrue);
}
void VariableObj::put_Validity(VBool Validity) {
    call("IDDVariable.put_Validity", [&] { return args(Validity); });
    d_.validity = Validity;
}
void VariableObj::put_Handling(std::int32_t& Index, VBool Value) {
    call("IDDVariable.put_Handling", [&] { return args(Index, Value); });
    // Handling flags use the same fixed-size index check as the class set, with an error source
    // that names the handling set.
    setFlag(d_.handling, Index, Value, "DDVariable.Handling");
}
Variant VariableObj::get_Value() {
    call("IDDVariable.get_Value");
    // With no engine or no bound reference, the result is an empty Variant rather than an error.
    if (!ctx_->engine || !id_) return {};
    // The value is looked up by the bound reference's name only, so two items with the same name
    // share one value.
    return ctx_->engine->value(boundName());
}
// Adds the IDDItem members. putref_Id and get_AsItem are traced under the class's own interface
// name, e.g. "IDDVariable.putref_Id", while get_Id and the As views are traced under "IDDItem".
REFHOST_ITEM_COMMON(VariableObj, IDDVariable)

// ---------------------------------------------------------------- commands
void DataItemObj::put_Mask(std::int32_t Mask) {
    call("IDDDataItem.put_Mask", [&] { return args(Mask); });
    d_.mask = Mask;
}
void DataItemObj::put_Index(VBool Index) {
    call("IDDDataItem.put_Index", [&] { return args(Index); });
    d_.index = Index;
}
void DataItemObj::put_Info(VBool Info) {
    call("IDDDataItem.put_Info", [&] { return args(Info); });
    d_.info = Info;
}
void DataItemObj::Init(std::int32_t Type) {
    call("IDDDataItem.Init", [&] { return args(Type); });
    // Init only records the type code. Nothing here ties it to the constant or reference set
    // later.
    d_.type = Type;
}
void DataItemObj::put_ConstantValue(const Variant& ConstantValue) {
    call("IDDDataItem.put_ConstantValue", [&] { return args(ConstantValue); });
    d_.constant = ConstantValue;
}
void DataItemObj::putref_Reference(const Ptr<host::IDDItemRef>& Reference) {
    call("IDDDataItem.putref_Reference", [&] { return args(Reference); });
    d_.reference = Reference;
}

void DataItemListObj::Add(const Ptr<host::IDDDataItem>& Item, std::int32_t& Before, std::int32_t& After) {
    call("IDDDataItemList.Add", [&] { return args(Item, Before, After); });
    // Items are positioned the same way as in DDItemRefList: 1-based Before, 0 appends, and After
    // must be 0.
    insertAt(d_.entries, Item, Before, After, "DDDataItemList");
}

void TransactionObj::put_Number(std::int16_t Number) {
    call("IDDTransaction.put_Number", [&] { return args(Number); });
    d_.number = Number;
}
Ptr<host::IDDDataItemList> TransactionObj::get_Request() {
    call("IDDTransaction.get_Request");
    // Nothing when the request list is unset or set to Nothing. Request and reply are independent
    // lists.
    return d_.request.value_or(nullptr);
}
void TransactionObj::putref_Request(const Ptr<host::IDDDataItemList>& Request) {
    call("IDDTransaction.putref_Request", [&] { return args(Request); });
    d_.request = Request;
}
Ptr<host::IDDDataItemList> TransactionObj::get_Reply() {
    call("IDDTransaction.get_Reply");
    return d_.reply.value_or(nullptr);
}
void TransactionObj::putref_Reply(const Ptr<host::IDDDataItemList>& Reply) {
    call("IDDTransaction.putref_Reply", [&] { return args(Reply); });
    d_.reply = Reply;
}

void TransactionListObj::Add(const Ptr<host::IDDTransaction>& Transaction) {
    call("IDDTransactionList.Add", [&] { return args(Transaction); });
    // Appends to the command's transactions. This is the list that resetTransactions replaces.
    append(d_.entries, Transaction, "DDTransactionList");
}

void ResponseCodeObj::put_Value(std::int16_t Value) {
    call("IDDResponseCode.put_Value", [&] { return args(Value); });
    d_.value = Value;
}
void ResponseCodeObj::put_Description(const std::string& Description) {
    call("IDDResponseCode.put_Description", [&] { return args(Description); });
    d_.description = Description;
}
void ResponseCodeObj::put_Help(const std::string& Help) {
    call("IDDResponseCode.put_Help", [&] { return args(Help); });
    d_.help = Help;
}
void ResponseCodeObj::put_Type(std::int32_t Type) {
    call("IDDResponseCode.put_Type", [&] { return args(Type); });
    d_.type = Type;
}

void ResponseCodeListObj::Add(const Ptr<host::IDDResponseCode>& ResponseCode) {
    call("IDDResponseCodeList.Add", [&] { return args(ResponseCode); });
    // Rejects Nothing and keeps duplicate codes in order.
    append(d_.entries, ResponseCode, "DDResponseCodeList");
}

// resetTransactions runs at construction, so a command always has a transaction list to add to.
HartCommandObj::HartCommandObj(ContextPtr ctx) : ItemBase(std::move(ctx), "DDHartCommand") { resetTransactions(); }
// Swaps in a new empty list. Lists handed out earlier by get_Transactions are no longer the
// command's own.
void HartCommandObj::resetTransactions() { d_.transactions = plat::makeObject<TransactionListObj>(ctx_); }

void HartCommandObj::put_Number(std::int16_t Number) {
    call("IDDHartCommand.put_Number", [&] { return args(Number); });
    d_.number = Number;
}
Ptr<host::IDDTransactionList> HartCommandObj::get_Transactions() {
    call("IDDHartCommand.get_Transactions");
    // Unlike the response codes, this never returns Nothing.
    return d_.transactions;
}
Ptr<host::IDDResponseCodeList> HartCommandObj::get_ResponseCodes() {
    call("IDDHartCommand.get_ResponseCodes");
    // Nothing until putref_ResponseCodes stores a list.
    return d_.responseCodes.value_or(nullptr);
}
void HartCommandObj::putref_ResponseCodes(const Ptr<host::IDDResponseCodeList>& ResponseCodes) {
    call("IDDHartCommand.putref_ResponseCodes", [&] { return args(ResponseCodes); });
    d_.responseCodes = ResponseCodes;
}
void HartCommandObj::put_Operation(std::int32_t Operation) {
    call("IDDHartCommand.put_Operation", [&] { return args(Operation); });
    d_.operation = Operation;
}
REFHOST_ITEM_COMMON(HartCommandObj, IDDHartCommand)

// ---------------------------------------------------------------- methods
void MethodClassSetObj::put_Flag(std::int32_t& Index, VBool Value) {
    call("IDDMethodClassSet.put_Flag", [&] { return args(Index, Value); });
    setFlag(d_.flags, Index, Value, "DDMethodClassSet");
}

MethodObj::MethodObj(ContextPtr ctx) : ItemBase(std::move(ctx), "DDMethod") {
    // As with variables, the class set exists from construction, so get_Class is never Nothing.
    d_.classSet = plat::makeObject<MethodClassSetObj>(ctx_);
}
void MethodObj::put_Label(const std::string& Label) {
    call("IDDMethod.put_Label", [&] { return args(Label); });
    d_.label = Label;
}
void MethodObj::put_Help(const std::string& Help) {
    call("IDDMethod.put_Help", [&] { return args(Help); });
    d_.help = Help;
}
Ptr<host::IDDMethodClassSet> MethodObj::get_Class() {
    call("IDDMethod.get_Class");
    return d_.classSet;
}
void MethodObj::put_Validity(VBool Validity) {
    call("IDDMethod.put_Validity", [&] { return args(Validity); });
    d_.validity = Validity;
}
VBool MethodObj::get_Validity() {
    call("IDDMethod.get_Validity");
    // Unset validity counts as valid, matching VariableObj.
    return d_.validity.value_or(plat::kTrue);
}
REFHOST_ITEM_COMMON(MethodObj, IDDMethod)

// ---------------------------------------------------------------- relations
void RefListObj::Add(Ptr<host::IDDItemRef>& Ref) {
    call("IDDRefList.Add", [&] { return args(Ref); });
    // Appends with no position arguments. A Nothing reference raises E_POINTER.
    append(d_.entries, Ref, "DDRefList");
}

Ptr<host::IDDRefList> RefreshRelationObj::get_RefreshItems() {
    call("IDDRefreshRelation.get_RefreshItems");
    // Nothing when unset or set to Nothing. Refresh and trigger lists are stored independently.
    return d_.refreshItems.value_or(nullptr);
}
void RefreshRelationObj::putref_RefreshItems(const Ptr<host::IDDRefList>& RefreshItems) {
    call("IDDRefreshRelation.putref_RefreshItems", [&] { return args(RefreshItems); });
    d_.refreshItems = RefreshItems;
}
Ptr<host::IDDRefList> RefreshRelationObj::get_TriggerItems() {
    call("IDDRefreshRelation.get_TriggerItems");
    return d_.triggerItems.value_or(nullptr);
}
void RefreshRelationObj::putref_TriggerItems(const Ptr<host::IDDRefList>& TriggerItems) {
    call("IDDRefreshRelation.putref_TriggerItems", [&] { return args(TriggerItems); });
    d_.triggerItems = TriggerItems;
}
REFHOST_ITEM_COMMON(RefreshRelationObj, IDDRefreshRelation)

Ptr<host::IDDRefList> UnitRelationObj::get_DependentVariables() {
    call("IDDUnitRelation.get_DependentVariables");
    // Returns Nothing when the dependents list is unset or set to Nothing.
    return d_.dependents.value_or(nullptr);
}
void UnitRelationObj::putref_DependentVariables(const Ptr<host::IDDRefList>& DependentVariables) {
    call("IDDUnitRelation.putref_DependentVariables", [&] { return args(DependentVariables); });
    d_.dependents = DependentVariables;
}
void UnitRelationObj::putref_UnitVariable(const Ptr<host::IDDItemRef>& UnitVariable) {
    call("IDDUnitRelation.putref_UnitVariable", [&] { return args(UnitVariable); });
    d_.unitVariable = UnitVariable;
}
REFHOST_ITEM_COMMON(UnitRelationObj, IDDUnitRelation)

// ---------------------------------------------------------------- item arrays
std::int16_t ArrayElementObj::get_Index() {
    call("IDDArrayElement.get_Index");
    // An unset index reads as 0. LookupElement checks the optional itself, though, so an element
    // without an index never matches index 0 there.
    return d_.index.value_or(0);
}
void ArrayElementObj::put_Index(std::int16_t Index) {
    call("IDDArrayElement.put_Index", [&] { return args(Index); });
    d_.index = Index;
}
void ArrayElementObj::putref_Reference(const Ptr<host::IDDItemRef>& Reference) {
    call("IDDArrayElement.putref_Reference", [&] { return args(Reference); });
    d_.reference = Reference;
}
void ArrayElementObj::put_Description(const std::string& Description) {
    call("IDDArrayElement.put_Description", [&] { return args(Description); });
    d_.description = Description;
}
void ArrayElementObj::put_Help(const std::string& Help) {
    call("IDDArrayElement.put_Help", [&] { return args(Help); });
    d_.help = Help;
}

void ElementListObj::Add(Ptr<host::IDDArrayElement>& Element, std::int32_t& Before, std::int32_t& After) {
    call("IDDElementList.Add", [&] { return args(Element, Before, After); });
    // Elements keep the order set by Before, which can differ from their Index values.
    // LookupElement matches on Index, not on position.
    insertAt(d_.entries, Element, Before, After, "DDElementList");
}
std::int32_t ElementListObj::Count() {
    call("IDDElementList.Count");
    return static_cast<std::int32_t>(d_.entries.size());
}
Ptr<host::IDDArrayElement> ElementListObj::Item(std::int32_t Index) {
    call("IDDElementList.Item", [&] { return args(Index); });
    // 0-based, with the same bound check as DDItemRefList.Item.
    if (Index < 0 || static_cast<std::size_t>(Index) >= d_.entries.size())
        invalid("DDElementList", "Item " + std::to_string(Index) + " is outside the list of " +
                                     std::to_string(d_.entries.size()));
    return d_.entries[static_cast<std::size_t>(Index)];
}

void ItemArrayObj::put_Help(const std::string& Help) {
    call("IDDItemArray.put_Help", [&] { return args(Help); });
    d_.help = Help;
}
Ptr<host::IDDElementList> ItemArrayObj::get_Elements() {
    call("IDDItemArray.get_Elements");
    // The elements of an array that the host never computed (an INDEX type walks
    // them) are computed first.
    if (ctx_->engine) ctx_->engine->computeOnFirstUse(*this);
    // Nothing when no element list has been set, even after the computation ran.
    return d_.elements.value_or(nullptr);
}
void ItemArrayObj::putref_Elements(const Ptr<host::IDDElementList>& Elements) {
    call("IDDItemArray.putref_Elements", [&] { return args(Elements); });
    d_.elements = Elements;
}
REFHOST_ITEM_COMMON(ItemArrayObj, IDDItemArray)

// ---------------------------------------------------------------- collections
void MemberObj::put_Name(const std::string& Name) {
    call("IDDMember.put_Name", [&] { return args(Name); });
    d_.name = Name;
}
void MemberObj::putref_Reference(const Ptr<host::IDDItemRef>& Reference) {
    call("IDDMember.putref_Reference", [&] { return args(Reference); });
    d_.reference = Reference;
}
void MemberObj::put_Description(const std::string& Description) {
    call("IDDMember.put_Description", [&] { return args(Description); });
    d_.description = Description;
}
void MemberObj::put_Help(const std::string& Help) {
    call("IDDMember.put_Help", [&] { return args(Help); });
    d_.help = Help;
}

void MemberListObj::Add(Ptr<host::IDDMember>& Member) {
    call("IDDMemberList.Add", [&] { return args(Member); });
    append(d_.entries, Member, "DDMemberList");
}

void MemberCollectionObj::put_Label(const std::string& Label) {
    call("IDDMemberCollection.put_Label", [&] { return args(Label); });
    d_.label = Label;
}
Ptr<host::IDDMemberList> MemberCollectionObj::get_Members() {
    call("IDDMemberCollection.get_Members");
    // Computes the collection before reading its members, as get_Elements does for arrays.
    if (ctx_->engine) ctx_->engine->computeOnFirstUse(*this);
    return d_.members.value_or(nullptr);
}
void MemberCollectionObj::putref_Members(const Ptr<host::IDDMemberList>& Members) {
    call("IDDMemberCollection.putref_Members", [&] { return args(Members); });
    d_.members = Members;
}
REFHOST_ITEM_COMMON(MemberCollectionObj, IDDMemberCollection)

// ---------------------------------------------------------------- menus
void MenuItemObj::putref_Reference(const Ptr<host::IDDItemRef>& Reference) {
    call("IDDMenuItem.putref_Reference", [&] { return args(Reference); });
    d_.reference = Reference;
}
void MenuItemObj::put_Qualifier(std::int32_t& Index, VBool Value) {
    call("IDDMenuItem.put_Qualifier", [&] { return args(Index, Value); });
    // Qualifiers are a fixed-size flag set. An out-of-range index raises with source
    // "refhost.DDMenuItem.Qualifier".
    setFlag(d_.qualifiers, Index, Value, "DDMenuItem.Qualifier");
}

void MenuItemListObj::Add(Ptr<host::IDDMenuItem>& Item, std::int32_t& Before, std::int32_t& After) {
    call("IDDMenuItemList.Add", [&] { return args(Item, Before, After); });
    // 1-based Before, 0 appends, and After must be 0.
    insertAt(d_.entries, Item, Before, After, "DDMenuItemList");
}

Ptr<host::IDDMenuItemList> MenuObj::get_Items() {
    call("IDDMenu.get_Items");
    // Nothing when unset or set to Nothing.
    return d_.items.value_or(nullptr);
}
void MenuObj::putref_Items(const Ptr<host::IDDMenuItemList>& Items) {
    call("IDDMenu.putref_Items", [&] { return args(Items); });
    d_.items = Items;
}
void MenuObj::put_Label(const std::string& Label) {
    call("IDDMenu.put_Label", [&] { return args(Label); });
    d_.label = Label;
}
REFHOST_ITEM_COMMON(MenuObj, IDDMenu)

#undef REFHOST_ITEM_COMMON

// ---------------------------------------------------------------- item collection
void ItemCollectionObj::Add(const Ptr<host::IDDItem>& Item) {
    call("IDDItemCollection.Add", [&] { return args(Item); });
    // The checks run in a fixed order: Nothing, then a foreign implementation, then no bound
    // reference, then a kind mismatch. The first failure raises, and nothing is registered.
    if (!Item) nothing("DDItemCollection", "Add needs an item, not Nothing");
    auto* impl = dynamic_cast<ItemBase*>(Item.get());
    if (!impl) invalid("DDItemCollection", "Add takes only items made by this host");
    auto info = refInfo(impl->boundRef());
    if (!info) invalid("DDItemCollection", std::string("The ") + impl->className() + " has no item reference bound");
    // A DDVariable bound to a reference of the method kind raises here. This check lets the kernel
    // downcast by kind later.
    if (info->kind != impl->itemKind())
        invalid("DDItemCollection", std::string("A ") + impl->className() + " cannot be registered under kind " +
                                        std::to_string(info->kind) + " (" + info->name + ")");
    // Duplicate names are not rejected. Earlier registrations stay in the list and can still be
    // found by kind.
    d_.items.push_back(RegisteredItem{info->name, info->kind, Ptr<host::IDDItem>(impl->itemView()), impl});
    // Stores an index, not a pointer, because push_back may reallocate the vector. Adding "Flow"
    // twice leaves two entries, with latest_["Flow"] = 1.
    latest_[info->name] = d_.items.size() - 1;
}

Ptr<host::IDDItem> ItemCollectionObj::Lookup(const Ptr<host::IDDItemRef>& Ref) {
    call("IDDItemCollection.Lookup", [&] { return args(Ref); });
    auto info = refInfo(Ref);
    if (!info) nothing("DDItemCollection", "Lookup needs a reference, not Nothing");
    // An unregistered name or kind gives Nothing, not an error. Only a Nothing reference raises.
    const RegisteredItem* it = find(info->name, info->kind);
    return it ? it->item : nullptr;
}

const RegisteredItem* ItemCollectionObj::find(const std::string& name, std::int32_t kind) const {
    // Fast path: the latest registration under the name. If that one has a different kind, the
    // list is scanned from the newest entry backwards. For example, with "X" as a variable at 0
    // and a method at 1, find("X", variable kind) returns entry 0.
    const RegisteredItem* last = find(name);
    if (!last || last->kind == kind) return last;
    // The same name registered under another kind as well: the latest of this kind.
    for (auto it = d_.items.rbegin(); it != d_.items.rend(); ++it)
        if (it->kind == kind && it->name == name) return &*it;
    return nullptr;
}

const RegisteredItem* ItemCollectionObj::find(const std::string& name) const {
    auto it = latest_.find(name);
    // The returned pointer points into d_.items. A later Add can reallocate the vector and leave
    // it dangling, so callers must not hold it across an Add.
    return it == latest_.end() ? nullptr : &d_.items[it->second];
}

// ---------------------------------------------------------------- component model
ComponentModelObj::ComponentModelObj(ContextPtr ctx, Ptr<ItemCollectionObj> items, Ptr<DiagnosticLogObj> log)
    : HostObject(std::move(ctx), "ComponentModel"), items_(std::move(items)), log_(std::move(log)) {}

Ptr<host::IDDItemCollection> ComponentModelObj::get_Items() {
    call("IComponentModel.get_Items");
    return items_;
}
Ptr<host::IDiagnosticLog> ComponentModelObj::get_DiagnosticLog() {
    call("IComponentModel.get_DiagnosticLog");
    return log_;
}
Ptr<host::IMethodContext> ComponentModelObj::GetMethodContext(Ptr<host::IDDMethod>& Obj, std::string& Name) {
    call("IComponentModel.GetMethodContext", [&] { return args(Obj, Name); });
    // Without an engine, no method context can be made, so this raises E_UNEXPECTED instead of
    // returning Nothing.
    if (!ctx_->engine) plat::raise(hr::E_UNEXPECTED, "refhost.ComponentModel", "The host is gone");
    std::shared_ptr<MethodRun> run = ctx_->engine->methodRun();
    // Each call makes a new context object around the engine's current method run, with the given
    // name and method.
    return plat::makeObject<MethodContextObj, host::IMethodContext>(ctx_, std::move(run), Name, Obj);
}

// ---------------------------------------------------------------- kernel
KernelObj::KernelObj(ContextPtr ctx, Ptr<ItemCollectionObj> items)
    : HostObject(std::move(ctx), "Kernel"), items_(std::move(items)) {}

const RegisteredItem* KernelObj::lookup(const Ptr<host::IDDItemRef>& ref, std::int32_t kind, const char* op) {
    // The reference is read before call(), so the trace shows its name, or "Nothing" for a null
    // reference, even when the lookup then fails.
    auto info = refInfo(ref);
    call(op, [&] { return info ? info->name : std::string("Nothing"); });
    if (!info) nothing("Kernel", std::string(op) + " needs a reference, not Nothing");
    // A reference of another kind gives Nothing without searching. Passing a method reference to
    // LookupVariable simply finds nothing.
    if (info->kind != kind) return nullptr;
    return items_->find(info->name, kind);
}

plat::Ptr<host::IDDItem> KernelObj::resolve(const std::optional<Ptr<host::IDDItemRef>>& ref) const {
    // No call() here, so resolving element and member references is not counted or traced. An
    // absent or Nothing reference gives Nothing.
    if (!ref || !*ref) return {};
    auto info = refInfo(*ref);
    // info cannot be empty here, because the reference was checked to be non-null above.
    const RegisteredItem* it = items_->find(info->name, info->kind);
    return it ? it->item : nullptr;
}

Ptr<host::IDDVariable> KernelObj::LookupVariable(Ptr<host::IDDItemRef>& Ref) {
    const RegisteredItem* it = lookup(Ref, host::ItemKind::VARIABLE, "IKernel.LookupVariable");
    // The read is recorded even when the variable is not found, so a request lists every name it
    // asked for. refInfo cannot be empty here, since lookup raises on Nothing.
    if (Request* r = ctx_->current()) r->reads.push_back(refInfo(Ref)->name);
    if (!it) return {};
    // The downcast relies on Add having registered the entry only when its kind matched the
    // object's own item kind.
    return self<host::IDDVariable>(static_cast<VariableObj*>(it->impl));
}

Ptr<host::IDDItemArray> KernelObj::LookupItemArray(Ptr<host::IDDItemRef>& Ref) {
    const RegisteredItem* it = lookup(Ref, host::ItemKind::ITEM_ARRAY, "IKernel.LookupItemArray");
    if (!it) return {};
    auto* array = static_cast<ItemArrayObj*>(it->impl);
    // The result is taken before the computation. The computation may add items and reallocate the
    // collection, so `it` must not be used after it.
    Ptr<host::IDDItemArray> keep = self<host::IDDItemArray>(array);
    if (ctx_->engine) ctx_->engine->computeOnFirstUse(*array);
    return keep;
}

Ptr<host::IDDMemberCollection> KernelObj::LookupCollection(Ptr<host::IDDItemRef>& Ref) {
    const RegisteredItem* it = lookup(Ref, host::ItemKind::COLLECTION, "IKernel.LookupCollection");
    if (!it) return {};
    auto* coll = static_cast<MemberCollectionObj*>(it->impl);
    Ptr<host::IDDMemberCollection> keep = self<host::IDDMemberCollection>(coll);
    // As with arrays, `it` is not used after the computation, and the collection is returned
    // through the pointer taken before it.
    if (ctx_->engine) ctx_->engine->computeOnFirstUse(*coll);
    return keep;
}

Ptr<host::IDDMethod> KernelObj::LookupMethod(Ptr<host::IDDItemRef>& Ref) {
    const RegisteredItem* it = lookup(Ref, host::ItemKind::METHOD, "IKernel.LookupMethod");
    // During a method run the lookup is recorded among the run's calls, where the
    // abort protocol makes it.
    if (MethodRun* run = ctx_->engine ? ctx_->engine->activeRun() : nullptr) {
        // The entry records the looked-up name as its argument. Its result is that name when the
        // method was found, or JSON null when it was not.
        BuiltinCall c;
        c.builtin = "IKernel.LookupMethod";
        c.args.push_back(refInfo(Ref)->name);
        c.result = it ? nlohmann::ordered_json(refInfo(Ref)->name) : nlohmann::ordered_json();
        run->calls.push_back(std::move(c));
    }
    if (!it) return {};
    return self<host::IDDMethod>(static_cast<MethodObj*>(it->impl));
}

bool indexMatches(const Variant& v, std::int16_t index) {
    // Integral variants must match exactly. Doubles and singles compare numerically, so 2.0
    // matches index 2 and 2.5 matches none. Any other type, such as a string, never matches.
    if (auto i = v.integral()) return *i == index;
    if (v.type() == plat::VarType::Double || v.type() == plat::VarType::Single) return v.asDouble() == index;
    return false;
}

Ptr<host::IDDItem> KernelObj::LookupElement(const Ptr<host::IDDItemArray>& ItemArray, Variant& Index) {
    // implOf is worked out before the trace, so the trace can name the array by its bound name, or
    // describe a foreign object, even when the checks below then raise.
    auto* array = implOf<ItemArrayObj>(ItemArray);
    call("IKernel.LookupElement", [&] {
        return args(Raw{array ? array->boundName() : trace::object(ItemArray.get())}, Index);
    });
    // Nothing is checked before foreignness, so a null array raises E_POINTER, not E_INVALIDARG.
    if (!ItemArray) nothing("Kernel", "LookupElement needs an item array, not Nothing");
    if (!array) invalid("Kernel", "LookupElement takes only item arrays of this host");
    Ptr<host::IDDItemArray> keep = ItemArray;
    // The array is computed first, so an array not yet computed still has elements to search.
    if (ctx_->engine) ctx_->engine->computeOnFirstUse(*array);
    const auto& elements = array->data().elements;
    // No element list, or a Nothing one, gives Nothing.
    if (!elements || !*elements) return {};
    auto* list = implOf<ElementListObj>(*elements);
    if (!list) return {};
    for (const auto& e : list->data().entries) {
        auto* element = implOf<ArrayElementObj>(e);
        // Foreign elements and elements without an index are skipped. The first element in list
        // order with a matching index wins.
        if (!element || !element->data().index || !indexMatches(Index, *element->data().index)) continue;
        // The first match ends the search. If its reference is unset, the result is Nothing, even
        // when a later element has the same index.
        return resolve(element->data().reference);
    }
    return {};
}

Ptr<host::IDDItem> KernelObj::LookupMember(const Ptr<host::IDDMemberCollection>& Collection, Variant& MemberName) {
    auto* coll = implOf<MemberCollectionObj>(Collection);
    call("IKernel.LookupMember", [&] {
        return args(Raw{coll ? coll->boundName() : trace::object(Collection.get())}, MemberName);
    });
    if (!Collection) nothing("Kernel", "LookupMember needs a collection, not Nothing");
    if (!coll) invalid("Kernel", "LookupMember takes only collections of this host");
    Ptr<host::IDDMemberCollection> keep = Collection;
    if (ctx_->engine) ctx_->engine->computeOnFirstUse(*coll);
    // A non-string member name gives Nothing. It is checked after the computation, so the
    // collection is still computed.
    if (MemberName.type() != plat::VarType::String) return {};
    const auto& members = coll->data().members;
    if (!members || !*members) return {};
    auto* list = implOf<MemberListObj>(*members);
    if (!list) return {};
    for (const auto& m : list->data().entries) {
        auto* member = implOf<MemberObj>(m);
        // Names are compared exactly, so case matters. The first member in list order with that
        // name wins, and its reference is resolved without a host call.
        if (!member || member->data().name != MemberName.asString()) continue;
        return resolve(member->data().reference);
    }
    return {};
}

// ---------------------------------------------------------------- creation
plat::Ptr<plat::IUnknown> createHostObject(const ContextPtr& ctx, std::string_view className) {
    using Maker = std::function<Ptr<plat::IUnknown>(const ContextPtr&)>;
    // The tag carries the class only as a type through std::type_identity, so one lambda builds a
    // maker for every class without constructing anything.
    auto make = [](auto tag) -> Maker {
        using C = typename decltype(tag)::type;
        return [](const ContextPtr& c) {
            Ptr<C> obj = plat::makeObject<C>(c);
            // Each maker returns the new object as IUnknown, whatever its concrete class.
            return obj.template query<plat::IUnknown>();
        };
    };
    // The static map is built once, on the first call. C++ guarantees that this initialisation is
    // thread-safe. The keys are string literals, so the string_view keys stay valid.
    static const std::map<std::string_view, Maker> makers = {
        {"DDItemRef", make(std::type_identity<ItemRefObj>{})},
        {"DDItemRefList", make(std::type_identity<ItemRefListObj>{})},
        {"DDVariable", make(std::type_identity<VariableObj>{})},
        {"DDTypeInfo", make(std::type_identity<TypeInfoObj>{})},
        {"DDEnumEntry", make(std::type_identity<EnumEntryObj>{})},
        {"DDIndexValueList", make(std::type_identity<IndexValueListObj>{})},
        {"DDBitEnumEntry", make(std::type_identity<BitEnumEntryObj>{})},
        {"DDBitEnumStatus", make(std::type_identity<BitEnumStatusObj>{})},
        {"DDOutputClassList", make(std::type_identity<OutputClassListObj>{})},
        {"DDOutputClass", make(std::type_identity<OutputClassObj>{})},
        {"DDHartCommand", make(std::type_identity<HartCommandObj>{})},
        {"DDTransaction", make(std::type_identity<TransactionObj>{})},
        {"DDDataItemList", make(std::type_identity<DataItemListObj>{})},
        {"DDDataItem", make(std::type_identity<DataItemObj>{})},
        {"DDResponseCodeList", make(std::type_identity<ResponseCodeListObj>{})},
        {"DDResponseCode", make(std::type_identity<ResponseCodeObj>{})},
        {"DDMethod", make(std::type_identity<MethodObj>{})},
        {"DDLocalCharArray", make(std::type_identity<LocalCharArrayObj>{})},
        {"DDRefreshRelation", make(std::type_identity<RefreshRelationObj>{})},
        {"DDUnitRelation", make(std::type_identity<UnitRelationObj>{})},
        {"DDRefList", make(std::type_identity<RefListObj>{})},
        {"DDItemArray", make(std::type_identity<ItemArrayObj>{})},
        {"DDElementList", make(std::type_identity<ElementListObj>{})},
        {"DDArrayElement", make(std::type_identity<ArrayElementObj>{})},
        {"DDMemberCollection", make(std::type_identity<MemberCollectionObj>{})},
        {"DDMemberList", make(std::type_identity<MemberListObj>{})},
        {"DDMember", make(std::type_identity<MemberObj>{})},
        {"DDMenu", make(std::type_identity<MenuObj>{})},
        {"DDMenuItemList", make(std::type_identity<MenuItemListObj>{})},
        {"DDMenuItem", make(std::type_identity<MenuItemObj>{})},
    };
    auto it = makers.find(className);
    // An unknown class name raises E_INVALIDARG from "refhost.ClassRegistry" and creates nothing.
    if (it == makers.end()) invalid("ClassRegistry", "No host class " + std::string(className));
    return it->second(ctx);
}

}  // namespace refhost
