#pragma once
// Writes pictures as DDS files with the top mip level only, as the game's UI
// textures are kept: for the sample game's textures and for the tests of the
// DDS reader.

#include "textures/RgbaImage.h"

#include <string>

namespace quillet
{

enum class DdsFormat {
    Dxt1, // transparent where alpha < 128
    Dxt3,
    Dxt5,
    Bgra32, // uncompressed A8R8G8B8: bytes blue, green, red, alpha
    Rgba32, // uncompressed A8B8G8R8: bytes red, green, blue, alpha
    Bgr24, // uncompressed R8G8B8: bytes blue, green, red
};

// The whole file. Compression is deterministic: the same picture gives the
// same bytes.
std::string encodeDds(const RgbaImage& image, DdsFormat format);

} // namespace quillet
