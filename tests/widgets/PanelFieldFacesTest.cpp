// The page in front at start paints its panel's fields itself before the
// window's first paint and makes them right after: nothing it shows, nor the
// tab chain, the focus or a click, tells the two apart.

#include "ItemPageFixture.h"

#include "items/widgets/ParamPanel.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace quillet::test
{
namespace
{

constexpr auto kInFront = ItemPage::Start::InFrontBeforeFirstPaint;

QImage picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The same values on both pages, every other one inherited, so that the
// panels show grey italics too.
void showSameValues(ItemPage& page)
{
    for (int source = 0; source < 24; ++source) {
        const TData text(std::to_string(source * 7 % 5) + "." + std::to_string(source));
        page.panel()->showOnInput(source,
            source % 2
                ? text
                : TData::chain(text, TData::chain(TData("parent_section"), TData("gamedata\\config\\a.ltx"))));
    }
}

// The widgets the Tab key visits from the item list, described by class and place.
std::vector<std::string> tabChain(ItemPage& page)
{
    std::vector<std::string> chain;
    QWidget* widget = page.itemList();
    for (int step = 0; step < 200; ++step) {
        widget = widget->nextInFocusChain();
        if (widget == page.itemList())
            break;
        if (!page.isAncestorOf(widget) || !(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled())
            continue;
        const QPoint place = widget->mapTo(&page, QPoint(0, 0));
        chain.push_back(std::string(widget->metaObject()->className()) + " " + std::to_string(place.x()) + ","
            + std::to_string(place.y()));
    }
    return chain;
}

// The turn of the event loop after a paint.
void nextTurn()
{
    QTest::qWait(0);
    QCoreApplication::processEvents();
}

} // namespace

TEST(PanelFieldFaces, ThePageShowsTheSamePixelsBeforeAndAfterItsFieldsAreMade)
{
    for (Category category : kAllCategories) {
        SCOPED_TRACE(categoryInfo(category).cliName);
        OpenPage made(category);
        OpenPage inFront(category, sampleGame(), kInFront);
        for (OpenPage* open : { &made, &inFront }) {
            open->page.resize(785, 506);
            open->page.showPage();
            showSameValues(open->page);
        }
        ASSERT_TRUE(inFront.page.panel()->fieldsPending());
        EXPECT_FALSE(made.page.panel()->fieldsPending());
        const QImage expected = picture(made.page);
        EXPECT_EQ(picture(inFront.page), expected) << "the faces";
        // The grab painted the faces: the fields come on the next turn. (The
        // list looks otherwise then, as one of the two windows is active.)
        nextTurn();
        EXPECT_FALSE(inFront.page.panel()->fieldsPending());
        EXPECT_EQ(picture(*inFront.page.panel()), picture(*made.page.panel())) << "the fields made";
        for (int k = 0; k < made.page.panel()->currentCount(); ++k) {
            EXPECT_EQ(inFront.page.panel()->currentValue(k), made.page.panel()->currentValue(k));
            EXPECT_EQ(inFront.page.panel()->inheritedFrom(k), made.page.panel()->inheritedFrom(k));
        }
        EXPECT_EQ(tabChain(inFront.page), tabChain(made.page));
    }
}

TEST(PanelFieldFaces, WhatAsksForTheFieldsFindsThemMade)
{
    OpenPage inFront(Category::Artefact, sampleGame(), kInFront);
    ParamPanel* panel = inFront.page.panel();
    ASSERT_TRUE(panel->fieldsPending());
    // Values are read from the faces without making the fields.
    EXPECT_FALSE(panel->currentValue(0).isEmpty());
    EXPECT_TRUE(panel->newValue(0).isEmpty());
    EXPECT_TRUE(panel->fieldsPending());
    QLineEdit* field = panel->newValueField(3);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(panel->fieldsPending());
    EXPECT_EQ(panel->findChildren<QLineEdit*>().size(), 32);
}

TEST(PanelFieldFaces, AClickOnAFaceGoesToItsFieldAndAKeyFindsTheTabChainWhole)
{
    OpenPage made(Category::Artefact);
    OpenPage inFront(Category::Artefact, sampleGame(), kInFront);
    for (OpenPage* open : { &made, &inFront }) {
        open->page.show();
        open->page.showPage();
    }
    ParamPanel* panel = inFront.page.panel();
    ASSERT_TRUE(panel->fieldsPending());
    const QRect place = made.page.panel()->newValueField(2)->geometry();
    QWidget* face = panel->childAt(place.center());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->geometry(), place);
    QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
    ASSERT_FALSE(panel->fieldsPending());
    QLineEdit* field = panel->newValueField(2);
    EXPECT_EQ(inFront.page.focusWidget(), field);
    QTest::keyClicks(field, "42");
    EXPECT_EQ(panel->newValue(2), "42");

    // A Tab pressed in the list while the fields are faces moves on as it
    // does on a page whose fields were made.
    OpenPage tabbed(Category::Artefact, sampleGame(), kInFront);
    tabbed.page.show();
    tabbed.page.showPage();
    ASSERT_TRUE(tabbed.page.panel()->fieldsPending());
    QTest::keyClick(tabbed.page.itemList(), Qt::Key_Tab);
    QTest::keyClick(made.page.itemList(), Qt::Key_Tab);
    ASSERT_NE(made.page.focusWidget(), made.page.itemList());
    EXPECT_EQ(tabbed.page.focusWidget()->geometry(), made.page.focusWidget()->geometry());
    EXPECT_EQ(tabbed.page.focusWidget()->metaObject(), made.page.focusWidget()->metaObject());
}

TEST(PanelFieldFaces, AFaceAsksForItsToolTipOnBehalfOfItsField)
{
    OpenPage inFront(Category::Artefact, sampleGame(), kInFront);
    inFront.page.show();
    inFront.page.showPage();
    ParamPanel* panel = inFront.page.panel();
    ASSERT_TRUE(panel->fieldsPending());
    const QRect place = OpenPage(Category::Artefact).page.panel()->newValueField(0)->geometry();
    QWidget* face = panel->childAt(place.center());
    ASSERT_NE(face, nullptr);
    QHelpEvent help(QEvent::ToolTip, face->rect().center(), face->mapToGlobal(face->rect().center()));
    QCoreApplication::sendEvent(face, &help);
    EXPECT_FALSE(panel->fieldsPending());
    EXPECT_EQ(panel->childAt(place.center()), panel->newValueField(0));
    // The field's own tool-tip shows.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), panel->newValueField(0)->toolTip());
}

} // namespace quillet::test
