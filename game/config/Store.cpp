/*
 * Translates between stores, their names and their numbers by searching one small table.
 */
#include "game/config/Store.h"

#include <array>
#include <utility>

namespace zr {
namespace {

// A new Store member needs a row here and a larger array size; without the row its name comes out
// as "Unknown" and neither lookup finds it.
constexpr std::array<std::pair<std::string_view, Store>, 11> kStores{{
    {"Unknown", Store::Unknown},
    {"GooglePlay", Store::GooglePlay},
    {"IOS", Store::IOS},
    {"ZintoTry", Store::ZintoTry},
    {"Amazon", Store::Amazon},
    {"YandexWeb", Store::YandexWeb},
    {"VK", Store::VK},
    {"OK", Store::OK},
    {"Azerion", Store::Azerion},
    {"AzerionAndroidPremium", Store::AzerionAndroidPremium},
    {"GamePush", Store::GamePush},
}};

}  // namespace

std::string_view StoreName(Store store) {
    for (auto& [name, value] : kStores)
        if (value == store) return name;
    return "Unknown";
}

// Case matters: "googleplay" finds nothing.
std::optional<Store> StoreFromName(std::string_view name) {
    for (auto& [text, value] : kStores)
        if (text == name) return value;
    return std::nullopt;
}

std::optional<Store> StoreFromNumber(int number) {
    for (auto& [name, value] : kStores)
        if (static_cast<int>(value) == number) return value;
    return std::nullopt;
}

}  // namespace zr
