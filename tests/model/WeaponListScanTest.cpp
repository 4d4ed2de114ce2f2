/*
 * Checks how weapon files named by include lines in weapons.ltx are sorted into slot lists. The
 * first tests call the text rules directly with tables of input and expected result: include line
 * to file name, file name to path, path to section name, file text to slot number. The others put
 * the path of weapons.ltx into a cell, run the scan over files on disk and read the lists back
 * from the same cell store. Entries at one index of a slot's lists belong to one weapon, so order
 * and length count as much as content.
 */
#include "weapons/WeaponListScan.h"
#include "core/Lines.h"
#include "support/TempFolder.h"
#include "weapons/WeaponFileRules.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::TempFolder;

TEST(WeaponFileRulesTest, IncludeLinesBecomeFileNames)
{
    // The word "#include", quotes and blanks are dropped and the rest is joined, so a semicolon or
    // a tab stays in the name: a line ending in "; old" gives "w_ak74.ltx;old". In the nested
    // case, taking "#include" out of "#inc#includelude.ltx" leaves "#inc" and "lude.ltx", which
    // join to "#include.ltx".
    const std::pair<const char*, const char*> cases[] = {
        { "#include \"w_ak74.ltx\"", "w_ak74.ltx" },
        { "   #include \"w_ak74.ltx\"", "w_ak74.ltx" },
        { ";#include \"w_ak74.ltx\"", ";w_ak74.ltx" },
        { "#include \"w_ak74.ltx\" ; old", "w_ak74.ltx;old" },
        { "#include\t\"w_ak74.ltx\"", "\tw_ak74.ltx" },
        { "#include \"upgrades\\w_x.ltx\"", "upgrades\\w_x.ltx" },
        // Every "#include" goes, also one the blanks hid, in one pass over
        // the text as it was: one that the removal forms stays.
        { "#include \"a#includeb.ltx\" #include", "ab.ltx" },
        { "#in clude#include \"w.ltx\"", "w.ltx" },
        { "#include \"#inc#includelude.ltx\"", "#include.ltx" },
    };
    for (const auto& [line, name] : cases)
        EXPECT_EQ(includeFileName(line), name) << line;
    EXPECT_EQ(includePath("C:\\game\\gamedata\\config\\weapons\\weapons.ltx", "upgrades\\w_x.ltx"),
        "C:\\game\\gamedata\\config\\weapons\\upgrades\\w_x.ltx");
}

TEST(WeaponFileRulesTest, OnlyTheLastWeaponsLtxOfThePathIsReplaced)
{
    const std::pair<const char*, const char*> cases[] = {
        // A game folder whose own name holds "weapons.ltx".
        { "D:\\weapons.ltx mods\\gamedata\\config\\weapons\\weapons.ltx",
            "D:\\weapons.ltx mods\\gamedata\\config\\weapons\\w_ak74.ltx" },
        { "/home/x/weapons.ltx/weapons.ltx.d/gamedata\\config\\weapons\\weapons.ltx",
            "/home/x/weapons.ltx/weapons.ltx.d/gamedata\\config\\weapons\\w_ak74.ltx" },
        { "weapons.ltx", "w_ak74.ltx" },
        // A path without it stays as it is.
        { "/g/gamedata/config/weapons/other.ltx", "/g/gamedata/config/weapons/other.ltx" },
    };
    for (const auto& [weaponsLtx, expected] : cases)
        EXPECT_EQ(includePath(weaponsLtx, "w_ak74.ltx"), expected) << weaponsLtx;
}

TEST(WeaponFileRulesTest, SectionNamesFollowTheFileName)
{
    // The name is the part after the last separator without its last extension, with "w_" turned
    // into "wpn_", "ups" into "usp" and "rg6" into "rg-6". These are plain text swaps, not swaps
    // of whole words: "w_groups" holds "ups" and becomes "wpn_grousp". For "w_val.v2.ltx" just
    // ".ltx" is cut.
    const std::pair<const char*, const char*> cases[] = {
        { "/g/gamedata\\config\\weapons\\w_ak74.ltx", "wpn_ak74" },
        { "/g/gamedata\\config\\weapons\\w_ups.ltx", "wpn_usp" },
        { "/g/gamedata\\config\\weapons\\w_rg6.ltx", "wpn_rg-6" },
        { "/g/gamedata\\config\\weapons\\w_groups.ltx", "wpn_grousp" },
        { "/g/gamedata\\config\\weapons\\upgrades\\w_val.v2.ltx", "wpn_val.v2" },
        { "/g/weapons/w_ups_rg6", "wpn_usp_rg-6" },
    };
    for (const auto& [path, section] : cases)
        EXPECT_EQ(weaponSectionName(path), section) << path;
}

