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

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet
{

class StringLookup
{
public:
    // Reads every entry once, so that each lookup costs no scan of the lines.
    explicit StringLookup(const StringList& lines);
    // The same from a file's bytes, which are split into lines first.
    explicit StringLookup(std::string_view bytes);
    // The ids point into its own text.
    StringLookup(const StringLookup&) = delete;
    StringLookup& operator=(const StringLookup&) = delete;

    // The text of the id, or nothing when no complete entry has that id.
    std::optional<std::string> find(std::string_view id) const;

    // Every id with a complete entry, in no particular order.
    std::vector<std::string_view> ids() const;

private:
    // Indexes text_: the lines joined with CR LF, each line followed by one.
    void readEntries();

    std::string text_;
    std::unordered_map<std::string_view, std::string_view> texts_; // into text_
};

} // namespace quillet
