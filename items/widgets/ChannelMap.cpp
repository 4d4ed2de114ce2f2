#include "items/widgets/ChannelMap.h"

#include "core/Lines.h"
#include "items/widgets/ParamPanel.h"
#include "items/widgets/QtText.h"

namespace quillet
{

ChannelMap::ChannelMap(ParamPanel& panel, std::function<int()> selectedIndex, QObject* parent)
    : QObject(parent)
    , panel_(panel)
    , selectedIndex_(std::move(selectedIndex))
{
}

void ChannelMap::save()
{
    panel_.unmarkAll();
    const int index = selectedIndex_();
    if (index < 0) {
        // Queued edits would wait in the record reader and land in whichever
        // item is read next; without an item they are discarded instead.
        emit clearRequested();
        return;
    }
    for (int e = 0; e < panel_.editCount(); ++e) {
        QChar unmappable;
        std::optional<std::string> text = toCp1251(panel_.newValue(e), &unmappable);
        if (!text) {
            // A substitute character would silently change what was typed: the
            // value is not written and stays in its field, marked.
            panel_.markUnstorable(e, unmappable);
            text.emplace();
        } else if (holdsCommentMark(*text)) {
            // The game would read the value only up to the mark.
            panel_.markUnstorable(
                e, QStringLiteral("«;» и «//» начинают в файлах игры комментарий: значение не сохранено"));
            text->clear();
        } else if (!text->empty() && whyUnwritable) {
            // The reader would drop it without a sign; the user must see it.
            if (const QString why = whyUnwritable(e); !why.isEmpty()) {
                panel_.markUnstorable(e, why);
                text->clear();
            }
        }
        emit pendingEdit(TData::chain(TData(static_cast<std::int32_t>(e)), TData(std::move(*text))));
    }
    emit clearRequested();
    emit reselect(TData(static_cast<std::int32_t>(index)));
}

} // namespace quillet
