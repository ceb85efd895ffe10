// The reference host's method context, driven by method bodies written here: a
// data model that answers every request with the module's own, except that
// ExecuteMethodBody runs the body set for the method's name. The bodies call the
// builtins as the component's bodies do, so staging and commit, full-width
// integers, language sections, the abort list, the ways a run aborts, dialog
// answers and the simulated transmitter are checked against real registered
// variables and commands.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/component.h"
#include "host/host.h"
#include "plat/platform.h"
#include "refhost/host.h"

#ifndef QRV_MODULE_PATH
// When the build passes no module path, this empty default makes SetUp skip every MethodContext
// fixture test through its strlen check; the MethodLanguage test does not depend on it.
#define QRV_MODULE_PATH ""  // the build defines the module's full path
#endif

namespace {

using plat::Ptr;
using plat::Variant;
using refhost::Host;
using refhost::MethodRunOptions;
using refhost::MethodRunRecord;
using refhost::ScriptedReply;
namespace sa = host::StatusAction;

// What a body gets: the arguments of ExecuteMethodBody.
struct Call {
    host::KernelPtr kernel;
    host::ModelPtr model;
    // name, obj and inAbort are references to ExecuteMethodBody's own parameters, so a Call is
    // valid only while that call lasts, and a body that writes c.inAbort writes the caller's
    // variable.
    std::string& name;
    Ptr<host::IDDMethod>& obj;
    plat::VBool& inAbort;
    // Asks the model again on each call, passing the method's Obj and name; the tests keep the
    // result in a local ctx so that all builtins of one run go through a single context pointer.
    Ptr<host::IMethodContext> context() const { return model->GetMethodContext(obj, name); }
};
using Body = std::function<void(Call&)>;

// Wraps the module's data model and forwards every IDDDataModel request to it unchanged, except
// ExecuteMethodBody, which runs a body from `bodies` when one is registered under the method's
// name and otherwise falls back to the module's own body. The fixture installs it before
// registration, so it sees every request the host makes during registration and during runs.
class ScriptedModel final : public plat::Object<host::IDDDataModel> {
public:
    // inner is the data model the host held after loading the module; the wrapper only adds
    // behaviour in front of it.
    explicit ScriptedModel(Ptr<host::IDDDataModel> inner) : inner_(std::move(inner)) {}
    // Keyed by the exact method name. Entries persist for the whole test, so a body set for one
    // run stays in force for later runs of the same name until it is overwritten.
    std::map<std::string, Body> bodies;

    // These forwarders, like the two macro families below, pass their arguments straight to the
    // inner model, so registration and attribute computation behave exactly as the module's own
    // model does.
    std::int32_t GetIDOfName(const std::string& n) override { return inner_->GetIDOfName(n); }
    Variant Invoke(std::int32_t id, std::uint16_t flags, std::vector<Variant>& a) override {
        return inner_->Invoke(id, flags, a);
    }
    Ptr<plat::IKeyedCollection> GetCompilerAttrs() override { return inner_->GetCompilerAttrs(); }
// Expands to the eight Init overrides; they share one signature and differ only in the inner
// method they call.
#define FORWARD_INIT(Op) \
    void Op(host::ModelPtr m, host::RefListPtr c, host::RefListPtr r) override { inner_->Op(m, c, r); }
    FORWARD_INIT(InitVariables)
    FORWARD_INIT(InitCommands)
    FORWARD_INIT(InitCollections)
    FORWARD_INIT(InitMenus)
    FORWARD_INIT(InitEditDisplays)
    FORWARD_INIT(InitMethods)
    FORWARD_INIT(InitRelations)
    FORWARD_INIT(InitArrays)
#undef FORWARD_INIT
#define FORWARD_COMPUTE(R, Op, T)                                                            \
    R Op(host::KernelPtr k, host::ModelPtr m, std::string& n, Ptr<T>& o) override {          \
        return inner_->Op(k, m, n, o);                                                       \
    }
    FORWARD_COMPUTE(Ptr<host::IDDItemArray>, ComputeArrayAttrs, host::IDDItemArray)
    FORWARD_COMPUTE(Ptr<host::IDDHartCommand>, ComputeCmdAttrs, host::IDDHartCommand)
    FORWARD_COMPUTE(Ptr<host::IDDMemberCollection>, ComputeCollectionAttrs, host::IDDMemberCollection)
    FORWARD_COMPUTE(Ptr<plat::IUnknown>, ComputeEditDisplayAttrs, plat::IUnknown)
    FORWARD_COMPUTE(Ptr<host::IDDMenu>, ComputeMenuAttrs, host::IDDMenu)
    FORWARD_COMPUTE(Ptr<host::IDDMethod>, ComputeMethodAttrs, host::IDDMethod)
    FORWARD_COMPUTE(Ptr<host::IDDRefreshRelation>, ComputeRefreshSpecifier, host::IDDRefreshRelation)
    FORWARD_COMPUTE(Ptr<host::IDDUnitRelation>, ComputeUnitSpecifier, host::IDDUnitRelation)
    FORWARD_COMPUTE(Ptr<host::IDDVariable>, ComputeVarAttrs, host::IDDVariable)
    FORWARD_COMPUTE(Ptr<plat::IUnknown>, ComputeWriteAsOneSpecifier, plat::IUnknown)
    FORWARD_COMPUTE(plat::VBool, ComputeMethodValidity, host::IDDMethod)
    FORWARD_COMPUTE(Ptr<host::IDDVariable>, ComputeVarType, host::IDDVariable)
    FORWARD_COMPUTE(plat::VBool, ComputeVarValidity, host::IDDVariable)
#undef FORWARD_COMPUTE
    void ExecuteMethodBody(host::KernelPtr k, host::ModelPtr m, std::string& n, Ptr<host::IDDMethod>& o,
                           plat::VBool& inAbort) override {
        // The lookup uses the method name the host passes. A name without a scripted body runs the
        // module's real body, so abort methods and other unscripted methods still work.
        auto it = bodies.find(n);
        if (it == bodies.end()) return inner_->ExecuteMethodBody(k, m, n, o, inAbort);
        // Bundles references to the arguments rather than copies, so a body sees and can change
        // the same Obj, name and InAbort flag that the host passed in.
        Call c{k, m, n, o, inAbort};
        it->second(c);
    }

private:
    // The module's model. Every forwarded call goes through it, so it must stay alive as long as
    // this wrapper does.
    Ptr<host::IDDDataModel> inner_;
};

// The abort protocol as the component's bodies run it: every listed abort method
// as a body of its own, with InAbort True and the aborted method's Obj.
void runAbortList(Call& c, const Ptr<host::IMethodContext>& ctx, ScriptedModel& model) {
    // The list is read once before the loop; Count() is re-evaluated on each step, and each entry
    // is executed through the wrapper in list order, so a scripted body for an abort method takes
    // part as well.
    auto list = ctx->get_AbortMethods();
    for (std::int32_t i = 0; i < list->Count(); ++i) {
        std::string name = list->Item(i)->get_Name();
        // A fresh flag for each abort method, because ExecuteMethodBody takes InAbort by reference
        // and a body could change it. It is set True so the abort method's body can tell that it
        // is running during an abort.
        plat::VBool inAbort = plat::kTrue;
        // Passes the aborted method's Obj, not the abort method's own, matching the protocol
        // described above; the callee still obtains a context of its own through that Obj and its
        // name.
        model.ExecuteMethodBody(c.kernel, c.model, name, c.obj, inAbort);
    }
}

// Returns the abort list's names in list order, and checks along the way that every entry is a
// METHOD item, which is the only kind the list should hold.
std::vector<std::string> abortNames(const Ptr<host::IMethodContext>& ctx) {
    std::vector<std::string> out;
    auto list = ctx->get_AbortMethods();
    for (std::int32_t i = 0; i < list->Count(); ++i) {
        // Counted as a test failure without stopping the loop, so a wrong kind still lets the
        // caller compare the names.
        EXPECT_EQ(list->Item(i)->get_Kind(), host::ItemKind::METHOD);
        out.push_back(list->Item(i)->get_Name());
    }
    return out;
}

// Creates a char array through the host's class factory and fixes its capacity before any text or
// send uses it. CharArraysKeepTheirCapacity shows that the capacity counts characters, while Item
// indexes bytes.
Ptr<host::IDDLocalCharArray> charArray(std::int32_t size) {
    auto a = host::create<host::IDDLocalCharArray>(host::CLSID_DDLocalCharArray);
    a->put_Size(size);
    return a;
}

// Each test gets a freshly loaded module wrapped in a ScriptedModel, with all items registered.
// Bodies are installed either through run(), which also requires success, or directly in
// model_->bodies when a test expects the run to fail.
class MethodContext : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips cleanly instead of failing when the build gave no module path.
        if (std::strlen(QRV_MODULE_PATH) == 0) GTEST_SKIP() << "QRV_MODULE_PATH not defined";
        host_ = std::make_unique<Host>();
        // Order matters here. The module must be loaded first so that dataModel() returns its
        // model, that model is wrapped, and the wrapper is installed before registerAll so
        // registration already goes through it.
        host_->loadModule(QRV_MODULE_PATH);
        model_ = plat::makeObject<ScriptedModel>(host_->dataModel());
        // Hands the host the wrapper as a plain IDDDataModel pointer, while the fixture keeps the
        // concrete type so tests can edit `bodies`.
        host_->setDataModel(Ptr<host::IDDDataModel>(model_.get()));
        // The description is streamed only when the assertion fails, so error is dereferenced only
        // when it is set.
        auto r = host_->registerAll();
        ASSERT_TRUE(r.ok()) << r.error->description;
    }
    void TearDown() override {
        // The wrapper is released before the host, which holds the other reference to it.
        model_ = nullptr;
        host_.reset();
    }
    // Runs `body` as the method `name` and expects the run to succeed.
    MethodRunRecord run(const std::string& name, Body body, const MethodRunOptions& options = {}) {
        // Replaces any earlier body of the same name. The body is moved in and stays registered
        // after the run.
        model_->bodies[name] = std::move(body);
        MethodRunRecord r = host_->runMethod(name, options);
        // Same reasoning as in SetUp: request.error is dereferenced only inside the failure
        // message, which gtest builds only when the error is set.
        EXPECT_FALSE(r.request.error) << r.request.error->description;
        return r;
    }

    // Owns the loaded module and the simulated transmitter for the test's duration.
    std::unique_ptr<Host> host_;
    // The same object the host uses as its data model, kept with its concrete type.
    Ptr<ScriptedModel> model_;
};

