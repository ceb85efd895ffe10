// The write-lock rule, the SIL predicates, the SIL lock rule, service access and
// the access-code settings: the outcome and the exact, ordered reads of each path.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "model/condition.h"
#include "rules/access_codes.h"
#include "rules/write_lock.h"
#include "support/fixture_host.h"

namespace {

using plat::Variant;
using Names = std::vector<std::string>;
using model::Access;

// Appends b to a copy of a, so expected read lists can be built from the shared pieces in path
// order, e.g. kLocks + kCodes gives five names.
Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the handling flags hold after a rule: the calls made on the variable and
// the resulting flags.
Names handlingCalls(Access a) {
    // Every rule run first clears both handling flags, in the order flag 0 then flag 1. Read then
    // sets flag 1 to -1, and ReadWrite sets flag 1 and then flag 0. None leaves only the two
    // clears, so a None outcome is two calls, Read three and ReadWrite four.
    Names out{"tag.put_Handling(0, 0)", "tag.put_Handling(1, 0)"};
    if (a == Access::Read) out.push_back("tag.put_Handling(1, -1)");
    if (a == Access::ReadWrite) out = out + Names{"tag.put_Handling(1, -1)", "tag.put_Handling(0, -1)"};
    return out;
}

// Keeps the recorded host calls whose text begins with the object name and a dot, in call order.
// rfind at position 0 is a prefix test, and the dot keeps "tag" from matching a longer name such
// as "tag2".
Names callsOn(const fx::FixtureHost& host, const std::string& object) {
    Names out;
    for (const auto& c : host.calls())
        if (c.rfind(object + ".", 0) == 0) out.push_back(c);
    return out;
}

// ---------------------------------------------------------------- the standard rule

// Inputs of the rule; a value of kUnset leaves the variable Empty.
struct LockInputs {
    // Defaults are no lock, SWLock 0 (no code), mode 0 and configuration 0. SilModeAllowed_DIAG 0
    // and SilLock 1 keep the SIL sequence from running, so cases change only the inputs they are
    // about.
    Variant silLockStatus = Variant::integer(0);
    Variant switchStatus = Variant::integer(0);
    Variant swLock = Variant::integer(0);
    Variant operatingMode = Variant::integer(0);
    Variant configurationType = Variant::integer(0);
    Variant silModeAllowed = Variant::integer(0);
    Variant silPasswordStart = Variant::integer(0);
    Variant silLock = Variant::integer(1);
    Variant pollingAddress = Variant::integer(0);
};

void apply(fx::FixtureHost& host, const LockInputs& in) {
    // Writes all nine inputs on each call, so a reused host never keeps a value from an earlier
    // case.
    host.set("SilLockStatus_DIAG", in.silLockStatus);
    host.set("SwitchStatus_DIAG", in.switchStatus);
    host.set("SWLock", in.swLock);
    host.set("OperatingMode", in.operatingMode);
    host.set("ConfigurationType", in.configurationType);
    host.set("SilModeAllowed_DIAG", in.silModeAllowed);
    host.set("SilPasswordStart", in.silPasswordStart);
    host.set("SilLock", in.silLock);
    host.set("PollingAddress", in.pollingAddress);
}

Variant code(std::int32_t c) {
    // Codes up to 32767 are stored as a 16-bit Integer and larger ones as a Long. For example,
    // 20000 becomes an Integer and 40000 a Long, so the table runs the rule with the variant type
    // each code value would take.
    return c <= 32767 ? Variant::integer(static_cast<std::int16_t>(c)) : Variant::long_(c);
}

// The lock statuses are always read first, and only these two reads happen when a lock is on.
const Names kLocks{"SilLockStatus_DIAG", "SwitchStatus_DIAG"};
// An unlocked run reads SWLock three times, once per code compared, whichever code matches. Both
// path 2 and path 4 expect all three reads.
const Names kCodes{"SWLock", "SWLock", "SWLock"};
// The SIL reads in nesting order: a run stops after the first one that fails, so the expected
// reads are a prefix of this list.
const Names kSil{"SilModeAllowed_DIAG", "SilPasswordStart", "SilLock", "PollingAddress"};

// One row of the decision table: a label, the inputs, the exact ordered variable reads and the
// resulting access.
struct RuleCase {
    std::string what;
    LockInputs in;
    Names reads;
    Access outcome;
};

std::vector<RuleCase> ruleCases() {
    // The codes come from the accessors in force, so the table follows an access-code override
    // instead of fixed numbers.
    const Variant u1 = code(rules::UnlockCode1());
    const Variant service = code(rules::ServiceCode());
    const Variant u3 = code(rules::UnlockCode3());
    const Variant silStart = code(rules::SilStartCode());
    // Copies the inputs, applies the change to the copy and returns it, so the shared bases below
    // stay unchanged across rows.
    auto with = [](LockInputs in, auto change) {
        change(in);
        return in;
    };
    // Unlocked by a code, mode 0, the SIL sequence running.
    const LockInputs running = with({}, [&](LockInputs& i) {
        i.swLock = u1;
        i.silModeAllowed = Variant::integer(1);
        i.silPasswordStart = silStart;
        i.silLock = Variant::integer(0);
    });
    // Mode 1 counts as a SIL mode only with configuration 1, so both are set to keep the running
    // SIL sequence in force.
    const LockInputs runningMode1 = with(running, [](LockInputs& i) {
        i.operatingMode = Variant::integer(1);
        i.configurationType = Variant::integer(1);
    });
    // Mode 1 costs one more read, the ConfigurationType check, than modes 0 and 2.
    const Names mode = {"OperatingMode"};
    const Names mode1 = {"OperatingMode", "ConfigurationType"};
    // The rows follow the paths of the rule in order. Each path reads a longer prefix of kLocks,
    // kCodes, the mode reads and kSil. The row with mode 1 on path 9 reaches 2 + 3 + 2 + 4 = 11
    // reads, the most any run makes.
    return {
        {"path 1: SIL lock status 1, SWLock not read",
         with({}, [&](LockInputs& i) { i.silLockStatus = Variant::integer(1); i.swLock = u1; }), kLocks, Access::Read},
        {"path 1: hardware switch on", with({}, [&](LockInputs& i) { i.switchStatus = Variant::integer(1); i.swLock = u1; }),
         kLocks, Access::Read},
        {"path 1: both locks", with({}, [](LockInputs& i) { i.silLockStatus = i.switchStatus = Variant::integer(1); }),
         kLocks, Access::Read},
        {"path 2: no unlock code", {}, kLocks + kCodes, Access::Read},
        {"path 2: the service code cut to 16 bits is no code",
         with({}, [](LockInputs& i) { i.swLock = Variant::integer(15037); }), kLocks + kCodes, Access::Read},
        {"path 2: a Null SWLock is no code", with({}, [](LockInputs& i) { i.swLock = Variant::null(); }),
         kLocks + kCodes, Access::Read},
        {"path 3: unknown operating mode", with({}, [&](LockInputs& i) { i.swLock = u1; i.operatingMode = Variant::integer(3); }),
         kLocks + kCodes + mode, Access::None},
        {"path 3: a fractional operating mode is no known mode",
         with({}, [&](LockInputs& i) { i.swLock = u1; i.operatingMode = Variant::dbl(1.5); }), kLocks + kCodes + mode,
         Access::None},
        {"path 4: mode 1, configuration 0, no SIL variable read",
         with({}, [&](LockInputs& i) { i.swLock = u3; i.operatingMode = Variant::integer(1); }),
         kLocks + kCodes + mode1, Access::ReadWrite},
        {"path 5: service code, mode 0, SIL mode not allowed",
         with({}, [&](LockInputs& i) { i.swLock = service; }), kLocks + kCodes + mode + Names{kSil[0]},
         Access::ReadWrite},
        {"path 5: the service code as a Long",
         with({}, [&](LockInputs& i) { i.swLock = Variant::long_(rules::ServiceCode()); }),
         kLocks + kCodes + mode + Names{kSil[0]}, Access::ReadWrite},
        {"path 5: mode 1 with configuration 1",
         with(runningMode1, [](LockInputs& i) { i.silModeAllowed = Variant::integer(0); }),
         kLocks + kCodes + mode1 + Names{kSil[0]}, Access::ReadWrite},
        {"path 6: start code not entered",
         with(running, [](LockInputs& i) { i.silPasswordStart = Variant::integer(0); }),
         kLocks + kCodes + mode + Names{kSil[0], kSil[1]}, Access::ReadWrite},
        {"path 6: mode 1", with(runningMode1, [](LockInputs& i) { i.silPasswordStart = Variant::integer(0); }),
         kLocks + kCodes + mode1 + Names{kSil[0], kSil[1]}, Access::ReadWrite},
        {"path 7: SIL lock command not 0", with(running, [](LockInputs& i) { i.silLock = Variant::integer(1); }),
         kLocks + kCodes + mode + Names{kSil[0], kSil[1], kSil[2]}, Access::ReadWrite},
        {"path 7: mode 1", with(runningMode1, [](LockInputs& i) { i.silLock = Variant::integer(1); }),
         kLocks + kCodes + mode1 + Names{kSil[0], kSil[1], kSil[2]}, Access::ReadWrite},
        {"path 8: polling address 5", with(running, [](LockInputs& i) { i.pollingAddress = Variant::integer(5); }),
         kLocks + kCodes + mode + kSil, Access::ReadWrite},
        {"path 8: mode 1", with(runningMode1, [](LockInputs& i) { i.pollingAddress = Variant::integer(5); }),
         kLocks + kCodes + mode1 + kSil, Access::ReadWrite},
        {"path 9: SIL sequence running", running, kLocks + kCodes + mode + kSil, Access::Read},
        {"path 9: mode 1, eleven reads", runningMode1, kLocks + kCodes + mode1 + kSil, Access::Read},
        {"path 9: mode 2 behaves as 0", with(running, [](LockInputs& i) { i.operatingMode = Variant::integer(2); }),
         kLocks + kCodes + mode + kSil, Access::Read},
        {"Empty values count as 0",
         with({}, [&](LockInputs& i) {
             // Every input except SWLock is a default Variant, which is Empty. Empty counts as 0,
             // so SilModeAllowed_DIAG is not 1 and the run ends after its first SIL read with
             // ReadWrite.
             i = LockInputs{Variant(), Variant(), u1, Variant(), Variant(), Variant(), Variant(), Variant(), Variant()};
         }),
         kLocks + kCodes + mode + Names{kSil[0]}, Access::ReadWrite},
        {"a Null lock status does not lock",
         with({}, [&](LockInputs& i) { i.silLockStatus = Variant::null(); i.swLock = u1; }),
         kLocks + kCodes + mode + Names{kSil[0]}, Access::ReadWrite},
        {"SIL step with a Null SilModeAllowed_DIAG grants write",
         with(running, [](LockInputs& i) { i.silModeAllowed = Variant::null(); }),
         kLocks + kCodes + mode + Names{kSil[0]}, Access::ReadWrite},
    };
}

// Runs each table row as its own test.
class WriteLockRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(WriteLockRuleTest, ReadsInOrderAndSetsTheOutcome) {
    const auto& c = GetParam();
    fx::FixtureHost host;
    apply(host, c.in);
    auto obj = host.var("tag");
    // The first check runs the rule on the variable and checks the flags.
    rules::WriteLockRule(host.kernel(), host.model(), obj);
    EXPECT_EQ(host.reads(), c.reads);
    EXPECT_EQ(callsOn(host, "tag"), handlingCalls(c.outcome));
    // The rule must leave no DDItemRef object alive after it returns.
    EXPECT_EQ(host.live("DDItemRef"), 0);

