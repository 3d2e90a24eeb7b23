/*
 * Checks what StaticSite serves from a folder: body, type, encoding, tag and status, and which
 * requests get no answer. The StaticSiteTest cases build a real folder on disk, open it in SetUp
 * and call Serve directly through Get, with no network between. An empty optional means the site
 * does not take the request, and it is the server in front that turns this into a 404. The
 * ServerFixture case goes through HTTP for that reason, so that route order, the 404 and the CORS
 * headers are seen as a client sees them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "apps/zrserver/StaticSite.h"
#include "tests/apps/zrserver/ServerFixture.h"
#include "tests/support/TempDir.h"

namespace zr::server::test {
namespace {

// An ofstream does not make missing folders, so the parents are created first; binary mode keeps
// the bytes exactly as given.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The name is compared with its case, and the first match wins. An absent header gives "(none)",
// so a test can tell it from one that is present but empty.
std::string Header(const StaticSite::Answer& answer, const std::string& name) {
    for (const auto& [key, value] : answer.headers)
        if (key == name) return value;
    return "(none)";
}

// The web build's folder: the page, the program with its gzip twin, a script in a subfolder,
// and what must never be served (a hidden file, a link out of the folder).
class StaticSiteTest : public ::testing::Test {
protected:
    // The served root is the inner `site` folder, which leaves outside.txt beside it: a real file
    // that a path with ".." or the link could reach if the checks failed.
    void SetUp() override {
        Write(site / "site/index.html", "<!doctype html>");
        Write(site / "site/zrweb.wasm", "wasm bytes");
        Write(site / "site/zrweb.wasm.gz", "gzip bytes");
        Write(site / "site/page/portals.js", "js");
        Write(site / "site/.profile", "hidden");
        Write(site / "outside.txt", "secret");
        std::filesystem::create_symlink(site / "outside.txt", site / "site/link.txt");
        std::string error;
        auto opened = StaticSite::Open(site / "site", error);
        ASSERT_TRUE(opened) << error;
        served.emplace(std::move(*opened));
    }
    std::optional<StaticSite::Answer> Get(const std::string& path, const std::string& encoding = "",
                                          const std::string& etag = "", const std::string& method = "GET") {
        return served->Serve(
            {.method = method, .path = path, .acceptEncoding = encoding, .ifNoneMatch = etag});
    }

    // Declared before `served`, so it is destroyed after it and the folder outlives the site
    // opened on it.
    zr::test::TempDir site;
    std::optional<StaticSite> served;
};

TEST_F(StaticSiteTest, ServesThePageAndTheProgramWithTheirTypesAndTheGzipTwinWhenTaken) {
    auto page = Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->body, "<!doctype html>");
    EXPECT_EQ(Header(*page, "Content-Type"), "text/html; charset=utf-8");
    EXPECT_EQ(Header(*page, "Cache-Control"), "no-cache");

    auto plain = Get("/zrweb.wasm");
    ASSERT_TRUE(plain);
    EXPECT_EQ(Header(*plain, "Content-Type"), "application/wasm");
    EXPECT_EQ(plain->body, "wasm bytes");
    EXPECT_EQ(Header(*plain, "Content-Encoding"), "(none)");
    // gzip counts wherever it stands in the list, and a lower weight than br's does not matter, as
    // the folder has no br twin.
    for (const char* taken : {"gzip", "br, gzip", "gzip;q=0.5, br"}) {
        auto zipped = Get("/zrweb.wasm", taken);
        ASSERT_TRUE(zipped);
        EXPECT_EQ(zipped->body, "gzip bytes") << taken;
        EXPECT_EQ(Header(*zipped, "Content-Encoding"), "gzip") << taken;
        EXPECT_EQ(Header(*zipped, "Content-Type"), "application/wasm") << "the type of what it unpacks to";
    }
    // A weight of 0 is a refusal in HTTP, and "x-gzipped" merely contains the word, so a plain
    // substring search for gzip would fail here.
    for (const char* refused : {"gzip;q=0", "br", "x-gzipped"})
        EXPECT_EQ(Get("/zrweb.wasm", refused)->body, "wasm bytes") << refused;
    EXPECT_EQ(Header(*Get("/page/portals.js"), "Content-Type"), "text/javascript; charset=utf-8");
}

TEST_F(StaticSiteTest, AnswersAnUnchangedFileWithNotModifiedAndAHeadWithoutBody) {
    auto first = Get("/zrweb.wasm");
    const std::string etag = Header(*first, "ETag");
    // Without this check a missing tag would be sent on as the text "(none)" and the 304 below
    // would test nothing.
    ASSERT_NE(etag, "(none)");
    auto again = Get("/zrweb.wasm", "", etag);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
    // With one tag for both, a cache holding the gzip bytes could be told they are still good for
    // a client that wants the plain ones.
    EXPECT_NE(Header(*Get("/zrweb.wasm", "gzip"), "ETag"), etag) << "each encoding has its own tag";
    auto head = Get("/zrweb.wasm", "", "", "HEAD");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->body.empty());
}

TEST_F(StaticSiteTest, ServesNothingOutsideTheFolderNorHiddenNorAnotherMethod) {
    for (const char* path :
         {"/../outside.txt", "/page/../../outside.txt", "/./index.html", "/.profile", "/link.txt", "/page/",
          "/page", "/missing.js", "relative.html", "/page//portals.js", "/page\\portals.js"})
        EXPECT_FALSE(Get(path)) << path;
    // The file exists in the folder, so only the method can be the reason for the refusal.
    EXPECT_FALSE(Get("/index.html", "", "", "POST"));
    EXPECT_FALSE(Get("/index.html", "", "", "DELETE"));
}

TEST(StaticSiteOpen, RefusesAFolderWithoutThePage) {
    zr::test::TempDir empty;
    std::string error;
    EXPECT_FALSE(StaticSite::Open(empty.path(), error));
    EXPECT_NE(error.find("has no index.html"), std::string::npos) << error;
    EXPECT_FALSE(StaticSite::Open(empty / "missing", error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}

// The server hands whatever its own routes do not take to the site, and lets the game's own
// origins (its addresses, or the one named) read its answers from a page.
TEST_F(ServerFixture, ServesTheWebGameBesideTheBackendWithCorsForTheGamesOrigins) {
    zr::test::TempDir web;
    Write(web / "index.html", "<!doctype html>");
    // The file lies in the data folder's `config` but is requested from the root, so its path
    // could as well name a file of the site.
    WriteFile(data() / "config" / "Config_VX7_YandexWeb.json", R"({"MinVersion": "1.0"})");
    BackendServerOptions options;
    options.webDir = web.path();
    options.webOrigin = "https://games.example";
    StartServer(options);
    auto page = client->Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->body, "<!doctype html>");
    auto config = client->Get("/Config_VX7_YandexWeb.json");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->body, R"({"MinVersion": "1.0"})") << "the backend's routes come first";
    EXPECT_EQ(client->Get("/missing.js")->status, 404);

    // The port is free to vary from run to run, so the server's own origin can be built only after
    // StartServer.
    const std::string own = "http://127.0.0.1:" + std::to_string(server->port());
    for (const std::string& origin : {own, std::string("https://games.example")}) {
        auto res = client->Get("/Config_VX7_YandexWeb.json", {{"Origin", origin}});
        ASSERT_TRUE(res);
        // The header repeats the one origin that asked, not a list or a wildcard, so each allowed
        // origin needs its own request.
        EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), origin);
    }
    auto other = client->Get("/Config_VX7_YandexWeb.json", {{"Origin", "https://elsewhere.example"}});
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));
}

}  // namespace
}  // namespace zr::server::test
