#pragma once
// How an item array or a collection procedure fills its host object. Every request
// replaces the element (member) list with a new, empty one and appends the
// declared elements (members) in declaration order, each with a new item
// reference; nothing is tested, looked up or kept between requests.
#include <cstdint>
#include <span>
#include <string_view>

#include "host/host.h"
#include "model/procedures.h"

namespace arrays {

using model::Kernel;
using model::Model;
using Arr = plat::Ptr<host::IDDItemArray>;
using Coll = plat::Ptr<host::IDDMemberCollection>;

// One element of an item array as the device description declares it.
struct Element {
    std::int16_t index;
    std::string_view item;
    std::int32_t kind = host::ItemKind::VARIABLE;
    std::string_view description = "";
    std::string_view help = "";
};

// One member of a collection as the device description declares it.
struct Member {
    std::string_view name;
    std::string_view item;
    std::int32_t kind = host::ItemKind::VARIABLE;
    std::string_view description = "";
    std::string_view help = "";
};

// ---------------------------------------------------------------- item arrays
// Help <- text.
void ArrayHelp(Arr& Obj, std::string_view text);
// Elements <- a new, empty DDElementList.
void NewElementList(Arr& Obj);
// A new DDArrayElement with its Index set; the caller sets its Reference.
plat::Ptr<host::IDDArrayElement> NewElement(std::int16_t index);
// Description, then Help of the element; then Elements (get) and Add(element, 0, 0).
void FinishElement(Arr& Obj, plat::Ptr<host::IDDArrayElement>& element, std::string_view description,
                   std::string_view help);
// Each element in turn: Index, a new reference (Init, Reference), Description,
// Help, then Elements (get) and Add(element, 0, 0).
void AddElements(Arr& Obj, std::span<const Element> elements);

// ---------------------------------------------------------------- collections
// Label <- text (only collections that have a label call this).
void CollectionLabel(Coll& Obj, std::string_view text);
// Members <- a new, empty DDMemberList.
void NewMemberList(Coll& Obj);
// Each member in turn: a new DDMember, Name, a new reference (Init, Reference),
// Description, Help, then Members (get) and Add(member).
void AddMembers(Coll& Obj, std::span<const Member> members);

}  // namespace arrays
