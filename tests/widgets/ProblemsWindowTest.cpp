// The "Проблемы" button and list: quiet on a sound game, and on a game whose
// files the game would stop on, a count beside the game path box and a list
// of what and where, read anew when the list is opened.

#include "StartupCheckDialogs.h"

#include "app/GamePathBox.h"
#include "app/MainWindow.h"
#include "app/ProblemsWindow.h"
#include "support/TempFolder.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

class ProblemsWindowTest : public ::testing::Test
{
protected:
    ProblemsWindowTest()
    {
        fs::create_directories(program.path() / "data");
        // The vanilla configuration loads without a problem.
        game.copyFrom(corpusGame());
        for (const auto& entry : fs::recursive_directory_iterator(game.path()))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    }

    fs::path outfitFile() const { return game.path() / "gamedata/config/misc/outfit.ltx"; }

    std::unique_ptr<MainWindow> startWindow()
    {
        auto window = std::make_unique<MainWindow>(dialogs, program.gamePath());
        window->setGameFolder(game.gamePath());
        window->start();
        return window;
    }

    CurrentDirectoryGuard directoryGuard;
    TempFolder program;
    TempFolder game;
    RecordingDialogs dialogs;
};

TEST_F(ProblemsWindowTest, ASoundGameShowsNoButtonAndNoBox)
{
    auto window = startWindow();
    EXPECT_FALSE(window->problemsButton()->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(window->gamePathBox()->toolTip().contains("Проблем"));
}

TEST_F(ProblemsWindowTest, ProblemsAreCountedBesideThePathBoxAndListedWhereTheyStand)
{
    const std::string outfit = readBytes(outfitFile());
    writeBytes(outfitFile(), outfit + "\r\n#include \"gone.ltx\"\r\n[outfit_base]\r\ncost = 1\r\n");
    auto window = startWindow();
    ProblemsButton* button = window->problemsButton();
    ASSERT_TRUE(button->isVisible());
    // In the editor's font the caption is whole; a wider one shortens it to
    // fit, never moving the button over its neighbours.
    EXPECT_TRUE(button->text() == "Проблемы: 2" || button->text() == "Пробл.: 2" || button->text() == "2")
        << button->text().toStdString();
    EXPECT_EQ(button->geometry(), QRect(510, 5, 95, 25));
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 10, button->width());
    EXPECT_TRUE(window->gamePathBox()->toolTip().contains("Проблем в настройках игры: 2"));
    EXPECT_TRUE(dialogs.messages.empty()) << "no box at the start";

    QTest::mouseClick(button, Qt::LeftButton);
    ProblemsWindow* list = button->window();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->list()->count(), 2);
    const QString missing = list->list()->item(0)->text() + "\n" + list->list()->item(1)->text();
    EXPECT_TRUE(missing.contains("Не найден включаемый файл \"gone.ltx\" (gamedata\\config\\misc\\outfit.ltx"))
        << missing.toStdString();
    EXPECT_TRUE(missing.contains("Раздел [outfit_base] определён второй раз")) << missing.toStdString();
    EXPECT_FALSE(missing.contains(QString::fromStdString(game.gamePath()))) << "paths from the game folder down";
    EXPECT_TRUE(list->statusLabel()->text().startsWith("Проблем: 2."))
        << list->statusLabel()->text().toStdString();

    // Mended while the list is open: "Обновить" reads the files as they are.
    writeBytes(outfitFile(), outfit);
    list->refresh();
    EXPECT_EQ(list->list()->count(), 0);
    EXPECT_EQ(list->statusLabel()->text(), "Игра загружает свои настройки без ошибок.");
}

} // namespace
} // namespace quillet::test
