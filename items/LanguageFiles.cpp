/*
 * Finds the string table files of the game's language. The language read from localization.ltx
 * becomes part of a folder path, that folder is scanned for XML files, and their names are sorted
 * before being turned into full paths.
 */
#include "items/LanguageFiles.h"

#include "core/AsciiCase.h"
#include "core/Paths.h"
#include "core/Profile.h"

#include <algorithm>
#include <filesystem>

namespace quillet
{

std::string gameLanguage(const std::string& gameFolder, const GameDescriptor& game)
{
    const std::string language
        = profile::readText(configFile(gameFolder, game, "localization.ltx"), "string_table", "language");
    // A language is a folder name: anything that could leave the text folder is ignored.
    if (language.empty() || language.find_first_of("\\/:.") != std::string::npos)
        return "rus";
    return language;
}

std::vector<std::string> languageFiles(const std::string& gameFolder, const GameDescriptor& game)
{
    const std::string folder = configFile(gameFolder, game, "text\\" + gameLanguage(gameFolder, game) + "\\");
    std::vector<std::string> names;
    std::error_code error;
    // With the error code overloads a missing folder ends the loop at once instead of throwing,
    // leaving the result empty.
    for (std::filesystem::directory_iterator it(nativePath(folder), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(error) && foldAsciiCase(name).ends_with(".xml"))
            names.push_back(name);
    }
    // Directory order is unspecified, while later files override earlier ones. Folding case puts
    // "a.xml" before "B.xml", which a plain byte comparison would reverse.
    std::sort(names.begin(), names.end(),
        [](const std::string& a, const std::string& b) { return foldAsciiCase(a) < foldAsciiCase(b); });
    std::vector<std::string> files;
    for (const std::string& name : names)
        files.push_back(folder + name);
    return files;
}

} // namespace quillet
