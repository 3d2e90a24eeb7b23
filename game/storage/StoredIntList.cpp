/*
 * Converts between a list of integers and its stored text, skipping bad pieces instead of failing:
 * "3;;x;7" gives 3 and 7 and adds 1 to the count.
 */
#include "game/storage/StoredIntList.h"

#include <charconv>

namespace zr {

std::vector<int> StoredIntList::Parse(std::string_view stored, int* unreadable) {
    std::vector<int> values;
    while (!stored.empty()) {
        const std::size_t end = stored.find(';');
        const std::string_view piece = stored.substr(0, end);
        // The last piece may lack its ";"; npos + 1 would wrap to 0 and repeat it forever.
        stored = end == std::string_view::npos ? std::string_view() : stored.substr(end + 1);
        if (piece.empty()) continue;
        int value = 0;
        auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // "12a" parses as 12 without an error, so the end must match too.
        if (error == std::errc() && last == piece.data() + piece.size())
            values.push_back(value);
        else if (unreadable)
            ++*unreadable;
    }
    return values;
}

std::string StoredIntList::Write(const std::vector<int>& values) {
    std::string text;
    for (int value : values) text += std::to_string(value) + ";";
    return text;
}

}  // namespace zr
