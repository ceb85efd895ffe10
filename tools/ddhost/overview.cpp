// ddhost overview: a short summary of the device, in JSON for programs and in text
// for a person at a terminal; the text is written from the JSON. It loads nothing
// itself: the caller hands over a host with the module loaded and its items
// registered.
// The summary shows the identity (KernelInformation), the number of registered
// items per kind, and the entries of the online root menu with their labels, each
// label in the host language's (English) section.
#include "overview.h"

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "host/codes.h"
#include "plat/platform.h"
#include "refhost/host.h"
#include "refhost/method.h"
#include "refhost/objects.h"
#include "message.h"
#include "text.h"

namespace ddhost {
namespace {

using json = nlohmann::ordered_json;

constexpr const char* kRootMenu = "root_menu";

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The English section of a multi-language text; a text in the older form
// "English|049German" is cut at its first separator.
std::string english(const std::string& text) {
    std::string s = refhost::languageSection(text, "en");
    return s.substr(0, s.find('|'));
}

// The label the host holds for an item after its attribute request, if its kind
// has one and the request set it.
std::optional<std::string> labelOf(const refhost::ItemBase* item) {
    if (auto* v = dynamic_cast<const refhost::VariableObj*>(item)) return v->data().label;
    if (auto* m = dynamic_cast<const refhost::MenuObj*>(item)) return m->data().label;
    if (auto* m = dynamic_cast<const refhost::MethodObj*>(item)) return m->data().label;
    if (auto* c = dynamic_cast<const refhost::MemberCollectionObj*>(item)) return c->data().label;
    return std::nullopt;
}

// Runs the attribute request of `name`; answers its error text, or "" when it succeeded.
std::string computeItem(refhost::Host& host, const std::string& name) {
    refhost::RequestRecord r = host.compute(name);
    return r.error ? r.error->description : std::string();
}

// `s` followed by blanks up to `width` characters (at least one blank).
std::string padded(const std::string& s, std::size_t width) {
    return s + std::string(s.size() < width ? width - s.size() : 1, ' ');
}

json countsJson(refhost::Host& host) {
    std::map<std::int32_t, std::size_t> counts;
    std::size_t total = 0;
    for (const refhost::ItemInfo& i : host.items()) {
        ++counts[i.kind];
        ++total;
    }
    json byKind = json::object();
    for (const auto& [kind, n] : counts) {
        std::string name(host::ItemKind::name(kind));
        byKind[name.empty() ? "kind " + std::to_string(kind) : name] = n;
    }
    return {{"total", total}, {"counts", std::move(byKind)}};
}

json rootMenuJson(refhost::Host& host) {
    json j = {{"name", kRootMenu}};
    const std::string failure = computeItem(host, kRootMenu);
    auto* menu = host.itemAs<refhost::MenuObj>(kRootMenu);
    if (menu && menu->data().label) j["label"] = english(*menu->data().label);
    json entries = json::array();
    std::size_t unresolved = 0;
    if (!failure.empty() || !menu) {
        j["error"] = failure;
    } else if (const auto& items = menu->data().items;
               auto* list = items ? dynamic_cast<refhost::MenuItemListObj*>(items->get()) : nullptr) {
        for (const auto& entry : list->data().entries) {
            auto* e = dynamic_cast<refhost::MenuItemObj*>(entry.get());
            std::optional<refhost::RefInfo> ref;
            if (e && e->data().reference) ref = refhost::refInfo(*e->data().reference);
            if (!ref) {
                ++unresolved;
                continue;
            }
            json item = {{"ref", {{"name", ref->name}, {"kind", refhost::kindJson(ref->kind)}}}};
            if (host.kindOf(ref->name)) {
                if (const std::string err = computeItem(host, ref->name); !err.empty())
                    item["error"] = err;
                else if (auto l = labelOf(host.item(ref->name)))
                    item["label"] = english(*l);
            }
            entries.push_back(std::move(item));
        }
    }
    j["entries"] = std::move(entries);
    j["unresolved"] = unresolved;
    return j;
}

// A JSON text or number as the text shows it.
std::string plain(const json& v) { return v.is_string() ? v.get<std::string>() : dump(v); }

}  // namespace

json overviewJson(refhost::Host& host) {
    plat::Ptr<host::IKernelInformation> ki = host.createKernelInformation();
    json device = {{"manufacturer", ki->get_ManufacturerName()},
                   {"name", ki->get_DeviceName()},
                   {"description", ki->get_DeviceDescription()}};
    return {{"device", std::move(device)},
            {"version", trimmed(ki->get_GetLocalVersion())},
            {"module", maskedPath(host.module()->path())},
            {"items", countsJson(host)},
            {"root_menu", rootMenuJson(host)}};
}

void writeOverview(std::ostream& out, const json& summary) {
    const json& device = summary["device"];
    out << "Device:  " << plain(device["manufacturer"]) << " " << plain(device["name"]) << " ("
        << plain(device["description"]) << ")\n";
    out << "Version: " << plain(summary["version"]) << "\n";
    // The summary holds the masked path (maskedPath); pathLine puts it on one line.
    out << "Module:  " << pathLine(plain(summary["module"])) << "\n";

    const json& items = summary["items"];
    out << "\nItems (" << plain(items["total"]) << "):\n";
    for (const auto& [kind, n] : items["counts"].items()) out << "  " << padded(kind, 14) << plain(n) << "\n";

    const json& menu = summary["root_menu"];
    out << "\nRoot menu (" << plain(menu["name"]);
    if (menu.contains("label")) out << ", \"" << plain(menu["label"]) << "\"";
    out << "):\n";
    if (menu.contains("error")) {
        out << "  (its request failed: " << plain(menu["error"]) << ")\n";
        return;
    }
    for (const json& e : menu["entries"]) {
        std::string label;
        if (e.contains("error"))
            label = "(request failed: " + plain(e["error"]) + ")";
        else if (e.contains("label"))
            label = plain(e["label"]);
        const std::string kind = "[" + plain(e["ref"]["kind"]) + "]";
        out << "  " << padded(plain(e["ref"]["name"]), 24) << padded(kind, 12) << label << "\n";
    }
    const std::size_t unresolved = menu["unresolved"].get<std::size_t>();
    if (unresolved)
        out << "  ... and " << unresolved << " entr" << (unresolved == 1 ? "y" : "ies")
            << " naming no item: references resolved through values that are still Empty\n";
}

}  // namespace ddhost
