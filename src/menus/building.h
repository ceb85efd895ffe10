#pragma once
// How a menu procedure fills its host menu. A menu is data: its label and a list
// of steps. A step adds one entry (an item named by name and kind, a member of an
// element of an item array, or a member of a collection), each with its qualifier
// flags, or it evaluates one test and goes on with one of two runs of steps.
//
// Every request sets the label (unless the menu has none), gives the menu a new,
// empty item list, and then works through the steps in order: a test is evaluated
// where it stands, after the entries before it were added and before any object of
// the entries after it is made; a test inside a run is evaluated only when that run
// is taken. Each entry is a new DDMenuItem with a new reference, its flags set
// DISPLAY_VALUE before READ_ONLY, appended to the list the menu holds at that
// moment. Nothing is kept between requests.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/host.h"
#include "model/procedures.h"
#include "model/resolve.h"

namespace menus {

using model::Kernel;
using model::Model;
using Menu = plat::Ptr<host::IDDMenu>;

// A test on the present values of variables; it reads what it needs through Kernel.
using Test = bool (*)(const Kernel& k);

// Qualifier flags of an entry.
inline constexpr std::uint8_t DV = 1;  // DISPLAY_VALUE: the entry shows the item's value
inline constexpr std::uint8_t RO = 2;  // READ_ONLY: the item may not be edited from this entry

struct Step;

// A run of steps: a view of a constant array of steps.
struct Run {
    const Step* steps = nullptr;
    std::size_t size = 0;
};
template <std::size_t N>
constexpr Run run(const Step (&steps)[N]) {
    return {steps, N};
}

enum class StepKind : std::uint8_t {
    Item,              // an item named by name and ItemKind
    ElementMember,     // member `member` of element `index` of the item array `name`
    CollectionMember,  // member `member` of the collection `name`
    If,                // `then` when `test` holds, else `otherwise`
};

struct Step {
    StepKind what = StepKind::Item;
    std::string_view name = {};
    std::int32_t kind = host::ItemKind::VARIABLE;
    std::uint8_t flags = 0;
    std::string_view member = {};
    std::int16_t index = 0;
    int line = 0;    // where an element member stands in the device description
    int column = 0;
    Test test = nullptr;
    Run then = {};
    Run otherwise = {};
};

// A variable entry.
constexpr Step V(std::string_view name, std::uint8_t flags = 0) {
    return {StepKind::Item, name, host::ItemKind::VARIABLE, flags};
}
// A submenu entry.
constexpr Step M(std::string_view name, std::uint8_t flags = 0) {
    return {StepKind::Item, name, host::ItemKind::MENU, flags};
}
// A method entry.
constexpr Step Method(std::string_view name, std::uint8_t flags = 0) {
    return {StepKind::Item, name, host::ItemKind::METHOD, flags};
}
// array[index].member, standing at line, column of the device description.
constexpr Step ElementMember(std::string_view array, std::int16_t index, std::string_view member, int line, int column,
                             std::uint8_t flags = 0) {
    return {StepKind::ElementMember, array, host::ItemKind::ITEM_ARRAY, flags, member, index, line, column};
}
// collection.member.
constexpr Step CollectionMember(std::string_view collection, std::string_view member, std::uint8_t flags = 0) {
    return {StepKind::CollectionMember, collection, host::ItemKind::COLLECTION, flags, member};
}
// If test: then; else: otherwise (an empty run when there is no else).
constexpr Step If(Test test, Run then, Run otherwise = {}) {
    Step s;
    s.what = StepKind::If;
    s.test = test;
    s.then = then;
    s.otherwise = otherwise;
    return s;
}

// The kinds a member of an array element may resolve to in a menu entry; the
// member's Kind is read again for each of the four comparisons.
inline constexpr model::MemberKinds kMenuEntryMember{
    model::kindBit(host::ItemKind::VARIABLE) | model::kindBit(host::ItemKind::MENU) |
        model::kindBit(host::ItemKind::EDIT_DISPLAY) | model::kindBit(host::ItemKind::METHOD),
    model::tail::MustBeMenuEntry, model::KindReads::PerComparison};

// The source file of the menus' element-member entries (that of dynamic_variables).
inline constexpr std::string_view kMenuSource = model::source::D1;

// Fills Obj: Label <- label, a new item list, then the steps. Answers Obj.
Menu BuildMenu(const Kernel& k, const Model& cm, Menu& Obj, std::string_view label, Run steps);
template <std::size_t N>
Menu BuildMenu(const Kernel& k, const Model& cm, Menu& Obj, std::string_view label, const Step (&steps)[N]) {
    return BuildMenu(k, cm, Obj, label, run(steps));
}
// The same for a menu without label: the label the host holds stays untouched.
Menu BuildUnlabelledMenu(const Kernel& k, const Model& cm, Menu& Obj, Run steps);

}  // namespace menus
