#pragma once
// The reference host: an in-memory implementation of every host interface that the
// component calls, built to test the component through its module's entry points
// as a real host would use it.
//
// A Host owns the component model (item collection and diagnostics log), the
// kernel, the host's CommandList and RelationList, and the variables' values. While
// it exists, the host classes (host::kHostClasses) are registered in the process's
// plat::ClassRegistry, so the component creates this host's objects. With several
// Host objects alive, the one made last serves the class registry.
//
// Requests. Every call into the data model runs as a request (registerAll, compute,
// run). A request counts the host calls the component makes; it can trace them, and
// it can inject a fault at the N-th one. A request answers a RequestRecord with
// what happened; a failure of the component's call (an error raised by the
// component, or reaching it from a host call) is caught and reported there.
//
// Host choices that the component relies on:
//  - Before each attribute computation of a variable the host gives it a new,
//    empty type object; before each computation of a command an empty transaction
//    list. Menus, relations, arrays and collections are rebuilt by the component.
//  - Items the component looks into before the host ever computed them are computed
//    on first use: a variable whose type another computation reads (borrowed entry
//    texts), an item array or collection looked up through the kernel, or whose
//    elements an INDEX type walks. Such a computation is a request of its own (its
//    calls, reads, messages and faults do not count in the request that caused
//    it); it never runs for an item that is being computed. The host builds on
//    a computed item only while the values it was computed from stand, its own
//    reads and those of the items it looked into, whoever asked for it (the host
//    on its own, on first use or to learn a command's number, or the embedding
//    program): when one of them changes (set or cleared by the embedding program,
//    committed by a run, or laid over by the staged values a command is built
//    with, and again when they are taken away) the item is computed afresh at
//    the host's next use of it. Until then an item the embedding program
//    computed holds what its request set.
//  - Values are stored exactly as they are set (by the embedding program, committed
//    by a run or written from a transmitter's answer); an unset value is Empty. A
//    value is a change of the one the host holds unless it is the same value
//    (sameValue): of the same type and the same representation, so that Long 1 and
//    Double 1.0 differ, and so do Double 0.0 and -0.0. A value set, committed, or
//    laid over by the staged values a command is built with, that is the same as
//    the one held changes nothing: the host keeps what it holds, builds on what it
//    computed from it, and a run's record does not list it.
//  - Lookups: IKernel.Lookup{Variable,ItemArray,Collection,Method} find the item
//    registered (last) under the reference's name and kind, and answer Nothing for
//    an unknown name or another kind. LookupElement answers the registered item
//    that the first element with the index refers to: an integral, Single or
//    Double index matches numerically (a Long 65537 does not match 1); Empty,
//    Null and text select no element; an element without reference, or with a
//    reference to an unregistered item, answers Nothing. LookupMember likewise by
//    the exact member name (a String).
//  - The host checks what it is handed: a flag index outside its set, a list
//    position outside the list (Before beyond Count + 1, After other than 0),
//    Nothing added to a list or stored as an entry, and an item registered under
//    a reference of another kind or none raise plat::Error (E_INVALIDARG or
//    E_POINTER) instead of being stored.
//
// Method runs (runMethod; the context itself is described in refhost/method.h):
//  - runMethod calls ExecuteMethodBody for a registered method as one request,
//    with the run's scripted dialog answers, transmitter answers and abort point.
//    An answer that does not fit what it answers (see method.h) stops the run: the
//    record's refusedAnswer says which and why. A transmitter answer that no
//    device gives (replyProblem: a status beyond a byte, or the communication
//    status 0x80 that names no error) raises plat::Error (E_INVALIDARG) before
//    the run starts.
//  - The simulated transmitter keeps a parameter store, a copy of the host's
//    values taken at its first exchange. For an exchange the host computes the
//    command (ComputeCmdAttrs, as a request of its own) while its values read
//    with the context's staged values laid over them, so that element references
//    follow the indexes the body assigned. The transmitter's answer is the next
//    scripted one for that command number, else response code 0, device status
//    0, communication status 0. When the device answers without a communication
//    error (communication status 0) and with success or a warning code of the
//    command, it has carried out the request: it stores the request's variable
//    values into its store and answers the reply's variables from it,
//    response_code and device_status answering the code and status (as Long);
//    the host writes them to its values. A nonzero communication status or an
//    error code means the device has not carried out the request: it takes
//    nothing of it into its store, and its answer carries only response_code and
//    device_status. Every communication status the host takes other than 0 sets
//    one of the error bits 0x01 to 0x7F that the status policies test, so a
//    method whose policy aborts on communication errors never goes on as if the
//    device had carried out a request it did not.
//  - The host language is English ("en") unless setLanguage chooses another.
//
// Trace format (RequestRecord::calls): one text per host call, in call order:
//   "IDDVariable.put_Label(\"MAX. FLOW\")"   interface.operation(arguments)
//   "new DDTypeInfo"                          creation through the class registry
//   "IKernel.LookupVariable(SWLock)"          kernel lookups name the item unquoted
//   "IKernel.LookupElement(dynamic_variables, Integer 1)"
// Arguments: strings quoted (JSON escapes), numbers plain (Booleans as -1/0),
// Variants as "<Type> <value>" ("Integer 1", "Long 80573", "Double 0.5",
// "String \"x\"", "Empty", "Null", "Boolean True"), objects by host class
// ("DDTypeInfo", "DDItemRef(SWLock, 0)", "DDVariable(SWLock)"), "Nothing" for an
// empty object. QueryInterface, AddRef and Release are never listed or counted.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/component.h"
#include "plat/platform.h"
#include "refhost/method.h"
#include "refhost/objects.h"

