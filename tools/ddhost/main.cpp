// ddhost: a command-line host for the QRVPressLevel component. It loads the module
// through its exported entry points, as a real host does, and serves it with the
// reference host.
//
//   ddhost [--module PATH] info [--json]
//   ddhost [--module PATH] registry [--json]
//   ddhost [--module PATH] describe [NAME...] [--set NAME=VALUE]... [--json] [--trace]
//   ddhost [--module PATH] run METHOD [--set VAR=VALUE]... [--answer VALUE]...
//          [--reply CMD=CODE[,DEVSTATUS]]... [--abort-at K] [--in-abort]
//          [--action-of VAR] [--json]
//
// Exit status: 0 done (an item whose request failed is reported in the output),
// 1 the module cannot load, registration fails or a method run fails, 2 usage
// error (unknown option, malformed --set, unknown item name).
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "plat/platform.h"
#include "refhost/host.h"
#include "mask.h"
#include "text.h"
#include "values.h"

namespace {

using json = nlohmann::ordered_json;
using ddhost::parseSet;
using ddhost::parseValue;
using ddhost::UsageError;

constexpr const char* kUsage =
    "usage: ddhost [--module PATH] info [--json]\n"
    "       ddhost [--module PATH] registry [--json]\n"
    "       ddhost [--module PATH] describe [NAME...] [--set NAME=VALUE]... [--json] [--trace]\n"
    "       ddhost [--module PATH] run METHOD [--set VAR=VALUE]... [--answer VALUE]...\n"
    "              [--reply CMD=CODE[,DEVSTATUS]]... [--abort-at K] [--in-abort] [--action-of VAR] [--json]\n"
    "\n"
    "  --module PATH   the component module (default: QRVPressLevel.so beside ddhost)\n"
    "  --json          answer in JSON instead of text\n"
    "  --trace         with describe: the variable reads, host calls and diagnostics\n"
    "                  lines of each item's request\n"
    "  --set NAME=VALUE  with describe: the value of variable NAME; an integer is a\n"
    "                  Long, a decimal a Double, empty Empty, null Null, anything else\n"
    "                  (or a quoted text) a String; with run: the host's value before the run\n"
    "  --answer VALUE  with run: the next dialog answer (an option index, a value)\n"
    "  --reply CMD=CODE[,DEVSTATUS]  with run: queues one answer of the transmitter to\n"
    "                  command CMD (used in order; then it answers code 0)\n"
    "  --abort-at K    with run: the K-th aborting builtin call aborts the run\n"
    "  --in-abort      with run: runs the body as an abort method\n"
    "  --action-of VAR with run: the variable whose action runs (answered by IGetVal);\n"
    "                  by default the first variable whose action lists name the method\n";

struct Options {
    std::string command;
    std::optional<std::string> module;
    bool json = false;
    bool trace = false;
    std::vector<std::string> names;
    std::vector<std::pair<std::string, plat::Variant>> sets;
    // run
    std::vector<plat::Variant> answers;
    std::vector<std::pair<std::int32_t, refhost::ScriptedReply>> replies;
    std::optional<std::size_t> abortAt;
    bool inAbort = false;
    std::optional<std::string> actionOf;
};

// An integer option value within [lo, hi].
std::int64_t parseInteger(const std::string& text, std::int64_t lo, std::int64_t hi, const std::string& what) {
    std::int64_t v = 0;
    int base = 10;
    std::size_t skip = 0;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        skip = 2;
    }
    auto [p, ec] = std::from_chars(text.data() + skip, text.data() + text.size(), v, base);
    if (text.size() <= skip || ec != std::errc() || p != text.data() + text.size() || v < lo || v > hi)
        throw UsageError{what + " takes an integer from " + std::to_string(lo) + " to " + std::to_string(hi) +
                         ", not \"" + ddhost::excerpt(text) + "\""};
    return v;
}

std::pair<std::int32_t, refhost::ScriptedReply> parseReply(const std::string& arg) {
    std::size_t eq = arg.find('=');
    if (eq == std::string::npos) throw UsageError{"--reply takes CMD=CODE[,DEVSTATUS], not \"" + ddhost::excerpt(arg) + "\""};
    refhost::ScriptedReply r;
    auto command = static_cast<std::int32_t>(parseInteger(arg.substr(0, eq), 0, 65535, "--reply CMD"));
    std::string rest = arg.substr(eq + 1);
    std::size_t comma = rest.find(',');
    r.responseCode = static_cast<std::int32_t>(parseInteger(rest.substr(0, comma), 0, 255, "--reply CODE"));
    if (comma != std::string::npos)
        r.deviceStatus = static_cast<std::int32_t>(parseInteger(rest.substr(comma + 1), 0, 255, "--reply DEVSTATUS"));
    return {command, r};
}

