/*
 * Checks that a game is told by the files in its folder, and how the answer passes through the
 * cells. detectGame works on a folder path; publishDetectedGame takes that path from the
 * "gamepath" cell and leaves an id in the "game" cell, which currentGame turns back into a game.
 */
#include "items/GameDetection.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::TempFolder;

TEST(GameDetectionTest, TellsTheThreeCorpusGamesAndTheSample)
{
    const struct {
        std::filesystem::path folder;
        GameId game;
    } cases[] = {
        { test::corpusGame("soc"), GameId::Soc },
        { test::corpusGame("cs"), GameId::Cs },
        { test::corpusGame("cop"), GameId::Cop },
        { test::sampleGame(), GameId::Soc },
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectGame(c.folder.string() + "/"), c.game) << c.folder;
}

TEST(GameDetectionTest, ReadsTheMarksOfEachGame)
{
    // Without a "configs" folder the answer is Soc, even when a [helmet] section stands under
    // "config". Within "configs", faction_csky.ltx alone means Cs, but achievements.ltx beside it
    // wins and gives Cop, as does a folder with neither mark.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> files;
        GameId game;
    } cases[] = {
        { "no game at all", {}, GameId::Soc },
        { "only an fsgame.ltx", { { "fsgame.ltx", "" } }, GameId::Soc },
        { "config folder", { { "gamedata/config/misc/outfit.ltx", "[helmet]\n" } }, GameId::Soc },
        { "achievements", { { "gamedata/configs/misc/achievements.ltx", "" } }, GameId::Cop },
        { "helmet section in other case", { { "gamedata/configs/misc/outfit.ltx", "[x]\n[Helmet]\nslot=11\n" } },
            GameId::Cop },
        { "faction_csky", { { "gamedata/configs/misc/faction_csky.ltx", "" } }, GameId::Cs },
        { "both marks",
            { { "gamedata/configs/misc/faction_csky.ltx", "" }, { "gamedata/configs/misc/achievements.ltx", "" } },
            GameId::Cop },
        { "folder names in other case", { { "GameData/Configs/Misc/Faction_CSky.ltx", "" } }, GameId::Cs },
        { "configs without marks", { { "gamedata/configs/misc/outfit.ltx", "[novice_outfit]\n" } }, GameId::Cop },
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that no mark is left over from the one before.
        TempFolder game;
        for (const auto& [file, bytes] : c.files)
            test::writeBytes(game.path() / file, bytes);
        EXPECT_EQ(detectGame(game.gamePath()), c.game) << c.name;
    }
}

TEST(GameDetectionTest, PublishesTheGameOfTheGamePath)
{
    CellStore cells;
    NamedCell(cells, "gamepath").write(test::corpusGame("cs").string() + "/");
    publishDetectedGame(cells);
    EXPECT_EQ(NamedCell(cells, "game").text(), "cs");
    EXPECT_EQ(currentGame(NamedCell(cells, "game")).game, GameId::Cs);
}

// An empty or unknown id is no error: it falls back to Soc.
TEST(GameDetectionTest, AGameCellNamingNoGameMeansTheFirst)
{
    CellStore cells;
    for (const char* id : { "", "xyz", "SOC" }) {
        NamedCell(cells, "game").write(TData(std::string(id)));
        EXPECT_EQ(currentGame(NamedCell(cells, "game")).game, GameId::Soc) << id;
    }
}

} // namespace
} // namespace quillet
