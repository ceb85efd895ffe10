// ddhost: a command-line host for the QRVPressLevel component. It loads the module
// through its exported entry points, as a real host does, and serves it with the
// reference host. The command line and the help texts are in options.cpp.
//
//   ddhost [--module PATH] overview [--json]
//   ddhost [--module PATH] info [--json]
//   ddhost [--module PATH] registry [--json]
//   ddhost [--module PATH] describe [NAME...] [--set NAME=VALUE]... [--json] [--trace]
//   ddhost [--module PATH] run METHOD [--set VAR=VALUE]... [--device VAR=VALUE]...
//          [--answer VALUE]... [--reply CMD=ANSWER]... [--abort-at K] [--in-abort]
//          [--action-of VAR] [--json] [--trace]
//   ddhost help [COMMAND] | COMMAND --help | --version [--json]
//
// Exit status: 0 done (an item whose request failed is reported in the output; a
// run that ended by an abort is done), 1 the module cannot load, registration
// fails, a method run fails or standard output cannot be written, 2 usage error.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "checks.h"
#include "options.h"
#include "plat/platform.h"
#include "refhost/host.h"
#include "refhost/objects.h"
#include "rules/access_codes.h"
#include "mask.h"
#include "message.h"
#include "output.h"
#include "overview.h"
#include "text.h"
#include "values.h"

#ifndef QRV_PROJECT_VERSION
#define QRV_PROJECT_VERSION "unknown"  // the build defines the project's version
#endif

namespace {

using json = nlohmann::ordered_json;
using ddhost::Options;
using ddhost::UsageError;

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

// "1.4.188.39": a version block's four parts.
std::string dotted(const std::uint16_t (&parts)[4]) {
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3]);
}

// An error of the module or the host as one line of stderr: "description (code,
// source)", masked, since a description may quote a value of a code variable.
std::string errorLine(plat::HResult code, const std::string& source, const std::string& description) {
    const auto mask = ddhost::AccessCodeMask::inForce();
    return mask.maskEscapes(ddhost::oneLine(mask.maskLine(description))) + " (" + plat::hresultText(code) + ", " +
           ddhost::oneLine(source) + ")";
}

