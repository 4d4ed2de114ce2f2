/*
 * Supplies each game's layout as a constant built on first use, with the root and parent file
 * names fixed here and the item files taken from the descriptors.
 */
#include "items/GameLayouts.h"

namespace quillet
{

const GameLayout& shadowOfChernobylLayout()
{
    static const GameLayout layout {
        "gamedata\\config\\",
        "system.ltx",
        { "defines.ltx", "misc\\artefacts.ltx", "misc\\outfit.ltx", "weapons\\weapons.ltx" },
    };
    return layout;
}

const GameLayout& gameLayout(const GameDescriptor& game)
{
    static const std::vector<GameLayout> layouts = [] {
        std::vector<GameLayout> all;
        for (const GameDescriptor& each : gameDescriptors())
            all.push_back({ each.configRoot, "system.ltx",
                { "defines.ltx", each.artefactsFile, each.outfitFile, each.weaponsFile } });
        return all;
    }();
    // Works because the layouts were added in descriptor order, which is that of GameId; an id
    // outside it throws.
    return layouts.at(static_cast<std::size_t>(game.game));
}

} // namespace quillet
