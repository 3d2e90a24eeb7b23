// The strict reader in front of the request handling: where a request ends, and what it refuses.
#include <gtest/gtest.h>

#include <string>

#include "apps/zrserver/HttpRequestParser.h"

namespace zr::server::test {
namespace {

using Status = HttpRequestParser::Status;

struct Case {
    const char* name;
    std::string bytes;
    Status status;
    int refusal = 0;      // Refused: the status answered
    std::size_t end = 0;  // Complete: where the request ends (0: at the end of the bytes)
};

std::string Head(std::string_view requestLine, std::string_view headers = "") {
    return std::string(requestLine) + "\r\nHost: x\r\n" + std::string(headers) + "\r\n";
}

std::vector<Case> Cases() {
    const std::string get = Head("GET /Config_VX7_GooglePlay.json HTTP/1.1");
    std::string manyHeaders;
    for (int i = 0; i < 101; ++i) manyHeaders += "X-" + std::to_string(i) + ": 1\r\n";
    return {
        {"plain get", get, Status::Complete},
        {"pipelined", get + get, Status::Complete, 0, get.size()},
        {"http 1.0", Head("GET / HTTP/1.0"), Status::Complete},
        {"form", Head("POST /api/News/Get/Alone HTTP/1.1", "Content-Length: 5\r\n") + "a=1&bGET",
         Status::Complete, 0, Head("POST /api/News/Get/Alone HTTP/1.1", "Content-Length: 5\r\n").size() + 5},
        {"chunked",
         Head("POST / HTTP/1.1", "Transfer-Encoding: Chunked\r\n") +
             "5\r\nhello\r\nA\r\n0123456789\r\n0\r\n\r\n",
         Status::Complete},
        {"chunk of the whole body",
         Head("POST / HTTP/1.1", "Transfer-Encoding: chunked\r\n") + "10000\r\n" + std::string(65536, 'a') +
             "\r\n0\r\n\r\n",
         Status::Complete},
        {"options *", Head("OPTIONS * HTTP/1.1"), Status::Complete},
        {"tab and high bytes in a value", Head("GET / HTTP/1.1", "X-Name: \tJos\xc3\xa9\r\n"),
         Status::Complete},

        {"NUL in the target", Head(std::string("GET /Config_VX7_\0.json HTTP/1.1", 32)), Status::Refused,
         400},
        {"DEL in the target", Head("GET /a\x7f HTTP/1.1"), Status::Refused, 400},
        {"two spaces", Head("GET  / HTTP/1.1"), Status::Refused, 400},
        {"no version", Head("GET /"), Status::Refused, 400},
        {"bare LF", "GET / HTTP/1.1\nHost: x\n\n", Status::Refused, 400},
        {"bare CR in a value", Head("GET / HTTP/1.1", "X-A: 1\r2\r\n"), Status::Refused, 400},
        {"unknown method", Head("BREW /pot HTTP/1.1"), Status::Refused, 501},
        {"method not a token", Head("G(T / HTTP/1.1"), Status::Refused, 400},
        {"target not a path", Head("GET Config_VX7_GooglePlay.json HTTP/1.1"), Status::Refused, 400},
        {"http 2", Head("GET / HTTP/2.0"), Status::Refused, 505},
        {"not http", Head("GET / HTTX/1.1"), Status::Refused, 400},
        {"space before the colon", Head("GET / HTTP/1.1", "Host : x\r\n"), Status::Refused, 400},
        {"folded header", Head("GET / HTTP/1.1", "X-A: 1\r\n 2\r\n"), Status::Refused, 400},
        {"header without colon", Head("GET / HTTP/1.1", "X-A\r\n"), Status::Refused, 400},
        {"length and chunked", Head("POST / HTTP/1.1", "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n"),
         Status::Refused, 400},
        {"two lengths", Head("POST / HTTP/1.1", "Content-Length: 5\r\nContent-Length: 5\r\n"),
         Status::Refused, 400},
        {"length not a number", Head("POST / HTTP/1.1", "Content-Length: 5a\r\n"), Status::Refused, 400},
        {"negative length", Head("POST / HTTP/1.1", "Content-Length: -1\r\n"), Status::Refused, 400},
        {"body too large", Head("POST / HTTP/1.1", "Content-Length: 65537\r\n"), Status::Refused, 413},
        {"huge length", Head("POST / HTTP/1.1", "Content-Length: 99999999999999999999999\r\n"),
         Status::Refused, 413},
        {"gzip framing", Head("POST / HTTP/1.1", "Transfer-Encoding: gzip, chunked\r\n"), Status::Refused,
         501},
        {"compressed body",
         Head("POST / HTTP/1.1", "Content-Encoding: gzip\r\nContent-Length: 3\r\n") + "abc", Status::Refused,
         415},
        {"other expectation", Head("POST / HTTP/1.1", "Expect: 200-ok\r\n"), Status::Refused, 417},
        {"chunks too large", Head("POST / HTTP/1.1", "Transfer-Encoding: chunked\r\n") + "10001\r\n",
         Status::Refused, 413},
        {"chunk size overflow",
         Head("POST / HTTP/1.1", "Transfer-Encoding: chunked\r\n") + "ffffffffffffffff\r\n", Status::Refused,
         413},
        {"chunk extension", Head("POST / HTTP/1.1", "Transfer-Encoding: chunked\r\n") + "5;a=b\r\nhello\r\n",
         Status::Refused, 400},
        {"chunk without CRLF", Head("POST / HTTP/1.1", "Transfer-Encoding: chunked\r\n") + "5\r\nhelloX\r\n",
         Status::Refused, 400},
        {"trailers", Head("POST / HTTP/1.1", "Transfer-Encoding: chunked\r\n") + "0\r\nX-A: 1\r\n\r\n",
         Status::Refused, 400},
        {"request line too long", "GET /" + std::string(9000, 'a'), Status::Refused, 414},
        {"head too large", "GET / HTTP/1.1\r\nX-Big: " + std::string(17000, 'b'), Status::Refused, 431},
        {"too many headers", Head("GET / HTTP/1.1", manyHeaders), Status::Refused, 431},
    };
}

TEST(HttpRequestParserTest, FindsTheEndOfEachRequestAndRefusesWhatAStrictReaderWouldNot) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        HttpRequestParser parser;
        ASSERT_EQ(parser.Parse(c.bytes), c.status);
        if (c.status == Status::Refused) {
            EXPECT_EQ(parser.refusal(), c.refusal) << parser.reason();
            EXPECT_FALSE(parser.reason().empty());
        } else {
            EXPECT_EQ(parser.end(), c.end ? c.end : c.bytes.size());
        }
    }
}

