// The HART standard methods (loop_test, leave_fixed_current_mode, return_to_normal,
// warning_message) and the reset methods (write_ResetInputValue,
// __QRV__ResetCCFMethod), run through the module against the reference host with
// scripted dialog answers, transmitter answers, aborts and faults. Each run's
// builtin calls are compared, in order, as compact strings ("Send(40)",
// "Delay(3,ReturningOutput.en,0)"): texts by their labels below, char arrays left
// out, a VarId array as "ids".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/host.h"
#include "plat/platform.h"
#include "refhost/host.h"
#include "support/method_runs.h"
#include "support/module_fixture.h"

namespace {

using json = nlohmann::ordered_json;
using plat::Variant;
using qrvtest::Names;
using qrvtest::operator+;
using refhost::Host;
using refhost::MethodRunOptions;
using refhost::MethodRunRecord;
using refhost::ScriptedReply;
namespace ik = host::ItemKind;

// ---------------------------------------------------------------- texts, byte for byte
const std::string kRemoveFromAutomatic =
    "WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle du mode automatique|de|"
    "WARNUNG-Automat. Steuerg. sollte abgeschaltet werd|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";
// Like every text here, this one has an untagged first section followed by "|tag|section" pairs;
// english() keeps only what stands before the first '|', so the prompts are compared against
// "Choose analog output level".
const std::string kChooseLevel =
    "Choose analog output level|fr|Choisir le niveau de sortie analogique|de|Wert Analogausgang wählen|kt|"
    "anarogusyuturyoku reberuwo senntakusitekudasai";
// The options are split by ';' and the SelectFromList answer is their index: 0 is 4mA, 1 is 20mA,
// 2 is Other and 3 is End. So answers({0, 3}) means 4 mA first, then End.
const std::string kLevelOptions =
    "4mA;20mA;Other;End|fr|4mA;20mA;Autre;Fin|de|4mA;20mA;Anderer Wert;Ende|kt|4.b.mA;20mA;.e.sonota;syuuryou";
const std::string kOutput = "Output|fr|Sortie|de|Ausgang|kt|syuturyoku";
const std::string kLastError =
    "Aborting method due to last error|fr|Abandon dû à la dernière erreur|de|Abbruch Vorgang wg. letzt. "
    "Fehler|kt|era-niyori tyuusisimasita";
// The host fills in %0 when it shows the notice, from the VarId the method passes. With
// dummy_float at 4.0 the operator reads "Fld dev output is fixed at 4 mA".
const std::string kOutputFixed =
    "Fld dev output is fixed at %0 mA|fr|La sortie de l'instrument est fixée à %0 mA|de|Ausgang Feldgerät fest "
    "auf %0 mA|kt|fwi-rudodebaisuno syuturyokuwo %0 .b.mA.e.ni koteisiteimasu";
const std::string kReturningOutput =
    "Returning fld dev to original output|fr|Rétablissement signal de sortie originel|de|Feldgerät zurück zu "
    "Original Ausgang|kt|fwi-rudodebaisuwo motono syuturyokuni modosimasu";
const std::string kReturnToAutomatic =
    "NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être remise en mode "
    "automatique|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi "
    "modositekudasai";
const std::string kRemoveBeforeSending =
    "WARN-Remove loop from automatic control before sending. You may return loop to automatic control after "
    "sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre.|de|WARNUNG-Vor Senden die "
    "automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - "
    ".e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara ru-puwo "
    "o-tokonntoro-runi modositekudasai.";
// This text opens with a tag, so it is labelled only as a whole. Its calls read
// "Acknowledge(WrongResetCode,0)", with no ".en" label.
const std::string kWrongResetCode =
    "|en|Wrong Reset Code !|de|Reset Code ist ungültig !|fr|Code Reset non accessible !|it|Errato codice "
    "reset!|es|Código de reset incorrecto|nl|Foute reset code!";
// Like kWrongResetCode, this text is labelled whole and shows up as "Delay(20,ResetInProgress,0)".
const std::string kResetInProgress =
    "|en|Reset in progress !\r\n\r\n - please wait -|de|Reset wird durchgeführt !\r\n\r\n - Bitte warten -"
    "|fr|La remise à zéro est activée !\r\n\r\n - Attendez s'il vous plaît -|it|Reset in progress !\r\n\r\n - "
    "please wait -|es|Reajuste en marcha !\r\n\r\n - por favor espera -|nl|Het terugstellen in uitvoering "
    "vooruitgang !\r\n\r\n - gelieve te wachten -";

// The untagged first section of a text: what GetLanguageText answers in English.
std::string english(const std::string& text) { return text.substr(0, text.find('|')); }

// Every text by its label; the English section of an untagged text as "<label>.en".
const std::map<std::string, std::string>& labels() {
    // The lambda runs once, on the first call, and builds the map from a text to its label. Every
    // later call returns the same map.
    static const std::map<std::string, std::string> map = [] {
        std::map<std::string, std::string> m;
        // The pointers refer to the namespace-scope strings above. The map copies the strings, so
        // it does not depend on the pointers after it is built.
        const std::pair<const char*, const std::string*> texts[] = {
            {"RemoveFromAutomatic", &kRemoveFromAutomatic},
            {"ChooseLevel", &kChooseLevel},
            {"LevelOptions", &kLevelOptions},
            {"Output", &kOutput},
            {"LastError", &kLastError},
            {"OutputFixed", &kOutputFixed},
            {"ReturningOutput", &kReturningOutput},
            {"ReturnToAutomatic", &kReturnToAutomatic},
            {"RemoveBeforeSending", &kRemoveBeforeSending},
        };
        // Each text gets two keys. The whole text is what GetLanguageText receives, and its
        // English section is what the prompt builtins receive. For example, kOutput maps to
        // "Output", and "Output" on its own maps to "Output.en".
        for (const auto& [label, text] : texts) {
            m[*text] = label;
            m[english(*text)] = std::string(label) + ".en";
        }
        // These two texts get no ".en" entry, because the loop above is the only place that adds
        // one.
        m[kWrongResetCode] = "WrongResetCode";
        m[kResetInProgress] = "ResetInProgress";
        return m;
    }();
    return map;
}

// ---------------------------------------------------------------- compact calls
std::string compactArg(const json& a) {
    // Strings that are not known texts, such as variable names like dummy_float, pass through
    // unchanged.
    if (a.is_string()) {
        const auto& s = a.get_ref<const std::string&>();
        auto it = labels().find(s);
        return it != labels().end() ? it->second : s;
    }
    // Any array argument becomes "ids". In these runs the only arrays are the VarId arrays handed
    // to Acknowledge.
    if (a.is_array()) return "ids";
    // Numbers and the other scalars are written as JSON text after qrvtest::plainArg. That is how
    // the float 4 reads "4.0" in "AssignFloat(dummy_float,4.0)".
    return qrvtest::plainArg(a).dump();
}

std::string compact(const refhost::BuiltinCall& c) {
    // The locals table is checked on its own through BuiltinCall::locals, so the compact form
    // keeps only the name.
    if (c.builtin == "SetLocalVariables") return c.builtin;
    std::string out = c.builtin + "(";
    bool first = true;
    for (const json& a : c.args) {
        // Skipping this argument leaves `first` unchanged, so the comma placement ignores it. For
        // example, Delay(3, text, status, 0) becomes "Delay(3,ReturningOutput.en,0)".
        if (a.is_string() && a.get_ref<const std::string&>() == "DDLocalCharArray") continue;  // a status array
        if (!first) out += ",";
        out += compactArg(a);
        first = false;
    }
    return out + ")";
}

// Produces one compact string per builtin call, in call order; the expected sequences below are
// compared against this list.
Names compact(const MethodRunRecord& r) {
    Names out;
    for (const auto& c : r.calls) out.push_back(compact(c));
    return out;
}

// The builtins after which a body makes the abort test.
bool isAborting(const std::string& call) {
    // Each prefix ends in '(' so that the match is exact by name. "Send(" does not match
    // "SendCommand(174)", which is why the command builtins are listed separately. The count of
    // these calls in a run is what MethodRunOptions::abortAt refers to.
    static const char* const kAborting[] = {"Acknowledge(",
                                            "Delay(",
                                            "DisplayResponseStatus(",
                                            "GetDevVarValue(",
                                            "GetLocalVarValue(",
                                            "ProcessAbort(",
                                            "SelectFromList(",
                                            "Send(",
                                            "SendCommand(",
                                            "SendCommandTrans(",
                                            "VarId("};
    // A prefix match is done with rfind(p, 0) == 0, which only looks at position 0.
    for (const char* p : kAborting)
        if (call.rfind(p, 0) == 0) return true;
    return false;
}

// ---------------------------------------------------------------- expected pieces
Names repeat(const Names& piece, int times) {
    // Concatenates `times` copies of the piece with qrvtest's operator+. If times is zero or less,
    // the result is empty.
    Names out;
    for (int i = 0; i < times; ++i) out = out + piece;
    return out;
}

// The opening of loop_test: the warning is acknowledged, return_to_normal is registered as the
// abort method, and then the response-code and status masks are cleared.
const Names kLoopHead = {
    "GetLanguageText(RemoveFromAutomatic)", "SetLocalVariables",    "Acknowledge(RemoveFromAutomatic.en,0)",
    "AddAbortMethod(return_to_normal)",     "SetAllRespCode(0)",    "SetDeviceStatus(255,0)",
    "SetXmtrDeviceStatus(255,0)",           "SetXmtrAllRespCode(0)"};
// This sequence repeats every time the operator is asked for a level. The SelectFromList answer is
// the next scripted answer.
const Names kSelect = {"GetLanguageText(ChooseLevel)", "GetLanguageText(LevelOptions)", "SetLocalVariables",
                       "SelectFromList(ChooseLevel.en,0,LevelOptions.en)"};
const Names k4mA = {"AssignFloat(dummy_float,4.0)"};
const Names k20mA = {"AssignFloat(dummy_float,20.0)"};
// "Other" takes the value from the operator: GetDevVarValue consumes the next scripted answer
// (12.5 in answers({2, 12.5, 3})) into dummy_float.
const Names kOther = {"GetLanguageText(Output)", "SetLocalVariables", "GetDevVarValue(Output.en,0,dummy_float)"};
const Names kProcessAbort = {"ProcessAbort()"};
// The option End.
const Names kEnd = kProcessAbort;
// Command 40 carries dummy_float to the device.
const Names kSend40 = {"Send(40)"};
// Gives a single status call. For example, responseText(40, 3) is {"DisplayResponseStatus(40,3)"}.
Names responseText(int command, int code) {
    return {"DisplayResponseStatus(" + std::to_string(command) + "," + std::to_string(code) + ")"};
}
// Happens only after the first command 40 answered with code 0. From then on, an abort runs
// leave_fixed_current_mode instead of return_to_normal.
const Names kSwap = {"RemoveAbortMethod(return_to_normal)", "AddAbortMethod(leave_fixed_current_mode)"};
// VarId supplies the id that fills %0 in the notice. Its array argument is compacted to "ids".
const Names kFixedNotice = {"VarId(dummy_float)", "GetLanguageText(OutputFixed)", "SetLocalVariables",
                            "Acknowledge(OutputFixed.en,ids)"};
// lastError(2) is the two-second notice used by loop_test and leave_fixed_current_mode. A failed
// reset write waits 5 seconds instead.
Names lastError(int seconds) {
    return {"GetLanguageText(LastError)", "SetLocalVariables", "Delay(" + std::to_string(seconds) + ",LastError.en,0)"};
}

// The body of return_to_normal, which is also the end of leave_fixed_current_mode.
const Names kReturnToAutomaticNotice = {"GetLanguageText(ReturnToAutomatic)", "SetLocalVariables",
                                        "Acknowledge(ReturnToAutomatic.en,0)"};
const Names kLeaveHead = {"AssignFloat(dummy_float,0.0)", "SetAllRespCode(0)", "SetXmtrAllRespCode(0)",
                          "SetDeviceStatus(255,0)", "SetXmtrDeviceStatus(255,0)"};
// One retry pass: the notice, a three-second delay, then command 40. A status call is added only
// when the code is not 0. For example, leavePass(5) has five calls and leavePass(0) has four.
Names leavePass(int code) {
    Names pass = {"GetLanguageText(ReturningOutput)", "SetLocalVariables", "Delay(3,ReturningOutput.en,0)", "Send(40)"};
    return code == 0 ? pass : pass + responseText(40, code);
}
// leave_fixed_current_mode with the device answering these codes to command 40:
// codes that end in 0, or twenty codes that are not 0.
Names leaveFixedRun(const std::vector<int>& codes = {0}) {
    // codes must not be empty, because back() is read. For example, {5, 0} gives the head,
    // leavePass(5), leavePass(0) and then the return-to-automatic notice. Twenty 16s give twenty
    // passes, each ending in DisplayResponseStatus(40,16), followed by lastError(2).
    Names out = kLeaveHead;
    for (int code : codes) out = out + leavePass(code);
    return codes.back() == 0 ? out + kReturnToAutomaticNotice : out + lastError(2);
}

// An abort method run by the abort protocol.
std::map<std::string, Names> abortMethodRuns() {
    // As an abort method, leave_fixed_current_mode is expected to get code 0 at once, because no
    // scripted reply is left for it.
    return {{"return_to_normal", kReturnToAutomaticNotice}, {"leave_fixed_current_mode", leaveFixedRun()}};
}
// The abort protocol with these abort methods listed: each runs, then each is
// looked up.
Names abortProtocol(const Names& list) {
    // Each listed method's body runs in list order, and then the lookups follow in the same order.
    // For example, {"return_to_normal"} gives kReturnToAutomaticNotice followed by
    // "IKernel.LookupMethod(return_to_normal)". at() throws for a name the map does not hold.
    Names out;
    for (const auto& m : list) out = out + abortMethodRuns().at(m);
    for (const auto& m : list) out.push_back("IKernel.LookupMethod(" + m + ")");
    return out;
}

// The masks write_ResetInputValue sets before it checks the entered code.
const Names kResetPolicy = {"SetDeviceStatus(255,0)", "SetNoDevice(0)", "SetAllRespCode(0)", "SetCommStatus(127,0)"};
// An accepted code is copied from the entry field into ResetInputValue, and index 157 is selected
// before command 175 sends it.
const Names kResetWrite = {"VAssign(ResetInputValue,ResetInputValue_LOCAL)", "IAssign(variable_array_index_1,157)",
                           "Send(175)"};
// The twenty-second wait that shows kResetInProgress.
const Names kResetWait = {"SetLocalVariables", "Delay(20,ResetInProgress,0)"};
// Clearing the entry field is what makes ResetInputValue_LOCAL read 0 after a run that gets this
// far.
const Names kClearEntry = {"IAssign(ResetInputValue_LOCAL,0)", "SaveValues()"};
// One read-back, in four calls. For example, readBack(156, "SWLock", 5) selects index 156, sends
// command 174, reads SWLock and assigns it 5.
Names readBack(int index, const std::string& variable, int value) {
    return {"IAssign(variable_array_index_1," + std::to_string(index) + ")", "SendCommand(174)",
            "IntValue(" + variable + ")", "AssignInt(" + variable + "," + std::to_string(value) + ")"};
}
// The refresh after the wait: the entry field cleared, command 48, the read-back
// (SWLock read back as `swLock`, every other parameter 0).
Names refresh(int swLock = 0) {
    // The read-back order is fixed: OperatingMode, then command 50, then DisplayMainlineFormat,
    // SilLockStatus, SWLock and SwitchStatus. Only SWLock can carry a value other than 0.
    return kClearEntry + Names{"Send(48)"} + readBack(142, "OperatingMode", 0) + Names{"SendCommand(50)"} +
           readBack(15, "DisplayMainlineFormat", 0) + readBack(255, "SilLockStatus", 0) +
           readBack(156, "SWLock", swLock) + readBack(159, "SwitchStatus", 0);
}
// When the device answers at once, the wait ends with one command 0 and one command 1. Scripted
// restart bits or communication errors add more of them (see
// AResetWaitsForTheDeviceAndGivesUpOnErrors).
const Names kPolledOnce = {"Send(0)", "Send(1)"};
// write_ResetInputValue after `check`, the device answering at once.
Names resetRun(const Names& check, int swLock = 0) {
    // An accepted run in full. The check is the only part that varies with the code and the lock
    // state.
    return kResetPolicy + check + kResetWrite + kResetWait + kPolledOnce + refresh(swLock);
}
// A code on the always-accepted list is decided after reading the entry alone.
const Names kAlwaysAcceptedCheck = {"IntValue(ResetInputValue_LOCAL)"};
// The check of a code that reaches the last test: data memory is read once and SWLock three times.
const Names kFullCheck = {"IntValue(ResetInputValue_LOCAL)", "IntValue(RecallixAvailable)", "IntValue(SWLock)",
                          "IntValue(SWLock)", "IntValue(SWLock)"};
// A refused code gets only message W and then stops. No command is sent.
const Names kRefused = {"SetLocalVariables", "Acknowledge(WrongResetCode,0)"};
// For an always-accepted code.
const Names kResetRun = resetRun(kAlwaysAcceptedCheck);
// Up to the wait.
const Names kResetHead = kResetPolicy + kAlwaysAcceptedCheck + kResetWrite;

// The flag reset sends command 38 after clearing the masks. Only an error answer adds a
// DisplayResponseStatus.
const Names kCcfHead = {"SetAllRespCode(0)", "SetXmtrAllRespCode(0)", "SetDeviceStatus(255,0)",
                        "SetXmtrDeviceStatus(255,0)", "Send(38)"};

// ---------------------------------------------------------------- scripts
std::vector<Variant> answers(std::initializer_list<double> values) {
    // A whole value becomes a long and anything else a double. For example, answers({2, 12.5, 3})
    // gives long 2, double 12.5 and long 3, which matches a list index, a typed value and a list
    // index.
    std::vector<Variant> out;
    for (double v : values)
        out.push_back(v == static_cast<int>(v) ? Variant::long_(static_cast<int>(v)) : Variant::dbl(v));
    return out;
}
using Replies = std::vector<std::pair<std::int32_t, ScriptedReply>>;
// One answer per code to `command`, in order.
Replies codes(std::int32_t command, std::initializer_list<int> responseCodes) {
    // The first field is the response code. The restart and communication-error cases below set
    // the second and third fields instead.
    Replies out;
    for (int c : responseCodes) out.push_back({command, ScriptedReply{c, 0, 0, false}});
    return out;
}
// `times` identical replies to one command, used for the "for ever" cases. More replies than the
// run consumes are left unused.
Replies repeated(std::int32_t command, ScriptedReply reply, int times) {
    return Replies(static_cast<std::size_t>(times), {command, reply});
}

// The default Script has no answers, no replies and is not an abort-method run. In these tests, a
// dialog left without an answer counts as cancelled (see "a cancelled selection aborts").
struct Script {
    std::vector<Variant> answers{};
    Replies replies{};
    // Set to true to run the body as an abort method, which changes how ProcessAbort and error
    // answers play out.
    bool inAbort = false;
};

// Translates a Script into the host's options. The flag becomes plat::kTrue or plat::kFalse.
MethodRunOptions options(const Script& s) {
    MethodRunOptions o;
    o.answers = s.answers;
    o.replies = s.replies;
    o.inAbort = s.inAbort ? plat::kTrue : plat::kFalse;
    return o;
}

// The access codes in force for the reset-code tests.
using qrvtest::kService;
using qrvtest::kUnlock1;
using qrvtest::kUnlock3;

// ---------------------------------------------------------------- a host that changes mid-run
// Serves the module's data model, and calls `afterCommand` once, right after the
// host computed the command `command` for an exchange: a host whose items change
// while a method runs.
class AfterCommand final : public plat::Object<host::IDDDataModel> {
public:
    // Wraps the host's own data model. Every call goes to `inner`, and `afterCommand` is the
    // single hook.
    AfterCommand(plat::Ptr<host::IDDDataModel> inner, std::string command, std::function<void()> afterCommand)
        : inner_(std::move(inner)), command_(std::move(command)), after_(std::move(afterCommand)) {}

