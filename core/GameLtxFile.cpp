#include "core/GameLtxFile.h"

#include "core/AsciiCase.h"
#include "core/ByteSearch.h"
#include "core/Lines.h"
#include "core/ProfileIndex.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillet
{

namespace
{

constexpr auto npos = std::string_view::npos;

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// What the game trims around a line: every byte up to 0x20.
bool isControl(char c)
{
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view trimControl(std::string_view text)
{
    while (!text.empty() && isControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isControl(text.back()))
        text.remove_suffix(1);
    return text;
}

std::size_t lineEndFrom(std::string_view bytes, std::size_t pos)
{
    return nextOf<'\r', '\n'>(bytes, pos);
}

// Where the line after the one that ends at stop begins.
std::size_t nextLineFrom(std::string_view bytes, std::size_t stop)
{
    return stop + (bytes.substr(stop, 2) == "\r\n" ? 2 : 1);
}

// A line as the game reads it: trimmed, the comment cut off, trimmed again.
std::string_view gameText(std::string_view raw)
{
    const std::string_view text = trimControl(raw);
    return trimControl(text.substr(0, commentStart(text)));
}

// A line of the bytes whose first byte above 0x20 stands at first and that
// ends at stop, with no comment mark or quote in it: trimmed at its end.
std::string_view trimmedAt(std::string_view bytes, std::size_t first, std::size_t stop)
{
    while (stop > first && isControl(bytes[stop - 1]))
        --stop;
    return bytes.substr(first, stop - first);
}

// The same for a line of the bytes whose first byte above 0x20 stands at
// first and that ends at stop, read in windows of the whole bytes: a head's
// line is a few dozen bytes, and a walk of its tail byte by byte cost as
// much as the rest of its reading.
std::string_view gameTextAt(std::string_view bytes, std::size_t first, std::size_t stop)
{
    std::size_t end = stop;
    while (end > first && isControl(bytes[end - 1]))
        --end;
    end = commentStartWithin(bytes, first, end);
    while (end > first && isControl(bytes[end - 1]))
        --end;
    return bytes.substr(first, end - first);
}

// Whether a letter from A to Z stands in a name that is a view into the
// bytes: sixteen bytes a compare where the bytes go on past them, as they
// do past every name of a head (its "]" at least).
bool holdsUpperIn(std::string_view bytes, std::string_view name)
{
#if defined(__SSE2__)
    const char* const end = bytes.data() + bytes.size();
    while (!name.empty() && name.data() + 16 <= end) {
        // A to Z become the 26 lowest signed bytes, every other byte lies above them.
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name.data()));
        const __m128i shifted = _mm_add_epi8(chunk, _mm_set1_epi8(static_cast<char>(0x80 - 'A')));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-0x80 + 26)))));
        if (name.size() < 16)
            mask &= (1u << name.size()) - 1;
        if (mask)
            return true;
        name.remove_prefix(std::min<std::size_t>(16, name.size()));
    }
#else
    (void)bytes;
#endif
    return holdsAsciiUpper(name);
}

std::string_view includedName(std::string_view text)
{
    std::string_view name = trimControl(text.substr(8));
    const auto open = name.find('"');
    if (open != npos) {
        const auto close = name.find('"', open + 1);
        name = name.substr(open + 1, close == npos ? close : close - open - 1);
    }
    return name;
}

// Calls found(offset, line) for each key line of a searchable key in the
// text, in order: only bytes up to 0x20 before the name on its line, and
// after it only such bytes before "=", a comment or the line's end.
template <class Found> void forEachKeyLine(std::string_view text, std::string_view key, Found&& found)
{
    IgnoringCaseSearch search(text, key);
    for (std::size_t at = search.next(0); at < text.size(); at = search.next(at + 1)) {
        std::size_t start = at;
        while (start > 0 && isControl(text[start - 1]) && !isLineEnd(text[start - 1]))
            --start;
        if (start > 0 && !isLineEnd(text[start - 1]))
            continue;
        std::size_t after = at + key.size();
        while (after < text.size() && isControl(text[after]) && !isLineEnd(text[after]))
            ++after;
        const std::size_t stop = lineEndFrom(text, after);
        if (after == stop || text[after] == ';' || text.substr(after, 2) == "//")
            found(at, GameLtxKey { text.substr(at, key.size()), {} });
        else if (text[after] == '=')
            found(at, GameLtxKey { text.substr(at, key.size()), text.substr(after + 1, stop - after - 1) });
        else
            continue;
        at = stop;
    }
}

} // namespace

