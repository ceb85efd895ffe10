#include "reading_rule.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace ddhost_test {

namespace {

const std::string kMask = "<access code>";

struct Cell {
    char c;    // '#' for a mask and for a character no reading takes
    int orig;  // the place in the text; -1 for a mask
};
struct Reading {
    std::size_t first, end;   // cells
    std::pair<int, int> key;  // the places in the text of its first and last character
    double value;
};

std::vector<bool> escapeDigits(std::string_view t) {
    std::vector<bool> digit(t.size(), false);
    for (std::size_t i = 0; i + 1 < t.size();) {
        if (t[i] != '\\') {
            ++i;
            continue;
        }
        const char kind = t[i + 1];
        i += 2;
        const std::size_t n = kind == 'x' ? 2 : kind == 'u' ? 4 : 0;
        for (std::size_t k = 0; k < n && i < t.size() && std::isxdigit(static_cast<unsigned char>(t[i])); ++k)
            digit[i++] = true;
    }
    return digit;
}

// Calls f(first, end, value) for each reading of `v`, where '#' is no part of
// any number.
template <class F>
void forEachReading(std::string_view v, F&& f) {
    const std::size_t n = v.size();
    auto digit = [&](std::size_t i) { return i < n && v[i] >= '0' && v[i] <= '9'; };
    auto hexDigit = [&](std::size_t i) { return i < n && std::isxdigit(static_cast<unsigned char>(v[i])); };
    auto hexAt = [&](std::size_t i) {
        return v[i] == '0' && i + 1 < n && (v[i + 1] == 'x' || v[i + 1] == 'X') && hexDigit(i + 2);
    };
    auto decimal = [&](std::size_t first, std::size_t end) {
        return std::strtod(std::string(v.substr(first, end - first)).c_str(), nullptr);
    };
    // 0x and the hexadecimal digits from `i`: calls f.
    auto hexNumber = [&](std::size_t i) {
        std::size_t end = i + 2;
        while (hexDigit(end)) ++end;
        errno = 0;
        const unsigned long long h = std::strtoull(std::string(v.substr(i + 2, end - i - 2)).c_str(), nullptr, 16);
        f(i, end, errno == ERANGE ? -1.0 : static_cast<double>(h));
    };
    // What a reader reads from `i`; a point that ends it stays outside.
    auto number = [&](std::size_t i) {
        if (hexAt(i)) return hexNumber(i);
        std::size_t end = i;
        while (digit(end)) ++end;
        bool any = end > i;
        if (end < n && v[end] == '.') {
            std::size_t fraction = end + 1;
            while (digit(fraction)) ++fraction;
            if (any || fraction > end + 1) end = fraction, any = true;
        }
        if (!any) return;
        if (end < n && (v[end] == 'e' || v[end] == 'E')) {
            std::size_t e = end + 1;
            if (e < n && (v[e] == '+' || v[e] == '-')) ++e;
            if (digit(e)) {
                while (digit(e)) ++e;
                end = e;
            }
        }
        f(i, v[end - 1] == '.' ? end - 1 : end, decimal(i, end));
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (digit(i) && (i == 0 || !digit(i - 1))) {
            std::size_t end = i;
            while (digit(end)) ++end;
            f(i, end, decimal(i, end));
            number(i);
            if (end - 1 > i && hexAt(end - 1)) f(i, end - 1, decimal(i, end - 1));
        }
        if (v[i] == '.' && digit(i + 1)) number(i);
        if (hexAt(i)) hexNumber(i);
    }
}

std::vector<Reading> readingsOf(const std::vector<Cell>& cells) {
    std::string v;
    for (const Cell& c : cells) v += c.c;
    std::vector<Reading> out;
    forEachReading(v, [&](std::size_t first, std::size_t end, double value) {
        out.push_back({first, end, {cells[first].orig, cells[end - 1].orig}, value});
    });
    return out;
}

}  // namespace

RuleOfReadings::RuleOfReadings(std::vector<std::int32_t> codes) : codes_(std::move(codes)) {}

bool RuleOfReadings::isCode(double v) const { return std::find(codes_.begin(), codes_.end(), v) != codes_.end(); }

std::string RuleOfReadings::shown(std::string_view text, bool fromEscapes, const std::vector<bool>& excluded) const {
    std::vector<bool> taking(text.size(), true);  // where a reading of the first round may start
    if (fromEscapes) taking = escapeDigits(text);
    // Most texts hold no code: the first round tells without more.
    std::string v(text);
    for (std::size_t i = 0; i < v.size(); ++i)
        if (!excluded.empty() && excluded[i]) v[i] = '#';
    bool any = false;
    forEachReading(v, [&](std::size_t first, std::size_t, double value) {
        any = any || (taking[first] && isCode(value));
    });
    if (!any) return std::string(text);

    std::vector<Cell> cells;
    for (std::size_t i = 0; i < text.size(); ++i) cells.push_back({v[i], static_cast<int>(i)});
    std::vector<Reading> before = readingsOf(cells), taken;
    for (const Reading& r : before)
        if (taking[static_cast<std::size_t>(cells[r.first].orig)]) taken.push_back(r);
    while (true) {
        std::vector<bool> hit(cells.size(), false);
        any = false;
        for (const Reading& r : taken)
            if (isCode(r.value)) {
                any = true;
                for (std::size_t i = r.first; i < r.end; ++i) hit[i] = true;
            }
        if (!any) break;
        std::vector<Cell> next;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!hit[i] && cells[i].orig >= 0)
                next.push_back(cells[i]);
            else if (next.empty() || next.back().orig >= 0)
                next.push_back({'#', -1});
        }
        cells = std::move(next);
        // Only what the masks made new is read again: a reading that was there
        // before (the same characters from the same place) was no code, or one
        // the first round did not take.
        std::vector<Reading> now = readingsOf(cells);
        taken.clear();
        for (const Reading& r : now)
            if (std::none_of(before.begin(), before.end(), [&](const Reading& b) { return b.key == r.key; }))
                taken.push_back(r);
        before = std::move(now);
    }
    std::string out;
    for (const Cell& c : cells) out += c.orig < 0 ? kMask : std::string(1, text[static_cast<std::size_t>(c.orig)]);
    return out;
}

std::vector<bool> RuleOfReadings::namesOf(std::string_view line) {
    std::vector<bool> name(line.size(), false);
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '"') {  // to the closing quote; a backslash takes the character after it
            ++i;
            while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
            ++i;
        } else if ((std::isalpha(static_cast<unsigned char>(line[i])) || line[i] == '_') &&
                   (i == 0 || !word(line[i - 1]))) {
            while (i < line.size() && word(line[i])) name[i++] = true;
        } else {
            ++i;
        }
    }
    return name;
}

}  // namespace ddhost_test