    // The inner model computes first, so the command being built still sees the unchanged items.
    // The hook then changes them for the steps that follow.
    plat::Ptr<host::IDDHartCommand> ComputeCmdAttrs(host::KernelPtr k, host::ModelPtr m, std::string& n,
                                                    plat::Ptr<host::IDDHartCommand>& o) override {
        auto result = inner_->ComputeCmdAttrs(k, m, n, o);
        // std::exchange empties after_ before the call. The hook therefore fires only once, even
        // if it leads to the same command being computed again.
        if (n == command_ && after_) std::exchange(after_, nullptr)();
        return result;
    }

    // The remaining members forward unchanged, so the wrapped model behaves like the inner one
    // everywhere except the single hook.
    std::int32_t GetIDOfName(const std::string& n) override { return inner_->GetIDOfName(n); }
    Variant Invoke(std::int32_t id, std::uint16_t flags, std::vector<Variant>& a) override {
        return inner_->Invoke(id, flags, a);
    }
    plat::Ptr<plat::IKeyedCollection> GetCompilerAttrs() override { return inner_->GetCompilerAttrs(); }
// Generates the forwarding Init overrides. The macro is undefined right after its last use.
#define QRV_FORWARD_INIT(Op) \
    void Op(host::ModelPtr m, host::RefListPtr c, host::RefListPtr r) override { inner_->Op(m, c, r); }
    QRV_FORWARD_INIT(InitVariables)
    QRV_FORWARD_INIT(InitCommands)
    QRV_FORWARD_INIT(InitCollections)
    QRV_FORWARD_INIT(InitMenus)
    QRV_FORWARD_INIT(InitEditDisplays)
    QRV_FORWARD_INIT(InitMethods)
    QRV_FORWARD_INIT(InitRelations)
    QRV_FORWARD_INIT(InitArrays)
#undef QRV_FORWARD_INIT
#define QRV_FORWARD_COMPUTE(R, Op, T)                                                     \
    R Op(host::KernelPtr k, host::ModelPtr m, std::string& n, plat::Ptr<T>& o) override { \
        return inner_->Op(k, m, n, o);                                                    \
    }
    QRV_FORWARD_COMPUTE(plat::Ptr<host::IDDItemArray>, ComputeArrayAttrs, host::IDDItemArray)
    QRV_FORWARD_COMPUTE(plat::Ptr<host::IDDMemberCollection>, ComputeCollectionAttrs, host::IDDMemberCollection)
    QRV_FORWARD_COMPUTE(plat::Ptr<plat::IUnknown>, ComputeEditDisplayAttrs, plat::IUnknown)
    QRV_FORWARD_COMPUTE(plat::Ptr<host::IDDMenu>, ComputeMenuAttrs, host::IDDMenu)
    QRV_FORWARD_COMPUTE(plat::Ptr<host::IDDMethod>, ComputeMethodAttrs, host::IDDMethod)
    QRV_FORWARD_COMPUTE(plat::Ptr<host::IDDRefreshRelation>, ComputeRefreshSpecifier, host::IDDRefreshRelation)
    QRV_FORWARD_COMPUTE(plat::Ptr<host::IDDUnitRelation>, ComputeUnitSpecifier, host::IDDUnitRelation)
    QRV_FORWARD_COMPUTE(plat::Ptr<host::IDDVariable>, ComputeVarAttrs, host::IDDVariable)
    QRV_FORWARD_COMPUTE(plat::Ptr<plat::IUnknown>, ComputeWriteAsOneSpecifier, plat::IUnknown)
    QRV_FORWARD_COMPUTE(plat::VBool, ComputeMethodValidity, host::IDDMethod)
    QRV_FORWARD_COMPUTE(plat::Ptr<host::IDDVariable>, ComputeVarType, host::IDDVariable)
    QRV_FORWARD_COMPUTE(plat::VBool, ComputeVarValidity, host::IDDVariable)
#undef QRV_FORWARD_COMPUTE
    void ExecuteMethodBody(host::KernelPtr k, host::ModelPtr m, std::string& n, plat::Ptr<host::IDDMethod>& o,
                           plat::VBool& inAbort) override {
        // inAbort is passed on by reference, so whatever the inner model does with it stays
        // visible to the caller.
        inner_->ExecuteMethodBody(k, m, n, o, inAbort);
    }

private:
    // Held for the lifetime of the wrapper; every override goes through it.
    plat::Ptr<host::IDDDataModel> inner_;
    // The command name compared against ComputeCmdAttrs's name argument.
    std::string command_;
    // Empty once it has run.
    std::function<void()> after_;
};

// ---------------------------------------------------------------- fixture
class StandardBodies : public qrvtest::ModuleFixture {
protected:
    // The names of this fixture and its two subclasses further down.
    std::vector<std::string> testCodeSuites() const override {
        return {"StandardBodies", "ResetBodies", "AbortedRuns"};
    }

