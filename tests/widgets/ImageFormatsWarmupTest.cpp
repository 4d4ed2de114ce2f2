// The worker that loads Qt's image format plugins before the first paint
// reads its picture, and pictures read on the main thread meanwhile come out
// whole.

#include "app/ImageFormatsWarmup.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace
{

QByteArray pngOf(const QImage& picture)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    picture.save(&bytes, "PNG");
    return bytes.data();
}

} // namespace

TEST(ImageFormatsWarmup, ReadsItsPictureWhileTheMainThreadReadsOthers)
{
    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(QColor(10, 200, 30, 128));
    const QByteArray png = pngOf(picture);

    quillet::ImageFormatsWarmup warmup;
    for (int i = 0; i < 20; ++i) {
        QBuffer bytes;
        bytes.setData(png);
        bytes.open(QIODevice::ReadOnly);
        QImageReader reader(&bytes);
        EXPECT_EQ(reader.read().convertToFormat(QImage::Format_ARGB32), picture);
    }
    warmup.wait();
    EXPECT_TRUE(warmup.pictureRead());
}
