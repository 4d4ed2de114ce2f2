#include "app/ApplicationIcon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quillet
{

namespace
{

// Drawn on a 32-unit grid and scaled, so every size is sharp.
QImage drawIcon(int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    // The sheet with three lines of values.
    painter.setPen(QPen(QColor(70, 60, 40), 1));
    painter.setBrush(QColor(232, 220, 180));
    painter.drawRoundedRect(QRectF(4, 6, 20, 24), 2, 2);
    painter.setPen(QPen(QColor(110, 95, 70), 1.5));
    for (int row = 0; row < 3; ++row)
        painter.drawLine(QPointF(8, 13 + row * 5), QPointF(20, 13 + row * 5));

    // The quill, its vane in the olive of the zone.
    QPainterPath vane;
    vane.moveTo(11, 27);
    vane.cubicTo(14, 16, 21, 6, 30, 2);
    vane.cubicTo(27, 11, 21, 21, 11, 27);
    painter.setPen(QPen(QColor(40, 50, 20), 1));
    painter.setBrush(QColor(120, 140, 60));
    painter.drawPath(vane);
    painter.setPen(QPen(QColor(30, 30, 30), 1.5));
    painter.drawLine(QPointF(9, 30), QPointF(12, 25));
    return picture;
}

} // namespace

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : { 16, 32, 48, 64 })
        icon.addPixmap(QPixmap::fromImage(drawIcon(size)));
    return icon;
}

} // namespace quillet
