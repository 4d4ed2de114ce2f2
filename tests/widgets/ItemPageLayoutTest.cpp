// Where the controls of the item pages sit and the order in which the Tab key
// visits them.

#include "app/PageDescriptors.h"
#include "core/NamedCells.h"
#include "items/widgets/DescriptionBox.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/ParamPanel.h"
#include "items/widgets/SummaryTable.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

using namespace quillet;

namespace
{

// The widgets of interest that the Tab key can reach, in the order the focus
// chain visits them, starting at the "Вставить" button.
QStringList tabChain(ItemPage& page)
{
    // Doubles as the filter: a widget in the focus chain that has no name here is passed over
    // silently.
    std::map<QWidget*, QString> names { { page.itemList(), "list" }, { page.table(), "table" },
        { page.descriptionBox()->field(), "description" } };
    const char* buttons[] = { "insert", "insertAll", "delete", "clear", "refresh", "save" };
    // The index goes straight to ItemPage::button(), so this order has to follow the page's button
    // numbers.
    for (int b = 0; b < 6; ++b)
        names[page.button(b)] = buttons[b];
    for (int e = 0; e < page.panel()->editCount(); ++e)
        names[page.panel()->newValueField(e)] = QString("new%1").arg(e);
    // Read-only fields get a name too, so one that Tab can reach shows up as "current" and breaks
    // the comparison; no expected chain holds that word.
    for (QLineEdit* field : page.panel()->findChildren<QLineEdit*>())
        if (field->isReadOnly())
            names[field] = "current";
    QStringList chain;
    QWidget* widget = page.button(ItemPage::Insert);
    // Qt's focus chain is a ring. The body runs once before the test because the walk starts on
    // the very widget that ends it. Widgets without the TabFocus bit stay in the ring, so the
    // policy has to be checked here.
    do {
        if (names.count(widget) && (widget->focusPolicy() & Qt::TabFocus))
            chain << names[widget];
        widget = widget->nextInFocusChain();
    } while (widget != page.button(ItemPage::Insert));
    return chain;
}

} // namespace

TEST(ItemPageLayout, TabKeyFollowsTheTabOrders)
{
    // The number in "newN" is the edit's index in the panel, not its position on screen. In Slot2,
    // for example, new4 is visited after new8, and in Ammo new2 comes before new0. The chain is
    // compared as one string, so each literal that is continued needs its trailing blank.
    const struct {
        Category category;
        const char* chain;
    } cases[] = {
        { Category::Slot2,
            "insert insertAll delete clear refresh save description table list "
            "new0 new1 new2 new3 new5 new6 new7 new8 new4 new9 new10 new11" },
        { Category::Slot1,
            "insert insertAll delete clear refresh save description table list "
            "new0 new1 new4 new2 new3 new5 new6 new7 new8 new9" },
        { Category::Ammo,
            "insert insertAll delete clear refresh save description table list "
            "new2 new0 new3 new4 new5 new6 new7 new8 new9 new1 new10 new11 new12" },
        // New-value fields only: the left column top to bottom, then the right.
        { Category::Artefact,
            "insert insertAll delete clear refresh save description table list "
            "new0 new1 new2 new3 new4 new5 new6 new7 new8 new9 new10 new11 new12 new13 new14 new15" },
    };
    for (const auto& c : cases) {
        CellStore cells;
        ItemPage page(cells, c.category, pageDescriptor(c.category), nullptr);
        EXPECT_EQ(tabChain(page).join(' '), c.chain) << categoryInfo(c.category).cliName;
    }
}

TEST(ItemPageLayout, ControlsSitWhereEachPageWantsThem)
{
    // Rectangles are x, y, width, height, relative to the parent widget. In each case the table's
    // bottom edge comes to 505 (280 + 225 or 275 + 230), just inside the page height of 506
    // checked below.
    const struct {
        Category category;
        QRect list;
        QRect refresh;
        QRect save;
        QRect description;
        QRect table;
        const char* insertAllHint;
    } cases[] = {
        { Category::Slot2, { 0, 0, 115, 245 }, { 580, 250, 95, 25 }, { 685, 250, 95, 25 }, { 475, 120, 310, 125 },
            { 0, 280, 780, 225 }, "Вставить все строки в таблицу" },
        { Category::Outfit, { 0, 5, 180, 240 }, { 585, 250, 95, 25 }, { 685, 250, 95, 25 }, { 580, 20, 205, 225 },
            { 0, 280, 780, 225 }, "Вставить все строки в таблицу" },
        { Category::Artefact, { 0, 5, 155, 235 }, { 580, 245, 95, 25 }, { 685, 245, 95, 25 },
            { 525, 125, 260, 115 }, { 0, 275, 780, 230 }, "Вставить все артефакты в таблицу" },
    };
    for (const auto& c : cases) {
        CellStore cells;
        ItemPage page(cells, c.category, pageDescriptor(c.category), nullptr);
        const char* name = categoryInfo(c.category).cliName;
        // The page has no parent and is never shown here, so this is the geometry it holds right
        // after construction; it is the same for each category listed.
        EXPECT_EQ(page.geometry(), QRect(5, 65, 785, 506)) << name;
        EXPECT_EQ(page.itemList()->geometry(), c.list) << name;
        EXPECT_EQ(page.button(ItemPage::Refresh)->geometry(), c.refresh) << name;
        EXPECT_EQ(page.button(ItemPage::Save)->geometry(), c.save) << name;
        EXPECT_EQ(page.descriptionBox()->geometry(), c.description) << name;
        EXPECT_EQ(page.table()->geometry(), c.table) << name;
        EXPECT_EQ(page.button(ItemPage::InsertAll)->toolTip(), QString::fromUtf8(c.insertAllHint)) << name;
    }
}
