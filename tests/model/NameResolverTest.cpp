/*
 * Resolves string ids of ammunition and weapons to the texts of a string table and checks the
 * lists that are published. Cells are the only link between the steps: a test writes the game
 * path, the section list and the ids or the file that holds them, then calls resolve and reads the
 * name and description lists back. Each published list keeps one entry per section, whatever could
 * not be found.
 */
#include "items/NameResolver.h"
#include "items/NameResolverTable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::TempFolder;

constexpr const char* kWeaponTable = "gamedata/config/text/rus/string_table_enc_weapons.xml";

// Ids and values go into the table unescaped, so they must not hold XML markup characters.
std::string table(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string text = "<string_table>\r\n";
    for (const auto& [id, value] : entries)
        text += "\t<string id=\"" + id + "\">\r\n\t\t<text>" + value + "</text>\r\n\t</string>\r\n";
    return text + "</string_table>\r\n";
}

// Two of the four sections lack a text: ammo_b has an id that the table does not define, ammo_c
// has no id at all. Skipping either would move "Patrony D" from index 3 to a lower one, under the
// wrong section.
TEST(NameResolverTest, ListsStayParallelToTheSectionsWhenIdsAreMissing)
{
    TempFolder game;
    test::writeBytes(game.path() / kWeaponTable,
        table({ { "ammo-a", "Patrony A" }, { "ammo-a-d", "About A" }, { "ammo-d", "Patrony D" },
            { "ammo-d-d", "About D" } }));
    test::writeBytes(game.path() / "weapons.ltx",
        "[ammo_a]\r\ninv_name = ammo-a\r\ndescription = ammo-a-d\r\n"
        "[ammo_b]\r\ninv_name = ammo-b\r\ndescription = ammo-b-d\r\n"
        "[ammo_c]\r\ncost = 1\r\n"
        "[ammo_d]\r\ninv_name = ammo-d\r\ndescription = ammo-d-d\r\n");
    CellStore cells;
    NamedCell(cells, "gamepath").write(game.gamePath());
    NamedCell(cells, "weapons.ltx").write(game.file("weapons.ltx"));
    NamedCell(cells, "ammo_array")
        .write(std::make_shared<StringList>(StringList { "ammo_a", "ammo_b", "ammo_c", "ammo_d" }));
    NameResolver resolver(cells, ammoNameDescriptor());
    resolver.resolve();
    // A missing name shows its id, or the section when there is no id at all.
    EXPECT_EQ(NamedCell(cells, "ammo_name").list(), (StringList { "Patrony A", "ammo-b", "ammo_c", "Patrony D" }));
    EXPECT_EQ(NamedCell(cells, "ammo_description").list(), (StringList { "About A", "", "", "About D" }));
}

TEST(NameResolverTest, WeaponIdsComeFromTheScanListsAndSlotOneFinishesFirst)
{
    TempFolder game;
    test::writeBytes(game.path() / kWeaponTable, table({ { "wpn-pm", "PM" }, { "wpn-pm-d", "Pistol" } }));
    CellStore cells;
    NamedCell(cells, "gamepath").write(game.gamePath());
    auto list = [](StringList entries) { return std::make_shared<StringList>(std::move(entries)); };
    NamedCell(cells, "slot1_sec_name").write(list({ "wpn_pm", "wpn_x" }));
    // No weapon file exists here, so the ids can come from these lists only. The empty id of wpn_x
    // makes its name fall back to the section, and its description id has no text, which gives "".
    NamedCell(cells, "slot1_inv_name").write(list({ "wpn-pm", "" }));
    NamedCell(cells, "slot1_desc").write(list({ "wpn-pm-d", "wpn-x-d" }));
    NameResolver slot1(cells, slot1NameDescriptor());
    bool done = false;
    // Set before resolve, which calls it before returning. Both lists must already be published by
    // then, so they are read inside the callback.
    slot1.onDone = [&] {
        done = true;
        EXPECT_EQ(NamedCell(cells, "slot1_name").list(), (StringList { "PM", "wpn_x" }));
        EXPECT_EQ(NamedCell(cells, "slot1_description").list(), (StringList { "Pistol", "" }));
    };
    slot1.resolve();
    EXPECT_TRUE(done);
}

// With no table to read, the name falls back to its id and the description to "", still one entry
// each.
TEST(NameResolverTest, MissingStringTableStillPublishesPlaceholders)
{
    CellStore cells;
    NamedCell(cells, "gamepath").write("/nonexistent/");
    NamedCell(cells, "slot2_sec_name").write(std::make_shared<StringList>(StringList { "wpn_ak74" }));
    NamedCell(cells, "slot2_inv_name").write(std::make_shared<StringList>(StringList { "wpn-ak74" }));
    NamedCell(cells, "slot2_desc").write(std::make_shared<StringList>(StringList { "enc-ak74" }));
    NameResolver slot2(cells, slot2NameDescriptor());
    slot2.resolve();
    EXPECT_EQ(NamedCell(cells, "slot2_name").list(), StringList { "wpn-ak74" });
    EXPECT_EQ(NamedCell(cells, "slot2_description").list(), StringList { "" });
}

} // namespace
} // namespace quillet
