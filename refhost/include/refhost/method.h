#pragma once
// Method runs in the reference host: the method context (IMethodContext with
// IUnitConversionTable on the same object), the char-array locals
// (DDLocalCharArray) and the state that one run shares among the contexts its
// body and its abort methods obtain.
//
// A run (MethodRun) is what Host::runMethod starts: the operator's scripted dialog
// answers, the transmitter's scripted answers per command number, the aborting
// builtin that is made to abort, and the record of every builtin call. Each call
// of IComponentModel.GetMethodContext makes a new context for the run in progress;
// the first one belongs to the method run, later ones to the abort methods that
// the body's abort protocol runs (listed as the run's abort runs). Outside
// runMethod a context serves a run with nothing scripted.
//
// One context:
//  - Values. Assignments (IAssign, AssignInt, LAssign, AssignFloat, VAssign,
//    GetDevVarValue) are staged in the context and read back by the value
//    builtins; SaveValues commits them to the host's values. Integers are staged
//    as Long at full 32-bit width, Singles as Single, VAssign copies the source's
//    value with its type. Unread, uncommitted values die with the context.
//  - Abort. Aborted turns true, and stays true, when a dialog is cancelled (one
//    that takes an answer when no scripted answer is left), on ProcessAbort, when
//    a command's answer breaks a status policy whose action is Abort, and at the
//    run's K-th aborting builtin (counted over all contexts of the run), which then
//    reports the abort instead of doing its work.
//  - Status policy. Every policy starts as Ignore. SetCommStatus, SetDeviceStatus
//    and SetXmtrDeviceStatus set the action of each bit in Mask; SetAllRespCode
//    and SetXmtrAllRespCode the action for every non-zero response code;
//    SetNoDevice the action for a device that does not answer. SetCommStatus,
//    SetDeviceStatus, SetAllRespCode and SetNoDevice govern every command sent;
//    the Xmtr policies govern, in addition, the additional transmitter status:
//    the response code and status bytes of command 48.
//  - Commands. SendCommand sends the command's first transaction, SendCommandTrans
//    the transaction with the number given; an unknown command or transaction
//    raises E_INVALIDARG. The exchange itself is the host's simulated transmitter
//    (see host.h): a value it answers replaces the staged one. An answer with a
//    communication error or an error code answers response_code and
//    device_status only; the other staged values stay staged.
//  - Assignments to a name that is no registered variable (IAssign, AssignInt,
//    LAssign, AssignFloat, VAssign) are refused: they answer False and stage
//    nothing. The value reads raise E_INVALIDARG for such a name.
//  - Dialogs. Acknowledge, Delay and DisplayResponseStatus take no answer. A run
//    that shows more than kMaxUnanswered dialogs with no answer left fails with
//    E_UNEXPECTED (a body running as an abort method goes on after a cancel).
//    SelectFromList takes the next answer as the 0-based index of an option of the
//    host language's section (an integer, or a whole Single or Double). Empty is
//    no option: a list is answered with an option or cancelled, and a cancel is
//    a dialog with no answer left. GetLocalVarValue takes the next answer as the
//    value of the local (a float); GetDevVarValue the next answer as the
//    variable's value, staged, once the run's answer check (if any) took it. An
//    answer that does not fit (no index of the options, Empty included, no number
//    for the local, refused by the check) is recorded as the run's refused answer
//    and raises E_INVALIDARG; the run is not aborted by it.
//  - VarId answers the variable's 1-based position among the registered variables;
//    a name that is no registered variable raises E_INVALIDARG.
//  - IGetVal answers the value of the run's action variable (MethodRunOptions);
//    without one it raises E_UNEXPECTED.
//  - AbortMethods answers a new list of references (kind METHOD) in the order
//    added; AddAbortMethod appends any name, RemoveAbortMethod removes the first
//    entry of that name and answers False when there is none.
//  - GetLanguageText: see languageSection.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/host.h"
#include "host/method.h"
#include "plat/platform.h"
#include "refhost/objects.h"

