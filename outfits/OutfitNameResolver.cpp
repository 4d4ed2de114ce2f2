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
    textureLine_.onContains = [this](const std::string& line) { withoutOutfit_.test(line); };
    withoutOutfit_.onLacks = [this](const std::string& line) {
        for (auto& entry : textureCoordinates(line))
            icons_->push_back(std::move(entry));
    };
}

void OutfitNameResolver::resolve()
{
    names_.resolve();
    iconFile_.load();
    for (const auto& line : iconFile_.lines())
        textureLine_.test(line);
    iconCell_.write(icons_);
    iconFile_.release();
}

} // namespace quillet
