// Finds where one HTTP/1.x request ends in the bytes a client sent, and refuses what a strict
// reader would not accept, before any of it reaches the request handling: a request line that is
// not "METHOD /target HTTP/1.x", control bytes, lines not ended by CRLF, folded or nameless
// headers, two lengths or a length beside chunked framing (the ways to smuggle a second request
// past a reader that frames differently), compressed bodies, and anything over its size limit.
// It is fed the same growing buffer again and again and only looks at bytes it has not seen, so a
// client trickling its request one byte at a time costs no more than one sending it whole.
#pragma once

#include <cstddef>
#include <string_view>

namespace zr::server {

struct HttpRequestLimits {
    std::size_t maxLine = 8 * 1024;   // the request line
    std::size_t maxHead = 16 * 1024;  // request line and headers
    std::size_t maxHeaders = 100;
    std::size_t maxBody = 64 * 1024;  // after chunked framing is taken off
};

class HttpRequestParser {
public:
    enum class Status { NeedMore, Complete, Refused };

    explicit HttpRequestParser(HttpRequestLimits limits = {}) : _limits(limits) {}

    // Reads on in `buffer`, the bytes of the connection from the start of this request (empty lines
    // before it included); between two calls it may only have grown. Once Complete or Refused the
    // answer stays until Reset.
    Status Parse(std::string_view buffer);
    // Starts over for the next request, whose bytes begin at offset 0 of the next buffer.
    void Reset() { *this = HttpRequestParser(_limits); }

    // Complete: the request is buffer[begin(), end()); the bytes after it belong to the next one.
    std::size_t begin() const { return _begin; }
    std::size_t end() const { return _end; }
    // Refused: the status to answer (400, 413, 414, 415, 417, 431, 501 or 505) and a short reason
    // for the log.
    int refusal() const { return _refusal; }
    std::string_view reason() const { return _reason; }

    // The head is whole and asked for "100 Continue" before the body is sent.
    bool headComplete() const { return _stage > Stage::Headers; }
    bool expectsContinue() const { return _expectBegin != _expectEnd; }
    // The "Expect: 100-continue" line, [begin, end) in the buffer; empty without one.
    std::size_t expectBegin() const { return _expectBegin; }
    std::size_t expectEnd() const { return _expectEnd; }

private:
    enum class Stage { RequestLine, Headers, Body, ChunkSize, ChunkData, Done, Refused };

    // The next line from _pos without its CRLF; false while it is still incomplete.
    bool NextLine(std::string_view buffer, std::string_view& line, Status& status);
    Status ReadRequestLine(std::string_view line);
    // `offset`: where the line starts in the buffer.
    Status ReadHeader(std::string_view line, std::size_t offset);
    Status EndOfHead();
    Status ReadChunkSize(std::string_view line);
    Status ReadChunkData(std::string_view buffer);
    Status Refuse(int status, std::string_view reason);
    Status Finish(std::size_t end);

    HttpRequestLimits _limits;
    Stage _stage = Stage::RequestLine;
    std::size_t _pos = 0;       // first byte not yet read
    std::size_t _searched = 0;  // bytes after _pos already known to hold no line end
    std::size_t _begin = 0;
    std::size_t _end = 0;
    std::size_t _headers = 0;
    int _refusal = 0;
    std::string_view _reason;

    bool _hasLength = false;
    bool _chunked = false;
    bool _lastChunk = false;
    std::size_t _length = 0;     // Content-Length, or the current chunk's size
    std::size_t _bodyBytes = 0;  // of all chunks so far
    std::size_t _expectBegin = 0;
    std::size_t _expectEnd = 0;
};

}  // namespace zr::server
