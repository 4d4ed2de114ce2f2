/*
 * Feeds a list's descriptions to the description box one by one while the event loop is otherwise
 * free. restart only sets the counters; the next paint of the box's viewport, seen by the event
 * filter, queues prepareNext, which then queues itself after each text it lays out.
 */
#include "items/widgets/DescriptionsAhead.h"

#include "items/widgets/DescriptionBox.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace quillet
{

DescriptionsAhead::DescriptionsAhead(
    DescriptionBox& box, std::function<const StringList&()> texts, std::function<int()> selected)
    : QObject(&box)
    , box_(box)
    , texts_(std::move(texts))
    , selected_(std::move(selected))
{
    box_.field()->viewport()->installEventFilter(this);
}

void DescriptionsAhead::restart()
{
    // With no row selected, −1 + 1 starts at row 0; with the last of 5 selected, 5 % 5 wraps round
    // to row 0 when the text is read.
    next_ = static_cast<std::size_t>(selected_() + 1);
    left_ = texts_().size();
    waitingForPaint_ = true;
}

bool DescriptionsAhead::eventFilter(QObject* watched, QEvent* event)
{
    // Begun on the turn after a paint: the paint itself is never held up.
    if (event->type() == QEvent::Paint && waitingForPaint_ && !scheduled_) {
        // Cleared here so that further paints do not start a second run beside this one.
        waitingForPaint_ = false;
        scheduled_ = true;
        QTimer::singleShot(0, this, &DescriptionsAhead::prepareNext);
    }
    return QObject::eventFilter(watched, event);
}

void DescriptionsAhead::prepareNext()
{
    scheduled_ = false;
    if (!box_.isVisible()) {
        waitingForPaint_ = left_ > 0;
        return;
    }
    const StringList& texts = texts_();
    // One text laid out a turn, so that the user's input waits for one at most.
    while (left_ > 0 && !texts.empty()) {
        --left_;
        const TData text(texts[next_++ % texts.size()]);
        switch (box_.prepare(text)) {
        case DescriptionBox::Preparation::Kept:
            continue;
        case DescriptionBox::Preparation::LaidOut:
            if (left_ > 0) {
                scheduled_ = true;
                QTimer::singleShot(0, this, &DescriptionsAhead::prepareNext);
            }
            return;
        case DescriptionBox::Preparation::NoRoom:
            left_ = 0;
            return;
        }
    }
    left_ = 0;
}

} // namespace quillet
