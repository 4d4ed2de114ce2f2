#pragma once
// A stand-in for one of a parameter panel's line edits until the panel makes
// it: a plain widget in the field's place and stacking order that paints the
// line edit's face (LineEditFace) with the text the field is to show. Once
// the field is made, what still reaches the stand-in (the press that made the
// field, a tool-tip or context menu asked for meanwhile) goes on to the field.

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace quillet
{

// The colours of a panel's fields, made or not: a read-only field's
// background (the Windows colour of an active window border) and the text of
// a value the item inherits (grey, yet dark enough to read on it).
inline const QColor kReadOnlyFieldBase(180, 180, 180);
inline const QColor kInheritedValueText(96, 96, 96);

class FieldFace : public QWidget
{
public:
    FieldFace(const QRect& geometry, bool readOnly, QWidget* panel);

    void setText(const QString& text, const QString& inheritedFrom);
    const QString& text() const { return text_; }
    const QString& inheritedFrom() const { return inheritedFrom_; }

    // The field made in its place: the face hides and passes events on.
    void handOver(QLineEdit* field);

    std::function<void()> painted; // after each paint

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool readOnly_;
    QString text_;
    QString inheritedFrom_;
    QPointer<QLineEdit> field_;
};

} // namespace quillet
