// Outside JSON read with a depth limit: documents nested past it are refused before a value is
// built (the stack of a later dump or copy never sees them), and excerpts stay short.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"

namespace zr {
namespace {

std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonText, ReadsDocumentsUpToTheDepthLimitAsNlohmannDoes) {
    for (const std::string& text :
         {std::string(R"({"a": [1, 2.5, "x", null, true, {"b": {}}], "a2": -3, "u": 18446744073709551615})"),
          std::string("\"just a string\""), std::string("[]"), Nested(JsonText::kMaxDepth)}) {
        nlohmann::json value;
        std::string error;
        ASSERT_TRUE(JsonText::Parse(text, value, error)) << text.substr(0, 80) << ": " << error;
        EXPECT_EQ(value, nlohmann::json::parse(text)) << text.substr(0, 80);
    }
    nlohmann::ordered_json ordered;
    std::string error;
    ASSERT_TRUE(JsonText::Parse(R"({"z": 1, "a": {"k": [2]}, "z": 3})", ordered, error)) << error;
    EXPECT_EQ(ordered.dump(), R"({"z":3,"a":{"k":[2]}})") << "order kept, the last duplicate wins";
}

TEST(JsonText, RefusesNestingPastTheLimitWhateverTheDepth) {
    // 100,000 levels crash anything that walks the value recursively; they must never be built.
    for (int depth : {JsonText::kMaxDepth + 1, 1000, 100000}) {
        for (const std::string& text : {Nested(depth), R"({"Items": [{"Title": )" + Nested(depth) + "}]}",
                                        std::string(static_cast<std::size_t>(depth), '[')}) {
            nlohmann::json value = 5;
            std::string error;
            EXPECT_FALSE(JsonText::Parse(text, value, error)) << depth;
            EXPECT_TRUE(value.is_null());
            EXPECT_EQ(error, "nested deeper than 64 levels") << depth;
        }
    }
    nlohmann::json value;
    std::string error;
    EXPECT_TRUE(JsonText::Parse(Nested(3), value, error, 3));
    EXPECT_FALSE(JsonText::Parse(Nested(4), value, error, 3));
}

TEST(JsonText, ABrokenDocumentGivesTheParsersMessageCutShort) {
    for (const std::string& text : {std::string("{\"a\": "), std::string("[1, 2,]"), std::string(""),
                                    "\"" + std::string(100000, 'x') + "\x01\"", std::string("{} trailing")}) {
        nlohmann::json value;
        std::string error;
        EXPECT_FALSE(JsonText::Parse(text, value, error));
        EXPECT_NE(error.find("parse error"), std::string::npos) << error;
        EXPECT_LE(error.size(), 203u) << error;
    }
}

TEST(JsonText, AnExcerptQuotesAtMostItsLengthOfAnyValue) {
    EXPECT_EQ(JsonText::Excerpt(nlohmann::json::parse(R"({"a": [1, "two"]})")), R"({"a":[1,"two"]})");
    // A value built in code may be nested far deeper than any parse allows.
    nlohmann::json deep = 1;
    for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
    const std::string excerpt = JsonText::Excerpt(deep);
    EXPECT_EQ(excerpt, std::string(80, '[') + "...");
    const std::string longText = JsonText::Excerpt(nlohmann::json(std::string(1000000, 'y')), 20);
    EXPECT_EQ(longText, "\"" + std::string(19, 'y') + "...");
    EXPECT_EQ(JsonText::Excerpt(nlohmann::json("\xC3\xA9\xC3\xA9\xC3\xA9"), 4), "\"\xC3\xA9...")
        << "no half character";
}

}  // namespace
}  // namespace zr
