// The summary table's context menu: chart, "Сортировать", copy and CSV.

#include "items/widgets/ColumnChartWindow.h"
#include "items/widgets/QtText.h"
#include "items/widgets/SummaryTable.h"

#include "support/CsvReader.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace quillet;
using namespace quillet::test;

namespace
{

void fill(SummaryTable& table)
{
    // Column definitions are the table file's Windows-1251 text.
    table.setColumns(toCp1251(QString::fromUtf8("название;вес;урон")).value());
    table.appendRow({ QString::fromUtf8("АК-74; \"Укороченный\""), "3.2", "0.35, 0.4, 0.45, 0.5" });
    table.appendRow({ QString::fromUtf8("Гроза"), "2.9", "---" });
    table.appendRow({ QString::fromUtf8("СВД"), "4.3", "0.9" });
}

QStringList actionTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

QAction* action(QMenu* menu, const char* text)
{
    for (QAction* action : menu->actions())
        if (action->text() == QString::fromUtf8(text))
            return action;
    return nullptr;
}

std::vector<std::vector<std::string>> tableAsUtf8(const SummaryTable& table)
{
    std::vector<std::vector<std::string>> records(1);
    for (int c = 0; c < table.columnCount(); ++c)
        records[0].push_back(table.columnCaption(c).toStdString());
    for (int r = 0; r < table.rowCount(); ++r) {
        records.emplace_back();
        for (int c = 0; c < table.columnCount(); ++c)
            records.back().push_back(table.cellText(r, c).toStdString());
    }
    return records;
}

} // namespace

TEST(SummaryTableMenu, OffersChartSortCopyAndCsvInRussian)
{
    SummaryTable table(nullptr);
    fill(table);
    QMenu* menu = table.contextMenu(1);
    EXPECT_EQ(actionTexts(menu),
        QStringList({ QString::fromUtf8("Диаграмма по столбцу"), QString::fromUtf8("Сортировать"),
            QString::fromUtf8("Копировать"), QString::fromUtf8("Сохранить как CSV…") }));
    // Below the last column there is nothing to chart or sort by.
    QMenu* outside = table.contextMenu(-1);
    EXPECT_FALSE(action(outside, "Диаграмма по столбцу")->isEnabled());
    EXPECT_FALSE(action(outside, "Сортировать")->isEnabled());
    EXPECT_TRUE(action(outside, "Копировать")->isEnabled());
}

TEST(SummaryTableMenu, ARightClickOnAHeaderOrACellChartsThatColumn)
{
    SummaryTable table(nullptr);
    fill(table);
    table.resize(400, 200);
    table.show();
    struct Case {
        QWidget* target;
        QPoint point;
        const char* caption;
    };
    QHeaderView* header = table.horizontalHeader();
    const Case cases[] = {
        { header->viewport(), QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2), "урон" },
        { table.viewport(), table.visualItemRect(table.item(1, 1)).center(), "вес" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QContextMenuEvent click(QContextMenuEvent::Mouse, c.point, c.target->mapToGlobal(c.point));
        QApplication::sendEvent(c.target, &click);
        QMenu* menu = nullptr;
        for (QMenu* shown : table.findChildren<QMenu*>())
            if (shown->isVisible())
                menu = shown;
        ASSERT_TRUE(menu);
        action(menu, "Диаграмма по столбцу")->trigger();
        menu->close();
        QWidget* chart = nullptr;
        for (auto* window : table.findChildren<ColumnChartWindow*>())
            if (window->isVisible())
                chart = window;
        ASSERT_TRUE(chart);
        EXPECT_TRUE(chart->windowTitle().contains(QString::fromUtf8(c.caption)));
        chart->close();
    }
}

TEST(SummaryTableMenu, SortKeepsTheTextOrderOfOld)
{
    SummaryTable table(nullptr);
    table.setColumns("n;v");
    for (const char* value : { "9", "10", "150" })
        table.appendRow({ "x", value });
    action(table.contextMenu(1), "Сортировать")->trigger();
    EXPECT_EQ(QStringList({ table.cellText(0, 1), table.cellText(1, 1), table.cellText(2, 1) }),
        QStringList({ "10", "150", "9" }));
}

