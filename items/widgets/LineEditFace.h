#pragma once
// What a line edit shows while it has no focus, no selection and its cursor
// after its text, as Qt's QLineEdit paints it with the Fusion style: its
// frame and base, and its text aligned and clipped as the line edit does. A
// parameter panel's fields look so before the window's first paint, and are
// real line edits right after it (FieldFace, ParamPanel).

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace quillet
{

struct LineEditFace {
    QRect geometry; // in the painter's coordinates
    QString text;
    QFont font;
    QPalette palette; // as the line edit's palette() returns it, colour group set
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool readOnly = false;
    bool windowActive = true;
};

// Whether faces look as the line edits of this widget's style do.
bool paintsLineEditFaces(const QWidget& host);

// host: the widget that paints (its style and layout direction).
void paintLineEditFace(QPainter& painter, const QWidget& host, const LineEditFace& face);

} // namespace quillet
