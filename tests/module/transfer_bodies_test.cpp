// The upload and download hooks and the linearisation table transfer, run
// through the module against the reference host: the exact builtin calls on the
// main paths and their branches, under the status policies, with an abort at each
// aborting builtin (the registered abort methods nested, then IKernel.LookupMethod
// per entry), run directly as abort methods (InAbort True), and with a host fault
// at each host call.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/method_runs.h"
#include "support/module_fixture.h"

namespace {

using plat::Variant;
using qrvtest::Names;
using qrvtest::Settings;
using refhost::MethodRunOptions;
using refhost::MethodRunRecord;
using refhost::ScriptedReply;

using Steps = std::vector<std::string>;

// Concatenates two step lists. a is taken by value, so both operands stay unchanged and the result
// is a new vector. Every expected path below is built by chaining this: Steps{x} + kUploadPolicy
// gives x followed by the four policy steps.
template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    // Appends b's elements after a's own, keeping the order of both.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------- calls as text
// One builtin call as "Builtin(arg,arg)": texts unquoted, numbers plain.
std::string step(const refhost::BuiltinCall& c) { return qrvtest::callText(c); }

// Turns each recorded builtin call into its text, in the order the run made the calls, so a whole
// run compares with an expected Steps by plain vector equality.
Steps steps(const MethodRunRecord& r) {
    Steps out;
    for (const auto& c : r.calls) out.push_back(step(c));
    return out;
}

// Where two call sequences part: the index and a few calls on either side.
std::string firstDifference(const Steps& actual, const Steps& expected) {
    // i ends at the length of the common prefix. That is the first index where the two sequences
    // differ, or the shorter size when one is a prefix of the other.
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    // Shows from two calls before the parting index up to three after it, clipped to each
    // sequence's length. With i = 10 that is indexes 8 to 13; with i = 1 the window starts at 0.
    auto window = [&](const Steps& s) {
        std::string out;
        for (std::size_t k = i >= 2 ? i - 2 : 0; k < s.size() && k < i + 4; ++k) out += "\n    " + s[k];
        return out;
    };
    // Both sizes are reported, so a sequence that stops early can be told apart from one that
    // differs in a call.
    return "calls part at " + std::to_string(i) + " (actual " + std::to_string(actual.size()) + ", expected " +
           std::to_string(expected.size()) + ")\n  actual:" + window(actual) + "\n  expected:" + window(expected);
}
// Each argument is copied once into a_ and e_, so an expression that builds a path is evaluated a
// single time for both the comparison and the diagnostic. The do/while(0) makes the macro one
// statement that takes a trailing semicolon.
#define EXPECT_STEPS(actual, expected)                    \
    do {                                                  \
        const Steps a_ = (actual), e_ = (expected);       \
        EXPECT_TRUE(a_ == e_) << firstDifference(a_, e_); \
    } while (0)

// Only sends count as aborting builtins. This predicate defines the k used by upToAborting,
// abortingCount and the abort positions given to abortAt. Both prefixes are listed because
// "SendCommand(" does not match the text of a transaction send.
bool isAborting(const std::string& s) { return s.starts_with("SendCommand(") || s.starts_with("SendCommandTrans("); }

// ---------------------------------------------------------------- expected step groups
constexpr std::int32_t kServiceCode = 80573;  // the built-in service code
// Host variable whose value picks the mode. The baseline's 1 gives the "All parameters" paths and
// 0 gives the "Commissioning" paths, as preDownload(vis == 1) and the case settings use it.
constexpr const char* kVis = "QRVsingleStorage___DTMvisibility";

// Numbers are written as plain decimals, the form callText gives them, so -2 becomes "-2".
std::string n(long long v) { return std::to_string(v); }
// Builds "Builtin(name,value)"; assign("LAssign", "StatusCallback_00", 21) gives
// "LAssign(StatusCallback_00,21)".
std::string assign(const char* builtin, const std::string& name, long long v) {
    return std::string(builtin) + "(" + name + "," + n(v) + ")";
}
std::string IAssign(const std::string& name, long long v) { return assign("IAssign", name, v); }
std::string LAssign(const std::string& name, long long v) { return assign("LAssign", name, v); }
// The copy of source into target, written target first.
std::string VAssign(const std::string& target, const std::string& source) {
    return "VAssign(" + target + "," + source + ")";
}
std::string IVarValue(const std::string& name) { return "IVarValue(" + name + ")"; }
std::string LVarValue(const std::string& name) { return "LVarValue(" + name + ")"; }
// The commit. Expected paths place it after each group of assignments that the run must make
// visible to the host.
const std::string Save = "SaveValues()";
// Send(174) gives "SendCommand(174)". Sends are the only steps isAborting counts.
std::string Send(int command) { return "SendCommand(" + n(command) + ")"; }
// Command first, then the transaction number: SendTrans(174, 2) gives "SendCommandTrans(174,2)".
std::string SendTrans(int command, int transaction) {
    return "SendCommandTrans(" + n(command) + "," + n(transaction) + ")";
}
// Registers an abort method. abortProtocol later collects these names from a prefix in the order
// they appear.
std::string AddAbort(const std::string& method) { return "AddAbortMethod(" + method + ")"; }
// The kernel lookup that the abort protocol makes once per registered abort method, after all
// nested runs.
std::string Lookup(const std::string& method) { return "IKernel.LookupMethod(" + method + ")"; }
// The status, written with LAssign. The paths below end the upload at 12, the read at 8, the write
// at 10 and the download end at 18. kInvalid sets 21.
std::string State(int code) { return LAssign("StatusCallback_00", code); }
// Progress counter. points() commits it as 1 to 32, and the ends of the bodies reset it to 0.
std::string Progress(int count) { return LAssign("ProgressCallback_00", count); }
// Selects a device parameter by index before a read or a write. Some expected steps write the same
// variable with LAssign instead, which this helper does not produce.
std::string Index(int index) { return IAssign("variable_array_index_1", index); }

// IAssign(index); commit; send 174 / 175.
Steps readIndex(int index) { return {Index(index), Save, Send(174)}; }
// Like readIndex but sends 175. The lock restore, the table activation and the mode restore use
// it.
Steps writeIndex(int index) { return {Index(index), Save, Send(175)}; }
// The 32 points, each with its progress committed.
Steps points(int command) {
    // Builds 32 × 4 = 128 steps, 32 of them aborting sends.
    Steps s;
    // Point k selects Lin2index 10019 + k, so 10020 for the first point and 10051 for the last. It
    // sends the command with transaction 10 and commits progress k. An abort at the m-th point
    // therefore comes after progress m - 1 was committed, until an abort method sets progress to
    // 0.
    for (int k = 1; k <= 32; ++k)
        s = s + Steps{IAssign("Lin2index", 10019 + k), SendTrans(command, 10), Progress(k), Save};
    return s;
}
// The steps of the upload, read and write abort methods (see kAbortMethods), and the opening steps
// of the post-download abort method: status 21, progress 0, one commit.
const Steps kInvalid = {State(21), Progress(0), Save};

// The reads of a condition: each alternative's variables in reading order, with
// the unit variable's test in front of every alternative when one is given.
Steps reads(const std::vector<Names>& alternatives, const std::string& unit = "") {
    // Each alternative contributes its names in order, so the expected reads have every
    // alternative of a condition read. Example: reads({{OM, LT}}, "MassUnit") gives
    // IVarValue(MassUnit), IVarValue(OperatingMode), IVarValue(LevelType).
    Steps s;
    for (const Names& alt : alternatives) {
        // An empty unit name, the default, adds no unit read.
        if (!unit.empty()) s.push_back(IVarValue(unit));
        for (const std::string& name : alt) s.push_back(IVarValue(name));
    }
    return s;
}
// Short names for the condition operands, used only to build the alternative lists below.
const std::string OM = "OperatingMode", LT = "LevelType", ML = "MeasurandLinear", MLZ = "MeasurandLinearized",
                  MC = "MeasurandCombined", LAM = "LevelAdjustMode";
// Two alternatives of two reads each: four reads in all.
const std::vector<Names> kLinearisedLevel = {{OM, LT}, {OM, LT}};
// Four alternatives whose third operand is the measurand variable each one tests: 12 reads in all.
const std::vector<Names> kMassOrVolume = {{OM, LT, ML}, {OM, LT, MLZ}, {OM, LT, MC}, {OM, LT, MC}};
// The second alternative also reads LevelAdjustMode, so this list yields 3 + 4 + 3 + 3 = 13 reads.
const std::vector<Names> kHeight = {{OM, LT, ML}, {OM, LT, ML, LAM}, {OM, LT, MC}, {OM, LT, MC}};
// Only the first alternative lacks LevelAdjustMode: 3 + 4 + 4 + 4 = 15 reads.
const std::vector<Names> kPercentHeight = {{OM, LT, MC}, {OM, LT, MC, LAM}, {OM, LT, MC, LAM}, {OM, LT, MC, LAM}};

// ---------------------------------------------------------------- expected paths
const Steps kUploadPolicy = {"SetCommStatus(127,1)", "SetNoDevice(1)", "SetAllRespCode(0)", "SetDeviceStatus(255,0)"};

// The upload registers its abort method before its first send. So each of its 37 aborting sends
// (five parameter reads and 32 points) runs abort___QRV__pre_upload when it reports an abort.
// Lin2index is assigned ahead of the status policy, and states 0 and 11 are each committed on
// their own.
const Steps kPreUpload = Steps{IAssign("Lin2index", 10020)} + kUploadPolicy +
                         Steps{State(0), Save, State(11), Save, AddAbort("abort___QRV__pre_upload")} + readIndex(142) +
                         readIndex(184) + readIndex(168) + readIndex(231) + readIndex(230) + points(174) +
                         Steps{State(12), Save};

// Contains no send, so no step here can report an abort. It only resets progress and moves the
// status through 13 to 14.
const Steps kPostUpload = kUploadPolicy + Steps{State(13), Progress(0), Save, State(14), Save};

// Two aborting sends: the switch read and the SIL lock read. No abort method is registered, so an
// abort at either ends the hook with nothing else run. The download is marked active only at the
// very end.
Steps initDownload(bool switchOn, bool silLocked) {
    Steps s = {"SetDeviceStatus(255,0)", "SetXmtrAllRespCode(0)", Index(159), Send(174), LVarValue("SwitchStatus")};
    // Reason 1 is committed right after the switch reads on, before the SIL lock read.
    if (switchOn) s = s + Steps{IAssign("__QRV__abort_process", 1), Save};
    s = s + Steps{Index(255), SendTrans(174, 2), LVarValue("SilLockStatus_DIAGNOSTIC")};
    // Reason 2 is committed after any reason 1, so with both conditions the committed value ends
    // at 2.
    if (silLocked) s = s + Steps{IAssign("__QRV__abort_process", 2), Save};
    return s + Steps{IAssign("isDownloadActive", 1), Save};
}

// The download's end in both modes, and the unlock in "Commissioning" mode:
// communication errors, a missing answer and every nonzero response code abort.
const Steps kDownloadAbortPolicy = {"SetCommStatus(127,1)", "SetNoDevice(1)", "SetDeviceStatus(255,0)",
                                    "SetAllRespCode(1)"};

// What the device answers to the lock-code read, and what the backup then holds.
enum class Backup {
    Taken,        // an ordinary code: copied into the backup
    Overwritten,  // the service code, over a backup holding the service code
    Kept,         // the service code, over a backup of another code, 0 or empty: the backup stays
};
// The lock read: in "All parameters" mode every nonzero response code aborts it
// alone, in "Commissioning" mode the whole hook runs under the download end's
// policy.
Steps preDownload(bool allParameters, Backup backup = Backup::Taken) {
    // Every path starts with the visibility read that picks the mode.
    Steps s = {IVarValue(kVis)};
    // In "All parameters", state 15 is set with IAssign, unlike the State helper's LAssign. The
    // response-code policy is raised to 1 only around the lock read and lowered again right after
    // it.
    if (allParameters)
        s = s + Steps{"SetCommStatus(127,1)",
                      "SetNoDevice(1)",
                      "SetDeviceStatus(255,0)",
                      "SetAllRespCode(0)",
                      State(0),
                      Progress(0),
                      Save,
                      IAssign("StatusCallback_00", 15),
                      IAssign("Lin2index", 10020),
                      Save,
                      Index(156),
                      "SetAllRespCode(1)",
                      Send(174),
                      "SetAllRespCode(0)"};
    else
        s = s + kDownloadAbortPolicy + Steps{Index(156), Send(174)};
    // The lock code the read brought back, followed by the backup handling that backup selects.
    s.push_back(LVarValue("SWLock"));
    // Taken reads no backup; the two service-code outcomes read the backup first.
    if (backup != Backup::Taken) s.push_back(LVarValue("SWLock_BACKUP"));
    // Taken and Overwritten copy SWLock into the backup. Kept leaves it, so in the Kept cases the
    // stored code survives a device that already holds the service code.
    if (backup != Backup::Kept) s.push_back(VAssign("SWLock_BACKUP", "SWLock"));
    // Then the service code is written at index 156 with transaction 1, the second aborting send,
    // and the visibility is read again.
    s = s + Steps{IAssign("SWLock", kServiceCode),
                  Index(156),
                  Save,
                  SendTrans(175, 1),
                  IVarValue(kVis)};
    // Only "All parameters" writes index 81, selected here with LAssign. That is a third aborting
    // send, and it commits state 16. In "Commissioning" the hook has two aborting sends in all.
    if (allParameters) s = s + Steps{LAssign("variable_array_index_1", 81), Save, Send(175), State(16), Save};
    return s;
}

// The table mode saved and the device switched to manual mode, read back.
const Steps kManualMode = {Index(138),
                           Send(174),
                           VAssign("LinMode", "LinearisationTableMode"),
                           Save,
                           IAssign("LinearisationTableMode", 0),
                           LAssign("variable_array_index_1", 138),
                           Save,
                           Send(175),
                           Send(174),
                           IVarValue("LinearisationTableMode")};
// One aborting send: the backup copied into SWLock and written at index 156. Both the end of the
// download and its abort method use it, so an abort still leaves the device with the backup's
// code.
const Steps kRestoreLock = Steps{VAssign("SWLock", "SWLock_BACKUP")} + writeIndex(156);

// Written: points written, table not activated. Activated: ValidateLinearisationTable also written
// at index 223. Refused: the device read back another table mode, so no point is written.
enum class Table { Written, Activated, Refused };
// The download's end: the table (written, written and activated, or refused by a
// device that kept another mode) in "All parameters" mode, then the lock code.
Steps postDownload(std::optional<Table> table) {
    // Aborting sends per path: Written has 37 (three mode steps, 32 points, the mode restore, the
    // lock restore), Activated 38, Refused 5, and the path with no table 1.
    Steps s = {IVarValue(kVis)};
    // No table selects the "Commissioning" path. The abort method is registered before the lock
    // restore, which is the only send, and isDownloadActive is not cleared.
    if (!table)
        return s + kDownloadAbortPolicy + Steps{AddAbort("abort___QRV__post_download")} + kRestoreLock +
               Steps{IVarValue(kVis), IAssign("__QRV__INVOKEFUNCTIONID", -2), Save};
    // The abort method is registered before the mode read, so from the first send on, any abort
    // restores the lock code.
    s = s + Steps{IAssign("Lin2index", 10020), Save} + kDownloadAbortPolicy +
        Steps{IAssign("Lin2index", 10020),
              Save,
              Progress(0),
              Save,
              State(17),
              Save,
              AddAbort("abort___QRV__post_download")} +
        kManualMode;
    // State 6 with no point and no activation; the mode and lock restores still follow.
    if (*table == Table::Refused) {
        s = s + Steps{State(6), Save};
    } else {
        // Progress is reset after the points, and state 19 is assigned without a commit of its own
        // before the condition reads.
        s = s + points(175) + Steps{Progress(0), Save, State(19)} + reads(kLinearisedLevel);
        // Activation comes only on the linearised level configurations the cases set.
        if (*table == Table::Activated) s = s + Steps{IAssign("ValidateLinearisationTable", 1)} + writeIndex(223);
        // States 20 and 18 are assigned back to back under one commit, so the host ends at 18.
        s = s + Steps{State(20), State(18), Save, Progress(0), Save};
    }
    // The saved mode is written back at 138 before the lock code at 156. The function id -2 is
    // committed only after the lock restore.
    return s + Steps{VAssign("LinearisationTableMode", "LinMode")} + writeIndex(138) + kRestoreLock +
           Steps{IVarValue(kVis), IAssign("isDownloadActive", 0), Save, IAssign("__QRV__INVOKEFUNCTIONID", -2), Save};
}

// The post-download abort method: status 21 and progress 0, the lock restore, then reason 7
// committed. Its own restore is its only send.
const Steps kAbortPostDownload = kInvalid + kRestoreLock + Steps{LAssign("__QRV__abort_process", 7), Save};

// Both communication-status policies and the no-device policy. The read then sets the
// response-code policy to 0 and the write sets it to 1.
const Steps kTablePolicyHead = {"SetCommStatus(127,1)", "SetCommStatus(255,1)", "SetNoDevice(1)"};

// The table read up to its conditional reads, and from the points on.
const Steps kReadHead = kTablePolicyHead + Steps{"SetAllRespCode(0)",
                                                 "SetDeviceStatus(255,0)",
                                                 State(0),
                                                 Save,
                                                 State(7),
                                                 IAssign("Lin2index", 10020),
                                                 Save,
                                                 IVarValue("isDownloadActive")};
// After the points (command 174, transaction 10), state 8 and progress 0 are set under one commit.
const Steps kReadTail = points(174) + Steps{State(8), Progress(0), Save};
// The table read in pressure mode: every test false but the pressure unit's;
// its factor and text read when it is the user unit.
Steps pressureModeRead(bool userPressureUnit) {
    // In pressure mode every condition is read but only the pressure unit's test holds, so index
    // 81 is the only parameter read before the points. The abort method is registered before any
    // send.
    Steps s = kReadHead + Steps{AddAbort("abort_ReadTableFromDevice_00")} + reads(kLinearisedLevel) +
              reads({{OM, LT}}) + reads({{OM, LT}}) + reads({{OM}}) + reads(kMassOrVolume) + reads(kMassOrVolume) +
              reads(kHeight) + reads(kPercentHeight) + readIndex(81) + Steps{IVarValue("Pressure1Unit")};
    // Two more aborting sends, giving 35 with the 32 points instead of 33.
    if (userPressureUnit) s = s + readIndex(83) + readIndex(82);
    return s + kReadTail;
}

// The table write up to the protection test.
const Steps kWriteHead = Steps{IAssign("Lin2index", 10020)} + kTablePolicyHead +
                         Steps{"SetAllRespCode(1)",
                               "SetDeviceStatus(255,0)",
                               State(0),
                               Save,
                               State(9),
                               Progress(0),
                               Save,
                               Index(159),
                               Save,
                               SendTrans(174, 1),
                               Index(255),
                               Save,
                               SendTrans(174, 2),
                               LVarValue("SwitchStatus"),
                               LVarValue("SilLockStatus_DIAGNOSTIC")};
// The first three aborting sends (the two protection reads and the lock read at 156) come before
// the abort method is registered, so an abort there runs no abort method. The rest are the three
// mode steps (4 to 6), the write at 168 (7), the points (8 to 39) and the activation at 223 (40).
Steps writeTable(bool refused) {
    Steps s = kWriteHead + Steps{Index(156), Send(174), AddAbort("abort_WriteTableToDevice_00")} + kManualMode;
    // A refused mode ends the write with state 6, before any point is sent.
    if (refused) return s + Steps{State(6), Save};
    // Unlike postDownload, the write activates without a condition and does not restore the mode.
    // Progress is reset only at the very end.
    return s + writeIndex(168) + points(175) + Steps{State(19), IAssign("ValidateLinearisationTable", 1)} +
           writeIndex(223) + Steps{State(20), Save, State(10), Save, Progress(0), Save};
}

// The steps of each abort method, as it runs nested.
const std::map<std::string, Steps> kAbortMethods = {
    {"abort___QRV__pre_upload", kInvalid},
    {"abort___QRV__post_download", kAbortPostDownload},
    {"abort_ReadTableFromDevice_00", kInvalid},
    {"abort_WriteTableToDevice_00", kInvalid},
};

// ---------------------------------------------------------------- cases
struct Case {
    // Label added to the trace of a failing case.
    std::string what = {};
    // Name of the method run on the host.
    std::string method = {};
    Settings host = {};    // over the baseline
    Settings device = {};  // where the transmitter holds another value than the host
    // Scripted replies, abort position and InAbort flag for the run.
    MethodRunOptions options = {};
    // The full call sequence, compared step by step.
    Steps expected = {};
    // Whether the record reports the run as aborted.
    bool aborted = false;
    // Abort methods the run executed nested, in order. Empty when none ran.
    Names abortRuns = {};
    Settings after = {};        // host values after the run
    Settings deviceAfter = {};  // transmitter values after the run
    Names untouched = {};       // host variables the run does not commit
};

// Each pair names a command and the reply to give. As the cases use them, the pairs for one
// command answer its sends in turn, and that command's later sends answer with success.
MethodRunOptions replies(std::vector<std::pair<std::int32_t, ScriptedReply>> r) {
    MethodRunOptions o;
    o.replies = std::move(r);
    return o;
}
// k counts aborting builtins as isAborting does, starting from 1. inAbort sets the run's InAbort
// flag to the platform's true or false.
MethodRunOptions abortAt(std::size_t k, bool inAbort = false) {
    MethodRunOptions o;
    o.abortAt = k;
    o.inAbort = inAbort ? plat::kTrue : plat::kFalse;
    return o;
}
// Runs with InAbort true and optional scripted replies, but with no abort position.
MethodRunOptions inAbort(std::vector<std::pair<std::int32_t, ScriptedReply>> r = {}) {
    MethodRunOptions o = replies(std::move(r));
    o.inAbort = plat::kTrue;
    return o;
}
// Sets only the response code. comm and noDevice set only the communication status or only the
// no-device flag.
ScriptedReply code(std::int32_t responseCode) { return ScriptedReply{responseCode, 0, 0, false}; }
ScriptedReply comm(std::int32_t commStatus) { return ScriptedReply{0, 0, commStatus, false}; }
ScriptedReply noDevice() { return ScriptedReply{0, 0, 0, true}; }
// `count` scripted successes, then `last`.
std::vector<std::pair<std::int32_t, ScriptedReply>> after(std::int32_t command, int count, ScriptedReply last) {
    // count copies of the success pair for the command.
    std::vector<std::pair<std::int32_t, ScriptedReply>> r(static_cast<std::size_t>(count), {command, code(0)});
    r.push_back({command, last});
    return r;
}

// The steps up to and including the k-th aborting builtin.
Steps upToAborting(const Steps& path, std::size_t k) {
    // The result includes the k-th aborting step itself, since that call is made before the abort
    // takes effect. upToAborting(kPreUpload, 1) ends at Send(174), right after selecting index
    // 142.
    Steps s;
    std::size_t seen = 0;
    for (const std::string& x : path) {
        s.push_back(x);
        // seen advances only for aborting steps, because && stops at a step that is not one.
        if (isAborting(x) && ++seen == k) return s;
    }
    // A k beyond the path's aborting steps records a non-fatal failure and returns the whole path.
    ADD_FAILURE() << "the path has fewer than " << k << " aborting builtins";
    return s;
}
// The number of abort positions a path offers, e.g. 37 for kPreUpload and 2 for initDownload(true,
// false).
std::size_t abortingCount(const Steps& path) {
    std::size_t count = 0;
    for (const std::string& x : path) count += isAborting(x) ? 1 : 0;
    return count;
}
// The abort protocol after `prefix`: every abort method that the prefix registered
// runs nested with all its steps, then each entry is looked up.
Steps abortProtocol(const Steps& prefix, Names* registered = nullptr) {
    // Registration order is kept, duplicates included.
    Names list;
    // substr(15, size - 16) drops the 15 characters of "AddAbortMethod(" and the closing bracket,
    // so "AddAbortMethod(abort_X)" gives "abort_X".
    for (const std::string& x : prefix)
        if (x.starts_with("AddAbortMethod(")) list.push_back(x.substr(15, x.size() - 16));
    Steps s;
    // All nested runs come before any lookup, the order that the trace test checks. at() throws
    // for a method missing from kAbortMethods.
    for (const std::string& m : list) s = s + kAbortMethods.at(m);
    for (const std::string& m : list) s.push_back(Lookup(m));
    // Gives the names to the caller as well, to compare with the record's abortRuns.
    if (registered) *registered = list;
    return s;
}

// Each case or loop iteration builds a new host through fresh(), so host and transmitter state
// carry over only where a test runs several methods on one host on purpose.
class TransferBodies : public qrvtest::ModuleFixture {
protected:
    // Pressure mode, no write protection, "All parameters", no download running;
    // units that are no user unit; the device's own lock code 4711, its table in
    // semiautomatic mode.
    void baseline() override {
        // LinMode starts at 0 while the table mode is 1, so the copy of the mode into LinMode
        // shows up as LinMode 1. SWLock and its backup both hold 4711, the code the lock restore
        // writes back in cases that do not set the backup.
        configure(Settings{{"OperatingMode", 0},
                           {"LevelType", 0},
                           {"MeasurandLinear", 0},
                           {"MeasurandLinearized", 0},
                           {"MeasurandCombined", 0},
                           {"LevelAdjustMode", 0},
                           {"MassUnit", 61},
                           {"VolumeUnit", 41},
                           {"HeightUnit", 45},
                           {"Pressure1Unit", 12},
                           {"SwitchStatus", 0},
                           {"SilLockStatus_DIAGNOSTIC", 0},
                           {kVis, 1},
                           {"isDownloadActive", 0},
                           {"SWLock", 4711},
                           {"SWLock_BACKUP", 4711},
                           {"LinearisationTableMode", 1},
                           {"LinMode", 0},
                           {"ValidateLinearisationTable", 0},
                           {"__QRV__abort_process", 0},
                           {"StatusCallback_00", 0},
                           {"ProgressCallback_00", 0},
                           {"parLocalTableModified", 0},
                           {"LinearizationTablePreEdit", 0}});
    }

