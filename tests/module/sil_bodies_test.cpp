// The SIL methods run through the module against the reference host: every
// branch of each body with its exact calls, the codes and values it moves
// between host and device, an abort at each aborting builtin, the empty locals
// table before the SIL-mode prompt, and a fault at each host call.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/method_runs.h"
#include "support/module_fixture.h"

namespace qrvtest {
namespace {

using plat::Variant;
using refhost::MethodRunOptions;
using refhost::MethodRunRecord;
using refhost::ScriptedReply;

// The built-in SIL start code.
constexpr std::int32_t kSilStart = 9307;

// The call prefix that mode-reading bodies and read_SilPasswordStart must make before their own
// calls. It refers to the shared policy list, so the expected texts follow any change to that
// list.
const Names& kPolicy = kIgnoreAllPolicy;

// Sets a confirmation to Valid: the index, then the value, then the write.
Names confirm(int index, const std::string& variable) {
    // Builds three calls that must appear in this order. For example, confirm(249,
    // "SilCreepFlowSuppressOffThreshold") gives "IAssign(variable_array_index_1,249)", then
    // "IAssign(SilCreepFlowSuppressOffThreshold,1)", then "SendCommand(175)". The last text starts
    // with SendCommand, so the abort test counts each confirmation as one abort point.
    return {"IAssign(variable_array_index_1," + std::to_string(index) + ")", "IAssign(" + variable + ",1)",
            "SendCommand(175)"};
}
// Clears a confirmation to Invalid: the value, then the index and the write.
Names clear(const std::string& variable, int index) {
    // The order is the reverse of confirm: the zero assignment comes first, then the calls that
    // writeParameter(index) yields for that index. For example, clear("SilDigitsTestAck", 242) is
    // "AssignInt(SilDigitsTestAck,0)" followed by writeParameter(242).
    return Names{"AssignInt(" + variable + ",0)"} + writeParameter(index);
}
// Appends clear() for each pair in list order. Expected calls are compared exactly, so the order
// of each list is part of what is tested. An empty list gives an empty Names.
Names clearAll(const std::vector<std::pair<std::string, int>>& list) {
    Names out;
    for (const auto& [variable, index] : list) out = out + clear(variable, index);
    return out;
}

// The five confirmations that every Lock case clears first, whatever the operating mode, each
// paired with the parameter index its write uses.
const std::vector<std::pair<std::string, int>> kCommon = {{"SilDigitsTestAck", 242},
                                                           {"SilCurrentOutput", 260},
                                                           {"SilAcknowledgeAlarmMode", 243},
                                                           {"SilPressure1InstallOffset", 245},
                                                           {"SilOperatingMode", 244}};
// Cleared after the single mode read when OperatingMode is 0 (pressure), and also in the unlocked
// Lock case, which runs in mode 0.
const std::vector<std::pair<std::string, int>> kPressure = {{"SilLowerRangeValue", 250}, {"SilUpperRangeValue", 251}};
// Cleared in level mode (OperatingMode 1) for both configuration types that the cases use.
const std::vector<std::pair<std::string, int>> kLevel = {{"SilLowLevelEasy", 283},
                                                          {"SilHighLevelEasy", 281},
                                                          {"SilLowerRangeValueEasy", 286},
                                                          {"SilUpperRangeValueEasy", 287}};
// Cleared only in level mode with ConfigurationType 1. The type 2 case goes straight from the
// configuration read to the damping list.
const std::vector<std::pair<std::string, int>> kEasyPressure = {{"SilLowLevelPressureEasy", 284},
                                                                 {"SilHighLevelPressureEasy", 282}};
// Cleared last in every Lock case, after the mode-specific lists.
const std::vector<std::pair<std::string, int>> kDamping = {{"SilPressure1Damping", 253}};
// The flow-mode confirmations, which a Lock command never clears.
const Names kFlowConfirmations = {"SilFlowMax", "SilFlowMaxPressure", "SilCreepFlowSuppressionEnable", "SilFlowmode",
                                  "SilCreepFlowSuppressOffThreshold"};

// One argument holding every language, each part led by its |xx| tag. The host passes the whole
// string to Acknowledge, and its shown text is the part for the current language: English by
// default and French after setLanguage("fr").
const std::string kSilModePrompt =
    "|en|Config.invalid for Safety Lock Reset 2931 needed !|de|Konf.ungültig für Sich.Verriegel. Reset 2931 notwendig "
    "!|fr|Config.invalide pour verrou de sureté Reset 2931 nécessaire !|it|Config. Blocco Sicur. non val. Serve reset "
    "2931 !";

// The tail of write_SilPasswordStart after its mode test.
Names startCodeWrite(std::int32_t entered) {
    // The expected calls after the mode and density checks. The entry field is read, the entered
    // value is kept in is_SilPasswordStart, and index 240 is set. The device variable is then
    // copied from the entry field, saved and sent with SendCommandTrans(175,1). Only after that is
    // the entry field zeroed and saved again. When the densities differ, the body zeroes the entry
    // field first, so the cases pass 0 here.
    return {"IntValue(SilPasswordStart_LOCAL)",
            "AssignInt(is_SilPasswordStart," + std::to_string(entered) + ")",
            "IAssign(variable_array_index_1,240)",
            "VAssign(SilPasswordStart,SilPasswordStart_LOCAL)",
            "SaveValues()",
            "SendCommandTrans(175,1)",
            "LAssign(SilPasswordStart_LOCAL,0)",
            "SaveValues()"};
}
// The tail of write_SilPasswordEnd.
const Names kEndCodeWrite = {"VAssign(SilPasswordEnd,SilPasswordEnd_LOCAL)", "SendCommandTrans(175,2)",
                             "LAssign(SilPasswordEnd_LOCAL,0)", "SaveValues()"};
// sync_SilLock: the lock command carried to the device.
Names lockWrite(int command) {
    // The lock command carried to the device under index 239. The cases pass 0 when SilLock_local
    // is 0 (Lock) and 1 when it is 1 (Unlock). The value reaches the host's SilLock as well as the
    // device's.
    return {"IAssign(SilLock," + std::to_string(command) + ")", "IAssign(variable_array_index_1,239)", "SaveValues()",
            "SendCommandTrans(175,1)"};
}
// sync_SilLock reads the lock status and the local lock command before every branch, after the
// shared policy calls.
const Names kSyncHead = kIgnoreAllPolicy + Names{"IVarValue(SilLockStatus)", "IVarValue(SilLock_local)"};
// Two reads of the start code. In the Unlock-while-unlocked branch, a first read that is not the
// start code in force ends the body, leaving one read (see the "no start code" cases). In the
// other branches shown, both reads happen.
const Names kStartCodeTwice = {"IVarValue(SilPasswordStart)", "IVarValue(SilPasswordStart)"};
// The Lock-while-unlocked step that runs before the lock write. It sets index 240 and sends
// command 174. It then zeroes both is_SilPasswordStart and the entry field and saves.
const Names kLockWhileUnlocked = {"IAssign(variable_array_index_1,240)",
                                  "SendCommandTrans(174,1)",
                                  "IAssign(is_SilPasswordStart,0)",
                                  "LAssign(SilPasswordStart_LOCAL,0)",
                                  "SaveValues()"};
// Made after the lock write only when the device still holds a start code. The code is read, set
// to 0 and sent under index 240. When the device holds none, only the read appears.
const Names kStartCodeCleared = {"LVarValue(SilPasswordStart)", "LAssign(SilPasswordStart,0)",
                                 "IAssign(variable_array_index_1,240)", "SaveValues()", "SendCommandTrans(175,1)"};

// One run of a SIL body: the host's and the device's values before it, the calls
// it must make, and the host's and device's values after it.
struct Case {
    // Label printed with each failed expectation. The fault test also looks cases up by this exact
    // text, so labels used there must stay unique and unchanged.
    const char* what;
    // Name of the SIL body that runBody executes.
    const char* method;
    // Values set on the host through configure() before the run.
    Inputs host;
    // Values placed on the device through setDeviceValue() before the run.
    Inputs device;
    // Every call text the body must make, in order. The abort test also scans this list for its
    // abort points.
    Names calls;
    // Only the names listed here are checked after the run. An empty list checks no host value.
    Inputs hostAfter;
    // Device values checked after the run. As with hostAfter, names not listed go unchecked.
    Inputs deviceAfter;
    // Scripted replies as pairs of command code and reply, handed to the run through
    // MethodRunOptions. The case labels call these rejections. In every such case the body still
    // makes the same calls. Cases with replies are left out of the abort test.
    std::vector<std::pair<std::int32_t, ScriptedReply>> replies = {};
};

// Wraps each pair as a long Variant and keeps the order, so expected values compare with the
// host's long values.
Inputs longs(const std::vector<std::pair<std::string, std::int32_t>>& values) {
    Inputs out;
    for (const auto& [name, v] : values) out.emplace_back(name, Variant::long_(v));
    return out;
}

// Rebuilt on each call, so a test that loops over cases() and modifies nothing sees a fresh table.
// The shared fragments below describe branch points common to several bodies.
std::vector<Case> cases() {
    // Every mode-dependent body starts with the policy calls and one read of OperatingMode.
    const Names modeHead = kPolicy + Names{"IVarValue(OperatingMode)"};
    // The configuration type is read only in level mode (OperatingMode 1). The pressure (0) and
    // flow (2) cases use modeHead alone.
    const Names easyHead = modeHead + Names{"IVarValue(ConfigurationType)"};
    // Read only in level mode with ConfigurationType 1. If the two values differ (1.25 against
    // 1.0), the start code is withheld.
    const Names densities = {"FVarValue(VirtualLevelAdjustDensity)", "FVarValue(LevelMeasurementDensityEasy)"};
    // post_write_SilLock reads the lock status before anything else.
    const Names lockHead = {"LVarValue(SilLockStatus)"};
    // Made only when the status reads 0 (unlocked), before the lock command is read. It uses plain
    // SendCommand, not SendCommandTrans.
    const Names clearStart = {"IAssign(variable_array_index_1,240)", "IAssign(SilPasswordStart,0)", "SaveValues()",
                              "SendCommand(175)"};
    // The lock command read that decides between Unlock (1: nothing more) and Lock (0:
    // confirmations cleared).
    const Names lockTest = {"LVarValue(SilLock)"};
    // The Lock body reads OperatingMode twice in level and flow modes, but once in pressure mode.
    const Names modeTwice = {"LVarValue(OperatingMode)", "LVarValue(OperatingMode)"};
    // Locked status with the Lock command, the state in which post_write_SilLock goes on to clear
    // confirmations.
    const Inputs locked = longs({{"SilLockStatus", 1}, {"SilLock", 0}});
    // All fourteen confirmations of the lists above set to 1 on the device. The after-values then
    // show which ones a Lock reset to 0 and which stayed 1. For example, SilLowLevelEasy stays 1
    // in pressure mode.
    const Inputs confirmed = longs({{"SilDigitsTestAck", 1}, {"SilCurrentOutput", 1}, {"SilAcknowledgeAlarmMode", 1},
                                    {"SilPressure1InstallOffset", 1}, {"SilOperatingMode", 1},
                                    {"SilLowerRangeValue", 1}, {"SilUpperRangeValue", 1}, {"SilLowLevelEasy", 1},
                                    {"SilHighLevelEasy", 1}, {"SilLowerRangeValueEasy", 1},
                                    {"SilUpperRangeValueEasy", 1}, {"SilLowLevelPressureEasy", 1},
                                    {"SilHighLevelPressureEasy", 1}, {"SilPressure1Damping", 1}});
    // Appends b after a. Because a is taken by value, the shared lists such as locked are never
    // modified.
    auto with = [](Inputs a, const Inputs& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Each entry lists, in order: label, method, host inputs, device inputs, calls, host after,
    // device after and, optionally, replies.
    return {
        // ---- write_SilPasswordStart
        {"start code in pressure mode", "write_SilPasswordStart",
         longs({{"OperatingMode", 0}, {"ConfigurationType", 1}, {"SilPasswordStart_LOCAL", kSilStart}}), {},
         modeHead + startCodeWrite(kSilStart), longs({{"is_SilPasswordStart", kSilStart}, {"SilPasswordStart_LOCAL", 0}}),
         longs({{"SilPasswordStart", kSilStart}})},
        {"start code in level mode, configuration type 2", "write_SilPasswordStart",
         longs({{"OperatingMode", 1}, {"ConfigurationType", 2}, {"SilPasswordStart_LOCAL", kSilStart}}), {},
         easyHead + startCodeWrite(kSilStart),
         longs({{"is_SilPasswordStart", kSilStart}, {"SilPasswordStart_LOCAL", 0}}),
         longs({{"SilPasswordStart", kSilStart}})},
        {"start code with equal densities", "write_SilPasswordStart",
         with(longs({{"OperatingMode", 1}, {"ConfigurationType", 1}, {"SilPasswordStart_LOCAL", kSilStart}}),
              {{"VirtualLevelAdjustDensity", Variant::single(1.25f)},
               {"LevelMeasurementDensityEasy", Variant::single(1.25f)}}),
         {}, easyHead + densities + startCodeWrite(kSilStart),
         longs({{"is_SilPasswordStart", kSilStart}, {"SilPasswordStart_LOCAL", 0}}),
         longs({{"SilPasswordStart", kSilStart}})},
        {"start code withheld while the densities differ", "write_SilPasswordStart",
         with(longs({{"OperatingMode", 1}, {"ConfigurationType", 1}, {"SilPasswordStart_LOCAL", kSilStart}}),
              {{"VirtualLevelAdjustDensity", Variant::single(1.25f)},
               {"LevelMeasurementDensityEasy", Variant::single(1.0f)}}),
         longs({{"SilPasswordStart", kSilStart}}),
         easyHead + densities + Names{"IAssign(SilPasswordStart_LOCAL,0)"} + startCodeWrite(0),
         longs({{"is_SilPasswordStart", 0}, {"SilPasswordStart_LOCAL", 0}}), longs({{"SilPasswordStart", 0}})},
        {"start code with the device rejecting the write", "write_SilPasswordStart",
         longs({{"OperatingMode", 2}, {"SilPasswordStart_LOCAL", 1234}}), {}, modeHead + startCodeWrite(1234),
         longs({{"is_SilPasswordStart", 1234}, {"SilPasswordStart_LOCAL", 0}}), {}, {{175, {16, 0xFF}}}},

        // ---- write_SilPasswordEnd
        {"end code in pressure mode", "write_SilPasswordEnd",
         longs({{"OperatingMode", 0}, {"CreepFlowSuppressionEnable", 0}, {"FlowMode", 0},
                {"SilPasswordEnd_LOCAL", 4444}}),
         {}, modeHead + kEndCodeWrite, longs({{"SilPasswordEnd_LOCAL", 0}}), longs({{"SilPasswordEnd", 4444}})},
        {"end code in level mode", "write_SilPasswordEnd",
         longs({{"OperatingMode", 1}, {"CreepFlowSuppressionEnable", 0}, {"FlowMode", 0},
                {"SilPasswordEnd_LOCAL", 4444}}),
         {}, modeHead + kEndCodeWrite, longs({{"SilPasswordEnd_LOCAL", 0}}), longs({{"SilPasswordEnd", 4444}})},
        {"end code in flow mode, no creep-flow suppression, FlowMode 0", "write_SilPasswordEnd",
         longs({{"OperatingMode", 2}, {"CreepFlowSuppressionEnable", 0}, {"FlowMode", 0},
                {"SilPasswordEnd_LOCAL", 4444}}),
         longs({{"SilCreepFlowSuppressOffThreshold", 0}, {"SilLowerRangeValue", 0}, {"SilUpperRangeValue", 0}}),
         modeHead + Names{"IVarValue(CreepFlowSuppressionEnable)"} + confirm(249, "SilCreepFlowSuppressOffThreshold") +
             Names{"IVarValue(FlowMode)"} + confirm(250, "SilLowerRangeValue") + confirm(251, "SilUpperRangeValue") +
             kEndCodeWrite,
         longs({{"SilPasswordEnd_LOCAL", 0}}),
         longs({{"SilCreepFlowSuppressOffThreshold", 1}, {"SilLowerRangeValue", 1}, {"SilUpperRangeValue", 1},
                {"SilPasswordEnd", 4444}})},
        {"end code in flow mode, creep-flow suppression on, FlowMode 1", "write_SilPasswordEnd",
         longs({{"OperatingMode", 2}, {"CreepFlowSuppressionEnable", 1}, {"FlowMode", 1},
                {"SilPasswordEnd_LOCAL", 4444}}),
         longs({{"SilCreepFlowSuppressOffThreshold", 0}, {"SilLowerRangeValue", 0}}),
         modeHead + Names{"IVarValue(CreepFlowSuppressionEnable)", "IVarValue(FlowMode)"} + kEndCodeWrite,
         longs({{"SilPasswordEnd_LOCAL", 0}}),
         longs({{"SilCreepFlowSuppressOffThreshold", 0}, {"SilLowerRangeValue", 0}, {"SilPasswordEnd", 4444}})},
        {"end code in flow mode, only the threshold", "write_SilPasswordEnd",
         longs({{"OperatingMode", 2}, {"CreepFlowSuppressionEnable", 2}, {"FlowMode", 1},
                {"SilPasswordEnd_LOCAL", 4444}}),
         {},
         modeHead + Names{"IVarValue(CreepFlowSuppressionEnable)"} + confirm(249, "SilCreepFlowSuppressOffThreshold") +
             Names{"IVarValue(FlowMode)"} + kEndCodeWrite,
         longs({{"SilPasswordEnd_LOCAL", 0}}), longs({{"SilPasswordEnd", 4444}})},
        {"end code in flow mode, only the ranges, the device rejecting every write", "write_SilPasswordEnd",
         longs({{"OperatingMode", 2}, {"CreepFlowSuppressionEnable", 1}, {"FlowMode", 0},
                {"SilPasswordEnd_LOCAL", 4444}}),
         {},
         modeHead + Names{"IVarValue(CreepFlowSuppressionEnable)", "IVarValue(FlowMode)"} +
             confirm(250, "SilLowerRangeValue") + confirm(251, "SilUpperRangeValue") + kEndCodeWrite,
         longs({{"SilPasswordEnd_LOCAL", 0}}), {}, {{175, {7, 0x10}}, {175, {7, 0x10}}, {175, {7, 0x10}}}},

        // ---- post_write_SilLock
        {"locked, Unlock written: nothing sent", "post_write_SilLock", longs({{"SilLockStatus", 1}, {"SilLock", 1}}),
         {}, lockHead + lockTest, {}, {}},
        {"unlocked, Unlock written: the start code cleared", "post_write_SilLock",
         longs({{"SilLockStatus", 0}, {"SilLock", 1}, {"SilPasswordStart", kSilStart}}),
         longs({{"SilPasswordStart", kSilStart}}), lockHead + clearStart + lockTest,
         longs({{"SilPasswordStart", 0}}), longs({{"SilPasswordStart", 0}})},
        {"Lock in pressure mode", "post_write_SilLock", with(locked, longs({{"OperatingMode", 0}})), confirmed,
         lockHead + lockTest + clearAll(kCommon) + Names{"LVarValue(OperatingMode)"} + clearAll(kPressure) +
             clearAll(kDamping),
         {},
         longs({{"SilDigitsTestAck", 0}, {"SilCurrentOutput", 0}, {"SilLowerRangeValue", 0},
                {"SilUpperRangeValue", 0}, {"SilPressure1Damping", 0}, {"SilLowLevelEasy", 1}})},
        {"Lock in level mode, configuration type 2: ten cleared", "post_write_SilLock",
         with(locked, longs({{"OperatingMode", 1}, {"ConfigurationType", 2}})), confirmed,
         lockHead + lockTest + clearAll(kCommon) + modeTwice + clearAll(kLevel) +
             Names{"LVarValue(ConfigurationType)"} + clearAll(kDamping),
         {},
         longs({{"SilLowLevelEasy", 0}, {"SilUpperRangeValueEasy", 0}, {"SilLowerRangeValue", 1},
                {"SilLowLevelPressureEasy", 1}})},
        {"Lock in level mode, configuration type 1: twelve cleared", "post_write_SilLock",
         with(locked, longs({{"OperatingMode", 1}, {"ConfigurationType", 1}})), confirmed,
         lockHead + lockTest + clearAll(kCommon) + modeTwice + clearAll(kLevel) +
             Names{"LVarValue(ConfigurationType)"} + clearAll(kEasyPressure) + clearAll(kDamping),
         {}, longs({{"SilLowLevelPressureEasy", 0}, {"SilHighLevelPressureEasy", 0}, {"SilPressure1Damping", 0}})},
        {"Lock in flow mode", "post_write_SilLock", with(locked, longs({{"OperatingMode", 2}})), confirmed,
         lockHead + lockTest + clearAll(kCommon) + modeTwice + clearAll(kDamping), {},
         longs({{"SilOperatingMode", 0}, {"SilLowerRangeValue", 1}, {"SilLowLevelEasy", 1}})},
        {"unlocked, Lock written: start code and confirmations cleared", "post_write_SilLock",
         longs({{"SilLockStatus", 0}, {"SilLock", 0}, {"OperatingMode", 0}}), {},
         lockHead + clearStart + lockTest + clearAll(kCommon) + Names{"LVarValue(OperatingMode)"} +
             clearAll(kPressure) + clearAll(kDamping),
         {}, {}},

        // ---- sync_SilLock_local
        {"lock command copied", "sync_SilLock_local", longs({{"SilLock", 1}, {"SilLock_local", 0}}), {},
         {"VAssign(SilLock_local,SilLock)", "SaveValues()"}, longs({{"SilLock_local", 1}}), {}},

        // ---- sync_SilLock
        {"Lock while unlocked, the device holding a start code", "sync_SilLock",
         longs({{"SilLockStatus", 0}, {"SilLock_local", 0}, {"SilPasswordStart", 0}, {"is_SilPasswordStart", kSilStart},
                {"SilPasswordStart_LOCAL", 5}}),
         longs({{"SilPasswordStart", kSilStart}, {"SilLock", 1}}),
         kSyncHead + kStartCodeTwice + kLockWhileUnlocked + lockWrite(0) + kStartCodeCleared,
         longs({{"is_SilPasswordStart", 0}, {"SilPasswordStart_LOCAL", 0}, {"SilLock", 0}, {"SilPasswordStart", 0}}),
         longs({{"SilLock", 0}, {"SilPasswordStart", 0}})},
        {"Lock while unlocked, the device holding no start code", "sync_SilLock",
         longs({{"SilLockStatus", 0}, {"SilLock_local", 0}, {"SilPasswordStart", kSilStart}}),
         longs({{"SilPasswordStart", 0}, {"SilLock", 1}}),
         kSyncHead + kStartCodeTwice + kLockWhileUnlocked + lockWrite(0) + Names{"LVarValue(SilPasswordStart)"},
         longs({{"SilLock", 0}, {"SilPasswordStart", 0}}), longs({{"SilLock", 0}})},
        {"Unlock while unlocked, the start code entered: nothing written", "sync_SilLock",
         longs({{"SilLockStatus", 0}, {"SilLock_local", 1}, {"SilPasswordStart", kSilStart},
                {"is_SilPasswordStart", kSilStart}}),
         longs({{"SilLock", 0}}), kSyncHead + kStartCodeTwice, longs({{"is_SilPasswordStart", kSilStart}}),
         longs({{"SilLock", 0}})},
        {"Unlock while unlocked, no start code: the body ends", "sync_SilLock",
         longs({{"SilLockStatus", 0}, {"SilLock_local", 1}, {"SilPasswordStart", kSilStart - 1}}),
         longs({{"SilLock", 0}}), kSyncHead + Names{"IVarValue(SilPasswordStart)"}, {}, longs({{"SilLock", 0}})},
        {"Unlock while unlocked, the start code as the 16-bit image of a wider value", "sync_SilLock",
         longs({{"SilLockStatus", 0}, {"SilLock_local", 1}, {"SilPasswordStart", kSilStart + 65536}}), {},
         kSyncHead + Names{"IVarValue(SilPasswordStart)"}, {}, {}},
        {"Unlock while locked", "sync_SilLock",
         longs({{"SilLockStatus", 1}, {"SilLock_local", 1}, {"SilPasswordStart", 0}, {"is_SilPasswordStart", kSilStart}}),
         longs({{"SilLock", 0}}),
         kSyncHead + Names{"IAssign(is_SilPasswordStart,0)", "SaveValues()"} + kStartCodeTwice + lockWrite(1),
         longs({{"is_SilPasswordStart", 0}, {"SilLock", 1}}), longs({{"SilLock", 1}})},
        {"Lock while locked: nothing written", "sync_SilLock",
         longs({{"SilLockStatus", 1}, {"SilLock_local", 0}, {"is_SilPasswordStart", kSilStart}}),
         longs({{"SilLock", 1}}), kSyncHead + kStartCodeTwice, longs({{"is_SilPasswordStart", kSilStart}}),
         longs({{"SilLock", 1}})},
        {"Lock while unlocked, the device rejecting every command", "sync_SilLock",
         longs({{"SilLockStatus", 0}, {"SilLock_local", 0}, {"SilPasswordStart", 0}}), {},
         kSyncHead + kStartCodeTwice + kLockWhileUnlocked + lockWrite(0) + Names{"LVarValue(SilPasswordStart)"},
         longs({{"SilLock", 0}}), {}, {{174, {32, 0xFF}}, {175, {32, 0xFF}}}},

        // ---- read_SilPasswordStart
        {"start code read back", "read_SilPasswordStart", longs({{"is_SilPasswordStart", kSilStart}}),
         longs({{"SilPasswordStart", 1234}}),
         Names{"AssignInt(is_SilPasswordStart,0)", "SaveValues()"} + kPolicy + readParameter(240),
         longs({{"is_SilPasswordStart", 0}, {"SilPasswordStart", 1234}}), {}},
    };
}

// Runs single SIL bodies on the fixture's reference host and loads each case's values into it.
class SilBodies : public ModuleFixture {
protected:
    // Forwards to runBody with the fixture's host, so every run in a test shares that host's
    // state.
    MethodRunRecord run(const std::string& method, const MethodRunOptions& options = {}) {
        return runBody(host(), method, options);
    }
    // Host values are set before device values. The loops call this again before each run so that
    // each case or abort point starts from the case's listed values.
    void prepare(const Case& c) {
        configure(c.host);
        for (const auto& [name, v] : c.device) host().setDeviceValue(name, v);
    }
};

// ---------------------------------------------------------------- branches
TEST_F(SilBodies, EveryBranchMakesItsCallsAndMovesItsValues) {
    // All cases run in one test on the same fixture. A failure message names the case through its
    // label rather than a test name.
    for (const Case& c : cases()) {
        prepare(c);
        MethodRunOptions o;
        // Only cases with scripted replies pass a non-empty list.
        o.replies = c.replies;
        MethodRunRecord r = run(c.method, o);
        // Compares the complete ordered call list, so an extra, missing or reordered call fails.
        EXPECT_EQ(callTexts(r), c.calls) << c.method << ": " << c.what;
        EXPECT_FALSE(r.aborted) << c.what;
        // Variant equality includes the type, so a value stored as another type than long would
        // fail against the longs() expectations.
        for (const auto& [name, v] : c.hostAfter) EXPECT_EQ(host().value(name), v) << c.what << ": host " << name;
        for (const auto& [name, v] : c.deviceAfter)
            EXPECT_EQ(host().deviceValue(name), v) << c.what << ": device " << name;
    }
}

// In flow mode, a Lock must not touch SilFlowMax and the other flow confirmations, either on the
// device or in any call text.
TEST_F(SilBodies, ALockCommandNeverClearsTheFlowConfirmations) {
    // Locked status, the Lock command and flow mode: the path that clears kCommon and kDamping
    // only.
    configure(Settings{{"SilLockStatus", 1}, {"SilLock", 0}, {"OperatingMode", 2}});
    for (const auto& v : kFlowConfirmations) host().setDeviceValue(v, Variant::long_(1));
    MethodRunRecord r = run("post_write_SilLock");
    for (const auto& v : kFlowConfirmations) {
        EXPECT_EQ(host().deviceValue(v), Variant::long_(1)) << v;
        // A substring search over every call text. SilFlowMax also matches inside
        // SilFlowMaxPressure, which is harmless because both names are forbidden.
        for (const auto& call : callTexts(r)) EXPECT_EQ(call.find(v), std::string::npos) << call;
    }
}

// method_SilModeAllowed must make exactly two calls: an empty SetLocalVariables, then Acknowledge
// with the whole multilingual prompt.
TEST_F(SilBodies, TheSilModePromptGoesWholeAfterAnEmptyLocalsTable) {
    MethodRunRecord r = run("method_SilModeAllowed");
    ASSERT_EQ(r.calls.size(), 2u);
    EXPECT_EQ(r.calls[0].builtin, "SetLocalVariables");
    EXPECT_TRUE(r.calls[0].args.empty());
    // The locals table must be an empty JSON object, not null or absent.
    EXPECT_EQ(r.calls[0].locals, nlohmann::ordered_json::object());
    EXPECT_EQ(r.calls[1].builtin, "Acknowledge");
    // The argument is the unsplit string with every language part, followed by 0.
    EXPECT_EQ(r.calls[1].args, nlohmann::ordered_json::array({kSilModePrompt, 0}));
    // shown is optional, and the ASSERT stops the test before the dereference on the next line if
    // it is empty.
    ASSERT_TRUE(r.calls[1].shown);
    EXPECT_EQ(*r.calls[1].shown, "Config.invalid for Safety Lock Reset 2931 needed !");
    EXPECT_FALSE(r.aborted);
    // Changing the language alters only the shown text. The same body is run again to check the
    // French part.
    host().setLanguage("fr");
    MethodRunRecord fr = run("method_SilModeAllowed");
    ASSERT_EQ(fr.calls.size(), 2u);
    EXPECT_EQ(*fr.calls[1].shown, "Config.invalide pour verrou de sureté Reset 2931 nécessaire !");
}

// ---------------------------------------------------------------- abort
TEST_F(SilBodies, AnAbortAtEachAbortingBuiltinEndsTheBodyThereWithoutAbortMethods) {
    // Only cases without scripted replies are used, plus the prompt case, whose calls are written
    // as text forms.
    std::vector<Case> paths;
    for (const Case& c : cases())
        if (c.replies.empty()) paths.push_back(c);
    // The expected text forms of the prompt's two calls. Only the Acknowledge call is an abort
    // point.
    Case prompt{"prompt", "method_SilModeAllowed", {}, {}, {"SetLocalVariables()", "Acknowledge(" + kSilModePrompt + ",0)"},
                {}, {}};
    paths.push_back(prompt);
    for (const Case& c : paths) {
        // k counts the abort points found so far. For "start code in pressure mode", the only
        // point is SendCommandTrans(175,1), so that case runs once with abortAt 1. "lock command
        // copied" has none and never runs here.
        std::size_t k = 0;
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            // rfind(prefix, 0) == 0 is a prefix test. "SendCommand" also matches
            // "SendCommandTrans", so both kinds count as abort points.
            if (c.calls[i].rfind("SendCommand", 0) != 0 && c.calls[i].rfind("Acknowledge", 0) != 0) continue;
            ++k;
            // The state is reloaded before each aborted run, so earlier runs leave nothing behind.
            prepare(c);
            MethodRunOptions o;
            // abortAt is the 1-based position among the aborting builtins, matching k.
            o.abortAt = k;
            // Tracing is switched on for each aborted run before expectEndedByAbortWithEmptyList
            // checks how it ended.
            o.request.trace = true;
            MethodRunRecord r = run(c.method, o);
            EXPECT_TRUE(r.aborted) << c.what << " at " << k;
            // The expected calls are the case's list up to and including the aborting call, so
            // nothing after the abort may run.
            EXPECT_EQ(callTexts(r), Names(c.calls.begin(), c.calls.begin() + static_cast<std::ptrdiff_t>(i) + 1))
                << c.what << " at " << k;
            expectEndedByAbortWithEmptyList(r, c.what);
        }
    }
}

// In pressure mode, the first aborting builtin of write_SilPasswordEnd is SendCommandTrans(175,2).
// The LAssign that zeroes the entry field comes after it, so 4444 stays.
TEST_F(SilBodies, AnAbortedEndCodeWriteLeavesTheEntryFieldHoldingTheCode) {
    configure(Settings{{"OperatingMode", 0}, {"SilPasswordEnd_LOCAL", 4444}});
    MethodRunOptions o;
    o.abortAt = 1;
    MethodRunRecord r = run("write_SilPasswordEnd", o);
    EXPECT_TRUE(r.aborted);
    EXPECT_EQ(host().value("SilPasswordEnd_LOCAL"), Variant::integer(4444));
}

// The abort lands at SendCommandTrans(175,1). The AssignInt of is_SilPasswordStart has already run
// before it, but the LAssign zeroing the entry field has not.
TEST_F(SilBodies, AnAbortedStartCodeWriteHasCommittedTheCodeButKeepsTheEntryField) {
    configure(Settings{{"OperatingMode", 0}, {"SilPasswordStart_LOCAL", kSilStart}});
    MethodRunOptions o;
    o.abortAt = 1;
    MethodRunRecord r = run("write_SilPasswordStart", o);
    EXPECT_TRUE(r.aborted);
    EXPECT_EQ(host().value("is_SilPasswordStart"), Variant::long_(kSilStart));
    EXPECT_EQ(host().value("SilPasswordStart_LOCAL"), Variant::integer(kSilStart));
}

// ---------------------------------------------------------------- faults
TEST_F(SilBodies, AFaultAtEachHostCallOfEveryMainPathEndsTheRunAndLeaksNothing) {
    // Labels of cases() that are run under faults. Each must match a case's label exactly, or the
    // ASSERT below fails.
    const char* mainPaths[] = {"start code withheld while the densities differ",
                               "end code in flow mode, no creep-flow suppression, FlowMode 0",
                               "unlocked, Lock written: start code and confirmations cleared",
                               "lock command copied",
                               "Lock while unlocked, the device holding a start code",
                               "Unlock while locked",
                               "start code read back"};
    const std::vector<Case> all = cases();
    for (const char* what : mainPaths) {
        const Case* c = nullptr;
        // If two labels matched, the last one would win. The labels listed are unique.
        for (const Case& x : all)
            if (std::string(x.what) == what) c = &x;
        ASSERT_NE(c, nullptr) << what;
        // The lambda reloads the case's values, and the helper decides when to call it around each
        // faulted run.
        expectEachFaultEndsTheRun(host(), c->method, {}, [&] { prepare(*c); });
    }
    // The prompt body reads no values, so its setup does nothing.
    expectEachFaultEndsTheRun(host(), "method_SilModeAllowed", {}, [] {});
}

// ---------------------------------------------------------------- the deployment's codes
// The SIL start code comes from the component's access codes, which a deployment
// may replace. The module resolves them once per load, so these tests set their
// own codes only when they run in a process of their own (as ctest runs them).
constexpr const char* kOwnCodes = "321,70001,40002,4321";
// Must equal the second entry of kOwnCodes; ownCodesInForce() writes it to SWLock.
constexpr std::int32_t kOwnService = 70001;
// Must equal the last entry of kOwnCodes; the sync test expects it to count as the start code in
// force.
constexpr std::int32_t kOwnSilStart = 4321;

// Runs the SIL bodies with access codes taken from the environment instead of the built-in ones.
class SilBodiesOwnCodes : public SilBodies {
protected:
    // Sets ZRN52_ACCESS_CODES only when no other suite has tests to run. Otherwise it removes the
    // variable so that other suites run with the default codes.
    void chooseAccessCodes() override {
        if (onlyThisSuiteRuns())
            ::setenv("ZRN52_ACCESS_CODES", kOwnCodes, 1);
        else
            ::unsetenv("ZRN52_ACCESS_CODES");
    }
    // The variable is removed after the base teardown, so later suites in the same process do not
    // inherit these codes.
    void TearDown() override {
        SilBodies::TearDown();
        ::unsetenv("ZRN52_ACCESS_CODES");
    }
    // Returns false as soon as any other suite has a test selected to run. For example, a filter
    // naming only SilBodiesOwnCodes makes it true.
    static bool onlyThisSuiteRuns() {
        const auto* unit = ::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit->total_test_suite_count(); ++i) {
            const auto* suite = unit->GetTestSuite(i);
            if (suite->test_to_run_count() > 0 && std::string(suite->name()) != "SilBodiesOwnCodes") return false;
        }
        return true;
    }
    // Whether the module answers with these codes: the service code opens the
    // service validity.
    bool ownCodesInForce() {
        // Sets SWLock to the service code from kOwnCodes. The validity of RecallixSavingCycleTime
        // is true only if the module accepted that code, which shows that these codes are the ones
        // in force.
        configure(Settings{{"SWLock", kOwnService}, {"PrintActivate", 0}});
        return validity("RecallixSavingCycleTime").first;
    }
};

// Skips rather than fails when the module kept the codes it resolved earlier in this process.
TEST_F(SilBodiesOwnCodes, SyncComparesTheStartCodeInForce) {
    if (!ownCodesInForce())
        GTEST_SKIP() << "the module of this process resolved its access codes before this test set its own; run this "
                        "test in a process of its own (ctest does)";
    // Unlock while unlocked: the start code in force lets the body go on to its
    // second reading; the built-in code is no start code here and ends the body.
    configure(Settings{{"SilLockStatus", 0}, {"SilLock_local", 1}, {"SilPasswordStart", kOwnSilStart}});
    // With 4321 in force, the first read matches, so the body makes both reads and writes nothing.
    EXPECT_EQ(callTexts(run("sync_SilLock")), kSyncHead + kStartCodeTwice);
    configure(Settings{{"SilPasswordStart", kSilStart}});
    // Here the built-in 9307 is not the start code, so the body ends after a single read.
    EXPECT_EQ(callTexts(run("sync_SilLock")), kSyncHead + Names{"IVarValue(SilPasswordStart)"});
}

}  // namespace
}  // namespace qrvtest
