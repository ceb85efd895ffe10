/*
 * Runs one method body as a sequence of calls on a Run frame that wraps the host method context.
 * execute builds the frame on the stack and hands it to the step function. The steps declare
 * locals, call start() to obtain the context and its unit table, then call the builtin wrappers,
 * each of which reaches the host through ctx(). After the host call, the aborting and prompt
 * wrappers read Aborted; when the abort test holds, every listed abort method runs nested and the
 * body unwinds with the private EndOfBody marker, which only execute catches. Prompt wrappers
 * first publish every local to the context as a keyed table.
 */
#include "methods/run.h"

namespace methods {
namespace {

// The frame's own unwinding: a body left at a return step or through the abort
// protocol. Never leaves Run::execute.
struct EndOfBody {};

}  // namespace

// Appends the pieces one after another with no separator, so join({"ab", "cd"}) gives "abcd" and
// an empty list gives an empty string.
std::string join(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (std::string_view p : pieces) out += p;
    return out;
}

Run::Run(Kernel& kernel, Model& componentModel, std::string& name, Method& obj, plat::VBool& inAbort)
    : kernel_(kernel), model_(componentModel), name_(name), obj_(obj), inAbort_(inAbort) {}

// Members release the method context, the unit table view, the char arrays and
// the locals in reverse order of declaration.
Run::~Run() = default;

void Run::execute(Kernel& kernel, Model& componentModel, std::string& name, Method& obj, plat::VBool& inAbort,
                  void (*steps)(Run&)) {
    // The Run lives on this stack frame, so its destructor runs whether the steps return normally,
    // throw EndOfBody or throw a host error.
    Run r(kernel, componentModel, name, obj, inAbort);
    try {
        // Any exception other than EndOfBody passes through to the caller.
        steps(r);
    } catch (const EndOfBody&) {
        // a return step, or the end after the abort protocol
    }
}

// ---------------------------------------------------------------- locals
std::int32_t& Run::Long(std::string_view key, std::int32_t initial) {
    // locals_ is a deque, and emplace_back on a deque keeps references to earlier elements valid,
    // so the int reference handed to the body stays usable while later locals are declared.
    Local& l = locals_.emplace_back(Local::Kind::Long, key);
    l.l = initial;
    return l.l;
}

float& Run::Single(std::string_view key, float initial) {
    Local& l = locals_.emplace_back(Local::Kind::Single, key);
    l.f = initial;
    return l.f;
}

CharArray Run::Chars(std::string_view key, std::int32_t size) {
    // Created and sized without touching ctx(), which is why a body can declare char arrays before
    // start().
    CharArray a = host::create<host::IDDLocalCharArray>(host::CLSID_DDLocalCharArray);
    a->put_Size(size);
    Local& l = locals_.emplace_back(Local::Kind::Chars, key);
    l.chars = a;
    return a;
}

std::span<std::int32_t> Run::Longs(std::string_view key, std::size_t size) {
    Local& l = locals_.emplace_back(Local::Kind::Longs, key);
    // Every element starts at 0. For example, Longs("ids", 3) yields {0, 0, 0}. The vector is
    // never resized afterwards, so the returned span stays valid for the life of the Run.
    l.longs.assign(size, 0);
    return l.longs;
}

void Run::handOverLocals() {
    // A new table is built on every call, with one entry per local in declaration order, keyed by
    // the name given at declaration and holding the value the local has at this moment.
    auto table = plat::newKeyedCollection();
    for (const Local& l : locals_) {
        switch (l.kind) {
            case Local::Kind::Long: table->Add(plat::Variant::long_(l.l), l.key); break;
            case Local::Kind::Single: table->Add(plat::Variant::single(l.f), l.key); break;
            case Local::Kind::Chars: table->Add(plat::Variant::object(l.chars), l.key); break;
            case Local::Kind::Longs: table->Add(plat::Variant::longArray(l.longs), l.key); break;
        }
    }
    // Goes through ctx(), so a prompt made before start() raises E_UNEXPECTED here, before any
    // text is read.
    ctx().SetLocalVariables(table);
}

// ---------------------------------------------------------------- start
void Run::start() {
    // Both members are replaced on each call. Units are queried from the context just obtained, so
    // AddUnit can only succeed after start().
    context_ = model_->GetMethodContext(obj_, name_);
    units_ = context_.query<host::IUnitConversionTable>();
}

host::IMethodContext& Run::ctx() {
    // Guards every wrapper that needs the context: a call before start(), or a start() that
    // yielded a null context, raises E_UNEXPECTED.
    if (!context_) plat::raise(plat::hr::E_UNEXPECTED, "QRVPressLevel.Method", "the method context was not obtained");
    return *context_;
}

// ---------------------------------------------------------------- abort test and protocol
void Run::abortTest() {
    // Aborted And Not InAbort, with the host's automation Booleans.
    const plat::VBool aborted = ctx().get_Aborted();
    // When inAbort_ is zero, ~inAbort_ has every bit set, so any non-zero Aborted runs the
    // protocol. When inAbort_ carries the same bits as Aborted, the masked value is zero and the
    // body continues.
    if ((aborted & ~inAbort_) == 0) return;
    abortProtocol();
    // Ends the body after the protocol has run, so no later step executes.
    throw EndOfBody{};
}

void Run::abortProtocol() {
    // First pass: every abort method runs nested, to its end, in list order.
    plat::Ptr<host::IDDItemRefList> list = ctx().get_AbortMethods();
    const std::int32_t count = list->Count();
    for (std::int32_t i = 0; i < count; ++i) {
        plat::Ptr<host::IDDItemRef> entry = list->Item(i);
        plat::Ptr<host::IDDItem> item = model_->get_Items()->Lookup(entry);
        // A list entry that the component model cannot resolve raises E_INVALIDARG naming the
        // entry, and the abort methods after it are not run.
        if (!item)
            plat::raise(plat::hr::E_INVALIDARG, "QRVPressLevel.Method",
                        "the abort method " + entry->get_Name() + " is no item of the component model");
        item->get_AsMethod();
        std::string method = entry->get_Name();
        // Passed in the InAbort position of the dispatch, so each nested abort body runs with
        // InAbort set and its own abort tests compare against that value.
        plat::VBool nested = plat::kTrue;
        model::DispatchMethodBody(kernel_, model_, method, obj_, nested);
    }
    // Second pass: the host looks every entry of the list, read afresh, up.
    plat::Ptr<host::IDDItemRefList> again = ctx().get_AbortMethods();
    const std::int32_t n = again->Count();
    for (std::int32_t i = 0; i < n; ++i) {
        plat::Ptr<host::IDDItemRef> entry = again->Item(i);
        kernel_->LookupMethod(entry);
    }
}

// The throw unwinds to execute. Locals and context are released by the Run's destructor, not here.
void Run::end() { throw EndOfBody{}; }

// ---------------------------------------------------------------- status policy
void Run::SetCommStatus(std::int32_t mask, std::int32_t action) { ctx().SetCommStatus(mask, action); }
// The status-policy and value wrappers below forward straight to the context and make no abort
// test afterwards.
void Run::SetDeviceStatus(std::int32_t mask, std::int32_t action) { ctx().SetDeviceStatus(mask, action); }
void Run::SetXmtrDeviceStatus(std::int32_t mask, std::int32_t action) { ctx().SetXmtrDeviceStatus(mask, action); }
void Run::SetAllRespCode(std::int32_t action) { ctx().SetAllRespCode(action); }
void Run::SetXmtrAllRespCode(std::int32_t action) { ctx().SetXmtrAllRespCode(action); }
void Run::SetNoDevice(std::int32_t action) { ctx().SetNoDevice(action); }

// ---------------------------------------------------------------- values
std::int32_t Run::IVarValue(const std::string& name) { return ctx().IVarValue(name); }
std::int32_t Run::IntValue(const std::string& name) { return ctx().IntValue(name); }
std::int32_t Run::LVarValue(const std::string& name) { return ctx().LVarValue(name); }
double Run::FVarValue(const std::string& name) { return ctx().FVarValue(name); }
double Run::FloatValue(const std::string& name) { return ctx().FloatValue(name); }
std::int32_t Run::IGetVal() { return ctx().IGetVal(); }
void Run::IAssign(const std::string& name, std::int32_t value) { ctx().IAssign(name, value); }
void Run::AssignInt(const std::string& name, std::int32_t value) { ctx().AssignInt(name, value); }
void Run::LAssign(const std::string& name, std::int32_t value) { ctx().LAssign(name, value); }
void Run::AssignFloat(const std::string& name, float value) { ctx().AssignFloat(name, value); }
void Run::VAssign(const std::string& target, const std::string& source) { ctx().VAssign(target, source); }
void Run::SaveValues() { ctx().SaveValues(); }

// ---------------------------------------------------------------- aborting builtins
void Run::SendCommand(std::int32_t command) {
    // The abort test runs after the host call returns, so a command that was sent still counts as
    // sent when the body then ends.
    ctx().SendCommand(command);
    abortTest();
}

void Run::SendCommandTrans(std::int32_t command, std::int32_t transaction) {
    ctx().SendCommandTrans(command, transaction);
    abortTest();
}

void Run::Send(std::int32_t command, const CharArray& status) {
    ctx().Send(command, status);
    abortTest();
}

void Run::DisplayResponseStatus(std::int32_t command, std::int32_t responseCode) {
    ctx().DisplayResponseStatus(command, responseCode);
    abortTest();
}

std::int32_t Run::VarId(const std::string& name) {
    // The id is returned only when the abort test passes. On abort, EndOfBody unwinds before the
    // body can assign it.
    const std::int32_t id = ctx().VarId(name);
    abortTest();
    return id;
}

void Run::ProcessAbort() {
    ctx().ProcessAbort();
    abortTest();
}

// ---------------------------------------------------------------- prompts
void Run::Acknowledge(const Prompt& prompt, Ids ids) {
    // Locals are published before the prompt text is read, so a char-array Prompt reads its Text
    // after the hand-over.
    handOverLocals();
    const std::string text = prompt.text();
    ctx().Acknowledge(text, ids);
    abortTest();
}

void Run::Delay(std::int32_t seconds, const Prompt& prompt, Ids ids) {
    handOverLocals();
    const std::string text = prompt.text();
    ctx().Delay(seconds, text, ids);
    abortTest();
}

std::int32_t Run::SelectFromList(const Prompt& prompt, Ids ids, const Prompt& options) {
    handOverLocals();
    const std::string text = prompt.text();
    const std::string list = options.text();
    // Both texts are read before the host call. The choice reaches the body only after the abort
    // test.
    const std::int32_t choice = ctx().SelectFromList(text, ids, list);
    abortTest();
    return choice;
}

std::int32_t Run::GetLocalVarValue(const Prompt& prompt, Ids ids, float& local) {
    handOverLocals();
    const std::string text = prompt.text();
    // The float local is passed by reference to the host call, and the host's result code is held
    // until the abort test passes.
    const std::int32_t result = ctx().GetLocalVarValue(text, ids, local);
    abortTest();
    return result;
}

void Run::GetDevVarValue(const Prompt& prompt, Ids ids, const std::string& name) {
    handOverLocals();
    const std::string text = prompt.text();
    ctx().GetDevVarValue(text, ids, name);
    abortTest();
}

// ---------------------------------------------------------------- run control and texts
void Run::AddAbortMethod(const std::string& method) { ctx().AddAbortMethod(method); }
void Run::RemoveAbortMethod(const std::string& method) { ctx().RemoveAbortMethod(method); }
std::string Run::GetLanguageText(const std::string& text) { return ctx().GetLanguageText(text); }

// Copies the view into a std::string for the host call and writes the resulting text into the char
// array's Text.
void Run::LanguageText(const CharArray& buffer, std::string_view text) {
    std::string section = ctx().GetLanguageText(std::string(text));
    buffer->put_Text(section);
}

void Run::AddUnit(std::int32_t code, double factor, double offset, std::string text, std::string extra) {
    // Checks units_ rather than context_. A context that yields no IUnitConversionTable raises
    // E_UNEXPECTED here with the same message as ctx().
    if (!units_) plat::raise(plat::hr::E_UNEXPECTED, "QRVPressLevel.Method", "the method context was not obtained");
    units_->AddUnit(code, factor, offset, text, extra);
}

}  // namespace methods
