// The icon work of the start and of one selection: decoding the shipped
// equipment texture, then cutting and painting a rifle icon out of it.

#include "items/widgets/QtBitmap.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

using namespace quillet;

const std::string kEquipmentTexture = std::string(QUILLET_DATA_DIR) + "/ui_icon_equipment.jpg";

void BM_DecodeEquipmentTexture(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(loadTexture(kEquipmentTexture));
}
BENCHMARK(BM_DecodeEquipmentTexture)->Unit(benchmark::kMillisecond);

void BM_CutAndPaintRifleIcon(benchmark::State& state)
{
    const QImage texture = loadTexture(kEquipmentTexture);
    QImage area(300, 100, QImage::Format_RGB32);
    for (auto _ : state) {
        const QImage icon = cutTexture(texture, { 0, 0, 250, 100 });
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
