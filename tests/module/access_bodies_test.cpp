// The device-access actions run through the module against the reference host:
// each member's guard held and failed with the exact reads, its transfers and
// what they move between host and device, the update bodies on the action
// variable, an abort after each send, and a fault at each host call.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "support/method_runs.h"
#include "support/module_fixture.h"

namespace qrvtest {
namespace {

using refhost::MethodRunOptions;
using refhost::MethodRunRecord;
using plat::Variant;

// Every member body's expected call list begins with these calls; the traced run in
// TheAbortTestFollowsEverySendAndNothingElse shows four response-code and device-status setters in
// that place, ahead of any guard read.
const Names& kPolicy = kIgnoreAllPolicy;
// In the traced run, write(10012) and read(279) each appear as an assignment to
// variable_array_index_1 followed by one send (175 for the write, 174 for the read), so each of
// these lists holds one send.
Names read(int index) { return readParameter(index); }
Names write(int index) { return writeParameter(index); }
// Through the dynamic index variable and transaction 5 of command 174; the SilLockStatus test
// shows this fills the _DIAG copy, while read(255) fills the plain variable.
Names diagRead(int index) {
    return {"IAssign(variable_array_index_dynamic," + std::to_string(index) + ")", "SendCommandTrans(174,5)"};
}

// The guards, each with the values that make it hold and the reads it then makes.
enum class Guard { Online, Download, TankUnit, EasyUnit };

// Values that make each guard hold. Download holds with isOnlineLocal at 0, so only Online needs
// the device online; UnitGuardsHoldForEachAcceptedValue adds LevelType 1 and ConfigurationType 1
// as further accepted values.
Settings holding(Guard g) {
    switch (g) {
        case Guard::Online: return {{"isOnlineLocal", 1}, {"isDownloadActive", 0}};
        case Guard::Download: return {{"isOnlineLocal", 0}, {"isDownloadActive", 0}};
        case Guard::TankUnit:
            return {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}};
        case Guard::EasyUnit: return {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 2}};
    }
    // Not reached for any listed enumerator; it keeps every path of the function returning a
    // value.
    return {};
}

// The reads in the order the body makes them once the guard holds; LevelType and ConfigurationType
// each show up twice, and the failure cases for level type 0 or 3 and configuration type 0 or 3
// make the same two reads before stopping.
Names readsWhenHeld(Guard g) {
    switch (g) {
        case Guard::Online: return {"IVarValue(isOnlineLocal)", "IVarValue(isDownloadActive)"};
        case Guard::Download: return {"IVarValue(isDownloadActive)"};
        case Guard::TankUnit:
            return {"IVarValue(isDownloadActive)", "IntValue(OperatingMode)", "IntValue(ConfigurationType)",
                    "IntValue(LevelType)", "IntValue(LevelType)"};
        case Guard::EasyUnit:
            return {"IVarValue(isDownloadActive)", "IntValue(OperatingMode)", "IntValue(ConfigurationType)",
                    "IntValue(ConfigurationType)"};
    }
    return {};
}

// One member with a plain guard: its transfers and the variables they move (a read
// brings the device's value to the host, a write the host's value to the device).
struct Member {
    const char* method;
    Guard guard;
    Names transfers;
    // Each is set to 1 on the host and to a distinct value on the device before the run, so a
    // correct read changes the host value away from 1.
    Names readVariables;
    // The reverse of readVariables: a distinct value on the host and 1 on the device, so a correct
    // write makes the device value equal the host value.
    Names writtenVariables;
};

