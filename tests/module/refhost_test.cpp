// The reference host's own rules, which the component relies on: list insertion,
// enumeration entries replaced in place, element and member lookups, values kept
// as set, computation on first use, fault injection and live-object counting.
// A small data model written here drives the host's objects directly, so each
// rule is checked apart from the component; one test also loads the module.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/component.h"
#include "host/host.h"
#include "plat/platform.h"
#include "refhost/host.h"

#ifndef QRV_MODULE_PATH
// The two module tests check this path with strlen and skip themselves when it is empty, so the
// rest of the file still runs without a built module.
#define QRV_MODULE_PATH ""  // the build defines the module's full path
#endif

namespace {

using plat::Ptr;
using plat::Variant;
using refhost::Host;
using refhost::ItemInfo;
using refhost::RequestOptions;
using refhost::RequestRecord;
namespace ik = host::ItemKind;

// Each call makes a new reference object through the host's class factory, so a host must exist at
// the time. The lookups below match a reference against registered items by name and kind, which
// lets a test name an item nobody registered, or a registered item under the wrong kind.
Ptr<host::IDDItemRef> newRef(std::string name, std::int32_t kind) {
    auto ref = host::create<host::IDDItemRef>(host::CLSID_DDItemRef);
    ref->Init(name, kind);
    return ref;
}

// ---------------------------------------------------------------- a data model
// Registers the items it is given (all kinds, at InitVariables) and answers each
// attribute operation with the handler set for the item's name.
class FakeModel final : public plat::Object<host::IDDDataModel> {
public:
    using Handler = std::function<void(const host::KernelPtr&, const host::ModelPtr&, plat::IUnknown*)>;
    // InitVariables walks this in order, and the registration test expects the host's item list in
    // the same order, so start() fills it before registerAll runs.
    std::vector<ItemInfo> items;
    // Keyed by the exact item name. An item with no entry is still computed, but its object comes
    // back exactly as the host handed it over.
    std::map<std::string, Handler> handlers;

    // Neither dispatch entry point is backed here: any call raises E_NOTIMPL, so a test that
    // reached them would fail with that code.
    std::int32_t GetIDOfName(const std::string&) override { plat::raise(plat::hr::E_NOTIMPL, "fake", "no dispatch"); }
    Variant Invoke(std::int32_t, std::uint16_t, std::vector<Variant>&) override {
        plat::raise(plat::hr::E_NOTIMPL, "fake", "no dispatch");
    }
    // A new, empty keyed collection on each call, so the fake declares no compiler attributes.
    Ptr<plat::IKeyedCollection> GetCompilerAttrs() override { return plat::newKeyedCollection(); }

    // Registers the items of every kind in one pass, which is why the other Init methods below do
    // nothing. Commands also go into the command list, and refresh and unit relations into the
    // relation list. The switch has no default, so a kind it does not name is skipped without any
    // error.
    void InitVariables(host::ModelPtr cm, host::RefListPtr commands, host::RefListPtr relations) override {
        for (const auto& i : items) {
            switch (i.kind) {
                case ik::VARIABLE: reg<host::IDDVariable>(cm, host::CLSID_DDVariable, i, nullptr); break;
                case ik::COMMAND: reg<host::IDDHartCommand>(cm, host::CLSID_DDHartCommand, i, &commands); break;
                case ik::MENU: reg<host::IDDMenu>(cm, host::CLSID_DDMenu, i, nullptr); break;
                case ik::METHOD: reg<host::IDDMethod>(cm, host::CLSID_DDMethod, i, nullptr); break;
                case ik::REFRESH:
                    reg<host::IDDRefreshRelation>(cm, host::CLSID_DDRefreshRelation, i, &relations);
                    break;
                case ik::UNIT: reg<host::IDDUnitRelation>(cm, host::CLSID_DDUnitRelation, i, &relations); break;
                case ik::ITEM_ARRAY: reg<host::IDDItemArray>(cm, host::CLSID_DDItemArray, i, nullptr); break;
                case ik::COLLECTION:
                    reg<host::IDDMemberCollection>(cm, host::CLSID_DDMemberCollection, i, nullptr);
                    break;
            }
        }
    }
    // These add nothing, because InitVariables has already registered every item the fake was
    // given.
    void InitCommands(host::ModelPtr, host::RefListPtr, host::RefListPtr) override {}
    void InitCollections(host::ModelPtr, host::RefListPtr, host::RefListPtr) override {}
    void InitMenus(host::ModelPtr, host::RefListPtr, host::RefListPtr) override {}
    void InitEditDisplays(host::ModelPtr, host::RefListPtr, host::RefListPtr) override {}
    void InitMethods(host::ModelPtr, host::RefListPtr, host::RefListPtr) override {}
    void InitRelations(host::ModelPtr, host::RefListPtr, host::RefListPtr) override {}
    void InitArrays(host::ModelPtr, host::RefListPtr, host::RefListPtr) override {}

    // Runs the handler registered under the exact name, if there is one, on the raw object. It
    // then returns the same pointer: handlers fill the object in place, so every Compute override
    // below returns the object the host passed in.
    template <class I>
    Ptr<I> handle(host::KernelPtr k, host::ModelPtr m, const std::string& name, Ptr<I>& obj) {
        if (auto it = handlers.find(name); it != handlers.end()) it->second(k, m, obj.get());
        return obj;
    }
    // This and the other attribute overrides that call handle differ only in the interface type.
    // The type picks the template instance, and the handler recovers the typed object itself with
    // as<>.
    Ptr<host::IDDItemArray> ComputeArrayAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                              Ptr<host::IDDItemArray>& o) override {
        return handle(k, m, n, o);
    }
    Ptr<host::IDDHartCommand> ComputeCmdAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                              Ptr<host::IDDHartCommand>& o) override {
        return handle(k, m, n, o);
    }
    Ptr<host::IDDMemberCollection> ComputeCollectionAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                                          Ptr<host::IDDMemberCollection>& o) override {
        return handle(k, m, n, o);
    }
    // Edit displays and write-as-one specifiers never consult the handlers, so registering a
    // handler under such a name has no effect.
    Ptr<plat::IUnknown> ComputeEditDisplayAttrs(host::KernelPtr, host::ModelPtr, std::string&,
                                                Ptr<plat::IUnknown>& o) override {
        return o;
    }
    Ptr<host::IDDMenu> ComputeMenuAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                        Ptr<host::IDDMenu>& o) override {
        return handle(k, m, n, o);
    }
    Ptr<host::IDDMethod> ComputeMethodAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                            Ptr<host::IDDMethod>& o) override {
        return handle(k, m, n, o);
    }
    Ptr<host::IDDRefreshRelation> ComputeRefreshSpecifier(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                                          Ptr<host::IDDRefreshRelation>& o) override {
        return handle(k, m, n, o);
    }
    Ptr<host::IDDUnitRelation> ComputeUnitSpecifier(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                                    Ptr<host::IDDUnitRelation>& o) override {
        return handle(k, m, n, o);
    }
    Ptr<host::IDDVariable> ComputeVarAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                           Ptr<host::IDDVariable>& o) override {
        return handle(k, m, n, o);
    }
    Ptr<plat::IUnknown> ComputeWriteAsOneSpecifier(host::KernelPtr, host::ModelPtr, std::string&,
                                                   Ptr<plat::IUnknown>& o) override {
        return o;
    }
    // The body every method runs (none when unset).
    std::function<void(const host::ModelPtr&, std::string&, Ptr<host::IDDMethod>&)> body;
    // Runs the test's body under the method's name, if a body is set. The VBool out-parameter is
    // left untouched either way.
    void ExecuteMethodBody(host::KernelPtr, host::ModelPtr m, std::string& n, Ptr<host::IDDMethod>& o,
                           plat::VBool&) override {
        if (body) body(m, n, o);
    }
    // Validity runs the same handler as the attribute computation and then reports whatever
    // validity that left on the object, so a handler sets validity the same way it sets any
    // attribute.
    plat::VBool ComputeMethodValidity(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                      Ptr<host::IDDMethod>& o) override {
        handle(k, m, n, o);
        return o->get_Validity();
    }
    // Computing a variable's type runs the whole variable handler, so a handler that fills in the
    // type is also hit by type-only requests.
    Ptr<host::IDDVariable> ComputeVarType(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                          Ptr<host::IDDVariable>& o) override {
        return ComputeVarAttrs(k, m, n, o);
    }
    // Same pattern as method validity: the handler runs first, then the object's own validity is
    // returned.
    plat::VBool ComputeVarValidity(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                   Ptr<host::IDDVariable>& o) override {
        handle(k, m, n, o);
        return o->get_Validity();
    }

