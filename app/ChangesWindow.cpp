/*
 * Shows the differences between the game files and their backups as table rows, and puts chosen
 * keys back. refresh() rebuilds changes_ and the table together, so a row number is also an index
 * into changes_. Both the row buttons and the button for all rows end in revert(), which restores
 * key by key, rereads the files, signals the pages and only then reports failures.
 */
#include "app/ChangesWindow.h"

#include "items/GameDescriptor.h"
#include "items/SectionNames.h"
#include "items/widgets/QtText.h"
#include "items/widgets/WriteFailureText.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quillet
{

namespace
{

// An absent value and an empty one look different: an empty string gives a blank cell, no value at
// all gives the grey italic text.
QTableWidgetItem* valueCell(const std::optional<std::string>& value)
{
    if (value)
        return new QTableWidgetItem(toQString(*value));
    // No line for the key, neither own nor inherited.
    auto* cell = new QTableWidgetItem(QStringLiteral("(нет)"));
    QFont font = cell->font();
    font.setItalic(true);
    cell->setFont(font);
    cell->setForeground(Qt::gray);
    return cell;
}

// An empty answer means there is nothing to report. NotChanged counts as such, since the key
// already matches its backup; revert() relies on this to leave it out of the failures.
QString whyNot(RevertFailure failure, const WriteResult& write)
{
    switch (failure) {
    case RevertFailure::NoBackup:
        return QStringLiteral("резервная копия файла не читается");
    case RevertFailure::WriteFailed:
        return writeFailureText(write);
    case RevertFailure::None:
    case RevertFailure::NotChanged:
        break;
    }
    return {};
}

} // namespace

ChangesWindow::ChangesWindow(CellStore& cells, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , cells_(cells)
    , gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , table_(new QTableWidget(this))
    , status_(new QLabel(this))
    , revertAll_(new QPushButton(QStringLiteral("Вернуть все"), this))
    , refresh_(new QPushButton(QStringLiteral("Обновить"), this))
{
    setWindowTitle(QStringLiteral("Изменения в файлах игры"));
    table_->setColumnCount(6);
    table_->setHorizontalHeaderLabels({ QStringLiteral("Предмет"), QStringLiteral("Ключ"), QStringLiteral("Было"),
        QStringLiteral("Стало"), QStringLiteral("Файл"), QString() });
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 10);
    // The widths add up to 830, which fits the initial window width of 880 with some room for
    // margins and a scroll bar.
    const int widths[] = { 170, 130, 110, 110, 230, 80 };
    for (int c = 0; c < 6; ++c)
        table_->setColumnWidth(c, widths[c]);

    revertAll_->setToolTip(QStringLiteral("Вернуть из резервных копий все перечисленные значения"));
    refresh_->setToolTip(QStringLiteral("Перечитать файлы и их резервные копии"));
    connect(revertAll_, &QPushButton::clicked, this, &ChangesWindow::revertEverything);
    connect(refresh_, &QPushButton::clicked, this, &ChangesWindow::refresh);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(status_, 1);
    buttons->addWidget(refresh_);
    buttons->addWidget(revertAll_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    resize(880, 420);
}

void ChangesWindow::showEvent(QShowEvent* event)
{
    // Runs before the base handler, so the window does not appear with the rows of its last
    // showing.
    refresh();
    QWidget::showEvent(event);
}

void ChangesWindow::refresh()
{
    const std::string gameFolder = gamePath_.text();
    changes_.clear();
    // Without a game folder the list stays empty, and the rest of the function still clears the
    // table and sets the status.
    if (!gameFolder.empty()) {
        // Parents in other files give the inherited values, as the game reads them.
        const auto view = currentGameView(currentGame(game_).layout(), gameFolder);
        changes_ = changedKeys(filesWithBackups(gameFolder), view.get());
    }
    const SectionNames names(cells_);
    const QString folder = QString::fromStdString(gameFolder);

    // Going through zero drops the old cells and their buttons, so no row keeps a widget from the
    // previous list.
    table_->setRowCount(0);
    table_->setRowCount(static_cast<int>(changes_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const KeyChange& change = changes_[row];
        const std::string name = names.nameOf(change.section);
        // A section without a known item name is shown by its section name; the tool tip has the
        // section in either case.
        auto* item = new QTableWidgetItem(toQString(name.empty() ? change.section : name));
        item->setToolTip(QStringLiteral("[%1]").arg(toQString(change.section)));
        table_->setItem(row, Item, item);
        table_->setItem(row, Key, new QTableWidgetItem(toQString(change.key)));
        table_->setItem(row, Old, valueCell(change.oldValue));
        table_->setItem(row, New, valueCell(change.newValue));
        QString file = QString::fromStdString(change.file);
        // Only an exact, case-sensitive match of the folder's text is cut off. Other paths stay
        // whole, and the tool tip keeps the full path for all.
        if (!folder.isEmpty() && file.startsWith(folder))
            file.remove(0, folder.size());
        auto* fileCell = new QTableWidgetItem(file);
        fileCell->setToolTip(QString::fromStdString(change.file));
        table_->setItem(row, File, fileCell);
        auto* button = new QPushButton(QStringLiteral("Вернуть"));
        button->setToolTip(QStringLiteral("Вернуть строку ключа из резервной копии файла"));
        // The row is captured by value. It stays right because each refresh replaces the buttons
        // along with changes_.
        connect(button, &QPushButton::clicked, this, [this, row] { revertRow(row); });
        table_->setCellWidget(row, Action, button);
    }
    revertAll_->setEnabled(!changes_.empty());
    status_->setText(changes_.empty() ? QStringLiteral("Изменений нет: файлы совпадают с резервными копиями.")
                                      : QStringLiteral("Изменённых значений: %1").arg(changes_.size()));
}

QPushButton* ChangesWindow::revertButton(int row) const
{
    return qobject_cast<QPushButton*>(table_->cellWidget(row, Action));
}

void ChangesWindow::revertRow(int row)
{
    // The braces copy the change into a list of its own, so the refresh inside revert() cannot
    // take it away.
    if (row >= 0 && row < static_cast<int>(changes_.size()))
        revert({ changes_[row] });
}

void ChangesWindow::revertEverything()
{
    // Passes the member itself, which refresh() clears. That is why revert() must finish with its
    // argument before it refreshes.
    revert(changes_);
}

void ChangesWindow::revert(const std::vector<KeyChange>& changes)
{
    QStringList failures;
    bool anyReverted = false;
    for (const KeyChange& change : changes) {
        WriteResult write;
        const RevertFailure failure = revertKey(change.file, change.section, change.key, &write);
        // One restored key is enough for the signal, even when others in the same run fail.
        anyReverted = anyReverted || failure == RevertFailure::None;
        if (const QString why = whyNot(failure, write); !why.isEmpty())
            failures << QStringLiteral("%1 в [%2] (%3): %4")
                            .arg(toQString(change.key), toQString(change.section),
                                QString::fromStdString(change.file), why);
    }
    // The table is reread even if nothing could be reverted, since the files may differ from what
    // was listed. The message box comes last because it blocks until it is closed, and by then the
    // table and the pages are already up to date.
    refresh();
    if (anyReverted)
        emit reverted();
    if (!failures.isEmpty())
        QMessageBox::warning(
            this, windowTitle(), QStringLiteral("Не удалось вернуть:\n") + failures.join(QLatin1Char('\n')));
}

} // namespace quillet