// A function-local static, built on first use, so the references the tests keep into it stay valid
// for the whole run. read_OutUnitEasy is the only member whose transfers go both ways: it writes
// LevelUnit, then reads OutUnitEasy.
const std::vector<Member>& members() {
    static const std::vector<Member> list = {
        {"read_ActivePressure1Damping", Guard::Online, read(71), {"ActivePressure1Damping"}, {}},
        {"read_SilLockStatus", Guard::Online, read(255), {"SilLockStatus"}, {}},
        {"read_SwitchStatus", Guard::Online, read(159), {"SwitchStatus"}, {}},
        {"read_LinearisationTableXValue", Guard::Online, read(90), {"LinearisationTableXValue"}, {}},
        {"read_LinearisationTableYBuffer", Guard::Online, read(121), {"LinearisationTableYBuffer"}, {}},
        {"read_ValidateLinearisationTable", Guard::Online, read(223), {"ValidateLinearisationTable"}, {}},
        {"read_LinearisationTableYValue", Guard::Download, read(91), {"LinearisationTableYValue"}, {}},
        {"read_LinearisationTableXBuffer", Guard::Download, read(119), {"LinearisationTableXBuffer"}, {}},
        {"read_LinearisationTableIndex", Guard::Download, read(89), {"LinearisationTableIndex"}, {}},
        {"read_DisplayMainlineFormat", Guard::Download, read(15), {"DisplayMainlineFormat"}, {}},
        {"read_FlowUnit", Guard::Download, read(10002), {"FlowUnit"}, {}},
        {"read_Totalizer1Unit", Guard::Download, read(10005), {"Totalizer1Unit"}, {}},
        {"read_Totalizer2Unit", Guard::Download, read(10006), {"Totalizer2Unit"}, {}},
        {"read_LevelUnit", Guard::Download, read(10012), {"LevelUnit"}, {}},
        {"read_ChooseErrorOrWarning", Guard::Download, read(171), {"ChooseErrorOrWarning"}, {}},
        {"read_SimulationMode", Guard::Download, read(150), {"SimulationMode"}, {}},
        {"read_SilLock", Guard::Download, read(239), {"SilLock"}, {}},
        {"read_SwitchStatus2", Guard::Download, read(1041), {"SwitchStatus2"}, {}},
        {"read_command50",
         Guard::Download,
         {"SendCommand(50)"},
         {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code", "fourth_variable_code"},
         {}},
        {"write_AutomaticMainlineFormat", Guard::Download, write(217), {}, {"AutomaticMainLineFormat"}},
        {"write_FlowType", Guard::Download, write(194), {}, {"FlowType"}},
        {"read_TankContentUnit", Guard::TankUnit, read(10013), {"TankContentUnit"}, {}},
        {"read_OutUnitEasy", Guard::EasyUnit, write(10012) + read(279), {"OutUnitEasy"}, {"LevelUnit"}},
    };
    // Returned by reference; callers iterate it without copying.
    return list;
}

// An update body: the _DIAG copy it compares with and refreshes, and its index.
struct Update {
    const char* method;
    const char* actionVariable;
    const char* diag;
    // The index diagRead sends for the refresh, and the parameter index the plain read uses for
    // the same variable.
    int index;
};

// update_SwitchStatus_DIAG appears twice, once for each action variable that it compares against
// the same SwitchStatus_DIAG copy.
const Update kUpdates[] = {
    {"update_SwitchStatus_DIAG", "SwitchStatus", "SwitchStatus_DIAG", 159},
    {"update_SwitchStatus_DIAG", "StatusLocking", "SwitchStatus_DIAG", 159},
    {"update_SilLockStatus_DIAG", "SilLockStatus", "SilLockStatus_DIAG", 255},
    {"update_SilModeAllowed_DIAG", "SilModeAllowed", "SilModeAllowed_DIAG", 261},
};

// Counts the entries that begin with "SendCommand"; rfind from position 0 is a prefix test, so
// SendCommandTrans counts too. For example, diagRead(255) gives 1 and read(279) + write(10012)
// gives 2.
std::size_t sendsOf(const Names& calls) {
    std::size_t n = 0;
    for (const auto& c : calls) n += c.rfind("SendCommand", 0) == 0 ? 1 : 0;
    return n;
}

class AccessBodies : public ModuleFixture {
protected:
    // Runs one body on the fixture's host; the default options give no action variable, no abort
    // and no scripted replies.
    MethodRunRecord run(const std::string& method, const MethodRunOptions& options = {}) {
        return runBody(host(), method, options);
    }
    // Options for update bodies, which read the action variable's value through IGetVal().
    static MethodRunOptions actionOf(const std::string& variable) {
        MethodRunOptions o;
        o.actionVariable = variable;
        return o;
    }
};

// ---------------------------------------------------------------- main paths
TEST_F(AccessBodies, EveryMemberSetsThePolicyTestsItsGuardAndMakesItsTransfersInOrder) {
    // Pre-incremented before each use, so the first value is 4101. That keeps every marker
    // distinct from the 1 on the other side.
    int marker = 4100;
    for (const Member& m : members()) {
        // Reset to the holding values for each member, so that no member's run depends on what an
        // earlier one left behind.
        configure(holding(m.guard));
        // Distinct values on both sides, so that each transfer shows its direction.
        for (const auto& v : m.readVariables) {
            set(v, Variant::long_(1));
            host().setDeviceValue(v, Variant::long_(++marker));
        }
        for (const auto& v : m.writtenVariables) {
            set(v, Variant::long_(++marker));
            host().setDeviceValue(v, Variant::long_(1));
        }
        MethodRunRecord r = run(m.method);
        // Exact order: policy calls, then the guard's reads, then the member's transfers, with
        // nothing in between.
        EXPECT_EQ(callTexts(r), kPolicy + readsWhenHeld(m.guard) + m.transfers) << m.method;
        EXPECT_FALSE(r.aborted) << m.method;
        for (const auto& v : m.writtenVariables)
            EXPECT_EQ(host().deviceValue(v), host().value(v)) << m.method << " writes " << v;
        for (const auto& v : m.readVariables) {
            // The first check rules out a read that left the host value alone; the second rules
            // out a read that wrote the wrong value.
            EXPECT_NE(host().value(v), Variant::long_(1)) << m.method << " reads " << v;
            EXPECT_EQ(host().value(v), host().deviceValue(v)) << m.method << " reads " << v;
        }
    }
}

TEST_F(AccessBodies, CommandsReadParameter255IntoSilLockStatusButTransaction5IntoItsDiagCopy) {
    set("isOnlineLocal", 1);
    set("isDownloadActive", 0);
    set("SilLockStatus", Variant::long_(0));
    set("SilLockStatus_DIAG", Variant::long_(0));
    // Both device values are 1 while both host values are 0, so whichever variable a command fills
    // is seen moving from 0 to 1.
    host().setDeviceValue("SilLockStatus", Variant::long_(1));
    host().setDeviceValue("SilLockStatus_DIAG", Variant::long_(1));
    run("read_SilLockStatus");
    EXPECT_EQ(host().value("SilLockStatus"), Variant::long_(1));
    // read(255) must not touch the _DIAG copy, even though both carry the same index.
    EXPECT_EQ(host().value("SilLockStatus_DIAG"), Variant::long_(0));
    // The action variable (now 1) differs from the _DIAG copy (0), so the body must take the
    // refresh path through diagRead(255).
    MethodRunRecord u = run("update_SilLockStatus_DIAG", actionOf("SilLockStatus"));
    EXPECT_EQ(callTexts(u), Names({"IGetVal()", "IVarValue(SilLockStatus_DIAG)"}) + diagRead(255));
    EXPECT_EQ(host().value("SilLockStatus_DIAG"), Variant::long_(1));
}

// ---------------------------------------------------------------- guards
TEST_F(AccessBodies, FailedGuardsEndTheBodyAfterExactlyTheReadsTheyReached) {
    struct Case {
        const char* what;
        Guard guard;
        Settings values;
        Names reads;
    };
    // The common prefix of both unit guards; a failed download or mode test stops right after it.
    const Names dlMode = {"IVarValue(isDownloadActive)", "IntValue(OperatingMode)"};
    // isOnlineLocal at -1 counts as offline and isDownloadActive at -1 as a running download, so
    // the guards test exact values rather than a sign.
    const Case cases[] = {
        {"offline", Guard::Online, {{"isOnlineLocal", 0}, {"isDownloadActive", 0}}, {"IVarValue(isOnlineLocal)"}},
        {"offline, negative", Guard::Online, {{"isOnlineLocal", -1}, {"isDownloadActive", 0}},
         {"IVarValue(isOnlineLocal)"}},
        {"online, download running", Guard::Online, {{"isOnlineLocal", 1}, {"isDownloadActive", 1}},
         {"IVarValue(isOnlineLocal)", "IVarValue(isDownloadActive)"}},
        {"download running", Guard::Download, {{"isOnlineLocal", 1}, {"isDownloadActive", 1}},
         {"IVarValue(isDownloadActive)"}},
        {"download running, any other value", Guard::Download, {{"isOnlineLocal", 1}, {"isDownloadActive", -1}},
         {"IVarValue(isDownloadActive)"}},
        // Both operands of the mode test are read, whichever fails.
        {"tank: download in level mode", Guard::TankUnit,
         {{"isDownloadActive", 1}, {"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}}, dlMode},
        {"tank: pressure mode", Guard::TankUnit,
         {{"isDownloadActive", 0}, {"OperatingMode", 0}, {"ConfigurationType", 0}, {"LevelType", 1}}, dlMode},
        {"tank: configuration type 1", Guard::TankUnit,
         {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 1}, {"LevelType", 1}},
         dlMode + Names{"IntValue(ConfigurationType)"}},
        {"tank: level type 0", Guard::TankUnit,
         {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}},
         dlMode + Names{"IntValue(ConfigurationType)", "IntValue(LevelType)", "IntValue(LevelType)"}},
        {"tank: level type 3", Guard::TankUnit,
         {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 3}},
         dlMode + Names{"IntValue(ConfigurationType)", "IntValue(LevelType)", "IntValue(LevelType)"}},
        {"easy: download in level mode", Guard::EasyUnit,
         {{"isDownloadActive", 1}, {"OperatingMode", 1}, {"ConfigurationType", 1}}, dlMode},
        {"easy: pressure mode", Guard::EasyUnit,
         {{"isDownloadActive", 0}, {"OperatingMode", 0}, {"ConfigurationType", 2}}, dlMode},
        {"easy: flow mode", Guard::EasyUnit,
         {{"isDownloadActive", 0}, {"OperatingMode", 2}, {"ConfigurationType", 2}}, dlMode},
        {"easy: configuration type 0", Guard::EasyUnit,
         {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 0}},
         dlMode + Names{"IntValue(ConfigurationType)", "IntValue(ConfigurationType)"}},
        {"easy: configuration type 3", Guard::EasyUnit,
         {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 3}},
         dlMode + Names{"IntValue(ConfigurationType)", "IntValue(ConfigurationType)"}},
    };
    // Each case runs on every member that shares its guard, so one case covers between 2 and 15
    // bodies.
    for (const Case& c : cases) {
        for (const Member& m : members()) {
            if (m.guard != c.guard) continue;
            // Configured again before each run, because a body could change the guard variables.
            configure(c.values);
            MethodRunRecord r = run(m.method);
            // Only the policy and the reads the guard reached: no transfer may follow a failed
            // guard.
            EXPECT_EQ(callTexts(r), kPolicy + c.reads) << m.method << ": " << c.what;
            EXPECT_FALSE(r.aborted) << m.method;
        }
    }
}

