#include "apps/zrserver/ConfigFiles.h"
#include "apps/zrserver/SampleData.h"
#include "tests/apps/zrserver/ServerFixture.h"

namespace zr::server::test {
namespace {

class AdminCommandsTest : public ServerFixture {
protected:
    // Writes a PNG outside the data folder and returns its path for --picture. The width changes
    // the content but not the file name, and a second call with the same name overwrites the
    // source file.
    std::string Picture(const std::string& name, int width = 6) {
        auto file = dir / (name + ".png");
        WriteFile(file, SampleData::NewsPicturePng(width, 3));
        return file.string();
    }
    // Runs a list command itself, so it overwrites adminOut. The title is the last tab-separated
    // column: a row ending in "banner\tfirst" yields "first". With no news only the header is
    // printed and the result is empty.
    std::vector<std::string> ListedTitles() {
        EXPECT_EQ(Admin({"news", "list"}), 0) << adminErr;
        std::vector<std::string> titles;
        std::istringstream lines(adminOut);
        std::string line;
        std::getline(lines, line);  // header
        while (std::getline(lines, line)) titles.push_back(line.substr(line.rfind('\t') + 1));
        return titles;
    }
    // The smallest set of options the add command accepts; tests append what they need to it.
    std::vector<std::string> AddArgs(const std::string& title) {
        return {"news", "add", "--game", "118", "--lang", "English", "--title", title, "--text", "t"};
    }
};

TEST_F(AdminCommandsTest, AddsListsAndRemovesNewsWithTheirPictures) {
    auto add = AddArgs("first");
    add.insert(add.end(), {"--store", "GooglePlay", "--picture", Picture("banner"), "--start", "2024-05-01"});
    ASSERT_EQ(Admin(add), 0) << adminErr;
    EXPECT_EQ(adminOut, "added news 1\n");
    EXPECT_TRUE(std::filesystem::exists(data() / "pictures" / "banner.png"));
    ASSERT_EQ(Admin(AddArgs("second")), 0) << adminErr;

    ASSERT_EQ(Admin({"news", "list"}), 0);
    // A start given as a day is listed as midnight of that day, an end that was not given as a
    // dash, and the picture by its name without the extension.
    EXPECT_NE(adminOut.find("1\t118\tGooglePlay\tEnglish\t1\t0\t2024-05-01 00:00:00\t-\tbanner\tfirst\n"),
              std::string::npos)
        << adminOut;
    EXPECT_EQ(ListedTitles(), (std::vector<std::string>{"first", "second"}));

    // No other item uses the banner, so its file goes with the item. Removing the same id again
    // finds nothing and fails with 1.
    ASSERT_EQ(Admin({"news", "remove", "--id", "1"}), 0) << adminErr;
    EXPECT_EQ(adminOut, "removed news 1\nremoved picture banner.png\n");
    EXPECT_FALSE(std::filesystem::exists(data() / "pictures" / "banner.png"));
    EXPECT_EQ(ListedTitles(), std::vector<std::string>{"second"});
    EXPECT_EQ(Admin({"news", "remove", "--id", "1"}), 1);
    EXPECT_NE(adminErr.find("no news with id 1"), std::string::npos);
}

TEST_F(AdminCommandsTest, KeepsASharedPictureUntilItsLastItemGoes) {
    // Both items name the same file with the same content, which is accepted and stored once. Item
    // 2 still needs it after item 1 is gone, so only the second removal may delete it.
    auto picture = Picture("shared");
    for (const char* title : {"a", "b"}) {
        auto add = AddArgs(title);
        add.insert(add.end(), {"--picture", picture});
        ASSERT_EQ(Admin(add), 0) << adminErr;
    }
    ASSERT_EQ(Admin({"news", "remove", "--id", "1"}), 0);
    EXPECT_TRUE(std::filesystem::exists(data() / "pictures" / "shared.png"));
    ASSERT_EQ(Admin({"news", "remove", "--id", "2"}), 0);
    EXPECT_FALSE(std::filesystem::exists(data() / "pictures" / "shared.png"));
}

TEST_F(AdminCommandsTest, RefusesABadAddAndStoresNothing) {
    // This file has the right extension but the wrong content, so the refusal has to come from
    // reading it. The copy made below is a real PNG, which leaves the space in its name as the
    // only reason to refuse it.
    WriteFile(dir / "fake.png", "not a picture");
    auto picture = Picture("ok");
    std::filesystem::copy_file(picture, dir / "bad name.png");
    struct Case {
        std::vector<std::string> extra;
        const char* why;
    };
    for (const Case& c : std::vector<Case>{
             {{"--lang", "Klingon"}, "unknown language"},
             {{"--store", "Nowhere"}, "unknown store"},
             {{"--game", "70000"}, "game beyond 16 bits"},
             {{"--title", ""}, "empty title"},
             {{"--start", "2025-02-30"}, "no such day"},
             {{"--start", "01/02/2025"}, "not the documented date form"},
             {{"--start", "2025-03-02", "--end", "2025-03-01"}, "ends before it starts"},
             {{"--colour", "red"}, "unknown option"},
             {{"--picture", (dir / "fake.png").string()}, "not a PNG"},
             {{"--picture", (dir / "bad name.png").string()}, "unsafe picture name"},
             {{"--picture", (dir / "missing.png").string()}, "missing picture"},
         }) {
        // These arguments alone would be accepted, so whatever a case changes is the cause of its
        // refusal.
        std::vector<std::string> args{"news",    "add",     "--game", "118",    "--lang",
                                      "English", "--title", "t",      "--text", "x"};
        // The extras come as pairs of option and value. An option already present gets its value
        // replaced, so that it is not given twice: "--lang", "Klingon" overwrites English, while
        // "--start" is appended.
        for (std::size_t i = 0; i + 1 < c.extra.size(); i += 2) {
            auto it = std::find(args.begin(), args.end(), c.extra[i]);
            if (it != args.end())
                *(it + 1) = c.extra[i + 1];
            else
                args.insert(args.end(), {c.extra[i], c.extra[i + 1]});
        }
        EXPECT_NE(Admin(args), 0) << c.why;
        EXPECT_FALSE(adminErr.empty()) << c.why;
    }
    // Checked after all the cases, so an item stored by any one of them before its refusal would
    // show up here.
    EXPECT_TRUE(ListedTitles().empty());
    EXPECT_NE(AdminRaw({"news", "add", "--game", "118", "--lang", "1", "--title", "t", "--text", "x"}), 0)
        << "no data folder";
}

TEST_F(AdminCommandsTest, OnlyInitSampleMakesAMissingDataFolder) {
    std::filesystem::remove_all(data());
    const std::string expected = "data folder " + data().string() + " does not exist";
    for (auto args : {AddArgs("a"), std::vector<std::string>{"news", "list"},
                      std::vector<std::string>{"news", "remove", "--id", "1"}}) {
        // The second word is add, list or remove and tells which command failed.
        SCOPED_TRACE(args[1]);
        EXPECT_EQ(Admin(args), 1);
        EXPECT_NE(adminErr.find(expected), std::string::npos) << adminErr;
        // A command that made the folder itself would turn a mistyped path into a new, empty
        // store.
        EXPECT_FALSE(std::filesystem::exists(data()));
    }
    EXPECT_EQ(Admin({"init-sample"}), 0) << adminErr;
    EXPECT_TRUE(std::filesystem::is_directory(data()));
}

TEST_F(AdminCommandsTest, RemoveSaysWhenTheIdIsNotANewsId) {
    // This item gets id 1, so a parser that read "1 OR 1=1" only up to the first space would
    // remove it and fail the last check.
    ASSERT_EQ(Admin(AddArgs("kept")), 0) << adminErr;
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"news", "remove"}, "--id N (a news id) is required"},
        {{"news", "remove", "--id", "1 OR 1=1"},
         "--id: '1 OR 1=1' is not a news id (a whole number from 1 to 32767)"},
        {{"news", "remove", "--id", "0"}, "--id: '0' is not a news id"},
        {{"news", "remove", "--id", ""}, "--id: '' is not a news id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Admin(c.args), 2);
        EXPECT_NE(adminErr.find(c.message), std::string::npos) << adminErr;
    }
    EXPECT_EQ(ListedTitles(), std::vector<std::string>{"kept"});
}

