// Game code's view of web requests, driven by the scripted transport: frames until a reply,
// routines waiting on requests, aborts and the mapping of replies to results.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/web/FakeWebTransport.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "tests/support/TestEngine.h"

namespace zr::test {
namespace {

constexpr const char* kUrl = "https://backend.test/api/News/Get/Alone";

class FakeWebTransportTest : public EngineTest {
protected:
    // The base class goes first because it creates the engine that the fake transport is installed
    // into.
    void SetUp() override {
        EngineTest::SetUp();
        web = &FakeWebTransport::Install(*engine);
    }
    // Points at what Install returns. The fixture does not delete it, and it must not be used once
    // the engine is gone.
    FakeWebTransport* web = nullptr;
};

TEST_F(FakeWebTransportTest, ScriptedReplyArrivesAfterItsFrames) {
    // A delay of 3 means the reply is there after the third tick: two ticks leave the request in
    // progress.
    web->Respond(kUrl, 200, "{\"error\":0}", 3);
    auto request = WebRequest::Get(kUrl);
    request->SendWebRequest();

    Tick(2);
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::InProgress);
    Tick();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->text(), "{\"error\":0}");
    // An assertion rather than an expectation, because the next line indexes the list.
    ASSERT_EQ(web->sent().size(), 1u);
    EXPECT_EQ(web->sent()[0].method, "GET");
}

TEST_F(FakeWebTransportTest, RepliesMapToResults) {
    // One scripted reply and what the request must make of it. The texture flag picks GetTexture
    // over Get, which adds the decoding step.
    struct Case {
        const char* name;
        FakeWebTransport::Reply reply;
        bool texture;
        WebRequestResult result;
        std::string error;
    };
    // The checks rank in this order: a transport error first, then the status, then the picture.
    // That is why a 500 with an undecodable body is a ProtocolError, while the same kind of body
    // under a 200 is a DataProcessingError. A 302 that reaches the request counts as an error too,
    // and its text has no reason phrase.
    const Case cases[] = {
        {"not found", {404, "missing"}, false, WebRequestResult::ProtocolError, "HTTP/1.1 404 Not Found"},
        {"redirect left over", {302, ""}, false, WebRequestResult::ProtocolError, "HTTP/1.1 302"},
        {"dead host",
         {0, "", "Couldn't resolve host name"},
         false,
         WebRequestResult::ConnectionError,
         "Couldn't resolve host name"},
        {"no content", {204, ""}, false, WebRequestResult::Success, ""},
        {"text as picture",
         {200, "hello"},
         true,
         WebRequestResult::DataProcessingError,
         "Not a PNG or JPEG picture"},
        {"picture behind an error",
         {500, "oops"},
         true,
         WebRequestResult::ProtocolError,
         "HTTP/1.1 500 Internal Server Error"},
    };
    for (const auto& c : cases) {
        // Each case has its own address, so a reply scripted for one cannot be used up by another.
        const std::string url = std::string("https://backend.test/") + c.name;
        web->Script(url, c.reply);
        auto request = c.texture ? WebRequest::GetTexture(url) : WebRequest::Get(url);
        request->SendWebRequest();
        Tick();
        EXPECT_EQ(request->result(), c.result) << c.name;
        EXPECT_EQ(request->error(), c.error) << c.name;
        // Without an HTTP answer there is no status, so a transport error must report 0; the 404
        // case reports 404.
        EXPECT_EQ(request->responseCode(), c.reply.transportError.empty() ? c.reply.status : 0) << c.name;
    }
}

TEST_F(FakeWebTransportTest, RepliesToOneUrlAreUsedInOrderAndTheLastRepeats) {
    // Queued ahead of the good reply for the same address. Three requests therefore see the
    // failure, then "second", then "second" again, as the last entry stays in use.
    web->Fail(kUrl);
    web->Respond(kUrl, 200, "second");
    std::vector<WebRequestResult> results;
    for (int i = 0; i < 3; ++i) {
        auto request = WebRequest::Post(kUrl, WWWForm());
        request->SendWebRequest();
        Tick();
        results.push_back(request->result());
    }
    EXPECT_EQ(results, (std::vector{WebRequestResult::ConnectionError, WebRequestResult::Success,
                                    WebRequestResult::Success}));
}

