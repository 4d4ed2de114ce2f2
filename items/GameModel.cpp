#include "items/GameModel.h"

#include "artefacts/ArtefactList.h"
#include "outfits/OutfitList.h"

namespace quillet
{

GameModel::GameModel(CellStore& cells)
    : artefactListBuilder(cells, artefactListDescriptor())
    , outfitListBuilder(cells, outfitListDescriptor())
    , ammoListBuilder(cells)
    , weaponListScan(cells)
{
}

void GameModel::runStart()
{
    artefactListBuilder.build();
    outfitListBuilder.build();
    ammoListBuilder.build();
    weaponListScan.scan();
}

} // namespace quillet
