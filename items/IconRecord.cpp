/*
 * Turns one item's record values into the rectangle to cut from the icon texture. The category
 * picks a set of channel numbers, valueOf fetches those values, and the cut is built from either a
 * fixed-size or a grid-sized form.
 */
#include "items/IconRecord.h"

namespace quillet
{

namespace
{

constexpr double kGridCellPixels = 50.0;
constexpr int kArtefactIconPixels = 50;

const IconChannels kArtefact { -1, 4, 5, -1 };
const IconChannels kOutfit { 6, -1, -1, 10 };
const IconChannels kAmmo { 13, -1, -1, -1 };
const IconChannels kWeapon { 3, -1, -1, -1 };

TData valueOf(const RecordValues& record, int channel)
{
    const auto value = record.find(channel);
    return value == record.end() ? TData() : value->second;
}

} // namespace

const IconChannels& iconChannels(Category category)
{
    switch (category) {
    case Category::Artefact:
        return kArtefact;
    case Category::Outfit:
        return kOutfit;
    case Category::Ammo:
        return kAmmo;
    case Category::Slot1:
    case Category::Slot2:
        break;
    }
    return kWeapon;
}

std::optional<TextureCut> iconCutOfRecord(Category category, const RecordValues& record)
{
    const IconChannels& channels = iconChannels(category);
    if (channels.grid < 0)
        return cutRectangle(gridCellsToPixels(valueOf(record, channels.column)),
            gridCellsToPixels(valueOf(record, channels.row)), kArtefactIconPixels, kArtefactIconPixels);
    // As the panel's grid scale passes them on: cells × 50 as reals, rounded
    // by the cut.
    const auto pixels
        = [&](int offset) { return TData(valueOf(record, channels.grid + offset).toReal() * kGridCellPixels); };
    // Offsets follow width, height, x, y, while the cut takes the position first. Width 2, height
    // 1, x 3, y 4 gives a 100 × 50 cut at 150, 200.
    return cutRectangle(pixels(2), pixels(3), pixels(0), pixels(1));
}

std::string fullIconNameOfRecord(const RecordValues& record)
{
    return valueOf(record, iconChannels(Category::Outfit).fullIconName).toText();
}

} // namespace quillet