    // A new host with the module loaded and the baseline set: each case starts
    // from the same host and transmitter.
    void fresh() {
        // Drops the current host before the next one is built.
        releaseHost();
        // SetUp is called directly, so the new host comes from the fixture's usual setup.
        SetUp();
    }

    // Host values are applied over the baseline first, then device values, so a device entry makes
    // the transmitter differ from the host only for that name.
    void prepare(const Case& c) {
        fresh();
        configure(c.host);
        // Values go through intValue into the transmitter's own store, not into the host variable.
        for (const auto& [name, v] : c.device) host().setDeviceValue(name, qrvtest::intValue(v));
    }

    // Integral variants are returned as they are. Single and Double are truncated toward zero: 3.9
    // gives 3 and -3.9 gives -3. Any other variant whose integral() is empty gives nullopt, which
    // compares unequal to every number.
    static std::optional<long long> number(const Variant& v) {
        if (auto i = v.integral()) return *i;
        if (v.type() == plat::VarType::Single || v.type() == plat::VarType::Double)
            return static_cast<long long>(v.toDouble());
        return std::nullopt;
    }

    // Cases run in order, each on a new host.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Names the case in every failure message inside the loop body.
            SCOPED_TRACE(c.method + ": " + c.what);
            prepare(c);
            // The options carry the case's scripted replies, abort position and InAbort flag.
            const MethodRunRecord r = host().runMethod(c.method, c.options);
            // An error in the request stops the whole case list, because ASSERT returns from
            // check. The description is streamed only on failure, when error holds a value.
            ASSERT_FALSE(r.request.error) << r.request.error->description;
            EXPECT_STEPS(steps(r), c.expected);
            EXPECT_EQ(r.aborted, c.aborted);
            EXPECT_EQ(r.abortRuns, c.abortRuns);
            // Values are compared through number, so an integral and a Double holding the same
            // whole value both pass.
            for (const auto& [name, v] : c.after) EXPECT_EQ(number(host().value(name)), v) << name;
            for (const auto& [name, v] : c.deviceAfter)
                EXPECT_EQ(number(host().deviceValue(name)), v) << "device " << name;
            for (const std::string& name : c.untouched)
                for (const auto& [changed, value] : r.values) EXPECT_NE(changed, name) << "committed";
        }
    }

    // An abort reported by each aborting builtin of the main path in turn: the
    // calls of the main path up to it, then the abort methods registered so far
    // (each complete: InAbort True inside), then IKernel.LookupMethod per entry,
    // and nothing of the body after it. `registeredState` is checked whenever an
    // abort method ran.
    void abortAtEach(const std::string& method, const Settings& values, const Steps& mainPath) {
        // At least one aborting builtin is required, or the loop below would check nothing.
        const std::size_t count = abortingCount(mainPath);
        ASSERT_GT(count, 0u);
        for (std::size_t k = 1; k <= count; ++k) {
            SCOPED_TRACE(method + ": abort at aborting builtin " + n(static_cast<long long>(k)));
            // Each abort position runs on a new host that is configured alike.
            fresh();
            configure(values);
            const MethodRunRecord r = host().runMethod(method, abortAt(k));
            ASSERT_FALSE(r.request.error) << r.request.error->description;
            // The run must match its main path up to the k-th aborting step, then the protocol for
            // whatever that prefix registered, and nothing else.
            const Steps prefix = upToAborting(mainPath, k);
            Names registered;
            const Steps protocol = abortProtocol(prefix, &registered);
            EXPECT_STEPS(steps(r), prefix + protocol);
            EXPECT_TRUE(r.aborted);
            EXPECT_EQ(r.abortRuns, registered);
            ASSERT_GE(r.calls.size(), prefix.size());
            // The last call of the prefix is the aborting step, and the record must flag that very
            // call.
            EXPECT_TRUE(r.calls[prefix.size() - 1].aborts);
            // Checked only when an abort method ran, because each abort method in kAbortMethods
            // starts with kInvalid, which leaves status 21 and progress 0.
            if (!registered.empty()) {
                EXPECT_EQ(number(host().value("StatusCallback_00")), 21);
                EXPECT_EQ(number(host().value("ProgressCallback_00")), 0);
            }
        }
    }

    // A host fault at each host call of the run in turn: the run ends with that
    // fault and leaves no host object behind; at last the run succeeds.
    void faultAtEach(const std::string& method, const Settings& values) {
        // Names the method in every failure.
        SCOPED_TRACE(method);
        fresh();
        configure(values);
        // A run with no fault must succeed before any fault is injected.
        ASSERT_FALSE(host().runMethod(method).request.error);  // the host keeps the commands it computed
        // Live host objects after a run with no fault; every faulted run must come back to this
        // count.
        const std::size_t live = refhost::Host::liveObjects();
        // The builtin calls of a second unfaulted run give the lower bound for the host calls
        // checked at the end.
        const std::size_t builtins = host().runMethod(method).calls.size();
        // n is the 1-based number of the host call that is made to fail.
        std::size_t n = 1;
        for (;; ++n) {
            // The same host is reused, so the baseline and the values are applied again, because a
            // faulted run may leave variables changed.
            baseline();
            configure(values);
            MethodRunOptions o;
            o.request.failAt = n;
            const MethodRunRecord r = host().runMethod(method, o);
            EXPECT_EQ(refhost::Host::liveObjects(), live) << "host call " << n;
            // A run with no error means n lay past the last host call, which ends the loop.
            if (!r.request.error) break;
            EXPECT_EQ(r.request.error->code, plat::hr::E_FAIL) << "host call " << n;
            EXPECT_NE(r.request.error->description.find("Injected fault at host call " + std::to_string(n) + ":"),
                      std::string::npos)
                << r.request.error->description;
            // Keeps a run that never succeeds from looping without end.
            ASSERT_LT(n, 5000u);
        }
        // The loop stops at one more than the number of host calls, so n > builtins means the run
        // made at least as many host calls as builtin calls.
        EXPECT_GT(n, builtins) << "every builtin call is a host call that can fail";
    }
};

