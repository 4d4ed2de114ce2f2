#pragma once
// Loads one XML file under the game folder as a list of lines, for the plain
// text search of the string lookup; the lines are released after use.

#include "core/NamedCells.h"

#include <string>

namespace quillet
{

class StringTableLoader
{
public:
    StringTableLoader(CellStore& cells, std::string relativePath);

    // Replaces the lines by those of the file; a missing file keeps them.
    void load();
    void release() { lines_.clear(); }
    const StringList& lines() const { return lines_; }

private:
    NamedCell gamePath_;
    std::string relativePath_;
    StringList lines_;
};

} // namespace quillet
