/*
 * Fills the element lists of item arrays and the member lists of collections with host objects
 * created by class ID. NewElementList or NewMemberList first assigns a new, empty list to Obj.
 * AddElements or AddMembers then creates one object per declared entry, sets its fields and
 * attaches a new reference from model::NewRef. Each object is appended through the list getter, so
 * a list must already be assigned.
 */
#include "arrays/building.h"

#include <string>

#include "model/variable.h"

namespace arrays {

void ArrayHelp(Arr& Obj, std::string_view text) { Obj->put_Help(std::string(text)); }

void NewElementList(Arr& Obj) {
    auto list = host::create<host::IDDElementList>(host::CLSID_DDElementList);
    Obj->putref_Elements(list);
}

plat::Ptr<host::IDDArrayElement> NewElement(std::int16_t index) {
    auto element = host::create<host::IDDArrayElement>(host::CLSID_DDArrayElement);
    element->put_Index(index);
    return element;
}

void FinishElement(Arr& Obj, plat::Ptr<host::IDDArrayElement>& element, std::string_view description,
                   std::string_view help) {
    element->put_Description(std::string(description));
    element->put_Help(std::string(help));
    // Add takes before and after by reference. Both start at 0 and are not read afterwards.
    std::int32_t before = 0;
    std::int32_t after = 0;
    Obj->get_Elements()->Add(element, before, after);
}

void AddElements(Arr& Obj, std::span<const Element> elements) {
    for (const Element& e : elements) {
        auto element = NewElement(e.index);
        // Reference is set before FinishElement appends the element, so the element is complete
        // when the list receives it.
        element->putref_Reference(model::NewRef(e.item, e.kind));
        FinishElement(Obj, element, e.description, e.help);
    }
}

void CollectionLabel(Coll& Obj, std::string_view text) { Obj->put_Label(std::string(text)); }

void NewMemberList(Coll& Obj) {
    auto list = host::create<host::IDDMemberList>(host::CLSID_DDMemberList);
    Obj->putref_Members(list);
}

void AddMembers(Coll& Obj, std::span<const Member> members) {
    for (const Member& m : members) {
        auto member = host::create<host::IDDMember>(host::CLSID_DDMember);
        member->put_Name(std::string(m.name));
        member->putref_Reference(model::NewRef(m.item, m.kind));
        member->put_Description(std::string(m.description));
        member->put_Help(std::string(m.help));
        // Members is fetched from Obj again for every add, so it appends to whatever list
        // NewMemberList last assigned.
        Obj->get_Members()->Add(member);
    }
}

}  // namespace arrays
