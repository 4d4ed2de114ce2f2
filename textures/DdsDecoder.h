#pragma once
// Reads the DirectDraw Surface files in which the games keep their textures:
// the block-compressed DXT1 (with or without its one-bit alpha), DXT3 and DXT5,
// and uncompressed 24- and 32-bit RGB(A). Only the top mip level is read.
//
// The bytes come from the game folder, so nothing in them is trusted: every
// size is checked against the file's length before anything is allocated.

#include "textures/RgbaImage.h"

#include <string_view>

namespace quillet
{

// The picture of a whole DDS file, or an empty picture and the reason.
DecodedImage decodeDds(std::string_view bytes);

} // namespace quillet
