#pragma once
// The program's one top-level window: the game path box, the restore button,
// the tab control of the five item categories with their pages, and the
// wiring of the start sequence that fills every category.

#include "app/StartupCheck.h"
#include "core/NamedCells.h"
#include "items/GameModel.h"
#include "items/RecordReader.h"
#include "items/widgets/NpcTextureLoader.h"
#include "items/widgets/QtBitmap.h"

#include <QPoint>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QPushButton;
class QTabWidget;

namespace quillet
{

class ChangesWindow;
class Dialogs;
class GamePathBox;
class ItemPage;
class ProblemsButton;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPageCount = 5;

    // The program folder ends in a separator; its data\quillet.ini keeps the
    // game folder and the window's place.
    MainWindow(Dialogs& dialogs, const std::filesystem::path& programFolder);
    ~MainWindow() override;

    // A game folder named on the command line (see StartupCheck::setGameFolder).
    void setGameFolder(const std::string& folder);

    // Runs the start sequence while hidden, then shows the window at its
    // remembered place. Runs once.
    void start();

    QTabWidget* tabs() const { return tabs_; }
    QPushButton* restoreButton() const { return restoreButton_; }
    QPushButton* changesButton() const { return changesButton_; }
    // The window of "Изменения…"; null until the button was first clicked.
    ChangesWindow* changesWindow() const { return changesWindow_; }
    GamePathBox* gamePathBox() const { return gamePathBox_; }
    // "Проблемы: N" beside the changes button, shown while the game's
    // configuration has problems.
    ProblemsButton* problemsButton() const { return problemsButton_; }
    CellStore& cells() { return cells_; }
    // The page of a tab, built when first asked for; null before the start.
    ItemPage* page(int index);
    // Whether the page of a tab has been built yet.
    bool pageBuilt(int index) const { return pages_.at(index) != nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void runStartSequence();
    // A page gets its first input (load) when it is first shown or asked for,
    // so that only the page in front is built before the window appears.
    ItemPage* builtPage(int index);
    ItemPage* buildPage(Category category);
    // The ammunition list and the weapon scan, which only the pages of those
    // categories show: built on the first turn after the first paint, or
    // with the first of those pages built before. The skipped includes the
    // scan finds go into the game path box's tool-tip. Runs once.
    void buildWeaponLists();
    // After the first paint, the pages still covered are built one per turn
    // of the event loop, to be ready when the user picks their tab.
    void buildNextCoveredPage();
    void showPage(int index);
    void showChanges();
    // After a save or a restore: the changes window, if open, reads anew.
    void refreshChanges();
    void reportFailedSave(const std::string& file, const WriteResult& result);
    void restorePosition();
    void savePosition() const;

    CellStore cells_;
    GameModel model_;
    std::array<std::unique_ptr<RecordReader>, kPageCount> readers_;
    NpcTextureLoader npcTextureLoader_;
    StartupCheck startupCheck_;
    GamePathBox* gamePathBox_;
    QPushButton* restoreButton_;
    QPushButton* changesButton_;
    ProblemsButton* problemsButton_;
    ChangesWindow* changesWindow_ = nullptr;
    QTabWidget* tabs_;
    std::array<ItemPage*, kPageCount> pages_ {};
    std::optional<QPoint> dragOffset_;
    bool started_ = false;
    bool coveredPagesScheduled_ = false;
    bool weaponListsBuilt_ = false;
    // The textures are decoded once the window has been painted for the
    // first time, so that the workers do not take a processor from it.
    DecodingHeldBack decodingHeldBack_;
};

} // namespace quillet
