// Identifiers, errors, object identity and automation values.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <typeinfo>

#include "plat/error.h"
#include "plat/guid.h"
#include "plat/unknown.h"
#include "plat/variant.h"

namespace plat {

// Lays out the 16 bytes with data1, data2 and data3 least significant byte first and data4 as
// stored, so data1 0x11223344 gives b[0..3] = 44 33 22 11.
std::array<std::uint8_t, 16> Guid::bytes() const {
    std::array<std::uint8_t, 16> b{};
    for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(data1 >> (8 * i));
    for (int i = 0; i < 2; ++i) b[4 + i] = static_cast<std::uint8_t>(data2 >> (8 * i));
    for (int i = 0; i < 2; ++i) b[6 + i] = static_cast<std::uint8_t>(data3 >> (8 * i));
    for (int i = 0; i < 8; ++i) b[8 + i] = data4[i];
    return b;
}

// Braces, 32 hex digits and four dashes make 38 characters, so the 40-byte buffer holds the text
// and its terminator. Hex digits come out in upper case.
std::string Guid::toString() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1, data2, data3,
                  data4[0], data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
    return buf;
}

// The base class copies description for what() before description_ moves from it, because the base
// is always initialised before the members.
Error::Error(HResult code, std::string source, std::string description)
    : std::runtime_error(description), code_(code), source_(std::move(source)), description_(std::move(description)) {}
Error::~Error() = default;

void raise(HResult code, std::string source, std::string description) {
    throw Error(code, std::move(source), std::move(description));
}

// Prints "0x" and eight zero-padded upper-case hex digits of the unsigned bit pattern, so -1 gives
// 0xFFFFFFFF.
std::string hresultText(HResult code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<std::uint32_t>(code));
    return buf;
}

void raiseObjectNotSet(const char* what) {
    raise(hr::OBJECT_NOT_SET, "plat", std::string("Object variable not set (") + what + ")");
}

void raiseNoInterface(const Guid& iid) {
    raise(hr::E_NOINTERFACE, "plat", "No such interface supported: " + iid.toString());
}

// Two nulls match, and a null never matches a non-null. Otherwise each side is asked for
// IUnknown::IID and those results are compared, because two interface pointers of one object can
// differ.
bool sameObject(IUnknown* a, IUnknown* b) {
    if (!a || !b) return a == b;
    auto ua = Ptr<IUnknown>::adopt(static_cast<IUnknown*>(a->QueryInterface(IUnknown::IID)));
    auto ub = Ptr<IUnknown>::adopt(static_cast<IUnknown*>(b->QueryInterface(IUnknown::IID)));
    return ua.get() == ub.get();
}

// ---------------------------------------------------------------- Variant
const char* varTypeName(VarType t) {
    switch (t) {
        case VarType::Empty: return "Empty";
        case VarType::Null: return "Null";
        case VarType::Integer: return "Integer";
        case VarType::Long: return "Long";
        case VarType::Single: return "Single";
        case VarType::Double: return "Double";
        case VarType::String: return "String";
        case VarType::Object: return "Object";
        case VarType::Boolean: return "Boolean";
        case VarType::Byte: return "Byte";
        case VarType::LongArray: return "Long()";
    }
    return "Unknown";
}

namespace {
// Always throws, naming the actual type, as in "Type mismatch: String where Integer was expected".
[[noreturn]] void mismatch(VarType have, const char* want) {
    raise(hr::TYPE_MISMATCH, "plat.Variant",
          std::string("Type mismatch: ") + varTypeName(have) + " where " + want + " was expected");
}
}  // namespace

// Boolean counts as numeric. Empty, Null, String, Object and LongArray do not, even text that
// reads as a number.
bool Variant::isNumeric() const noexcept {
    switch (type_) {
        case VarType::Integer:
        case VarType::Long:
        case VarType::Byte:
        case VarType::Boolean:
        case VarType::Single:
        case VarType::Double: return true;
        default: return false;
    }
}

// All integral kinds share the int64 storage, but each typed read checks the exact tag, so asLong
// on an Integer raises instead of widening. The narrowing cast keeps the value because the
// factories only store values of that kind's range.
std::int16_t Variant::asInteger() const {
    if (type_ != VarType::Integer) mismatch(type_, "Integer");
    return static_cast<std::int16_t>(std::get<std::int64_t>(v_));
}
std::int32_t Variant::asLong() const {
    if (type_ != VarType::Long) mismatch(type_, "Long");
    return static_cast<std::int32_t>(std::get<std::int64_t>(v_));
}
std::uint8_t Variant::asByte() const {
    if (type_ != VarType::Byte) mismatch(type_, "Byte");
    return static_cast<std::uint8_t>(std::get<std::int64_t>(v_));
}
// Stored as -1 or 0, and any nonzero value reads as true.
bool Variant::asBoolean() const {
    if (type_ != VarType::Boolean) mismatch(type_, "Boolean");
    return std::get<std::int64_t>(v_) != 0;
}
// Single values are stored widened to double, so both kinds read here. An Integer still raises.
double Variant::asDouble() const {
    if (type_ != VarType::Double && type_ != VarType::Single) mismatch(type_, "Double");
    return std::get<double>(v_);
}
const std::string& Variant::asString() const {
    if (type_ != VarType::String) mismatch(type_, "String");
    return std::get<std::string>(v_);
}
const Ptr<IUnknown>& Variant::asObject() const {
    if (type_ != VarType::Object) mismatch(type_, "Object");
    return std::get<Ptr<IUnknown>>(v_);
}

