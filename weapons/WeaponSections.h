#pragma once
// The weapons of the later games: every section of weapons.ltx and the files
// it includes whose effective `slot` is 1 or 2 and that has an inv_name (base
// sections have none). A file may hold variants of its weapon
// (`[wpn_ak74u_minigame]:wpn_ak74u`) that inherit nearly everything; each
// variant follows the weapon it derives from.

#include "core/GameView.h"

#include <array>
#include <string>
#include <vector>

namespace quillet
{

struct WeaponSection {
    std::string file; // the file that defines the section
    std::string section;
    std::string invName; // effective string ids
    std::string description;
};

// Index 1 the pistols, 2 the rifles; 0 stays empty.
using WeaponSlots = std::array<std::vector<WeaponSection>, 3>;

// The weapons among the sections the view loaded under weapons.ltx.
WeaponSlots weaponSectionsBySlot(const GameView& view, const std::string& weaponsLtx);

} // namespace quillet
