#pragma once
// Reads a JPEG file (a texture the user converted from the game's DDS).

#include "textures/RgbaImage.h"

#include <string_view>

namespace quillet
{

// The picture of a whole JPEG file (every pixel opaque), or an empty picture
// and the reason.
DecodedImage decodeJpeg(std::string_view bytes);

} // namespace quillet
