// A texture's icons as the pages show them: cut from the picture composed
// once, pixel for pixel what cutIcon composes for each cut.

#include "items/IconCut.h"
#include "items/widgets/QtBitmap.h"

#include "TestTextures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

// 60 × 40 pixels of every colour under every alpha, in rows of changing alpha.
RgbaImage translucentTexture()
{
    RgbaImage texture(60, 40);
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x) {
            std::uint8_t* p = texture.pixel(x, y);
            // For 60 by 40 pixels the first two channels stay within a byte: 59 * 4 = 236 at the
            // right edge, 255 - 39 * 6 = 21 at the bottom. The third passes 255 (59 * 39 = 2301)
            // and wraps in the cast.
            p[0] = std::uint8_t(x * 4);
            p[1] = std::uint8_t(255 - y * 6);
            p[2] = std::uint8_t(x * y);
            p[3] = std::uint8_t((x * 7 + y * 13) % 256);
        }
    return texture;
}

// The expected icon is composed from the bitmap's own image, so the helper serves made and loaded
// bitmaps alike, but two empty pictures would agree as well. The far cut's right edge is
// 2147483000 + 1000 = 2147484000, above the 32-bit maximum of 2147483647.
void expectIconsAsCutIconCutsThem(const QtBitmap& bitmap)
{
    const struct {
        const char* what;
        TextureCut cut;
    } cases[] = {
        { "inside", { 5, 3, 20, 10 } },
        { "the whole texture", { 0, 0, 60, 40 } },
        { "up to the right and bottom edges", { 40, 30, 20, 10 } },
        { "over the right and bottom edges", { 50, 35, 20, 10 } },
        { "over the left and top edges", { -4, -2, 10, 10 } },
        { "wholly outside", { 100, 100, 3, 3 } },
        { "far outside, sums beyond 32 bits", { 2147483000, 0, 1000, 1 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(bitmap.icon(c.cut), toQImage(cutIcon(bitmap.image(), c.cut, kPageBackground))) << c.what;
}

TEST(QtBitmapIcon, ABitmapMadeWithItsTextureCutsAsCutIcon)
{
    LoadedTexture texture;
    texture.image = std::make_shared<const RgbaImage>(translucentTexture());
    expectIconsAsCutIconCutsThem(QtBitmap(std::move(texture)));
}

TEST(QtBitmapIcon, ALoadedBitmapCutsAsCutIcon)
{
    test::TempFolder game;
    test::saveDds(
        toQImage(translucentTexture()), game.path() / "gamedata" / "textures" / "ui" / "ui_icon_equipment.dds");
    const auto bitmap = QtBitmap::load({ game.gamePath(), {} }, kEquipmentTexture);
    // The pixels must be in place before the size and the icons are read.
    bitmap->waitUntilFilled();
    // Without this an unfilled bitmap could pass, since cutIcon would be given the same empty
    // image.
    ASSERT_EQ(bitmap->width(), 60);
    expectIconsAsCutIconCutsThem(*bitmap);
}

TEST(QtBitmapIcon, AnEmptyBitmapGivesBlackIcons)
{
    const QtBitmap bitmap;
    const QImage icon = bitmap.icon({ 0, 0, 2, 2 });
    EXPECT_EQ(icon, toQImage(cutIcon(RgbaImage(), { 0, 0, 2, 2 }, kPageBackground)));
    // The comparison above holds for any colour the two sides agree on; this pins it to black.
    EXPECT_EQ(icon.pixelColor(1, 1), QColor(Qt::black));
}

} // namespace
} // namespace quillet
