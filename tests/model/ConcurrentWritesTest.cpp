#include "core/FileLock.h"
#include "core/Profile.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace quillet
{
namespace
{

using test::readBytes;
using test::runCli;
using test::TempFolder;
using test::writeBytes;

constexpr int kWritesPerWriter = 100;

// How many of the keys written by the writers the file holds.
int keysFound(const std::string& file, int writers)
{
    int found = 0;
    for (int writer = 0; writer < writers; ++writer)
        for (int i = 0; i < kWritesPerWriter; ++i)
            found += profile::readText(file, "wpn_ak74", "k" + std::to_string(writer) + "_" + std::to_string(i))
                == std::to_string(i);
    return found;
}

// Two scripts adding keys to one weapon file at the same time: every write
// reads the file under its lock, so none overwrites another's key.
TEST(ConcurrentWritesTest, TwoProcessesLoseNoWrite)
{
    TempFolder folder;
    const std::string file = folder.file("w_ak74.ltx");
    writeBytes(file, "[wpn_ak74]\r\ncost = 1500\r\n");
    // Each writer starts quillet-cli again and again; the two run side by side.
    std::atomic<int> failed { 0 };
    std::mutex errorsGuard;
    std::string errors; // what the failed runs said, to tell a refused write from a lost one
    auto writer = [&](int number) {
        for (int i = 0; i < kWritesPerWriter; ++i) {
            const auto run = runCli({ "ltx", "set", file, "wpn_ak74",
                "k" + std::to_string(number) + "_" + std::to_string(i), std::to_string(i) });
            if (run.status != 0) {
                ++failed;
                const std::lock_guard lock(errorsGuard);
                errors += "status " + std::to_string(run.status) + ": " + run.errors + "\n";
            }
        }
    };
    std::thread first(writer, 0);
    std::thread second(writer, 1);
    first.join();
    second.join();

    const int found = keysFound(file, 2);
    std::cout << "two processes: writes attempted " << 2 * kWritesPerWriter << ", found " << found << '\n';
    EXPECT_EQ(failed, 0) << errors;
    EXPECT_EQ(found, 2 * kWritesPerWriter);
    EXPECT_EQ(profile::readText(file, "wpn_ak74", "cost"), "1500");
}

TEST(ConcurrentWritesTest, TwoThreadsLoseNoWrite)
{
    TempFolder folder;
    const std::string file = folder.file("w_ak74.ltx");
    writeBytes(file, "[wpn_ak74]\r\ncost = 1500\r\n");
    int failures = 0;
    auto writer = [&](int number) {
        for (int i = 0; i < kWritesPerWriter; ++i)
            if (!profile::writeText(
                    file, "wpn_ak74", "k" + std::to_string(number) + "_" + std::to_string(i), std::to_string(i)))
                ++failures;
    };
    std::thread first(writer, 0);
    std::thread second(writer, 1);
    first.join();
    second.join();

    const int found = keysFound(file, 2);
    std::cout << "two threads: writes attempted " << 2 * kWritesPerWriter << ", found " << found << '\n';
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(found, 2 * kWritesPerWriter);
}

// Another program holding the file's lock: the write waits a few seconds,
// then gives up without touching the file, and says so.
TEST(ConcurrentWritesTest, AFileLockedTooLongIsReportedBusyAndLeftAlone)
{
    TempFolder folder;
    const std::string file = folder.file("outfit.ltx");
    const std::string original = "[outfit]\r\ncost = 100\r\n";
    writeBytes(file, original);
    FileLock held;
    ASSERT_TRUE(held.acquire(file));

    const WriteResult result = profile::writeText(file, "outfit", "cost", "200");
    EXPECT_EQ(result.failure, WriteFailure::Busy);
    const auto cli = runCli({ "ltx", "set", file, "outfit", "cost", "300" });
    EXPECT_EQ(cli.status, 1);
    EXPECT_NE(cli.errors.find("файл занят другой программой"), std::string::npos) << cli.errors;
    EXPECT_EQ(readBytes(file), original);

    held.release();
    EXPECT_TRUE(profile::writeText(file, "outfit", "cost", "200"));
}

// A writer that waited while another replaced the file locks the new file,
// not the one that the rename took away.
TEST(ConcurrentWritesTest, TheLockFollowsAFileReplacedWhileWaiting)
{
    TempFolder folder;
    const std::string file = folder.file("a.ltx");
    writeBytes(file, "[s]\r\n");
    FileLock first;
    ASSERT_TRUE(first.acquire(file));
    std::thread replacer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        writeBytes(folder.file("b.ltx"), "[s]\r\nk=1\r\n");
        std::filesystem::rename(folder.file("b.ltx"), file);
        first.release();
    });
    FileLock second;
    EXPECT_TRUE(second.acquire(file));
    replacer.join();
    // The second holds the lock of the file now named a.ltx: a third waits.
    FileLock third;
    EXPECT_EQ(third.acquire(file, std::chrono::milliseconds(50)).failure, WriteFailure::Busy);
}

} // namespace
} // namespace quillet
