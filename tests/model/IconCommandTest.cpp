/*
 * Runs the icon and fullicon commands of the command line program on the sample game and compares
 * the PNG files they write, byte for byte, with pictures made in the test process. Both sides
 * start from the same DDS texture, and the expected side goes through cutIcon and encodePng with a
 * rectangle written out in the test. Requests that give no picture are judged by their exit status
 * and by the output file not being there. The last test leaves the program out: it reads each
 * record through the model, cuts its icon and looks at the pixels.
 */
#include "core/Paths.h"
#include "items/GameModel.h"
#include "items/IconCut.h"
#include "items/IconRecord.h"
#include "items/RecordReader.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"
#include "textures/DdsDecoder.h"
#include "textures/PngEncoder.h"
#include "textures/TextureFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;
using test::readBytes;
using test::runCli;
using test::sampleGame;
using test::TempFolder;

// The slash at the end matters, because paths below are made by plain joining of strings.
const std::string kSampleGame = sampleGame().string() + "/";

// Folder and extension are added here, so the name must hold neither.
RgbaImage sampleTexture(std::string_view name)
{
    return decodeDds(readFile(kSampleGame + "gamedata/textures/ui/" + std::string(name) + ".dds").value()).image;
}

// quillet-cli --game GAME COMMAND... PNG
std::vector<std::string> arguments(const fs::path& game, const std::string& command, const fs::path& png)
{
    // Only the command is split into words. The two paths are pushed whole, so a space in a folder
    // name does not break them apart.
    std::vector<std::string> all { "--game", game.string() };
    for (const auto& word : test::words(command))
        all.push_back(word);
    all.push_back(png.string());
    return all;
}

// The sample game started as the pages start it, for reading records.
class SampleGame
{
public:
    SampleGame()
    {
        // The path has to be in its cell before runStart, which works on the same cells.
        cells.cell("gamepath") = kSampleGame;
        model.runStart();
    }

    // The reader hands over each value through onValue as one TData: its integer is the value's
    // number and its rest the content. A number reported twice keeps the later content.
    RecordValues record(Category category, int index)
    {
        RecordReader reader(cells, category);
        RecordValues values;
        reader.onValue = [&](const TData& value) { values[value.toInteger()] = value.rest(); };
        reader.readItem(TData(index));
        return values;
    }

    int count(Category category) { return int(cells.cell(categoryInfo(category).namesCell).list()->size()); }

    // Must stay declared before the model, whose initializer takes the cells.
    CellStore cells;
    GameModel model { cells };
};

TEST(IconCommandTest, WritesTheCutOfTheItemsGridRectangleOverThePage)
{
    struct Case {
        const char* arguments; // category and index
        const char* item;
        TextureCut cut; // from the sample game's README
    };
    // A grid cell is 50 pixels: wpn_svd at column 10, 6 x 2 cells, gives left 500, width 300 and
    // height 100. An artefact has a position only and is expected to be one cell, 50 x 50.
    const Case cases[] = {
        { "slot2 0", "wpn_ak74 (0, 0, 5 x 2)", { 0, 0, 250, 100 } },
        { "slot2 2", "wpn_svd (10, 0, 6 x 2)", { 500, 0, 300, 100 } },
        { "slot1 3", "wpn_colt1911 (6, 4, 2 x 2)", { 300, 200, 100, 100 } },
        { "ammo 7", "ammo_12x70_buck (8, 6, 2 x 1)", { 400, 300, 100, 50 } },
        { "outfit 4", "ecolog_outfit (8, 8, 2 x 2)", { 400, 400, 100, 100 } },
        { "artefact 5", "af_rusty_thorn (5, 12)", { 250, 600, 50, 50 } },
    };
    const RgbaImage texture = sampleTexture(kEquipmentTexture);
    TempFolder out;
    for (const Case& c : cases) {
        const fs::path png = out.path() / "icon.png";
        // Every round writes to the same path. Should a run write nothing, the picture of the case
        // before would still lie there and differ from the expected one.
        const auto result = runCli(arguments(sampleGame(), std::string("icon ") + c.arguments, png));

        EXPECT_EQ(result.status, 0) << c.item;
        EXPECT_EQ(readBytes(png), encodePng(cutIcon(texture, c.cut, kPageBackground)).value()) << c.item;
    }
}

