#include "items/WriteFolders.h"

#include "core/Paths.h"

#include <algorithm>

namespace quillet
{

std::vector<std::string> writeFolders(CellStore& cells)
{
    std::vector<std::string> files;
    for (const char* single : { "weapons.ltx", "outfit.ltx", "artefacts.ltx" })
        files.push_back(NamedCell(cells, single).text());
    for (const char* list : { "slot1", "slot2" })
        for (const auto& file : NamedCell(cells, list).list())
            files.push_back(file);

    std::vector<std::string> folders;
    for (const auto& file : files) {
        if (file.empty())
            continue;
        const std::string folder = nativePath(file).parent_path().string();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    return folders;
}

void removeStaleTemporaryFiles(CellStore& cells)
{
    for (const auto& folder : writeFolders(cells))
        removeStaleTemporaryFiles(folder);
}

} // namespace quillet
