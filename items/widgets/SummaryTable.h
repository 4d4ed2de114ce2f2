#pragma once
// The summary table of an item page: rows of main numbers collected from
// several items for comparison. Nothing in it is ever written back.

#include <QStringList>
#include <QTableWidget>

#include <string_view>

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

    // Appends a row of cells; cells beyond the columns are not shown.
    void appendRow(const QStringList& cells);
    // Deletes the selected row, if there is one.
    void deleteSelectedRow();
    void deleteAllRows();
    // Ascending by the cells' text without regard to case, in the user's
    // locale order: numbers too are text here, so "10" comes before "9".
    void sortRowsBy(int column);

    QString cellText(int row, int column) const;

    // Pixels above and below the text of a row.
    static constexpr int kRowPadding = 4;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitRowHeightToFont();
};

} // namespace quillet
