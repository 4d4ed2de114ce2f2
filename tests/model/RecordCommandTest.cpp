/*
 * Runs the command line program on copies of a game folder and checks its exit status, its output
 * and the files it leaves. A save writes the edits, reads the record back and prints it as pairs
 * of channel and value, so one run tests both directions. Status 0 means done, 1 that a save or an
 * item failed, and 2 that the arguments or the game folder cannot be used. The untouched source
 * folder serves as the reference that changedLines compares a copy with.
 */
#include "core/Lines.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;
using test::readBytes;
using test::runCli;
using test::TempFolder;

// The lines that differ between two versions of the game's files: the paths
// of the changed files, and the changed or added lines of each.
std::vector<std::string> changedLines(const fs::path& before, const fs::path& after)
{
    // One edited line gives two entries, the file's name and the new line. For lines a, b, c
    // turned into a, X, c, one line is the same at the start and one at the end, so only X is
    // listed. Two edits far apart in one file list all lines between them as well.
    std::vector<std::string> changes;
    for (const auto& entry : fs::recursive_directory_iterator(after)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path original = before / fs::relative(entry.path(), after);
        const std::string was = readBytes(original);
        const std::string now = readBytes(entry.path());
        if (was == now)
            continue;
        const auto wasLines = splitLines(was);
        const auto nowLines = splitLines(now);
        std::size_t same = 0;
        while (same < wasLines.size() && same < nowLines.size() && wasLines[same] == nowLines[same])
            ++same;
        // Adding `same` in the bounds keeps the two equal parts from overlapping when a line was
        // added next to an equal one.
        std::size_t sameAtEnd = 0;
        while (sameAtEnd + same < wasLines.size() && sameAtEnd + same < nowLines.size()
            && wasLines[wasLines.size() - 1 - sameAtEnd] == nowLines[nowLines.size() - 1 - sameAtEnd])
            ++sameAtEnd;
        changes.push_back(entry.path().filename().string());
        for (std::size_t i = same; i + sameAtEnd < nowLines.size(); ++i)
            changes.push_back(nowLines[i]);
        // One old line in the changed range is the one that was replaced. More than one adds an
        // entry, so a caller that expects exactly two entries fails.
        if (wasLines.size() - same - sameAtEnd > 1)
            changes.push_back("<lines removed>");
    }
    return changes;
}

TEST(RecordCommandTest, SaveWritesOneLineAndReadsItBackInEveryCategory)
{
    struct Case {
        const char* category;
        // The number before "=" is the edit index, which is not the channel the value comes back
        // on: for an artefact, edit 7 returns on channel 12.
        const char* edit;
        const char* readBack; // the record's pair for the edited parameter
        const char* file;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        { "artefact", "7=0.5", "[12, \"0.5\"]", "artefacts.ltx", "burn_immunity", "0.5" },
        { "outfit", "1=1234", "[11, \"1234\"]", "outfit.ltx", "cost", "1234" },
        { "ammo", "2=0.3", "[12, \"0.3\"]", "weapons.ltx", "inv_weight", "0.3" },
        { "slot1", "4=0.4, 0.4, 0.4, 0.4", "[12, \"0.4, 0.4, 0.4, 0.4\"]", "w_hpsa.ltx", "hit_power",
            "0.4, 0.4, 0.4, 0.4" },
        { "slot2", "8=700", "[17, \"700\"]", "w_ak74.ltx", "rpm", "700" },
    };
    for (const Case& c : cases) {
        // A fresh copy for each category, or the edits of the earlier ones would show up among the
        // changes.
        TempFolder game;
        game.copyFrom(test::corpusGame());
        const auto result = runCli({ "--game", game.gamePath(), "save", c.category, "0", c.edit });
        EXPECT_EQ(result.status, 0) << c.category;
        EXPECT_NE(result.output.find(c.readBack), std::string::npos) << c.category << result.output;
        const auto changes = changedLines(test::corpusGame(), game.path());
        // The file name and one line. This has to stop the test, since both entries are read
        // below.
        ASSERT_EQ(changes.size(), 2u) << c.category;
        EXPECT_EQ(changes[0], c.file);
        const std::string& line = changes[1];
        EXPECT_TRUE(line.starts_with(c.key)) << line;
        // The line may still carry its old comment, so the value is cleaned before it is compared.
        EXPECT_EQ(cleanValue(line.substr(line.find('=') + 1)), c.value) << line;
    }
}

