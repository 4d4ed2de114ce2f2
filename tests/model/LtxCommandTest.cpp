/*
 * Runs the command-line program's ltx commands on small files in a temporary folder and compares
 * the printed text, the exit status and the bytes left on disk. Status 0 means written, 1 a
 * refused or failed write, 2 wrong usage.
 */
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::readBytes;
using test::runCli;
using test::TempFolder;
using test::writeBytes;

TEST(LtxCommandTest, ReadsAndWritesKeysOfAGamePath)
{
    TempFolder folder;
    writeBytes(folder.path() / "Config/W_AK74.ltx", "[wpn_ak74]:base\r\ncost = 1500 ; rubles\r\n[second]\r\n");
    // A path as the editor forms it: backslashes, any letter case.
    const std::string file = folder.gamePath() + "config\\w_ak74.ltx";

    // get prints the value with its trailing comment, while getint keeps the number alone and
    // prints the given default, 7, for a key that is absent.
    EXPECT_EQ(runCli({ "ltx", "get", file, "WPN_AK74", "cost" }).output, "1500 ; rubles\n");
    EXPECT_EQ(runCli({ "ltx", "getint", file, "wpn_ak74", "cost", "7" }).output, "1500\n");
    EXPECT_EQ(runCli({ "ltx", "getint", file, "wpn_ak74", "weight", "7" }).output, "7\n");
    EXPECT_EQ(runCli({ "ltx", "sections", file }).output, "wpn_ak74\nsecond\n");

    // The value brings its own leading blank, yet the line ends up with one blank after the equals
    // sign, and its comment stays.
    EXPECT_EQ(runCli({ "ltx", "set", file, "wpn_ak74", "cost", " 2000" }).status, 0);
    EXPECT_EQ(
        readBytes(folder.path() / "Config/W_AK74.ltx"), "[wpn_ak74]:base\r\ncost = 2000 ; rubles\r\n[second]\r\n");
}

TEST(LtxCommandTest, RefusedWritesFailAndChangeNothing)
{
    TempFolder folder;
    const std::string original = "[s]\r\nk=1\r\n";
    writeBytes(folder.path() / "f.ltx", original);
    const std::string file = folder.file("f.ltx");
    // Written as given, this value would end its line and open a new section.
    EXPECT_EQ(runCli({ "ltx", "set", file, "s", "k", "1\r\n[evil]" }).status, 1);
    EXPECT_EQ(runCli({ "ltx", "set", folder.file("missing/f.ltx"), "s", "k", "1" }).status, 1);
    EXPECT_EQ(readBytes(folder.path() / "f.ltx"), original);
    EXPECT_EQ(runCli("ltx frobnicate").status, 2);
    // A default that is no 32-bit number is a usage error, not a crash.
    for (const char* fallback : { "abc", "99999999999", "7x", "" })
        EXPECT_EQ(runCli({ "ltx", "getint", file, "s", "k", fallback }).status, 2) << fallback;
}

} // namespace
} // namespace quillet
