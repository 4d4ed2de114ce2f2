#pragma once
// Where each game keeps the configuration the editor reads, as data: the
// game view and the string tables take their paths from here.

#include "core/GameView.h"
#include "items/GameDescriptor.h"

namespace quillet
{

// Shadow of Chernobyl: gamedata\config\system.ltx includes everything; a
// folder without it (an unpacked subset) is read from the files the pages
// use, parents (defines.ltx) first.
const GameLayout& shadowOfChernobylLayout();

// The same for each game: its config root, system.ltx, and without it
// defines.ltx and the game's item files.
const GameLayout& gameLayout(const GameDescriptor& game);

} // namespace quillet
