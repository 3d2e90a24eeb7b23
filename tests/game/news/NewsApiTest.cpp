/*
 * Checks the news requests against scripted web replies: which address and body are sent, and how
 * the JSON that comes back turns into items or an error. A reply is registered before the request
 * is made; the request returns a handler, and Wait() runs ticks until that handler holds a result
 * or an exception. The last test covers a request refused before anything is sent.
 */
#include <gtest/gtest.h>

#include "game/backend/NewsApi.h"
#include "tests/game/news/NewsFixture.h"

namespace zr::test {
namespace {

class NewsApiTest : public NewsTest {
protected:
    template <class Handler>
    void Wait(const Handler& handler) {
        // Stops at the first result or exception. The limit of 300 ticks keeps an unanswered
        // request from hanging the test; the caller's own checks then fail.
        for (int i = 0; i < 300 && !handler->Result() && !handler->Exception(); ++i) Tick();
    }
    const std::string newsUrl = std::string(kNewsHost) + "api/News/Get/Alone";
};

TEST_F(NewsApiTest, GetNewsPostsStoreLanguageAndGameToTheNewsRoute) {
    // The two items differ on purpose: member names in changing case, the language once as a
    // number and once by name, and several members left out of the second.
    web->Respond(newsUrl, 200, R"({"error":0,"Items":[
        {"id":7,"note":"Season 3 is here","ButtonName":"Open","buttonLink":"https://example.test/s3",
         "ActivePicture":true,"PictureLink":"https://cdn.test/s3.png","Lang":3,"Type":4,"Active":true},
        {"Id":8,"Note":"second","Lang":"Russian"}]})");
    auto handler = NewsApi::GetNews();
    Wait(handler);
    ASSERT_EQ(web->sent().size(), 1u);
    EXPECT_EQ(web->sent()[0].method, "POST");
    EXPECT_EQ(web->sent()[0].url, newsUrl);
    // The 3 sent as the language is the same number that the first item of the reply reads back as
    // German.
    EXPECT_EQ(web->sent()[0].body, "store=2&lang=3&game=118") << "no token, user or store id";

    ASSERT_TRUE(handler->Result());
    const auto& items = handler->Result()->Items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Id, 7);
    EXPECT_EQ(items[0].Note, "Season 3 is here") << "names match without regard to case";
    EXPECT_EQ(items[0].ButtonLink, "https://example.test/s3");
    EXPECT_TRUE(items[0].ActivePicture);
    EXPECT_EQ(items[0].Lang, Language::German);
    EXPECT_EQ(items[0].Type, NewsType::Prize);
    EXPECT_EQ(items[1].Lang, Language::Russian) << "an enumeration may come by name";
}

TEST_F(NewsApiTest, GetChannelsSendsTheLanguageAsItsItemId) {
    const std::string url = std::string(kNewsHost) + "api/News/Get/Channel";
    web->Respond(url, 200, R"({"error":0,"Items":[]})");
    auto handler = NewsApi::GetChannels();
    Wait(handler);
    ASSERT_EQ(web->sent().size(), 1u);
    EXPECT_EQ(web->sent()[0].url, url);
    // The same language number as in the news request, but under the name itemId and with no store
    // or game beside it.
    EXPECT_EQ(web->sent()[0].body, "itemId=3");
    EXPECT_TRUE(handler->Result());
}

TEST_F(NewsApiTest, AnItemOfTheWrongShapeFailsTheResponseNamingTheMember) {
    // Wrong types are refused, and so are values out of range: 40000 and 300 are whole numbers,
    // yet Id and Type do not accept them.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Id":40000})", "member 'Id'"},         {R"({"Id":"seven"})", "member 'Id'"},
        {R"({"Note":5})", "member 'Note'"},         {R"({"ActivePicture":"yes"})", "member 'ActivePicture'"},
        {R"({"Lang":"Klingon"})", "member 'Lang'"}, {R"({"Type":300})", "member 'Type'"},
    };
    // Scripted replies are used in order (the last one repeats), so all go in first.
    for (const auto& [item, member] : cases)
        web->Respond(newsUrl, 200, std::string(R"({"error":0,"Items":[)") + item + "]}");
    // Runs through the cases in the order their replies were registered, so each request meets the
    // reply of its own case.
    for (const auto& [item, member] : cases) {
        auto handler = NewsApi::GetNews();
        Wait(handler);
        ASSERT_TRUE(handler->Exception()) << item;
        EXPECT_NE(handler->Exception()->Message.find(member), std::string::npos)
            << item << " -> " << handler->Exception()->Message;
    }
}

TEST_F(NewsApiTest, GetNewsBeforeStartUpThrowsBeforeSendingAnything) {
    Settings::Reset();
    // The host is put back after the reset, so that a missing host is not what makes the call
    // throw.
    Settings::SetWebHost(kNewsHost);
    EXPECT_THROW(NewsApi::GetNews(), DalException);
    // Gives a request that was queued in spite of the exception the chance to go out and be
    // noticed.
    Tick();
    EXPECT_TRUE(web->sent().empty());
}

}  // namespace
}  // namespace zr::test
