// The icon work of the start and of one selection: decoding the equipment
// texture (the sample game's DDS, against the JPEG the editor read before),
// then cutting and painting a rifle icon out of it.

#include "core/Paths.h"
#include "items/IconCut.h"
#include "items/IconGeometry.h"
#include "items/widgets/QtBitmap.h"
#include "textures/DdsDecoder.h"
#include "textures/JpegDecoder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

using namespace quillet;

const std::string kEquipmentDds
    = std::string(QUILLET_SAMPLES_DIR) + "/zone/gamedata/textures/ui/ui_icon_equipment.dds";

RgbaImage equipmentTexture()
{
    return decodeDds(readFile(kEquipmentDds).value()).image;
}

void BM_DecodeEquipmentDds(benchmark::State& state)
{
    const std::string bytes = readFile(kEquipmentDds).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeDds(bytes));
}
BENCHMARK(BM_DecodeEquipmentDds)->Unit(benchmark::kMillisecond);

// The same picture as a JPEG of quality 90, as the editor shipped it before.
void BM_DecodeEquipmentJpeg(benchmark::State& state)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    toQImage(equipmentTexture()).convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 90);
    const std::string bytes(jpeg.constData(), std::size_t(jpeg.size()));
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeJpeg(bytes));
}
BENCHMARK(BM_DecodeEquipmentJpeg)->Unit(benchmark::kMillisecond);

void BM_CutAndPaintRifleIcon(benchmark::State& state)
{
    const RgbaImage texture = equipmentTexture();
    QImage area(300, 100, QImage::Format_RGB32);
    for (auto _ : state) {
        const QImage icon = toQImage(cutIcon(texture, { 0, 0, 250, 100 }, kPageBackground));
        const PictureLayout layout = layoutPicture(IconDisplayMode::Fit, icon.width(), icon.height(), 300, 100);
        QPainter painter(&area);
        for (const PixelRect& band : layout.bands)
            painter.fillRect(band.left, band.top, band.width(), band.height(), Qt::black);
        painter.drawImage(QRect(layout.destination.left, layout.destination.top, layout.destination.width(),
                              layout.destination.height()),
            icon);
    }
}
BENCHMARK(BM_CutAndPaintRifleIcon)->Unit(benchmark::kMicrosecond);

} // namespace
