/*
 * Starts the server on a data folder and checks what an HTTP client gets back: configuration
 * files, news lists, pictures and errors. Files and news are put in place before StartServer, the
 * news through the admin commands, so these tests also cover the path from command line to answer.
 * A bad news request is answered with status 200 and an error number in the JSON body, whereas an
 * unknown route or a missing file gets a 404 status. The order of AddNews calls matters, since
 * items of equal priority come back newest first.
 */
#include <set>

#include "apps/zrserver/NewsStore.h"
#include "apps/zrserver/SampleData.h"
#include "engine/core/LogCapture.h"
#include "tests/apps/zrserver/ServerFixture.h"

namespace zr::server::test {
namespace {

// The request that AddNews's defaults answer: language 1 is English and 118 is the game they use.
// Store 2 also brings in the items added for GooglePlay.
constexpr const char* kGameForm = "store=2&lang=1&game=118";

class BackendServerTest : public ServerFixture {
protected:
    // Adds an English item for game 118 unless extra says otherwise; extra holds pairs of option
    // and value. The assertion at the end leaves only this helper, so a test goes on after a
    // failed add.
    void AddNews(const std::string& title, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"news",    "add",     "--game", "118",    "--lang",
                                      "English", "--title", title,    "--text", "text of " + title};
        // Later options replace the defaults above.
        for (std::size_t i = 0; i + 1 < extra.size(); i += 2) {
            // An option found here has its value overwritten, so "--lang", "Russian" replaces
            // English. One that is absent, such as "--priority", is appended with its value.
            auto it = std::find(args.begin(), args.end(), extra[i]);
            if (it != args.end())
                *(it + 1) = extra[i + 1];
            else
                args.insert(args.end(), {extra[i], extra[i + 1]});
        }
        ASSERT_EQ(Admin(args), 0) << adminErr;
    }
};

TEST_F(BackendServerTest, ServesTheStoresConfigurationFileUnderAnyPrefix) {
    const std::string googlePlay = R"({"MinVersion": "1.2.0"})";
    WriteFile(data() / "config" / "Config_VX7_GooglePlay.json", googlePlay);
    WriteFile(data() / "config" / "Config_VX7_Amazon.json", R"({"MinVersion": "0.9.0"})");
    StartServer();

    // Only the last part of the path picks the file; the folders before it, one or several, do not
    // matter.
    for (const char* path : {"/Config_VX7_GooglePlay.json", "/config/Config_VX7_GooglePlay.json",
                             "/zr-shooter/v2_test/Config_VX7_GooglePlay.json"}) {
        auto res = client->Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 200) << path;
        EXPECT_EQ(res->body, googlePlay) << path;
        // Searching backwards from position 0 tests for a prefix, so a charset after the type is
        // accepted.
        EXPECT_EQ(res->get_header_value("Content-Type").rfind("application/json", 0), 0u);
    }
    // A second store with other content shows that the name really selects the file.
    auto amazon = client->Get("/Config_VX7_Amazon.json");
    ASSERT_TRUE(amazon);
    EXPECT_NE(amazon->body.find("0.9.0"), std::string::npos);
}

