/*
 * Checks how the item lists are built from the game's config files. Each test writes `gamepath`
 * into a CellStore, makes a builder on that same store and calls build(); the results come back
 * through other cells of the store, such as the section names and the path of the file read. The
 * work is done and onDone has run by the time build() returns, so the cells are looked at straight
 * after it.
 */
#include "items/SectionListBuilder.h"
#include "ammo/AmmoListBuilder.h"
#include "artefacts/ArtefactList.h"
#include "outfits/OutfitList.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::TempFolder;

// The sections get no inv_name, so the lists built from this text also show that a section of the
// main file needs none. For the names a and b the text holds [a], key = 1, [b], key = 1, each on
// its own line.
std::string sectionsFile(const std::vector<std::string>& names)
{
    std::string text;
    for (const auto& name : names)
        text += "[" + name + "]\r\nkey = 1\r\n";
    return text;
}

struct ListCase {
    const SectionListDescriptor& descriptor;
    const char* relativeFile;
    std::vector<std::string> sections;
    StringList expected;
};

TEST(SectionListBuilderTest, LeavesOutEveryNameHoldingAPatternAnywhere)
{
    // Letter case counts in the patterns: my_af_base_2 is left out but af_Base_2 stays, and
    // soldier_outfit is left out but Soldier_outfit_2 stays. The names that stay keep the order of
    // the file.
    const ListCase cases[] = {
        { artefactListDescriptor(), "gamedata/config/misc/artefacts.ltx",
            { "artefact_spawn_zones", "af_medusa", "af_activation_gravi", "af_base", "my_af_base_2", "af_gravi",
                "af_gravi_absorbation", "big_artefact_x", "af_Base_2", "af_blood" },
            { "af_medusa", "af_gravi", "af_Base_2", "af_blood" } },
        { outfitListDescriptor(), "gamedata/config/misc/outfit.ltx",
            { "outfit_base", "novice_outfit", "without_outfit", "x_sect_y", "military_stalker_outfit",
                "military_commander_outfit", "soldier_outfit", "soldier_ouch", "Soldier_outfit_2", "exo_outfit",
                "stalker_outfit" },
            { "novice_outfit", "Soldier_outfit_2", "exo_outfit", "stalker_outfit" } },
    };
    for (const auto& c : cases) {
        TempFolder game;
        test::writeBytes(game.path() / c.relativeFile, sectionsFile(c.sections));
        CellStore cells;
        NamedCell(cells, "gamepath").write(game.gamePath());
        SectionListBuilder builder(cells, c.descriptor);
        int done = 0;
        // The list must already be in its cell when onDone runs. The calls are counted because the
        // check in here would be skipped unnoticed if the callback never came.
        builder.onDone = [&] {
            ++done;
            EXPECT_EQ(NamedCell(cells, c.descriptor.listCell).list(), c.expected);
        };
        builder.build();
        EXPECT_EQ(done, 1);
        // No cell names a game here, and the path expected is the one for GameId::Soc.
        EXPECT_EQ(NamedCell(cells, c.descriptor.pathCell).text(),
            game.gamePath() + "gamedata\\config\\" + gameDescriptor(GameId::Soc).*c.descriptor.file);
    }
}

TEST(SectionListBuilderTest, MissingFilePublishesAnEmptyListAndFinishes)
{
    CellStore cells;
    NamedCell(cells, "gamepath").write("/nonexistent/");
    SectionListBuilder builder(cells, outfitListDescriptor());
    bool done = false;
    builder.onDone = [&] { done = true; };
    builder.build();
    EXPECT_TRUE(done);
    // The raw value is read to see that the cell holds an array, if an empty one. The tag is
    // asserted first because list() is dereferenced next.
    const TData list = NamedCell(cells, "out_array").read();
    ASSERT_EQ(list.tag(), Tag::Array);
    EXPECT_TRUE(list.list()->empty());
    EXPECT_EQ(NamedCell(cells, "outfit.ltx").text(), "/nonexistent/gamedata\\config\\misc\\outfit.ltx");
}

// The lists take the sections of the file and of every file it includes, in
// load order, a section defined twice once, and what an included file adds
// only when it is an item with a name; the ammunition list likewise for
// weapons.ltx. Each listed section comes with its file, where its record is
// read and saved.
TEST(SectionListBuilderTest, ListsFollowTheIncludeTree)
{
    TempFolder game;
    const auto config = game.path() / "gamedata/config";
    test::writeBytes(config / "misc/artefacts.ltx",
        "[af_medusa]\r\n#include \"More\\Artefacts_2.ltx\"\r\n[af_blood]\r\n[af_medusa]\r\n");
    // The folder is `more` on disk but `More` in the #include line. up_gravi_armor has no
    // inv_name, which keeps it out of the list.
    test::writeBytes(config / "misc/more/artefacts_2.ltx",
        "[af_gravi]\r\ninv_name = af-gravi\r\n[up_gravi_armor]\r\nknown = 1\r\n");
    test::writeBytes(config / "weapons/weapons.ltx",
        "#include \"ammo.ltx\"\r\n[ammo_base]\r\ninv_name = ammo\r\n[ammo_12x70]:ammo_base\r\n");
    test::writeBytes(config / "weapons/ammo.ltx", "[ammo_9x18]\r\ninv_name = ammo-9x18\r\n");
    CellStore cells;
    NamedCell(cells, "gamepath").write(game.gamePath());
    SectionListBuilder artefacts(cells, artefactListDescriptor());
    AmmoListBuilder ammunition(cells);
    artefacts.build();
    ammunition.build();
    const std::string misc = game.gamePath() + "gamedata\\config\\misc\\";
    EXPECT_EQ(NamedCell(cells, "af_array").list(), (StringList { "af_medusa", "af_gravi", "af_blood" }));
    // The files run parallel to af_array: index 1 pairs af_gravi with the included file, spelled
    // as in the #include line and not as on disk.
    EXPECT_EQ(NamedCell(cells, "af_files").list(),
        (StringList { misc + "artefacts.ltx", misc + "More\\Artefacts_2.ltx", misc + "artefacts.ltx" }));
    // An inherited inv_name does not make a section ammunition.
    EXPECT_EQ(NamedCell(cells, "ammo_array").list(), (StringList { "ammo_9x18" }));
    EXPECT_EQ(NamedCell(cells, "ammo_files").list(),
        (StringList { game.gamePath() + "gamedata\\config\\weapons\\ammo.ltx" }));
}

} // namespace
} // namespace quillet
