#include "items/widgets/NpcTextureLoader.h"

namespace quillet
{

NpcTextureLoader::NpcTextureLoader(CellStore& cells)
    : npcTexture_(cells, "ui_npc")
{
}

void NpcTextureLoader::load()
{
    texture_->image = loadTexture("data\\ui_icons_npc.jpg");
    npcTexture_.write(TData(BitmapRef(texture_)));
    emit loaded();
}

} // namespace quillet
