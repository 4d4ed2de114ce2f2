/*
 * Turns the game view's problems into a list window and into a counting button. Both take the view
 * from gameView(), which combines the layout of the current game with the folder in `gamepath`.
 * The window refills its list on each show event and on its own refresh button, while the button's
 * number changes only when its own refresh() is called.
 */
#include "app/ProblemsWindow.h"

#include "core/GameView.h"
#include "items/GameDescriptor.h"
#include "items/widgets/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace quillet
{

namespace
{

std::shared_ptr<const GameView> gameView(const NamedCell& gamePath, const NamedCell& game)
{
    return currentGameView(currentGame(game).layout(), gamePath.text());
}

// The text of a problem with the game folder left out of its paths: the
// files are named as the game names them, from its folder down.
QString problemText(const GameProblem& problem, const std::string& gamePath)
{
    std::string text = describeProblem(problem);
    // An empty path would match at every position and erase nothing, so the loop would never end.
    // The search resumes where the text was cut: with the path "/g/", "/g/a.ltx, /g/b.ltx" becomes
    // "a.ltx, b.ltx".
    if (!gamePath.empty())
        for (std::size_t at = text.find(gamePath); at != std::string::npos; at = text.find(gamePath, at))
            text.erase(at, gamePath.size());
    return toQString(text);
}

QString statusText(int count)
{
    if (count == 0)
        return QStringLiteral("Игра загружает свои настройки без ошибок.");
    return QStringLiteral("Проблем: %1. Игра может на них остановиться; редактор читает дальше, "
                          "как сказано в каждой строке.")
        .arg(count);
}

} // namespace

ProblemsWindow::ProblemsWindow(CellStore& cells, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , list_(new QListWidget(this))
    , status_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Проблемы"));
    list_->setWordWrap(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    status_->setWordWrap(true);
    auto* refresh = new QPushButton(QStringLiteral("Обновить"), this);
    refresh->setToolTip(QStringLiteral("Перечитать файлы настроек игры"));
    connect(refresh, &QPushButton::clicked, this, &ProblemsWindow::refresh);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(bottom);
    resize(640, 300);
}

void ProblemsWindow::refresh()
{
    list_->clear();
    for (const GameProblem& problem : gameView(gamePath_, game_)->problems()) {
        auto* line = new QListWidgetItem(problemText(problem, gamePath_.text()), list_);
        // Lines do not wrap, so the tool-tip gives the whole text of one wider than the list.
        line->setToolTip(line->text());
    }
    // Counts the rows just added, so this has to follow the loop.
    status_->setText(statusText(list_->count()));
}

int ProblemsWindow::problemCount() const
{
    return list_->count();
}

void ProblemsWindow::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}

ProblemsButton::ProblemsButton(CellStore& cells, QWidget* owner)
    : QPushButton(owner)
    , cells_(cells)
{
    setToolTip(QStringLiteral(
        "Проблемы в настройках игры — что игра сочла бы ошибкой в своих файлах настроек: повторённые разделы, "
        "ненайденные и зацикленные включения, родители, не загруженные до потомков"));
    connect(this, &QPushButton::clicked, this, &ProblemsButton::openWindow);
    // An explicit hide keeps the button hidden when its parent is shown; refresh() alone brings it
    // up.
    hide();
}

void ProblemsButton::refresh()
{
    count_
        = static_cast<int>(gameView(NamedCell(cells_, "gamepath"), NamedCell(cells_, "game"))->problems().size());
    // The button keeps its place between the changes button and the restore
    // button; in a wide font the caption shortens, down to the number alone.
    const QString captions[]
        = { QStringLiteral("Проблемы: %1"), QStringLiteral("Пробл.: %1"), QStringLiteral("%1") };
    // The button needs its final width before this runs. At 95 pixels a caption of up to 85 fits,
    // and one of 90 gives way to the next. The last caption stays even if it is too wide.
    for (const QString& caption : captions) {
        setText(caption.arg(count_));
        if (fontMetrics().horizontalAdvance(text()) + 10 <= width())
            break;
    }
    setVisible(count_ > 0);
}

void ProblemsButton::openWindow()
{
    // Made once and then reused; it belongs to the button's parent, which deletes it.
    if (!window_)
        window_ = new ProblemsWindow(cells_, parentWidget());
    window_->show(); // reads the problems anew
    window_->raise();
    window_->activateWindow();
}

} // namespace quillet
