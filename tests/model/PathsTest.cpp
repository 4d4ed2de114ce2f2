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
    EXPECT_FALSE(isFile(game + "gamedata\\config"));
    EXPECT_FALSE(isFile(game + "gamedata\\config\\weapons\\w_missing.ltx"));
    EXPECT_FALSE(readFile(game + "nothing").has_value());
}

TEST(PathsTest, AtomicWritesAndCopies)
{
    TempFolder folder;
    const std::string file = folder.file("a.ltx");
    ASSERT_TRUE(writeFileAtomic(file, "first"));
    ASSERT_TRUE(writeFileAtomic(file, "second"));
    EXPECT_EQ(readBytes(file), "second");
    ASSERT_TRUE(copyFileAtomic(file, folder.file("a.ltx.bak")));
    EXPECT_EQ(readBytes(folder.file("a.ltx.bak")), "second");
    EXPECT_FALSE(copyFileAtomic(folder.file("none"), folder.file("a.ltx")));
    EXPECT_EQ(readBytes(file), "second");
    EXPECT_FALSE(writeFileAtomic(folder.file("no/folder/file"), "x"));
}

} // namespace
} // namespace quillet
