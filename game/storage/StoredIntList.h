// Lists of integers as the profile stores them: each number in decimal followed by ";" (3;7;12;).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr {

class StoredIntList {
public:
    // The numbers in stored order; empty pieces are skipped, and a piece that is not a number is
    // left out and counted in `unreadable` when given.
    static std::vector<int> Parse(std::string_view stored, int* unreadable = nullptr);
    static std::string Write(const std::vector<int>& values);
};

}  // namespace zr