private:
    // Creates the item's object and a fresh reference carrying its name and kind. If a list is
    // given, the reference is appended to it. The object is then bound to the reference, and only
    // after that is its item view added to the model's collection.
    // AnItemMustBeRegisteredUnderItsOwnKind shows that the collection rejects an unbound item, so
    // putref_Id has to come before the Add.
    template <class I>
    static void reg(const host::ModelPtr& cm, const plat::Guid& clsid, const ItemInfo& info,
                    const host::RefListPtr* list) {
        Ptr<I> obj = host::create<I>(clsid);
        std::string name = info.name;
        std::int32_t kind = info.kind;
        Ptr<host::IDDItemRef> ref = host::create<host::IDDItemRef>(host::CLSID_DDItemRef);
        ref->Init(name, kind);
        if (list) {
            // Add takes Before and After by reference, so they need named locals. Before 0 with
            // After 0 appends, which keeps the lists in registration order.
            std::int32_t before = 0, after = 0;
            (*list)->Add(ref, before, after);
        }
        obj->putref_Id(ref);
        Ptr<host::IDDItem> view = obj->get_AsItem();
        cm->get_Items()->Add(view);
    }
};

// The typed object a handler receives.
template <class I>
I* as(plat::IUnknown* p) {
    // dynamic_cast yields null when the object does not offer I. Handlers use the result without
    // checking, so a handler must be attached to an item of the matching kind.
    return dynamic_cast<I*>(p);
}

// A host serving a FakeModel with the given items.
class FakeHost : public ::testing::Test {
protected:
    // TearDown compares against this count rather than against zero, so host objects already alive
    // before the test do not count against it.
    void SetUp() override { baseline_ = Host::liveObjects(); }
    // Each call builds a new host and model. Assigning host_ destroys any host from an earlier
    // call, which lets one test restart several times. Handlers belong to the new model, so on()
    // must follow start(). The ASSERT only returns from start, not from the calling test.
    void start(std::vector<ItemInfo> items) {
        host_ = std::make_unique<Host>();
        model_ = plat::makeObject<FakeModel>();
        model_->items = std::move(items);
        host_->setDataModel(model_);
        RequestRecord r = host_->registerAll();
        ASSERT_TRUE(r.ok()) << r.error->description;
    }
    // Replaces any handler already set for the name. model_ is created in start(), so this must
    // come after it.
    void on(const std::string& name, FakeModel::Handler h) { model_->handlers[name] = std::move(h); }
    Host& host() { return *host_; }
    // Follows the variable's type reference down to the host's own TypeInfoObj data, which lets
    // tests inspect state that the host interfaces do not expose, such as the order of enumeration
    // entries.
    const refhost::TypeInfoObj::Data& typeOf(const std::string& name) {
        auto* v = host().itemAs<refhost::VariableObj>(name);
        return refhost::implOf<refhost::TypeInfoObj>(v->data().type)->data();
    }
    // Both the host and the test's reference to the model are dropped before counting, so any host
    // object still counted is one that something else kept alive.
    void TearDown() override {
        host_.reset();
        model_ = nullptr;
        EXPECT_EQ(Host::liveObjects(), baseline_) << "host objects outlived their host";
    }

    std::unique_ptr<Host> host_;
    Ptr<FakeModel> model_;
    std::size_t baseline_ = 0;
};

// Reads variable `name`'s value through the kernel, as every condition does.
Variant readValue(const host::KernelPtr& k, const std::string& name) {
    // Each read makes a new reference, so in a trace one read shows up as new DDItemRef, Init,
    // LookupVariable and get_Value. Each read also appends the name to the request's reads, as the
    // value tests check.
    Ptr<host::IDDItemRef> ref = newRef(name, ik::VARIABLE);
    return k->LookupVariable(ref)->get_Value();
}

// Builds an array of (index, item name or "" for no reference) elements.
void buildArray(plat::IUnknown* obj, const std::vector<std::pair<std::int16_t, std::string>>& elements) {
    // A fresh element list replaces whatever the array held, so every build starts from nothing.
    // An element named "coll" refers to a collection and any other name to a variable. An empty
    // name leaves the element without a reference, which LookupElement treats as no match.
    auto* array = as<host::IDDItemArray>(obj);
    array->putref_Elements(host::create<host::IDDElementList>(host::CLSID_DDElementList));
    for (const auto& [index, item] : elements) {
        auto e = host::create<host::IDDArrayElement>(host::CLSID_DDArrayElement);
        e->put_Index(index);
        if (!item.empty()) e->putref_Reference(newRef(item, item == "coll" ? ik::COLLECTION : ik::VARIABLE));
        // Before 0 appends, so the elements keep the order they are given in.
        std::int32_t before = 0, after = 0;
        array->get_Elements()->Add(e, before, after);
    }
}

// ================================================================ lists
TEST(RefhostLists, InsertBeforeTheGivenPositionOrAppend) {
    // Host classes are registered only while a host exists (see
    // HostClassesAreRegisteredWhileAHostExists), so this otherwise unused host is what makes
    // host::create work here.
    Host host;
    struct Case {
        std::int32_t before;
        std::vector<std::string> expected;  // after adding "x" to [a, b, c]
    };
    // Before is a one-based position to insert in front of. Example: Before 2 on [a, b, c] puts x
    // in front of b, giving [a, x, b, c]. Both 0 and one past the end (4 on three entries) append.
    const Case cases[] = {
        {0, {"a", "b", "c", "x"}},
        {1, {"x", "a", "b", "c"}},
        {2, {"a", "x", "b", "c"}},
        {4, {"a", "b", "c", "x"}},
    };
    for (const Case& c : cases) {
        auto list = host::create<host::IDDItemRefList>(host::CLSID_DDItemRefList);
        for (const char* n : {"a", "b", "c"}) {
            std::int32_t before = 0, after = 0;
            list->Add(newRef(n, ik::METHOD), before, after);
        }
        std::int32_t before = c.before, after = 0;
        list->Add(newRef("x", ik::METHOD), before, after);
        std::vector<std::string> got;
        // Item is zero-based while Before is one-based, so Before 1 lands at Item(0).
        for (std::int32_t i = 0; i < list->Count(); ++i) got.push_back(list->Item(i)->get_Name());
        EXPECT_EQ(got, c.expected) << "Before " << c.before;
    }
}

