// The item page on the rifle tab: selection, description, icon, the summary
// table and saving through the record reader into a copy of the sample game.

#include "ItemPageFixture.h"

#include "core/Lines.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "items/widgets/DescriptionBox.h"
#include "items/widgets/IconBox.h"
#include "items/widgets/ParamPanel.h"
#include "items/widgets/QtText.h"
#include "items/widgets/SummaryTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace quillet;
using namespace quillet::test;

namespace
{

const std::string ak74File = "weapons\\w_ak74.ltx";

// Reads the file on disk and not the panel or the cells, so a comparison with it tells what was
// really stored.
std::string value(const OpenPage& open, const std::string& file, const char* section, const char* key)
{
    return cleanValue(profile::readText(open.configFile(file), section, key));
}

// The same stored value as a QString, for comparison with the texts of the panel and the table.
QString shown(const OpenPage& open, const std::string& file, const char* section, const char* key)
{
    return toQString(value(open, file, section, key));
}

// The lines of `after` that differ from `before`, when no line was added.
std::vector<std::string> changedLines(const std::string& before, const std::string& after)
{
    const auto old = splitLines(before);
    const auto now = splitLines(after);
    std::vector<std::string> changed;
    // Lines are compared by position, so one added line would make all that follow look changed. A
    // differing count is therefore reported as a single marker entry.
    if (old.size() != now.size())
        return { "line count changed" };
    for (size_t i = 0; i < old.size(); ++i)
        if (old[i] != now[i])
            changed.push_back(now[i]);
    return changed;
}

// Sends the text to the field as key events, so it is inserted at the cursor and does not replace
// what the field already holds.
void type(QLineEdit* field, const QString& text)
{
    // keyClicks cannot send Cyrillic; one key event per character can.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), {});
}

QString description(const OpenPage& open)
{
    return open.page.descriptionBox()->field()->toPlainText();
}

// The description list is indexed by list row, so the expected text comes from the cells and not
// from the widget under test.
QString descriptionOf(OpenPage& open, int row)
{
    return toQString(NamedCell(open.cells, "slot2_description").list().at(row));
}

} // namespace

TEST(ItemPage, LoadFillsTheListAndTheTable)
{
    OpenPage open(Category::Slot2);
    EXPECT_EQ(open.page.itemList()->count(), 6);
    EXPECT_GE(open.row("АК-74"), 0);
    EXPECT_EQ(open.page.table()->columnCount(), 13); // data\table_slot2.txt
    EXPECT_FALSE(open.page.button(ItemPage::Refresh)->isEnabled());
    EXPECT_EQ(open.page.button(ItemPage::Save)->geometry(), QRect(685, 250, 95, 25));
}

TEST(ItemPage, SelectingARifleShowsValuesDescriptionAndIcon)
{
    OpenPage open(Category::Slot2);
    const int ak74 = open.row("АК-74");
    open.select(ak74);

    ParamPanel& panel = *open.page.panel();
    // Panel indexes used throughout these tests: 0 is inv_weight, 1 is cost and 4 is hit_power.
    EXPECT_EQ(panel.currentValue(0), shown(open, ak74File, "wpn_ak74", "inv_weight"));
    EXPECT_EQ(panel.currentValue(1), shown(open, ak74File, "wpn_ak74", "cost"));
    EXPECT_EQ(panel.currentValue(4), shown(open, ak74File, "wpn_ak74", "hit_power"));
    EXPECT_EQ(description(open), descriptionOf(open, ak74));
    // (0, 0, 5 × 2 cells): the icon is the texture's top-left 250 × 100 pixels.
    const QImage icon = open.page.iconBox()->picture();
    ASSERT_EQ(icon.size(), QSize(250, 100));
    // Pixel (225, 75) lies in the middle of cell 225 / 50 = 4, 75 / 50 = 1, the last cell of the
    // cut. A cut shifted by a whole cell would show another colour here.
    EXPECT_EQ(icon.pixelColor(225, 75), cellColour(4, 1));
}

