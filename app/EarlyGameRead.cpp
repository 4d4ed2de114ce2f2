#include "app/EarlyGameRead.h"

#include "app/StartupCheck.h"
#include "core/NamedCells.h"
#include "items/GameModel.h"

namespace quillet
{

namespace
{

void readStoredGame(const std::filesystem::path& programFolder)
{
    try {
        const std::string folder = storedGameFolder(programFolder);
        if (folder.empty())
            return;
        // A store of its own: what the worker builds is thrown away, what it
        // parsed stays in the file cache.
        CellStore cells;
        NamedCell gamePath(cells, "gamepath", TData(folder));
        GameModel model(cells);
        model.runStart();
    } catch (...) {
        // The start on the main thread reads the same files and says what
        // went wrong.
    }
}

} // namespace

EarlyGameRead::EarlyGameRead(const std::filesystem::path& programFolder)
    : worker_(readStoredGame, programFolder)
{
}

void EarlyGameRead::wait()
{
    if (worker_.joinable())
        worker_.join();
}

} // namespace quillet
