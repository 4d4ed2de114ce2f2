#pragma once
// Loads the string tables a game's names come from (items/StringTableFiles)
// for the string lookup. Each file's version comes from the file cache, so its
// table of ids is built once per version of the file; a table that includes
// XML fragments is read with them spliced in, as the game reads it. The
// loader lets go of them after use.

#include "core/FileCache.h"
#include "core/NamedCells.h"
#include "items/StringLookup.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

class StringTableLoader
{
public:
    // tableFile: the category's own table, relative to the config root, read
    // where the first game's folder has no localization.ltx.
    StringTableLoader(CellStore& cells, std::string tableFile);

    // Takes the current versions of the game's tables; when none of them
    // exists, the ones loaded before are kept.
    void load();
    void release() { tables_.clear(); }

    // The text of the id from the table whose definition counts, its XML
    // character references and entities decoded; nothing when none has it.
    std::optional<std::string> find(std::string_view id) const;

    // How many ids the loaded tables define, each counted once.
    std::size_t idCount() const;

private:
    struct Table {
        FileVersionRef version; // keeps the lookup built from its bytes alive
        std::shared_ptr<const StringLookup> spliced; // the lookup when the file includes others
        // The spliced lookup, or else the version's own, built when a look
        // first reaches the table: most ids are found in a few tables, and
        // the later games' largest ones (dialogues) are seldom reached.
        mutable const StringLookup* lookup;
        const StringLookup& index() const;
    };

    NamedCell gamePath_;
    NamedCell game_;
    std::string tableFile_;
    std::vector<Table> tables_; // the one whose definition counts first
};

} // namespace quillet