namespace refhost {

// A registered item or a list entry: item name and ItemKind.
struct ItemInfo {
    std::string name;
    std::int32_t kind = 0;
    friend bool operator==(const ItemInfo&, const ItemInfo&) = default;
};

// A failure, as plat::Error carries it.
struct ErrorInfo {
    plat::HResult code = 0;
    std::string source;
    std::string description;
};

struct RequestOptions {
    bool trace = false;                 // collect RequestRecord::calls
    std::optional<std::size_t> failAt = std::nullopt;  // fail the host call with this 1-based number
};

// What happened during one request.
struct RequestRecord {
    std::string name;        // the item ("" for registration and run())
    std::int32_t kind = -1;  // its ItemKind (-1 when none)
    std::string operation;   // "ComputeVarAttrs", "InitCommands", ...
    std::size_t callCount = 0;           // host calls made (as counted for failAt)
    std::vector<std::string> calls;      // trace, when RequestOptions::trace
    std::vector<std::string> reads;      // names passed to IKernel.LookupVariable, in order
    std::vector<std::string> messages;   // diagnostics lines written
    std::optional<ErrorInfo> error;      // the failure of the component's call
    std::optional<plat::VBool> validity; // the answer of a validity operation
    bool ok() const { return !error; }
};

// How runMethod runs a method.
struct MethodRunOptions {
    plat::VBool inAbort = plat::kFalse;                 // handed to ExecuteMethodBody
    std::vector<plat::Variant> answers;                  // dialog answers, taken in order
    std::vector<std::pair<std::int32_t, ScriptedReply>> replies;  // per command number, used in order
    std::optional<std::size_t> abortAt;                  // the 1-based aborting builtin that aborts
    std::optional<std::string> actionVariable;           // the variable whose action runs (IGetVal)
    AnswerCheck answerCheck;                             // checks answers for variables, when set
    RequestOptions request;                              // trace and fault injection of the request
};

// What one method run did.
struct MethodRunRecord {
    std::string name;
    RequestRecord request;          // the ExecuteMethodBody request
    bool bodyRan = false;           // the component obtained a method context for the run
    bool aborted = false;           // the run's own context was aborted
    std::vector<std::string> abortRuns;  // the methods whose contexts were obtained after the run's own
    std::vector<BuiltinCall> calls;      // every builtin call, in order
    // Committed values the run changed: each one not the same (sameValue) as the
    // value the host held before the run, in the order first written.
    std::vector<std::pair<std::string, plat::Variant>> values;
    std::vector<UnitRow> units;
    bool traced = false;                 // the request traced its host calls (request.calls)
    std::optional<RefusedAnswer> refusedAnswer;  // the answer that stopped the run, if one did
    std::size_t answersTaken = 0;        // dialog answers the run took
    std::vector<std::size_t> unusedReplies;  // positions in MethodRunOptions::replies of answers never sent
};

// Which operation a request on one item runs.
enum class Operation {
    Attributes,  // the attribute operation of the item's kind (ComputeVarAttrs, ComputeCmdAttrs, ...)
    VarType,     // ComputeVarType (variables only)
    Validity,    // ComputeVarValidity / ComputeMethodValidity (variables and methods only)
};

class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Number of host objects alive in the process: after a Host is destroyed and
    // everything the embedding program held is released, 0 means the component
    // kept no reference to a host object.
    static std::size_t liveObjects();

