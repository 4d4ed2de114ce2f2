/*
 * Runs a real MainWindow against throwaway folders and checks its frame, tabs, stored position,
 * dragging and restore button. The fixture holds one folder for the program, where the settings
 * file lives, and one with a copy of the sample game. Most tests get their window from
 * startWindow(), which sets the game folder before start(); the first-run test builds its own
 * window and leaves that step out. The position tests go through the settings file on disk, either
 * writing keys before a start or reading them after a close.
 */
#include "StartupCheckDialogs.h"

#include "app/GamePathBox.h"
#include "app/MainWindow.h"
#include "core/Profile.h"
#include "items/widgets/ItemPage.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

class MainWindowTest : public ::testing::Test
{
protected:
    // The data folder has to exist before a test writes data/quillet.ini into it. The game is
    // copied so that tests may edit its files and leave sampleGame() as it was.
    MainWindowTest()
    {
        fs::create_directories(program.path() / "data");
        game.copyFrom(sampleGame());
    }

    std::string settingsFile() const { return program.file("data/quillet.ini"); }
    // Passes -1 as the value for an absent key; no test expects -1, so a key that was not written
    // fails the comparison.
    int storedInteger(const char* key) const { return profile::readInteger(settingsFile(), "main", key, -1); }

    // A window started on the sample game copy, as with --game.
    std::unique_ptr<MainWindow> startWindow()
    {
        auto window = std::make_unique<MainWindow>(dialogs, program.gamePath());
        window->setGameFolder(game.gamePath());
        window->start();
        return window;
    }

    // Members are destroyed in reverse order, so the guard, declared first, goes last, after both
    // folders. A window held by a test body is gone before any of them.
    CurrentDirectoryGuard directoryGuard;
    TempFolder program;
    TempFolder game;
    RecordingDialogs dialogs;
};

TEST_F(MainWindowTest, BuildsTheFixedFrameWithTheFiveTabsAndTheRestoreButton)
{
    auto window = startWindow();
    EXPECT_TRUE(window->isVisible());
    // Equal minimum and maximum sizes are what makes the frame fixed.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // The hint combines the minimise and maximise bits, so either one being set fails the check.
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);

    QTabWidget* tabs = window->tabs();
    EXPECT_EQ(tabs->geometry(), QRect(0, 40, 795, 535));
    const QStringList expected = { QStringLiteral("artefacts (артефакты)"),
        QStringLiteral("outfit (одежда, броня)"), QStringLiteral("ammo (боеприпасы)"),
        QStringLiteral("slot 1 (пистолеты)"), QStringLiteral("slot 2 (автоматы)") };
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(tabs->currentIndex(), 0);

    QPushButton* button = window->restoreButton();
    EXPECT_EQ(button->text(), QStringLiteral("Отменить все изменения"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Возвращает на место все бэкапы"));
    EXPECT_EQ(button->geometry(), QRect(610, 5, 180, 25));
    EXPECT_EQ(window->gamePathBox()->shownPath(), QString::fromStdString(game.gamePath()));
}

// The window's tabs paint as tabs added with their captions do, beside them
// in the same window.
TEST_F(MainWindowTest, TheTabBarPaintsAsTabsAddedWithTheirCaptions)
{
    auto window = startWindow();
    QTabWidget* tabs = window->tabs();
    // A child of the same window, so it inherits the same font and palette, and is deleted with
    // the window.
    auto* reference = new QTabWidget(window.get());
    reference->setGeometry(tabs->geometry());
    for (int i = 0; i < tabs->count(); ++i)
        reference->addTab(new QWidget, tabs->tabText(i));
    reference->show();
    // The reference has the same geometry as the real tabs and would cover them. grab() renders
    // each bar by itself, so the overlap does not reach the images.
    reference->lower();
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->tabBar()->geometry(), reference->tabBar()->geometry());
    EXPECT_EQ(tabs->tabBar()->grab().toImage(), reference->tabBar()->grab().toImage());
}

