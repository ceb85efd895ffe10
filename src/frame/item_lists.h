#pragma once
#include <span>
#include <string_view>
namespace frame {
// ItemKind numbers as the host defines them.
struct RegisteredItem { std::string_view name; int kind; };
std::span<const std::string_view> variableNames();     // 566
std::span<const std::string_view> commandNames();      // 30
std::span<const std::string_view> menuNames();         // 81
std::span<const std::string_view> methodNames();       // 87
std::span<const RegisteredItem>   relationItems();     // 129, kind 5 (refresh) or 6 (unit), in registration order
std::span<const std::string_view> itemArrayNames();    // 9
std::span<const std::string_view> collectionNames();   // 22
}
