// Started whole, the window appears with the page in front built and filled;
// shown first, it appears plain and its whole content comes in the next
// frame. The pages it covers are built after the paint of its content, or at
// once when their tab is chosen.

#include "StartupCheckDialogs.h"
#include "app/ApplicationIcon.h"

#include "app/GamePathBox.h"
#include "app/MainWindow.h"
#include "app/PageDescriptors.h"
#include "core/NamedCells.h"
#include "core/Profile.h"
#include "items/Categories.h"
#include "items/widgets/DescriptionBox.h"
#include "items/widgets/IconBox.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/ParamPanel.h"
#include "items/widgets/QtBitmap.h"
#include "items/widgets/SummaryTable.h"
#include "support/TempFolder.h"

#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

class MainWindowFirstPaintTest : public ::testing::Test
{
protected:
    MainWindowFirstPaintTest()
    {
        fs::copy(QUILLET_DATA_DIR, program.path() / "data", fs::copy_options::recursive);
        fs::current_path(program.path());
        game.copyFrom(sampleGame());
        window.setGameFolder(game.gamePath());
    }

    std::vector<int> builtPages() const
    {
        std::vector<int> built;
        for (int index = 0; index < MainWindow::kPageCount; ++index)
            if (window.pageBuilt(index))
                built.push_back(index);
        return built;
    }

    // Until the covered pages are built and the equipment texture is decoded.
    void waitUntilEverythingIsReady() { waitUntilReady(window); }

    static void waitUntilReady(MainWindow& shown)
    {
        EXPECT_TRUE(QTest::qWaitFor([&shown] {
            for (int index = 0; index < MainWindow::kPageCount; ++index)
                if (!shown.pageBuilt(index))
                    return false;
            return true;
        }));
        if (QtBitmap* equipment = textureOf(shown.cells().cell("ui_equip")))
            equipment->waitUntilFilled();
        QCoreApplication::processEvents();
    }

    std::string settingsFile() const { return program.file("data/quillet.ini"); }

    CurrentDirectoryGuard directoryGuard;
    TempFolder program;
    TempFolder game;
    RecordingDialogs dialogs;
    MainWindow window { dialogs, program.gamePath() };
};

TEST_F(MainWindowFirstPaintTest, OnlyThePageInFrontIsBuiltBeforeTheWindowIsFirstPainted)
{
    window.start();
    EXPECT_EQ(builtPages(), std::vector<int> { 0 });
    ItemPage* front = window.page(0);
    EXPECT_TRUE(front->isVisible());
    EXPECT_EQ(front->itemList()->count(), 6);
    EXPECT_EQ(front->itemList()->currentRow(), 0);
    EXPECT_FALSE(front->descriptionBox()->field()->toPlainText().isEmpty());
    // Only the pages of these categories show their lists.
    for (Category category : { Category::Ammo, Category::Slot1, Category::Slot2 })
        EXPECT_TRUE(NamedCell(window.cells(), categoryInfo(category).namesCell).list().empty())
            << categoryInfo(category).cliName;

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    waitUntilEverythingIsReady();
    // Built behind the page in front, which keeps its place and selection.
    for (int index = 1; index < MainWindow::kPageCount; ++index) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(window.page(index)->isVisible());
        EXPECT_GT(window.page(index)->itemList()->count(), 0);
        EXPECT_EQ(window.page(index)->itemList()->currentRow(), -1);
    }
    EXPECT_TRUE(front->isVisible());
    EXPECT_EQ(front->itemList()->currentRow(), 0);
}

TEST_F(MainWindowFirstPaintTest, ATabChosenBeforeItsPageWasBuiltShowsItFilledAtOnce)
{
    window.start();
    window.tabs()->setCurrentIndex(3);
    EXPECT_EQ(builtPages(), (std::vector<int> { 0, 3 }));
    ItemPage* pistols = window.page(3);
    EXPECT_TRUE(pistols->isVisible());
    EXPECT_FALSE(window.page(0)->isVisible());
    EXPECT_EQ(pistols->itemList()->count(), 4);
    EXPECT_EQ(pistols->itemList()->currentRow(), 0);
    EXPECT_FALSE(pistols->panel()->currentValue(0).isEmpty());
    // Its table file was read when it was built: its first column is 110
    // pixels wide, the built-in one 80.
    EXPECT_EQ(pistols->table()->columnWidth(0), 110);
}

// The weapon scan runs after the first paint: what it finds still reaches the
// game path box's tool-tip.
TEST_F(MainWindowFirstPaintTest, IncludesLeadingOutsideTheGameReachTheToolTipOnceThePagesAreBuilt)
{
    const fs::path weaponsLtx = game.path() / "gamedata/config/weapons/weapons.ltx";
    writeBytes(weaponsLtx, readBytes(weaponsLtx) + "\r\n#include \"..\\..\\..\\..\\outside\\w_x.ltx\"\r\n");
    window.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    waitUntilEverythingIsReady();
    EXPECT_TRUE(window.gamePathBox()->toolTip().contains(QStringLiteral(
        "Пропущены включения, ведущие за пределы папки игры:\n#include \"..\\..\\..\\..\\outside\\w_x.ltx\"")))
        << window.gamePathBox()->toolTip().toStdString();
}