// ================================================================ upload and download hooks

TEST_F(TransferBodies, UploadAndDownloadHooks) {
    // Level mode with LevelType 1, which the post-download cases use for the activated path.
    const Settings level1 = {{"OperatingMode", 1}, {"LevelType", 1}};
    // Abort positions here follow from the paths. after(174, 7, comm(0x02)) fails the eighth 174
    // send of the upload: five parameter reads, then the third point, so the run matches
    // upToAborting(kPreUpload, 8). after(175, 5, code(8)) in the post-download fails the sixth 175
    // send: the mode write, then points 1 to 5, with the fifth point being aborting step 8.
    check({
        // ---- upload
        {.what = "the parameters, then the 32 points; progress 1 to 32",
         .method = "__QRV__pre_upload",
         .device = {{"OperatingMode", 1}, {"LevelType", 2}, {"LEInputLevelManual_1_0", 3}, {"LE_InputVolume_1_31", 9}},
         .expected = kPreUpload,
         .after = {{"StatusCallback_00", 12},
                   {"ProgressCallback_00", 32},
                   {"OperatingMode", 1},
                   {"LevelType", 2},
                   {"LEInputLevelManual_1_0", 3},
                   {"LE_InputVolume_1_31", 9}}},
        {.what = "a response code does not abort the upload",
         .method = "__QRV__pre_upload",
         .options = replies(after(174, 2, code(5))),
         .expected = kPreUpload,
         .after = {{"StatusCallback_00", 12}}},
        {.what = "a device that does not answer aborts the upload",
         .method = "__QRV__pre_upload",
         .options = replies({{174, noDevice()}}),
         .expected = upToAborting(kPreUpload, 1) + kInvalid + Steps{Lookup("abort___QRV__pre_upload")},
         .aborted = true,
         .abortRuns = {"abort___QRV__pre_upload"},
         .after = {{"StatusCallback_00", 21}, {"ProgressCallback_00", 0}}},
        {.what = "a communication error within 0x7F aborts the point read",
         .method = "__QRV__pre_upload",
         .options = replies(after(174, 7, comm(0x02))),
         .expected = upToAborting(kPreUpload, 8) + kInvalid + Steps{Lookup("abort___QRV__pre_upload")},
         .aborted = true,
         .abortRuns = {"abort___QRV__pre_upload"},
         .after = {{"StatusCallback_00", 21}, {"ProgressCallback_00", 0}}},
        {.what = "post upload: no device access",
         .method = "__QRV__post_upload",
         .host = {{"ProgressCallback_00", 32}},
         .expected = kPostUpload,
         .after = {{"StatusCallback_00", 14}, {"ProgressCallback_00", 0}}},
        {.what = "run by the host",
         .method = "abort___QRV__pre_upload",
         .host = {{"StatusCallback_00", 11}, {"ProgressCallback_00", 5}},
         .expected = kInvalid,
         .after = {{"StatusCallback_00", 21}, {"ProgressCallback_00", 0}}},
        // ---- write-protection check
        {.what = "switch on, SIL lock unlocked: reason 1",
         .method = "__QRV__init_download",
         .device = {{"SwitchStatus", 1}},
         .expected = initDownload(true, false),
         .after = {{"__QRV__abort_process", 1}, {"isDownloadActive", 1}, {"SwitchStatus", 1}}},
        {.what = "switch off, SIL lock locked: reason 2",
         .method = "__QRV__init_download",
         .device = {{"SilLockStatus_DIAGNOSTIC", 1}},
         .expected = initDownload(false, true),
         .after = {{"__QRV__abort_process", 2}, {"isDownloadActive", 1}}},
        {.what = "both: reason 2",
         .method = "__QRV__init_download",
         .device = {{"SwitchStatus", 1}, {"SilLockStatus_DIAGNOSTIC", 1}},
         .expected = initDownload(true, true),
         .after = {{"__QRV__abort_process", 2}, {"isDownloadActive", 1}}},
        {.what = "neither: the reason code is left alone",
         .method = "__QRV__init_download",
         .expected = initDownload(false, false),
         .after = {{"isDownloadActive", 1}},
         .untouched = {"__QRV__abort_process"}},
        {.what = "no response-code or no-device policy: the check goes on",
         .method = "__QRV__init_download",
         .options = replies({{174, code(5)}, {174, noDevice()}}),
         .expected = initDownload(false, false),
         .after = {{"isDownloadActive", 1}}},
        {.what = "an abort of the switch read ends the check before the download is marked",
         .method = "__QRV__init_download",
         .options = abortAt(1),
         .expected = upToAborting(initDownload(false, false), 1),
         .aborted = true,
         .after = {{"isDownloadActive", 0}}},
        {.what = "an abort of the SIL lock read likewise",
         .method = "__QRV__init_download",
         .device = {{"SwitchStatus", 1}},
         .options = abortAt(2),
         .expected = upToAborting(initDownload(true, false), 2),
         .aborted = true,
         .after = {{"isDownloadActive", 0}, {"__QRV__abort_process", 1}}},
        // ---- unlock
        {.what = "all parameters: backup, service code, pressure unit written",
         .method = "__QRV__pre_download",
         .host = {{"Pressure1Unit", 7}},
         .device = {{"SWLock", 4712}, {"Pressure1Unit", 12}},
         .expected = preDownload(true),
         .after = {{"SWLock_BACKUP", 4712}, {"SWLock", kServiceCode}, {"StatusCallback_00", 16}, {"Lin2index", 10020}},
         .deviceAfter = {{"SWLock", kServiceCode}, {"Pressure1Unit", 7}}},
        {.what = "commissioning: the download end's policy, no state, no pressure unit",
         .method = "__QRV__pre_download",
         .host = {{kVis, 0}, {"Pressure1Unit", 7}},
         .device = {{"SWLock", 4712}, {"Pressure1Unit", 12}},
         .expected = preDownload(false),
         .after = {{"SWLock_BACKUP", 4712}, {"SWLock", kServiceCode}},
         .deviceAfter = {{"SWLock", kServiceCode}, {"Pressure1Unit", 12}},
         .untouched = {"StatusCallback_00"}},
        {.what = "all parameters: a device that does not answer aborts, nothing restores",
         .method = "__QRV__pre_download",
         .options = replies({{174, noDevice()}}),
         .expected = upToAborting(preDownload(true), 1),
         .aborted = true,
         .after = {{"StatusCallback_00", 15}},
         .untouched = {"SWLock_BACKUP"}},
        {.what = "all parameters: a response code does not abort the unlock write",
         .method = "__QRV__pre_download",
         .options = replies({{175, code(7)}}),
         .expected = preDownload(true),
         .after = {{"StatusCallback_00", 16}}},
        {.what = "commissioning: a refused unlock write aborts; the device and the backup keep its own code",
         .method = "__QRV__pre_download",
         .host = {{kVis, 0}},
         .device = {{"SWLock", 4712}},
         .options = replies({{174, code(0)}, {175, code(7)}}),
         .expected = upToAborting(preDownload(false), 2),
         .aborted = true,
         .after = {{"SWLock_BACKUP", 4712}},
         .deviceAfter = {{"SWLock", 4712}}},
        {.what = "an aborted unlock write leaves the service code and the backup committed",
         .method = "__QRV__pre_download",
         .device = {{"SWLock", 4712}},
         .options = abortAt(2),
         .expected = upToAborting(preDownload(true), 2),
         .aborted = true,
         .after = {{"SWLock", kServiceCode}, {"SWLock_BACKUP", 4712}, {"StatusCallback_00", 15}},
         .deviceAfter = {{"SWLock", 4712}}},
        {.what = "a device already unlocked by an earlier pre-download: the backup of its own code is kept",
         .method = "__QRV__pre_download",
         .host = {{"SWLock_BACKUP", 4242}},
         .device = {{"SWLock", kServiceCode}},
         .expected = preDownload(true, Backup::Kept),
         .after = {{"SWLock_BACKUP", 4242}, {"SWLock", kServiceCode}},
         .deviceAfter = {{"SWLock", kServiceCode}}},
        {.what = "commissioning: the backup is kept likewise",
         .method = "__QRV__pre_download",
         .host = {{kVis, 0}, {"SWLock_BACKUP", 4242}},
         .device = {{"SWLock", kServiceCode}},
         .expected = preDownload(false, Backup::Kept),
         .after = {{"SWLock_BACKUP", 4242}, {"SWLock", kServiceCode}}},
        {.what = "a device whose own code is the service code: a backup of the service code is taken again",
         .method = "__QRV__pre_download",
         .host = {{"SWLock_BACKUP", kServiceCode}},
         .device = {{"SWLock", kServiceCode}},
         .expected = preDownload(true, Backup::Overwritten),
         .after = {{"SWLock_BACKUP", kServiceCode}, {"SWLock", kServiceCode}}},
        {.what = "the service code over a backup of 0, a device locked with 0: the backup is kept",
         .method = "__QRV__pre_download",
         .host = {{"SWLock_BACKUP", 0}},
         .device = {{"SWLock", kServiceCode}},
         .expected = preDownload(true, Backup::Kept),
         .after = {{"SWLock_BACKUP", 0}, {"SWLock", kServiceCode}}},
        {.what = "commissioning: a backup of 0 is kept likewise",
         .method = "__QRV__pre_download",
         .host = {{kVis, 0}, {"SWLock_BACKUP", 0}},
         .device = {{"SWLock", kServiceCode}},
         .expected = preDownload(false, Backup::Kept),
         .after = {{"SWLock_BACKUP", 0}, {"SWLock", kServiceCode}}},
        // ---- table write and lock restore
        {.what = "all parameters, level linearised: points written, table activated, mode and lock restored",
         .method = "__QRV__post_download",
         .host = level1 + Settings{{"isDownloadActive", 1}, {"SWLock", kServiceCode}, {"LEInputLevelManual_1_31", 8}},
         .device = {{"SWLock", kServiceCode}},
         .expected = postDownload(Table::Activated),
         .after = {{"StatusCallback_00", 18},
                   {"ProgressCallback_00", 0},
                   {"LinMode", 1},
                   {"LinearisationTableMode", 1},
                   {"ValidateLinearisationTable", 1},
                   {"SWLock", 4711},
                   {"isDownloadActive", 0},
                   {"__QRV__INVOKEFUNCTIONID", -2}},
         .deviceAfter = {{"SWLock", 4711},
                         {"LinearisationTableMode", 1},
                         {"ValidateLinearisationTable", 1},
                         {"LEInputLevelManual_1_31", 8}},
         .untouched = {"__QRV__abort_process"}},
        {.what = "height linearised likewise",
         .method = "__QRV__post_download",
         .host = Settings{{"OperatingMode", 1}, {"LevelType", 2}},
         .expected = postDownload(Table::Activated),
         .after = {{"StatusCallback_00", 18}, {"ValidateLinearisationTable", 1}}},
        {.what = "pressure mode: written, not activated; states 19, 20, 18 all the same",
         .method = "__QRV__post_download",
         .expected = postDownload(Table::Written),
         .after = {{"StatusCallback_00", 18}, {"ValidateLinearisationTable", 0}, {"isDownloadActive", 0}},
         .deviceAfter = {{"ValidateLinearisationTable", 0}}},
        {.what = "level mode with a linear level type: not activated",
         .method = "__QRV__post_download",
         .host = {{"OperatingMode", 1}, {"LevelType", 0}},
         .expected = postDownload(Table::Written),
         .after = {{"ValidateLinearisationTable", 0}}},
        {.what = "commissioning: the lock code only, the download stays marked",
         .method = "__QRV__post_download",
         .host = {{kVis, 0}, {"isDownloadActive", 1}},
         .device = {{"SWLock", kServiceCode}},
         .expected = postDownload(std::nullopt),
         .after = {{"SWLock", 4711}, {"isDownloadActive", 1}, {"__QRV__INVOKEFUNCTIONID", -2}},
         .deviceAfter = {{"SWLock", 4711}},
         .untouched = {"StatusCallback_00", "__QRV__abort_process"}},
        {.what = "every nonzero response code aborts: a refused point restores the lock code",
         .method = "__QRV__post_download",
         .host = {{"isDownloadActive", 1}},
         .device = {{"SWLock", kServiceCode}},
         .options = replies(after(175, 5, code(8))),
         .expected = upToAborting(postDownload(Table::Written), 8) + kAbortPostDownload +
                     Steps{Lookup("abort___QRV__post_download")},
         .aborted = true,
         .abortRuns = {"abort___QRV__post_download"},
         .after = {{"StatusCallback_00", 21},
                   {"ProgressCallback_00", 0},
                   {"__QRV__abort_process", 7},
                   {"SWLock", 4711},
                   {"LinMode", 1},
                   {"isDownloadActive", 1}},
         .deviceAfter = {{"SWLock", 4711}, {"LinearisationTableMode", 0}},
         .untouched = {"__QRV__INVOKEFUNCTIONID"}},
        {.what = "an abort of the mode read restores the lock code too (abort method registered first)",
         .method = "__QRV__post_download",
         .device = {{"SWLock", kServiceCode}},
         .options = replies({{174, code(16)}}),
         .expected = upToAborting(postDownload(Table::Written), 1) + kAbortPostDownload +
                     Steps{Lookup("abort___QRV__post_download")},
         .aborted = true,
         .abortRuns = {"abort___QRV__post_download"},
         .after = {{"StatusCallback_00", 21}, {"__QRV__abort_process", 7}, {"SWLock", 4711}},
         .deviceAfter = {{"SWLock", 4711}, {"LinearisationTableMode", 1}}},
        {.what = "commissioning: an aborted restore is retried by the abort method",
         .method = "__QRV__post_download",
         .host = {{kVis, 0}},
         .device = {{"SWLock", kServiceCode}},
         .options = abortAt(1),
         .expected = upToAborting(postDownload(std::nullopt), 1) + kAbortPostDownload +
                     Steps{Lookup("abort___QRV__post_download")},
         .aborted = true,
         .abortRuns = {"abort___QRV__post_download"},
         .after = {{"StatusCallback_00", 21}, {"__QRV__abort_process", 7}, {"SWLock", 4711}},
         .deviceAfter = {{"SWLock", 4711}}},
        {.what =
             "a device that keeps another table mode: state 6, no point, mode and lock restored (run as abort method, "
             "the mode write skipped)",
         .method = "__QRV__post_download",
         .device = {{"SWLock", kServiceCode}},
         .options = abortAt(2, true),
         .expected = postDownload(Table::Refused),
         .aborted = true,
         .after = {{"StatusCallback_00", 6}, {"LinMode", 1}, {"SWLock", 4711}, {"isDownloadActive", 0}},
         .deviceAfter = {{"SWLock", 4711}, {"LinearisationTableMode", 1}},
         .untouched = {"__QRV__abort_process"}},
        {.what = "run by the host",
         .method = "abort___QRV__post_download",
         .host = {{"StatusCallback_00", 17}, {"ProgressCallback_00", 4}},
         .device = {{"SWLock", kServiceCode}},
         .expected = kAbortPostDownload,
         .after =
             {{"StatusCallback_00", 21}, {"ProgressCallback_00", 0}, {"SWLock", 4711}, {"__QRV__abort_process", 7}},
         .deviceAfter = {{"SWLock", 4711}}},
        {.what = "an abort of its own lock write when run by the host skips the reason code",
         .method = "abort___QRV__post_download",
         .options = abortAt(1),
         .expected = kInvalid + Steps{VAssign("SWLock", "SWLock_BACKUP"), Index(156), Save, Send(175)},
         .aborted = true,
         .after = {{"StatusCallback_00", 21}},
         .untouched = {"__QRV__abort_process"}},
    });
}

