/*
 * Converts language names to enum values and back through one table, whose order must follow the
 * enum's numbering from 1.
 */
#include "game/backend/BackendEnums.h"

namespace zr {
namespace {
constexpr std::string_view kLanguageNames[] = {"English",    "Russian",  "German",  "Spanish", "Korean", "French",
                                               "Portuguese", "Japanese", "Italian", "Chinese", "Thai",   "Arabic"};
}

std::optional<Language> LanguageFromName(std::string_view name) {
    // The match is exact: "Russian" at index 1 gives value 2, "russian" gives nullopt.
    for (std::size_t i = 0; i < std::size(kLanguageNames); ++i)
        if (kLanguageNames[i] == name) return static_cast<Language>(i + 1);
    return std::nullopt;
}

std::string_view LanguageName(Language language) {
    auto index = static_cast<std::size_t>(language);
    // Values outside 1 to 12 give an empty view.
    return index >= 1 && index <= std::size(kLanguageNames) ? kLanguageNames[index - 1] : std::string_view();
}

}  // namespace zr
