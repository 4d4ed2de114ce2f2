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
        ASSERT_EQ(info.dataPoints.size(), k) << info.cliName;

        // Every edit index appears once: a save sends each of them.
        std::vector<int> editIndexes;
        for (const auto& point : info.dataPoints)
            editIndexes.push_back(point.editIndex);
        std::sort(editIndexes.begin(), editIndexes.end());
        for (std::size_t e = 0; e < k; ++e)
            EXPECT_EQ(editIndexes[e], static_cast<int>(e)) << info.cliName;

        // The row format holds the name and exactly the K data points.
        std::vector<std::string> parameters;
        for (std::size_t p = 1; p <= k + 2; ++p)
            parameters.push_back(std::to_string(p));
        std::string expected = "1";
        for (std::size_t p = 2; p <= k + 1; ++p)
            expected += ";" + std::to_string(p);
        EXPECT_EQ(formatRow(info.rowFormat, parameters), expected) << info.cliName;
    }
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
            const bool immunity = layout.immunityEdits && layout.immunityEdits->contains(point.editIndex);
            const auto& keys = immunity ? keyList(KeyListName::Immunity) : mainKeys;
            const int firstChannel = immunity ? static_cast<int>(mainKeys.size()) - 1 : 0;
            const int position
                = point.editIndex - (immunity ? layout.immunityEdits->first : layout.mainEdits.first);
            const int line = point.channel - firstChannel;
            ASSERT_GE(line, 0) << info.cliName << " channel " << point.channel;
            ASSERT_LT(line, static_cast<int>(keys.size())) << info.cliName << " channel " << point.channel;
            EXPECT_EQ(keys[line].pendingPosition, static_cast<std::size_t>(position))
                << info.cliName << " channel " << point.channel;
        }
    }
}

TEST(CategoriesTest, KeyListsHaveTheirLengths)
{
    const std::pair<KeyListName, std::size_t> lengths[] = {
        { KeyListName::Str1, 25 },
        { KeyListName::Str2, 23 },
        { KeyListName::Str3, 29 },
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
