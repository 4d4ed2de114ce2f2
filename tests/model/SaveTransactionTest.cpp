#include "core/Lines.h"
#include "core/Profile.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace quillet
{
namespace
{

using test::readBytes;
using test::runCli;
using test::TempFolder;

#ifdef __linux__

// Counts the files renamed into a folder (each atomic replace is one).
class RenameWatch
{
public:
    explicit RenameWatch(const std::filesystem::path& folder)
        : fd_(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~RenameWatch() { close(fd_); }

    // The names renamed into the folder since the last call.
    std::vector<std::string> renamed()
    {
        std::vector<std::string> names;
        alignas(inotify_event) std::array<char, 8192> buffer;
        ssize_t length;
        while ((length = read(fd_, buffer.data(), buffer.size())) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                names.emplace_back(event->len ? event->name : "");
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int fd_;
};

#endif

// One save of an outfit with edits in its own section and in its immunity
// section, both in outfit.ltx: all of them land in one replace of the file,
// so that a crash keeps either none or all of them.
TEST(SaveTransactionTest, TheEditsOfOneSaveIntoOneFileAreOneReplace)
{
#ifndef __linux__
    GTEST_SKIP() << "counts the replaces with Linux's inotify";
#else
    TempFolder game;
    game.copyFrom(test::sampleGame());
    const std::filesystem::path misc = game.path() / "gamedata/config/misc";
    RenameWatch watch(misc);

    const auto result = runCli({ "--game", game.gamePath(), "save", "outfit", "0", "0=7.5", "1=1234", "11=0.25" });
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(watch.renamed(), std::vector<std::string> { "outfit.ltx" });

    const std::string outfit = (misc / "outfit.ltx").string();
    EXPECT_EQ(profile::readText(outfit, "novice_outfit", "inv_weight"), "7.5");
    EXPECT_EQ(profile::readText(outfit, "novice_outfit", "cost"), "1234");
    EXPECT_EQ(cleanValue(profile::readText(outfit, "sect_novice_outfit_immunities", "burn_immunity")), "0.25");
#endif
}

TEST(SaveTransactionTest, SeveralEditsOfOneFileAreAppliedInOrderInOneReplace)
{
    TempFolder folder;
    const std::string file = folder.file("a.ltx");
    test::writeBytes(file, "[a]\r\nk = 1 ; c\r\n");
    // The replaces are counted where Linux's inotify can count them.
#ifdef __linux__
    RenameWatch watch(folder.path());
#endif
    const profile::Edit edits[] = { { "a", "k", " 2" }, { "b", "x", "3" }, { "a", "k", " 4" }, { "a", "n", "5" } };
    ASSERT_TRUE(profile::writeTexts(file, edits));
#ifdef __linux__
    EXPECT_EQ(watch.renamed(), std::vector<std::string> { "a.ltx" });
#endif
    EXPECT_EQ(readBytes(file), "[a]\r\nk = 4 ; c\r\nn=5\r\n[b]\r\nx=3\r\n");

    // One refused edit refuses them all.
    const profile::Edit refused[] = { { "a", "k", "6" }, { "a", " k", "7" } };
    EXPECT_EQ(profile::writeTexts(file, refused).failure, WriteFailure::Refused);
    EXPECT_EQ(readBytes(file), "[a]\r\nk = 4 ; c\r\nn=5\r\n[b]\r\nx=3\r\n");
#ifdef __linux__
    EXPECT_TRUE(watch.renamed().empty());
#endif
}

} // namespace
} // namespace quillet
