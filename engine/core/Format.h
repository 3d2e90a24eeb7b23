// Composite formatting in the style the game's texts use: "{0}/{1}", "{0:00}", "{1:F1}", "{0:N0}",
// "{{" and "}}" for braces. Numbers print in the invariant culture; a float with no fraction
// prints without one (100.0f is "100").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace zr {

class FormatArg {
public:
    using Value = std::variant<std::int64_t, double, float, std::string, bool>;

    template <class T>
        requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
    FormatArg(T v) : _value(static_cast<std::int64_t>(v)) {}
    FormatArg(bool v) : _value(v) {}
    FormatArg(float v) : _value(v) {}
    FormatArg(double v) : _value(v) {}
    FormatArg(std::string v) : _value(std::move(v)) {}
    FormatArg(std::string_view v) : _value(std::string(v)) {}
    FormatArg(const char* v) : _value(std::string(v)) {}
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E v) : _value(static_cast<std::int64_t>(v)) {}

    // Text of the value under a format specifier ("" for the default form).
    std::string ToString(std::string_view spec) const;

private:
    Value _value;
};

// Returns `pattern` with each "{n[:spec]}" replaced by argument n. An index beyond the arguments is
// left in the text as written.
std::string FormatWith(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view pattern, Args&&... args) {
    return FormatWith(pattern, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
}

// The shortest text that reads back as the same float ("0.3", "100", "1.5E-05").
std::string FloatToString(float value);
std::string DoubleToString(double value);

}  // namespace zr