    // The primary variable is device variable 1, whose loop current is dummy_float;
    // the device is locked by no code and has no data memory.
    void baseline() override {
        // dummy_float starts at 7.5. That is why End, chosen at once in an abort-method run, shows
        // "fixed at 7.5 mA".
        configure(qrvtest::Settings{{"primary_variable_code", 1}, {"SWLock", 0}, {"RecallixAvailable", 0}});
        set("dummy_float", Variant::single(7.5f));
    }

    // A run with the script's answers, replies and abort flag; an empty Script runs without any of
    // them.
    MethodRunRecord run(const std::string& method, const Script& s = {}) {
        return host().runMethod(method, options(s));
    }
    // A run that must end without a request error.
    MethodRunRecord runOk(const std::string& method, const Script& s = {}) {
        // The message after << is evaluated only when the check fails, that is, only when error
        // holds a value.
        MethodRunRecord r = run(method, s);
        EXPECT_FALSE(r.request.error) << method << ": " << r.request.error->description;
        return r;
    }

    // The text shown by the first call whose compact form is `call`.
    static std::string shownBy(const MethodRunRecord& r, const std::string& call) {
        // Only the first matching call counts. A call that showed nothing gives "", while "<not
        // called>" marks a call that was never made.
        for (const auto& c : r.calls)
            if (compact(c) == call) return c.shown.value_or("");
        return "<not called>";
    }

