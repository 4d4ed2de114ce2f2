/*
 * Checks how outfit names and NPC icon positions are read from a game's files. textureCoordinates
 * turns one line of the icon file into entries of the form id;x;y, and the resolver publishes such
 * entries in icon_npc, next to the out_name and out_description lists. The resolver finds its
 * input through cells, so they are written before resolve is called.
 */
#include "outfits/OutfitNameResolver.h"
#include "outfits/NpcIconCoordinates.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

TEST(OutfitNameResolverTest, TextureLinesGiveIdentifierAndPosition)
{
    // A block without a width gives no entry, and one line may give several. In the last case each
    // "x=" and "y=" turns into a semicolon while quotes and blanks go: the id becomes "ma;x;",
    // then ";1" and ";2" follow.
    const std::pair<const char*, StringList> cases[] = {
        { "  <texture id=\"npc_icon_x\" \t x = \"0\"\ty=\"384\" width=\"128\" height=\"320\" />",
            { "npc_icon_x;0;384" } },
        { "<texture id=\"a\" x=\"1\" y=\"2\" width=\"3\"/><texture id=\"b\" x=\"4\" y=\"5\" width=\"6\"/>",
            { "a;1;2", "b;4;5" } },
        { "<texture id=\"a\" x=\"1\" y=\"2\" />", {} },
        // Every "x=" and "y=" of the block goes, the id's own too.
        { "<texture id=\"max=xy=\" x=\"1\" y=\"2\" width=\"3\"/>", { "ma;x;;1;2" } },
    };
    for (const auto& [line, entries] : cases)
        EXPECT_EQ(textureCoordinates(line), entries) << line;
}

TEST(OutfitNameResolverTest, PublishesNamesAndTheNpcIconsOfTextureLinesOnly)
{
    test::TempFolder game;
    test::writeBytes(game.path() / "gamedata/config/text/rus/string_table_outfit.xml",
        "<string_table>\r\n<string id=\"novice-name\"><text>Kurtka</text></string>\r\n</string_table>\r\n");
    // Two spaces before id or single quotes around the values keep a line out of the result.
    // npc_icon_without_outfit is left out as well, though its line has the ordinary form.
    test::writeBytes(game.path() / "gamedata/config/ui/ui_icons_npc.xml",
        "<ui_texture>\r\n"
        "    <file_name>ui\\ui_icons_npc</file_name>\r\n"
        "    <!-- <texture id=\"commented\" x=\"1\" y=\"1\" width=\"1\" height=\"1\" /> -->\r\n"
        "    <texture id=\"npc_icon_without_outfit\" x=\"384\" y=\"384\" width=\"128\" height=\"320\" />\r\n"
        "    <texture  id=\"two_spaces\" x=\"1\" y=\"1\" width=\"1\" height=\"1\" />\r\n"
        "    <texture id='single_quotes' x='1' y='1' width='1' height='1' />\r\n"
        "    <texture id=\"npc_icon_novice_outfit\" \t x=\"0\"  y=\"704\"   width=\"128\" height=\"320\" />\r\n"
        "</ui_texture>\r\n");
    test::writeBytes(game.path() / "gamedata/config/misc/outfit.ltx",
        "[novice_outfit]\r\ninv_name = novice-name\r\ndescription = novice-text\r\n");
    CellStore cells;
    NamedCell(cells, "gamepath").write(game.gamePath());
    NamedCell(cells, "outfit.ltx").write(game.gamePath() + "gamedata\\config\\misc\\outfit.ltx");
    NamedCell(cells, "out_array").write(std::make_shared<StringList>(StringList { "novice_outfit" }));
    OutfitNameResolver resolver(cells);
    resolver.resolve();
    EXPECT_EQ(NamedCell(cells, "out_name").list(), StringList { "Kurtka" });
    // The table has no entry for novice-text, so the description is empty but keeps its place.
    EXPECT_EQ(NamedCell(cells, "out_description").list(), StringList { "" });
    // The commented-out line holds the pattern too: lines are tested as text.
    EXPECT_EQ(
        NamedCell(cells, "icon_npc").list(), (StringList { "commented;1;1", "npc_icon_novice_outfit;0;704" }));
}

} // namespace
} // namespace quillet
