// An item page lays its items' descriptions out ahead once it has been
// painted, and a first pick shows the one laid out.

#include "items/widgets/DescriptionsAhead.h"

#include "ItemPageFixture.h"
#include "items/widgets/DescriptionBox.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace quillet::test
{
namespace
{

QList<QTextDocument*> documentsOf(const OpenPage& open)
{
    return open.page.descriptionBox()->findChildren<QTextDocument*>();
}

TEST(DescriptionsAhead, WaitForThePagesFirstPaintThenServeEveryFirstPick)
{
    OpenPage open(Category::Slot2);
    open.select(0);
    const qsizetype documentsBefore = documentsOf(open).size();
    QTest::qWait(50);
    EXPECT_FALSE(open.page.descriptionsAhead()->done());
    EXPECT_EQ(documentsOf(open).size(), documentsBefore);

    open.page.show();
    ASSERT_TRUE(QTest::qWaitFor([&open] { return open.page.descriptionsAhead()->done(); }));
    const QList<QTextDocument*> laidOut = documentsOf(open);
    EXPECT_GT(laidOut.size(), documentsBefore);

    // The same texts as a page that laid none out ahead shows.
    OpenPage covered(Category::Slot2);
    for (int row = 1; row < open.page.itemList()->count(); ++row) {
        open.select(row);
        covered.select(row);
        const QPlainTextEdit& field = *open.page.descriptionBox()->field();
        EXPECT_EQ(field.toPlainText(), covered.page.descriptionBox()->field()->toPlainText()) << row;
        EXPECT_TRUE(laidOut.contains(field.document())) << row;
    }
}

} // namespace
} // namespace quillet::test