// Adding each reference with Before 1 puts it at the front, so first, second and third come out as
// third, second, first. Item(3) is one past the end of three entries and throws plat::Error.
TEST(RefhostLists, ActionListsBuiltWithBeforeOneEndReversed) {
    Host host;
    auto list = host::create<host::IDDItemRefList>(host::CLSID_DDItemRefList);
    for (const char* n : {"first", "second", "third"}) {
        std::int32_t before = 1, after = 0;
        list->Add(newRef(n, ik::METHOD), before, after);
    }
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Item(0)->get_Name(), "third");
    EXPECT_EQ(list->Item(2)->get_Name(), "first");
    EXPECT_THROW(list->Item(3), plat::Error);
}

// For a data item list, the only positions accepted on an empty list are 0 and 1. The list also
// rejects a negative Before, any non-zero After and a null item, each with plat::Error.
TEST(RefhostLists, RejectsPositionsOutsideTheListNonZeroAfterAndNothing) {
    Host host;
    auto items = host::create<host::IDDDataItemList>(host::CLSID_DDDataItemList);
    auto item = [] { return host::create<host::IDDDataItem>(host::CLSID_DDDataItem); };
    std::int32_t before = 2, after = 0;
    EXPECT_THROW(items->Add(item(), before, after), plat::Error);  // only 0 or 1 on an empty list
    before = -1;
    EXPECT_THROW(items->Add(item(), before, after), plat::Error);
    before = 0;
    after = 1;
    EXPECT_THROW(items->Add(item(), before, after), plat::Error);
    after = 0;
    EXPECT_THROW(items->Add(nullptr, before, after), plat::Error);
    before = 1;
    items->Add(item(), before, after);  // Before 1 on an empty list is the front and the end
    // A single entry after five Add calls shows that the four rejected calls left nothing behind.
    EXPECT_EQ(refhost::implOf<refhost::DataItemListObj>(items)->data().entries.size(), 1u);
}

// Relations of both kinds share one list, kept in registration order: rel comes before unit
// because it came first in the items.
TEST_F(FakeHost, RegistrationKeepsOrderAndFillsCommandAndRelationLists) {
    start({{"v1", ik::VARIABLE}, {"cmd", ik::COMMAND}, {"rel", ik::REFRESH}, {"unit", ik::UNIT}, {"v2", ik::VARIABLE}});
    EXPECT_EQ(host().items(), (std::vector<ItemInfo>{{"v1", ik::VARIABLE},
                                                     {"cmd", ik::COMMAND},
                                                     {"rel", ik::REFRESH},
                                                     {"unit", ik::UNIT},
                                                     {"v2", ik::VARIABLE}}));
    EXPECT_EQ(host().commandList(), (std::vector<ItemInfo>{{"cmd", ik::COMMAND}}));
    EXPECT_EQ(host().relationList(), (std::vector<ItemInfo>{{"rel", ik::REFRESH}, {"unit", ik::UNIT}}));
    EXPECT_EQ(host().kindOf("unit"), ik::UNIT);
    // kindOf answers nullopt for a name the host does not know; here the name differs from a
    // registered one only in case.
    EXPECT_FALSE(host().kindOf("V1").has_value());  // names are case-sensitive
}

// No items are registered, so the test calls the model's item collection directly. The first Add
// fails because no Id is bound yet, the second because the Id's kind is METHOD for a variable. The
// empty items() afterwards shows that neither failed Add registered anything.
TEST_F(FakeHost, AnItemMustBeRegisteredUnderItsOwnKind) {
    start({});
    Ptr<host::IDDItemCollection> items = host().componentModel()->get_Items();
    Ptr<host::IDDVariable> v = host::create<host::IDDVariable>(host::CLSID_DDVariable);
    EXPECT_THROW(items->Add(v->get_AsItem()), plat::Error);  // not bound yet
    Ptr<host::IDDItemRef> ref = newRef("x", ik::METHOD);
    v->putref_Id(ref);
    EXPECT_THROW(items->Add(v->get_AsItem()), plat::Error);  // a variable under kind METHOD
    EXPECT_TRUE(host().items().empty());
}

// ================================================================ variables
TEST_F(FakeHost, EnumEntrySetAgainReplacesInPlaceAndEachComputationStartsFresh) {
    start({{"e", ik::VARIABLE}});
    // Captured by reference, so changing it between computations switches what the same handler
    // adds.
    int round = 0;
    on("e", [&](const host::KernelPtr&, const host::ModelPtr&, plat::IUnknown* obj) {
        // The handler never calls putref_Type: the variable already has a type object when its
        // computation starts.
        Ptr<host::IDDTypeInfo> type = as<host::IDDVariable>(obj)->get_Type();
        auto add = [&](std::int32_t v, const char* text) {
            auto entry = host::create<host::IDDEnumEntry>(host::CLSID_DDEnumEntry);
            entry->put_Value(v);
            entry->put_Description(text);
            entry->put_Help("");
            type->putref_EnumEntry(v, entry);
        };
        // The second add for value 1 tests replacement: the expected result [0 zero, 1 ONE, 2 two]
        // keeps three entries and puts ONE at the second position, not at the end.
        if (round == 0) {
            add(0, "zero");
            add(1, "one");
            add(2, "two");
            add(1, "ONE");
        } else {
            add(5, "five");
        }
    });
    ASSERT_TRUE(host().compute("e").ok());
    std::vector<std::pair<std::int32_t, std::string>> got;
    for (const auto& [k, e] : typeOf("e").enumEntries)
        got.emplace_back(k, refhost::implOf<refhost::EnumEntryObj>(e)->data().description.value());
    EXPECT_EQ(got, (std::vector<std::pair<std::int32_t, std::string>>{{0, "zero"}, {1, "ONE"}, {2, "two"}}));
    // In the JSON form, entries[1] is the replaced entry for value 1. The test also checks that
    // the entry carries no entry_value key.
    auto j = host().itemJson("e");
    EXPECT_EQ(j["type"]["entries"][1]["description"], "ONE");
    EXPECT_FALSE(j["type"]["entries"][1].contains("entry_value"));

    // Round 1 adds only value 5. Exactly one entry afterwards shows that the entries from round 0
    // were dropped before the second computation rather than kept alongside.
    round = 1;
    ASSERT_TRUE(host().compute("e").ok());
    ASSERT_EQ(typeOf("e").enumEntries.size(), 1u);
    EXPECT_EQ(typeOf("e").enumEntries[0].first, 5);
}

