// The summary table as CSV and tab-separated text.

#include "items/TableExport.h"
#include "support/CsvReader.h"

#include <gtest/gtest.h>

using namespace quillet;
using namespace quillet::test;

namespace
{

// The cells cover what can break a delimited file: each format's separator, a quote inside text, a
// cell that is one quote, a line break inside a cell, and empty cells in the middle and at the
// end.
const std::vector<TableRecord> kTable = {
    { "название", "вес", "урон" },
    { "АК-74; \"Укороченный\"", "3.2", "0.35, 0.4" },
    { "Гроза\nОЦ-14", "", "1;2" },
    { "tab\there", "\"", "" },
};

} // namespace

TEST(TableExport, SpreadsheetCsvStartsWithTheMarkAndQuotesAsRfc4180)
{
    const std::string csv = spreadsheetCsv(kTable);
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // The cell that is a single quote becomes four: two around it and the inner one doubled. The
    // tab needs no quotes here, as the separator is ";".
    EXPECT_EQ(csv.substr(3),
        "название;вес;урон\r\n"
        "\"АК-74; \"\"Укороченный\"\"\";3.2;0.35, 0.4\r\n"
        "\"Гроза\nОЦ-14\";;\"1;2\"\r\n"
        "tab\there;\"\"\"\";\r\n");
}

TEST(TableExport, CsvAndTabSeparatedTextReadBackIntoTheSameCells)
{
    // The three mark bytes are cut off first, or they would be read as part of the first caption.
    EXPECT_EQ(readDelimited(spreadsheetCsv(kTable).substr(3), ';'), kTable);
    EXPECT_EQ(readDelimited(tabSeparatedText(kTable), '\t'), kTable);
}

TEST(TableExport, TabSeparatedTextQuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(tabSeparatedText({ { "a;b", "c,d" }, { "x\ty", "" } }), "a;b\tc,d\n\"x\ty\"\t\n");
}
