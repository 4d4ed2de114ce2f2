/*
 * Tells the game from a few marker files, tested from the cheapest to the one that needs a file's
 * sections listed, and stores the resulting id in a cell for later lookups.
 */
#include "items/GameDetection.h"

#include "core/AsciiCase.h"
#include "core/Paths.h"
#include "core/Profile.h"

#include <algorithm>

namespace quillet
{

namespace
{

bool hasSection(const std::string& file, std::string_view name)
{
    const auto sections = profile::listSections(file);
    return std::any_of(
        sections.begin(), sections.end(), [name](const std::string& s) { return equalsIgnoreAsciiCase(s, name); });
}

} // namespace

GameId detectGame(const std::string& gameFolder)
{
    // A folder with both trees counts as the first game, since config is tested first.
    if (isFolder(gameFolder + "gamedata\\config") || !isFolder(gameFolder + "gamedata\\configs"))
        return GameId::Soc;
    const std::string misc = gameFolder + "gamedata\\configs\\misc\\";
    // The outfit file is read only when achievements.ltx is absent, and either mark outweighs
    // faction_csky.ltx.
    if (isFile(misc + "achievements.ltx") || hasSection(misc + "outfit.ltx", "helmet"))
        return GameId::Cop;
    if (isFile(misc + "faction_csky.ltx"))
        return GameId::Cs;
    return GameId::Cop;
}

void publishDetectedGame(CellStore& cells)
{
    const std::string folder = NamedCell(cells, "gamepath").text();
    NamedCell(cells, "game").write(TData(std::string(gameDescriptor(detectGame(folder)).id)));
}

} // namespace quillet