GameLtxFile::GameLtxFile(std::string_view bytes)
    : bytes_(bytes)
{
    auto folded = [this](std::string_view name) -> std::string_view {
        if (!holdsUpperIn(bytes_, name))
            return name;
        return folded_.emplace_front(foldAsciiCase(name));
    };
    // About one head or include in 300 bytes of the game's files, with a
    // parent or two: few grow on the way. Each head's parents follow the
    // earlier heads' in parents_, made spans once it stops growing.
    const std::size_t expectedMarks = bytes.size() / 300 + 4;
    marks_.reserve(expectedMarks);
    parents_.reserve(expectedMarks * 2);
    std::size_t lastHead = npos; // in marks_

    // Only a line that starts (after bytes up to 0x20) with "#" or "[" can be
    // an include or a head.
    std::size_t bracket = bytes.find('[');
    std::size_t hash = bytes.find('#');
    while (bracket != npos || hash != npos) {
        const std::size_t mark = std::min(bracket, hash);
        std::size_t start = mark;
        while (start > 0 && isControl(bytes[start - 1]) && !isLineEnd(bytes[start - 1]))
            --start;
        if (start > 0 && !isLineEnd(bytes[start - 1])) {
            (mark == bracket ? bracket : hash) = bytes.find(bytes[mark], mark + 1);
            continue;
        }
        // The line read from the masks of the sixty-four bytes from its mark.
        const LineMasks near = lineMasksFrom(bytes, mark);
        const std::size_t length
            = near.lineEnds ? static_cast<std::size_t>(std::countr_zero(near.lineEnds)) : npos;
        const std::size_t stop
            = length != npos ? mark + length : lineEndFrom(bytes, std::min(mark + 64, bytes.size()));
        if (bracket < stop)
            bracket = bytes.find('[', stop);
        if (hash < stop)
            hash = bytes.find('#', stop);

        // Without a comment mark or quote on it, a line is only trimmed.
        const bool plain = length != npos && (near.commentMarks & ((std::uint64_t { 1 } << length) - 1)) == 0;
        const std::string_view text = plain ? trimmedAt(bytes, mark, stop) : gameTextAt(bytes, mark, stop);
        if (text.starts_with("#include")) {
            marks_.push_back({ GameLtxMark::Kind::Include, 0, start, includedName(text), {}, {}, {} });
            continue;
        }
        std::size_t close = npos; // the first "]" of the text
        if (text.front() == '[' && near.closings) {
            if (const auto first = static_cast<std::size_t>(std::countr_zero(near.closings)); first < text.size())
                close = first;
        } else if (text.front() == '[' && text.size() > 64)
            close = text.find(']', 64);
        // Only a line that starts with "[" after blanks can be a head to the
        // profile functions; every such line is one of those looked at here.
        if (close == npos) {
            if (bytes[mark] == '[' && ProfileIndex::headName(bytes.substr(start, stop - start)))
                profileHeads_ = false;
            continue; // a key line that starts with "#", or no head without its "]"
        }
        if (lastHead != npos) {
            std::string_view& body = marks_[lastHead].body;
            body = body.substr(0, start - static_cast<std::size_t>(body.data() - bytes.data()));
        }
        const std::size_t firstParent = parents_.size();
        std::string_view after = text.substr(close + 1);
        if (after.starts_with(":"))
            for (after.remove_prefix(1); !after.empty();) {
                const auto comma = after.find(',');
                if (const auto parent = trimControl(after.substr(0, comma)); !parent.empty())
                    parents_.push_back(folded(parent));
                if (comma == npos)
                    break;
                after.remove_prefix(comma + 1);
            }
        const std::string_view spelling = trimControl(text.substr(1, close - 1));
        // A head at the line's start whose name has nothing trimmed off is
        // one to the profile functions too, with that name; any other is
        // asked of them.
        if ((start != mark || spelling.size() != close - 1)
            && ProfileIndex::headName(bytes.substr(start, stop - start)) != spelling)
            profileHeads_ = false;
        marks_.push_back({ GameLtxMark::Kind::Head, static_cast<std::uint32_t>(parents_.size() - firstParent),
            start, folded(spelling), spelling, {}, bytes.substr(stop) });
        lastHead = marks_.size() - 1;
    }
    std::size_t firstParent = 0;
    for (GameLtxMark& mark : marks_) {
        mark.parents = std::span(parents_).subspan(firstParent, mark.parentCount);
        firstParent += mark.parentCount;
    }
}

