// The store or portal a build is for. Its name picks the remote configuration file, its number
// goes to the backend as "storeId"; it also selects the advertising and analytics adapters.
#pragma once

#include <optional>
#include <string_view>

namespace zr {

enum class Store {
    Unknown = 1,
    GooglePlay = 2,
    IOS = 3,
    ZintoTry = 7,
    Amazon = 16,
    YandexWeb = 37,
    VK = 39,
    OK = 40,
    Azerion = 41,
    AzerionAndroidPremium = 42,
    GamePush = 50,
};

// The member's name ("GooglePlay"); "Unknown" for a number that is not a member.
std::string_view StoreName(Store store);
// The member with that exact name, or none.
std::optional<Store> StoreFromName(std::string_view name);
// The member with that number, or none.
std::optional<Store> StoreFromNumber(int number);
inline int StoreNumber(Store store) { return static_cast<int>(store); }

}  // namespace zr
