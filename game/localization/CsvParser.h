// The generic CSV reader the localisation table goes through. Its escapes: line breaks become
// row marks, a doubled quote is one quote character, and a quoted run keeps its commas and line
// breaks. A data line with fewer cells than the header is skipped with a warning naming its line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zr {

class CsvParser {
public:
    // One data line: (header cell, cell) in header order; a repeated header cell keeps its first
    // value.
    struct Row {
        int line = 0;  // 1-based line of the text where the row starts
        std::vector<std::pair<std::string, std::string>> cells;

        // The cell under `header`, or null.
        const std::string* Find(std::string_view header) const;
    };

    // Every data line of `text` as a row keyed by the header (line 1).
    static std::vector<Row> Parse(std::string_view text);
    // The same over lines already split by GetLines.
    static std::vector<Row> Parse(const std::vector<std::string>& lines);
    // The lines after escape handling; empty lines are kept.
    static std::vector<std::string> GetLines(std::string_view text);
    // The cells of one line from GetLines, trimmed and unescaped.
    static std::vector<std::string> ParseLine(std::string_view line);
};

}  // namespace zr
