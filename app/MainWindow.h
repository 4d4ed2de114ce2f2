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
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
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
    // The place and size the window is built with.
    static constexpr QRect kBuiltPlace { 100, 100, 800, 600 };

    // The program folder ends in a separator; its data\quillet.ini keeps the
    // game folder and the window's place.
    MainWindow(Dialogs& dialogs, const std::filesystem::path& programFolder);
    ~MainWindow() override;

    // A game folder named on the command line (see StartupCheck::setGameFolder).
    void setGameFolder(const std::string& folder);

    // The window's place and size that the settings file keeps; a key that is
    // missing keeps the default's.
    static QRect keptPlace(const std::string& settingsFile, const QRect& defaults = kBuiltPlace);

    // The user's start: shows the window at once at its kept place (read
    // with keptPlace), painted as a plain window; on the turn of the event
    // loop after that paint, `beforeContent` runs (the look-up of the design
    // font), then the controls are made and the start sequence fills them,
    // and the next paint shows the whole content at once. Runs once, as
    // start() does.
    void showThenStart(const QRect& place, std::function<void()> beforeContent);

    // Makes the controls and runs the start sequence while hidden, then shows
    // the window at its remembered place, whole at its first paint: for
    // callers that use the window right away. Runs once.
    void start();

    // The controls below are null until the start has made them.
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

signals:
    // Once the window has been painted with its content for the first time.
    void contentPainted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The game path box, the buttons and the tab control, made on the start
    // (in this order, which is their stacking and tab order).
    void makeControls();
    // The start's content, in the shown window: the controls stay hidden as
    // they are made and are shown together at the end, so that the next
    // paint shows all of it (the start sequence shows the front page after
    // its last question to the user).
    void buildContentOnScreen();
    // Shows the window, then gives it the program's icon.
    void showWithIcon();
    void runStartSequence();
    // A page gets its first input (load) when it is first shown or asked for,
    // so that only the page in front is built before the content appears.
    ItemPage* builtPage(int index);
    ItemPage* buildPage(Category category);
    // The ammunition list and the weapon scan, which only the pages of those
    // categories show: built on the first turn after the content's paint, or
    // with the first of those pages built before. The skipped includes the
    // scan finds go into the game path box's tool-tip. Runs once.
    void buildWeaponLists();
    // After the content's paint, the pages still covered are built one per turn
    // of the event loop, to be ready when the user picks their tab.
    void buildNextCoveredPage();
    void showPage(int index);
    void showChanges();
    // After a save or a restore: the changes window, if open, reads anew.
    void refreshChanges();
    void reportFailedSave(const std::string& file, const WriteResult& result);
    void restorePosition(const QRect& place);
    void savePosition() const;

    CellStore cells_;
    GameModel model_;
    std::array<std::unique_ptr<RecordReader>, kPageCount> readers_;
    NpcTextureLoader npcTextureLoader_;
    StartupCheck startupCheck_;
    GamePathBox* gamePathBox_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
    QPushButton* changesButton_ = nullptr;
    ProblemsButton* problemsButton_ = nullptr;
    ChangesWindow* changesWindow_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<ItemPage*, kPageCount> pages_ {};
    std::optional<QPoint> dragOffset_;
    bool started_ = false;
    // From showThenStart() until the content is made, the window's paints
    // show its background alone; the first of them schedules the content.
    bool plainUntilContent_ = false;
    bool contentScheduled_ = false;
    std::function<void()> beforeContent_;
    // Whether the start sequence has begun: pages are built from then on.
    bool contentStarted_ = false;
    bool coveredPagesScheduled_ = false;
    bool weaponListsBuilt_ = false;
    // The textures are decoded once the window's content has been painted,
    // so that the workers do not take a processor from that paint.
    DecodingHeldBack decodingHeldBack_;
};

} // namespace quillet
