/*
 * Runs the ammunition list builder on a small weapons.ltx and on a game path without one. Builder
 * and test share only a cell store: gamepath goes in before build(), and the results are read back
 * from the cells weapons.ltx and ammo_array.
 */
#include "ammo/AmmoListBuilder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::TempFolder;

TEST(AmmoListBuilderTest, KeepsAmmunitionSectionsWithAnAmmunitionName)
{
    TempFolder game;
    // Only two sections pass. ammo_inherited drops out although its parent has a fitting inv_name,
    // grenade_f1 although its own value starts with "ammo", and AMMO_9x18 for its upper-case
    // prefix. The tab and trailing comment in ammo_5.45x39_fmj must not cost it its place.
    test::writeBytes(game.path() / "gamedata/config/weapons/weapons.ltx",
        "#include \"w_ak74.ltx\"\r\n"
        "[ammo_base]\r\ninv_name = ammo-base\r\n"
        "[ammo_5.45x39_fmj]:ammo_base\r\ninv_name\t= ammo-5.45x39-fmj ; comment\r\n"
        "[ammo_5.45x39_heli]\r\ninv_name = ammo-5.45x39-heli\r\n"
        "[ammo_vog-25]\r\ninv_name = grenade-vog-25\r\n"
        "[ammo_no_name]\r\ncost = 1\r\n"
        "[ammo_empty_name]\r\ninv_name =\r\n"
        "[ammo_inherited]:ammo_5.45x39_fmj\r\ncost = 2\r\n"
        "[grenade_f1]\r\ninv_name = ammo-looking\r\n"
        "[AMMO_9x18]\r\ninv_name = ammo-9x18\r\n"
        "[ammo_9x18_fmj]\r\ninv_name = ammo-9x18-fmj\r\n");
    CellStore cells;
    NamedCell(cells, "gamepath").write(game.gamePath());
    AmmoListBuilder builder(cells);
    bool done = false;
    // Set before build(), since done is checked as soon as that returns.
    builder.onDone = [&] { done = true; };
    builder.build();
    EXPECT_TRUE(done);
    EXPECT_EQ(NamedCell(cells, "weapons.ltx").text(), game.gamePath() + "gamedata\\config\\weapons\\weapons.ltx");
    EXPECT_EQ(NamedCell(cells, "ammo_array").list(), (StringList { "ammo_5.45x39_fmj", "ammo_9x18_fmj" }));
}

TEST(AmmoListBuilderTest, MissingWeaponsLtxStillPublishesThePath)
{
    CellStore cells;
    NamedCell(cells, "gamepath").write("/nonexistent/");
    AmmoListBuilder builder(cells);
    builder.build();
    EXPECT_EQ(NamedCell(cells, "weapons.ltx").text(), "/nonexistent/gamedata\\config\\weapons\\weapons.ltx");
    // An empty list alone is not enough: the cell must hold an array.
    EXPECT_EQ(NamedCell(cells, "ammo_array").read().tag(), Tag::Array);
    EXPECT_TRUE(NamedCell(cells, "ammo_array").list().empty());
}

} // namespace
} // namespace quillet
