/*
 * Sizes the pixel buffer from the two sides, or leaves the picture empty when either is not
 * positive.
 */
#include "textures/RgbaImage.h"

namespace quillet
{

RgbaImage::RgbaImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    this->width = width;
    this->height = height;
    pixels.assign(std::size_t(width) * std::size_t(height) * 4, 0);
}

} // namespace quillet
