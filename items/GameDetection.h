#pragma once
// Which of the three games a game folder holds, told by its files: the first
// game keeps its configuration in gamedata\config, the later two in
// gamedata\configs; Call of Pripyat has misc\achievements.ltx and a [helmet]
// section in misc\outfit.ltx, Clear Sky has misc\faction_csky.ltx.

#include "core/NamedCells.h"
#include "items/GameDescriptor.h"

#include <string>

namespace quillet
{

// The game of a folder (with its trailing separator). A folder that is none
// of the three is taken as the first game, whose files the start then reports
// missing; a gamedata\configs tree with neither game's marks as the last game,
// the one most mods build on.
GameId detectGame(const std::string& gameFolder);

// Detects the game of the folder in `gamepath` and writes its id to `game`.
void publishDetectedGame(CellStore& cells);

} // namespace quillet