// ---------------------------------------------------------------- command line
Options parse(std::span<char*> argv) {
    Options o;
    bool namesOnly = false;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        std::string a = argv[i];
        auto next = [&](const char* opt) -> std::string {
            if (i + 1 >= argv.size()) throw UsageError{std::string(opt) + " needs a value"};
            return argv[++i];
        };
        if (!namesOnly && a.size() > 1 && a[0] == '-') {
            if (a == "--") {
                namesOnly = true;
            } else if (a == "--json") {
                o.json = true;
            } else if (a == "--trace") {
                o.trace = true;
            } else if (a == "--module") {
                o.module = next("--module");
            } else if (a.rfind("--module=", 0) == 0) {
                o.module = a.substr(9);
            } else if (a == "--set") {
                o.sets.push_back(parseSet(next("--set")));
            } else if (a.rfind("--set=", 0) == 0) {
                o.sets.push_back(parseSet(a.substr(6)));
            } else if (a == "--answer") {
                o.answers.push_back(parseValue(next("--answer")));
            } else if (a.rfind("--answer=", 0) == 0) {
                o.answers.push_back(parseValue(a.substr(9)));
            } else if (a == "--reply") {
                o.replies.push_back(parseReply(next("--reply")));
            } else if (a.rfind("--reply=", 0) == 0) {
                o.replies.push_back(parseReply(a.substr(8)));
            } else if (a == "--abort-at") {
                o.abortAt = static_cast<std::size_t>(parseInteger(next("--abort-at"), 1, 1000000000, "--abort-at"));
            } else if (a.rfind("--abort-at=", 0) == 0) {
                o.abortAt = static_cast<std::size_t>(parseInteger(a.substr(11), 1, 1000000000, "--abort-at"));
            } else if (a == "--in-abort") {
                o.inAbort = true;
            } else if (a == "--action-of") {
                o.actionOf = next("--action-of");
            } else if (a.rfind("--action-of=", 0) == 0) {
                o.actionOf = a.substr(12);
            } else if (a == "--help" || a == "-h") {
                o.command = "help";
                return o;
            } else {
                throw UsageError{"unknown option " + a};
            }
        } else if (o.command.empty()) {
            o.command = a;
        } else {
            o.names.push_back(a);
        }
    }
    if (o.command.empty()) throw UsageError{"no command given"};
    if (o.command != "info" && o.command != "registry" && o.command != "describe" && o.command != "run")
        throw UsageError{"unknown command " + o.command};
    if (o.command == "info" || o.command == "registry") {
        if (!o.names.empty()) throw UsageError{o.command + " takes no item names"};
        if (!o.sets.empty()) throw UsageError{"--set belongs to describe and run"};
    }
    if (o.command != "describe" && o.trace) throw UsageError{"--trace belongs to describe"};
    if (o.command == "run") {
        if (o.names.size() != 1) throw UsageError{"run takes one method name"};
    } else if (!o.answers.empty() || !o.replies.empty() || o.abortAt || o.inAbort || o.actionOf) {
        throw UsageError{"--answer, --reply, --abort-at, --in-abort and --action-of belong to run"};
    }
    if (o.module && o.module->empty()) throw UsageError{"--module needs a path"};
    return o;
}

// The module beside the ddhost executable, or the one named (made absolute, so
// the loader never searches its library path for it).
std::string modulePath(const Options& o) {
    namespace fs = std::filesystem;
    if (o.module) return fs::absolute(*o.module).lexically_normal().string();
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw plat::Error(plat::hr::E_FAIL, "ddhost", "cannot find the ddhost executable: " + ec.message());
    return (self.parent_path() / "QRVPressLevel.so").string();
}

json errorJson(const plat::Error& e) {
    return {{"code", plat::hresultText(e.code())}, {"source", e.source()}, {"description", e.description()}};
}

// Runs `f`; answers its result, or {"error": ...} when it raises.
template <class F>
json answer(F&& f) {
    try {
        return f();
    } catch (const plat::Error& e) {
        return {{"error", errorJson(e)}};
    } catch (const std::exception& e) {
        return {{"error", {{"code", plat::hresultText(plat::hr::E_FAIL)}, {"source", "C++"}, {"description", e.what()}}}};
    }
}

