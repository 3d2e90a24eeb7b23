/*
 * Translates between names and numbers through three constant tables, one each for stores,
 * languages and news kinds. The public functions only choose a table; two templates scan it row by
 * row, one from text to number and one back. The tables are separate because the numbers overlap:
 * 2 is GooglePlay as a store and Russian as a language.
 */
#include "apps/zrserver/BackendNames.h"

#include <array>
#include <utility>

#include "apps/zrserver/IntegerText.h"

namespace zr::server {
namespace {

using NameTable = std::pair<std::string_view, int>;

constexpr std::array kStores{
    NameTable{"Unknown", 1},   NameTable{"GooglePlay", 2},
    NameTable{"IOS", 3},       NameTable{"ZintoTry", 7},
    NameTable{"Amazon", 16},   NameTable{"YandexWeb", 37},
    NameTable{"VK", 39},       NameTable{"OK", 40},
    NameTable{"Azerion", 41},  NameTable{"AzerionAndroidPremium", 42},
    NameTable{"GamePush", 50},
};

constexpr std::array kLanguages{
    NameTable{"English", 1}, NameTable{"Russian", 2},  NameTable{"German", 3},     NameTable{"Spanish", 4},
    NameTable{"Korean", 5},  NameTable{"French", 6},   NameTable{"Portuguese", 7}, NameTable{"Japanese", 8},
    NameTable{"Italian", 9}, NameTable{"Chinese", 10}, NameTable{"Thai", 11},      NameTable{"Arabic", 12},
};

constexpr std::array kNewsTypes{
    NameTable{"Announcement", 1}, NameTable{"Inner", 2}, NameTable{"All", 3},
    NameTable{"Prize", 4},        NameTable{"Video", 5},
};

// A listed name, or a listed number written in decimal.
template <std::size_t N>
std::optional<int> Lookup(const std::array<NameTable, N>& table, std::string_view text) {
    // The text is compared both as a name and as a number, and the name comparison is
    // case-sensitive. For stores, "Amazon" and "16" both give 16, while "amazon" and "17" give
    // none, since a number must also be in the table.
    auto number = ParseInteger(text, 0, 255);
    for (const auto& [name, value] : table) {
        if (name == text || (number && *number == value)) return value;
    }
    return std::nullopt;
}

// An unlisted number comes back as its decimal text, so store 4 gives "4", which StoreNumber would
// not accept.
template <std::size_t N>
std::string NameOf(const std::array<NameTable, N>& table, int number) {
    for (const auto& [name, value] : table) {
        if (value == number) return std::string(name);
    }
    return std::to_string(number);
}

}  // namespace

std::optional<int> StoreNumber(std::string_view nameOrNumber) {
    return Lookup(kStores, nameOrNumber);
}
std::optional<int> LanguageNumber(std::string_view nameOrNumber) {
    return Lookup(kLanguages, nameOrNumber);
}
std::optional<int> NewsTypeNumber(std::string_view nameOrNumber) {
    return Lookup(kNewsTypes, nameOrNumber);
}
std::string StoreName(int number) {
    return NameOf(kStores, number);
}
std::string LanguageName(int number) {
    return NameOf(kLanguages, number);
}

}  // namespace zr::server