// Covers the accepted values that holding() does not use: LevelType 1 besides 2, and
// ConfigurationType 1 besides 2.
TEST_F(AccessBodies, UnitGuardsHoldForEachAcceptedValue) {
    struct Case {
        const char* method;
        Settings values;
        Names reads;
    };
    const Names dlMode = {"IVarValue(isDownloadActive)", "IntValue(OperatingMode)"};
    const Case cases[] = {
        {"read_TankContentUnit",
         {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}},
         dlMode + Names{"IntValue(ConfigurationType)", "IntValue(LevelType)", "IntValue(LevelType)"} + read(10013)},
        {"read_TankContentUnit",
         {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}},
         dlMode + Names{"IntValue(ConfigurationType)", "IntValue(LevelType)", "IntValue(LevelType)"} + read(10013)},
        {"read_OutUnitEasy", {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 1}},
         dlMode + Names{"IntValue(ConfigurationType)", "IntValue(ConfigurationType)"} + write(10012) + read(279)},
        {"read_OutUnitEasy", {{"isDownloadActive", 0}, {"OperatingMode", 1}, {"ConfigurationType", 2}},
         dlMode + Names{"IntValue(ConfigurationType)", "IntValue(ConfigurationType)"} + write(10012) + read(279)},
    };
    for (const Case& c : cases) {
        configure(c.values);
        EXPECT_EQ(callTexts(run(c.method)), kPolicy + c.reads) << c.method;
    }
}

