/*
 * Resolves the outfit names first, then reads the picture positions from the current game's NPC
 * icon file, in the form that game uses, and publishes them in a cell.
 */
#include "outfits/OutfitNameResolver.h"

#include "core/FileCache.h"
#include "items/GameDescriptor.h"
#include "items/NameResolverTable.h"
#include "outfits/NpcIconCoordinates.h"

namespace quillet
{

OutfitNameResolver::OutfitNameResolver(CellStore& cells)
    : names_(cells, outfitNameDescriptor())
    , gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , iconCell_(cells, "icon_npc")
{
}

void OutfitNameResolver::resolve()
{
    names_.resolve();
    const GameDescriptor& game = currentGame(game_);
    if (const auto version = fileCache::get(configFile(gamePath_.text(), game, game.npcIconFile))) {
        const StringList& entries = game.npcIconForm == NpcIconForm::TextureList
            ? version->as<NpcIconList>().entries()
            : version->as<WrappedNpcIconList>().entries();
        icons_->insert(icons_->end(), entries.begin(), entries.end());
    }
    // Written even when the cache returns no file, so that the cell still receives a list.
    iconCell_.write(icons_);
}

} // namespace quillet
