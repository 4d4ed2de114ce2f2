#include "StartupCheckDialogs.h"

#include "app/MainWindow.h"
#include "core/Profile.h"
#include "items/widgets/DescriptionBox.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/ParamPanel.h"
#include "support/TempFolder.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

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
    MainWindowEndToEndTest()
    {
        fs::copy(QUILLET_DATA_DIR, program.path() / "data", fs::copy_options::recursive);
        fs::current_path(program.path());
        game.copyFrom(sampleGame());
        window.setGameFolder(game.gamePath());
        window.start();
    }

    ItemPage* selectTab(int index)
    {
        window.tabs()->setCurrentIndex(index);
        return window.page(index);
    }

    CurrentDirectoryGuard directoryGuard;
    TempFolder program;
    TempFolder game;
    RecordingDialogs dialogs;
    MainWindow window { dialogs, program.gamePath() };
};

TEST_F(MainWindowEndToEndTest, EveryTabListsItsItemsAndSelectsTheFirst)
{
    EXPECT_TRUE(dialogs.messages.empty());
    const int expectedCounts[MainWindow::kPageCount] = { 6, 6, 8, 4, 6 };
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
    ASSERT_EQ(rifles->itemList()->currentItem()->text(), QStringLiteral("Снайперская винтовка СВД"));
    EXPECT_EQ(rifles->panel()->currentValue(0), QStringLiteral("4.3"));
    EXPECT_EQ(rifles->panel()->currentValue(1), QStringLiteral("6500"));
    EXPECT_FALSE(rifles->descriptionBox()->field()->toPlainText().isEmpty());

    rifles->panel()->newValueField(1)->setText(QStringLiteral("7000"));
    rifles->button(ItemPage::Save)->click();

    EXPECT_EQ(rifles->panel()->currentValue(1), QStringLiteral("7000"));
    EXPECT_EQ(
        profile::readText(game.file("gamedata/config/weapons/w_svd.ltx"), "wpn_svd", "cost").substr(0, 4), "7000");
    // The other rifles' files are untouched.
    EXPECT_EQ(readBytes(game.path() / "gamedata/config/weapons/w_ak74.ltx"),
        readBytes(sampleGame() / "gamedata/config/weapons/w_ak74.ltx"));
}

} // namespace
} // namespace quillet::test
