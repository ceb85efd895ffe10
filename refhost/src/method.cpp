// Method runs: the method context and the char-array locals. Every builtin first
// reports itself to the request context (counting, trace, fault injection), then
// records itself in the run and does its work.
#include "refhost/method.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "refhost/host.h"
#include "trace.h"

namespace refhost {

using json = nlohmann::ordered_json;
using plat::Ptr;
using plat::Variant;
using plat::VBool;
using trace::args;
namespace hr = plat::hr;

namespace {
// Raises E_INVALIDARG with the source "refhost." followed by where, and never returns, so callers
// can treat the lines after it as reached only on valid input.
[[noreturn]] void invalid(const char* where, const std::string& what) {
    plat::raise(hr::E_INVALIDARG, std::string("refhost.") + where, what);
}

// A tag is exactly four characters: a bar, two lowercase ASCII letters and a bar. For example,
// "|de|" matches at 0 in "|de|Hallo", while "|DE|" and "|d|" do not. Checking i + 3 < size first
// keeps every index inside the text.
bool isTagAt(std::string_view t, std::size_t i) {
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    return i + 3 < t.size() && t[i] == '|' && lower(t[i + 1]) && lower(t[i + 2]) && t[i + 3] == '|';
}

// JSON of a value as the run records it: numbers and texts plain, Empty and Null
// null, objects by their trace name.
json plainJson(const Variant& v) {
    // Single and Double both become JSON doubles, and LongArray is passed through. Every other
    // type is written as its integral value, or 0 when it has none.
    switch (v.type()) {
        case plat::VarType::Empty:
        case plat::VarType::Null: return nullptr;
        case plat::VarType::Boolean: return v.asBoolean();
        case plat::VarType::Single:
        case plat::VarType::Double: return v.asDouble();
        case plat::VarType::String: return v.asString();
        case plat::VarType::Object: return trace::object(v.asObject().get());
        case plat::VarType::LongArray: return v.asLongArray();
        default: return v.integral().value_or(0);
    }
}

// A status policy action with its name.
json actionJson(std::int32_t action) { return codeJson(action, host::StatusAction::name(action)); }

// An empty id list is recorded as the number 0, not as an empty array. Otherwise the ids appear in
// their original order.
json idsJson(host::VarIds ids) {
    if (ids.empty()) return 0;
    json a = json::array();
    for (std::int32_t id : ids) a.push_back(id);
    return a;
}

// Number of UTF-8 characters' bytes that fit `chars` characters of `s`.
std::size_t prefixBytes(const std::string& s, std::size_t chars) {
    // Each step moves past one lead byte and then over any continuation bytes (10xxxxxx). For
    // "aé", stored as 61 C3 A9, chars=1 gives 1 and chars=2 gives 3. Zero characters gives 0, and
    // a count past the end gives s.size().
    std::size_t i = 0;
    for (std::size_t n = 0; i < s.size() && n < chars; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Splits at every semicolon and keeps empty pieces. So "a;;b" gives {"a","","b"}, a trailing
// semicolon adds an empty last option, and an empty text still yields one empty option. The result
// is therefore never empty.
std::vector<std::string> splitOptions(const std::string& options) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t semi = options.find(';', start);
        out.push_back(options.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    return out;
}

// The results that commands and dialogs return: kDone when the call finished, and kAborted when
// this call aborted the run.
constexpr std::int32_t kDone = 0;
constexpr std::int32_t kAborted = -1;
}  // namespace

// Splits the text at "|xx|" tags and picks the wanted language, then falls back to English, then
// to the first section. Example: "Hello|de|Hallo|fr|Salut" gives {en,"Hello"}, {de,"Hallo"} and
// {fr,"Salut"}. So "de" returns "Hallo", while "it" falls back to "Hello". For "|de|Hallo" asked
// in "it", there is no en section, so the first section, "Hallo", is returned.
std::string languageSection(std::string_view text, std::string_view language) {
    struct Section {
        std::string_view lang, body;
    };
    std::vector<Section> sections;
    std::size_t i = 0, start = 0;
    std::string_view lang = "en";  // an untagged first section is English
    bool tagged = false;
    while (i < text.size()) {
        if (!isTagAt(text, i)) {
            ++i;
            continue;
        }
        // Untagged text before the first tag is kept only when it is non-empty. After a tag, even
        // an empty body is kept, so "|de||fr|x" yields an empty de section.
        if (tagged || i > start) sections.push_back({lang, text.substr(start, i - start)});
        lang = text.substr(i + 1, 2);
        tagged = true;
        i += 4;
        start = i;
    }
    // Text without any tag is returned whole, whatever language is asked for.
    if (!tagged) return std::string(text);
    sections.push_back({lang, text.substr(start)});
    for (const auto& s : sections)
        if (s.lang == language) return std::string(s.body);
    for (const auto& s : sections)
        if (s.lang == "en") return std::string(s.body);
    // When a tag was seen, the push after the loop guarantees at least one section, so front() is
    // always valid here.
    return std::string(sections.front().body);
}

// ---------------------------------------------------------------- char arrays
void LocalCharArrayObj::put_Size(std::int32_t Size) {
    // Reports first, then rejects a negative size. The size counts UTF-8 characters, not bytes:
    // the text is cut to at most Size characters but never padded, so a shorter text stays short.
    call("IDDLocalCharArray.put_Size", [&] { return args(Size); });
    if (Size < 0) invalid("DDLocalCharArray", "Size " + std::to_string(Size) + " is negative");
    d_.size = Size;
    // prefixBytes converts the character count into the byte length to keep. For example, Size 1
    // on "éa" keeps the two bytes of "é".
    d_.text.resize(prefixBytes(d_.text, static_cast<std::size_t>(Size)));
}

std::string LocalCharArrayObj::get_Text() {
    call("IDDLocalCharArray.get_Text");
    return d_.text;
}

void LocalCharArrayObj::put_Text(const std::string& Text) {
    call("IDDLocalCharArray.put_Text", [&] { return args(Text); });
    // With a size set, only the first size characters of Text are stored. With no size, the whole
    // text is stored.
    d_.text = d_.size ? Text.substr(0, prefixBytes(Text, static_cast<std::size_t>(*d_.size))) : Text;
}

std::uint8_t LocalCharArrayObj::Item(std::int32_t Index) {
    call("IDDLocalCharArray.Item", [&] { return args(Index); });
    // The lower bound is always checked, and the upper bound only when a size is set. Without a
    // size, any non-negative index passes.
    if (Index < 0 || (d_.size && Index >= *d_.size))
        invalid("DDLocalCharArray", "Item " + std::to_string(Index) + " is outside the array of " +
                                        std::to_string(d_.size.value_or(0)));
    auto i = static_cast<std::size_t>(Index);
    // The index is used as a byte offset into the text. A position inside the bounds but past the
    // stored bytes reads 0.
    return i < d_.text.size() ? static_cast<std::uint8_t>(d_.text[i]) : 0;
}

// Returns a reason text when a scripted reply cannot stand, and nullopt when it can. A no-device
// reply is accepted whatever its other fields hold.
std::optional<std::string> replyProblem(const ScriptedReply& reply) {
    if (reply.noDevice) return std::nullopt;
    const auto notAByte = [](std::int32_t v) { return v < 0 || v > 0xFF; };
    if (notAByte(reply.responseCode)) return "the response code " + std::to_string(reply.responseCode) + " is no byte";
    if (notAByte(reply.deviceStatus)) return "the device status " + std::to_string(reply.deviceStatus) + " is no byte";
    if (notAByte(reply.commStatus))
        return "the communication status " + std::to_string(reply.commStatus) + " is no byte";
    // 0x80 alone is refused, because bit 7 needs at least one of the bits 0x01 to 0x7F. So 0x81
    // passes and 0x80 does not.
    if (reply.commStatus == 0x80)
        return "the communication status 128 (0x80) sets bit 7 without an error bit (0x01 to 0x7F): it names no "
               "communication error";
    return std::nullopt;
}

// Grows the text with NUL bytes up to kLength but never shrinks it, so bytes past the status
// positions survive. It then writes the three status bytes at their StatusByte positions.
void LocalCharArrayObj::fillStatus(std::uint8_t responseCode, std::uint8_t commStatus, std::uint8_t deviceStatus) {
    if (d_.text.size() < static_cast<std::size_t>(host::StatusByte::kLength))
        d_.text.resize(static_cast<std::size_t>(host::StatusByte::kLength), '\0');
    d_.text[host::StatusByte::ResponseCode] = static_cast<char>(responseCode);
    d_.text[host::StatusByte::CommStatus] = static_cast<char>(commStatus);
    d_.text[host::StatusByte::DeviceStatus] = static_cast<char>(deviceStatus);
}

// ---------------------------------------------------------------- method context
MethodContextObj::MethodContextObj(ContextPtr ctx, std::shared_ptr<MethodRun> run, std::string name,
                                   Ptr<host::IDDMethod> obj)
    : HostObject(std::move(ctx), "MethodContext"), run_(std::move(run)), name_(std::move(name)), obj_(std::move(obj)) {
    // Only the first context created for a run gets first_ set. Every context's name is appended
    // to the run's list of contexts, in order of creation.
    first_ = run_->contexts.empty();
    run_->contexts.push_back(name_);
}

// Only the low eight bits of the mask count. Abort sets those bits in abortBits, and any other
// action clears them. Example: abortBits 0x03 with set(0x102, Ignore) gives bits 0x02, so
// abortBits becomes 0x01.
void MethodContextObj::BitPolicy::set(std::int32_t mask, std::int32_t action) {
    auto bits = static_cast<std::uint8_t>(mask & 0xFF);
    if (action == host::StatusAction::Abort)
        abortBits = static_cast<std::uint8_t>(abortBits | bits);
    else
        abortBits = static_cast<std::uint8_t>(abortBits & ~bits);
}

// Raises E_UNEXPECTED, naming op, when the request context no longer holds an engine. Every engine
// access in this class goes through here.
Engine& MethodContextObj::engine(const char* op) const {
    if (!ctx_->engine) plat::raise(hr::E_UNEXPECTED, "refhost.MethodContext", std::string(op) + ": the host is gone");
    return *ctx_->engine;
}

// Appends a new entry to the run's call list and returns the last element. Several callers instead
// keep the index taken before recording and reach their entry through run_->calls[at] rather than
// holding this reference across other calls.
BuiltinCall& MethodContextObj::record(std::string builtin, json a) {
    BuiltinCall c;
    c.builtin = std::move(builtin);
    c.args = std::move(a);
    run_->calls.push_back(std::move(c));
    return run_->calls.back();
}

// The counter lives in the shared run, so calls from every context of the run count together. When
// the count reaches abortAt, the run is aborted at exactly that call. Example: with abortAt 2, the
// first call returns false and the second aborts and returns true.
bool MethodContextObj::abortsHere() {
    ++run_->abortingCalls;
    if (run_->abortAt && *run_->abortAt == run_->abortingCalls) {
        abort();
        return true;
    }
    return false;
}

// Hands out scripted operator answers in the order they were given. With none left, it counts the
// miss and aborts the run, which returns nullopt. Past kMaxUnanswered misses, it raises instead.
std::optional<Variant> MethodContextObj::takeAnswer() {
    if (run_->answers.empty()) {
        // The operator cancels. A body that keeps asking after that (one running
        // as an abort method goes on after a cancel) would ask for ever: the host
        // gives up after kMaxUnanswered dialogs without an answer.
        if (++run_->unanswered > kMaxUnanswered)
            plat::raise(hr::E_UNEXPECTED, "refhost.MethodContext",
                        "the run keeps showing dialogs that no answer is left for; stopped after " +
                            std::to_string(kMaxUnanswered));
        abort();
        return std::nullopt;
    }
    Variant v = std::move(run_->answers.front());
    run_->answers.pop_front();
    // answersTaken - 1 is then the zero-based index of the answer just taken, which refuse
    // records.
    ++run_->answersTaken;
    return v;
}

void MethodContextObj::refuse(const char* builtin, const Variant& answer, std::string reason) {
    // Records which builtin refused which answer before raising, so the refusal can be found in
    // the run even though the call does not return.
    run_->refused = RefusedAnswer{builtin, run_->answersTaken - 1, reason};
    invalid("MethodContext", std::string(builtin) + ": the answer " + answer.toText() + " does not fit " + reason);
}

// Only Ignore and Abort pass. The status-policy callers record their call before this check, so a
// rejected action still appears in the run.
void MethodContextObj::checkAction(std::int32_t action, const char* op) const {
    if (action != host::StatusAction::Ignore && action != host::StatusAction::Abort)
        invalid("MethodContext", std::string(op) + ": " + std::to_string(action) + " is no StatusAction");
}

// The variable must be registered, or this raises. A value staged by this method but not yet saved
// takes precedence over the engine's value, so reads see the method's own pending assignments.
Variant MethodContextObj::current(const std::string& name, const char* op) const {
    Engine& e = engine(op);
    if (!e.varId(name)) invalid("MethodContext", std::string(op) + ": " + name + " is no registered variable");
    auto it = staged_.find(name);
    return it != staged_.end() ? it->second : e.value(name);
}

// Integral values are range-checked against int32, and any value outside it raises OVERFLOW_ERROR
// rather than being truncated.
std::int32_t MethodContextObj::intValue(const std::string& name, const char* op) {
    Variant v = current(name, op);
    if (auto i = v.integral()) {
        if (*i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
            plat::raise(hr::OVERFLOW_ERROR, "refhost.MethodContext", std::string(op) + ": " + name + " overflows");
        return static_cast<std::int32_t>(*i);
    }
    // nearbyint rounds in the current rounding mode. Under the default round-to-nearest-even, 2.5
    // gives 2 and 3.5 gives 4.
    double d = std::nearbyint(v.toDouble());  // Empty reads 0; Null, objects and other text raise
    // The negated form also rejects NaN, because NaN fails both comparisons.
    if (!(d >= std::numeric_limits<std::int32_t>::min() && d <= std::numeric_limits<std::int32_t>::max()))
        plat::raise(hr::OVERFLOW_ERROR, "refhost.MethodContext", std::string(op) + ": " + name + " overflows");
    return static_cast<std::int32_t>(d);
}

double MethodContextObj::floatValue(const std::string& name, const char* op) { return current(name, op).toDouble(); }

// Records the name and value before the lookup, so refused assignments appear too. An unknown name
// returns false rather than raising. A known name is held in staged_ until SaveValues commits it,
// and a later assignment to the same name replaces the earlier one.
VBool MethodContextObj::stage(const char* builtin, const std::string& name, Variant value) {
    Engine& e = engine(builtin);
    BuiltinCall& c = record(builtin, json::array({name, plainJson(value)}));
    if (!e.varId(name)) {
        c.result = false;  // no such variable: the assignment is refused
        return plat::kFalse;
    }
    staged_[name] = std::move(value);
    c.result = true;
    return plat::kTrue;
}

// ---- abort state
VBool MethodContextObj::get_Aborted() {
    call("IMethodContext.get_Aborted");
    return plat::toVBool(aborted_);
}

// Builds a new list on every call from abortList_, in the order methods were added and with any
// duplicates, each entry as a METHOD item reference.
Ptr<host::IDDItemRefList> MethodContextObj::get_AbortMethods() {
    call("IMethodContext.get_AbortMethods");
    auto list = plat::makeObject<ItemRefListObj>(ctx_);
    for (const auto& n : abortList_) {
        auto ref = plat::makeObject<ItemRefObj>(ctx_);
        ref->set(n, host::ItemKind::METHOD);
        list->mutableData().entries.push_back(Ptr<host::IDDItemRef>(ref));
    }
    return list;
}

// ---- status policy
void MethodContextObj::SetCommStatus(std::int32_t Mask, std::int32_t Action) {
    // The five status setters follow the same order: report, record, validate the action, then
    // store it. A bad action is therefore recorded and then raised, and it leaves the policy
    // unchanged.
    call("IMethodContext.SetCommStatus", [&] { return args(Mask, Action); });
    record("SetCommStatus", json::array({Mask, actionJson(Action)}));
    checkAction(Action, "SetCommStatus");
    policy_.comm.set(Mask, Action);
}
void MethodContextObj::SetDeviceStatus(std::int32_t Mask, std::int32_t Action) {
    call("IMethodContext.SetDeviceStatus", [&] { return args(Mask, Action); });
    record("SetDeviceStatus", json::array({Mask, actionJson(Action)}));
    checkAction(Action, "SetDeviceStatus");
    policy_.device.set(Mask, Action);
}
void MethodContextObj::SetXmtrDeviceStatus(std::int32_t Mask, std::int32_t Action) {
    call("IMethodContext.SetXmtrDeviceStatus", [&] { return args(Mask, Action); });
    record("SetXmtrDeviceStatus", json::array({Mask, actionJson(Action)}));
    checkAction(Action, "SetXmtrDeviceStatus");
    policy_.xmtrDevice.set(Mask, Action);
}
void MethodContextObj::SetAllRespCode(std::int32_t Action) {
    call("IMethodContext.SetAllRespCode", [&] { return args(Action); });
    record("SetAllRespCode", json::array({actionJson(Action)}));
    checkAction(Action, "SetAllRespCode");
    // Unlike the bit masks, the response-code and no-device policies are a single flag. Abort sets
    // it, and Ignore clears it.
    policy_.allRespAbort = Action == host::StatusAction::Abort;
}
void MethodContextObj::SetXmtrAllRespCode(std::int32_t Action) {
    call("IMethodContext.SetXmtrAllRespCode", [&] { return args(Action); });
    record("SetXmtrAllRespCode", json::array({actionJson(Action)}));
    checkAction(Action, "SetXmtrAllRespCode");
    policy_.xmtrAllRespAbort = Action == host::StatusAction::Abort;
}
void MethodContextObj::SetNoDevice(std::int32_t Action) {
    call("IMethodContext.SetNoDevice", [&] { return args(Action); });
    record("SetNoDevice", json::array({actionJson(Action)}));
    checkAction(Action, "SetNoDevice");
    policy_.noDeviceAbort = Action == host::StatusAction::Abort;
}

// ---- values
#define REFHOST_INT_READ(Op)                                                     \
    std::int32_t MethodContextObj::Op(const std::string& Name) {                 \
        call("IMethodContext." #Op, [&] { return args(Name); });                 \
        BuiltinCall& c = record(#Op, json::array({Name}));                       \
        std::int32_t v = intValue(Name, #Op);                                    \
        c.result = v;                                                            \
        return v;                                                                \
    }
// The three integer reads are identical apart from their name. Each records its call and reads
// through intValue, which sees staged values. If the read raises, the recorded entry keeps no
// result.
REFHOST_INT_READ(IVarValue)
REFHOST_INT_READ(IntValue)
REFHOST_INT_READ(LVarValue)
#undef REFHOST_INT_READ

double MethodContextObj::FVarValue(const std::string& Name) {
    call("IMethodContext.FVarValue", [&] { return args(Name); });
    BuiltinCall& c = record("FVarValue", json::array({Name}));
    double v = floatValue(Name, "FVarValue");
    c.result = v;
    return v;
}
double MethodContextObj::FloatValue(const std::string& Name) {
    call("IMethodContext.FloatValue", [&] { return args(Name); });
    BuiltinCall& c = record("FloatValue", json::array({Name}));
    double v = floatValue(Name, "FloatValue");
    c.result = v;
    return v;
}

// Only valid in a run started as the action of a variable. It reads that variable through the same
// staged-first path.
std::int32_t MethodContextObj::IGetVal() {
    call("IMethodContext.IGetVal");
    BuiltinCall& c = record("IGetVal", json::array());
    if (!run_->actionVariable)
        plat::raise(hr::E_UNEXPECTED, "refhost.MethodContext", "IGetVal: the run is no action of a variable");
    std::int32_t v = intValue(*run_->actionVariable, "IGetVal");
    c.result = v;
    return v;
}

// All three integer assignments stage a Long. AssignFloat stages a Single, so the recorded type
// differs.
VBool MethodContextObj::IAssign(const std::string& Name, std::int32_t Value) {
    call("IMethodContext.IAssign", [&] { return args(Name, Value); });
    return stage("IAssign", Name, Variant::long_(Value));
}
VBool MethodContextObj::AssignInt(const std::string& Name, std::int32_t Value) {
    call("IMethodContext.AssignInt", [&] { return args(Name, Value); });
    return stage("AssignInt", Name, Variant::long_(Value));
}
VBool MethodContextObj::LAssign(const std::string& Name, std::int32_t Value) {
    call("IMethodContext.LAssign", [&] { return args(Name, Value); });
    return stage("LAssign", Name, Variant::long_(Value));
}
VBool MethodContextObj::AssignFloat(const std::string& Name, float Value) {
    call("IMethodContext.AssignFloat", [&] { return args(Name, Value); });
    return stage("AssignFloat", Name, Variant::single(Value));
}
// Both names must be registered, otherwise it returns false without raising. The copied value is
// the source's current one, including a staged value not yet saved.
VBool MethodContextObj::VAssign(const std::string& Target, const std::string& Source) {
    call("IMethodContext.VAssign", [&] { return args(Target, Source); });
    BuiltinCall& c = record("VAssign", json::array({Target, Source}));
    if (!engine("VAssign").varId(Target) || !engine("VAssign").varId(Source)) {
        c.result = false;  // no such variable: the copy is refused
        return plat::kFalse;
    }
    staged_[Target] = current(Source, "VAssign");
    c.result = true;
    return plat::kTrue;
}

// Commits every staged value to the engine in the iteration order of staged_, then clears the
// stage. It always reports kDone.
std::int32_t MethodContextObj::SaveValues() {
    call("IMethodContext.SaveValues");
    BuiltinCall& c = record("SaveValues", json::array());
    Engine& e = engine("SaveValues");
    for (const auto& [name, value] : staged_) e.commit(name, value);
    staged_.clear();
    c.result = kDone;
    return kDone;
}

// ---- commands
json MethodContextObj::responseCodeJson(std::int32_t command, std::int32_t code) const {
    Engine& e = engine("SendCommand");
    auto text = e.responseText(command, code);
    // The response text is reduced to the engine's language. A code the engine has no text for is
    // recorded with an empty name.
    return text ? codeJson(code, languageSection(*text, e.language())) : codeJson(code, {});
}

// Carries out every command path: fault injection, the scripted reply, the engine exchange, and
// then the status policies. was keeps the abort state from before the call, so kAborted is
// returned only when this exchange aborts the run. A command in a run that was already aborted
// still returns kDone.
std::int32_t MethodContextObj::exchange(BuiltinCall& call, std::int32_t command,
                                        std::optional<std::int32_t> transaction, LocalCharArrayObj* status) {
    const bool was = aborted_;
    // An injected abort ends the call before any reply is taken or the engine is asked.
    if (abortsHere()) {
        call.result = kAborted;
        return kAborted;
    }
    ScriptedReply scripted;
    // Scripted replies are queued per command number and used first in, first out. Without one, a
    // default-constructed reply is passed on.
    if (auto q = run_->replies.find(command); q != run_->replies.end() && !q->second.empty()) {
        scripted = q->second.front();
        q->second.pop_front();
    }
    CommandAnswer answer = engine("SendCommand").exchange(command, transaction, staged_, scripted);
    // Values the device updated are dropped from the stage, so a later SaveValues cannot overwrite
    // the device's answer with an older staged value.
    for (const auto& [name, value] : answer.updated) staged_.erase(name);  // the device's answer wins
    const ScriptedReply& s = answer.status;
    // The Xmtr policies govern the additional transmitter status (command 48).
    const bool xmtr = command == 48;
    // With no device, only the no-device policy is consulted. The status array is left untouched
    // and no response code is shown.
    if (s.noDevice) {
        call.reply = {{"no_device", true}};
        if (policy_.noDeviceAbort) abort();
    } else {
        call.reply = {{"response_code", responseCodeJson(command, s.responseCode)}, {"comm_status", s.commStatus},
                      {"device_status", s.deviceStatus}};
        // Each matching rule aborts independently, so abort() may run several times within one
        // exchange. A rule that matches after another adds nothing further to the result.
        if ((s.commStatus & policy_.comm.abortBits) != 0) abort();
        if (s.responseCode != 0 && policy_.allRespAbort) abort();
        if ((s.deviceStatus & policy_.device.abortBits) != 0) abort();
        if (xmtr && s.responseCode != 0 && policy_.xmtrAllRespAbort) abort();
        if (xmtr && (s.deviceStatus & policy_.xmtrDevice.abortBits) != 0) abort();
        // The status array is filled only when a device answered, with each value cast to a byte.
        if (status)
            status->fillStatus(static_cast<std::uint8_t>(s.responseCode), static_cast<std::uint8_t>(s.commStatus),
                               static_cast<std::uint8_t>(s.deviceStatus));
    }
    std::int32_t r = aborted_ && !was ? kAborted : kDone;
    call.result = r;
    return r;
}

std::int32_t MethodContextObj::SendCommand(std::int32_t Command) {
    call("IMethodContext.SendCommand", [&] { return args(Command); });
    // The index is taken before recording, so it points at the entry that record is about to
    // append.
    std::size_t at = run_->calls.size();
    record("SendCommand", json::array({Command}));
    return exchange(run_->calls[at], Command, std::nullopt, nullptr);
}

std::int32_t MethodContextObj::SendCommandTrans(std::int32_t Command, std::int32_t Transaction) {
    call("IMethodContext.SendCommandTrans", [&] { return args(Command, Transaction); });
    std::size_t at = run_->calls.size();
    record("SendCommandTrans", json::array({Command, Transaction}));
    return exchange(run_->calls[at], Command, Transaction, nullptr);
}

std::int32_t MethodContextObj::Send(std::int32_t Command, const Ptr<host::IDDLocalCharArray>& Status) {
    call("IMethodContext.Send", [&] { return args(Command, Status); });
    std::size_t at = run_->calls.size();
    record("Send", json::array({Command, trace::object(Status.get())}));
    // The call is recorded before these checks, so a missing or foreign status array still appears
    // in the run before the raise.
    if (!Status) plat::raise(hr::E_POINTER, "refhost.MethodContext", "Send needs a status array, not Nothing");
    // implOf yields null for status arrays this host did not create.
    auto* array = implOf<LocalCharArrayObj>(Status);
    if (!array) invalid("MethodContext", "Send takes only status arrays of this host");
    // An array without a size passes, because fillStatus then grows its text to the three status
    // bytes.
    if (array->data().size && *array->data().size < host::StatusByte::kLength)
        invalid("MethodContext", "Send needs a status array of 3, not " + std::to_string(*array->data().size));
    return exchange(run_->calls[at], Command, std::nullopt, array);
}

void MethodContextObj::DisplayResponseStatus(std::int32_t Command, std::int32_t ResponseCode) {
    call("IMethodContext.DisplayResponseStatus", [&] { return args(Command, ResponseCode); });
    std::size_t at = run_->calls.size();
    record("DisplayResponseStatus", json::array({Command, ResponseCode}));
    // Consumes no answer and returns nothing. Shown text is recorded only when the engine knows
    // the response code.
    if (abortsHere()) return;
    auto text = engine("DisplayResponseStatus").responseText(Command, ResponseCode);
    if (text) run_->calls[at].shown = languageSection(*text, engine("DisplayResponseStatus").language());
}

// ---- dialogs
std::string MethodContextObj::shown(const std::string& prompt, host::VarIds ids) const {
    Engine& e = engine("prompt");
    const std::string text = languageSection(prompt, e.language());
    auto valueText = [&](const Variant& v) -> std::string {
        if (v.type() == plat::VarType::Object) {
            // Local char arrays show their text, and other objects show their trace name. Empty
            // and Null show as nothing.
            if (auto* a = dynamic_cast<LocalCharArrayObj*>(v.asObject().get())) return a->data().text;
            return trace::object(v.asObject().get());
        }
        if (v.isEmpty() || v.isNull()) return "";
        return v.toText();
    };
    auto idValue = [&](std::size_t n) -> std::optional<std::string> {
        if (n >= ids.size()) return std::nullopt;
        // The id is narrowed to 16 bits before the lookup, and an id with no name leaves the
        // marker unresolved.
        auto name = e.varName(static_cast<std::int16_t>(ids[n]));
        if (!name) return std::nullopt;
        auto it = staged_.find(*name);
        // Staged values come first here too, so a prompt shows the method's unsaved assignments.
        return valueText(it != staged_.end() ? it->second : e.value(*name));
    };
    auto localValue = [&](const std::string& key) -> std::optional<std::string> {
        if (!locals_) return std::nullopt;
        try {
            return valueText(locals_->Item(Variant::string(key)));
        } catch (const plat::Error&) {
            return std::nullopt;  // no such local: the marker stays as written
        }
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        char c = text[i + 1];
        if (c >= '0' && c <= '9') {
            if (auto v = idValue(static_cast<std::size_t>(c - '0'))) {
                out += *v;
                ++i;
                continue;
            }
        } else if (c == '{') {
            // For "%{}" the key is empty and is looked up as a local. Without a closing brace, the
            // text is copied literally.
            std::size_t close = text.find('}', i + 2);
            if (close != std::string::npos) {
                std::string key = text.substr(i + 2, close - i - 2);
                std::optional<std::string> v;
                if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
                    v = idValue(static_cast<std::size_t>(key[0] - '0'));
                else
                    v = localValue(key);
                if (v) {
                    out += *v;
                    // Setting i to the closing brace lets the loop's ++i continue just after the
                    // marker.
                    i = close;
                    continue;
                }
            }
        }
        // Only the percent sign is emitted here. The next character is processed on the following
        // pass, so "%{x}" with no locals stays "%{x}", and a trailing "%" stays as it is.
        out += '%';  // a percent sign that begins no marker stands for itself
    }
    return out;
}

// Records the shown prompt and consumes no scripted answer.
std::int32_t MethodContextObj::Acknowledge(const std::string& Prompt, host::VarIds Ids) {
    call("IMethodContext.Acknowledge", [&] { return args(Prompt); });
    std::size_t at = run_->calls.size();
    record("Acknowledge", json::array({Prompt, idsJson(Ids)}));
    if (abortsHere()) {
        run_->calls[at].result = kAborted;
        return kAborted;
    }
    run_->calls[at].shown = shown(Prompt, Ids);
    run_->calls[at].result = kDone;
    return kDone;
}

void MethodContextObj::Delay(std::int32_t Seconds, const std::string& Prompt, host::VarIds Ids) {
    call("IMethodContext.Delay", [&] { return args(Seconds, Prompt); });
    std::size_t at = run_->calls.size();
    record("Delay", json::array({Seconds, Prompt, idsJson(Ids)}));
    if (abortsHere()) return;
    // The seconds are only recorded. The call neither waits nor consumes an answer.
    run_->calls[at].shown = shown(Prompt, Ids);  // shown, and the run goes on at once
}

std::int32_t MethodContextObj::SelectFromList(const std::string& Prompt, host::VarIds Ids, const std::string& Options) {
    call("IMethodContext.SelectFromList", [&] { return args(Prompt, Options); });
    std::size_t at = run_->calls.size();
    record("SelectFromList", json::array({Prompt, idsJson(Ids), Options}));
    if (abortsHere()) {
        run_->calls[at].result = kAborted;
        return kAborted;
    }
    run_->calls[at].shown = shown(Prompt, Ids);
    // The options are localized before splitting, so each language section carries its own list.
    // The list always has at least one option.
    const auto options = splitOptions(languageSection(Options, engine("SelectFromList").language()));
    auto answer = takeAnswer();
    if (!answer) {
        run_->calls[at].result = kAborted;
        return kAborted;
    }
    // An integer, or a whole Single or Double. Empty counts as 0 where a number is
    // read, but it is no option: a list is answered with one of its options, and
    // an operator who picks none cancels the dialog (no answer left). So Empty is
    // refused, as an index outside the options is.
    std::optional<std::int64_t> index = answer->integral();
    // A whole floating answer counts as an index. For example, Double 2.0 with three options gives
    // 2, while 1.5 is refused.
    if (!index && !answer->isEmpty() && answer->numeric() && std::trunc(*answer->numeric()) == *answer->numeric())
        index = static_cast<std::int64_t>(*answer->numeric());
    // refuse never returns, so past this check the index is known to lie from 0 to options.size()
    // - 1.
    if (!index || *index < 0 || *index >= static_cast<std::int64_t>(options.size()))
        refuse("SelectFromList", *answer,
               "the " + std::to_string(options.size()) + " options of SelectFromList: an index from 0 to " +
                   std::to_string(options.size() - 1) + " is needed");
    auto choice = static_cast<std::int32_t>(*index);
    run_->calls[at].result = choice;
    return choice;
}

// Local is both input and output. The entry value is recorded, and an accepted numeric answer
// replaces it after narrowing to float.
std::int32_t MethodContextObj::GetLocalVarValue(const std::string& Prompt, host::VarIds Ids, float& Local) {
    call("IMethodContext.GetLocalVarValue", [&] { return args(Prompt, Local); });
    std::size_t at = run_->calls.size();
    record("GetLocalVarValue", json::array({Prompt, idsJson(Ids), Local}));
    if (abortsHere()) {
        run_->calls[at].result = kAborted;
        return kAborted;
    }
    run_->calls[at].shown = shown(Prompt, Ids);
    auto answer = takeAnswer();
    if (!answer) {
        run_->calls[at].result = kAborted;
        return kAborted;
    }
    auto number = answer->numeric();
    if (!number || answer->isEmpty())
        refuse("GetLocalVarValue", *answer, "the local of GetLocalVarValue (Float): a number is needed");
    Local = static_cast<float>(*number);
    // Overwrites the recorded input, so the run shows the value actually stored after the float
    // conversion.
    run_->calls[at].args[2] = Local;
    run_->calls[at].result = kDone;
    return kDone;
}

std::int32_t MethodContextObj::GetDevVarValue(const std::string& Prompt, host::VarIds Ids, const std::string& Name) {
    call("IMethodContext.GetDevVarValue", [&] { return args(Prompt, Name); });
    std::size_t at = run_->calls.size();
    record("GetDevVarValue", json::array({Prompt, idsJson(Ids), Name}));
    // The name is checked before fault injection and before any dialog, so an unknown variable
    // raises even at the call where an abort would be injected.
    if (!engine("GetDevVarValue").varId(Name))
        invalid("MethodContext", "GetDevVarValue: " + Name + " is no registered variable");
    if (abortsHere()) {
        run_->calls[at].result = kAborted;
        return kAborted;
    }
    run_->calls[at].shown = shown(Prompt, Ids);
    auto answer = takeAnswer();
    if (!answer) {
        run_->calls[at].result = kAborted;
        return kAborted;
    }
    // The run's optional check may refuse the answer with a reason. Without a check, any answer is
    // accepted as given.
    if (run_->answerCheck)
        if (auto reason = run_->answerCheck(DialogAnswer{"GetDevVarValue", Name, *answer}))
            refuse("GetDevVarValue", *answer, std::move(*reason));
    // The answer is staged without conversion, and reaches the engine only through SaveValues.
    staged_[Name] = *answer;
    run_->calls[at].result = kDone;
    return kDone;
}

std::int16_t MethodContextObj::VarId(const std::string& Name) {
    call("IMethodContext.VarId", [&] { return args(Name); });
    std::size_t at = run_->calls.size();
    record("VarId", json::array({Name}));
    // An unknown name raises before the abort counter moves. An injected abort returns 0 instead
    // of the id.
    auto id = engine("VarId").varId(Name);
    if (!id) invalid("MethodContext", "VarId: " + Name + " is no registered variable");
    if (abortsHere()) {
        run_->calls[at].result = 0;
        return 0;
    }
    run_->calls[at].result = *id;
    return *id;
}

// ---- run control
void MethodContextObj::ProcessAbort() {
    call("IMethodContext.ProcessAbort");
    record("ProcessAbort", json::array());
    // Counts as an aborting call and then aborts regardless, so an injected abort here leads to a
    // second abort().
    abortsHere();
    abort();
}

VBool MethodContextObj::AddAbortMethod(const std::string& MethodName) {
    call("IMethodContext.AddAbortMethod", [&] { return args(MethodName); });
    BuiltinCall& c = record("AddAbortMethod", json::array({MethodName}));
    // Duplicates are kept, and the call always reports true.
    abortList_.push_back(MethodName);
    c.result = true;
    return plat::kTrue;
}

VBool MethodContextObj::RemoveAbortMethod(const std::string& MethodName) {
    call("IMethodContext.RemoveAbortMethod", [&] { return args(MethodName); });
    BuiltinCall& c = record("RemoveAbortMethod", json::array({MethodName}));
    // Removes only the first occurrence. The result says whether one was found.
    auto it = std::find(abortList_.begin(), abortList_.end(), MethodName);
    const bool found = it != abortList_.end();
    if (found) abortList_.erase(it);
    c.result = found;
    return plat::toVBool(found);
}

std::string MethodContextObj::GetLanguageText(const std::string& Text) {
    call("IMethodContext.GetLanguageText", [&] { return args(Text); });
    BuiltinCall& c = record("GetLanguageText", json::array({Text}));
    std::string s = languageSection(Text, engine("GetLanguageText").language());
    c.result = s;
    return s;
}

// Records each value of the 1-based table in its arguments, and each local under its key, or "#i"
// when it has none, with char arrays shown by their text. A repeated key keeps its last value. The
// table is stored for shown(), and the call is recorded before the Nothing check.
void MethodContextObj::SetLocalVariables(const Ptr<plat::IKeyedCollection>& Locals) {
    call("IMethodContext.SetLocalVariables", [&] { return args(Locals); });
    BuiltinCall& c = record("SetLocalVariables", json::array());
    if (!Locals) plat::raise(hr::E_POINTER, "refhost.MethodContext", "SetLocalVariables needs a table, not Nothing");
    const std::int32_t n = Locals->Count();
    c.locals = json::object();
    for (std::int32_t i = 1; i <= n; ++i) {
        Variant v = Locals->Item(Variant::long_(i));
        c.args.push_back(plainJson(v));
        json shownValue = plainJson(v);
        if (v.type() == plat::VarType::Object)
            if (auto* a = dynamic_cast<LocalCharArrayObj*>(v.asObject().get())) shownValue = a->data().text;
        c.locals[Locals->Key(i).value_or("#" + std::to_string(i))] = shownValue;
    }
    locals_ = Locals;
}

void MethodContextObj::AddUnit(std::int32_t& Code, double& Factor, double& Offset, std::string& Text,
                               std::string& Extra) {
    // The parameters are references but are only read. The row is appended to the run's units in
    // call order.
    call("IUnitConversionTable.AddUnit", [&] { return args(Code, Factor, Offset, Text, Extra); });
    record("AddUnit", json::array({Code, Factor, Offset, Text, Extra}));
    run_->units.push_back(UnitRow{Code, Factor, Offset, Text, Extra});
}

}  // namespace refhost
