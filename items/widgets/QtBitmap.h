#pragma once
// The bitmap behind the shared textures `ui_equip` and `ui_npc`: a decoded
// texture that its loader owns and that every reader shares by reference.
//
// A loader publishes the bitmap at once and a worker thread decodes the file,
// so decoding never holds up the first paint; the bitmap is filled on the
// thread of the event loop, and whoever found it still loading hears filled().

#include "core/TData.h"
#include "items/IconGeometry.h"
#include "textures/TextureFile.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <future>
#include <memory>
#include <string_view>

namespace quillet
{

class QtBitmap : public QObject, public Bitmap
{
    Q_OBJECT

public:
    // A bitmap that holds its texture at once (empty by default).
    explicit QtBitmap(LoadedTexture texture = {});
    ~QtBitmap() override;

    // Starts reading the texture of that name (see loadTexture) on a worker
    // thread. Needs the application object, whose thread the bitmap lives on.
    static std::shared_ptr<QtBitmap> load(TextureSources sources, std::string_view name);

    // Both 0 while loading, and when there is no picture.
    int width() const override;
    int height() const override;

    bool isLoading() const { return loading_.valid(); }
    // Empty while loading, and when the file is missing or gave no picture.
    const RgbaImage& image() const;
    // The same picture, shared: while it is held, no other picture takes its
    // place in memory (what is cut from it can be kept by its address).
    std::shared_ptr<const RgbaImage> sharedImage() const;
    // The cut of the picture with its alpha composed over the page colour,
    // the pixels cutIcon gives. The picture is composed whole once, with its
    // decoding on the worker (at once for a bitmap made with its texture), so
    // that an icon is a copy of its rectangle.
    QImage icon(const TextureCut& cut) const;
    // The file read and why it gave no picture; empty while loading.
    const std::string& file() const { return texture_.file; }
    const std::string& problem() const { return texture_.problem; }

    // Blocks until the worker has decoded the file, then fills the bitmap.
    void waitUntilFilled();

signals:
    void filled();

private:
    // What the worker gives: the texture and its picture composed.
    struct Decoded {
        LoadedTexture texture;
        QImage composed;
    };
    static Decoded composed(LoadedTexture texture);
    void fill();

    LoadedTexture texture_;
    QImage composed_;
    std::shared_future<Decoded> loading_;
};

// While one of these holds, the workers that QtBitmap::load starts wait
// before they read their file: the main window holds them until it has been
// painted for the first time, so that decoding never takes the processor from
// its first paint. Waiting for a bitmap (waitUntilFilled, or its end) lets
// every worker go at once.
class DecodingHeldBack
{
public:
    DecodingHeldBack();
    ~DecodingHeldBack();
    DecodingHeldBack(const DecodingHeldBack&) = delete;
    DecodingHeldBack& operator=(const DecodingHeldBack&) = delete;

    // Lets the workers go before this ends.
    void release();
};

// Runs an action once a bitmap that is still loading is filled; asked again
// while it waits, it still runs the action only once. Belongs to the context
// object, whose going cancels the action.
class AfterFilling
{
public:
    void run(QtBitmap& bitmap, QObject* context, std::function<void()> action);

private:
    bool waiting_ = false;
};

// The bitmap of a shared value, or null when the value holds none.
QtBitmap* textureOf(const TData& value);

QImage toQImage(const RgbaImage& image);
RgbaImage toRgbaImage(const QImage& image);

} // namespace quillet
