/*
 * Splits semicolon-separated lines into cells and column definitions, and fills the numbered marks
 * of a format with parameter values. scanFormat alone reads the marks: formatRow gives it
 * callbacks that build text, rowCellParameters callbacks that only collect numbers, so both agree
 * on what a mark is. For a row of cells the format is split by splitRowCells first and its marks
 * are read cell by cell.
 */
#include "items/TableRow.h"

#include "core/Lines.h"
#include "core/TData.h"

#include <algorithm>

namespace quillet
{

namespace
{

constexpr int kDefaultColumnWidth = 80;
constexpr int kMinimumColumnWidth = 5;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

namespace
{

// Walks a format left to right: literal text to onText, each "%N" to
// onParameter(N); "%%" is a literal "%", a lone "%" ordinary text.
template <typename OnText, typename OnParameter>
void scanFormat(std::string_view format, OnText onText, OnParameter onParameter)
{
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos++];
        // The position is already past c, so a percent sign that ends the format is plain text and
        // format[pos] below stays in range.
        if (c != '%' || pos == format.size()) {
            onText(c);
            continue;
        }
        if (format[pos] == '%') {
            onText('%');
            ++pos;
            continue;
        }
        const std::size_t digitsStart = pos;
        while (pos < format.size() && isDigit(format[pos]))
            ++pos;
        // Only the percent sign is given out here; the character after it is read in the next
        // round, so %a comes out unchanged.
        if (pos == digitsStart) {
            onText(c);
            continue;
        }
        // textToInteger saturates, so a long run of digits names no parameter.
        onParameter(textToInteger(format.substr(digitsStart, pos - digitsStart)));
    }
}

} // namespace

std::string formatRow(std::string_view format, const std::vector<std::string>& parameters)
{
    std::string row;
    scanFormat(
        format, [&](char c) { row += c; },
        [&](std::int32_t number) {
            // The lower bound keeps %0 from indexing before the first parameter; with two
            // parameters, %3 adds nothing.
            if (number >= 1 && static_cast<std::size_t>(number) <= parameters.size())
                row += parameters[number - 1];
        });
    return row;
}

std::vector<std::vector<int>> rowCellParameters(std::string_view format)
{
    std::vector<std::vector<int>> cells;
    for (const std::string& cell : splitRowCells(format)) {
        std::vector<int>& numbers = cells.emplace_back();
        scanFormat(
            cell, [](char) {}, [&](std::int32_t number) { numbers.push_back(number); });
    }
    return cells;
}

std::vector<std::string> formatRowCells(std::string_view format, const std::vector<std::string>& parameters)
{
    std::vector<std::string> cells = splitRowCells(format);
    for (std::string& cell : cells)
        cell = formatRow(cell, parameters);
    return cells;
}

std::vector<ColumnDefinition> parseColumnDefinitions(std::string_view firstLine)
{
    // Each ";" ends a definition as a line break would, so an empty line
    // defines no column and a final ";" adds none.
    std::string definitions(firstLine);
    std::replace(definitions.begin(), definitions.end(), ';', '\r');
    std::vector<ColumnDefinition> columns;
    for (const std::string& definition : splitLines(definitions)) {
        const std::size_t equals = definition.find('=');
        if (equals == std::string::npos) {
            columns.push_back({ definition, kDefaultColumnWidth });
            continue;
        }
        const int width = textToInteger(std::string_view(definition).substr(equals + 1));
        // Name=3 gives the caption Name and width 5, while Name=120 keeps 120.
        columns.push_back({ definition.substr(0, equals), std::max(width, kMinimumColumnWidth) });
    }
    return columns;
}

std::vector<std::string> splitRowCells(std::string_view line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(';', start);
        // With no further semicolon, end is npos and substr cuts the count to the rest of the
        // line. After a final semicolon, start equals the line's size, which substr still accepts,
        // so "a;" gives two cells, the second empty.
        cells.emplace_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return cells;
        start = end + 1;
    }
}

} // namespace quillet
