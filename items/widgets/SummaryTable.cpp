/*
 * Shows rows of game text in a table that can be sorted, charted, copied and saved as CSV. The
 * cell items are the only store of the data: sorting reads them into `Row` values, orders those
 * and rebuilds the table from them. An inherited value is marked by its cell's tool-tip, which is
 * how the mark survives such a rebuild. The sorted column and its direction are kept beside the
 * cells, so whatever breaks the order has to call `forgetHeaderSort`. Columns must be set before
 * rows are added, because cells beyond the column count are dropped.
 */
#include "items/widgets/SummaryTable.h"

#include "core/Lines.h"
#include "core/Paths.h"
#include "items/CellNumber.h"
#include "items/ColumnChart.h"
#include "items/TableExport.h"
#include "items/TableRow.h"
#include "items/widgets/ColumnChartWindow.h"
#include "items/widgets/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>
#include <optional>

namespace quillet
{

namespace
{

// Decides whether a cell sorts as a number: `readCellNumber` works on Windows-1251 bytes, so the
// text is converted back first.
std::optional<double> numberOf(const QString& cell)
{
    // Summary cells hold game text; a cell Windows-1251 cannot hold is text.
    const auto bytes = toCp1251(cell);
    if (!bytes)
        return std::nullopt;
    const auto number = readCellNumber(*bytes);
    return number ? std::optional<double>(number->value) : std::nullopt;
}

} // namespace

SummaryTable::SummaryTable(QWidget* page)
    : QTableWidget(page)
{
    verticalHeader()->hide();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A header that is not clickable emits no `sectionClicked`, and sorting by it would stop
    // working.
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // The table file sets widths down to 5 pixels.
    horizontalHeader()->setMinimumSectionSize(0);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Keeps a double click from opening a cell editor, since it deletes the row here.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SummaryTable::sortByHeader);
    // The first press of the double click has already selected the row, so the slot works from the
    // selection and ignores the signal's row and column.
    connect(this, &QTableWidget::cellDoubleClicked, this, &SummaryTable::deleteSelectedRow);
    // Compact rows as a Windows report view draws them: the text and a few
    // pixels, not the style's roomy default.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRowHeightToFont();

    // Both report the spot in their viewport's coordinates.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        showContextMenu(columnAt(position.x()), viewport()->mapToGlobal(position));
    });
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        showContextMenu(
            horizontalHeader()->logicalIndexAt(position), horizontalHeader()->viewport()->mapToGlobal(position));
    });
    // `saveCsvAsAsked` gets its path through this function; an empty string means that the user
    // cancelled.
    askCsvPath = [this] {
        return QFileDialog::getSaveFileName(
            this, QStringLiteral("Сохранить таблицу"), QString(), QStringLiteral("CSV (*.csv)"));
    };
}

// Rows follow a font set after construction too; the base class still gets every event.
void SummaryTable::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitRowHeightToFont();
    QTableWidget::changeEvent(event);
}

void SummaryTable::fitRowHeightToFont()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
}

void SummaryTable::setColumns(std::string_view definitions)
{
    const std::vector<ColumnDefinition> columns = parseColumnDefinitions(definitions);
    setColumnCount(static_cast<int>(columns.size()));
    for (int c = 0; c < columnCount(); ++c) {
        auto* header = new QTableWidgetItem(toQString(columns[c].caption));
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setHorizontalHeaderItem(c, header);
        setColumnWidth(c, columns[c].width);
    }
    forgetHeaderSort();
}

// The first line defines the columns and each later one is a row. A file that cannot be read
// counts as empty text, and the old rows and columns are gone by then. With no lines at all the
// table stays without columns.
void SummaryTable::loadFile(std::string_view path)
{
    const std::vector<std::string> lines = splitLines(readFile(path).value_or(std::string()));
    setRowCount(0);
    setColumnCount(0);
    if (lines.empty())
        return;
    setColumns(lines.front());
    for (size_t i = 1; i < lines.size(); ++i) {
        QStringList cells;
        for (const std::string& cell : splitRowCells(lines[i]))
            cells << toQString(cell);
        appendRow(cells);
    }
}

