// The assembled program on a copy of Call of Pripyat: the game is detected at
// start and every page shows what that game reads, as it reads it.

#include "StartupCheckDialogs.h"

#include "app/MainWindow.h"
#include "core/Profile.h"
#include "items/widgets/AllKeysWindow.h"
#include "items/widgets/DescriptionBox.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/ParamPanel.h"
#include "items/widgets/SummaryTable.h"
#include "support/TempFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

void copyConfigs(const char* game, const TempFolder& folder)
{
    const fs::path from = corpusGame(game) / "gamedata/configs";
    const fs::path to = folder.path() / "gamedata/configs";
    for (const char* part : { "misc", "weapons", "text/rus", "ui/textures_descr" }) {
        fs::create_directories(to / part);
        fs::copy(from / part, to / part, fs::copy_options::recursive);
    }
    fs::copy_file(from / "localization.ltx", to / "localization.ltx");
    // The shared corpus is read-only; its copy is the user's game.
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

class LaterGamesWindowTest : public ::testing::Test
{
protected:
    void start(const char* gameName)
    {
        fs::copy(QUILLET_DATA_DIR, program.path() / "data", fs::copy_options::recursive);
        fs::current_path(program.path());
        if (gameName)
            copyConfigs(gameName, game);
        window.setGameFolder(game.gamePath());
        window.start();
    }

    ItemPage* selectTab(Category category)
    {
        window.tabs()->setCurrentIndex(static_cast<int>(category));
        return window.page(static_cast<int>(category));
    }

    QLabel* caption(ItemPage* page, const QString& text)
    {
        for (QLabel* label : page->panel()->findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        return nullptr;
    }

    CurrentDirectoryGuard directoryGuard;
    TempFolder program;
    TempFolder game;
    RecordingDialogs dialogs;
    MainWindow window { dialogs, program.gamePath() };
};

TEST_F(LaterGamesWindowTest, CallOfPripyatStartsWithoutMissingFilesAndFillsEveryPage)
{
    start("cop");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(window.cells().cell("game").toText(), "cop");
    for (Category category : kAllCategories) {
        ItemPage* page = selectTab(category);
        EXPECT_GT(page->itemList()->count(), 10) << categoryInfo(category).cliName;
        EXPECT_EQ(page->itemList()->currentRow(), 0);
    }
}

TEST_F(LaterGamesWindowTest, AFolderOfNoGameReportsTheFirstGamesFiles)
{
    start(nullptr);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].caption, "Отсутствует файл");
    EXPECT_TRUE(dialogs.messages[0].text.contains("config/misc/artefacts.ltx")
        || dialogs.messages[0].text.contains("config\\misc\\artefacts.ltx"))
        << dialogs.messages[0].text.toStdString();
}

TEST_F(LaterGamesWindowTest, PanelsSayWhatTheGameReads)
{
    start("cop");
    ItemPage* ammo = selectTab(Category::Ammo);
    EXPECT_FALSE(caption(ammo, "проникающ."));
    QLabel* armourPiercing = caption(ammo, "бронебойность");
    ASSERT_TRUE(armourPiercing);
    // The longer caption stands whole: its row's fields make room.
    for (QLineEdit* field : ammo->panel()->findChildren<QLineEdit*>())
        EXPECT_FALSE(field->geometry().intersects(armourPiercing->geometry())) << field->text().toStdString();
    ASSERT_TRUE(caption(ammo, "сопр. возд."));
    // ammo_9x18_fmj: k_ap = 0.15 (data point 7), k_air_resistance = 1.5 in
    // the row only this game has, at the panel's left 230, top 165.
    EXPECT_EQ(ammo->panel()->currentValue(7), "0.15");
    auto* airResistance = qobject_cast<QLineEdit*>(ammo->panel()->childAt(235, 170));
    ASSERT_TRUE(airResistance);
    EXPECT_EQ(airResistance->text(), "1.5");

    ItemPage* outfits = selectTab(Category::Outfit);
    QLineEdit* fireWound = outfits->panel()->newValueField(10);
    EXPECT_FALSE(fireWound->isEnabled());
    EXPECT_TRUE(fireWound->toolTip().contains("bones_koeff_protection")) << fireWound->toolTip().toStdString();
    EXPECT_TRUE(outfits->panel()->newValueField(9)->isEnabled());
    // The helmets follow the outfits; a variant is named by the inv_name it
    // inherits from its helmet.
    EXPECT_EQ(outfits->itemList()->item(outfits->itemList()->count() - 1)->text(), "Противогаз");

    ItemPage* artefacts = selectTab(Category::Artefact);
    QLabel* immunity = caption(artefacts, "Внешнее воздействие");
    ASSERT_TRUE(immunity);
    EXPECT_TRUE(immunity->toolTip().contains("0 - без действия")) << immunity->toolTip().toStdString();
}

