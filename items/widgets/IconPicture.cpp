/*
 * Paints a bitmap and the background around it from a layout worked out afresh in each paint, so a
 * new size or image needs only a repaint, and turns a left-button release inside the widget into
 * clicked().
 */
#include "items/widgets/IconPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillet
{

namespace
{

QRect toQRect(const PixelRect& rect)
{
    return QRect(QPoint(rect.left, rect.top), QSize(rect.width(), rect.height()));
}

} // namespace

IconPicture::IconPicture(IconDisplayMode mode, const QColor& background, QWidget* parent)
    : QWidget(parent)
    , mode_(mode)
    , background_(background)
{
    // Qt does not erase an opaque widget before painting, so the bands and the image's destination
    // must cover the whole area; a pixel left out could show stale content.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void IconPicture::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void IconPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const PictureLayout layout = layoutPicture(mode_, image_.width(), image_.height(), width(), height());
    for (const PixelRect& band : layout.bands)
        painter.fillRect(toQRect(band), background_);
    if (!image_.isNull())
        painter.drawImage(toQRect(layout.destination), image_);
}

void IconPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release of the left button inside the control.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace quillet
