#pragma once
// Where an icon is cut from its texture and where it lands in a picture
// control: plain arithmetic, kept apart from the drawing so that every
// rounding rule can be checked without a display.

#include "core/TData.h"

#include <optional>
#include <vector>

namespace quillet
{

// How a picture control fits its bitmap into its client area.
enum class IconDisplayMode { Fit, Stretch, Centre };

// A rectangle as left, top, right and bottom edges (right and bottom excluded).
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

// The bitmap goes into `destination` (scaled to it when its size differs);
// every band is filled with the picture's background colour.
struct PictureLayout {
    PixelRect destination;
    std::vector<PixelRect> bands;
};

PictureLayout layoutPicture(
    IconDisplayMode mode, int bitmapWidth, int bitmapHeight, int areaWidth, int areaHeight);

// The part of a texture to cut out: its top-left corner and its size.
struct TextureCut {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TextureCut&) const = default;
};

// The longest side a cut may have. The values come unchecked from the game
// files, and a mistyped grid size must not make the program allocate
// gigabytes for a picture of black; no texture is this large.
constexpr int kMaxCutSide = 16384;

// The cut from the four values an icon box keeps (each read as an integer:
// reals rounded half to even, text by the text-to-integer rule, no value as
// 0). Nothing when the width or height is not positive or longer than
// kMaxCutSide: the picture then keeps what it showed.
std::optional<TextureCut> cutRectangle(
    const TData& left, const TData& top, const TData& width, const TData& height);

// A grid coordinate in cells (text such as "1.5") as whole pixels.
std::int32_t gridCellsToPixels(const TData& cells);

} // namespace quillet
