#include "outfits/OutfitList.h"

namespace quillet
{

const SectionListDescriptor& outfitListDescriptor()
{
    // Base and immunity sections, the "no outfit" entry and the soldiers' suits
    // are left out; "soldier_ou" catches every soldier outfit whatever follows.
    // Helmets, in the game that has them, follow the outfits.
    static const SectionListDescriptor descriptor {
        &GameDescriptor::outfitFile,
        "outfit.ltx",
        "out_array",
        "out_files",
        { "_base", "without_", "sect_", "military_stalker_out", "military_commander_out", "soldier_ou" },
        true,
    };
    return descriptor;
}

} // namespace quillet
