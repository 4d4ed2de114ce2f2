#pragma once
// Writes pictures as PNG files, for the command line's icon commands.

#include "textures/RgbaImage.h"

#include <optional>
#include <string>

namespace quillet
{

// The bytes of a PNG file of the picture: RGB when every pixel is opaque,
// RGBA otherwise. Nothing for an empty picture or when the encoder fails.
std::optional<std::string> encodePng(const RgbaImage& image);

} // namespace quillet
