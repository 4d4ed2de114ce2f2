#include "items/widgets/OneLineLabel.h"

#include <QPainter>
#include <QPicture>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <algorithm>

namespace quillet
{

namespace
{

// QLabel measures its text in a box this wide and tall when nothing limits it.
constexpr qreal kUnlimited = 2000;

// Characters the painter turns into another line, a tab stop or another
// length variant of the text.
bool breaksTheLine(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x9c || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

bool oneLine(const QLabel& label)
{
    const QString& text = label.text();
    const bool plain = label.textFormat() == Qt::PlainText
        || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    const QFont& font = label.font();
    // QLabel sizes an empty label by the font's average letter.
    return plain && !text.isEmpty() && !text.isRightToLeft()
        && std::none_of(text.begin(), text.end(), breaksTheLine) && !label.wordWrap()
        && !(label.alignment() & Qt::AlignJustify) && label.pixmap().isNull() && label.picture().isNull()
        && !label.movie() && label.margin() == 0 && label.indent() <= 0 && label.frameWidth() == 0
        && label.contentsMargins().isNull() && label.minimumSize().isNull() && !label.buddy() && !font.underline()
        && !font.overline() && !font.strikeOut();
}

// Where the painter puts a line of this size in the box, as it aligns text.
QPointF alignedIn(const QRectF& box, Qt::Alignment alignment, qreal width, qreal height)
{
    QPointF offset;
    if (alignment & Qt::AlignRight)
        offset.rx() = box.width() - width;
    else if (alignment & Qt::AlignHCenter)
        offset.rx() = (box.width() - width) / 2;
    if (alignment & Qt::AlignBottom)
        offset.ry() = box.height() - height;
    else if (alignment & Qt::AlignVCenter)
        offset.ry() = (box.height() - height) / 2;
    return box.topLeft() + offset;
}

qreal lineHeight(const QTextLine& line)
{
    return line.ascent() + line.descent();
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

OneLineLabel::~OneLineLabel() = default;

const QTextLayout* OneLineLabel::laidOut() const
{
    if (!oneLine(*this)) {
        layout_.reset();
        return nullptr;
    }
    if (layout_ && laidText_ == text() && laidFont_.isCopyOf(font()))
        return layout_.get();
    laidText_ = text();
    laidFont_ = font();
    // As the painter lays a text out for a box: left to right, unaligned
    // (it aligns the line itself), one line as wide as it takes.
    layout_ = std::make_unique<QTextLayout>(laidText_, laidFont_);
    layout_->setCacheEnabled(true);
    QTextOption option = layout_->textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout_->endLayout();
    return layout_.get();
}

QSize OneLineLabel::sizeHint() const
{
    ensurePolished();
    const QTextLayout* layout = laidOut();
    if (!layout)
        return QLabel::sizeHint();
    // As QLabel measures: in an unlimited box, without centring, whose
    // halving could round the size.
    const QTextLine line = layout->lineAt(0);
    const Qt::Alignment alignment
        = QStyle::visualAlignment(Qt::LeftToRight, this->alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const qreal width = line.naturalTextWidth();
    const qreal height = lineHeight(line);
    const QPointF at = alignedIn(QRectF(0, 0, kUnlimited, kUnlimited), alignment, width, height);
    return QRectF(at, QSizeF(width, height)).toAlignedRect().size();
}

void OneLineLabel::paintEvent(QPaintEvent* event)
{
    QStyle* style = this->style();
    const bool fusion = style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    // The painter takes the font for this label's screen: the same one,
    // unless that screen's resolution differs from the font's.
    const QTextLayout* layout = fusion && QFont(font(), this).isCopyOf(font()) ? laidOut() : nullptr;
    if (!layout)
        return QLabel::paintEvent(event);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const QTextLine line = layout->lineAt(0);
    const Qt::Alignment alignment = QStyle::visualAlignment(Qt::LeftToRight, this->alignment());
    // Without margins the box is the label, to which the painter clips.
    const QRectF box = contentsRect();
    line.draw(&painter, alignedIn(box, alignment, line.horizontalAdvance(), lineHeight(line)));
}

} // namespace quillet
