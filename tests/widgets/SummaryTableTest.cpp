// The summary table: its table file, and the rows the user collects and sorts.

#include "items/widgets/SummaryTable.h"

#include "support/TempFolder.h"

#include <QApplication>
#include <QHeaderView>

#include <gtest/gtest.h>

using namespace quillet;
using namespace quillet::test;

namespace
{

QStringList column(const SummaryTable& table, int c)
{
    QStringList cells;
    for (int r = 0; r < table.rowCount(); ++r)
        cells << table.cellText(r, c);
    return cells;
}

} // namespace

TEST(SummaryTable, TableFileGivesColumnsAndRows)
{
    TempFolder folder;
    // "название" in Windows-1251, then rows with an empty cell and surplus cells.
    writeBytes(
        folder.file("table.txt"), "a;b=50;c=0;\xed\xe0\xe7\xe2\xe0\xed\xe8\xe5=7x\r\nx;;3\r\n\r\n1;2;3;4;5;6\r\n");
    SummaryTable table(nullptr);
    table.loadFile(folder.file("table.txt"));

    ASSERT_EQ(table.columnCount(), 4);
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), "a");
    EXPECT_EQ(table.horizontalHeaderItem(2)->text(), "c");
    EXPECT_EQ(table.horizontalHeaderItem(3)->text(), QString::fromUtf8("название"));
    EXPECT_EQ(table.columnWidth(0), 80);
    EXPECT_EQ(table.columnWidth(1), 50);
    EXPECT_EQ(table.columnWidth(2), 5);
    EXPECT_EQ(table.columnWidth(3), 7);
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(QStringList({ table.cellText(0, 0), table.cellText(0, 1), table.cellText(0, 2) }),
        QStringList({ "x", "", "3" }));
    EXPECT_EQ(table.cellText(1, 0), "");
    EXPECT_EQ(table.cellText(2, 3), "4");
}

TEST(SummaryTable, MissingFileLeavesNoColumnsButRowsCanStillBeAdded)
{
    TempFolder folder;
    SummaryTable table(nullptr);
    table.setColumns("x;y");
    table.appendRow({ "1", "2" });
    table.loadFile(folder.file("missing.txt"));
    EXPECT_EQ(table.columnCount(), 0);
    EXPECT_EQ(table.rowCount(), 0);
    table.appendRow({ "1", "2" });
    EXPECT_EQ(table.rowCount(), 1);
}

TEST(SummaryTable, SortsAscendingAsTextWithoutRegardToCase)
{
    SummaryTable table(nullptr);
    table.setColumns("name;cost");
    table.appendRow({ "beta", "9" });
    table.appendRow({ "Alpha", "10" });
    table.appendRow({ QString::fromUtf8("Ёж"), "1000" });
    table.appendRow({ "gamma" }); // no cost cell: empty text, first
    table.appendRow({ "alpha", "150" });

    table.sortRowsBy(1);
    EXPECT_EQ(column(table, 1), QStringList({ "", "10", "1000", "150", "9" }));
    table.sortRowsBy(0);
    EXPECT_EQ(
        column(table, 0).mid(0, 3), QStringList({ "Alpha", "alpha", "beta" })); // equal texts keep their order
    // "Сортировать" always sorts ascending.
    table.sortRowsBy(1);
    EXPECT_EQ(column(table, 1), QStringList({ "", "10", "1000", "150", "9" }));
}

TEST(SummaryTable, HeaderClickSortsNumbersByValueAndASecondClickReverses)
{
    SummaryTable table(nullptr);
    table.setColumns("name;cost;hit");
    table.appendRow({ "beta", "9", "0.5, 0.6" });
    table.appendRow({ "Alpha", "10", "---" });
    table.appendRow({ QString::fromUtf8("Ёж"), "1000", "0.45" });
    table.appendRow({ "gamma" }); // no cells: empty, first
    table.appendRow({ "delta", "-2.5", "" });
    table.appendRow({ "eps", "1e2", "n/a" });

    emit table.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(table, 1), QStringList({ "", "-2.5", "9", "10", "1e2", "1000" }));
    EXPECT_EQ(table.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    emit table.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(table, 1), QStringList({ "1000", "1e2", "10", "9", "-2.5", "" }));
    EXPECT_EQ(table.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    // Another column starts ascending again; a cell of several numbers sorts
    // by its first, and words come after numbers.
    emit table.horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(column(table, 2), QStringList({ "", "", "0.45", "0.5, 0.6", "---", "n/a" }));
    // Text columns sort as text, without regard to case.
    emit table.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(
        column(table, 0), QStringList({ "Alpha", "beta", "delta", "eps", "gamma", QString::fromUtf8("Ёж") }));

    // A row inserted afterwards ends the sorted state: the indicator goes and
    // the next click sorts ascending, not reversed.
    table.appendRow({ "aaa" });
    EXPECT_FALSE(table.horizontalHeader()->isSortIndicatorShown());
    emit table.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(column(table, 0).front(), "aaa");
}

TEST(SummaryTable, DeletesTheSelectedRowOnlyAndClearKeepsColumns)
{
    SummaryTable table(nullptr);
    table.setColumns("n");
    for (const char* row : { "a", "b", "c" })
        table.appendRow({ row });

    table.clearSelection();
    table.deleteSelectedRow();
    EXPECT_EQ(column(table, 0), QStringList({ "a", "b", "c" }));

    table.selectRow(1);
    table.deleteSelectedRow();
    EXPECT_EQ(column(table, 0), QStringList({ "a", "c" }));

    table.deleteAllRows();
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.columnCount(), 1);
}

TEST(SummaryTable, RowsAreAsHighAsTheFontNeedsSoTheTableShowsAboutTwelve)
{
    SummaryTable table(nullptr);
    table.setFont(QFont(QApplication::font().family(), 8));
    table.setGeometry(0, 280, 780, 225);
    table.setColumns("n;v");
    for (int i = 0; i < 30; ++i)
        table.appendRow({ QString::number(i), "x" });
    table.show();

    EXPECT_EQ(table.rowHeight(0), table.fontMetrics().height() + SummaryTable::kRowPadding);
    // The last row that shows, even in part, under the header.
    const int lastShown = table.rowAt(table.viewport()->height() - 1);
    EXPECT_GE(lastShown + 1, 11);

    // A larger font makes larger rows again.
    table.setFont(QFont(QApplication::font().family(), 16));
    EXPECT_EQ(table.rowHeight(0), table.fontMetrics().height() + SummaryTable::kRowPadding);
}
