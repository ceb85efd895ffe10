#pragma once
// The request machinery that every host object shares: which request is running,
// the trace of the host calls the component makes during it, its variable reads and
// diagnostics lines, and fault injection.
//
// Every operation of a host interface starts with Context::call. Outside a request
// (the embedding program setting things up or reading results) nothing is counted
// or traced. Inside one, the call is counted; it is written to the trace when the
// request traces, and it fails with plat::Error when its number is the one the
// request injects a fault at. QueryInterface, AddRef and Release are not host
// calls in this sense and are never counted.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plat/error.h"

#include "plat/variant.h"

namespace refhost {

class ItemBase;
struct MethodRun;
struct CommandAnswer;
struct ScriptedReply;

// What the host objects need of the host that made them.
class Engine {
public:
    // The current value of the variable `name` (Empty when never set).
    virtual plat::Variant value(const std::string& name) const = 0;
    // Computes `item` as a request of its own when it was never computed, the
    // component is waiting on the host, and the item is not being computed already.
    virtual void computeOnFirstUse(ItemBase& item) = 0;

    // ---- method runs (see refhost/method.h)
    // The run in progress: the one Host::runMethod started, else a new run with
    // nothing scripted.
    virtual std::shared_ptr<MethodRun> methodRun() = 0;
    // The run that Host::runMethod started and that is in progress, or null.
    virtual MethodRun* activeRun() = 0;
    // Writes a value to the host's values (a commit or a reply value); a value the
    // same as the one held (sameValue in refhost/host.h) changes nothing.
    virtual void commit(const std::string& name, const plat::Variant& value) = 0;
    // One exchange with the simulated transmitter, which answers `reply`: the
    // command's first transaction, or the one numbered `transaction`, built with
    // the host's values overlaid by `staged`. The transmitter takes the request and
    // answers data only for an answer without communication error and with success
    // or a warning code; otherwise the answer carries the status alone (see
    // refhost/host.h). Raises E_INVALIDARG for an unknown command or transaction.
    virtual CommandAnswer exchange(std::int32_t command, std::optional<std::int32_t> transaction,
                                   const std::map<std::string, plat::Variant>& staged,
                                   const ScriptedReply& reply) = 0;
    // The text of the command's response code, if the command defines it.
    virtual std::optional<std::string> responseText(std::int32_t command, std::int32_t code) = 0;
    // The 1-based position of a registered variable among the variables, and back.
    virtual std::optional<std::int16_t> varId(const std::string& name) const = 0;
    virtual std::optional<std::string> varName(std::int16_t id) const = 0;
    // The host language ("en", "de", ...).
    virtual std::string language() const = 0;

protected:
    ~Engine() = default;
};

// One request: what the component did between the host's call into the data model
// and its return.
struct Request {
    std::string operation;                // "ComputeVarAttrs", "Registration", ...
    bool trace = false;                   // collect `calls`
    std::optional<std::size_t> failAt;    // 1-based number of the host call that fails
    std::size_t count = 0;                // host calls made so far
    std::vector<std::string> calls;       // trace text of each host call (when tracing)
    std::vector<std::string> reads;       // names passed to IKernel.LookupVariable
    std::vector<std::string> messages;    // lines written to the diagnostics log
};

class Context {
public:
    // The host's inner state; null once the Host is gone (objects that the component
    // leaked may outlive it).
    Engine* engine = nullptr;
    // Running requests, innermost last. A computation on first use is a request of
    // its own pushed above the one that caused it.
    std::vector<Request*> requests;

    Request* current() const { return requests.empty() ? nullptr : requests.back(); }

    // Counts one host call `op` (as "IDDVariable.put_Label"); `args` renders its
    // arguments and is only run when the text is needed.
    template <class F>
    void call(std::string_view op, F&& args) {
        Request* r = current();
        if (!r) return;
        std::size_t n = ++r->count;
        bool fail = r->failAt && *r->failAt == n;
        if (!r->trace && !fail) return;
        std::string text(op);
        text += '(';
        text += args();
        text += ')';
        land(*r, n, std::move(text), fail);
    }
    void call(std::string_view op) {
        call(op, [] { return std::string(); });
    }
    // Counts the creation of a host object through the class registry ("new DDTypeInfo").
    void creation(std::string_view className);

private:
    [[noreturn]] static void fault(std::size_t n, const std::string& text);
    void land(Request& r, std::size_t n, std::string text, bool fail);
};

using ContextPtr = std::shared_ptr<Context>;

}  // namespace refhost
