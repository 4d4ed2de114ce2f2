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
    , files_(cells, "ammo_files")
{
    ammoPrefix_.onContains = [this](const std::string& name) { baseSection_.test(name); };
    baseSection_.onLacks = [this](const std::string& name) { helicopter_.test(name); };
    helicopter_.onLacks = [this](const std::string& name) { takeIfAmmunition(name); };
}

void AmmoListBuilder::build()
{
    const GameDescriptor& game = currentGame(game_);
    weaponsLtx_.write(configFile(gamePath_.text(), game, game.weaponsFile));
    const auto view = currentGameView(game.layout(), gamePath_.text());
    for (const GameSection* section : view->sectionsUnder(weaponsLtx_.text())) {
        tested_ = section;
        ammoPrefix_.test(section->spelling());
    }
    list_.write(sections_);
    files_.write(sectionFiles_);
    if (onDone)
        onDone();
}

void AmmoListBuilder::takeIfAmmunition(const std::string& section)
{
    // Grenades and other "ammo_" sections carry no ammunition name; only the
    // section's own inv_name counts, as it always has.
    const GameValue* name = tested_->value("inv_name");
    if (name && name->section == tested_->name
        && SubstringTest::contains(profile::valueViewAsRead(name->rawValue), "ammo")) {
        sections_->push_back(section);
        sectionFiles_->emplace_back(tested_->file);
    }
}

} // namespace quillet
