/*
 * Writes a small game into a temporary folder, starts the model on it and reads items through
 * ItemKeyReader, which reports every key with its value, section and file. The files must be
 * written before Started is built, since its constructor starts the model and so fills the list of
 * sections that the item indexes count in. Edits made to the files after that show up in the next
 * read. Saves are checked against the bytes of the .ltx file, and the command line must tell the
 * same as the reader.
 */
#include "items/ItemKeys.h"
#include "items/GameModel.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet
{
namespace
{

using test::TempFolder;

// A small game of the later layout: a weapon, a variant of it in the same
// file, and the parent they share in weapons.ltx.
void writeGame(const TempFolder& game)
{
    // The file is empty: only its being there can count.
    test::writeBytes(game.path() / "gamedata/configs/misc/faction_csky.ltx", "");
    test::writeBytes(game.path() / "gamedata/configs/weapons/weapons.ltx",
        "[default_weapon_params]\r\nmisfire_probability = 0.003\r\nslot = 0\r\n#include \"w_pm.ltx\"\r\n");
    // The variant has only a cost of its own. The comment after the first cost must not turn up in
    // a value, nor be lost in a save.
    test::writeBytes(game.path() / "gamedata/configs/weapons/w_pm.ltx",
        "[wpn_pm]:default_weapon_params\r\nslot = 1\r\ninv_name = st_pm\r\ncost = 400 ; old\r\n"
        "[wpn_pm_up]:wpn_pm\r\ncost = 500\r\n");
}

struct Started {
    CellStore cells;
    // Takes the cells declared above it, so the order of the two members matters.
    GameModel model { cells };
    explicit Started(const TempFolder& game)
    {
        // The path must be in its cell before runStart.
        NamedCell(cells, "gamepath").write(game.gamePath());
        model.runStart();
    }
};

// One line per key, such as "cost=500" or "slot=1 from wpn_pm". The section is added for inherited
// keys only, so a missing "from" means the key is the item's own.
std::vector<std::string> describe(const ItemKeys& item)
{
    std::vector<std::string> keys;
    for (const ItemKey& key : item.keys)
        keys.push_back(key.name + "=" + key.value + (key.inherited ? " from " + key.section : ""));
    return keys;
}

TEST(ItemKeysTest, ListsOwnAndInheritedKeysWithTheirOrigin)
{
    TempFolder game;
    writeGame(game);
    Started started(game);
    // The tests use these positions as indexes: 0 is wpn_pm, 1 is wpn_pm_up.
    ASSERT_EQ(NamedCell(started.cells, "slot1_sec_name").list(), (StringList { "wpn_pm", "wpn_pm_up" }));
    const auto item = ItemKeyReader(started.cells, Category::Slot1).read(1);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->section, "wpn_pm_up");
    EXPECT_TRUE(item->file.ends_with("w_pm.ltx"));
    // Keys come sorted by name, and the nearest section wins: slot is 1 from wpn_pm, not the 0 of
    // default_weapon_params, and the own cost of 500 hides the 400.
    EXPECT_EQ(describe(*item),
        (std::vector<std::string> { "cost=500", "inv_name=st_pm from wpn_pm",
            "misfire_probability=0.003 from default_weapon_params", "slot=1 from wpn_pm" }));
    // Two items, so index 2 is the first one past the end.
    EXPECT_FALSE(ItemKeyReader(started.cells, Category::Slot1).read(2));
}

TEST(ItemKeysTest, ReadsTheWholeConfigurationFromSystemLtxAndTheItemsFilesWithout)
{
    TempFolder game;
    writeGame(game);
    // system.ltx loads its own [default_weapon_params] before the weapons
    // file's (which the game would call a duplicate): the first one counts.
    test::writeBytes(game.path() / "gamedata/configs/system.ltx",
        "[default_weapon_params]\r\nmisfire_probability = 0.5\r\n#include \"weapons\\weapons.ltx\"\r\n");
    Started started(game);
    const auto item = ItemKeyReader(started.cells, Category::Slot1).read(0);
    ASSERT_TRUE(item);
    // Position 2 is misfire_probability, after cost and inv_name.
    EXPECT_EQ(describe(*item).at(2), "misfire_probability=0.5 from default_weapon_params");
    EXPECT_TRUE(item->keys.at(2).file.ends_with("system.ltx"));

    // A system.ltx that does not load the weapons: the weapons' own files tell.
    test::writeBytes(game.path() / "gamedata/configs/system.ltx", "[other]\r\nk = 1\r\n");
    // The model is not started again; a new reader sees the rewritten system.ltx.
    const auto alone = ItemKeyReader(started.cells, Category::Slot1).read(1);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->section, "wpn_pm_up");
}