TEST(WeaponFileRulesTest, TheFirstSlotLineDecides)
{
    // A line counts when its very first characters are "slot": a leading blank or semicolon rules
    // it out, while "slots_count = 3" passes and gives 3. The first such line settles the result,
    // even without "=", where there is no value. In "slot\t= 1\t2 ;3" the comment is cut and
    // blanks and tabs go, leaving "12". Text that is no number reads as 0, which differs from
    // having no slot line.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        { "[wpn_x]\r\nslot = 2 ; rifle\r\n", 2 },
        { "slot\t=\t1\r\n", 1 },
        { "slot =\r\n", 0 },
        { "slot = two\r\n", 0 },
        { "slot = -1\r\n", -1 },
        { "slot\t= 1\t2 ;3\r\n", 12 },
        { "slot == 2\r\n", 0 },
        { "slot = 1\r\nslot = 2\r\n", 1 },
        { " slot = 2\r\n;slot = 2\r\n", std::nullopt },
        { "slot 2\r\nslot = 1\r\n", std::nullopt },
        { "slots_count = 3\r\nslot = 1\r\n", 3 },
        { "; slot = 2 commented\r\nslot=2", 2 },
        { "[wpn_x]\nslot = 3\n", 3 },
        { "[wpn_x]\rslot = 1\r", 1 },
        { "[wpn_x] slot = 2\r\nslot = 1", 1 },
        // Long lines with "slot" inside them are passed over whole.
        { "[wpn_x]\r\nsome_long_key_name_here = a value that holds slot = 3\r\nslot = 2\r\n", 2 },
        { "[wpn_x]\r\nsome_long_key_name_here = a value that holds\rslot = 3 after a lone CR\n", 3 },
        { "[wpn_x]\r\nsome_long_key_name_here = a value that holds slot = 3\r\n", std::nullopt },
        // The word in another case is no slot line; one at the very end has no "=".
        { "SLOT = 2\r\nSlot = 3\r\nslot = 1\r\n", 1 },
        { "Slot = 2\r\n", std::nullopt },
        { "\nslot=4", 4 },
        { "[wpn_x]\r\nslot", std::nullopt },
    };
    // The scan reads the slot from the file's bytes; its lines decide alike.
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(slotValue(splitLines(text)), value) << text;
        EXPECT_EQ(slotValue(std::string_view(text)), value) << text;
    }
}

// The members are built in the order written: folder needs game, and scan takes the cell store, so
// cells must stay above it.
struct ScanFixture {
    TempFolder game;
    CellStore cells;
    WeaponListScan scan { cells };
    std::string folder = game.gamePath() + "gamedata\\config\\weapons\\";

    void write(const std::string& relative, const std::string& text)
    {
        test::writeBytes(game.path() / "gamedata/config/weapons" / relative, text);
    }
    StringList list(const std::string& name) { return NamedCell(cells, name).list(); }
    void run()
    {
        // The scan takes its starting point from this cell, so it must be filled first.
        NamedCell(cells, "weapons.ltx").write(folder + "weapons.ltx");
        scan.scan();
    }
};

// The slot argument is the whole line, not just the number, so a test can vary its spelling; extra
// lands after the description and stays in the same section unless it opens a new one.
std::string weapon(const std::string& section, const std::string& slot, const std::string& extra = "")
{
    return "[" + section + "]\r\n" + slot + "\r\ninv_name = " + section + "-name\r\ndescription = " + section
        + "-text\r\n" + extra;
}