    // The trace is cleared so the second check sees only the reads of WriteLockAccess. That call
    // must give the same outcome through the same ordered reads without touching the variable.
    host.clearTrace();
    EXPECT_EQ(rules::WriteLockAccess(host.kernel()), c.outcome);
    EXPECT_EQ(host.reads(), c.reads);
}

INSTANTIATE_TEST_SUITE_P(DecisionTable, WriteLockRuleTest, ::testing::ValuesIn(ruleCases()),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             // gtest accepts only letters, digits and underscores in test names,
                             // so every other character becomes '_'. The cast to unsigned char
                             // keeps isalnum defined for non-ASCII bytes. The index suffix keeps
                             // names unique.
                             std::string name;
                             for (char ch : info.param.what)
                                 name += (std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_');
                             return name + "_" + std::to_string(info.index);
                         });

// Every combination of the inputs: WRITE exactly when neither lock is on, a code
// is entered, the mode is known and not (SIL sequence applies and is running);
// READ on every path but the unknown mode. The read count follows the path.
TEST(WriteLockRuleFormula, HoldsForEveryCombinationOfInputs) {
    fx::FixtureHost host;
    auto obj = host.var("tag");
    // No code, the three valid codes, and the 16-bit value the table uses for the service code cut
    // to 16 bits.
    const std::int32_t swLocks[] = {0, rules::UnlockCode1(), rules::ServiceCode(), rules::UnlockCode3(), 15037};
    // Counts the combinations that pass every assertion. The total at the end proves no loop level
    // was skipped.
    int checked = 0;
    for (int sls : {0, 1})
        for (int sw : {0, 1})
            for (std::size_t lockNo = 0; lockNo < std::size(swLocks); ++lockNo)
                for (int mode : {0, 1, 2, 3})
                    for (int config : {0, 1})
                        for (int sma : {0, 1})
                            for (std::int32_t start : {0, rules::SilStartCode()})
                                for (int silLock : {0, 1})
                                    for (int pa : {0, 5}) {
                                        host.set("SilLockStatus_DIAG", sls);
                                        host.set("SwitchStatus_DIAG", sw);
                                        const std::int32_t lock = swLocks[lockNo];
                                        host.set("SWLock", lock);
                                        host.set("OperatingMode", mode);
                                        host.set("ConfigurationType", config);
                                        host.set("SilModeAllowed_DIAG", sma);
                                        host.set("SilPasswordStart", start);
                                        host.set("SilLock", silLock);
                                        host.set("PollingAddress", pa);
                                        // Clearing the trace makes the read count below cover only
                                        // this run.
                                        host.clearTrace();
                                        rules::WriteLockRule(host.kernel(), host.model(), obj);

                                        // The expected result is restated as a formula. For
                                        // example, no lock, UnlockCode1, mode 1 and configuration
                                        // 0 give silApplies false, so write is true. That matches
                                        // path 4.
                                        const bool locked = sls == 1 || sw == 1;
                                        const bool code = lock == rules::UnlockCode1() ||
                                                          lock == rules::ServiceCode() || lock == rules::UnlockCode3();
                                        const bool known = mode >= 0 && mode <= 2;
                                        const bool silApplies = mode == 0 || mode == 2 || (mode == 1 && config == 1);
                                        const bool running = sma == 1 && start == rules::SilStartCode() &&
                                                             silLock == 0 && pa == 0;
                                        const bool write = !locked && code && known && !(silApplies && running);
                                        // Read is false only when the variable is unlocked, a code
                                        // is entered and the mode is unknown (3). That is the None
                                        // outcome of path 3.
                                        const bool read = locked || !code || known;

                                        // Two lock reads always happen, and three SWLock reads
                                        // when unlocked. OperatingMode is read once a code
                                        // matches, and ConfigurationType only for mode 1. After
                                        // that, the SIL reads stop at the first failing condition.
                                        // For example, mode 1 with configuration 1, SilModeAllowed
                                        // 1, the start code and SilLock 1 gives 2 + 3 + 1 + 1 + 3
                                        // = 10.
                                        std::size_t reads = 2;
                                        if (!locked) reads += 3;
                                        if (!locked && code) {
                                            reads += 1;
                                            if (mode == 1) reads += 1;
                                            if (known && silApplies)
                                                reads += sma != 1                              ? 1
                                                         : start != rules::SilStartCode()      ? 2
                                                         : silLock != 0                        ? 3
                                                                                               : 4;
                                        }
                                        const auto& flags = host.state("tag").handling;
                                        // Flag 0 holds write and flag 1 holds read. at throws if
                                        // the rule never put a flag. The streamed inputs name the
                                        // failing combination.
                                        ASSERT_EQ(flags.at(0), plat::toVBool(write))
                                            << sls << sw << " code#" << lockNo << " " << mode << config << sma << (start != 0)
                                            << silLock << pa;
                                        ASSERT_EQ(flags.at(1), plat::toVBool(read));
                                        ASSERT_EQ(host.reads().size(), reads)
                                            << sls << sw << " code#" << lockNo << " " << mode << config << sma << (start != 0)
                                            << silLock << pa;
                                        ASSERT_GE(host.reads().size(), 2u);
                                        ASSERT_LE(host.reads().size(), 11u);
                                        ++checked;
                                    }
    // 2 * 2 * 5 * 4 * 2 * 2 * 2 * 2 * 2 = 2560 combinations. ASSERT leaves the test at the first
    // failure, so a lower count shows an early stop.
    EXPECT_EQ(checked, 2 * 2 * 5 * 4 * 2 * 2 * 2 * 2 * 2);
}

TEST(WriteLockRuleFailure, AFailedReadEndsTheRuleWithBothFlagsCleared) {
    fx::FixtureHost host;
    apply(host, LockInputs{});
    host.set("SWLock", rules::UnlockCode1());
    // With OperatingMode removed, reading it fails after the lock and code reads.
    host.forget("OperatingMode");
    auto obj = host.var("tag");
    // Both flags start true, so the final check proves the rule's opening clears took effect
    // before the failed read.
    host.state("tag").handling = {{0, -1}, {1, -1}};
    try {
        rules::WriteLockRule(host.kernel(), host.model(), obj);
        FAIL() << "no error";
    } catch (const plat::Error& e) {
        // The failed read surfaces as a plat::Error with OBJECT_NOT_SET, and the rule does not
        // catch it.
        EXPECT_EQ(e.code(), plat::hr::OBJECT_NOT_SET);
    }
    // Only the two clears were made, and no flag was set after the failure.
    EXPECT_EQ(callsOn(host, "tag"), handlingCalls(Access::None));
    EXPECT_EQ(host.state("tag").handling, (std::map<std::int32_t, plat::VBool>{{0, 0}, {1, 0}}));
}

TEST(WriteLockRuleFailure, AHostFaultAtAnyCallPropagatesAndSetsNoFlag) {
    std::size_t total = 0;
    // Mode 1, configuration 1 and a running SIL sequence drive the rule down its longest path, so
    // the fault loop reaches every kind of host call.
    const auto prepare = [](fx::FixtureHost& host) {
        apply(host, LockInputs{});
        host.set("SWLock", rules::UnlockCode1());
        host.set("OperatingMode", 1);
        host.set("ConfigurationType", 1);
        host.set("SilModeAllowed_DIAG", 1);
        host.set("SilPasswordStart", rules::SilStartCode());
        host.set("SilLock", 0);
    };
    {
        fx::FixtureHost host;
        prepare(host);
        auto obj = host.var("tag");
        rules::WriteLockRule(host.kernel(), host.model(), obj);
        // Eleven reads confirm the longest path before the number of host calls is taken as the
        // range to fault.
        ASSERT_EQ(host.reads().size(), 11u);
        total = host.calls().size();
    }
    // Whichever call fails, the error ends the rule there and no flag is set true.
    for (std::size_t n = 1; n <= total; ++n) {
        fx::FixtureHost host;
        prepare(host);
        auto obj = host.var("tag");
        // The nth host call fails. Exactly n calls must be recorded, so the rule makes no call
        // after the error. Every flag must also still be 0, including the final Read flag when the
        // fault hits its own put.
        host.failAtCall(n);
        EXPECT_THROW(rules::WriteLockRule(host.kernel(), host.model(), obj), plat::Error) << n;
        EXPECT_EQ(host.calls().size(), n);
        for (const auto& [flag, value] : host.state("tag").handling) EXPECT_EQ(value, 0) << "call " << n;
    }
}

// ---------------------------------------------------------------- SIL predicates

TEST(SilSequenceCondition, ReadsTheModeTwiceThenOnceMoreAndTheConfiguration) {
    // SilSequenceCondition reads OperatingMode twice. Modes 0 and 2 return true there. Any other
    // mode reads it a third time, and only mode 1 goes on to read ConfigurationType, where
    // configuration 1 gives true and configuration 2 false.
    struct Case {
        int mode;
        int config;
        bool expected;
        Names reads;
    };
    const Names om2 = {"OperatingMode", "OperatingMode"};
    const std::vector<Case> cases = {
        {0, 0, true, om2},
        {2, 0, true, om2},
        {1, 1, true, om2 + Names{"OperatingMode", "ConfigurationType"}},
        {1, 2, false, om2 + Names{"OperatingMode", "ConfigurationType"}},
        {3, 1, false, om2 + Names{"OperatingMode"}},
    };
    fx::FixtureHost host;
    // One variable serves every case. SilSequenceValidityGroup puts Validity -1 first and then the
    // condition's result, making the same reads.
    auto obj = host.var("SilOperatingMode");
    for (const auto& c : cases) {
        host.set("OperatingMode", c.mode);
        host.set("ConfigurationType", c.config);
        host.clearTrace();
        EXPECT_EQ(rules::SilSequenceCondition(host.kernel()), c.expected) << c.mode << "/" << c.config;
        EXPECT_EQ(host.reads(), c.reads) << c.mode << "/" << c.config;

        host.clearTrace();
        rules::SilSequenceValidityGroup(host.kernel(), obj);
        EXPECT_EQ(host.reads(), c.reads);
        EXPECT_EQ(callsOn(host, "SilOperatingMode"),
                  (Names{"SilOperatingMode.put_Validity(-1)",
                         "SilOperatingMode.put_Validity(" + std::to_string(plat::toVBool(c.expected)) + ")"}));
    }
}

TEST(SilSequenceActiveCondition, NestedTestsReadOnlyWhatTheyReach) {
    // The reads count for each case is how many names of kSil the nested test reaches before it
    // decides.
    struct Case {
        const char* what;
        int sma;
        bool startEntered;
        int silLock;
        int pa;
        bool expected;
        std::size_t reads;
    };
    const std::vector<Case> cases = {
        {"SIL mode not allowed", 0, true, 0, 0, false, 1},
        {"start code not entered", 1, false, 0, 0, false, 2},
        {"lock command 1", 1, true, 1, 0, false, 3},
        {"polling address 5", 1, true, 0, 5, false, 4},
        {"running", 1, true, 0, 0, true, 4},
    };
    fx::FixtureHost host;
    for (const auto& c : cases) {
        host.set("SilModeAllowed_DIAG", c.sma);
        // SilStartCode() + 1 is a value that always differs from the start code, so the entry
        // check fails whatever codes are in force.
        host.set("SilPasswordStart", c.startEntered ? rules::SilStartCode() : rules::SilStartCode() + 1);
        host.set("SilLock", c.silLock);
        host.set("PollingAddress", c.pa);
        host.clearTrace();
        EXPECT_EQ(rules::SilSequenceActiveCondition(host.kernel()), c.expected) << c.what;
        EXPECT_EQ(host.reads(), Names(kSil.begin(), kSil.begin() + static_cast<std::ptrdiff_t>(c.reads))) << c.what;
    }
}

// ---------------------------------------------------------------- SIL lock rule

TEST(SilLockWriteLockRule, LocalFormReadsBothInputsAlways) {
    // The Local form reads SwitchStatus and SilModeAllowed, without _DIAG, every time. ReadWrite
    // needs the switch off and SIL mode allowed, and every other pair gives Read.
    struct Case {
        int sw;
        int sma;
        Access outcome;
    };
    const std::vector<Case> cases = {
        {0, 1, Access::ReadWrite}, {1, 1, Access::Read}, {0, 0, Access::Read}, {1, 0, Access::Read}};
    fx::FixtureHost host;
    auto obj = host.var("tag");
    for (const auto& c : cases) {
        host.set("SwitchStatus", c.sw);
        host.set("SilModeAllowed", c.sma);
        host.clearTrace();
        rules::SilLockWriteLockRule(host.kernel(), host.model(), obj, rules::SilLockForm::Local);
        EXPECT_EQ(host.reads(), (Names{"SwitchStatus", "SilModeAllowed"})) << c.sw << c.sma;
        EXPECT_EQ(callsOn(host, "tag"), handlingCalls(c.outcome)) << c.sw << c.sma;
    }
}

TEST(SilLockWriteLockRule, DeviceFormReadsSilModeOnlyWithTheSwitchOff) {
    // The Device form reads SwitchStatus_DIAG first. With the switch on it decides Read at once
    // and leaves SilModeAllowed unread.
    struct Case {
        int sw;
        int sma;
        Access outcome;
        Names reads;
    };
    const std::vector<Case> cases = {
        {1, 1, Access::Read, {"SwitchStatus_DIAG"}},
        {0, 1, Access::ReadWrite, {"SwitchStatus_DIAG", "SilModeAllowed"}},
        {0, 0, Access::Read, {"SwitchStatus_DIAG", "SilModeAllowed"}},
    };
    fx::FixtureHost host;
    auto obj = host.var("tag");
    for (const auto& c : cases) {
        host.set("SwitchStatus_DIAG", c.sw);
        host.set("SilModeAllowed", c.sma);
        host.clearTrace();
        rules::SilLockWriteLockRule(host.kernel(), host.model(), obj, rules::SilLockForm::Device);
        EXPECT_EQ(host.reads(), c.reads) << c.sw << c.sma;
        EXPECT_EQ(callsOn(host, "tag"), handlingCalls(c.outcome)) << c.sw << c.sma;
    }
}

// ---------------------------------------------------------------- service access

TEST(ServiceAccessCondition, ReadsSWLockThenPrintActivateAlways) {
    // Service access is true when SWLock equals the service code, whether held as a Long or as
    // numeric text, or when PrintActivate is 1. PrintActivate -1 does not count. Both variables
    // are read in every case, even when SWLock alone decides.
    struct Case {
        const char* what;
        Variant swLock;
        Variant printActivate;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"service code", Variant::long_(rules::ServiceCode()), Variant::integer(0), true},
        {"service code as numeric text", Variant::string(std::to_string(rules::ServiceCode())), Variant::integer(0),
         true},
        {"print activate alone", Variant::integer(0), Variant::integer(1), true},
        {"both", Variant::long_(rules::ServiceCode()), Variant::integer(1), true},
        {"neither", Variant::integer(0), Variant::integer(0), false},
        {"negative print activate", Variant::integer(0), Variant::integer(-1), false},
        {"unlock code 1 is no service access", Variant::integer(static_cast<std::int16_t>(rules::UnlockCode1())),
         Variant::integer(0), false},
        {"the service code cut to 16 bits", Variant::integer(15037), Variant::integer(0), false},
        {"both Empty", Variant(), Variant(), false},
    };
    fx::FixtureHost host;
    for (const auto& c : cases) {
        host.set("SWLock", c.swLock);
        host.set("PrintActivate", c.printActivate);
        host.clearTrace();
        EXPECT_EQ(rules::ServiceAccessCondition(host.kernel()), c.expected) << c.what;
        EXPECT_EQ(host.reads(), (Names{"SWLock", "PrintActivate"})) << c.what;
    }
}

