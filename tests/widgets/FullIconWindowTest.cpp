/*
 * Checks the window that shows one 128 × 320 figure cut out of the NPC texture. The tests and the
 * window share a CellStore: ui_npc holds the texture, icon_npc the entries written "name;x;y", and
 * ed_path the folder whose data\quillet.ini keeps the window's place and size. A test names a
 * figure with setWantedName, which shows nothing by itself, then calls showPicture and reads
 * pixels of the result. The last tests fill the texture through NpcTextureLoader instead, so there
 * the picture can arrive after the window is shown.
 */
#include "outfits/widgets/FullIconWindow.h"

#include "TestTextures.h"
#include "core/Profile.h"
#include "items/GameModel.h"
#include "items/IconCut.h"
#include "items/widgets/NpcTextureLoader.h"
#include "support/CurrentFolder.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

// QColor made from a raw pixel drops its alpha, so a comparison with a named colour looks at red,
// green and blue only.
QColor pixel(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Four 128 × 320 figures: red and green in the top row, blue and yellow below.
QImage npcTexture()
{
    // The image starts with undefined contents; the four rectangles together cover all 256 × 640
    // pixels.
    QImage image(256, 640, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 128, 320, Qt::red);
    painter.fillRect(128, 0, 128, 320, Qt::green);
    painter.fillRect(0, 320, 128, 320, Qt::blue);
    painter.fillRect(128, 320, 128, 320, Qt::yellow);
    return image;
}

// An entry's y lies 384 below the figure's top row in the texture: 384 means row 0, 704 means row
// 320 (704 - 384), and 284 means row -100, above the texture. x is used as it stands, so "128;384"
// is the green figure and "0;704" the blue one.
class FullIconWindowTest : public ::testing::Test
{
protected:
    FullIconWindowTest()
    {
        std::filesystem::create_directories(folder.path() / "data");
        cells.cell("ed_path") = folder.gamePath();
        cells.cell("ui_npc") = test::bitmapValue(npcTexture());
        cells.cell("icon_npc") = TData(std::make_shared<StringList>(StringList {
            "npc_icon_novice_outfit;0;384",
            "npc_icon_bandit_outfit;128;384",
            "twice;0;704",
            "twice;128;704",
            "above_the_texture;128;284",
        }));
    }

    // Written with a backslash, while a test below creates the same file through std::filesystem.
    // Both spellings must lead to one file, or the window would miss half of the keys.
    std::string settingsFile() const { return folder.gamePath() + "data\\quillet.ini"; }

    test::TempFolder folder;
    CellStore cells;
};

// The outer size is two pixels more than the figure each way: 128 + 2 and 320 + 2. Equal minimum
// and maximum sizes keep the user from resizing it.
TEST_F(FullIconWindowTest, StartsHiddenWithItsCaptionAndSize)
{
    FullIconWindow window(cells);

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "full_icon");
    EXPECT_EQ(window.size(), QSize(130, 322));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(FullIconWindowTest, ShowsThePictureOfTheWantedName)
{
    FullIconWindow window(cells);
    window.setWantedName("npc_icon_bandit_outfit");
    EXPECT_TRUE(window.picture().isNull()) << "setting the name shows nothing yet";

    window.showPicture();

    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(window.picture().size(), QSize(128, 320));
    EXPECT_EQ(pixel(window.picture(), 64, 160), QColor(Qt::green));
}

TEST_F(FullIconWindowTest, FirstOfTwoEntriesWins)
{
    FullIconWindow window(cells);
    window.setWantedName("twice");
    window.showPicture();

    // The second "twice" entry, at 128;704, would give yellow.
    EXPECT_EQ(pixel(window.picture(), 64, 160), QColor(Qt::blue));
}

TEST_F(FullIconWindowTest, RowsAboveTheTextureStayBlack)
{
    FullIconWindow window(cells);
    window.setWantedName("above_the_texture");
    window.showPicture();

    // The cut starts at row -100, so picture rows 0 to 99 have no texture behind them and row 100
    // is the texture's row 0.
    EXPECT_EQ(pixel(window.picture(), 64, 99), QColor(Qt::black));
    EXPECT_EQ(pixel(window.picture(), 64, 100), QColor(Qt::green));
}

TEST_F(FullIconWindowTest, NameWithoutEntryKeepsThePreviousPicture)
{
    // An entry with an empty name, which the empty wanted name must not match: a match would show
    // the yellow figure instead of keeping the red one.
    cells.cell("icon_npc").list()->push_back(";128;704");
    FullIconWindow window(cells);
    window.setWantedName("npc_icon_novice_outfit");
    window.showPicture();

    for (const char* name : { "", "npc_icon_exo_outfit" }) {
        window.setWantedName(name);
        window.showPicture();
        EXPECT_EQ(pixel(window.picture(), 64, 160), QColor(Qt::red)) << name;
    }
}

TEST_F(FullIconWindowTest, HidesWhenItLosesTheFocus)
{
    FullIconWindow window(cells);
    window.showPicture();

    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent delivers the event before it returns, so the test needs neither an event loop nor
    // a real change of focus.
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_FALSE(window.isVisible());

    window.showPicture();
    EXPECT_TRUE(window.isVisible());
}

// The inner block closes and destroys the first window before the file is read and a second window
// is built, as a restart would.
TEST_F(FullIconWindowTest, RemembersItsPlaceAcrossARestart)
{
    {
        FullIconWindow window(cells);
        window.showPicture();
        EXPECT_EQ(window.pos(), QPoint(900, 100)) << "the place before anything was remembered";
        window.move(300, 200);
        window.close();
    }
    EXPECT_EQ(profile::readInteger(settingsFile(), "childform", "Left", 0), 300);
    EXPECT_EQ(profile::readInteger(settingsFile(), "childform", "Width", 0), 130);

    FullIconWindow restarted(cells);
    restarted.showPicture();
    EXPECT_EQ(restarted.pos(), QPoint(300, 200));
}

// A missing key takes its own default, so a width of 150 alone gives 150 × 322. A zero or negative
// value discards the pair: width 0 with height 400 gives 130 × 322, not 130 × 400.
TEST_F(FullIconWindowTest, TakesItsSizeFromTheSettingsFileWhenItCanBeOne)
{
    struct Case {
        const char* what;
        const char* width; // nullptr: no key
        const char* height;
        QSize expected;
    };
    const Case cases[] = {
        { "no size remembered", nullptr, nullptr, { 130, 322 } },
        { "a remembered size", "200", "400", { 200, 400 } },
        { "zero width", "0", "400", { 130, 322 } },
        { "negative size", "-5", "-5", { 130, 322 } },
        { "width only", "150", nullptr, { 150, 322 } },
    };
    for (const Case& c : cases) {
        // Each case starts from a new file, so a Width or Height from the case before cannot carry
        // over.
        std::filesystem::remove(folder.path() / "data" / "quillet.ini");
        test::writeBytes(folder.path() / "data" / "quillet.ini", "[childform]\r\nLeft=10\r\nTop=20\r\n");
        if (c.width)
            profile::writeText(settingsFile(), "childform", "Width", c.width);
        if (c.height)
            profile::writeText(settingsFile(), "childform", "Height", c.height);
        FullIconWindow window(cells);

        window.showPicture();

        EXPECT_EQ(window.size(), c.expected) << c.what;
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << c.what;
        EXPECT_EQ(window.pos(), QPoint(10, 20)) << c.what;
        window.hide();
    }
}

// The window is shown while the texture is still loading, and showPicture is not called again. The
// picture must come by itself, cut for the name set last and not for the one set at the click.
TEST_F(FullIconWindowTest, AClickWhileTheTextureLoadsShowsThePictureOnceItIsFilled)
{
    test::TempFolder game;
    test::saveDds(npcTexture(), game.path() / "gamedata" / "textures" / "ui" / "ui_icons_npc.dds");
    cells.cell("gamepath") = game.gamePath();
    NpcTextureLoader loader(cells);
    loader.load();
    FullIconWindow window(cells);
    window.setWantedName("npc_icon_novice_outfit");

    window.showPicture();
    EXPECT_TRUE(window.picture().isNull());
    window.setWantedName("npc_icon_bandit_outfit");
    // Waits until the loader's texture is filled; before that there is nothing to cut from.
    test::filledTexture(cells.cell("ui_npc"));

    EXPECT_EQ(pixel(window.picture(), 64, 160), QColor(Qt::green)) << "the name wanted when the texture came";
}

TEST(FullIconWindowSampleTest, SampleGamesTextureHoldsAFigureForEveryTextureLine)
{
    test::TempFolder program;
    test::CurrentFolder current(program.path());
    CellStore cells;
    cells.cell("ed_path") = program.gamePath();
    cells.cell("gamepath") = test::sampleGame().string() + "/";
    GameModel model(cells);
    // The order counts: runStart fills icon_npc from the sample game, the loader then fills
    // ui_npc, and the window needs both.
    model.runStart();
    NpcTextureLoader loader(cells);
    loader.load();
    test::filledTexture(cells.cell("ui_npc"));
    FullIconWindow window(cells);

    const StringList& entries = *cells.cell("icon_npc").list();
    ASSERT_EQ(entries.size(), 6u) << "the sample's texture lines, without npc_icon_without_outfit";
    const QColor page(kPageBackground.red, kPageBackground.green, kPageBackground.blue);
    std::vector<QImage> figures;
    for (const std::string& entry : entries) {
        // The name is the part of the entry before its first semicolon.
        window.setWantedName(entry.substr(0, entry.find(';')));
        window.showPicture();
        EXPECT_NE(pixel(window.picture(), 64, 120), page) << entry << ": the figure";
        EXPECT_EQ(pixel(window.picture(), 2, 2), page) << entry << ": the ground around it";
        // Comparing with the earlier figures also catches a name that is not found, since the
        // window would then keep the previous picture. Six entries make 15 pairs.
        for (const QImage& other : figures)
            EXPECT_NE(window.picture(), other) << entry;
        figures.push_back(window.picture());
    }
}

} // namespace
} // namespace quillet
