/*
 * Connects the start's steps through their onDone callbacks, so running the three builders and the
 * weapon scan also sets off the name resolvers. The wiring is done in the constructor and is
 * therefore in place before any step can run.
 */
#include "items/GameModel.h"

#include "artefacts/ArtefactList.h"
#include "core/FileCache.h"
#include "items/GameDetection.h"
#include "items/NameResolverTable.h"
#include "outfits/OutfitList.h"

namespace quillet
{

GameModel::GameModel(CellStore& cells)
    : cells_(cells)
    , artefactListBuilder(cells, artefactListDescriptor())
    , outfitListBuilder(cells, outfitListDescriptor())
    , ammoListBuilder(cells)
    , weaponListScan(cells)
    , artefactNameResolver(cells, artefactNameDescriptor())
    , outfitNameResolver(cells)
    , ammoNameResolver(cells, ammoNameDescriptor())
    , slot1NameResolver(cells, slot1NameDescriptor())
    , slot2NameResolver(cells, slot2NameDescriptor())
{
    // The callbacks capture this, so the model has to stay at one address; copying is deleted for
    // the same reason.
    artefactListBuilder.onDone = [this] { artefactNameResolver.resolve(); };
    outfitListBuilder.onDone = [this] { outfitNameResolver.resolve(); };
    ammoListBuilder.onDone = [this] { ammoNameResolver.resolve(); };
    weaponListScan.onDone = [this] { slot1NameResolver.resolve(); };
    slot1NameResolver.onDone = [this] { slot2NameResolver.resolve(); };
}

void GameModel::runStart()
{
    // Each file is read and checked once for the whole start.
    const ReadBatch batch;
    // Comes before the builders so that `game` already names this folder's game when they run.
    publishDetectedGame(cells_);
    artefactListBuilder.build();
    outfitListBuilder.build();
    ammoListBuilder.build();
    weaponListScan.scan();
}

} // namespace quillet
