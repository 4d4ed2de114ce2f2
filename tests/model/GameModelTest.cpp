#include "items/GameModel.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

struct StartedGame {
    CellStore cells;
    GameModel model { cells };

    explicit StartedGame(const std::filesystem::path& folder)
    {
        NamedCell(cells, "gamepath").write(folder.string() + "/");
        model.runStart();
    }
    StringList list(const char* name) { return NamedCell(cells, name).list(); }
};

TEST(GameModelTest, StartListsTheSampleGame)
{
    StartedGame game(test::sampleGame());
    EXPECT_EQ(game.list("af_array"),
        (StringList {
            "af_medusa", "af_night_star", "af_gravi", "af_blood", "af_electra_flash", "af_rusty_thorn" }));
    EXPECT_EQ(game.list("out_array"),
        (StringList { "novice_outfit", "bandit_outfit", "stalker_outfit", "svoboda_outfit", "ecolog_outfit",
            "exo_outfit" }));
    EXPECT_EQ(game.list("ammo_array"),
        (StringList { "ammo_9x18_fmj", "ammo_9x18_pmm", "ammo_11.43x23_fmj", "ammo_5.45x39_fmj", "ammo_5.45x39_ap",
            "ammo_9x19_fmj", "ammo_7.62x54_7h1", "ammo_12x70_buck" }));
    EXPECT_EQ(game.list("slot1_sec_name"), (StringList { "wpn_pm", "wpn_usp", "wpn_fort", "wpn_colt1911" }));
    EXPECT_EQ(game.list("slot2_sec_name"),
        (StringList { "wpn_ak74", "wpn_abakan", "wpn_svd", "wpn_toz34", "wpn_mp5", "wpn_rg-6" }));
    EXPECT_EQ(game.list("slot0_sec_name"), StringList { "wpn_knife" });
    EXPECT_EQ(game.list("slot3").size(), 1u);
}

TEST(GameModelTest, StartListsTheRetailGame)
{
    StartedGame game(test::corpusGame());
    const StringList artefacts = game.list("af_array");
    ASSERT_EQ(artefacts.size(), 27u);
    EXPECT_EQ(artefacts.front(), "af_medusa");
    EXPECT_EQ(artefacts.back(), "af_fuzz_kolobok");
    const StringList outfits = game.list("out_array");
    ASSERT_EQ(outfits.size(), 15u);
    EXPECT_EQ(outfits[0], "novice_outfit");
    EXPECT_EQ(outfits[14], "protection_outfit");
    const StringList ammunition = game.list("ammo_array");
    ASSERT_EQ(ammunition.size(), 24u);
    EXPECT_EQ(ammunition.front(), "ammo_9x18_fmj");
    EXPECT_EQ(ammunition.back(), "ammo_m209");
    EXPECT_EQ(game.list("slot1").size(), 10u);
    EXPECT_EQ(game.list("slot2").size(), 21u);
}

} // namespace
} // namespace quillet