// A client may send its request one byte at a time; the answer comes at the same byte and is the
// same as for the whole request at once.
TEST(HttpRequestParserTest, ReadsATrickledRequestAsTheWholeOne) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        HttpRequestParser whole;
        whole.Parse(c.bytes);
        HttpRequestParser trickled;
        std::size_t length = 0;
        Status status = Status::NeedMore;
        while (status == Status::NeedMore && length < c.bytes.size())
            status = trickled.Parse(std::string_view(c.bytes).substr(0, ++length));
        ASSERT_EQ(status, c.status);
        EXPECT_EQ(trickled.refusal(), whole.refusal());
        if (status == Status::Complete) {
            EXPECT_EQ(length, whole.end()) << "complete at its last byte, not before or after";
            EXPECT_EQ(trickled.end(), whole.end());
        }
    }
}

TEST(HttpRequestParserTest, SkipsEmptyLinesBeforeARequestAndFindsItsExpectation) {
    const std::string expect = "Expect: 100-continue\r\n";
    const std::string head = Head("POST /api/News/Get/Alone HTTP/1.1", "Content-Length: 3\r\n" + expect);
    const std::string bytes = "\r\n\r\n" + head;
    HttpRequestParser parser;
    ASSERT_EQ(parser.Parse(bytes), Status::NeedMore);
    EXPECT_TRUE(parser.headComplete());
    EXPECT_TRUE(parser.expectsContinue());
    EXPECT_EQ(bytes.substr(parser.expectBegin(), parser.expectEnd() - parser.expectBegin()), expect);
    ASSERT_EQ(parser.Parse(bytes + "a=1"), Status::Complete);
    EXPECT_EQ(parser.begin(), 4u);
    EXPECT_EQ(parser.end(), bytes.size() + 3);

    parser.Reset();
    EXPECT_EQ(parser.Parse("GET / HTTP/1.1\r\n"), Status::NeedMore);
    EXPECT_FALSE(parser.headComplete());
}

}  // namespace
}  // namespace zr::server::test