TEST(ItemKeysTest, AnInheritedKeySavedLandsInTheItemsOwnSection)
{
    TempFolder game;
    writeGame(game);
    Started started(game);
    ItemKeyReader reader(started.cells, Category::Slot1);
    const auto item = reader.read(1);
    ASSERT_TRUE(item);
    EXPECT_EQ(reader.save(*item, "misfire_probability", "0.01"), KeySave::Saved);
    // The new line goes to the end of [wpn_pm_up]. All other bytes stay, the "; old" comment
    // included.
    EXPECT_EQ(test::readBytes(game.path() / "gamedata/configs/weapons/w_pm.ltx"),
        "[wpn_pm]:default_weapon_params\r\nslot = 1\r\ninv_name = st_pm\r\ncost = 400 ; old\r\n"
        "[wpn_pm_up]:wpn_pm\r\ncost = 500\r\nmisfire_probability = 0.01\r\n");
    // The same reader reads the file afresh. The key is now the item's own, so describe no longer
    // names a parent.
    const auto after = reader.read(1);
    ASSERT_TRUE(after);
    EXPECT_EQ(describe(*after).at(2), "misfire_probability=0.01");
    // The parent keeps its value.
    EXPECT_EQ(describe(*reader.read(0)).at(2), "misfire_probability=0.003 from default_weapon_params");
}

TEST(ItemKeysTest, RefusesWhatTheGameWouldNotReadBack)
{
    TempFolder game;
    writeGame(game);
    Started started(game);
    ItemKeyReader reader(started.cells, Category::Slot1);
    const auto item = reader.read(0);
    ASSERT_TRUE(item);
    const std::string before = test::readBytes(game.path() / "gamedata/configs/weapons/w_pm.ltx");
    // ";" and "//" would start a comment and cut the value to 1, and a line break would open a new
    // section. The last three are keys that are empty, hold the separator or look like a section
    // header.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>> { { "cost", "1;2" },
             { "cost", "1//2" }, { "cost", "1\r\n[x]" }, { "", "1" }, { "a=b", "1" }, { "[sec]", "1" } })
        EXPECT_EQ(reader.save(*item, key, value), KeySave::Refused) << key << " " << value;
    EXPECT_EQ(test::readBytes(game.path() / "gamedata/configs/weapons/w_pm.ltx"), before);
}

TEST(ItemKeysTest, CommandLinePrintsTheKeysAsJson)
{
    TempFolder game;
    writeGame(game);
    const auto result = test::runCli("--game " + game.gamePath() + " keys slot1 1");
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("\"section\": \"wpn_pm_up\""), std::string::npos) << result.output;
    // An array of key, value and section, where the section is the one the key comes from: wpn_pm
    // for the inherited slot, the item's own for cost.
    EXPECT_NE(result.output.find("[\"slot\", \"1\", \"wpn_pm\", "), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("[\"cost\", \"500\", \"wpn_pm_up\", "), std::string::npos) << result.output;
    // Status 1 is for an index past the list, 2 for a category that does not exist.
    EXPECT_EQ(test::runCli("--game " + game.gamePath() + " keys slot1 7").status, 1);
    EXPECT_EQ(test::runCli("--game " + game.gamePath() + " keys rifles 0").status, 2);
}

} // namespace
} // namespace quillet
