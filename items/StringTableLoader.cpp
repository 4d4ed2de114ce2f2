#include "items/StringTableLoader.h"

#include "items/GameDescriptor.h"
#include "items/LanguageFiles.h"

#include <utility>

namespace quillet
{

StringTableLoader::StringTableLoader(CellStore& cells, std::string tableFile)
    : gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , tableFile_(std::move(tableFile))
{
}

void StringTableLoader::load()
{
    const GameDescriptor& game = currentGame(game_);
    std::vector<std::string> files;
    if (game.stringTables == StringTableRule::CategoryTables)
        files.push_back(configFile(gamePath_.text(), game, tableFile_));
    else
        files = languageFiles(gamePath_.text(), game);
    std::vector<FileVersionRef> versions;
    for (auto file = files.rbegin(); file != files.rend(); ++file)
        if (auto version = fileCache::get(*file))
            versions.push_back(std::move(version));
    if (!versions.empty())
        versions_ = std::move(versions);
}

std::optional<std::string> StringTableLoader::find(std::string_view id) const
{
    for (const FileVersionRef& version : versions_)
        if (auto text = version->as<StringLookup>().find(id))
            return text;
    return std::nullopt;
}

} // namespace quillet