TEST_F(LaterGamesWindowTest, EveryKeyWindowShowsInheritedValuesAndSavesIntoTheItemsOwnSection)
{
    start("cop");
    ItemPage* pistols = selectTab(Category::Slot1);
    // wpn_usp_nimble, a variant of wpn_usp, follows it.
    const auto base = pistols->itemList()->findItems("УДП «Компакт»", Qt::MatchExactly);
    ASSERT_EQ(base.size(), 1);
    const int variant = pistols->itemList()->row(base[0]) + 1;
    ASSERT_EQ(pistols->itemList()->item(variant)->text(), "«Марш»");
    pistols->itemList()->setCurrentRow(variant);
    QTest::mouseDClick(pistols->descriptionBox()->field()->viewport(), Qt::LeftButton);
    AllKeysWindow* keys = pistols->allKeysWindow();
    ASSERT_TRUE(keys);
    ASSERT_TRUE(keys->isVisible());

    QTableWidget* table = keys->table();
    int misfire = -1;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, AllKeysWindow::Key)->text() == "misfire_probability")
            misfire = row;
    ASSERT_GE(misfire, 0);
    EXPECT_TRUE(table->item(misfire, AllKeysWindow::Value)->font().italic());
    EXPECT_TRUE(table->item(misfire, AllKeysWindow::Origin)->text().startsWith("[wpn_usp]"));

    // The filter keeps the rows whose name or value holds the text.
    keys->filter()->setText("MISFIRE_PROB");
    int shown = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        shown += table->isRowHidden(row) ? 0 : 1;
    EXPECT_EQ(shown, 1);

    table->item(misfire, AllKeysWindow::Value)->setText("0.25");
    const std::string file = game.gamePath() + "gamedata/configs/weapons/w_usp45.ltx";
    EXPECT_EQ(profile::readText(file, "wpn_usp_nimble", "misfire_probability"), "0.25");
    EXPECT_NE(profile::readText(file, "wpn_usp", "misfire_probability"), "0.25");
    EXPECT_TRUE(keys->status()->text().startsWith("Сохранено")) << keys->status()->text().toStdString();

    // A value the game would cut is refused and the file stays.
    const std::string before = readBytes(file);
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, AllKeysWindow::Key)->text() == "misfire_probability")
            table->item(row, AllKeysWindow::Value)->setText("1 ; 2");
    EXPECT_EQ(readBytes(file), before);
    EXPECT_TRUE(keys->status()->text().contains("комментарий"));
}

