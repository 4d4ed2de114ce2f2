#include "items/StringLookup.h"

#include "core/ByteSearch.h"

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

// Where the first "\">" stands from pos on, or npos: ids are short, and
// hold no quote, so the first quote after one is nearly always its end.
std::size_t idEndFrom(std::string_view text, std::size_t pos)
{
    for (pos = nextOf<'"'>(text, pos); pos + 1 < text.size(); pos = nextOf<'"'>(text, pos + 1))
        if (text[pos + 1] == '>')
            return pos;
    return std::string_view::npos;
}

// The text with every CR, LF or CR LF made one CR LF.
std::string withCrLf(std::string_view bytes)
{
    if (nextOf<'\r', '\n'>(bytes, 0) == bytes.size())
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
    // An entry runs from its "<string id=\"" to the next one, its id ends at
    // the first "\">" after it, its text starts at the first "<text>" after
    // the id and ends at the first "</text>" after that. The only "<" of each
    // marker is its first byte, so one walk over every "<" of the text, each
    // told apart by the byte after it, meets them all in order. A "\">" found
    // once serves every entry before it, and an id is checked for line ends
    // only once its "<text>" proves it whole, so that no byte is looked at
    // again and again however the markers are mixed up.
    const std::string_view all = text_;
    const std::size_t size = all.size();
    texts_.reserve(size / 128); // the game's tables hold about one entry in 130 to 190 bytes
    std::size_t idEnd = std::string_view::npos; // where the entry's id ends
    std::size_t nextIdEnd = 0; // where the last search for "\">" found it (or npos)
    std::size_t idStart = 0, textBegin = 0;
    enum class Wants { Marker, Text, TextEnd } wants = Wants::Marker;
    PlacesOf<'<'> openings(all);
    for (std::size_t pos; (pos = openings.next()) < size;) {
        const std::string_view rest = all.substr(pos);
        switch (rest.size() > 1 ? rest[1] : '\0') {
        case 's':
            if (!rest.starts_with(kIdMarker))
                continue;
            idStart = pos + kIdMarker.size();
            if (nextIdEnd != std::string_view::npos && nextIdEnd < idStart)
                nextIdEnd = idEndFrom(all, idStart);
            idEnd = nextIdEnd;
            wants = idEnd == std::string_view::npos ? Wants::Marker : Wants::Text;
            continue;
        case 't':
            if (wants != Wants::Text || pos < idEnd + kIdEnd.size() || !rest.starts_with(kTextStart))
                continue;
            textBegin = pos + kTextStart.size();
            // An id over several lines is none.
            wants = holdsAnyOf<'\r', '\n'>(all, idStart, idEnd) ? Wants::Marker : Wants::TextEnd;
            continue;
        case '/':
            if (wants != Wants::TextEnd || !rest.starts_with(kTextEnd))
                continue;
            texts_.tryEmplace(all.substr(idStart, idEnd - idStart), all.substr(textBegin, pos - textBegin));
            wants = Wants::Marker;
            continue;
        default:
            continue;
        }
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
    return find(id, hashOf(id));
}

std::uint64_t StringLookup::hashOf(std::string_view id)
{
    return decltype(texts_)::hash(id);
}

std::optional<std::string> StringLookup::find(std::string_view id, std::uint64_t idHash) const
{
    const std::string_view* found = texts_.find(id, idHash);
    if (!found)
        return std::nullopt;
    return withCrLf(*found);
}

} // namespace quillet
