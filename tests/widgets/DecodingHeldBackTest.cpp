// Decoding held back until the main window's first paint: the workers wait,
// and whoever needs a picture at once still gets it.

#include "items/widgets/QtBitmap.h"

#include "TestTextures.h"
#include "support/TempFolder.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace quillet
{
namespace
{

class DecodingHeldBackTest : public ::testing::Test
{
protected:
    DecodingHeldBackTest()
    {
        test::saveDds(test::gridTexture(2, { Qt::red, Qt::blue, Qt::green, Qt::yellow }),
            game.path() / "gamedata" / "textures" / "ui" / "ui_icon_equipment.dds");
    }

    std::shared_ptr<QtBitmap> load() const { return QtBitmap::load({ game.gamePath(), {} }, kEquipmentTexture); }

    test::TempFolder game;
};

TEST_F(DecodingHeldBackTest, AWorkerWaitsUntilReleasedThenFillsItsBitmap)
{
    std::optional<DecodingHeldBack> held(std::in_place);
    const auto bitmap = load();
    // Time enough to decode a 100-pixel texture many times over, with the
    // event loop running to take the result.
    QTest::qWait(300);
    EXPECT_TRUE(bitmap->isLoading());
    EXPECT_EQ(bitmap->width(), 0);

    held->release();
    EXPECT_TRUE(QTest::qWaitFor([&bitmap] { return !bitmap->isLoading(); }));
    EXPECT_EQ(bitmap->width(), 100);
}

TEST_F(DecodingHeldBackTest, WaitingForABitmapLetsItsWorkerGo)
{
    const DecodingHeldBack held;
    const auto bitmap = load();

    bitmap->waitUntilFilled();

    EXPECT_FALSE(bitmap->isLoading());
    EXPECT_EQ(bitmap->width(), 100);
    // The second block of the first row.
    EXPECT_EQ(toQImage(bitmap->image()).pixelColor(60, 10), QColor(Qt::blue));
}

TEST_F(DecodingHeldBackTest, ABitmapDroppedWhileHeldDoesNotWaitForEver)
{
    const DecodingHeldBack held;
    // Its end waits for the worker, which must not wait for the release.
    load().reset();
    SUCCEED();
}

} // namespace
} // namespace quillet
