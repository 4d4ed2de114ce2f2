// The icons an icon box keeps: cut once per picture and rectangle, never
// shown from a picture the texture no longer has.

#include "items/widgets/IconCutCache.h"
#include "items/IconCut.h"
#include "items/widgets/QtBitmap.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

// A texture whose every pixel is one opaque colour.
std::unique_ptr<QtBitmap> plainTexture(std::uint8_t red)
{
    auto image = std::make_shared<RgbaImage>(8, 8);
    for (std::size_t i = 0; i < image->pixels.size(); i += 4) {
        image->pixels[i] = red;
        image->pixels[i + 3] = 255;
    }
    LoadedTexture texture;
    texture.image = image;
    return std::make_unique<QtBitmap>(std::move(texture));
}

TEST(IconCutCache, CutsOncePerPictureAndRectangle)
{
    IconCutCache cache;
    const auto texture = plainTexture(200);
    const TextureCut first { 0, 0, 4, 2 };
    const TextureCut second { 2, 2, 3, 3 };

    const QImage shown = cache.cut(*texture, first);
    EXPECT_EQ(shown, toQImage(cutIcon(texture->image(), first, kPageBackground)));
    EXPECT_EQ(cache.cut(*texture, second).size(), QSize(3, 3));
    // The same item again: the image kept, not a new cut.
    EXPECT_EQ(cache.cut(*texture, first).cacheKey(), shown.cacheKey());
}

TEST(IconCutCache, ANewPictureOfTheTextureIsCutAnew)
{
    IconCutCache cache;
    const TextureCut cut { 1, 1, 2, 2 };
    const QImage before = cache.cut(*plainTexture(200), cut);
    // The file changed: a new picture, perhaps at the same address as the
    // old one had, which the cache must not take for it.
    const auto changed = plainTexture(30);
    const QImage after = cache.cut(*changed, cut);
    EXPECT_EQ(qRed(after.pixel(0, 0)), 30);
    EXPECT_EQ(qRed(before.pixel(0, 0)), 200);
}

// A mistyped size gives a huge cut: shown, but not kept beside the texture.
TEST(IconCutCache, AHugeCutIsNotKept)
{
    IconCutCache cache;
    const auto texture = plainTexture(200);
    const TextureCut huge { 0, 0, 2048, 2048 };
    const QImage first = cache.cut(*texture, huge);
    EXPECT_EQ(first.size(), QSize(2048, 2048));
    EXPECT_NE(cache.cut(*texture, huge).cacheKey(), first.cacheKey());
    // Small icons are still kept.
    const TextureCut icon { 0, 0, 4, 4 };
    EXPECT_EQ(cache.cut(*texture, icon).cacheKey(), cache.cut(*texture, icon).cacheKey());
}

} // namespace
} // namespace quillet