TEST_F(AccessBodies, DownloadGuardedMembersSendWhileOfflineAndNoPlainMemberSendsDuringADownload) {
    for (const Member& m : members()) {
        // The holding values with isOnlineLocal forced to 0: Online members must then send
        // nothing, while every other guard ignores isOnlineLocal and must send all of its
        // transfers.
        configure(holding(m.guard));
        set("isOnlineLocal", 0);
        const std::size_t offlineSends = sendsOf(callTexts(run(m.method)));
        EXPECT_EQ(offlineSends, m.guard == Guard::Online ? 0u : sendsOf(m.transfers)) << m.method;
        // Reset before the second run so that isOnlineLocal is back at its holding value; only
        // isDownloadActive differs this time, and every guard reads it first or second.
        configure(holding(m.guard));
        set("isDownloadActive", 1);
        EXPECT_EQ(sendsOf(callTexts(run(m.method))), 0u) << m.method;
    }
}

// ---------------------------------------------------------------- update bodies
TEST_F(AccessBodies, UpdateBodiesRefreshTheDiagCopyOnlyWhenTheActionVariableDiffersFromIt) {
    for (const Update& u : kUpdates) {
        // No policy, no online or download test: a running download changes nothing.
        configure(Settings{{"isOnlineLocal", 0}, {"isDownloadActive", 1}});
        const Names compare = {"IGetVal()", "IVarValue(" + std::string(u.diag) + ")"};

        set(u.actionVariable, Variant::long_(3));
        set(u.diag, Variant::long_(3));
        MethodRunRecord same = run(u.method, actionOf(u.actionVariable));
        EXPECT_EQ(callTexts(same), compare) << u.method << " on " << u.actionVariable;
        // The first call is IGetVal(), and its result is the action variable's value, 3.
        EXPECT_EQ(same.calls[0].result, 3);

        set(u.diag, Variant::long_(2));
        host().setDeviceValue(u.diag, Variant::long_(3));
        MethodRunRecord differs = run(u.method, actionOf(u.actionVariable));
        EXPECT_EQ(callTexts(differs), compare + diagRead(u.index)) << u.method << " on " << u.actionVariable;
        EXPECT_EQ(host().value(u.diag), Variant::long_(3)) << u.method;
    }
}

