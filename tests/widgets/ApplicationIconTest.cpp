// The program's icon comes out the same whether a worker drew it ahead or it
// is drawn when asked for.

#include "app/ApplicationIcon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(ApplicationIcon, DrawnAheadOnAWorkerItIsTheIconDrawnWhenAskedFor)
{
    quillet::startDrawingApplicationIcon();
    const QIcon drawnAhead = quillet::applicationIcon();
    const QIcon drawnNow = quillet::applicationIcon(); // the worker's pictures are taken
    for (int size : { 16, 32, 48, 64 }) {
        SCOPED_TRACE(size);
        const QImage ahead = drawnAhead.pixmap(size, size).toImage();
        ASSERT_EQ(ahead.size(), QSize(size, size));
        EXPECT_EQ(ahead, drawnNow.pixmap(size, size).toImage());
        // Drawn, not left transparent: the sheet covers the middle.
        EXPECT_EQ(qAlpha(ahead.pixel(size / 2, size / 2)), 255);
    }
}
