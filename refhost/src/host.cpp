/*
 * Runs a loaded data-model component against host-side objects and keeps the values it reads. Impl
 * owns the shared context, the log, item collection, component model, kernel and reference lists
 * handed to the component, plus the host's value store. Every call into the component
 * (registration, attribute, type or validity computation, method body) goes through runRequest,
 * which makes it the innermost request and turns exceptions into a RequestRecord. computeTracked
 * records which value names an item's computation read, so store and erase can reset every item
 * computed from a changed name. During a method run, exchange builds a command with the run's
 * staged values laid over the host's and plays the transmitter against a separate parameter store.
 */
#include "refhost/host.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

#include "qrv/server_ids.h"

namespace refhost {

using plat::Ptr;
using plat::Variant;
namespace hr = plat::hr;

// ---------------------------------------------------------------- class registry
namespace {
// Contexts of the living hosts; the last one serves the class registry.
std::vector<ContextPtr>& hostStack() {
    // A function-local static, shared by every host in the process, so it exists before the first
    // Impl constructor pushes onto it.
    static std::vector<ContextPtr> stack;
    return stack;
}

// The classes are registered only when the first host arrives. Each factory looks up the newest
// context when an object is created, not when it was registered, so the host created last serves
// all creations. The factory raises REGDB_E_CLASSNOTREG if no host is left.
void pushHost(const ContextPtr& ctx) {
    auto& stack = hostStack();
    if (stack.empty()) {
        for (const host::HostClass& c : host::kHostClasses) {
            std::string name(c.name);
            plat::ClassRegistry::instance().add(c.clsid, name, [name]() -> Ptr<plat::IUnknown> {
                auto& s = hostStack();
                if (s.empty()) plat::raise(hr::REGDB_E_CLASSNOTREG, "refhost", "No host serves " + name);
                ContextPtr ctx = s.back();
                ctx->creation(name);
                return createHostObject(ctx, name);
            });
        }
    }
    stack.push_back(ctx);
}

// std::remove drops every entry equal to `ctx`. Once no host is left the classes are unregistered,
// undoing pushHost's registration.
void popHost(const ContextPtr& ctx) {
    auto& stack = hostStack();
    stack.erase(std::remove(stack.begin(), stack.end(), ctx), stack.end());
    if (stack.empty())
        for (const host::HostClass& c : host::kHostClasses) plat::ClassRegistry::instance().remove(c.clsid);
}

// A scripted answer the transmitter cannot give is the caller's error.
void checkReply(std::int32_t command, const ScriptedReply& reply) {
    // replyProblem yields a message only for an answer it rejects; the command number is put in
    // front of that message.
    if (auto problem = replyProblem(reply))
        plat::raise(hr::E_INVALIDARG, "refhost", "The answer to command " + std::to_string(command) + ": " + *problem);
}

ErrorInfo errorOf(const plat::Error& e) { return ErrorInfo{e.code(), e.source(), e.description()}; }

// Maps an item kind to the data-model call that computes its attributes; that name becomes the
// request's operation. Kinds not listed give nullptr, which computeItem rejects with E_INVALIDARG.
const char* attributeOperation(std::int32_t kind) {
    switch (kind) {
        case host::ItemKind::VARIABLE: return "ComputeVarAttrs";
        case host::ItemKind::COMMAND: return "ComputeCmdAttrs";
        case host::ItemKind::MENU: return "ComputeMenuAttrs";
        case host::ItemKind::METHOD: return "ComputeMethodAttrs";
        case host::ItemKind::REFRESH: return "ComputeRefreshSpecifier";
        case host::ItemKind::UNIT: return "ComputeUnitSpecifier";
        case host::ItemKind::ITEM_ARRAY: return "ComputeArrayAttrs";
        case host::ItemKind::COLLECTION: return "ComputeCollectionAttrs";
        default: return nullptr;
    }
}
}  // namespace

// Values of different variant types never match, so a Long 1 and a Double 1.0 count as a change.
bool sameValue(const Variant& a, const Variant& b) {
    if (a.type() != b.type()) return false;
    // Numbers kept as floating point are the same only bit for bit: 0.0 and -0.0
    // differ, and a NaN is the same as a NaN with its bits.
    if (a.type() == plat::VarType::Single || a.type() == plat::VarType::Double)
        return std::bit_cast<std::uint64_t>(a.asDouble()) == std::bit_cast<std::uint64_t>(b.asDouble());
    // Types other than Single and Double fall back to Variant's own equality.
    return a == b;
}

// ---------------------------------------------------------------- Impl
class Host::Impl final : public Engine {
public:
    // ctx->engine points back at this engine before any host object is made. The objects are built
    // in dependency order: the model takes the items and the log, and the kernel takes the items.
    // pushHost comes last, so the registry serves this host only once it is complete.
    Impl() : ctx(std::make_shared<Context>()) {
        ctx->engine = this;
        log = plat::makeObject<DiagnosticLogObj>(ctx);
        items = plat::makeObject<ItemCollectionObj>(ctx);
        model = plat::makeObject<ComponentModelObj>(ctx, items, log);
        kernel = plat::makeObject<KernelObj>(ctx, items);
        commandList = plat::makeObject<ItemRefListObj>(ctx);
        relationList = plat::makeObject<ItemRefListObj>(ctx);
        pushHost(ctx);
    }