// The darkest grey of a field's text, 0 black to 255 white.
int darkestGrey(QWidget* field)
{
    const QImage image = field->grab().toImage();
    int darkest = 255;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// A variant inherits most of its values: the page shows them in grey
// italics, saying where they come from, and so does the summary table; a
// saved value becomes the variant's own line and shows as its own.
TEST_F(LaterGamesWindowTest, InheritedValuesShowGreyAndItalicUntilSavedAsTheItemsOwn)
{
    start("cop");
    ItemPage* pistols = selectTab(Category::Slot1);
    const auto base = pistols->itemList()->findItems("УДП «Компакт»", Qt::MatchExactly);
    ASSERT_EQ(base.size(), 1);
    const int baseRow = pistols->itemList()->row(base[0]);
    const int variant = baseRow + 1; // wpn_usp_nimble, whose cost and rpm are its own
    pistols->itemList()->setCurrentRow(variant);
    ParamPanel* panel = pistols->panel();
    QLineEdit* weight = panel->currentValueField(0);
    QLineEdit* cost = panel->currentValueField(1);
    EXPECT_EQ(cost->text(), "3000");
    const QString from = "унаследовано из [wpn_usp] (gamedata\\configs\\weapons\\w_usp45.ltx)";
    EXPECT_EQ(panel->inheritedFrom(0), from);
    EXPECT_EQ(weight->toolTip(), from);
    EXPECT_TRUE(weight->font().italic());
    EXPECT_GT(darkestGrey(weight), 80);
    EXPECT_EQ(panel->inheritedFrom(1), "");
    EXPECT_FALSE(cost->font().italic());
    EXPECT_LT(darkestGrey(cost), 50);

    // The summary row: the inherited weight grey and italic, the own cost not,
    // and still so after sorting.
    QTest::mouseClick(pistols->button(ItemPage::Insert), Qt::LeftButton);
    pistols->itemList()->setCurrentRow(baseRow);
    EXPECT_FALSE(weight->font().italic()) << "the base weapon's weight is its own";
    EXPECT_FALSE(weight->toolTip().contains("унаследовано"));
    QTest::mouseClick(pistols->button(ItemPage::Insert), Qt::LeftButton);
    SummaryTable* table = pistols->table();
    table->sortRowsBy(0);
    for (int row = table->rowCount() - 2; row < table->rowCount(); ++row) {
        const bool isVariant = table->cellText(row, 0) == "«Марш»";
        EXPECT_EQ(table->cellInheritedFrom(row, 1), isVariant ? from : QString()) << row;
        EXPECT_EQ(table->item(row, 1)->font().italic(), isVariant) << row;
        EXPECT_EQ(table->cellInheritedFrom(row, 2), QString()) << row;
    }

    // Saving the weight adds one line to the variant's own section, in its
    // own file, and leaves wpn_usp as it was.
    const std::string file = game.gamePath() + "gamedata/configs/weapons/w_usp45.ltx";
    const std::string before = readBytes(file);
    pistols->itemList()->setCurrentRow(variant);
    panel->newValueField(0)->setText("0.75");
    QTest::mouseClick(pistols->button(ItemPage::Save), Qt::LeftButton);
    const std::string after = readBytes(file);
    const std::string line = "inv_weight = 0.75\r\n";
    const std::size_t added = after.find(line);
    ASSERT_NE(added, std::string::npos);
    EXPECT_GT(added, after.find("[wpn_usp_nimble]"));
    EXPECT_EQ(std::string(after).erase(added, line.size()), before);
    EXPECT_EQ(weight->text(), "0.75");
    EXPECT_FALSE(weight->font().italic());
    EXPECT_EQ(panel->inheritedFrom(0), "");
}

TEST_F(LaterGamesWindowTest, TheButtonOpensTheWindowOnlyForASelectedItem)
{
    start("cs");
    ItemPage* ammo = selectTab(Category::Ammo);
    ASSERT_TRUE(ammo->allKeysButton()->isVisible());
    QTest::mouseClick(ammo->allKeysButton(), Qt::LeftButton);
    ASSERT_TRUE(ammo->allKeysWindow());
    EXPECT_GT(ammo->allKeysWindow()->table()->rowCount(), 20);
    ammo->allKeysWindow()->hide();
    ammo->itemList()->clearSelection();
    QTest::mouseClick(ammo->allKeysButton(), Qt::LeftButton);
    EXPECT_FALSE(ammo->allKeysWindow()->isVisible());
}

} // namespace
} // namespace quillet::test
