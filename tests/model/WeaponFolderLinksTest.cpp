#include "core/FileCache.h"
#include "core/NamedCells.h"
#include "support/TempFolder.h"
#include "weapons/WeaponListScan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeBytes;

#ifndef _WIN32

// A game folder beside a folder it must not read, with a weapons folder of two
// weapons that each case puts somewhere and links to.
struct LinkedGame {
    TempFolder root;
    fs::path game = root.path() / "game";
    fs::path outside = root.path() / "outside";
    fs::path config = game / "gamedata/config";

    LinkedGame()
    {
        fs::create_directories(config);
        fs::create_directories(outside);
        fs::create_directories(root.path() / "other");
    }
    static void writeWeapons(const fs::path& folder)
    {
        writeBytes(folder / "weapons.ltx", "#include \"w_a.ltx\"\r\n#include \"w_b.ltx\"\r\n");
        writeBytes(folder / "w_a.ltx", "[wpn_a]\r\nslot = 2\r\ninv_name = a\r\n");
        writeBytes(folder / "w_b.ltx", "[wpn_b]\r\nslot = 1\r\ninv_name = b\r\n");
    }
};

struct Scanned {
    StringList rifles;
    StringList outside;
};

// A scan with what the file cache holds from before.
Scanned scanAgain(const std::string& gamePath)
{
    CellStore cells;
    NamedCell(cells, "gamepath").write(gamePath);
    NamedCell(cells, "weapons.ltx").write(gamePath + "gamedata\\config\\weapons\\weapons.ltx");
    WeaponListScan scan(cells);
    const ReadBatch batch;
    scan.scan();
    return { NamedCell(cells, "slot2_sec_name").list(), NamedCell(cells, "outside_includes").list() };
}

Scanned scan(const std::string& gamePath)
{
    fileCache::clear();
    return scanAgain(gamePath);
}

void makeOld(const fs::path& file)
{
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// Whether the weapons folder, or a folder on the way to it, or a weapon file
// is a link, and where it leads, decides whether its includes are read.
TEST(WeaponFolderLinksTest, IncludesAreReadWhereTheWayToThemStaysInsideTheGame)
{
    const StringList both { "#include \"w_a.ltx\"", "#include \"w_b.ltx\"" };
    struct Case {
        const char* name;
        std::function<void(const LinkedGame&)> layOut;
        const char* gameFolder; // relative to the root, as the user names it
        StringList rifles;
        StringList outside;
    };
    const Case cases[] = {
        { "plain folders", [](const LinkedGame& g) { LinkedGame::writeWeapons(g.config / "weapons"); }, "game/",
            { "wpn_a" }, {} },
        { "game folder named with ..", [](const LinkedGame& g) { LinkedGame::writeWeapons(g.config / "weapons"); },
            "other/../game/", { "wpn_a" }, {} },
        { "weapons folder linked out of the game",
            [](const LinkedGame& g) {
                LinkedGame::writeWeapons(g.outside / "weapons");
                fs::create_directory_symlink(g.outside / "weapons", g.config / "weapons");
            },
            "game/", {}, both },
        { "config folder linked out of the game",
            [](const LinkedGame& g) {
                LinkedGame::writeWeapons(g.outside / "config/weapons");
                fs::remove(g.config);
                fs::create_directory_symlink(g.outside / "config", g.config);
            },
            "game/", {}, both },
        { "weapons folder linked to a folder inside the game",
            [](const LinkedGame& g) {
                LinkedGame::writeWeapons(g.game / "store/weapons");
                fs::create_directory_symlink(g.game / "store/weapons", g.config / "weapons");
            },
            "game/", { "wpn_a" }, {} },
        { "weapon file linked to a file inside the game",
            [](const LinkedGame& g) {
                LinkedGame::writeWeapons(g.config / "weapons");
                fs::create_directories(g.game / "store");
                fs::rename(g.config / "weapons/w_a.ltx", g.game / "store/w_a.ltx");
                fs::create_symlink(g.game / "store/w_a.ltx", g.config / "weapons/w_a.ltx");
            },
            "game/", { "wpn_a" }, {} },
        { "weapon file linked out of the game",
            [](const LinkedGame& g) {
                LinkedGame::writeWeapons(g.config / "weapons");
                fs::rename(g.config / "weapons/w_a.ltx", g.outside / "w_a.ltx");
                fs::create_symlink(g.outside / "w_a.ltx", g.config / "weapons/w_a.ltx");
            },
            "game/", {}, { "#include \"w_a.ltx\"" } },
    };
    for (const Case& c : cases) {
        const LinkedGame game;
        c.layOut(game);
        const Scanned found = scan(game.root.path().string() + "/" + c.gameFolder);
        EXPECT_EQ(found.rifles, c.rifles) << c.name;
        EXPECT_EQ(found.outside, c.outside) << c.name;
    }
    fileCache::clear();
}

// The cache keeps a file whose stamps are unchanged, and with it what its
// read found about a link at its name: a weapon file replaced by a link to a
// copy outside the game, and back, with the same bytes and old times, is seen
// as it is at each later scan.
TEST(WeaponFolderLinksTest, AWeaponFileTurnedIntoALinkAndBackIsSeenAtTheNextScan)
{
    const LinkedGame game;
    const fs::path weapons = game.config / "weapons";
    LinkedGame::writeWeapons(weapons);
    for (const char* name : { "weapons.ltx", "w_a.ltx", "w_b.ltx" })
        makeOld(weapons / name);
    const std::string gamePath = game.game.string() + "/";
    const StringList linked { "#include \"w_a.ltx\"" };

    Scanned found = scan(gamePath);
    EXPECT_EQ(found.rifles, StringList { "wpn_a" });
    EXPECT_EQ(found.outside, StringList {});

    fs::rename(weapons / "w_a.ltx", game.outside / "w_a.ltx");
    fs::create_symlink(game.outside / "w_a.ltx", weapons / "w_a.ltx");
    found = scanAgain(gamePath);
    EXPECT_EQ(found.rifles, StringList {});
    EXPECT_EQ(found.outside, linked);

    fs::remove(weapons / "w_a.ltx");
    fs::copy_file(game.outside / "w_a.ltx", weapons / "w_a.ltx");
    makeOld(weapons / "w_a.ltx");
    found = scanAgain(gamePath);
    EXPECT_EQ(found.rifles, StringList { "wpn_a" });
    EXPECT_EQ(found.outside, StringList {});
    fileCache::clear();
}

#endif

} // namespace
} // namespace quillet
