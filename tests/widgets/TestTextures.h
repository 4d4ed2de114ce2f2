#pragma once
// Small textures for the icon tests: blocks of flat colour on the 50-pixel
// grid, so that every cut shows which block it came from.

#include "core/TData.h"
#include "items/widgets/QtBitmap.h"
#include "support/TempFolder.h"
#include "tools/DdsWriter.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <memory>
#include <vector>

namespace quillet::test
{

// Row by row, one colour per 50 × 50 cell.
inline QImage gridTexture(int columns, const std::vector<QColor>& cells, int cellSize = 50)
{
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    QImage image(columns * cellSize, rows * cellSize, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        painter.fillRect((i % columns) * cellSize, (i / columns) * cellSize, cellSize, cellSize, cells[i]);
    return image;
}

// A texture that is there at once, as after its worker has decoded it.
inline TData bitmapValue(const QImage& image)
{
    LoadedTexture texture;
    texture.image = std::make_shared<const RgbaImage>(toRgbaImage(image));
    return TData(BitmapRef(std::make_shared<QtBitmap>(std::move(texture))));
}

// The bitmap of a shared value, filled: what a page holds once its worker is done.
inline QtBitmap* filledTexture(const TData& value)
{
    QtBitmap* bitmap = textureOf(value);
    if (bitmap)
        bitmap->waitUntilFilled();
    return bitmap;
}

inline void saveDds(const QImage& image, const std::filesystem::path& file, DdsFormat format = DdsFormat::Bgra32)
{
    writeBytes(file, encodeDds(toRgbaImage(image), format));
}

inline void saveJpeg(const QImage& image, const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    image.save(QString::fromStdString(file.string()), "JPG", 95);
}

// JPEG keeps flat colours close, not exact.
inline bool near(QColor actual, QColor expected, int tolerance = 12)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace quillet::test
