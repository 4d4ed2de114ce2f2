#include "items/IconCut.h"

#include <algorithm>
#include <cstdint>

namespace quillet
{

namespace
{

std::uint8_t over(std::uint8_t colour, std::uint8_t alpha, std::uint8_t background)
{
    return std::uint8_t((colour * alpha + background * (255 - alpha) + 127) / 255);
}

} // namespace

RgbaImage cutIcon(const RgbaImage& texture, const TextureCut& cut, Rgb background)
{
    RgbaImage icon(cut.width, cut.height);
    for (std::size_t i = 3; i < icon.pixels.size(); i += 4)
        icon.pixels[i] = 255;
    // Only the part inside the texture is copied; the sums are taken in 64
    // bits because the cut's values come from the game files unchecked.
    const auto left = std::max<std::int64_t>(cut.left, 0);
    const auto top = std::max<std::int64_t>(cut.top, 0);
    const auto right = std::min<std::int64_t>(std::int64_t { cut.left } + cut.width, texture.width);
    const auto bottom = std::min<std::int64_t>(std::int64_t { cut.top } + cut.height, texture.height);
    for (auto y = top; y < bottom; ++y)
        for (auto x = left; x < right; ++x) {
            const std::uint8_t* source = texture.pixel(int(x), int(y));
            std::uint8_t* target = icon.pixel(int(x - cut.left), int(y - cut.top));
            target[0] = over(source[0], source[3], background.red);
            target[1] = over(source[1], source[3], background.green);
            target[2] = over(source[2], source[3], background.blue);
        }
    return icon;
}

} // namespace quillet
