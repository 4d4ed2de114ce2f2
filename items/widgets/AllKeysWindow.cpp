/*
 * Shows what reader_ returns for one item as table rows and writes a changed value back through
 * the same reader. fill() rebuilds all rows from a fresh read, both when an item is shown and
 * after an edit, so the table shows what was read back and not what was typed. item_ keeps that
 * last read, and row n stands for its keys[n] even while the filter hides rows. Filling raises the
 * same itemChanged signal as a user's edit; filling_ tells the two apart.
 */
#include "items/widgets/AllKeysWindow.h"

#include "items/widgets/QtText.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quillet
{

namespace
{

// Paths on this system are the file system's own bytes.
QString pathText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Takes either separator: "config\weapons\a.ltx" gives "a.ltx", and a path without one is returned
// whole.
QString fileName(const std::string& path)
{
    const auto end = path.find_last_of("\\/");
    return pathText(end == std::string::npos ? path : path.substr(end + 1));
}

} // namespace

AllKeysWindow::AllKeysWindow(ItemKeyReader& reader, QWidget* parent)
    : QDialog(parent)
    , reader_(reader)
    , filter_(new QLineEdit(this))
    , table_(new QTableWidget(0, 3, this))
    , status_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Все параметры…"));
    resize(560, 440);
    filter_->setPlaceholderText(QStringLiteral("Фильтр: часть имени или значения"));
    filter_->setClearButtonEnabled(true);
    table_->setHorizontalHeaderLabels(
        { QStringLiteral("Параметр"), QStringLiteral("Значение"), QStringLiteral("Откуда") });
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(Key, 190);
    table_->setColumnWidth(Value, 200);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    status_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter_);
    layout->addWidget(table_);
    layout->addWidget(status_);
    connect(filter_, &QLineEdit::textChanged, this, &AllKeysWindow::applyFilter);
    connect(table_, &QTableWidget::itemChanged, this, &AllKeysWindow::valueEdited);
}

void AllKeysWindow::showItem(int index, const QString& itemName)
{
    // Kept because fill() runs again after an edit and must read the same item.
    index_ = index;
    setWindowTitle(QStringLiteral("Все параметры… %1").arg(itemName));
    // Cleared before fill(), which puts its own message here when the section is not found. The
    // filter text is left alone and applies to the new item too.
    status_->clear();
    fill();
}

void AllKeysWindow::fill()
{
    item_ = reader_.read(index_);
    // Placing a cell emits itemChanged; without this flag each placed value would be taken for an
    // edit and saved. Every way out of fill() must reset it, or later edits are ignored.
    filling_ = true;
    // Deletes the old cells, so an item that cannot be read leaves an empty table and not the rows
    // of the one before.
    table_->setRowCount(0);
    if (!item_) {
        status_->setText(QStringLiteral("Секция предмета не найдена в файлах игры."));
        filling_ = false;
        return;
    }
    // The rows must exist before setItem can place cells in them.
    table_->setRowCount(static_cast<int>(item_->keys.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const ItemKey& key = item_->keys[row];
        auto* name = new QTableWidgetItem(toQString(key.name));
        auto* value = new QTableWidgetItem(toQString(key.value));
        auto* origin = new QTableWidgetItem(key.inherited
                ? QStringLiteral("[%1] %2").arg(toQString(key.section), fileName(key.file))
                : QStringLiteral("своё"));
        // New cells are editable by default; name and origin lose that flag, which leaves the
        // value as the only column to type in.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        origin->setFlags(origin->flags() & ~Qt::ItemIsEditable);
        if (key.inherited) {
            const QString why
                = QStringLiteral("унаследовано из [%1] (%2)").arg(toQString(key.section), pathText(key.file));
            for (QTableWidgetItem* cell : { name, value, origin }) {
                QFont font = cell->font();
                font.setItalic(true);
                cell->setFont(font);
                cell->setForeground(Qt::gray);
                cell->setToolTip(why);
            }
        } else {
            origin->setToolTip(pathText(key.file));
        }
        table_->setItem(row, Key, name);
        table_->setItem(row, Value, value);
        table_->setItem(row, Origin, origin);
    }
    filling_ = false;
    // The rows are new and all visible, so the filter text has to be applied again.
    applyFilter();
}

void AllKeysWindow::applyFilter()
{
    const QString text = filter_->text().trimmed();
    for (int row = 0; row < table_->rowCount(); ++row) {
        // A match in the name or the value is enough; the origin column is not searched.
        const bool shown = text.isEmpty() || table_->item(row, Key)->text().contains(text, Qt::CaseInsensitive)
            || table_->item(row, Value)->text().contains(text, Qt::CaseInsensitive);
        table_->setRowHidden(row, !shown);
    }
}

void AllKeysWindow::valueEdited(QTableWidgetItem* cell)
{
    if (filling_ || !item_ || cell->column() != Value)
        return;
    // A copy, since fill() below replaces item_ and a reference into it would dangle. Row and key
    // index agree only while the table is not sorted.
    const ItemKey key = item_->keys.at(cell->row());
    QChar unmappable;
    // Blanks around the typed text are cut off before the checks, so a value of blanks alone
    // counts as empty.
    const auto value = toCp1251(cell->text().trimmed(), &unmappable);
    // The checks run from the cheapest to the write itself. save() is reached only with a
    // converted, non-empty value, and its result is kept within the condition so that the last
    // branch can tell a failed write from a refused one.
    KeySave result = KeySave::Refused;
    QString refusal;
    if (!value)
        refusal
            = QStringLiteral("В кодировке Windows-1251 нет символа «%1»: значение не сохранено").arg(unmappable);
    else if (value->empty())
        refusal = QStringLiteral("Пустое значение не сохраняется.");
    else if ((result = reader_.save(*item_, key.name, *value)) == KeySave::Refused)
        refusal = QStringLiteral("«;» и «//» начинают в файлах игры комментарий: значение не сохранено");
    else if (result == KeySave::Failed)
        refusal = QStringLiteral("Не удалось записать %1").arg(pathText(item_->file));

    const QString keyName = toQString(key.name);
    // Runs after a refusal as well, which puts the stored value back in place of the typed one. It
    // also deletes the edited cell, so cell must not be used from here on.
    fill();
    if (!refusal.isEmpty()) {
        // Set after fill(), which may write to the status line itself.
        status_->setText(QStringLiteral("%1: %2").arg(keyName, refusal));
        return;
    }
    // The page reads the item again first: it may show this window anew.
    emit saved();
    status_->setText(QStringLiteral("Сохранено: %1 = %2 в [%3] (%4)")
                         .arg(keyName, toQString(*value), toQString(item_->section), fileName(item_->file)));
}

} // namespace quillet
