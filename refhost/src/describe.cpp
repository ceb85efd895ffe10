// The JSON of an item as the host holds it. Attributes that were never set are
// absent; an object property set to Nothing is null; lists keep the host's order.
// Array elements, collection members and menu entries always carry "ref" (null
// when they have no item); command data items carry it only when it was set.
// Item kinds are spelled by name ("VARIABLE", "ITEM_ARRAY", ...); every other
// code of the host's code sets is a code object {"code", "name"} (a variable's
// type object carries the type code's "code" and "name" beside its attributes).
#include <cmath>

#include "refhost/host.h"
#include "trace.h"

namespace refhost {

using json = nlohmann::ordered_json;
using plat::Ptr;

// Renders a variant as {"type", "value"}, with the type spelled by plat::varTypeName, so Empty and
// Null both have a null value but stay distinct through "type". Objects go through trace::object,
// and long arrays are copied element by element.
json typedValue(const plat::Variant& v) {
    json j = {{"type", plat::varTypeName(v.type())}};
    switch (v.type()) {
        case plat::VarType::Empty:
        case plat::VarType::Null: j["value"] = nullptr; break;
        case plat::VarType::Boolean: j["value"] = v.asBoolean(); break;
        case plat::VarType::Single:
        case plat::VarType::Double: {
            double d = v.asDouble();
            // JSON has no NaN or infinities, so these become strings. For example, a Double
            // holding negative infinity yields {"type": ..., "value": "-Infinity"}.
            if (std::isnan(d))
                j["value"] = "NaN";
            else if (std::isinf(d))
                j["value"] = d > 0 ? "Infinity" : "-Infinity";
            else
                j["value"] = d;
            break;
        }
        case plat::VarType::String: j["value"] = v.asString(); break;
        case plat::VarType::Object: j["value"] = trace::object(v.asObject().get()); break;
        case plat::VarType::LongArray: j["value"] = v.asLongArray(); break;
        // Every other type is read through integral(). A type with no integral reading reports 0
        // rather than null.
        default: j["value"] = v.integral().value_or(0); break;
    }
    return j;
}

// A code with no name in its set keeps its number and gets a null name. For example, codeJson(7,
// "") gives {"code": 7, "name": null}.
json codeJson(std::int32_t code, std::string_view name) {
    return {{"code", code}, {"name", name.empty() ? json(nullptr) : json(name)}};
}

// A known kind is written as its name string, and an unknown kind as the raw number. Readers of
// "kind" must therefore accept either a string or an integer.
json kindJson(std::int32_t kind) {
    std::string_view name = host::ItemKind::name(kind);
    return name.empty() ? json(kind) : json(name);
}

// Yields {"name", "kind"} from refInfo, or null when refInfo gives nothing. Array elements,
// members and menu entries pass nullptr for an unset reference and rely on this null to always
// write "ref".
json refJson(const Ptr<host::IDDItemRef>& ref) {
    auto info = refInfo(ref);
    if (!info) return nullptr;
    return {{"name", info->name}, {"kind", kindJson(info->kind)}};
}

namespace {

// The flags of a set, each as a code object of the set named by `name`.
template <class Name>
json flagCodes(const std::vector<std::int32_t>& flags, Name&& name) {
    // The array follows the order of the given flags, and an empty flag list gives an empty array
    // rather than an absent key.
    json arr = json::array();
    for (std::int32_t f : flags) arr.push_back(codeJson(f, name(f)));
    return arr;
}
// Gives an empty name, so codeJson writes "name": null for each flag.
std::string_view noName(std::int32_t) { return {}; }

template <class T>
void put(json& j, const char* key, const std::optional<T>& v) {
    // An unset optional leaves the key absent, which keeps the rule that never-set attributes do
    // not appear.
    if (v) j[key] = *v;
}
void putBool(json& j, const char* key, const std::optional<plat::VBool>& v) {
    // Any nonzero VBool counts as true.
    if (v) j[key] = *v != 0;
}
void putRef(json& j, const char* key, const std::optional<Ptr<host::IDDItemRef>>& v) {
    // A reference that was set, even to a null pointer, writes the key (null when refInfo resolves
    // nothing); only an unset one leaves it out.
    if (v) j[key] = refJson(*v);
}
// A list property: absent when never set, null when set to Nothing (or to a list
// of other origin), else the entries rendered by `entry`.
template <class ListObj, class I, class F>
void putList(json& j, const char* key, const std::optional<Ptr<I>>& list, F&& entry) {
    if (!list) return;
    // implOf gives null when the list is not of type ListObj. That case and a list set to Nothing
    // both end up null.
    auto* l = implOf<ListObj>(*list);
    if (!l) {
        j[key] = nullptr;
        return;
    }
    json arr = json::array();
    for (const auto& e : l->data().entries) arr.push_back(entry(e));
    j[key] = std::move(arr);
}
template <class Obj, class I, class F>
json objectJson(const Ptr<I>& p, F&& render) {
    // Only an object that implOf resolves to Obj goes through render. Otherwise a non-null object
    // is traced and a null pointer becomes null, so the result need not be a JSON object.
    auto* o = implOf<Obj>(p);
    if (!o) return p ? json(trace::object(p.get())) : json(nullptr);
    return render(o->data());
}

// Entries keyed by value: "value" is the key; "entry_value" shows the entry's own
// value where it is missing or differs from the key.
void entryValue(json& j, std::int32_t key, const std::optional<std::int32_t>& own) {
    // With key 3: an own value of 3 adds nothing more, an own value of 5 adds "entry_value": 5,
    // and an unset own value adds "entry_value": null.
    j["value"] = key;
    if (!own)
        j["entry_value"] = nullptr;
    else if (*own != key)
        j["entry_value"] = *own;
}

// Limits: index 0 under "min"/"max", any other index under "min[i]"/"max[i]".
void putLimits(json& j, const char* key, const std::vector<std::pair<std::int32_t, plat::Variant>>& limits) {
    // Limits {(0, a), (2, b)} under "min" become "min" and "min[2]". A repeated index overwrites
    // the earlier value.
    for (const auto& [index, value] : limits)
        j[index == 0 ? std::string(key) : std::string(key) + "[" + std::to_string(index) + "]"] = typedValue(value);
}

// Begins as an empty object and becomes a code object only when a type code is set, so the
// attributes below land beside "code" and "name". The caller drops a result that is still empty.
json typeJson(const TypeInfoObj::Data& t) {
    json j = json::object();
    if (t.typeCode) j = codeJson(*t.typeCode, host::TypeCode::name(*t.typeCode));
    put(j, "size", t.size);
    if (t.scalingFactor) j["scaling_factor"] = typedValue(*t.scalingFactor);
    put(j, "display_format", t.displayFormat);
    put(j, "edit_format", t.editFormat);
    put(j, "arithmetic_option", t.arithmeticOption);
    putLimits(j, "min", t.minValues);
    putLimits(j, "max", t.maxValues);
    put(j, "max_enum", t.maxEnumValue);
    if (!t.enumEntries.empty()) {
        json arr = json::array();
        for (const auto& [key, entry] : t.enumEntries) {
            json e = objectJson<EnumEntryObj>(entry, [&](const EnumEntryObj::Data& d) {
                json x = json::object();
                entryValue(x, key, d.value);
                put(x, "description", d.description);
                put(x, "help", d.help);
                return x;
            });
            // An entry that did not render as an object (null or traced) is wrapped, so its key is
            // still reported beside the raw entry.
            if (!e.is_object()) e = {{"value", key}, {"entry", e}};
            arr.push_back(std::move(e));
        }
        j["entries"] = std::move(arr);
    }
    // Follows the same absent, null or array rule as putList, but the values are variants rendered
    // with their types.
    if (t.indexValues) {
        auto* list = implOf<IndexValueListObj>(*t.indexValues);
        if (!list) {
            j["index_values"] = nullptr;
        } else {
            json arr = json::array();
            for (const auto& v : list->data().values) arr.push_back(typedValue(v));
            j["index_values"] = std::move(arr);
        }
    }
    if (t.indexedItemArray) {
        auto* array = implOf<ItemArrayObj>(*t.indexedItemArray);
        // The indexed array is described by its own bound name and kind rather than through
        // refInfo. It is null when the object is not an ItemArrayObj.
        j["indexed_array"] =
            array ? json{{"name", array->boundName()}, {"kind", kindJson(array->itemKind())}} : json(nullptr);
    }
    put(j, "max_bit_enum", t.maxBitEnumValue);
    if (!t.bitEnumEntries.empty()) {
        json arr = json::array();
        for (const auto& [key, entry] : t.bitEnumEntries) {
            json e = objectJson<BitEnumEntryObj>(entry, [&](const BitEnumEntryObj::Data& d) {
                json x = json::object();
                entryValue(x, key, d.value);
                put(x, "description", d.description);
                put(x, "help", d.help);
                // The functional class is written only when set: host-made class sets as flag code
                // objects, any other object through objectJson's fallback.
                if (d.functionalClass)
                    x["functional_class"] = objectJson<VariableClassSetObj>(
                        *d.functionalClass, [](const VariableClassSetObj::Data& c) {
                            return flagCodes(c.flags.setFlags(), host::VariableClass::name);
                        });
                if (d.status)
                    x["status"] = objectJson<BitEnumStatusObj>(*d.status, [](const BitEnumStatusObj::Data& s) {
                        // "classes" is always present, possibly as an empty array, while
                        // "output_classes" follows putList's absent, null or array rule.
                        json st = {{"classes", flagCodes(s.statusClasses.setFlags(), host::StatusClass::name)}};
                        putList<OutputClassListObj>(st, "output_classes", s.outputClasses, [](const auto& oc) {
                            return objectJson<OutputClassObj>(oc, [](const OutputClassObj::Data& o) {
                                json c = json::object();
                                // "output" appears only when a kind was set, but "flags" is always
                                // an array.
                                if (o.kind) c["output"] = codeJson(*o.kind, host::OutputKind::name(*o.kind));
                                c["flags"] = flagCodes(o.flags.setFlags(), host::OutputFlag::name);
                                return c;
                            });
                        });
                        return st;
                    });
                putRef(x, "actions", d.actions);
                return x;
            });
            if (!e.is_object()) e = {{"value", key}, {"entry", e}};
            arr.push_back(std::move(e));
        }
        j["bit_entries"] = std::move(arr);
    }
    return j;
}

// Action lists show bare item names. An entry that refInfo cannot resolve shows as null.
json refNames(const Ptr<host::IDDItemRef>& r) {
    auto info = refInfo(r);
    return info ? json(info->name) : json(nullptr);
}

json variableJson(const VariableObj& v) {
    const auto& d = v.data();
    json j = {{"name", v.boundName()}, {"kind", kindJson(host::ItemKind::VARIABLE)}};
    putBool(j, "validity", d.validity);
    put(j, "label", d.label);
    put(j, "help", d.help);
    // Classes appear only when a class set exists and its flags report touched().
    if (d.classSet && d.classSet->data().flags.touched())
        j["classes"] = flagCodes(d.classSet->data().flags.setFlags(), host::VariableClass::name);
    // Once handling is touched, both "read" and "write" are written, and a flag never set reads as
    // false.
    if (d.handling.touched())
        j["handling"] = {{"read", d.handling.flags[host::HandlingFlag::READ].value_or(false)},
                         {"write", d.handling.flags[host::HandlingFlag::WRITE].value_or(false)}};
    put(j, "unit", d.constantUnit);
    // A host type object is written only if typeJson produced something. A null pointer gives
    // "type": null, and any other object is traced.
    if (auto* t = implOf<TypeInfoObj>(d.type)) {
        json type = typeJson(t->data());
        if (!type.empty()) j["type"] = std::move(type);
    } else {
        j["type"] = d.type ? json(trace::object(d.type.get())) : json(nullptr);
    }
    // The four action lists share one sub-object, which is added only when at least one list was
    // set.
    json actions = json::object();
    putList<ItemRefListObj>(actions, "pre_edit", d.preEdit, refNames);
    putList<ItemRefListObj>(actions, "post_edit", d.postEdit, refNames);
    putList<ItemRefListObj>(actions, "post_read", d.postRead, refNames);
    putList<ItemRefListObj>(actions, "post_write", d.postWrite, refNames);
    if (!actions.empty()) j["actions"] = std::move(actions);
    return j;
}

json commandJson(const HartCommandObj& c) {
    const auto& d = c.data();
    json j = {{"name", c.boundName()}, {"kind", kindJson(host::ItemKind::COMMAND)}};
    put(j, "number", d.number);
    if (d.operation) j["operation"] = codeJson(*d.operation, host::CommandOperation::name(*d.operation));
    // Shared by request and reply lists. Unlike array elements, a data item writes "ref" only when
    // its reference was set.
    auto dataItem = [](const Ptr<host::IDDDataItem>& p) {
        return objectJson<DataItemObj>(p, [](const DataItemObj::Data& x) {
            json item = json::object();
            if (x.type) item["type"] = codeJson(*x.type, host::DataItemType::name(*x.type));
            putRef(item, "ref", x.reference);
            if (x.constant) item["constant"] = typedValue(*x.constant);
            put(item, "mask", x.mask);
            putBool(item, "info", x.info);
            putBool(item, "index", x.index);
            return item;
        });
    };
    // "transactions" is always present and is an empty array when no transaction list is set,
    // unlike the other lists, which may be absent.
    json transactions = json::array();
    if (d.transactions)
        for (const auto& t : d.transactions->data().entries)
            transactions.push_back(objectJson<TransactionObj>(t, [&](const TransactionObj::Data& x) {
                json tr = json::object();
                put(tr, "number", x.number);
                putList<DataItemListObj>(tr, "request", x.request, dataItem);
                putList<DataItemListObj>(tr, "reply", x.reply, dataItem);
                return tr;
            }));
    j["transactions"] = std::move(transactions);
    // Response codes follow putList's absent, null or array rule, and each code lists only the
    // fields that were set.
    putList<ResponseCodeListObj>(j, "response_codes", d.responseCodes, [](const Ptr<host::IDDResponseCode>& p) {
        return objectJson<ResponseCodeObj>(p, [](const ResponseCodeObj::Data& x) {
            json rc = json::object();
            put(rc, "value", x.value);
            if (x.type) rc["type"] = codeJson(*x.type, host::ResponseCodeType::name(*x.type));
            put(rc, "description", x.description);
            put(rc, "help", x.help);
            return rc;
        });
    });
    return j;
}

json arrayJson(const ItemArrayObj& a) {
    const auto& d = a.data();
    json j = {{"name", a.boundName()}, {"kind", kindJson(host::ItemKind::ITEM_ARRAY)}};
    put(j, "help", d.help);
    putList<ElementListObj>(j, "elements", d.elements, [](const Ptr<host::IDDArrayElement>& p) {
        return objectJson<ArrayElementObj>(p, [](const ArrayElementObj::Data& x) {
            json e = json::object();
            put(e, "index", x.index);
            // value_or(nullptr) turns an unset reference into a null pointer, so the key is
            // written either way.
            e["ref"] = refJson(x.reference.value_or(nullptr));  // null when none
            put(e, "description", x.description);
            put(e, "help", x.help);
            return e;
        });
    });
    return j;
}

json collectionJson(const MemberCollectionObj& c) {
    const auto& d = c.data();
    json j = {{"name", c.boundName()}, {"kind", kindJson(host::ItemKind::COLLECTION)}};
    put(j, "label", d.label);
    putList<MemberListObj>(j, "members", d.members, [](const Ptr<host::IDDMember>& p) {
        return objectJson<MemberObj>(p, [](const MemberObj::Data& x) {
            json m = json::object();
            put(m, "name", x.name);
            m["ref"] = refJson(x.reference.value_or(nullptr));  // null when none
            put(m, "description", x.description);
            put(m, "help", x.help);
            return m;
        });
    });
    return j;
}

json refreshJson(const RefreshRelationObj& r) {
    json j = {{"name", r.boundName()}, {"kind", kindJson(host::ItemKind::REFRESH)}};
    // Both lists render full name and kind references rather than bare names.
    putList<RefListObj>(j, "refresh_items", r.data().refreshItems, refJson);
    putList<RefListObj>(j, "trigger_items", r.data().triggerItems, refJson);
    return j;
}

json unitJson(const UnitRelationObj& u) {
    json j = {{"name", u.boundName()}, {"kind", kindJson(host::ItemKind::UNIT)}};
    // "unit_variable" is absent when unset and null when set but unresolved.
    putRef(j, "unit_variable", u.data().unitVariable);
    putList<RefListObj>(j, "dependents", u.data().dependents, refJson);
    return j;
}

json menuJson(const MenuObj& m) {
    json j = {{"name", m.boundName()}, {"kind", kindJson(host::ItemKind::MENU)}};
    put(j, "label", m.data().label);
    putList<MenuItemListObj>(j, "items", m.data().items, [](const Ptr<host::IDDMenuItem>& p) {
        return objectJson<MenuItemObj>(p, [](const MenuItemObj::Data& x) {
            json e = json::object();
            e["ref"] = refJson(x.reference.value_or(nullptr));  // null when none
            // Qualifiers are always written, as an array that may be empty.
            e["qualifiers"] = flagCodes(x.qualifiers.setFlags(), host::MenuItemQualifier::name);
            return e;
        });
    });
    return j;
}

json methodJson(const MethodObj& m) {
    const auto& d = m.data();
    json j = {{"name", m.boundName()}, {"kind", kindJson(host::ItemKind::METHOD)}};
    put(j, "label", d.label);
    put(j, "help", d.help);
    // Method class flags carry no names in the host's code sets.
    if (d.classSet && d.classSet->data().flags.touched())
        j["classes"] = flagCodes(d.classSet->data().flags.setFlags(), noName);
    putBool(j, "validity", d.validity);
    return j;
}

}  // namespace

json Host::itemJson(const std::string& name) const {
    // Looks up the item by name. An unknown name raises E_INVALIDARG rather than returning null.
    ItemBase* it = item(name);
    if (!it) plat::raise(plat::hr::E_INVALIDARG, "refhost", "No item is registered under the name " + name);
    // Dispatch tries the concrete types in this fixed order, and the first match decides the
    // shape.
    if (auto* v = dynamic_cast<VariableObj*>(it)) return variableJson(*v);
    if (auto* c = dynamic_cast<HartCommandObj*>(it)) return commandJson(*c);
    if (auto* a = dynamic_cast<ItemArrayObj*>(it)) return arrayJson(*a);
    if (auto* c = dynamic_cast<MemberCollectionObj*>(it)) return collectionJson(*c);
    if (auto* r = dynamic_cast<RefreshRelationObj*>(it)) return refreshJson(*r);
    if (auto* u = dynamic_cast<UnitRelationObj*>(it)) return unitJson(*u);
    if (auto* m = dynamic_cast<MenuObj*>(it)) return menuJson(*m);
    if (auto* m = dynamic_cast<MethodObj*>(it)) return methodJson(*m);
    // Any other item gives only name and kind, and this uses the requested name rather than
    // boundName().
    return {{"name", name}, {"kind", kindJson(it->itemKind())}};
}

}  // namespace refhost
