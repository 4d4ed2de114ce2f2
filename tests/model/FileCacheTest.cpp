#include "core/FileCache.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "items/StringLookup.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

namespace quillet
{
namespace
{

using test::TempFolder;
using test::writeBytes;

namespace fs = std::filesystem;

// Sets the modification time of a file to this many seconds before now, as a
// file that was last changed long ago has it.
void ageFile(const std::string& file, int seconds)
{
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

fs::file_time_type modifiedTime(const std::string& file)
{
    return fs::last_write_time(file);
}

void setModifiedTime(const std::string& file, fs::file_time_type modified)
{
    fs::last_write_time(file, modified);
}

// Rewrites the bytes in place: same inode, same size when the text is.
void overwriteInPlace(const std::string& file, std::string_view bytes)
{
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class FileCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { fileCache::clear(); }
    TempFolder folder;
};

TEST_F(FileCacheTest, AnUnchangedFileIsReadOnceForAllItsKeys)
{
    const std::string file = folder.file("outfit.ltx");
    writeBytes(file, "[a]\r\ncost = 1\r\nweight = 2\r\n[b]\r\ncost = 3\r\n");
    ageFile(file, 60);
    const auto before = fileCache::readCount();
    EXPECT_EQ(profile::readText(file, "a", "cost"), "1");
    EXPECT_EQ(profile::readText(file, "a", "weight"), "2");
    EXPECT_EQ(profile::readText(file, "B", "COST"), "3");
    EXPECT_EQ(profile::listSections(file), (std::vector<std::string> { "a", "b" }));
    EXPECT_EQ(fileCache::readCount() - before, 1u);
    // The same version keeps what was built from it.
    EXPECT_EQ(&fileCache::get(file)->as<StringLookup>(), &fileCache::get(file)->as<StringLookup>());
}

// Every way another program can change a file that keeps its size and its
// modification time is seen by the next read.
TEST_F(FileCacheTest, AnOutsideEditOfTheSameSizeInTheSameSecondIsSeen)
{
    enum class Edit { InPlaceJustWritten, InPlaceOldFile, ReplacedByRename };
    for (const Edit edit : { Edit::InPlaceJustWritten, Edit::InPlaceOldFile, Edit::ReplacedByRename }) {
        const std::string file = folder.file("weapons.ltx");
        writeBytes(file, "[ammo]\r\ncost = 100\r\n");
        if (edit != Edit::InPlaceJustWritten)
            ageFile(file, 60);
        ASSERT_EQ(profile::readText(file, "ammo", "cost"), "100");
        const auto modified = modifiedTime(file);
        if (edit == Edit::ReplacedByRename) {
            const std::string other = folder.file("other.ltx");
            writeBytes(other, "[ammo]\r\ncost = 900\r\n");
            setModifiedTime(other, modified);
            fs::rename(other, file);
        } else {
            overwriteInPlace(file, "[ammo]\r\ncost = 900\r\n");
            setModifiedTime(file, modified);
        }
        EXPECT_EQ(profile::readText(file, "ammo", "cost"), "900") << static_cast<int>(edit);
    }
}

TEST_F(FileCacheTest, AWriteIsSeenByTheNextReadAndARemovedFileReadsEmpty)
{
    const std::string file = folder.file("artefacts.ltx");
    writeBytes(file, "[af_medusa]\r\ncost = 100\r\n");
    ageFile(file, 60);
    EXPECT_EQ(profile::readText(file, "af_medusa", "cost"), "100");
    ASSERT_TRUE(profile::writeText(file, "af_medusa", "cost", " 250"));
    EXPECT_EQ(profile::readText(file, "af_medusa", "cost"), "250");
    ASSERT_TRUE(writeFileAtomic(file, "[af_medusa]\r\ncost = 7\r\n"));
    EXPECT_EQ(profile::readText(file, "af_medusa", "cost"), "7");
    fs::remove(file);
    EXPECT_EQ(profile::readText(file, "af_medusa", "cost"), "");
    EXPECT_FALSE(fileCache::get(file));
}

TEST_F(FileCacheTest, AJustWrittenFileIsReadAgainButKeepsWhatWasBuiltFromTheSameBytes)
{
    const std::string file = folder.file("string_table.xml");
    writeBytes(file, "<string id=\"a\">\r\n<text>A</text>\r\n");
    const auto before = fileCache::readCount();
    const StringLookup* first = &fileCache::get(file)->as<StringLookup>();
    const StringLookup* second = &fileCache::get(file)->as<StringLookup>();
    // Racily clean: read twice, built once.
    EXPECT_EQ(fileCache::readCount() - before, 2u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->find("a"), "A");
}

TEST_F(FileCacheTest, ABatchChecksEachFileOnceAndTheNextBatchSeesTheEdit)
{
    const std::string file = folder.file("outfit.ltx");
    writeBytes(file, "[a]\r\ncost = 1\r\n");
    {
        const ReadBatch batch;
        EXPECT_EQ(profile::readText(file, "a", "cost"), "1");
        writeBytes(file, "[a]\r\ncost = 2\r\n");
        // One operation reads one version of the file.
        EXPECT_EQ(profile::readText(file, "a", "cost"), "1");
    }
    const ReadBatch next;
    EXPECT_EQ(profile::readText(file, "a", "cost"), "2");
    // A write starts from the file as it is, never from what the batch saw,
    // and the batch then sees what was written.
    writeBytes(file, "[a]\r\ncost = 3\r\n");
    ASSERT_TRUE(profile::writeText(file, "a", "weight", " 5"));
    EXPECT_EQ(profile::readText(file, "a", "cost"), "3");
    EXPECT_EQ(profile::readText(file, "a", "weight"), "5");
    EXPECT_EQ(test::readBytes(file), "[a]\r\ncost = 3\r\nweight = 5\r\n");
}

#ifndef _WIN32

// Where a name's letter case is looked up in the folders' listings (Windows
// finds names in any case itself).
TEST_F(FileCacheTest, ABatchListsEachFolderOnceAndTheNextBatchSeesANewFile)
{
    const std::string game = folder.gamePath();
    writeBytes(folder.path() / "GameData/Config/Misc/Outfit.ltx", "[a]\r\nk = outfit\r\n");
    const std::string artefacts = game + "gamedata\\config\\misc\\artefacts.ltx";
    {
        const ReadBatch batch;
        EXPECT_EQ(profile::readText(game + "gamedata\\config\\misc\\outfit.ltx", "a", "k"), "outfit");
        writeBytes(folder.path() / "GameData/Config/Misc/Artefacts.ltx", "[b]\r\nk = new\r\n");
        // One operation finds names in one listing of each folder.
        EXPECT_EQ(profile::readText(artefacts, "b", "k"), "");
    }
    const ReadBatch next;
    EXPECT_EQ(profile::readText(artefacts, "b", "k"), "new");
}

#endif

TEST_F(FileCacheTest, CaseInsensitiveLookupFollowsTheFolderWhenItChanges)
{
    const std::string game = folder.gamePath();
    writeBytes(folder.path() / "GameData/Config/Misc/Outfit.ltx", "[a]\r\nk = old\r\n");
    EXPECT_EQ(profile::readText(game + "gamedata\\config\\misc\\outfit.ltx", "a", "k"), "old");
    // Renamed to another spelling, and a new file beside it.
    fs::rename(
        folder.path() / "GameData/Config/Misc/Outfit.ltx", folder.path() / "GameData/Config/Misc/OUTFIT.LTX");
    writeBytes(folder.path() / "GameData/Config/Misc/ARTEFACTS.ltx", "[b]\r\nk = new\r\n");
    EXPECT_EQ(profile::readText(game + "gamedata\\config\\misc\\outfit.ltx", "a", "k"), "old");
    EXPECT_EQ(profile::readText(game + "gamedata\\config\\misc\\artefacts.ltx", "b", "k"), "new");
    // A file in the exact spelling beside it is the one the path names now.
    writeBytes(folder.path() / "GameData/Config/Misc/outfit.ltx", "[a]\r\nk = exact\r\n");
    EXPECT_EQ(profile::readText(game + "gamedata\\config\\misc\\outfit.ltx", "a", "k"), "exact");
}

// A file checked long ago is proven unchanged by the folders' watch where the
// system's notifications can be trusted, without its stamps; every way another
// program can change it is still seen by the next read.
TEST_F(FileCacheTest, AnOutsideChangeOfAWatchedFileIsSeenByTheNextRead)
{
    struct Change {
        const char* what;
        const char* onDisk; // where the game path's file lies, letter case as found
        std::function<void(const fs::path& game)> make;
    };
    const std::vector<Change> changes {
        { "an edit in place, size and time kept", "gamedata/config/misc/outfit.ltx",
            [](const fs::path& game) {
                const std::string file = (game / "gamedata/config/misc/outfit.ltx").string();
                const auto modified = modifiedTime(file);
                overwriteInPlace(file, "[a]\r\nk = new\r\n");
                setModifiedTime(file, modified);
            } },
        { "a rename over the file", "gamedata/config/misc/outfit.ltx",
            [](const fs::path& game) {
                writeBytes(game / "gamedata/config/misc/outfit.tmp", "[a]\r\nk = new\r\n");
                fs::rename(game / "gamedata/config/misc/outfit.tmp", game / "gamedata/config/misc/outfit.ltx");
            } },
        { "a new file in the path's own letter case", "GameData/Config/Misc/Outfit.LTX",
            [](const fs::path& game) {
                writeBytes(game / "GameData/Config/Misc/outfit.ltx", "[a]\r\nk = new\r\n");
            } },
        { "a folder above renamed, another in its place", "gamedata/config/misc/outfit.ltx",
            [](const fs::path& game) {
                fs::rename(game / "gamedata/config", game / "gamedata/config.old");
                writeBytes(game / "gamedata/config/misc/outfit.ltx", "[a]\r\nk = new\r\n");
            } },
    };
    for (const Change& change : changes) {
        fileCache::clear();
        const TempFolder game;
        const std::string file = game.gamePath() + "gamedata\\config\\misc\\outfit.ltx";
        writeBytes(game.path() / change.onDisk, "[a]\r\nk = old\r\n");
        ageFile((game.path() / change.onDisk).string(), 60);
        ASSERT_EQ(profile::readText(file, "a", "k"), "old") << change.what;
        // The first check after the read takes the stamps and sets the watch.
        ASSERT_EQ(profile::readText(file, "a", "k"), "old") << change.what;
        const auto stampChecks = fileCache::stampCheckCount();
        EXPECT_EQ(profile::readText(file, "a", "k"), "old") << change.what;
#ifdef __linux__
        EXPECT_EQ(fileCache::stampCheckCount(), stampChecks) << change.what;
#endif
        change.make(game.path());
        EXPECT_EQ(profile::readText(file, "a", "k"), "new") << change.what;
    }
}

// What a start read is watched ahead in idle time, as its next read would
// watch it: that read then takes no stamps, and a later change is still seen.
TEST_F(FileCacheTest, AFileWatchedAheadNeedsNoStampsAtItsNextRead)
{
    fileCache::clear();
    const TempFolder game;
    const std::string file = game.gamePath() + "gamedata\\config\\misc\\outfit.ltx";
    writeBytes(game.path() / "gamedata/config/misc/outfit.ltx", "[a]\r\nk = old\r\n");
    ageFile((game.path() / "gamedata/config/misc/outfit.ltx").string(), 60);
    ASSERT_EQ(profile::readText(file, "a", "k"), "old");
    fileCache::watchHeldFiles();
    const auto stampChecks = fileCache::stampCheckCount();
    EXPECT_EQ(profile::readText(file, "a", "k"), "old");
#ifdef __linux__
    EXPECT_EQ(fileCache::stampCheckCount(), stampChecks);
#endif
    writeBytes(game.path() / "gamedata/config/misc/outfit.ltx", "[a]\r\nk = new\r\n");
    EXPECT_EQ(profile::readText(file, "a", "k"), "new");
}

} // namespace
} // namespace quillet
