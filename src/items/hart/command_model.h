#pragma once
// How a command procedure fills the host's command object. A procedure reads as
// the command definition itself:
//
//   Number(Obj, 1);
//   Operation(Obj, CommandOperation::READ);
//   Transaction(Kernel, ComponentModel, Obj, 0, {}, {Variable("response_code"), ...});
//   ResponseCodes(Obj, {{0, ResponseCodeType::SUCCESS, ResponseText(1)}, ...});
//
// Every build creates new host objects: each transaction is appended to the
// command's own transaction list (never cleared here), the response-code list is
// replaced. The data items of a list are produced from the last to the first and
// each is inserted at the front, so that the list ends in message order. Member
// and element references are resolved through the Kernel at the moment their item
// is produced; a failed resolution has been reported by the resolver and the item
// is still added, naming no variable.
//
// Header-only so that the unit tests can exercise the item forms against a fixture
// host without the module.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "host/classes.h"
#include "host/codes.h"
#include "host/command.h"
#include "items/hart/command_texts.h"
#include "model/procedures.h"
#include "model/resolve.h"
#include "model/variable.h"

namespace items::hart::cmd {

using Cmd = plat::Ptr<host::IDDHartCommand>;

// The five forms of a data item.
enum class ItemForm {
    Constant,       // an Integer constant
    Variable,       // a variable named directly, with its mask
    IndexVariable,  // a variable named directly, mask 0, qualifiers INFO and INDEX
    Member,         // array[element].MEMBER, resolved at build time
    Element,        // array[index variable], resolved at build time
};

// One data item as the command definition gives it.
struct DataItem {
    ItemForm form = ItemForm::Constant;
    std::int16_t constant = 0;          // Constant
    std::string_view name = {};         // Variable, IndexVariable; the item array of Member, Element
    std::int32_t mask = 0;              // Variable
    std::int16_t element = 0;           // Member: the element index
    std::string_view member = {};       // Member: the member name
    std::string_view indexVariable = {};  // Element: the variable whose value selects the element
    model::SourcePos pos = {};          // Member, Element: where the reference stands
};

constexpr DataItem Constant(std::int16_t value) {
    DataItem d;
    d.form = ItemForm::Constant;
    d.constant = value;
    return d;
}
constexpr DataItem Variable(std::string_view name, std::int32_t mask = 0) {
    DataItem d;
    d.form = ItemForm::Variable;
    d.name = name;
    d.mask = mask;
    return d;
}
constexpr DataItem IndexVariable(std::string_view name) {
    DataItem d;
    d.form = ItemForm::IndexVariable;
    d.name = name;
    return d;
}
constexpr DataItem Member(std::string_view array, std::int16_t element, std::string_view member,
                          model::SourcePos pos) {
    DataItem d;
    d.form = ItemForm::Member;
    d.name = array;
    d.element = element;
    d.member = member;
    d.pos = pos;
    return d;
}
constexpr DataItem Element(std::string_view array, std::string_view indexVariable, model::SourcePos pos) {
    DataItem d;
    d.form = ItemForm::Element;
    d.name = array;
    d.indexVariable = indexVariable;
    d.pos = pos;
    return d;
}

// The data items of one request or reply, in message order: a braced list written
// at the call, or a named constant array that several commands share.
class DataItems {
public:
    constexpr DataItems() = default;
    constexpr DataItems(std::initializer_list<DataItem> items) : items_(items.begin(), items.size()) {}
    template <std::size_t N>
    constexpr DataItems(const DataItem (&items)[N]) : items_(items) {}
    constexpr std::span<const DataItem> items() const { return items_; }

private:
    std::span<const DataItem> items_;
};

// One response code: value, ResponseCodeType and its text (ResponseText(n)).
struct ResponseCode {
    std::int16_t value;
    std::int32_t type;
    std::string_view description;
};

// Number <- the HART command number.
inline void Number(Cmd& Obj, std::int16_t number) { Obj->put_Number(number); }

// Operation <- a CommandOperation.
inline void Operation(Cmd& Obj, std::int32_t operation) { Obj->put_Operation(operation); }

// A new data item in the given form, with its settings (references resolved now).
inline plat::Ptr<host::IDDDataItem> NewDataItem(const model::Kernel& Kernel, const model::Model& ComponentModel,
                                                const DataItem& d) {
    auto item = host::create<host::IDDDataItem>(host::CLSID_DDDataItem);
    switch (d.form) {
        case ItemForm::Constant:
            item->Init(host::DataItemType::Constant);
            item->put_ConstantValue(plat::Variant::integer(d.constant));
            break;
        case ItemForm::Variable:
            item->Init(host::DataItemType::Reference);
            item->putref_Reference(model::NewRef(d.name, host::ItemKind::VARIABLE));
            item->put_Mask(d.mask);
            break;
        case ItemForm::IndexVariable:
            item->Init(host::DataItemType::Reference);
            item->putref_Reference(model::NewRef(d.name, host::ItemKind::VARIABLE));
            item->put_Mask(0);
            item->put_Info(plat::kTrue);
            item->put_Index(plat::kTrue);
            break;
        case ItemForm::Member:
            item->Init(host::DataItemType::Reference);
            item->putref_Reference(
                model::ResolveMemberReference(Kernel, ComponentModel, d.name, d.element, d.member, d.pos));
            item->put_Mask(0);
            break;
        case ItemForm::Element:
            item->Init(host::DataItemType::Reference);
            item->putref_Reference(
                model::ResolveElementReference(Kernel, ComponentModel, d.name, d.indexVariable, d.pos));
            item->put_Mask(0);
            break;
    }
    return item;
}

// Which list of a transaction the items go to. The list is read from the
// transaction for every item, as the host may hand out a list of its own.
enum class Side { Request, Reply };

// Adds the items to the transaction's request or reply list: from the last to the
// first, each inserted at the front (Before 1, After 0).
inline void AddDataItems(const model::Kernel& Kernel, const model::Model& ComponentModel,
                         const plat::Ptr<host::IDDTransaction>& transaction, Side side, DataItems items) {
    const auto list = items.items();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto item = NewDataItem(Kernel, ComponentModel, *it);
        std::int32_t before = 1;
        std::int32_t after = 0;
        auto target = side == Side::Request ? transaction->get_Request() : transaction->get_Reply();
        target->Add(item, before, after);
    }
}