TEST_F(FakeHost, ValuesAreKeptExactlyAsSet) {
    start({{"SWLock", ik::VARIABLE}, {"Probe", ik::VARIABLE}, {"Unset", ik::VARIABLE}});
    // 80573 does not fit in 16 bits, so a value narrowed to an Integer would show up as a mismatch
    // below.
    host().setValue("SWLock", Variant::long_(80573));
    host().setValue("Probe", Variant::dbl(0.5));
    std::vector<Variant> seen;
    on("Probe", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown*) {
        // Probe reads its own value while Probe itself is being computed, and it also reads a
        // variable that was never set.
        for (const char* n : {"SWLock", "Probe", "Unset"}) seen.push_back(readValue(k, n));
    });
    RequestRecord r = host().compute("Probe");
    ASSERT_TRUE(r.ok()) << r.error->description;
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Variant::long_(80573));  // not cut to 16 bits, not turned into a Double
    EXPECT_EQ(seen[1], Variant::dbl(0.5));
    // A variable that was never given a value reads as Empty.
    EXPECT_TRUE(seen[2].isEmpty());
    // reads lists every variable looked up, in order, including the unset one and the item being
    // computed.
    EXPECT_EQ(r.reads, (std::vector<std::string>{"SWLock", "Probe", "Unset"}));
}

// Lookups answer null, not an error, for an unknown name and for a registered name asked for under
// another kind. Expected: nope misses, m as a variable misses, m as a method hits, v hits.
TEST_F(FakeHost, LookupOfAnUnknownNameOrWrongKindAnswersNothing) {
    start({{"v", ik::VARIABLE}, {"m", ik::METHOD}});
    std::vector<bool> found;
    on("v", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown*) {
        auto r1 = newRef("nope", ik::VARIABLE);
        found.push_back(bool(k->LookupVariable(r1)));
        auto r2 = newRef("m", ik::VARIABLE);  // a method named as a variable
        found.push_back(bool(k->LookupVariable(r2)));
        auto r3 = newRef("m", ik::METHOD);
        found.push_back(bool(k->LookupMethod(r3)));
        auto r4 = newRef("v", ik::VARIABLE);
        found.push_back(bool(k->LookupVariable(r4)));
    });
    RequestRecord r = host().compute("v");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(found, (std::vector<bool>{false, false, true, true}));
    // Only the three variable lookups appear, including the two that found nothing; the method
    // lookup is not listed as a read.
    EXPECT_EQ(r.reads, (std::vector<std::string>{"nope", "m", "v"}));
}

// ================================================================ arrays and collections
TEST_F(FakeHost, LookupElementMatchesTheIndexNumericallyAndNeedsAReference) {
    // Elements: 1 refers to A, 2 has no reference, 3 refers to an item that was never registered,
    // and 10020 refers to A.
    start({{"A", ik::VARIABLE}, {"arr", ik::ITEM_ARRAY}, {"probe", ik::VARIABLE}});
    on("arr", [](const host::KernelPtr&, const host::ModelPtr&, plat::IUnknown* obj) {
        buildArray(obj, {{1, "A"}, {2, ""}, {3, "unregistered"}, {10020, "A"}});
    });
    struct Case {
        Variant index;
        bool found;
    };
    // Matching is by numeric value across Integer, Long, Byte, Double and Single, so 1.0 finds
    // element 1 and 1.5 finds nothing. Long 65537 would equal 1 if cut to 16 bits, so its miss
    // shows the index is compared whole. Empty, Null and the string "1" find nothing.
    const std::vector<Case> cases = {
        {Variant::integer(1), true},   {Variant::long_(1), true},      {Variant::byte(1), true},
        {Variant::dbl(1.0), true},     {Variant::single(1.0f), true},  {Variant::dbl(1.5), false},
        {Variant::integer(2), false},  // element without reference
        {Variant::integer(3), false},  // reference to an item nobody registered
        {Variant::integer(9), false},  {Variant::long_(10020), true},  {Variant::long_(65536 + 1), false},
        {Variant(), false},            {Variant::null(), false},       {Variant::string("1"), false},
    };
    std::vector<bool> got;
    on("probe", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown*) {
        auto ref = newRef("arr", ik::ITEM_ARRAY);
        // The lookup answers an item; LookupElement wants the array interface, hence the hop
        // through get_AsItem and get_AsItemArray.
        Ptr<host::IDDItemArray> view = k->LookupItemArray(ref)->get_AsItem()->get_AsItemArray();
        for (const Case& c : cases) {
            // LookupElement takes the index by non-const reference, so each case works on a copy.
            Variant index = c.index;
            Ptr<host::IDDItem> item = k->LookupElement(view, index);
            got.push_back(bool(item));
            if (item) {
                // Both elements that can match, 1 and 10020, refer to A, so every hit must be A.
                EXPECT_EQ(item->get_Id()->get_Name(), "A");
            }
        }
    });
    RequestRecord r = host().compute("probe");
    ASSERT_TRUE(r.ok()) << r.error->description;
    ASSERT_EQ(got.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(got[i], cases[i].found) << "case " << i << ": " << plat::varTypeName(cases[i].index.type());
}

TEST_F(FakeHost, LookupMemberFindsByExactNameOnly) {
    // Members: VALUE refers to A, and EMPTY has no reference.
    start({{"A", ik::VARIABLE}, {"coll", ik::COLLECTION}, {"probe", ik::VARIABLE}});
    on("coll", [](const host::KernelPtr&, const host::ModelPtr&, plat::IUnknown* obj) {
        auto* c = as<host::IDDMemberCollection>(obj);
        c->putref_Members(host::create<host::IDDMemberList>(host::CLSID_DDMemberList));
        // The loop variables are C strings, so strlen tells an empty item name apart. EMPTY is
        // added without a reference, and LookupMember then reports it as not found.
        for (auto [name, item] : {std::pair{"VALUE", "A"}, std::pair{"EMPTY", ""}}) {
            auto m = host::create<host::IDDMember>(host::CLSID_DDMember);
            m->put_Name(name);
            if (std::strlen(item)) m->putref_Reference(newRef(item, ik::VARIABLE));
            c->get_Members()->Add(m);
        }
    });
    std::vector<bool> got;
    on("probe", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown*) {
        auto ref = newRef("coll", ik::COLLECTION);
        Ptr<host::IDDMemberCollection> view = k->LookupCollection(ref)->get_AsItem()->get_AsCollection();
        // Only the exact string VALUE hits. The lower-case spelling, the member without a
        // reference, an absent name and the number 0 all miss, so members are found by name only
        // and not by position.
        for (Variant name : {Variant::string("VALUE"), Variant::string("value"), Variant::string("EMPTY"),
                             Variant::string("NONE"), Variant::integer(0)})
            got.push_back(bool(k->LookupMember(view, name)));
    });
    ASSERT_TRUE(host().compute("probe").ok());
    EXPECT_EQ(got, (std::vector<bool>{true, false, false, false, false}));
}