// The module's version block (resource VERSION 1), or nothing when it has none.
std::optional<plat::VersionBlock> versionBlock(const plat::Module& module) {
    const plat::ResourceEntry* e = plat::findResource(module.resources(), "VERSION", 1);
    if (!e) return std::nullopt;
    return plat::VersionBlock::parse({e->data, e->size});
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
    json j = {{"module", ddhost::maskedPath(host.module()->path())}};
    plat::Ptr<host::IKernelInformation> ki = host.createKernelInformation();
    j["ManufacturerName"] = answer([&] { return json(ki->get_ManufacturerName()); });
    j["DeviceName"] = answer([&] { return json(ki->get_DeviceName()); });
    j["DeviceDescription"] = answer([&] { return json(ki->get_DeviceDescription()); });
    j["ExternalHelpFile"] = answer([&] { return json(ki->get_ExternalHelpFile()); });
    j["ServerPath"] = answer([&] { return json(ddhost::maskedPath(ki->get_ServerPath())); });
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
        const std::optional<plat::VersionBlock> block = versionBlock(*host.module());
        if (!block) throw plat::Error(plat::hr::E_FAIL, "ddhost", "the module has no VERSION resource 1");
        const plat::VersionBlock& v = *block;
        json strings = json::object();
        for (const auto& [k, s] : v.strings) strings[k] = s;
        return json{{"file_version", dotted(v.fileVersion)}, {"product_version", dotted(v.productVersion)},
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

void setValues(refhost::Host& host, const Options& o);
void warnMisfits(refhost::Host& host, const Options& o);

int describe(refhost::Host& host, const Options& o) {
    registerOrFail(host);
    std::vector<std::string> names = o.names;
    for (const auto& n : names)
        if (!host.kindOf(n)) throw UsageError{"unknown item " + ddhost::excerpt(n), "describe"};
    setValues(host, o);
    warnMisfits(host, o);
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
    return ddhost::kExitDone;
}

// The names of --set and --device must be registered variables.
void checkVariableNames(refhost::Host& host, const std::vector<std::pair<std::string, plat::Variant>>& values,
                        const char* option, const std::string& command) {
    for (const auto& [name, value] : values) {
        auto kind = host.kindOf(name);
        if (!kind) throw UsageError{std::string(option) + ": unknown variable " + ddhost::excerpt(name), command};
        if (*kind != host::ItemKind::VARIABLE)
            throw UsageError{std::string(option) + ": " + ddhost::excerpt(name) + " is no variable", command};
    }
}

// Puts the values of --set, then those of --device, in place before anything is
// computed: what the host computes depends on them (an array element chosen by a
// value, a command built from it). --device comes second, so that the
// transmitter's copy of the other values is the host's. Every name is checked
// before any value is set.
void setValues(refhost::Host& host, const Options& o) {
    checkVariableNames(host, o.sets, "--set", o.command);
    checkVariableNames(host, o.devices, "--device", o.command);
    for (const auto& [name, value] : o.sets) host.setValue(name, value);
    for (const auto& [name, value] : o.devices) host.setDeviceValue(name, value);
}

// A value whose form or size does not fit its variable's type is set all the same
// (tests set such values on purpose), with a warning that never shows the value:
// some variables hold access codes. The types are asked once the values are in place.
void warnMisfits(refhost::Host& host, const Options& o) {
    for (const auto& [option, values] : {std::pair{"--set", &o.sets}, std::pair{"--device", &o.devices}})
        for (const auto& [name, value] : *values) {
            const auto type = host.variableType(name);
            if (!type) continue;
            if (auto need = ddhost::misfit(type->typeCode, type->size, value, true))
                std::cerr << "ddhost: warning: " << option << " gives " << ddhost::echo(name) << " ("
                          << ddhost::typeName(type->typeCode) << ") a " << plat::varTypeName(value.type())
                          << " value; " << *need << "\n";
        }
}

// The number of each --reply command: a number the device defines, or the name of
// a registered command.
std::vector<std::pair<std::int32_t, refhost::ScriptedReply>> resolveReplies(refhost::Host& host, const Options& o) {
    std::vector<std::pair<std::int32_t, refhost::ScriptedReply>> out;
    if (o.replies.empty()) return out;
    const auto commands = host.commandNumbers();
    for (const ddhost::ReplyOption& r : o.replies) {
        std::optional<std::int32_t> number;
        for (const auto& [name, num] : commands)
            if (r.number ? num == *r.number : name == r.command) number = num;
        if (!number) {
            if (r.number)
                throw UsageError{"--reply: the device defines no command " + ddhost::excerpt(r.command), "run"};
            throw UsageError{"--reply: " + ddhost::excerpt(r.command) + " is no command of the device", "run"};
        }
        out.emplace_back(*number, r.reply);
    }
    return out;
}

// The first variable, in registration order, whose action lists name `method`: the
// variable whose action a host runs the method as, when the command line names none.
std::optional<std::string> actionVariableOf(refhost::Host& host, const std::string& method) {
    auto names = [&](const std::optional<plat::Ptr<host::IDDItemRefList>>& list) {
        auto* l = list ? refhost::implOf<refhost::ItemRefListObj>(*list) : nullptr;
        if (!l) return false;
        for (const auto& ref : l->data().entries)
            if (auto info = refhost::refInfo(ref); info && info->name == method) return true;
        return false;
    };
    for (const refhost::ItemInfo& item : host.items()) {
        if (item.kind != host::ItemKind::VARIABLE) continue;
        host.compute(item.name);
        const auto* v = host.itemAs<refhost::VariableObj>(item.name);
        if (!v) continue;
        const auto& d = v->data();
        if (names(d.preEdit) || names(d.postEdit) || names(d.postRead) || names(d.postWrite)) return item.name;
    }
    return std::nullopt;
}

// Answers and transmitter answers the run did not use, one line each kind.
void reportUnused(const Options& o, const refhost::MethodRunRecord& record) {
    if (record.answersTaken < o.answers.size()) {
        // Positions only: an answer may be an access code.
        std::string positions;
        for (std::size_t i = record.answersTaken; i < o.answers.size(); ++i)
            positions += (positions.empty() ? "" : ", ") + ddhost::ordinal(i + 1);
        std::cerr << "ddhost: note: " << o.answers.size() - record.answersTaken << " of " << o.answers.size()
                  << " --answer values left unused (the " << positions << ")\n";
    }
    for (std::size_t i : record.unusedReplies)
        if (i < o.replies.size())
            std::cerr << "ddhost: note: --reply " << ddhost::excerpt(o.replies[i].text) << " left unused\n";
}

int runMethod(refhost::Host& host, const Options& o) {
    registerOrFail(host);
    const std::string& name = o.names.front();
    auto kind = host.kindOf(name);
    if (!kind) throw UsageError{"unknown item " + ddhost::excerpt(name), "run"};
    if (*kind != host::ItemKind::METHOD) throw UsageError{ddhost::excerpt(name) + " is no method", "run"};
    if (o.actionOf && host.kindOf(*o.actionOf) != host::ItemKind::VARIABLE)
        throw UsageError{"--action-of: " + ddhost::excerpt(*o.actionOf) + " is no variable", "run"};
    setValues(host, o);
    refhost::MethodRunOptions run;
    run.replies = resolveReplies(host, o);
    warnMisfits(host, o);

    // A host would not offer a method that is not valid in this state.
    refhost::RequestRecord validity = host.compute(name, {}, refhost::Operation::Validity);
    if (!validity.error && validity.validity && *validity.validity == plat::kFalse)
        std::cerr << "ddhost: note: " << ddhost::echo(name)
                  << " is not valid in this state (a host would not offer it); it runs all the same\n";

    run.inAbort = plat::toVBool(o.inAbort);
    run.answers = o.answers;
    run.abortAt = o.abortAt;
    run.actionVariable = o.actionOf ? o.actionOf : actionVariableOf(host, name);
    run.request.trace = o.trace;
    run.answerCheck = [&host](const refhost::DialogAnswer& a) -> std::optional<std::string> {
        const auto type = host.variableType(a.variable);
        if (!type) return std::nullopt;
        auto need = ddhost::misfit(type->typeCode, type->size, a.value, false);
        if (!need) return std::nullopt;
        return a.variable + " (" + ddhost::typeName(type->typeCode) + "): " + *need;
    };
    refhost::MethodRunRecord record = host.runMethod(name, run);
    if (record.refusedAnswer) {
        // By position only, as the unused ones: an answer may be an access code.
        const refhost::RefusedAnswer& r = *record.refusedAnswer;
        throw UsageError{"the " + ddhost::ordinal(r.index + 1) + " --answer does not fit " + r.reason, "run"};
    }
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
    reportUnused(o, record);
    if (record.request.error) {
        const refhost::ErrorInfo& e = *record.request.error;
        std::cerr << "ddhost: the run of " << ddhost::echo(name) << " failed: " << errorLine(e.code, e.source, e.description)
                  << "\n";
        return ddhost::kExitFailed;
    }
    return ddhost::kExitDone;
}

// The reason of a failed load, without the path the message already names.
std::string loadFailure(const plat::Error& e, const std::string& path) {
    std::string reason = e.description();
    for (const std::string& prefix : {std::string("Cannot load module: "), path + ": "})
        if (reason.rfind(prefix, 0) == 0) reason.erase(0, prefix.size());
    return reason;
}

int run(const Options& o) {
    refhost::Host host;
    std::string path = modulePath(o);
    try {
        host.loadModule(path);
    } catch (const plat::Error& e) {
        // The loader's reason may name the path again: it is shown as the path is.
        std::cerr << "ddhost: cannot load the module " << ddhost::pathLine(path) << ": "
                  << ddhost::pathLine(loadFailure(e, path)) << "\n";
        return ddhost::kExitFailed;
    }
    if (o.command == "describe") return describe(host, o);
    if (o.command == "run") return runMethod(host, o);
    json j;
    if (o.command == "info") {
        j = infoJson(host);
    } else {
        registerOrFail(host);
        j = o.command == "overview" ? ddhost::overviewJson(host) : registryJson(host);
    }
    if (o.json)
        std::cout << ddhost::dump(j, 2) << "\n";
    else if (o.command == "overview")
        ddhost::writeOverview(std::cout, j);
    else
        ddhost::renderText(std::cout, j);
    return ddhost::kExitDone;
}

// The program's version, and the module's path and file version when the module
// loads and has a version block:
//   ddhost 1.4.188
//   module /path/QRVPressLevel.so 1.4.188.39
// and when it has none or cannot be loaded, what became of it instead:
//   module /path/QRVPressLevel.so: no version block
//   module /path/QRVPressLevel.so: cannot be loaded: REASON
// or as JSON {"ddhost": "1.4.188", "module": {"path", "file_version"} or null}.
int version(const Options& o) {
    const std::string path = modulePath(o);
    std::optional<std::string> fileVersion;
    std::string missing;  // why there is no file version
    try {
        plat::Module loaded(path);
        if (const auto block = versionBlock(loaded))
            fileVersion = dotted(block->fileVersion);
        else
            missing = "no version block";
    } catch (const plat::Error& e) {
        // The module's version is a bonus: ddhost's own is answered all the same.
        missing = "cannot be loaded: " + loadFailure(e, path);
    }
    if (o.json) {
        json j = {{"ddhost", QRV_PROJECT_VERSION}, {"module", nullptr}};
        if (fileVersion) j["module"] = {{"path", ddhost::maskedPath(path)}, {"file_version", *fileVersion}};
        std::cout << ddhost::dump(j, 2) << "\n";
        return ddhost::kExitDone;
    }
    std::cout << "ddhost " << QRV_PROJECT_VERSION << "\n";
    if (fileVersion)
        std::cout << "module " << ddhost::pathLine(path) << " " << *fileVersion << "\n";
    else
        std::cout << "module " << ddhost::pathLine(path) << ": " << ddhost::pathLine(missing) << "\n";
    return ddhost::kExitDone;
}

// Runs the command line; answers the exit status.
int runCommandLine(int argc, char** argv) {
    try {
        Options o = ddhost::parseOptions(
            std::span<char* const>(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)));
        if (o.command == "help") {
            std::cout << (o.helpTopic.empty() ? ddhost::overviewHelp() : *ddhost::commandHelp(o.helpTopic));
            return ddhost::kExitDone;
        }
        if (o.command == "version") return version(o);
        return run(o);
    } catch (const UsageError& e) {
        // A usage message repeats what was typed, and may spell it anew (a number in
        // another base): the whole line passes through the mask.
        std::cerr << "ddhost: " << ddhost::AccessCodeMask::inForce().maskTyped(e.message) << "\n"
                  << ddhost::helpPointer(e.command) << "\n";
        return ddhost::kExitUsage;
    } catch (const plat::Error& e) {
        std::cerr << "ddhost: " << errorLine(e.code(), e.source(), e.description()) << "\n";
        return ddhost::kExitFailed;
    } catch (const std::exception& e) {
        // A library's message may quote an argument (a path the file system could
        // not make absolute).
        std::cerr << "ddhost: " << ddhost::echo(e.what()) << "\n";
        return ddhost::kExitFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // An empty ZRN52_ACCESS_CODES is taken as unset, as an empty variable commonly
    // is. The module reports an empty value as malformed; so the variable leaves
    // ddhost's environment before the module is loaded, and the module and the mask
    // (AccessCodeMask::inForce) both find the built-in codes in force.
    if (const char* codes = std::getenv(rules::kAccessCodesVariable); codes && *codes == '\0')
        ::unsetenv(rules::kAccessCodesVariable);
    ddhost::CheckedStdout out;
    return out.finish(runCommandLine(argc, argv), std::cerr);
}
