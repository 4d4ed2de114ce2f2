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
    const std::string outfitLtx = tree.game.gamePath() + "gamedata\\\\config\\\\misc\\\\outfit.ltx";
    const std::string baseLtx = tree.game.gamePath() + "gamedata\\\\config\\\\misc\\\\outfit_base.ltx";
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
