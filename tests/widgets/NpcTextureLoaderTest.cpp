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

TEST(NpcTextureLoaderTest, PublishesTheTextureThenReportsLoaded)
{
    test::TempFolder folder;
    test::CurrentFolder current(folder.path());
    test::saveJpeg(test::gridTexture(2, { Qt::red, Qt::blue }, 128), folder.path() / "data" / "ui_icons_npc.jpg");
    CellStore cells;
    NpcTextureLoader loader(cells);
    int widthWhenLoaded = -1;
    QObject::connect(&loader, &NpcTextureLoader::loaded,
        [&] { widthWhenLoaded = cells.cell("ui_npc").bitmap() ? cells.cell("ui_npc").bitmap()->width() : 0; });

    loader.load();

    EXPECT_EQ(widthWhenLoaded, 256);
    EXPECT_EQ(cells.cell("ui_npc").bitmap()->height(), 128);
}

TEST(NpcTextureLoaderTest, UnusableFilePublishesAnEmptyBitmap)
{
    const std::pair<const char*, const char*> files[] = {
        { "missing", nullptr },
        { "damaged", "\xFF\xD8 cut short" },
    };
    for (const auto& [what, bytes] : files) {
        test::TempFolder folder;
        test::CurrentFolder current(folder.path());
        if (bytes)
            test::writeBytes(folder.path() / "data" / "ui_icons_npc.jpg", bytes);
        CellStore cells;
        NpcTextureLoader loader(cells);
        QSignalSpy loaded(&loader, &NpcTextureLoader::loaded);

        loader.load();

        EXPECT_EQ(loaded.count(), 1) << what;
        ASSERT_EQ(cells.cell("ui_npc").tag(), Tag::Bitmap) << what;
        EXPECT_EQ(cells.cell("ui_npc").bitmap()->width(), 0) << what;
    }
}

} // namespace
} // namespace quillet
