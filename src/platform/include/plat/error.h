#pragma once
// The one error type of the platform: every failed call throws it; it carries a
// result code, the source that raised it and a description.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace plat {

using HResult = std::int32_t;

namespace hr {
inline constexpr HResult S_OK = 0;
inline constexpr HResult S_FALSE = 1;
inline constexpr HResult E_NOTIMPL = static_cast<HResult>(0x80004001u);
inline constexpr HResult E_NOINTERFACE = static_cast<HResult>(0x80004002u);
inline constexpr HResult E_POINTER = static_cast<HResult>(0x80004003u);
inline constexpr HResult E_FAIL = static_cast<HResult>(0x80004005u);
inline constexpr HResult E_UNEXPECTED = static_cast<HResult>(0x8000FFFFu);
inline constexpr HResult E_INVALIDARG = static_cast<HResult>(0x80070057u);
inline constexpr HResult E_OUTOFMEMORY = static_cast<HResult>(0x8007000Eu);
inline constexpr HResult CLASS_E_CLASSNOTAVAILABLE = static_cast<HResult>(0x80040111u);
inline constexpr HResult REGDB_E_CLASSNOTREG = static_cast<HResult>(0x80040154u);
inline constexpr HResult SELFREG_E_CLASS = static_cast<HResult>(0x80040201u);
inline constexpr HResult DISP_E_MEMBERNOTFOUND = static_cast<HResult>(0x80020003u);
inline constexpr HResult DISP_E_TYPEMISMATCH = static_cast<HResult>(0x80020005u);
inline constexpr HResult DISP_E_UNKNOWNNAME = static_cast<HResult>(0x80020006u);
inline constexpr HResult DISP_E_BADPARAMCOUNT = static_cast<HResult>(0x8002000Eu);
// Automation run-time errors (facility "control", as a scripting runtime raises them).
inline constexpr HResult TYPE_MISMATCH = static_cast<HResult>(0x800A000Du);        // error 13
inline constexpr HResult OBJECT_NOT_SET = static_cast<HResult>(0x800A005Bu);      // error 91
inline constexpr HResult OVERFLOW_ERROR = static_cast<HResult>(0x800A0006u);      // error 6
}  // namespace hr

class Error : public std::runtime_error {
public:
    Error(HResult code, std::string source, std::string description);
    ~Error() override;

    HResult code() const noexcept { return code_; }
    const std::string& source() const noexcept { return source_; }
    const std::string& description() const noexcept { return description_; }

private:
    HResult code_;
    std::string source_;
    std::string description_;
};

[[noreturn]] void raise(HResult code, std::string source, std::string description);

// Renders a result code as "0x80004005".
std::string hresultText(HResult code);

}  // namespace plat
