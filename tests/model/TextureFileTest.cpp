/*
 * Checks which file a texture is loaded from and what the caller gets when that fails. loadTexture
 * looks for a DDS in the game folder first and falls back to a JPEG in the program's data folder
 * only when there is no such DDS. The result carries the picture, the path of the file used and a
 * problem text. Each test lays out the two temporary folders before loading, and the last one also
 * sets file times, which decide whether a decoded picture is used again.
 */
#include "textures/TextureFile.h"

#include "support/TempFolder.h"
#include "tools/DdsWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeBytes;

// Pixels are four bytes each, red first and alpha last, hence the step of 4. Alpha is set to 255
// to make the picture opaque.
RgbaImage flat(int width, int height, std::uint8_t red)
{
    RgbaImage image(width, height);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        image.pixels[i] = red, image.pixels[i + 3] = 255;
    return image;
}

// The test framework builds a new fixture for every test, so each starts with two empty folders of
// its own.
class TextureFileTest : public ::testing::Test
{
protected:
    TextureSources sources() const { return { game.gamePath(), program.gamePath() }; }
    fs::path gameTexture(const char* name) const { return game.path() / "gamedata/textures/ui" / name; }
    fs::path programTexture(const char* name) const { return program.path() / "data" / name; }

    TempFolder game;
    TempFolder program;
};

TEST_F(TextureFileTest, TheGamesOwnDdsComesFirstInAnyLetterCase)
{
    writeBytes(
        game.path() / "GameData/Textures/UI/UI_Icon_Equipment.DDS", encodeDds(flat(4, 4, 90), DdsFormat::Dxt5));
    // These bytes are no JPEG, so choosing this file by mistake would not give the picture checked
    // below.
    writeBytes(programTexture("ui_icon_equipment.jpg"), "not read");

    const LoadedTexture loaded = loadTexture(sources(), kEquipmentTexture);

    EXPECT_TRUE(loaded.problem.empty()) << loaded.problem;
    // The path comes back in the lower-case spelling that was asked for, with backslashes, not as
    // the file is spelled on disk.
    EXPECT_EQ(loaded.file, game.gamePath() + "gamedata\\textures\\ui\\ui_icon_equipment.dds");
    ASSERT_EQ(loaded.image->width, 4);
    // DXT5 keeps red in five bits. Level 11 of 31 comes back as 90, so the value can be compared
    // exactly.
    EXPECT_EQ(loaded.image->pixel(3, 3)[0], 90);
}

TEST_F(TextureFileTest, WithoutTheGamesFileTheProgramsJpegIsRead)
{
    // A DDS for another texture must not stand in for the one asked for.
    writeBytes(gameTexture("ui_icons_npc.dds"), encodeDds(flat(4, 4, 90), DdsFormat::Dxt5));
    // The file opens with the JPEG start marker but holds no picture. The failed decoding is what
    // shows that this file was chosen.
    writeBytes(programTexture("ui_icon_equipment.jpg"), "\xFF\xD8 cut short");

    const LoadedTexture loaded = loadTexture(sources(), kEquipmentTexture);

    EXPECT_EQ(loaded.file, program.gamePath() + "data\\ui_icon_equipment.jpg");
    EXPECT_TRUE(loaded.image->isEmpty());
    EXPECT_NE(loaded.problem.find("JPEG"), std::string::npos) << loaded.problem;
}

TEST_F(TextureFileTest, NoFileGivesAnEmptyPictureWithoutAWord)
{
    const LoadedTexture loaded = loadTexture(sources(), kNpcTexture);

    EXPECT_TRUE(loaded.file.empty());
    EXPECT_TRUE(loaded.problem.empty());
    // The picture pointer is set even when nothing was found, so callers can ask isEmpty() without
    // a null check.
    ASSERT_NE(loaded.image, nullptr);
    EXPECT_TRUE(loaded.image->isEmpty());
}

TEST_F(TextureFileTest, ADamagedDdsSaysWhyAndIsNotReplacedByTheJpeg)
{
    const std::string whole = encodeDds(flat(8, 8, 90), DdsFormat::Dxt5);
    // DXT5 packs every 4x4 square into 16 bytes, so this takes away exactly one block while the
    // header stays whole.
    writeBytes(gameTexture("ui_icon_equipment.dds"), whole.substr(0, whole.size() - 16));
    writeBytes(programTexture("ui_icon_equipment.jpg"), "\xFF\xD8 cut short");

    const LoadedTexture loaded = loadTexture(sources(), kEquipmentTexture);

    // The path still names the DDS, so the user learns which file is damaged.
    EXPECT_TRUE(loaded.file.ends_with(".dds")) << loaded.file;
    EXPECT_TRUE(loaded.image->isEmpty());
    EXPECT_NE(loaded.problem.find("обрезан"), std::string::npos) << loaded.problem;
}

TEST_F(TextureFileTest, AnUnchangedFileIsDecodedOncePerVersion)
{
    const fs::path file = gameTexture("ui_icon_equipment.dds");
    const auto setOld = [&](int secondsAgo) {
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    };
    writeBytes(file, encodeDds(flat(4, 4, 90), DdsFormat::Dxt5));
    setOld(60);

    const LoadedTexture first = loadTexture(sources(), kEquipmentTexture);
    const LoadedTexture again = loadTexture(sources(), kEquipmentTexture);
    // This compares the pointers, not the pixels: equal pointers mean the earlier picture was
    // handed out again.
    EXPECT_EQ(again.image, first.image) << "the same version is not decoded again";

    // Changed, same size: the new time stamp tells.
    fs::remove(file);
    writeBytes(file, encodeDds(flat(4, 4, 30), DdsFormat::Dxt5));
    // Thirty seconds differs from the first stamp and is still old enough for the stamp to be
    // relied on.
    setOld(30);
    const LoadedTexture changed = loadTexture(sources(), kEquipmentTexture);
    EXPECT_NE(changed.image, first.image);
    EXPECT_EQ(changed.image->pixel(0, 0)[0], 30);

    // Written just now: its time stamp may not show a second change yet, so
    // every load reads it again.
    fs::remove(file);
    writeBytes(file, encodeDds(flat(4, 4, 60), DdsFormat::Dxt5));
    const LoadedTexture fresh = loadTexture(sources(), kEquipmentTexture);
    const LoadedTexture freshAgain = loadTexture(sources(), kEquipmentTexture);
    // The bytes are the same both times, so only a different pointer can show that the file was
    // decoded again.
    EXPECT_NE(freshAgain.image, fresh.image);
    EXPECT_EQ(freshAgain.image->pixel(0, 0)[0], 60);
}

} // namespace
} // namespace quillet
