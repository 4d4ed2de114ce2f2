// Typing in a page's item list filters it; rows keep their item indexes.

#include "ItemPageFixture.h"

#include "core/Lines.h"
#include "core/Profile.h"
#include "items/widgets/DescriptionBox.h"
#include "items/widgets/ListFilter.h"
#include "items/widgets/ParamPanel.h"
#include "items/widgets/QtText.h"
#include "items/widgets/SummaryTable.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace quillet;
using namespace quillet::test;

namespace
{

void typeInto(QWidget* widget, const QString& text)
{
    // keyClicks cannot send Cyrillic; one key event per character can.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), {});
}

QStringList shownNames(const QListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        if (!list->isRowHidden(row))
            names << list->item(row)->text();
    return names;
}

QString descriptionOf(OpenPage& open, int row)
{
    return toQString(NamedCell(open.cells, "slot2_description").list().at(row));
}

} // namespace

TEST(ListFilter, TypingInTheListKeepsTheNamesHoldingTheTextInAnyLetterCase)
{
    OpenPage open(Category::Slot2);
    QListWidget* list = open.page.itemList();
    open.page.showPage();
    typeInto(list, QString::fromUtf8("аН"));

    EXPECT_EQ(open.page.listFilter()->field()->text(), QString::fromUtf8("аН"));
    EXPECT_EQ(shownNames(list),
        QStringList({ QString::fromUtf8("АН-94 «Абакан»"), QString::fromUtf8("Гранатомёт РГ-6") }));
    EXPECT_EQ(list->count(), 6); // hidden, not removed

    // Backspace takes one letter off the filter, not an item off the list.
    QTest::keyClick(list, Qt::Key_Backspace);
    EXPECT_EQ(open.page.listFilter()->text(), QString::fromUtf8("а"));
    EXPECT_EQ(list->count(), 6);

    // Esc clears it: every item shows again.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_TRUE(open.page.listFilter()->text().isEmpty());
    EXPECT_EQ(shownNames(list).size(), 6);
}

TEST(ListFilter, TheClearButtonIsMadeBeforeTheFirstTextAndEmptiesTheFilter)
{
    OpenPage open(Category::Slot2);
    QListWidget* list = open.page.itemList();
    QLineEdit* field = open.page.listFilter()->field();
    open.page.showPage();
    EXPECT_FALSE(field->isClearButtonEnabled());

    typeInto(list, QString::fromUtf8("аН"));
    ASSERT_TRUE(field->isClearButtonEnabled());
    auto* clear = field->findChild<QToolButton*>();
    ASSERT_NE(clear, nullptr);
    // Made while the field was still empty, it fades in with the text.
    EXPECT_LT(clear->property("opacity").toReal(), 1.0);
    clear->click();
    // The line edit empties itself on the next turn of the event loop.
    EXPECT_TRUE(QTest::qWaitFor([field] { return field->text().isEmpty(); }));
    EXPECT_EQ(shownNames(list).size(), 6);
}

TEST(ListFilter, TheFieldHasItsClearButtonOnceItTakesTheFocus)
{
    OpenPage open(Category::Slot2);
    QLineEdit* field = open.page.listFilter()->field();
    open.page.showPage();
    EXPECT_FALSE(field->isClearButtonEnabled());
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(field, &focusIn);
    EXPECT_TRUE(field->isClearButtonEnabled());
}

TEST(ListFilter, TheFilteredListReadsTheItemOfItsOriginalIndex)
{
    OpenPage open(Category::Slot2);
    QListWidget* list = open.page.itemList();
    open.page.showPage();
    QSignalSpy reads(&open.page, &ItemPage::readItem);
    const int abakan = open.row("АН-94 «Абакан»");
    const int rg6 = open.row("Гранатомёт РГ-6");

    // АК-74 (item 0) was selected; the filter hides it, so the first item
    // shown is selected and read in its place.
    typeInto(list, QString::fromUtf8("ан"));
    EXPECT_EQ(list->currentRow(), abakan);
    ASSERT_FALSE(reads.isEmpty());
    EXPECT_EQ(reads.last().at(0).value<TData>().toInteger(), abakan);

    // Down skips the three hidden items between them.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), rg6);
    EXPECT_EQ(reads.last().at(0).value<TData>().toInteger(), rg6);
    EXPECT_EQ(open.page.descriptionBox()->field()->toPlainText(), descriptionOf(open, rg6));
    EXPECT_EQ(open.page.panel()->currentValue(1),
        toQString(cleanValue(profile::readText(open.configFile("weapons\\w_rg6.ltx"), "wpn_rg-6", "cost"))));

    // Clearing the filter keeps the item that was chosen through it.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(list->currentRow(), rg6);
}

TEST(ListFilter, TheFieldEditsTheFilterTooAndInsertAllTakesTheItemsShown)
{
    OpenPage open(Category::Slot2);
    open.page.showPage();
    QLineEdit* field = open.page.listFilter()->field();
    typeInto(field, QString::fromUtf8("ак"));
    EXPECT_EQ(shownNames(open.page.itemList()),
        QStringList({ QString::fromUtf8("АК-74"), QString::fromUtf8("АН-94 «Абакан»") }));
    const int before = open.page.table()->rowCount();
    QTest::mouseClick(open.page.button(ItemPage::InsertAll), Qt::LeftButton);
    ASSERT_EQ(open.page.table()->rowCount(), before + 2);
    EXPECT_EQ(open.page.table()->cellText(before + 1, 0), QString::fromUtf8("АН-94 «Абакан»"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(field->text().isEmpty());
}

TEST(ListFilter, TheFieldCoversNoControlOfAnyPageAndTabPassesItBy)
{
    for (Category category : kAllCategories) {
        SCOPED_TRACE(categoryInfo(category).cliName);
        OpenPage open(category);
        QLineEdit* field = open.page.listFilter()->field();
        EXPECT_TRUE(open.page.rect().contains(field->geometry()));
        for (QWidget* other : open.page.findChildren<QWidget*>()) {
            if (other == field || other->parentWidget() == field || field->isAncestorOf(other)
                || !other->isVisibleTo(&open.page))
                continue;
            const QRect place(other->mapTo(&open.page, QPoint(0, 0)), other->size());
            EXPECT_FALSE(place.intersects(field->geometry()))
                << other->metaObject()->className() << " " << other->objectName().toStdString();
        }
        EXPECT_EQ(field->focusPolicy(), Qt::ClickFocus);
    }
}