const std::vector<std::int32_t>& Variant::asLongArray() const {
    if (type_ != VarType::LongArray) mismatch(type_, "Long()");
    return std::get<std::vector<std::int32_t>>(v_);
}

// Booleans come out as -1 for true and 0 for false, not as 1.
std::optional<std::int64_t> Variant::integral() const noexcept {
    switch (type_) {
        case VarType::Integer:
        case VarType::Long:
        case VarType::Byte:
        case VarType::Boolean: return std::get<std::int64_t>(v_);
        default: return std::nullopt;
    }
}

// Empty yields 0.0 and integral kinds are widened, so Boolean true gives -1.0. Null, String,
// Object and LongArray give nullopt.
std::optional<double> Variant::numeric() const noexcept {
    if (type_ == VarType::Empty) return 0.0;
    if (auto i = integral()) return static_cast<double>(*i);
    if (type_ == VarType::Single || type_ == VarType::Double) return std::get<double>(v_);
    return std::nullopt;
}

// Numeric kinds and Empty return through numeric(). Text is trimmed of blanks and tabs at both
// ends and must parse in full, so " 12.5\t" gives 12.5, while "12.5x" and all-blank text raise.
// from_chars takes no leading plus sign, so "+5" raises as well.
double Variant::toDouble() const {
    if (auto n = numeric()) return *n;
    if (type_ == VarType::String) {
        const std::string& s = std::get<std::string>(v_);
        std::size_t b = s.find_first_not_of(" \t");
        std::size_t e = s.find_last_not_of(" \t");
        if (b != std::string::npos) {
            std::string t = s.substr(b, e - b + 1);
            double d = 0;
            auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
            // Text stands for a number only when it reads as a finite one: "nan",
            // "inf" and numbers beyond the Double range are no numbers to a host.
            if (ec == std::errc() && p == t.data() + t.size() && std::isfinite(d)) return d;
        }
        raise(hr::TYPE_MISMATCH, "plat.Variant", "Type mismatch: text that is no finite number");
    }
    // Reached for Null, Object and LongArray.
    mismatch(type_, "a number");
}

// Empty gives empty text, Boolean gives "True" or "False", and integral kinds give their decimal
// digits. Null, Object and LongArray raise.
std::string Variant::toText() const {
    switch (type_) {
        case VarType::Empty: return "";
        case VarType::Null: mismatch(type_, "a text");
        case VarType::String: return std::get<std::string>(v_);
        case VarType::Boolean: return std::get<std::int64_t>(v_) ? "True" : "False";
        case VarType::Integer:
        case VarType::Long:
        case VarType::Byte: return std::to_string(std::get<std::int64_t>(v_));
        case VarType::Single:
        case VarType::Double: {
            double d = std::get<double>(v_);
            char buf[64];
            // Single prints once with 7 significant digits. Double starts at 15 digits and adds
            // more until strtod reads back the same value, stopping at 17. So 0.1 stops at "0.1",
            // while 0.1+0.2 needs 17 digits: "0.30000000000000004". %G drops trailing zeros and
            // can switch to exponent form, so 1e20 gives "1E+20".
            for (int prec = type_ == VarType::Single ? 7 : 15; prec <= 17; ++prec) {
                std::snprintf(buf, sizeof buf, "%.*G", prec, d);
                if (type_ == VarType::Single || std::strtod(buf, nullptr) == d) break;
            }
            return buf;
        }
        case VarType::Object:
        case VarType::LongArray: mismatch(type_, "a text");
    }
    mismatch(type_, "a text");
}

// Types must match first, so Integer 1 and Long 1 differ, as do a Single and a Double of equal
// value. Objects compare by identity through sameObject. Other kinds compare their stored values,
// where a NaN double never equals itself.
bool operator==(const Variant& a, const Variant& b) {
    if (a.type_ != b.type_) return false;
    if (a.type_ == VarType::Object)
        return sameObject(std::get<Ptr<IUnknown>>(a.v_).get(), std::get<Ptr<IUnknown>>(b.v_).get());
    return a.v_ == b.v_;
}

}  // namespace plat