TEST(SilLockValidity, InvalidOnlyWithServiceAccessAndAnInvertedInput) {
    // SilLockValidity is false only when service access holds and Pressure1InputInversion is 1.
    // The inversion is read only after access is granted.
    struct Case {
        const char* what;
        long long swLock;
        int printActivate;
        int inversion;
        bool expected;
        Names reads;
    };
    const Names access = {"SWLock", "PrintActivate"};
    const std::vector<Case> cases = {
        {"service access, inverted", rules::ServiceCode(), 0, 1, false, access + Names{"Pressure1InputInversion"}},
        {"service access, not inverted", rules::ServiceCode(), 0, 0, true, access + Names{"Pressure1InputInversion"}},
        {"print activate, inverted", 0, 1, 1, false, access + Names{"Pressure1InputInversion"}},
        {"no service access: inversion not read", 0, 0, 1, true, access},
    };
    fx::FixtureHost host;
    // SilLockValidityGroup must repeat the predicate's reads and then put Validity -1 followed by
    // the result.
    auto obj = host.var("SilLock_local");
    for (const auto& c : cases) {
        host.set("SWLock", c.swLock);
        host.set("PrintActivate", c.printActivate);
        host.set("Pressure1InputInversion", c.inversion);
        host.clearTrace();
        EXPECT_EQ(rules::SilLockValidity(host.kernel()), c.expected) << c.what;
        EXPECT_EQ(host.reads(), c.reads) << c.what;

        host.clearTrace();
        rules::SilLockValidityGroup(host.kernel(), obj);
        EXPECT_EQ(host.reads(), c.reads) << c.what;
        EXPECT_EQ(callsOn(host, "SilLock_local"),
                  (Names{"SilLock_local.put_Validity(-1)",
                         "SilLock_local.put_Validity(" + std::to_string(plat::toVBool(c.expected)) + ")"}))
            << c.what;
    }
}

