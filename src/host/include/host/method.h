#pragma once
// The host's method object and the objects of a method run: the method context
// with its builtins, the unit conversion table on the same object, and the
// char-array locals.
#include <cstdint>
#include <span>
#include <string>

#include "host/core.h"
#include "plat/platform.h"
#include "plat/unknown.h"
#include "plat/variant.h"

namespace host {

// The set of class flags that IDDMethod::get_Class answers.
struct IDDMethodClassSet : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7117");
    // Sets the class flag Index (0 to MethodClass::kFlagCount - 1) to Value.
    virtual void put_Flag(std::int32_t& Index, plat::VBool Value) = 0;
};

// One method (host class DDMethod): the Obj of its attribute, validity and body
// requests.
struct IDDMethod : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7118");
    // Sets the label text.
    virtual void put_Label(const std::string& Label) = 0;
    // Sets the help text.
    virtual void put_Help(const std::string& Help) = 0;
    // The method's live set of class flags.
    virtual plat::Ptr<IDDMethodClassSet> get_Class() = 0;
    // Sets the validity.
    virtual void put_Validity(plat::VBool Validity) = 0;
    // The validity last set (answered by the validity request).
    virtual plat::VBool get_Validity() = 0;
    // Binds the object to its item reference at registration.
    virtual void putref_Id(plat::Ptr<IDDItemRef>& Ref) = 0;
    // The generic item view (registration).
    virtual plat::Ptr<IDDItem> get_AsItem() = 0;
};

// A char-array local of a method body (host class DDLocalCharArray): a prompt
// buffer or the 3-byte status array that IMethodContext::Send fills.
struct IDDLocalCharArray : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A7119");
    // Sets the capacity in characters, once at the start of the body.
    virtual void put_Size(std::int32_t Size) = 0;
    // The current text (handed to a prompt builtin).
    virtual std::string get_Text() = 0;
    // Sets the text (the result of GetLanguageText).
    virtual void put_Text(const std::string& Text) = 0;
    // The byte at 0-based position Index (a StatusByte of a status array).
    virtual std::uint8_t Item(std::int32_t Index) = 0;
};

// The Ids argument of the prompt builtins: the body's VarId array, handed over in
// place, whose element n the prompt markers %n and %{n} show. An empty span
// stands for the Integer 0 that a prompt without such markers passes.
using VarIds = std::span<std::int32_t>;