// Pre-upload offers 37 abort positions, init-download with the switch on 2, pre-download 3 or 2
// depending on the mode, and post-download 38 when activated and 1 in "Commissioning".
TEST_F(TransferBodies, HooksAbortAtEachAbortingBuiltin) {
    abortAtEach("__QRV__pre_upload", {}, kPreUpload);
    // Switch on, so the reason commit lies between the two sends.
    abortAtEach("__QRV__init_download", {{"SwitchStatus", 1}}, initDownload(true, false));
    abortAtEach("__QRV__pre_download", {}, preDownload(true));
    abortAtEach("__QRV__pre_download", {{kVis, 0}}, preDownload(false));
    // Level with LevelType 1 takes the activated path, which adds the write at 223.
    abortAtEach("__QRV__post_download", {{"OperatingMode", 1}, {"LevelType", 1}}, postDownload(Table::Activated));
    // Only the lock restore can abort here, and it comes after the abort method is registered.
    abortAtEach("__QRV__post_download", {{kVis, 0}}, postDownload(std::nullopt));
}

// Every abort of the download's end leaves the device with its own lock code and
// the reason code 7.
TEST_F(TransferBodies, NoAbortOfTheDownloadEndLeavesTheDeviceUnlocked) {
    // vis 1 is "All parameters" and 0 is "Commissioning".
    for (int vis : {1, 0}) {
        // The path serves only to count abort positions; the baseline's pressure mode takes the
        // path without activation.
        const Steps path = vis ? postDownload(Table::Written) : postDownload(std::nullopt);
        for (std::size_t k = 1; k <= abortingCount(path); ++k) {
            SCOPED_TRACE("visibility " + n(vis) + ", abort at " + n(static_cast<long long>(k)));
            fresh();
            // Host and device both hold the service code and the backup holds the baseline's 4711,
            // so 4711 on the device shows the restore reached it.
            configure(Settings{{kVis, vis}, {"SWLock", kServiceCode}});
            host().setDeviceValue("SWLock", Variant::long_(kServiceCode));
            const MethodRunRecord r = host().runMethod("__QRV__post_download", abortAt(k));
            ASSERT_FALSE(r.request.error);
            // Every abort position runs the abort method exactly once, including positions before
            // the points in "All parameters".
            EXPECT_EQ(r.abortRuns, Names{"abort___QRV__post_download"});
            // Whichever send aborted, the abort method's own restore writes the backup to the
            // device.
            EXPECT_EQ(host().deviceValue("SWLock").integral(), 4711);
            EXPECT_EQ(host().value("__QRV__abort_process").integral(), 7);
        }
    }
}

