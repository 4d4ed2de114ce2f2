#pragma once
// A label of one line of plain text that lays its text out once, for its
// size hint and for its paint. QLabel works its size hint out together with
// its minimum size and lays the text out three times for them (at its width,
// at no width and at the widest), and once more at every paint, each a
// shaping of every letter; the panels size every caption and value label to
// its text before the first paint. This label keeps the layout the painter
// would make (the same font, options and line) and draws it where the style
// would. Anything else (no text, rich text, wrapping, a picture, margins, a
// buddy, line breaks or tabs, right-to-left text, decorated fonts, a style
// other than Fusion) is sized and painted by QLabel itself.

#include <QFont>
#include <QLabel>
#include <QTextLayout>

#include <memory>

namespace quillet
{

class OneLineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit OneLineLabel(QWidget* parent = nullptr);
    explicit OneLineLabel(const QString& text, QWidget* parent = nullptr);
    ~OneLineLabel() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text laid out in the label's font, or null where QLabel does it.
    const QTextLayout* laidOut() const;

    mutable std::unique_ptr<QTextLayout> layout_;
    mutable QString laidText_;
    mutable QFont laidFont_;
};

} // namespace quillet
