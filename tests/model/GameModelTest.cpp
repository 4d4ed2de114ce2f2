/*
 * Starts the game model on a game folder and checks the lists it leaves in named cells.
 * StartedGame writes the folder into a cell and runs the start, after which each test reads lists
 * back by name. Lists of one category run in parallel, so an index found in the section list also
 * picks the name and description. The small sample game is compared item by item, the retail one
 * mostly by counts and chosen entries.
 */
#include "items/GameModel.h"
#include "core/Cp1251.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet
{
namespace
{

// Expected texts are written here as UTF-8 but the cells hold code page 1251 bytes. The result is
// dereferenced unchecked, so pass only text that has a 1251 form.
std::string cp1251(const char* utf8)
{
    return *utf8ToCp1251(utf8);
}

// The model is built on the cells, so cells must stay declared before it: members are constructed
// in this order and destroyed in reverse.
struct StartedGame {
    CellStore cells;
    GameModel model { cells };

    explicit StartedGame(const std::filesystem::path& folder)
    {
        // The path has to be in its cell, with the closing slash, before runStart reads the game.
        NamedCell(cells, "gamepath").write(folder.string() + "/");
        model.runStart();
    }
    StringList list(const char* name) { return NamedCell(cells, name).list(); }
};

TEST(GameModelTest, StartListsTheSampleGame)
{
    StartedGame game(test::sampleGame());
    // Order counts as well as content. The extra parentheses keep the commas inside the braces
    // from splitting the macro's arguments.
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

TEST(GameModelTest, StartNamesTheSampleGamesItems)
{
    StartedGame game(test::sampleGame());
    // These follow the order of slot1_sec_name: wpn_pm, wpn_usp, wpn_fort, wpn_colt1911.
    EXPECT_EQ(game.list("slot1_name"),
        (StringList { cp1251("Пистолет Макарова"), "USP Compact", cp1251("Форт-12"), cp1251("Кольт M1911") }));
    EXPECT_EQ(game.list("af_name")[1], cp1251("«Ночная звезда»"));
    EXPECT_EQ(game.list("out_name")[5], cp1251("Экзоскелет"));
    EXPECT_EQ(game.list("ammo_name")[2], cp1251("Патроны .45 ACP"));
    // The TOZ-34 description is written over two lines and comes whole.
    EXPECT_EQ(game.list("slot2_description")[3],
        cp1251("Охотничье ружьё с двумя вертикально спаренными стволами.\r\n\t\tБоеприпасы: патроны 12 калибра, "
               "дробь."));
    EXPECT_EQ(game.list("icon_npc").front(), "npc_icon_novice_outfit;0;384");
}

// The names are read as the profile functions read an item's file, also
// where they and the game's reader see different heads: a line that is a
// head to one of them only ends a section's own lines for that one.
TEST(GameModelTest, NamesAreReadUpToTheNextHeadTheProfileSees)
{
    test::TempFolder game;
    game.copyFrom(test::sampleGame());
    // A failed ASSERT_NE leaves only this lambda, not the test. The given line includes its line
    // end, so the added text starts on a line of its own.
    const auto insertAfter = [&](const char* relative, const std::string& line, const std::string& added) {
        const auto file = game.path() / relative;
        std::string bytes = test::readBytes(file);
        const auto at = bytes.find(line);
        ASSERT_NE(at, std::string::npos) << relative;
        bytes.insert(at + line.size(), added);
        test::writeBytes(file, bytes);
    };
    // The profile takes the second line for a head and stops there, so af_medusa is named by
    // af-gravi. To the game's reader the comment cuts off the bracket, and the section would run
    // on to its original inv_name.
    insertAfter("gamedata/config/misc/artefacts.ltx", "[af_medusa]:af_base\r\n",
        "inv_name = af-gravi\r\n[af_medusa ; its own lines follow to the game]\r\n");
    // The reverse case: the byte 1 before the bracket keeps the profile from seeing a head. It
    // reads on to the original inv_name, which wins over the inserted wpn-usp.
    insertAfter("gamedata/config/weapons/w_pm.ltx", "[wpn_pm]:identity_immunities\r\n",
        "inv_name = wpn-usp\r\n\x01[wpn_pm_old]\r\n");
    // Started only now, because the files must be edited before the model reads them.
    StartedGame started(game.path());
    // Index 0 is af_medusa and index 2 af_gravi, so equal names show that the inserted line was
    // used.
    EXPECT_EQ(started.list("af_name")[0], started.list("af_name")[2]);
    EXPECT_EQ(started.list("slot1_sec_name")[0], "wpn_pm");
    EXPECT_EQ(started.list("slot1_name")[0], cp1251("Пистолет Макарова"));
}

TEST(GameModelTest, EveryRetailItemGetsItsDisplayName)
{
    StartedGame game(test::corpusGame());
    struct Category {
        const char* sections;
        const char* names;
        const char* descriptions;
    };
    const Category categories[] = {
        { "slot1_sec_name", "slot1_name", "slot1_description" },
        { "slot2_sec_name", "slot2_name", "slot2_description" },
        { "ammo_array", "ammo_name", "ammo_description" },
        { "af_array", "af_name", "af_description" },
        { "out_array", "out_name", "out_description" },
    };
    for (const auto& category : categories) {
        const StringList sections = game.list(category.sections);
        const StringList names = game.list(category.names);
        const StringList descriptions = game.list(category.descriptions);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(sections.empty()) << category.sections;
        ASSERT_EQ(names.size(), sections.size()) << category.names;
        ASSERT_EQ(descriptions.size(), sections.size()) << category.descriptions;
        // Cyrillic letters in code page 1251 are bytes from 0x80 up, negative where char is
        // signed: 0xC0 reads as -64.
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Every retail text is Russian: an ASCII-only name is an unresolved id.
            EXPECT_TRUE(std::any_of(names[i].begin(), names[i].end(), [](char c) { return c < 0; }))
                << sections[i] << ": " << names[i];
            EXPECT_FALSE(descriptions[i].empty()) << sections[i];
        }
    }
    EXPECT_EQ(game.list("slot2_name").front(), cp1251("Акм 74/2"));
    EXPECT_TRUE(game.list("slot2_description").front().starts_with(cp1251("Автомат складной образца 1974 года")));
    EXPECT_EQ(game.list("slot1_name")[4], cp1251("УДП Компакт"));
    EXPECT_EQ(game.list("ammo_name").front(), cp1251("Патроны 9х18 мм"));
    EXPECT_EQ(game.list("af_name").front(), cp1251("\"Медуза\""));
    EXPECT_TRUE(game.list("af_description").front().starts_with(cp1251("Образуется в аномалии «трамплин».")));
    EXPECT_EQ(game.list("out_name").front(), cp1251("Кожаная куртка"));
    // One icon for each of the 15 outfits.
    EXPECT_EQ(game.list("icon_npc").size(), 15u);
    EXPECT_EQ(game.list("icon_npc").front(), "npc_icon_novice_outfit;0;704");
}

TEST(GameModelTest, StartListsTheRetailGame)
{
    StartedGame game(test::corpusGame());
    const StringList artefacts = game.list("af_array");
    // Fatal, so that front and back are not called on an empty list.
    ASSERT_EQ(artefacts.size(), 27u);
    EXPECT_EQ(artefacts.front(), "af_medusa");
    EXPECT_EQ(artefacts.back(), "af_fuzz_kolobok");
    const StringList outfits = game.list("out_array");
    // Index 14 below is the last of 15, so a shorter list has to end the test here.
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
