#include "cmake/web/FloatChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zr::floatchars {
namespace {

struct Digits {
    bool negative = false;
    std::string digits;  // no leading or trailing zeros ("0" for zero)
    int exponent = 0;    // of the first digit
};

// The fewest significant digits that read back as the same value.
Digits ShortestDigits(double value, bool isFloat) {
    Digits d;
    d.negative = std::signbit(value);
    if (value == 0) {
        d.digits = "0";
        return d;
    }
    char buffer[64];
    const int most = isFloat ? 9 : 17;
    for (int precision = 1; precision <= most; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
        const bool same = isFloat ? std::strtof(buffer, nullptr) == static_cast<float>(std::fabs(value))
                                  : std::strtod(buffer, nullptr) == std::fabs(value);
        if (same || precision == most) break;
    }
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    d.exponent = std::atoi(text.c_str() + e + 1);
    return d;
}

// `value` is needed for whole numbers past the shortest digits: to_chars writes those exactly
// ("100000002004087734272" for 1e20f), not with zeros.
std::string Fixed(const Digits& d, double value) {
    std::string out = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    } else if (d.exponent + 1 > count) {
        std::string exact(400, '\0');
        exact.resize(
            static_cast<std::size_t>(std::snprintf(exact.data(), exact.size(), "%.0f", std::fabs(value))));
        out += exact;
    } else if (d.exponent + 1 == count) {
        out += d.digits;
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
               d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
    }
    return out;
}

std::string Scientific(const Digits& d) {
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + exponent;
}

}  // namespace

std::string Shortest(double value, bool isFloat) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const Digits d = ShortestDigits(value, isFloat);
    std::string fixed = Fixed(d, value), scientific = Scientific(d);
    return scientific.size() < fixed.size() ? scientific : fixed;
}

std::string ShortestFixed(double value, bool isFloat) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    return Fixed(ShortestDigits(value, isFloat), value);
}

std::size_t Read(std::string_view text, double& out) {
    std::size_t at = 0;
    auto digitsFrom = [&](std::size_t from) {
        while (from < text.size() && text[from] >= '0' && text[from] <= '9') ++from;
        return from;
    };
    if (at < text.size() && text[at] == '-') ++at;
    std::size_t end = digitsFrom(at);
    bool any = end > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = digitsFrom(end + 1);
        any = any || fraction > end + 1;
        end = fraction;
    }
    if (!any) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t last = digitsFrom(exponent);
        if (last > exponent) end = last;
    }
    out = std::strtod(std::string(text.substr(0, end)).c_str(), nullptr);
    return end;
}

}  // namespace zr::floatchars
