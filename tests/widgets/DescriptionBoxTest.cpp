// The description box of an item page.

#include "items/widgets/DescriptionBox.h"
#include "items/widgets/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace quillet;

namespace
{

constexpr const char* kFirst = "\xcf\xe5\xf0\xe2\xfb\xe9"; // "Первый" in Windows-1251
constexpr const char* kSecond = "\xc2\xf2\xee\xf0\xee\xe9"; // "Второй"

// A description longer than the field shows: twenty lines of words.
std::string longDescription()
{
    std::string text;
    for (int line = 0; line < 20; ++line)
        text += std::string(line ? "\n" : "") + kFirst + " " + std::to_string(line);
    return text;
}

// A description of one paragraph that wraps into more lines than the field shows.
std::string oneLongParagraph()
{
    std::string text;
    for (int word = 0; word < 60; ++word)
        text += std::string(word ? " " : "") + kSecond;
    return text;
}

// A shown page with a description box and, below it, a plain text field of
// Qt's own set up as the box's field is: what the box draws is compared with it.
struct BoxBesidePlainField {
    QWidget page;
    DescriptionBox box { { { 0, 0, 310, 125 }, { 300, 105 }, 129, true }, &page };
    QPlainTextEdit plain { &page };

    BoxBesidePlainField()
    {
        plain.setGeometry(box.field()->geometry().translated(0, 130));
        plain.setReadOnly(true);
        plain.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        page.show();
    }
};

} // namespace

TEST(DescriptionBox, ReplacesItsTextAndComesToTheFrontWhenAsked)
{
    for (const bool bringToFront : { true, false }) {
        QWidget page;
        DescriptionBox box({ { 475, 120, 310, 125 }, { 300, 105 }, 129, bringToFront }, &page);
        QWidget neighbour(&page); // created later, so it lies above the box
        box.setText(TData(kFirst));
        box.setText(TData(kSecond));
        EXPECT_EQ(box.field()->toPlainText(), QString::fromUtf8("Второй"));
        EXPECT_TRUE(box.field()->isReadOnly());
        EXPECT_EQ(box.title(), QString::fromUtf8("Описание"));
        EXPECT_EQ(page.children().last() == &box, bringToFront);
    }
}

// A new text shows from its top, with nothing selected and the cursor at its
// start, whatever the reader did with the text before.
TEST(DescriptionBox, ANewTextShowsFromItsTopWithNothingSelected)
{
    QWidget page;
    DescriptionBox box({ { 0, 0, 310, 125 }, { 300, 105 }, 129, true }, &page);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QPlainTextEdit& field = *box.field();
    QScrollBar& scroll = *field.verticalScrollBar();

    box.setText(TData(longDescription()));
    EXPECT_EQ(scroll.value(), 0);
    EXPECT_EQ(field.textCursor().position(), 0);
    ASSERT_GT(scroll.maximum(), 0);
    // The reader scrolls to the end and selects everything.
    scroll.setValue(scroll.maximum());
    field.selectAll();
    ASSERT_TRUE(field.textCursor().hasSelection());

    // The same text again, another, and the first once more, shown before.
    for (const std::string& next : { longDescription(), std::string(kSecond), longDescription() }) {
        box.setText(TData(next));
        EXPECT_EQ(scroll.value(), 0);
        EXPECT_FALSE(field.textCursor().hasSelection());
        EXPECT_EQ(field.textCursor().position(), 0);
        scroll.setValue(scroll.maximum());
        field.selectAll();
    }
}

// What the reader selects is copied as the text shows it.
TEST(DescriptionBox, ASelectionIsCopied)
{
    QWidget page;
    DescriptionBox box({ { 0, 0, 310, 125 }, { 300, 105 }, 129, true }, &page);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    box.setText(TData(kFirst));
    box.setText(TData(kSecond));
    QApplication::clipboard()->clear();
    box.field()->selectAll();
    box.field()->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Второй"));
}