json iconJson(const plat::Ptr<plat::IPicture>& p) {
    if (!p) return nullptr;
    bool transparent = false;
    for (bool t : p->Transparency()) transparent = transparent || t;
    return {{"width", p->Width()}, {"height", p->Height()}, {"bits_per_pixel", p->BitsPerPixel()},
            {"transparent", transparent}};
}

// ---------------------------------------------------------------- commands
json infoJson(refhost::Host& host) {
    json j = {{"module", host.module()->path()}};
    plat::Ptr<host::IKernelInformation> ki = host.createKernelInformation();
    j["ManufacturerName"] = answer([&] { return json(ki->get_ManufacturerName()); });
    j["DeviceName"] = answer([&] { return json(ki->get_DeviceName()); });
    j["DeviceDescription"] = answer([&] { return json(ki->get_DeviceDescription()); });
    j["ExternalHelpFile"] = answer([&] { return json(ki->get_ExternalHelpFile()); });
    j["ServerPath"] = answer([&] { return json(ki->get_ServerPath()); });
    j["ServerName"] = answer([&] { return json(ki->get_ServerName()); });
    j["GetLocalVersion"] = answer([&] { return json(ki->get_GetLocalVersion()); });
    j["ExtMenuEntry(1)"] = answer([&] { return json(ki->get_ExtMenuEntry(1)); });
    j["GetExtMenuDescription(1)"] = answer([&] {
        std::int32_t app = 0;
        std::string name, description;
        ki->GetExtMenuDescription(1, app, name, description);
        return json{{"ApplicationID", app}, {"Name", name}, {"Description", description}};
    });
    j["ManufacturerIcon"] = answer([&] { return iconJson(ki->get_ManufacturerIcon()); });
    j["DeviceIcon"] = answer([&] { return iconJson(ki->get_DeviceIcon()); });
    json menus = json::array();
    for (std::int32_t id = 1; id <= 12; ++id)
        menus.push_back({{"id", id}, {"entry", answer([&] { return json(ki->get_StdMenuEntry(id)); })}});
    j["StdMenuEntry"] = std::move(menus);
    j["version"] = answer([&] {
        const plat::ResourceEntry* e = plat::findResource(host.module()->resources(), "VERSION", 1);
        if (!e) throw plat::Error(plat::hr::E_FAIL, "ddhost", "the module has no VERSION resource 1");
        plat::VersionBlock v = plat::VersionBlock::parse({e->data, e->size});
        auto version = [](const std::uint16_t (&p)[4]) {
            return std::to_string(p[0]) + "." + std::to_string(p[1]) + "." + std::to_string(p[2]) + "." +
                   std::to_string(p[3]);
        };
        json strings = json::object();
        for (const auto& [k, s] : v.strings) strings[k] = s;
        return json{{"file_version", version(v.fileVersion)}, {"product_version", version(v.productVersion)},
                    {"file_os", v.fileOs},  {"file_type", v.fileType},
                    {"file_flags", v.fileFlags}, {"language", v.language},
                    {"code_page", v.codePage}, {"strings", std::move(strings)}};
    });
    return j;
}

json refList(const std::vector<refhost::ItemInfo>& list) {
    json arr = json::array();
    for (const auto& e : list) arr.push_back({{"name", e.name}, {"kind", refhost::kindJson(e.kind)}});
    return arr;
}

json registryJson(refhost::Host& host) {
    json items = json::object(), counts = json::object();
    for (std::int32_t kind = 0; kind <= host::ItemKind::COLLECTION; ++kind) {
        json names = json::array();
        for (const auto& i : host.items())
            if (i.kind == kind) names.push_back(i.name);
        if (names.empty()) continue;
        std::string key(host::ItemKind::name(kind));
        counts[key] = names.size();
        items[key] = std::move(names);
    }
    return {{"counts", counts}, {"items", items}, {"command_list", refList(host.commandList())},
            {"relation_list", refList(host.relationList())}};
}

void registerOrFail(refhost::Host& host) {
    refhost::RequestRecord r = host.registerAll();
    if (r.error)
        throw plat::Error(r.error->code, r.error->source, "registration failed in " + r.operation + ": " +
                                                               r.error->description);
}

void applySets(refhost::Host& host, const Options& o);

