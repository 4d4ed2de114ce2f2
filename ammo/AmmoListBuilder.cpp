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
    // "ammo_x" passes all three tests, while "ammo_base_x" stops at the second and "ammo_heli" at
    // the third.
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
    // Grenades and other "ammo_" sections carry no ammunition name; only the
    // section's own inv_name counts, as it always has. The sections that
    // passed are asked at once: they stand together in weapons.ltx.
    const std::vector<std::optional<std::string_view>> names = GameView::ownValues(passed_, "inv_name");
    for (std::size_t i = 0; i < passed_.size(); ++i)
        if (names[i] && SubstringTest::contains(profile::valueViewAsRead(*names[i]), "ammo")) {
            sections_->push_back(std::move(passedNames_[i]));
            sectionFiles_->emplace_back(passed_[i]->file);
        }
    passed_.clear();
    passedNames_.clear();
    list_.write(sections_);
    files_.write(sectionFiles_);
    if (onDone)
        onDone();
}

void AmmoListBuilder::takeIfAmmunition(const std::string& section)
{
    passed_.push_back(tested_);
    passedNames_.push_back(section);
}

} // namespace quillet