TEST(ItemPage, SaveWritesTheTypedValuesOnlyAndReadsThemBack)
{
    OpenPage open(Category::Slot2);
    open.select(open.row("АК-74"));
    const std::string before = readFile(open.configFile(ak74File)).value();
    ParamPanel& panel = *open.page.panel();
    type(panel.newValueField(1), "4321");
    type(panel.newValueField(8), "650");

    QTest::mouseClick(open.page.button(ItemPage::Save), Qt::LeftButton);

    // Saving empties the new-value fields; the typed numbers must then turn up as current values,
    // which shows that the item was read again after the write.
    for (int e = 0; e < panel.editCount(); ++e)
        EXPECT_TRUE(panel.newValue(e).isEmpty());
    EXPECT_EQ(panel.currentValue(1), "4321");
    EXPECT_EQ(panel.currentValue(8), "650");
    EXPECT_EQ(value(open, ak74File, "wpn_ak74", "cost"), "4321");
    const auto changed = changedLines(before, readFile(open.configFile(ak74File)).value());
    // Two typed values, two changed lines. This also rules out an added or removed line, for which
    // changedLines returns just one entry. The entries keep the file's order, so the cost line
    // stands above the one with 650.
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_NE(changed[0].find("4321"), std::string::npos);
    EXPECT_NE(changed[1].find("650"), std::string::npos);
}

TEST(ItemPage, SaveWithEmptyFieldsChangesNoByte)
{
    OpenPage open(Category::Slot2);
    open.select(open.row("АК-74"));
    const std::string before = readFile(open.configFile(ak74File)).value();
    QTest::mouseClick(open.page.button(ItemPage::Save), Qt::LeftButton);
    // Compares the whole file, so even rewritten spacing or line ends would fail.
    EXPECT_EQ(readFile(open.configFile(ak74File)).value(), before);
}

TEST(ItemPage, SaveWithoutSelectedItemDiscardsTheTypedValues)
{
    OpenPage open(Category::Slot2);
    // The fixture passes edits to the reader through this signal alone, so a count of zero means
    // that the page put nothing in the reader's queue.
    QSignalSpy edits(&open.page, &ItemPage::pendingEdit);
    const std::string before = readFile(open.configFile(ak74File)).value();
    type(open.page.panel()->newValueField(1), "1");
    QTest::mouseClick(open.page.button(ItemPage::Save), Qt::LeftButton);
    EXPECT_TRUE(open.page.panel()->newValue(1).isEmpty());
    EXPECT_EQ(edits.count(), 0);

    // Nothing waits to be written into the next item read either.
    open.select(open.row("АК-74"));
    EXPECT_EQ(readFile(open.configFile(ak74File)).value(), before);
}

TEST(ItemPage, SaveAfterTheSelectionWasTakenAwayWritesNothing)
{
    OpenPage open(Category::Slot2);
    const int ak74 = open.row("АК-74");
    open.select(ak74);
    const std::string before = readFile(open.configFile(ak74File)).value();
    // In Qt the current row and the selection are separate: the row stays current after this call.
    // Save must therefore go by the selection, or it would still write into this item.
    open.page.itemList()->item(ak74)->setSelected(false); // as Ctrl+click does
    type(open.page.panel()->newValueField(1), "1");
    QTest::mouseClick(open.page.button(ItemPage::Save), Qt::LeftButton);
    EXPECT_EQ(readFile(open.configFile(ak74File)).value(), before);
    EXPECT_TRUE(open.page.panel()->newValue(1).isEmpty());
}

TEST(ItemPage, CharacterOutsideWindows1251IsNotWrittenAndTheFieldIsMarked)
{
    OpenPage open(Category::Slot2);
    open.select(open.row("АК-74"));
    ParamPanel& panel = *open.page.panel();
    // Taken before typing, since the refused value must leave the stored cost as it was.
    const std::string oldCost = value(open, ak74File, "wpn_ak74", "cost");
    // One field that can be stored and one that cannot, in the same save: each is judged by
    // itself. The weight is written and its field emptied, while the cost field keeps its text and
    // gets the mark.
    type(panel.newValueField(0), "3.5");
    type(panel.newValueField(1), QString::fromUtf8("١٢")); // Arabic-Indic digits

    QTest::mouseClick(open.page.button(ItemPage::Save), Qt::LeftButton);

    EXPECT_EQ(value(open, ak74File, "wpn_ak74", "inv_weight"), "3.5");
    EXPECT_EQ(value(open, ak74File, "wpn_ak74", "cost"), oldCost);
    EXPECT_EQ(panel.newValue(1), QString::fromUtf8("١٢"));
    EXPECT_TRUE(panel.isMarkedUnstorable(1));
    EXPECT_TRUE(panel.newValue(0).isEmpty());
}

