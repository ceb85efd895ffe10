#pragma once
// The host's HART command model: a command with its transactions, their request
// and reply data items, and its response codes.
#include <cstdint>
#include <string>

#include "host/core.h"
#include "plat/unknown.h"
#include "plat/variant.h"

namespace host {

// One data item of a request or reply.
struct IDDDataItem : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7114");
    // Sets the bits of the item within its byte (0: the whole value).
    virtual void put_Mask(std::int32_t Mask) = 0;
    // Sets the index qualifier.
    virtual void put_Index(plat::VBool Index) = 0;
    // Sets the info qualifier.
    virtual void put_Info(plat::VBool Info) = 0;
    // Sets the item's form (a DataItemType); the first call on every new item.
    virtual void Init(std::int32_t Type) = 0;
    // Sets the constant value (an Integer) of a constant item.
    virtual void put_ConstantValue(const plat::Variant& ConstantValue) = 0;
    // Sets the variable a reference item carries, or an empty object for none.
    virtual void putref_Reference(const plat::Ptr<IDDItemRef>& Reference) = 0;
};

// The data items of a request or reply, in message order.
struct IDDDataItemList : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7113");
    // Inserts Item before 1-based position Before (0 appends); After is always 0.
    // The component always passes (1, 0): insert at the front.
    virtual void Add(const plat::Ptr<IDDDataItem>& Item, std::int32_t& Before, std::int32_t& After) = 0;
};

// One transaction of a command.
struct IDDTransaction : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7112");
    // Sets the transaction number.
    virtual void put_Number(std::int16_t Number) = 0;
    // The request list set last, read to add each request item.
    virtual plat::Ptr<IDDDataItemList> get_Request() = 0;
    // Sets the request list.
    virtual void putref_Request(const plat::Ptr<IDDDataItemList>& Request) = 0;
    // The reply list set last, read to add each reply item.
    virtual plat::Ptr<IDDDataItemList> get_Reply() = 0;
    // Sets the reply list.
    virtual void putref_Reply(const plat::Ptr<IDDDataItemList>& Reply) = 0;
};

// A command's own list of transactions (never created by the component).
struct IDDTransactionList : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7111");
    // Appends one transaction.
    virtual void Add(const plat::Ptr<IDDTransaction>& Transaction) = 0;
};

// One response code of a command.
struct IDDResponseCode : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7116");
    // Sets the code's value.
    virtual void put_Value(std::int16_t Value) = 0;
    // Sets the code's multi-language text.
    virtual void put_Description(const std::string& Description) = 0;
    // Sets the code's help text.
    virtual void put_Help(const std::string& Help) = 0;
    // Sets the code's class (a ResponseCodeType).
    virtual void put_Type(std::int32_t Type) = 0;
};

// A command's response codes, in the order added.
struct IDDResponseCodeList : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7115");
    // Appends one response code.
    virtual void Add(const plat::Ptr<IDDResponseCode>& ResponseCode) = 0;
};

// One HART command (host class DDHartCommand).
struct IDDHartCommand : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7110");
    // Sets the HART command number.
    virtual void put_Number(std::int16_t Number) = 0;
    // The command's own transaction list, to which each build appends.
    virtual plat::Ptr<IDDTransactionList> get_Transactions() = 0;
    // The response-code list set last, read to append each code.
    virtual plat::Ptr<IDDResponseCodeList> get_ResponseCodes() = 0;
    // Replaces the response-code list.
    virtual void putref_ResponseCodes(const plat::Ptr<IDDResponseCodeList>& ResponseCodes) = 0;
    // Binds the object to its item reference at registration.
    virtual void putref_Id(plat::Ptr<IDDItemRef>& Ref) = 0;
    // Sets what the command does (a CommandOperation).
    virtual void put_Operation(std::int32_t Operation) = 0;
    // The generic item view (registration).
    virtual plat::Ptr<IDDItem> get_AsItem() = 0;
};

}  // namespace host
