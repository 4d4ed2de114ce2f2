#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::runCli;
using test::TempFolder;
using test::writeBytes;

// An outfit whose values and immunity section are inherited, in a tree with
// one duplicate section and one missing include.
struct InheritingGame {
    TempFolder game;
    InheritingGame()
    {
        const auto config = game.path() / "gamedata/config";
        writeBytes(config / "misc/outfit.ltx",
            "#include \"outfit_base.ltx\"\r\n#include \"gone.ltx\"\r\n"
            "[novice_outfit]:outfit_parent\r\ninv_name = novice_name\r\ncost = 900\r\n"
            "[outfit_parent]\r\n");
        writeBytes(config / "misc/outfit_base.ltx",
            "[outfit_parent]\r\ncost = 500\r\ninv_weight = 3.0\r\nimmunities_sect = shared_immunities\r\n"
            "[shared_immunities]\r\nburn_immunity = 0.5\r\n");
    }
};

TEST(GameViewCommandsTest, EffectiveSaysWhereEachValueComesFrom)
{
    InheritingGame tree;
    const std::string folder = test::jsonEscaped(tree.game.gamePath());
    const std::string outfitLtx = folder + "gamedata\\\\config\\\\misc\\\\outfit.ltx";
    const std::string baseLtx = folder + "gamedata\\\\config\\\\misc\\\\outfit_base.ltx";
    const auto result = runCli("--game " + tree.game.gamePath() + " effective outfit 0");
    ASSERT_EQ(result.status, 0);
    const std::string lines[] = {
        "[3, \"novice_name\", \"novice_outfit\", \"" + outfitLtx + "\"]",
        "[5, \"3.0\", \"outfit_parent\", \"" + baseLtx + "\"]",
        "[11, \"900\", \"novice_outfit\", \"" + outfitLtx + "\"]",
        "[22, \"0.5\", \"shared_immunities\", \"" + baseLtx + "\"]",
        "[23, \"\", \"\", \"\"]",
    };
    for (const auto& line : lines)
        EXPECT_NE(result.output.find(line), std::string::npos) << line << "\n" << result.output;
    EXPECT_EQ(runCli("--game " + tree.game.gamePath() + " effective outfit 9").status, 1);
    EXPECT_EQ(runCli("--game " + tree.game.gamePath() + " effective outfit x").status, 2);
}

// A save of a value the item only inherits adds one line to the item's own
// section in its own file and leaves the parent as it was; the value then
// reads as the item's own. An immunity the item reaches through an inherited
// immunities_sect is written into that section, in its own file.
TEST(GameViewCommandsTest, SavingAnInheritedValueOverridesItInTheItemsOwnSection)
{
    InheritingGame tree;
    const auto misc = tree.game.path() / "gamedata/config/misc";
    const std::string outfit = test::readBytes(misc / "outfit.ltx");
    const std::string base = test::readBytes(misc / "outfit_base.ltx");
    // Edit index 0 is inv_weight, which novice_outfit inherits from
    // outfit_parent; 11 is burn_immunity, in the inherited immunity section.
    const auto saved = runCli("--game " + tree.game.gamePath() + " save outfit 0 0=4.5 11=0.25");
    ASSERT_EQ(saved.status, 0) << saved.output;

    std::string expectedOutfit = outfit;
    expectedOutfit.insert(expectedOutfit.find("cost = 900\r\n") + 12, "inv_weight = 4.5\r\n");
    EXPECT_EQ(test::readBytes(misc / "outfit.ltx"), expectedOutfit);
    std::string expectedBase = base;
    expectedBase.replace(expectedBase.find("burn_immunity = 0.5"), 19, "burn_immunity = 0.25");
    EXPECT_EQ(test::readBytes(misc / "outfit_base.ltx"), expectedBase);

    const auto effective = runCli("--game " + tree.game.gamePath() + " effective outfit 0");
    EXPECT_NE(effective.output.find("[5, \"4.5\", \"novice_outfit\""), std::string::npos) << effective.output;
    EXPECT_NE(effective.output.find("[22, \"0.25\", \"shared_immunities\""), std::string::npos)
        << effective.output;
}

// Ammunition kept in a file that weapons.ltx includes is saved in that file:
// an own value where it stands, an inherited one as a new line of the item's
// own section; weapons.ltx and the parent stay as they were.
TEST(GameViewCommandsTest, AmmunitionIsSavedInTheIncludedFileThatDefinesIt)
{
    TempFolder game;
    const auto weapons = game.path() / "gamedata/config/weapons";
    const std::string weaponsLtx = "#include \"Ammo.ltx\"\r\n[wpn_pm]\r\ncost = 100\r\n";
    const std::string ammoLtx = "[ammo_parent]\r\nbox_size = 20\r\n"
                                "[ammo_9x18]:ammo_parent\r\ninv_name = ammo-9x18\r\ncost = 5\r\n"
                                "[ammo_9x19]\r\ninv_name = ammo-9x19\r\n";
    writeBytes(weapons / "weapons.ltx", weaponsLtx);
    writeBytes(weapons / "ammo.ltx", ammoLtx);
    // Edit index 0 is cost (own), 1 box_size (inherited from ammo_parent).
    const auto saved = runCli("--game " + game.gamePath() + " save ammo 0 0=7 1=30");
    ASSERT_EQ(saved.status, 0) << saved.output;
    EXPECT_EQ(test::readBytes(weapons / "weapons.ltx"), weaponsLtx);
    std::string expected = ammoLtx;
    expected.replace(expected.find("cost = 5"), 8, "cost = 7\r\nbox_size = 30");
    EXPECT_EQ(test::readBytes(weapons / "ammo.ltx"), expected);
}

TEST(GameViewCommandsTest, ProblemsListsWhatTheGameWouldStopOn)
{
    InheritingGame tree;
    const auto result = runCli("--game " + tree.game.gamePath() + " problems");
    ASSERT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("Не найден включаемый файл \"gone.ltx\""), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Раздел [outfit_parent] определён второй раз"), std::string::npos)
        << result.output;
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 2);
    EXPECT_EQ(runCli("--game " + test::corpusGame().string() + " problems").output, "");
}

} // namespace
} // namespace quillet
