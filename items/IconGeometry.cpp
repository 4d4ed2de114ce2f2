/*
 * Computes where a bitmap lands in a control and which strips around it need filling, and turns
 * the raw cut values of an icon into checked pixel numbers. Each display mode yields one
 * destination plus the bands that cover the rest of the area.
 */
#include "items/IconGeometry.h"

namespace quillet
{

namespace
{

constexpr int kGridCellPixels = 50;

// Callers pass all their bands without checking; one that is empty or inverted, as when the
// picture is larger than the area, is dropped here.
void addBand(std::vector<PixelRect>& bands, PixelRect band)
{
    if (band.width() > 0 && band.height() > 0)
        bands.push_back(band);
}

PictureLayout fit(int bitmapWidth, int bitmapHeight, int areaWidth, int areaHeight)
{
    // Both sizes must be positive here, which layoutPicture ensures before calling.
    const double ratio = static_cast<double>(bitmapHeight) / bitmapWidth;
    PictureLayout layout;
    if (areaHeight >= areaWidth * ratio) {
        // Full width; an exact tie lands here too.
        const int top = roundHalfEven((areaHeight - areaWidth * ratio) / 2);
        // Mirrors the rounded top so both bands are equally high: a 100 by 50 bitmap in a 200 by
        // 103 area has top 1.5, rounded to 2, and bottom 101.
        const int bottom = areaHeight - top;
        addBand(layout.bands, { 0, 0, areaWidth, top });
        addBand(layout.bands, { 0, bottom, areaWidth, areaHeight });
        layout.destination = { 0, top, areaWidth, bottom };
    } else {
        // A 50 by 100 bitmap in a 200 by 200 area has ratio 2 and would be 400 high at full width,
        // so it is drawn 100 wide, from 50 to 150.
        const int left = roundHalfEven((areaWidth - areaHeight / ratio) / 2);
        const int right = areaWidth - left;
        addBand(layout.bands, { 0, 0, left, areaHeight });
        addBand(layout.bands, { right, 0, areaWidth, areaHeight });
        layout.destination = { left, 0, right, areaHeight };
    }
    return layout;
}

PictureLayout centre(int bitmapWidth, int bitmapHeight, int areaWidth, int areaHeight)
{
    // Integer division truncates toward zero, so a larger picture is clipped
    // equally on both sides.
    const int left = (areaWidth - bitmapWidth) / 2;
    const int top = (areaHeight - bitmapHeight) / 2;
    const int right = left + bitmapWidth;
    const int bottom = top + bitmapHeight;
    PictureLayout layout;
    layout.destination = { left, top, right, bottom };
    addBand(layout.bands, { 0, 0, areaWidth, top });
    addBand(layout.bands, { 0, bottom, areaWidth, areaHeight });
    // The side bands span just the picture's height, since the two above already cover the full
    // width; none overlap.
    addBand(layout.bands, { 0, top, left, bottom });
    addBand(layout.bands, { right, top, areaWidth, bottom });
    return layout;
}

} // namespace

PictureLayout layoutPicture(IconDisplayMode mode, int bitmapWidth, int bitmapHeight, int areaWidth, int areaHeight)
{
    // Without a bitmap the destination stays empty and one band covers the whole area.
    if (bitmapWidth <= 0 || bitmapHeight <= 0)
        return { {}, { { 0, 0, areaWidth, areaHeight } } };
    switch (mode) {
    case IconDisplayMode::Fit:
        return fit(bitmapWidth, bitmapHeight, areaWidth, areaHeight);
    case IconDisplayMode::Centre:
        return centre(bitmapWidth, bitmapHeight, areaWidth, areaHeight);
    case IconDisplayMode::Stretch:
        break;
    }
    return { { 0, 0, areaWidth, areaHeight }, {} };
}

std::optional<TextureCut> cutRectangle(
    const TData& left, const TData& top, const TData& width, const TData& height)
{
    const TextureCut cut { left.toInteger(), top.toInteger(), width.toInteger(), height.toInteger() };
    // Only the size is limited; the corner may be negative or lie beyond the texture, which
    // cutIcon handles.
    if (cut.width <= 0 || cut.height <= 0 || cut.width > kMaxCutSide || cut.height > kMaxCutSide)
        return std::nullopt;
    return cut;
}

std::int32_t gridCellsToPixels(const TData& cells)
{
    // "1.5" gives 75, and "1.25" gives 62.5, which rounds to the even 62.
    return roundHalfEven(cells.toReal() * kGridCellPixels);
}

} // namespace quillet
