/*
 * Checks the helpers under the news feature: Base64 text, the conversion between textures and
 * cached text, and the table of store links. The cache path is picture to PNG to Base64 and back,
 * so the codec is tested first on plain bytes and then as part of a whole round trip. The link
 * test fills a new storage for each store and asks it for one game.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/backend/Base64.h"
#include "game/backend/NewsStorage.h"
#include "game/backend/TextureHelper.h"
#include "tests/game/news/NewsFixture.h"

namespace zr::test {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    using namespace std::string_view_literals;
    // The last row holds a zero byte, so it needs the sv suffix; a plain C string would end there
    // and lose the third byte.
    const std::pair<std::string_view, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\x00"sv, "//4A"},
    };
    for (const auto& [plain, encoded] : vectors) {
        const auto bytes = Bytes(plain);
        EXPECT_EQ(Base64::Encode(bytes), encoded);
        EXPECT_EQ(Base64::Decode(encoded), bytes) << encoded;
    }
}

// Each text breaks one rule: a length that is no multiple of four, data after padding, a sign
// outside the alphabet, padding alone, a trailing newline, or padding in the middle. Failure
// differs from the empty text, which decodes to no bytes.
TEST(Base64, RefusesTextThatIsNotBase64) {
    for (const char* text : {"Zm9", "Zm=v", "Zg=a", "Z!==", "====", "Zm9v\n", "Zg==Zg=="})
        EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST_F(NewsTest, APictureSurvivesTheTripThroughCachedText) {
    Texture2D picture = Picture(5, 3, 77);
    // A row is 5 pixels of 4 bytes, so byte 20 is the red value of the first pixel in the second
    // row.
    picture.pixels[5 * 4] = 1;  // second row differs, so a flip would show
    const std::string text = TextureHelper::ConvertTextureToString(picture);
    auto back = TextureHelper::ConvertStringToTexture(text, NewsLoadHelper::Width, NewsLoadHelper::Height);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 5) << "the PNG's own size wins";
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, picture.pixels);

    LogCapture log;
    // This is valid Base64 of bytes that are no PNG, so the image step is what refuses it, with
    // null and a log line.
    EXPECT_EQ(TextureHelper::ConvertStringToTexture(Base64::Encode(Bytes("plain text")), 4, 4), nullptr);
    EXPECT_TRUE(log.Contains("[TextureHelper::ConvertStringToTexture]"));

    // Asking for 5 × 2 takes 10 of the 15 pixels, while 6 × 3 below would need 18 and gives an
    // empty result.
    auto png = TextureHelper::ConvertToPng(picture, 5, 2);
    Texture2D cropped;
    ASSERT_TRUE(cropped.LoadImage(png));
    EXPECT_EQ(cropped.height, 2);
    EXPECT_TRUE(TextureHelper::ConvertToPng(picture, 6, 3).empty()) << "more pixels than the texture has";
}

struct LinkCase {
    Store store;
    const char* game;
    bool withDomain;
    const char* link;  // null: none
};

TEST_F(NewsTest, StoreLinksFollowTheBuildsStore) {
    const LinkCase cases[] = {
        {Store::GooglePlay, "zombie_rush", false,
         "https://play.google.com/store/apps/details?id=com.zolt.zombierush"},
        {Store::GooglePlay, "zoltrush", false,
         "https://play.google.com/store/apps/details?id=com.zr.shooter"},
        {Store::GooglePlay, "cube_blast", false, nullptr},  // no release there yet
        {Store::GooglePlay, "no_such_game", false, nullptr},
        {Store::VK, "zombie_rush", false, nullptr},
        {Store::YandexWeb, "zombie_rush", false, nullptr},  // no domain getter
        {Store::YandexWeb, "zombie_rush", true, "https://yandex.ru/games/app/214537"},
        {Store::YandexWeb, "sniper_duel", true, nullptr},
        {Store::Azerion, "sniper_duel", false, "https://www.azerion-portal.com/games/sniper-duel/"},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(std::string(StoreName(c.store)) + " " + c.game);
        Settings::SetMyStore(c.store);
        // A new storage per row, made after the store is set, keeps links of the previous row out.
        NewsStorage storage;
        storage.InitOffline(c.withDomain ? NewsStorage::DomainGetter([] { return std::string("ru"); })
                                         : nullptr);
        std::string link;
        EXPECT_EQ(storage.TryGetLink(c.game, link), c.link != nullptr);
        if (c.link) {
            EXPECT_EQ(link, c.link);
        }
    }
    EXPECT_EQ(NewsStorage::Games().size(), 10u);
    // An unknown name becomes type 0 and keeps its place, so results line up with the names asked
    // for.
    EXPECT_EQ(NewsStorage::GetTypes({"zoltrush", "nothing", "zombie_rush"}),
              (std::vector<GameType>{GameType::ZoltRush, GameType{0}, static_cast<GameType>(101)}));
}

}  // namespace
}  // namespace zr::test