// ================================================================ computation on first use
TEST_F(FakeHost, LookedUpArrayIsComputedOnceOnFirstUseAsARequestOfItsOwn) {
    // The array is not computed at registration. Probe's lookup triggers it, and it runs as a
    // separate first-use request that gets its own reads and messages.
    start({{"A", ik::VARIABLE}, {"arr", ik::ITEM_ARRAY}, {"probe", ik::VARIABLE}});
    int builds = 0;
    on("arr", [&](const host::KernelPtr& k, const host::ModelPtr& m, plat::IUnknown* obj) {
        ++builds;
        readValue(k, "A");
        std::string line = "built arr";
        m->get_DiagnosticLog()->AddMessage(line);
        buildArray(obj, {{7, "A"}});
    });
    on("probe", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown*) {
        auto ref = newRef("arr", ik::ITEM_ARRAY);
        Ptr<host::IDDItemArray> view = k->LookupItemArray(ref)->get_AsItem()->get_AsItemArray();
        Variant seven = Variant::integer(7);
        EXPECT_TRUE(k->LookupElement(view, seven));
    });
    // With trace on, r.calls records probe's host calls. The loop below finds no DDArrayElement
    // call in them, so the array build's calls are not part of probe's trace.
    RequestRecord r = host().compute("probe", {.trace = true});
    ASSERT_TRUE(r.ok()) << r.error->description;
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(r.reads.empty());     // the array's read belongs to its own request
    EXPECT_TRUE(r.messages.empty());  // and so does its message
    for (const auto& c : r.calls) EXPECT_EQ(c.find("DDArrayElement"), std::string::npos) << c;
    ASSERT_EQ(host().firstUseRequests().size(), 1u);
    EXPECT_EQ(host().firstUseRequests()[0].name, "arr");
    EXPECT_EQ(host().firstUseRequests()[0].reads, std::vector<std::string>{"A"});
    EXPECT_EQ(host().firstUseRequests()[0].messages, std::vector<std::string>{"built arr"});
    // The host's diagnostics gather messages from every request, including first-use ones, which
    // is why the message shows up here but not in r.messages.
    EXPECT_EQ(host().diagnostics(), std::vector<std::string>{"built arr"});

    // A second probe finds the array already built; A has not changed, so it is not built again.
    ASSERT_TRUE(host().compute("probe").ok());
    EXPECT_EQ(builds, 1);  // computed once
}

// A value as this test tells values apart, written out: its type, and the bits of a
// number kept as floating point (0.0 and -0.0, or two NaNs, differ only there).
std::string exactly(const Variant& v) {
    std::string out = plat::varTypeName(v.type());
    if (v.type() == plat::VarType::Single || v.type() == plat::VarType::Double)
        return out + " bits " + std::to_string(std::bit_cast<std::uint64_t>(v.asDouble()));
    // Empty and Null carry no value, so the type name alone tells them apart.
    if (v.isEmpty() || v.isNull()) return out;
    return out + " " + v.toText();
}

// A value is a change of the one the host holds (an unset value being Empty)
// unless it has the same type and the same representation: the host keeps it as
// set, and what was computed from the old value is computed afresh. So wherever
// the host compares a held value with a new one: a value the embedding program
// sets, a value staged in a run while a command is built, and a value a run
// commits (the run's record lists it as a change).
TEST_F(FakeHost, AValueIsAChangeUnlessItHasTheSameTypeAndRepresentation) {
    // A quiet NaN; negating it flips only the sign bit, which gives the other-sign case below.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::optional<Variant> held;  // nothing: unset
        Variant next;
        bool same;
    };
    // Each row pairs the value v holds with the next one. same is true only when the type and the
    // bits match: Integer 1 against Long 1 differ in type, and 0.0 against -0.0 differ in bits
    // even though they compare equal as numbers.
    const Case cases[] = {
        {"Double 0.0, then -0.0", Variant::dbl(0.0), Variant::dbl(-0.0), false},
        {"Double -0.0, then 0.0", Variant::dbl(-0.0), Variant::dbl(0.0), false},
        {"Single 0, then Single -0", Variant::single(0.0f), Variant::single(-0.0f), false},
        {"NaN, then the NaN of the other sign", Variant::dbl(nan), Variant::dbl(-nan), false},
        {"Long 1, then Double 1.0", Variant::long_(1), Variant::dbl(1.0), false},
        {"Integer 1, then Long 1", Variant::integer(1), Variant::long_(1), false},
        {"Single 0.5, then Double 0.5", Variant::single(0.5f), Variant::dbl(0.5), false},
        {"Boolean True, then Integer -1", Variant::boolean(true), Variant::integer(-1), false},
        {"String \"1\", then Long 1", Variant::string("1"), Variant::long_(1), false},
        {"Empty, then Null", Variant(), Variant::null(), false},
        {"unset, then Long 0", std::nullopt, Variant::long_(0), false},
        {"Long 0, then Empty", Variant::long_(0), Variant(), false},
        {"Double 0.5 again", Variant::dbl(0.5), Variant::dbl(0.5), true},
        {"Double -0.0 again", Variant::dbl(-0.0), Variant::dbl(-0.0), true},
        {"the same NaN again", Variant::dbl(nan), Variant::dbl(nan), true},
        {"Long 7 again", Variant::long_(7), Variant::long_(7), true},
        {"an equal String", Variant::string("bar"), Variant::string("bar"), true},
        {"Null again", Variant::null(), Variant::null(), true},
        {"unset, then Empty", std::nullopt, Variant(), true},
    };
    // `arr` is built from `v`; `probe` and the command `cmd` look into it, so the
    // host builds `arr` on its own and must build it afresh when `v` changes.
    int builds = 0;
    // builds counts how often arr was built since the last reset, and seen holds the value of v
    // that the latest build read.
    Variant seen;
    // Starts a new host for each scenario, sets v to the held value (or leaves it unset), and
    // computes probe. That builds arr once from the held value. It then asks for the command
    // numbers, which computes cmd. Finally builds is reset, so each scenario counts only the
    // rebuilds that come after the change. The ASSERTs here return only from this lambda.
    auto prepare = [&](const Case& c) {
        start({{"v", ik::VARIABLE}, {"src", ik::VARIABLE}, {"arr", ik::ITEM_ARRAY}, {"probe", ik::VARIABLE},
               {"cmd", ik::COMMAND}, {"m", ik::METHOD}});
        auto lookIntoArr = [](const host::KernelPtr& k) {
            Ptr<host::IDDItemRef> ref = newRef("arr", ik::ITEM_ARRAY);
            k->LookupItemArray(ref);
        };
        on("arr", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown* obj) {
            ++builds;
            seen = readValue(k, "v");
            buildArray(obj, {});
        });
        // Captured by value: these handlers outlive the lambda call, and lookIntoArr is a local of
        // it.
        on("probe", [=](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown*) { lookIntoArr(k); });
        on("cmd", [=](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown* obj) {
            lookIntoArr(k);
            auto* cmd = as<host::IDDHartCommand>(obj);
            // Gives the command number 40 and one transaction numbered 0, so that SendCommand(40)
            // in the run below has a command to build.
            cmd->put_Number(40);
            auto t = host::create<host::IDDTransaction>(host::CLSID_DDTransaction);
            t->put_Number(0);
            cmd->get_Transactions()->Add(t);
        });
        // An unset case leaves v alone, and reading it then gives Empty, which matches
        // value_or(Variant()) in the check below.
        if (c.held) host().setValue("v", *c.held);
        ASSERT_TRUE(host().compute("probe").ok());
        ASSERT_EQ(host().commandNumbers().size(), 1u);
        ASSERT_EQ(exactly(seen), exactly(c.held.value_or(Variant())));
        builds = 0;
    };
    // Each case runs three ways: a value set by the program, the value cleared again, and a value
    // staged and committed inside a method run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set by the embedding program.
        prepare(c);
        host().setValue("v", c.next);
        EXPECT_EQ(exactly(host().value("v")), exactly(c.next));
        ASSERT_TRUE(host().compute("probe").ok());
        // No rebuild exactly when the new value is the same as the held one; any other value makes
        // probe's lookup build arr again.
        EXPECT_EQ(builds, c.same ? 0 : 1) << "set by the program";
        EXPECT_EQ(exactly(seen), exactly(c.next));
        // Cleared: unset is Empty, so clearing an Empty value is no change either.
        builds = 0;
        // Clearing makes v Empty, so it counts as a change only when the value just set was not
        // Empty. Example: for "Long 0, then Empty" nothing is rebuilt here.
        host().clearValue("v");
        ASSERT_TRUE(host().compute("probe").ok());
        EXPECT_EQ(builds, c.next.isEmpty() ? 0 : 1) << "cleared";
        EXPECT_TRUE(seen.isEmpty());

        // Staged in a run while the command is built, then committed by the run.
        prepare(c);
        // Nothing is built from src, so setting it causes no rebuild. It only provides the value
        // that VAssign copies into v inside the run.
        host().setValue("src", c.next);  // nothing is built from it
        // Runs as the body of method m. VAssign stages src's value into v. SendCommand(40) then
        // builds the command, which looks into arr, so arr is rebuilt from the staged value unless
        // that value is the same. SaveValues commits the staged value.
        model_->body = [&](const host::ModelPtr& m, std::string& name, Ptr<host::IDDMethod>& obj) {
            Ptr<host::IMethodContext> ctx = m->GetMethodContext(obj, name);
            ASSERT_EQ(ctx->VAssign("v", "src"), plat::kTrue);  // the value with its type
            EXPECT_EQ(ctx->SendCommand(40), 0);
            EXPECT_EQ(builds, c.same ? 0 : 1) << "staged over the command";
            EXPECT_EQ(exactly(seen), exactly(c.next)) << "staged over the command";
            EXPECT_EQ(ctx->SaveValues(), 0);
        };
        // runMethod's record lists the values the run committed. v is expected there only when its
        // value really changed.
        const refhost::MethodRunRecord r = host().runMethod("m");
        ASSERT_FALSE(r.request.error) << r.request.error->description;
        const bool listed = std::any_of(r.values.begin(), r.values.end(), [](const auto& v) { return v.first == "v"; });
        EXPECT_EQ(listed, !c.same) << "committed by a run";
        EXPECT_EQ(exactly(host().value("v")), exactly(c.next)) << "committed by a run";
    }
}

