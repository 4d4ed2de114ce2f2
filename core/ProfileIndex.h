#pragma once
// The sections and key lines of one version of an INI or LTX file, as the
// profile functions see them: a head is a line whose first non-blank
// character is "[" and that holds a "]"; a key line is a line of a section
// that holds "=" and does not start with ";". Any run of CR and LF ends a
// line. The heads are found when the index is built; the key lines of a
// section when it is first asked for, since most sections of a weapon file are
// never read. The index keeps views into the bytes it was built from.

#include "core/NameTable.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

struct ProfileLine {
    std::size_t offset; // of the line's first byte in the file
    std::string_view text; // without the line end
};

struct ProfileKey {
    std::string_view name; // trimmed
    ProfileLine line;
    std::size_t equals; // where "=" stands in the line
};

struct ProfileSection {
    std::string_view name; // trimmed, as written
    ProfileLine head;
    std::string_view body; // from the head's line end to the next head
    std::size_t index; // in file order
};

class ProfileIndex
{
public:
    explicit ProfileIndex(std::string_view bytes);

    // Every section head, in file order, duplicates included.
    const std::vector<ProfileSection>& sections() const { return sections_; }

    // The first section of that name, ASCII letters compared without case.
    const ProfileSection* section(std::string_view name) const;

    // The key lines of a section of this index, in file order.
    const std::vector<ProfileKey>& keys(const ProfileSection& section) const;

    // The last line of that key in the section, without case. The first few
    // keys asked of a section are looked for in its bytes; a section asked for
    // more has its key lines read once.
    std::optional<ProfileKey> lastKey(const ProfileSection& section, std::string_view key) const;

    // The name of the head a line (without its line end) is, as an index
    // reads it; nothing when the line is no head.
    static std::optional<std::string_view> headName(std::string_view line);

    // What follows the "=" of the key's last line in a section's body, as
    // lastKey finds it, for a body that an index of its file gives: a file
    // parsed otherwise whose heads are known to be these is not indexed.
    static std::optional<std::string_view> lastValueIn(std::string_view body, std::string_view key);

private:
    std::string_view bytes_;
    std::vector<ProfileSection> sections_;
    NameTable<std::size_t, NameCase::IgnoreAscii> firstByName_;
    mutable std::mutex mutex_;
    mutable std::vector<std::vector<ProfileKey>> keys_;
    // Per section: how many keys were looked for in its bytes, or kKeysRead.
    mutable std::vector<std::uint8_t> lookups_;
};

} // namespace quillet
