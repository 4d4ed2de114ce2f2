#include "items/widgets/PassedPointerEvents.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QWidget>

namespace quillet
{

bool passPointerEvent(QEvent* event, QWidget* widget, const std::function<QWidget*(QPoint)>& partAt)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QWidget* part = partAt(mouse->position().toPoint());
        // The local position is remapped, while scene and global positions stay as they are.
        // `mapFrom` needs the part to be `widget` itself or a descendant of it, so `partAt` must
        // not give null.
        QMouseEvent passed(mouse->type(), part->mapFrom(widget, mouse->position()), mouse->scenePosition(),
            mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
            mouse->pointingDevice());
        QCoreApplication::sendEvent(part, &passed);
        return true;
    }
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        QWidget* part = partAt(help->pos());
        QHelpEvent passed(QEvent::ToolTip, part->mapFrom(widget, help->pos()), help->globalPos());
        QCoreApplication::sendEvent(part, &passed);
        return true;
    }
    case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        QWidget* part = partAt(menu->pos());
        QContextMenuEvent passed(
            menu->reason(), part->mapFrom(widget, menu->pos()), menu->globalPos(), menu->modifiers());
        QCoreApplication::sendEvent(part, &passed);
        return true;
    }
    default:
        return false;
    }
}

} // namespace quillet