    // The item reference a test builds host objects with.
    static plat::Ptr<host::IDDItemRef> ref(std::string name, std::int32_t kind) {
        // A new reference for each call, initialised with the given name and kind.
        auto r = host::create<host::IDDItemRef>(host::CLSID_DDItemRef);
        r->Init(name, kind);
        return r;
    }
    // The ways the loop current can fail to resolve.
    enum class Shape { NoElement, ElementNoCollection, NoMember, MemberNoVariable };
    // Changes the items the loop current is resolved through, once the host has
    // computed them: dynamic_variables without element 1, or with a variable as
    // element 1; the primary variable's collection without ANALOG_VALUE, or with a
    // menu as ANALOG_VALUE.
    void reshape(Shape shape) {
        // Each shape breaks one step of the lookup. The element step covers the first two shapes
        // and the member step the last two.
        switch (shape) {
            case Shape::NoElement: replaceElement1(std::nullopt); break;
            case Shape::ElementNoCollection: replaceElement1({{"dummy_float", ik::VARIABLE}}); break;
            case Shape::NoMember: replacePrimaryMembers("DIGITAL_VALUE", "dummy_float", ik::VARIABLE); break;
            case Shape::MemberNoVariable: replacePrimaryMembers("ANALOG_VALUE", "root_menu", ik::MENU); break;
        }
    }
    // Lets the host compute, before a run, the items the loop current is resolved
    // through and every command (the host learns the command numbers then), so
    // that during the run a command is computed only for its exchange.
    void computeItemsOfTheRun() {
        // A failed ASSERT here returns from this helper only, so the test continues without the
        // items having been computed.
        ASSERT_TRUE(host().compute("dynamic_variables").ok());
        ASSERT_TRUE(host().compute("var_collection_Pressure1AfterCalibration").ok());
        // Computing every command before the run means that during the run ComputeCmdAttrs runs
        // only for an exchange. AfterCommand relies on this to fire at command 40.
        for (const auto& command : host().commandList()) ASSERT_TRUE(host().compute(command.name).ok());
    }

private:
    // Installs a new, empty element list on dynamic_variables. std::nullopt leaves it empty;
    // otherwise it holds a single element with index 1.
    void replaceElement1(std::optional<std::pair<std::string, std::int32_t>> element1) {
        auto arrayRef = ref("dynamic_variables", ik::ITEM_ARRAY);
        auto array = host().kernel()->LookupItemArray(arrayRef);
        auto list = host::create<host::IDDElementList>(host::CLSID_DDElementList);
        array->putref_Elements(list);
        if (!element1) return;
        auto element = host::create<host::IDDArrayElement>(host::CLSID_DDArrayElement);
        element->put_Index(1);
        element->putref_Reference(ref(element1->first, element1->second));
        // Out parameters of Add that this helper does not read.
        std::int32_t before = 0, after = 0;
        list->Add(element, before, after);
    }
    // The collection's members are replaced by a single member, so ANALOG_VALUE is either missing
    // or points at `item`.
    void replacePrimaryMembers(const std::string& member, const std::string& item, std::int32_t kind) {
        auto collRef = ref("var_collection_Pressure1AfterCalibration", ik::COLLECTION);
        auto collection = host().kernel()->LookupCollection(collRef);
        auto list = host::create<host::IDDMemberList>(host::CLSID_DDMemberList);
        collection->putref_Members(list);
        auto m = host::create<host::IDDMember>(host::CLSID_DDMember);
        m->put_Name(member);
        m->putref_Reference(ref(item, kind));
        list->Add(m);
    }
};

// ================================================================ loop_test

struct LoopCase {
    // Names the case in the SCOPED_TRACE output.
    const char* label;
    Script script;
    // The whole call sequence, abort protocol included.
    Names calls;
    // The abort methods the host ran, in order. It is empty for abort-method runs, which list none
    // of their own.
    Names abortRuns;
    std::string fixedNotice;  // the fixed-output notice as shown, "" when none
};

// Every case starts from baseline(), because a case before it changes dummy_float and the device
// values.
TEST_F(StandardBodies, LoopTestFollowsEveryOperatorChoiceAndResponseCode) {
    // The answers are consumed in order by SelectFromList and GetDevVarValue. The replies go to
    // the command-40 exchanges in order, and command 40 answers 0 once they run out.
    const std::vector<LoopCase> cases = {
        {"4 mA, then End restores the output",
         {.answers = answers({0, 3})},
         kLoopHead + kSelect + k4mA + kSend40 + kSwap + kFixedNotice + kSelect + kEnd +
             abortProtocol({"leave_fixed_current_mode"}),
         {"leave_fixed_current_mode"},
         "Fld dev output is fixed at 4 mA"},
        {"20 mA, then End",
         {.answers = answers({1, 3})},
         kLoopHead + kSelect + k20mA + kSend40 + kSwap + kFixedNotice + kSelect + kEnd +
             abortProtocol({"leave_fixed_current_mode"}),
         {"leave_fixed_current_mode"},
         "Fld dev output is fixed at 20 mA"},
        {"another value entered by the operator, then End",
         {.answers = answers({2, 12.5, 3})},
         kLoopHead + kSelect + kOther + kSend40 + kSwap + kFixedNotice + kSelect + kEnd +
             abortProtocol({"leave_fixed_current_mode"}),
         {"leave_fixed_current_mode"},
         "Fld dev output is fixed at 12.5 mA"},
        {"End at once only shows the notice",
         {.answers = answers({3})},
         kLoopHead + kSelect + kEnd + abortProtocol({"return_to_normal"}),
         {"return_to_normal"},
         ""},
        {"a cancelled selection aborts",
         {},
         kLoopHead + kSelect + abortProtocol({"return_to_normal"}),
         {"return_to_normal"},
         ""},
        {"value too high is shown and the test goes on without swapping",
         {.answers = answers({0, 3}), .replies = codes(40, {3})},
         kLoopHead + kSelect + k4mA + kSend40 + responseText(40, 3) + kSelect + kEnd +
             abortProtocol({"return_to_normal"}),
         {"return_to_normal"},
         ""},
        {"value too low on the first command is shown and the test goes on without swapping",
         {.answers = answers({1, 3}), .replies = codes(40, {4})},
         kLoopHead + kSelect + k20mA + kSend40 + responseText(40, 4) + kSelect + kEnd +
             abortProtocol({"return_to_normal"}),
         {"return_to_normal"},
         ""},
        {"value too low after a success is shown and the test goes on",
         {.answers = answers({0, 1, 3}), .replies = codes(40, {0, 4})},
         kLoopHead + kSelect + k4mA + kSend40 + kSwap + kFixedNotice + kSelect + k20mA + kSend40 + responseText(40, 4) +
             kSelect + kEnd + abortProtocol({"leave_fixed_current_mode"}),
         {"leave_fixed_current_mode"},
         "Fld dev output is fixed at 4 mA"},
        {"an error answer to the first command aborts after the notice",
         {.answers = answers({0}), .replies = codes(40, {5})},
         kLoopHead + kSelect + k4mA + kSend40 + responseText(40, 5) + lastError(2) + kProcessAbort +
             abortProtocol({"return_to_normal"}),
         {"return_to_normal"},
         ""},
        {"an error answer after a success aborts and restores the output",
         {.answers = answers({0, 1}), .replies = codes(40, {0, 6})},
         kLoopHead + kSelect + k4mA + kSend40 + kSwap + kFixedNotice + kSelect + k20mA + kSend40 + responseText(40, 6) +
             lastError(2) + kProcessAbort + abortProtocol({"leave_fixed_current_mode"}),
         {"leave_fixed_current_mode"},
         "Fld dev output is fixed at 4 mA"},
        {"as an abort method, End still sends and the loop ends",
         {.answers = answers({3}), .inAbort = true},
         kLoopHead + kSelect + kEnd + kSend40 + kSwap + kFixedNotice + kProcessAbort,
         {},
         "Fld dev output is fixed at 7.5 mA"},
        {"as an abort method, an error answer is shown twice and the test goes on",
         {.answers = answers({0, 3}), .replies = codes(40, {5}), .inAbort = true},
         kLoopHead + kSelect + k4mA + kSend40 + responseText(40, 5) + lastError(2) + kProcessAbort +
             responseText(40, 5) + lastError(2) + kProcessAbort + kSelect + kEnd + kSend40 + kSwap + kFixedNotice +
             kProcessAbort,
         {},
         "Fld dev output is fixed at 4 mA"},
    };
    // Runs each case and compares its calls, its abort runs and, where one was shown, the
    // fixed-output notice.
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Restores the baseline settings so that no case sees values left by the one before.
        baseline();
        MethodRunRecord r = runOk("loop_test", c.script);
        EXPECT_EQ(compact(r), c.calls);
        EXPECT_EQ(r.abortRuns, c.abortRuns);
        // The message after << only explains the expectation; it runs whenever the check fails.
        EXPECT_TRUE(r.aborted) << "ended by ProcessAbort or a cancelled dialog";
        EXPECT_TRUE(r.request.messages.empty());
        // Only the first OutputFixed notice is checked. For example, 4 mA then 20 mA, with the
        // second answered 4, still shows "4 mA".
        if (!c.fixedNotice.empty()) {
            EXPECT_EQ(shownBy(r, "Acknowledge(OutputFixed.en,ids)"), c.fixedNotice);
        }
    }
}

// However often the device takes a fixed current, the abort method is swapped
// once, and the one listed at the end is leave_fixed_current_mode.
TEST_F(StandardBodies, LoopTestSwapsItsAbortMethodExactlyOnce) {
    // The choices 4 mA, 20 mA and 4 mA make three successful sends before End. Only the first
    // success swaps the abort method.
    MethodRunRecord r = runOk("loop_test", {.answers = answers({0, 1, 0, 3})});
    Names edits;
    for (const auto& c : compact(r))
        if (c.find("AbortMethod(") != std::string::npos) edits.push_back(c);
    // Keeps only the calls that change the list of abort methods.
    EXPECT_EQ(edits, (Names{"AddAbortMethod(return_to_normal)", "RemoveAbortMethod(return_to_normal)",
                            "AddAbortMethod(leave_fixed_current_mode)"}));
    // ProcessAbort at End runs only the method that was listed last.
    EXPECT_EQ(r.abortRuns, Names{"leave_fixed_current_mode"});
    // The restore assigned 0 mA and the device holds it.
    EXPECT_EQ(host().deviceValue("dummy_float").toDouble(), 0.0);
}

// ================================================================ leave_fixed_current_mode

struct LeaveCase {
    // Used in the trace output only.
    const char* label;
    // Must not be empty, because leaveFixedRun reads back().
    std::vector<int> answered;  // the codes the device answers to command 40, in order
    // Passed to the Script, so the same sequence is checked with the body run as an abort method.
    bool inAbort;
};

