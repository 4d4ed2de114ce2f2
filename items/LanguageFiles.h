#pragma once
// The string tables of the later games: the engine loads every XML file of
// text\<language>\, the language named by localization.ltx, and a file that
// comes later in name order overrides an earlier file's id.

#include "items/GameDescriptor.h"

#include <string>
#include <vector>

namespace quillet
{

// The language of [string_table] in the game's localization.ltx; "rus" when
// the file or the key is missing.
std::string gameLanguage(const std::string& gameFolder, const GameDescriptor& game);

// The full paths of every *.xml of the language's text folder (letter case
// ignored), in name order; empty when there is no such folder.
std::vector<std::string> languageFiles(const std::string& gameFolder, const GameDescriptor& game);

} // namespace quillet
