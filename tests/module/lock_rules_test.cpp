// The rules that decide by the lock code in SWLock whether a variable can be
// written, as the README's lock section lists them. Each variable's READ and WRITE
// flags in a set of device states tell which rule it follows: every rule answers
// the states in a way of its own. The README's table of the rules, the codes that
// open each and the variables that follow each must be what the module does.
//
// The tests run with the test access codes (kTestAccessCodes), in a process of
// their own (see ModuleFixture::testCodeSuites).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "plat/platform.h"
#include "refhost/host.h"
#include "support/module_fixture.h"

#ifndef QRV_SOURCE_DIR
#define QRV_SOURCE_DIR ""  // the build defines the project's folder
#endif

namespace {

using qrvtest::json;
using qrvtest::kService;
using qrvtest::kSilStart;
using qrvtest::kUnlock1;
using qrvtest::kUnlock3;

// A device state: the values set, all others Empty.
struct State {
    const char* name;
    std::vector<std::pair<std::string, long long>> values;
};

const std::vector<State>& states() {
    static const std::vector<State> all = {
        {"locked", {}},
        {"unlock code 1", {{"SWLock", kUnlock1}}},
        {"service code", {{"SWLock", kService}}},
        {"unlock code 3", {{"SWLock", kUnlock3}}},
        {"switch on", {{"SWLock", kUnlock1}, {"SwitchStatus", 1}}},
        {"switch on (diagnostic copy)", {{"SWLock", kUnlock1}, {"SwitchStatus_DIAG", 1}}},
        {"SIL locked", {{"SWLock", kUnlock1}, {"SilLockStatus", 1}}},
        {"SIL locked (diagnostic copy)", {{"SWLock", kUnlock1}, {"SilLockStatus_DIAG", 1}}},
        {"unknown operating mode", {{"SWLock", kUnlock1}, {"OperatingMode", 7}}},
        {"SIL start code kept", {{"SWLock", kUnlock1}, {"SilModeAllowed", 1}, {"is_SilPasswordStart", kSilStart}}},
        {"SIL start code entered", {{"SWLock", kUnlock1}, {"SilModeAllowed", 1}, {"SilPasswordStart", kSilStart}}},
        {"SIL sequence running",
         {{"SWLock", kUnlock1}, {"SilModeAllowed_DIAG", 1}, {"SilPasswordStart", kSilStart}}},
        {"SIL sequence running, level mode without Level Easy Pressure",
         {{"SWLock", kUnlock1}, {"SilModeAllowed_DIAG", 1}, {"SilPasswordStart", kSilStart}, {"OperatingMode", 1},
          {"ConfigurationType", 2}}},
        {"quick-setup dry adjustment", {{"SWLock", kUnlock1}, {"LevelAdjustModeEasy", 1}}},
        {"current simulation", {{"SWLock", kUnlock1}, {"SimulationMode", 5}}},
    };
    return all;
}

// A rule as the README names it, the codes it names as opening it, and its flags
// in each state, in the order of states(): RW, R (read only) or - (neither).
struct Rule {
    std::string name;
    std::vector<std::string> codes;
    std::vector<std::string> flags;
};

const std::vector<Rule>& rules() {
    static const std::vector<Rule> all = {
        {"write lock",
         {"unlock code 1", "service code", "unlock code 3"},
         {"R", "RW", "RW", "RW", "RW", "R", "RW", "R", "-", "RW", "RW", "R", "RW", "RW", "RW"}},
        {"service rule",
         {"service code"},
         {"R", "R", "RW", "R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "R"}},
        {"operating-mode rule",
         {"unlock code 1", "service code"},
         {"R", "RW", "RW", "R", "RW", "R", "RW", "R", "RW", "RW", "RW", "R", "R", "RW", "RW"}},
        {"polling-address rule",
         {"unlock code 1", "service code"},
         {"R", "RW", "RW", "R", "RW", "R", "R", "RW", "-", "RW", "R", "RW", "RW", "RW", "RW"}},
        {"configuration-type rule",
         {"unlock code 1", "service code"},
         {"R", "RW", "RW", "R", "RW", "R", "R", "RW", "RW", "R", "RW", "RW", "RW", "RW", "RW"}},
        {"quick-setup pressure rule",
         {"unlock code 1", "service code"},
         {"R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "RW", "R"}},
        {"two-code rule",
         {"unlock code 1", "service code"},
         {"R", "RW", "RW", "R", "R", "RW", "R", "RW", "RW", "RW", "RW", "RW", "RW", "RW", "RW"}},
        {"linearisation-axis rule",
         {"unlock code 1", "service code"},
         {"R", "RW", "RW", "R", "RW", "RW", "R", "RW", "RW", "RW", "RW", "RW", "RW", "RW", "RW"}},
        {"current-trim rule",
         {"unlock code 1", "service code"},
         {"R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "R", "RW"}},
    };
    return all;
}

// One row of the README's table of lock-code rules.
struct DocumentedRule {
    std::string name, codes;
    std::set<std::string> variables;  // the names in backticks of its last column
    std::string variablesText;        // that column as written
};

// The rows of the table that follows the marker `<!-- lock-code rules -->` in the
// README: | rule | opened by | reads | variables |.
std::vector<DocumentedRule> documentedRules() {
    std::ifstream in(std::filesystem::path(QRV_SOURCE_DIR) / "README.md");
    EXPECT_TRUE(in) << "README.md";
    std::vector<DocumentedRule> out;
    bool inTable = false;
    const std::regex name("`([A-Za-z0-9_]+)`");
    for (std::string line; std::getline(in, line);) {
        if (line == "<!-- lock-code rules -->") {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.empty() && !out.empty()) break;
        if (line.rfind("|", 0) != 0 || line.rfind("|---", 0) == 0 || line.rfind("| Rule ", 0) == 0) continue;
        std::vector<std::string> cells;
        for (std::size_t at = 1; at < line.size();) {
            const std::size_t bar = line.find('|', at);
            if (bar == std::string::npos) break;
            std::string cell = line.substr(at, bar - at);
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
            at = bar + 1;
        }
        EXPECT_EQ(cells.size(), 4u) << line;
        if (cells.size() != 4) continue;
        DocumentedRule r{cells[0], cells[1], {}, cells[3]};
        for (std::sregex_iterator m(cells[3].begin(), cells[3].end(), name), end; m != end; ++m)
            r.variables.insert((*m)[1]);
        out.push_back(std::move(r));
    }
    return out;
}

class LockRules : public qrvtest::ModuleFixture {
protected:
    std::vector<std::string> testCodeSuites() const override { return {"LockRules"}; }

    // Whether the module answers with the test codes: unlock code 3 of the test
    // codes opens the write lock of `tag`.
    bool testCodesInForce() {
        set("SWLock", kUnlock3);
        const bool open = attrs("tag")["handling"]["write"].get<bool>();
        host().clearValue("SWLock");
        return open;
    }

    // The flags of each of `variables` in each state, in the order of states(), with
    // `SWLock` as the state gives it or (`withCode` false) unset.
    std::map<std::string, std::vector<std::string>> flagsInEveryState(const std::vector<std::string>& variables,
                                                                      bool withCode) {
        std::map<std::string, std::vector<std::string>> out;
        for (const State& s : states()) {
            for (const auto& [name, v] : s.values)
                if (withCode || name != "SWLock") set(name, v);
            for (const std::string& v : variables) {
                const nlohmann::ordered_json a = host().describe(v);
                EXPECT_FALSE(a.contains("error")) << v << ": " << a.dump();
                // No handling: neither flag.
                const auto h = a.contains("handling") ? a["handling"] : nlohmann::ordered_json::object();
                const bool read = h.value("read", false), write = h.value("write", false);
                out[v].push_back(read && write ? "RW" : read ? "R" : write ? "W" : "-");
            }
            for (const auto& [name, v] : s.values) host().clearValue(name);
        }
        return out;
    }
};

TEST_F(LockRules, TheReadmeNamesEveryRuleOfTheLockCodeItsCodesAndItsVariables) {
    ASSERT_STRNE(QRV_SOURCE_DIR, "") << "the build must define QRV_SOURCE_DIR";
    if (!testCodesInForce())
        GTEST_SKIP() << "the module of this process resolved its access codes before this test set its own; run "
                        "this test in a process of its own (ctest does)";
    for (const Rule& r : rules()) ASSERT_EQ(r.flags.size(), states().size()) << r.name;

    // Each variable whose flags the lock code changes follows the one rule whose
    // flags it has in every state.
    std::vector<std::string> variables;
    for (const refhost::ItemInfo& item : host().items())
        if (item.kind == host::ItemKind::VARIABLE) variables.push_back(item.name);
    const auto withCode = flagsInEveryState(variables, true);
    // Flags alike in every state: no rule of the table (each has a state without
    // an opening code). The others are read once more without the code.
    std::vector<std::string> changing;
    for (const auto& [variable, flags] : withCode)
        if (std::count(flags.begin(), flags.end(), flags.front()) != static_cast<std::ptrdiff_t>(flags.size()))
            changing.push_back(variable);
    const auto withoutCode = flagsInEveryState(changing, false);
    std::map<std::string, std::set<std::string>> followers;
    for (const std::string& variable : changing) {
        const std::vector<std::string>& flags = withCode.at(variable);
        // Flags alike in every state with the code and without it: the lock code
        // decides nothing.
        if (flags == withoutCode.at(variable)) continue;
        const Rule* found = nullptr;
        for (const Rule& r : rules())
            if (r.flags == flags) found = &r;
        if (!found) {
            std::string seen;
            for (std::size_t i = 0; i < flags.size(); ++i) seen += std::string(" ") + states()[i].name + ": " + flags[i] + ";";
            ADD_FAILURE() << variable << " follows no rule of the table:" << seen;
            continue;
        }
        followers[found->name].insert(variable);
    }

    const std::vector<DocumentedRule> documented = documentedRules();
    ASSERT_EQ(documented.size(), rules().size()) << "one row per rule";
    for (const DocumentedRule& d : documented) {
        SCOPED_TRACE(d.name);
        const Rule* rule = nullptr;
        for (const Rule& r : rules())
            if (r.name == d.name) rule = &r;
        ASSERT_NE(rule, nullptr) << "the README names a rule the test does not know";
        // The codes that open it, and only those.
        for (const char* code : {"unlock code 1", "service code", "unlock code 3"}) {
            const bool opens = std::find(rule->codes.begin(), rule->codes.end(), code) != rule->codes.end();
            EXPECT_EQ(d.codes.find(code) != std::string::npos, opens) << code << " in \"" << d.codes << "\"";
        }
        const std::set<std::string>& actual = followers[d.name];
        EXPECT_FALSE(actual.empty()) << "no variable follows it";
        if (d.variables.empty()) {
            // The write lock: its count.
            EXPECT_EQ(d.variablesText.rfind(std::to_string(actual.size()) + " variables", 0), 0u)
                << d.variablesText << " (" << actual.size() << " follow it)";
        } else {
            std::string missing, extra;
            for (const std::string& v : actual)
                if (!d.variables.count(v)) missing += " " + v;
            for (const std::string& v : d.variables)
                if (!actual.count(v)) extra += " " + v;
            EXPECT_EQ(missing, "") << "follow it but are not listed";
            EXPECT_EQ(extra, "") << "are listed but do not follow it";
        }
    }
}

}  // namespace