TEST_F(AccessBodies, UpdateBodiesCompareAtFullWidth) {
    // 65539 and 3 agree in their low 16 bits; taken as Long they differ.
    set("SwitchStatus", Variant::long_(65539));
    set("SwitchStatus_DIAG", Variant::long_(3));
    MethodRunRecord r = run("update_SwitchStatus_DIAG", actionOf("SwitchStatus"));
    // One send shows the body took the values as different; a comparison on the low 16 bits alone
    // would have matched and sent nothing.
    EXPECT_EQ(sendsOf(callTexts(r)), 1u);
}

// ---------------------------------------------------------------- status and abort
TEST_F(AccessBodies, RejectedCommandsAreIgnoredAndTheBodyGoesOn) {
    configure(holding(Guard::EasyUnit));
    MethodRunOptions o;
    // Scripted replies for commands 175 and 174, each carrying a response code and a status byte
    // that the body must ignore.
    o.replies = {{175, {5, 0xFF}}, {174, {64, 0x80}}};
    MethodRunRecord r = run("read_OutUnitEasy", o);
    EXPECT_FALSE(r.aborted);
    EXPECT_EQ(callTexts(r), kPolicy + readsWhenHeld(Guard::EasyUnit) + write(10012) + read(279));
    // Index 9: four policy calls (0–3) and four guard reads (4–7), then write(10012) as 8 (assign)
    // and 9 (send); read(279) then takes 10 and 11.
    EXPECT_EQ(r.calls[9].reply["response_code"]["code"], 5);
    EXPECT_EQ(r.calls[11].reply["response_code"]["code"], 64);
}

