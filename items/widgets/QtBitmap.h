#pragma once
// The bitmap behind the shared textures `ui_equip` and `ui_npc`: a decoded
// picture that its loader owns and that every reader shares by reference.

#include "core/TData.h"
#include "items/IconGeometry.h"

#include <QImage>

#include <string_view>

namespace quillet
{

class QtBitmap : public Bitmap
{
public:
    QImage image;

    int width() const override { return image.width(); }
    int height() const override { return image.height(); }
};

// The picture of a JPEG file named relative to the current directory; an
// empty image when the file is missing, empty or cannot be decoded.
QImage loadTexture(std::string_view path);

// The texture of a shared value, or nothing when the value holds no bitmap or
// an empty one.
const QImage* textureOf(const TData& value);

// The cut out of the texture; where the cut reaches beyond the texture the
// picture stays black.
QImage cutTexture(const QImage& texture, const TextureCut& cut);

} // namespace quillet