// A lock restore that the device refuses or does not answer is no normal end in
// either mode: the abort method runs, tries the restore again and leaves the
// reason code 7; a restore answered 0 ends normally.
TEST_F(TransferBodies, ARefusedLockRestoreAbortsTheDownloadEndInBothModes) {
    // Pairs a label for the trace with the reply given to the lock restore.
    struct Reply {
        const char* what;
        ScriptedReply reply;
    };
    // Response codes, communication statuses and a missing device. This local array hides the
    // function named replies for the rest of the test, so the options are filled in directly
    // below.
    const Reply replies[] = {
        {"data entry error 3", code(3)},     {"misc error 5", code(5)},          {"mode error 7", code(7)},
        {"misc warning 8", code(8)},         {"code outside the table", code(32)}, {"communication error", comm(0x10)},
        {"communication error bit 0x40", comm(0x40)}, {"no answer", noDevice()},
    };
    for (int vis : {1, 0}) {
        // The restore is the last write: after the mode write, the 32 points and
        // the mode restore in "All parameters", the only one in "Commissioning".
        const int writesBefore = vis ? 34 : 0;
        // Written is the path here, because the baseline is pressure mode.
        const Steps path = vis ? postDownload(Table::Written) : postDownload(std::nullopt);
        for (const Reply& rep : replies) {
            SCOPED_TRACE("visibility " + n(vis) + ", restore answered with " + rep.what);
            fresh();
            configure(Settings{{kVis, vis}, {"SWLock", kServiceCode}, {"isDownloadActive", 1}});
            host().setDeviceValue("SWLock", Variant::long_(kServiceCode));
            MethodRunOptions o;
            // With vis 1 the 35th send of 175 gets the reply; with vis 0 the first one does.
            o.replies = after(175, writesBefore, rep.reply);
            const MethodRunRecord r = host().runMethod("__QRV__post_download", o);
            ASSERT_FALSE(r.request.error) << r.request.error->description;
            EXPECT_TRUE(r.aborted);
            // The run matches the path up to its last aborting step, the restore, and then the
            // abort method. The visibility read and the function-id commit after the restore are
            // absent.
            EXPECT_STEPS(steps(r), upToAborting(path, abortingCount(path)) + kAbortPostDownload +
                                       Steps{Lookup("abort___QRV__post_download")});
            EXPECT_EQ(r.abortRuns, Names{"abort___QRV__post_download"});
            EXPECT_EQ(host().value("__QRV__abort_process").integral(), 7);
            EXPECT_EQ(host().value("StatusCallback_00").integral(), 21);
            // The abort method's own restore is not scripted and succeeds.
            EXPECT_EQ(host().deviceValue("SWLock").integral(), 4711) << "the retried restore reached the device";
            // The function id is never committed on this aborted end.
            for (const auto& [changed, value] : r.values) EXPECT_NE(changed, "__QRV__INVOKEFUNCTIONID");
        }
        // The same run with the restore answered 0 must end normally.
        SCOPED_TRACE("visibility " + n(vis) + ", restore answered 0");
        fresh();
        configure(Settings{{kVis, vis}, {"SWLock", kServiceCode}});
        host().setDeviceValue("SWLock", Variant::long_(kServiceCode));
        MethodRunOptions o;
        o.replies = after(175, writesBefore, code(0));
        const MethodRunRecord r = host().runMethod("__QRV__post_download", o);
        ASSERT_FALSE(r.request.error);
        EXPECT_FALSE(r.aborted);
        EXPECT_TRUE(r.abortRuns.empty());
        EXPECT_STEPS(steps(r), path);
        // The reason code keeps the baseline's 0.
        EXPECT_EQ(host().value("__QRV__abort_process").integral(), 0);
        EXPECT_EQ(host().value("__QRV__INVOKEFUNCTIONID").integral(), -2);
        EXPECT_EQ(host().deviceValue("SWLock").integral(), 4711);
    }
}

