// "Изменения…": what the saves changed, listed after every save, and
// "Вернуть" / "Вернуть все" putting the backups' lines back.

#include "StartupCheckDialogs.h"

#include "app/ChangesWindow.h"
#include "app/GamePathBox.h"
#include "app/MainWindow.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/ParamPanel.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

class ChangesWindowTest : public ::testing::Test
{
protected:
    // Members are built before this body runs, so the window already exists here. The data files
    // and the game copy must be in place before start(), which is why it comes last.
    ChangesWindowTest()
    {
        fs::copy(QUILLET_DATA_DIR, program.path() / "data", fs::copy_options::recursive);
        fs::current_path(program.path());
        game.copyFrom(sampleGame());
        window.setGameFolder(game.gamePath());
        window.start();
    }

    // Saves typed values into the selected rifle, as the user does.
    void saveRifle(int row, std::initializer_list<std::pair<int, const char*>> edits)
    {
        // The row is selected before anything is typed, so the values go into the panel of that
        // rifle. In an edit pair the number is the field: 0 is inv_weight and 1 is cost, so { 1,
        // "7000" } types a new cost.
        window.tabs()->setCurrentIndex(4);
        ItemPage* rifles = window.page(4);
        rifles->itemList()->setCurrentRow(row);
        for (const auto& [edit, text] : edits)
            rifles->panel()->newValueField(edit)->setText(QString::fromUtf8(text));
        rifles->button(ItemPage::Save)->click();
    }

    // The cells of one row from Item to File, which relies on those column numbers being
    // consecutive: item name, key, old value, new value, file.
    QStringList rowTexts(int row) const
    {
        QStringList texts;
        for (int c = ChangesWindow::Item; c <= ChangesWindow::File; ++c)
            texts << window.changesWindow()->table()->item(row, c)->text();
        return texts;
    }

    // The order of the members matters. The guard comes first, so it exists before the constructor
    // changes the current directory and is destroyed last. The window comes after the dialogs and
    // the folder it is built from, and the two paths after the game folder they start with.
    CurrentDirectoryGuard directoryGuard;
    TempFolder program;
    TempFolder game;
    RecordingDialogs dialogs;
    MainWindow window { dialogs, program.gamePath() };
    const fs::path svd = game.path() / "gamedata/config/weapons/w_svd.ltx";
    const fs::path abakan = game.path() / "gamedata/config/weapons/w_abakan.ltx";
};

TEST_F(ChangesWindowTest, TheButtonSitsInTheFreeStripAndCoversNothing)
{
    QPushButton* button = window.changesButton();
    EXPECT_EQ(button->text(), QString::fromUtf8("Изменения…"));
    // The button takes x 400 to 494 and y 5 to 29.
    EXPECT_EQ(button->geometry(), QRect(400, 5, 95, 25));
    for (QWidget* other : { static_cast<QWidget*>(window.gamePathBox()),
             static_cast<QWidget*>(window.restoreButton()), static_cast<QWidget*>(window.tabs()) })
        EXPECT_FALSE(button->geometry().intersects(other->geometry()));
}

TEST_F(ChangesWindowTest, ListsTheSavedValuesAndRefreshesAfterEverySave)
{
    // The window is opened before any save and stays open, so the rows checked further down must
    // appear without another click.
    window.changesButton()->click();
    ChangesWindow* changes = window.changesWindow();
    ASSERT_TRUE(changes && changes->isVisible());
    EXPECT_EQ(changes->table()->rowCount(), 0);
    EXPECT_FALSE(changes->revertAllButton()->isEnabled());

    // Weight is typed before cost, yet cost is expected in row 0, so the order of typing does not
    // decide the order of the rows.
    saveRifle(2, { { 0, "4.1" }, { 1, "7000" } });
    ASSERT_EQ(changes->table()->rowCount(), 2);
    const QString svdFile = QDir::toNativeSeparators(QStringLiteral("gamedata/config/weapons/w_svd.ltx"));
    // In the order of the file's lines.
    EXPECT_EQ(rowTexts(0),
        QStringList({ QString::fromUtf8("Снайперская винтовка СВД"), "cost", "6500", "7000", svdFile }));
    EXPECT_EQ(rowTexts(1),
        QStringList({ QString::fromUtf8("Снайперская винтовка СВД"), "inv_weight", "4.3", "4.1", svdFile }));

    // A save of another rifle adds its one row to the two already listed: 2 + 1 = 3, the number
    // the status label must also show.
    saveRifle(1, { { 1, "1" } });
    EXPECT_EQ(changes->table()->rowCount(), 3);
    EXPECT_TRUE(changes->statusLabel()->text().contains("3"));
}

// The saves happen before the window is first opened, so it must find changes made while it was
// not shown.
TEST_F(ChangesWindowTest, RevertPutsTheBackupBackAndThePageShowsTheOldValue)
{
    const std::string original = readBytes(svd);
    saveRifle(2, { { 0, "4.1" }, { 1, "7000" } });
    window.changesButton()->click();
    ChangesWindow* changes = window.changesWindow();
    ASSERT_EQ(changes->table()->rowCount(), 2);

    changes->revertButton(0)->click(); // cost
    ASSERT_EQ(changes->table()->rowCount(), 1);
    EXPECT_EQ(changes->table()->item(0, ChangesWindow::Key)->text(), "inv_weight");
    EXPECT_EQ(window.page(4)->panel()->currentValue(1), QString::fromUtf8("6500"));

    // With cost gone, inv_weight has moved up to row 0, so the button is asked for again by the
    // same number. Once both lines are back, the file must equal its first bytes.
    changes->revertButton(0)->click();
    EXPECT_EQ(changes->table()->rowCount(), 0);
    EXPECT_EQ(readBytes(svd), original);
    EXPECT_EQ(window.page(4)->panel()->currentValue(0), QString::fromUtf8("4.3"));
}

TEST_F(ChangesWindowTest, RevertAllRestoresEveryFileByteForByte)
{
    const std::string svdBefore = readBytes(svd);
    const std::string abakanBefore = readBytes(abakan);
    saveRifle(2, { { 0, "4.1" }, { 1, "7000" } });
    saveRifle(1, { { 1, "1" } });
    window.changesButton()->click();
    ChangesWindow* changes = window.changesWindow();
    // Two rows from the first rifle and one from the second, so a single click has to restore more
    // than one file.
    ASSERT_EQ(changes->table()->rowCount(), 3);
    changes->revertAllButton()->click();
    EXPECT_EQ(changes->table()->rowCount(), 0);
    EXPECT_EQ(readBytes(svd), svdBefore);
    EXPECT_EQ(readBytes(abakan), abakanBefore);
}

} // namespace
} // namespace quillet::test
