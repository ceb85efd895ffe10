#pragma once
// The run frame of every method body.
//
// A body is a function `void MethodBody_<item>(Run& r)` that reads like its
// method's step list, one line per step. The frame (`runBody`) makes the Run, calls
// the body and releases everything at the end. The Run:
//  - keeps Kernel, ComponentModel, Name, Obj and InAbort of the call;
//  - holds the body's locals, declared in the method's own order (that order is
//    the key order of every MethodLocals table): Long, Single, char-array and
//    Long-array (VarId) locals. Char arrays are created and sized on declaration,
//    so a body declares them before it obtains its method context (start());
//  - wraps every builtin of the method context. The wrappers of the eleven
//    aborting builtins make the abort test right after the call (Aborted And Not
//    InAbort); when it holds they run the abort protocol and leave the body. A
//    wrapper's result reaches the body only after that test, so a local assigned
//    from it keeps its old value when the run is aborted. The wrappers of the five
//    prompt builtins hand over a fresh MethodLocals table first;
//  - leaves the body at a return step of its own with end().
// A host call that raises an error ends the body with that error: the frame
// catches only its own unwinding.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/classes.h"
#include "host/codes.h"
#include "host/method.h"
#include "model/procedures.h"

namespace methods {

using model::Kernel;
using model::Model;
using Method = plat::Ptr<host::IDDMethod>;
using CharArray = plat::Ptr<host::IDDLocalCharArray>;
// The Ids argument of a prompt: a VarId array, or no ids (the Integer 0 of a
// prompt that shows no variable by position).
using Ids = host::VarIds;
inline constexpr Ids kNoIds{};

inline constexpr std::int32_t Ignore = host::StatusAction::Ignore;
inline constexpr std::int32_t Abort = host::StatusAction::Abort;

// A prompt argument: a text given in the method, or a char-array local whose Text
// is read when the prompt is shown (after the MethodLocals hand-over).
class Prompt {
public:
    Prompt(const char* text) : text_(text) {}
    Prompt(std::string text) : text_(std::move(text)) {}
    Prompt(std::string_view text) : text_(text) {}
    Prompt(const CharArray& buffer) : buffer_(buffer) {}
    // The text handed to the builtin.
    std::string text() const { return buffer_ ? buffer_->get_Text() : text_; }

private:
    std::string text_;
    CharArray buffer_;
};

// Joins the pieces of a long text in reading order.
std::string join(std::initializer_list<std::string_view> pieces);

class Run {
public:
    Run(Kernel& kernel, Model& componentModel, std::string& name, Method& obj, plat::VBool& inAbort);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    // ---- locals, declared in the method's order
    std::int32_t& Long(std::string_view key, std::int32_t initial = 0);
    float& Single(std::string_view key, float initial = 0);
    // Creates a DDLocalCharArray and sets its Size.
    CharArray Chars(std::string_view key, std::int32_t size);
    // A Long array of `size` elements, all 0 (a VarId array is one).
    std::span<std::int32_t> Longs(std::string_view key, std::size_t size);

    // ---- start of the body: GetMethodContext(Obj, Name), then the context's
    // IUnitConversionTable; a context without both interfaces fails the run.
    void start();

    // ---- status policy
    void SetCommStatus(std::int32_t mask, std::int32_t action);
    void SetDeviceStatus(std::int32_t mask, std::int32_t action);
    void SetXmtrDeviceStatus(std::int32_t mask, std::int32_t action);
    void SetAllRespCode(std::int32_t action);
    void SetXmtrAllRespCode(std::int32_t action);
    void SetNoDevice(std::int32_t action);

    // ---- values
    std::int32_t IVarValue(const std::string& name);
    std::int32_t IntValue(const std::string& name);
    std::int32_t LVarValue(const std::string& name);
    double FVarValue(const std::string& name);
    double FloatValue(const std::string& name);
    std::int32_t IGetVal();
    void IAssign(const std::string& name, std::int32_t value);
    void AssignInt(const std::string& name, std::int32_t value);
    void LAssign(const std::string& name, std::int32_t value);
    void AssignFloat(const std::string& name, float value);
    void VAssign(const std::string& target, const std::string& source);
    void SaveValues();

