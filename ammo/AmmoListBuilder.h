#pragma once
// Finds the ammunition sections of weapons.ltx and of every file it includes
// (in the game's load order) and publishes them as `ammo_array`, the file
// that defines each as `ammo_files` (where its record is read and saved), and
// the path of weapons.ltx as `weapons.ltx`, which the weapon scan reads.

#include "core/GameView.h"
#include "core/NamedCells.h"
#include "items/SubstringTest.h"

#include <functional>

namespace quillet
{

class AmmoListBuilder
{
public:
    explicit AmmoListBuilder(CellStore& cells);
    AmmoListBuilder(const AmmoListBuilder&) = delete;
    AmmoListBuilder& operator=(const AmmoListBuilder&) = delete;

    // Builds the list once per run; onDone fires also when the file is missing.
    void build();
    std::function<void()> onDone;

private:
    void takeIfAmmunition(const std::string& section);

    NamedCell gamePath_;
    NamedCell game_;
    NamedCell weaponsLtx_;
    NamedCell list_;
    NamedCell files_;
    StringListRef sections_ = std::make_shared<StringList>();
    StringListRef sectionFiles_ = std::make_shared<StringList>();
    // The section going through the tests (its view is held while they run),
    // and those that passed them, with their names.
    const GameSection* tested_ = nullptr;
    std::vector<const GameSection*> passed_;
    std::vector<std::string> passedNames_;
    SubstringTest ammoPrefix_ { "ammo_" };
    SubstringTest baseSection_ { "ammo_base" };
    SubstringTest helicopter_ { "heli" };
};

} // namespace quillet