// ---------------------------------------------------------------- values
TEST_F(MethodContext, AssignedValuesAreStagedReadBackAtFullWidthAndCommittedBySaveValues) {
    // Committed starting values, so that staged and committed reads can be told apart: SWLock is 0
    // in the host until SaveValues.
    host_->setValue("SWLock", Variant::long_(0));
    host_->setValue("polling_address", Variant::long_(3));
    MethodRunRecord r = run("loop_test", [&](Call& c) {
        auto ctx = c.context();
        // 80573 is larger than both 32767 and 65535, so the three integer readers returning it
        // shows that they keep the full width rather than truncating to 16 bits.
        ctx->IAssign("SWLock", 80573);
        EXPECT_EQ(ctx->IVarValue("SWLock"), 80573);
        EXPECT_EQ(ctx->LVarValue("SWLock"), 80573);
        EXPECT_EQ(ctx->IntValue("SWLock"), 80573);
        // The host still reports 0 while the context reads 80573: the assignment lives only in the
        // run's staging.
        EXPECT_EQ(host_->value("SWLock"), Variant::long_(0)) << "staged, not committed";
        // -70000 is negative and also outside 16 bits. It is staged before SaveValues, so it is
        // committed with the rest.
        ctx->AssignInt("polling_address", -70000);
        // VAssign copies SWLock's staged value, not the host's committed 0, which the next read
        // shows as 80573.
        ctx->VAssign("SilPasswordStart", "SWLock");
        EXPECT_EQ(ctx->IVarValue("SilPasswordStart"), 80573);
        // SaveValues returns 0 here and commits every staged value so far: SWLock, polling_address
        // and SilPasswordStart.
        EXPECT_EQ(ctx->SaveValues(), 0);
        EXPECT_EQ(host_->value("SWLock"), Variant::long_(80573));
        // Staged after the only SaveValues, so it is visible inside the run but dropped when the
        // run ends, as the isEmpty check after the run shows.
        ctx->AssignFloat("ActivePressure1Damping", 2.5f);  // never committed
        EXPECT_DOUBLE_EQ(ctx->FVarValue("ActivePressure1Damping"), 2.5);
    });
    EXPECT_TRUE(r.bodyRan);
    EXPECT_EQ(host_->value("SWLock"), Variant::long_(80573));
    EXPECT_EQ(host_->value("polling_address"), Variant::long_(-70000));
    // The host never had a value for this variable, and the uncommitted staging left it that way.
    EXPECT_TRUE(host_->value("ActivePressure1Damping").isEmpty());
    std::vector<std::pair<std::string, Variant>> expected = {
        {"SWLock", Variant::long_(80573)},
        {"SilPasswordStart", Variant::long_(80573)},
        {"polling_address", Variant::long_(-70000)},
    };
    // r.values lists the committed changes. The expected order is not the order of assignment
    // (SWLock, polling_address, SilPasswordStart); it matches the byte order of the names, since
    // 'W' (87) sorts before 'i' (105) and uppercase sorts before 'p'.
    EXPECT_EQ(r.values, expected);
    // Each builtin call is recorded in call order, with its name, JSON arguments and result, so
    // the first two entries are the IAssign and the first IVarValue.
    ASSERT_GE(r.calls.size(), 2u);
    EXPECT_EQ(r.calls[0].builtin, "IAssign");
    EXPECT_EQ(r.calls[0].args, nlohmann::ordered_json::array({"SWLock", 80573}));
    EXPECT_EQ(r.calls[1].builtin, "IVarValue");
    EXPECT_EQ(r.calls[1].result, 80573);
}

