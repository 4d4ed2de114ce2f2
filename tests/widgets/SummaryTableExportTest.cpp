// The summary table's context menu: chart, "Сортировать", copy and CSV.

#include "items/widgets/BarChartView.h"
#include "items/widgets/ColumnChartWindow.h"
#include "items/widgets/QtText.h"
#include "items/widgets/SummaryTable.h"

#include "support/CsvReader.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

using namespace quillet;
using namespace quillet::test;

namespace
{

// Each test relies on this layout: row 0 has a semicolon and quotes in its name and four numbers
// in column 2, row 1 has "---" there, and row 2 is plain. Between them they exercise quoting, the
// choice among several numbers and the skipping of a cell without any.
void fill(SummaryTable& table)
{
    // Column definitions are the table file's Windows-1251 text.
    table.setColumns(toCp1251(QString::fromUtf8("название;вес;урон")).value());
    table.appendRow({ QString::fromUtf8("АК-74; \"Укороченный\""), "3.2", "0.35, 0.4, 0.45, 0.5" });
    table.appendRow({ QString::fromUtf8("Гроза"), "2.9", "---" });
    table.appendRow({ QString::fromUtf8("СВД"), "4.3", "0.9" });
}

// Entries come in menu order without separators, so a comparison checks wording and order but not
// the grouping.
QStringList actionTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// The whole text must match, and null comes back when no entry has it. The callers use the result
// at once, so they must ask for texts the menu offers.
QAction* action(QMenu* menu, const char* text)
{
    for (QAction* action : menu->actions())
        if (action->text() == QString::fromUtf8(text))
            return action;
    return nullptr;
}

// The same shape readDelimited returns: record 0 holds the captions and one record follows for
// each row. The three rows of fill give four records of three UTF-8 strings.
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

// How many pixels of the rectangle in the picture have the colour, or are
// dark (text) when no colour is given.
int pixelsIn(const QImage& image, const QRect& rect, std::optional<QColor> colour = std::nullopt)
{
    int count = 0;
    // QRect's bottom() and right() are the last pixels inside the rectangle, hence the inclusive
    // comparisons.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The colour must match exactly, so blended edge pixels do not count towards a bar;
            // text is counted by darkness because smoothing leaves it in many shades.
            count += colour ? pixel == *colour : pixel.lightness() < 100;
        }
    return count;
}

} // namespace

TEST(SummaryTableMenu, OffersChartSortCopyAndCsvInRussian)
{
    SummaryTable table(nullptr);
    fill(table);
    // The menu is asked for by column and its actions are triggered directly, so most tests here
    // need no visible table or mouse position.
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

// Real context menu events are sent to both viewports, which also checks how a position becomes a
// column; the other tests hand the column over themselves.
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
    // Each point is in the coordinates of its own target: five pixels past the left edge of column
    // 2 in the header, and the middle of the cell at row 1, column 1.
    const Case cases[] = {
        { header->viewport(), QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2), "урон" },
        { table.viewport(), table.visualItemRect(table.item(1, 1)).center(), "вес" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QContextMenuEvent click(QContextMenuEvent::Mouse, c.point, c.target->mapToGlobal(c.point));
        // sendEvent returns only after the event is handled, and the menu is looked for right
        // after it, so the handler has to leave the menu open without waiting for a choice.
        QApplication::sendEvent(c.target, &click);
        QMenu* menu = nullptr;
        // Menus and chart windows of an earlier pass may still be children of the table, so
        // visibility picks out the one this click opened.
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
        // A chart left open would still be visible in the next pass and could be taken for the new
        // one.
        chart->close();
    }
}

TEST(SummaryTableMenu, SortKeepsTheTextOrderOfOld)
{
    SummaryTable table(nullptr);
    table.setColumns("n;v");
    for (const char* value : { "9", "10", "150" })
        table.appendRow({ "x", value });
    // As text "10" comes before "150" and "150" before "9"; sorting by value would give 9, 10, 150
    // and fail here.
    action(table.contextMenu(1), "Сортировать")->trigger();
    EXPECT_EQ(QStringList({ table.cellText(0, 1), table.cellText(1, 1), table.cellText(2, 1) }),
        QStringList({ "10", "150", "9" }));
}