    // ---------------------------------------------------------------- the component
    // Loads the module and creates its data model through the module's class factory.
    // Raises plat::Error when the module cannot load or has no data model class.
    void loadModule(const std::string& path);
    // The loaded module, or nullptr.
    const plat::Module* module() const;
    // Serves the given data model instead of the module's (or none).
    void setDataModel(plat::Ptr<host::IDDDataModel> dataModel);
    plat::Ptr<host::IDDDataModel> dataModel() const;
    // A new KernelInformation instance from the loaded module.
    plat::Ptr<host::IKernelInformation> createKernelInformation() const;

    // ---------------------------------------------------------------- registration
    // One request that calls the eight registration operations in interface order:
    // InitVariables, InitCommands, InitCollections, InitMenus, InitEditDisplays,
    // InitMethods, InitRelations, InitArrays. Stops at the first failure; the
    // record's operation then names the failing one.
    RequestRecord registerAll(const RequestOptions& options = {});
    // The registered items, in registration order.
    std::vector<ItemInfo> items() const;
    // The entries of the host's CommandList and RelationList, in list order.
    std::vector<ItemInfo> commandList() const;
    std::vector<ItemInfo> relationList() const;
    // The ItemKind of the item registered last under `name`, if any.
    std::optional<std::int32_t> kindOf(const std::string& name) const;

    // ---------------------------------------------------------------- values
    void setValue(const std::string& name, plat::Variant value);
    void clearValue(const std::string& name);
    plat::Variant value(const std::string& name) const;  // Empty when unset