TEST_F(MethodContext, ValueBuiltinsRejectNamesThatAreNoVariables) {
    // Assignments are refused with False and stage nothing.
    host_->setValue("SWLock", Variant::long_(5));
    // Every refused assignment returns False without throwing, so the run itself succeeds and
    // run() finds no error.
    MethodRunRecord ok = run("loop_test", [](Call& c) {
        auto ctx = c.context();
        EXPECT_EQ(ctx->IAssign("no_such_variable", 1), plat::kFalse);
        EXPECT_EQ(ctx->AssignInt("!Nothing!", 1), plat::kFalse);
        EXPECT_EQ(ctx->LAssign("no_such_variable", 1), plat::kFalse);
        EXPECT_EQ(ctx->AssignFloat("!Nothing!", 0), plat::kFalse);
        EXPECT_EQ(ctx->VAssign("no_such_variable", "SWLock"), plat::kFalse);
        EXPECT_EQ(ctx->VAssign("SWLock", "no_such_variable"), plat::kFalse);
        // Still reads 5 from the host because none of the refused calls staged anything, not even
        // the VAssign whose source was the valid SWLock.
        EXPECT_EQ(ctx->IVarValue("SWLock"), 5);
        ctx->SaveValues();
    });
    // With nothing staged, SaveValues commits nothing and the run reports no changed values.
    EXPECT_TRUE(ok.values.empty());
    // The recorded result of the first refused IAssign is the JSON false.
    EXPECT_EQ(ok.calls[0].result, false);
    // Reads raise.
    model_->bodies["loop_test"] = [](Call& c) { c.context()->IVarValue("no_such_variable"); };
    MethodRunRecord r = host_->runMethod("loop_test");
    ASSERT_TRUE(r.request.error);
    // An unknown name in a value read fails the whole run with E_INVALIDARG, unlike assignments,
    // which only return False.
    EXPECT_EQ(r.request.error->code, plat::hr::E_INVALIDARG);
}

TEST_F(MethodContext, ARunThatKeepsAskingWithoutAnswersIsStopped) {
    std::size_t asked = 0;
    // The loop never ends by itself; only the host's limit on unanswered prompts stops it, which
    // is why the body is installed directly rather than through run().
    model_->bodies["loop_test"] = [&](Call& c) {
        auto ctx = c.context();
        for (;;) {
            ++asked;
            // With no scripted answers, every prompt goes unanswered.
            ctx->SelectFromList("Pick", {}, "A;B");
        }
    };
    MethodRunRecord r = host_->runMethod("loop_test");
    ASSERT_TRUE(r.request.error);
    EXPECT_EQ(r.request.error->code, plat::hr::E_UNEXPECTED);
    // The run is stopped at the prompt after kMaxUnanswered unanswered ones. With a limit of 3,
    // for example, the body would count 4 calls before the run fails.
    EXPECT_EQ(asked, refhost::kMaxUnanswered + 1);
    // Stopping this way also marks the run as aborted, besides reporting E_UNEXPECTED.
    EXPECT_TRUE(r.aborted);
}

// IGetVal returns the value of whichever variable the run's options name as the action variable,
// here 7 from the host's committed SwitchStatus.
TEST_F(MethodContext, IGetValAnswersTheActionVariable) {
    host_->setValue("SwitchStatus", Variant::integer(7));
    MethodRunOptions o;
    o.actionVariable = "SwitchStatus";
    std::int32_t got = 0;
    // The options pass that variable's name, and the method name only identifies which body runs.
    run("update_SwitchStatus_DIAG", [&](Call& c) { got = c.context()->IGetVal(); }, o);
    EXPECT_EQ(got, 7);
}

// ---------------------------------------------------------------- language
TEST(MethodLanguage, SectionOfTheLanguageWithEnglishAndFirstSectionFallbacks) {
    // One row per lookup: the text with its language sections, the language asked for, and the
    // section expected back.
    struct Case {
        const char* text;
        const char* lang;
        const char* expected;
    };
    // The rules these rows check: a text that starts with '|' begins with a tag; an untagged first
    // section counts as English; a missing language falls back to English, and if English is
    // missing too, to the first section. A '|' not followed by a tag stays in the text, and an
    // empty English section is returned as empty instead of falling back.
    const Case cases[] = {
        {"|en|Yes|de|Ja|fr|Oui", "en", "Yes"},
        {"|en|Yes|de|Ja|fr|Oui", "de", "Ja"},
        {"|en|Yes|de|Ja|fr|Oui", "fr", "Oui"},
        {"Yes|fr|Oui|de|Ja|kt|Si", "en", "Yes"},   // the untagged first section is English
        {"Yes|fr|Oui|de|Ja|kt|Si", "de", "Ja"},
        {"Yes|fr|Oui", "it", "Yes"},               // no Italian: English
        {"|fr|ÉTALONN.CELL.0%", "en", "ÉTALONN.CELL.0%"},  // no English: the first section
        {"A\r\nB|de|C\r\nD", "de", "C\r\nD"},
        {"no tags | at all", "de", "no tags | at all"},
        {"|en||de|Leer", "en", ""},
    };
    // Prints the text and the language on failure, since several rows share the same text.
    for (const Case& c : cases) EXPECT_EQ(refhost::languageSection(c.text, c.lang), c.expected) << c.text << " " << c.lang;
}

// One body is used for two runs, so the only difference between them is the host language.
TEST_F(MethodContext, GetLanguageTextAnswersTheHostLanguage) {
    std::vector<std::string> got;
    Body body = [&](Call& c) { got.push_back(c.context()->GetLanguageText("Zero|fr|Zéro|de|Null")); };
    run("loop_test", body);
    // Before this call the host uses its default language, which gave the untagged first section
    // "Zero"; afterwards the de section "Null" is returned.
    host_->setLanguage("de");
    run("loop_test", body);
    EXPECT_EQ(got, (std::vector<std::string>{"Zero", "Null"}));
}

// ---------------------------------------------------------------- abort list and abort
TEST_F(MethodContext, AbortListKeepsTheOrderAddedAndRemovesTheFirstMatch) {
    // One run checks the list's whole life. It starts empty for each run, and entries are plain
    // names.
    run("loop_test", [&](Call& c) {
        auto ctx = c.context();
        EXPECT_TRUE(abortNames(ctx).empty());
        ctx->AddAbortMethod("return_to_normal");
        ctx->AddAbortMethod("leave_fixed_current_mode");
        // A duplicate is appended rather than merged, so the list holds three entries with
        // return_to_normal twice.
        ctx->AddAbortMethod("return_to_normal");
        EXPECT_EQ(abortNames(ctx),
                  (std::vector<std::string>{"return_to_normal", "leave_fixed_current_mode", "return_to_normal"}));
        // Removes only the first return_to_normal, which leaves the later duplicate in its place
        // at the end.
        EXPECT_EQ(ctx->RemoveAbortMethod("return_to_normal"), plat::kTrue);
        EXPECT_EQ(abortNames(ctx), (std::vector<std::string>{"leave_fixed_current_mode", "return_to_normal"}));
        // A name that is not in the list returns False and leaves the list unchanged.
        EXPECT_EQ(ctx->RemoveAbortMethod("warning_message"), plat::kFalse);
        EXPECT_EQ(abortNames(ctx).size(), 2u);
    });
}

