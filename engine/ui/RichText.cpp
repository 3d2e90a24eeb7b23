/*
 * Splits marked-up text into runs of one style in a left-to-right scan that keeps a stack of
 * styles. Parse buffers plain characters and offers what lies between angle brackets to ApplyTag,
 * which pushes a changed copy of the top style or pops one. An accepted tag flushes the buffer
 * under the style that held before it. Strip reuses the scan, so both agree on what is markup.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace zr {
namespace {

struct Style {
    glm::vec4 color;
    float size;
    bool bold = false;
    bool italic = false;
};

std::optional<glm::vec4> ParseColor(std::string_view value) {
    static const std::pair<std::string_view, glm::vec4> kNames[] = {
        {"black", {0, 0, 0, 1}},   {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
    };
    for (auto& [name, colour] : kNames)
        if (name == value) return colour;
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    glm::vec4 colour{1.0f};
    // Seven characters fill red, green and blue and leave alpha at 1; nine fill alpha too. For
    // example #FF8000 gives 1, 128/255 (about 0.5), 0 and alpha 1.
    for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        unsigned byte = 0;
        auto part = value.substr(1 + i * 2, 2);
        auto [end, error] = std::from_chars(part.data(), part.data() + 2, byte, 16);
        // In a pair such as 1G, from_chars reads the 1 and reports no error, so only the end check
        // rejects it.
        if (error != std::errc() || end != part.data() + 2) return std::nullopt;
        colour[static_cast<int>(i)] = static_cast<float>(byte) / 255.0f;
    }
    return colour;
}

// Applies `tag` (without brackets) to the style stack; false when it is not markup.
bool ApplyTag(std::string_view tag, std::vector<Style>& styles) {
    if (tag.size() > 1 && tag[0] == '/') {
        auto name = tag.substr(1);
        // The bottom style must stay, because Parse reads styles.back() unchecked; a closing tag
        // with nothing open is refused and remains text.
        if ((name != "b" && name != "i" && name != "color" && name != "size") || styles.size() < 2) return false;
        styles.pop_back();
        return true;
    }
    Style next = styles.back();
    if (tag == "b") {
        next.bold = true;
    } else if (tag == "i") {
        next.italic = true;
    } else if (tag.starts_with("color=")) {
        auto colour = ParseColor(tag.substr(6));
        if (!colour) return false;
        next.color = *colour;
    } else if (tag.starts_with("size=")) {
        auto value = tag.substr(5);
        float size = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        if (error != std::errc() || end != value.data() + value.size() || size <= 0) return false;
        next.size = size;
    } else {
        return false;
    }
    styles.push_back(next);
    return true;
}

}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, const glm::vec4& color, float size) {
    std::vector<Run> runs;
    std::vector<Style> styles{{color, size}};
    std::string pending;
    auto flush = [&](const Style& style) {
        if (pending.empty()) return;
        // Text whose style equals the last run's joins that run, so an empty bold pair between two
        // letters still yields one run.
        if (!runs.empty() && runs.back().color == style.color && runs.back().size == style.size &&
            runs.back().bold == style.bold && runs.back().italic == style.italic)
            runs.back().text += pending;
        else
            runs.push_back({pending, style.color, style.size, style.bold, style.italic});
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                // Copied, not referenced, because ApplyTag may pop this style or reallocate the
                // stack.
                Style before = styles.back();
                if (ApplyTag(text.substr(i + 1, close - i - 1), styles)) {
                    flush(before);
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a refused tag only its opening bracket is taken as text, so a valid tag starting
        // before the same closing bracket is still found.
        pending += text[i++];
    }
    flush(styles.back());
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const Run& run : Parse(text, glm::vec4(1.0f), 0)) plain += run.text;
    return plain;
}

}  // namespace zr