TEST_F(AdminCommandsTest, RefusesADifferentPictureUnderAStoredName) {
    // Clients cache pictures by address: new content must come under a new name.
    auto add = AddArgs("a");
    // The stored copy is made from the 6 wide picture before the second Picture call overwrites
    // the source with a 9 wide one. The name is then the same and the bytes differ.
    add.insert(add.end(), {"--picture", Picture("banner", 6)});
    ASSERT_EQ(Admin(add), 0) << adminErr;
    auto replaced = AddArgs("b");
    replaced.insert(replaced.end(), {"--picture", Picture("banner", 9)});
    EXPECT_EQ(Admin(replaced), 1);
    EXPECT_NE(adminErr.find("already stored"), std::string::npos) << adminErr;
    // The refused add must leave no item behind that points at the older picture.
    EXPECT_EQ(ListedTitles(), std::vector<std::string>{"a"});
}

TEST_F(AdminCommandsTest, SampleDataServesTheGamesConfigurationAndNewsOnce) {
    const std::string gameConfig = R"({"MinVersion": "0.8.0", "Marker": "from the game's assets"})";
    WriteFile(dir / "assets" / "ServerData" / "Config_VX7_GooglePlay.json", gameConfig);
    const std::string newsPicture = SampleData::NewsPicturePng(5, 2);
    WriteFile(dir / "assets" / "ServerData" / "News" / "sample_news.png", newsPicture);
    ASSERT_EQ(Admin({"init-sample"}), 0) << adminErr;
    ASSERT_EQ(Admin({"init-sample"}), 0) << adminErr;
    EXPECT_NE(adminOut.find("no sample news added"), std::string::npos);
    EXPECT_EQ(ListedTitles().size(), 3u);

    StartServer();
    auto config = client->Get("/Config_VX7_GooglePlay.json");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->body, gameConfig);
    auto english = PostForm("/api/News/Get/Alone", "store=2&lang=1&game=118");
    auto russian = PostForm("/api/News/Get/Alone", "store=2&lang=2&game=118");
    ASSERT_EQ(english["Items"].size(), 2u);
    ASSERT_EQ(russian["Items"].size(), 1u);
    EXPECT_EQ(russian["Items"][0]["Lang"], 2);
    // The button says what it does: it opens the store's page of the game.
    EXPECT_EQ(english["Items"][0]["ButtonName"], "To the store");
    EXPECT_EQ(russian["Items"][0]["ButtonName"], "В магазин");
    EXPECT_NE(english["Items"][0]["ButtonLink"].get<std::string>().find("/store/"), std::string::npos);
    std::string link = english["Items"][0]["PictureLink"];
    auto picture = client->Get(link.substr(link.find("/pictures/")));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->body, newsPicture) << "the assets' picture";
}

