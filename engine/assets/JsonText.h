// Reading JSON that comes from outside the build (configuration and server answers, stored
// records, scripts): nesting is limited before any value is built, so a hostile document cannot
// exhaust the stack of whatever later walks, copies or prints the value, and log lines quote a
// bad value only by a short excerpt.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace zr {

class JsonText {
public:
    // Arrays and objects inside one another, the outermost counting 1.
    static constexpr int kMaxDepth = 64;
    // Characters of a value an error message quotes.
    static constexpr std::size_t kExcerptChars = 80;

    // Parses `text` into `out`. False, with `out` left null and `error` saying why (the parser's
    // message, or the depth), when it is not one JSON value or nests deeper than `maxDepth`.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error,
                      int maxDepth = kMaxDepth);
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error,
                      int maxDepth = kMaxDepth);

    // The value as JSON text, cut after `maxChars` characters with "...": what a log line shows
    // of a value, without serialising all of it.
    static std::string Excerpt(const nlohmann::json& value, std::size_t maxChars = kExcerptChars);
    static std::string Excerpt(const nlohmann::ordered_json& value, std::size_t maxChars = kExcerptChars);
    // The start of `text`, cut after `maxChars` bytes (never inside a UTF-8 character) with "...".
    static std::string Prefix(std::string_view text, std::size_t maxChars = kExcerptChars);
};

}  // namespace zr
