#include "items/StringTableFiles.h"
#include "items/TextFolderListing.h"

#include "core/FileCache.h"
#include "core/Lines.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "core/ReadBatch.h"

#include <algorithm>

namespace quillet
{

namespace
{

constexpr const char* kLocalization = "localization.ltx";

// A name that could leave the text folder is none.
bool isPlainName(std::string_view name)
{
    return !name.empty() && name.find_first_of("\\/:") == std::string_view::npos && name != "." && name != "..";
}

std::string textFolder(const std::string& gameFolder, const GameDescriptor& game)
{
    return configFile(gameFolder, game, "text\\" + gameLanguage(gameFolder, game) + "\\");
}

// The files of localization.ltx's list, in its order, each once.
std::vector<std::string> listedFiles(const std::string& gameFolder, const GameDescriptor& game)
{
    const std::string list
        = cleanValue(profile::readText(configFile(gameFolder, game, kLocalization), "string_table", "files"));
    const std::string folder = textFolder(gameFolder, game);
    std::vector<std::string> files;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string_view name = std::string_view(list).substr(start, comma - start);
        while (!name.empty() && static_cast<unsigned char>(name.front()) <= ' ')
            name.remove_prefix(1);
        while (!name.empty() && static_cast<unsigned char>(name.back()) <= ' ')
            name.remove_suffix(1);
        const std::string file = folder + std::string(name) + ".xml";
        if (isPlainName(name) && std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
        start = comma + 1;
    }
    return files;
}

} // namespace

std::string gameLanguage(const std::string& gameFolder, const GameDescriptor& game)
{
    const std::string language
        = cleanValue(profile::readText(configFile(gameFolder, game, kLocalization), "string_table", "language"));
    // A language is a folder name: anything that could leave the text folder is ignored.
    if (!isPlainName(language) || language.find('.') != std::string::npos)
        return "rus";
    return language;
}

namespace
{

// The language files as this thread's read batch found them: the five name
// resolvers of a start each ask for them, and within one batch the text
// folder is looked up and listed once, as every folder listing is
// (core/ReadBatch.h). The language comes from localization.ltx: a version
// of it taken up within the batch (a write of the program's) asks again.
struct LanguageFilesOfBatch {
    std::uint64_t batch = 0;
    std::string gameFolder;
    const GameDescriptor* game = nullptr;
    FileVersionRef localization;
    std::vector<std::string> files;
};

thread_local LanguageFilesOfBatch ofBatch;

} // namespace

std::vector<std::string> languageFiles(const std::string& gameFolder, const GameDescriptor& game)
{
    const std::uint64_t batch = currentReadBatch();
    FileVersionRef localization
        = batch != 0 ? fileCache::get(configFile(gameFolder, game, kLocalization)) : nullptr;
    if (batch != 0 && ofBatch.batch == batch && ofBatch.game == &game && ofBatch.gameFolder == gameFolder
        && ofBatch.localization == localization)
        return ofBatch.files;
    const std::string folder = textFolder(gameFolder, game);
    std::vector<std::string> files;
    // The folder as written is the usual case: its listing's own look at it
    // proves it there, and only a folder found empty or missing is looked up
    // in other letter case.
    const std::filesystem::path literal = literalPath(folder);
    std::vector<std::string> names = xmlFilesIn(literal);
    if (names.empty())
        if (const std::filesystem::path native = nativePath(folder); native != literal)
            names = xmlFilesIn(native);
    for (const std::string& name : names)
        files.push_back(folder + name);
    if (batch != 0)
        ofBatch = LanguageFilesOfBatch { batch, gameFolder, &game, std::move(localization), files };
    return files;
}

std::vector<std::string> stringTableFiles(
    const std::string& gameFolder, const GameDescriptor& game, std::string_view categoryTable)
{
    if (game.stringTables == StringTableRule::EveryFileOfLanguage) {
        std::vector<std::string> files = languageFiles(gameFolder, game);
        std::reverse(files.begin(), files.end());
        return files;
    }
    // Read by the lists below anyway: the file cache knows it within a read batch.
    const std::string localization = configFile(gameFolder, game, kLocalization);
    const fileCache::Lookup found = fileCache::lookUp(localization);
    if (found.version || (!found.noFile && isFile(localization)))
        return listedFiles(gameFolder, game);
    return { configFile(gameFolder, game, categoryTable) };
}

} // namespace quillet
