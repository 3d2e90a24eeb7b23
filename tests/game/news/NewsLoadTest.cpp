/*
 * Runs the news loading routine against scripted web answers and checks what it shows, downloads
 * and leaves in the prefs. The cache is a pair of keys, the picture as text and the address it
 * came from, and the tests set that pair up before a run and read it back after. A picture that
 * cannot be loaded must not hold back the news, and the pair must change together or stay as it
 * was.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/backend/TextureHelper.h"
#include "tests/game/news/NewsFixture.h"

namespace zr::test {
namespace {

constexpr const char* kPicture = "https://cdn.test/news/s3.png";
constexpr const char* kOldPicture = "https://cdn.test/news/s2.png";

std::string Stored(std::string_view key) {
    return Prefs::GetString(key);
}

// The later items are ignored, not queued. The first has no picture, so nothing is requested.
TEST_F(NewsTest, OfThreeItemsOnlyTheFirstIsTheNewsOfTheRun) {
    Load({Item("first"), Item("second"), Item("third")});
    ASSERT_TRUE(NewsLoadHelper::News());
    EXPECT_EQ(NewsLoadHelper::News()->Note, "first");
    EXPECT_TRUE(NewsLoadHelper::IsReady()) << "no picture: ready at once";
    EXPECT_TRUE(web->sent().empty());
}

TEST_F(NewsTest, NoItemsOrAPictureWithoutAddressLeaveNothingToShow) {
    LogCapture log;
    Load({});
    EXPECT_TRUE(log.Contains("[NewsLoadHelper::Init] newsItems is empty"));
    // Load takes a vector and cannot pass a missing list, so the routine is started directly; one
    // tick is enough for it to log.
    RoutineContainer::Start(NewsLoadHelper::Init(std::nullopt));
    Tick();
    EXPECT_TRUE(log.Contains("[NewsLoadHelper::Init] newsItems id null"));
    EXPECT_FALSE(NewsLoadHelper::IsReady());

    // Item switches the picture off when the link is empty, so the flag is set by hand to get an
    // item that wants a picture but names no address. Such an item never becomes ready, unlike one
    // whose download fails.
    NewsInfo item = Item("picture without address");
    item.ActivePicture = true;
    Load({item});
    EXPECT_FALSE(NewsLoadHelper::IsReady());
    EXPECT_TRUE(web->sent().empty());
}

// What is cached before the run, and what the run must download, show and leave cached.
struct CacheCase {
    const char* name;
    std::string storedPicture;  // "" for none; "red:N" for a PNG of red value N
    std::string storedLink;
    // Requests for the picture made by this row alone.
    std::size_t downloads;
    std::uint8_t shownRed;
};

// A cached picture counts only if the stored address equals the item's and the text decodes. In
// the second row both hold, so red 50 is shown without a request although the server offers red
// 200; in the other rows one of them fails and the picture is fetched once.
TEST_F(NewsTest, TheCachedPictureIsReusedForTheSameAddressAndReplacedOtherwise) {
    const Texture2D served = Picture(4, 2, 200);
    const std::string cachedRed50 = TextureHelper::ConvertTextureToString(Picture(4, 2, 50));
    const CacheCase cases[] = {
        {"nothing cached", "", "", 1, 200},
        {"same address cached", cachedRed50, kPicture, 0, 50},
        {"another address cached", cachedRed50, kOldPicture, 1, 200},
        {"cached text is not a picture", "not base64!", kPicture, 1, 200},
        {"picture cached without its address", cachedRed50, "", 1, 200},
    };
    for (const CacheCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        // An empty field leaves its key unset, which is not the same as storing an empty text.
        if (!c.storedPicture.empty()) Prefs::SetString(NewsLoadHelper::NewsPictureCap, c.storedPicture);
        if (!c.storedLink.empty()) Prefs::SetString(NewsLoadHelper::NewsPictureLinkCap, c.storedLink);
        // The transport's list of requests grows over the rows, so the count before the run is
        // subtracted.
        const std::size_t before = Downloads(kPicture);
        ServePicture(kPicture, served);

        Load({Item("news", kPicture)});
        EXPECT_EQ(Downloads(kPicture) - before, c.downloads);
        ASSERT_TRUE(NewsLoadHelper::IsReady());
        auto shown = NewsLoadHelper::GetPicture();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->width, 4);
        EXPECT_EQ(shown->pixels[0], c.shownRed);
        EXPECT_EQ(Stored(NewsLoadHelper::NewsPictureLinkCap), kPicture);
        // The cached text is decoded again and compared by pixels, so the check covers a reused
        // cache as well as a new one.
        auto cached = TextureHelper::ConvertStringToTexture(Stored(NewsLoadHelper::NewsPictureCap),
                                                            NewsLoadHelper::Width, NewsLoadHelper::Height);
        ASSERT_TRUE(cached);
        EXPECT_EQ(cached->pixels, shown->pixels) << "the cache holds the picture shown";
    }
}

// The old picture must not be shown for the new address, yet it stays cached with its own address,
// so the pair still matches.
TEST_F(NewsTest, AFailedDownloadStoresNothingAndTheNewsShowWithoutPicture) {
    LogCapture log;
    const std::string oldPicture = TextureHelper::ConvertTextureToString(Picture(2, 2, 9));
    Prefs::SetString(NewsLoadHelper::NewsPictureCap, oldPicture);
    Prefs::SetString(NewsLoadHelper::NewsPictureLinkCap, kOldPicture);
    web->Fail(kPicture, "Couldn't connect to server");

    Load({Item("news", kPicture)});
    EXPECT_TRUE(NewsLoadHelper::IsReady());
    EXPECT_EQ(NewsLoadHelper::GetPicture(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Couldn't connect to server ") + kPicture));
    EXPECT_EQ(Stored(NewsLoadHelper::NewsPictureCap), oldPicture) << "no empty picture stored";
    EXPECT_EQ(Stored(NewsLoadHelper::NewsPictureLinkCap), kOldPicture);
}

// Status 200 is not enough: the body must decode as an image, otherwise nothing is shown or
// stored.
TEST_F(NewsTest, ADownloadThatIsNotAPictureCountsAsFailed) {
    web->Respond(kPicture, 200, "<html>not found</html>");
    Load({Item("news", kPicture)});
    EXPECT_TRUE(NewsLoadHelper::IsReady());
    EXPECT_EQ(NewsLoadHelper::GetPicture(), nullptr);
    EXPECT_FALSE(Prefs::HasKey(NewsLoadHelper::NewsPictureCap));
}

TEST_F(NewsTest, APictureLargerThanTheCacheKeepsIsShownThisRunOnly) {
    // Each picture exceeds one limit by a single pixel and is 1 pixel in the other direction, so
    // width and height are tested apart.
    struct Case {
        const char* link;
        Texture2D picture;
    } cases[] = {
        {"https://cdn.test/news/wide.png", Picture(NewsLoadHelper::MaxCachedWidth + 1, 1, 7)},
        {"https://cdn.test/news/tall.png", Picture(1, NewsLoadHelper::MaxCachedHeight + 1, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        Prefs::DeleteAll();
        ServePicture(c.link, c.picture);
        // A new capture per row, so the warning found below belongs to this picture.
        LogCapture log;
        Load({Item("news", c.link)});
        ASSERT_TRUE(NewsLoadHelper::GetPicture());
        EXPECT_EQ(NewsLoadHelper::GetPicture()->width, c.picture.width);
        EXPECT_FALSE(Prefs::HasKey(NewsLoadHelper::NewsPictureCap));
        // The address must be missing too; stored alone, it would name a picture that is not
        // there.
        EXPECT_FALSE(Prefs::HasKey(NewsLoadHelper::NewsPictureLinkCap));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is shown this run only")) << log.Dump();
    }
}

TEST_F(NewsTest, ACacheLargerThanTheLimitIsDroppedUnread) {
    // The stored address matches, so the size of the text is the only ground for dropping it. Had
    // it been decoded, these bytes would have failed as a picture and logged the converter's name,
    // which is checked below.
    Prefs::SetString(NewsLoadHelper::NewsPictureCap,
                     std::string(NewsLoadHelper::MaxCachedTextBytes + 4, 'A'));
    Prefs::SetString(NewsLoadHelper::NewsPictureLinkCap, kPicture);
    ServePicture(kPicture, Picture(4, 2, 200));
    LogCapture log;
    Load({Item("news", kPicture)});
    EXPECT_EQ(Downloads(kPicture), 1u);
    EXPECT_FALSE(log.Contains("ConvertStringToTexture")) << "not decoded";
    // The new download takes the place of the oversized text.
    EXPECT_EQ(Stored(NewsLoadHelper::NewsPictureCap),
              TextureHelper::ConvertTextureToString(Picture(4, 2, 200)));
}

}  // namespace
}  // namespace zr::test
