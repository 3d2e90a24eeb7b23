/*
 * Pins down how CSV text becomes rows: GetLines cuts the text at line breaks outside quotes,
 * ParseLine cuts a line into cells, and Parse pairs the cells with the header's names. The
 * parameterised cases check the content of one cell, and the plain tests check line splitting,
 * header matching and line numbers. Lines with too few cells are dropped with a warning, while
 * surplus cells are ignored.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/localization/CsvParser.h"

namespace zr {
namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct CellCase {
    const char* name;
    const char* line;  // the data line under the header "Key,Text"
    const char* text;  // the Text cell it gives
};

class CsvCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CsvCellTest, ReadsTheCell) {
    const CellCase& c = GetParam();
    auto rows = CsvParser::Parse(std::string("Key,Text\n") + c.line);
    // One row is expected even when the quoted cell spans two lines. The fatal checks guard the
    // index and the pointer used after them.
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_NE(rows[0].Find("Text"), nullptr);
    EXPECT_EQ(*rows[0].Find("Text"), c.text);
}

// Some results are easy to get wrong: a quoted CR LF comes out as a single \n, a cell of just two
// quotes is one quote character rather than empty, and trimming reaches inside quotes. "k," still
// has two cells, so its row is kept.
INSTANTIATE_TEST_SUITE_P(
    Escapes, CsvCellTest,
    ::testing::Values(CellCase{"Plain", "k,Buy", "Buy"},
                      CellCase{"CommaInQuotes", "k,\"Coins, parts\"", "Coins, parts"},
                      CellCase{"LineBreakInQuotes", "k,\"Line one\nLine two\"", "Line one\nLine two"},
                      CellCase{"CrLfInQuotes", "k,\"Line one\r\nLine two\"", "Line one\nLine two"},
                      CellCase{"DoubledQuote", "k,\"Say \"\"go\"\" now\"", "Say \"go\" now"},
                      CellCase{"TwoQuotesAloneAreOneQuote", "k,\"\"", "\""},
                      CellCase{"SpacesTrimmedInsideQuotes", "k,\"  padded  \"", "padded"},
                      CellCase{"SpacesTrimmedOutsideQuotes", "k,  Buy  ", "Buy"},
                      CellCase{"EmptyCell", "k,", ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CsvParserTest, QuotedLineBreaksDoNotSplitTheLine) {
    // The text mixes \r\n, \r and \n as line ends, and each counts as one break. The \n between
    // the quotes is part of the cell.
    auto lines = CsvParser::GetLines("a,\"x\ny\"\r\nb,c\rd,e\n");
    ASSERT_EQ(lines.size(), 4u);  // the final line break leaves an empty last line
    EXPECT_EQ(CsvParser::ParseLine(lines[0]), (std::vector<std::string>{"a", "x\ny"}));
    EXPECT_EQ(lines[1], "b,c");
    EXPECT_EQ(lines[2], "d,e");
    EXPECT_EQ(lines[3], "");
}

TEST(CsvParserTest, RowsFollowTheHeaderAndARepeatedHeaderKeepsItsFirstCell) {
    // The cells 1, 2, 3 and extra meet the headers A, A, B and nothing. The 2 falls under the
    // repeated A and is dropped, as is the cell past the header.
    auto rows = CsvParser::Parse("Key,A,A,B\nk,1,2,3,extra");
    ASSERT_EQ(rows.size(), 1u);
    const auto& cells = rows[0].cells;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], (std::pair<std::string, std::string>{"Key", "k"}));
    EXPECT_EQ(cells[1], (std::pair<std::string, std::string>{"A", "1"}));
    EXPECT_EQ(cells[2], (std::pair<std::string, std::string>{"B", "3"}));
}

TEST(CsvParserTest, AShortLineIsSkippedWithItsLineNumber) {
    LogCapture log;
    // Line 2 spans two lines of the text, so the short line is line 4, and the empty last is 6.
    auto rows = CsvParser::Parse("Key,A,B\nk1,\"x\ny\",z\nshort,1\nk2,3,4\n");
    ASSERT_EQ(rows.size(), 2u);
    // A row carries the number of the line on which it starts, counted from 1 at the header.
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_EQ(*rows[1].Find("B"), "4");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[CsvParser::Parse] Line 4 has 2 of 3 cells and is skipped"));
    // The text ends in a line break, so an empty line follows it. That line parses to one empty
    // cell, hence 1 of 3.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[CsvParser::Parse] Line 6 has 1 of 3 cells and is skipped"));
}

}  // namespace
}  // namespace zr
