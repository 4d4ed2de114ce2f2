#include "items/widgets/SummaryTable.h"

#include "core/Lines.h"
#include "core/Paths.h"
#include "items/TableRow.h"
#include "items/widgets/QtText.h"

#include <QCollator>
#include <QEvent>
#include <QHeaderView>

#include <algorithm>
#include <vector>

namespace quillet
{

SummaryTable::SummaryTable(QWidget* page)
    : QTableWidget(page)
{
    verticalHeader()->hide();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // The table file sets widths down to 5 pixels.
    horizontalHeader()->setMinimumSectionSize(0);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SummaryTable::sortRowsBy);
    connect(this, &QTableWidget::cellDoubleClicked, this, &SummaryTable::deleteSelectedRow);
    // Compact rows as a Windows report view draws them: the text and a few
    // pixels, not the style's roomy default.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRowHeightToFont();
}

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
}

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

void SummaryTable::appendRow(const QStringList& cells)
{
    const int row = rowCount();
    insertRow(row);
    for (int c = 0; c < std::min<int>(cells.size(), columnCount()); ++c)
        setItem(row, c, new QTableWidgetItem(cells[c]));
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

void SummaryTable::sortRowsBy(int column)
{
    std::vector<QStringList> rows(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            rows[r] << cellText(r, c);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::stable_sort(rows.begin(), rows.end(),
        [&](const QStringList& a, const QStringList& b) { return collator.compare(a[column], b[column]) < 0; });
    setRowCount(0);
    for (const QStringList& row : rows)
        appendRow(row);
}

QString SummaryTable::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

} // namespace quillet
