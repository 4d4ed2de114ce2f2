#pragma once
// A label of one line of plain text whose size hint is that line measured
// once. QLabel works its size hint out together with its minimum size and
// lays the text out three times for them (at its width, at no width and at
// the widest), each a shaping of every letter; the panels size every caption
// and value label to its text before the first paint. Anything else (no
// text, rich text, wrapping, a picture, margins, a buddy) is sized by QLabel
// itself.

#include <QLabel>

namespace quillet
{

class OneLineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit OneLineLabel(QWidget* parent = nullptr);
    explicit OneLineLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

} // namespace quillet
