/*
 * Draws a label's text twice, the second time one pixel to the right, and asks for that extra
 * pixel in its size hints.
 */
#include "items/widgets/EmboldenedLabel.h"

#include <QPainter>
#include <QStyle>

namespace quillet
{

namespace
{

// How far the second stroke lies to the right of the first.
constexpr int kOverstrike = 1;

} // namespace

EmboldenedLabel::EmboldenedLabel(QWidget* parent)
    : OneLineLabel(parent)
{
}

QSize EmboldenedLabel::sizeHint() const
{
    return OneLineLabel::sizeHint() + QSize(kOverstrike, 0);
}

QSize EmboldenedLabel::minimumSizeHint() const
{
    return QLabel::minimumSizeHint() + QSize(kOverstrike, 0);
}

void EmboldenedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Narrowed by the shift, so the second stroke stays inside: a width of 100 gives 99, drawn at
    // 0 and at 1.
    const QRect area = contentsRect().adjusted(0, 0, -kOverstrike, 0);
    for (int dx = 0; dx <= kOverstrike; ++dx)
        style()->drawItemText(
            &painter, area.translated(dx, 0), alignment(), palette(), isEnabled(), text(), foregroundRole());
}

} // namespace quillet
