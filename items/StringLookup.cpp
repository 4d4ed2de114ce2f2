#include "items/StringLookup.h"

#include "core/TextSearch.h"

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

// The text with every CR, LF or CR LF made one CR LF.
std::string withCrLf(std::string_view bytes)
{
    if (std::none_of(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size() + 2);
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        const char c = bytes[pos];
        if (c != '\r' && c != '\n') {
            text += c;
            continue;
        }
        if (c == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n')
            ++pos;
        text += kLineBreak;
    }
    return text;
}

} // namespace

StringLookup::StringLookup(const StringList& lines)
    : owned_(joinLines(lines))
    , text_(owned_)
{
    readEntries();
}

StringLookup::StringLookup(std::string_view bytes)
    : text_(bytes)
{
    readEntries();
}

StringLookup::StringLookup(std::string&& bytes)
    : owned_(std::move(bytes))
    , text_(owned_)
{
    readEntries();
}

void StringLookup::readEntries()
{
    const std::string_view all = text_;
    auto marker = findTextByFirstByte(all, kIdMarker);
    while (marker != std::string_view::npos) {
        const auto idStart = marker + kIdMarker.size();
        const auto next = findTextByFirstByte(all, kIdMarker, idStart);
        // Everything an entry owns lies before the next entry's marker.
        const std::string_view entry = all.substr(idStart, next == std::string_view::npos ? next : next - idStart);
        marker = next;

        const auto idEnd = entry.find(kIdEnd);
        if (idEnd == std::string_view::npos)
            continue;
        const std::string_view id = entry.substr(0, idEnd);
        if (std::any_of(id.begin(), id.end(), [](char c) { return c == '\r' || c == '\n'; }))
            continue; // an id and its end marker stand on one line
        const auto textStart = entry.find(kTextStart, idEnd + kIdEnd.size());
        if (textStart == std::string_view::npos)
            continue;
        const auto textBegin = textStart + kTextStart.size();
        const auto textEnd = entry.find(kTextEnd, textBegin);
        if (textEnd == std::string_view::npos)
            continue;
        texts_.tryEmplace(id, entry.substr(textBegin, textEnd - textBegin));
    }
}

std::vector<std::string_view> StringLookup::ids() const
{
    std::vector<std::string_view> ids;
    ids.reserve(texts_.size());
    texts_.forEach([&](std::string_view id, std::string_view) { ids.push_back(id); });
    return ids;
}

std::optional<std::string> StringLookup::find(std::string_view id) const
{
    const std::string_view* found = texts_.find(id);
    if (!found)
        return std::nullopt;
    return withCrLf(*found);
}

} // namespace quillet