// Follows one array through changes of code. commandNumbers builds arr first with code unset.
// Setting code to 0 makes probe build coll, and coll's look into arr rebuilds arr. Setting other,
// or code to the same Long 0, rebuilds nothing. Setting code to 1 rebuilds both. The counts below
// trace each step.
TEST_F(FakeHost, WhatTheHostComputedOnItsOwnIsComputedAfreshOnceAValueItReadChanges) {
    start({{"A", ik::VARIABLE}, {"B", ik::VARIABLE}, {"code", ik::VARIABLE}, {"other", ik::VARIABLE},
           {"arr", ik::ITEM_ARRAY}, {"coll", ik::COLLECTION}, {"cmd", ik::COMMAND}, {"probe", ik::VARIABLE}});
    int arrBuilds = 0, collBuilds = 0;
    // Looks up element 1 of arr. The array lookup is itself what builds or rebuilds arr when
    // needed.
    auto element = [](const host::KernelPtr& k) {
        auto ref = newRef("arr", ik::ITEM_ARRAY);
        Variant one = Variant::integer(1);
        return k->LookupElement(k->LookupItemArray(ref), one);
    };
    // The array's element 1 is chosen by the value of `code`, as dynamic_variables'
    // elements are by the device variable codes.
    on("arr", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown* obj) {
        ++arrBuilds;
        const Variant code = readValue(k, "code");
        // Empty code gives element 1 no reference, Long 0 points it at A, and any other value at
        // B.
        buildArray(obj, {{1, code.isEmpty() ? "" : code == Variant::long_(0) ? "A" : "B"}});
    });
    // A collection built on the array: its member is the element, read no value.
    on("coll", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown* obj) {
        ++collBuilds;
        auto* c = as<host::IDDMemberCollection>(obj);
        c->putref_Members(host::create<host::IDDMemberList>(host::CLSID_DDMemberList));
        auto m = host::create<host::IDDMember>(host::CLSID_DDMember);
        m->put_Name("VALUE");
        // Without a referenced element, the member keeps no reference, and LookupMember then
        // answers nothing, which probe reports as "Nothing".
        if (Ptr<host::IDDItem> e = element(k)) m->putref_Reference(e->get_Id());
        c->get_Members()->Add(m);
    });
    // A command looks into the array (learning its number computes the array).
    on("cmd", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown* obj) {
        element(k);
        as<host::IDDHartCommand>(obj)->put_Number(40);
    });
    std::string found;
    on("probe", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown*) {
        auto ref = newRef("coll", ik::COLLECTION);
        Variant value = Variant::string("VALUE");
        Ptr<host::IDDItem> member = k->LookupMember(k->LookupCollection(ref), value);
        found = member ? member->get_Id()->get_Name() : "Nothing";
    });
    auto probe = [&] {
        EXPECT_TRUE(host().compute("probe").ok());
        return found;
    };
    // Pairs of command name and number, as commandNumbers reports them.
    const std::vector<std::pair<std::string, std::int32_t>> numbers = {{"cmd", 40}};

    // Learning the command numbers computes the array before `code` is set.
    EXPECT_EQ(host().commandNumbers(), numbers);
    // The build count is 1 before any probe, so learning the command numbers is what built arr.
    EXPECT_EQ(arrBuilds, 1);
    host().setValue("code", Variant::long_(0));
    EXPECT_EQ(probe(), "A");
    EXPECT_EQ(arrBuilds, 2);
    EXPECT_EQ(collBuilds, 1);
    // A value nothing read, or the same value again: nothing is computed again.
    host().setValue("other", Variant::long_(5));
    host().setValue("code", Variant::long_(0));
    EXPECT_EQ(probe(), "A");
    EXPECT_EQ(arrBuilds, 2);
    EXPECT_EQ(collBuilds, 1);
    // What was built on the array follows it.
    host().setValue("code", Variant::long_(1));
    EXPECT_EQ(probe(), "B");
    EXPECT_EQ(arrBuilds, 3);
    EXPECT_EQ(collBuilds, 2);
    // After the clear, arr is rebuilt with code Empty, its element has no reference, and so the
    // member finds nothing.
    host().clearValue("code");
    EXPECT_EQ(probe(), "Nothing");
    // The numbers the host learned stay known: nothing is computed for them again.
    EXPECT_EQ(host().commandNumbers(), numbers);
    // Still 4: the cached command numbers do not rebuild arr, even though the value cmd's look
    // into arr depended on has changed.
    EXPECT_EQ(arrBuilds, 4);

    // An item the embedding program computed is built on only while the values it
    // read stand, as is what the host computed on its own: the host computes it
    // afresh at its next use.
    host().setValue("code", Variant::long_(0));
    ASSERT_TRUE(host().compute("arr").ok());
    EXPECT_EQ(arrBuilds, 5);
    EXPECT_EQ(probe(), "A");
    EXPECT_EQ(arrBuilds, 5);
    host().setValue("code", Variant::long_(1));
    // Changing code only marks arr stale; the rebuild waits for probe's lookup.
    EXPECT_EQ(arrBuilds, 5);  // nothing is computed before it is used
    EXPECT_EQ(probe(), "B");
    EXPECT_EQ(arrBuilds, 6);
    // The same for an item the program computed that looked into another: the
    // collection follows the array it was built on.
    ASSERT_TRUE(host().compute("coll").ok());
    host().setValue("code", Variant::long_(0));
    EXPECT_EQ(probe(), "A");
}