void SummaryTable::appendRow(const QStringList& cells, const QStringList& inheritedFrom)
{
    addRow({ cells, inheritedFrom });
    // A row added at the end leaves the table unsorted: the header must not
    // claim otherwise, and the next click on it sorts ascending again.
    forgetHeaderSort();
}

// With −1 no column matches, so the next header click starts ascending whichever column it hits.
void SummaryTable::forgetHeaderSort()
{
    sortedColumn_ = -1;
    horizontalHeader()->setSortIndicatorShown(false);
}

// Adds a row without touching the header's sort mark, which lets `replaceRows` serve
// `sortByHeader`; new rows from outside go through `appendRow`.
void SummaryTable::addRow(const Row& cells)
{
    const int row = rowCount();
    insertRow(row);
    // Takes the shorter of the two counts: with 5 cells and 3 columns the last 2 cells are
    // dropped, with 2 cells and 3 columns the third gets no item and reads as empty text.
    for (int c = 0; c < std::min<int>(cells.cells.size(), columnCount()); ++c) {
        auto* cell = new QTableWidgetItem(cells.cells[c]);
        // `value` gives an empty string past the end of the list, so a row may come with fewer
        // sources than cells, or none.
        if (const QString from = cells.inheritedFrom.value(c); !from.isEmpty()) {
            QFont font = cell->font();
            font.setItalic(true);
            cell->setFont(font);
            cell->setForeground(Qt::gray);
            cell->setToolTip(from);
        }
        setItem(row, c, cell);
    }
}

void SummaryTable::deleteSelectedRow()
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    removeRow(selected.front().row());
    // Qt makes the next row current and selected; a second click would then
    // delete a row the user never chose.
    clearSelection();
    setCurrentIndex(QModelIndex());
}

void SummaryTable::deleteAllRows()
{
    setRowCount(0);
}

// Each row gets exactly `columnCount()` entries in both lists, even where a cell has no item, so
// the sorts can index any valid column without a check.
std::vector<SummaryTable::Row> SummaryTable::allRows() const
{
    std::vector<Row> rows(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            rows[r].cells << cellText(r, c);
            rows[r].inheritedFrom << cellInheritedFrom(r, c);
        }
    return rows;
}

// Removing the old rows also drops the selection, so no row is selected after a sort.
void SummaryTable::replaceRows(const std::vector<Row>& rows)
{
    setRowCount(0);
    for (const Row& row : rows)
        addRow(row);
}

// Sorts by text alone, ignoring case, and always ascending: \"10\" comes before \"9\" here, unlike
// in `sortByHeader`. The header shows no arrow afterwards, and its next click starts ascending.
void SummaryTable::sortRowsBy(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    std::vector<Row> rows = allRows();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::stable_sort(rows.begin(), rows.end(),
        [&](const Row& a, const Row& b) { return collator.compare(a.cells[column], b.cells[column]) < 0; });
    replaceRows(rows);
    forgetHeaderSort();
}

void SummaryTable::sortByHeader(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    // Three clicks on column 2 give ascending, descending, ascending; a click on another column
    // starts ascending again. This must run before `sortedColumn_` is overwritten, as it compares
    // with the previous click.
    sortedDescending_ = column == sortedColumn_ && !sortedDescending_;
    sortedColumn_ = column;

    // Empty cells first, then numbers by value, then other text in the
    // locale's order: text order puts digits before letters, so a number and
    // a word compare as their texts would, and the order stays consistent.
    struct Key {
        int group; // 0 empty, 1 number, 2 text
        double number;
        QString text;
    };
    std::vector<Row> rows = allRows();
    std::vector<Key> keys;
    for (const Row& row : rows) {
        const QString& cell = row.cells[column];
        const auto number = numberOf(cell);
        // The number counts in group 1 alone; elsewhere the 0 is a filler that `less` does not
        // look at. Cells reading as 10 and 9, an empty one and a word end up as empty, 9, 10,
        // word.
        keys.push_back({ cell.isEmpty() ? 0 : number ? 1 : 2, number.value_or(0), cell });
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    auto less = [&](const Key& a, const Key& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.group == 1)
            return a.number < b.number;
        return collator.compare(a.text, b.text) < 0;
    };
    // Indices are sorted instead of rows, so that each key is worked out once and still belongs to
    // its row.
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Descending swaps the arguments instead of reversing the result, so equal rows keep their
        // order either way. The groups turn round too: text first, empty cells last.
        return sortedDescending_ ? less(keys[b], keys[a]) : less(keys[a], keys[b]);
    });
    std::vector<Row> sorted;
    for (std::size_t i : order)
        sorted.push_back(rows[i]);
    replaceRows(sorted);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, sortedDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QString SummaryTable::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

