#pragma once
// One LTX file read as the game's own reader reads it: each line trimmed of
// bytes up to 0x20, cut at the first ";" or "//" outside double quotes;
// `#include "name"` lines, section heads `[name]` with parents after "]:",
// and key lines (a line without "=" is a key with an empty value). Section and
// parent names are lowercased, as the game compares them.
//
// Built once per version of the file and kept with it, so it is lean: the
// include lines and heads are found by looking for "#" and "[" at a line's
// start (fast searches, not a walk of every line), and a section's key lines
// are read only when asked for, since most sections of a game are never
// read. Keeps views into the bytes it was built from.

#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

// An include line or a section head.
struct GameLtxMark {
    enum class Kind : std::uint8_t { Include, Head };
    Kind kind;
    std::uint32_t parentCount; // heads: how many parents it names
    std::size_t offset; // of the line's first byte
    std::string_view name; // include name as written; section name lowercased
    std::string_view spelling; // heads: the section name as written
    std::span<const std::string_view> parents; // heads only, lowercased
    std::string_view body; // heads: from the head's line end to the next head
};

struct GameLtxKey {
    std::string_view name; // as written
    std::string_view rawValue; // the line's text after "=", as the profile reads it
};

class GameLtxFile
{
public:
    explicit GameLtxFile(std::string_view bytes);
    GameLtxFile(const GameLtxFile&) = delete;
    GameLtxFile& operator=(const GameLtxFile&) = delete;

    // Every include line and head, in file order.
    const std::vector<GameLtxMark>& marks() const { return marks_; }
    // Whether the profile functions (core/ProfileIndex.h) take the same lines
    // for heads, each with the name as written here: then a head's body here
    // is its section's body to them too. True of the game's files, which
    // have no comment, quote or control byte in a head's brackets.
    bool profileHeads() const { return profileHeads_; }

    // The key lines of a head's body, in file order (a repeated key each time).
    static std::vector<GameLtxKey> keysOf(const GameLtxMark& head);
    // Whether lastKeyOf can find this key: a name that a key line can hold
    // whole (no line end, "=", quote or comment mark, no bytes up to 0x20 at
    // either end) and that makes its line no head or include.
    static bool searchable(std::string_view key);
    // The last key line of a searchable key in the head's body (letter case
    // ignored), as keysOf reads it, found by a search of the body's bytes for
    // the name without reading its other lines.
    static std::optional<GameLtxKey> lastKeyOf(const GameLtxMark& head, std::string_view key);
    // lastKeyOf for each of several heads of one file, given in file order:
    // one search of the bytes from the first body to the end of the last
    // for them all, where a search a body would pay its fixed cost per head
    // (most sections of a weapon tree are a few lines long).
    static std::vector<std::optional<GameLtxKey>> lastKeysOf(
        std::span<const GameLtxMark* const> heads, std::string_view key);
    // False when no line of the head's body can be a line of this key (letter
    // case ignored): a key's name starts a line, after bytes up to 0x20.
    // Looks at the lines' starts only, far cheaper than reading them.
    static bool mayHoldKey(const GameLtxMark& head, std::string_view key);

    // Where counting lines last stopped: counting goes on from there, so the
    // lines of a file are counted once however many are asked for in order.
    struct LineCursor {
        std::size_t offset = 0;
        std::size_t number = 1;
    };
    // The 1-based number of the line that starts at this offset; CR LF, CR
    // and LF count as one break each. Only the problems need it.
    std::size_t lineNumber(std::size_t lineStart, LineCursor& cursor) const;

private:
    std::string_view bytes_;
    std::vector<GameLtxMark> marks_;
    bool profileHeads_ = true;
    std::vector<std::string_view> parents_; // every head's parents, in head order
    // Lowercased names that were not already; few files have any, and an
    // empty list allocates nothing, where an empty deque allocates twice.
    std::forward_list<std::string> folded_;
};

} // namespace quillet
