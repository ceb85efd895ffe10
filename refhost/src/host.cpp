#include "refhost/host.h"

#include <algorithm>
#include <map>

#include "qrv/server_ids.h"

namespace refhost {

using plat::Ptr;
using plat::Variant;
namespace hr = plat::hr;

// ---------------------------------------------------------------- class registry
namespace {
// Contexts of the living hosts; the last one serves the class registry.
std::vector<ContextPtr>& hostStack() {
    static std::vector<ContextPtr> stack;
    return stack;
}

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

void popHost(const ContextPtr& ctx) {
    auto& stack = hostStack();
    stack.erase(std::remove(stack.begin(), stack.end(), ctx), stack.end());
    if (stack.empty())
        for (const host::HostClass& c : host::kHostClasses) plat::ClassRegistry::instance().remove(c.clsid);
}

ErrorInfo errorOf(const plat::Error& e) { return ErrorInfo{e.code(), e.source(), e.description()}; }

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

// ---------------------------------------------------------------- Impl
class Host::Impl final : public Engine {
public:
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
        popHost(ctx);
        module.reset();
    }

    // ---- Engine
    Variant value(const std::string& name) const override {
        auto it = values.find(name);
        return it == values.end() ? Variant() : it->second;
    }

    void computeOnFirstUse(ItemBase& item) override {
        if (item.state != ComputeState::Never || !dataModel || ctx->requests.empty()) return;
        std::string name = item.boundName();
        const RegisteredItem* reg = items->find(name, item.itemKind());
        if (!reg || reg->impl != &item) return;  // not a registered item of this host
        firstUse.push_back(computeItem(*reg, RequestOptions{}, Operation::Attributes));
    }

    // ---- requests
    // Runs `body` as the request `req`, filling `rec` with its outcome.
    void runRequest(Request& req, RequestRecord& rec, const std::function<void()>& body) {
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
        ctx->requests.erase(std::find(ctx->requests.begin(), ctx->requests.end(), &req));
        rec.callCount = req.count;
        rec.calls = std::move(req.calls);
        rec.reads = std::move(req.reads);
        rec.messages = std::move(req.messages);
    }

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
        if (full) {
            if (auto* v = dynamic_cast<VariableObj*>(impl)) v->giveFreshType();
            if (auto* c = dynamic_cast<HartCommandObj*>(impl)) c->resetTransactions();
        }
        // Computing also during a validity request: nothing computes the item on
        // first use while it is being asked.
        const ComputeState before = impl->state;
        impl->state = ComputeState::Computing;

        Request req = requestFor(opName, options);
        host::KernelPtr k = kernel;
        host::ModelPtr m = model;
        std::string name = reg.name;
        Ptr<host::IDDDataModel> dm = dataModel;
        runRequest(req, rec, [&] {
            switch (reg.kind) {
                case host::ItemKind::VARIABLE: {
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
        impl->state = full ? (rec.error ? ComputeState::Failed : ComputeState::Computed) : before;
        return rec;
    }

    const RegisteredItem& registered(const std::string& name) const {
        const RegisteredItem* reg = items->find(name);
        if (!reg) plat::raise(hr::E_INVALIDARG, "refhost", "No item is registered under the name " + name);
        return *reg;
    }

    static std::vector<ItemInfo> entriesOf(const ItemRefListObj& list) {
        std::vector<ItemInfo> out;
        for (const auto& r : list.data().entries) {
            auto info = refInfo(r);
            out.push_back(info ? ItemInfo{info->name, info->kind} : ItemInfo{"", -1});
        }
        return out;
    }

    std::unique_ptr<plat::Module> module;  // destroyed last (see ~Impl)
    ContextPtr ctx;
    Ptr<DiagnosticLogObj> log;
    Ptr<ItemCollectionObj> items;
    Ptr<ComponentModelObj> model;
    Ptr<KernelObj> kernel;
    Ptr<ItemRefListObj> commandList, relationList;
    Ptr<host::IDDDataModel> dataModel;
    std::map<std::string, Variant> values;
    std::vector<RequestRecord> firstUse;
};

// ---------------------------------------------------------------- Host
Host::Host() : impl_(std::make_unique<Impl>()) {}
Host::~Host() = default;

std::size_t Host::liveObjects() { return refhost::liveObjects(); }

void Host::loadModule(const std::string& path) {
    auto module = std::make_unique<plat::Module>(path);
    Ptr<host::IDDDataModel> dm = plat::createFromModule<host::IDDDataModel>(*module, qrv::CLSID_DDDataModel);
    impl_->dataModel = nullptr;
    impl_->module = std::move(module);
    impl_->dataModel = std::move(dm);
}

const plat::Module* Host::module() const { return impl_->module.get(); }

void Host::setDataModel(Ptr<host::IDDDataModel> dataModel) { impl_->dataModel = std::move(dataModel); }

Ptr<host::IDDDataModel> Host::dataModel() const { return impl_->dataModel; }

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

void Host::setValue(const std::string& name, Variant value) { impl_->values[name] = std::move(value); }
void Host::clearValue(const std::string& name) { impl_->values.erase(name); }
Variant Host::value(const std::string& name) const { return impl_->value(name); }

RequestRecord Host::compute(const std::string& name, const RequestOptions& options, Operation operation) {
    return impl_->computeItem(impl_->registered(name), options, operation);
}

RequestRecord Host::run(const std::string& operation, const std::function<void()>& body,
                        const RequestOptions& options) {
    RequestRecord rec;
    rec.operation = operation;
    Request req = Impl::requestFor(operation, options);
    impl_->runRequest(req, rec, body);
    return rec;
}

nlohmann::ordered_json Host::describe(const std::string& name, bool trace) {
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

const std::vector<RequestRecord>& Host::firstUseRequests() const { return impl_->firstUse; }

Ptr<host::IKernel> Host::kernel() const { return impl_->kernel; }
Ptr<host::IComponentModel> Host::componentModel() const { return impl_->model; }
Ptr<host::IDDItemRefList> Host::commandListObject() const { return impl_->commandList; }
Ptr<host::IDDItemRefList> Host::relationListObject() const { return impl_->relationList; }
const std::vector<std::string>& Host::diagnostics() const { return impl_->log->data().lines; }

ItemBase* Host::item(const std::string& name) const {
    const RegisteredItem* r = impl_->items->find(name);
    return r ? r->impl : nullptr;
}

const ContextPtr& Host::context() const { return impl_->ctx; }

}  // namespace refhost
