/*
 * Turns a picture into PNG bytes through libpng's simplified interface. The alpha bytes are
 * scanned first, a fully opaque picture is repacked to three bytes a pixel, and the encoder then
 * runs twice over the same pixels, once to measure and once to write.
 */
#include "textures/PngEncoder.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quillet
{

namespace
{

bool isOpaque(const RgbaImage& image)
{
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255)
            return false;
    return true;
}

std::vector<std::uint8_t> withoutAlpha(const RgbaImage& image)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(image.pixels.size() / 4 * 3);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        rgb.insert(rgb.end(), image.pixels.begin() + i, image.pixels.begin() + i + 3);
    return rgb;
}

} // namespace

std::optional<std::string> encodePng(const RgbaImage& image)
{
    if (image.isEmpty())
        return std::nullopt;
    const bool opaque = isOpaque(image);
    const std::vector<std::uint8_t> rgb = opaque ? withoutAlpha(image) : std::vector<std::uint8_t>();
    // Points into rgb or into image, so neither may change or go away before both encoder calls
    // are done.
    const void* pixels = opaque ? static_cast<const void*>(rgb.data()) : image.pixels.data();

    png_image description {};
    description.version = PNG_IMAGE_VERSION;
    description.width = png_uint_32(image.width);
    description.height = png_uint_32(image.height);
    description.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;

    png_alloc_size_t size = 0;
    // Given a null buffer, libpng only stores the number of bytes needed in size. The row stride
    // of 0 stands for rows packed without gaps.
    if (!png_image_write_to_memory(&description, nullptr, &size, 0, pixels, 0, nullptr))
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&description, bytes.data(), &size, 0, pixels, 0, nullptr))
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

} // namespace quillet
