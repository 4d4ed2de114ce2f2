/*
 * Runs the command-line tool on a copy of the sample game and checks that it stays inside the game
 * folder. Each test builds its own copy with a neighbouring "outside" folder, plants a way out of
 * the game, by an include line or a link, and then compares the tool's output, its error text and
 * the bytes outside.
 */
#include "core/Paths.h"
#include "core/Profile.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;
using test::readBytes;
using test::runCli;
using test::TempFolder;
using test::writeBytes;

// The sample game in a folder "game", with files beside it that it must
// never read or write.
struct GameWithNeighbour {
    TempFolder root;
    // Built from root, as the paths below are from game and root, so the members must keep this
    // order.
    fs::path game = root.path() / "game";
    fs::path weapons = game / "gamedata/config/weapons";
    fs::path outside = root.path() / "outside";

    GameWithNeighbour()
    {
        fs::create_directories(game);
        fs::copy(test::sampleGame(), game, fs::copy_options::recursive);
        // The copy can take over read-only permissions from the sample, and the saves need files
        // they can write.
        for (auto& entry : fs::recursive_directory_iterator(game))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::create_directories(outside);
    }
    // --game FOLDER and the command's words.
    std::vector<std::string> command(const std::string& words) const
    {
        std::vector<std::string> arguments { "--game", game.string() + "/" };
        for (const auto& word : test::words(words))
            arguments.push_back(word);
        return arguments;
    }
    void addInclude(const std::string& line) const
    {
        writeBytes(weapons / "weapons.ltx", readBytes(weapons / "weapons.ltx") + line + "\r\n");
    }
};

TEST(GameFolderBoundaryTest, IncludesLeadingOutOfTheGameFolderAreSkippedAndReported)
{
    GameWithNeighbour setup;
    const std::string weaponFile = "[wpn_out]\r\nslot = 2\r\ninv_name = out\r\n";
    writeBytes(setup.outside / "w_out.ltx", weaponFile);
    writeBytes(setup.outside / "w_linked.ltx", "[wpn_linked]\r\nslot = 2\r\n");
    // Leaves the game folder by "..", by a link, and stays inside despite "..".
    setup.addInclude("#include \"..\\..\\..\\..\\outside\\w_out.ltx\"");
#ifndef _WIN32
    fs::create_symlink(setup.outside / "w_linked.ltx", setup.weapons / "w_linked.ltx");
    setup.addInclude("#include \"w_linked.ltx\"");
#endif
    setup.addInclude("#include \"..\\weapons\\w_ak74.ltx\"");

    const auto lists = runCli(setup.command("lists"));
    ASSERT_EQ(lists.status, 0);
    EXPECT_EQ(lists.output.find("wpn_out"), std::string::npos);
    EXPECT_EQ(lists.output.find("wpn_linked"), std::string::npos);
    // The include that goes up and comes back is followed, so wpn_ak74 is listed a second time, at
    // the end.
    EXPECT_NE(lists.output.find("\"slot2_sec_name\": [\"wpn_ak74\", \"wpn_abakan\", \"wpn_svd\", \"wpn_toz34\", "
                                "\"wpn_mp5\", \"wpn_rg-6\", \"wpn_ak74\"]"),
        std::string::npos)
        << lists.output;
    EXPECT_NE(lists.errors.find("outside the game folder: #include \"..\\..\\..\\..\\outside\\w_out.ltx\""),
        std::string::npos)
        << lists.errors;
#ifndef _WIN32
    EXPECT_NE(lists.errors.find("outside the game folder: #include \"w_linked.ltx\""), std::string::npos);
#endif
    // An include that stays inside is not reported, although it has ".." in it.
    EXPECT_EQ(lists.errors.find("..\\weapons\\w_ak74.ltx"), std::string::npos);

    // Saving every rifle touches no file outside.
    for (int item = 0; item < 6; ++item)
        runCli(setup.command("save slot2 " + std::to_string(item) + " 1=999"));
    EXPECT_EQ(readBytes(setup.outside / "w_out.ltx"), weaponFile);
    EXPECT_EQ(readBytes(setup.outside / "w_linked.ltx"), "[wpn_linked]\r\nslot = 2\r\n");
}

// A game file that is a link out of the game folder is read, but a save does
// not write through it, and says why.
TEST(GameFolderBoundaryTest, ALinkOutOfTheGameFolderIsNotWrittenThrough)
{
#ifdef _WIN32
    GTEST_SKIP() << test::kNoLinksOnWindows;
#endif
    GameWithNeighbour setup;
    const fs::path outfit = setup.game / "gamedata/config/misc/outfit.ltx";
    // The file has to move away first, to free its path for the link that takes its place.
    fs::rename(outfit, setup.outside / "outfit.ltx");
    fs::create_symlink(setup.outside / "outfit.ltx", outfit);
    const std::string original = readBytes(setup.outside / "outfit.ltx");

    const auto save = runCli(setup.command("save outfit 0 1=1234"));
    EXPECT_EQ(save.status, 1);
    EXPECT_NE(save.errors.find("outside the game folder"), std::string::npos) << save.errors;
    EXPECT_EQ(readBytes(setup.outside / "outfit.ltx"), original);
    // Unchanged bytes outside are not enough: a save that put a new file in place of the link
    // would also leave them alone.
    EXPECT_TRUE(fs::is_symlink(outfit));
}

} // namespace
} // namespace quillet
