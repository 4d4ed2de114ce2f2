#pragma once
// What the chart of one summary-table column shows: a bar per row whose cell
// is a number, largest first, and the rows it leaves out.

#include <string>
#include <vector>

namespace quillet
{

struct ChartBar {
    std::string label; // the row's name, made unique among the bars
    double value;
    std::string cell; // the cell as the table shows it
    bool firstOfSeveral; // the cell holds several numbers; the bar shows the first
};

struct SkippedCell {
    std::string name;
    std::string cell;
};

struct ColumnChart {
    std::vector<ChartBar> bars; // by value, largest first; equal values keep the rows' order
    std::vector<SkippedCell> skipped; // rows whose cell is no number, in the rows' order
    bool anyFirstOfSeveral() const;
};

// One (name, cell) pair per table row. A name that repeats (the same item
// inserted twice) gets " (2)", " (3)", … so that every bar keeps its own label;
// an empty name is shown as "—" followed by the row's number.
struct ChartRow {
    std::string name;
    std::string cell;
};
ColumnChart columnChart(const std::vector<ChartRow>& rows);

} // namespace quillet