// One transaction: a new transaction with its number, a new request list and its
// items, a new reply list and its items, then appended to the command's list.
inline void Transaction(const model::Kernel& Kernel, const model::Model& ComponentModel, Cmd& Obj,
                        std::int16_t number, DataItems request, DataItems reply) {
    auto transaction = host::create<host::IDDTransaction>(host::CLSID_DDTransaction);
    transaction->put_Number(number);
    transaction->putref_Request(host::create<host::IDDDataItemList>(host::CLSID_DDDataItemList));
    AddDataItems(Kernel, ComponentModel, transaction, Side::Request, request);
    transaction->putref_Reply(host::create<host::IDDDataItemList>(host::CLSID_DDDataItemList));
    AddDataItems(Kernel, ComponentModel, transaction, Side::Reply, reply);
    Obj->get_Transactions()->Add(transaction);
}

// The response codes: a new list, then for each code a new response code with its
// value, type, description and an empty help, appended to the list the command holds.
inline void ResponseCodes(Cmd& Obj, std::initializer_list<ResponseCode> codes) {
    Obj->putref_ResponseCodes(host::create<host::IDDResponseCodeList>(host::CLSID_DDResponseCodeList));
    for (const ResponseCode& c : codes) {
        auto code = host::create<host::IDDResponseCode>(host::CLSID_DDResponseCode);
        code->put_Value(c.value);
        code->put_Type(c.type);
        code->put_Description(std::string(c.description));
        code->put_Help(std::string());
        Obj->get_ResponseCodes()->Add(code);
    }
}

}  // namespace items::hart::cmd