TEST(IconCommandTest, FullIconWritesTheOutfitsFigure)
{
    TempFolder out;
    const fs::path png = out.path() / "figure.png";

    const auto result = runCli(arguments(sampleGame(), "fullicon 5", png));

    // exo_outfit: npc_icon_exo_outfit at x=128 y=704, so top 704 − 384.
    EXPECT_EQ(result.status, 0);
    const RgbaImage texture = sampleTexture(kNpcTexture);
    // Left 128, top 320, width 128, height 320: the second pair is the size of the figure, and
    // only by chance the same numbers as its corner.
    EXPECT_EQ(readBytes(png), encodePng(cutIcon(texture, { 128, 320, 128, 320 }, kPageBackground)).value());
}

TEST(IconCommandTest, RefusesWhatGivesNoPictureAndWritesNothing)
{
    // A copy of the game, because the cases below replace and delete its equipment texture.
    TempFolder game;
    game.copyFrom(sampleGame());
    const std::string textures = game.file("gamedata/textures/ui/");
    const std::string equipment = readBytes(textures + "ui_icon_equipment.dds");
    struct Case {
        const char* what;
        const char* arguments;
        std::string equipmentDds; // empty: no file
        // 2 is for a command line that names no known category, 1 for a well-formed request that
        // yields no picture.
        int status;
    };
    const Case cases[] = {
        { "no category", "icon 0", equipment, 2 },
        { "unknown category", "icon helmet 0", equipment, 2 },
        { "no such item", "icon slot2 99", equipment, 1 },
        { "no texture anywhere", "icon slot2 0", "", 1 },
        { "a texture cut short", "icon slot2 0", equipment.substr(0, 5000), 1 },
        { "no outfit", "fullicon 6", equipment, 1 },
    };
    TempFolder out;
    for (const Case& c : cases) {
        // Each case starts without the texture and writes its own, so nothing is left over from
        // the one before; the case with an empty string goes without.
        fs::remove(textures + "ui_icon_equipment.dds");
        if (!c.equipmentDds.empty())
            test::writeBytes(textures + "ui_icon_equipment.dds", c.equipmentDds);
        const fs::path png = out.path() / "icon.png";
        fs::remove(png);

        const auto result = runCli(arguments(game.path(), c.arguments, png));

        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_FALSE(fs::exists(png)) << c.what;
    }
}

// Each item of the sample game has a tile of its own in the texture: a
// silhouette in the item's colour on a transparent ground.
TEST(SampleTexturesTest, EveryItemsIconShowsItsOwnSilhouette)
{
    SampleGame game;
    const RgbaImage texture = sampleTexture(kEquipmentTexture);
    // Stops here if the texture did not decode, as every cut below would fail for that one reason.
    ASSERT_FALSE(texture.isEmpty());
    std::vector<std::pair<std::string, RgbaImage>> icons;
    for (Category category : kAllCategories)
        for (int index = 0; index < game.count(category); ++index) {
            const std::string item = std::string(categoryInfo(category).cliName) + " " + std::to_string(index);
            const auto cut = iconCutOfRecord(category, game.record(category, index));
            ASSERT_TRUE(cut) << item;
            // Cut over the page colour, a fully transparent pixel becomes exactly kPageBackground,
            // which is what the count below relies on.
            const RgbaImage icon = cutIcon(texture, *cut, kPageBackground);
            int ground = 0;
            for (int y = 0; y < icon.height; ++y)
                for (int x = 0; x < icon.width; ++x)
                    ground += Rgb { icon.pixel(x, y)[0], icon.pixel(x, y)[1], icon.pixel(x, y)[2] }
                        == kPageBackground;
            const int pixels = icon.width * icon.height;
            // For a 250 x 100 rifle, 25000 pixels, the ground must be more than 2500 and less than
            // 22500. An empty tile or a solid block fails.
            EXPECT_GT(ground, pixels / 10) << item << ": the ground shows the page";
            EXPECT_LT(ground, pixels * 9 / 10) << item << ": a silhouette covers the rest";
            for (const auto& [other, otherIcon] : icons)
                EXPECT_NE(icon.pixels, otherIcon.pixels) << item << " looks like " << other;
            icons.emplace_back(item, icon);
        }
    // A category whose list came out empty would skip the loop unnoticed; the total catches that.
    EXPECT_EQ(icons.size(), 30u);
}

} // namespace
} // namespace quillet