    // The component's object is released while its module is still loaded, and the module is reset
    // last, after popHost. Clearing computedFrom releases the item references its entries hold.
    ~Impl() {
        dataModel = nullptr;  // the component's object first, while its module is loaded
        ctx->engine = nullptr;
        kernel = nullptr;
        model = nullptr;
        items = nullptr;
        log = nullptr;
        commandList = nullptr;
        relationList = nullptr;
        values.clear();
        firstUse.clear();
        computedFrom.clear();
        session = nullptr;
        device.reset();
        popHost(ctx);
        module.reset();
    }

    // ---- Engine
    Variant value(const std::string& name) const override {
        // Every computation in progress records the read, not just the innermost one, so an outer
        // computation depends on what a nested one read. Staged overlay values win over held ones,
        // and an unset name reads as Empty.
        for (std::set<std::string>* reads : recording) reads->insert(name);
        if (overlay)
            if (auto it = overlay->find(name); it != overlay->end()) return it->second;
        auto it = values.find(name);
        return it == values.end() ? Variant() : it->second;
    }

    // Outside a run, methodRun hands out a fresh, unshared MethodRun, so callers never get null;
    // activeRun returns null in that case.
    std::shared_ptr<MethodRun> methodRun() override { return session ? session : std::make_shared<MethodRun>(); }
    MethodRun* activeRun() override { return session.get(); }

    // A name written twice keeps the place of its first write in commitOrder.
    void commit(const std::string& name, const Variant& v) override {
        store(name, v);
        if (std::find(commitOrder.begin(), commitOrder.end(), name) == commitOrder.end()) commitOrder.push_back(name);
    }

    // ---- values and the items the host computed on its own
    // The value the host holds under `name`, without counting it as a read (Empty
    // when unset).
    Variant held(const std::string& name) const {
        auto it = values.find(name);
        return it == values.end() ? Variant() : it->second;
    }

    // Writes one of the host's values; a change (see sameValue) drops what was
    // computed from it.
    void store(const std::string& name, Variant v) {
        // Writing a value the same as the held one returns early, so dependent items are not
        // reset. Writing -0.0 over 0.0 counts as a change.
        if (sameValue(held(name), v)) return;
        values[name] = std::move(v);
        valuesChanged({name});
    }

    // Unsets a value: a change unless it was Empty already.
    void erase(const std::string& name) {
        // Erasing an unset name does nothing. Erasing a held Empty is no change, because an unset
        // value reads as Empty anyway.
        auto it = values.find(name);
        if (it == values.end()) return;
        const bool changed = !sameValue(it->second, Variant());
        values.erase(it);
        if (changed) valuesChanged({name});
    }

    // Computes `reg` (an attribute or type request) and keeps the names of the
    // values it read, its own and those of every item it looked into, so that the
    // host builds on the item only while those values stand.
    RequestRecord computeTracked(const RegisteredItem& reg, const RequestOptions& options, Operation op) {
        // The Pop guard pops this read set even if computeItem throws, for example from
        // needDataModel or an unsupported kind. The old entry is erased first: the item is not
        // listed while it computes, and it stays unlisted if the computation throws.
        std::set<std::string> reads;
        recording.push_back(&reads);
        struct Pop {
            std::vector<std::set<std::string>*>& stack;
            ~Pop() { stack.pop_back(); }
        } pop{recording};
        computedFrom.erase(reg.impl);
        RequestRecord rec = computeItem(reg, options, op);
        // Failed computations are listed too, so a later change to a value they read resets them
        // to Never and they are tried again.
        computedFrom[reg.impl] = Computation{reg.item, std::move(reads)};
        return rec;
    }

    // Computes `reg` on its own: on first use, or to learn a command's number.
    RequestRecord computeOnOwn(const RegisteredItem& reg) {
        // Default options: no trace and no failure injection.
        return computeTracked(reg, RequestOptions{}, Operation::Attributes);
    }

    // The computations in progress take over what `item` was computed from: they
    // built on it.
    void usedBy(ItemBase& item) {
        // Invalidation carries through items: if A looks into B, and B read x, then A now depends
        // on x as well.
        auto it = computedFrom.find(&item);
        if (it == computedFrom.end()) return;
        for (std::set<std::string>* reads : recording) reads->insert(it->second.reads.begin(), it->second.reads.end());
    }

    // The values `names` changed: every item computed from one of them, whoever
    // asked for it, is computed afresh at the host's next use of it, so that no
    // lookup or computation builds on values that no longer hold. What an item the
    // embedding program computed holds stays as its request set it until then.
    void valuesChanged(const std::set<std::string>& names) {
        // Items still Computing stay listed; computeItem sets their state when it finishes. Stale
        // items go back to Never, so computeOnFirstUse computes them again, and their entry (with
        // its item reference) is dropped.
        for (auto it = computedFrom.begin(); it != computedFrom.end();) {
            const bool stale = std::any_of(names.begin(), names.end(),
                                           [&](const std::string& n) { return it->second.reads.contains(n); });
            if (!stale || it->first->state == ComputeState::Computing) {
                ++it;
                continue;
            }
            it->first->state = ComputeState::Never;
            it = computedFrom.erase(it);
        }
    }

    // The names whose value `staged` changes when laid over the host's.
    std::set<std::string> changedBy(const std::map<std::string, Variant>& staged) const {
        // Compares against held() so that no read is recorded. A name staged as Empty while unset
        // is not a change.
        std::set<std::string> names;
        for (const auto& [name, v] : staged)
            if (!sameValue(held(name), v)) names.insert(name);
        return names;
    }

