#pragma once
// The common ground of the module tests: a fixture that loads the module into a
// reference host and registers every item, the ways those tests set values and ask
// for attributes, validity and requests, and the small JSON builders that spell out
// the attributes the host shows. Each area's fixture derives from ModuleFixture and
// sets its own baseline values in baseline().
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "plat/platform.h"
#include "refhost/host.h"

#ifndef QRV_MODULE_PATH
#define QRV_MODULE_PATH ""  // the build defines the module's full path
#endif

namespace qrvtest {

using json = nlohmann::json;
using Names = std::vector<std::string>;
// Values set by number: each one as an Integer when it fits 16 bits, else as a Long.
using Settings = std::vector<std::pair<std::string, long long>>;
// Values set exactly as given.
using Inputs = std::vector<std::pair<std::string, plat::Variant>>;

inline Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The same as a call, for read sequences that extend a common head.
inline Names with(const Names& head, const Names& tail) { return head + tail; }

// An Integer when the number fits 16 bits, else a Long: the width a device value
// of that size arrives in.
inline plat::Variant intValue(long long v) {
    if (v >= -32768 && v <= 32767) return plat::Variant::integer(static_cast<std::int16_t>(v));
    return plat::Variant::long_(static_cast<std::int32_t>(v));
}

// Entries as the host shows them: [{"value","description","help":""}...].
inline json entries(const std::vector<std::pair<int, std::string>>& list) {
    json out = json::array();
    for (const auto& [value, text] : list) out.push_back({{"value", value}, {"description", text}, {"help", ""}});
    return out;
}
// A typed value as the host shows it: {"type":"Integer","value":1}.
inline json typed(const char* type, json value) { return {{"type", type}, {"value", std::move(value)}}; }
// A code of one of the host's code sets as the host shows it: {"code","name"},
// "name" null for a code that its set does not name.
inline json code(std::int32_t c, std::string_view name) { return refhost::codeJson(c, name); }
// The name that the host shows beside a type code.
inline std::string typeName(std::int32_t c) { return std::string(host::TypeCode::name(c)); }
// A variable's class flags as the host shows them, in flag order.
inline json classes(std::initializer_list<std::int32_t> flags) {
    json out = json::array();
    for (std::int32_t f : flags) out.push_back(code(f, host::VariableClass::name(f)));
    return out;
}
// The READ and WRITE flags as the host shows them.
inline json handling(bool read, bool write) { return {{"read", read}, {"write", write}}; }
// A FLOAT type with the default block and the given formats.
inline json floatType(const std::string& display, const std::string& edit) {
    return {{"code", 0}, {"name", "FLOAT"},
            {"scaling_factor", typed("Integer", 1)},
            {"display_format", display},
            {"edit_format", edit},
            {"arithmetic_option", 0}};
}
// The same with one format for display and edit.
inline json floatType(const std::string& format) { return floatType(format, format); }

// The access codes that tests which compare with the codes choose for their
// process: unlock code 1, service code, unlock code 3, SIL start code.
inline constexpr const char* kTestAccessCodes = "321,70001,40002,4321";
inline constexpr std::int32_t kUnlock1 = 321;
inline constexpr std::int32_t kService = 70001;
inline constexpr std::int32_t kUnlock3 = 40002;
inline constexpr std::int32_t kSilStart = 4321;

// Whether this process runs tests of these suites only.
inline bool onlySuitesRun(const std::vector<std::string>& suites) {
    const auto* unit = ::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const auto* suite = unit->GetTestSuite(i);
        if (suite->test_to_run_count() == 0) continue;
        if (std::find(suites.begin(), suites.end(), suite->name()) == suites.end()) return false;
    }
    return true;
}

// A reference host with the module loaded and every item registered, the access
// codes built in (the deployment's override cleared) unless a fixture chooses its
// own, and the area's baseline values set.
class ModuleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_STRNE(QRV_MODULE_PATH, "") << "the build must define QRV_MODULE_PATH";
        chooseAccessCodes();
        host_ = std::make_unique<refhost::Host>();
        host_->loadModule(QRV_MODULE_PATH);
        refhost::RequestRecord reg = host_->registerAll();
        ASSERT_TRUE(reg.ok()) << reg.error->description;
        baseline();
    }
    void TearDown() override {
        releaseHost();
        ::unsetenv("ZRN52_ACCESS_CODES");
    }

    // The suites whose tests compare with kTestAccessCodes. The module reads the
    // codes once per process, so it gets the test codes only in a process that runs
    // tests of these suites only (ctest runs each test alone); elsewhere it keeps
    // its own and those tests skip.
    virtual std::vector<std::string> testCodeSuites() const { return {}; }
    // Runs before the module loads: the module resolves its access codes then.
    virtual void chooseAccessCodes() {
        const std::vector<std::string> suites = testCodeSuites();
        if (!suites.empty() && onlySuitesRun(suites))
            ::setenv("ZRN52_ACCESS_CODES", kTestAccessCodes, 1);
        else
            ::unsetenv("ZRN52_ACCESS_CODES");
    }
    // The values every test of the area starts from.
    virtual void baseline() {}

    refhost::Host& host() { return *host_; }
    // Destroys the host and with it every host object it holds.
    void releaseHost() { host_.reset(); }

    void set(const std::string& name, long long v) { host().setValue(name, intValue(v)); }
    void set(const std::string& name, plat::Variant v) { host().setValue(name, std::move(v)); }
    void configure(const Settings& values) {
        for (const auto& [name, v] : values) set(name, v);
    }
    void configure(const Inputs& values) {
        for (const auto& [name, v] : values) set(name, v);
    }
    template <class V>
    void configure(const std::vector<std::pair<std::string, V>>& values) {
        for (const auto& [name, v] : values) set(name, v);
    }

    // One attribute request; the item's attributes as the host then holds them.
    json attrs(const std::string& name) {
        json j = json::parse(host().describe(name).dump());
        EXPECT_FALSE(j.contains("error")) << name << ": " << j.dump();
        return j;
    }
    // One request that must succeed.
    refhost::RequestRecord request(const std::string& name, refhost::Operation op = refhost::Operation::Attributes,
                                   bool trace = false) {
        refhost::RequestOptions options;
        options.trace = trace;
        refhost::RequestRecord r = host().compute(name, options, op);
        EXPECT_TRUE(r.ok()) << name << ": " << (r.error ? r.error->description : "");
        return r;
    }
    // The validity operation: its answer and the variables it read.
    std::pair<bool, Names> validity(const std::string& name) {
        refhost::RequestRecord r = request(name, refhost::Operation::Validity);
        EXPECT_TRUE(r.validity.has_value()) << name;
        return {r.validity.value_or(0) != 0, r.reads};
    }

private:
    std::unique_ptr<refhost::Host> host_;
};

}  // namespace qrvtest
