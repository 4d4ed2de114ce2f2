#pragma once
// Where each game keeps the configuration the editor reads, as data: the
// game view and the string tables take their paths from here.

#include "core/GameView.h"

namespace quillet
{

// Shadow of Chernobyl: gamedata\config\system.ltx includes everything; a
// folder without it (an unpacked subset) is read from the files the pages
// use, parents (defines.ltx) first.
const GameLayout& shadowOfChernobylLayout();

} // namespace quillet
