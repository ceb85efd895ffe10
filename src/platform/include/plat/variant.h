#pragma once
// Automation values. A Variant keeps the type it was made with end to end: an
// Integer 15 stays a 16-bit Integer 15, it never turns into a Double.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plat/unknown.h"

namespace plat {

enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,  // 16 bit signed
    Long = 3,     // 32 bit signed
    Single = 4,
    Double = 5,
    String = 8,
    Object = 9,
    Boolean = 11,  // -1 true, 0 false
    Byte = 17,
    LongArray = 0x2003,  // an array of Longs (a method's VarId array)
};

const char* varTypeName(VarType t);  // "Empty", "Integer", ...

// Automation booleans: true is -1, false is 0.
using VBool = std::int16_t;
inline constexpr VBool kTrue = -1;
inline constexpr VBool kFalse = 0;
constexpr VBool toVBool(bool b) { return b ? kTrue : kFalse; }

class Variant {
public:
    Variant() = default;  // Empty
    static Variant null() { return Variant(VarType::Null, std::monostate{}); }
    static Variant integer(std::int16_t v) { return Variant(VarType::Integer, std::int64_t{v}); }
    static Variant long_(std::int32_t v) { return Variant(VarType::Long, std::int64_t{v}); }
    static Variant byte(std::uint8_t v) { return Variant(VarType::Byte, std::int64_t{v}); }
    static Variant boolean(bool v) { return Variant(VarType::Boolean, std::int64_t{v ? -1 : 0}); }
    static Variant single(float v) { return Variant(VarType::Single, double{v}); }
    static Variant dbl(double v) { return Variant(VarType::Double, v); }
    static Variant string(std::string v) { return Variant(VarType::String, std::move(v)); }
    static Variant object(Ptr<IUnknown> v) { return Variant(VarType::Object, std::move(v)); }
    static Variant longArray(std::vector<std::int32_t> v) { return Variant(VarType::LongArray, std::move(v)); }
    template <class I>
    static Variant object(const Ptr<I>& v) {
        return object(v ? v.template query<IUnknown>() : Ptr<IUnknown>());
    }

    VarType type() const noexcept { return type_; }
    bool isEmpty() const noexcept { return type_ == VarType::Empty; }
    bool isNull() const noexcept { return type_ == VarType::Null; }
    bool isNumeric() const noexcept;  // Integer, Long, Byte, Boolean, Single, Double

    // Typed reads; each raises a type mismatch when the value has another type.
    std::int16_t asInteger() const;
    std::int32_t asLong() const;
    std::uint8_t asByte() const;
    bool asBoolean() const;
    double asDouble() const;  // Single or Double
    const std::string& asString() const;
    const Ptr<IUnknown>& asObject() const;
    const std::vector<std::int32_t>& asLongArray() const;

    // Any integral kind (Byte, Integer, Long, Boolean) as a 64-bit integer.
    std::optional<std::int64_t> integral() const noexcept;
    // The numeric value of a numeric kind; Empty counts as 0; others give nothing.
    std::optional<double> numeric() const noexcept;
    // Conversion to a number as automation does it: numbers, Empty (0), Boolean and
    // text that reads as a finite number (blanks around it allowed); raises a type
    // mismatch for Null, objects and other text ("nan", "inf" and "1e999" included).
    double toDouble() const;
    // Conversion to text as automation does it (numbers in their shortest form).
    std::string toText() const;

    // Same type and same value (objects: same identity).
    friend bool operator==(const Variant& a, const Variant& b);

private:
    using Storage =
        std::variant<std::monostate, std::int64_t, double, std::string, Ptr<IUnknown>, std::vector<std::int32_t>>;
    Variant(VarType t, Storage s) : type_(t), v_(std::move(s)) {}

    VarType type_ = VarType::Empty;
    Storage v_;
};

}  // namespace plat
