// The program's icon is drawn in every size a window or task bar asks for,
// the same at each call.

#include "app/ApplicationIcon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(ApplicationIcon, EverySizeIsDrawnAndTheSameAtEachCall)
{
    const QIcon first = quillet::applicationIcon();
    const QIcon again = quillet::applicationIcon();
    for (int size : { 16, 32, 48, 64 }) {
        SCOPED_TRACE(size);
        const QImage picture = first.pixmap(size, size).toImage();
        ASSERT_EQ(picture.size(), QSize(size, size));
        EXPECT_EQ(picture, again.pixmap(size, size).toImage());
        // Drawn, not left transparent: the sheet covers the middle.
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255);
    }
}
