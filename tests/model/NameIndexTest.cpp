// The index of a game's section names: every name found after the table has
// grown many times, also names whose hash bits agree, and a place looked up
// for a name is the one the name takes.

#include "core/NameIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace quillet;

TEST(NameIndexTest, FindsEveryNameAddedAcrossGrowthAndNoOther)
{
    std::vector<std::string> names;
    for (int i = 0; i < 5000; ++i)
        names.push_back("wpn_name_" + std::to_string(i));
    NameIndex index;
    const auto nameOf = [&](std::uint32_t number) { return std::string_view(names[number]); };
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        const NameIndex::Place place = index.place(names[i], NameIndex::hash(names[i]), nameOf);
        ASSERT_EQ(place.number(), NameIndex::kNone) << names[i];
        index.add(place, i);
    }
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(index.find(names[i], nameOf), i);
        EXPECT_EQ(index.place(names[i], NameIndex::hash(names[i]), nameOf).number(), i);
    }
    EXPECT_EQ(index.find("wpn_name_5000", nameOf), NameIndex::kNone);
    EXPECT_EQ(index.find("WPN_NAME_1", nameOf), NameIndex::kNone);
    EXPECT_EQ(NameIndex().find("wpn_name_1", nameOf), NameIndex::kNone);
}

TEST(NameIndexTest, NamesWhoseHashBitsAgreeAreToldApartByTheirNames)
{
    // Every name given the same hash: each look walks past the others.
    const std::vector<std::string> names { "a", "b", "c", "d" };
    NameIndex index;
    const auto nameOf = [&](std::uint32_t number) { return std::string_view(names[number]); };
    for (std::uint32_t i = 0; i < names.size(); ++i)
        index.add(index.place(names[i], 7, nameOf), i);
    for (std::uint32_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(index.place(names[i], 7, nameOf).number(), i);
    EXPECT_EQ(index.place("e", 7, nameOf).number(), NameIndex::kNone);
}

} // namespace
