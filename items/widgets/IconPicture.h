#pragma once
// A picture control: shows its own bitmap in a display mode and fills the
// rest of its area with its background colour.

#include "items/IconGeometry.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace quillet
{

class IconPicture : public QWidget
{
    Q_OBJECT

public:
    IconPicture(IconDisplayMode mode, const QColor& background, QWidget* parent);

    // Replaces the shown bitmap; the picture does not resize itself to it.
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    IconDisplayMode mode_;
    QColor background_;
    QImage image_;
};

} // namespace quillet
