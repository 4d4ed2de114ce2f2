#include "core/Paths.h"
#include "core/Profile.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;
using test::readBytes;
using test::runCli;
using test::TempFolder;
using test::writeBytes;

std::vector<std::string> folderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// How the system words a missing folder.
#ifdef _WIN32
constexpr const char* kNoSuchFolder = "Path not found";
#else
constexpr const char* kNoSuchFolder = "No such file or directory";
#endif

// Every refused write says why, on quillet-cli's stderr too, and leaves the
// file and its folder as they were.
TEST(WriteFailuresTest, AFailedWriteSaysWhyAndLeavesNothingBehind)
{
    TempFolder folder;
    writeBytes(folder.path() / "readonly.ltx", "[s]\r\nk=1\r\n");
    fs::permissions(folder.path() / "readonly.ltx", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directories(folder.path() / "folder.ltx");
    writeBytes(folder.path() / "plain.ltx", "[s]\r\nk=1\r\n");

    struct Case {
        const char* file;
        const char* section;
        const char* key;
        WriteFailure failure;
        const char* reason;
    };
    const Case cases[] = {
        { "readonly.ltx", "s", "k", WriteFailure::ReadOnly, "read-only" },
        { "folder.ltx", "s", "k", WriteFailure::NotAFile, "folder" },
        { "missing/f.ltx", "s", "k", WriteFailure::System, kNoSuchFolder },
        { "plain.ltx", " s", "k", WriteFailure::Refused, "blanks at either end" },
        { "plain.ltx", "s", "k\t", WriteFailure::Refused, "blanks at either end" },
    };
    const auto before = folderEntries(folder.path());
    for (const auto& c : cases) {
        const WriteResult result = profile::writeText(folder.file(c.file), c.section, c.key, "2");
        EXPECT_EQ(result.failure, c.failure) << c.file << " [" << c.section << "] " << c.key;
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
        const auto cli = runCli({ "ltx", "set", folder.file(c.file), c.section, c.key, "2" });
        EXPECT_EQ(cli.status, 1) << c.file;
        EXPECT_NE(cli.errors.find(c.reason), std::string::npos) << cli.errors;
    }
    EXPECT_EQ(folderEntries(folder.path()), before);
    EXPECT_EQ(readBytes(folder.path() / "readonly.ltx"), "[s]\r\nk=1\r\n");
    EXPECT_EQ(readBytes(folder.path() / "plain.ltx"), "[s]\r\nk=1\r\n");
}

// What a run killed between creating its temporary file and the rename left:
// removed at the next start when older than a minute, and only files of this
// program's own prefix.
TEST(WriteFailuresTest, StaleTemporaryFilesOfThisProgramAreRemovedAtStart)
{
    TempFolder game;
    game.copyFrom(test::sampleGame());
    const fs::path weapons = game.path() / "gamedata/config/weapons";
    const fs::path misc = game.path() / "gamedata/config/misc";
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const fs::path& file :
        { weapons / ".quillet-tmp.w_ak74.ltx.a1B2c3", misc / ".quillet-tmp.outfit.ltx.x",
            weapons / ".quillet-tmp.fresh.ltx.x", weapons / ".w_ak74.ltx.q1w2e3", weapons / ".quillet-tmp.dir" }) {
        if (file.filename() == ".quillet-tmp.dir")
            fs::create_directory(file);
        else
            writeBytes(file, "half a file");
        if (file.filename() != ".quillet-tmp.fresh.ltx.x")
            test::setLastWriteTime(file, old);
    }

    ASSERT_EQ(runCli({ "--game", game.gamePath(), "lists" }).status, 0);
    EXPECT_FALSE(fs::exists(weapons / ".quillet-tmp.w_ak74.ltx.a1B2c3"));
    EXPECT_FALSE(fs::exists(misc / ".quillet-tmp.outfit.ltx.x"));
    // A write under way elsewhere, a file of another program, a folder: kept.
    EXPECT_TRUE(fs::exists(weapons / ".quillet-tmp.fresh.ltx.x"));
    EXPECT_TRUE(fs::exists(weapons / ".w_ak74.ltx.q1w2e3"));
    EXPECT_TRUE(fs::exists(weapons / ".quillet-tmp.dir"));
}

// A link to a game file stays a link: its target gets the new content. A
// broken link gets its target created.
TEST(WriteFailuresTest, ALinkIsWrittenThroughToItsTarget)
{
#ifdef _WIN32
    GTEST_SKIP() << test::kNoLinksOnWindows;
#endif
    TempFolder folder;
    writeBytes(folder.path() / "real/w_ak74.ltx", "[wpn_ak74]\r\ncost = 1\r\n");
    fs::create_symlink("real/w_ak74.ltx", folder.path() / "w_ak74.ltx");
    fs::create_symlink("w_ak74.ltx", folder.path() / "chain.ltx");
    fs::create_symlink("real/new.ltx", folder.path() / "broken.ltx");

    ASSERT_TRUE(profile::writeText(folder.file("chain.ltx"), "wpn_ak74", "cost", " 2"));
    ASSERT_TRUE(profile::writeText(folder.file("broken.ltx"), "s", "k", "3"));

    EXPECT_EQ(readBytes(folder.path() / "real/w_ak74.ltx"), "[wpn_ak74]\r\ncost = 2\r\n");
    EXPECT_EQ(readBytes(folder.path() / "real/new.ltx"), "[s]\r\nk=3\r\n");
    for (const char* link : { "w_ak74.ltx", "chain.ltx", "broken.ltx" })
        EXPECT_TRUE(fs::is_symlink(folder.path() / link)) << link;
    EXPECT_EQ(folderEntries(folder.path() / "real"), (std::vector<std::string> { "new.ltx", "w_ak74.ltx" }));
}

} // namespace
} // namespace quillet
