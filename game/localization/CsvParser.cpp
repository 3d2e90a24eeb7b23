/*
 * Reads CSV by rewriting its escapes as text marks, so that plain searches can split it. GetLines
 * hides commas and line breaks inside quotes behind marks and cuts the text into rows. ParseLine
 * cuts a row into cells and turns the marks back, and Parse pairs those cells with the header.
 * ParseLine and Parse therefore expect lines that come from GetLines.
 */
#include "game/localization/CsvParser.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace zr {

namespace {

// The marks are reserved: one that occurs literally in the source text is treated like a mark made
// here.
constexpr std::string_view NewRow = "[_newrow_]";
constexpr std::string_view Quote = "[_quote_]";
constexpr std::string_view Comma = "[_comma_]";
constexpr std::string_view NewLine = "[_newline_]";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches without advancing, which would keep the loop below running for
    // ever.
    if (from.empty()) return;
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    if (start == 0) return;
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

// Every quoted run: from a quote to the nearest later quote with at least one character between,
// found left to right without overlapping.
std::vector<std::string> QuotedRuns(const std::string& text) {
    std::vector<std::string> runs;
    std::size_t open = text.find('"');
    while (open != std::string::npos && open + 2 < text.size()) {
        // Searching from open + 2 demands a character in between. A quote without a partner ends
        // the search and stays in the text.
        std::size_t close = text.find('"', open + 2);
        if (close == std::string::npos) break;
        runs.push_back(text.substr(open, close - open + 1));
        open = text.find('"', close + 1);
    }
    return runs;
}

std::string_view Trim(std::string_view cell) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const std::size_t first = cell.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return cell.substr(first, cell.find_last_not_of(space) - first + 1);
}

int CountOf(std::string_view text, std::string_view token) {
    int count = 0;
    for (std::size_t at = text.find(token); at != std::string_view::npos;
         at = text.find(token, at + token.size()))
        ++count;
    return count;
}

}  // namespace

const std::string* CsvParser::Row::Find(std::string_view header) const {
    for (auto& [name, cell] : cells)
        if (name == header) return &cell;
    return nullptr;
}

std::vector<std::string> CsvParser::GetLines(std::string_view input) {
    std::string text(input);
    // The pair goes first, or its two halves would each start a row.
    ReplaceAll(text, "\r\n", NewRow);
    ReplaceAll(text, "\r", NewRow);
    ReplaceAll(text, "\n", NewRow);
    // Doubled quotes must be hidden before the search for runs, which would otherwise take them
    // for the end of a run.
    ReplaceAll(text, "\"\"", Quote);
    // Runs are found on the text before any of them is replaced, and each replaces all its copies.
    for (const std::string& run : QuotedRuns(text)) {
        std::string inner = run.substr(1, run.size() - 2);
        ReplaceAll(inner, ",", Comma);
        ReplaceAll(inner, NewRow, NewLine);
        // Drops the enclosing quotes as well: x,"a,b",y becomes x,a[_comma_]b,y, which ParseLine
        // splits into three cells.
        ReplaceAll(text, run, inner);
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find(NewRow); at != std::string::npos; at = text.find(NewRow, start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + NewRow.size();
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> CsvParser::ParseLine(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        // Trimming comes before the marks are turned back, so a quoted line break at the edge of a
        // cell survives.
        std::string cell(Trim(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        ReplaceAll(cell, Quote, "\"");
        ReplaceAll(cell, Comma, ",");
        ReplaceAll(cell, NewLine, "\n");
        cells.push_back(std::move(cell));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return cells;
}

std::vector<CsvParser::Row> CsvParser::Parse(std::string_view text) {
    return Parse(GetLines(text));
}

std::vector<CsvParser::Row> CsvParser::Parse(const std::vector<std::string>& lines) {
    std::vector<Row> rows;
    if (lines.empty()) return rows;
    const std::vector<std::string> header = ParseLine(lines.front());
    // Quoted line breaks fold several lines of the text into one; count them back for messages.
    int line = 1 + 1 + CountOf(lines.front(), NewLine);
    for (std::size_t i = 1; i < lines.size(); line += 1 + CountOf(lines[i], NewLine), ++i) {
        std::vector<std::string> cells = ParseLine(lines[i]);
        // An empty line parses to one empty cell, so it is skipped under a header of two or more
        // columns. Cells beyond the header are ignored.
        if (cells.size() < header.size()) {
            Log::Warning("[CsvParser::Parse] Line " + std::to_string(line) + " has " +
                         std::to_string(cells.size()) + " of " + std::to_string(header.size()) +
                         " cells and is skipped");
            continue;
        }
        Row row{line, {}};
        row.cells.reserve(header.size());
        for (std::size_t c = 0; c < header.size(); ++c) {
            // With a repeated header cell the row ends up shorter than the header, so positions in
            // it need not match columns.
            const bool repeated = std::any_of(row.cells.begin(), row.cells.end(),
                                              [&](const auto& cell) { return cell.first == header[c]; });
            if (!repeated) row.cells.emplace_back(header[c], std::move(cells[c]));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace zr