// The field shows a text exactly as a plain text field of Qt's own shows it,
// a text new to it and one it showed before, whatever the reader did with the
// text before.
TEST(DescriptionBox, DrawsItsTextAsAPlainTextFieldDoes)
{
    BoxBesidePlainField shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.page));
    DescriptionBox& box = shown.box;
    QPlainTextEdit& plain = shown.plain;

    for (const std::string& text :
        { std::string(kSecond), longDescription(), oneLongParagraph(), longDescription(), oneLongParagraph(),
            std::string(kSecond), std::string(), oneLongParagraph(), longDescription() }) {
        QScrollBar& scroll = *box.field()->verticalScrollBar();
        scroll.setValue(scroll.maximum());
        box.field()->selectAll();
        box.setText(TData(text));
        plain.setPlainText(box.field()->toPlainText());
        EXPECT_EQ(box.field()->document()->defaultFont(), plain.document()->defaultFont());
        EXPECT_EQ(box.field()->grab().toImage(), plain.grab().toImage()) << text;
    }
}

// A text laid out ahead shows as a plain text field of Qt's shows it, and
// laying texts out ahead leaves the shown text as it was.
TEST(DescriptionBox, DrawsATextLaidOutAheadAsAPlainTextFieldDoes)
{
    BoxBesidePlainField shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.page));
    DescriptionBox& box = shown.box;
    QPlainTextEdit& plain = shown.plain;
    box.setText(TData(kFirst));
    const QImage before = box.field()->grab().toImage();

    const std::string texts[] = { oneLongParagraph(), longDescription(), std::string(kSecond), std::string() };
    for (const std::string& text : texts)
        EXPECT_EQ(box.prepare(TData(text)), DescriptionBox::Preparation::LaidOut) << text;
    EXPECT_EQ(box.field()->toPlainText(), QString::fromUtf8("Первый"));
    EXPECT_EQ(box.field()->grab().toImage(), before);

    for (const std::string& text : texts) {
        QScrollBar& scroll = *box.field()->verticalScrollBar();
        scroll.setValue(scroll.maximum());
        box.field()->selectAll();
        box.setText(TData(text));
        plain.setPlainText(box.field()->toPlainText());
        EXPECT_EQ(box.field()->textCursor().position(), 0);
        EXPECT_EQ(box.field()->grab().toImage(), plain.grab().toImage()) << text;
    }
}

// A text laid out ahead is shown in the document made for it, not laid out
// again; one laid out already, or shown, is not laid out twice.
TEST(DescriptionBox, ShowsATextLaidOutAheadInTheDocumentMadeForIt)
{
    QWidget page;
    DescriptionBox box({ { 0, 0, 310, 125 }, { 300, 105 }, 129, true }, &page);
    box.setText(TData(kFirst));
    EXPECT_EQ(box.prepare(TData(kFirst)), DescriptionBox::Preparation::Kept);
    EXPECT_EQ(box.prepare(TData(longDescription())), DescriptionBox::Preparation::LaidOut);
    EXPECT_EQ(box.prepare(TData(longDescription())), DescriptionBox::Preparation::Kept);
    const QList<QTextDocument*> made = box.findChildren<QTextDocument*>();

    box.setText(TData(longDescription()));

    EXPECT_TRUE(made.contains(box.field()->document()));
    EXPECT_EQ(box.field()->toPlainText(), toQString(longDescription()));
}

// Texts laid out ahead fill the kept ones up to a place left for the next
// text shown: every text shown before stays kept.
TEST(DescriptionBox, LaysTextsOutAheadOnlyWhileAPlaceStaysForTheNextShown)
{
    QWidget page;
    DescriptionBox box({ { 0, 0, 310, 125 }, { 300, 105 }, 129, true }, &page);
    box.setText(TData(kFirst));
    box.setText(TData(kSecond));
    const QTextDocument* second = box.field()->document();
    int laidOut = 0;
    for (int i = 0; i < 100; ++i)
        if (box.prepare(TData(std::to_string(i))) == DescriptionBox::Preparation::LaidOut)
            ++laidOut;
        else
            EXPECT_EQ(box.prepare(TData(std::to_string(i))), DescriptionBox::Preparation::NoRoom) << i;
    EXPECT_GT(laidOut, 0);
    EXPECT_LT(laidOut, 100);

    box.setText(TData(kFirst));
    const QTextDocument* first = box.field()->document();
    box.setText(TData("new"));
    box.setText(TData(kSecond));
    EXPECT_EQ(box.field()->document(), second);
    box.setText(TData(kFirst));
    EXPECT_EQ(box.field()->document(), first);
}
