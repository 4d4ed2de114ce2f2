#include "ammo/AmmoListBuilder.h"

#include "core/Profile.h"
#include "items/GameDescriptor.h"

namespace quillet
{

AmmoListBuilder::AmmoListBuilder(CellStore& cells)
    : gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , weaponsLtx_(cells, "weapons.ltx")
    , list_(cells, "ammo_array")
{
    ammoPrefix_.onContains = [this](const std::string& name) { baseSection_.test(name); };
    baseSection_.onLacks = [this](const std::string& name) { helicopter_.test(name); };
    helicopter_.onLacks = [this](const std::string& name) { takeIfAmmunition(name); };
}

void AmmoListBuilder::build()
{
    const GameDescriptor& game = currentGame(game_);
    weaponsLtx_.write(configFile(gamePath_.text(), game, game.weaponsFile));
    for (const auto& name : profile::listSections(weaponsLtx_.text()))
        ammoPrefix_.test(name);
    list_.write(sections_);
    if (onDone)
        onDone();
}

void AmmoListBuilder::takeIfAmmunition(const std::string& section)
{
    // Grenades and other "ammo_" sections carry no ammunition name; an inherited
    // inv_name reads as empty, so such sections are left out too.
    if (SubstringTest::contains(profile::readText(weaponsLtx_.text(), section, "inv_name"), "ammo"))
        sections_->push_back(section);
}

} // namespace quillet
