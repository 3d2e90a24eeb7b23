/*
 * Covers text lookup by key and language, first on a small table and then on the shipped one.
 * LocalizationController keeps a static table and an observable current language: Update replaces
 * the table if it is valid, and Get looks in the current language, then in English, then returns
 * the key itself, logging an error for each failed step. Arabic text is also shaped for display
 * before placeholders are filled. The shipped-table tests check that the data has the keys,
 * languages and placeholders relied on, and that shaped Arabic letters join up.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "game/localization/ArabicFixer.h"
#include "game/localization/ArabicTable.h"
#include "game/localization/LocalizationController.h"
#include "game/localization/internal/Utf.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

using LC = LocalizationController;

// The asset's form: the header's first cell is empty.
constexpr const char* Table =
    ",English,Russian,German,Arabic\n"
    "ui.buy.button,Buy,Купить,Kaufen,شراء\n"
    "ui.day,Day,День,,\n"
    "ui.xp,Level 5,,,\n"
    "ui.battlepass.season.header,Season {0},Сезон {0},Saison {0},الموسم {0}\n"
    "only.german,,,Nur,";

class LocalizationControllerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LC::Update(Table));
    }
    // As a member it is built before SetUp runs, and the exact error counts below rely on a valid
    // Update logging no errors.
    LogCapture log;
};

TEST_F(LocalizationControllerTest, ReturnsTheTextOfTheCurrentLanguage) {
    // Languages come in the order of the header's columns, without the empty first cell that
    // stands over the keys.
    EXPECT_EQ(LC::KnownLanguages(), (std::vector<std::string>{"English", "Russian", "German", "Arabic"}));
    EXPECT_EQ(LC::Language().Value(), "English");
    EXPECT_EQ(LC::Get("ui.buy.button"), "Buy");
    LC::Language().SetValue("Russian");
    EXPECT_EQ(LC::Get("ui.buy.button"), "Купить");
    // The argument replaces {0} in the translated text, so "Сезон {0}" with 3 becomes "Сезон 3".
    EXPECT_EQ(LC::Get("ui.battlepass.season.header", 3), "Сезон 3");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << log.Dump();
}

TEST_F(LocalizationControllerTest, AnEmptyTextFallsBackToTheDefaultLanguageWithOneError) {
    LC::Language().SetValue("German");
    EXPECT_EQ(LC::Get("ui.day"), "Day");
    // Exactly one error: the empty German text is reported, and the English lookup that follows
    // succeeds silently.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Localization key 'ui.day' translation for language 'German' is empty!"));
}

TEST_F(LocalizationControllerTest, ALanguageWithoutAColumnFallsBackToTheDefaultLanguage) {
    // A language with no column can still be made current. The error then says "not found", where
    // a column with an empty cell gives "is empty".
    LC::Language().SetValue("Swahili");
    EXPECT_EQ(LC::Get("ui.buy.button"), "Buy");
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Localization key 'ui.buy.button' translation for language 'Swahili' not found!"));
}

TEST_F(LocalizationControllerTest, MissingEverywhereGivesTheKeyBack) {
    LC::Language().SetValue("Russian");
    // Russian is tried and is empty, then English is tried and is empty, so the key comes back
    // after three errors. The German text "Nur" exists but is not used, since the fallback goes to
    // the default language and no further.
    EXPECT_EQ(LC::Get("only.german"), "only.german");
    EXPECT_TRUE(log.Contains("Localization key 'only.german' translation for language 'Russian' is empty!"));
    EXPECT_TRUE(log.Contains("Localization key 'only.german' translation for language 'English' is empty!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization key 'only.german' translation not found!"));

    EXPECT_EQ(LC::Get("ui.nosuchkey"), "ui.nosuchkey");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization key 'ui.nosuchkey' not found!"));
    // An empty key has its own message and gives an empty string, in line with returning the key.
    EXPECT_EQ(LC::Get(""), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization key is empty!"));
}

TEST_F(LocalizationControllerTest, ArabicIsShapedEvenWhenItFallsBackToEnglish) {
    LC::Language().SetValue("Arabic");
    // The word is stored as Sheen, Ra, Alef, Hamza and comes out reversed. Sheen takes its initial
    // form U+FEB7 and Ra its final form U+FEAE. Ra joins nothing after it, so Alef and Hamza stand
    // alone and keep their plain code points.
    EXPECT_EQ(LC::Get("ui.buy.button"), "\u0621\u0627\uFEAE\uFEB7");  // شراء in visual order
    // Shaping depends on the current language and not on the column the text came from, so the 5
    // of the English text turns into the Persian digit U+06F5.
    EXPECT_EQ(LC::Get("ui.xp"), "Level \u06F5");                      // English fallback, digit shaped
    // The placeholder's digit stays Latin, so formatting still fills it.
    const std::string season = LC::Get("ui.battlepass.season.header", 7);
    // The argument goes in after shaping, which is why the 7 is still a Latin digit. Its position
    // is not checked because shaping reorders the text.
    EXPECT_NE(season.find('7'), std::string::npos) << season;
    EXPECT_EQ(season.find('{'), std::string::npos) << season;
}

TEST_F(LocalizationControllerTest, AnInvalidTableIsLoggedAndLeavesTheOldOneInForce) {
    // The key occurs three times, and the message counts the repeats after the first, so it
    // reports 2.
    EXPECT_FALSE(
        LC::Update(",English\nui.buy.button,Buy\nui.day,Day\nui.buy.button,Again\nui.buy.button,More"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization key 'ui.buy.button' has 2 duplicates!"));
    EXPECT_FALSE(LC::Update(",English,English,Russian\nk,a,b,c"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization language 'English' has 1 duplicates!"));
    // Just the header's first cell may be empty; an empty name between two languages rejects the
    // table.
    EXPECT_FALSE(LC::Update(",English,,Russian\nk,a,b,c"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization language has empty value!"));
    EXPECT_FALSE(LC::Update(",English\n,nameless"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization key has empty value!"));

    // Four languages and the old "Buy" show that none of the four rejected tables replaced any
    // part of the one from SetUp.
    EXPECT_EQ(LC::KnownLanguages().size(), 4u);
    EXPECT_EQ(LC::Get("ui.buy.button"), "Buy");
}

TEST_F(LocalizationControllerTest, TheStoredLanguageBecomesCurrentAndIsWrittenBack) {
    // With nothing stored the call returns false and leaves the current language alone.
    EXPECT_FALSE(LC::LoadStoredLanguage());
    EXPECT_EQ(LC::Language().Value(), "English");

    Prefs::SetString(LC::LanguageKey, "German");
    std::vector<std::string> changes;
    // The subscription lasts as long as this handle. The list is declared before it and so
    // outlives it, which the captured reference needs.
    auto sub = LC::Language().Changed.Scoped([&](const std::string& name) { changes.push_back(name); });
    EXPECT_TRUE(LC::LoadStoredLanguage());
    EXPECT_EQ(LC::Get("ui.buy.button"), "Kaufen");
    // Loading goes through the observable language, so listeners hear of it, and just once.
    EXPECT_EQ(changes, std::vector<std::string>{"German"});

    LC::Language().SetValue("Russian");
    LC::StoreLanguage();
    // The literal is used on purpose: changing the key's spelling would lose the choice players
    // have already saved.
    EXPECT_EQ(Prefs::GetString("language"), "Russian");
}

// The shipped table: every key the game's code asks for has a text in every language.
using LocalizationAssetTest = test::EngineTest;

// In visual order a letter joining the one after it (initial or medial form) must have, to its
// left, a letter that joins back (final or medial form); otherwise the word falls apart on screen.
TEST_F(LocalizationAssetTest, EveryJoinedLetterOfTheShippedArabicTextsMeetsItsPartner) {
    // Isolated forms of the letters that join only the letter before them (Hamza joins neither).
    const std::set<char16_t> rightJoining{0xFE81, 0xFE83, 0xFE85, 0xFE87, 0xFE8D, 0xFE93, 0xFEA9,
                                          0xFEAB, 0xFEAD, 0xFEAF, 0xFEED, 0xFB8A, 0xFEEF};
    // Both sets hold presentation forms, which Unicode lays out for a four-form letter as
    // isolated, final, initial, medial. For Ba these are U+FE8F, U+FE90, U+FE91 and U+FE92, so
    // adding 1, 2 or 3 to the isolated form gives the others.
    std::set<char16_t> joinsNext;
    std::set<char16_t> joinsBack{0xFEF6, 0xFEF8, 0xFEFA, 0xFEFC};  // final lam-alef ligatures
    for (const ArabicMapping& row : ArabicTable::ArabicMapper().mapList()) {
        const auto isolated = static_cast<char16_t>(row.to);
        // Hamza has a single form. The next code point, U+FE81, is the isolated Alef with Madda
        // and must not count as a form that joins back.
        if (isolated == 0xFE80) continue;
        joinsBack.insert(isolated + 1);
        // These letters have two forms, so adding 2 or 3 would land on another letter: Dal is
        // U+FEA9, and U+FEAB is already the isolated Thal.
        if (rightJoining.count(isolated)) continue;
        joinsNext.insert({static_cast<char16_t>(isolated + 2), static_cast<char16_t>(isolated + 3)});
        joinsBack.insert(isolated + 3);
    }
    int texts = 0;
    for (const auto& [key, byLanguage] : LC::KeysValues()) {
        auto arabic = byLanguage.find("Arabic");
        if (arabic == byLanguage.end() || arabic->second.empty()) continue;
        ++texts;
        const std::string shaped = ArabicFixer::Fix(arabic->second);
        // In UTF-16 each presentation form is one unit, so neighbouring indexes are neighbouring
        // letters, which would not hold for UTF-8 bytes.
        const std::u16string letters = utf::ToUtf16(shaped);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (!joinsNext.count(letters[i])) continue;
            // The text is in visual order, so the letter read next lies at i - 1. In U+FE8E U+FE91
            // the initial Ba at index 1 meets the final Alef at index 0 and passes. A joining form
            // at index 0 has no partner and fails, and testing i > 0 first keeps the index from
            // wrapping.
            EXPECT_TRUE(i > 0 && joinsBack.count(letters[i - 1]))
                << key << ", letter " << i << ": " << shaped;
        }
    }
    // Without a minimum the test would pass on a table with no Arabic text, having compared
    // nothing.
    EXPECT_GT(texts, 40);
}

TEST_F(LocalizationAssetTest, TheShippedTableHasEveryCodeKeyInEveryLanguage) {
    LogCapture log;
    ASSERT_TRUE(LC::Update());
    // A true result is not enough for the shipped table: a single warning fails the test too.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0) << log.Dump();
    // The vectors are compared element by element, so the order of the columns matters as well as
    // the names.
    const std::vector<std::string> languages{"English", "Russian", "German",     "Spanish",
                                             "Korean",  "French",  "Portuguese", "Japanese",
                                             "Italian", "Chinese", "Thai",       "Arabic"};
    EXPECT_EQ(LC::KnownLanguages(), languages);
    // The list is kept by hand, so a key newly used in code has to be added here to be checked.
    // Lookup is by exact spelling.
    const char* keys[] = {"game.zoltrush.description",
                          "game.zoltrush.name",
                          "notifications.evening.text",
                          "notifications.evening.title",
                          "notifications.morning.text",
                          "notifications.morning.title",
                          "ui.allrewards.text",
                          "ui.arsenal.uprade",
                          "ui.arsenal.weapon.accessibilitybp.title",
                          "ui.arsenal.weapon.accessibilitydr.title",
                          "ui.autoteam.selectingteam",
                          "ui.battlepass.season.header",
                          "ui.battlepass.timeleft",
                          "ui.buy.button",
                          "ui.claimed.button",
                          "ui.cpf.name",
                          "ui.dailytasks.task.enemykill",
                          "ui.dailytasks.task.grenadekill",
                          "ui.dailytasks.task.moneyearn",
                          "ui.dailytasks.task.playmatches",
                          "ui.dailytasks.task.winmatches",
                          "ui.day",
                          "ui.draw.text",
                          "ui.firetype.auto",
                          "ui.firetype.semi",
                          "ui.firetype.single",
                          "ui.free.button",
                          "ui.gamefinished",
                          "ui.infobox.adserror",
                          "ui.killcam.killedby",
                          "ui.localkill.headshot",
                          "ui.localkill.killedinaction",
                          "ui.localkill.respawnin",
                          "ui.lose.text",
                          "ui.mode.ffa.name",
                          "ui.mode.mission",
                          "ui.nodetails",
                          "ui.offer.premiumpass",
                          "ui.questionwindow.areyousure",
                          "ui.ratewindow.text",
                          "ui.teamdm.name",
                          "ui.win.text",
                          "ui.xp"};
    std::vector<std::string> named(std::begin(keys), std::end(keys));
    // The game data names the maps by key.
    for (const auto& scene : Resources::LoadJson("GameData")->at("AllScenes"))
        named.push_back(scene.at("ShowName").get<std::string>());
    for (const std::string& key : named) {
        auto entry = LC::KeysValues().find(key);
        // Fatal, because the entry is dereferenced next.
        ASSERT_NE(entry, LC::KeysValues().end()) << key;
        for (const auto& language : languages)
            EXPECT_FALSE(entry->second.at(language).empty()) << key << " " << language;
    }
    // Every placeholder of the English text survives in every language, Arabic shaping included.
    for (const auto& language : languages) {
        // Get works on the current language, so each pass has to switch it first.
        LC::Language().SetValue(language);
        for (const auto& [key, texts] : LC::KeysValues()) {
            if (texts.at("English").find("{0}") == std::string::npos) continue;
            // Get is called without arguments here, so the placeholder stays unfilled and can be
            // searched for. For Arabic this needs the braces to keep their order and the 0 to stay
            // Latin.
            EXPECT_NE(LC::Get(key).find("{0}"), std::string::npos) << key << " " << language;
        }
    }
}

}  // namespace
}  // namespace zr
