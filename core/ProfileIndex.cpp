#include "core/ProfileIndex.h"

#include "core/AsciiCase.h"
#include "core/ByteSearch.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace quillet
{

namespace
{

// Reading a section's key lines costs about what four searches of its bytes do.
constexpr std::uint8_t kSearchedLookups = 4;
constexpr std::uint8_t kKeysRead = 0xFF;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

std::string_view trimBlanks(std::string_view text)
{
    std::size_t start = 0, stop = text.size();
    while (start < stop && isBlank(text[start]))
        ++start;
    while (stop > start && isBlank(text[stop - 1]))
        --stop;
    return text.substr(start, stop - start);
}

struct Head {
    ProfileLine line;
    std::string_view name;
};

// The next head from an offset. A head is found by looking for "[" (a fast
// search) and checking that only blanks stand before it on its line, so that
// the many key lines of a large file are not walked one by one.
std::optional<Head> nextHead(std::string_view text, std::size_t& pos)
{
    while (pos < text.size()) {
        const void* found = std::memchr(text.data() + pos, '[', text.size() - pos);
        if (!found)
            break;
        const std::size_t bracket = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        pos = bracket + 1;
        std::size_t start = bracket;
        while (start > 0 && isBlank(text[start - 1]))
            --start;
        if (start > 0 && !isLineEnd(text[start - 1]))
            continue;
        const std::size_t stop = nextOf<'\r', '\n'>(text, bracket);
        const std::string_view rest = text.substr(bracket, stop - bracket);
        pos = stop;
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos)
            continue;
        const std::string_view line = text.substr(start, stop - start);
        return Head { ProfileLine { start, line }, trimBlanks(rest.substr(1, close - 1)) };
    }
    pos = text.size();
    return std::nullopt;
}

// Whether a key can be looked for in a section's bytes: a name that a key
// line can hold (no "=", no line end, no blanks around it) and that does not
// make its line a comment.
bool searchable(std::string_view key)
{
    if (key.empty() || key.front() == ';' || isBlank(key.front()) || isBlank(key.back()))
        return false;
    // Asked at every read of a key: a walk over its few bytes, not a search
    // of the three stops for each of them.
    for (const char c : key)
        if (c == '=' || isLineEnd(c))
            return false;
    return true;
}

// Where the last key line of a body whose name is the key stands, found
// where the key stands at a line's start (after blanks) with only blanks
// before its "=": the line's start, the name's, its "=" and the line's end,
// in the body.
struct KeyLineSpan {
    std::size_t start;
    std::size_t name;
    std::size_t equals;
    std::size_t stop;
};

std::optional<KeyLineSpan> searchKeyIn(std::string_view body, std::string_view key)
{
    std::optional<KeyLineSpan> found;
    IgnoringCaseSearch search(body, key);
    for (std::size_t at = search.next(0); at < body.size(); at = search.next(at + 1)) {
        std::size_t start = at;
        while (start > 0 && isBlank(body[start - 1]))
            --start;
        if (start > 0 && !isLineEnd(body[start - 1]))
            continue;
        std::size_t equals = at + key.size();
        while (equals < body.size() && isBlank(body[equals]))
            ++equals;
        if (equals == body.size() || body[equals] != '=')
            continue;
        const std::size_t stop = nextOf<'\r', '\n'>(body, equals + 1);
        found = KeyLineSpan { start, at, equals, stop };
        at = stop;
    }
    return found;
}

std::optional<ProfileKey> searchKey(std::string_view file, const ProfileSection& section, std::string_view key)
{
    const std::string_view body = section.body;
    const auto found = searchKeyIn(body, key);
    if (!found)
        return std::nullopt;
    const std::size_t bodyOffset = static_cast<std::size_t>(body.data() - file.data());
    const std::string_view line = body.substr(found->start, found->stop - found->start);
    return ProfileKey { body.substr(found->name, key.size()), ProfileLine { bodyOffset + found->start, line },
        found->equals - found->start };
}

// The key lines of a body that starts at bodyOffset in its file, in order.
void readKeyLines(std::string_view body, std::size_t bodyOffset, std::vector<ProfileKey>& keys)
{
    keys.reserve(body.size() / 32 + 4); // about one key line in 32 bytes
    // Each line is searched for its "=" and its end only.
    const char* const bytes = body.data();
    std::size_t pos = 0;
    while (pos < body.size()) {
        while (pos < body.size() && isLineEnd(bytes[pos]))
            ++pos;
        const std::size_t start = pos;
        pos = nextOf<'\r', '\n', '='>(body, pos);
        if (pos == body.size() || bytes[pos] != '=')
            continue; // no "=" before the line's end
        const std::size_t equals = pos - start;
        pos = nextOf<'\r', '\n'>(body, pos + 1);
        const std::string_view text = body.substr(start, pos - start);
        // A line whose first non-blank character is ";" is a comment.
        std::size_t first = 0;
        while (isBlank(text[first]))
            ++first;
        if (text[first] == ';')
            continue;
        const std::size_t nameEnd = blanksBefore(text, first, equals);
        keys.push_back(
            ProfileKey { text.substr(first, nameEnd - first), ProfileLine { bodyOffset + start, text }, equals });
    }
}

} // namespace

