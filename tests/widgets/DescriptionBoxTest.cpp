// The description box of an item page.

#include "items/widgets/DescriptionBox.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace quillet;

TEST(DescriptionBox, ReplacesItsTextAndComesToTheFrontWhenAsked)
{
    for (const bool bringToFront : { true, false }) {
        QWidget page;
        DescriptionBox box({ { 475, 120, 310, 125 }, { 300, 105 }, 129, bringToFront }, &page);
        QWidget neighbour(&page); // created later, so it lies above the box
        box.setText(TData("\xcf\xe5\xf0\xe2\xfb\xe9")); // "Первый" in Windows-1251
        box.setText(TData("\xc2\xf2\xee\xf0\xee\xe9")); // "Второй"
        EXPECT_EQ(box.field()->toPlainText(), QString::fromUtf8("Второй"));
        EXPECT_TRUE(box.field()->isReadOnly());
        EXPECT_EQ(box.title(), QString::fromUtf8("Описание"));
        EXPECT_EQ(page.children().last() == &box, bringToFront);
    }
}