// A download retried after a pre-download whose unlock went through, or a
// pre-download run twice, must not lose the device's own lock code, 0 included:
// the second pre-download finds the service code in the device and keeps the
// backup, and the post-download writes the device's own code back.
TEST_F(TransferBodies, ARepeatedPreDownloadKeepsTheDevicesOwnLockCode) {
    for (int vis : {1, 0}) {
        // A nonzero code and 0, so a backup of 0 is covered too.
        for (std::int32_t own : {4242, 0}) {
            SCOPED_TRACE("visibility " + n(vis) + ", the device locked with " + n(own));
            fresh();
            configure(Settings{{kVis, vis}});
            // Starts with no backup at all, so only the first pre-download can fill it.
            host().clearValue("SWLock_BACKUP");
            host().setDeviceValue("SWLock", Variant::long_(own));
            // The first pre-download: in "All parameters" it aborts at the pressure
            // unit write, after the unlock; in "Commissioning" nothing follows the
            // unlock, and the hook simply runs again.
            MethodRunOptions first;
            // In "All parameters" the first 175 send, the unlock, succeeds and the second, the
            // pressure unit write, finds no device, so the hook aborts after unlocking.
            // "Commissioning" scripts nothing.
            if (vis) first.replies = {{175, code(0)}, {175, noDevice()}};
            MethodRunRecord r = host().runMethod("__QRV__pre_download", first);
            ASSERT_FALSE(r.request.error);
            // Only the "All parameters" run aborts.
            EXPECT_EQ(r.aborted, vis == 1);
            ASSERT_EQ(host().deviceValue("SWLock").integral(), kServiceCode) << "the device is unlocked";
            // The first run took the device's own code as the backup.
            EXPECT_EQ(host().value("SWLock_BACKUP").integral(), own);

            // Now the device answers with the service code, so the backup must be kept, not
            // overwritten.
            r = host().runMethod("__QRV__pre_download");
            ASSERT_FALSE(r.request.error);
            EXPECT_FALSE(r.aborted);
            EXPECT_STEPS(steps(r), preDownload(vis == 1, Backup::Kept));
            EXPECT_EQ(host().value("SWLock_BACKUP").integral(), own);

            // Runs the end of the download on the same host, which writes the backup back.
            r = host().runMethod("__QRV__post_download");
            ASSERT_FALSE(r.request.error);
            EXPECT_FALSE(r.aborted);
            EXPECT_EQ(host().deviceValue("SWLock").integral(), own) << "the device's own code is back";
            EXPECT_EQ(host().value("SWLock").integral(), own);
        }
        // A backup that was never written reads 0 and is kept like a code of 0: a
        // device whose own code is the service code ends the download locked with
        // 0, the safe side.
        SCOPED_TRACE("visibility " + n(vis) + ", an empty backup");
        // Here the device already holds the service code and no backup exists.
        fresh();
        configure(Settings{{kVis, vis}});
        host().clearValue("SWLock_BACKUP");
        host().setDeviceValue("SWLock", Variant::long_(kServiceCode));
        MethodRunRecord r = host().runMethod("__QRV__pre_download");
        ASSERT_FALSE(r.request.error);
        // Kept: the missing backup is read but not replaced.
        EXPECT_STEPS(steps(r), preDownload(vis == 1, Backup::Kept));
        r = host().runMethod("__QRV__post_download");
        ASSERT_FALSE(r.request.error);
        EXPECT_FALSE(r.aborted);
        // The simulated transmitter keeps a request value as the host held it: the
        // empty backup reaches it as Empty, which goes on the wire as 0.
        const Variant locked = host().deviceValue("SWLock");
        // Either form counts as the device locked with 0.
        EXPECT_TRUE(locked.isEmpty() || number(locked) == 0) << "the device is locked";
        // An Empty host value gives nullopt from number, which value_or turns into 0.
        EXPECT_EQ(number(host().value("SWLock")).value_or(0), 0);
    }
}

// The backup is taken only from a lock read the device answered with success: a
// refused, failed or missing answer leaves the host's own copy of SWLock in place
// (here the unlock code of the data set being downloaded), so the hook aborts
// before it touches the backup and before it unlocks the device. A read answered
// 0 goes on as ever.
TEST_F(TransferBodies, ARefusedLockReadAbortsThePreDownloadBeforeTheBackup) {
    struct Reply {
        const char* what;
        ScriptedReply reply;
    };
    // Two response codes, a communication status and a missing device; each must abort at the lock
    // read.
    const Reply refusals[] = {
        {"data entry error 2", code(2)},
        {"misc error 5", code(5)},
        {"communication error 0x82", comm(0x82)},
        {"no answer", noDevice()},
    };
    // Differs from the device's 4242 and the backup's 4711, so each of the three values stays
    // recognisable.
    constexpr std::int32_t kUnlockCode = 100;
    for (int vis : {1, 0}) {
        // In both modes the lock read is the first send.
        const Steps path = preDownload(vis == 1);
        for (const Reply& rep : refusals) {
            SCOPED_TRACE("visibility " + n(vis) + ", lock read answered with " + rep.what);
            fresh();
            configure(Settings{{kVis, vis}, {"SWLock", kUnlockCode}, {"SWLock_BACKUP", 4711}});
            host().setDeviceValue("SWLock", Variant::long_(4242));
            // Only the first 174 send, the lock read, is scripted.
            const MethodRunRecord r = host().runMethod("__QRV__pre_download", replies({{174, rep.reply}}));
            ASSERT_FALSE(r.request.error) << r.request.error->description;
            EXPECT_TRUE(r.aborted);
            // Nothing follows the lock read: pre-download registers no abort method, so no
            // protocol follows either.
            EXPECT_STEPS(steps(r), upToAborting(path, 1));
            EXPECT_TRUE(r.abortRuns.empty());
            for (const auto& [changed, value] : r.values) EXPECT_NE(changed, "SWLock_BACKUP") << "committed";
            // The backup stays at its configured 4711.
            EXPECT_EQ(host().value("SWLock_BACKUP").integral(), 4711);
            EXPECT_EQ(host().value("SWLock").integral(), kUnlockCode) << "the host's own copy";
            EXPECT_EQ(host().deviceValue("SWLock").integral(), 4242) << "the device was not unlocked";
        }
        SCOPED_TRACE("visibility " + n(vis) + ", lock read answered 0");
        fresh();
        configure(Settings{{kVis, vis}, {"SWLock", kUnlockCode}, {"SWLock_BACKUP", 4711}});
        host().setDeviceValue("SWLock", Variant::long_(4242));
        // code(0) is scripted explicitly, so a zero answer is shown to differ from the refusals.
        const MethodRunRecord r = host().runMethod("__QRV__pre_download", replies({{174, code(0)}}));
        ASSERT_FALSE(r.request.error);
        EXPECT_FALSE(r.aborted);
        EXPECT_STEPS(steps(r), path);
        // The backup now holds the device's own code, not the host's unlock code.
        EXPECT_EQ(host().value("SWLock_BACKUP").integral(), 4242);
        // The device ends with the service code.
        EXPECT_EQ(host().deviceValue("SWLock").integral(), kServiceCode);
    }
}

// ================================================================ table transfer

// Which device parameters a table read reads before its points, by configuration.
TEST_F(TransferBodies, TableReadReadsTheParametersThatGiveTheTableItsMeaning) {
    // Expected indexes are listed in reading order, one per read.
    struct IndexCase {
        const char* what;
        Settings host;
        Settings device;
        std::vector<int> indexes;
    };
    // Level mode, with the baseline's LevelType 0, a linear level.
    const Settings level = {{"OperatingMode", 1}};
    // Host settings hold before the run and device settings are what the reads return, so a device
    // value can change tests taken after its read. In "a read changes the later tests", the host's
    // LevelType 0 skips 168 and 230 or 231, while the later tests follow the device's LevelType 2
    // and read 211 and 204. In these cases a unit value of 0 is the user unit, which adds that
    // unit's factor and text reads.
    const IndexCase cases[] = {
        {"pressure mode", {}, {}, {81}},
        {"pressure mode, user pressure unit", {{"Pressure1Unit", 0}}, {}, {81, 83, 82}},
        {"flow mode", {{"OperatingMode", 2}, {"MassUnit", 0}}, {}, {81}},
        {"linear, height", level + Settings{{"HeightUnit", 0}}, {}, {184, 204, 214, 216, 81}},
        {"linear, height, own unit", level, {}, {184, 204, 81}},
        {"linear, volume", level + Settings{{"MeasurandLinear", 1}, {"VolumeUnit", 0}}, {}, {184, 118, 179, 180, 81}},
        {"linear, mass", level + Settings{{"MeasurandLinear", 2}, {"MassUnit", 0}}, {}, {184, 211, 104, 166, 81}},
        {"linear, % height, wet", level + Settings{{"MeasurandLinear", 3}}, {}, {184, 81}},
        {"linear, % height, dry",
         level + Settings{{"MeasurandLinear", 3}, {"LevelAdjustMode", 1}, {"HeightUnit", 0}},
         {},
         {184, 204, 214, 216, 81}},
        {"pressure linearised, volume",
         level + Settings{{"LevelType", 1}, {"VolumeUnit", 0}, {"MassUnit", 0}, {"HeightUnit", 0}},
         {},
         {168, 230, 184, 118, 179, 180, 81}},
        {"pressure linearised, mass",
         level + Settings{{"LevelType", 1}, {"MeasurandLinearized", 1}},
         {},
         {168, 230, 184, 211, 81}},
        {"pressure linearised, %; a linear measurand does not count",
         level + Settings{{"LevelType", 1}, {"MeasurandLinearized", 2}, {"MeasurandLinear", 2}, {"MassUnit", 0}},
         {},
         {168, 230, 184, 81}},
        {"height linearised, height and volume",
         level + Settings{{"LevelType", 2}, {"VolumeUnit", 0}, {"HeightUnit", 0}},
         {},
         {168, 231, 184, 118, 179, 180, 204, 214, 216, 81}},
        {"height linearised, height and mass: the height unit's factor and text once",
         level + Settings{{"LevelType", 2}, {"MeasurandCombined", 1}, {"MassUnit", 0}, {"HeightUnit", 0}},
         {},
         {168, 231, 184, 211, 104, 166, 204, 214, 216, 81}},
        {"height linearised, height and %",
         level + Settings{{"LevelType", 2}, {"MeasurandCombined", 2}, {"HeightUnit", 0}},
         {},
         {168, 231, 184, 204, 214, 216, 81}},
        {"height linearised, % height and volume, wet",
         level + Settings{{"LevelType", 2}, {"MeasurandCombined", 3}, {"VolumeUnit", 0}, {"HeightUnit", 0}},
         {},
         {168, 231, 184, 118, 179, 180, 81}},
        {"height linearised, % height and volume, dry",
         level + Settings{{"LevelType", 2}, {"MeasurandCombined", 3}, {"LevelAdjustMode", 1}, {"HeightUnit", 0}},
         {},
         {168, 231, 184, 118, 204, 214, 216, 81}},
        {"height linearised, % height and mass, dry",
         level + Settings{{"LevelType", 2}, {"MeasurandCombined", 4}, {"LevelAdjustMode", 1}, {"MassUnit", 0}},
         {},
         {168, 231, 184, 211, 104, 166, 204, 81}},
        {"height linearised, % height and %, dry",
         level + Settings{{"LevelType", 2}, {"MeasurandCombined", 5}, {"LevelAdjustMode", 1}},
         {},
         {168, 231, 184, 204, 81}},
        {"height linearised, % height and %, wet",
         level + Settings{{"LevelType", 2}, {"MeasurandCombined", 5}},
         {},
         {168, 231, 184, 81}},
        {"a read changes the later tests: the device's level type",
         level + Settings{{"MeasurandCombined", 1}},
         {{"LevelType", 2}},
         {184, 211, 204, 81}},
        {"the unit read decides on its factor and text",
         level + Settings{{"MeasurandLinear", 2}},
         {{"MassUnit", 0}},
         {184, 211, 104, 166, 81}},
        {"the pressure unit read decides likewise", {}, {{"Pressure1Unit", 0}}, {81, 83, 82}},
    };
    // Each configuration runs on a new host.
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        configure(c.host);
        for (const auto& [name, v] : c.device) host().setDeviceValue(name, qrvtest::intValue(v));
        const MethodRunRecord r = host().runMethod("ReadTableFromDevice_00");
        ASSERT_FALSE(r.request.error);
        std::vector<int> indexes;
        // i + 2 < size keeps the two calls checked after a match in range, so a match among the
        // last two calls is not collected.
        for (std::size_t i = 0; i + 2 < r.calls.size(); ++i)
            if (step(r.calls[i]).starts_with("IAssign(variable_array_index_1,")) {
                EXPECT_EQ(step(r.calls[i + 1]), Save);
                EXPECT_EQ(step(r.calls[i + 2]), Send(174));
                // The second argument of the IAssign is the selected index.
                indexes.push_back(r.calls[i].args[1].get<int>());
            }
        EXPECT_EQ(indexes, c.indexes);
        // Every configuration ends the read with state 8 and no abort.
        EXPECT_EQ(number(host().value("StatusCallback_00")), 8);
        EXPECT_FALSE(r.aborted);
    }
}

