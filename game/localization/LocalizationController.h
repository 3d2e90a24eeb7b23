// Every visible text is looked up here by key. The table (one CSV: a key column, then one column
// per language) is parsed on first use; the current language is a reactive value views follow.
// Missing texts fall back to the default language and then to the key itself, with a log line.
// Arabic texts come back shaped for a left-to-right renderer.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Format.h"
#include "game/storage/ReactiveParameter.h"

namespace zr {

namespace detail {
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
}  // namespace detail

class LocalizationController {
public:
    // Language name to text.
    using Texts = std::unordered_map<std::string, std::string, detail::StringHash, std::equal_to<>>;
    // Key to its texts.
    using Table = std::unordered_map<std::string, Texts, detail::StringHash, std::equal_to<>>;

    // The settings-store key holding the player's chosen language (written directly, not through
    // DataStorage).
    static constexpr std::string_view LanguageKey = "language";
    static constexpr std::string_view ArabicLanguage = "Arabic";

    // Current language name. Created on first use with LocalizationSettings.DefaultLanguage as both
    // default and value; set Language().SetValue(name) to change language.
    static ReactiveParameter<std::string>& Language();

    // The table's language names in column order (parses the table if needed).
    static const std::vector<std::string>& KnownLanguages();
    static bool IsKnownLanguage(std::string_view name);
    // The parsed table (parses it if needed).
    static const Table& KeysValues();

    // Parses the settings' table asset. Returns false (logged) when it is missing or invalid; the
    // table in force then stays.
    static bool Update();
    // Parses `text` as the table (the asset's form: the header's first cell is empty).
    static bool Update(std::string_view text);

    // The text for the current language, with the fallback chain; the key itself when no text.
    static std::string Get(std::string_view key);
    // Get(key) with "{0}"... replaced by the arguments.
    template <class... Args>
    static std::string Get(std::string_view key, Args&&... args) {
        return Format(Get(key), std::forward<Args>(args)...);
    }

    // The stored choice: when the settings store holds "language", make it the current language
    // and return true.
    static bool LoadStoredLanguage();
    // Stores the current language under "language" in the settings store.
    static void StoreLanguage();
};

}  // namespace zr
