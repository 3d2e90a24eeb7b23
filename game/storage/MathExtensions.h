// Number helpers of the game's texts, prices and counts.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zr {

class MathExtensions {
public:
    // Rounds a non-negative value to the nearest multiple of five by its last digit: 1-2 round
    // down to 0, 3-7 go to 5, 8-9 round up to the next ten.
    static int RoundToFive(int value) {
        int d = value % 10;
        if (d >= 3 && d <= 7) return value - d + 5;
        if (d == 1 || d == 2) return value - d;
        if (d == 8 || d == 9) return value - d + 10;
        return value;
    }

    // A sum that stops at the ends of an int instead of wrapping (stored counters saturate).
    static int SaturatingAdd(int a, int b) {
        const std::int64_t sum = static_cast<std::int64_t>(a) + b;
        if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(sum);
    }

    // A float as an int for damage, health, armour and coins, safe for any value: truncated
    // toward zero, not-a-number as 0, and held to the ends of an int (a bare cast of a value
    // past them is undefined).
    static int ToInt(double value) {
        if (std::isnan(value)) return 0;
        if (value >= static_cast<double>(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        if (value <= static_cast<double>(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
    // The same, rounded to the nearest whole number (halves to the even one).
    static int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
    // An amount that can only take away (damage): below 0 or not a number is nothing.
    static float NonNegative(float value) { return value > 0 ? value : 0.0f; }
};

}  // namespace zr