    // ---- aborting builtins (each followed by the abort test)
    void SendCommand(std::int32_t command);
    void SendCommandTrans(std::int32_t command, std::int32_t transaction);
    void Send(std::int32_t command, const CharArray& status);
    void DisplayResponseStatus(std::int32_t command, std::int32_t responseCode);
    std::int32_t VarId(const std::string& name);
    void ProcessAbort();

    // ---- prompt builtins (MethodLocals handed over first; then the abort test)
    void Acknowledge(const Prompt& prompt, Ids ids = kNoIds);
    void Delay(std::int32_t seconds, const Prompt& prompt, Ids ids = kNoIds);
    std::int32_t SelectFromList(const Prompt& prompt, Ids ids, const Prompt& options);
    std::int32_t GetLocalVarValue(const Prompt& prompt, Ids ids, float& local);
    void GetDevVarValue(const Prompt& prompt, Ids ids, const std::string& name);

    // ---- run control and texts
    void AddAbortMethod(const std::string& method);
    void RemoveAbortMethod(const std::string& method);
    std::string GetLanguageText(const std::string& text);
    // The language-text step: the char array's Text := GetLanguageText(text).
    void LanguageText(const CharArray& buffer, std::string_view text);
    // IUnitConversionTable.AddUnit, arguments by reference as the host takes them.
    void AddUnit(std::int32_t code, double factor, double offset, std::string text, std::string extra);

    // A return step of the body's own: no further step runs.
    [[noreturn]] void end();

    // The call's arguments, for the steps that need them (an element lookup
    // through Kernel).
    Kernel& kernel() { return kernel_; }
    Model& componentModel() { return model_; }
    bool inAbort() const { return inAbort_ != 0; }

    // Runs `steps` as the body of one call: makes the Run, leaves it at end() or
    // through the abort protocol, releases everything it created.
    static void execute(Kernel& kernel, Model& componentModel, std::string& name, Method& obj,
                        plat::VBool& inAbort, void (*steps)(Run&));

private:
    struct Local {
        enum class Kind { Long, Single, Chars, Longs };
        Local(Kind k, std::string_view name) : kind(k), key(name) {}
        Kind kind;
        std::string key;
        std::int32_t l = 0;
        float f = 0;
        CharArray chars;
        std::vector<std::int32_t> longs;
    };

    host::IMethodContext& ctx();
    // Aborted And Not InAbort, read right after an aborting builtin; when it holds,
    // the abort protocol runs and the body ends.
    void abortTest();
    void abortProtocol();
    void handOverLocals();

    Kernel& kernel_;
    Model& model_;
    std::string& name_;
    Method& obj_;
    plat::VBool& inAbort_;
    std::deque<Local> locals_;
    plat::Ptr<host::IMethodContext> context_;
    plat::Ptr<host::IUnitConversionTable> units_;
};

// The body procedure that DispatchMethodBody calls for a body written as steps.
template <void (*Steps)(Run&)>
void runBody(Kernel Kernel, Model ComponentModel, std::string& Name, Method& Obj, plat::VBool& InAbort) {
    Run::execute(Kernel, ComponentModel, Name, Obj, InAbort, Steps);
}

// One body of a method group: the method's item name and its body procedure.
struct BodyEntry {
    std::string_view name;
    model::MethodBodyProc body;
};

}  // namespace methods

// Declares the body `MethodBody_<item>` and the table entry that names it.
#define QRV_BODY(item) void MethodBody_##item(::methods::Run& r)
#define QRV_BODY_ENTRY(item) ::methods::BodyEntry{#item, &::methods::runBody<&MethodBody_##item>}
