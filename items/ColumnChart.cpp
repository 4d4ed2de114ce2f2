/*
 * Goes over the rows once to build bars, then sorts them by value; a row without a number lands in
 * the skipped list under its raw name and uses up no label. A nameless row is numbered by its
 * place among all rows, skipped ones included.
 */
#include "items/ColumnChart.h"

#include "items/CellNumber.h"

#include <algorithm>
#include <set>

namespace quillet
{

bool ColumnChart::anyFirstOfSeveral() const
{
    return std::any_of(bars.begin(), bars.end(), [](const ChartBar& bar) { return bar.firstOfSeveral; });
}

ColumnChart columnChart(const std::vector<ChartRow>& rows)
{
    ColumnChart chart;
    std::set<std::string> labels;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChartRow& row = rows[i];
        const auto number = readCellNumber(row.cell);
        if (!number) {
            chart.skipped.push_back({ row.name, row.cell });
            continue;
        }
        // Labels are the game's Windows-1251 text, where 0x97 is the em dash.
        const std::string base = row.name.empty() ? "\x97 " + std::to_string(i + 1) : row.name;
        std::string label = base;
        // Three bars named ak become ak, ak (2) and ak (3); the count runs on past suffixed labels
        // already taken.
        for (int copy = 2; labels.count(label); ++copy)
            label = base + " (" + std::to_string(copy) + ")";
        labels.insert(label);
        chart.bars.push_back({ label, number->value, row.cell, number->several });
    }
    std::stable_sort(chart.bars.begin(), chart.bars.end(),
        [](const ChartBar& a, const ChartBar& b) { return a.value > b.value; });
    return chart;
}

} // namespace quillet
