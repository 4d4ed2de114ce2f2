#pragma once
// A bold caption that is bold on screen whatever the font. The design font is
// a bitmap face without a bold style: asked for bold, it draws regular. This
// label draws its text twice, one pixel apart, as Windows emboldens a bitmap
// face, so a heading stands out in any font.

#include "items/widgets/OneLineLabel.h"

namespace quillet
{

class EmboldenedLabel : public OneLineLabel
{
    Q_OBJECT
public:
    explicit EmboldenedLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillet
