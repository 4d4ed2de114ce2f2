#include "app/MainWindow.h"

#include "app/ApplicationIcon.h"
#include "app/ChangesWindow.h"
#include "app/GamePathBox.h"
#include "app/OutfitFullIcon.h"
#include "app/PageDescriptors.h"
#include "app/ProblemsWindow.h"
#include "core/FileCache.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "core/TData.h"
#include "items/WriteFolders.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/WriteFailureText.h"

#include <QCloseEvent>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace quillet
{

namespace
{

constexpr std::string_view kPositionSection = "main";

const std::array<QString, MainWindow::kPageCount> kTabCaptions = {
    QStringLiteral("artefacts (артефакты)"),
    QStringLiteral("outfit (одежда, броня)"),
    QStringLiteral("ammo (боеприпасы)"),
    QStringLiteral("slot 1 (пистолеты)"),
    QStringLiteral("slot 2 (автоматы)"),
};

} // namespace

MainWindow::MainWindow(Dialogs& dialogs, const std::filesystem::path& programFolder)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , model_(cells_)
    , npcTextureLoader_(cells_)
    , startupCheck_(cells_, dialogs, programFolder)
{
    for (Category category : kAllCategories)
        readers_[static_cast<int>(category)] = std::make_unique<RecordReader>(cells_, category);
    // The outfit list waits for the NPC texture, as the outfit page cuts
    // its full pictures out of it.
    connect(&npcTextureLoader_, &NpcTextureLoader::loaded, this, [this] { model_.outfitListBuilder.build(); });

    setWindowTitle(QStringLiteral("Quillet"));
    setGeometry(kBuiltPlace);
    setFixedSize(kBuiltPlace.size());
}

MainWindow::~MainWindow()
{
    // The pages hold cells of this window's store: they go before it does.
    for (ItemPage* page : pages_)
        delete page;
}

void MainWindow::setGameFolder(const std::string& folder)
{
    startupCheck_.setGameFolder(folder);
}

void MainWindow::start()
{
    if (started_)
        return;
    started_ = true;
    makeControls();
    runStartSequence();
    restorePosition(keptPlace(startupCheck_.settingsFile(), QRect(QPoint(x(), y()), size())));
    showWithIcon();
}

void MainWindow::showWithIcon()
{
    show();
    // Given once the window is shown, on the same turn, before its first
    // paint. Under X the icon's four pictures (30 KB) sent before the window
    // was mapped held its first paint back by several milliseconds; sent
    // right after the map, they reach the window manager with the window.
    setWindowIcon(applicationIcon());
}

void MainWindow::showThenStart(const QRect& place, std::function<void()> beforeContent)
{
    if (started_)
        return;
    started_ = true;
    plainUntilContent_ = true;
    beforeContent_ = std::move(beforeContent);
    // The size is fixed, and the place is kept: the window takes its final
    // geometry before it has any content to lay out.
    restorePosition(place);
    showWithIcon();
}

void MainWindow::buildContentOnScreen()
{
    // Closed before its content came: there is nothing left to show it in.
    if (!isVisible())
        return;
    if (beforeContent_)
        std::exchange(beforeContent_, nullptr)();
    makeControls();
    runStartSequence();
    plainUntilContent_ = false;
    // Controls made in a shown window stay hidden until shown; those the
    // start hid on purpose (the covered pages, a problems button with no
    // problem to count) stay so, as when the window is shown after them.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
}

void MainWindow::makeControls()
{
    gamePathBox_ = new GamePathBox(cells_, this);

    restoreButton_ = new QPushButton(QStringLiteral("Отменить все изменения"), this);
    restoreButton_->setGeometry(610, 5, 180, 25);
    restoreButton_->setToolTip(QStringLiteral("Возвращает на место все бэкапы"));
    connect(restoreButton_, &QPushButton::clicked, this, [this] {
        startupCheck_.restoreBackups();
        refreshChanges();
    });

    // In the free stretch between the game path box and the restore button;
    // the rest of it still drags the window.
    changesButton_ = new QPushButton(QStringLiteral("Изменения…"), this);
    changesButton_->setGeometry(400, 5, 95, 25);
    changesButton_->setToolTip(QStringLiteral("Что изменено в файлах игры по сравнению с резервными копиями"));
    connect(changesButton_, &QPushButton::clicked, this, &MainWindow::showChanges);

    // Further along that stretch, up to the restore button, leaving a spot
    // free to drag by.
    problemsButton_ = new ProblemsButton(cells_, this);
    problemsButton_->setGeometry(510, 5, 95, 25);

    tabs_ = new QTabWidget(this);
    tabs_->setGeometry(0, 40, 795, 535);
    // A tab added to the bar finds the tab under the mouse, which lays out
    // every tab so far, their captions measured again each time. Tabs added
    // without captions lay out for nearly nothing; a hidden bar given its
    // captions then lays them out once, when it is first shown.
    for (std::size_t i = 0; i < kTabCaptions.size(); ++i)
        tabs_->addTab(new QWidget, QString());
    for (std::size_t i = 0; i < kTabCaptions.size(); ++i)
        tabs_->setTabText(static_cast<int>(i), kTabCaptions[i]);
    connect(tabs_, &QTabWidget::currentChanged, this, &MainWindow::showPage);
}

void MainWindow::runStartSequence()
{
    contentStarted_ = true;
    startupCheck_.check();
    // The list, names and first records of the page in front come from one
    // version of each file.
    const ReadBatch batch;
    gamePathBox_->showGamePath();
    model_.artefactListBuilder.build();
    npcTextureLoader_.load();
    // The list was built from the game's view, which is kept: counting its
    // problems reads nothing again.
    problemsButton_->refresh();
    gamePathBox_->showProblemCount(problemsButton_->problemCount());
    // The first tab is in front at start: the artefact page is built before
    // any other, and its load publishes the equipment texture they all cut from.
    showPage(tabs_->currentIndex());
}

void MainWindow::buildWeaponLists()
{
    if (weaponListsBuilt_)
        return;
    weaponListsBuilt_ = true;
    // The ammunition and weapon lists come from one version of each file.
    const ReadBatch batch;
    // Publishes the path of weapons.ltx, which the weapon scan reads.
    model_.ammoListBuilder.build();
    model_.weaponListScan.scan();
    gamePathBox_->showSkippedIncludes();
}

ItemPage* MainWindow::page(int index)
{
    return contentStarted_ ? builtPage(index) : nullptr;
}

ItemPage* MainWindow::builtPage(int index)
{
    if (index < 0 || index >= kPageCount)
        return nullptr;
    if (!pages_[index]) {
        const Category category = kAllCategories[index];
        if (category == Category::Ammo || category == Category::Slot1 || category == Category::Slot2)
            buildWeaponLists();
        pages_[index] = buildPage(category);
    }
    return pages_[index];
}

ItemPage* MainWindow::buildPage(Category category)
{
    // A page lies over the tab control's client area.
    // The page built before the window first appears with its content has
    // its fields made right after that paint.
    const ItemPage::Start start
        = coveredPagesScheduled_ ? ItemPage::Start::Covered : ItemPage::Start::InFrontBeforeFirstPaint;
    auto* page = new ItemPage(cells_, category, pageDescriptor(category), this, start);
    if (category == Category::Outfit)
        new OutfitFullIcon(cells_, *page);
    RecordReader* reader = readers_[static_cast<std::size_t>(category)].get();
    connect(page, &ItemPage::readItem, this, [reader](const TData& item) { reader->readItem(item); });
    connect(page, &ItemPage::pendingEdit, this, [reader](const TData& edit) { reader->queueEdit(edit); });
    reader->onValue = [page](const TData& value) { page->receiveRecordValue(value); };
    reader->onSaved = [this](const std::string& file, const WriteResult& result) {
        if (!result)
            reportFailedSave(file, result);
    };
    page->setImmunitySectionSource([reader] { return reader->immunitySection(); });
    // The save runs first (its own connection is older): then the list
    // of changes is read anew.
    connect(page->button(ItemPage::Save), &QPushButton::clicked, this, &MainWindow::refreshChanges);
    // Only the page in front may take the focus or typed text: the
    // others stay hidden until their tab is chosen.
    page->hide();
    page->load();
    return page;
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (plainUntilContent_) {
        if (!contentScheduled_) {
            contentScheduled_ = true;
            // Once this paint of the plain window is out.
            QTimer::singleShot(0, this, &MainWindow::buildContentOnScreen);
        }
        return;
    }
    if (!coveredPagesScheduled_) {
        coveredPagesScheduled_ = true;
        // The children are painted after the window, in the same pass: the
        // zero timer runs once the whole picture is out.
        QTimer::singleShot(0, this, [this] {
            emit contentPainted();
            decodingHeldBack_.release();
            // The weapon scan names the weapon files' folders.
            buildWeaponLists();
            // What a killed run left is no one's: listing the folders for it
            // waits until the window is out, and no save can come before.
            removeStaleTemporaryFiles(cells_);
            buildNextCoveredPage();
        });
    }
}

void MainWindow::buildNextCoveredPage()
{
    const auto unbuilt = std::find(pages_.begin(), pages_.end(), nullptr);
    if (unbuilt == pages_.end()) {
        // Every page has read its game's files: watching them now spares a
        // first pick of an item the watches of the files it reads again.
        fileCache::watchHeldFiles();
        return;
    }
    builtPage(static_cast<int>(unbuilt - pages_.begin()));
    QTimer::singleShot(0, this, &MainWindow::buildNextCoveredPage);
}

void MainWindow::reportFailedSave(const std::string& file, const WriteResult& result)
{
    // Not modal: the page goes on to show what the file holds now.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Изменения не сохранены"),
        QStringLiteral("Файл %1 не изменён: %2.")
            .arg(
                QFile::decodeName(QByteArray::fromStdString(nativePath(file).string())), writeFailureText(result)),
        QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindow::showPage(int index)
{
    ItemPage* shown = builtPage(index);
    if (!shown)
        return;
    for (ItemPage* page : pages_)
        if (page && page != shown)
            page->hide();
    shown->showPage();
}

void MainWindow::showChanges()
{
    if (!changesWindow_) {
        changesWindow_ = new ChangesWindow(cells_, this);
        // A value changed back in a file: the page in front shows it anew.
        connect(changesWindow_, &ChangesWindow::reverted, this, [this] {
            if (ItemPage* front = page(tabs_->currentIndex()))
                front->rereadSelectedItem();
        });
    }
    if (changesWindow_->isVisible())
        changesWindow_->refresh();
    changesWindow_->show();
    changesWindow_->raise();
    changesWindow_->activateWindow();
}

void MainWindow::refreshChanges()
{
    if (changesWindow_ && changesWindow_->isVisible())
        changesWindow_->refresh();
}

QRect MainWindow::keptPlace(const std::string& settingsFile, const QRect& defaults)
{
    static constexpr std::array<std::string_view, 4> keys = { "Left", "Top", "Width", "Height" };
    std::array<std::optional<std::string>, 4> values;
    readSettings(settingsFile, kPositionSection, keys, values);
    const auto value
        = [&values](std::size_t i, int missing) { return values[i] ? textToInteger(*values[i]) : missing; };
    return { value(0, defaults.x()), value(1, defaults.y()), value(2, defaults.width()),
        value(3, defaults.height()) };
}

void MainWindow::restorePosition(const QRect& place)
{
    move(place.topLeft());
    // A damaged file must not leave a window too small to see or grab.
    if (place.width() > 0 && place.height() > 0)
        setFixedSize(place.size());
}

void MainWindow::savePosition() const
{
    const std::string file = startupCheck_.settingsFile();
    profile::writeInteger(file, kPositionSection, "Left", x());
    profile::writeInteger(file, kPositionSection, "Top", y());
    profile::writeInteger(file, kPositionSection, "Width", width());
    profile::writeInteger(file, kPositionSection, "Height", height());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    savePosition();
    event->accept();
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    // A press on a free spot of the form moves the window, as the caption would.
    // Presses that a control leaves unhandled also arrive here; they must not.
    dragOffset_.reset();
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return QWidget::mousePressEvent(event);
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (dragOffset_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *dragOffset_);
    else
        dragOffset_.reset();
}

} // namespace quillet