// The pass counts bound the loop. Nineteen errors and then 0 make twenty passes ending in success,
// while twenty errors stop the loop without a twenty-first.
TEST_F(StandardBodies, LeaveFixedCurrentModeRetriesUntilCodeZeroAtMostTwentyTimes) {
    const std::vector<int> nineteenErrors(19, 16);
    const std::vector<int> twentyErrors(20, 16);
    std::vector<int> nineteenThenZero = nineteenErrors;
    nineteenThenZero.push_back(0);
    const std::vector<LeaveCase> cases = {
        {"answered at once", {0}, false},
        {"one error, then answered", {5, 0}, false},
        {"answered at the twentieth pass", nineteenThenZero, false},
        {"never answered: twenty passes, the notice, no acknowledgement", twentyErrors, false},
        {"never answered, run as an abort method", twentyErrors, true},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Only inAbort varies; the body gets no dialog answers.
        Script s{.inAbort = c.inAbort};
        // The device keeps answering the last code past the bound.
        Replies replies;
        // Turns the code list into one scripted reply per pass, in order.
        for (int code : c.answered) replies.push_back({40, ScriptedReply{code, 0, 0, false}});
        // When the codes end in an error, five more error replies follow. A twenty-first pass
        // would then still get an answer and would appear in the calls, making the comparison
        // fail.
        if (c.answered.back() != 0) {
            const Replies more = repeated(40, ScriptedReply{16, 0, 0, false}, 5);
            replies.insert(replies.end(), more.begin(), more.end());
        }
        s.replies = replies;
        MethodRunRecord r = runOk("leave_fixed_current_mode", s);
        // The calls are the same whether or not inAbort is set.
        EXPECT_EQ(compact(r), leaveFixedRun(c.answered));
        EXPECT_FALSE(r.aborted);
        EXPECT_TRUE(r.abortRuns.empty());
    }
}

// ================================================================ notices

TEST_F(StandardBodies, ReturnToNormalAndWarningMessageShowTheirNotice) {
    // Each case names the method and gives its calls, the text shown and its first locals table.
    struct Case {
        const char* method;
        Names calls;
        std::string shown;
        json locals;
    };
    // Both methods consist of nothing but one acknowledged notice, in the English section.
    const std::vector<Case> cases = {
        {"return_to_normal",
         kReturnToAutomaticNotice,
         english(kReturnToAutomatic),
         {{"disp_string1", english(kReturnToAutomatic)}, {"slen1", 60}}},
        {"warning_message",
         {"GetLanguageText(RemoveBeforeSending)", "SetLocalVariables", "Acknowledge(RemoveBeforeSending.en,0)"},
         english(kRemoveBeforeSending),
         {{"disp_string1", english(kRemoveBeforeSending)}, {"slen1", 125}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Both methods run without a Script, since neither asks for input or sends a command.
        MethodRunRecord r = runOk(c.method);
        EXPECT_EQ(compact(r), c.calls);
        // The last call is the Acknowledge, and it shows the English section.
        EXPECT_EQ(r.calls.back().shown, c.shown);
        // calls[1] is the SetLocalVariables between GetLanguageText and Acknowledge.
        EXPECT_EQ(r.calls[1].locals, c.locals);
        // Neither method writes a value.
        EXPECT_TRUE(r.values.empty());
    }
}

// ================================================================ locals

// The first MethodLocals table of each body: its keys in declaration order, with
// the values they hold at the first prompt.
TEST_F(StandardBodies, EveryPromptHandsOverTheLocalsInDeclarationOrder) {
    // Each case names the method, its script and the expected first locals table.
    struct Case {
        const char* method;
        Script script;
        json locals;
    };
    // json objects keep their key order here (ordered_json), so a table whose keys come in another
    // order does not compare equal.
    const std::vector<Case> cases = {
        {"loop_test",
         {.answers = answers({3})},
         {{"status", ""},
          {"choice", 0},
          {"var_id", {0}},
          {"use_abort_method", 0},
          {"disp_string1", english(kRemoveFromAutomatic)},
          {"disp_string2", ""},
          {"slen1", 60},
          {"slen2", 60}}},
        {"leave_fixed_current_mode",
         {},
         {{"status", ""}, {"var_id", {0}}, {"disp_string1", english(kReturningOutput)}, {"slen1", 60}}},
        {"write_ResetInputValue",
         {},
         {{"cDisp_string1", ""}, {"cStatus", ""}, {"iSlen1", 0}, {"iResetAllowed", 0}, {"ResetInputValue", 1234}}},
    };
    set("ResetInputValue_LOCAL", 1234);
    // 1234 is set before the loop because write_ResetInputValue's first table carries the entry as
    // ResetInputValue. The rows table lists 1234 as refused in every state, so this run writes
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        MethodRunRecord r = runOk(c.method, c.script);
        // Keeps the first SetLocalVariables call; the later ones are checked below.
        const refhost::BuiltinCall* first = nullptr;
        for (const auto& call : r.calls)
            if (call.builtin == "SetLocalVariables" && !first) first = &call;
        // An ASSERT here ends the test before first is dereferenced.
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->locals, c.locals);
    }
    // Later tables carry the locals' current values: the choice made, the VarId
    // taken and the abort method swapped.
    MethodRunRecord r = runOk("loop_test", {.answers = answers({0, 3})});
    // Collects every locals table of a 4 mA then End run, in call order.
    std::vector<json> tables;
    for (const auto& call : r.calls)
        if (call.builtin == "SetLocalVariables") tables.push_back(call.locals);
    // The checks below read tables[2], so at least three tables are needed. Four are required.
    ASSERT_GE(tables.size(), 4u);
    // Tables: the first warning, the selection, the fixed-output notice, the
    // selection, then leave_fixed_current_mode's own.
    EXPECT_EQ(tables[2]["choice"], 0);
    EXPECT_EQ(tables[2]["use_abort_method"], 1);
    EXPECT_EQ(tables[2]["disp_string1"], english(kOutputFixed));
    // After VarId, var_id holds the id the host returned in place of 0.
    EXPECT_NE(tables[2]["var_id"][0], 0);
}

// ================================================================ analog-value lookup

// Where each lookup stands: the run that reaches it, its line and columns, and the
// call that receives the name.
struct LookupSite {
    // Names the site in the trace output.
    const char* label;
    // The method run to reach the site.
    const char* method;
    // The answers that reach the site.
    Script script;
    int line, elementColumn, memberColumn;
    // The host rejects the name "!Nothing!" either at this call or as the value it returns.
    std::string receiver;  // the call, with the name "!Nothing!"
    // The items change once the first command 40 is built: the command itself
    // cannot be built from an element that is no collection.
    bool afterFirstCommand = false;
};

// Formats a position as the message prints it, with the line in four columns and the column in
// three. For example, at(64, 79) gives ":  64, 79: ".
std::string at(int line, int column) {
    char buf[32];
    std::snprintf(buf, sizeof buf, ":%4d,%3d: ", line, column);
    return buf;
}

// Each site is tried with each failure shape, twenty runs in all, every one on a fresh host.
TEST_F(StandardBodies, AnUnresolvableLoopCurrentWritesOneMessageAndHandsOnNothing) {
    const std::vector<LookupSite> sites = {
        {"4 mA", "loop_test", {.answers = answers({0})}, 64, 79, 85, "AssignFloat(!Nothing!,4.0)"},
        {"20 mA", "loop_test", {.answers = answers({1})}, 68, 79, 85, "AssignFloat(!Nothing!,20.0)"},
        {"other value", "loop_test", {.answers = answers({2})}, 73, 103, 109, "GetDevVarValue(Output.en,0,!Nothing!)"},
        {"fixed-output notice", "loop_test", {.answers = answers({0})}, 107, 84, 90, "VarId(!Nothing!)", true},
        {"leaving fixed current mode", "leave_fixed_current_mode", {}, 435, 63, 69, "AssignFloat(!Nothing!,0.0)"},
    };
    // Each entry gives a trace label, a shape, an expected message ending, and which column the
    // message points at.
    struct Failure {
        const char* label;
        Shape shape;
        // A null tail means the shape is expected to write no message.
        const char* tail;  // nullptr: no message
        bool memberColumn;
    };
    // Only a missing element 1 writes no message. The other shapes fail either at the element step
    // or at the member step.
    const std::vector<Failure> failures = {
        {"no element 1", Shape::NoElement, nullptr, false},
        {"element 1 is a variable", Shape::ElementNoCollection, "reference must evaluate to collections", false},
        {"no ANALOG_VALUE member", Shape::NoMember, "reference evaluates to Nothing", true},
        {"ANALOG_VALUE is a menu", Shape::MemberNoVariable, "reference must evaluate to Variable", true},
    };
    // Taken from the first message. Every later message must name the same file.
    std::optional<std::string> sourceFile;
    for (const LookupSite& site : sites) {
        for (const Failure& f : failures) {
            SCOPED_TRACE(std::string(site.label) + ", " + f.label);
            // A fresh host for each shape and run.
            auto runSite = [&](std::optional<std::size_t> abortAt) {
                // Releases the host and runs SetUp again, so each shape and run starts from a
                // freshly built host.
                releaseHost();
                SetUp();
                computeItemsOfTheRun();
                // Sites after the first command change the items only once command 40 has been
                // built, because the command itself needs the unchanged items.
                if (site.afterFirstCommand)
                    host().setDataModel(plat::makeObject<AfterCommand, host::IDDDataModel>(
                        host().dataModel(), "enter_exit_fixed_pv_current_mode", [this, &f] { reshape(f.shape); }));
                else
                    reshape(f.shape);
                // Tracing records the host calls counted below. abortAt, when given, aborts the
                // run at that aborting builtin.
                MethodRunOptions o = options(site.script);
                o.request.trace = true;
                o.abortAt = abortAt;
                return host().runMethod(site.method, o);
            };
            MethodRunRecord r = runSite(std::nullopt);

            // Two kinds of receiver behave differently. An AssignFloat returns False and the run
            // continues, while the other builtins end the run with an error.
            const bool assignment = site.receiver.rfind("AssignFloat(", 0) == 0;
            if (assignment) {
                // The host refuses the assignment to "!Nothing!" (False) and the run
                // goes on: run it again, aborted at the next aborting builtin, so
                // that the run's messages are this lookup's alone.
                std::size_t k = 1;
                bool found = false;
                for (const auto& c : r.calls) {
                    const std::string call = compact(c);
                    if (call == site.receiver) {
                        // The host answers False to the assignment to "!Nothing!".
                        EXPECT_EQ(c.result, false);
                        found = true;
                        break;
                    }
                    if (isAborting(call)) ++k;
                }
                // Stops the test if no call matched the receiver.
                ASSERT_TRUE(found) << "no call receives the name";
                // Aborting right after the lookup keeps later lookups from adding messages to the
                // run.
                r = runSite(k);
                ASSERT_FALSE(r.request.error) << r.request.error->description;
                EXPECT_TRUE(r.aborted);
            } else {
                // The host refuses the name "!Nothing!" at the call that receives it.
                ASSERT_FALSE(r.calls.empty());
                // The receiver is the last call made, because the host's refusal ends the run
                // there.
                EXPECT_EQ(compact(r.calls.back()), site.receiver);
                ASSERT_TRUE(r.request.error);
                // The error code must be E_INVALIDARG.
                EXPECT_EQ(r.request.error->code, plat::hr::E_INVALIDARG) << r.request.error->description;
            }

            // A missing element writes no message. The run still ends as checked above.
            if (!f.tail) {
                EXPECT_TRUE(r.request.messages.empty());
                continue;
            }
            // Exactly one message, for this lookup.
            ASSERT_EQ(r.request.messages.size(), 1u);
            const std::string& m = r.request.messages[0];
            // The file name is everything before the first ':'.
            const std::string file = m.substr(0, m.find(':'));
            if (!sourceFile) sourceFile = file;
            EXPECT_FALSE(file.empty());
            EXPECT_EQ(file, *sourceFile) << "one source file for every site";
            // For example, the "ANALOG_VALUE is a menu" shape at the 4 mA site expects file + ":
            // 64, 85: reference must evaluate to Variable".
            EXPECT_EQ(m, file + at(site.line, f.memberColumn ? site.memberColumn : site.elementColumn) + f.tail);
            // The member is looked up only in a collection.
            std::size_t memberLookups = 0;
            for (const auto& call : r.request.calls)
                if (call.rfind("IKernel.LookupMember(", 0) == 0) ++memberLookups;
            // At the fixed-output site, the lookup at 4 mA ran before the items changed and
            // reached its member.
            const std::size_t earlierLookups = site.afterFirstCommand ? 1 : 0;  // the one at 4 mA
            // A member is looked up only when element 1 is a collection, that is, only for the two
            // member shapes.
            EXPECT_EQ(memberLookups, earlierLookups + (f.memberColumn ? 1 : 0));
        }
    }
}

