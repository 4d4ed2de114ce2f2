#pragma once
// Finds the ammunition sections of weapons.ltx and publishes them as
// `ammo_array`, and the path of weapons.ltx as `weapons.ltx`, which the weapon
// scan and the ammunition name resolver read.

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
    StringListRef sections_ = std::make_shared<StringList>();
    SubstringTest ammoPrefix_ { "ammo_" };
    SubstringTest baseSection_ { "ammo_base" };
    SubstringTest helicopter_ { "heli" };
};

} // namespace quillet
