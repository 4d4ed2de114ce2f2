/*
 * Writes single keys into small texts and into copies of the real game's files, and compares whole
 * files byte by byte, so that a change outside the edited line fails. A refused write must leave
 * the file as it was and no other file beside it. Each test works in a temporary folder of its
 * own, and the last one checks the same rules on many files with repeatable random writes.
 */
#include "core/Lines.h"
#include "core/Profile.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <random>

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::readBytes;
using test::TempFolder;
using test::writeBytes;
using namespace std::string_literals;

struct WriteCase {
    const char* name;
    // The texts before and after are std::string and not char pointers, because one case holds a
    // nul byte, which only the s suffix carries past the literal's end.
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST(ProfileWriteTest, ChangesOnlyTheEditedLine)
{
    // A leading blank in the value decides the form of an added line: " 2" gives "b = 2", while
    // "2" gives "y=2". In an existing line, the text up to "=" stays and the blanks after it go
    // with the old value, so "x=\t1" written with "5" becomes "x=5".
    const WriteCase cases[] = {
        { "replace keeps key text and comment", "[s]\r\ncost\t = 1500\t; rubles\r\nx=1\r\n", "s", "cost", " 2000",
            "[s]\r\ncost\t = 2000\t; rubles\r\nx=1\r\n" },
        { "last of a repeated key", "[s]\r\nk = 1\r\nk = 2\r\n", "s", "K", " 3", "[s]\r\nk = 1\r\nk = 3\r\n" },
        { "first of a repeated section", "[s]\r\nk=1\r\n[s]\r\nk=2\r\n", "s", "k", "9",
            "[s]\r\nk=9\r\n[s]\r\nk=2\r\n" },
        { "added after the last key line", "[s]:parent\r\na=1\r\n\r\n; trailing comment\r\n[t]\r\n", "s", "b",
            " 2", "[s]:parent\r\na=1\r\nb = 2\r\n\r\n; trailing comment\r\n[t]\r\n" },
        { "added to an empty section", "[s]\r\n[t]\r\nx=1", "s", "k", "v", "[s]\r\nk=v\r\n[t]\r\nx=1" },
        { "added section at the end", "[s]\r\nx=1", "new", "k", " v", "[s]\r\nx=1\r\n[new]\r\nk = v\r\n" },
        { "own line ends: LF", "[s]\nx=1\n", "s", "y", "2", "[s]\nx=1\ny=2\n" },
        { "no final line end kept", "[s]\r\nx=1", "s", "y", "2", "[s]\r\nx=1\r\ny=2" },
        { "other bytes kept", "\xC2\xE5\xF1\t;\xEA\r\n[s]\r\nx=\t1\r\n\tz = \x00\x01\r\n"s, "s", "x", "5",
            "\xC2\xE5\xF1\t;\xEA\r\n[s]\r\nx=5\r\n\tz = \x00\x01\r\n"s },
        { "double slash comment kept", "[s]\r\nk = 1 // note\r\n", "s", "k", " 2", "[s]\r\nk = 2 // note\r\n" },
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string file = folder.file("f.ltx");
        writeBytes(file, c.before);
        ASSERT_TRUE(profile::writeText(file, c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(readBytes(file), c.after) << c.name;
    }
}

TEST(ProfileWriteTest, CreatesAMissingFile)
{
    TempFolder folder;
    const std::string file = folder.file("data/quillet.ini");
    // writeText creates a missing file but not a missing folder, so the folder has to be there
    // first.
    std::filesystem::create_directories(folder.path() / "data");
    ASSERT_TRUE(profile::writeInteger(file, "main", "Left", 120));
    ASSERT_TRUE(profile::writeInteger(file, "main", "Top", 80));
    EXPECT_EQ(readBytes(file), "[main]\r\nLeft=120\r\nTop=80\r\n");
}

TEST(ProfileWriteTest, RefusesWhatWouldBreakTheFile)
{
    TempFolder folder;
    const std::string file = folder.file("f.ltx");
    const std::string original = "[s]\r\nk=1\r\n";
    writeBytes(file, original);
    // Each refused text would read back as something else: a line end starts a new line, here even
    // a section, "]" closes the header early, "=" ends the key early, and a nul ends the value.
    EXPECT_FALSE(profile::writeText(file, "s", "k", "1\r\n[evil]"));
    EXPECT_FALSE(profile::writeText(file, "s\nx", "k", "1"));
    EXPECT_FALSE(profile::writeText(file, "s", "k\r", "1"));
    EXPECT_FALSE(profile::writeText(file, "", "k", "1"));
    EXPECT_FALSE(profile::writeText(file, "s", " ", "1"));
    EXPECT_FALSE(profile::writeText(file, "s]x", "k", "1"));
    EXPECT_FALSE(profile::writeText(file, "s", "a=b", "1"));
    EXPECT_FALSE(profile::writeText(file, "s", "k", std::string("a\0b", 3)));
    EXPECT_EQ(readBytes(file), original);

    EXPECT_FALSE(profile::writeText(folder.file("missing/f.ltx"), "s", "k", "1"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));

    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_FALSE(profile::writeText(file, "s", "k", "2"));
    EXPECT_EQ(readBytes(file), original);
    // Only f.ltx may be left in the folder after the failed writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary left";
}

TEST(ProfileWriteTest, KeepsPermissionsOfTheFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no mode bits; WindowsFilesTest checks their attributes";
#endif
    TempFolder folder;
    const std::string file = folder.file("f.ltx");
    writeBytes(file, "[s]\r\nk=1\r\n");
    // Others may read but the group may not, a mode a new file would hardly get by default, so a
    // file replaced without copying its mode is noticed.
    const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
        | std::filesystem::perms::others_read;
    std::filesystem::permissions(file, mode);
    ASSERT_TRUE(profile::writeText(file, "s", "k", "2"));
    EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
}

// Random keys written into copies of every LTX file of the real game change no
// byte outside the edited or added line, and read back as written.
TEST(ProfileWriteTest, RandomWritesIntoTheGameFilesChangeOnlyTheirLine)
{
    TempFolder folder;
    folder.copyFrom(test::corpusGame());
    // The fixed seed gives the same writes for the same order of files.
    std::mt19937 random(1234);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.path().extension() != ".ltx")
            continue;
        ++files;
        const std::string file = entry.path().string();
        const auto sections = profile::listSections(file);
        // Even rounds write cost, odd rounds a key of their own, and round 3 does so in a new
        // section. The round number at the end of the value keeps the four values of a file
        // different.
        for (int round = 0; round < 4; ++round) {
            const std::string before = readBytes(file);
            const std::string section
                = sections.empty() || round == 3 ? "quillet_new" : sections[random() % sections.size()];
            const std::string key = round % 2 ? "quillet_added_key" : "cost";
            const std::string value = " " + std::to_string(random() % 100000) + "." + std::to_string(round);
            ASSERT_TRUE(profile::writeText(file, section, key, value)) << file;
            const std::string after = readBytes(file);

            std::size_t head = 0;
            while (head < before.size() && head < after.size() && before[head] == after[head])
                ++head;
            // The tail may not reach into the head, or bytes would be counted twice: for "aa"
            // grown to "aaa" the head is 2, which leaves no tail and "a" as the change.
            std::size_t tail = 0;
            while (tail < before.size() - head && tail < after.size() - head
                && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
                ++tail;
            const std::string changed = after.substr(head, after.size() - head - tail);
            const std::string removed = before.substr(head, before.size() - head - tail);
            EXPECT_EQ(removed.find_first_of("\r\n"), std::string::npos) << file << ": a line end was removed";
            // Three is the most a write needs: a new section in a file without a final line end
            // adds that line end, the header line and the key line.
            EXPECT_LE(std::count(changed.begin(), changed.end(), '\n'), 3) << file;
            // An edited line keeps its comment, so the value is cleaned before the comparison;
            // substr(1) drops the leading blank, which reading strips.
            EXPECT_EQ(cleanValue(profile::readText(file, section, key)), value.substr(1)) << file;
        }
    }
    // Without this, a missing or nearly empty corpus would pass with no file checked.
    EXPECT_GT(files, 30);
}

} // namespace
} // namespace quillet
