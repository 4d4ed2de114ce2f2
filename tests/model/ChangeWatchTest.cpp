/*
 * Checks the promise behind ChangeWatch: as long as period() returns the number that watch() gave
 * for a path, the path still leads to the same unchanged file. The tests build a small game tree
 * in a temporary folder, start the watch, change something on disk and compare the two numbers. A
 * change to the file or to a folder on its way must end the period, while changes to neighbours
 * must not. A result of 0 from watch() means that nothing can be proven for that path.
 */
#include "core/ChangeWatch.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace quillet
{
namespace
{

using test::TempFolder;
using test::writeBytes;

namespace fs = std::filesystem;

constexpr const char* kOnlyLinux
    = "only Linux's notifications prove a file unchanged; elsewhere files are stat-ed";

// One way to disturb the tree. make runs while the watch is on; prepare runs before it and does
// nothing unless a case sets it.
struct Change {
    const char* what;
    std::function<void(const TempFolder&)> make;
    // What is there before the watch starts.
    std::function<void(const TempFolder&)> prepare = [](const TempFolder&) {};
};

// A game file two folders deep, with a sibling and a file in another folder.
void writeGame(const TempFolder& folder)
{
    writeBytes(folder.path() / "gamedata/config/misc/outfit.ltx", "[a]\r\nk = 1\r\n");
    writeBytes(folder.path() / "gamedata/config/misc/artefacts.ltx", "[b]\r\n");
    writeBytes(folder.path() / "gamedata/config/system.ltx", "");
}

fs::path watchedFile(const TempFolder& folder)
{
    return folder.path() / "gamedata/config/misc/outfit.ltx";
}

TEST(ChangeWatchTest, EveryWayToChangeWhatAPathLeadsToEndsThePeriod)
{
#ifndef __linux__
    // GTEST_SKIP returns from the test, so the code below still compiles elsewhere but does not
    // run.
    GTEST_SKIP() << kOnlyLinux;
#endif
    const std::vector<Change> changes {
        { "an edit in place, size and time kept",
            [](const TempFolder& folder) {
                const fs::path file = watchedFile(folder);
                const auto modified = fs::last_write_time(file);
                // Opening for both reading and writing keeps the file from being truncated, and
                // the new text has the same 12 bytes in length. With the old time put back
                // afterwards, a comparison of size and time would find no difference.
                std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << "[a]\r\nk = 2\r\n";
                fs::last_write_time(file, modified);
            } },
        { "a rename over the file",
            [](const TempFolder& folder) {
                writeBytes(folder.path() / "gamedata/config/misc/new.tmp", "[a]\r\nk = 2\r\n");
                // The name now leads to a different file, though nobody wrote to the old one.
                fs::rename(folder.path() / "gamedata/config/misc/new.tmp", watchedFile(folder));
            } },
        { "a new file in another letter case",
            [](const TempFolder& folder) {
                // Where letter case counts, this makes a second file and leaves outfit.ltx as it
                // was. The period must end all the same, because names are matched in any case.
                writeBytes(folder.path() / "gamedata/config/misc/OUTFIT.LTX", "[a]\r\nk = 2\r\n");
            } },
        { "a folder above renamed",
            [](const TempFolder& folder) {
                fs::rename(folder.path() / "gamedata/config", folder.path() / "gamedata/config.old");
            } },
        { "a folder above removed and made again",
            [](const TempFolder& folder) {
                fs::remove_all(folder.path() / "gamedata/config");
                // The path exists again by the time period() is asked, so finding the file there
                // proves nothing.
                writeBytes(watchedFile(folder), "[a]\r\nk = 2\r\n");
            } },
        { "its permissions changed",
            [](const TempFolder& folder) {
                fs::permissions(watchedFile(folder), fs::perms::owner_write, fs::perm_options::remove);
            } },
        { "written through a hard link in an unwatched folder",
            [](const TempFolder& folder) {
                // Appending reaches the same file through a folder that is not on the watched
                // path, so watching the folders alone would miss it.
                std::ofstream(folder.path() / "elsewhere/link.ltx", std::ios::binary | std::ios::app) << "x";
            },
            [](const TempFolder& folder) {
                fs::create_directories(folder.path() / "elsewhere");
                // Made before the watch starts, because a new hard link changes the file's link
                // count and could end the period by itself.
                fs::create_hard_link(watchedFile(folder), folder.path() / "elsewhere/link.ltx");
            } },
    };
    for (const Change& change : changes) {
        // A fresh tree and watch for each case, so that a period ended by one change cannot hide a
        // later change that goes unnoticed.
        const TempFolder folder;
        writeGame(folder);
        change.prepare(folder);
        ChangeWatch watch;
        const std::uint64_t period = watch.watch(watchedFile(folder).native());
        ASSERT_NE(period, 0u) << change.what;
        // Asked once before the change: setting up the watch must not end its own period.
        EXPECT_EQ(watch.period(), period) << change.what;
        change.make(folder);
        EXPECT_NE(watch.period(), period) << change.what;
    }
}

TEST(ChangeWatchTest, ChangesBesideTheWatchedNamesKeepThePeriod)
{
#ifndef __linux__
    GTEST_SKIP() << kOnlyLinux;
#endif
    const TempFolder folder;
    writeGame(folder);
    ChangeWatch watch;
    const std::uint64_t period = watch.watch(watchedFile(folder).native());
    ASSERT_NE(period, 0u);
    // Other files of the watched folders, and a new folder beside the game.
    writeBytes(folder.path() / "gamedata/config/misc/artefacts.ltx", "[b]\r\nk = 3\r\n");
    // Begins with the watched name, so names have to be compared whole and not by their start.
    writeBytes(folder.path() / "gamedata/config/misc/outfit.ltx.bak", "[a]\r\n");
    writeBytes(folder.path() / "gamedata/readme.txt", "");
    fs::create_directories(folder.path().parent_path() / (folder.path().filename().string() + "-other"));
    // Reading the watched file is no change either.
    EXPECT_EQ(test::readBytes(watchedFile(folder)), "[a]\r\nk = 1\r\n");
    EXPECT_EQ(watch.period(), period);
    // The folder lies beside the temporary one, so the test removes it itself. The watch below
    // shows that the removal kept the period too.
    fs::remove(folder.path().parent_path() / (folder.path().filename().string() + "-other"));
    // Watched again in the same period: nothing to do.
    EXPECT_EQ(watch.watch(watchedFile(folder).native()), period);
}

TEST(ChangeWatchTest, AMissingFileIsSeenComingInAnyLetterCase)
{
#ifndef __linux__
    GTEST_SKIP() << kOnlyLinux;
#endif
    // Only gamedata exists when the watch starts. Where letter case counts, the second spelling
    // builds a separate tree beside it, so the folder above gamedata has to be watched as well.
    for (const char* created : { "gamedata/config/misc/outfit.ltx", "GameData/Config/Misc/Outfit.LTX" }) {
        const TempFolder folder;
        fs::create_directories(folder.path() / "gamedata");
        ChangeWatch watch;
        const std::uint64_t period = watch.watch(watchedFile(folder).native());
        ASSERT_NE(period, 0u);
        writeBytes(folder.path() / created, "");
        EXPECT_NE(watch.period(), period) << created;
    }
}

TEST(ChangeWatchTest, WhatCannotBeWatchedSoundlyIsNotProven)
{
#ifndef __linux__
    GTEST_SKIP() << kOnlyLinux;
#endif
    const TempFolder folder;
    writeGame(folder);
    fs::create_directory_symlink(folder.path() / "gamedata", folder.path() / "linked");
    fs::create_symlink(watchedFile(folder), folder.path() / "outfit-link.ltx");
    ChangeWatch watch;
    // A link on the way: what it leads to lies outside the watched folders.
    EXPECT_EQ(watch.watch((folder.path() / "linked/config/misc/outfit.ltx").native()), 0u);
    // Here the last part of the path is the link, not a folder on the way.
    EXPECT_EQ(watch.watch((folder.path() / "outfit-link.ltx").native()), 0u);
    // A relative path depends on the working folder.
    EXPECT_EQ(watch.watch(fs::path("gamedata/config/misc/outfit.ltx").native()), 0u);
    // A way through ".." is watched as the folders it passes.
    const std::uint64_t period = watch.watch((folder.path() / "gamedata/config/misc/../misc/outfit.ltx").native());
    ASSERT_NE(period, 0u);
    // Written by the direct path, without "..": it is the same file, so the period must end.
    writeBytes(watchedFile(folder), "[a]\r\nk = 2\r\n");
    EXPECT_NE(watch.period(), period);
}

} // namespace
} // namespace quillet
