/*
 * Drives the main window through its tabs, lists, fields and buttons, then checks both what the
 * pages show and what the game's files hold. Each test gets its own temporary program and game
 * folders, so saves never touch the sample game, which also serves as the reference for unchanged
 * files. The fixture starts the window before the test body runs; a test then picks a tab, selects
 * a row and acts on that page. Decoding of the textures may still be going on at that point, so
 * the icon test waits for it.
 */
#include "StartupCheckDialogs.h"

#include "app/MainWindow.h"
#include "core/Profile.h"
#include "items/IconCut.h"
#include "items/widgets/DescriptionBox.h"
#include "items/widgets/IconBox.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/ParamPanel.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

// The assembled program on a copy of the sample game, started as the real one
// is: from its own folder, holding a copy of the program's data files.
class MainWindowEndToEndTest : public ::testing::Test
{
protected:
    // The window object already exists when this body runs, but it reads the game only after
    // start(). The data files, the current directory and the game folder must therefore all be in
    // place before that last call.
    MainWindowEndToEndTest()
    {
        fs::copy(QUILLET_DATA_DIR, program.path() / "data", fs::copy_options::recursive);
        fs::current_path(program.path());
        game.copyFrom(sampleGame());
        window.setGameFolder(game.gamePath());
        window.start();
    }

    // A tab and its page share one index. The tab is chosen first, so the page returned is the one
    // in front.
    ItemPage* selectTab(int index)
    {
        window.tabs()->setCurrentIndex(index);
        return window.page(index);
    }

    // Declared first, so it is made while the process is still in the directory the test began in.
    CurrentDirectoryGuard directoryGuard;
    TempFolder program;
    TempFolder game;
    RecordingDialogs dialogs;
    // Declared last because it uses dialogs and the program folder; it is also destroyed first,
    // while both still exist.
    MainWindow window { dialogs, program.gamePath() };
};

TEST_F(MainWindowEndToEndTest, EveryTabListsItsItemsAndSelectsTheFirst)
{
    EXPECT_TRUE(dialogs.messages.empty());
    const int expectedCounts[MainWindow::kPageCount] = { 6, 6, 8, 4, 6 };
    // Tab 0 is in front after the start, so counting down from 4 makes every step a real change of
    // tab.
    for (int index = MainWindow::kPageCount - 1; index >= 0; --index) {
        SCOPED_TRACE(index);
        ItemPage* page = selectTab(index);
        EXPECT_EQ(page->itemList()->count(), expectedCounts[index]);
        EXPECT_EQ(page->itemList()->currentRow(), 0);
        EXPECT_FALSE(page->panel()->currentValue(0).isEmpty());
    }
}

TEST_F(MainWindowEndToEndTest, SelectedRifleShowsItsValuesAndASavedEditReachesItsFile)
{
    ItemPage* rifles = selectTab(4);
    rifles->itemList()->setCurrentRow(2);
    // Stops the test if row 2 is another weapon, as the values below belong to this one.
    ASSERT_EQ(rifles->itemList()->currentItem()->text(), QStringLiteral("Снайперская винтовка СВД"));
    EXPECT_EQ(rifles->panel()->currentValue(0), QStringLiteral("4.3"));
    EXPECT_EQ(rifles->panel()->currentValue(1), QStringLiteral("6500"));
    EXPECT_FALSE(rifles->descriptionBox()->field()->toPlainText().isEmpty());

    // Edit 1 is the price: the same index reads the current value, takes the new one and is stored
    // under "cost".
    rifles->panel()->newValueField(1)->setText(QStringLiteral("7000"));
    rifles->button(ItemPage::Save)->click();

    EXPECT_EQ(rifles->panel()->currentValue(1), QStringLiteral("7000"));
    // Only the first four characters are compared, so anything that follows the number in the file
    // is ignored.
    EXPECT_EQ(
        profile::readText(game.file("gamedata/config/weapons/w_svd.ltx"), "wpn_svd", "cost").substr(0, 4), "7000");
    // The other rifles' files are untouched.
    EXPECT_EQ(readBytes(game.path() / "gamedata/config/weapons/w_ak74.ltx"),
        readBytes(sampleGame() / "gamedata/config/weapons/w_ak74.ltx"));
}

TEST_F(MainWindowEndToEndTest, RestoreAlsoPutsBackAWeaponFileThatASaveChanged)
{
    const fs::path svd = game.path() / "gamedata/config/weapons/w_svd.ltx";
    const std::string original = readBytes(svd);
    ItemPage* rifles = selectTab(4);
    rifles->itemList()->setCurrentRow(2);
    rifles->panel()->newValueField(1)->setText(QStringLiteral("7000"));
    rifles->button(ItemPage::Save)->click();
    // Without a changed file, the comparison after the restore would pass even if the button did
    // nothing.
    ASSERT_NE(readBytes(svd), original);
    EXPECT_EQ(readBytes(svd.string() + ".bak"), original);

    window.restoreButton()->click();
    EXPECT_EQ(readBytes(svd), original);
}