ProfileIndex::ProfileIndex(std::string_view bytes)
    : bytes_(bytes)
{
    // About one head in 300 bytes in the game's files: few grow the tables on the way.
    sections_.reserve(bytes.size() / 300 + 4);
    firstByName_.reserve(bytes.size() / 300 + 4);
    std::size_t pos = 0;
    while (const auto head = nextHead(bytes, pos)) {
        if (!sections_.empty()) {
            ProfileSection& last = sections_.back();
            const std::size_t bodyStart = last.head.offset + last.head.text.size();
            last.body = bytes.substr(bodyStart, head->line.offset - bodyStart);
        }
        firstByName_.tryEmplace(head->name, sections_.size());
        sections_.push_back(ProfileSection { head->name, head->line, {}, sections_.size() });
    }
    if (!sections_.empty()) {
        ProfileSection& last = sections_.back();
        last.body = bytes.substr(last.head.offset + last.head.text.size());
    }
    keys_.resize(sections_.size());
    lookups_.resize(sections_.size());
}

const ProfileSection* ProfileIndex::section(std::string_view name) const
{
    const std::size_t* found = firstByName_.find(name);
    return found ? &sections_[*found] : nullptr;
}

const std::vector<ProfileKey>& ProfileIndex::keys(const ProfileSection& section) const
{
    const std::lock_guard lock(mutex_);
    std::vector<ProfileKey>& keys = keys_[section.index];
    if (lookups_[section.index] == kKeysRead)
        return keys;
    lookups_[section.index] = kKeysRead;
    readKeyLines(section.body, static_cast<std::size_t>(section.body.data() - bytes_.data()), keys);
    return keys;
}

std::optional<ProfileKey> ProfileIndex::lastKey(const ProfileSection& section, std::string_view key) const
{
    if (searchable(key)) {
        bool search = false;
        {
            const std::lock_guard lock(mutex_);
            std::uint8_t& lookups = lookups_[section.index];
            if (lookups < kSearchedLookups) {
                ++lookups;
                search = true;
            }
        }
        if (search)
            return searchKey(bytes_, section, key);
    }
    const std::vector<ProfileKey>& all = keys(section);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (equalsIgnoreAsciiCase(it->name, key))
            return *it;
    return std::nullopt;
}

std::optional<std::string_view> ProfileIndex::headName(std::string_view line)
{
    std::size_t bracket = 0;
    while (bracket < line.size() && isBlank(line[bracket]))
        ++bracket;
    if (bracket == line.size() || line[bracket] != '[')
        return std::nullopt;
    const std::size_t close = line.find(']', bracket);
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimBlanks(line.substr(bracket + 1, close - bracket - 1));
}

std::optional<std::string_view> ProfileIndex::lastValueIn(std::string_view body, std::string_view key)
{
    if (searchable(key)) {
        const auto found = searchKeyIn(body, key);
        if (!found)
            return std::nullopt;
        return body.substr(found->equals + 1, found->stop - found->equals - 1);
    }
    std::vector<ProfileKey> all;
    readKeyLines(body, 0, all);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (equalsIgnoreAsciiCase(it->name, key))
            return it->line.text.substr(it->equals + 1);
    return std::nullopt;
}

} // namespace quillet