// ---------------------------------------------------------------- access codes

TEST(AccessCodes, WellFormedOverridesAreTakenAsGiven) {
    // An override is exactly four comma-separated decimal fields. Spaces and tabs around a field
    // are allowed, and nine digits are accepted.
    EXPECT_EQ(rules::ParseAccessCodes("100,80573,56094,9307"), (rules::AccessCodes{100, 80573, 56094, 9307}));
    EXPECT_EQ(rules::ParseAccessCodes(" 1 , 22 ,333,\t4444"), (rules::AccessCodes{1, 22, 333, 4444}));
    EXPECT_EQ(rules::ParseAccessCodes("999999999,2,3,4"), (rules::AccessCodes{999999999, 2, 3, 4}));
}

TEST(AccessCodes, MalformedOverridesAreRejected) {
    // Rejected: the wrong field count, empty fields, leading or trailing commas, signs, zero,
    // leading zeros, ten digits, fractions, hex, other separators and a space inside a field.
    for (const char* text : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "-1,2,3,4", "+1,2,3,4", "1,,3,4", "0,2,3,4",
                             "1,2,3,00", "1234567890,2,3,4", "1.5,2,3,4", "1,2,3,4,", ",1,2,3", "1;2;3;4", "1 2,3,4,5",
                             "0x10,2,3,4"}) {
        EXPECT_FALSE(rules::ParseAccessCodes(text)) << '"' << text << '"';
    }
}