TEST_F(AdminCommandsTest, SampleDataNamesTheWebHostItIsGivenAlsoInAFileKeptFromAnEarlierRun) {
    WriteFile(dir / "assets" / "ServerData" / "Config_VX7_GooglePlay.json",
              R"({"MinVersion": "0.8.0", "WebHost": "http://127.0.0.1:8787/", "Marker": "kept"})");
    const auto webHost = [&] {
        std::ifstream in(data() / "config" / "Config_VX7_GooglePlay.json");
        auto config = nlohmann::json::parse(in, nullptr, false);
        EXPECT_EQ(config["Marker"], "kept");
        return config["WebHost"];
    };
    for (const char* host : {"http://127.0.0.1:9123/", "http://127.0.0.1:9124/"}) {
        ASSERT_EQ(Admin({"init-sample", "--web-host", host}), 0) << adminErr;
        EXPECT_EQ(webHost(), host);
    }
    // The game joins its routes to it: without the slash it would ask "...:9126api/News/...".
    for (const char* host : {"http://127.0.0.1:9126", "http://127.0.0.1:9126//"}) {
        ASSERT_EQ(Admin({"init-sample", "--web-host", host}), 0) << adminErr;
        EXPECT_EQ(webHost(), "http://127.0.0.1:9126/") << host;
    }
    ASSERT_EQ(Admin({"init-sample", "--web-host", "http://127.0.0.1:9124/"}), 0) << adminErr;
    // Not an address, or bytes no address holds (the configuration could not even be written).
    for (const char* host : {"127.0.0.1:9125", "http://",
                             "http://127.\xff\xfe"
                             "0.0.1/",
                             "http://127.0.0.1/ x", "http://127.0.0.1/\n"}) {
        SCOPED_TRACE(host);
        EXPECT_EQ(Admin({"init-sample", "--web-host", host}), 2);
        EXPECT_NE(adminErr.find("is not an http(s) address"), std::string::npos) << adminErr;
        EXPECT_EQ(webHost(), "http://127.0.0.1:9124/");
    }
}

TEST_F(AdminCommandsTest,
       SampleDataWritesAMinimalConfigurationWithoutTheGamesAssetsAndAPlainPictureForABrokenOne) {
    // A picture that is no PNG is named and stands aside for the plain banner.
    WriteFile(dir / "assets" / "ServerData" / "News" / "sample_news.png", "not a picture");
    ASSERT_EQ(Admin({"init-sample"}), 0) << adminErr;
    EXPECT_NE(adminOut.find("sample_news.png is not a PNG picture"), std::string::npos) << adminOut;
    std::string banner;
    ASSERT_TRUE(ReadWholeFile(data() / "pictures" / "sample_news.png", banner));
    EXPECT_EQ(banner, SampleData::NewsPicturePng());
    std::ifstream in(data() / "config" / "Config_VX7_GooglePlay.json");
    auto config = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(config.is_discarded());
    EXPECT_EQ(config["MinVersion"], "0.8.0");
}

}  // namespace
}  // namespace zr::server::test
