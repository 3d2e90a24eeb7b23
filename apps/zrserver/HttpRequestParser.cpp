/*
 * Steps a resumable state machine over a connection's buffer to find the end of one request. Parse
 * picks a step by _stage; line-based stages go through NextLine, which enforces the size limits
 * and moves _pos on, and the step then checks the line and chooses the next stage. Steps return
 * NeedMore for "nothing final yet", so Parse keeps looping until bytes run out or Finish or Refuse
 * sets a final stage. All positions are offsets into the buffer, so it may be reallocated between
 * calls but must keep its earlier bytes.
 */
#include "apps/zrserver/HttpRequestParser.h"

#include <algorithm>
#include <array>

namespace zr::server {
namespace {

using Status = HttpRequestParser::Status;

// The methods the request handling knows; anything else would be refused there after the
// connection had already been read further.
constexpr std::array<std::string_view, 9> kMethods{"GET",     "HEAD",    "POST",  "PUT",  "DELETE",
                                                   "OPTIONS", "CONNECT", "TRACE", "PATCH"};
// Leading zeros count too, so a size written with 17 digits is refused even if its value is small.
constexpr std::size_t kMaxChunkSizeDigits = 16;

bool IsTokenByte(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    // The empty check is needed because all_of is true for an empty range; it is what refuses a
    // header line that starts with its colon.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsTokenByte(c); });
}

// Visible ASCII, the only bytes of a request line besides its two spaces.
bool IsVisible(unsigned char c) {
    return c > 0x20 && c < 0x7f;
}

// Header values may hold tabs, spaces, visible ASCII and bytes above 0x7f, never other control
// bytes (a bare CR among them).
bool IsValueByte(unsigned char c) {
    // The parameter is unsigned so that bytes above 0x7f do not turn negative and fail the
    // comparison where char is signed.
    return c == '\t' || (c >= 0x20 && c != 0x7f);
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool SameLetters(std::string_view a, std::string_view b) {
    // Folds ASCII letters only, so the result does not depend on the locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Digits only; a value above `max` comes back as max + 1.
bool ReadDecimal(std::string_view text, std::size_t max, std::size_t& value) {
    if (text.empty()) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Capping at every digit keeps the product from overflowing however long the number is.
        // With max 65536, "99999999" runs 9, 99, 999, 9999, then stays at 65537.
        value = std::min(value * 10 + static_cast<std::size_t>(c - '0'), max + 1);
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsHttpVersion(std::string_view text) {
    // The size test comes first and keeps the indexes 5 to 7 in range.
    return text.size() == 8 && text.starts_with("HTTP/") && text[5] >= '0' && text[5] <= '9' &&
           text[6] == '.' && text[7] >= '0' && text[7] <= '9';
}

}  // namespace

HttpRequestParser::Status HttpRequestParser::Parse(std::string_view buffer) {
    for (;;) {
        std::string_view line;
        Status status = Status::NeedMore;
        switch (_stage) {
            case Stage::Done:
                return Status::Complete;
            case Stage::Refused:
                return Status::Refused;
            case Stage::RequestLine:
                if (!NextLine(buffer, line, status)) return status;
                // Empty lines before a request are allowed, and are not part of it.
                if (line.empty()) {
                    // The head limit is counted from _begin, so skipped empty lines do not use it
                    // up; the request line limit counts from the buffer's start and does include
                    // them.
                    _begin = _pos;
                    continue;
                }
                status = ReadRequestLine(line);
                break;
            case Stage::Headers:
                if (!NextLine(buffer, line, status)) return status;
                status = ReadHeader(line, static_cast<std::size_t>(line.data() - buffer.data()));
                break;
            case Stage::Body:
                // The subtraction cannot wrap: _pos only moves over bytes already seen, and the
                // buffer never shrinks between calls.
                if (buffer.size() - _pos < _length) return Status::NeedMore;
                status = Finish(_pos + _length);
                break;
            case Stage::ChunkSize:
                if (!NextLine(buffer, line, status)) return status;
                status = ReadChunkSize(line);
                break;
            case Stage::ChunkData:
                status = ReadChunkData(buffer);
                // NeedMore from ReadChunkData means either "wait for bytes" or "chunk consumed".
                // Only an unchanged stage means waiting; without this test the loop would spin on
                // an incomplete chunk.
                if (_stage == Stage::ChunkData) return status;
                break;
        }
        if (status != Status::NeedMore) return status;
    }
}

bool HttpRequestParser::NextLine(std::string_view buffer, std::string_view& line, Status& status) {
    // The search resumes where the last one ended, so a line arriving in pieces is scanned once.
    // Without a line end, length covers everything received after _pos.
    std::size_t newline = buffer.find('\n', _pos + _searched);
    std::size_t length = (newline == std::string_view::npos ? buffer.size() : newline + 1) - _pos;
    // Each kind of line has its limit, checked before the line is whole so nobody can make the
    // buffer grow past it.
    if (_stage == Stage::RequestLine && _pos + length > _limits.maxLine + 2) {
        status = Refuse(414, "request line too long");
        return false;
    }
    if (_stage == Stage::Headers && _pos - _begin + length > _limits.maxHead) {
        status = Refuse(431, "request head too large");
        return false;
    }
    if (_stage == Stage::ChunkSize && length > kMaxChunkSizeDigits + 2) {
        status = Refuse(400, "chunk size line too long");
        return false;
    }
    if (newline == std::string_view::npos) {
        _searched = length;
        status = Status::NeedMore;
        return false;
    }
    // A line of just "\n" has length 1, and the byte before it belongs to the previous line or
    // lies before the buffer, so the length is tested before that byte is read.
    if (length < 2 || buffer[newline - 1] != '\r') {
        status = Refuse(400, "line not ended by CRLF");
        return false;
    }
    line = buffer.substr(_pos, length - 2);
    _pos += length;
    _searched = 0;
    return true;
}

HttpRequestParser::Status HttpRequestParser::ReadRequestLine(std::string_view line) {
    for (char c : line) {
        if (c != ' ' && !IsVisible(static_cast<unsigned char>(c)))
            return Refuse(400, "control or non-ASCII byte in the request line");
    }
    std::size_t first = line.find(' ');
    // A missing first space is passed on as npos, so the one test below covers lines with no space
    // and with one.
    std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos)
        return Refuse(400, "request line is not METHOD TARGET VERSION");
    std::string_view method = line.substr(0, first);
    std::string_view target = line.substr(first + 1, second - first - 1);
    std::string_view version = line.substr(second + 1);
    if (!IsToken(method)) return Refuse(400, "method is not a token");
    // The comparison is case-sensitive: "get" is a valid token but is answered 501.
    if (std::find(kMethods.begin(), kMethods.end(), method) == kMethods.end())
        return Refuse(501, "unknown method");
    if (target.empty() || (target.front() != '/' && target != "*"))
        return Refuse(400, "target is neither a path nor *");
    // "HTTP/2.0" has the form of a version and gets 505, while "HTTP/2" does not and gets 400.
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return IsHttpVersion(version) ? Refuse(505, "HTTP version other than 1.0 and 1.1")
                                      : Refuse(400, "not an HTTP version");
    _stage = Stage::Headers;
    return Status::NeedMore;
}

HttpRequestParser::Status HttpRequestParser::ReadHeader(std::string_view line, std::size_t offset) {
    if (line.empty()) return EndOfHead();
    // The empty line that ends the head returns before this and is not counted; with a limit of
    // 100 the 101st header is refused.
    if (++_headers > _limits.maxHeaders) return Refuse(431, "too many headers");
    if (line.front() == ' ' || line.front() == '\t') return Refuse(400, "folded header line");
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return Refuse(400, "header line without a colon");
    std::string_view name = line.substr(0, colon);
    // This also refuses a blank between name and colon, as in "Host : x", since a space is not a
    // token byte.
    if (!IsToken(name)) return Refuse(400, "header name is not a token");
    std::string_view raw = line.substr(colon + 1);
    if (!std::all_of(raw.begin(), raw.end(),
                     [](char c) { return IsValueByte(static_cast<unsigned char>(c)); }))
        return Refuse(400, "control byte in a header value");
    std::string_view value = TrimBlanks(raw);

    if (SameLetters(name, "Content-Length")) {
        if (_hasLength) return Refuse(400, "two Content-Length headers");
        // A number that is too large is not refused here: 70000 is stored as 65537 under the
        // default limit, and EndOfHead answers 413 once it knows the framing is not ambiguous.
        if (!ReadDecimal(value, _limits.maxBody, _length))
            return Refuse(400, "Content-Length is not a number");
        _hasLength = true;
    } else if (SameLetters(name, "Transfer-Encoding")) {
        if (_chunked) return Refuse(400, "two Transfer-Encoding headers");
        if (!SameLetters(value, "chunked")) return Refuse(501, "transfer coding other than chunked");
        _chunked = true;
    } else if (SameLetters(name, "Content-Encoding")) {
        // A compressed body is unpacked by the request handling after the size check, so a small
        // one could fill memory.
        if (!value.empty() && !SameLetters(value, "identity")) return Refuse(415, "compressed request body");
    } else if (SameLetters(name, "Expect")) {
        if (expectsContinue()) return Refuse(400, "two Expect headers");
        if (!SameLetters(value, "100-continue")) return Refuse(417, "unknown expectation");
        _expectBegin = offset;
        // The 2 takes in the CRLF, so the range spans the whole line. It is never empty, which is
        // how expectsContinue detects a second Expect header.
        _expectEnd = offset + line.size() + 2;
    }
    return Status::NeedMore;
}

HttpRequestParser::Status HttpRequestParser::EndOfHead() {
    if (_hasLength && _chunked) return Refuse(400, "both Content-Length and chunked framing");
    if (_chunked) {
        _stage = Stage::ChunkSize;
        return Status::NeedMore;
    }
    // Without a body the request ends at _pos, which NextLine has already moved past the empty
    // line.
    if (!_hasLength || _length == 0) return Finish(_pos);
    if (_length > _limits.maxBody) return Refuse(413, "body too large");
    _stage = Stage::Body;
    return Status::NeedMore;
}

// A size of 0 leaves the stage at ChunkSize and sets _lastChunk, so the following line comes back
// here and must be empty. Chunk extensions such as "5;a=b" are refused because ';' is no hex
// digit.
HttpRequestParser::Status HttpRequestParser::ReadChunkSize(std::string_view line) {
    // After the last chunk only the empty line may follow: no trailers.
    if (_lastChunk) return line.empty() ? Finish(_pos) : Refuse(400, "trailers after the last chunk");
    if (line.empty() || line.size() > kMaxChunkSizeDigits) return Refuse(400, "bad chunk size");
    std::size_t size = 0;
    for (char c : line) {
        int digit = HexDigit(c);
        if (digit < 0) return Refuse(400, "bad chunk size");
        size = std::min(size * 16 + static_cast<std::size_t>(digit), _limits.maxBody + 1);
    }
    // Each accepted size fits what is left, so _bodyBytes never exceeds maxBody and the
    // subtraction cannot wrap. With 60000 of 65536 bytes taken, 5536 remain: "15a0" fits and
    // "15a1" is refused.
    if (size > _limits.maxBody - _bodyBytes) return Refuse(413, "body too large");
    // Many tiny chunks would let the framing grow far past the body it carries.
    if (_pos - _begin > _limits.maxHead + 2 * _limits.maxBody) return Refuse(413, "chunk framing too large");
    _bodyBytes += size;
    _length = size;
    if (size == 0)
        _lastChunk = true;
    else
        _stage = Stage::ChunkData;
    return Status::NeedMore;
}

HttpRequestParser::Status HttpRequestParser::ReadChunkData(std::string_view buffer) {
    // Data and its CRLF are awaited together, so _pos moves once per chunk and a partial chunk
    // leaves the state untouched.
    if (buffer.size() - _pos < _length + 2) return Status::NeedMore;
    if (buffer.substr(_pos + _length, 2) != "\r\n") return Refuse(400, "chunk not ended by CRLF");
    _pos += _length + 2;
    _stage = Stage::ChunkSize;
    return Status::NeedMore;
}

// Only a view of `reason` is kept, so callers must pass text that outlives the parser, as the
// string literals here do.
HttpRequestParser::Status HttpRequestParser::Refuse(int status, std::string_view reason) {
    _stage = Stage::Refused;
    _refusal = status;
    _reason = reason;
    return Status::Refused;
}

// `end` may lie past _pos, since a body of known length is never stepped over; callers take the
// end from end().
HttpRequestParser::Status HttpRequestParser::Finish(std::size_t end) {
    _stage = Stage::Done;
    _end = end;
    return Status::Complete;
}

}  // namespace zr::server
