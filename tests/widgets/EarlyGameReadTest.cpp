// The worker that reads the stored game while Qt loads: the start then finds
// every file parsed, and still sees a file changed after the worker read it.

#include "app/EarlyGameRead.h"
#include "core/Cp1251.h"
#include "core/FileCache.h"
#include "core/GameFileBackups.h"
#include "core/NamedCells.h"
#include "core/Profile.h"
#include "items/GameModel.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

constexpr const char* kArtefactNames = "gamedata/config/text/rus/string_table_enc_zone.xml";

std::string cp1251(std::string_view utf8)
{
    return utf8ToCp1251(utf8).value();
}

class EarlyGameReadTest : public ::testing::Test
{
protected:
    EarlyGameReadTest()
    {
        game.copyFrom(sampleGame());
        // Files last changed long ago, as a user's game has them: a file
        // changed within the last two seconds is read again anyway.
        for (const auto& entry : fs::recursive_directory_iterator(game.path()))
            if (entry.is_regular_file())
                fs::last_write_time(entry.path(), kLongAgo);
        fs::create_directories(program.path() / "data");
        fileCache::clear();
    }

    void storeGameFolder() const
    {
        profile::writeText(settingsFileIn(program.gamePath()), "main", "gamepath", game.gamePath());
    }

    // The model's part of the start, as the main window runs it.
    StringList startAndListArtefactNames() const
    {
        CellStore cells;
        NamedCell gamePath(cells, "gamepath", TData(game.gamePath()));
        GameModel model(cells);
        model.runStart();
        return NamedCell(cells, "af_name").list();
    }

    const fs::file_time_type kLongAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    TempFolder program;
    TempFolder game;
};

TEST_F(EarlyGameReadTest, TheStartFindsEveryFileOfTheStoredGameAlreadyRead)
{
    storeGameFolder();
    const auto before = fileCache::readCount();
    EarlyGameRead early(program.path());
    early.wait();
    const auto readEarly = fileCache::readCount() - before;
    EXPECT_GT(readEarly, 5u);

    const StringList names = startAndListArtefactNames();
    EXPECT_EQ(fileCache::readCount() - before, readEarly);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), cp1251("«Медуза»"));
}

TEST_F(EarlyGameReadTest, AFileChangedAfterTheEarlyReadIsReadAgain)
{
    storeGameFolder();
    EarlyGameRead early(program.path());
    early.wait();

    // Another program renames the first artefact in place: same size, and
    // the modification time put back.
    const fs::path names = game.path() / kArtefactNames;
    std::string bytes = readBytes(names);
    const auto at = bytes.find(cp1251("Медуза"));
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 6, cp1251("Медузо"));
    {
        std::fstream out(names, std::ios::binary | std::ios::in | std::ios::out);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    fs::last_write_time(names, kLongAgo);

    const StringList listed = startAndListArtefactNames();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), cp1251("«Медузо»"));
}

TEST_F(EarlyGameReadTest, WithoutAStoredGameFolderNothingIsRead)
{
    const auto before = fileCache::readCount();
    {
        EarlyGameRead noSettings(program.path());
    }
    EXPECT_EQ(fileCache::readCount(), before);

    // A stored folder that holds no game: the worker reads what is there
    // and ends quietly; the start says what is missing.
    profile::writeText(settingsFileIn(program.gamePath()), "main", "gamepath", program.gamePath() + "missing/");
    EarlyGameRead missingGame(program.path());
    missingGame.wait();
}

// The editor started as a user starts it again (the game folder stored, read
// early) shows every tab exactly as its first start on the game showed it
// (nothing stored yet, nothing read early).
TEST_F(EarlyGameReadTest, AStartWithTheEarlyReadShowsWhatAStartWithoutItShows)
{
#ifdef _WIN32
    GTEST_SKIP() << "the editor copied alone into a folder finds no Qt libraries there on Windows";
#else
    fs::copy_file(QUILLET_APP, program.path() / "quillet");
    fs::copy(QUILLET_DATA_DIR, program.path() / "data", fs::copy_options::recursive);
    const fs::path editor = program.path() / "quillet";
    TempFolder shots;
    const CliResult first
        = runProgram(editor, { "--game", game.gamePath(), "--grab", utf8(shots.path() / "first") });
    ASSERT_EQ(first.status, 0) << first.errors;
    for (const auto& entry : fs::recursive_directory_iterator(game.path()))
        if (entry.is_regular_file())
            fs::last_write_time(entry.path(), kLongAgo);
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
