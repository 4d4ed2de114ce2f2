#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

namespace quillet
{
namespace
{

std::string runCli(const std::string& arguments)
{
    const std::string command = std::string(QUILLET_CLI) + " " + arguments;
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
    const std::string output = runCli("--game " + test::sampleGame().string() + " lists");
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

} // namespace
} // namespace quillet
