#pragma once
// The summary table of an item page: rows of main numbers collected from
// several items for comparison. Nothing in it is ever written back into the
// game; it can be sorted, charted, copied and saved as CSV.

#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <string_view>
#include <vector>

class QMenu;

namespace quillet
{

class SummaryTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit SummaryTable(QWidget* page);

    // Columns from ";"-separated definitions ("caption" or "caption=width").
    void setColumns(std::string_view definitions);
    // Replaces rows and columns by those of a table file (Windows-1251 text,
    // path relative to the current folder); a missing file leaves none.
    void loadFile(std::string_view path);

    // Appends a row of cells; cells beyond the columns are not shown. A cell
    // with a text in inheritedFrom shows a value the item only inherits: in
    // grey italics, with that text as its tool-tip, also after sorting.
    void appendRow(const QStringList& cells, const QStringList& inheritedFrom = {});
    // That text of a cell; empty for a value of the item's own.
    QString cellInheritedFrom(int row, int column) const;
    // Deletes the selected row, if there is one.
    void deleteSelectedRow();
    void deleteAllRows();
    // "Сортировать": ascending by the cells' text without regard to case, in
    // the user's locale order: numbers too are text here, so "10" comes
    // before "9".
    void sortRowsBy(int column);
    // A click on a column's header: numbers by their value, other cells by
    // their text; a second click on the same column reverses the order.
    void sortByHeader(int column);

    QString cellText(int row, int column) const;
    QString columnCaption(int column) const;

    // The header line and the selected rows (all rows when none is
    // selected), tab-separated, as "Копировать" puts it on the clipboard.
    QString copyText() const;
    void copyToClipboard() const;
    // The header line and every row as a spreadsheet CSV file (UTF-8 with a
    // byte-order mark, ";" between fields); false when it cannot be written.
    bool saveCsv(const QString& path) const;
    // Opens the chart of a column in a window of its own and returns it.
    QWidget* showColumnChart(int column);

    // The context menu of a cell or header in this column.
    QMenu* contextMenu(int column);

    // Asks where to save the CSV file; empty when the user cancels. Tests
    // answer it themselves.
    std::function<QString()> askCsvPath;

    // Pixels above and below the text of a row.
    static constexpr int kRowPadding = 4;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitRowHeightToFont();
    void showContextMenu(int column, const QPoint& globalPosition);
    void saveCsvAsAsked();
    struct Row {
        QStringList cells;
        QStringList inheritedFrom;
    };
    void addRow(const Row& row);
    void replaceRows(const std::vector<Row>& rows);
    void forgetHeaderSort();
    std::vector<Row> allRows() const;
    std::vector<std::vector<std::string>> utf8Records(bool selectedOnly) const;

    int sortedColumn_ = -1;
    bool sortedDescending_ = false;
};

} // namespace quillet
