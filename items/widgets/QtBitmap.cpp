#include "items/widgets/QtBitmap.h"

#include "core/Paths.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace quillet
{

QImage loadTexture(std::string_view path)
{
    const auto bytes = readFile(path);
    if (!bytes)
        return {};
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()), "JPG");
    return image;
}

const QImage* textureOf(const TData& value)
{
    const auto* bitmap = dynamic_cast<const QtBitmap*>(value.bitmap().get());
    if (!bitmap || bitmap->image.isNull())
        return nullptr;
    return &bitmap->image;
}

QImage cutTexture(const QImage& texture, const TextureCut& cut)
{
    QImage picture(cut.width, cut.height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::black);
    // Only the part inside the texture is copied; the sums are taken in 64
    // bits because the cut's values come from the game files unchecked.
    const auto left = std::max<std::int64_t>(cut.left, 0);
    const auto top = std::max<std::int64_t>(cut.top, 0);
    const auto right = std::min<std::int64_t>(std::int64_t { cut.left } + cut.width, texture.width());
    const auto bottom = std::min<std::int64_t>(std::int64_t { cut.top } + cut.height, texture.height());
    if (left >= right || top >= bottom)
        return picture;
    QPainter painter(&picture);
    const QRect source(int(left), int(top), int(right - left), int(bottom - top));
    painter.drawImage(QPoint(int(left - cut.left), int(top - cut.top)), texture, source);
    return picture;
}

} // namespace quillet