    // ---------------------------------------------------------------- requests
    // One request on the registered item `name`: the operation fitting its kind.
    // Raises plat::Error (E_INVALIDARG) for a name that is not registered or an
    // operation the kind does not have, E_UNEXPECTED without a data model.
    RequestRecord compute(const std::string& name, const RequestOptions& options = {},
                          Operation operation = Operation::Attributes);
    // Runs `body` (calls into the data model made by the caller) as one request.
    RequestRecord run(const std::string& operation, const std::function<void()>& body,
                      const RequestOptions& options = {});
    // Computes `name` (one attribute request) and answers its JSON: the item's
    // attributes as the host holds them, with "reads", "calls" and "messages" when
    // `trace`, and "error" when the request failed.
    nlohmann::ordered_json describe(const std::string& name, bool trace = false);
    // The JSON of the item's attributes as the host holds them now (no request).
    nlohmann::ordered_json itemJson(const std::string& name) const;
    // ---------------------------------------------------------------- method runs
    // Runs the registered method `name` through ExecuteMethodBody. Raises
    // plat::Error (E_INVALIDARG) when `name` is no registered method, E_UNEXPECTED
    // without a data model; a failure of the run itself is in the record.
    MethodRunRecord runMethod(const std::string& name, const MethodRunOptions& options = {});
    void setLanguage(std::string language);
    const std::string& language() const;
    // The simulated transmitter's parameter store (Empty when it holds nothing
    // under `name`); setting a value before the first exchange takes the host's
    // values first.
    plat::Variant deviceValue(const std::string& name) const;
    void setDeviceValue(const std::string& name, plat::Variant value);
    // The TypeCode and the size (in bytes, when set) of the registered variable's
    // type as the host holds them, or nothing when it has no type code (or `name`
    // is no variable). When the host holds no type code yet it asks
    // ComputeVarType (a request of its own, listed with the first-use requests);
    // the variable keeps its computation state.
    struct VariableType {
        std::int32_t typeCode;
        std::optional<std::int16_t> size;
    };
    std::optional<VariableType> variableType(const std::string& name);
    // The registered commands with their HART numbers, in registration order.
    // Commands whose number the host does not know yet are computed first (each a
    // request of its own, with the values as they are: set the values first); a
    // command whose computation gives no number is left out.
    std::vector<std::pair<std::string, std::int32_t>> commandNumbers();

    // Requests the host ran to compute items on first use, in order.
    const std::vector<RequestRecord>& firstUseRequests() const;

    // ---------------------------------------------------------------- host objects
    plat::Ptr<host::IKernel> kernel() const;
    plat::Ptr<host::IComponentModel> componentModel() const;
    plat::Ptr<host::IDDItemRefList> commandListObject() const;
    plat::Ptr<host::IDDItemRefList> relationListObject() const;
    // Every line written to the diagnostics log, in order.
    const std::vector<std::string>& diagnostics() const;
    // The host object of the item registered last under `name`, or nullptr.
    ItemBase* item(const std::string& name) const;
    template <class T>
    T* itemAs(const std::string& name) const {
        return dynamic_cast<T*>(item(name));
    }
    // The request context shared by this host's objects.
    const ContextPtr& context() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether `a` and `b` are the same value as the host tells values apart: of the
// same type and the same representation. Numbers kept as floating point (Single,
// Double) are compared bit for bit (0.0 and -0.0 differ, a NaN is the same as a
// NaN with the same bits); objects by identity; everything else by its value
// (plat::Variant's ==). Every comparison of a value the host holds with a new one
// uses this.
bool sameValue(const plat::Variant& a, const plat::Variant& b);

// ---------------------------------------------------------------- JSON pieces
// {"type":"Integer","value":15}; Empty and Null carry "value": null, Booleans
// true/false, non-finite numbers "NaN", "Infinity", "-Infinity", objects their
// trace name.
nlohmann::ordered_json typedValue(const plat::Variant& v);
// {"name","record":"method-run","calls":[{"builtin","args","result",
// "reply"?,"shown"?,"aborts"?,"locals"?}],"aborted","abort_runs","values":{var: typed},
// "messages","units":[{"code","factor","offset","text","extra"}]}, with
// "trace":{"calls","reads","messages"} when the request traced (the host calls of
// the whole run, abort methods included), and "error" when the run failed.
// "record" says what kind of record this is; "kind" is kept for item kinds.
nlohmann::ordered_json methodRunJson(const MethodRunRecord& record);
// {"name","kind"} of a reference, null for Nothing.
nlohmann::ordered_json refJson(const plat::Ptr<host::IDDItemRef>& ref);
// An item kind as every output spells it: its name in host::ItemKind ("VARIABLE",
// "ITEM_ARRAY", ...); a kind without a name stays a number.
nlohmann::ordered_json kindJson(std::int32_t kind);
// A code of one of the host's code sets with its name: {"code": 4, "name":
// "ENUMERATED"}; "name" is null when the set has no name for the code.
nlohmann::ordered_json codeJson(std::int32_t code, std::string_view name);

}  // namespace refhost
