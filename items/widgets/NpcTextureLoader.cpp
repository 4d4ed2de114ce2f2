/*
 * Starts loading the game's NPC texture, writes the bitmap's reference to its named cell and then
 * signals it.
 */
#include "items/widgets/NpcTextureLoader.h"

namespace quillet
{

NpcTextureLoader::NpcTextureLoader(CellStore& cells)
    : npcTexture_(cells, "ui_npc")
    , gamePath_(cells, "gamepath")
{
}

void NpcTextureLoader::load()
{
    texture_ = QtBitmap::load({ gamePath_.text(), {} }, kNpcTexture);
    npcTexture_.write(TData(BitmapRef(texture_)));
    emit loaded();
}

} // namespace quillet
