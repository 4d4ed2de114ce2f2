/*
 * Checks that the category descriptors, row formats and key lists agree with one another. A data
 * point carries a channel, which leads to the key it shows, and an edit index, which leads to the
 * pending position its change is written from. The first two tests look at descriptors alone, the
 * third follows both numbers through recordReaderLayout to a single key line, and the last two pin
 * the key lists themselves. Inserting a key shifts the channel of every key after it, so lists and
 * data points have to change together.
 */
#include "items/Categories.h"
#include "items/RecordReaderLayout.h"
#include "items/TableRow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet
{
namespace
{

TEST(CategoriesTest, EveryCategoryHasItsDescriptor)
{
    const std::pair<Category, std::size_t> editableCounts[] = {
        { Category::Artefact, 16 },
        { Category::Outfit, 20 },
        { Category::Ammo, 13 },
        { Category::Slot1, 10 },
        { Category::Slot2, 12 },
    };
    for (const auto& [category, k] : editableCounts) {
        const CategoryInfo& info = categoryInfo(category);
        EXPECT_EQ(info.category, category);
        EXPECT_EQ(categoryByCliName(info.cliName), category);
        // Stops the test on a wrong count, because the loop below indexes editIndexes up to k - 1.
        ASSERT_EQ(info.dataPoints.size(), k) << info.cliName;

        // Every edit index appears once: a save sends each of them.
        std::vector<int> editIndexes;
        for (const auto& point : info.dataPoints)
            editIndexes.push_back(point.editIndex);
        // Data points stand in display order, not edit order: ammunition starts with edit indexes
        // 2, 1, 0. Once sorted, they must read 0 to k - 1, which rules out both gaps and
        // duplicates.
        std::sort(editIndexes.begin(), editIndexes.end());
        for (std::size_t e = 0; e < k; ++e)
            EXPECT_EQ(editIndexes[e], static_cast<int>(e)) << info.cliName;

        // The row format holds the name and exactly the K data points.
        std::vector<std::string> parameters;
        // One parameter more than the format may use. For ammunition, k is 13: there are 15
        // parameters, and the row must be "1;2;...;14", the name and 13 values. A format that
        // reached for the fifteenth would show it here.
        for (std::size_t p = 1; p <= k + 2; ++p)
            parameters.push_back(std::to_string(p));
        std::string expected = "1";
        for (std::size_t p = 2; p <= k + 1; ++p)
            expected += ";" + std::to_string(p);
        EXPECT_EQ(formatRow(info.rowFormat, parameters), expected) << info.cliName;
    }
    // An unknown name gives an empty result rather than some default category.
    EXPECT_FALSE(categoryByCliName("slot3"));
}

TEST(CategoriesTest, AmmunitionRowsStartWithWeightBoxSizeAndCost)
{
    const auto& points = categoryInfo(Category::Ammo).dataPoints;
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points[0].channel, 12); // inv_weight
    EXPECT_EQ(points[0].editIndex, 2);
    EXPECT_EQ(points[1].channel, 9); // box_size
    EXPECT_EQ(points[1].editIndex, 1);
    EXPECT_EQ(points[2].channel, 8); // cost
    EXPECT_EQ(points[2].editIndex, 0);
}

// The channel of a data point must carry the key its edit index writes, or a
// page would show one parameter and save another.
TEST(CategoriesTest, DataPointChannelsCarryTheKeysTheirEditsWrite)
{
    for (Category category : kAllCategories) {
        const CategoryInfo& info = categoryInfo(category);
        const RecordReaderLayout& layout = recordReaderLayout(category);
        const auto& mainKeys = keyList(layout.mainKeys);
        for (const DataPoint& point : info.dataPoints) {
            // Not every layout has immunity edits, so their presence is tested before the range is
            // asked.
            const bool immunity = layout.immunityEdits && layout.immunityEdits->contains(point.editIndex);
            const auto& keys = immunity ? keyList(KeyListName::Immunity) : mainKeys;
            const int firstChannel = immunity ? static_cast<int>(mainKeys.size()) - 1 : 0;
            // Edit indexes run through the whole category, while pending positions start again at
            // 0 in each key list, so the first index of the matching range is taken off.
            const int position
                = point.editIndex - (immunity ? layout.immunityEdits->first : layout.mainEdits.first);
            const int line = point.channel - firstChannel;
            // Both bounds must hold before keys[line] is read. A negative line means an immunity
            // edit whose channel lies among the main keys.
            ASSERT_GE(line, 0) << info.cliName << " channel " << point.channel;
            ASSERT_LT(line, static_cast<int>(keys.size())) << info.cliName << " channel " << point.channel;
            // A key without a pending position compares unequal to any number, so a data point on
            // a key that no edit writes fails here too.
            EXPECT_EQ(keys[line].pendingPosition, static_cast<std::size_t>(position))
                << info.cliName << " channel " << point.channel;
        }
    }
}

// The keys are what the game's files are read and written by: every name, in
// order, with the edit position it takes from the pending list ("-" for none).
TEST(CategoriesTest, KeyListsNameTheirKeysInOrder)
{
    // Tests whether a position is there, not its value, so position 0 prints as "0" and not as
    // "-". Each key leaves a space behind it, which is why the expected texts end in one.
    const auto describe = [](KeyListName name) {
        std::string text;
        for (const KeyLine& line : keyList(name))
            text += line.key + ":" + (line.pendingPosition ? std::to_string(*line.pendingPosition) : "-") + " ";
        return text;
    };
    // The 23 keys that Str1 and Str2 share. Str1 goes on with two more, which take the next
    // positions, 10 and 11.
    const std::string weapons = "visual:- inv_name:- description:- inv_grid_width:- inv_grid_height:- "
                                "inv_grid_x:- inv_grid_y:- inv_weight:0 cost:1 ammo_mag_size:2 ammo_class:- "
                                "fire_dispersion_base:3 hit_power:4 hit_impulse:5 hit_type:- fire_distance:6 "
                                "bullet_speed:7 rpm:8 silencer_status:9 silencer_name:- silencer_x:- silencer_y:- "
                                "zoom_enabled:- ";
    // Within each list the positions count up from 0 in key order without a gap, so giving a key
    // in the middle a position renumbers those after it.
    const std::pair<KeyListName, std::string> cases[] = {
        { KeyListName::Str1, weapons + "scope_status:10 grenade_launcher_status:11 " },
        { KeyListName::Str2, weapons },
        { KeyListName::Str3,
            "GroupControlSection:- discovery_dependency:- $spawn:- class:- cform:- visual:- description:- "
            "$prefetch:- cost:0 box_size:1 inv_name:- inv_name_short:- inv_weight:2 inv_grid_width:- "
            "inv_grid_height:- inv_grid_x:- inv_grid_y:- k_dist:3 k_disp:4 k_hit:5 k_impulse:6 k_pierce:7 "
            "impair:8 buck_shot:9 tracer:10 tracers_color_ID:11 wm_size:- explosive:12 can_be_unlimited:- "
            "k_air_resistance:13 " },
        { KeyListName::Str4,
            "visual:- actor_visual:- ef_equipment_type:- inv_name:- description:- inv_weight:0 "
            "inv_grid_width:- inv_grid_height:- inv_grid_x:- inv_grid_y:- full_icon_name:- cost:1 "
            "full_scale_icon:- burn_protection:2 strike_protection:3 shock_protection:4 wound_protection:5 "
            "radiation_protection:6 telepatic_protection:7 chemical_burn_protection:8 explosion_protection:9 "
            "fire_wound_protection:10 immunities_sect:- " },
        { KeyListName::Artefact,
            "visual:- description:- inv_name:- inv_weight:0 inv_grid_x:- inv_grid_y:- cost:1 "
            "health_restore_speed:2 radiation_restore_speed:3 satiety_restore_speed:4 power_restore_speed:5 "
            "bleeding_restore_speed:6 hit_absorbation_sect:7 " },
        { KeyListName::Immunity,
            "burn_immunity:0 strike_immunity:1 shock_immunity:2 wound_immunity:3 radiation_immunity:4 "
            "telepatic_immunity:5 chemical_burn_immunity:6 explosion_immunity:7 fire_wound_immunity:8 " },
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(describe(name), expected) << static_cast<int>(name);
}

TEST(CategoriesTest, KeyListsHaveTheirLengths)
{
    // Lengths count the keys without an edit position as well: Str4 has 23 keys, but only 11 of
    // them take a pending edit.
    const std::pair<KeyListName, std::size_t> lengths[] = {
        { KeyListName::Str1, 25 },
        { KeyListName::Str2, 23 },
        { KeyListName::Str3, 30 }, // the last, k_air_resistance, only the last game reads
        { KeyListName::Str4, 23 },
        { KeyListName::Artefact, 13 },
        { KeyListName::Immunity, 9 },
    };
    for (const auto& [name, length] : lengths)
        EXPECT_EQ(keyList(name).size(), length) << static_cast<int>(name);
    EXPECT_EQ(keyList(KeyListName::Str1)[24].key, "grenade_launcher_status");
    EXPECT_EQ(keyList(KeyListName::Str4)[22].key, "immunities_sect");
    EXPECT_FALSE(keyList(KeyListName::Str4)[22].pendingPosition);
}

} // namespace
} // namespace quillet
