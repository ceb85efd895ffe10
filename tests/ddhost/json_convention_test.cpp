// One JSON convention in every ddhost answer: "kind" is always an item kind by
// name, every item reference is a {"name","kind"} object, every code of a host
// code set is a {"code","name"} object, a run is a "record", and the text output
// says the same as the JSON.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#ifndef QRV_DDHOST_PATH
#define QRV_DDHOST_PATH ""  // the build defines the program's full path
#endif

namespace {

using json = nlohmann::ordered_json;

// What ddhost writes to stdout for `args` (no quoting needed: plain words only).
std::string ddhostOutput(const std::string& args) {
    std::string out;
    FILE* p = ::popen((std::string(QRV_DDHOST_PATH) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    EXPECT_EQ(::pclose(p), 0) << args;
    return out;
}

const std::set<std::string> kItemKinds = {"VARIABLE", "COMMAND",     "MENU",       "EDIT_DISPLAY", "METHOD",
                                          "REFRESH",  "UNIT",        "WRITE_AS_ONE", "ITEM_ARRAY", "COLLECTION"};
// Keys whose values are codes of a host code set (a code object, or a list of them).
const std::set<std::string> kCodeKeys = {"classes", "functional_class", "flags", "output", "operation", "qualifiers"};
// Keys whose values are item references (a reference, or a list of them).
const std::set<std::string> kRefKeys = {"ref",          "indexed_array", "unit_variable", "refresh_items",
                                        "trigger_items", "dependents"};

bool isRef(const json& v) {
    return v.is_object() && v.size() == 2 && v.contains("name") && v["name"].is_string() && v.contains("kind");
}

bool isCodeObject(const json& v) {
    return v.is_object() && v.size() == 2 && v.contains("code") && v["code"].is_number_integer() &&
           v.contains("name") && (v["name"].is_string() || v["name"].is_null());
}

// Walks `v` and reports every place that breaks the convention under `path`.
void check(const json& v, const std::string& path, std::vector<std::string>& bad, std::size_t& kinds,
           std::size_t& refs) {
    if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i) check(v[i], path + "[" + std::to_string(i) + "]", bad, kinds, refs);
        return;
    }
    if (!v.is_object()) return;
    for (const auto& [key, x] : v.items()) {
        const std::string at = path + "." + key;
        if (key == "kind") {
            ++kinds;
            if (!x.is_string() || !kItemKinds.contains(x.get<std::string>())) bad.push_back(at + " = " + x.dump());
        }
        if (kCodeKeys.contains(key)) {
            if (x.is_array()) {
                for (const json& e : x)
                    if (!isCodeObject(e)) bad.push_back(at + " holds " + e.dump());
            } else if (!x.is_null() && !isCodeObject(x)) {  // null: an object set to Nothing
                bad.push_back(at + " = " + x.dump());
            }
        }
        if (kRefKeys.contains(key)) {
            for (const json& r : x.is_array() ? x : json::array({x})) {
                if (r.is_null()) continue;  // Nothing
                if (isRef(r))
                    ++refs;
                else
                    bad.push_back(at + " holds " + r.dump());
            }
        }
        // A number beside "code" always has its name: a code object, or a type.
        if (key == "code" && x.is_number_integer() && !v.contains("name") && !v.contains("factor"))
            bad.push_back(at + " has no name beside it");
        check(x, at, bad, kinds, refs);
    }
}

TEST(JsonConvention, EveryAnswerSpellsKindsByNameAndCodesWithTheirNames) {
    ASSERT_STRNE(QRV_DDHOST_PATH, "");
    for (const char* args : {"registry --json", "describe --json", "overview --json", "run __QRV__ResetCCFMethod --json",
                             "run __QRV__pre_download --json"}) {
        SCOPED_TRACE(args);
        const json answer = json::parse(ddhostOutput(args));
        std::vector<std::string> bad;
        std::size_t kinds = 0, refs = 0;
        check(answer, "$", bad, kinds, refs);
        EXPECT_TRUE(bad.empty()) << bad.size() << " places, the first: " << bad.front();
        if (std::string(args).starts_with("run")) {
            EXPECT_EQ(answer["record"], "method-run");
        } else if (std::string(args).starts_with("overview")) {
            EXPECT_GT(refs, 0u) << "the root menu's entries are references";
        } else {
            EXPECT_GT(kinds, 100u) << "the items and references carry their kinds";
        }
    }
    // An INDEX variable's array is a reference like every other.
    const json index = json::parse(ddhostOutput("describe transmitter_variable_code_1 --json"));
    EXPECT_EQ(index[0]["type"]["indexed_array"], json({{"name", "transmitter_variables"}, {"kind", "ITEM_ARRAY"}}));
}

TEST(JsonConvention, TheTextShowsTheNamesTheJsonCarries) {
    const std::string text =
        ddhostOutput("describe SWLock root_menu read_pv __QRV__ResetCCFMethod transmitter_variable_code_1");
    for (const char* line : {"SWLock (VARIABLE)\n", "  classes: 2 (DeviceSpecific)\n", "    code: 3 (UNSIGNED_INTEGER)\n",
                             "    indexed_array: transmitter_variables (ITEM_ARRAY)\n",
                             "root_menu (MENU)\n", "      ref: QuickSetup_Menu (MENU)\n",
                             "      qualifiers: 0 (DISPLAY_VALUE), 1 (READ_ONLY)\n", "read_pv (COMMAND)\n",
                             "  operation: 0 (READ)\n", "__QRV__ResetCCFMethod (METHOD)\n", "  classes: 9\n"})
        EXPECT_NE(text.find(line), std::string::npos) << "no line " << line << "in\n" << text.substr(0, 2000);
    const std::string run = ddhostOutput("run __QRV__ResetCCFMethod");
    EXPECT_EQ(run.rfind("__QRV__ResetCCFMethod (method run)\n", 0), 0u) << run.substr(0, 300);
    for (const char* line : {"      args: 0 (Ignore)\n", "      args: 255, 0 (Ignore)\n",
                             "        response_code: 0 (No specific error)\n"})
        EXPECT_NE(run.find(line), std::string::npos) << "no line " << line << "in\n" << run.substr(0, 2000);
    EXPECT_EQ(run.find("record:"), std::string::npos);
}

}  // namespace