TEST(WeaponListScanTest, SortsIncludedFilesIntoParallelSlotLists)
{
    ScanFixture f;
    f.write("weapons.ltx",
        "#include \"delayed_action_fuse.ltx\"\r\n"
        "#include \"w_ak74.ltx\"\r\n"
        "  #include \"w_pm.ltx\"\r\n"
        ";#include \"w_svd.ltx\"\r\n"
        "#include \"w_svd.ltx\" ; sniper\r\n"
        "#include\t\"w_svd.ltx\"\r\n"
        "#include \"w_ak74.ltx\"\r\n"
        "#include \"w_missing.ltx\"\r\n"
        "#include \"w_knife.ltx\"\r\n"
        "#include \"w_rgd5.ltx\"\r\n"
        "#include \"w_four.ltx\"\r\n"
        "#include \"w_none.ltx\"\r\n"
        "#include \"w_ups.ltx\"\r\n"
        "#include \"upgrades\\w_groups.ltx\"\r\n"
        "[ammo_x]\r\n");
    // Has a line for slot 2, yet is expected in none of the lists.
    f.write("delayed_action_fuse.ltx", "slot = 2\r\n");
    f.write("w_ak74.ltx", weapon("wpn_ak74", "slot = 2 ; rifle", "slot = 1\r\n"));
    f.write("w_pm.ltx", weapon("wpn_pm", "slot\t= 1") + "[wpn_pm]\r\ninv_name = later\r\n");
    // Three include lines seem to name this file, but they yield ";w_svd.ltx", "w_svd.ltx;sniper"
    // and a name starting with a tab, so it ends up in no list.
    f.write("w_svd.ltx", weapon("wpn_svd", "slot = 2"));
    // A slot line with no number reads as 0, which puts the knife in slot0.
    f.write("w_knife.ltx", weapon("wpn_knife", "slot ="));
    f.write("w_rgd5.ltx", weapon("wpn_rgd5", "slot = 3"));
    // The number is valid, but the weapon is expected in none of slot0 to slot3.
    f.write("w_four.ltx", weapon("wpn_four", "slot = 4"));
    f.write("w_none.ltx", weapon("wpn_none", "; slot = 2"));
    // Found as Windows finds it, whatever the letter case on disk.
    f.write("W_UPS.LTX", "[wpn_usp]\r\nslot = 1\r\ninv_name = x \t; pistol\r\n");
    f.write("upgrades/w_groups.ltx", weapon("wpn_grousp", "slot = 2"));
    f.run();

    const std::string d = f.folder;
    EXPECT_EQ(f.list("slot0"), StringList { d + "w_knife.ltx" });
    EXPECT_EQ(f.list("slot1"), (StringList { d + "w_pm.ltx", d + "w_ups.ltx" }));
    // w_ak74.ltx is included twice and so listed twice; repeats are not merged.
    EXPECT_EQ(f.list("slot2"), (StringList { d + "w_ak74.ltx", d + "w_ak74.ltx", d + "upgrades\\w_groups.ltx" }));
    EXPECT_EQ(f.list("slot3"), StringList { d + "w_rgd5.ltx" });
    EXPECT_EQ(f.list("slot0_sec_name"), StringList { "wpn_knife" });
    EXPECT_EQ(f.list("slot1_sec_name"), (StringList { "wpn_pm", "wpn_usp" }));
    EXPECT_EQ(f.list("slot2_sec_name"), (StringList { "wpn_ak74", "wpn_ak74", "wpn_grousp" }));
    // Only the first section of a name is read; comments are cut, then blanks
    // and tabs trimmed from the ends, each in its own pass.
    EXPECT_EQ(f.list("slot1_inv_name"), (StringList { "wpn_pm-name", "x " }));
    // w_ups.ltx has no description; an empty entry holds its place so that the index still matches
    // slot1.
    EXPECT_EQ(f.list("slot1_desc"), (StringList { "wpn_pm-text", "" }));
    EXPECT_EQ(f.list("slot2_inv_name"), (StringList { "wpn_ak74-name", "wpn_ak74-name", "wpn_grousp-name" }));
    EXPECT_EQ(f.list("slot2_desc"), (StringList { "wpn_ak74-text", "wpn_ak74-text", "wpn_grousp-text" }));
    EXPECT_EQ(NamedCell(f.cells, "weapon_files").read().tag(), Tag::Array);
    EXPECT_TRUE(f.list("weapon_files").empty());
}

TEST(WeaponListScanTest, MissingWeaponsLtxStillFinishesWithEmptyLists)
{
    ScanFixture f;
    int done = 0;
    f.scan.onDone = [&] { ++done; };
    f.run();
    // Checked right after run() returns, so the call must have come by then, exactly once.
    EXPECT_EQ(done, 1);
    for (const char* name :
        { "slot0", "slot1", "slot2", "slot3", "slot1_sec_name", "slot2_inv_name", "slot2_desc" }) {
        EXPECT_EQ(NamedCell(f.cells, name).read().tag(), Tag::Array) << name;
        EXPECT_TRUE(f.list(name).empty()) << name;
    }
}

TEST(WeaponListScanTest, FindsTheRetailPistolsAndRiflesInIncludeOrder)
{
    CellStore cells;
    const std::string weapons = test::corpusGame().string() + "/gamedata\\config\\weapons\\weapons.ltx";
    NamedCell(cells, "weapons.ltx").write(weapons);
    WeaponListScan scan(cells);
    scan.scan();
    const StringList pistols = NamedCell(cells, "slot1_sec_name").list();
    const StringList rifles = NamedCell(cells, "slot2_sec_name").list();
    EXPECT_EQ(pistols,
        (StringList { "wpn_hpsa", "wpn_pm", "wpn_pb", "wpn_walther", "wpn_usp", "wpn_fort", "wpn_colt1911",
            "wpn_beretta", "wpn_desert_eagle", "wpn_sig220" }));
    // Stops the test on a wrong count, before the entries below are read by index.
    ASSERT_EQ(rifles.size(), 21u);
    EXPECT_EQ(rifles.front(), "wpn_ak74");
    EXPECT_EQ(rifles[4], "wpn_rg-6");
    EXPECT_EQ(rifles.back(), "wpn_g36");
    EXPECT_EQ(NamedCell(cells, "slot2_inv_name").list().front(), "wpn-ak74");
    EXPECT_EQ(NamedCell(cells, "slot2_desc").list().front(), "enc_weapons1_wpn-ak74");
    // Equal lengths mean that no weapon lacks an entry in one of its slot's lists.
    for (const char* slot : { "slot0", "slot1", "slot2" }) {
        const std::string s = slot;
        const auto size = NamedCell(cells, s).list().size();
        for (const char* suffix : { "_sec_name", "_inv_name", "_desc" })
            EXPECT_EQ(NamedCell(cells, s + suffix).list().size(), size) << s << suffix;
    }
}

} // namespace
} // namespace quillet
