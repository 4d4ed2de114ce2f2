/*
 * Checks how a texture cut is found in a list of "name;x;y" entries: x is taken as it stands, 384
 * is subtracted from y, and the size is 128 by 320.
 */
#include "outfits/FullIconCut.h"

#include <gtest/gtest.h>

#include <optional>

namespace quillet
{
namespace
{

TEST(FullIconCutTest, FindsTheFirstEntryOfTheName)
{
    const StringList iconNpc {
        "npc_icon_novice_outfit;0;384",
        "npc_icon_exo_outfit;128;704",
        "twice;10;400",
        "twice;20;500",
        ";5;384",
        "no_separator",
        "high;256;100",
        "half_low;0;384.5",
        "half_high;0;385.5",
        "odd_x;12abc;384",
    };
    // Halves round to the even number, so 384.5 gives 0 and 385.5 gives 2. Names match whole and
    // in exact case, and an empty name finds nothing although one entry has it.
    const std::pair<const char*, std::optional<TextureCut>> cases[] = {
        { "npc_icon_novice_outfit", TextureCut { 0, 0, 128, 320 } },
        { "npc_icon_exo_outfit", TextureCut { 128, 320, 128, 320 } },
        { "twice", TextureCut { 10, 16, 128, 320 } },
        { "high", TextureCut { 256, -284, 128, 320 } },
        { "half_low", TextureCut { 0, 0, 128, 320 } },
        { "half_high", TextureCut { 0, 2, 128, 320 } },
        { "odd_x", TextureCut { 12, 0, 128, 320 } },
        { "", std::nullopt },
        { "no_separator", std::nullopt },
        { "NPC_ICON_NOVICE_OUTFIT", std::nullopt },
        { "npc_icon", std::nullopt },
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(fullIconCut(iconNpc, name), expected) << name;
}

} // namespace
} // namespace quillet