// borrower's label comes from table's enum entry 1. Table has not been computed yet, so the lookup
// computes it first. Table's handler in turn looks into borrower, which is still being computed,
// and that lookup must return without starting borrower again.
TEST_F(FakeHost, BorrowedEntryTextComputesTheLenderFirstWithRecursionGuarded) {
    start({{"table", ik::VARIABLE}, {"borrower", ik::VARIABLE}});
    int tableBuilds = 0;
    auto borrow = [](const host::KernelPtr& k, const std::string& from, std::int32_t v) {
        auto ref = newRef(from, ik::VARIABLE);
        // When no entry exists for the value, borrow answers "(none)" instead of dereferencing
        // null.
        Ptr<host::IDDEnumEntry> e = k->LookupVariable(ref)->get_AsItem()->get_AsVariable()->get_Type()->get_EnumEntry(v);
        return e ? e->get_Description() : std::string("(none)");
    };
    on("table", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown* obj) {
        ++tableBuilds;
        borrow(k, "borrower", 1);  // a cycle back to the borrower must not recurse
        auto entry = host::create<host::IDDEnumEntry>(host::CLSID_DDEnumEntry);
        entry->put_Value(1);
        entry->put_Description("Text one");
        Ptr<host::IDDTypeInfo> type = as<host::IDDVariable>(obj)->get_Type();
        type->putref_EnumEntry(1, entry);
    });
    on("borrower", [&](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown* obj) {
        as<host::IDDVariable>(obj)->put_Label(borrow(k, "table", 1));
    });
    RequestRecord r = host().compute("borrower");
    ASSERT_TRUE(r.ok()) << r.error->description;
    EXPECT_EQ(host().itemAs<refhost::VariableObj>("borrower")->data().label, "Text one");
    EXPECT_EQ(tableBuilds, 1);
    // Only table appears in reads: the lookup that table's own build made of borrower belongs to
    // table's first-use request.
    EXPECT_EQ(r.reads, std::vector<std::string>{"table"});
    ASSERT_TRUE(host().compute("borrower").ok());
    EXPECT_EQ(tableBuilds, 1);
}

TEST_F(FakeHost, CommandTransactionsAreResetBeforeEachComputation) {
    start({{"cmd", ik::COMMAND}});
    // The handler adds one transaction on each computation.
    on("cmd", [](const host::KernelPtr&, const host::ModelPtr&, plat::IUnknown* obj) {
        auto* c = as<host::IDDHartCommand>(obj);
        auto t = host::create<host::IDDTransaction>(host::CLSID_DDTransaction);
        t->put_Number(0);
        c->get_Transactions()->Add(t);
    });
    ASSERT_TRUE(host().compute("cmd").ok());
    ASSERT_TRUE(host().compute("cmd").ok());
    // After two computations the command still holds a single transaction, so the list is emptied
    // before each computation rather than added to.
    EXPECT_EQ(host().itemJson("cmd")["transactions"].size(), 1u);
}

// ================================================================ trace and faults
TEST_F(FakeHost, TraceListsEveryHostCallInItsFormat) {
    // The trace format: each host call is written as interface.method(arguments), strings are
    // quoted with inner quotes escaped, a creation is written as new and the class, a reference is
    // written as its name, a kind as a number, and a Variant as its type and value.
    start({{"SWLock", ik::VARIABLE}, {"v", ik::VARIABLE}});
    on("v", [](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown* obj) {
        auto* v = as<host::IDDVariable>(obj);
        v->put_Label("A \"q\"");
        readValue(k, "SWLock");
        auto type = host::create<host::IDDTypeInfo>(host::CLSID_DDTypeInfo);
        v->putref_Type(type);
        std::int32_t index = 0;
        Variant limit = Variant::integer(-15000);
        // put_MinValue takes both arguments by reference, hence the locals. Index 0 sets the first
        // limit, and the item's JSON shows it as a typed value.
        v->get_Type()->put_MinValue(index, limit);
    });
    RequestRecord r = host().compute("v", {.trace = true});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.calls, (std::vector<std::string>{
                           "IDDVariable.put_Label(\"A \\\"q\\\"\")",
                           "new DDItemRef",
                           "IDDItemRef.Init(\"SWLock\", 0)",
                           "IKernel.LookupVariable(SWLock)",
                           "IDDVariable.get_Value()",
                           "new DDTypeInfo",
                           "IDDVariable.putref_Type(DDTypeInfo)",
                           "IDDVariable.get_Type()",
                           "IDDTypeInfo.put_MinValue(0, Integer -15000)",
                       }));
    // callCount is kept apart from calls; with trace on, the two agree.
    EXPECT_EQ(r.callCount, r.calls.size());
    EXPECT_EQ(host().itemJson("v")["type"]["min"], (nlohmann::ordered_json{{"type", "Integer"}, {"value", -15000}}));
}

// The handler makes twelve host calls: put_Label, four for the read (new DDItemRef, Init,
// LookupVariable, get_Value), new DDItemRefList, new DDItemRef and Init for the method reference,
// Add, putref_PreEditActions, get_DiagnosticLog and AddMessage.
TEST_F(FakeHost, FaultAtEachHostCallEndsTheRequestThereAndLeaksNothing) {
    start({{"SWLock", ik::VARIABLE}, {"v", ik::VARIABLE}});
    int reached = 0;
    on("v", [&](const host::KernelPtr& k, const host::ModelPtr& m, plat::IUnknown* obj) {
        auto* v = as<host::IDDVariable>(obj);
        v->put_Label("x");
        readValue(k, "SWLock");
        auto list = host::create<host::IDDItemRefList>(host::CLSID_DDItemRefList);
        std::int32_t before = 1, after = 0;
        list->Add(newRef("m", ik::METHOD), before, after);
        v->putref_PreEditActions(list);
        std::string line = "done";
        m->get_DiagnosticLog()->AddMessage(line);
        ++reached;
    });
    RequestRecord full = host().compute("v", {.trace = true});
    ASSERT_TRUE(full.ok());
    ASSERT_EQ(full.callCount, 12u);
    ASSERT_EQ(full.calls.size(), full.callCount);
    reached = 0;
    // A fault at call n is raised from that call as E_FAIL, naming the call in the same text the
    // trace uses. The request stops there, with exactly n calls counted and traced.
    for (std::size_t n = 1; n <= full.callCount; ++n) {
        RequestRecord r = host().compute("v", {.trace = true, .failAt = n});
        ASSERT_TRUE(r.error) << "call " << n;
        EXPECT_EQ(r.error->code, plat::hr::E_FAIL);
        EXPECT_EQ(r.error->description,
                  "Injected fault at host call " + std::to_string(n) + ": " + full.calls[n - 1]);
        EXPECT_EQ(r.callCount, n);
        EXPECT_EQ(r.calls, std::vector<std::string>(full.calls.begin(), full.calls.begin() + n));
    }
    // reached stays 0 across all faulted runs, so none of them got past its injected fault to the
    // end of the handler.
    EXPECT_EQ(reached, 0);
    // With failAt one past the last call, nothing fires and the request succeeds.
    EXPECT_TRUE(host().compute("v", {.failAt = full.callCount + 1}).ok());
    // TearDown checks that nothing outlives the host.
}