// The host's context of one method run. Variables are named by item name. The
// builtins marked "(aborting)" can abort the run: the body reads get_Aborted
// right after each of them.
//
// Integer values pass at 32-bit width here: a device code such as the service
// code, which needs more than 16 bits, must reach the host and come back
// unchanged.
struct IMethodContext : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A711A");

    // --- abort state
    // True (-1) once the run has been aborted.
    virtual plat::VBool get_Aborted() = 0;
    // The abort list: references of kind METHOD, in the order the host keeps them.
    virtual plat::Ptr<IDDItemRefList> get_AbortMethods() = 0;

    // --- status policy for the builtins that follow (Action: a StatusAction)
    // Policy for the communication-status bits in Mask.
    virtual void SetCommStatus(std::int32_t Mask, std::int32_t Action) = 0;
    // Policy for the device-status bits in Mask.
    virtual void SetDeviceStatus(std::int32_t Mask, std::int32_t Action) = 0;
    // Policy for the device-status bits in Mask of transmitter-specific commands.
    virtual void SetXmtrDeviceStatus(std::int32_t Mask, std::int32_t Action) = 0;
    // Policy for every response code.
    virtual void SetAllRespCode(std::int32_t Action) = 0;
    // Policy for every response code of transmitter-specific commands.
    virtual void SetXmtrAllRespCode(std::int32_t Action) = 0;
    // Policy for a device that does not answer.
    virtual void SetNoDevice(std::int32_t Action) = 0;

    // --- values of the run (assigned values are read back until committed)
    // The variable's current value as an integer.
    virtual std::int32_t IVarValue(const std::string& Name) = 0;
    // The variable's current value as an integer (same as IVarValue).
    virtual std::int32_t IntValue(const std::string& Name) = 0;
    // The variable's current value as a Long.
    virtual std::int32_t LVarValue(const std::string& Name) = 0;
    // The variable's current value as a Double.
    virtual double FVarValue(const std::string& Name) = 0;
    // The variable's current value as a Double (same as FVarValue).
    virtual double FloatValue(const std::string& Name) = 0;
    // The value of the variable whose action runs, as an integer.
    virtual std::int32_t IGetVal() = 0;
    // Assigns an integer to the variable for the run.
    virtual plat::VBool IAssign(const std::string& Name, std::int32_t Value) = 0;
    // Assigns an integer to the variable for the run (same as IAssign).
    virtual plat::VBool AssignInt(const std::string& Name, std::int32_t Value) = 0;
    // Assigns a Long to the variable for the run.
    virtual plat::VBool LAssign(const std::string& Name, std::int32_t Value) = 0;
    // Assigns a Single to the variable for the run.
    virtual plat::VBool AssignFloat(const std::string& Name, float Value) = 0;
    // Copies the value of Source to Target for the run.
    virtual plat::VBool VAssign(const std::string& Target, const std::string& Source) = 0;
    // Commits the values assigned so far.
    virtual std::int32_t SaveValues() = 0;

    // --- commands
    // Sends the command (aborting); its reply updates the values.
    virtual std::int32_t SendCommand(std::int32_t Command) = 0;
    // Sends one transaction of the command (aborting).
    virtual std::int32_t SendCommandTrans(std::int32_t Command, std::int32_t Transaction) = 0;
    // Sends the command and fills Status per StatusByte (aborting).
    virtual std::int32_t Send(std::int32_t Command, const plat::Ptr<IDDLocalCharArray>& Status) = 0;
    // Shows the text of the command's response code (aborting).
    virtual void DisplayResponseStatus(std::int32_t Command, std::int32_t ResponseCode) = 0;

    // --- dialogs (prompts in the multi-language prompt format)
    // Shows Prompt until the operator acknowledges it (aborting).
    virtual std::int32_t Acknowledge(const std::string& Prompt, VarIds Ids) = 0;
    // Shows Prompt for Seconds seconds (aborting).
    virtual void Delay(std::int32_t Seconds, const std::string& Prompt, VarIds Ids) = 0;
    // Lets the operator choose one of the ";"-separated Options; answers the
    // 0-based choice (aborting).
    virtual std::int32_t SelectFromList(const std::string& Prompt, VarIds Ids, const std::string& Options) = 0;
    // Lets the operator enter a value into the body's local; answers 0 when the
    // local holds the entry (aborting).
    virtual std::int32_t GetLocalVarValue(const std::string& Prompt, VarIds Ids, float& Local) = 0;
    // Lets the operator edit the variable's value (aborting).
    virtual std::int32_t GetDevVarValue(const std::string& Prompt, VarIds Ids, const std::string& Name) = 0;
    // The id by which prompt markers show the variable (aborting).
    virtual std::int16_t VarId(const std::string& Name) = 0;

    // --- run control
    // Aborts the run (aborting).
    virtual void ProcessAbort() = 0;
    // Appends the method to the abort list.
    virtual plat::VBool AddAbortMethod(const std::string& MethodName) = 0;
    // Removes the method from the abort list.
    virtual plat::VBool RemoveAbortMethod(const std::string& MethodName) = 0;
    // The section of the multi-language Text in the host's current language.
    virtual std::string GetLanguageText(const std::string& Text) = 0;
    // Hands over the body's locals (keyed by local name) for %{name} markers.
    virtual void SetLocalVariables(const plat::Ptr<plat::IKeyedCollection>& Locals) = 0;
};

// The host's unit conversion table, offered by the method context object.
struct IUnitConversionTable : plat::IUnknown {
    static constexpr plat::Guid IID = plat::Guid::parse("3F2B7C10-8E4D-4A6B-B5C3-2D9E1F0A711B");
    // Adds one row: a value in the row's unit is (base value + Offset) * Factor;
    // Text is the unit's multi-language text, Extra always "".
    virtual void AddUnit(std::int32_t& Code, double& Factor, double& Offset, std::string& Text,
                         std::string& Extra) = 0;
};

}  // namespace host
