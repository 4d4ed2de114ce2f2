#pragma once
// Sorts the weapon files that weapons.ltx includes into inventory slots (in
// the later games: the weapon sections of those files, see WeaponSections) and
// publishes, per slot, parallel lists of file paths, section names and the
// inv_name and description string ids. Slot 1 holds the pistols, slot 2 the
// rifles; the slot 1 and slot 2 pages index the four lists of their slot
// with one index.

#include "core/NamedCells.h"

#include <array>
#include <functional>

namespace quillet
{

class WeaponListScan
{
public:
    static constexpr int kSlots = 4;
    // Slot 3 (grenades) keeps only its file list.
    static constexpr int kNamedSlots = 3;

    explicit WeaponListScan(CellStore& cells);
    WeaponListScan(const WeaponListScan&) = delete;
    WeaponListScan& operator=(const WeaponListScan&) = delete;

    // Runs once per run, after `weapons.ltx` is published. A missing
    // weapons.ltx or weapon file is skipped; onDone always fires. An include
    // that leads out of the game folder (`gamepath`, when set) by "..", a
    // drive or a link is skipped too, and its line is listed in
    // `outside_includes` for the user to see.
    void scan();
    std::function<void()> onDone;

private:
    // The later games' rule: every weapon section by its effective slot.
    void scanSections();
    void sortBySlot();
    // The inv_name and description of every named slot's weapons, per slot,
    // both keys in one look at each section.
    struct NamesAndDescriptions {
        std::array<StringListRef, kNamedSlots> names, descriptions;
    };
    NamesAndDescriptions readNames() const;

    NamedCell gamePath_;
    NamedCell game_;
    NamedCell weaponsLtx_;
    NamedCell outsideIncludes_;
    NamedCell weaponFiles_;
    std::array<NamedCell, kSlots> slotFiles_;
    std::array<NamedCell, kNamedSlots> sectionNames_;
    std::array<NamedCell, kNamedSlots> invNames_;
    std::array<NamedCell, kNamedSlots> descriptions_;

    StringListRef includes_ = std::make_shared<StringList>();
    StringListRef outside_ = std::make_shared<StringList>();
    std::array<StringListRef, kSlots> files_;
    std::array<StringListRef, kNamedSlots> sections_;
};

} // namespace quillet
