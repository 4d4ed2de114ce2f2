#pragma once
// The descriptions of a page's items laid out ahead in the description box,
// one on each turn of the event loop once the box has been painted: a user's
// first pick of an item then finds its description laid out, as for an item
// picked again. It goes through the list from the item after the selected
// one, skips a text kept already and stops when every text is kept or the
// box has no room left (DescriptionBox::prepare), so what it keeps is bounded
// and never puts out a text shown before. A covered page waits for its next
// paint; nothing is laid out before the box is first painted.

#include "core/TData.h"

#include <QObject>

#include <functional>

namespace quillet
{

class DescriptionBox;

class DescriptionsAhead : public QObject
{
    Q_OBJECT
public:
    // texts: the description of each list row; selected: the selected row or −1.
    DescriptionsAhead(
        DescriptionBox& box, std::function<const StringList&()> texts, std::function<int()> selected);

    // The list is new: its texts are laid out after the box's next paint.
    void restart();
    // Whether no text waits to be laid out.
    bool done() const { return left_ == 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareNext();

    DescriptionBox& box_;
    std::function<const StringList&()> texts_;
    std::function<int()> selected_;
    std::size_t next_ = 0; // the row looked at next
    std::size_t left_ = 0; // rows not looked at yet
    bool waitingForPaint_ = false;
    bool scheduled_ = false;
};

} // namespace quillet
