/*
 * Runs the "table" command on a game folder and checks the CSV it prints, line by line. runCli
 * returns the exit status and the output, and csvLines cuts that output into a caption line
 * followed by item rows. One test reads the sample game as it is; the other changes a name in a
 * temporary copy first.
 */
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet
{
namespace
{

using test::runCli;

// Cuts at "\r\n" only, so a lone "\n" stays inside its line. Text after the final "\r\n" is
// dropped: "a\r\nb" gives just "a", which makes a missing last line end show up as a wrong line
// count.
std::vector<std::string> csvLines(const std::string& output)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = output.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(output.substr(start, end - start));
    return lines;
}

TEST(TableCommandTest, PrintsTheCaptionsThenOneRowPerItemInDataPointOrder)
{
    struct Case {
        const char* category;
        std::size_t items;
        const char* header;
        const char* firstRowValues; // after the name
    };
    const Case cases[] = {
        // hit_power holds commas, so its field is quoted.
        { "slot2", 6, "название,вес,цена,", ",3.3,2200,30,0.2,\"0.35, 0.39, 0.42, 0.45\",140,1000,900,600,0,2,2" },
        // Weight, box size, then cost.
        { "ammo", 8, "название,вес,упак.,цена,", ",0.2,20,70,1,3,1,1,1,1,1,off,0,off" },
        { "artefact", 6, "название,", ",0.5,1000,0.0,0.0005,0.0,0.0,0.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,0.9" },
    };
    for (const Case& c : cases) {
        const auto result = runCli({ "--game", test::sampleGame().string(), "table", c.category });
        EXPECT_EQ(result.status, 0);
        const auto lines = csvLines(result.output);
        ASSERT_EQ(lines.size(), c.items + 1) << c.category << '\n' << result.output;
        EXPECT_TRUE(lines[0].starts_with(c.header)) << lines[0];
        // Only the end of the row is compared, and its leading comma marks where the name field
        // stops.
        EXPECT_TRUE(lines[1].ends_with(c.firstRowValues)) << lines[1];
    }
}

TEST(TableCommandTest, ANameHoldingASemicolonStaysInItsOwnField)
{
    test::TempFolder game;
    // The edit below goes into this copy, so the sample game stays as other tests expect it.
    game.copyFrom(test::sampleGame());
    const auto table = game.path() / "gamedata/config/text/rus/string_table_enc_zone.xml";
    std::string text = test::readBytes(table);
    // "Медуза" in Windows-1251, given a ";" inside its name.
    const std::string medusa = "\xcc\xe5\xe4\xf3\xe7\xe0";
    text.replace(text.find(medusa), medusa.size(), medusa + "; mod");
    test::writeBytes(table, text);

    const auto result = runCli({ "--game", game.path().string(), "table", "artefact" });
    EXPECT_EQ(result.status, 0);
    const auto lines = csvLines(result.output);
    ASSERT_GE(lines.size(), 2u);
    // The name is printed without quotes because the separator here is the comma, so a semicolon
    // needs none.
    EXPECT_TRUE(lines[1].starts_with("«Медуза; mod»,0.5,1000,")) << lines[1];
    EXPECT_EQ(
        std::count(lines[1].begin(), lines[1].end(), ','), std::count(lines[2].begin(), lines[2].end(), ','));
}

} // namespace
} // namespace quillet