TEST_F(AccessBodies, AnAbortAfterEachSendEndsTheBodyWithoutAbortMethods) {
    struct Target {
        std::string method;
        Settings values;
        Names main;
        std::optional<std::string> actionVariable;
    };
    std::vector<Target> targets;
    for (const Member& m : members())
        targets.push_back({m.method, holding(m.guard), kPolicy + readsWhenHeld(m.guard) + m.transfers, std::nullopt});
    for (const Update& u : kUpdates)
        targets.push_back({u.method,
                           {{u.actionVariable, 1}, {u.diag, 0}},
                           Names{"IGetVal()", "IVarValue(" + std::string(u.diag) + ")"} + diagRead(u.index),
                           u.actionVariable});
    for (const Target& t : targets) {
        std::size_t send = 0;
        // One run per send on the main path, with abortAt counting sends from 1.
        for (std::size_t i = 0; i < t.main.size(); ++i) {
            if (t.main[i].rfind("SendCommand", 0) != 0) continue;
            ++send;
            configure(t.values);
            MethodRunOptions o;
            o.actionVariable = t.actionVariable;
            o.abortAt = send;
            o.request.trace = true;
            MethodRunRecord r = run(t.method, o);
            EXPECT_TRUE(r.aborted) << t.method << " at send " << send;
            // The body ends right after the aborted send: the abort list is read
            // twice, holds nothing, and no IKernel.LookupMethod follows.
            EXPECT_EQ(callTexts(r), Names(t.main.begin(), t.main.begin() + static_cast<std::ptrdiff_t>(i) + 1))
                << t.method << " at send " << send;
            expectEndedByAbortWithEmptyList(r, t.method);
        }
        // Proves every send on the main path was tried as an abort point.
        EXPECT_EQ(send, sendsOf(t.main)) << t.method;
    }
}

TEST_F(AccessBodies, TheAbortTestFollowsEverySendAndNothingElse) {
    configure(holding(Guard::EasyUnit));
    MethodRunOptions o;
    o.request.trace = true;
    MethodRunRecord r = run("read_OutUnitEasy", o);
    const Names ctx = contextCalls(r);
    // The traced host-side calls; here names are quoted and get_Aborted() follows each SendCommand
    // and nothing else.
    const Names expected = {
        "SetAllRespCode(0)",
        "SetDeviceStatus(255, 0)",
        "SetXmtrAllRespCode(0)",
        "SetXmtrDeviceStatus(255, 0)",
        "IVarValue(\"isDownloadActive\")",
        "IntValue(\"OperatingMode\")",
        "IntValue(\"ConfigurationType\")",
        "IntValue(\"ConfigurationType\")",
        "IAssign(\"variable_array_index_1\", 10012)",
        "SendCommand(175)",
        "get_Aborted()",
        "IAssign(\"variable_array_index_1\", 279)",
        "SendCommand(174)",
        "get_Aborted()",
    };
    EXPECT_EQ(ctx, expected);
}

TEST_F(AccessBodies, InAbortARunGoesOnAfterAnAbortedSend) {
    configure(holding(Guard::EasyUnit));
    MethodRunOptions o;
    o.inAbort = plat::kTrue;
    // Even with the first send aborted, the run must still make every call of the full path, as
    // the next line checks.
    o.abortAt = 1;
    MethodRunRecord r = run("read_OutUnitEasy", o);
    EXPECT_TRUE(r.aborted);
    EXPECT_EQ(callTexts(r), kPolicy + readsWhenHeld(Guard::EasyUnit) + write(10012) + read(279));
}

// ---------------------------------------------------------------- faults
TEST_F(AccessBodies, AFaultAtEachHostCallOfEveryMainPathEndsTheRunAndLeaksNothing) {
    for (const Member& m : members()) {
        // The lambda restores the holding values before each faulted run, so every fault point is
        // reached on the main path.
        const std::size_t faults = expectEachFaultEndsTheRun(host(), m.method, {}, [&] { configure(holding(m.guard)); });
        // start, four policy calls, the guard's reads, each transfer with its abort test
        EXPECT_GE(faults, 1 + 4 + readsWhenHeld(m.guard).size() + m.transfers.size()) << m.method;
    }
    for (const Update& u : kUpdates) {
        // Action variable 1 and copy 0 differ, so the faults also reach the refresh send; the
        // count returned is not checked here.
        expectEachFaultEndsTheRun(host(), u.method, actionOf(u.actionVariable), [&] {
            set(u.actionVariable, Variant::long_(1));
            set(u.diag, Variant::long_(0));
        });
    }
}

}  // namespace
}  // namespace qrvtest
