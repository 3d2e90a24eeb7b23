// WebRequest over real sockets: libcurl against a cpp-httplib server on the loopback interface.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEngine.h"

// Debian's libstb implements this one, but its header declares it only with the implementation.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int stride, int x, int y, int n,
                                                int* outLength);

namespace zr::test {
namespace {

// Builds RGBA pixels that differ by index, so a swapped or shifted pixel shows up. Red is i * 40
// and fits a byte up to i = 6; a picture of more than 7 pixels would wrap around.
std::string MakePng(int width, int height) {
    std::string pixels;
    for (int i = 0; i < width * height; ++i) pixels += {char(i * 40), char(255 - i), char(7), char(200)};
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(reinterpret_cast<const unsigned char*>(pixels.data()),
                                               width * 4, width, height, 4, &length);
    // Copies the bytes before the buffer that stb allocated is released on the next line.
    std::string bytes(reinterpret_cast<char*>(png), length);
    std::free(png);
    return bytes;
}

class WebRequestLoopbackTest : public EngineTest {
protected:
    // Frames until the request is done; sockets are waited on between frames so the loop does not spin.
    bool TickUntilDone(const std::shared_ptr<WebRequest>& request, int maxFrames = 1000) {
        auto& client = engine->Service<WebClient>();
        // The cap on frames turns a request that hangs into a false return instead of an endless
        // test.
        for (int frame = 0; frame < maxFrames && !request->isDone(); ++frame) {
            client.transport().WaitForActivity(10);
            Tick();
        }
        return request->isDone();
    }

    // Sends and then blocks until the request is done, and hands the same pointer back so that a
    // call can be chained. A request that does not finish marks the test as failed but does not
    // stop it.
    std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request) {
        request->SendWebRequest();
        EXPECT_TRUE(TickUntilDone(request)) << request->url();
        return request;
    }
};

TEST_F(WebRequestLoopbackTest, GetReturnsTheBodyAndSendsRequestHeaders) {
    LoopbackServer server;
    // The reply repeats the header it was sent, so checking the body also proves that the header
    // went out.
    server.http().Get("/config", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("config for " + req.get_header_value("X-Store"), "application/json");
    });
    server.Start();

    auto request = WebRequest::Get(server.Url("/config"));
    request->SetRequestHeader("X-Store", "GooglePlay");
    Send(request);

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "config for GooglePlay");
    EXPECT_EQ(request->data().size(), request->text().size());
    EXPECT_EQ(request->error(), "");
    // Asked for in lower case on purpose: the lookup must ignore the case of header names.
    EXPECT_EQ(request->GetResponseHeader("content-type"), "application/json");
    EXPECT_EQ(engine->Service<WebClient>().RunningCount(), 0u);
}

TEST_F(WebRequestLoopbackTest, ServerErrorIsAProtocolErrorWithStatusAndBody) {
    LoopbackServer server;
    server.http().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("database down", "text/plain");
    });
    server.Start();

    auto request = Send(WebRequest::Get(server.Url("/broken")));

    EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request->responseCode(), 500);
    // The error text is built from the status, and the server's own message stays readable as the
    // body.
    EXPECT_EQ(request->error(), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(request->text(), "database down");
}

TEST_F(WebRequestLoopbackTest, UnreachableAddressesAreConnectionErrors) {
    struct Case {
        std::string url;
        std::string error;
    };
    // Two ways to get no HTTP answer: a port that refuses the connection, and a scheme that is
    // turned down before anything is read. Both end as connection errors with a response code of
    // 0.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(RefusedPort()) + "/", "Couldn't connect to server"},
        // Addresses come from remote data; nothing but http(s) is ever opened.
        {"file:///etc/hostname", "Unsupported protocol"},
    };
    for (const auto& c : cases) {
        auto request = Send(WebRequest::Get(c.url));
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
        EXPECT_EQ(request->responseCode(), 0) << c.url;
    }
}