TEST_F(MethodContext, AbortedTurnsTrueOnlyWhereTheRunIsAborted) {
    // Each case is a sequence of builtins run against one context, with the options that script
    // answers, an abort point and transmitter replies, plus whether the run must end up aborted.
    struct Case {
        const char* what;
        MethodRunOptions options;
        std::function<void(host::IMethodContext&)> steps;
        bool aborted;
    };
    // Builds options from scripted dialog answers, an optional count of aborting builtins after
    // which the run aborts, and transmitter replies given as pairs of a command number and a
    // reply.
    auto opts = [](std::vector<Variant> answers, std::optional<std::size_t> abortAt,
                   std::vector<std::pair<std::int32_t, ScriptedReply>> replies) {
        MethodRunOptions o;
        o.answers = std::move(answers);
        o.abortAt = abortAt;
        o.replies = std::move(replies);
        return o;
    };
    // In the reply entries below, the first two fields of a ScriptedReply are the response code
    // and the device status, as the later table of answers shows.
    const Case cases[] = {
        {"acknowledge and delay take no answer", opts({}, std::nullopt, {}),
         [](host::IMethodContext& m) {
             m.Acknowledge("Go on", {});
             m.Delay(1, "Wait", {});
             // None of these three calls takes a scripted answer, so an empty answer list does not
             // abort the run.
             m.DisplayResponseStatus(38, 6);
         },
         false},
        {"a select with its answer", opts({Variant::long_(0)}, std::nullopt, {}),
         [](host::IMethodContext& m) { m.SelectFromList("Pick", {}, "A;B"); }, false},
        {"a select without an answer left is cancelled", opts({}, std::nullopt, {}),
         [](host::IMethodContext& m) { m.SelectFromList("Pick", {}, "A;B"); }, true},
        {"a device-variable edit without an answer", opts({}, std::nullopt, {}),
         [](host::IMethodContext& m) { m.GetDevVarValue("Enter", {}, "polling_address"); }, true},
        {"ProcessAbort", opts({}, std::nullopt, {}), [](host::IMethodContext& m) { m.ProcessAbort(); }, true},
        {"abort at the second aborting builtin", opts({}, 2, {}),
         [](host::IMethodContext& m) {
             // With abortAt 2, the first counted call leaves the run going, as the next check
             // shows, and the second counted call aborts it.
             m.Acknowledge("one", {});
             EXPECT_EQ(m.get_Aborted(), plat::kFalse);
             // This value read is not counted toward abortAt, so the second Acknowledge is the one
             // that reaches the count of 2.
             m.IVarValue("SWLock");  // not an aborting builtin: not counted
             m.Acknowledge("two", {});
         },
         true},
        {"abort at a later builtin than the run calls", opts({}, 3, {}),
         [](host::IMethodContext& m) {
             // The run makes only two calls, so an abort point of 3 is never reached and the run
             // ends normally.
             m.Acknowledge("one", {});
             m.SendCommand(38);
         },
         false},
        {"response code under the Ignore policy", opts({}, std::nullopt, {{38, {6, 0}}}),
         [](host::IMethodContext& m) {
             // Command 38 is answered with response code 6. Under Ignore it does not abort; under
             // Abort, in the next case, the same answer does.
             m.SetAllRespCode(sa::Ignore);
             m.SendCommand(38);
         },
         false},
        {"response code under the Abort policy", opts({}, std::nullopt, {{38, {6, 0}}}),
         [](host::IMethodContext& m) {
             m.SetAllRespCode(sa::Abort);
             m.SendCommand(38);
         },
         true},
        {"transmitter policy leaves universal commands alone", opts({}, std::nullopt, {{38, {6, 0}}}),
         [](host::IMethodContext& m) {
             // The case name counts 38 as a universal command, and the transmitter policy, set to
             // Abort, does not apply to it.
             m.SetXmtrAllRespCode(sa::Abort);
             m.SendCommand(38);
         },
         false},
        {"the response-code policy governs device-specific commands too", opts({}, std::nullopt, {{175, {7, 0}}}),
         [](host::IMethodContext& m) {
             m.SetAllRespCode(sa::Abort);
             // The index is staged before the send so that the command's element references
             // resolve. This matches ElementReferencesOfASendFollowTheStagedIndex, where index 71
             // selects ActivePressure1Damping.
             m.IAssign("variable_array_index_1", 156);
             m.SendCommand(175);
         },
         true},
        {"the device-status policy governs device-specific commands too", opts({}, std::nullopt, {{174, {0, 0x40}}}),
         [](host::IMethodContext& m) {
             // Only the bit 0x40 is given the Abort action, and the scripted reply sets exactly
             // that bit.
             m.SetDeviceStatus(0x40, sa::Abort);
             m.IAssign("variable_array_index_1", 156);
             m.SendCommand(174);
         },
         true},
        {"transmitter policies leave device-specific commands alone", opts({}, std::nullopt, {{174, {7, 0x40}}}),
         [](host::IMethodContext& m) {
             // Both transmitter policies are set to Abort, yet command 174 answered with code 7
             // and status 0x40 still runs to the end, because they govern only command 48's
             // additional status.
             m.SetXmtrAllRespCode(sa::Abort);
             m.SetXmtrDeviceStatus(0xFF, sa::Abort);
             m.IAssign("variable_array_index_1", 156);
             m.SendCommand(174);
         },
         false},
        {"transmitter response-code policy governs the additional status", opts({}, std::nullopt, {{48, {7, 0}}}),
         [](host::IMethodContext& m) {
             // Command 48 is answered with response code 7; the transmitter response-code policy
             // turns that into an abort.
             m.SetXmtrAllRespCode(sa::Abort);
             m.SendCommand(48);
         },
         true},
        {"transmitter status policy governs the additional status", opts({}, std::nullopt, {{48, {0, 0x08}}}),
         [](host::IMethodContext& m) {
             m.SetXmtrDeviceStatus(0x08, sa::Abort);
             m.SendCommand(48);
         },
         true},
        {"device status bit under Abort", opts({}, std::nullopt, {{38, {0, 0x10}}}),
         [](host::IMethodContext& m) {
             // The reply sets status bit 0x10, which lies inside the Abort mask.
             m.SetDeviceStatus(0x10, sa::Abort);
             m.SendCommand(38);
         },
         true},
        {"device status bit outside the Abort mask", opts({}, std::nullopt, {{38, {0, 0x20}}}),
         [](host::IMethodContext& m) {
             // Every bit of 0xFF is first set to Abort.
             m.SetDeviceStatus(0xFF, sa::Abort);
             // The later call sets bit 0x20 back to Ignore while the other bits keep Abort, so the
             // reply's 0x20 does not abort the run.
             m.SetDeviceStatus(0x20, sa::Ignore);
             m.SendCommand(38);
         },
         false},
    };
    // All cases reuse the method name loop_test; run() replaces the body on each step, and the
    // context starts fresh for each run.
    for (const Case& c : cases) {
        // before starts as true, so a body that never runs fails the before check; after starts as
        // false for the same reason from the other side.
        bool before = true, after = false;
        MethodRunRecord r = run(
            "loop_test",
            [&](Call& call) {
                auto ctx = call.context();
                // Converts the VBool to bool. Every case must start out not aborted.
                before = ctx->get_Aborted() != 0;
                c.steps(*ctx);
                after = ctx->get_Aborted() != 0;
            },
            c.options);
        EXPECT_FALSE(before) << c.what;
        EXPECT_EQ(after, c.aborted) << c.what;
        // The run record's flag must agree with what the context reported at the end of the body.
        EXPECT_EQ(r.aborted, c.aborted) << c.what;
    }
}