TEST(SummaryTableMenu, CopyPutsTheHeaderAndTheSelectedRowOrAllRowsOnTheClipboard)
{
    SummaryTable table(nullptr);
    fill(table);
    action(table.contextMenu(0), "Копировать")->trigger();
    const QString all = QApplication::clipboard()->text();
    EXPECT_EQ(readDelimited(all.toStdString(), '\t'), tableAsUtf8(table));

    table.selectRow(2);
    action(table.contextMenu(0), "Копировать")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("название\tвес\tурон\nСВД\t4.3\t0.9\n"));
}

TEST(SummaryTableMenu, CsvFileReadsBackIntoTheSameCells)
{
    TempFolder folder;
    SummaryTable table(nullptr);
    fill(table);
    table.appendRow({ QString::fromUtf8("Обрез\nдвустволка"), "", "\"" });
    table.selectRow(1); // the file holds every row, selected or not
    const QString path = QString::fromStdString(folder.file("table.csv"));
    table.askCsvPath = [&] { return path; };
    action(table.contextMenu(0), "Сохранить как CSV…")->trigger();

    const std::string bytes = readBytes(folder.file("table.csv"));
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.substr(3, bytes.find('\n') - 2), "название;вес;урон\r\n");
    EXPECT_EQ(readDelimited(bytes.substr(3), ';'), tableAsUtf8(table));
    ASSERT_EQ(tableAsUtf8(table).size(), 5u);
}

TEST(SummaryTableMenu, CsvToAFolderThatIsNotThereFails)
{
    TempFolder folder;
    SummaryTable table(nullptr);
    fill(table);
    EXPECT_FALSE(table.saveCsv(QString::fromStdString(folder.file("missing/table.csv"))));
}

TEST(ColumnChartWindowTest, ChartsTheNumbersOfAColumnLargestOnTopAndListsTheRest)
{
    SummaryTable table(nullptr);
    fill(table);
    auto* window = qobject_cast<ColumnChartWindow*>(table.showColumnChart(2));
    ASSERT_TRUE(window);
    QChart* chart = window->chartView()->chart();
    ASSERT_EQ(chart->series().size(), 1);
    auto* series = qobject_cast<QHorizontalBarSeries*>(chart->series().front());
    ASSERT_TRUE(series);
    ASSERT_EQ(series->barSets().size(), 1);
    QBarSet* set = series->barSets().front();
    ASSERT_EQ(set->count(), 2);
    // The first category is drawn at the bottom: the smallest value.
    EXPECT_DOUBLE_EQ(set->at(0), 0.35);
    EXPECT_DOUBLE_EQ(set->at(1), 0.9);
    auto* names = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).front());
    ASSERT_TRUE(names);
    EXPECT_EQ(names->categories(),
        QStringList({ QString::fromUtf8("АК-74; \"Укороченный\""), QString::fromUtf8("СВД") }));
    EXPECT_FALSE(names->truncateLabels());
    EXPECT_TRUE(series->isLabelsVisible());
    // Labels stand beyond the bars' ends, on the white chart.
    EXPECT_EQ(series->labelsPosition(), QAbstractBarSeries::LabelsOutsideEnd);
    EXPECT_EQ(set->labelColor(), QColor(Qt::black));
    EXPECT_TRUE(window->noteLabel()->text().contains(QString::fromUtf8("АК-74")));
    EXPECT_TRUE(window->skippedLabel()->text().contains(QString::fromUtf8("Гроза: «---»")));
    EXPECT_TRUE(window->windowTitle().contains(QString::fromUtf8("урон")));
    window->close();
}

TEST(ColumnChartWindowTest, SavesTheWindowAsAPngWithItsBars)
{
    TempFolder folder;
    SummaryTable table(nullptr);
    fill(table);
    auto* window = qobject_cast<ColumnChartWindow*>(table.showColumnChart(1));
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->noteLabel()->isVisibleTo(window));
    EXPECT_FALSE(window->skippedLabel()->isVisibleTo(window));
    const QString path = QString::fromStdString(folder.file("chart.png"));
    window->askPngPath = [&] { return path; };
    window->saveButton()->click();

    QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window->size() * window->devicePixelRatio());
    // The bars are drawn in the series' colour, which the background is not.
    const QColor barColour = qobject_cast<QHorizontalBarSeries*>(window->chartView()->chart()->series().front())
                                 ->barSets()
                                 .front()
                                 ->color();
    int barPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            barPixels += image.pixelColor(x, y) == barColour;
    EXPECT_GT(barPixels, 1000);
    window->close();
}
