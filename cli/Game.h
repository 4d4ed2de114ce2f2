#pragma once
// The game a command works on: the folder given with --game, or the one the
// editor stores in its settings file, with the model's start run on it.

#include "cli/Commands.h"
#include "core/GameView.h"
#include "core/NamedCells.h"
#include "items/GameModel.h"

#include <memory>
#include <string>

namespace quillet::cli
{

// The game folder with a trailing separator, as the program keeps it in
// `gamepath`; empty when none is given or stored.
std::string gameFolder(const Options& options);

// The view of that folder's configuration as its game (detected from the
// folder) loads it.
std::shared_ptr<const GameView> gameViewOf(const Options& options);

// Runs the model's start on the cells (their `gamepath` set), with the game
// folder as the boundary of reads and writes, then removes what killed runs
// left in the folders it writes into and warns on stderr of each include that
// leads out of the game folder and was skipped.
void runStart(CellStore& cells, GameModel& model);

// The cells of the start (item lists, names, file paths) for that folder.
class StartedGame
{
public:
    explicit StartedGame(const Options& options);

    CellStore cells;

private:
    GameModel model_;
};

} // namespace quillet::cli