TEST_F(MethodContext, AnAbortedRunRunsItsAbortMethodsInPlaceWithContextsOfTheirOwn) {
    // The abort method's body. It is run by the aborted body itself through runAbortList, not by
    // the host.
    model_->bodies["return_to_normal"] = [](Call& c) {
        auto ctx = c.context();
        EXPECT_EQ(ctx->get_Aborted(), plat::kFalse) << "the abort method's context is its own";
        // runAbortList passes InAbort as True, which is how this body knows it runs on behalf of
        // an aborted method.
        EXPECT_EQ(c.inAbort, plat::kTrue);
        ctx->Acknowledge("Loop current returns to normal", {});
    };
    MethodRunRecord r = run("loop_test", [&](Call& c) {
        auto ctx = c.context();
        ctx->AddAbortMethod("return_to_normal");
        ctx->ProcessAbort();
        // The !c.inAbort test keeps an abort method that runs this same body from running the list
        // again.
        if (ctx->get_Aborted() && !c.inAbort) runAbortList(c, ctx, *model_);
    });
    EXPECT_TRUE(r.aborted);
    // The record names each abort method that ran during the run, in list order.
    EXPECT_EQ(r.abortRuns, std::vector<std::string>{"return_to_normal"});
    std::vector<std::string> builtins;
    for (const auto& call : r.calls) builtins.push_back(call.builtin);
    // The abort method's Acknowledge is recorded in the same run's call list, after the aborting
    // ProcessAbort, because it runs in place inside the aborted body.
    EXPECT_EQ(builtins, (std::vector<std::string>{"AddAbortMethod", "ProcessAbort", "Acknowledge"}));
    EXPECT_TRUE(r.calls[1].aborts);
    EXPECT_FALSE(r.calls[2].aborts);
}

// ---------------------------------------------------------------- dialogs
TEST_F(MethodContext, DialogsTakeTheScriptedAnswersInOrder) {
    // Answers are taken in prompt order. Acknowledge consumes none; SelectFromList takes 2,
    // GetLocalVarValue takes 4.25 and GetDevVarValue takes 9.
    MethodRunOptions o;
    o.answers = {Variant::long_(2), Variant::dbl(4.25), Variant::long_(9)};
    host_->setValue("polling_address", Variant::long_(1));
    std::int32_t choice = -5, localResult = -5;
    float local = 0;
    MethodRunRecord r = run(
        "loop_test",
        [&](Call& c) {
            auto ctx = c.context();
            ctx->Acknowledge("first", {});
            // The answer 2 selects the third English option, "Other". SelectFromList returns the
            // index itself.
            choice = ctx->SelectFromList("Which?", {}, "|en|4 mA;20 mA;Other;End|de|4 mA;20 mA;Andere;Ende");
            // The float receives 4.25 and the builtin returns 0; both are checked after the run.
            localResult = ctx->GetLocalVarValue("Value?", {}, local);
            // The edit stages 9 into polling_address, as the next read confirms, but nothing
            // commits it.
            ctx->GetDevVarValue("Address?", {}, "polling_address");
            EXPECT_EQ(ctx->IVarValue("polling_address"), 9);
            EXPECT_EQ(ctx->get_Aborted(), plat::kFalse);
            float untouched = 1.5f;
            // The fourth answer-taking prompt finds the list used up: it returns nonzero, leaves
            // the float untouched and aborts the run, which the r.aborted check after the run
            // confirms.
            EXPECT_NE(ctx->GetLocalVarValue("More?", {}, untouched), 0);  // nothing left: cancelled
            EXPECT_FLOAT_EQ(untouched, 1.5f);
        },
        o);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(localResult, 0);
    EXPECT_FLOAT_EQ(local, 4.25f);
    EXPECT_TRUE(r.aborted);
    // The run never called SaveValues, so the host keeps the 1 it was given before the run.
    EXPECT_EQ(host_->value("polling_address"), Variant::long_(1)) << "an edit is staged, not committed";
}

TEST_F(MethodContext, ASelectAnswerOutsideTheOptionsFailsTheRun) {
    // A selection answers an option or is cancelled: an index past the options, a
    // negative or fractional one, and Empty (no option at all) are refused, and the
    // run fails; none of them is taken for a cancel.
    model_->bodies["loop_test"] = [](Call& c) { c.context()->SelectFromList("Pick", {}, "A;B;C|de|X;Y;Z"); };
    // Three options exist, with indexes 0 to 2. The answers 3 and -1 lie outside that range, 0.5
    // is fractional and an empty Variant picks no option; all four must be refused.
    for (const Variant& answer : {Variant::long_(3), Variant::long_(-1), Variant::dbl(0.5), Variant()}) {
        SCOPED_TRACE(plat::varTypeName(answer.type()));
        MethodRunOptions o;
        o.answers = {answer};
        MethodRunRecord r = host_->runMethod("loop_test", o);
        ASSERT_TRUE(r.request.error);
        EXPECT_EQ(r.request.error->code, plat::hr::E_INVALIDARG);
        ASSERT_TRUE(r.refusedAnswer);
        EXPECT_EQ(r.refusedAnswer->builtin, "SelectFromList");
        // With a one-entry answer list the refused answer is at index 0, and the record names the
        // builtin that received it.
        EXPECT_EQ(r.refusedAnswer->index, 0u);
        // A refused answer fails the run with an error but does not count as an abort.
        EXPECT_FALSE(r.aborted);
    }
}