// A click on the table's face before the table is made reaches the table:
// on a column's header it sorts by that column.
TEST_F(MainWindowFirstPaintTest, AClickOnTheTableBeforeItIsMadeSortsByThatColumn)
{
    window.start();
    ItemPage* front = window.page(0);
    ASSERT_TRUE(front->tablePending());
    const QRect place = pageDescriptor(Category::Artefact).table;
    // The second column's header: the first is 100 pixels wide.
    const QPoint header = place.topLeft() + QPoint(120, 8);
    QWidget* face = front->childAt(header);
    ASSERT_NE(face, nullptr);
    QTest::mouseClick(face, Qt::LeftButton, {}, face->mapFrom(front, header));
    EXPECT_FALSE(front->tablePending());
    const QHeaderView* columns = front->table()->horizontalHeader();
    EXPECT_TRUE(columns->isSortIndicatorShown());
    EXPECT_EQ(columns->sortIndicatorSection(), 1);
}

// What a killed run left in the game's folders goes once the window is out:
// listing the folders for it is no part of the way to the first paint.
TEST_F(MainWindowFirstPaintTest, StaleTemporaryFilesAreRemovedAfterTheFirstPaint)
{
    const fs::path stale[] = { game.path() / "gamedata/config/weapons/.quillet-tmp.w_pm.ltx.a1B2c3",
        game.path() / "gamedata/config/misc/.quillet-tmp.outfit.ltx.x" };
    for (const fs::path& file : stale) {
        writeBytes(file, "half a file");
        setLastWriteTime(file, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    }
    window.start();
    for (const fs::path& file : stale)
        EXPECT_TRUE(fs::exists(file)) << file;

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    waitUntilEverythingIsReady();
    for (const fs::path& file : stale)
        EXPECT_FALSE(fs::exists(file)) << file;
}

// What the window shows right after its first paint.
class FirstPaintPicture : public QObject
{
public:
    explicit FirstPaintPicture(QWidget& window)
        : window_(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !taken_) {
            taken_ = true;
            // The children are painted after the window, in the same pass.
            QTimer::singleShot(0, this, [this] {
                picture = window_.grab().toImage();
                if (whenTaken)
                    whenTaken();
            });
        }
        return false;
    }

    QImage picture;
    std::function<void()> whenTaken;

private:
    QWidget& window_;
    bool taken_ = false;
};

TEST_F(MainWindowFirstPaintTest, TheFirstPaintShowsTheListDescriptionAndParametersAsTheyStay)
{
    FirstPaintPicture first(window);
    bool facesAtFirstPaint = false;
    bool tableFaceAtFirstPaint = false;
    first.whenTaken = [&] {
        facesAtFirstPaint = window.page(0)->panel()->fieldsPending();
        tableFaceAtFirstPaint = window.page(0)->tablePending();
    };
    window.start();
    ASSERT_TRUE(QTest::qWaitFor([&first] { return !first.picture.isNull(); }));
    EXPECT_TRUE(facesAtFirstPaint);
    EXPECT_TRUE(tableFaceAtFirstPaint);
    waitUntilEverythingIsReady();
    const QImage ready = window.grab().toImage();

    const ItemPage* front = window.page(0);
    // The panel's fields and the table are faces at the first paint, real
    // controls once ready.
    EXPECT_FALSE(front->panel()->fieldsPending());
    EXPECT_FALSE(front->tablePending());
    for (const QWidget* shown : std::initializer_list<const QWidget*> {
             front->itemList(), front->descriptionBox(), front->panel(), front->table() }) {
        SCOPED_TRACE(shown->metaObject()->className());
        const QRect area = shown->geometry().translated(front->pos());
        EXPECT_EQ(first.picture.copy(area), ready.copy(area));
    }
}

// What the window puts on the screen: its backing store once each pass of
// paints that touched the window or a control of it is out.
class FramesOnScreen : public QObject
{
public:
    explicit FramesOnScreen(QWidget& window)
        : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FramesOnScreen() override { QCoreApplication::instance()->removeEventFilter(this); }

    static QImage frameOf(QWidget& window)
    {
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !passPainting_ && widget && widget->window() == &window_) {
            passPainting_ = true;
            QTimer::singleShot(0, this, [this] {
                passPainting_ = false;
                frames.push_back(frameOf(window_));
            });
        }
        return false;
    }

    std::vector<QImage> frames;

private:
    QWidget& window_;
    bool passPainting_ = false;
};

// Runs `action` once the window's first paint is out, before anything the
// paint started.
class AtFirstPaint : public QObject
{
public:
    AtFirstPaint(QWidget& window, std::function<void()> action)
        : action_(std::move(action))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, action_);
        }
        return false;
    }

private:
    std::function<void()> action_;
};

