/*
 * Checks the store of values that parts of the program share by name. A NamedCell is a handle on
 * one name in a CellStore, so what one handle writes, each other handle on that name reads. Names
 * match without regard to ASCII letter case, and a name never written reads as null.
 */
#include "core/NamedCells.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

TEST(NamedCellsTest, UnwrittenCellReadsAsNothing)
{
    CellStore store;
    NamedCell cell(store, "slot2_name");
    EXPECT_TRUE(cell.read().isNull());
    EXPECT_EQ(cell.text(), "");
    EXPECT_EQ(cell.read().toInteger(), 0);
    EXPECT_TRUE(cell.list().empty());
}

TEST(NamedCellsTest, NamesFoldAsciiLettersOnly)
{
    CellStore store;
    NamedCell lower(store, "section");
    NamedCell upper(store, "SECTION");
    NamedCell blank(store, "section ");
    upper.write("wpn_ak74");
    EXPECT_EQ(lower.text(), "wpn_ak74");
    EXPECT_TRUE(blank.read().isNull());

    NamedCell cyrillicLower(store, "\xE8\xEC\xFF"); // cp1251 lower-case letters
    NamedCell cyrillicUpper(store, "\xC8\xCC\xDF");
    cyrillicLower.write("x");
    EXPECT_TRUE(cyrillicUpper.read().isNull());
}

TEST(NamedCellsTest, InitialValueRebindAndNull)
{
    CellStore store;
    // An initial value of "" makes the cell a string, which is not the same as a null cell,
    // although both give an empty text.
    NamedCell first(store, "gamepath", TData(""));
    NamedCell second(store, "gamepath");
    EXPECT_EQ(second.read().tag(), Tag::String);
    first.write("/games/zone/");
    EXPECT_EQ(second.text(), "/games/zone/");
    first.write(TData());
    EXPECT_TRUE(second.read().isNull());

    NamedCell slot(store, "slot0");
    NamedCell(store, "slot1").write("one");
    // The handle now reads slot1; slot0 was never written.
    slot.rebind("slot" + std::to_string(1));
    EXPECT_EQ(slot.text(), "one");
}

TEST(NamedCellsTest, ListsAreLiveReferences)
{
    CellStore store;
    auto owned = std::make_shared<StringList>();
    NamedCell writer(store, "ammo_array");
    NamedCell reader(store, "AMMO_ARRAY");
    writer.write(owned);
    // Added after the write: the cell shares the list and holds no copy.
    owned->push_back("ammo_9x18_fmj");
    ASSERT_EQ(reader.list().size(), 1u);
    EXPECT_EQ(reader.list()[0], "ammo_9x18_fmj");
}

} // namespace
} // namespace quillet
