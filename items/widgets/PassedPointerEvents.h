#pragma once

#include <QPoint>

#include <functional>

class QEvent;
class QWidget;

namespace quillet
{

// A stand-in painted until the real widget exists passes what the pointer
// does over it on to that widget, so that a click, tool-tip or context menu
// that comes early is not lost. `partAt` names the part of `widget` under a
// spot of the stand-in, which lies exactly where `widget` does. True when the
// event was one of those and has been passed.
bool passPointerEvent(QEvent* event, QWidget* widget, const std::function<QWidget*(QPoint)>& partAt);

} // namespace quillet