QString SummaryTable::cellInheritedFrom(int row, int column) const
{
    // Only an inherited value's cell has a tool-tip of its own.
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->toolTip() : QString();
}

QString SummaryTable::columnCaption(int column) const
{
    const QTableWidgetItem* header = horizontalHeaderItem(column);
    return header ? header->text() : QString();
}

// Record 0 holds the captions, the rows follow from top to bottom. When `selectedOnly` is set but
// nothing is selected, all rows are taken, so copying without a selection copies the whole table.
std::vector<std::vector<std::string>> SummaryTable::utf8Records(bool selectedOnly) const
{
    std::vector<int> rows;
    if (selectedOnly)
        for (const QModelIndex& index : selectionModel()->selectedRows())
            rows.push_back(index.row());
    if (rows.empty())
        for (int r = 0; r < rowCount(); ++r)
            rows.push_back(r);
    std::sort(rows.begin(), rows.end());

    std::vector<std::vector<std::string>> records(1);
    for (int c = 0; c < columnCount(); ++c)
        records.front().push_back(columnCaption(c).toStdString());
    for (int r : rows) {
        std::vector<std::string>& record = records.emplace_back();
        for (int c = 0; c < columnCount(); ++c)
            record.push_back(cellText(r, c).toStdString());
    }
    return records;
}

QString SummaryTable::copyText() const
{
    return QString::fromStdString(tabSeparatedText(utf8Records(true)));
}

void SummaryTable::copyToClipboard() const
{
    QApplication::clipboard()->setText(copyText());
}

bool SummaryTable::saveCsv(const QString& path) const
{
    return static_cast<bool>(writeFileAtomic(path.toStdString(), spreadsheetCsv(utf8Records(false))));
}

// An empty path ends this silently; a message appears only when writing failed.
void SummaryTable::saveCsvAsAsked()
{
    const QString path = askCsvPath ? askCsvPath() : QString();
    if (!path.isEmpty() && !saveCsv(path))
        QMessageBox::warning(
            this, QStringLiteral("Сохранить как CSV"), QStringLiteral("Не удалось записать файл %1.").arg(path));
}

// Column 0 supplies the label of each chart row, the chosen column its value. Text that
// Windows-1251 cannot hold goes in as an empty string.
QWidget* SummaryTable::showColumnChart(int column)
{
    std::vector<ChartRow> rows;
    for (int r = 0; r < rowCount(); ++r)
        rows.push_back({ toCp1251(cellText(r, 0)).value_or(std::string()),
            toCp1251(cellText(r, column)).value_or(std::string()) });
    auto* window = new ColumnChartWindow(columnCaption(column), columnChart(rows), this);
    window->show();
    return window;
}

// `column` may be −1, when the click fell beside the columns: chart and sort are then disabled,
// while copying and saving concern whole rows and stay available. The actions keep the column by
// value, since they run after this returns.
QMenu* SummaryTable::contextMenu(int column)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool onColumn = column >= 0 && column < columnCount();
    QAction* chart = menu->addAction(
        QStringLiteral("Диаграмма по столбцу"), this, [this, column] { showColumnChart(column); });
    chart->setEnabled(onColumn && rowCount() > 0);
    QAction* sort = menu->addAction(QStringLiteral("Сортировать"), this, [this, column] { sortRowsBy(column); });
    sort->setEnabled(onColumn);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Копировать"), this, &SummaryTable::copyToClipboard);
    menu->addAction(QStringLiteral("Сохранить как CSV…"), this, &SummaryTable::saveCsvAsAsked);
    return menu;
}

void SummaryTable::showContextMenu(int column, const QPoint& globalPosition)
{
    // `popup` returns at once, so the menu has to outlive this call; it deletes itself on closing.
    contextMenu(column)->popup(globalPosition);
}

} // namespace quillet
