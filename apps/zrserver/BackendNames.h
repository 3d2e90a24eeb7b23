// The numbers the backend uses for stores, languages and news kinds, with their names, so the
// administration commands accept "GooglePlay" or "Russian" as well as 2.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zr::server {

// Store numbers as the game sends them in the "store" field.
std::optional<int> StoreNumber(std::string_view nameOrNumber);
// Language numbers as the game sends them in the "lang" field.
std::optional<int> LanguageNumber(std::string_view nameOrNumber);
// NewsType numbers (Announcement 1 ... Video 5).
std::optional<int> NewsTypeNumber(std::string_view nameOrNumber);

// The name of a known number, or the number itself as text.
std::string StoreName(int number);
std::string LanguageName(int number);

constexpr int kNewsTypeAnnouncement = 1;
constexpr int kNewsTypeVideo = 5;

}  // namespace zr::server