TEST(RecordCommandTest, SaveTakesTerminalTextAsWindows1251)
{
    TempFolder game;
    game.copyFrom(test::sampleGame());
    // All saves of this test go into the same copy. The refused ones have to come before the
    // accepted one, because they are checked by comparing the whole folder with the sample.
    const auto save = [&](const char* edit) {
        return runCli({ "--game", game.gamePath(), "save", "ammo", "0", edit });
    };

    // Windows-1251 has no "ą", so the text cannot be stored and nothing may be written, not even
    // the "b".
    const auto refused = save("12=ąb");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(changedLines(test::sampleGame(), game.path()).empty());

    // A value the game would cut at its comment mark is refused as well.
    for (const char* cut : { "1=5;6", "1=5//6" }) {
        EXPECT_EQ(save(cut).status, 1) << cut;
        EXPECT_TRUE(changedLines(test::sampleGame(), game.path()).empty()) << cut;
    }

    // The two letters are four bytes of UTF-8 in the argument and in the output, but the two bytes
    // E4 E0 in the file.
    const auto saved = save("12=да");
    EXPECT_EQ(saved.status, 0);
    EXPECT_NE(saved.output.find("[27, \"да\"]"), std::string::npos) << saved.output;
    EXPECT_NE(readBytes(game.file("gamedata/config/weapons/weapons.ltx")).find("= \xe4\xe0"), std::string::npos);
}

TEST(RecordCommandTest, GameFolderWithLettersBeyondAscii)
{
    // Game paths are Windows-1251 text on Windows: a folder that code page
    // cannot name is refused there, not read as an empty game.
#ifdef _WIN32
    constexpr bool beyondCp1251Works = false;
#else
    constexpr bool beyondCp1251Works = true;
#endif
    struct Case {
        // A path made from char8_t text is read as UTF-8 on each platform, whatever the code page.
        const char8_t* name;
        bool works;
    };
    for (const Case& c : { Case { u8"Зона отчуждения", true }, Case { u8"Strefa Łódź", beyondCp1251Works } }) {
        TempFolder folder;
        const fs::path game = folder.path() / c.name;
        fs::create_directories(game);
        fs::copy(test::sampleGame(), game, fs::copy_options::recursive);
        const auto record = runCli({ "--game", test::utf8(game), "record", "ammo", "0" });
        // A folder that cannot be named gives status 2 and no record. Below, the file is looked
        // into as well, so that a save cannot report a failure and still write.
        EXPECT_EQ(record.status, c.works ? 0 : 2) << test::utf8(c.name);
        EXPECT_EQ(record.output.find("[27, ") != std::string::npos, c.works) << record.output;
        const auto saved = runCli({ "--game", test::utf8(game), "save", "ammo", "0", "2=0.987" });
        EXPECT_EQ(saved.status, c.works ? 0 : 2) << test::utf8(c.name);
        EXPECT_EQ(
            readBytes(game / "gamedata/config/weapons/weapons.ltx").find("= 0.987") != std::string::npos, c.works);
    }
}

TEST(RecordCommandTest, SaveCountsAQuotedValueAsStored)
{
    TempFolder game;
    game.copyFrom(test::sampleGame());
    // The game's files hold quoted values; a read gives them without quotes.
    const auto saved = runCli({ "--game", game.gamePath(), "save", "ammo", "0", "2=\"0.3\"" });
    EXPECT_EQ(saved.status, 0) << saved.output;
    EXPECT_NE(saved.output.find("[12, \"0.3\"]"), std::string::npos) << saved.output;
    EXPECT_NE(readBytes(game.file("gamedata/config/weapons/weapons.ltx")).find("= \"0.3\""), std::string::npos);
}

// Replaces the first line that starts with `start` by `line`.
void replaceLine(const fs::path& file, const std::string& start, const std::string& line)
{
    // The search takes the first match anywhere in the text, so `start` must not occur earlier in
    // another line. The line has to end in CR: the text up to it is replaced and the line end
    // stays.
    std::string text = readBytes(file);
    const std::size_t at = text.find(start);
    ASSERT_NE(at, std::string::npos) << start;
    text.replace(at, text.find('\r', at) - at, line);
    test::writeBytes(file, text);
}

