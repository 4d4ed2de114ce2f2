/*
 * Checks what SectionTree makes of an .ltx file and the files it includes: the load order of the
 * sections, the search for a value through the parents, and input such as cycles and missing
 * files. Each test writes small files into a temporary folder, builds the tree from the path of
 * the root file and then queries it.
 */
#include "items/SectionTree.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::TempFolder;

std::string valueOf(const SectionTree& tree, const char* section, const char* key)
{
    const TreeSection* found = tree.find(section);
    const auto value = found ? tree.effective(*found, key) : std::nullopt;
    return value ? value->value + " @" + value->origin->name : "<none>";
}

TEST(SectionTreeTest, FollowsIncludesIntoSubfoldersInAnyLetterCase)
{
    TempFolder game;
    test::writeBytes(game.path() / "w/weapons.ltx",
        "[base]\r\nslot = 2\r\n#include \"Sub\\W_AK.ltx\"\r\n; #include \"missing.ltx\"\r\n[after]:wpn\r\n");
    test::writeBytes(game.path() / "w/sub/w_ak.ltx", "[wpn]:base\r\ninv_name = ak ; a comment\r\n");
    const SectionTree tree(game.gamePath() + "w\\weapons.ltx");
    // The included section takes the place of its #include line, so wpn stands at index 1, between
    // base and after. The include behind the semicolon is not followed.
    ASSERT_EQ(tree.sections().size(), 3u);
    EXPECT_EQ(tree.sections()[1].name, "wpn");
    EXPECT_EQ(tree.sections()[1].file, game.gamePath() + "w\\Sub\\W_AK.ltx");
    // The search goes from after through wpn to base and so crosses both files; the section is
    // found in another letter case.
    EXPECT_EQ(valueOf(tree, "AFTER", "slot"), "2 @base");
    EXPECT_EQ(valueOf(tree, "after", "inv_name"), "ak @wpn");
}

TEST(SectionTreeTest, InheritsAsTheGameDoes)
{
    TempFolder game;
    test::writeBytes(game.path() / "a.ltx",
        "[p1]\nk = 1\nonly1 = a\n"
        "[p2]\nk = 2\n"
        "[child]:p1, p2\nown = \"quoted\"\ncut = 5 // comment\nrepeated = 1\nrepeated = 2\nno equals sign\n"
        "[late]:p1\nk = own\n"
        "[p1]\nk = second definition\n"
        "[ring]:ring\n"
        "[headless\nk2 = x\n"
        "[orphan]:nowhere\nk = 5\n");
    const SectionTree tree(game.gamePath() + "a.ltx");
    // The quotes around a value and a // comment are not part of it, and the unknown parent of
    // orphan does not hide the section's own key.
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
        { "child", "no equals sign", "<none>" },
        { "late", "k", "own @late" }, // own keys override the parents'
        { "p1", "k", "1 @p1" }, // a second definition does not replace the first
        { "ring", "k", "<none>" }, // its own ancestor: no endless search
        { "orphan", "k", "5 @orphan" },
        { "ring", "k2", "x @ring" }, // "[headless" is no head
        { "absent", "k", "<none>" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueOf(tree, c.section, c.key), c.expected) << c.section << " " << c.key;
}

TEST(SectionTreeTest, ListsEveryKeyWithItsOrigin)
{
    TempFolder game;
    test::writeBytes(game.path() / "a.ltx", "[base]\na = 1\nb = 2\n[item]:base\nb = 3\nc = 4\n");
    const SectionTree tree(game.gamePath() + "a.ltx");
    std::vector<std::string> keys;
    for (const auto& [name, value] : tree.effectiveKeys(*tree.find("item")))
        keys.push_back(name + "=" + value.value + "@" + value.origin->name);
    // b is defined in both sections but comes out once, with the value and origin of item.
    EXPECT_EQ(keys, (std::vector<std::string> { "a=1@base", "b=3@item", "c=4@item" }));
}

TEST(SectionTreeTest, SurvivesIncludeCyclesAndMissingFiles)
{
    TempFolder game;
    test::writeBytes(game.path() / "a.ltx", "#include \"b.ltx\"\n[a]\nk = 1\n");
    test::writeBytes(game.path() / "b.ltx", "#include \"a.ltx\"\n#include \"gone.ltx\"\n[b]\nk = 2\n");
    const SectionTree tree(game.gamePath() + "a.ltx");
    // b comes first because a.ltx includes its file above [a]. [b] itself stands below the cyclic
    // and the missing include, so finding it shows that reading went on past both.
    ASSERT_EQ(tree.sections().size(), 2u);
    EXPECT_EQ(tree.sections()[0].name, "b");
    EXPECT_EQ(tree.sections()[1].name, "a");
    // A missing root file gives a tree without sections.
    const SectionTree none(game.gamePath() + "missing.ltx");
    EXPECT_TRUE(none.sections().empty());
}

} // namespace
} // namespace quillet