// The lookup's host calls: a new reference for the array, the array, element 1
// as an Integer, its kind, its collection view, the member by name as a String,
// the member's kind and name.
TEST_F(StandardBodies, TheLookupAsksForElementOneOfDynamicVariablesAndItsAnalogValue) {
    // leave_fixed_current_mode is used because its first assignment follows the lookup directly.
    MethodRunOptions o;
    o.request.trace = true;
    MethodRunRecord r = host().runMethod("leave_fixed_current_mode", o);
    ASSERT_FALSE(r.request.error) << r.request.error->description;
    Names lookup;
    for (const auto& call : r.request.calls) {
        // The lookup is complete before the first AssignFloat, so the collection stops there.
        if (call.rfind("IMethodContext.AssignFloat", 0) == 0) break;
        // Keeps only kernel and item calls, and the creation of references.
        if (call.rfind("IKernel.", 0) == 0 || call.rfind("IDDItem", 0) == 0 || call.rfind("new DDItemRef", 0) == 0)
            lookup.push_back(call);
    }
    // The Kind and Id calls between the lookups are part of the expected order; the kind number in
    // Init is whatever ik::ITEM_ARRAY holds.
    EXPECT_EQ(
        lookup,
        (Names{"new DDItemRef", "IDDItemRef.Init(\"dynamic_variables\", 8)",
               "IKernel.LookupItemArray(dynamic_variables)", "IKernel.LookupElement(dynamic_variables, Integer 1)",
               "IDDItem.get_Id()", "IDDItemRef.get_Kind()", "IDDItem.get_AsCollection()",
               "IKernel.LookupMember(var_collection_Pressure1AfterCalibration, String \"ANALOG_VALUE\")",
               "IDDItem.get_Id()", "IDDItemRef.get_Kind()", "IDDItem.get_Id()", "IDDItemRef.get_Name()"}));
}

// ================================================================ reset codes

class ResetBodies : public StandardBodies {
protected:
    // Whether the module compares with this test's codes: code 4251 is accepted
    // under the test's unlock code 3.
    bool testCodesInForce() {
        // 4251 under kUnlock3 is accepted only when the test's own codes are in force (see the
        // rows table of AcceptsExactlyTheListedCodesUnderEachLockState).
        configure(qrvtest::Settings{{"ResetInputValue_LOCAL", 4251}, {"SWLock", kUnlock3}});
        // Runs the probe once and keeps only its compact calls.
        const Names calls = compact(run("write_ResetInputValue"));
        // Puts the settings back before the test proper begins.
        baseline();
        // The probe was accepted if its calls include the write's first step.
        return std::find(calls.begin(), calls.end(), kResetWrite[0]) != calls.end();
    }
};

// The if has no braces, so GTEST_SKIP runs only when the check fails, and it returns from the
// test.
#define QRV_REQUIRE_TEST_CODES()                                                                              \
    if (!testCodesInForce())                                                                                  \
    GTEST_SKIP() << "the module of this process resolved its access codes before this test set its own; run " \
                    "this test in a process of its own (ctest does)"

// Each code under each lock state: accepted codes are written and cleared from
// the entry field, refused ones only give message W and stay.
TEST_F(ResetBodies, AcceptsExactlyTheListedCodesUnderEachLockState) {
    // Skips the test unless the module compares with this test's codes.
    QRV_REQUIRE_TEST_CODES();
    // One lock state: SWLock and RecallixAvailable as configured before the run.
    struct State {
        const char* label;
        std::int32_t swLock;
        int recallix;
    };
    // The order of this list is the column order of acceptedIn below. For example, 8888 ".y...y.."
    // is accepted only in "data memory" and in "service code with data memory".
    const std::vector<State> states = {
        {"unlocked", 0, 0},
        {"data memory", 0, 1},
        {"unlock code 1", kUnlock1, 0},
        {"service code", kService, 0},
        {"unlock code 3", kUnlock3, 0},
        {"service code with data memory", kService, 1},
        {"service code cut to 16 bits", kService & 0xFFFF, 0},
        {"RecallixAvailable 2", 0, 2},
    };
    // Per code, the states (by their order above) in which it is accepted.
    struct Row {
        // The value entered in ResetInputValue_LOCAL.
        std::int32_t code;
        // Must have one character per state.
        std::string acceptedIn;  // one character per state: 'y' accepted, '.' refused
    };
    const std::vector<Row> rows = {
        {62, "yyyyyyyy"},       {333, "yyyyyyyy"},      {8051, "yyyyyyyy"}, {2027, "yyyyyyyy"}, {2931, "yyyyyyyy"},
        {8888, ".y...y.."},     {634, "...y.y.."},      {780, "...y.y.."},  {4251, "....y..."}, {0, "........"},
        {412, "........"},      {1234, "........"},     {635, "........"},  {8889, "........"}, {4250, "........"},
        {kService, "........"}, {kUnlock3, "........"},
    };
    // Tries every code in every state: seventeen codes by eight states.
    for (const Row& row : rows) {
        // Guards against a row whose length does not match the states list.
        ASSERT_EQ(row.acceptedIn.size(), states.size());
        for (std::size_t s = 0; s < states.size(); ++s) {
            const State& st = states[s];
            SCOPED_TRACE("code " + std::to_string(row.code) + ", " + st.label);
            // Sets the lock state and enters the row's code before the run.
            configure(qrvtest::Settings{{"SWLock", st.swLock}, {"RecallixAvailable", st.recallix}});
            set("ResetInputValue_LOCAL", Variant::long_(row.code));
            MethodRunRecord r = runOk("write_ResetInputValue");
            const Names calls = compact(r);
            // 'y' marks the code as accepted in this state.
            if (row.acceptedIn[s] == 'y') {
                ASSERT_GE(calls.size(), kResetWrite.size());
                // The last call of an accepted run is the SwitchStatus assignment, the same as
                // kResetRun's last call.
                EXPECT_EQ(calls.back(), kResetRun.back()) << "ran to its end";
                EXPECT_EQ(host().value("ResetInputValue_LOCAL"), Variant::long_(0));
                // The device holds the code that was entered.
                EXPECT_EQ(host().deviceValue("ResetInputValue").toDouble(), row.code);
            } else {
                // Any other character marks the code as refused.
                ASSERT_GE(calls.size(), 2u);
                // The last two calls are message W.
                EXPECT_EQ(Names(calls.end() - 2, calls.end()), kRefused);
                EXPECT_EQ(host().value("ResetInputValue_LOCAL"), Variant::long_(row.code));
                // Checking for "Send" also excludes SendCommand, so no exchange of any kind
                // happened.
                for (const auto& c : calls) EXPECT_EQ(c.find("Send"), std::string::npos) << c;
            }
        }
    }
}

