// Before its first write into a game file the program keeps the file as it was
// beside it and records it in the settings file.

#include "core/GameFileBackups.h"
#include "core/Profile.h"
#include "items/RecordReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

class GameFileBackupsTest : public ::testing::Test
{
protected:
    GameFileBackupsTest()
    {
        fs::create_directories(program.path() / "data");
        writeBytes(weapon, original);
        cells.cell("slot2_sec_name") = TData(std::make_shared<StringList>(StringList { "wpn_a" }));
        cells.cell("slot2") = TData(std::make_shared<StringList>(StringList { weapon }));
        reader.onValue = [](const TData&) {};
    }

    std::string settingsFile() const { return settingsFileIn(program.gamePath()); }
    void useProgramFolder() { cells.cell("ed_path") = TData(program.gamePath()); }
    void createSettingsFile() const { profile::writeText(settingsFile(), "main", "gamepath", game.gamePath()); }

    // A save of the rifle's cost, as its page sends it.
    void saveCost(const std::string& cost)
    {
        for (int e = 0; e < 12; ++e)
            reader.queueEdit(TData::chain(e, e == 1 ? cost : std::string()));
        reader.readItem(0);
    }

    TempFolder program;
    TempFolder game;
    const std::string weapon = game.file("w_a.ltx");
    const std::string original = "[wpn_a]\r\ncost = 100\r\n";
    CellStore cells;
    RecordReader reader { cells, Category::Slot2 };
};

TEST_F(GameFileBackupsTest, FirstWriteKeepsTheFileAsItWasAndRecordsIt)
{
    useProgramFolder();
    createSettingsFile();
    saveCost("200");
    saveCost("300");

    EXPECT_EQ(readBytes(weapon), "[wpn_a]\r\ncost = 300\r\n");
    EXPECT_EQ(readBytes(backupOf(weapon)), original);
    EXPECT_EQ(recordedBackups(settingsFile()), std::vector<std::string> { weapon });
}

TEST_F(GameFileBackupsTest, AnExistingBackupIsKeptAndTheFileStillRecorded)
{
    useProgramFolder();
    createSettingsFile();
    writeBytes(backupOf(weapon), "older");
    // Recorded by an earlier run: not recorded twice.
    profile::writeText(settingsFile(), "backups", "file1", weapon);
    saveCost("200");

    EXPECT_EQ(readBytes(backupOf(weapon)), "older");
    EXPECT_EQ(recordedBackups(settingsFile()), std::vector<std::string> { weapon });
}

TEST_F(GameFileBackupsTest, WithoutProgramFolderOrSettingsFileNothingIsRecorded)
{
    // No program folder: the command-line tool on a game of its own.
    saveCost("200");
    EXPECT_FALSE(fs::exists(backupOf(weapon)));

    // A settings file that does not exist yet must not be made by a backup,
    // or the next start would skip the first-run questions.
    useProgramFolder();
    RecordReader later { cells, Category::Slot2 };
    later.onValue = [](const TData&) {};
    for (int e = 0; e < 12; ++e)
        later.queueEdit(TData::chain(e, e == 1 ? std::string("300") : std::string()));
    later.readItem(0);
    EXPECT_EQ(readBytes(backupOf(weapon)), "[wpn_a]\r\ncost = 200\r\n");
    EXPECT_FALSE(fs::exists(settingsFile()));
}

TEST_F(GameFileBackupsTest, NothingEditedMakesNoBackup)
{
    useProgramFolder();
    createSettingsFile();
    saveCost("");
    EXPECT_FALSE(fs::exists(backupOf(weapon)));
    EXPECT_TRUE(recordedBackups(settingsFile()).empty());
}

} // namespace
} // namespace quillet