TEST(SummaryTableMenu, CopyPutsTheHeaderAndTheSelectedRowOrAllRowsOnTheClipboard)
{
    SummaryTable table(nullptr);
    fill(table);
    // No row has been selected yet, so the copy holds all three rows below the header.
    action(table.contextMenu(0), "Копировать")->trigger();
    const QString all = QApplication::clipboard()->text();
    // The text is parsed before comparing because the quotes in the first name may be written in
    // escaped form.
    EXPECT_EQ(readDelimited(all.toStdString(), '\t'), tableAsUtf8(table));

    table.selectRow(2);
    action(table.contextMenu(0), "Копировать")->trigger();
    // These cells need no quoting, so the exact text can be checked: tabs between cells, and a
    // line feed after each line, the last included.
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("название\tвес\tурон\nСВД\t4.3\t0.9\n"));
}

TEST(SummaryTableMenu, CsvFileReadsBackIntoTheSameCells)
{
    TempFolder folder;
    SummaryTable table(nullptr);
    fill(table);
    // A line break inside a cell, an empty cell and a lone quote are the cases where careless
    // quoting would shift or split the cells read back.
    table.appendRow({ QString::fromUtf8("Обрез\nдвустволка"), "", "\"" });
    table.selectRow(1); // the file holds every row, selected or not
    const QString path = QString::fromStdString(folder.file("table.csv"));
    // Stands in for the file dialog, which would wait for a user. The lambda holds path by
    // reference, so path must outlive the trigger.
    table.askCsvPath = [&] { return path; };
    action(table.contextMenu(0), "Сохранить как CSV…")->trigger();

    const std::string bytes = readBytes(folder.file("table.csv"));
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    // After the three bytes of the UTF-8 mark, the length up to and including the line feed at
    // index n is n - 2. Here n is 36, giving the 34 bytes of the header line with its CR LF.
    EXPECT_EQ(bytes.substr(3, bytes.find('\n') - 2), "название;вес;урон\r\n");
    EXPECT_EQ(readDelimited(bytes.substr(3), ';'), tableAsUtf8(table));
    // Five records are the header, the three rows of fill and the row added here; the line break
    // inside a cell must not make a sixth.
    ASSERT_EQ(tableAsUtf8(table).size(), 5u);
}

TEST(SummaryTableMenu, CsvToAFolderThatIsNotThereFails)
{
    TempFolder folder;
    SummaryTable table(nullptr);
    fill(table);
    // The parent folder does not exist, and saveCsv has to report that through its result instead
    // of creating the folder.
    EXPECT_FALSE(table.saveCsv(QString::fromStdString(folder.file("missing/table.csv"))));
}