// The check reads the lock variables of each test it reaches, up to the first
// test that holds; SWLock twice for the two service-code resets.
TEST_F(ResetBodies, TheCheckReadsUpToTheFirstTestThatHolds) {
    // Skips the test unless the module compares with this test's codes.
    QRV_REQUIRE_TEST_CODES();
    // Each case gives the code, the lock state, the expected reads and whether the code is
    // accepted.
    struct Case {
        const char* label;
        std::int32_t code, swLock;
        int recallix;
        Names check;
        bool accepted;
    };
    // Reading stops at RecallixAvailable when data memory allows the code.
    const Names dataMemoryCheck = {"IntValue(ResetInputValue_LOCAL)", "IntValue(RecallixAvailable)"};
    // The service-code test reads SWLock twice and stops there when it holds.
    const Names serviceCheck = dataMemoryCheck + Names{"IntValue(SWLock)", "IntValue(SWLock)"};
    // A code that fails every test reads the whole kFullCheck before it is refused.
    const std::vector<Case> cases = {
        {"an always-accepted code reads nothing more", 2931, kService, 1, kAlwaysAcceptedCheck, true},
        {"8888 with data memory", 8888, 0, 1, dataMemoryCheck, true},
        {"8888 without data memory", 8888, kService, 0, kFullCheck, false},
        {"634 under the service code", 634, kService, 1, serviceCheck, true},
        {"780 under the service code", 780, kService, 0, serviceCheck, true},
        {"4251 under unlock code 3", 4251, kUnlock3, 0, kFullCheck, true},
        {"4251 under the service code", 4251, kService, 0, kFullCheck, false},
        {"code 0", 0, 0, 0, kFullCheck, false},
    };
    // Each case sets its lock state and code, then runs the method.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        configure(qrvtest::Settings{{"SWLock", c.swLock}, {"RecallixAvailable", c.recallix}});
        set("ResetInputValue_LOCAL", Variant::long_(c.code));
        // The device's SWLock is what readBack(156, ...) returns, so resetRun expects
        // AssignInt(SWLock, c.swLock).
        host().setDeviceValue("SWLock", Variant::long_(c.swLock));  // read back after the reset
        MethodRunRecord r = runOk("write_ResetInputValue");
        // A refused run stops after kRefused, without the write, the wait or the read-back.
        EXPECT_EQ(compact(r), c.accepted ? resetRun(c.check, c.swLock) : kResetPolicy + c.check + kRefused);
        EXPECT_FALSE(r.aborted);
    }
}

// A label for the trace output.
struct ResetCase {
    // The script of replies and the abort flag.
    const char* label;
    // The full expected call sequence.
    Script script;
    // Whether the run ends in an abort.
    Names calls;
    bool aborted;
    // 62 if the run ended before kClearEntry, 0 once the entry was cleared.
    std::int32_t entryAfter;  // ResetInputValue_LOCAL after the run
};

TEST_F(ResetBodies, AResetWaitsForTheDeviceAndGivesUpOnErrors) {
    // The second field carries what this test calls the restart bit. Command 0 is repeated while
    // it is set.
    const ScriptedReply restarted{0, 0x20, 0, false};
    // The third field carries a communication error, which makes command 1 repeat.
    const ScriptedReply commError{0, 0, 0x10, false};
    // Every case runs the accepted-code prefix up to the write.
    const Names head = kResetHead;
    // The ending shared by every case that gives up.
    const Names giveUp = lastError(2) + kProcessAbort;
    // The bound is twenty of each command. Nineteen restart bits still end the wait at the
    // twentieth command 0, while twenty-five stop it at twenty and abort.
    const std::vector<ResetCase> cases = {
        {"the device answers at once", {}, kResetRun, false, 0},
        {"an error answer to the write: message, notice for 5 seconds, abort",
         {.replies = codes(175, {7})},
         head + responseText(175, 7) + lastError(5) + kProcessAbort,
         true,
         62},
        {"as an abort method the reset goes on after an error answer to the write",
         {.replies = codes(175, {7}), .inAbort = true},
         head + responseText(175, 7) + lastError(5) + kProcessAbort + kResetWait + kPolledOnce + refresh(),
         true,
         0},
        {"restart bit three times: four commands 0, then command 1",
         {.replies = repeated(0, restarted, 3)},
         head + kResetWait + repeat({"Send(0)"}, 4) + Names{"Send(1)"} + refresh(),
         false,
         0},
        {"communication error twice: three commands 1",
         {.replies = repeated(1, commError, 2)},
         head + kResetWait + Names{"Send(0)"} + repeat({"Send(1)"}, 3) + refresh(),
         false,
         0},
        {"restart bit nineteen times: the twentieth command 0 ends the wait",
         {.replies = repeated(0, restarted, 19)},
         head + kResetWait + repeat({"Send(0)"}, 20) + Names{"Send(1)"} + refresh(),
         false,
         0},
        {"restart bit for ever: twenty commands 0, the notice, abort",
         {.replies = repeated(0, restarted, 25)},
         head + kResetWait + repeat({"Send(0)"}, 20) + giveUp,
         true,
         62},
        {"restart bit for ever, run as an abort method: ends all the same",
         {.replies = repeated(0, restarted, 25), .inAbort = true},
         head + kResetWait + repeat({"Send(0)"}, 20) + giveUp,
         true,
         62},
        {"communication error for ever: twenty commands 1, the notice, abort",
         {.replies = repeated(1, commError, 25)},
         head + kResetWait + Names{"Send(0)"} + repeat({"Send(1)"}, 20) + giveUp,
         true,
         62},
        {"an error answer to command 48: message, notice for 2 seconds, abort before the read-back",
         {.replies = codes(48, {2})},
         head + kResetWait + kPolledOnce + kClearEntry + Names{"Send(48)"} + responseText(48, 2) + giveUp,
         true,
         0},
    };
    // Each case enters 62, a code accepted in every lock state, so the runs differ only after the
    // write.
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.label);
        set("ResetInputValue_LOCAL", Variant::long_(62));
        // Runs write_ResetInputValue with the case's replies and abort flag.
        MethodRunRecord r = runOk("write_ResetInputValue", c.script);
        EXPECT_EQ(compact(r), c.calls);
        EXPECT_EQ(r.aborted, c.aborted);
        // No abort method is listed by these bodies, so none runs.
        EXPECT_TRUE(r.abortRuns.empty());
        // The entry field afterwards must match entryAfter.
        EXPECT_EQ(host().value("ResetInputValue_LOCAL"), Variant::long_(c.entryAfter));
    }
}

// A successful answer adds nothing after Send(38), and the run is never aborted, even as an abort
// method.
TEST_F(ResetBodies, TheConfigurationChangedFlagResetShowsOnlyAnErrorAnswer) {
    // Each case gives a label, a script and the expected calls.
    struct Case {
        const char* label;
        Script script;
        Names calls;
    };
    // Each case adds at most one status call to kCcfHead.
    const std::vector<Case> cases = {
        {"answered", {}, kCcfHead},
        {"error answer", {.replies = codes(38, {5})}, kCcfHead + responseText(38, 5)},
        {"error answer, run as an abort method",
         {.replies = codes(38, {6}), .inAbort = true},
         kCcfHead + responseText(38, 6)},
    };
    // Runs each case and compares its calls.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The reply to command 38 is the only input.
        MethodRunRecord r = runOk("__QRV__ResetCCFMethod", c.script);
        EXPECT_EQ(compact(r), c.calls);
        // The flag reset never reports an abort.
        EXPECT_FALSE(r.aborted);
    }
}

// ================================================================ aborts and faults

// A run and the calls it makes when nothing aborts it (up to, not including, an
// abort protocol of its own at its end); aborts are injected from the fromK-th
// aborting builtin on.
struct AbortScenario {
    // Names the scenario in the trace output.
    const char* label;
    // The method to run.
    const char* method;
    // The answers, replies and abort flag.
    Script script;
    // The calls must list every call up to the run's own end; the abort points are counted from
    // them.
    Names calls;
    // The first aborting builtin to abort at, counted from 1.
    std::size_t fromK = 1;
    // 62 is accepted in every state; 63 is used for a refused run.
    std::int32_t resetCode = 62;  // ResetInputValue_LOCAL before each run
};

// The abort methods listed after `calls`: the body's AddAbortMethod and
// RemoveAbortMethod steps replayed.
Names abortListAfter(const Names& calls) {
    Names list;
    for (const auto& c : calls) {
        // 15 and 18 are the lengths of "AddAbortMethod(" and "RemoveAbortMethod(". The extra 1
        // drops the closing ')'.
        if (c.rfind("AddAbortMethod(", 0) == 0) list.push_back(c.substr(15, c.size() - 16));
        if (c.rfind("RemoveAbortMethod(", 0) == 0) {
            // Removing a name that is not in the list changes nothing.
            auto it = std::find(list.begin(), list.end(), c.substr(18, c.size() - 19));
            if (it != list.end()) list.erase(it);
        }
    }
    return list;
}