std::vector<GameLtxKey> GameLtxFile::keysOf(const GameLtxMark& head)
{
    // One walk over the body that stops only at the bytes a key line turns
    // on; a line with a quote before its comment is read the long way.
    std::vector<GameLtxKey> keys;
    const std::string_view body = head.body;
    keys.reserve(body.size() / 32 + 1); // about one key line in 32 bytes
    const char* const bytes = body.data();
    const std::size_t size = body.size();
    for (std::size_t pos = 0; pos < size;) {
        const std::size_t start = pos;
        std::size_t equals = npos, comment = npos;
        bool quoted = false;
        for (; (pos = nextOf<'\r', '\n', '=', ';', '/', '"'>(body, pos)) < size; ++pos) {
            const char c = bytes[pos];
            if (c == '\r' || c == '\n')
                break;
            if (c == '=' && equals == npos)
                equals = pos;
            else if (c == ';' || (c == '/' && pos + 1 < size && bytes[pos + 1] == '/')) {
                // The rest of the line is comment: on to its end.
                comment = pos;
                pos = nextOf<'\r', '\n'>(body, pos);
                break;
            } else if (c == '"')
                quoted = true;
        }
        const std::string_view raw = body.substr(start, pos - start);
        pos = nextLineFrom(body, pos);
        std::string_view text;
        if (quoted) {
            text = gameText(raw);
            equals = text.find('=') == npos ? npos : start + raw.find('=');
        } else {
            text = trimControl(raw.substr(0, comment == npos ? npos : comment - start));
            if (equals != npos && equals > comment)
                equals = npos;
        }
        // Include lines and head-like lines without "]" are no keys.
        if (text.empty() || text.front() == '[' || text.starts_with("#include"))
            continue;
        if (equals == npos)
            keys.push_back({ text, {} });
        else
            keys.push_back(
                { trimControl(body.substr(0, equals).substr(static_cast<std::size_t>(text.data() - bytes))),
                    raw.substr(equals - start + 1) });
    }
    return keys;
}

bool GameLtxFile::searchable(std::string_view key)
{
    if (key.empty() || isControl(key.front()) || isControl(key.back()) || key.front() == '['
        || equalsIgnoreAsciiCase(key.substr(0, 8), "#include"))
        return false;
    // Asked for every key of every section read: one walk over its few bytes.
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == '\r' || c == '\n' || c == '=' || c == ';' || c == '"'
            || (c == '/' && i + 1 < key.size() && key[i + 1] == '/'))
            return false;
    }
    return true;
}

std::optional<GameLtxKey> GameLtxFile::lastKeyOf(const GameLtxMark& head, std::string_view key)
{
    std::optional<GameLtxKey> found;
    forEachKeyLine(head.body, key, [&](std::size_t, const GameLtxKey& line) { found = line; });
    return found;
}

std::vector<std::optional<GameLtxKey>> GameLtxFile::lastKeysOf(
    std::span<const GameLtxMark* const> heads, std::string_view key)
{
    std::vector<std::optional<GameLtxKey>> found(heads.size());
    if (heads.empty())
        return found;
    // A body starts at its head's line end and ends where a line starts, so
    // a key line found in the joined bytes lies within one body, found there
    // as a search of that body alone finds it; the lines between the bodies
    // (heads, sections not asked for) belong to none.
    const char* const first = heads.front()->body.data();
    const std::string_view last = heads.back()->body;
    const std::string_view bytes(first, static_cast<std::size_t>(last.data() + last.size() - first));
    std::size_t head = 0;
    forEachKeyLine(bytes, key, [&](std::size_t at, const GameLtxKey& line) {
        const char* const where = bytes.data() + at;
        while (head < heads.size() && where >= heads[head]->body.data() + heads[head]->body.size())
            ++head;
        if (head < heads.size() && where >= heads[head]->body.data())
            found[head] = line;
    });
    return found;
}

bool GameLtxFile::mayHoldKey(const GameLtxMark& head, std::string_view key)
{
    const std::string_view body = head.body;
    for (std::size_t pos = 0; pos < body.size(); pos = nextLineFrom(body, lineEndFrom(body, pos))) {
        while (pos < body.size() && isControl(body[pos]) && !isLineEnd(body[pos]))
            ++pos;
        if (equalsIgnoreAsciiCase(body.substr(pos, key.size()), key))
            return true;
    }
    return false;
}

std::size_t GameLtxFile::lineNumber(std::size_t lineStart, LineCursor& cursor) const
{
    if (lineStart < cursor.offset)
        cursor = {};
    for (std::size_t pos = cursor.offset; pos < lineStart; ++pos) {
        if (bytes_[pos] == '\r' && pos + 1 < bytes_.size() && bytes_[pos + 1] == '\n')
            ++pos;
        if (isLineEnd(bytes_[pos]))
            ++cursor.number;
    }
    cursor.offset = lineStart;
    return cursor.number;
}

} // namespace quillet
