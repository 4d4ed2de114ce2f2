#pragma once
// Reads an item's parameters out of its LTX section, one fixed key list per
// category, and sends them as (channel, value). Reading and writing are one
// operation: edits queued before a read are written just before their keys
// are read, so every value sent is the one the file holds afterwards.

#include "core/GameFileBackups.h"
#include "core/NamedCells.h"
#include "core/TData.h"
#include "core/WriteResult.h"
#include "items/Categories.h"
#include "items/RowBuilder.h"

#include <functional>

namespace quillet
{

class RecordReader
{
public:
    RecordReader(CellStore& cells, Category category);

    // Reads (and writes) the record of the item at this index of the
    // category's section list, then empties the pending lists. An index that
    // names no item reads and writes nothing and discards the pending edits,
    // so that no edit lands in another item than the one it was typed for.
    void readItem(const TData& index);
    // The chain (edit index, text): queued for the next read.
    void queueEdit(const TData& edit);

    // Outfits and artefacts: the immunity section of the item read last, empty
    // when it names none, so that nothing queued for it could be written.
    const std::string& immunitySection() const { return rows_.immunitySection(); }

    // The chain (Integer channel, String value), once per key, in channel order.
    std::function<void(const TData&)> onValue;
    // Once per file that a read wrote edits into, before the values are sent:
    // all the edits of one file land in one write, whose result this is.
    std::function<void(const std::string& file, const WriteResult& result)> onSaved;

private:
    void saveEdits(const std::vector<FileEdit>& writes);

    std::optional<std::int32_t> validIndex(const TData& index) const;

    RowBuilder rows_;
    NamedCell sections_;
    NamedCell section_;
    GameFileBackups backups_;
};

} // namespace quillet