TEST_F(MethodContext, PromptsShowVariablesByIdAndLocalsByName) {
    host_->setValue("polling_address", Variant::long_(12));
    MethodRunRecord r = run("loop_test", [&](Call& c) {
        auto ctx = c.context();
        // The ids array lets the prompt's %{0} and %0 refer to ids[0].
        std::int32_t ids[1] = {0};
        // A variable id must be positive, stay the same on repeated calls and differ between
        // variables; these three VarId calls are the first three recorded calls.
        const std::int16_t id = ctx->VarId("polling_address");
        EXPECT_GT(id, 0);
        EXPECT_EQ(ctx->VarId("polling_address"), id) << "stable";
        EXPECT_NE(ctx->VarId("SWLock"), id);
        ids[0] = id;
        auto locals = plat::newKeyedCollection();
        auto text = charArray(60);
        text->put_Text("hello");
        locals->Add(Variant::object(text), std::string("disp_string1"));
        locals->Add(Variant::long_(3), std::string("iCmd"));
        // A long array holding the id and a 0, shown later as the JSON array [id, 0].
        locals->Add(Variant::longArray({id, 0}), std::string("var_id"));
        ctx->SetLocalVariables(locals);
        // The prompt uses the English section. %{0} and %0 both show polling_address's value 12
        // through ids[0]; %{iCmd} and %{disp_string1} show locals by name. "50% " stays literal
        // and the unknown %{nope} is kept as written.
        ctx->Acknowledge("|en|Address %{0} / %0, cmd %{iCmd}, %{disp_string1}, 50% %{nope}|de|x", ids);
    });
    // Five calls: three VarId, then SetLocalVariables, then Acknowledge.
    ASSERT_EQ(r.calls.size(), 5u);
    EXPECT_EQ(r.calls[3].builtin, "SetLocalVariables");
    // The first VarId result is the id, taken from the record so the expectations do not depend on
    // what value the module assigns.
    const std::int32_t id = r.calls[0].result.get<std::int32_t>();
    // In the arguments, the char array appears by its type name, while the plain values appear as
    // values.
    EXPECT_EQ(r.calls[3].args, nlohmann::ordered_json::array({"DDLocalCharArray", 3, {id, 0}}));
    // The run shows the table's keys with their values in table order, a char
    // array by its text.
    EXPECT_EQ(r.calls[3].locals.dump(), nlohmann::ordered_json({{"disp_string1", "hello"}, {"iCmd", 3}, {"var_id", {id, 0}}}).dump());
    ASSERT_TRUE(r.calls[4].shown);
    // shown holds the prompt text after substitution.
    EXPECT_EQ(*r.calls[4].shown, "Address 12 / 12, cmd 3, hello, 50% %{nope}");
}

// ---------------------------------------------------------------- the transmitter
TEST_F(MethodContext, SendCommandCarriesStagedValuesToTheTransmitterAndRepliesUpdateTheHost) {
    // Both the host and the device store start at 0, so the value seen after the send can only
    // have come from the staged 5.
    host_->setValue("polling_address", Variant::long_(0));
    MethodRunRecord r = run("loop_test", [&](Call& c) {
        auto ctx = c.context();
        // The assignment is not committed; SendCommand still builds its request from the staged
        // value.
        ctx->IAssign("polling_address", 5);  // staged only
        EXPECT_EQ(ctx->SendCommand(6), 0);
        EXPECT_EQ(ctx->get_Aborted(), plat::kFalse);
    });
    // deviceValue reads the transmitter's store. The request wrote 5 there even though nothing was
    // committed.
    EXPECT_EQ(host_->deviceValue("polling_address"), Variant::long_(5)) << "the request carried the staged value";
    EXPECT_EQ(host_->value("polling_address"), Variant::long_(5)) << "the reply updated the host";
    EXPECT_EQ(host_->value("response_code"), Variant::long_(0));
    ASSERT_EQ(r.calls.size(), 2u);
    // The reply is recorded per call, with its response code under reply.response_code.code.
    EXPECT_EQ(r.calls[1].reply["response_code"]["code"], 0);
    bool listed = false;
    // Without SaveValues, the only way polling_address can appear in r.values is through the
    // reply.
    for (const auto& [name, v] : r.values) listed = listed || (name == "polling_address" && v == Variant::long_(5));
    EXPECT_TRUE(listed) << "a reply value is a committed change of the run";
}

TEST_F(MethodContext, ElementReferencesOfASendFollowTheStagedIndex) {
    // The host holds 1.0 and the device 4.0, so after the read the host's value shows where it
    // came from.
    host_->setValue("ActivePressure1Damping", Variant::single(1.0f));
    host_->setDeviceValue("ActivePressure1Damping", Variant::single(4.0f));
    run("read_ActivePressure1Damping", [&](Call& c) {
        auto ctx = c.context();
        // Staged only. Command 174 resolves its element from this staged index, so it reads
        // ActivePressure1Damping.
        ctx->IAssign("variable_array_index_1", 71);
        ctx->SendCommand(174);
        // The reply's 4.0 reaches the run's context as well as the host.
        EXPECT_DOUBLE_EQ(ctx->FVarValue("ActivePressure1Damping"), 4.0);
    });
    EXPECT_EQ(host_->value("ActivePressure1Damping"), Variant::single(4.0f));
}

// The loop current is dynamic_variables[1].ANALOG_VALUE: primary_variable_code
// chooses the array's element. The host learns the command numbers first (as a
// host that resolves a command by name does), which computes the array while the
// code is still Empty; what the run then sets must count all the same.
TEST_F(MethodContext, ElementsChosenByAValueFollowTheValueTheRunSets) {
    // Calling commandNumbers() computes the commands, and with them the array, while
    // primary_variable_code is still Empty; the rest of the test shows that later values still
    // count.
    ASSERT_FALSE(host_->commandNumbers().empty());
    // Staged: the command is built with the staged code, so the transmitter gets
    // the loop current.
    run("loop_test", [&](Call& c) {
        auto ctx = c.context();
        // Code 0 is staged only. Command 40 is built with it, so dummy_float, the element this
        // code selects, goes into the request.
        ctx->IAssign("primary_variable_code", 0);
        // 4.0 is the value the device store must then hold under dummy_float.
        ctx->AssignFloat("dummy_float", 4.0f);
        EXPECT_EQ(ctx->SendCommand(40), 0);
    });
    EXPECT_EQ(host_->deviceValue("dummy_float"), Variant::single(4.0f)) << "the request carried the loop current";

    // Committed: a lookup after SaveValues finds the element the code chooses now.
    host_->clearValue("primary_variable_code");
    std::string analogValue;
    run("loop_test", [&](Call& c) {
        auto ctx = c.context();
        ctx->IAssign("primary_variable_code", 0);
        EXPECT_EQ(ctx->SaveValues(), 0);
        // Builds a reference to the dynamic_variables item array and resolves it through the
        // kernel.
        auto ref = host::create<host::IDDItemRef>(host::CLSID_DDItemRef);
        std::string arrayName = "dynamic_variables";
        std::int32_t kind = host::ItemKind::ITEM_ARRAY;
        ref->Init(arrayName, kind);
        Ptr<host::IDDItemArray> array = c.kernel->LookupItemArray(ref);
        Variant one = Variant::integer(1), member = Variant::string("ANALOG_VALUE");
        // Element 1 of the array, chosen by the committed primary_variable_code.
        Ptr<host::IDDItem> element = c.kernel->LookupElement(array, one);
        ASSERT_TRUE(element) << "the element of primary variable code 0";
        // The element is a collection; its ANALOG_VALUE member names the variable whose name is
        // then compared with dummy_float.
        Ptr<host::IDDItem> variable = c.kernel->LookupMember(element->get_AsCollection(), member);
        ASSERT_TRUE(variable);
        analogValue = variable->get_Id()->get_Name();
    });
    EXPECT_EQ(analogValue, "dummy_float");
}