// The picture with the front page's icon box blanked: the icon appears when
// its texture has been decoded, after the content.
QImage withoutIcon(QImage picture, MainWindow& window)
{
    const IconBox* icon = window.page(window.tabs()->currentIndex())->iconBox();
    QPainter(&picture).fillRect(QRect(icon->mapTo(&window, QPoint()), icon->size()), Qt::magenta);
    return picture;
}

TEST_F(MainWindowFirstPaintTest, ShownFirstItIsPaintedPlainThenWholeInTheNextFrame)
{
    FramesOnScreen screen(window);
    QImage iconAtFirstPaint;
    AtFirstPaint iconCheck(window, [&] { iconAtFirstPaint = window.windowIcon().pixmap(32, 32).toImage(); });
    bool contentPainted = false;
    QObject::connect(&window, &MainWindow::contentPainted, [&contentPainted] { contentPainted = true; });
    window.showThenStart(MainWindow::keptPlace(settingsFile()), {});
    ASSERT_TRUE(QTest::qWaitFor([&contentPainted] { return contentPainted; }));
    // The window had the program's icon by its first paint.
    EXPECT_EQ(iconAtFirstPaint, applicationIcon().pixmap(32, 32).toImage());
    EXPECT_FALSE(iconAtFirstPaint.isNull());
    // No frame between the plain window and the whole one.
    ASSERT_EQ(screen.frames.size(), 2u);
    QImage plain(window.size(), QImage::Format_RGB32);
    plain.fill(window.palette().color(QPalette::Window));
    EXPECT_EQ(screen.frames[0], plain);

    waitUntilEverythingIsReady();
    window.repaint();
    const QImage settled = FramesOnScreen::frameOf(window);
    EXPECT_NE(screen.frames[1], plain);
    EXPECT_EQ(withoutIcon(screen.frames[1], window), withoutIcon(settled, window));
}

TEST_F(MainWindowFirstPaintTest, ShownFirstItSettlesAsTheWindowStartedWhole)
{
    const auto focusOf = [](QWidget& shown) {
        const QWidget* focus = shown.focusWidget();
        return focus ? QString::fromLatin1(focus->metaObject()->className()) + QLatin1Char(' ')
                + QString::number(focus->mapTo(&shown, QPoint()).x()) + QLatin1Char(',')
                + QString::number(focus->mapTo(&shown, QPoint()).y())
                     : QString();
    };
    QImage whole;
    QString wholeFocus;
    {
        MainWindow started(dialogs, program.gamePath());
        started.setGameFolder(game.gamePath());
        started.start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&started));
        waitUntilReady(started);
        started.repaint();
        whole = FramesOnScreen::frameOf(started);
        wholeFocus = focusOf(started);
        started.close();
    }
    window.showThenStart(MainWindow::keptPlace(settingsFile()), {});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    waitUntilEverythingIsReady();
    window.repaint();
    EXPECT_EQ(FramesOnScreen::frameOf(window), whole);
    EXPECT_FALSE(wholeFocus.isEmpty());
    EXPECT_EQ(focusOf(window), wholeFocus);
}

// Shown first, the window stands at its kept place from its first paint; if
// it is closed before its content came, it keeps that place and builds nothing.
TEST_F(MainWindowFirstPaintTest, ClosedBeforeItsContentCameItKeepsItsPlaceAndBuildsNothing)
{
    profile::writeText(settingsFile(), "main", "gamepath", game.gamePath());
    profile::writeInteger(settingsFile(), "main", "Left", 150);
    profile::writeInteger(settingsFile(), "main", "Top", 120);
    QPoint placeAtFirstPaint;
    AtFirstPaint closing(window, [&] {
        placeAtFirstPaint = window.pos();
        window.close();
    });
    bool contentBegun = false;
    window.showThenStart(MainWindow::keptPlace(settingsFile()), [&contentBegun] { contentBegun = true; });
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.isVisible(); }));
    QCoreApplication::processEvents();

    EXPECT_EQ(placeAtFirstPaint, QPoint(150, 120));
    EXPECT_FALSE(contentBegun);
    EXPECT_EQ(window.tabs(), nullptr);
    EXPECT_EQ(window.page(0), nullptr);
    EXPECT_TRUE(builtPages().empty());
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, int>> {
             { "Left", 150 }, { "Top", 120 }, { "Width", 800 }, { "Height", 600 } })
        EXPECT_EQ(profile::readInteger(settingsFile(), "main", key, -1), value) << key;
}

// A key pressed into the plain window reaches no control: the content comes
// as if it had not been pressed.
TEST_F(MainWindowFirstPaintTest, AKeyPressedBeforeTheContentCameChangesNothing)
{
    AtFirstPaint pressing(window, [this] { QTest::keyClick(&window, Qt::Key_Down); });
    window.showThenStart(MainWindow::keptPlace(settingsFile()), {});
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.pageBuilt(0); }));
    ItemPage* front = window.page(0);
    EXPECT_EQ(front->itemList()->currentRow(), 0);
    EXPECT_TRUE(front->isVisible());
}

} // namespace
} // namespace quillet::test
