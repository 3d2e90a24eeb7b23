/*
 * Turns numbers, strings and booleans into text in the style of .NET composite formatting.
 * FormatWith walks the pattern once, copies literal text and hands each placeholder's specifier to
 * FormatArg::ToString, which chooses between the shortest round-trip form and FixedText. Letter
 * specifiers and custom patterns that apply to the value end in FixedText, differing only in the
 * digit counts, scaling and grouping they pass. No state is kept between calls, and a placeholder
 * that cannot be resolved stays in the output as written.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zr {
namespace {

// .NET writes exponents as "E+15"/"E-05"; to_chars writes "e+15"/"e-05".
std::string NetExponent(std::string text) {
    auto e = text.find('e');
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    // "1e+15" splits into mantissa "1" and exponent "+15"; the sign is taken off first so that the
    // zero padding below goes between it and the digits.
    std::string exponent = text.substr(e + 1);
    char sign = '+';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        sign = exponent[0];
        exponent.erase(0, 1);
    }
    while (exponent.size() < 2) exponent.insert(0, "0");
    return mantissa + "E" + sign + exponent;
}

// Instantiated separately for float and double, because the shortest digits depend on the type:
// 0.3f gives "0.3", but widened to double first it would give "0.30000001192092896".
template <class F>
std::string ShortestFloat(F value) {
    // Handled before to_chars, which would spell these "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Plain notation for magnitudes .NET would print plainly.
    double magnitude = std::fabs(static_cast<double>(value));
    // to_chars picks whichever notation is shorter, so 100000 arrives as "1e+05" and is redone
    // here as "100000". At 1e15 and above, the exponent form is kept.
    if (text.find('e') != std::string::npos && magnitude >= 1e-5 && magnitude < 1e15) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        text.assign(buffer, result.ptr);
    }
    return NetExponent(text);
}

// Expects bare digits, with no sign or point. Working from the right, it puts a comma before every
// third digit: "1234567" becomes "1,234,567".
std::string GroupThousands(const std::string& digits) {
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return out;
}

// Fixed-point text with `decimals` digits, the integer part zero-padded to `minInt`, optionally grouped.
std::string FixedText(double value, int decimals, int minInt, bool group) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    // The sign comes off before padding and grouping, which count only digits, and is put back at
    // the end.
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    auto dot = text.find('.');
    std::string intPart = text.substr(0, dot);
    // The fraction keeps its leading point, so it can be appended as is, and is empty when
    // decimals is 0.
    std::string fraction = dot == std::string::npos ? "" : text.substr(dot);
    while (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, "0");
    // A pattern without a '0' before the point drops a lone zero: 0.5 under "#.0" gives ".5". With
    // no fraction the zero stays, so the result is never empty.
    if (minInt == 0 && intPart == "0" && !fraction.empty()) intPart.clear();
    if (group) intPart = GroupThousands(intPart);
    // Tested on the rounded text, not the value: -0.04 with one decimal rounds to "-0.0" and
    // prints as "0.0".
    bool allZero = text.find_first_not_of("0.") == std::string::npos;
    return (negative && !allZero ? "-" : "") + intPart + fraction;
}

// Reads the number after the specifier letter: "F1" gives 1, while a bare "F" or a letter followed
// by no number gives the fallback.
int ParsePrecision(std::string_view spec, int fallback) {
    if (spec.size() <= 1) return fallback;
    int n = 0;
    auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), n);
    return r.ec == std::errc() ? n : fallback;
}

// Custom numeric pattern of '0', '#', '.' and ',' ("00", "0.0", "#,##0").
std::string CustomNumber(double value, std::string_view spec) {
    auto dot = spec.find('.');
    std::string_view intSpec = spec.substr(0, dot);
    std::string_view fracSpec = dot == std::string_view::npos ? "" : spec.substr(dot + 1);
    int minInt = 0;
    // Only '0' demands a digit, so 7 under "00" gives "07", while "#,##0" asks for one digit and
    // turns 1234 into "1,234".
    for (char c : intSpec) minInt += c == '0';
    int decimals = static_cast<int>(fracSpec.size());
    bool group = intSpec.find(',') != std::string_view::npos;
    return FixedText(value, decimals, minInt, group);
}

}  // namespace

std::string FloatToString(float value) { return ShortestFloat(value); }
std::string DoubleToString(double value) { return ShortestFloat(value); }

std::string FormatArg::ToString(std::string_view spec) const {
    // Strings and booleans return before the specifier is looked at, so it has no effect on them.
    if (auto s = std::get_if<std::string>(&_value)) return *s;
    if (auto b = std::get_if<bool>(&_value)) return *b ? "True" : "False";

    bool isInteger = std::holds_alternative<std::int64_t>(_value);
    double number = 0;
    if (auto i = std::get_if<std::int64_t>(&_value)) number = static_cast<double>(*i);
    if (auto d = std::get_if<double>(&_value)) number = *d;
    if (auto f = std::get_if<float>(&_value)) number = *f;

    if (spec.empty() || spec == "G" || spec == "g") {
        // Printed from the stored integer rather than from `number`, since a double cannot hold
        // every 64-bit integer exactly.
        if (auto i = std::get_if<std::int64_t>(&_value)) return std::to_string(*i);
        if (auto f = std::get_if<float>(&_value)) return FloatToString(*f);
        return DoubleToString(number);
    }
    char kind = spec[0];
    switch (kind) {
        case 'F':
        case 'f': return FixedText(number, ParsePrecision(spec, 2), 1, false);
        case 'N':
        case 'n': return FixedText(number, ParsePrecision(spec, 2), 1, true);
        case 'D':
        case 'd':
            // The digits after 'D' are a minimum integer width, not decimals: 7 under "D3" gives
            // "007". Other number types break out and end in the default form below.
            if (isInteger) return FixedText(number, 0, ParsePrecision(spec, 1), false);
            break;
        case 'P':
        // The value is a ratio: 0.5 under "P0" gives "50 %".
        case 'p': return FixedText(number * 100.0, ParsePrecision(spec, 2), 1, false) + " %";
        default: break;
    }
    // Reached when no letter specifier has produced a result. A specifier with characters outside
    // this set falls through to the default form.
    if (spec.find_first_not_of("0#.,") == std::string_view::npos) return CustomNumber(number, spec);
    return isInteger ? std::to_string(static_cast<std::int64_t>(number)) : DoubleToString(number);
}

std::string FormatWith(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" yields the literal text "{0}"
        // and no argument is looked up.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        auto close = pattern.find('}', i);
        // With no closing brace left, the rest of the pattern is literal text.
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // For "{0:00}" the index part is "0" and the specifier "00"; without a colon the specifier
        // stays empty, which selects the default form.
        std::string_view spec;
        if (auto colon = inside.find(':'); colon != std::string_view::npos) {
            spec = inside.substr(colon + 1);
            inside = inside.substr(0, colon);
        }
        int index = -1;
        auto r = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // The whole index part must be a number, so "{}", "{x}" and "{0 }" are copied through
        // unchanged, as is an index past the arguments.
        if (r.ec != std::errc() || r.ptr != inside.data() + inside.size() || index < 0 ||
            index >= static_cast<int>(args.size())) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            out += args[static_cast<std::size_t>(index)].ToString(spec);
        }
        // The loop's own increment then steps past the closing brace. Inserted text is not scanned
        // again, so braces inside an argument stay literal.
        i = close;
    }
    return out;
}

}  // namespace zr
