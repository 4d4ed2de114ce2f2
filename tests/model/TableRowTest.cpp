/*
 * Checks the text rules behind table rows: filling numbered marks such as "%1" in a format,
 * splitting rows into cells at semicolons, and reading column captions and widths from a
 * definition line. Values are put in after the format is split, so what a value holds cannot shift
 * the columns. The same semicolon counts differently in definitions and in rows, which the last
 * two tests pin down.
 */
#include "items/TableRow.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

TEST(TableRowTest, FormatRowReplacesMarksLeftToRight)
{
    // Twelve values make two-digit marks testable: "%12" still has a value and "%13" is the first
    // without one.
    const std::vector<std::string> twelve
        = { "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11", "p12" };
    // Marks count from 1, so "%0" has no parameter and becomes empty. So does a number too large
    // for 32 bits, which must not wrap round to a valid one.
    const std::pair<const char*, const char*> cases[] = {
        { "%1;%2;%3", "p1;p2;p3" },
        { "%10;%1", "p10;p1" }, // all the digits belong to the mark
        { "%12;%13", "p12;" }, // a mark without a parameter becomes empty
        { "%0|%99999999999", "|" },
        { "100%%", "100%" },
        { "%%1", "%1" }, // "%%" is one "%", the "1" stays text
        { "a%b%", "a%b%" }, // "%" without digits is text
        { "", "" },
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(formatRow(format, twelve), expected) << format;
}

TEST(TableRowTest, InsertedValuesAreNotScannedAgain)
{
    // A second pass over the result would turn the inserted "%2" into the other value and shrink
    // "50%%" to "50%".
    EXPECT_EQ(formatRow("%1;%2", { "%2", "50%%" }), "%2;50%%");
}

TEST(TableRowTest, EveryParameterStaysInItsOwnCellWhateverItHolds)
{
    using Cells = std::vector<std::string>;
    const Cells parameters = { "name; with semicolon", "3.3", ";", "" };
    // Joining first and splitting afterwards would give seven cells here instead of four, as the
    // first value holds one semicolon and the third is one.
    EXPECT_EQ(formatRowCells("%1;%2;%3;%4", parameters), (Cells { "name; with semicolon", "3.3", ";", "" }));
    EXPECT_EQ(formatRowCells("%1;%2%%;%9", parameters), (Cells { "name; with semicolon", "3.3%", "" }));
    EXPECT_EQ(formatRowCells("", parameters), (Cells { "" }));
}

// Which values a cell shows: what tells a summary cell whose value the item
// only inherits.
TEST(TableRowTest, CellsNameTheParametersTheyShow)
{
    using Cells = std::vector<std::vector<int>>;
    EXPECT_EQ(rowCellParameters("%1;%2;%10"), (Cells { { 1 }, { 2 }, { 10 } }));
    // In "%%4" the doubled sign is plain text, so that cell shows no parameter. The final
    // semicolon opens a fourth, empty cell.
    EXPECT_EQ(rowCellParameters("%2/%3 kg;%%4;text;"), (Cells { { 2, 3 }, {}, {}, {} }));
    EXPECT_EQ(rowCellParameters(""), (Cells { {} }));
}

TEST(TableRowTest, ColumnDefinitionsTakeWidthsWithAFloorOfFive)
{
    // A column without "=" gets width 80, while a given width below 5 is raised to 5.
    const std::vector<std::pair<std::string, int>> expected = {
        { "a", 80 }, { "b", 50 }, { "c", 5 }, { "d", 12 }, // the leading integer after the first "="
        { "e", 5 }, // no digits read as 0
        { "", 80 }, { "f", 5 }, // negative
    };
    const auto columns = parseColumnDefinitions("a;b=50;c=0;d=12px=3;e=;;f=-40");
    ASSERT_EQ(columns.size(), expected.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].caption, expected[i].first) << i;
        EXPECT_EQ(columns[i].width, expected[i].second) << i;
    }
}

TEST(TableRowTest, DefinitionsAreLinesSoAFinalSemicolonAddsNoColumn)
{
    using Captions = std::vector<std::string>;
    // A semicolon ends a column here, so ";" is one column without a caption and an empty line has
    // none.
    const std::pair<const char*, Captions> cases[] = {
        { "a;b;", Captions { "a", "b" } },
        { "a;;b", Captions { "a", "", "b" } },
        { ";", Captions { "" } },
        { "", Captions {} },
    };
    for (const auto& [line, expected] : cases) {
        Captions captions;
        for (const ColumnDefinition& column : parseColumnDefinitions(line))
            captions.push_back(column.caption);
        EXPECT_EQ(captions, expected) << line;
    }
}

TEST(TableRowTest, RowCellsSplitAtEverySemicolon)
{
    using Cells = std::vector<std::string>;
    // Here a semicolon separates, so a row has one cell more than it has semicolons: ";" gives
    // two, and an empty line still gives one.
    const std::pair<const char*, Cells> cases[] = {
        { "x;;3", Cells { "x", "", "3" } },
        { "", Cells { "" } },
        { "one", Cells { "one" } },
        { ";", Cells { "", "" } },
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(splitRowCells(line), expected) << line;
}

} // namespace
} // namespace quillet
