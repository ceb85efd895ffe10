#pragma once
// Method runs for the body tests: the builtin calls of a run as compact texts,
// and the fault-injection loop that every body group runs over its main paths.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "plat/platform.h"
#include "refhost/host.h"

namespace qrvtest {

// An argument of a builtin call as the body passed it: a code that the run shows
// with its name ({"code":0,"name":"Ignore"}) as its number.
inline nlohmann::ordered_json plainArg(const nlohmann::ordered_json& a) {
    if (a.is_object() && a.size() == 2 && a.contains("code") && a.contains("name")) return a["code"];
    return a;
}

// One builtin call as "Name(arg,arg)": texts unquoted, numbers as JSON writes
// them ("IAssign(variable_array_index_1,156)", "SetDeviceStatus(255,0)"); a code
// that the run shows with its name ({"code":0,"name":"Ignore"}) by the number the
// body passed.
inline std::string callText(const refhost::BuiltinCall& c) {
    std::string out = c.builtin + "(";
    bool first = true;
    for (const auto& a : c.args) {
        if (!first) out += ",";
        first = false;
        out += a.is_string() ? a.get<std::string>() : plainArg(a).dump();
    }
    return out + ")";
}

// The ignore-all status policy, in its call order.
inline const std::vector<std::string> kIgnoreAllPolicy = {"SetAllRespCode(0)", "SetDeviceStatus(255,0)",
                                                           "SetXmtrAllRespCode(0)", "SetXmtrDeviceStatus(255,0)"};

// A read (command 174) and a write (command 175) of one device parameter by index.
inline std::vector<std::string> readParameter(int index) {
    return {"IAssign(variable_array_index_1," + std::to_string(index) + ")", "SendCommand(174)"};
}
inline std::vector<std::string> writeParameter(int index) {
    return {"IAssign(variable_array_index_1," + std::to_string(index) + ")", "SendCommand(175)"};
}

// Every builtin call of the run (abort methods' calls and the abort protocol's
// IKernel.LookupMethod entries in place), as compact texts.
inline std::vector<std::string> callTexts(const refhost::MethodRunRecord& r) {
    std::vector<std::string> out;
    for (const auto& c : r.calls) out.push_back(callText(c));
    return out;
}

// The host calls of a traced run that belong to the method context, without the
// interface prefix ("SendCommand(174)", "get_Aborted()").
inline std::vector<std::string> contextCalls(const refhost::MethodRunRecord& r) {
    static const std::string prefix = "IMethodContext.";
    std::vector<std::string> out;
    for (const auto& c : r.request.calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
    return out;
}

// Runs `method` and expects its own body to run without a request error and no
// abort method to run.
inline refhost::MethodRunRecord runBody(refhost::Host& host, const std::string& method,
                                        const refhost::MethodRunOptions& options = {}) {
    refhost::MethodRunRecord r = host.runMethod(method, options);
    EXPECT_FALSE(r.request.error) << method << ": " << r.request.error->description;
    EXPECT_TRUE(r.bodyRan) << method;
    EXPECT_TRUE(r.abortRuns.empty()) << method;
    return r;
}

// The last context calls of a traced run that a body ended through the abort
// protocol with an empty abort list: the abort test, then the list read twice.
inline void expectEndedByAbortWithEmptyList(const refhost::MethodRunRecord& r, const std::string& what) {
    const std::vector<std::string> ctx = contextCalls(r);
    const std::vector<std::string> tail = {"get_Aborted()", "get_AbortMethods()", "get_AbortMethods()"};
    ASSERT_GE(ctx.size(), tail.size()) << what;
    EXPECT_EQ(std::vector<std::string>(ctx.end() - 3, ctx.end()), tail) << what;
}

// Runs `method` with a fault injected at host call 1, 2, ... of the run until a
// run succeeds. `prepare` sets the host's values before every run. Each faulty run
// must fail with the injected error, and after every run the host holds no more
// objects than after the first clean run (which computes the commands the host
// keeps). Answers the number of faults injected.
inline std::size_t expectEachFaultEndsTheRun(refhost::Host& host, const std::string& method,
                                             const refhost::MethodRunOptions& options,
                                             const std::function<void()>& prepare) {
    prepare();
    const refhost::MethodRunRecord clean = host.runMethod(method, options);
    EXPECT_FALSE(clean.request.error) << method << ": " << clean.request.error->description;
    const std::size_t level = refhost::Host::liveObjects();
    const std::size_t calls = clean.request.callCount;
    EXPECT_GT(calls, 0u) << method;
    std::size_t k = 1;
    for (;; ++k) {
        prepare();
        refhost::MethodRunOptions o = options;
        o.request.failAt = k;
        const refhost::MethodRunRecord r = host.runMethod(method, o);
        EXPECT_EQ(refhost::Host::liveObjects(), level) << method << ", fault at host call " << k;
        if (!r.request.error) break;
        EXPECT_EQ(r.request.error->code, plat::hr::E_FAIL) << method << " at " << k;
        EXPECT_NE(r.request.error->description.find("Injected fault at host call " + std::to_string(k)),
                  std::string::npos)
            << method << ": " << r.request.error->description;
        if (k > calls) {
            ADD_FAILURE() << method << ": still failing after " << calls << " host calls";
            break;
        }
    }
    EXPECT_EQ(k, calls + 1) << method << ": every host call of the clean run can fail it";
    return k - 1;
}

}  // namespace qrvtest
