#pragma once
// 128-bit identifiers in the registry form "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    // Parses "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", braces optional. Usable at compile
    // time; a malformed text fails compilation there and throws at run time.
    static constexpr Guid parse(std::string_view s) {
        if (!s.empty() && s.front() == '{') {
            if (s.size() < 2 || s.back() != '}') throw "malformed guid";
            s = s.substr(1, s.size() - 2);
        }
        if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-')
            throw "malformed guid";
        auto hex = [](char c) -> unsigned {
            if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
            if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
            if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
            throw "malformed guid";
        };
        auto field = [&](std::size_t pos, std::size_t digits) -> std::uint64_t {
            std::uint64_t v = 0;
            for (std::size_t i = 0; i < digits; ++i) v = v * 16 + hex(s[pos + i]);
            return v;
        };
        Guid g;
        g.data1 = static_cast<std::uint32_t>(field(0, 8));
        g.data2 = static_cast<std::uint16_t>(field(9, 4));
        g.data3 = static_cast<std::uint16_t>(field(14, 4));
        g.data4[0] = static_cast<std::uint8_t>(field(19, 2));
        g.data4[1] = static_cast<std::uint8_t>(field(21, 2));
        for (std::size_t i = 0; i < 6; ++i) g.data4[2 + i] = static_cast<std::uint8_t>(field(24 + 2 * i, 2));
        return g;
    }

    // The 16 bytes in the platform's memory layout (first three fields little-endian).
    std::array<std::uint8_t, 16> bytes() const;
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case as registries write it.
    std::string toString() const;

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace plat

template <>
struct std::hash<plat::Guid> {
    std::size_t operator()(const plat::Guid& g) const noexcept {
        std::size_t h = g.data1;
        h = h * 31 + g.data2;
        h = h * 31 + g.data3;
        for (auto b : g.data4) h = h * 31 + b;
        return h;
    }
};