    // Computes `reg` on its own to learn its number, when the host does not know it.
    void learnCommandNumber(const RegisteredItem& reg, bool listed) {
        // Skipped when the number is known, when the command is not in state Never (already
        // computed, computing or failed), or when no data model is loaded. The record goes into
        // firstUse only when `listed` is set.
        auto* c = static_cast<HartCommandObj*>(reg.impl);
        if (c->data().number || c->state != ComputeState::Never || !dataModel) return;
        RequestRecord rec = computeOnOwn(reg);
        if (listed) firstUse.push_back(std::move(rec));
    }

    // The registered commands (each under the name it was registered last with).
    std::vector<RegisteredItem> commands() const {
        // The collection can hold several registrations under one name; only the entry that find
        // returns is kept, so each command appears once. A copy is returned because computing a
        // command may register more items.
        std::vector<RegisteredItem> out;
        for (const RegisteredItem& reg : items->data().items)
            if (reg.kind == host::ItemKind::COMMAND && items->find(reg.name, reg.kind) == &reg) out.push_back(reg);
        return out;
    }

    // The command registered with HART number `number`: commands whose number the
    // host does not know yet are computed (each a request of its own) to learn it.
    RegisteredItem commandByNumber(std::int32_t number) {
        // Scans in registration order and computes commands of unknown number only until one
        // matches, so commands after the match stay uncomputed.
        for (const RegisteredItem& reg : commands()) {
            learnCommandNumber(reg, false);
            auto* c = static_cast<HartCommandObj*>(reg.impl);
            if (c->data().number && *c->data().number == number) return reg;
        }
        plat::raise(hr::E_INVALIDARG, "refhost.Transmitter", "No registered command has the number " +
                                                                 std::to_string(number));
    }

    // Collects the variable names behind the Reference entries of a request or reply data-item
    // list. Other entry types and empty references are skipped, and an absent list gives an empty
    // result. The flag is true when the entry's info is nonzero.
    static std::vector<std::pair<std::string, bool>> referencesOf(const std::optional<Ptr<host::IDDDataItemList>>& list) {
        std::vector<std::pair<std::string, bool>> out;  // variable name, info qualifier
        auto* l = list ? implOf<DataItemListObj>(*list) : nullptr;
        if (!l) return out;
        for (const auto& e : l->data().entries) {
            auto* item = implOf<DataItemObj>(e);
            if (!item || item->data().type != host::DataItemType::Reference || !item->data().reference ||
                !*item->data().reference)
                continue;
            out.emplace_back(refInfo(*item->data().reference)->name, item->data().info.value_or(0) != 0);
        }
        return out;
    }

    // Carries out one command of a method run against the transmitter's store and returns the
    // reply values it wrote into the host.
    CommandAnswer exchange(std::int32_t command, std::optional<std::int32_t> transaction,
                           const std::map<std::string, Variant>& staged, const ScriptedReply& reply) override {
        needDataModel();
        // The command as it stands now: found and built with the run's staged values
        // laid over the host's. What the host computed on its own from the values
        // they change is computed afresh while they are laid over, and again after.
        RegisteredItem reg;
        RequestRecord build;
        {
            // `changed` is worked out before the overlay is set. Invalidating first makes the
            // lookup and the build compute afresh under the staged values. Reset's destructor
            // clears the overlay and invalidates again, so nothing computed under the overlay is
            // reused with the host's own values, even when commandByNumber raises.
            const std::set<std::string> changed = changedBy(staged);
            valuesChanged(changed);
            overlay = &staged;
            struct Reset {
                Impl& host;
                const std::set<std::string>& changed;
                ~Reset() {
                    host.overlay = nullptr;
                    host.valuesChanged(changed);
                }
            } reset{*this, changed};
            reg = commandByNumber(command);
            // Built with computeItem directly, so the build's reads are not listed in
            // computedFrom.
            build = computeItem(reg, RequestOptions{}, Operation::Attributes);
        }
        if (build.error)
            plat::raise(build.error->code, build.error->source,
                        "Building command " + reg.name + " failed: " + build.error->description);
        auto* cmd = static_cast<HartCommandObj*>(reg.impl);
        const TransactionObj* chosen = nullptr;
        // With no transaction asked for, the first TransactionObj entry is used; otherwise the
        // first whose number matches.
        for (const auto& t : cmd->data().transactions->data().entries) {
            auto* tr = implOf<TransactionObj>(t);
            if (!tr) continue;
            if (!transaction || (tr->data().number && *tr->data().number == *transaction)) {
                chosen = tr;
                break;
            }
        }
        if (!chosen)
            plat::raise(hr::E_INVALIDARG, "refhost.Transmitter",
                        transaction ? "Command " + std::to_string(command) + " has no transaction " +
                                          std::to_string(*transaction)
                                    : "Command " + std::to_string(command) + " has no transaction");

        CommandAnswer answer;
        answer.status = reply;
        // With no device, the answer carries only the status: neither the device store nor the
        // host's values change.
        if (reply.noDevice) return answer;
        // The device store starts as a copy of the host's values at the first exchange that
        // reaches a device, and from then on it is kept apart.
        if (!device) device = values;
        // The device carries out the request only when it received it without a
        // communication error and answers success or a warning code. Otherwise it
        // takes nothing of the request and answers the status alone.
        const bool data =
            reply.commStatus == 0 && (reply.responseCode == 0 || isWarning(*cmd, reply.responseCode));
        if (data)
            for (const auto& [name, info] : referencesOf(chosen->data().request)) {
                // A staged value wins. Otherwise value() is used, which records the read in any
                // computation in progress.
                auto it = staged.find(name);
                (*device)[name] = it != staged.end() ? it->second : value(name);
            }
        (*device)["response_code"] = Variant::long_(reply.responseCode);
        (*device)["device_status"] = Variant::long_(reply.deviceStatus);
        for (const auto& [name, info] : referencesOf(chosen->data().reply)) {
            // Without data, only response_code and device_status reach the host.
            if (!data && name != "response_code" && name != "device_status") continue;
            auto it = device->find(name);
            if (it == device->end() || it->second.isEmpty()) continue;  // the device knows nothing of it
            // commit puts the value into the host store, which resets dependent items, and into
            // commitOrder; `updated` follows the reply's reference order.
            commit(name, it->second);
            answer.updated.emplace_back(name, it->second);
        }
        return answer;
    }

