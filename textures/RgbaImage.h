#pragma once
// A decoded picture in memory: four bytes a pixel (red, green, blue, alpha),
// row by row from the top. What the texture readers give and what icons are
// cut into.

#include <cstdint>
#include <string>
#include <vector>

namespace quillet
{

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    // Every pixel transparent black.
    RgbaImage(int width, int height);

    bool isEmpty() const { return width <= 0 || height <= 0; }
    std::uint8_t* pixel(int x, int y) { return pixels.data() + (std::size_t(y) * width + x) * 4; }
    const std::uint8_t* pixel(int x, int y) const { return pixels.data() + (std::size_t(y) * width + x) * 4; }
};

// The result of reading a picture file: the picture, or an empty one and the
// reason (a sentence in Russian, UTF-8) why the file gave none.
struct DecodedImage {
    RgbaImage image;
    std::string problem;
};

// No texture the game can load is larger on either side (the limit of the
// Direct3D versions the engines use); a header that claims more is damaged.
constexpr int kMaxTextureSide = 16384;

} // namespace quillet