TEST(AccessCodes, AMalformedOverrideKeepsTheBuiltInCodesAndNeverEchoesTheValue) {
    std::ostringstream err;
    // A malformed override gives the built-in codes and writes a message to err. The message must
    // name the variable but contain no part of the given text and none of the codes in force.
    const rules::AccessCodes codes = rules::ResolveAccessCodes("4711,42,-7,secret", err);
    EXPECT_EQ(codes, rules::BuiltInAccessCodes());
    const std::string message = err.str();
    EXPECT_NE(message.find("ZRN52_ACCESS_CODES"), std::string::npos) << message;
    EXPECT_EQ(message.find("4711"), std::string::npos) << message;
    EXPECT_EQ(message.find("secret"), std::string::npos) << message;
    for (std::int32_t c : {codes.unlockCode1, codes.serviceCode, codes.unlockCode3, codes.silStartCode})
        EXPECT_EQ(message.find(std::to_string(c)), std::string::npos) << "a code appears in the message";
}

TEST(AccessCodes, WithoutOverrideTheBuiltInCodesApplySilently) {
    std::ostringstream err;
    // Without an override the built-in set applies, and a well-formed override is used as given.
    // Neither writes anything to err.
    EXPECT_EQ(rules::ResolveAccessCodes(nullptr, err), (rules::AccessCodes{100, 80573, 56094, 9307}));
    EXPECT_TRUE(err.str().empty());
    EXPECT_EQ(rules::ResolveAccessCodes("5,6,7,8", err), (rules::AccessCodes{5, 6, 7, 8}));
    EXPECT_TRUE(err.str().empty());
}

TEST(AccessCodes, TheCodesInForceFollowTheEnvironment) {
    std::ostringstream err;
    // Codes() is resolved from the override variable in the environment, and each code accessor
    // reads from that resolved set.
    EXPECT_EQ(rules::Codes(), rules::ResolveAccessCodes(std::getenv(rules::kAccessCodesVariable), err));
    EXPECT_EQ(rules::ServiceCode(), rules::Codes().serviceCode);
}

}  // namespace
