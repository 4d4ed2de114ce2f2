/*
 * Decodes a texture on a worker thread and hands the result to a bitmap living on the
 * application's thread. The worker first waits at a gate shared by the whole process, then loads
 * and composes the picture and queues a call to `fill`, which takes both pictures out of the
 * future and emits `filled`. A valid future is what marks a bitmap as loading. Whoever blocks on
 * that future must open the gate first, or the worker would never finish.
 */
#include "items/widgets/QtBitmap.h"

#include "items/IconCut.h"
#include "items/widgets/QtText.h"

#include <QCoreApplication>
#include <QDebug>

#include <condition_variable>
#include <cstring>
#include <mutex>

namespace quillet
{

namespace
{

// Whether the workers wait; see DecodingHeldBack.
struct DecodingGate {
    std::mutex mutex;
    std::condition_variable opened;
    bool held = false;

    // The flag changes under the mutex, so a worker that has just tested it cannot miss the
    // wake-up that follows.
    void setHeld(bool value)
    {
        {
            const std::lock_guard lock(mutex);
            held = value;
        }
        if (!value)
            opened.notify_all();
    }

    void waitUntilOpen()
    {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return !held; });
    }
};

DecodingGate& decodingGate()
{
    static DecodingGate gate;
    return gate;
}

} // namespace

DecodingHeldBack::DecodingHeldBack()
{
    decodingGate().setHeld(true);
}

DecodingHeldBack::~DecodingHeldBack()
{
    release();
}

// The gate is one flag, not a count: the first release opens it for every worker, even while
// another holder still lives.
void DecodingHeldBack::release()
{
    decodingGate().setHeld(false);
}

QtBitmap::QtBitmap(LoadedTexture texture)
{
    Decoded decoded = composed(std::move(texture));
    texture_ = std::move(decoded.texture);
    composed_ = std::move(decoded.composed);
}

// Touches no bitmap, which is why the worker may call it. Without a picture the composed image
// stays null.
QtBitmap::Decoded QtBitmap::composed(LoadedTexture texture)
{
    Decoded decoded { std::move(texture), {} };
    const RgbaImage* image = decoded.texture.image.get();
    if (!image || image->isEmpty())
        return decoded;
    decoded.composed = QImage(image->width, image->height, QImage::Format_RGBA8888);
    for (int y = 0; y < image->height; ++y)
        composeRow(image->pixel(0, y), decoded.composed.scanLine(y), std::size_t(image->width), kPageBackground);
    return decoded;
}

// A worker still decoding is waited for (by the future) before the bitmap
// goes; one held back could wait for ever.
QtBitmap::~QtBitmap()
{
    if (isLoading())
        decodingGate().setHeld(false);
}

// The worker gets its own copy of the name, since the caller's view may end first, and a weak
// pointer, so that decoding does not keep the bitmap alive.
std::shared_ptr<QtBitmap> QtBitmap::load(TextureSources sources, std::string_view name)
{
    auto bitmap = std::make_shared<QtBitmap>();
    std::weak_ptr<QtBitmap> weak = bitmap;
    bitmap->loading_
        = std::async(std::launch::async, [sources = std::move(sources), name = std::string(name), weak]() {
              decodingGate().waitUntilOpen();
              Decoded decoded = composed(loadTexture(sources, name));
              // The bitmap is only ever touched on its own thread: tell that
              // thread. It takes the pictures once this function has returned them.
              if (auto* application = QCoreApplication::instance())
                  QMetaObject::invokeMethod(
                      application,
                      [weak] {
                          // The bitmap may have gone before this queued call runs; then nothing is
                          // left to fill.
                          if (const auto bitmap = weak.lock())
                              bitmap->fill();
                      },
                      Qt::QueuedConnection);
              return decoded;
          }).share();
    return bitmap;
}

int QtBitmap::width() const
{
    return image().width;
}

int QtBitmap::height() const
{
    return image().height;
}

std::shared_ptr<const RgbaImage> QtBitmap::sharedImage() const
{
    return texture_.image;
}

// The reference is good until `fill` replaces the texture; hold `sharedImage` to keep the pixels
// longer.
const RgbaImage& QtBitmap::image() const
{
    static const RgbaImage none;
    return texture_.image ? *texture_.image : none;
}

QImage QtBitmap::icon(const TextureCut& cut) const
{
    // In 64 bits: the cut's values come from the game files unchecked.
    const bool inside = cut.left >= 0 && cut.top >= 0 && cut.width > 0 && cut.height > 0
        && std::int64_t { cut.left } + cut.width <= composed_.width()
        && std::int64_t { cut.top } + cut.height <= composed_.height();
    if (inside)
        return composed_.copy(cut.left, cut.top, cut.width, cut.height);
    // Reaching beyond the picture: black there, as cutIcon leaves it.
    return toQImage(cutIcon(image(), cut, kPageBackground));
}

// Fills on the calling thread. The call the worker queued arrives later, finds the future gone and
// does nothing, so `filled` is emitted once.
void QtBitmap::waitUntilFilled()
{
    if (!isLoading())
        return;
    decodingGate().setHeld(false);
    fill();
}

void QtBitmap::fill()
{
    if (!isLoading())
        return;
    // Both pictures are taken before the future is reset, and the signal comes last, so listeners
    // already see a loaded bitmap.
    texture_ = loading_.get().texture;
    composed_ = loading_.get().composed;
    loading_ = {};
    if (!texture_.problem.empty())
        qWarning().noquote() << toQString(texture_.file) + QStringLiteral(": ")
                + QString::fromStdString(texture_.problem);
    emit filled();
}

void AfterFilling::run(QtBitmap& bitmap, QObject* context, std::function<void()> action)
{
    if (waiting_)
        return;
    waiting_ = true;
    QObject::connect(
        &bitmap, &QtBitmap::filled, context,
        [this, action = std::move(action)] {
            // Cleared before the action runs, so that the action itself may ask for another wait.
            waiting_ = false;
            action();
        },
        Qt::SingleShotConnection);
}

// Null also when the value holds another kind of `Bitmap`.
QtBitmap* textureOf(const TData& value)
{
    return dynamic_cast<QtBitmap*>(value.bitmap().get());
}

QImage toQImage(const RgbaImage& image)
{
    if (image.isEmpty())
        return {};
    QImage converted(image.width, image.height, QImage::Format_RGBA8888);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(converted.scanLine(y), image.pixel(0, y), std::size_t(image.width) * 4);
    return converted;
}

RgbaImage toRgbaImage(const QImage& image)
{
    // Brings any format to four bytes a pixel in RGBA order, which the row copies below count on.
    const QImage source = image.convertToFormat(QImage::Format_RGBA8888);
    RgbaImage converted(source.width(), source.height());
    for (int y = 0; y < converted.height; ++y)
        std::memcpy(converted.pixel(0, y), source.constScanLine(y), std::size_t(converted.width) * 4);
    return converted;
}

} // namespace quillet