TEST(ColumnChartWindowTest, ChartsTheNumbersOfAColumnLargestOnTopAndListsTheRest)
{
    SummaryTable table(nullptr);
    fill(table);
    auto* window = qobject_cast<ColumnChartWindow*>(table.showColumnChart(2));
    ASSERT_TRUE(window);
    BarChartView* chart = window->chartView();
    // Three rows give two bars: "---" holds no number and is left out, while the cell with four
    // numbers is charted by its first, 0.35.
    ASSERT_EQ(chart->barCount(), 2);
    // СВД's 0.9 stands above АК-74's 0.35, and its bar is longer.
    EXPECT_LT(chart->barRect(0).bottom(), chart->barRect(1).top());
    // 0.9 / 0.35 is about 2.57, so with both bars starting at zero the upper one must be more than
    // twice as wide.
    EXPECT_GT(chart->barRect(0).width(), 2 * chart->barRect(1).width());
    const QImage picture = chart->grab().toImage();
    const QFontMetrics metrics(chart->font());
    const QString names[] = { QString::fromUtf8("СВД"), QString::fromUtf8("АК-74; \"Укороченный\"") };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Each bar drawn in its colour, its name whole on its left and its
        // value in black beyond its end, all inside the chart.
        const QRect bar = chart->barRect(i);
        // The bar is shrunk by a pixel on each side to leave out its edge, and nine tenths of the
        // remaining area must have the exact colour.
        EXPECT_GT(pixelsIn(picture, bar.adjusted(1, 1, -1, -1), BarChartView::barColour()),
            (bar.width() - 2) * (bar.height() - 2) * 9 / 10);
        EXPECT_GE(chart->nameRect(i).width(), metrics.horizontalAdvance(names[i]));
        EXPECT_GE(chart->nameRect(i).left(), 0);
        EXPECT_GT(pixelsIn(picture, chart->nameRect(i)), 10);
        EXPECT_GT(chart->valueRect(i).left(), bar.right());
        EXPECT_LE(chart->valueRect(i).right(), chart->width());
        EXPECT_GT(pixelsIn(picture, chart->valueRect(i)), 5);
    }
    // The value axis starts at zero and goes on in round steps past 0.9.
    const std::vector<double> ticks = chart->ticks();
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_EQ(ticks.front(), 0);
    EXPECT_GE(ticks.back(), 0.9);
    // The tolerance is for doubles, in which steps of 0.2 are not exact. The first tick is zero,
    // so this difference is the step itself.
    EXPECT_NEAR(ticks[1] - ticks[0], 0.2, 1e-9);
    // The note names the row whose cell holds several numbers, and the other label quotes the cell
    // that could not be charted.
    EXPECT_TRUE(window->noteLabel()->text().contains(QString::fromUtf8("АК-74")));
    EXPECT_TRUE(window->skippedLabel()->text().contains(QString::fromUtf8("Гроза: «---»")));
    EXPECT_TRUE(window->windowTitle().contains(QString::fromUtf8("урон")));
    window->close();
}

TEST(ColumnChartWindowTest, NegativeValuesGrowLeftOfZero)
{
    SummaryTable table(nullptr);
    table.setColumns("n;v");
    table.appendRow({ "plus", "2" });
    table.appendRow({ "minus", "-1" });
    auto* window = qobject_cast<ColumnChartWindow*>(table.showColumnChart(1));
    ASSERT_TRUE(window);
    BarChartView* chart = window->chartView();
    ASSERT_EQ(chart->barCount(), 2);
    // Both bars meet at zero; the negative one's value stands on its left,
    // clear of the names.
    EXPECT_EQ(chart->barRect(0).left(), chart->barRect(1).right());
    EXPECT_LT(chart->valueRect(1).right(), chart->barRect(1).left());
    EXPECT_LT(chart->nameRect(1).right(), chart->valueRect(1).left());
    EXPECT_EQ(chart->ticks().front(), -1);
    window->close();
}

TEST(ColumnChartWindowTest, SavesTheWindowAsAPngWithItsBars)
{
    TempFolder folder;
    SummaryTable table(nullptr);
    fill(table);
    auto* window = qobject_cast<ColumnChartWindow*>(table.showColumnChart(1));
    ASSERT_TRUE(window);
    // isVisibleTo tells whether a label was hidden on purpose, whether or not the window itself is
    // on the screen. Every weight is a single number, so neither label has anything to say.
    EXPECT_FALSE(window->noteLabel()->isVisibleTo(window));
    EXPECT_FALSE(window->skippedLabel()->isVisibleTo(window));
    const QString path = QString::fromStdString(folder.file("chart.png"));
    window->askPngPath = [&] { return path; };
    window->saveButton()->click();

    QImage image(path);
    ASSERT_FALSE(image.isNull());
    // The picture is saved in device pixels: at a ratio of 2, a window 600 wide gives 1200 pixels.
    EXPECT_EQ(image.size(), window->size() * window->devicePixelRatio());
    // The bars are drawn in their colour, which the background is not.
    EXPECT_GT(pixelsIn(image, image.rect(), BarChartView::barColour()), 1000);
    window->close();
}