TEST_F(WebRequestLoopbackTest, FormPostSendsFieldsInOrderUrlEncoded) {
    LoopbackServer server;
    // Filled by the handler before its reply goes out, so they are set once Send has returned.
    std::string body, contentType, decoded;
    server.http().Post("/api/News/Get/Alone", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        decoded = req.get_param_value("a b&c");
        res.set_content("{\"error\":0}", "application/json");
    });
    server.Start();

    WWWForm form;
    form.AddField("store", 2);
    form.AddField("lang", "a b&c");
    // Names are encoded just like values. A space becomes %20 and not a plus sign, and a real plus
    // becomes %2B, so the server cannot take one for the other.
    form.AddField("a b&c", "x=y+z");
    form.AddField("game", 118);
    auto request = Send(WebRequest::Post(server.Url("/api/News/Get/Alone"), form));

    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->text(), "{\"error\":0}");
    EXPECT_EQ(body, "store=2&lang=a%20b%26c&a%20b%26c=x%3Dy%2Bz&game=118");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    // The server's own parser gets back the original value under the original name, which checks
    // the encoding from the other side.
    EXPECT_EQ(decoded, "x=y+z");
}

TEST_F(WebRequestLoopbackTest, PictureDownloadDecodesPngAndRejectsOtherBodies) {
    LoopbackServer server;
    const std::string png = MakePng(3, 2);
    server.http().Get("/news.png", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(png, "image/png");
    });
    server.http().Get("/not-a-picture", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>gateway</html>", "text/html");
    });
    server.Start();

    auto picture = Send(WebRequest::GetTexture(server.Url("/news.png")));
    // The texture is used right after this, so the test must stop here if the download or the
    // decoding failed.
    ASSERT_EQ(picture->result(), WebRequestResult::Success) << picture->error();
    ASSERT_NE(picture->texture(), nullptr);
    EXPECT_EQ(picture->texture()->width, 3);
    EXPECT_EQ(picture->texture()->height, 2);
    ASSERT_EQ(picture->texture()->pixels.size(), 3u * 2 * 4);
    EXPECT_EQ(picture->texture()->pixels[4 * 5 + 0], 200);  // red of the last pixel, 5 * 40
    // Green of the same pixel, 255 - 5.
    EXPECT_EQ(picture->texture()->pixels[4 * 5 + 1], 250);

    auto page = Send(WebRequest::GetTexture(server.Url("/not-a-picture")));
    // The transfer itself worked, so the status stays 200 and the body can still be read; the
    // decoding failed, which leaves no texture and sets an error.
    EXPECT_EQ(page->result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(page->responseCode(), 200);
    EXPECT_EQ(page->texture(), nullptr);
    EXPECT_FALSE(page->error().empty());
    EXPECT_EQ(page->text(), "<html>gateway</html>");
}

TEST_F(WebRequestLoopbackTest, TlsPeersAreVerifiedAgainstTheTrustedCertificates) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    server.http().Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secure", "text/plain");
    });
    server.Start();

    // The server's certificate is self-signed: unknown to the system's store.
    auto untrusted = Send(WebRequest::Get(server.Url("/config")));
    // The connection ends during the TLS handshake, before any HTTP is exchanged. Hence a
    // connection error and an empty body rather than a status.
    EXPECT_EQ(untrusted->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(untrusted->error(), "SSL peer certificate or SSH remote key was not OK");
    EXPECT_EQ(untrusted->text(), "");

    // Names the server's certificate as a trusted one, with verification still on. The setting
    // applies to requests sent from here on, so the same address now succeeds within the same
    // engine.
    engine->Service<WebClient>().settings().caFile = LoopbackCertificateFile();
    auto trusted = Send(WebRequest::Get(server.Url("/config")));
    EXPECT_EQ(trusted->result(), WebRequestResult::Success) << trusted->error();
    EXPECT_EQ(trusted->text(), "secure");
}

TEST_F(WebRequestLoopbackTest, ServerThatNeverAnswersTimesOut) {
    SilentPort silent;
    auto request = WebRequest::Get(silent.Url("/config"));
    // In seconds. Nothing answers on this port, so the timeout is what ends the request, and it
    // has to do so within the frame limit of TickUntilDone.
    request->timeout = 1;
    Send(request);

    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Timeout was reached");
}

TEST_F(WebRequestLoopbackTest, RequestsRunningWhenTheEngineEndsAreAborted) {
    SilentPort silent;
    auto request = WebRequest::Get(silent.Url("/slow"));
    request->SendWebRequest();
    // A few frames get the transfer under way. The assertion after them makes sure the request is
    // still running, or the shutdown would have nothing to abort.
    Tick(3);
    ASSERT_FALSE(request->isDone());

    engine.reset();  // the curl handles go with it; the sanitizer reports anything left behind

    // The test's shared pointer keeps the request alive past the engine. Whoever still holds one
    // must find it finished, with the same error that Abort() gives.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
}

}  // namespace
}  // namespace zr::test
