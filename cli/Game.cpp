/*
 * Settles which game folder a command works on and brings the cells and the model into their
 * started state. The folder comes from the options or else from the settings file. The view is
 * built straight from it: folder, detected game, that game's layout. The start takes another way:
 * the folder is written into the `gamepath` cell first, and the run reads it back from there, so
 * that cell has to be set before the start.
 */
#include "cli/Game.h"

#include "core/Cp1251.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "items/GameDetection.h"
#include "items/WriteFolders.h"

#include <filesystem>
#include <iostream>

namespace quillet::cli
{

std::string gameFolder(const Options& options)
{
    std::string folder = options.game
        ? *options.game
        : profile::readText(executableFolder() + "data/quillet.ini", "main", "gamepath");
    // Either slash counts as a separator, so "C:/game/" stays as it is. An empty folder stays
    // empty; a separator added to it would name a root folder.
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += std::filesystem::path::preferred_separator;
    return folder;
}

std::shared_ptr<const GameView> gameViewOf(const Options& options)
{
    const std::string folder = gameFolder(options);
    return currentGameView(gameDescriptor(detectGame(folder)).layout(), folder);
}

StartedGame::StartedGame(const Options& options)
    : model_(cells)
{
    NamedCell(cells, "gamepath").write(gameFolder(options));
    // On the editor's own game, a save keeps backups as the editor does, so
    // that its "Отменить все изменения" also undoes what a script changed.
    if (!options.game)
        NamedCell(cells, "ed_path").write(executableFolder());
    runStart(cells, model_);
}

void runStart(CellStore& cells, GameModel& model)
{
    const std::string folder = NamedCell(cells, "gamepath").text();
    if (!folder.empty())
        setWriteFolders({ folder, executableFolder() });
    model.runStart();
    removeStaleTemporaryFiles(cells);
    for (const auto& line : NamedCell(cells, "outside_includes").list())
        std::cerr << "quillet-cli: warning: skipped an include that leads outside the game folder: "
                  << cp1251ToUtf8(line) << '\n';
}

} // namespace quillet::cli