TEST(ItemPage, ACommentMarkInATypedValueKeepsItUnwrittenAndMarked)
{
    const char* const typed[] = { "0.3; 0.4", "5//6", "//" };
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        // A fresh page and game copy for each text, so that neither a mark nor a written cost
        // carries over from the previous round.
        OpenPage open(Category::Slot2);
        open.select(open.row("АК-74"));
        ParamPanel& panel = *open.page.panel();
        const std::string before = readFile(open.configFile(ak74File)).value();
        type(panel.newValueField(4), text);
        // A valid value beside the refused one: it must still be written, and the cost line must
        // be the only difference in the file.
        type(panel.newValueField(1), "2500");

        QTest::mouseClick(open.page.button(ItemPage::Save), Qt::LeftButton);

        EXPECT_EQ(value(open, ak74File, "wpn_ak74", "cost"), "2500");
        EXPECT_EQ(changedLines(before, readFile(open.configFile(ak74File)).value()).size(), 1u);
        EXPECT_EQ(panel.newValue(4), QString::fromUtf8(text));
        EXPECT_TRUE(panel.isMarkedUnstorable(4));
        EXPECT_TRUE(panel.newValueField(4)->toolTip().contains(QStringLiteral("комментарий")));
    }
}

TEST(ItemPage, ShowSelectsTheFirstItemAndReadsItAgain)
{
    OpenPage open(Category::Slot2);
    open.select(3);
    // Created after select(3), so the read caused by that selection is not counted.
    QSignalSpy reads(&open.page, &ItemPage::readItem);
    open.page.showPage();
    EXPECT_EQ(open.page.itemList()->currentRow(), 0);
    ASSERT_EQ(reads.count(), 1);
    EXPECT_EQ(reads[0][0].value<TData>().toInteger(), 0);
    // Row 0 is already current, so selecting it again changes nothing in the list. The page has to
    // ask for the record all the same.
    open.page.showPage();
    EXPECT_EQ(reads.count(), 2);
}

TEST(ItemPage, InsertAllAddsEveryItemAndKeepsSelectionAndDescription)
{
    OpenPage open(Category::Slot2);
    const int n = open.page.itemList()->count();
    open.select(2);
    const QString shownDescription = description(open);
    QStringList descriptionsSeen;
    // Collects each text the box takes on while the items are read, so a description of another
    // item that flashes up only briefly is caught too. An empty text is accepted below, as the box
    // may be cleared before it is filled.
    QObject::connect(open.page.descriptionBox()->field(), &QPlainTextEdit::textChanged,
        [&] { descriptionsSeen << description(open); });

    QTest::mouseClick(open.page.button(ItemPage::InsertAll), Qt::LeftButton);

    SummaryTable& table = *open.page.table();
    ASSERT_EQ(table.rowCount(), n);
    // Table row i must hold list item i. That is why the next check can use a list row as a table
    // row; column 2 is the cost.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(table.cellText(i, 0), open.page.itemList()->item(i)->text());
    EXPECT_EQ(table.cellText(open.row("АК-74"), 2), shown(open, ak74File, "wpn_ak74", "cost"));
    EXPECT_EQ(open.page.itemList()->currentRow(), 2);
    EXPECT_EQ(description(open), shownDescription);
    for (const QString& text : descriptionsSeen)
        EXPECT_TRUE(text.isEmpty() || text == shownDescription);
}

TEST(ItemPage, InsertAllLeavesEveryValueLabelSizedToItsText)
{
    // Nothing selected: the labels keep the last item's values, which are
    // longer than the texts they were built with.
    OpenPage open(Category::Slot2);
    const QList<QLabel*> labels = open.page.panel()->findChildren<QLabel*>();
    std::map<QLabel*, QString> before;
    for (QLabel* label : labels)
        before[label] = label->text();

    QTest::mouseClick(open.page.button(ItemPage::InsertAll), Qt::LeftButton);

    int changed = 0;
    for (QLabel* label : labels) {
        changed += label->text() != before[label];
        EXPECT_EQ(label->size(), label->sizeHint()) << label->text().toStdString();
    }
    // Guards the size check: if no label had changed its text, the sizes would match without
    // proving anything.
    EXPECT_GT(changed, 0);
}

TEST(ItemPage, EveryValueLabelIsSizedToItsTextAsItemsArePickedBackAndForth)
{
    OpenPage open(Category::Slot2);
    const int last = open.page.itemList()->count() - 1;
    const QList<QLabel*> labels = open.page.panel()->findChildren<QLabel*>();
    // Items picked for the first time and again, each after others.
    for (const int row : { 0, 1, last, 0, 1, 0, last }) {
        open.select(row);
        for (const QLabel* label : labels)
            EXPECT_EQ(label->size(), label->sizeHint()) << row << " " << label->text().toStdString();
    }
}

