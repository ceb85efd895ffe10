#include "items/tables.h"
#include "menus/procedures.h"

namespace items {
namespace {

// Declaration order, which is also the order of registration.
#define QRV_MENU_ENTRY(item) {#item, &menus::MenuAttrs_##item},
constexpr model::MenuEntry kMenus[] = {QRV_MENUS(QRV_MENU_ENTRY)};
#undef QRV_MENU_ENTRY
static_assert(std::size(kMenus) == 81);

}  // namespace

std::span<const model::MenuEntry> menus() { return kMenus; }

}  // namespace items