class AbortedRuns : public StandardBodies {
protected:
    // An abort reported at each aborting builtin of the scenario ends the body right
    // there: the abort methods listed at that moment run, then each is looked up.
    void expectAbortAtEach(const AbortScenario& s) {
        // k is the number of the aborting builtin at calls[i].
        std::size_t k = 0;
        for (std::size_t i = 0; i < s.calls.size(); ++i) {
            // ++k runs only for aborting calls, because || stops early for the others. The calls
            // before fromK are counted but not aborted at.
            if (!isAborting(s.calls[i]) || ++k < s.fromK) continue;
            SCOPED_TRACE(std::string(s.label) + ": abort at " + s.calls[i] + " (aborting builtin " + std::to_string(k) +
                         ")");
            // Every abort point gets a fresh baseline and entry.
            baseline();
            set("ResetInputValue_LOCAL", Variant::long_(s.resetCode));
            MethodRunOptions o = options(s.script);
            // abortAt = k means the host reports an abort at the k-th aborting builtin of the run.
            o.abortAt = k;
            MethodRunRecord r = host().runMethod(s.method, o);
            ASSERT_FALSE(r.request.error) << r.request.error->description;
            // The calls up to and including the aborted builtin, compared against the run that was
            // cut there.
            const Names prefix(s.calls.begin(), s.calls.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            const Names list = abortListAfter(prefix);
            // After the cut, the abort methods listed at that moment run, followed by their
            // lookups.
            EXPECT_EQ(compact(r), prefix + abortProtocol(list));
            EXPECT_TRUE(r.aborted);
            EXPECT_EQ(r.abortRuns, list);
        }
        // Fails if the scenario has no aborting builtin at or after fromK.
        EXPECT_GE(k, s.fromK) << s.label << ": no aborting builtin to abort at";
    }

    // A fault injected at each host call of the run ends it with that fault, and
    // every object the body created is released.
    void expectEveryFaultEndsTheRun(const AbortScenario& s) {
        // Every run in this helper is traced under the scenario's label.
        SCOPED_TRACE(s.label);
        set("ResetInputValue_LOCAL", Variant::long_(s.resetCode));
        // Only after this warm-up run does the object count stand still, so `level` can be
        // compared run by run.
        runOk(s.method, s.script);  // the host computes the items the run uses, once
        // The live-object count after the warm-up, which every faulted run must return to.
        const std::size_t level = Host::liveObjects();
        // The fault moves from host call 1 onward. The loop ends at the first n past the run's
        // last host call, where no fault fires.
        for (std::size_t n = 1;; ++n) {
            // Each n gets a fresh baseline and entry.
            baseline();
            set("ResetInputValue_LOCAL", Variant::long_(s.resetCode));
            MethodRunOptions o = options(s.script);
            // failAt = n means the host fails its n-th call.
            o.request.failAt = n;
            MethodRunRecord r = host().runMethod(s.method, o);
            // Checked after every run, faulted or not.
            ASSERT_EQ(Host::liveObjects(), level) << "an object outlived the run after a fault at call " << n;
            if (!r.request.error) {
                // A clean run at n means it made n - 1 host calls, every one of which was faulted
                // once in the earlier iterations.
                EXPECT_EQ(r.request.callCount, n - 1) << "a fault was injected at every host call of the run";
                EXPECT_EQ(compact(r), s.calls) << "the run without a fault";
                break;
            }
            // Each faulted run reports E_FAIL, with the call number in the description.
            EXPECT_EQ(r.request.error->code, plat::hr::E_FAIL) << "call " << n;
            EXPECT_NE(r.request.error->description.find("Injected fault at host call " + std::to_string(n) + ":"),
                      std::string::npos)
                << r.request.error->description;
            // Caps the loop at 20000 iterations.
            ASSERT_LT(n, 20000u);
        }
    }
};

// Each scenario lists its calls without its own closing abort protocol, which expectAbortAtEach
// adds.
std::vector<AbortScenario> standardScenarios() {
    // Every choice is tried once. Only the first send swaps the abort method; the later ones add
    // only the fixed-output notice.
    const Names threeChoices = kLoopHead + kSelect + k4mA + kSend40 + kSwap + kFixedNotice + kSelect + k20mA + kSend40 +
                               kFixedNotice + kSelect + kOther + kSend40 + kFixedNotice + kSelect + kEnd;
    // In "error answer after a success" the aborting builtins are Acknowledge, SelectFromList,
    // Send, VarId, Acknowledge, SelectFromList and Send, then DisplayResponseStatus as the 8th,
    // where aborts start. In "leave never answered" each pass adds three, so 59 is the twentieth
    // pass's Send(40).
    return {
        {"every choice", "loop_test", {.answers = answers({0, 1, 2, 12.5, 3})}, threeChoices},
        {"error answer first",
         "loop_test",
         {.answers = answers({0}), .replies = codes(40, {5})},
         kLoopHead + kSelect + k4mA + kSend40 + responseText(40, 5) + lastError(2) + kProcessAbort},
        {"value too high",
         "loop_test",
         {.answers = answers({0, 3}), .replies = codes(40, {3})},
         kLoopHead + kSelect + k4mA + kSend40 + responseText(40, 3) + kSelect + kEnd},
        // From the response text on: an abort at the second command would leave its
        // scripted answer to the abort method.
        {"error answer after a success",
         "loop_test",
         {.answers = answers({0, 1}), .replies = codes(40, {0, 6})},
         kLoopHead + kSelect + k4mA + kSend40 + kSwap + kFixedNotice + kSelect + k20mA + kSend40 + responseText(40, 6) +
             lastError(2) + kProcessAbort,
         8},
        {"leave at once", "leave_fixed_current_mode", {}, leaveFixedRun({0})},
        {"leave after an error", "leave_fixed_current_mode", {.replies = codes(40, {5, 0})}, leaveFixedRun({5, 0})},
        {"leave never answered",
         "leave_fixed_current_mode",
         {.replies = repeated(40, {16, 0, 0, false}, 20)},
         leaveFixedRun(std::vector<int>(20, 16)),
         59},
        {"return_to_normal", "return_to_normal", {}, kReturnToAutomaticNotice},
        {"warning_message",
         "warning_message",
         {},
         {"GetLanguageText(RemoveBeforeSending)", "SetLocalVariables", "Acknowledge(RemoveBeforeSending.en,0)"}},
    };
}

// Each scenario starts from its reset code, 62 unless it says otherwise.
std::vector<AbortScenario> resetScenarios() {
    // The accepted-code prefix up to the write.
    const Names head = kResetHead;
    // In "device never restarts", Send(175) is the first aborting builtin and the Delay the
    // second, so 22 is the twentieth Send(0).
    return {
        {"reset", "write_ResetInputValue", {}, kResetRun},
        {"refused", "write_ResetInputValue", {}, kResetPolicy + kFullCheck + kRefused, 1, 63},
        {"error answer to the write",
         "write_ResetInputValue",
         {.replies = codes(175, {7})},
         head + responseText(175, 7) + lastError(5) + kProcessAbort},
        {"device never restarts",
         "write_ResetInputValue",
         {.replies = repeated(0, {0, 0x20, 0, false}, 20)},
         head + kResetWait + repeat({"Send(0)"}, 20) + lastError(2) + kProcessAbort,
         22},
        {"error answer to command 48",
         "write_ResetInputValue",
         {.replies = codes(48, {2})},
         head + kResetWait + kPolledOnce + kClearEntry + Names{"Send(48)"} + responseText(48, 2) + lastError(2) +
             kProcessAbort},
        {"flag reset", "__QRV__ResetCCFMethod", {.replies = codes(38, {5})}, kCcfHead + responseText(38, 5)},
    };
}

// Covers loop_test, leave_fixed_current_mode, return_to_normal and warning_message.
TEST_F(AbortedRuns, StandardMethodsEndAtEachAbortingBuiltin) {
    for (const AbortScenario& s : standardScenarios()) expectAbortAtEach(s);
}

// Covers write_ResetInputValue and the flag reset.
TEST_F(AbortedRuns, ResetMethodsEndAtEachAbortingBuiltin) {
    for (const AbortScenario& s : resetScenarios()) expectAbortAtEach(s);
}

// Each run's calls include an abort protocol when the body ends in ProcessAbort, as in loop_test's
// End.
TEST_F(AbortedRuns, AFaultAtAnyHostCallOfAStandardMethodEndsItsRunAndLeaksNothing) {
    // Each entry is run repeatedly, with a fault at one host call after another.
    const std::vector<AbortScenario> runs = {
        {"loop_test, 4 mA then End",
         "loop_test",
         {.answers = answers({0, 3})},
         kLoopHead + kSelect + k4mA + kSend40 + kSwap + kFixedNotice + kSelect + kEnd +
             abortProtocol({"leave_fixed_current_mode"})},
        {"leave_fixed_current_mode after an error",
         "leave_fixed_current_mode",
         {.replies = codes(40, {5, 0})},
         leaveFixedRun({5, 0})},
        {"return_to_normal", "return_to_normal", {}, kReturnToAutomaticNotice},
        {"warning_message",
         "warning_message",
         {},
         {"GetLanguageText(RemoveBeforeSending)", "SetLocalVariables", "Acknowledge(RemoveBeforeSending.en,0)"}},
    };
    // Every host call of each run is faulted once.
    for (const AbortScenario& s : runs) expectEveryFaultEndsTheRun(s);
}

// The single restart bit makes the wait send command 0 twice before command 1.
TEST_F(AbortedRuns, AFaultAtAnyHostCallOfAResetMethodEndsItsRunAndLeaksNothing) {
    // The reset run uses the full path with one restart bit; the flag reset uses an error answer.
    const std::vector<AbortScenario> runs = {
        {"write_ResetInputValue",
         "write_ResetInputValue",
         {.replies = repeated(0, {0, 0x20, 0, false}, 1)},
         kResetHead + kResetWait + Names{"Send(0)", "Send(0)", "Send(1)"} + refresh()},
        {"__QRV__ResetCCFMethod", "__QRV__ResetCCFMethod", {.replies = codes(38, {5})}, kCcfHead + responseText(38, 5)},
    };
    // Every host call of each run is faulted once.
    for (const AbortScenario& s : runs) expectEveryFaultEndsTheRun(s);
}

}  // namespace
