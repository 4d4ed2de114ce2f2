/*
 * Tables of cases for the arithmetic behind the icons, with no image or game file involved.
 * layoutPicture places a bitmap in an area and names the bands left around it, cutRectangle turns
 * stored values into a cut or refuses them, and gridCellsToPixels scales grid cells to pixels. The
 * two kinds of rectangle are written differently: a PixelRect as left, top, right, bottom, a
 * TextureCut as left, top, width, height.
 */
#include "items/IconGeometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quillet
{
namespace
{

struct LayoutCase {
    const char* what;
    IconDisplayMode mode;
    int bitmapWidth, bitmapHeight, areaWidth, areaHeight;
    PixelRect destination;
    // Compared in order. When all four are there, top and bottom come first at full width, then
    // left and right only as high as the picture, so no two overlap.
    std::vector<PixelRect> bands;
};

// Centre keeps the bitmap's size and halves the difference: 128 x 320 in 100 x 150 starts at -14,
// -85. An odd difference loses its half toward zero, so 49 / 2 gives 24 and -1 / 2 gives 0.
TEST(IconGeometryTest, LayoutOfEachDisplayMode)
{
    using enum IconDisplayMode;
    // Fit scales to the tighter side and halves what remains. A 2:1 picture in 200 x 103 is 100
    // high, which leaves bands of 1.5; that rounds to 2, and the picture gets rows 2 to 101. In
    // 200 x 101 the half pixel rounds to 0 and the picture fills the area.
    const LayoutCase cases[] = {
        { "5 x 2 rifle in the rifle box: bands left and right", Fit, 250, 100, 300, 100, { 25, 0, 275, 100 },
            { { 0, 0, 25, 100 }, { 275, 0, 300, 100 } } },
        { "tall picture scaled to the full height", Fit, 50, 100, 300, 100, { 125, 0, 175, 100 },
            { { 0, 0, 125, 100 }, { 175, 0, 300, 100 } } },
        { "wide picture scaled to the full width", Fit, 200, 50, 200, 100, { 0, 25, 200, 75 },
            { { 0, 0, 200, 25 }, { 0, 75, 200, 100 } } },
        { "exact tie fills the area", Fit, 100, 50, 300, 150, { 0, 0, 300, 150 }, {} },
        { "band of half a pixel rounds to even: 0", Fit, 100, 50, 200, 101, { 0, 0, 200, 101 }, {} },
        { "band of one and a half pixels rounds to even: 2", Fit, 100, 50, 200, 103, { 0, 2, 200, 101 },
            { { 0, 0, 200, 2 }, { 0, 101, 200, 103 } } },
        { "side band of half a pixel rounds to even: 0", Fit, 100, 100, 101, 100, { 0, 0, 101, 100 }, {} },
        { "artefact stretched over its picture", Stretch, 50, 50, 100, 100, { 0, 0, 100, 100 }, {} },
        { "2 x 3 outfit fills the outfit picture", Centre, 100, 150, 100, 150, { 0, 0, 100, 150 }, {} },
        { "larger picture clipped equally", Centre, 128, 320, 100, 150, { -14, -85, 114, 235 }, {} },
        { "odd overhang truncates toward zero", Centre, 101, 151, 100, 150, { 0, 0, 101, 151 }, {} },
        { "smaller picture between four bands", Centre, 51, 50, 100, 150, { 24, 50, 75, 100 },
            { { 0, 0, 100, 50 }, { 0, 100, 100, 150 }, { 0, 50, 24, 100 }, { 75, 50, 100, 100 } } },
        { "empty bitmap: background only", Fit, 0, 0, 300, 100, {}, { { 0, 0, 300, 100 } } },
    };
    for (const auto& c : cases) {
        const PictureLayout layout
            = layoutPicture(c.mode, c.bitmapWidth, c.bitmapHeight, c.areaWidth, c.areaHeight);
        EXPECT_EQ(layout.destination, c.destination) << c.what;
        EXPECT_EQ(layout.bands, c.bands) << c.what;
    }
}

struct CutCase {
    const char* what;
    TData left, top, width, height;
    // Empty where the values give no usable rectangle.
    std::optional<TextureCut> expected;
};

TEST(IconGeometryTest, CutRectangleFromStoredValues)
{
    // Text is read up to the first character that does not fit: "12abc" is 12, while " 5" is 0
    // because of its leading space. A position may be negative or absent, but both sides must be
    // above zero and at most kMaxCutSide.
    const CutCase cases[] = {
        { "whole pixels", 100, 200, 250, 100, TextureCut { 100, 200, 250, 100 } },
        { "reals round half to even", 2.5, 3.5, 75.0, 50.0, TextureCut { 2, 4, 75, 50 } },
        { "text by the text-to-integer rule", "12abc", " 5", "50", "+50", TextureCut { 12, 0, 50, 50 } },
        { "no left and top: the corner", TData(), TData(), 50, 50, TextureCut { 0, 0, 50, 50 } },
        { "zero width", 0, 0, 0, 100, std::nullopt },
        { "no height", 0, 0, 100, TData(), std::nullopt },
        { "negative size", 0, 0, -50, 50, std::nullopt },
        { "longest side allowed", -5, 0, kMaxCutSide, 1, TextureCut { -5, 0, kMaxCutSide, 1 } },
        { "mistyped grid size", 0, 0, 50, 50 * 1000000, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutRectangle(c.left, c.top, c.width, c.height), c.expected) << c.what;
}

TEST(IconGeometryTest, GridCellsToPixels)
{
    // 0.75 cells are 37.5 pixels and go up to 38, while 12.5 goes down to 12. The pair tells
    // rounding to even from always rounding up or cutting off.
    const std::pair<TData, std::int32_t> cases[] = {
        { "3", 150 },
        { "7", 350 },
        { "1.5", 75 },
        { "0.25", 12 }, // 12.5 to the even neighbour
        { "0.75", 38 },
        { "1,5", 750 }, // the comma is skipped
        { "", 0 },
        { TData(), 0 },
        { 2, 100 },
    };
    for (const auto& [cells, pixels] : cases)
        EXPECT_EQ(gridCellsToPixels(cells), pixels) << cells.toText();
}

} // namespace
} // namespace quillet
