#include "support/fixture_host.h"

#include <algorithm>
#include <limits>

namespace fx {

namespace {

// Used for every integer and VBool argument, so journal lines show raw numbers such as -1 or 0
// rather than names.
std::string renderInt(long long v) { return std::to_string(v); }

// Only one fixture may own the class registry's host classes at a time.
bool gFixtureAlive = false;

}  // namespace

// ---------------------------------------------------------------- journal

void Journal::record(std::string line) {
    // The line is stored before the fault check, so a call that fails still appears in the trace.
    calls.push_back(line);
    bool fail = false;
    // The short-circuit means sinceArmed only counts while a fault is armed. With failAt = 3, the
    // third line recorded after failAtCall raises, and failAt drops back to 0 so it fires only
    // once.
    if (failAt != 0 && ++sinceArmed == failAt) {
        failAt = 0;
        fail = true;
    }
    // rfind with position 0 is a starts-with test. Like the count trigger, the prefix fires once
    // and is then cleared. If both triggers match the same line, both are disarmed but only one
    // error is raised.
    if (failPrefix && line.rfind(*failPrefix, 0) == 0) {
        failPrefix.reset();
        fail = true;
    }
    // Raises through the platform error path with E_FAIL, and the message includes the recorded
    // line so a test can see where the fault landed.
    if (fail) plat::raise(plat::hr::E_FAIL, "FixtureHost", "injected fault at " + line);
}

// Each construction raises the per-class live count and the destructor lowers it, so
// FixtureHost::live can report objects still alive.
Node::Node(JournalPtr journal, std::string cls, std::string id)
    : journal_(std::move(journal)), cls_(std::move(cls)), id_(std::move(id)) {
    ++journal_->live[cls_];
}

Node::~Node() { --journal_->live[cls_]; }

// Builds lines such as `x.put_Label("a")` for a Variable with id x. Constructors never call this,
// so creating an object leaves no line unless a registry factory records one.
void Node::record(std::string_view member, std::string_view args) const {
    std::string line = id_;
    line += '.';
    line += member;
    line += '(';
    line += args;
    line += ')';
    journal_->record(std::move(line));
}

// Prefixes each value with its type. A string "ab" becomes `String "ab"`, an object becomes
// "Object " plus its fixture id or "Nothing", and other types use varTypeName and toText.
std::string render(const plat::Variant& v) {
    switch (v.type()) {
        case plat::VarType::Empty: return "Empty";
        case plat::VarType::Null: return "Null";
        case plat::VarType::String: return std::string("String ") + render(v.asString());
        case plat::VarType::Object: return std::string("Object ") + renderObject(v.asObject().get());
        default: return std::string(plat::varTypeName(v.type())) + " " + v.toText();
    }
}

// Wraps the text in double quotes as it is; no characters inside are escaped.
std::string render(const std::string& s) { return "\"" + s + "\""; }

std::string renderObject(const plat::IUnknown* p) {
    if (!p) return "Nothing";
    // Interfaces are polymorphic: a cross cast finds the fixture object behind any
    // of its interfaces.
    auto* node = dynamic_cast<const Node*>(p);
    // Objects that are not fixture nodes show as "<foreign object>" instead of an id.
    return node ? node->id() : "<foreign object>";
}

namespace {

// Joins the parts with ", ", so {"\"a\"", "3"} becomes `"a", 3`. An empty list gives an empty
// string, which record prints as "()".
std::string args(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += ", ";
        out += p;
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- references and lists

void ItemRef::Init(std::string& Name, std::int32_t& Kind) {
    // name and kind are optionals, so the getters and describe can tell an ItemRef that was never
    // initialised from one set to empty values.
    record("Init", args({render(Name), renderInt(Kind)}));
    name = Name;
    kind = Kind;
}

std::string ItemRef::get_Name() {
    record("get_Name");
    // Returns "" when Init was never called.
    return name.value_or("");
}

std::int32_t ItemRef::get_Kind() {
    record("get_Kind");
    return kind.value_or(0);
}

void ItemRefList::Add(const plat::Ptr<host::IDDItemRef>& Ref, std::int32_t& Before, std::int32_t& After) {
    record("Add", args({render(Ref), renderInt(Before), renderInt(After)}));
    // Before selects the end: 1 puts the reference at the front and 0 at the back. After is
    // recorded but otherwise unused. Any other Before raises E_INVALIDARG after the call has been
    // journaled.
    if (Before == 1)
        entries.insert(entries.begin(), Ref);
    else if (Before == 0)
        entries.push_back(Ref);
    else
        plat::raise(plat::hr::E_INVALIDARG, "FixtureHost", "IDDItemRefList.Add: Before must be 0 or 1");
}

std::int32_t ItemRefList::Count() {
    record("Count");
    return static_cast<std::int32_t>(entries.size());
}

plat::Ptr<host::IDDItemRef> ItemRefList::Item(std::int32_t Index) {
    record("Item", renderInt(Index));
    // Indexes are zero-based; a negative index or one at or past the size raises E_INVALIDARG.
    if (Index < 0 || static_cast<std::size_t>(Index) >= entries.size())
        plat::raise(plat::hr::E_INVALIDARG, "FixtureHost", "IDDItemRefList.Item: no such entry");
    return entries[static_cast<std::size_t>(Index)];
}

// A test helper that writes nothing to the journal. Each entry prints as "name:kind", for example
// "x:3", with "?" for each part Init never set.
std::vector<std::string> ItemRefList::describe() const {
    std::vector<std::string> out;
    for (const auto& e : entries) {
        auto& r = as<ItemRef>(e);
        out.push_back(r.name.value_or("?") + ":" + (r.kind ? renderInt(*r.kind) : "?"));
    }
    return out;
}

void FlagSet::put_Flag(std::int32_t& Index, plat::VBool Value) {
    record("put_Flag", args({renderInt(Index), renderInt(Value)}));
    // Keyed by Index, so this stores whatever value the last put gave for that index.
    flags[Index] = Value;
}

// ---------------------------------------------------------------- entries and types

void EnumEntry::put_Value(std::int32_t Value) {
    record("put_Value", renderInt(Value));
    value = Value;
}

std::string EnumEntry::get_Description() {
    record("get_Description");
    // Returns "" while no description has been put.
    return description.value_or("");
}

void EnumEntry::put_Description(const std::string& Description) {
    record("put_Description", render(Description));
    description = Description;
}

void EnumEntry::put_Help(const std::string& Help) {
    record("put_Help", render(Help));
    help = Help;
}

void IndexValueList::Add(const plat::Variant& Value) {
    record("Add", render(Value));
    // Keeps every value in call order, duplicates included.
    values.push_back(Value);
}

void OutputClass::put_Flag(std::int32_t& Index, plat::VBool Value) {
    record("put_Flag", args({renderInt(Index), renderInt(Value)}));
    flags[Index] = Value;
}

void OutputClass::put_Kind(std::int32_t Kind) {
    record("put_Kind", renderInt(Kind));
    kind = Kind;
}

void OutputClassList::Add(const plat::Ptr<host::IDDOutputClass>& oc) {
    record("Add", render(oc));
    classes.push_back(oc);
}

plat::Ptr<host::IDDOutputClassList> BitEnumStatus::get_OutputClasses() {
    record("get_OutputClasses");
    // Returns whatever putref_OutputClasses last stored, which is a null Ptr until then.
    return outputClasses;
}

void BitEnumStatus::putref_OutputClasses(const plat::Ptr<host::IDDOutputClassList>& OutputClasses) {
    record("putref_OutputClasses", render(OutputClasses));
    outputClasses = OutputClasses;
}

void BitEnumStatus::put_StatusClass(std::int32_t& Index, plat::VBool Value) {
    record("put_StatusClass", args({renderInt(Index), renderInt(Value)}));
    // Unlike put_Flag, each call is appended as an (Index, Value) pair, so repeats and their order
    // are all kept.
    statusClasses.emplace_back(Index, Value);
}

void BitEnumEntry::put_Value(std::int32_t Value) {
    record("put_Value", renderInt(Value));
    value = Value;
}

void BitEnumEntry::put_Description(const std::string& Description) {
    record("put_Description", render(Description));
    description = Description;
}

void BitEnumEntry::put_Help(const std::string& Help) {
    record("put_Help", render(Help));
    help = Help;
}

void BitEnumEntry::putref_FunctionalClass(const plat::Ptr<host::IDDVariableClassSet>& FunctionalClass) {
    record("putref_FunctionalClass", render(FunctionalClass));
    // The flag is set even when FunctionalClass is null, so a test can tell an explicit putref of
    // Nothing from no call at all. putref_Status and putref_Actions follow the same pattern.
    functionalClassSet = true;
    functionalClass = FunctionalClass;
}

plat::Ptr<host::IDDBitEnumStatus> BitEnumEntry::get_Status() {
    record("get_Status");
    return status;
}

void BitEnumEntry::putref_Status(const plat::Ptr<host::IDDBitEnumStatus>& Status) {
    record("putref_Status", render(Status));
    statusSet = true;
    status = Status;
}

void BitEnumEntry::putref_Actions(const plat::Ptr<host::IDDItemRef>& Actions) {
    record("putref_Actions", render(Actions));
    actionsSet = true;
    actions = Actions;
}

void TypeInfo::put_TypeCode(std::int32_t& TypeCode) {
    record("put_TypeCode", renderInt(TypeCode));
    typeCode = TypeCode;
}

void TypeInfo::put_Size(std::int16_t& Size) {
    record("put_Size", renderInt(Size));
    size = Size;
}

void TypeInfo::put_ArithmeticOption(std::int16_t& ArithmeticOption) {
    record("put_ArithmeticOption", renderInt(ArithmeticOption));
    arithmeticOption = ArithmeticOption;
}

void TypeInfo::put_MinValue(std::int32_t& Index, plat::Variant& Value) {
    record("put_MinValue", args({renderInt(Index), render(Value)}));
    // Minimum and maximum values are stored per Index; a second put for the same index replaces
    // the first.
    minValues[Index] = Value;
}

void TypeInfo::put_MaxValue(std::int32_t& Index, plat::Variant& Value) {
    record("put_MaxValue", args({renderInt(Index), render(Value)}));
    maxValues[Index] = Value;
}

void TypeInfo::put_ScalingFactor(plat::Variant& ScalingFactor) {
    record("put_ScalingFactor", render(ScalingFactor));
    scalingFactor = ScalingFactor;
}

void TypeInfo::put_DisplayFormat(std::string& DisplayFormat) {
    record("put_DisplayFormat", render(DisplayFormat));
    displayFormat = DisplayFormat;
}

void TypeInfo::put_EditFormat(std::string& EditFormat) {
    record("put_EditFormat", render(EditFormat));
    editFormat = EditFormat;
}

void TypeInfo::put_MaxEnumValue(std::int32_t& MaxEnumValue) {
    record("put_MaxEnumValue", renderInt(MaxEnumValue));
    maxEnumValue = MaxEnumValue;
}

void TypeInfo::put_MaxBitEnumValue(std::int32_t MaxBitEnumValue) {
    record("put_MaxBitEnumValue", renderInt(MaxBitEnumValue));
    maxBitEnumValue = MaxBitEnumValue;
}

plat::Ptr<host::IDDEnumEntry> TypeInfo::get_EnumEntry(std::int32_t Value) {
    record("get_EnumEntry", renderInt(Value));
    // A linear search in insertion order; a value with no entry returns a null Ptr.
    for (const auto& [v, e] : enumEntries)
        if (v == Value) return e;
    return {};
}

namespace {

// Replaces the entry that has the same value, or appends a new one. Storing values 2, 5 and then 2
// again keeps the order [2, 5], with the newer entry at 2.
template <class E>
void storeEntry(std::vector<std::pair<std::int32_t, plat::Ptr<E>>>& entries, std::int32_t value,
                const plat::Ptr<E>& entry) {
    for (auto& [v, e] : entries) {
        if (v == value) {
            e = entry;
            return;
        }
    }
    entries.emplace_back(value, entry);
}

}  // namespace

void TypeInfo::putref_EnumEntry(std::int32_t Value, plat::Ptr<host::IDDEnumEntry>& Entry) {
    record("putref_EnumEntry", args({renderInt(Value), render(Entry)}));
    // Goes through storeEntry, so a repeated Value replaces the earlier entry instead of adding a
    // second one.
    storeEntry(enumEntries, Value, Entry);
}

void TypeInfo::putref_BitEnumEntry(std::int32_t Value, const plat::Ptr<host::IDDBitEnumEntry>& Entry) {
    record("putref_BitEnumEntry", args({renderInt(Value), render(Entry)}));
    storeEntry(bitEnumEntries, Value, Entry);
}

plat::Ptr<host::IDDItemArray> TypeInfo::get_IndexedItemArray() {
    record("get_IndexedItemArray");
    return indexedItemArray;
}

void TypeInfo::putref_IndexedItemArray(plat::Ptr<host::IDDItemArray>& ItemArray) {
    record("putref_IndexedItemArray", render(ItemArray));
    indexedItemArray = ItemArray;
}

plat::Ptr<host::IDDIndexValueList> TypeInfo::get_IndexValues() {
    record("get_IndexValues");
    return indexValues;
}

void TypeInfo::putref_IndexValues(plat::Ptr<host::IDDIndexValueList>& IndexValues) {
    record("putref_IndexValues", render(IndexValues));
    indexValues = IndexValues;
}

void TypeInfo::addEntry(std::int32_t value, std::string description) {
    // A seeding helper that sets the fields directly, so nothing is journaled. The id follows the
    // pattern "Type(x).entry3", and an existing entry with the same value is replaced.
    auto entry = plat::makeObject<EnumEntry, host::IDDEnumEntry>(journal_, id() + ".entry" + renderInt(value));
    auto& e = as<EnumEntry>(entry);
    e.value = value;
    e.description = std::move(description);
    // help is set to an empty string rather than left unset, so the seeded entry looks fully
    // populated.
    e.help = "";
    storeEntry(enumEntries, value, entry);
}

// ---------------------------------------------------------------- items and variables

plat::Ptr<host::IDDItemRef> Item::get_Id() {
    record("get_Id");
    // ref_, variable_ and array_ come from whoever built this Item; Variable::get_AsItem and
    // ItemArray::get_AsItem each fill only one of variable_ and array_.
    return ref_;
}

plat::Ptr<host::IDDVariable> Item::get_AsVariable() {
    record("get_AsVariable");
    return variable_;
}

plat::Ptr<host::IDDMethod> Item::get_AsMethod() {
    record("get_AsMethod");
    // No method items exist in this fixture, so this always returns a null Ptr; get_AsCollection
    // does the same.
    return {};
}

plat::Ptr<host::IDDItemArray> Item::get_AsItemArray() {
    record("get_AsItemArray");
    return array_;
}

plat::Ptr<host::IDDMemberCollection> Item::get_AsCollection() {
    record("get_AsCollection");
    return {};
}

// Every Variable gets its own TypeInfo and FlagSet, with ids "Type(name)" and "Class(name)", so
// their calls show up as separate journal lines.
Variable::Variable(JournalPtr j, std::string n) : Node(j, "DDVariable", n), name(std::move(n)) {
    type = plat::makeObject<TypeInfo, host::IDDTypeInfo>(j, "Type(" + name + ")");
    classSet = plat::makeObject<FlagSet, host::IDDVariableClassSet>(j, "Class(" + name + ")");
}

plat::Ptr<host::IDDVariableClassSet> Variable::get_Class() {
    record("get_Class");
    return classSet;
}

void Variable::put_ConstantUnit(const std::string& ConstantUnit) {
    record("put_ConstantUnit", render(ConstantUnit));
    constantUnit = ConstantUnit;
}

void Variable::put_Help(const std::string& Help) {
    record("put_Help", render(Help));
    help = Help;
}

void Variable::put_Label(const std::string& Label) {
    record("put_Label", render(Label));
    label = Label;
}

void Variable::putref_PreEditActions(const plat::Ptr<host::IDDItemRefList>& Actions) {
    record("putref_PreEditActions", render(Actions));
    preEditActions = Actions;
}

void Variable::putref_PostEditActions(const plat::Ptr<host::IDDItemRefList>& Actions) {
    record("putref_PostEditActions", render(Actions));
    postEditActions = Actions;
}

void Variable::putref_PostReadActions(const plat::Ptr<host::IDDItemRefList>& Actions) {
    record("putref_PostReadActions", render(Actions));
    postReadActions = Actions;
}

void Variable::putref_PostWriteActions(const plat::Ptr<host::IDDItemRefList>& Actions) {
    record("putref_PostWriteActions", render(Actions));
    postWriteActions = Actions;
}

plat::Ptr<host::IDDTypeInfo> Variable::get_Type() {
    record("get_Type");
    return type;
}

void Variable::putref_Type(const plat::Ptr<host::IDDTypeInfo>& Type) {
    record("putref_Type", render(Type));
    type = Type;
}

plat::VBool Variable::get_Validity() {
    record("get_Validity");
    // A variable reads as valid (kTrue) until put_Validity is called.
    return validity.value_or(plat::kTrue);
}

void Variable::put_Validity(plat::VBool Validity) {
    record("put_Validity", renderInt(Validity));
    validity = Validity;
}

void Variable::put_Handling(std::int32_t& Index, plat::VBool Value) {
    record("put_Handling", args({renderInt(Index), renderInt(Value)}));
    handling[Index] = Value;
}

void Variable::putref_Id(plat::Ptr<host::IDDItemRef>& Ref) {
    record("putref_Id", render(Ref));
    ref = Ref;
}

plat::Ptr<host::IDDItem> Variable::get_AsItem() {
    record("get_AsItem");
    // Each call builds a new Item with the id "Item(name)", wrapping this variable and its current
    // ref. Two calls therefore return different objects.
    return plat::makeObject<Item, host::IDDItem>(journal_, "Item(" + name + ")", plat::Ptr<host::IDDVariable>(this),
                                                 plat::Ptr<host::IDDItemArray>(), ref);
}

plat::Variant Variable::get_Value() {
    record("get_Value");
    // Reads are logged twice: once in calls, and once by name in reads so tests can check which
    // values were fetched. clearTrace empties both.
    journal_->reads.push_back(name);
    return value;
}

// These give tests direct access to the concrete type and class objects, bypassing the journal;
// they cast whatever type and classSet currently hold.
TypeInfo& Variable::typeState() const { return as<TypeInfo>(type); }
FlagSet& Variable::classState() const { return as<FlagSet>(classSet); }

// ---------------------------------------------------------------- arrays

std::int16_t ArrayElement::get_Index() {
    record("get_Index");
    return index;
}

void ArrayElement::put_Index(std::int16_t Index) {
    record("put_Index", renderInt(Index));
    index = Index;
}

void ArrayElement::putref_Reference(const plat::Ptr<host::IDDItemRef>& Reference) {
    record("putref_Reference", render(Reference));
    reference = Reference;
}

void ArrayElement::put_Description(const std::string& Description) {
    record("put_Description", render(Description));
    description = Description;
}

void ArrayElement::put_Help(const std::string& Help) {
    record("put_Help", render(Help));
    help = Help;
}

// Before is a one-based position where 0 appends. With elements [a, b], Before 1 gives [new, a,
// b], Before 2 gives [a, new, b], and Before 3 raises because it is past the size. After is only
// recorded.
void ElementList::Add(plat::Ptr<host::IDDArrayElement>& Element, std::int32_t& Before, std::int32_t& After) {
    record("Add", args({render(Element), renderInt(Before), renderInt(After)}));
    if (Before < 0 || static_cast<std::size_t>(Before) > elements.size())
        plat::raise(plat::hr::E_INVALIDARG, "FixtureHost", "IDDElementList.Add: no such position");
    if (Before == 0)
        elements.push_back(Element);
    else
        elements.insert(elements.begin() + (Before - 1), Element);
}

std::int32_t ElementList::Count() {
    record("Count");
    return static_cast<std::int32_t>(elements.size());
}

plat::Ptr<host::IDDArrayElement> ElementList::Item(std::int32_t Index) {
    record("Item", renderInt(Index));
    // Zero-based, unlike the positions Add takes.
    if (Index < 0 || static_cast<std::size_t>(Index) >= elements.size())
        plat::raise(plat::hr::E_INVALIDARG, "FixtureHost", "IDDElementList.Item: no such element");
    return elements[static_cast<std::size_t>(Index)];
}

// The element list is created here with the id "Elements(name)", so get_Elements never returns
// null unless putref_Elements replaces it.
ItemArray::ItemArray(JournalPtr j, std::string n) : Node(j, "DDItemArray", n), name(std::move(n)) {
    elements = plat::makeObject<ElementList, host::IDDElementList>(j, "Elements(" + name + ")");
}

void ItemArray::put_Help(const std::string& Help) {
    record("put_Help", render(Help));
    help = Help;
}

plat::Ptr<host::IDDElementList> ItemArray::get_Elements() {
    record("get_Elements");
    return elements;
}

void ItemArray::putref_Elements(const plat::Ptr<host::IDDElementList>& Elements) {
    record("putref_Elements", render(Elements));
    elements = Elements;
}

void ItemArray::putref_Id(plat::Ptr<host::IDDItemRef>& Ref) {
    record("putref_Id", render(Ref));
    ref = Ref;
}

plat::Ptr<host::IDDItem> ItemArray::get_AsItem() {
    record("get_AsItem");
    // Like Variable::get_AsItem, each call builds a new Item, this time with the array slot filled
    // and the variable slot empty.
    return plat::makeObject<Item, host::IDDItem>(journal_, "Item(" + name + ")", plat::Ptr<host::IDDVariable>(),
                                                 plat::Ptr<host::IDDItemArray>(this), ref);
}

void DiagnosticLog::AddMessage(std::string& Text) {
    record("AddMessage", render(Text));
    // Messages are kept in arrival order, and FixtureHost::messages exposes them to tests.
    messages.push_back(Text);
}

// ---------------------------------------------------------------- kernel and model

plat::Ptr<host::IDDVariable> Kernel::LookupVariable(plat::Ptr<host::IDDItemRef>& Ref) {
    record("LookupVariable", render(Ref));
    auto& r = as<ItemRef>(Ref);
    // A lookup resolves only when the reference has kind VARIABLE and a name; a missing name,
    // another kind or an unknown name all return a null Ptr.
    if (r.kind != host::ItemKind::VARIABLE || !r.name) return {};
    auto it = world_->variables.find(*r.name);
    if (it == world_->variables.end()) return {};
    return it->second;
}

plat::Ptr<host::IDDItemArray> Kernel::LookupItemArray(plat::Ptr<host::IDDItemRef>& Ref) {
    record("LookupItemArray", render(Ref));
    auto& r = as<ItemRef>(Ref);
    // Works like LookupVariable, but requires kind ITEM_ARRAY and searches the arrays map.
    if (r.kind != host::ItemKind::ITEM_ARRAY || !r.name) return {};
    auto it = world_->arrays.find(*r.name);
    if (it == world_->arrays.end()) return {};
    return it->second;
}

plat::Ptr<host::IDDMemberCollection> Kernel::LookupCollection(plat::Ptr<host::IDDItemRef>& Ref) {
    record("LookupCollection", render(Ref));
    return {};
}

plat::Ptr<host::IDDItem> Kernel::LookupElement(const plat::Ptr<host::IDDItemArray>& ItemArray, plat::Variant& Index) {
    record("LookupElement", args({render(ItemArray), render(Index)}));
    auto& array = as<fx::ItemArray>(ItemArray);
    // A non-numeric Index yields no value from numeric(), and the lookup then returns null.
    const auto wanted = Index.numeric();
    if (!wanted) return {};
    for (const auto& e : as<ElementList>(array.elements).elements) {
        auto& element = as<ArrayElement>(e);
        // Elements with the matching index but no reference are skipped, so a later element with
        // the same index can still match.
        if (element.index != *wanted || !element.reference) continue;
        auto& r = as<ItemRef>(element.reference);
        // The first referenced match decides the result: a missing name, an unknown kind or a name
        // absent from the World gives null. For example, index 2 referencing variable "v" returns
        // a new Item wrapping v.
        if (!r.name) return {};
        if (r.kind == host::ItemKind::VARIABLE) {
            auto it = world_->variables.find(*r.name);
            if (it != world_->variables.end()) return it->second->get_AsItem();
        } else if (r.kind == host::ItemKind::ITEM_ARRAY) {
            auto it = world_->arrays.find(*r.name);
            if (it != world_->arrays.end()) return it->second->get_AsItem();
        }
        return {};
    }
    return {};
}

plat::Ptr<host::IDDItem> Kernel::LookupMember(const plat::Ptr<host::IDDMemberCollection>& Collection,
                                              plat::Variant& MemberName) {
    record("LookupMember", args({render(Collection), render(MemberName)}));
    // Collections and methods are not modelled, so this and the lookups around it only record the
    // call and return null.
    return {};
}

plat::Ptr<host::IDDMethod> Kernel::LookupMethod(plat::Ptr<host::IDDItemRef>& Ref) {
    record("LookupMethod", render(Ref));
    return {};
}

plat::Ptr<host::IDDItemCollection> ComponentModel::get_Items() {
    record("get_Items");
    // Always returns a null Ptr; only the diagnostic log is real.
    return {};
}

plat::Ptr<host::IDiagnosticLog> ComponentModel::get_DiagnosticLog() {
    record("get_DiagnosticLog");
    return log_;
}

plat::Ptr<host::IMethodContext> ComponentModel::GetMethodContext(plat::Ptr<host::IDDMethod>& Obj, std::string& Name) {
    record("GetMethodContext", args({render(Obj), render(Name)}));
    return {};
}

// ---------------------------------------------------------------- the host

namespace {

template <class C, class I>
void registerClass(std::vector<plat::Guid>& registered, const JournalPtr& journal, const plat::Guid& clsid,
                   const std::string& cls) {
    // The factory captures the journal and class name. Each creation bumps created[cls] to form
    // ids such as "DDItemRef#1", and the "new ..." line goes through Journal::record, so an armed
    // fault can fire during construction.
    plat::ClassRegistry::instance().add(clsid, cls, [journal, cls]() -> plat::Ptr<plat::IUnknown> {
        const std::string id = cls + "#" + std::to_string(++journal->created[cls]);
        journal->record("new " + id);
        return plat::makeObject<C, I>(journal, id).template query<plat::IUnknown>();
    });
    // The clsid is kept so the destructor can remove exactly the classes this fixture added.
    registered.push_back(clsid);
}

}  // namespace

FixtureHost::FixtureHost() : journal_(std::make_shared<Journal>()), world_(std::make_shared<World>()) {
    // Checked before any registration, so a rejected second host never touches the registry; its
    // journal and world are already built but unused.
    if (gFixtureAlive) throw std::logic_error("fx::FixtureHost: only one fixture host may exist at a time");
    gFixtureAlive = true;
    // The log is kept as its concrete type so messages() can read it directly, and the model
    // receives the same object through its IDiagnosticLog interface.
    log_ = plat::makeObject<DiagnosticLog>(journal_);
    // Kernel shares world_ with the host, so variables and arrays seeded later are visible to
    // lookups.
    kernel_ = plat::makeObject<Kernel, host::IKernel>(journal_, world_);
    model_ = plat::makeObject<ComponentModel, host::IComponentModel>(journal_, plat::Ptr<host::IDiagnosticLog>(log_.get()));

    registerClass<ItemRef, host::IDDItemRef>(registered_, journal_, host::CLSID_DDItemRef, "DDItemRef");
    registerClass<ItemRefList, host::IDDItemRefList>(registered_, journal_, host::CLSID_DDItemRefList, "DDItemRefList");
    registerClass<TypeInfo, host::IDDTypeInfo>(registered_, journal_, host::CLSID_DDTypeInfo, "DDTypeInfo");
    registerClass<EnumEntry, host::IDDEnumEntry>(registered_, journal_, host::CLSID_DDEnumEntry, "DDEnumEntry");
    registerClass<IndexValueList, host::IDDIndexValueList>(registered_, journal_, host::CLSID_DDIndexValueList,
                                                           "DDIndexValueList");
    registerClass<BitEnumEntry, host::IDDBitEnumEntry>(registered_, journal_, host::CLSID_DDBitEnumEntry,
                                                       "DDBitEnumEntry");
    registerClass<BitEnumStatus, host::IDDBitEnumStatus>(registered_, journal_, host::CLSID_DDBitEnumStatus,
                                                         "DDBitEnumStatus");
    registerClass<OutputClassList, host::IDDOutputClassList>(registered_, journal_, host::CLSID_DDOutputClassList,
                                                             "DDOutputClassList");
    registerClass<OutputClass, host::IDDOutputClass>(registered_, journal_, host::CLSID_DDOutputClass,
                                                     "DDOutputClass");
    registerClass<ElementList, host::IDDElementList>(registered_, journal_, host::CLSID_DDElementList,
                                                     "DDElementList");
    registerClass<ArrayElement, host::IDDArrayElement>(registered_, journal_, host::CLSID_DDArrayElement,
                                                       "DDArrayElement");
}

FixtureHost::~FixtureHost() {
    // Unregisters the factories, then clears the World maps, before releasing the single-fixture
    // flag so a new host can be built.
    for (const auto& clsid : registered_) plat::ClassRegistry::instance().remove(clsid);
    world_->variables.clear();
    world_->arrays.clear();
    gFixtureAlive = false;
}

model::Var FixtureHost::var(std::string_view name) {
    auto it = world_->variables.find(name);
    // Get or create: the first use of a name builds a Variable without any journal line, and later
    // uses return the same one.
    if (it == world_->variables.end())
        it = world_->variables.emplace(std::string(name), plat::makeObject<Variable>(journal_, std::string(name))).first;
    return model::Var(it->second.get());
}

// Like var, this creates the variable if it is missing.
Variable& FixtureHost::state(std::string_view name) { return as<Variable>(var(name)); }

void FixtureHost::set(std::string_view name, plat::Variant value) { state(name).value = std::move(value); }

void FixtureHost::set(std::string_view name, long long value) {
    // Values that fit in int16 become an Integer variant and others become a Long, so 300 is
    // stored as an Integer and 40000 as a Long.
    if (value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max())
        set(name, plat::Variant::integer(static_cast<std::int16_t>(value)));
    else
        set(name, plat::Variant::long_(static_cast<std::int32_t>(value)));
}

void FixtureHost::forget(std::string_view name) {
    auto it = world_->variables.find(name);
    // After erasing, the next var(name) builds a fresh Variable with default type, class and
    // value.
    if (it != world_->variables.end()) world_->variables.erase(it);
}

void FixtureHost::addEnumEntry(std::string_view variable, std::int32_t value, std::string description) {
    // Creates the variable if needed and seeds its type's enum entry without any journal line.
    state(variable).typeState().addEntry(value, std::move(description));
}

plat::Ptr<host::IDDMethodClassSet> FixtureHost::methodClassSet(std::string_view method) {
    // Builds a new FlagSet on each call; it is not stored in the World.
    return plat::makeObject<FlagSet, host::IDDMethodClassSet>(journal_, "MethodClass(" + std::string(method) + ")");
}

ItemArray& FixtureHost::addItemArray(std::string_view name, const std::vector<std::int16_t>& indexes) {
    auto array = plat::makeObject<ItemArray>(journal_, std::string(name));
    auto& list = as<ElementList>(array->elements);
    int n = 0;
    // Element ids count by position rather than by index. Indexes {5, 7} give "Element(a)[0]" with
    // index 5 and "Element(a)[1]" with index 7. No element has a reference until
    // setElementReference sets one.
    for (std::int16_t index : indexes) {
        auto element = plat::makeObject<ArrayElement, host::IDDArrayElement>(
            journal_, "Element(" + std::string(name) + ")[" + std::to_string(n++) + "]");
        as<ArrayElement>(element).index = index;
        list.elements.push_back(element);
    }
    ItemArray& out = *array;
    // Replaces any array already stored under this name. The returned reference points into the
    // object the World now holds.
    world_->arrays[std::string(name)] = std::move(array);
    return out;
}

void FixtureHost::setElementReference(std::string_view array, std::int16_t index, std::string_view name,
                                      std::int32_t kind) {
    auto it = world_->arrays.find(array);
    if (it == world_->arrays.end()) throw std::logic_error("fx::FixtureHost: no such item array");
    // Only the first element with the given index receives the new reference. A missing array or a
    // missing index throws std::logic_error.
    for (const auto& e : as<ElementList>(it->second->elements).elements) {
        auto& element = as<ArrayElement>(e);
        if (element.index != index) continue;
        // The reference gets the id "Ref(name)" and is filled directly, so setting it writes no
        // Init line to the journal.
        auto ref = plat::makeObject<ItemRef, host::IDDItemRef>(journal_, "Ref(" + std::string(name) + ")");
        as<ItemRef>(ref).name = std::string(name);
        as<ItemRef>(ref).kind = kind;
        element.reference = ref;
        return;
    }
    throw std::logic_error("fx::FixtureHost: no element with that index");
}

const std::vector<std::string>& FixtureHost::messages() const { return log_->messages; }

void FixtureHost::clearTrace() {
    // Clears only the two traces; creation counters, live counts and any armed fault are left as
    // they are.
    journal_->calls.clear();
    journal_->reads.clear();
}

void FixtureHost::failAtCall(std::size_t n) {
    // The count restarts from the next recorded line, and n = 0 disarms the trigger.
    journal_->failAt = n;
    journal_->sinceArmed = 0;
}

// One-shot: the first call line starting with the prefix raises, and the prefix is then cleared.
void FixtureHost::failOnCall(std::string prefix) { journal_->failPrefix = std::move(prefix); }

int FixtureHost::live(std::string_view cls) const {
    auto it = journal_->live.find(std::string(cls));
    // Classes never constructed report 0; the lookup copies the key, so a missing class adds no
    // map entry.
    return it == journal_->live.end() ? 0 : it->second;
}

}  // namespace fx
