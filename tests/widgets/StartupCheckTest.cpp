/*
 * Runs StartupCheck on a temporary program folder and a temporary copy of the sample game, then
 * checks what it leaves behind: the stored game path, the cells, the .bak copies and the recorded
 * boxes. A test sets the scene first, through the settings file, a preset file choice or
 * setGameFolder(), and only then calls check(). With no settings file the start counts as a first
 * run; with one it is a later run. kGameFiles and kListedPaths run in parallel, so one index names
 * the same file on disk and in the message.
 */
#include "StartupCheckDialogs.h"

#include "app/StartupCheck.h"
#include "core/FileCache.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "support/TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

// The seven game files as they lie on disk (the fifth without its blank).
const std::array<std::string, 7> kGameFiles = {
    "gamedata/config/misc/artefacts.ltx",
    "gamedata/config/misc/outfit.ltx",
    "gamedata/config/text/rus/string_table_enc_zone.xml",
    "gamedata/config/text/rus/string_table_outfit.xml",
    "gamedata/config/text/rus/string_table_enc_weapons.xml",
    "gamedata/config/ui/ui_icons_npc.xml",
    "gamedata/config/weapons/weapons.ltx",
};

// How the program names them: game folder + the Windows path of the list.
const std::array<std::string, 7> kListedPaths = {
    "gamedata\\config\\misc\\artefacts.ltx",
    "gamedata\\config\\misc\\outfit.ltx",
    "gamedata\\config\\text\\rus\\string_table_enc_zone.xml",
    "gamedata\\config\\text\\rus\\string_table_outfit.xml",
    "gamedata\\config\\text\\rus\\string_table_enc_weapons.xml ",
    "gamedata\\config\\ui\\ui_icons_npc.xml",
    "gamedata\\config\\weapons\\weapons.ltx",
};

// The header's lines end in "\r\n", while each path after it ends in "\r" alone; the tests compare
// the text whole, so the difference matters.
const QString kMissingHeader
    = QStringLiteral("Возможно игра не распакована.\r\nОтсутствуют некоторые необходимые файлы.\r\n");

class StartupCheckTest : public ::testing::Test
{
protected:
    StartupCheckTest()
    {
        // Only the folder is made, not the settings file in it, so a test that writes no settings
        // begins as a first run.
        fs::create_directories(program.path() / "data");
        game.copyFrom(sampleGame());
    }

    std::string settingsFile() const { return program.file("data/quillet.ini"); }
    std::string storedGamePath() const { return profile::readText(settingsFile(), "main", "gamepath"); }
    // Returns void because ASSERT_TRUE can stand only in such a function; a failure leaves this
    // helper, not the test that called it.
    void writeSettings(const std::string& gamePath) const
    {
        ASSERT_TRUE(profile::writeText(settingsFile(), "main", "gamepath", gamePath));
    }
    std::vector<fs::path> backups() const
    {
        std::vector<fs::path> found;
        // extension() starts at the last dot, so a name ending in ".xml .bak", with its blank, is
        // found too.
        for (const auto& entry : fs::recursive_directory_iterator(game.path()))
            if (entry.path().extension() == ".bak")
                found.push_back(entry.path());
        return found;
    }

    // Built before the other members, so the directory is saved before check() can move it.
    CurrentDirectoryGuard directoryGuard;
    TempFolder program;
    TempFolder game;
    RecordingDialogs dialogs;
    CellStore cells;
    // Members are built in the order they are declared, so this one must stay below the cells,
    // dialogs and program folder it is given.
    StartupCheck check { cells, dialogs, program.gamePath() };
};

