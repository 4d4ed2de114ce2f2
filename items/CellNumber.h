#pragma once
// When a summary-table cell counts as a number, for sorting and charts. The
// game writes several numbers into one value separated by commas (a rifle's
// `hit_power` holds four, one per difficulty), so a cell is a number when
// every comma-separated part of it is one; it then stands for its first part.

#include <optional>
#include <string_view>

namespace quillet
{

struct CellNumber {
    double value; // the first part, read by the project's text-to-real rule
    bool several; // the cell holds more than one number
};

// Nothing for an empty cell, for text, and for a cell with any part that is no
// plain decimal number (optional sign, digits, one ".", optional exponent).
std::optional<CellNumber> readCellNumber(std::string_view cell);

} // namespace quillet
