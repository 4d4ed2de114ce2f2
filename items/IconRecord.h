#pragma once
// Where an item's icon lies, from the values its record reader sends: the
// numbers the page's panel passes on to the icon box, for the command line,
// which has no panel.

#include "core/TData.h"
#include "items/Categories.h"
#include "items/IconGeometry.h"

#include <map>
#include <optional>
#include <string>

namespace quillet
{

// A record as the reader sends it: the last value of each channel.
using RecordValues = std::map<int, TData>;

// The channels that carry the icon in each category's record.
struct IconChannels {
    // Standard form: the first of inv_grid_width, inv_grid_height,
    // inv_grid_x and inv_grid_y, in this order.
    int grid = -1;
    // Artefact form: inv_grid_x and inv_grid_y; the icon is 50 × 50.
    int column = -1;
    int row = -1;
    // Outfits: full_icon_name.
    int fullIconName = -1;
};

const IconChannels& iconChannels(Category category);

// The cut an icon box makes for the record, as a page that has shown no other
// item would: nothing when the record gives no size (no or zero grid keys).
std::optional<TextureCut> iconCutOfRecord(Category category, const RecordValues& record);

// The outfit's full_icon_name, empty when the record has none.
std::string fullIconNameOfRecord(const RecordValues& record);

} // namespace quillet
