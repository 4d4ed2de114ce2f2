#include "items/widgets/LineEditFace.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWidget>

#include <cmath>

namespace quillet
{

namespace
{

// QLineEdit's own margins around its text line.
constexpr int kHorizontalMargin = 2;

// As the line edit's text control shows a text: control characters other
// than tab and the paragraph marks as blanks.
QString displayedText(QString text)
{
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = QChar(0x0020);
    return text;
}

} // namespace

bool paintsLineEditFaces(const QWidget& host)
{
    // The faces follow the line edit as the Fusion style draws it; with any
    // other style the fields are made at once.
    return host.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void paintLineEditFace(QPainter& painter, const QWidget& host, const LineEditFace& face)
{
    QStyle* style = host.style();
    QStyleOptionFrame frame;
    frame.state = QStyle::State_Enabled | QStyle::State_Sunken;
    if (face.windowActive)
        frame.state |= QStyle::State_Active;
    if (face.readOnly)
        frame.state |= QStyle::State_ReadOnly;
    frame.direction = host.layoutDirection();
    frame.rect = face.geometry;
    frame.palette = face.palette;
    frame.fontMetrics = QFontMetrics(face.font);
    frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, nullptr);
    frame.midLineWidth = 0;
    frame.features = QStyleOptionFrame::None;

    painter.save();
    // A line edit paints within its own rectangle.
    painter.setClipRect(face.geometry);
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, nullptr);
    const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &frame, nullptr);
    painter.setClipRect(contents);

    const QString text = displayedText(face.text);
    const QFontMetrics metrics(face.font);
    const int lineHeight = std::max(metrics.boundingRect(text).height(), metrics.height());
    const Qt::Alignment aligned = QStyle::visualAlignment(host.layoutDirection(), face.alignment);
    int top = contents.y() + (contents.height() - lineHeight + 1) / 2;
    if (aligned & Qt::AlignTop)
        top = contents.y() + 1;
    else if (aligned & Qt::AlignBottom)
        top = contents.y() + contents.height() - lineHeight - 1;
    const QRect line(contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin, lineHeight);

    QTextLayout layout(text, face.font);
    layout.setCacheEnabled(true);
    QTextOption option = layout.textOption();
    option.setTextDirection(host.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine textLine = layout.createLine();
    layout.endLayout();

    // The cursor after the text: a text wider than the line shows its end.
    const int cursorX = qRound(textLine.cursorToX(static_cast<int>(text.size())));
    const int widthUsed = qRound(textLine.naturalTextWidth()) + 1;
    int scroll = 0;
    if (widthUsed <= line.width()) {
        if (aligned & Qt::AlignRight)
            scroll = widthUsed - line.width() + 1;
        else if (aligned & Qt::AlignHCenter)
            scroll = (widthUsed - line.width()) / 2;
    } else if (cursorX >= line.width()) {
        scroll = cursorX - line.width() + 1;
    }
    const QPoint topLeft = line.topLeft() - QPoint(scroll, qRound(textLine.ascent()) - metrics.ascent());
    painter.setPen(face.palette.text().color());
    layout.draw(&painter, topLeft, {}, contents);
    painter.restore();
}

} // namespace quillet
