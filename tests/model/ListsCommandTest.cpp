#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace quillet
{
namespace
{

std::string runCli(const std::string& program, const std::string& arguments)
{
    const std::string command = program + " " + arguments;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), n);
    return output;
}

TEST(ListsCommandTest, PrintsTheStartCellsOfTheSampleGameAsJson)
{
    // Without a trailing separator: the command adds one.
    const std::string output = runCli(QUILLET_CLI, "--game " + test::sampleGame().string() + " lists");
    ASSERT_TRUE(output.starts_with("{\n  \"gamepath\": ")) << output;
    ASSERT_TRUE(output.ends_with("]\n}\n"));
    EXPECT_NE(output.find("\"slot1_sec_name\": [\"wpn_pm\", \"wpn_usp\", \"wpn_fort\", \"wpn_colt1911\"]"),
        std::string::npos);
    EXPECT_NE(output.find("\"weapon_files\": []"), std::string::npos);
    EXPECT_NE(output.find("\"slot1_name\": [\"Пистолет Макарова\", \"USP Compact\""), std::string::npos);
    EXPECT_NE(output.find("\"icon_npc\": [\"npc_icon_novice_outfit;0;384\""), std::string::npos);
    // Texts over several lines keep their line breaks, escaped.
    EXPECT_NE(output.find("стволами.\\r\\n\\t\\tБоеприпасы"), std::string::npos);
    EXPECT_NE(output.find("zone/gamedata\\\\config\\\\misc\\\\outfit.ltx\""), std::string::npos);
}

TEST(ListsCommandTest, WithoutGameFolderUsesTheStoredGamePath)
{
    // A copy of the program beside its own settings file.
    test::TempFolder program;
    const auto cli = program.path() / "quillet-cli";
    std::filesystem::copy_file(QUILLET_CLI, cli);
    test::writeBytes(
        program.path() / "data/quillet.ini", "[main]\r\ngamepath=" + test::sampleGame().string() + "/\r\n");
    const std::string output = runCli(cli.string(), "lists");
    EXPECT_NE(output.find("\"slot2_sec_name\": [\"wpn_ak74\", \"wpn_abakan\""), std::string::npos) << output;
}

} // namespace
} // namespace quillet
