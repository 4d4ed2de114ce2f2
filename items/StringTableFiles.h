#pragma once
// Which string tables a game loads. The first game: the files that
// localization.ltx lists ([string_table] language, files: each
// text\<language>\<file>.xml), the first definition of an id winning; a game
// folder without localization.ltx has the one table per category that the
// editor always read. The later games: every XML file in the folder text\<language>
// (the engine lists the folder), a file later in name order overriding an
// earlier one's id; localization.ltx only names the language.

#include "items/GameDescriptor.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

// The language of [string_table] in the game's localization.ltx; "rus" when
// the file or the key is missing.
std::string gameLanguage(const std::string& gameFolder, const GameDescriptor& game);

// The full paths of every *.xml of the language's text folder (letter case
// ignored), in name order; empty when there is no such folder.
std::vector<std::string> languageFiles(const std::string& gameFolder, const GameDescriptor& game);

// The full paths of the tables a category's names come from, the one whose
// definition of an id counts first. categoryTable: the category's own table,
// relative to the config root, for a first game without localization.ltx.
std::vector<std::string> stringTableFiles(
    const std::string& gameFolder, const GameDescriptor& game, std::string_view categoryTable);

} // namespace quillet