    // Returns the first listed code with this value, or nullptr when the command has no
    // response-code list.
    static const ResponseCodeObj* responseCode(const HartCommandObj& cmd, std::int32_t code) {
        const auto& list = cmd.data().responseCodes;
        auto* l = list ? implOf<ResponseCodeListObj>(*list) : nullptr;
        if (!l) return nullptr;
        for (const auto& e : l->data().entries)
            if (auto* rc = implOf<ResponseCodeObj>(e); rc && rc->data().value && *rc->data().value == code) return rc;
        return nullptr;
    }

    // SUCCESS counts as well, so success-typed codes other than 0 also let the device take data. A
    // code without a listed type does not.
    static bool isWarning(const HartCommandObj& cmd, std::int32_t code) {
        const ResponseCodeObj* rc = responseCode(cmd, code);
        if (!rc || !rc->data().type) return false;
        return *rc->data().type == host::ResponseCodeType::SUCCESS ||
               *rc->data().type == host::ResponseCodeType::DATA_ENTRY_WARNING ||
               *rc->data().type == host::ResponseCodeType::MISC_WARNING;
    }

    // Looking up the command may compute commands whose number is still unknown.
    std::optional<std::string> responseText(std::int32_t command, std::int32_t code) override {
        const RegisteredItem reg = commandByNumber(command);
        const ResponseCodeObj* rc = responseCode(*static_cast<HartCommandObj*>(reg.impl), code);
        if (!rc) return std::nullopt;
        return rc->data().description;
    }

    void indexVariables() const {
        // The cache is rebuilt only when the number of registrations has changed; the initial
        // SIZE_MAX forces the first build.
        if (indexedItems == items->data().items.size()) return;
        varIds.clear();
        varNames.clear();
        for (const RegisteredItem& reg : items->data().items) {
            // Ids start at 1, in the order of each name's first registration. Variables a, b, a
            // registered in turn give a=1, b=2.
            if (reg.kind != host::ItemKind::VARIABLE || varIds.count(reg.name)) continue;
            varNames.push_back(reg.name);
            varIds[reg.name] = static_cast<std::int16_t>(varNames.size());
        }
        indexedItems = items->data().items.size();
    }

    std::optional<std::int16_t> varId(const std::string& name) const override {
        indexVariables();
        auto it = varIds.find(name);
        if (it == varIds.end()) return std::nullopt;
        return it->second;
    }

    std::optional<std::string> varName(std::int16_t id) const override {
        indexVariables();
        // Inverse of varId: 0, negative ids and ids past the count give nullopt.
        if (id < 1 || static_cast<std::size_t>(id) > varNames.size()) return std::nullopt;
        return varNames[static_cast<std::size_t>(id) - 1];
    }

    std::string language() const override { return lang; }

    void computeOnFirstUse(ItemBase& item) override {
        // Only items never computed, only with a data model loaded, and only while some request is
        // running; a use outside any request computes nothing.
        if (item.state == ComputeState::Never && dataModel && !ctx->requests.empty()) {
            std::string name = item.boundName();
            const RegisteredItem* reg = items->find(name, item.itemKind());
            // The item must be the entry registered under its bound name and kind.
            if (!reg || reg->impl != &item) return;  // not a registered item of this host
            const RegisteredItem computed = *reg;    // a copy: the request may register items
            firstUse.push_back(computeOnOwn(computed));
        }
        // Runs whether or not the item was just computed, so its reads pass to the computations
        // that used it.
        usedBy(item);
    }

    // ---- requests
    // Runs `body` as the request `req`, filling `rec` with its outcome.
    void runRequest(Request& req, RequestRecord& rec, const std::function<void()>& body) {
        // Makes `req` the innermost request in progress. The body's exceptions never leave this
        // method: a plat::Error keeps its code, other std::exceptions become E_FAIL, and anything
        // else becomes E_UNEXPECTED.
        ctx->requests.push_back(&req);
        try {
            body();
        } catch (const plat::Error& e) {
            rec.error = errorOf(e);
        } catch (const std::exception& e) {
            rec.error = ErrorInfo{hr::E_FAIL, "C++", e.what()};
        } catch (...) {
            rec.error = ErrorInfo{hr::E_UNEXPECTED, "C++", "Unknown exception"};
        }
        // Removed by identity rather than by pop_back. Calls, reads and messages are then moved
        // out of the request into the record.
        ctx->requests.erase(std::find(ctx->requests.begin(), ctx->requests.end(), &req));
        rec.callCount = req.count;
        rec.calls = std::move(req.calls);
        rec.reads = std::move(req.reads);
        rec.messages = std::move(req.messages);
    }

