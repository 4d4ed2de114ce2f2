/*
 * Paints the look of a line edit from stored text and, once handOver has given it the real field,
 * hides and forwards pointer events there. An inherited value is told by a non-empty
 * inheritedFrom, which turns the text grey and italic.
 */
#include "items/widgets/FieldFace.h"

#include "items/widgets/LineEditFace.h"
#include "items/widgets/PassedPointerEvents.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace quillet
{

FieldFace::FieldFace(const QRect& geometry, bool readOnly, QWidget* panel)
    : QWidget(panel)
    , readOnly_(readOnly)
{
    setGeometry(geometry);
}

void FieldFace::setText(const QString& text, const QString& inheritedFrom)
{
    // The same values again cost no repaint.
    if (text == text_ && inheritedFrom == inheritedFrom_)
        return;
    text_ = text;
    inheritedFrom_ = inheritedFrom;
    update();
}

void FieldFace::handOver(QLineEdit* field)
{
    field_ = field;
    hide();
}

void FieldFace::paintEvent(QPaintEvent*)
{
    QPalette colours = palette();
    if (readOnly_)
        colours.setColor(QPalette::Base, kReadOnlyFieldBase);
    if (!inheritedFrom_.isEmpty())
        colours.setColor(QPalette::Text, kInheritedValueText);
    QFont shape = font();
    if (!inheritedFrom_.isEmpty())
        shape.setItalic(true);
    QPainter painter(this);
    paintLineEditFace(
        painter, *this, { rect(), text_, shape, colours, Qt::AlignCenter, readOnly_, isActiveWindow() });
    if (painted)
        painted();
}

bool FieldFace::event(QEvent* event)
{
    // The pointer clears itself when the field is deleted, and events are then handled here as
    // before the hand-over.
    if (!field_)
        return QWidget::event(event);
    // The press the field was made for: it takes the focus as a click gives
    // it and places its cursor.
    if (event->type() == QEvent::MouseButtonPress && (field_->focusPolicy() & Qt::ClickFocus))
        field_->setFocus(Qt::MouseFocusReason);
    // What is not passed on gets the widget's ordinary handling.
    return passPointerEvent(event, field_, [this](QPoint) { return field_; }) || QWidget::event(event);
}

} // namespace quillet
