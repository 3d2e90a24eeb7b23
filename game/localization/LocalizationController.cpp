/*
 * Looks up texts by key in a table parsed from CSV and returns them in the current language. The
 * data lives in one shared State, whose table is loaded on first use through LoadOnce. Update
 * checks languages and keys first and replaces the table only when both are valid. Get tries the
 * current language, then the default one, then gives back the key, and it shapes the text when the
 * language is Arabic.
 */
#include "game/localization/LocalizationController.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/prefs/Prefs.h"
#include "game/localization/ArabicFixer.h"
#include "game/localization/CsvParser.h"
#include "game/localization/LocalizationSettings.h"

namespace zr {

namespace {

constexpr std::string_view KeyColumn = "Key";

struct State {
    std::unique_ptr<ReactiveParameter<std::string>> language;
    bool loadTried = false;
    std::vector<std::string> knownLanguages;
    LocalizationController::Table keysValues;
};

State& Current() {
    static State* state = [] {
        auto* s = new State();
        // The reset drops the language object and the table, so references from Language() and
        // pointers into the table do not outlive it. Clearing loadTried makes the next use load
        // again.
        StaticState::Register([] { Current() = State{}; });
        return s;
    }();
    return *state;
}

void LoadOnce() {
    State& state = Current();
    if (state.loadTried) return;
    // Set before loading, so that a failed load is not tried again at each lookup.
    state.loadTried = true;
    LocalizationController::Update();
}

// Logs every empty value and every value that occurs more than once; true when there was none.
bool ValidateUnique(const std::vector<std::string>& values, std::string_view what) {
    // The first empty value ends the check, so duplicates are looked for only when no value is
    // empty.
    for (const std::string& value : values)
        if (value.empty()) {
            Log::Error("Localization " + std::string(what) + " has empty value!");
            return false;
        }
    bool valid = true;
    std::vector<std::string> reported;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::find(reported.begin(), reported.end(), values[i]) != reported.end()) continue;
        // Counting from i is enough, since a value met earlier was skipped above. For a, b, a, a
        // the count is 3 and the log says 2 duplicates.
        const auto copies =
            std::count(values.begin() + static_cast<std::ptrdiff_t>(i), values.end(), values[i]);
        if (copies < 2) continue;
        reported.push_back(values[i]);
        Log::Error(Format("Localization {0} '{1}' has {2} duplicates!", what, values[i], copies - 1));
        valid = false;
    }
    return valid;
}

// The text of `key` in `language`, or none (logged) when the column is missing or the text empty.
const std::string* TextIn(const LocalizationController::Texts& texts, std::string_view key,
                          const std::string& language) {
    auto it = texts.find(language);
    // The quote opened before the language name is closed by the messages below.
    const std::string prefix =
        "Localization key '" + std::string(key) + "' translation for language '" + language;
    if (it == texts.end()) {
        Log::Error(prefix + "' not found!");
        return nullptr;
    }
    if (it->second.empty()) {
        Log::Error(prefix + "' is empty!");
        return nullptr;
    }
    return &it->second;
}

}  // namespace

ReactiveParameter<std::string>& LocalizationController::Language() {
    State& state = Current();
    if (!state.language) {
        const LocalizationSettings* settings = LocalizationSettings::Instance();
        // Without settings, the name comes from a default-constructed LocalizationSettings.
        std::string name = settings ? settings->DefaultLanguage : LocalizationSettings{}.DefaultLanguage;
        state.language = std::make_unique<ReactiveParameter<std::string>>(std::move(name));
    }
    return *state.language;
}

const std::vector<std::string>& LocalizationController::KnownLanguages() {
    LoadOnce();
    return Current().knownLanguages;
}

bool LocalizationController::IsKnownLanguage(std::string_view name) {
    const auto& languages = KnownLanguages();
    return std::find(languages.begin(), languages.end(), name) != languages.end();
}

const LocalizationController::Table& LocalizationController::KeysValues() {
    LoadOnce();
    return Current().keysValues;
}

bool LocalizationController::Update() {
    Current().loadTried = true;
    const LocalizationSettings* settings = LocalizationSettings::Instance();
    std::optional<std::string> text = settings ? settings->LoadTable() : std::nullopt;
    return text && Update(*text);
}

bool LocalizationController::Update(std::string_view text) {
    // Also keeps LoadOnce from later replacing a table passed in here with the one from the
    // settings.
    Current().loadTried = true;
    // Names the empty first header cell: ",English,Arabic" becomes "Key,English,Arabic".
    const std::vector<std::string> lines = CsvParser::GetLines(std::string(KeyColumn) + std::string(text));
    std::vector<std::string> languages = CsvParser::ParseLine(lines.front());
    // ParseLine returns at least one cell, so there is a key column to remove.
    languages.erase(languages.begin());
    if (!ValidateUnique(languages, "language")) return false;

    const std::vector<CsvParser::Row> rows = CsvParser::Parse(lines);
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    // Rows too short for the header were already left out by Parse; a row with an empty key fails
    // the whole table.
    for (const auto& row : rows) keys.push_back(row.cells.front().second);
    if (!ValidateUnique(keys, "key")) return false;

    Table table;
    table.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Texts& texts = table[keys[i]];
        for (std::size_t c = 1; c < rows[i].cells.size(); ++c) texts.emplace(rows[i].cells[c]);
    }
    // Up to here only loadTried has changed, so a failed check leaves the previous languages and
    // table in force.
    Current().knownLanguages = std::move(languages);
    Current().keysValues = std::move(table);
    return true;
}

std::string LocalizationController::Get(std::string_view key) {
    if (key.empty()) {
        Log::Error("Localization key is empty!");
        return {};
    }
    const Table& table = KeysValues();
    auto entry = table.find(key);
    if (entry == table.end()) {
        Log::Error("Localization key '" + std::string(key) + "' not found!");
        return std::string(key);
    }
    const ReactiveParameter<std::string>& language = Language();
    const std::string* text = TextIn(entry->second, key, language.Value());
    if (!text) text = TextIn(entry->second, key, language.DefaultValue());
    if (!text) {
        Log::Error("Localization key '" + std::string(key) + "' translation not found!");
        return std::string(key);
    }
    // Tests the current language, not the one the text came from, so a fallback text is shaped as
    // well.
    if (language.Value() == ArabicLanguage) return ArabicFixer::Fix(*text);
    return *text;
}

bool LocalizationController::LoadStoredLanguage() {
    if (!Prefs::HasKey(LanguageKey)) return false;
    // The name is not checked against the table; with an unknown one, Get falls back to the
    // default language.
    Language().SetValue(Prefs::GetString(LanguageKey));
    return true;
}

void LocalizationController::StoreLanguage() {
    // Language() creates the value if needed, so storing before any choice writes the default.
    Prefs::SetString(LanguageKey, Language().Value());
}

}  // namespace zr