    // Only the trace flag and the failure point are taken from the options.
    static Request requestFor(const std::string& operation, const RequestOptions& options) {
        Request req;
        req.operation = operation;
        req.trace = options.trace;
        req.failAt = options.failAt;
        return req;
    }

    void needDataModel() const {
        if (!dataModel) plat::raise(hr::E_UNEXPECTED, "refhost", "No data model: load the module first");
    }

    RequestRecord computeItem(const RegisteredItem& registeredItem, const RequestOptions& options, Operation op) {
        // Checks the operation against the kind: VarType is for variables only, Validity for
        // variables and methods only, and anything else uses the kind's attribute operation.
        const RegisteredItem reg = registeredItem;  // a copy: the request may register items
        needDataModel();
        RequestRecord rec;
        rec.name = reg.name;
        rec.kind = reg.kind;
        const char* opName = attributeOperation(reg.kind);
        if (op == Operation::VarType) {
            if (reg.kind != host::ItemKind::VARIABLE)
                plat::raise(hr::E_INVALIDARG, "refhost", reg.name + " is no variable: no ComputeVarType");
            opName = "ComputeVarType";
        } else if (op == Operation::Validity) {
            if (reg.kind == host::ItemKind::VARIABLE)
                opName = "ComputeVarValidity";
            else if (reg.kind == host::ItemKind::METHOD)
                opName = "ComputeMethodValidity";
            else
                plat::raise(hr::E_INVALIDARG, "refhost", reg.name + " is neither variable nor method: no validity");
        }
        if (!opName) plat::raise(hr::E_INVALIDARG, "refhost", reg.name + " is of a kind without attribute operation");
        rec.operation = opName;

        Ptr<host::IDDItem> hold = reg.item;  // keeps the object alive whatever the request does
        ItemBase* impl = reg.impl;
        const bool full = op != Operation::Validity;
        // A full computation clears a variable's type and a command's transactions first, so
        // nothing from an earlier computation survives. The dynamic_casts leave other kinds
        // untouched.
        if (full) {
            if (auto* v = dynamic_cast<VariableObj*>(impl)) v->giveFreshType();
            if (auto* c = dynamic_cast<HartCommandObj*>(impl)) c->resetTransactions();
        }
        // Computing also during a validity request: nothing computes the item on
        // first use while it is being asked.
        const ComputeState before = impl->state;
        impl->state = ComputeState::Computing;

        Request req = requestFor(opName, options);
        // Local references keep the kernel, model and data model alive for the whole request, even
        // if the host's members are replaced meanwhile, for example through setDataModel.
        host::KernelPtr k = kernel;
        host::ModelPtr m = model;
        std::string name = reg.name;
        Ptr<host::IDDDataModel> dm = dataModel;
        runRequest(req, rec, [&] {
            switch (reg.kind) {
                case host::ItemKind::VARIABLE: {
                    // The static_casts follow reg.kind, which names the concrete object behind
                    // impl.
                    Ptr<host::IDDVariable> obj(static_cast<VariableObj*>(impl));
                    if (op == Operation::Validity)
                        rec.validity = dm->ComputeVarValidity(k, m, name, obj);
                    else if (op == Operation::VarType)
                        dm->ComputeVarType(k, m, name, obj);
                    else
                        dm->ComputeVarAttrs(k, m, name, obj);
                    break;
                }
                case host::ItemKind::COMMAND: {
                    Ptr<host::IDDHartCommand> obj(static_cast<HartCommandObj*>(impl));
                    dm->ComputeCmdAttrs(k, m, name, obj);
                    break;
                }
                case host::ItemKind::MENU: {
                    Ptr<host::IDDMenu> obj(static_cast<MenuObj*>(impl));
                    dm->ComputeMenuAttrs(k, m, name, obj);
                    break;
                }
                case host::ItemKind::METHOD: {
                    Ptr<host::IDDMethod> obj(static_cast<MethodObj*>(impl));
                    if (op == Operation::Validity)
                        rec.validity = dm->ComputeMethodValidity(k, m, name, obj);
                    else
                        dm->ComputeMethodAttrs(k, m, name, obj);
                    break;
                }
                case host::ItemKind::REFRESH: {
                    Ptr<host::IDDRefreshRelation> obj(static_cast<RefreshRelationObj*>(impl));
                    dm->ComputeRefreshSpecifier(k, m, name, obj);
                    break;
                }
                case host::ItemKind::UNIT: {
                    Ptr<host::IDDUnitRelation> obj(static_cast<UnitRelationObj*>(impl));
                    dm->ComputeUnitSpecifier(k, m, name, obj);
                    break;
                }
                case host::ItemKind::ITEM_ARRAY: {
                    Ptr<host::IDDItemArray> obj(static_cast<ItemArrayObj*>(impl));
                    dm->ComputeArrayAttrs(k, m, name, obj);
                    break;
                }
                case host::ItemKind::COLLECTION: {
                    Ptr<host::IDDMemberCollection> obj(static_cast<MemberCollectionObj*>(impl));
                    dm->ComputeCollectionAttrs(k, m, name, obj);
                    break;
                }
            }
        });
        // After a full computation the item is Computed or Failed; a validity request puts back
        // the state it found.
        impl->state = full ? (rec.error ? ComputeState::Failed : ComputeState::Computed) : before;
        return rec;
    }

