// Number helpers of the game's texts and prices.
#pragma once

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
};

}  // namespace zr
