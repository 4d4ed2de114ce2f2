#include "items/CellNumber.h"

#include "core/TData.h"

namespace quillet
{

namespace
{

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Optional sign, digits with at most one ".", at least one digit, then an
// optional exponent of "e" or "E", an optional sign and digits.
bool isPlainNumber(std::string_view text)
{
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        ++pos;
    bool digits = false;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        if (isDigit(text[pos]))
            digits = true;
        else if (text[pos] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
            ++pos;
        const std::size_t exponentStart = pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        if (pos == exponentStart)
            return false;
    }
    return pos == text.size();
}

} // namespace

std::optional<CellNumber> readCellNumber(std::string_view cell)
{
    std::optional<std::string_view> first;
    bool several = false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = cell.find(',', start);
        const std::string_view part = trimBlanks(cell.substr(start, comma - start));
        if (!isPlainNumber(part))
            return std::nullopt;
        if (first)
            several = true;
        else
            first = part;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    // The project's rule reads a leading "+" as any other skipped character.
    return CellNumber { textToReal(*first), several };
}

} // namespace quillet