TEST_F(MethodContext, ScriptedRepliesAreUsedInOrderThenTheTransmitterAnswersSuccess) {
    MethodRunOptions o;
    // Replies are consumed per command in list order: the first two sends of 38 use theirs, and
    // the third send of 38 finds none left and gets a success answer. Command 6 gets code 7.
    o.replies = {{38, {6, 0x40}}, {38, {16, 0}}, {6, {7, 0}}};
    std::vector<std::vector<int>> statuses;
    host_->setValue("polling_address", Variant::long_(2));
    run(
        "loop_test",
        [&](Call& c) {
            auto ctx = c.context();
            // Three bytes. In these expectations byte 0 receives the response code and byte 2 the
            // device status.
            auto status = charArray(3);
            // Three sends of 38 use both scripted replies and then the default, giving {6,0,0x40},
            // {16,0,0} and {0,0,0}.
            for (int i = 0; i < 3; ++i) {
                ctx->Send(38, status);
                statuses.push_back({status->Item(0), status->Item(1), status->Item(2)});
            }
            // Staged after the sends of 38; command 6 would carry 9 to the device, but the error
            // code 7 means it takes no data.
            ctx->IAssign("polling_address", 9);
            ctx->Send(6, status);  // an error code: no data either way
            statuses.push_back({status->Item(0), status->Item(1), status->Item(2)});
        },
        o);
    // The last row shows that code 7 still fills the status bytes even though no data is carried.
    EXPECT_EQ(statuses, (std::vector<std::vector<int>>{{6, 0, 0x40}, {16, 0, 0}, {0, 0, 0}, {7, 0, 0}}));
    // The 9 was never committed, and the error reply carried no data back to the host.
    EXPECT_EQ(host_->value("polling_address"), Variant::long_(2));
    EXPECT_EQ(host_->deviceValue("polling_address"), Variant::long_(2));
    // response_code follows the most recent reply, which was 7.
    EXPECT_EQ(host_->value("response_code"), Variant::long_(7));
}

