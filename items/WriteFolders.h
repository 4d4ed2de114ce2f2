#pragma once
// The folders the program writes game files into, known once the start has
// published the files: there a run killed while writing may have left its
// temporary files.

#include "core/NamedCells.h"

#include <string>
#include <vector>

namespace quillet
{

// The folders of weapons.ltx, outfit.ltx, artefacts.ltx and of every weapon
// file of slots 1 and 2, each once.
std::vector<std::string> writeFolders(CellStore& cells);

// Removes the stale temporary files of this program from those folders.
void removeStaleTemporaryFiles(CellStore& cells);

} // namespace quillet
