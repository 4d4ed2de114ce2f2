/*
 * Builds a DDS file in memory: a 128-byte header, then the pixels of one mip level. layoutOf turns
 * the format into either squish flags with a four-character code or a bit count with channel
 * masks, and whether the flags are zero picks the branch for both the pixel data and the header
 * fields. The data is made first because a compressed file's header states its length. The header
 * has no field names, so the order of the put calls is the file format.
 */
#include "tools/DdsWriter.h"

#include <squish.h>

#include <bit>
#include <cstdint>

namespace quillet
{

namespace
{

// Header flags: caps, height, width, pixel format, and pitch (uncompressed)
// or linear size (compressed).
constexpr std::uint32_t kRequiredFlags = 0x1 | 0x2 | 0x4 | 0x1000;
constexpr std::uint32_t kPitchFlag = 0x8;
constexpr std::uint32_t kLinearSizeFlag = 0x80000;
constexpr std::uint32_t kTextureCaps = 0x1000;
// Pixel format flags.
constexpr std::uint32_t kAlphaPixels = 0x1;
constexpr std::uint32_t kFourCc = 0x4;
constexpr std::uint32_t kRgb = 0x40;

// Lowest byte first whatever the host's byte order: 124 becomes 7C 00 00 00.
void put(std::string& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

// A compressed layout fills the first two fields, an uncompressed one the last two.
struct Layout {
    int squishFlags = 0; // 0: uncompressed
    const char* fourCc = nullptr;
    std::uint32_t bitCount = 0;
    std::uint32_t masks[4] {}; // red, green, blue, alpha
};

Layout layoutOf(DdsFormat format)
{
    switch (format) {
    case DdsFormat::Dxt1:
        return { squish::kDxt1, "DXT1" };
    case DdsFormat::Dxt3:
        return { squish::kDxt3, "DXT3" };
    case DdsFormat::Dxt5:
        return { squish::kDxt5, "DXT5" };
    case DdsFormat::Bgra32:
        return { 0, nullptr, 32, { 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000 } };
    case DdsFormat::Rgba32:
        return { 0, nullptr, 32, { 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000 } };
    // Leaves the switch for the shared return below, where the zero alpha mask marks a format
    // without alpha.
    case DdsFormat::Bgr24:
        break;
    }
    return { 0, nullptr, 24, { 0x00FF0000, 0x0000FF00, 0x000000FF, 0 } };
}

// The pixels as the masks place them, little-endian.
std::string uncompressedPixels(const RgbaImage& image, const Layout& layout)
{
    std::string bytes;
    const std::uint32_t pixelBytes = layout.bitCount / 8;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        std::uint32_t value = 0;
        for (int channel = 0; channel < 4; ++channel) {
            // The mask's trailing zeros are the shift: red 0x12 under 0x00FF0000 moves up 16 bits
            // to 0x00120000. A zero mask must be skipped, as it would ask for a shift by 32, which
            // is undefined for a 32-bit value.
            const std::uint32_t mask = layout.masks[channel];
            if (mask != 0)
                value |= (std::uint32_t(image.pixels[i + channel]) << std::countr_zero(mask)) & mask;
        }
        for (std::uint32_t b = 0; b < pixelBytes; ++b)
            bytes += char((value >> (8 * b)) & 0xFF);
    }
    return bytes;
}

} // namespace

std::string encodeDds(const RgbaImage& image, DdsFormat format)
{
    const Layout layout = layoutOf(format);
    const bool compressed = layout.squishFlags != 0;
    std::string data;
    if (compressed) {
        // Partial 4 × 4 blocks count as whole ones: a 5 × 5 picture in DXT1 takes four blocks of 8
        // bytes, 32 in all.
        data.resize(std::size_t(squish::GetStorageRequirements(image.width, image.height, layout.squishFlags)));
        // The slowest, best fit: the sample's textures are drawn once.
        squish::CompressImage(image.pixels.data(), image.width, image.height, data.data(),
            layout.squishFlags | squish::kColourIterativeClusterFit);
    } else {
        data = uncompressedPixels(image, layout);
    }

    std::string bytes = "DDS ";
    put(bytes, 124);
    put(bytes, kRequiredFlags | (compressed ? kLinearSizeFlag : kPitchFlag));
    put(bytes, std::uint32_t(image.height));
    put(bytes, std::uint32_t(image.width));
    // The size of all blocks when compressed, else the bytes of one row: 100 pixels at 24 bits
    // give 300.
    put(bytes, compressed ? std::uint32_t(data.size()) : std::uint32_t(image.width) * layout.bitCount / 8);
    put(bytes, 0); // depth
    put(bytes, 1); // mip levels
    for (int i = 0; i < 11; ++i)
        put(bytes, 0); // reserved
    put(bytes, 32); // pixel format size
    if (compressed) {
        put(bytes, kFourCc);
        bytes.append(layout.fourCc, 4);
        // The bit count and the four masks mean nothing beside a four-character code, but the
        // zeros keep the pixel format block at 32 bytes.
        for (int i = 0; i < 5; ++i)
            put(bytes, 0);
    } else {
        put(bytes, kRgb | (layout.masks[3] ? kAlphaPixels : 0));
        put(bytes, 0);
        put(bytes, layout.bitCount);
        for (std::uint32_t mask : layout.masks)
            put(bytes, mask);
    }
    put(bytes, kTextureCaps);
    for (int i = 0; i < 4; ++i)
        put(bytes, 0); // caps 2–4, reserved
    return bytes + data;
}

} // namespace quillet