TEST_F(BackendServerTest, AnswersAnUnknownStoreWithNotFoundInTheEnvelope) {
    StartServer();
    auto res = client->Get("/Config_VX7_Nokia.json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    // The double braces build an object with one member, and the comparison is exact: any further
    // member in the answer would fail it.
    EXPECT_EQ(nlohmann::json::parse(res->body), nlohmann::json({{"error", 214}}));
}

TEST_F(BackendServerTest, NeverServesAFileOutsideItsFolders) {
    const std::string secret = R"({"secret": "outside the config folder"})";
    // Both secret files have the name pattern of a configuration file but lie outside the config
    // folder, so a path that climbed out of it would find something to serve.
    WriteFile(data() / "Config_VX7_Secret.json", secret);
    WriteFile(dir / "Config_VX7_Secret.json", secret);
    // A servable file is present, so the refusals below do not come from an empty config folder.
    WriteFile(data() / "config" / "Config_VX7_GooglePlay.json", "{}");
    StartServer();

    // The paths climb with plain dots and with percent-encoded ones (%2E is a dot, %2F a slash),
    // so a check made before decoding would miss some. %00 decodes to a zero byte, which could end
    // a file name early and hide the .png after it.
    for (const char* path : {
             "/../Config_VX7_Secret.json",
             "/config/../Config_VX7_Secret.json",
             "/config/../../Config_VX7_Secret.json",
             "/%2E%2E/Config_VX7_Secret.json",
             "/config/%2e%2e%2fConfig_VX7_Secret.json",
             "/Config_VX7_..%2FConfig_VX7_Secret.json",
             "/Config_VX7_..%2F..%2FConfig_VX7_Secret.json",
             "/Config_VX7_Google.Play.json",
             "/pictures/..%2Fnews.db%00.png",
             "/pictures/../Config_VX7_Secret.json",
             "/news.db",
         }) {
        auto res = client->Get(path);
        ASSERT_TRUE(res) << path;
        // Any error status will do, but the body may show neither the secret text nor "SQLite",
        // the word an SQLite database file begins with.
        EXPECT_GE(res->status, 400) << path;
        EXPECT_EQ(res->body.find("secret"), std::string::npos) << path;
        EXPECT_EQ(res->body.find("SQLite"), std::string::npos) << path;
    }
}

TEST_F(BackendServerTest, RefusesToServeABrokenConfigurationFile) {
    // A client that gets no file starts with its defaults; one that gets a broken file stops.
    WriteFile(data() / "config" / "Config_VX7_GooglePlay.json", R"({"MinVersion": )");
    StartServer();
    auto res = client->Get("/Config_VX7_GooglePlay.json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500);
    // A broken file has its own error number and status 500, which sets it apart from the 404 of a
    // store that has no file.
    EXPECT_EQ(nlohmann::json::parse(res->body)["error"], 6002);
}

TEST_F(BackendServerTest, NewsFollowTheRequestedLanguageStoreAndGame) {
    // "every store" names no store and so turns up for both store 2 and store 16. The other items
    // each differ from the defaults in store, language or game.
    AddNews("every store");
    AddNews("google play", {"--store", "GooglePlay", "--priority", "5"});
    AddNews("amazon", {"--store", "Amazon"});
    AddNews("russian", {"--lang", "Russian"});
    AddNews("other game", {"--game", "7"});
    StartServer();

    struct Case {
        const char* form;
        std::vector<std::string> titles;
    };
    // Priority comes before age: "google play" has 5 and leads for store 2. Language 3 gets an
    // empty list, not the English items, and the unknown store 50 with game 999 is no error
    // either: error stays 0 and the list is empty.
    for (const Case& c : std::vector<Case>{
             {"store=2&lang=1&game=118", {"google play", "every store"}},
             // Same priority: the newest first, since the game shows only the first item.
             {"store=16&lang=1&game=118", {"amazon", "every store"}},
             {"store=2&lang=2&game=118", {"russian"}},
             {"store=2&lang=3&game=118", {}},
             {"store=2&lang=1&game=7", {"other game"}},
             {"store=50&lang=1&game=999", {}},
         }) {
        auto answer = PostForm("/api/News/Get/Alone", c.form);
        EXPECT_EQ(answer["error"], 0) << c.form;
        EXPECT_EQ(Titles(answer), c.titles) << c.form;
    }
    // Without accounts, personal news are the game's news.
    EXPECT_EQ(Titles(PostForm("/api/News/Get/Personal/Alone", kGameForm)),
              (std::vector<std::string>{"google play", "every store"}));
}

TEST_F(BackendServerTest, NewsItemsCarryTheMembersTheGameReads) {
    auto png = SampleData::NewsPicturePng(8, 4);
    WriteFile(dir / "banner.png", png);
    // The priority keeps this item at index 0. At equal priority the later "plain" would come
    // first and the checks by index below would look at the wrong item.
    AddNews("with picture", {"--link", "https://example.test/game", "--button", "Play", "--picture",
                             (dir / "banner.png").string(), "--priority", "1"});
    AddNews("plain");
    StartServer();

    auto answer = PostForm("/api/News/Get/Alone", kGameForm);
    ASSERT_EQ(answer["Items"].size(), 2u);
    std::set<std::string> members;
    // Collected as a set and compared for equality, so an extra member fails the test just as a
    // missing one does.
    for (const auto& [key, value] : answer["Items"][0].items()) members.insert(key);
    EXPECT_EQ(members, (std::set<std::string>{"Id", "ActiveButton", "ButtonName", "ButtonLink", "Active",
                                              "ActivePicture", "PictureLink", "LocalPictureLink", "Note",
                                              "Lang", "Type", "Description"}));
    const auto& item = answer["Items"][0];
    EXPECT_EQ(item["Id"], 1);
    EXPECT_EQ(item["Note"], "text of with picture");
    EXPECT_EQ(item["ButtonName"], "Play");
    EXPECT_EQ(item["ButtonLink"], "https://example.test/game");
    EXPECT_EQ(item["ActiveButton"], true);
    EXPECT_EQ(item["ActivePicture"], true);
    EXPECT_EQ(item["Lang"], 1);
    EXPECT_EQ(item["Type"], 1);

    // The picture link leads back to this server and to the same bytes.
    std::string link = item["PictureLink"];
    // The port is known only once the server runs. What follows this prefix in the link is the
    // path to ask the client for.
    std::string prefix = "http://127.0.0.1:" + std::to_string(server->port());
    ASSERT_EQ(link.rfind(prefix, 0), 0u) << link;
    auto picture = client->Get(link.substr(prefix.size()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(picture->body, png);

    // Without a picture or a button both flags are false, and the link member is still there as an
    // empty string.
    const auto& plain = answer["Items"][1];
    EXPECT_EQ(plain["ActivePicture"], false);
    EXPECT_EQ(plain["PictureLink"], "");
    EXPECT_EQ(plain["ActiveButton"], false);
    auto missing = client->Get("/pictures/nothing_here.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST_F(BackendServerTest, PictureLinksNeverComeFromTheRequestsHostHeader) {
    WriteFile(dir / "banner.png", SampleData::NewsPicturePng(8, 4));
    AddNews("with picture", {"--picture", (dir / "banner.png").string()});
    // Bound to every address, the link names the one the connection came in on.
    for (const char* bind : {"127.0.0.1", "0.0.0.0"}) {
        SCOPED_TRACE(bind);
        BackendServerOptions options;
        options.bindHost = bind;
        StartServer(options);
        // The Host header is whatever the client sends. A link built from it would point at
        // evil.example instead of this server.
        auto res = client->Post("/api/News/Get/Alone", {{"Host", "evil.example:80"}}, kGameForm,
                                "application/x-www-form-urlencoded");
        ASSERT_TRUE(res);
        auto answer = nlohmann::json::parse(res->body, nullptr, false);
        ASSERT_EQ(answer["Items"].size(), 1u) << res->body;
        EXPECT_EQ(answer["Items"][0]["PictureLink"],
                  "http://127.0.0.1:" + std::to_string(server->port()) + "/pictures/banner.png");
    }
}

TEST_F(BackendServerTest, ChannelListHoldsTheVideoItemsOfTheLanguage) {
    // The channel keeps only the videos of the language, and itemId carries that language. The
    // video of game 7 is still listed, so the game does not count here.
    AddNews("announcement");
    AddNews("english video", {"--type", "Video", "--game", "7"});
    AddNews("russian video", {"--type", "Video", "--lang", "Russian"});
    StartServer();
    EXPECT_EQ(Titles(PostForm("/api/News/Get/Channel", "itemId=1")),
              std::vector<std::string>{"english video"});
    EXPECT_EQ(PostForm("/api/News/Get/Channel", "itemId=English")["error"], 6110);
}

TEST_F(BackendServerTest, BadRequestsGetTheErrorEnvelope) {
    // With an item stored, a request that was read too leniently would return it, and the empty
    // list expected below would fail.
    AddNews("news");
    StartServer();
    // Covers missing and empty fields and numbers that a lax parser would let through: a trailing
    // space (%20), hexadecimal, a decimal point and a sign. 70000 does not fit into 16 bits, whose
    // largest value is 65535.
    for (const char* form :
         {"", "lang=1&game=118", "store=2&game=118", "store=2&lang=1", "store=2&lang=x&game=118",
          "store=2&lang=1&game=70000", "store=-1&lang=1&game=118", "store=2&lang=1%20&game=118",
          "store=2&lang=&game=118", "store=2&lang=0x1&game=118", "store=2&lang=1.0&game=118"}) {
        int status = 0;
        auto answer = PostForm("/api/News/Get/Alone", form, &status);
        EXPECT_EQ(status, 200) << form;
        EXPECT_EQ(answer, nlohmann::json::parse(R"({"error": 6110, "Items": []})")) << form;
    }
    // The values are good ones, but sent as JSON they are not read as form fields, so the answer
    // is that of a request without them.
    auto json = client->Post("/api/News/Get/Alone", R"({"store":2,"lang":1,"game":118})", "application/json");
    ASSERT_TRUE(json);
    EXPECT_EQ(nlohmann::json::parse(json->body)["error"], 6110);

    // Results can be moved but not copied, so they are pushed one by one instead of listed in
    // braces. The second one has a known path with the wrong method, which counts as an unknown
    // route too.
    std::vector<httplib::Result> unknownRoutes;
    unknownRoutes.push_back(
        client->Post("/api/News/Get/Everything", kGameForm, "application/x-www-form-urlencoded"));
    unknownRoutes.push_back(client->Get("/api/News/Get/Alone"));
    unknownRoutes.push_back(client->Get("/nothing"));
    for (const auto& res : unknownRoutes) {
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
        EXPECT_EQ(nlohmann::json::parse(res->body), nlohmann::json({{"error", 720}}));
    }
}

TEST_F(BackendServerTest, SqlMetacharactersStayPlainText) {
    const std::string title = "x'); DROP TABLE news; --";
    const std::string text = "100% \"quoted\" \\ back_slash ' OR '1'='1";
    ASSERT_EQ(Admin({"news", "add", "--game", "118", "--lang", "1", "--title", title, "--text", text}), 0)
        << adminErr;
    StartServer();

    // Decoded, the first form asks for language "1 OR 1=1". Each form has one value that starts
    // with a valid number and goes on with SQL, so it must be refused as a whole and not read up
    // to the first odd character.
    for (const char* form :
         {"store=2&lang=1%20OR%201%3D1&game=118", "store=2&lang=1&game=118%3B%20DROP%20TABLE%20news",
          "store=2%27%29%3B--&lang=1&game=118"}) {
        EXPECT_EQ(PostForm("/api/News/Get/Alone", form)["error"], 6110) << form;
    }
    // The item coming back shows that the table is still there, and the exact comparison that
    // quotes, percent signs and backslashes were stored unchanged.
    auto answer = PostForm("/api/News/Get/Alone", kGameForm);
    ASSERT_EQ(answer["Items"].size(), 1u);
    EXPECT_EQ(answer["Items"][0]["Description"], title);
    EXPECT_EQ(answer["Items"][0]["Note"], text);
}

TEST_F(BackendServerTest, NewsAppearAndEndOnTheirDates) {
    // Turns an offset in days from the clock's present time into the text --start and --end take;
    // negative offsets lie in the past.
    auto day = [](double days) { return NewsStore::DateText(Clock::UtcNow().AddDays(days)); };
    AddNews("always");
    AddNews("starts tomorrow", {"--start", day(1)});
    AddNews("ended yesterday", {"--end", day(-1)});
    AddNews("running", {"--start", day(-1), "--end", day(1)});
    StartServer();
    EXPECT_EQ(Titles(PostForm("/api/News/Get/Alone", kGameForm)),
              (std::vector<std::string>{"running", "always"}));
    // The server keeps running while the clock moves, so dates have to be checked at each request.
    // Two days on, "running" is past its end at day 1 and "starts tomorrow" has begun.
    Clock::Advance(TimeSpan::FromDays(2));
    EXPECT_EQ(Titles(PostForm("/api/News/Get/Alone", kGameForm)),
              (std::vector<std::string>{"starts tomorrow", "always"}));
}

TEST_F(BackendServerTest, LogsEachRequestOnOneLineWithoutFormValues) {
    StartServer();
    LogCapture log;
    PostForm("/api/News/Get/Alone", "store=2&lang=1&game=118&token=SECRET_TOKEN");
    client->Get("/Config_VX7_Nope.json");
    // %0A decodes to a line break. Written out as it is, it would make the rest of the path look
    // like a log line of its own; the log is expected to show a question mark in its place.
    client->Get("/forged%0AINFO    [BackendServer::Request] GET /admin 200");
    // A request's line is written after its answer; stopping waits for the request threads.
    server->Stop();
    EXPECT_EQ(log.Count("[BackendServer::Request] POST /api/News/Get/Alone 200"), 1) << log.Dump();
    EXPECT_EQ(log.Count("[BackendServer::Request] GET /Config_VX7_Nope.json 404"), 1) << log.Dump();
    EXPECT_FALSE(log.Contains("SECRET_TOKEN"));
    EXPECT_TRUE(log.Contains("GET /forged?INFO")) << log.Dump();
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
}

}  // namespace
}  // namespace zr::server::test
