/*
 * Tests the icon box against textures placed in the shared cell store's ui_equip cell, mostly
 * built from 50-pixel cells of known colours, so that a single pixel tells which part was cut. The
 * standard form takes a pixel rectangle value by value and then shows it. The artefact form takes
 * a grid column and row, and also loads the texture that the other boxes on the same store cut
 * from. Loading finishes later than the call that starts it, so tests wait for the filled texture
 * before they judge pixels. Pictures are checked both as the cut image and as the child widget
 * paints them.
 */
#include "items/widgets/IconBox.h"

#include "TestTextures.h"
#include "items/IconCut.h"
#include "items/widgets/IconPicture.h"
#include "support/CurrentFolder.h"
#include "support/TempFolder.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace quillet
{
namespace
{

using test::bitmapValue;
using test::gridTexture;

// Four cells side by side, then four more below.
const std::vector<QColor> kCells { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::white,
    Qt::darkGreen };

// Builds the colour from an RGB value, which drops its alpha: comparisons made through this helper
// see red, green and blue only.
QColor pixel(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Renders the child widget, including the background around or behind the icon, whereas picture()
// returns only the cut. Grabbing works although the page is never shown.
QImage grabPicture(IconBox& box)
{
    return box.findChild<IconPicture*>()->grab().toImage();
}

// The values go in under keys 0 to 3 as width, height, left, top, which is not the order of the
// parameters here. Nothing is cut until showIcon() is called.
void setRectangle(IconBox& box, TData left, TData top, TData width, TData height)
{
    box.setRectangleValue(TData::chain(0, width));
    box.setRectangleValue(TData::chain(1, height));
    box.setRectangleValue(TData::chain(2, left));
    box.setRectangleValue(TData::chain(3, top));
}

// Boxes are built on the stack with page as their parent. They are destroyed before it and take
// themselves off its child list, so the page doesn't delete them a second time.
class IconBoxTest : public ::testing::Test
{
protected:
    CellStore cells;
    QWidget page;
};

TEST_F(IconBoxTest, StandardFormCutsTheRectangleOfUiEquip)
{
    cells.cell("ui_equip") = bitmapValue(gridTexture(4, kCells));
    IconBox box(cells, iconBoxDescriptor(Category::Slot2), &page);

    // The cut starts at (50, 50), so picture pixel (25, 25) is texture pixel (75, 75), the second
    // cell of the lower row: magenta. Pixel (75, 25) is texture pixel (125, 75), the white cell
    // next to it.
    setRectangle(box, 50.0, "50", 100, 50); // a real stays a real, text is read as a number
    box.showIcon();

    const QImage picture = box.picture();
    ASSERT_EQ(picture.size(), QSize(100, 50));
    EXPECT_EQ(pixel(picture, 25, 25), QColor(Qt::magenta));
    EXPECT_EQ(pixel(picture, 75, 25), QColor(Qt::white));
}

// A width of 0 leaves nothing to cut, and showing the icon then keeps the last good picture
// instead of clearing it.
TEST_F(IconBoxTest, ZeroSizeKeepsThePreviousPicture)
{
    cells.cell("ui_equip") = bitmapValue(gridTexture(4, kCells));
    IconBox box(cells, iconBoxDescriptor(Category::Ammo), &page);
    setRectangle(box, 0, 0, 50, 50);
    box.showIcon();

    box.setRectangleValue(TData::chain(0, 0));
    // Moving left to 100 would give the blue cell if a cut were made, so the red pixel below
    // proves that the old picture stayed.
    box.setRectangleValue(TData::chain(2, 100));
    box.showIcon();

    ASSERT_EQ(box.picture().size(), QSize(50, 50));
    EXPECT_EQ(pixel(box.picture(), 25, 25), QColor(Qt::red));
}

// The texture is 200 × 100 and the cut runs from (150, 50) to (250, 150), so only its top left
// quarter has pixels behind it. The picture still gets the full size asked for.
TEST_F(IconBoxTest, PartBeyondTheTextureIsBlack)
{
    cells.cell("ui_equip") = bitmapValue(gridTexture(4, kCells));
    IconBox box(cells, iconBoxDescriptor(Category::Slot1), &page);

    setRectangle(box, 150, 50, 100, 100);
    box.showIcon();

    EXPECT_EQ(pixel(box.picture(), 25, 25), QColor(Qt::darkGreen));
    EXPECT_EQ(pixel(box.picture(), 75, 25), QColor(Qt::black));
    EXPECT_EQ(pixel(box.picture(), 25, 75), QColor(Qt::black));
}

// The sibling is created after the box and so starts in front of it. Qt keeps child widgets in
// stacking order, which makes the last child the front one. isVisibleTo() is asked because the
// page itself is hidden.
TEST_F(IconBoxTest, ShowBringsTheBoxToTheFront)
{
    cells.cell("ui_equip") = bitmapValue(gridTexture(4, kCells));
    IconBox box(cells, iconBoxDescriptor(Category::Outfit), &page);
    box.hide();
    QWidget sibling(&page);

    box.showIcon();

    EXPECT_TRUE(box.isVisibleTo(&page));
    EXPECT_EQ(page.children().constLast(), &box);
}

TEST_F(IconBoxTest, RifleIsPaintedBetweenBandsOfBackground)
{
    // A 5 × 2 cell rifle: 250 × 100 pixels in the 300 × 100 picture.
    QImage texture(250, 100, QImage::Format_RGB32);
    texture.fill(Qt::red);
    cells.cell("ui_equip") = bitmapValue(texture);
    IconBox box(cells, iconBoxDescriptor(Category::Slot2), &page);
    // The cut is 50 pixels narrower than the picture, which leaves 25 on each side: columns 25 to
    // 274 are red, and 24 and 275 are the first background ones.
    setRectangle(box, 0, 0, 250, 100);
    box.showIcon();

    const QImage painted = grabPicture(box);
    ASSERT_EQ(painted.size(), QSize(300, 100));
    EXPECT_EQ(pixel(painted, 24, 50), QColor(Qt::black));
    EXPECT_EQ(pixel(painted, 25, 50), QColor(Qt::red));
    EXPECT_EQ(pixel(painted, 274, 50), QColor(Qt::red));
    EXPECT_EQ(pixel(painted, 275, 50), QColor(Qt::black));
}

// No icon is asked for here, so the grabbed pixels are the bare background, which differs between
// the two categories.
TEST_F(IconBoxTest, EmptyPictureShowsItsBackground)
{
    IconBox rifles(cells, iconBoxDescriptor(Category::Slot2), &page);
    IconBox artefacts(cells, iconBoxDescriptor(Category::Artefact), &page);

    EXPECT_EQ(pixel(grabPicture(rifles), 150, 50), QColor(Qt::black));
    EXPECT_EQ(pixel(grabPicture(artefacts), 50, 50), QColor(Qt::white));
}

TEST_F(IconBoxTest, LooksAsItsDescriptorSays)
{
    IconBox outfits(cells, iconBoxDescriptor(Category::Outfit), &page);
    IconBox artefacts(cells, iconBoxDescriptor(Category::Artefact), &page);

    EXPECT_EQ(outfits.title(), QString::fromUtf8("Внешний вид"));
    EXPECT_EQ(outfits.geometry(), QRect(455, 75, 110, 170));
    EXPECT_TRUE(outfits.isFlat());
    EXPECT_FALSE(artefacts.isFlat());
    EXPECT_EQ(outfits.findChild<IconPicture*>()->geometry(), QRect(5, 15, 100, 150));
    EXPECT_EQ(outfits.findChild<IconPicture*>()->toolTip(), QString::fromUtf8("иконка защиты"));
    EXPECT_EQ(artefacts.findChild<IconPicture*>()->toolTip(), QString::fromUtf8("иконка артефакта"));
}

// The clicks go to the child picture while the spies listen on the box, so this covers the
// forwarding from one to the other as well as its absence for rifles.
TEST_F(IconBoxTest, OnlyTheOutfitPictureReportsClicks)
{
    IconBox outfits(cells, iconBoxDescriptor(Category::Outfit), &page);
    IconBox rifles(cells, iconBoxDescriptor(Category::Slot2), &page);
    QSignalSpy outfitClicks(&outfits, &IconBox::clicked);
    QSignalSpy rifleClicks(&rifles, &IconBox::clicked);

    QTest::mouseClick(outfits.findChild<IconPicture*>(), Qt::LeftButton);
    QTest::mouseClick(rifles.findChild<IconPicture*>(), Qt::LeftButton);

    EXPECT_EQ(outfitClicks.count(), 1);
    EXPECT_EQ(rifleClicks.count(), 0);
}

// The order of the members matters: current is initialised from program's path, so it must follow
// program, and it is destroyed before that folder. The box is built before the constructor body
// stores gamepath, so the game folder has to be read when the texture is loaded, not when the box
// is made.
class ArtefactIconBoxTest : public IconBoxTest
{
protected:
    ArtefactIconBoxTest() { cells.cell("gamepath") = game.gamePath(); }

    std::filesystem::path gameTexture() const
    {
        return game.path() / "gamedata" / "textures" / "ui" / "ui_icon_equipment.dds";
    }
    QString pictureHint(IconBox& iconBox) const { return iconBox.findChild<IconPicture*>()->toolTip(); }

    test::TempFolder game;
    test::TempFolder program;
    test::CurrentFolder current { program.path() };
    IconBox box { cells, iconBoxDescriptor(Category::Artefact), &page };
};

TEST_F(ArtefactIconBoxTest, LoadsTheGamesDdsAndCutsFiftyPixelCells)
{
    test::saveDds(gridTexture(4, kCells), gameTexture());
    box.loadTexture();

    // The cell holds a bitmap as soon as loading has begun. filledTexture() then gives the
    // finished texture, 4 cells × 50 = 200 pixels wide.
    ASSERT_EQ(cells.cell("ui_equip").tag(), Tag::Bitmap);
    EXPECT_EQ(test::filledTexture(cells.cell("ui_equip"))->width(), 200);
    // Grid values count cells, here given as text: column 3, row 1 starts the cut at (150, 50),
    // the dark green cell.
    box.setGridColumn("3");
    box.setGridRow("1");
    box.showArtefactIcon();

    ASSERT_EQ(box.picture().size(), QSize(50, 50));
    EXPECT_EQ(pixel(box.picture(), 25, 25), QColor(Qt::darkGreen));

    // Half a cell is 25 pixels: the cut starts in the middle of the cells.
    box.setGridColumn("0.5");
    box.setGridRow("0");
    box.showArtefactIcon();
    // With the cut starting at x = 25, picture column 24 is texture column 49, the last red one,
    // and column 25 is texture column 50, the first green one.
    EXPECT_EQ(pixel(box.picture(), 24, 25), QColor(Qt::red));
    EXPECT_EQ(pixel(box.picture(), 25, 25), QColor(Qt::green));
}

TEST_F(ArtefactIconBoxTest, TakesTheProgramsJpegWhenTheGameHasNoDds)
{
    test::saveJpeg(gridTexture(4, kCells), program.path() / "data" / "ui_icon_equipment.jpg");
    box.loadTexture();
    test::filledTexture(cells.cell("ui_equip"));

    box.setGridColumn("3");
    box.setGridRow("1");
    box.showArtefactIcon();

    // JPEG is lossy, so the colour is compared with a tolerance rather than exactly.
    EXPECT_TRUE(test::near(pixel(box.picture(), 25, 25), Qt::darkGreen));
}

// Two boxes wait on one texture here. Each must cut by itself once the texture is filled, without
// a second show call, and must use the latest request rather than the first.
TEST_F(ArtefactIconBoxTest, IconsAskedForWhileTheTextureLoadsAreCutOnceItIsFilled)
{
    test::saveDds(gridTexture(4, kCells), gameTexture());
    IconBox rifles(cells, iconBoxDescriptor(Category::Slot2), &page);
    box.loadTexture();
    ASSERT_TRUE(textureOf(cells.cell("ui_equip"))->isLoading());

    box.setGridColumn("0");
    box.setGridRow("0");
    box.showArtefactIcon();
    // The rifle box has asked for the left half of the lower row, hence cyan and magenta below.
    setRectangle(rifles, 0, 50, 100, 50);
    rifles.showIcon();
    EXPECT_TRUE(box.picture().isNull()) << "nothing to cut from yet";
    // The user picks another artefact before the texture is there: that one shows.
    box.setGridColumn("2");
    box.showArtefactIcon();

    test::filledTexture(cells.cell("ui_equip"));

    EXPECT_EQ(pixel(box.picture(), 25, 25), QColor(Qt::blue));
    EXPECT_EQ(pixel(rifles.picture(), 25, 25), QColor(Qt::cyan));
    EXPECT_EQ(pixel(rifles.picture(), 75, 25), QColor(Qt::magenta));
}

TEST_F(ArtefactIconBoxTest, TransparentPixelsShowThePageBackground)
{
    // A red cell, then a transparent one whose right half is half-covered blue.
    QImage texture(100, 50, QImage::Format_ARGB32);
    texture.fill(Qt::transparent);
    QPainter painter(&texture);
    // Source mode writes each colour together with its alpha as given instead of blending it with
    // what the image already holds.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, 50, 50, Qt::red);
    painter.fillRect(75, 0, 25, 50, QColor(0, 0, 255, 128));
    painter.end();
    // DXT5 is used because it stores graded alpha, which the half-covered blue needs.
    test::saveDds(texture, gameTexture(), DdsFormat::Dxt5);
    box.loadTexture();
    test::filledTexture(cells.cell("ui_equip"));

    box.setGridColumn("1");
    box.setGridRow("0");
    box.showArtefactIcon();

    const QColor page(kPageBackground.red, kPageBackground.green, kPageBackground.blue);
    EXPECT_EQ(pixel(box.picture(), 10, 25), page) << "not black, not the picture's white";
    // Picture column 40 is texture column 90, inside the blue part. Alpha 128 mixes about half
    // blue with half page: for a background near 240, red and green come to about 120 and blue to
    // 128 + 120, about 247. The tolerance of 3 takes up compression and rounding.
    EXPECT_TRUE(test::near(pixel(box.picture(), 40, 25), QColor(120, 120, 247), 3));
}

// Whatever is wrong with the file, the cell still becomes a bitmap, but one with nothing to cut.
// Both boxes stay empty, and the reason is added to each box's own hint.
TEST_F(ArtefactIconBoxTest, UnusableTextureFileLeavesEveryPictureEmptyAndTheHintSaysWhy)
{
    const std::string dds = encodeDds(toRgbaImage(gridTexture(4, kCells)), DdsFormat::Dxt5);
    struct Case {
        const char* what;
        const char* jpeg; // nullptr: no file
        std::optional<std::string> dds;
        const char* hint; // a part of the picture's hint
    };
    // An empty string makes an empty file, while nullptr makes none. The last case keeps the DDS
    // data but replaces its four signature bytes, so only the signature check can reject it.
    const Case cases[] = {
        { "no file", nullptr, std::nullopt, "иконка артефакта" },
        { "empty JPEG", "", std::nullopt, "JPEG" },
        { "damaged JPEG", "\xFF\xD8\xFF\xE0 not a picture", std::nullopt, "JPEG" },
        { "truncated DDS", nullptr, dds.substr(0, dds.size() / 2), "обрезан" },
        { "no DDS at all", nullptr, "\xFF\xD8\xFF\xE0" + dds.substr(4), "не файл DDS" },
    };
    for (const Case& c : cases) {
        // Files of the previous case must go first, or a JPEG left behind could stand in for the
        // DDS under test. The fresh store below likewise keeps an earlier texture out.
        std::filesystem::remove(program.path() / "data" / "ui_icon_equipment.jpg");
        std::filesystem::remove(gameTexture());
        if (c.jpeg)
            test::writeBytes(program.path() / "data" / "ui_icon_equipment.jpg", c.jpeg);
        if (c.dds)
            test::writeBytes(gameTexture(), *c.dds);
        CellStore store;
        store.cell("gamepath") = game.gamePath();
        IconBox artefacts(store, iconBoxDescriptor(Category::Artefact), &page);
        IconBox rifles(store, iconBoxDescriptor(Category::Slot2), &page);

        artefacts.loadTexture();
        test::filledTexture(store.cell("ui_equip"));
        artefacts.showArtefactIcon();
        setRectangle(rifles, 0, 0, 50, 50);
        rifles.showIcon();

        EXPECT_EQ(store.cell("ui_equip").tag(), Tag::Bitmap) << c.what;
        EXPECT_TRUE(artefacts.picture().isNull()) << c.what;
        EXPECT_TRUE(rifles.picture().isNull()) << c.what;
        EXPECT_TRUE(pictureHint(artefacts).contains(QString::fromUtf8(c.hint))) << c.what;
        EXPECT_TRUE(pictureHint(rifles).startsWith(QString::fromUtf8("иконка защиты"))) << c.what;
        // With no file at all the expected text is just the artefact box's usual hint, which the
        // rifle box doesn't carry.
        if (c.jpeg || c.dds) {
            EXPECT_TRUE(pictureHint(rifles).contains(QString::fromUtf8(c.hint))) << c.what;
        }
    }
}

TEST_F(ArtefactIconBoxTest, SampleGamesTextureShowsEachArtefactApart)
{
    cells.cell("gamepath") = test::sampleGame().string() + "/";
    box.loadTexture();
    test::filledTexture(cells.cell("ui_equip"));

    // The six artefacts of the sample game lie side by side in row 12; each is
    // a stone of its own colour on a transparent ground.
    const QColor page(kPageBackground.red, kPageBackground.green, kPageBackground.blue);
    std::vector<QImage> icons;
    for (int column = 0; column < 6; ++column) {
        box.setGridColumn(column);
        box.setGridRow(12);
        box.showArtefactIcon();
        EXPECT_NE(pixel(box.picture(), 25, 20), page) << column;
        EXPECT_EQ(pixel(box.picture(), 0, 0), page) << column;
        // Each icon is compared with all earlier ones, so every pair of the six is checked once.
        for (const QImage& other : icons)
            EXPECT_NE(box.picture(), other) << column;
        icons.push_back(box.picture());
    }
}

} // namespace
} // namespace quillet