TEST_F(MainWindowTest, PositionKeysThatAreMissingKeepTheDefaultPlace)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> stored;
        QRect expected;
    };
    // Each key replaces its own part of the default 100, 100, 800, 600 and leaves the rest: Left
    // 300 alone gives 300, 100, 800, 600.
    const std::vector<Case> cases = {
        { "no settings file", {}, QRect(100, 100, 800, 600) },
        { "no position keys", {}, QRect(100, 100, 800, 600) },
        { "only Left", { { "Left", 300 } }, QRect(300, 100, 800, 600) },
        { "Top and Height", { { "Top", 40 }, { "Height", 620 } }, QRect(100, 40, 800, 620) },
        { "all four", { { "Left", 7 }, { "Top", 8 }, { "Width", 810 }, { "Height", 590 } },
            QRect(7, 8, 810, 590) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start without the keys of the one before; removing a file that does not
        // exist is no error.
        fs::remove(settingsFile());
        // The string_view compares the characters; two const char* would be compared as pointers.
        // Every other case gets a file that holds at least the game path.
        if (std::string_view(c.name) != "no settings file")
            profile::writeText(settingsFile(), "main", "gamepath", game.gamePath());
        for (const auto& [key, value] : c.stored)
            profile::writeInteger(settingsFile(), "main", key, value);
        auto window = startWindow();
        EXPECT_EQ(QRect(window->pos(), window->size()), c.expected);
    }
}

TEST_F(MainWindowTest, ClosingWritesThePlaceThatTheNextStartTakes)
{
    {
        // The inner scope destroys the first window before the file is read and the second window
        // starts.
        auto window = startWindow();
        window->move(250, 260);
        window->close();
    }
    EXPECT_EQ(storedInteger("Left"), 250);
    EXPECT_EQ(storedInteger("Top"), 260);
    EXPECT_EQ(storedInteger("Width"), 800);
    EXPECT_EQ(storedInteger("Height"), 600);

    auto again = startWindow();
    EXPECT_EQ(again->pos(), QPoint(250, 260));
}

TEST_F(MainWindowTest, ClosingCreatesTheSettingsFileAfterACancelledFirstRun)
{
    MainWindow window(dialogs, program.gamePath());
    window.start();
    // Shows that start() alone wrote nothing, so the file found below comes from close().
    ASSERT_FALSE(fs::exists(settingsFile()));
    window.close();
    EXPECT_EQ(storedInteger("Left"), 100);
    EXPECT_EQ(storedInteger("Height"), 600);
    EXPECT_EQ(profile::readText(settingsFile(), "main", "gamepath"), "");
}

// A point of the widget where none of its children lies.
QPoint freeSpotOf(QWidget* widget)
{
    // Looks at every fifth pixel, row by row, so a gap narrower than that can be missed. If
    // nothing is found the test is marked failed, but it runs on with the point 0, 0.
    for (int y = 0; y < widget->height(); y += 5)
        for (int x = 0; x < widget->width(); x += 5)
            if (!widget->childAt(x, y))
                return QPoint(x, y);
    ADD_FAILURE() << "no free spot";
    return {};
}

TEST_F(MainWindowTest, OnlyAPressOnAFreeSpotOfTheFormDragsTheWindow)
{
    auto window = startWindow();
    struct Case {
        const char* name;
        QWidget* target;
        // In the coordinates of the target, not of the window.
        QPoint point;
        bool drags;
    };
    const Case cases[] = {
        { "free spot between the path box and the button", window.get(), QPoint(500, 20), true },
        { "inside the path box", window->gamePathBox(), QPoint(200, 10), false },
        { "blank spot of the shown page", window->page(0), freeSpotOf(window->page(0)), false },
        { "tab strip beside the tabs", window->tabs(), QPoint(780, 5), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->move(200, 200);
        // Taken after the move to 200, 200, since the global place of the point depends on where
        // the window is.
        const QPoint global = c.target->mapToGlobal(c.point);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(c.point), QPointF(global), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        // Qt hands a mouse press that a widget ignores on to its parent, so a press on a child can
        // still reach the window; the three cases that must not drag cover this.
        QApplication::sendEvent(c.target, &press);
        const QPoint moved = global + QPoint(30, 20);
        QMouseEvent move(QEvent::MouseMove, QPointF(window->mapFromGlobal(moved)), QPointF(moved), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &move);
        // The pointer moved by 30, 20, so a dragged window goes from 200, 200 to 230, 220.
        EXPECT_EQ(window->pos(), c.drags ? QPoint(230, 220) : QPoint(200, 200));
    }
}

TEST_F(MainWindowTest, RestoreButtonPutsTheBackupsBack)
{
    auto window = startWindow();
    const fs::path outfit = game.path() / "gamedata/config/misc/outfit.ltx";
    const std::string original = readBytes(outfit);
    // Edits the file on disk without telling the window; the click has to bring back the exact
    // bytes read before.
    writeBytes(outfit, "edited");
    window->restoreButton()->click();
    EXPECT_EQ(readBytes(outfit), original);
}

} // namespace
} // namespace quillet::test
