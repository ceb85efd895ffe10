// Every name an item table dispatches is a registered item of the same kind, no
// name is dispatched twice, and every registered name is dispatched: each item
// table holds exactly the items of its kind.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "frame/dispatch.h"
#include "frame/item_lists.h"
#include "host/codes.h"
#include "items/tables.h"
#include "methods/bodies/bodies.h"

namespace {

// Merges every registration list into one name-to-kind map. emplace answers false for a name
// already present, so a name listed twice, in one list or across two, fails here and keeps the
// kind of the list added first.
std::map<std::string, int> registered() {
    std::map<std::string, int> kinds;
    // Each name is copied into a std::string, so the map owns its keys whatever string type the
    // list holds.
    auto add = [&](auto names, int kind) {
        for (auto n : names) EXPECT_TRUE(kinds.emplace(std::string(n), kind).second) << "registered twice: " << n;
    };
    add(frame::variableNames(), host::ItemKind::VARIABLE);
    add(frame::commandNames(), host::ItemKind::COMMAND);
    add(frame::menuNames(), host::ItemKind::MENU);
    add(frame::methodNames(), host::ItemKind::METHOD);
    // Relation items carry their own kind, so they are added one by one instead of through add.
    for (const auto& r : frame::relationItems())
        EXPECT_TRUE(kinds.emplace(std::string(r.name), r.kind).second) << "registered twice: " << r.name;
    add(frame::itemArrayNames(), host::ItemKind::ITEM_ARRAY);
    add(frame::collectionNames(), host::ItemKind::COLLECTION);
    return kinds;
}

TEST(DispatchTables, RegistrationListsHaveTheDeviceDescriptionsCounts) {
    EXPECT_EQ(frame::variableNames().size(), 566u);
    EXPECT_EQ(frame::commandNames().size(), 30u);
    EXPECT_EQ(frame::menuNames().size(), 81u);
    EXPECT_EQ(frame::methodNames().size(), 87u);
    EXPECT_EQ(frame::relationItems().size(), 129u);
    EXPECT_EQ(frame::itemArrayNames().size(), 9u);
    EXPECT_EQ(frame::collectionNames().size(), 22u);
    // Because emplace drops a repeated name, the merged map reaches 924 entries (566 + 30 + 81 +
    // 87 + 129 + 9 + 22) only when no name is registered twice.
    EXPECT_EQ(registered().size(), 566u + 30 + 81 + 87 + 129 + 9 + 22);
}

TEST(DispatchTables, EveryDispatchedNameIsRegisteredWithItsKind) {
    const auto kinds = registered();
    std::set<std::pair<std::string, int>> seen;
    for (const auto& d : frame::dispatchedNames()) {
        auto it = kinds.find(std::string(d.name));
        // ASSERT_NE returns from the test at the first unregistered name, before it->second would
        // read the end iterator.
        ASSERT_NE(it, kinds.end()) << "dispatched but not registered: " << d.name;
        EXPECT_EQ(it->second, d.kind) << d.name;
        // Pairs are keyed on name and kind; a name dispatched again under another kind is already
        // caught by the kind check above.
        EXPECT_TRUE(seen.emplace(std::string(d.name), d.kind).second) << "dispatched twice: " << d.name;
    }
}

// The reverse of the previous test: together they require dispatch and registration to hold the
// same name and kind pairs.
TEST(DispatchTables, EveryRegisteredNameIsDispatchedWithItsKind) {
    std::set<std::pair<std::string, int>> dispatched;
    for (const auto& d : frame::dispatchedNames()) dispatched.emplace(std::string(d.name), d.kind);
    for (const auto& [name, kind] : registered())
        EXPECT_TRUE(dispatched.count({name, kind})) << "registered but not dispatched: " << name << " (kind " << kind
                                                    << ")";
}

TEST(DispatchTables, TheMethodTableFollowsRegistrationWithProceduresOfItsOwn) {
    const auto table = items::methods();
    const auto names = frame::methodNames();
    ASSERT_EQ(table.size(), names.size());
    std::set<model::MethodProc> attrs, validity;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(std::string(names[i]));
        EXPECT_EQ(table[i].name, names[i]) << "position " << i;
        // Bodies come later: the body dispatch skips a method without one.
        ASSERT_NE(table[i].attrs, nullptr);
        ASSERT_NE(table[i].validity, nullptr);
        // std::set::insert answers false for a procedure pointer already seen, so two methods
        // sharing one attrs or validity procedure fail.
        EXPECT_TRUE(attrs.insert(table[i].attrs).second) << "attrs procedure shared";
        EXPECT_TRUE(validity.insert(table[i].validity).second) << "validity procedure shared";
    }
}

}  // namespace

// Every registered method has a body in the method table.
TEST(DispatchTables, EveryMethodHasABody) {
    for (const auto& m : items::methods()) EXPECT_NE(m.body, nullptr) << "no body: " << m.name;
}

// Every body of a method group belongs to a registered method, and no method has
// two bodies.
TEST(DispatchTables, EveryMethodBodyNamesOneRegisteredMethod) {
    std::set<std::string> methods;
    for (auto n : frame::methodNames()) methods.emplace(n);
    std::set<std::string> bodies;
    // Each entry of kBodyGroups is called to produce its group's bodies; the bodies set spans all
    // groups, so a method given a body in two groups fails as well.
    for (auto group : methods::kBodyGroups)
        for (const auto& b : group()) {
            EXPECT_TRUE(methods.count(std::string(b.name))) << "body of no registered method: " << b.name;
            EXPECT_TRUE(bodies.emplace(b.name).second) << "two bodies: " << b.name;
            EXPECT_NE(b.body, nullptr) << b.name;
        }
}
