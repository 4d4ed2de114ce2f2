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

// The text as its lines joined with CR LF: any CR, LF or CR LF becomes one
// CR LF, and a last line without a line end gets one.
std::string withCrLf(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + 2);
    std::size_t runStart = 0;
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        const char c = bytes[pos];
        if (c != '\r' && c != '\n')
            continue;
        if (c == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') {
            ++pos; // already CR LF: stays in the run
            continue;
        }
        text.append(bytes, runStart, pos - runStart);
        text += kLineBreak;
        runStart = pos + 1;
    }
    text.append(bytes, runStart);
    if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n')
        text += kLineBreak;
    return text;
}

} // namespace

StringLookup::StringLookup(const StringList& lines)
    : text_(joinLines(lines))
{
    readEntries();
}

StringLookup::StringLookup(std::string_view bytes)
    : text_(withCrLf(bytes))
{
    readEntries();
}

void StringLookup::readEntries()
{
    const std::string_view all = text_;
    auto marker = findText(all, kIdMarker);
    while (marker != std::string_view::npos) {
        const auto idStart = marker + kIdMarker.size();
        const auto next = findText(all, kIdMarker, idStart);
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

std::vector<std::string_view> StringLookup::ids() const
{
    std::vector<std::string_view> ids;
    ids.reserve(texts_.size());
    for (const auto& [id, text] : texts_)
        ids.push_back(id);
    return ids;
}

std::optional<std::string> StringLookup::find(std::string_view id) const
{
    const auto found = texts_.find(id);
    if (found == texts_.end())
        return std::nullopt;
    return std::string(found->second);
}

} // namespace quillet
