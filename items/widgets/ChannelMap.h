#pragma once
// Saving an item page: hands every new value of the panel to the record reader
// as (edit index, Windows-1251 text), empties the fields and selects the item
// again, which makes the reader write the values and read them back.

#include "core/TData.h"

#include <QObject>

#include <functional>

namespace quillet
{

class ParamPanel;

class ChannelMap : public QObject
{
    Q_OBJECT
public:
    // selectedIndex: the list's selected item, −1 when none (data point K).
    ChannelMap(ParamPanel& panel, std::function<int()> selectedIndex, QObject* parent = nullptr);

    // For an edit index whose value has nowhere to go in the item shown (an
    // immunity value of an item that names no immunity section): the reason,
    // shown on the field, which keeps its text. Empty when it can be written.
    std::function<QString(int editIndex)> whyUnwritable;

    // Input 0.
    void save();

signals:
    // Output 0: (edit index, text) for every edit index in ascending order; an
    // empty text leaves that parameter as it is.
    void pendingEdit(const quillet::TData& edit);
    // Output 1: the panel empties its new-value fields.
    void clearRequested();
    // Output 2: the item to select again.
    void reselect(const quillet::TData& index);

private:
    ParamPanel& panel_;
    std::function<int()> selectedIndex_;
};

} // namespace quillet
