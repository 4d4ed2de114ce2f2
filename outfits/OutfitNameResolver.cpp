#include "outfits/OutfitNameResolver.h"

#include "items/NameResolverTable.h"
#include "outfits/NpcIconCoordinates.h"

namespace quillet
{

OutfitNameResolver::OutfitNameResolver(CellStore& cells)
    : names_(cells, outfitNameDescriptor())
    , iconFile_(cells, "gamedata\\config\\ui\\ui_icons_npc.xml")
    , iconCell_(cells, "icon_npc")
{
}

void OutfitNameResolver::resolve()
{
    names_.resolve();
    iconFile_.load();
    if (const FileVersion* version = iconFile_.version())
        for (const auto& entry : version->as<NpcIconList>().entries())
            icons_->push_back(entry);
    iconCell_.write(icons_);
    iconFile_.release();
}

} // namespace quillet
