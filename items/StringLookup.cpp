#include "items/StringLookup.h"

#include "core/ByteSearch.h"

#include <cstring>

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

// Whether the marker stands at pos, which is within the text.
bool standsAt(std::string_view text, std::size_t pos, std::string_view marker)
{
    return text.size() - pos >= marker.size() && std::memcmp(text.data() + pos, marker.data(), marker.size()) == 0;
}

// The entry whose marker ends at idStart and whatever follows it up to the
// next entry's marker, taking the places of "<" from the walk's; the first
// place it leaves to the walk.
std::size_t readEntry(std::string_view all, StringLookupIndex& texts, PlacesOf<'<'>& openings, std::size_t idStart,
    std::size_t& nextIdEnd)
{
    const std::size_t size = all.size();
    // Nearly every id ends at its first quote, with no line end before it:
    // one search tells both. Otherwise a "\">" found once serves every entry
    // before it, and the id is checked for line ends only once its "<text>"
    // proves it whole, so that no byte is looked at again and again however
    // the markers are mixed up.
    const std::size_t stop = nextOf<'"', '\r', '\n'>(all, idStart);
    const bool oneLine = stop + 1 < size && all[stop] == '"' && all[stop + 1] == '>';
    if (oneLine)
        nextIdEnd = stop;
    else if (nextIdEnd != std::string_view::npos && nextIdEnd < idStart)
        nextIdEnd = idEndFrom(all, idStart);
    const std::size_t idEnd = nextIdEnd;
    if (idEnd == std::string_view::npos)
        return size; // no entry ends from here on

    std::size_t pos;
    for (;;) {
        pos = openings.next();
        if (pos >= idEnd + kIdEnd.size() && standsAt(all, pos, kTextStart))
            break;
        if (pos == size || standsAt(all, pos, kIdMarker))
            return pos;
    }
    const std::size_t textBegin = pos + kTextStart.size();
    // An id over several lines is none.
    if (!oneLine && holdsAnyOf<'\r', '\n'>(all, idStart, idEnd))
        return openings.next();
    for (;;) {
        pos = openings.next();
        if (standsAt(all, pos, kTextEnd))
            break;
        if (pos == size || standsAt(all, pos, kIdMarker))
            return pos;
    }
    const std::string_view id = all.substr(idStart, idEnd - idStart);
    texts.add(id, all.substr(textBegin, pos - textBegin), StringLookupIndex::hashOf(id, size - idStart));
    return openings.next();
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
    // marker is its first byte, so a walk from "<" to "<" meets them all in
    // order, each told apart by the bytes from it on. Each step returns the
    // next "<" not yet looked at.
    const std::string_view all = text_;
    texts_.expect(all.size() / 128); // the game's tables hold about one entry in 130 to 190 bytes
    std::size_t nextIdEnd = 0; // where the last search for "\">" found it (or npos)
    PlacesOf<'<'> openings(all);
    for (std::size_t pos = openings.next(); pos < all.size();)
        pos = standsAt(all, pos, kIdMarker) ? readEntry(all, texts_, openings, pos + kIdMarker.size(), nextIdEnd)
                                            : openings.next();
    texts_.build();
}

std::vector<std::string_view> StringLookup::ids() const
{
    std::vector<std::string_view> ids;
    ids.reserve(texts_.size());
    texts_.forEach([&](std::string_view id) { ids.push_back(id); });
    return ids;
}

std::optional<std::string> StringLookup::find(std::string_view id) const
{
    return find(id, hashOf(id));
}

std::uint64_t StringLookup::hashOf(std::string_view id)
{
    return StringLookupIndex::hashOf(id);
}

std::string StringLookup::withCrLf(std::string_view bytes)
{
    std::size_t stop = nextOf<'\r', '\n'>(bytes, 0);
    if (stop == bytes.size())
        return std::string(bytes);
    // The text between line ends is copied a run at a time: a description
    // runs for hundreds of bytes between them.
    std::string text;
    text.reserve(bytes.size() + 2);
    for (std::size_t pos = 0;;) {
        text.append(bytes.substr(pos, stop - pos));
        if (stop == bytes.size())
            return text;
        pos = stop + (bytes.substr(stop, 2) == kLineBreak ? 2 : 1);
        text += kLineBreak;
        stop = nextOf<'\r', '\n'>(bytes, pos);
    }
}

} // namespace quillet
