// The editor started as a user starts it again, on the game folder its
// settings file keeps, shows every tab exactly as its first start on the game
// named on the command line showed it.

#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

TEST(StoredGameStart, ShowsWhatTheFirstStartOnTheGameShowed)
{
#ifdef _WIN32
    GTEST_SKIP() << "the editor copied alone into a folder finds no Qt libraries there on Windows";
#else
    TempFolder program;
    TempFolder game;
    game.copyFrom(sampleGame());
    fs::copy_file(QUILLET_APP, program.path() / "quillet");
    fs::copy(QUILLET_DATA_DIR, program.path() / "data", fs::copy_options::recursive);
    const fs::path editor = program.path() / "quillet";
    TempFolder shots;
    const CliResult first
        = runProgram(editor, { "--game", game.gamePath(), "--grab", utf8(shots.path() / "first") });
    ASSERT_EQ(first.status, 0) << first.errors;
    // Files last changed long ago, as a user's game has them: a file changed
    // within the last two seconds is read again at each use.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::recursive_directory_iterator(game.path()))
        if (entry.is_regular_file())
            fs::last_write_time(entry.path(), longAgo);
    const CliResult again = runProgram(editor, { "--grab", utf8(shots.path() / "again") });
    ASSERT_EQ(again.status, 0) << again.errors;

    int compared = 0;
    for (const auto& picture : fs::directory_iterator(shots.path() / "first")) {
        EXPECT_EQ(readBytes(picture.path()), readBytes(shots.path() / "again" / picture.path().filename()))
            << picture.path().filename();
        ++compared;
    }
    EXPECT_GE(compared, 5);
#endif
}

} // namespace
} // namespace quillet::test