TEST_F(TransferBodies, TableTransfer) {
    // Pressure mode with no user pressure unit: index 81, then the 32 points.
    const Steps pressureRead = pressureModeRead(false);
    // Height and mass, height linearised, both units user units.
    const Steps heightAndMassRead =
        kReadHead + Steps{AddAbort("abort_ReadTableFromDevice_00")} + reads(kLinearisedLevel) + readIndex(168) +
        reads({{OM, LT}}) + readIndex(231) + reads({{OM, LT}}) + reads({{OM}}) + readIndex(184) + reads(kMassOrVolume) +
        readIndex(211) + reads(kMassOrVolume, "MassUnit") + readIndex(104) + readIndex(166) + reads(kMassOrVolume) +
        reads(kHeight) + readIndex(204) + reads(kHeight, "HeightUnit") + readIndex(214) + readIndex(216) +
        reads(kPercentHeight, "HeightUnit") + reads(kPercentHeight) + readIndex(81) +
        Steps{IVarValue("Pressure1Unit")} + kReadTail;
    // Height linearised (LevelType 2) with height and mass combined and both units 0.
    // heightAndMassRead expects these settings, with a unit test in front of the alternatives that
    // concern that unit.
    const Settings heightAndMass = {
        {"OperatingMode", 1}, {"LevelType", 2}, {"MeasurandCombined", 1}, {"MassUnit", 0}, {"HeightUnit", 0}};
    // After the two protection reads, the write sets state 6 and reads the switch again; each case
    // appends the reason it commits.
    const Steps protectedWrite = kWriteHead + Steps{State(6), LVarValue("SwitchStatus")};

    // after(175, 3, code(7)) fails the write's fourth 175 send: the mode write, the write at 168
    // and point 1 succeed, and point 2 is aborting step 9. after(175, 34, code(8)) reaches the
    // activation at 223, which is step 40, after the 32 points.
    check({
        // ---- read
        {.what = "pressure mode: the pressure unit, then the points",
         .method = "ReadTableFromDevice_00",
         .host = {{"StatusCallback_00", 3}, {"ProgressCallback_00", 3}},
         .device = {{"LEInputLevelManual_1_0", 2}, {"LE_InputVolume_1_31", 7}},
         .expected = pressureRead,
         .after = {{"StatusCallback_00", 8},
                   {"ProgressCallback_00", 0},
                   {"LEInputLevelManual_1_0", 2},
                   {"LE_InputVolume_1_31", 7}}},
        {.what = "height and mass: every operand of every test read afresh",
         .method = "ReadTableFromDevice_00",
         .host = heightAndMass,
         .expected = heightAndMassRead,
         .after = {{"StatusCallback_00", 8}}},
        {.what = "during a download nothing is read, no abort method registered",
         .method = "ReadTableFromDevice_00",
         .host = {{"isDownloadActive", 1}},
         .expected = kReadHead + Steps{State(8), Progress(0), Save},
         .after = {{"StatusCallback_00", 8}, {"ProgressCallback_00", 0}}},
        {.what = "response codes do not abort the read",
         .method = "ReadTableFromDevice_00",
         .options = replies({{174, code(2)}, {174, code(5)}}),
         .expected = pressureRead,
         .after = {{"StatusCallback_00", 8}}},
        {.what = "a communication error aborts the read",
         .method = "ReadTableFromDevice_00",
         .options = replies(after(174, 3, comm(0xC0))),
         .expected = upToAborting(pressureRead, 4) + kInvalid + Steps{Lookup("abort_ReadTableFromDevice_00")},
         .aborted = true,
         .abortRuns = {"abort_ReadTableFromDevice_00"},
         .after = {{"StatusCallback_00", 21}, {"ProgressCallback_00", 0}}},
        {.what = "a device that does not answer aborts the read",
         .method = "ReadTableFromDevice_00",
         .options = replies({{174, noDevice()}}),
         .expected = upToAborting(pressureRead, 1) + kInvalid + Steps{Lookup("abort_ReadTableFromDevice_00")},
         .aborted = true,
         .abortRuns = {"abort_ReadTableFromDevice_00"},
         .after = {{"StatusCallback_00", 21}}},
        {.what = "run by the host",
         .method = "abort_ReadTableFromDevice_00",
         .host = {{"StatusCallback_00", 7}},
         .expected = kInvalid,
         .after = {{"StatusCallback_00", 21}, {"ProgressCallback_00", 0}}},
        // ---- write
        {.what = "the table written in manual mode and activated; the device stays in manual mode",
         .method = "WriteTableToDevice_00",
         .host = {{"LEInputLevelManual_1_0", 6}, {"LE_InputVolume_1_31", 4}},
         .device = {{"SWLock", 4712}},
         .expected = writeTable(false),
         .after = {{"StatusCallback_00", 10},
                   {"ProgressCallback_00", 0},
                   {"LinMode", 1},
                   {"LinearisationTableMode", 0},
                   {"ValidateLinearisationTable", 1},
                   {"SWLock", 4712}},
         .deviceAfter = {{"LinearisationTableMode", 0},
                         {"ValidateLinearisationTable", 1},
                         {"LEInputLevelManual_1_0", 6},
                         {"LE_InputVolume_1_31", 4}},
         .untouched = {"__QRV__abort_process"}},
        {.what = "pressure mode activates all the same",
         .method = "WriteTableToDevice_00",
         .host = {{"OperatingMode", 0}, {"LevelType", 0}},
         .expected = writeTable(false),
         .after = {{"ValidateLinearisationTable", 1}},
         .deviceAfter = {{"ValidateLinearisationTable", 1}}},
        {.what = "switch on, SIL lock locked: state 6, reason 1, nothing written",
         .method = "WriteTableToDevice_00",
         .device = {{"SwitchStatus", 1}, {"SilLockStatus_DIAGNOSTIC", 1}},
         .expected = protectedWrite + Steps{IAssign("__QRV__abort_process", 1), Save},
         .after = {{"StatusCallback_00", 6}, {"__QRV__abort_process", 1}},
         .deviceAfter = {{"LinearisationTableMode", 1}}},
        {.what = "switch off, SIL lock locked: reason 2",
         .method = "WriteTableToDevice_00",
         .device = {{"SilLockStatus_DIAGNOSTIC", 1}},
         .expected = protectedWrite + Steps{IAssign("__QRV__abort_process", 2), Save},
         .after = {{"StatusCallback_00", 6}, {"__QRV__abort_process", 2}}},
        {.what = "switch on alone: reason 1",
         .method = "WriteTableToDevice_00",
         .device = {{"SwitchStatus", 1}},
         .expected = protectedWrite + Steps{IAssign("__QRV__abort_process", 1), Save},
         .after = {{"__QRV__abort_process", 1}}},
        {.what = "a response code before the abort method is registered ends the write at state 9",
         .method = "WriteTableToDevice_00",
         .options = replies({{174, code(5)}}),
         .expected = upToAborting(writeTable(false), 1),
         .aborted = true,
         .after = {{"StatusCallback_00", 9}},
         .untouched = {"LinMode"}},
        {.what = "a refused point aborts the write; the points written stay, the mode stays manual",
         .method = "WriteTableToDevice_00",
         .host = {{"LEInputLevelManual_1_0", 6}},
         .options = replies(after(175, 3, code(7))),
         .expected = upToAborting(writeTable(false), 9) + kInvalid + Steps{Lookup("abort_WriteTableToDevice_00")},
         .aborted = true,
         .abortRuns = {"abort_WriteTableToDevice_00"},
         .after = {{"StatusCallback_00", 21}, {"ProgressCallback_00", 0}, {"LinMode", 1}},
         .deviceAfter = {{"LEInputLevelManual_1_0", 6},
                         {"LinearisationTableMode", 0},
                         {"ValidateLinearisationTable", 0}}},
        {.what = "a warning code aborts as well",
         .method = "WriteTableToDevice_00",
         .options = replies(after(175, 34, code(8))),
         .expected = upToAborting(writeTable(false), 40) + kInvalid + Steps{Lookup("abort_WriteTableToDevice_00")},
         .aborted = true,
         .abortRuns = {"abort_WriteTableToDevice_00"},
         .after = {{"StatusCallback_00", 21}},
         .deviceAfter = {{"ValidateLinearisationTable", 1}}},
        {.what =
             "a device that keeps another table mode: state 6, no point (run as abort method, the mode write skipped)",
         .method = "WriteTableToDevice_00",
         .options = abortAt(5, true),
         .expected = writeTable(true),
         .aborted = true,
         .after = {{"StatusCallback_00", 6}, {"LinMode", 1}, {"LinearisationTableMode", 1}},
         .deviceAfter = {{"LinearisationTableMode", 1}, {"ValidateLinearisationTable", 0}}},
        {.what = "run by the host",
         .method = "abort_WriteTableToDevice_00",
         .host = {{"StatusCallback_00", 9}, {"ProgressCallback_00", 12}},
         .expected = kInvalid,
         .after = {{"StatusCallback_00", 21}, {"ProgressCallback_00", 0}}},
        // ---- edit counter and tank description
        {.what = "an edit of the table counts",
         .method = "method_table_modified",
         .host = {{"parLocalTableModified", 41}},
         .expected = {LVarValue("parLocalTableModified"), LAssign("parLocalTableModified", 42), Save},
         .after = {{"parLocalTableModified", 42}}},
        {.what = "the counter wraps around after its largest value",
         .method = "method_table_modified",
         .host = {{"parLocalTableModified", 2147483647}},
         .expected = {LVarValue("parLocalTableModified"), LAssign("parLocalTableModified", -2147483648LL), Save},
         .after = {{"parLocalTableModified", -2147483648LL}}},
        {.what = "a new table counts once",
         .method = "method_table_modified_lin",
         .host = {{"LinearizationTablePreEdit", 1}, {"parLocalTableModified", 5}},
         .expected = {IVarValue("LinearizationTablePreEdit"), LVarValue("parLocalTableModified"),
                      LAssign("parLocalTableModified", 6), Save},
         .after = {{"parLocalTableModified", 6}}},
        {.what = "no new table: nothing, not even a commit",
         .method = "method_table_modified_lin",
         .host = {{"LinearizationTablePreEdit", 0}, {"parLocalTableModified", 5}},
         .expected = {IVarValue("LinearizationTablePreEdit")},
         .after = {{"parLocalTableModified", 5}}},
        {.what = "another choice: nothing",
         .method = "method_table_modified_lin",
         .host = {{"LinearizationTablePreEdit", 2}, {"parLocalTableModified", 5}},
         .expected = {IVarValue("LinearizationTablePreEdit")},
         .after = {{"parLocalTableModified", 5}}},
    });
}