TEST_F(FakeWebTransportTest, RoutinesWaitForTheRequest) {
    // One scripted reply serves both routines below, since the last reply to an address repeats.
    web->Respond(kUrl, 200, "news", 2);
    std::string seenByWait, seenByUntil;
    std::int64_t resumedAtFrame = 0;

    // A coroutine made from a lambda reaches its captures through the lambda object, which is not
    // copied into the coroutine. Both lambdas are named locals so that they outlive the ticks that
    // resume them; starting a temporary lambda would leave dangling references.
    auto viaWait = [&]() -> Routine {
        auto request = WebRequest::Get(kUrl);
        co_await WebRequest::Wait(request);  // sends it as well
        seenByWait = request->text();
        resumedAtFrame = Time::frameCount();
    };
    auto viaUntil = [&]() -> Routine {
        auto r = WebRequest::Get(kUrl);
        r->SendWebRequest();
        // Captures the shared pointer by value, so the condition itself keeps the request alive
        // while the routine is suspended.
        Until done{[r] { return r->isDone(); }};
        co_await std::move(done);
        seenByUntil = r->text();
    };
    engine->routines().Start(viaWait());
    engine->routines().Start(viaUntil());
    // Read before the first tick, so a reply with a delay of 2 is expected at this count plus 2.
    const std::int64_t startFrame = Time::frameCount();

    Tick(5);
    EXPECT_EQ(seenByWait, "news");
    EXPECT_EQ(seenByUntil, "news");
    // The reply lands in the second frame's web poll; the routine phase of that frame resumes it.
    EXPECT_EQ(resumedAtFrame, startFrame + 2);
}

TEST_F(FakeWebTransportTest, AbortEndsTheRequestAndDropsTheTransfer) {
    web->Respond(kUrl, 200, "late", 5);
    auto request = WebRequest::Get(kUrl);
    request->SendWebRequest();
    Tick(2);

    // Takes effect at once: the request is done and has its error before another frame runs.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(web->cancelledCount(), 1u);

    // Runs well past the frame in which the scripted reply was due, to show that a late answer
    // cannot overwrite the aborted state or fill in the text.
    Tick(10);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(request->text(), "");
    EXPECT_EQ(engine->Service<WebClient>().RunningCount(), 0u);
}

TEST_F(FakeWebTransportTest, TheEngineWaitsOnTheWallClockWhileARequestIsInFlight) {
    web->Respond(kUrl, 200, "a", 2);
    web->Respond("https://backend.test/b", 200, "b", 4);
    EXPECT_FALSE(engine->IsWaitingOnWallClock());
    auto first = WebRequest::Get(kUrl);
    auto second = WebRequest::Get("https://backend.test/b");
    first->SendWebRequest();
    second->SendWebRequest();
    // True as soon as the requests are sent, with no tick between.
    EXPECT_TRUE(engine->IsWaitingOnWallClock());
    Tick(2);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(engine->IsWaitingOnWallClock()) << "the second is still out";
    // The second reply needs 4 frames and just 2 have run. Aborting it takes the last running
    // request away, and the wait ends without another tick.
    second->Abort();
    EXPECT_FALSE(engine->IsWaitingOnWallClock());
}

TEST_F(FakeWebTransportTest, SendingTwiceSendsOnce) {
    web->Respond(kUrl, 200, "once");
    auto request = WebRequest::Get(kUrl);
    request->SendWebRequest();
    // The second call must leave the running request alone; a restart would show up as a second
    // entry in the sent list.
    request->SendWebRequest();
    Tick();
    EXPECT_EQ(web->sent().size(), 1u);
    EXPECT_EQ(request->result(), WebRequestResult::Success);
}

TEST_F(FakeWebTransportTest, RequestWithoutTimeoutGetsTheClientDefault) {
    // Changed before the requests are sent, because the default is filled in on sending. A request
    // that sets its own timeout keeps it, so 2 wins over 7 for the second one.
    engine->Service<WebClient>().settings().totalTimeoutSeconds = 7;
    web->Respond(kUrl, 200, "");
    auto plain = WebRequest::Get(kUrl);
    auto quick = WebRequest::Get(kUrl);
    quick->timeout = 2;
    plain->SendWebRequest();
    quick->SendWebRequest();
    // No tick has run yet: the transport records a request when it is sent, in the order of the
    // calls.
    ASSERT_EQ(web->sent().size(), 2u);
    EXPECT_EQ(web->sent()[0].timeoutSeconds, 7);
    EXPECT_EQ(web->sent()[1].timeoutSeconds, 2);
}

}  // namespace
}  // namespace zr::test
