#pragma once
// Finds the text of a string id in the lines of a game string table by plain
// text search: the files are read as the game writes them, not parsed as XML.
//
// An entry is "<string id="ID">" on one line, then "<text>", the text and
// "</text>", on the same line or later ones but before the next entry. The
// first entry of an id wins, ids compare byte for byte, and the text is given
// exactly as it stands between the markers; a text over several lines comes
// whole, its lines joined with CR LF.

#include "core/TData.h"
#include "items/StringLookupIndex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

class StringLookup
{
public:
    // Reads every entry once, so that each lookup costs no scan of the lines.
    explicit StringLookup(const StringList& lines);
    // The same from a file's bytes, which it keeps views into: the ids and
    // texts are found in them as they stand, a text's line ends made CR LF
    // when it is looked up.
    explicit StringLookup(std::string_view bytes);
    // The same from bytes it keeps.
    explicit StringLookup(std::string&& bytes);
    // The ids point into its own text.
    StringLookup(const StringLookup&) = delete;
    StringLookup& operator=(const StringLookup&) = delete;

    // The text of the id, or nothing when no complete entry has that id.
    std::optional<std::string> find(std::string_view id) const;
    // The same with the id's hash, made once by hashOf for a look in many
    // tables.
    static std::uint64_t hashOf(std::string_view id);
    // Here, so that a look that misses a table costs its probe only.
    std::optional<std::string> find(std::string_view id, std::uint64_t idHash) const
    {
        const std::string_view* found = texts_.find(id, idHash);
        if (!found)
            return std::nullopt;
        return withCrLf(*found);
    }

    // Every id with a complete entry, in no particular order.
    std::vector<std::string_view> ids() const;

private:
    // The text with every CR, LF or CR LF made one CR LF.
    static std::string withCrLf(std::string_view bytes);

    // Indexes text_, whose entries have their ids and texts between the
    // markers, whatever its line ends are.
    void readEntries();

    std::string owned_; // the text when it is not the caller's
    std::string_view text_;
    StringLookupIndex texts_; // into text_
};

} // namespace quillet
