#pragma once
// The model part of the start: the list builders, the weapon scan and the name
// resolvers, wired so that each step fires its successor.

#include "ammo/AmmoListBuilder.h"
#include "core/NamedCells.h"
#include "items/NameResolver.h"
#include "items/SectionListBuilder.h"
#include "outfits/OutfitNameResolver.h"
#include "weapons/WeaponListScan.h"

namespace quillet
{

class GameModel
{
public:
    // The caller publishes `gamepath` before the start runs.
    explicit GameModel(CellStore& cells);
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

private:
    // Declared first: the builders below are made with it.
    CellStore& cells_;

public:
    SectionListBuilder artefactListBuilder;
    SectionListBuilder outfitListBuilder;
    AmmoListBuilder ammoListBuilder;
    WeaponListScan weaponListScan;

    // Each builder fires its resolver; the scan fires slot 1, which fires slot 2.
    NameResolver artefactNameResolver;
    OutfitNameResolver outfitNameResolver;
    NameResolver ammoNameResolver;
    NameResolver slot1NameResolver;
    NameResolver slot2NameResolver;

    // The start without a window: the game's detection, then artefacts,
    // outfits, ammunition, weapons. The main window detects the game in its
    // start-up check and runs the four steps itself, loading the NPC texture
    // between artefacts and outfits.
    void runStart();
};

} // namespace quillet