int describe(refhost::Host& host, const Options& o) {
    registerOrFail(host);
    std::vector<std::string> names = o.names;
    for (const auto& n : names)
        if (!host.kindOf(n)) throw UsageError{"unknown item " + n};
    applySets(host, o);
    if (names.empty())
        for (const auto& i : host.items()) names.push_back(i.name);
    const auto mask = ddhost::AccessCodeMask::inForce();
    json out = json::array();
    for (const auto& n : names) {
        json item = host.describe(n, o.trace);
        mask.maskItem(item);
        if (o.json)
            out.push_back(std::move(item));
        else
            ddhost::renderItem(std::cout, item);
    }
    if (o.json) std::cout << ddhost::dump(out, 2) << "\n";
    return 0;
}

void applySets(refhost::Host& host, const Options& o) {
    for (const auto& [name, value] : o.sets) {
        auto kind = host.kindOf(name);
        if (!kind) throw UsageError{"--set: unknown variable " + name};
        if (*kind != host::ItemKind::VARIABLE) throw UsageError{"--set: " + name + " is no variable"};
        host.setValue(name, value);
    }
}

// The first variable, in registration order, whose action lists name `method`: the
// variable whose action a host runs the method as, when the command line names none.
std::optional<std::string> actionVariableOf(refhost::Host& host, const std::string& method) {
    for (const refhost::ItemInfo& item : host.items()) {
        if (item.kind != host::ItemKind::VARIABLE) continue;
        json v = host.describe(item.name, false);
        if (!v.contains("actions")) continue;
        for (const auto& [list, methods] : v["actions"].items())
            for (const auto& m : methods)
                if (m.is_string() && m.get<std::string>() == method) return item.name;
    }
    return std::nullopt;
}

int runMethod(refhost::Host& host, const Options& o) {
    registerOrFail(host);
    const std::string& name = o.names.front();
    auto kind = host.kindOf(name);
    if (!kind) throw UsageError{"unknown item " + name};
    if (*kind != host::ItemKind::METHOD) throw UsageError{name + " is no method"};
    if (o.actionOf && host.kindOf(*o.actionOf) != host::ItemKind::VARIABLE)
        throw UsageError{"--action-of: " + *o.actionOf + " is no variable"};
    applySets(host, o);
    refhost::MethodRunOptions run;
    run.inAbort = plat::toVBool(o.inAbort);
    run.answers = o.answers;
    run.replies = o.replies;
    run.abortAt = o.abortAt;
    run.actionVariable = o.actionOf ? o.actionOf : actionVariableOf(host, name);
    refhost::MethodRunRecord record = host.runMethod(name, run);
    const auto mask = ddhost::AccessCodeMask::inForce();
    json j = refhost::methodRunJson(record);
    mask.maskRun(j, run.actionVariable);
    if (o.json) {
        std::cout << ddhost::dump(j, 2) << "\n";
    } else {
        std::cout << name << " (method run)\n";
        j.erase("name");
        j.erase("record");
        ddhost::renderText(std::cout, j, 1);
    }
    if (record.request.error) {
        std::cerr << "ddhost: the run of " << name << " failed: " << mask.maskLine(record.request.error->description) << " ("
                  << plat::hresultText(record.request.error->code) << ", " << record.request.error->source << ")\n";
        return 1;
    }
    return 0;
}

int run(const Options& o) {
    refhost::Host host;
    std::string path = modulePath(o);
    try {
        host.loadModule(path);
    } catch (const plat::Error& e) {
        std::cerr << "ddhost: cannot load the module " << path << ": " << e.description() << "\n";
        return 1;
    }
    if (o.command == "describe") return describe(host, o);
    if (o.command == "run") return runMethod(host, o);
    json j;
    if (o.command == "info") {
        j = infoJson(host);
    } else {
        registerOrFail(host);
        j = registryJson(host);
    }
    if (o.json)
        std::cout << ddhost::dump(j, 2) << "\n";
    else
        ddhost::renderText(std::cout, j);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options o = parse(std::span<char*>(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)));
        if (o.command == "help") {
            std::cout << kUsage;
            return 0;
        }
        return run(o);
    } catch (const UsageError& e) {
        std::cerr << "ddhost: " << e.message << "\n" << kUsage;
        return 2;
    } catch (const plat::Error& e) {
        std::cerr << "ddhost: " << ddhost::AccessCodeMask::inForce().maskLine(e.description()) << " ("
                  << plat::hresultText(e.code()) << ", " << e.source()
                  << ")\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "ddhost: " << e.what() << "\n";
        return 1;
    }
}
