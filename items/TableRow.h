#pragma once
// The summary table of an item page: the rows the page builds from its format
// text, and the table file it loads at start (column definitions on the first
// line, one row per further line, cells separated by ";").

#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

// Replaces, left to right, "%N" by parameter N (1-based; "%" takes all the
// digits that follow, so "%10" is parameter 10) and "%%" by "%". A mark
// without a parameter becomes empty; an inserted value is not scanned again.
std::string formatRow(std::string_view format, const std::vector<std::string>& parameters);

// The cells of a row built from a ";"-separated format: each cell's own format
// is filled by formatRow, so a parameter holding ";" (a display name can) stays
// in its own cell instead of shifting the rest of the row.
std::vector<std::string> formatRowCells(std::string_view format, const std::vector<std::string>& parameters);

// The parameters (1-based, as written) that each cell of such a format names,
// in order: which values a summary cell shows.
std::vector<std::vector<int>> rowCellParameters(std::string_view format);

struct ColumnDefinition {
    std::string caption;
    int width;
};

// The definitions of the table file's first line, each ";" taken as a line
// break: "caption" is 80 pixels wide; "caption=width" takes the leading integer
// after the first "=", at least 5.
std::vector<ColumnDefinition> parseColumnDefinitions(std::string_view firstLine);

// The cells of a row line; an empty line is one empty cell.
std::vector<std::string> splitRowCells(std::string_view line);

} // namespace quillet
