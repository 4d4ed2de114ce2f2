#include "cli/Game.h"

#include "core/Paths.h"
#include "core/Profile.h"

#include <filesystem>

namespace quillet::cli
{

std::string gameFolder(const Options& options)
{
    std::string folder = options.game
        ? *options.game
        : profile::readText(executableFolder() + "data/quillet.ini", "main", "gamepath");
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += std::filesystem::path::preferred_separator;
    return folder;
}

StartedGame::StartedGame(const Options& options)
    : model_(cells)
{
    NamedCell(cells, "gamepath").write(gameFolder(options));
    // On the editor's own game, a save keeps backups as the editor does, so
    // that its "Отменить все изменения" also undoes what a script changed.
    if (!options.game)
        NamedCell(cells, "ed_path").write(executableFolder());
    model_.runStart();
}

} // namespace quillet::cli
