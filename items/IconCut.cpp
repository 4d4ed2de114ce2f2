#include "items/IconCut.h"

#include <algorithm>
#include <cstdint>

namespace quillet
{

namespace
{

std::uint8_t over(unsigned colour, unsigned alpha, unsigned background)
{
    return std::uint8_t((colour * alpha + background * (255 - alpha) + 127) / 255);
}

} // namespace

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
    for (auto y = top; y < bottom; ++y) {
        const std::uint8_t* source = texture.pixel(int(left), int(y));
        std::uint8_t* target = icon.pixel(int(left - cut.left), int(y - cut.top));
        for (std::size_t x = 0; x < columns; ++x, source += 4, target += 4) {
            const unsigned alpha = source[3];
            target[0] = over(source[0], alpha, background.red);
            target[1] = over(source[1], alpha, background.green);
            target[2] = over(source[2], alpha, background.blue);
        }
    }
    return icon;
}

} // namespace quillet
