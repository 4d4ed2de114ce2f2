#include "items/SectionListBuilder.h"
#include "artefacts/ArtefactList.h"
#include "outfits/OutfitList.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::TempFolder;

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
    const ListCase cases[] = {
        { artefactListDescriptor(), "gamedata/config/misc/artefacts.ltx",
            { "artefact_spawn_zones", "af_medusa", "af_activation_gravi", "af_base", "my_af_base_2", "af_gravi",
                "af_gravi_absorbation", "big_artefact_x", "af_Base", "af_blood" },
            { "af_medusa", "af_gravi", "af_Base", "af_blood" } },
        { outfitListDescriptor(), "gamedata/config/misc/outfit.ltx",
            { "outfit_base", "novice_outfit", "without_outfit", "x_sect_y", "military_stalker_outfit",
                "military_commander_outfit", "soldier_outfit", "soldier_ouch", "Soldier_outfit", "exo_outfit",
                "stalker_outfit" },
            { "novice_outfit", "Soldier_outfit", "exo_outfit", "stalker_outfit" } },
    };
    for (const auto& c : cases) {
        TempFolder game;
        test::writeBytes(game.path() / c.relativeFile, sectionsFile(c.sections));
        CellStore cells;
        NamedCell(cells, "gamepath").write(game.gamePath());
        SectionListBuilder builder(cells, c.descriptor);
        int done = 0;
        builder.onDone = [&] {
            ++done;
            EXPECT_EQ(NamedCell(cells, c.descriptor.listCell).list(), c.expected);
        };
        builder.build();
        EXPECT_EQ(done, 1);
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
    const TData list = NamedCell(cells, "out_array").read();
    ASSERT_EQ(list.tag(), Tag::Array);
    EXPECT_TRUE(list.list()->empty());
    EXPECT_EQ(NamedCell(cells, "outfit.ltx").text(), "/nonexistent/gamedata\\config\\misc\\outfit.ltx");
}

} // namespace
} // namespace quillet
