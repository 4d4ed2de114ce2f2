#include "items/IconCut.h"

#include <algorithm>

namespace quillet
{

namespace
{

// (colour · alpha + background · (255 − alpha) + 127) / 255, rounded as the
// division does: the sum stays below 65536, where (x + 1 + x / 256) / 256 is
// x / 255 exactly, without a division for each channel of a whole texture.
std::uint8_t over(unsigned colour, unsigned alpha, unsigned background)
{
    const unsigned sum = colour * alpha + background * (255 - alpha) + 127;
    return std::uint8_t((sum + 1 + (sum >> 8)) >> 8);
}

} // namespace

void composeRow(const std::uint8_t* source, std::uint8_t* target, std::size_t pixels, Rgb background)
{
    for (std::size_t x = 0; x < pixels; ++x, source += 4, target += 4) {
        const unsigned alpha = source[3];
        target[0] = over(source[0], alpha, background.red);
        target[1] = over(source[1], alpha, background.green);
        target[2] = over(source[2], alpha, background.blue);
        target[3] = 255;
    }
}

RgbaImage cutIcon(const RgbaImage& texture, const TextureCut& cut, Rgb background)
{
    // Every pixel opaque black first; the part inside the texture is then
    // composed row by row. The sums are taken in 64 bits because the cut's
    // values come from the game files unchecked.
    RgbaImage icon(cut.width, cut.height);
    for (std::size_t i = 3; i < icon.pixels.size(); i += 4)
        icon.pixels[i] = 255;
    const auto left = std::max<std::int64_t>(cut.left, 0);
    const auto top = std::max<std::int64_t>(cut.top, 0);
    const auto right = std::min<std::int64_t>(std::int64_t { cut.left } + cut.width, texture.width);
    const auto bottom = std::min<std::int64_t>(std::int64_t { cut.top } + cut.height, texture.height);
    if (left >= right)
        return icon;
    const auto columns = static_cast<std::size_t>(right - left);
    for (auto y = top; y < bottom; ++y)
        composeRow(texture.pixel(int(left), int(y)), icon.pixel(int(left - cut.left), int(y - cut.top)), columns,
            background);
    return icon;
}

} // namespace quillet