TEST(RecordCommandTest, SaveBeforeBlanksTabsAndACommentCountsAsStored)
{
    TempFolder game;
    game.copyFrom(test::sampleGame());
    const fs::path weapons = game.path() / "gamedata/config/weapons/weapons.ltx";
    replaceLine(weapons, "inv_weight", "inv_weight = 0.27 \t\t;c");
    const auto saved = runCli({ "--game", game.gamePath(), "save", "ammo", "0", "2=0.3" });
    EXPECT_EQ(saved.status, 0) << saved.output;
    // Only 0.27 is replaced. The blank and tabs before the comment stay, and must not count as
    // part of the value when it is read back and compared.
    EXPECT_NE(readBytes(weapons).find("inv_weight = 0.3 \t\t;c\r\n"), std::string::npos);

    // A value that really differs afterwards is still a failure: a read-only
    // file keeps its old value.
    fs::permissions(weapons, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
        fs::perm_options::remove);
    EXPECT_EQ(runCli({ "--game", game.gamePath(), "save", "ammo", "0", "2=0.4" }).status, 1);
}

TEST(RecordCommandTest, RecordCutsCommentsWhereTheGameDoes)
{
    TempFolder game;
    game.copyFrom(test::sampleGame());
    const fs::path weapons = game.path() / "gamedata/config/weapons/weapons.ltx";
    replaceLine(weapons, "cost", "cost = 1500 // old");
    // "//" starts a comment even inside an address, so only "http:" is left as the value.
    replaceLine(weapons, "inv_weight", "inv_weight = http://x");
    const auto record = runCli({ "--game", game.gamePath(), "record", "ammo", "0" });
    EXPECT_NE(record.output.find("[8, \"1500\"]"), std::string::npos) << record.output;
    EXPECT_NE(record.output.find("[12, \"http:\"]"), std::string::npos) << record.output;

    const auto saved = runCli({ "--game", game.gamePath(), "save", "ammo", "0", "2=3" });
    EXPECT_EQ(saved.status, 0) << saved.output;
    EXPECT_NE(saved.output.find("[12, \"3\"]"), std::string::npos) << saved.output;
    // The write replaces just the part that a read shows: "http:" becomes "3" and "//x" stays
    // behind it as the comment.
    EXPECT_NE(readBytes(weapons).find("inv_weight = 3//x\r\n"), std::string::npos);
}

TEST(RecordCommandTest, SaveReportsImmunityEditsOfAnItemWithoutImmunitySection)
{
    TempFolder game;
    game.copyFrom(test::sampleGame());
    const fs::path outfits = game.path() / "gamedata/config/misc/outfit.ltx";
    // novice_outfit, the first outfit, loses the line naming its immunity section.
    replaceLine(outfits, "immunities_sect", "");
    const std::string before = readBytes(outfits);
    // Edit 11 is an outfit's first immunity. With no section named for it there is no place to
    // write it, so the save must report a failure and leave the file alone.
    const auto saved = runCli({ "--game", game.gamePath(), "save", "outfit", "0", "11=0.5" });
    EXPECT_EQ(saved.status, 1);
    EXPECT_EQ(readBytes(outfits), before);
    // The main section's edits are still written, and the failure stays.
    const auto mixed = runCli({ "--game", game.gamePath(), "save", "outfit", "0", "1=777", "11=0.5" });
    EXPECT_EQ(mixed.status, 1);
    EXPECT_NE(mixed.output.find("[11, \"777\"]"), std::string::npos) << mixed.output;
}

TEST(RecordCommandTest, RecordOfNoItemFailsAndSaveOfNoItemWritesNothing)
{
    TempFolder game;
    game.copyFrom(test::sampleGame());
    const auto record = runCli({ "--game", game.gamePath(), "record", "slot2", "999" });
    EXPECT_EQ(record.status, 1);
    // Even with no item the output is a complete, empty list.
    EXPECT_EQ(record.output, "[]\n");
    const auto save = runCli({ "--game", game.gamePath(), "save", "slot2", "999", "1=5" });
    EXPECT_EQ(save.status, 1);
    EXPECT_TRUE(changedLines(test::sampleGame(), game.path()).empty());

    // A rifle takes the edit indexes 0 to 11, so 12 is the first one refused. This is a wrong
    // argument, status 2, unlike the well-formed item number 999 above, which gives 1.
    EXPECT_EQ(runCli({ "--game", game.gamePath(), "save", "slot2", "0", "12=5" }).status, 2); // no such edit index
    EXPECT_EQ(runCli({ "--game", game.gamePath(), "record", "slot3", "0" }).status, 2);
}

} // namespace
} // namespace quillet
