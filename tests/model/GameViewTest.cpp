#include "core/GameView.h"
#include "core/Profile.h"
#include "core/ProfileThroughView.h"
#include "items/GameDescriptor.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace quillet
{
namespace
{

using test::TempFolder;
using test::writeBytes;

const GameLayout kLayout { "gamedata\\config\\", "system.ltx", { "misc\\outfit.ltx" } };

// One small tree with every rule of the game's reader in it.
bool writeRuleTree(const TempFolder& game)
{
    {
        const auto config = game.path() / "gamedata/config";
        writeBytes(config / "system.ltx",
            "#include \"Defines.ltx\" ; other letter case\r\n"
            "#include \"weapons\\weapons.ltx\"\r\n"
            "#include \"missing.ltx\"\r\n"
            "#include \"..\\..\\..\\outside.ltx\"\r\n"
            "[dup]\r\nk = loaded later\r\n");
        writeBytes(config / "defines.ltx",
            "[base]\r\ncost = 100\r\nweight = 2 // a comment at two slashes\r\n"
            "name = \"a;b\" ; a real comment\r\n"
            "[other]\r\ncost = 5\r\ncolor = red\r\n");
        writeBytes(config / "weapons/weapons.ltx", "#include \"ammo.ltx\"\r\n#include \"cycle.ltx\"\r\n");
        // Included relative to weapons.ltx, spelt in other letter case on disk.
        writeBytes(config / "weapons/AMMO.LTX",
            "[Ammo_9x18]:base, other\r\ninv_name = ammo-9x18\r\ncost = 7\r\ncost = 8\r\n"
            "[dup]\r\nk = loaded first\r\n");
        writeBytes(config / "weapons/cycle.ltx", "#include \"weapons.ltx\"\r\n[child]:not_loaded, ammo_9x18\r\n");
        writeBytes(game.path() / "outside.ltx", "[outside]\r\n");
    }
    return true;
}

struct RuleTree {
    TempFolder game;
    bool written = writeRuleTree(game);
    GameView view { kLayout, game.gamePath() };
};

std::string shown(const GameView& view, const char* section, const char* key)
{
    const GameValue* value = view.value(section, key);
    return value ? shownValue(*value) + " @" + std::string(value->section) : "(none)";
}

TEST(GameViewTest, FollowsIncludesAndParentsAsTheGameDoes)
{
    RuleTree tree;
    const GameView& view = tree.view;
    std::vector<std::string> names;
    for (const GameSection* section : view.sections())
        names.emplace_back(section->name);
    EXPECT_EQ(names, (std::vector<std::string> { "base", "other", "ammo_9x18", "dup", "child" }));

    const std::pair<const char*, const char*> keys[] = {
        { "inv_name", "ammo-9x18 @ammo_9x18" }, // own
        { "cost", "8 @ammo_9x18" }, // own, the later of two lines
        { "color", "red @other" }, // inherited
        { "weight", "2 @base" }, // inherited, cut at "//"
        { "name", "\"a;b\" @base" }, // ";" inside quotes is text
        { "missing", "(none)" },
    };
    for (const auto& [key, expected] : keys)
        EXPECT_EQ(shown(view, "AMMO_9x18", key), expected) << key;
    // A later parent overrides an earlier one; the child's own keys override both.
    EXPECT_EQ(shown(view, "child", "cost"), "8 @ammo_9x18");
    EXPECT_EQ(view.value("ammo_9x18", "cost")->file, tree.game.gamePath() + "gamedata\\config\\weapons\\ammo.ltx");
    // The first definition in load order counts: ammo.ltx is included before
    // system.ltx's own [dup].
    EXPECT_EQ(shown(view, "dup", "k"), "loaded first @dup");

    std::vector<std::string> under;
    for (const GameSection* section :
        view.sectionsUnder(tree.game.gamePath() + "gamedata\\config\\weapons\\weapons.ltx"))
        under.emplace_back(section->name);
    EXPECT_EQ(under, (std::vector<std::string> { "ammo_9x18", "dup", "child" }));
    EXPECT_EQ(view.includeCount(), 7u);
}

// A key looked for in many sections at once (the files' bytes searched once,
// sections of several files interleaved by includes, one already asked,
// values inherited from parents inside and outside the sections asked)
// gives each section what asking it alone gives.
TEST(GameViewTest, AKeyAskedOfManySectionsAtOnceIsWhatEachSectionGives)
{
    RuleTree tree;
    const GameView alone(kLayout, tree.game.gamePath());
    const std::vector<const GameSection*>& all = tree.view.sections();
    all[1]->ownValue("cost");
    const std::vector<const GameSection*> some { all.begin() + 2, all.end() };
    const std::vector<const GameSection*> backwards { all.rbegin(), all.rend() };
    for (const auto& sections : { all, some, backwards })
        for (const char* key : { "cost", "inv_name", "k", "color", "a_key_far_too_long_to_be_searched_for" }) {
            const std::vector<std::optional<std::string_view>> values = tree.view.values(sections, key);
            ASSERT_EQ(values.size(), sections.size());
            for (std::size_t i = 0; i < sections.size(); ++i) {
                const GameValue* value = alone.section(sections[i]->name)->value(key);
                ASSERT_EQ(values[i].has_value(), value != nullptr) << sections[i]->name << " " << key;
                if (value)
                    EXPECT_EQ(*values[i], value->rawValue) << sections[i]->name << " " << key;
            }
        }
    EXPECT_EQ(shown(tree.view, "child", "cost"), "8 @ammo_9x18");
    EXPECT_EQ(shown(tree.view, "ammo_9x18", "color"), "red @other");
}

// A key too long to be kept with a search is read from the section's lines,
// each time it is asked, with the same answer a search gives a short key.
TEST(GameViewTest, AKeyTooLongToKeepIsReadFromTheLines)
{
    TempFolder game;
    writeBytes(game.path() / "gamedata/config/system.ltx",
        "[a]\r\nan_uncommonly_long_key_name = 1\r\nAN_UNCOMMONLY_LONG_KEY_NAME = 2 ; c\r\n"
        "[b]:a\r\nan_uncommonly_long_key_nam = 3\r\n");
    const GameView view(kLayout, game.gamePath());
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(shown(view, "b", "an_uncommonly_long_key_name"), "2 @a");
        EXPECT_EQ(shown(view, "a", "An_Uncommonly_Long_Key_Name"), "2 @a");
        EXPECT_EQ(shown(view, "b", "an_uncommonly_long_key_nam"), "3 @b");
        EXPECT_EQ(shown(view, "a", "an_uncommonly_long_key_nam"), "(none)");
    }
}

TEST(GameViewTest, ListsEveryProblemAndLoadsOnRegardless)
{
    RuleTree tree;
    std::vector<std::pair<GameProblem::Kind, std::string>> problems;
    for (const GameProblem& problem : tree.view.problems())
        problems.emplace_back(problem.kind, problem.name);
    using Kind = GameProblem::Kind;
    EXPECT_EQ(problems,
        (std::vector<std::pair<Kind, std::string>> {
            { Kind::IncludeCycle, "weapons.ltx" },
            { Kind::MissingParent, "not_loaded" },
            { Kind::MissingInclude, "missing.ltx" },
            { Kind::IncludeOutsideGame, "..\\..\\..\\outside.ltx" },
            { Kind::DuplicateSection, "dup" },
        }));
    for (const GameProblem& problem : tree.view.problems())
        EXPECT_FALSE(describeProblem(problem).empty());
    EXPECT_EQ(tree.view.section("outside"), nullptr);
}

// A head is its own parent only once it is loaded, which is after its own
// head: the game finds no such parent, and the section reads its own keys.
TEST(GameViewTest, ASectionNamingItselfAsParentMissesIt)
{
    TempFolder game;
    writeBytes(game.path() / "gamedata/config/system.ltx",
        "[base]\r\ncost = 1\r\n[self]:base,SELF\r\nk = 2\r\n[self]:self\r\nk = 3\r\n[next]:self\r\n");
    const GameView view(kLayout, game.gamePath());
    std::vector<std::pair<GameProblem::Kind, std::string>> problems;
    for (const GameProblem& problem : view.problems())
        problems.emplace_back(problem.kind, problem.name);
    using Kind = GameProblem::Kind;
    EXPECT_EQ(problems,
        (std::vector<std::pair<Kind, std::string>> {
            { Kind::MissingParent, "self" }, { Kind::DuplicateSection, "self" } }));
    EXPECT_EQ(shown(view, "self", "k"), "2 @self");
    EXPECT_EQ(shown(view, "self", "cost"), "1 @base");
    EXPECT_EQ(shown(view, "next", "k"), "2 @self");
}

// A section's texts read through the view are the profile's: where the
// profile takes a line for a head that the game does not (a comment mark in
// its brackets), the view's body of the section runs on past it, and the
// profile's own reading is taken instead.
TEST(GameViewTest, TextsReadThroughTheViewAreTheProfilesOwn)
{
    for (const char* bytes : { "[it]\r\ninv_name = A\r\n[x;]]\r\ninv_name = B\r\n",
             "[it]\r\ninv_name = A\r\n[x]\r\ninv_name = B\r\n" }) {
        TempFolder game;
        writeBytes(game.path() / "gamedata/config/system.ltx", bytes);
        const GameView view(kLayout, game.gamePath());
        const std::string file = game.gamePath() + "gamedata\\config\\system.ltx";
        const std::array<std::string_view, 1> keys { "inv_name" };
        std::array<std::optional<std::string>, 1> through, read;
        findTextsThroughView(view, file, "it", keys, through);
        profile::findTexts(file, "it", keys, read);
        EXPECT_EQ(through[0], read[0]) << bytes;
        EXPECT_EQ(through[0], "A") << bytes;
    }
}

TEST(GameViewTest, WithoutTheRootFileLoadsTheFallbackFilesAndSeesEdits)
{
    TempFolder game;
    const auto outfit = game.path() / "gamedata/config/misc/outfit.ltx";
    writeBytes(outfit, "[base_suit]\r\ncost = 1\r\n[suit]:base_suit\r\n");
    GameView view(kLayout, game.gamePath());
    EXPECT_EQ(shown(view, "suit", "cost"), "1 @base_suit");
    EXPECT_TRUE(view.current());
    writeBytes(outfit, "[base_suit]\r\ncost = 1\r\n[suit]:base_suit\r\ncost = 2\r\n");
    EXPECT_FALSE(view.current());
    EXPECT_EQ(shown(GameView(kLayout, game.gamePath()), "suit", "cost"), "2 @suit");
}

// The sample game a new user tries first names parents in defines.ltx, as the
// game's own files do: nothing to report.
TEST(GameViewTest, TheBundledSampleGameLoadsWithoutAProblem)
{
    const GameView view(gameDescriptor(GameId::Soc).layout(), test::sampleGame().string() + "/");
    EXPECT_TRUE(view.problems().empty()) << describeProblem(view.problems().front());
}

TEST(GameViewTest, InOneReadBatchIsCheckedOnceAndStillSeesTheProgramsWrites)
{
    TempFolder game;
    const auto outfit = game.path() / "gamedata/config/misc/outfit.ltx";
    writeBytes(outfit, "[suit]\r\ncost = 1\r\n");
    const std::string gamePath = game.gamePath();
    const ReadBatch batch;
    const auto first = currentGameView(kLayout, gamePath);
    EXPECT_EQ(currentGameView(kLayout, gamePath), first);

    ASSERT_TRUE(profile::writeText(gamePath + "gamedata\\config\\misc\\outfit.ltx", "suit", "cost", " 3"));
    const auto written = currentGameView(kLayout, gamePath);
    EXPECT_EQ(shown(*written, "suit", "cost"), "3 @suit");

    // An edit from outside is seen by the next batch, not within this one.
    writeBytes(outfit, "[suit]\r\ncost = 2\r\n");
    EXPECT_EQ(currentGameView(kLayout, gamePath), written);
}

// A view holds every file of its game: one left for another game folder is
// let go, or each folder chosen in a session would stay in memory.
TEST(GameViewTest, KeepsTheViewsOfTheLastGameFolderOnly)
{
    TempFolder first, second;
    for (const TempFolder* game : { &first, &second })
        writeBytes(game->path() / "gamedata/config/misc/outfit.ltx", "[suit]\r\ncost = 1\r\n");
    const std::weak_ptr<const GameView> firstView = currentGameView(kLayout, first.gamePath());
    EXPECT_FALSE(firstView.expired());
    EXPECT_EQ(shown(*currentGameView(kLayout, second.gamePath()), "suit", "cost"), "1 @suit");
    EXPECT_TRUE(firstView.expired());
}

// Whether an include stays inside the game folder is read from its name as
// written ("." and ".." parts, blanks before a separator dropped as Windows
// drops them), from the folder of the file that names it.
TEST(GameViewTest, IncludesStayInsideTheGameFolderAsTheirNamesRead)
{
    TempFolder root;
    const auto game = root.path() / "game";
    const auto config = game / "cfg";
    writeBytes(root.path() / "outside.ltx", "[outside]\r\n");
    writeBytes(root.path() / "outside2.ltx", "[outside2]\r\n");
    writeBytes(config / "sub/in.ltx", "[in]\r\n");
    writeBytes(config / "sub/in2.ltx", "[in2]\r\n");
    writeBytes(config / "sub/deeper.ltx", "#include \"..\\back.ltx\"\r\n");
    writeBytes(config / "sub/deeper2.ltx", "#include \"..\\..\\..\\outside2.ltx\"\r\n");
    writeBytes(config / "dot.ltx", "[dot]\r\n");
    writeBytes(config / "back.ltx", "[back]\r\n");
    const struct {
        const char* include;
        const char* section;
        bool inside;
    } cases[] = {
        { "sub\\in.ltx", "in", true },
#ifndef _WIN32 // blanks before a separator, dropped by the POSIX reading of game paths
        { "sub \\in2.ltx", "in2", true },
        { "sub\\.. \\.. \\.. \\outside.ltx", "outside", false },
#endif
        { ".\\dot.ltx", "dot", true },
        { "sub\\deeper.ltx", "back", true }, // from a subfolder, back up by ".."
        { "..\\..\\outside.ltx", "outside", false },
        { "sub\\deeper2.ltx", "outside2", false },
    };
    for (const auto& c : cases) {
        writeBytes(config / "root.ltx", std::string("#include \"") + c.include + "\"\r\n");
        const GameView view(GameLayout { "cfg\\", "root.ltx", {} }, (game / "").string());
        EXPECT_EQ(view.section(c.section) != nullptr, c.inside) << c.include;
        const bool reported = std::any_of(view.problems().begin(), view.problems().end(),
            [](const GameProblem& p) { return p.kind == GameProblem::Kind::IncludeOutsideGame; });
        EXPECT_EQ(reported, !c.inside) << c.include;
    }
}

} // namespace
} // namespace quillet
