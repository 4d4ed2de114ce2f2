#pragma once
// Loads one XML file under the game folder for the string lookup. The file's
// version comes from the file cache, so its table of ids is built once per
// version of the file; the loader lets go of it after use.

#include "core/FileCache.h"
#include "core/NamedCells.h"
#include "items/StringLookup.h"

#include <string>

namespace quillet
{

class StringTableLoader
{
public:
    StringTableLoader(CellStore& cells, std::string relativePath);

    // Takes the file's current version; a missing file keeps the one before.
    void load();
    void release() { version_.reset(); }

    // The ids of the loaded version; empty when nothing is loaded.
    const StringLookup& table() const;
    // The loaded version, or nothing.
    const FileVersion* version() const { return version_.get(); }

private:
    NamedCell gamePath_;
    std::string relativePath_;
    FileVersionRef version_;
};

} // namespace quillet
