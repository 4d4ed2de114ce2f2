/*
 * Writes exact bytes into a temporary folder and checks what the profile functions read back:
 * single values, several at once, integers and section names. The tests of untidy input share one
 * text, and a table gives the value expected for each section and key. Values come back without
 * outer blanks and enclosing quotes, but with their comments. The last test reads files of the
 * real game, so it needs the corpus folder.
 */
#include "core/Profile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::TempFolder;
using test::writeBytes;

// A changed line here needs its row in the case table changed too. Two rules pull opposite ways:
// of two sections with the same name the first counts, so cost is 1500 and not 9999, while of two
// lines with the same key the last counts, so twice reads "last".
const char kUntidy[] = "; head comment\r\n"
                       "[wpn_ak74]:identity_immunities,default_weapon\r\n"
                       "cost\t\t\t= 1500 ; rubles\r\n"
                       "inv_name = \"quoted value\"\r\n"
                       "half = \"abc\r\n"
                       "inner = a \"b\" c\r\n"
                       "empty_quotes = \"\"\r\n"
                       "hit_power = 0.35, 0.35, 0.35, 0.35\r\n"
                       "equation = a=b=c\r\n"
                       "no equals line\r\n"
                       ";commented = 5\r\n"
                       "twice = first\r\n"
                       "TWICE = last\r\n"
                       "\xCA\xEB\xFE\xF7 = \xE7\xED\xE0\xF7\xE5\xED\xE8\xE5\r\n"
                       "[ spaced sec ]\r\n"
                       "k=1\n"
                       "[wpn_ak74]\r\n"
                       "cost = 9999\r\n"
                       "[lf_only]\nk = lf\n[cr_only]\rk = cr\r[no_end]\r\nk = last line";

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

TEST(ProfileReadTest, ReadsAsThePlatformAndTheGameDo)
{
    TempFolder folder;
    writeBytes(folder.file("untidy.ltx"), kUntidy);
    const std::string file = folder.file("untidy.ltx");
    const ReadCase cases[] = {
        { "wpn_ak74", "cost", "1500 ; rubles" },
        { "WPN_AK74", "COST", "1500 ; rubles" },
        { "wpn_ak74", "inv_name", "quoted value" },
        { "wpn_ak74", "half", "\"abc" },
        { "wpn_ak74", "inner", "a \"b\" c" },
        { "wpn_ak74", "empty_quotes", "" },
        { "wpn_ak74", "hit_power", "0.35, 0.35, 0.35, 0.35" },
        { "wpn_ak74", "equation", "a=b=c" },
        { "wpn_ak74", "no equals line", "" },
        { "wpn_ak74", ";commented", "" },
        { "wpn_ak74", "twice", "last" },
        { "wpn_ak74", "\xCA\xEB\xFE\xF7", "\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5" },
        { "wpn_ak74", "\xEA\xEB\xFE\xF7", "" }, // Cyrillic letters do not fold
        { "spaced sec", "k", "1" },
        { "lf_only", "k", "lf" },
        { "cr_only", "k", "cr" },
        { "no_end", "k", "last line" },
        { "identity_immunities", "cost", "" },
        { "missing", "cost", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(profile::readText(file, c.section, c.key), c.expected) << c.section << " / " << c.key;
    EXPECT_EQ(profile::readText(folder.file("absent.ltx"), "wpn_ak74", "cost"), "");
}

TEST(ProfileReadTest, SeveralKeysOfASectionReadAsEachAlone)
{
    TempFolder folder;
    writeBytes(folder.file("untidy.ltx"), kUntidy);
    const std::string file = folder.file("untidy.ltx");
    // More keys than a section is searched for in its bytes, so that the later
    // ones come from its key lines; a key asked twice; a missing one.
    const std::vector<std::string_view> keys { "twice", "COST", "inv_name", "half", "equation", "no equals line",
        "k", "twice", "absent", "\xCA\xEB\xFE\xF7" };
    for (const char* section : { "wpn_ak74", "spaced sec", "no_end", "missing" }) {
        // The stale text shows whether findTexts sets each slot: a key it skipped would keep
        // "stale" instead of what findText gives for it alone.
        std::vector<std::optional<std::string>> values(keys.size(), "stale");
        profile::findTexts(file, section, keys, values);
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(values[i], profile::findText(file, section, keys[i])) << section << " / " << keys[i];
    }
    std::vector<std::optional<std::string>> absent(keys.size(), "stale");
    profile::findTexts(folder.file("absent.ltx"), "wpn_ak74", keys, absent);
    // A missing file must clear the slots too: the expected vector holds one empty optional for
    // each key.
    EXPECT_EQ(absent, std::vector<std::optional<std::string>>(keys.size()));
}

TEST(ProfileReadTest, IntegersSectionsAndLimits)
{
    TempFolder folder;
    const std::string file = folder.file("settings.ini");
    writeBytes(file, "[main]\r\nLeft=120\r\nTop=-40\r\nWidth=abc\r\n[second]\r\n[]\r\n[head without close\r\n");
    EXPECT_EQ(profile::readInteger(file, "main", "left", 100), 120);
    EXPECT_EQ(profile::readInteger(file, "main", "Top", 100), -40);
    // The default is only for a missing key. Width=abc is present but no number, so it gives 0 and
    // not 800, while Height gives 600.
    EXPECT_EQ(profile::readInteger(file, "main", "Width", 800), 0);
    EXPECT_EQ(profile::readInteger(file, "main", "Height", 600), 600);
    // Empty brackets count as a section with an empty name, but a header without its closing
    // bracket is not listed.
    EXPECT_EQ(profile::listSections(file), (std::vector<std::string> { "main", "second", "" }));
    EXPECT_TRUE(profile::listSections(folder.file("absent.ini")).empty());

    // The nul is joined in as a string of length 1, because a literal would end at it. Reading
    // stops there too, so ab, nul, cd gives "ab".
    writeBytes(file, "[s]\r\nlong=" + std::string(3000, 'x') + "\r\nnul=ab" + std::string(1, '\0') + "cd\r\n");
    EXPECT_EQ(profile::readText(file, "s", "long").size(), profile::kMaxValueLength);
    EXPECT_EQ(profile::readText(file, "s", "nul"), "ab");
}

TEST(ProfileReadTest, NoSectionNameLimit)
{
    TempFolder folder;
    std::string content;
    // 5000 names of at least 33 characters make over 160,000 characters, so a list cut at a 64 KB
    // buffer would fail the count.
    for (int i = 0; i < 5000; ++i)
        content += "[section_with_a_rather_long_name_" + std::to_string(i) + "]\r\nk=v\r\n";
    writeBytes(folder.file("many.ltx"), content);
    const auto names = profile::listSections(folder.file("many.ltx"));
    ASSERT_EQ(names.size(), 5000u);
    EXPECT_EQ(names.back(), "section_with_a_rather_long_name_4999");
}

TEST(ProfileReadTest, RealUntidyLinesOfTheGame)
{
    const std::string weapons = (test::corpusGame() / "gamedata/config/weapons/weapons.ltx").string();
    EXPECT_FALSE(profile::listSections(weapons).empty());
    // The game's paths are formed with backslashes; the path module finds them.
    const std::string fn2000 = test::corpusGame().string() + "\\gamedata\\config\\weapons\\w_fn2000.ltx";
    // The comment and the tabs before it stay in the value; getting the bare 2 takes cleanValue as
    // well.
    EXPECT_EQ(profile::readText(fn2000, "wpn_fn2000", "slot"), "2\t\t; // secondary");
}

} // namespace
} // namespace quillet
