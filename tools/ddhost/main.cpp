// ddhost: a command-line host for the QRVPressLevel component. It loads the module
// through its exported entry points, as a real host does, and serves it with the
// reference host.
//
//   ddhost [--module PATH] info [--json]
//   ddhost [--module PATH] registry [--json]
//   ddhost [--module PATH] describe [NAME...] [--set NAME=VALUE]... [--json] [--trace]
//
// Exit status: 0 done (an item whose request failed is reported in the output),
// 1 the module cannot load or registration fails, 2 usage error (unknown option,
// malformed --set, unknown item name).
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "plat/platform.h"
#include "refhost/host.h"
#include "text.h"

namespace {

using json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: ddhost [--module PATH] info [--json]\n"
    "       ddhost [--module PATH] registry [--json]\n"
    "       ddhost [--module PATH] describe [NAME...] [--set NAME=VALUE]... [--json] [--trace]\n"
    "\n"
    "  --module PATH   the component module (default: QRVPressLevel.so beside ddhost)\n"
    "  --json          answer in JSON instead of text\n"
    "  --trace         with describe: the variable reads, host calls and diagnostics\n"
    "                  lines of each item's request\n"
    "  --set NAME=VALUE  with describe: the value of variable NAME; an integer is a\n"
    "                  Long, a decimal a Double, empty Empty, null Null, anything else\n"
    "                  (or a quoted text) a String\n";

struct UsageError {
    std::string message;
};

struct Options {
    std::string command;
    std::optional<std::string> module;
    bool json = false;
    bool trace = false;
    std::vector<std::string> names;
    std::vector<std::pair<std::string, plat::Variant>> sets;
};

// ---------------------------------------------------------------- --set values
plat::Variant parseValue(const std::string& text) {
    static const std::regex integer(R"([+-]?[0-9]+)");
    static const std::regex decimal(R"([+-]?([0-9]+\.[0-9]*|\.[0-9]+|[0-9]+)([eE][+-]?[0-9]+)?)");
    if (text == "empty") return plat::Variant();
    if (text == "null") return plat::Variant::null();
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return plat::Variant::string(text.substr(1, text.size() - 2));
    if (std::regex_match(text, integer)) {
        std::int64_t v = 0;
        const char* b = text.data() + (text.front() == '+' ? 1 : 0);
        auto [p, ec] = std::from_chars(b, text.data() + text.size(), v);
        if (ec != std::errc() || p != text.data() + text.size() || v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            throw UsageError{"the integer " + text + " does not fit a Long"};
        return plat::Variant::long_(static_cast<std::int32_t>(v));
    }
    if (std::regex_match(text, decimal)) {
        double d = 0;
        const char* b = text.data() + (text.front() == '+' ? 1 : 0);
        auto [p, ec] = std::from_chars(b, text.data() + text.size(), d);
        if (ec != std::errc() || p != text.data() + text.size())
            throw UsageError{"the number " + text + " does not fit a Double"};
        return plat::Variant::dbl(d);
    }
    return plat::Variant::string(text);
}

std::pair<std::string, plat::Variant> parseSet(const std::string& arg) {
    std::size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) throw UsageError{"--set takes NAME=VALUE, not \"" + arg + "\""};
    return {arg.substr(0, eq), parseValue(arg.substr(eq + 1))};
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
    if (o.command != "info" && o.command != "registry" && o.command != "describe")
        throw UsageError{"unknown command " + o.command};
    if (o.command != "describe") {
        if (!o.names.empty()) throw UsageError{o.command + " takes no item names"};
        if (o.trace) throw UsageError{"--trace belongs to describe"};
        if (!o.sets.empty()) throw UsageError{"--set belongs to describe"};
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
    for (const auto& e : list) arr.push_back({{"name", e.name}, {"kind", e.kind}});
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

int describe(refhost::Host& host, const Options& o) {
    registerOrFail(host);
    std::vector<std::string> names = o.names;
    for (const auto& n : names)
        if (!host.kindOf(n)) throw UsageError{"unknown item " + n};
    for (const auto& [name, value] : o.sets) {
        auto kind = host.kindOf(name);
        if (!kind) throw UsageError{"--set: unknown variable " + name};
        if (*kind != host::ItemKind::VARIABLE) throw UsageError{"--set: " + name + " is no variable"};
        host.setValue(name, value);
    }
    if (names.empty())
        for (const auto& i : host.items()) names.push_back(i.name);
    json out = json::array();
    for (const auto& n : names) {
        json item = host.describe(n, o.trace);
        if (o.json)
            out.push_back(std::move(item));
        else
            ddhost::renderItem(std::cout, item);
    }
    if (o.json) std::cout << out.dump(2) << "\n";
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
    json j;
    if (o.command == "info") {
        j = infoJson(host);
    } else {
        registerOrFail(host);
        j = registryJson(host);
    }
    if (o.json)
        std::cout << j.dump(2) << "\n";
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
        std::cerr << "ddhost: " << e.description() << " (" << plat::hresultText(e.code()) << ", " << e.source()
                  << ")\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "ddhost: " << e.what() << "\n";
        return 1;
    }
}
