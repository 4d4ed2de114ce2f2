#include "core/Lines.h"

#include "core/ByteSearch.h"

namespace quillet
{

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(text.substr(start, pos - start));
        if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            ++pos;
        start = pos + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

namespace
{

std::string_view trimChar(std::string_view text, char c)
{
    while (!text.empty() && text.front() == c)
        text.remove_prefix(1);
    while (!text.empty() && text.back() == c)
        text.remove_suffix(1);
    return text;
}

// A value without its comment and the blanks and tabs around it.
std::string_view cleanedValue(std::string_view text)
{
    return trimChar(trimChar(text.substr(0, commentStart(text)), ' '), '\t');
}

} // namespace

std::size_t commentStartWithin(std::string_view bytes, std::size_t first, std::size_t end)
{
    // Every line of every file passes here: one walk that stops only at the
    // bytes the answer turns on, sixteen bytes at a time.
    for (std::size_t pos = first;; ++pos) {
        pos = nextOfWithin<';', '/', '"'>(bytes, pos, end);
        if (pos == end)
            return end;
        if (bytes[pos] == ';' || (bytes[pos] == '/' && pos + 1 < end && bytes[pos + 1] == '/'))
            return pos;
        if (bytes[pos] == '"') {
            // A quoted stretch is text; a quote that is never closed is an
            // ordinary character.
            const std::size_t closing = nextOfWithin<'"'>(bytes, pos + 1, end);
            if (closing != end)
                pos = closing;
        }
    }
}

std::size_t commentStart(std::string_view text)
{
    const std::size_t start = commentStartWithin(text, 0, text.size());
    return start == text.size() ? std::string_view::npos : start;
}

bool holdsCommentMark(std::string_view text)
{
    return text.find(';') != std::string_view::npos || text.find("//") != std::string_view::npos;
}

std::string cleanValue(std::string_view text)
{
    return std::string(cleanedValue(text));
}

std::string cleanValueOf(std::string text)
{
    const std::string_view whole = text;
    const std::string_view clean = cleanedValue(whole);
    const std::size_t start = clean.empty() ? 0 : static_cast<std::size_t>(clean.data() - whole.data());
    text.erase(start + clean.size());
    text.erase(0, start);
    return text;
}

} // namespace quillet
