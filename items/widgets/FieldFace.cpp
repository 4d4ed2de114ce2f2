#include "items/widgets/FieldFace.h"

#include "items/widgets/LineEditFace.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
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
    if (!field_)
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // The press the field was made for: it takes the focus as a click
        // gives it and places its cursor.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && (field_->focusPolicy() & Qt::ClickFocus))
            field_->setFocus(Qt::MouseFocusReason);
        QMouseEvent passed(mouse->type(), mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
            mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        QCoreApplication::sendEvent(field_, &passed);
        return true;
    }
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        QHelpEvent passed(QEvent::ToolTip, help->pos(), help->globalPos());
        QCoreApplication::sendEvent(field_, &passed);
        return true;
    }
    case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        QContextMenuEvent passed(menu->reason(), menu->pos(), menu->globalPos(), menu->modifiers());
        QCoreApplication::sendEvent(field_, &passed);
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

} // namespace quillet
