/*
 * Checks the pixels cutIcon produces, on small textures built in memory. Transparent parts of the
 * texture take the background colour, while parts of the rectangle beyond the texture come out
 * black, and every expected pixel is opaque. The last test also takes the way from stored grid
 * cells through gridCellsToPixels and cutRectangle to the finished cut.
 */
#include "items/IconCut.h"

#include <gtest/gtest.h>

#include <array>

namespace quillet
{
namespace
{

using Rgba = std::array<std::uint8_t, 4>;

// Copies the four bytes into an array, so that EXPECT_EQ compares and prints values and not
// pointers.
Rgba at(const RgbaImage& image, int x, int y)
{
    const std::uint8_t* p = image.pixel(x, y);
    return { p[0], p[1], p[2], p[3] };
}

TEST(IconCutTest, AlphaIsComposedOverTheBackground)
{
    // One row of four pixels: opaque, transparent, half and a quarter covered.
    RgbaImage texture(4, 1);
    const Rgba pixels[] = { { 200, 100, 0, 255 }, { 200, 100, 0, 0 }, { 200, 100, 0, 128 }, { 0, 0, 0, 64 } };
    for (int x = 0; x < 4; ++x)
        std::copy(pixels[x].begin(), pixels[x].end(), texture.pixel(x, 0));

    const RgbaImage icon = cutIcon(texture, { 0, 0, 4, 1 }, Rgb { 240, 240, 240 });

    EXPECT_EQ(at(icon, 0, 0), (Rgba { 200, 100, 0, 255 }));
    EXPECT_EQ(at(icon, 1, 0), (Rgba { 240, 240, 240, 255 }));
    // Red at alpha 128: (200·128 + 240·127 + 127) / 255 = 56207 / 255, cut to 220.
    EXPECT_EQ(at(icon, 2, 0), (Rgba { 220, 170, 120, 255 }));
    // Black at alpha 64: (0 + 240·191 + 127) / 255 = 45967 / 255, cut to 180.
    EXPECT_EQ(at(icon, 3, 0), (Rgba { 180, 180, 180, 255 }));
}

TEST(IconCutTest, TakesTheRectangleAndLeavesWhatLiesBeyondTheTextureBlack)
{
    // A 3 × 2 texture whose pixels count up in red.
    RgbaImage texture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Gives 10 20 30 in the upper row and 40 50 60 in the lower. No pixel is 0, so black
            // in the result can only mean "outside".
            texture.pixel(x, y)[0] = std::uint8_t(10 * (y * 3 + x) + 10);
            texture.pixel(x, y)[3] = 255;
        }
    struct Case {
        const char* what;
        TextureCut cut;
        std::vector<int> reds; // row by row; 0 is black
    };
    // The cut { 2, 1, 2, 2 } meets the texture only in its first pixel, the 60, and { -1, -1, 2, 2
    // } only in its last, the 10. In the far case left plus width is 2147484000, more than a
    // 32-bit int holds, so a bounds check must not add them in that type.
    const Case cases[] = {
        { "inside", { 1, 0, 2, 2 }, { 20, 30, 50, 60 } },
        { "over the right and bottom edges", { 2, 1, 2, 2 }, { 60, 0, 0, 0 } },
        { "over the left and top edges", { -1, -1, 2, 2 }, { 0, 0, 0, 10 } },
        { "wholly outside", { 5, 5, 1, 1 }, { 0 } },
        { "far outside, sums beyond 32 bits", { 2147483000, 0, 1000, 1 }, std::vector<int>(1000, 0) },
    };
    for (const Case& c : cases) {
        const RgbaImage icon = cutIcon(texture, c.cut, Rgb { 240, 240, 240 });
        // The size is asserted first, because the loop below finds its pixels by the size of the
        // cut and would read past a smaller icon.
        ASSERT_EQ(icon.width, c.cut.width) << c.what;
        ASSERT_EQ(icon.height, c.cut.height) << c.what;
        for (int i = 0; i < int(c.reds.size()); ++i) {
            const Rgba pixel = at(icon, i % c.cut.width, i / c.cut.width);
            EXPECT_EQ(pixel, (Rgba { std::uint8_t(c.reds[i]), 0, 0, 255 })) << c.what << " pixel " << i;
        }
    }
}

// Every colour under every alpha, on each channel against its own
// background: the composition rounds as (c·a + b·(255 − a) + 127) / 255.
TEST(IconCutTest, ComposesEveryColourAndAlphaRoundedAlike)
{
    // The column is the colour and the row the alpha, so one picture holds all 65536 pairs.
    RgbaImage texture(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int colour = 0; colour < 256; ++colour) {
            std::uint8_t* p = texture.pixel(colour, alpha);
            p[0] = std::uint8_t(colour);
            // The complement and the XOR also run through all 256 values, each in another order.
            // With a different background per channel, swapped channels would show.
            p[1] = std::uint8_t(255 - colour);
            p[2] = std::uint8_t(colour ^ 0x5a);
            p[3] = std::uint8_t(alpha);
        }
    const Rgb background { 240, 17, 0 };
    const RgbaImage icon = cutIcon(texture, { 0, 0, 256, 256 }, background);
    auto expected = [](int colour, int alpha, int behind) {
        // Adding 127 before the division rounds to the nearest: over 0, colour 1 gives 1 at alpha
        // 128 (255 / 255) but 0 at alpha 127 (254 / 255).
        return std::uint8_t((colour * alpha + behind * (255 - alpha) + 127) / 255);
    };
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int colour = 0; colour < 256; ++colour) {
            const Rgba want { expected(colour, alpha, background.red),
                expected(255 - colour, alpha, background.green), expected(colour ^ 0x5a, alpha, background.blue),
                255 };
            ASSERT_EQ(at(icon, colour, alpha), want) << "colour " << colour << " alpha " << alpha;
        }
}

// Call of Pripyat's equipment sheet is 1024 × 2048 and a pistol sits at
// row 26, below the first 1024 pixels: nothing may take the sheet as square.
TEST(IconCutTest, CutsBelowTheFirst1024RowsOfATallSheet)
{
    RgbaImage sheet(1024, 2048);
    // Only the cells at column 4, row 26 are painted, 2 x 1 cells of 50 pixels: x 200 to 299, y
    // 1300 to 1349.
    for (int y = 1300; y < 1350; ++y)
        for (int x = 200; x < 300; ++x) {
            std::uint8_t* p = sheet.pixel(x, y);
            p[0] = 10;
            p[1] = 20;
            p[2] = 30;
            p[3] = 255;
        }
    const auto cut = cutRectangle(TData(gridCellsToPixels(TData("4"))), TData(gridCellsToPixels(TData("26"))),
        TData(gridCellsToPixels(TData("2"))), TData(gridCellsToPixels(TData("1"))));
    ASSERT_TRUE(cut);
    EXPECT_EQ(*cut, (TextureCut { 200, 1300, 100, 50 }));
    const RgbaImage icon = cutIcon(sheet, *cut, Rgb { 240, 240, 240 });
    // Steps of 7 and 9 take a sample that still reaches the last row, 49, and the last column, 99.
    for (int y = 0; y < 50; y += 7)
        for (int x = 0; x < 100; x += 9)
            ASSERT_EQ(at(icon, x, y), (Rgba { 10, 20, 30, 255 })) << x << "," << y;
}

} // namespace
} // namespace quillet
