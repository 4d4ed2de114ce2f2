#pragma once
// Typing while an item list has the focus narrows it to the names that hold
// the typed text, without regard to letter case (Russian letters too). The
// filter shows in a small field of its own, where it can also be edited; Esc
// clears it. Rows are hidden, never removed, so every list row keeps the
// item index the record reader and the descriptions use.

#include <QObject>

class QLineEdit;
class QListWidget;
class QRect;
class QWidget;

namespace quillet
{

class ListFilter : public QObject
{
    Q_OBJECT
public:
    // The field is placed on the page at the given place.
    ListFilter(QListWidget* list, const QRect& fieldPlace, QWidget* page);

    QLineEdit* field() const { return field_; }
    QString text() const;
    void setText(const QString& text);
    // The first row the filter shows, −1 when it shows none.
    int firstShownRow() const;
    // The rows the filter shows, in list order.
    QList<int> shownRows() const;

signals:
    // The shown rows changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void makeClearButton();

    QListWidget* list_;
    QLineEdit* field_;
};

} // namespace quillet