// The device carries out a request only when it answers without a communication
// error and with success or a warning code of the command: then it takes the
// request's values into its store and answers the reply's variables from it.
// Otherwise the answer carries the status alone, the response code and the device
// status, whatever the status policy makes of it (the run's policies are Ignore).
TEST_F(MethodContext, OnlyAnAnswerWithoutCommunicationErrorAndWithSuccessOrAWarningCarriesData) {
    struct Case {
        const char* what;
        ScriptedReply reply;  // response code, device status, communication status
        bool data;
    };
    // ScriptedReply fields, in order: response code, device status, communication status. Data
    // flows only with communication status 0 together with response code 0 or 8.
    const Case cases[] = {
        {"success", {0, 0, 0}, true},
        {"misc warning 8", {8, 0x40, 0}, true},
        {"success with communication error 0x82", {0, 0, 0x82}, false},
        {"success with communication error 0xC0 (bit 7 and an error bit)", {0, 0x40, 0xC0}, false},
        {"success with communication error 0x01, bit 7 not set", {0, 0, 0x01}, false},
        {"misc warning 8 with communication error 0x10", {8, 0, 0x10}, false},
        {"error code 7", {7, 0x40, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that each case's reply alone sets these two host values.
        host_->clearValue("response_code");
        host_->clearValue("device_status");
        // Transaction 1 of command 175 writes the parameter that the index chooses:
        // 71 is ActivePressure1Damping.
        host_->setValue("ActivePressure1Damping", Variant::single(1.0f));
        // Both stores are reset for each case: the host to 1.0 and the device to 4.0, so 7.0 in
        // either store can only come from the request.
        host_->setDeviceValue("ActivePressure1Damping", Variant::single(4.0f));
        MethodRunOptions o;
        o.replies = {{175, c.reply}};
        const MethodRunRecord r = run(
            "loop_test",
            [&](Call& call) {
                auto ctx = call.context();
                ctx->IAssign("variable_array_index_1", 71);
                ctx->AssignFloat("ActivePressure1Damping", 7.0f);
                // Transaction 1 writes the staged 7.0 at index 71. It returns 0 in every case,
                // since the run's policies are Ignore.
                EXPECT_EQ(ctx->SendCommandTrans(175, 1), 0);
            },
            o);
        // Only the data cases reach the device, which then holds 7.0; otherwise it keeps 4.0.
        EXPECT_EQ(host_->deviceValue("ActivePressure1Damping"), Variant::single(c.data ? 7.0f : 4.0f))
            << "what the device took of the request";
        EXPECT_EQ(host_->value("ActivePressure1Damping"), Variant::single(c.data ? 7.0f : 1.0f))
            << "what the reply gave the host";
        EXPECT_EQ(host_->value("response_code"), Variant::long_(c.reply.responseCode));
        EXPECT_EQ(host_->value("device_status"), Variant::long_(c.reply.deviceStatus));
        // IAssign, AssignFloat and SendCommandTrans. The third call's reply records the scripted
        // communication status.
        ASSERT_EQ(r.calls.size(), 3u);
        EXPECT_EQ(r.calls[2].reply["comm_status"], c.reply.commStatus);
    }
}

// A transmitter answer that no device gives is refused before the run starts: a
// status beyond a byte, and the communication status 0x80, which sets bit 7 without
// an error bit. The status policies test the error bits 0x01 to 0x7F, while the
// transmitter carries out no request answered with a nonzero communication status:
// with 0x80 a method would go on as if the device had done what it did not.
TEST_F(MethodContext, AnAnswerNoDeviceGivesIsRefusedBeforeTheRun) {
    // Sends 175 once, while the option lists below script two replies for 175.
    model_->bodies["loop_test"] = [](Call& c) { c.context()->SendCommand(175); };
    host_->setDeviceValue("SWLock", Variant::long_(4242));
    // 0x80 is bit 7 alone; 0x100 and 256 go past a byte; -1 is a negative device status.
    for (const ScriptedReply& reply : {ScriptedReply{0, 0, 0x80}, ScriptedReply{0, 0, 0x100},
                                       ScriptedReply{256, 0, 0}, ScriptedReply{0, -1, 0}}) {
        SCOPED_TRACE(std::to_string(reply.responseCode) + "," + std::to_string(reply.deviceStatus) + "," +
                     std::to_string(reply.commStatus));
        // replyProblem judges a single reply on its own, without a run.
        EXPECT_TRUE(refhost::replyProblem(reply).has_value());
        MethodRunOptions o;
        // The invalid reply sits second in the list, and the body sends only once, yet the check
        // still refuses the whole run.
        o.replies = {{175, ScriptedReply{}}, {175, reply}};
        // Unlike a failing body, this refusal is thrown by runMethod as a plat::Error instead of
        // being returned in the record.
        try {
            host_->runMethod("loop_test", o);
            ADD_FAILURE() << "the run started";
        } catch (const plat::Error& e) {
            // The description names the command whose scripted answer is refused.
            EXPECT_EQ(e.code(), plat::hr::E_INVALIDARG);
            EXPECT_NE(e.description().find("The answer to command 175"), std::string::npos) << e.description();
        }
    }
    // The device value 4242 set before the loop is untouched, so no request was made in any of the
    // refused runs.
    EXPECT_EQ(host_->deviceValue("SWLock"), Variant::long_(4242)) << "nothing was sent";
    // Bit 7 with an error bit, an error bit alone, and no device are answers.
    for (const ScriptedReply& reply : {ScriptedReply{0, 0, 0x81}, ScriptedReply{0, 0, 0x7F}, ScriptedReply{0, 0, 0xFF},
                                       ScriptedReply{255, 255, 0}, ScriptedReply{0, 0, 0, true}}) {
        // Accepted answers: 0x81 and 0xFF have bit 7 together with error bits, 0x7F has error bits
        // without bit 7, 255 and 255 fit in a byte, and the fourth field set to true scripts an
        // answer from no device.
        EXPECT_FALSE(refhost::replyProblem(reply).has_value()) << reply.commStatus;
        MethodRunOptions o;
        o.replies = {{175, reply}};
        // A run with any of these answers completes without an error.
        EXPECT_FALSE(host_->runMethod("loop_test", o).request.error) << reply.commStatus;
    }
}

TEST_F(MethodContext, AnUnknownCommandOrTransactionFailsTheRun) {
    // Command 99 is unknown, and 174 has no transaction 3; each body is copied into the map in
    // turn.
    for (auto body : {Body([](Call& c) { c.context()->SendCommand(99); }),
                      Body([](Call& c) { c.context()->SendCommandTrans(174, 3); })}) {
        // Installed directly, because run() would require success.
        model_->bodies["loop_test"] = body;
        MethodRunRecord r = host_->runMethod("loop_test");
        ASSERT_TRUE(r.request.error);
        EXPECT_EQ(r.request.error->code, plat::hr::E_INVALIDARG);
    }
}

// ---------------------------------------------------------------- char arrays, units
TEST_F(MethodContext, CharArraysKeepTheirCapacityAndCheckTheirIndexes) {
    // A capacity of 4 characters.
    auto a = charArray(4);
    // É takes two bytes in UTF-8, so the stored text "ÉTAL" is 5 bytes: É at bytes 0 and 1, then T
    // at byte 2.
    a->put_Text("ÉTALONN");
    EXPECT_EQ(a->get_Text(), "ÉTAL") << "four characters, whole UTF-8 sequences";
    EXPECT_EQ(a->Item(2), 'T') << "Item indexes bytes";
    auto b = charArray(3);
    // An index past the text but inside the capacity reads 0.
    EXPECT_EQ(b->Item(2), 0) << "past the text";
    // Valid indexes for capacity 3 are 0 to 2; both 3 and -1 throw.
    EXPECT_THROW(b->Item(3), plat::Error);
    EXPECT_THROW(b->Item(-1), plat::Error);
    auto small = charArray(2);
    // Sending 38 fills three status bytes in the other tests; a two-character array makes the run
    // fail instead.
    model_->bodies["loop_test"] = [&](Call& c) { c.context()->Send(38, small); };
    EXPECT_TRUE(host_->runMethod("loop_test").request.error);
}

TEST_F(MethodContext, UnitRowsAreRecordedFromTheSecondInterface) {
    // The body is run under the unit-table method's name, and the units it adds appear in the run
    // record.
    MethodRunRecord r = run("__QRV__init_unit_table", [](Call& c) {
        // The unit-conversion interface is a second interface of the same method context, reached
        // by query.
        auto units = c.context().query<host::IUnitConversionTable>();
        std::int32_t code = 1130;
        double factor = 100000.0, offset = 0;
        std::string text = "|en|Pa|de|Pa", extra;
        // The arguments are passed as named locals. One call adds one unit row with its code,
        // factor, offset and language text.
        units->AddUnit(code, factor, offset, text, extra);
    });
    // A single AddUnit yields a single row, which keeps the code, the factor and the language text
    // exactly as given.
    ASSERT_EQ(r.units.size(), 1u);
    EXPECT_EQ(r.units[0].code, 1130);
    EXPECT_DOUBLE_EQ(r.units[0].factor, 100000.0);
    EXPECT_EQ(r.units[0].text, "|en|Pa|de|Pa");
    // The JSON form marks its record type as method-run and lists units and calls.
    auto j = refhost::methodRunJson(r);
    EXPECT_EQ(j["record"], "method-run");
    // The key "kind" is reserved for item kinds, so a run record must not use it.
    EXPECT_FALSE(j.contains("kind")) << "\"kind\" names item kinds only";
    EXPECT_EQ(j["units"][0]["code"], 1130);
    EXPECT_EQ(j["calls"][0]["builtin"], "AddUnit");
}

TEST_F(MethodContext, ABodyThatObtainsNoContextIsReportedAsNotRun) {
    // A body that never calls context() leaves the run looking like it had no body, with no calls
    // and no abort.
    MethodRunRecord r = run("loop_test", [](Call&) {});
    // bodyRan is false only because no context was obtained; the body itself did run.
    EXPECT_FALSE(r.bodyRan);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_FALSE(r.aborted);
    // Even in this case, the JSON form leaves out any body_ran field.
    EXPECT_FALSE(refhost::methodRunJson(r).contains("body_ran")) << "every method has a body: the run shows no such flag";
}

TEST_F(MethodContext, ARunLeavesNoObjectBehind) {
    // Touches the abort list, a char array, a send and an abort-list read, so each kind of object
    // a run creates is exercised.
    Body body = [](Call& c) {
        auto ctx = c.context();
        ctx->AddAbortMethod("return_to_normal");
        auto status = charArray(3);
        ctx->Send(38, status);
        ctx->get_AbortMethods();
    };
    // The first run computes the commands, and the host keeps them, so it is not part of the
    // count.
    run("loop_test", body);  // the first send computes the commands, which the host keeps
    // Baseline taken after the host's lasting objects already exist.
    const std::size_t before = Host::liveObjects();
    run("loop_test", body);
    // A second identical run must return to the same live count, so everything that run created
    // was released.
    EXPECT_EQ(Host::liveObjects(), before) << "the run's context and objects are released";
}

}  // namespace
