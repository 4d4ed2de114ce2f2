#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace quillet
{
namespace
{

TEST(ListsCommandTest, PrintsTheStartCellsOfTheSampleGameAsJson)
{
    // Without a trailing separator: the command adds one.
    const std::string output = test::runCli({ "--game", test::sampleGame().string(), "lists" }).output;
    ASSERT_TRUE(output.starts_with("{\n  \"gamepath\": ")) << output;
    ASSERT_TRUE(output.ends_with("]\n}\n"));
    EXPECT_NE(output.find("\"slot1_sec_name\": [\"wpn_pm\", \"wpn_usp\", \"wpn_fort\", \"wpn_colt1911\"]"),
        std::string::npos);
    EXPECT_NE(output.find("\"weapon_files\": []"), std::string::npos);
    EXPECT_NE(output.find("\"slot1_name\": [\"Пистолет Макарова\", \"USP Compact\""), std::string::npos);
    EXPECT_NE(output.find("\"icon_npc\": [\"npc_icon_novice_outfit;0;384\""), std::string::npos);
    // Texts over several lines keep their line breaks, escaped.
    EXPECT_NE(output.find("стволами.\\r\\n\\t\\tБоеприпасы"), std::string::npos);
    // The separator the command added is the system's own.
    const std::string separator = std::filesystem::path::preferred_separator == '/' ? "/" : "\\\\";
    EXPECT_NE(output.find("zone" + separator + "gamedata\\\\config\\\\misc\\\\outfit.ltx\""), std::string::npos);
}

TEST(ListsCommandTest, WithoutGameFolderUsesTheStoredGamePath)
{
    // A copy of the program beside its own settings file, in folders named
    // as users name theirs: the program finds its folder by the system's own
    // name for it. On Windows the model names files in Windows-1251, so
    // there the folder must be nameable in it, as a game folder must.
    std::vector<const char8_t*> names { u8"program", u8"Программа" };
#ifndef _WIN32
    names.insert(names.end(), { u8"Łukasz", u8"程序" });
#endif
    for (const char8_t* name : names) {
        test::TempFolder folder;
        const std::filesystem::path program = folder.path() / name;
        const auto cli = program / std::filesystem::path(QUILLET_CLI).filename();
        std::filesystem::create_directories(program);
        std::filesystem::copy_file(QUILLET_CLI, cli);
        test::writeBytes(
            program / "data/quillet.ini", "[main]\r\ngamepath=" + test::sampleGame().string() + "/\r\n");
        const std::string output = test::runProgram(cli, { "lists" }).output;
        EXPECT_NE(output.find("\"slot2_sec_name\": [\"wpn_ak74\", \"wpn_abakan\""), std::string::npos)
            << test::utf8(name) << '\n'
            << output;
    }
}

} // namespace
} // namespace quillet
