#include "items/StringLookup.h"

#include <algorithm>

namespace quillet
{

namespace
{

constexpr std::string_view kIdMarker = "<string id=\"";
constexpr std::string_view kIdEnd = "\">";
constexpr std::string_view kTextStart = "<text>";
constexpr std::string_view kTextEnd = "</text>";
constexpr std::string_view kLineBreak = "\r\n";

std::string joinLines(const StringList& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += kLineBreak;
    }
    return text;
}

// The text as its lines joined with CR LF: any CR, LF or CR LF becomes one
// CR LF, and a last line without a line end gets one.
std::string withCrLf(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16 + 2);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t stop = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        text.append(bytes, pos, stop - pos);
        text += kLineBreak;
        pos = stop + (bytes.substr(stop, 2) == kLineBreak ? 2 : 1);
    }
    return text;
}

} // namespace

StringLookup::StringLookup(const StringList& lines)
{
    readEntries(joinLines(lines));
}

StringLookup::StringLookup(std::string_view bytes)
{
    readEntries(withCrLf(bytes));
}

void StringLookup::readEntries(std::string_view all)
{
    auto marker = all.find(kIdMarker);
    while (marker != std::string_view::npos) {
        const auto idStart = marker + kIdMarker.size();
        const auto next = all.find(kIdMarker, idStart);
        // Everything an entry owns lies before the next entry's marker.
        const std::string_view entry = all.substr(idStart, next == std::string_view::npos ? next : next - idStart);
        marker = next;

        const auto idEnd = entry.find(kIdEnd);
        if (idEnd == std::string_view::npos)
            continue;
        const std::string_view id = entry.substr(0, idEnd);
        if (id.find(kLineBreak) != std::string_view::npos)
            continue; // an id and its end marker stand on one line
        const auto textStart = entry.find(kTextStart, idEnd + kIdEnd.size());
        if (textStart == std::string_view::npos)
            continue;
        const auto textBegin = textStart + kTextStart.size();
        const auto textEnd = entry.find(kTextEnd, textBegin);
        if (textEnd == std::string_view::npos)
            continue;
        texts_.emplace(id, entry.substr(textBegin, textEnd - textBegin));
    }
}

std::optional<std::string> StringLookup::find(std::string_view id) const
{
    const auto found = texts_.find(std::string(id));
    if (found == texts_.end())
        return std::nullopt;
    return found->second;
}

} // namespace quillet
