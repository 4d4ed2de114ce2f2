/*
 * Checks what NpcTextureLoader leaves in the cell store after load(), for a good texture in the
 * game folder and for a missing or damaged file. The loader finds the game through the "gamepath"
 * cell and publishes its result in "ui_npc", then emits loaded.
 */
#include "items/widgets/NpcTextureLoader.h"

#include "TestTextures.h"
#include "support/CurrentFolder.h"
#include "support/TempFolder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

class NpcTextureLoaderTest : public ::testing::Test
{
protected:
    NpcTextureLoaderTest() { cells.cell("gamepath") = game.gamePath(); }

    test::TempFolder game;
    test::TempFolder program;
    // Must stay below program, whose path its initializer reads.
    test::CurrentFolder current { program.path() };
    CellStore cells;
};

TEST_F(NpcTextureLoaderTest, PublishesTheTextureAndReportsLoadedWhileItIsDecoded)
{
    // Not square, as the later games' textures are not.
    test::saveDds(test::gridTexture(2, { Qt::red, Qt::blue, Qt::green, Qt::yellow }, 128),
        game.path() / "gamedata" / "textures" / "ui" / "ui_icons_npc.dds", DdsFormat::Dxt1);
    NpcTextureLoader loader(cells);
    bool publishedWhenLoaded = false;
    // The lambda looks at the cell at the moment of the signal, so publishing after emitting would
    // fail the test.
    QObject::connect(
        &loader, &NpcTextureLoader::loaded, [&] { publishedWhenLoaded = textureOf(cells.cell("ui_npc")); });

    loader.load();

    EXPECT_TRUE(publishedWhenLoaded);
    const QtBitmap* texture = test::filledTexture(cells.cell("ui_npc"));
    EXPECT_EQ(texture->width(), 256);
    EXPECT_EQ(texture->height(), 256);
    EXPECT_TRUE(texture->problem().empty());
}

TEST_F(NpcTextureLoaderTest, UnusableFilePublishesAnEmptyBitmap)
{
    // Null bytes mean that no file is written. The missing case has to come first, because the
    // damaged file stays in the folder.
    const std::pair<const char*, const char*> files[] = {
        { "missing", nullptr },
        { "damaged", "\xFF\xD8 cut short" },
    };
    for (const auto& [what, bytes] : files) {
        if (bytes)
            test::writeBytes(program.path() / "data" / "ui_icons_npc.jpg", bytes);
        NpcTextureLoader loader(cells);
        // Connected before load(), which emits before it returns: the count is read with no event
        // loop in between.
        QSignalSpy loaded(&loader, &NpcTextureLoader::loaded);

        loader.load();

        EXPECT_EQ(loaded.count(), 1) << what;
        ASSERT_EQ(cells.cell("ui_npc").tag(), Tag::Bitmap) << what;
        EXPECT_EQ(test::filledTexture(cells.cell("ui_npc"))->width(), 0) << what;
    }
}

} // namespace
} // namespace quillet
