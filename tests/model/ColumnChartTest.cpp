// The data of a column's chart: bars by value, labels, skipped cells.

#include "items/ColumnChart.h"

#include <gtest/gtest.h>

using namespace quillet;

namespace
{

std::vector<std::string> labels(const ColumnChart& chart)
{
    std::vector<std::string> result;
    for (const ChartBar& bar : chart.bars)
        result.push_back(bar.label);
    return result;
}

std::vector<double> values(const ColumnChart& chart)
{
    std::vector<double> result;
    for (const ChartBar& bar : chart.bars)
        result.push_back(bar.value);
    return result;
}

} // namespace

TEST(ColumnChart, BarsLargestFirstAndTextCellsListedAsSkipped)
{
    // Rows come in mixed order, so both the sorting of the bars and the order of the skipped cells
    // show.
    const ColumnChart chart = columnChart({
        { "ak74", "0.35, 0.4, 0.45, 0.5" },
        { "abakan", "0.6" },
        { "groza", "---" },
        { "lr300", "10" },
        { "vintorez", "" },
        { "val", "0.6" }, // equal to abakan: stays after it
        { "svd", "-1" },
    });
    // Sorted by value, with ak74 placed by its first number, 0.35. The negative svd is a number
    // like any other and gets the last bar.
    EXPECT_EQ(labels(chart), (std::vector<std::string> { "lr300", "abakan", "val", "ak74", "svd" }));
    EXPECT_EQ(values(chart), (std::vector<double> { 10, 0.6, 0.6, 0.35, -1 }));
    // Index 3 is ak74 after sorting. The bar keeps the full cell text, although only the first
    // number sets its value.
    EXPECT_EQ(chart.bars[3].cell, "0.35, 0.4, 0.45, 0.5");
    EXPECT_TRUE(chart.bars[3].firstOfSeveral);
    EXPECT_FALSE(chart.bars[0].firstOfSeveral);
    EXPECT_TRUE(chart.anyFirstOfSeveral());
    // Skipped cells keep the order of the rows, and an empty cell is listed as well as a text one.
    ASSERT_EQ(chart.skipped.size(), 2u);
    EXPECT_EQ(chart.skipped[0].name, "groza");
    EXPECT_EQ(chart.skipped[0].cell, "---");
    EXPECT_EQ(chart.skipped[1].name, "vintorez");
}

TEST(ColumnChart, RepeatedAndEmptyNamesGetLabelsOfTheirOwn)
{
    const ColumnChart chart = columnChart({ { "ak", "3" }, { "ak", "2" }, { "", "1" }, { "ak", "0" } });
    // A repeated name is numbered from its second use. The empty name becomes a dash, 0x97 in
    // Windows-1251, with its place, 3.
    EXPECT_EQ(labels(chart), (std::vector<std::string> { "ak", "ak (2)", "\x97 3", "ak (3)" }));
    EXPECT_FALSE(chart.anyFirstOfSeveral());
}

TEST(ColumnChart, NoRowsNoBars)
{
    const ColumnChart chart = columnChart({});
    EXPECT_TRUE(chart.bars.empty());
    EXPECT_TRUE(chart.skipped.empty());
}
