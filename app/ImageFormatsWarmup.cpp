#include "app/ImageFormatsWarmup.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace quillet
{

ImageFormatsWarmup::ImageFormatsWarmup()
{
    worker_ = std::jthread([this] {
        QImage picture(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QBuffer bytes;
        bytes.open(QIODevice::ReadWrite);
        picture.save(&bytes, "PNG");
        bytes.seek(0);
        // No format named: the reader asks the plugins, as it does for a
        // picture whose name it cannot go by.
        QImageReader reader(&bytes);
        pictureRead_ = reader.read().size() == QSize(1, 1);
    });
}

void ImageFormatsWarmup::wait()
{
    if (worker_.joinable())
        worker_.join();
}

} // namespace quillet