namespace refhost {

// One scripted answer of the simulated transmitter to a command. A nonzero
// communication status, like an error code, is the answer of a device that has not
// carried out the request: it carries the status alone (see refhost/host.h).
struct ScriptedReply {
    std::int32_t responseCode = 0;
    std::int32_t deviceStatus = 0;
    std::int32_t commStatus = 0;
    bool noDevice = false;  // the device does not answer at all
};

// Why the host cannot give `reply` as a transmitter's answer, or nothing when it
// can. Each status is one byte (0 to 255). A communication status that sets bit 7
// (0x80) names its error by at least one of the bits below it (0x01 to 0x7F): 0x80
// alone names none. The status policies test those error bits, while the
// transmitter takes any nonzero communication status for a request not carried
// out, so a method would see success where the device did nothing.
std::optional<std::string> replyProblem(const ScriptedReply& reply);

// A dialog answer that the run is about to take for a variable (GetDevVarValue).
struct DialogAnswer {
    std::string builtin;         // the dialog builtin
    std::string variable;        // the variable the answer is for
    const plat::Variant& value;  // the answer
};
// Whether an answer fits: nothing when it does, else what it does not fit and why
// ("primary_variable_code (Enumerated): an integer is needed").
using AnswerCheck = std::function<std::optional<std::string>(const DialogAnswer&)>;

// A dialog answer the run refused: the builtin that asked, the 0-based position
// of the answer among the scripted ones, and what it does not fit and why
// ("primary_variable_code (Enumerated): an integer is needed").
struct RefusedAnswer {
    std::string builtin;
    std::size_t index = 0;
    std::string reason;
};

// One builtin call as the run records it: its name, its arguments and result as
// JSON (null for a builtin without result; the Long results of the command and
// dialog builtins are 0 done, -1 aborted or cancelled), for the command builtins
// the answer that came back ({"response_code","comm_status","device_status"}),
// for the dialogs the text shown (the host language's section with its markers
// expanded), and whether the run's Aborted turned true in this call.
struct BuiltinCall {
    std::string builtin;
    nlohmann::ordered_json args = nlohmann::ordered_json::array();
    nlohmann::ordered_json result;
    nlohmann::ordered_json reply;  // null unless a command was exchanged
    std::optional<std::string> shown;
    bool aborts = false;
    // SetLocalVariables: the table's keys with their values, in table order (a
    // char array as its current text, an array as its elements).
    nlohmann::ordered_json locals;
};

// One row that IUnitConversionTable.AddUnit added.
struct UnitRow {
    std::int32_t code = 0;
    double factor = 0;
    double offset = 0;
    std::string text, extra;
};

// What the host's transmitter answered to one exchange.
struct CommandAnswer {
    ScriptedReply status;
    // Reply values, in reply order, already written to the host's values.
    std::vector<std::pair<std::string, plat::Variant>> updated;
};

// Dialogs that a run may show with no scripted answer left (each one cancelled)
// before the host stops the run with an error.
inline constexpr std::size_t kMaxUnanswered = 32;

// The state shared by every context of one run.
struct MethodRun {
    std::deque<plat::Variant> answers;                        // dialog answers not yet taken
    std::map<std::int32_t, std::deque<ScriptedReply>> replies;  // by command number, in order
    std::optional<std::size_t> abortAt;                       // 1-based aborting builtin to abort
    std::optional<std::string> actionVariable;                // the variable whose action runs
    std::size_t abortingCalls = 0;                            // aborting builtins called so far
    std::vector<BuiltinCall> calls;
    std::vector<std::string> contexts;                        // names of the contexts obtained, in order
    std::vector<UnitRow> units;
    bool firstAborted = false;                                // the first context's Aborted
    std::size_t unanswered = 0;                               // dialogs cancelled for want of an answer
    std::size_t answersTaken = 0;                             // scripted answers taken so far
    AnswerCheck answerCheck;                                  // checks answers for variables, when set
    std::optional<RefusedAnswer> refused;                     // the answer that stopped the run
};

// The section of the multi-language `text` for `language` ("en", "de", ...). A text
// is split at its tags "|xx|" (two lowercase letters); an untagged first section is
// English. The language's section is answered; failing that the English one; then
// the first section; a text without tags is answered whole.
std::string languageSection(std::string_view text, std::string_view language);

class LocalCharArrayObj final : public plat::Object<host::IDDLocalCharArray>, public HostObject {
public:
    struct Data {
        std::optional<std::int32_t> size;  // capacity in characters, once set
        std::string text;                  // UTF-8 (a status array holds raw bytes)
    };
    explicit LocalCharArrayObj(ContextPtr ctx) : HostObject(std::move(ctx), "DDLocalCharArray") {}
    // A negative size raises E_INVALIDARG.
    void put_Size(std::int32_t Size) override;
    std::string get_Text() override;
    // Keeps at most Size characters (whole UTF-8 sequences) once a size is set.
    void put_Text(const std::string& Text) override;
    // The byte at Index, 0 past the text; an index outside 0..Size-1 (or negative
    // before a size is set) raises E_INVALIDARG.
    std::uint8_t Item(std::int32_t Index) override;
    const Data& data() const { return d_; }
    // The host's own write: the three status bytes of a Send.
    void fillStatus(std::uint8_t responseCode, std::uint8_t commStatus, std::uint8_t deviceStatus);

private:
    Data d_;
};

class MethodContextObj final : public plat::Object<host::IMethodContext, host::IUnitConversionTable>,
                               public HostObject {
public:
    // A context for the run of method `name` (Obj as handed in).
    MethodContextObj(ContextPtr ctx, std::shared_ptr<MethodRun> run, std::string name,
                     plat::Ptr<host::IDDMethod> obj);

    plat::VBool get_Aborted() override;
    plat::Ptr<host::IDDItemRefList> get_AbortMethods() override;
    void SetCommStatus(std::int32_t Mask, std::int32_t Action) override;
    void SetDeviceStatus(std::int32_t Mask, std::int32_t Action) override;
    void SetXmtrDeviceStatus(std::int32_t Mask, std::int32_t Action) override;
    void SetAllRespCode(std::int32_t Action) override;
    void SetXmtrAllRespCode(std::int32_t Action) override;
    void SetNoDevice(std::int32_t Action) override;
    std::int32_t IVarValue(const std::string& Name) override;
    std::int32_t IntValue(const std::string& Name) override;
    std::int32_t LVarValue(const std::string& Name) override;
    double FVarValue(const std::string& Name) override;
    double FloatValue(const std::string& Name) override;
    std::int32_t IGetVal() override;
    plat::VBool IAssign(const std::string& Name, std::int32_t Value) override;
    plat::VBool AssignInt(const std::string& Name, std::int32_t Value) override;
    plat::VBool LAssign(const std::string& Name, std::int32_t Value) override;
    plat::VBool AssignFloat(const std::string& Name, float Value) override;
    plat::VBool VAssign(const std::string& Target, const std::string& Source) override;
    std::int32_t SaveValues() override;
    std::int32_t SendCommand(std::int32_t Command) override;
    std::int32_t SendCommandTrans(std::int32_t Command, std::int32_t Transaction) override;
    std::int32_t Send(std::int32_t Command, const plat::Ptr<host::IDDLocalCharArray>& Status) override;
    void DisplayResponseStatus(std::int32_t Command, std::int32_t ResponseCode) override;
    std::int32_t Acknowledge(const std::string& Prompt, host::VarIds Ids) override;
    void Delay(std::int32_t Seconds, const std::string& Prompt, host::VarIds Ids) override;
    std::int32_t SelectFromList(const std::string& Prompt, host::VarIds Ids, const std::string& Options) override;
    std::int32_t GetLocalVarValue(const std::string& Prompt, host::VarIds Ids, float& Local) override;
    std::int32_t GetDevVarValue(const std::string& Prompt, host::VarIds Ids, const std::string& Name) override;
    std::int16_t VarId(const std::string& Name) override;
    void ProcessAbort() override;
    plat::VBool AddAbortMethod(const std::string& MethodName) override;
    plat::VBool RemoveAbortMethod(const std::string& MethodName) override;
    std::string GetLanguageText(const std::string& Text) override;
    void SetLocalVariables(const plat::Ptr<plat::IKeyedCollection>& Locals) override;
    // IUnitConversionTable
    void AddUnit(std::int32_t& Code, double& Factor, double& Offset, std::string& Text,
                 std::string& Extra) override;

    std::string traceName() const override { return "MethodContext(" + name_ + ")"; }
    // For tests and the embedding program (no host calls).
    bool aborted() const { return aborted_; }
    const std::vector<std::string>& abortList() const { return abortList_; }
    const std::map<std::string, plat::Variant>& staged() const { return staged_; }

private:
    // The action of one policy bit set (per bit of a byte).
    struct BitPolicy {
        std::uint8_t abortBits = 0;
        void set(std::int32_t mask, std::int32_t action);
    };
    struct Policy {
        BitPolicy comm, device, xmtrDevice;
        bool allRespAbort = false, xmtrAllRespAbort = false, noDeviceAbort = false;
    };

    Engine& engine(const char* op) const;
    BuiltinCall& record(std::string builtin, nlohmann::ordered_json args);
    // Counts an aborting builtin; true when it is the one scripted to abort (the
    // run is then aborted and the builtin does nothing else).
    bool abortsHere();
    void abort() {
        if (!aborted_ && !run_->calls.empty()) run_->calls.back().aborts = true;
        aborted_ = true;
        if (first_) run_->firstAborted = true;
    }
    // Takes the next dialog answer; nothing (and the run aborts) when none is left.
    std::optional<plat::Variant> takeAnswer();
    // Records the answer just taken as refused for `reason` and stops the run.
    [[noreturn]] void refuse(const char* builtin, const plat::Variant& answer, std::string reason);
    plat::Variant current(const std::string& name, const char* op) const;
    std::int32_t intValue(const std::string& name, const char* op);
    double floatValue(const std::string& name, const char* op);
    plat::VBool stage(const char* builtin, const std::string& name, plat::Variant value);
    // Exchanges the command; fills the call's reply and applies the policy.
    // A reply's response code with its text in the host language, from the
    // command's registered response codes (name null when the command has none).
    nlohmann::ordered_json responseCodeJson(std::int32_t command, std::int32_t code) const;
    std::int32_t exchange(BuiltinCall& call, std::int32_t command, std::optional<std::int32_t> transaction,
                          LocalCharArrayObj* status);
    void checkAction(std::int32_t action, const char* op) const;
    std::string shown(const std::string& prompt, host::VarIds ids) const;

    std::shared_ptr<MethodRun> run_;
    std::string name_;
    plat::Ptr<host::IDDMethod> obj_;
    bool first_ = false;
    bool aborted_ = false;
    Policy policy_;
    std::vector<std::string> abortList_;
    std::map<std::string, plat::Variant> staged_;
    plat::Ptr<plat::IKeyedCollection> locals_;
};

}  // namespace refhost
