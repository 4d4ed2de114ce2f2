#include "items/widgets/IconCutCache.h"

#include "items/widgets/QtBitmap.h"

namespace quillet
{

namespace
{

// Room for the icons of a hundred rifles (80 KB each); past it the cache
// starts anew. A larger cut (a mistyped size) is not kept at all.
constexpr qsizetype kMostBytes = 8 * 1024 * 1024;

} // namespace

QImage IconCutCache::cut(const QtBitmap& texture, const TextureCut& cut)
{
    if (texture.sharedImage() != texture_) {
        texture_ = texture.sharedImage();
        cuts_.clear();
        bytes_ = 0;
    }
    const auto key = std::make_tuple(cut.left, cut.top, cut.width, cut.height);
    const auto found = cuts_.find(key);
    if (found != cuts_.end())
        return found->second;
    QImage icon = texture.icon(cut);
    if (icon.sizeInBytes() > kMostBytes)
        return icon;
    if (bytes_ + icon.sizeInBytes() > kMostBytes) {
        cuts_.clear();
        bytes_ = 0;
    }
    cuts_.emplace(key, icon);
    bytes_ += icon.sizeInBytes();
    return icon;
}

} // namespace quillet
