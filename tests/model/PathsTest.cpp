/*
 * Checks how paths written the Windows way, with backslashes and any letter case, are matched to
 * real files, and how files are replaced. Lookups go through isFile, readFile and the native path
 * functions; writes through writeFileAtomic and copyFileAtomic. A failed call reports it in its
 * result and leaves existing files as they were.
 */
#include "core/Paths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

TEST(PathsTest, FindsGamePathsAsWindowsWould)
{
    TempFolder folder;
    writeBytes(folder.path() / "GameData/Config/Weapons/W_AK74.ltx", "x");
    writeBytes(folder.path() / "GameData/Config/Text/rus/string_table_enc_weapons.xml", "y");
    const std::string game = folder.gamePath();
    EXPECT_TRUE(isFile(game + "gamedata\\config\\weapons\\w_ak74.ltx"));
    EXPECT_EQ(readFile(game + "gamedata\\config\\weapons\\w_ak74.ltx"), "x");
    // The fifth required file's line ends with a blank, which Windows ignores.
    EXPECT_TRUE(isFile(game + "gamedata\\config\\text\\rus\\string_table_enc_weapons.xml "));
    // A folder exists under this path, but isFile accepts files only.
    EXPECT_FALSE(isFile(game + "gamedata\\config"));
    EXPECT_FALSE(isFile(game + "gamedata\\config\\weapons\\w_missing.ltx"));
    EXPECT_FALSE(readFile(game + "nothing").has_value());
}

TEST(PathsTest, AtomicWritesAndCopies)
{
    TempFolder folder;
    const std::string file = folder.file("a.ltx");
    ASSERT_TRUE(writeFileAtomic(file, "first"));
    // The second write must replace the whole file, not fail because it exists.
    ASSERT_TRUE(writeFileAtomic(file, "second"));
    EXPECT_EQ(readBytes(file), "second");
    ASSERT_TRUE(copyFileAtomic(file, folder.file("a.ltx.bak")));
    EXPECT_EQ(readBytes(folder.file("a.ltx.bak")), "second");
    // The source is missing, so the copy fails, and the target must keep its content.
    EXPECT_FALSE(copyFileAtomic(folder.file("none"), folder.file("a.ltx")));
    EXPECT_EQ(readBytes(file), "second");
    // Missing folders are not created on the way.
    EXPECT_FALSE(writeFileAtomic(folder.file("no/folder/file"), "x"));
}

#ifndef _WIN32

// Each name found in any case as long as the one before it was found; from
// the first name that is not there in any case on, the rest as written, "."
// and ".." kept, as the system resolves them.
TEST(PathsTest, FindsEachNameInAnyCaseUntilOneIsMissing)
{
    TempFolder folder;
    writeBytes(folder.path() / "GameData/Config/Weapons/W_AK74.ltx", "x");
    writeBytes(folder.path() / "GameData/Config/misc/outfit.ltx", "y");
    writeBytes(folder.path() / "GameData/Config/Text/rus/st.xml", "z");
    writeBytes(folder.path() / "GameData/Config/file.ltx", "f");
    // The target is relative to the folder that holds the link, so this leads to
    // GameData/Config/Weapons. The expected path keeps the name of the link, while W_AK74.ltx is
    // still found behind it.
    std::filesystem::create_directory_symlink("Weapons", folder.path() / "GameData/Config/link");
    std::filesystem::create_symlink("nowhere", folder.path() / "GameData/Config/dangling");
    struct Case {
        const char* path;
        const char* native;
    };
    // Compare the two cases with "..": misc exists, so matching goes on after it and weapons
    // becomes Weapons; missing does not, so weapons after it stays as written, although the folder
    // is there. A plain file or a dangling link has no names below it, so the x after it stays
    // too.
    const Case cases[] = {
        { "gamedata\\config\\weapons\\w_ak74.ltx", "GameData/Config/Weapons/W_AK74.ltx" },
        { "GAMEDATA//Config\\\\weapons\\W_AK74.ltx ", "GameData/Config/Weapons/W_AK74.ltx" },
        { "gamedata\\config\\weapons\\missing.ltx", "GameData/Config/Weapons/missing.ltx" },
        { "gamedata\\config\\mp\\Sub\\X.ltx", "GameData/Config/mp/Sub/X.ltx" },
        { "gamedata\\config\\misc\\..\\weapons\\w_ak74.ltx", "GameData/Config/misc/../Weapons/W_AK74.ltx" },
        { "gamedata\\config\\missing\\..\\weapons\\w_ak74.ltx", "GameData/Config/missing/../weapons/w_ak74.ltx" },
        { "gamedata\\config\\file.ltx\\x", "GameData/Config/file.ltx/x" },
        { "gamedata\\.\\config\\text\\RUS\\st.xml", "GameData/./Config/Text/rus/st.xml" },
        { "gamedata\\config\\link\\w_ak74.ltx", "GameData/Config/link/W_AK74.ltx" },
        { "gamedata\\config\\dangling\\x", "GameData/Config/dangling/x" },
    };
    const std::string game = folder.gamePath();
    for (const Case& c : cases) {
        const std::string expected = (folder.path() / c.native).string();
        // Paths are compared as text, because several spellings can lead to the same file and the
        // exact one matters here.
        EXPECT_EQ(nativePath(game + c.path).string(), expected) << c.path;
        EXPECT_EQ(nativeText(game + c.path), expected) << c.path;
        // The same when the path as written is known to name nothing.
        const std::string literal = literalNative(game + c.path);
        // nativeTextOfMissing expects a path that names nothing. Where the file system itself
        // ignores letter case, the literal path may exist, and the case is skipped.
        if (!std::filesystem::exists(literal)) {
            EXPECT_EQ(nativeTextOfMissing(literal), expected) << c.path;
        }
    }
}

#endif

} // namespace
} // namespace quillet