// Runs on the fixture's first host without fresh(). The values are strings and are compared as
// variants.
TEST_F(TransferBodies, TankDescriptionCopies) {
    host().setValue("LevelTankDescription", Variant::string("Tank 7"));
    host().setValue("LevelTankDescription_LOCAL", Variant::string("old"));
    MethodRunRecord r = host().runMethod("m_CopyDeviceToLocal_LevelTankDescription");
    // One copy and one commit, with no send.
    EXPECT_STEPS(steps(r), (Steps{VAssign("LevelTankDescription_LOCAL", "LevelTankDescription"), Save}));
    EXPECT_EQ(host().value("LevelTankDescription_LOCAL"), Variant::string("Tank 7"));

    // Changes the local copy, so the opposite copy shows a new value.
    host().setValue("LevelTankDescription_LOCAL", Variant::string("Tank 9"));
    r = host().runMethod("m_CopyLocalToDevice_LevelTankDescription");
    EXPECT_STEPS(steps(r), (Steps{VAssign("LevelTankDescription", "LevelTankDescription_LOCAL"), Save}));
    EXPECT_EQ(host().value("LevelTankDescription"), Variant::string("Tank 9"));
    // Neither copy can abort, since neither sends.
    EXPECT_FALSE(r.aborted);
}

// With the user pressure unit the read offers 35 abort positions. The write offers 40, the first
// three before its abort method is registered.
TEST_F(TransferBodies, TableTransferAbortAtEachAbortingBuiltin) {
    abortAtEach("ReadTableFromDevice_00", {{"Pressure1Unit", 0}}, pressureModeRead(true));
    abortAtEach("WriteTableToDevice_00", {}, writeTable(false));
}

// ================================================================ the run frame through these bodies

// A body run directly with InAbort True runs all its steps whatever Aborted says
// and never runs its abort list.
TEST_F(TransferBodies, ABodyRunAsAbortMethodRunsAllItsSteps) {
    // A method, its settings, scripted replies or an abort position with InAbort true, and its
    // full main path.
    struct InAbortCase {
        const char* method;
        Settings values;
        MethodRunOptions options;
        Steps expected;
    };
    // Each entry makes a send report a failure or an abort, yet expects the whole path, for
    // scripted failures and abortAt positions alike.
    const InAbortCase cases[] = {
        {"__QRV__pre_upload", {}, inAbort({{174, noDevice()}}), kPreUpload},
        {"__QRV__pre_upload", {}, abortAt(6, true), kPreUpload},
        {"__QRV__post_download", {}, inAbort(after(175, 3, code(9))), postDownload(Table::Written)},
        {"__QRV__post_download", {{kVis, 0}}, abortAt(1, true), postDownload(std::nullopt)},
        {"ReadTableFromDevice_00", {}, inAbort({{174, comm(0x40)}}), pressureModeRead(false)},
        {"WriteTableToDevice_00", {}, inAbort(after(175, 10, code(3))), writeTable(false)},
        {"abort___QRV__post_download", {}, abortAt(1, true), kAbortPostDownload},
    };
    for (const InAbortCase& c : cases) {
        SCOPED_TRACE(c.method);
        fresh();
        configure(c.values);
        const MethodRunRecord r = host().runMethod(c.method, c.options);
        ASSERT_FALSE(r.request.error) << r.request.error->description;
        // The abort is still recorded, though no step acted on it.
        EXPECT_TRUE(r.aborted) << "Aborted turned true during the run";
        EXPECT_STEPS(steps(r), c.expected);
        // InAbort runs never start the abort protocol.
        EXPECT_TRUE(r.abortRuns.empty());
    }
}

// The abort protocol reads the abort list, runs each entry nested to its end, and
// only then reads the list afresh and looks each entry up once.
TEST_F(TransferBodies, AfterTheAbortMethodsRanEachEntryOfTheListReadAfreshIsLookedUpOnce) {
    // The fourth aborting step of the write is its first send after it registers its abort method.
    MethodRunOptions o = abortAt(4);
    // Records every host call as text in request.calls.
    o.request.trace = true;
    const MethodRunRecord r = host().runMethod("WriteTableToDevice_00", o);  // the first send after registration
    ASSERT_FALSE(r.request.error);
    // The trace from the aborting send on: the abort test, the list, the nested
    // run, the list again, one lookup.
    const auto& t = r.request.calls;
    // send stays 0 when fewer than four sends exist, which the assertion below catches.
    std::size_t send = 0;
    std::size_t sends = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].starts_with("IMethodContext.SendCommand") && ++sends == 4) send = i;
    ASSERT_GT(send, 0u);
    Names tail;
    // Keeps only calls on the method context, the kernel and GetMethodContext, each cut to its
    // name before the bracket.
    for (std::size_t i = send + 1; i < t.size(); ++i)
        if (t[i].starts_with("IMethodContext.") || t[i].starts_with("IKernel.") ||
            t[i].starts_with("IComponentModel.GetMethodContext"))
            tail.push_back(t[i].substr(0, t[i].find('(')));
    // The two LAssigns and the commit are the nested kInvalid. get_AbortMethods is read both
    // before the nested run and after it, and exactly one lookup follows.
    const Names expected = {"IMethodContext.get_Aborted",       "IMethodContext.get_AbortMethods",
                            "IComponentModel.GetMethodContext", "IMethodContext.LAssign",
                            "IMethodContext.LAssign",           "IMethodContext.SaveValues",
                            "IMethodContext.get_AbortMethods",  "IKernel.LookupMethod"};
    EXPECT_EQ(tail, expected);
    EXPECT_STEPS(steps(r),
                 upToAborting(writeTable(false), 4) + kInvalid + Steps{Lookup("abort_WriteTableToDevice_00")});
}

// ================================================================ host faults

TEST_F(TransferBodies, AHostFaultAtAnyCallEndsTheRunWithThatFaultAndLeaksNothing) {
    // HeightUnit 0 adds unit reads to the paths that run with these settings.
    const Settings level1 = {{"OperatingMode", 1}, {"LevelType", 1}, {"HeightUnit", 0}};
    faultAtEach("__QRV__pre_upload", {});
    faultAtEach("__QRV__post_upload", {});
    faultAtEach("abort___QRV__pre_upload", {});
    // Both protection flags are set, so both reason commits are among the host calls.
    faultAtEach("__QRV__init_download", {{"SwitchStatus", 1}, {"SilLockStatus_DIAGNOSTIC", 1}});
    faultAtEach("__QRV__pre_download", {});
    faultAtEach("__QRV__pre_download", {{kVis, 0}});
    faultAtEach("__QRV__post_download", level1);
    faultAtEach("__QRV__post_download", {{kVis, 0}});
    faultAtEach("abort___QRV__post_download", {});
    // Linearised level with a mass measurand and a user mass unit, a longer read path than
    // pressure mode.
    faultAtEach("ReadTableFromDevice_00", level1 + Settings{{"MeasurandLinearized", 1}, {"MassUnit", 0}});
    faultAtEach("WriteTableToDevice_00", {});
    // Switch on takes the protected path, with no table write.
    faultAtEach("WriteTableToDevice_00", {{"SwitchStatus", 1}});
    faultAtEach("abort_ReadTableFromDevice_00", {});
    faultAtEach("abort_WriteTableToDevice_00", {});
    faultAtEach("method_table_modified", {});
    // PreEdit 1 takes the branch that counts.
    faultAtEach("method_table_modified_lin", {{"LinearizationTablePreEdit", 1}});
    faultAtEach("m_CopyDeviceToLocal_LevelTankDescription", {});
    faultAtEach("m_CopyLocalToDevice_LevelTankDescription", {});
}

// A fault during the nested abort method ends the aborted run with that fault.
TEST_F(TransferBodies, AHostFaultInsideTheAbortProtocolEndsTheRun) {
    // A first run with a trace finds where the lookup falls among the host calls.
    MethodRunOptions probe = abortAt(1);
    probe.request.trace = true;
    // Configured on the fixture's host, which every run below reuses.
    configure(Settings{{kVis, 0}});
    const MethodRunRecord whole = host().runMethod("__QRV__post_download", probe);
    ASSERT_FALSE(whole.request.error);
    const auto& t = whole.request.calls;
    std::size_t lookup = 0;
    // The last lookup's trace position plus one is taken as its 1-based host call number.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].starts_with("IKernel.LookupMethod")) lookup = i + 1;
    ASSERT_GT(lookup, 0u);
    // Live objects after the traced run, for comparison.
    const std::size_t live = refhost::Host::liveObjects();
    // Fails the lookup itself and then the call just before it, inside the protocol.
    for (std::size_t n : {lookup, lookup - 1}) {
        MethodRunOptions o = abortAt(1);
        o.request.failAt = n;
        const MethodRunRecord r = host().runMethod("__QRV__post_download", o);
        // Each faulted run must report the error rather than end as a plain abort.
        ASSERT_TRUE(r.request.error) << n;
        EXPECT_EQ(r.request.error->code, plat::hr::E_FAIL);
        EXPECT_EQ(refhost::Host::liveObjects(), live);
    }
}

}  // namespace
