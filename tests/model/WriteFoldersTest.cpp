#include "items/WriteFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace quillet
{
namespace
{

using test::TempFolder;
using test::writeBytes;

#ifndef _WIN32

// Each folder of the game's files once, as the files are found on disk: in
// another letter case (looked up where the system does not), and named
// otherwise for the same folder.
TEST(WriteFoldersTest, EachFolderOfTheGameFilesOnceWhereItIsFound)
{
    TempFolder game;
    writeBytes(game.path() / "GameData/Config/Weapons/w_a.ltx", "");
    writeBytes(game.path() / "GameData/Config/Weapons/W_B.ltx", "");
    writeBytes(game.path() / "GameData/Config/misc/outfit.ltx", "");
    const std::string config = game.gamePath() + "gamedata\\config\\";
    CellStore cells;
    NamedCell(cells, "weapons.ltx").write(config + "weapons\\weapons.ltx");
    NamedCell(cells, "outfit.ltx").write(config + "misc\\outfit.ltx");
    NamedCell(cells, "artefacts.ltx").write(config + "misc\\artefacts.ltx ");
    NamedCell(cells, "slot1")
        .write(
            std::make_shared<StringList>(StringList { config + "weapons\\w_a.ltx", config + "weapons\\w_b.ltx" }));
    NamedCell(cells, "slot2")
        .write(std::make_shared<StringList>(StringList {
            config + "Weapons\\W_A.ltx", config + "weapons\\..\\misc\\x.ltx", game.gamePath() + "other\\w.ltx" }));
    const auto native = [&](const char* relative) { return (game.path() / relative).string(); };
    EXPECT_EQ(writeFolders(cells),
        (std::vector<std::string> { native("GameData/Config/Weapons"), native("GameData/Config/misc"),
            native("GameData/Config/Weapons/../misc"), native("other") }));
}

#endif

} // namespace
} // namespace quillet