TEST_F(FakeHost, ComputationsOnFirstUseNeitherCountNorFailForTheOuterRequest) {
    start({{"arr", ik::ITEM_ARRAY}, {"probe", ik::VARIABLE}});
    on("arr", [](const host::KernelPtr&, const host::ModelPtr&, plat::IUnknown* obj) { buildArray(obj, {{1, ""}}); });
    on("probe", [](const host::KernelPtr& k, const host::ModelPtr&, plat::IUnknown*) {
        auto ref = newRef("arr", ik::ITEM_ARRAY);
        k->LookupItemArray(ref);
    });
    // new DDItemRef, Init, LookupItemArray: the array's own calls come on top and
    // are not counted, so a fault at call 4 never fires.
    RequestRecord r = host().compute("probe", {.failAt = 4});
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.callCount, 3u);
    ASSERT_EQ(host().firstUseRequests().size(), 1u);
    EXPECT_TRUE(host().firstUseRequests()[0].ok());
    EXPECT_GT(host().firstUseRequests()[0].callCount, 0u);
}

// ================================================================ live objects
TEST(RefhostLiveObjects, CountReturnsToZeroOnlyWhenNothingHoldsAHostObject) {
    // Host::liveObjects counts host objects across all hosts, so the test measures against the
    // count it finds at the start.
    const std::size_t baseline = Host::liveObjects();
    Ptr<host::IDDItemRef> kept;
    {
        Host host;
        EXPECT_GT(Host::liveObjects(), baseline);
        kept = newRef("leaked", ik::VARIABLE);  // as a component that kept a reference would
    }
    // Destroying the host does not free an object someone still references: the count stays one
    // above the baseline until kept is released.
    EXPECT_EQ(Host::liveObjects(), baseline + 1);
    EXPECT_EQ(kept->get_Name(), "leaked");  // a leaked object stays usable after its host
    kept = nullptr;
    EXPECT_EQ(Host::liveObjects(), baseline);
}

TEST(RefhostLiveObjects, HostClassesAreRegisteredWhileAHostExists) {
    // Registration lasts only as long as the host object: inside the block every host class is
    // known, and after it none is.
    const auto& registry = plat::ClassRegistry::instance();
    {
        Host host;
        for (const host::HostClass& c : host::kHostClasses) EXPECT_TRUE(registry.contains(c.clsid)) << c.name;
        // The method-run objects as well: a char array, and a context offering both
        // method interfaces on one object.
        EXPECT_TRUE(host::create<host::IDDLocalCharArray>(host::CLSID_DDLocalCharArray));
        Ptr<host::IDDMethod> method;
        std::string name = "m";
        // A null method pointer is passed, and a context is still expected back. The query then
        // checks that the unit conversion interface comes from that same object.
        Ptr<host::IMethodContext> context = host.componentModel()->GetMethodContext(method, name);
        ASSERT_TRUE(context);
        EXPECT_TRUE(plat::sameObject(context.get(), context.query<host::IUnitConversionTable>().get()));
    }
    for (const host::HostClass& c : host::kHostClasses) EXPECT_FALSE(registry.contains(c.clsid)) << c.name;
}

// ================================================================ with the module
// What the host builds on follows the values it was computed from, also where the
// embedding program computed the item first: a command's and a menu's references
// through dynamic_variables name the element for the primary variable code now set.
TEST(RefhostModule, ItemsTheProgramComputedAreNotBuiltOnOnceAValueTheyReadChanges) {
    // Requires the built module. The test compares a host that saw the code change with one that
    // only ever had the new code.
    if (std::strlen(QRV_MODULE_PATH) == 0) GTEST_SKIP() << "QRV_MODULE_PATH not defined";
    auto loaded = [](Host& host) {
        host.loadModule(QRV_MODULE_PATH);
        RequestRecord r = host.registerAll();
        ASSERT_TRUE(r.ok()) << r.error->description;
    };
    // The item as a host that only ever had the code at `code` describes it.
    auto fresh = [&](std::int32_t code, const std::string& name) {
        Host host;
        loaded(host);
        host.setValue("primary_variable_code", Variant::long_(code));
        return host.describe(name);
    };
    // Collects the referenced item names in the first transaction's reply, skipping entries that
    // have no ref or whose ref is not an object.
    auto replyNames = [](const nlohmann::ordered_json& command) {
        std::vector<std::string> names;
        for (const auto& entry : command.at("transactions").at(0).at("reply"))
            if (entry.contains("ref") && entry["ref"].is_object()) names.push_back(entry["ref"]["name"]);
        return names;
    };
    // These two checks make sure codes 0 and 1 give different last reply references, so the
    // comparison below can tell a stale description from a current one.
    ASSERT_EQ(replyNames(fresh(1, "read_pv")).back(), "Pressure1AfterCalibration");
    ASSERT_NE(replyNames(fresh(0, "read_pv")).back(), "Pressure1AfterCalibration");

    // What the program computed for the code at 0: the array itself, or a command
    // or menu that looked into it.
    for (const std::string first : {"dynamic_variables", "read_pv", "root_menu"})
        for (const std::string next : {"read_pv", "root_menu"}) {
            SCOPED_TRACE(first + ", then " + next);
            const auto expected = fresh(1, next);
            Host host;
            loaded(host);
            host.setValue("primary_variable_code", Variant::long_(0));
            // The first item must be described without an error while code is 0, so the change to
            // 1 happens after something was really computed from the old value.
            ASSERT_FALSE(host.describe(first).contains("error"));
            host.setValue("primary_variable_code", Variant::long_(1));
            // Whatever was computed first at code 0, the description of next must equal that of a
            // host that only ever had code 1.
            EXPECT_EQ(host.describe(next), expected);
        }
}

TEST(RefhostModule, RegistrationAndFaultsLeaveNoHostObjectBehind) {
    if (std::strlen(QRV_MODULE_PATH) == 0) GTEST_SKIP() << "QRV_MODULE_PATH not defined";
    const std::size_t baseline = Host::liveObjects();
    std::size_t calls = 0;
    {
        Host host;
        host.loadModule(QRV_MODULE_PATH);
        RequestRecord r = host.registerAll();
        ASSERT_TRUE(r.ok()) << r.error->description;
        // registerAll's record names its operation, and its callCount is used below to place
        // faults inside the registration.
        EXPECT_EQ(r.operation, "Registration");
        calls = r.callCount;
        EXPECT_FALSE(host.items().empty());
        for (const auto& item : host.items()) {
            RequestRecord c = host.compute(item.name);
            EXPECT_TRUE(c.ok()) << item.name << ": " << c.error->description;
        }
    }
    // With the host gone after registering and computing every item, the live count is back at the
    // baseline.
    EXPECT_EQ(Host::liveObjects(), baseline);
    // A fault anywhere in a registration reaches the host, and nothing is kept.
    for (std::size_t n : {std::size_t{1}, std::size_t{7}, calls / 2, calls}) {
        {
            Host host;
            host.loadModule(QRV_MODULE_PATH);
            RequestRecord r = host.registerAll({.failAt = n});
            ASSERT_TRUE(r.error) << "fault at " << n;
            EXPECT_EQ(r.callCount, n);
            EXPECT_NE(r.error->description.find("Injected fault at host call " + std::to_string(n) + ":"),
                      std::string::npos);
        }
        EXPECT_EQ(Host::liveObjects(), baseline) << "fault at " << n;
    }
}

}  // namespace
