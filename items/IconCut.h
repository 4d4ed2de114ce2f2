#pragma once
// Cutting an icon out of a texture, as the icon boxes and the full icon window
// show it and as quillet-cli writes it.

#include "items/IconGeometry.h"
#include "textures/RgbaImage.h"

#include <cstddef>
#include <cstdint>

namespace quillet
{

// The colour of the pages (the button face of the classic Windows look). The
// game draws its icons over its own backgrounds, so their transparent parts
// show the page here, not black.
constexpr Rgb kPageBackground { 240, 240, 240 };

// The cut of the texture with its alpha composed over the background: every
// pixel opaque. Where the cut reaches beyond the texture the picture is black.
RgbaImage cutIcon(const RgbaImage& texture, const TextureCut& cut, Rgb background);

// Composes a row of texture pixels over the background into opaque pixels, as
// cutIcon does: a texture composed whole once gives every icon as a plain copy
// of its rectangle.
void composeRow(const std::uint8_t* source, std::uint8_t* target, std::size_t pixels, Rgb background);

} // namespace quillet
