// The game view as the later games' weapon list, the helmets and the
// "Все параметры…" window use it: includes in subfolders, inheritance, and
// the damaged trees real mods have.

#include "core/GameView.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::TempFolder;

std::string valueOf(const GameView& view, const char* section, const char* key)
{
    const GameValue* value = view.value(section, key);
    return value ? shownValue(*value) + " @" + std::string(value->section) : "<none>";
}

GameView viewOf(const TempFolder& game, const char* root)
{
    return GameView(GameLayout { "", root, {} }, game.gamePath());
}

TEST(GameViewInheritanceTest, FollowsIncludesIntoSubfoldersInAnyLetterCase)
{
    TempFolder game;
    test::writeBytes(game.path() / "w/weapons.ltx",
        "[base]\r\nslot = 2\r\n#include \"Sub\\W_AK.ltx\"\r\n; #include \"missing.ltx\"\r\n[after]:wpn\r\n");
    test::writeBytes(game.path() / "w/sub/w_ak.ltx", "[wpn]:base\r\ninv_name = ak ; a comment\r\n");
    const GameView view = viewOf(game, "w\\weapons.ltx");
    ASSERT_EQ(view.sections().size(), 3u);
    EXPECT_EQ(view.sections()[1]->name, "wpn");
    EXPECT_EQ(view.sections()[1]->file, game.gamePath() + "w\\Sub\\W_AK.ltx");
    EXPECT_EQ(valueOf(view, "AFTER", "slot"), "2 @base");
    EXPECT_EQ(valueOf(view, "after", "inv_name"), "ak @wpn");
    EXPECT_EQ(view.sectionsUnder(game.gamePath() + "w\\sub\\w_ak.ltx").size(), 1u);
}

TEST(GameViewInheritanceTest, InheritsAsTheGameDoes)
{
    TempFolder game;
    test::writeBytes(game.path() / "a.ltx",
        "[p1]\nk = 1\nonly1 = a\n"
        "[p2]\nk = 2\n"
        "[child]:p1, p2\nown = \"quoted\"\ncut = 5 // comment\nrepeated = 1\nrepeated = 2\n"
        "[late]:p1\nk = own\n"
        "[p1]\nk = second definition\n"
        "[ring]:ring\n"
        "[headless\nk2 = x\n"
        "[orphan]:nowhere\nk = 5\n");
    const GameView view = viewOf(game, "a.ltx");
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        { "child", "k", "2 @p2" }, // a later parent overrides an earlier one
        { "child", "only1", "a @p1" },
        { "child", "own", "quoted @child" },
        { "child", "cut", "5 @child" },
        { "child", "REPEATED", "2 @child" }, // the last of a repeated key
        { "late", "k", "own @late" }, // own keys override the parents'
        { "p1", "k", "1 @p1" }, // a second definition does not replace the first
        { "ring", "k", "<none>" }, // its own parent: no endless search
        { "ring", "k2", "x @ring" }, // "[headless" is no head
        { "orphan", "k", "5 @orphan" },
        { "absent", "k", "<none>" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueOf(view, c.section, c.key), c.expected) << c.section << " " << c.key;
}

TEST(GameViewInheritanceTest, SurvivesIncludeCyclesAndMissingFiles)
{
    TempFolder game;
    test::writeBytes(game.path() / "a.ltx", "#include \"b.ltx\"\n[a]\nk = 1\n");
    test::writeBytes(game.path() / "b.ltx", "#include \"a.ltx\"\n#include \"gone.ltx\"\n[b]\nk = 2\n");
    const GameView view = viewOf(game, "a.ltx");
    ASSERT_EQ(view.sections().size(), 2u);
    EXPECT_EQ(view.sections()[0]->name, "b");
    EXPECT_EQ(view.sections()[1]->name, "a");
    EXPECT_TRUE(viewOf(game, "missing.ltx").sections().empty());
}

// The answers to a key asked again and again (each child asks its parent),
// in other letter cases, missing, and before and after the parent has more
// keys asked of it than are looked for in its bytes, so that its lines are
// read: the same line each time. The order of the questions matters.
TEST(GameViewInheritanceTest, AKeyAskedAgainGivesTheSameLineBeforeAndAfterItsSectionIsRead)
{
    TempFolder game;
    test::writeBytes(game.path() / "a.ltx",
        "[base]\nslot = 1\nSlot = 2\ninv_name = b\ncost = 10\nweight = 3\nflag\n"
        "[c1]:base\n[c2]:base\n[c3]:base\nslot = 3\n[c4]:base\n[c5]:base\n");
    const GameView view = viewOf(game, "a.ltx");
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } questions[] = {
        { "c1", "slot", "2 @base" },
        { "c2", "slot", "2 @base" },
        { "c3", "slot", "3 @c3" },
        { "c4", "SLOT", "2 @base" },
        { "c5", "missing", "<none>" },
        { "c1", "missing", "<none>" },
        { "c2", "slot", "2 @base" },
        { "base", "flag", " @base" },
        { "c5", "SLOT", "2 @base" },
        // Past the keys looked for in the bytes: the lines are read.
        { "c1", "inv_name", "b @base" },
        { "c2", "cost", "10 @base" },
        { "c3", "weight", "3 @base" },
        { "c4", "slot", "2 @base" },
        { "c5", "missing", "<none>" },
        { "c1", "Flag", " @base" },
    };
    for (const auto& q : questions)
        EXPECT_EQ(valueOf(view, q.section, q.key), q.expected) << q.section << " " << q.key;
}

} // namespace
} // namespace quillet
