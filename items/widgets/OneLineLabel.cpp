#include "items/widgets/OneLineLabel.h"

#include <QFontMetrics>
#include <QPicture>
#include <QStyle>
#include <QTextDocument>

namespace quillet
{

namespace
{

// QLabel measures its text in a box this wide and tall when nothing limits it.
constexpr int kUnlimited = 2000;

bool measuredOnce(const QLabel& label)
{
    const bool plain = label.textFormat() == Qt::PlainText
        || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
    // QLabel sizes an empty label by the font's average letter.
    return plain && !label.text().isEmpty() && !label.wordWrap() && label.pixmap().isNull()
        && label.picture().isNull() && !label.movie() && label.margin() == 0 && label.indent() <= 0
        && label.frameWidth() == 0 && label.contentsMargins().isNull() && label.minimumSize().isNull()
        && !label.buddy();
}

} // namespace

OneLineLabel::OneLineLabel(QWidget* parent)
    : QLabel(parent)
{
}

OneLineLabel::OneLineLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

QSize OneLineLabel::sizeHint() const
{
    ensurePolished();
    if (!measuredOnce(*this))
        return QLabel::sizeHint();
    // As QLabel measures: tabs expanded, and without centring, whose halving
    // could round the size.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment aligned = QStyle::visualAlignment(direction, alignment());
    const int flags = (aligned & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    return fontMetrics().boundingRect(0, 0, kUnlimited, kUnlimited, flags, text()).size();
}

} // namespace quillet
