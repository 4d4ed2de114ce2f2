#pragma once
// Loads a game's string tables for the string lookup. In the first game a
// category reads one table, named here relative to the config root; the later
// games read every file of their language instead. Each file's version comes
// from the file cache, so its table of ids is built once per version of the
// file; the loader lets go of them after use.

#include "core/FileCache.h"
#include "core/NamedCells.h"
#include "items/StringLookup.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

class StringTableLoader
{
public:
    StringTableLoader(CellStore& cells, std::string tableFile);

    // Takes the current versions of the game's tables; when none of them
    // exists, the ones loaded before are kept.
    void load();
    void release() { versions_.clear(); }

    // The text of the id, or nothing. Of several files, the one latest in
    // name order that defines the id gives it, as the game overrides them.
    std::optional<std::string> find(std::string_view id) const;

private:
    NamedCell gamePath_;
    NamedCell game_;
    std::string tableFile_;
    std::vector<FileVersionRef> versions_; // the one that wins first
};

} // namespace quillet
