#include "items/widgets/IconCutCache.h"

#include "items/widgets/QtBitmap.h"

namespace quillet
{

namespace
{

// More than any category's items; a mod with more only cuts some again.
constexpr std::size_t kMostCuts = 512;

} // namespace

QImage IconCutCache::cut(const std::shared_ptr<const RgbaImage>& texture, const TextureCut& cut)
{
    if (texture != texture_ || cuts_.size() >= kMostCuts) {
        texture_ = texture;
        cuts_.clear();
    }
    const auto key = std::make_tuple(cut.left, cut.top, cut.width, cut.height);
    const auto found = cuts_.find(key);
    if (found != cuts_.end())
        return found->second;
    QImage icon = toQImage(cutIcon(*texture, cut, kPageBackground));
    cuts_.emplace(key, icon);
    return icon;
}

} // namespace quillet
