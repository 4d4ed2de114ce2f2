#include "items/WriteFolders.h"

#include "core/Paths.h"

#include <algorithm>
#include <string_view>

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

    // Most of the files share a folder: each folder as the game names it is
    // looked up once, where the lookup of each file would look at the file.
    std::vector<std::string> folders;
    std::vector<std::string_view> named;
    for (const auto& file : files) {
        if (file.empty())
            continue;
        const std::size_t separator = file.find_last_of("\\/");
        const std::string_view gameFolder
            = std::string_view(file).substr(0, separator == std::string::npos ? 0 : separator + 1);
        if (std::find(named.begin(), named.end(), gameFolder) != named.end())
            continue;
        named.push_back(gameFolder);
        const std::string folder = nativePath(gameFolder).string();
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
