// ddhost overview: a short text summary of the device for a person at a terminal.
// It loads nothing itself: the caller hands over a host with the module loaded and
// its items registered.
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

namespace ddhost {
namespace {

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

void writeIdentity(refhost::Host& host, std::ostream& out) {
    plat::Ptr<host::IKernelInformation> ki = host.createKernelInformation();
    out << "Device:  " << ki->get_ManufacturerName() << " " << ki->get_DeviceName() << " ("
        << ki->get_DeviceDescription() << ")\n";
    out << "Version: " << trimmed(ki->get_GetLocalVersion()) << "\n";
    out << "Module:  " << host.module()->path() << "\n";
}

void writeCounts(refhost::Host& host, std::ostream& out) {
    std::map<std::int32_t, std::size_t> counts;
    std::size_t total = 0;
    for (const refhost::ItemInfo& i : host.items()) {
        ++counts[i.kind];
        ++total;
    }
    out << "\nItems (" << total << "):\n";
    for (const auto& [kind, n] : counts) {
        std::string name(host::ItemKind::name(kind));
        if (name.empty()) name = "kind " + std::to_string(kind);
        out << "  " << padded(name, 14) << n << "\n";
    }
}

void writeRootMenu(refhost::Host& host, std::ostream& out) {
    const std::string failure = computeItem(host, kRootMenu);
    auto* menu = host.itemAs<refhost::MenuObj>(kRootMenu);
    out << "\nRoot menu (" << kRootMenu;
    if (menu && menu->data().label) out << ", \"" << english(*menu->data().label) << "\"";
    out << "):\n";
    if (!failure.empty() || !menu) {
        out << "  (its request failed: " << failure << ")\n";
        return;
    }
    const auto& items = menu->data().items;
    auto* list = items ? dynamic_cast<refhost::MenuItemListObj*>(items->get()) : nullptr;
    if (!list) return;
    std::size_t unresolved = 0;
    for (const auto& entry : list->data().entries) {
        auto* e = dynamic_cast<refhost::MenuItemObj*>(entry.get());
        std::optional<refhost::RefInfo> ref;
        if (e && e->data().reference) ref = refhost::refInfo(*e->data().reference);
        if (!ref) {
            ++unresolved;
            continue;
        }
        std::string label;
        if (host.kindOf(ref->name)) {
            const std::string err = computeItem(host, ref->name);
            if (!err.empty())
                label = "(request failed: " + err + ")";
            else if (auto l = labelOf(host.item(ref->name)))
                label = english(*l);
        }
        std::string kind = "[" + std::string(host::ItemKind::name(ref->kind)) + "]";
        out << "  " << padded(ref->name, 24) << padded(kind, 12) << label << "\n";
    }
    if (unresolved)
        out << "  ... and " << unresolved << " entr" << (unresolved == 1 ? "y" : "ies")
            << " naming no item: references resolved through values that are still Empty\n";
}

}  // namespace

int overview(refhost::Host& host, std::ostream& out) {
    writeIdentity(host, out);
    writeCounts(host, out);
    writeRootMenu(host, out);
    return 0;
}

}  // namespace ddhost