// A save that cannot be written says so, and why, in Russian; the page shows
// what the file still holds.
TEST_F(MainWindowEndToEndTest, ASaveIntoAReadOnlyFileSaysWhyItFailed)
{
    const fs::path svd = game.path() / "gamedata/config/weapons/w_svd.ltx";
    const std::string original = readBytes(svd);
    // This replaces the whole permission set, so nobody keeps the right to write, the owner
    // included.
    fs::permissions(svd, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ItemPage* rifles = selectTab(4);
    rifles->itemList()->setCurrentRow(2);
    rifles->panel()->newValueField(1)->setText(QStringLiteral("7000"));
    rifles->button(ItemPage::Save)->click();

    EXPECT_EQ(readBytes(svd), original);
    // The old price from the file is back, not the 7000 that was typed.
    EXPECT_EQ(rifles->panel()->currentValue(1), QStringLiteral("6500"));
    // The box is looked up among the window's children after click() has returned, so it must
    // still be open without blocking the save.
    const auto boxes = window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->windowTitle(), QStringLiteral("Изменения не сохранены"));
    EXPECT_TRUE(boxes[0]->text().contains(QStringLiteral("w_svd.ltx не изменён: файл только для чтения")))
        << boxes[0]->text().toStdString();
}

TEST_F(MainWindowEndToEndTest, TabKeyAndTypedTextStayOnThePageInFront)
{
    ItemPage* front = selectTab(2);
    window.activateWindow();
    // Only an active window has a focus widget, and the key presses below are sent to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    front->itemList()->setFocus();
    for (int index = 0; index < MainWindow::kPageCount; ++index)
        EXPECT_EQ(window.page(index)->isVisible(), index == 2) << index;

    // Far more presses than the page has stops: every one must land on the
    // front page or on the main form's own controls.
    QSet<QWidget*> visited;
    // Each press goes to the widget that the previous one focused, so the walk moves on from stop
    // to stop and may go round several times.
    for (int press = 0; press < 150; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        for (int index : { 0, 1, 3, 4 }) {
            ASSERT_FALSE(window.page(index)->isAncestorOf(focus)) << "press " << press << " page " << index;
        }
        visited.insert(focus);
    }
    // Shows that the walk did enter the front page; staying on the main form's controls would pass
    // the checks in the loop.
    EXPECT_TRUE(visited.contains(front->panel()->newValueField(0)));

    // Typing reaches only the focused field of the front page.
    front->panel()->newValueField(0)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "42");
    EXPECT_EQ(front->panel()->newValue(0), QStringLiteral("42"));
    // Every new value field of the four covered pages must still be empty, so "42" went to one
    // page only.
    for (int index : { 0, 1, 3, 4 })
        for (int e = 0; e < window.page(index)->panel()->editCount(); ++e)
            EXPECT_TRUE(window.page(index)->panel()->newValue(e).isEmpty()) << index << ' ' << e;
}

TEST_F(MainWindowEndToEndTest, FirstIconAppearsOnceTheWorkerHasDecodedTheGamesTexture)
{
    // The window is up before the textures are decoded; the event loop then
    // brings the first artefact's icon, cut from the sample game's own DDS.
    ItemPage* artefacts = window.page(0);
    QtBitmap* equipment = textureOf(window.cells().cell("ui_equip"));
    ASSERT_NE(equipment, nullptr);
    // Waiting runs the event loop, which the decoded texture needs to arrive; it gives up after
    // ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !equipment->isLoading(); }, 10000));
    EXPECT_EQ(equipment->width(), 1024);
    ASSERT_EQ(artefacts->iconBox()->picture().size(), QSize(50, 50));
    const QImage icon = artefacts->iconBox()->picture();
    // A pixel near the middle of the 50 by 50 picture differs from the page background, so the box
    // holds more than an empty fill.
    EXPECT_NE(icon.pixelColor(25, 20), QColor(kPageBackground.red, kPageBackground.green, kPageBackground.blue));

    QtBitmap* figures = textureOf(window.cells().cell("ui_npc"));
    ASSERT_NE(figures, nullptr);
    // This texture has its own loading state, so the wait for the first one says nothing about it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !figures->isLoading(); }, 10000));
    EXPECT_EQ(figures->height(), 640) << "not square";
}

} // namespace
} // namespace quillet::test