TEST_F(StartupCheckTest, ConfirmedFirstRunStoresTheChosenFoldersGameAndBacksUpTheSevenFiles)
{
    // The choice is the file fsgame.ltx, but what must be stored below is the folder that holds
    // it.
    dialogs.chosenFile = QString::fromStdString(game.file("fsgame.ltx"));
    check.check();

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Первый запуск"));
    EXPECT_EQ(dialogs.messages[0].text,
        QStringLiteral("Не забывайте, программа работает только с РАСПАКОВАННОЙ игрой.\r\n"
                       "Проверка на английской версии не производилась."));
    EXPECT_EQ(dialogs.messages[1].caption, QStringLiteral("Первый запуск"));
    EXPECT_TRUE(
        dialogs.messages[1].text.startsWith(QStringLiteral("Похоже, что это первый запуск программы.\r\n")));
    EXPECT_TRUE(dialogs.messages[1].text.endsWith(QStringLiteral("Им будет добавлено\r\nрасширение .bak")));

    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileRequest& request = dialogs.fileRequests[0];
    EXPECT_EQ(request.title, QStringLiteral("Укажите путь к файлу fsgame.ltx в папке игры."));
    EXPECT_EQ(request.filter, QStringLiteral("ltx (*.ltx);;All (*)"));
    EXPECT_EQ(request.fileName, QStringLiteral("fsgame"));
    EXPECT_EQ(request.folder, QDir::homePath());

    EXPECT_EQ(storedGamePath(), game.gamePath());
    EXPECT_EQ(cells.cell("gamepath").toText(), game.gamePath());
    EXPECT_EQ(cells.cell("ed_path").toText(), program.gamePath());
    EXPECT_EQ(fs::current_path(), program.path());

    // The exact count, together with the loop below, shows that no file beyond the seven was
    // copied.
    EXPECT_EQ(backups().size(), 7u);
    for (const std::string& file : kGameFiles) {
        // The fifth list line ends in a blank, which its backup name keeps.
        const bool blank = file.ends_with("enc_weapons.xml");
        // For the fifth file this gives "string_table_enc_weapons.xml .bak"; for the first,
        // "artefacts.ltx.bak".
        const fs::path backup = game.path() / (file + (blank ? " .bak" : ".bak"));
        ASSERT_TRUE(fs::is_regular_file(backup)) << backup;
        EXPECT_EQ(readBytes(backup), readBytes(game.path() / file));
    }
}

TEST_F(StartupCheckTest, CancelledFirstRunWritesNothingAndReportsEverySevenPathAsMissing)
{
    // chosenFile is left empty, so the file dialog answers as if cancelled.
    check.check();

    EXPECT_FALSE(fs::exists(settingsFile()));
    EXPECT_TRUE(backups().empty());
    EXPECT_EQ(cells.cell("gamepath").toText(), "");
    // The two first-run boxes come before the one about missing files, which is therefore at index
    // 2.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    const ShownMessage& missing = dialogs.messages[2];
    EXPECT_EQ(missing.caption, QStringLiteral("Отсутствует файл"));
    EXPECT_EQ(missing.icon, QMessageBox::Critical);
    QString expected = kMissingHeader;
    // With no game folder chosen nothing stands before the paths, so they appear just as listed.
    // The fifth keeps its blank, which puts " \r" at its end.
    for (const std::string& path : kListedPaths)
        expected += QString::fromStdString(path) + QLatin1Char('\r');
    EXPECT_EQ(missing.text, expected);
}

TEST_F(StartupCheckTest, LaterRunWithEveryFilePresentAsksAndShowsNothing)
{
    // The sample game holds the fifth file under its name without the blank.
    writeSettings(game.gamePath());
    check.check();

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(cells.cell("gamepath").toText(), game.gamePath());
    EXPECT_TRUE(backups().empty());
}

TEST_F(StartupCheckTest, EachMissingFileIsListedAloneFollowedByACarriageReturn)
{
    // Each round has its own game copy and its own dialogs, so exactly one file is missing and one
    // box recorded. The cells and the settings file are shared, and the stored path is overwritten
    // before each check.
    for (std::size_t index = 0; index < kGameFiles.size(); ++index) {
        SCOPED_TRACE(kGameFiles[index]);
        TempFolder otherGame;
        otherGame.copyFrom(sampleGame());
        fs::remove(otherGame.path() / kGameFiles[index]);
        writeSettings(otherGame.gamePath());
        RecordingDialogs answers;
        StartupCheck(cells, answers, program.gamePath()).check();

        ASSERT_EQ(answers.messages.size(), 1u);
        // Here the game folder is known and stands before the path, unlike after a cancelled first
        // run. gamePath() is joined to the path directly, with no separator added.
        EXPECT_EQ(answers.messages[0].text,
            kMissingHeader + QString::fromStdString(otherGame.gamePath() + kListedPaths[index])
                + QLatin1Char('\r'));
    }
}

TEST_F(StartupCheckTest, FolderNamedLikeAGameFileCountsAsMissing)
{
    writeSettings(game.gamePath());
    fs::remove(game.path() / kGameFiles[1]);
    // A directory of that name would satisfy a mere test for existence; the check has to ask for a
    // file.
    fs::create_directory(game.path() / kGameFiles[1]);
    check.check();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("outfit.ltx\r")));
}