    // Looks the name up without a kind and raises E_INVALIDARG when it is not registered.
    const RegisteredItem& registered(const std::string& name) const {
        const RegisteredItem* reg = items->find(name);
        if (!reg) plat::raise(hr::E_INVALIDARG, "refhost", "No item is registered under the name " + name);
        return *reg;
    }

    // An entry whose reference cannot be resolved gives name "" and kind -1, so positions still
    // match the list.
    static std::vector<ItemInfo> entriesOf(const ItemRefListObj& list) {
        std::vector<ItemInfo> out;
        for (const auto& r : list.data().entries) {
            auto info = refInfo(r);
            out.push_back(info ? ItemInfo{info->name, info->kind} : ItemInfo{"", -1});
        }
        return out;
    }

    // Declared first so it is also the last member destroyed, after every object that may hold
    // component code.
    std::unique_ptr<plat::Module> module;  // destroyed last (see ~Impl)
    ContextPtr ctx;
    Ptr<DiagnosticLogObj> log;
    Ptr<ItemCollectionObj> items;
    Ptr<ComponentModelObj> model;
    Ptr<KernelObj> kernel;
    Ptr<ItemRefListObj> commandList, relationList;
    Ptr<host::IDDDataModel> dataModel;
    std::map<std::string, Variant> values;
    // Records of requests the host ran on its own (first use, command numbers, type lookups), in
    // order; they accumulate over the host's life.
    std::vector<RequestRecord> firstUse;
    // The computed items, each with the names of the values it was computed from;
    // the read sets of the computations in progress, innermost last.
    struct Computation {
        Ptr<host::IDDItem> hold;  // keeps the item alive while it is listed
        std::set<std::string> reads;
    };
    // Keyed by the item's implementation pointer; the hold keeps that pointer valid.
    std::map<ItemBase*, Computation> computedFrom;
    // Mutable because the const value() records reads through it.
    mutable std::vector<std::set<std::string>*> recording;
    // Method runs.
    std::shared_ptr<MethodRun> session;                 // the run in progress
    std::vector<std::string> commitOrder;               // names written during it, first write first
    const std::map<std::string, Variant>* overlay = nullptr;  // staged values while a command builds
    // Unset until the first exchange that reaches a device or the first setDeviceValue.
    std::optional<std::map<std::string, Variant>> device;     // the transmitter's parameter store
    std::string lang = "en";
    mutable std::unordered_map<std::string, std::int16_t> varIds;
    mutable std::vector<std::string> varNames;
    // Number of registrations when the id cache was built; SIZE_MAX means never built.
    mutable std::size_t indexedItems = static_cast<std::size_t>(-1);
};

// ---------------------------------------------------------------- Host
Host::Host() : impl_(std::make_unique<Impl>()) {}
Host::~Host() = default;

std::size_t Host::liveObjects() { return refhost::liveObjects(); }

// The module and the data-model object are created before any member changes, so a failure keeps
// the old pair. The old data model is released before the old module is replaced.
void Host::loadModule(const std::string& path) {
    auto module = std::make_unique<plat::Module>(path);
    Ptr<host::IDDDataModel> dm = plat::createFromModule<host::IDDDataModel>(*module, qrv::CLSID_DDDataModel);
    impl_->dataModel = nullptr;
    impl_->module = std::move(module);
    impl_->dataModel = std::move(dm);
}

const plat::Module* Host::module() const { return impl_->module.get(); }

// Replaces only the data model; any loaded module stays.
void Host::setDataModel(Ptr<host::IDDDataModel> dataModel) { impl_->dataModel = std::move(dataModel); }

Ptr<host::IDDDataModel> Host::dataModel() const { return impl_->dataModel; }

// Needs a loaded module; a data model set through setDataModel is not enough.
Ptr<host::IKernelInformation> Host::createKernelInformation() const {
    if (!impl_->module) plat::raise(hr::E_UNEXPECTED, "refhost", "No module loaded");
    return plat::createFromModule<host::IKernelInformation>(*impl_->module, qrv::CLSID_KernelInformation);
}

RequestRecord Host::registerAll(const RequestOptions& options) {
    impl_->needDataModel();
    RequestRecord rec;
    Request req = Impl::requestFor("Registration", options);
    host::ModelPtr m = impl_->model;
    host::RefListPtr cl = impl_->commandList;
    host::RefListPtr rl = impl_->relationList;
    Ptr<host::IDDDataModel> dm = impl_->dataModel;
    using Init = void (host::IDDDataModel::*)(host::ModelPtr, host::RefListPtr, host::RefListPtr);
    static const std::pair<const char*, Init> inits[] = {
        {"InitVariables", &host::IDDDataModel::InitVariables},
        {"InitCommands", &host::IDDDataModel::InitCommands},
        {"InitCollections", &host::IDDDataModel::InitCollections},
        {"InitMenus", &host::IDDDataModel::InitMenus},
        {"InitEditDisplays", &host::IDDDataModel::InitEditDisplays},
        {"InitMethods", &host::IDDDataModel::InitMethods},
        {"InitRelations", &host::IDDDataModel::InitRelations},
        {"InitArrays", &host::IDDDataModel::InitArrays},
    };
    impl_->runRequest(req, rec, [&] {
        for (auto& [name, init] : inits) {
            rec.operation = name;
            ((*dm).*init)(m, cl, rl);
        }
        rec.operation = "Registration";
    });
    return rec;
}

std::vector<ItemInfo> Host::items() const {
    std::vector<ItemInfo> out;
    // Every registration in order, duplicates included.
    for (const auto& r : impl_->items->data().items) out.push_back(ItemInfo{r.name, r.kind});
    return out;
}

std::vector<ItemInfo> Host::commandList() const { return Impl::entriesOf(*impl_->commandList); }
std::vector<ItemInfo> Host::relationList() const { return Impl::entriesOf(*impl_->relationList); }

std::optional<std::int32_t> Host::kindOf(const std::string& name) const {
    const RegisteredItem* r = impl_->items->find(name);
    if (!r) return std::nullopt;
    return r->kind;
}

// Goes through store, so a change resets the items computed from this value.
void Host::setValue(const std::string& name, Variant value) { impl_->store(name, std::move(value)); }
void Host::clearValue(const std::string& name) { impl_->erase(name); }
Variant Host::value(const std::string& name) const { return impl_->value(name); }

RequestRecord Host::compute(const std::string& name, const RequestOptions& options, Operation operation) {
    const RegisteredItem& reg = impl_->registered(name);
    // A validity request sets no attributes: what the item holds was computed from
    // what it was computed from before.
    if (operation == Operation::Validity) return impl_->computeItem(reg, options, operation);
    return impl_->computeTracked(reg, options, operation);
}

// Runs any body as a request; the record's name and kind are left at their defaults.
RequestRecord Host::run(const std::string& operation, const std::function<void()>& body,
                        const RequestOptions& options) {
    RequestRecord rec;
    rec.operation = operation;
    Request req = Impl::requestFor(operation, options);
    impl_->runRequest(req, rec, body);
    return rec;
}

nlohmann::ordered_json Host::describe(const std::string& name, bool trace) {
    // A tracked attribute computation; the item's JSON is taken afterwards, even if it failed.
    RequestRecord rec = compute(name, RequestOptions{trace, std::nullopt});
    nlohmann::ordered_json j = itemJson(name);
    if (trace) {
        j["reads"] = rec.reads;
        j["calls"] = rec.calls;
        j["messages"] = rec.messages;
    }
    if (rec.error)
        j["error"] = {{"code", plat::hresultText(rec.error->code)},
                      {"source", rec.error->source},
                      {"description", rec.error->description}};
    return j;
}

MethodRunRecord Host::runMethod(const std::string& name, const MethodRunOptions& options) {
    // Needs a data model, a registered method and no run already in progress; every scripted
    // answer is checked before any state changes.
    impl_->needDataModel();
    const RegisteredItem* reg = impl_->items->find(name, host::ItemKind::METHOD);
    if (!reg) plat::raise(hr::E_INVALIDARG, "refhost", name + " is no registered method");
    if (impl_->session) plat::raise(hr::E_UNEXPECTED, "refhost", "A method run is in progress");

    for (const auto& [command, reply] : options.replies) checkReply(command, reply);
    auto run = std::make_shared<MethodRun>();
    run->answers.assign(options.answers.begin(), options.answers.end());
    // Answers for a command queue up in the order given.
    for (const auto& [command, reply] : options.replies) run->replies[command].push_back(reply);
    run->abortAt = options.abortAt;
    run->actionVariable = options.actionVariable;
    run->answerCheck = options.answerCheck;

    const std::map<std::string, Variant> before = impl_->values;
    impl_->session = run;
    impl_->commitOrder.clear();
    MethodRunRecord out;
    out.name = name;
    Request req = Impl::requestFor("ExecuteMethodBody", options.request);
    out.request.name = name;
    out.request.kind = host::ItemKind::METHOD;
    out.request.operation = "ExecuteMethodBody";
    host::KernelPtr k = impl_->kernel;
    host::ModelPtr m = impl_->model;
    Ptr<host::IDDDataModel> dm = impl_->dataModel;
    Ptr<host::IDDMethod> obj(static_cast<MethodObj*>(reg->impl));
    std::string n = name;
    plat::VBool inAbort = options.inAbort;
    impl_->runRequest(req, out.request, [&] { dm->ExecuteMethodBody(k, m, n, obj, inAbort); });
    // runRequest does not throw, so the session is always cleared here.
    impl_->session = nullptr;

    // The first context is the main body; any further ones are abort runs.
    out.bodyRan = !run->contexts.empty();
    out.aborted = run->firstAborted;
    if (run->contexts.size() > 1) out.abortRuns.assign(run->contexts.begin() + 1, run->contexts.end());
    out.calls = std::move(run->calls);
    out.units = std::move(run->units);
    out.traced = options.request.trace;
    out.refusedAnswer = std::move(run->refused);
    out.answersTaken = run->answersTaken;
    // Scripted transmitter answers left over, in the order they were given: of the
    // answers given for a command, the first ones were sent.
    std::map<std::int32_t, std::size_t> given, seen;
    // Example: command 3 given at indices 0, 2 and 5 with one answer left gives given 3 and unused
    // 1. seen runs 0, 1, 2, and only 2 >= 2, so index 5 is reported.
    for (const auto& r : options.replies) ++given[r.first];
    for (std::size_t i = 0; i < options.replies.size(); ++i) {
        const std::int32_t command = options.replies[i].first;
        auto q = run->replies.find(command);
        const std::size_t unused = q == run->replies.end() ? 0 : q->second.size();
        if (seen[command]++ >= given[command] - unused) out.unusedReplies.push_back(i);
    }
    // A value written the same (see sameValue) as what the host held before (an
    // unset value is Empty) is no change.
    for (const auto& v : impl_->commitOrder) {
        auto now = impl_->values.find(v);
        if (now == impl_->values.end()) continue;
        auto was = before.find(v);
        const Variant previous = was == before.end() ? Variant() : was->second;
        if (!sameValue(previous, now->second)) out.values.emplace_back(v, now->second);
    }
    impl_->commitOrder.clear();
    return out;
}

// A type already held is returned without any request.
std::optional<Host::VariableType> Host::variableType(const std::string& name) {
    const RegisteredItem* reg = impl_->items->find(name, host::ItemKind::VARIABLE);
    if (!reg) return std::nullopt;
    auto* var = static_cast<VariableObj*>(reg->impl);
    auto held = [&]() -> std::optional<VariableType> {
        auto* type = implOf<TypeInfoObj>(var->data().type);
        if (!type || !type->data().typeCode) return std::nullopt;
        return VariableType{*type->data().typeCode, type->data().size};
    };
    if (auto type = held()) return type;
    // Skipped during the variable's own computation, which would otherwise be entered again.
    if (!impl_->dataModel || var->state == ComputeState::Computing) return std::nullopt;
    // A look at the type only: the variable keeps its state, so that it is still
    // computed in full on first use.
    const ComputeState before = var->state;
    // Only the type is computed, and the state is put back, so first use still computes the
    // variable in full. The record goes into firstUse.
    impl_->firstUse.push_back(impl_->computeItem(*reg, RequestOptions{}, Operation::VarType));
    var->state = before;
    return held();
}

// Commands whose number is still unknown are computed, each recorded in firstUse; commands that
// still have no number are left out.
std::vector<std::pair<std::string, std::int32_t>> Host::commandNumbers() {
    std::vector<std::pair<std::string, std::int32_t>> out;
    for (const RegisteredItem& reg : impl_->commands()) {
        impl_->learnCommandNumber(reg, true);
        auto* c = static_cast<HartCommandObj*>(reg.impl);
        if (c->data().number) out.emplace_back(reg.name, *c->data().number);
    }
    return out;
}

void Host::setLanguage(std::string language) { impl_->lang = std::move(language); }
const std::string& Host::language() const { return impl_->lang; }

Variant Host::deviceValue(const std::string& name) const {
    // Before the device store exists, the host's own values stand for the device.
    const auto& store = impl_->device ? *impl_->device : impl_->values;
    auto it = store.find(name);
    return it == store.end() ? Variant() : it->second;
}

void Host::setDeviceValue(const std::string& name, Variant value) {
    // Copying the host's values first means that names never set on the device keep the host's
    // value.
    if (!impl_->device) impl_->device = impl_->values;
    (*impl_->device)[name] = std::move(value);
}

// Optional call fields appear only when set. The request's messages appear at the top level and
// again under trace.
nlohmann::ordered_json methodRunJson(const MethodRunRecord& r) {
    using json = nlohmann::ordered_json;
    json calls = json::array();
    for (const auto& c : r.calls) {
        json j = {{"builtin", c.builtin}, {"args", c.args}, {"result", c.result}};
        if (!c.reply.is_null()) j["reply"] = c.reply;
        if (c.shown) j["shown"] = *c.shown;
        if (c.aborts) j["aborts"] = true;
        if (!c.locals.is_null()) j["locals"] = c.locals;
        calls.push_back(std::move(j));
    }
    json values = json::object();
    for (const auto& [name, v] : r.values) values[name] = typedValue(v);
    json units = json::array();
    for (const auto& u : r.units)
        units.push_back({{"code", u.code}, {"factor", u.factor}, {"offset", u.offset}, {"text", u.text},
                         {"extra", u.extra}});
    json j = {{"name", r.name},         {"record", "method-run"},
              {"calls", std::move(calls)}, {"aborted", r.aborted},       {"abort_runs", r.abortRuns},
              {"values", std::move(values)}, {"messages", r.request.messages}, {"units", std::move(units)}};
    if (r.traced)
        j["trace"] = {{"calls", r.request.calls}, {"reads", r.request.reads}, {"messages", r.request.messages}};
    if (r.request.error)
        j["error"] = {{"code", plat::hresultText(r.request.error->code)},
                      {"source", r.request.error->source},
                      {"description", r.request.error->description}};
    return j;
}

// Returned by reference; later requests append to it.
const std::vector<RequestRecord>& Host::firstUseRequests() const { return impl_->firstUse; }

Ptr<host::IKernel> Host::kernel() const { return impl_->kernel; }
Ptr<host::IComponentModel> Host::componentModel() const { return impl_->model; }
Ptr<host::IDDItemRefList> Host::commandListObject() const { return impl_->commandList; }
Ptr<host::IDDItemRefList> Host::relationListObject() const { return impl_->relationList; }
const std::vector<std::string>& Host::diagnostics() const { return impl_->log->data().lines; }

// Returns null for an unregistered name.
ItemBase* Host::item(const std::string& name) const {
    const RegisteredItem* r = impl_->items->find(name);
    return r ? r->impl : nullptr;
}

const ContextPtr& Host::context() const { return impl_->ctx; }

}  // namespace refhost