TEST(ItemPage, InsertAllLeavesTheIconOfTheLastItemRead)
{
    // Nothing selected: the last item read stays on the panel, its icon too,
    // as when it is selected.
    OpenPage open(Category::Slot2);
    const QImage before = open.page.iconBox()->picture();
    QTest::mouseClick(open.page.button(ItemPage::InsertAll), Qt::LeftButton);
    const QImage afterInsertAll = open.page.iconBox()->picture();

    // Selecting the last item gives the reference icon, so the picture left by InsertAll has to be
    // taken before this line. The comparison with the earlier picture keeps two unchanged icons
    // from passing as equal.
    open.select(open.page.itemList()->count() - 1);
    EXPECT_NE(afterInsertAll, before);
    EXPECT_EQ(afterInsertAll, open.page.iconBox()->picture());
}

TEST(ItemPage, InsertDeleteClearAndSortTheTable)
{
    OpenPage open(Category::Slot2);
    SummaryTable& table = *open.page.table();
    QTest::mouseClick(open.page.button(ItemPage::Insert), Qt::LeftButton);
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.cellText(0, 0), ""); // no item selected: the placeholders of the panel
    EXPECT_EQ(table.cellText(0, 1), "1");

    // Saving reads the item back, so Insert picks up the cost just stored. Together with the
    // placeholder row, whose cost is "2", the table then has four rows.
    for (const char* cost : { "9", "10", "100" }) {
        open.select(0);
        type(open.page.panel()->newValueField(1), cost);
        QTest::mouseClick(open.page.button(ItemPage::Save), Qt::LeftButton);
        QTest::mouseClick(open.page.button(ItemPage::Insert), Qt::LeftButton);
    }
    // Cells sort as text, character by character: "10", "100", "2", "9". Sorting by number would
    // give 2, 9, 10, 100.
    table.sortRowsBy(2);
    EXPECT_EQ(
        QStringList({ table.cellText(0, 2), table.cellText(1, 2), table.cellText(2, 2), table.cellText(3, 2) }),
        QStringList({ "10", "100", "2", "9" }));

    // Without a selected row Delete must leave all four rows. Row 3, the one with "9", is then
    // selected and removed, so "2" becomes the last row.
    table.clearSelection();
    QTest::mouseClick(open.page.button(ItemPage::Delete), Qt::LeftButton);
    EXPECT_EQ(table.rowCount(), 4);
    table.selectRow(3);
    QTest::mouseClick(open.page.button(ItemPage::Delete), Qt::LeftButton);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.cellText(2, 2), "2");

    QTest::mouseClick(open.page.button(ItemPage::Clear), Qt::LeftButton);
    EXPECT_EQ(table.rowCount(), 0);
    // Clear removes the rows but keeps the columns.
    EXPECT_EQ(table.columnCount(), 13);
}

TEST(ItemPage, OneClickOnDeleteRemovesOneRowAndLeavesNoneSelected)
{
    OpenPage open(Category::Slot2);
    SummaryTable& table = *open.page.table();
    QTest::mouseClick(open.page.button(ItemPage::InsertAll), Qt::LeftButton);
    const int rows = table.rowCount();
    ASSERT_GE(rows, 3);
    // Once row 1 is deleted, this row must have moved up into its place.
    const QString third = table.cellText(2, 0);

    table.selectRow(1);
    QTest::mouseClick(open.page.button(ItemPage::Delete), Qt::LeftButton);
    ASSERT_EQ(table.rowCount(), rows - 1);
    EXPECT_EQ(table.cellText(1, 0), third);
    // If the selection passed on to the row that moved up, a second click would delete a row the
    // user never chose.
    EXPECT_TRUE(table.selectionModel()->selectedRows().isEmpty());

    // A second click without a new choice deletes nothing.
    QTest::mouseClick(open.page.button(ItemPage::Delete), Qt::LeftButton);
    EXPECT_EQ(table.rowCount(), rows - 1);
    EXPECT_EQ(table.cellText(1, 0), third);
}

TEST(ItemPage, ANameHoldingASemicolonStaysInItsOwnCell)
{
    OpenPage open(Category::Slot2);
    // The row is looked up before the rename, because row() matches the whole name and would
    // return -1 afterwards.
    const int ak74 = open.row("АК-74");
    open.page.itemList()->item(ak74)->setText(QStringLiteral("АК-74; мод"));
    open.select(ak74);
    QTest::mouseClick(open.page.button(ItemPage::Insert), Qt::LeftButton);

    SummaryTable& table = *open.page.table();
    ASSERT_EQ(table.rowCount(), 1);
    // If the row were split at the semicolon, " мод" would land in column 1 and push the weight
    // and the cost one column to the right, so both are checked as well.
    EXPECT_EQ(table.cellText(0, 0), QStringLiteral("АК-74; мод"));
    EXPECT_EQ(table.cellText(0, 1), shown(open, ak74File, "wpn_ak74", "inv_weight"));
    EXPECT_EQ(table.cellText(0, 2), shown(open, ak74File, "wpn_ak74", "cost"));
}