TEST_F(StartupCheckTest, RestorePutsBackupBytesBackAndLeavesFilesWithoutBackupAlone)
{
    dialogs.chosenFile = QString::fromStdString(game.file("fsgame.ltx"));
    // This first run is what makes the backups that are restored below.
    check.check();
    std::array<std::string, 7> original;
    for (std::size_t i = 0; i < kGameFiles.size(); ++i) {
        // Read before the overwrite, so these are the bytes the backups hold.
        original[i] = readBytes(game.path() / kGameFiles[i]);
        writeBytes(game.path() / kGameFiles[i], "edited " + std::to_string(i));
    }
    // This is the file at index 1, which is why the loop below expects "edited 1" there and the
    // original bytes elsewhere.
    fs::remove(game.path() / "gamedata/config/misc/outfit.ltx.bak");

    check.restoreBackups();

    for (std::size_t i = 0; i < kGameFiles.size(); ++i) {
        SCOPED_TRACE(kGameFiles[i]);
        const std::string expected = i == 1 ? "edited 1" : original[i];
        EXPECT_EQ(readBytes(game.path() / kGameFiles[i]), expected);
    }
#ifndef _WIN32
    // No stray file appears for the fifth line's blank (Windows itself drops
    // a name's trailing blanks).
    EXPECT_FALSE(fs::exists(game.path() / "gamedata/config/text/rus/string_table_enc_weapons.xml "));
#endif
}

TEST_F(StartupCheckTest, GameFolderFromTheCommandLineReplacesTheFirstRunQuestions)
{
    // The folder goes in as path().string() and must come out as gamePath(), the form that a
    // listed path can follow directly.
    check.setGameFolder(game.path().string());
    check.check();

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(storedGamePath(), game.gamePath());
    EXPECT_EQ(cells.cell("gamepath").toText(), game.gamePath());
    // Skipping the questions does not skip the copies: a new game folder still gets all seven.
    EXPECT_EQ(backups().size(), 7u);
}

TEST_F(StartupCheckTest, GameFolderFromTheCommandLineReplacesTheStoredOneOnALaterRun)
{
    // The stored folder differs from the one given below, and that difference is what leads to
    // backups on a later run.
    writeSettings("/nowhere/");
    // A backup the new folder already has is older than anything this run
    // could copy: it stays.
    const fs::path outfitBackup = game.path() / "gamedata/config/misc/outfit.ltx.bak";
    writeBytes(outfitBackup, "older backup");
    check.setGameFolder(game.gamePath());
    check.check();

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(storedGamePath(), game.gamePath());
    EXPECT_EQ(cells.cell("gamepath").toText(), game.gamePath());
    // The seven are the older outfit backup and six new copies.
    EXPECT_EQ(backups().size(), 7u);
    EXPECT_EQ(readBytes(outfitBackup), "older backup");
    EXPECT_EQ(readBytes(game.path() / "gamedata/config/weapons/weapons.ltx.bak"),
        readBytes(game.path() / "gamedata/config/weapons/weapons.ltx"));
}

TEST_F(StartupCheckTest, TheSettingsFileIsReadPastTheFileCache)
{
    // The cache would watch the folders on the way to a file it read twice;
    // the start reads the settings file twice and never needs that watch.
    writeSettings(game.gamePath());
    // Cleared after the settings are written, so whatever the cache holds at the end was read
    // during the start itself.
    fileCache::clear();
    const auto before = fileCache::readCount();
    // This is the first of the two reads, and check() makes the second.
    EXPECT_EQ(storedGameFolder(program.path()), game.gamePath());
    check.check();

    EXPECT_EQ(cells.cell("gamepath").toText(), game.gamePath());
    const std::vector<std::string> held = fileCache::heldFiles();
    // Held files are compared as text, so the settings path is first brought to its native form.
    EXPECT_EQ(std::find(held.begin(), held.end(), nativePath(settingsFile()).string()), held.end());
    // An unchanged count goes further than the line above: nothing at all was read through the
    // cache, not only the settings file.
    EXPECT_EQ(fileCache::readCount(), before);
}

TEST_F(StartupCheckTest, TheStoredGameFolderNamedAgainMakesNoBackups)
{
    // The same folder is both stored and given, so nothing changes and no copies are due, unlike
    // when the given folder replaces another.
    writeSettings(game.gamePath());
    check.setGameFolder(game.gamePath());
    check.check();
    EXPECT_TRUE(backups().empty());
}

} // namespace
} // namespace quillet::test
