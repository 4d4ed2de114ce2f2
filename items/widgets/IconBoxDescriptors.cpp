/*
 * Holds the fixed geometry and behaviour of the icon box for each item category and picks one by
 * category. The descriptors live as long as the program, which IconBox needs because it keeps a
 * reference.
 */
#include "items/widgets/IconBoxDescriptors.h"

namespace quillet
{

namespace
{

const char* const kEquipmentHint = "иконка защиты";

// The values follow the order of the struct's fields; the last three are flat, clickable and
// artefactForm. The picture leaves 5 pixels at the sides and bottom: 5 + 300 + 5 = 310.
const IconBoxDescriptor kRifles { { 475, 0, 310, 120 }, { 5, 15, 300, 100 }, IconDisplayMode::Fit, Qt::black,
    kEquipmentHint, true, false, false };
const IconBoxDescriptor kPistols { { 570, 0, 210, 120 }, { 5, 15, 200, 100 }, IconDisplayMode::Fit, Qt::black,
    kEquipmentHint, true, false, false };
const IconBoxDescriptor kAmmo { { 575, 0, 210, 120 }, { 5, 15, 200, 100 }, IconDisplayMode::Fit, Qt::black,
    kEquipmentHint, true, false, false };
const IconBoxDescriptor kOutfits { { 455, 75, 110, 170 }, { 5, 15, 100, 150 }, IconDisplayMode::Centre, Qt::black,
    kEquipmentHint, true, true, false };
const IconBoxDescriptor kArtefacts { { 675, 0, 110, 120 }, { 5, 15, 100, 100 }, IconDisplayMode::Stretch,
    Qt::white, "иконка артефакта", false, false, true };

} // namespace

const IconBoxDescriptor& iconBoxDescriptor(Category category)
{
    switch (category) {
    case Category::Artefact:
        return kArtefacts;
    case Category::Outfit:
        return kOutfits;
    case Category::Ammo:
        return kAmmo;
    case Category::Slot1:
        return kPistols;
    // Shares the return below, which also serves a value that no case names.
    case Category::Slot2:
        break;
    }
    return kRifles;
}

} // namespace quillet
