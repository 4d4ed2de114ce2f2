#include "textures/DdsDecoder.h"

#include "tools/DdsWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace quillet
{
namespace
{

using Rgba = std::array<std::uint8_t, 4>;

Rgba at(const RgbaImage& image, int x, int y)
{
    const std::uint8_t* p = image.pixel(x, y);
    return { p[0], p[1], p[2], p[3] };
}

// A picture of 4 × 4 blocks of flat colour, each block its own colour of the
// list (row by row). Colours made of 0 and 255 survive every format exactly.
RgbaImage blocks(int width, int height, const std::vector<Rgba>& colours)
{
    RgbaImage image(width, height);
    const int blocksWide = (width + 3) / 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba& colour = colours[((y / 4) * blocksWide + x / 4) % colours.size()];
            std::copy(colour.begin(), colour.end(), image.pixel(x, y));
        }
    return image;
}

// Puts a header field (little-endian) in place.
void overwrite(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    std::string field;
    for (int i = 0; i < 4; ++i)
        field += char((value >> (8 * i)) & 0xFF);
    bytes.replace(offset, 4, field);
}

const Rgba kRed { 255, 0, 0, 255 };
const Rgba kGreen { 0, 255, 0, 255 };
const Rgba kBlue { 0, 0, 255, 255 };
const Rgba kWhite { 255, 255, 255, 255 };
const Rgba kClear { 0, 0, 0, 0 };

struct FormatCase {
    const char* name;
    DdsFormat format;
};

const FormatCase kFormats[] = {
    { "DXT1", DdsFormat::Dxt1 },
    { "DXT3", DdsFormat::Dxt3 },
    { "DXT5", DdsFormat::Dxt5 },
    { "A8R8G8B8", DdsFormat::Bgra32 },
    { "A8B8G8R8", DdsFormat::Rgba32 },
    { "R8G8B8", DdsFormat::Bgr24 },
};

TEST(DdsDecoderTest, EveryFormatGivesBackItsPicture)
{
    const RgbaImage picture = blocks(8, 8, { kRed, kGreen, kBlue, kWhite });
    for (const FormatCase& c : kFormats) {
        const DecodedImage decoded = decodeDds(encodeDds(picture, c.format));

        ASSERT_TRUE(decoded.problem.empty()) << c.name << ": " << decoded.problem;
        ASSERT_EQ(decoded.image.width, 8) << c.name;
        ASSERT_EQ(decoded.image.height, 8) << c.name;
        EXPECT_EQ(decoded.image.pixels, picture.pixels) << c.name;
    }
}

TEST(DdsDecoderTest, OddSizesReadEveryPixelAndNoMore)
{
    // 5 × 3: the blocks of the compressed formats hang over the edge, and the
    // rows of the uncompressed ones are not a multiple of four bytes long.
    const RgbaImage picture = blocks(5, 3, { kRed, kBlue });
    for (const FormatCase& c : kFormats) {
        const DecodedImage decoded = decodeDds(encodeDds(picture, c.format));

        ASSERT_TRUE(decoded.problem.empty()) << c.name << ": " << decoded.problem;
        ASSERT_EQ(decoded.image.pixels.size(), 5u * 3 * 4) << c.name;
        EXPECT_EQ(at(decoded.image, 3, 2), kRed) << c.name;
        EXPECT_EQ(at(decoded.image, 4, 2), kBlue) << c.name;
    }
}

TEST(DdsDecoderTest, TransparencySurvivesAsEachFormatKeepsIt)
{
    RgbaImage picture = blocks(8, 4, { kRed, kClear });
    // A half-transparent block: DXT1 keeps only on or off, DXT3 four bits,
    // DXT5 and the uncompressed formats (nearly) all eight.
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            picture.pixel(x, y)[3] = 0x88, picture.pixel(x, y)[2] = 255;
    struct Case {
        DdsFormat format;
        int alpha; // of the half-transparent block as read back
        int tolerance;
    };
    const Case cases[] = {
        { DdsFormat::Dxt1, 255, 0 }, // alpha ≥ 128 counts as opaque
        { DdsFormat::Dxt3, 0x88, 0 }, { DdsFormat::Dxt5, 0x88, 2 }, { DdsFormat::Bgra32, 0x88, 0 },
        { DdsFormat::Bgr24, 255, 0 }, // no alpha: opaque
    };
    for (const Case& c : cases) {
        const DecodedImage decoded = decodeDds(encodeDds(picture, c.format));
        ASSERT_TRUE(decoded.problem.empty()) << decoded.problem;
        EXPECT_EQ(at(decoded.image, 1, 1)[3], 255) << int(c.format);
        EXPECT_NEAR(at(decoded.image, 5, 1)[3], c.alpha, c.tolerance) << int(c.format);
    }

    // DXT1's one-bit alpha: a fully transparent block stays transparent.
    const DecodedImage dxt1 = decodeDds(encodeDds(blocks(8, 4, { kRed, kClear }), DdsFormat::Dxt1));
    EXPECT_EQ(at(dxt1.image, 5, 1)[3], 0);
    EXPECT_EQ(at(dxt1.image, 1, 1), kRed);
}

TEST(DdsDecoderTest, ReadsAHeaderWrittenByHand)
{
    // A 2 × 1 A8R8G8B8 texture laid out byte by byte as the format's
    // documentation describes it, independent of our own writer.
    std::string bytes = "DDS ";
    const std::uint32_t header[31] = { 124, 0x100F, 1, 2, 8, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0x41, 0,
        32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, 0x1000, 0, 0, 0, 0 };
    for (std::uint32_t value : header)
        for (int i = 0; i < 4; ++i)
            bytes += char((value >> (8 * i)) & 0xFF);
    ASSERT_EQ(bytes.size(), 128u);
    bytes += std::string("\x10\x20\x30\x40\xFF\x00\x80\xFF", 8); // blue, green, red, alpha per pixel

    const DecodedImage decoded = decodeDds(bytes);

    ASSERT_TRUE(decoded.problem.empty()) << decoded.problem;
    ASSERT_EQ(decoded.image.width, 2);
    ASSERT_EQ(decoded.image.height, 1);
    EXPECT_EQ(at(decoded.image, 0, 0), (Rgba { 0x30, 0x20, 0x10, 0x40 }));
    EXPECT_EQ(at(decoded.image, 1, 0), (Rgba { 0x80, 0x00, 0xFF, 0xFF }));
}

TEST(DdsDecoderTest, DamagedFilesGiveNoPictureAndSayWhy)
{
    const std::string dxt5 = encodeDds(blocks(8, 8, { kRed }), DdsFormat::Dxt5);
    const std::string bgr = encodeDds(blocks(8, 8, { kRed }), DdsFormat::Bgr24);
    const auto patched = [](std::string bytes, std::size_t offset, std::uint32_t value) {
        overwrite(bytes, offset, value);
        return bytes;
    };
    const auto fourCc = [](const char* code) {
        return std::uint32_t(std::uint8_t(code[0])) | std::uint32_t(std::uint8_t(code[1])) << 8
            | std::uint32_t(std::uint8_t(code[2])) << 16 | std::uint32_t(std::uint8_t(code[3])) << 24;
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* said; // a part of the reason
    };
    const Case cases[] = {
        { "empty file", "", "не файл DDS" },
        { "wrong magic", "DDX" + dxt5.substr(3), "не файл DDS" },
        { "a JPEG file", "\xFF\xD8\xFF\xE0" + dxt5.substr(4), "не файл DDS" },
        { "cut inside the header", dxt5.substr(0, 100), "обрезан" },
        { "last block cut short", dxt5.substr(0, dxt5.size() - 1), "обрезан" },
        { "last row cut short", bgr.substr(0, bgr.size() - 1), "обрезан" },
        { "header only", dxt5.substr(0, 128), "обрезан" },
        { "65536 × 65536", patched(patched(dxt5, 12, 65536), 16, 65536), "65536 × 65536" },
        { "16384 × 16384 in a small file", patched(patched(dxt5, 12, 16384), 16, 16384), "обрезан" },
        { "no width", patched(dxt5, 16, 0), "0 × 8" },
        { "width beyond 32 bits signed", patched(dxt5, 16, 0xFFFFFFFF), "4294967295" },
        { "header size not 124", patched(dxt5, 4, 100), "100" },
        { "DX10 extended header", patched(dxt5, 84, fourCc("DX10")), "«DX10»" },
        { "premultiplied DXT2", patched(dxt5, 84, fourCc("DXT2")), "«DXT2»" },
        { "numeric code", patched(dxt5, 84, 113), "0x00000071" },
        { "16-bit uncompressed", patched(bgr, 88, 16), "16 битами" },
        { "luminance", patched(bgr, 80, 0x20000), "не RGB" },
    };
    for (const Case& c : cases) {
        const DecodedImage decoded = decodeDds(c.bytes);
        EXPECT_TRUE(decoded.image.isEmpty()) << c.what;
        EXPECT_TRUE(decoded.image.pixels.empty()) << c.what;
        EXPECT_NE(decoded.problem.find(c.said), std::string::npos) << c.what << ": " << decoded.problem;
    }
}

TEST(DdsDecoderTest, MipLevelsAfterTheTopOneAreLeftAlone)
{
    // A file with a second level behind the first: only the first is read.
    const std::string top = encodeDds(blocks(8, 8, { kGreen }), DdsFormat::Dxt5);
    const std::string next = encodeDds(blocks(4, 4, { kRed }), DdsFormat::Dxt5);
    std::string bytes = top + next.substr(128);
    overwrite(bytes, 28, 2);

    const DecodedImage decoded = decodeDds(bytes);

    ASSERT_EQ(decoded.image.width, 8);
    EXPECT_EQ(at(decoded.image, 7, 7), kGreen);
}

} // namespace
} // namespace quillet
