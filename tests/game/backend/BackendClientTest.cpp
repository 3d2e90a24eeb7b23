/*
 * Exercises the game's backend client from building the form to handing the parsed answer to a
 * ResponseHandler. Most tests queue answers by URL in a fake transport, start a call, and tick
 * frames until the handler completes or fails. The blocking calls need no frames and talk to a
 * loopback HTTP server instead. Settings and the WebController hook are static and shared by all
 * of these tests, so the fixture assigns the ones it relies on before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/web/FakeWebTransport.h"
#include "game/backend/BaseServerApi.h"
#include "game/backend/CryptSHA.h"
#include "game/backend/TransferController.h"
#include "game/storage/RoutineContainer.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

constexpr const char* kHost = "https://backend.test/";

// Installs the fake transport in the engine and points Settings at a test host. UseCustomTransport
// sends calls through TransferController, which retries; one test turns it off to reach the
// library's own path.
class BackendClientTest : public test::EngineTest {
protected:
    FakeWebTransport* web = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        web = &FakeWebTransport::Install(*engine);
        Settings::SetWebHost(kHost);
        Settings::SetMyStore(Store::GooglePlay);
        Settings::MyToken = "tok";
        Settings::UseCustomTransport = true;
        WebController::ExternalRequestToServer = &TransferController::RequestToServer;
    }
    // Frames until `done` or a bound, whichever comes first.
    void TickUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // Tests done before each tick, so a condition that already holds costs no frame. Running
        // out of frames is silent, which is why callers check the outcome afterwards.
        for (int i = 0; i < maxFrames && !done(); ++i) Tick();
    }
};

// Custom values lead the form, then the fields chosen by the Params flags: token from MyToken, and
// storeId=2 for the Google Play store set in SetUp.
TEST_F(BackendClientTest, SendsCustomFieldsThenTheStandardOnesInOrder) {
    SimpleRequest request("api/News/Get/Alone");
    request.CustomValues.emplace_back("lang", "3");
    request.Params = Param::Token | Param::Store;
    web->Respond(std::string(kHost) + "api/News/Get/Alone", 200, R"({"error":0})");
    auto handler = BaseServerApi::CallServerAsync<SimpleRequest, Response>(request);
    TickUntil([&] { return handler->Result().has_value(); });
    ASSERT_EQ(web->sent().size(), 1u);
    EXPECT_EQ(web->sent()[0].method, "POST");
    EXPECT_EQ(web->sent()[0].body, "lang=3&token=tok&storeId=2");
}

TEST_F(BackendClientTest, TheBaseAddressAndTheRouteMeetAtOneSlash) {
    for (const char* host : {"https://backend.test", "https://backend.test/", "https://backend.test//"}) {
        Settings::SetWebHost(host);
        // The list of sent requests grows across the three hosts, so each round compares with its
        // own starting size.
        const std::size_t before = web->sent().size();
        auto handler =
            BaseServerApi::CallServerAsync<SimpleRequest, Response>(SimpleRequest("/api/News/Get/Alone"));
        // Waits only for the request to leave; no answer is queued for this URL.
        TickUntil([&] { return web->sent().size() > before; });
        ASSERT_EQ(web->sent().size(), before + 1) << host;
        EXPECT_EQ(web->sent().back().url, "https://backend.test/api/News/Get/Alone") << host;
    }
}

// The first failure is logged and followed by a two-second pause; the second ends the call. Catch
// hears only the last error, and collecting into a vector would expose a second notification.
TEST_F(BackendClientTest, RetriesOnceTwoSecondsLaterAndFailsWithTheLastError) {
    LogCapture log;
    std::string url = std::string(kHost) + "api/x";
    // Both failures are queued for the same URL and used up in order, one per attempt.
    web->Fail(url, "first refusal");
    web->Fail(url, "second refusal");
    std::vector<std::string> failures;
    float failedAt = -1;
    auto handler = BaseServerApi::CallServerAsync<SimpleRequest, Response>(SimpleRequest("api/x"));
    handler->Catch([&](const ResponseError& e) {
        failures.push_back(e.Message);
        failedAt = Time::time();
    });
    bool pauseOnWallClock = true;
    TickUntil([&] {
        // Between the attempts nothing is in flight, yet the pause stands for real time.
        if (Time::time() > 0.5f && Time::time() < 1.9f) pauseOnWallClock &= engine->IsWaitingOnWallClock();
        return !failures.empty();
    });
    EXPECT_TRUE(pauseOnWallClock);
    EXPECT_FALSE(engine->IsWaitingOnWallClock());
    EXPECT_EQ(failures, std::vector<std::string>{"second refusal"});
    // Two seconds of pause plus a few frames for the two requests.
    EXPECT_NEAR(failedAt, 2.05f, 0.1f);
    EXPECT_EQ(log.Count("[POST] Fail to async connect: " + url + ". Error: "), 2);
    EXPECT_TRUE(log.Contains("Attempt: 2/2"));
    EXPECT_TRUE(log.Contains("[POST] Fail to async connect: " + url + ". All attempts."));
    EXPECT_EQ(handler->Error(), ErrorCode::NOT_CORRECT_DATA) << "no result, so error 10";
}

// A reply with status 500 counts as a failed attempt although the server answered. The 200 queued
// behind it serves the retry.
TEST_F(BackendClientTest, AServerErrorStatusIsRetried) {
    std::string url = std::string(kHost) + "api/x";
    web->Respond(url, 500, "oops");
    web->Respond(url, 200, R"({"error":0})");
    auto handler = BaseServerApi::CallServerAsync<SimpleRequest, Response>(SimpleRequest("api/x"));
    // 400 frames are over 6 s, enough to outlast the two-second pause.
    TickUntil([&] { return handler->Result().has_value(); }, 400);
    ASSERT_TRUE(handler->Result());
    EXPECT_EQ(web->sent().size(), 2u);
}

TEST_F(BackendClientTest, OneAttemptFailsAtOnceWithoutWaiting) {
    web->Fail("https://config.test/Config_VX7_GooglePlay.json", "refused");
    std::string failure;
    // The final argument is the number of attempts. With 1 there is no retry and so no pause,
    // which the time check below confirms.
    RoutineContainer::Start(TransferController::RequestToServerGet(
        WebController::DataTransportTask({}, "https://config.test/Config_VX7_GooglePlay.json"), nullptr,
        [&](const std::string& e) { failure = e; }, 1));
    TickUntil([&] { return !failure.empty(); });
    EXPECT_EQ(failure, "refused");
    EXPECT_LT(Time::time(), 0.2f);
}

// An error code inside a well-formed 200 reply is a result, not a failure: Subscribe fires, Catch
// stays quiet, and Error() reports the code from the body.
TEST_F(BackendClientTest, AnErrorInsideTheResponseCompletesThroughResult) {
    web->Respond(std::string(kHost) + "api/x", 200, R"({"Error":6110})");
    bool failed = false;
    int seen = -1;
    auto handler = BaseServerApi::CallServerAsync<SimpleRequest, Response>(SimpleRequest("api/x"));
    handler->Subscribe([&](const Response& r) { seen = r.error; }).Catch([&](const ResponseError&) { failed = true; });
    // While the call is pending Error() gives the same code as a call without a result, so it
    // can't tell the two apart.
    EXPECT_EQ(handler->Error(), ErrorCode::NOT_CORRECT_DATA) << "pending";
    TickUntil([&] { return handler->Result().has_value(); });
    EXPECT_EQ(seen, 6110) << "member names match without regard to case";
    EXPECT_FALSE(failed);
    EXPECT_TRUE(handler->Result()->IsError());
    EXPECT_EQ(handler->Error(), ErrorCode::NOT_CORRECT_PARAMS);

    bool late = false;
    // Subscribe before the call can complete; afterwards the answer has to be read from Result().
    handler->Subscribe([&](const Response&) { late = true; });
    EXPECT_FALSE(late) << "subscribers after completion are not called";
}

TEST_F(BackendClientTest, ABodyThatDoesNotParseFailsTheHandler) {
    LogCapture log;
    // Valid JSON, but the member holds text where a number is expected, so the failure comes from
    // converting the member.
    web->Respond(std::string(kHost) + "api/x", 200, R"({"error":"many"})");
    std::string failure;
    auto handler = BaseServerApi::CallServerAsync<SimpleRequest, Response>(SimpleRequest("api/x"));
    handler->Catch([&](const ResponseError& e) { failure = e.Message; });
    TickUntil([&] { return !failure.empty(); });
    EXPECT_NE(failure.find("member 'error'"), std::string::npos) << failure;
    EXPECT_TRUE(log.Contains("Ошибка при попытке распарсить ответ сервера. Ожидался: Response Получен: "));
}

// Returns the first header whose name matches exactly, case included. The "(none)" text keeps a
// missing header apart from an empty one.
std::string HeaderValue(const WebTransferRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.headers)
        if (key == name) return value;
    return "(none)";
}

TEST_F(BackendClientTest, TheLibrarysOwnTransportAsksForGzipAndDeflate) {
    Settings::UseCustomTransport = false;
    web->Respond(std::string(kHost) + "api/x", 200, R"({"error":0})");
    std::string body;
    // Only a success callback is passed, and a non-empty body is what ends the wait below.
    WebController::RequestToServerAsync(
        WebController::DataTransportTask({{"a", "1"}}, std::string(kHost) + "api/x"),
        [&](const std::string& text) { body = text; }, nullptr);
    TickUntil([&] { return !body.empty(); });
    ASSERT_EQ(web->sent().size(), 1u);
    EXPECT_EQ(web->sent()[0].body, "a=1");
    EXPECT_EQ(HeaderValue(web->sent()[0], "Accept-Encoding"), "gzip, deflate");
}

// The blocking calls, against a real server: no engine, no frames.
TEST(WebControllerBlocking, PostsTheFormAndGetsAndReportsFailures) {
    test::LoopbackServer server;
    // Filled by the server's handler while RequestToServer blocks, so they can be read once it
    // returns.
    std::string seenBody, seenEncoding;
    server.http().Post("/api/x", [&](const httplib::Request& request, httplib::Response& response) {
        seenBody = request.body;
        seenEncoding = request.get_header_value("Accept-Encoding");
        response.set_content(R"({"error":0})", "application/json");
    });
    server.http().Get("/Config_VX7_GooglePlay.json", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("{}", "application/json");
    });
    server.http().Get("/broken", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
    server.Start();

    // The space must arrive as %20 and the ampersand as %26; a bare ampersand would split the note
    // into two fields.
    Result posted = WebController::RequestToServer(
        WebController::DataTransportTask({{"lang", "3"}, {"note", "a b&c"}}, server.Url("/api/x")));
    EXPECT_TRUE(posted.Success);
    EXPECT_EQ(posted.Error, ServerError::None);
    EXPECT_EQ(posted.Out, R"({"error":0})");
    EXPECT_EQ(seenBody, "lang=3&note=a%20b%26c");
    EXPECT_EQ(seenEncoding, "gzip, deflate");
    EXPECT_EQ(WebController::RequestToServerGet(server.Url("/Config_VX7_GooglePlay.json")), "{}");

    LogCapture log;
    // Nothing accepts connections on this port, so the call fails without any HTTP status and
    // leaves Out empty.
    Result refused = WebController::RequestToServer(WebController::DataTransportTask(
        {}, "http://127.0.0.1:" + std::to_string(test::RefusedPort()) + "/api/x"));
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.Error, ServerError::ServerIsNotAvailable);
    EXPECT_EQ(refused.Out, "");
    // The blocking GET has no Result to carry an error: a 500 gives nullopt, and the reason goes
    // only to the log.
    EXPECT_EQ(WebController::RequestToServerGet(server.Url("/broken")), std::nullopt);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "[WebController::RequestToServerGet] " + server.Url("/broken") + ": HTTP/1.1 500"));
}

TEST(BackendSettings, UnsetAndBlankValuesThrowTheClientsMessages) {
    // Clears what earlier tests left in the static settings; the reset at the end does the same
    // for later ones.
    Settings::Reset();
    // Turns a DalException into its text so messages can be compared. Any other exception escapes
    // and fails the test.
    auto message = [](auto f) {
        try {
            f();
        } catch (const DalException& e) {
            return std::string(e.what());
        }
        return std::string("no throw");
    };
    EXPECT_EQ(message([] { Settings::WebHost(); }), "WebHost in DAL is NULL or Empty");
    // A value of spaces only is refused by the setter itself, with a different message from the
    // getter's.
    EXPECT_EQ(message([] { Settings::SetWebHost("  "); }), "Value (from set) WebHost DAL is NULL or Empty");
    EXPECT_EQ(message([] { Settings::MyStore(); }), "No store in DAL (Possible not yet init)");
    EXPECT_EQ(message([] { Settings::SetMyUserId(0); }), "Not correct user:'0' in DAL (Possible not yet authorized)");
    EXPECT_EQ(message([] { Settings::DeviceId(); }), "No DeviceId in DAL");
    // Unlike the getters above, an unset version yields a placeholder instead of throwing.
    EXPECT_EQ(Settings::Version(), "N/A");
    Settings::Reset();
}

TEST(CryptSHA, HashesUtf8TextAsLowercaseHex) {
    // The expected value is the well-known SHA-256 digest of "abc", 64 hex digits long.
    EXPECT_EQ(CryptSHA::GenerateHash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// This handler is born complete, with no request and no frames, so callers can return it for input
// they reject up front.
TEST(ResponseHandler, NotCorrectParamsIsAlreadyComplete) {
    auto handler = ResponseHandler<Response>::NotCorrectParams();
    EXPECT_EQ(handler->Error(), ErrorCode::NOT_CORRECT_PARAMS);
    ASSERT_TRUE(handler->Exception());
    EXPECT_EQ(handler->Exception()->Message, "not correct params");
}

}  // namespace
}  // namespace zr
