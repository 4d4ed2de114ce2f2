#include "items/Categories.h"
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

} // namespace
} // namespace quillet
